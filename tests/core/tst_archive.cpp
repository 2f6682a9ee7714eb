// The picture archives are outside input: the built ones must give every member
// by number and by description, and a bad archive or member must give "no member"
// without touching the target file or writing anywhere else.
#include <QtTest>

#include <QDir>
#include <QFile>

#include "QvArchive.h"
#include "QvGlobal.h"
#include "QvTestSupport.h"

#include <sys/stat.h>

namespace {

// Bitwise CRC-32 in the reflected form ZIP uses: start with all bits set, fold in each byte low
// bit first, invert at the end. Empty data gives 0, since the start value is simply inverted.
quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xffffffffu;
    for (const char ch : data) {
        // The cast keeps bytes from 0x80 up from being sign-extended where char is signed, which
        // would also flip the upper 24 bits of the sum.
        crc ^= static_cast<quint8>(ch);
        // The mask 0 - (crc & 1) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied without a branch.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// One member for makeZip. It stays an aggregate so that tests can write { "one", "1" } and leave
// badCrc false, or add a third value to damage the member.
struct Entry {
    QByteArray name;
    QByteArray data;
    bool badCrc = false;
};

// ZIP numbers are little-endian whatever the host, so the low byte goes first: 0x0800 becomes 00
// 08.
void put16(QByteArray &b, quint16 v)
{
    b.append(char(v & 0xff));
    b.append(char(v >> 8));
}
// Low half first, so the signature 0x04034b50 comes out as the bytes 50 4b 03 04, "PK" and two
// marker bytes.
void put32(QByteArray &b, quint32 v)
{
    put16(b, quint16(v & 0xffff));
    put16(b, quint16(v >> 16));
}

// A stored (uncompressed) ZIP file, written by hand so a test can make any entry it needs.
} // namespace

// QFETCH needs Entry as a metatype for the "bad" column. The macro has to stand at global scope,
// which is why the unnamed namespace is closed before it and opened again after.
Q_DECLARE_METATYPE(Entry)

namespace {

// Local headers and contents go straight to out while the matching directory records gather in
// central, which is appended last with the end record. Names are not checked, so duplicates,
// folder names and path-like names pass through as given. An empty list still gives a well-formed
// archive: a 22-byte end record with zero counts.
QByteArray makeZip(const QList<Entry> &entries)
{
    QByteArray out, central;
    for (const Entry &e : entries) {
        // Flipping one bit of the stored sum leaves the content and both sizes right, so only a
        // reader that checks the CRC can notice the damage.
        const quint32 crc = crc32(e.data) ^ (e.badCrc ? 0x1u : 0u);
        // Must be taken before the local header is appended, as the directory points at the
        // header's first byte. With "one"/"1" first, the header takes 30 + 3 bytes and the content
        // 1, so the second member's offset is 34.
        const quint32 offset = quint32(out.size());
        // Both header kinds share the run of fields from the version needed to the extra-field
        // length. The directory record adds the writer's version in front, and the comment length,
        // disk number, attributes and offset before the name. The field order is fixed by the
        // format.
        auto header = [&](QByteArray &b, bool isCentral) {
            put32(b, isCentral ? 0x02014b50 : 0x04034b50);
            if (isCentral)
                put16(b, 20);
            put16(b, 20);
            put16(b, 0x0800); // names in UTF-8
            put16(b, 0); // stored
            put16(b, 0);
            // Packed date with day 1, month 1 and year 0, that is 1 January 1980: (1 << 5) | 1 =
            // 0x21. A plain zero would mean month 0 and day 0.
            put16(b, 0x21);
            put32(b, crc);
            // Compressed and plain size are equal because the content is stored as it is.
            put32(b, quint32(e.data.size()));
            put32(b, quint32(e.data.size()));
            put16(b, quint16(e.name.size()));
            put16(b, 0);
            if (isCentral) {
                put16(b, 0);
                put16(b, 0);
                put16(b, 0);
                put32(b, 0);
                put32(b, offset);
            }
            b.append(e.name);
        };
        header(out, false);
        out.append(e.data);
        header(central, true);
    }
    // Read before central is appended; afterwards out.size() would point past the directory
    // instead of at its start.
    const quint32 centralOffset = quint32(out.size());
    out.append(central);
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, quint16(entries.size()));
    put16(out, quint16(entries.size()));
    put32(out, quint32(central.size()));
    put32(out, centralOffset);
    put16(out, 0);
    return out;
}

// Replaces any old content. The path is returned so that a call can be nested in a declaration,
// and the file is closed by the time the caller uses it.
QString writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}

