/*
 * Works out dates, marks and readings as plain values that a window can draw. For the month grid,
 * calendarPage turns each day into a sixty-cycle number, takes its distance from the birth number,
 * looks up the aspects and adds the day's mark. For the almanac, almanacPage derives an officer
 * from the branches of day and month and shades it by the letters of the chosen activity. The
 * tables in QvGlobal are shared state: dayCycleNumber fills its own on first need, but
 * FillAlmanacIndicators must have run before activities are listed or shaded.
 */
#include "QvMonthPage.h"

#include "QvCalendar.h"
#include "QvCalendarTables.h"
#include "QvCodes.h"
#include "QvGlobal.h"
#include "QvHexagramTexts.h"
#include "QvHelpers.h"
#include "QvPeople.h"
#include "QvSpecialDays.h"
#include "QvSymbolTables.h"
#include "QvTrigramTables.h"

#include <algorithm>
#include <cmath>

namespace QvGlobal {

QvArray<qint16> DayCycleMonthBase(0, 11);
QvArray<qint16> DayCycleYearBase(0, 79);
QvArray<QString> DayOfficers(0, 12);
QvArray<QString> Activities(0, 40);
QvArray<QString> ActivityGoodOfficers(0, 40);
QvArray<QString> ActivityBadOfficers(0, 40);
// Stays 0 until FillAlmanacIndicators runs, so goodActivities and badActivities return empty lists
// before then.
qint16 ActivityCount = 0;

void FillDayCycleTables()
{
    // Reduced by 60: April has 90 days before it, stored as 30, and May has 120, stored as 0.
    static const qint16 month[12] = { 0, 31, 59, 30, 0, 31, 1, 32, 3, 33, 4, 34 };
    // A common year moves the cycle on by 365 mod 60 = 5 and a leap year by 6, so 1904 holds 30
    // and 1905 holds 36. Eighty rows are enough because 80 years with 20 leap days make 29,220
    // days, exactly 487 cycles.
    static const qint16 year[80] = {
        9, 15, 20, 25, 30, 36, 41, 46, 51, 57, // 1900..1909
        2, 7, 12, 18, 23, 28, 33, 39, 44, 49, //
        54, 0, 5, 10, 15, 21, 26, 31, 36, 42, //
        47, 52, 57, 3, 8, 13, 18, 24, 29, 34, //
        39, 45, 50, 55, 0, 6, 11, 16, 21, 27, //
        32, 37, 42, 48, 53, 58, 3, 9, 14, 19, //
        24, 30, 35, 40, 45, 51, 56, 1, 6, 12, //
        17, 22, 27, 33, 38, 43, 48, 54, 59, 4, // 1970..1979
    };
    for (int i = 0; i < 12; ++i)
        DayCycleMonthBase(i) = month[i];
    for (int i = 0; i < 80; ++i)
        DayCycleYearBase(i) = year[i];
}

void FillAlmanacIndicators()
{
    static const char *const officers[12]
        = { "Chien : Establish", "Ch'u : Discard", "Man : Fullness", "P'ing : Even", "Ting : Arrange", "Chih : Grasp",
              "P'o : Ruin", "Wei : Danger", "Ch'eng : Completion", "Shou : Acceptance", "K'ai : Open", "Pi : Shut" };
    // The letters run from A for the first officer to L for the twelfth. Their order within a
    // string does not matter, because lookups just search for one letter.
    struct Row {
        const char *name;
        const char *good;
        const char *bad;
    };
    // A new activity needs the array size, the loop limit and ActivityCount changed together. The
    // target arrays end at index 40, which leaves room for four more rows.
    static const Row rows[37] = {
        { "Starting a Venture", "AJ", "GHL" },
        { "Business Dealings", "AEIJK", "GHL" },
        { "Going Shopping", "AI", "FGHL" },
        { "Selling and Trading", "AJ", "GHL" },
        { "Short Journeys (Car)", "ACGK", "BFHJL" },
        { "Long Journeys (Plane)", "CIK", "ABFGHJL" },
        { "Building and Repairs", "I", "AGHL" },
        { "Gardening and Digging", "EIJ", "ACDGHL" },
        { "Opening a Shop", "I", "AFGHL" },
        { "Using your Savings", "J", "AFGHL" },
        { "Making Clothes", "A", "GHL" },
        { "Spring Cleaning", "BFIJ", "CGHL" },
        { "Visting a Health Club", "BJ", "GHL" },
        { "Going Swimming", "BJ", "GHL" },
        { "Visiting the Doctor", "BK", "GHJL" },
        { "Visiting the Optician", "B", "GHJL" },
        { "Visiting the Dentist", "B", "GHJL" },
        { "Plumbing", "EFI", "CDGHL" },
        { "Moving House", "CD", "FGHL" },
        { "Having Meetings", "CDK", "GHL" },
        { "Redecorating", "DFI", "GHL" },
        { "Cutting Plants", "EF", "DCGHL" },
        { "Planting Seeds", "EFIJ", "DCGHL" },
        { "Meditating", "D", "GHL" },
        { "Planning Ahead", "D", "GHL" },
        { "Having a Party", "H", "GHL" },
        { "Starting School", "J", "GHL" },
        { "Going to College", "J", "GHL" },
        { "Funerals", "L", "GHJK" },
        { "Studying or Exams", "J", "GHL" },
        { "Writing Letters", "KL", "GH" },
        { "Arts and Crafts", "K", "GHL" },
        { "Wedding Receptions", "CI", "GHL" },
        { "Wedding Day", "DF", "GHL" },
        { "Wedding Organization", "EJK", "GHL" },
        { "Having an Interview", "CDK", "GHL" },
        { "Relaxing", "DGH", "L" },
    };
    for (int k = 0; k < 12; ++k)
        DayOfficers(k) = QString::fromLatin1(officers[k]);
    for (int i = 0; i < 37; ++i) {
        Activities(i) = QString::fromLatin1(rows[i].name);
        ActivityGoodOfficers(i) = QString::fromLatin1(rows[i].good);
        ActivityBadOfficers(i) = QString::fromLatin1(rows[i].bad);
    }
    ActivityCount = 37;
}

} // namespace QvGlobal

