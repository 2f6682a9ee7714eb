#include "QvCupsCalls.h"

#include <cerrno>

namespace QvPrinting::cupscalls {

QString noLibrary(const QString &why)
{
    return QStringLiteral("The print system's library could not be loaded (%1).").arg(why);
}

CupsThread::CupsThread()
{
    // The server as CUPS_SERVER or client.conf name it now.
    cups().setServer(nullptr);
    cups().setPasswordCB2(
        [](const char *, http_t *, const char *, const char *, void *) -> const char * { return nullptr; }, nullptr);
}

CupsConnection::CupsConnection(int timeoutMs, const std::atomic<bool> *givenUp, GiveUp giveUp)
    : m_timeoutMs(timeoutMs)
    , m_givenUp(givenUp)
    , m_giveUp(giveUp)
{
    m_clock.start();
    m_http = cups().httpConnect2(
        cups().server(), cups().ippPort(), nullptr, AF_UNSPEC, cups().encryption(), 1, timeoutMs, nullptr);
    if (!m_http) {
        const int error = errno;
        // A server that takes no connection in time hangs; one that refuses it is not there.
        m_timedOut = error == ETIMEDOUT || m_clock.elapsed() >= m_timeoutMs;
        m_error = QvSystem::systemReason(error);
        if (const char *last = cups().lastErrorString(); last && *last && cups().lastError() != IPP_STATUS_OK)
            m_error = QString::fromLocal8Bit(last);
        return;
    }
    // Each silent quarter second asks whether the time is up; a libcups
    // without the call waits as it does for any exchange.
    if (cups().httpSetTimeout)
        cups().httpSetTimeout(m_http, qMin(WaitStep, timeoutMs / 1000.0), &CupsConnection::stillWaiting, this);
}

void CupsConnection::settleTaken()
{
    m_givenUp = nullptr;
    m_timedOut = false;
    m_clock.restart();
}

CupsConnection::~CupsConnection()
{
    if (m_http)
        cups().httpClose(m_http);
}

int CupsConnection::stillWaiting(http_t *http, void *data)
{
    auto *self = static_cast<CupsConnection *>(data);
    // A request cut off before its end makes nothing; one the print system has
    // whole (a POST whose body is written) is answered all the same.
    if (self->m_givenUp && *self->m_givenUp
        && (self->m_giveUp == GiveUp::AnyWait || cups().httpGetState(http) != HTTP_STATE_POST_SEND))
        return 0;
    if (self->m_clock.elapsed() < self->m_timeoutMs)
        return 1;
    self->m_timedOut = true;
    return 0;
}

QString serverName()
{
    const char *server = cups().server();
    return server ? QString::fromLocal8Bit(server) : QString();
}

QString unreachable(const QString &why)
{
    return QStringLiteral("No print system answers at %1 (%2).").arg(serverName(), why);
}

QString noConnection(const CupsConnection &connection)
{
    const QString server = serverName();
    // On this machine a print system that takes no connection at once is not
    // running, whatever libcups says (it names any refusal "Host is down").
    const bool local = server.startsWith(QLatin1Char('/')) || server == QLatin1String("localhost")
        || server == QLatin1String("127.0.0.1") || server == QLatin1String("::1") || server == QLatin1String("[::1]");
    if (local && !connection.timedOut())
        return QStringLiteral("The print system is not running (nothing answers at %1).").arg(server);
    return unreachable(connection.error());
}

// A print system that stayed silent for the whole of the time it was given.
QString silentFor(int timeoutMs)
{
    return QStringLiteral("The print system at %1 did not answer within %2 seconds.")
        .arg(serverName())
        .arg(timeoutMs / 1000.0);
}

QString lastError()
{
    const char *text = cups().lastErrorString();
    return text && *text ? QString::fromUtf8(text) : QString::fromUtf8(cups().ippErrorString(cups().lastError()));
}

const char *text(ipp_t *response, const char *name)
{
    ipp_attribute_t *a = cups().ippFindAttribute(response, name, IPP_TAG_ZERO);
    return a ? cups().ippGetString(a, 0, nullptr) : nullptr;
}

int number(ipp_t *response, const char *name)
{
    ipp_attribute_t *a = cups().ippFindAttribute(response, name, IPP_TAG_ZERO);
    return a ? cups().ippGetInteger(a, 0) : 0;
}

bool hasKeyword(ipp_t *response, const char *name, const char *keyword)
{
    ipp_attribute_t *a = cups().ippFindAttribute(response, name, IPP_TAG_ZERO);
    return a && cups().ippContainsString(a, keyword);
}

Ipp exchange(CupsConnection &connection, Ipp request, const char *resource, int document)
{
    if (document >= 0)
        return Ipp(cups().doIORequest(connection.http(), request.release(), resource, document, -1));
    return Ipp(cups().doRequest(connection.http(), request.release(), resource));
}

QByteArray queueUri(const QString &printer)
{
    const QByteArray name = printer.section(QLatin1Char('/'), 0, 0).toUtf8();
    char uri[HTTP_MAX_URI];
    cups().httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", cups().ippPort(),
        "/printers/%s", name.constData());
    return QByteArray(uri);
}

} // namespace QvPrinting::cupscalls
