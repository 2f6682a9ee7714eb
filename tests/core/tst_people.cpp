// The people directory: the person arrays, removing a person, and the
// directory file qvnames.dat (round trip, reading quirks, damaged files,
// encodings, atomic replacement).
#include <QtTest>

#include <memory>
#include <sys/stat.h>

#include "QvOddFile.h"
#include "QvPeople.h"
#include "QvTestSupport.h"

using namespace QvGlobal;

namespace {

struct Person {
    QString first, surname, phone;
    QStringList address; // five lines
    QDate birth;
    QString sex;
    qint16 band;
};

void store(int i, const Person &p)
{
    FirstName(i) = p.first;
    Surname(i) = p.surname;
    Telephone(i) = p.phone;
    for (int k = 0; k < 5; ++k)
        AddressLines(i, k) = p.address.value(k);
    BirthDate(i) = p.birth;
    Sex(i) = p.sex;
    BirthHourBand(i) = p.band;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

QByteArray record(const QByteArray &name, const QByteArray &extra = QByteArray())
{
    return "N0" + name + "\r\nL0X\r\nD001-Feb-1960\r\nS0M\r\nH04\r\n" + extra;
}

// The folders as the installed program has them: the program's own, and the
// per-user one beside it for when the program's cannot be written.
void realFolders(const QString &program, const QString &user)
{
    QvSystem::setDataDir(QString());
    QvSystem::setProgramDir(program);
    QvSystem::setUserDataDir(user);
}

struct Folders {
    QString program;
    QString user;
};

// The test's own program folder and per-user folder (made too when asked), set as realFolders does.
Folders installedFolders(const QvTestEnv &env, bool makeUser)
{
    const Folders folders { env.file(QStringLiteral("program")), env.file(QStringLiteral("user")) };
    QDir().mkpath(folders.program);
    if (makeUser)
        QDir().mkpath(folders.user);
    realFolders(folders.program, folders.user);
    return folders;
}

QStringList names()
{
    QStringList out;
    for (int i = 0; i < PersonCount; ++i)
        out << FirstName(i);
    return out;
}

} // namespace

class TestPeople : public QObject {
    Q_OBJECT
private slots:
    void init() { ClearPeople(); }

    void roundTripKeepsEveryField()
    {
        QvTestEnv env;
        const Person people[] = {
            { QStringLiteral("  Zoë "), QStringLiteral("  O'Brien, Jr.  "), QStringLiteral(" +44 (0)20: 7946, 0958 "),
                { QStringLiteral(" Flat 2: The Mews, "), QStringLiteral("High St, North"), QStringLiteral("Town:"),
                    QString(), QStringLiteral("AB1 2CD ") },
                QDate(2000, 2, 29), QStringLiteral("F"), -1 },
            { QStringLiteral("张伟"), QStringLiteral("Ψυχή Иванова"), QString(),
                { QStringLiteral("北京市"), QString(), QString(), QStringLiteral("中国"), QString() },
                QDate(1900, 1, 1), QStringLiteral("M"), 11 },
            { QStringLiteral("Last"), QString(), QStringLiteral("0"), {}, QDate(2049, 12, 31), QStringLiteral("M"), 5 },
        };
        for (int i = 0; i < 3; ++i)
            store(i, people[i]);
        AddressLines(0, 5) = QStringLiteral("never saved");
        PersonCount = 3;
        QCOMPARE(SaveNames().status, NamesFileReport::Saved);

        const QByteArray bytes = readAll(NamesFilePath());
        QVERIFY(bytes.startsWith(QStringLiteral("N0  Zoë \r\nL0  O'Brien, Jr.  \r\nP0 +44 (0)20: 7946, 0958 \r\n"
                                                "A1 Flat 2: The Mews, \r\n")
                                     .toUtf8()));
        QVERIFY(bytes.contains("\r\nD029-Feb-2000\r\nS0F\r\nH0-1\r\n"));
        QVERIFY(bytes.contains("\r\nD001-Jan-1900\r\n"));
        QVERIFY(!bytes.contains("never saved"));
        QCOMPARE(bytes.count('\n'), 33); // eleven lines a person

        ClearPeople();
        const NamesFileReport r = LoadNames();
        QCOMPARE(r.status, NamesFileReport::Read);
        QCOMPARE(PersonCount, qint16(3));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(FirstName(i), people[i].first);
            QCOMPARE(Surname(i), people[i].surname);
            QCOMPARE(Telephone(i), people[i].phone);
            for (int k = 0; k < 5; ++k)
                QCOMPARE(AddressLines(i, k), people[i].address.value(k));
            QCOMPARE(BirthDate(i), people[i].birth);
            QCOMPARE(Sex(i), people[i].sex);
            QCOMPARE(BirthHourBand(i), people[i].band);
        }
        QVERIFY(AddressLines(0, 5).isEmpty());
        // Age is computed on reading (the clock stands at 15 June 2026).
        QCOMPARE(Age(0), qint16(26));
        QCOMPARE(Age(1), qint16(126));
        QCOMPARE(Age(2), qint16(-24));
        QVERIFY(!QFile::exists(NamesBackupPath()));
    }

    void datesAreEnglishWhateverTheLocale()
    {
        QvTestEnv env;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        store(0, { QStringLiteral("Marta"), {}, {}, {}, QDate(1962, 3, 5), QStringLiteral("F"), 0 });
        store(1, { QStringLiteral("Mai"), {}, {}, {}, QDate(1971, 5, 17), QStringLiteral("F"), 0 });
        store(2, { QStringLiteral("Okt"), {}, {}, {}, QDate(1985, 10, 1), QStringLiteral("F"), 0 });
        PersonCount = 3;
        QCOMPARE(SaveNames().status, NamesFileReport::Saved);
        const QByteArray bytes = readAll(NamesFilePath());
        QVERIFY(bytes.contains("D005-Mar-1962\r\n"));
        QVERIFY(bytes.contains("D017-May-1971\r\n"));
        QVERIFY(bytes.contains("D001-Oct-1985\r\n"));
        ClearPeople();
        QCOMPARE(LoadNames().status, NamesFileReport::Read);
        QCOMPARE(BirthDate(0), QDate(1962, 3, 5));
        QCOMPARE(BirthDate(2), QDate(1985, 10, 1));
    }

    void readingQuirks()
    {
        QvTestEnv env;
        env.copyFixture(QStringLiteral("names_quirks.dat"), QStringLiteral("qvnames.dat"));
        const NamesFileReport r = LoadNames();
        QCOMPARE(r.status, NamesFileReport::Read);
        QCOMPARE(names(), QStringList({ "Alice", "Bob", "Carol", "Dan" }));
        // A lower-case m is "M"; another letter and an empty value are "F".
        QCOMPARE(Sex(0), QStringLiteral("M"));
        QCOMPARE(Sex(1), QStringLiteral("F"));
        QCOMPARE(Sex(2), QStringLiteral("F"));
        QCOMPARE(BirthHourBand(0), qint16(3));
        QCOMPARE(BirthDate(0), QDate(1984, 6, 15));
        QCOMPARE(Age(0), qint16(42));
        // An "N" line with another digit starts a record; a repeated tag overwrites;
        // "A6" fills the line that is never shown.
        QCOMPARE(AddressLines(1, 0), QStringLiteral("Overwritten"));
        QCOMPARE(AddressLines(1, 5), QStringLiteral("hidden line"));
        QCOMPARE(BirthDate(1), QDate(1970, 1, 1));
        // Lines ended by a line feed alone read the same; the band's number is
        // rounded half to even; blanks before a date are skipped.
        QCOMPARE(BirthDate(2), QDate(1999, 2, 7));
        QCOMPARE(BirthHourBand(2), qint16(2));
        QCOMPARE(BirthHourBand(3), qint16(4));
        // Missing fields take the add dialog's defaults: band 5, today, "F".
        QCOMPARE(BirthHourBand(1), DefaultBirthHourBand);
        QCOMPARE(BirthDate(3), QDate(2026, 6, 15));
        QCOMPARE(Sex(3), QStringLiteral("F"));
        QCOMPARE(Age(3), qint16(0));
        QVERIFY(Telephone(3).isEmpty());
    }

    void emptyFileHasNobody()
    {
        QvTestEnv env;
        writeAll(NamesFilePath(), QByteArray());
        QCOMPARE(LoadNames().status, NamesFileReport::Read);
        QCOMPARE(PersonCount, qint16(0));
    }

    void missingFile()
    {
        QvTestEnv env;
        PersonCount = 3;
        QCOMPARE(LoadNames().status, NamesFileReport::Missing);
        QCOMPARE(PersonCount, qint16(0));
    }

    void badLineKeepsTheRestAndACopy()
    {
        QvTestEnv env;
        env.copyFixture(QStringLiteral("names_bad_middle.dat"), QStringLiteral("qvnames.dat"));
        const QByteArray original = readAll(NamesFilePath());
        const NamesFileReport r = LoadNames();
        QCOMPARE(r.status, NamesFileReport::Damaged);
        QCOMPARE(r.badLines, 1);
        QCOMPARE(r.firstBadLine, 8);
        QCOMPARE(r.backupPath, NamesBackupPath());
        QCOMPARE(readAll(NamesBackupPath()), original);

        QCOMPARE(names(), QStringList({ "Anna", "Boris", "Clara" }));
        QCOMPARE(BirthDate(0), QDate(1950, 10, 10));
        QCOMPARE(BirthHourBand(0), qint16(0));
        // The record of the bad line keeps everything else; its date is the default.
        QCOMPARE(Surname(1), QStringLiteral("Middle"));
        QCOMPARE(Sex(1), QStringLiteral("M"));
        QCOMPARE(BirthHourBand(1), qint16(7));
        QCOMPARE(BirthDate(1), QDate(2026, 6, 15));
        QCOMPARE(Surname(2), QStringLiteral("After"));
        QCOMPARE(AddressLines(2, 0), QStringLiteral(" 1 High Street, Flat 2 "));
        QCOMPARE(BirthHourBand(2), qint16(11));

        // The next save replaces the file; the copy stays as the file was.
        QCOMPARE(SaveNames().status, NamesFileReport::Saved);
        QCOMPARE(readAll(NamesBackupPath()), original);
        ClearPeople();
        QCOMPARE(LoadNames().status, NamesFileReport::Read);
        QCOMPARE(PersonCount, qint16(3));
    }

