/*
 * Fills a fixed page with the nine-square grid and four texts around it; the constructor does
 * everything through inherited helpers. Positions are in twips, with the grid and the hint on the
 * left and the other three texts in a column that starts at 1620.
 */
#include "QvLoShu.h"

#include "QvControls.h"

namespace {
// The page's reading, top to bottom.
const char *const Story = "Legend tells that the Emperor Yu, taming the floods, saw a turtle rise from the "
                          "Lo river with a pattern of dots on its shell: the numbers 1 to 9 set in a square.";
const char *const Sum = "Every row, column and diagonal of the square adds up to 15.";
const char *const Use = "Each number is a star with its own direction, element and colour. The square is the "
                        "base of Flying Star feng shui and of Nine Star Ki astrology. South is at the top.";
const char *const Hint = "Point at a square to see its direction and star.";
} // namespace

QvLoShu::QvLoShu(QWidget *parent)
    : QvComputedPage(
        { QStringLiteral("QvLoShu"), QStringLiteral("The Lo Shu Magic Square"), 0xC0E0FF, QStringLiteral("Label1"),
            QStringLiteral("The Lo Shu Magic Square"), QStringLiteral("Command1") },
        parent)
{
    addLoShuGrid(300, 720, true);
    reading(QStringLiteral("Label2"), 1620, 540, 4290, 780, QString::fromLatin1(Story));
    // Red sits in the low byte of a colour, so 0x0000C0 is a dark red and 0xFF0000 below is blue.
    reading(QStringLiteral("Label3"), 1620, 1350, 4290, 420, QString::fromLatin1(Sum), 0x0000C0, true, true);
    reading(QStringLiteral("Label4"), 1620, 1830, 4290, 780, QString::fromLatin1(Use));
    reading(QStringLiteral("Label5"), 120, 2010, 1440, 765, QString::fromLatin1(Hint), 0xFF0000, false, true);
    centreOverMain();
}
