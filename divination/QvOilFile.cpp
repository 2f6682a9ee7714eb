/*
 * Looks up oil descriptions and general advice in a plain text file. readLines turns the file into
 * trimmed lines, or none if it is refused, and find and generalAdvice read blocks ended by an
 * empty line from them. The file is read anew on each lookup, so no state is kept between calls.
 */
#include "QvOilFile.h"

#include "QvSystem.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringList>

namespace QvOilFile {
namespace {
QStringList readLines(const QString &path)
{
    if (!readable(path))
        return {};
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // No more than the cap, should the file grow meanwhile.
    const QByteArray data = QvSystem::readAtMost(f, MaxFileSize);
    // A zero byte means this is not plain text.
    if (data.size() > MaxFileSize || data.contains('\0'))
        return {};
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(data);
    // One invalid sequence makes the whole file count as Latin-1.
    if (utf8.hasError())
        text = QString::fromLatin1(data);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QStringList lines;
    qsizetype pos = 0;
    QStringView line;
    // The cut comes before the trim, and a line of blanks becomes empty and so ends a block.
    while (QvSystem::nextLine(text, pos, line))
        lines.append(line.left(MaxLineLength).trimmed().toString());
    return lines;
}

// The oil's name in a header line: the text before its first hyphen, or the whole line.
QString headerName(const QString &line)
{
    const int hyphen = line.indexOf(QLatin1Char('-'));
    return hyphen < 0 ? line : line.left(hyphen).trimmed();
}
} // namespace

bool readable(const QString &path)
{
    return QvSystem::isRegularFile(path, MaxFileSize);
}

Details find(const QString &path, const QString &oilName)
{
    Details d;
    const QString wanted = oilName.trimmed();
    if (wanted.isEmpty())
        return d;
    const QStringList lines = readLines(path);
    int i = 0;
    for (; i < lines.size(); ++i) {
        if (!lines[i].isEmpty() && headerName(lines[i]).compare(wanted, Qt::CaseInsensitive) == 0)
            break;
    }
    if (i >= lines.size())
        return d;
    d.found = true;
    const QString &header = lines[i];
    const int hyphen = header.indexOf(QLatin1Char('-'));
    // "Tea Tree - Melaleuca" gives the Latin name "Melaleuca"; without a hyphen the whole line
    // serves.
    d.latinName = hyphen < 0 ? header : header.mid(hyphen + 1).trimmed();
    if (++i < lines.size()) {
        const QString &aroma = lines[i];
        const int usage = aroma.indexOf(QLatin1String("Usage"));
        d.aroma = usage < 0 ? aroma : aroma.left(usage);
    }
    // The aroma line is passed over even when empty, so details start two lines below the header.
    for (++i; i < lines.size() && !lines[i].isEmpty(); ++i) {
        if (d.details.size() + lines[i].size() + 1 > MaxDetailsLength)
            break;
        d.details += lines[i] + QLatin1Char(' ');
    }
    return d;
}

QString generalAdvice(const QString &path, const QStringList &oilNames)
{
    const QStringList lines = readLines(path);
    if (lines.isEmpty() || lines.first().isEmpty())
        return {};
    const QString first = headerName(lines.first());
    // A first line that names a listed oil opens that oil's block, so there is no general advice.
    for (const QString &oil : oilNames)
        if (first.compare(oil.trimmed(), Qt::CaseInsensitive) == 0)
            return {};
    QString advice;
    for (int i = 1; i < lines.size() && !lines[i].isEmpty(); ++i) {
        if (!advice.isEmpty())
            advice += QLatin1Char(' ');
        advice += lines[i];
        // Advice that is too long is dropped whole, while find keeps the lines that fit.
        if (advice.size() > MaxAdviceLength)
            return {};
    }
    return advice;
}

} // namespace QvOilFile