// A file that can't be opened reads as empty, so comparing with kKeep also fails when the file has
// vanished.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Cuts the buffer to the returned length, because the buffer itself is longer than the
// description. A result of 0 gives an empty string, which compares equal to QString().
QString descriptionOf(const QString &archive, int member)
{
    QString buffer;
    const int n = QuorvaleGetFileDesc(archive, member, buffer);
    return buffer.left(n);
}

// Put into a target before a call that must fail. It is not empty, so truncating the file and then
// giving up would show as well as overwriting it.
const QByteArray kKeep("keep me as I am");

} // namespace

// Each test makes its own QvTestEnv before it sets or reads the QvGlobal paths. Qt Test pairs a
// slot with the _data slot of the same name and runs it once for each row.
class TestArchive : public QObject {
    Q_OBJECT
private slots:
    void builtArchivesListTheirMembersInOrder()
    {
        QvTestEnv env;
        const QString hex = QvGlobal::HexArchiveFile();
        QCOMPARE(QuorvaleFileCount(hex), 64);
        for (int i = 1; i <= 64; ++i)
            QCOMPARE(descriptionOf(hex, i), QStringLiteral("hex%1").arg(i, 2, 10, QLatin1Char('0')));

        const QString font = QvGlobal::FontArchiveFile();
        // Order matters, since the position is the member number: there is no kua5, so kua6 is
        // member 5 and e0 is member 9.
        const QStringList expected = { "kua1", "kua2", "kua3", "kua4", "kua6", "kua7", "kua8", "kua9", "e0", "e1", "e2",
            "e3", "e4", "e5", "e6", "e7" };
        QCOMPARE(QuorvaleFileCount(font), int(expected.size()));
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(descriptionOf(font, i + 1), expected[i]);
    }

    // The buffer's size says nothing about success; callers have to use the returned length. The
    // start value "old" is shorter than 128, so the first call must resize it.
    void descriptionBufferIsAlways128Characters()
    {
        QvTestEnv env;
        QString buffer = QStringLiteral("old");
        QCOMPARE(QuorvaleGetFileDesc(QvGlobal::HexArchiveFile(), 7, buffer), 5);
        QCOMPARE(buffer.size(), 128);
        QCOMPARE(buffer.left(5), QStringLiteral("hex07"));
        QCOMPARE(QuorvaleGetFileDesc(QvGlobal::HexArchiveFile(), 65, buffer), 0);
        QCOMPARE(buffer.size(), 128);
    }

    void lookupsExtractPngToTheScratchFile_data()
    {
        QTest::addColumn<bool>("hex");
        QTest::addColumn<QString>("member");
        QTest::newRow("hex01") << true << QStringLiteral("hex01");
        QTest::newRow("hex64") << true << QStringLiteral("hex64");
        QTest::newRow("kua1") << false << QStringLiteral("kua1");
        QTest::newRow("kua9") << false << QStringLiteral("kua9");
        QTest::newRow("e0 Fire") << false << QStringLiteral("e0");
        QTest::newRow("e7") << false << QStringLiteral("e7");
    }
    void lookupsExtractPngToTheScratchFile()
    {
        QFETCH(bool, hex);
        QFETCH(QString, member);
        QvTestEnv env;
        const QString scratch = QvGlobal::ScratchFile();
        QCOMPARE(scratch, env.file(QStringLiteral("quorvale.tm2")));
        QVERIFY(hex ? QvGlobal::GetHexFile(member) : QvGlobal::GetFontFile(member));
        // The eight-byte PNG signature. It holds no zero byte, so passing it as a C string
        // compares all of it.
        QVERIFY(readFile(scratch).startsWith("\x89PNG\r\n\x1a\n"));
    }

