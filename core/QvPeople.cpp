#include "QvPeople.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "QvCalendar.h"

namespace QvGlobal {

QvArray<QString> FirstName(0, PersonSlotMax);
QvArray<QString> Surname(0, PersonSlotMax);
QvArray2<QString> AddressLines(0, PersonSlotMax, 0, 5);
QvArray<QString> Telephone(0, PersonSlotMax);
QvArray<QDate> BirthDate(0, PersonSlotMax);
QvArray<QString> Sex(0, PersonSlotMax);
QvArray<qint16> BirthHourBand(0, PersonSlotMax);
QvArray<qint16> Age(0, PersonSlotMax);

namespace {

const QString kNamesFile = QStringLiteral("qvnames.dat");
const QString kBackupFile = QStringLiteral("qvnames.bak");

// A file as it was when this run read or wrote it: another file in its
// place, or the same file written since, is not this run's to replace.
struct FileIdentity {
    bool valid = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    struct timespec modified = {};

    static FileIdentity of(const struct stat &st)
    {
        FileIdentity id;
        id.valid = true;
        id.device = st.st_dev;
        id.inode = st.st_ino;
        id.size = st.st_size;
        id.modified = st.st_mtim;
        return id;
    }
    bool matches(const struct stat &st) const
    {
        return valid && st.st_dev == device && st.st_ino == inode && st.st_size == size
            && st.st_mtim.tv_sec == modified.tv_sec && st.st_mtim.tv_nsec == modified.tv_nsec;
    }
};

// What this run decided and read, kept in memory for its saves.
struct Session {
    bool decided = false;
    NamesPlace place;
    // The file last read or written, and what it was then.
    QString file;
    FileIdentity identity;
    // The people as read or last saved, as a save would write them.
    QByteArray asSaved;
    // A damaged file could not be copied aside at load: the next save must
    // make the copy first, or leave the file alone.
    bool backupPending = false;
};
Session g_session;

void clearSlot(int i)
{
    FirstName(i).clear();
    Surname(i).clear();
    for (int k = 0; k <= 5; ++k)
        AddressLines(i, k).clear();
    Telephone(i).clear();
    BirthDate(i) = QDate();
    Sex(i).clear();
    BirthHourBand(i) = 0;
    Age(i) = 0;
}

// Windows-1252 for the bytes 0x80..0x9F; every other byte is its Latin-1 code point.
constexpr char16_t kCp1252High[32] = {
    0x20AC,
    0x0081,
    0x201A,
    0x0192,
    0x201E,
    0x2026,
    0x2020,
    0x2021,
    0x02C6,
    0x2030,
    0x0160,
    0x2039,
    0x0152,
    0x008D,
    0x017D,
    0x008F,
    0x0090,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,
    0x02DC,
    0x2122,
    0x0161,
    0x203A,
    0x0153,
    0x009D,
    0x017E,
    0x0178,
};

QString fromWindows1252(const QByteArray &data)
{
    QString out;
    out.resize(data.size());
    QChar *p = out.data();
    for (const char c : data) {
        const auto b = static_cast<unsigned char>(c);
        *p++ = (b >= 0x80 && b <= 0x9F) ? QChar(kCp1252High[b - 0x80]) : QChar(b);
    }
    return out;
}

// Files of older versions are in the single-byte code page; ours are UTF-8.
QString decodeNames(const QByteArray &data)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(data);
    if (utf8.hasError())
        return fromWindows1252(data);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

// The number at the start of a text, as the hour band reads it: leading
// blanks skipped, a sign, digits and a fraction. False when there is no number.
bool leadingNumber(const QString &s, double &value)
{
    int i = 0;
    while (i < s.size() && (s.at(i) == QLatin1Char(' ') || s.at(i) == QLatin1Char('\t')))
        ++i;
    const int start = i;
    if (i < s.size() && (s.at(i) == QLatin1Char('-') || s.at(i) == QLatin1Char('+')))
        ++i;
    int digits = 0;
    while (i < s.size() && s.at(i).isDigit() && s.at(i).unicode() < 128) {
        ++i;
        ++digits;
    }
    if (i < s.size() && s.at(i) == QLatin1Char('.')) {
        ++i;
        while (i < s.size() && s.at(i).isDigit() && s.at(i).unicode() < 128) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return false;
    bool ok = false;
    value = s.mid(start, i - start).toDouble(&ok);
    // Too many digits for a double: still a number, and too large for any band.
    if (!ok)
        value = s.at(start) == QLatin1Char('-') ? -HUGE_VAL : HUGE_VAL;
    return true;
}

// A value may not break its line: a line break in it would start a new field.
QString oneLine(const QString &v)
{
    if (!v.contains(QLatin1Char('\n')) && !v.contains(QLatin1Char('\r')))
        return v;
    QString s = v;
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s;
}

void removeSaveLeftovers(const QString &folder)
{
    // Names tested by hand: every start looks, and a name filter or a sorted
    // listing would compile a pattern and wake the locale's collation. Only
    // our own mark counts: qvnames.dat.MyCopy is a copy the user made.
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    while (it.hasNext()) {
        it.next();
        if (QvSystem::isOwnSaveFile(it.fileName(), kNamesFile))
            found.append(it.filePath());
    }
    for (const QString &path : std::as_const(found))
        QFile::remove(path);
}

enum class Found { Nothing, File, Odd, Link };
struct Look {
    Found found = Found::Nothing;
    QString what; // for Odd and Link, as NamesOddFile::what
    QString readOnly; // for File: why it cannot be written, after its name ("is read-only"); empty when it can
};

// What a file of this kind is, as a sentence goes on after "is"; empty for a regular file.
QString kindOf(const struct stat &st)
{
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("a folder, not a file");
    if (S_ISFIFO(st.st_mode))
        return QStringLiteral("a named pipe, not a file");
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        return QStringLiteral("a device, not a file");
    if (!S_ISREG(st.st_mode))
        return QStringLiteral("not a regular file");
    return QString();
}

// Why the user cannot write a file, after its name; empty when they can. A
// file nobody may write was made read-only on purpose, though root could
// write it all the same.
QString readOnlyPhrase(const QByteArray &name, const struct stat &st)
{
    if ((st.st_mode & 0222) == 0)
        return QStringLiteral("is read-only");
    if (::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0)
        return QStringLiteral("cannot be written to (%1)").arg(QvSystem::systemReason(errno));
    return QString();
}

// What is at a directory file's path, without ever blocking on it: only a
// regular file is opened, and without waiting, should it have turned into
// something else since it was looked at.
Look lookAt(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (::lstat(name.constData(), &st) != 0)
        return {};
    const bool link = S_ISLNK(st.st_mode);
    const Found odd = link ? Found::Link : Found::Odd;
    const QString lead = link
        ? QStringLiteral("a link to ") + QFileInfo(path).symLinkTarget() + QStringLiteral(", which ")
        : QString();
    if (::stat(name.constData(), &st) != 0) {
        if (!link)
            return {}; // gone since
        return { odd, lead + QStringLiteral("cannot be reached (%1)").arg(QvSystem::systemReason(errno)), QString() };
    }
    if (const QString kind = kindOf(st); !kind.isEmpty())
        return { odd, link ? lead + QStringLiteral("is ") + kind : kind, QString() };
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const QString what = QStringLiteral("a file that cannot be read (%1)").arg(QvSystem::systemReason(errno));
        return { odd, link ? lead + QStringLiteral("is ") + what : what, QString() };
    }
    ::close(fd);
    return { Found::File, QString(), readOnlyPhrase(name, st) };
}

QString programUnwritable(const QString &program)
{
    return QStringLiteral("the program's folder (%1) cannot be written to").arg(QDir::cleanPath(program));
}

QString stuckPhrase(const NamesOddFile &odd)
{
    return odd.path + QStringLiteral(" is ") + odd.what + QStringLiteral(" and could not be renamed (") + odd.error
        + QLatin1Char(')');
}

bool isPermissionError(int error)
{
    return error == EACCES || error == EPERM;
}

// Why a write failed that was no refusal of permission, as a phrase.
NamesRefusal writeRefusal(int error)
{
    return error == ENOSPC || error == EDQUOT ? NamesRefusal::NoRoom : NamesRefusal::WriteFailed;
}

QString writePhrase(NamesRefusal refusal, const QString &folder, const QString &reason)
{
    if (refusal == NamesRefusal::NoRoom)
        return QStringLiteral("the program's folder (%1) has no room for the directory (%2)")
            .arg(QDir::cleanPath(folder), reason);
    return QStringLiteral("writing in the program's folder (%1) failed (%2)").arg(QDir::cleanPath(folder), reason);
}

// The size of a regular file at path (links followed); -1 when there is none.
qint64 regularFileSize(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return -1;
    return st.st_size;
}

// Why the directory file at path may not be replaced (a link that leads to
// no file, a file the user cannot write), with a phrase that starts with its
// path; None when it may.
NamesRefusal fileRefusal(const QString &path, QString &problem)
{
    const Look look = lookAt(path);
    if (look.found == Found::Link) {
        problem = path + QStringLiteral(" is ") + look.what;
        return NamesRefusal::Link;
    }
    if (look.found == Found::File && !look.readOnly.isEmpty()) {
        problem = path + QLatin1Char(' ') + look.readOnly;
        return NamesRefusal::ReadOnlyFile;
    }
    return NamesRefusal::None;
}

// Why the program's folder cannot take the directory file, with its phrase;
// None when it can. A full disk counts: the folder must take a file of the
// directory's size (the one a start there would read) and room to grow, not
// only an empty one, so that the few kilobytes an exit frees (its lock file)
// do not send the next start back to a file the last save could not write.
NamesRefusal programRefusal(const QStringList &folders, const QHash<QString, NamesOddFile> &stuck, QString &problem)
{
    const QString program = folders.value(0);
    const QString programFile = NamesFileIn(program);
    if (stuck.contains(programFile)) {
        problem = stuckPhrase(stuck.value(programFile));
        return NamesRefusal::InTheWay;
    }
    qint64 size = regularFileSize(programFile);
    if (size < 0)
        size = regularFileSize(NamesFileIn(folders.value(1)));
    // More than any real directory: past that, the probe would only cost time.
    size = std::clamp<qint64>(size, 0, 1024 * 1024) + 64 * 1024;
    bool made = false;
    if (const int error = QvSystem::probeFolder(program, size, made); error != 0) {
        if (!made || isPermissionError(error)) {
            problem = programUnwritable(program);
            return NamesRefusal::FolderShut;
        }
        const NamesRefusal refusal = writeRefusal(error);
        problem = writePhrase(refusal, program, QvSystem::systemReason(error));
        return refusal;
    }
    return fileRefusal(programFile, problem);
}

// The place as the folders are now, should what is in the way be set aside,
// except what could not be (stuck, by path). Nothing is changed on disk but
// the per-user folder, made when it is where the directory lives.
NamesPlace planNames(const QStringList &folders, const QHash<QString, NamesOddFile> &stuck)
{
    NamesPlace place;
    place.folders = folders;
    const QString program = folders.value(0);
    const QString user = folders.value(1);
    const QString programFile = NamesFileIn(program);
    if (!user.isEmpty())
        place.programRefusal = programRefusal(folders, stuck, place.programProblem);
    QStringList candidates;
    if (place.programRefusal == NamesRefusal::None) {
        place.folder = program;
        candidates << programFile;
        if (!user.isEmpty())
            candidates << NamesFileIn(user);
    } else {
        place.folder = user;
        QvSystem::makeFolder(user);
        candidates << NamesFileIn(user) << programFile;
    }
    for (const QString &path : std::as_const(candidates)) {
        const Look look = lookAt(path);
        if (look.found == Found::File) {
            place.readPath = path;
            break;
        }
        if (look.found == Found::Odd)
            place.oddFiles.append(stuck.value(path, NamesOddFile { path, look.what, QString(), QString() }));
        else if (look.found == Found::Link)
            place.oddFiles.append(NamesOddFile { path, look.what, QString(), QString(), true });
    }
    // The link that keeps the program's folder from the directory is told
    // at every start, though the per-user file is read before it is reached.
    if (place.programRefusal == NamesRefusal::Link
        && std::none_of(place.oddFiles.cbegin(), place.oddFiles.cend(),
            [&programFile](const NamesOddFile &odd) { return odd.path == programFile; })) {
        if (const Look look = lookAt(programFile); look.found == Found::Link)
            place.oddFiles.append(NamesOddFile { programFile, look.what, QString(), QString(), true });
    }
    return place;
}

// Sets aside what the plan found in the way, links left as they are. False
// when the program's folder was chosen and what is in its file's place
// cannot be set aside: then it cannot take the directory, and the place is
// decided again without it.
bool settleNames(NamesPlace &place, QHash<QString, NamesOddFile> &stuck)
{
    for (qsizetype i = 0; i < place.oddFiles.size();) {
        NamesOddFile &odd = place.oddFiles[i];
        if (odd.link || !odd.error.isEmpty() || QvSystem::setAside(odd.path, &odd.keptAs, &odd.error)) {
            ++i;
            continue;
        }
        // Gone meanwhile (another copy set it aside): nothing is in the way.
        if (lookAt(odd.path).found == Found::Nothing) {
            place.oddFiles.removeAt(i);
            continue;
        }
        stuck.insert(odd.path, odd);
        if (place.folders.size() > 1 && place.folder == place.folders.first() && odd.path == NamesFileIn(place.folder))
            return false;
        ++i;
    }
    return true;
}

// Whether a start has decided the place for the folders as they are set.
bool sessionCurrent()
{
    return g_session.decided && g_session.place.folders == QvSystem::dataDirs();
}

// Why a write failed, and at which step: a file that could not be made
// is the folder's failure; a later one that is no refusal of permission (a
// full disk, an I/O error) means the folder cannot take the file either.
struct WriteError {
    int error = 0;
    bool started = false; // the temporary file had been made
};

// A new file beside target holding data, named with our own mark
// (QvSystem::ownSaveName), which a later start removes should this run be
// killed before it is renamed into place. It takes the permissions of the
// file it is to replace. Empty, with the error, when it cannot be written in full.
QString writeTemporary(const QString &target, const QByteArray &data, const struct stat *replacing, WriteError &failed)
{
    QByteArray name;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        name = QFile::encodeName(QvSystem::ownSaveName(target));
        fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        failed = { errno, false };
        return QString();
    }
    // The permissions of the file it replaces (should that fail, the usual ones).
    if (replacing)
        ::fchmod(fd, replacing->st_mode & 07777);
    // A short write (a file-size limit, a full disk) is tried again for the
    // rest, so that the failure itself gives the system's reason.
    int error = QvSystem::writeAll(fd, data.constData(), data.size());
    // On the disk before it replaces anything.
    if (error == 0 && ::fsync(fd) != 0 && errno != EINVAL)
        error = errno;
    if (::close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    if (error != 0) {
        ::unlink(name.constData());
        failed = { error, true };
        return QString();
    }
    return QFile::decodeName(name);
}

bool copyAside(const QString &from, const QString &to)
{
    // Nothing but a regular file can be copied: reading a pipe or a device
    // could block or never end.
    if (!QvSystem::isRegularFile(from))
        return false;
    if (QFileInfo::exists(to) && !QFile::remove(to))
        return false;
    return QFile::copy(from, to);
}

} // namespace

QString DefaultSex()
{
    return QStringLiteral("F");
}
QDate DefaultBirthDate()
{
    return QvSystem::today();
}
QDate FirstBirthDate()
{
    return QDate(1900, 1, 1);
}
QDate LastBirthDate()
{
    return QDate(2049, 12, 31);
}

QString BirthHourBandText(int band)
{
    if (band == -1)
        return QStringLiteral("00:00 - 00:59");
    if (band == 11)
        return QStringLiteral("23:00 - 23:59");
    return QvDates::twoDigits(2 * band + 1) + QStringLiteral(":00 - ") + QvDates::twoDigits(2 * band + 2)
        + QStringLiteral(":59");
}

QString PersonListText(int person)
{
    return FirstName(person) + QLatin1Char(' ') + Surname(person);
}

void ClearPeople()
{
    for (int i = 0; i <= PersonSlotMax; ++i)
        clearSlot(i);
    PersonCount = 0;
    g_session = Session();
}

void CopyPerson(int from, int to)
{
    FirstName(to) = FirstName(from);
    Surname(to) = Surname(from);
    for (int k = 0; k <= 5; ++k)
        AddressLines(to, k) = AddressLines(from, k);
    Telephone(to) = Telephone(from);
    BirthDate(to) = BirthDate(from);
    Sex(to) = Sex(from);
    BirthHourBand(to) = BirthHourBand(from);
    Age(to) = Age(from);
}

void RemovePerson(int person)
{
    if (person < 0 || person >= PersonCount)
        QvRuntime::raiseSubscript();
    for (int i = person; i <= PersonCount - 2; ++i)
        CopyPerson(i + 1, i);
    PersonCount = QvRuntime::sub16(PersonCount, 1);
    // Slot numbers shift: the current person stays the same person.
    if (CurrentPerson == person)
        CurrentPerson = 0;
    else if (CurrentPerson > person)
        --CurrentPerson;
}

NamesPlace PlaceNames(const std::function<bool(const QString &folder)> &hold)
{
    const QStringList folders = QvSystem::dataDirs();
    QHash<QString, NamesOddFile> stuck;
    // A second round at most: the program's folder is left out in the first
    // that finds it cannot take the directory.
    NamesPlace place;
    for (int round = 0; round <= folders.size(); ++round) {
        place = planNames(folders, stuck);
        if (hold && !hold(place.folder)) {
            place.held = false;
            return place;
        }
        if (settleNames(place, stuck))
            break;
    }
    return place;
}

QString NamesUnsavable(const NamesPlace &place)
{
    QString why = QvSystem::folderProblem(place.folder);
    if (why.isEmpty())
        fileRefusal(NamesFileIn(place.folder), why);
    if (why.isEmpty())
        return QString();
    return place.programProblem.isEmpty() ? why : place.programProblem + QStringLiteral(", and ") + why;
}

namespace {
// Where the directory lives: as this run decided, or as the folders would decide now.
QString namesFolder()
{
    return sessionCurrent() ? g_session.place.folder : planNames(QvSystem::dataDirs(), {}).folder;
}
} // namespace

QString NamesFileIn(const QString &folder)
{
    return QDir(folder).filePath(kNamesFile);
}

QString NamesFilePath()
{
    return NamesFileIn(namesFolder());
}
QString NamesBackupPath()
{
    return QDir(namesFolder()).filePath(kBackupFile);
}

bool NamesChanged()
{
    return NamesFileData() != g_session.asSaved;
}

NamesFileReport ReadNamesData(const QByteArray &data)
{
    NamesFileReport report;
    report.status = NamesFileReport::Read;
    int lastBad = 0;
    auto bad = [&report, &lastBad](int lineNo) {
        if (lineNo == lastBad)
            return; // one line counts once, however it is bad
        lastBad = lineNo;
        if (report.badLines++ == 0)
            report.firstBadLine = lineNo;
    };

    // Which fields each record had, so that missing ones take the defaults.
    bool hasDate[PersonSlotMax + 1] = {};
    bool hasSex[PersonSlotMax + 1] = {};
    bool hasBand[PersonSlotMax + 1] = {};

    const QString text = decodeNames(data);
    int n = -1;
    bool full = false; // a record beyond the last slot: its lines cannot be kept
    int lineNo = 0;
    qsizetype pos = 0;
    QStringView line;
    while (QvSystem::nextLine(text, pos, line)) {
        ++lineNo;
        if (line.isEmpty())
            continue;

        const QChar tag = line.at(0);
        const QChar digit = line.size() > 1 ? line.at(1) : QChar();
        const char t = tag.unicode() < 128 ? static_cast<char>(tag.unicode()) : '\0';
        if (t == '\0' || !std::strchr("NLPADSH", t))
            continue; // unknown and lower-case tags are skipped

        QStringView valueView = line.size() > 2 ? line.mid(2) : QStringView();
        // A value longer than any real entry is damage (lost line ends, another
        // program's data): only its start is kept, and the line counts as bad so
        // that the file is kept aside and the user told.
        const bool tooLong = valueView.size() > MaxFieldLength;
        if (tooLong) {
            valueView.truncate(MaxFieldLength);
            if (valueView.back().isHighSurrogate())
                valueView.chop(1); // no half character
        }
        const QString value = valueView.toString();

        if (t == 'N') {
            if (n >= PersonSlotMax) {
                full = true;
                bad(lineNo);
                continue;
            }
            full = false;
            ++n;
            clearSlot(n);
            // A name too long still starts its record, so that the fields after
            // it do not overwrite the person before.
            FirstName(n) = value;
            if (tooLong)
                bad(lineNo);
            continue;
        }
        if (n < 0 || full) {
            bad(lineNo); // a field of no record that can be kept
            continue;
        }
        if (tooLong) {
            bad(lineNo);
            if (t == 'D' || t == 'H' || t == 'S')
                continue; // no date, band or sex is that long: as if the line were missing
        }
        switch (t) {
        case 'L':
            Surname(n) = value;
            break;
        case 'P':
            Telephone(n) = value;
            break;
        case 'A':
            if (digit >= QLatin1Char('1') && digit <= QLatin1Char('6'))
                AddressLines(n, digit.unicode() - '1') = value;
            else
                bad(lineNo);
            break;
        case 'D': {
            const QDate d = QvDates::parse(value);
            if (d.isValid() && d >= FirstBirthDate() && d <= LastBirthDate()) {
                BirthDate(n) = d;
                hasDate[n] = true;
            } else {
                bad(lineNo);
            }
            break;
        }
        case 'S': {
            const QString s = value.left(1).toUpper();
            Sex(n) = (s == QLatin1String("M")) ? QStringLiteral("M") : QStringLiteral("F");
            hasSex[n] = true;
            break;
        }
        case 'H': {
            double v = 0;
            if (!leadingNumber(value, v))
                break; // no number: as if the line were missing
            long long b = 0;
            if (QvRuntime::roundHalfEvenWithin(v, -1, 11, b)) {
                BirthHourBand(n) = static_cast<qint16>(b);
                hasBand[n] = true;
            } else {
                bad(lineNo);
            }
            break;
        }
        default:
            break;
        }
    }

    PersonCount = static_cast<qint16>(n + 1);
    for (int i = 0; i < PersonCount; ++i) {
        if (!hasDate[i])
            BirthDate(i) = DefaultBirthDate();
        if (!hasSex[i])
            Sex(i) = DefaultSex();
        if (!hasBand[i])
            BirthHourBand(i) = DefaultBirthHourBand;
        Age(i) = GetAge(BirthDate(i));
    }
    // A file with text in it but not one record is no directory we can read
    // (another encoding, another program's file): keep it rather than let the
    // next save replace it unseen.
    if (PersonCount == 0 && lineNo > 0 && report.badLines == 0 && !text.trimmed().isEmpty()) {
        report.badLines = 1;
        report.firstBadLine = 1;
    }
    if (report.badLines > 0)
        report.status = NamesFileReport::Damaged;
    return report;
}

QByteArray NamesFileData()
{
    QString out;
    out.reserve(PersonCount * 160);
    auto line = [&out](const char *tag, const QString &value) {
        out += QLatin1String(tag);
        out += oneLine(value);
        out += QLatin1String("\r\n");
    };
    for (int i = 0; i < PersonCount; ++i) {
        line("N0", FirstName(i));
        line("L0", Surname(i));
        line("P0", Telephone(i));
        static const char *const addressTags[5] = { "A1", "A2", "A3", "A4", "A5" };
        for (int k = 0; k < 5; ++k)
            line(addressTags[k], AddressLines(i, k));
        line("D0", QvDates::format(BirthDate(i), QStringLiteral("dd-mmm-yyyy")));
        line("S0", Sex(i));
        line("H0", QString::number(BirthHourBand(i)));
    }
    return out.toUtf8();
}

namespace {
// A directory file read as a start reads it.
struct FileRead {
    bool opened = false; // a regular file was opened: st is what it was then
    struct stat st = {};
    QByteArray data;
    QString error; // why nothing, or not all of it, was read
    bool refused = false; // nothing was read
    bool tooLarge = false;
};

FileRead readNamesFile(const QString &path)
{
    FileRead r;
    const auto refuse = [&r](const QString &why) {
        r.refused = true;
        r.error = why;
    };
    // Opened without waiting and read only as a regular file: a named pipe
    // put in its place since it was looked at would block start-up, and a
    // device such as /dev/zero would never end.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        refuse(QvSystem::systemReason(errno));
        return r;
    }
    if (::fstat(fd, &r.st) != 0 || !S_ISREG(r.st.st_mode)) {
        ::close(fd);
        refuse(QStringLiteral("it is not a regular file"));
        return r;
    }
    r.opened = true;
    const auto refuseTooLarge = [&r, &refuse] {
        refuse(QStringLiteral("the file is larger than %1 MB, far more than any directory holds")
                   .arg(MaxNamesFileSize / (1024 * 1024)));
        r.tooLarge = true;
    };
    QFile file;
    if (r.st.st_size > MaxNamesFileSize) {
        ::close(fd);
        refuseTooLarge();
    } else if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        refuse(file.errorString());
    } else {
        // No more than the cap, should the file grow meanwhile.
        r.data = QvSystem::readAtMost(file, MaxNamesFileSize);
        if (file.error() != QFileDevice::NoError)
            r.error = file.errorString();
        file.close();
        if (r.data.size() > MaxNamesFileSize) {
            r.data.clear();
            refuseTooLarge();
        }
    }
    return r;
}

