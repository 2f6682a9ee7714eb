#include "QvPrinting.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <deque>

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
} // namespace

bool hasPrinter()
{
    return !g_test && !QPrinterInfo::availablePrinters().isEmpty();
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
    if (g_test) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(g_pdfPath);
        return;
    }
    if (!hasPrinter())
        printer.setOutputFormat(QPrinter::PdfFormat);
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
    return dialog.exec() == QDialog::Accepted;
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

bool writePdf(const QPrinter &printer, const QString &file, const std::function<void(QPainter &)> &draw, QString &why)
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
    g_lastPdfFolder = target.absolutePath();
    return true;
}

void setTestMode(bool on, const QString &pdfPath, bool setupAnswer, const std::optional<QStringList> &fonts)
{
    g_test = on;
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
