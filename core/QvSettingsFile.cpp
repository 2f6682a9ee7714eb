// The settings file: the store it is read through, the checks before the
// store opens it, and saves that wait on no lock for long.

#include "QvGlobal.h"
#include "QvSettingsFile.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QLibraryInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>

namespace QvGlobal {

namespace {
QString g_settingsFile;
std::function<void(const QString &, bool)> g_observer;
// How many guards that send Qt's dialogs' settings nowhere live now.
int g_qtSettingsAway = 0;
// Settings files found unusable and not yet told of.
QList<SettingsFileReport> g_setAside;

// A file in the way now, told of once while it stays so, and what it stops.
struct Trouble {
    QString path;
    QString why; // as a save's failure is told
    bool stopsReading = false;
    bool stopsSaving = false;
};
QList<Trouble> g_trouble;
// Why no save of the run may write: what was in a settings file's place was
// not read, so nothing is written over it, even once it is a file again.
QString g_savesStopped;

QString organisation()
{
    return SettingsAppName.isEmpty() ? QStringLiteral("Pelmora") : SettingsAppName;
}

void clearTrouble(const QString &path)
{
    g_trouble.removeIf([&path](const Trouble &t) { return t.path == path; });
}

// Keeps trouble at a file, and its report for the user unless it was told.
void noteTrouble(const Trouble &trouble, const SettingsFileReport &report)
{
    const bool told = std::any_of(
        g_trouble.cbegin(), g_trouble.cend(), [&trouble](const Trouble &t) { return t.path == trouble.path; });
    clearTrouble(trouble.path);
    g_trouble.append(trouble);
    if (!told)
        g_setAside.append(report);
    // A lock file in the way stops the saves only while it is there.
    if (!report.lockFile && (trouble.stopsReading || trouble.stopsSaving) && g_savesStopped.isEmpty())
        g_savesStopped = trouble.why;
}

bool savesAllowed()
{
    return g_savesStopped.isEmpty()
        && std::none_of(g_trouble.cbegin(), g_trouble.cend(), [](const Trouble &t) { return t.stopsSaving; });
}

// A link in a settings file's place is the user's set-up, kept as it is.
// What it leads to is checked as the file would be; where that cannot be
// reached (a share not mounted yet), the store reads nothing from it, but a
// save would write a file of its own there. False when the store must not
// open it.
bool linkUsable(const QString &path)
{
    SettingsFileReport report;
    report.path = path;
    report.linkTarget = QFileInfo(path).symLinkTarget();
    const QString lead = QStringLiteral("the file ") + path + QStringLiteral(" is a link to ") + report.linkTarget
        + QStringLiteral(", which ");
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        report.error = QvSystem::systemReason(errno);
        report.unreachable = true;
        // Only the organisation's file is never written.
        report.changesKept = path != SettingsFiles().constFirst();
        noteTrouble({ path, lead + QStringLiteral("cannot be reached (") + report.error + QLatin1Char(')'), false,
                        !report.changesKept },
            report);
        return true;
    }
    report.tooLarge = S_ISREG(st.st_mode) && st.st_size > MaxSettingsFileSize;
    if (S_ISREG(st.st_mode) && !report.tooLarge) {
        clearTrouble(path);
        return true;
    }
    noteTrouble({ path,
                    lead
                        + (report.tooLarge ? QStringLiteral("is too large to be a settings file")
                                           : QStringLiteral("is not a regular file")),
                    true, true },
        report);
    return false;
}

// Sets aside a settings file the store must not open: a named pipe would block
// its open() for good, a link to a device never end, a directory take no
// write. The same for the lock file the store takes as it saves (and the one
// beside it that guards the removal of a stale lock): a pipe there blocks the
// read of the lock for good, and a folder there is never taken for a stale
// lock that can be removed. It is renamed, never deleted, and the user told
// once; a link in a settings file's place is never renamed (see linkUsable).
// False when it is there still, so that the store must not open (or, for a
// lock file, write) it.
bool settingsFileUsable(const QString &path, bool lockFile = false)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
        clearTrouble(path);
        return true;
    }
    if (S_ISLNK(st.st_mode) && !lockFile)
        return linkUsable(path);
    const QFileInfo info(path);
    const bool tooLarge = info.isFile() && info.size() > MaxSettingsFileSize;
    if (info.isFile() && !tooLarge) {
        clearTrouble(path);
        return true;
    }
    SettingsFileReport report;
    report.path = path;
    report.tooLarge = tooLarge;
    report.lockFile = lockFile;
    if (QvSystem::setAside(path, &report.keptAs, &report.error)) {
        clearTrouble(path);
        g_setAside.append(report);
        return true;
    }
    noteTrouble(
        { path,
            QStringLiteral("the file ") + path + QStringLiteral(" is not a regular file and could not be set aside"),
            !lockFile, true },
        report);
    return false;
}

