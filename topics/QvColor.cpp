/*
 * Builds a topic page that shows twenty colour swatches in five framed groups of four, one group
 * for each element. Two parallel tables drive it: Groups gives the frame titles and Swatches the
 * colours and tooltips, joined only by position. The nested loops turn group and column into a
 * table index and a place on the page, and three readings fill the space around the frames.
 */
#include "QvColor.h"

#include <QGroupBox>
#include <QLabel>

#include "QvControls.h"

using QvRuntime::QvColour;

namespace {
// The order follows the cycle of creation: each element helps the next, and Water leads back to
// Wood.
const char *const Groups[5]
    = { "Wood (helps Fire)", "Fire (helps Earth)", "Earth (helps Metal)", "Metal (helps Water)", "Water (helps Wood)" };

// Colours are written with blue in the high byte and red in the low one, so 0x0000FF is red and
// 0xFF0000 is blue.
struct Swatch {
    QvColour colour;
    const char *tooltip;
};
// Four entries in a row belong to each group, in the order of Groups, so an entry added or moved
// shifts all the later ones. Fawn and Gold share one value on purpose of position: they sit in
// different groups with different tooltips.
const Swatch Swatches[20] = {
    { 0x00FF00, "Bright Green - Yang (East)" },
    { 0x008000, "Dark Green - Yin (South East)" },
    { 0x80FF80, "Light Green - Yang (East)" },
    { 0xC0FFC0, "Pale Green - Yin (South East)" },
    { 0x0000FF, "Bright Red - Yang (South)" },
    { 0x0080FF, "Orange - Yang (South)" },
    { 0x8080FF, "Pale Pink - Yin (South)" },
    { 0x000080, "Dark Red - Yin (South)" },
    { 0x00FFFF, "Bright Yellow - Yang (North East)" },
    { 0x80FFFF, "Pale Yellow - Yin (South West)" },
    { 0x004080, "Dark Brown - Yin (South West)" },
    { 0x008080, "Fawn - Yang (North East)" },
    { 0xFFFFFF, "White - Yang (North West)" },
    { 0xE0E0E0, "Pale Grey - Yin (West)" },
    { 0x008080, "Gold - Yang (North West)" },
    { 0x808080, "Silver - Yang (North West)" },
    { 0xFF0000, "Blue - Yang (North)" },
    { 0xFFFF00, "Light Blue - Yang (North)" },
    { 0xFFFF80, "Pale Blue - Yin (North)" },
    { 0x808000, "Dark Blue - Yin (North)" },
};

const char *const Reading
    = "Each element has its colours. Decorate with the colours of the element you need, or of the element that "
      "helps it in the cycle of creation. Hold the mouse over a colour to see its name.";
const char *const YinYang = "Bright Colours enhance Yang, Darker ones add Yin.";
const char *const Mixing = "You can also mix Colours from the Element that Helps you.";
} // namespace

QvColor::QvColor(QWidget *parent)
    : QvTopicPage(
        QStringLiteral("QvColor"), QStringLiteral("Label1"), QStringLiteral("Feng Shui Topics"), 0xC0FFFF, parent)
{
    reading(QStringLiteral("Label2"), 660, 450, 5295, 600, QString::fromUtf8(Reading));
    for (int g = 0; g < 5; ++g) {
        auto *frame = new QGroupBox(QString::fromUtf8(Groups[g]), this);
        frame->setObjectName(qvArrayName(QStringLiteral("Frame1"), g));
        frame->setFont(qvFont(QStringLiteral("MS Sans Serif"), 7.5));
        // Three frames to a row. Group 4 gets column 1 and row 1, so left is 60 + 1980 = 2040 and
        // top is 1080 + 960 = 2040.
        const int left = 60 + (g % 3) * 1980;
        const int top = 1080 + (g / 3) * 960;
        qvPlaceTwips(frame, left, top, 1890, 900);
        for (int k = 0; k < 4; ++k) {
            const int i = g * 4 + k;
            // The frame is the parent, so the position below is relative to it. The last swatch
            // ends at 105 + 3 * 435 + 375 = 1785, which leaves the same margin of 105 in the
            // frame's 1890.
            auto *swatch = new QLabel(frame);
            swatch->setObjectName(qvArrayName(QStringLiteral("Label3"), i));
            swatch->setAutoFillBackground(true);
            swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
            qvSetBackColour(swatch, Swatches[i].colour);
            swatch->setToolTip(QString::fromUtf8(Swatches[i].tooltip));
            qvPlaceTwips(swatch, 105 + k * 435, 360, 375, 375);
        }
    }
    // Takes the free sixth cell of the frame grid: column 2 starts at 60 + 2 * 1980 = 4020, and
    // row 1 at 2040.
    reading(QStringLiteral("Label4"), 4020, 2040, 1935, 600, QString::fromUtf8(YinYang), 0x0000FF);
    reading(QStringLiteral("Label5"), 60, 3060, 4500, 400, QString::fromUtf8(Mixing), 0xFF0000);
    load();
}
