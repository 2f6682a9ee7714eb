#include "QvPrinting.h"

#include "QvCups.h"
#include "QvPrintFonts.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPrintEngine>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <iterator>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace QvPrinting {

namespace {
bool g_test = false;
QString g_pdfPath;
bool g_setupAnswer = true;
std::optional<QStringList> g_fonts;
int g_setups = 0;
std::deque<QString> g_pdfChoices;
QStringList g_pdfOffered;
// The folder of the last PDF written, where the next choice starts.
QString g_lastPdfFolder;
bool g_testPrintSystem = false;
// Long enough for a busy server on a slow network, short enough that nobody
// waits minutes to hear that it hangs.
constexpr int DefaultJobTimeout = 30000;
int g_jobTimeout = DefaultJobTimeout;
QList<QPair<QByteArray, QByteArray>> g_setupOptions;
// Where Qt's CUPS print engine keeps the job options its printer dialog chose,
// as a list of names and values.
const auto CupsOptionsProperty = QPrintEngine::PrintEnginePropertyKey(0xfe00);

bool realPrinters()
{
    return !g_test || g_testPrintSystem;
}

// Where a helper thread's result goes: the receiver lives on the window's thread
// and dies with its context; the thread posts to it only while it lives.
struct Delivery {
    std::mutex mutex;
    QObject *receiver = nullptr;
};

class Receiver : public QObject {
public:
    Receiver(QObject *context, std::shared_ptr<Delivery> delivery)
        : QObject(context)
        , m_delivery(std::move(delivery))
    {
        m_delivery->receiver = this;
    }
    ~Receiver() override
    {
        const std::lock_guard lock(m_delivery->mutex);
        m_delivery->receiver = nullptr;
    }

private:
    std::shared_ptr<Delivery> m_delivery;
};

template <typename T> void deliver(Delivery &delivery, const T &result, const std::function<void(const T &)> &done)
{
    const std::lock_guard lock(delivery.mutex);
    if (QObject *receiver = delivery.receiver)
        QMetaObject::invokeMethod(
            receiver,
            [receiver, result, done] {
                receiver->deleteLater();
                done(result);
            },
            Qt::QueuedConnection);
}

// Runs work on a thread of its own, started now, and hands its result to done on
// context's thread. A fresh thread for each call, so a call never waits behind
// one the print system leaves hanging (its time limit counts from now), and Qt's
// shared pool, which the window's thread itself waits on, stays free. The thread
// is detached: the program's end never waits for a print system that hangs, and
// a late result finds its receiver gone with context and is dropped.
template <typename T>
void inBackground(QObject *context, std::function<T()> work, std::function<void(const T &)> done,
    std::function<T(const QString &why)> noThread)
{
    auto delivery = std::make_shared<Delivery>();
    new Receiver(context, delivery);
    try {
        std::thread([delivery, work = std::move(work), done] { deliver<T>(*delivery, work(), done); }).detach();
    } catch (const std::system_error &e) {
        deliver<T>(*delivery, noThread(QString::fromLocal8Bit(e.what())), done);
    }
}

// The print system's library, loaded by the first call that talks to the print
// system (QvCups::api()); every call below is made once it has loaded.
const QvCups::Api &cups()
{
    return QvCups::calls();
}

// Why nothing could be asked of the print system: its library is missing.
QString noLibrary(const QString &why)
{
    return QStringLiteral("The print system's library could not be loaded (%1).").arg(why);
}

// The libcups calls of one helper thread: no password prompt on a terminal
// nobody watches, and no end of the program when the server goes away while
// the job is written (the broken pipe is an error of the write instead).
class CupsThread {
public:
    CupsThread()
    {
        // The server as CUPS_SERVER or client.conf name it now.
        cups().setServer(nullptr);
        cups().setPasswordCB2(
            [](const char *, http_t *, const char *, const char *, void *) -> const char * { return nullptr; },
            nullptr);
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, &m_saved);
    }
    ~CupsThread()
    {
        // A broken pipe raised while blocked is taken here, not left pending.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        const timespec now {};
        while (sigtimedwait(&pipe, nullptr, &now) > 0) { }
        pthread_sigmask(SIG_SETMASK, &m_saved, nullptr);
    }
    CupsThread(const CupsThread &) = delete;
    CupsThread &operator=(const CupsThread &) = delete;

private:
    sigset_t m_saved {};
};

