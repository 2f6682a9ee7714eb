/*
 * Builds a dialog page with a compass on the left and readings beside and below it. Four animal
 * pictures stand around a yin and yang symbol, each with a letter for its direction. The
 * positions, pictures, tooltips and letters are all looked up by the same direction index, 0 to 3
 * for North, East, South and West, so these orders must stay in step.
 */
#include "QvComp.h"

#include <QLabel>

#include "QvComputedArt.h"
#include "QvControls.h"
#include "QvGlobal.h"
#include "QvTables.h"

using namespace QvGlobal;

namespace {
// The page's reading, top to bottom.
const char *const South = "Chinese compasses put South at the top: the emperor sat facing South, towards the "
                          "warmth and light of the sun.";
const char *const Animals
    = "Four celestial animals guard the directions: the Black Tortoise of the North, the "
      "Green Dragon of the East, the Crimson Phoenix of the South and the White Tiger of the West.";
const char *const Site = "The ideal site has the Tortoise's hills behind it, the Dragon higher on the left, the "
                         "Tiger lower on the right and open ground before it, where the Phoenix rests.";
const char *const Hint = "Point at an animal to learn more.";
} // namespace

// The last value in the braces makes the page 3930 twips high instead of the default 3915; the
// Close button moves with it.
QvComp::QvComp(QWidget *parent)
    : QvComputedPage(
        { QStringLiteral("QvComp"), QStringLiteral("The Chinese Compass"), 0xC0FFFF, QStringLiteral("Label1"),
            QStringLiteral("Feng Shui Topics"), QStringLiteral("Command3"), 3930 },
        parent)
{
    // North at the bottom, East on the left, South at the top, West on the right.
    static const int at[4][2] = { { 780, 2520 }, { 120, 1680 }, { 780, 840 }, { 1440, 1680 } };
    // At 96 dpi a pixel is 15 twips, so a picture drawn 44 pixels wide fits its box of 660 twips
    // without scaling.
    for (int k = 0; k < 4; ++k) {
        auto *pic = new QvImage(this);
        pic->setObjectName(qvArrayName(QStringLiteral("Image7"), k));
        pic->setStretch(true);
        pic->setPixmap(QvComputedArt::celestialAnimal(k, 44));
        pic->setToolTip(CelestialAnimals(k));
        qvPlaceTwips(pic, at[k][0], at[k][1], 660, 660);
    }
    // Shares the centre of the ring: 855 + 255 = 1110 matches the North and South pictures at 780
    // + 330, and 1755 + 255 = 2010 matches East and West at 1680 + 330.
    auto *centre = new QvImage(this);
    centre->setObjectName(QStringLiteral("Image1"));
    centre->setStretch(true);
    centre->setPixmap(QvComputedArt::yinYang(0, 40));
    qvPlaceTwips(centre, 855, 1755, 510, 510);
    static const char *const letters[4] = { "N", "E", "S", "W" };
    // The letters for North and South stand to the right of their pictures, those for East and
    // West below them, which keeps all four clear of the symbol in the middle.
    static const int letterAt[4][2] = { { 1500, 2730 }, { 330, 2370 }, { 1500, 1050 }, { 1650, 2370 } };
    for (int k = 0; k < 4; ++k) {
        QLabel *l = reading(qvArrayName(QStringLiteral("Label6"), k), letterAt[k][0], letterAt[k][1], 240, 240,
            QString::fromLatin1(letters[k]), 0x0000C0, true, true);
        l->setAlignment(Qt::AlignCenter);
    }
    reading(QStringLiteral("Label2"), 2340, 480, 3570, 660, QString::fromLatin1(South));
    reading(QStringLiteral("Label3"), 2340, 1170, 3570, 1020, QString::fromLatin1(Animals), 0x800000, false, true);
    reading(QStringLiteral("Label4"), 2340, 2250, 3570, 780, QString::fromLatin1(Site));
    reading(QStringLiteral("Label5"), 120, 3540, 3600, 255, QString::fromLatin1(Hint), 0xFF0000, false, true);
    centreOverMain();
    showTopicTitle();
}
