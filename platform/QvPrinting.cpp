#include "QvPrinting.h"

#include "QvCups.h"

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
#include <QSaveFile>
#include <QFutureWatcher>
#include <QPointer>
#include <QPrintEngine>
#include <QPromise>
#include <QStandardPaths>
#include <QThreadPool>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <memory>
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

bool realPrinters()
{
    return !g_test || g_testPrintSystem;
}

// Runs work on a helper thread and hands its result to done on context's
// thread; the watcher dies with context, so a late result finds nobody.
template <typename T> void inBackground(QObject *context, std::function<T()> work, std::function<void(const T &)> done)
{
    auto promise = std::make_shared<QPromise<T>>();
    auto *watcher = new QFutureWatcher<T>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context, [watcher, done] {
        watcher->deleteLater();
        if (watcher->future().resultCount() > 0)
            done(watcher->future().result());
    });
    watcher->setFuture(promise->future());
    promise->start();
    QThreadPool::globalInstance()->start([promise, work] {
        promise->addResult(work());
        promise->finish();
    });
}

// The libcups calls of one helper thread: no password prompt on a terminal
// nobody watches, and no end of the program when the server goes away while
// the job is written (the broken pipe is an error of the write instead).
class CupsThread {
public:
    explicit CupsThread(const QvCups::Api &c)
    {
        // Helper threads are reused: the server is read afresh (CUPS_SERVER, client.conf) for each call.
        c.setServer(nullptr);
        c.setPasswordCB2(
            [](const char *, http_t *, const char *, const char *, void *) -> const char * { return nullptr; },
            nullptr);
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, &m_saved);
    }
    ~CupsThread()
    {
        // A broken pipe raised while blocked is taken here, before the thread serves others.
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

// A connection to the print system that gives up once timeoutMs have passed
// without the exchange being done, however many waits it takes.
class CupsConnection {
public:
    CupsConnection(const QvCups::Api &c, int timeoutMs)
        : m_cups(c)
        , m_timeoutMs(timeoutMs)
    {
        m_clock.start();
        m_http = c.httpConnect2(c.server(), c.ippPort(), nullptr, AF_UNSPEC, c.encryption(), 1, timeoutMs, nullptr);
        if (!m_http) {
            m_error = QString::fromLocal8Bit(std::strerror(errno));
            if (const char *last = c.lastErrorString(); last && *last && c.lastError() != IPP_STATUS_OK)
                m_error = QString::fromLocal8Bit(last);
            return;
        }
        // Each silent quarter second asks whether the time is up.
        c.httpSetTimeout(m_http, qMin(0.25, timeoutMs / 1000.0), &CupsConnection::stillWaiting, this);
    }
    ~CupsConnection()
    {
        if (m_http)
            m_cups.httpClose(m_http);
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
    const QvCups::Api &m_cups;
    http_t *m_http = nullptr;
    int m_timeoutMs;
    QElapsedTimer m_clock;
    bool m_timedOut = false;
    QString m_error;
};

// The print system's library, or why it cannot be loaded: then nothing is printed.
QString noLibrary(const QString &why)
{
    return QStringLiteral("The print system's library could not be loaded (%1).").arg(why);
}

QString serverName(const QvCups::Api &c)
{
    const char *server = c.server();
    return server ? QString::fromLocal8Bit(server) : QString();
}

QString unreachable(const QvCups::Api &c, const QString &why)
{
    return QStringLiteral("No print system answers at %1 (%2).").arg(serverName(c), why);
}

QString lastError(const QvCups::Api &c)
{
    const char *text = c.lastErrorString();
    return text && *text ? QString::fromUtf8(text) : QString::fromUtf8(c.ippErrorString(c.lastError()));
}

const char *text(const QvCups::Api &c, ipp_t *response, const char *name)
{
    ipp_attribute_t *a = c.ippFindAttribute(response, name, IPP_TAG_ZERO);
    return a ? c.ippGetString(a, 0, nullptr) : nullptr;
}

int number(const QvCups::Api &c, ipp_t *response, const char *name)
{
    ipp_attribute_t *a = c.ippFindAttribute(response, name, IPP_TAG_ZERO);
    return a ? c.ippGetInteger(a, 0) : 0;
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
        if (!QFontDatabase::isPrivateFamily(family))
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
    const QPrinterInfo info(printer);
    const QPageSize paper = info.defaultPageSize();
    if (paper.isValid())
        printer.setPageSize(paper);
    // The printable area is the printer's own: no margins beyond those it needs.
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
}

bool setupPrinter(QPrinter &printer, QWidget *parent)
{
    ++g_setups;
    if (g_test)
        return g_setupAnswer;
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, !hasPrinter());
    const QString before = printer.printerName();
    const QPageSize paperBefore = printer.pageLayout().pageSize();
    const bool onDefaultPaper = paperBefore.isEquivalentTo(QPrinterInfo(printer).defaultPageSize());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Another printer chosen with no paper picked for it: its own default paper, not the last one's.
    if (printer.outputFormat() == QPrinter::NativeFormat && printer.printerName() != before && onDefaultPaper
        && printer.pageLayout().pageSize().isEquivalentTo(paperBefore))
        usePrinterPaper(printer);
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
    // priority and the printer's own options), kept by Qt's CUPS engine as
    // name and value pairs under this key.
    const auto cupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);
    const QStringList chosen = printer.printEngine()->property(cupsOptions).toStringList();
    for (qsizetype i = 0; i + 1 < chosen.size(); i += 2)
        job.options.append({ chosen[i].toUtf8(), chosen[i + 1].toUtf8() });
    return job;
}

