/*
 * Turns a table row, a list index or a grid cell into the texts, indexes and numbers that the
 * topic pages display. Apart from YinWords and YangWords, which FillYinYangWords refills, the
 * functions store no results here and build each answer afresh from the shared tables. List
 * positions carry meaning: yearItems and yearItemOf walk the same rows, and taoDatum and taoCell
 * undo each other.
 */
#include "QvComputedTopics.h"

#include <QLocale>

#include "QvCalendar.h"
#include "QvGlobal.h"
#include "QvHelpers.h"
#include "QvTables.h"

using QvRuntime::QvArray;

namespace QvGlobal {

QvArray<QString> YinWords(0, 50);
QvArray<QString> YangWords(0, 50);

void FillYinYangWords()
{
    // Rows 0 to 29 are overwritten on each call and rows 30 to 50 are left alone, so calling this
    // again gives the same result.
    static const char *const pairs[30][2] = {
        { "The Tiger", "The Dragon" }, // 0
        { "Female", "Male" },
        { "Passive", "Active" },
        { "The Moon", "The Sun" },
        { "The Rain", "The Sunshine" },
        { "Even Numbers", "Odd Numbers" }, // 5
        { "Earth", "Heaven" },
        { "The Water", "The Mountains" },
        { "The Winter", "The Summer" },
        { "The Cold", "The Heat" },
        { "Dark", "Light" }, // 10
        { "Black", "White" },
        { "Quiet", "Noise" },
        { "Negative", "Positive" },
        { "Night", "Day" },
        { "Matter", "Spirit" }, // 15
        { "Soft", "Hard" },
        { "Wet", "Dry" },
        { "Introvert", "Extrovert" },
        { "Rectangular", "Square" },
        { "Oval", "Circular" }, // 20
        { "Thin", "Broad" },
        { "Tall", "Short" },
        { "Weak", "Strong" },
        { "Slow", "Quick" },
        { "Sugar", "Salt" }, // 25
        { "Blue", "Red" },
        { "Green", "Orange" },
        { "Carpet", "Marble" },
        { "Curtains", "Shutters" },
    };
    for (int r = 0; r < 30; ++r) {
        YinWords(r) = QString::fromLatin1(pairs[r][0]);
        YangWords(r) = QString::fromLatin1(pairs[r][1]);
    }
}

} // namespace QvGlobal

using namespace QvGlobal;

