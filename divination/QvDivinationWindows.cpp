/*
 * Ties each window name of this folder to a small factory, so the window opener can build a window
 * from its name without knowing its class.
 */
#include "QvDivinationWindows.h"

#include "QvCasting.h"
#include "QvEOils.h"
#include "QvHexa.h"
#include "QvIChing.h"
#include "QvLottery.h"
#include "QvMaJong.h"
#include "QvPlatform.h"

void RegisterDivinationWindows()
{
    // The string is the key that callers pass to QvWindows, so it must match theirs letter for
    // letter; each call makes a new window under the given parent.
    QvWindows::registerWindow(QStringLiteral("QvIChing"), [](QWidget *p) { return new QvIChing(p); });
    QvWindows::registerWindow(QStringLiteral("QvThrow"), [](QWidget *p) { return new QvThrow(p); });
    QvWindows::registerWindow(QStringLiteral("QvCoins"), [](QWidget *p) { return new QvCoins(p); });
    QvWindows::registerWindow(QStringLiteral("QvYarrow"), [](QWidget *p) { return new QvYarrow(p); });
    QvWindows::registerWindow(QStringLiteral("QvLottery"), [](QWidget *p) { return new QvLottery(p); });
    QvWindows::registerWindow(QStringLiteral("QvMaJong"), [](QWidget *p) { return new QvMaJong(p); });
    QvWindows::registerWindow(QStringLiteral("QvEOils"), [](QWidget *p) { return new QvEOils(p); });
    QvWindows::registerWindow(QStringLiteral("QvHexa"), [](QWidget *p) { return new QvHexa(p); });
}
