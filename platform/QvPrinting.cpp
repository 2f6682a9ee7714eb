#include "QvPrinting.h"

#include "QvCups.h"
#include "QvSystem.h"
#include "QvPrintFonts.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextBoundaryFinder>

#include <atomic>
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
#include <utility>

namespace QvPrinting {

// Where a helper thread's result goes: the receiver lives on the window's thread
// and dies with its context; the thread posts to it only while it lives and
// while the caller has not given the call up.
struct Delivery {
    std::mutex mutex;
    QObject *receiver = nullptr;
    std::atomic<bool> givenUp = false;
};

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
bool g_testSetupDialog = false;
std::atomic<int> g_underway = 0;
// Long enough for a busy server on a slow network, short enough that nobody
// waits minutes to hear that it hangs.
constexpr int DefaultJobTimeout = 30000;
int g_jobTimeout = DefaultJobTimeout;
QList<QPair<QByteArray, QByteArray>> g_setupOptions;
// Where Qt's CUPS print engine keeps the job options its printer dialog chose,
// as a list of names and values.
const auto CupsOptionsProperty = QPrintEngine::PrintEnginePropertyKey(0xfe00);
// How often a wait of a helper thread's connection asks whether to go on (s).
constexpr double WaitStep = 0.25;

bool realPrinters()
{
    return !g_test || g_testPrintSystem;
}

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
        // With its context gone nobody waits for the answer any more.
        const std::lock_guard lock(m_delivery->mutex);
        if (m_delivery->receiver == this)
            m_delivery->receiver = nullptr;
        m_delivery->givenUp = true;
    }

private:
    std::shared_ptr<Delivery> m_delivery;
};

template <typename T>
void deliver(const std::shared_ptr<Delivery> &delivery, const T &result, const std::function<void(const T &)> &done)
{
    const std::lock_guard lock(delivery->mutex);
    QObject *receiver = delivery->receiver;
    if (!receiver || delivery->givenUp)
        return;
    QMetaObject::invokeMethod(
        receiver,
        [delivery, receiver, result, done] {
            receiver->deleteLater();
            // Given up after the answer was posted: it is dropped all the same.
            if (!delivery->givenUp)
                done(result);
        },
        Qt::QueuedConnection);
}

