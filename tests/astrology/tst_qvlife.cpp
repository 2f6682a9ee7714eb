// The life line: the element and forces rows built from the horoscope's
// results, the reading, lucky star and god and marker of each age, and the
// ages that clicks on the stage labels give.
#include <QtTest>
#include <QLabel>
#include <QPushButton>

#include "QvAstrologyWindows.h"
#include "QvControls.h"
#include "QvCycle.h"
#include "QvGlobal.h"
#include "QvHelpers.h"
#include "QvLife.h"
#include "QvMainAccess.h"
#include "QvPeople.h"
#include "QvPerson.h"
#include "QvPictures.h"
#include "QvPlatform.h"
#include "QvTables.h"
#include "QvTestSupport.h"
#include "QvWindowTest.h"

using namespace QvGlobal;

namespace {
const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);

// Looks the control up by its object name and gives it as a QLabel, so the names in these tests
// must match the ones the window sets, index in brackets included, such as "Label2(5)".
QLabel *label(QWidget *w, const QString &name)
{
    return qvControl<QLabel>(w, name);
}
QString text(QWidget *w, const QString &name)
{
    return label(w, name)->text();
}
// Caption of one cell of the Label2 array. Cells 0 to 5 are the element row, 12 to 17 the forces
// row and 6 and 7 the pair for the current age. A force cell lies twelve above the element cell of
// its column: 15, where Fate stands, belongs to position 3.
QString cell(QWidget *w, int k)
{
    return text(w, qvArrayName(QStringLiteral("Label2"), k));
}
// The reading sits in the tooltip, not in the caption, so a cell with an empty caption (4 and 16)
// can still be checked for its reading.
QString cellTip(QWidget *w, int k)
{
    return label(w, qvArrayName(QStringLiteral("Label2"), k))->toolTip();
}
// Reads the colour from the palette, not from the screen, so the window need not be shown. It does
// not tell whether the label paints that colour: that depends on autoFillBackground, which ages()
// checks for cell 7.
QColor back(QWidget *w, const QString &name)
{
    return label(w, name)->palette().color(QPalette::Window);
}
// Names the Active group outright. Without it the palette answers for the widget's present state,
// and a disabled label would give its greyed text colour instead of the one the window set.
QColor fore(QWidget *w, const QString &name)
{
    return label(w, name)->palette().color(QPalette::Active, QPalette::WindowText);
}

// Mei Lin with a horoscope of year stem Chia (yang Wood) and the Horse month:
// seven steps from v = 4 pass 7 once, so the row starts one element before
// Wood, at Water. Counts Wood 1, Fire 3, Earth 0, Metal 2, Water 2; the year
// animal's element is Fire.
//   element row, positions 1 2 3 4 5 0: Water Wood Fire Earth Earth Metal
//   from the left (5, 0, 1, 2, 3) Earth, Metal, Water, Wood, Fire; cell 4 Earth
//   forces: Fate at cell 15 (Fire's position 3), then Seal 16 and 17, Official 12,
//   Wealth 13, Opportunity 14.
void meiLin(int age)
{
    // Person 0 and the horoscope's results are written straight into the shared globals, so most
    // tests here need no QvPerson window. QvLife is constructed after this call, because the tests
    // read its labels as soon as the constructor returns.
    FirstName(0) = QStringLiteral("Mei");
    Surname(0) = QStringLiteral("Lin");
    BirthDate(0) = QDate(1984, 6, 15);
    Age(0) = static_cast<qint16>(age);
    PersonCount = 1;
    CurrentPerson = 0;
    // Index 0 of the pillar arrays is the year and index 1 the month. Stem 0 is Chia; branch 6 is
    // the Horse, counted from the Rat at 0, which makes the seven steps named above (branch + 1).
    PillarStems(0) = 0;
    PillarBranches(1) = 6;
    // In the element order used by all the indexes here: Wood 0, Fire 1, Earth 2, Metal 3, Water
    // 4. The counts add up to the eight symbols of a horoscope, and they cover all three rating
    // words: 0 and 1, 2, and 3.
    const qint16 counts[5] = { 1, 3, 0, 2, 2 };
    for (int e = 0; e < 5; ++e)
        ElementCounts(e) = counts[e];
    YearAnimalElement = 1;
}
} // namespace

// Qt Test runs the private slots one by one, and a slot ending in _data supplies the rows for the
// slot of the same name. The usual order inside a test is environment, globals, window, then
// checks on controls found by name. Changing a global after the window exists would not test what
// the constructor built from it.
class TestQvLife : public QObject {
    Q_OBJECT
private slots:

