#include "QvPrinting.h"

#include <QFileDialog>
#include <QFontDatabase>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace QvPrinting {

namespace {
bool g_test = false;
QString g_pdfPath;
bool g_setupAnswer = true;
std::optional<QStringList> g_fonts;
int g_setups = 0;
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

QString choosePdfFile(QWidget *parent)
{
    if (g_test)
        return g_pdfPath;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString file = QFileDialog::getSaveFileName(parent, QStringLiteral("Save the Report as PDF"),
        folder + QStringLiteral("/report.pdf"), QStringLiteral("PDF files (*.pdf)"));
    if (!file.isEmpty() && !file.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        file += QStringLiteral(".pdf");
    return file;
}

void setTestMode(bool on, const QString &pdfPath, bool setupAnswer, const std::optional<QStringList> &fonts)
{
    g_test = on;
    g_pdfPath = pdfPath;
    g_setupAnswer = setupAnswer;
    g_fonts = fonts;
    g_setups = 0;
}

bool testMode()
{
    return g_test;
}

int setupCount()
{
    return g_setups;
}

} // namespace QvPrinting