// The people of the program folder's file as a save would write them, when
// the directory is read from the per-user folder and that file can be read
// whole; empty path otherwise.
QString programFileData(const NamesPlace &place, QByteArray &data)
{
    if (place.folders.size() < 2 || place.folder == place.folders.first()
        || place.readPath != NamesFileIn(place.folder))
        return QString();
    const QString programFile = NamesFileIn(place.folders.first());
    if (lookAt(programFile).found != Found::File)
        return QString();
    const FileRead r = readNamesFile(programFile);
    if (r.refused || !r.error.isEmpty())
        return QString();
    ReadNamesData(r.data);
    data = NamesFileData();
    for (int i = 0; i <= PersonSlotMax; ++i)
        clearSlot(i);
    PersonCount = 0;
    return programFile;
}
} // namespace

NamesFileReport LoadNames(const NamesPlace &place)
{
    g_session = Session();
    g_session.decided = true;
    g_session.place = place;
    // Only where the directory lives, which this run holds: another copy may
    // be saving in the other folder right now.
    removeSaveLeftovers(place.folder);
    PersonCount = 0;
    NamesFileReport report;
    const QString path = place.readPath;
    if (path.isEmpty()) {
        report.status = NamesFileReport::Missing;
        return report;
    }
    // Before the file read, which the arrays keep.
    QByteArray programData;
    const QString programFile = programFileData(place, programData);

    const FileRead read = readNamesFile(path);
    if (read.opened) {
        g_session.file = path;
        g_session.identity = FileIdentity::of(read.st);
    }
    if (read.refused) {
        PersonCount = 0;
        report.status = NamesFileReport::Damaged;
        report.refused = true;
        report.tooLarge = read.tooLarge;
        report.error = read.error;
    } else {
        report = ReadNamesData(read.data);
        if (!read.error.isEmpty()) {
            report.status = NamesFileReport::Damaged;
            report.error = read.error;
        }
    }
    report.path = path;
    g_session.asSaved = NamesFileData();
    // Its people would vanish from view without a word.
    if (!programFile.isEmpty() && programData != g_session.asSaved)
        report.otherFile = programFile;

    if (report.status == NamesFileReport::Damaged) {
        // Keep the file as it was before a save can replace it, where the
        // directory lives.
        const QString backup = QDir(place.folder).filePath(kBackupFile);
        if (copyAside(path, backup))
            report.backupPath = backup;
        else
            g_session.backupPending = true;
    }
    return report;
}

