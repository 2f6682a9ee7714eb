#pragma once
// A watch over something a test leaves in the program's way that would block it
// for good. After a wait its thread frees the block every 20 ms and notes that
// it had to, so the test fails instead of hanging. The thread keeps the rights
// of the thread that made it: made before a test drops root's right to write
// past permission bits, it can still free what it watches.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <thread>

class QvWatch {
public:
    virtual ~QvWatch() = default;
    QvWatch(const QvWatch &) = delete;
    QvWatch &operator=(const QvWatch &) = delete;

    // Ends the watch; true when the block had to be freed.
    bool stuck()
    {
        stop();
        return m_stuck;
    }

protected:
    explicit QvWatch(const QString &path)
        : m_path(QFile::encodeName(path))
    {
    }
    // Called from the subclass's constructor, once it can free (and from its destructor, stop()).
    void start(std::chrono::milliseconds wait)
    {
        m_thread = std::thread([this, wait] { run(wait); });
    }
    void stop()
    {
        m_done = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    // Frees the block, if there is one; sets m_stuck when something was held by it.
    virtual void free() = 0;
    // Once the watch ends.
    virtual void end() { }

    const QByteArray m_path;
    std::atomic<bool> m_stuck { false };

private:
    void run(std::chrono::milliseconds wait)
    {
        const auto until = std::chrono::steady_clock::now() + wait;
        while (!m_done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (std::chrono::steady_clock::now() >= until)
                free();
        }
        end();
    }

    std::atomic<bool> m_done { false };
    std::thread m_thread;
};
