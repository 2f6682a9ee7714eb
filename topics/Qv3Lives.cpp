/*
 * Builds a dialog page with nine rated stars in a column on the left and three readings on the
 * right. Everything happens in the constructor: the base class makes the frame, the shared tables
 * supply each star's text and rating, and the last two calls centre the page and swap the designed
 * heading for the current topic title.
 */
#include "Qv3Lives.h"

#include "QvControls.h"
#include "QvGlobal.h"
#include "QvTables.h"

using namespace QvGlobal;

namespace {
// The page's reading, top to bottom.
const char *const About = "In the Three Lives horoscope one of nine stars rules each year of a life, in turn "
                          "by the person's age: the cycle starts again every nine years.";
const char *const Colours = "Each star is coloured by its fortune, from red for the luckiest through yellow, "
                            "green and cyan to grey for the most difficult.";
const char *const Hint = "Point at a star to read the fortune it brings.";
} // namespace

Qv3Lives::Qv3Lives(QWidget *parent)
    : QvComputedPage({ QStringLiteral("Qv3Lives"), QStringLiteral("The Three Lives Horoscope"), 0xFFC0C0,
                         QStringLiteral("Label1"), QStringLiteral("Feng Shui Topics"), QStringLiteral("Command3") },
        parent)
{
    // Rows start 330 twips apart and are 285 tall, which leaves gaps of 45. The last one starts at
    // 480 + 8 * 330 = 3120 and ends at 3405, just above the top of the Close button at 3480.
    for (int k = 0; k < 9; ++k)
        ratedLabel(k, LuckyStars(k), LuckyStarRatings(k), 240, 480 + 330 * k, 2160, 285);
    reading(QStringLiteral("Label2"), 2640, 480, 3270, 1020, QString::fromLatin1(About));
    reading(QStringLiteral("Label3"), 2640, 1560, 3270, 1020, QString::fromLatin1(Colours), 0x800000, false, true);
    reading(QStringLiteral("Label5"), 2640, 2700, 3270, 510, QString::fromLatin1(Hint), 0xFF0000, false, true);
    centreOverMain();
    showTopicTitle();
}