JobResult sendJob(const PrintJob &job, int timeoutMs)
{
    JobResult result;
    QString why;
    const QvCups::Api *library = QvCups::api(&why);
    if (!library) {
        result.outcome = JobResult::Outcome::Unreachable;
        result.reason = noLibrary(why);
        return result;
    }
    const QvCups::Api &c = *library;
    const CupsThread thread(c);
    const CupsConnection connection(c, timeoutMs);
    http_t *http = connection.http();
    if (!http) {
        result.outcome = JobResult::Outcome::Unreachable;
        result.reason = unreachable(c, connection.error());
        return result;
    }
    const auto failed = [&](JobResult::Outcome otherwise) {
        if (connection.timedOut()) {
            result.outcome = JobResult::Outcome::NoAnswer;
            result.reason = QStringLiteral("The print system at %1 did not answer within %2 seconds.")
                                .arg(serverName(c))
                                .arg(timeoutMs / 1000.0);
        } else if (c.httpError(http) != 0 && otherwise != JobResult::Outcome::Refused) {
            result.outcome = JobResult::Outcome::Unreachable;
            result.reason = unreachable(c, QString::fromLocal8Bit(std::strerror(c.httpError(http))));
        } else {
            result.outcome = otherwise;
            result.reason = lastError(c);
        }
        return result;
    };

    // An instance ("name/instance") prints on its queue; its own settings came with the printer dialog's choices.
    const QByteArray name = job.printer.section(QLatin1Char('/'), 0, 0).toUtf8();
    cups_option_t *options = nullptr;
    int count = 0;
    for (const auto &[option, value] : job.options)
        count = c.addOption(option.constData(), value.constData(), count, &options);

    char uri[HTTP_MAX_URI];
    c.httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", c.ippPort(), "/printers/%s",
        name.constData());
    const QByteArray resource = "/printers/" + name;
    const QByteArray title = job.title.toUtf8();

    ipp_t *request = c.ippNewRequest(IPP_OP_PRINT_JOB);
    c.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    c.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, c.user());
    c.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title.constData());
    c.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, CUPS_FORMAT_PDF);
    c.encodeOptions2(request, count, options, IPP_TAG_OPERATION);
    c.encodeOptions2(request, count, options, IPP_TAG_JOB);
    c.freeOptions(count, options);

    const int document = ::open(QFile::encodeName(job.file).constData(), O_RDONLY | O_CLOEXEC);
    if (document < 0) {
        c.ippDelete(request);
        result.outcome = JobResult::Outcome::Refused;
        result.reason = QStringLiteral("The drawn page could not be read back: %1.")
                            .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return result;
    }
    ipp_t *response = c.doIORequest(http, request, resource.constData(), document, -1);
    ::close(document);
    if (!response || c.lastError() > IPP_STATUS_OK_CONFLICTING) {
        c.ippDelete(response);
        return failed(response ? JobResult::Outcome::Refused : JobResult::Outcome::Unreachable);
    }
    result.outcome = JobResult::Outcome::Printing;
    result.jobId = number(c, response, "job-id");
    const int jobState = number(c, response, "job-state");
    c.ippDelete(response);

    // Accepted: a stopped printer or a held job keeps it waiting, which the user is to hear.
    static const char *const wanted[] = { "printer-state", "printer-state-message", "printer-state-reasons" };
    request = c.ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    c.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    c.ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr, wanted);
    response = c.doRequest(http, request, "/");
    const bool stopped = response && number(c, response, "printer-state") == IPP_PSTATE_STOPPED;
    if (stopped || jobState == IPP_JSTATE_HELD) {
        result.outcome = JobResult::Outcome::Held;
        const char *message = response ? text(c, response, "printer-state-message") : nullptr;
        result.reason = message ? QString::fromUtf8(message).trimmed() : QString();
    }
    c.ippDelete(response);
    return result;
}

void sendInBackground(const PrintJob &job, QObject *context, std::function<void(const JobResult &)> done)
{
    const int timeout = g_jobTimeout;
    inBackground<JobResult>(
        context, [job, timeout] { return sendJob(job, timeout); }, std::move(done));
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
            QString why;
            const QvCups::Api *library = QvCups::api(&why);
            if (!library)
                return Answer(false, noLibrary(why));
            const QvCups::Api &c = *library;
            const CupsThread thread(c);
            const CupsConnection connection(c, timeout);
            if (!connection.http())
                return Answer(false, unreachable(c, connection.error()));
            ipp_t *response = c.doRequest(connection.http(), c.ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
            const bool answered = response != nullptr || c.lastError() == IPP_STATUS_ERROR_NOT_FOUND;
            c.ippDelete(response);
            if (answered)
                return Answer(true, QString());
            if (connection.timedOut())
                return Answer(false, QStringLiteral("The print system at %1 does not answer.").arg(serverName(c)));
            return Answer(false, unreachable(c, lastError(c)));
        },
        [done](const Answer &a) { done(a.first, a.second); });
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

void queuePdfChoice(const QString &file)
{
    g_pdfChoices.push_back(file);
}

QStringList pdfChoicesOffered()
{
    return g_pdfOffered;
}

} // namespace QvPrinting
