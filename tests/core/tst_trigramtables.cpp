// The compass, trigram, location and hexagram lookup tables: exact rows, the
// forms readers take apart by position, and the cross-table rules readers rely on.
#include <QtTest>

#include "QvHelpers.h"
#include "QvTestSupport.h"
#include "QvTrigramTables.h"

#include <functional>
#include <set>

using namespace QvGlobal;
using QvRuntime::rgbColour;

namespace {

using TextTable = QvArray<QString>;
using IntTable = QvArray<qint16>;
using ColourTable = QvArray<QvColour>;

// Turns the table name carried by a data row into the global table itself, so one test body can
// serve many tables. The name has to be one of the keys below; a new text table needs an entry
// here before a data row can mention it.
const TextTable &textTable(const QString &name)
{
    // The map is built once, on the first call, and holds addresses rather than copies. That is
    // why a lookup still sees the current contents after the tables have been cleared and filled
    // again.
    static const QMap<QString, const TextTable *> tables = {
        { "CelestialAnimals", &CelestialAnimals },
        { "CompassPoints", &CompassPoints },
        { "MountainNames", &MountainNames },
        { "TrigramNames", &TrigramNames },
        { "TrigramImages", &TrigramImages },
        { "TrigramDescriptions", &TrigramDescriptions },
        { "TrigramPlaces", &TrigramPlaces },
        { "NineHouses", &NineHouses },
        { "LoShuTexts", &LoShuTexts },
        { "Aspirations", &Aspirations },
        { "LocationNames", &LocationNames },
        { "LocationDescriptions", &LocationDescriptions },
        { "RoomNames", &RoomNames },
    };
    Q_ASSERT(tables.contains(name));
    return *tables.value(name);
}

const IntTable &intTable(const QString &name)
{
    static const QMap<QString, const IntTable *> tables = {
        { "KuaTrigram", &KuaTrigram },
        { "MountainKind", &MountainKind },
        { "MountainSign", &MountainSign },
        { "LifeGroup", &LifeGroup },
        { "StarTrigram", &StarTrigram },
    };
    Q_ASSERT(tables.contains(name));
    return *tables.value(name);
}

const ColourTable &colourTable(const QString &name)
{
    static const QMap<QString, const ColourTable *> tables = {
        { "AspirationColours", &AspirationColours },
        { "LocationBackColours", &LocationBackColours },
        { "LocationForeColours", &LocationForeColours },
    };
    Q_ASSERT(tables.contains(name));
    return *tables.value(name);
}

// Empties the tables so that whatever a test then finds must come from the fill procedure it has
// just called. Tests read slots straight after this, so a cleared slot has to stay readable and
// give an empty text or 0. A table left out here would keep its old rows and spoil that check.
void clearAll()
{
    for (TextTable *t :
        { &CelestialAnimals, &CompassPoints, &MountainNames, &TrigramNames, &TrigramImages, &TrigramDescriptions,
            &TrigramPlaces, &NineHouses, &LoShuTexts, &Aspirations, &LocationNames, &LocationDescriptions, &RoomNames })
        t->clear();
    for (IntTable *t : { &KuaTrigram, &MountainKind, &MountainSign, &LifeGroup, &StarTrigram })
        t->clear();
    for (ColourTable *t : { &AspirationColours, &LocationBackColours, &LocationForeColours })
        t->clear();
    LocationTable.clear();
    HexagramTable.clear();
}

// Brings the tables to the state the tests expect. It runs once before the first test and again
// wherever a test has cleared the tables.
void fillAll()
{
    FillCompassTables();
    FillTrigramTables();
    FillLocationTables();
    FillHexagramTable();
}

// The DirectionIndex a trigram sits at on the Later Heaven ring.
int ownDirection(int t)
{
    // Trigrams and directions are numbered half a ring apart: trigram 3 gives (3 + 4) % 8 = 7,
    // North West, and trigram 4 gives 0, North. Adding 4 twice comes back to the start, so the
    // same sum also turns a direction into the trigram that sits there.
    return (t + 4) % 8;
}

} // namespace

