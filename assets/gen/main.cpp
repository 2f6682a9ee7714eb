// Draws the hexagram and character pictures and packs them as the two
// picture archives the program needs: qvhex.dat and qvfont.dat.

#include "QvPictures.h"
#include "zipwriter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

namespace {

// Encodes in memory. An empty array is the sign of failure, for a null image as well as a failed
// save, and callers must check for it.
QByteArray toPng(const QImage &img)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (img.isNull() || !img.save(&buffer, "PNG"))
        return {};
    return bytes;
}

// Always returns false, so that callers can report and give up in a single return statement.
bool fail(const char *what)
{
    std::fprintf(stderr, "qvgenarchives: %s\n", what);
    return false;
}

// Gathers all the members before it writes, so a picture that fails leaves no new archive behind.
bool buildHex(const QString &dir)
{
    std::set<std::pair<int, int>> pairs;
    std::vector<ArchiveMember> members;
    for (int n = 1; n <= 64; ++n) {
        int upper = 0, lower = 0;
        // The set refuses a pair it already holds, so a repeated entry in the table stops the
        // build.
        if (!QvPictures::hexagramTrigrams(n, upper, lower) || !pairs.insert({ upper, lower }).second)
            return fail("the King Wen table does not hold 64 different trigram pairs");
        const QByteArray png = toPng(QvPictures::hexagramMember(n));
        if (png.isEmpty())
            return fail("a hexagram picture could not be drawn");
        // Padded to two digits: hex01 to hex64.
        members.push_back({ QStringLiteral("hex%1").arg(n, 2, 10, QLatin1Char('0')), png });
    }
    // fail() runs only if writing failed, and its false then becomes the result.
    return writeArchive(QDir(dir).filePath(QStringLiteral("qvhex.dat")), members) || fail("cannot write qvhex.dat");
}

// Holds eight Kua pictures, kua1 to kua9 without kua5, followed by e0 to e7.
bool buildFont(const QString &dir)
{
    std::vector<ArchiveMember> members;
    for (int k = 1; k <= 9; ++k) {
        if (k == 5) // no one has Kua number 5
            continue;
        const QByteArray png = toPng(QvPictures::kuaMember(k));
        if (png.isEmpty())
            return fail("a Kua picture could not be drawn");
        members.push_back({ QStringLiteral("kua%1").arg(k), png });
    }
    for (int t = 0; t < 8; ++t) {
        const QByteArray png = toPng(QvPictures::trigramCharacterMember(t));
        if (png.isEmpty())
            return fail("a character picture could not be drawn");
        members.push_back({ QStringLiteral("e%1").arg(t), png });
    }
    return writeArchive(QDir(dir).filePath(QStringLiteral("qvfont.dat")), members) || fail("cannot write qvfont.dat");
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt's font and painting classes need the application object, so it comes before any drawing.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: qvgenarchives <output folder>\n");
        return 2;
    }
    // Only a warning: the archives are still built.
    if (QvPictures::cjkFamily().isEmpty())
        std::fprintf(stderr, "qvgenarchives: no CJK font installed; the characters will be missing\n");
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dir);
    // The font archive is attempted only once the hexagram archive has been written.
    return buildHex(dir) && buildFont(dir) ? EXIT_SUCCESS : EXIT_FAILURE;
}
