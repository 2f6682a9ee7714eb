// The adjustments for yin, yang and the aspirations, and the element adjustments.
#include <QtTest>
#include <QLabel>

#include "QvAdjust.h"
#include "QvAdjustE.h"
#include "QvCompassWindows.h"
#include "QvControls.h"
#include "QvCoreWindows.h"
#include "QvGlobal.h"
#include "QvMainAccess.h"
#include "QvPictures.h"
#include "QvPlatform.h"
#include "QvTables.h"
#include "QvTestSupport.h"
#include "QvWindowTest.h"

using namespace QvGlobal;

namespace {
// Gives the caption of the QLabel found under that control name. The result is dereferenced at
// once, so the name has to belong to a label of the window; array elements are named with their
// index, as in Label3(0).
QString text(const QWidget &w, const QString &name)
{
    return qvControl<QLabel>(w, name)->text();
}
// Returns the pixmap's cache key instead of comparing pixels. Copies of one QPixmap share the key
// until one is changed, while the same image loaded twice gets two keys. Equal keys therefore mean
// that one picture was handed on, not that two pictures look alike.
qint64 picture(const QWidget &w, const QString &name)
{
    return qvControl<QLabel>(w, name)->pixmap().cacheKey();
}
// Writes a PNG of the window for a person to look at. Without QV_SHOTS in the environment it
// returns before the window is shown, so an ordinary run leaves no files.
void saveShot(QWidget &w, const QString &name)
{
    const QString dir = qEnvironmentVariable("QV_SHOTS");
    if (dir.isEmpty())
        return;
    // The window must be shown and its pending events handled before the grab, so that layout and
    // polishing are done when the picture is taken.
    w.show();
    QCoreApplication::processEvents();
    // QPixmap::save does not create the directory, and its result is dropped here. A wrong path
    // therefore gives no picture, but the test does not fail.
    w.grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}
} // namespace

