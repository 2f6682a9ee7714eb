// Colour matching: the three bands of an element from the list, the direction
// pictures and the compass, the colour store and the details viewer.
#include <QtTest>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "QvAstrologyWindows.h"
#include "QvControls.h"
#include "QvGlobal.h"
#include "QvMainAccess.h"
#include "QvMatch.h"
#include "QvPeople.h"
#include "QvPerson.h"
#include "QvPictures.h"
#include "QvPlatform.h"
#include "QvTables.h"
#include "QvTestSupport.h"
#include "QvWindowTest.h"

using namespace QvGlobal;

namespace {
QString text(QWidget *w, const QString &name)
{
    return qvControl<QLabel>(w, name)->text();
}
// Label1(0) to (17) are the visible swatches in three bands of six: 0 to 5 the chosen element, 6
// to 11 its enhancer, 12 to 17 its reducer. The tooltip holds the colour's name, yin or yang, and
// direction.
QString swatchTip(QWidget *w, int k)
{
    return qvControl<QLabel>(w, qvArrayName(QStringLiteral("Label1"), k))->toolTip();
}
// Takes the swatch's colour from its palette, so it can be read without showing the window.
QColor swatchColour(QWidget *w, int k)
{
    return qvControl<QLabel>(w, qvArrayName(QStringLiteral("Label1"), k))->palette().color(QPalette::Window);
}
QvComboBox *elements(QWidget *w)
{
    return qvControl<QvComboBox>(w, QStringLiteral("Combo1"));
}
// A mouse button released over the compass picture at (x, y) pixels.
void releaseOnCompass(QWidget *w, const QPointF &at)
{
    // The events are built by hand because the table needs half pixels, such as the centre at
    // 79.5, and points beyond the picture's edge, such as -20.5. QTest::mouseClick takes whole
    // pixels.
    QWidget *compass = qvControl(w, QStringLiteral("Picture1"));
    QMouseEvent press(
        QEvent::MouseButtonPress, at, compass->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // For a release, the button that caused the event is the left one, but the buttons still held
    // are none. The press before it names the left button in both places.
    QMouseEvent release(
        QEvent::MouseButtonRelease, at, compass->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // Sent straight to the picture, with no hit test, so points outside its area arrive too. The
    // press goes first, as in a real click, and both are handled before the function returns.
    QApplication::sendEvent(compass, &press);
    QApplication::sendEvent(compass, &release);
}
} // namespace

// The window opens at the element in PreferredElement. Afterwards the list, a direction picture or
// a release on the compass can change the element, and each way must leave list, headings and
// swatches in agreement. The tests set the globals first, build QvMatch, act on a control and then
// read the others.
class TestQvMatch : public QObject {
    Q_OBJECT
private slots:

    // The bands of each element: the element, its enhancer (the one producing it)
    // and its reducer (the one destroying it), with the first and last swatch of each.
    void bandsOfEachElement_data()
    {
        // Elements are numbered Wood 0, Fire 1, Earth 2, Metal 3, Water 4. The enhancer is one
        // step back, (e + 4) % 5, and the reducer two steps back, (e + 3) % 5: Earth (2) has Fire
        // (1) and Wood (0).
        QTest::addColumn<int>("element");
        QTest::addColumn<QStringList>("headings");
        QTest::addColumn<QStringList>("firstTips"); // Label1(0), Label1(6), Label1(12)
        QTest::addColumn<QStringList>("lastTips"); // Label1(5), Label1(11), Label1(17)
        // The colours of the swatches named in firstTips, in the same order of bands. Bright Green
        // heads the first band for Wood, the second for Fire and the third for Earth, so a band
        // filled from the wrong element shows up here.
        QTest::addColumn<QList<QColor>>("firstColours");
        QTest::addColumn<QString>("info");
        QTest::newRow("Wood") << 0 << QStringList { "Wood Colours", "Water Enhances Wood", "Metal Reduces Wood" }
                              << QStringList { "Bright Green - Yang (East)", "Bright Blue - Yang (North)",
                                     "White - Yang (North West)" }
                              << QStringList { "Green - Yang (East)", "Black - Yin (North)",
                                     "Gold - Yang (North West)" }
                              << QList<QColor> { QColor(0, 255, 0), QColor(0, 0, 255), QColor(255, 255, 255) }
                              << "Spring, East, Green, Jupiter, Windy, Sour, Anger, Shouting";
        QTest::newRow("Fire") << 1 << QStringList { "Fire Colours", "Wood Enhances Fire", "Water Reduces Fire" }
                              << QStringList { "Bright Red - Yang (South)", "Bright Green - Yang (East)",
                                     "Bright Blue - Yang (North)" }
                              << QStringList { "Pale Purple - Yin (South)", "Green - Yang (East)",
                                     "Black - Yin (North)" }
                              << QList<QColor> { QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255) }
                              << "Summer, South, Red, Mars, Hot, Bitter, Joy, Laughing";
        QTest::newRow("Earth") << 2 << QStringList { "Earth Colours", "Fire Enhances Earth", "Wood Reduces Earth" }
                               << QStringList { "Bright Yellow - Yang (North East)", "Bright Red - Yang (South)",
                                      "Bright Green - Yang (East)" }
                               << QStringList { "Light Brown - Yin (South West)", "Pale Purple - Yin (South)",
                                      "Green - Yang (East)" }
                               << QList<QColor> { QColor(255, 255, 0), QColor(255, 0, 0), QColor(0, 255, 0) }
                               << "Mid Year, Centre, Yellow, Saturn, Damp, Sweet, Pensive, Singing";
        QTest::newRow("Metal") << 3 << QStringList { "Metal Colours", "Earth Enhances Metal", "Fire Reduces Metal" }
                               << QStringList { "White - Yang (North West)", "Bright Yellow - Yang (North East)",
                                      "Bright Red - Yang (South)" }
                               << QStringList { "Gold - Yang (North West)", "Light Brown - Yin (South West)",
                                      "Pale Purple - Yin (South)" }
                               << QList<QColor> { QColor(255, 255, 255), QColor(255, 255, 0), QColor(255, 0, 0) }
                               << "Autumn, West, White, Venus, Dry, Pungent, Grief, Weeping";
        QTest::newRow("Water") << 4 << QStringList { "Water Colours", "Metal Enhances Water", "Earth Reduces Water" }
                               << QStringList { "Bright Blue - Yang (North)", "White - Yang (North West)",
                                      "Bright Yellow - Yang (North East)" }
                               << QStringList { "Black - Yin (North)", "Gold - Yang (North West)",
                                      "Light Brown - Yin (South West)" }
                               << QList<QColor> { QColor(0, 0, 255), QColor(255, 255, 255), QColor(255, 255, 0) }
                               << "Winter, North, Blue, Mercury, Cold, Salty, Fear, Groaning";
    }
    void bandsOfEachElement()
    {
        QFETCH(int, element);
        QFETCH(QStringList, headings);
        QFETCH(QStringList, firstTips);
        QFETCH(QStringList, lastTips);
        QFETCH(QList<QColor>, firstColours);
        QFETCH(QString, info);
        QvWindowTestEnv env;
        const QString names[5] = { "Wood", "Fire", "Earth", "Metal", "Water" };
        // Opened at another element, then chosen from the list as the user would.
        PreferredElement = static_cast<qint16>((element + 2) % 5);
        QvMatch w;
        // Confirms the starting point. As it is two steps away from the element under test, the
        // choice on the next line is a real change and the checks cannot pass on what the
        // constructor set up.
        QCOMPARE(elements(&w)->listIndex(), (element + 2) % 5);
        elements(&w)->setListIndex(element);
        QCOMPARE(text(&w, "Label2"), headings[0]);
        QCOMPARE(text(&w, "Label4"), headings[1]);
        QCOMPARE(text(&w, "Label5"), headings[2]);
        QCOMPARE(text(&w, "Label11"), info);
        // Band b starts at swatch 6 * b and ends at 6 * b + 5. Checking both ends finds a band
        // that is shifted by one; earthSwatches() goes through all the swatches in between.
        for (int b = 0; b < 3; ++b) {
            QCOMPARE(swatchTip(&w, 6 * b), firstTips[b]);
            QCOMPARE(swatchTip(&w, 6 * b + 5), lastTips[b]);
            QCOMPARE(swatchColour(&w, 6 * b), firstColours[b]);
        }
        // The choice also moves the shared DetailIndex, which tells the details viewer what to
        // show when a picture is double-clicked.
        QCOMPARE(DetailIndex, qint16(element));
        QVERIFY(qvControl(&w, "Image1")->toolTip().startsWith(names[element] + " : "));
        QVERIFY(qvControl(&w, "Image2")->toolTip().startsWith(names[element] + " : "));
        // The first word of the second and third heading names the other element: "Water Enhances
        // Wood" gives Water for Image3 and "Metal Reduces Wood" gives Metal for Image4.
        QVERIFY(qvControl(&w, "Image3")->toolTip().startsWith(headings[1].section(' ', 0, 0) + " : "));
        QVERIFY(qvControl(&w, "Image4")->toolTip().startsWith(headings[2].section(' ', 0, 0) + " : "));
        QVERIFY(!qvControl<QLabel>(&w, "Image1")->pixmap().isNull());
    }

    // Earth: its own colours 12 to 17, Fire's 6 to 11, Wood's 0 to 5, every swatch.
    void earthSwatches()
    {
        QvWindowTestEnv env;
        PreferredElement = 2;
        QvMatch w;
        // In the order of the swatches on screen. "Dark Green - Yin (South East)" stands at both
        // 13 and 16, so the tooltip alone cannot tell those two apart; the colours below can: (0,
        // 128, 0) and (0, 64, 0).
        const QStringList tips = { "Bright Yellow - Yang (North East)", "Pale Yellow - Yin (South West)",
            "Fawn - Yang (North East)", "Dark Brown - Yin (South West)", "Brown - Yang (North East)",
            "Light Brown - Yin (South West)", "Bright Red - Yang (South)", "Orange - Yang (South)",
            "Pink - Yin (South)", "Red - Yang (South)", "Purple - Yang (South)", "Pale Purple - Yin (South)",
            "Bright Green - Yang (East)", "Dark Green - Yin (South East)", "Light Green - Yang (East)",
            "Pale Green - Yin (South East)", "Dark Green - Yin (South East)", "Green - Yang (East)" };
        const QList<QColor> colours
            = { { 255, 255, 0 }, { 255, 255, 128 }, { 128, 128, 0 }, { 64, 64, 0 }, { 128, 64, 0 }, { 255, 192, 128 },
                  { 255, 0, 0 }, { 255, 128, 0 }, { 255, 128, 128 }, { 192, 0, 0 }, { 255, 0, 255 }, { 255, 128, 255 },
                  { 0, 255, 0 }, { 0, 128, 0 }, { 128, 255, 128 }, { 192, 255, 192 }, { 0, 64, 0 }, { 0, 192, 0 } };
        // Swatches 0 to 5 come from places 12 to 17 of the store, 6 to 11 from the same places and
        // 12 to 17 from 0 to 5: the colours of element e start at 6 * e.
        for (int k = 0; k < 18; ++k) {
            QCOMPARE(swatchTip(&w, k), tips[k]);
            QCOMPARE(swatchColour(&w, k), colours[k]);
            // The window is not shown in this test, so isVisible() would be false for every
            // control. isHidden() tells whether the swatch itself has been hidden.
            QVERIFY(!qvControl(&w, qvArrayName("Label1", k))->isHidden());
        }
        // The store itself stays hidden; Gold and Fawn share one colour.
        for (int k = 0; k < 30; ++k)
            QVERIFY(qvControl(&w, qvArrayName("Label3", k))->isHidden());
        // Place 23 is 6 * 3 + 5, the last of Metal; 14 is 6 * 2 + 2, the third of Earth; 29 is 6 *
        // 4 + 5, the last of Water and of the whole store.
        QCOMPARE(qvControl(&w, "Label3(23)")->toolTip(), QStringLiteral("Gold - Yang (North West)"));
        QCOMPARE(qvControl(&w, "Label3(23)")->palette().color(QPalette::Window), QColor(128, 128, 0));
        QCOMPARE(qvControl(&w, "Label3(14)")->palette().color(QPalette::Window), QColor(128, 128, 0));
        QCOMPARE(qvControl(&w, "Label3(29)")->toolTip(), QStringLiteral("Black - Yin (North)"));
        QCOMPARE(qvControl(&w, "Label3(29)")->palette().color(QPalette::Window), QColor(0, 0, 0));

        // Choosing Earth again changes nothing.
        elements(&w)->setListIndex(2);
        QCOMPARE(text(&w, "Label2"), QStringLiteral("Earth Colours"));
        QCOMPARE(swatchTip(&w, 0), tips[0]);
    }

    void fixedTexts()
    {
        QvWindowTestEnv env;
        PreferredElement = 0;
        QvMatch w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Feng Shui Colour Matching"));
        const QStringList items
            = { "Wood   (Green)", "Fire   (Red)", "Earth   (Yellow)", "Metal   (White)", "Water   (Blue)" };
        QCOMPARE(elements(&w)->count(), 5);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(elements(&w)->itemText(i), items[i]);
            // The stored datum equals the row, so a row number in the list can be used directly as
            // an element number, as the other tests do.
            QCOMPARE(elements(&w)->itemDatum(i), i);
        }
        // "Compass" is the text before a direction has been chosen. A direction picture or a
        // release on the compass replaces it with the direction's name.
        QCOMPARE(text(&w, "Label9"), QStringLiteral("Compass"));
        QCOMPARE(text(&w, "Label6"), QStringLiteral("Complementary Colours"));
        QCOMPARE(text(&w, "Label7"), QStringLiteral("Enhancing Colours"));
        QCOMPARE(text(&w, "Label8"), QStringLiteral("Reducing Colours"));
        QCOMPARE(qvControl(&w, "Label6")->palette().color(QPalette::Window), QColor(255, 255, 255));
        QCOMPARE(qvControl(&w, "Label7")->palette().color(QPalette::Window), QColor(255, 224, 192));
        QCOMPARE(qvControl(&w, "Label8")->palette().color(QPalette::Window), QColor(192, 255, 255));
        QCOMPARE(text(&w, "Label10"),
            QStringLiteral("Select the Element or Compass Direction to view the appropriate matching Colours"));
        QCOMPARE(qvControl(&w, "SSCommand6")->toolTip(), QStringLiteral("Feng Shui Colours"));
        auto *close = qvControl<QPushButton>(&w, "Command1");
        QCOMPARE(close->text(), QStringLiteral("&Close"));
        QVERIFY(close->isDefault());
        // Swatches are squares of 375 twips, the element pictures 1020.
        QCOMPARE(qvControl(&w, "Label1(0)")->width(), QvRuntime::twipsToPixels(375));
        QCOMPARE(qvControl(&w, "Image4")->height(), QvRuntime::twipsToPixels(1020));
        // At 15 twips to the pixel, 2385 twips make the 159 pixels on which the centre of 79.5 and
        // the points in compassRelease_data() rest. A change of size here needs new points there.
        QCOMPARE(qvControl(&w, "Picture1")->width(), QvRuntime::twipsToPixels(2385));
    }

