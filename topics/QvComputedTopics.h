#pragma once
// What the computed topic pages work out from the reference tables, kept apart
// from the pages so each result can be checked by hand: the years of the
// calendar, the element cycles round the pentagon, the stepping of the stems
// page and of the yin and yang pictures, the colour of a rating, the marks of
// the enhancements page and the items of the Tao sayings list.

#include <QString>
#include <QStringList>

#include <array>

#include "QvRuntime.h"

namespace QvGlobal {
// The 30 yin and yang pairs (0 To 50, rows 0..29), refilled by every opening
// of the yin and yang page and kept after it closes.
extern QvRuntime::QvArray<QString> YinWords;
extern QvRuntime::QvArray<QString> YangWords;
void FillYinYangWords();
} // namespace QvGlobal

namespace QvComputedTopics {

// The Gregorian years of the calendar rows 0 to YearCount - 2, as "1900".."2049":
// item i is YearRow i.
QStringList yearItems();
// The item holding this Gregorian year, -1 when none does.
int yearItemOf(int year);

// What the years page shows for a YearRow.
struct YearFacts {
    QString newYear; // "d mmmm"
    int animal = 0; // BranchIndex
    int stem = 0; // StemIndex
    QString animalName, branchName, cycleName, element;
    int cyclePosition = 0; // 1..60
    QString stemNature, stemName, stemTip, season, point, planet, balance;
};
YearFacts yearFacts(int row);

// The four element cycles: 0 Productive, 1 Destructive, 2 Controlling, 3 Dissolving.
struct ElementCycle {
    QString item; // the list's text
    QString word; // the middle of the pentagon
    QString explanation;
    std::array<int, 5> order; // FiveElementIndex at each corner, the top first, then clockwise
};
constexpr int ElementCycleCount = 4;
ElementCycle elementCycle(int k);

// A value stepped by delta within 0..count-1, wrapping at both ends.
int stepWrapped(int value, int delta, int count);

// The palette slot of a rating 0 (worst) to 4 (best); a subscript error outside.
int ratingPaletteSlot(int rating);

// The mark of each element's box on the enhancements page: -1 for none, else the
// number of the legend picture it copies (1 "increase", 0 "decrease").
// inauspicious below 0 marks nothing; relations are the location's element, its
// producer, its destroyer and the element it produces.
std::array<int, 5> enhancementMarks(int inauspicious, const std::array<int, 4> &relations);

// The Tao sayings list: the text of saying (r, c) and the cell of an item's datum.
QString taoItem(int r, int c);
int taoDatum(int r, int c);
void taoCell(int datum, int &r, int &c);

} // namespace QvComputedTopics
