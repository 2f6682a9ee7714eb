#pragma once
// Named pipes as hostile input. Code that opens a pipe blocks in open() for
// good: a reader until a writer comes, a writer until a reader comes. The
// watch frees it after a wait, by opening the other end (a reader then sees an
// empty file, a writer's output is drained), and tells the test that the pipe
// had been opened, so the test fails instead of hanging.

#include "QvWatch.h"

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Makes a named pipe at path; false when that fails.
inline bool qvMakePipe(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

class QvPipeWatch : public QvWatch {
public:
    explicit QvPipeWatch(const QString &path, std::chrono::milliseconds wait = std::chrono::seconds(2))
        : QvWatch(path)
    {
        start(wait);
    }
    ~QvPipeWatch() override { stop(); }

private:
    void free() override
    {
        // Only a pipe: once it is set aside, its name may be taken by a regular file (a lock).
        struct stat st;
        const bool pipe = ::stat(m_path.constData(), &st) == 0 && S_ISFIFO(st.st_mode);
        if (pipe && m_drain < 0) {
            // Opening the writing end without blocking succeeds only while a reader has it open.
            const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                ::close(fd);
                m_stuck = true;
            }
            // Then the reading end, held until the end so a writer never meets a closed pipe.
            m_drain = ::open(m_path.constData(), O_RDONLY | O_NONBLOCK);
        } else if (pipe) {
            // A reader that opens the pipe again (a store that reopens its file for
            // every value) is let go too; our own reading end makes this open succeed.
            const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
        char buffer[4096];
        while (m_drain >= 0 && ::read(m_drain, buffer, sizeof buffer) > 0)
            m_stuck = true;
    }
    void end() override
    {
        if (m_drain >= 0)
            ::close(m_drain);
    }

    int m_drain = -1; // the watch thread's own
};
