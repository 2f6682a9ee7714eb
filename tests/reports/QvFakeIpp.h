/*
 * A test calls start(), makes its CUPS calls from the same process, and then reads operations() to
 * see what was asked. One thread accepts connections and hands each to a thread of its own, which
 * reads a request, drops any document after it, and sends back what answer() builds. The client
 * threads share the operation list under a mutex, and the stop flag ends their loops and the
 * acceptor's. stop() joins them before the socket is closed.
 */
#pragma once
// A print system that cannot hold jobs: an IPP server of the test's own on a
// socket in a temporary folder (reached through CUPS_SERVER), with one queue,
// "letter", that takes every job to print at once whatever its hold, as a
// server without "job-hold-until" does. It records the operations it is asked.

#include <QFile>
#include <QList>
#include <QTemporaryDir>

#include <cups/cups.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "QvTestSupport.h"

class QvFakeIpp {
public:
    static constexpr int JobId = 7;

    QvFakeIpp() = default;
    // The threads use this object's members, so they must have ended before the members go; the
    // temporary folder is removed after that, with the socket in it.
    ~QvFakeIpp() { stop(); }
    QvFakeIpp(const QvFakeIpp &) = delete;
    QvFakeIpp &operator=(const QvFakeIpp &) = delete;

    QString socket() const { return m_dir.filePath(QStringLiteral("ipp.sock")); }

    // Listens and points this process at it; false when it cannot.
    bool start()
    {
        const QByteArray path = QFile::encodeName(socket());
        sockaddr_un address {};
        // The path must leave room for its closing zero, which the zeroed address supplies: with a
        // sun_path of 108 bytes, 107 fit and 108 are refused.
        if (!m_dir.isValid() || size_t(path.size()) >= sizeof address.sun_path)
            return false;
        address.sun_family = AF_UNIX;
        memcpy(address.sun_path, path.constData(), size_t(path.size()));
        m_listen = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_listen < 0 || ::bind(m_listen, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
            || ::listen(m_listen, 16) != 0)
            return false;
        // The socket listens already, so a client that connects before this thread first polls
        // waits in the backlog.
        m_acceptor = std::thread([this] { accept(); });
        qvSetEnvironment("CUPS_SERVER", path);
        // Passing null drops a server chosen earlier, so that CUPS works out its default again,
        // now from CUPS_SERVER.
        cupsSetServer(nullptr);
        return true;
    }

    void stop()
    {
        m_stop = true;
        if (m_acceptor.joinable())
            m_acceptor.join();
        // Only the acceptor adds to this list, so once it is joined the list can be walked without
        // a lock.
        for (std::thread &client : m_clients)
            client.join();
        m_clients.clear();
        if (m_listen >= 0)
            ::close(m_listen);
        m_listen = -1;
    }

    // The operations asked so far, in order.
    QList<ipp_op_t> operations() const
    {
        const std::lock_guard lock(m_mutex);
        return m_operations;
    }

private:
    void accept()
    {
        while (!m_stop) {
            pollfd listening { m_listen, POLLIN, 0 };
            // The time limit lets the loop see the stop flag about every 100 ms when nobody
            // connects.
            if (::poll(&listening, 1, 100) <= 0)
                continue;
            if (http_t *http = httpAcceptConnection(m_listen, 1))
                m_clients.emplace_back([this, http] { serve(http); });
        }
    }

