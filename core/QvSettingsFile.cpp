// The settings file: the store it is read through, the checks before the
// store opens it, and saves that wait on no lock for long.

#include "QvGlobal.h"
#include "QvSettingsFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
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

namespace QvGlobal {

namespace {
QString g_settingsFile;
std::function<void(const QString &, bool)> g_observer;
// Settings files found unusable and not yet told of, and those that could not
// be set aside (told once, then left out while they stay so).
QList<SettingsFileReport> g_setAside;
QStringList g_stuck;

QString organisation()
{
    return SettingsAppName.isEmpty() ? QStringLiteral("Pelmora") : SettingsAppName;
}

// Whether something sits at path, a link that leads nowhere included.
bool occupied(const QByteArray &path)
{
    struct stat st;
    return ::lstat(path.constData(), &st) == 0;
}

// Sets aside a settings file the store must not open: a named pipe would block
// its open() for good, a link to a device never end, a directory or a link
// that leads nowhere take no write. The same for the lock file the store takes
// as it saves: a pipe there blocks its read of the lock for good, and a folder
// there is never taken for a stale lock it can remove. It is renamed, never
// deleted, and the user told once. False when it is there still, so that the
// store must not open (or, for a lock file, write) it.
bool settingsFileUsable(const QString &path, bool lockFile = false)
{
    const QByteArray name = QFile::encodeName(path);
    if (!occupied(name)) {
        g_stuck.removeAll(path);
        return true;
    }
    const QFileInfo info(path);
    const bool tooLarge = info.isFile() && info.size() > MaxSettingsFileSize;
    if (info.isFile() && !tooLarge) {
        g_stuck.removeAll(path);
        return true;
    }
    SettingsFileReport report;
    report.path = path;
    report.tooLarge = tooLarge;
    report.lockFile = lockFile;
    if (QvSystem::setAside(path, &report.keptAs, &report.error)) {
        g_stuck.removeAll(path);
        g_setAside.append(report);
        return true;
    }
    if (!g_stuck.contains(path)) {
        g_stuck.append(path);
        g_setAside.append(report);
    }
    return false;
}

// Whether the lock files beside the store's files let a save through.
bool locksUsable()
{
    bool usable = true;
    for (const QString &file : SettingsFiles())
        usable = settingsFileUsable(SettingsLockFile(file), true) && usable;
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
    const qint64 later = milliseconds(before.st_mtim) + 1;
    const struct timespec times[2]
        = { { 0, UTIME_OMIT }, { static_cast<time_t>(later / 1000), static_cast<long>(later % 1000) * 1000000 } };
    ::utimensat(AT_FDCWD, name.constData(), times, 0);
}

// The store of the innermost batch; null outside one.
QSettings *g_batch = nullptr;

// Writes the values into the settings file, under the store's lock.
//
// The store takes a lock file beside the file it writes and waits for it
// without a limit: a lock left by a run as root, or by a crash in a folder
// that takes no new file, would hold the save, and the window or the
// program's end, for good. So the lock beside the settings file is taken here,
// with a bounded wait; and the store is handed a link to the settings file
// under a name of this save alone, so that the lock it takes is one nobody
// else ever does. It writes through the link over the settings file itself
// (it follows links as it saves), reading it again first as it always does.
// Our own lock is never one the store waits on. False when nothing was
// written, with why kept for the user.
bool writeValues(const QList<std::pair<QString, QString>> &values)
{
    const QFileInfo info(SettingsFiles().constFirst());
    const QString folder = info.absolutePath();
    const QString lockPath = SettingsLockFile(info.filePath());
    // The lock is made in the folder: a first save makes it, as the store would.
    if (!QvSystem::makeFolder(folder)) {
        noteSaveFailure();
        return false;
    }
    QLockFile lock(lockPath);
    if (!lock.tryLock(lockWait())) {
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

    QString link;
    int error = EEXIST;
    for (int tries = 0; tries < 16 && error == EEXIST; ++tries) {
        link = QDir(folder).filePath(info.fileName() + QLatin1Char('.') + QvSystem::saveSuffix());
        error = ::symlink(QFile::encodeName(info.fileName()).constData(), QFile::encodeName(link).constData()) == 0
            ? 0
            : errno;
    }
    if (error != 0) {
        noteSaveFailure(QStringLiteral("no link can be made in the folder ") + folder + QStringLiteral(" (")
            + QvSystem::systemReason(error) + QLatin1Char(')'));
        return false;
    }
    const QByteArray file = QFile::encodeName(info.filePath());
    struct stat before;
    const bool existed = ::stat(file.constData(), &before) == 0;
    bool saved = false;
    {
        QSettings store(link, QSettings::IniFormat);
        store.beginGroup(section());
        for (const auto &[key, value] : values)
            store.setValue(key, value);
        store.sync();
        saved = store.status() == QSettings::NoError;
    }
    ::unlink(QFile::encodeName(link).constData());
    if (saved && existed)
        keepTimesApart(file, before);
    lock.unlock();
    // A batch's store reads the new file again.
    if (g_batch)
        g_batch->sync();
    if (!saved)
        noteSaveFailure();
    return saved;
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
    // The box of one that could not be set aside says the settings cannot be
    // kept: that is the run's settings trouble, told.
    for (const SettingsFileReport &r : std::as_const(reports)) {
        if (r.keptAs.isEmpty()) {
            g_saveTold = true;
            g_saveFailure.clear();
        }
    }
    return reports;
}

QString SettingsWriteProblem()
{
    if (!g_stuck.isEmpty())
        return QStringLiteral("the file ") + g_stuck.constFirst()
            + QStringLiteral(" is not a regular file and could not be set aside");
    // What the store needs to save: its folder, a new file in it (the store
    // writes a new file and renames it over the old one, and takes a lock file
    // beside it), and the file itself open for writing.
    // A new file as large as the file now: on a full disk, an empty one can be made.
    const QString file = SettingsFiles().constFirst();
    const qint64 size = qMax<qint64>(QFileInfo(file).size(), 1);
    if (const QString why = QvSystem::folderProblem(QFileInfo(file).absolutePath(), size); !why.isEmpty())
        return why;
    if (QFileInfo(file).isFile()) {
        QFile f(file);
        if (!f.open(QIODevice::ReadWrite))
            return QStringLiteral("the file ") + file + QStringLiteral(" cannot be written (") + f.errorString()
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
    const QFileInfo info(SettingsFiles().constFirst());
    const QString prefix = info.fileName() + QLatin1Char('.');
    const auto letters = [](QStringView s) { return QvSystem::isSaveLeftoverSuffix(s); };
    // Names tested by hand, as the directory's are: a name filter would compile a pattern at every start.
    QStringList found;
    QDirIterator it(info.absolutePath(), QDir::Files | QDir::System | QDir::Hidden);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        if (!name.startsWith(prefix))
            continue;
        const QStringView rest = QStringView(name).sliced(prefix.size());
        const QByteArray path = QFile::encodeName(it.filePath());
        struct stat st;
        if (::lstat(path.constData(), &st) != 0)
            continue;
        // The store's temporary file, and the lock of a save's link: regular files.
        const bool temporary
            = S_ISREG(st.st_mode) && (letters(rest) || (rest.endsWith(u".lock") && letters(rest.chopped(5))));
        // A save's link, to the settings file beside it by its name.
        char target[256];
        const ssize_t size = S_ISLNK(st.st_mode) ? ::readlink(path.constData(), target, sizeof target) : -1;
        const bool link = size > 0 && letters(rest) && QByteArray(target, size) == QFile::encodeName(info.fileName());
        if (temporary || link)
            found.append(it.filePath());
    }
    if (found.isEmpty())
        return;
    // Only while no save runs: one holds the lock as long as its files are there.
    QLockFile lock(SettingsLockFile(info.filePath()));
    if (!lock.tryLock(0))
        return;
    for (const QString &path : std::as_const(found))
        ::unlink(QFile::encodeName(path).constData());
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
    g_stuck.clear();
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
    // A new run: its settings trouble is yet to be told, its lock yet to be tried.
    g_saveFailure.clear();
    g_saveTold = false;
    g_lockBlocked = false;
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
    // lock file that is none.
    const bool usable = filesUsable() && locksUsable();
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

} // namespace QvGlobal
