/*
 * Alters process-wide state for a test and puts it back through object lifetimes: constructors
 * redirect program paths, drop capabilities, lower a limit or mount a disk, and destructors undo
 * it. The two permission guards share counters for dropped capabilities, so their lifetimes may
 * overlap, but both must start and end on the same thread. Work needing another user id runs in a
 * forked child, whose text comes back through a pipe. Environment changes swap in a whole new
 * table instead of editing the current one.
 */
#include "QvTestSupport.h"

#include <QDir>
#include <QFile>
#include <QDeadlineTimer>
#include <QLocale>

#include <fcntl.h>
#include <grp.h>
#include <linux/capability.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <mutex>
#include <vector>

#include "QvGlobal.h"

QvTestEnv::QvTestEnv(const QDateTime &now, quint32 seed)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QvGlobal::ResetSharedState();
    QvGlobal::SetSettingsFile(settingsFile());
    QvGlobal::InitSettings();
    QvSystem::setFixedNow(now);
    QvSystem::clearFixedRandom();
    QvSystem::setFixedSeed(seed);
    QvSystem::setDataDir(m_dir.path());
    QvSystem::setProgramDir(QStringLiteral(QV_BIN_DIR));
    QvSystem::setCacheDir(file(QStringLiteral("cache")));
    // Only used by a test that clears the data folder: never the real one.
    QvSystem::setUserDataDir(file(QStringLiteral("user")));
}

// Runs before m_dir is destroyed, so the program's paths stop pointing into the temporary folder
// before that folder is removed.
QvTestEnv::~QvTestEnv()
{
    QvGlobal::SetSettingsFile(QString());
    QvSystem::setFixedNow(QDateTime());
    QvSystem::clearFixedRandom();
    QvSystem::setDataDir(QString());
    QvSystem::setProgramDir(QString());
    QvSystem::setCacheDir(QString());
    QvSystem::setUserDataDir(QString());
}

QString QvTestEnv::file(const QString &name) const
{
    return QDir(m_dir.path()).filePath(name);
}

QString QvTestEnv::copyFixture(const QString &name, const QString &as) const
{
    const QString target = file(as.isEmpty() ? name : as);
    // QFile::copy refuses to overwrite, so an earlier copy under the same name has to go first.
    QFile::remove(target);
    QFile::copy(QDir(QStringLiteral(QV_TEST_DATA_DIR)).filePath(name), target);
    // A copy takes over the fixture's permissions; a read-only fixture would otherwise give the
    // test a file it cannot write.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return target;
}

namespace {
// Root writes into any folder, and reads any file, through two capabilities;
// a test drops them from the effective set (they stay permitted, so they can
// be taken back). Each is dropped while anything needs it dropped.
bool setCapability(int capability, bool on)
{
    // Pid 0 means the calling thread. Threads already running keep their own sets, and a restore
    // must come from the thread that dropped.
    __user_cap_header_struct header { _LINUX_CAPABILITY_VERSION_3, 0 };
    __user_cap_data_struct data[2] {};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    // Version 3 splits the sets into two 32-bit words, and both capabilities used here lie in the
    // first: CAP_DAC_OVERRIDE is 1, giving mask 2, and CAP_DAC_READ_SEARCH is 2, giving mask 4.
    const quint32 bit = 1u << capability;
    // A plain user has nothing to drop: false here tells drop() that there is nothing to take back
    // later.
    if (!(data[0].permitted & bit))
        return false;
    if (on)
        data[0].effective |= bit;
    else
        data[0].effective &= ~bit;
    return syscall(SYS_capset, &header, data) == 0;
}

struct Dropped {
    int count = 0;
    bool dropped = false;
};
Dropped g_override; // CAP_DAC_OVERRIDE: write (and read) past permission bits
Dropped g_readSearch; // CAP_DAC_READ_SEARCH: read past them

// Only the first holder changes the capability. With a read-only folder and an unreadable file
// alive together, g_override counts 2; the first to end leaves 1 and the capability stays dropped,
// the second reaches 0 and restores it.
void drop(Dropped &d, int capability)
{
    if (d.count++ == 0)
        d.dropped = setCapability(capability, false);
}
void restore(Dropped &d, int capability)
{
    if (--d.count == 0 && d.dropped)
        setCapability(capability, true);
}
} // namespace

