#include <QApplication>
#include <QWidget>

#include "QvGlobal.h"
#include "QvPlatform.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // A second copy ends at once, silently, writing nothing.
    if (!QvInstance::acquire())
        return 0;
    QWidget w;
    w.setObjectName(QStringLiteral("Quorvale"));
    w.setWindowTitle(QStringLiteral("Pelmora - The Vestamor Software : Edition 1.01E"));
    w.showMaximized();
    return app.exec();
}
