#pragma once
// The Four Pillars of a birth and the balance of their eight symbols. Pure
// functions: they read the calendar settings (CalYear, AstroKi) at call time
// and the tables filled at start-up, and write no shared state. The
// horoscope shows their results; the calendar, almanac, daily elements and
// reports read the pillars of any date the same way.

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <array>

namespace QvGlobal {

// A heavenly stem (StemIndex 0..9) and an earthly branch (BranchIndex 0..11).
struct Pillar {
    qint16 stem = 0;
    qint16 branch = 0;
    friend bool operator==(const Pillar &, const Pillar &) = default;
};

// The year, month and day pillars of a date.
struct DatePillars {
    // The YearRow of the Chinese year holding the date (YearIndex), -1 when no
    // row holds it; the year pillar is then stem 0 and branch 0.
    qint16 row = -1;
    // ChineseMonth(d, 0): 0..12 for solar months, 0..11 for lunar months.
    qint16 monthNumber = 0;
    Pillar year;
    Pillar month; // branch monthNumber mod 12, stem MonthStem(d)
    Pillar day; // DayStem(d), DayBranch(d)
};

DatePillars DatePillarsOf(const QDate &d);

// The branch of the double hour of a birth-hour band (BirthHourBand): bands
// -1 (00:00-00:59) and 11 (23:00-23:59) are the Rat's hour 0, band k (0..10)
// is hour k + 1. Other bands wrap round the twelve branches.
qint16 HourBranch(int hourBand);

// The stem of an hour: the day's stem sets the Rat hour's stem (Chia and Chi
// days begin with Chia), and each later hour takes the next stem.
qint16 HourStem(int dayStem, int hourBranch);

// The four pillars of a birth on this date in this hour band.
struct FourPillars {
    qint16 row = -1; // as DatePillars::row
    Pillar year;
    Pillar month;
    Pillar day;
    Pillar hour;
};

FourPillars BirthPillars(const QDate &birth, int hourBand);

// The eight symbols of the four pillars, in the slots of SymbolPolarity and
// SymbolElement.
enum SymbolSlot : int {
    YearAnimalSlot = 0,
    DayStemSlot = 1,
    MonthAnimalSlot = 2,
    YearStemSlot = 3,
    HourAnimalSlot = 4,
    MonthStemSlot = 5,
    DayAnimalSlot = 6,
    HourStemSlot = 7,
};
constexpr int SymbolCount = 8;

// The yin and yang and the five elements of the eight symbols.
struct SymbolBalance {
    std::array<QString, SymbolCount> polarity; // "Yin" or "Yang"
    std::array<QString, SymbolCount> element; // an element name
    int yin = 0;
    int yang = 0;
    // Symbols per FiveElementIndex (Wood, Fire, Earth, Metal, Water).
    std::array<int, 5> counts {};
    // FiveElementIndex of the year animal's element; -1 when its name is none of the five.
    int yearAnimalElement = -1;
    // The element with the most symbols, three or more (the earlier of equal
    // counts); when none has three, the year stem's element stands in and
    // dominantByCount is false.
    int dominant = 0;
    bool dominantByCount = false;
};

// Polarity from the attribute tables (year and hour animals, day and month
// stems) or from the index itself, even being Yang (month and day animals,
// year and hour stems); the tables agree. Elements from the animal attributes
// and from the stem, two stems an element.
SymbolBalance BalanceOf(const FourPillars &pillars);

} // namespace QvGlobal