NamesFileReport LoadNames()
{
    return LoadNames(PlaceNames());
}

namespace {
// Why a save could not place the file in a folder that cannot take it: the
// folder, the file there (read-only, a link that leads nowhere), or the
// write itself for another reason than permissions. None for any other
// failure, which the caller reports as it is.
struct Refused {
    NamesRefusal refusal = NamesRefusal::None;
    QString reason; // the system's, for a failed write
};

// Writes data to qvnames.dat in folder: over the file this run read or last
// wrote, unchanged since and one the user can write, or where there is none;
// anything else there is left as it is and the data goes beside it.
NamesFileReport saveIn(const QString &folder, const QByteArray &data, Refused &refused)
{
    NamesFileReport report;
    const QString path = NamesFileIn(folder);
    report.path = path;
    refused = Refused();
    const auto refuse = [&report, &refused](NamesRefusal refusal, const QString &error) {
        report.status = NamesFileReport::Failed;
        report.error = error;
        refused.refusal = refusal;
        return report;
    };
    // A link to the file read stays a link: the file it leads to is replaced.
    // A link to no file that can be read is the user's set-up all the same.
    const QByteArray name = QFile::encodeName(path);
    struct stat there;
    struct stat followed;
    const bool occupied = ::lstat(name.constData(), &there) == 0;
    const bool leads = occupied && ::stat(name.constData(), &followed) == 0;
    const Look look = occupied && S_ISLNK(there.st_mode) ? lookAt(path) : Look();
    if (look.found == Found::Link)
        return refuse(NamesRefusal::Link, path + QStringLiteral(" is ") + look.what);
    const bool ours = leads && S_ISREG(followed.st_mode) && g_session.identity.matches(followed);
    if (ours) {
        if (const QString readOnly = readOnlyPhrase(name, followed); !readOnly.isEmpty())
            return refuse(NamesRefusal::ReadOnlyFile, path + QLatin1Char(' ') + readOnly);
    }
    const QString target = ours && S_ISLNK(there.st_mode) ? QFileInfo(path).canonicalFilePath() : path;

    WriteError failed;
    const QString temporary = writeTemporary(target, data, ours ? &followed : nullptr, failed);
    const auto writeFailed = [&](int error) {
        report.status = NamesFileReport::Failed;
        report.error = QvSystem::systemReason(error);
        // A full disk or an I/O error: the folder cannot take the file.
        if (!isPermissionError(error)) {
            refused.refusal = writeRefusal(error);
            refused.reason = report.error;
        }
        return report;
    };
    if (temporary.isEmpty()) {
        if (failed.started)
            return writeFailed(failed.error);
        report.status = NamesFileReport::Failed;
        report.error = QvSystem::systemReason(failed.error);
        // "No such file or directory" would hide the cause: the folder that
        // could not be made or cannot be written, and why.
        if (QString problem = QvSystem::folderProblem(folder); !problem.isEmpty()) {
            problem[0] = problem[0].toUpper();
            report.error = problem;
            refused.refusal = NamesRefusal::FolderShut;
        } else if (!isPermissionError(failed.error)) {
            refused.refusal = writeRefusal(failed.error);
            refused.reason = report.error;
        }
        return report;
    }
    const QByteArray temporaryName = QFile::encodeName(temporary);
    const auto fail = [&](int error) {
        ::unlink(temporaryName.constData());
        return writeFailed(error);
    };

    bool placed = false;
    if (ours) {
        // Once more at the last moment: another program may have written it meanwhile.
        struct stat now;
        if (::stat(name.constData(), &now) == 0 && g_session.identity.matches(now)) {
            if (::rename(temporaryName.constData(), QFile::encodeName(target).constData()) != 0)
                return fail(errno);
            placed = true;
        }
    } else if (!occupied) {
        placed = QvSystem::renameNoReplace(temporary, path);
        if (!placed && errno != EEXIST)
            return fail(errno);
    }
    if (!placed) {
        // Not this run's file: it stays as it is, and the people go beside it.
        const Look now = lookAt(path);
        report.leftAlone = path;
        if (now.found == Found::Odd || now.found == Found::Link) {
            report.leftAloneWhy = QStringLiteral("is ") + now.what;
        } else if (path == g_session.file) {
            report.leftAloneWhy = QStringLiteral("has been changed by another program since it was read");
            report.leftAloneHolds = QStringLiteral("the directory as the other program left it");
        } else {
            report.leftAloneWhy = QStringLiteral("is not the one this session read");
            report.leftAloneHolds = QStringLiteral("a directory this session did not read");
        }
        for (int attempt = 0; attempt < 3 && !placed; ++attempt) {
            const QString beside = QvSystem::freeName(path, QStringLiteral("new"));
            if (beside.isEmpty()) {
                errno = EEXIST;
                break;
            }
            placed = QvSystem::renameNoReplace(temporary, beside);
            if (placed)
                report.path = beside;
            else if (errno != EEXIST)
                break;
        }
        if (!placed) {
            const int error = errno;
            ::unlink(temporaryName.constData());
            report.status = NamesFileReport::Failed;
            report.error = QvSystem::systemReason(error);
            return report;
        }
    }
    report.status = NamesFileReport::Saved;
    return report;
}

// Why the program's folder did not take a save, as NamesPlace says it.
QString refusalPhrase(const Refused &refused, const QString &program, const QString &error)
{
    switch (refused.refusal) {
    case NamesRefusal::FolderShut:
        return programUnwritable(program);
    case NamesRefusal::NoRoom:
    case NamesRefusal::WriteFailed:
        return writePhrase(refused.refusal, program, refused.reason);
    default:
        return error; // the file's path and what it is
    }
}
} // namespace

