#include "QvRegisterWindows.h"

#include "QvAstrologyWindows.h"
#include "QvCoreWindows.h"
#include "QvShellWindows.h"

void RegisterAllWindows()
{
    RegisterCoreWindows();
    RegisterShellDialogs();
    RegisterAstrologyWindows();
}
