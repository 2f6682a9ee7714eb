// The I Ching lottery: draws distinct, in range and in ascending slots, the
// slots shown, the trigram pictures of a number, the spin buttons at their
// limits, a stored count above the highest number, and the slot under the mouse.
#include <QtTest>
#include <QLabel>
#include <QToolButton>

#include "QvControls.h"
#include "QvGlobal.h"
#include "QvHelpers.h"
#include "QvLottery.h"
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
// Reads the shown numbers back from the labels, slot 0 first. A label without a number gives 0
// through toInt, which checkDraw rejects because the lowest number is 1.
QList<int> numbers(QWidget *w)
{
    QList<int> out;
    for (int k = 0; k < LotteryNum; ++k)
        out << text(w, qvArrayName("Label11", k)).toInt();
    return out;
}
// Distinct, from 1 to the highest number, ascending; the other slots hidden.
void checkDraw(QWidget *w)
{
    const QList<int> n = numbers(w);
    QCOMPARE(n.size(), int(LotteryNum));
    // A failed QVERIFY or QCOMPARE leaves only this helper; the calling test is marked as failed
    // but runs on.
    for (int k = 0; k < n.size(); ++k) {
        QVERIFY(n[k] >= 1 && n[k] <= LotteryMax);
        if (k > 0)
            QVERIFY2(n[k] > n[k - 1], "ascending and distinct");
    }
    // All 11 slots are checked, not just the used ones. isHidden reads the widget's own flag, so
    // the result does not depend on the window being on screen. Image6 holds two pictures per
    // slot, at 2k and 2k + 1: slot 10 is checked through Image6(21).
    for (int k = 0; k < 11; ++k) {
        QCOMPARE(qvControl(w, qvArrayName("Label11", k))->isHidden(), k >= LotteryNum);
        QCOMPARE(qvControl(w, qvArrayName("Label10", k))->isHidden(), k >= LotteryNum);
        QCOMPARE(qvControl(w, qvArrayName("Image6", 2 * k + 1))->isHidden(), k >= LotteryNum);
    }
}
// Takes the background from the palette's Window role, so no rendering is needed.
QColor back(QWidget *w, const QString &name)
{
    return qvControl(w, name)->palette().color(QPalette::Window);
}
} // namespace