    // Checks the whole layout for one known horoscope: captions, elements by position, readings,
    // pictures, left-to-right order and bright colours. The other tests vary one input at a time
    // and lean on this one for the fixed parts.
    void rows()
    {
        QvWindowTestEnv env;
        // Selects the bright palette that the colour checks at the end expect. With True the same
        // cells take pastel colours and black text, as pastelPaletteBlackText() shows.
        WestColour = QvRuntime::False;
        meiLin(30);
        QvLife w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Chinese Life Cycle for Mei Lin"));
        // Element row.
        QCOMPARE(cell(&w, 5), QStringLiteral("Earth [0]"));
        QCOMPARE(cell(&w, 0), QStringLiteral("Metal [2]"));
        QCOMPARE(cell(&w, 1), QStringLiteral("Water [2]"));
        QCOMPARE(cell(&w, 2), QStringLiteral("Wood [1]"));
        QCOMPARE(cell(&w, 3), QStringLiteral("Fire [3]"));
        // Cell 4 repeats the Earth of cell 5 at the other end of the row. Its caption stays empty,
        // but its tooltip and its positionElement() must still be those of Earth.
        QCOMPARE(cell(&w, 4), QString());
        // Indexed by position, not by place on the screen. Read from the left, as 5, 0, 1, 2, 3,
        // 4, the array gives 2, 3, 4, 0, 1, 2: one round of the five elements with Earth at both
        // ends.
        const int elements[6] = { 3, 4, 0, 1, 2, 2 };
        for (int pos = 0; pos < 6; ++pos)
            QCOMPARE(w.positionElement(pos), elements[pos]);
        QCOMPARE(cellTip(&w, 5), QStringLiteral("Good Time for Land, Buildings, Sympathy, Inheritance"));
        // The first words rate the element by its count: Metal has 2, so "Excellent"; Earth with 0
        // and Wood with 1 get "Good"; Fire with 3 gets "Most Auspicious".
        QCOMPARE(cellTip(&w, 0), QStringLiteral("Excellent Time for Business, Finance, Authority, Saving, Economy"));
        QCOMPARE(cellTip(&w, 1),
            QStringLiteral("Excellent Time for Communication, Travel, Knowledge, Emigration, Exploration"));
        QCOMPARE(
            cellTip(&w, 2), QStringLiteral("Good Time for Creativity, Health, Development, Marriage, Growing Food"));
        QCOMPARE(cellTip(&w, 3), QStringLiteral("Most Auspicious Time for Nourishment, Warmth, Activity"));
        QCOMPARE(cellTip(&w, 4), QStringLiteral("Good Time for Land, Buildings, Sympathy, Inheritance"));
        // Element pictures: picture 4 (first column) shows Earth like cell 4.
        QVERIFY(label(&w, "Image7(4)")->toolTip().startsWith(QStringLiteral("Earth : The Diplomat - ")));
        QVERIFY(label(&w, "Image7(0)")->toolTip().startsWith(QStringLiteral("Metal : The Catalyst - ")));
        QVERIFY(label(&w, "Image7(3)")->toolTip().startsWith(QStringLiteral("Fire : The Magician - ")));
        // The pictures number the first column 4 where the cells number it 5, so the order on
        // screen has to be checked for both arrays. Index 0 is the second column in each.
        QVERIFY(label(&w, "Image7(4)")->x() < label(&w, "Image7(0)")->x());
        QVERIFY(label(&w, "Label2(5)")->x() < label(&w, "Label2(0)")->x());
        QVERIFY(label(&w, "Label2(3)")->x() < label(&w, "Label2(4)")->x());
        // The repeated cell at the right end is narrower than a full one, which is why it goes
        // without a caption and has to be told from cell 5 by its index.
        QVERIFY(label(&w, "Label2(4)")->width() < label(&w, "Label2(3)")->width());

        // Forces row: Fate above Fire, the year animal's element.
        QCOMPARE(cell(&w, 17), QStringLiteral("Seal"));
        // From Fate the forces follow the element order: Fire has Fate, then Earth Seal, Metal
        // Official, Water Wealth and Wood Opportunity. Official therefore lands at position 0,
        // cell 12.
        QCOMPARE(cell(&w, 12), QStringLiteral("Official"));
        QCOMPARE(cell(&w, 13), QStringLiteral("Wealth"));
        QCOMPARE(cell(&w, 14), QStringLiteral("Opportunity"));
        QCOMPARE(cell(&w, 15), QStringLiteral("Fate"));
        // Seal belongs to Earth, and Earth fills positions 4 and 5, so two cells carry the force.
        // As in the element row, the right-hand one has the reading without the caption.
        QCOMPARE(cell(&w, 16), QString());
        QCOMPARE(cellTip(&w, 15), QStringLiteral("Most Auspicious Time for Destiny, Ambition, Success"));
        QCOMPARE(
            cellTip(&w, 16), QStringLiteral("Good Time for Approval, Happiness, Health, Contentment, Achievement"));
        QCOMPARE(
            cellTip(&w, 17), QStringLiteral("Good Time for Approval, Happiness, Health, Contentment, Achievement"));
        // A force takes its rating from the count of the element in its column, not from a count
        // of its own: Official stands over Metal, which has 2, hence "Excellent".
        QCOMPARE(cellTip(&w, 12), QStringLiteral("Excellent Time for Fame, Publicity, Recognition, Nobility"));
        QCOMPARE(cellTip(&w, 13), QStringLiteral("Excellent Time for Financial Success, Windfall, Inheritance"));
        QCOMPARE(cellTip(&w, 14), QStringLiteral("Good Time for New Direction, New Start, Career Success"));

        // Bright palette: Earth yellow, Metal white, Water blue with white text,
        // Seal green, Official white, Wealth yellow, Opportunity blue, Fate red.
        QCOMPARE(back(&w, "Label2(5)"), QColor(255, 255, 0));
        QCOMPARE(back(&w, "Label2(0)"), White);
        QCOMPARE(back(&w, "Label2(1)"), QColor(0, 0, 255));
        QCOMPARE(fore(&w, "Label2(1)"), White);
        QCOMPARE(fore(&w, "Label2(2)"), Black);
        QCOMPARE(back(&w, "Label2(2)"), QColor(0, 255, 0));
        QCOMPARE(back(&w, "Label2(3)"), QColor(255, 0, 0));
        QCOMPARE(back(&w, "Label2(17)"), QColor(0, 255, 0));
        QCOMPARE(back(&w, "Label2(12)"), White);
        QCOMPARE(back(&w, "Label2(13)"), QColor(255, 255, 0));
        QCOMPARE(back(&w, "Label2(14)"), QColor(0, 0, 255));
        // Opportunity is blue with white text although the Wood cell of its column is green with
        // black text. The force cells have colours of their own and do not take them from the
        // element row.
        QCOMPARE(fore(&w, "Label2(14)"), White);
        QCOMPARE(back(&w, "Label2(15)"), QColor(255, 0, 0));
        QCOMPARE(fore(&w, "Label2(15)"), Black);
    }