    void damagedLines_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<int>("bad");
        QTest::addColumn<qint16>("bandOfSecond");

        QTest::newRow("address digit 0") << record("A", "A0zero\r\n") + record("B") << QStringList { "A", "B" } << 1
                                         << qint16(4);
        QTest::newRow("address digit 7") << record("A") + record("B", "A7seven\r\n") + record("C")
                                         << QStringList { "A", "B", "C" } << 1 << qint16(4);
        QTest::newRow("date not a date") << record("A") + record("B", "D0yesterday\r\n") + record("C")
                                         << QStringList { "A", "B", "C" } << 1 << qint16(4);
        QTest::newRow("date before 1900") << record("A") + "N0B\r\nD030-Dec-1899\r\nS0M\r\nH04\r\n"
                                          << QStringList { "A", "B" } << 1 << qint16(4);
        QTest::newRow("band too large for 16 bits") << record("A") + "N0B\r\nS0M\r\nH099999\r\n"
                                                    << QStringList { "A", "B" } << 1 << DefaultBirthHourBand;
        QTest::newRow("band of 20 digits") << record("A") + "N0B\r\nS0M\r\nH099999999999999999999\r\n"
                                           << QStringList { "A", "B" } << 1 << DefaultBirthHourBand;
        QTest::newRow("band of 400 digits") << record("A") + "N0B\r\nS0M\r\nH0" + QByteArray(400, '9') + "\r\n"
                                            << QStringList { "A", "B" } << 1 << DefaultBirthHourBand;
        QTest::newRow("band 12") << record("A") + "N0B\r\nS0M\r\nH012\r\n"
                                 << QStringList { "A", "B" } << 1 << DefaultBirthHourBand;
        QTest::newRow("band -2") << record("A") + "N0B\r\nS0M\r\nH0-2\r\n"
                                 << QStringList { "A", "B" } << 1 << DefaultBirthHourBand;
        QTest::newRow("field before the first name")
            << "L0orphan\r\nP0123\r\n" + record("A") + record("B") << QStringList { "A", "B" } << 2 << qint16(4);
        QTest::newRow("no number is no band") << record("A") + "N0B\r\nS0M\r\nH0soon\r\n"
                                              << QStringList { "A", "B" } << 0 << DefaultBirthHourBand;
    }

    void damagedLines()
    {
        QFETCH(QByteArray, data);
        QFETCH(QStringList, kept);
        QFETCH(int, bad);
        QFETCH(qint16, bandOfSecond);
        QvTestEnv env;
        writeAll(NamesFilePath(), data);
        const NamesFileReport r = LoadNames();
        QCOMPARE(names(), kept);
        QCOMPARE(r.badLines, bad);
        QCOMPARE(r.status, bad ? NamesFileReport::Damaged : NamesFileReport::Read);
        QCOMPARE(QFile::exists(NamesBackupPath()), bad > 0);
        QCOMPARE(BirthHourBand(1), bandOfSecond);
        QCOMPARE(Sex(1), QStringLiteral("M"));
        for (int i = 0; i < PersonCount; ++i) {
            QVERIFY(BirthDate(i) >= FirstBirthDate() && BirthDate(i) <= LastBirthDate());
            QVERIFY(BirthHourBand(i) >= -1 && BirthHourBand(i) <= 11);
        }
    }

    void fileWithoutARecord_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("damaged");
        QTest::newRow("empty lines only") << QByteArray("\r\n\r\n") << false;
        QTest::newRow("UTF-16 text") << QByteArray::fromRawData(
            reinterpret_cast<const char *>(u"\uFEFFN0Anna\r\nS0F\r\n"), 2 * 14)
                                     << true;
        QTest::newRow("lower-case tags only") << QByteArray("n0anna\r\ns0f\r\n") << true;
        QTest::newRow("fields of no record") << QByteArray("L0Smith\r\nH03\r\n") << true;
    }

    void fileWithoutARecord()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, damaged);
        QvTestEnv env;
        writeAll(NamesFilePath(), data);
        const NamesFileReport r = LoadNames();
        QCOMPARE(PersonCount, qint16(0));
        QCOMPARE(r.status, damaged ? NamesFileReport::Damaged : NamesFileReport::Read);
        // Text that gave nobody is kept aside before anything can replace it.
        QCOMPARE(readAll(NamesBackupPath()), damaged ? data : QByteArray());
    }

    void moreRecordsThanSlots()
    {
        QvTestEnv env;
        QByteArray data;
        for (int i = 0; i < 203; ++i)
            data += record("P" + QByteArray::number(i));
        writeAll(NamesFilePath(), data);
        const NamesFileReport r = LoadNames();
        QCOMPARE(PersonCount, qint16(201));
        QCOMPARE(FirstName(200), QStringLiteral("P200"));
        QCOMPARE(r.status, NamesFileReport::Damaged);
        QCOMPARE(readAll(NamesBackupPath()), data);
    }

    void encodings()
    {
        QvTestEnv env;
        env.copyFixture(QStringLiteral("names_cp1252.dat"), QStringLiteral("qvnames.dat"));
        QCOMPARE(LoadNames().status, NamesFileReport::Read);
        QCOMPARE(FirstName(0), QStringLiteral("Renée"));
        QCOMPARE(Surname(0), QStringLiteral("Mœller €’"));
        QCOMPARE(BirthHourBand(0), qint16(-1));
        // Written back as UTF-8.
        QCOMPARE(SaveNames().status, NamesFileReport::Saved);
        QVERIFY(readAll(NamesFilePath()).startsWith(QStringLiteral("N0Renée\r\nL0Mœller €’\r\n").toUtf8()));

        ClearPeople();
        env.copyFixture(QStringLiteral("names_utf8_bom.dat"), QStringLiteral("qvnames.dat"));
        QCOMPARE(LoadNames().status, NamesFileReport::Read);
        QCOMPARE(PersonCount, qint16(1));
        QCOMPARE(FirstName(0), QStringLiteral("张伟"));
        QCOMPARE(Surname(0), QStringLiteral("Ψυχή"));
        QCOMPARE(AddressLines(0, 2), QStringLiteral("Москва"));
        QCOMPARE(Sex(0), QStringLiteral("M"));
    }

    void lineBreaksInAValueCannotAddLines()
    {
        QvTestEnv env;
        store(0,
            { QStringLiteral("Eve\r\nN0Mallory"), QStringLiteral("a\nb"), {}, {}, QDate(1990, 1, 1),
                QStringLiteral("F"), 1 });
        PersonCount = 1;
        QCOMPARE(SaveNames().status, NamesFileReport::Saved);
        ClearPeople();
        LoadNames();
        QCOMPARE(PersonCount, qint16(1));
        QCOMPARE(FirstName(0), QStringLiteral("Eve  N0Mallory"));
        QCOMPARE(Surname(0), QStringLiteral("a b"));
    }

    void failedWriteLeavesTheOldFile()
    {
        QvTestEnv env;
        const QByteArray old = record("Old");
        writeAll(NamesFilePath(), old);
        QCOMPARE(LoadNames().status, NamesFileReport::Read);
        for (int i = 0; i < 20; ++i)
            store(i,
                { QStringLiteral("Person %1").arg(i), QStringLiteral("Surname"), {}, {}, QDate(1980, 1, 1),
                    QStringLiteral("F"), 3 });
        PersonCount = 20;

        // A file size limit makes the write itself fail (a full disk does the same).
        QvSystem::ignoreFileSizeSignal();
        const NamesFileReport r = [] {
            const QvFileSizeLimit limit(200);
            return SaveNames();
        }();

        QCOMPARE(r.status, NamesFileReport::Failed);
        // The system's reason, not "Unknown error".
        QCOMPARE(r.error, QStringLiteral("File too large"));
        QCOMPARE(readAll(NamesFilePath()), old);
        QCOMPARE(QDir(env.dir()).entryList({ QStringLiteral("qvnames*") }, QDir::Files),
            QStringList { QStringLiteral("qvnames.dat") });
        // With room again the same save goes through.
        QCOMPARE(SaveNames().status, NamesFileReport::Saved);
    }

    // A folder that cannot be made is named, with the system's reason, not
    // hidden behind "No such file or directory" (here a file is in the way).
    void failedWriteIntoAFolderThatCannotBeMade()
    {
        QvTestEnv env;
        writeAll(env.file(QStringLiteral("home")), "not a folder");
        const QString folder = env.file(QStringLiteral("home/.local/share/Quorvale"));
        QvSystem::setDataDir(folder);
        QCOMPARE(QvSystem::folderProblem(QvSystem::dataDir()),
            QStringLiteral("the folder ") + folder + QStringLiteral(" could not be made (Not a directory)"));
        store(0, { QStringLiteral("A"), {}, {}, {}, QDate(1980, 1, 1), QStringLiteral("F"), 3 });
        PersonCount = 1;
        const NamesFileReport r = SaveNames();
        QCOMPARE(r.status, NamesFileReport::Failed);
        QCOMPARE(
            r.error, QStringLiteral("The folder ") + folder + QStringLiteral(" could not be made (Not a directory)"));
    }

    void failedWriteIntoAMissingFolder()
    {
        QvTestEnv env;
        QvSystem::setDataDir(env.file(QStringLiteral("no/such/folder")));
        store(0, { QStringLiteral("A"), {}, {}, {}, QDate(1980, 1, 1), QStringLiteral("F"), 3 });
        PersonCount = 1;
        const NamesFileReport r = SaveNames();
        QCOMPARE(r.status, NamesFileReport::Failed);
        QVERIFY(!r.error.isEmpty());
        QVERIFY(!QFile::exists(NamesFilePath()));
    }

    // Anything but a readable file or a link in the directory's place is set
    // aside: renamed, as it is, never over an earlier copy,
    // never opened (a named pipe would block start-up for good, /dev/zero
    // never end). The directory starts empty, the next save makes a new
    // file, and the next start finds nothing to set aside. Where the folder
    // allows no rename, it is left as it is and nothing replaces it.
    void oddFileIsSetAside_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("readOnly");
        for (const QString &kind : QvOddFile::kinds()) {
            QTest::newRow(qPrintable(kind)) << kind << false;
            QTest::newRow(qPrintable(QStringLiteral("%1 in a read-only folder").arg(kind))) << kind << true;
        }
    }
    void oddFileIsSetAside()
    {
        QFETCH(QString, kind);
        QFETCH(bool, readOnly);
        QvTestEnv env;
        const QString path = NamesFilePath();
        QvOddFile odd(kind, path);
        QVERIFY(odd.made());
        // An earlier copy set aside, the copy of a damaged file, a killed save's leftover.
        writeAll(path + QStringLiteral(".bak"), record("Earlier"));
        writeAll(NamesBackupPath(), record("Damaged"));
        const QString leftover = env.file(QStringLiteral(".qvnames.dat.qv-saving-Ab3xYz"));
        writeAll(leftover, record("Killed"));
        const auto was = odd.identity();

        std::unique_ptr<QvReadOnlyFolder> lock;
        if (readOnly) {
            lock = std::make_unique<QvReadOnlyFolder>(env.dir());
            QVERIFY(lock->active());
        }
        const NamesPlace place = PlaceNames();
        const NamesFileReport r = LoadNames(place);
        QCOMPARE(r.status, NamesFileReport::Missing);
        QCOMPARE(PersonCount, qint16(0));
        QCOMPARE(place.oddFiles.size(), 1);
        QCOMPARE(place.oddFiles[0].path, path);
        QCOMPARE(place.oddFiles[0].what, odd.what());
        store(0, { QStringLiteral("A"), {}, {}, {}, QDate(1980, 1, 1), QStringLiteral("F"), 3 });
        PersonCount = 1;
        const NamesFileReport saved = SaveNames();
        QVERIFY2(!odd.stuck(), "the named pipe was opened");
        QCOMPARE(readAll(path + QStringLiteral(".bak")), record("Earlier"));
        QCOMPARE(readAll(NamesBackupPath()), record("Damaged"));
        if (readOnly) {
            QVERIFY(place.oddFiles[0].keptAs.isEmpty());
            QCOMPARE(place.oddFiles[0].error, QStringLiteral("Permission denied"));
            QCOMPARE(QvOddFile::identityAt(path), was);
            QCOMPARE(saved.status, NamesFileReport::Failed);
            return;
        }
        const QString kept = path + QStringLiteral(".bak2");
        QCOMPARE(place.oddFiles[0].keptAs, kept);
        QCOMPARE(QvOddFile::identityAt(kept), was);
        QVERIFY(!QFile::exists(leftover));
        QCOMPARE(saved.status, NamesFileReport::Saved);
        QCOMPARE(saved.path, path);
        QVERIFY(saved.leftAlone.isEmpty());
        lock.reset();
        ClearPeople();
        const NamesPlace next = PlaceNames();
        QVERIFY(next.oddFiles.isEmpty());
        QCOMPARE(LoadNames(next).status, NamesFileReport::Read);
        QCOMPARE(names(), QStringList { "A" });
    }

    // The size cap: a file of 16 MB is read, one byte more is no directory.
    void sizeCap()
    {
        QvTestEnv env;
        const QByteArray first = record("Anna");
        QByteArray atCap = first + QByteArray(16 * 1024 * 1024 - first.size(), '\n');
        writeAll(NamesFilePath(), atCap);
        NamesFileReport r = LoadNames();
        QCOMPARE(r.status, NamesFileReport::Read);
        QCOMPARE(names(), QStringList { "Anna" });

        atCap += '\n';
        writeAll(NamesFilePath(), atCap);
        atCap.clear();
        r = LoadNames();
        QCOMPARE(r.status, NamesFileReport::Damaged);
        QCOMPARE(r.error, QStringLiteral("the file is larger than 16 MB, far more than any directory holds"));
        QCOMPARE(PersonCount, qint16(0));
        // Kept aside before a save can replace it.
        QCOMPARE(r.backupPath, NamesBackupPath());
        QCOMPARE(QFileInfo(NamesBackupPath()).size(), 16 * 1024 * 1024 + 1);
    }

    void damagedFileWithoutRoomForACopy()
    {
        QvTestEnv env;
        env.copyFixture(QStringLiteral("names_bad_middle.dat"), QStringLiteral("qvnames.dat"));
        const QByteArray original = readAll(NamesFilePath());
        // A folder holding the backup's name (with a file in it) stops the copy.
        QVERIFY(QDir(env.dir()).mkpath(QStringLiteral("qvnames.bak/keep")));
        const NamesFileReport r = LoadNames();
        QCOMPARE(r.status, NamesFileReport::Damaged);
        QVERIFY(r.backupPath.isEmpty());
        QCOMPARE(PersonCount, qint16(3));
        // No save may replace the file before the copy exists.
        QCOMPARE(SaveNames().status, NamesFileReport::Failed);
        QCOMPARE(readAll(NamesFilePath()), original);
        QVERIFY(QDir(env.file(QStringLiteral("qvnames.bak"))).removeRecursively());
        const NamesFileReport saved = SaveNames();
        QCOMPARE(saved.status, NamesFileReport::Saved);
        QCOMPARE(saved.backupPath, NamesBackupPath());
        QCOMPARE(readAll(NamesBackupPath()), original);
    }

    // Lines may end in CR LF, LF or CR alone (some editors and old systems
    // write CR): every person is read whichever it is.
    void lineEnds_data()
    {
        QTest::addColumn<QByteArray>("end");
        QTest::newRow("CR LF") << QByteArray("\r\n");
        QTest::newRow("LF") << QByteArray("\n");
        QTest::newRow("CR") << QByteArray("\r");
    }
    void lineEnds()
    {
        QFETCH(QByteArray, end);
        QvTestEnv env;
        QByteArray data = record("Anna") + record("Boris") + "N0Clara\r\nL0 Lee \r\nH0-1\r\n";
        data.replace("\r\n", end);
        writeAll(NamesFilePath(), data);
        const NamesFileReport r = LoadNames();
        QCOMPARE(r.status, NamesFileReport::Read);
        QCOMPARE(names(), QStringList({ "Anna", "Boris", "Clara" }));
        QCOMPARE(Surname(1), QStringLiteral("X"));
        QCOMPARE(BirthDate(1), QDate(1960, 2, 1));
        QCOMPARE(Surname(2), QStringLiteral(" Lee "));
        QCOMPARE(BirthHourBand(2), qint16(-1));
    }

    // A file written with CR alone, and CR, LF and CR LF mixed: everyone is
    // read, bad lines are counted by those line ends, and the save writes CR LF.
    void crOnlyFile()
    {
        QvTestEnv env;
        env.copyFixture(QStringLiteral("names_cr_only.dat"), QStringLiteral("qvnames.dat"));
        QCOMPARE(LoadNames().status, NamesFileReport::Read);
        QCOMPARE(names(), QStringList({ "Anna", "Boris", "Clara" }));
        QCOMPARE(AddressLines(0, 4), QStringLiteral("AB1 2CD"));
        QCOMPARE(Surname(1), QStringLiteral(" Middle "));
        QCOMPARE(BirthDate(2), QDate(1985, 10, 1));
        QCOMPARE(BirthHourBand(2), qint16(11));
        QCOMPARE(SaveNames().status, NamesFileReport::Saved);
        const QByteArray saved = readAll(NamesFilePath());
        QVERIFY(saved.startsWith("N0Anna\r\nL0Lee\r\nP0555 1234\r\nA1Flat 2\r\n"));
        QCOMPARE(saved.count("\r\n"), 33);
        QCOMPARE(saved.count('\r'), 33);

        writeAll(NamesFilePath(), "N0A\rL0a\nN0B\r\n\rD0not a date\nN0C\r\r\nS0M");
        const NamesFileReport mixed = LoadNames();
        QCOMPARE(names(), QStringList({ "A", "B", "C" }));
        QCOMPARE(mixed.firstBadLine, 5);
        QCOMPARE(Sex(2), QStringLiteral("M"));
    }

    // A value longer than any real entry makes the file damaged: the warning,
    // a copy kept byte for byte, everyone readable kept, the field cut short.
    void longFields_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<int>("firstBad");
        QTest::addColumn<int>("surnameOfFirst"); // its length, all 'y' (0: "X")
        const QByteArray at(MaxFieldLength, 'y');
        const QByteArray over(MaxFieldLength + 1, 'y');
        const QByteArray huge(10 * 1024 * 1024, 'z');
        QTest::newRow("surname at the limit")
            << record("A", "L0" + at + "\r\n") + record("B") << QStringList { "A", "B" } << 0 << MaxFieldLength;
        QTest::newRow("surname one over")
            << record("A", "L0" + over + "\r\n") + record("B") << QStringList { "A", "B" } << 6 << MaxFieldLength;
        QTest::newRow("first name of 10 MB")
            << record("A") + record(huge) + record("C") << QStringList { "A", "", "C" } << 6 << 0;
        QTest::newRow("telephone of 10 MB")
            << record("A", "P0" + huge + "\r\n") + record("B") << QStringList { "A", "B" } << 6 << 0;
        QTest::newRow("address of 10 MB")
            << record("A", "A3" + huge + "\r\n") + record("B") << QStringList { "A", "B" } << 6 << 0;
        QTest::newRow("date of 10 MB") << record("A", "D0" + huge + "\r\n") + record("B") << QStringList { "A", "B" }
                                       << 6 << 0;
        QTest::newRow("band of 10 MB") << record("A", "H0" + huge + "\r\n") + record("B") << QStringList { "A", "B" }
                                       << 6 << 0;
        QTest::newRow("lower-case tag of 10 MB")
            << record("A", "x0" + huge + "\r\n") + record("B") << QStringList { "A", "B" } << 0 << 0;
    }
    void longFields()
    {
        QFETCH(QByteArray, data);
        QFETCH(QStringList, kept);
        QFETCH(int, firstBad);
        QFETCH(int, surnameOfFirst);
        QvTestEnv env;
        writeAll(NamesFilePath(), data);
        const NamesFileReport r = LoadNames();
        QCOMPARE(PersonCount, qint16(kept.size()));
        for (int i = 0; i < PersonCount; ++i) {
            QVERIFY2(FirstName(i).startsWith(kept[i]), qPrintable(QString::number(i)));
            QVERIFY(FirstName(i).size() <= MaxFieldLength && Surname(i).size() <= MaxFieldLength);
            QVERIFY(Telephone(i).size() <= MaxFieldLength && AddressLines(i, 2).size() <= MaxFieldLength);
            // The fields after a long line stay with their own person.
            QCOMPARE(
                Surname(i), i == 0 && surnameOfFirst ? QString(surnameOfFirst, QLatin1Char('y')) : QStringLiteral("X"));
            QCOMPARE(BirthDate(i), QDate(1960, 2, 1));
            QCOMPARE(BirthHourBand(i), qint16(4));
        }
        QCOMPARE(r.firstBadLine, firstBad);
        QCOMPARE(r.status, firstBad ? NamesFileReport::Damaged : NamesFileReport::Read);
        QCOMPARE(readAll(NamesBackupPath()), firstBad ? data : QByteArray());
        // What was read is saved and read back without damage.
        QCOMPARE(SaveNames().status, NamesFileReport::Saved);
        QCOMPARE(LoadNames().status, NamesFileReport::Read);
        QCOMPARE(PersonCount, qint16(kept.size()));
    }

    void longFieldFile()
    {
        QvTestEnv env;
        env.copyFixture(QStringLiteral("names_long_field.dat"), QStringLiteral("qvnames.dat"));
        const QByteArray original = readAll(NamesFilePath());
        const NamesFileReport r = LoadNames();
        QCOMPARE(r.status, NamesFileReport::Damaged);
        QCOMPARE(r.firstBadLine, 2);
        QCOMPARE(readAll(NamesBackupPath()), original);
        QCOMPARE(names(), QStringList({ "Anna", "Boris" }));
        QCOMPARE(Surname(0), QString(MaxFieldLength, QLatin1Char('x')));
        QCOMPARE(BirthDate(0), QDate(1962, 3, 5));
        QCOMPARE(Surname(1), QStringLiteral("Lee"));
        QCOMPARE(BirthHourBand(1), qint16(7));
    }

    // A save killed between its temporary file and the rename leaves a file
    // with the save's own mark (".qvnames.dat.qv-saving-" and six letters or
    // digits); the next start removes it and nothing else. A copy the user
    // made and named is kept, whatever its name looks like.
    void saveLeftovers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind"); // "file", "folder" or "link" (to qvnames.dat)
        QTest::addColumn<bool>("removed");
        QTest::newRow("a save's temporary file") << ".qvnames.dat.qv-saving-Ab3xYz"
                                                 << "file" << true;
        QTest::newRow("a save's temporary file, one case") << ".qvnames.dat.qv-saving-a1b2c3"
                                                           << "file" << true;
        QTest::newRow("the mark, five characters") << ".qvnames.dat.qv-saving-Ab3xY"
                                                   << "file" << false;
        QTest::newRow("the mark of another file") << ".qvnames.bak.qv-saving-Ab3xYz"
                                                  << "file" << false;
        QTest::newRow("the mark without its dot") << "qvnames.dat.qv-saving-Ab3xYz"
                                                  << "file" << false;
        QTest::newRow("the mark, the name in capitals") << ".QVNAMES.DAT.qv-saving-Ab3xYz"
                                                        << "file" << false;
        QTest::newRow("a folder with the mark") << ".qvnames.dat.qv-saving-Ab3xYz"
                                                << "folder" << false;
        QTest::newRow("a link with the mark") << ".qvnames.dat.qv-saving-Ab3xYz"
                                              << "link" << false;
        for (const char *copy : { "MyCopy", "oldDir", "JanFeb", "BackUp", "v2Save", "OLDone", "backup", "Backup",
                 "BACKUP", "copy01", "Ab3xYz", "Ab3xY", "Ab3xYzq", "Ab-x_z", "Ab3xY\u00e9" }) {
            const QString name = QStringLiteral("qvnames.dat.") + QString::fromUtf8(copy);
            QTest::newRow(qPrintable(QStringLiteral("a copy named ") + name)) << name << "file" << false;
        }
        QTest::newRow("a hidden copy") << ".qvnames.dat.MyCopy"
                                       << "file" << false;
    }
    void saveLeftovers()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(bool, removed);
        QvTestEnv env;
        writeAll(NamesFilePath(), record("Anna"));
        const QString path = env.file(name);
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir(env.dir()).mkdir(name));
        else if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(QStringLiteral("qvnames.dat"), path));
        else
            writeAll(path, record("Anna") + record("Boris"));
        const QString was = QvOddFile::identityAt(path);
        QCOMPARE(LoadNames().status, NamesFileReport::Read);
        QCOMPARE(names(), QStringList { "Anna" });
        QCOMPARE(QvOddFile::identityAt(path), removed ? QString() : was);
        QCOMPARE(readAll(NamesFilePath()), record("Anna"));
    }

    // The folders decide where the directory lives, over two starts: a
    // program folder that can be written holds it (read there, or while it
    // has none, from the per-user folder); otherwise the per-user folder
    // does (read there, or while it has none, from the program's folder).
    // No file dates and no record left in an older settings file count; a
    // file that was not read is never written.
    void directoryPlace_data()
    {
        QTest::addColumn<QString>("inProgram"); // the person in each file ("" none)
        QTest::addColumn<QString>("inUser");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<int>("userNewerBy"); // seconds
        QTest::addColumn<QString>("recorded"); // NamesFile in an older settings file: "program", "user" or ""
        QTest::addColumn<QString>("read");
        QTest::addColumn<bool>("savedInUser");
        QTest::addColumn<bool>("moved");
        const int month = 30 * 86400;
        QTest::newRow("writable, its own file") << "Pam"
                                                << "" << false << 0 << ""
                                                << "Pam" << false << false;
        QTest::newRow("writable, both: its own") << "Pam"
                                                 << "Uma" << false << 0 << ""
                                                 << "Pam" << false << false;
        QTest::newRow("writable, both, the per-user file dated a month ahead: its own") << "Pam"
                                                                                        << "Uma" << false << month << ""
                                                                                        << "Pam" << false << false;
        QTest::newRow("writable, both, an older record of the per-user file: its own") << "Pam"
                                                                                       << "Uma" << false << 60 << "user"
                                                                                       << "Pam" << false << false;
        QTest::newRow("writable, none there yet: the per-user file, saved beside the program")
            << ""
            << "Uma" << false << 0 << ""
            << "Uma" << false << false;
        QTest::newRow("writable, none anywhere") << ""
                                                 << "" << false << 0 << ""
                                                 << "" << false << false;
        QTest::newRow("read-only, its own file: read, saved in the per-user folder") << "Pam"
                                                                                     << "" << true << 0 << ""
                                                                                     << "Pam" << true << true;
        QTest::newRow("read-only, both: the per-user file") << "Pam"
                                                            << "Uma" << true << 0 << ""
                                                            << "Uma" << true << false;
        QTest::newRow("read-only, both, its own dated a month ahead: the per-user file")
            << "Pam"
            << "Uma" << true << -month << ""
            << "Uma" << true << false;
        QTest::newRow("read-only, both, an older record of its own: the per-user file")
            << "Pam"
            << "Uma" << true << -60 << "program"
            << "Uma" << true << false;
        QTest::newRow("read-only, only the per-user file") << ""
                                                           << "Uma" << true << 0 << ""
                                                           << "Uma" << true << false;
        QTest::newRow("read-only, none anywhere: nothing to tell") << ""
                                                                   << "" << true << 0 << ""
                                                                   << "" << true << false;
    }
    void directoryPlace()
    {
        QFETCH(QString, inProgram);
        QFETCH(QString, inUser);
        QFETCH(bool, readOnly);
        QFETCH(int, userNewerBy);
        QFETCH(QString, recorded);
        QFETCH(QString, read);
        QFETCH(bool, savedInUser);
        QFETCH(bool, moved);
        QvTestEnv env;
        const auto [program, user] = installedFolders(env, false);
        const QString inProgramFile = QDir(program).filePath(QStringLiteral("qvnames.dat"));
        const QString inUserFile = QDir(user).filePath(QStringLiteral("qvnames.dat"));
        const QDateTime base = QDateTime::currentDateTimeUtc().addSecs(-3600);
        const auto put = [&](const QString &path, const QString &who, int age) {
            if (who.isEmpty())
                return;
            QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
            writeAll(path, record(who.toLatin1()));
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(base.addSecs(age), QFileDevice::FileModificationTime));
        };
        put(inProgramFile, inProgram, 0);
        put(inUserFile, inUser, userNewerBy);
        if (!recorded.isEmpty())
            SaveSettingStr(QStringLiteral("NamesFile"), recorded == QLatin1String("user") ? inUserFile : inProgramFile);
        const QString savedTo = savedInUser ? inUserFile : inProgramFile;
        const QString other = savedInUser ? inProgramFile : inUserFile;
        const QByteArray otherBefore = readAll(other);

        std::unique_ptr<QvReadOnlyFolder> lock;
        if (readOnly) {
            lock = std::make_unique<QvReadOnlyFolder>(program);
            QVERIFY(lock->active());
        }
        for (int start = 0; start < 2; ++start) {
            ClearPeople();
            const NamesPlace place = PlaceNames();
            QCOMPARE(place.folder, savedInUser ? user : program);
            const NamesFileReport r = LoadNames(place);
            QStringList expected;
            if (!read.isEmpty())
                expected << read;
            for (int i = 0; i < start; ++i)
                expected << QStringLiteral("New%1").arg(i);
            QCOMPARE(r.status, expected.isEmpty() ? NamesFileReport::Missing : NamesFileReport::Read);
            QCOMPARE(names(), expected);
            if (start == 1)
                QCOMPARE(r.path, savedTo);
            store(PersonCount,
                { QStringLiteral("New%1").arg(start), {}, {}, {}, QDate(1980, 1, 1), QStringLiteral("M"), 3 });
            PersonCount = static_cast<qint16>(PersonCount + 1);
            const NamesFileReport saved = SaveNames();
            QCOMPARE(saved.status, NamesFileReport::Saved);
            QCOMPARE(saved.path, savedTo);
            QVERIFY(saved.leftAlone.isEmpty());
            // Told as it moves, once.
            QCOMPARE(saved.movedToUserFolder, moved && start == 0);
            // The file not read is never written.
            QCOMPARE(readAll(other), otherBefore);
        }
        // Nothing about it is kept in the settings.
        QCOMPARE(GetSettingStr(QStringLiteral("NamesFile"), QString()),
            recorded.isEmpty()                      ? QString()
                : recorded == QLatin1String("user") ? inUserFile
                                                    : inProgramFile);
    }

    // A save writes only the file this run read, unchanged since, or where
    // there was none. Another program's file found there is left as it is,
    // and the people are saved beside it, in a name taken by nothing else.
    void saveWritesOnlyTheFileRead_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("why");
        QTest::addColumn<QString>("beside");
        QTest::newRow("unchanged") << ""
                                   << ""
                                   << "";
        QTest::newRow("written again by another program") << "rewritten"
                                                          << "has been changed by another program since it was read"
                                                          << "qvnames.dat.new";
        QTest::newRow("replaced by another file") << "replaced"
                                                  << "has been changed by another program since it was read"
                                                  << "qvnames.dat.new";
        QTest::newRow("replaced, the first free name taken") << "replaced, .new taken"
                                                             << "has been changed by another program since it was read"
                                                             << "qvnames.dat.new2";
        QTest::newRow("removed: a new file") << "removed"
                                             << ""
                                             << "";
        QTest::newRow("a named pipe in its place") << "pipe"
                                                   << "is a named pipe, not a file"
                                                   << "qvnames.dat.new";
    }
    void saveWritesOnlyTheFileRead()
    {
        QFETCH(QString, meanwhile);
        QFETCH(QString, why);
        QFETCH(QString, beside);
        QvTestEnv env;
        const QString path = NamesFilePath();
        writeAll(path, record("Anna"));
        QCOMPARE(LoadNames().status, NamesFileReport::Read);
        store(1, { QStringLiteral("Boris"), {}, {}, {}, QDate(1980, 1, 1), QStringLiteral("M"), 3 });
        PersonCount = 2;
        const QByteArray theirs = record("Theirs") + record("Other");
        std::unique_ptr<QvPipeWatch> watch;
        if (meanwhile == QLatin1String("rewritten")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(theirs);
        } else if (meanwhile.startsWith(QLatin1String("replaced"))) {
            writeAll(env.file(QStringLiteral("theirs")), theirs);
            QVERIFY(::rename(QFile::encodeName(env.file(QStringLiteral("theirs"))).constData(),
                        QFile::encodeName(path).constData())
                == 0);
            if (meanwhile.endsWith(QLatin1String(".new taken")))
                writeAll(path + QStringLiteral(".new"), "kept");
        } else if (meanwhile == QLatin1String("removed")) {
            QVERIFY(QFile::remove(path));
        } else if (meanwhile == QLatin1String("pipe")) {
            QVERIFY(QFile::remove(path));
            QVERIFY(qvMakePipe(path));
            watch = std::make_unique<QvPipeWatch>(path);
        }
        const NamesFileReport saved = SaveNames();
        QCOMPARE(saved.status, NamesFileReport::Saved);
        if (watch)
            QVERIFY2(!watch->stuck(), "the save opened the pipe");
        if (beside.isEmpty()) {
            QCOMPARE(saved.path, path);
            QVERIFY(saved.leftAlone.isEmpty());
        } else {
            QCOMPARE(saved.leftAlone, path);
            QCOMPARE(saved.leftAloneWhy, why);
            QCOMPARE(saved.path, env.file(beside));
            if (meanwhile != QLatin1String("pipe"))
                QCOMPARE(readAll(path), theirs);
            if (meanwhile.endsWith(QLatin1String(".new taken")))
                QCOMPARE(readAll(path + QStringLiteral(".new")), QByteArray("kept"));
        }
        ClearPeople();
        QCOMPARE(ReadNamesData(readAll(saved.path)).status, NamesFileReport::Read);
        QCOMPARE(names(), QStringList({ "Anna", "Boris" }));
    }

    // Where the directory is saved holds a file this run did not read (it
    // read the other folder's): that file is left as it is, and the people
    // are saved beside it.
    void fileNotReadIsLeftAlone_data()
    {
        QTest::addColumn<bool>("turnsReadOnly");
        QTest::addColumn<QString>("leftIn");
        QTest::newRow("a file appears beside the program") << false << "program";
        QTest::newRow("the program's folder turns read-only, the per-user folder has a file") << true << "user";
    }
    void fileNotReadIsLeftAlone()
    {
        QFETCH(bool, turnsReadOnly);
        QFETCH(QString, leftIn);
        QvTestEnv env;
        const auto [program, user] = installedFolders(env, true);
        const QString inProgram = QDir(program).filePath(QStringLiteral("qvnames.dat"));
        const QString inUser = QDir(user).filePath(QStringLiteral("qvnames.dat"));
        writeAll(inUser, record("Uma"));
        if (turnsReadOnly)
            writeAll(inProgram, record("Pam"));
        QCOMPARE(LoadNames().path, turnsReadOnly ? inProgram : inUser);
        store(1, { QStringLiteral("New"), {}, {}, {}, QDate(1980, 1, 1), QStringLiteral("M"), 3 });
        PersonCount = 2;
        if (!turnsReadOnly)
            writeAll(inProgram, record("Theirs"));
        const QByteArray programBefore = readAll(inProgram);
        std::unique_ptr<QvReadOnlyFolder> lock;
        if (turnsReadOnly)
            lock = std::make_unique<QvReadOnlyFolder>(program);
        const NamesFileReport saved = SaveNames();
        lock.reset();
        QCOMPARE(saved.status, NamesFileReport::Saved);
        const QString left = leftIn == QLatin1String("program") ? inProgram : inUser;
        QCOMPARE(saved.leftAlone, left);
        QCOMPARE(saved.leftAloneWhy, QStringLiteral("is not the one this session read"));
        QCOMPARE(saved.path, left + QStringLiteral(".new"));
        QVERIFY(!saved.movedToUserFolder);
        QCOMPARE(readAll(inProgram), programBefore);
        QCOMPARE(readAll(inUser), record("Uma"));
        ClearPeople();
        QCOMPARE(ReadNamesData(readAll(saved.path)).status, NamesFileReport::Read);
        QCOMPARE(names().last(), QStringLiteral("New"));
    }

    // Whether the session changed the directory: what a save would write
    // against what was read or last saved, whatever the file's encoding.
    void changedSinceReadOrSaved()
    {
        QvTestEnv env;
        // An older version's file, in the single-byte code page.
        writeAll(NamesFilePath(),
            "N0Ren\xe9"
            "e\r\nL0X\r\nD001-Feb-1960\r\nS0F\r\nH04\r\n");
        QCOMPARE(LoadNames().status, NamesFileReport::Read);
        QVERIFY(!NamesChanged());
        Surname(0) = QStringLiteral("Y");
        QVERIFY(NamesChanged());
        Surname(0) = QStringLiteral("X");
        QVERIFY(!NamesChanged());
        PersonCount = 0;
        QVERIFY(NamesChanged());
        PersonCount = 1;
        Telephone(0) = QStringLiteral("1");
        QCOMPARE(SaveNames().status, NamesFileReport::Saved);
        QVERIFY(!NamesChanged());
        // Nothing read: any person is a change.
        QvTestEnv fresh;
        QCOMPARE(LoadNames().status, NamesFileReport::Missing);
        QVERIFY(!NamesChanged());
        store(0, { QStringLiteral("A"), {}, {}, {}, QDate(1980, 1, 1), QStringLiteral("F"), 3 });
        PersonCount = 1;
        QVERIFY(NamesChanged());
    }

    // A file dated ahead in a read-only program folder hides none of the
    // user's saves: once the per-user folder has one, it is the one read.
    void futureDatedFileInAReadOnlyFolder()
    {
        QvTestEnv env;
        const auto [program, user] = installedFolders(env, true);
        const QString inProgram = QDir(program).filePath(QStringLiteral("qvnames.dat"));
        writeAll(inProgram, record("Old"));
        {
            QFile f(inProgram);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(QDateTime::currentDateTimeUtc().addDays(365), QFileDevice::FileModificationTime));
        }
        const QByteArray old = readAll(inProgram);
        QvReadOnlyFolder lock(program);
        QVERIFY(lock.active());
        // The first start reads the only file there is; the exit saves in the user's folder.
        QCOMPARE(LoadNames().path, inProgram);
        store(1, { QStringLiteral("Added"), {}, {}, {}, QDate(1980, 1, 1), QStringLiteral("F"), 3 });
        PersonCount = 2;
        const NamesFileReport saved = SaveNames();
        QCOMPARE(saved.status, NamesFileReport::Saved);
        QVERIFY(saved.movedToUserFolder);
        QFile::remove(env.settingsFile());
        for (int start = 0; start < 2; ++start) {
            ClearPeople();
            QCOMPARE(LoadNames().path, saved.path);
            QCOMPARE(names(), QStringList({ "Old", "Added" }));
            const NamesFileReport again = SaveNames();
            QCOMPARE(again.path, saved.path);
            QVERIFY(!again.movedToUserFolder);
        }
        QCOMPARE(readAll(inProgram), old);
    }

    // The program's folder turns read-only during a session: the save goes
    // to the per-user folder, as a start would have it, and says so. Writable
    // again, the program's folder holds the directory once more: its own
    // file is read, and the per-user file stays as it is, untouched.
    void folderTurnsReadOnly()
    {
        QvTestEnv env;
        const auto [program, user] = installedFolders(env, false);
        const QString inProgram = QDir(program).filePath(QStringLiteral("qvnames.dat"));
        const QString inUser = QDir(user).filePath(QStringLiteral("qvnames.dat"));
        writeAll(inProgram, record("Anna"));
        QCOMPARE(LoadNames().path, inProgram);
        store(1, { QStringLiteral("Boris"), {}, {}, {}, QDate(1980, 1, 1), QStringLiteral("M"), 3 });
        PersonCount = 2;
        QByteArray inUserBefore;
        {
            QvReadOnlyFolder lock(program);
            QVERIFY(lock.active());
            const NamesFileReport saved = SaveNames();
            QCOMPARE(saved.status, NamesFileReport::Saved);
            QVERIFY(saved.movedToUserFolder);
            QCOMPARE(saved.path, inUser);
            ClearPeople();
            QCOMPARE(LoadNames().path, inUser);
            QCOMPARE(names(), QStringList({ "Anna", "Boris" }));
            inUserBefore = readAll(inUser);
        }
        QCOMPARE(readAll(inProgram), record("Anna"));
        ClearPeople();
        QCOMPARE(LoadNames().path, inProgram);
        QCOMPARE(names(), QStringList { "Anna" });
        const NamesFileReport home = SaveNames();
        QCOMPARE(home.path, inProgram);
        QVERIFY(!home.movedToUserFolder);
        QCOMPARE(readAll(inUser), inUserBefore);
    }

    // A damaged file in a read-only folder is kept byte for byte beside where
    // the save goes, and its own file stays as it is.
    void damagedFileInAReadOnlyFolder()
    {
        QvTestEnv env;
        const auto [program, user] = installedFolders(env, false);
        const QString path = QDir(program).filePath(QStringLiteral("qvnames.dat"));
        QVERIFY(QFile::copy(QStringLiteral(QV_TEST_DATA_DIR "/names_bad_middle.dat"), path));
        const QByteArray original = readAll(path);
        QvReadOnlyFolder lock(program);
        QVERIFY(lock.active());
        const NamesFileReport r = LoadNames();
        QCOMPARE(r.status, NamesFileReport::Damaged);
        QCOMPARE(r.path, path);
        QCOMPARE(r.backupPath, QDir(user).filePath(QStringLiteral("qvnames.bak")));
        QCOMPARE(readAll(r.backupPath), original);
        QCOMPARE(PersonCount, qint16(3));
        QCOMPARE(SaveNames().status, NamesFileReport::Saved);
        QCOMPARE(readAll(path), original);
        QCOMPARE(readAll(r.backupPath), original);
    }

    // Something that is no file in a read-only folder cannot be set aside:
    // it does not stop the saves, which go to the per-user folder and leave
    // it as it is.
    void uncopyableFileInAReadOnlyFolder()
    {
        QvTestEnv env;
        const QString program = env.file(QStringLiteral("program"));
        const QString user = env.file(QStringLiteral("user"));
        const QString path = QDir(program).filePath(QStringLiteral("qvnames.dat"));
        QVERIFY(QDir().mkpath(path));
        realFolders(program, user);
        QvReadOnlyFolder lock(program);
        QVERIFY(lock.active());
        const NamesPlace place = PlaceNames();
        QCOMPARE(place.folder, user);
        QCOMPARE(place.oddFiles.size(), 1);
        QCOMPARE(place.oddFiles[0].error, QStringLiteral("Permission denied"));
        const NamesFileReport r = LoadNames(place);
        QCOMPARE(r.status, NamesFileReport::Missing);
        QCOMPARE(PersonCount, qint16(0));
        store(0, { QStringLiteral("A"), {}, {}, {}, QDate(1980, 1, 1), QStringLiteral("F"), 3 });
        PersonCount = 1;
        const NamesFileReport saved = SaveNames();
        QCOMPARE(saved.status, NamesFileReport::Saved);
        QCOMPARE(saved.path, QDir(user).filePath(QStringLiteral("qvnames.dat")));
        QVERIFY(QFileInfo(path).isDir());
    }

    // Leftovers of a killed save go from the folder the directory lives in,
    // not from the other one, where another copy of the program may be
    // saving right now.
    void saveLeftoversWhereTheDirectoryLives_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("the program's folder holds it") << false;
        QTest::newRow("the per-user folder holds it") << true;
    }
    void saveLeftoversWhereTheDirectoryLives()
    {
        QFETCH(bool, readOnly);
        QvTestEnv env;
        const auto [program, user] = installedFolders(env, true);
        const QString inProgram = QDir(program).filePath(QStringLiteral(".qvnames.dat.qv-saving-k1L2m3"));
        const QString inUser = QDir(user).filePath(QStringLiteral(".qvnames.dat.qv-saving-Q9w8E7"));
        writeAll(inProgram, record("A"));
        writeAll(inUser, record("A"));
        std::unique_ptr<QvReadOnlyFolder> lock;
        if (readOnly)
            lock = std::make_unique<QvReadOnlyFolder>(program);
        QCOMPARE(LoadNames().status, NamesFileReport::Missing);
        QCOMPARE(QFile::exists(inProgram), readOnly);
        QCOMPARE(QFile::exists(inUser), !readOnly);
    }

    // A link in the directory's place that leads to no file that can be read
    // (a share not mounted yet, a folder moved) is the user's set-up: never
    // renamed, replaced or opened. The folder it is in cannot take the
    // directory: beside the program, the per-user folder takes it; where no
    // other folder can, nothing is saved, and the reason names the link.
    void linkIsNeverRenamed_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("where"); // "program", "user" or "only" (the one folder there is)
        QTest::addColumn<bool>("readOnlyProgram");
        QTest::addColumn<QString>("savedIn"); // "program", "user" or "" (nowhere)
        for (const QString &kind : QvOddFile::linkKinds()) {
            const auto row = [&kind](const char *name) {
                return &QTest::newRow(qPrintable(kind + QLatin1Char(' ') + QLatin1String(name)));
            };
            *row("beside the program") << kind << "program" << false << "user";
            *row("beside a read-only program") << kind << "program" << true << "user";
            *row("in the per-user folder") << kind << "user" << false << "program";
            *row("in the per-user folder, a read-only program folder") << kind << "user" << true << "";
            *row("in the only folder") << kind << "only" << false << "";
        }
    }
    void linkIsNeverRenamed()
    {
        QFETCH(QString, kind);
        QFETCH(QString, where);
        QFETCH(bool, readOnlyProgram);
        QFETCH(QString, savedIn);
        QvTestEnv env;
        Folders folders { env.dir(), QString() };
        if (where != QLatin1String("only"))
            folders = installedFolders(env, true);
        const QString path = NamesFileIn(where == QLatin1String("user") ? folders.user : folders.program);
        QvOddFile odd(kind, path);
        QVERIFY(odd.made());
        const QString target = QFileInfo(path).symLinkTarget();
        std::unique_ptr<QvReadOnlyFolder> lock;
        if (readOnlyProgram) {
            lock = std::make_unique<QvReadOnlyFolder>(folders.program);
            QVERIFY(lock->active());
        }
        const NamesPlace place = PlaceNames();
        QCOMPARE(place.oddFiles.size(), 1);
        QCOMPARE(place.oddFiles[0].path, path);
        QCOMPARE(place.oddFiles[0].what, odd.what());
        QVERIFY(place.oddFiles[0].link);
        QVERIFY(place.oddFiles[0].keptAs.isEmpty());
        QVERIFY(place.oddFiles[0].error.isEmpty());
        if (where == QLatin1String("program"))
            QCOMPARE(place.programRefusal, readOnlyProgram ? NamesRefusal::FolderShut : NamesRefusal::Link);
        QCOMPARE(LoadNames(place).status, NamesFileReport::Missing);
        store(0, { QStringLiteral("A"), {}, {}, {}, QDate(1980, 1, 1), QStringLiteral("F"), 3 });
        PersonCount = 1;
        const NamesFileReport saved = SaveNames();
        QCOMPARE(QvOddFile::identityAt(path), odd.identity());
        QCOMPARE(QFileInfo(path).symLinkTarget(), target);
        QVERIFY(QvOddFile::identityAt(path + QStringLiteral(".bak")).isEmpty());
        QVERIFY(QvOddFile::identityAt(path + QStringLiteral(".new")).isEmpty());
        if (savedIn.isEmpty()) {
            QCOMPARE(saved.status, NamesFileReport::Failed);
            const QString link = path + QStringLiteral(" is ") + odd.what();
            QCOMPARE(saved.unsavable,
                readOnlyProgram ? QStringLiteral("the program's folder (") + folders.program
                        + QStringLiteral(") cannot be written to, and ") + link
                                : link);
            return;
        }
        const QString file = NamesFileIn(savedIn == QLatin1String("user") ? folders.user : folders.program);
        QCOMPARE(saved.status, NamesFileReport::Saved);
        QCOMPARE(saved.path, file);
        // A new user hears nothing of a move: there was nothing to move.
        QVERIFY(!saved.movedToUserFolder);
        ClearPeople();
        const NamesPlace next = PlaceNames();
        QCOMPARE(LoadNames(next).path, file);
        QCOMPARE(names(), QStringList { "A" });
        QCOMPARE(QvOddFile::identityAt(path), odd.identity());
    }

    // The link to the file read leads nowhere by the time of the save (the
    // share went away meanwhile): it is left as it is, the file it led to is
    // not written, and the save goes to the per-user folder, told as a move.
    void linkLeadsNowhereAtTheSave()
    {
        QvTestEnv env;
        const auto [program, user] = installedFolders(env, true);
        const QString share = env.file(QStringLiteral("share"));
        QVERIFY(QDir().mkpath(share));
        const QString shared = QDir(share).filePath(QStringLiteral("people.dat"));
        writeAll(shared, record("Pam"));
        const QString inProgram = NamesFileIn(program);
        QVERIFY(QFile::link(shared, inProgram));
        const QString link = QvOddFile::identityAt(inProgram);
        QCOMPARE(LoadNames().status, NamesFileReport::Read);
        store(1, { QStringLiteral("New"), {}, {}, {}, QDate(1980, 1, 1), QStringLiteral("F"), 3 });
        PersonCount = 2;
        QVERIFY(QFile::rename(share, share + QStringLiteral(".away")));
        const NamesFileReport saved = SaveNames();
        QCOMPARE(saved.status, NamesFileReport::Saved);
        QCOMPARE(saved.path, NamesFileIn(user));
        QVERIFY(saved.movedToUserFolder);
        QCOMPARE(saved.programRefusal, NamesRefusal::Link);
        QCOMPARE(saved.programProblem,
            inProgram + QStringLiteral(" is a link to ") + shared
                + QStringLiteral(", which cannot be reached (No such file or directory)"));
        QCOMPARE(QvOddFile::identityAt(inProgram), link);
        QCOMPARE(QFileInfo(inProgram).symLinkTarget(), shared);
        QCOMPARE(readAll(share + QStringLiteral(".away/people.dat")), record("Pam"));
        QVERIFY(!QFileInfo::exists(share));
        ClearPeople();
        QCOMPARE(ReadNamesData(readAll(saved.path)).status, NamesFileReport::Read);
        QCOMPARE(names(), QStringList({ "Pam", "New" }));
    }

    // A save replaces the directory file with its permissions, and writes
    // through a link to it, which stays the link the user made; nothing of
    // the save is left beside either.
    void saveKeepsTheFileAsMade_data()
    {
        QTest::addColumn<QString>("made"); // "file", "link", "relative link", "link into another folder"
        QTest::addColumn<int>("mode");
        QTest::newRow("a file of mode 0600") << "file" << 0600;
        QTest::newRow("a file of mode 0640") << "file" << 0640;
        QTest::newRow("a file of mode 0664") << "file" << 0664;
        QTest::newRow("a link to a file") << "link" << 0644;
        QTest::newRow("a relative link to a file") << "relative link" << 0600;
        QTest::newRow("a link into another folder") << "link into another folder" << 0640;
    }
    void saveKeepsTheFileAsMade()
    {
        QFETCH(QString, made);
        QFETCH(int, mode);
        QvTestEnv env;
        const QString path = NamesFilePath();
        const QString elsewhere = env.file(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(elsewhere));
        QString file = path;
        QString linkText;
        if (made == QLatin1String("link into another folder")) {
            file = QDir(elsewhere).filePath(QStringLiteral("people.txt"));
            linkText = file;
        } else if (made != QLatin1String("file")) {
            file = env.file(QStringLiteral("people.txt"));
            linkText = made == QLatin1String("link") ? file : QStringLiteral("people.txt");
        }
        writeAll(file, record("Anna"));
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), mode_t(mode)), 0);
        if (!linkText.isEmpty())
            QVERIFY(QFile::link(linkText, path));
        const auto listing = [](const QString &folder) {
            return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        };
        const QStringList before = listing(env.dir()) + listing(elsewhere);
        QCOMPARE(LoadNames().status, NamesFileReport::Read);
        store(1, { QStringLiteral("Boris"), {}, {}, {}, QDate(1980, 1, 1), QStringLiteral("M"), 3 });
        PersonCount = 2;
        const NamesFileReport saved = SaveNames();
        QCOMPARE(saved.status, NamesFileReport::Saved);
        QCOMPARE(saved.path, path);
        struct stat st;
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &st), 0);
        if (linkText.isEmpty()) {
            QVERIFY(S_ISREG(st.st_mode));
        } else {
            QVERIFY2(S_ISLNK(st.st_mode), "the link was replaced");
            QCOMPARE(QFile::encodeName(linkText), [&path] {
                char buffer[4096];
                const ssize_t n = ::readlink(QFile::encodeName(path).constData(), buffer, sizeof buffer);
                return n > 0 ? QByteArray(buffer, n) : QByteArray();
            }());
        }
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 07777), mode);
        QCOMPARE(listing(env.dir()) + listing(elsewhere), before);
        ClearPeople();
        QCOMPARE(ReadNamesData(readAll(file)).status, NamesFileReport::Read);
        QCOMPARE(names(), QStringList({ "Anna", "Boris" }));
    }

    // A directory file the user cannot write is never replaced, whoever the
    // user is: as root, a file nobody may write (made read-only on purpose);
    // as a plain user, their own read-only file or another user's (a run
    // under sudo left it). Beside the program, the per-user folder takes the
    // directory, the move is told, and the file stays as it was; in the only
    // folder, nothing can be saved and the reason names the file. A file the
    // user can write is replaced, as ever.
    void readOnlyDirectoryFile_data()
    {
        QTest::addColumn<bool>("asOtherUser");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("rootsFile"); // the file belongs to root, not to the user
        QTest::addColumn<QString>("folders"); // "two" or "one"
        QTest::addColumn<bool>("duringSession"); // made read-only after the start
        QTest::addColumn<QString>("why"); // after the file's name; "" it is replaced
        const QString readOnly = QStringLiteral("is read-only");
        const QString denied = QStringLiteral("cannot be written to (Permission denied)");
        QTest::newRow("as root, mode 0444") << false << 0444 << true << "two" << false << readOnly;
        QTest::newRow("as root, mode 0444, made so during the session")
            << false << 0444 << true << "two" << true << readOnly;
        QTest::newRow("as root, mode 0444, the only folder") << false << 0444 << true << "one" << false << readOnly;
        QTest::newRow("as root, mode 0644: replaced") << false << 0644 << true << "two" << false << "";
        QTest::newRow("as a user, mode 0444") << true << 0444 << false << "two" << false << readOnly;
        QTest::newRow("as a user, mode 0400") << true << 0400 << false << "two" << false << readOnly;
        QTest::newRow("as a user, mode 0444, made so during the session")
            << true << 0444 << false << "two" << true << readOnly;
        QTest::newRow("as a user, mode 0444, the only folder") << true << 0444 << false << "one" << false << readOnly;
        QTest::newRow("as a user, root's file of mode 0644") << true << 0644 << true << "two" << false << denied;
        QTest::newRow("as a user, root's file of mode 0644, the only folder")
            << true << 0644 << true << "one" << false << denied;
        QTest::newRow("as a user, their own file of mode 0644: replaced")
            << true << 0644 << false << "two" << false << "";
    }
    void readOnlyDirectoryFile()
    {
        QFETCH(bool, asOtherUser);
        QFETCH(int, mode);
        QFETCH(bool, rootsFile);
        QFETCH(QString, folders);
        QFETCH(bool, duringSession);
        QFETCH(QString, why);
        QvTestEnv env;
        const bool two = folders == QLatin1String("two");
        const Folders where = two ? installedFolders(env, false) : Folders { env.dir(), QString() };
        const QString inProgram = NamesFileIn(where.program);
        const QString inUser = two ? NamesFileIn(where.user) : QString();
        const QByteArray old = record("Pam");
        writeAll(inProgram, old);
        const QByteArray name = QFile::encodeName(inProgram);
        if (asOtherUser) {
            // The user's own folders (the test's folder only to pass through).
            QCOMPARE(::chmod(QFile::encodeName(env.dir()).constData(), 0755), 0);
            for (const QString &folder : { where.program, where.user })
                if (!folder.isEmpty())
                    QVERIFY(QDir().mkpath(folder)
                        && ::chown(QFile::encodeName(folder).constData(), QvOtherUser, QvOtherUser) == 0);
            if (!rootsFile)
                QCOMPARE(::chown(name.constData(), QvOtherUser, QvOtherUser), 0);
        }
        if (!duringSession)
            QCOMPARE(::chmod(name.constData(), mode_t(mode)), 0);
        struct stat was;
        QCOMPARE(::stat(name.constData(), &was), 0);

        // What happens, told as lines the same whoever runs it.
        const auto session = [&]() -> QString {
            QStringList out;
            const auto named = [&](const QString &path) {
                return path.isEmpty()   ? QStringLiteral("nothing")
                    : path == inProgram ? QStringLiteral("beside the program")
                    : path == inUser    ? QStringLiteral("in the per-user folder")
                                        : path;
            };
            ClearPeople();
            const NamesPlace place = PlaceNames();
            out << QStringLiteral("lives ") + named(NamesFileIn(place.folder));
            LoadNames(place);
            out << QStringLiteral("read ") + names().join(QLatin1Char(','));
            if (duringSession)
                ::chmod(name.constData(), mode_t(mode));
            store(PersonCount, { QStringLiteral("New"), {}, {}, {}, QDate(1980, 1, 1), QStringLiteral("F"), 3 });
            PersonCount = static_cast<qint16>(PersonCount + 1);
            const NamesFileReport saved = SaveNames();
            out << QStringLiteral("saved ")
                    + (saved.status == NamesFileReport::Saved ? named(saved.path) : QStringLiteral("nowhere"));
            out << QStringLiteral("moved %1").arg(saved.movedToUserFolder);
            out << QStringLiteral("why ") + saved.programProblem + saved.unsavable;
            ClearPeople();
            LoadNames(PlaceNames());
            out << QStringLiteral("next start ") + names().join(QLatin1Char(','));
            return out.join(QLatin1Char('\n'));
        };
        const QString happened = asOtherUser ? qvRunAsOtherUser(session) : session();

        QStringList expected;
        const QString problem = inProgram + QLatin1Char(' ') + why;
        if (why.isEmpty())
            expected << "lives beside the program"
                     << "read Pam"
                     << "saved beside the program"
                     << "moved 0"
                     << "why "
                     << "next start Pam,New";
        else if (!two)
            expected << "lives beside the program"
                     << "read Pam"
                     << "saved nowhere"
                     << "moved 0" << QStringLiteral("why ") + problem << "next start Pam";
        else
            expected << (duringSession ? "lives beside the program" : "lives in the per-user folder") << "read Pam"
                     << "saved in the per-user folder"
                     << "moved 1" << QStringLiteral("why ") + problem << "next start Pam,New";
        QCOMPARE(happened, expected.join(QLatin1Char('\n')));
        if (why.isEmpty())
            return;
        // As the user made it: the same file, its bytes, its mode.
        struct stat now;
        QCOMPARE(::stat(name.constData(), &now), 0);
        QCOMPARE(now.st_ino, was.st_ino);
        QCOMPARE(int(now.st_mode & 07777), mode);
        QCOMPARE(readAll(inProgram), old);
    }

    // The program's disk is full: the save goes to the per-user folder and
    // says so, the file beside the program stays as it was, and nothing of
    // the save is left there. While the disk stays full the per-user file is
    // read, and the one beside the program named; with room again, the one
    // beside the program is read. Where the per-user folder has no room
    // either, the save fails with the system's reason and writes nothing.
    void fullProgramDisk_data()
    {
        QTest::addColumn<bool>("hadFile"); // a directory beside the program before
        QTest::addColumn<bool>("userDiskFull");
        QTest::newRow("a directory beside the program") << true << false;
        QTest::newRow("a new user") << false << false;
        QTest::newRow("no room in the per-user folder either") << true << true;
    }
    void fullProgramDisk()
    {
        QFETCH(bool, hadFile);
        QFETCH(bool, userDiskFull);
        QvTestEnv env;
        const auto [program, user] = installedFolders(env, true);
        // Room for the directory, until it is filled.
        QvSmallDisk disk(program, 1024 * 1024);
        QVERIFY2(disk.error().isEmpty(), qPrintable(disk.error()));
        std::unique_ptr<QvSmallDisk> userDisk;
        if (userDiskFull) {
            userDisk = std::make_unique<QvSmallDisk>(user);
            QVERIFY2(userDisk->error().isEmpty(), qPrintable(userDisk->error()));
        }
        const QString inProgram = NamesFileIn(program);
        const QString inUser = NamesFileIn(user);
        if (hadFile)
            writeAll(inProgram, record("Pam"));
        const NamesPlace place = PlaceNames();
        QCOMPARE(place.folder, program);
        LoadNames(place);
        store(PersonCount, { QStringLiteral("New"), {}, {}, {}, QDate(1980, 1, 1), QStringLiteral("F"), 3 });
        PersonCount = static_cast<qint16>(PersonCount + 1);
        const QStringList people = names();
        QVERIFY(disk.fill());
        if (userDisk)
            QVERIFY(userDisk->fill());

        const NamesFileReport saved = SaveNames();
        const QStringList programFiles = hadFile ? QStringList { ".filler", "qvnames.dat" } : QStringList { ".filler" };
        QCOMPARE(QDir(program).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            programFiles);
        QCOMPARE(readAll(inProgram), hadFile ? record("Pam") : QByteArray());
        if (userDiskFull) {
            QCOMPARE(saved.status, NamesFileReport::Failed);
            QCOMPARE(saved.error, QStringLiteral("No space left on device"));
            QVERIFY(saved.unsavable.isEmpty());
            QCOMPARE(QDir(user).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                QStringList { ".filler" });
            return;
        }
        QCOMPARE(saved.status, NamesFileReport::Saved);
        QCOMPARE(saved.path, inUser);
        QVERIFY(saved.movedToUserFolder);
        QCOMPARE(saved.programRefusal, NamesRefusal::NoRoom);
        QCOMPARE(saved.programProblem,
            QStringLiteral("the program's folder (") + program
                + QStringLiteral(") has no room for the directory (No space left on device)"));

        ClearPeople();
        NamesPlace next = PlaceNames();
        QCOMPARE(next.folder, user);
        QCOMPARE(next.programRefusal, NamesRefusal::NoRoom);
        NamesFileReport r = LoadNames(next);
        QCOMPARE(r.path, inUser);
        QCOMPARE(names(), people);
        QCOMPARE(r.otherFile, hadFile ? inProgram : QString());

        QVERIFY(QFile::remove(QDir(program).filePath(QStringLiteral(".filler"))));
        ClearPeople();
        next = PlaceNames();
        QCOMPARE(next.folder, program);
        r = LoadNames(next);
        QCOMPARE(names(), hadFile ? QStringList { "Pam" } : people);
        QVERIFY(r.otherFile.isEmpty());
    }

    // Read from the per-user folder while the program's folder holds a
    // directory file with other people, as a save would write them (the
    // file's encoding and line ends do not count): that file is named, so
    // that its people do not vanish from view without a word.
    void programFileWithOtherPeople_data()
    {
        QTest::addColumn<QByteArray>("inProgram"); // "" none
        QTest::addColumn<QByteArray>("inUser");
        QTest::addColumn<bool>("readOnly"); // the program's folder
        QTest::addColumn<bool>("told");
        const QByteArray older = "N0Ren\xe9"
                                 "e\nL0X\nD001-Feb-1960\nS0F\nH04\n";
        ClearPeople();
        ReadNamesData(older);
        const QByteArray asSaved = NamesFileData();
        QTest::newRow("an older per-user file") << record("Pam") + record("Uma") << record("Uma") << true << true;
        QTest::newRow("one person changed") << record("Pam") << record("Pam", "P0123\r\n") << true << true;
        QTest::newRow("the same file") << record("Pam") << record("Pam") << true << false;
        QTest::newRow("the same people, another encoding and line ends") << older << asSaved << true << false;
        QTest::newRow("no file beside the program") << QByteArray() << record("Uma") << true << false;
        QTest::newRow("none in the per-user folder") << record("Pam") << QByteArray() << true << false;
        QTest::newRow("read beside the program") << record("Pam") << record("Uma") << false << false;
    }
    void programFileWithOtherPeople()
    {
        QFETCH(QByteArray, inProgram);
        QFETCH(QByteArray, inUser);
        QFETCH(bool, readOnly);
        QFETCH(bool, told);
        QvTestEnv env;
        const auto [program, user] = installedFolders(env, true);
        if (!inProgram.isEmpty())
            writeAll(NamesFileIn(program), inProgram);
        if (!inUser.isEmpty())
            writeAll(NamesFileIn(user), inUser);
        std::unique_ptr<QvReadOnlyFolder> lock;
        if (readOnly) {
            lock = std::make_unique<QvReadOnlyFolder>(program);
            QVERIFY(lock->active());
        }
        ClearPeople();
        const NamesFileReport r = LoadNames(PlaceNames());
        QCOMPARE(r.otherFile, told ? NamesFileIn(program) : QString());
        // The people shown are the file's read, never the other's.
        const QByteArray shown = NamesFileData();
        ClearPeople();
        ReadNamesData(readAll(r.path));
        QCOMPARE(shown, NamesFileData());
    }

    void removeMovesLaterPeopleDown()
    {
        QvTestEnv env;
        store(0,
            { QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("1"), { "a0", "a1", "a2", "a3", "a4" },
                QDate(1950, 1, 1), QStringLiteral("M"), -1 });
        store(1,
            { QStringLiteral("B"), QStringLiteral("b"), QStringLiteral("2"), { "b0", "b1", "b2", "b3", "b4" },
                QDate(1960, 2, 2), QStringLiteral("F"), 6 });
        store(2,
            { QStringLiteral("C"), QStringLiteral("c"), QStringLiteral("3"), { "c0", "c1", "c2", "c3", "c4" },
                QDate(1970, 3, 3), QStringLiteral("M"), 11 });
        AddressLines(2, 5) = QStringLiteral("c5");
        Age(2) = 56;
        PersonCount = 3;
        CurrentPerson = 2;
        RemovePerson(0);
        QCOMPARE(PersonCount, qint16(2));
        QCOMPARE(CurrentPerson, qint16(1)); // still C
        QCOMPARE(FirstName(0), QStringLiteral("B"));
        QCOMPARE(AddressLines(0, 4), QStringLiteral("b4"));
        QCOMPARE(FirstName(1), QStringLiteral("C"));
        QCOMPARE(Surname(1), QStringLiteral("c"));
        QCOMPARE(Telephone(1), QStringLiteral("3"));
        QCOMPARE(AddressLines(1, 0), QStringLiteral("c0"));
        QCOMPARE(AddressLines(1, 5), QStringLiteral("c5"));
        QCOMPARE(BirthDate(1), QDate(1970, 3, 3));
        QCOMPARE(Sex(1), QStringLiteral("M"));
        QCOMPARE(BirthHourBand(1), qint16(11));
        QCOMPARE(Age(1), qint16(56));

        RemovePerson(1); // the current person goes: the first one is current
        QCOMPARE(CurrentPerson, qint16(0));
        QCOMPARE(PersonCount, qint16(1));
        QVERIFY_THROWS_EXCEPTION(QvRuntime::QvError, RemovePerson(1));
    }

    void bandTexts()
    {
        QCOMPARE(BirthHourBandText(-1), QStringLiteral("00:00 - 00:59"));
        QCOMPARE(BirthHourBandText(0), QStringLiteral("01:00 - 02:59"));
        QCOMPARE(BirthHourBandText(4), QStringLiteral("09:00 - 10:59"));
        QCOMPARE(BirthHourBandText(10), QStringLiteral("21:00 - 22:59"));
        QCOMPARE(BirthHourBandText(11), QStringLiteral("23:00 - 23:59"));
    }
};

QTEST_GUILESS_MAIN(TestPeople)
#include "tst_people.moc"