    void serve(http_t *http)
    {
        while (!m_stop) {
            if (!httpWait(http, 100))
                continue;
            char uri[1024];
            const http_state_t state = httpReadRequest(http, uri, sizeof uri);
            // No request line has come yet, so the connection is kept and waited on again.
            if (state == HTTP_STATE_WAITING)
                continue;
            if (state != HTTP_STATE_POST)
                break;
            http_status_t status;
            // Reads the header fields; the status stops being "continue" once they are all in or
            // reading fails.
            while ((status = httpUpdate(http)) == HTTP_STATUS_CONTINUE) { }
            if (status != HTTP_STATUS_OK)
                break;
            // A client that sent "Expect: 100-continue" may hold back its body until it gets this
            // reply, so it must go out before ippRead.
            if (httpGetExpect(http) == HTTP_STATUS_CONTINUE && httpWriteResponse(http, HTTP_STATUS_CONTINUE) != 0)
                break;
            ipp_t *request = ippNew();
            ipp_state_t read;
            while ((read = ippRead(http, request)) != IPP_STATE_DATA && read != IPP_STATE_ERROR) { }
            // The document goes nowhere.
            char buffer[16384];
            // Still has to be read to its end: bytes left over would be taken for the next request
            // on this connection.
            while (read == IPP_STATE_DATA && httpRead2(http, buffer, sizeof buffer) > 0) { }
            ipp_t *response = read == IPP_STATE_DATA ? answer(request) : nullptr;
            ippDelete(request);
            if (!response)
                break;
            httpClearFields(http);
            httpSetField(http, HTTP_FIELD_CONTENT_TYPE, "application/ipp");
            // The length tells the client where the response ends, as the connection stays open
            // for further requests.
            httpSetLength(http, ippLength(response));
            const bool written
                = httpWriteResponse(http, HTTP_STATUS_OK) == 0 && ippWrite(http, response) == IPP_STATE_DATA;
            ippDelete(response);
            if (!written)
                break;
        }
        httpClose(http);
    }

    ipp_t *answer(ipp_t *request)
    {
        const ipp_op_t operation = ippGetOperation(request);
        {
            // Recorded before the response is sent, so a caller that has its answer finds the
            // operation in the list.
            const std::lock_guard lock(m_mutex);
            m_operations.append(operation);
        }
        ipp_t *response = ippNewResponse(request);
        switch (operation) {
        case IPP_OP_PRINT_JOB:
            // Taken, printing at once: the hold is not supported.
            ippSetStatusCode(response, IPP_STATUS_OK_IGNORED_OR_SUBSTITUTED);
            // Names the attribute that was ignored, in the unsupported group, which comes ahead of
            // the job group added below.
            ippAddOutOfBand(response, IPP_TAG_UNSUPPORTED_GROUP, IPP_TAG_UNSUPPORTED_VALUE, "job-hold-until");
            [[fallthrough]];
        case IPP_OP_GET_JOB_ATTRIBUTES:
            ippAddInteger(response, IPP_TAG_JOB, IPP_TAG_INTEGER, "job-id", JobId);
            // A new job and a later query get the same state, so job 7 is never seen as held or
            // finished.
            ippAddInteger(response, IPP_TAG_JOB, IPP_TAG_ENUM, "job-state", IPP_JSTATE_PROCESSING);
            ippAddString(response, IPP_TAG_JOB, IPP_TAG_KEYWORD, "job-state-reasons", nullptr, "job-printing");
            break;
        case IPP_OP_CUPS_GET_PRINTERS:
        case IPP_OP_CUPS_GET_DEFAULT:
        case IPP_OP_GET_PRINTER_ATTRIBUTES:
            ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_NAME, "printer-name", nullptr, "letter");
            ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_URI, "printer-uri-supported", nullptr,
                "ipp://localhost/printers/letter");
            ippAddInteger(response, IPP_TAG_PRINTER, IPP_TAG_ENUM, "printer-state", IPP_PSTATE_IDLE);
            ippAddInteger(response, IPP_TAG_PRINTER, IPP_TAG_ENUM, "printer-type", CUPS_PRINTER_LOCAL);
            ippAddBoolean(response, IPP_TAG_PRINTER, "printer-is-accepting-jobs", 1);
            ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_KEYWORD, "media-default", nullptr, "na_letter_8.5x11in");
            break;
        default:
            break;
        }
        return response;
    }

    QTemporaryDir m_dir;
    int m_listen = -1;
    std::atomic<bool> m_stop = false;
    std::thread m_acceptor;
    std::vector<std::thread> m_clients;
    mutable std::mutex m_mutex;
    QList<ipp_op_t> m_operations;
};
