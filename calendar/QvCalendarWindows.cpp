/*
 * Gives the window opener a factory for each of the four calendar windows under its string name; a
 * factory call allocates a new window with the given parent.
 */
#include "QvCalendarWindows.h"

#include "Fortune.h"
#include "QvAlmnac.h"
#include "QvCalend.h"
#include "QvDaily.h"
#include "QvPlatform.h"

void RegisterCalendarWindows()
{
    QvWindows::registerWindow(QStringLiteral("Fortune"), [](QWidget *p) { return new Fortune(p); });
    QvWindows::registerWindow(QStringLiteral("QvAlmnac"), [](QWidget *p) { return new QvAlmnac(p); });
    QvWindows::registerWindow(QStringLiteral("QvCalend"), [](QWidget *p) { return new QvCalend(p); });
    QvWindows::registerWindow(QStringLiteral("QvDaily"), [](QWidget *p) { return new QvDaily(p); });
}
