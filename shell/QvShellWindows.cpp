/*
 * Hands the window opener a factory for each of three dialogs, so that each is built on request
 * with the parent given then.
 */
#include "QvShellWindows.h"

#include "ABTQuor.h"
#include "InstErr.h"
#include "QvOption.h"
#include "QvPlatform.h"

void RegisterShellDialogs()
{
    // The text is the key: showModal must be given exactly the same name.
    QvWindows::registerWindow(QStringLiteral("QvOption"), [](QWidget *p) { return new QvOption(p); });
    QvWindows::registerWindow(QStringLiteral("ABTQuor"), [](QWidget *p) { return new ABTQuor(p); });
    QvWindows::registerWindow(QStringLiteral("InstErr"), [](QWidget *p) { return new InstErr(p); });
}
