#pragma once
// One include for every reference table, and the one call that fills them all.

#include "QvCalendarTables.h"
#include "QvCompatibility.h"
#include "QvFortuneTables.h"
#include "QvHexagramTexts.h"
#include "QvSpecialDays.h"
#include "QvSymbolTables.h"
#include "QvTips.h"
#include "QvTrigramTables.h"

namespace QvGlobal {

// Runs every fill procedure once; start-up calls it before any window reads a table.
void FillAllTables();

} // namespace QvGlobal
