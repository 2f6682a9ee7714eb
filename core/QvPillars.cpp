/*
 * Turns a date and a birth-hour band into four stem and branch pairs, then tallies the polarity
 * and element of the eight symbols they give. The calendar lookup supplies year, month and day;
 * the hour is computed from the band and the day's stem. The balance step works only on the
 * finished pillars and the attribute tables.
 */
#include "QvPillars.h"

#include "QvCalendar.h"
#include "QvCalendarTables.h"
#include "QvHelpers.h"
#include "QvSymbolTables.h"

namespace QvGlobal {

using QvRuntime::mod;

namespace {

QString parityPolarity(int index)
{
    return index % 2 == 0 ? QStringLiteral("Yang") : QStringLiteral("Yin");
}

void animalSymbol(SymbolBalance &b, int slot, int branch, bool byParity)
{
    b.polarity[slot] = byParity ? parityPolarity(branch) : ListItem(AnimalAttributes(branch), 2);
    b.element[slot] = ListItem(AnimalAttributes(branch), 0);
}

// Halving the index pairs neighbouring stems, so 6 and 7 both give element 3.
void stemSymbol(SymbolBalance &b, int slot, int stem, bool byParity)
{
    b.polarity[slot] = byParity ? parityPolarity(stem) : ListItem(StemAttributes(stem), 4);
    b.element[slot] = ElementNames(stem / 2);
}

} // namespace

DatePillars DatePillarsOf(const QDate &d)
{
    const ChineseDay c = ChineseDayOf(d);
    DatePillars p;
    p.row = c.row;
    p.monthNumber = c.month;
    // Without a row the year stays at stem 0, branch 0, which is also a valid pair; only row tells
    // them apart.
    if (c.row >= 0) {
        p.year.stem = static_cast<qint16>(YearStems(c.row) - 1);
        p.year.branch = static_cast<qint16>(YearAnimals(c.row) - 1);
    }
    // Month 12 is December's Rat month, the same branch as month 0.
    p.month.branch = static_cast<qint16>(c.month % 12);
    p.month.stem = c.monthStem;
    p.day.stem = c.dayStem;
    p.day.branch = c.dayBranch;
    return p;
}

qint16 HourBranch(int hourBand)
{
    // The sum is widened first, so the largest int cannot overflow.
    return static_cast<qint16>(mod(static_cast<long long>(hourBand) + 1, 12));
}

qint16 HourStem(int dayStem, int hourBranch)
{
    // Days five stems apart share their hour stems.
    return static_cast<qint16>(mod(2LL * mod(dayStem, 5) + hourBranch, 10));
}

FourPillars BirthPillars(const QDate &birth, int hourBand)
{
    const DatePillars d = DatePillarsOf(birth);
    FourPillars p;
    p.row = d.row;
    p.year = d.year;
    p.month = d.month;
    p.day = d.day;
    p.hour.branch = HourBranch(hourBand);
    // Needs the day stem and hour branch set above. Bands -1 and 11 of one date get the same hour
    // pillar, as the day does not advance at 23:00.
    p.hour.stem = HourStem(p.day.stem, p.hour.branch);
    return p;
}

SymbolBalance BalanceOf(const FourPillars &pillars)
{
    SymbolBalance b;
    animalSymbol(b, YearAnimalSlot, pillars.year.branch, false);
    stemSymbol(b, DayStemSlot, pillars.day.stem, false);
    animalSymbol(b, MonthAnimalSlot, pillars.month.branch, true);
    stemSymbol(b, YearStemSlot, pillars.year.stem, true);
    animalSymbol(b, HourAnimalSlot, pillars.hour.branch, false);
    stemSymbol(b, MonthStemSlot, pillars.month.stem, false);
    animalSymbol(b, DayAnimalSlot, pillars.day.branch, true);
    stemSymbol(b, HourStemSlot, pillars.hour.stem, true);

    for (int i = 0; i < SymbolCount; ++i) {
        // Anything but "Yin" counts as Yang, so the two totals always add up to eight.
        if (b.polarity[i] == QLatin1String("Yin"))
            ++b.yin;
        else
            ++b.yang;
        for (int e = 0; e < 5; ++e) {
            if (b.element[i] == ElementNames(e)) {
                ++b.counts[e];
                if (i == YearAnimalSlot)
                    b.yearAnimalElement = e;
            }
        }
    }

    int best = 0;
    for (int e = 0; e < 5; ++e) {
        // The strict comparison keeps the earlier element on a tie: counts 1, 3, 3, 1, 0 give 1.
        if (b.counts[e] >= 3 && b.counts[e] > best) {
            b.dominant = e;
            best = b.counts[e];
            b.dominantByCount = true;
        }
    }
    if (!b.dominantByCount)
        b.dominant = pillars.year.stem / 2;
    return b;
}

} // namespace QvGlobal
