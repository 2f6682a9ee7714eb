/*
 * Builds a page with eight trigram pictures evenly spaced on a circle round a yin yang disc, and
 * three texts in a column to their right. All the work is done in the constructor: the base class
 * takes the page's settings, the pictures and texts are placed in twips, and the page is then
 * centred and given its title. One number t picks the angle, the picture and the tooltip words, so
 * the trigram tables must run clockwise from the top of the ring.
 */
#include "QvTrig.h"

#include <QtMath>

#include "QvComputedArt.h"
#include "QvControls.h"
#include "QvGlobal.h"
#include "QvTables.h"

using namespace QvGlobal;

namespace {
// The page's reading, top to bottom.
const char *const Lines = "A trigram is three lines, each solid (yang) or broken (yin): eight in all, the "
                          "building blocks of the I Ching.";
const char *const Later = "The Later Heaven sequence, credited to King Wen, sets them round the compass as the "
                          "seasons turn. It is the order feng shui uses for homes and the living; the Pa Kua "
                          "places each trigram in its direction, South at the top.";
const char *const Hint = "Point at a trigram to read about it.";
} // namespace

QvTrig::QvTrig(QWidget *parent)
    : QvComputedPage({ QStringLiteral("QvTrig"), QStringLiteral("Later Heaven Sequence"), 0xC0E0FF,
                         QStringLiteral("Label1"), QStringLiteral("Feng Shui Topics"), QStringLiteral("Command3") },
        parent)
{
    // Ring in twips, Li at the top and on clockwise.
    constexpr int cx = 1560;
    constexpr int cy = 2040;
    constexpr int radius = 1170;
    constexpr int size = 540;
    for (int t = 0; t < 8; ++t) {
        // Screen y grows downwards, so a growing angle runs clockwise. t = 0 is -90 degrees,
        // giving x 1560 and y 2040 - 1170 = 870; t = 2 is 0 degrees, giving x 2730 and y 2040.
        const double a = qDegreesToRadians(-90.0 + 45.0 * t);
        const int x = cx + qRound(radius * std::cos(a));
        const int y = cy + qRound(radius * std::sin(a));
        auto *pic = new QvImage(this);
        pic->setObjectName(qvArrayName(QStringLiteral("Image2"), t));
        pic->setStretch(true);
        pic->setPixmap(QvComputedArt::trigram(t, 36));
        pic->setToolTip(TrigramNames(t) + QStringLiteral(" [") + TrigramImages(t) + QStringLiteral("] : ")
            + TrigramPlaces(t) + QStringLiteral(" - ") + TrigramDescriptions(t));
        // x and y are the picture's centre, so half its size comes off each. The rightmost picture
        // ends at 2730 + 270 = 3000, clear of the texts that start at 3120.
        qvPlaceTwips(pic, x - size / 2, y - size / 2, size, size);
    }
    auto *centre = new QvImage(this);
    centre->setObjectName(QStringLiteral("Image1"));
    centre->setStretch(true);
    centre->setPixmap(QvComputedArt::yinYang(0, 48));
    qvPlaceTwips(centre, cx - 360, cy - 360, 720, 720);

    reading(QStringLiteral("Label2"), 3120, 480, 2790, 780, QString::fromLatin1(Lines));
    reading(QStringLiteral("Label3"), 3120, 1320, 2790, 1560, QString::fromLatin1(Later), 0x800000, false, true);
    reading(QStringLiteral("Label4"), 3120, 2940, 2790, 255, QString::fromLatin1(Hint), 0xFF0000, false, true);
    centreOverMain();
    showTopicTitle();
}
