// Animal compatibility and traits: the pair index, the quoted rows, and the
// forms and figures of every pair text, list and element reading.
#include <QtTest>

#include "QvCompatibility.h"
#include "QvHelpers.h"
#include "QvTestSupport.h"

#include <algorithm>

using namespace QvGlobal;

namespace {

// The position in this list is the animal number used for every table here, so the order has to
// match the rows and columns of Percent. The spelling matters too: pairTexts searches the advice
// and character texts for these names.
const char *const Animals[12]
    = { "Rat", "Ox", "Tiger", "Hare", "Dragon", "Snake", "Horse", "Goat", "Monkey", "Cockerel", "Dog", "Pig" };

// The verdict percentage of every two animals, as the relationships window
// promises it to the user.
const int Percent[12][12]
    = { { 82, 87, 69, 48, 96, 68, 29, 55, 89, 67, 73, 81 }, { 87, 73, 32, 71, 51, 86, 38, 55, 81, 86, 61, 69 },
          { 69, 32, 51, 46, 77, 68, 86, 24, 81, 56, 89, 78 }, { 48, 71, 46, 72, 83, 59, 52, 83, 72, 54, 78, 92 },
          { 96, 51, 77, 83, 34, 63, 58, 75, 81, 71, 56, 88 }, { 68, 86, 68, 59, 63, 51, 76, 70, 56, 91, 68, 44 },
          { 29, 38, 86, 52, 58, 76, 71, 81, 31, 59, 93, 76 }, { 55, 55, 24, 83, 75, 70, 81, 53, 72, 41, 61, 97 },
          { 89, 81, 81, 72, 81, 56, 31, 72, 85, 71, 66, 80 }, { 67, 86, 56, 54, 71, 91, 59, 41, 71, 33, 62, 81 },
          { 73, 61, 89, 78, 56, 68, 93, 61, 66, 62, 63, 85 }, { 81, 69, 78, 92, 88, 44, 76, 97, 80, 81, 85, 93 } };

// Sentences split at a full stop followed by a blank (the last may lack its stop).
int sentenceCount(const QString &text)
{
    // Each separator adds one piece, so "A. B. C" counts 3, and a final stop with no blank after
    // it adds nothing. Empty text still counts 1, which is why callers run verifyTidy as well.
    return int(text.split(QStringLiteral(". ")).size());
}

// A failing QVERIFY2 returns from this helper only, and the calling test runs on. A caller that
// must stop has to ask QTest::currentTestFailed() afterwards.
void verifyTidy(const QString &text, const QString &what)
{
    // This check stays first: at(0) in the last check needs at least one character.
    QVERIFY2(!text.isEmpty(), qPrintable(what + QStringLiteral(" is empty")));
    QVERIFY2(text.trimmed() == text, qPrintable(what + QStringLiteral(" has outer blanks: ") + text));
    QVERIFY2(!text.contains(QStringLiteral("  ")), qPrintable(what + QStringLiteral(" has a doubled blank: ") + text));
    QVERIFY2(text.at(0).isUpper(), qPrintable(what + QStringLiteral(" starts in lower case: ") + text));
}

// A comma list: items joined by ", ", each capitalised; returns the item count.
int verifyList(const QString &list, const QString &what)
{
    const QStringList items = list.split(QStringLiteral(", "));
    // On failure QVERIFY2 expands to a plain return, which does not compile in a function
    // returning int. The void lambda gives it something to return from, and the item count is
    // still handed back.
    [&] {
        // Catches a comma with no blank after it: "A, B,C" splits into 2 items but holds 2 commas,
        // where 2 items allow only 1.
        QVERIFY2(list.count(QLatin1Char(',')) == items.size() - 1, qPrintable(what + QStringLiteral(": ") + list));
        // The empty test comes first because at(0) must not be reached for an empty item, such as
        // the one "A, , B" gives.
        for (const QString &item : items)
            QVERIFY2(!item.isEmpty() && item.trimmed() == item && item.at(0).isUpper(),
                qPrintable(what + QStringLiteral(": ") + list));
    }();
    // The count is returned even when a check above has failed, so it means something only while
    // the test is still passing.
    return int(items.size());
}

// Keeps the smallest and largest value added. The starting values lie outside what the tests add
// (lengths, percentages and counts, none negative), so the first add replaces both. With nothing
// added, low stays above high and the later comparisons fail.
struct Range {
    int low = 1 << 30, high = -1;
    void add(int v)
    {
        low = std::min(low, v);
        high = std::max(high, v);
    }
};

} // namespace

