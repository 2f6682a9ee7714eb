#pragma once
// Dates of the data model: whole days (time of day never counts), the zero
// date 30 December 1899, and date texts in English whatever the system locale.

#include <QDate>
#include <QDateTime>
#include <QString>

namespace QvDates {

// The zero date of the data model.
inline QDate zeroDate()
{
    return QDate(1899, 12, 30);
}

// Midnights crossed from a to b (negative when b is earlier).
inline long long daysBetween(const QDate &a, const QDate &b)
{
    return a.daysTo(b);
}

// Month names in English, 1..12.
QString monthName(int month); // "January"
QString monthAbbrev(int month); // "Jan"
QString weekdayName(int dayOfWeek); // 1 Monday .. 7 Sunday
QString weekdayAbbrev(int dayOfWeek);

// Formats with the patterns the program uses: "d mmm yyyy", "d mmmm yyyy",
// "dd-mmm-yyyy", "mmmm yyyy", "mmm", "mmmm", "d", "dd", "yyyy", "dddd".
// Letters other than d, m and y are copied as they stand.
QString format(const QDate &date, const QString &pattern);

// Reads a date text such as "15-Jun-1984", "15 June 1984" or "15/06/1984":
// English month names first, then the system locale's short formats.
// Returns an invalid QDate when nothing fits.
QDate parse(const QString &text);

// A whole-digit number with at least two digits ("00" format).
inline QString twoDigits(int n)
{
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

} // namespace QvDates