// The lock file beside a settings file, and the one Qt's lock makes beside
// that while it removes a stale lock.
QStringList lockFiles(const QString &settingsFile)
{
    const QString lock = SettingsLockFile(settingsFile);
    return { lock, lock + QStringLiteral(".rmlock") };
}

// Whether the lock files beside the store's files let a save through.
bool locksUsable()
{
    bool usable = true;
    for (const QString &file : SettingsFiles()) {
        for (const QString &lock : lockFiles(file))
            usable = settingsFileUsable(lock, true) && usable;
    }
    return usable;
}

QString section()
{
    return SettingsSection.isEmpty() ? QStringLiteral("Quorvale") : SettingsSection;
}

// Whether the store's files let it read: false when one is no settings file
// and could not be set aside. The lock files are checked too, at every
// opening, so that start-up finds them; the store reads without them.
bool filesUsable()
{
    bool usable = true;
    for (const QString &file : SettingsFiles())
        usable = settingsFileUsable(file) && usable;
    return usable;
}

// The store, or null when a file of it is no settings file and could not be
// set aside: then every value reads as its default and nothing is written.
std::unique_ptr<QSettings> openStore()
{
    const bool usable = filesUsable();
    locksUsable();
    if (!usable)
        return nullptr;
    std::unique_ptr<QSettings> s;
    if (!g_settingsFile.isEmpty())
        s = std::make_unique<QSettings>(g_settingsFile, QSettings::IniFormat);
    else if (g_qtSettingsAway > 0)
        // The store's folders are Qt's dialogs' too, sent nowhere meanwhile.
        s = std::make_unique<QSettings>(SettingsFiles().constFirst(), QSettings::IniFormat);
    else
        s = std::make_unique<QSettings>(organisation(), QStringLiteral("Quorvale"));
    s->beginGroup(section());
    return s;
}

// The run's settings trouble not yet taken, and whether it has been told.
QString g_saveFailure;
bool g_saveTold = false;

// Whether a reason found now would still be kept (the first of a run, until told).
bool failureWanted()
{
    return !g_saveTold && g_saveFailure.isEmpty();
}

void keepSaveFailure(const QString &why)
{
    if (failureWanted())
        g_saveFailure = why;
}

// A save failed: keeps why, as found now, for the user; otherwise what the
// caller saw, or that the file could not be written.
void noteSaveFailure(const QString &seen = QString())
{
    if (!failureWanted())
        return;
    QString why = SettingsWriteProblem();
    if (why.isEmpty())
        why = seen;
    if (why.isEmpty())
        why = QStringLiteral("the file ") + SettingsFiles().constFirst() + QStringLiteral(" could not be written");
    keepSaveFailure(why);
}

// Whether the store's lock was found this run to be one that cannot be
// taken: later saves then try it once, without waiting for it again.
bool g_lockBlocked = false;
// Whether Qt's own settings were found this run to be ones its dialogs must not use.
bool g_qtSettingsRefused = false;
// The end of the saves' time at the program's end; forever outside it.
QDeadlineTimer g_saveDeadline(QDeadlineTimer::Forever);

