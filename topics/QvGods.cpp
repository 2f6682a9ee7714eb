/*
 * Lays out twelve names from the LuckyGods table, each with its rating, above and beside three
 * short texts. The tables are read while the page is being built, so they must be filled before it
 * is created.
 */
#include "QvGods.h"

#include "QvControls.h"
#include "QvGlobal.h"
#include "QvTables.h"

using namespace QvGlobal;

namespace {
// The page's reading, top to bottom.
const char *const About = "Alongside the nine stars, twelve gods take turns over the years of a life, one for "
                          "each year of the twelve-year cycle of the animals, counted by age.";
const char *const Colours = "Red marks the luckiest gods, then yellow, green and cyan; grey warns of a hard year.";
const char *const Hint = "Point at a god to read the fortune of its year.";
} // namespace

QvGods::QvGods(QWidget *parent)
    : QvComputedPage({ QStringLiteral("QvGods"), QStringLiteral("The Twelve Yearly Gods"), 0xC0FFC0,
                         QStringLiteral("Label1"), QStringLiteral("Feng Shui Topics"), QStringLiteral("Command3") },
        parent)
{
    // Fills two columns of six, top to bottom: k 7 is column 1, row 1, at left 2280, top 810. The
    // second column ends at 4200, which leaves room for the hint at 4440.
    for (int k = 0; k < 12; ++k)
        ratedLabel(k, LuckyGods(k), LuckyGodRatings(k), 240 + 2040 * (k / 6), 480 + 330 * (k % 6), 1920, 285);
    reading(QStringLiteral("Label2"), 240, 2520, 5670, 510, QString::fromLatin1(About));
    reading(QStringLiteral("Label3"), 240, 3060, 4320, 420, QString::fromLatin1(Colours), 0x800000, false, true);
    reading(QStringLiteral("Label5"), 4440, 480, 1470, 1020, QString::fromLatin1(Hint), 0xFF0000, false, true);
    centreOverMain();
    showTopicTitle();
}