// Two steps lead to a pair's text: CompatibilityIndex turns two animal numbers into one pair
// number from 0 to 77, and that number picks the row in the verdict, character and advice tables.
// The traits are read by animal number directly. Each slot sets up its own QvTestEnv and runs the
// fills it needs, so the slots do not depend on their order.
class TestCompatibility : public QObject {
    Q_OBJECT
private slots:
    // The index numbers the upper triangle of a 12 by 12 square row by row, the diagonal included,
    // and mirrors it below. This slot checks the formula, the symmetry, how often each number
    // occurs and the edges of the array.
    void pairIndex()
    {
        QvTestEnv env;
        FillCompatibility();
        QCOMPARE(CompatibilityIndex.ubound(1), 12);
        QCOMPARE(CompatibilityIndex.ubound(2), 12);
        // Twelve animals give 12 * 13 / 2 = 78 unordered pairs, counting each animal with itself.
        QVector<int> uses(78, 0);
        for (int a = 0; a < 12; ++a) {
            for (int b = 0; b < 12; ++b) {
                const int n = CompatibilityIndex(a, b);
                QCOMPARE(n, int(CompatibilityIndex(b, a)));
                const int lo = std::min(a, b), hi = std::max(a, b);
                // Rows before lo hold 12, 11, 10 and so on entries, which sum to 12 * lo - lo *
                // (lo - 1) / 2, and hi - lo is the step along the row. For 3 and 5 that is 36 - 3
                // + 2 = 35.
                QCOMPARE(n, 12 * lo - lo * (lo - 1) / 2 + (hi - lo));
                // The comparison above has already left the slot if n differs from the formula,
                // whose results run from 0 to 77, so this subscript stays inside the vector.
                ++uses[n];
            }
        }
        for (int n = 0; n < 78; ++n) {
            // The loops meet an animal paired with itself once, and two different animals twice,
            // as (a, b) and (b, a).
            const bool diagonal = uses[n] == 1;
            QVERIFY2(diagonal || uses[n] == 2, qPrintable(QString::number(n)));
        }
        // Twelve single uses and 66 double ones account for all 12 + 132 = 144 cells.
        QCOMPARE(std::count(uses.begin(), uses.end(), 1), 12);
        // Where each row of the triangle starts. The gaps shrink by one, 12, 11, 10 down to 2,
        // because every row leaves out the pairs already numbered above it.
        const int firsts[12] = { 0, 12, 23, 33, 42, 50, 57, 63, 68, 72, 75, 77 };
        for (int a = 0; a < 12; ++a)
            QCOMPARE(int(CompatibilityIndex(a, a)), firsts[a]);
        QCOMPARE(int(CompatibilityIndex(0, 11)), 11);
        QCOMPARE(int(CompatibilityIndex(11, 0)), 11);
        QCOMPARE(int(CompatibilityIndex(3, 5)), 35);
        QCOMPARE(int(CompatibilityIndex(5, 3)), 35);
        // The spare row and column stay 0; beyond them is out of range.
        for (int i = 0; i <= 12; ++i) {
            QCOMPARE(int(CompatibilityIndex(12, i)), 0);
            QCOMPARE(int(CompatibilityIndex(i, 12)), 0);
        }
        QVERIFY_THROWS_EXCEPTION(QvRuntime::QvError, CompatibilityIndex(13, 0));
    }

