// Start-up and shutdown of the whole program in a temporary program folder,
// with a fixed clock and a temporary settings file.

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QLockFile>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <ctime>
#include <memory>
#include <pwd.h>
#include <sys/stat.h>

#include <fcntl.h>
#include <unistd.h>

#include "Quorvale.h"
#include "QvCalendar.h"
#include "QvControls.h"
#include "QvProgramEnd.h"
#include "QvGlobal.h"
#include "QvLockWatch.h"
#include "QvOddFile.h"
#include "QvHelpers.h"
#include "QvOilFile.h"
#include "QvPeople.h"
#include "QvPipeWatch.h"
#include "QvPlatform.h"
#include "QvRegisterWindows.h"
#include "QvSettingsFile.h"
#include "QvStartup.h"
#include "QvTables.h"
#include "QvTestProgram.h"
#include "QvTestSupport.h"
#include "QvWindowTest.h"

using namespace QvGlobal;

namespace {

// A program folder of its own, and what the start-up tests read of its main window.
struct Program : QvTestProgram {
    using QvTestProgram::QvTestProgram;
    QString panelText(const QString &name) const { return qvControl<QLabel>(window.get(), name)->text(); }
};

QStringList g_reads, g_writes;

QStringList names()
{
    QStringList out;
    for (int i = 0; i < PersonCount; ++i)
        out << FirstName(i);
    return out;
}

} // namespace

