// Mah Jong divination: the deal (a permutation of the set, animated on its
// timer with picks held), the picks into the cross with their tooltips and
// limits, the replacement of a used-up symbol, the reading list of a complete
// layout, the fourteenth click and the restart with the same deal.
#include <QtTest>
#include <QLabel>
#include <QPushButton>

#include "QvControls.h"
#include "QvGlobal.h"
#include "QvMaJong.h"
#include "QvMainAccess.h"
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
// The tooltip tells which tile lies at place p of the layout; an empty one means that the place is
// free.
QString placeTip(QWidget *w, int p)
{
    return qvControl(w, qvArrayName("Image10", p))->toolTip();
}
// The back under which the tile code lies.
int backOf(const QvMaJong &w, int code)
{
    for (int k = 0; k < 144; ++k)
        if (w.tileAt(k) == code)
            return k;
    qFatal("code %d not dealt", code);
    return -1;
}
void pickCode(QvMaJong &w, int code)
{
    w.pick(backOf(w, code));
}
// After sorting, position k must hold k. A repeated code pushes out another and breaks this: 0, 0,
// 2 has 0 at position 1.
bool isPermutation(const QvMaJong &w)
{
    QList<int> codes;
    for (int k = 0; k < 144; ++k)
        codes << w.tileAt(k);
    std::sort(codes.begin(), codes.end());
    for (int k = 0; k < 144; ++k)
        if (codes[k] != k)
            return false;
    return true;
}
// Laying a tile hides its back, so this counts the tiles that can still be picked.
int visibleBacks(QWidget *w)
{
    int n = 0;
    for (int k = 0; k < 144; ++k)
        n += qvControl(w, qvArrayName("Image1", k))->isHidden() ? 0 : 1;
    return n;
}
const QString Separator
    = QStringLiteral("- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -");
} // namespace

