#pragma once
// The texts of the 64 hexagrams, by HexagramIndex (King Wen number - 1):
// the Chinese name, a short English title, a comma list of keywords and the
// reading "advice : conduct of the wise" (read apart with TextBeforeColon and
// TextAfterColon). Filled once at start-up, read-only afterwards; slot 64
// stays "". The lookup by two trigrams is HexagramTable (QvTrigramTables.h).

#include "QvRuntime.h"

#include <QString>

namespace QvGlobal {

using QvRuntime::QvArray;

extern QvArray<QString> HexagramNames; // 0..64; several names occur twice, go by index
extern QvArray<QString> HexagramTitles; // 0..64, at most 22 characters
extern QvArray<QString> HexagramKeywords; // 0..64, 3 to 7 items
extern QvArray<QString> HexagramReadings; // 0..64, "advice : wise conduct"

void FillHexagramTexts();

} // namespace QvGlobal
