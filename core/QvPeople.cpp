#include "QvPeople.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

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
// The setting that records where the directory was last saved.
const QString kRecordKey = QStringLiteral("NamesFile");

// Set when a damaged file could not be copied aside at load: the next save
// must make the copy first, or leave the file alone.
bool g_backupPending = false;
// The file the directory was last read from or saved to (empty: none yet).
QString g_loadedFrom;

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

bool samePath(const QString &a, const QString &b)
{
    return !a.isEmpty()
        && QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

// A save killed between writing its temporary file and renaming it leaves
// "qvnames.dat." and six letters or digits behind, as large as the directory.
bool isSaveLeftover(QStringView name)
{
    const QLatin1StringView prefix("qvnames.dat.");
    if (name.size() != prefix.size() + 6 || !name.startsWith(prefix))
        return false;
    return std::all_of(name.begin() + prefix.size(), name.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
    });
}

void removeSaveLeftovers(const QString &folder)
{
    // Names tested by hand: every start looks, and a name filter or a sorted
    // listing would compile a pattern and wake the locale's collation.
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    while (it.hasNext()) {
        it.next();
        if (isSaveLeftover(it.fileName()))
            found.append(it.filePath());
    }
    for (const QString &path : std::as_const(found))
        QFile::remove(path);
}