    void startUpPathsAreUsed()
    {
        QvTestEnv env;
        // Copied while HexArchiveFile() still names the built archive, before the path is
        // redirected.
        QVERIFY(QFile::copy(QvGlobal::HexArchiveFile(), env.file(QStringLiteral("copy.dat"))));
        QvGlobal::HexArchivePath = env.file(QStringLiteral("copy.dat"));
        QvGlobal::FontArchivePath = env.file(QStringLiteral("absent.dat"));
        QvGlobal::ScratchPath = env.file(QStringLiteral("elsewhere.tm2"));
        QVERIFY(QvGlobal::GetHexFile(QStringLiteral("hex20")));
        QVERIFY(QFile::exists(QvGlobal::ScratchPath));
        // The built font archive does hold kua1, so this fails only if the absent path is really
        // used, with no falling back.
        QVERIFY(!QvGlobal::GetFontFile(QStringLiteral("kua1")));
    }

    // Near misses: the match must be exact in case, padding and length, and is made only within
    // the archive asked for.
    void noMatchLeavesTheScratchFileUntouched_data()
    {
        QTest::addColumn<bool>("hex");
        QTest::addColumn<QString>("member");
        QTest::newRow("kua5 is never made") << false << QStringLiteral("kua5");
        QTest::newRow("case matters") << true << QStringLiteral("HEX01");
        QTest::newRow("two digits") << true << QStringLiteral("hex1");
        QTest::newRow("no trimming") << true << QStringLiteral("hex01 ");
        QTest::newRow("hex65") << true << QStringLiteral("hex65");
        QTest::newRow("wrong archive") << true << QStringLiteral("kua1");
        QTest::newRow("empty") << false << QString();
    }
    void noMatchLeavesTheScratchFileUntouched()
    {
        QFETCH(bool, hex);
        QFETCH(QString, member);
        QvTestEnv env;
        const QString scratch = writeFile(QvGlobal::ScratchFile(), kKeep);
        QVERIFY(!(hex ? QvGlobal::GetHexFile(member) : QvGlobal::GetFontFile(member)));
        QCOMPARE(readFile(scratch), kKeep);
    }

    void missingArchiveGivesNothing()
    {
        QvTestEnv env;
        QvGlobal::HexArchivePath = env.file(QStringLiteral("nowhere.dat"));
        QCOMPARE(QuorvaleFileCount(QvGlobal::HexArchivePath), 0);
        QVERIFY(!QvGlobal::GetHexFile(QStringLiteral("hex01")));
        QVERIFY(!QFile::exists(QvGlobal::ScratchFile()));
    }

    // A folder or a pipe where the archive should be: an answer at once, not a wait for a writer.
    void archiveThatIsNoFileGivesNothing_data()
    {
        QTest::addColumn<bool>("pipe");
        QTest::newRow("folder") << false;
        QTest::newRow("named pipe") << true;
    }
    void archiveThatIsNoFileGivesNothing()
    {
        QFETCH(bool, pipe);
        QvTestEnv env;
        const QString archive = env.file(QStringLiteral("qvhex.dat"));
        // Opening a pipe to read normally blocks until something opens it to write, so a reader
        // that doesn't look at the file type first would hang here rather than fail.
        if (pipe)
            QCOMPARE(::mkfifo(QFile::encodeName(archive).constData(), 0600), 0);
        else
            QVERIFY(QDir(env.dir()).mkdir(QStringLiteral("qvhex.dat")));
        const QString target = writeFile(env.file(QStringLiteral("target.png")), kKeep);
        QCOMPARE(QuorvaleFileCount(archive), 0);
        QCOMPARE(descriptionOf(archive, 1), QString());
        QVERIFY(!QuorvaleGetFile(archive, target, 1));
        QvGlobal::HexArchivePath = archive;
        QVERIFY(!QvGlobal::GetHexFile(QStringLiteral("hex01")));
        QCOMPARE(readFile(target), kKeep);
        QVERIFY(!QFile::exists(QvGlobal::ScratchFile()));
    }

