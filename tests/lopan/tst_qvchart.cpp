// The Flying Star chart: flights of the facing and mountain stars, the yearly
// stars and the year spin, the star-pair fortunes, the palace detail, the
// room and family-member matches, and the chart driving the Lo Pan window.
#include <QtTest>
#include <QLabel>
#include <QPushButton>

#include "QvChart.h"
#include "QvCommands.h"
#include "QvLoPan.h"
#include "QvControls.h"
#include "QvFortuneTables.h"
#include "QvGlobal.h"
#include "QvHelpers.h"
#include "QvLoPanRules.h"
#include "QvLoPanTestKit.h"
#include "QvLoPanWindows.h"
#include "QvMainAccess.h"
#include "QvPeople.h"
#include "QvPictures.h"
#include "QvPlatform.h"
#include "QvLoPanButtons.h"
#include "QvSpinButton.h"
#include "QvTables.h"
#include "QvTestSupport.h"
#include "QvWindowTest.h"

using namespace QvGlobal;
using namespace QvLoPanRules;
using namespace QvLoPanTest;

namespace {
// Background expected behind a Neutral pair; a Neutral room verdict has a different background,
// 0xC0C0C0 in roomMatch.
const QColor BrightGreen(0, 255, 0);

// Joined by commas, not by blanks as nine() does, because fortunes such as "Good Luck" contain a
// blank themselves. With nine empty captions the result is eight commas, which yearNotFound strips
// before it tests for emptiness.
QString pairs(QWidget *w)
{
    QStringList out;
    for (int p = 0; p < 9; ++p)
        out << caption(w, "Label16", p);
    return out.join(QLatin1Char(','));
}
// The name may also be that of a control in another window: Combo1 is the star mode in the chart
// but the year in the Lo Pan window, so the widget passed in decides which one is meant.
QvComboBox *combo(QWidget *w, const char *name)
{
    return qvControl<QvComboBox>(w, QString::fromLatin1(name));
}
// Sends a press and a release straight to the control, so the window need not be on screen. The
// point (3, 3) lies just inside the top left corner.
void clickPalace(QWidget *w, const char *panel, int p)
{
    QWidget *target = qvControl(w, qvArrayName(QString::fromLatin1(panel), p));
    sendMouse(target, QEvent::MouseButtonPress, QPointF(3, 3));
    sendMouse(target, QEvent::MouseButtonRelease, QPointF(3, 3));
}
// Aims at a bearing through pointAtBearing, which searches for a pixel position whose float
// bearing matches and ends the run with qFatal if it finds none. The radius of 2000 twips is about
// 133 pixels from ChartCentre, at 15 twips to the pixel.
void clickBearing(QvChart &w, double bearing)
{
    QWidget *face = qvControl(w, QStringLiteral("Image1"));
    const QPointF px = pointAtBearing(bearing, ChartCentre, 2000);
    sendMouse(face, QEvent::MouseButtonPress, px);
    sendMouse(face, QEvent::MouseButtonRelease, px);
}
// Appends a person at slot PersonCount and then raises the count, so the tables must have room for
// one more. The returned value is the table slot, which can differ from the position in the
// chart's sorted name list.
int addPerson(const QString &first, const QDate &birth, const QString &sex)
{
    const int i = PersonCount;
    FirstName(i) = first;
    Surname(i) = QStringLiteral("Lin");
    BirthDate(i) = birth;
    Sex(i) = sex;
    PersonCount = static_cast<qint16>(i + 1);
    return i;
}
// As the main window's Flying Star command opens it.
void fromMainWindow()
{
    // Both globals must be set before a QvChart is constructed, because the chart reads its facing
    // while it loads. They agree with each other: mountain 12 times 15 degrees is 180.
    FacingMountain = 12;
    CompassBearing = 180;
}
} // namespace