// The directory file to read. A read-only program folder's file never wins
// over the per-user file, which only our own saves write: a record naming it
// may be stale, written before a save to the per-user folder whose own record
// could not be written. Otherwise, where there is a choice, the one the last
// save wrote, as recorded in the settings: a file's date says when some
// machine wrote it, not which copy is the user's (a shared folder, a clock
// ahead, a copied file). Without a record (a first start, lost settings) the
// dates decide. Empty when there is none.
QString namesFileToRead()
{
    const QStringList folders = QvSystem::dataDirs();
    QStringList found;
    for (const QString &folder : folders) {
        const QString path = QDir(folder).filePath(kNamesFile);
        if (QFileInfo::exists(path))
            found.append(path);
    }
    if (found.size() < 2)
        return found.value(0);
    const QString saveFolder = QvSystem::dataDir();
    const QString savesGo = QDir(saveFolder).filePath(kNamesFile);
    if (!samePath(saveFolder, folders.first()) && found.contains(savesGo))
        return savesGo;
    const QString recorded = GetSettingStr(kRecordKey, QString());
    for (const QString &path : std::as_const(found)) {
        if (samePath(path, recorded))
            return path;
    }
    QString newest;
    QDateTime newestTime;
    for (const QString &path : std::as_const(found)) {
        const QDateTime t = QFileInfo(path).lastModified().toUTC();
        // On a tie, the one where saves go now.
        if (newest.isEmpty() || t > newestTime || (t == newestTime && path == savesGo)) {
            newest = path;
            newestTime = t;
        }
    }
    return newest;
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
    g_backupPending = false;
    g_loadedFrom.clear();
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

QString NamesFilePath()
{
    return QvSystem::dataFile(kNamesFile);
}
QString NamesBackupPath()
{
    return QvSystem::dataFile(kBackupFile);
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

NamesFileReport LoadNames()
{
    g_backupPending = false;
    g_loadedFrom.clear();
    for (const QString &folder : QvSystem::dataDirs())
        removeSaveLeftovers(folder);
    const QString path = namesFileToRead();
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        PersonCount = 0;
        NamesFileReport report;
        report.status = NamesFileReport::Missing;
        return report;
    }
    g_loadedFrom = path;

    NamesFileReport report;
    const auto refuse = [&report](const QString &why) {
        PersonCount = 0;
        report = NamesFileReport();
        report.status = NamesFileReport::Damaged;
        report.refused = true;
        report.error = why;
    };
    const auto refuseTooLarge = [&report, &refuse] {
        refuse(QStringLiteral("the file is larger than %1 MB, far more than any directory holds")
                   .arg(MaxNamesFileSize / (1024 * 1024)));
        report.tooLarge = true;
    };
    QFile file(path);
    // Only a regular file: a named pipe put in its place would block start-up,
    // and a link to a device such as /dev/zero would never end.
    if (!info.isFile()) {
        refuse(QStringLiteral("it is not a regular file"));
    } else if (info.size() > MaxNamesFileSize) {
        refuseTooLarge();
    } else if (file.open(QIODevice::ReadOnly)) {
        // No more than the cap, should the file grow meanwhile.
        const QByteArray data = QvSystem::readAtMost(file, MaxNamesFileSize);
        const bool readFailed = file.error() != QFileDevice::NoError;
        const QString why = file.errorString();
        file.close();
        if (data.size() > MaxNamesFileSize) {
            refuseTooLarge();
        } else {
            report = ReadNamesData(data);
            if (readFailed) {
                report.status = NamesFileReport::Damaged;
                report.error = why;
            }
        }
    } else {
        refuse(file.errorString());
    }
    report.path = path;

    if (report.status == NamesFileReport::Damaged) {
        // Keep the file as it was before a save can replace it, beside the
        // file the save will write.
        const QString backup = NamesBackupPath();
        if (copyAside(path, backup))
            report.backupPath = backup;
        else
            g_backupPending = true;
    }
    return report;
}

NamesFileReport SaveNames()
{
    NamesFileReport report;
    const QStringList folders = QvSystem::dataDirs();
    const QString folder = QvSystem::dataDir();
    const QString path = QDir(folder).filePath(kNamesFile);
    const QString backup = QDir(folder).filePath(kBackupFile);
    report.path = path;
    if (g_backupPending) {
        if (copyAside(g_loadedFrom, backup)) {
            g_backupPending = false;
            report.backupPath = backup;
        } else if (samePath(g_loadedFrom, path)) {
            report.status = NamesFileReport::Failed;
            report.error = QStringLiteral("No copy of the damaged file could be kept in ") + backup;
            return report;
        }
        // Otherwise the damaged file is in the other folder, which this save
        // leaves alone.
    }

    const QByteArray data = NamesFileData();
    QSaveFile file(path);
    // Unbuffered, so that a short write (a full disk) is seen before the commit.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        report.status = NamesFileReport::Failed;
        report.error = file.errorString();
        // "No such file or directory" would hide the cause: the folder that
        // could not be made or cannot be written, and why.
        if (QString why = QvSystem::folderProblem(folder); !why.isEmpty()) {
            why[0] = why[0].toUpper();
            report.error = why;
        }
        return report;
    }
    // A short write (a file-size limit, a full disk) is tried again for the
    // rest, so that the failure itself reports the system's reason.
    qint64 written = 0;
    while (written < data.size()) {
        errno = 0;
        const qint64 n = file.write(data.constData() + written, data.size() - written);
        if (n <= 0) {
            const int why = errno;
            report.status = NamesFileReport::Failed;
            report.error = file.error() != QFileDevice::NoError ? file.errorString()
                : why != 0                                      ? QString::fromLocal8Bit(std::strerror(why))
                           : QStringLiteral("the file could not be written in full");
            file.cancelWriting();
            file.commit();
            return report;
        }
        written += n;
    }
    if (!file.commit()) {
        report.status = NamesFileReport::Failed;
        report.error = file.errorString();
        return report;
    }
    report.status = NamesFileReport::Saved;
    // The directory the user worked with was in the program's folder, which
    // can no longer take it: it lives in the per-user folder from now on,
    // which the user hears of once, as it moves. A user who never had one
    // there has nothing to hear.
    report.movedToUserFolder = folders.size() > 1 && !samePath(folder, folders.first())
        && samePath(g_loadedFrom, QDir(folders.first()).filePath(kNamesFile));
    g_loadedFrom = path;
    // The next start reads this file, whatever the dates of the two say. A
    // record that cannot be written is kept as the run's settings trouble, for
    // the user to hear of.
    if (folders.size() > 1 && !samePath(GetSettingStr(kRecordKey, QString()), path))
        SaveSettingStr(kRecordKey, path);
    return report;
}

} // namespace QvGlobal
