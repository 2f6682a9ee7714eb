/*
 * Ties window names to functions that build the windows, so that a window can be asked for by name
 * without its class being known.
 */
#include "QvCompassWindows.h"

#include "Qv9Star.h"
#include "QvAdjust.h"
#include "QvAdjustE.h"
#include "QvEnrich.h"
#include "QvPKLoc.h"
#include "QvPaKua.h"
#include "QvPlatform.h"
#include "QvSize.h"

void RegisterCompassWindows()
{
    // The window is built when the lambda runs, on the parent given then, and not at registration.
    QvWindows::registerWindow(QStringLiteral("QvPaKua"), [](QWidget *p) { return new QvPaKua(p); });
    QvWindows::registerWindow(QStringLiteral("QvPKLoc"), [](QWidget *p) { return new QvPKLoc(p); });
    QvWindows::registerWindow(QStringLiteral("QvEnrich"), [](QWidget *p) { return new QvEnrich(p); });
    QvWindows::registerWindow(QStringLiteral("Qv9Star"), [](QWidget *p) { return new Qv9Star(p); });
    QvWindows::registerWindow(QStringLiteral("QvAdjust"), [](QWidget *p) { return new QvAdjust(p); });
    QvWindows::registerWindow(QStringLiteral("QvAdjustE"), [](QWidget *p) { return new QvAdjustE(p); });
    QvWindows::registerWindow(QStringLiteral("QvSize"), [](QWidget *p) { return new QvSize(p); });
}
