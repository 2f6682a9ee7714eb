// Animals, the sixty-year cycle, stems, elements and hours: exact rows, the
// text forms readers take apart, the cross-table rules and the spare slots.
#include <QtTest>

#include "QvHelpers.h"
#include "QvRuntime.h"
#include "QvSymbolTables.h"
#include "QvTestSupport.h"
#include "QvTrigramTables.h"

using namespace QvGlobal;

namespace {

// Run at the start of nearly each test body, so a test never leans on what an earlier one left in
// the filled rows. FillTrigramTables is not among the calls; trigramElements needs the place texts
// and fills them itself.
void fillAll()
{
    FillAnimalTables();
    FillStemTables();
    FillElementTables();
    FillHourTexts();
}

// Splits a comma list exactly at ", " (the form check below relies on it).
QStringList items(const QString &s)
{
    // Empty parts are kept, and a comma without a blank after it does not split: "a,b" stays one
    // item, while "a, " gives "a" and an empty item. isCommaList detects bad lists from exactly
    // these leftovers.
    return s.split(QStringLiteral(", "));
}

// A well-formed comma list: items joined by ", " only, none empty or padded.
bool isCommaList(const QString &s)
{
    const QStringList parts = items(s);
    // Each comma must have produced a split. "Wood,Fire" has one comma, so two parts are expected
    // but only one comes back, and the list is refused.
    if (parts.size() != s.count(QLatin1Char(',')) + 1)
        return false;
    // A doubled blank, as in "a,  b", passes the count but leaves " b", which differs from its
    // trimmed form. An empty text also passes the count, as one part for no commas, and is refused
    // here because that part is empty.
    for (const QString &p : parts)
        if (p.isEmpty() || p != p.trimmed())
            return false;
    return true;
}

// The cycle name as the year readers build it: a leading blank puts the phrase after the animal.
QString cycleName(int year)
{
    // 1864 is row 0 of the cycle, so 1984 (120 years later) is row 0 again and 1900 is row 36.
    const int k = QvRuntime::mod(year - 1864, 60);
    const QString phrase = CyclePhrases(k);
    // Twelve divides sixty, so the animal follows from the row alone: row 51 gives 51 % 12 = 3,
    // the Hare.
    const QString animal = AnimalNames(k % 12);
    // The phrase brings its own blank, so nothing is inserted. " on the Roof" follows "Rat", while
    // "Angry " goes before "Dragon". cycleForms checks that each phrase has a blank at one end
    // only, which this choice depends on.
    return phrase.startsWith(QLatin1Char(' ')) ? animal + phrase : phrase + animal;
}

// Describes one text table for the shared slot test. It points at the global table and owns
// nothing, so a fill made after start-up is visible through it.
struct TextTable {
    // Becomes the tag of the data row, so a failure names the table.
    const char *name;
    const QvArray<QString> *table;
    // Number of rows that hold text, counted from row 0. The first spare slot therefore has this
    // index.
    int filled;
    // The upper bound, not a count: the slots run from 0 to this value inclusive. With filled and
    // declared both 12, rows 0 to 11 are filled and slot 12 is the spare one.
    int declared;
};

// Only addresses and counts are stored, so this list can be built before the tables are filled. A
// new text table gets the whole slot check by adding an entry here.
const TextTable textTables[] = {
    { "AnimalNames", &AnimalNames, 12, 12 },
    { "BranchNames", &BranchNames, 12, 12 },
    { "AnimalAttributes", &AnimalAttributes, 12, 12 },
    { "AnimalTitles", &AnimalTitles, 12, 12 },
    { "LifeAspects", &LifeAspects, 12, 12 },
    { "CyclePhrases", &CyclePhrases, 60, 60 },
    { "StemNames", &StemNames, 10, 10 },
    { "StemNatures", &StemNatures, 10, 10 },
    { "StemAttributes", &StemAttributes, 10, 10 },
    { "StemTitles", &StemTitles, 10, 10 },
    { "StemTraits", &StemTraits, 10, 10 },
    { "ElementNames", &ElementNames, 5, 5 },
    { "ElementChineseNames", &ElementChineseNames, 5, 5 },
    { "ElementTitles", &ElementTitles, 5, 5 },
    { "ElementInfo", &ElementInfo, 5, 5 },
    { "ElementTraits", &ElementTraits, 5, 5 },
    { "AnimalElement", &AnimalElement, 12, 12 },
    { "ChineseHours", &ChineseHours, 12, 12 },
};

// The same description for number tables. It is a separate type because the element type of
// QvArray differs, and because zero is a valid rating and cannot mark a row as unfilled.
struct NumberTable {
    const char *name;
    const QvArray<qint16> *table;
    int filled;
    int declared;
};

const NumberTable numberTables[] = {
    { "CycleRatings", &CycleRatings, 60, 60 },
    { "TrigramElement", &TrigramElement, 8, 8 },
    { "ChineseHourRatings", &ChineseHourRatings, 12, 12 },
};

} // namespace

