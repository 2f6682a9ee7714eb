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

// A date taken apart once: every lookup below needs its year, month and day.
struct Day {
    explicit Day(const QDate &date)
        : d(date)
    {
        date.getDate(&year, &month, &day);
    }
    const QDate &d;
    int year = 0;
    int month = 0;
    int day = 0;
    // On or after day `dd` of February of year `y`.
    bool onOrAfterFebruary(int y, int dd) const
    {
        if (year != y)
            return year > y;
        if (month != 2)
            return month > 2;
        return day >= dd;
    }
};

// The lunar-year row holding d, or -1. A New Year always falls in January or
// February of its own row's year, so only the rows of d's year and the year
// before can hold it.
int lunarRow(const Day &d)
{
    const int last = YearCount - 2;
    const int y = d.year - 1900;
    if (y < 0 || y > last + 1)
        return -1;
    // Before this year's New Year the date lies in last year's row.
    const int i = d.d < NewYearDates(y) ? y - 1 : y;
    if (i < 0 || i > last)
        return -1;
    return (NewYearDates(i) <= d.d && d.d < NewYearDates(i + 1)) ? i : -1;
}

// The solar-year row holding d, or -1: each row runs from its own Li Ch'un up
// to the next row's, so a February between two different start days is never
// left out nor counted twice.
int solarRow(const Day &d)
{
    const int last = YearCount - 2;
    const int y = d.year - 1900;
    const bool fixedStart = AstroKi == 1;
    for (int i = y - 1; i <= y; ++i) {
        if (i < 0 || i > last)
            continue;
        const int s0 = fixedStart ? 4 : SpringStartDay(i);
        const int s1 = fixedStart ? 4 : SpringStartDay(i + 1);
        if (d.onOrAfterFebruary(1900 + i, s0) && !d.onOrAfterFebruary(1901 + i, s1))
            return i;
    }
    return -1;
}

int yearRow(const Day &d)
{
    LastLookupYear = clampYear(d.year);
    if (!d.d.isValid())
        return -1;
    return CalYear != 0 ? lunarRow(d) : solarRow(d);
}

int digitAt(const QString &text, int position)
{
    if (position < 0 || position >= text.size())
        return 0;
    const char16_t c = text.at(position).unicode();
    return c >= u'0' && c <= u'9' ? c - u'0' : 0;
}

int solarMonth(const Day &d, int mode)
{
    const int y = d.year - 1900;
    if (y < 0 || y > YearCount)
        return 0;
    int m = d.month;
    const int start = mode == 1 ? FixedMonthStarts[m - 1] - '0' : digitAt(MonthStartDays(y), m - 1);
    if (d.day < start)
        --m;
    return m;
}

// The lunar month of d in row j (-1: none holds d, month 0).
int lunarMonthInRow(const Day &d, int j)
{
    if (j < 0)
        return 0;
    const qint64 n = NewYearDates(j).daysTo(d.d);
    // The first counted month covers offsets 0..30 (31 days); after it months of
    // 29 and 30 days alternate, so each pair spans 59 days. A day on a month's
    // last offset still belongs to it.
    int k = 1;
    if (n > 30) {
        const qint64 later = n - 31;
        k = static_cast<int>(2 + 2 * (later / 59) + (later % 59 >= 29 ? 1 : 0));
    }
    const int leap = LeapMonths(j);
    if (leap != 0 && k > leap)
        --k;
    int r = k + 1;
    if (r > 11)
        r -= 12;
    return r;
}

int chineseMonth(const Day &d, int mode)
{
    if (!d.d.isValid())
        return 0;
    if (mode != 0 || CalYear == 0)
        return solarMonth(d, mode);
    return lunarMonthInRow(d, lunarRow(d));
}

qint64 daysFromDayZero(const QDate &d)
{
    return d.toJulianDay() - DayZero;
}

} // namespace

qint16 YearIndex(const QDate &d)
{
    return static_cast<qint16>(yearRow(Day(d)));
}

qint16 ChineseMonth(const QDate &d, int mode)
{
    return static_cast<qint16>(chineseMonth(Day(d), mode));
}

qint16 MonthStem(const QDate &d)
{
    const Day day(d);
    int m;
    int y;
    if (CalYear != 0) {
        // The lunar month and the year come from the same row.
        y = yearRow(day);
        m = d.isValid() ? lunarMonthInRow(day, y) : 0;
        // The Rat and Ox months close the Chinese year.
        if (m < 2)
            m += 12;
    } else {
        m = chineseMonth(day, 0);
        y = day.year - 1900;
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
