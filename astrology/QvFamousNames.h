#pragma once
// The famous people the famous-names picker offers, and the reading of the
// dates their entries carry.

#include <QDate>
#include <QString>

#include "QvRuntime.h"

namespace QvGlobal {

// Entries "name : d Mmm yyyy", rows 0 to the last filled row.
extern QvRuntime::QvArray<QString> FamousLadies; // 0..200
extern QvRuntime::QvArray<QString> FamousGentlemen; // 0..200
// Last filled rows; 0 means not filled.
extern qint16 FamousLadiesLast;
extern qint16 FamousGentlemenLast;

// Fills both tables and their lasts, unless both lasts are already above 0.
void FillFamousNames();

// The date part of an entry ("7 Jun 1958", also without blanks): the first
// month abbreviation found decides the month, the number before it is the
// day and the number after it the year. Today when no month is named.
QDate ParseDayMonthYear(const QString &text);

} // namespace QvGlobal