// Window tests create the environment first, then set the globals, then construct the chart.
// Control arrays are indexed by palace, row by row with South on top: 0 South East, 1 South, 2
// South West, 3 East, 4 Centre, 5 West, 6 North East, 7 North, 8 North West. In the chart SSPanel1
// holds the Earth base, SSPanel2 the mountain or yearly stars, SSPanel3 the facing stars and
// Label16 the pair fortunes.
class TestQvChart : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Done once before the tests, so that windows can be loaded, shown and looked up by name.
        RegisterLoPanWindows();
    }
    // A chart leaves the Lo Pan window loaded when it closes. Without this unload, its year would
    // carry over into the next test, and leavesLoPanLoaded would fail at its first check. QtTest
    // also runs it after a failed test and between data rows.
    void cleanup() { QvWindows::unload(QStringLiteral("QvLoPan")); }

    // From the main window: South at 180 degrees over this year's period (9 in 2026).
    void openedFacingSouth()
    {
        // The year 2026 expected below is the environment's default clock; tests that need another
        // date pass their own.
        QvWindowTestEnv env;
        fromMainWindow();
        QvChart w;
        // The values are cast to int because QCOMPARE wants the same type on both sides.
        QCOMPARE(int(w.chartMountain()), 12);
        QCOMPARE(int(CompassBearing), 180);
        QCOMPARE(caption(&w, "Label39"), QStringLiteral("180"));
        QCOMPARE(combo(&w, "Combo2")->currentText(), QStringLiteral("2026"));
        QCOMPARE(combo(&w, "Combo1")->currentText(), QStringLiteral("Earth vs Facing"));
        QCOMPARE(caption(&w, "Label26"), QStringLiteral("Lower Era : Ninth Cycle"));
        QCOMPARE(caption(&w, "SSPanel5"), QStringLiteral("9"));
        // The period star 9 sits in the centre and the numbers rise along the flight path Centre,
        // North West, West, North East, South, North, South West, East, South East: 9, 1, 2, 3, 4,
        // 5, 6, 7, 8. Read by palace index, that gives this string.
        QCOMPARE(nine(&w, "SSPanel1"), QStringLiteral("8 4 6 7 9 2 3 5 1"));
        // Facing palace South holds 4, flown forward (4 at position 1); sitting palace
        // North holds 5, looked up as the period star 9 and flown in reverse.
        QCOMPARE(nine(&w, "SSPanel3"), QStringLiteral("3 8 1 2 4 6 7 9 5"));
        // The same path with falling numbers: 5 in the centre, then North West 4, West 3, North
        // East 2, South 1, North 9, South West 8, East 7, South East 6. After 1 the count wraps to
        // 9.
        QCOMPARE(nine(&w, "SSPanel2"), QStringLiteral("6 1 8 7 5 3 2 9 4"));
        // In this mode a pair is the Earth base star followed by the facing star. South is (4, 8),
        // scored 2 + 3 = 5, Auspicious; North East is (3, 7), a named pair, so it reads Loss
        // without any score.
        QCOMPARE(pairs(&w),
            QStringLiteral("Good Luck,Auspicious,Auspicious,Inauspicious,Neutral,Good Luck,Loss,Accidents,Bad Luck"));
        // Index 6 is North East, whose pair (3, 7) has one of the dark backgrounds that take white
        // text.
        QLabel *loss = qvControl<QLabel>(w, QStringLiteral("Label16(6)"));
        QCOMPARE(loss->toolTip(), QStringLiteral("Possible Loss of Property through Robbery or Legal Problems"));
        QCOMPARE(back(loss), QColor(0, 0, 255));
        QCOMPARE(fore(loss), QColor(255, 255, 255));
        QCOMPARE(qvControl<QLabel>(w, QStringLiteral("SSPanel3(1)"))->toolTip(),
            QStringLiteral("Facing Star : 8 - White Earth Star (Ken)"));
        QCOMPARE(qvControl<QLabel>(w, QStringLiteral("SSPanel2(0)"))->toolTip(),
            QStringLiteral("Mountain Star : 6 - White Metal Star (Ch'ien)"));
        QCOMPARE(back(qvControl(w, QStringLiteral("SSPanel3(8)"))), QColor(255, 255, 0)); // star 5

        // The centre palace is shown.
        QCOMPARE(caption(&w, "Label17"), QStringLiteral("Location : Centre"));
        QCOMPARE(caption(&w, "Label14"), QStringLiteral("Earth Base : 9"));
        QCOMPARE(caption(&w, "Label15"), QStringLiteral("Facing Star : 4"));
        QCOMPARE(caption(&w, "Label24"), QStringLiteral("Mountain Star : 5"));
        // The trailing blank is expected: StarTitle cuts the tooltip text at the bracket and keeps
        // the blank before it.
        QCOMPARE(caption(&w, "Label18"), QStringLiteral("9 - Purple Fire Star "));
        QCOMPARE(caption(&w, "Label19"), QStringLiteral("4 - Green Wood Star "));
        QCOMPARE(caption(&w, "Label23"), QStringLiteral("5 - Yellow Earth Star "));
        // Label20, Label21 and Label22 judge the Earth, facing and mountain star one by one, while
        // Label27 judges the pair (9, 4). That is how two Inauspicious stars and a Very Auspicious
        // one can stand beside a Neutral pair.
        QCOMPARE(caption(&w, "Label20"), QStringLiteral("Inauspicious"));
        QCOMPARE(caption(&w, "Label21"), QStringLiteral("Very Auspicious"));
        QCOMPARE(fore(qvControl(w, QStringLiteral("Label21"))), QColor(255, 0, 0));
        QCOMPARE(caption(&w, "Label22"), QStringLiteral("Inauspicious"));
        QCOMPARE(caption(&w, "Label27"), QStringLiteral("Neutral"));
        QCOMPARE(back(qvControl(w, QStringLiteral("Label27"))), BrightGreen);
        // The long text of the selected pair, the same string that the palace's Label16 box
        // carries as its tooltip.
        QCOMPARE(caption(&w, "Label13"),
            QStringLiteral("This Location is Neutral and will cause No Problems, but can be Enhanced"));
        // The SSPanel6 boxes repeat the stars of the selected palace: index 1 the facing star,
        // index 2 the mountain star. Index 3 belongs to the family member and stays empty while no
        // one is chosen.
        QLabel *legend = qvControl<QLabel>(w, QStringLiteral("SSPanel6(1)"));
        QCOMPARE(legend->text(), QStringLiteral("4"));
        QCOMPARE(legend->toolTip(), QStringLiteral("Facing Star : 4 - Green Wood Star (Hsun)"));
        QCOMPARE(qvControl<QLabel>(w, QStringLiteral("SSPanel6(2)"))->toolTip(),
            QStringLiteral("Mountain Star : 5 - Yellow Earth Star (-)"));
        // The room match of the load: Front Door with Earth base 9 and facing 4.
        QCOMPARE(caption(&w, "Label9"), QStringLiteral("Auspicious"));
        QCOMPARE(caption(&w, "Label30"), QStringLiteral("Will bring Good Luck and Prosperity"));
        // Does nothing unless QV_SHOTS is set. When it is, the window is really shown and events
        // are processed, so the picture is taken after the checks.
        shot(&w, QStringLiteral("chart-mode0"));
    }

    // The chart loads the Lo Pan window hidden and leaves it loaded with the year it chose.
    void leavesLoPanLoaded()
    {
        QvWindowTestEnv env;
        fromMainWindow();
        // Guards the premise of the test: the window found afterwards must have been loaded by the
        // chart, not left over from an earlier test.
        QVERIFY(!QvWindows::loaded(QStringLiteral("QvLoPan")));
        {
            // The inner block destroys the chart before the checks that follow, so they see what
            // outlives it.
            QvChart w;
            // The year list starts at 1700, so a year's index is the year less 1700: 1950 is entry
            // 250.
            combo(&w, "Combo2")->setListIndex(1950 - 1700);
            QCOMPARE(caption(&w, "Label26"), QStringLiteral("Middle Era : Fifth Cycle"));
            QCOMPARE(caption(&w, "SSPanel5"), QStringLiteral("5"));
            QCOMPARE(int(BuildingPeriod), 5);
        }
        // The chart is gone by now; this looks the window up by name and gets null if it was
        // unloaded along with the chart.
        QDialog *loPan = QvWindows::loaded(QStringLiteral("QvLoPan"));
        QVERIFY(loPan);
        QVERIFY(!loPan->isVisible());
        QCOMPARE(combo(loPan, "Combo1")->currentText(), QStringLiteral("1950"));
        QCOMPARE(caption(loPan, "Label5"), QStringLiteral("Fifth Cycle"));
        // In the Lo Pan window SSPanel3 shows the chart of the building period, not facing stars.
        // With 5 in the centre it is the Lo Shu square.
        QCOMPARE(nine(loPan, "SSPanel3"), QStringLiteral("4 9 2 3 5 7 8 1 6"));
        QCOMPARE(int(FacingMountain), 12); // the chart never writes it
    }

    // Opened by the Lo Pan window: its year and the facing mountain of its last click.
    void openedFromLoPan()
    {
        QvWindowTestEnv env;
        // Loaded by name before the chart exists, so the chart finds this window with its year
        // already chosen instead of loading a fresh one at the current year.
        QDialog *loPan = QvWindows::load(QStringLiteral("QvLoPan"));
        combo(loPan, "Combo1")->setListIndex(1990 - 1700); // period 7
        FacingMountain = 5; // Chia, East, position 0
        QvChart w(loPan);
        QCOMPARE(combo(&w, "Combo2")->currentText(), QStringLiteral("1990"));
        // Period 7 flown forward from the centre: North West 8, West 9, North East 1, South 2,
        // North 3, South West 4, East 5, South East 6. So the facing palace East holds 5 and the
        // sitting palace West holds 9, the two stars that start the flights below.
        QCOMPARE(nine(&w, "SSPanel1"), QStringLiteral("6 2 4 5 7 9 1 3 8"));
        // CompassBearing is not set in this test, so the figure must come from the facing
        // mountain: 5 times 15 degrees is 75.
        QCOMPARE(caption(&w, "Label39"), QStringLiteral("75"));
        // The facing palace East holds 5: its polarity is that of the period star 7
        // at position 0 (forward), while the flight starts at 5 in the centre.
        QCOMPARE(nine(&w, "SSPanel3"), QStringLiteral("4 9 2 3 5 7 8 1 6"));
        // The sitting palace West holds 9, forward at position 0.
        QCOMPARE(nine(&w, "SSPanel2"), QStringLiteral("8 4 6 7 9 2 3 5 1"));
    }

    // Flights against the nine-star charts: a forward flight from n is the chart
    // with n in the centre; a reverse one mirrors it around n.
    void flightsAgainstCharts_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<double>("bearing");
        // The bearings are multiples of 15, the middle of a mountain, well away from the borders:
        // 45 is mountain 3, Ken, and 330 is mountain 22, Hai. The years spread the cases over
        // several building periods.
        QTest::newRow("1880 Tzu") << 1880 << 0.0;
        QTest::newRow("1880 Ken") << 1880 << 45.0;
        QTest::newRow("1950 Wu") << 1950 << 180.0;
        QTest::newRow("1950 Wei") << 1950 << 210.0;
        QTest::newRow("1990 Keng") << 1990 << 255.0;
        QTest::newRow("2010 Hai") << 2010 << 330.0;
        QTest::newRow("2010 Jen") << 2010 << 345.0;
        QTest::newRow("2030 Sun") << 2030 << 135.0;
        QTest::newRow("1930 I") << 1930 << 105.0;
    }
    void flightsAgainstCharts()
    {
        QFETCH(int, year);
        QFETCH(double, bearing);
        QvWindowTestEnv env;
        fromMainWindow();
        QvChart w;
        // The year fixes the Earth base and the bearing then picks the two palaces whose stars
        // start the flights.
        combo(&w, "Combo2")->setListIndex(year - 1700);
        clickBearing(w, bearing);
        for (const char *panel : { "SSPanel3", "SSPanel2" }) {
            // Index 4 is the centre, which holds the star the flight started from whichever way it
            // went.
            const int n = caption(&w, panel, 4).toInt();
            // One palace besides the centre is enough to tell the direction. From 5, East gets 3
            // when flown forward and 7 in reverse. The direction is read from the panel itself, so
            // this test checks that a flight is consistent, while the fixed strings in other tests
            // settle which direction is right.
            const bool forward = caption(&w, panel, 3).toInt() == FlyingStarCharts(n - 1, 3);
            for (int p = 0; p < 9; ++p) {
                const int star = caption(&w, panel, p).toInt();
                // The first index of the charts counts from 0, so the chart with star n in the
                // centre is row n - 1.
                const int chart = FlyingStarCharts(n - 1, p);
                // In a reverse flight a star and its forward counterpart lie equally far from n on
                // either side, so they add up to 2n, give or take 9. From 5, South East has 6 in
                // reverse and 4 forward: 10, the same as 2 x 5. Comparing remainders by 9 absorbs
                // the wrap from 9 to 1.
                if (forward)
                    QCOMPARE(star, chart);
                else
                    QCOMPARE((star + chart) % 9, (2 * n) % 9);
            }
        }
    }

    // Sector and position of a mountain, and the palaces it faces and sits in.
    void mountainSectors_data()
    {
        QTest::addColumn<int>("mountain");
        QTest::addColumn<int>("sector");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("facing");
        QTest::addColumn<int>("sitting");
        // A sector takes three mountains with the compass point in the middle, so North is 23, 0
        // and 1 at positions 0, 1 and 2. Numbering the mountains from 0 at Tzu therefore splits
        // the North sector across the wrap. The last two columns are palace indices, and they add
        // up to 8 because the sitting palace lies opposite the facing one across the centre, index
        // 4.
        QTest::newRow("Tzu") << 0 << 0 << 1 << 7 << 1;
        QTest::newRow("Kuei") << 1 << 0 << 2 << 7 << 1;
        QTest::newRow("Jen") << 23 << 0 << 0 << 7 << 1;
        // Mountain 24 can come out of a click exactly on 352.5 degrees and must give the same
        // sector and position as 0.
        QTest::newRow("24 as Tzu") << 24 << 0 << 1 << 7 << 1;
        QTest::newRow("Ken") << 3 << 1 << 1 << 6 << 2;
        QTest::newRow("Wu") << 12 << 4 << 1 << 1 << 7;
        QTest::newRow("Hai") << 22 << 7 << 2 << 8 << 0;
    }
    void mountainSectors()
    {
        QFETCH(int, mountain);
        QFETCH(int, sector);
        QFETCH(int, position);
        QFETCH(int, facing);
        QFETCH(int, sitting);
        // Both are results filled in by the call. Starting from -1, which is no valid sector or
        // position, makes a value left unset show up.
        int k = -1, q = -1;
        MountainSector(mountain, k, q);
        QCOMPARE(k, sector);
        QCOMPARE(q, position);
        QCOMPARE(FacingPalace(k), facing);
        QCOMPARE(SittingPalace(k), sitting);
    }

    // 352.5 degrees makes mountain 24, which flies as 0; just above flies 0 too.
    void mountain24()
    {
        QvWindowTestEnv env;
        fromMainWindow();
        QvChart w;
        // The flights at exactly North serve as the reference for the clicks below.
        clickBearing(w, 0.0);
        const QString atTzu = nine(&w, "SSPanel3") + nine(&w, "SSPanel2");
        // The border has to be hit exactly, which is why pointAtBearing first searches with no
        // tolerance: 352.5 / 15 = 23.5 goes up to 24, whereas 356 already counts as mountain 0.
        clickBearing(w, 352.5);
        QCOMPARE(int(w.chartMountain()), 24);
        // Halves go to the even whole number: 352.5 is kept as 352, and 359.5 below becomes 360.
        QCOMPARE(int(CompassBearing), 352);
        QCOMPARE(nine(&w, "SSPanel3") + nine(&w, "SSPanel2"), atTzu);
        clickBearing(w, 356.0);
        QCOMPARE(int(w.chartMountain()), 0);
        clickBearing(w, 359.5);
        QCOMPARE(int(CompassBearing), 360);
        // The bearing is shown as 360, not wrapped to 0, yet the stars are those of North.
        QCOMPARE(caption(&w, "Label39"), QStringLiteral("360"));
        QCOMPARE(nine(&w, "SSPanel3") + nine(&w, "SSPanel2"), atTzu);
    }

    // A reverse flight from n: n in the centre, n + 1 South East, n + 2 East, n + 8 North West.
    void reverseFlight()
    {
        int stars[9];
        // The second argument is the direction, false for reverse. The call fills all nine
        // palaces, so the array needs no initial values.
        FlyFrom(6, false, stars);
        QCOMPARE(stars[4], 6);
        QCOMPARE(stars[0], 7);
        QCOMPARE(stars[3], 8);
        // Eight steps on from 6 is 14, less 9 makes 5. That equals one step back, because North
        // West comes straight after the centre on the flight path.
        QCOMPARE(stars[8], 5);
        FlyFrom(6, true, stars);
        // Flown forward, the two ends of the path change places: South East, the last stop, gets n
        // - 1 and North West, the first, gets n + 1.
        QCOMPARE(stars[0], 5);
        QCOMPARE(stars[8], 7);
    }

    // The yearly modes: the star of the chart's Chinese year flown forward, the year spin.
    void yearlyModes()
    {
        QvWindowTestEnv env;
        fromMainWindow();
        QvChart w;
        QvSpinButton *spin = qvControl<QvSpinButton>(w, QStringLiteral("SpinButton1"));
        QLabel *year = qvControl<QLabel>(w, QStringLiteral("Label29"));
        // The current year plays no part while the mountain stars are shown, so its spin button is
        // hidden and its label disabled.
        QVERIFY(spin->isHidden());
        QVERIFY(!year->isEnabled());
        QCOMPARE(caption(&w, "Label1"), QStringLiteral("Mountain"));

        combo(&w, "Combo1")->setListIndex(1); // Year vs Earth: 2026 has the yearly star 1
        QVERIFY(!spin->isHidden());
        QVERIFY(year->isEnabled());
        QCOMPARE(caption(&w, "Label1"), QStringLiteral("Yearly"));
        // The yearly star 1 in the centre, flown forward: North West 2, West 3, North East 4,
        // South 5, North 6, South West 7, East 8, South East 9.
        QCOMPARE(nine(&w, "SSPanel2"), QStringLiteral("9 5 7 8 1 3 4 6 2"));
        QCOMPARE(qvControl<QLabel>(w, QStringLiteral("SSPanel2(4)"))->toolTip(),
            QStringLiteral("Yearly Star : 1 - White Water Star (K'an)"));
        QCOMPARE(caption(&w, "Label24"), QStringLiteral("Yearly Star : 1"));
        // (Earth, yearly): centre (9, 1) with 9 the period star: -3 + 3 = 0.
        QCOMPARE(caption(&w, "Label16(4)"), QStringLiteral("Neutral"));
        QCOMPARE(caption(&w, "Label16(0)"), QStringLiteral("Family")); // (8, 9)
        QCOMPARE(caption(&w, "Label16(1)"), QStringLiteral("Bad Luck")); // (4, 5): 2 - 3
        // The signal is emitted directly, which runs the chart's handler without aiming at the
        // arrows of the button. A later year has a lower star: 2026 has 1, 2027 wraps to 9, and
        // 2025 has 2.
        emit spin->spinUp();
        QCOMPARE(year->text(), QStringLiteral("Current Year : 2027"));
        QCOMPARE(nine(&w, "SSPanel2"), QStringLiteral("8 4 6 7 9 2 3 5 1"));
        combo(&w, "Combo1")->setListIndex(2); // Year vs Facing keeps 2027
        QCOMPARE(year->text(), QStringLiteral("Current Year : 2027"));
        // (yearly, facing) at the centre: (9, 4), 9 the period star: -3 + 3 = 0.
        QCOMPARE(caption(&w, "Label16(4)"), QStringLiteral("Neutral"));
        // In this mode the yearly star is the first of the pair and the facing star the second;
        // pairs are ordered, so swapping them could change the fortune.
        QCOMPARE(caption(&w, "Label16(1)"), QStringLiteral("Auspicious")); // (4, 8): 2 + 3
        shot(&w, QStringLiteral("chart-mode2"));
        // Two steps, because the mode change above kept 2027: the first returns to 2026 and the
        // second reaches 2025.
        emit spin->spinDown();
        emit spin->spinDown();
        QCOMPARE(year->text(), QStringLiteral("Current Year : 2025"));
        QCOMPARE(nine(&w, "SSPanel2"), QStringLiteral("1 6 8 9 2 4 5 7 3"));
        // Unlike the change between the two yearly modes, leaving them discards the spun year and
        // goes back to the year of the clock.
        combo(&w, "Combo1")->setListIndex(0); // back to the mountain stars and this year
        QCOMPARE(year->text(), QStringLiteral("Current Year : 2026"));
        QCOMPARE(nine(&w, "SSPanel2"), QStringLiteral("6 1 8 7 5 3 2 9 4"));
        QVERIFY(QvMessage::recorded().isEmpty());
    }

    // The spin stops at the last year the calendar tables hold.
    void yearSpinBounded()
    {
        // The clock is set to 2049 so that a single step up would pass the end of the tables.
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Record, QDateTime(QDate(2049, 6, 1), QTime(9, 0)));
        fromMainWindow();
        QvChart w;
        combo(&w, "Combo1")->setListIndex(1);
        QvSpinButton *spin = qvControl<QvSpinButton>(w, QStringLiteral("SpinButton1"));
        // Kept so that the step can be shown to change neither the label nor the stars; the
        // refusal is silent, without a message box.
        const QString stars = nine(&w, "SSPanel2");
        emit spin->spinUp();
        QCOMPARE(caption(&w, "Label29"), QStringLiteral("Current Year : 2049"));
        QCOMPARE(nine(&w, "SSPanel2"), stars);
        QVERIFY(QvMessage::recorded().isEmpty());
    }

    // A clock beyond the tables: the yearly modes say the year is not found
    // and show no star made up from it, nor pairs judged against one.
    void yearNotFound()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Record, QDateTime(QDate(2051, 3, 1), QTime(9, 0)));
        fromMainWindow();
        QvChart w;
        // Loading shows the mountain stars, which need no yearly star, so a clock beyond the
        // tables raises no message yet.
        QVERIFY(QvMessage::recorded().isEmpty());
        const QString mountainStars = nine(&w, "SSPanel2");
        combo(&w, "Combo1")->setListIndex(1);
        QCOMPARE(QvMessage::recorded().size(), 1);
        QCOMPARE(QvMessage::recorded().at(0).text, QStringLiteral("Year for 1 Mar 2051 Not Found"));
        QCOMPARE(QvMessage::recorded().at(0).title, QStringLiteral("Quorvale Error"));
        // nine() still puts blanks between empty captions, hence the trim; pairs() likewise leaves
        // its commas.
        QVERIFY(nine(&w, "SSPanel2").trimmed().isEmpty());
        QVERIFY(pairs(&w).remove(QLatin1Char(',')).isEmpty());
        // The heading stays and the star after it is left out.
        QCOMPARE(caption(&w, "Label24"), QStringLiteral("Yearly Star : "));
        combo(&w, "Combo1")->setListIndex(2); // the same year: not told again
        QCOMPARE(QvMessage::recorded().size(), 1);
        // The failed lookup must not harm the mountain stars: they and the pairs come back as they
        // were before the yearly modes.
        combo(&w, "Combo1")->setListIndex(0);
        QCOMPARE(nine(&w, "SSPanel2"), mountainStars);
        QCOMPARE(caption(&w, "Label16(4)"), QStringLiteral("Neutral"));
    }

    // A click on each palace shows its detail and moves the black square behind it.
    void palaceDetail()
    {
        QvWindowTestEnv env;
        fromMainWindow();
        QvChart w;
        // In the order of the palace index, so places[p] is the name expected for a click on box
        // p.
        const char *places[9]
            = { "South East", "South", "South West", "East", "Centre", "West", "North East", "North", "North West" };
        const char *panels[4] = { "SSPanel1", "SSPanel2", "SSPanel3", "Label16" };
        for (int p = 0; p < 9; ++p) {
            // Taking p modulo 4 moves through the four control arrays, so a click is tried on a
            // box of each kind: palaces 0, 4 and 8 through SSPanel1, 1 and 5 through SSPanel2, and
            // so on.
            clickPalace(&w, panels[p % 4], p);
            QCOMPARE(caption(&w, "Label17"), QStringLiteral("Location : ") + QString::fromLatin1(places[p]));
            QCOMPARE(caption(&w, "Label14"), QStringLiteral("Earth Base : ") + caption(&w, "SSPanel1", p));
            QCOMPARE(caption(&w, "Label15"), QStringLiteral("Facing Star : ") + caption(&w, "SSPanel3", p));
            QCOMPARE(caption(&w, "Label24"), QStringLiteral("Mountain Star : ") + caption(&w, "SSPanel2", p));
            QCOMPARE(caption(&w, "Label27"), caption(&w, "Label16", p));
            QCOMPARE(
                caption(&w, "Label13"), qvControl<QLabel>(w, qvArrayName(QStringLiteral("Label16"), p))->toolTip());
            QWidget *second = qvControl(w, qvArrayName(QStringLiteral("SSPanel2"), p));
            // Label12 is the black square. It is placed 4 pixels up and to the left of the
            // palace's SSPanel2 box, so that box's position is the reference.
            QCOMPARE(qvControl(w, QStringLiteral("Label12"))->pos(), second->pos() - QPoint(4, 4));
        }
        // North East: Earth 3 (negative), facing 7 (negative), mountain 2 (inauspicious).
        clickPalace(&w, "SSPanel1", 6);
        QCOMPARE(caption(&w, "Label20"), QStringLiteral("Negative"));
        QCOMPARE(fore(qvControl(w, QStringLiteral("Label20"))), QColor(0, 0, 255));
        QCOMPARE(caption(&w, "Label21"), QStringLiteral("Negative"));
        QCOMPARE(caption(&w, "Label22"), QStringLiteral("Inauspicious"));
        // South: facing 8 is very auspicious; the study there: (4, 8) is not listed, F 8.
        clickPalace(&w, "SSPanel1", 1);
        QCOMPARE(caption(&w, "Label21"), QStringLiteral("Very Auspicious"));
        // Entry 3 is the study, as in the room numbers of roomMatch. Changing the room must judge
        // the selected palace again, without another click on it.
        combo(&w, "Combo3")->setListIndex(3);
        QCOMPARE(caption(&w, "Label9"), QStringLiteral("Auspicious"));
        QCOMPARE(caption(&w, "Label30"), QStringLiteral("Academic Excellence in any Subject Studied"));
    }

    // The family member's star against the selected palace's Earth base star.
    void familyMatchInWindow()
    {
        QvWindowTestEnv env;
        // Both people have the same birthday, so the different stars checked below, 1 for him and
        // 5 for her, come from the sex alone.
        const int man = addPerson(QStringLiteral("Wei"), QDate(1990, 6, 15), QStringLiteral("M"));
        addPerson(QStringLiteral("Ann"), QDate(1990, 6, 15), QStringLiteral("F"));
        // LastUser is a position in the sorted list, not a table slot: position 1 is Wei, who was
        // added first and has slot 0. It must be set before the chart loads, because the load
        // selects this person.
        LastUser = 1; // sorted: Ann Lin, Wei Lin
        fromMainWindow();
        QvChart w;
        QCOMPARE(combo(&w, "Combo4")->currentText(), QStringLiteral("Wei Lin"));
        QCOMPARE(combo(&w, "Combo4")->itemDatum(1), man);
        // Ki 1 (Water, weight 2) over the centre's 9 (Fire, weight 8): Water destroys Fire.
        QLabel *star = qvControl<QLabel>(w, QStringLiteral("SSPanel6(3)"));
        QCOMPARE(star->text(), QStringLiteral("1"));
        QCOMPARE(star->toolTip(), QStringLiteral("1 - White Water Star (K'an)"));
        QCOMPARE(caption(&w, "Label33"), QStringLiteral("Water"));
        // Wei's element destroys that of the palace, so the weights are subtracted: 2 - 8 = -6,
        // within the Bad Luck band of -10 to -4.
        QCOMPARE(caption(&w, "Label32"), QStringLiteral("-6"));
        QCOMPARE(caption(&w, "Label31"), QStringLiteral("Bad Luck"));
        QCOMPARE(back(qvControl(w, QStringLiteral("Label31"))), QColor(0, 255, 255));
        combo(&w, "Combo4")->setListIndex(0); // Ki 5 (Earth, weight 9): Fire produces Earth, 17
        QCOMPARE(caption(&w, "Label32"), QStringLiteral("17"));
        QCOMPARE(caption(&w, "Label31"), QStringLiteral("Auspicious"));
        QCOMPARE(back(qvControl(w, QStringLiteral("Label31"))), QColor(255, 0, 0));
        shot(&w, QStringLiteral("chart-family"));
    }

    // A birth year the tables do not hold: one box, the design texts stay.
    void familyYearNotFound()
    {
        QvWindowTestEnv env;
        addPerson(QStringLiteral("Old"), QDate(1900, 1, 1), QStringLiteral("M"));
        LastUser = 0;
        fromMainWindow();
        QvChart w;
        // The single box comes from the load itself, which looks up the person that LastUser
        // selects.
        QCOMPARE(QvMessage::recorded().size(), 1);
        QCOMPARE(QvMessage::recorded().at(0).text, QStringLiteral("Year for 1 Jan 1900 Not Found"));
        QCOMPARE(QvMessage::recorded().at(0).title, QStringLiteral("Quorvale Error"));
        // Label31 and Label33 still have the texts they were designed with, so no verdict or
        // element is made up for a person without a star.
        QCOMPARE(caption(&w, "Label31"), QStringLiteral("Reading"));
        QCOMPARE(caption(&w, "Label33"), QStringLiteral("Element"));
        // A new palace would normally mean a new family score, but the failed lookup is not
        // repeated and no second box appears.
        clickPalace(&w, "SSPanel1", 2);
        QCOMPARE(QvMessage::recorded().size(), 1);
        // Entry 0 is already selected. Choosing it again still counts as a choice, so the lookup
        // runs and fails once more.
        combo(&w, "Combo4")->setListIndex(0); // picked again by the user: told again
        QCOMPARE(QvMessage::recorded().size(), 2);
    }

    // Double-clicks open the star's details; an empty box opens nothing.
    void starDetails()
    {
        // In this mode windows that the chart opens are listed in QvWindows::opened() and do not
        // block the test.
        QvWindowTestEnv env;
        fromMainWindow();
        QvChart w;
        QMouseEvent dbl(
            QEvent::MouseButtonDblClick, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // No person exists here, so the family member's star box is empty.
        QApplication::sendEvent(qvControl(w, QStringLiteral("SSPanel6(3)")), &dbl);
        QVERIFY(QvWindows::opened().isEmpty());
        QApplication::sendEvent(qvControl(w, QStringLiteral("SSPanel3(1)")), &dbl);
        QCOMPARE(QvWindows::opened(), QStringList { QStringLiteral("QvDetail") });
        QCOMPARE(int(DetailKind), 5);
        // The star in the box that was clicked: the South palace has facing star 8.
        QCOMPARE(int(DetailIndex), 8);
        qvControl<QAbstractButton>(w, QStringLiteral("Command3"))->click();
        qvControl<QAbstractButton>(w, QStringLiteral("SSCommand2"))->click();
        // Skips the first entry, the detail window already checked above.
        QCOMPARE(QvWindows::opened().mid(1), QStringList({ QStringLiteral("QvReading"), QStringLiteral("QvEnergy") }));
    }

    // The star-pair fortunes: named pairs first, then the score rule; the
    // first score strengthened only when the first star is the period star.
    void pairFortune_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("period");
        QTest::addColumn<QString>("shortText");
        QTest::addColumn<int>("palette");
        QTest::addColumn<bool>("whiteOnBright");
        // Some named pairs read the same both ways, as 1 4 and 4 1 do; others depend on the order,
        // as 6 8 and 8 6 or 3 7 and 7 3 do.
        QTest::newRow("1 4") << 1 << 4 << 5 << "Scholar" << 1 << false;
        QTest::newRow("4 1") << 4 << 1 << 5 << "Scholar" << 1 << false;
        QTest::newRow("6 8") << 6 << 8 << 5 << "Business" << 1 << false;
        QTest::newRow("8 6") << 8 << 6 << 5 << "Artist" << 1 << false;
        QTest::newRow("3 7 Loss, never Worries") << 3 << 7 << 5 << "Loss" << 4 << true;
        QTest::newRow("7 3") << 7 << 3 << 5 << "Windfall" << 1 << false;
        QTest::newRow("5 9") << 5 << 9 << 5 << "Accidents" << 4 << true;
        // Here the first star is also the period star, and the score would be -3 + 3 = 0, Neutral.
        // Wealth shows that the named pair is found before any score is made.
        QTest::newRow("2 8") << 2 << 8 << 2 << "Wealth" << 1 << false;
        // No name for this pair, so the scores decide: 2 - 3 = -1. The cases below fit these
        // bands: 5 and 6 Auspicious, 1 and 2 Good Luck, 0 Neutral, -1 to -3 Bad Luck, -4 to -6
        // Inauspicious.
        QTest::newRow("1 2 rule") << 1 << 2 << 5 << "Bad Luck" << 4 << true;
        QTest::newRow("9 5 rule") << 9 << 5 << 5 << "Inauspicious" << 8 << true;
        QTest::newRow("1 3 rule") << 1 << 3 << 5 << "Good Luck" << 1 << false;
        // The whole sum table: first score 2, -1, -2 against 3, -1, -3.
        QTest::newRow("2 + 3") << 6 << 1 << 5 << "Auspicious" << 0 << false;
        QTest::newRow("2 - 1") << 6 << 3 << 5 << "Good Luck" << 1 << false;
        QTest::newRow("2 - 3") << 6 << 2 << 5 << "Bad Luck" << 4 << true;
        QTest::newRow("-1 + 3") << 3 << 4 << 5 << "Good Luck" << 1 << false;
        QTest::newRow("-1 - 1") << 3 << 3 << 5 << "Bad Luck" << 4 << true;
        QTest::newRow("-1 - 3") << 3 << 5 << 5 << "Inauspicious" << 8 << true;
        QTest::newRow("-2 + 3") << 2 << 1 << 5 << "Good Luck" << 1 << false;
        // The period is 6 here, not 5 as in the rows around it. With period 5 the first star would
        // be the period star and count -3, giving -4, Inauspicious, instead of -3.
        QTest::newRow("-2 - 1") << 5 << 3 << 6 << "Bad Luck" << 4 << true;
        QTest::newRow("-2 - 3") << 2 << 2 << 5 << "Inauspicious" << 8 << true;
        // The first star is the period star.
        QTest::newRow("3 + 3") << 6 << 1 << 6 << "Auspicious" << 0 << false;
        QTest::newRow("3 - 1") << 6 << 3 << 6 << "Good Luck" << 1 << false;
        // The same stars give Bad Luck in period 5, from 2 - 3 = -1; as the period star, 6 counts
        // 3 and the sum becomes 0.
        QTest::newRow("3 - 3") << 6 << 2 << 6 << "Neutral" << 2 << false;
        QTest::newRow("-3 + 3") << 9 << 1 << 9 << "Neutral" << 2 << false;
        QTest::newRow("-3 - 1") << 9 << 3 << 9 << "Inauspicious" << 8 << true;
        QTest::newRow("-3 - 3") << 9 << 2 << 9 << "Inauspicious" << 8 << true;
        // Only the first star is compared with the period star.
        QTest::newRow("second is period star") << 6 << 2 << 2 << "Bad Luck" << 4 << true;
    }
    void pairFortune()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, period);
        QFETCH(QString, shortText);
        QFETCH(int, palette);
        QFETCH(bool, whiteOnBright);
        QvWindowTestEnv env;
        // Set for each row, since the second half leaves it on. The setting touches only the text
        // colour: off, the dark palettes 4 and 8 take white text; on, the text is black
        // everywhere, while the fortune stays the same.
        WestColour = 0;
        PairResult r = PairFortune(a, b, period);
        QCOMPARE(r.shortText, shortText);
        QCOMPARE(r.palette, palette);
        QCOMPARE(r.textColour, whiteOnBright ? QvColour(0xFFFFFF) : QvColour(0));
        QVERIFY(!r.longText.isEmpty());
        WestColour = QvRuntime::True;
        r = PairFortune(a, b, period);
        QCOMPARE(r.shortText, shortText);
        QCOMPARE(r.textColour, QvColour(0));
    }

    void pairLongTexts()
    {
        QCOMPARE(PairFortune(1, 2, 5).longText,
            QStringLiteral("This Location may bring Bad Luck, Problems and Illness to the Family"));
        // The first star decides between two otherwise similar fires: 9 before 7 is human error, 2
        // before 7 natural causes.
        QCOMPARE(
            PairFortune(9, 7, 5).longText, QStringLiteral("Possible Fire or other Disaster caused by Human Error"));
        QCOMPARE(
            PairFortune(2, 7, 5).longText, QStringLiteral("Possible Fire or other Disaster due to Natural Causes"));
        QCOMPARE(PairFortune(3, 8, 5).shortText, QStringLiteral("Illness"));
        QCOMPARE(PairFortune(6, 6, 5).longText, QStringLiteral("Good Fortune and Good Health in all Aspects of Life"));
        // StarTitle removes the heading in front of the star number and the bracketed name at the
        // end. The blank before the bracket stays, so the captions compared in the window tests
        // end in a blank too.
        QCOMPARE(QvChart::StarTitle(QStringLiteral("Facing Star : 1 - White Water Star (K'an)")),
            QStringLiteral("1 - White Water Star "));
    }

    // The room rules in their order, one case for each.
    void roomMatch_data()
    {
        QTest::addColumn<int>("room");
        QTest::addColumn<int>("earth");
        QTest::addColumn<int>("facing");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("text");
        // Takes plain literals and turns the two texts into QString, the type that the columns
        // declare and QFETCH asks for. The digits in a row's name are the Earth star and then the
        // facing star.
        auto row = [](const char *name, int room, int e, int f, const char *v, const char *t) {
            QTest::newRow(name) << room << e << f << QString::fromLatin1(v) << QString::fromLatin1(t);
        };
        // The room numbers are positions in the chart's room list: 0 front door, 1 dining, 2
        // family, 3 study, 4 bedroom, 5 kitchen, 6 store, 7 utility, 8 toilet, 9 bathroom, 10
        // hall, 11 living.
        row("door 14", 0, 1, 4, "Auspicious", "Brings Health, Prosperity and Success");
        row("door 22", 0, 2, 2, "Inauspicious", "Possible Illness and Poor Health");
        row("door 23", 0, 2, 3, "Bad Luck", "Possible Problems with Neighbours");
        row("door 72", 0, 7, 2, "Bad Luck", "Indicates Fire by Accident or Malice");
        row("door 67", 0, 6, 7, "Bad Luck", "Break Ins or Burglary");
        // The front door has no rule for 3 with 7 and the general rules name neither star, so the
        // verdict ends at the Neutral default.
        row("door 37 general", 0, 3, 7, "Neutral", "No problems indicated");
        row("family 32", 2, 3, 2, "Inauspicious", "Indicates Family Arguments and Disharmony");
        row("family 52", 2, 5, 2, "Inauspicious", "Indicates Illness and Accidents during Leisure Time");
        row("family 97", 2, 9, 7, "Inauspicious", "Indicates Fires caused by Accident");
        row("study 41", 3, 4, 1, "Auspicious", "Indicates Expertise in Chosen Subjects or Career");
        row("study 23", 3, 2, 3, "Neutral", "Indicates Competition in Education or the Workplace");
        row("study 73", 3, 7, 3, "Auspicious", "Indicates Generation of Good Ideas");
        row("study 64", 3, 6, 4, "Auspicious", "Excellent place for Education and Studying");
        row("study 76", 3, 7, 6, "Inauspicious", "Indicates Problems with Academic Studies or Business");
        row("study 86", 3, 8, 6, "Auspicious", "Academic Excellence in the Humanities and the Arts");
        // F stands for a rule on the facing star alone and E for one on the Earth star alone; they
        // apply where no pair of the room matches.
        row("study F 8", 3, 3, 8, "Auspicious", "Academic Excellence in any Subject Studied");
        row("study E 5", 3, 5, 3, "Inauspicious", "Indicates Bad Behaviour at School, or poor Business");
        row("bedroom 61", 4, 6, 1, "Auspicious", "Good Health and a Long Life");
        row("bedroom 99", 4, 9, 9, "Inauspicious", "Possible Illness or Poor Health");
        row("dining 46", 1, 4, 6, "Auspicious", "The Family will always have enough to eat");
        row("kitchen 32", 5, 3, 2, "Inauspicious", "Arguments started over Food");
        row("dining 25", 1, 2, 5, "Inauspicious", "Potential Illness from Food Allergies");
        // This also has facing star 9, but the pair comes before the rule for F 9, so the text is
        // about cooking and not the one about burns given for 1 with 9 below.
        row("kitchen 79", 5, 7, 9, "Inauspicious", "Potential Fire caused by Cooking");
        row("dining 67", 1, 6, 7, "Inauspicious", "Problems with Employment or Livelihood");
        row("kitchen 55", 5, 5, 5, "Inauspicious", "Potential Illness from Food Poisoning");
        row("dining 95", 1, 9, 5, "Inauspicious", "Potential Illness of the Digestive System");
        row("kitchen 98", 5, 9, 8, "Auspicious", "Predicts many happy Family Reunions");
        row("kitchen F 9", 5, 1, 9, "Inauspicious", "Potential Accidents or Burns from Fire");
        // The Earth star is 2 as in dining 25, but with facing star 4 no pair matches, so the
        // wider rule answers.
        row("dining E 2", 1, 2, 4, "Inauspicious", "Frequent Minor Illness or Poor Health");
        row("store F 9", 6, 3, 9, "Auspicious", "The Best location for the Utility or Store Room");
        row("utility general", 7, 1, 1, "Auspicious", "Will bring Good Luck and Prosperity");
        row("toilet 95", 8, 9, 5, "Auspicious", "The Best location for the Bathroom or Toilet");
        row("bathroom 25", 9, 2, 5, "Inauspicious", "Possible Accidents due to Bathing or Washing");
        row("hall 59", 10, 5, 9, "Inauspicious", "Possible Injury or Accidents");
        row("living 23", 11, 2, 3, "Inauspicious", "Indicates Arguments among Business Partners");
        row("living 76", 11, 7, 6, "Inauspicious", "Indicates Loss of Fortune through Bad Business Dealings");
        row("living F 4", 11, 3, 4, "Auspicious", "Indicates Good Business and Harmonious Relationships");
        row("living F 9", 11, 3, 9, "Inauspicious", "Indicates Bad Luck in Business and Family Quarrels");
        row("living E 6", 11, 6, 3, "Auspicious", "Indicates Good Business and Harmonious Relationships");
        row("living E 5", 11, 5, 7, "Inauspicious", "Indicates Bad Luck in Business and Family Quarrels");
        row("living 37", 11, 3, 7, "Neutral", "No problems indicated");
        // The family room has few pairs of its own, so these combinations fall through to the
        // general rules.
        row("general F 6", 2, 3, 6, "Auspicious", "Will bring Good Luck and Prosperity");
        row("general F 9", 2, 3, 9, "Inauspicious", "Will bring Bad Luck or Illness");
        row("general E 4", 2, 4, 3, "Auspicious", "Will bring Good Luck and Health");
        // This rule gives way to one on the facing star: the window test with Earth 9 and facing 4
        // at the front door reads Will bring Good Luck and Prosperity.
        row("general E 9", 2, 9, 3, "Inauspicious", "Will bring Bad Luck or Poor Health");
        row("general 73", 2, 7, 3, "Neutral", "No problems indicated");
    }
    void roomMatch()
    {
        QFETCH(int, room);
        QFETCH(int, earth);
        QFETCH(int, facing);
        QFETCH(QString, verdict);
        QFETCH(QString, text);
        const RoomVerdict v = RoomMatch(room, earth, facing);
        QCOMPARE(v.verdict, verdict);
        QCOMPARE(v.text, text);
        // The colours follow the verdict and not the room. Bad Luck and Inauspicious share the
        // last branch.
        if (verdict == QLatin1String("Auspicious")) {
            QCOMPARE(v.fore, QvColour(0x00FFFF));
            QCOMPARE(v.back, QvColour(0x0000FF));
        } else if (verdict == QLatin1String("Neutral")) {
            QCOMPARE(v.fore, QvColour(0));
            QCOMPARE(v.back, QvColour(0xC0C0C0));
        } else {
            QCOMPARE(v.fore, QvColour(0xFFFFFF));
            QCOMPARE(v.back, QvColour(0));
        }
    }

    // Family scores by weights and element relations, and the verdict bands.
    void familyScores_data()
    {
        QTest::addColumn<int>("person");
        QTest::addColumn<int>("earth");
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("verdict");
        // Where the palace's element produces the person's, the weights are added: 2 + 3 = 5. In 5
        // over 9 it is 9 + 8 = 17.
        QTest::newRow("1 over 6: Metal produces Water") << 1 << 6 << 5 << "Good Luck";
        // Where the palace's element destroys the person's, the sum turns negative: -(8 + 2) =
        // -10.
        QTest::newRow("9 over 1: Water destroys Fire") << 9 << 1 << -10 << "Bad Luck";
        QTest::newRow("5 over 9: Fire produces Earth") << 5 << 9 << 17 << "Auspicious";
        QTest::newRow("3 over 4: both Wood") << 3 << 4 << 0 << "Neutral";
        QTest::newRow("8 over 9") << 8 << 9 << 9 << "Good Luck";
        // Where the person's element destroys the palace's, the palace's weight is taken from the
        // person's: 1 - 2 = -1. The person comes first in the call, so 9 over 1 and 1 over 9
        // differ: -10 and -6.
        QTest::newRow("8 over 1: Earth destroys Water") << 8 << 1 << -1 << "Neutral";
        QTest::newRow("2 over 3: Wood destroys Earth") << 2 << 3 << -13 << "Inauspicious";
        QTest::newRow("6 over 8: Earth produces Metal") << 6 << 8 << 4 << "Good Luck";
        QTest::newRow("7 over 4: Metal destroys Wood") << 7 << 4 << 1 << "Neutral";
    }
    void familyScores()
    {
        QFETCH(int, person);
        QFETCH(int, earth);
        QFETCH(int, score);
        QFETCH(QString, verdict);
        QCOMPARE(FamilyScore(person, earth), score);
        QCOMPARE(FamilyVerdictOf(score).verdict, verdict);
    }
    void familyBands_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<int>("palette");
        // The rows stand on both sides of each limit: above 10, 4 to 10, -3 to 3, -10 to -4, and
        // below -10.
        QTest::newRow("11") << 11 << "Auspicious" << 0;
        QTest::newRow("10") << 10 << "Good Luck" << 1;
        QTest::newRow("4") << 4 << "Good Luck" << 1;
        QTest::newRow("3") << 3 << "Neutral" << 2;
        QTest::newRow("-3") << -3 << "Neutral" << 2;
        QTest::newRow("-4") << -4 << "Bad Luck" << 3;
        QTest::newRow("-10") << -10 << "Bad Luck" << 3;
        QTest::newRow("-11") << -11 << "Inauspicious" << 4;
    }
    void familyBands()
    {
        QFETCH(int, score);
        QFETCH(QString, verdict);
        QFETCH(int, palette);
        const FamilyVerdict v = FamilyVerdictOf(score);
        QCOMPARE(v.verdict, verdict);
        QCOMPARE(v.palette, palette);
        // Only the last palette takes white text. These numbers are not those of PairFortune,
        // where Bad Luck has 4 and Inauspicious 8.
        QCOMPARE(v.textColour, palette == 4 ? QvColour(0xFFFFFF) : QvColour(0));
    }

    // Opened for real from the Lo Pan window: the chart drives that very window
    // (no second one is loaded) and the Lo Pan window keeps the chart's year;
    // closed, the Lo Pan window is unloaded.
    void modalFromLoPan()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        // Results are gathered here and compared after the windows have closed. A failing QCOMPARE
        // returns from the function it stands in; inside a lambda that would skip accept() and
        // leave the modal window waiting.
        QStringList seen;
        // Queued before showModal because that call blocks until the window closes; the timer
        // fires inside its event loop, when the Lo Pan window is the active one.
        QTimer::singleShot(0, [&] {
            auto *loPan = qobject_cast<QvLoPan *>(QApplication::activeModalWidget());
            if (!loPan)
                return;
            loPan->compassClick(QPointF(3580, 1580)); // straight above: South
            // Queued before the button is clicked for the same reason: the click opens the chart
            // and does not return until the chart is closed.
            QTimer::singleShot(0, [&] {
                QWidget *chart = QApplication::activeModalWidget();
                seen << chart->objectName() << caption(chart, "Label39");
                combo(chart, "Combo2")->setListIndex(1950 - 1700);
                // Read while the chart is still open, to show that the Lo Pan window follows the
                // year at once and not only on closing.
                seen << combo(loPan, "Combo1")->currentText();
                // The Lo Pan window on screen is the one loaded under its name.
                QDialog *loaded = QvWindows::loaded(QStringLiteral("QvLoPan"));
                seen << (loaded == loPan ? "the one on screen" : loaded ? "another loaded" : "none loaded");
                // Closing the chart lets the click on Command1 return, and the outer lambda goes
                // on with the Lo Pan window.
                qobject_cast<QDialog *>(chart)->accept();
            });
            qvControl<QPushButton>(loPan, QStringLiteral("Command1"))->click();
            seen << combo(loPan, "Combo1")->currentText() << caption(loPan, "Label5");
            // Ends the outer showModal, so the comparison below is reached.
            loPan->accept();
        });
        QvWindows::showModal(QStringLiteral("QvLoPan"));
        QCOMPARE(seen, QStringList({ "QvChart", "180", "1950", "the one on screen", "1950", "Fifth Cycle" }));
        QVERIFY(!QvWindows::loaded(QStringLiteral("QvLoPan")));
    }

    // Opened for real from the main window: the Lo Pan window is loaded hidden,
    // outlives the chart and, shown later, keeps the chart's year without loading again.
    void modalFromMainWindow()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        fromMainWindow();
        QStringList seen;
        QTimer::singleShot(0, [&] {
            QWidget *chart = QApplication::activeModalWidget();
            combo(chart, "Combo2")->setListIndex(1990 - 1700);
            // Must be queued before the click on Command3, which blocks while the reading window
            // is open.
            QTimer::singleShot(0, [&] {
                QWidget *reading = QApplication::activeModalWidget();
                seen << reading->objectName() << caption(reading, "Label1") << caption(reading, "SSPanel1");
                qobject_cast<QDialog *>(reading)->accept();
            });
            qvControl<QPushButton>(chart, QStringLiteral("Command3"))->click();
            // Reached once the reading window has been accepted; it closes the chart and ends
            // showModal.
            qobject_cast<QDialog *>(chart)->accept();
        });
        QvWindows::showModal(QStringLiteral("QvChart"));
        QDialog *loPan = QvWindows::loaded(QStringLiteral("QvLoPan"));
        // Checked before the window is used again: the chart has closed, and the window it loaded
        // hidden must still be there.
        QVERIFY(loPan);
        QCOMPARE(int(BuildingPeriod), 7);
        // A second round with its own timer, this time for the Lo Pan window itself. The lambda
        // refers to loPan, which stays in scope until showModal returns.
        QTimer::singleShot(0, [&] {
            QWidget *shown = QApplication::activeModalWidget();
            // A window loaded anew would start at the year of the clock, so 1990 shows that the
            // old one was kept. Its compass still reads 0, although the chart was opened at 180.
            seen << (shown == loPan ? "same window" : "another window") << combo(shown, "Combo1")->currentText()
                 << caption(shown, "Label2");
            qobject_cast<QDialog *>(shown)->accept();
        });
        QvWindows::showModal(QStringLiteral("QvLoPan"));
        QCOMPARE(seen, QStringList({ "QvReading", "Reading : 180 degrees", "9", "same window", "1990", "Compass: 0" }));
    }

    // The main window's commands for the compass and the chart are live, and the
    // chart's command faces South first.
    void commandsLive_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("window");
        QTest::newRow("menu Lo Pan") << "v_lopan"
                                     << "QvLoPan";
        QTest::newRow("picture 0") << "Image10(0)"
                                   << "QvLoPan";
        QTest::newRow("menu Flying Star") << "v_flying"
                                          << "QvChart";
        QTest::newRow("picture 6") << "Image10(6)"
                                   << "QvChart";
    }
    void commandsLive()
    {
        QFETCH(QString, source);
        QFETCH(QString, window);
        const QvCommands::Command *c = QvCommands::find(source);
        // Ends the test before the pointer is used, in case the name of the menu entry or picture
        // is unknown.
        QVERIFY(c);
        QCOMPARE(c->window, window);
        QVERIFY(QvCommands::available(*c));
        // A facing unlike South, with matching values (3 times 15 is 45), so that a change by the
        // command can be told from no change.
        FacingMountain = 3;
        CompassBearing = 45;
        // The step that runs before the window opens is optional, so it is tested before the call.
        // The chart's commands use it to set South; those for the Lo Pan window must leave both
        // values as they are.
        if (c->setFirst)
            c->setFirst();
        const bool chart = window == QLatin1String("QvChart");
        QCOMPARE(int(FacingMountain), chart ? 12 : 3);
        QCOMPARE(int(CompassBearing), chart ? 180 : 45);
    }

    // The help toggle between 8490 and 11235 twips.
    void help()
    {
        QvWindowTestEnv env;
        // Set before the chart is built, so that it opens in its wide form with the help text
        // showing.
        Instruct = QvRuntime::True;
        fromMainWindow();
        QvChart w;
        // Twips divided by 15 give pixels: 11235 makes 749, and 8490 makes the 566 expected after
        // the click.
        QCOMPARE(w.width(), 749);
        QVERIFY(!qvControl(w, QStringLiteral("Label7"))->isHidden());
        shot(&w, QStringLiteral("chart-help"));
        qvControl<QAbstractButton>(w, QStringLiteral("Command2"))->click();
        QCOMPARE(w.width(), 566);
    }
};

QV_TEST_MAIN(TestQvChart)
#include "tst_qvchart.moc"
