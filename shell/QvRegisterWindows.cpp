/*
 * Sets up window opening for the whole program by running each group's registration function in
 * turn, after handing QvMain the function that draws store pictures. The shell's group, for one,
 * passes on factories, so its dialogs are built only when asked for.
 */
#include "QvRegisterWindows.h"

#include "QvAstrologyWindows.h"
#include "QvCalendarWindows.h"
#include "QvCompassWindows.h"
#include "QvDirectoryWindows.h"
#include "QvDivinationWindows.h"
#include "QvGameWindows.h"
#include "QvLoPanWindows.h"
#include "QvMainAccess.h"
#include "QvPictures.h"
#include "QvReportWindows.h"
#include "QvShellWindows.h"
#include "QvTopicWindows.h"

void RegisterAllWindows()
{
    // Store pictures are drawn afresh while no main window holds them (start-up, tests).
    QvMain::setStoreDrawer(&QvPictures::store);
    RegisterDirectoryWindows();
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
