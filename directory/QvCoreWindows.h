#pragma once
// The names window tests used before the directory windows had a folder of
// their own: RegisterCoreWindows registers them and lets store pictures be
// drawn without a main window (QvWindowTestEnv does the latter for new tests).

#include "QvDirectoryWindows.h"
#include "QvProgramEnd.h"

void RegisterCoreWindows();
