#include "QvCalendarWindows.h"

#include "QvCalend.h"
#include "QvPlatform.h"

void RegisterCalendarWindows()
{
    QvWindows::registerWindow(QStringLiteral("QvCalend"), [](QWidget *p) { return new QvCalend(p); });
}
