#pragma once
// A folder or a link that leads nowhere where a lock file belongs. A lock
// taken there waits for good: neither is ever taken for a stale lock that can
// be removed. The watch frees the wait after a while by removing it, and
// tells the test that it had to, so the test fails instead of hanging. Its
// thread keeps the rights of the thread that made it: made before a test drops
// root's right to write past permission bits, it can still remove the lock.
// (A named pipe there blocks differently: see QvPipeWatch.)

#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

class QvLockWatch {
public:
    explicit QvLockWatch(const QString &path, std::chrono::milliseconds wait = std::chrono::seconds(10))
        : m_path(QFile::encodeName(path))
        , m_thread([this, wait] { watch(wait); })
    {
    }
    ~QvLockWatch() { stop(); }
    QvLockWatch(const QvLockWatch &) = delete;
    QvLockWatch &operator=(const QvLockWatch &) = delete;

    // Ends the watch; true when the folder or link had to be removed.
    bool stuck()
    {
        stop();
        return m_stuck;
    }

private:
    void stop()
    {
        m_done = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    void watch(std::chrono::milliseconds wait)
    {
        const auto until = std::chrono::steady_clock::now() + wait;
        while (!m_done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (std::chrono::steady_clock::now() < until)
                continue;
            struct stat st;
            if (::lstat(m_path.constData(), &st) != 0)
                continue;
            if (S_ISDIR(st.st_mode) && ::rmdir(m_path.constData()) == 0)
                m_stuck = true;
            else if (S_ISLNK(st.st_mode) && ::stat(m_path.constData(), &st) != 0 && ::unlink(m_path.constData()) == 0)
                m_stuck = true;
        }
    }

    const QByteArray m_path;
    std::atomic<bool> m_done { false };
    std::atomic<bool> m_stuck { false };
    std::thread m_thread;
};
