// Reading and writing the directory file as start-up and shutdown do: the
// user is told once of a damaged file and of a failed save; a missing file
// asks for the first person until one is saved or the program is ended.
#include <QtTest>

#include <QLineEdit>

#include "QvAdd.h"
#include "QvCalendarTables.h"
#include "QvDirectoryWindows.h"
#include "QvProgramEnd.h"
#include "QvDirectoryFile.h"
#include "QvPeople.h"
#include "QvPlatform.h"
#include "QvTestSupport.h"
#include "QvWindowTest.h"

#include <functional>

using namespace QvGlobal;

namespace {
std::function<void(QvAdd &)> g_addAction;
QList<qint16> g_counts;

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class TestDirectoryFile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        RegisterDirectoryWindows();
        FillCalendarYears();
    }
    void init()
    {
        g_counts.clear();
        QvWindows::setOpenHook([](const QString &name) {
            if (name != QLatin1String("QvAdd"))
                return;
            g_counts << PersonCount;
            QvAdd add;
            if (g_addAction)
                g_addAction(add);
        });
        ClearPeople();
    }
    void cleanup() { QvWindows::setOpenHook(nullptr); }

    void damagedFileWarnsOnce()
    {
        QvWindowTestEnv env;
        env.copyFixture(QStringLiteral("names_bad_middle.dat"), QStringLiteral("qvnames.dat"));
        // Lost settings (NumUsers 0) do not stop the file being read.
        QCOMPARE(GetSettingInt(QStringLiteral("NumUsers"), 0), qint16(0));
        LoadDirectory(true);
        QCOMPARE(PersonCount, qint16(3));
        QVERIFY(QvWindows::opened().isEmpty());
        const auto boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Feng Shui Warning"));
        QCOMPARE(boxes[0].icon, QvMessage::Icon::Exclamation);
        QVERIFY2(boxes[0].text.contains(QDir::toNativeSeparators(NamesBackupPath())), qPrintable(boxes[0].text));
        QVERIFY(QFile::exists(NamesBackupPath()));

        // The saved file reads cleanly: no second warning.
        QVERIFY(SaveDirectory());
        QvMessage::clearRecorded();
        ClearPeople();
        LoadDirectory(true);
        QCOMPARE(PersonCount, qint16(3));
        QVERIFY(QvMessage::recorded().isEmpty());
    }

    void goodFileSaysNothing()
    {
        QvWindowTestEnv env;
        env.copyFixture(QStringLiteral("names_quirks.dat"), QStringLiteral("qvnames.dat"));
        LoadDirectory(false);
        QCOMPARE(PersonCount, qint16(4));
        QVERIFY(QvMessage::recorded().isEmpty());
        QVERIFY(!QFile::exists(NamesBackupPath()));
    }

    void missingFileAsksUntilSaved()
    {
        QvWindowTestEnv env;
        int tries = 0;
        g_addAction = [&tries](QvAdd &add) {
            QCOMPARE(add.form(), QvAdd::FirstRun);
            if (++tries < 3) {
                add.close(); // the close box: no save
                return;
            }
            qvControl<QLineEdit>(add, QStringLiteral("Text1(0)"))->setText(QStringLiteral("First"));
            add.saveClicked();
        };
        LoadDirectory(true);
        QCOMPARE(QvWindows::opened().size(), 3);
        QCOMPARE(g_counts, (QList<qint16> { 0, 0, 0 }));
        QCOMPARE(QvMessage::beepCount(), 2);
        QCOMPARE(PersonCount, qint16(1));
        QCOMPARE(FirstName(0), QStringLiteral("First"));
        g_addAction = nullptr;
    }

    void missingFileExit()
    {
        QvWindowTestEnv env;
        g_addAction = [](QvAdd &add) { add.cancelClicked(); };
        LoadDirectory(true);
        QVERIFY(QvProgramEnd::requested());
        QCOMPARE(QvWindows::opened().size(), 1);
        QCOMPARE(PersonCount, qint16(0));
        g_addAction = nullptr;
    }

    void missingFileWithoutAsking()
    {
        QvWindowTestEnv env;
        LoadDirectory(false);
        QCOMPARE(PersonCount, qint16(0));
        QVERIFY(QvWindows::opened().isEmpty());
        QVERIFY(QvMessage::recorded().isEmpty());
    }

    void failedSaveIsReported()
    {
        QvWindowTestEnv env;
        QVERIFY(QDir(env.dir()).mkdir(QStringLiteral("qvnames.dat")));
        FirstName(0) = QStringLiteral("A");
        BirthDate(0) = QDate(1980, 1, 1);
        Sex(0) = QStringLiteral("F");
        PersonCount = 1;
        QVERIFY(!SaveDirectory());
        const auto boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Feng Shui Error"));
        QVERIFY(boxes[0].text.startsWith(QStringLiteral("The Directory of Names could not be saved")));
        QVERIFY(QFileInfo(NamesFilePath()).isDir());
    }

    void readOnlyFolderIsReported()
    {
        QvWindowTestEnv env;
        const QByteArray old = "N0Old\r\nS0M\r\n";
        {
            QFile f(NamesFilePath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(old);
        }
        FirstName(0) = QStringLiteral("New");
        BirthDate(0) = QDate(1980, 1, 1);
        Sex(0) = QStringLiteral("F");
        PersonCount = 1;
        bool saved = true;
        {
            QvReadOnlyFolder readOnly(env.dir());
            QVERIFY(readOnly.active());
            saved = SaveDirectory();
        }
        QVERIFY(!saved);
        const auto boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Feng Shui Error"));
        QCOMPARE(readAll(NamesFilePath()), old);
    }

    // A file too large to read is refused whole: the warning says so, that the
    // file is kept unchanged and that the directory starts empty.
    void tooLargeFileWarning()
    {
        QvWindowTestEnv env;
        const QByteArray data = "N0Anna\r\n" + QByteArray(MaxNamesFileSize, '\n');
        {
            QFile f(NamesFilePath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(data), data.size());
        }
        LoadDirectory(true);
        QCOMPARE(PersonCount, qint16(0));
        const auto boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Feng Shui Warning"));
        QCOMPARE(boxes[0].text,
            QStringLiteral("The Directory of Names (") + QDir::toNativeSeparators(NamesFilePath())
                + QStringLiteral(") is too large to read: the file is larger than 16 MB, far more than any directory "
                                 "holds.\nThe file is kept unchanged as ")
                + QDir::toNativeSeparators(NamesBackupPath()) + QStringLiteral(", and the directory starts empty."));
        QVERIFY(readAll(NamesBackupPath()) == data);
    }

    // With the program's folder read-only the save goes to the per-user
    // folder, and the user is told where the directory now lives: once, not
    // at every save nor at every start after.
    void movedDirectoryIsToldOnce()
    {
        QvWindowTestEnv env;
        const QString program = env.file(QStringLiteral("program"));
        const QString user = env.file(QStringLiteral("user"));
        QVERIFY(QDir().mkpath(program));
        QvSystem::setDataDir(QString());
        QvSystem::setProgramDir(program);
        QvSystem::setUserDataDir(user);
        const QString inProgram = QDir(program).filePath(QStringLiteral("qvnames.dat"));
        const QByteArray old = "N0Old\r\nS0M\r\n";
        {
            QFile f(inProgram);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(old);
            // Saved at an exit a while ago (file times are coarser than a test's steps).
            QVERIFY(f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600), QFileDevice::FileModificationTime));
        }
        QvReadOnlyFolder readOnly(program);
        QVERIFY(readOnly.active());
        LoadDirectory(true);
        QCOMPARE(PersonCount, qint16(1));
        QVERIFY(QvMessage::recorded().isEmpty());
        FirstName(0) = QStringLiteral("New");
        QVERIFY(SaveDirectory());
        const auto boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Feng Shui Message"));
        QCOMPARE(boxes[0].icon, QvMessage::Icon::Information);
        const QString inUser = QDir(user).filePath(QStringLiteral("qvnames.dat"));
        QCOMPARE(boxes[0].text,
            QStringLiteral("The program's folder (") + QDir::toNativeSeparators(program)
                + QStringLiteral(") cannot be written to, so the Directory of Names has been saved in ")
                + QDir::toNativeSeparators(inUser)
                + QStringLiteral(" instead.\nIt will be read from there from now on."));
        QCOMPARE(QvMessage::beepCount(), 0);
        QCOMPARE(readAll(inProgram), old);
        QVERIFY(readAll(inUser).startsWith("N0New\r\n"));

        QvMessage::clearRecorded();
        QVERIFY(SaveDirectory());
        ClearPeople();
        LoadDirectory(true);
        QCOMPARE(FirstName(0), QStringLiteral("New"));
        QVERIFY(SaveDirectory());
        QVERIFY(QvMessage::recorded().isEmpty());
    }

    // Installed for everyone, a new user's first exit saves in the per-user
    // folder without a word: there was never a directory in the program's
    // folder to move, so there is nothing the user could act on.
    void newUserFirstExitIsQuiet()
    {
        QvWindowTestEnv env;
        const QString program = env.file(QStringLiteral("program"));
        const QString user = env.file(QStringLiteral("user"));
        QVERIFY(QDir().mkpath(program));
        QvSystem::setDataDir(QString());
        QvSystem::setProgramDir(program);
        QvSystem::setUserDataDir(user);
        QvReadOnlyFolder readOnly(program);
        QVERIFY(readOnly.active());
        LoadDirectory(false);
        QCOMPARE(PersonCount, qint16(0));
        FirstName(0) = QStringLiteral("First");
        BirthDate(0) = QDate(1980, 1, 1);
        Sex(0) = QStringLiteral("F");
        PersonCount = 1;
        QVERIFY(SaveDirectory());
        QVERIFY(QvMessage::recorded().isEmpty());
        QVERIFY(readAll(QDir(user).filePath(QStringLiteral("qvnames.dat"))).startsWith("N0First\r\n"));
        QVERIFY(QDir(program).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    void savedFileReadsBack()
    {
        QvWindowTestEnv env;
        FirstName(0) = QStringLiteral("A");
        BirthDate(0) = QDate(1980, 1, 1);
        Sex(0) = QStringLiteral("F");
        BirthHourBand(0) = 2;
        PersonCount = 1;
        QVERIFY(SaveDirectory());
        QVERIFY(QvMessage::recorded().isEmpty());
        QVERIFY(readAll(NamesFilePath()).startsWith("N0A\r\nL0\r\nP0\r\n"));
    }
};

QV_TEST_MAIN(TestDirectoryFile)
#include "tst_directoryfile.moc"
