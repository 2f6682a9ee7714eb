#include "QvApplication.h"

#include "Quorvale.h"
#include "QvRegisterWindows.h"
#include "QvStartup.h"
#include "QvStartupProbe.h"

int main(int argc, char *argv[])
{
    QvApplication app(argc, argv);
    // Names the per-user folders (settings, and data when the program's folder is read-only).
    QCoreApplication::setOrganizationName(QStringLiteral("Pelmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Quorvale"));
    // Lets the desktop match the windows to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(QV_APP_ID));
    RegisterAllWindows();
    Quorvale w;
    // Inert unless start-up is being timed.
    QvStartupProbe probe(&w);
    // Another copy, a missing archive, a failed start or a first-run exit: end, writing nothing.
    if (!QvStartup::start(w))
        return 0;
    QvApplication::startupEnded();
    return app.exec();
}
