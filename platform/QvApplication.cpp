#include "QvApplication.h"

#include "QvPlatform.h"

QvApplication::QvApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

bool QvApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        QvGuard::report(e);
    }
    return false;
}