std::chrono::milliseconds lockWait()
{
    if (g_lockBlocked)
        return std::chrono::milliseconds(0);
    if (!g_saveDeadline.isForever())
        return std::chrono::ceil<std::chrono::milliseconds>(g_saveDeadline.remainingTimeAsDuration());
    return SettingsLockWait;
}

QString userName(uid_t uid)
{
    struct passwd entry { };
    struct passwd *found = nullptr;
    char buffer[1024];
    if (::getpwuid_r(uid, &entry, buffer, sizeof buffer, &found) == 0 && found)
        return QString::fromLocal8Bit(entry.pw_name);
    return QString::number(uid);
}

enum class LockHolder { None, Running, Unknown };

// Whether a running program holds a lock file: it keeps the kernel's lock
// (flock) on it for as long as it holds it, and the kernel drops that lock as
// the program ends, however it ends. Asked by taking that lock a moment.
LockHolder lockHolder(const QByteArray &name)
{
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return LockHolder::Unknown;
    LockHolder holder = LockHolder::Unknown;
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            holder = LockHolder::None;
        else if (errno == EWOULDBLOCK)
            holder = LockHolder::Running;
    }
    ::close(fd);
    return holder;
}

// Why the store's lock file cannot be taken, in words: the program that holds
// it, or, for one left by a program that has ended, why it cannot be removed
// (the store removes such a lock only through a file it makes beside it and
// the lock file opened for writing). At start-up, empty unless it is sure:
// a lock a program of the user's own holds is let go in a moment, and one
// that can be removed is. After a save's wait, always a reason.
QString lockProblem(const QString &lock, bool atStart)
{
    const QByteArray name = QFile::encodeName(lock);
    const QString generic = QStringLiteral("the lock file ") + lock + QStringLiteral(" could not be taken");
    struct stat st;
    // Anything but a regular file there is set aside before the store opens it.
    if (::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return atStart ? QString() : generic;
    const bool others = st.st_uid != ::geteuid();
    const LockHolder holder = lockHolder(name);
    if (holder == LockHolder::Running) {
        if (atStart && !others)
            return QString();
        qint64 pid = 0;
        QString host;
        QString program;
        QString who = QStringLiteral("another program");
        if (QLockFile(lock).getLockInfo(&pid, &host, &program)) {
            if (!program.isEmpty())
                who = QStringLiteral("the program ") + QFileInfo(program).fileName();
            who += QStringLiteral(" (process ") + QString::number(pid) + QLatin1Char(')');
        }
        if (others)
            who += QStringLiteral(" of the user ") + userName(st.st_uid);
        return QStringLiteral("the lock file ") + lock + QStringLiteral(" is held by ") + who;
    }
    const QString left = QStringLiteral("the lock file ") + lock
        + (others ? QStringLiteral(", left by the user ") + userName(st.st_uid) + QLatin1Char(',') : QString())
        + QStringLiteral(" cannot be removed");
    const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return left + QStringLiteral(" (") + QvSystem::systemReason(errno) + QLatin1Char(')');
    ::close(fd);
    // The file made beside it holds as much as the lock file.
    if (const QString why = QvSystem::folderProblem(QFileInfo(lock).absolutePath(), qMax<qint64>(st.st_size, 1));
        !why.isEmpty())
        return left + QStringLiteral(": ") + why;
    return atStart ? QString() : generic;
}

qint64 milliseconds(const struct timespec &t)
{
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// Dates a file's last change at ms since the epoch.
bool dateFile(const QByteArray &name, qint64 ms)
{
    const struct timespec times[2]
        = { { 0, UTIME_OMIT }, { static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000 } };
    return ::utimensat(AT_FDCWD, name.constData(), times, 0) == 0;
}

// A store that has read the file takes it for unchanged while its size and
// its time, to the millisecond, stay the same; file times step by a few
// milliseconds, and saves follow each other faster on a disk in memory. So a
// new file is dated later than the one before, by a millisecond when need be:
// it never has the time of any file a store may have read. (One dated far
// ahead, by a clock set back since, is left as the system dates it.)
void keepTimesApart(const QByteArray &name, const struct stat &before)
{
    struct stat now;
    if (::stat(name.constData(), &now) != 0)
        return;
    const qint64 behind = milliseconds(before.st_mtim) - milliseconds(now.st_mtim);
    if (behind < 0 || behind > 1000)
        return;
    dateFile(name, milliseconds(before.st_mtim) + 1);
}

// A lock file a program left empty (ended between making it and writing its
// name in it) names no holder, and the store would wait half a minute before
// taking it for stale. Empty, older than a moment (a holder writes its name
// at once) and held by no program (a holder keeps the kernel's lock on it as
// long as it lives), it is stale, and removed.
void removeEmptyStaleLock(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (::lstat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != 0)
        return;
    if (qAbs(QDateTime::currentMSecsSinceEpoch() - milliseconds(st.st_mtim)) < 1000)
        return;
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat held;
    struct stat now;
    if (::fstat(fd, &held) == 0 && held.st_ino == st.st_ino && held.st_dev == st.st_dev && held.st_size == 0
        && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(name.constData(), &now) == 0 && now.st_ino == st.st_ino
        && now.st_dev == st.st_dev)
        ::unlink(name.constData());
    ::close(fd);
}

// Takes a lock within the time given (or tries once), as QLockFile does, but
// also taking an empty lock file for stale at once.
bool takeLock(QLockFile &lock, const QString &path, std::chrono::milliseconds wait)
{
    const QDeadlineTimer deadline(wait);
    for (;;) {
        removeEmptyStaleLock(path);
        if (lock.tryLock(0))
            return true;
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired())
            return false;
        std::this_thread::sleep_for(qMin(std::chrono::milliseconds(50),
            std::chrono::ceil<std::chrono::milliseconds>(deadline.remainingTimeAsDuration())));
    }
}

// The file a save replaces: the settings file, or the file its link leads to
// (through every link); empty when the link leads nowhere.
QString savedFile(const QString &file)
{
    const QFileInfo info(file);
    return info.isSymLink() ? info.canonicalFilePath() : file;
}

// Whether a settings file holds every value as given, read as the store reads it.
bool valuesReadBack(const QString &file, const QList<std::pair<QString, QString>> &values)
{
    // A key given twice keeps its last value.
    QHash<QString, QString> last;
    for (const auto &[key, value] : values)
        last.insert(key, value);
    // The store keeps what it wrote and reads a file again only when its size
    // or time has changed since: dated a millisecond later, it is read anew.
    const QByteArray name = QFile::encodeName(file);
    struct stat written;
    if (::stat(name.constData(), &written) != 0)
        return false;
    if (!dateFile(name, milliseconds(written.st_mtim) + 1))
        return false;
    QSettings check(file, QSettings::IniFormat);
    check.beginGroup(section());
    for (auto it = last.cbegin(); it != last.cend(); ++it) {
        if (check.value(it.key()).toString() != it.value())
            return false;
    }
    return true;
}

qint64 valuesSize(const QList<std::pair<QString, QString>> &values)
{
    qint64 size = 0;
    for (const auto &[key, value] : values)
        size += key.toUtf8().size() + value.toUtf8().size() + 2;
    return size;
}

// The store of the innermost batch; null outside one.
QSettings *g_batch = nullptr;

// Replaces the settings file (what its link leads to, for a link) with one
// that holds the values, under the settings' lock; false, with why kept for
// the user, when it is left as it was.
//
// The store names the lock it takes and its new file after the file it is
// given, and waits for that lock without a limit. So it is given a copy of
// the file, under a name of this save alone (QvSystem::ownSaveName), made
// beside the file it replaces: every file the save makes is marked as ours,
// no lock the store takes is one anybody else does, and no link is needed,
// so it saves on any file system. The copy keeps the file's permissions and
// is renamed over it once written: a link stays a link, and what it leads to
// is replaced.
bool replaceFile(const QString &file, const QList<std::pair<QString, QString>> &values)
{
    const QString real = savedFile(file);
    if (real.isEmpty()) {
        noteSaveFailure();
        return false;
    }
    const QByteArray realName = QFile::encodeName(real);
    const QString folder = QFileInfo(real).absolutePath();
    struct stat before;
    const bool existed = ::stat(realName.constData(), &before) == 0;
    if (existed && (!S_ISREG(before.st_mode) || before.st_size > MaxSettingsFileSize)) {
        noteSaveFailure();
        return false;
    }
    QByteArray content;
    if (existed) {
        // A read-only file is a refusal, which a rename over it would not ask.
        const int fd = ::open(realName.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) {
            noteSaveFailure(QStringLiteral("the file ") + real + QStringLiteral(" cannot be written (")
                + QvSystem::systemReason(errno) + QLatin1Char(')'));
            return false;
        }
        ::close(fd);
        QFile in(real);
        if (!in.open(QIODevice::ReadOnly)) {
            noteSaveFailure(QStringLiteral("the file ") + real + QStringLiteral(" cannot be read (") + in.errorString()
                + QLatin1Char(')'));
            return false;
        }
        content = QvSystem::readAtMost(in, MaxSettingsFileSize);
    }

    const QByteArray copy = QFile::encodeName(QvSystem::ownSaveName(real));
    // Private until it has the file's own permissions; a new file gets the usual ones.
    const int out
        = ::open(copy.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, existed ? 0600 : 0666);
    if (out < 0) {
        noteSaveFailure(QStringLiteral("no file can be made in the folder ") + folder + QStringLiteral(" (")
            + QvSystem::systemReason(errno) + QLatin1Char(')'));
        return false;
    }
    QString seen;
    if (const int error = QvSystem::writeAll(out, content.constData(), content.size()); error != 0) {
        seen = QStringLiteral("the folder ") + folder + QStringLiteral(" has no room for the file (")
            + QvSystem::systemReason(error) + QLatin1Char(')');
    } else if (existed && ::fchmod(out, before.st_mode & 07777) != 0) {
        // A file system that keeps no permissions gives every file the same.
        const int error = errno;
        struct stat made;
        if (::fstat(out, &made) != 0 || (made.st_mode & 07777) != (before.st_mode & 07777))
            seen = QStringLiteral("the permissions of the file ") + real + QStringLiteral(" cannot be kept (")
                + QvSystem::systemReason(error) + QLatin1Char(')');
    }
    if (::close(out) != 0 && seen.isEmpty())
        seen = QStringLiteral("the folder ") + folder + QStringLiteral(" has no room for the file (")
            + QvSystem::systemReason(errno) + QLatin1Char(')');
    if (!seen.isEmpty()) {
        ::unlink(copy.constData());
        noteSaveFailure(seen);
        return false;
    }

    struct stat made;
    bool saved = ::stat(copy.constData(), &made) == 0;
    if (saved) {
        QSettings store(QFile::decodeName(copy), QSettings::IniFormat);
        store.beginGroup(section());
        for (const auto &[key, value] : values)
            store.setValue(key, value);
        store.sync();
        // A line the store cannot read ("[Broken", text in UTF-16) is a format
        // error though every value was written: the store put a new file in
        // the copy's place. Only a write that failed leaves the copy as made.
        struct stat written;
        saved = store.status() == QSettings::NoError
            || (store.status() == QSettings::FormatError && ::stat(copy.constData(), &written) == 0
                && (written.st_ino != made.st_ino || written.st_dev != made.st_dev));
    }
    // The store's check of its own write misses one cut short (a file-size
    // limit, a disk with a little room): its copy is read back, and replaces
    // nothing unless every value is there.
    if (saved && !valuesReadBack(QFile::decodeName(copy), values)) {
        saved = false;
        seen = QvSystem::folderProblem(folder, qMax<qint64>(4096, 2 * (content.size() + valuesSize(values))));
        if (seen.isEmpty())
            seen = QStringLiteral("the file ") + real + QStringLiteral(" could not be written in full");
    }
    if (saved && existed)
        keepTimesApart(copy, before);
    if (saved && ::rename(copy.constData(), realName.constData()) != 0) {
        seen = QStringLiteral("the file ") + real + QStringLiteral(" cannot be replaced (")
            + QvSystem::systemReason(errno) + QLatin1Char(')');
        saved = false;
    }
    if (!saved) {
        ::unlink(copy.constData());
        noteSaveFailure(seen);
    }
    return saved;
}

// Writes the values into the settings file under our own lock, taken with a
// bounded wait: a lock left by a run as root, or by a crash in a folder that
// takes no new file, must not hold the save, and the window or the program's
// end, for good. False when nothing was written, with why kept for the user.
bool writeValues(const QList<std::pair<QString, QString>> &values)
{
    const QString file = SettingsFiles().constFirst();
    const QString lockPath = SettingsLockFile(file);
    // The lock is made in the folder: a first save makes it.
    if (!QvSystem::makeFolder(QFileInfo(file).absolutePath())) {
        noteSaveFailure();
        return false;
    }
    QLockFile lock(lockPath);
    if (!takeLock(lock, lockPath, lockWait())) {
        if (lock.error() != QLockFile::LockFailedError) {
            noteSaveFailure();
            return false;
        }
        g_lockBlocked = true;
        if (failureWanted())
            keepSaveFailure(lockProblem(lockPath, false));
        return false;
    }
    g_lockBlocked = false;
    const bool saved = replaceFile(file, values);
    lock.unlock();
    // A batch's store reads the new file again.
    if (g_batch)
        g_batch->sync();
    return saved;
}

// Whether Qt's files let its file dialog read and write them without waiting
// for good: each a settings file as ours must be (Qt opens no file that is
// not there, a link that leads nowhere included), the lock files beside the
// user's file, which alone Qt writes, regular files, and that lock free
// within a moment. One that cannot be made at all (a folder that takes no
// file) is not waited for: Qt then writes nothing.
bool qtSettingsUsable()
{
    const QStringList files = QtSettingsFiles();
    for (const QString &file : files) {
        struct stat st;
        if (::stat(QFile::encodeName(file).constData(), &st) == 0
            && (!S_ISREG(st.st_mode) || st.st_size > MaxSettingsFileSize))
            return false;
    }
    const QStringList locks = lockFiles(files.constFirst());
    for (const QString &lock : locks) {
        struct stat st;
        if (::lstat(QFile::encodeName(lock).constData(), &st) == 0
            && (!S_ISREG(st.st_mode) || st.st_size > MaxSettingsFileSize))
            return false;
    }
    QLockFile lock(locks.constFirst());
    return takeLock(lock, locks.constFirst(), QtSettingsLockWait) || lock.error() != QLockFile::LockFailedError;
}

// The batch's store, or one opened for this access alone; null when there is none.
class SettingsStore {
public:
    SettingsStore()
        : m_own(g_batch ? nullptr : openStore())
    {
    }
    QSettings *get() const { return m_own ? m_own.get() : g_batch; }

private:
    std::unique_ptr<QSettings> m_own;
};
} // namespace