    // The four pictures go clockwise from North. None of them leads to Earth, so the test can
    // start from Earth and see a change in every row.
    void directionPictures_data()
    {
        QTest::addColumn<int>("picture");
        QTest::addColumn<int>("element");
        QTest::addColumn<QString>("direction");
        QTest::newRow("North") << 0 << 4 << "North";
        QTest::newRow("East") << 1 << 0 << "East";
        QTest::newRow("South") << 2 << 1 << "South";
        QTest::newRow("West") << 3 << 3 << "West";
    }
    void directionPictures()
    {
        QFETCH(int, picture);
        QFETCH(int, element);
        QFETCH(QString, direction);
        QvWindowTestEnv env;
        PreferredElement = 2;
        QvMatch w;
        w.show();
        QWidget *image = qvControl(&w, qvArrayName("Image8", picture));
        QTest::mouseClick(image, Qt::LeftButton);
        QCOMPARE(elements(&w)->listIndex(), element);
        QCOMPARE(text(&w, "Label9"), direction);
        // Ties the heading to the list: the first word of the entry is the element, so "Water
        // (Blue)" must go with "Water Colours".
        QCOMPARE(text(&w, "Label2"), elements(&w)->itemText(element).section(' ', 0, 0) + " Colours");
    }

    // The compass picture is 159 pixels square, so its centre is (79.5, 79.5);
    // South is at the top, East on the left. Sectors run from 22.5 degrees
    // before their direction up to 22.5 after it; tan 22.5 = 0.4142.
    void compassRelease_data()
    {
        // Eight directions share five elements: East and South East are Wood, North East and South
        // West Earth, West and North West Metal, while North alone is Water and South alone Fire.
        // The direction is therefore checked beside the element, which could not tell those pairs
        // apart.
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<int>("element");
        QTest::addColumn<QString>("direction");
        // Bearings run from North, below the centre, through East on the left. This row and the
        // seven after it lie at or near the middle of their sectors, away from the borders.
        QTest::newRow("N below") << QPointF(79.5, 150) << 4 << "North";
        QTest::newRow("NE below left") << QPointF(20, 139) << 2 << "North East";
        QTest::newRow("E left") << QPointF(5, 79.5) << 0 << "East";
        QTest::newRow("SE above left") << QPointF(20, 20) << 0 << "South East";
        QTest::newRow("S above") << QPointF(79.5, 5) << 1 << "South";
        QTest::newRow("SW above right") << QPointF(139, 20) << 2 << "South West";
        QTest::newRow("W right") << QPointF(150, 79.5) << 3 << "West";
        QTest::newRow("NW below right") << QPointF(139, 139) << 3 << "North West";
        // Either side of the North / North East border (bearing 22.5): dx/dy = -0.41 and -0.42.
        QTest::newRow("N side of N|NE") << QPointF(79.5 - 41, 179.5) << 4 << "North";
        // Here dx = -42 and dy = 100, a bearing of about 22.8 degrees and just past the border;
        // the row before has dx = -41, about 22.3 degrees, and is still North. Points 100 pixels
        // from the centre line let one pixel decide.
        QTest::newRow("NE side of N|NE") << QPointF(79.5 - 42, 179.5) << 2 << "North East";
        // Either side of the South East / South border (bearing 157.5).
        QTest::newRow("SE side of SE|S") << QPointF(79.5 - 42, -20.5) << 0 << "South East";
        QTest::newRow("S side of SE|S") << QPointF(79.5 - 41, -20.5) << 1 << "South";
        // Either side of the West / North West border (bearing 292.5), below the centre.
        QTest::newRow("W side of W|NW") << QPointF(179.5, 79.5 + 41) << 3 << "West";
        // With dx = 100 and dy = 42 the bearing is about 292.8 degrees, past the border into North
        // West; dy = 41 gives about 292.3 and stays West. Both are Metal, so the direction text
        // alone shows the difference.
        QTest::newRow("NW side of W|NW") << QPointF(179.5, 79.5 + 42) << 3 << "North West";
        // The North East / East border (bearing 67.5): dy/dx = 0.41 and 0.42 to the left.
        QTest::newRow("E side of NE|E") << QPointF(-20.5, 79.5 + 41) << 0 << "East";
        QTest::newRow("NE side of NE|E") << QPointF(-20.5, 79.5 + 42) << 2 << "North East";
        // Straight above and below the centre: the vertical line through it.
        QTest::newRow("on the line below") << QPointF(79.5, 80) << 4 << "North";
        // Half a pixel above the centre with dx = 0. A slope dy / dx has no value on this line, so
        // the sign of dy has to decide between South here and North in the row before.
        QTest::newRow("on the line above") << QPointF(79.5, 79) << 1 << "South";
    }
    void compassRelease()
    {
        QFETCH(QPointF, at);
        QFETCH(int, element);
        QFETCH(QString, direction);
        QvWindowTestEnv env;
        // Opens at Metal when Fire is expected and at Fire otherwise, so the list has to move in
        // every row.
        PreferredElement = element == 1 ? 3 : 1; // start somewhere else
        // A value set beforehand and compared at the end shows that this window leaves the shared
        // centre alone and works out the sector from its own picture.
        CompassCentre = 500.0f; // another window's compass
        QvMatch w;
        releaseOnCompass(&w, at);
        QCOMPARE(elements(&w)->listIndex(), element);
        QCOMPARE(text(&w, "Label9"), direction);
        QCOMPARE(CompassCentre, 500.0f);
    }

