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
#include "QvOddFile.h"
#include "QvPeople.h"
#include "QvPlatform.h"
#include "QvTestSupport.h"
#include "QvWindowTest.h"

#include <functional>
#include <memory>

using namespace QvGlobal;

namespace {
std::function<void(QvAdd &)> g_addAction;
QList<qint16> g_counts;

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The directory's two places: the program's folder and the per-user one.
struct Folders {
    QString inProgram; // the directory file's path in each
    QString inUser;
};
Folders useFolders(const QString &program, const QString &user)
{
    QvSystem::setDataDir(QString());
    QvSystem::setProgramDir(program);
    QvSystem::setUserDataDir(user);
    return { QDir(program).filePath(QStringLiteral("qvnames.dat")), QDir(user).filePath(QStringLiteral("qvnames.dat")) };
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

    // A save that fails says where, the system's reason and what became of
    // the file there, every sentence with its full stop.
    void failedSaveIsReported()
    {
        QvWindowTestEnv env;
        const QByteArray old = "N0Old\r\nS0M\r\n";
        {
            QFile f(NamesFilePath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(old);
        }
        LoadDirectory(false);
        for (int i = 0; i < 20; ++i) {
            FirstName(i) = QStringLiteral("Person %1").arg(i);
            BirthDate(i) = QDate(1980, 1, 1);
            Sex(i) = QStringLiteral("F");
        }
        PersonCount = 20;
        QvSystem::ignoreFileSizeSignal();
        const bool written = [] {
            const QvFileSizeLimit limit(200);
            return limit.active() && SaveDirectory();
        }();
        QVERIFY(!written);
        const auto boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Feng Shui Error"));
        QCOMPARE(boxes[0].text,
            QStringLiteral("The Directory of Names could not be saved to ") + NamesFilePath()
                + QStringLiteral(".\nFile too large.\nThe file as it was before is unchanged."));
        QCOMPARE(readAll(NamesFilePath()), old);
    }

    // When no file can be made or replaced where the directory lives (the
    // folder cannot be written to, the file is read-only), the exit says so
    // only when the session changed something, in the words and at the level
    // start-up uses (which says it when it is so at the start).
    void exitWhenNothingCanBeSaved_data()
    {
        QTest::addColumn<QString>("what"); // "folder" or "file"
        QTest::addColumn<bool>("fromTheStart");
        QTest::addColumn<bool>("changed");
        for (const char *what : { "folder", "file" }) {
            const auto row = [what](const char *name) {
                return &QTest::newRow(
                    qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(what), QLatin1String(name))));
            };
            *row("read-only from the start, a change") << what << true << true;
            *row("read-only from the start, no change") << what << true << false;
            *row("read-only since the start, a change") << what << false << true;
            *row("read-only since the start, no change") << what << false << false;
        }
    }
    void exitWhenNothingCanBeSaved()
    {
        QFETCH(QString, what);
        QFETCH(bool, fromTheStart);
        QFETCH(bool, changed);
        QvWindowTestEnv env;
        const QByteArray old = "N0Old\r\nS0M\r\n";
        {
            QFile f(NamesFilePath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(old);
        }
        const bool file = what == QLatin1String("file");
        const QString words = QStringLiteral("Changes to the Directory of Names cannot be saved: ")
            + (file ? NamesFilePath() + QStringLiteral(" is read-only")
                    : QStringLiteral("no file can be made in the folder ") + env.dir()
                        + QStringLiteral(" (Permission denied)"))
            + QStringLiteral(".\nPeople added or changed in this session will be lost when the program ends.");
        std::unique_ptr<QvReadOnlyFolder> readOnly;
        const auto makeReadOnly = [&] {
            if (file)
                return QFile::setPermissions(NamesFilePath(), QFileDevice::ReadOwner | QFileDevice::ReadOther);
            readOnly = std::make_unique<QvReadOnlyFolder>(env.dir());
            return readOnly->active();
        };
        if (fromTheStart)
            QVERIFY(makeReadOnly());
        LoadDirectory(false);
        QCOMPARE(PersonCount, qint16(1));
        QList<QvMessage::Record> boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), fromTheStart ? 1 : 0);
        if (fromTheStart) {
            QCOMPARE(boxes[0].title, QStringLiteral("Feng Shui Warning"));
            QCOMPARE(boxes[0].text, words);
        }
        QvMessage::clearRecorded();
        if (changed)
            FirstName(0) = QStringLiteral("New");
        if (!fromTheStart)
            QVERIFY(makeReadOnly());
        QVERIFY(!SaveDirectory());
        readOnly.reset();
        boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), changed ? 1 : 0);
        if (changed) {
            QCOMPARE(boxes[0].title, QStringLiteral("Feng Shui Warning"));
            QCOMPARE(boxes[0].text, words);
        }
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
    // at every save. Each later start names the file beside the program,
    // whose people are no longer shown.
    void movedDirectoryIsToldOnce()
    {
        QvWindowTestEnv env;
        const QString program = env.file(QStringLiteral("program"));
        const QString user = env.file(QStringLiteral("user"));
        QVERIFY(QDir().mkpath(program));
        const QString inProgram = useFolders(program, user).inProgram;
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
                + QStringLiteral(" instead.\nIt is read from there for as long as the program's folder cannot be "
                                 "written to; once it can, the program reads the directory beside it again and "
                                 "leaves this copy as it is."));
        QCOMPARE(QvMessage::beepCount(), 0);
        QCOMPARE(readAll(inProgram), old);
        QVERIFY(readAll(inUser).startsWith("N0New\r\n"));

        QvMessage::clearRecorded();
        QVERIFY(SaveDirectory());
        QVERIFY(QvMessage::recorded().isEmpty());
        ClearPeople();
        LoadDirectory(true);
        QCOMPARE(FirstName(0), QStringLiteral("New"));
        const auto told = QvMessage::recorded();
        QCOMPARE(told.size(), 1);
        QCOMPARE(told[0].title, QStringLiteral("Feng Shui Warning"));
        QCOMPARE(told[0].text,
            QStringLiteral("The Directory of Names is read from ") + inUser
                + QStringLiteral(", as the program's folder (") + program
                + QStringLiteral(") cannot be written to.\nThe directory file beside the program, ") + inProgram
                + QStringLiteral(", holds other people; it is left as it is. To use it instead, copy it over ") + inUser
                + QStringLiteral(" while the program is not running."));
        QvMessage::clearRecorded();
        QVERIFY(SaveDirectory());
        QVERIFY(QvMessage::recorded().isEmpty());
    }

    // The program's folder takes no more the file read there (it turned
    // read-only, its disk is full): the save goes to the per-user folder and
    // the user hears why, where and how to go back; each later start names
    // the file beside the program. Read-only from the start, the same.
    void moveToThePerUserFolderIsTold_data()
    {
        QTest::addColumn<QString>("cause"); // "read-only file", "read-only file at start", "full disk"
        QTest::addColumn<QString>("why"); // %P the file beside the program, %F its folder
        QTest::newRow("a file made read-only") << "read-only file"
                                               << "%P is read-only";
        QTest::newRow("a read-only file at start") << "read-only file at start"
                                                   << "%P is read-only";
        QTest::newRow("a full disk") << "full disk"
                                     << "the program's folder (%F) has no room for the directory (No space left on "
                                        "device)";
    }
    void moveToThePerUserFolderIsTold()
    {
        QFETCH(QString, cause);
        QFETCH(QString, why);
        QvWindowTestEnv env;
        const QString program = env.file(QStringLiteral("program"));
        const QString user = env.file(QStringLiteral("user"));
        QVERIFY(QDir().mkpath(program));
        std::unique_ptr<QvSmallDisk> disk;
        if (cause == QLatin1String("full disk")) {
            disk = std::make_unique<QvSmallDisk>(program, 1024 * 1024);
            QVERIFY2(disk->error().isEmpty(), qPrintable(disk->error()));
        }
        const auto [inProgram, inUser] = useFolders(program, user);
        const QByteArray old = "N0Old\r\nS0M\r\n";
        {
            QFile f(inProgram);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(old);
        }
        const auto readOnly
            = [&] { return QFile::setPermissions(inProgram, QFileDevice::ReadOwner | QFileDevice::ReadOther); };
        if (cause == QLatin1String("read-only file at start"))
            QVERIFY(readOnly());
        LoadDirectory(true);
        QVERIFY(QvMessage::recorded().isEmpty());
        FirstName(0) = QStringLiteral("New");
        if (cause == QLatin1String("read-only file"))
            QVERIFY(readOnly());
        if (disk)
            QVERIFY(disk->fill());
        QVERIFY(SaveDirectory());
        const QString because
            = QString(why).replace(QStringLiteral("%P"), inProgram).replace(QStringLiteral("%F"), program);
        auto boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Feng Shui Message"));
        QCOMPARE(boxes[0].icon, QvMessage::Icon::Information);
        QCOMPARE(boxes[0].text,
            QStringLiteral("The Directory of Names could not be saved beside the program, as ") + because
                + QStringLiteral(", so it has been saved in ") + inUser
                + QStringLiteral(" instead.\nIt is read from there while the program's folder cannot take it; once it "
                                 "can, the program reads ")
                + inProgram
                + QStringLiteral(" again and leaves this copy as it is. To go on with this copy then, copy it over ")
                + inProgram + QStringLiteral(" while the program is not running."));
        QCOMPARE(readAll(inProgram), old);
        QVERIFY(readAll(inUser).startsWith("N0New\r\n"));

        QvMessage::clearRecorded();
        ClearPeople();
        LoadDirectory(true);
        QCOMPARE(FirstName(0), QStringLiteral("New"));
        boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Feng Shui Warning"));
        QCOMPARE(boxes[0].text,
            QStringLiteral("The Directory of Names is read from ") + inUser + QStringLiteral(", as ") + because
                + QStringLiteral(".\nThe directory file beside the program, ") + inProgram
                + QStringLiteral(", holds other people; it is left as it is. To use it instead, copy it over ") + inUser
                + QStringLiteral(" while the program is not running."));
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
        useFolders(program, user);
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

    // Anything but a readable file or a link in the directory's place, in
    // either folder: set aside and told once where its folder allows, read past
    // (the other folder's copy is read, or none) where it does not; never
    // opened, and the other folder's copy never written.
    void oddFileInTheWay_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("where"); // "program" or "user"
        QTest::addColumn<bool>("copy"); // the other folder holds a readable copy
        QTest::addColumn<QString>("readOnly"); // the folder that cannot be written: "program", "user" or ""
        QTest::addColumn<bool>("setAside");
        QTest::addColumn<QString>("read"); // whose copy is read: "Pam", "Uma" or "" (none)
        QTest::addColumn<QString>("savedIn");
        QTest::addColumn<QString>("then"); // the box's last line (%P, %U the two files); "" no box
        struct Row {
            const char *name;
            const char *where;
            bool copy;
            const char *readOnly;
            bool setAside;
            const char *read;
            const char *savedIn;
            const char *then;
        };
        const Row rows[] = {
            { "in the program's folder, a per-user copy", "program", true, "", true, "Uma", "program",
                "The directory is read from %U instead. It will be saved in %P." },
            { "in the program's folder, no copy", "program", false, "", true, "", "program",
                "The directory starts empty. It will be saved in %P." },
            { "in a read-only program folder, a per-user copy", "program", true, "program", false, "Uma", "user", "" },
            { "in a read-only program folder, no copy", "program", false, "program", false, "", "user",
                "The directory starts empty. It will be saved in %U." },
            { "in the per-user folder, a copy beside the program", "user", true, "", false, "Pam", "program", "" },
            { "in the per-user folder, no copy", "user", false, "", true, "", "program",
                "The directory starts empty. It will be saved in %P." },
            { "in the per-user folder, a copy in a read-only program folder", "user", true, "program", true, "Pam",
                "user", "The directory is read from %P instead." },
            { "in the per-user folder, a read-only program folder without", "user", false, "program", true, "", "user",
                "The directory starts empty. It will be saved in %U." },
            { "in a read-only per-user folder, no copy", "user", false, "user", false, "", "program",
                "The directory starts empty. It will be saved in %P." },
        };
        for (const QString &kind : QvOddFile::kinds()) {
            for (const Row &r : rows)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(kind, QLatin1String(r.name))))
                    << kind << r.where << r.copy << r.readOnly << r.setAside << r.read << r.savedIn << r.then;
        }
    }
    void oddFileInTheWay()
    {
        QFETCH(QString, kind);
        QFETCH(QString, where);
        QFETCH(bool, copy);
        QFETCH(QString, readOnly);
        QFETCH(bool, setAside);
        QFETCH(QString, read);
        QFETCH(QString, savedIn);
        QFETCH(QString, then);
        QvWindowTestEnv env;
        const QString program = env.file(QStringLiteral("program"));
        const QString user = env.file(QStringLiteral("user"));
        QVERIFY(QDir().mkpath(program) && QDir().mkpath(user));
        const auto [inProgram, inUser] = useFolders(program, user);
        const QString path = where == QLatin1String("program") ? inProgram : inUser;
        const QString other = where == QLatin1String("program") ? inUser : inProgram;
        const QByteArray copied = where == QLatin1String("program") ? "N0Uma\r\nS0F\r\n" : "N0Pam\r\nS0F\r\n";
        if (copy) {
            QFile f(other);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(copied);
        }
        QvOddFile odd(kind, path);
        QVERIFY(odd.made());
        std::unique_ptr<QvReadOnlyFolder> lock;
        if (!readOnly.isEmpty()) {
            lock = std::make_unique<QvReadOnlyFolder>(readOnly == QLatin1String("program") ? program : user);
            QVERIFY(lock->active());
        }
        const QString kept = path + QStringLiteral(".bak");
        const QString saved = savedIn == QLatin1String("program") ? inProgram : inUser;

        LoadDirectory(PlaceNames(), false);
        QCOMPARE(PersonCount, qint16(read.isEmpty() ? 0 : 1));
        if (!read.isEmpty())
            QCOMPARE(FirstName(0), read);
        QList<QvMessage::Record> boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), then.isEmpty() ? 0 : 1);
        if (!then.isEmpty()) {
            QCOMPARE(boxes[0].title, QStringLiteral("Feng Shui Warning"));
            const QString head
                = QStringLiteral("The Directory of Names (") + path + QStringLiteral(") is ") + odd.what();
            QCOMPARE(boxes[0].text,
                (setAside ? head + QStringLiteral(", so it has been renamed to ") + kept + QLatin1Char('.')
                          : head + QStringLiteral(" and could not be renamed: Permission denied. It is left as it is."))
                    + QLatin1Char('\n')
                    + QString(then).replace(QStringLiteral("%P"), inProgram).replace(QStringLiteral("%U"), inUser));
        }
        QCOMPARE(QvOddFile::identityAt(setAside ? kept : path), odd.identity());
        QvMessage::clearRecorded();

        FirstName(PersonCount) = QStringLiteral("New");
        BirthDate(PersonCount) = QDate(1980, 1, 1);
        Sex(PersonCount) = QStringLiteral("F");
        PersonCount = static_cast<qint16>(PersonCount + 1);
        QVERIFY(SaveDirectory());
        boxes = QvMessage::recorded();
        // The move from a read-only program folder is told as it happens.
        const bool moved = read == QLatin1String("Pam") && savedIn == QLatin1String("user");
        QCOMPARE(boxes.size(), moved ? 1 : 0);
        if (moved)
            QCOMPARE(boxes[0].title, QStringLiteral("Feng Shui Message"));
        QVERIFY(QFileInfo(saved).isFile());
        // A copy read from the folder the directory does not live in is never written.
        if (copy && other != saved)
            QCOMPARE(readAll(other), copied);

        // The next start finds nothing in the way, and the people saved;
        // read from the per-user folder, it names the copy beside the program.
        QvMessage::clearRecorded();
        ClearPeople();
        LoadDirectory(PlaceNames(), false);
        if (copy && other == inProgram && saved == inUser) {
            QCOMPARE(QvMessage::recorded().size(), 1);
            QVERIFY2(QvMessage::recorded()[0].text.startsWith(
                         QStringLiteral("The Directory of Names is read from ") + inUser + QStringLiteral(", as")),
                qPrintable(QvMessage::recorded()[0].text));
        } else {
            QVERIFY2(QvMessage::recorded().isEmpty(), qPrintable(QvMessage::recorded().value(0).text));
        }
        QCOMPARE(PersonCount, qint16(read.isEmpty() ? 1 : 2));
        QCOMPARE(FirstName(PersonCount - 1), QStringLiteral("New"));
        QCOMPARE(QvOddFile::identityAt(setAside ? kept : path), odd.identity());
        QVERIFY2(!odd.stuck(), "the named pipe was opened");
    }

    // A link in the directory's place that leads to no file that can be read
    // is left as it is at every start, and the user hears where it leads,
    // that it cannot be reached, where the directory is read from and where
    // this session's people will be saved; they are found there. Where no
    // folder can take them, start-up says so, and the exit again for a change.
    void linkInTheWay_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("where"); // "program" or "user"
        QTest::addColumn<bool>("copy"); // the other folder holds a readable copy
        QTest::addColumn<bool>("readOnlyProgram");
        QTest::addColumn<QString>("read"); // whose copy is read: "Pam", "Uma" or "" (none)
        QTest::addColumn<QString>("savedIn"); // "program", "user" or "" (nowhere)
        QTest::addColumn<QString>("then"); // after the box's first line (%P, %U the two files)
        QTest::addColumn<QString>("again"); // the same at the next start; "" no box
        struct Row {
            const char *name;
            const char *where;
            bool copy;
            bool readOnlyProgram;
            const char *read;
            const char *savedIn;
            const char *then;
            const char *again;
        };
        const char *back = " When it leads to a file again, the program reads the directory through it and leaves %U "
                           "as it is.";
        const char *readUser = "%B\nThe directory is read from %U instead. It will be saved in %U.";
        // Once the directory is saved, a start reads it before it meets what is in the way, and
        // tells only of the link that keeps the program's folder from the directory.
        const Row rows[] = {
            { "beside the program, a per-user copy", "program", true, false, "Uma", "user", readUser, readUser },
            { "beside the program, no copy", "program", false, false, "", "user",
                "%B\nThe directory starts empty. It will be saved in %U.", readUser },
            { "beside a read-only program, no copy", "program", false, true, "", "user",
                "\nThe directory starts empty. It will be saved in %U.", "" },
            { "in the per-user folder, no copy", "user", false, false, "", "program",
                "\nThe directory starts empty. It will be saved in %P.", "" },
            { "in the per-user folder, a copy in a read-only program folder", "user", true, true, "Pam", "",
                "\nThe directory is read from %P instead.", "\nThe directory is read from %P instead." },
        };
        const auto filled = [&back](const char *text) {
            return QString::fromUtf8(text).replace(QStringLiteral("%B"), QString::fromUtf8(back));
        };
        for (const QString &kind : QvOddFile::linkKinds()) {
            for (const Row &r : rows)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(kind, QLatin1String(r.name))))
                    << kind << r.where << r.copy << r.readOnlyProgram << r.read << r.savedIn << filled(r.then)
                    << (*r.again ? filled(r.again) : QString());
        }
    }
    void linkInTheWay()
    {
        QFETCH(QString, kind);
        QFETCH(QString, where);
        QFETCH(bool, copy);
        QFETCH(bool, readOnlyProgram);
        QFETCH(QString, read);
        QFETCH(QString, savedIn);
        QFETCH(QString, then);
        QFETCH(QString, again);
        QvWindowTestEnv env;
        const QString program = env.file(QStringLiteral("program"));
        const QString user = env.file(QStringLiteral("user"));
        QVERIFY(QDir().mkpath(program) && QDir().mkpath(user));
        const auto [inProgram, inUser] = useFolders(program, user);
        const bool linkBesideProgram = where == QLatin1String("program");
        const QString path = linkBesideProgram ? inProgram : inUser;
        const QString other = linkBesideProgram ? inUser : inProgram;
        const QByteArray copied = linkBesideProgram ? "N0Uma\r\nS0F\r\n" : "N0Pam\r\nS0F\r\n";
        if (copy) {
            QFile f(other);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(copied);
        }
        QvOddFile odd(kind, path);
        QVERIFY(odd.made());
        std::unique_ptr<QvReadOnlyFolder> lock;
        if (readOnlyProgram) {
            lock = std::make_unique<QvReadOnlyFolder>(program);
            QVERIFY(lock->active());
        }
        const auto told = [&](const QString &tail) {
            return QStringLiteral("The Directory of Names (") + path + QStringLiteral(") is ") + odd.what()
                + QStringLiteral(". It is left as it is.")
                + QString(tail).replace(QStringLiteral("%P"), inProgram).replace(QStringLiteral("%U"), inUser);
        };
        const QString nowhere
            = QStringLiteral("Changes to the Directory of Names cannot be saved: the program's folder (") + program
            + QStringLiteral(") cannot be written to, and ") + path + QStringLiteral(" is ") + odd.what()
            + QStringLiteral(".\nPeople added or changed in this session will be lost when the program ends.");

        const QString savedFile = savedIn == QLatin1String("user") ? inUser : inProgram;
        for (int start = 0; start < 2; ++start) {
            QvMessage::clearRecorded();
            ClearPeople();
            LoadDirectory(PlaceNames(), false);
            QStringList expected;
            if (!read.isEmpty())
                expected << read;
            if (start == 1 && !savedIn.isEmpty())
                expected << QStringLiteral("New");
            QStringList shown;
            for (int i = 0; i < PersonCount; ++i)
                shown << FirstName(i);
            QCOMPARE(shown, expected);
            QList<QvMessage::Record> boxes = QvMessage::recorded();
            const QString tail = start == 0 ? then : again;
            if (tail.isEmpty()) {
                QVERIFY2(boxes.isEmpty(), qPrintable(boxes.value(0).text));
            } else {
                QCOMPARE(boxes.size(), savedIn.isEmpty() ? 2 : 1);
                QCOMPARE(boxes[0].title, QStringLiteral("Feng Shui Warning"));
                QCOMPARE(boxes[0].text, told(tail));
                if (savedIn.isEmpty())
                    QCOMPARE(boxes[1].text, nowhere);
            }
            QCOMPARE(QvOddFile::identityAt(path), odd.identity());
            if (start == 1)
                break;
            QvMessage::clearRecorded();
            FirstName(PersonCount) = QStringLiteral("New");
            BirthDate(PersonCount) = QDate(1980, 1, 1);
            Sex(PersonCount) = QStringLiteral("F");
            PersonCount = static_cast<qint16>(PersonCount + 1);
            QCOMPARE(SaveDirectory(), !savedIn.isEmpty());
            boxes = QvMessage::recorded();
            QCOMPARE(boxes.size(), savedIn.isEmpty() ? 1 : 0);
            if (savedIn.isEmpty())
                QCOMPARE(boxes[0].text, nowhere);
            else
                QVERIFY(readAll(savedFile).contains("N0New\r\n"));
            QCOMPARE(QvOddFile::identityAt(path), odd.identity());
            // A copy read from the folder the directory does not live in is never written.
            if (copy && other != savedFile)
                QCOMPARE(readAll(other), copied);
        }
    }

    // A file another program wrote where the directory lives while the
    // program ran is left as it is; the user hears what each file holds and
    // what renaming the new one would replace.
    void fileWrittenMeanwhileIsLeftAlone()
    {
        QvWindowTestEnv env;
        const QString path = NamesFilePath();
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("N0Old\r\nS0M\r\n");
        }
        LoadDirectory(false);
        FirstName(0) = QStringLiteral("Mine");
        const QByteArray theirs = "N0Theirs\r\nS0M\r\n";
        const QString elsewhere = env.file(QStringLiteral("theirs.dat"));
        {
            QFile f(elsewhere);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(theirs);
        }
        QVERIFY(::rename(QFile::encodeName(elsewhere).constData(), QFile::encodeName(path).constData()) == 0);
        QVERIFY(SaveDirectory());
        const auto boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Feng Shui Warning"));
        QCOMPARE(boxes[0].text,
            QStringLiteral("The Directory of Names (") + path
                + QStringLiteral(") has been changed by another program since it was read, so it has been left as it "
                                 "is.\n")
                + path + QStringLiteral(" holds the directory as the other program left it; ") + path
                + QStringLiteral(".new holds the people of this session. To use them, rename that file to "
                                 "qvnames.dat while the program is not running: this replaces the directory in ")
                + path + QLatin1Char('.'));
        QCOMPARE(readAll(path), theirs);
        QVERIFY(readAll(path + QStringLiteral(".new")).startsWith("N0Mine\r\n"));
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