QStringList SettingsFiles()
{
    if (!g_settingsFile.isEmpty())
        return { g_settingsFile };
    // Where the store keeps an organisation's and an application's settings:
    // the application's own file, and the organisation's that it reads too.
    // Cleaned: without HOME the system gives "//.config", the same folder.
    const QString folder = QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    return { QDir(folder).filePath(organisation() + QStringLiteral("/Quorvale.conf")),
        QDir(folder).filePath(organisation() + QStringLiteral(".conf")) };
}

QString SettingsLockFile(const QString &settingsFile)
{
    return settingsFile + QStringLiteral(".lock");
}

QList<SettingsFileReport> TakeSettingsFileReports()
{
    QList<SettingsFileReport> reports = std::exchange(g_setAside, {});
    // The box of one that could not be set aside, or of a link kept that stops
    // the saves, says the settings cannot be kept: that is the run's settings
    // trouble, told.
    for (const SettingsFileReport &r : std::as_const(reports)) {
        if (r.keptAs.isEmpty() && !r.changesKept) {
            g_saveTold = true;
            g_saveFailure.clear();
        }
    }
    return reports;
}

QString SettingsWriteProblem()
{
    if (!g_savesStopped.isEmpty())
        return g_savesStopped;
    for (const Trouble &t : std::as_const(g_trouble)) {
        if (t.stopsSaving)
            return t.why;
    }
    // What a save needs: a lock file beside the settings file, a new file
    // beside the file it replaces (what a link leads to), as large as that
    // file now (on a full disk an empty one can be made), and that file open
    // for writing.
    const QString file = SettingsFiles().constFirst();
    const QString real = savedFile(file);
    if (real.isEmpty()) {
        const int error = ::access(QFile::encodeName(file).constData(), F_OK) == 0 ? 0 : errno;
        return QStringLiteral("the file ") + file + QStringLiteral(" is a link to ") + QFileInfo(file).symLinkTarget()
            + QStringLiteral(", which cannot be reached (") + QvSystem::systemReason(error) + QLatin1Char(')');
    }
    const QString lockFolder = QFileInfo(file).absolutePath();
    const QString folder = QFileInfo(real).absolutePath();
    if (folder != lockFolder) {
        if (const QString why = QvSystem::folderProblem(lockFolder); !why.isEmpty())
            return why;
    }
    const qint64 size = qMax<qint64>(QFileInfo(real).size(), 1);
    if (const QString why = QvSystem::folderProblem(folder, size); !why.isEmpty())
        return why;
    if (QFileInfo(real).isFile()) {
        QFile f(real);
        if (!f.open(QIODevice::ReadWrite))
            return QStringLiteral("the file ") + real + QStringLiteral(" cannot be written (") + f.errorString()
                + QLatin1Char(')');
    }
    return QString();
}

