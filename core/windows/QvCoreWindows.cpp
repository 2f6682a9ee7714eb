/*
 * Supplies the store picture drawer, registers three windows as factories under their names, and
 * keeps a program-end flag whose setter also calls an optional hook.
 */
#include "QvCoreWindows.h"

#include "QvAdd.h"
#include "QvDetail.h"
#include "QvMainAccess.h"
#include "QvNames.h"
#include "QvPictures.h"
#include "QvPlatform.h"

void RegisterCoreWindows()
{
    // Store pictures are drawn afresh while no main window holds them (tests, start-up).
    QvMain::setStoreDrawer(&QvPictures::store);
    QvWindows::registerWindow(QStringLiteral("QvAdd"), [](QWidget *parent) { return new QvAdd(parent); });
    QvWindows::registerWindow(QStringLiteral("QvNames"), [](QWidget *parent) { return new QvNames(parent); });
    QvWindows::registerWindow(QStringLiteral("QvDetail"), [](QWidget *parent) { return new QvDetail(parent); });
}

namespace QvProgramEnd {
namespace {
bool g_requested = false;
std::function<void()> g_hook;
} // namespace

void request()
{
    // Set before the hook runs, so a hook that calls requested() already sees true.
    g_requested = true;
    if (g_hook)
        g_hook();
}
bool requested()
{
    return g_requested;
}
// Resets the flag only; the hook stays installed.
void clear()
{
    g_requested = false;
}
// Replaces any earlier hook; an empty function removes it.
void setHook(std::function<void()> hook)
{
    g_hook = std::move(hook);
}
} // namespace QvProgramEnd
