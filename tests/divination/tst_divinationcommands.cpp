// The main window's divination commands open the real windows: Throw I Ching
// stops the main window's timer while the consultation is open and brings it
// back afterwards; the lottery, Mah Jong and oils commands and pictures are live.
#include <QtTest>
#include <QAction>
#include <QTimer>

#include "Quorvale.h"
#include "QvGlobal.h"
#include "QvPeople.h"
#include "QvPlatform.h"
#include "QvRegisterWindows.h"
#include "QvTables.h"
#include "QvTestSupport.h"
#include "QvWindowTest.h"

using namespace QvGlobal;

// Unlike a test with a recording opener, these open the registered windows themselves, so a modal
// one must be closed from inside its own loop.
class TestDivinationCommands : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        RegisterAllWindows();
        FillAllTables();
        QvMessage::setTestMode(true);
    }

    void commandsAreLive()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        Quorvale w;
        // The name is passed as the failure message, so a failed check tells which action was
        // disabled.
        for (const char *name : { "v_throw", "v_lottery", "v_mahjong", "p_mahjong", "p_lottery" })
            QVERIFY2(w.action(QString::fromLatin1(name))->isEnabled(), name);
        for (int k : { 5, 9, 10, 11 })
            QVERIFY(qvControl(w, QStringLiteral("Image10(%1)").arg(k))->isEnabled());
    }

    void throwIChingHoldsTheMainTimer()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        FirstName(0) = QStringLiteral("Mei");
        Surname(0) = QStringLiteral("Lin");
        PersonCount = 1;
        CurrentPerson = 0;
        Quorvale w;
        QTimer *timer = qvControl<QTimer>(w, QStringLiteral("Timer1"));
        // Started by hand so that there is a running timer to stop and bring back.
        timer->start();
        QString title;
        // The starting values are the opposite of what is expected, so the checks fail if the
        // callback never runs.
        bool runningWhileOpen = true;
        qint16 stopWhileOpen = 0, upper = 0;
        // Queued before the trigger, which blocks until the consultation closes. The callback
        // therefore runs inside the modal loop, notes the state there and closes the window so
        // that trigger can return.
        QTimer::singleShot(0, [&] {
            QWidget *iching = QApplication::activeModalWidget();
            QVERIFY(iching);
            title = iching->windowTitle();
            runningWhileOpen = timer->isActive();
            stopWhileOpen = StopMainTimer;
            upper = ReadingUpper;
            iching->close();
        });
        w.action(QStringLiteral("v_throw"))->trigger();
        QCOMPARE(title, QStringLiteral("I Ching for Mei Lin"));
        QVERIFY(!runningWhileOpen);
        QCOMPARE(stopWhileOpen, QvRuntime::True);
        QCOMPARE(upper, qint16(-1));
        // Checked after trigger has returned, when the timer must run again and the stop flag be
        // cleared.
        QVERIFY(timer->isActive());
        QCOMPARE(StopMainTimer, QvRuntime::False);
    }
};

QV_TEST_MAIN(TestDivinationCommands)
#include "tst_divinationcommands.moc"