void CheckSettingsWritable()
{
    // A lock that cannot be taken is not waited on by any save of the run.
    const QString lockWhy = lockProblem(SettingsLockFile(SettingsFiles().constFirst()), true);
    if (!lockWhy.isEmpty())
        g_lockBlocked = true;
    if (g_saveTold)
        return;
    QString why = SettingsWriteProblem();
    if (why.isEmpty())
        why = lockWhy;
    if (!why.isEmpty())
        keepSaveFailure(why);
}

void RemoveSettingsLeftovers()
{
    const QString file = SettingsFiles().constFirst();
    // A save makes its files beside the file it replaces.
    const QString real = savedFile(file);
    if (real.isEmpty())
        return;
    const QFileInfo info(real);
    // Regular files of our mark only: no pipe is opened, no link followed.
    QStringList found;
    QDirIterator it(info.absolutePath(), QDir::Files | QDir::System | QDir::Hidden);
    while (it.hasNext()) {
        it.next();
        struct stat st;
        if (QvSystem::isOwnSaveFile(it.fileName(), info.fileName())
            && ::lstat(QFile::encodeName(it.filePath()).constData(), &st) == 0 && S_ISREG(st.st_mode))
            found.append(it.filePath());
    }
    if (found.isEmpty())
        return;
    // Only while no save runs: one holds the lock as long as its files are
    // there. Its lock files are checked before they are tried.
    if (!locksUsable())
        return;
    const QString lockPath = SettingsLockFile(file);
    QLockFile lock(lockPath);
    if (!takeLock(lock, lockPath, std::chrono::milliseconds(0)))
        return;
    for (const QString &path : std::as_const(found)) {
        const QByteArray name = QFile::encodeName(path);
        struct stat st;
        if (::lstat(name.constData(), &st) == 0 && S_ISREG(st.st_mode))
            ::unlink(name.constData());
    }
}

