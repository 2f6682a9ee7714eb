#include "QvPrint.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryFile>

#include <algorithm>
#include <utility>

#include "QvCodes.h"
#include "QvControls.h"
#include "QvGlobal.h"
#include "QvHelpers.h"
#include "QvMainAccess.h"
#include "QvPeople.h"
#include "QvPictures.h"
#include "QvPlatform.h"
#include "QvPrintFonts.h"
#include "QvPrinting.h"
#include "QvReportCanvas.h"
#include "QvReportFrame.h"
#include "QvReportPictures.h"
#include "QvReports.h"

using namespace QvGlobal;

namespace {
using QvColours::Black;
using QvColours::Red;

QPushButton *dialogButton(QWidget *parent, const QString &name, const QString &text, int left)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    qvPlaceTwips(b, left, 1500, 1215, 375);
    return b;
}

// A hidden store of pictures, one control per index.
void store(QWidget *parent, const QString &name, int count, const QString &source)
{
    for (int i = 0; i < count; ++i) {
        auto *img = new QvImage(parent);
        img->setObjectName(qvArrayName(name, i));
        qvPlaceTwips(img, 0, 0, 960, 960);
        img->setPixmap(QPixmap::fromImage(QvPictures::storeImage(source, i, QSize(64, 64))));
        img->setVisible(false);
    }
}

// Until when a job the user held waits, in words: the print system keeps a
// time of day in UTC, which is told in local time.
QString heldUntil(const QString &until)
{
    static const QHash<QString, QString> named {
        { QStringLiteral("indefinite"), QStringLiteral("until you release it") },
        { QStringLiteral("day-time"), QStringLiteral("until daytime") },
        { QStringLiteral("evening"), QStringLiteral("until the evening") },
        { QStringLiteral("night"), QStringLiteral("until night") },
        { QStringLiteral("second-shift"), QStringLiteral("until the second shift") },
        { QStringLiteral("third-shift"), QStringLiteral("until the third shift") },
        { QStringLiteral("weekend"), QStringLiteral("until the weekend") },
    };
    if (const auto it = named.constFind(until); it != named.constEnd())
        return *it;
    QTime time = QTime::fromString(until, QStringLiteral("HH:mm"));
    if (!time.isValid())
        time = QTime::fromString(until, QStringLiteral("HH:mm:ss"));
    if (!time.isValid())
        return QStringLiteral("until ") + until;
    const QDateTime utc(QDateTime::currentDateTimeUtc().date(), time, Qt::UTC);
    return QStringLiteral("until ") + utc.toLocalTime().toString(QStringLiteral("HH:mm"));
}

// Why a page would print too small to be read: the paper itself, or margins
// that leave too little of it.
QString tooSmall(const QPageLayout &layout)
{
    const QString paper = QvPrinting::paperName(layout.pageSize());
    const QPageLayout whole(layout.pageSize(), layout.orientation(), QMarginsF());
    if (QvReportCanvas::pageScale(whole) < QvReportCanvas::SmallestScale)
        return QStringLiteral("The paper \"%1\" is too small for this report.\nPlease choose a larger paper in Printer "
                              "Setup.")
            .arg(paper);
    return QStringLiteral("The printable area of the paper \"%1\", %2 inside its margins, is too small for this "
                          "report.\nPlease choose smaller margins in Printer Setup.")
        .arg(paper, QvPrinting::printableSize(layout));
}

} // namespace

