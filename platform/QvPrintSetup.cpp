// The target of a report, and Qt's printer dialog that chooses it.

#include "QvCupsCalls.h"
#include "QvPrintFonts.h"
#include "QvPrintThreads.h"
#include "QvPrintingState.h"
#include "QvSettingsFile.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QSet>

#include <algorithm>

namespace QvPrinting {

using namespace state;
using cupscalls::cups;
using cupscalls::silentFor;

namespace {
QPageSize pageSizeOf(const Printers::Paper &paper)
{
    return QPageSize(paper.millimetres, QPageSize::Millimeter, paper.name, QPageSize::FuzzyMatch);
}

// The paper a printer starts on (an instance, "name/instance", has its queue's); null when not known.
const Printers::Paper *defaultPaperOf(const Printers &printers, const QString &printer)
{
    const auto paper = printers.defaultPaper.constFind(printer.section(QLatin1Char('/'), 0, 0));
    return paper == printers.defaultPaper.constEnd() ? nullptr : &*paper;
}

// Its page size; an invalid one when not known.
QPageSize defaultPageSize(const Printers &printers, const QString &printer)
{
    const Printers::Paper *paper = defaultPaperOf(printers, printer);
    return paper ? pageSizeOf(*paper) : QPageSize();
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
        usePaper(printer, defaultPageSize(printers, printer.printerName()));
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
// gives up once the print system has been silent for the usual time; from the
// next turn of the event loop on, until the dialog ends, the thread's calls go
// to a server that refuses at once, so that no later question of the dialog
// waits or connects anew. A print system found missing is refused from the
// start. Needs the library's optional calls for the connection; nothing here
// runs on the user's input.
class QtConnectionLimit {
public:
    QtConnectionLimit(const Printers &printers, int timeoutMs)
    {
        // Without our library Qt's print support talks to the print system on its own.
        if (!QvCups::api())
            return;
        m_used = true;
        if (printers.answer == Printers::Answer::Absent) {
            refuse();
            return;
        }
        if (!cups().threadConnection || !cups().httpSetTimeout)
            return;
        // The print system has just answered: a connection, if one is made here, is made at once.
        if (http_t *http = cups().threadConnection())
            cups().httpSetTimeout(http, timeoutMs / 1000.0, &QtConnectionLimit::timedOut, this);
    }
    ~QtConnectionLimit()
    {
        // The thread's own server again; the connection that calls back here is closed with it.
        if (m_used)
            cups().setServer(nullptr);
    }
    QtConnectionLimit(const QtConnectionLimit &) = delete;
    QtConnectionLimit &operator=(const QtConnectionLimit &) = delete;

    bool silent() const { return m_silent; }

private:
    // Inside a call of libcups, which still uses the connection: its server is
    // changed once that call and the rest of Qt's step are over.
    static int timedOut(http_t *http, void *data)
    {
        auto *self = static_cast<QtConnectionLimit *>(data);
        if (!self->m_silent) {
            self->m_silent = true;
            QMetaObject::invokeMethod(
                &self->m_context, [self] { self->refuse(); }, Qt::QueuedConnection);
        }
        // The rest of this step's questions give up soon instead of adding up.
        cups().httpSetTimeout(http, AfterSilence, &QtConnectionLimit::timedOut, data);
        return 0;
    }
    void refuse() { cups().setServer(RefusingServer); }

    // No connection can be made there: /dev/null is no folder.
    static constexpr const char *RefusingServer = "/dev/null/cups.sock";
    // The wait of each question once the print system was found silent (s).
    static constexpr double AfterSilence = 0.1;
    bool m_used = false;
    bool m_silent = false;
    // The switch, posted from inside libcups, is dropped once the dialog has ended.
    QObject m_context;
};
} // namespace

Target pdfTarget()
{
    Target target;
    // As Qt's own PDF printer starts.
    target.layout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10));
    if (!realPrinters())
        target.file = pdfPath;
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
    if (const Printers::Paper *paper = defaultPaperOf(printers, target.printer))
        target.layout = QPageLayout(pageSizeOf(*paper), QPageLayout::Portrait, paper->margins, QPageLayout::Millimeter);
    return target;
}

bool printSystemInUse()
{
    return realPrinters();
}

