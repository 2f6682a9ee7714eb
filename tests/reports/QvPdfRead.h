#pragma once
// Reading a printed PDF back with poppler's tools, as the report tests check pages.

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace QvPdfRead {

// What a tool writes to its standard output (empty when it cannot run).
inline QString toolOutput(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of a PDF, laid out as on the page.
inline QString pdfText(const QString &pdf)
{
    return toolOutput(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), pdf, QStringLiteral("-") });
}

inline int pdfPages(const QString &pdf)
{
    const auto m
        = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(toolOutput(QStringLiteral("pdfinfo"), { pdf }));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

} // namespace QvPdfRead
