#pragma once
// The Chinese calendar for 1900 to 2050: one row a year (YearRow = year - 1900),
// rows 0..150 filled, slots up to 200 declared. Filled once at start-up by
// FillCalendarYears and read-only afterwards.

#include "QvRuntime.h"

#include <QDate>
#include <QString>

namespace QvGlobal {

using QvRuntime::QvArray;

// Number of filled rows (151).
extern qint16 YearCount;
// The Gregorian year of the row.
extern QvArray<qint16> YearNumbers;
// BranchIndex + 1 of the year's animal (1900: 1, Rat).
extern QvArray<qint16> YearAnimals;
// StemIndex + 1 of the year's stem (1900: 7, Keng).
extern QvArray<qint16> YearStems;
// Day of the Chinese New Year; unfilled slots hold the zero date.
extern QvArray<QDate> NewYearDates;
// February day of Li Ch'un, the start of the solar year.
extern QvArray<qint16> SpringStartDay;
// 0: twelve months; n: a thirteenth month repeating month n.
extern QvArray<qint16> LeapMonths;
// Twelve digits: digit m is the day of Gregorian month m on which the solar month begins.
extern QvArray<QString> MonthStartDays;

void FillCalendarYears();

} // namespace QvGlobal
