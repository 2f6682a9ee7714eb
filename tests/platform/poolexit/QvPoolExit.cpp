// Started by the platform test: paints a picture large enough that Qt shares its
// fills out to its thread pool, ends the application, then prints how many of
// the pool's threads are still there.
#include <QImage>
#include <QPainter>
#include <QRadialGradient>

#include <cstdio>

#include "QvApplication.h"

int main(int argc, char *argv[])
{
    int during = 0;
    {
        QvApplication app(argc, argv);
        QImage picture(1600, 1600, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        QRadialGradient fill(800, 800, 800);
        fill.setColorAt(0, Qt::white);
        fill.setColorAt(1, Qt::darkGreen);
        p.setBrush(fill);
        p.drawEllipse(picture.rect());
        p.end();
        during = QvPoolThreadsEnd::poolThreads();
    }
    std::printf("%d %d\n", during, QvPoolThreadsEnd::poolThreads());
    return 0;
}
