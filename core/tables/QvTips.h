#pragma once
// Short reading texts: the feng shui tips with their subject keywords, the
// Chinese proverbs and the Tao sayings. Filled once at start-up, read-only
// afterwards. Slots above the filled rows stay "".

#include "QvRuntime.h"

#include <QString>

namespace QvGlobal {

using QvRuntime::QvArray;
using QvRuntime::QvArray2;

// Row k of both is one tip, 0..200 (rows below TipCount filled). TipTitles holds
// the subject keywords, a comma list; a subject search looks in both as plain text.
extern QvArray<QString> TipTexts;
extern QvArray<QString> TipTitles;
extern qint16 TipCount;

// One proverb a row, 0..200 (rows below ProverbCount filled), no final full stop.
extern QvArray<QString> Proverbs;
extern qint16 ProverbCount;

// (r, c), 0..9 x 0..9 (0..8 x 0..8 filled): saying 9r + c + 1 as "heading : saying".
// Read the heading and the saying with TextBeforeColon and TextAfterColon.
extern QvArray2<QString> TaoReadings;

// Fills TipTitles, TipTexts, TipCount, Proverbs and ProverbCount.
void FillTips();
// Fills the 81 cells of TaoReadings.
void FillTaoReadings();

} // namespace QvGlobal