// Each window test builds its own environment and window. Tiles are chosen by code through backOf,
// which makes the results independent of the shuffle; where a pick itself draws at random, the
// test queues the values.
class TestQvMaJong : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        FillAllTables();
        QvMain::setStoreDrawer(&QvPictures::store);
        QvMessage::setTestMode(true);
    }
    // QtTest calls init before each test and each data row, so the beep counts start from zero.
    void init() { QvMessage::clearRecorded(); }

    void firstLoadDealsTheWholeSet()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        QvMaJong w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Mah Jong Divination"));
        // The constructor deals without animation: the whole set lies ready before any event is
        // processed.
        QVERIFY(isPermutation(w));
        QCOMPARE(visibleBacks(&w), 144);
        QCOMPARE(w.pickCount(), 0);
        for (int p = 0; p < 13; ++p) {
            QVERIFY(qvControl<QLabel>(&w, qvArrayName("Image10", p))->pixmap().isNull());
            QCOMPARE(placeTip(&w, p), QString());
        }
        QVERIFY(qvControl(&w, "List1")->isHidden());
        QCOMPARE(text(&w, "Label8"), QStringLiteral("Mah Jong Divination"));
        QCOMPARE(text(&w, "Label18"), QStringLiteral("Click on a Tile to select it into the Layout.    "));
        QCOMPARE(Separator.count(QLatin1Char('-')), 47);
        // The backs fill the two outer rings: the first cell top left, the last bottom right.
        QCOMPARE(qvControl(&w, "Image1(0)")->pos(), QPoint(4, 4));
        // The grid has 22 columns and 18 rows, 28 pixels apart. Its outer ring has 76 cells and
        // the next one 68, together the 144 backs.
        QCOMPARE(qvControl(&w, "Image1(143)")->pos(), QPoint(4 + 21 * 28, 4 + 17 * 28));
    }

    void animatedDealHoldsPicks()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        QvMaJong w;
        // With interval 0 the timer fires as soon as events are processed, so the test does not
        // wait for the real pace of the deal.
        w.setDealInterval(0);
        qvControl<QPushButton>(&w, "Command1")->click();
        // No event has been processed since the click, so the deal cannot have finished yet.
        QVERIFY(w.dealing());
        QVERIFY(!qvControl(&w, "Command1")->isEnabled());
        // A click during the deal reads nothing and lays nothing.
        w.pick(5);
        QCOMPARE(w.pickCount(), 0);
        QVERIFY(!qvControl(&w, "Image1(5)")->isHidden());
        QVERIFY(placeTip(&w, 0).isEmpty());
        // The bound of 2000 rounds makes the test fail at the next check, instead of hanging, if
        // the deal does not end.
        for (int k = 0; k < 2000 && w.dealing(); ++k)
            QCoreApplication::processEvents();
        QVERIFY(!w.dealing());
        QVERIFY(isPermutation(w));
        QCOMPARE(visibleBacks(&w), 144);
        QVERIFY(qvControl(&w, "Command1")->isEnabled());
        // The same back that was refused during the deal can now be laid.
        w.pick(5);
        QCOMPARE(w.pickCount(), 1);
    }

    void closingStopsTheDeal()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        QvMaJong w;
        w.setDealInterval(0);
        w.ShuffleTiles(2);
        QVERIFY(w.dealing());
        w.reject();
        QVERIFY(!w.dealing());
        // The override cursor belongs to the whole application, so one left behind by the closed
        // window would stay on every other window.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    // Thirteen tiles in the order of the cross, with the tooltips the report prints.
    void completeReading()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        QvMaJong w;
        // Codes 0 to 107 are the suits, 36 codes each in the order Bamboo, Circles, Numbers, and
        // the face is code mod 9 plus 1. So 74 is 72 + 2, the 3 of Numbers, and 35 is the 9 of
        // Bamboo. The codes from 108 are the winds, dragons, seasons and flowers.
        const int codes[13] = { 0, 37, 74, 109, 125, 138, 141, 143, 35, 71, 107, 123, 126 };
        for (int p = 0; p < 13; ++p) {
            pickCode(w, codes[p]);
            QCOMPARE(w.pickCount(), p + 1);
            QVERIFY(!qvControl<QLabel>(&w, qvArrayName("Image10", p))->pixmap().isNull());
        }
        const char *const tips[13] = { "1 Bamboo : Peacock - Success, Ambition, Achieving",
            "2 Circles : Pine -  Youth, Confidence, Artistic", "3 Numbers : Earth - The Land, Journey, Purchase",
            "East Wind : You, Success, Partnership", "Red Dragon : Success, Fortune, Ambition",
            "Autumn : Promotion, Health, Marriage", "Orchid : Elegance, Protection, Well-being",
            "Bamboo : Wisdom, Success, Examinations", "9 Bamboo : Willow - Compliance, Waiting, Flexible",
            "9 Circles : Unicorn - The Future, Planning, Foresight", "9 Numbers : Heaven - Temple, Perfection, Wedding",
            "West Wind : Objective, Obstacles, Partners", "White Dragon : The Unknown, Chaos, Sign" };
        for (int p = 0; p < 13; ++p)
            QCOMPARE(placeTip(&w, p), QString::fromLatin1(tips[p]));
        // The one beep comes from the completed layout; the picks themselves are silent.
        QCOMPARE(QvMessage::beepCount(), 1);
        QVERIFY(!qvControl(&w, "List1")->isHidden());
        QCOMPARE(text(&w, "Label18"), QStringLiteral("Your Mah Jong Reading is Ready to be Interpreted"));
        QCOMPARE(text(&w, "Label8"), QStringLiteral("Your Reading from the Mah Jong Layout"));
        // The list does not follow the order of laying. Centre is place 12, East 3 to 5, South 9
        // to 11. West takes 0 and 2 as obstacles and 1 as solution, North takes 6 and 7 with 8 as
        // final outcome.
        const QStringList expected = { "CENTRE - Immediate Answer", "    White Dragon : The Unknown, Chaos, Sign",
            Separator, "EAST - Personal Situation", "    East Wind : You, Success, Partnership",
            "    Red Dragon : Success, Fortune, Ambition", "    Autumn : Promotion, Health, Marriage", Separator,
            "SOUTH - Initial Outcome", "    Unicorn - The Future, Planning, Foresight",
            "    Heaven - Temple, Perfection, Wedding", "    West Wind : Objective, Obstacles, Partners", Separator,
            "WEST - Obstacles and Solution", " > Obstacles :", "    Peacock - Success, Ambition, Achieving",
            "    Earth - The Land, Journey, Purchase", " > Solution :", "    Pine -  Youth, Confidence, Artistic",
            Separator, "NORTH - The Future", "    Elegance, Protection, Well-being",
            "    Bamboo : Wisdom, Success, Examinations",
            " > Final Outcome :", "    Willow - Compliance, Waiting, Flexible" };
        auto *list = qvControl<QListWidget>(&w, "List1");
        QStringList shown;
        for (int i = 0; i < list->count(); ++i)
            shown << list->item(i)->text();
        QCOMPARE(shown, expected);

        // The fourteenth click beeps and leaves its back.
        const int back = backOf(w, 1);
        w.pick(back);
        QCOMPARE(QvMessage::beepCount(), 2);
        QVERIFY(!qvControl(&w, qvArrayName("Image1", back))->isHidden());
        QCOMPARE(w.pickCount(), 13);

        // The status line's double-click keeps the deal and clears the layout.
        QList<int> before;
        // The deal is recorded first, because a fresh shuffle would also show 144 backs and an
        // empty layout; only the codes tell the two apart.
        for (int k = 0; k < 144; ++k)
            before << w.tileAt(k);
        QTest::mouseDClick(qvControl(&w, "Label18"), Qt::LeftButton);
        QCOMPARE(w.pickCount(), 0);
        QCOMPARE(visibleBacks(&w), 144);
        QVERIFY(qvControl(&w, "List1")->isHidden());
        QCOMPARE(placeTip(&w, 12), QString());
        for (int k = 0; k < 144; ++k)
            QCOMPARE(w.tileAt(k), before[k]);
    }

    // Three Red Dragons lie in the layout: the fourth's back is hidden and a tile drawn
    // from the whole set stands in; a draw that is itself used up is drawn again.
    void usedUpSymbolIsReplaced_data()
    {
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<QString>("laid");
        // Int(0.0 x 144) = 0: one Bamboo.
        QTest::newRow("a bamboo stands in")
            << QList<double> { 0.0 } << "1 Bamboo : Peacock - Success, Ambition, Achieving";
        // 0.87 gives 125, a Red Dragon again; then 0.99 gives 142, the Chrysanthemum.
        QTest::newRow("drawn again") << QList<double> { 0.87, 0.99 } << "Chrysanthemum : Maturity, Health, Leisure";
    }
    void usedUpSymbolIsReplaced()
    {
        QFETCH(QList<double>, draws);
        QFETCH(QString, laid);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        QvMaJong w;
        for (int code : { 125, 128, 131 })
            pickCode(w, code);
        QCOMPARE(placeTip(&w, 2), QStringLiteral("Red Dragon : Success, Fortune, Ambition"));
        const int fourth = backOf(w, 134);
        QvSystem::queueDraws(draws);
        w.pick(fourth);
        // The clicked back goes although its own tile is not laid, and the pick still counts as
        // one.
        QVERIFY(qvControl(&w, qvArrayName("Image1", fourth))->isHidden());
        QCOMPARE(placeTip(&w, 3), laid);
        QCOMPARE(w.pickCount(), 4);
    }

    // A tile drawn as a stand-in may still lie face down; its own back is then laid as usual.
    void standInMayStillLieFaceDown()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        QvMaJong w;
        // The limit depends on the symbol: a dragon is used up after three tiles, Spring after
        // one.
        pickCode(w, 136); // Spring, the only one
        for (int code : { 124, 127, 130 })
            pickCode(w, code); // three Green Dragons
        // 0.95 x 144 = 136.8, cut to 136, which already lies at place 0, so the second value is
        // needed.
        QvSystem::queueDraws({ 0.95, 0.0 }); // 136 Spring again (used up), then 0
        pickCode(w, 133);
        QCOMPARE(placeTip(&w, 4), QStringLiteral("1 Bamboo : Peacock - Success, Ambition, Achieving"));
        pickCode(w, 0);
        QCOMPARE(placeTip(&w, 5), QStringLiteral("1 Bamboo : Peacock - Success, Ambition, Achieving"));
    }

    // A text with a hyphen loses everything up to the first colon; one without is kept whole. The
    // hyphen in Well-being counts too, so Orchid loses its name while North Wind keeps it.
    void readingText_data()
    {
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("reading");
        QTest::newRow("suit") << "1 Bamboo : Peacock - Success, Ambition, Achieving"
                              << "Peacock - Success, Ambition, Achieving";
        QTest::newRow("honour") << "North Wind : Obstacles, Hardship, Authority"
                                << "North Wind : Obstacles, Hardship, Authority";
        QTest::newRow("hyphen in an honour") << "Orchid : Elegance, Protection, Well-being"
                                             << "Elegance, Protection, Well-being";
        QTest::newRow("empty place") << ""
                                     << "";
    }
    void readingText()
    {
        QFETCH(QString, tip);
        QFETCH(QString, reading);
        // Called on the class, so this test needs no window.
        QCOMPARE(QvMaJong::TileReadingText(tip), reading);
    }

    void helpColumn()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        // Set before the window is built, because the constructor decides from it whether the help
        // column is open.
        Instruct = QvRuntime::True;
        QvMaJong w;
        // At 15 twips to the pixel, 11715 / 15 = 781. Closing the column takes off 149 pixels and
        // leaves 632.
        QCOMPARE(w.width(), 781); // 11715 twips
        QVERIFY(!qvControl(&w, "Label9")->isHidden());
        QCOMPARE(qvControl<QPushButton>(&w, "Command3")->text(), QStringLiteral("<< &Help"));
        qvControl<QPushButton>(&w, "Command3")->click();
        QCOMPARE(w.width(), 632);
        QVERIFY(qvControl(&w, "Label9")->isHidden());
        QCOMPARE(qvControl<QPushButton>(&w, "Command3")->text(), QStringLiteral("&Help >>"));
    }
};

// As the Q_OBJECT class is defined here, its moc output has to be included after it, or the
// meta-object would be undefined at link time.
QV_TEST_MAIN(TestQvMaJong)
#include "tst_qvmajong.moc"
