/*
 * Builds a dialog that advises how to enhance or reduce one of the five elements. PassedIndex
 * gives the element and AdjustMode the direction, and both must be set before construction, which
 * reads them once. From the element's index the constructor derives the supporting, reducing and
 * destroying elements, then fills twelve advice lines from the remedy tables. Each line is marked
 * as serving the element or working against it, and that mark together with the direction decides
 * between "Pick" and "Avoid" and the matching symbol.
 */
#include "QvAdjustE.h"

#include <QLabel>
#include <QPushButton>

#include "QvCodes.h"
#include "QvCompassPictures.h"
#include "QvControls.h"
#include "QvGlobal.h"
#include "QvMainAccess.h"
#include "QvSymbolTables.h"

using namespace QvGlobal;
using QvRuntime::QvArray;
using QvRuntime::twipsToPixels;

namespace {
// By FiveElementIndex.
const QvArray<QString> RemedyColours(0, 4,
    { "Green (Leafy) Colours", "Red, Orange or Yellow", "Yellow, Beige or Brown", "White, Silver or Gold",
        "Blue, Purple or Black" });
// The entries of the remedy tables are phrases without a verb, because "Pick " or "Avoid " is put
// in front of them when the lines are filled.
const QvArray<QString> RemedyObjects(0, 4,
    { "Wood or Wicker Furniture, Bamboo, Paper", "Fires, Candles, Lights, Red Flowers",
        "China, Cotton, Wool, Clay, Limestone", "Steel, Iron, Silver, Gold, Copper or Brass",
        "Windows, Fish Tanks, Glass, Floating Candles" });
const QvArray<QString> RemedyShapes(0, 4,
    { "Rectanglar, Tall, Thin, Vertical Shapes", "Trianglar, Pointed, Pyramid, Diagonal Shapes",
        "Flat, Wide, Low, Horizontal Shapes", "Circular, Arch, Dome, Spherical Shapes",
        "Irregular, Curved, Fluid, Changing Shapes" });
// Shown unchanged as the first line of the colours box, without the verb that the advice lines
// get.
const QvArray<QString> ColourSummaries(0, 4,
    { "Natural Plant Colours enhance Wood", "Bright Reds enhance Fire", "Earthy Colours enhance Earth",
        "Shiny Colours enhance Metal", "Sea Colours enhance Water" });
const QvArray<QString> DecorationSummaries(0, 4,
    { "Plants and Trees enhance Wood", "Light and Heat enhance Fire", "Plants and Soil enhance Earth",
        "Metallic Objects enhance Metal", "Ponds and Fountains enhance Water" });

// As each box has three symbols, firstSymbol is the number of its first one. The values 0, 3, 9
// and 6 follow the boxes from top to bottom, so the third box holds symbols 9 to 11 and the last
// one 6 to 8.
struct BoxDesign {
    const char *box;
    const char *lines;
    const char *heading;
    QvColour back;
    QvColour ink;
    int top;
    int firstSymbol;
};
// Top to bottom: the element's colours, the supporting and the reducing element, the decorations.
const BoxDesign Boxes[4] = {
    { "Label8", "Label3", "The Element's Colours", 0xC0FFFF, 0x0000FF, 120, 0 },
    { "Label10", "Label4", "Behaviour", 0xC0FFC0, 0x008000, 1500, 3 },
    { "Label11", "Label6", "House and Home", 0xC0E0FF, 0x004080, 2880, 9 },
    { "Label9", "Label5", "Feng Shui Decorations", 0xFFFFC0, 0xFF0000, 4260, 6 },
};
// Twips. The tops in the table are 1380 apart, which leaves 120 between boxes of this height.
constexpr int BoxLeft = 120;
constexpr int BoxWidth = 4920;
constexpr int BoxHeight = 1260;
} // namespace