// An IPP message, freed however the exchange ends.
struct IppFree {
    void operator()(ipp_t *ipp) const { cups().ippDelete(ipp); }
};
using Ipp = std::unique_ptr<ipp_t, IppFree>;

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

private:
    int m_fd;
};

// A connection to the print system that gives up once timeoutMs have passed
// without the exchange being done, however many waits it takes.
class CupsConnection {
public:
    explicit CupsConnection(int timeoutMs)
        : m_timeoutMs(timeoutMs)
    {
        m_clock.start();
        m_http = cups().httpConnect2(
            cups().server(), cups().ippPort(), nullptr, AF_UNSPEC, cups().encryption(), 1, timeoutMs, nullptr);
        if (!m_http) {
            const int error = errno;
            // A server that takes no connection in time hangs; one that refuses it is not there.
            m_timedOut = error == ETIMEDOUT || m_clock.elapsed() >= m_timeoutMs;
            m_error = QString::fromLocal8Bit(std::strerror(error));
            if (const char *last = cups().lastErrorString(); last && *last && cups().lastError() != IPP_STATUS_OK)
                m_error = QString::fromLocal8Bit(last);
            return;
        }
        // Each silent quarter second asks whether the time is up.
        cups().httpSetTimeout(m_http, qMin(0.25, timeoutMs / 1000.0), &CupsConnection::stillWaiting, this);
    }
    ~CupsConnection()
    {
        if (m_http)
            cups().httpClose(m_http);
    }
    CupsConnection(const CupsConnection &) = delete;
    CupsConnection &operator=(const CupsConnection &) = delete;

    http_t *http() const { return m_http; }
    bool timedOut() const { return m_timedOut; }
    QString error() const { return m_error; }

private:
    static int stillWaiting(http_t *, void *data)
    {
        auto *self = static_cast<CupsConnection *>(data);
        if (self->m_clock.elapsed() < self->m_timeoutMs)
            return 1;
        self->m_timedOut = true;
        return 0;
    }
    http_t *m_http = nullptr;
    int m_timeoutMs;
    QElapsedTimer m_clock;
    bool m_timedOut = false;
    QString m_error;
};

QString serverName()
{
    const char *server = cups().server();
    return server ? QString::fromLocal8Bit(server) : QString();
}

QString unreachable(const QString &why)
{
    return QStringLiteral("No print system answers at %1 (%2).").arg(serverName(), why);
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

QPageSize pageSizeOf(const Printers::Paper &paper)
{
    return QPageSize(paper.millimetres, QPageSize::Millimeter, paper.name, QPageSize::FuzzyMatch);
}

// The page on a paper: the printer keeps only the margins it needs.
void usePaper(QPrinter &printer, const QPageSize &paper)
{
    if (paper.isValid())
        printer.setPageSize(paper);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
}
} // namespace

bool hasPrinter()
{
    return realPrinters() && !QPrinterInfo::availablePrinters().isEmpty();
}

bool printSystemInUse()
{
    return realPrinters();
}

std::optional<QStringList> printerFonts()
{
    if (g_test)
        return g_fonts;
    // Only faces that write Latin text: symbol and CJK-only fonts would print nothing readable.
    QStringList fonts;
    for (const QString &family : QFontDatabase::families(QFontDatabase::Latin))
        if (!QFontDatabase::isPrivateFamily(family) && QvPrintFonts::printsText(family))
            fonts << family;
    return fonts;
}

void preparePrinter(QPrinter &printer)
{
    printer.setPageOrientation(QPageLayout::Portrait);
    if (!realPrinters()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(g_pdfPath);
        return;
    }
    if (!hasPrinter()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        return;
    }
    if (g_test) {
        // The test's print system is named by CUPS_SERVER; the default printer is its.
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(QPrinterInfo::defaultPrinter().printerName());
    }
    usePrinterPaper(printer);
}

void usePrinterPaper(QPrinter &printer)
{
    // A new printer starts on A4 whatever paper it holds: a Letter printer would cut off the foot of the page.
    usePaper(printer, QPrinterInfo(printer).defaultPageSize());
}

