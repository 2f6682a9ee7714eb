/*
 * Turns a choice of element into three bands of swatches: the element's own colours, those of the
 * element that enhances it and those of the one that reduces it. The combo box holds the choice:
 * the compass and the direction pictures just set its list index, and its listClicked signal runs
 * showColourMatch, which refills headings, pictures and swatches. The colours go from the Swatches
 * table into hidden labels in the constructor, and from there into the visible swatches at each
 * choice. Elements are the numbers 0 to 4 throughout, so the tables indexed by element and the
 * list must keep one order.
 */
#include "QvMatch.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <cmath>

#include "QvControls.h"
#include "QvGlobal.h"
#include "QvHelpers.h"
#include "QvMainAccess.h"
#include "QvPictures.h"
#include "QvPlatform.h"
#include "QvSymbolTables.h"
#include "QvTrigramTables.h"

using namespace QvGlobal;
using QvRuntime::rgbColour;
using QvRuntime::twipsToPixels;

namespace {
// The order is a cycle in which each element feeds the next and Water leads back to Wood;
// showColourMatch does modular arithmetic on it. The values also index ElementSlot, the blocks of
// six in Swatches and the rows of the list, so a reordering here has to be carried through all of
// them.
enum Element { Wood, Fire, Earth, Metal, Water };

// The tip travels with its colour: both are put on a hidden label and copied together to a visible
// swatch. It is read as Latin-1, so it has to stay within that character set.
struct Swatch {
    int r, g, b;
    const char *tip;
};
// Six colours of each element, Wood to Water: the window's colour store.
const Swatch Swatches[30] = {
    { 0, 255, 0, "Bright Green - Yang (East)" },
    { 0, 128, 0, "Dark Green - Yin (South East)" },
    { 128, 255, 128, "Light Green - Yang (East)" },
    { 192, 255, 192, "Pale Green - Yin (South East)" },
    { 0, 64, 0, "Dark Green - Yin (South East)" },
    { 0, 192, 0, "Green - Yang (East)" },
    { 255, 0, 0, "Bright Red - Yang (South)" },
    { 255, 128, 0, "Orange - Yang (South)" },
    { 255, 128, 128, "Pink - Yin (South)" },
    { 192, 0, 0, "Red - Yang (South)" },
    { 255, 0, 255, "Purple - Yang (South)" },
    { 255, 128, 255, "Pale Purple - Yin (South)" },
    { 255, 255, 0, "Bright Yellow - Yang (North East)" },
    { 255, 255, 128, "Pale Yellow - Yin (South West)" },
    { 128, 128, 0, "Fawn - Yang (North East)" },
    { 64, 64, 0, "Dark Brown - Yin (South West)" },
    { 128, 64, 0, "Brown - Yang (North East)" },
    { 255, 192, 128, "Light Brown - Yin (South West)" },
    { 255, 255, 255, "White - Yang (North West)" },
    { 224, 224, 224, "Silver - Yang (North West)" },
    { 192, 192, 192, "Light Grey - Yin (West)" },
    { 128, 128, 128, "Grey - Yang (North West)" },
    { 64, 64, 64, "Dark Grey - Yin (West)" },
    { 128, 128, 0, "Gold - Yang (North West)" },
    { 0, 0, 255, "Bright Blue - Yang (North)" },
    { 128, 255, 255, "Light Blue - Yang (North)" },
    { 0, 128, 128, "Blue - Yin (North)" },
    { 0, 0, 128, "Dark Blue - Yin (North)" },
    { 128, 128, 255, "Soft Blue - Yin (North)" },
    { 0, 0, 0, "Black - Yin (North)" },
};

// The element of each compass sector, North round to North West.
const int SectorElement[8] = { Water, Earth, Wood, Wood, Fire, Earth, Metal, Metal };
// The element each direction picture (North, East, South, West) chooses.
const int DirectionElement[4] = { Water, Wood, Fire, Metal };
// Palette slot of each element's colour.
const int ElementSlot[5] = { 2, 0, 1, 7, 4 };

// The compass has to stay square, because compassReleased takes the centre of both axes from the
// width alone.
constexpr int CompassTwips = 2385;
constexpr int DirectionTwips = 420;

// Expects e from 0 to 4 and does no range check. The detour through ElementSlot is needed because
// the palette keeps another order: Earth is element 2 but sits in slot 1.
QColor elementColour(int e)
{
    return qvColor(PaletteColour(ElementSlot[e]));
}

// The compass face, South at the top and East on the left, each of the eight
// sectors in the colour of its element.
QPixmap compassFace(int px)
{
    QPixmap pm = QvPictures::sharpCanvas(px);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(px / 2.0, px / 2.0);
    // The inset of 1.5 keeps the smoothed edge inside the pixmap. The wedges reach 92 percent of
    // this radius, so the dark disc painted first stays visible around them as a rim.
    const qreal r = px / 2.0 - 1.5;
    const QRectF outer(c.x() - r, c.y() - r, 2 * r, 2 * r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 44, 20));
    p.drawEllipse(outer);
    const qreal ring = r * 0.92;
    for (int s = 0; s < 8; ++s) {
        // Bearing b sits at screen angle 270 - b (degrees counter-clockwise from
        // the right): South (180) at the top, East (90) on the left.
        const qreal start = 270.0 - (s * 45.0 + 22.5);
        // Each wedge spans 45 degrees centred on its bearing. For East, s is 2, so start is 270 -
        // 112.5 = 157.5 and the arc ends at 202.5, around 180, the left side. For North West, s is
        // 7 and start is -67.5, which arcTo accepts.
        QPainterPath wedge;
        wedge.moveTo(c);
        wedge.arcTo(QRectF(c.x() - ring, c.y() - ring, 2 * ring, 2 * ring), start, 45.0);
        wedge.closeSubpath();
        QColor fill = elementColour(SectorElement[s]);
        p.setBrush(fill);
        p.setPen(QPen(QColor(70, 44, 20), 1.0));
        p.drawPath(wedge);
    }
    // The sector names of the four diagonals (the cardinal points carry pictures).
    QFont f = qvFont(QStringLiteral("Arial"), 8, true);
    p.setFont(f);
    const char *diagonal[4] = { "NE", "SE", "SW", "NW" };
    for (int k = 0; k < 4; ++k) {
        // The diagonals are the odd sectors: k = 0 gives sector 1, North East, at a screen angle
        // of 225 degrees, which is the lower left.
        const int s = 2 * k + 1;
        const qreal screen = (270.0 - s * 45.0) * M_PI / 180.0;
        // The sine is negated because y grows downwards on the canvas while the angle counts
        // counter-clockwise.
        const QPointF at = c + QPointF(std::cos(screen), -std::sin(screen)) * ring * 0.68;
        const QRectF box(at.x() - 14, at.y() - 8, 28, 16);
        const QColor back = elementColour(SectorElement[s]);
        // The sector colour comes from the palette, so the text picks its contrast from the
        // brightness: a pure blue has a grey value of 39 and gets white letters.
        p.setPen(qGray(back.rgb()) < 110 ? Qt::white : Qt::black);
        p.drawText(box, Qt::AlignCenter, QString::fromLatin1(diagonal[k]));
    }
    // Painted after the wedges so that it covers the point where their tips meet.
    QvPictures::paintYinYang(p, c, ring * 0.2, QColor(20, 20, 20), QColor(250, 250, 250));
    p.setPen(QPen(QColor(20, 20, 20), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, ring * 0.2, ring * 0.2);
    return pm;
}

// A direction picture: a round badge in the colour of the direction's
// celestial animal with the direction's letter.
QPixmap directionBadge(int i, int px)
{
    // All three choices here go by i in the order North, East, South, West. The last ground is
    // nearly white, which is why i == 3 takes a black letter further down.
    const QColor backs[4] = { QColor(24, 24, 24), QColor(0, 128, 64), QColor(200, 16, 16), QColor(245, 245, 245) };
    const char *letters[4] = { "N", "E", "S", "W" };
    QPixmap pm = QvPictures::sharpCanvas(px);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(212, 170, 60), 2.0));
    p.setBrush(backs[i]);
    p.drawEllipse(QRectF(1.5, 1.5, px - 3, px - 3));
    p.setPen(i == 3 ? Qt::black : Qt::white);
    p.setFont(qvFont(QStringLiteral("Arial"), px * 0.42, true));
    p.drawText(QRectF(0, 0, px, px), Qt::AlignCenter, QString::fromLatin1(letters[i]));
    return pm;
}