// Runs work on a thread of its own, started now, and hands its result to done on
// context's thread. A fresh thread for each call, so a call never waits behind
// one the print system leaves hanging (its time limit counts from now), and Qt's
// shared pool, which the window's thread itself waits on, stays free. The thread
// is detached: the program's end never waits for a print system that hangs, and
// a late result finds its receiver gone with context, or the call given up, and
// is dropped.
template <typename T>
Pending inBackground(QObject *context, std::function<T(const Delivery &)> work, std::function<void(const T &)> done,
    std::function<T(const QString &why)> noThread)
{
    auto delivery = std::make_shared<Delivery>();
    new Receiver(context, delivery);
    ++g_underway;
    try {
        std::thread([delivery, work = std::move(work), done] {
            deliver<T>(delivery, work(*delivery), done);
            --g_underway;
        }).detach();
    } catch (const std::system_error &e) {
        --g_underway;
        deliver<T>(delivery, noThread(QString::fromLocal8Bit(e.what())), done);
    }
    return Pending(delivery);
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
// when a caller who may give up has done so.
class CupsConnection {
public:
    explicit CupsConnection(int timeoutMs, const std::atomic<bool> *givenUp = nullptr)
        : m_timeoutMs(timeoutMs)
        , m_givenUp(givenUp)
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
        // Each silent quarter second asks whether the time is up.
        cups().httpSetTimeout(m_http, qMin(WaitStep, timeoutMs / 1000.0), &CupsConnection::stillWaiting, this);
    }
    ~CupsConnection()
    {
        if (m_http)
            cups().httpClose(m_http);
    }
    CupsConnection(const CupsConnection &) = delete;
    CupsConnection &operator=(const CupsConnection &) = delete;

    http_t *http() { return m_http; }
    bool timedOut() const { return m_timedOut; }
    QString error() const { return m_error; }

private:
    static int stillWaiting(http_t *, void *data)
    {
        auto *self = static_cast<CupsConnection *>(data);
        if (self->m_givenUp && *self->m_givenUp)
            return 0;
        if (self->m_clock.elapsed() < self->m_timeoutMs)
            return 1;
        self->m_timedOut = true;
        return 0;
    }
    http_t *m_http = nullptr;
    int m_timeoutMs;
    const std::atomic<bool> *m_givenUp;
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

// The print system's word for how a printer prints on both sides.
QByteArray sidesOf(QPrinter::DuplexMode duplex)
{
    switch (duplex) {
    case QPrinter::DuplexNone:
        return "one-sided";
    case QPrinter::DuplexLongSide:
        return "two-sided-long-edge";
    case QPrinter::DuplexShortSide:
        return "two-sided-short-edge";
    case QPrinter::DuplexAuto:
        break;
    }
    return {};
}

QPrinter::DuplexMode duplexOf(const QByteArray &sides)
{
    if (sides == "one-sided")
        return QPrinter::DuplexNone;
    if (sides == "two-sided-long-edge")
        return QPrinter::DuplexLongSide;
    if (sides == "two-sided-short-edge")
        return QPrinter::DuplexShortSide;
    return QPrinter::DuplexAuto;
}

// Qt's printer for its printer dialog, set up as target where the print system
// still has its printer, else on the default printer and its own paper.
void loadPrinter(QPrinter &printer, const Target &target, const Printers &printers)
{
    printer.setPageOrientation(QPageLayout::Portrait);
    if (printers.names.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(target.file);
        printer.setPageLayout(target.layout);
        return;
    }
    const bool same = printers.names.contains(target.printer);
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(same ? target.printer : targetFor(printers).printer);
    if (!same) {
        const auto paper = printers.defaultPaper.constFind(printer.printerName().section(QLatin1Char('/'), 0, 0));
        usePaper(printer, paper == printers.defaultPaper.constEnd() ? QPageSize() : pageSizeOf(*paper));
        return;
    }
    printer.setPageLayout(target.layout);
    printer.setCopyCount(target.copies);
    printer.setCollateCopies(target.collate);
    if (!target.sides.isEmpty())
        printer.setDuplex(duplexOf(target.sides));
    QStringList chosen;
    for (const auto &[name, value] : target.options)
        chosen << QString::fromUtf8(name) << QString::fromUtf8(value);
    if (!chosen.isEmpty())
        printer.printEngine()->setProperty(CupsOptionsProperty, chosen);
}

// What Qt's printer dialog left: a queue with its settings, or a PDF file.
Target targetOf(const QPrinter &printer)
{
    Target target;
    target.layout = printer.pageLayout();
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        target.file = printer.outputFileName();
        return target;
    }
    target.printer = printer.printerName();
    target.copies = printer.copyCount();
    target.collate = printer.collateCopies();
    target.sides = sidesOf(printer.duplex());
    // What the printer dialog's properties chose (its pages per sheet, banners,
    // priority, the hold and the printer's own options).
    const QStringList chosen = printer.printEngine()->property(CupsOptionsProperty).toStringList();
    for (qsizetype i = 0; i + 1 < chosen.size(); i += 2)
        target.options.append({ chosen[i].toUtf8(), chosen[i + 1].toUtf8() });
    return target;
}

// Qt's print support asks the print system on the window's thread, over that
// thread's own connection, each of whose waits would last a minute or more.
// While Qt makes its printer and its printer dialog is open, that connection
// gives up once the print system has been silent for the usual time; from then
// on, until the next printer set-up, it gives up after a moment's silence, so
// that the dialog's next questions fail soon instead of adding up.
class QtConnectionLimit {
public:
    // A new set-up: the print system has just answered.
    static void begin(int timeoutMs)
    {
        s_timeoutMs = timeoutMs;
        s_silent = false;
        arm();
    }
    // The connection may have been made anew since: armed again before each step of the user.
    static void arm()
    {
        if (http_t *http = cups().threadConnection())
            setWait(http);
    }
    static bool silent() { return s_silent; }

private:
    static void setWait(http_t *http)
    {
        cups().httpSetTimeout(
            http, s_silent ? AfterSilence : s_timeoutMs / 1000.0, &QtConnectionLimit::timedOut, nullptr);
    }
    static int timedOut(http_t *http, void *)
    {
        s_silent = true;
        setWait(http);
        return 0;
    }
    // The wait of each question once the print system was found silent (s).
    static constexpr double AfterSilence = 0.1;
    // Only the window's thread uses these.
    static inline int s_timeoutMs = DefaultJobTimeout;
    static inline bool s_silent = false;
};

