// The print system's printers, their default one and their papers.

#include "QvCupsCalls.h"
#include "QvPrintThreads.h"
#include "QvPrintingState.h"

#include <cstring>
#include <iterator>

namespace QvPrinting {

using namespace cupscalls;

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
        printers.why = noConnection(connection);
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
    const int timeout = state::jobTimeoutMs;
    return threads::inBackground<Printers>(
        context,
        [timeout](const std::shared_ptr<Delivery> &delivery) { return askForPrinters(timeout, delivery->givenUp); },
        std::move(done),
        [](const QString &why) {
            Printers printers;
            printers.answer = Printers::Answer::Silent;
            printers.why = QStringLiteral("The print system could not be asked: %1.").arg(why);
            return printers;
        });
}

} // namespace QvPrinting
