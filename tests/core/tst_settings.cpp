// Settings access: every value is stored as text; bad stored texts read as the default.
#include <QtTest>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <ctime>
#include <memory>
#include <thread>

#include "QvGlobal.h"
#include "QvLockWatch.h"
#include "QvNoLinks.h"
#include "QvOddFile.h"
#include "QvPipeWatch.h"
#include "QvSettingsFile.h"
#include "QvTestSupport.h"

using namespace QvGlobal;

namespace {
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class TestSettings : public QObject {
    Q_OBJECT
    QTemporaryDir m_config;

private slots:
    // The user's own store lives here for the whole run (the store takes its
    // folder once, at its first use).
    void initTestCase()
    {
        QVERIFY(m_config.isValid());
        qvSetEnvironment("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    }

    // The files checked before the user's store opens them are the ones it
    // reads: a named pipe as the organisation's file, which the store reads
    // too, is set aside rather than opened, and reported once.
    void userStoreFilesAreChecked()
    {
        QvTestEnv env;
        SetSettingsFile(QString());
        const QStringList files = SettingsFiles();
        QCOMPARE(files,
            QStringList({ QDir(m_config.path()).filePath(QStringLiteral("Pelmora/Quorvale.conf")),
                QDir(m_config.path()).filePath(QStringLiteral("Pelmora.conf")) }));
        SaveSettingInt(QStringLiteral("ShowHint"), 0);
        QVERIFY(QFileInfo(files[0]).isFile());
        QVERIFY(qvMakePipe(files[1]));
        QvPipeWatch watch(files[1]);
        QCOMPARE(GetSettingInt(QStringLiteral("ShowHint"), -1), qint16(0));
        QVERIFY2(!watch.stuck(), "the settings store opened the pipe");
        const QList<SettingsFileReport> reports = TakeSettingsFileReports();
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports[0].path, files[1]);
        QCOMPARE(reports[0].keptAs, files[1] + QStringLiteral(".bak"));
        QVERIFY(!reports[0].tooLarge);
        QVERIFY(TakeSettingsFileReports().isEmpty());
        QVERIFY(QFile::remove(files[1] + QStringLiteral(".bak")));
    }

    // A settings file of any size up to the limit is the store's; beyond it,
    // it is set aside unread.
    void sizeLimit_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("read");
        QTest::newRow("at the limit") << MaxSettingsFileSize << true;
        QTest::newRow("one byte over") << MaxSettingsFileSize + 1 << false;
    }
    void sizeLimit()
    {
        QFETCH(qint64, size);
        QFETCH(bool, read);
        QvTestEnv env;
        {
            QFile f(env.settingsFile());
            QVERIFY(f.open(QIODevice::WriteOnly));
            const QByteArray head = "[Quorvale]\nLotteryMax=40\n;";
            f.write(head + QByteArray(size - head.size() - 1, 'x') + "\n");
            QCOMPARE(f.size(), size);
        }
        QCOMPARE(GetSettingInt(QStringLiteral("LotteryMax"), 49), qint16(read ? 40 : 49));
        const QList<SettingsFileReport> reports = TakeSettingsFileReports();
        QCOMPARE(reports.size(), read ? 0 : 1);
        if (!read) {
            QVERIFY(reports[0].tooLarge);
            QCOMPARE(QFileInfo(reports[0].keptAs).size(), size);
        }
    }

    void roundTripAsText()
    {
        QvTestEnv env;
        QCOMPARE(SettingsAppName, QStringLiteral("Pelmora"));
        QCOMPARE(SettingsSection, QStringLiteral("Quorvale"));
        QCOMPARE(GetSettingInt(QStringLiteral("ShowHint"), -1), qint16(-1));
        SaveSettingInt(QStringLiteral("Instruct"), -1);
        QCOMPARE(GetSettingInt(QStringLiteral("Instruct"), 0), qint16(-1));
        QCOMPARE(GetSettingStr(QStringLiteral("Instruct"), QString()), QStringLiteral("-1"));
        QSettings raw(env.settingsFile(), QSettings::IniFormat);
        QCOMPARE(raw.value(QStringLiteral("Quorvale/Instruct")).toString(), QStringLiteral("-1"));
    }

    // Reads and writes through a batch's one store see what single accesses
    // see: the file as it was when the batch began, and the batch's own writes,
    // which reach the file at once. An inner batch leaves the outer one working.
    void batchReadsAndWritesLikeSingleAccesses()
    {
        QvTestEnv env;
        SaveSettingInt(QStringLiteral("LotteryMax"), 40);
        {
            SettingsBatch batch;
            QCOMPARE(GetSettingInt(QStringLiteral("LotteryMax"), 49), qint16(40));
            QCOMPARE(GetSettingInt(QStringLiteral("LotteryNum"), 6), qint16(6));
            SaveSettingInt(QStringLiteral("LotteryNum"), 7);
            QCOMPARE(GetSettingInt(QStringLiteral("LotteryNum"), 6), qint16(7));
            QSettings raw(env.settingsFile(), QSettings::IniFormat);
            QCOMPARE(raw.value(QStringLiteral("Quorvale/LotteryNum")).toString(), QStringLiteral("7"));
            {
                SettingsBatch inner;
                QVERIFY(SaveSettings({ { QStringLiteral("ShowName"), QStringLiteral("-1") } }));
            }
            QCOMPARE(GetSettingInt(QStringLiteral("ShowName"), 0), qint16(-1));
            SaveSettingStr(QStringLiteral("PrintFont"), QStringLiteral("Noto Serif"));
        }
        QCOMPARE(GetSettingInt(QStringLiteral("LotteryNum"), 6), qint16(7));
        QCOMPARE(GetSettingInt(QStringLiteral("ShowName"), 0), qint16(-1));
        QCOMPARE(GetSettingStr(QStringLiteral("PrintFont"), QString()), QStringLiteral("Noto Serif"));
    }

    void printFontDefault()
    {
        QvTestEnv env;
        QCOMPARE(GetSettingStr(QStringLiteral("PrintFont"), QStringLiteral("Arial")), QStringLiteral("Arial"));
        SaveSettingStr(QStringLiteral("PrintFont"), QStringLiteral("Noto Serif"));
        QCOMPARE(GetSettingStr(QStringLiteral("PrintFont"), QStringLiteral("Arial")), QStringLiteral("Noto Serif"));
    }

    void storedTexts_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("half rounds to even down") << "2.5" << 2;
        QTest::newRow("half rounds to even up") << "3.5" << 4;
        QTest::newRow("negative") << "-1" << -1;
        QTest::newRow("blanks") << " 49 " << 49;
        QTest::newRow("not a number") << "abc" << 6;
        QTest::newRow("over 16 bits") << "40000" << 6;
        QTest::newRow("under 16 bits") << "-40000" << 6;
        QTest::newRow("empty") << "" << 6;
        // Numbers no 16-bit setting can hold, which the conversion must not even try.
        QTest::newRow("nan") << "nan" << 6;
        QTest::newRow("inf") << "inf" << 6;
        QTest::newRow("-inf") << "-inf" << 6;
        QTest::newRow("1e19") << "1e19" << 6;
        QTest::newRow("-1e19") << "-1e19" << 6;
        QTest::newRow("1e300") << "1e300" << 6;
        QTest::newRow("32767.5 rounds to 32768") << "32767.5" << 6;
        QTest::newRow("32766.5 rounds to 32766") << "32766.5" << 32766;
    }
    void storedTexts()
    {
        QFETCH(QString, stored);
        QFETCH(int, expected);
        QvTestEnv env;
        SaveSettingStr(QStringLiteral("LotteryNum"), stored);
        QCOMPARE(int(GetSettingInt(QStringLiteral("LotteryNum"), 6)), expected);
    }

