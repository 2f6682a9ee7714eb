// Draws the paintings and packs them as painting.dat beside the program; the
// first of them also goes into the program itself (QvPaintingArt.cpp) as the
// painting the windows were designed with.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>

#include "paintings.h"
#include "zipwriter.h"

namespace {

// The paintings carry twice the usual density, so the program shows them at
// half their pixel size and a double-density screen gets every pixel.
constexpr int Density = 2;

QByteArray toJpeg(QImage img)
{
    img = img.convertToFormat(QImage::Format_RGB32);
    const int dpm = qRound(Density * 96.0 / 0.0254);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (img.isNull() || !img.save(&buffer, "JPG", 90))
        return {};
    return bytes;
}

QByteArray designedSource(const QByteArray &jpeg)
{
    QByteArray out("// Drawn by qvgenpaintings (assets/gen) when the program was built.\n"
                   "#include \"QvPaintingArt.h\"\n\n#include <QImage>\n\nnamespace {\n"
                   "const unsigned char jpeg[] = {");
    for (qsizetype i = 0; i < jpeg.size(); ++i) {
        if (i % 20 == 0)
            out += "\n   ";
        out += ' ' + QByteArray::number(static_cast<uchar>(jpeg[i])) + ',';
    }
    out += "\n};\n} // namespace\n\n"
           "QPixmap QvPaintingArt::designed()\n{\n"
           "    QPixmap pm = QPixmap::fromImage(QImage::fromData(jpeg, int(sizeof jpeg), \"JPG\"));\n"
           "    pm.setDevicePixelRatio("
        + QByteArray::number(Density)
        + ");\n"
          "    return pm;\n}\n";
    return out;
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile out(path + QStringLiteral(".part"));
    if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size() || !out.flush())
        return false;
    out.close();
    QFile::remove(path);
    return QFile::rename(out.fileName(), path);
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: qvgenpaintings <output folder> <designed painting source>\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dir);
    std::vector<ArchiveMember> members;
    for (const Painting &p : drawPaintings()) {
        const QByteArray jpeg = toJpeg(p.image);
        if (jpeg.isEmpty() || p.description.size() > 127) {
            std::fprintf(stderr, "qvgenpaintings: %s could not be drawn\n", qPrintable(p.description));
            return EXIT_FAILURE;
        }
        members.push_back({ p.description, jpeg });
        // A look at the paintings without unpacking the archive.
        const QString preview = qEnvironmentVariable("QV_PAINTING_PREVIEW");
        if (!preview.isEmpty())
            p.image.save(
                QDir(preview).filePath(QStringLiteral("painting%1.png").arg(members.size(), 2, 10, QLatin1Char('0'))));
    }
    if (!writeArchive(QDir(dir).filePath(QStringLiteral("painting.dat")), members)) {
        std::fprintf(stderr, "qvgenpaintings: cannot write painting.dat\n");
        return EXIT_FAILURE;
    }
    if (!writeFile(QString::fromLocal8Bit(argv[2]), designedSource(members.front().content))) {
        std::fprintf(stderr, "qvgenpaintings: cannot write %s\n", argv[2]);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
