#include "QvCalendar.h"

#include "QvCalendarTables.h"
#include "QvFortuneTables.h"
#include "QvGlobal.h"
#include "QvSymbolTables.h"

#include <algorithm>

namespace QvGlobal {

using QvRuntime::mod;

namespace {

// Solar months by these start days whatever the year (the Nine Star Ki reckoning).
constexpr char FixedMonthStarts[] = "646666888988";

const qint64 DayZero = QDate(1900, 1, 31).toJulianDay(); // stem 0 (Chia), branch 4 (Ch'en)

qint16 clampYear(int year)
{
    return static_cast<qint16>(std::clamp(year, -32768, 32767));
}

// The lunar-year row holding d, or -1. A New Year always falls in January or
// February of its own row's year, so only the rows of d's year and the year
// before can hold it.
int lunarRow(const QDate &d)
{
    const int last = YearCount - 2;
    const int y = d.year() - 1900;
    for (int i = y - 1; i <= y; ++i) {
        if (i < 0 || i > last)
            continue;
        if (NewYearDates(i) <= d && d < NewYearDates(i + 1))
            return i;
    }
    return -1;
}

// The solar-year row holding d, or -1: each row runs from its own Li Ch'un up
// to the next row's, so a February between two different start days is never
// left out nor counted twice.
int solarRow(const QDate &d)
{
    const int last = YearCount - 2;
    const int y = d.year() - 1900;
    const bool fixedStart = AstroKi == 1;
    for (int i = y - 1; i <= y; ++i) {
        if (i < 0 || i > last)
            continue;
        const int s0 = fixedStart ? 4 : SpringStartDay(i);
        const int s1 = fixedStart ? 4 : SpringStartDay(i + 1);
        if (QDate(1900 + i, 2, s0) <= d && d < QDate(1901 + i, 2, s1))
            return i;
    }
    return -1;
}

int digitAt(const QString &text, int position)
{
    if (position < 0 || position >= text.size())
        return 0;
    const QChar c = text.at(position);
    return c.isDigit() ? c.digitValue() : 0;
}

int digitAt(const char *text, int position)
{
    return text[position] - '0';
}

qint16 solarMonth(const QDate &d, int mode)
{
    const int y = d.year() - 1900;
    if (y < 0 || y > YearCount)
        return 0;
    int m = d.month();
    const int start = mode == 1 ? digitAt(FixedMonthStarts, m - 1) : digitAt(MonthStartDays(y), m - 1);
    if (d.day() < start)
        --m;
    return static_cast<qint16>(m);
}

qint16 lunarMonth(const QDate &d)
{
    const int j = lunarRow(d);
    if (j < 0)
        return 0;
    const qint64 n = NewYearDates(j).daysTo(d);
    // The first counted month covers offsets 0..30, later months alternate 29 and 30 days.
    int k = 1;
    qint64 end = 30;
    int length = 29;
    while (n > end) {
        ++k;
        end += length;
        length = length == 29 ? 30 : 29;
    }
    const int leap = LeapMonths(j);
    if (leap != 0 && k > leap)
        --k;
    int r = k + 1;
    if (r > 11)
        r -= 12;
    return static_cast<qint16>(r);
}

qint64 daysFromDayZero(const QDate &d)
{
    return d.toJulianDay() - DayZero;
}

} // namespace

qint16 YearIndex(const QDate &d)
{
    LastLookupYear = clampYear(d.year());
    if (!d.isValid())
        return -1;
    return static_cast<qint16>(CalYear != 0 ? lunarRow(d) : solarRow(d));
}

qint16 ChineseMonth(const QDate &d, int mode)
{
    if (!d.isValid())
        return 0;
    if (mode != 0 || CalYear == 0)
        return solarMonth(d, mode);
    return lunarMonth(d);
}

qint16 MonthStem(const QDate &d)
{
    int m = ChineseMonth(d, 0);
    int y;
    if (CalYear != 0) {
        y = YearIndex(d);
        // The Rat and Ox months close the Chinese year.
        if (m < 2)
            m += 12;
    } else {
        y = d.year() - 1900;
    }
    // Months run on, twelve a year, from the Tiger month of 1900 (stem 4, Wu).
    return static_cast<qint16>(mod(static_cast<long long>(m) + 12LL * y + 2, 10));
}

qint16 DayStem(const QDate &d)
{
    if (!d.isValid())
        return 0;
    return static_cast<qint16>(mod(daysFromDayZero(d), 10));
}

qint16 DayBranch(const QDate &d)
{
    if (!d.isValid())
        return 0;
    int b = mod(daysFromDayZero(d), 12) + 4;
    if (b > 11)
        b -= 12;
    return static_cast<qint16>(b);
}

QString CycleYearName(int row)
{
    const int a = YearAnimals(row) - 1;
    int n = YearNumbers(row) - 1864;
    while (n > 59)
        n -= 60;
    CyclePosition = static_cast<qint16>(n + 1);
    const QString &phrase = CyclePhrases(n);
    // A phrase with a leading blank follows the animal ("Rat on the Roof"),
    // any other comes before it ("Yielding Dragon").
    if (phrase.startsWith(QLatin1Char(' ')))
        return AnimalNames(a) + phrase;
    return phrase + AnimalNames(a);
}

qint16 GetAge(const QDate &birth)
{
    if (!birth.isValid())
        return 0;
    const QDate today = QvSystem::today();
    int age = today.year() - birth.year();
    QDate birthday(today.year(), birth.month(), birth.day());
    if (!birthday.isValid()) // 29 February in a common year
        birthday = QDate(today.year(), 3, 1);
    if (birthday > today)
        --age;
    return QvRuntime::toInt16(age);
}

qint16 KiNumber(const QDate &birth, const QString &sex)
{
    const int y = YearIndex(birth);
    // y is -1 for a date no row holds: the sums stay positive, so the
    // result is still a star (2, or 4 for "F").
    if (sex == QLatin1String("F")) {
        int n = y + 5;
        while (n > 9)
            n -= 9;
        return static_cast<qint16>(n);
    }
    int n = y + 9;
    while (n > 9)
        n -= 9;
    return static_cast<qint16>(10 - n);
}

qint16 KuaNumber(const QDate &birth, const QString &sex)
{
    const qint16 k = KiNumber(birth, sex);
    if (k != 5)
        return k;
    if (sex == QLatin1String("M"))
        return 2;
    if (sex == QLatin1String("F"))
        return 8;
    return k;
}

qint16 MonthStar(const QDate &d, int yearStar)
{
    // Always solar months: the fixed start days when AstroKi is 1, else the year's own.
    const int mode = AstroKi == 0 ? -1 : AstroKi;
    int r = ChineseMonth(d, mode) - 2;
    if (r < 0)
        r += 12;
    switch (yearStar) {
    case 1:
    case 4:
    case 7:
        r = 8 - r;
        break;
    case 2:
    case 5:
    case 8:
        r = 2 - r;
        break;
    case 3:
    case 6:
    case 9:
        r = 5 - r;
        break;
    default:
        break;
    }
    while (r < 1)
        r += 9;
    return static_cast<qint16>(r);
}

qint16 StarPalace(int star, int centre)
{
    for (int p = 0; p <= 8; ++p) {
        if (FlyingStarCharts(centre - 1, p) == star)
            return FlyingStarCharts(4, p);
    }
    return 0;
}

qint16 ElementOfNumber(int n)
{
    switch (n) {
    case 1:
        return 4;
    case 2:
    case 5:
    case 8:
        return 2;
    case 3:
    case 4:
        return 0;
    case 6:
    case 7:
        return 3;
    case 9:
        return 1;
    default:
        return 0;
    }
}

qint16 ElementIndex(const QString &name)
{
    for (int i = 0; i <= 4; ++i) {
        if (ElementNames(i) == name)
            return static_cast<qint16>(i);
    }
    return 0;
}

} // namespace QvGlobal