// Arms the window's connection again on each press or key of the user in a
// dialog (its own dialogs, the printer's properties, included), just before
// Qt may ask the print system on it.
class ArmOnInput : public QObject {
public:
    explicit ArmOnInput(QWidget *dialog)
        : m_dialog(dialog)
    {
        qApp->installEventFilter(this);
    }
    ~ArmOnInput() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const auto type = event->type();
        if ((type == QEvent::MouseButtonPress || type == QEvent::KeyPress) && watched->isWidgetType())
            for (auto *w = static_cast<QWidget *>(watched); w; w = w->parentWidget())
                if (w == m_dialog) {
                    QtConnectionLimit::arm();
                    break;
                }
        return false;
    }

private:
    QWidget *m_dialog;
};
} // namespace

Pending::Pending(std::shared_ptr<Delivery> delivery)
    : m_delivery(std::move(delivery))
{
}

void Pending::giveUp()
{
    if (!m_delivery)
        return;
    const std::lock_guard lock(m_delivery->mutex);
    m_delivery->givenUp = true;
    if (QObject *receiver = std::exchange(m_delivery->receiver, nullptr))
        receiver->deleteLater();
}

Target pdfTarget()
{
    Target target;
    // As Qt's own PDF printer starts.
    target.layout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10));
    if (!realPrinters())
        target.file = g_pdfPath;
    return target;
}