// The colours button: five dots in the element colours on a painter's palette.
QPixmap coloursPicture(int px)
{
    QPixmap pm = QvPictures::sharpCanvas(px);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Board, thumb hole and dots are all given as fractions of px, so the picture keeps its
    // proportions at another size; the pen widths are fixed.
    const QRectF board(2, px * 0.15, px - 4, px * 0.7);
    QPainterPath palette;
    palette.addEllipse(board);
    QPainterPath thumb;
    thumb.addEllipse(QPointF(board.right() - board.width() * 0.22, board.center().y() + board.height() * 0.18),
        px * 0.09, px * 0.09);
    p.setPen(QPen(QColor(120, 80, 30), 1.0));
    p.setBrush(QColor(222, 184, 135));
    // Subtracting the hole from the outline leaves it unpainted, so the button's own ground shows
    // through instead of a painted disc.
    p.drawPath(palette.subtracted(thumb));
    const QPointF dots[5] = { { 0.25, 0.38 }, { 0.45, 0.28 }, { 0.66, 0.32 }, { 0.28, 0.6 }, { 0.5, 0.64 } };
    const QColor colours[5]
        = { QColor(0, 160, 0), QColor(220, 0, 0), QColor(240, 200, 0), QColor(250, 250, 250), QColor(0, 0, 220) };
    for (int k = 0; k < 5; ++k) {
        p.setBrush(colours[k]);
        p.setPen(QPen(QColor(90, 60, 20), 0.6));
        p.drawEllipse(QPointF(dots[k].x() * px, dots[k].y() * px), px * 0.08, px * 0.08);
    }
    return pm;
}
} // namespace