    // Archives that are not sound: nothing is counted or written, nothing is thrown.
    void badArchivesGiveNoMember_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Read by its build path, because no QvTestEnv exists while the rows are being made.
        QByteArray built = readFile(QStringLiteral(QV_BIN_DIR "/qvhex.dat"));
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("garbage") << QByteArray(5000, '\x5a');
        QTest::newRow("text") << QByteArray("hex01 hex02 hex03\n");
        QTest::newRow("truncated to half") << built.left(built.size() / 2);
        // An end record is at least 22 bytes long, so losing 10 always cuts into it.
        QTest::newRow("truncated end record") << built.left(built.size() - 10);
        QTest::newRow("end record only, zero members") << makeZip({});
        QByteArray scrambled = built;
        // Changes 170 bytes and leaves the last 30 alone, enough for a 22-byte end record without
        // a comment. The 64 directory records take over 3000 bytes, so the damage falls inside the
        // directory. The built archive must be at least 200 bytes long for the indexes to hold.
        for (int i = scrambled.size() - 200; i < scrambled.size() - 30; ++i)
            scrambled[i] = char(scrambled[i] ^ 0x5a);
        QTest::newRow("scrambled directory") << scrambled;
    }
    void badArchivesGiveNoMember()
    {
        QFETCH(QByteArray, bytes);
        QvTestEnv env;
        const QString archive = writeFile(env.file(QStringLiteral("bad.dat")), bytes);
        const QString target = writeFile(env.file(QStringLiteral("target.png")), kKeep);
        const int n = QuorvaleFileCount(archive);
        QCOMPARE(n, 0);
        for (int i : { 0, 1, 2, 64 }) {
            QCOMPARE(descriptionOf(archive, i), QString());
            QVERIFY(!QuorvaleGetFile(archive, target, i));
        }
        QvGlobal::HexArchivePath = archive;
        writeFile(QvGlobal::ScratchFile(), kKeep);
        QVERIFY(!QvGlobal::GetHexFile(QStringLiteral("hex01")));
        QCOMPARE(readFile(QvGlobal::ScratchFile()), kKeep);
        QCOMPARE(readFile(target), kKeep);
    }

    void memberNumbersOutOfRangeGiveNoMember_data()
    {
        QTest::addColumn<int>("member");
        QTest::newRow("0") << 0;
        QTest::newRow("-1") << -1;
        QTest::newRow("one past the end") << 4;
        // The two extremes catch arithmetic on the number before the range check: turning the
        // smallest int into a zero-based index would overflow.
        QTest::newRow("largest int") << std::numeric_limits<int>::max();
        QTest::newRow("smallest int") << std::numeric_limits<int>::min();
    }
    void memberNumbersOutOfRangeGiveNoMember()
    {
        QFETCH(int, member);
        QvTestEnv env;
        const QString archive = writeFile(
            env.file(QStringLiteral("three.dat")), makeZip({ { "one", "1" }, { "two", "22" }, { "three", "333" } }));
        const QString target = writeFile(env.file(QStringLiteral("target")), kKeep);
        QCOMPARE(QuorvaleFileCount(archive), 3);
        QCOMPARE(descriptionOf(archive, member), QString());
        QVERIFY(!QuorvaleGetFile(archive, target, member));
        QCOMPARE(readFile(target), kKeep);
    }

    // The names are out of alphabetical order and one is repeated, so sorting or merging members
    // by name would change the numbers.
    void membersAreNumberedFromOneInEntryOrder()
    {
        QvTestEnv env;
        const QString archive = writeFile(env.file(QStringLiteral("three.dat")),
            makeZip({ { "zeta", "first" }, { "alpha", "second" }, { "alpha", "third" } }));
        QCOMPARE(descriptionOf(archive, 1), QStringLiteral("zeta"));
        QCOMPARE(descriptionOf(archive, 2), QStringLiteral("alpha"));
        // Longer than the new content, 25 bytes against 5, so a tail left behind by writing
        // without truncating would show.
        const QString target = writeFile(env.file(QStringLiteral("target")), "a much longer old content");
        QVERIFY(QuorvaleGetFile(archive, target, 3));
        QCOMPARE(readFile(target), QByteArray("third"));
        // The first member with the description wins.
        QvGlobal::FontArchivePath = archive;
        QVERIFY(QvGlobal::GetFontFile(QStringLiteral("alpha")));
        QCOMPARE(readFile(QvGlobal::ScratchFile()), QByteArray("second"));
    }

    // Bad single members: each is counted in its place but gives no description and
    // no content; the good members around them still work.
    void badMembersGiveNoMember_data()
    {
        QTest::addColumn<Entry>("bad");
        // The description is judged apart from the content: a bad sum or too large a size still
        // leaves a readable name, 7 characters for "damaged" and 4 for "huge", while an overlong
        // or folder name gives 0.
        QTest::addColumn<int>("descriptionLength");
        QTest::newRow("129-character description") << Entry { QByteArray(129, 'd'), "x" } << 0;
        QTest::newRow("damaged content") << Entry { "damaged", "some picture bytes", true } << 7;
        QTest::newRow("folder entry") << Entry { "paintings/", "" } << 0;
        QTest::newRow("over the size cap")
            << Entry { "huge", QByteArray(int(QvArchive::MaxMemberSize) + 1, '\0') } << 4;
    }
    void badMembersGiveNoMember()
    {
        QFETCH(Entry, bad);
        QFETCH(int, descriptionLength);
        QvTestEnv env;
        const QString archive = writeFile(
            env.file(QStringLiteral("mixed.dat")), makeZip({ { "good one", "11" }, bad, { "good two", "22" } }));
        const QString target = writeFile(env.file(QStringLiteral("target")), kKeep);
        // Taken once the archive and target exist, so that the later comparison reveals any extra
        // file left by the failed extraction.
        const QStringList before = QDir(env.dir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QCOMPARE(QuorvaleFileCount(archive), 3);
        QString buffer;
        QCOMPARE(QuorvaleGetFileDesc(archive, 2, buffer), descriptionLength);
        QVERIFY(!QuorvaleGetFile(archive, target, 2));
        QCOMPARE(readFile(target), kKeep);
        QCOMPARE(QDir(env.dir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        QVERIFY(QuorvaleGetFile(archive, target, 3));
        QCOMPARE(readFile(target), QByteArray("22"));
        // A lookup that finds the bad member answers "not found".
        QvGlobal::FontArchivePath = archive;
        writeFile(QvGlobal::ScratchFile(), kKeep);
        // Rows with length 0 have no description to look up, so the lookup is left out for them.
        if (descriptionLength > 0)
            QVERIFY(!QvGlobal::GetFontFile(QString::fromUtf8(bad.name)));
        QCOMPARE(readFile(QvGlobal::ScratchFile()), kKeep);
    }

    // The upper edge of the limit: 128 characters fill the whole buffer and still match in a
    // lookup, while 129 are refused in badMembersGiveNoMember.
    void longestDescriptionIsAccepted()
    {
        QvTestEnv env;
        const QByteArray name(128, 'n');
        const QString archive = writeFile(env.file(QStringLiteral("long.dat")), makeZip({ { name, "ok" } }));
        QCOMPARE(descriptionOf(archive, 1), QString::fromLatin1(name));
        QvGlobal::HexArchivePath = archive;
        QVERIFY(QvGlobal::GetHexFile(QString::fromLatin1(name)));
    }

    void memberNamedLikeAPathWritesOnlyTheTarget()
    {
        QvTestEnv env;
        // The target sits one folder down so that "../escaped.png", if it were followed from
        // there, would land in the test's own folder, where the check below looks for it.
        QDir(env.dir()).mkdir(QStringLiteral("inner"));
        const QString archive = writeFile(env.file(QStringLiteral("path.dat")),
            makeZip({ { "../escaped.png", "payload" }, { "/tmp/abs.png", "x" } }));
        const QString target = env.file(QStringLiteral("inner/target.png"));
        QVERIFY(QuorvaleGetFile(archive, target, 1));
        QCOMPARE(readFile(target), QByteArray("payload"));
        QVERIFY(!QFile::exists(env.file(QStringLiteral("escaped.png"))));
        QCOMPARE(QDir(env.file(QStringLiteral("inner"))).entryList(QDir::Files), QStringList { "target.png" });
    }

    // Three targets that can't be opened as files: one in a folder that doesn't exist, an existing
    // folder, and an empty path. The member itself is sound, so the failure can come only from the
    // target.
    void unwritableTargetFailsCleanly()
    {
        QvTestEnv env;
        const QString archive = writeFile(env.file(QStringLiteral("a.dat")), makeZip({ { "m", "data" } }));
        QVERIFY(!QuorvaleGetFile(archive, env.file(QStringLiteral("no/such/folder/t.png")), 1));
        QVERIFY(!QuorvaleGetFile(archive, env.dir(), 1));
        QVERIFY(!QuorvaleGetFile(archive, QString(), 1));
    }
};

// Runs without a GUI application, so no display is needed. The moc output is included after the
// class because a Q_OBJECT class defined in a .cpp file needs it in the same unit.
QTEST_GUILESS_MAIN(TestArchive)
#include "tst_archive.moc"