    // In the pastel palette the text is black on every caption cell, the blue ones included, which
    // have white text in the bright palette. The list leaves out 6 to 11 because the two rows are
    // 0 to 5 and 12 to 17.
    void pastelPaletteBlackText()
    {
        QvWindowTestEnv env;
        WestColour = QvRuntime::True;
        meiLin(30);
        QvLife w;
        for (int k : { 0, 1, 2, 3, 4, 5, 12, 13, 14, 15, 16, 17 })
            QCOMPARE(fore(&w, qvArrayName("Label2", k)), Black);
        QCOMPARE(back(&w, "Label2(1)"), QColor(128, 128, 255));
    }

    // Where the row starts: the year stem's element, one element earlier for
    // every time the month steps carry v past 6.
    void startingElement_data()
    {
        QTest::addColumn<int>("yearStem");
        QTest::addColumn<int>("monthBranch");
        QTest::addColumn<int>("first"); // the element at position 1
        QTest::newRow("yang, Rat month: one step") << 0 << 0 << 0;
        // Three steps take v from 4 to 7, so the start moves back from Wood (0) to Water: (0 + 4)
        // % 5 = 4. Together with the Rat row, where v stops at 5, it shows that the shift comes
        // from the steps and not from the stem alone.
        QTest::newRow("yang, Tiger month: v reaches 7") << 0 << 2 << 4;
        QTest::newRow("yang Fire, Tiger month") << 2 << 2 << 0;
        QTest::newRow("yin Fire, six steps") << 3 << 5 << 0;
        // This row and the one before it stand on either side of the border for a yin year: five
        // steps leave the start at the stem's own element, Fire (1), and the sixth moves it back
        // to Wood (0).
        QTest::newRow("yin Fire, five steps") << 3 << 4 << 1;
        QTest::newRow("yin Wood, twelve steps: twice") << 1 << 11 << 3;
        // Two stems share an element, so stem 8 is Water (8 / 2 = 4). Two shifts back from 4 give
        // 2, Earth. The Wood row before it has to wrap below zero: 0 - 2 becomes 3, Metal.
        QTest::newRow("yang Water, twelve steps: twice") << 8 << 11 << 2;
    }
    void startingElement()
    {
        QFETCH(int, yearStem);
        QFETCH(int, monthBranch);
        QFETCH(int, first);
        QvWindowTestEnv env;
        // Supplies a complete person first; the two lines after it then replace the year stem and
        // the month branch, the inputs that decide where the row starts. In the opposite order
        // meiLin() would overwrite them.
        meiLin(30);
        PillarStems(0) = static_cast<qint16>(yearStem);
        PillarBranches(1) = static_cast<qint16>(monthBranch);
        QvLife w;
        QCOMPARE(w.positionElement(1), first);
        // Left to right: first + 3, first + 4, first, first + 1, first + 2.
        QCOMPARE(w.positionElement(5), (first + 3) % 5);
        // The positions follow from the first element alone. For Mei Lin, first = 4: position 0 is
        // (4 + 4) % 5 = 3, Metal, and positions 4 and 5 are both (4 + 3) % 5 = 2, Earth.
        QCOMPARE(w.positionElement(0), (first + 4) % 5);
        QCOMPARE(w.positionElement(3), (first + 2) % 5);
        QCOMPARE(w.positionElement(4), (first + 3) % 5);
    }