NamesFileReport SaveNames()
{
    if (!sessionCurrent()) {
        g_session = Session();
        g_session.decided = true;
        g_session.place = PlaceNames();
    }
    NamesPlace &place = g_session.place;
    const QString backup = QDir(place.folder).filePath(kBackupFile);
    bool copied = false;
    if (g_session.backupPending) {
        if (copyAside(place.readPath, backup)) {
            g_session.backupPending = false;
            copied = true;
        } else if (place.readPath == NamesFileIn(place.folder)) {
            NamesFileReport report;
            report.path = place.readPath;
            report.status = NamesFileReport::Failed;
            report.error = QStringLiteral("No copy of the damaged file could be kept in ") + backup;
            return report;
        }
        // Otherwise the damaged file is in the other folder, which this save
        // leaves alone.
    }

    const QByteArray data = NamesFileData();
    Refused refused;
    NamesFileReport report = saveIn(place.folder, data, refused);
    const QString program = place.folders.first();
    bool failedWrite = false;
    if (refused.refusal != NamesRefusal::None && place.folders.size() > 1 && place.folder == program) {
        // The program's folder no longer takes the file: as at a start, the
        // per-user folder holds the directory from now on.
        place.folder = place.folders.at(1);
        QvSystem::makeFolder(place.folder);
        place.programRefusal = refused.refusal;
        place.programProblem = refusalPhrase(refused, program, report.error);
        failedWrite = refused.refusal == NamesRefusal::NoRoom || refused.refusal == NamesRefusal::WriteFailed;
        report = saveIn(place.folder, data, refused);
    }
    if (copied)
        report.backupPath = backup;
    report.programRefusal = place.programRefusal;
    report.programProblem = place.programProblem;
    if (report.status != NamesFileReport::Saved) {
        // Nowhere to save, in start-up's words; a failed write says its own.
        if (refused.refusal != NamesRefusal::None && refused.reason.isEmpty())
            report.unsavable = NamesUnsavable(place);
        return report;
    }
    // The user hears once, as it happens, that the directory read from the
    // program's folder now lives in the per-user folder. A user who never
    // had one there has nothing to hear, unless a save there just failed.
    report.movedToUserFolder = report.leftAlone.isEmpty() && place.folders.size() > 1 && place.folder != program
        && (g_session.file == NamesFileIn(program) || failedWrite);
    g_session.file = report.path;
    struct stat saved;
    g_session.identity
        = ::stat(QFile::encodeName(report.path).constData(), &saved) == 0 ? FileIdentity::of(saved) : FileIdentity();
    g_session.asSaved = data;
    return report;
}

} // namespace QvGlobal
