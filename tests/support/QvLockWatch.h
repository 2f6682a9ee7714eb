#pragma once
// A folder or a link that leads nowhere where a lock file belongs. A lock
// taken there waits for good: neither is ever taken for a stale lock that can
// be removed. The watch frees the wait after a while by removing it.
// (A named pipe there blocks differently: see QvPipeWatch.)

#include "QvPipeWatch.h"
#include "QvWatch.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <ctime>
#include <fcntl.h>
#include <memory>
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
