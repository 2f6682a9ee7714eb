// The session ends around the program: logging out, shutting down, kill
// (SIGTERM, SIGHUP, SIGINT) and the desktop session manager's request to
// save. The built program runs in a home of its own, driven by a plugin to a
// window, a box or a moment of start-up, and is sent the signal; what it
// leaves on disk is read back. The session manager's request is answered by
// the function its signal calls, in this process.

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Quorvale.h"
#include "QvGlobal.h"
#include "QvLockWatch.h"
#include "QvPeople.h"
#include "QvPlatform.h"
#include "QvRegisterWindows.h"
#include "QvSettingsFile.h"
#include "QvStartup.h"
#include "QvTestProgram.h"
#include "QvTestSupport.h"
#include "QvWindowTest.h"

using namespace QvGlobal;

namespace {

// Far beyond a start-up under the sanitizers on one busy processor.
constexpr int StartMs = 120000;
// What an end is allowed, against the hang it guards (a box nobody answers,
// a pipe nobody reads): an end takes a second or two, and about a second more
// for each line standard error does not take.
constexpr int EndMs = 30000;

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The first names of a directory file, or why there are none.
QStringList peopleIn(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return { QStringLiteral("(no file)") };
    ClearPeople();
    if (ReadNamesData(f.readAll()).status != NamesFileReport::Read)
        return { QStringLiteral("(damaged)") };
    QStringList names;
    for (int i = 0; i < PersonCount; ++i)
        names << FirstName(i);
    ClearPeople();
    return names;
}

// The built program in a home of its own: its folder (the program, its
// archives and, since it can be written, the directory), the settings and
// the runtime folder. A plugin drives it to the state the test names.
class Session {
public:
    Session()
        : m_program(m_home.filePath(QStringLiteral("program")))
    {
        const QDir built(QStringLiteral(QV_BIN_DIR));
        QDir().mkpath(m_program);
        QDir().mkpath(configFolder());
        QDir().mkpath(runtime());
        QFile::setPermissions(runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString binary = program(QStringLiteral("quorvale"));
        if (::link(QFile::encodeName(built.filePath(QStringLiteral("quorvale"))).constData(),
                QFile::encodeName(binary).constData())
            != 0)
            QFile::copy(built.filePath(QStringLiteral("quorvale")), binary);
        for (const char *archive : { "qvhex.dat", "qvfont.dat" })
            QFile::copy(built.filePath(QLatin1String(archive)), program(QLatin1String(archive)));
    }
    ~Session()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    QString program(const QString &name) const { return QDir(m_program).filePath(name); }
    QString names() const { return program(QStringLiteral("qvnames.dat")); }
    QString configFolder() const { return m_home.filePath(QStringLiteral(".config/Pelmora")); }
    QString settings() const { return QDir(configFolder()).filePath(QStringLiteral("Quorvale.conf")); }
    QString runtime() const { return m_home.filePath(QStringLiteral("runtime")); }
    QString path(const QString &name) const { return m_home.filePath(name); }

    // A directory as an earlier run left it (dated 2020), with the settings
    // that give its count; no file at all for no one.
    void prepare(const QStringList &people, int numUsers)
    {
        if (!people.isEmpty()) {
            ClearPeople();
            for (int i = 0; i < people.size(); ++i) {
                FirstName(i) = people[i];
                Surname(i) = QStringLiteral("Earlier");
                BirthDate(i) = QDate(1970 + i, 3, 8);
                Sex(i) = QStringLiteral("F");
            }
            PersonCount = static_cast<qint16>(people.size());
            QFile file(names());
            file.open(QIODevice::WriteOnly);
            file.write(NamesFileData());
            file.setFileTime(QDateTime(QDate(2020, 1, 1), QTime(12, 0)), QFileDevice::FileModificationTime);
            ClearPeople();
        }
        QSettings s(settings(), QSettings::IniFormat);
        s.beginGroup(QStringLiteral("Quorvale"));
        s.setValue(QStringLiteral("NumUsers"), numUsers);
        s.setValue(QStringLiteral("ShowHint"), 0);
    }

    int numUsers() const
    {
        QSettings s(settings(), QSettings::IniFormat);
        return s.value(QStringLiteral("Quorvale/NumUsers"), -1).toInt();
    }

    // Starts the program, to be driven to state. childSetup runs in the
    // child before the program (a limit of its own, say); the three signals
    // are as a desktop session starts a program, whatever this test inherited.
    // stderrFile: standard error goes there instead of to the test.
    void start(const QString &state, void (*childSetup)() = nullptr, const QString &stderrFile = QString())
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral(".config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral(".local/share")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), m_home.filePath(QStringLiteral(".cache")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(QV_SESSION_DRIVER_DIR));
        env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("qvsessiondriver"));
        env.insert(QStringLiteral("QV_SESSION_STATE"), state);
        // The machine's print system is never asked.
        env.insert(QStringLiteral("CUPS_SERVER"), m_home.filePath(QStringLiteral("no-cups.sock")));
        m_process.setProcessEnvironment(env);
        m_process.setWorkingDirectory(m_home.path());
        if (!stderrFile.isEmpty())
            m_process.setStandardErrorFile(stderrFile);
        m_process.setChildProcessModifier([childSetup] {
            for (const int s : { SIGTERM, SIGHUP, SIGINT })
                std::signal(s, SIG_DFL);
            if (childSetup)
                childSetup();
        });
        m_process.start(program(QStringLiteral("quorvale")), {});
    }

