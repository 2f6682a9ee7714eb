/*
 * Ties window names to functions that build the windows: the six games and QvTurn, whose class
 * comes in through one of the headers above.
 */
#include "QvGameWindows.h"

#include "QvGame1.h"
#include "QvGame2.h"
#include "QvGame3.h"
#include "QvGame4.h"
#include "QvGame5.h"
#include "QvGame6.h"
#include "QvPlatform.h"

// Only the lambdas are handed over here; a window is built when its lambda is called, as a child
// of the parent passed in.
void RegisterGameWindows()
{
    QvWindows::registerWindow(QStringLiteral("QvGame1"), [](QWidget *parent) { return new QvGame1(parent); });
    QvWindows::registerWindow(QStringLiteral("QvGame2"), [](QWidget *parent) { return new QvGame2(parent); });
    QvWindows::registerWindow(QStringLiteral("QvGame3"), [](QWidget *parent) { return new QvGame3(parent); });
    QvWindows::registerWindow(QStringLiteral("QvGame4"), [](QWidget *parent) { return new QvGame4(parent); });
    QvWindows::registerWindow(QStringLiteral("QvGame5"), [](QWidget *parent) { return new QvGame5(parent); });
    QvWindows::registerWindow(QStringLiteral("QvGame6"), [](QWidget *parent) { return new QvGame6(parent); });
    QvWindows::registerWindow(QStringLiteral("QvTurn"), [](QWidget *parent) { return new QvTurn(parent); });
}