bool setupPrinter(QPrinter &printer, QWidget *parent, const Printers &printers)
{
    ++g_setups;
    const QString before = printer.printerName();
    const QPageSize paperBefore = printer.pageLayout().pageSize();
    const auto defaultPaper = [&printers](const QString &name) {
        const auto paper = printers.defaultPaper.constFind(name.section(QLatin1Char('/'), 0, 0));
        return paper == printers.defaultPaper.constEnd() ? QPageSize() : pageSizeOf(*paper);
    };
    const bool onDefaultPaper = paperBefore.isEquivalentTo(defaultPaper(before));
    bool accepted = g_setupAnswer;
    if (!g_test) {
        QPrintDialog dialog(&printer, parent);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        dialog.setOption(QAbstractPrintDialog::PrintToFile, printers.names.isEmpty());
        accepted = dialog.exec() == QDialog::Accepted;
    } else if (accepted && printer.outputFormat() == QPrinter::NativeFormat && !g_setupOptions.isEmpty()) {
        // What the test picks in the dialog, kept where Qt's dialog keeps it.
        QStringList chosen;
        for (const auto &[name, value] : g_setupOptions)
            chosen << QString::fromUtf8(name) << QString::fromUtf8(value);
        printer.printEngine()->setProperty(CupsOptionsProperty, chosen);
    }
    if (!accepted)
        return false;
    // Another printer chosen with no paper picked for it: its own default paper, not the last one's.
    if (printer.outputFormat() == QPrinter::NativeFormat && printer.printerName() != before && onDefaultPaper
        && printer.pageLayout().pageSize().isEquivalentTo(paperBefore))
        usePaper(printer, defaultPaper(printer.printerName()));
    return true;
}

QString choosePdfFile(QWidget *parent, const QString &name)
{
    const QString folder = g_lastPdfFolder.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
        : g_lastPdfFolder;
    const QString offered = QDir(folder).filePath(name.isEmpty() ? QStringLiteral("report.pdf") : name);
    if (g_test) {
        g_pdfOffered << offered;
        if (g_pdfChoices.empty())
            return QString();
        const QString answer = g_pdfChoices.front();
        g_pdfChoices.pop_front();
        return answer;
    }
    QString file = QFileDialog::getSaveFileName(
        parent, QStringLiteral("Save the Report as PDF"), offered, QStringLiteral("PDF files (*.pdf)"));
    if (!file.isEmpty() && !file.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        file += QStringLiteral(".pdf");
    return file;
}

bool writePdf(const QPrinter &printer, const QString &file, const std::function<void(QPainter &)> &draw, QString &why,
    const QString &title)
{
    if (!writeDocument(printer, file, draw, why, title))
        return false;
    g_lastPdfFolder = QFileInfo(file).absolutePath();
    return true;
}

bool writeDocument(const QPrinter &printer, const QString &file, const std::function<void(QPainter &)> &draw,
    QString &why, const QString &title)
{
    // A pipe or device chosen by mistake is neither opened (a pipe would block) nor replaced.
    const QFileInfo target(file);
    if (target.exists() && !target.isFile() && !target.isDir()) {
        why = QStringLiteral("It is not a regular file");
        return false;
    }
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) {
        why = out.errorString();
        return false;
    }
    {
        QPdfWriter pdf(&out);
        pdf.setPageLayout(printer.pageLayout());
        pdf.setResolution(printer.resolution());
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("Quorvale"));
        QPainter painter;
        if (!painter.begin(&pdf)) {
            out.cancelWriting();
            why = QStringLiteral("The PDF could not be started");
            return false;
        }
        draw(painter);
        painter.end();
    }
    // Writing errors (a full disk) show here, and the old file then stays as it was.
    if (!out.commit()) {
        why = out.errorString();
        return false;
    }
    return true;
}