QvPrint::QvPrint(QWidget *parent)
    : QvDialog(QStringLiteral("QvPrint"), parent)
    , m_target(QvPrinting::pdfTarget())
    , m_idle(QStringLiteral("Print Manager"))
{
    setWindowTitle(QStringLiteral("Feng Shui Printing"));
    setClientTwips(5250, 2445);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    auto *strip = new QvPanel(this, QvPanel::Raised);
    strip->setObjectName(QStringLiteral("SSPanel1"));
    strip->setAutoFillBackground(true);
    qvSetBackColour(strip, QvColours::LightOrange);
    qvPlaceTwips(strip, 0, 0, 1095, 2445);
    const struct {
        const char *name;
        const char *glyph;
        const char *tip;
        int top;
    } characters[] = { { "Image2", "風", "Feng : Wind", 11 }, { "Image3", "水", "Shui : Water", 982 } };
    for (const auto &c : characters) {
        auto *img = new QvImage(strip);
        img->setObjectName(QString::fromLatin1(c.name));
        img->setToolTip(QString::fromLatin1(c.tip));
        qvPlaceTwips(img, 67, c.top, 960, 960);
        img->setPixmap(QvReportPictures::character(QString::fromUtf8(c.glyph), QvRuntime::twipsToPixels(960)));
    }
    auto *yinYang = new QvImage(strip);
    yinYang->setObjectName(QStringLiteral("Image5"));
    yinYang->setStretch(true);
    qvPlaceTwips(yinYang, 307, 1953, 480, 480);
    yinYang->setPixmap(QvMain::storePicture(Store::Coins, 0));

    auto *banner = new QvImage(this);
    banner->setObjectName(QStringLiteral("Image14"));
    banner->setStretch(true);
    qvPlaceTwips(banner, 1140, 0, 4110, 1200);
    const QvReportStores &stores = QvReportStores::standard();
    QPixmap bannerPicture = QPixmap::fromImage(stores.banner);
    banner->setPixmap(bannerPicture);

    m_status = qvLabel(this, QStringLiteral("Label2"), 1200, 1140, 3975, 315, QStringLiteral("Print Manager"));
    m_status->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_status->setFont(qvFont(QStringLiteral("MS Sans Serif"), 9.75, true));

    m_print = dialogButton(this, QStringLiteral("Command2"), QStringLiteral("&Print"), 1200);
    m_print->setDefault(true);
    m_setup = dialogButton(this, QStringLiteral("Command1"), QStringLiteral("Printer &Setup"), 2580);
    m_cancel = dialogButton(this, QStringLiteral("Command3"), QStringLiteral("&Cancel"), 3960);
    qvLabel(this, QStringLiteral("Label1"), 1260, 2100, 1000, 255, QStringLiteral("Select Font"));
    m_fonts = new QvComboBox(this);
    m_fonts->setObjectName(QStringLiteral("Combo1"));
    m_fonts->setSortedList(true);
    qvPlaceTwips(m_fonts, 2280, 2040, 2895, 315);

    store(this, QStringLiteral("Image12"), 10, Store::Stems);
    store(this, QStringLiteral("Image13"), 12, Store::Animals);
    store(this, QStringLiteral("Image1"), 5, Store::Elements);

    connect(m_print, &QPushButton::clicked, this, &QvPrint::printReport);
    connect(m_setup, &QPushButton::clicked, this, &QvPrint::setupPrinter);
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        DialogCancelled = QvRuntime::True;
        reject();
    });

    DialogCancelled = QvRuntime::True;
    centreOverMain();
    // The first time, each font's file is read on a thread of its own to see that it prints
    // text: the dialog is there at once, and prints once the list is there.
    m_print->setEnabled(false);
    m_fonts->setEnabled(false);
    m_fontsPending
        = QvPrinting::askPrinterFonts(this, [this](const std::optional<QStringList> &fonts) { fontsRead(fonts); });
    if (m_noPrinter)
        return;
    // Which printers there are is asked on a thread of its own: the dialog is
    // there at once and can be left while the print system is silent.
    if (!QvPrinting::printSystemInUse())
        return;
    // Found missing by an earlier window: Print saves a PDF at once while the print system is asked again.
    if (const QString why = QvPrinting::knownMissing(); !why.isEmpty()) {
        printSystemMissing(why);
        showIdle();
        askPrinters(Ask::Again);
        return;
    }
    askPrinters(Ask::Opening);
}

void QvPrint::reject()
{
    // A wait on the print system is given up: its answer is dropped, and a job
    // the print system takes after all is cancelled there.
    if (m_asking || m_sending)
        DialogCancelled = QvRuntime::True;
    giveUpCall();
    m_sending = false;
    m_document.reset();
    m_hourglass.restore();
    QvDialog::reject();
}

// A call still on its way finds the dialog gone, and is given up with it.
QvPrint::~QvPrint() = default;

void QvPrint::fontsRead(const std::optional<QStringList> &fonts)
{
    m_fontsPending = {};
    if (!fonts) {
        noPrinterAvailable();
        return;
    }
    m_fontList = *fonts;
    m_fontsReady = true;
    FillPrinterFonts();
    m_fonts->setEnabled(true);
    m_print->setEnabled(!m_sending && (!m_asking || m_askingQuietly));
}

