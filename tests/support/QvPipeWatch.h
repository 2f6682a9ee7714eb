#pragma once
// Named pipes as hostile input. A reader that opens a pipe with no writer
// blocks in open() for good; the watch frees it after a wait (it opens the
// writing end and closes it again, so the reader sees an empty file) and
// tells the test that a reader had been stuck, so the test fails instead of
// hanging.

#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Makes a named pipe at path; false when that fails.
inline bool qvMakePipe(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

class QvPipeWatch {
public:
    explicit QvPipeWatch(const QString &path, std::chrono::milliseconds wait = std::chrono::seconds(3))
        : m_path(QFile::encodeName(path))
        , m_thread([this, wait] { watch(wait); })
    {
    }
    ~QvPipeWatch() { stop(); }
    QvPipeWatch(const QvPipeWatch &) = delete;
    QvPipeWatch &operator=(const QvPipeWatch &) = delete;

    // Ends the watch; true when a reader had been stuck opening the pipe.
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
            // Opening the writing end without blocking succeeds only while a reader waits.
            const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                ::close(fd);
                m_stuck = true;
            }
        }
    }

    const QByteArray m_path;
    std::atomic<bool> m_done { false };
    std::atomic<bool> m_stuck { false };
    std::thread m_thread;
};
