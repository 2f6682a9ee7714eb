#include "QvLoPanWindows.h"

#include "QvPlatform.h"

void RegisterLoPanWindows() { }