namespace {
// The families that say they write Latin, each once by its plain name: where two
// foundries give a family, printing by its name picks one of them.
QStringList latinFamilies()
{
    QStringList families;
    QSet<QString> seen;
    for (const QString &family : QFontDatabase::families(QFontDatabase::Latin)) {
        const QString plain = QvPrintFonts::plainFamily(family);
        if (!QFontDatabase::isPrivateFamily(family) && !seen.contains(plain)) {
            seen.insert(plain);
            families << plain;
        }
    }
    return families;
}

// Those of the families that print the characters as themselves: symbol and CJK-only
// fonts would print nothing readable. Stops early once the call is given up.
QStringList printing(const QStringList &families, const QString &characters, const Delivery *delivery = nullptr)
{
    QStringList fonts;
    for (const QString &family : families) {
        if (delivery && delivery->givenUp)
            break;
        if (QvPrintFonts::printsText(family, characters))
            fonts << family;
    }
    return fonts;
}
} // namespace

std::optional<QStringList> printerFonts()
{
    if (test)
        return fonts;
    return printing(latinFamilies(), QvPrintFonts::ReportCharacters);
}

Pending askPrinterFonts(QObject *context, std::function<void(const std::optional<QStringList> &)> done)
{
    if (test) {
        done(fonts);
        return {};
    }
    // The families are Qt's, asked here; the checks need fontconfig and the files alone.
    const QStringList families = latinFamilies();
    const QString characters = QvPrintFonts::ReportCharacters;
    if (std::all_of(families.begin(), families.end(),
            [&](const QString &family) { return QvPrintFonts::known(family, characters); })) {
        done(printing(families, characters));
        return {};
    }
    using Fonts = std::optional<QStringList>;
    return threads::inBackground<Fonts>(
        context,
        [families, characters](const std::shared_ptr<Delivery> &delivery) -> Fonts {
            return printing(families, characters, delivery.get());
        },
        std::move(done),
        // No thread to be had: the files are read here after all.
        [families, characters](const QString &) -> Fonts { return printing(families, characters); });
}

bool setupPrinter(Target &target, QWidget *parent, const Printers &printers, QString *silent)
{
    ++setups;
    // Without a print system a test's choice stands for the dialog's: no printer is made.
    if (!realPrinters())
        return setupAnswer;
    // Qt's printer asks the print system as it is made: on a fresh answer only, with its waits bounded.
    QtConnectionLimit limit(printers, jobTimeoutMs);
    QPrinter printer(QPrinter::HighResolution);
    loadPrinter(printer, target, printers);
    const QString before = printer.printerName();
    const QPageSize paperBefore = printer.pageLayout().pageSize();
    const bool onDefaultPaper = paperBefore.isEquivalentTo(defaultPageSize(printers, before));
    bool accepted = setupAnswer;
    if (!test || testSetupDialog) {
        // Its file field browses with Qt's file dialog, which waits for Qt's settings' lock without a limit.
        const QvGlobal::QtDialogSettings qtSettings;
        QPrintDialog dialog(&printer, parent);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        dialog.setOption(QAbstractPrintDialog::PrintToFile, printers.names.isEmpty());
        accepted = dialog.exec() == QDialog::Accepted;
    } else if (accepted && printer.outputFormat() == QPrinter::NativeFormat && !setupOptions.isEmpty()) {
        // What the test picks in the dialog, kept where Qt's dialog keeps it.
        QStringList chosen;
        for (const auto &[name, value] : setupOptions)
            chosen << QString::fromUtf8(name) << QString::fromUtf8(value);
        printer.printEngine()->setProperty(CupsOptionsProperty, chosen);
    }
    if (silent && limit.silent())
        *silent = silentFor(jobTimeoutMs);
    if (!accepted)
        return false;
    // Another printer chosen with no paper picked for it: its own default paper, not the last one's.
    if (printer.outputFormat() == QPrinter::NativeFormat && printer.printerName() != before && onDefaultPaper
        && printer.pageLayout().pageSize().isEquivalentTo(paperBefore))
        usePaper(printer, defaultPageSize(printers, printer.printerName()));
    target = targetOf(printer);
    return true;
}

} // namespace QvPrinting