namespace QvComputedTopics {

QStringList yearItems()
{
    QStringList items;
    for (int r = 0; r <= YearCount - 2; ++r)
        items << QStringLiteral("%1").arg(YearNumbers(r), 4, 10, QLatin1Char('0'));
    return items;
}

// Scans the same rows as yearItems, so the row found can be used directly as the list position.
int yearItemOf(int year)
{
    for (int r = 0; r <= YearCount - 2; ++r) {
        if (YearNumbers(r) == year)
            return r;
    }
    return -1;
}

YearFacts yearFacts(int row)
{
    YearFacts f;
    // Month names in English whatever the user's locale: the page is English throughout.
    f.newYear = QLocale::c().toString(NewYearDates(row), QStringLiteral("d MMMM"));
    // The table numbers animals and stems from 1, while the name tables below are read from 0,
    // hence the subtraction.
    f.animal = YearAnimals(row) - 1;
    f.stem = YearStems(row) - 1;
    f.animalName = AnimalNames(f.animal);
    f.branchName = BranchNames(f.animal);
    f.cycleName = CycleYearName(row);
    // CyclePosition takes no row, so it is read straight after CycleYearName(row); keep these two
    // lines together and in this order.
    f.cyclePosition = CyclePosition;
    f.element = QStringLiteral("Element: ") + ElementNames(AnimalElement(f.animal).toInt());
    f.stemNature = StemNatures(f.stem);
    f.stemName = StemNames(f.stem);
    f.stemTip = f.stemName + QStringLiteral(" [") + f.stemNature + QStringLiteral("]");
    // One text holds several attributes; items 0, 1, 2 and 4 are shown and item 3 is passed over.
    const QString &a = StemAttributes(f.stem);
    f.season = QStringLiteral("Season: ") + ListItem(a, 0);
    f.point = QStringLiteral("Point: ") + ListItem(a, 1);
    f.planet = QStringLiteral("Planet: ") + ListItem(a, 2);
    f.balance = QStringLiteral("Balance: ") + ListItem(a, 4);
    return f;
}

ElementCycle elementCycle(int k)
{
    // Built once, on the first call, and handed out by value, so a caller cannot alter the table.
    // The last member lists elements by corner: cycle 1 puts element 2 at corner 1 and element 4
    // at corner 2.
    static const QvArray<ElementCycle> cycles(0, ElementCycleCount - 1,
        {
            { QStringLiteral("Productive"), QStringLiteral("Helps"),
                QStringLiteral("Each Element Supports the Next Element in Sequence"), { 0, 1, 2, 3, 4 } },
            { QStringLiteral("Destructive"), QStringLiteral("Hinders"),
                QStringLiteral("Each Element Hinders the Next Element in Sequence"), { 0, 2, 4, 1, 3 } },
            { QStringLiteral("Controlling"), QStringLiteral("Controls"),
                QStringLiteral("Each Element Controls the Next Element in Sequence"), { 3, 1, 4, 2, 0 } },
            { QStringLiteral("Dissolving"), QStringLiteral("Dissolves"),
                QStringLiteral("Each Element Dissolves the Next Element in Sequence"), { 1, 0, 4, 3, 2 } },
        });
    return cycles(k);
}

int stepWrapped(int value, int delta, int count)
{
    // A plain % would keep the sign in C++, where -1 % 10 is -1, and so could not wrap a step back
    // from 0.
    return QvRuntime::mod(value + delta, count);
}

int ratingPaletteSlot(int rating)
{
    // The best rating, 4, takes slot 0 and the worst, 0, takes slot 6; slots 4 and 5 are never
    // returned.
    static const QvArray<int> slotOf(0, 4, { 6, 3, 2, 1, 0 });
    return slotOf(rating);
}

std::array<int, 5> enhancementMarks(int inauspicious, const std::array<int, 4> &relations)
{
    std::array<int, 5> marks { -1, -1, -1, -1, -1 };
    if (inauspicious < 0)
        return marks;
    // Element and producer gain for a good room; destroyer and dissolver weaken it.
    const QvArray<int> box(0, 4);
    for (int k = 0; k < 4; ++k) {
        const int e = relations[static_cast<size_t>(k)];
        (void)box(e); // an element outside 0..4 is a subscript error, not a stray write
        // With inauspicious 0 and relations 0, 4, 3, 1, elements 0 and 4 get 1, elements 3 and 1
        // get 0, and element 2 keeps -1. With inauspicious 1 the ones and zeros change places.
        marks[static_cast<size_t>(e)] = k < 2 ? 1 - inauspicious : inauspicious;
    }
    return marks;
}

QString taoItem(int r, int c)
{
    // Cells are numbered from 1, nine to a row: r 2, c 3 gives 22.
    const int n = 9 * r + c + 1;
    const QString number = n < 10 ? QStringLiteral("  ") + QString::number(n) : QString::number(n);
    return number + QStringLiteral(" : ") + TextBeforeColon(TaoReadings(r, c));
}

int taoDatum(int r, int c)
{
    // The datum is not the printed number: cell (2, 3) prints as 22 but has datum 23. Packing in
    // tens comes apart again in taoCell as long as r is not negative and c stays within 0 to 9.
    return 10 * r + c;
}

void taoCell(int datum, int &r, int &c)
{
    r = datum / 10;
    c = datum % 10;
}

} // namespace QvComputedTopics