void QvPrint::noPrinterAvailable()
{
    m_noPrinter = true;
    // Nothing can be printed: the printers need not be asked for.
    if (m_asking) {
        giveUpCall();
        m_hourglass.restore();
    }
    QvMessage::beep();
    m_status->setText(QStringLiteral("No Printer Available"));
    qvSetForeColour(m_status, Red);
    m_setup->setEnabled(false);
    m_print->setEnabled(false);
    m_fonts->setEnabled(false);
}

void QvPrint::giveUpCall()
{
    m_pending.giveUp();
    m_pending = {};
    m_asking = false;
}

QString QvPrint::defaultPrintFont()
{
    // What prints a family the system does not have: the generic family such names fall back to.
    return QvPrintFonts::plainFamily(QFontInfo(QFont(QStringLiteral("sans-serif"))).family());
}

bool QvPrint::FillPrinterFonts()
{
    if (!m_fontsReady)
        return false;
    m_fonts->clear();
    // In the list's own order and all at once: one by one, a few hundred fonts took frames.
    QStringList sorted = m_fontList;
    std::stable_sort(sorted.begin(), sorted.end(),
        [](const QString &a, const QString &b) { return QvGlobal::CompareListTexts(a, b) < 0; });
    m_fonts->addItems(sorted);
    // The last exact match wins. A name stored with its foundry ("C059 [UKWN]") finds its family; the
    // stored design name ("Arial") finds the face that stands in for it; a font the list leaves out (a
    // symbol font) gives way to the default print font, as one the system does not have.
    auto lastMatch = [this](const QString &name) {
        int found = -1;
        for (int i = 0; i < m_fonts->count(); ++i)
            if (m_fonts->itemText(i) == name)
                found = i;
        return found;
    };
    int index = lastMatch(QvPrintFonts::plainFamily(PrintFont));
    if (index < 0 && !PrintFont.isEmpty())
        index = lastMatch(QvPrintFonts::plainFamily(QFontInfo(QFont(PrintFont)).family()));
    if (index < 0)
        index = lastMatch(defaultPrintFont());
    if (index < 0)
        index = 0;
    if (index < m_fonts->count())
        m_fonts->setCurrentIndex(index);
    return true;
}

// The print system is asked for its printers on a thread of its own before the
// printer dialog opens, so that a silent one is told instead of freezing the program.
void QvPrint::setupPrinter()
{
    if (!QvPrinting::printSystemInUse()) {
        printersAnswered({}, Ask::Setup);
        return;
    }
    askPrinters(Ask::Setup);
}

void QvPrint::askPrinters(Ask ask)
{
    m_asking = true;
    m_askingQuietly = ask == Ask::Again;
    const int number = ++m_askNumber;
    m_setup->setEnabled(false);
    if (ask != Ask::Again) {
        m_print->setEnabled(false);
        m_status->setText(QStringLiteral("Asking for Printers : Please Wait"));
        m_status->setToolTip(QString());
        qvSetForeColour(m_status, Red);
        m_hourglass.show();
    }
    m_pending = QvPrinting::askPrinters(this, [this, number, ask](const QvPrinting::Printers &printers) {
        if (m_asking && number == m_askNumber)
            printersAnswered(printers, ask);
    });
}

void QvPrint::printersAnswered(const QvPrinting::Printers &printers, Ask ask)
{
    m_asking = false;
    m_pending = {};
    m_hourglass.restore();
    m_print->setEnabled(m_fontsReady);
    m_setup->setEnabled(true);
    if (QvPrinting::printSystemInUse())
        takeAnswer(printers);
    showIdle();
    if (ask != Ask::Setup)
        return;
    if (printers.answer == QvPrinting::Printers::Answer::Silent) {
        setupError(printers.why);
        return;
    }
    // Qt's printer dialog opens on this fresh answer only.
    QString silent;
    const bool chosen = QvPrinting::setupPrinter(m_target, this, printers, &silent);
    if (!silent.isEmpty()) {
        printSystemMissing(silent);
        showIdle();
        setupError(silent);
    }
    if (!chosen)
        return;
    // A file named in the printer dialog is the user's new choice.
    m_askForFile = false;
    // The font the user picked in this window stays picked.
    const QString picked = m_fonts->currentText();
    FillPrinterFonts();
    if (const int index = m_fonts->findText(picked); !picked.isEmpty() && index >= 0)
        m_fonts->setCurrentIndex(index);
}