// Each _data slot supplies rows for the slot of the same name, which QtTest runs once per row. The
// row tests pin quoted samples, and the loops over whole tables then check the rules that tie the
// tables together, so rows that are not quoted are still covered by form and cross-checks.
class TestSymbolTables : public QObject {
    Q_OBJECT
private slots:
    void textTableSlots_data()
    {
        // The index travels in the data row instead of the table pointer, because an int needs no
        // metatype registration.
        QTest::addColumn<int>("which");
        for (int i = 0; i < int(std::size(textTables)); ++i)
            QTest::newRow(textTables[i].name) << i;
    }
    // Declared bounds, every filled row non-empty, every spare slot empty.
    void textTableSlots()
    {
        QvTestEnv env;
        fillAll();
        QFETCH(int, which);
        const TextTable &t = textTables[which];
        QCOMPARE(t.table->lbound(), 0);
        QCOMPARE(t.table->ubound(), t.declared);
        for (int i = 0; i < t.filled; ++i)
            QVERIFY2(!(*t.table)(i).isEmpty(), qPrintable(QString::number(i)));
        // Starts at the first unfilled slot and includes the upper bound. For a table of 12 filled
        // rows this checks slot 12 alone.
        for (int i = t.filled; i <= t.declared; ++i)
            QCOMPARE((*t.table)(i), QString());
        // Both sides of the range must throw. Slot 12 of a 12-row table is still legal and empty,
        // so the first illegal index is 13.
        QVERIFY_THROWS_EXCEPTION(QvRuntime::QvError, (*t.table)(t.declared + 1));
        QVERIFY_THROWS_EXCEPTION(QvRuntime::QvError, (*t.table)(-1));
    }

    void numberTableSlots_data()
    {
        QTest::addColumn<int>("which");
        for (int i = 0; i < int(std::size(numberTables)); ++i)
            QTest::newRow(numberTables[i].name) << i;
    }
    // There is no check that filled rows are set, since 0 is a real value here, such as the rating
    // of cycle row 15. cycleForms and hourForms check the values of the rating tables instead.
    void numberTableSlots()
    {
        QvTestEnv env;
        fillAll();
        QFETCH(int, which);
        const NumberTable &t = numberTables[which];
        QCOMPARE(t.table->lbound(), 0);
        QCOMPARE(t.table->ubound(), t.declared);
        // The expected zero is cast to qint16 because QCOMPARE wants the same type on both sides.
        for (int i = t.filled; i <= t.declared; ++i)
            QCOMPARE((*t.table)(i), qint16(0));
        QVERIFY_THROWS_EXCEPTION(QvRuntime::QvError, (*t.table)(t.declared + 1));
    }

    void animalRows_data()
    {
        // One index reads six parallel tables, so each data row is a full record across them. The
        // element column is text, as AnimalElement stores its digit as a string.
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("branch");
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("aspect");
        QTest::addColumn<QString>("element");
        QTest::newRow("Rat") << 0 << "Rat"
                             << "Tzu"
                             << "Water, North, Yang"
                             << "The Entrepreneur"
                             << "Health"
                             << "4";
        QTest::newRow("Snake") << 5 << "Snake"
                               << "Szu"
                               << "Fire, South, Yin"
                               << "The Adventurer"
                               << "Personality"
                               << "1";
        QTest::newRow("Cockerel") << 9 << "Cockerel"
                                  << "Yu"
                                  << "Metal, West, Yin"
                                  << "The Philosopher"
                                  << "Career"
                                  << "3";
        QTest::newRow("Pig") << 11 << "Pig"
                             << "Hai"
                             << "Water, North, Yin"
                             << "The Commander"
                             << "Travel"
                             << "4";
    }
    void animalRows()
    {
        QvTestEnv env;
        fillAll();
        QFETCH(int, b);
        // QTEST fetches the named column as the type of the actual value, so column names and
        // types must match those declared in animalRows_data.
        QTEST(AnimalNames(b), "name");
        QTEST(BranchNames(b), "branch");
        QTEST(AnimalAttributes(b), "attributes");
        QTEST(AnimalTitles(b), "title");
        QTEST(LifeAspects(b), "aspect");
        QTEST(AnimalElement(b), "element");
    }