// The tables are globals shared by all the tests. They are filled once at the start and then only
// read, except by the last test, which clears and refills them. Qt Test runs the slots in the
// order they are declared, so a test that changes the tables belongs at the end or must restore
// them.
class TestTrigramTables : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this slot by its name, once, before any other test function.
    void initTestCase() { fillAll(); }

    // The column upper is the highest valid index and lastFilled the highest row that holds text.
    // The rows between them are spare: they exist but must be empty.
    void declaredBounds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("lastFilled");
        QTest::newRow("CelestialAnimals") << "CelestialAnimals" << 4 << 3;
        QTest::newRow("CompassPoints") << "CompassPoints" << 8 << 7;
        QTest::newRow("MountainNames") << "MountainNames" << 24 << 23;
        QTest::newRow("TrigramNames") << "TrigramNames" << 8 << 7;
        QTest::newRow("TrigramImages") << "TrigramImages" << 8 << 7;
        QTest::newRow("TrigramDescriptions") << "TrigramDescriptions" << 8 << 7;
        QTest::newRow("TrigramPlaces") << "TrigramPlaces" << 8 << 7;
        QTest::newRow("NineHouses") << "NineHouses" << 9 << 8;
        // Two spare rows here, 9 and 10, where the other text tables have one.
        QTest::newRow("LoShuTexts") << "LoShuTexts" << 10 << 8;
        QTest::newRow("Aspirations") << "Aspirations" << 8 << 7;
        QTest::newRow("LocationNames") << "LocationNames" << 8 << 7;
        QTest::newRow("LocationDescriptions") << "LocationDescriptions" << 8 << 7;
        QTest::newRow("RoomNames") << "RoomNames" << 9 << 8;
    }
    // Splits each table into three zones. For CelestialAnimals, rows 0 to 3 must hold text, row 4
    // must be empty and row 5 must be out of range.
    void declaredBounds()
    {
        QFETCH(QString, name);
        QFETCH(int, upper);
        QFETCH(int, lastFilled);
        const TextTable &t = textTable(name);
        QCOMPARE(t.lbound(), 0);
        QCOMPARE(t.ubound(), upper);
        for (int i = 0; i <= lastFilled; ++i)
            QVERIFY2(!t(i).isEmpty(), qPrintable(QStringLiteral("row %1 empty").arg(i)));
        for (int i = lastFilled + 1; i <= upper; ++i)
            QVERIFY2(t(i).isEmpty(), qPrintable(QStringLiteral("spare row %1 filled").arg(i)));
        // One step past either end has to raise an error instead of quietly giving an empty text,
        // which would look just like a spare row.
        QVERIFY_THROWS_EXCEPTION(QvRuntime::QvError, t(upper + 1));
        QVERIFY_THROWS_EXCEPTION(QvRuntime::QvError, t(-1));
    }

    void numberBounds()
    {
        QCOMPARE(KuaTrigram.ubound(), 10);
        QCOMPARE(StarTrigram.ubound(), 10);
        QCOMPARE(MountainKind.ubound(), 24);
        QCOMPARE(MountainSign.ubound(), 24);
        QCOMPARE(LifeGroup.ubound(), 8);
        QCOMPARE(AspirationColours.ubound(), 8);
        QCOMPARE(LocationBackColours.ubound(), 8);
        QCOMPARE(LocationForeColours.ubound(), 8);
        // Both two-way tables are 9 by 9, but only indexes 0 to 7 carry data. Row 8 and column 8
        // are spare and must read 0 throughout, and index 9 must throw in either position.
        for (const QvArray2<qint16> *t : { &LocationTable, &HexagramTable }) {
            QCOMPARE(t->lbound(1), 0);
            QCOMPARE(t->ubound(1), 8);
            QCOMPARE(t->lbound(2), 0);
            QCOMPARE(t->ubound(2), 8);
            for (int i = 0; i <= 8; ++i) {
                QCOMPARE((*t)(8, i), qint16(0));
                QCOMPARE((*t)(i, 8), qint16(0));
            }
            QVERIFY_THROWS_EXCEPTION(QvRuntime::QvError, (*t)(9, 0));
            QVERIFY_THROWS_EXCEPTION(QvRuntime::QvError, (*t)(0, 9));
        }
        // Spare and unused number slots stay 0.
        QCOMPARE(KuaTrigram(0), qint16(0));
        // Number 5 has no trigram in this table, yet its 0 is also the genuine value for number 9.
        // The value alone cannot tell the two apart, so code that looks up 5 has to treat it
        // separately. StarTrigram marks its own slot 5 with -1 instead.
        QCOMPARE(KuaTrigram(5), qint16(0));
        QCOMPARE(KuaTrigram(10), qint16(0));
        QCOMPARE(StarTrigram(0), qint16(0));
        QCOMPARE(StarTrigram(10), qint16(0));
        QCOMPARE(MountainSign(24), qint16(0));
        QCOMPARE(AspirationColours(8), QvColour(0));
    }

    // Pins sample rows word for word, mostly the first, a middle and the last of each table, so
    // that a shifted or reordered table shows up. Changing the wording of a sampled row means
    // changing it here too.
    void exactTexts_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("expected");
        QTest::newRow("animals first") << "CelestialAnimals" << 0
                                       << "North : The Black Tortoise, Yuan Wu, Water, Winter, Greater Yin, Mystery";
        QTest::newRow("animals middle") << "CelestialAnimals" << 2
                                        << "South : The Crimson Phoenix, Feng Huang, Fire, Summer, Greater Yang, Luck";
        QTest::newRow("animals last") << "CelestialAnimals" << 3
                                      << "West : The White Tiger, Wu, Metal, Autumn, Lesser Yin, Danger";
        QTest::newRow("points first") << "CompassPoints" << 0 << "North";
        QTest::newRow("points middle") << "CompassPoints" << 3 << "South East";
        QTest::newRow("points last") << "CompassPoints" << 7 << "North West";
        QTest::newRow("mountain first") << "MountainNames" << 0 << "Tzu";
        // Spelled without the H, unlike trigram 7, which is "Hsun" in TrigramNames. The mountains
        // test makes an exception for this pair.
        QTest::newRow("mountain Sun") << "MountainNames" << 9 << "Sun";
        QTest::newRow("mountain middle") << "MountainNames" << 14 << "Wei";
        QTest::newRow("mountain last") << "MountainNames" << 23 << "Jen";
        QTest::newRow("trigram first") << "TrigramNames" << 0 << "Li";
        QTest::newRow("trigram middle") << "TrigramNames" << 3 << "Ch'ien";
        QTest::newRow("trigram last") << "TrigramNames" << 7 << "Hsun";
        QTest::newRow("images first") << "TrigramImages" << 0 << "Lightning, Sun";
        QTest::newRow("images last") << "TrigramImages" << 7 << "Wind, Wood";
        QTest::newRow("description first")
            << "TrigramDescriptions" << 0
            << "The Clinging, Lightning, Middle Daughter, Brightness, Summer, Bird, Yellow, Fame";
        QTest::newRow("description middle")
            << "TrigramDescriptions" << 4 << "The Dangerous, Flowing, Middle Son, Worry, Winter, Pig, Red, Career";
        QTest::newRow("description last")
            << "TrigramDescriptions" << 7
            << "The Gentle, Everywhere, Eldest Daughter, Growth, Spring/Summer, Cat, White, Wealth";
        QTest::newRow("places first") << "TrigramPlaces" << 0 << "(9) South, Fire, Yin";
        QTest::newRow("places middle") << "TrigramPlaces" << 3 << "(6) North-West, Metal, Yang";
        QTest::newRow("places last") << "TrigramPlaces" << 7 << "(4) South-East, Wood, Yin";
        QTest::newRow("house first") << "NineHouses" << 0 << "Fame : Passion, Energy, Success";
        QTest::newRow("house middle") << "NineHouses" << 4 << "Reflection : Spirituality, Peace, Health";
        QTest::newRow("house centre") << "NineHouses" << 8 << "Choice : Change, Power, Opportunity";
        QTest::newRow("lo shu first") << "LoShuTexts" << 0 << "South East : 4 - Green Wood Star (Hsun)";
        QTest::newRow("lo shu centre") << "LoShuTexts" << 4 << "Centre : 5 - Yellow Earth Star (-)";
        QTest::newRow("lo shu last") << "LoShuTexts" << 8 << "North West : 6 - White Metal Star (Ch'ien)";
        QTest::newRow("aspiration first") << "Aspirations" << 0 << "Career Prospects";
        QTest::newRow("aspiration middle") << "Aspirations" << 3 << "Wealth and Prosperity";
        QTest::newRow("aspiration last") << "Aspirations" << 7 << "Influential People";
        QTest::newRow("location first") << "LocationNames" << 0 << "Sheng Chi : Prosperity and Vitality";
        QTest::newRow("location middle") << "LocationNames" << 4 << "Ho Hai : Difficulty and Frustration";
        QTest::newRow("location last") << "LocationNames" << 7 << "Chueh Ming : Bad Luck and Death";
        // Adjacent string literals join into one text, so the space that separates the words at
        // the break has to stay inside the quotes.
        QTest::newRow("description 0")
            << "LocationDescriptions" << 0
            << "Generating Breath : Attracts Prosperity, Exam Success, Good Business. Good for Politicians, "
               "Businessmen, Students";
        QTest::newRow("description 7")
            << "LocationDescriptions" << 7
            << "Total Loss : Most Inauspicious Location - Very Bad Luck in all Forms. Avoid Front Door being here if "
               "possible.";
        QTest::newRow("room first") << "RoomNames" << 0 << "Front Door";
        QTest::newRow("room middle") << "RoomNames" << 4 << "Store Room";
        QTest::newRow("room last") << "RoomNames" << 8 << "Study";
    }
    void exactTexts()
    {
        QFETCH(QString, table);
        QFETCH(int, row);
        QFETCH(QString, expected);
        // The first pair of brackets picks the table, the second the row.
        QCOMPARE(textTable(table)(row), expected);
    }

    // Gives whole tables, spare slots included, because the test also compares the sizes: a table
    // with upper bound 10 needs 11 numbers here.
    void exactNumbers_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QList<int>>("expected"); // rows from 0
        QTest::newRow("KuaTrigram") << "KuaTrigram" << QList<int> { 0, 4, 1, 6, 7, 0, 3, 2, 5, 0, 0 };
        // Matches KuaTrigram everywhere but at slot 5, where the centre star has no trigram and
        // holds -1. That value is not a valid row, so it must be tested for before it is used as
        // an index.
        QTest::newRow("StarTrigram") << "StarTrigram" << QList<int> { 0, 4, 1, 6, 7, -1, 3, 2, 5, 0, 0 };
        // The values are themselves rows of CompassPoints: 2 is East and 6 is West. Trigrams 0, 4,
        // 6 and 7 are in the East group, the other four in the West group, and slot 8 is spare.
        QTest::newRow("LifeGroup") << "LifeGroup" << QList<int> { 2, 6, 6, 6, 2, 6, 2, 2, 0 };
        QTest::newRow("MountainKind") << "MountainKind"
                                      << QList<int> { 0, 1, 0, 2, 0, 1, 0, 1, 0, 2, 0, 1, 0, 1, 0, 2, 0, 1, 0, 1, 0, 2,
                                             0, 1, 0 };
        // A number here means nothing without the MountainKind of the same row. The value 7 stands
        // in rows 9, 14 and 19, whose kinds are 2, 0 and 1, so it is a trigram in the first, half
        // the row number in the second and a stem in the third.
        QTest::newRow("MountainSign") << "MountainSign"
                                      << QList<int> { 0, 9, 1, 5, 2, 0, 3, 1, 4, 7, 5, 2, 6, 3, 7, 1, 8, 6, 9, 7, 10, 3,
                                             11, 8, 0 };
    }
    void exactNumbers()
    {
        QFETCH(QString, table);
        QFETCH(QList<int>, expected);
        const IntTable &t = intTable(table);
        // Comparing the sizes first matters because QCOMPARE leaves the function on failure, so
        // the loop never indexes one list beyond the end of the other.
        QCOMPARE(t.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(int(t(i)), expected.at(i));
    }

    void colours_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("row");
        QTest::addColumn<QvColour>("expected");
        QTest::newRow("career blue") << "AspirationColours" << 0 << rgbColour(0, 0, 255);
        QTest::newRow("education yellow") << "AspirationColours" << 1 << rgbColour(255, 255, 0);
        QTest::newRow("fame red") << "AspirationColours" << 4 << rgbColour(255, 0, 0);
        QTest::newRow("influence white") << "AspirationColours" << 7 << rgbColour(255, 255, 255);
        QTest::newRow("sheng chi yellow") << "LocationBackColours" << 0 << rgbColour(255, 255, 0);
        QTest::newRow("nien yen magenta") << "LocationBackColours" << 2 << rgbColour(255, 0, 255);
        QTest::newRow("fu wei red") << "LocationBackColours" << 3 << rgbColour(255, 0, 0);
        QTest::newRow("ho hai light grey") << "LocationBackColours" << 4 << rgbColour(192, 192, 192);
        QTest::newRow("lui sha dark blue") << "LocationBackColours" << 6 << rgbColour(0, 0, 128);
        QTest::newRow("chueh ming black") << "LocationBackColours" << 7 << rgbColour(0, 0, 0);
        QTest::newRow("black text") << "LocationForeColours" << 5 << rgbColour(0, 0, 0);
        // Text and background colours pair up by row. Rows 6 and 7 have dark blue and black
        // backgrounds, so their text is white; changing a background colour may call for a change
        // in the text colour as well.
        QTest::newRow("white on dark blue") << "LocationForeColours" << 6 << rgbColour(255, 255, 255);
        QTest::newRow("white on black") << "LocationForeColours" << 7 << rgbColour(255, 255, 255);
    }
    void colours()
    {
        QFETCH(QString, table);
        QFETCH(int, row);
        QFETCH(QvColour, expected);
        QCOMPARE(colourTable(table)(row), expected);
    }

    // Readers take these texts apart by position: separators and item counts are the contract.
    void textForms_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("headTail");
        QTest::addColumn<int>("items"); // comma items of the tail (or whole text); 0 = not a list
        QTest::newRow("CelestialAnimals") << "CelestialAnimals" << 4 << true << 6;
        QTest::newRow("TrigramImages") << "TrigramImages" << 8 << false << 2;
        QTest::newRow("TrigramDescriptions") << "TrigramDescriptions" << 8 << false << 8;
        QTest::newRow("NineHouses") << "NineHouses" << 9 << true << 3;
        QTest::newRow("LoShuTexts") << "LoShuTexts" << 9 << true << 0;
        QTest::newRow("LocationNames") << "LocationNames" << 8 << true << 0;
        QTest::newRow("LocationDescriptions") << "LocationDescriptions" << 8 << true << 0;
    }
    void textForms()
    {
        QFETCH(QString, table);
        QFETCH(int, rows);
        QFETCH(bool, headTail);
        QFETCH(int, items);
        const TextTable &t = textTable(table);
        for (int i = 0; i < rows; ++i) {
            const QString s = t(i);
            QString list = s;
            if (headTail) {
                // Exactly one colon per text means the split into head and tail can fall in one
                // place only. A second colon inside the tail would make the result depend on which
                // one the splitting function looks for.
                QCOMPARE(s.count(QLatin1Char(':')), 1);
                QVERIFY2(s.contains(QStringLiteral(" : ")), qPrintable(s));
                QVERIFY(!TextBeforeColon(s).isEmpty());
                QVERIFY(!TextAfterColon(s).isEmpty());
                list = TextAfterColon(s);
            } else {
                // Without a head the whole text is the list, and a stray colon would make it look
                // like a text with one.
                QVERIFY(!s.contains(QLatin1Char(':')));
            }
            if (items > 0) {
                // Six items need five commas. Finding the same number of commas and of comma-space
                // pairs shows that each comma is followed by a space, and the check after that
                // rules out a second space, so items can be cut out without stray blanks.
                QCOMPARE(list.count(QLatin1Char(',')), items - 1);
                QCOMPARE(list.count(QStringLiteral(", ")), items - 1);
                QVERIFY2(!list.contains(QStringLiteral("  ")), qPrintable(list));
            }
        }
    }

    // Ties each description to its row through the English title, so the order of this list is the
    // numbering of the location types. Swapping two descriptions in the table fails here.
    void locationDescriptionHeads()
    {
        const QStringList heads = { "Generating Breath", "Doctor From Heaven", "Rich Descendants", "Overall Harmony",
            "Accidents and Mishaps", "Five Ghosts", "Six Killings", "Total Loss" };
        for (int l = 0; l < 8; ++l) {
            QCOMPARE(TextBeforeColon(LocationDescriptions(l)), heads.at(l));
            // One or two sentences of advice.
            const QString tail = TextAfterColon(LocationDescriptions(l));
            QVERIFY2(tail.length() >= 30, qPrintable(tail));
            // Counts sentence ends as a full stop followed by a space, plus one if the text itself
            // ends in a full stop. Row 7 has one of each and gives 2; row 0 ends without a full
            // stop and gives 1.
            const int stops = tail.count(QStringLiteral(". ")) + (tail.endsWith(QLatin1Char('.')) ? 1 : 0);
            QVERIFY2(stops >= 1 && stops <= 2, qPrintable(tail));
        }
    }

    // The fixed prefix "(n) " of TrigramPlaces (character 2 is the digit, counting
    // from 1 as readers do): the digit is the trigram's Lo Shu number, so the star
    // of that number must lead back to the same trigram.
    void trigramPlacesPrefix()
    {
        for (int t = 0; t < 8; ++t) {
            const QString s = TrigramPlaces(t);
            QCOMPARE(s.mid(0, 1), QStringLiteral("("));
            QCOMPARE(s.mid(2, 2), QStringLiteral(") "));
            const int number = s.mid(1, 1).toInt();
            QCOMPARE(int(StarTrigram(number)), t);
            QCOMPARE(s.mid(4).count(QStringLiteral(", ")), 2);
            // List items count from 0. The four-character prefix contains no comma, so it only
            // affects item 0, and the later items can be taken from the whole text.
            const QString polarity = ListItem(s, 2);
            QVERIFY(polarity == QLatin1String("Yin") || polarity == QLatin1String("Yang"));
            // The direction (hyphenated) is the one the trigram sits at.
            QCOMPARE(ListItem(s.mid(4), 0), QString(CompassPoints(ownDirection(t))).replace(' ', '-'));
        }
    }

    // The Lo Shu palace text names the trigram of its home star ("-" for the centre).
    void loShuNamesItsTrigram()
    {
        std::set<int> homes;
        for (int p = 0; p < 9; ++p) {
            const QString tail = TextAfterColon(LoShuTexts(p));
            const int home = tail.left(1).toInt();
            homes.insert(home);
            QCOMPARE(tail.mid(1, 3), QStringLiteral(" - "));
            const int open = tail.indexOf(QLatin1Char('('));
            QVERIFY(tail.mid(4, open - 4).endsWith(QLatin1String(" Star ")));
            // Starts after the opening bracket and leaves out both brackets: with the bracket at
            // 20 and a length of 26, that is four characters from index 21.
            const QString trigram = tail.mid(open + 1, tail.length() - open - 2);
            // The conditional also protects the lookup. StarTrigram(5) is -1, and TrigramNames(-1)
            // would throw, so the centre must be decided before the table is read.
            QCOMPARE(trigram, home == 5 ? QStringLiteral("-") : TrigramNames(StarTrigram(home)));
            QVERIFY(tail.endsWith(QLatin1Char(')')));
        }
        // Nine different numbers in nine palaces, so no star has two homes.
        QCOMPARE(int(homes.size()), 9);
    }

    // Goes through two tables, from number to trigram to group: 3 gives trigram 6, whose group is
    // 2. Number 5 is left out because its slot in KuaTrigram is unused.
    void lifeGroupMatchesKua()
    {
        // East group: Kua 1, 3, 4, 9; West group: 2, 6, 7, 8.
        for (int kua : { 1, 3, 4, 9 })
            QCOMPARE(int(LifeGroup(KuaTrigram(kua))), 2);
        for (int kua : { 2, 6, 7, 8 })
            QCOMPARE(int(LifeGroup(KuaTrigram(kua))), 6);
        // Works only because the group values are CompassPoints rows, so "East" plus the ending
        // makes the label. Renumbering the groups would break labels built this way.
        QCOMPARE(CompassPoints(LifeGroup(0)) + "ern Life", QStringLiteral("Eastern Life"));
        QCOMPARE(CompassPoints(LifeGroup(3)) + "ern Life", QStringLiteral("Western Life"));
    }

    // Walks the ring of 24 and checks each row by its kind. Even rows have kind 0 and simply count
    // up, so the sign is m / 2; odd rows are either stems or trigrams, which are collected in sets
    // and compared at the end.
    void mountains()
    {
        std::set<int> stems, trigrams;
        for (int m = 0; m < 24; ++m) {
            if (m % 2 == 0) {
                QCOMPARE(int(MountainKind(m)), 0);
                QCOMPARE(int(MountainSign(m)), m / 2);
            } else if (MountainKind(m) == 1) {
                stems.insert(MountainSign(m));
            } else {
                QCOMPARE(int(MountainKind(m)), 2);
                trigrams.insert(MountainSign(m));
                // The trigram mountains sit at the corner directions of their trigrams.
                QCOMPARE(m % 6, 3);
                // Each of the eight directions covers three mountains, so m / 3 is the direction.
                // Row 9 holds trigram 7, which sits at (7 + 4) % 8 = 3, and 9 / 3 is 3 as well.
                QCOMPARE(ownDirection(MountainSign(m)), m / 3);
                // Trigram 7 is skipped because its mountain is written "Sun" and the trigram
                // "Hsun"; the other three names must be identical in both tables.
                if (MountainSign(m) != 7)
                    QCOMPARE(MountainNames(m), TrigramNames(MountainSign(m)));
            }
        }
        // The two earth stems (Wu and Chi) belong to the centre and have no mountain.
        QCOMPARE(stems, (std::set<int> { 0, 1, 2, 3, 6, 7, 8, 9 }));
        QCOMPARE(trigrams, (std::set<int> { 1, 3, 5, 7 }));
    }

    // Each row is a permutation of the eight location types, the trigram's own direction is Fu Wei,
    // and the four good locations lie in the directions of the person's own life group.
    void locationTablePermutation()
    {
        for (int t = 0; t < 8; ++t) {
            std::set<int> seen;
            for (int d = 0; d < 8; ++d) {
                const int l = LocationTable(t, d);
                QVERIFY(l >= 0 && l < 8);
                seen.insert(l);
                // Adding 4 turns direction d into the trigram that sits there, so its group can be
                // compared with the person's. For trigram 4 and direction 3 that is trigram 7,
                // also in group 2, and the entry is 0, one of the four good types.
                const bool sameGroup = LifeGroup(t) == LifeGroup((d + 4) % 8);
                QCOMPARE(l < 4, sameGroup);
            }
            // Eight different values, each already checked to be from 0 to 7, can only be a
            // permutation.
            QCOMPARE(int(seen.size()), 8);
            QCOMPARE(int(LocationTable(t, ownDirection(t))), 3);
        }
    }

    // The stored numbers start at 0, one below the King Wen number, so 29 appears as 28. The upper
    // trigram is the first index. Doubled trigrams cannot reveal swapped indexes, but pairs such
    // as T'ai (1, 3) = 10 and P'i (3, 1) = 11 do.
    void hexagramQuotedEntries_data()
    {
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("hexagram");
        QTest::newRow("Ch'ien over Ch'ien") << 3 << 3 << 0;
        QTest::newRow("K'un over K'un") << 1 << 1 << 1;
        QTest::newRow("T'ai") << 1 << 3 << 10;
        QTest::newRow("P'i") << 3 << 1 << 11;
        QTest::newRow("Chin") << 0 << 1 << 34;
        QTest::newRow("Chi Chi") << 4 << 0 << 62;
        QTest::newRow("Wei Chi") << 0 << 4 << 63;
        // The doubled trigrams: King Wen 29, 30, 51, 52, 57, 58.
        QTest::newRow("K'an doubled") << 4 << 4 << 28;
        QTest::newRow("Li doubled") << 0 << 0 << 29;
        QTest::newRow("Chen doubled") << 6 << 6 << 50;
        QTest::newRow("Ken doubled") << 5 << 5 << 51;
        QTest::newRow("Hsun doubled") << 7 << 7 << 56;
        QTest::newRow("Tui doubled") << 2 << 2 << 57;
        QTest::newRow("Chun, K'an over Chen") << 4 << 6 << 2;
        QTest::newRow("Ting, Li over Hsun") << 0 << 7 << 49;
        QTest::newRow("Kuei Mei, Chen over Tui") << 6 << 2 << 53;
    }
    void hexagramQuotedEntries()
    {
        QFETCH(int, upper);
        QFETCH(int, lower);
        QFETCH(int, hexagram);
        QCOMPARE(int(HexagramTable(upper, lower)), hexagram);
    }

    // There are 64 cells and 64 possible values, so if all are different, each hexagram occurs
    // exactly once. A search from hexagram to trigrams relies on this to have a single answer.
    void hexagramTableIsOneToOne()
    {
        std::set<int> seen;
        for (int u = 0; u < 8; ++u)
            for (int l = 0; l < 8; ++l) {
                const int h = HexagramTable(u, l);
                QVERIFY(h >= 0 && h < 64);
                seen.insert(h);
            }
        QCOMPARE(int(seen.size()), 64);
    }

    // Readers find a hexagram's trigrams by searching the 64 entries.
    void hexagramReverseSearch()
    {
        // Returns the first match as upper and lower trigram, or -1 for both if there is none. As
        // no number occurs twice, the order of the loops does not affect the result.
        auto find = [](int h) {
            for (int u = 0; u < 8; ++u)
                for (int l = 0; l < 8; ++l)
                    if (HexagramTable(u, l) == h)
                        return qMakePair(u, l);
            return qMakePair(-1, -1);
        };
        QCOMPARE(find(10), qMakePair(1, 3));
        QCOMPARE(find(63), qMakePair(0, 4));
    }

    // Follows lookups from start to finish, chaining tables and text functions the way a reader
    // would, where the other tests mostly check one rule at a time.
    void edgeCases()
    {
        QCOMPARE(int(LocationTable(4, 3)), 0);
        QCOMPARE(int(LocationTable(4, 0)), 3);
        QCOMPARE(int(KuaTrigram(9)), 0);
        QCOMPARE(int(StarTrigram(9)), 0);
        QCOMPARE(int(StarTrigram(5)), -1);
        QCOMPARE(TextBeforeColon(NineHouses(8)), QStringLiteral("Choice"));
        // Character positions count from 1: character 2 is index 1.
        QCOMPARE(TrigramPlaces(4).mid(1, 1), QStringLiteral("1"));
        QCOMPARE(TrigramPlaces(4).mid(4), QStringLiteral("North, Water, Yang"));
        // Item 0 still carries the "(2) " prefix when the whole text is split, so code that wants
        // the bare direction has to cut off four characters first, as the check above does.
        QCOMPARE(ListItem(TrigramPlaces(1), 0), QStringLiteral("(2) South-West"));
        QCOMPARE(ListItem(TrigramPlaces(1), 1), QStringLiteral("Earth"));
        QCOMPARE(TextAfterColon(LoShuTexts(4)), QStringLiteral("5 - Yellow Earth Star (-)"));
        QCOMPARE(CompassPoints(LifeGroup(5)), QStringLiteral("West"));
        // Number 1 gives trigram 4 and number 9 gives trigram 0, so this reads HexagramTable(4,
        // 0), which is 62.
        QCOMPARE(int(HexagramTable(KuaTrigram(1), KuaTrigram(9))), 62);
        QCOMPARE(ListItem(TextAfterColon(CelestialAnimals(3)), 1), QStringLiteral("Wu"));
        QCOMPARE(int(MountainKind(9)), 2);
        QCOMPARE(int(MountainSign(9)), 7);
        // Trigram item 0 is the title, item 2 the family member.
        QCOMPARE(ListItem(TrigramDescriptions(3), 0), QStringLiteral("The Creative"));
        QCOMPARE(ListItem(TrigramDescriptions(5), 2), QStringLiteral("Youngest Son"));
        QCOMPARE(ListItem(TrigramDescriptions(7), 7), QStringLiteral("Wealth"));
        // The details viewer takes the star's colour and element from character 5 (index 4) up to the "(".
        const QString tail = TextAfterColon(LoShuTexts(1));
        // The slice ends just before the bracket and so includes the space in front of it, which
        // trimmed() removes.
        QCOMPARE(tail.mid(4, tail.indexOf('(') - 4).trimmed(), QStringLiteral("Purple Fire Star"));
    }

    // Each procedure fills exactly its own tables, and filling twice leaves the same contents.
    void fillProceduresAreIndependent_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("FillCompassTables") << 0;
        QTest::newRow("FillTrigramTables") << 1;
        QTest::newRow("FillLocationTables") << 2;
        QTest::newRow("FillHexagramTable") << 3;
    }
    void fillProceduresAreIndependent()
    {
        QFETCH(int, which);
        // The position in this array is the number in the data column, so both lists must keep the
        // same order.
        const std::function<void()> fills[]
            = { FillCompassTables, FillTrigramTables, FillLocationTables, FillHexagramTable };
        clearAll();
        // The second call runs on tables that are already filled, so a procedure that appended
        // rows or needed empty tables could show up here.
        fills[which]();
        fills[which]();
        QCOMPARE(!CompassPoints(0).isEmpty(), which == 0);
        // LocationTable is filled along with the compass tables, not by FillLocationTables as its
        // name might suggest. Each of these checks needs a slot whose filled value differs from a
        // cleared one; this one holds 2 when filled.
        QCOMPARE(LocationTable(0, 0) != 0, which == 0);
        QCOMPARE(!TrigramNames(0).isEmpty(), which == 1);
        QCOMPARE(StarTrigram(5) != 0, which == 1);
        QCOMPARE(!LocationNames(0).isEmpty(), which == 2);
        QCOMPARE(!RoomNames(8).isEmpty(), which == 2);
        // Entry (3, 1) is 11 when filled. Entry (3, 3) would not do as a marker, because its real
        // value is 0, the same as a cleared slot.
        QCOMPARE(HexagramTable(3, 1) != 0, which == 3);
        // Puts the shared tables back for whatever runs next. A failed check above leaves the
        // function before this point, but each data row begins by clearing everything, so the
        // following row does not depend on it.
        fillAll();
        QCOMPARE(int(HexagramTable(3, 1)), 11);
        QCOMPARE(int(LocationTable(0, 0)), 2);
    }
};

// Supplies a main() that needs no display, since the tests only read tables. The moc file is
// included after it because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestTrigramTables)
#include "tst_trigramtables.moc"
