#include "QvCalendarWindows.h"

#include "QvPlatform.h"

void RegisterCalendarWindows() { }
