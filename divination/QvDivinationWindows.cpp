#include "QvDivinationWindows.h"

#include "QvPlatform.h"

void RegisterDivinationWindows() { }
