#pragma once
// The printer as the program sees it: whether there is one, the fonts it can
// print with, the system's printer dialog and, where no printer exists, the
// PDF file a page goes to. In test mode nothing is shown and the page goes
// to a file the test names.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QPainter;
class QPrinter;
class QWidget;

namespace QvPrinting {

// Whether a printer is installed.
bool hasPrinter();
// The font families text can be printed in; nullopt when they cannot be read.
std::optional<QStringList> printerFonts();
// Prepares a printer: the default printer, or PDF output when there is none.
void preparePrinter(QPrinter &printer);
// The system's printer dialog (no selection, no page range; printing to a
// file only where it is the sole way to print). True when the user chose OK.
bool setupPrinter(QPrinter &printer, QWidget *parent);
// Where a PDF page goes when no file was chosen yet: asks for a file, offering
// name (else "report.pdf") in the folder of the last PDF written (the documents
// folder before any); an empty text when the user cancels.
QString choosePdfFile(QWidget *parent, const QString &name = QString());
// Writes what draw paints, on the printer's page layout and resolution, to a PDF
// file. The file is replaced only once it is whole, and only a regular file is
// replaced. False, with the system's reason in why, when it cannot be written.
bool writePdf(const QPrinter &printer, const QString &file, const std::function<void(QPainter &)> &draw, QString &why);

// Tests: no dialogs; pages go to pdfPath; setup answers setupAnswer; the font
// list is fonts (nullopt: reading the fonts fails). Off returns to the real ones.
void setTestMode(bool on, const QString &pdfPath = QString(), bool setupAnswer = true,
    const std::optional<QStringList> &fonts = QStringList());
bool testMode();
// Tests: how often the printer dialog was shown.
int setupCount();
// Tests: the answers of the next file choices in order (an empty one cancels);
// with none queued a choice is cancelled.
void queuePdfChoice(const QString &file);
// Tests: the paths the file choices offered, in order.
QStringList pdfChoicesOffered();

} // namespace QvPrinting