    // Item 0 is spelled as in ElementNames (readers look it up exactly), item 2 follows
    // the parity rule, and AnimalElement is the same element as a digit.
    void animalAttributesAgree()
    {
        QvTestEnv env;
        fillAll();
        for (int b = 0; b < 12; ++b) {
            const QString a = AnimalAttributes(b);
            QVERIFY2(isCommaList(a), qPrintable(a));
            QCOMPARE(items(a).size(), 3);
            // The branch index decides the polarity: Rat, 0, is Yang and Snake, 5, is Yin.
            QCOMPARE(items(a).at(2), b % 2 == 0 ? QStringLiteral("Yang") : QStringLiteral("Yin"));
            // Stays at -1 when no element name matches, so a misspelt item fails with its text
            // shown instead of passing as some element.
            int e = -1;
            for (int i = 0; i < 5; ++i)
                if (ElementNames(i) == items(a).at(0))
                    e = i;
            QVERIFY2(e >= 0, qPrintable(a));
            // The length comes first because an empty text would convert to 0, which is the index
            // of Wood.
            QCOMPARE(AnimalElement(b).size(), 1);
            // For the Rat, "Water" is found at index 4 and AnimalElement(0) must read "4".
            QCOMPARE(AnimalElement(b).toInt(), e);
        }
    }

    void cycleRows_data()
    {
        // The year and its row are both given, so the row arithmetic is checked apart from the
        // texts. The samples cover leading and trailing blanks, the first and last rows, and years
        // in different cycles.
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<int>("rating");
        QTest::addColumn<QString>("name");
        QTest::newRow("1984 first row") << 1984 << 0 << " on the Roof" << 4 << "Rat on the Roof";
        QTest::newRow("2000 before the name") << 2000 << 16 << "Angry " << 1 << "Angry Dragon";
        QTest::newRow("1900") << 1900 << 36 << " on the Beam" << 0 << "Rat on the Beam";
        QTest::newRow("1891 middle") << 1891 << 27 << " in the Burrow" << 4 << "Hare in the Burrow";
        // 1939 lies 75 years after 1864, and 75 mod 60 is 15; 15 % 12 = 3 selects the Hare.
        QTest::newRow("1939") << 1939 << 15 << " Running out of the Forest" << 0 << "Hare Running out of the Forest";
        QTest::newRow("1987") << 1987 << 3 << " looking at the Moon" << 0 << "Hare looking at the Moon";
        QTest::newRow("1915 row 51") << 1915 << 51 << "Buddha " << 0 << "Buddha Hare";
        QTest::newRow("1923 last row") << 1923 << 59 << " in the Forest" << 4 << "Pig in the Forest";
        QTest::newRow("1864 wraps to 0") << 1864 << 0 << " on the Roof" << 4 << "Rat on the Roof";
        QTest::newRow("2050") << 2050 << 6 << " in the Hall" << 0 << "Horse in the Hall";
    }
    void cycleRows()
    {
        QvTestEnv env;
        fillAll();
        QFETCH(int, year);
        QFETCH(int, k);
        // Checked before any table is read, so an error in the year arithmetic is not mistaken for
        // a wrong text.
        QCOMPARE(QvRuntime::mod(year - 1864, 60), k);
        QTEST(CyclePhrases(k), "phrase");
        // The ratings are qint16 while the column holds int; without the cast QTEST would ask for
        // a type the column does not have.
        QTEST(int(CycleRatings(k)), "rating");
        QTEST(cycleName(year), "name");
    }

    // Every phrase carries exactly one blank at one end, so joining needs no blank;
    // the ratings are pictures 0, 1 or 4 only.
    void cycleForms()
    {
        QvTestEnv env;
        fillAll();
        QSet<int> ratings;
        for (int k = 0; k < 60; ++k) {
            const QString p = CyclePhrases(k);
            const bool lead = p.startsWith(QLatin1Char(' '));
            const bool trail = p.endsWith(QLatin1Char(' '));
            // The two flags must differ, so one test refuses a phrase with no blank, one with
            // blanks at both ends, and an empty phrase.
            QVERIFY2(lead != trail, qPrintable(QStringLiteral("row %1 '%2'").arg(k).arg(p)));
            QVERIFY2(!p.contains(QStringLiteral("  ")), qPrintable(p));
            ratings.insert(CycleRatings(k));
        }
        // Comparing sets works in both directions: a fourth value fails, and so does the loss of
        // any of the three.
        QCOMPARE(ratings, (QSet<int> { 0, 1, 4 }));
    }