    void compassCentreIgnored()
    {
        QvWindowTestEnv env;
        PreferredElement = 1;
        QvMatch w;
        // Exactly on the centre there is no direction. The release must change neither the element
        // nor the text, instead of falling into some sector by chance.
        releaseOnCompass(&w, QPointF(79.5, 79.5));
        QCOMPARE(elements(&w)->listIndex(), 1);
        QCOMPARE(text(&w, "Label9"), QStringLiteral("Compass"));
    }

    void detailsAndTopic()
    {
        QvWindowTestEnv env;
        PreferredElement = 3;
        QvMatch w;
        // The starting values are ones the checks below reject: -1 for kind and index, true for
        // the picture. The test therefore fails if the hook is not called.
        qint16 kind = -1, index = -1;
        bool pictureEnabled = true;
        QvWindows::setOpenHook([&](const QString &) {
            kind = DetailKind;
            index = DetailIndex;
            // Read while the details are being opened. The picture has to be disabled for that
            // time, which keeps another double click on it from opening the viewer again, and
            // enabled once more after the viewer returns.
            pictureEnabled = qvControl(&w, "Image1")->isEnabled();
        });
        QTest::mouseDClick(qvControl(&w, "Image1"), Qt::LeftButton);
        QCOMPARE(QvWindows::opened(), QStringList { "QvDetail" });
        QCOMPARE(kind, qint16(0));
        QCOMPARE(index, qint16(3));
        QVERIFY(!pictureEnabled);
        QVERIFY(qvControl(&w, "Image1")->isEnabled());
        // The colours page is not part of the program yet: its button waits for it.
        QCOMPARE(qvControl(&w, "SSCommand6")->isEnabled(), QvWindows::isRegistered("QvColor"));
    }