PrintJob jobFor(const QPrinter &printer, const QString &title, const QString &file)
{
    PrintJob job;
    job.printer = printer.printerName();
    job.title = title;
    job.file = file;
    auto add = [&job](const char *name, const QByteArray &value) { job.options.append({ QByteArray(name), value }); };
    // The page is laid out on this paper already; the printer is to take the same.
    add("media", printer.pageLayout().pageSize().key().toUtf8());
    if (printer.copyCount() > 1) {
        add("copies", QByteArray::number(printer.copyCount()));
        if (printer.collateCopies())
            add("Collate", "True");
    }
    switch (printer.duplex()) {
    case QPrinter::DuplexNone:
        add("sides", "one-sided");
        break;
    case QPrinter::DuplexLongSide:
        add("sides", "two-sided-long-edge");
        break;
    case QPrinter::DuplexShortSide:
        add("sides", "two-sided-short-edge");
        break;
    case QPrinter::DuplexAuto:
        break;
    }
    // What the printer dialog's properties chose (its pages per sheet, banners,
    // priority, the hold and the printer's own options).
    const QStringList chosen = printer.printEngine()->property(CupsOptionsProperty).toStringList();
    for (qsizetype i = 0; i + 1 < chosen.size(); i += 2)
        job.options.append({ chosen[i].toUtf8(), chosen[i + 1].toUtf8() });
    return job;
}

namespace {
// The queue's address on the server; an instance ("name/instance") prints on its queue.
QByteArray queueUri(const QString &printer)
{
    const QByteArray name = printer.section(QLatin1Char('/'), 0, 0).toUtf8();
    char uri[HTTP_MAX_URI];
    cups().httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", cups().ippPort(),
        "/printers/%s", name.constData());
    return QByteArray(uri);
}

Ipp printJobRequest(const PrintJob &job, const QByteArray &uri)
{
    Ipp request(cups().ippNewRequest(IPP_OP_PRINT_JOB));
    const QByteArray title = job.title.toUtf8();
    cups().ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    cups().ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cups().user());
    cups().ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title.constData());
    cups().ippAddString(
        request.get(), IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, CUPS_FORMAT_PDF);
    // The instance's own settings came with the printer dialog's choices.
    CupsOptions options;
    for (const auto &[option, value] : job.options)
        options.add(option, value);
    options.encodeInto(request.get());
    return request;
}

// Why an accepted job waits: its own state, and the hold the user chose.
Ipp jobStateRequest(const QByteArray &uri, int jobId)
{
    static const char *const wanted[] = { "job-state", "job-state-reasons", "job-hold-until" };
    Ipp request(cups().ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES));
    cups().ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    cups().ippAddInteger(request.get(), IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", jobId);
    cups().ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cups().user());
    cups().ippAddStrings(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
        int(std::size(wanted)), nullptr, wanted);
    return request;
}

Ipp printerStateRequest(const QByteArray &uri)
{
    static const char *const wanted[] = { "printer-state", "printer-state-message", "printer-state-reasons" };
    Ipp request(cups().ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES));
    cups().ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    cups().ippAddStrings(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
        int(std::size(wanted)), nullptr, wanted);
    return request;
}

// Sends a request (libcups takes it) and returns the answer, none when the exchange failed.
Ipp exchange(const CupsConnection &connection, Ipp request, const char *resource, int document = -1)
{
    if (document >= 0)
        return Ipp(cups().doIORequest(connection.http(), request.release(), resource, document, -1));
    return Ipp(cups().doRequest(connection.http(), request.release(), resource));
}

bool hasKeyword(ipp_t *response, const char *name, const char *keyword)
{
    ipp_attribute_t *a = cups().ippFindAttribute(response, name, IPP_TAG_ZERO);
    return a && cups().ippContainsString(a, keyword);
}

// Whether the accepted job waits, and why: a hold the user chose, a stopped printer, or both.
void readWaiting(JobResult &result, int stateOnCreation, ipp_t *job, ipp_t *printer)
{
    const int jobState = job ? number(job, "job-state") : stateOnCreation;
    result.printerStopped = printer && number(printer, "printer-state") == IPP_PSTATE_STOPPED;
    if (job && jobState == IPP_JSTATE_HELD && hasKeyword(job, "job-state-reasons", "job-hold-until-specified")) {
        const char *until = text(job, "job-hold-until");
        result.holdUntil = until ? QString::fromUtf8(until) : QStringLiteral("indefinite");
    }
    if (!result.printerStopped && jobState != IPP_JSTATE_HELD)
        return;
    result.outcome = JobResult::Outcome::Held;
    const char *message = result.printerStopped ? text(printer, "printer-state-message") : nullptr;
    result.reason = message ? QString::fromUtf8(message).trimmed() : QString();
}
} // namespace