    void stemRows_data()
    {
        // As with the animals, one index reads parallel tables. The samples take stems of both
        // parities, so both polarities appear in the quoted attribute lists.
        QTest::addColumn<int>("s");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("nature");
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("traits");
        QTest::newRow("Chia") << 0 << "Chia"
                              << "Growing Wood"
                              << "Spring, East, Jupiter, Fir, Yang, Wood"
                              << "The Philosopher"
                              << "Honest, Considerate, Aspiring, Straightforward, Realistic, Intuitive, Quiet";
        QTest::newRow("Wu") << 4 << "Wu"
                            << "Soil"
                            << "Sixth, Centre, Saturn, Mountain, Yang, Earth"
                            << "The Builder"
                            << "Traditional, Reliable, Respected, Tough, Ruthless, Confident, Reserved";
        QTest::newRow("Hsin") << 7 << "Hsin"
                              << "Wrought Metal"
                              << "Autumn, West, Venus, Cauldron, Yin, Metal"
                              << "The Artist"
                              << "Fair-Minded, Gentle, Diplomatic, Innovative, Artistic, Cynical, Eccentric";
        QTest::newRow("Kuei") << 9 << "Kuei"
                              << "Standing Water"
                              << "Winter, North, Mercury, Stream, Yin, Water"
                              << "The Merchant"
                              << "Mysterious, Introvert, Observant, Delicate, Loyal, Romantic, Willing";
    }
    // Full strings are compared here, so a change of spelling, blank or item order in a quoted row
    // fails even where the list form stays valid.
    void stemRows()
    {
        QvTestEnv env;
        fillAll();
        QFETCH(int, s);
        QTEST(StemNames(s), "name");
        QTEST(StemNatures(s), "nature");
        QTEST(StemAttributes(s), "attributes");
        QTEST(StemTitles(s), "title");
        QTEST(StemTraits(s), "traits");
    }

    // Six attribute items with the polarity by parity and the element of s \ 2;
    // seven or eight traits.
    void stemAttributesAgree()
    {
        QvTestEnv env;
        fillAll();
        for (int s = 0; s < 10; ++s) {
            const QString a = StemAttributes(s);
            QVERIFY2(isCommaList(a), qPrintable(a));
            QCOMPARE(items(a).size(), 6);
            // Two neighbouring stems share an element and differ in polarity. Stem 7 gives 7 % 2 =
            // 1, Yin, and 7 / 2 = 3, Metal, matching the Hsin row.
            QCOMPARE(items(a).at(4), s % 2 == 0 ? QStringLiteral("Yang") : QStringLiteral("Yin"));
            QCOMPARE(items(a).at(5), ElementNames(s / 2));
            QVERIFY2(isCommaList(StemTraits(s)), qPrintable(StemTraits(s)));
            const int n = items(StemTraits(s)).size();
            // The length may vary by one, so code that reads the traits cannot assume a fixed last
            // position.
            QVERIFY2(n == 7 || n == 8, qPrintable(StemTraits(s)));
        }
        // Stems 4 and 5, the Earth pair, have "Sixth" where other quoted stems name a season.
        // ElementInfo says "Mid Year" for Earth in the same position, so the two texts are not
        // interchangeable.
        QCOMPARE(items(StemAttributes(4)).at(0), QStringLiteral("Sixth"));
        QCOMPARE(items(StemAttributes(5)).at(0), QStringLiteral("Sixth"));
    }

