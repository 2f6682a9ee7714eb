// A job handed to the print system, and what it made of it.

#include "QvCupsCalls.h"
#include "QvPrintThreads.h"
#include "QvPrintingState.h"
#include "QvSystem.h"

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
        result.reason = noConnection(connection);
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
    const int timeout = state::jobTimeoutMs;
    // Opened before the thread starts: the dialog may remove its file as soon as the user gives up.
    auto document = std::make_shared<ReadFile>(job.file);
    return threads::inBackground<JobResult>(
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
    return state::jobTimeoutMs;
}

void setJobTimeout(int ms)
{
    state::jobTimeoutMs = ms > 0 ? ms : state::DefaultJobTimeout;
}

} // namespace QvPrinting
