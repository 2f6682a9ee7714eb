/*
 * Gives the program its clock, random draws, folders and low-level file work. The file-scope
 * globals hold overrides: a folder getter or the clock looks at its override first and asks the
 * system when that is unset, so a setter takes effect from the next call. File failures travel as
 * errno values until folderProblem, makeFolder or setAside turns them into words through
 * systemReason. ownSaveName and isOwnSaveFile are two halves of one naming rule and must change
 * together.
 */
#include "QvSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <random>

namespace QvSystem {

namespace {
QDateTime g_fixedNow;
// Starts from a constant, so the draws are the same in each run until randomize() or
// setFixedSeed() seeds it.
std::mt19937 g_rng(12345u);
bool g_fixedSeed = false;
// Values served before the generator is asked. Seeding does not empty it; clearFixedRandom() does.
std::deque<double> g_queued;
QString g_programDir;
QString g_dataDir;
QString g_cacheDir;
QString g_userDataDir;
} // namespace

QDateTime now()
{
    return g_fixedNow.isValid() ? g_fixedNow : QDateTime::currentDateTime();
}
QDate today()
{
    return now().date();
}
void setFixedNow(const QDateTime &moment)
{
    g_fixedNow = moment;
}

void randomize()
{
    if (g_fixedSeed)
        return;
    // The low 32 bits of the millisecond clock are the seed, so two calls within one millisecond
    // start the same sequence.
    g_rng.seed(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch() & 0xFFFFFFFF));
}

double rnd()
{
    if (!g_queued.empty()) {
        // A queued value leaves the generator untouched, so the seeded stream goes on where it
        // stood once the queue is empty.
        const double v = g_queued.front();
        g_queued.pop_front();
        return v;
    }
    return std::uniform_real_distribution<double>(0.0, 1.0)(g_rng);
}

int randomInt(int n, int offset)
{
    // Takes exactly one draw, and the cast drops the fraction: with n 6 and offset 1, a draw of
    // 0.5 gives 3 + 1 = 4, and 0.99 gives 5 + 1 = 6.
    return static_cast<int>(rnd() * n) + offset;
}

void setFixedSeed(quint32 seed)
{
    g_fixedSeed = true;
    g_rng.seed(seed);
}

void queueDraws(const QList<double> &values)
{
    for (double v : values)
        g_queued.push_back(v);
}

void clearFixedRandom()
{
    // The generator is not reseeded here: it goes on from the fixed seed's sequence until
    // randomize() is called, which now works again.
    g_fixedSeed = false;
    g_queued.clear();
}