// What the print system's answer means for "&Print" and the status line.
void QvPrint::takeAnswer(const QvPrinting::Printers &printers)
{
    using Answer = QvPrinting::Printers::Answer;
    if (printers.answer != Answer::Answered) {
        printSystemMissing(printers.why);
        return;
    }
    if (printers.names.isEmpty()) {
        QvPrinting::setKnownMissing({});
        m_toFile = true;
        m_idle = QStringLiteral("No Printer : Print Saves a PDF");
        m_idleTip = QStringLiteral("The print system has no printer.");
        return;
    }
    QvPrinting::setKnownMissing({});
    m_toFile = false;
    m_idle = QStringLiteral("Print Manager");
    m_idleTip.clear();
    // No printer chosen yet, or the one chosen is gone: the default printer, on its own paper.
    if ((m_target.printer.isEmpty() && m_target.file.isEmpty())
        || (!m_target.printer.isEmpty() && !printers.names.contains(m_target.printer)))
        m_target = QvPrinting::targetFor(printers);
}

// Until the print system answers again, "&Print" saves a PDF file and the status line says why.
void QvPrint::printSystemMissing(const QString &why)
{
    m_toFile = true;
    m_idle = QStringLiteral("No Print System : Print Saves a PDF");
    m_idleTip = why;
    // The next print window saves a PDF at once too, while it asks again.
    QvPrinting::setKnownMissing(why);
}

void QvPrint::setupError(const QString &why)
{
    QvMessage::beep();
    QvMessage::show(QStringLiteral("Printer Setup Error\n") + why
            + QStringLiteral("\nUntil the print system answers, Print saves the report as a PDF file. Press Printer "
                             "Setup to ask the print system again."),
        QvMessage::Icon::Exclamation, QStringLiteral("Feng Shui Error"), QvMessage::Buttons::Ok, this);
}

void QvPrint::showIdle()
{
    m_status->setText(m_idle);
    m_status->setToolTip(m_idleTip);
    qvSetForeColour(m_status, m_idleTip.isEmpty() && !m_toFile ? Black : Red);
}

bool QvPrint::savesPdf() const
{
    return m_toFile || m_target.printer.isEmpty();
}

void QvPrint::backToIdle()
{
    m_sending = false;
    showIdle();
    m_print->setEnabled(true);
    m_setup->setEnabled(true);
    m_cancel->setEnabled(true);
    m_hourglass.restore();
}

void QvPrint::printingFailed(const QString &description)
{
    QvMessage::beep();
    QvMessage::show(QStringLiteral("Printing Error\n") + description + QStringLiteral("\nPlease try a Different Font"),
        QvMessage::Icon::Exclamation, QStringLiteral("Feng Shui Error"), QvMessage::Buttons::Ok, this);
    backToIdle();
}

void QvPrint::printReport()
{
    // Asked again in the background: the user chose the PDF file, which a late answer must not redirect.
    if (m_asking)
        giveUpCall();
    DialogCancelled = QvRuntime::False;
    m_print->setEnabled(false);
    m_setup->setEnabled(false);
    m_cancel->setEnabled(false);
    m_status->setText(QStringLiteral("Printing : Please Wait"));
    qvSetForeColour(m_status, Red);
    m_status->repaint();
    if (m_fonts->currentIndex() >= 0)
        PrintFont = m_fonts->currentText();

    const QvReports::Report *report = QvReports::find(PrintChoice);
    if (!report) {
        QvMessage::warn(QStringLiteral("There is no Report for this Window"), QStringLiteral("Feng Shui Error"), this);
        backToIdle();
        return;
    }

    // The page is laid out on the printer's paper, inside the area it can print.
    auto canvas = std::make_unique<QvReportCanvas>(m_target.layout);
    // Printed smaller than this the page could not be read: the user hears why and nothing is sent.
    if (!canvas->legible()) {
        QvMessage::beep();
        QvMessage::show(QStringLiteral("Printing Error\n") + tooSmall(m_target.layout), QvMessage::Icon::Exclamation,
            QStringLiteral("Feng Shui Error"), QvMessage::Buttons::Ok, this);
        backToIdle();
        return;
    }
    m_hourglass.show();
    try {
        QvReportFrame frame(*canvas, QvReportStores::standard(), PrintFont);
        (*report)(frame, QvReportSource(QvWindows::callerOf(this)));
    } catch (const std::exception &e) {
        const auto *qv = dynamic_cast<const QvRuntime::QvError *>(&e);
        if (savesPdf())
            m_askForFile = true;
        printingFailed(qv ? qv->description() : QString::fromLocal8Bit(e.what()));
        return;
    }
    m_page = std::move(canvas);
    m_title = jobTitle(*m_page);

    if (savesPdf()) {
        printToFile(*m_page);
        return;
    }
    sendToPrinter();
}