QString TakeSettingsSaveFailure()
{
    if (g_saveFailure.isEmpty())
        return QString();
    g_saveTold = true;
    return std::exchange(g_saveFailure, {});
}

SettingsSaveDeadline::SettingsSaveDeadline(std::chrono::milliseconds wait)
    : m_outer(g_saveDeadline)
{
    g_saveDeadline = QDeadlineTimer(wait);
}

SettingsSaveDeadline::~SettingsSaveDeadline()
{
    g_saveDeadline = m_outer;
}

SettingsBatch::SettingsBatch()
    : m_store(openStore())
    , m_outer(g_batch)
{
    g_batch = m_store.get();
}

SettingsBatch::~SettingsBatch()
{
    g_batch = m_outer;
}

void SetSettingsFile(const QString &path)
{
    g_settingsFile = path;
    // What was found of the other files is no longer the store's.
    g_setAside.clear();
    g_trouble.clear();
    g_savesStopped.clear();
    g_saveFailure.clear();
    g_saveTold = false;
    g_lockBlocked = false;
}
void SetSettingsObserver(std::function<void(const QString &, bool)> observer)
{
    g_observer = std::move(observer);
}

void InitSettings()
{
    SettingsAppName = QStringLiteral("Pelmora");
    SettingsSection = QStringLiteral("Quorvale");
    // A new run: its files are yet to be checked and told of, its settings
    // trouble yet to be told, its locks yet to be tried.
    g_trouble.clear();
    g_savesStopped.clear();
    g_saveFailure.clear();
    g_saveTold = false;
    g_lockBlocked = false;
    g_qtSettingsRefused = false;
}