QString programDir()
{
    if (!g_programDir.isEmpty())
        return g_programDir;
    // applicationDirPath() needs the application object; before one exists the current folder
    // stands in, so an early call may give another answer than a later one.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

QString userDataDir()
{
    if (!g_userDataDir.isEmpty())
        return g_userDataDir;
    QString user = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (user.isEmpty())
        user = QDir::homePath() + QStringLiteral("/.local/share/Quorvale");
    // Without HOME the system gives "//.local/share/...": the same folder, named as a user would.
    return QDir::cleanPath(user);
}

bool canWriteIn(const QString &dir)
{
    // Nameless where the system allows it, so nothing is left behind.
    QTemporaryFile probe(QDir(dir).filePath(QStringLiteral(".quorvale-XXXXXX")));
    // The probe file is removed as the object goes out of scope, so the answer holds for this
    // moment and the next call tries again.
    return probe.open();
}

bool makeFolder(const QString &dir, QString *why)
{
    if (QFileInfo(dir).isDir())
        return true;
    // Step by step rather than QDir::mkpath, which keeps the system's reason to itself.
    const QString path = QDir::cleanPath(QDir(dir).absolutePath());
    // Starts past the leading slash, so the root itself is never made. For "/a/b" the first slash
    // found is at 2, giving "/a"; the next search finds none, and the whole path "/a/b" is the
    // last step.
    qsizetype from = 1;
    for (;;) {
        const qsizetype slash = path.indexOf(QLatin1Char('/'), from);
        const QByteArray part = QFile::encodeName(slash < 0 ? path : path.left(slash));
        if (::mkdir(part.constData(), 0777) != 0) {
            int error = errno;
            struct stat st;
            // A part that exists already is fine when it is a folder or a link to one, as stat
            // follows links. Anything else in the way is reported as "not a directory", which
            // tells the user more than "file exists".
            if (error == EEXIST && ::stat(part.constData(), &st) == 0 && S_ISDIR(st.st_mode))
                error = 0;
            else if (error == EEXIST)
                error = ENOTDIR;
            if (error != 0) {
                if (why)
                    *why = systemReason(error);
                // Folders made in earlier steps stay.
                return false;
            }
        }
        if (slash < 0)
            return true;
        from = slash + 1;
    }
}

int probeFolder(const QString &dir, qint64 bytes, bool &made)
{
    made = false;
    const QByteArray folder = QFile::encodeName(dir);
    int fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    // These three errors are how a kernel or file system without nameless files answers. Others,
    // such as a missing folder or no permission, would meet a named file too and are returned as
    // they are.
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        // Made by hand rather than with QTemporaryFile, which keeps the system's reason to itself.
        QByteArray name = QFile::encodeName(QDir(dir).filePath(QStringLiteral(".quorvale-XXXXXX")));
        fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd >= 0)
            ::unlink(name.constData());
    }
    if (fd < 0)
        return errno;
    // Set before the writing, so that a caller can tell a folder that takes no file from one
    // without room.
    made = true;
    const int error = writeBlank(fd, bytes);
    ::close(fd);
    return error;
}

QString folderProblem(const QString &dir, qint64 bytes)
{
    // Named as a user would (without HOME, "//.config" is what the system gives).
    const QString shown = QDir::cleanPath(dir);
    QString why;
    // Comes before the probe, which makes no folders and would fail on a missing one.
    if (!makeFolder(dir, &why))
        return QStringLiteral("the folder ") + shown + QStringLiteral(" could not be made (") + why + QLatin1Char(')');
    bool made = false;
    const int error = probeFolder(dir, bytes, made);
    if (error == 0)
        return QString();
    if (!made)
        return QStringLiteral("no file can be made in the folder ") + shown + QStringLiteral(" (") + systemReason(error)
            + QLatin1Char(')');
    return QStringLiteral("the folder ") + shown + QStringLiteral(" has no room for the file (") + systemReason(error)
        + QLatin1Char(')');
}

namespace {
constexpr QLatin1StringView SaveMark(".qv-saving-");
} // namespace

QString ownSaveName(const QString &path)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix(6, QLatin1Char('x'));
    // Uses the system-seeded generator rather than rnd(), so a fixed seed does not repeat save
    // names and a save uses up no queued draw. The 62 counts the letters and digits without the
    // string's closing zero.
    for (QChar &c : suffix)
        c = QLatin1Char(letters[QRandomGenerator::global()->bounded(62)]);
    const QFileInfo info(path);
    // Stays in the folder of the file it will replace: a rename cannot cross file systems. For
    // "/d/a.dat" the name is "/d/.a.dat.qv-saving-" and six characters.
    return QDir(info.path()).filePath(QLatin1Char('.') + info.fileName() + SaveMark + suffix);
}

bool isOwnSaveFile(QStringView name, QStringView fileName)
{
    // The dot, the file's name, the mark and at least the six random characters.
    return name.size() >= 1 + fileName.size() + SaveMark.size() + 6 && name.startsWith(QLatin1Char('.'))
        && name.sliced(1).startsWith(fileName) && name.sliced(1 + fileName.size()).startsWith(SaveMark);
}

int writeAll(int fd, const char *data, qint64 size)
{
    // Each round goes on from what was taken so far; a write interrupted by a signal before it
    // took anything is simply tried again.
    for (qint64 written = 0; written < size;) {
        const ssize_t n = ::write(fd, data + written, static_cast<size_t>(size - written));
        if (n > 0)
            written += n;
        else if (n == 0)
            return ENOSPC; // nothing taken: no room
        else if (errno != EINTR)
            return errno;
    }
    return 0;
}