QvMatch::QvMatch(QWidget *parent)
    : QvDialog(QStringLiteral("QvMatch"), parent)
{
    setWindowTitle(QStringLiteral("Feng Shui Colour Matching"));
    setClientTwips(9000, 5160);

    m_chosen = new QvImage(this);
    m_chosen->setObjectName(QStringLiteral("Image1"));
    m_chosen->setStretch(true);
    qvPlaceTwips(m_chosen, 120, 120, 1020, 1020);
    connect(m_chosen, &QvImage::doubleClicked, this, [this] {
        // The picture is disabled while the modal window is open, so a further double click cannot
        // open a second one. DetailKind has to be set before the call; DetailIndex already holds
        // the element from the last run of showColourMatch.
        m_chosen->setEnabled(false);
        DetailKind = 0;
        QvWindows::showModal(QStringLiteral("QvDetail"), this);
        m_chosen->setEnabled(true);
    });
    qvLabel(this, QStringLiteral("Label10"), 1260, 120, 1680, 1020,
        QStringLiteral("Select the Element or Compass Direction to view the appropriate matching Colours"));

    m_elements = new QvComboBox(this);
    m_elements->setObjectName(QStringLiteral("Combo1"));
    qvPlaceTwips(m_elements, 120, 1260, 2820, 330);
    // The one connection that leads to showColourMatch. The compass, the direction pictures and
    // the load step rely on setListIndex raising this signal and do not refresh the window
    // themselves.
    connect(m_elements, &QvComboBox::listClicked, this, &QvMatch::showColourMatch);

    // Centres the compass in the left column, which is 2820 twips wide: 120 + 435 / 2 gives 337.
    const int compassLeft = 120 + (2820 - CompassTwips) / 2;
    m_compass = new QLabel(this);
    m_compass->setObjectName(QStringLiteral("Picture1"));
    qvPlaceTwips(m_compass, compassLeft, 1680, CompassTwips, CompassTwips);
    m_compass->setPixmap(compassFace(twipsToPixels(CompassTwips)));
    m_compass->setToolTip(QStringLiteral("Click on a Direction of the Compass"));
    // A QLabel has no click signal, so the releases are caught in eventFilter.
    m_compass->installEventFilter(this);
    // North at the bottom, East on the left, South at the top, West on the right.
    const int mid = (CompassTwips - DirectionTwips) / 2;
    const int edge = 45;
    const QPoint places[4] = { { mid, CompassTwips - DirectionTwips - edge }, { edge, mid }, { mid, edge },
        { CompassTwips - DirectionTwips - edge, mid } };
    for (int i = 0; i < 4; ++i) {
        // The compass is the parent, so the places are relative to its corner and the badges lie
        // on top of the painted face.
        auto *direction = new QvImage(m_compass);
        direction->setObjectName(qvArrayName(QStringLiteral("Image8"), i));
        direction->setStretch(true);
        qvPlaceTwips(direction, places[i].x(), places[i].y(), DirectionTwips, DirectionTwips);
        direction->setPixmap(directionBadge(i, twipsToPixels(DirectionTwips)));
        direction->setToolTip(TextBeforeColon(CelestialAnimals(i)));
        direction->setCursor(Qt::PointingHandCursor);
        // The index i is captured by value, because the loop variable is gone by the time of the
        // click. The badge names its celestial animal under the compass, whereas a click on the
        // face names the compass point.
        connect(direction, &QvImage::clicked, this, [this, i] {
            m_elements->setListIndex(DirectionElement[i]);
            m_direction->setText(TextBeforeColon(CelestialAnimals(i)));
        });
    }
    m_direction = qvLabel(this, QStringLiteral("Label9"), 120, 4125, 2820, 285, QStringLiteral("Compass"));
    m_direction->setAlignment(Qt::AlignCenter);
    QFont bold = m_direction->font();
    bold.setBold(true);
    m_direction->setFont(bold);

    auto *colours = new QvPictureButton(this);
    colours->setObjectName(QStringLiteral("SSCommand6"));
    colours->setToolTip(QStringLiteral("Feng Shui Colours"));
    qvPlaceTwips(colours, 120, 4515, 525, 525);
    colours->setPicture(coloursPicture(28));
    wireOpener(
        colours, QStringLiteral("QvColor"), [] { TopicTitle = QStringLiteral("Colours : Feng Shui and Decoration"); });

    auto *close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("Command1"));
    qvPlaceTwips(close, 1500, 4575, 1440, 405);
    close->setDefault(true);
    close->setAutoDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    // The colour store: hidden labels whose colour and tooltip are the data.
    for (int k = 0; k < 30; ++k) {
        // Label 6 * element + k holds colour k of an element, so Fire, element 1, owns labels 6 to
        // 11. The colour has to end up in the Window role of the palette, because showColourMatch
        // reads it from there.
        m_store[k] = new QLabel(this);
        m_store[k]->setObjectName(qvArrayName(QStringLiteral("Label3"), k));
        m_store[k]->hide();
        qvSetBackColour(m_store[k], rgbColour(Swatches[k].r, Swatches[k].g, Swatches[k].b));
        m_store[k]->setToolTip(QString::fromLatin1(Swatches[k].tip));
    }

    // The three bands: frame, heading, six swatches, correspondences, element picture.
    const char *frames[3] = { "Label6", "Label7", "Label8" };
    const char *frameTexts[3] = { "Complementary Colours", "Enhancing Colours", "Reducing Colours" };
    const QvColour frameColours[3] = { rgbColour(255, 255, 255), rgbColour(255, 224, 192), rgbColour(192, 255, 255) };
    const char *headings[3] = { "Label2", "Label4", "Label5" };
    const char *infos[3] = { "Label11", "Label12", "Label13" };
    const char *pictures[3] = { "Image2", "Image3", "Image4" };
    const int x0 = 3120;
    for (int b = 0; b < 3; ++b) {
        // The bands are 1580 high and 1670 apart, which leaves a gap of 90. Their tops are 120,
        // 1790 and 3460, and the last ends at 5040, within the client height of 5160.
        const int top = 120 + b * 1670;
        // The frame is a sibling of the labels and pictures laid over it, and siblings stack in
        // the order of creation. Created later, its coloured ground would cover them.
        QLabel *frame
            = qvLabel(this, QString::fromLatin1(frames[b]), x0, top, 5760, 1580, QString::fromLatin1(frameTexts[b]));
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        frame->setMargin(3);
        frame->setFont(bold);
        qvSetBackColour(frame, frameColours[b]);
        qvSetForeColour(frame, rgbColour(96, 48, 0));
        m_bandHeading[b] = qvLabel(this, QString::fromLatin1(headings[b]), x0 + 120, top + 330, 4380, 285);
        m_bandHeading[b]->setFont(qvFont(QStringLiteral("MS Sans Serif"), 9.75, true));
        for (int k = 0; k < 6; ++k) {
            QLabel *swatch = new QLabel(this);
            swatch->setObjectName(qvArrayName(QStringLiteral("Label1"), 6 * b + k));
            swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
            // Two rows of three: k = 4 falls in column 1 of row 1. A step of 435 with squares of
            // 375 leaves 60 between them.
            qvPlaceTwips(swatch, x0 + 120 + (k % 3) * 435, top + 690 + (k / 3) * 435, 375, 375);
            m_swatch[6 * b + k] = swatch;
        }
        m_bandInfo[b] = qvLabel(this, QString::fromLatin1(infos[b]), x0 + 1560, top + 690, 2940, 810);
        m_bandPicture[b] = new QvImage(this);
        m_bandPicture[b]->setObjectName(QString::fromLatin1(pictures[b]));
        m_bandPicture[b]->setStretch(true);
        qvPlaceTwips(m_bandPicture[b], x0 + 4620, top + 280, 1020, 1020);
    }

    // Load.
    centreOverMain();
    // The items are added in element order, so the row of the list can be used directly as the
    // element number.
    for (int i = 0; i < 5; ++i)
        m_elements->addItemData(
            ElementNames(i) + QStringLiteral("   (") + ListItem(ElementInfo(i), 2) + QStringLiteral(")"), i);
    // Has to come last: the selection starts showColourMatch, which writes to the headings,
    // pictures and swatches made above.
    m_elements->setListIndex(PreferredElement);
}

