#include "QvAstrologyWindows.h"

#include "QvPerson.h"
#include "QvPlatform.h"

void RegisterAstrologyWindows()
{
    QvWindows::registerWindow(QStringLiteral("QvPerson"), [](QWidget *parent) { return new QvPerson(parent); });
}
