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
    // Logging out, shutting down or kill from here on saves what start-up has read.
    QvStartup::watchSessionEnd(w);
    // Another copy, a missing archive, a failed start, a first-run exit or the
    // session's end: end, writing nothing more.
    if (!QvStartup::start(w))
        return QvStartup::exitCode();
    QvApplication::startupEnded();
    const int status = app.exec();
    return status != 0 ? status : QvStartup::exitCode();
}