    // Waits for the driver's "ready"; each wait also runs whileWaiting.
    bool waitReady(const std::function<void()> &whileWaiting = {})
    {
        const QDeadlineTimer deadline(StartMs);
        while (!m_out.contains("ready ") && !deadline.hasExpired() && m_process.state() != QProcess::NotRunning) {
            m_process.waitForReadyRead(100);
            m_out += m_process.readAllStandardOutput();
            if (whileWaiting)
                whileWaiting();
        }
        return m_out.contains("ready ");
    }

    // Sends the signal and waits for the end; the time it took, or -1.
    qint64 end(int signal)
    {
        QElapsedTimer timer;
        timer.start();
        ::kill(pid_t(m_process.processId()), signal);
        return waitForEnd(timer);
    }
    qint64 waitForEnd(const QElapsedTimer &timer)
    {
        // Seen to end already while the test's event loop turned: waitForFinished would say false.
        const bool ended = m_process.state() == QProcess::NotRunning
            || m_process.waitForFinished(int(qMax<qint64>(0, EndMs - timer.elapsed())));
        m_out += m_process.readAllStandardOutput();
        m_err += m_process.readAllStandardError();
        return ended ? timer.elapsed() : -1;
    }
    void signal(int s) { ::kill(pid_t(m_process.processId()), s); }
    bool running() const { return m_process.state() == QProcess::Running; }

