// A job handed to the print system, and what it made of it.

#include "QvCupsCalls.h"
#include "QvPrintThreads.h"
#include "QvPrintingState.h"
#include "QvSystem.h"

#include <algorithm>
#include <iterator>

namespace QvPrinting {

using namespace cupscalls;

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
// The job's hold: every job is sent held, and let go only while its sender still wants it.
constexpr char HoldOption[] = "job-hold-until";
constexpr char HoldIndefinite[] = "indefinite";
constexpr char NoHold[] = "no-hold";

// The hold the user chose in the printer dialog, which the job keeps once let go; empty for none.
QByteArray userHold(const PrintJob &job)
{
    QByteArray hold;
    for (const auto &[option, value] : job.options)
        if (option == HoldOption)
            hold = value;
    return hold == NoHold ? QByteArray() : hold;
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
    // Held whatever the user chose: a job cannot be called back once it prints.
    options.add(HoldOption, HoldIndefinite);
    options.encodeInto(request.get());
    return request;
}

// An operation on one job, asked as its owner.
Ipp jobRequest(ipp_op_t operation, const QByteArray &uri, int jobId)
{
    Ipp request(cups().ippNewRequest(operation));
    cups().ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    cups().ippAddInteger(request.get(), IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", jobId);
    cups().ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cups().user());
    return request;
}

// Why an accepted job waits: its own state, and the hold the user chose.
Ipp jobStateRequest(const QByteArray &uri, int jobId)
{
    static const char *const wanted[] = { "job-state", "job-state-reasons", "job-hold-until" };
    Ipp request = jobRequest(IPP_OP_GET_JOB_ATTRIBUTES, uri, jobId);
    cups().ippAddStrings(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
        int(std::size(wanted)), nullptr, wanted);
    return request;
}

// Lets a held job go: to print, or to wait as the user held it. The user's hold
// goes by Hold-Job, which CUPS records as the job's own; Set-Job-Attributes
// would leave "indefinite" showing.
Ipp releaseRequest(const QByteArray &uri, int jobId, const QByteArray &hold)
{
    if (hold.isEmpty())
        return jobRequest(IPP_OP_RELEASE_JOB, uri, jobId);
    Ipp request = jobRequest(IPP_OP_HOLD_JOB, uri, jobId);
    // A time of day ("23:30") is no keyword: the print system takes it as a name.
    const bool keyword = std::all_of(hold.begin(), hold.end(),
        [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.'; });
    cups().ippAddString(request.get(), IPP_TAG_OPERATION, keyword ? IPP_TAG_KEYWORD : IPP_TAG_NAME, HoldOption, nullptr,
        hold.constData());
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

// Whether the accepted job waits, and why: a hold the user chose, a stopped printer, or both.
void readWaiting(JobResult &result, int stateLetGo, ipp_t *job, ipp_t *printer)
{
    const int jobState = job ? number(job, "job-state") : stateLetGo;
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

// The job sent held from a document already open. Once the print system has
// taken it, stillWanted says whether its sender still wants it: it is let go
// then, or else cancelled, never having printed. Given up while it is sent, the
// sending stops: a request the print system never got whole makes no job.
JobResult sendDocument(const PrintJob &job, const ReadFile &document, int timeoutMs, const std::atomic<bool> &givenUp,
    const std::function<bool()> &stillWanted)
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
    const auto notSent = [&] {
        result.outcome = JobResult::Outcome::Unreachable;
        result.reason = QStringLiteral("The job was given up before it was sent.");
        return result;
    };
    if (givenUp)
        return notSent();
    const CupsThread thread;
    CupsConnection connection(timeoutMs, &givenUp, CupsConnection::GiveUp::WhileSending);
    http_t *http = connection.http();
    if (!http) {
        result.outcome = JobResult::Outcome::Unreachable;
        result.reason = noConnection(connection);
        return result;
    }
    if (givenUp)
        return notSent();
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
    const int stateTaken = number(accepted.get(), "job-state");
    result.notHeld = stateTaken != IPP_JSTATE_HELD;

    // The job is the print system's now: it is let go or cancelled, whatever the sender does meanwhile.
    connection.settleTaken();
    if (!stillWanted()) {
        exchange(connection, jobRequest(IPP_OP_CANCEL_JOB, uri, result.jobId), "/jobs/");
        return result;
    }
    int stateLetGo = stateTaken;
    if (!result.notHeld) {
        const QByteArray hold = userHold(job);
        stateLetGo = hold.isEmpty() ? IPP_JSTATE_PENDING : IPP_JSTATE_HELD;
        if (hold != HoldIndefinite) {
            const Ipp released = exchange(connection, releaseRequest(uri, result.jobId, hold), "/jobs/");
            if (!released || cups().lastError() > IPP_STATUS_OK_CONFLICTING)
                return failed(released ? JobResult::Outcome::Refused : JobResult::Outcome::Unreachable);
        }
    }

    // Let go: a stopped printer or a held job keeps it waiting, which the user is to hear.
    const Ipp jobState = exchange(connection, jobStateRequest(uri, result.jobId), "/");
    const Ipp printerState = exchange(connection, printerStateRequest(uri), "/");
    readWaiting(result, stateLetGo, jobState.get(), printerState.get());
    return result;
}
} // namespace

JobResult sendJob(const PrintJob &job, int timeoutMs)
{
    const ReadFile document(job.file);
    const std::atomic<bool> neverGivenUp = false;
    return sendDocument(job, document, timeoutMs, neverGivenUp, [] { return true; });
}

Pending sendInBackground(const PrintJob &job, QObject *context, std::function<void(const JobResult &)> done)
{
    const int timeout = state::jobTimeoutMs;
    // Opened before the thread starts: the dialog may remove its file as soon as the user gives up.
    auto document = std::make_shared<ReadFile>(job.file);
    return threads::inBackground<JobResult>(
        context,
        [job, document, timeout](const std::shared_ptr<Delivery> &delivery) {
            return sendDocument(
                job, *document, timeout, delivery->givenUp, [&delivery] { return threads::stillWanted(delivery); });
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
    return state::jobTimeoutMs;
}

void setJobTimeout(int ms)
{
    state::jobTimeoutMs = ms > 0 ? ms : state::DefaultJobTimeout;
}

} // namespace QvPrinting
