// Draws the program's icon as the PNG files of a desktop icon theme, at the
// sizes the desktop's menus and launchers ask for: the same picture the
// program shows as its window icon.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>

#include "QvMainPictures.h"

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: qvgenicons <theme folder> <icon name> <size>...\n");
        return 2;
    }
    const QDir theme(QString::fromLocal8Bit(argv[1]));
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        const int px = std::atoi(argv[i]);
        if (px < 1) {
            std::fprintf(stderr, "qvgenicons: %s is not a size\n", argv[i]);
            return 2;
        }
        const QString folder = theme.filePath(QStringLiteral("%1x%1/apps").arg(px));
        const QImage picture = QvMainPictures::programIconPicture(px).toImage();
        const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
        // Written under a temporary name and renamed, so a failed run never leaves half a picture.
        const QString temp = path + QStringLiteral(".part");
        if (!QDir().mkpath(folder) || picture.isNull() || !picture.save(temp, "PNG")) {
            std::fprintf(stderr, "qvgenicons: cannot write %s\n", qPrintable(path));
            return EXIT_FAILURE;
        }
        QFile::remove(path);
        if (!QFile::rename(temp, path))
            return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