    void elementRows_data()
    {
        // The apostrophe in "T'u" is part of the stored text and must survive an edit, as the
        // comparison is exact.
        QTest::addColumn<int>("e");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("traits");
        QTest::newRow("Wood") << 0 << "Wood"
                              << "Mu"
                              << "The Pioneer"
                              << "Spring, East, Green, Jupiter, Windy, Sour, Anger, Shouting"
                              << "Agile, Fit, Quick, Decisive, Impatient, Practical, Expansive";
        QTest::newRow("Earth") << 2 << "Earth"
                               << "T'u"
                               << "The Diplomat"
                               << "Mid Year, Centre, Yellow, Saturn, Damp, Sweet, Pensive, Singing"
                               << "Calm, Reliable, Gourmet, Protective, Intelligent, Loyal, Moderate";
        QTest::newRow("Metal") << 3 << "Metal"
                               << "Chin"
                               << "The Catalyst"
                               << "Autumn, West, White, Venus, Dry, Pungent, Grief, Weeping"
                               << "Reserved, Logical, Ordered, Moral, Delicate, Precise, Orderly";
        QTest::newRow("Water") << 4 << "Water"
                               << "Shui"
                               << "The Philosopher"
                               << "Winter, North, Blue, Mercury, Cold, Salty, Fear, Groaning"
                               << "Clever, Inquisitive, Restrained, Creative, Languid, Secretive, Tough";
    }
    void elementRows()
    {
        QvTestEnv env;
        fillAll();
        QFETCH(int, e);
        QTEST(ElementNames(e), "name");
        QTEST(ElementChineseNames(e), "chinese");
        QTEST(ElementTitles(e), "title");
        QTEST(ElementInfo(e), "info");
        QTEST(ElementTraits(e), "traits");
    }

    // Covers all five elements, including Fire, which has no quoted row above. The info list has a
    // fixed eight items because readers pick them by position; the trait list may be shorter by
    // one.
    void elementLists()
    {
        QvTestEnv env;
        fillAll();
        for (int e = 0; e < 5; ++e) {
            QVERIFY2(isCommaList(ElementInfo(e)), qPrintable(ElementInfo(e)));
            QCOMPARE(items(ElementInfo(e)).size(), 8);
            QVERIFY2(isCommaList(ElementTraits(e)), qPrintable(ElementTraits(e)));
            const int n = items(ElementTraits(e)).size();
            // Elements have six or seven traits, one fewer at each end than the seven or eight
            // allowed for stems.
            QVERIFY2(n == 6 || n == 7, qPrintable(ElementTraits(e)));
        }
    }

    // The element of each trigram; the expected name is the element item of the
    // trigram's place text ("(9) South, Fire, Yin" for Li).
    void trigramElements_data()
    {
        // Several trigrams share an element, so the table cannot be reversed: Tui and Ch'ien both
        // give 3, Metal.
        QTest::addColumn<int>("t");
        QTest::addColumn<int>("element");
        QTest::addColumn<QString>("elementName");
        QTest::newRow("Li") << 0 << 1 << "Fire";
        QTest::newRow("K'un") << 1 << 2 << "Earth";
        QTest::newRow("Tui") << 2 << 3 << "Metal";
        QTest::newRow("Ch'ien") << 3 << 3 << "Metal";
        QTest::newRow("K'an") << 4 << 4 << "Water";
        QTest::newRow("Ken") << 5 << 2 << "Earth";
        QTest::newRow("Chen") << 6 << 0 << "Wood";
        QTest::newRow("Hsun") << 7 << 0 << "Wood";
    }
    void trigramElements()
    {
        QvTestEnv env;
        fillAll();
        QFETCH(int, t);
        QTEST(int(TrigramElement(t)), "element");
        QTEST(ElementNames(TrigramElement(t)), "elementName");
        // The place texts are needed only from here on. This must run before TrigramPlaces is
        // read, since fillAll does not call it.
        FillTrigramTables();
        // ListItem counts from zero, so item 1 of "(9) South, Fire, Yin" is "Fire". This ties the
        // element number to a text kept in another table, and a change to one alone fails.
        QCOMPARE(ListItem(TrigramPlaces(t), 1), ElementNames(TrigramElement(t)));
    }

    void hourRows_data()
    {
        // The hour index is also the branch index, so the head of each text can be compared with
        // BranchNames in hourForms.
        QTest::addColumn<int>("h");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("rating");
        // The adjacent literals form one string; the blank at the end of the first piece is needed
        // to keep "will regret" as two words.
        QTest::newRow("Tzu") << 0
                             << "Tzu : Beware of being Hot-Tempered and acting without Forethought - you will "
                                "regret it later"
                             << 1;
        QTest::newRow("Ch'ou") << 1
                               << "Ch'ou : It may seem that Circumstances conspire against you, but Fortune will "
                                  "Improve"
                               << 2;
        QTest::newRow("Wei") << 7
                             << "Wei : You will find it hard to focus on one task, and may argue with family or "
                                "colleagues"
                             << 0;
        QTest::newRow("Hai") << 11 << "Hai : Do not abandon your Ideas, but pursue them with Energy" << 4;
    }
    void hourRows()
    {
        QvTestEnv env;
        fillAll();
        QFETCH(int, h);
        QTEST(ChineseHours(h), "text");
        QTEST(int(ChineseHourRatings(h)), "rating");
    }

