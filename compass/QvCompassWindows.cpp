#include "QvCompassWindows.h"

#include "QvPlatform.h"

void RegisterCompassWindows() { }