namespace {
sigset_t brokenPipe()
{
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    return pipe;
}
} // namespace

BrokenPipeHeld::BrokenPipeHeld()
{
    const sigset_t pipe = brokenPipe();
    // Blocked before the pending signals are read, so that a SIGPIPE raised in between cannot end
    // the program. The mask belongs to the thread, so the object must be destroyed on the thread
    // that made it.
    pthread_sigmask(SIG_BLOCK, &pipe, &m_before);
    sigset_t pending;
    sigpending(&pending);
    m_pendingBefore = sigismember(&pending, SIGPIPE) == 1;
}

BrokenPipeHeld::~BrokenPipeHeld()
{
    // One that was there before is not ours to take.
    if (!m_pendingBefore) {
        const sigset_t pipe = brokenPipe();
        const timespec now {};
        // With a zero timeout this takes what is pending and returns at once when nothing is. It
        // must run before the old mask comes back, or the held signal would be delivered then.
        while (sigtimedwait(&pipe, nullptr, &now) > 0) { }
    }
    pthread_sigmask(SIG_SETMASK, &m_before, nullptr);
}

int writeBlank(int fd, qint64 bytes)
{
    // One block of at most 64 KiB is written repeatedly, so a large probe needs little memory:
    // 150000 bytes go out as 65536, 65536 and 18928. With bytes 0 nothing is written and the
    // result is 0.
    const QByteArray block(static_cast<qsizetype>(qMin<qint64>(bytes, 64 * 1024)), '\n');
    for (qint64 written = 0; written < bytes;) {
        const qint64 piece = qMin<qint64>(block.size(), bytes - written);
        if (const int error = writeAll(fd, block.constData(), piece); error != 0)
            return error;
        written += piece;
    }
    return 0;
}

QString freeName(const QString &path, const QString &suffix)
{
    for (int n = 1; n <= 99; ++n) {
        const QString name = path + QLatin1Char('.') + suffix + (n > 1 ? QString::number(n) : QString());
        struct stat st;
        // Uses lstat so that a link leading nowhere counts as taken. A name is free only on
        // ENOENT; when the look fails for another reason, it counts as taken as well.
        if (::lstat(QFile::encodeName(name).constData(), &st) != 0 && errno == ENOENT)
            return name;
    }
    return QString();
}

bool renameNoReplace(const QString &from, const QString &to)
{
    const QByteArray a = QFile::encodeName(from);
    const QByteArray b = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system that cannot rename without replacing: look first.
    struct stat st;
    if (::lstat(b.constData(), &st) == 0) {
        // Set by hand so that both ways of renaming report a taken name alike; setAside tries
        // again on this value.
        errno = EEXIST;
        return false;
    }
    return ::rename(a.constData(), b.constData()) == 0;
}

bool setAside(const QString &path, QString *keptAs, QString *why)
{
    // Another name may be taken between the look and the rename: try the next.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const QString name = freeName(path, QStringLiteral("bak"));
        if (name.isEmpty()) {
            if (why)
                *why = QStringLiteral("no free name beside it");
            return false;
        }
        if (renameNoReplace(path, name)) {
            if (keptAs)
                *keptAs = name;
            return true;
        }
        // Only a name taken in the meantime is worth another try; any other error would come back
        // the same.
        if (errno != EEXIST)
            break;
    }
    if (why)
        *why = systemReason(errno);
    return false;
}

QStringList dataDirs()
{
    if (!g_dataDir.isEmpty())
        return { g_dataDir };
    return { programDir(), userDataDir() };
}

