#pragma once
// The printer as the program sees it: whether there is one, the fonts it can
// print with, the system's printer dialog, the job handed to the print system
// (CUPS) and, where no printer exists, the PDF file a page goes to. In test
// mode nothing is shown and the page goes to a file the test names, or to the
// print system the test started.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QObject;
class QPageSize;
class QPainter;
class QPrinter;
class QWidget;

namespace QvPrinting {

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
};

// What the print system says of its printers, asked before the printer dialog
// opens so that nothing on the window's thread waits on it meanwhile.
struct Printers {
    enum class Answer {
        Answered, // the printers are known (maybe none)
        Absent, // no print system there: nothing can hang, there are no printers
        Silent // it did not answer in time
    };
    Answer answer = Answer::Answered;
    QString why; // when Absent or Silent
    QStringList names;
    // Each queue's own paper, where it names one: PPD name and size in millimetres.
    struct Paper {
        QString name;
        QSizeF millimetres;
    };
    QHash<QString, Paper> defaultPaper;
};

// Whether a printer is installed.
bool hasPrinter();
// Whether printing goes through the print system (not a test's PDF file).
bool printSystemInUse();
// The font families text can be printed in; nullopt when they cannot be read.
std::optional<QStringList> printerFonts();
// Prepares a printer: the default printer, or PDF output when there is none.
void preparePrinter(QPrinter &printer);
// The printers and their papers, asked off the window's thread; done runs on
// context's thread (never when context is gone by then).
void askPrinters(QObject *context, std::function<void(const Printers &)> done);
// The system's printer dialog (no selection, no page range; printing to a
// file only where it is the sole way to print), set up from what askPrinters
// found. True when the user chose OK.
bool setupPrinter(QPrinter &printer, QWidget *parent, const Printers &printers);
// Where a PDF page goes when no file was chosen yet: asks for a file, offering
// name (else "report.pdf") in the folder of the last PDF written (the documents
// folder before any); an empty text when the user cancels.
QString choosePdfFile(QWidget *parent, const QString &name = QString());
// Writes what draw paints, on the printer's page layout and resolution, to a PDF
// file. The file is replaced only once it is whole, and only a regular file is
// replaced. False, with the system's reason in why, when it cannot be written.
// title, when given, becomes the PDF's own title.
bool writePdf(const QPrinter &printer, const QString &file, const std::function<void(QPainter &)> &draw, QString &why,
    const QString &title = QString());
// The same for a document the program keeps to itself (a job for the print
// system): the next file choice does not start in its folder.
bool writeDocument(const QPrinter &printer, const QString &file, const std::function<void(QPainter &)> &draw,
    QString &why, const QString &title = QString());

// The job for what printer prints, its settings taken as the printer dialog left them.
PrintJob jobFor(const QPrinter &printer, const QString &title, const QString &file);
// Hands the job to the print system and checks what it says, giving up when it
// does not answer for timeoutMs. Blocks: call it off the window's thread.
JobResult sendJob(const PrintJob &job, int timeoutMs);
// sendJob on a thread of its own; done runs on context's thread once the print
// system has answered or the time is up (never when context is gone by then).
void sendInBackground(const PrintJob &job, QObject *context, std::function<void(const JobResult &)> done);
// How long the print system may stay silent before a job is given up (ms).
int jobTimeout();
void setJobTimeout(int ms);
// Whether a print system answers at all, asked off the window's thread; done
// runs on context's thread.
void askPrintSystem(QObject *context, std::function<void(bool answers, const QString &why)> done);
// The page the printer's own paper gives: its default size and printable area.
void usePrinterPaper(QPrinter &printer);

// Tests: no dialogs; pages go to pdfPath; setup answers setupAnswer; the font
// list is fonts (nullopt: reading the fonts fails). Off returns to the real ones.
void setTestMode(bool on, const QString &pdfPath = QString(), bool setupAnswer = true,
    const std::optional<QStringList> &fonts = QStringList());
bool testMode();
// Tests: in test mode, print through the real print system (the one CUPS_SERVER
// names, which the test starts) instead of to the test's PDF file.
void setTestPrintSystem(bool on);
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

} // namespace QvPrinting
