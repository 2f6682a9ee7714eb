// Start-up to the painted main window, timed as a whole process, against a bare
// Qt Widgets window that shows and quits. The program folder holds the two
// archives, a directory of 50 people and settings that read it.
//
// The same executable is the child it times:
//   bench_startup --bare                 a bare window: show, paint once, quit
//   bench_startup --start DIR            the program's start-up in DIR, quit at the main
//                                        window's first paint (no shutdown save)
//   bench_startup --show DIR [what...]   the same, left running (screenshots); what is
//                                        any of elements, trigrams, directions, hints, nohints

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <cstdio>

#include "Quorvale.h"
#include "QvGlobal.h"
#include "QvPeople.h"
#include "QvPlatform.h"
#include "QvRegisterWindows.h"
#include "QvStartup.h"
#include "QvSystem.h"

namespace {

QString g_self;
QString g_folder;

// Quits once the watched widget has painted.
class QuitAfterPaint : public QObject {
public:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType() && static_cast<QWidget *>(o)->isWindow())
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return false;
    }
};

// Quits once the program's main window has painted its first frame (whichever of
// its widgets paints first: the frame is flushed whole before the quit runs). The
// quit waits until start-up has returned, and the shutdown's save is no part of it.
class QuitAfterMainPaint : public QObject {
public:
    explicit QuitAfterMainPaint(QWidget *main)
        : m_main(main)
    {
    }
    // Start-up has returned: quit now if the window has painted, else at its first paint.
    void arm()
    {
        m_armed = true;
        if (m_painted)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && !m_painted && o->isWidgetType()
            && static_cast<QWidget *>(o)->window() == m_main) {
            m_painted = true;
            if (m_armed)
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    QWidget *m_main;
    bool m_painted = false;
    bool m_armed = false;
};

// Presses the splash's "Start" as soon as it shows.
class PressStart : public QObject {
public:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && o->objectName() == QLatin1String("ABTQuor"))
            if (auto *d = qobject_cast<QDialog *>(o))
                QTimer::singleShot(0, d, &QDialog::accept);
        return false;
    }
};

int runBare(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget w;
    QuitAfterPaint quit;
    w.installEventFilter(&quit);
    w.showMaximized();
    return app.exec();
}

int runProgram(int argc, char **argv, const QString &dir, const QStringList &what, bool stay)
{
    QApplication app(argc, argv);
    QvSystem::setProgramDir(dir);
    QvSystem::setDataDir(dir);
    QvGlobal::SetSettingsFile(QDir(dir).filePath(QStringLiteral("settings.ini")));
    if (what.contains(QLatin1String("nohints")))
        QvGlobal::SaveSettingInt(QStringLiteral("ShowHint"), 0);
    if (what.contains(QLatin1String("hints")))
        QvGlobal::SaveSettingInt(QStringLiteral("ShowHint"), -1);
    RegisterAllWindows();
    PressStart press;
    app.installEventFilter(&press);
    Quorvale w;
    QuitAfterMainPaint quit(&w);
    if (!stay)
        app.installEventFilter(&quit);
    QvStartup::Options options;
    options.lockDir = dir;
    if (!QvStartup::start(w, options))
        return 1;
    if (!stay) {
        w.setShutdownHandler({});
        quit.arm();
        return app.exec();
    }
    if (what.contains(QLatin1String("elements")))
        w.runCommand(QStringLiteral("v_display"));
    if (what.contains(QLatin1String("trigrams")))
        w.runCommand(QStringLiteral("v_trigrams"));
    if (what.contains(QLatin1String("directions")))
        w.runCommand(QStringLiteral("v_compass"));
    return app.exec();
}

// The program folder: archives, 50 people and settings that read them.
void prepareFolder(const QString &dir)
{
    const QString bin = QDir(QFileInfo(g_self).absolutePath()).filePath(QStringLiteral("../bin"));
    for (const char *name : { "qvhex.dat", "qvfont.dat" })
        QFile::copy(QDir(bin).filePath(QLatin1String(name)), QDir(dir).filePath(QLatin1String(name)));
    QvSystem::setDataDir(dir);
    QvGlobal::SetSettingsFile(QDir(dir).filePath(QStringLiteral("settings.ini")));
    QvGlobal::ClearPeople();
    for (int i = 0; i < 50; ++i) {
        QvGlobal::FirstName(i) = QStringLiteral("Person%1").arg(i);
        QvGlobal::Surname(i) = QStringLiteral("Family%1").arg(i % 7);
        QvGlobal::BirthDate(i) = QDate(1940 + i, 1 + i % 12, 1 + i % 28);
        QvGlobal::Sex(i) = i % 2 ? QStringLiteral("F") : QStringLiteral("M");
        QvGlobal::BirthHourBand(i) = static_cast<qint16>(i % 12);
    }
    QvGlobal::PersonCount = 50;
    QvGlobal::SaveNames();
    QvGlobal::SaveSettingInt(QStringLiteral("NumUsers"), 50);
    QvGlobal::SaveSettingInt(QStringLiteral("ShowHint"), 0);
}

void runChild(benchmark::State &state, const QStringList &args)
{
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        QProcess p;
        p.start(g_self, args);
        if (!p.waitForFinished(30000) || p.exitCode() != 0) {
            state.SkipWithError("the child did not start and quit cleanly");
            return;
        }
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
    }
}

void BM_BareWindow(benchmark::State &state)
{
    runChild(state, { QStringLiteral("--bare") });
}
void BM_StartupTo50People(benchmark::State &state)
{
    runChild(state, { QStringLiteral("--start"), g_folder });
}

BENCHMARK(BM_BareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartupTo50People)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    g_self = QString::fromLocal8Bit(argv[0]);
    if (argc >= 2 && QLatin1String(argv[1]) == QLatin1String("--bare"))
        return runBare(argc, argv);
    if (argc >= 3
        && (QLatin1String(argv[1]) == QLatin1String("--start") || QLatin1String(argv[1]) == QLatin1String("--show"))) {
        QStringList what;
        for (int i = 3; i < argc; ++i)
            what << QString::fromLocal8Bit(argv[i]);
        return runProgram(
            argc, argv, QString::fromLocal8Bit(argv[2]), what, QLatin1String(argv[1]) == QLatin1String("--show"));
    }
    // The children need a display: without one (a plain CI shell) there is nothing to time.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fprintf(stderr, "bench_startup: no display; run it under xvfb-run\n");
        return 0;
    }
    QTemporaryDir dir;
    g_folder = dir.path();
    g_self = QFileInfo(g_self).absoluteFilePath();
    prepareFolder(g_folder);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