    // The rows lie on both sides of each change of word: 1 and 2 part "Good" from "Excellent", 2
    // and 3 part "Excellent" from "Most Auspicious". 4 and 7 show that higher counts keep the last
    // word.
    void ratingWords_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("word");
        QTest::newRow("0") << 0 << "Good";
        QTest::newRow("1") << 1 << "Good";
        QTest::newRow("2") << 2 << "Excellent";
        QTest::newRow("3") << 3 << "Most Auspicious";
        QTest::newRow("4") << 4 << "Most Auspicious";
        QTest::newRow("7") << 7 << "Most Auspicious";
    }
    void ratingWords()
    {
        QFETCH(int, count);
        QFETCH(QString, word);
        QvWindowTestEnv env;
        meiLin(30);
        ElementCounts(4) = static_cast<qint16>(count); // Water, position 1
        QvLife w;
        QCOMPARE(cell(&w, 1), QStringLiteral("Water [%1]").arg(count));
        QCOMPARE(cellTip(&w, 1), word + " Time for Communication, Travel, Knowledge, Emigration, Exploration");
        // Wealth stands over Water for this person, so the changed Water count must reach the
        // reading in the forces row as well as the one in the element row.
        QCOMPARE(cellTip(&w, 13), word + " Time for Financial Success, Windfall, Inheritance");
    }

    // The ages are picked at borders. A border age belongs to the later stage, so 2 is already
    // Yang and 45 already Wang, while 100 has no later stage with ages and stays in Ssu. 13 and 14
    // lie in one stage but on either side of the change from Metal to Water.
    void ages_data()
    {
        QTest::addColumn<int>("age");
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("aged");
        // The expected stars repeat after nine years and the gods after twelve. Ages 14 and 41
        // both leave 5 when divided by 9 and share Huo Hsing; ages 1, 13 and 73 leave 1 when
        // divided by 12 and share Sun.
        QTest::addColumn<QString>("star");
        QTest::addColumn<QString>("god");
        QTest::addColumn<QString>("elementCell");
        QTest::addColumn<QString>("forceCell");
        QTest::addColumn<QString>("elementReading");
        QTest::addColumn<QString>("forceReading");
        QTest::addColumn<QString>("personality");
        QTest::addColumn<int>("markerStage");
        QTest::addColumn<int>("markerOffset"); // pixels from the stage's left edge
        // The readings differ by period, not by stage, so several rows share them. An element
        // reading starts with the element's name; a force reading comes without a name, since the
        // cell beside it already shows the force.
        const QString earth = "Earth : Good Time for Land, Buildings, Sympathy, Inheritance";
        const QString seal = "Good Time for Approval, Happiness, Health, Contentment, Achievement";
        const QString metal = "Metal : Excellent Time for Business, Finance, Authority, Saving, Economy";
        const QString official = "Excellent Time for Fame, Publicity, Recognition, Nobility";
        const QString water = "Water : Excellent Time for Communication, Travel, Knowledge, Emigration, Exploration";
        const QString wealth = "Excellent Time for Financial Success, Windfall, Inheritance";
        const QString wood = "Wood : Good Time for Creativity, Health, Development, Marriage, Growing Food";
        const QString opportunity = "Good Time for New Direction, New Start, Career Success";
        const QString fire = "Fire : Most Auspicious Time for Nourishment, Warmth, Activity";
        const QString fate = "Most Auspicious Time for Destiny, Ambition, Success";
        // Stages are 54 pixels wide and the marker 20: its left edge stands 9 pixels
        // (0.45 of its width) before the point of the age.
        QTest::newRow("0") << 0 << "T'ai"
                           << " Reading at Age 0  (T'ai 0 to 2)"
                           << "Aged 0 Years Old"
                           << "Lo Hou"
                           << "T'ai Sui"
                           << "Earth [0]"
                           << "Seal" << earth << seal << "The Diplomat" << 1 << -9;
        QTest::newRow("1") << 1 << "T'ai"
                           << " Reading at Age 1  (T'ai 0 to 2)"
                           << "Aged 1 Years Old"
                           << "T'u Su"
                           << "Sun"
                           << "Earth [0]"
                           << "Seal" << earth << seal << "The Diplomat" << 1 << 18;
        QTest::newRow("2") << 2 << "Yang"
                           << " Reading at Age 2  (Yang 2 to 5)"
                           << "Aged 2 Years Old"
                           << "Shui Hsing"
                           << "Ill-Omened"
                           << "Metal [2]"
                           << "Official" << metal << official << "The Catalyst" << 2 << -9;
        // The marker's place is a straight proportion of the stage: Mu Yu runs from 10 to 18, so
        // age 13 is 3/8 of 54 = 20.25 pixels in. Less the 9 pixels this is 11.25, shown as 11.
        QTest::newRow("13") << 13 << "Mu Yu"
                            << " Reading at Age 13  (Mu Yu 10 to 18)"
                            << "Aged 13 Years Old"
                            << "T'ai-Yang"
                            << "Sun"
                            << "Metal [2]"
                            << "Official" << metal << official << "The Catalyst" << 4 << 11;
        QTest::newRow("14") << 14 << "Mu Yu"
                            << " Reading at Age 14  (Mu Yu 10 to 18)"
                            << "Aged 14 Years Old"
                            << "Huo Hsing"
                            << "Ill-Omened"
                            << "Water [2]"
                            << "Wealth" << water << wealth << "The Philosopher" << 4 << 18;
        // 41 is the first age of the Wood period and lies 19/23 of the way through Lin Kuan: 54 *
        // 19 / 23 = 44.6 pixels, less 9 gives 35.6, which is rounded to 36.
        QTest::newRow("41") << 41 << "Lin Kuan"
                            << " Reading at Age 41  (Lin Kuan 22 to 45)"
                            << "Aged 41 Years Old"
                            << "Huo Hsing"
                            << "Health"
                            << "Wood [1]"
                            << "Opportunity" << wood << opportunity << "The Pioneer" << 6 << 36;
        QTest::newRow("45") << 45 << "Wang"
                            << " Reading at Age 45  (Wang 45 to 60)"
                            << "Aged 45 Years Old"
                            << "Lo Hou"
                            << "Fortune Virtue"
                            << "Wood [1]"
                            << "Opportunity" << wood << opportunity << "The Pioneer" << 7 << -9;
        QTest::newRow("73") << 73 << "Ping"
                            << " Reading at Age 73  (Ping 70 to 80)"
                            << "Aged 73 Years Old"
                            << "T'u Su"
                            << "Sun"
                            << "Fire [3]"
                            << "Fate" << fire << fate << "The Magician" << 9 << 7;
        QTest::newRow("100") << 100 << "Ssu"
                             << " Reading at Age 100  (Ssu 80 to 100)"
                             << "Aged 100 Years Old"
                             << "T'u Su"
                             << "Law"
                             << "Fire [3]"
                             << "Fate" << fire << fate << "The Magician" << 10 << 45;
        // Beyond 100: the marker and heading at 90, the star and god of 105.
        QTest::newRow("105") << 105 << "Ssu"
                             << " Reading at Age 90  (Ssu 80 to 100)"
                             << "Aged 105 Years Old"
                             << "Chi Tu"
                             << "Fortune Virtue"
                             << "Fire [3]"
                             << "Fate" << fire << fate << "The Magician" << 10 << 18;
        // Born after today: shown as age 0.
        QTest::newRow("-3") << -3 << "T'ai"
                            << " Reading at Age 0  (T'ai 0 to 2)"
                            << "Aged 0 Years Old"
                            << "Lo Hou"
                            << "T'ai Sui"
                            << "Earth [0]"
                            << "Seal" << earth << seal << "The Diplomat" << 1 << -9;
    }
    void ages()
    {
        QFETCH(int, age);
        QFETCH(QString, stage);
        QFETCH(QString, heading);
        QFETCH(QString, aged);
        QFETCH(QString, star);
        QFETCH(QString, god);
        QFETCH(QString, elementCell);
        QFETCH(QString, forceCell);
        QFETCH(QString, elementReading);
        QFETCH(QString, forceReading);
        QFETCH(QString, personality);
        QFETCH(int, markerStage);
        QFETCH(int, markerOffset);
        QvWindowTestEnv env;
        WestColour = QvRuntime::False;
        meiLin(age);
        QvLife w;
        QCOMPARE(text(&w, "Label1(12)"), stage);
        QCOMPARE(text(&w, "Label3"), heading);
        QCOMPARE(text(&w, "Label17"), aged);
        QCOMPARE(text(&w, "Label15"), "Lucky Star : " + star);
        QCOMPARE(text(&w, "Label16"), "Lucky God : " + god);
        // The longer texts on star and god are not compared word for word. They must be present
        // and must not contain a colon, the sign that ends the label part of the two lines above.
        QVERIFY(!text(&w, "Label18").isEmpty() && !text(&w, "Label18").contains(':'));
        QVERIFY(!text(&w, "Label19").isEmpty() && !text(&w, "Label19").contains(':'));
        // Cell 7 repeats the element cell of the period the age falls in and cell 6 the force cell
        // of the same column, count included.
        QCOMPARE(cell(&w, 7), elementCell);
        QCOMPARE(cell(&w, 6), forceCell);
        QCOMPARE(text(&w, "Label4"), elementReading);
        QCOMPARE(text(&w, "Label5"), forceReading);
        QCOMPARE(text(&w, "Label9"), "The Characteristics of your Personality : " + personality);
        QVERIFY(!text(&w, "Label10").isEmpty());
        QWidget *marker = qvControl(&w, "Image1");
        // Comparing the marker with the left edge of its stage, not with the window, keeps the
        // expected numbers valid if the whole line is moved.
        QCOMPARE(marker->x() - qvControl(&w, qvArrayName("Label1", markerStage))->x(), markerOffset);
        // Repeats the limits the window puts on the marker: above 100 it stands at 90, below 0 at
        // 0. At 105 the tooltip therefore says 90 while Label17 still says 105; at -3 both say 0.
        const int shown = age > 100 ? 90 : (age < 0 ? 0 : age);
        QCOMPARE(marker->toolTip(), QStringLiteral("Mei Aged %1").arg(shown));
        // The current-stage label wears the stage's colours.
        QCOMPARE(back(&w, "Label1(12)"), back(&w, qvArrayName("Label1", markerStage)));
        QCOMPARE(fore(&w, "Label1(12)"), fore(&w, qvArrayName("Label1", markerStage)));
        // The period cells copy their row cells' colours.
        QVERIFY(label(&w, "Label2(7)")->autoFillBackground());
    }

    void stageColours()
    {
        QvWindowTestEnv env;
        meiLin(30);
        QvLife w;
        // The trailing spaces in "Sheng " and "Tsang " belong to the captions. The comparison is
        // exact, so trimming them here or in the window makes the test fail.
        const QStringList captions = { "Shou Ch'i", "T'ai", "Yang", "Sheng ", "Mu Yu", "Kuan Tai", "Lin Kuan", "Wang",
            "Shuai", "Ping", "Ssu", "Tsang " };
        for (int i = 0; i < 12; ++i)
            QCOMPARE(text(&w, qvArrayName("Label1", i)), captions[i]);
        QCOMPARE(back(&w, "Label1(1)"), White);
        QCOMPARE(back(&w, "Label1(2)"), QColor(255, 255, 0));
        QCOMPARE(back(&w, "Label1(3)"), QColor(0, 255, 255));
        QCOMPARE(back(&w, "Label1(4)"), QColor(0, 255, 0));
        QCOMPARE(back(&w, "Label1(5)"), QColor(255, 0, 0));
        QCOMPARE(fore(&w, "Label1(5)"), QColor(255, 255, 0));
        QCOMPARE(back(&w, "Label1(6)"), QColor(0, 0, 255));
        QCOMPARE(fore(&w, "Label1(6)"), White);
        QCOMPARE(back(&w, "Label1(7)"), QColor(255, 0, 255));
        QCOMPARE(back(&w, "Label1(8)"), QColor(128, 64, 0));
        QCOMPARE(fore(&w, "Label1(8)"), White);
        QCOMPARE(back(&w, "Label1(9)"), QColor(128, 128, 128));
        QCOMPARE(back(&w, "Label1(10)"), Black);
        QCOMPARE(fore(&w, "Label1(10)"), White);
        // Age 30: Lin Kuan, white on blue.
        QCOMPARE(text(&w, "Label1(12)"), QStringLiteral("Lin Kuan"));
        QCOMPARE(back(&w, "Label1(12)"), QColor(0, 0, 255));
        QCOMPARE(fore(&w, "Label1(12)"), White);
        const QStringList marks = { "0", "2", "5", "10", "18", "22", "45", "60", "70", "80", "100" };
        for (int k = 0; k < 11; ++k) {
            QCOMPARE(text(&w, qvArrayName("Label12", k)), marks[k]);
            // Each mark stands on the border between stage k and stage k + 1.
            const QWidget *mark = qvControl(&w, qvArrayName("Label12", k));
            // There is one mark fewer than there are stage labels, so k + 1 stays within the
            // array. Mark 5, "22", has its centre on the left edge of stage 6, Lin Kuan; mark 10,
            // "100", on that of stage 11.
            QCOMPARE(mark->x() + mark->width() / 2, qvControl(&w, qvArrayName("Label1", k + 1))->x());
        }
        // These four marks are the borders of the element periods, not of the stages. They agree
        // with the rows in ages_data(), where the element changes at 2, 14, 41 and 73.
        QCOMPARE(text(&w, "Label12(15)"), QStringLiteral("2"));
        QCOMPARE(text(&w, "Label12(11)"), QStringLiteral("14"));
        QCOMPARE(text(&w, "Label12(12)"), QStringLiteral("41"));
        QCOMPARE(text(&w, "Label12(13)"), QStringLiteral("73"));
        QCOMPARE(text(&w, "Label12(14)"), QStringLiteral("Age:"));
        QCOMPARE(text(&w, "Label6"), QStringLiteral("The Aspects of Destiny (The Five Forces)"));
        QCOMPARE(text(&w, "Label7"), QStringLiteral("The Influence of the Elements"));
        QCOMPARE(qvControl(&w, "SSCommand6")->toolTip(), QStringLiteral("Feng Shui Information"));
        QCOMPARE(qvControl<QPushButton>(&w, "Command2")->text(), QStringLiteral("&Close"));
    }

    // A click at x pixels on a stage 54 pixels (810 twips) wide: lo + (hi - lo) x / 810,
    // to the nearest whole number, a half to the even one.
    void stageClicks_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<int>("x");
        QTest::addColumn<QString>("aged");
        QTest::newRow("stage 6 middle: 22 + 11.5 -> 34") << 6 << 27 << "Aged 34 Years Old";
        QTest::newRow("stage 6 left edge") << 6 << 0 << "Aged 22 Years Old";
        // x = 54 is one past the last pixel (53) and stands for the full width, so the result is
        // the upper age of the stage: 22 + 23 = 45.
        QTest::newRow("stage 6 right edge") << 6 << 54 << "Aged 45 Years Old";
        QTest::newRow("stage 2: 2 + 0.5 -> 2") << 2 << 9 << "Aged 2 Years Old";
        QTest::newRow("stage 2: 2 + 1.5 -> 4") << 2 << 27 << "Aged 4 Years Old";
        QTest::newRow("stage 7: 45 + 7.5 -> 53") << 7 << 27 << "Aged 53 Years Old";
        QTest::newRow("stage 10 right edge") << 10 << 54 << "Aged 100 Years Old";
        QTest::newRow("stage 1: 0 + 1") << 1 << 27 << "Aged 1 Years Old";
        // The outer labels 0 and 11 and the current-stage label 12 have no range of ages. A press
        // there must leave the window at the age it was opened with, 30.
        QTest::newRow("stage 0: nothing") << 0 << 27 << "Aged 30 Years Old";
        QTest::newRow("stage 11: nothing") << 11 << 27 << "Aged 30 Years Old";
        QTest::newRow("current stage: nothing") << 12 << 27 << "Aged 30 Years Old";
    }
    void stageClicks()
    {
        QFETCH(int, stage);
        QFETCH(int, x);
        QFETCH(QString, aged);
        QvWindowTestEnv env;
        meiLin(30);
        QvLife w;
        w.show();
        QWidget *target = qvControl(&w, qvArrayName("Label1", stage));
        // The x values in the table are worked out for a stage 54 pixels wide. Checking the width
        // first shows a change of layout as such and not as a row of wrong ages.
        QCOMPARE(qvControl(&w, "Label1(6)")->width(), 54);
        // A press without a release is enough: the age changes on the press itself. Half the
        // height keeps the point inside the label vertically, so that x alone tells the rows
        // apart.
        QTest::mousePress(target, Qt::LeftButton, {}, QPoint(x, target->height() / 2));
        QCOMPARE(text(&w, "Label17"), aged);
        QCOMPARE(Age(0), qint16(30)); // the stored age stays
    }

    void elementDetails()
    {
        QvWindowTestEnv env;
        meiLin(30);
        QvLife w;
        // Both start at -1, which is neither a kind nor an index expected here, so the comparisons
        // fail if the hook is not called.
        qint16 kind = -1, index = -1;
        // The details window is told what to show through the globals DetailKind and DetailIndex.
        // The hook copies them at the moment of opening, which proves they are set before the
        // window opens and not after.
        QvWindows::setOpenHook([&](const QString &) {
            kind = DetailKind;
            index = DetailIndex;
        });
        QTest::mouseDClick(qvControl(&w, "Image7(4)"), Qt::LeftButton);
        QCOMPARE(QvWindows::opened(), QStringList { "QvDetail" });
        QCOMPARE(kind, qint16(0));
        QCOMPARE(index, qint16(2)); // Earth
        QTest::mouseDClick(qvControl(&w, "Image7(1)"), Qt::LeftButton);
        QCOMPARE(index, qint16(4)); // Water
        // The button depends on whether the page it opens is registered. Comparing with
        // isRegistered() keeps the check right in both cases.
        QCOMPARE(qvControl(&w, "SSCommand6")->isEnabled(), QvWindows::isRegistered("QvCycle"));
    }

    // The horoscope's "Chinese &Life Cycle" opens the life line of the person it shows.
    void openedFromHoroscope()
    {
        QvWindowTestEnv env;
        RegisterAstrologyWindows();
        // Only the raw birth data are given here, no pillars or counts: the QvPerson window has to
        // work them out, and QvLife must pick them up from the globals.
        FirstName(0) = QStringLiteral("Mei");
        Surname(0) = QStringLiteral("Lin");
        BirthDate(0) = QDate(1984, 6, 15);
        BirthHourBand(0) = 5;
        Sex(0) = QStringLiteral("F");
        Age(0) = 42;
        PersonCount = 1;
        CurrentPerson = 0;
        LastUser = 0;
        QvPerson horoscope;
        auto *button = qvControl<QPushButton>(&horoscope, "Command3");
        QVERIFY(button->isEnabled());
        // The other tests just look at the recorded name of an opened window. Here the window must
        // really open, so that its title and cells can be read.
        QvWindows::setRecordOnly(false);
        QString title, aged, first;
        // The click below does not return while the modal window is open. The timer is therefore
        // queued first and fires inside the window's own event loop, where it copies the texts and
        // closes the window, so that click() can return.
        QTimer::singleShot(0, [&] {
            QWidget *w = QApplication::activeModalWidget();
            QVERIFY(w);
            title = w->windowTitle();
            aged = text(w, "Label17");
            first = cell(w, 1);
            w->close();
        });
        button->click();
        // The strings are compared after the window has closed. If the timer found no modal
        // window, they are still empty and the comparisons fail.
        QCOMPARE(title, QStringLiteral("Chinese Life Cycle for Mei Lin"));
        QCOMPARE(aged, QStringLiteral("Aged 42 Years Old"));
        // 15 June 1984: year stem Chia, Horse month: the row starts at Water, which
        // holds 2 of the eight symbols.
        QCOMPARE(first, QStringLiteral("Water [2]"));
    }

    // The life-cycle page says which element each force stands for; it must
    // say what the forces row shows. Mei Lin's row, left to right, is Earth,
    // Metal, Water, Wood, Fire; each row puts Fate over another column.
    void forcesPageMatchesTheRow_data()
    {
        QTest::addColumn<int>("yearAnimalElement");
        QTest::newRow("Wood year animal") << 0;
        QTest::newRow("Fire year animal") << 1;
        QTest::newRow("Earth year animal: Fate in the first column") << 2;
        QTest::newRow("Metal year animal") << 3;
        QTest::newRow("Water year animal") << 4;
    }
    void forcesPageMatchesTheRow()
    {
        QFETCH(int, yearAnimalElement);
        QvWindowTestEnv env;
        meiLin(30);
        // Replaces the Fire set by meiLin(). The element row stays as it was and the forces move
        // along it, so the five rows put Fate over each element once.
        YearAnimalElement = static_cast<qint16>(yearAnimalElement);
        QvLife life;
        QHash<QString, int> elementOf;
        // Inverts the forces row into caption -> element. Cells without a caption are the repeated
        // ones at the right end and are passed over; cell r belongs to position r - 12.
        for (int r = 12; r < 18; ++r)
            if (!cell(&life, r).isEmpty())
                elementOf[cell(&life, r)] = life.positionElement(r - 12);
        // Also catches a force shown twice: equal captions would share one key and leave fewer
        // than five entries.
        QCOMPARE(elementOf.size(), 5);
        const int fate = elementOf.value(QStringLiteral("Fate"), -1);
        QCOMPARE(fate, yearAnimalElement);

        // Steps along Wood, Fire, Earth, Metal, Water from the Fate element.
        const QStringList relation = { "your own element", "the element yours produces", "the element yours controls",
            "the element that controls yours", "the element that produces yours" };
        // Built while the same globals are still set, so that page and row describe the same
        // person.
        QvCycle page;
        for (int k = 0; k < 5; ++k) {
            const QString line = text(&page, qvArrayName("Label3", k));
            // A line of the page begins with the name of the force, up to the first colon. That
            // name is the key into the row's map, so the lines may come in any order.
            const QString force = line.section(QLatin1Char(':'), 0, 0);
            QVERIFY2(elementOf.contains(force), qPrintable("no force in the row for: " + line));
            // Adding 5 keeps the difference from going negative. With Fate on Fire (1),
            // Opportunity on Wood (0) gives (0 - 1 + 5) % 5 = 4, "the element that produces
            // yours".
            const int step = (elementOf.value(force) - fate + 5) % 5;
            QVERIFY2(line.contains(relation[step]), qPrintable(line + " / the row shows " + relation[step]));
        }
    }

    // QV_SCREENSHOT_DIR=/some/dir saves a picture of the window for a look by eye.
    void screenshot()
    {
        // Skipped unless the variable is set, so an ordinary run writes no files. The directory
        // must exist already, as saving a pixmap does not create it.
        const QString dir = qEnvironmentVariable("QV_SCREENSHOT_DIR");
        if (dir.isEmpty())
            QSKIP("QV_SCREENSHOT_DIR not set");
        QvWindowTestEnv env;
        meiLin(34);
        QvLife w;
        w.show();
        QVERIFY(w.grab().save(dir + "/qvlife.png"));
    }
};

// TestQvLife is declared in a source file and uses Q_OBJECT, so the code moc generates for it has
// to be included after the class. Without that include the build fails at link time.
QV_TEST_MAIN(TestQvLife)
#include "tst_qvlife.moc"