JobResult sendJob(const PrintJob &job, int timeoutMs)
{
    JobResult result;
    if (QString why; !QvCups::api(&why)) {
        result.outcome = JobResult::Outcome::Unreachable;
        result.reason = noLibrary(why);
        return result;
    }
    const CupsThread thread;
    const CupsConnection connection(timeoutMs);
    http_t *http = connection.http();
    if (!http) {
        result.outcome = JobResult::Outcome::Unreachable;
        result.reason = unreachable(connection.error());
        return result;
    }
    const auto failed = [&](JobResult::Outcome otherwise) {
        if (connection.timedOut()) {
            result.outcome = JobResult::Outcome::NoAnswer;
            result.reason = silentFor(timeoutMs);
        } else if (cups().httpError(http) != 0 && otherwise != JobResult::Outcome::Refused) {
            result.outcome = JobResult::Outcome::Unreachable;
            result.reason = unreachable(QString::fromLocal8Bit(std::strerror(cups().httpError(http))));
        } else {
            result.outcome = otherwise;
            result.reason = lastError();
        }
        return result;
    };

    const ReadFile document(job.file);
    if (document.fd() < 0) {
        result.outcome = JobResult::Outcome::Refused;
        result.reason = QStringLiteral("The drawn page could not be read back: %1.")
                            .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return result;
    }
    const QByteArray uri = queueUri(job.printer);
    const QByteArray resource = "/printers/" + job.printer.section(QLatin1Char('/'), 0, 0).toUtf8();
    const Ipp accepted = exchange(connection, printJobRequest(job, uri), resource.constData(), document.fd());
    if (!accepted || cups().lastError() > IPP_STATUS_OK_CONFLICTING)
        return failed(accepted ? JobResult::Outcome::Refused : JobResult::Outcome::Unreachable);
    result.outcome = JobResult::Outcome::Printing;
    result.jobId = number(accepted.get(), "job-id");

    // Accepted: a stopped printer or a held job keeps it waiting, which the user is to hear.
    const Ipp jobState = exchange(connection, jobStateRequest(uri, result.jobId), "/");
    const Ipp printerState = exchange(connection, printerStateRequest(uri), "/");
    readWaiting(result, number(accepted.get(), "job-state"), jobState.get(), printerState.get());
    return result;
}

void sendInBackground(const PrintJob &job, QObject *context, std::function<void(const JobResult &)> done)
{
    const int timeout = g_jobTimeout;
    inBackground<JobResult>(
        context, [job, timeout] { return sendJob(job, timeout); }, std::move(done),
        [](const QString &why) {
            JobResult result;
            result.outcome = JobResult::Outcome::Unreachable;
            result.reason = QStringLiteral("The job could not be handed over: %1.").arg(why);
            return result;
        });
}

int jobTimeout()
{
    return g_jobTimeout;
}

void setJobTimeout(int ms)
{
    g_jobTimeout = ms > 0 ? ms : DefaultJobTimeout;
}

void askPrintSystem(QObject *context, std::function<void(bool answers, const QString &why)> done)
{
    const int timeout = g_jobTimeout;
    using Answer = QPair<bool, QString>;
    inBackground<Answer>(
        context,
        [timeout] {
            if (QString why; !QvCups::api(&why))
                return Answer(false, noLibrary(why));
            const CupsThread thread;
            const CupsConnection connection(timeout);
            if (!connection.http())
                return Answer(false, unreachable(connection.error()));
            const Ipp response = exchange(connection, Ipp(cups().ippNewRequest(IPP_OP_CUPS_GET_DEFAULT)), "/");
            if (response || cups().lastError() == IPP_STATUS_ERROR_NOT_FOUND)
                return Answer(true, QString());
            if (connection.timedOut())
                return Answer(false, QStringLiteral("The print system at %1 does not answer.").arg(serverName()));
            return Answer(false, unreachable(lastError()));
        },
        [done](const Answer &a) { done(a.first, a.second); }, [](const QString &why) { return Answer(false, why); });
}