QvReadOnlyFolder::QvReadOnlyFolder(const QString &dir)
    : m_dir(dir)
    , m_was(QFile::permissions(dir))
{
    QFile::setPermissions(dir,
        QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::ExeGroup
            | QFileDevice::ReadOther | QFileDevice::ExeOther);
    drop(g_override, CAP_DAC_OVERRIDE);
}

QvReadOnlyFolder::~QvReadOnlyFolder()
{
    restore(g_override, CAP_DAC_OVERRIDE);
    QFile::setPermissions(m_dir, m_was);
}

bool QvReadOnlyFolder::active() const
{
    // Tries a real creation instead of reading the mode bits, since capabilities can override
    // those.
    const QByteArray probe = QFile::encodeName(QDir(m_dir).filePath(QStringLiteral(".probe")));
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0)
        return true;
    ::close(fd);
    ::unlink(probe.constData());
    return false;
}

QvFileSizeLimit::QvFileSizeLimit(qint64 bytes)
{
    rlimit limit {};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return;
    // Only the soft limit is changed; the hard one stays, so even a plain user may raise it back.
    // An unlimited value becomes -1 here and converts back to the same rlim_t in the destructor.
    m_was = static_cast<qint64>(limit.rlim_cur);
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    m_active = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

QvFileSizeLimit::~QvFileSizeLimit()
{
    rlimit limit {};
    if (m_active && ::getrlimit(RLIMIT_FSIZE, &limit) == 0) {
        limit.rlim_cur = static_cast<rlim_t>(m_was);
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
}

QvSmallDisk::QvSmallDisk(const QString &dir, qint64 bytes)
    : m_dir(dir)
{
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
    if (::mount("tmpfs", QFile::encodeName(dir).constData(), "tmpfs", 0, options.constData()) != 0)
        m_error = QString::fromLocal8Bit(std::strerror(errno));
}

QvSmallDisk::~QvSmallDisk()
{
    // An error text means nothing was mounted, so there is nothing to detach. MNT_DETACH works
    // even while files on the disk are still open.
    if (m_error.isEmpty())
        ::umount2(QFile::encodeName(m_dir).constData(), MNT_DETACH);
}

bool QvSmallDisk::fill()
{
    const QByteArray name = QFile::encodeName(QDir(m_dir).filePath(QStringLiteral(".filler")));
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const QByteArray block(4096, 'x');
    int error = 0;
    // A successful write keeps the size and tries again; a full disk halves it, 4096 to 2048 and
    // so on down to 1. ENOSPC at one byte ends the loop and is the only result that counts as
    // full.
    for (qsizetype size = block.size(); size > 0 && error == 0;) {
        if (::write(fd, block.constData(), static_cast<size_t>(size)) < 0) {
            // Down to a single byte, so that no room at all is left.
            if (errno == ENOSPC && size > 1)
                size /= 2;
            else if (errno != EINTR)
                error = errno;
        }
    }
    ::close(fd);
    return error == ENOSPC;
}

QvUnreadableFile::QvUnreadableFile(const QString &path)
    : m_path(path)
    , m_was(QFile::permissions(path))
{
    QFile::setPermissions(path, {});
    drop(g_override, CAP_DAC_OVERRIDE);
    drop(g_readSearch, CAP_DAC_READ_SEARCH);
}

QvUnreadableFile::~QvUnreadableFile()
{
    restore(g_readSearch, CAP_DAC_READ_SEARCH);
    restore(g_override, CAP_DAC_OVERRIDE);
    QFile::setPermissions(m_path, m_was);
}

bool QvUnreadableFile::active() const
{
    // O_NONBLOCK keeps the probe from hanging should the path be a named pipe.
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return true;
    ::close(fd);
    return false;
}

QString qvRunAsOtherUser(const std::function<QString()> &work)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return QStringLiteral("!no pipe: ") + QString::fromLocal8Bit(std::strerror(errno));
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return QStringLiteral("!no child: ") + QString::fromLocal8Bit(std::strerror(errno));
    }
    if (child == 0) {
        ::close(fds[0]);
        QByteArray out;
        // Groups go first and the user id last: once the user id is given up, the process may no
        // longer change its groups.
        if (::setgroups(0, nullptr) != 0 || ::setresgid(QvOtherUser, QvOtherUser, QvOtherUser) != 0
            || ::setresuid(QvOtherUser, QvOtherUser, QvOtherUser) != 0)
            out = "!cannot become the other user: " + QByteArray(std::strerror(errno));
        else
            out = work().toUtf8();
        // A pipe may take only part of a long text at once, so writing resumes at the first byte
        // not yet taken.
        for (qsizetype at = 0; at < out.size();) {
            const ssize_t n = ::write(fds[1], out.constData() + at, size_t(out.size() - at));
            if (n <= 0)
                break;
            at += n;
        }
        // No exit handlers: they belong to the test's own process.
        ::_exit(0);
    }
    ::close(fds[1]);
    QByteArray in;
    QString failure;
    QDeadlineTimer deadline(std::chrono::minutes(1));
    // Reads to the end before waiting for the child: a text larger than the pipe holds would block
    // the child's write, and waiting first would then never finish. End of file comes only because
    // the parent has closed its own writing end.
    for (;;) {
        pollfd p { fds[0], POLLIN, 0 };
        // The clamp to 0 matters because a negative timeout makes poll wait forever.
        const int ready = ::poll(&p, 1, int(qMax<qint64>(deadline.remainingTime(), 0)));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0) {
            failure = QStringLiteral("!the child ran past a minute");
            ::kill(child, SIGKILL);
            break;
        }
        char buffer[4096];
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        in.append(buffer, n);
    }
    ::close(fds[0]);
    int status = 0;
    // Also reaps a child that was killed, so no zombie is left.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) { }
    // Checked before the status, which for a killed child would only report the signal.
    if (!failure.isEmpty())
        return failure;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QStringLiteral("!the child ended with status %1").arg(status);
    return QString::fromUtf8(in);
}

