// The topic pages with computed content: the years list and a year's facts,
// the yin and yang grid and its pairs, the element cycles round the pentagon,
// the stems stepping, the colours of the ratings, the enhancement marks, the
// Tao sayings, the life-cycle hot spots and the headings of every page.
#include <QtTest>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "QvCalendar.h"
#include "QvComputedTopicWindows.h"
#include "QvComputedTopics.h"
#include "QvControls.h"
#include "QvDetail.h"
#include "QvElem.h"
#include "QvGlobal.h"
#include "QvHelpers.h"
#include "QvMainAccess.h"
#include "QvPictures.h"
#include "QvPlatform.h"
#include "QvSystem.h"
#include "QvTables.h"
#include "QvTestSupport.h"
#include "QvWindowTest.h"

using namespace QvGlobal;
using QvRuntime::QvColour;

namespace {
// Goes through qvControl, so a missing label, or a control of that name that is not a QLabel,
// stops the whole run instead of giving an empty text.
QString text(const QWidget *w, const QString &name)
{
    return qvControl<QLabel>(w, name)->text();
}
// Names one member of a control array, such as the fourth "Label12" for k = 3; the indexes start
// at 0.
QString at(const QString &base, int k)
{
    return qvArrayName(base, k);
}
// A registered page, created the way the opener loads it; unloaded when the test lets it go.
std::shared_ptr<QDialog> page(const QString &name)
{
    QDialog *w = QvWindows::load(name);
    if (!w)
        qFatal("page %s is not registered", qPrintable(name));
    // The deleter ignores the pointer and unloads by name, so the dialog is never deleted from
    // here. The name is captured by value because the deleter runs long after the caller's string
    // may have gone.
    return std::shared_ptr<QDialog>(w, [name](QDialog *) { QvWindows::unload(name); });
}
// Reads the Window role of the widget's palette, not painted pixels, so it works on a page that
// was never shown. The result has red in its lowest byte: pure red comes back as 0x0000FF and
// yellow as 0x00FFFF, which is how the expected colours in the tests are written.
QvColour backColour(const QWidget *w)
{
    const QColor c = w->palette().color(QPalette::Window);
    return QvRuntime::rgbColour(c.red(), c.green(), c.blue());
}
// Delivers the move straight to the widget and returns once it has been handled, so a tooltip can
// be compared on the next line. The real pointer does not move, and no button is held.
void hover(QWidget *w)
{
    QMouseEvent move(
        QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
}
// Saves a look at the page when QV_SHOTS names a folder.
void shoot(QWidget *w)
{
    const QString dir = qEnvironmentVariable("QV_SHOTS");
    if (dir.isEmpty())
        return;
    w->show();
    // Lets the show and its paint events run before the grab. The page stays visible afterwards,
    // and the file is named after the window alone, so a later shot of the same page replaces the
    // earlier one.
    QCoreApplication::processEvents();
    w->grab().save(dir + QLatin1Char('/') + w->objectName() + QStringLiteral(".png"));
}
} // namespace

// Checks the computed values first by calling QvComputedTopics directly, then the pages that show
// them, found by control name. Every test function, and every data row of one, runs between init
// and cleanup with an environment of its own; shared values such as WestColour are set before
// page() loads the window that reads them.
class TestComputedTopics : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Done once for the whole run: the registrations are not part of the environment that is
        // rebuilt around each test, and page() stops the run for a name that is not registered.
        RegisterComputedTopicWindows();
    }
    void init()
    {
        // Registered and not Record, because these tests need real pages to look into.
        m_env = std::make_unique<QvWindowTestEnv>(QvWindowTestEnv::Opening::Registered);
        // Set after the environment is built, since building it resets shared state. The text
        // matches no page's own heading, so a heading found by its text cannot be this one by
        // accident.
        TopicTitle = QStringLiteral("Topic : As the Opener Set It");
    }
    // The old environment has to go before init makes the next one. If init replaced it by
    // assignment, the new one would be built first, and the destructor of the old one would then
    // clear the recordings and modes just set.
    void cleanup() { m_env.reset(); }

    // --- what the pages compute ---

    void yearList()
    {
        // The item index is the year less 1900, so item 84 is 1984 and 150 items end at 2049.
        // yearItemOf is the way back, 1960 giving 60, and answers -1 for a year outside the list.
        const QStringList years = QvComputedTopics::yearItems();
        QCOMPARE(years.size(), 150);
        QCOMPARE(years.first(), QStringLiteral("1900"));
        QCOMPARE(years.at(84), QStringLiteral("1984"));
        QCOMPARE(years.last(), QStringLiteral("2049"));
        QCOMPARE(QvComputedTopics::yearItemOf(1960), 60);
        QCOMPARE(QvComputedTopics::yearItemOf(2049), 149);
        // The table's closing row is not a year of the list.
        QCOMPARE(QvComputedTopics::yearItemOf(2050), -1);
        // Just below the first year, where the plain difference would also be -1; the next check
        // uses year 0, where the difference would be -1900, so the answer has to be a real range
        // check.
        QCOMPARE(QvComputedTopics::yearItemOf(1899), -1);
        QCOMPARE(QvComputedTopics::yearItemOf(0), -1);
    }

    // The row counts from 1900. Rows 0 and 60 lie one full cycle of sixty years apart, so they
    // agree in everything but the date of the new year. The position counts from 1 at 1984: 1900
    // is 84 years earlier, and -84 brought into 0 to 59 is 36, which makes position 37. The
    // element belongs to the animal and not to the stem: both the metal rat and the wood rat say
    // Water.
    void yearFacts_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("newYear");
        QTest::addColumn<QString>("animal");
        QTest::addColumn<QString>("branch");
        QTest::addColumn<QString>("cycleName");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("stemTip");
        QTest::addColumn<QString>("season");
        QTest::addColumn<QString>("balance");
        QTest::newRow("1900 metal rat") << 0 << "31 January"
                                        << "Rat"
                                        << "Tzu"
                                        << "Rat on the Beam" << 37 << "Element: Water"
                                        << "Keng"
                                        << "Keng [Metal Ore]"
                                        << "Season: Autumn"
                                        << "Balance: Yang";
        QTest::newRow("1960 a cycle later") << 60 << "28 January"
                                            << "Rat"
                                            << "Tzu"
                                            << "Rat on the Beam" << 37 << "Element: Water"
                                            << "Keng"
                                            << "Keng [Metal Ore]"
                                            << "Season: Autumn"
                                            << "Balance: Yang";
        QTest::newRow("1984 wood rat") << 84 << "2 February"
                                       << "Rat"
                                       << "Tzu"
                                       << "Rat on the Roof" << 1 << "Element: Water"
                                       << "Chia"
                                       << "Chia [Growing Wood]"
                                       << "Season: Spring"
                                       << "Balance: Yang";
    }
    void yearFacts()
    {
        QFETCH(int, row);
        // Needs the reference tables that the environment fills in init. QTEST finds each expected
        // value by its column name, so a column renamed in yearFacts_data has to be renamed here
        // too.
        const QvComputedTopics::YearFacts f = QvComputedTopics::yearFacts(row);
        QTEST(f.newYear, "newYear");
        QTEST(f.animalName, "animal");
        QTEST(f.branchName, "branch");
        QTEST(f.cycleName, "cycleName");
        QTEST(f.cyclePosition, "position");
        QTEST(f.element, "element");
        QTEST(f.stemName, "stem");
        QTEST(f.stemTip, "stemTip");
        QTEST(f.season, "season");
        QTEST(f.balance, "balance");
    }

    // With the elements numbered Wood 0, Fire 1, Earth 2, Metal 3 and Water 4, each cycle is a
    // fixed step round the five: +1 for productive, +2 for destructive, -2 for controlling and -1
    // for dissolving. Controlling, for example, starts at Metal and runs 3, 1, 4, 2, 0. Each order
    // therefore names all five elements once.
    void elementCycles_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("explanation");
        QTest::addColumn<QStringList>("corners"); // the top, then clockwise
        QTest::newRow("productive") << 0 << "Productive"
                                    << "Helps"
                                    << "Each Element Supports the Next Element in Sequence"
                                    << QStringList { "Wood", "Fire", "Earth", "Metal", "Water" };
        QTest::newRow("destructive") << 1 << "Destructive"
                                     << "Hinders"
                                     << "Each Element Hinders the Next Element in Sequence"
                                     << QStringList { "Wood", "Earth", "Water", "Fire", "Metal" };
        QTest::newRow("controlling") << 2 << "Controlling"
                                     << "Controls"
                                     << "Each Element Controls the Next Element in Sequence"
                                     << QStringList { "Metal", "Fire", "Water", "Earth", "Wood" };
        QTest::newRow("dissolving") << 3 << "Dissolving"
                                    << "Dissolves"
                                    << "Each Element Dissolves the Next Element in Sequence"
                                    << QStringList { "Fire", "Wood", "Water", "Metal", "Earth" };
    }
    void elementCycles()
    {
        QFETCH(int, k);
        QFETCH(QStringList, corners);
        const QvComputedTopics::ElementCycle c = QvComputedTopics::elementCycle(k);
        QTEST(c.item, "item");
        QTEST(c.word, "word");
        QTEST(c.explanation, "explanation");
        QStringList names;
        // The cycle holds element numbers; they are turned into names so that a failure shows
        // words and the same list can be held against the page's labels below.
        for (int e : c.order)
            names << ElementNames(e);
        QCOMPARE(names, corners);

        // The page puts the same order round its pentagon, with the element's tooltip.
        auto w = page(QStringLiteral("QvElem"));
        auto *list = qvControl<QvComboBox>(w.get(), QStringLiteral("Combo1"));
        QCOMPARE(list->count(), 4);
        // k is both the cycle number and the index in the page's list, so the list has to keep the
        // order of the cycles. Choosing an item is what makes the page rewrite its labels and
        // tooltips.
        list->setListIndex(k);
        QTEST(text(w.get(), QStringLiteral("Label2")), "word");
        QTEST(text(w.get(), QStringLiteral("Label5")), "explanation");
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(text(w.get(), at(QStringLiteral("Label1"), i)), corners.at(i));
            // Only the start is compared: the name and the separator prove that the picture's
            // tooltip moved with its corner, while the rest of the text is checked once in
            // elementPageOpensOnProductive.
            QVERIFY(qvControl(w.get(), at(QStringLiteral("Image7"), i))->toolTip().startsWith(corners.at(i) + " : "));
        }
        QVERIFY(qvControl(w.get(), at(QStringLiteral("Shape1"), 0)));
    }

    void elementPageOpensOnProductive()
    {
        auto w = page(QStringLiteral("QvElem"));
        QCOMPARE(qvControl<QvComboBox>(w.get(), QStringLiteral("Combo1"))->currentIndex(), 0);
        QCOMPARE(text(w.get(), QStringLiteral("Label2")), QStringLiteral("Helps"));
        // page() returns a plain QDialog, and cycleOrder belongs to QvElem, hence the cast.
        const auto order = static_cast<QvElem *>(w.get())->cycleOrder();
        // The expected vector stands in parentheses of its own because the preprocessor would take
        // the commas between its braces as separators of macro arguments.
        QCOMPARE(std::vector<qint16>(order.begin(), order.end()), (std::vector<qint16> { 0, 1, 2, 3, 4 }));
        QCOMPARE(qvControl(w.get(), at(QStringLiteral("Image7"), 1))->toolTip(),
            QStringLiteral("Fire : Summer, South, Red, Mars, Hot, Bitter, Joy, Laughing"));
        QCOMPARE(w->windowTitle(), QStringLiteral("The Cycles of the Five Elements"));
        shoot(w.get());
    }

    // Values run from 0 to count - 1 and wrap at both ends. Going back from 0 is the case to
    // watch: -1 % 5 is -1 in C++, not 4, so a bare remainder would leave the range. The count of 5
    // is that of the elements, and the count of 4 that of the pictures yinYangClicks steps
    // through.
    void stepping_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("expected");
        QTest::newRow("Water to Wood") << 4 << 1 << 5 << 0;
        QTest::newRow("Wood back to Water") << 0 << -1 << 5 << 4;
        QTest::newRow("Fire to Earth") << 1 << 1 << 5 << 2;
        QTest::newRow("first picture back to the last") << 0 << -1 << 4 << 3;
        QTest::newRow("picture 3 to 2") << 3 << -1 << 4 << 2;
    }
    void stepping()
    {
        QFETCH(int, value);
        QFETCH(int, delta);
        QFETCH(int, count);
        QTEST(QvComputedTopics::stepWrapped(value, delta, count), "expected");
    }

    // Ratings 1 to 4 go to slot 4 - rating, so rating 3 gives slot 1, but rating 0 breaks the
    // pattern and goes to slot 6, not 4. A formula in place of the mapping would lose the grey.
    void ratingSlots_data()
    {
        QTest::addColumn<int>("rating");
        QTest::addColumn<int>("slot");
        QTest::newRow("worst grey") << 0 << 6;
        QTest::newRow("cyan") << 1 << 3;
        QTest::newRow("green") << 2 << 2;
        QTest::newRow("yellow") << 3 << 1;
        QTest::newRow("best red") << 4 << 0;
    }
    void ratingSlots()
    {
        QFETCH(int, rating);
        QTEST(QvComputedTopics::ratingPaletteSlot(rating), "slot");
    }
    // One step past each end of the range 0 to 4: a bad rating has to raise an error and not be
    // clamped to a neighbouring colour.
    void ratingOutsideIsAnError()
    {
        QVERIFY_THROWS_EXCEPTION(QvRuntime::QvError, QvComputedTopics::ratingPaletteSlot(5));
        QVERIFY_THROWS_EXCEPTION(QvRuntime::QvError, QvComputedTopics::ratingPaletteSlot(-1));
    }

    // For an inauspicious place the element and its producer are decreased, while the destroyer
    // and the element it produces are increased; for an auspicious place all four turn round.
    // Inauspicious earth gives Earth and Fire 0, Wood and Metal 1. The fifth element, Water here,
    // is in none of the relations and stays at -1. An inauspicious value of -1 leaves all five
    // unmarked, whatever the relations say.
    void enhancementMarks_data()
    {
        QTest::addColumn<int>("inauspicious");
        QTest::addColumn<QList<int>>("relations"); // element, producer, destroyer, the element it produces
        QTest::addColumn<QList<int>>("marks"); // Wood, Fire, Earth, Metal, Water: -1 none, 1 increase, 0 decrease
        QTest::newRow("from the browser") << -1 << QList<int> { 2, 1, 0, 3 } << QList<int> { -1, -1, -1, -1, -1 };
        QTest::newRow("inauspicious earth") << 1 << QList<int> { 2, 1, 0, 3 } << QList<int> { 1, 0, 0, 1, -1 };
        QTest::newRow("auspicious earth") << 0 << QList<int> { 2, 1, 0, 3 } << QList<int> { 0, 1, 1, 0, -1 };
        QTest::newRow("auspicious wood") << 0 << QList<int> { 0, 4, 3, 1 } << QList<int> { 1, 0, -1, 0, 1 };
        QTest::newRow("inauspicious water") << 1 << QList<int> { 4, 3, 2, 0 } << QList<int> { 1, -1, 1, 0, 0 };
    }
    void enhancementMarks()
    {
        QFETCH(int, inauspicious);
        QFETCH(QList<int>, relations);
        QFETCH(QList<int>, marks);
        // The order of the four relations matters, since the first two and the last two get
        // opposite marks. The result is copied to a QList to have the same type as the marks
        // column, as QCOMPARE needs.
        const auto got = QvComputedTopics::enhancementMarks(
            inauspicious, { relations[0], relations[1], relations[2], relations[3] });
        QCOMPARE(QList<int>(got.begin(), got.end()), marks);
    }
    void enhancementMarkOutsideTheElementsIsAnError()
    {
        // Elements run from 0 to 4, so 5 is the first number outside; it sits in the last place,
        // which shows that the final relation is checked as well.
        QVERIFY_THROWS_EXCEPTION(QvRuntime::QvError, QvComputedTopics::enhancementMarks(1, { 2, 1, 0, 5 }));
    }

    // The sayings form a grid of nine by nine. The number shown is r * 9 + c + 1 and the datum is
    // r * 10 + c, so row 5, column 3 is saying 49 with datum 53. The two drift apart by one with
    // each row, and data ending in 9 do not occur. Numbers of one digit carry two leading spaces,
    // which are part of the text compared.
    void taoItems_data()
    {
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("c");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("datum");
        QTest::newRow("saying 1") << 0 << 0 << "  1 : The Tao" << 0;
        QTest::newRow("saying 9") << 0 << 8 << "  9 : Restraint" << 8;
        QTest::newRow("saying 10") << 1 << 0 << "10 : Harmony" << 10;
        QTest::newRow("saying 49") << 5 << 3 << "49 : Kindness" << 53;
        QTest::newRow("saying 81") << 8 << 8 << "81 : Truth" << 88;
    }
    void taoItems()
    {
        QFETCH(int, r);
        QFETCH(int, c);
        QFETCH(int, datum);
        QTEST(QvComputedTopics::taoItem(r, c), "item");
        QCOMPARE(QvComputedTopics::taoDatum(r, c), datum);
        int r2 = -1;
        int c2 = -1;
        // The way back from datum to cell. Both outputs start at -1, which is no cell, so one that
        // is left unwritten fails even where the expected value is 0.
        QvComputedTopics::taoCell(datum, r2, c2);
        QCOMPARE(r2, r);
        QCOMPARE(c2, c);
    }

    // --- the pages ---

    void yearsPage()
    {
        // Has to run before the page loads, because the page takes its first year from the shared
        // state this call sets. The page opens on the calendar year of the date: 10 January 1960
        // selects 1960, though its new year, 28 January, is still to come.
        YearIndex(QDate(1960, 1, 10)); // in the Chinese year that began in 1959
        auto w = page(QStringLiteral("QvYears"));
        auto *years = qvControl<QvComboBox>(w.get(), QStringLiteral("Combo1"));
        QCOMPARE(years->count(), 150);
        QCOMPARE(years->itemText(0), QStringLiteral("1900"));
        QCOMPARE(years->itemText(149), QStringLiteral("2049"));
        QCOMPARE(years->currentText(), QStringLiteral("1960"));
        QCOMPARE(text(w.get(), QStringLiteral("Label3")), QStringLiteral("28 January"));
        QCOMPARE(text(w.get(), QStringLiteral("Label15")), QStringLiteral("Chinese Animals and Chinese New Years"));
        QCOMPARE(w->height(), QvRuntime::twipsToPixels(3930));

        // Item 84 is 1984, the wood rat of yearFacts_data, so the labels below show the same facts
        // after passing through the page.
        years->setListIndex(84);
        QCOMPARE(text(w.get(), at("Label5", 0)), QStringLiteral("Rat"));
        QCOMPARE(text(w.get(), at("Label5", 1)), QStringLiteral("Tzu"));
        QCOMPARE(text(w.get(), at("Label7", 0)), QStringLiteral("Growing Wood"));
        QCOMPARE(text(w.get(), at("Label7", 1)), QStringLiteral("Chia"));
        QCOMPARE(text(w.get(), QStringLiteral("Label13")), QStringLiteral("1"));
        QCOMPARE(text(w.get(), QStringLiteral("Label10")), QStringLiteral("Rat on the Roof"));
        // The two pictures divide the year between them: the first names the animal's year in the
        // cycle, the second the stem.
        QCOMPARE(qvControl(w.get(), QStringLiteral("Image1"))->toolTip(), QStringLiteral("Rat on the Roof"));
        QCOMPARE(qvControl(w.get(), QStringLiteral("Image2"))->toolTip(), QStringLiteral("Chia [Growing Wood]"));
        QCOMPARE(text(w.get(), QStringLiteral("Label11")), QStringLiteral("Element: Water"));
        QCOMPARE(text(w.get(), at("Label12", 0)), QStringLiteral("Season: Spring"));
        QCOMPARE(text(w.get(), at("Label12", 1)), QStringLiteral("Point: East"));
        QCOMPARE(text(w.get(), at("Label12", 2)), QStringLiteral("Planet: Jupiter"));
        QCOMPARE(text(w.get(), at("Label12", 4)), QStringLiteral("Balance: Yang"));
        // isHidden tells whether this label itself was hidden. The page has not been shown yet, so
        // isVisible would be false for all of its controls and prove nothing.
        QVERIFY(qvControl(w.get(), at("Label12", 3))->isHidden());
        // Choosing a year also writes the shared CyclePosition. The cast gives both sides the same
        // type, which QCOMPARE requires.
        QCOMPARE(CyclePosition, qint16(1));
        shoot(w.get());
    }

    void yearsPageWithoutAListedYear()
    {
        YearIndex(QDate(2050, 6, 1)); // no listed year
        auto w = page(QStringLiteral("QvYears"));
        // yearItemOf answers -1 for 2050, and the list takes that as no selection. Nothing is
        // filled in then: the first label still has its placeholder "Animal" and the picture is
        // empty, instead of showing some other year's facts.
        QCOMPARE(qvControl<QvComboBox>(w.get(), QStringLiteral("Combo1"))->currentIndex(), -1);
        QCOMPARE(text(w.get(), at("Label5", 0)), QStringLiteral("Animal"));
        QVERIFY(qvControl<QLabel>(w.get(), QStringLiteral("Image1"))->pixmap().isNull());
    }

    void yinYangGrid()
    {
        auto w = page(QStringLiteral("QvYang"));
        auto *grid = qvControl<QTableWidget>(w.get(), QStringLiteral("Grid1"));
        // Row 0 holds the two headings, and pair n stands in row n + 1, so thirty pairs make 31
        // rows and the last pair, number 29, is in row 30.
        QCOMPARE(grid->rowCount(), 31);
        QCOMPARE(grid->columnCount(), 2);
        QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("YIN"));
        QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("YANG"));
        QCOMPARE(grid->item(0, 0)->textAlignment(), int(Qt::AlignCenter));
        QCOMPARE(grid->item(1, 0)->text(), QStringLiteral("The Tiger"));
        QCOMPARE(grid->item(1, 1)->text(), QStringLiteral("The Dragon"));
        QCOMPARE(grid->item(19, 0)->text(), QStringLiteral("Introvert"));
        QCOMPARE(grid->item(20, 1)->text(), QStringLiteral("Square"));
        QCOMPARE(grid->item(30, 1)->text(), QStringLiteral("Shutters"));
        // 0.47 of 3375 twips is 1586 twips, 106 pixels.
        QCOMPARE(grid->columnWidth(0), 106);
        QCOMPARE(grid->columnWidth(1), 106);
        // The pairs stay for other windows after the page closes.
        w.reset();
        // Read after the page has gone, so the words must live in the shared tables and not in the
        // grid. Pair 29 is the one the grid showed in its last row.
        QCOMPARE(YinWords(29), QStringLiteral("Curtains"));
        QCOMPARE(YangWords(5), QStringLiteral("Odd Numbers"));
        // One past the last pair reads as an empty string and not as an error.
        QCOMPARE(YinWords(30), QString());
    }

    void yinYangHover()
    {
        auto w = page(QStringLiteral("QvYang"));
        QWidget *symbol = qvControl(w.get(), QStringLiteral("Image1"));
        // Fixes the random draws, in the order they will be used. A draw times 30, rounded down,
        // picks the pair: 0.0 gives pair 0, 0.999 gives 29.97 and so pair 29, the last, and 0.5
        // gives pair 15. The first two reach both ends of the table.
        QvSystem::queueDraws({ 0.0, 0.999, 0.5 });
        hover(symbol);
        QCOMPARE(symbol->toolTip(), QStringLiteral("Yin and Yang : A Balance of The Tiger and The Dragon"));
        // Staying on the picture keeps the pair.
        hover(symbol);
        // Had the second move drawn again, it would have used up the 0.999 and the tooltip would
        // already name Curtains and Shutters.
        QCOMPARE(symbol->toolTip(), QStringLiteral("Yin and Yang : A Balance of The Tiger and The Dragon"));
        // Over the page and back: a new pair.
        hover(w.get());
        hover(symbol);
        QCOMPARE(symbol->toolTip(), QStringLiteral("Yin and Yang : A Balance of Curtains and Shutters"));
        // Over a label and back.
        hover(qvControl(w.get(), QStringLiteral("Label3")));
        // The label gets its own mouse events, so leaving the picture has to be noticed there as
        // well as on the page itself.
        hover(symbol);
        QCOMPARE(symbol->toolTip(), QStringLiteral("Yin and Yang : A Balance of Matter and Spirit"));
        shoot(w.get());
    }

    void yinYangClicks()
    {
        auto w = page(QStringLiteral("QvYang"));
        auto *symbol = qvControl<QvImage>(w.get(), QStringLiteral("Image1"));
        // Compared as images because QPixmap has no comparison of its contents.
        const auto hidden = [&](int k) { return qvControl<QLabel>(w.get(), at("Image2", k))->pixmap().toImage(); };
        for (int k = 0; k < 4; ++k)
            QVERIFY(qvControl(w.get(), at("Image2", k))->isHidden());
        // Each click steps back by one and wraps from 0 to 3, as stepWrapped does with a delta of
        // -1 and a count of 4. The fifth click closes the round.
        const int expected[5] = { 3, 2, 1, 0, 3 };
        for (int n = 0; n < 5; ++n) {
            QTest::mouseClick(symbol, Qt::LeftButton);
            QCOMPARE(symbol->pixmap().toImage(), hidden(expected[n]));
        }
        // Guards the loop above: if the hidden pictures were all alike, or all empty, every
        // comparison there would hold without the clicks doing anything.
        QVERIFY(hidden(0) != hidden(3));
    }

    void stemsPage()
    {
        auto w = page(QStringLiteral("QvStems"));
        // Checks the element and its two stems together, so that a step which moved only one of
        // them is caught. A failed comparison returns from this lambda only, and the test goes on
        // with the next step.
        const auto shows = [&](const char *element, const char *yang, const char *yin) {
            QCOMPARE(text(w.get(), QStringLiteral("Label3")), QString::fromLatin1(element));
            QCOMPARE(text(w.get(), at("Label4", 0)), QString::fromLatin1(yang));
            QCOMPARE(text(w.get(), at("Label4", 1)), QString::fromLatin1(yin));
        };
        shows("Wood", "Chia", "I");
        QCOMPARE(qvControl(w.get(), at("Image5", 0))->toolTip(),
            QStringLiteral("Growing Wood : Spring, East, Jupiter, Fir, Yang, Wood"));
        auto *previous = qvControl<QPushButton>(w.get(), at("SSCommand1", 0));
        auto *next = qvControl<QPushButton>(w.get(), at("SSCommand1", 1));
        QCOMPARE(previous->text(), QStringLiteral("Previous Element"));
        QCOMPARE(next->text(), QStringLiteral("Next Element"));
        // The first step already crosses the lower end: from Wood, element 0, back to Water,
        // element 4.
        previous->click();
        shows("Water", "Jen", "Kuei");
        QVERIFY(qvControl(w.get(), QStringLiteral("Image7"))->toolTip().startsWith("Water : Winter"));
        // Two steps forward cross the upper end, 4 to 0 to 1, which is Fire; the three that follow
        // go 2, 3, 4 and end at Water again.
        next->click();
        next->click();
        shows("Fire", "Ping", "Ting");
        next->click();
        next->click();
        next->click();
        shows("Water", "Jen", "Kuei");
        shoot(w.get());
    }

    // Colours are written with red in the lowest byte, so 0x0000FF is red, 0x00FFFF yellow and
    // 0xFFFF00 cyan. The rows follow the mapping of ratingSlots, best red down to worst grey, in
    // the bright set for westColour 0 and the pastel set for 1. The colour depends on the rating
    // and not on the label's place: the worst star is label 2 and the worst god label 5.
    void ratingColours_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("westColour");
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<uint>("colour");
        QTest::newRow("best star bright") << "Qv3Lives" << 0 << 4 << "T'ai-Yang"
                                          << "Lucky Year, so Time to Acquire Property or Land" << 0x0000FFu;
        QTest::newRow("worst star bright") << "Qv3Lives" << 0 << 2 << "Shui Hsing"
                                           << "Unexpected Setbacks, so be Prepared for Change" << 0x808080u;
        QTest::newRow("best star pastel") << "Qv3Lives" << 1 << 4 << "T'ai-Yang"
                                          << "Lucky Year, so Time to Acquire Property or Land" << 0x8080FFu;
        QTest::newRow("worst star pastel") << "Qv3Lives" << 1 << 2 << "Shui Hsing"
                                           << "Unexpected Setbacks, so be Prepared for Change" << 0xE0E0E0u;
        QTest::newRow("rating 1 star bright") << "Qv3Lives" << 0 << 0 << "Lo Hou"
                                              << "Plan Carefully to Avoid Accidents" << 0xFFFF00u;
        QTest::newRow("rating 3 god bright")
            << "QvGods" << 0 << 0 << "T'ai Sui"
            << "Keep a sensible Balance between your Personal Life and Career" << 0x00FFFFu;
        QTest::newRow("rating 2 god pastel")
            << "QvGods" << 1 << 4 << "Law"
            << "Involvement with Legal Matters such as a Will or a Contract" << 0x80FF80u;
        QTest::newRow("worst god pastel")
            << "QvGods" << 1 << 5 << "Health"
            << "Bad Year for Health, so cut back on Bad Habits (Smoking, Drinking etc.)" << 0xE0E0E0u;
        QTest::newRow("last god bright") << "QvGods" << 0 << 11 << "Sickness"
                                         << "Be Patient at the Beginning of the Year to avoid Disappointment Later"
                                         << 0xFFFF00u;
    }
    void ratingColours()
    {
        QFETCH(QString, window);
        QFETCH(int, westColour);
        QFETCH(int, k);
        QFETCH(uint, colour);
        // Set before the page loads, because nothing after that asks the page to colour its labels
        // again.
        WestColour = static_cast<qint16>(westColour);
        auto w = page(window);
        QLabel *l = qvControl<QLabel>(w.get(), at("Label4", k));
        QTEST(l->text(), "name");
        QTEST(l->toolTip(), "tip");
        QCOMPARE(backColour(l), QvColour(colour));
        QVERIFY(l->frameShape() == QFrame::Box);
    }

    void ratedLabelLayout()
    {
        // Stars in one column of nine; gods in two columns of six.
        auto stars = page(QStringLiteral("Qv3Lives"));
        for (int k = 1; k < 9; ++k) {
            QCOMPARE(qvControl(stars.get(), at("Label4", k))->x(), qvControl(stars.get(), at("Label4", 0))->x());
            QVERIFY(qvControl(stars.get(), at("Label4", k))->y() > qvControl(stars.get(), at("Label4", k - 1))->y());
        }
        auto gods = page(QStringLiteral("QvGods"));
        const int left = qvControl(gods.get(), at("Label4", 0))->x();
        const int right = qvControl(gods.get(), at("Label4", 6))->x();
        // The second column may begin right where the first ends, but not inside it: with a left
        // edge of 10 and a width of 100, the right edge has to be 110 or more.
        QVERIFY(right > left + qvControl(gods.get(), at("Label4", 0))->width() - 1);
        for (int k = 0; k < 12; ++k) {
            QCOMPARE(qvControl(gods.get(), at("Label4", k))->x(), k < 6 ? left : right);
            // Each label is level with the one at the same place in the first column, so label 7
            // is compared with label 1.
            QCOMPARE(qvControl(gods.get(), at("Label4", k))->y(), qvControl(gods.get(), at("Label4", k % 6))->y());
        }
        shoot(stars.get());
        shoot(gods.get());
    }

    void enhancementsFromTheBrowser()
    {
        // -1 stands for a page opened without a rated location, for which enhancementMarks gives
        // no marks. The legend, both pictures and both words, has to go together with the marks.
        LocationInauspicious = -1;
        auto w = page(QStringLiteral("QvEnhanc"));
        for (int e = 0; e < 5; ++e)
            QVERIFY(qvControl(w.get(), at("Image2", e))->isHidden());
        for (const QString &name :
            { at("Image1", 0), at("Image1", 1), QStringLiteral("Label31"), QStringLiteral("Label32") })
            QVERIFY2(qvControl(w.get(), name)->isHidden(), qPrintable(name));
        QCOMPARE(w->windowTitle(), QStringLiteral("Feng Shui Enhancements"));
        shoot(w.get());
    }

    void enhancementsForAnInauspiciousEarthLocation()
    {
        LocationInauspicious = 1;
        // These four are the "inauspicious earth" row of enhancementMarks_data, now passed through
        // the shared state the page reads on loading. All of them have to be in place before
        // page() is called.
        ElementRelations(0) = 2; // Earth
        ElementRelations(1) = 1; // Fire, its producer
        ElementRelations(2) = 0; // Wood, its destroyer
        ElementRelations(3) = 3; // Metal, which it produces
        auto w = page(QStringLiteral("QvEnhanc"));
        // Needed for the isVisible checks below: a control counts as visible only when its window
        // is shown too.
        w->show();
        QCOMPARE(text(w.get(), QStringLiteral("Label31")), QStringLiteral("increase"));
        QCOMPARE(text(w.get(), QStringLiteral("Label32")), QStringLiteral("decrease"));
        QVERIFY(qvControl(w.get(), QStringLiteral("Label31"))->isVisible());
        // The two legend pictures are indexed like the marks, 1 for increase and 0 for decrease.
        // They are first shown to differ, since otherwise the comparisons of the marks below could
        // not tell one from the other.
        const QImage increase = qvControl<QLabel>(w.get(), at("Image1", 1))->pixmap().toImage();
        const QImage decrease = qvControl<QLabel>(w.get(), at("Image1", 0))->pixmap().toImage();
        QVERIFY(increase != decrease);
        const auto mark = [&](int e) { return qvControl<QLabel>(w.get(), at("Image2", e)); };
        // The marks are indexed by element number: Earth 2 and its producer Fire 1 are decreased,
        // Wood 0 and Metal 3 increased.
        QCOMPARE(mark(2)->pixmap().toImage(), decrease);
        QCOMPARE(mark(1)->pixmap().toImage(), decrease);
        QCOMPARE(mark(0)->pixmap().toImage(), increase);
        QCOMPARE(mark(3)->pixmap().toImage(), increase);
        for (int e = 0; e < 4; ++e)
            QVERIFY(mark(e)->isVisible());
        // Water, element 4, is not among the four relations, so its picture stays hidden even on a
        // page that is shown.
        QVERIFY(mark(4)->isHidden());
        QCOMPARE(qvControl<QGroupBox>(w.get(), at("Frame1", 2))->title(), QStringLiteral("Earth"));
        shoot(w.get());
    }

    void taoSayings()
    {
        auto w = page(QStringLiteral("QvTaoTe"));
        auto *list = qvControl<QvComboBox>(w.get(), QStringLiteral("Combo1"));
        QCOMPARE(list->count(), 81);
        QCOMPARE(list->currentIndex(), 0);
        // The first saying is there as soon as the page opens, without a choice by the user.
        QVERIFY(!text(w.get(), QStringLiteral("Label4")).isEmpty());
        QCOMPARE(list->itemText(8), QStringLiteral("  9 : Restraint"));
        QCOMPARE(list->itemText(9), QStringLiteral("10 : Harmony"));
        // The datum and not the index leads to the saying. They part after each nine items: item 9
        // is row 1, column 0 with datum 10, and item 80 is row 8, column 8 with datum 88.
        QCOMPARE(list->itemDatum(9), 10);
        QCOMPARE(list->itemDatum(80), 88);
        // Item 48 is saying 49: 48 is 5 * 9 + 3, so row 5, column 3, the datum 53 of
        // taoItems_data. A page that used the index in place of the datum would show another
        // saying.
        list->setListIndex(48);
        QCOMPARE(text(w.get(), QStringLiteral("Label4")),
            QStringLiteral(
                "The Sage has no Mind of his own but makes the Mind of the People his own, he is Good to the Good "
                "and Good to the Bad"));
        QCOMPARE(text(w.get(), QStringLiteral("Label1")),
            QStringLiteral("The Tao Te Ching : The Classic of the Way and Virtue"));
        shoot(w.get());
    }

    // k counts from 0 and the stage in the tooltip from 1, so k = 5 is stage 6.
    void lifeCycleHotSpots_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("tip");
        QTest::newRow("first") << 0 << "1 : Shou Ch'i - Pregnancy";
        QTest::newRow("coming of age") << 5 << "6 : Kuan Tai - Coming of Age";
        QTest::newRow("adult") << 6 << "7 : Lin Kuan - Adult";
        QTest::newRow("last") << 11 << "12 : Tsang - After Life";
    }
    void lifeCycleHotSpots()
    {
        QFETCH(int, k);
        auto w = page(QStringLiteral("QvCycle"));
        auto *spot = qvControl<QLabel>(w.get(), at("Label11", k));
        QTEST(spot->toolTip(), "tip");
        // A hot spot has neither frame nor text, so the wheel's picture shows through and only the
        // tooltip gives it away.
        QCOMPARE(spot->frameShape(), QFrame::NoFrame);
        QVERIFY(spot->text().isEmpty());
        // Stage 1 lies at the bottom of the wheel, stage 4 on the left, 7 at the top, 10 on the right.
        const QRect wheel = qvControl(w.get(), QStringLiteral("Image1"))->geometry();
        // The offset of the spot from the middle of the wheel. Both rectangles are in their
        // parent's coordinates, so the two controls need the same parent. y grows downwards: a
        // positive y lies below the middle, a negative one above it.
        const QPoint c = spot->geometry().center() - wheel.center();
        switch (k) {
        case 0:
            // More than a quarter of the wheel's height from the middle places the spot in the
            // outer part, and the 3 pixels allow for rounding in the centres.
            QVERIFY(c.y() > wheel.height() / 4 && qAbs(c.x()) < 3);
            break;
        case 6:
            QVERIFY(c.y() < -wheel.height() / 4 && qAbs(c.x()) < 3);
            break;
        case 5: // just before the top, on the left
            QVERIFY(c.x() < 0 && c.y() < 0);
            break;
        default:
            break;
        }
        // One picture for the whole page is enough; the rows differ only in the spot they look at.
        if (k == 11)
            shoot(w.get());
    }

    void loShuPanels_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("Lo Shu") << "QvLoShu";
        QTest::newRow("Nine Star Ki") << "QvKi";
    }
    void loShuPanels()
    {
        QFETCH(QString, window);
        auto w = page(window);
        // The panels are counted from left to right and from the top down. The numbers form the
        // magic square in which each row, column and diagonal adds up to 15, such as 4 + 9 + 2 and
        // 4 + 5 + 6. Both windows have to show the same square.
        const QString numbers[9] = { "4", "9", "2", "3", "5", "7", "8", "1", "6" };
        for (int k = 0; k < 9; ++k)
            QCOMPARE(text(w.get(), at("SSPanel1", k)), numbers[k]);
        // The tooltip goes by the number in the panel and not by the panel's index: panel 1 shows
        // 9 and so has the text of star 9.
        QCOMPARE(qvControl(w.get(), at("SSPanel1", 1))->toolTip(), QStringLiteral("South : 9 - Purple Fire Star (Li)"));
        QCOMPARE(
            qvControl(w.get(), at("SSPanel1", 4))->toolTip(), QStringLiteral("Centre : 5 - Yellow Earth Star (-)"));
        QCOMPARE(qvControl(w.get(), at("SSPanel1", 8))->toolTip(),
            QStringLiteral("North West : 6 - White Metal Star (Ch'ien)"));
        // South at the top: panel 1 above the centre, panel 7 below it.
        QVERIFY(qvControl(w.get(), at("SSPanel1", 1))->y() < qvControl(w.get(), at("SSPanel1", 4))->y());
        QVERIFY(qvControl(w.get(), at("SSPanel1", 7))->y() > qvControl(w.get(), at("SSPanel1", 4))->y());
        QCOMPARE(backColour(qvControl(w.get(), at("SSPanel1", 2))), QvColour(0x000000));
        QCOMPARE(backColour(qvControl(w.get(), at("SSPanel1", 1))), QvColour(0xFF00FF));
        shoot(w.get());
    }

    void symbolTooltips()
    {
        auto trig = page(QStringLiteral("QvTrig"));
        QVERIFY(qvControl(trig.get(), at("Image2", 0))
                    ->toolTip()
                    .startsWith(QStringLiteral("Li [Lightning, Sun] : (9) South, Fire, Yin - ")));
        QVERIFY(qvControl(trig.get(), at("Image2", 7))->toolTip().startsWith(QStringLiteral("Hsun [Wind, Wood] : ")));
        // Li at the top, K'un at the top right, Hsun at the top left.
        QVERIFY(qvControl(trig.get(), at("Image2", 1))->x() > qvControl(trig.get(), at("Image2", 0))->x());
        // The symbols run clockwise from the top: 1 lies to the right of 0, and 7, the last, comes
        // back to its left. Symbol 4, half way round, has to lie below 0.
        QVERIFY(qvControl(trig.get(), at("Image2", 7))->x() < qvControl(trig.get(), at("Image2", 0))->x());
        QVERIFY(qvControl(trig.get(), at("Image2", 4))->y() > qvControl(trig.get(), at("Image2", 0))->y());
        QCOMPARE(trig->windowTitle(), QStringLiteral("Later Heaven Sequence"));
        shoot(trig.get());

        auto comp = page(QStringLiteral("QvComp"));
        QCOMPARE(qvControl(comp.get(), at("Image7", 0))->toolTip(),
            QStringLiteral("North : The Black Tortoise, Yuan Wu, Water, Winter, Greater Yin, Mystery"));
        QCOMPARE(qvControl(comp.get(), at("Image7", 3))->toolTip(),
            QStringLiteral("West : The White Tiger, Wu, Metal, Autumn, Lesser Yin, Danger"));
        // North at the bottom, South at the top, East on the left.
        QVERIFY(qvControl(comp.get(), at("Image7", 0))->y() > qvControl(comp.get(), at("Image7", 2))->y());
        // The compass pictures are indexed North, East, South, West from 0 to 3, so this puts East
        // to the left of West, as on a chart with South at the top.
        QVERIFY(qvControl(comp.get(), at("Image7", 1))->x() < qvControl(comp.get(), at("Image7", 3))->x());
        QCOMPARE(comp->height(), QvRuntime::twipsToPixels(3930));
        shoot(comp.get());

        auto astro = page(QStringLiteral("QvAstro"));
        auto *animals = qvControl<QvComboBox>(astro.get(), QStringLiteral("Combo1"));
        QCOMPARE(animals->count(), 12);
        QCOMPARE(animals->currentText(), QStringLiteral("Rat"));
        QCOMPARE(qvControl(astro.get(), QStringLiteral("Image1"))->toolTip(),
            QStringLiteral("Rat : The Entrepreneur - Water, North, Yang"));
        // The list opens on the Rat, item 0; item 4 is the Dragon. The picture's tooltip has to
        // follow the choice.
        animals->setListIndex(4);
        QCOMPARE(qvControl(astro.get(), QStringLiteral("Image1"))->toolTip(),
            QStringLiteral("Dragon : The Emperor - Earth, East, Yang"));
        shoot(astro.get());
    }

    // Some pages have a heading of their own, and the others show whatever TopicTitle holds,
    // marked here by an empty heading. The name of the close button differs between pages as well,
    // so it is part of the row.
    void headings_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("heading"); // empty: the topic title
        QTest::addColumn<QString>("closeName");
        QTest::newRow("years") << "QvYears"
                               << "Chinese Animals and Chinese New Years"
                               << "Command1";
        QTest::newRow("yin yang") << "QvYang"
                                  << "Yin and Yang : Balance of Opposites"
                                  << "Command1";
        QTest::newRow("elements") << "QvElem"
                                  << "Cycle of the Elements"
                                  << "Command1";
        QTest::newRow("lo shu") << "QvLoShu"
                                << "The Lo Shu Magic Square"
                                << "Command1";
        QTest::newRow("life cycle") << "QvCycle"
                                    << "Chinese Life Cycle : The Twelve Stages of Life"
                                    << "Command3";
        QTest::newRow("tao te ching") << "QvTaoTe"
                                      << "The Tao Te Ching : The Classic of the Way and Virtue"
                                      << "Command3";
        for (const char *name : { "QvAstro", "QvComp", "QvStems", "Qv3Lives", "QvEnhanc", "QvTrig", "QvGods", "QvKi" })
            QTest::newRow(name) << name << QString() << "Command3";
    }
    void headings()
    {
        QFETCH(QString, window);
        QFETCH(QString, heading);
        QFETCH(QString, closeName);
        // Different from the title set in init, so the pages without a heading of their own are
        // seen to take the title current at the time they load.
        TopicTitle = QStringLiteral("Last Title : Set by Any Window");
        auto w = page(window);
        const QString expected = heading.isEmpty() ? TopicTitle : heading;
        QLabel *head = nullptr;
        // The heading is searched for by its text, because its label does not have the same name
        // on every page. The position is checked afterwards, which also shows that the label found
        // is the heading and not another one with the same words.
        for (QLabel *l : w->findChildren<QLabel *>()) {
            if (l->text() == expected)
                head = l;
        }
        QVERIFY2(head, qPrintable(window));
        QCOMPARE(head->geometry(), QRect(44, 4, 353, 21));
        QCOMPARE(qvControl<QLabel>(w.get(), at("Image9", 0))->toolTip(), QStringLiteral("Feng - 'Wind'"));
        QCOMPARE(qvControl<QLabel>(w.get(), at("Image9", 1))->toolTip(), QStringLiteral("Shui - 'Water'"));
        auto *close = qvControl<QPushButton>(w.get(), closeName);
        QCOMPARE(close->text(), QStringLiteral("&Close"));
        QVERIFY(close->isDefault());
        QCOMPARE(w->width(), QvRuntime::twipsToPixels(6030));
        // "&Close" unloads the page.
        w->show();
        // The visible state and the result are read after the click, so the dialog object has to
        // outlive its closing. It is unloaded by name only when w goes out of scope.
        close->click();
        QVERIFY(!w->isVisible());
        QCOMPARE(w->result(), int(QDialog::Accepted));
    }

    // The kind is the number the viewer finds in DetailKind. Four of these pages, QvComp, QvStems,
    // QvTrig and QvKi, take their heading from TopicTitle, so their rows pass only if the viewer
    // sets that title before it opens the page.
    void detailsViewerOpensThePages_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("heading");
        QTest::newRow("element") << 0 << "QvElem"
                                 << "Cycle of the Elements";
        QTest::newRow("compass") << 1 << "QvComp"
                                 << "Directions : The Chinese Compass Points";
        QTest::newRow("stem") << 2 << "QvStems"
                              << "Heavenly Stems : The 10 Stems and their Meanings";
        QTest::newRow("animal") << 3 << "QvYears"
                                << "Chinese Animals and Chinese New Years";
        QTest::newRow("trigram") << 4 << "QvTrig"
                                 << "Trigrams : The Pa Kua in the Later Heaven Sequence";
        QTest::newRow("nine star") << 5 << "QvKi"
                                   << "Nine Star Ki : Feng Shui Astrology";
    }
    void detailsViewerOpensThePages()
    {
        QFETCH(int, kind);
        QFETCH(QString, window);
        QFETCH(QString, heading);
        DetailKind = static_cast<qint16>(kind);
        // The nine star kind gets 1, the lowest number in the Lo Shu panels; the other kinds start
        // at 0. Both values are set before the viewer is made, as it reads them to decide whether
        // its button is enabled.
        DetailIndex = kind == 5 ? 1 : 0;
        QvDetail viewer;
        auto *button = qvControl<QAbstractButton>(&viewer, QStringLiteral("SSCommand6"));
        QVERIFY(button->isEnabled());
        // The page the viewer opens, as the user would see it.
        QString shown;
        // Init left recording off. It is turned on for this click, so that the viewer's request is
        // noted by name and handed to the hook instead of running a modal window the test would
        // have to close.
        QvWindows::setRecordOnly(true);
        QvWindows::clearOpened();
        // Loads the page at the moment it is asked for, while the shared state is just as the
        // viewer left it, and lets it go again when the hook ends. If no label has the expected
        // text, shown stays empty and the last comparison fails.
        QvWindows::setOpenHook([&](const QString &name) {
            auto w = page(name);
            for (QLabel *l : w->findChildren<QLabel *>()) {
                if (l->text() == heading)
                    shown = heading;
            }
        });
        button->click();
        // The hook holds references to local variables of this test, so it has to be removed
        // before they go out of scope.
        QvWindows::setOpenHook({});
        QvWindows::setRecordOnly(false);
        // The list of opened windows is still there after recording is turned off. Comparing the
        // whole list also catches a second window opened by the same click.
        QCOMPARE(QvWindows::opened(), QStringList { window });
        QCOMPARE(shown, heading);
    }

    // Names any page that is missing, where the other tests would stop the whole run in page().
    void everyPageIsRegistered()
    {
        for (const char *name : { "QvYears", "QvYang", "QvElem", "QvLoShu", "QvAstro", "QvComp", "QvStems", "Qv3Lives",
                 "QvEnhanc", "QvTrig", "QvGods", "QvKi", "QvCycle", "QvTaoTe" })
            QVERIFY2(QvWindows::isRegistered(QString::fromLatin1(name)), name);
    }

private:
    // Holds a value only between init and cleanup; each test gets a new one.
    std::unique_ptr<QvWindowTestEnv> m_env;
};

// Uses a plain QApplication and not the program's own as QV_TEST_MAIN would. The errors expected
// here come from direct calls and are caught by the test macros, so none has to pass through an
// event handler.
QTEST_MAIN(TestComputedTopics)
#include "tst_computedtopics.moc"
