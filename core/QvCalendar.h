#pragma once
// The Chinese calendar and the astrology numbers computed from it. Each
// procedure is a function of its arguments, the calendar settings (CalYear,
// AstroKi) read at call time and the reference tables filled at start-up.
// YearIndex and CycleYearName also leave a value in LastLookupYear and
// CyclePosition.

#include <QDate>
#include <QString>
#include <QtGlobal>

namespace QvGlobal {

// The YearRow 0..149 of the Chinese year that holds the date, -1 when no row
// holds it. Lunar years (CalYear non-zero) start at the New Year, solar years
// at Li Ch'un (4 February when AstroKi is 1, else the row's own day).
// Sets LastLookupYear to the date's Gregorian year.
qint16 YearIndex(const QDate &d);

// The ChineseMonthNumber of the date: 0..12 for solar months (0 and 12 are
// both the Rat month), 0..11 for lunar months; its value mod 12 is the
// month's branch. Mode 0 follows CalYear (lunar when non-zero, else solar by
// the year's own month-start days); 1 is solar by the fixed start days
// "646666888988"; any other value is solar by the year's own start days.
// 0 for a date outside the tables; never fails.
qint16 ChineseMonth(const QDate &d, int mode);

// The StemIndex of the date's Chinese month (a pair of the sixty cycle with
// the branch of ChineseMonth(d, 0)).
qint16 MonthStem(const QDate &d);

// The StemIndex 0..9 and BranchIndex 0..11 of the day; 31 January 1900 is
// stem 0, branch 4. Defined for every valid date.
qint16 DayStem(const QDate &d);
qint16 DayBranch(const QDate &d);

// A date on the Chinese calendar, taken apart once: the values YearIndex,
// ChineseMonth(d, 0), MonthStem, DayStem and DayBranch give for it (with the
// settings at call time), without touching LastLookupYear.
struct ChineseDay {
    qint16 row = -1;
    qint16 month = 0;
    qint16 monthStem = 0;
    qint16 dayStem = 0;
    qint16 dayBranch = 0;
};
ChineseDay ChineseDayOf(const QDate &d);

// The name of the year of a row (0..150) in the sixty-year cycle: its cycle
// phrase joined with its animal. Sets CyclePosition to 1..60.
QString CycleYearName(int row);

// Age in whole years today (QvSystem::today()); it goes up on the birthday.
// A 29 February birthday counts from 1 March in other years.
qint16 GetAge(const QDate &birth);

// Nine Star Ki year number 1..9 of the Chinese year holding the date; sex
// "F" counts the other way. A date no row holds gives 2 ("F": 4).
qint16 KiNumber(const QDate &birth, const QString &sex);

// Kua number: KiNumber with 5 made 2 for "M" and 8 for "F" (other texts keep 5).
qint16 KuaNumber(const QDate &birth, const QString &sex);

// Nine Star Ki month star 1..9 of the date in a year with this year star;
// always by solar months (the fixed start days when AstroKi is 1).
qint16 MonthStar(const QDate &d, int yearStar);

// The Lo Shu home number of the palace in which the star stands in the
// flying-star chart with this centre star (1..9); 0 when none holds it.
qint16 StarPalace(int star, int centre);

// FiveElementIndex of a star number (1 Water, 2/5/8 Earth, 3/4 Wood,
// 6/7 Metal, 9 Fire; anything else 0).
qint16 ElementOfNumber(int n);

// FiveElementIndex of an element name (exact, case-sensitive); 0 when none.
qint16 ElementIndex(const QString &name);

} // namespace QvGlobal