// The title the queue lists: the report's and the person's ("Chinese Horoscope - Alice Archer").
QString QvPrint::jobTitle(const QvReportCanvas &page) const
{
    // BeginReport prints the report's title before any other text.
    QString title;
    for (const QvReportOp &op : page.ops())
        if (op.kind == QvReportOp::Text) {
            title = op.text.trimmed();
            break;
        }
    auto personName = [](int i) {
        return i >= 0 && i < PersonCount ? (FirstName(i) + QLatin1Char(' ') + Surname(i)).trimmed() : QString();
    };
    QString person;
    try {
        const QvReportSource source(QvWindows::callerOf(this));
        if (PrintChoice == ReportCompatibility) {
            const QString one = source.caption(QStringLiteral("Combo1(0)")).trimmed();
            const QString two = source.caption(QStringLiteral("Combo1(1)")).trimmed();
            person = one.isEmpty() || two.isEmpty() ? one + two : one + QStringLiteral(" and ") + two;
        } else if (PrintChoice == ReportNineStarKi) {
            // The window shows the person chosen in its own list, maybe a famous name.
            person = source.caption(QStringLiteral("Label15")).trimmed();
        }
    } catch (const std::exception &) {
        // A window without those controls: the current person names the job.
    }
    if (person.isEmpty())
        person = personName(CurrentPerson);
    if (title.isEmpty() || person.isEmpty())
        return QvPrinting::fittedToBytes(title + person, QvPrinting::JobTitleBytes);
    // A name too long for a job's title is shortened; the report's title stays whole.
    const QString head = title + QStringLiteral(" - ");
    const int room = QvPrinting::JobTitleBytes - int(head.toUtf8().size());
    if (room < 8)
        return QvPrinting::fittedToBytes(head + person, QvPrinting::JobTitleBytes);
    return head + QvPrinting::fittedToBytes(person, room);
}

// The page goes to the print system as a PDF, sent off the window's thread; the
// dialog stays live and tells what the print system answered.
void QvPrint::sendToPrinter()
{
    m_document = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/quorvale-XXXXXX.pdf"));
    QString why;
    if (!m_document->open()) {
        why = m_document->errorString();
    } else {
        m_document->close();
        const auto draw = [this](QPainter &painter) { m_page->replay(painter, QvPrinting::Resolution / 1440.0); };
        if (QvPrinting::writeDocument(m_target.layout, m_document->fileName(), draw, why, m_title))
            why.clear();
        else if (why.isEmpty())
            why = QStringLiteral("The page could not be drawn");
    }
    if (!why.isEmpty()) {
        m_document.reset();
        printingFailed(why);
        return;
    }
    m_sending = true;
    m_status->setText(QStringLiteral("Sending to the Printer : Please Wait"));
    // The user may give up waiting at any time.
    m_cancel->setEnabled(true);
    m_pending = QvPrinting::sendInBackground(QvPrinting::jobFor(m_target, m_title, m_document->fileName()), this,
        [this](const QvPrinting::JobResult &result) { jobAnswered(result); });
}

