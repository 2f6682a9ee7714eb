#include "QvReportWindows.h"

#include "QvPlatform.h"

void RegisterReportWindows() { }
