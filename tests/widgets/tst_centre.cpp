// Centring a window over the main window and on the screen.
#include <QtTest>

#include <QGuiApplication>
#include <QScreen>

#include "QvDialog.h"
#include "QvMainAccess.h"
#include "QvTestSupport.h"
#include "QvWindowTest.h"

namespace {
// A main window that is only a widget at a given place.
class FakeMain : public QvMainAccess {
public:
    // A member, so the address given out by mainWidget() is valid only as long as the FakeMain
    // itself. The tests set its geometry directly and do not show it.
    QWidget widget;
    QWidget *mainWidget() override { return &widget; }
    QPixmap storePicture(const QString &, int) override { return QPixmap(); }
    void selectListPosition(int) override { }
    int listPositionOf(int) override { return -1; }
};
} // namespace

class TestCentre : public QObject {
    Q_OBJECT
private slots:
    // Runs after each data row. The registered FakeMain is a local of the test function and is
    // gone by then, so the pointer must be dropped. It also gives onScreen() its case without a
    // main window.
    void cleanup() { QvMain::set(nullptr); }

    void overMain_data()
    {
        // Each coordinate is the main window's origin plus half the difference in size, raised to
        // 0 if negative. For "centred", x = 100 + (800 - 400) / 2 = 300 and y = 50 + (600 - 300) /
        // 2 = 200.
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("centred") << QRect(100, 50, 800, 600) << QSize(400, 300) << QPoint(300, 200);
        QTest::newRow("same size") << QRect(120, 80, 400, 300) << QSize(400, 300) << QPoint(120, 80);
        QTest::newRow("wider and taller at 0") << QRect(0, 0, 400, 300) << QSize(600, 500) << QPoint(0, 0);
        QTest::newRow("wider only at 0") << QRect(0, 0, 400, 300) << QSize(600, 100) << QPoint(0, 100);
        QTest::newRow("taller only at 0") << QRect(0, 0, 400, 300) << QSize(200, 500) << QPoint(100, 0);
        QTest::newRow("overhang exactly to 0") << QRect(100, 100, 400, 300) << QSize(600, 500) << QPoint(0, 0);
        // x = 50 + (400 - 600) / 2 = -50 and y = 40 + (300 - 500) / 2 = -60, both raised to 0. The
        // next row gives 200 for both and stays, so a window may overhang the main one.
        QTest::newRow("overhang past 0") << QRect(50, 40, 400, 300) << QSize(600, 500) << QPoint(0, 0);
        QTest::newRow("overhang but room") << QRect(300, 300, 400, 300) << QSize(600, 500) << QPoint(200, 200);
        QTest::newRow("main partly off screen") << QRect(-200, -100, 800, 600) << QSize(400, 300) << QPoint(0, 50);
    }

    void overMain()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        QFETCH(QRect, main);
        QFETCH(QSize, window);
        QFETCH(QPoint, expected);
        FakeMain fake;
        fake.widget.setGeometry(main);
        QvMain::set(&fake);
        QvDialog dialog(QStringLiteral("QvTest"));
        // The size must be fixed before centring, since the position is worked out from it.
        dialog.setFixedSize(window);
        dialog.centreOverMain();
        QCOMPARE(dialog.pos(), expected);
    }

    // The offscreen screen is 800 x 800.
    void onScreen_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("overMain");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("on screen") << QSize(400, 300) << false << QPoint(200, 250);
        // With no main window registered, centreOverMain() falls back to the screen and gives the
        // same point as the row above.
        QTest::newRow("over main without a main window") << QSize(400, 300) << true << QPoint(200, 250);
        // (800 - 5000) / 2 is negative, so the top left corner stays at 0 and the window runs off
        // the right and bottom.
        QTest::newRow("larger than the screen") << QSize(5000, 4000) << false << QPoint(0, 0);
        QTest::newRow("wider than the screen") << QSize(5000, 100) << false << QPoint(0, 350);
    }

    void onScreen()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        QFETCH(QSize, window);
        QFETCH(bool, overMain);
        QFETCH(QPoint, expected);
        QScreen *screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        // The expected points are worked out for this screen, so another size fails here and not
        // as a puzzling position later.
        QCOMPARE(screen->geometry(), QRect(0, 0, 800, 800));
        QvDialog dialog(QStringLiteral("QvTest"));
        dialog.setFixedSize(window);
        if (overMain)
            dialog.centreOverMain();
        else
            dialog.centreOnScreen();
        QCOMPARE(dialog.pos(), expected);
    }

    // A window that does not place itself is centred when it first shows: over
    // the main window unless it asks for the screen or keeps its own place; one
    // that centred itself while loading keeps that place though it widened since.
    void placementWhenShown_data()
    {
        QTest::addColumn<int>("placement");
        QTest::addColumn<bool>("centredAtLoad");
        QTest::addColumn<QPoint>("expected");
        using P = QvDialog::Placement;
        // Shown, the 400 x 300 window has a frame of 2 pixels a side: 404 x 304.
        QTest::newRow("over main by default") << int(P::OverMain) << false << QPoint(298, 198);
        // Half of what the framed window leaves free: (800 - 404) / 2 = 198 and (800 - 304) / 2 =
        // 248.
        QTest::newRow("on screen") << int(P::OnScreen) << false << QPoint(198, 248);
        QTest::newRow("as placed") << int(P::AsPlaced) << false << QPoint(10, 20);
        // Centred before it is shown, the window has no frame yet: 100 + (800 - 400) / 2 = 300.
        // Centring again at 600 wide would move it left, so 300 proves that the place was kept.
        QTest::newRow("centred at load, widened after") << int(P::OverMain) << true << QPoint(300, 200);
    }
    void placementWhenShown()
    {
        QFETCH(int, placement);
        QFETCH(bool, centredAtLoad);
        QFETCH(QPoint, expected);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        FakeMain fake;
        fake.widget.setGeometry(QRect(100, 50, 800, 600));
        QvMain::set(&fake);
        QvDialog dialog(QStringLiteral("QvTest"));
        dialog.setPlacement(QvDialog::Placement(placement));
        dialog.setFixedSize(400, 300);
        // A place that no centring gives here, so the "as placed" row can tell that it was kept.
        dialog.move(10, 20);
        if (centredAtLoad) {
            dialog.centreOverMain();
            dialog.setFixedSize(600, 300);
        }
        dialog.show();
        QCOMPARE(dialog.pos(), expected);
    }
};

QV_TEST_MAIN(TestCentre)
#include "tst_centre.moc"
