#pragma once
// A folder or a link that leads nowhere where a lock file belongs. A lock
// taken there waits for good: neither is ever taken for a stale lock that can
// be removed. The watch frees the wait after a while by removing it.
// (A named pipe there blocks differently: see QvPipeWatch.)

#include "QvPipeWatch.h"
#include "QvWatch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QSysInfo>

#include <ctime>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

class QvLockWatch : public QvWatch {
public:
    explicit QvLockWatch(const QString &path, std::chrono::milliseconds wait = std::chrono::seconds(10))
        : QvWatch(path)
    {
        start(wait);
    }
    ~QvLockWatch() override { stop(); }

private:
    void free() override
    {
        struct stat st;
        if (::lstat(m_path.constData(), &st) != 0)
            return;
        if (S_ISDIR(st.st_mode) && ::rmdir(m_path.constData()) == 0)
            m_stuck = true;
        else if (S_ISLNK(st.st_mode) && ::stat(m_path.constData(), &st) != 0 && ::unlink(m_path.constData()) == 0)
            m_stuck = true;
    }
};

// A lock file that is no file: a "pipe", a "folder" or a "dangling link", dated
// an hour back (as one left by an earlier run), watched by what frees its kind.
class QvBadLock {
public:
    QvBadLock(const QString &kind, const QString &path)
    {
        const QByteArray name = QFile::encodeName(path);
        if (kind == QLatin1String("pipe"))
            m_made = qvMakePipe(path);
        else if (kind == QLatin1String("folder"))
            m_made = QDir().mkdir(path);
        else
            m_made = QFile::link(path + QStringLiteral(".gone/lock"), path);
        if (m_made && kind != QLatin1String("dangling link")) {
            const struct timespec times[2] = { { 0, UTIME_OMIT }, { ::time(nullptr) - 3600, 0 } };
            m_made = ::utimensat(AT_FDCWD, name.constData(), times, 0) == 0;
        }
        if (kind == QLatin1String("pipe"))
            m_watch = std::make_unique<QvPipeWatch>(path);
        else
            m_watch = std::make_unique<QvLockWatch>(path);
    }
    bool made() const { return m_made; }
    // Ends the watch; true when the lock had blocked the program.
    bool stuck() { return m_watch->stuck(); }

private:
    bool m_made = false;
    std::unique_ptr<QvWatch> m_watch;
};

// A regular lock file, as the store writes them (the holder's process number,
// program and host), that a save cannot take, of a kind a user meets:
// "left by another user" (a run as root that has ended: a file of another
// user that the tests, acting as a plain user, cannot write), "left by a
// crash" (the user's own: it cannot be taken where its folder takes no new
// file), "held by another user" and "held by the user's own program" (a
// running program holds the kernel's lock on it; here the test itself, as
// the lock says). Dated an hour back, as left by an earlier run. Its watch
// removes it after a while, so that a save that waits on it ends and the
// test fails instead of hanging.
class QvStuckLock {
public:
    // The user other files belong to (nobody), and a process number no process has.
    static constexpr uid_t OtherUser = 65534;
    static constexpr qint64 EndedProcess = 2147483000;

    QvStuckLock(const QString &kind, const QString &path, std::chrono::milliseconds wait = std::chrono::seconds(10))
    {
        const bool held = kind.startsWith(QLatin1String("held"));
        const QByteArray name = QFile::encodeName(path);
        {
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly))
                return;
            f.write(QByteArray::number(held ? QCoreApplication::applicationPid() : EndedProcess) + '\n'
                + QFile::encodeName(QCoreApplication::applicationFilePath()) + '\n'
                + QSysInfo::machineHostName().toUtf8() + '\n');
        }
        const struct timespec times[2] = { { 0, UTIME_OMIT }, { ::time(nullptr) - 3600, 0 } };
        m_made = ::chmod(name.constData(), 0644) == 0 && ::utimensat(AT_FDCWD, name.constData(), times, 0) == 0;
        if (kind.endsWith(QLatin1String("another user")))
            m_made = m_made && ::chown(name.constData(), OtherUser, OtherUser) == 0;
        if (held) {
            m_holder = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
            m_made = m_made && m_holder >= 0 && ::flock(m_holder, LOCK_EX | LOCK_NB) == 0;
        }
        m_watch = std::make_unique<Watch>(path, wait);
    }
    ~QvStuckLock()
    {
        m_watch.reset();
        if (m_holder >= 0)
            ::close(m_holder);
    }
    QvStuckLock(const QvStuckLock &) = delete;
    QvStuckLock &operator=(const QvStuckLock &) = delete;

    bool made() const { return m_made; }
    // Ends the watch; true when a save had waited on the lock until it was removed.
    bool stuck() { return m_watch && m_watch->stuck(); }

private:
    class Watch : public QvWatch {
    public:
        Watch(const QString &path, std::chrono::milliseconds wait)
            : QvWatch(path)
        {
            struct stat st;
            if (::lstat(m_path.constData(), &st) == 0)
                m_inode = st.st_ino;
            start(wait);
        }
        ~Watch() override { stop(); }

    private:
        void free() override
        {
            // Only the file made here: a lock a save made of its own once it was gone is the save's.
            struct stat st;
            if (::lstat(m_path.constData(), &st) == 0 && st.st_ino == m_inode && ::unlink(m_path.constData()) == 0)
                m_stuck = true;
        }
        ino_t m_inode = 0;
    };

    bool m_made = false;
    int m_holder = -1;
    std::unique_ptr<Watch> m_watch;
};
