// The platform layer: recorded message boxes, shell requests, the window
// opener (modal, loaded hidden, the caller), the error guard and the
// single-instance lock.
#include <QtTest>
#include <QDialog>
#include <QLockFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QSysInfo>

#include <sched.h>
#include <sys/stat.h>

#include <atomic>
#include <memory>
#include <thread>

#include "QvGlobal.h"
#include "QvPlatform.h"
#include "QvTestSupport.h"
#include "QvWindowTest.h"

namespace {
// The opener's test window: a text field that keeps what it was given.
QDialog *makeNote(QWidget *parent)
{
    auto *dlg = new QDialog(parent);
    dlg->setObjectName(QStringLiteral("QvNote"));
    auto *text = new QLineEdit(dlg);
    text->setObjectName(QStringLiteral("Text1"));
    return dlg;
}
const QString Note = QStringLiteral("QvNote");

// Runs check on the window on screen once showModal's loop is running.
void whenShown(std::function<void(QDialog *)> check)
{
    QTimer::singleShot(0, [check = std::move(check)] {
        auto *dlg = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(dlg);
        check(dlg);
    });
}
} // namespace

class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QvWindows::registerWindow(Note, &makeNote); }
    void init()
    {
        QvMessage::setTestMode(true);
        QvMessage::clearRecorded();
    }
    void cleanup() { QvWindows::unload(Note); }

    void messageIsRecorded()
    {
        QvMessage::warn(QStringLiteral("Please enter the Person's Name"), QStringLiteral("Feng Shui Warning"));
        const auto rec = QvMessage::recorded();
        QCOMPARE(rec.size(), 1);
        QCOMPARE(rec[0].text, QStringLiteral("Please enter the Person's Name"));
        QCOMPARE(rec[0].title, QStringLiteral("Feng Shui Warning"));
        QCOMPARE(rec[0].icon, QvMessage::Icon::Exclamation);
        QCOMPARE(QvMessage::beepCount(), 1);
    }

    void queuedAnswers()
    {
        QvMessage::queueAnswer(QvMessage::Answer::No);
        QVERIFY(!QvMessage::askYesNo(QStringLiteral("Remove?"), QStringLiteral("Feng Shui Query")));
        QVERIFY(QvMessage::askYesNo(QStringLiteral("Remove?"), QStringLiteral("Feng Shui Query")));
        QCOMPARE(QvMessage::recorded().at(0).icon, QvMessage::Icon::Question);
    }

    void shellRequestsRecorded()
    {
        QvShell::setTestMode(true);
        QvShell::clearRequests();
        QVERIFY(QvShell::open(QStringLiteral("https://example.invalid/")));
        QCOMPARE(QvShell::requests(), QStringList { QStringLiteral("https://example.invalid/") });
        QvShell::setTestMode(true, true);
        QVERIFY(!QvShell::open(QStringLiteral("mailto:x@example.invalid")));
        QvShell::setTestMode(false);
    }

    void modalOpenerRecords()
    {
        QvTestEnv env;
        QvWindows::setRecordOnly(true);
        QvWindows::clearOpened();
        qint16 seen = 0;
        QvWindows::setOpenHook([&](const QString &) { seen = QvGlobal::DetailKind; });
        QvGlobal::DetailKind = QvGlobal::DetailAnimal;
        QvWindows::showModal(QStringLiteral("QvDetail"));
        QCOMPARE(QvWindows::opened(), QStringList { QStringLiteral("QvDetail") });
        QCOMPARE(seen, qint16(3));
        QvWindows::setOpenHook({});
        QvWindows::setRecordOnly(false);
        QCOMPARE(QvWindows::showModal(QStringLiteral("NoSuchWindow")), -1);
    }

    void loadedWindowKeepsItsStateUntilShownAndClosed()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        QPointer<QDialog> dlg = QvWindows::load(Note);
        QVERIFY(dlg);
        QVERIFY(!dlg->isVisible());
        qvControl<QLineEdit>(dlg.data(), QStringLiteral("Text1"))->setText(QStringLiteral("Mountain 7"));
        // Loading again gives the same window.
        QCOMPARE(QvWindows::load(Note), dlg.data());
        QCOMPARE(QvWindows::loaded(Note), dlg.data());
        QString shownText;
        QDialog *shown = nullptr;
        QDialog *loadedWhileShown = nullptr;
        whenShown([&](QDialog *d) {
            shown = d;
            shownText = qvControl<QLineEdit>(d, QStringLiteral("Text1"))->text();
            loadedWhileShown = QvWindows::loaded(Note);
            d->accept();
        });
        QDialog *const loadedWindow = dlg.data();
        QCOMPARE(QvWindows::showModal(Note), int(QDialog::Accepted));
        // The loaded window itself is shown, with what it was given while hidden.
        QCOMPARE(shown, loadedWindow);
        QCOMPARE(shownText, QStringLiteral("Mountain 7"));
        QCOMPARE(loadedWhileShown, shown);
        // Closed, it is unloaded: the next opening starts afresh.
        QVERIFY(dlg.isNull());
        QCOMPARE(QvWindows::loaded(Note), nullptr);
        whenShown([&](QDialog *d) {
            shownText = qvControl<QLineEdit>(d, QStringLiteral("Text1"))->text();
            d->reject();
        });
        QCOMPARE(QvWindows::showModal(Note), int(QDialog::Rejected));
        QCOMPARE(shownText, QString());
        QCOMPARE(QvWindows::loaded(Note), nullptr);
    }

    void callerIsTheOpeningWindow()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        QWidget chart, print;
        // Loaded hidden: the loader is its caller.
        QDialog *dlg = QvWindows::load(Note, &chart);
        QCOMPARE(QvWindows::callerOf(dlg), &chart);
        QCOMPARE(dlg->parentWidget(), &chart);
        // Shown from elsewhere: the window that showed it.
        QWidget *callerWhileShown = nullptr;
        whenShown([&](QDialog *d) {
            callerWhileShown = QvWindows::callerOf(d);
            d->accept();
        });
        QvWindows::showModal(Note, &print);
        QCOMPARE(callerWhileShown, &print);
        // No parent and no main window: no caller.
        QCOMPARE(QvWindows::callerOf(QvWindows::load(Note)), nullptr);
        QCOMPARE(QvWindows::callerOf(nullptr), nullptr);
    }

    void unloadDeletesOrCloses()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        QPointer<QDialog> hidden = QvWindows::load(Note);
        QvWindows::unload(Note);
        QVERIFY(hidden.isNull());
        QCOMPARE(QvWindows::loaded(Note), nullptr);
        QvWindows::unload(Note); // nothing loaded: nothing happens
        // Unloading the window on screen closes it; its opener goes on.
        QPointer<QDialog> shown;
        whenShown([&](QDialog *d) {
            shown = d;
            QvWindows::unload(Note);
        });
        QCOMPARE(QvWindows::showModal(Note), int(QDialog::Rejected));
        QVERIFY(shown.isNull());
    }

    void windowOnScreenIsNotShownTwice()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        int second = 0;
        whenShown([&](QDialog *d) {
            second = QvWindows::showModal(Note);
            d->accept();
        });
        QCOMPARE(QvWindows::showModal(Note), int(QDialog::Accepted));
        QCOMPARE(second, -1);
    }

    void unknownWindowNames()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        const QString none = QStringLiteral("QvNoSuchWindow");
        QVERIFY(!QvWindows::isRegistered(none));
        QCOMPARE(QvWindows::load(none), nullptr);
        QCOMPARE(QvWindows::loaded(none), nullptr);
        QvWindows::unload(none);
        QCOMPARE(QvWindows::showModal(none), -1);
        QCOMPARE(QvWindows::opened(), QStringList());
    }

    void guardShowsOrSwallows_data()
    {
        QTest::addColumn<bool>("runtimeError");
        QTest::addColumn<bool>("ignored");
        QTest::addColumn<QString>("box");
        QTest::newRow("run-time error shown") << true << false << QStringLiteral("Subscript out of range");
        QTest::newRow("run-time error ignored") << true << true << QString();
        QTest::newRow("other error shown") << false << false << QStringLiteral("bad lookup");
        QTest::newRow("other error ignored") << false << true << QString();
    }
    void guardShowsOrSwallows()
    {
        QFETCH(bool, runtimeError);
        QFETCH(bool, ignored);
        QFETCH(QString, box);
        bool after = false;
        QvGuard::run(
            [&] {
                if (runtimeError)
                    throw QvRuntime::QvError(QvRuntime::ErrSubscript, QStringLiteral("Subscript out of range"));
                throw std::out_of_range("bad lookup");
            },
            ignored);
        after = true;
        QVERIFY(after);
        const auto boxes = QvMessage::recorded();
        if (box.isEmpty()) {
            QVERIFY(boxes.isEmpty());
            return;
        }
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Feng Shui Error"));
        QCOMPARE(boxes[0].text, box);
        QCOMPARE(boxes[0].icon, QvMessage::Icon::Exclamation);
    }

    void errorEscapingAHandlerShowsTheBox()
    {
        QvWindowTestEnv env;
        QPushButton button;
        int clicks = 0;
        bool fail = true;
        QObject::connect(&button, &QPushButton::clicked, [&] {
            ++clicks;
            QApplication::setOverrideCursor(Qt::WaitCursor);
            if (fail)
                throw QvRuntime::QvError(QvRuntime::ErrOverflow, QStringLiteral("Overflow"));
            QApplication::restoreOverrideCursor();
        });
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        {
            QvUnwindThroughQt unwinding;
            QTest::mouseClick(&button, Qt::LeftButton);
        }
        QCOMPARE(clicks, 1);
        QCOMPARE(QvMessage::recorded().size(), 1);
        QCOMPARE(QvMessage::recorded().at(0).title, QStringLiteral("Feng Shui Error"));
        QCOMPARE(QvMessage::recorded().at(0).text, QStringLiteral("Overflow"));
        // The hourglass the handler left is gone, and the button still works.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        fail = false;
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(clicks, 2);
        QCOMPARE(QvMessage::recorded().size(), 1);
    }

    // What may lie where the lock goes when the program starts: only a lock
    // another copy holds refuses it. A file left by a copy that ended without
    // unlocking (a crash, a power cut) does not.
    void instanceLockOnWhatIsThere_data()
    {
        QTest::addColumn<QString>("there");
        QTest::addColumn<bool>("started");
        QTest::addColumn<bool>("folderStarted");
        QTest::newRow("nothing") << "" << true << true;
        QTest::newRow("left by an ended copy") << "left" << true << true;
        QTest::newRow("an empty file") << "empty" << true << true;
        QTest::newRow("held by another copy") << "held" << false << false;
        QTest::newRow("a folder") << "folder" << false << true;
        QTest::newRow("a named pipe") << "pipe" << false << true;
        QTest::newRow("a link to elsewhere") << "link" << false << true;
    }
    void instanceLockOnWhatIsThere()
    {
        QFETCH(QString, there);
        QFETCH(bool, started);
        QFETCH(bool, folderStarted);
        QTemporaryDir dir;
        QTemporaryDir elsewhere;
        const QString path = dir.filePath(QStringLiteral("quorvale.lock"));
        const QString target = elsewhere.filePath(QStringLiteral("target"));
        std::unique_ptr<QLockFile> other;
        if (there == QLatin1String("left")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("999999\nquorvale\nsomewhere\n");
        } else if (there == QLatin1String("empty")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        } else if (there == QLatin1String("held")) {
            other = std::make_unique<QLockFile>(path);
            QVERIFY(other->tryLock(0));
        } else if (there == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(path));
        } else if (there == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (there == QLatin1String("link")) {
            QVERIFY(QFile::link(target, path));
        }

        QCOMPARE(QvInstance::acquire(dir.path()), started);
        QvInstance::release();
        QCOMPARE(QvInstance::acquireFolder(dir.path()), folderStarted);
        if (started) {
            // Held now: a second copy is refused until the first releases.
            QLockFile second(path);
            QVERIFY(!second.tryLock(0));
        }
        QvInstance::release();
        // Nothing was made at the link's far end.
        QVERIFY(!QFileInfo::exists(target));
        if (started) {
            // Released, the file is gone and the next copy starts.
            QVERIFY(!QFileInfo::exists(path));
            QVERIFY(QvInstance::acquire(dir.path()));
            QvInstance::release();
        }
    }

    // The lock names the copy that holds it, in the lines a lock file of Qt's has.
    // The extension buttons' chevrons are drawn at the size asked for, pointing
    // right for a menu or tool bar and down for a vertical tool bar.
    void extensionChevronsAreDrawn_data()
    {
        QTest::addColumn<int>("side");
        QTest::newRow("16 pixels") << 16;
        QTest::newRow("32 pixels") << 32;
        QTest::newRow("24 pixels") << 24;
    }
    void extensionChevronsAreDrawn()
    {
        QFETCH(int, side);
        auto ink = [side](QStyle::StandardPixmap which, int &left, int &top) {
            const QImage im = QApplication::style()
                                  ->standardIcon(which)
                                  .pixmap(QSize(side, side))
                                  .toImage()
                                  .convertToFormat(QImage::Format_ARGB32);
            int n = 0;
            left = top = side;
            for (int y = 0; y < im.height(); ++y)
                for (int x = 0; x < im.width(); ++x)
                    if (qAlpha(im.pixel(x, y)) > 128) {
                        ++n;
                        left = qMin(left, x);
                        top = qMin(top, y);
                    }
            return n;
        };
        int hLeft = 0, hTop = 0, vLeft = 0, vTop = 0;
        const int across = ink(QStyle::SP_ToolBarHorizontalExtensionButton, hLeft, hTop);
        const int down = ink(QStyle::SP_ToolBarVerticalExtensionButton, vLeft, vTop);
        QVERIFY2(across > side, qPrintable(QString::number(across)));
        QVERIFY(qAbs(across - down) <= across / 5);
        // The same strokes turned a quarter: the left edge of one is the top edge of the other.
        QVERIFY(qAbs(hLeft - vTop) <= 1);
        QVERIFY(qAbs(hTop - vLeft) <= 1);
    }

    // Whatever a leftover file held, the lock holds these lines alone.
    void instanceLockNamesItsHolder_data()
    {
        QTest::addColumn<QByteArray>("leftover");
        QTest::newRow("no file") << QByteArray();
        QTest::newRow("an empty file") << QByteArray("");
        QTest::newRow("a longer leftover") << QByteArray(4096, 'x');
    }
    void instanceLockNamesItsHolder()
    {
        QFETCH(QByteArray, leftover);
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("quorvale.lock")));
        if (!leftover.isNull()) {
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(leftover);
            f.close();
        }
        QVERIFY(QvInstance::acquire(dir.path()));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        QVERIFY(!text.contains('x'));
        const QList<QByteArray> lines = text.split('\n');
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0].toLongLong(), QCoreApplication::applicationPid());
        QCOMPARE(lines[2], QSysInfo::machineHostName().toUtf8());
        QVERIFY(lines[3].isEmpty());
        QvInstance::release();
    }

    void secondInstanceRefused()
    {
        QTemporaryDir dir;
        QVERIFY(QvInstance::acquire(dir.path()));
        QTemporaryDir home;
        const QDir bin(QStringLiteral(QV_BIN_DIR));
        const QStringList binBefore = bin.entryList(QDir::Files);
        QProcess second;
        second.setProgram(QStringLiteral(QV_BIN_DIR "/quorvale"));
        QProcessEnvironment pe = QProcessEnvironment::systemEnvironment();
        pe.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
        pe.insert(QStringLiteral("HOME"), home.path());
        pe.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
        pe.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
        pe.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        second.setProcessEnvironment(pe);
        second.start();
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitCode(), 0);
        // It ended at once and wrote nothing: no settings, no directory, no scratch file.
        QVERIFY(second.readAllStandardOutput().isEmpty());
        QVERIFY(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
        QCOMPARE(bin.entryList(QDir::Files), binBefore);
        QvInstance::release();
    }

    // A picture large enough for Qt to share its fills out to its thread pool, then
    // the application's end, on one processor, where the pool's threads are still
    // on their way out when Qt has let them go: the end waits until none is left.
    // (A leak checker at the process's end sees a record one of them was freeing.)
    void applicationEndOutlivesPoolThreads()
    {
        for (int run = 0; run < 3; ++run) {
            QProcess child;
            child.setProgram(QStringLiteral(QV_POOL_EXIT));
            child.setChildProcessModifier([] {
                cpu_set_t allowed;
                if (sched_getaffinity(0, sizeof allowed, &allowed) != 0)
                    return;
                for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
                    if (CPU_ISSET(cpu, &allowed)) {
                        cpu_set_t one;
                        CPU_ZERO(&one);
                        CPU_SET(cpu, &one);
                        sched_setaffinity(0, sizeof one, &one);
                        return;
                    }
            });
            child.start();
            QVERIFY(child.waitForFinished(60000));
            QCOMPARE(child.exitCode(), 0);
            const QList<QByteArray> counts = child.readAllStandardOutput().trimmed().split(' ');
            QCOMPARE(counts.size(), 2);
            QVERIFY2(counts[0].toInt() > 0, "the picture used no pool thread: nothing was checked");
            QCOMPARE(counts[1].toInt(), 0);
        }
    }

    // Start-up's helper reads the environment through fontconfig while the main
    // thread goes on, and the print threads through libcups: a test that changes
    // the environment meanwhile must leave every table a reader may be walking.
    // Under the address sanitizer, changes through setenv fail here.
    void environmentChangesLeaveReadersWhole()
    {
        const QByteArray home = qgetenv("HOME");
        std::atomic<bool> done = false;
        std::atomic<int> walks = 0;
        std::atomic<bool> homeLost = false;
        std::thread reader([&] {
            while (!done) {
                // As the libraries read it: the C library's getenv, no lock.
                const char *seen = getenv("HOME");
                if (!seen || home != seen)
                    homeLost = true;
                ++walks;
            }
        });
        for (int i = 0; i < 4000; ++i)
            qvSetEnvironment(QByteArray("QV_GROWN_" + QByteArray::number(i)).constData(), QByteArray::number(i));
        for (int i = 0; i < 4000; ++i)
            qvSetEnvironment(QByteArray("QV_GROWN_" + QByteArray::number(i)).constData(), QByteArray());
        done = true;
        reader.join();
        QVERIFY(walks > 0);
        QVERIFY(!homeLost);
        QCOMPARE(qgetenv("HOME"), home);
        QVERIFY(!qEnvironmentVariableIsSet("QV_GROWN_0"));
    }
};

QV_TEST_MAIN(TestPlatform)
#include "tst_platform.moc"
