// Started by the platform test: paints a picture large enough that Qt shares its
// fills out to its thread pool, ends the application, then prints how many of
// the pool's threads are still there (their kernel names, as Qt gave them).
#include <QImage>
#include <QPainter>
#include <QRadialGradient>

#include <dirent.h>

#include <cstdio>
#include <cstring>

#include "QvApplication.h"

namespace {
int pooledThreads()
{
    int count = 0;
    DIR *tasks = opendir("/proc/self/task");
    if (!tasks)
        return -1;
    while (const dirent *entry = readdir(tasks)) {
        if (entry->d_name[0] == '.')
            continue;
        char path[300];
        std::snprintf(path, sizeof path, "/proc/self/task/%s/comm", entry->d_name);
        if (FILE *f = std::fopen(path, "r")) {
            char name[32] = {};
            if (std::fgets(name, sizeof name, f) && std::strcmp(name, "Thread (pooled)\n") == 0)
                ++count;
            std::fclose(f);
        }
    }
    closedir(tasks);
    return count;
}
} // namespace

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
        during = pooledThreads();
    }
    std::printf("%d %d\n", during, pooledThreads());
    return 0;
}
