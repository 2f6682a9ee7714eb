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

// A date taken apart once: every lookup below needs its day number or its
// year, month and day, and splitting a date is the dearest step of them all.
struct Day {
    explicit Day(const QDate &date)
        : valid(date.isValid())
        , jd(date.toJulianDay())
    {
        if (!valid)
            return;
        if (jd >= FirstDayOfOurEra)
            splitGregorian();
        else
            date.getDate(&year, &month, &day); // QDate has no year 0
    }
    bool valid;
    qint64 jd;
    int year = 0;
    int month = 0;
    int day = 0;

private:
    // 1 January of year 1.
    static constexpr qint64 FirstDayOfOurEra = 1721426;
    // The Gregorian date of a day number in whole 400-year eras (146097 days),
    // with years starting in March so that the leap day ends them.
    void splitGregorian()
    {
        const qint64 z = jd - 1721120; // days since 1 March of year 0
        const qint64 era = z / 146097;
        // Within an era everything fits 32 bits, whose divisions are cheaper.
        const auto dayOfEra = static_cast<unsigned>(z - era * 146097);
        const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
        const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
        const unsigned monthFromMarch = (5 * dayOfYear + 2) / 153;
        day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
        month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
        year = static_cast<int>(static_cast<qint64>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0));
    }
};

qint64 julianDay(int row)
{
    return NewYearDates(row).toJulianDay();
}

// The lunar-year row holding d, or -1. A New Year always falls in January or
// February of its own row's year, so only the rows of d's year and the year
// before can hold it.
int lunarRow(const Day &d)
{
    const int last = YearCount - 2;
    const int y = d.year - 1900;
    if (!d.valid || y < 0 || y > last + 1)
        return -1;
    // Before this year's New Year the date lies in last year's row, which it
    // must not precede; from it on, in this year's, which it must not outlast.
    if (d.jd < julianDay(y)) {
        const int i = y - 1;
        return (i >= 0 && i <= last && julianDay(i) <= d.jd) ? i : -1;
    }
    return (y <= last && d.jd < julianDay(y + 1)) ? y : -1;
}

// The solar-year row holding d, or -1: each row runs from its own Li Ch'un up
// to the next row's, so a February between two different start days is never
// left out nor counted twice. A date of year 1900 + y lies in row y from that
// February's start day on, and in row y - 1 before it.
int solarRow(const Day &d)
{
    const int last = YearCount - 2;
    const int y = d.year - 1900;
    if (!d.valid || y < 0 || y > last + 1)
        return -1;
    int i = y;
    if (d.month < 2)
        i = y - 1;
    else if (d.month == 2 && d.day < (AstroKi == 1 ? 4 : SpringStartDay(y)))
        i = y - 1;
    return (i >= 0 && i <= last) ? i : -1;
}

int yearRow(const Day &d)
{
    return CalYear != 0 ? lunarRow(d) : solarRow(d);
}

int solarMonth(const Day &d, int mode)
{
    const int y = d.year - 1900;
    if (y < 0 || y > YearCount)
        return 0;
    int m = d.month;
    int start = 0;
    if (mode == 1) {
        start = FixedMonthStarts[m - 1] - '0';
    } else {
        const QString &text = MonthStartDays(y);
        if (m <= text.size()) {
            const char16_t c = text.at(m - 1).unicode();
            start = c >= u'0' && c <= u'9' ? c - u'0' : 0;
        }
    }
    if (d.day < start)
        --m;
    return m;
}

// The lunar month of d in row j (-1: none holds d, month 0).
int lunarMonthInRow(const Day &d, int j)
{
    if (j < 0)
        return 0;
    const qint64 n = d.jd - julianDay(j);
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

// The month of d by the given mode; lunarYearRow is lunarRow(d), needed only
// for lunar months (mode 0 with CalYear non-zero).
int chineseMonth(const Day &d, int mode, int lunarYearRow)
{
    if (!d.valid)
        return 0;
    if (mode != 0 || CalYear == 0)
        return solarMonth(d, mode);
    return lunarMonthInRow(d, lunarYearRow);
}

// Months run on, twelve a year, from the Tiger month of 1900 (stem 4, Wu).
// Lunar years count from their row, and their Rat and Ox months close them;
// solar months count from the Gregorian year.
int monthStem(const Day &d, int row, int month)
{
    int m = month;
    int y = row;
    if (CalYear != 0) {
        if (m < 2)
            m += 12;
    } else {
        y = d.year - 1900;
    }
    return mod(static_cast<long long>(m) + 12LL * y + 2, 10);
}

int dayStem(const Day &d)
{
    return d.valid ? mod(d.jd - DayZero, 10) : 0;
}

int dayBranch(const Day &d)
{
    if (!d.valid)
        return 0;
    int b = mod(d.jd - DayZero, 12) + 4;
    if (b > 11)
        b -= 12;
    return b;
}

} // namespace

qint16 YearIndex(const QDate &d)
{
    const Day day(d);
    LastLookupYear = clampYear(day.year);
    return static_cast<qint16>(yearRow(day));
}

qint16 ChineseMonth(const QDate &d, int mode)
{
    const Day day(d);
    const bool lunar = mode == 0 && CalYear != 0;
    return static_cast<qint16>(chineseMonth(day, mode, lunar ? lunarRow(day) : -1));
}

qint16 MonthStem(const QDate &d)
{
    const Day day(d);
    // Lunar months take their year from the row, as YearIndex finds it.
    if (CalYear != 0)
        LastLookupYear = clampYear(day.year);
    const int row = yearRow(day);
    return static_cast<qint16>(monthStem(day, row, chineseMonth(day, 0, row)));
}

qint16 DayStem(const QDate &d)
{
    return static_cast<qint16>(dayStem(Day(d)));
}

qint16 DayBranch(const QDate &d)
{
    return static_cast<qint16>(dayBranch(Day(d)));
}

ChineseDay ChineseDayOf(const QDate &d)
{
    const Day day(d);
    ChineseDay r;
    const int row = yearRow(day);
    const int month = chineseMonth(day, 0, row);
    r.row = static_cast<qint16>(row);
    r.month = static_cast<qint16>(month);
    r.monthStem = static_cast<qint16>(monthStem(day, row, month));
    r.dayStem = static_cast<qint16>(dayStem(day));
    r.dayBranch = static_cast<qint16>(dayBranch(day));
    return r;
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