    bool endedNormally() const
    {
        return m_process.state() == QProcess::NotRunning && m_process.exitStatus() == QProcess::NormalExit;
    }
    int exitCode() const { return m_process.exitCode(); }
    QString standardError() const { return QString::fromLocal8Bit(m_err); }
    // What it wrote, for a failure's message.
    QByteArray said() const
    {
        return "\nstdout:\n" + m_out + "\nstderr:\n" + m_err.right(4000) + "\nexit "
            + QByteArray::number(m_process.exitCode())
            + (m_process.exitStatus() == QProcess::CrashExit ? " (crash)" : "");
    }

private:
    QTemporaryDir m_home;
    QString m_program;
    QProcess m_process;
    QByteArray m_out;
    QByteArray m_err;
};

// A file-size limit with room for the settings and the instance locks, not
// for twenty people: a save of the directory fails, as on a full disk.
void roomForTheSettingsOnly()
{
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit {};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 600;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

// The lines the program wrote to standard error about its boxes.
QStringList toldLines(const QString &standardError)
{
    QStringList told;
    for (const QString &line : standardError.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Quorvale: Feng Shui")))
            told << line;
    return told;
}

// A program folder of its own in this process, for the session manager's request.
struct Program : QvTestProgram {
    // A person added in the session.
    static void addPerson(const QString &name)
    {
        const int i = PersonCount;
        FirstName(i) = name;
        Surname(i) = QStringLiteral("Session");
        BirthDate(i) = QDate(1984, 7, 9);
        Sex(i) = QStringLiteral("F");
        PersonCount = static_cast<qint16>(i + 1);
    }
};

} // namespace

class TstSessionEnd : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterAllWindows(); }
    void init()
    {
        qvRecordBoxesAndWindows();
        QvWindows::setOpenHook({});
        QvShell::setTestMode(true);
    }
    void cleanup()
    {
        QvWindows::setOpenHook({});
        QvWindows::setRecordOnly(false);
        QvMessage::setTestMode(true);
        QvInstance::release();
    }