    // Damages one entry in each of three tables and fills again: a second fill must overwrite what
    // is there, and must not skip its work because the tables were filled before.
    void fillingAgainChangesNothing()
    {
        QvTestEnv env;
        FillAnimalTraits();
        FillCompatibility();
        // The good text is kept before the entry is emptied, so the refilled one can be compared
        // with it.
        const QString advice = CompatibilityAdvice(40);
        CompatibilityIndex(2, 7) = 5;
        CompatibilityAdvice(40) = QString();
        AnimalLikes(3) = QString();
        FillAnimalTraits();
        FillCompatibility();
        // For 2 and 7 the index formula gives 24 - 1 + 5 = 28.
        QCOMPARE(int(CompatibilityIndex(2, 7)), 28);
        QCOMPARE(CompatibilityAdvice(40), advice);
        QVERIFY(!AnimalLikes(3).isEmpty());
    }

    // An empty characters or advice column means that text is not checked for the row, not that
    // the table should hold an empty text. Some pairs stand in descending order, or in both
    // orders, so the lookup is also tried through the mirrored half of the index.
    void quotedPairs_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("characters");
        QTest::addColumn<QString>("advice");
        QTest::newRow("Rat, Rat") << 0 << 0 << "82% : Likely to be a Successful Match"
                                  << "Both are Intense and Passionate. Share Sense of Humour. Both Private, Determined "
                                     "and Suspicious"
                                  << "Initial Passion may Wear Off as So Similar, but Handled with Care this can Work";
        QTest::newRow("Ox, Rat") << 1 << 0 << "87% : Stable and Relaxed Relationship"
                                 << "Blend of Reliability and Excitement. Astute and Sensible Partners. Lively Rat may "
                                    "Overwhelm Quiet Ox."
                                 << "Remember to allow for Each Other's Independence and Privacy. You Show Mutual "
                                    "Respect and Work Well Together.";
        QTest::newRow("Rat, Dragon") << 0 << 4 << "96% : Wonderful Opportunity - Go For It" << QString() << QString();
        QTest::newRow("Dragon, Rat") << 4 << 0 << "96% : Wonderful Opportunity - Go For It" << QString() << QString();
        QTest::newRow("Pig, Rat") << 11 << 0 << "81% : Attraction of Opposites ?" << QString() << QString();
        QTest::newRow("Tiger, Goat") << 2 << 7 << "24% : Not Necesssarily a Good Thing" << QString() << QString();
        QTest::newRow("Goat, Pig") << 7 << 11 << "97% : Could be Wonderful - very Harmonious" << QString() << QString();
    }
    void quotedPairs()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, verdict);
        QFETCH(QString, characters);
        QFETCH(QString, advice);
        QvTestEnv env;
        FillCompatibility();
        const int n = CompatibilityIndex(a, b);
        QCOMPARE(CompatibilityVerdicts(n), verdict);
        if (!characters.isEmpty())
            QCOMPARE(CompatibilityCharacters(n), characters);
        if (!advice.isEmpty())
            QCOMPARE(CompatibilityAdvice(n), advice);
    }

    void verdicts()
    {
        QvTestEnv env;
        FillCompatibility();
        // Asks for exactly two digits, then "% : ", then a character that is not blank, so a
        // one-digit figure or a second blank after the colon fails. Being static, the pattern is
        // built once and not for each verdict.
        static const QRegularExpression form(QStringLiteral("^(\\d\\d)% : \\S.*$"));
        Range length, percent;
        // Goes through all 144 ordered pairs, not just 78, so both halves of Percent are compared
        // with the table and a slip in either half shows.
        for (int a = 0; a < 12; ++a) {
            for (int b = 0; b < 12; ++b) {
                const QString v = CompatibilityVerdicts(CompatibilityIndex(a, b));
                const QString where = QStringLiteral("%1, %2: %3").arg(Animals[a], Animals[b], v);
                const QRegularExpressionMatch m = form.match(v);
                QVERIFY2(m.hasMatch(), qPrintable(where));
                verifyTidy(v.mid(6), where); // the phrase after "nn% : "
                QVERIFY2(v.count(QLatin1Char(':')) == 1, qPrintable(where));
                QVERIFY2(v.at(2) == QLatin1Char('%'), qPrintable(where));
                QVERIFY2(m.captured(1).toInt() == Percent[a][b], qPrintable(where));
                length.add(int(v.size()));
                percent.add(v.left(2).toInt());
            }
        }
        // These are the exact extremes, not limits, so rewording the shortest or longest verdict
        // means changing them. The lengths count the whole text with its "nn% : " head. The
        // percentages 24 and 97 belong to Tiger with Goat and Goat with Pig.
        QCOMPARE(length.low, 25);
        QCOMPARE(length.high, 51);
        QCOMPARE(percent.low, 24);
        QCOMPARE(percent.high, 97);
    }

    void pairTexts()
    {
        QvTestEnv env;
        FillCompatibility();
        Range charLength, adviceLength;
        int charsOfTwo = 0, adviceOfOneOrTwo = 0, namingBoth = 0;
        QSet<QString> seen;
        for (int a = 0; a < 12; ++a) {
            // Starting at a visits each pair once, 78 rounds in all. The "more than 39" checks
            // below rely on that, as 39 is half of them.
            for (int b = a; b < 12; ++b) {
                const int n = CompatibilityIndex(a, b);
                const QString c = CompatibilityCharacters(n);
                const QString adv = CompatibilityAdvice(n);
                const QString where = QStringLiteral("%1, %2").arg(Animals[a], Animals[b]);
                verifyTidy(c, where + QStringLiteral(" characters"));
                verifyTidy(adv, where + QStringLiteral(" advice"));
                QVERIFY2(!c.contains(QLatin1Char(':')) && !adv.contains(QLatin1Char(':')), qPrintable(where));
                charLength.add(int(c.size()));
                adviceLength.add(int(adv.size()));
                const int cs = sentenceCount(c), as = sentenceCount(adv);
                QVERIFY2(cs >= 1 && cs <= 3, qPrintable(where + QStringLiteral(": ") + c));
                QVERIFY2(as >= 1 && as <= 3, qPrintable(where + QStringLiteral(": ") + adv));
                // A comparison adds 0 or 1, so this counts the pairs whose character text has
                // exactly two sentences.
                charsOfTwo += cs == 2;
                adviceOfOneOrTwo += as <= 2;
                const QString both = c + QLatin1Char(' ') + adv;
                // A name may stand in either text, so both are searched together. For an animal
                // paired with itself the two searches are the same, and one mention is enough.
                namingBoth += both.contains(QLatin1String(Animals[a])) && both.contains(QLatin1String(Animals[b]));
                seen.insert(c);
                seen.insert(adv);
            }
        }
        QCOMPARE(charLength.low, 93);
        QCOMPARE(charLength.high, 155);
        QCOMPARE(adviceLength.low, 51);
        QCOMPARE(adviceLength.high, 152);
        QVERIFY(charsOfTwo > 39);
        QVERIFY(adviceOfOneOrTwo > 39);
        QVERIFY(namingBoth > 39);
        QCOMPARE(seen.size(), 2 * 78); // no text serves two pairs
        // The tables are reached through pointers, so the globals themselves are examined. Rows 0
        // to 77 hold the pairs, and row 78, the highest index, must stay empty.
        for (auto *table : { &CompatibilityCharacters, &CompatibilityAdvice, &CompatibilityVerdicts }) {
            QCOMPARE(table->ubound(), 78);
            QCOMPARE((*table)(78), QString());
        }
    }

    void quotedTraits()
    {
        QvTestEnv env;
        FillAnimalTraits();
        QCOMPARE(AnimalPositive(0),
            QStringLiteral("Survivor, Active, Intelligent, Sociable, Acquisitive, Decisive, Thrifty, Inquisitive"));
        QCOMPARE(AnimalNegative(0), QStringLiteral("Greedy, Stubborn, Selfish, Ambitious, Insecure, Jealous, Nosy"));
        QCOMPARE(AnimalLikes(0), QStringLiteral("Bargains, Negotiation, Winning, Trust, Gambling, Spending"));
        QCOMPARE(AnimalDislikes(0), QStringLiteral("Boredom, Timetables, Poverty, Loneliness, Reprimands"));
        QCOMPARE(AnimalPositive(11),
            QStringLiteral("Tolerant, Relaxed, Dreamer, Careful, Dignified, Affectionate, Kind, Progressive"));
        QCOMPARE(AnimalDislikes(11),
            QStringLiteral("Tiredness, Arguments, Paying Bills, Work, Hunger, Excess, Crime, Concrete"));
        QCOMPARE(AnimalElementReadings(0, 0),
            QStringLiteral("Intelligent, Smart, Charming, Insecure, Temperamental, Impatient, Professor"));
        QCOMPARE(AnimalElementReadings(1, 0),
            QStringLiteral("Charming, Charitable, Domesticated, Talkative, Innovative, Editor, Comedian"));
        QCOMPARE(AnimalElementReadings(2, 3),
            QStringLiteral("Moody, Tough, Energetic, Quick Thinking, Hyperactive, "
                           "Anxious, Racing Driver, Gangster"));
        QCOMPARE(AnimalElementReadings(11, 4),
            QStringLiteral("Purposeful, Determined, Inflexible, Independent, "
                           "Reliable, Materialistic, Diplomat, Politician"));
    }

    // The table number is a position in the pointer array of traitLists, so the two orders must
    // agree. The other two columns are the exact smallest and largest item counts over the twelve
    // animals, not loose limits.
    void traitLists_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("fewest");
        QTest::addColumn<int>("most");
        QTest::newRow("positive") << 0 << 7 << 9;
        QTest::newRow("negative") << 1 << 5 << 7;
        QTest::newRow("likes") << 2 << 5 << 9;
        QTest::newRow("dislikes") << 3 << 5 << 8;
    }
    void traitLists()
    {
        QFETCH(int, table);
        QFETCH(int, fewest);
        QFETCH(int, most);
        QvTestEnv env;
        FillAnimalTraits();
        QvArray<QString> *tables[] = { &AnimalPositive, &AnimalNegative, &AnimalLikes, &AnimalDislikes };
        QvArray<QString> &t = *tables[table];
        QCOMPARE(t.ubound(), 12);
        QCOMPARE(t(12), QString());
        Range count;
        for (int a = 0; a < 12; ++a) {
            verifyTidy(t(a), QLatin1String(Animals[a]));
            count.add(verifyList(t(a), QLatin1String(Animals[a])));
            // The helpers cannot end this slot themselves. Without this stop, one bad list would
            // be followed by more messages and by a misleading count comparison.
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(count.low, fewest);
        QCOMPARE(count.high, most);
    }

    void elementReadings()
    {
        QvTestEnv env;
        FillAnimalTraits();
        QCOMPARE(AnimalElementReadings.ubound(1), 12);
        QCOMPARE(AnimalElementReadings.ubound(2), 5);
        Range count;
        QSet<QString> seen;
        for (int a = 0; a <= 12; ++a) {
            for (int e = 0; e <= 5; ++e) {
                const QString r = AnimalElementReadings(a, e);
                // Row 12 and column 5 are spare and must be empty. They are skipped before the
                // tidy and list checks, which would reject an empty text.
                if (a == 12 || e == 5) {
                    QCOMPARE(r, QString());
                    continue;
                }
                const QString where = QStringLiteral("%1 with element %2").arg(Animals[a]).arg(e);
                verifyTidy(r, where);
                count.add(verifyList(r, where));
                if (QTest::currentTestFailed())
                    return;
                seen.insert(r);
            }
        }
        QCOMPARE(count.low, 7);
        QCOMPARE(count.high, 10);
        // 12 animals by 5 elements make 60 readings, so a set of 60 shows that no reading is used
        // twice.
        QCOMPARE(seen.size(), 60);
    }
};

// Supplies main() with a core application and no GUI. The moc include below is needed because the
// Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCompatibility)
#include "tst_compatibility.moc"
