// Pages written to PDF files: the user's, and the documents sent to the print system.

#include "QvPrinting.h"
#include "QvPrintingState.h"
#include "QvSettingsFile.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextBoundaryFinder>

namespace QvPrinting {

using namespace state;

QString choosePdfFile(QWidget *parent, const QString &name)
{
    const QString folder
        = lastPdfFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : lastPdfFolder;
    const QString offered = QDir(folder).filePath(name.isEmpty() ? QStringLiteral("report.pdf") : name);
    if (test) {
        pdfOffered << offered;
        if (pdfChoices.empty())
            return QString();
        const QString answer = pdfChoices.front();
        pdfChoices.pop_front();
        return answer;
    }
    // Qt's file dialog reads and writes Qt's own settings, and waits for their lock without a limit.
    const QvGlobal::QtDialogSettings qtSettings;
    QString file = QFileDialog::getSaveFileName(
        parent, QStringLiteral("Save the Report as PDF"), offered, QStringLiteral("PDF files (*.pdf)"));
    if (!file.isEmpty() && !file.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        file += QStringLiteral(".pdf");
    return file;
}

bool writePdf(const QPageLayout &layout, const QString &file, const std::function<void(QPainter &)> &draw, QString &why,
    const QString &title)
{
    if (!writeDocument(layout, file, draw, why, title))
        return false;
    lastPdfFolder = QFileInfo(file).absolutePath();
    return true;
}

bool writeDocument(const QPageLayout &layout, const QString &file, const std::function<void(QPainter &)> &draw,
    QString &why, const QString &title)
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
        pdf.setPageLayout(layout);
        pdf.setResolution(Resolution);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("Quorvale"));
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
    return true;
}

QString fittedToBytes(const QString &text, int maxBytes)
{
    if (text.toUtf8().size() <= maxBytes)
        return text;
    const QString ellipsis = QStringLiteral("…");
    const qsizetype room = maxBytes - ellipsis.toUtf8().size();
    // Cut between characters as the reader sees them: an accent stays with its letter.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype cut = 0;
    qsizetype bytes = 0;
    for (qsizetype at = characters.toNextBoundary(); at > 0; at = characters.toNextBoundary()) {
        bytes += QStringView(text).mid(cut, at - cut).toUtf8().size();
        if (bytes > room)
            break;
        cut = at;
    }
    QString head = text.left(cut);
    while (!head.isEmpty() && head.back().isSpace())
        head.chop(1);
    return head + ellipsis;
}

QString pdfFileName(const QString &title)
{
    QString name = title;
    for (QChar &c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c < QLatin1Char(' '))
            c = QLatin1Char('-');
    name = name.trimmed();
    if (name.isEmpty())
        return QString();
    // A file name has at most 255 bytes on the file systems a desktop uses.
    const QString suffix = QStringLiteral(".pdf");
    return fittedToBytes(name, 255 - int(suffix.size())) + suffix;
}

namespace {
// A size as a user measures it: whole millimetres, inches to the hundredth.
QString measure(const QSizeF &size, bool inches)
{
    const auto number
        = [inches](qreal v) { return inches ? QString::number(qRound(v * 100) / 100.0) : QString::number(qRound(v)); };
    return QStringLiteral("%1 x %2 %3")
        .arg(number(size.width()), number(size.height()), inches ? QStringLiteral("in") : QStringLiteral("mm"));
}
} // namespace

QString paperName(const QPageSize &paper)
{
    const bool inches = paper.definitionUnits() == QPageSize::Inch;
    const QString size = measure(paper.size(inches ? QPageSize::Inch : QPageSize::Millimeter), inches);
    const QPageSize::PageSizeId id = paper.id();
    if (id == QPageSize::Custom)
        return size;
    return QStringLiteral("%1 (%2)").arg(QPageSize::name(id), size);
}

QString printableSize(const QPageLayout &layout)
{
    const bool inches = layout.pageSize().definitionUnits() == QPageSize::Inch;
    return measure(layout.paintRect(inches ? QPageLayout::Inch : QPageLayout::Millimeter).size(), inches);
}

} // namespace QvPrinting
