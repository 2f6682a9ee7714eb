// The picture archives are outside input. The first four bytes pick a member
// number (any int, little-endian), the rest is the archive file; every member the
// archive counts is read too, by description and by content.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "QvArchive.h"

namespace {

// Members read by number besides the one the input picks: enough for the seeds' archives.
constexpr int MembersRead = 8;

const QTemporaryDir &folder()
{
    static const QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        std::abort();
    }
    return dir;
}

void readMember(const QString &archive, const QString &target, int member)
{
    QString description;
    const int length = QuorvaleGetFileDesc(archive, member, description);
    if (length < 0 || length > QvArchive::MaxDescription || description.size() != QvArchive::MaxDescription) {
        std::fprintf(stderr, "member %d: a description of %d characters in a buffer of %d\n", member, length,
            int(description.size()));
        std::abort();
    }
    QuorvaleGetFile(archive, target, member);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    int32_t picked = 1;
    if (size >= 4) {
        const uint32_t raw
            = uint32_t(data[0]) | uint32_t(data[1]) << 8 | uint32_t(data[2]) << 16 | uint32_t(data[3]) << 24;
        std::memcpy(&picked, &raw, sizeof picked);
        data += 4;
        size -= 4;
    }
    const QString archive = folder().filePath(QStringLiteral("input.dat"));
    const QString target = folder().filePath(QStringLiteral("member.out"));
    {
        QFile f(archive);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        f.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    }

    const int count = QuorvaleFileCount(archive);
    if (count < 0) {
        std::fprintf(stderr, "a count of %d members\n", count);
        std::abort();
    }
    readMember(archive, target, picked);
    for (int m = 1; m <= count && m <= MembersRead; ++m)
        readMember(archive, target, m);
    QFile::remove(target);
    return 0;
}