    // Each setting out of its range takes the nearest value the program knows;
    // values in range stay. One setting a row, the others at their defaults.
    void normalise_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("AstroKi -7 is 1") << "AstroKi" << -7 << 1;
        QTest::newRow("AstroKi 2 is 1") << "AstroKi" << 2 << 1;
        QTest::newRow("AstroKi 0 stays") << "AstroKi" << 0 << 0;
        QTest::newRow("AstroKi 1 stays") << "AstroKi" << 1 << 1;
        QTest::newRow("CalYear -1 is 1") << "CalYear" << -1 << 1;
        QTest::newRow("CalYear 5 is 1") << "CalYear" << 5 << 1;
        QTest::newRow("CalYear 0 stays") << "CalYear" << 0 << 0;
        QTest::newRow("ShowHint 5 is True") << "ShowHint" << 5 << -1;
        QTest::newRow("ShowHint 0 stays") << "ShowHint" << 0 << 0;
        QTest::newRow("ShowName 1 is True") << "ShowName" << 1 << -1;
        QTest::newRow("KiSex -9 is True") << "KiSex" << -9 << -1;
        QTest::newRow("KiSex 0 stays") << "KiSex" << 0 << 0;
        QTest::newRow("Instruct 32767 is True") << "Instruct" << 32767 << -1;
        QTest::newRow("GreyBack 2 is True") << "GreyBack" << 2 << -1;
        QTest::newRow("WestColour 1 is True") << "WestColour" << 1 << -1;
        QTest::newRow("WestColour -1 stays") << "WestColour" << -1 << -1;
        QTest::newRow("LastUser -3 is 0") << "LastUser" << -3 << 0;
        QTest::newRow("LastUser 150 stays") << "LastUser" << 150 << 150;
        QTest::newRow("LotteryNum 0 is 6") << "LotteryNum" << 0 << 6;
        QTest::newRow("LotteryNum 12 is 11") << "LotteryNum" << 12 << 11;
        QTest::newRow("LotteryMax -32768 is 49") << "LotteryMax" << -32768 << 49;
        QTest::newRow("LotteryMax 65 is 64") << "LotteryMax" << 65 << 64;
        // Six numbers cannot be drawn from 1 to 4.
        QTest::newRow("LotteryMax 4 caps the count") << "LotteryMax" << 4 << 4;
    }
    void normalise()
    {
        QFETCH(QString, name);
        QFETCH(int, value);
        QFETCH(int, expected);
        QvTestEnv env;
        const QList<QPair<QString, qint16 *>> settings {
            { "ShowHint", &ShowHint },
            { "ShowName", &ShowName },
            { "LastUser", &LastUser },
            { "AstroKi", &AstroKi },
            { "KiSex", &KiSex },
            { "CalYear", &CalYear },
            { "Instruct", &Instruct },
            { "GreyBack", &GreyBack },
            { "WestColour", &WestColour },
            { "LotteryNum", &LotteryNum },
            { "LotteryMax", &LotteryMax },
        };
        const qint16 defaults[] = { -1, 0, 0, 1, 0, 0, -1, 0, 0, 6, 49 };
        qint16 *changed = nullptr;
        for (int i = 0; i < settings.size(); ++i) {
            *settings[i].second = defaults[i];
            if (settings[i].first == name)
                changed = settings[i].second;
        }
        QVERIFY(changed);
        *changed = static_cast<qint16>(value);
        NormaliseSettings();
        QCOMPARE(int(*changed), expected);
        // The others keep their defaults, but the lottery count follows a small highest number.
        for (int i = 0; i < settings.size(); ++i) {
            if (settings[i].second == changed)
                continue;
            const int others = name == QLatin1String("LotteryMax") && settings[i].first == QLatin1String("LotteryNum")
                ? qMin(6, expected)
                : defaults[i];
            QCOMPARE(int(*settings[i].second), others);
        }
    }

    // The shutdown's save: every value in one write, in the order given, the last of a key winning.
    void saveManyInOneGo()
    {
        QvTestEnv env;
        QStringList told;
        SetSettingsObserver([&told](const QString &key, bool write) {
            if (write)
                told.append(key);
        });
        const bool ok = SaveSettings({ { QStringLiteral("ShowHint"), QStringLiteral("0") },
            { QStringLiteral("PrintFont"), QStringLiteral("Noto Serif") },
            { QStringLiteral("ShowHint"), QStringLiteral("-1") },
            { QStringLiteral("NumUsers"), QStringLiteral("12") } });
        SetSettingsObserver({});
        QVERIFY(ok);
        QCOMPARE(told, QStringList({ "ShowHint", "PrintFont", "ShowHint", "NumUsers" }));
        QSettings raw(env.settingsFile(), QSettings::IniFormat);
        QCOMPARE(raw.childGroups(), QStringList { "Quorvale" });
        QCOMPARE(raw.value(QStringLiteral("Quorvale/ShowHint")).toString(), QStringLiteral("-1"));
        QCOMPARE(raw.value(QStringLiteral("Quorvale/PrintFont")).toString(), QStringLiteral("Noto Serif"));
        QCOMPARE(raw.value(QStringLiteral("Quorvale/NumUsers")).toString(), QStringLiteral("12"));
    }

    // A store that cannot be written is reported, not taken for saved.
    void saveManyReportsAFailedWrite()
    {
        QvTestEnv env;
        QFile blocker(env.file(QStringLiteral("not-a-folder")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        SetSettingsFile(env.file(QStringLiteral("not-a-folder/settings.ini")));
        QVERIFY(!SaveSettings({ { QStringLiteral("ShowHint"), QStringLiteral("0") } }));
    }

    // A settings save that fails is kept, with the folder and the system's
    // reason, for the user to hear of once a run; start-up finds the same
    // without saving anything. Tests run as root, who writes past permission
    // bits: a file where the folder should be makes the folder impossible,
    // and the read-only folder drops root's right to write past them.
    void failedSaveIsKeptOnceWithItsReason_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a file where the folder should be") << "file in the way"
                                                           << "the folder %1 could not be made (Not a directory)";
        QTest::newRow("a read-only folder") << "read-only"
                                            << "no file can be made in the folder %1 (Permission denied)";
        // What a run under sudo leaves: the file root's, mode 644, in the user's own folder.
        QTest::newRow("a read-only file") << "read-only file"
                                          << "the file %1/settings.ini cannot be written (Permission denied)";
        // An empty file can still be made there: the reason is found by writing.
        QTest::newRow("a full disk") << "full disk"
                                     << "the folder %1 has no room for the file (No space left on device)";
    }
    void failedSaveIsKeptOnceWithItsReason()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QvTestEnv env;
        std::unique_ptr<QvReadOnlyFolder> readOnly;
        QString folder;
        if (kind == QLatin1String("file in the way")) {
            QFile blocker(env.file(QStringLiteral("not-a-folder")));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            folder = env.file(QStringLiteral("not-a-folder/config"));
        } else {
            folder = env.file(QStringLiteral("config"));
            QVERIFY(QDir().mkpath(folder));
        }
        std::unique_ptr<QvSmallDisk> disk;
        if (kind == QLatin1String("full disk")) {
            disk = std::make_unique<QvSmallDisk>(folder);
            QVERIFY2(disk->error().isEmpty(), qPrintable(disk->error()));
        }
        const QString file = QDir(folder).filePath(QStringLiteral("settings.ini"));
        SetSettingsFile(file);
        if (kind != QLatin1String("file in the way"))
            QSettings(file, QSettings::IniFormat).setValue(QStringLiteral("Quorvale/LotteryMax"), 40);
        if (disk)
            QVERIFY(disk->fill());
        if (kind == QLatin1String("read-only")) {
            readOnly = std::make_unique<QvReadOnlyFolder>(folder);
            QVERIFY(readOnly->active());
        }
        if (kind == QLatin1String("read-only file")) {
            QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
            // A folder of no use but this: while it is read-only, root's right to write past
            // permission bits is dropped, so the file's own bits hold for the test as for a user.
            const QString elsewhere = env.file(QStringLiteral("elsewhere"));
            QVERIFY(QDir().mkpath(elsewhere));
            readOnly = std::make_unique<QvReadOnlyFolder>(elsewhere);
            QVERIFY(readOnly->active());
        }
        const QString why = reason.arg(folder);
        QCOMPARE(SettingsWriteProblem(), why);

        // A single value, then the whole exit: the first failure is kept.
        SaveSettingStr(QStringLiteral("NamesFile"), QStringLiteral("/somewhere/qvnames.dat"));
        QVERIFY(!SaveSettings({ { QStringLiteral("ShowHint"), QStringLiteral("0") } }));
        QCOMPARE(TakeSettingsSaveFailure(), why);
        // Told once: later failures of the run are not kept again.
        QVERIFY(!SaveSettings({ { QStringLiteral("ShowHint"), QStringLiteral("0") } }));
        CheckSettingsWritable();
        QCOMPARE(TakeSettingsSaveFailure(), QString());
        // What is stored still reads.
        if (readOnly || disk)
            QCOMPARE(GetSettingInt(QStringLiteral("LotteryMax"), 49), qint16(40));

        // The next run finds it at its start, before any save.
        InitSettings();
        CheckSettingsWritable();
        QCOMPARE(TakeSettingsSaveFailure(), why);
        QVERIFY(!SaveSettings({ { QStringLiteral("ShowHint"), QStringLiteral("0") } }));
        QCOMPARE(TakeSettingsSaveFailure(), QString());
    }

    // A write cut short (a file-size limit, a disk with a little room) is a
    // failure, though the store's own check of its write passes it: the
    // settings file stays as it was, with the system's reason kept.
    void shortWriteIsAFailure()
    {
        QvTestEnv env;
        QvSystem::ignoreFileSizeSignal();
        const QString file = env.settingsFile();
        SetSettingsFile(file);
        QVERIFY(SaveSettings({ { QStringLiteral("LotteryMax"), QStringLiteral("40") } }));
        const QByteArray before = readFile(file);
        QList<std::pair<QString, QString>> values;
        for (int i = 0; i < 12; ++i)
            values.append({ QStringLiteral("Key%1").arg(i), QStringLiteral("a value long enough to pass the limit") });
        {
            const QvFileSizeLimit limit(before.size() + 200);
            QVERIFY(limit.active());
            QVERIFY(!SaveSettings(values));
        }
        QCOMPARE(readFile(file), before);
        QCOMPARE(TakeSettingsSaveFailure(),
            QStringLiteral("the folder %1 has no room for the file (File too large)")
                .arg(QFileInfo(file).absolutePath()));
        // Nothing of the save is left beside it.
        QCOMPARE(QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files | QDir::Hidden),
            QStringList { QStringLiteral("settings.ini") });
    }

    // A store that saves keeps no trouble.
    void goodSaveKeepsNothing()
    {
        QvTestEnv env;
        CheckSettingsWritable();
        QVERIFY(SaveSettings({ { QStringLiteral("ShowHint"), QStringLiteral("0") } }));
        SaveSettingInt(QStringLiteral("LotteryMax"), 40);
        QCOMPARE(TakeSettingsSaveFailure(), QString());
        QCOMPARE(GetSettingInt(QStringLiteral("LotteryMax"), 49), qint16(40));
    }

    // The lock file the store takes beside its file as it saves: a named pipe
    // there would block the save for good, a folder would never be taken for
    // a stale lock. Each is set aside like the settings file and reported
    // once, and the save goes through. The watches fail a save that waits on
    // it rather than let it hang. Left long ago, so that the store would not
    // wait half a minute before taking it for stale.
    void lockFileNotARegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("named pipe") << "pipe";
        QTest::newRow("folder") << "folder";
        QTest::newRow("link that leads nowhere") << "dangling link";
    }
    void lockFileNotARegularFile()
    {
        QFETCH(QString, kind);
        QvTestEnv env;
        SaveSettingInt(QStringLiteral("LotteryMax"), 40);
        const QString lock = SettingsLockFile(env.settingsFile());
        QCOMPARE(lock, env.settingsFile() + QStringLiteral(".lock"));
        QvBadLock bad(kind, lock);
        QVERIFY(bad.made());

        SaveSettingInt(QStringLiteral("LotteryNum"), 7);
        QVERIFY(SaveSettings({ { QStringLiteral("ShowHint"), QStringLiteral("0") } }));
        QVERIFY2(!bad.stuck(), "the save was held by the lock file");
        QCOMPARE(GetSettingInt(QStringLiteral("LotteryNum"), 6), qint16(7));
        QCOMPARE(GetSettingInt(QStringLiteral("ShowHint"), -1), qint16(0));
        QCOMPARE(GetSettingInt(QStringLiteral("LotteryMax"), 49), qint16(40));
        const QList<SettingsFileReport> reports = TakeSettingsFileReports();
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports[0].path, lock);
        QVERIFY(reports[0].lockFile);
        QCOMPARE(reports[0].keptAs, lock + QStringLiteral(".bak"));
        struct stat kept { };
        QVERIFY(::lstat(QFile::encodeName(reports[0].keptAs).constData(), &kept) == 0);
        QCOMPARE(TakeSettingsSaveFailure(), QString());
    }

    // A lock file the store cannot take, of the kinds a user meets. The
    // store waits for such a one without a limit; a save waits for it a few
    // seconds, is skipped, and keeps why, to be told once; later saves of the
    // run do not wait again. Start-up sees it too (once the run is told, no
    // save waits for it), except one the user's own program holds, which it
    // takes for the moment it is. Tests run as root: a read-only folder drops
    // root's right to write past permission bits, so a file of another user
    // is one the test cannot write, as a user cannot.
    void lockThatCannotBeTaken_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("folder"); // "writable", "read-only" or "full"
        QTest::addColumn<QString>("reason"); // %1 the lock file, %2 its folder, %3 the other user, %4 the program
        QTest::addColumn<QString>("atStart"); // what start-up says; empty: nothing
        const QString folderShut = QStringLiteral("no file can be made in the folder %2 (Permission denied)");
        const QString diskFull = QStringLiteral("the folder %2 has no room for the file (No space left on device)");
        // A run as root that has ended, in the user's own folder.
        QTest::newRow("left by another user")
            << "left by another user"
            << "writable"
            << "the lock file %1, left by the user %3, cannot be removed (Permission denied)"
            << "the lock file %1, left by the user %3, cannot be removed (Permission denied)";
        QTest::newRow("left by another user, in a folder the user cannot write")
            << "left by another user"
            << "read-only"
            << "the lock file %1, left by the user %3, cannot be removed (Permission denied)" << folderShut;
        QTest::newRow("left by a crash, in a read-only folder")
            << "left by a crash"
            << "read-only" << QStringLiteral("the lock file %1 cannot be removed: ") + folderShut << folderShut;
        QTest::newRow("left by a crash, on a full disk")
            << "left by a crash"
            << "full" << QStringLiteral("the lock file %1 cannot be removed: ") + diskFull << diskFull;
        // A copy the root user runs now.
        QTest::newRow("held by another user")
            << "held by another user"
            << "writable"
            << "the lock file %1 is held by the program %4 (process %5) of the user %3"
            << "the lock file %1 is held by the program %4 (process %5) of the user %3";
        QTest::newRow("held by the user's own program")
            << "held by the user's own program"
            << "writable"
            << "the lock file %1 is held by the program %4 (process %5)" << QString();
    }
    void lockThatCannotBeTaken()
    {
        QFETCH(QString, kind);
        QFETCH(QString, folder);
        QFETCH(QString, reason);
        QFETCH(QString, atStart);
        QvTestEnv env;
        const QString dir = env.file(QStringLiteral("config"));
        QVERIFY(QDir().mkpath(dir));
        std::unique_ptr<QvSmallDisk> disk;
        if (folder == QLatin1String("full")) {
            disk = std::make_unique<QvSmallDisk>(dir);
            QVERIFY2(disk->error().isEmpty(), qPrintable(disk->error()));
        }
        const QString file = QDir(dir).filePath(QStringLiteral("settings.ini"));
        SetSettingsFile(file);
        SaveSettingInt(QStringLiteral("LotteryMax"), 40);
        const QByteArray stored = readFile(file);
        QVERIFY(stored.contains("LotteryMax=40"));
        const QString lock = SettingsLockFile(file);
        QvStuckLock stuck(kind, lock);
        QVERIFY(stuck.made());
        if (disk)
            QVERIFY(disk->fill());
        // The folder read-only, or one of no other use, so that the lock's own bits hold for the test.
        const QString elsewhere = env.file(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(elsewhere));
        QvReadOnlyFolder readOnly(folder == QLatin1String("read-only") ? dir : elsewhere);
        QVERIFY(readOnly.active());
        const auto expected = [&](const QString &text) {
            return QString(text)
                .replace(QLatin1String("%1"), lock)
                .replace(QLatin1String("%2"), dir)
                .replace(QLatin1String("%3"), QString::fromLocal8Bit(::getpwuid(QvStuckLock::OtherUser)->pw_name))
                .replace(QLatin1String("%4"), QFileInfo(QCoreApplication::applicationFilePath()).fileName())
                .replace(QLatin1String("%5"), QString::number(QCoreApplication::applicationPid()));
        };

        QElapsedTimer timer;
        timer.start();
        SaveSettingInt(QStringLiteral("LotteryNum"), 7);
        const qint64 firstSave = timer.restart();
        QVERIFY(!SaveSettings({ { QStringLiteral("ShowHint"), QStringLiteral("0") } }));
        const qint64 secondSave = timer.elapsed();
        QCOMPARE(TakeSettingsSaveFailure(), expected(reason));
        QCOMPARE(readFile(file), stored);
        // The first waited its few seconds; the second did not wait again.
        QVERIFY2(firstSave >= SettingsLockWait.count() / 2, qPrintable(QString::number(firstSave)));
        QVERIFY2(secondSave < SettingsLockWait.count() / 2, qPrintable(QString::number(secondSave)));
        QCOMPARE(GetSettingInt(QStringLiteral("LotteryMax"), 49), qint16(40));

        // The next run sees it as it starts.
        InitSettings();
        CheckSettingsWritable();
        QCOMPARE(TakeSettingsSaveFailure(), expected(atStart));
        if (!atStart.isEmpty()) {
            timer.restart();
            QVERIFY(!SaveSettings({ { QStringLiteral("ShowHint"), QStringLiteral("0") } }));
            QVERIFY2(timer.elapsed() < SettingsLockWait.count() / 2, qPrintable(QString::number(timer.elapsed())));
            QCOMPARE(TakeSettingsSaveFailure(), QString());
        }
        QVERIFY2(!stuck.stuck(), "a save waited on the lock file until it was removed");
        QCOMPARE(readFile(file), stored);
    }

    // A lock the save can take is taken: one left by a crash (the store
    // removes it), and one another copy of the program holds for a moment.
    void lockThatCanBeTaken_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("left by a crash") << "left by a crash";
        QTest::newRow("held for a moment") << "held for a moment";
    }
    void lockThatCanBeTaken()
    {
        QFETCH(QString, kind);
        QvTestEnv env;
        SaveSettingInt(QStringLiteral("LotteryMax"), 40);
        const QString lock = SettingsLockFile(env.settingsFile());
        std::unique_ptr<QvStuckLock> left;
        std::thread copy;
        if (kind == QLatin1String("left by a crash")) {
            left = std::make_unique<QvStuckLock>(kind, lock);
            QVERIFY(left->made());
        } else {
            QLockFile *held = new QLockFile(lock);
            QVERIFY(held->tryLock(0));
            copy = std::thread([held] {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                delete held;
            });
        }
        SaveSettingInt(QStringLiteral("LotteryNum"), 7);
        if (copy.joinable())
            copy.join();
        if (left)
            QVERIFY2(!left->stuck(), "the save waited on the lock file until it was removed");
        QCOMPARE(TakeSettingsSaveFailure(), QString());
        QCOMPARE(GetSettingInt(QStringLiteral("LotteryNum"), 6), qint16(7));
        QCOMPARE(GetSettingInt(QStringLiteral("LotteryMax"), 49), qint16(40));
        QVERIFY(!QFileInfo::exists(lock));
    }

    // The values saved one after another read back, each as saved: the store
    // that read the file before knows a new one by its size and time. On a
    // disk in memory a save takes less than the file times' step. Between two
    // reads, a value of another size is saved and not read.
    void quickSavesReadBack()
    {
        QvTestEnv env;
        const QString folder = env.file(QStringLiteral("memory"));
        QVERIFY(QDir().mkpath(folder));
        QvSmallDisk disk(folder, 1024 * 1024);
        QVERIFY2(disk.error().isEmpty(), qPrintable(disk.error()));
        SetSettingsFile(QDir(folder).filePath(QStringLiteral("settings.ini")));
        for (int i = 0; i < 200; ++i) {
            SaveSettingInt(QStringLiteral("LotteryNum"), static_cast<qint16>(i % 10));
            QCOMPARE(GetSettingInt(QStringLiteral("LotteryNum"), -1), qint16(i % 10));
            SaveSettingInt(QStringLiteral("LotteryNum"), 42);
        }
    }

    // A save killed half-way leaves the files it makes beside the settings
    // file, each marked as ours: its copy, and the store's new file and lock
    // named after the copy. Each goes at the next start, before the store
    // opens; nothing else does (the copies a user made, under any name), nor
    // anything while a save runs, nor a marked name that is no regular file
    // (a pipe there is not opened).
    void leftoversOfAKilledSave_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind"); // "file", "file while saving", "pipe", "link", "folder"
        QTest::addColumn<bool>("removed");
        const QString copy = QStringLiteral(".settings.ini.qv-saving-Ab3dEf");
        QTest::newRow("a save's copy") << copy << "file" << true;
        QTest::newRow("the store's new file beside it") << copy + ".x7YzQ2"
                                                        << "file" << true;
        QTest::newRow("the store's lock beside it") << copy + ".lock"
                                                    << "file" << true;
        QTest::newRow("the store's lock's companion") << copy + ".lock.rmlock"
                                                      << "file" << true;
        QTest::newRow("while a save runs") << copy << "file while saving" << false;
        QTest::newRow("a named pipe of the name") << copy << "pipe" << false;
        QTest::newRow("a link of the name") << copy << "link" << false;
        QTest::newRow("a folder of the name") << copy << "folder" << false;
        QTest::newRow("the mark without its letters") << ".settings.ini.qv-saving-Ab"
                                                      << "file" << false;
        QTest::newRow("another file's") << ".other.ini.qv-saving-Ab3dEf"
                                        << "file" << false;
        // Copies a person made, in any case, with or without a digit.
        for (const char *name :
            { "MyCopy", "oldDir", "JanFeb", "BackUp", "v2Save", "OLDone", "backup", "AbCdEf", "x7YzQ2", "bak", "copy" })
            QTest::newRow(qPrintable(QStringLiteral("a copy named %1").arg(QLatin1String(name))))
                << QStringLiteral("settings.ini.") + QLatin1String(name) << "file" << false;
        QTest::newRow("a hidden copy") << ".settings.ini.MyCopy"
                                       << "file" << false;
        QTest::newRow("the settings' lock") << "settings.ini.lock"
                                            << "file" << false;
    }
    void leftoversOfAKilledSave()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(bool, removed);
        QvTestEnv env;
        SaveSettingInt(QStringLiteral("LotteryMax"), 40);
        const QString path = env.file(name);
        std::unique_ptr<QvPipeWatch> watch;
        if (kind == QLatin1String("link")) {
            QVERIFY(QFile::link(QStringLiteral("settings.ini"), path));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(path));
        } else if (kind == QLatin1String("pipe")) {
            QVERIFY(qvMakePipe(path));
            watch = std::make_unique<QvPipeWatch>(path);
        } else {
            QVERIFY(QFile::copy(env.settingsFile(), path));
        }
        const QString identity = QvOddFile::identityAt(path);
        QLockFile saving(SettingsLockFile(env.settingsFile()));
        if (kind == QLatin1String("file while saving"))
            QVERIFY(saving.tryLock(0));
        RemoveSettingsLeftovers();
        if (watch)
            QVERIFY2(!watch->stuck(), "the clean-up opened the pipe");
        QCOMPARE(QvOddFile::identityAt(path), removed ? QString() : identity);
        QCOMPARE(GetSettingInt(QStringLiteral("LotteryMax"), 49), qint16(40));
    }

    // A save's leftover beside a lock file that would hold whoever tries it:
    // a pipe as the lock, or as the file Qt's lock makes beside a stale lock
    // while it removes it. The clean-up checks them before it tries the lock:
    // each is set aside and told of, and the leftover goes. The watch fails a
    // clean-up that opens the pipe rather than let it hang.
    void leftoversBesideALockThatWouldHold_data()
    {
        QTest::addColumn<QString>("pipe"); // the name of the pipe
        QTest::addColumn<bool>("staleLock");
        QTest::newRow("a pipe as the lock") << "settings.ini.lock" << false;
        QTest::newRow("a pipe beside a stale lock") << "settings.ini.lock.rmlock" << true;
    }
    void leftoversBesideALockThatWouldHold()
    {
        QFETCH(QString, pipe);
        QFETCH(bool, staleLock);
        QvTestEnv env;
        SaveSettingInt(QStringLiteral("LotteryMax"), 40);
        const QString leftover = env.file(QStringLiteral(".settings.ini.qv-saving-Ab3dEf"));
        QVERIFY(QFile::copy(env.settingsFile(), leftover));
        std::unique_ptr<QvStuckLock> stale;
        if (staleLock) {
            stale = std::make_unique<QvStuckLock>(
                QStringLiteral("left by a crash"), SettingsLockFile(env.settingsFile()));
            QVERIFY(stale->made());
        }
        const QString path = env.file(pipe);
        QVERIFY(qvMakePipe(path));
        QvPipeWatch watch(path);
        RemoveSettingsLeftovers();
        QVERIFY2(!watch.stuck(), "the clean-up opened the pipe");
        QVERIFY(!QFileInfo::exists(leftover));
        const QList<SettingsFileReport> reports = TakeSettingsFileReports();
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports[0].path, path);
        QVERIFY(reports[0].lockFile);
        QCOMPARE(reports[0].keptAs, path + QStringLiteral(".bak"));
        // The exit's save after it.
        QVERIFY(SaveSettings({ { QStringLiteral("ShowHint"), QStringLiteral("0") } }));
        QCOMPARE(GetSettingInt(QStringLiteral("ShowHint"), -1), qint16(0));
    }

    // What the user made stays as made: the save writes the new values into
    // the file a link leads to, never over the link, and the new file has the
    // old one's permissions. Nothing else is left in either folder.
    void saveKeepsLinksAndPermissions_data()
    {
        QTest::addColumn<QString>("place"); // "file", "link", "relative link", "links"
        QTest::addColumn<int>("mode");
        QTest::newRow("a private file") << "file" << 0600;
        QTest::newRow("a file the group reads") << "file" << 0640;
        QTest::newRow("a file the group writes") << "file" << 0664;
        QTest::newRow("a link to a private file elsewhere") << "link" << 0600;
        QTest::newRow("a relative link to a file the group reads") << "relative link" << 0640;
        QTest::newRow("a link to a link") << "links" << 0604;
    }
    void saveKeepsLinksAndPermissions()
    {
        QFETCH(QString, place);
        QFETCH(int, mode);
        QvTestEnv env;
        const QString config = env.file(QStringLiteral("config"));
        const QString dotfiles = env.file(QStringLiteral("dotfiles"));
        QVERIFY(QDir().mkpath(config));
        QVERIFY(QDir().mkpath(dotfiles));
        const QString file = QDir(config).filePath(QStringLiteral("settings.ini"));
        const QString real
            = place == QLatin1String("file") ? file : QDir(dotfiles).filePath(QStringLiteral("mine.ini"));
        {
            QFile f(real);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("; kept by hand\n[Quorvale]\nLotteryMax=40\n");
        }
        QVERIFY(::chmod(QFile::encodeName(real).constData(), mode_t(mode)) == 0);
        if (place == QLatin1String("link")) {
            QVERIFY(QFile::link(real, file));
        } else if (place == QLatin1String("relative link")) {
            QVERIFY(::symlink("../dotfiles/mine.ini", QFile::encodeName(file).constData()) == 0);
        } else if (place == QLatin1String("links")) {
            QVERIFY(QFile::link(real, QDir(dotfiles).filePath(QStringLiteral("current.ini"))));
            QVERIFY(QFile::link(QDir(dotfiles).filePath(QStringLiteral("current.ini")), file));
        }
        SetSettingsFile(file);
        const QString identity = QvOddFile::identityAt(file);
        const QString target = QFileInfo(file).symLinkTarget();
        const auto listing = [&] {
            const auto all = QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot;
            return QDir(config).entryList(all, QDir::Name) + QDir(dotfiles).entryList(all, QDir::Name);
        };
        const QStringList before = listing();

        QVERIFY(SaveSettings({ { QStringLiteral("ShowHint"), QStringLiteral("0") } }));
        SaveSettingInt(QStringLiteral("LotteryNum"), 7);
        QCOMPARE(TakeSettingsSaveFailure(), QString());
        if (place != QLatin1String("file")) {
            QCOMPARE(QvOddFile::identityAt(file), identity);
            QCOMPARE(QFileInfo(file).symLinkTarget(), target);
        }
        struct stat st { };
        QVERIFY(::lstat(QFile::encodeName(real).constData(), &st) == 0);
        QVERIFY(S_ISREG(st.st_mode));
        QCOMPARE(int(st.st_mode & 07777), mode);
        const QByteArray stored = readFile(real);
        QVERIFY2(stored.contains("LotteryMax=40") && stored.contains("LotteryNum=7") && stored.contains("ShowHint=0"),
            stored.constData());
        QCOMPARE(listing(), before);
        QCOMPARE(GetSettingInt(QStringLiteral("LotteryNum"), 6), qint16(7));
    }

    // A folder that takes no link (vfat, exFAT, a share without Unix
    // extensions): every link made there fails. The save needs none.
    void saveWhereNoLinkCanBeMade()
    {
        QvTestEnv env;
        SaveSettingInt(QStringLiteral("LotteryMax"), 40);
        bool saved = false;
        QVERIFY(qvRunWithoutLinks([&saved] {
            QVERIFY(!QFile::link(QStringLiteral("settings.ini"), QStringLiteral("/nonexistent-folder/link")));
            saved = SaveSettings({ { QStringLiteral("ShowHint"), QStringLiteral("0") } });
        }));
        QCOMPARE(TakeSettingsSaveFailure(), QString());
        QVERIFY(saved);
        QCOMPARE(GetSettingInt(QStringLiteral("ShowHint"), -1), qint16(0));
        QCOMPARE(GetSettingInt(QStringLiteral("LotteryMax"), 49), qint16(40));
    }

    // A line the store cannot read makes it report a format error, though it
    // writes every value (and keeps the line, mended, as it reads it): the
    // save is no failure.
    void saveOverALineTheStoreCannotRead_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("kept");
        QTest::newRow("a section not closed")
            << QByteArray("[Quorvale]\nLotteryMax=40\n[Broken\nB=2\n") << QByteArray("B=2");
        // "[Q]" and "A=1" in UTF-16, after the settings as text.
        QTest::newRow("text in UTF-16") << QByteArray("[Quorvale]\nLotteryMax=40\n")
                + QByteArray("\xff\xfe[\0Q\0]\0\n\0A\0=\0001\0\n\0", 18)
                                        << QByteArray("LotteryMax=40");
    }
    void saveOverALineTheStoreCannotRead()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, kept);
        QvTestEnv env;
        {
            QFile f(env.settingsFile());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        QVERIFY(SaveSettings({ { QStringLiteral("ShowHint"), QStringLiteral("0") } }));
        QCOMPARE(TakeSettingsSaveFailure(), QString());
        const QByteArray stored = readFile(env.settingsFile());
        QVERIFY2(stored.contains("ShowHint=0") && stored.contains(kept), stored.constData());
        QCOMPARE(GetSettingInt(QStringLiteral("LotteryMax"), 49), qint16(40));
    }

    // A settings file that is a link leading nowhere (a share or a stick not
    // mounted yet, a dotfiles folder moved), or to no settings file, is the
    // user's set-up: it is kept as it is, nothing of it is opened, and the
    // user is told once where it leads. The store reads on its defaults and
    // the run writes nothing there, not even once the link leads to a file
    // again: that file was not read. The watch fails a store that opens the
    // pipe rather than let it hang.
    void settingsFileALinkToNoSettingsFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("problem");
        QTest::newRow("a link that leads nowhere") << "nowhere"
                                                   << "cannot be reached (No such file or directory)";
        QTest::newRow("a link into a file") << "through a file"
                                            << "cannot be reached (Not a directory)";
        QTest::newRow("a link to a named pipe") << "pipe"
                                                << "is not a regular file";
        QTest::newRow("a link to a folder") << "folder"
                                            << "is not a regular file";
        QTest::newRow("a link to a file too large") << "too large"
                                                    << "is too large to be a settings file";
    }
    void settingsFileALinkToNoSettingsFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, problem);
        QvTestEnv env;
        const QString share = env.file(QStringLiteral("share"));
        QString target = QDir(share).filePath(QStringLiteral("settings.ini"));
        std::unique_ptr<QvPipeWatch> watch;
        if (kind == QLatin1String("through a file")) {
            QVERIFY(QFile(share).open(QIODevice::WriteOnly));
        } else if (kind != QLatin1String("nowhere")) {
            QVERIFY(QDir().mkpath(share));
            if (kind == QLatin1String("pipe")) {
                QVERIFY(qvMakePipe(target));
                watch = std::make_unique<QvPipeWatch>(target);
            } else if (kind == QLatin1String("folder")) {
                QVERIFY(QDir().mkpath(QDir(target).filePath(QStringLiteral("inside"))));
            } else {
                QFile big(target);
                QVERIFY(big.open(QIODevice::WriteOnly));
                big.write("[Quorvale]\nLotteryMax=40\n");
                QVERIFY(big.resize(MaxSettingsFileSize + 1));
            }
        }
        const QString file = env.settingsFile();
        QVERIFY(QFile::link(target, file));
        const QString identity = QvOddFile::identityAt(file);

        QCOMPARE(GetSettingInt(QStringLiteral("LotteryMax"), 49), qint16(49));
        QVERIFY(!SaveSettings({ { QStringLiteral("ShowHint"), QStringLiteral("0") } }));
        if (watch)
            QVERIFY2(!watch->stuck(), "the settings store opened the pipe");
        const QList<SettingsFileReport> reports = TakeSettingsFileReports();
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports[0].path, file);
        QCOMPARE(reports[0].linkTarget, target);
        QVERIFY(reports[0].keptAs.isEmpty());
        QVERIFY(!reports[0].changesKept);
        QCOMPARE(reports[0].unreachable, problem.startsWith(QLatin1String("cannot be reached")));
        // The report is the trouble told: no second word of it, nor a second report.
        QCOMPARE(TakeSettingsSaveFailure(), QString());
        QCOMPARE(SettingsWriteProblem(),
            QStringLiteral("the file ") + file + QStringLiteral(" is a link to ") + target + QStringLiteral(", which ")
                + problem);
        QVERIFY(!SaveSettings({ { QStringLiteral("ShowHint"), QStringLiteral("0") } }));
        QVERIFY(TakeSettingsFileReports().isEmpty());
        QCOMPARE(QvOddFile::identityAt(file), identity);
        QCOMPARE(QDir(env.dir()).entryList(
                     { QStringLiteral("*settings.ini*") }, QDir::AllEntries | QDir::System | QDir::Hidden),
            QStringList { "settings.ini" });

        // The share is mounted later in the session: still nothing is written there.
        if (kind == QLatin1String("nowhere")) {
            QVERIFY(QDir().mkpath(share));
            QFile mounted(target);
            QVERIFY(mounted.open(QIODevice::WriteOnly));
            mounted.write("[Quorvale]\nLotteryMax=40\n");
            mounted.close();
            QVERIFY(!SaveSettings({ { QStringLiteral("ShowHint"), QStringLiteral("0") } }));
            QCOMPARE(readFile(target), QByteArray("[Quorvale]\nLotteryMax=40\n"));
        }
    }

    // The organisation's file, which the store reads but no save writes, a
    // link that leads nowhere: kept, told of once, and the settings are read
    // and saved as ever.
    void organisationFileALinkThatLeadsNowhere()
    {
        QvTestEnv env;
        SetSettingsFile(QString());
        const QStringList files = SettingsFiles();
        SaveSettingInt(QStringLiteral("LotteryMax"), 40);
        const QString target = env.file(QStringLiteral("share/Pelmora.conf"));
        QVERIFY(QFile::link(target, files[1]));
        QCOMPARE(GetSettingInt(QStringLiteral("LotteryMax"), 49), qint16(40));
        const QList<SettingsFileReport> reports = TakeSettingsFileReports();
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports[0].path, files[1]);
        QCOMPARE(reports[0].linkTarget, target);
        QVERIFY(reports[0].unreachable);
        QVERIFY(reports[0].changesKept);
        QVERIFY(SaveSettings({ { QStringLiteral("ShowHint"), QStringLiteral("0") } }));
        QCOMPARE(GetSettingInt(QStringLiteral("ShowHint"), -1), qint16(0));
        QCOMPARE(TakeSettingsSaveFailure(), QString());
        QVERIFY(TakeSettingsFileReports().isEmpty());
        QVERIFY(QFileInfo(files[1]).isSymLink());
        QVERIFY(!QFileInfo::exists(target));
        QVERIFY(QFile::remove(files[1]));
        QVERIFY(QFile::remove(files[0]));
    }

    // A link to a file the user can write, in a folder that takes no new
    // file: the save cannot make its new file there, and says which folder
    // and why. Tests run as root: the read-only folder drops root's right to
    // write past permission bits.
    void linkIntoAFolderThatTakesNoFile()
    {
        QvTestEnv env;
        const QString dotfiles = env.file(QStringLiteral("dotfiles"));
        QVERIFY(QDir().mkpath(dotfiles));
        const QString real = QDir(dotfiles).filePath(QStringLiteral("mine.ini"));
        QSettings(real, QSettings::IniFormat).setValue(QStringLiteral("Quorvale/LotteryMax"), 40);
        QVERIFY(QFile::link(real, env.settingsFile()));
        const QByteArray stored = readFile(real);
        QvReadOnlyFolder readOnly(dotfiles);
        QVERIFY(readOnly.active());
        const QString why
            = QStringLiteral("no file can be made in the folder ") + dotfiles + QStringLiteral(" (Permission denied)");
        QCOMPARE(SettingsWriteProblem(), why);
        QVERIFY(!SaveSettings({ { QStringLiteral("ShowHint"), QStringLiteral("0") } }));
        QCOMPARE(TakeSettingsSaveFailure(), why);
        QCOMPARE(readFile(real), stored);
        QVERIFY(QFileInfo(env.settingsFile()).isSymLink());
    }

    // A lock file left empty by a program killed as it made it names no
    // holder: the store would take it for stale only half a minute later,
    // and every save until then failed. Held by no program, it is stale at
    // once; one a program holds (the kernel's lock on it) is not.
    void emptyLockFile_data()
    {
        QTest::addColumn<int>("age"); // seconds
        QTest::addColumn<bool>("held");
        QTest::newRow("left a moment ago") << 0 << false;
        QTest::newRow("left a while ago") << 5 << false;
        QTest::newRow("held by a program") << 5 << true;
    }
    void emptyLockFile()
    {
        QFETCH(int, age);
        QFETCH(bool, held);
        QvTestEnv env;
        SaveSettingInt(QStringLiteral("LotteryMax"), 40);
        const QString lock = SettingsLockFile(env.settingsFile());
        const QByteArray name = QFile::encodeName(lock);
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        QVERIFY(fd >= 0);
        const struct timespec times[2] = { { 0, UTIME_OMIT }, { ::time(nullptr) - age, 0 } };
        QVERIFY(::futimens(fd, times) == 0);
        if (held)
            QVERIFY(::flock(fd, LOCK_EX | LOCK_NB) == 0);
        else
            ::close(fd);
        QElapsedTimer timer;
        timer.start();
        const bool saved = SaveSettings({ { QStringLiteral("ShowHint"), QStringLiteral("0") } });
        const qint64 took = timer.elapsed();
        const QString why = TakeSettingsSaveFailure();
        if (held)
            ::close(fd);
        QCOMPARE(saved, !held);
        QCOMPARE(why,
            held ? QStringLiteral("the lock file ") + lock + QStringLiteral(" is held by another program") : QString());
        QCOMPARE(GetSettingInt(QStringLiteral("ShowHint"), -1), qint16(held ? -1 : 0));
        // Against the half minute the store would wait: the one a moment old waits that moment.
        QVERIFY2(took < SettingsLockWait.count() + 2000, qPrintable(QString::number(took)));
    }

    // Qt's own settings, which its file dialog reads as it is made and writes
    // under a lock it waits for without a limit. Where they would hold the
    // dialog, the dialog keeps none for the rest of the run (nothing of Qt's
    // is renamed, nothing written), and the program's own store reads and
    // saves as ever meanwhile. Each watch fails a dialog that waits on its
    // file rather than let it hang. Tests run as root: the read-only folder
    // elsewhere drops root's right to write past permission bits, so a lock
    // of another user is one the test cannot remove, as a user cannot.
    void qtSettingsThatWouldHoldADialog_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("shared");
        QTest::newRow("none yet") << "none" << true;
        QTest::newRow("a settings file") << "file" << true;
        QTest::newRow("a link that leads nowhere") << "dangling link" << true;
        QTest::newRow("a lock held a moment by another program of the user") << "held a moment" << true;
        QTest::newRow("a named pipe as the file") << "pipe" << false;
        QTest::newRow("a link to a named pipe") << "link to a pipe" << false;
        QTest::newRow("a folder as the file") << "folder" << false;
        QTest::newRow("a named pipe as its lock") << "pipe lock" << false;
        QTest::newRow("a named pipe beside a stale lock") << "pipe rmlock" << false;
        QTest::newRow("a lock left by a run as root") << "left by another user" << false;
        QTest::newRow("a lock held by another user") << "held by another user" << false;
    }
    void qtSettingsThatWouldHoldADialog()
    {
        QFETCH(QString, kind);
        QFETCH(bool, shared);
        QvTestEnv env;
        SetSettingsFile(QString());
        const QString qtFile = QtSettingsFiles().constFirst();
        QCOMPARE(qtFile, QDir(m_config.path()).filePath(QStringLiteral("QtProject.conf")));
        const QString lock = qtFile + QStringLiteral(".lock");
        // What an earlier row left, had it failed half-way.
        for (const QString &left : { qtFile, lock, lock + QStringLiteral(".rmlock") }) {
            if (QFileInfo(left).isDir() && !QFileInfo(left).isSymLink())
                QVERIFY(QDir(left).removeRecursively());
            else
                QFile::remove(left);
        }
        std::unique_ptr<QvPipeWatch> watch;
        std::unique_ptr<QvStuckLock> stuck;
        std::thread other;
        QString pipe;
        if (kind == QLatin1String("file")) {
            QFile f(qtFile);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[FileDialog]\nshortcuts=file:///\n");
        } else if (kind == QLatin1String("dangling link")) {
            QVERIFY(QFile::link(env.file(QStringLiteral("gone/QtProject.conf")), qtFile));
        } else if (kind == QLatin1String("held a moment")) {
            QLockFile *held = new QLockFile(lock);
            QVERIFY(held->tryLock(0));
            other = std::thread([held] {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                delete held;
            });
        } else if (kind == QLatin1String("pipe")) {
            pipe = qtFile;
        } else if (kind == QLatin1String("link to a pipe")) {
            pipe = env.file(QStringLiteral("elsewhere.conf"));
            QVERIFY(QFile::link(pipe, qtFile));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(QDir(qtFile).filePath(QStringLiteral("inside"))));
        } else if (kind == QLatin1String("pipe lock")) {
            pipe = lock;
        } else if (kind == QLatin1String("pipe rmlock")) {
            // Read only as a stale lock is removed.
            stuck = std::make_unique<QvStuckLock>(QStringLiteral("left by a crash"), lock);
            QVERIFY(stuck->made());
            pipe = lock + QStringLiteral(".rmlock");
        } else if (kind.endsWith(QLatin1String("another user"))) {
            stuck = std::make_unique<QvStuckLock>(kind, lock);
            QVERIFY(stuck->made());
        }
        if (!pipe.isEmpty()) {
            QVERIFY(qvMakePipe(pipe));
            watch = std::make_unique<QvPipeWatch>(pipe);
        }
        const QString identity = QvOddFile::identityAt(qtFile);
        const QString elsewhere = env.file(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(elsewhere));
        auto readOnly = std::make_unique<QvReadOnlyFolder>(elsewhere);
        QVERIFY(readOnly->active());

        QElapsedTimer timer;
        timer.start();
        bool wasShared = false;
        {
            const QtDialogSettings dialog;
            wasShared = dialog.shared();
            // What Qt's file dialog does with them as it is made and as it goes.
            {
                QSettings qt(QSettings::UserScope, QStringLiteral("QtProject"));
                qt.value(QStringLiteral("FileDialog/lastVisited"));
                qt.setValue(QStringLiteral("FileDialog/lastVisited"), QStringLiteral("file:///reports"));
            }
            // The program's own store meanwhile.
            SaveSettingInt(QStringLiteral("LotteryMax"), 40);
            QCOMPARE(GetSettingInt(QStringLiteral("LotteryMax"), 49), qint16(40));
        }
        const qint64 took = timer.elapsed();
        readOnly.reset();
        if (other.joinable())
            other.join();
        if (watch)
            QVERIFY2(!watch->stuck(), "Qt's settings opened the pipe");
        if (stuck)
            QVERIFY2(!stuck->stuck(), "Qt's settings waited on the lock until it was removed");
        QCOMPARE(wasShared, shared);
        QVERIFY2(took < 5000, qPrintable(QString::number(took)));
        QVERIFY(readFile(SettingsFiles().constFirst()).contains("LotteryMax=40"));
        // The store's folders are its own again.
        SaveSettingInt(QStringLiteral("LotteryNum"), 7);
        QCOMPARE(GetSettingInt(QStringLiteral("LotteryNum"), 6), qint16(7));
        if (!shared)
            QCOMPARE(QvOddFile::identityAt(qtFile), identity);
        else if (kind != QLatin1String("dangling link"))
            QVERIFY(readFile(qtFile).contains("lastVisited=file:///reports"));
        // Refused once, refused for the run: no wait again.
        {
            timer.restart();
            const QtDialogSettings again;
            QCOMPARE(again.shared(), shared);
            if (!shared)
                QVERIFY2(
                    timer.elapsed() < QtSettingsLockWait.count() / 2, qPrintable(QString::number(timer.elapsed())));
        }
        QFile::remove(SettingsFiles().constFirst());
    }

    // One that cannot be set aside (its folder is read-only): the settings
    // still read, no save waits on it, and the trouble is told once, with
    // the set-aside report.
    void lockFileThatCannotBeSetAside()
    {
        QvTestEnv env;
        const QString folder = env.file(QStringLiteral("config"));
        QVERIFY(QDir().mkpath(folder));
        const QString file = QDir(folder).filePath(QStringLiteral("settings.ini"));
        SetSettingsFile(file);
        SaveSettingInt(QStringLiteral("LotteryMax"), 40);
        const QString lock = SettingsLockFile(file);
        QVERIFY(QDir().mkdir(lock));
        // Before the folder turns read-only: its thread keeps the right to remove the lock.
        QvLockWatch watch(lock);
        QvReadOnlyFolder readOnly(folder);
        QVERIFY(readOnly.active());

        QCOMPARE(GetSettingInt(QStringLiteral("LotteryMax"), 49), qint16(40));
        QVERIFY(!SaveSettings({ { QStringLiteral("ShowHint"), QStringLiteral("0") } }));
        QVERIFY2(!watch.stuck(), "the save waited on the folder");
        const QList<SettingsFileReport> reports = TakeSettingsFileReports();
        QCOMPARE(reports.size(), 1);
        QVERIFY(reports[0].lockFile);
        QVERIFY(reports[0].keptAs.isEmpty());
        QCOMPARE(reports[0].error, QStringLiteral("Permission denied"));
        // The report is the trouble told: no second word of it.
        QCOMPARE(TakeSettingsSaveFailure(), QString());
        QVERIFY(QFileInfo(lock).isDir());
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