void QvMatch::showElementPicture(QvImage *picture, int element)
{
    picture->setPixmap(QvMain::storePicture(QStringLiteral("Image7"), element));
    picture->setToolTip(ElementNames(element) + QStringLiteral(" : ") + ElementTraits(element));
}

void QvMatch::showColourMatch()
{
    // A negative index means that nothing is selected; the window then keeps what it shows.
    const int e = m_elements->listIndex();
    if (e < 0)
        return;
    showElementPicture(m_chosen, e);
    showElementPicture(m_bandPicture[0], e);
    DetailIndex = static_cast<qint16>(e);
    // The enhancer is the element before e in the cycle and the reducer the one two before it. For
    // Fire, e = 1, these are 0, Wood, and 4, Water. Adding 4 and 3 instead of subtracting 1 and 2
    // keeps the remainder from going negative.
    const int n = (e + 4) % 5;
    const int r = (e + 3) % 5;
    m_bandHeading[0]->setText(ElementNames(e) + QStringLiteral(" Colours"));
    m_bandHeading[1]->setText(ElementNames(n) + QStringLiteral(" Enhances ") + ElementNames(e));
    m_bandHeading[2]->setText(ElementNames(r) + QStringLiteral(" Reduces ") + ElementNames(e));
    showElementPicture(m_bandPicture[1], n);
    showElementPicture(m_bandPicture[2], r);
    // The order has to match the bands built in the constructor: complementary, enhancing,
    // reducing.
    const int bandElement[3] = { e, n, r };
    for (int b = 0; b < 3; ++b) {
        m_bandInfo[b]->setText(ElementInfo(bandElement[b]));
        for (int k = 0; k < 6; ++k) {
            const QLabel *from = m_store[6 * bandElement[b] + k];
            QLabel *to = m_swatch[6 * b + k];
            // Only the Window role of the swatch's own palette is replaced, so its frame keeps its
            // colours. The label paints that role itself only with autoFillBackground on.
            QPalette p = to->palette();
            p.setColor(QPalette::Window, from->palette().color(QPalette::Window));
            to->setPalette(p);
            to->setAutoFillBackground(true);
            to->setToolTip(from->toolTip());
        }
    }
}