Target targetFor(const Printers &printers)
{
    Target target = pdfTarget();
    if (printers.answer != Printers::Answer::Answered || printers.names.isEmpty())
        return target;
    target.printer
        = printers.names.contains(printers.defaultPrinter) ? printers.defaultPrinter : printers.names.first();
    // A printer starts on its own paper, in the area it prints: a Letter printer would cut off the foot of an A4 page.
    const auto paper = printers.defaultPaper.constFind(target.printer.section(QLatin1Char('/'), 0, 0));
    if (paper != printers.defaultPaper.constEnd())
        target.layout = QPageLayout(pageSizeOf(*paper), QPageLayout::Portrait, paper->margins, QPageLayout::Millimeter);
    return target;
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

bool setupPrinter(Target &target, QWidget *parent, const Printers &printers, QString *silent)
{
    ++g_setups;
    // Without a print system a test's choice stands for the dialog's: no printer is made.
    if (!realPrinters())
        return g_setupAnswer;
    // Qt's printer asks the print system as it is made: on a fresh answer only, with its waits bounded.
    if (QvCups::api())
        QtConnectionLimit::begin(g_jobTimeout);
    QPrinter printer(QPrinter::HighResolution);
    loadPrinter(printer, target, printers);
    const QString before = printer.printerName();
    const QPageSize paperBefore = printer.pageLayout().pageSize();
    const auto defaultPaper = [&printers](const QString &name) {
        const auto paper = printers.defaultPaper.constFind(name.section(QLatin1Char('/'), 0, 0));
        return paper == printers.defaultPaper.constEnd() ? QPageSize() : pageSizeOf(*paper);
    };
    const bool onDefaultPaper = paperBefore.isEquivalentTo(defaultPaper(before));
    bool accepted = g_setupAnswer;
    if (!g_test || g_testSetupDialog) {
        QPrintDialog dialog(&printer, parent);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        dialog.setOption(QAbstractPrintDialog::PrintToFile, printers.names.isEmpty());
        const ArmOnInput arm(&dialog);
        accepted = dialog.exec() == QDialog::Accepted;
    } else if (accepted && printer.outputFormat() == QPrinter::NativeFormat && !g_setupOptions.isEmpty()) {
        // What the test picks in the dialog, kept where Qt's dialog keeps it.
        QStringList chosen;
        for (const auto &[name, value] : g_setupOptions)
            chosen << QString::fromUtf8(name) << QString::fromUtf8(value);
        printer.printEngine()->setProperty(CupsOptionsProperty, chosen);
    }
    if (silent && QtConnectionLimit::silent())
        *silent = silentFor(g_jobTimeout);
    if (!accepted)
        return false;
    // Another printer chosen with no paper picked for it: its own default paper, not the last one's.
    if (printer.outputFormat() == QPrinter::NativeFormat && printer.printerName() != before && onDefaultPaper
        && printer.pageLayout().pageSize().isEquivalentTo(paperBefore))
        usePaper(printer, defaultPaper(printer.printerName()));
    target = targetOf(printer);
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

bool writePdf(const QPageLayout &layout, const QString &file, const std::function<void(QPainter &)> &draw, QString &why,
    const QString &title)
{
    if (!writeDocument(layout, file, draw, why, title))
        return false;
    g_lastPdfFolder = QFileInfo(file).absolutePath();
    return true;
}

bool writeDocument(const QPageLayout &layout, const QString &file, const std::function<void(QPainter &)> &draw,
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
        pdf.setPageLayout(layout);
        pdf.setResolution(Resolution);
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

QString fittedToBytes(const QString &text, int maxBytes)
{
    if (text.toUtf8().size() <= maxBytes)
        return text;
    const QString ellipsis = QStringLiteral("…");
    const qsizetype room = maxBytes - ellipsis.toUtf8().size();
    // Cut between characters as the reader sees them: an accent stays with its letter.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype cut = 0;
    qsizetype bytes = 0;
    for (qsizetype at = characters.toNextBoundary(); at > 0; at = characters.toNextBoundary()) {
        bytes += QStringView(text).mid(cut, at - cut).toUtf8().size();
        if (bytes > room)
            break;
        cut = at;
    }
    QString head = text.left(cut);
    while (!head.isEmpty() && head.back().isSpace())
        head.chop(1);
    return head + ellipsis;
}

QString pdfFileName(const QString &title)
{
    QString name = title;
    for (QChar &c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c < QLatin1Char(' '))
            c = QLatin1Char('-');
    name = name.trimmed();
    if (name.isEmpty())
        return QString();
    // A file name has at most 255 bytes on the file systems a desktop uses.
    const QString suffix = QStringLiteral(".pdf");
    return fittedToBytes(name, 255 - int(suffix.size())) + suffix;
}

QString paperName(const QPageSize &paper)
{
    const bool inches = paper.definitionUnits() == QPageSize::Inch;
    const QSizeF size = paper.size(inches ? QPageSize::Inch : QPageSize::Millimeter);
    // Whole millimetres, inches to the hundredth.
    const auto number
        = [inches](qreal v) { return inches ? QString::number(qRound(v * 100) / 100.0) : QString::number(qRound(v)); };
    const QString measure
        = QStringLiteral("%1 x %2 %3")
              .arg(number(size.width()), number(size.height()), inches ? QStringLiteral("in") : QStringLiteral("mm"));
    const QPageSize::PageSizeId id = paper.id();
    if (id == QPageSize::Custom)
        return measure;
    return QStringLiteral("%1 (%2)").arg(QPageSize::name(id), measure);
}

PrintJob jobFor(const Target &target, const QString &title, const QString &file)
{
    PrintJob job;
    job.printer = target.printer;
    job.title = title;
    job.file = file;
    auto add = [&job](const char *name, const QByteArray &value) { job.options.append({ QByteArray(name), value }); };
    // The page is laid out on this paper already; the printer is to take the same.
    add("media", target.layout.pageSize().key().toUtf8());
    if (target.copies > 1) {
        add("copies", QByteArray::number(target.copies));
        if (target.collate)
            add("Collate", "True");
    }
    if (!target.sides.isEmpty())
        add("sides", target.sides);
    job.options += target.options;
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
    // Longer than an IPP name allows, the print system would name the job "Untitled".
    const QByteArray title = fittedToBytes(job.title, JobTitleBytes).toUtf8();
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

// A job taken after the user gave up waiting for it.
Ipp cancelJobRequest(const QByteArray &uri, int jobId)
{
    Ipp request(cups().ippNewRequest(IPP_OP_CANCEL_JOB));
    cups().ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    cups().ippAddInteger(request.get(), IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", jobId);
    cups().ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cups().user());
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
Ipp exchange(CupsConnection &connection, Ipp request, const char *resource, int document = -1)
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

namespace {
// The job sent from a document already open; once the print system has taken
// it, a caller who has given up learns nothing more of it.
JobResult sendDocument(const PrintJob &job, const ReadFile &document, int timeoutMs, const std::atomic<bool> &givenUp)
{
    JobResult result;
    if (QString why; !QvCups::api(&why)) {
        result.outcome = JobResult::Outcome::Unreachable;
        result.reason = noLibrary(why);
        return result;
    }
    if (document.fd() < 0) {
        result.outcome = JobResult::Outcome::Refused;
        result.reason = QStringLiteral("The drawn page could not be read back: %1.")
                            .arg(QvSystem::systemReason(document.error()));
        return result;
    }
    const CupsThread thread;
    CupsConnection connection(timeoutMs);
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
            result.reason = unreachable(QvSystem::systemReason(cups().httpError(http)));
        } else {
            result.outcome = otherwise;
            result.reason = lastError();
        }
        return result;
    };

    const QByteArray uri = queueUri(job.printer);
    const QByteArray resource = "/printers/" + job.printer.section(QLatin1Char('/'), 0, 0).toUtf8();
    const Ipp accepted = exchange(connection, printJobRequest(job, uri), resource.constData(), document.fd());
    if (!accepted || cups().lastError() > IPP_STATUS_OK_CONFLICTING)
        return failed(accepted ? JobResult::Outcome::Refused : JobResult::Outcome::Unreachable);
    result.outcome = JobResult::Outcome::Printing;
    result.jobId = number(accepted.get(), "job-id");
    if (givenUp)
        return result;

    // Accepted: a stopped printer or a held job keeps it waiting, which the user is to hear.
    const Ipp jobState = exchange(connection, jobStateRequest(uri, result.jobId), "/");
    const Ipp printerState = exchange(connection, printerStateRequest(uri), "/");
    readWaiting(result, number(accepted.get(), "job-state"), jobState.get(), printerState.get());
    return result;
}

// Cancels a job on the print system, within the usual time; what it answers
// goes nowhere, as nobody waits for it.
void cancelJob(const PrintJob &job, int jobId, int timeoutMs)
{
    const CupsThread thread;
    CupsConnection connection(timeoutMs);
    if (connection.http())
        exchange(connection, cancelJobRequest(queueUri(job.printer), jobId), "/jobs/");
}
} // namespace

JobResult sendJob(const PrintJob &job, int timeoutMs)
{
    const ReadFile document(job.file);
    const std::atomic<bool> neverGivenUp = false;
    return sendDocument(job, document, timeoutMs, neverGivenUp);
}

Pending sendInBackground(const PrintJob &job, QObject *context, std::function<void(const JobResult &)> done)
{
    const int timeout = g_jobTimeout;
    // Opened before the thread starts: the dialog may remove its file as soon as the user gives up.
    auto document = std::make_shared<ReadFile>(job.file);
    return inBackground<JobResult>(
        context,
        [job, document, timeout](const Delivery &delivery) {
            JobResult result = sendDocument(job, *document, timeout, delivery.givenUp);
            // The user gave up before the print system took the job: it is not to print.
            if (result.jobId > 0 && delivery.givenUp)
                cancelJob(job, result.jobId, timeout);
            return result;
        },
        std::move(done),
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

namespace {
Ipp printersRequest()
{
    static const char *const wanted[] = { "printer-name", "media-default", "media-col-default" };
    Ipp request(cups().ippNewRequest(IPP_OP_CUPS_GET_PRINTERS));
    cups().ippAddStrings(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
        int(std::size(wanted)), nullptr, wanted);
    return request;
}

// The margins a printer needs on its default paper, from its default media
// collection (hundredths of a millimetre); its size where it names no paper.
void readMediaCol(ipp_t *col, QMarginsF &margins, QSizeF &size)
{
    if (!col)
        return;
    margins = QMarginsF(number(col, "media-left-margin"), number(col, "media-top-margin"),
                  number(col, "media-right-margin"), number(col, "media-bottom-margin"))
        / 100.0;
    if (ipp_attribute_t *a = cups().ippFindAttribute(col, "media-size", IPP_TAG_BEGIN_COLLECTION))
        if (ipp_t *dimensions = cups().ippGetCollection(a, 0))
            size = QSizeF(number(dimensions, "x-dimension"), number(dimensions, "y-dimension")) / 100.0;
}

// The queues of a CUPS-Get-Printers answer, one attribute group each, with their default paper.
void readPrinters(ipp_t *response, Printers &printers)
{
    QString name;
    const char *media = nullptr;
    QMarginsF margins;
    QSizeF size;
    const auto endOfGroup = [&] {
        if (name.isEmpty())
            return;
        printers.names << name;
        if (const pwg_media_t *paper = media ? cups().pwgMediaForPWG(media) : nullptr)
            printers.defaultPaper.insert(name,
                { QString::fromUtf8(paper->ppd ? paper->ppd : paper->pwg),
                    QSizeF(paper->width / 100.0, paper->length / 100.0), margins });
        else if (!size.isEmpty())
            printers.defaultPaper.insert(name, { QString(), size, margins });
        name.clear();
        media = nullptr;
        margins = QMarginsF();
        size = QSizeF();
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
        else if (std::strcmp(attribute, "media-col-default") == 0)
            readMediaCol(cups().ippGetCollection(a, 0), margins, size);
    }
    endOfGroup();
}

// The printers as libcups lists them for the user: their instances, and the
// default one (the user's own choice, else the print system's).
void readDestinations(http_t *http, Printers &printers)
{
    const CupsDests dests(http);
    QStringList names;
    for (const cups_dest_t &dest : dests) {
        QString name = QString::fromUtf8(dest.name);
        // A printer another server shares but this one does not list is not ours to print on.
        if (!printers.names.contains(name))
            continue;
        if (dest.instance)
            name += QLatin1Char('/') + QString::fromUtf8(dest.instance);
        names << name;
        if (dest.is_default)
            printers.defaultPrinter = name;
    }
    if (!names.isEmpty())
        printers.names = names;
}

Printers askForPrinters(int timeoutMs, const std::atomic<bool> &givenUp)
{
    Printers printers;
    if (QString why; !QvCups::api(&why)) {
        printers.answer = Printers::Answer::Absent;
        printers.why = noLibrary(why);
        return printers;
    }
    const CupsThread thread;
    CupsConnection connection(timeoutMs, &givenUp);
    const auto silent = [&] {
        printers = Printers();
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
        if (cups().lastError() <= IPP_STATUS_OK_CONFLICTING && !givenUp) {
            readPrinters(response.get(), printers);
            if (!printers.names.isEmpty())
                readDestinations(connection.http(), printers);
            if (connection.timedOut())
                return silent();
        }
        return printers;
    }
    if (connection.timedOut())
        return silent();
    printers.answer = Printers::Answer::Absent;
    printers.why = unreachable(lastError());
    return printers;
}

} // namespace

Pending askPrinters(QObject *context, std::function<void(const Printers &)> done)
{
    const int timeout = g_jobTimeout;
    return inBackground<Printers>(
        context, [timeout](const Delivery &delivery) { return askForPrinters(timeout, delivery.givenUp); },
        std::move(done),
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

void setTestSetupDialog(bool shown)
{
    g_testSetupDialog = shown;
}

void setTestMode(bool on, const QString &pdfPath, bool setupAnswer, const std::optional<QStringList> &fonts)
{
    g_test = on;
    g_testPrintSystem = false;
    g_testSetupDialog = false;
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

int callsUnderway()
{
    return g_underway;
}

} // namespace QvPrinting