// The windows take their request from global variables instead of constructor arguments. Each test
// therefore works in a fixed order: set up the environment, write PassedIndex and where needed
// AdjustMode, construct the window, then read its controls by name. A value written after the
// constructor would come too late for the texts compared here.
class TestQvAdjust : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once, before the first test function. Both sets of windows are registered
    // here because the tests ask isRegistered and click buttons that open other windows by name.
    void initTestCase()
    {
        RegisterCoreWindows();
        RegisterCompassWindows();
    }
    // Qt Test calls this before each test function and again before each data row. The hook set in
    // aspirations() holds a reference to a local string of that call, so it has to be gone before
    // the next row opens anything.
    void init() { QvWindows::setOpenHook(nullptr); }

    void yinAndYang_data()
    {
        // The twelve expected lines travel as one flat list, three for each of four label arrays.
        // Entry 7 of the Yin row, the fish tanks line, belongs to 7 / 3 = 2, the third array
        // Label5, at index 7 % 3 = 1.
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("texts"); // Label3(0..2), Label4(0..2), Label5(0..2), Label6(0..2)
        // Negative topics choose the two balance pages, -1 for Yin and -2 for Yang. The
        // aspirations use 10 to 17 in the same variable.
        QTest::newRow("yin") << -1 << "Yin"
                             << QStringList { "Dark or Soft Colours add Yin",
                                    "Choose Green, Blues, Purple, Brown, Black", "Avoid Red, Orange, Yellow, White",
                                    "Quietness and Gentleness adds Yin",
                                    "Be More Passive, Receptive, Calm, Relaxed, Imaginative",
                                    "Be Less Aggressive, Active, Noisy, Brash, Detailed, Logical",
                                    "Cool, Watery Things add Yin",
                                    "Choose Fish Tanks, Seascapes, Books, Flutes, Cushions",
                                    "Avoid Abstract Art, Red Flowers, Electric Guitars, Mirrors",
                                    "Shade and Leafy Plants add Yin",
                                    "Choose Fountains, Blinds, Green Plants, Wickerwork, Tapestry",
                                    "Avoid Fires, Sunlight, Loud Music, Spicy Food, Marble, Granite" };
        // Yang partly mirrors Yin: the colours to choose here are word for word those to avoid
        // there, and the other way round. A window that mixed up the two pages would therefore
        // fail on the colour lines as well as on the name.
        QTest::newRow("yang") << -2 << "Yang"
                              << QStringList { "Light or Bright Colours add Yang", "Choose Red, Orange, Yellow, White",
                                     "Avoid Green, Blues, Purple, Brown, Black", "Activity and Excitement adds Yang",
                                     "Be More Assertive, Active, Enthusiastic, Studious, Ambitious",
                                     "Be Less Passive, Quiet, Secretive, Reserved, Depressed, Weak",
                                     "Bright, Colourful Things add Yang",
                                     "Choose Red Jumpers, Executive Toys, Roses, Stone Sculptures",
                                     "Avoid Grey Clothes, Green Plants, Dusty Corners, Rugs",
                                     "Light and Movement add Yang",
                                     "Choose Spot Lights, Sunshine, Televisions, Rock Music, Marble",
                                     "Avoid Silence, Shadow, Dark Corridors, Heavy Curtains, Softwoods" };
    }
    // Checks one page in full: the twelve lines of the row, then the headings and tooltips that
    // Yin and Yang share.
    void yinAndYang()
    {
        QFETCH(int, topic);
        QFETCH(QString, name);
        QFETCH(QStringList, texts);
        // The environment is declared before the window, so it is ready when the constructor runs.
        // Locals are destroyed in reverse order, so it also outlives the window.
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        // PassedIndex is 16 bits wide and signed, which the negative topics need. It must be
        // written before the next line, since the constructor fills in the texts.
        PassedIndex = static_cast<qint16>(topic);
        QvAdjust w;
        // The title is the same for both topics, so Label2 is what tells the two pages apart.
        QCOMPARE(w.windowTitle(), QStringLiteral("Balance of Yin and Yang"));
        QCOMPARE(text(w, "Label2"), name);
        const char *bases[4] = { "Label3", "Label4", "Label5", "Label6" };
        // Walks the flat list in the order in which the data row was written: b picks the label
        // array and k the line in it, so b = 3, k = 2 reads entry 11.
        for (int b = 0; b < 4; ++b)
            for (int k = 0; k < 3; ++k)
                QCOMPARE(text(w, qvArrayName(QString::fromLatin1(bases[b]), k)), texts[b * 3 + k]);
        QCOMPARE(text(w, "Label8"), QStringLiteral("Colours"));
        QCOMPARE(text(w, "Label9"), QStringLiteral("Objects"));
        // Label10 heads a different group on each kind of page: Behaviour here, Rooms on an
        // aspiration page.
        QCOMPARE(text(w, "Label10"), QStringLiteral("Behaviour"));
        QCOMPARE(text(w, "Label11"), QStringLiteral("House and Home"));
        // The window is never shown in this test, so isVisible would be false for every control.
        // isHidden tells whether a control itself was hidden, which is what the constructor
        // decides. Label1 and Label7 change places on the aspiration pages.
        QVERIFY(!qvControl(w, "Label1")->isHidden());
        QVERIFY(qvControl(w, "Label7")->isHidden());
        QCOMPARE(qvControl(w, "Image1")->toolTip(),
            QStringLiteral("Yin and Yang : The Balance of Light and Shade, Hot and Cold"));
        QCOMPARE(qvControl(w, "SSCommand6")->toolTip(), QStringLiteral("Yin and Yang : The Balance of Opposites"));
        // The expected state comes from the registry and is not a fixed value. The check holds
        // whether or not a QvYang window is registered: a button without a target has to be
        // disabled.
        QCOMPARE(qvControl(w, "SSCommand6")->isEnabled(), QvWindows::isRegistered("QvYang"));
    }

    // Aspirations by the element of their location: Career Water, Education and
    // Marriage Earth, Family and Wealth Wood, Fame Fire, Children and Influence Metal.
    void aspirations_data()
    {
        // A sample stands for each group of lines. The digit in a column name is the array index:
        // colours0 is Label3(0), rooms0 is Label4(0), objects2 is Label5(2) and house1 is
        // Label6(1).
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("colours0");
        QTest::addColumn<QString>("rooms0");
        QTest::addColumn<QString>("objects2");
        QTest::addColumn<QString>("house1");
        // Topics run from 10 to 17 in the order of the compass directions, so topic minus 10 is
        // the direction: 10 is the North with its light, 14 the South.
        QTest::newRow("10") << 10 << "Enhance your Career Prospects"
                            << "Water"
                            << "This is a Water Location"
                            << "Bedroom or Play Room"
                            << "Avoid Crystals (Earth) which Destroys Water"
                            << "Position a Bright Light in the North";
        QTest::newRow("11") << 11 << "Enhance your Education"
                            << "Earth"
                            << "This is an Earth Location"
                            << "Living Room or Play Room"
                            << "Avoid Green Plants (Wood) which Destroys Earth"
                            << "Position Crystals in this Corner of your House";
        QTest::newRow("12") << 12 << "Enhance your Family and Health"
                            << "Wood"
                            << "This is a Wood Location"
                            << "Kitchen, Study or Dining Room"
                            << "Avoid Gold or Silver ornaments (Metal) which Destroys Wood"
                            << "Keep fresh Flowers here, but remove Dead ones quickly";
        // Topics 12 and 13 are both Wood and differ in nothing but the caption. The same goes for
        // 11 and 15, both Earth, and for 16 and 17, both Metal. The caption is thus the one check
        // that tells such a pair apart.
        QTest::newRow("13") << 13 << "Enhance your Wealth and Prosperity"
                            << "Wood"
                            << "This is a Wood Location"
                            << "Kitchen, Study or Dining Room"
                            << "Avoid Gold or Silver ornaments (Metal) which Destroys Wood"
                            << "Keep fresh Flowers here, but remove Dead ones quickly";
        // Fire belongs to a single topic, so its texts are tested by this row alone.
        QTest::newRow("14") << 14 << "Enhance your Fame and Recognition"
                            << "Fire"
                            << "This is a Fire Location"
                            << "Living Room or Study"
                            << "Avoid Metal Items which Destroy Wood"
                            << "Position a Bright Light in the South";
        QTest::newRow("15") << 15 << "Enhance your Marriage Prospects"
                            << "Earth"
                            << "This is an Earth Location"
                            << "Living Room or Play Room"
                            << "Avoid Green Plants (Wood) which Destroys Earth"
                            << "Position Crystals in this Corner of your House";
        QTest::newRow("16") << 16 << "Enhance your Children"
                            << "Metal"
                            << "This is a Metal Location"
                            << "Bedroom or Dining Room"
                            << "Avoid Red Items (Fire) which Destroys Metal"
                            << "Position Wind Chimes in the West";
        QTest::newRow("17") << 17 << "Enhance your Influential People"
                            << "Metal"
                            << "This is a Metal Location"
                            << "Bedroom or Dining Room"
                            << "Avoid Red Items (Fire) which Destroys Metal"
                            << "Position Wind Chimes in the West";
    }
    // Opens the page of one aspiration, compares the sampled lines, and then presses the button
    // that leads on to the enrichments.
    void aspirations()
    {
        QFETCH(int, topic);
        QFETCH(QString, caption);
        QFETCH(QString, element);
        QFETCH(QString, colours0);
        QFETCH(QString, rooms0);
        QFETCH(QString, objects2);
        QFETCH(QString, house1);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        PassedIndex = static_cast<qint16>(topic);
        // The mode is a global shared with the element window, where its sign matters, so it is
        // set to a known value here.
        AdjustMode = 0;
        QvAdjust w;
        QCOMPARE(w.windowTitle(), caption);
        QCOMPARE(text(w, "Label2"), element);
        QCOMPARE(text(w, "Label3(0)"), colours0);
        QCOMPARE(text(w, "Label4(0)"), rooms0);
        QCOMPARE(text(w, "Label5(2)"), objects2);
        QCOMPARE(text(w, "Label6(1)"), house1);
        QCOMPARE(text(w, "Label10"), QStringLiteral("Rooms"));
        // The reverse of the balance pages, where Label1 is on view and Label7 is hidden.
        QVERIFY(qvControl(w, "Label1")->isHidden());
        QVERIFY(!qvControl(w, "Label7")->isHidden());
        // Just the start of the tooltip is compared: the element's name and the dash. The
        // description after it may change without breaking the test.
        QVERIFY(qvControl(w, "Image1")->toolTip().startsWith(element + QStringLiteral(" - ")));
        QCOMPARE(qvControl(w, "SSCommand6")->toolTip(), QStringLiteral("Enrichments : Feng Shui Remedies"));

        // Recording is switched on after the window exists and before the click, so the request
        // can be read back from QvWindows::opened().
        QvWindows::setRecordOnly(true);
        QString title;
        // TopicTitle is copied at the moment of opening, which shows that the button set it before
        // asking for the window. Reading the global after the click could not prove that order.
        QvWindows::setOpenHook([&](const QString &) { title = TopicTitle; });
        qvControl<QAbstractButton>(w, "SSCommand6")->click();
        // Comparing the whole list also rules out a second window opened by the same click.
        QCOMPARE(QvWindows::opened(), QStringList { "QvEnrich" });
        QCOMPARE(title, QStringLiteral("Enrichments : Directions to Improve your Life"));
    }

    // Wood 0, Fire 1, Earth 2, Metal 3, Water 4: the supporting element is the
    // one before in that cycle, the reducing one after, the destroying one three on.
    void elements_data()
    {
        // With e as the element, the supporting one is (e + 4) % 5, the reducing one (e + 1) % 5
        // and the destroying one (e + 3) % 5. For Fire, 1, that gives Wood 0, Earth 2 and Water 4.
        // So colour1 names Fire's own colours, colour2 and decor3 those and the shapes of Water,
        // support2 things of Wood, and reduce1 the colours of Earth.
        QTest::addColumn<int>("element");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("helped");
        QTest::addColumn<QString>("dissolved");
        QTest::addColumn<QString>("colour1");
        QTest::addColumn<QString>("colour2");
        QTest::addColumn<QString>("support2");
        QTest::addColumn<QString>("decor3");
        QTest::addColumn<QString>("reduce1");
        QTest::newRow("Wood more") << 0 << 1 << "Enhance the Element Wood"
                                   << "Wood is Helped by Water"
                                   << "Wood is Dissolved by Fire"
                                   << "Pick Green (Leafy) Colours"
                                   << "Avoid White, Silver or Gold"
                                   << "Pick Windows, Fish Tanks, Glass, Floating Candles"
                                   << "Avoid Circular, Arch, Dome, Spherical Shapes"
                                   << "Avoid Red, Orange or Yellow";
        QTest::newRow("Fire more") << 1 << 1 << "Enhance the Element Fire"
                                   << "Fire is Helped by Wood"
                                   << "Fire is Dissolved by Earth"
                                   << "Pick Red, Orange or Yellow"
                                   << "Avoid Blue, Purple or Black"
                                   << "Pick Wood or Wicker Furniture, Bamboo, Paper"
                                   << "Avoid Irregular, Curved, Fluid, Changing Shapes"
                                   << "Avoid Yellow, Beige or Brown";
        QTest::newRow("Earth more") << 2 << 1 << "Enhance the Element Earth"
                                    << "Earth is Helped by Fire"
                                    << "Earth is Dissolved by Metal"
                                    << "Pick Yellow, Beige or Brown"
                                    << "Avoid Green (Leafy) Colours"
                                    << "Pick Fires, Candles, Lights, Red Flowers"
                                    << "Avoid Rectanglar, Tall, Thin, Vertical Shapes"
                                    << "Avoid White, Silver or Gold";
        QTest::newRow("Metal more") << 3 << 1 << "Enhance the Element Metal"
                                    << "Metal is Helped by Earth"
                                    << "Metal is Dissolved by Water"
                                    << "Pick White, Silver or Gold"
                                    << "Avoid Red, Orange or Yellow"
                                    << "Pick China, Cotton, Wool, Clay, Limestone"
                                    << "Avoid Trianglar, Pointed, Pyramid, Diagonal Shapes"
                                    << "Avoid Blue, Purple or Black";
        QTest::newRow("Water more") << 4 << 1 << "Enhance the Element Water"
                                    << "Water is Helped by Metal"
                                    << "Water is Dissolved by Wood"
                                    << "Pick Blue, Purple or Black"
                                    << "Avoid Yellow, Beige or Brown"
                                    << "Pick Steel, Iron, Silver, Gold, Copper or Brass"
                                    << "Avoid Flat, Wide, Low, Horizontal Shapes"
                                    << "Avoid Green (Leafy) Colours";
        // To reduce an element the advice is turned round: each line keeps its words, but Pick and
        // Avoid change places. The helped and dissolved sentences describe the cycle itself and so
        // stay as they are in the enhancing row.
        QTest::newRow("Wood less") << 0 << -1 << "Reduce the Element Wood"
                                   << "Wood is Helped by Water"
                                   << "Wood is Dissolved by Fire"
                                   << "Avoid Green (Leafy) Colours"
                                   << "Pick White, Silver or Gold"
                                   << "Avoid Windows, Fish Tanks, Glass, Floating Candles"
                                   << "Pick Circular, Arch, Dome, Spherical Shapes"
                                   << "Pick Red, Orange or Yellow";
        QTest::newRow("Fire less") << 1 << -1 << "Reduce the Element Fire"
                                   << "Fire is Helped by Wood"
                                   << "Fire is Dissolved by Earth"
                                   << "Avoid Red, Orange or Yellow"
                                   << "Pick Blue, Purple or Black"
                                   << "Avoid Wood or Wicker Furniture, Bamboo, Paper"
                                   << "Pick Irregular, Curved, Fluid, Changing Shapes"
                                   << "Pick Yellow, Beige or Brown";
        QTest::newRow("Earth less") << 2 << -1 << "Reduce the Element Earth"
                                    << "Earth is Helped by Fire"
                                    << "Earth is Dissolved by Metal"
                                    << "Avoid Yellow, Beige or Brown"
                                    << "Pick Green (Leafy) Colours"
                                    << "Avoid Fires, Candles, Lights, Red Flowers"
                                    << "Pick Rectanglar, Tall, Thin, Vertical Shapes"
                                    << "Pick White, Silver or Gold";
        QTest::newRow("Metal less") << 3 << -1 << "Reduce the Element Metal"
                                    << "Metal is Helped by Earth"
                                    << "Metal is Dissolved by Water"
                                    << "Avoid White, Silver or Gold"
                                    << "Pick Red, Orange or Yellow"
                                    << "Avoid China, Cotton, Wool, Clay, Limestone"
                                    << "Pick Trianglar, Pointed, Pyramid, Diagonal Shapes"
                                    << "Pick Blue, Purple or Black";
        QTest::newRow("Water less") << 4 << -1 << "Reduce the Element Water"
                                    << "Water is Helped by Metal"
                                    << "Water is Dissolved by Wood"
                                    << "Avoid Blue, Purple or Black"
                                    << "Pick Yellow, Beige or Brown"
                                    << "Avoid Steel, Iron, Silver, Gold, Copper or Brass"
                                    << "Pick Flat, Wide, Low, Horizontal Shapes"
                                    << "Pick Green (Leafy) Colours";
        // Mode 0 expects exactly the texts of the Water less row. Zero therefore falls on the
        // reducing side, and of the modes tested 1 is the one that enhances.
        QTest::newRow("mode 0 reduces") << 4 << 0 << "Reduce the Element Water"
                                        << "Water is Helped by Metal"
                                        << "Water is Dissolved by Wood"
                                        << "Avoid Blue, Purple or Black"
                                        << "Pick Yellow, Beige or Brown"
                                        << "Avoid Steel, Iron, Silver, Gold, Copper or Brass"
                                        << "Pick Flat, Wide, Low, Horizontal Shapes"
                                        << "Pick Green (Leafy) Colours";
    }
    // Compares the sampled lines of one element in one mode, then checks that the symbol beside
    // each line fits the line's first word.
    void elements()
    {
        QFETCH(int, element);
        QFETCH(int, mode);
        QFETCH(QString, caption);
        QFETCH(QString, helped);
        QFETCH(QString, dissolved);
        QFETCH(QString, colour1);
        QFETCH(QString, colour2);
        QFETCH(QString, support2);
        QFETCH(QString, decor3);
        QFETCH(QString, reduce1);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        // PassedIndex means an element from 0 to 4 for QvAdjustE, not a topic as for QvAdjust.
        PassedIndex = static_cast<qint16>(element);
        AdjustMode = static_cast<qint16>(mode);
        QvAdjustE w;
        QCOMPARE(w.windowTitle(), caption);
        // The name is taken from the shared table, so this follows the table if a name there is
        // changed, while the sentences in the data rows do not.
        QCOMPARE(text(w, "Label2"), ElementNames(element));
        QCOMPARE(text(w, "Label4(0)"), helped);
        QCOMPARE(text(w, "Label6(0)"), dissolved);
        QCOMPARE(text(w, "Label3(1)"), colour1);
        QCOMPARE(text(w, "Label3(2)"), colour2);
        QCOMPARE(text(w, "Label4(2)"), support2);
        QCOMPARE(text(w, "Label5(3)"), decor3);
        QCOMPARE(text(w, "Label6(1)"), reduce1);
        // The two headings are the same in every row, whichever way the mode turns the advice.
        QCOMPARE(text(w, "Label10"), QStringLiteral("Supporting Element"));
        QCOMPARE(text(w, "Label11"), QStringLiteral("Reducing Element"));
        // Indexed by element alone. The summary says what enhances the element even when the
        // window is opened to reduce it, so there is no second set for the other mode.
        const char *summaries[5] = { "Natural Plant Colours enhance Wood", "Bright Reds enhance Fire",
            "Earthy Colours enhance Earth", "Shiny Colours enhance Metal", "Sea Colours enhance Water" };
        QCOMPARE(text(w, "Label3(0)"), QString::fromLatin1(summaries[element]));
        // Each line carries the symbol of its word: Pick the add symbol, Avoid the avoid symbol.
        const qint64 add = picture(w, "Image2(0)");
        // Image2(0) and Image2(1) are the legend of the window, and their keys are the references
        // for the loop below.
        const qint64 avoid = picture(w, "Image2(1)");
        // Needed for the loop to prove anything: if both symbols were one picture, each line would
        // match whichever word it began with.
        QVERIFY(add != avoid);
        // Position s in this list is the index of the symbol in Image3. The order is entries 1 to
        // 3 of each of the four labels, so s = 4 pairs Image3(4) with Label4(2).
        const char *lineOf[12] = { "Label3(1)", "Label3(2)", "Label3(3)", "Label4(1)", "Label4(2)", "Label4(3)",
            "Label5(1)", "Label5(2)", "Label5(3)", "Label6(1)", "Label6(2)", "Label6(3)" };
        // The expected symbol is worked out from the text on screen, not from the mode. In the
        // Wood less row Label3(1) begins with Avoid, so Image3(0) must carry the avoid symbol.
        for (int s = 0; s < 12; ++s) {
            const bool pick = text(w, QString::fromLatin1(lineOf[s])).startsWith(QStringLiteral("Pick "));
            QCOMPARE(picture(w, qvArrayName("Image3", s)), pick ? add : avoid);
        }
        QVERIFY(qvControl(w, "Image1")->toolTip().startsWith(ElementNames(element) + QStringLiteral(" - ")));
    }

    // Makes no comparisons. The windows are constructed even when QV_SHOTS is unset, so this still
    // runs their constructors once more.
    void screenshots()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        PassedIndex = -1;
        {
            // The inner block destroys this window before the next request is written, so no two
            // windows are alive over the same globals.
            QvAdjust w;
            saveShot(w, "adjust-yin");
        }
        // Topic 12 is the family aspiration, which lies in Wood; hence the name of the picture.
        PassedIndex = 12;
        {
            QvAdjust w;
            saveShot(w, "adjust-wood");
        }
        // Here 4 is the element Water, and mode 1 asks for the page that enhances it.
        PassedIndex = 4;
        AdjustMode = 1;
        {
            QvAdjustE w;
            saveShot(w, "adjuste-water");
        }
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it, at the very end.
QV_TEST_MAIN(TestQvAdjust)
#include "tst_qvadjust.moc"