    // Each signal a logout, a shutdown, kill or Ctrl+C sends, from the main
    // window or with any kind of window open: the program ends at once, the
    // people of the session (Sigrid, added through File, Add) and the
    // settings saved, its instance locks free. A box the end closed is told
    // on standard error; nothing else is.
    void signalSavesTheSession_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QStringList>("before"); // the directory on disk at the start
        QTest::addColumn<QString>("told"); // what standard error says; empty for nothing
        const QStringList two = { QStringLiteral("Anna"), QStringLiteral("Bruno") };
        QTest::newRow("SIGTERM, main window") << int(SIGTERM) << "main window" << two << QString();
        QTest::newRow("SIGHUP, main window") << int(SIGHUP) << "main window" << two << QString();
        QTest::newRow("SIGINT, main window") << int(SIGINT) << "main window" << two << QString();
        QTest::newRow("SIGTERM, the directory and its add dialog") << int(SIGTERM) << "directory" << two << QString();
        QTest::newRow("SIGTERM, a box over the add dialog") << int(
            SIGTERM) << "box" << two << QStringLiteral("Quorvale: Feng Shui Warning: Please enter the Person's Name");
        QTest::newRow("SIGHUP, the horoscope") << int(SIGHUP) << "horoscope" << two << QString();
        QTest::newRow("SIGTERM, the print dialog") << int(SIGTERM) << "print" << two << QString();
        QTest::newRow("SIGTERM, Qt's file dialog") << int(SIGTERM) << "file dialog" << two << QString();
        QTest::newRow("SIGTERM, the first-run name, one person entered")
            << int(SIGTERM) << "first-run name" << QStringList() << QString();
    }
    void signalSavesTheSession()
    {
        QFETCH(int, signal);
        QFETCH(QString, state);
        QFETCH(QStringList, before);
        QFETCH(QString, told);
        Session s;
        s.prepare(before, before.size());
        s.start(state);
        QVERIFY2(s.waitReady(), s.said());
        const qint64 ms = s.end(signal);
        QVERIFY2(ms >= 0, "the program did not end" + s.said());
        qInfo("ended %lld ms after the signal", ms);
        QVERIFY2(s.endedNormally() && s.exitCode() == 0, s.said());
        QCOMPARE(peopleIn(s.names()), before + QStringList { QStringLiteral("Sigrid") });
        QCOMPARE(s.numUsers(), int(before.size()) + 1);
        QCOMPARE(toldLines(s.standardError()), told.isEmpty() ? QStringList() : QStringList { told });
        QVERIFY(!QFileInfo::exists(QDir(s.runtime()).filePath(QStringLiteral("quorvale.lock"))));
        QVERIFY(!QFileInfo::exists(s.program(QStringLiteral("quorvale.lock"))));
    }

    // A signal before start-up has read the directory (the splash, or a box
    // about a damaged file as it is read), or while the first run has nobody
    // yet: the program ends at once and writes nothing, so that no empty or
    // half-read directory replaces the file. A box the end closed is told on
    // standard error.
    void signalBeforeTheDirectoryIsRead_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("numUsers");
        QTest::addColumn<bool>("damaged"); // a line too long at the end of the file
        QTest::addColumn<QString>("told"); // what the line on standard error starts with
        const QStringList two = { QStringLiteral("Anna"), QStringLiteral("Bruno") };
        QTest::newRow("SIGTERM, the splash") << int(SIGTERM) << "splash" << two << 2 << false << QString();
        QTest::newRow("SIGHUP, the splash") << int(SIGHUP) << "splash" << two << 2 << false << QString();
        QTest::newRow("SIGTERM, the box of a damaged directory")
            << int(SIGTERM) << "load box" << two << 2 << true
            << QStringLiteral("Quorvale: Feng Shui Warning: Part of the Directory of Names");
        QTest::newRow("SIGTERM, the first run's add dialog")
            << int(SIGTERM) << "first-run add" << QStringList() << 0 << false << QString();
        QTest::newRow("SIGINT, the add dialog of a directory that has gone")
            << int(SIGINT) << "first-run add" << QStringList() << 2 << false << QString();
    }
    void signalBeforeTheDirectoryIsRead()
    {
        QFETCH(int, signal);
        QFETCH(QString, state);
        QFETCH(QStringList, before);
        QFETCH(int, numUsers);
        QFETCH(bool, damaged);
        QFETCH(QString, told);
        Session s;
        s.prepare(before, numUsers);
        if (damaged) {
            const QDateTime dated = QFileInfo(s.names()).lastModified();
            QFile f(s.names());
            QVERIFY(f.open(QIODevice::Append));
            f.write("L " + QByteArray(MaxFieldLength + 100, 'x') + "\n");
            f.setFileTime(dated, QFileDevice::FileModificationTime);
        }
        const QByteArray names = contents(s.names());
        const QDateTime dated = QFileInfo(s.names()).lastModified();
        const QByteArray settings = contents(s.settings());
        s.start(state);
        QVERIFY2(s.waitReady(), s.said());
        QVERIFY2(s.end(signal) >= 0, "the program did not end" + s.said());
        QVERIFY2(s.endedNormally() && s.exitCode() == 0, s.said());
        QCOMPARE(QFileInfo::exists(s.names()), !before.isEmpty());
        QCOMPARE(contents(s.names()), names);
        QCOMPARE(QFileInfo(s.names()).lastModified(), dated);
        QCOMPARE(contents(s.settings()), settings);
        const QStringList lines = toldLines(s.standardError());
        QCOMPARE(lines.size(), told.isEmpty() ? 0 : 1);
        if (!told.isEmpty())
            QVERIFY2(lines[0].startsWith(told), qPrintable(lines[0]));
        QVERIFY(!QFileInfo::exists(s.program(QStringLiteral("quorvale.lock"))));
    }

    // A signal that comes while start-up runs on, between windows, is heard
    // as it shows the main window, once it has read the directory: the
    // directory is saved and the program ends there, its main loop never run.
    void signalHeardLateInStartUp()
    {
        Session s;
        s.prepare({ QStringLiteral("Anna") }, 1);
        const QDateTime dated = QFileInfo(s.names()).lastModified();
        s.start(QStringLiteral("splash gone"));
        QVERIFY2(s.waitReady(), s.said());
        QElapsedTimer timer;
        timer.start();
        QVERIFY2(s.waitForEnd(timer) >= 0, "the program did not end" + s.said());
        QVERIFY2(s.endedNormally() && s.exitCode() == 0, s.said());
        QVERIFY(QFileInfo(s.names()).lastModified() != dated);
        QCOMPARE(peopleIn(s.names()), QStringList({ QStringLiteral("Anna") }));
    }

    // Started ignoring SIGHUP (under nohup, whose point is that closing the
    // terminal leaves the program running), the program goes on when the
    // terminal goes; SIGTERM still ends it, saved.
    void hangUpIgnoredUnderNohup()
    {
        Session s;
        s.prepare({ QStringLiteral("Anna") }, 1);
        s.start(QStringLiteral("main window"), [] { std::signal(SIGHUP, SIG_IGN); });
        QVERIFY2(s.waitReady(), s.said());
        QElapsedTimer timer;
        timer.start();
        s.signal(SIGHUP);
        // It would have ended within a few milliseconds.
        QTest::qWait(3000);
        QVERIFY2(s.running(), "the program ended on SIGHUP" + s.said());
        QVERIFY2(s.end(SIGTERM) >= 0, "the program did not end" + s.said());
        QVERIFY2(s.endedNormally() && s.exitCode() == 0, s.said());
        QCOMPARE(peopleIn(s.names()), QStringList({ QStringLiteral("Anna"), QStringLiteral("Sigrid") }));
    }

    // Another program wrote the directory file during the session: the end
    // saves the people beside it and says so on standard error, where a box
    // would wait for an answer nobody gives.
    void signalWithTheFileChangedMeanwhile()
    {
        Session s;
        s.prepare({ QStringLiteral("Anna") }, 1);
        s.start(QStringLiteral("main window"));
        QVERIFY2(s.waitReady(), s.said());
        const QByteArray other = contents(s.names()) + "\n";
        {
            QFile f(s.names());
            QVERIFY(f.open(QIODevice::Append));
            f.write("\n");
        }
        QVERIFY2(s.end(SIGTERM) >= 0, "the program did not end: a box stood in its way" + s.said());
        QVERIFY2(s.endedNormally() && s.exitCode() == 0, s.said());
        QCOMPARE(contents(s.names()), other);
        const QString beside = s.names() + QStringLiteral(".new");
        QCOMPARE(peopleIn(beside), QStringList({ QStringLiteral("Anna"), QStringLiteral("Sigrid") }));
        const QStringList told = toldLines(s.standardError());
        QCOMPARE(told.size(), 1);
        QVERIFY2(told[0].startsWith(QLatin1String("Quorvale: Feng Shui Warning: ")), qPrintable(told[0]));
        QVERIFY2(told[0].contains(beside), qPrintable(told[0]));
        QCOMPARE(s.numUsers(), 2);
    }

    // The directory cannot be saved at the end (a file-size limit, as on a
    // full disk): the old file stays, standard error says why, and the
    // program ends with a failure's status.
    void signalWhenTheSaveFails()
    {
        Session s;
        QStringList twenty;
        for (int i = 0; i < 20; ++i)
            twenty << QStringLiteral("Person%1").arg(i);
        s.prepare(twenty, 20);
        const QByteArray names = contents(s.names());
        QVERIFY(names.size() > 1000);
        s.start(QStringLiteral("main window"), roomForTheSettingsOnly);
        QVERIFY2(s.waitReady(), s.said());
        QVERIFY2(s.end(SIGTERM) >= 0, "the program did not end" + s.said());
        QVERIFY2(s.endedNormally(), s.said());
        QCOMPARE(s.exitCode(), 1);
        QCOMPARE(contents(s.names()), names);
        const QStringList told = toldLines(s.standardError());
        QCOMPARE(told.size(), 1);
        QVERIFY2(told[0].startsWith(QLatin1String("Quorvale: Feng Shui Error: ")), qPrintable(told[0]));
        // The save beside the program fails, and so does the one in the per-user folder it turns to.
        QVERIFY2(told[0].contains(QLatin1String("/qvnames.dat")) && told[0].contains(QLatin1String("File too large")),
            qPrintable(told[0]));
    }

    // The signal comes while the exit's own box stands (the people saved
    // beside a file another program wrote): the box goes, its text is told on
    // standard error, and the end goes on to the settings.
    void signalWhileTheExitsBoxStands()
    {
        Session s;
        s.prepare({ QStringLiteral("Anna") }, 1);
        s.start(QStringLiteral("exit box"));
        QVERIFY2(s.waitReady(), s.said());
        QVERIFY2(s.end(SIGTERM) >= 0, "the program did not end: the exit's box held it" + s.said());
        QVERIFY2(s.endedNormally() && s.exitCode() == 0, s.said());
        const QString beside = s.names() + QStringLiteral(".new");
        QCOMPARE(peopleIn(beside), QStringList({ QStringLiteral("Anna"), QStringLiteral("Sigrid") }));
        const QStringList told = toldLines(s.standardError());
        QCOMPARE(told.size(), 1);
        QVERIFY2(told[0].contains(beside), qPrintable(told[0]));
        QCOMPARE(s.numUsers(), 2);
    }

    // Standard error is a pipe nobody reads any more, full: the end writes
    // what it has to tell only while the pipe takes it, a second at most
    // each, and goes on to save the settings and end.
    void standardErrorNobodyReads()
    {
        Session s;
        s.prepare({ QStringLiteral("Anna") }, 1);
        const QString fifo = s.path(QStringLiteral("stderr.fifo"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // This end reads and writes, so the program's end opens at once and the pipe can be filled from here.
        const int pipe = ::open(QFile::encodeName(fifo).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        QVERIFY(pipe >= 0);
        const auto drain = [pipe] {
            char buffer[4096];
            while (::read(pipe, buffer, sizeof buffer) > 0) { }
        };
        s.start(QStringLiteral("main window"), nullptr, fifo);
        QVERIFY2(s.waitReady(drain), s.said());
        drain();
        // Another program wrote the directory: the end has a line to tell.
        {
            QFile f(s.names());
            QVERIFY(f.open(QIODevice::Append));
            f.write("\n");
        }
        const char block[4096] = {};
        while (::write(pipe, block, sizeof block) > 0) { }
        QCOMPARE(errno, EAGAIN);
        QElapsedTimer timer;
        timer.start();
        s.signal(SIGTERM);
        // The settings are the last thing the end saves.
        const bool saved = QTest::qWaitFor([&] { return s.numUsers() == 2; }, EndMs);
        const qint64 savedMs = timer.elapsed();
        // Whatever else it has to say, it can say now.
        QTimer reader;
        QObject::connect(&reader, &QTimer::timeout, drain);
        reader.start(50);
        const qint64 endedMs = s.waitForEnd(timer);
        reader.stop();
        ::close(pipe);
        QVERIFY2(saved, "the end waited on standard error before saving the settings" + s.said());
        qInfo("settings saved %lld ms after the signal", savedMs);
        QVERIFY2(endedMs >= 0 && s.endedNormally() && s.exitCode() == 0, s.said());
        QCOMPARE(peopleIn(s.names() + QStringLiteral(".new")),
            QStringList({ QStringLiteral("Anna"), QStringLiteral("Sigrid") }));
    }

    // A second signal while the end saves (here waiting for the settings'
    // lock, which the user's own program holds) does not cut the save short:
    // the end goes on to its last word, and the program ends as it would
    // have after one signal.
    void secondSignalWhileSaving()
    {
        Session s;
        s.prepare({ QStringLiteral("Anna") }, 1);
        QvStuckLock held(QStringLiteral("held by the user's own program"), s.settings() + QStringLiteral(".lock"),
            std::chrono::seconds(60));
        QVERIFY(held.made());
        s.start(QStringLiteral("main window"));
        QVERIFY2(s.waitReady(), s.said());
        const QDateTime before = QFileInfo(s.names()).lastModified();
        QElapsedTimer timer;
        timer.start();
        s.signal(SIGTERM);
        // The directory is saved first; the settings' lock is then waited for a second.
        QVERIFY2(QTest::qWaitFor([&] { return QFileInfo(s.names()).lastModified() != before; }, EndMs),
            "the directory was not saved" + s.said());
        s.signal(SIGTERM);
        QVERIFY2(s.waitForEnd(timer) >= 0, "the program did not end" + s.said());
        QVERIFY2(s.endedNormally(), s.said());
        QCOMPARE(s.exitCode(), 1);
        QCOMPARE(peopleIn(s.names()), QStringList({ QStringLiteral("Anna"), QStringLiteral("Sigrid") }));
        const QStringList told = toldLines(s.standardError());
        QCOMPARE(told.size(), 1);
        QVERIFY2(told[0].startsWith(QLatin1String("Quorvale: Feng Shui Error: The settings could not be saved: the "
                                                  "lock file ")),
            qPrintable(told[0]));
        QVERIFY(!held.stuck());
    }

    // The session manager asks for the work to be saved: the directory and
    // the settings are saved at once, without a box, and the program goes on
    // as before (the logout may yet be cancelled).
    void sessionManagerSavesAndTheProgramGoesOn()
    {
        Program p;
        p.savePeople(1);
        QVERIFY(p.start());
        Program::addPerson(QStringLiteral("Sigrid"));
        ShowHint = 0;
        QvStartup::commitData(*p.window);
        QVERIFY(QvMessage::recorded().isEmpty());
        QVERIFY(!QvMessage::unattended());
        QVERIFY(!QvProgramEnd::requested());
        QVERIFY(p.window->isVisible());
        QCOMPARE(peopleIn(NamesFilePath()), QStringList({ QStringLiteral("First0"), QStringLiteral("Sigrid") }));
        QCOMPARE(GetSettingInt(QStringLiteral("NumUsers"), 0), qint16(2));
        QCOMPARE(GetSettingInt(QStringLiteral("ShowHint"), -1), qint16(0));
        // A box of the session after it is a box again.
        QvMessage::warn(QStringLiteral("later"), QStringLiteral("Feng Shui Warning"));
        QCOMPARE(QvMessage::recorded().size(), 1);
        QVERIFY(!QvMessage::recorded()[0].unattended);
    }

    // What the session manager's save has to tell is told without a box
    // (the logout does not wait on one): a failure, and a copy saved beside a
    // file another program wrote, which the exit that follows does not make
    // again while the people stay as they were.
    void sessionManagerTellsWithoutABox()
    {
        Program p;
        p.savePeople(1);
        QVERIFY(p.start());
        Program::addPerson(QStringLiteral("Sigrid"));
        {
            QFile f(NamesFilePath());
            QVERIFY(f.open(QIODevice::Append));
            f.write("\n");
        }
        QvStartup::commitData(*p.window);
        QList<QvMessage::Record> told = QvMessage::recorded();
        QCOMPARE(told.size(), 1);
        QVERIFY(told[0].unattended);
        QCOMPARE(told[0].title, QStringLiteral("Feng Shui Warning"));
        const QString beside = NamesFilePath() + QStringLiteral(".new");
        QVERIFY2(told[0].text.contains(beside), qPrintable(told[0].text));
        QCOMPARE(peopleIn(beside), QStringList({ QStringLiteral("First0"), QStringLiteral("Sigrid") }));

        QvMessage::clearRecorded();
        p.window->close();
        QVERIFY(QvMessage::recorded().isEmpty());
        QVERIFY(!QFileInfo::exists(NamesFilePath() + QStringLiteral(".new2")));
        QCOMPARE(peopleIn(beside), QStringList({ QStringLiteral("First0"), QStringLiteral("Sigrid") }));
    }

    void sessionManagerSaveFails()
    {
        Program p;
        p.savePeople(20);
        const QByteArray before = contents(NamesFilePath());
        QVERIFY(p.start());
        Program::addPerson(QStringLiteral("Sigrid"));
        {
            const QvFileSizeLimit limit(600); // room for the settings, not for the people
            QVERIFY(limit.active());
            QvStartup::commitData(*p.window);
        }
        const QList<QvMessage::Record> told = QvMessage::recorded();
        QCOMPARE(told.size(), 1);
        QVERIFY(told[0].unattended);
        QCOMPARE(told[0].title, QStringLiteral("Feng Shui Error"));
        QVERIFY2(told[0].text.contains(QLatin1String("File too large")), qPrintable(told[0].text));
        QCOMPARE(contents(NamesFilePath()), before);
        // The exit tries again, and tells the user as ever.
        QvMessage::clearRecorded();
        p.window->close();
        QCOMPARE(peopleIn(NamesFilePath()).size(), 21);
        QVERIFY(QvMessage::recorded().isEmpty());
    }

    // Asked before start-up has read the directory, or while the first run
    // has nobody yet, the session manager's save writes nothing.
    void sessionManagerBeforeTheDirectoryIsRead_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("people");
        QTest::newRow("the splash") << QStringLiteral("ABTQuor") << 2;
        QTest::newRow("the first run's directory") << QStringLiteral("QvNames") << 0;
    }
    void sessionManagerBeforeTheDirectoryIsRead()
    {
        QFETCH(QString, window);
        QFETCH(int, people);
        Program p;
        if (people > 0)
            p.savePeople(people);
        const QByteArray names = contents(NamesFilePath());
        const QByteArray settings = contents(p.env.settingsFile());
        bool asked = false;
        QvWindows::setOpenHook([&](const QString &name) {
            if (name != window)
                return;
            asked = true;
            QvStartup::commitData(*p.window);
            if (name == QLatin1String("QvNames"))
                QvProgramEnd::request();
        });
        p.start();
        QVERIFY(asked);
        QCOMPARE(contents(NamesFilePath()), names);
        QCOMPARE(QFileInfo::exists(NamesFilePath()), people > 0);
        QCOMPARE(contents(p.env.settingsFile()), settings);
        QVERIFY(QvMessage::recorded().isEmpty());
    }

    // The exit's second for the settings' lock starts once the directory is
    // saved and its box answered, however long the user took to read it:
    // with a lock another program of the user's holds, the settings' save
    // still waits for it before saying it could not.
    void settingsWaitStartsAfterTheDirectorysBox()
    {
        Program p;
        p.savePeople(1);
        QVERIFY(p.start());
        Program::addPerson(QStringLiteral("Sigrid"));
        // Another program wrote the directory file: the exit's save has a box.
        {
            QFile f(NamesFilePath());
            QVERIFY(f.open(QIODevice::Append));
            f.write("\n");
        }
        QvStuckLock held(QStringLiteral("held by the user's own program"), SettingsLockFile(p.env.settingsFile()),
            std::chrono::seconds(60));
        QVERIFY(held.made());
        QvMessage::setTestMode(false);
        // Real boxes: the first is read for a second and a half.
        QStringList titles;
        QElapsedTimer clock;
        clock.start();
        qint64 firstClosed = -1;
        qint64 secondShown = -1;
        QTimer user;
        QObject::connect(&user, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || box->property("read").toBool())
                return;
            box->setProperty("read", true);
            titles << box->windowTitle();
            if (titles.size() == 1) {
                QTest::qSleep(1500);
                firstClosed = clock.elapsed();
            } else {
                secondShown = clock.elapsed();
            }
            box->reject();
        });
        user.start(20);
        p.window->close();
        user.stop();
        QCOMPARE(titles, QStringList({ QStringLiteral("Feng Shui Warning"), QStringLiteral("Feng Shui Error") }));
        const qint64 waited = secondShown - firstClosed;
        QVERIFY2(waited >= 500, qPrintable(QStringLiteral("the settings' lock was waited for %1 ms").arg(waited)));
        QVERIFY2(waited < 8000, qPrintable(QStringLiteral("the settings' lock was waited for %1 ms").arg(waited)));
        QVERIFY(!held.stuck());
    }
};

QV_TEST_MAIN(TstSessionEnd)
#include "tst_sessionend.moc"
