#pragma once
// The libcups calls of printing's helper threads, held so that nothing they
// take is left behind however an exchange ends. Only the printing units
// include this, and only once QvCups::api() has loaded the library.

#include "QvCups.h"
#include "QvSystem.h"

#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <atomic>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace QvPrinting::cupscalls {

// How often a wait of a helper thread's connection asks whether to go on (s).
constexpr double WaitStep = 0.25;

// The print system's library, loaded by the first call that talks to the print
// system (QvCups::api()); every call below is made once it has loaded.
inline const QvCups::Api &cups()
{
    return QvCups::calls();
}

// Why nothing could be asked of the print system: its library is missing.
QString noLibrary(const QString &why);

// The libcups calls of one helper thread: no password prompt on a terminal
// nobody watches, and no end of the program when the server goes away while
// the job is written (the broken pipe is an error of the write instead).
class CupsThread {
public:
    CupsThread();
    CupsThread(const CupsThread &) = delete;
    CupsThread &operator=(const CupsThread &) = delete;

private:
    QvSystem::BrokenPipeHeld m_pipe;
};

// An IPP message, freed however the exchange ends.
struct IppFree {
    void operator()(ipp_t *ipp) const { cups().ippDelete(ipp); }
};
using Ipp = std::unique_ptr<ipp_t, IppFree>;

// The destinations libcups lists, freed with the holder.
class CupsDests {
public:
    explicit CupsDests(http_t *http) { m_count = cups().getDests2(http, &m_dests); }
    ~CupsDests() { cups().freeDests(m_count, m_dests); }
    CupsDests(const CupsDests &) = delete;
    CupsDests &operator=(const CupsDests &) = delete;
    const cups_dest_t *begin() const { return m_dests; }
    const cups_dest_t *end() const { return m_dests + m_count; }

private:
    cups_dest_t *m_dests = nullptr;
    int m_count = 0;
};

// A job's options as libcups keeps them, freed with the holder.
class CupsOptions {
public:
    CupsOptions() = default;
    ~CupsOptions() { cups().freeOptions(m_count, m_options); }
    CupsOptions(const CupsOptions &) = delete;
    CupsOptions &operator=(const CupsOptions &) = delete;

    void add(const QByteArray &name, const QByteArray &value)
    {
        m_count = cups().addOption(name.constData(), value.constData(), m_count, &m_options);
    }
    void encodeInto(ipp_t *request) const
    {
        cups().encodeOptions2(request, m_count, m_options, IPP_TAG_OPERATION);
        cups().encodeOptions2(request, m_count, m_options, IPP_TAG_JOB);
    }

private:
    cups_option_t *m_options = nullptr;
    int m_count = 0;
};

// A file opened for reading, closed with the holder.
class ReadFile {
public:
    explicit ReadFile(const QString &path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC))
        , m_error(m_fd < 0 ? errno : 0)
    {
    }
    ~ReadFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    ReadFile(const ReadFile &) = delete;
    ReadFile &operator=(const ReadFile &) = delete;
    int fd() const { return m_fd; }
    int error() const { return m_error; }

private:
    int m_fd;
    int m_error;
};

// A connection to the print system that gives up once timeoutMs have passed
// without the exchange being done, however many waits it takes, or at once
// when a caller who may give up has done so (where libcups has httpSetTimeout;
// without it, an exchange waits as libcups waits).
class CupsConnection {
public:
    // What the caller's giving up cuts short: any wait, or only the sending of a
    // request, whose answer is still awaited once the print system has it whole
    // (it names the job the print system made of it).
    enum class GiveUp { AnyWait, WhileSending };
    explicit CupsConnection(int timeoutMs, const std::atomic<bool> *givenUp = nullptr, GiveUp giveUp = GiveUp::AnyWait);
    ~CupsConnection();
    CupsConnection(const CupsConnection &) = delete;
    CupsConnection &operator=(const CupsConnection &) = delete;

    http_t *http() { return m_http; }
    // The print system has taken a job, which what is left to ask lets go or
    // cancels: the caller's giving up cuts nothing short any more, and the print
    // system has its whole time again.
    void settleTaken();
    bool timedOut() const { return m_timedOut; }
    QString error() const { return m_error; }

private:
    static int stillWaiting(http_t *, void *data);
    http_t *m_http = nullptr;
    int m_timeoutMs;
    const std::atomic<bool> *m_givenUp;
    GiveUp m_giveUp;
    QElapsedTimer m_clock;
    bool m_timedOut = false;
    QString m_error;
};

QString serverName();
QString unreachable(const QString &why);
// Why a connection could not be made, in plain words first.
QString noConnection(const CupsConnection &connection);
// A print system that stayed silent for the whole of the time it was given.
QString silentFor(int timeoutMs);
// The print system's words for what the last call of this thread met.
QString lastError();
// An attribute of an answer as text (null when missing) or as a number (0).
const char *text(ipp_t *response, const char *name);
int number(ipp_t *response, const char *name);
bool hasKeyword(ipp_t *response, const char *name, const char *keyword);
// Sends a request (libcups takes it) and returns the answer, none when the exchange failed.
Ipp exchange(CupsConnection &connection, Ipp request, const char *resource, int document = -1);
// The queue's address on the server; an instance ("name/instance") prints on its queue.
QByteArray queueUri(const QString &printer);

} // namespace QvPrinting::cupscalls