extern char **environ;

void qvSetEnvironment(const char *name, const QByteArray &value)
{
    static std::mutex lock;
    // Never freed, not even at exit, where the environment is still read: a reader
    // may still be walking any table or text of these.
    static auto &tables = *new std::deque<std::vector<char *>>;
    static auto &texts = *new std::deque<QByteArray>;
    const std::lock_guard hold(lock);
    const std::size_t length = std::strlen(name);
    std::vector<char *> table;
    // The '=' after the name must match too: setting LANG drops "LANG=C" but keeps "LANGUAGE=en".
    // Kept entries are shared with the old table by pointer, not copied.
    for (char **entry = environ; entry && *entry; ++entry)
        if (std::strncmp(*entry, name, length) != 0 || (*entry)[length] != '=')
            table.push_back(*entry);
    // Null removes the variable, while an empty value that is not null sets it to nothing, as
    // "NAME=".
    if (!value.isNull()) {
        texts.push_back(QByteArray(name) + '=' + value);
        // The pointer stays good because a deque does not move its elements when it grows at the
        // end, and no stored text is changed later.
        table.push_back(texts.back().data());
    }
    table.push_back(nullptr);
    tables.push_back(std::move(table));
    // The table is complete and ends in null before it is published, so a reader walks either the
    // old one or the new one. The mutex only orders callers of this function.
    environ = tables.back().data();
}