QString dataDir()
{
    if (!g_dataDir.isEmpty())
        return g_dataDir;
    const QString prog = programDir();
    // Probes the folder by making a file on each call, and so does dataFile(), which comes through
    // here. The answer can change during a run if the folder's state does.
    if (canWriteIn(prog))
        return prog;
    const QString user = userDataDir();
    makeFolder(user);
    return user;
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString programFile(const QString &name)
{
    return QDir(programDir()).filePath(name);
}
QString dataFile(const QString &name)
{
    return QDir(dataDir()).filePath(name);
}
void setProgramDir(const QString &dir)
{
    g_programDir = dir;
}
void setDataDir(const QString &dir)
{
    g_dataDir = dir;
}
void setUserDataDir(const QString &dir)
{
    g_userDataDir = dir;
}

bool isRegularFile(const QString &path, qint64 maxSize)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    // QFileInfo reads the file's metadata without opening it, which is what lets a pipe be turned
    // down without blocking.
    return info.isFile() && (maxSize < 0 || info.size() <= maxSize);
}

QString cacheDir()
{
    if (!g_cacheDir.isEmpty())
        return g_cacheDir;
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}
void setCacheDir(const QString &dir)
{
    g_cacheDir = dir;
}

QByteArray readAtMost(QIODevice &device, qint64 maxSize)
{
    QByteArray data;
    while (data.size() <= maxSize) {
        const qint64 piece = qMax<qint64>(device.bytesAvailable() + 1, 64 * 1024);
        // The cap leaves room for one byte past the limit. With maxSize 100 a source of 500 bytes
        // yields 101, and the loop ends because 101 is over the limit. An empty read ends it too,
        // whether at the end or on an error.
        const QByteArray more = device.read(qMin(piece, maxSize + 1 - data.size()));
        if (more.isEmpty())
            break;
        data += more;
    }
    return data;
}

bool nextLine(QStringView text, qsizetype &pos, QStringView &line)
{
    const qsizetype size = text.size();
    if (pos >= size)
        return false;
    qsizetype end = pos;
    while (end < size && text[end] != QLatin1Char('\n') && text[end] != QLatin1Char('\r'))
        ++end;
    line = text.sliced(pos, end - pos);
    // May land one past the size when the last line has no line end; the test at the top takes
    // that as the end. In "a\r\nb" the first call finds "a", moves to 2, then to 3 over the LF, so
    // the pair does not count as two line ends.
    pos = end + 1;
    if (end + 1 < size && text[end] == QLatin1Char('\r') && text[end + 1] == QLatin1Char('\n'))
        ++pos;
    return true;
}

QByteArray buildId()
{
    QByteArray id;
    // The first object listed is the program itself; its GNU build-id note names the build.
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *out) -> int {
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr) &segment = info->dlpi_phdr[i];
                // The walk below pads names and contents to 4 bytes, so note segments with a
                // larger alignment are passed over.
                if (segment.p_type != PT_NOTE || segment.p_align > 4)
                    continue;
                const char *at = reinterpret_cast<const char *>(info->dlpi_addr + segment.p_vaddr);
                const char *end = at + segment.p_memsz;
                while (end - at >= qsizetype(sizeof(ElfW(Nhdr)))) {
                    const auto *note = reinterpret_cast<const ElfW(Nhdr) *>(at);
                    const char *name = at + sizeof(ElfW(Nhdr));
                    const char *desc = name + ((note->n_namesz + 3) & ~3u);
                    const char *next = desc + ((note->n_descsz + 3) & ~3u);
                    // Checked before the note's contents are read: one that claims to run past the
                    // segment ends the walk of it.
                    if (next > end || next < desc)
                        break;
                    // The name's length counts its closing zero, hence 4 for "GNU".
                    if (note->n_type == NT_GNU_BUILD_ID && note->n_namesz == 4 && std::memcmp(name, "GNU", 4) == 0) {
                        *static_cast<QByteArray *>(out) = QByteArray(desc, note->n_descsz).toHex();
                        return 1;
                    }
                    at = next;
                }
            }
            // A non-zero result stops the iteration after the first object, so a library's build
            // id is never taken for the program's.
            return 1;
        },
        &id);
    return id;
}

void ignoreFileSizeSignal()
{
#ifdef SIGXFSZ
    // Holds for the whole process. The write then fails with EFBIG, which writeAll() hands back
    // like any other error.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

} // namespace QvSystem
