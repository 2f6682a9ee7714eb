#include "QvGameWindows.h"

#include "QvPlatform.h"

void RegisterGameWindows() { }
