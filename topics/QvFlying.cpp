/*
 * Draws the three by three square of star numbers as coloured panels, with a reading beside it and
 * five coloured lines below. HomeStars gives the star for each cell, and that star number then
 * picks the panel's colour. load() is called last, after the children have been created.
 */
#include "QvFlying.h"

#include <QLabel>

#include "QvControls.h"

using QvRuntime::QvColour;

namespace {
const char *const Reading
    = "The Lo Shu magic square holds the nine stars in their home palaces, South at the top. Every row, column "
      "and diagonal adds up to 15. With each period of time and with each year the stars fly through the palaces "
      "to new combinations, and a house's chart shows which stars now sit in each of its rooms.";
const char *const Attributes[5] = {
    "The Stars have different attributes:",
    "Five-Yellow and Two-Black are inauspicious, and cause bad luck.",
    "One-White, Four-Green, Six-White, Eight-White are auspicious.",
    "Three-Jade and Seven-Red can be good or bad depending on other factors.",
    "Nine-Purple is a powerful good or bad star.",
};
// Home stars of the palaces, row by row with South at the top, and each star's colour.
constexpr int HomeStars[9] = { 4, 9, 2, 3, 5, 7, 8, 1, 6 };
// Indexed by the star number itself, so entry 0 is just a filler. The low byte is red and the high
// byte blue: 0x00FFFF is the yellow of star 5.
constexpr QvColour StarColours[10]
    = { 0, 0xFFFFFF, 0x000000, 0x00FF00, 0x008000, 0x00FFFF, 0xFFFFFF, 0x0000FF, 0xFFFFFF, 0xFF00FF };
} // namespace

QvFlying::QvFlying(QWidget *parent)
    : QvTopicPage(
        QStringLiteral("QvFlying"), QStringLiteral("Label1"), QStringLiteral("Feng Shui Topics"), 0xC0E0FF, parent)
{
    for (int k = 0; k < 9; ++k) {
        const int star = HomeStars[k];
        auto *panel = new QvPanel(this, QvPanel::Inset);
        panel->setObjectName(qvArrayName(QStringLiteral("SSPanel1"), k));
        panel->setText(QString::number(star));
        panel->setAlignment(Qt::AlignCenter);
        panel->setFont(qvFont(QStringLiteral("MS Sans Serif"), 8.25, true));
        // A widget of this kind may not paint its background colour unless it is told to fill it.
        panel->setAutoFillBackground(true);
        qvSetBackColour(panel, StarColours[star]);
        // Star 2 has a black panel, so its digit is white; the other panels take black digits.
        qvSetForeColour(panel, star == 2 ? 0xFFFFFF : 0x000000);
        // Cells run left to right, then down: k 5 is column 2, row 1, at left 5550, top 915, and
        // holds star 7.
        qvPlaceTwips(panel, 4800 + (k % 3) * 375, 540 + (k / 3) * 375, 375, 375);
    }
    reading(QStringLiteral("Label2"), 660, 450, 4020, 1500, QString::fromUtf8(Reading));
    // Matched by position with Attributes, so both lists must keep the same order and length.
    const QvColour colours[5] = { 0x000000, 0x0000FF, 0x008000, 0xFF0000, 0x800080 };
    for (int k = 0; k < 5; ++k)
        reading(qvArrayName(QStringLiteral("Label3"), k), 120, 2010 + k * 255, 5835, 255,
            QString::fromUtf8(Attributes[k]), colours[k]);
    load();
}
