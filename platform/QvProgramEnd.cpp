/*
 * Remembers a request to end the program, set before the hook runs; clearing it leaves the hook
 * installed.
 */
#include "QvProgramEnd.h"

namespace QvProgramEnd {
namespace {
bool g_requested = false;
std::function<void()> g_hook;
} // namespace

void request()
{
    g_requested = true;
    if (g_hook)
        g_hook();
}
bool requested()
{
    return g_requested;
}
void clear()
{
    g_requested = false;
}
void setHook(std::function<void()> hook)
{
    g_hook = std::move(hook);
}
} // namespace QvProgramEnd
