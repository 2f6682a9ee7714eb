/*
 * Builds a page with a grid from addLoShuGrid() on the left and explanatory texts beside and below
 * it. The texts are fixed; the page is centred and its title shown once the children are in place.
 */
#include "QvKi.h"

#include "QvControls.h"

namespace {
// The page's reading, top to bottom.
const char *const About = "Nine Star Ki is a Japanese astrology grown from the Lo Shu square and the "
                          "I Ching. The nine stars fly through the square year by year and month by month.";
const char *const Numbers = "A chart has three numbers: the Principal number of the birth year, for the "
                            "deep nature; the Character number of the birth month, for the way one behaves; "
                            "and the Energetic number, for how one meets the world and others see one.";
const char *const Years = "The year begins at Li Ch'un, about 4 February.";
const char *const Hint = "Point at a square to see its star.";
} // namespace

QvKi::QvKi(QWidget *parent)
    : QvComputedPage({ QStringLiteral("QvKi"), QStringLiteral("Nine Star Ki"), 0xFFE0C0, QStringLiteral("Label1"),
                         QStringLiteral("Feng Shui Topics"), QStringLiteral("Command3") },
        parent)
{
    addLoShuGrid(300, 720, true);
    // The three texts on the right are stacked with 30 twips between them: this one ends at 1290
    // and the next starts at 1320. Making one taller means moving those below it.
    reading(QStringLiteral("Label2"), 1620, 510, 4290, 780, QString::fromLatin1(About));
    reading(QStringLiteral("Label3"), 1620, 1320, 4290, 1290, QString::fromLatin1(Numbers), 0x800000, false, true);
    reading(QStringLiteral("Label4"), 1620, 2640, 4290, 255, QString::fromLatin1(Years), 0x0000C0, true, true);
    // The hint is kept in the narrow column left of 1620, clear of the stacked texts.
    reading(QStringLiteral("Label5"), 120, 2010, 1440, 765, QString::fromLatin1(Hint), 0xFF0000, false, true);
    centreOverMain();
    showTopicTitle();
}