void QvPrint::jobAnswered(const QvPrinting::JobResult &result)
{
    using Outcome = QvPrinting::JobResult::Outcome;
    m_sending = false;
    m_pending = {};
    m_document.reset();
    m_hourglass.restore();
    const QString printer = m_target.printer;
    if (result.outcome == Outcome::Printing) {
        // Giving up while it was sent would not have stopped this job: the user is to know.
        if (result.notHeld)
            QvMessage::show(QStringLiteral("The report \"%1\" went to the printer \"%2\" at once: the print system "
                                           "could not hold it, so a report you give up while it is sent may still "
                                           "print.")
                                .arg(m_title, printer),
                QvMessage::Icon::Information, QStringLiteral("Feng Shui Printing"), QvMessage::Buttons::Ok, this);
        accept();
        return;
    }
    if (result.outcome == Outcome::Held) {
        // A hold chosen in the printer set-up is the user's own; a stopped printer is not.
        QString text = result.holdUntil.isEmpty()
            ? QStringLiteral("The report \"%1\" is held by the printer \"%2\": it prints when the printer is enabled.")
                  .arg(m_title, printer)
            : QStringLiteral("The report \"%1\" is held %2, as chosen in the printer set-up: it waits on the printer "
                             "\"%3\".")
                  .arg(m_title, heldUntil(result.holdUntil), printer);
        if (!result.holdUntil.isEmpty() && result.printerStopped)
            text += QStringLiteral("\nThe printer is stopped as well: it prints when the printer is enabled.");
        if (!result.reason.isEmpty())
            text += QStringLiteral("\nThe printer says: ") + result.reason;
        QvMessage::show(
            text, QvMessage::Icon::Information, QStringLiteral("Feng Shui Printing"), QvMessage::Buttons::Ok, this);
        accept();
        return;
    }
    QString what;
    switch (result.outcome) {
    case Outcome::Refused:
        what = QStringLiteral("The printer \"%1\" did not take the report:").arg(printer);
        break;
    case Outcome::NoAnswer:
        what = QStringLiteral("The report may not print:");
        break;
    default:
        what = QStringLiteral("The report was not printed:");
        break;
    }
    // Gone or silent, the print system is not asked again before it has answered.
    if (result.outcome == Outcome::NoAnswer || result.outcome == Outcome::Unreachable)
        printSystemMissing(result.reason);
    QvMessage::beep();
    const QvMessage::Answer answer = QvMessage::show(QStringLiteral("Printing Error\n") + what + QLatin1Char('\n')
            + result.reason + QStringLiteral("\nSave the report as a PDF file instead?"),
        QvMessage::Icon::Exclamation, QStringLiteral("Feng Shui Error"), QvMessage::Buttons::YesNo, this);
    if (answer != QvMessage::Answer::Yes) {
        backToIdle();
        return;
    }
    // The page drawn for the printer is saved as it is.
    m_hourglass.show();
    m_askForFile = true;
    printToFile(*m_page);
}

// No printer, or a printer that failed: the page goes to a PDF file, the one the
// printer dialog named or else one the user chooses, offered under the job's title. When it cannot be written the user
// hears why and may choose another file at once; the page is drawn already.
void QvPrint::printToFile(const QvReportCanvas &canvas)
{
    QString file = m_askForFile ? QString() : m_target.file;
    // Until this try succeeds, the next one asks.
    m_askForFile = true;
    QString name = QvPrinting::pdfFileName(m_title);
    const auto draw = [&](QPainter &painter) { canvas.replay(painter, QvPrinting::Resolution / 1440.0); };
    for (;;) {
        if (file.isEmpty()) {
            m_hourglass.restore();
            file = QvPrinting::choosePdfFile(this, name);
            m_hourglass.show();
            if (file.isEmpty()) {
                backToIdle();
                return;
            }
        }
        QString why;
        if (QvPrinting::writePdf(m_target.layout, file, draw, why, m_title)) {
            m_askForFile = false;
            m_hourglass.restore();
            accept();
            return;
        }
        m_hourglass.restore();
        QvMessage::beep();
        const QvMessage::Answer answer = QvMessage::show(QStringLiteral("Printing Error\nThe file \"%1\" could not be "
                                                                        "written:\n%2\nChoose another file?")
                                                             .arg(QDir::toNativeSeparators(file), why),
            QvMessage::Icon::Exclamation, QStringLiteral("Feng Shui Error"), QvMessage::Buttons::YesNo, this);
        m_hourglass.show();
        if (answer != QvMessage::Answer::Yes) {
            backToIdle();
            return;
        }
        // The name the user typed is offered again, in the last folder that worked.
        name = QFileInfo(file).fileName();
        if (!name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
            name.clear();
        file.clear();
    }
}
