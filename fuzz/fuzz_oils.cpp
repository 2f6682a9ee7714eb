// The essential-oil notes are outside input: the input is the file. The oil
// looked up is the one its first line names (so most inputs reach a record),
// besides a few fixed names; what a record gives stays within its caps.

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "QvOilFile.h"

namespace {

const QTemporaryDir &folder()
{
    static const QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        std::abort();
    }
    return dir;
}

void lookUp(const QString &path, const QString &oil)
{
    const QvOilFile::Details d = QvOilFile::find(path, oil);
    if (!d.found && (!d.latinName.isEmpty() || !d.aroma.isEmpty() || !d.details.isEmpty())) {
        std::fprintf(stderr, "no record, yet details\n");
        std::abort();
    }
    if (d.latinName.size() > QvOilFile::MaxLineLength || d.aroma.size() > QvOilFile::MaxLineLength
        || d.details.size() > QvOilFile::MaxDetailsLength) {
        std::fprintf(stderr, "a record beyond its caps: %d, %d, %d characters\n", int(d.latinName.size()),
            int(d.aroma.size()), int(d.details.size()));
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = folder().filePath(QStringLiteral("essential.oil"));
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        f.write(bytes);
    }
    qsizetype lineEnd = 0;
    while (lineEnd < bytes.size() && lineEnd < 200 && bytes[lineEnd] != '\n' && bytes[lineEnd] != '\r')
        ++lineEnd;
    const QByteArray firstLine = bytes.left(lineEnd);
    const QString named = QString::fromLatin1(firstLine.left(firstLine.indexOf('-'))).trimmed();
    for (const QString &oil : { named, QStringLiteral("Amyris"), QStringLiteral("Rose Otto"), QString() })
        lookUp(path, oil);
    return 0;
}
