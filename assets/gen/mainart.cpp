// Draws the main window's and the splash's fixed-size pictures at the sizes
// start-up shows them and writes them, as raw pixels, into a C++ source file
// (QvMainArt.cpp) that the program is built with.

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "QvMainArt.h"
#include "QvMainPictures.h"
#include "QvRuntime.h"

namespace {

// Here the program has no pictures yet: each one is drawn, and the name it is
// asked for by is the name it is kept under.
QStringList g_asked;

} // namespace

QImage QvMainArt::image(const QString &name)
{
    g_asked.append(name);
    return {};
}

namespace {

struct Art {
    QString name;
    QImage image;
};

void keep(std::vector<Art> &arts, const QString &name, const QPixmap &pm)
{
    for (const Art &a : arts)
        if (a.name == name)
            return;
    QImage image = pm.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // An opaque picture is kept without alpha, the form the screen paints it in: taking it
    // then neither scans nor converts nor copies its pixels.
    bool opaque = true;
    for (int y = 0; opaque && y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; opaque && x < image.width(); ++x)
            opaque = qAlpha(line[x]) == 255;
    }
    if (opaque)
        image = image.convertToFormat(QImage::Format_RGB32);
    arts.push_back({ name, image });
}

QByteArray source(const std::vector<Art> &arts)
{
    QByteArray out("// Drawn by qvgenmainart (assets/gen) when the program was built.\n"
                   "#include \"QvMainArt.h\"\n\nnamespace {\n\n");
    for (size_t i = 0; i < arts.size(); ++i) {
        const QImage &img = arts[i].image;
        out += "alignas(4) const char pixels" + QByteArray::number(qulonglong(i)) + "[] =";
        const uchar *bits = img.constBits();
        const qsizetype size = img.sizeInBytes();
        for (qsizetype at = 0; at < size; ++at) {
            if (at % 40 == 0)
                out += "\n    \"";
            static const char hex[] = "0123456789abcdef";
            out += "\\x";
            out += hex[bits[at] >> 4];
            out += hex[bits[at] & 15];
            if (at % 40 == 39 || at == size - 1)
                out += '"';
        }
        out += ";\n\n";
    }
    out += "struct Art {\n    const char *name;\n    int width, height;\n    double ratio;\n    const char "
           "*pixels;\n    QImage::Format format;\n};\n\n"
           "const Art arts[] = {\n";
    for (size_t i = 0; i < arts.size(); ++i)
        out += "    { \"" + arts[i].name.toLatin1() + "\", " + QByteArray::number(arts[i].image.width()) + ", "
            + QByteArray::number(arts[i].image.height()) + ", " + QByteArray::number(arts[i].image.devicePixelRatio())
            + ", pixels" + QByteArray::number(qulonglong(i)) + ", QImage::Format("
            + QByteArray::number(int(arts[i].image.format())) + ") },\n";
    out += "};\n\n} // namespace\n\n"
           "QImage QvMainArt::image(const QString &name)\n{\n"
           "    for (const Art &a : arts)\n"
           "        if (name == QLatin1String(a.name)) {\n"
           "            QImage image(reinterpret_cast<const uchar *>(a.pixels), a.width, a.height, a.width * 4,\n"
           "                a.format);\n"
           "            image.setDevicePixelRatio(a.ratio);\n"
           "            return image;\n"
           "        }\n"
           "    return {};\n}\n";
    return out;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: qvgenmainart <output file>\n");
        return 2;
    }
    using QvRuntime::twipsToPixels;
    std::vector<Art> arts;
    auto drawn = [&arts](const QPixmap &pm) { keep(arts, g_asked.last(), pm); };

    // The toolbar pictures, 480 twips less a frame.
    for (int k = 0; k <= 16; ++k)
        drawn(QvMainPictures::feature(k, twipsToPixels(480) - 2));
    // The small buttons of the top bar and the status bar, 315 twips less a frame.
    for (const char *name : { "SSCommand14", "SSCommand15", "SSCommand1", "SSCommand2", "SSCommand3", "SSCommand6",
             "SSCommand12", "SSCommand13" })
        drawn(QvMainPictures::smallButton(QLatin1String(name), twipsToPixels(315) - 4));
    // The hints panel's buttons, 675 twips less a frame (the panel shows at start-up for a new user).
    for (int k = 0; k < 16; ++k)
        drawn(QvMainPictures::feature(k, twipsToPixels(675) - 8));
    drawn(QvMainPictures::ornament(twipsToPixels(480)));
    // The side scroll below the top bar.
    drawn(QvMainPictures::sideScroll(twipsToPixels(3600 - 420), twipsToPixels(6195)));
    // The splash at its client size.
    drawn(QvMainPictures::splash(QSize(twipsToPixels(7860), twipsToPixels(7815))));
    g_asked.clear();
    const QIcon icon = QvMainPictures::programIcon();
    for (qsizetype i = 0; i < g_asked.size(); ++i) {
        const int px = QvMainPictures::ProgramIconSizes[i];
        keep(arts, g_asked.at(i), icon.pixmap(QSize(px, px)));
    }

    for (const Art &a : arts)
        if (a.image.isNull()) {
            std::fprintf(stderr, "qvgenmainart: %s could not be drawn\n", qPrintable(a.name));
            return EXIT_FAILURE;
        }
    const QString path = QString::fromLocal8Bit(argv[1]);
    QFile out(path + QStringLiteral(".part"));
    if (!out.open(QIODevice::WriteOnly) || out.write(source(arts)) < 0 || !out.flush()) {
        std::fprintf(stderr, "qvgenmainart: cannot write %s\n", qPrintable(path));
        return EXIT_FAILURE;
    }
    out.close();
    QFile::remove(path);
    return QFile::rename(out.fileName(), path) ? EXIT_SUCCESS : EXIT_FAILURE;
}
