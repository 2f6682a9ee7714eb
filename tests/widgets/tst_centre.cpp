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
    void cleanup() { QvMain::set(nullptr); }

    void overMain_data()
    {
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("centred") << QRect(100, 50, 800, 600) << QSize(400, 300) << QPoint(300, 200);
        QTest::newRow("same size") << QRect(120, 80, 400, 300) << QSize(400, 300) << QPoint(120, 80);
        QTest::newRow("wider and taller at 0") << QRect(0, 0, 400, 300) << QSize(600, 500) << QPoint(0, 0);
        QTest::newRow("wider only at 0") << QRect(0, 0, 400, 300) << QSize(600, 100) << QPoint(0, 100);
        QTest::newRow("taller only at 0") << QRect(0, 0, 400, 300) << QSize(200, 500) << QPoint(100, 0);
        QTest::newRow("overhang exactly to 0") << QRect(100, 100, 400, 300) << QSize(600, 500) << QPoint(0, 0);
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
        dialog.setFixedSize(window);
        dialog.centreOverMain();
        QCOMPARE(dialog.pos(), expected);
    }

    void onScreen_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("overMain");
        QTest::newRow("on screen") << QSize(400, 300) << false;
        QTest::newRow("over main without a main window") << QSize(400, 300) << true;
        QTest::newRow("larger than the screen") << QSize(5000, 4000) << false;
        QTest::newRow("wider than the screen") << QSize(5000, 100) << false;
    }

    void onScreen()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        QFETCH(QSize, window);
        QFETCH(bool, overMain);
        QScreen *screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        const QRect s = screen->geometry();
        QvDialog dialog(QStringLiteral("QvTest"));
        dialog.setFixedSize(window);
        if (overMain)
            dialog.centreOverMain();
        else
            dialog.centreOnScreen();
        const QPoint expected(qMax(0, (s.width() - window.width()) / 2), qMax(0, (s.height() - window.height()) / 2));
        QCOMPARE(dialog.pos(), expected);
    }
};

QV_TEST_MAIN(TestCentre)
#include "tst_centre.moc"