    void topicButton()
    {
        QvWindowTestEnv env;
        // Registered before QvMatch is built, because the button's state depends on whether the
        // page is known. The factory makes no window; the test needs the recorded name and the
        // title, not the page itself.
        QvWindows::registerWindow(QStringLiteral("QvColor"), [](QWidget *) { return nullptr; });
        QvMatch w;
        QString title;
        // The page learns its subject through the global TopicTitle, which has to be set before
        // the page opens. The hook copies it at that moment.
        QvWindows::setOpenHook([&](const QString &) { title = TopicTitle; });
        auto *button = qvControl<QAbstractButton>(&w, "SSCommand6");
        QVERIFY(button->isEnabled());
        button->click();
        QCOMPARE(QvWindows::opened(), QStringList { "QvColor" });
        QCOMPARE(title, QStringLiteral("Colours : Feng Shui and Decoration"));
    }

    // The horoscope's "Colour Matching" opens the colours of the element its reading favours.
    void openedFromHoroscope()
    {
        QvWindowTestEnv env;
        RegisterAstrologyWindows();
        // Gives birth data only. The QvPerson window below works out the reading and leaves the
        // favoured element in PreferredElement, from which the matching window starts.
        FirstName(0) = QStringLiteral("Mei");
        Surname(0) = QStringLiteral("Lin");
        BirthDate(0) = QDate(1984, 6, 15);
        BirthHourBand(0) = 5;
        Sex(0) = QStringLiteral("F");
        PersonCount = 1;
        CurrentPerson = 0;
        LastUser = 0;
        QvPerson horoscope;
        // 15 June 1984 counts Wood 1, Fire 2, Earth 1, Metal 2, Water 2: no element
        // dominates, so the year stem Chia gives Wood.
        QCOMPARE(PreferredElement, qint16(0));
        auto *button = qvControl<QPushButton>(&horoscope, "Command4");
        QVERIFY(button->isEnabled());
        // Makes the button open a real window instead of recording the name, as the title and
        // heading are read from it.
        QvWindows::setRecordOnly(false);
        QString title, heading;
        // Queued before the click, since click() blocks until the modal window closes. The timer
        // runs in that window's event loop, takes the texts and closes it.
        QTimer::singleShot(0, [&] {
            QWidget *w = QApplication::activeModalWidget();
            QVERIFY(w);
            title = w->windowTitle();
            // The first heading names the element the window opened with, so it shows that
            // PreferredElement has reached the new window.
            heading = text(w, "Label2");
            w->close();
        });
        button->click();
        QCOMPARE(title, QStringLiteral("Feng Shui Colour Matching"));
        QCOMPARE(heading, QStringLiteral("Wood Colours"));
    }

    // QV_SCREENSHOT_DIR=/some/dir saves a picture of the window for a look by eye.
    void screenshot()
    {
        // Without the variable the test is skipped and no file is written. Earth is chosen below,
        // the element whose swatches earthSwatches() lists in full, so the picture can be compared
        // with that list.
        const QString dir = qEnvironmentVariable("QV_SCREENSHOT_DIR");
        if (dir.isEmpty())
            QSKIP("QV_SCREENSHOT_DIR not set");
        QvWindowTestEnv env;
        PreferredElement = 2;
        QvMatch w;
        w.show();
        QVERIFY(w.grab().save(dir + "/qvmatch.png"));
    }
};

// As the class with Q_OBJECT is declared in this source file, its moc output must be included
// below the class for the program to link.
QV_TEST_MAIN(TestQvMatch)
#include "tst_qvmatch.moc"