// Widgets come first and texts last, because the advice lines reuse the legend's pictures and need
// the line and symbol pointers gathered during layout.
QvAdjustE::QvAdjustE(QWidget *parent)
    : QvDialog(QStringLiteral("QvAdjustE"), parent)
{
    setClientTwips(6600, 5880);
    const QFont verdana = qvFont(QStringLiteral("Verdana"), 8.25);
    QFont bold = verdana;
    bold.setBold(true);
    setFont(verdana);

    QLabel *boxes[4];
    QLabel *lines[4][4];
    QvImage *symbols[12];
    for (int b = 0; b < 4; ++b) {
        const BoxDesign &d = Boxes[b];
        boxes[b] = qvLabel(
            this, QString::fromLatin1(d.box), BoxLeft, d.top, BoxWidth, BoxHeight, QString::fromLatin1(d.heading));
        boxes[b]->setFrameStyle(QFrame::Box | QFrame::Plain);
        boxes[b]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        boxes[b]->setMargin(2);
        boxes[b]->setFont(bold);
        qvSetBackColour(boxes[b], d.back);
        qvSetForeColour(boxes[b], d.ink);
        for (int k = 0; k < 4; ++k) {
            // The summary stands further left than the advice lines.
            const int left = k == 0 ? BoxLeft + 120 : BoxLeft + 540;
            // The width shrinks as the left edge moves right, so both kinds of line end at 4950:
            // 240 + 4710 for the summary and 660 + 4290 for the advice.
            lines[b][k] = qvLabel(this, qvArrayName(QString::fromLatin1(d.lines), k), left, d.top + 270 + k * 240,
                BoxWidth - (left - BoxLeft) - 90, 240);
            qvSetForeColour(lines[b][k], d.ink);
            if (k > 0) {
                const int s = d.firstSymbol + k - 1;
                symbols[s] = new QvImage(this);
                symbols[s]->setObjectName(qvArrayName(QStringLiteral("Image3"), s));
                symbols[s]->setStretch(true);
                qvPlaceTwips(symbols[s], BoxLeft + 240, d.top + 285 + k * 240, 210, 210);
            }
        }
    }

    auto *picture = new QvImage(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setFrameStyle(QFrame::Box | QFrame::Plain);
    picture->setStretch(true);
    qvPlaceTwips(picture, 5340, 120, 1020, 1020);
    QLabel *name = qvLabel(this, QStringLiteral("Label2"), 5160, 1200, 1380, 255);
    name->setAlignment(Qt::AlignCenter);
    name->setFont(bold);
    QvImage *legend[2];
    const char *legendNames[2] = { "Label1", "Label7" };
    const char *legendTexts[2]
        = { "Add Colours and Objects with this symbol", "Avoid Colours and Objects with this symbol" };
    // Index 0 is the add symbol and index 1 the avoid symbol; the choice of wSymbol and oSymbol
    // below relies on this order.
    for (int k = 0; k < 2; ++k) {
        legend[k] = new QvImage(this);
        legend[k]->setObjectName(qvArrayName(QStringLiteral("Image2"), k));
        legend[k]->setStretch(true);
        qvPlaceTwips(legend[k], 5655, 1800 + k * 1320, 390, 390);
        legend[k]->setPixmap(k == 0 ? QvCompassPictures::addSymbol(twipsToPixels(390))
                                    : QvCompassPictures::avoidSymbol(twipsToPixels(390)));
        QLabel *l = qvLabel(this, QString::fromLatin1(legendNames[k]), 5160, 2250 + k * 1320, 1380, 690,
            QString::fromLatin1(legendTexts[k]));
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    auto *close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("Command1"));
    close->setDefault(true);
    qvPlaceTwips(close, 5220, 5385, 1260, 375);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    // Load.
    centreOnScreen();
    // Used directly as a FiveElementIndex, so it has to be within 0..4, the bounds of the remedy
    // tables.
    const int e = PassedIndex;
    const bool enhance = AdjustMode >= 1;
    // The prefix for advice that serves the element; o is the one for advice that works against
    // it. When reducing, the two swap, and so do the symbols.
    const QString w = enhance ? QStringLiteral("Pick ") : QStringLiteral("Avoid ");
    const QString o = enhance ? QStringLiteral("Avoid ") : QStringLiteral("Pick ");
    const QPixmap wSymbol = legend[enhance ? 0 : 1]->pixmap();
    const QPixmap oSymbol = legend[enhance ? 1 : 0]->pixmap();
    // Neighbours in the cycle Wood, Fire, Earth, Metal, Water: the element before e supports it,
    // the one after reduces it, and the one two places before destroys it. For Earth (2) this
    // gives 1 (Fire), 3 (Metal) and 0 (Wood). Adding 4 instead of subtracting 1 keeps Wood (0)
    // from giving a negative index.
    const int supporting = (e + 4) % 5;
    const int reducing = (e + 1) % 5;
    const int destroying = (e + 3) % 5;
    setWindowTitle(
        (enhance ? QStringLiteral("Enhance the Element ") : QStringLiteral("Reduce the Element ")) + ElementNames(e));
    // Replaces the headings the two middle boxes were given from the table; the outer boxes keep
    // theirs.
    boxes[1]->setText(QStringLiteral("Supporting Element"));
    boxes[2]->setText(QStringLiteral("Reducing Element"));
    picture->setPixmap(QvMain::storePicture(Store::Elements, e));
    picture->setToolTip(ElementNames(e) + QStringLiteral(" - ") + ElementChineseNames(e) + QStringLiteral(" '")
        + ElementTitles(e) + QStringLiteral("' : ") + ElementInfo(e));
    name->setText(ElementNames(e));
    lines[1][0]->setText(ElementNames(e) + QStringLiteral(" is Helped by ") + ElementNames(supporting));
    lines[2][0]->setText(ElementNames(e) + QStringLiteral(" is Dissolved by ") + ElementNames(reducing));
    lines[0][0]->setText(ColourSummaries(e));
    lines[3][0]->setText(DecorationSummaries(e));

    // Here serves means that the remedy strengthens e, whatever the direction; the direction is
    // applied in the loop below.
    struct Advice {
        QLabel *line;
        bool serves;
        QString text;
        int symbol;
    };
    // Listed by symbol number, so the last box comes before the third. Each number must equal the
    // firstSymbol of the line's box plus its line index minus 1, or a symbol would appear beside
    // the wrong text.
    const Advice advice[12] = {
        { lines[0][1], true, RemedyColours(e), 0 },
        { lines[0][2], false, RemedyColours(destroying), 1 },
        { lines[0][3], true, RemedyShapes(e), 2 },
        { lines[1][1], true, RemedyColours(supporting), 3 },
        { lines[1][2], true, RemedyObjects(supporting), 4 },
        { lines[1][3], true, RemedyShapes(supporting), 5 },
        { lines[3][1], true, RemedyObjects(e), 6 },
        { lines[3][2], false, RemedyObjects(destroying), 7 },
        { lines[3][3], false, RemedyShapes(destroying), 8 },
        { lines[2][1], false, RemedyColours(reducing), 9 },
        { lines[2][2], false, RemedyObjects(reducing), 10 },
        { lines[2][3], false, RemedyShapes(reducing), 11 },
    };
    for (const Advice &a : advice) {
        // For Wood, the second line of the first box has serves false and the colours of Metal:
        // enhancing gives "Avoid White, Silver or Gold", reducing gives "Pick White, Silver or
        // Gold".
        a.line->setText((a.serves ? w : o) + a.text);
        symbols[a.symbol]->setPixmap(a.serves ? wSymbol : oSymbol);
    }
}