namespace {
Ipp printersRequest()
{
    static const char *const wanted[] = { "printer-name", "media-default" };
    Ipp request(cups().ippNewRequest(IPP_OP_CUPS_GET_PRINTERS));
    cups().ippAddStrings(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
        int(std::size(wanted)), nullptr, wanted);
    return request;
}

// The queues of a CUPS-Get-Printers answer, one attribute group each, with their default paper.
void readPrinters(ipp_t *response, Printers &printers)
{
    QString name;
    const char *media = nullptr;
    const auto endOfGroup = [&] {
        if (name.isEmpty())
            return;
        printers.names << name;
        if (const pwg_media_t *paper = media ? cups().pwgMediaForPWG(media) : nullptr)
            printers.defaultPaper.insert(name,
                { QString::fromUtf8(paper->ppd ? paper->ppd : paper->pwg),
                    QSizeF(paper->width / 100.0, paper->length / 100.0) });
        name.clear();
        media = nullptr;
    };
    for (ipp_attribute_t *a = cups().ippFirstAttribute(response); a; a = cups().ippNextAttribute(response)) {
        const char *attribute = cups().ippGetName(a);
        if (!attribute || cups().ippGetGroupTag(a) != IPP_TAG_PRINTER) {
            endOfGroup();
            continue;
        }
        if (std::strcmp(attribute, "printer-name") == 0)
            name = QString::fromUtf8(cups().ippGetString(a, 0, nullptr));
        else if (std::strcmp(attribute, "media-default") == 0)
            media = cups().ippGetString(a, 0, nullptr);
    }
    endOfGroup();
}

Printers askForPrinters(int timeoutMs)
{
    Printers printers;
    if (QString why; !QvCups::api(&why)) {
        printers.answer = Printers::Answer::Absent;
        printers.why = noLibrary(why);
        return printers;
    }
    const CupsThread thread;
    const CupsConnection connection(timeoutMs);
    const auto silent = [&] {
        printers.answer = Printers::Answer::Silent;
        printers.why = silentFor(timeoutMs);
        return printers;
    };
    if (!connection.http()) {
        if (connection.timedOut())
            return silent();
        printers.answer = Printers::Answer::Absent;
        printers.why = unreachable(connection.error());
        return printers;
    }
    const Ipp response = exchange(connection, printersRequest(), "/");
    // Any answer will do, no printer at all included: the print system is there and answers.
    if (response) {
        if (cups().lastError() <= IPP_STATUS_OK_CONFLICTING)
            readPrinters(response.get(), printers);
        return printers;
    }
    if (connection.timedOut())
        return silent();
    printers.answer = Printers::Answer::Absent;
    printers.why = unreachable(lastError());
    return printers;
}

} // namespace

void askPrinters(QObject *context, std::function<void(const Printers &)> done)
{
    const int timeout = g_jobTimeout;
    inBackground<Printers>(
        context, [timeout] { return askForPrinters(timeout); }, std::move(done),
        [](const QString &why) {
            Printers printers;
            printers.answer = Printers::Answer::Silent;
            printers.why = QStringLiteral("The print system could not be asked: %1.").arg(why);
            return printers;
        });
}

void setTestPrintSystem(bool on)
{
    g_testPrintSystem = on;
}

void setTestMode(bool on, const QString &pdfPath, bool setupAnswer, const std::optional<QStringList> &fonts)
{
    g_test = on;
    g_testPrintSystem = false;
    g_jobTimeout = DefaultJobTimeout;
    g_pdfPath = pdfPath;
    g_setupAnswer = setupAnswer;
    g_fonts = fonts;
    g_setups = 0;
    g_setupOptions.clear();
    g_pdfChoices.clear();
    g_pdfOffered.clear();
    g_lastPdfFolder.clear();
}

bool testMode()
{
    return g_test;
}

int setupCount()
{
    return g_setups;
}

void setSetupOptions(const QList<QPair<QByteArray, QByteArray>> &options)
{
    g_setupOptions = options;
}

void queuePdfChoice(const QString &file)
{
    g_pdfChoices.push_back(file);
}

QStringList pdfChoicesOffered()
{
    return g_pdfOffered;
}

} // namespace QvPrinting