class TstStartup : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterAllWindows(); }
    void init()
    {
        qvRecordBoxesAndWindows();
        QvWindows::setOpenHook({});
        QvShell::setTestMode(true);
        g_reads.clear();
        g_writes.clear();
        SetSettingsObserver([](const QString &key, bool write) { (write ? g_writes : g_reads).append(key); });
    }
    void cleanup()
    {
        SetSettingsObserver({});
        QvWindows::setOpenHook({});
        QvWindows::setRecordOnly(false);
        QvInstance::release();
    }

    void settingsAreReadAndWrittenInOrder()
    {
        Program p;
        p.savePeople(2);
        g_reads.clear();
        g_writes.clear();
        QVERIFY(p.start());
        QCOMPARE(g_reads,
            QStringList({ "ShowHint", "ShowName", "LastUser", "AstroKi", "KiSex", "CalYear", "Instruct", "PrintFont",
                "GreyBack", "WestColour", "LotteryNum", "LotteryMax", "NumUsers" }));
        QVERIFY(g_writes.isEmpty());

        // Shutdown: the directory file first, so that no trouble with the
        // settings can cost the people; then the settings and NumUsers.
        QFile::remove(NamesFilePath());
        bool fileBeforeSettings = true;
        SetSettingsObserver([&](const QString &key, bool write) {
            if (write) {
                if (g_writes.isEmpty())
                    fileBeforeSettings = QFile::exists(NamesFilePath());
                g_writes.append(key);
            }
        });
        p.window->close();
        QCOMPARE(g_writes,
            QStringList({ "ShowHint", "ShowName", "LastUser", "AstroKi", "KiSex", "CalYear", "Instruct", "GreyBack",
                "WestColour", "PrintFont", "LotteryNum", "LotteryMax", "NumUsers" }));
        QVERIFY(fileBeforeSettings);
        QVERIFY(QFile::exists(NamesFilePath()));
        QCOMPARE(GetSettingInt(QStringLiteral("NumUsers"), 0), qint16(2));
        QCOMPARE(GetSettingStr(QStringLiteral("PrintFont"), QString()), QStringLiteral("Arial"));
    }

    // Under a file-size limit the shutdown's directory save fails with the
    // system's reason in a box and the old file stays; the signal the limit
    // raises does not end the program.
    void fileSizeLimitAtShutdown()
    {
        std::signal(SIGXFSZ, SIG_DFL);
        Program p;
        p.savePeople(20);
        const QByteArray before = [] {
            QFile f(NamesFilePath());
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        QVERIFY(before.size() > 1000);
        QVERIFY(p.start());
        QvMessage::clearRecorded();
        FirstName(0) = QStringLiteral("Changed");

        {
            const QvFileSizeLimit limit(600); // room for the settings, not for twenty people
            QVERIFY(limit.active());
            p.window->close();
        }

        const QList<QvMessage::Record> boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Feng Shui Error"));
        QVERIFY2(boxes[0].text.contains(QStringLiteral("could not be saved")), qPrintable(boxes[0].text));
        QVERIFY2(boxes[0].text.contains(QStringLiteral("File too large")), qPrintable(boxes[0].text));
        QFile f(NamesFilePath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    }

    // Settings stored out of range are brought into it before any window reads them.
    void settingsOutOfRange_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("AstroKi -7") << "AstroKi"
                                    << "-7" << 1;
        QTest::newRow("CalYear -1") << "CalYear"
                                    << "-1" << 1;
        QTest::newRow("ShowHint nan") << "ShowHint"
                                      << "nan" << -1;
        QTest::newRow("Instruct 3") << "Instruct"
                                    << "3" << -1;
    }
    void settingsOutOfRange()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(int, expected);
        Program p;
        p.savePeople(1);
        SaveSettingStr(key, stored);
        QVERIFY(p.start());
        const QHash<QString, qint16> read { { "AstroKi", AstroKi }, { "CalYear", CalYear }, { "ShowHint", ShowHint },
            { "Instruct", Instruct } };
        QCOMPARE(int(read.value(key)), expected);
    }

    void lotteryClamps_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("num 0 reads 6") << "LotteryNum"
                                       << "0" << 6;
        QTest::newRow("num -4 reads 6") << "LotteryNum"
                                        << "-4" << 6;
        QTest::newRow("num 1 stays") << "LotteryNum"
                                     << "1" << 1;
        QTest::newRow("num 11 stays") << "LotteryNum"
                                      << "11" << 11;
        QTest::newRow("num 12 reads 11") << "LotteryNum"
                                         << "12" << 11;
        QTest::newRow("num not a number reads 6") << "LotteryNum"
                                                  << "many" << 6;
        QTest::newRow("max 0 reads 49") << "LotteryMax"
                                        << "0" << 49;
        QTest::newRow("max 1 stays") << "LotteryMax"
                                     << "1" << 1;
        QTest::newRow("max 64 stays") << "LotteryMax"
                                      << "64" << 64;
        QTest::newRow("max 65 reads 64") << "LotteryMax"
                                         << "65" << 64;
        QTest::newRow("max 40000 reads 49") << "LotteryMax"
                                            << "40000" << 49;
    }
    void lotteryClamps()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(int, expected);
        Program p;
        p.savePeople(1);
        SaveSettingStr(key, stored);
        QVERIFY(p.start());
        QCOMPARE(int(key == QLatin1String("LotteryNum") ? LotteryNum : LotteryMax), expected);
    }

    void missingArchiveShowsInstErrAndWritesNothing_data()
    {
        QTest::addColumn<QStringList>("archives");
        QTest::newRow("no qvfont.dat") << QStringList { "qvhex.dat" };
        QTest::newRow("no qvhex.dat") << QStringList { "qvfont.dat" };
        QTest::newRow("neither") << QStringList {};
    }
    void missingArchiveShowsInstErrAndWritesNothing()
    {
        QFETCH(QStringList, archives);
        Program p(QDateTime(QDate(2026, 6, 15), QTime(10, 30)), archives);
        p.savePeople(1);
        QFile::remove(NamesFilePath());
        g_writes.clear();
        QVERIFY(!p.start());
        QCOMPARE(QvWindows::opened(), QStringList { "InstErr" });
        QVERIFY(g_writes.isEmpty());
        QVERIFY(!QFile::exists(NamesFilePath()));
        QVERIFY(!p.window->isVisible());
    }

    void secondInstanceEndsSilently()
    {
        Program p;
        p.savePeople(1);
        QLockFile other(p.env.file(QStringLiteral("quorvale.lock")));
        QVERIFY(other.tryLock(0));
        g_reads.clear();
        g_writes.clear();
        QVERIFY(!p.start());
        QVERIFY(QvWindows::opened().isEmpty());
        QVERIFY(QvMessage::recorded().isEmpty());
        QVERIFY(g_reads.isEmpty());
        QVERIFY(g_writes.isEmpty());
    }

    // Another login session runs on the same directory: it has its own
    // instance lock but holds the lock of the directory's folder, so this one
    // ends at once and silently, as a second copy does.
    void secondSessionOnTheSameDirectoryEndsSilently()
    {
        Program p;
        p.savePeople(1);
        p.options.lockDir = p.env.file(QStringLiteral("session"));
        QVERIFY(QDir().mkpath(p.options.lockDir));
        QLockFile other(p.env.file(QStringLiteral("quorvale.lock")));
        QVERIFY(other.tryLock(0));
        g_reads.clear();
        g_writes.clear();
        QVERIFY(!p.start());
        QVERIFY(QvWindows::opened().isEmpty());
        QVERIFY(QvMessage::recorded().isEmpty());
        QVERIFY(g_reads.isEmpty());
        QVERIFY(g_writes.isEmpty());

        // Once the other session has ended, this one starts and holds the folder.
        other.unlock();
        QvInstance::release();
        QVERIFY(p.start());
        QLockFile third(p.env.file(QStringLiteral("quorvale.lock")));
        QVERIFY(!third.tryLock(0));
    }

    // Installed system-wide, the program's folder is read-only: its directory
    // is read, the exit saves in the per-user folder and says so once, and the
    // next start reads that file, naming the one beside the program, whose
    // people it no longer shows.
    void readOnlyProgramFolder()
    {
        Program p(QDateTime(QDate(2026, 6, 15), QTime(10, 30)), {});
        const QString program = p.env.file(QStringLiteral("program"));
        const QString user = p.env.file(QStringLiteral("user"));
        QVERIFY(p.installWithPeople(program, user, 2));
        const QString inProgram = QDir(program).filePath(QStringLiteral("qvnames.dat"));
        const QByteArray before = [&] {
            QFile f(inProgram);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        QVERIFY(!before.isEmpty());
        {
            // Saved at an exit a while ago (file times are coarser than a test's steps).
            QFile f(inProgram);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600), QFileDevice::FileModificationTime));
        }

        QvReadOnlyFolder readOnly(program);
        QVERIFY(readOnly.active());
        QVERIFY(p.start());
        QCOMPARE(PersonCount, qint16(2));
        QVERIFY(!QvWindows::opened().contains(QStringLiteral("QvNames")));
        // The session holds the folder its directory will be saved in.
        QVERIFY(QFile::exists(QDir(user).filePath(QStringLiteral("quorvale.lock"))));
        FirstName(1) = QStringLiteral("Changed");
        QvMessage::clearRecorded();
        p.window->close();
        QCOMPARE(QvMessage::recorded().size(), 1);
        QCOMPARE(QvMessage::recorded()[0].title, QStringLiteral("Feng Shui Message"));
        QFile f(inProgram);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);

        QVERIFY(p.restart());
        QCOMPARE(PersonCount, qint16(2));
        QCOMPARE(FirstName(1), QStringLiteral("Changed"));
        const QString inUser = QDir(user).filePath(QStringLiteral("qvnames.dat"));
        QCOMPARE(QvMessage::recorded().size(), 1);
        QCOMPARE(QvMessage::recorded()[0].title, QStringLiteral("Feng Shui Warning"));
        QCOMPARE(QvMessage::recorded()[0].text,
            QStringLiteral("The Directory of Names is read from ") + inUser
                + QStringLiteral(", as the program's folder (") + program
                + QStringLiteral(") cannot be written to.\nThe directory file beside the program, ") + inProgram
                + QStringLiteral(", holds other people; it is left as it is. To use it instead, copy it over ") + inUser
                + QStringLiteral(" while the program is not running."));
        QvMessage::clearRecorded();
        p.window->close();
        QVERIFY(QvMessage::recorded().isEmpty());
    }

    // A file dated ahead in the read-only program folder (a shared folder, a
    // clock ahead, a copied file) hides none of the user's saves: each start
    // reads where the last exit saved, and the move is told at the first exit
    // only, even once the settings are lost; each later start names that file.
    void futureDatedFileInAReadOnlyFolder()
    {
        Program p(QDateTime(QDate(2026, 6, 15), QTime(10, 30)), {});
        const QString program = p.env.file(QStringLiteral("program"));
        const QString user = p.env.file(QStringLiteral("user"));
        QVERIFY(p.installWithPeople(program, user, 2));
        const QString inProgram = QDir(program).filePath(QStringLiteral("qvnames.dat"));
        {
            QFile f(inProgram);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(QDateTime::currentDateTimeUtc().addDays(30), QFileDevice::FileModificationTime));
        }
        const QByteArray before = [&] {
            QFile f(inProgram);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();

        QvReadOnlyFolder readOnly(program);
        QVERIFY(readOnly.active());
        for (int session = 0; session < 4; ++session) {
            if (session > 0) {
                p.window = std::make_unique<Quorvale>();
                QvInstance::release();
            }
            // The last session starts without its settings.
            if (session == 3)
                QVERIFY(QFile::remove(p.env.settingsFile()));
            QvMessage::clearRecorded();
            QVERIFY(p.start());
            QCOMPARE(PersonCount, qint16(2 + session));
            for (int i = 0; i < session; ++i)
                QCOMPARE(FirstName(2 + i), QStringLiteral("Added%1").arg(i));
            const int added = PersonCount;
            FirstName(added) = QStringLiteral("Added%1").arg(session);
            BirthDate(added) = QDate(1990, 1, 1 + session);
            Sex(added) = QStringLiteral("F");
            PersonCount = static_cast<qint16>(added + 1);
            p.window->close();
            QCOMPARE(QvMessage::recorded().size(), 1);
            QCOMPARE(QvMessage::recorded()[0].title,
                session == 0 ? QStringLiteral("Feng Shui Message") : QStringLiteral("Feng Shui Warning"));
            if (session > 0)
                QVERIFY2(QvMessage::recorded()[0].text.contains(QStringLiteral(", holds other people;")),
                    qPrintable(QvMessage::recorded()[0].text));
        }
        QFile f(inProgram);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    }

    // Anything in the settings file's place but a regular file of a sane size
    // is set aside before the settings store opens it (a named pipe would
    // block start-up for good): the program starts on its defaults and says
    // so once, an earlier copy set aside is kept, and the exit writes a new file.
    void settingsFileNotARegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("named pipe") << "pipe";
        QTest::newRow("folder") << "folder";
        QTest::newRow("regular file, too large") << "too large";
    }
    void settingsFileNotARegularFile()
    {
        QFETCH(QString, kind);
        Program p;
        p.savePeople(2);
        SaveSettingInt(QStringLiteral("ShowName"), -1);
        const QString path = p.env.settingsFile();
        QVERIFY(QFile::remove(path));
        QString pipe;
        if (kind == QLatin1String("pipe")) {
            pipe = path;
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
        } else {
            QFile big(path);
            QVERIFY(big.open(QIODevice::WriteOnly));
            big.write("[Quorvale]\nShowName=-1\n");
            QVERIFY(big.resize(MaxSettingsFileSize + 1));
        }
        if (!pipe.isEmpty())
            QVERIFY(qvMakePipe(pipe));
        const QByteArray earlier = "[Quorvale]\nShowName=-1\n";
        {
            QFile f(path + QStringLiteral(".bak"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(earlier);
        }
        struct stat was { };
        QVERIFY(::lstat(QFile::encodeName(path).constData(), &was) == 0);

        std::unique_ptr<QvPipeWatch> watch;
        if (!pipe.isEmpty())
            watch = std::make_unique<QvPipeWatch>(pipe);
        QVERIFY(p.start());
        if (watch)
            QVERIFY2(!watch->stuck(), "start-up opened the pipe");
        QCOMPARE(ShowName, qint16(0));
        QCOMPARE(PersonCount, qint16(2));
        const QString kept = path + QStringLiteral(".bak2");
        const QList<QvMessage::Record> boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Feng Shui Warning"));
        QCOMPARE(boxes[0].text,
            QStringLiteral("The settings file (") + QDir::toNativeSeparators(path)
                + (kind == QLatin1String("too large") ? QStringLiteral(") is too large to be one")
                                                      : QStringLiteral(") is not a regular file"))
                + QStringLiteral(", so it has been renamed to ") + QDir::toNativeSeparators(kept)
                + QStringLiteral(".\nThe program starts with its default settings."));
        // Renamed as it was, not followed nor deleted; the earlier copy untouched.
        struct stat now { };
        QVERIFY(::lstat(QFile::encodeName(kept).constData(), &now) == 0);
        QCOMPARE(now.st_ino, was.st_ino);
        QCOMPARE(now.st_mode, was.st_mode);
        QFile f(path + QStringLiteral(".bak"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), earlier);

        // The exit writes a settings file of its own, and the next start is quiet.
        p.window->close();
        QVERIFY(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink());
        QCOMPARE(GetSettingInt(QStringLiteral("NumUsers"), 0), qint16(2));
        QVERIFY(p.restart());
        QVERIFY(QvMessage::recorded().isEmpty());
    }

    // A settings file that is a link is the user's set-up, even one that
    // leads nowhere today (a share not mounted yet) or to no settings file:
    // it is kept as it is and not opened. The program starts on its defaults
    // and says once where the link leads and that the session's changes to
    // the settings will not be kept; the exit saves the people, writes no
    // settings and says nothing more.
    void settingsFileALink_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("problem");
        QTest::newRow("a link that leads nowhere") << "nowhere"
                                                   << "cannot be reached (No such file or directory)";
        QTest::newRow("a link to a named pipe") << "pipe"
                                                << "is not a regular file";
    }
    void settingsFileALink()
    {
        QFETCH(QString, kind);
        QFETCH(QString, problem);
        Program p;
        p.savePeople(2);
        SaveSettingInt(QStringLiteral("ShowName"), -1);
        const QString path = p.env.settingsFile();
        QVERIFY(QFile::remove(path));
        const QString share = p.env.file(QStringLiteral("share"));
        const QString target = QDir(share).filePath(QStringLiteral("settings.ini"));
        std::unique_ptr<QvPipeWatch> watch;
        if (kind == QLatin1String("pipe")) {
            QVERIFY(QDir().mkpath(share));
            QVERIFY(qvMakePipe(target));
            watch = std::make_unique<QvPipeWatch>(target);
        }
        QVERIFY(QFile::link(target, path));
        const QString identity = QvOddFile::identityAt(path);

        QVERIFY(p.start());
        QCOMPARE(ShowName, qint16(0));
        QCOMPARE(PersonCount, qint16(2));
        const QList<QvMessage::Record> boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Feng Shui Warning"));
        QCOMPARE(boxes[0].text,
            QStringLiteral("The settings file (") + QDir::toNativeSeparators(path) + QStringLiteral(") is a link to ")
                + QDir::toNativeSeparators(target) + QStringLiteral(", which ") + problem
                + QStringLiteral(".\nThe link is kept as it is; the program starts with its default settings, and "
                                 "changes made to them in this session will not be kept."));
        QvMessage::clearRecorded();
        FirstName(1) = QStringLiteral("Changed");
        ShowHint = 0;
        p.window->close();
        if (watch)
            QVERIFY2(!watch->stuck(), "the program opened the pipe");
        QVERIFY(QvMessage::recorded().isEmpty());
        QCOMPARE(QvOddFile::identityAt(path), identity);
        QCOMPARE(QFileInfo(path).symLinkTarget(), target);
        if (kind == QLatin1String("nowhere"))
            QVERIFY(!QFileInfo::exists(share));
        ClearPeople();
        QCOMPARE(LoadNames().status, NamesFileReport::Read);
        QCOMPARE(FirstName(1), QStringLiteral("Changed"));
    }

    // One that cannot be set aside (its folder is read-only) is not opened
    // either: the program starts on its defaults, says why, and writes nothing.
    void settingsFileThatCannotBeSetAside()
    {
        Program p;
        p.savePeople(1);
        const QString folder = p.env.file(QStringLiteral("config"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = QDir(folder).filePath(QStringLiteral("settings.ini"));
        QVERIFY(qvMakePipe(path));
        SetSettingsFile(path);
        QvReadOnlyFolder readOnly(folder);
        QVERIFY(readOnly.active());
        QvPipeWatch watch(path);
        QVERIFY(p.start());
        QCOMPARE(ShowHint, qint16(-1));
        QCOMPARE(PersonCount, qint16(1));
        const QList<QvMessage::Record> boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Feng Shui Warning"));
        QVERIFY2(boxes[0].text.startsWith(QStringLiteral("The settings file (") + QDir::toNativeSeparators(path)
                     + QStringLiteral(") is not a regular file and could not be renamed: ")),
            qPrintable(boxes[0].text));
        QVERIFY2(boxes[0].text.endsWith(QStringLiteral(".\nThe program starts with its default settings and cannot "
                                                       "keep changes to them until the file is moved away.")),
            qPrintable(boxes[0].text));
        QvMessage::clearRecorded();
        p.window->close();
        QVERIFY2(!watch.stuck(), "the settings store opened the pipe");
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList { "settings.ini" });
        // The directory is still saved.
        QVERIFY(QvMessage::recorded().isEmpty());
    }

    // The lock file the settings store takes as it saves: a named pipe or a
    // folder there is set aside at start-up with one word, like the settings
    // file, and the exit saves the directory and the settings without
    // waiting on it. The watches fail an exit that waits rather than let it
    // hang (left long ago, so that the store would not wait half a minute
    // before taking it for stale).
    void settingsLockFileNotARegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("named pipe") << "pipe";
        QTest::newRow("folder") << "folder";
    }
    void settingsLockFileNotARegularFile()
    {
        QFETCH(QString, kind);
        Program p;
        p.savePeople(2);
        SaveSettingInt(QStringLiteral("ShowName"), -1);
        const QString lock = SettingsLockFile(p.env.settingsFile());
        QvBadLock bad(kind, lock);
        QVERIFY(bad.made());

        QVERIFY(p.start());
        QCOMPARE(ShowName, qint16(-1));
        const QList<QvMessage::Record> boxes = QvMessage::recorded();
        QvMessage::clearRecorded();
        FirstName(2) = QStringLiteral("Added");
        BirthDate(2) = QDate(1990, 1, 1);
        Sex(2) = QStringLiteral("F");
        PersonCount = 3;
        ShowHint = 0;
        p.window->close();
        QVERIFY2(!bad.stuck(), "the exit was held by the lock file");
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Feng Shui Warning"));
        QCOMPARE(boxes[0].text,
            QStringLiteral("The lock file of the settings (") + QDir::toNativeSeparators(lock)
                + QStringLiteral(") is not a regular file, so it has been renamed to ")
                + QDir::toNativeSeparators(lock + QStringLiteral(".bak"))
                + QStringLiteral(".\nThe settings themselves are not affected."));
        QVERIFY(QvMessage::recorded().isEmpty());
        QCOMPARE(GetSettingInt(QStringLiteral("ShowHint"), -1), qint16(0));
        QCOMPARE(GetSettingInt(QStringLiteral("NumUsers"), 0), qint16(3));
        ClearPeople();
        QCOMPARE(LoadNames().status, NamesFileReport::Read);
        QCOMPARE(FirstName(2), QStringLiteral("Added"));
    }

    // One that cannot be set aside (the settings folder is read-only): start-up
    // says once that changes to the settings cannot be kept, the settings are
    // read as they are, and the exit saves the people without waiting on it
    // and without a second word.
    void settingsLockFileThatCannotBeSetAside()
    {
        Program p;
        p.savePeople(1);
        const QString folder = p.env.file(QStringLiteral("config"));
        QVERIFY(QDir().mkpath(folder));
        const QString file = QDir(folder).filePath(QStringLiteral("settings.ini"));
        SetSettingsFile(file);
        SaveSettingInt(QStringLiteral("NumUsers"), 1);
        SaveSettingInt(QStringLiteral("ShowName"), -1);
        const QString lock = SettingsLockFile(file);
        QVERIFY(QDir().mkdir(lock));
        // Before the folder turns read-only: its thread keeps the right to remove the lock.
        QvLockWatch watch(lock);
        QvReadOnlyFolder readOnly(folder);
        QVERIFY(readOnly.active());

        QVERIFY(p.start());
        QCOMPARE(ShowName, qint16(-1));
        const QList<QvMessage::Record> boxes = QvMessage::recorded();
        QvMessage::clearRecorded();
        FirstName(0) = QStringLiteral("Changed");
        p.window->close();
        QVERIFY2(!watch.stuck(), "the exit waited on the folder");
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Feng Shui Warning"));
        QCOMPARE(boxes[0].text,
            QStringLiteral("The lock file of the settings (") + QDir::toNativeSeparators(lock)
                + QStringLiteral(") is not a regular file and could not be renamed: Permission denied.\nThe program "
                                 "starts with its settings as they are and cannot keep changes to them until the "
                                 "file is moved away."));
        QVERIFY(QvMessage::recorded().isEmpty());
        ClearPeople();
        QCOMPARE(LoadNames().status, NamesFileReport::Read);
        QCOMPARE(FirstName(0), QStringLiteral("Changed"));
    }

    // The lock file of the settings is one the exit's save cannot take, of
    // each kind a user meets. Start-up says so once where it can see it; the
    // exit saves the directory, waits for the lock a second at most, and
    // tells why once, unless start-up did. The exit ends within two seconds;
    // what is guarded against is a wait without end, which the lock's watch
    // fails, so the time is checked with a wide margin that a busy machine
    // keeps.
    void exitWithASettingsLockThatCannotBeTaken_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("folder"); // "writable", "read-only" or "full"
        QTest::addColumn<QString>("atStart"); // %1 the lock file, %2 its folder, %3 the other user, %4 the program
        QTest::addColumn<QString>("atExit");
        const QString folderShut = QStringLiteral("no file can be made in the folder %2 (Permission denied)");
        QTest::newRow("left by another user")
            << "left by another user"
            << "writable"
            << "the lock file %1, left by the user %3, cannot be removed (Permission denied)" << QString();
        QTest::newRow("left by another user, in a folder the user cannot write")
            << "left by another user"
            << "read-only" << folderShut << QString();
        QTest::newRow("left by a crash, in a read-only folder") << "left by a crash"
                                                                << "read-only" << folderShut << QString();
        QTest::newRow("left by a crash, on a full disk")
            << "left by a crash"
            << "full"
            << "the folder %2 has no room for the file (No space left on device)" << QString();
        QTest::newRow("held by another user")
            << "held by another user"
            << "writable"
            << "the lock file %1 is held by the program %4 (process %5) of the user %3" << QString();
        QTest::newRow("held by the user's own program")
            << "held by the user's own program"
            << "writable" << QString() << "the lock file %1 is held by the program %4 (process %5)";
    }
    void exitWithASettingsLockThatCannotBeTaken()
    {
        QFETCH(QString, kind);
        QFETCH(QString, folder);
        QFETCH(QString, atStart);
        QFETCH(QString, atExit);
        Program p(QDateTime(QDate(2026, 6, 15), QTime(10, 30)), {});
        const QString config = p.env.file(QStringLiteral("config"));
        QVERIFY(QDir().mkpath(config));
        std::unique_ptr<QvSmallDisk> disk;
        if (folder == QLatin1String("full")) {
            disk = std::make_unique<QvSmallDisk>(config);
            QVERIFY2(disk->error().isEmpty(), qPrintable(disk->error()));
        }
        const QString file = QDir(config).filePath(QStringLiteral("settings.ini"));
        SetSettingsFile(file);
        // Two folders for the directory, as installed: the exit records in the settings where it saved it.
        QVERIFY(p.installWithPeople(p.env.file(QStringLiteral("program")), p.env.file(QStringLiteral("user")), 1));
        const QByteArray stored = [&] {
            QFile f(file);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        QVERIFY(stored.contains("NumUsers=1"));
        const QString lock = SettingsLockFile(file);
        QvStuckLock stuck(kind, lock, std::chrono::seconds(15));
        QVERIFY(stuck.made());
        if (disk)
            QVERIFY(disk->fill());
        const QString elsewhere = p.env.file(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(elsewhere));
        QvReadOnlyFolder readOnly(folder == QLatin1String("read-only") ? config : elsewhere);
        QVERIFY(readOnly.active());
        const auto expected = [&](const QString &text) {
            return QString(text)
                .replace(QLatin1String("%1"), lock)
                .replace(QLatin1String("%2"), config)
                .replace(QLatin1String("%3"), QString::fromLocal8Bit(::getpwuid(QvStuckLock::OtherUser)->pw_name))
                .replace(QLatin1String("%4"), QFileInfo(QCoreApplication::applicationFilePath()).fileName())
                .replace(QLatin1String("%5"), QString::number(QCoreApplication::applicationPid()));
        };

        QVERIFY(p.start());
        QList<QvMessage::Record> boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), atStart.isEmpty() ? 0 : 1);
        if (!atStart.isEmpty()) {
            QCOMPARE(boxes[0].title, QStringLiteral("Feng Shui Warning"));
            QCOMPARE(boxes[0].text,
                QStringLiteral("Changes to the settings cannot be saved: ") + expected(atStart)
                    + QStringLiteral(".\nThe program starts with its settings as they are; changes made to them in "
                                     "this session will be lost when it ends."));
        }
        QvMessage::clearRecorded();
        FirstName(0) = QStringLiteral("Changed");
        ShowHint = 0;
        QElapsedTimer timer;
        timer.start();
        p.window->close();
        const qint64 exit = timer.elapsed();
        QVERIFY2(!stuck.stuck(), "the exit waited on the lock file until it was removed");
        QVERIFY2(exit < 8000, qPrintable(QStringLiteral("the exit took %1 ms").arg(exit)));
        boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), atExit.isEmpty() ? 0 : 1);
        if (!atExit.isEmpty()) {
            QCOMPARE(boxes[0].title, QStringLiteral("Feng Shui Error"));
            QCOMPARE(boxes[0].text,
                QStringLiteral("The settings could not be saved: ") + expected(atExit)
                    + QStringLiteral(".\nChanges made to them in this session are lost."));
        }
        QFile settings(file);
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QCOMPARE(settings.readAll(), stored);
        ClearPeople();
        QCOMPARE(LoadNames().status, NamesFileReport::Read);
        QCOMPARE(FirstName(0), QStringLiteral("Changed"));
    }

    // A full disk at the exit: the directory's box and the settings' box
    // both name the system's reason.
    void fullDiskAtTheExit()
    {
        Program p;
        const QString folder = p.env.file(QStringLiteral("disk"));
        QVERIFY(QDir().mkpath(folder));
        QvSmallDisk disk(folder);
        QVERIFY2(disk.error().isEmpty(), qPrintable(disk.error()));
        QvSystem::setDataDir(folder);
        SetSettingsFile(QDir(folder).filePath(QStringLiteral("settings.ini")));
        p.savePeople(2);
        QVERIFY(p.start());
        QVERIFY(QvMessage::recorded().isEmpty());
        FirstName(1) = QStringLiteral("Changed");
        ShowHint = 0;
        QVERIFY(disk.fill());
        p.window->close();
        const QList<QvMessage::Record> boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(boxes[0].title, QStringLiteral("Feng Shui Error"));
        QVERIFY2(boxes[0].text.contains(QStringLiteral("No space left on device")), qPrintable(boxes[0].text));
        QCOMPARE(boxes[1].title, QStringLiteral("Feng Shui Error"));
        QCOMPARE(boxes[1].text,
            QStringLiteral("The settings could not be saved: the folder ") + folder
                + QStringLiteral(" has no room for the file (No space left on device).\nChanges made to them in "
                                 "this session are lost."));
    }

    // What a settings save killed half-way left beside the settings file
    // (each file marked as ours) is gone once the program has started; the
    // copies the user made beside it, under any name, are kept. A named pipe
    // as the settings' lock, or beside a stale one, holds no start-up: it is
    // set aside and told of before the lock is tried, and the exit saves.
    void leftoversOfAKilledSaveGoAtStart_data()
    {
        QTest::addColumn<QString>("pipe"); // "", "lock" or "rmlock"
        QTest::newRow("the lock free") << "";
        QTest::newRow("a named pipe as the lock") << "lock";
        QTest::newRow("a named pipe beside a stale lock") << "rmlock";
    }
    void leftoversOfAKilledSaveGoAtStart()
    {
        QFETCH(QString, pipe);
        Program p;
        p.savePeople(1);
        const QString file = p.env.settingsFile();
        const QString copy = p.env.file(QStringLiteral(".settings.ini.qv-saving-Kx3WqP"));
        const QStringList leftovers { copy, copy + QStringLiteral(".Rt5YuI"), copy + QStringLiteral(".lock") };
        for (const QString &leftover : leftovers)
            QVERIFY(QFile::copy(file, leftover));
        QStringList kept;
        for (const char *name : { "MyCopy", "oldDir", "JanFeb", "BackUp", "v2Save", "OLDone", "backup", "bak" })
            kept << file + QLatin1Char('.') + QLatin1String(name);
        for (const QString &k : std::as_const(kept))
            QVERIFY(QFile::copy(file, k));
        const QString lock = SettingsLockFile(file);
        std::unique_ptr<QvStuckLock> stale;
        if (pipe == QLatin1String("rmlock")) {
            stale = std::make_unique<QvStuckLock>(QStringLiteral("left by a crash"), lock);
            QVERIFY(stale->made());
        }
        const QString pipePath = pipe.isEmpty() ? QString()
            : pipe == QLatin1String("lock")     ? lock
                                                : lock + QStringLiteral(".rmlock");
        std::unique_ptr<QvPipeWatch> watch;
        if (!pipePath.isEmpty()) {
            QVERIFY(qvMakePipe(pipePath));
            watch = std::make_unique<QvPipeWatch>(pipePath);
        }

        QVERIFY(p.start());
        const QList<QvMessage::Record> boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), pipePath.isEmpty() ? 0 : 1);
        if (!pipePath.isEmpty())
            QCOMPARE(boxes[0].text,
                QStringLiteral("The lock file of the settings (") + QDir::toNativeSeparators(pipePath)
                    + QStringLiteral(") is not a regular file, so it has been renamed to ")
                    + QDir::toNativeSeparators(pipePath + QStringLiteral(".bak"))
                    + QStringLiteral(".\nThe settings themselves are not affected."));
        for (const QString &leftover : leftovers)
            QVERIFY2(!QFileInfo::exists(leftover), qPrintable(leftover));
        for (const QString &k : std::as_const(kept))
            QVERIFY2(QFileInfo(k).isFile(), qPrintable(k));
        QCOMPARE(PersonCount, qint16(1));
        QvMessage::clearRecorded();
        ShowHint = 0;
        p.window->close();
        if (watch)
            QVERIFY2(!watch->stuck(), "the program opened the pipe");
        QVERIFY(QvMessage::recorded().isEmpty());
        QCOMPARE(GetSettingInt(QStringLiteral("ShowHint"), -1), qint16(0));
    }

    // The settings turn unwritable during a session: the exit saves the
    // directory, and says once why the settings could not be saved. Tests run
    // as root, who writes past permission bits; the read-only folder drops
    // that right, as a user without it is.
    void settingsSaveFailsAtTheExit()
    {
        Program p;
        const QString folder = p.env.file(QStringLiteral("config"));
        QVERIFY(QDir().mkpath(folder));
        SetSettingsFile(QDir(folder).filePath(QStringLiteral("settings.ini")));
        p.savePeople(1);
        QVERIFY(p.start());
        QVERIFY(QvMessage::recorded().isEmpty());
        FirstName(0) = QStringLiteral("Changed");
        ShowHint = 0;
        {
            QvReadOnlyFolder readOnly(folder);
            QVERIFY(readOnly.active());
            p.window->close();
        }
        const QList<QvMessage::Record> boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Feng Shui Error"));
        QCOMPARE(boxes[0].text,
            QStringLiteral("The settings could not be saved: no file can be made in the folder ") + folder
                + QStringLiteral(" (Permission denied).\nChanges made to them in this session are lost."));
        // (Read from the file itself: the store keeps what it could not save for the rest of the process.)
        QFile settings(QDir(folder).filePath(QStringLiteral("settings.ini")));
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QVERIFY(!settings.readAll().contains("ShowHint"));
        ClearPeople();
        QCOMPARE(LoadNames().status, NamesFileReport::Read);
        QCOMPARE(FirstName(0), QStringLiteral("Changed"));
    }

    // The program's folder turns read-only, writable and read-only again.
    // Its first read-only session can still write the settings; from then on
    // the settings file cannot be written (as a run under sudo leaves it),
    // so that nothing of where the directory was saved could be brought up
    // to date there. While the program's folder can be written the
    // directory beside the program is read and saved; while it cannot, the
    // per-user one. Each session's people are on disk where the README
    // says, and no exit writes over a file its start did not read.
    void programFolderReadOnlyInTurn()
    {
        Program p(QDateTime(QDate(2026, 6, 15), QTime(10, 30)), {});
        const QString config = p.env.file(QStringLiteral("config"));
        QVERIFY(QDir().mkpath(config));
        // Each start reads the settings from the file, as a new process does,
        // through a link of its own: the store keeps what it could not save
        // in memory, under the file's name, for the rest of the process.
        int starts = 0;
        const auto settingsFolder = [&] {
            const QString link = p.env.file(QStringLiteral("start%1").arg(++starts));
            return QFile::link(config, link) ? link : QString();
        };
        SetSettingsFile(QDir(settingsFolder()).filePath(QStringLiteral("settings.ini")));
        const QString program = p.env.file(QStringLiteral("program"));
        const QString user = p.env.file(QStringLiteral("user"));
        QVERIFY(p.installWithPeople(program, user, 1));
        const QString inProgram = QDir(program).filePath(QStringLiteral("qvnames.dat"));
        const QString inUser = QDir(user).filePath(QStringLiteral("qvnames.dat"));
        const auto namesIn = [](const QString &path) {
            QFile f(path);
            QStringList out;
            if (f.open(QIODevice::ReadOnly))
                for (const QByteArray &line : f.readAll().split('\n'))
                    if (line.startsWith("N0"))
                        out << QString::fromUtf8(line.mid(2).trimmed());
            return out;
        };

        struct Session {
            bool readOnly;
            const char *added;
            QStringList shown; // after First0, who the start shows
        };
        const Session sessions[] = {
            { false, "First", {} },
            { true, "Second", { "First" } },
            { false, "Third", { "First" } },
            { false, "Fourth", { "First", "Third" } },
            { true, "Fifth", { "First", "Second" } },
            { false, "Sixth", { "First", "Third", "Fourth" } },
        };
        std::unique_ptr<QvReadOnlyFolder> readOnlySettings;
        for (const Session &session : sessions) {
            const bool settingsReadOnly = qstrcmp(session.added, "Third") == 0 || readOnlySettings;
            if (settingsReadOnly && !readOnlySettings) {
                readOnlySettings = std::make_unique<QvReadOnlyFolder>(config);
                QVERIFY(readOnlySettings->active());
            }
            p.window = std::make_unique<Quorvale>();
            QvInstance::release();
            QvMessage::clearRecorded();
            const QString folder = settingsFolder();
            QVERIFY(!folder.isEmpty());
            SetSettingsFile(QDir(folder).filePath(QStringLiteral("settings.ini")));
            std::unique_ptr<QvReadOnlyFolder> readOnly;
            if (session.readOnly)
                readOnly = std::make_unique<QvReadOnlyFolder>(program);
            // Read from the per-user folder, a start names the other file,
            // whose people it does not show.
            const bool fromUser = session.readOnly && QFile::exists(inUser);
            QVERIFY(p.start());
            QList<QvMessage::Record> boxes = QvMessage::recorded();
            QCOMPARE(boxes.size(), (settingsReadOnly ? 1 : 0) + (fromUser ? 1 : 0));
            if (settingsReadOnly)
                QVERIFY2(boxes[0].text.startsWith(QStringLiteral("Changes to the settings cannot be saved")),
                    qPrintable(boxes[0].text));
            if (fromUser)
                QVERIFY2(boxes.last().text.contains(inProgram + QStringLiteral(", holds other people;")),
                    qPrintable(boxes.last().text));
            QCOMPARE(names(), QStringList { "First0" } + session.shown);
            const QString inOther = session.readOnly ? inProgram : inUser;
            const QByteArray otherBefore = [&] {
                QFile f(inOther);
                return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
            }();
            const int added = PersonCount;
            FirstName(added) = QLatin1String(session.added);
            BirthDate(added) = QDate(1990, 1, 1 + added);
            Sex(added) = QStringLiteral("F");
            PersonCount = static_cast<qint16>(added + 1);
            QvMessage::clearRecorded();
            p.window->close();
            boxes = QvMessage::recorded();
            // The move is told once, as it happens.
            QCOMPARE(boxes.size(), qstrcmp(session.added, "Second") == 0 ? 1 : 0);
            if (!boxes.isEmpty()) {
                QCOMPARE(boxes[0].title, QStringLiteral("Feng Shui Message"));
                QVERIFY2(boxes[0].text.contains(inUser), qPrintable(boxes[0].text));
            }
            QCOMPARE(namesIn(session.readOnly ? inUser : inProgram),
                QStringList { "First0" } + session.shown + QStringList { QLatin1String(session.added) });
            QFile f(inOther);
            QCOMPARE(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray(), otherBefore);
        }
    }

    // Two copies on one home: A in a folder the user can write, B installed
    // read-only, started in turn three times each. Each reads and writes its
    // own directory: A the one beside it, B the per-user one (read from B's
    // own folder until there is one). Neither reads or writes the other's,
    // whatever the files' dates, and everyone added in each stays.
    void twoCopiesOnOneHome()
    {
        Program p(QDateTime(QDate(2026, 6, 15), QTime(10, 30)), {});
        const QString copyA = p.env.file(QStringLiteral("a"));
        const QString copyB = p.env.file(QStringLiteral("b"));
        const QString user = p.env.file(QStringLiteral("user"));
        QVERIFY(p.installWithPeople(copyB, user, 1));
        QVERIFY(p.installWithPeople(copyA, user, 3));
        const QString inA = QDir(copyA).filePath(QStringLiteral("qvnames.dat"));
        const QString inB = QDir(copyB).filePath(QStringLiteral("qvnames.dat"));
        const QString inUser = QDir(user).filePath(QStringLiteral("qvnames.dat"));
        const auto contents = [](const QString &path) {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray installedB = contents(inB);
        const auto run = [&](const QString &program, const QString &added) {
            p.window = std::make_unique<Quorvale>();
            QvInstance::release();
            QvMessage::clearRecorded();
            QvSystem::setProgramDir(program);
            std::unique_ptr<QvReadOnlyFolder> readOnly;
            if (program == copyB)
                readOnly = std::make_unique<QvReadOnlyFolder>(program);
            if (!p.start())
                return QStringList { QStringLiteral("did not start") };
            const QStringList shown = names();
            const int n = PersonCount;
            FirstName(n) = added;
            BirthDate(n) = QDate(1990, 1, 1 + n);
            Sex(n) = QStringLiteral("F");
            PersonCount = static_cast<qint16>(n + 1);
            p.window->close();
            // Each exit's file is dated ahead of the other's, as a clock ahead would.
            QFile f(program == copyA ? inA : inUser);
            if (f.open(QIODevice::ReadWrite))
                f.setFileTime(QDateTime::currentDateTimeUtc().addDays(n), QFileDevice::FileModificationTime);
            return shown;
        };
        const QStringList firstA { "First0", "First1", "First2" };
        QStringList a = firstA, b { "First0" };
        for (int round = 1; round <= 3; ++round) {
            const QString fromA = QStringLiteral("FromA%1").arg(round);
            const QString inBName = QStringLiteral("InB%1").arg(round);
            QCOMPARE(run(copyA, fromA), a);
            a << fromA;
            QCOMPARE(run(copyB, inBName), b);
            b << inBName;
        }
        ClearPeople();
        QCOMPARE(ReadNamesData(contents(inA)).status, NamesFileReport::Read);
        QCOMPARE(names(), a);
        QCOMPARE(ReadNamesData(contents(inUser)).status, NamesFileReport::Read);
        QCOMPARE(names(), b);
        QCOMPARE(contents(inB), installedB);
    }

    // Anything but a readable file or a link in the directory's place beside
    // the program is set aside as start-up begins, without waiting on it, and
    // told once; the per-user copy is read and the exit saves beside the program.
    void oddFileInTheDirectorysPlace_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : QvOddFile::kinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void oddFileInTheDirectorysPlace()
    {
        QFETCH(QString, kind);
        Program p(QDateTime(QDate(2026, 6, 15), QTime(10, 30)), {});
        const QString program = p.env.file(QStringLiteral("program"));
        const QString user = p.env.file(QStringLiteral("user"));
        QVERIFY(p.installWithPeople(program, user, 1));
        const QString inProgram = QDir(program).filePath(QStringLiteral("qvnames.dat"));
        const QString inUser = QDir(user).filePath(QStringLiteral("qvnames.dat"));
        QVERIFY(QDir().mkpath(user));
        QVERIFY(QFile::rename(inProgram, inUser));
        QvOddFile odd(kind, inProgram);
        QVERIFY(odd.made());
        // An empty directory would ask for the first person again and again.
        QvWindows::setOpenHook([](const QString &name) {
            if (name == QLatin1String("QvNames"))
                QvProgramEnd::request();
        });
        QVERIFY(p.start());
        QCOMPARE(names(), QStringList { "First0" });
        QList<QvMessage::Record> boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Feng Shui Warning"));
        QCOMPARE(boxes[0].text,
            QStringLiteral("The Directory of Names (") + inProgram + QStringLiteral(") is ") + odd.what()
                + QStringLiteral(", so it has been renamed to ") + inProgram
                + QStringLiteral(".bak.\nThe directory is read from ") + inUser
                + QStringLiteral(" instead. It will be saved in ") + inProgram + QLatin1Char('.'));
        QCOMPARE(QvOddFile::identityAt(inProgram + QStringLiteral(".bak")), odd.identity());
        // The session holds the folder its directory lives in.
        QVERIFY(QFile::exists(QDir(program).filePath(QStringLiteral("quorvale.lock"))));
        QvMessage::clearRecorded();
        p.window->close();
        QVERIFY(QvMessage::recorded().isEmpty());
        QVERIFY2(!odd.stuck(), "start-up opened the named pipe");

        p.window = std::make_unique<Quorvale>();
        QvInstance::release();
        QVERIFY(p.start());
        QVERIFY(QvMessage::recorded().isEmpty());
        QCOMPARE(names(), QStringList { "First0" });
        QCOMPARE(NamesFilePath(), inProgram);
    }

    // A link beside the program that leads nowhere (a share not mounted
    // yet) is kept as it is: each start says where it leads, that it cannot
    // be reached and where the people are saved, and they are there. Once it
    // leads to a file again, the directory is read and saved through it, and
    // it stays a link.
    void linkThatLeadsNowhereBesideTheProgram()
    {
        Program p(QDateTime(QDate(2026, 6, 15), QTime(10, 30)), {});
        const QString program = p.env.file(QStringLiteral("program"));
        const QString user = p.env.file(QStringLiteral("user"));
        QVERIFY(p.installWithPeople(program, user, 1));
        const QString inProgram = QDir(program).filePath(QStringLiteral("qvnames.dat"));
        const QString inUser = QDir(user).filePath(QStringLiteral("qvnames.dat"));
        const QString share = p.env.file(QStringLiteral("share"));
        const QString shared = QDir(share).filePath(QStringLiteral("people.dat"));
        QVERIFY(QDir().mkpath(user));
        QVERIFY(QFile::rename(inProgram, inUser));
        QVERIFY(QFile::link(shared, inProgram));
        const QString link = QvOddFile::identityAt(inProgram);
        const QString told = QStringLiteral("The Directory of Names (") + inProgram + QStringLiteral(") is a link to ")
            + shared
            + QStringLiteral(", which cannot be reached (No such file or directory). It is left as it is. When it "
                             "leads to a file again, the program reads the directory through it and leaves ")
            + inUser + QStringLiteral(" as it is.\nThe directory is read from ") + inUser
            + QStringLiteral(" instead. It will be saved in ") + inUser + QLatin1Char('.');
        QStringList people { "First0" };
        for (int session = 0; session < 2; ++session) {
            QVERIFY(p.restart());
            QCOMPARE(names(), people);
            QCOMPARE(QvMessage::recorded().size(), 1);
            QCOMPARE(QvMessage::recorded()[0].title, QStringLiteral("Feng Shui Warning"));
            QCOMPARE(QvMessage::recorded()[0].text, told);
            const QString added = QStringLiteral("Added%1").arg(session);
            FirstName(PersonCount) = added;
            BirthDate(PersonCount) = QDate(1990, 1, 1);
            Sex(PersonCount) = QStringLiteral("F");
            PersonCount = static_cast<qint16>(PersonCount + 1);
            people << added;
            QvMessage::clearRecorded();
            p.window->close();
            QVERIFY(QvMessage::recorded().isEmpty());
            QCOMPARE(QvOddFile::identityAt(inProgram), link);
            QVERIFY(!QFileInfo::exists(inProgram + QStringLiteral(".bak")));
            ClearPeople();
            QCOMPARE(ReadNamesData([&] {
                QFile f(inUser);
                return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
            }())
                         .status,
                NamesFileReport::Read);
            QCOMPARE(names(), people);
        }

        // The share is there again.
        QVERIFY(QDir().mkpath(share));
        {
            QFile f(shared);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("N0Shared\r\nS0F\r\n");
        }
        QVERIFY(p.restart());
        QVERIFY(QvMessage::recorded().isEmpty());
        QCOMPARE(names(), QStringList { "Shared" });
        FirstName(0) = QStringLiteral("Changed");
        p.window->close();
        QVERIFY(QvMessage::recorded().isEmpty());
        QCOMPARE(QvOddFile::identityAt(inProgram), link);
        QFile f(shared);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().startsWith("N0Changed\r\n"));
    }

    // A directory file beside the program that the user made read-only is
    // kept as it is: the exit saves in the per-user folder and says why and
    // where, the people are found there at the next start, which names the
    // file beside the program.
    void readOnlyDirectoryFileBesideTheProgram()
    {
        Program p(QDateTime(QDate(2026, 6, 15), QTime(10, 30)), {});
        const QString program = p.env.file(QStringLiteral("program"));
        const QString user = p.env.file(QStringLiteral("user"));
        QVERIFY(p.installWithPeople(program, user, 2));
        const QString inProgram = QDir(program).filePath(QStringLiteral("qvnames.dat"));
        const QString inUser = QDir(user).filePath(QStringLiteral("qvnames.dat"));
        QVERIFY(
            QFile::setPermissions(inProgram, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        const QString was = QvOddFile::identityAt(inProgram);
        const QByteArray before = [&] {
            QFile f(inProgram);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        QVERIFY(p.start());
        QVERIFY(QvMessage::recorded().isEmpty());
        QCOMPARE(PersonCount, qint16(2));
        FirstName(1) = QStringLiteral("Changed");
        p.window->close();
        QList<QvMessage::Record> boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Feng Shui Message"));
        QVERIFY2(
            boxes[0].text.startsWith(QStringLiteral("The Directory of Names could not be saved beside the program, as ")
                + inProgram + QStringLiteral(" is read-only, so it has been saved in ") + inUser
                + QStringLiteral(" instead.")),
            qPrintable(boxes[0].text));
        QCOMPARE(QvOddFile::identityAt(inProgram), was);
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(inProgram).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 07777), 0444);
        QFile f(inProgram);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);

        QVERIFY(p.restart());
        QCOMPARE(names(), QStringList({ "First0", "Changed" }));
        boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Feng Shui Warning"));
        QCOMPARE(boxes[0].text,
            QStringLiteral("The Directory of Names is read from ") + inUser + QStringLiteral(", as ") + inProgram
                + QStringLiteral(" is read-only.\nThe directory file beside the program, ") + inProgram
                + QStringLiteral(", holds other people; it is left as it is. To use it instead, copy it over ") + inUser
                + QStringLiteral(" while the program is not running."));
    }

    // The program's disk fills during a session: the exit saves the people
    // in the per-user folder and says so, with no error; the next start,
    // the disk still full, shows them and names the file beside the program.
    void fullProgramDiskAtTheExit()
    {
        Program p(QDateTime(QDate(2026, 6, 15), QTime(10, 30)), {});
        const QString program = p.env.file(QStringLiteral("program"));
        const QString user = p.env.file(QStringLiteral("user"));
        QVERIFY(QDir().mkpath(program));
        // Room for the picture archives too.
        QvSmallDisk disk(program, 4 * 1024 * 1024);
        QVERIFY2(disk.error().isEmpty(), qPrintable(disk.error()));
        QVERIFY(p.installWithPeople(program, user, 2));
        const QString inProgram = QDir(program).filePath(QStringLiteral("qvnames.dat"));
        const QString inUser = QDir(user).filePath(QStringLiteral("qvnames.dat"));
        const QByteArray before = [&] {
            QFile f(inProgram);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        QVERIFY(p.start());
        QVERIFY(QvMessage::recorded().isEmpty());
        FirstName(1) = QStringLiteral("Changed");
        QVERIFY(disk.fill());
        p.window->close();
        QList<QvMessage::Record> boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Feng Shui Message"));
        QVERIFY2(
            boxes[0].text.startsWith(
                QStringLiteral(
                    "The Directory of Names could not be saved beside the program, as the program's folder (")
                + program
                + QStringLiteral(") has no room for the directory (No space left on device), so it has been saved in ")
                + inUser + QStringLiteral(" instead.")),
            qPrintable(boxes[0].text));
        {
            QFile f(inProgram);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), before);
        }

        QVERIFY(p.restart());
        QCOMPARE(names(), QStringList({ "First0", "Changed" }));
        boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Feng Shui Warning"));
        QVERIFY2(
            boxes[0].text.contains(inProgram + QStringLiteral(", holds other people;")), qPrintable(boxes[0].text));
        p.window.reset();
    }

    // Copies the user made beside the directory file, named as a person
    // names them, are kept through a start, in either folder; what a killed
    // save left, with the save's own mark, goes where the directory lives.
    void copiesBesideTheDirectoryAreKept()
    {
        Program p(QDateTime(QDate(2026, 6, 15), QTime(10, 30)), {});
        const QString program = p.env.file(QStringLiteral("program"));
        const QString user = p.env.file(QStringLiteral("user"));
        QVERIFY(p.installWithPeople(program, user, 1));
        QVERIFY(QDir().mkpath(user));
        const QStringList copies { "qvnames.dat.MyCopy", "qvnames.dat.oldDir", "qvnames.dat.JanFeb",
            "qvnames.dat.BackUp", "qvnames.dat.v2Save", "qvnames.dat.OLDone", "qvnames.dat.backup" };
        const QString leftover = QStringLiteral(".qvnames.dat.qv-saving-Ab3xYz");
        for (const QString &folder : { program, user }) {
            for (const QString &name : copies + QStringList { leftover }) {
                QFile f(QDir(folder).filePath(name));
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write("N0Copy\r\nS0F\r\n");
            }
        }
        QVERIFY(p.start());
        QVERIFY(QvMessage::recorded().isEmpty());
        QCOMPARE(names(), QStringList { "First0" });
        for (const QString &folder : { program, user })
            for (const QString &name : copies)
                QVERIFY2(QFileInfo::exists(QDir(folder).filePath(name)), qPrintable(QDir(folder).filePath(name)));
        QVERIFY(!QFileInfo::exists(QDir(program).filePath(leftover)));
        // Another copy of the program may be saving there right now.
        QVERIFY(QFileInfo::exists(QDir(user).filePath(leftover)));
        p.window->close();
        for (const QString &folder : { program, user })
            for (const QString &name : copies)
                QVERIFY(QFileInfo::exists(QDir(folder).filePath(name)));
    }

    // No folder to save the directory in: the program's folder is read-only
    // and the per-user folder cannot be made (a file where it should be) or
    // written. Start-up says so once, naming the folder and the system's
    // reason; the exit's failure names them too, not "No such file or
    // directory". As root, a read-only folder needs root's right to write
    // past permission bits dropped, which the read-only folder does.
    void nowhereToSaveTheDirectory_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("problem"); // %1 the per-user folder
        QTest::newRow("per-user folder under a file") << "file in the way"
                                                      << "the folder %1 could not be made (Not a directory)";
        QTest::newRow("XDG_DATA_HOME under a file") << "data home"
                                                    << "the folder %1 could not be made (Not a directory)";
        QTest::newRow("per-user folder read-only") << "read-only"
                                                   << "no file can be made in the folder %1 (Permission denied)";
    }
    void nowhereToSaveTheDirectory()
    {
        QFETCH(QString, kind);
        QFETCH(QString, problem);
        Program p(QDateTime(QDate(2026, 6, 15), QTime(10, 30)), {});
        const QString program = p.env.file(QStringLiteral("program"));
        const QString blocker = p.env.file(QStringLiteral("home"));
        {
            QFile f(blocker);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QString user = p.env.file(QStringLiteral("user"));
        if (kind == QLatin1String("file in the way"))
            user = QDir(blocker).filePath(QStringLiteral(".local/share/Pelmora/Quorvale"));
        QVERIFY(p.installWithPeople(program, user, 2));
        const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
        const auto restoreDataHome = qScopeGuard([&] { qvSetEnvironment("XDG_DATA_HOME", dataHome); });
        if (kind == QLatin1String("data home")) {
            qvSetEnvironment("XDG_DATA_HOME", QFile::encodeName(QDir(blocker).filePath(QStringLiteral(".local/share"))));
            QvSystem::setUserDataDir(QString());
            user = QvSystem::userDataDir();
            QVERIFY2(user.startsWith(blocker + QLatin1Char('/')), qPrintable(user));
        }
        std::unique_ptr<QvReadOnlyFolder> readOnlyUser;
        if (kind == QLatin1String("read-only")) {
            QVERIFY(QDir().mkpath(user));
            readOnlyUser = std::make_unique<QvReadOnlyFolder>(user);
        }
        QvReadOnlyFolder readOnly(program);
        QVERIFY(readOnly.active());

        const QString why = problem.arg(user);
        QVERIFY(p.start());
        QCOMPARE(PersonCount, qint16(2));
        QList<QvMessage::Record> boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Feng Shui Warning"));
        QCOMPARE(boxes[0].text,
            QStringLiteral("Changes to the Directory of Names cannot be saved: the program's folder (") + program
                + QStringLiteral(") cannot be written to, and ") + why
                + QStringLiteral(".\nPeople added or changed in this session will be lost when the program ends."));

        // The exit says it again only for a change, in the same words.
        const QList<QvMessage::Record> atStart = boxes;
        QvMessage::clearRecorded();
        p.window->close();
        QVERIFY(QvMessage::recorded().isEmpty());

        QVERIFY(p.restart());
        QvMessage::clearRecorded();
        FirstName(1) = QStringLiteral("Changed");
        p.window->close();
        boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, atStart[0].title);
        QCOMPARE(boxes[0].text, atStart[0].text);
    }

    void runTimeErrorTakesTheFailurePath()
    {
        Program p;
        p.savePeople(1);
        QvWindows::setOpenHook([](const QString &name) {
            if (name == QLatin1String("ABTQuor"))
                throw QvRuntime::QvError(QvRuntime::ErrSubscript, QStringLiteral("Subscript out of range"));
        });
        g_writes.clear();
        QVERIFY(!p.start());
        QCOMPARE(QvMessage::beepCount(), 1);
        QCOMPARE(QvMessage::recorded().size(), 1);
        const QvMessage::Record m = QvMessage::recorded().first();
        QCOMPARE(m.text, QStringLiteral("Feng Shui Failed to Load\nSubscript out of range"));
        QCOMPARE(m.title, QStringLiteral("Feng Shui Error"));
        QCOMPARE(m.icon, QvMessage::Icon::Exclamation);
        QVERIFY(g_writes.isEmpty());
        QCOMPARE(StartupMode, QvRuntime::False);
    }

    void firstRunAsksThroughTheDirectoryUntilOnePersonExists()
    {
        Program p;
        QStringList startupModes;
        int namesShown = 0;
        QvWindows::setOpenHook([&](const QString &name) {
            startupModes << QStringLiteral("%1:%2").arg(name).arg(StartupMode);
            if (name == QLatin1String("QvNames") && ++namesShown == 2)
                QvWindows::showModal(QStringLiteral("QvAdd")); // the second time the user saves a person
            if (name == QLatin1String("QvAdd")) {
                FirstName(0) = QStringLiteral("Ann");
                Surname(0) = QStringLiteral("Lee");
                BirthDate(0) = QDate(1970, 5, 4);
                PersonCount = 1;
            }
        });
        QVERIFY(p.start());
        QCOMPARE(QvWindows::opened(), QStringList({ "ABTQuor", "QvNames", "QvNames", "QvAdd" }));
        QCOMPARE(startupModes, QStringList({ "ABTQuor:-1", "QvNames:-1", "QvNames:-1", "QvAdd:-1" }));
        QCOMPARE(StartupMode, QvRuntime::False);
        // First-run defaults.
        QCOMPARE(ShowHint, qint16(-1));
        QCOMPARE(Instruct, qint16(-1));
        QCOMPARE(AstroKi, qint16(1));
        QCOMPARE(PrintFont, QStringLiteral("Arial"));
        QCOMPARE(WestColour, qint16(0));
        QCOMPARE(LotteryNum, qint16(6));
        QCOMPARE(LotteryMax, qint16(49));
        QVERIFY(qvControl(p.window.get(), QStringLiteral("SSPanel10"))->isVisible());
        auto *list = qvControl<QvComboBox>(p.window.get(), QStringLiteral("Combo1"));
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->itemText(0), QStringLiteral("Ann Lee : Born 4 May 1970"));
    }

    void firstRunExitEndsWithoutWriting()
    {
        Program p;
        QvWindows::setOpenHook([](const QString &name) {
            if (name == QLatin1String("QvNames"))
                QvProgramEnd::request();
        });
        QVERIFY(!p.start());
        QCOMPARE(QvWindows::opened(), QStringList({ "ABTQuor", "QvNames" }));
        QVERIFY(g_writes.isEmpty());
        QVERIFY(!QFile::exists(NamesFilePath()));
    }

    // The real splash, directory dialog and first-run add dialog, driven as a user would.
    void firstRunWithTheRealDialogs()
    {
        Program p;
        QvWindows::setRecordOnly(false);
        QStringList seen;
        QTimer driver;
        driver.setInterval(20);
        connect(&driver, &QTimer::timeout, this, [&] {
            QWidget *w = QApplication::activeModalWidget();
            if (!w || (!seen.isEmpty() && seen.last() == w->objectName() && w->property("driven").toBool()))
                return;
            w->setProperty("driven", true);
            seen << w->objectName();
            if (w->objectName() == QLatin1String("QvAdd")) {
                qvControl<QLineEdit>(w, qvArrayName(QStringLiteral("Text1"), 0))->setText(QStringLiteral("Ann"));
                qvControl<QLineEdit>(w, qvArrayName(QStringLiteral("Text1"), 1))->setText(QStringLiteral("Lee"));
            }
            if (auto *b = w->findChild<QAbstractButton *>(QStringLiteral("Command1")))
                QMetaObject::invokeMethod(b, &QAbstractButton::click, Qt::QueuedConnection);
        });
        driver.start();
        QTimer::singleShot(10000, &driver, [&] {
            if (QWidget *w = QApplication::activeModalWidget())
                w->close();
        });
        const bool started = p.start();
        driver.stop();
        QVERIFY(started);
        QCOMPARE(seen.value(0), QStringLiteral("ABTQuor"));
        QVERIFY(seen.contains(QStringLiteral("QvAdd")));
        QVERIFY(seen.contains(QStringLiteral("QvNames")));
        QCOMPARE(PersonCount, qint16(1));
        QCOMPARE(FirstName(0), QStringLiteral("Ann"));
        QCOMPARE(qvControl<QvComboBox>(p.window.get(), QStringLiteral("Combo1"))->count(), 1);
    }

    void peopleListAndLastUser()
    {
        Program p;
        p.savePeople(3);
        SaveSettingInt(QStringLiteral("LastUser"), 2);
        QVERIFY(p.start());
        auto *list = qvControl<QvComboBox>(p.window.get(), QStringLiteral("Combo1"));
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->itemText(0), QStringLiteral("First0 Last0 : Born 1 Mar 1960"));
        QCOMPARE(list->itemText(2), QStringLiteral("First2 Last2 : Born 3 Mar 1962"));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(list->itemDatum(i), i);
        // The stored LastUser is replaced by the position of the current person.
        QCOMPARE(list->currentIndex(), 0);
        QCOMPARE(CurrentPerson, qint16(0));
        QCOMPARE(LastUser, qint16(0));
        // The user picks another person; the exit stores that position.
        list->setListIndex(1);
        QCOMPARE(CurrentPerson, qint16(1));
        p.window->close();
        QCOMPARE(GetSettingInt(QStringLiteral("LastUser"), 0), qint16(1));
    }

    // Lost or fresh settings: the directory file is still read, and the exit keeps everyone.
    void directoryReadWithoutStoredCount()
    {
        Program p;
        p.savePeople(3);
        QFile::remove(p.env.settingsFile());
        QVERIFY(p.start());
        QCOMPARE(PersonCount, qint16(3));
        QVERIFY(!QvWindows::opened().contains(QStringLiteral("QvNames")));
        p.window->close();
        ClearPeople();
        QCOMPARE(LoadNames().status, NamesFileReport::Read);
        QCOMPARE(PersonCount, qint16(3));
        QCOMPARE(GetSettingInt(QStringLiteral("NumUsers"), 0), qint16(3));
    }

    void hintsPanelFollowsItsSetting_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("shown");
        QTest::newRow("absent: shown") << QString() << true;
        QTest::newRow("0: hidden") << "0" << false;
        QTest::newRow("-1: shown") << "-1" << true;
    }
    void hintsPanelFollowsItsSetting()
    {
        QFETCH(QString, stored);
        QFETCH(bool, shown);
        Program p;
        p.savePeople(1);
        if (!stored.isEmpty())
            SaveSettingStr(QStringLiteral("ShowHint"), stored);
        QVERIFY(p.start());
        QCOMPARE(qvControl(p.window.get(), QStringLiteral("SSPanel10"))->isVisible(), shown);
        QCOMPARE(qvControl<QAbstractButton>(p.window.get(), QStringLiteral("SSCheck1"))->isChecked(), shown);
        // Every toolbar picture carries the tooltip of its hints-panel button.
        for (int k = 0; k < 16; ++k)
            QCOMPARE(qvControl(p.window.get(), qvArrayName(QStringLiteral("Image10"), k))->toolTip(),
                qvControl(p.window.get(), qvArrayName(QStringLiteral("SSCommand10"), k))->toolTip());
        QCOMPARE(
            qvControl(p.window.get(), QStringLiteral("Image10(1)"))->toolTip(), QStringLiteral("Chinese Horoscope"));
        QCOMPARE(qvControl(p.window.get(), QStringLiteral("Image10(16)"))->toolTip(), QStringLiteral("Exit Feng Shui"));
        // A random tip is in the tip panel.
        QVERIFY(qvControl(p.window.get(), QStringLiteral("SSPanel12"))
                    ->toolTip()
                    .startsWith(QStringLiteral("Feng Shui Tip for ")));
        QVERIFY(p.panelText(QStringLiteral("SSPanel12")) != QStringLiteral("Feng Shui Tip :"));
    }

    void datePanel_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("calYear");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("newYear");
        QTest::newRow("ordinary day") << QDate(2026, 6, 15) << 0 << "15 June 2026 : Year of the Horse" << false;
        QTest::newRow("ordinary day, lunar") << QDate(2026, 6, 15) << 1 << "15 June 2026 : Year of the Horse" << false;
        QTest::newRow("new year 2026") << QDate(2026, 2, 17) << 0 << "17 February 2026 : New Year's Day for the Horse"
                                       << true;
        QTest::newRow("new year 2026, lunar")
            << QDate(2026, 2, 17) << 1 << "17 February 2026 : New Year's Day for the Horse" << true;
        // New Year before Li Ch'un: the solar year is still the Tiger's, the new year the Rabbit's.
        QTest::newRow("new year before Li Ch'un")
            << QDate(2023, 1, 22) << 0 << "22 January 2023 : New Year's Day for the Hare" << true;
        QTest::newRow("day before new year, lunar")
            << QDate(2023, 1, 21) << 1 << "21 January 2023 : Year of the Tiger" << false;
        QTest::newRow("before the calendar") << QDate(1899, 6, 1) << 0 << "1 June 1899" << false;
        QTest::newRow("after the calendar") << QDate(2051, 6, 1) << 0 << "1 June 2051" << false;
        QTest::newRow("far after the calendar") << QDate(2150, 6, 1) << 0 << "1 June 2150" << false;
    }
    void datePanel()
    {
        QFETCH(QDate, today);
        QFETCH(int, calYear);
        QFETCH(QString, caption);
        QFETCH(bool, newYear);
        Program p(QDateTime(today, QTime(10, 0)));
        p.savePeople(1);
        SaveSettingInt(QStringLiteral("CalYear"), static_cast<qint16>(calYear));
        QVERIFY(p.start());
        auto *panel = qvControl<QLabel>(p.window.get(), QStringLiteral("SSPanel8"));
        QCOMPARE(panel->text(), caption);
        const QPalette pal = panel->palette();
        if (newYear) {
            QCOMPARE(pal.color(QPalette::Window), QColor(255, 0, 0));
            QCOMPARE(pal.color(QPalette::WindowText), QColor(255, 255, 0));
        } else {
            QVERIFY(pal.color(QPalette::Window) != QColor(255, 0, 0));
        }
    }

    void hourPanel_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("animal");
        QTest::newRow("23:30 Rat") << QTime(23, 30) << "Tzu"
                                   << "Rat";
        QTest::newRow("00:30 Rat") << QTime(0, 30) << "Tzu"
                                   << "Rat";
        QTest::newRow("01:00 Ox") << QTime(1, 0) << "Ch'ou"
                                  << "Ox";
        QTest::newRow("22:59 Pig") << QTime(22, 59) << "Hai"
                                   << "Pig";
        QTest::newRow("12:00 Horse") << QTime(12, 0) << "Wu"
                                     << "Horse";
    }
    void hourPanel()
    {
        QFETCH(QTime, time);
        QFETCH(QString, caption);
        QFETCH(QString, animal);
        Program p(QDateTime(QDate(2026, 6, 15), time));
        p.savePeople(1);
        QVERIFY(p.start());
        auto *panel = qvControl<QLabel>(p.window.get(), QStringLiteral("SSPanel13"));
        QCOMPARE(panel->text(), caption);
        QVERIFY2(panel->toolTip().startsWith(QStringLiteral("Hour of the ") + animal + QStringLiteral(" : ")),
            qPrintable(panel->toolTip()));
        QVERIFY(panel->toolTip().size() > QStringLiteral("Hour of the  : ").size() + animal.size());
    }

    void activityStarTooltip()
    {
        FillAllTables();
        // December after the month's start day, on a day of stem 0: star 0.
        QDate day(2026, 12, 8);
        while (DayStem(day) != 0 || ChineseMonth(day, 0) != 12)
            day = day.addDays(1);
        QVERIFY(day.month() == 12);
        QCOMPARE(QvStartup::activityStarFor(day), ActivityStars(0));
        QVERIFY(!ActivityStars(0).isEmpty());
        // An ordinary day: (month - day stem) brought into 0..11.
        const QDate other(2026, 6, 15);
        const int j = QvRuntime::mod(ChineseMonth(other, 0) - DayStem(other), 12);
        QCOMPARE(QvStartup::activityStarFor(other), ActivityStars(j));
        // Outside the calendar there is no star.
        QCOMPARE(QvStartup::activityStarFor(QDate(1899, 6, 1)), QString());

        Program p(QDateTime(day, QTime(9, 0)));
        p.savePeople(1);
        QVERIFY(p.start());
        QCOMPARE(qvControl(p.window.get(), QStringLiteral("SSPanel8"))->toolTip(), ActivityStars(0));
    }

    void windowShowsCaptionAndOilsItems()
    {
        Program p;
        p.savePeople(1);
        QVERIFY(p.start());
        QCOMPARE(p.window->windowTitle(), QStringLiteral("Pelmora - The Vestamor Software : Edition 1.01E"));
        QVERIFY(p.window->isVisible());
        QVERIFY(!p.window->action(QStringLiteral("v_oils"))->isVisible());
        QVERIFY(!p.window->action(QStringLiteral("p_oils"))->isVisible());
        QVERIFY(!p.window->action(QStringLiteral("m_pop"))->isVisible());

        Program q;
        QFile oil(q.env.file(QStringLiteral("essential.oil")));
        QVERIFY(oil.open(QIODevice::WriteOnly));
        oil.close();
        q.savePeople(1);
        QVERIFY(q.start());
        QCOMPARE(OilsAvailable, QvRuntime::True);
        QVERIFY(q.window->action(QStringLiteral("v_oils"))->isVisible());
        QVERIFY(q.window->action(QStringLiteral("p_oils"))->isVisible());
    }

    // Notes the oils window would not read count as no notes: the items stay hidden.
    void oilsItemsOnlyForReadableNotes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("shown");
        QTest::newRow("notes") << "notes" << true;
        QTest::newRow("named pipe") << "pipe" << false;
        QTest::newRow("folder") << "folder" << false;
        QTest::newRow("over the size cap") << "over" << false;
    }
    void oilsItemsOnlyForReadableNotes()
    {
        QFETCH(QString, kind);
        QFETCH(bool, shown);
        Program p;
        const QString path = p.env.file(QStringLiteral("essential.oil"));
        if (kind == QLatin1String("pipe")) {
            QVERIFY(qvMakePipe(path));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir(p.env.dir()).mkdir(QStringLiteral("essential.oil")));
        } else {
            QFile oil(path);
            QVERIFY(oil.open(QIODevice::WriteOnly));
            oil.write("Lemon - Citrus limon\nAroma: Sharp\n");
            if (kind == QLatin1String("over"))
                QVERIFY(oil.resize(QvOilFile::MaxFileSize + 1));
        }
        p.savePeople(1);
        QvPipeWatch watch(path);
        QVERIFY(p.start());
        QVERIFY2(!watch.stuck(), "start-up opened the pipe");
        QCOMPARE(OilsAvailable, QvRuntime::fromBool(shown));
        QCOMPARE(p.window->action(QStringLiteral("v_oils"))->isVisible(), shown);
        QCOMPARE(p.window->action(QStringLiteral("p_oils"))->isVisible(), shown);
    }
};

QV_TEST_MAIN(TstStartup)
#include "tst_startup.moc"
