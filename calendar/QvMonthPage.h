#pragma once
// What the calendar windows show, worked out without any window: the sixty-day
// cycle and the daily aspects of a person, the day marks of a month grid, the
// hexagram of each month, the Chinese double hours, the day officers of the
// almanac with their activities, the pillars and Nine Star Ki numbers of a
// day and the parts of a fortune reading. Everything here can be checked with
// pencil and paper against the tables.

#include "QvRuntime.h"

#include <QDate>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>

namespace QvGlobal {

using QvRuntime::QvArray;

// Day-cycle tables: the days before a month in a common year mod 60 (by
// month - 1), and the day-cycle number of 31 December of the year before (by
// (year - 1900) mod 80; 0 stands for 60).
extern QvArray<qint16> DayCycleMonthBase; // 0..11
extern QvArray<qint16> DayCycleYearBase; // 0..79
void FillDayCycleTables();

// The almanac: twelve day officers ("name : meaning", letter "A" + row) and
// the activities with the officer letters of their good and bad days.
extern QvArray<QString> DayOfficers; // 0..12, rows 0..11 filled
extern QvArray<QString> Activities; // 0..40, rows below ActivityCount filled
extern QvArray<QString> ActivityGoodOfficers; // 0..40
extern QvArray<QString> ActivityBadOfficers; // 0..40
extern qint16 ActivityCount;
void FillAlmanacIndicators();

} // namespace QvGlobal

namespace QvMonthPage {

// --- the years the calendar tables hold ---
// The first and last months the windows show (January 1900, December 2050).
QDate firstMonth();
QDate lastMonth();
// The first day of the month of d, kept within firstMonth()..lastMonth().
QDate boundedMonth(const QDate &d);

// --- the sixty-day cycle ---
// 1..60, 1 being Chia Tzu; stem (n - 1) mod 10 and branch (n - 1) mod 12.
int dayCycleNumber(const QDate &d);
// 1 when the year of d has a 29 February and d lies after it, else 0.
int leapDayPassed(const QDate &d);
// The distance 0..59 in the cycle between a birth day and a day, counted
// forward from an even birth number and backward from an odd one.
int dayCycleDifference(const QDate &birth, const QDate &day);

// --- the aspects ---
constexpr int AspectCount = 9;
// Legend captions ("Auspicious" ..) and texts ("Very Auspicious Day" ..), by entry 0..8.
QString aspectCaption(int k);
QString aspectText(int k);
// The legend from top to bottom: entries 0, 3, 6, 2, 4, 5, 8, 1, 7.
extern const std::array<int, AspectCount> LegendOrder;
// The one or two aspects of a cycle distance r (0..59); second is -1 when there is one.
struct Aspects {
    int first = 0;
    int second = -1;
};
Aspects aspectsOf(int r);

// --- the month grid of the calendar: 35 cells, Monday in column 0 ---
constexpr int CalendarCells = 35;
// The cell of the 1st (0 Monday .. 6 Sunday).
int firstCell(const QDate &firstOfMonth);
// The cell of a day; a sixth week wraps round to the first row.
int calendarCell(const QDate &firstOfMonth, int day);

// A day's colour and tooltip: today, the Chinese New Year or a special day,
// birthdays of the directory. slot is the palette slot of the last colour
// written (-1: an ordinary day, no background).
struct DayMark {
    int slot = -1;
    bool today = false;
    QString tip;
};
DayMark dayMark(const QDate &d, const QDate &today);

struct CalendarCell {
    int day = 0; // 0: no day in this cell
    DayMark mark;
    Aspects aspects;
};
struct CalendarPage {
    QDate month; // the 1st
    std::array<CalendarCell, CalendarCells> cells;
};
// The whole page of a month for a person born on birth.
CalendarPage calendarPage(const QDate &firstOfMonth, const QDate &birth, const QDate &today);

// --- the month's hexagram ---
struct MonthHexagram {
    int upper = 0; // TrigramIndex
    int lower = 0;
    int hexagram = 0; // HexagramIndex
    int termRow = 0; // first solar term of the month (SpecialDayNames row)
    int captionRow = 0; // the term named in the caption
};
MonthHexagram monthHexagram(int month);
// "name : title  (term)"
QString monthHexagramCaption(int month);
// "name : title  (meaning of the first term / meaning of the second)"
QString monthHexagramTip(int month);
// "name : images" of a trigram.
QString trigramCaption(int trigram);

// --- the Chinese double hours ---
// The double hour 0..11 of a clock hour 0..23 (23:00 begins the Rat).
int chineseHourOfClock(int hour);
// "Hour of the Rat - 23:00 to 00:59" ..
QString hourTip(int i);
// How far into its double hour the clock stands, 0..1 (the marker's place).
double hourFraction(int hour, int minute);
// The activity star row 0..11 of a day.
int activityStar(const QDate &d);

// --- the daily almanac ---
// Officer 0..11 of a day: its branch less its month's branch.
int monthBranch(const QDate &d);
int dayOfficer(const QDate &d);
QChar officerLetter(int officer);
QStringList goodActivities(int officer);
QStringList badActivities(int officer);
enum class Shade { Ordinary, Lucky, Unlucky, VeryBad };
Shade activityShade(int officer, int activity);
// Whether the day's animal stands opposite the year animal of a person born
// on birth; false when no year of the tables holds the birth date.
bool clashes(const QDate &birth, const QDate &day);

constexpr int AlmanacCells = 37;
struct AlmanacCell {
    int day = 0; // 0: hidden
    int officer = 0;
    Shade shade = Shade::Ordinary;
};
struct AlmanacPage {
    QDate month;
    int first = 0; // the cell of the 1st
    std::array<AlmanacCell, AlmanacCells> cells;
};
// activity -1: none chosen (every day ordinary).
AlmanacPage almanacPage(const QDate &firstOfMonth, int activity);

// --- the daily elements ---
// Position 1..60 of a stem and a branch in the sixty-cycle; 0 when their parities differ.
int sixtyCycleNumber(int stem, int branch);
struct Pillars {
    int yearRow = -1; // -1: no year of the tables holds the day; nothing below is set
    int yearStem = 0, yearBranch = 0, yearCycle = 0;
    int monthStem = 0, monthBranch = 0, monthCycle = 0;
    int dayStem = 0, dayBranch = 0, dayCycle = 0;
    int kiYear = 0, kiMonth = 0, kiHouse = 0;
};
Pillars pillars(const QDate &d);
// The Nine Star Ki year number of a year row.
int kiYearNumber(int yearRow);
// A day of a month: the wanted day, or the month's last day when it is shorter.
QDate dayInMonth(int year, int month, int day);

// --- the fortune reading ---
// Age in whole years on a day (a 29 February birthday counts from 1 March in
// common years); 0 for a day before the birth.
int ageOn(const QDate &birth, const QDate &day);
int luckyStar(int age);
int luckyGod(int age);

} // namespace QvMonthPage