// QtTest runs the private slots as tests, initTestCase first; a slot ending in _data supplies the
// rows for the test of the same name. The tests share the global LotteryNum and LotteryMax, so
// each sets both before it builds its window.
class TestQvLottery : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        FillAllTables();
        QvMain::setStoreDrawer(&QvPictures::store);
        QvMessage::setTestMode(true);
    }

    void defaults()
    {
        // The environment is declared before the window, so it is destroyed after it. The two
        // globals must be set between them, because the constructor already shows a draw made from
        // them.
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        LotteryNum = 6;
        LotteryMax = 49;
        QvLottery w;
        QCOMPARE(w.windowTitle(), QStringLiteral("I Ching Lottery"));
        QCOMPARE(text(&w, "Label8(0)"), QStringLiteral("6"));
        QCOMPARE(text(&w, "Label8(1)"), QStringLiteral("49"));
        checkDraw(&w);
        const QList<int> n = numbers(&w);
        QStringList titles;
        // Lottery numbers count from 1 but the hexagram tables from 0, so number 49 is hexagram
        // 48.
        for (int k = 0; k < 6; ++k) {
            titles << HexagramTitles(n[k] - 1);
            QCOMPARE(w.slotHexagram(k), n[k] - 1);
            QCOMPARE(qvControl(&w, qvArrayName("Label10", k))->toolTip(),
                HexagramNames(n[k] - 1) + QStringLiteral(" : ") + HexagramTitles(n[k] - 1));
        }
        QCOMPARE(text(&w, "Label12"), titles.join(QStringLiteral(", ")));
        // Slot colours: the first light red, the third light yellow.
        QCOMPARE(back(&w, "Label11(0)"), QColor(0xFF, 0xC0, 0xC0));
        QCOMPARE(back(&w, "Label11(2)"), QColor(0xFF, 0xFF, 0x80));
        for (int d = 0; d < 20; ++d) {
            w.draw();
            checkDraw(&w);
        }
    }

    // The rows cover the smallest draw, all 11 slots in use, and counts equal to the highest
    // number, where the draw has to use up the whole range.
    void countAtItsLimits_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("highest");
        QTest::newRow("one of one") << 1 << 1;
        QTest::newRow("eleven of eleven") << 11 << 11;
        QTest::newRow("eleven of 64") << 11 << 64;
        QTest::newRow("five of five") << 5 << 5;
    }
    void countAtItsLimits()
    {
        QFETCH(int, count);
        QFETCH(int, highest);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        LotteryNum = static_cast<qint16>(count);
        LotteryMax = static_cast<qint16>(highest);
        QvLottery w;
        for (int d = 0; d < 10; ++d) {
            checkDraw(&w);
            // With as many slots as numbers, only one ascending result is possible: for 5 of 5 it
            // is 1, 2, 3, 4, 5, whatever values are drawn.
            if (count == highest) {
                for (int k = 0; k < count; ++k)
                    QCOMPARE(numbers(&w)[k], k + 1);
            }
            w.draw();
        }
    }

    // Number 1 is Ch'ien over Ch'ien; number 64 the last hexagram with its trigrams (Li over K'an).
    void slotTrigrams()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        LotteryNum = 1;
        LotteryMax = 64;
        QvLottery w;
        // The pictures are compared as images, that is by their pixels.
        const QImage chien = qvControl<QLabel>(&w, "Image7(3)")->pixmap().toImage();
        // A queued value v gives Int(v x 64) + 1, so 0.0 gives 1.
        QvSystem::queueDraws({ 0.0 });
        w.draw();
        QCOMPARE(text(&w, "Label11(0)"), QStringLiteral("1"));
        QVERIFY(qvControl<QLabel>(&w, "Image6(0)")->pixmap().toImage() == chien);
        QVERIFY(qvControl<QLabel>(&w, "Image6(1)")->pixmap().toImage() == chien);
        // 0.999 x 64 = 63.936, cut to 63, plus 1 is 64. Both pictures of number 1 are alike, so
        // only this draw shows that the two halves are not swapped.
        QvSystem::queueDraws({ 0.999 });
        w.draw();
        QCOMPARE(text(&w, "Label11(0)"), QStringLiteral("64"));
        QVERIFY(qvControl<QLabel>(&w, "Image6(0)")->pixmap().toImage()
            == qvControl<QLabel>(&w, "Image7(0)")->pixmap().toImage());
        QVERIFY(qvControl<QLabel>(&w, "Image6(1)")->pixmap().toImage()
            == qvControl<QLabel>(&w, "Image7(4)")->pixmap().toImage());
    }

    // A repeated candidate is drawn again: 0.5 twice gives 25 once, then 0.0 gives 1.
    void repeatsAreDrawnAgain()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        LotteryNum = 2;
        LotteryMax = 49;
        QvLottery w;
        // Queued after the window is built, otherwise the constructor's draw would come first. 25
        // is drawn before 1, yet the slots show 1 first, because the numbers are sorted.
        QvSystem::queueDraws({ 0.5, 0.5, 0.0 });
        w.draw();
        QCOMPARE(numbers(&w), (QList<int> { 1, 25 }));
    }

    // Spin 0 changes the count, from 1 up to 11 or the highest number, whichever is lower. Spin 1
    // changes the highest number, from the count up to 64. At a limit both values stay as they
    // are.
    void spins_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("highest");
        QTest::addColumn<int>("spin");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("newCount");
        QTest::addColumn<int>("newHighest");
        QTest::newRow("count up") << 6 << 49 << 0 << true << 7 << 49;
        QTest::newRow("count up at 11") << 11 << 49 << 0 << true << 11 << 49;
        QTest::newRow("count up at the highest") << 5 << 5 << 0 << true << 5 << 5;
        QTest::newRow("count down") << 6 << 49 << 0 << false << 5 << 49;
        QTest::newRow("count down at 1") << 1 << 49 << 0 << false << 1 << 49;
        QTest::newRow("highest up") << 6 << 49 << 1 << true << 6 << 50;
        QTest::newRow("highest up at 64") << 6 << 64 << 1 << true << 6 << 64;
        QTest::newRow("highest down") << 6 << 49 << 1 << false << 6 << 48;
        QTest::newRow("highest down at the count") << 6 << 6 << 1 << false << 6 << 6;
    }
    void spins()
    {
        QFETCH(int, count);
        QFETCH(int, highest);
        QFETCH(int, spin);
        QFETCH(bool, up);
        QFETCH(int, newCount);
        QFETCH(int, newHighest);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        LotteryNum = static_cast<qint16>(count);
        LotteryMax = static_cast<qint16>(highest);
        QvLottery w;
        // Hovering first replaces the guidance text. Its return after the click then shows that a
        // new draw was made, even for 5 of 5, where the numbers cannot change.
        w.hoverSlot(0);
        auto *arrows = qvControl<QvSpinButton>(&w, qvArrayName("SpinButton1", spin));
        (up ? arrows->upButton() : arrows->downButton())->click();
        QCOMPARE(int(LotteryNum), newCount);
        QCOMPARE(int(LotteryMax), newHighest);
        QCOMPARE(text(&w, "Label8(0)"), QString::number(newCount));
        QCOMPARE(text(&w, "Label8(1)"), QString::number(newHighest));
        // Every arrow click draws anew, also at a limit.
        QCOMPARE(text(&w, "Label15"), QStringLiteral("Hold Mouse over Hexagram for Judgement."));
        checkDraw(&w);
    }

    // Five numbers cannot fill eleven slots without repeats, so the constructor must lower the
    // count before it draws. The global itself is changed, not just the label.
    void storedCountAboveHighestIsLowered()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        LotteryNum = 11;
        LotteryMax = 5;
        QvLottery w;
        QCOMPARE(LotteryNum, qint16(5));
        QCOMPARE(text(&w, "Label8(0)"), QStringLiteral("5"));
        QCOMPARE(numbers(&w), (QList<int> { 1, 2, 3, 4, 5 }));
    }

    void mouseOverASlot()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        LotteryNum = 3;
        LotteryMax = 49;
        QvLottery w;
        // The hexagram is read before the event, since a later draw would change the slot.
        const int h = w.slotHexagram(1);
        QEvent move(QEvent::Enter);
        // sendEvent delivers the event directly, so the labels can be checked at once and no real
        // mouse pointer is needed.
        QCoreApplication::sendEvent(qvControl(&w, "Label10(1)"), &move);
        QCOMPARE(text(&w, "Label15"), HexagramKeywords(h));
        QCOMPARE(text(&w, "Label16"), TextBeforeColon(HexagramReadings(h)));
        QCOMPARE(back(&w, "Label15"), QColor(0xFF, 0xC0, 0x80));
        QCOMPARE(back(&w, "Label16"), QColor(0xFF, 0xC0, 0x80));
        // A new draw restores the guidance on white.
        qvControl<QAbstractButton>(&w, "SSCommand3")->click();
        QCOMPARE(text(&w, "Label15"), QStringLiteral("Hold Mouse over Hexagram for Judgement."));
        QCOMPARE(text(&w, "Label16"),
            QStringLiteral("It is up to you to determine whether the set of Lottery Numbers shown is suitable, by "
                           "looking at the Readings given and the individual Hexagram Judgements."));
        QCOMPARE(back(&w, "Label16"), QColor(Qt::white));
    }
};

// The moc include below is needed because the Q_OBJECT class is defined in this source file and
// not in a header.
QV_TEST_MAIN(TestQvLottery)
#include "tst_qvlottery.moc"
