#pragma once
// Special days (festivals and the 24 solar terms, the same dates every year)
// and the twelve activity stars. Filled once at start-up, read-only afterwards.

#include "QvRuntime.h"

#include <QString>

namespace QvGlobal {

using QvRuntime::QvArray;

// Rows 0..17 festivals and folk days, 18..41 the solar terms from Li Ch'un to
// Ta Han ("Chinese name : meaning"); rows 42..50 stay empty.
extern QvArray<QString> SpecialDayNames; // 0..50
extern QvArray<qint16> SpecialDayDays; // 0..50, day of the month
extern QvArray<qint16> SpecialDayMonths; // 0..50, month 1..12
extern QvArray<qint16> SpecialDayKinds; // 0..50, palette index: 1 solar term, 2 public holiday, 5 festival
extern qint16 SpecialDayCount; // 42 once filled

// Rows 0..11; row 12 stays empty.
extern QvArray<QString> ActivityStarTitles; // 0..12
extern QvArray<QString> ActivityStars; // 0..12: "name Star : Good for ..."
extern QvArray<qint16> ActivityStarRatings; // 0..12, RatingLevel

void FillSpecialDays();
void FillActivityStars();

// The row of the special day on this day and month, or -1 when there is none.
qint16 SpecialDayRow(int day, int month);

// The activity-star row 0..11 for a Chinese month number (0..12) and a day stem (0..9).
qint16 ActivityStarRow(int chineseMonth, int dayStem);

} // namespace QvGlobal
