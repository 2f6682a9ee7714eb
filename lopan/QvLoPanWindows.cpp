/*
 * Ties each window name to a factory that makes the window with the given parent, so
 * registerWindow gets one name and one maker for each window.
 */
#include "QvLoPanWindows.h"

#include "QvChart.h"
#include "QvEnergy.h"
#include "QvLoPan.h"
#include "QvPlatform.h"
#include "QvReading.h"

void RegisterLoPanWindows()
{
    QvWindows::registerWindow(QStringLiteral("QvLoPan"), [](QWidget *p) { return new QvLoPan(p); });
    QvWindows::registerWindow(QStringLiteral("QvEnergy"), [](QWidget *p) { return new QvEnergy(p); });
    QvWindows::registerWindow(QStringLiteral("QvReading"), [](QWidget *p) { return new QvReading(p); });
    QvWindows::registerWindow(QStringLiteral("QvChart"), [](QWidget *p) { return new QvChart(p); });
}
