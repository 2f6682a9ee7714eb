#include "QvRegisterWindows.h"

#include "QvAstrologyWindows.h"
#include "QvCalendarWindows.h"
#include "QvCompassWindows.h"
#include "QvCoreWindows.h"
#include "QvDivinationWindows.h"
#include "QvGameWindows.h"
#include "QvLoPanWindows.h"
#include "QvReportWindows.h"
#include "QvShellWindows.h"
#include "QvTopicWindows.h"

void RegisterAllWindows()
{
    RegisterCoreWindows();
    RegisterShellDialogs();
    RegisterTopicWindows();
    RegisterAstrologyWindows();
    RegisterCompassWindows();
    RegisterLoPanWindows();
    RegisterCalendarWindows();
    RegisterDivinationWindows();
    RegisterGameWindows();
    RegisterReportWindows();
}
