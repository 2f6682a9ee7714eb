// The yardstick of bench_startup: a bare maximised Qt main window, reporting its
// first frame exactly as the program does.

#include <QApplication>
#include <QMainWindow>

#include "QvStartupProbe.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow w;
    QvStartupProbe probe(&w);
    w.showMaximized();
    return app.exec();
}