bool QvMatch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_compass && event->type() == QEvent::MouseButtonRelease) {
        // The position is relative to the compass label, the same coordinates compassReleased
        // measures its centre in. Returning true ends the handling of the release here.
        compassReleased(static_cast<QMouseEvent *>(event)->position());
        return true;
    }
    return QvDialog::eventFilter(watched, event);
}

void QvMatch::compassReleased(const QPointF &at)
{
    // Measured around this picture's own centre: the shared compass centre
    // belongs to whichever compass window set it last.
    const float centre = static_cast<float>(m_compass->contentsRect().width()) / 2.0f;
    const float x = static_cast<float>(at.x());
    const float y = static_cast<float>(at.y());
    // The exact centre has no direction.
    if (x == centre && y == centre)
        return;
    // Only the bearing counts, not the distance from the centre, so a click in a corner of the
    // square outside the painted disc also chooses a sector. The limits that follow keep s within
    // the eight entries of SectorElement.
    int s = CompassSectorOfBearing(CompassAngle(x, y, centre));
    if (s < 0)
        s = 0;
    if (s > 7)
        s = 7;
    // The same table coloured the face, so the chosen element is the one whose colour was clicked.
    m_elements->setListIndex(SectorElement[s]);
    m_direction->setText(CompassPoints(s));
}
