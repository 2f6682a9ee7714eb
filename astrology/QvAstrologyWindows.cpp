/*
 * Gives the window opener a factory for each astrology window, so that code elsewhere can open one
 * by name without knowing its class.
 */
#include "QvAstrologyWindows.h"

#include "QvFame.h"
#include "QvLife.h"
#include "QvPart.h"
#include "QvMatch.h"
#include "QvNumero.h"
#include "QvPerson.h"
#include "QvPlatform.h"

void RegisterAstrologyWindows()
{
    // The lambda builds the window only when it is called. Callers open it by this string, so both
    // must change together.
    QvWindows::registerWindow(QStringLiteral("QvPerson"), [](QWidget *parent) { return new QvPerson(parent); });
    QvWindows::registerWindow(QStringLiteral("QvMatch"), [](QWidget *parent) { return new QvMatch(parent); });
    QvWindows::registerWindow(QStringLiteral("QvNumero"), [](QWidget *parent) { return new QvNumero(parent); });
    QvWindows::registerWindow(QStringLiteral("QvLife"), [](QWidget *parent) { return new QvLife(parent); });
    QvWindows::registerWindow(QStringLiteral("QvFame"), [](QWidget *parent) { return new QvFame(parent); });
    QvWindows::registerWindow(QStringLiteral("QvPart"), [](QWidget *parent) { return new QvPart(parent); });
}
