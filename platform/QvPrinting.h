#pragma once
// The printer as the program sees it: the fonts it can print with, the print
// system's printers (asked off the window's thread), the system's printer
// dialog, the job handed to the print system (CUPS) and, where no printer
// exists, the PDF file a page goes to. In test mode nothing is shown and the
// page goes to a file the test names, or to the print system the test started.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPair>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QObject;
class QPageSize;
class QPainter;
class QWidget;

namespace QvPrinting {

// Pages are drawn at this many dots per inch, on paper and in PDF files alike.
constexpr int Resolution = 1200;
// The most bytes of UTF-8 a job's name may have (an IPP name).
constexpr int JobTitleBytes = 255;

// Where a report goes and on what: a print queue, with its paper and what the
// printer set-up chose, or a PDF file. A plain value: making or copying one
// asks nothing of the print system.
struct Target {
    QString printer; // the queue, "name" or "name/instance"; empty: a PDF file
    QString file; // the PDF file the printer set-up named, if any
    QPageLayout layout; // the paper, and the margins the printer needs
    int copies = 1;
    bool collate = false;
    QByteArray sides; // "one-sided", "two-sided-long-edge"...; empty: the printer's own
    QList<QPair<QByteArray, QByteArray>> options; // the printer dialog's own choices
};

// The target before any printer is known: a PDF file on A4 (in test mode the test's file).
Target pdfTarget();

// A drawn document on its way to a print queue.
struct PrintJob {
    QString printer; // the queue, "name" or "name/instance"
    QString title; // what the queue lists and a PDF printer names its file after
    QString file; // the document, a PDF
    QList<QPair<QByteArray, QByteArray>> options; // paper, copies, sides and the printer dialog's choices
};

// What the print system made of a job.
struct JobResult {
    enum class Outcome {
        Printing, // accepted and on its way
        Held, // accepted, but the printer is stopped or the job held: it waits
        Refused, // the print system said no
        Unreachable, // no print system to hand it to, or it went away
        NoAnswer // the print system did not answer in time
    };
    Outcome outcome = Outcome::Unreachable;
    int jobId = 0;
    // The print system's own words: why it refused, why it cannot be reached,
    // or what the stopped printer says.
    QString reason;
    // Held: the printer is stopped.
    bool printerStopped = false;
    // Held because the user chose so in the printer dialog: until when, as the
    // print system keeps it ("indefinite", "night", or a time of day in UTC).
    QString holdUntil;
    // Printing or Held: the print system did not hold the job until it was let
    // go, as it was asked to: it went to the printer as soon as it was taken.
    bool notHeld = false;
};

// What the print system says of its printers, asked on a thread of its own so
// that nothing on the window's thread waits on it.
struct Printers {
    enum class Answer {
        Answered, // the printers are known (maybe none)
        Absent, // no print system there: nothing can hang, there are no printers
        Silent // it did not answer in time
    };
    Answer answer = Answer::Answered;
    QString why; // when Absent or Silent
    // The queues and their instances, "name" or "name/instance".
    QStringList names;
    // The user's default as the print system gives it (their own choice first); may be empty.
    QString defaultPrinter;
    // Each queue's own paper, where it names one: its name, its size and the
    // margins the printer needs, in millimetres.
    struct Paper {
        QString name;
        QSizeF millimetres;
        QMarginsF margins;
    };
    QHash<QString, Paper> defaultPaper;
};

// The printer a report goes to when the user has chosen none: the default, else
// the first; on its own paper. A PDF file when the print system has no printer.
Target targetFor(const Printers &printers);

// A call on its way on a thread of its own, which its caller may give up: its
// answer is then dropped, and a job the print system takes after all is
// cancelled there. A job is sent held and let go only once the print system
// has taken it and its caller still waits; given up after that, it prints.
struct Delivery;
class Pending {
public:
    Pending() = default;
    explicit Pending(std::shared_ptr<Delivery> delivery);
    void giveUp();

private:
    std::shared_ptr<Delivery> m_delivery;
};

// Whether printing goes through the print system (not a test's PDF file).
bool printSystemInUse();
// The font families text can be printed in, by their plain names; nullopt when they
// cannot be read. The first time, each family's font file is opened.
std::optional<QStringList> printerFonts();
// printerFonts for a window: done runs on context's thread (never when context is gone
// by then). Checked before, the list is there at once and done runs before this returns;
// otherwise the files are read on a thread of their own.
Pending askPrinterFonts(QObject *context, std::function<void(const std::optional<QStringList> &)> done);
// The printers, the default one and their papers, asked off the window's
// thread; done runs on context's thread (never when context is gone by then).
Pending askPrinters(QObject *context, std::function<void(const Printers &)> done);
// The system's printer dialog (no selection, no page range; printing to a file
// only where it is the sole way to print), opened on what askPrinters has just
// found; OK copies its choices into target. What the dialog itself asks of the
// print system on the window's thread is given up once the print system has
// been silent for the usual time: *silent then tells why.
bool setupPrinter(Target &target, QWidget *parent, const Printers &printers, QString *silent = nullptr);
// Where a PDF page goes when no file was chosen yet: asks for a file, offering
// name (else "report.pdf") in the folder of the last PDF written (the documents
// folder before any); an empty text when the user cancels.
QString choosePdfFile(QWidget *parent, const QString &name = QString());
// Writes what draw paints, on the page layout at Resolution, to a PDF file. The
// file is replaced only once it is whole, and only a regular file is replaced.
// False, with the system's reason in why, when it cannot be written. title,
// when given, becomes the PDF's own title.
bool writePdf(const QPageLayout &layout, const QString &file, const std::function<void(QPainter &)> &draw, QString &why,
    const QString &title = QString());
// The same for a document the program keeps to itself (a job for the print
// system): the next file choice does not start in its folder.
bool writeDocument(const QPageLayout &layout, const QString &file, const std::function<void(QPainter &)> &draw,
    QString &why, const QString &title = QString());
// A file name for a document titled so: no folder separators, no characters a
// desktop refuses, short enough for the file system; empty for an empty title.
QString pdfFileName(const QString &title);
// The text shortened, where it must be, to at most maxBytes of UTF-8, whole
// characters ending in "…".
QString fittedToBytes(const QString &text, int maxBytes);
// A paper as a user knows it: its name and size ("A7 (74 x 105 mm)"), or its
// size alone when it has no common name ("62 x 100 mm").
QString paperName(const QPageSize &paper);
// The size of the area the layout prints on inside its margins, in the paper's
// own units ("69 x 156 mm").
QString printableSize(const QPageLayout &layout);

// The job for a report drawn for target.
PrintJob jobFor(const Target &target, const QString &title, const QString &file);
// Hands the job to the print system held, lets it go once taken (to print, or
// to wait as the user held it in the printer dialog) and checks what it says,
// giving up when it does not answer for timeoutMs. Blocks: call it off the
// window's thread.
JobResult sendJob(const PrintJob &job, int timeoutMs);
// sendJob on a thread of its own; done runs on context's thread once the print
// system has answered or the time is up (never when context is gone by then,
// nor once the call is given up). The job is let go only when context's thread,
// asked once the print system has taken it, finds the call not given up;
// otherwise it is cancelled there, never having printed.
Pending sendInBackground(const PrintJob &job, QObject *context, std::function<void(const JobResult &)> done);
// Why the print system was last found missing or silent, by any print window
// of this run; empty once it has answered. Only the window's thread uses it.
QString knownMissing();
void setKnownMissing(const QString &why);
// How long the print system may stay silent before a call is given up (ms).
int jobTimeout();
void setJobTimeout(int ms);

// Tests: no dialogs; pages go to pdfPath; setup answers setupAnswer; the font
// list is fonts (nullopt: reading the fonts fails). Off returns to the real ones.
void setTestMode(bool on, const QString &pdfPath = QString(), bool setupAnswer = true,
    const std::optional<QStringList> &fonts = QStringList());
bool testMode();
// Tests: in test mode, print through the real print system (the one CUPS_SERVER
// names, which the test starts) instead of to the test's PDF file.
void setTestPrintSystem(bool on);
// Tests: in test mode, show the system's own printer dialog all the same.
void setTestSetupDialog(bool shown);
// Tests: how often the printer dialog was shown.
int setupCount();
// Tests: what OK in the printer dialog chooses besides the printer, as the
// print system's options of the job (name, value), like "job-hold-until".
void setSetupOptions(const QList<QPair<QByteArray, QByteArray>> &options);
// Tests: the answers of the next file choices in order (an empty one cancels);
// with none queued a choice is cancelled.
void queuePdfChoice(const QString &file);
// Tests: the paths the file choices offered, in order.
QStringList pdfChoicesOffered();
// Tests: the calls on threads of their own that have not ended yet, whose
// answers are still to be delivered or dropped.
int callsUnderway();
// Tests: the jobs the print system holds whose threads wait for their caller's
// word to let them go or cancel them.
int jobsAwaitingWord();

} // namespace QvPrinting