qint16 GetSettingInt(const QString &key, qint16 defaultValue)
{
    const QString text = GetSettingStr(key, QString::number(defaultValue)).trimmed();
    bool ok = false;
    const double v = text.toDouble(&ok);
    // A stored text that is not a number, is not finite ("nan", "inf") or does
    // not fit 16 bits would otherwise fail every start-up from now on; it reads
    // as the default instead.
    long long r = 0;
    if (!ok || !QvRuntime::roundHalfEvenWithin(v, -32768, 32767, r))
        return defaultValue;
    return static_cast<qint16>(r);
}

QString GetSettingStr(const QString &key, const QString &defaultValue)
{
    if (g_observer)
        g_observer(key, false);
    const SettingsStore s;
    if (!s.get())
        return defaultValue;
    const QVariant v = s.get()->value(key);
    if (!v.isValid())
        return defaultValue;
    return v.toString();
}

void SaveSettingInt(const QString &key, qint16 value)
{
    SaveSettingStr(key, QString::number(value));
}

void SaveSettingStr(const QString &key, const QString &value)
{
    SaveSettings({ { key, value } });
}

bool SaveSettings(const QList<std::pair<QString, QString>> &values)
{
    // Nothing is written through a file that is no settings file, nor past a
    // lock file that is none, nor where a file in the way was not read.
    const bool usable = filesUsable() && locksUsable() && savesAllowed();
    for (const auto &[key, value] : values) {
        if (g_observer)
            g_observer(key, true);
    }
    if (!usable) {
        noteSaveFailure();
        return false;
    }
    return writeValues(values);
}

QStringList QtSettingsFiles()
{
    const QString user = QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    const QString system = QLibraryInfo::path(QLibraryInfo::SettingsPath);
    return { QDir(user).filePath(QStringLiteral("QtProject.conf")),
        QDir(system).filePath(QStringLiteral("QtProject.conf")) };
}

QtDialogSettings::QtDialogSettings()
{
    if (!g_qtSettingsRefused && qtSettingsUsable())
        return;
    g_qtSettingsRefused = true;
    m_private = true;
    // Qt's dialogs find their settings in the store's own folders. Under a
    // file that is no folder, no file can be: there the dialog reads nothing,
    // writes nothing and takes no lock.
    if (g_qtSettingsAway++ == 0) {
        const QString nowhere = QStringLiteral("/dev/null/QtProject");
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nowhere);
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, nowhere);
    }
}

QtDialogSettings::~QtDialogSettings()
{
    // Back to the folders the store has by default.
    if (m_private && --g_qtSettingsAway == 0) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
            QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)));
        QSettings::setPath(
            QSettings::NativeFormat, QSettings::SystemScope, QLibraryInfo::path(QLibraryInfo::SettingsPath));
    }
}

} // namespace QvGlobal
