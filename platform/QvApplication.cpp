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
        // A handler that failed half way may have left the hourglass on.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        QvGuard::report(e);
    }
    return false;
}