    // One " : " per hour, its head the branch name; ratings are levels 0..4 with
    // the Wei hour the only worst one.
    void hourForms()
    {
        QvTestEnv env;
        fillAll();
        for (int h = 0; h < 12; ++h) {
            const QString s = ChineseHours(h);
            // A second colon inside the message would make the split between head and message
            // ambiguous.
            QCOMPARE(s.count(QLatin1Char(':')), 1);
            QVERIFY(s.contains(QStringLiteral(" : ")));
            // The head must equal the branch name exactly, so TextBeforeColon has to drop the
            // blank in front of the colon.
            QCOMPARE(TextBeforeColon(s), BranchNames(h));
            QVERIFY(!TextAfterColon(s).isEmpty());
            QVERIFY(ChineseHourRatings(h) >= 0 && ChineseHourRatings(h) <= 4);
            // Compares two truth values, so it fails both when another hour is rated 0 and when
            // hour 7 is not.
            QCOMPARE(ChineseHourRatings(h) == 0, h == 7);
        }
        // The message begins directly with its first word, which shows that the blank after the
        // colon is dropped as well.
        QVERIFY(TextAfterColon(ChineseHours(1)).startsWith(QStringLiteral("It may seem")));
        QCOMPARE(TextBeforeColon(ChineseHours(1)), QStringLiteral("Ch'ou"));
    }

    // The items that readers pick by position.
    void listItems_data()
    {
        // The text column is a small code: a table word followed by a one-digit row, so "stem4"
        // means StemAttributes(4).
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("item");
        QTest::newRow("Wu season") << QStringLiteral("stem4") << 0 << "Sixth";
        QTest::newRow("Earth season") << QStringLiteral("element2") << 0 << "Mid Year";
        QTest::newRow("Earth colour") << QStringLiteral("element2") << 2 << "Yellow";
        QTest::newRow("Rat polarity") << QStringLiteral("animal0") << 2 << "Yang";
        QTest::newRow("Ox direction") << QStringLiteral("animal1") << 1 << "North";
    }
    void listItems()
    {
        QvTestEnv env;
        fillAll();
        QFETCH(QString, text);
        QFETCH(int, n);
        // Only the last character is read as the row, so rows 10 and 11 of the animals cannot be
        // named this way.
        const int i = text.right(1).toInt();
        // A prefix other than "stem" or "element" falls through to the animal table, so a new kind
        // of data row needs its own branch here.
        const QString s = text.startsWith(QLatin1String("stem")) ? StemAttributes(i)
            : text.startsWith(QLatin1String("element"))          ? ElementInfo(i)
                                                                 : AnimalAttributes(i);
        QTEST(ListItem(s, n), "item");
    }

    // A fill writes its filled rows again and leaves every other slot alone.
    void fillRewritesOnlyFilledRows()
    {
        QvTestEnv env;
        fillAll();
        // Damages one filled row in each of several tables and puts marks in two spare slots, so
        // the second fill shows both what it restores and what it leaves.
        AnimalNames(3) = QStringLiteral("x");
        AnimalNames(12) = QStringLiteral("spare");
        CycleRatings(59) = 2;
        StemTraits(9) = QString();
        ElementNames(0) = QStringLiteral("x");
        TrigramElement(8) = 7;
        ChineseHourRatings(7) = 3;
        fillAll();
        QCOMPARE(AnimalNames(3), QStringLiteral("Hare"));
        QCOMPARE(CycleRatings(59), qint16(4));
        QVERIFY(StemTraits(9).startsWith(QStringLiteral("Mysterious")));
        QCOMPARE(ElementNames(0), QStringLiteral("Wood"));
        QCOMPARE(ChineseHourRatings(7), qint16(0));
        // The marks survive, so a fill cannot be relied on to clear a table; it only overwrites
        // its own rows.
        QCOMPARE(AnimalNames(12), QStringLiteral("spare"));
        QCOMPARE(TrigramElement(8), qint16(7));
        // The tables are global and a fill does not touch these slots, so they are emptied by
        // hand. Otherwise the marks could break the spare slot checks.
        AnimalNames(12) = QString();
        TrigramElement(8) = 0;
    }
};

// Provides main with a core application and no GUI. The moc file is included after it because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSymbolTables)
#include "tst_symboltables.moc"
