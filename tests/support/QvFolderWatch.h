#pragma once
// A folder where a lock file belongs. A lock taken there waits for good: the
// folder is never taken for a stale lock it can remove. The watch frees the
// wait after a while by removing the folder (from a thread of its own, which
// keeps the rights a test may have dropped on its own thread), and tells the
// test that it had to, so the test fails instead of hanging.

#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

class QvFolderWatch {
public:
    explicit QvFolderWatch(const QString &path, std::chrono::milliseconds wait = std::chrono::seconds(10))
        : m_path(QFile::encodeName(path))
        , m_thread([this, wait] { watch(wait); })
    {
    }
    ~QvFolderWatch() { stop(); }
    QvFolderWatch(const QvFolderWatch &) = delete;
    QvFolderWatch &operator=(const QvFolderWatch &) = delete;

    // Ends the watch; true when the folder had to be removed.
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
            if (::lstat(m_path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && ::rmdir(m_path.constData()) == 0)
                m_stuck = true;
        }
    }

    const QByteArray m_path;
    std::atomic<bool> m_done { false };
    std::atomic<bool> m_stuck { false };
    std::thread m_thread;
};