using namespace QvGlobal;
using QvRuntime::mod;

namespace QvMonthPage {

QDate firstMonth()
{
    return QDate(1900, 1, 1);
}

QDate lastMonth()
{
    return QDate(2050, 12, 1);
}

// Snaps to the 1st before clamping, so 20 December 2050 becomes 1 December 2050 and any day of
// 2051 gives the same month. An invalid date gives January 1900.
QDate boundedMonth(const QDate &d)
{
    if (!d.isValid())
        return firstMonth();
    const QDate first(d.year(), d.month(), 1);
    return std::clamp(first, firstMonth(), lastMonth());
}

// --- the sixty-day cycle ---

int leapDayPassed(const QDate &d)
{
    return (QDate::isLeapYear(d.year()) && d.month() > 2) ? 1 : 0;
}

// An invalid date gives 41, since its year reads as 0 and QDate::daysTo returns 0 for it.
int dayCycleNumber(const QDate &d)
{
    const int year = d.year();
    // The tables keep step with the days from 1901 to 2099. Elsewhere (1900, whose
    // row is shared with 1980, and the years without a 29 February every fourth
    // year) the number is counted straight from 31 January 1900, number 41.
    if (year < 1901 || year > 2099)
        return mod(QDate(1900, 1, 31).daysTo(d) + 40, 60) + 1;
    // Row 0 holds 9 once filled, so 0 there means the tables are still empty. Not every row could
    // serve as this test: 1921 holds a real 0.
    if (DayCycleYearBase(0) == 0)
        FillDayCycleTables();
    // 1 March 2000 uses row 100 mod 80 = 20, so 54 + 59 + 1 = 114; the leap day makes 115, which
    // the loop brings down to 55.
    int n = DayCycleYearBase(mod(year - 1900, 80)) + DayCycleMonthBase(d.month() - 1) + d.day();
    n += leapDayPassed(d);
    // Subtracting while above 60, rather than taking a remainder, keeps 60 as 60. The day adds at
    // least 1, so the result is never 0.
    while (n > 60)
        n -= 60;
    return n;
}

int dayCycleDifference(const QDate &birth, const QDate &day)
{
    const int b = dayCycleNumber(birth);
    const int n = dayCycleNumber(day);
    // Birth 10 and day 4 give 4 - 10 = -6, raised to 54; birth 11 and day 4 give 11 - 4 = 7. The
    // result always fits the range aspectsOf accepts.
    int r = (b % 2 == 0) ? n - b : b - n;
    while (r < 0)
        r += 60;
    return r;
}

// --- the aspects ---

namespace {
// Captions and Texts share one index, which is also the number stored in the aspect table, so
// reordering one means changing all three and LegendOrder.
const char *const Captions[AspectCount] = { "Auspicious", "Obstacles", "Prosperity", "Romance", "Progress",
    "Travelling", "Health", "Inauspicious", "Relaxing" };
const char *const Texts[AspectCount] = { "Very Auspicious Day", "Beware of Problems", "Good Day for Finance and Wealth",
    "Romance is in the Air", "Good Day for Getting things Done", "Good Day for Travelling",
    "Good for Family and Health", "Generally a Bad Day", "Time for Recreation and Relaxation" };

struct AspectRow {
    std::initializer_list<int> distances;
    int first;
    int second;
};

std::array<Aspects, 60> buildAspectTable()
{
    static const AspectRow rows[] = {
        { { 0 }, 3, 6 },
        { { 2, 14, 26, 38, 50 }, 0, 5 },
        { { 3, 27, 39 }, 1, 3 },
        { { 6 }, 4, 7 },
        { { 11, 35 }, 0, 6 },
        { { 15 }, 3, 4 },
        { { 16, 20, 34, 36, 40, 56 }, 0, 2 },
        { { 23, 47, 59 }, 6, 8 },
        { { 30, 52 }, 2, 4 },
        { { 51 }, 0, 3 },
        { { 4, 8, 12, 24, 28, 32, 44, 48 }, 2, -1 },
        { { 7, 13, 17, 19, 29, 37, 49, 53 }, 8, -1 },
        { { 9, 33, 57 }, 1, -1 },
        { { 18, 54 }, 7, -1 },
        { { 21, 45 }, 4, -1 },
        { { 1, 5, 10, 22, 25, 31, 41, 42, 43, 46, 55, 58 }, 0, -1 },
    };
    // Each distance 0..59 appears once in the rows. One left out would silently keep the default
    // of Aspects and read as entry 0, Auspicious; one listed twice would take the later row.
    std::array<Aspects, 60> table {};
    for (const AspectRow &row : rows) {
        for (int r : row.distances)
            table[static_cast<size_t>(r)] = Aspects { row.first, row.second };
    }
    return table;
}
} // namespace

const std::array<int, AspectCount> LegendOrder = { 0, 3, 6, 2, 4, 5, 8, 1, 7 };

QString aspectCaption(int k)
{
    if (k < 0 || k >= AspectCount)
        QvRuntime::raiseSubscript();
    return QString::fromLatin1(Captions[k]);
}

QString aspectText(int k)
{
    if (k < 0 || k >= AspectCount)
        QvRuntime::raiseSubscript();
    return QString::fromLatin1(Texts[k]);
}

Aspects aspectsOf(int r)
{
    // Built on the first call and kept for later ones.
    static const std::array<Aspects, 60> table = buildAspectTable();
    if (r < 0 || r >= 60)
        QvRuntime::raiseSubscript();
    return table[static_cast<size_t>(r)];
}

// --- the month grid ---

int firstCell(const QDate &firstOfMonth)
{
    return firstOfMonth.dayOfWeek() - 1;
}

// Must wrap as calendarPage does, or a day would be sought in a different cell from the one it
// fills. With the 1st on a Saturday, the 31st gives 5 + 30 = 35 and lands in cell 0.
int calendarCell(const QDate &firstOfMonth, int day)
{
    return (firstCell(firstOfMonth) + day - 1) % CalendarCells;
}

namespace {
// The mark of a day given the first names of those whose birthday it is, in directory order.
DayMark markWith(const QDate &d, const QDate &today, const QStringList &birthdays)
{
    DayMark mark;
    // Later steps overwrite slot but extend tip, so a birthday's colour wins over a special day's,
    // and that over today's red. The today flag survives the overwriting.
    if (d == today) {
        mark.slot = PaletteRed;
        mark.today = true;
        mark.tip = QStringLiteral("Today : ");
    }
    const int row = d.year() - 1900;
    const QDate newYear = (row >= 0 && row < YearCount) ? NewYearDates(row) : QDate();
    // Day and month suffice here because row already comes from the year of d. A match skips the
    // special-day lookup, so the New Year hides a special day on the same date.
    if (newYear.isValid() && newYear != QvDates::zeroDate() && newYear.day() == d.day()
        && newYear.month() == d.month()) {
        mark.slot = PaletteYellow;
        mark.tip += QStringLiteral("Chinese New Year");
    } else {
        const int special = SpecialDayRow(d.day(), d.month());
        if (special >= 0) {
            mark.slot = SpecialDayKinds(special);
            mark.tip += SpecialDayNames(special);
        }
    }
    for (const QString &first : birthdays) {
        mark.slot = PaletteCyan;
        // A name directly follows the "Today : " prefix, which ends in a space; after a special
        // day or another birthday it needs the comma.
        if (!mark.tip.isEmpty() && !mark.tip.endsWith(QLatin1Char(' ')))
            mark.tip += QStringLiteral(", ");
        mark.tip += first + QStringLiteral("'s Birthday");
    }
    // Nothing was appended, so the dangling colon is dropped.
    if (mark.tip == QStringLiteral("Today : "))
        mark.tip = QStringLiteral("Today");
    return mark;
}
} // namespace

// Scans the directory on every call, unlike calendarPage. A 29 February birthday matches only in
// leap years.
DayMark dayMark(const QDate &d, const QDate &today)
{
    QStringList birthdays;
    for (int k = 0; k < PersonCount; ++k) {
        if (BirthDate(k).day() == d.day() && BirthDate(k).month() == d.month())
            birthdays << FirstName(k);
    }
    return markWith(d, today, birthdays);
}

CalendarPage calendarPage(const QDate &firstOfMonth, const QDate &birth, const QDate &today)
{
    CalendarPage page;
    page.month = firstOfMonth;
    const int days = firstOfMonth.daysInMonth();
    // The directory is read once for the whole month.
    std::array<QStringList, 32> birthdays;
    // Names are grouped by day of the month, index 0 staying unused, and keep their directory
    // order within a day.
    for (int k = 0; k < PersonCount; ++k) {
        const QDate &b = BirthDate(k);
        if (b.isValid() && b.month() == firstOfMonth.month())
            birthdays[static_cast<size_t>(b.day())] << FirstName(k);
    }
    int q = firstCell(firstOfMonth);
    for (int t = 1; t <= days; ++t) {
        const QDate d(firstOfMonth.year(), firstOfMonth.month(), t);
        CalendarCell &cell = page.cells[static_cast<size_t>(q)];
        cell.day = t;
        cell.mark = markWith(d, today, birthdays[static_cast<size_t>(t)]);
        cell.aspects = aspectsOf(dayCycleDifference(birth, d));
        // In a 31-day month starting on a Sunday the 29th takes cell 34, and the 30th and 31st
        // wrap to cells 0 and 1. These lie before the 1st, so no day is overwritten.
        q = (q + 1) % CalendarCells;
    }
    return page;
}

// --- the month's hexagram ---

MonthHexagram monthHexagram(int month)
{
    // upper, lower, first solar term, term in the caption
    static const int rows[12][4] = {
        { 1, 2, 40, 41 },
        { 1, 3, 18, 18 },
        { 6, 3, 20, 21 },
        { 2, 3, 22, 23 },
        { 3, 3, 24, 24 },
        { 3, 7, 26, 27 },
        { 3, 5, 28, 29 },
        { 3, 1, 30, 30 },
        { 7, 1, 32, 33 },
        { 5, 1, 34, 35 },
        { 1, 1, 36, 36 },
        { 1, 6, 38, 39 },
    };
    if (month < 1 || month > 12)
        QvRuntime::raiseSubscript();
    const int *r = rows[month - 1];
    MonthHexagram h;
    h.upper = r[0];
    h.lower = r[1];
    h.hexagram = HexagramTable(h.upper, h.lower);
    h.termRow = r[2];
    // Equals termRow or termRow + 1, so the caption names one of the two terms that
    // monthHexagramTip shows: January has 40 and 41, February 18 and 18.
    h.captionRow = r[3];
    return h;
}

QString monthHexagramCaption(int month)
{
    const MonthHexagram h = monthHexagram(month);
    return HexagramNames(h.hexagram) + QStringLiteral(" : ") + HexagramTitles(h.hexagram) + QStringLiteral("  (")
        + SpecialDayNames(h.captionRow) + QStringLiteral(")");
}

QString monthHexagramTip(int month)
{
    const MonthHexagram h = monthHexagram(month);
    return HexagramNames(h.hexagram) + QStringLiteral(" : ") + HexagramTitles(h.hexagram) + QStringLiteral("  (")
        + TextAfterColon(SpecialDayNames(h.termRow)) + QStringLiteral(" / ")
        + TextAfterColon(SpecialDayNames(h.termRow + 1)) + QStringLiteral(")");
}

QString trigramCaption(int trigram)
{
    return TrigramNames(trigram) + QStringLiteral(" : ") + TrigramImages(trigram);
}

// --- the Chinese double hours ---

int chineseHourOfClock(int hour)
{
    // Adding 1 first joins 23:00 to the hour after midnight: 23 and 0 both give 0, 1 and 2 give 1,
    // and 22 gives 11.
    return ((hour + 1) % 24) / 2;
}

QString hourTip(int i)
{
    // The remainder handles midnight: i = 0 starts at 23 and ends in hour 0, while i = 11 gives 45
    // mod 24 = 21 and ends in hour 22.
    const int s = (23 + 2 * i) % 24;
    const int e = (s + 1) % 24;
    return QStringLiteral("Hour of the ") + AnimalNames(i) + QStringLiteral(" - ") + QvDates::twoDigits(s)
        + QStringLiteral(":00 to ") + QvDates::twoDigits(e) + QStringLiteral(":59");
}

// At 14:30 the result is 30 / 120 + 0.5 = 0.75, as that double hour began at 13:00. The result
// stays below 1.
double hourFraction(int hour, int minute)
{
    // The second clock hour of a double hour starts half way along it.
    return minute / 120.0 + (((hour + 1) % 24) % 2 == 1 ? 0.5 : 0.0);
}

int activityStar(const QDate &d)
{
    return ActivityStarRow(ChineseMonth(d, 0), DayStem(d));
}

// --- the daily almanac ---

int monthBranch(const QDate &d)
{
    return ChineseMonth(d, 0) % 12;
}

// The difference can be negative and must wrap: day branch 2 in a month of branch 5 gives -3,
// which is officer 9.
int dayOfficer(const QDate &d)
{
    return mod(DayBranch(d) - monthBranch(d), 12);
}

QChar officerLetter(int officer)
{
    // 65 is the code of "A", so officer 0 gives A and officer 11 gives L, matching the letters in
    // the activity rows.
    return QChar(65 + officer);
}

QStringList goodActivities(int officer)
{
    QStringList out;
    for (int i = 0; i < ActivityCount; ++i) {
        if (ActivityGoodOfficers(i).contains(officerLetter(officer)))
            out << Activities(i);
    }
    return out;
}

QStringList badActivities(int officer)
{
    QStringList out;
    for (int i = 0; i < ActivityCount; ++i) {
        if (ActivityBadOfficers(i).contains(officerLetter(officer)))
            out << Activities(i);
    }
    return out;
}

// Good letters are tested first, and the order matters for "Having a Party", which has H in both
// strings: officer H gives Lucky, while G gives VeryBad. G, H and L darken the shade only when the
// activity lists them as bad.
Shade activityShade(int officer, int activity)
{
    const QChar letter = officerLetter(officer);
    if (ActivityGoodOfficers(activity).contains(letter))
        return Shade::Lucky;
    if (ActivityBadOfficers(activity).contains(letter))
        return QStringLiteral("GHL").contains(letter) ? Shade::VeryBad : Shade::Unlucky;
    return Shade::Ordinary;
}

bool clashes(const QDate &birth, const QDate &day)
{
    const int row = YearIndex(birth);
    if (row < 0)
        return false;
    const int p = YearAnimals(row) - 1;
    // Both values are zero-based positions on a circle of twelve, so opposite animals differ by
    // exactly 6 either way, as 2 and 8 do.
    return std::abs(DayBranch(day) - p) == 6;
}

AlmanacPage almanacPage(const QDate &firstOfMonth, int activity)
{
    AlmanacPage page;
    page.month = firstOfMonth;
    page.first = firstOfMonth.dayOfWeek() - 1;
    const int days = firstOfMonth.daysInMonth();
    for (int t = 1; t <= days; ++t) {
        // 37 cells hold the longest case, a 31-day month starting in cell 6 and ending in cell 36,
        // so nothing wraps here as it does in calendarPage.
        AlmanacCell &cell = page.cells[static_cast<size_t>(page.first + t - 1)];
        cell.day = t;
        cell.officer = dayOfficer(QDate(firstOfMonth.year(), firstOfMonth.month(), t));
        if (activity >= 0)
            cell.shade = activityShade(cell.officer, activity);
    }
    return page;
}

// --- the daily elements ---

int sixtyCycleNumber(int stem, int branch)
{
    // Stem and branch step together, as in the cycle itself: stem 2 with branch 0 is first met at
    // i = 13. A pair that never meets falls through to 0.
    int s = 0;
    int b = 0;
    for (int i = 1; i <= 60; ++i) {
        if (s == stem && b == branch)
            return i;
        s = (s + 1) % 10;
        b = (b + 1) % 12;
    }
    return 0;
}

int kiYearNumber(int yearRow)
{
    // The number falls by one each year and returns to 9 after 1: row 0 gives 10 - 9 = 1, row 1
    // gives 9 and row 8 gives 2. Adding 9 keeps k at 1 or more.
    int k = yearRow + 9;
    while (k > 9)
        k -= 9;
    return 10 - k;
}

Pillars pillars(const QDate &d)
{
    Pillars p;
    p.yearRow = YearIndex(d);
    if (p.yearRow < 0)
        return p;
    p.yearStem = YearStems(p.yearRow) - 1;
    p.yearBranch = YearAnimals(p.yearRow) - 1;
    // 1864 opens a sixty-year cycle, so 1984 gives 120 mod 60 + 1 = 1.
    p.yearCycle = mod(YearNumbers(p.yearRow) - 1864, 60) + 1;
    p.monthBranch = monthBranch(d);
    p.monthStem = MonthStem(d);
    p.monthCycle = sixtyCycleNumber(p.monthStem, p.monthBranch);
    p.dayStem = DayStem(d);
    p.dayBranch = DayBranch(d);
    p.dayCycle = sixtyCycleNumber(p.dayStem, p.dayBranch);
    p.kiYear = kiYearNumber(p.yearRow);
    // The month number needs kiYear, and the house needs both, so these three lines must keep
    // their order.
    p.kiMonth = MonthStar(d, p.kiYear);
    p.kiHouse = StarPalace(p.kiYear, p.kiMonth);
    return p;
}

// Asking for day 31 in February 2023 gives the 28th. Only the day is adjusted, so year and month
// must already be valid.
QDate dayInMonth(int year, int month, int day)
{
    const QDate first(year, month, 1);
    return QDate(year, month, std::clamp(day, 1, first.daysInMonth()));
}

// --- the fortune reading ---

int ageOn(const QDate &birth, const QDate &day)
{
    int age = day.year() - birth.year();
    // The birthday of this year; 29 February rolls over to 1 March in a common year.
    const QDate birthday = QDate(day.year(), birth.month(), 1).addDays(birth.day() - 1);
    // Someone born on 10 May 1990 is still 29 on 9 May 2020, as the year difference of 30 counts a
    // birthday not yet reached.
    if (birthday > day)
        --age;
    return std::max(age, 0);
}

int luckyStar(int age)
{
    // Repeats every nine years: age 45 gives 0 and age 47 gives 2.
    return age % 9;
}

int luckyGod(int age)
{
    return age % 12;
}

} // namespace QvMonthPage
