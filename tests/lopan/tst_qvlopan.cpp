// The Lo Pan compass window: periods and eras of building years, the period
// chart, bearings to mountains and directions from clicks on the compass, the
// live read-outs, the year list, the Flying Stars button and the window loaded
// hidden; and the energy cycle window that reads its year list.
#include <QtTest>
#include <QLabel>
#include <QPushButton>

#include "QvControls.h"
#include "QvEnergy.h"
#include "QvGlobal.h"
#include "QvLoPan.h"
#include "QvLoPanFace.h"
#include "QvLoPanRules.h"
#include "QvLoPanTestKit.h"
#include "QvLoPanWindows.h"
#include "QvMainAccess.h"
#include "QvPictures.h"
#include "QvPlatform.h"
#include "QvTables.h"
#include "QvTestSupport.h"
#include "QvWindowTest.h"

using namespace QvGlobal;
using namespace QvLoPanTest;

namespace {
// Finds the building year list by its control name. QvLoPan and QvEnergy both carry a list named
// Combo1, so the tests of either window can share this helper and selectYear.
QvComboBox *years(QWidget *w)
{
    return qvControl<QvComboBox>(w, QStringLiteral("Combo1"));
}
// Turns a year into a list position: row 0 is 1700, so 1990 becomes index 290. The year has to lie
// in the list, which ends 20 years after the current year of the test.
void selectYear(QWidget *w, int year)
{
    years(w)->setListIndex(year - 1700);
}
// Reads one of the two sign pictures: k is 0 for the facing sign and 1 for the sitting sign. The
// pixmap becomes a QImage because QImage has an equality operator that compares pixels, while
// QPixmap has none.
QImage picture(QWidget *w, int k)
{
    return qvControl<QLabel>(w, qvArrayName(QStringLiteral("Image3"), k))->pixmap().toImage();
}
// Converts the stored picture the same way as picture(), so that the two results can be compared
// directly.
QImage store(const QString &s, int k)
{
    return QvMain::storePicture(s, k).toImage();
}
QWidget *face(QvLoPan &w)
{
    return qvControl(w, QStringLiteral("Image1"));
}
// Chooses a bearing as a user would, with a press and a release at the same point. Bearings run
// clockwise from straight below: 0 is below the centre, 90 to the left, 180 above and 270 to the
// right.
void clickAt(QvLoPan &w, double bearing)
{
    const QPointF px = pointAtBearing(bearing, QvLoPanRules::LoPanCentre);
    sendMouse(face(w), QEvent::MouseButtonPress, px);
    sendMouse(face(w), QEvent::MouseButtonRelease, px);
}
// Gives a line's end points in twips, the unit the compass geometry is kept in. At 15 twips to a
// pixel the centre at 3580 lies about 238.67 pixels in, so a comparison in pixels would lose
// precision.
QLineF line(QWidget *w, const char *name)
{
    return qvControl<QvLine>(w, QString::fromLatin1(name))->twips;
}
} // namespace

