#include "QvRegisterWindows.h"

#include "QvCoreWindows.h"
#include "QvShellWindows.h"

void RegisterAllWindows()
{
    RegisterCoreWindows();
    RegisterShellDialogs();
}