// Each test declares its QvWindowTestEnv before it builds a window on the stack, so the window is
// destroyed first and the environment outlives it. FacingMountain, CompassBearing and
// BuildingPeriod are globals shared by the windows, so a test that depends on a starting value
// sets it itself. Slots ending in _data supply the rows for the slot of the same name.
class TestQvLoPan : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once before the first test. The windows are registered here because some
    // tests load QvLoPan by name instead of constructing it.
    void initTestCase()
    {
        RegisterLoPanWindows();
    }
    // Qt Test calls this after each test and each data row, also after a failed one. A QvLoPan
    // loaded by name stays loaded with its selected year, so without the unload that state would
    // carry over into the next test.
    void cleanup() { QvWindows::unload(QStringLiteral("QvLoPan")); }

    // The year list's selection gives era, cycle and period by folding the
    // year into 1864..2043 by steps of 180 years.
    void periodOfYear_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("era");
        QTest::addColumn<QString>("cycle");
        QTest::addColumn<int>("period");
        // Worked through: 1700 + 180 = 1880, which is 16 years after 1864 and so inside the first
        // block of 20 years, period 1.
        QTest::newRow("1700 folds to 1880") << 1700 << "Upper Era"
                                            << "First Cycle" << 1;
        // The last year before the base range: 1863 + 180 = 2043, 179 years after 1864. 179 / 20
        // gives 8 whole blocks, so this is period 9.
        QTest::newRow("1863 folds to 2043") << 1863 << "Lower Era"
                                            << "Ninth Cycle" << 9;
        QTest::newRow("1864") << 1864 << "Upper Era"
                              << "First Cycle" << 1;
        QTest::newRow("1883") << 1883 << "Upper Era"
                              << "First Cycle" << 1;
        QTest::newRow("1884") << 1884 << "Upper Era"
                              << "Second Cycle" << 2;
        // An era spans three periods, or 60 years: periods 1 to 3 are Upper, 4 to 6 Middle and 7
        // to 9 Lower. 1943 is 79 years after 1864, so three whole blocks have passed and it is
        // still period 4; one year later period 5 begins.
        QTest::newRow("1943") << 1943 << "Middle Era"
                              << "Fourth Cycle" << 4;
        QTest::newRow("1944") << 1944 << "Middle Era"
                              << "Fifth Cycle" << 5;
        QTest::newRow("1983") << 1983 << "Middle Era"
                              << "Sixth Cycle" << 6;
        QTest::newRow("1984") << 1984 << "Lower Era"
                              << "Seventh Cycle" << 7;
        QTest::newRow("2023") << 2023 << "Lower Era"
                              << "Eighth Cycle" << 8;
        QTest::newRow("2024") << 2024 << "Lower Era"
                              << "Ninth Cycle" << 9;
        QTest::newRow("2026 this year") << 2026 << "Lower Era"
                                        << "Ninth Cycle" << 9;
        QTest::newRow("2043") << 2043 << "Lower Era"
                              << "Ninth Cycle" << 9;
        QTest::newRow("2044 starts again") << 2044 << "Upper Era"
                                           << "First Cycle" << 1;
    }
    void periodOfYear()
    {
        QFETCH(int, year);
        QFETCH(QString, era);
        QFETCH(QString, cycle);
        QFETCH(int, period);
        QvWindowTestEnv env;
        QvLoPan w;
        // These values are set after the window is built, so whatever its constructor does to them
        // cannot affect the result. 7 and 105 belong together, since a mountain is 15 degrees wide
        // and 7 * 15 = 105.
        FacingMountain = 7;
        CompassBearing = 105;
        // Zero is not a period, so the check below passes only if the selection itself writes
        // BuildingPeriod. This also holds when the chosen year is already the selected one:
        // choosing it again still has to set the period.
        BuildingPeriod = 0;
        selectYear(&w, year);
        QCOMPARE(caption(&w, "Label4"), era);
        QCOMPARE(caption(&w, "Label5"), cycle);
        QCOMPARE(int(BuildingPeriod), period);
        QCOMPARE(caption(&w, "SSPanel3(4)"), QString::number(period));
        // A new year leaves the facing choice alone.
        QCOMPARE(int(FacingMountain), 7);
        QCOMPARE(int(CompassBearing), 105);
    }

    // The chart of every period: the Lo Shu square moved on so the period is in the centre.
    void periodChart_data()
    {
        QTest::addColumn<int>("period");
        // The order of the nine stars is the index order of the SSPanel3 array, 0 to 8, with South
        // in the top row. Index 4 is therefore the centre, and the other tests rely on the same
        // numbering.
        QTest::addColumn<QString>("stars"); // SE S SW E C W NE N NW
        QTest::newRow("1") << 1 << "9 5 7 8 1 3 4 6 2";
        QTest::newRow("2") << 2 << "1 6 8 9 2 4 5 7 3";
        QTest::newRow("3") << 3 << "2 7 9 1 3 5 6 8 4";
        QTest::newRow("4") << 4 << "3 8 1 2 4 6 7 9 5";
        // The base square, from which the other rows follow: add period - 5 to each star and wrap
        // within 1 to 9. For period 8 the shift is 3, so South East goes from 4 to 7, and South
        // from 9 to 12, which wraps to 3.
        QTest::newRow("5 the Lo Shu") << 5 << "4 9 2 3 5 7 8 1 6";
        QTest::newRow("6") << 6 << "5 1 3 4 6 8 9 2 7";
        QTest::newRow("7") << 7 << "6 2 4 5 7 9 1 3 8";
        QTest::newRow("8") << 8 << "7 3 5 6 8 1 2 4 9";
        QTest::newRow("9") << 9 << "8 4 6 7 9 2 3 5 1";
    }
    void periodChart()
    {
        QFETCH(int, period);
        QFETCH(QString, stars);
        QvWindowTestEnv env;
        QvLoPan w;
        // Draws the chart directly from a period number, without going through the year list, so a
        // failure here points at the chart and not at the folding of years.
        w.showPeriodChart(period);
        QCOMPARE(nine(&w, "SSPanel3"), stars);
    }

    // Each star keeps its own colours and text wherever it stands.
    void periodChartColours()
    {
        QvWindowTestEnv env;
        QvLoPan w;
        // 2010 is 146 years after 1864; seven whole blocks of 20 years have passed, which makes it
        // period 8 and puts star 8 in the centre.
        selectYear(&w, 2010); // period 8
        QLabel *centre = qvControl<QLabel>(w, QStringLiteral("SSPanel3(4)"));
        QCOMPARE(centre->text(), QStringLiteral("8"));
        QCOMPARE(centre->toolTip(), QStringLiteral("8 - White Earth Star (Ken)"));
        QCOMPARE(fore(centre), QColor(0, 0, 0));
        QCOMPARE(back(centre), QColor(255, 255, 255));
        // Text and background are both checked, because star 2 reverses the colours of star 8:
        // white on black here, black on white in the centre. Setting the background alone would
        // leave one of them unreadable.
        QLabel *northEast = qvControl<QLabel>(w, QStringLiteral("SSPanel3(6)"));
        QCOMPARE(northEast->text(), QStringLiteral("2"));
        QCOMPARE(northEast->toolTip(), QStringLiteral("2 - Black Earth Star (K'un)"));
        QCOMPARE(fore(northEast), QColor(255, 255, 255));
        QCOMPARE(back(northEast), QColor(0, 0, 0));
        QLabel *south = qvControl<QLabel>(w, QStringLiteral("SSPanel3(1)"));
        QCOMPARE(south->toolTip(), QStringLiteral("3 - Green Wood Star (Chen)"));
        QCOMPARE(back(south), QColor(0, 255, 0));
        QLabel *west = qvControl<QLabel>(w, QStringLiteral("SSPanel3(5)"));
        QCOMPARE(west->toolTip(), QStringLiteral("1 - White Water Star (K'an)"));
        QLabel *northWest = qvControl<QLabel>(w, QStringLiteral("SSPanel3(8)"));
        QCOMPARE(northWest->text(), QStringLiteral("9"));
        QCOMPARE(back(northWest), QColor(255, 0, 255));
    }

    // A click's bearing gives the whole degrees (halves to even), the facing
    // mountain (from the unrounded bearing), its direction and the sitting mountain.
    void clickBearing_data()
    {
        QTest::addColumn<double>("bearing");
        QTest::addColumn<int>("whole");
        QTest::addColumn<int>("mountain");
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QString>("facing");
        QTest::addColumn<QString>("sitting");
        QTest::newRow("0 straight below") << 0.0 << 0 << 0 << "North"
                                          << "Tzu"
                                          << "Wu";
        QTest::newRow("7.4") << 7.4 << 7 << 0 << "North"
                             << "Tzu"
                             << "Wu";
        // The boundary between mountains 0 and 1. A mountain is 15 degrees wide and centred on its
        // own bearing, so mountain 0 reaches from 352.5 up to, but not including, 7.5. The number
        // is (bearing + 7.5) / 15 rounded down, with 24 wrapping to 0.
        QTest::newRow("7.5") << 7.5 << 8 << 1 << "North"
                             << "Kuei"
                             << "Ting";
        QTest::newRow("8.5 to even") << 8.5 << 8 << 1 << "North"
                                     << "Kuei"
                                     << "Ting";
        QTest::newRow("22.4") << 22.4 << 22 << 1 << "North"
                              << "Kuei"
                              << "Ting";
        // Shows why the mountain must come from the unrounded bearing: (22.5 + 7.5) / 15 = 2, but
        // the rounded 22 would give 29.5 / 15, which rounds down to 1. The direction changes here
        // too, since each of the eight directions covers three mountains.
        QTest::newRow("22.5") << 22.5 << 22 << 2 << "North East"
                              << "Ch'ou"
                              << "Wei";
        QTest::newRow("45 Ken") << 45.0 << 45 << 3 << "North East"
                                << "Ken"
                                << "K'un";
        QTest::newRow("90 left") << 90.0 << 90 << 6 << "East"
                                 << "Mao"
                                 << "Yu";
        QTest::newRow("180 straight above") << 180.0 << 180 << 12 << "South"
                                            << "Wu"
                                            << "Tzu";
        QTest::newRow("337.4") << 337.4 << 337 << 22 << "North West"
                               << "Hai"
                               << "Szu";
        QTest::newRow("337.5") << 337.5 << 338 << 23 << "North"
                               << "Jen"
                               << "Ping";
        QTest::newRow("352.4") << 352.4 << 352 << 23 << "North"
                               << "Jen"
                               << "Ping";
        // The wrap back to the first mountain: (352.5 + 7.5) / 15 = 24, which becomes 0. The whole
        // degrees round to the even 352, a value that on its own would still belong to mountain
        // 23.
        QTest::newRow("352.5") << 352.5 << 352 << 0 << "North"
                               << "Tzu"
                               << "Wu";
        // The whole degrees are not folded back to 0, so CompassBearing can hold 360 as well as 0.
        // Code that reads it has to accept both for North.
        QTest::newRow("359.5 to 360") << 359.5 << 360 << 0 << "North"
                                      << "Tzu"
                                      << "Wu";
        QTest::newRow("359.9") << 359.9 << 360 << 0 << "North"
                               << "Tzu"
                               << "Wu";
    }
    // One click has to update the globals and the labels together. The sitting mountain is the one
    // opposite, 12 places on: facing 3 (Ken) sits at 15 (K'un), and facing 23 (Jen) sits at 35 -
    // 24 = 11 (Ping).
    void clickBearing()
    {
        QFETCH(double, bearing);
        QFETCH(int, whole);
        QFETCH(int, mountain);
        QFETCH(QString, direction);
        QFETCH(QString, facing);
        QFETCH(QString, sitting);
        QvWindowTestEnv env;
        QvLoPan w;
        clickAt(w, bearing);
        QCOMPARE(int(CompassBearing), whole);
        QCOMPARE(int(FacingMountain), mountain);
        QCOMPARE(caption(&w, "Label2"), QStringLiteral("Compass: ") + QString::number(whole));
        QCOMPARE(caption(&w, "Label9"), direction);
        QCOMPARE(caption(&w, "Label6(0)"), facing);
        QCOMPARE(caption(&w, "Label6(1)"), sitting);
    }

    // The sign pictures come from the main window's stores: animals, stems and trigrams.
    void signPictures()
    {
        QvWindowTestEnv env;
        QvLoPan w;
        // The three clicks go to one window, so each must also replace the pictures left by the
        // click before. They are chosen to need a different store each time: animals, then
        // trigrams, then stems.
        clickAt(w, 0.0);
        QCOMPARE(picture(&w, 0), store(QStringLiteral("Image6"), 0)); // the Rat
        QCOMPARE(picture(&w, 1), store(QStringLiteral("Image6"), 6)); // the Horse
        clickAt(w, 45.0);
        QCOMPARE(picture(&w, 0), store(QStringLiteral("Image9"), 5)); // Ken
        QCOMPARE(picture(&w, 1), store(QStringLiteral("Image9"), 1)); // K'un
        // 345 degrees is the middle of mountain 23. Jen is the ninth of the ten stems and Ping the
        // third, which gives the indexes 8 and 2 counted from 0.
        clickAt(w, 345.0); // Jen, sitting Ping
        QCOMPARE(picture(&w, 0), store(QStringLiteral("Image5"), 8));
        QCOMPARE(picture(&w, 1), store(QStringLiteral("Image5"), 2));
    }

    // The cross-hairs run from the centre 3400 twips towards the click, back
    // the other way, and across at right angles.
    void crossHairs()
    {
        QvWindowTestEnv env;
        QvLoPan w;
        // Compared without a tolerance because no angle has been computed yet. The end point is
        // 3580 - 3400 = 180, straight above the centre.
        QCOMPARE(line(&w, "Line1"), QLineF(3580, 3580, 3580, 180)); // design: towards South at the top
        clickAt(w, 90.0); // to the left: East
        const QLineF facing = line(&w, "Line1");
        QCOMPARE(facing.p1(), QPointF(3580, 3580));
        // The end point comes from an angle, so it may miss the whole number by a fraction of a
        // twip; half a twip is far less than a pixel. Pointing left, x is 3580 - 3400 = 180 and y
        // stays at the centre.
        QVERIFY(qAbs(facing.x2() - 180) < 0.5 && qAbs(facing.y2() - 3580) < 0.5);
        const QLineF sitting = line(&w, "Line2");
        // Line2 has its far end in p1, unlike Line1, which starts at the centre. Its x is 3580 +
        // 3400 = 6980, directly opposite the click.
        QVERIFY(qAbs(sitting.x1() - 6980) < 0.5 && qAbs(sitting.y1() - 3580) < 0.5);
        const QLineF across = line(&w, "Line3");
        // Line3 spans the full width of the cross. With the facing line horizontal it stands
        // vertical, from 6980 at the bottom to 180 at the top.
        QVERIFY(qAbs(across.x1() - 3580) < 0.5 && qAbs(across.y1() - 6980) < 0.5);
        QVERIFY(qAbs(across.x2() - 3580) < 0.5 && qAbs(across.y2() - 180) < 0.5);
    }

    // The exact centre has no direction: nothing changes.
    void clickOnCentreIgnored()
    {
        QvWindowTestEnv env;
        QvLoPan w;
        FacingMountain = 5;
        CompassBearing = 75;
        // The position has to stay fractional. Rounded to pixel 239 it would be 3585 twips, 5 away
        // from the centre, and that point does have a bearing.
        const QPointF centre(3580.0 / 15, 3580.0 / 15);
        sendMouse(face(w), QEvent::MouseButtonPress, centre);
        QCOMPARE(int(FacingMountain), 5);
        QCOMPARE(int(CompassBearing), 75);
        QCOMPARE(caption(&w, "Label2"), QStringLiteral("Compass: 0"));
        // The button staying disabled shows that the press did not count as a choice of facing; a
        // click elsewhere on the compass would enable it.
        QVERIFY(!qvControl<QPushButton>(w, QStringLiteral("Command1"))->isEnabled());
    }

    // Moving the mouse reads the bearing and direction under it and changes nothing else.
    void mouseMove()
    {
        QvWindowTestEnv env;
        QvLoPan w;
        QPushButton *flying = qvControl<QPushButton>(w, QStringLiteral("Command1"));
        // No facing has been chosen yet, so the live labels must work from the mouse position
        // alone. 100.4 is shown as 100 and lies in East, which covers 67.5 to 112.5.
        sendMouse(face(w), QEvent::MouseMove, pointAtBearing(100.4, 3580));
        QCOMPARE(caption(&w, "Label1"), QStringLiteral("100"));
        QCOMPARE(caption(&w, "Label9"), QStringLiteral("East"));
        QVERIFY(!flying->isEnabled());

        clickAt(w, 180.0);
        QVERIFY(flying->isEnabled());
        const QLineF before = line(&w, "Line1");
        // Label9 is shared: a click writes it and so does a move, so it now says West. Label2,
        // Label6, the globals and the cross-hairs belong to the click and must still describe 180
        // degrees.
        sendMouse(face(w), QEvent::MouseMove, pointAtBearing(280.4, 3580));
        QCOMPARE(caption(&w, "Label1"), QStringLiteral("280"));
        QCOMPARE(caption(&w, "Label9"), QStringLiteral("West"));
        QCOMPARE(caption(&w, "Label2"), QStringLiteral("Compass: 180"));
        QCOMPARE(caption(&w, "Label6(0)"), QStringLiteral("Wu"));
        QCOMPARE(int(CompassBearing), 180);
        QCOMPARE(int(FacingMountain), 12);
        QCOMPARE(line(&w, "Line1"), before);
    }

    // A double-click reads the bearing its first press has just chosen.
    void doubleClickOpensReading()
    {
        QvWindowTestEnv env;
        QvLoPan w;
        // The hook copies the bearing at the moment the window is opened, which a check made
        // afterwards could not prove. No bearing is negative, so -1 remains if the hook never
        // runs.
        int bearingSeen = -1;
        QvWindows::setOpenHook([&](const QString &) { bearingSeen = CompassBearing; });
        const QPointF px = pointAtBearing(135.0, 3580);
        // Qt delivers a double-click as press, release and then the double-click event, and the
        // test keeps that order. The press sets the bearing that the reading uses; the
        // double-click event alone would find the old one.
        sendMouse(face(w), QEvent::MouseButtonPress, px);
        sendMouse(face(w), QEvent::MouseButtonRelease, px);
        sendMouse(face(w), QEvent::MouseButtonDblClick, px);
        // The hook refers to a local variable, so it is removed before the comparisons. A failed
        // QCOMPARE returns from the function at once and would otherwise leave a hook pointing at
        // a variable that is gone.
        QvWindows::setOpenHook(nullptr);
        QCOMPARE(QvWindows::opened(), QStringList { QStringLiteral("QvReading") });
        QCOMPARE(bearingSeen, 135);
    }

    // The direction read-out keeps the bearing read-out's margin on the right.
    void readoutMargins()
    {
        QvWindowTestEnv env;
        QvLoPan w;
        QWidget *picture = qvControl(w, QStringLiteral("Picture1"));
        QWidget *live = qvControl(w, QStringLiteral("Label1"));
        QWidget *direction = qvControl(w, QStringLiteral("Label9"));
        // QRect::right() is x + width - 1, so the extra - 1 gives the true gap. For a label at x
        // 80 and 20 wide in a picture of 110, right() is 99 and the gap is 10.
        QCOMPARE(picture->width() - direction->geometry().right() - 1, live->x());
        QCOMPARE(qvControl(w, QStringLiteral("Image1"))->size(), picture->size());
    }

    // The year list runs from 1700 to this year plus 20 and selects this year.
    void yearList()
    {
        // The date is fixed because the length of the list and its selection depend on it. With
        // 2026 the list ends at 2046: 2046 - 1700 + 1 = 347 entries, and 2026 is at index 326.
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Record, QDateTime(QDate(2026, 6, 15), QTime(10, 30)));
        QvLoPan w;
        QvComboBox *list = years(&w);
        QCOMPARE(list->count(), 347);
        QCOMPARE(list->itemText(0), QStringLiteral("1700"));
        QCOMPARE(list->itemText(346), QStringLiteral("2046"));
        QCOMPARE(list->listIndex(), 326);
        QCOMPARE(list->currentText(), QStringLiteral("2026"));
        QCOMPARE(int(BuildingPeriod), 9);
        // CompassCentre is compared as a float, hence the f suffix, so that both sides of QCOMPARE
        // have the same type.
        QCOMPARE(CompassCentre, 3580.0f);
    }

    // Before a click the read-outs show their design values and Flying Stars is off.
    void designState()
    {
        QvWindowTestEnv env;
        // Set before the window is built, unlike in the other tests: this shows that construction
        // neither overwrites an earlier choice nor displays it in the labels.
        FacingMountain = 3;
        CompassBearing = 45;
        QvLoPan w;
        QCOMPARE(caption(&w, "Label2"), QStringLiteral("Compass: 0"));
        QCOMPARE(caption(&w, "Label1"), QStringLiteral("0"));
        // The design texts describe the cross-hairs as drawn, pointing up to South, and are not
        // worked out from the 0 in the bearing labels. A click at bearing 0 would give North and
        // Tzu.
        QCOMPARE(caption(&w, "Label9"), QStringLiteral("South"));
        QCOMPARE(caption(&w, "Label6(0)"), QStringLiteral("Wu"));
        QCOMPARE(caption(&w, "Label6(1)"), QStringLiteral("Tzu"));
        QVERIFY(!qvControl<QPushButton>(w, QStringLiteral("Command1"))->isEnabled());
        QCOMPARE(int(FacingMountain), 3);
        QCOMPARE(int(CompassBearing), 45);
    }

    // Loaded hidden for another window: labels and chart are filled at once
    // and the window keeps its state until it is shown and closed.
    void loadedHidden()
    {
        QvWindowTestEnv env;
        QDialog *d = QvWindows::load(QStringLiteral("QvLoPan"));
        QVERIFY(d);
        QVERIFY(!d->isVisible());
        QCOMPARE(QvWindows::loaded(QStringLiteral("QvLoPan")), d);
        QCOMPARE(caption(d, "Label4"), QStringLiteral("Lower Era"));
        QCOMPARE(caption(d, "Label5"), QStringLiteral("Ninth Cycle"));
        QCOMPARE(nine(d, "SSPanel3"), QStringLiteral("8 4 6 7 9 2 3 5 1"));
        // Star 8 is found at index 0 in period 9, because the shift is 4 and the South East star
        // of the base square is 4. Its tooltip is the same one it has in the centre in period 8.
        QCOMPARE(qvControl<QLabel>(d, QStringLiteral("SSPanel3(0)"))->toolTip(),
            QStringLiteral("8 - White Earth Star (Ken)"));
        selectYear(d, 1950);
        // A second load must return the window that already exists, with its year still selected.
        // A fresh one would have gone back to the current year and to that year's period.
        QCOMPARE(QvWindows::load(QStringLiteral("QvLoPan")), d);
        QCOMPARE(years(d)->currentText(), QStringLiteral("1950"));
        QCOMPARE(int(BuildingPeriod), 5);
    }

    // The help toggle: the strip opens with Instruct on.
    void helpToggle()
    {
        QvWindowTestEnv env;
        // Set before construction, because the window decides while it is being built whether the
        // help strip starts open.
        Instruct = QvRuntime::True;
        QvLoPan w;
        QPushButton *help = qvControl<QPushButton>(w, QStringLiteral("Command4"));
        QCOMPARE(help->text(), QStringLiteral("<< Help"));
        QCOMPARE(w.width(), 792);
        // isHidden() is used because the window has not been shown: isVisible() would be false for
        // its children in both states, while isHidden() tells whether the label itself was hidden.
        QVERIFY(!qvControl(w, QStringLiteral("Label10"))->isHidden());
        help->click();
        QCOMPARE(help->text(), QStringLiteral("Help >>"));
        // Closing the strip takes 792 - 613 = 179 pixels off the window's width, so the label is
        // not merely hidden inside an unchanged frame.
        QCOMPARE(w.width(), 613);
        QVERIFY(qvControl(w, QStringLiteral("Label10"))->isHidden());
        shot(&w, QStringLiteral("lopan"));
        clickAt(w, 200.0);
        help->click();
        shot(&w, QStringLiteral("lopan-help"));
    }

    // The buttons open the reading, the chart, the energy cycle and the topic page.
    void buttons()
    {
        QvWindowTestEnv env;
        QvLoPan w;
        // Needed first: Command1 is disabled until a facing is chosen, and click() on a disabled
        // button does nothing, so QvChart would be missing from the list.
        clickAt(w, 10.0);
        qvControl<QPushButton>(w, QStringLiteral("Command1"))->click();
        qvControl<QPushButton>(w, QStringLiteral("Command5"))->click();
        QCOMPARE(QvWindows::opened(), QStringList({ QStringLiteral("QvChart"), QStringLiteral("QvEnergy") }));
    }

    // The energy cycle of a building year: ruling stars, levels, first years and the marker.
    void energyCycle_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("era");
        QTest::addColumn<QString>("cycle");
        QTest::addColumn<QString>("stars");
        QTest::addColumn<QString>("levels");
        QTest::addColumn<QString>("firstYears");
        QTest::addColumn<int>("markedColumn");
        // 1990 is in period 7, so the columns start with star 7 and the year 1984, then advance by
        // one star and 20 years each, with 9 followed by 1. The marked column is the one that
        // holds the current year of the test: column 2 runs from 2024 to 2043.
        QTest::newRow("1990") << 1990 << "Lower Era"
                              << "Seventh Cycle"
                              << "7 8 9 1 2 3 4 5 6"
                              << "H F D D N R D D R"
                              << "1984 2004 2024 2044 2064 2084 2104 2124 2144" << 2;
        // The columns use the folded year: 1700 counts as 1880, so the first one starts at 1864
        // and not at 1684. The ninth, from 2024, is the last that can hold the current year.
        QTest::newRow("1700") << 1700 << "Upper Era"
                              << "First Cycle"
                              << "1 2 3 4 5 6 7 8 9"
                              << "H F R G G G G G G"
                              << "1864 1884 1904 1924 1944 1964 1984 2004 2024" << 8;
        QTest::newRow("2030") << 2030 << "Lower Era"
                              << "Ninth Cycle"
                              << "9 1 2 3 4 5 6 7 8"
                              << "H F D D N D D N R"
                              << "2024 2044 2064 2084 2104 2124 2144 2164 2184" << 0;
    }
    void energyCycle()
    {
        QFETCH(int, year);
        QFETCH(QString, era);
        QFETCH(QString, cycle);
        QFETCH(QString, stars);
        QFETCH(QString, levels);
        QFETCH(QString, firstYears);
        QFETCH(int, markedColumn);
        QvWindowTestEnv env;
        QvEnergy w;
        selectYear(&w, year);
        QCOMPARE(caption(&w, "Label41"), era);
        QCOMPARE(caption(&w, "Label51"), cycle);
        QCOMPARE(nine(&w, "Label7"), stars);
        QCOMPARE(nine(&w, "Label10"), levels);
        QCOMPARE(nine(&w, "Label11"), firstYears);
        QLabel *marker = qvControl<QLabel>(w, QStringLiteral("Label12"));
        QVERIFY(!marker->isHidden());
        // The marker starts 2 pixels left of the star label in its column, so it is compared with
        // that label's position and not with a fixed number, which would break if the columns
        // moved.
        QCOMPARE(marker->x(), qvControl(w, qvArrayName(QStringLiteral("Label7"), markedColumn))->x() - 2);
        QLabel *first = qvControl<QLabel>(w, QStringLiteral("Label10(0)"));
        QCOMPARE(first->toolTip(), QStringLiteral("Highest"));
        QCOMPARE(back(first), QColor(255, 0, 0));
    }

    void energyDetails()
    {
        QvWindowTestEnv env;
        QvEnergy w;
        selectYear(&w, 1864);
        // The span includes its last year: 1864 + 19 = 1883, and the next column starts at 1884.
        QCOMPARE(qvControl<QLabel>(w, QStringLiteral("Label7(0)"))->toolTip(), QStringLiteral("1864 : 1883"));
        QCOMPARE(qvControl<QLabel>(w, QStringLiteral("Label10(1)"))->toolTip(), QStringLiteral("Falling"));
        QCOMPARE(back(qvControl<QLabel>(w, QStringLiteral("Label10(1)"))), QColor(0, 255, 255));
        // The legend has names in Label3 and colours in Label2 under the same index, so the two
        // arrays here must stay in step. Falling and its light blue at index 3 match the tooltip
        // and background checked on the second column above.
        const char *names[7] = { "Highest", "Good", "Rising", "Falling", "Neutral", "Dead", "Bad" };
        const QColor colours[7] = { QColor(255, 0, 0), QColor(255, 255, 0), QColor(0, 255, 0), QColor(0, 255, 255),
            QColor(192, 192, 192), QColor(128, 128, 128), QColor(0, 0, 0) };
        for (int k = 0; k < 7; ++k) {
            QCOMPARE(caption(&w, "Label3", k), QString::fromLatin1(names[k]));
            QCOMPARE(back(qvControl(w, qvArrayName(QStringLiteral("Label2"), k))), colours[k]);
        }
        shot(&w, QStringLiteral("energy"));
    }

    // No column holds this year: the marker is not shown on a wrong one.
    void energyMarkerHidden()
    {
        // In 2050 the list runs on to 2070, so the current year can itself be chosen, although it
        // lies beyond the last column of period 1.
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Record, QDateTime(QDate(2050, 3, 1), QTime(9, 0)));
        QvEnergy w;
        selectYear(&w, 1870); // period 1: 1864 to 2043
        QVERIFY(qvControl(w, QStringLiteral("Label12"))->isHidden());
        // The chosen year is now also the current year, but the columns show the folded cycle from
        // 1864 to 2043. The marker goes by the real year 2050, so it must stay hidden.
        selectYear(&w, 2050); // folds to 1870: period 1 again
        QCOMPARE(nine(&w, "Label11").left(4), QStringLiteral("1864"));
        QVERIFY(qvControl(w, QStringLiteral("Label12"))->isHidden());
    }

    // Opened over the Lo Pan window it starts at its year, and changing the
    // year here leaves the Lo Pan window's year, chart and period alone.
    void energyLeavesLoPanAlone()
    {
        QvWindowTestEnv env;
        QDialog *loPan = QvWindows::load(QStringLiteral("QvLoPan"));
        selectYear(loPan, 1990);
        // Taken while 1990 is selected, before the second window exists, to be compared once that
        // window has gone.
        const QString chart = nine(loPan, "SSPanel3");
        {
            // The inner block destroys the energy window before the checks below, so they cover
            // what closing it does as well as the change of year.
            QvEnergy w(loPan);
            QCOMPARE(years(&w)->currentText(), QStringLiteral("1990"));
            selectYear(&w, 1950);
            QCOMPARE(caption(&w, "Label51"), QStringLiteral("Fifth Cycle"));
        }
        QCOMPARE(years(loPan)->currentText(), QStringLiteral("1990"));
        QCOMPARE(caption(loPan, "Label5"), QStringLiteral("Seventh Cycle"));
        QCOMPARE(nine(loPan, "SSPanel3"), chart);
        // 1990 is period 7 and 1950 is period 5. BuildingPeriod is global, so a 5 here would mean
        // that the energy window's year had leaked into the Lo Pan window's state.
        QCOMPARE(int(BuildingPeriod), 7);
    }
};

// The test class is declared in a .cpp file with Q_OBJECT, so the moc output has to be included at
// the end of this same file. Qt Test finds the private slots through that meta-object, and without
// the include the program would not link.
QV_TEST_MAIN(TestQvLoPan)
#include "tst_qvlopan.moc"
