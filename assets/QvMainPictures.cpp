/*
 * Draws the program's icons, side scroll, ornament and splash with QPainter, or hands back the
 * pixels the build already drew. A function that returns a pixmap makes a name from the picture's
 * kind and size, and prebuilt either wraps the build's image of that name or runs the drawing
 * lambda given with it. Square pictures go through canvas and its 100 x 100 grid, while the scroll
 * and the splash draw in logical pixels on a picture from blank. Names of pictures drawn at run
 * time gather in g_drawn until takeDrawnAtRunTime hands them over and empties the list.
 * paintLandscape stands apart: it paints straight into the caller's painter and has no name.
 */
#include "QvMainPictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>
#include <functional>
#include <utility>

#include "QvMainArt.h"
#include "QvPictures.h"

namespace QvMainPictures {

namespace {

// Shared by many of the pictures below, so a change here recolours them together; a picture kept
// from the build shows the new colour once the build has drawn it again.
const QColor Ink(40, 30, 20);
const QColor Cinnabar(190, 30, 30);
const QColor Gold(230, 180, 40);
const QColor Jade(40, 140, 90);
const QColor Water(40, 90, 190);

// Names of the pictures prebuilt had to draw, each once, in the order they were first drawn. It
// has no lock, which fits pixmaps, as they belong to the GUI thread.
QStringList g_drawn;

// A fixed-size picture as the build drew it, or drawn now when the build has none
// of that name and size (a size start-up does not use, a screen finer than the
// build's, or the build's generator itself).
QPixmap prebuilt(const QString &name, qreal ratio, const std::function<QPixmap()> &draw)
{
    // The build draws for screens of ratio 1 only; a finer screen's pictures are drawn
    // when it asks for them, so a start-up at ratio 1 stays as cheap as it was.
    if (ratio == 1.0) {
        // The name carries the size, so a picture the build drew at 30 pixels is not found when 32
        // are asked for, and is drawn afresh instead of being scaled.
        const QImage image = QvMainArt::image(name);
        // The build keeps each picture in the form it is painted in (an opaque one without
        // alpha): the pixmap shares the program's pixels, with no scan and no copy.
        if (!image.isNull())
            return QPixmap::fromImage(image, Qt::NoOpaqueDetection);
    }
    const QString drawn = ratio == 1.0 ? name : name + QStringLiteral("@") + QString::number(ratio);
    if (!g_drawn.contains(drawn))
        g_drawn.append(drawn);
    // Nothing is cached here: a second call for the same picture draws it again, though its name
    // stays in the list once. A caller that paints often should keep the pixmap.
    return draw();
}

// A blank picture of a logical size, holding that size times ratio in device pixels.
// A painter on it draws in logical pixels.
QPixmap blank(const QSize &logical, qreal ratio, const QColor &fill = Qt::transparent)
{
    QPixmap pm(QSize(qRound(logical.width() * ratio), qRound(logical.height() * ratio)));
    // Must be set before a painter opens on the pixmap, since it is what makes the painter's units
    // logical pixels instead of device pixels.
    pm.setDevicePixelRatio(ratio);
    // A new pixmap's pixels are undefined until filled, so without this, rubbish would show
    // wherever the drawing leaves the ground bare.
    pm.fill(fill);
    return pm;
}

// Drawing happens on a 100 x 100 canvas scaled to the picture's whole device pixels
// (at 1.25 a 30-pixel picture holds 38 of them, not 37.5).
QPixmap canvas(int px, qreal ratio, const std::function<void(QPainter &)> &draw)
{
    QPixmap pm = blank(QSize(px, px), ratio);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QSizeF whole = pm.deviceIndependentSize();
    // Scaling by the real size, not by px, lets the grid reach the last device pixel: at 1.25 a
    // 30-pixel picture measures 38 / 1.25 = 30.4, so the scale is 0.304. With 0.30 the drawing
    // would end half a device pixel short at the right and bottom.
    p.scale(whole.width() / 100.0, whole.height() / 100.0);
    draw(p);
    return pm;
}

// The rounded ground of a button, lighter at the top. The 3-wide outline is centred on the edge at
// 4, so it covers 2.5 to 5.5 and stays inside the canvas. The pen and brush are left changed, so a
// caller sets its own before drawing shapes over it.
void tile(QPainter &p, const QColor &face)
{
    QLinearGradient g(0, 0, 0, 100);
    g.setColorAt(0, face.lighter(135));
    g.setColorAt(1, face);
    p.setPen(QPen(face.darker(170), 3));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(4, 4, 92, 92), 16, 16);
}

// Paints a light disc, lays one dark shape over it, then the dots and the rim. The rim is r / 14
// wide and half of it lies outside r, so leave room: a radius of 46 reaches about 47.6. Pen and
// brush are put back for the caller.
void yinYang(QPainter &p, const QPointF &c, double r, const QColor &dark = Ink, const QColor &light = Qt::white)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawEllipse(c, r, r);
    QPainterPath dark1;
    // Starts at the top of the disc. Qt measures arc angles anticlockwise from the right, so 90 is
    // the top and a negative sweep runs clockwise.
    dark1.moveTo(c.x(), c.y() - r);
    // Down the right side to the bottom; the next arc climbs round the left of the lower half-size
    // circle to the centre, and the last goes round the right of the upper one back to the top.
    // That gives the dark shape its lower head and leaves the upper head light.
    dark1.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 90, -180);
    dark1.arcTo(QRectF(c.x() - r / 2, c.y(), r, r), 270, -180);
    dark1.arcTo(QRectF(c.x() - r / 2, c.y() - r, r, r), 270, 180);
    p.setBrush(dark);
    p.drawPath(dark1);
    // Each dot takes the other colour: dark in the light head above, light in the dark head below.
    p.setBrush(dark);
    p.drawEllipse(QPointF(c.x(), c.y() - r / 2), r / 7, r / 7);
    p.setBrush(light);
    p.drawEllipse(QPointF(c.x(), c.y() + r / 2), r / 7, r / 7);
    p.setPen(QPen(dark, r / 14));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r, r);
    p.restore();
}

// Six I Ching lines from the top; true is a whole (yang) line.
void hexagram(QPainter &p, const QRectF &r, const bool lines[6], const QColor &c)
{
    // Each line gets a sixth of the height, of which the bar fills the middle 60 per cent. In a
    // 64-high box a slot is 10.7, the bar 6.4, and 4.3 stays free between two bars.
    const double h = r.height() / 6;
    for (int i = 0; i < 6; ++i) {
        const QRectF bar(r.left(), r.top() + i * h + h * 0.2, r.width(), h * 0.6);
        // A broken line is two pieces of 42 per cent each with 16 per cent open between them; at a
        // width of 56 that is 23.5, a gap of 9, and 23.5 again.
        p.fillRect(lines[i] ? bar : QRectF(bar.left(), bar.top(), bar.width() * 0.42, bar.height()), c);
        if (!lines[i])
            p.fillRect(QRectF(bar.right() - bar.width() * 0.42, bar.top(), bar.width() * 0.42, bar.height()), c);
    }
}

// Centres t in r both ways. The size counts in the painter's current units, so on a canvas it
// grows with the picture; it is kept at 1 or more because Qt refuses a pixel size of zero. The
// painter's font and pen stay changed.
void text(QPainter &p, const QRectF &r, const QString &t, double size, const QColor &c, bool bold = true,
    const QString &family = QStringLiteral("Liberation Sans"))
{
    QFont f(family);
    f.setPixelSize(qMax(1, qRound(size)));
    f.setBold(bold);
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, t);
}

void compass(QPainter &p)
{
    tile(p, QColor(150, 60, 30));
    QRadialGradient g(50, 50, 42);
    g.setColorAt(0, QColor(250, 230, 170));
    g.setColorAt(1, QColor(200, 150, 60));
    p.setBrush(g);
    p.setPen(QPen(Ink, 2));
    p.drawEllipse(QPointF(50, 50), 40, 40);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(50, 50), 29, 29);
    p.drawEllipse(QPointF(50, 50), 18, 18);
    // Angles here count clockwise from the top: x takes the sine, and y subtracts the cosine
    // because y grows downwards. For i = 6 the angle is 90 degrees and the mark runs from (79, 50)
    // to (90, 50), between the two outer rings.
    for (int i = 0; i < 24; ++i) {
        const double a = qDegreesToRadians(i * 15.0);
        p.drawLine(QPointF(50 + 29 * qSin(a), 50 - 29 * qCos(a)), QPointF(50 + 40 * qSin(a), 50 - 40 * qCos(a)));
    }
    // A thin diamond 16 units long each way from the centre, so it stays within the inner ring of
    // radius 18.
    QPolygonF needle({ QPointF(50, 34), QPointF(54, 50), QPointF(50, 66), QPointF(46, 50) });
    p.setPen(Qt::NoPen);
    p.setBrush(Cinnabar);
    p.drawPolygon(needle);
    p.setBrush(Ink);
    p.drawEllipse(QPointF(50, 50), 3, 3);
}

void horoscope(QPainter &p)
{
    tile(p, QColor(170, 40, 40));
    p.setPen(QPen(Gold, 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(50, 50), 38, 38);
    // Twelve dots of radius 4 on a circle of 31 take up 27 to 35 from the centre, clear of the
    // outer ring at 38 and of the disc of radius 21 drawn next.
    for (int i = 0; i < 12; ++i) {
        const double a = qDegreesToRadians(i * 30.0);
        p.setBrush(Gold);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(50 + 31 * qSin(a), 50 - 31 * qCos(a)), 4, 4);
    }
    yinYang(p, QPointF(50, 50), 21);
}

// One drawing for two buttons: blackHat swaps the colours and puts a hat in the middle in place of
// the yin and yang.
void paKua(QPainter &p, bool blackHat)
{
    tile(p, blackHat ? QColor(60, 60, 70) : QColor(40, 120, 80));
    QPolygonF oct;
    // The extra 22.5 degrees set corners either side of the top, so a flat side faces up and each
    // trigram below, turned by a multiple of 45, sits square to its side.
    for (int i = 0; i < 8; ++i) {
        const double a = qDegreesToRadians(22.5 + i * 45.0);
        oct << QPointF(50 + 42 * qSin(a), 50 - 42 * qCos(a));
    }
    p.setPen(QPen(Gold, 3));
    p.setBrush(blackHat ? QColor(20, 20, 20) : QColor(250, 240, 210));
    p.drawPolygon(oct);
    // Trigram strokes on each side.
    const QColor stroke = blackHat ? Gold : Ink;
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(50, 50);
        p.rotate(i * 45.0);
        for (int l = 0; l < 3; ++l) {
            // The three strokes run inwards from the side, the first at 36 from the centre and the
            // last ending at 23, which leaves the middle free for the hat or the disc of radius
            // 13.
            const double y = -36 + l * 5;
            // Bit l of i breaks stroke l, counted from the outside. So i = 0, at the top, has
            // three whole strokes, i = 5 breaks the outer and inner ones, and i = 7 breaks all
            // three.
            const bool broken = ((i >> l) & 1) != 0;
            if (broken) {
                // Two pieces of 7 with 4 between them fill the same 18 units as a whole stroke,
                // from -9 to 9.
                p.fillRect(QRectF(-9, y, 7, 3), stroke);
                p.fillRect(QRectF(2, y, 7, 3), stroke);
            } else {
                p.fillRect(QRectF(-9, y, 18, 3), stroke);
            }
        }
        p.restore();
    }
    if (blackHat) {
        // The hat: a brim and a crown.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(10, 10, 10));
        p.drawEllipse(QRectF(34, 54, 32, 8));
        p.drawRoundedRect(QRectF(40, 38, 20, 20), 4, 4);
        p.fillRect(QRectF(40, 52, 20, 3), Cinnabar);
    } else {
        yinYang(p, QPointF(50, 50), 13);
    }
}

void relationships(QPainter &p)
{
    tile(p, QColor(200, 90, 120));
    p.setPen(QPen(Qt::white, 3));
    // Half-transparent white, so the tile shows through and the part where the two circles overlap
    // comes out brighter.
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawEllipse(QPointF(38, 50), 24, 24);
    p.drawEllipse(QPointF(62, 50), 24, 24);
    QPainterPath heart;
    // Starts and ends at the lower tip; the two curves mirror each other about x = 50, so a
    // control point moved in one must be moved in the other.
    heart.moveTo(50, 66);
    heart.cubicTo(30, 52, 38, 36, 50, 46);
    heart.cubicTo(62, 36, 70, 52, 50, 66);
    p.setPen(Qt::NoPen);
    p.setBrush(Cinnabar);
    p.drawPath(heart);
}

void ruler(QPainter &p)
{
    tile(p, QColor(120, 90, 50));
    p.save();
    // Moves the origin to the middle of the tile, so the ruler turns about its own centre and its
    // parts can be placed as if it lay level.
    p.translate(50, 50);
    p.rotate(-35);
    p.setPen(QPen(Ink, 2));
    p.setBrush(QColor(240, 210, 120));
    p.drawRect(QRectF(-42, -12, 84, 24));
    // Seventeen marks 4.75 apart run from -38 to 38; even ones reach down to 0, odd ones stop at
    // -5.
    for (int i = 0; i <= 16; ++i) {
        const double x = -38 + i * 4.75;
        p.drawLine(QPointF(x, -12), QPointF(x, i % 2 ? -5 : 0));
    }
    p.setBrush(Cinnabar);
    p.setPen(Qt::NoPen);
    // Each red bar is 19 long, four marks' worth, so its ends fall under long marks: -38 to -19,
    // and 0 to 19.
    p.drawRect(QRectF(-38, 4, 19, 5));
    p.drawRect(QRectF(0, 4, 19, 5));
    p.restore();
}

void iChing(QPainter &p)
{
    tile(p, QColor(250, 235, 190));
    // Read from the top: the first, third and fourth lines are whole, the others broken.
    const bool lines[6] = { true, false, true, true, false, false };
    hexagram(p, QRectF(22, 18, 56, 64), lines, Ink);
}

void flyingStar(QPainter &p)
{
    tile(p, QColor(30, 50, 110));
    p.setPen(QPen(Gold, 2));
    // Four lines each way bound three cells of 21.3; the last falls at 81.9, near enough to the 82
    // where the crossing lines end.
    for (int i = 0; i <= 3; ++i) {
        p.drawLine(QPointF(18 + i * 21.3, 18), QPointF(18 + i * 21.3, 82));
        p.drawLine(QPointF(18, 18 + i * 21.3), QPointF(82, 18 + i * 21.3));
    }
    // The Lo Shu square row by row: every row, column and diagonal adds up to 15, as in 4 + 9 + 2.
    // Keep the order, since i % 3 gives the column and i / 3 the row.
    const int nums[9] = { 4, 9, 2, 3, 5, 7, 8, 1, 6 };
    for (int i = 0; i < 9; ++i)
        text(p, QRectF(18 + (i % 3) * 21.3, 18 + (i / 3) * 21.3, 21.3, 21.3), QString::number(nums[i]), 15,
            i == 4 ? Gold : Qt::white);
}

// Fills and outlines with whatever brush and pen the painter holds, so the caller sets both first.
void star(QPainter &p, const QPointF &c, double r, int points)
{
    QPolygonF s;
    // Tips and notches take turns, beginning with a tip at the top. Nine points make 18 corners 20
    // degrees apart; with r = 36 the notches lie at 16.2.
    for (int i = 0; i < points * 2; ++i) {
        const double a = qDegreesToRadians(i * 180.0 / points);
        const double rr = i % 2 ? r * 0.45 : r;
        s << QPointF(c.x() + rr * qSin(a), c.y() - rr * qCos(a));
    }
    p.drawPolygon(s);
}

void nineStar(QPainter &p)
{
    tile(p, QColor(90, 40, 130));
    p.setPen(Qt::NoPen);
    p.setBrush(Gold);
    star(p, QPointF(50, 52), 36, 9);
    // The figure takes the tile's own colour, so it looks cut out of the star; change the two
    // together.
    text(p, QRectF(30, 32, 40, 40), QStringLiteral("9"), 26, QColor(90, 40, 130));
}

void mahJong(QPainter &p)
{
    tile(p, QColor(30, 110, 70));
    p.setPen(QPen(QColor(120, 100, 60), 2));
    p.setBrush(QColor(250, 245, 225));
    p.drawRoundedRect(QRectF(27, 14, 46, 72), 7, 7);
    p.setPen(Qt::NoPen);
    // A circles tile: five dots.
    const QPointF dots[5] = { { 39, 30 }, { 61, 30 }, { 50, 50 }, { 39, 70 }, { 61, 70 } };
    // Each dot is a coloured disc with a small white one on top, so the order within a turn
    // matters; the middle dot is the red one.
    for (int i = 0; i < 5; ++i) {
        p.setBrush(i == 2 ? Cinnabar : Water);
        p.drawEllipse(dots[i], 7, 7);
        p.setBrush(Qt::white);
        p.drawEllipse(dots[i], 2.5, 2.5);
    }
}

void lottery(QPainter &p)
{
    tile(p, QColor(220, 160, 30));
    const struct {
        QPointF c;
        QColor col;
        const char *n;
    } balls[3] = { { { 32, 62 }, Cinnabar, "8" }, { { 68, 62 }, Water, "6" }, { { 50, 34 }, Jade, "9" } };
    // The upper ball comes last and slightly covers the other two: its centre is about 33.3 from
    // theirs, less than two radii of 17.
    for (const auto &b : balls) {
        // The bright centre sits up and to the left of the ball's own. Past 20 units the gradient
        // holds its last colour, so the far rim gets the full colour.
        QRadialGradient g(b.c - QPointF(5, 5), 20);
        g.setColorAt(0, b.col.lighter(170));
        g.setColorAt(1, b.col);
        p.setPen(QPen(b.col.darker(160), 1.5));
        p.setBrush(g);
        p.drawEllipse(b.c, 17, 17);
        text(p, QRectF(b.c.x() - 12, b.c.y() - 12, 24, 24), QString::fromLatin1(b.n), 20, Qt::white);
    }
}

void oils(QPainter &p)
{
    tile(p, QColor(140, 170, 90));
    p.setPen(QPen(QColor(60, 40, 20), 2));
    p.setBrush(QColor(120, 70, 30));
    p.drawRect(QRectF(42, 14, 16, 12));
    QPainterPath bottle;
    bottle.moveTo(44, 26);
    bottle.lineTo(56, 26);
    bottle.lineTo(56, 34);
    // The right shoulder; the curve to (44, 34) further down is its mirror about x = 50, with the
    // control points in reverse order.
    bottle.cubicTo(74, 40, 74, 50, 74, 60);
    bottle.lineTo(74, 84);
    bottle.lineTo(26, 84);
    bottle.lineTo(26, 60);
    bottle.cubicTo(26, 50, 26, 40, 44, 34);
    bottle.closeSubpath();
    // Runs across the bottle, with the brightest stop at 0.4, which is x = 45, so the shine lies a
    // little left of the middle.
    QLinearGradient g(26, 0, 74, 0);
    g.setColorAt(0, QColor(160, 110, 40));
    g.setColorAt(0.4, QColor(230, 180, 90));
    g.setColorAt(1, QColor(140, 90, 30));
    p.setBrush(g);
    p.drawPath(bottle);
    p.setBrush(QColor(250, 245, 225));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(32, 58, 36, 18));
    p.setBrush(Jade);
    QPainterPath leaf;
    leaf.moveTo(40, 72);
    leaf.cubicTo(42, 58, 58, 60, 60, 62);
    leaf.cubicTo(56, 72, 46, 74, 40, 72);
    p.drawPath(leaf);
}

void almanac(QPainter &p)
{
    tile(p, QColor(160, 50, 40));
    p.setPen(QPen(Ink, 2));
    p.setBrush(QColor(250, 240, 210));
    p.drawRect(QRectF(20, 16, 60, 68));
    p.setBrush(Cinnabar);
    p.drawRect(QRectF(20, 16, 10, 68));
    p.setPen(QPen(QColor(120, 100, 80), 2));
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(38, 32 + i * 10), QPointF(72, 32 + i * 10));
    p.setPen(Qt::NoPen);
    p.setBrush(Gold);
    // Drawn after the ruled lines because it lies over the last two of them.
    star(p, QPointF(62, 70), 9, 5);
}

void calendar(QPainter &p)
{
    tile(p, QColor(60, 100, 170));
    p.setPen(QPen(Ink, 2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(16, 22, 68, 62));
    p.setBrush(Cinnabar);
    p.drawRect(QRectF(16, 22, 68, 16));
    p.setPen(QPen(Ink, 3));
    p.drawLine(QPointF(32, 14), QPointF(32, 28));
    p.drawLine(QPointF(68, 14), QPointF(68, 28));
    p.setPen(Qt::NoPen);
    // Cells step by 16 across and 13 down, so the last one ends at (79, 78), inside the page that
    // ends at (84, 84). One cell, in the second row and third column, is marked red.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) {
            p.setBrush(r == 1 && c == 2 ? Cinnabar : QColor(90, 90, 90));
            p.drawRect(QRectF(22 + c * 16, 44 + r * 13, 9, 8));
        }
}

void elements(QPainter &p)
{
    tile(p, QColor(245, 240, 225));
    const QColor cols[5] = { Jade, Cinnabar, QColor(200, 150, 50), QColor(170, 170, 180), Water };
    QPointF pts[5];
    for (int i = 0; i < 5; ++i) {
        const double a = qDegreesToRadians(i * 72.0);
        pts[i] = QPointF(50 + 28 * qSin(a), 52 - 28 * qCos(a));
    }
    // The links come before the discs, so the discs hide the line ends at their centres.
    p.setPen(QPen(QColor(120, 110, 90), 2));
    // The remainder leads the fifth point back to the first and closes the ring; the order of cols
    // therefore decides which colours are neighbours.
    for (int i = 0; i < 5; ++i)
        p.drawLine(pts[i], pts[(i + 1) % 5]);
    for (int i = 0; i < 5; ++i) {
        p.setPen(QPen(cols[i].darker(150), 1.5));
        p.setBrush(cols[i]);
        p.drawEllipse(pts[i], 11, 11);
    }
}

void numerology(QPainter &p)
{
    tile(p, QColor(70, 70, 150));
    text(p, QRectF(8, 10, 84, 44), QStringLiteral("1 2 3"), 30, Gold);
    text(p, QRectF(8, 48, 84, 40), QStringLiteral("A B C"), 24, Qt::white);
}

void exitDoor(QPainter &p)
{
    tile(p, QColor(150, 40, 30));
    p.setPen(QPen(Ink, 2));
    p.setBrush(QColor(90, 50, 20));
    p.drawRect(QRectF(24, 14, 40, 72));
    p.setBrush(QColor(200, 140, 70));
    // The free edge is set lower than the hinge edge, from 22 to 92 against 14 to 86, which makes
    // the leaf look swung open towards the viewer.
    QPolygonF door({ QPointF(24, 14), QPointF(50, 22), QPointF(50, 92), QPointF(24, 86) });
    p.drawPolygon(door);
    p.setBrush(Gold);
    p.drawEllipse(QPointF(45, 52), 3, 3);
    p.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(58, 50), QPointF(86, 50));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({ QPointF(92, 50), QPointF(78, 38), QPointF(78, 62) }));
}

void people(QPainter &p)
{
    tile(p, QColor(60, 120, 160));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 230, 200));
    p.drawEllipse(QPointF(40, 36), 14, 14);
    // Qt counts pie angles in sixteenths of a degree, so this is the upper half of the ellipse:
    // shoulders from y = 52 to 77.
    p.drawPie(QRectF(16, 52, 48, 50), 0, 180 * 16);
    p.setBrush(Gold);
    p.drawRect(QRectF(68, 44, 8, 30));
    p.drawRect(QRectF(57, 55, 30, 8));
}

void topics(QPainter &p)
{
    tile(p, QColor(120, 80, 40));
    p.setPen(QPen(Ink, 2));
    p.setBrush(QColor(250, 240, 210));
    p.drawRect(QRectF(14, 20, 44, 58));
    // The handle goes first, so the lens drawn later covers its inner end on the rim.
    p.setPen(QPen(Ink, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(70, 70), QPointF(86, 86));
    p.setPen(QPen(Ink, 4));
    p.setBrush(QColor(200, 230, 250, 200));
    p.drawEllipse(QPointF(58, 58), 17, 17);
}

void fortune(QPainter &p)
{
    tile(p, QColor(180, 40, 40));
    QRadialGradient g(42, 42, 40);
    g.setColorAt(0, QColor(255, 230, 120));
    g.setColorAt(1, QColor(200, 150, 30));
    p.setPen(QPen(QColor(130, 90, 10), 2));
    p.setBrush(g);
    p.drawEllipse(QPointF(50, 50), 36, 36);
    // The hole takes the tile's base colour so that the tile seems to show through; change both
    // together.
    p.setBrush(QColor(180, 40, 40));
    p.drawRect(QRectF(41, 41, 18, 18));
}

void tipBulb(QPainter &p)
{
    tile(p, QColor(60, 110, 60));
    QRadialGradient g(45, 38, 30);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(255, 220, 60));
    p.setPen(QPen(QColor(120, 90, 10), 2));
    p.setBrush(g);
    p.drawEllipse(QPointF(50, 40), 24, 24);
    p.setBrush(QColor(170, 170, 170));
    // Painted after the glass to cover its lowest part: the globe reaches down to 64, the socket
    // begins at 62.
    p.drawRect(QRectF(40, 62, 20, 18));
    p.setPen(QPen(QColor(90, 90, 90), 2));
    p.drawLine(QPointF(40, 68), QPointF(60, 68));
    p.drawLine(QPointF(40, 74), QPointF(60, 74));
}

// k is a fixed numbering that smallButton and the picture names also rely on, so renumbering a
// case means changing those too. A value outside 0 to 15, negative ones included, gives the exit
// door.
QPixmap drawFeature(int k, int px, qreal ratio)
{
    return canvas(px, ratio, [k](QPainter &p) {
        switch (k) {
        case 0:
            compass(p);
            break;
        case 1:
            horoscope(p);
            break;
        case 2:
            paKua(p, false);
            break;
        case 3:
            relationships(p);
            break;
        case 4:
            ruler(p);
            break;
        case 5:
            iChing(p);
            break;
        case 6:
            flyingStar(p);
            break;
        case 7:
            nineStar(p);
            break;
        case 8:
            paKua(p, true);
            break;
        case 9:
            mahJong(p);
            break;
        case 10:
            lottery(p);
            break;
        case 11:
            oils(p);
            break;
        case 12:
            almanac(p);
            break;
        case 13:
            calendar(p);
            break;
        case 14:
            elements(p);
            break;
        case 15:
            numerology(p);
            break;
        default:
            exitDoor(p);
            break;
        }
    });
}

} // namespace

QPixmap feature(int k, int px, qreal ratio)
{
    return prebuilt(
        QStringLiteral("feature-%1-%2").arg(k).arg(px), ratio, [k, px, ratio] { return drawFeature(k, px, ratio); });
}

// Four names borrow a feature picture and so share its entry in the build. The others get an entry
// under their own name, and a name not known here falls through to the bulb.
QPixmap smallButton(const QString &name, int px, qreal ratio)
{
    if (name == QLatin1String("SSCommand1"))
        return feature(14, px, ratio);
    if (name == QLatin1String("SSCommand2"))
        return feature(15, px, ratio);
    if (name == QLatin1String("SSCommand3"))
        return feature(12, px, ratio);
    if (name == QLatin1String("SSCommand12"))
        return feature(13, px, ratio);
    // Holding name by reference works because prebuilt runs the lambda before it returns; a lambda
    // kept for later would need a copy.
    return prebuilt(QStringLiteral("button-%1-%2").arg(name).arg(px), ratio, [&name, px, ratio] {
        return canvas(px, ratio, [&name](QPainter &p) {
            if (name == QLatin1String("SSCommand14"))
                people(p);
            else if (name == QLatin1String("SSCommand15"))
                topics(p);
            else if (name == QLatin1String("SSCommand6"))
                fortune(p);
            else
                tipBulb(p);
        });
    });
}

// The layout keeps the painting's proportions, so on a common screen (1366 x 768 to
// 1920 x 1080) only its upper part shows, a little less than half: the scene stands
// above Shore, and below it the lake only goes on, to be cut off anywhere.
void paintLandscape(QPainter &p, const QRectF &r)
{
    // A share of the height, like the other vertical numbers here. The rock, the pine, the boat
    // and the range bases are plain numbers chosen to suit it, so moving the shore means moving
    // them as well.
    constexpr double Shore = 0.38;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(r.topLeft());
    const double w = r.width(), h = r.height();
    // Silk ground and sky.
    QLinearGradient sky(0, 0, 0, h * Shore);
    sky.setColorAt(0, QColor(236, 224, 196));
    sky.setColorAt(0.7, QColor(244, 236, 214));
    sky.setColorAt(1, QColor(240, 230, 206));
    p.fillRect(QRectF(0, 0, w, h), sky);
    // The sun.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(205, 70, 50, 200));
    // Both radii come from the height, so the sun stays round whatever the shape of r.
    p.drawEllipse(QPointF(w * 0.6, h * 0.1), h * 0.035, h * 0.035);
    // Mountain ranges, far to near, each a wash of ink; a ridge and, below the
    // shore, its faint reflection in the lake.
    auto ridge = [&](double base, double height, double phase, int peaks, double mirror) {
        // With mirror 0 this is the ridge itself, closed along a foot 0.06 below its base.
        // Otherwise each point's height above the shore, times mirror, is laid off below it: for
        // base 0.37, rise 0.08 and mirror 0.5, the ridge at 0.29 is reflected at 0.38 + 0.09 * 0.5
        // = 0.425.
        QPainterPath m;
        const double foot = mirror == 0 ? h * (base + 0.06) : h * Shore;
        m.moveTo(0, foot);
        const int steps = 160;
        for (int i = 0; i <= steps; ++i) {
            const double x = w * i / steps;
            // The absolute sine makes one hump for each half turn, so the main wave has exactly
            // peaks humps across the width.
            const double t = double(i) / steps * peaks * M_PI;
            // The three weights add up to 1, so a rise stays within height; the last wave keeps
            // its sign and may dip the ridge slightly below its base.
            const double rise = height
                * (0.55 * qAbs(qSin(t + phase)) + 0.3 * qAbs(qSin(2.3 * t + phase * 2)) + 0.15 * qSin(5.1 * t));
            const double y = mirror == 0 ? base - rise : Shore + (Shore - base + rise) * mirror;
            m.lineTo(x, h * y);
        }
        m.lineTo(w, foot);
        m.closeSubpath();
        return m;
    };
    auto range = [&](double base, double height, double phase, const QColor &c, int peaks) {
        // Fades out at 0.05 below the base, before the outline's foot at 0.06, so the straight
        // lower edge does not show.
        QLinearGradient g(0, h * (base - height), 0, h * (base + 0.05));
        g.setColorAt(0, c);
        g.setColorAt(1, QColor(c.red(), c.green(), c.blue(), 0));
        p.setBrush(g);
        p.drawPath(ridge(base, height, phase, peaks, 0));
    };
    // Each nearer range stands lower and is darker and less transparent, and must be painted after
    // the one behind it.
    range(0.29, 0.17, 0.4, QColor(150, 160, 160, 150), 3);
    range(0.33, 0.14, 1.3, QColor(100, 115, 110, 190), 4);
    range(0.37, 0.11, 2.1, QColor(60, 75, 65, 220), 5);
    // Mist on the water's edge and the lake, deepening towards the viewer.
    QLinearGradient lake(0, h * Shore, 0, h);
    lake.setColorAt(0, QColor(178, 192, 190));
    lake.setColorAt(0.25, QColor(150, 168, 170));
    lake.setColorAt(1, QColor(112, 132, 138));
    // Opaque, so it covers the feet of the nearer ranges that reach below the shore; it has to
    // come after them and before the reflection.
    p.fillRect(QRectF(0, h * Shore, w, h * (1 - Shore)), lake);
    QLinearGradient reflection(0, h * Shore, 0, h * (Shore + 0.07));
    reflection.setColorAt(0, QColor(60, 75, 65, 70));
    reflection.setColorAt(1, QColor(60, 75, 65, 0));
    p.setBrush(reflection);
    // The same base, height, phase and peaks as the nearest range, so the reflection matches it
    // peak for peak; change both calls together. At half height it reaches at most 0.06 below the
    // shore, within the 0.07 over which the colour fades.
    p.drawPath(ridge(0.37, 0.11, 2.1, 5, 0.5));
    QLinearGradient mist(0, h * (Shore - 0.035), 0, h * (Shore + 0.01));
    mist.setColorAt(0, QColor(244, 236, 214, 0));
    mist.setColorAt(0.7, QColor(244, 236, 214, 215));
    mist.setColorAt(1, QColor(244, 236, 214, 0));
    // Clear at both edges and densest at about 0.377, just above the shore, so it softens the hard
    // line where the lake begins.
    p.fillRect(QRectF(0, h * (Shore - 0.035), w, h * 0.045), mist);
    // Ripples, shorter and closer together towards the far shore.
    p.setPen(QPen(QColor(235, 235, 225, 140), qMax(1.0, h * 0.0015), Qt::SolidLine, Qt::RoundCap));
    // The square term widens the steps towards the viewer: the first gap is 0.007 of the height,
    // the one after i = 9 already 0.043.
    for (int i = 0; i < 18; ++i) {
        const double y = h * (Shore + 0.01 + 0.005 * i + 0.002 * i * i);
        // The remainder runs 0, 1, 2 and starts again, so neighbouring rows are stretched by 1,
        // 1.5 and 2 and do not look ruled.
        const double length = w * (0.03 + 0.006 * i) * (1.0 + 0.5 * ((i * 7) % 3));
        for (int k = 0; k < 3; ++k) {
            // Scatters the starts by plain arithmetic, so each repaint puts the ripples in the
            // same places. The remainder keeps a start below 0.95 of the width: i = 10, k = 1
            // gives 3.10, which becomes 0.25.
            const double x = w * std::fmod(0.07 + 0.29 * k + 0.137 * i * (k + 1), 0.95);
            p.drawLine(QPointF(x, y), QPointF(x + length, y));
        }
    }
    // A rocky point on the right bank, and on it a pine leaning out over the water.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 62, 50, 235));
    QPainterPath rock;
    rock.moveTo(w, h * 0.325);
    rock.cubicTo(w * 0.93, h * 0.33, w * 0.86, h * 0.35, w * 0.8, h * 0.372);
    rock.cubicTo(w * 0.75, h * 0.39, w * 0.7, h * 0.4, w * 0.66, h * 0.404);
    rock.lineTo(w, h * 0.404);
    rock.closeSubpath();
    p.drawPath(rock);
    QLinearGradient shadow(0, h * 0.404, 0, h * 0.43);
    shadow.setColorAt(0, QColor(60, 52, 42, 90));
    shadow.setColorAt(1, QColor(60, 52, 42, 0));
    p.setBrush(shadow);
    p.drawRect(QRectF(w * 0.7, h * 0.404, w * 0.3, h * 0.026));
    // The lower limit keeps the trunk visible on a narrow picture; from a width of 250 the share
    // takes over.
    p.setPen(QPen(QColor(50, 35, 25), qMax(2.0, w * 0.008), Qt::SolidLine, Qt::RoundCap));
    QPainterPath trunk;
    trunk.moveTo(w * 0.86, h * 0.36);
    trunk.cubicTo(w * 0.84, h * 0.3, w * 0.9, h * 0.25, w * 0.82, h * 0.17);
    // Without this the brush left from the shadow would fill the area between the curve and its
    // ends.
    p.setBrush(Qt::NoBrush);
    p.drawPath(trunk);
    p.setPen(QPen(QColor(50, 35, 25), qMax(1.5, w * 0.004), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(w * 0.855, h * 0.26), QPointF(w * 0.76, h * 0.235));
    p.drawLine(QPointF(w * 0.865, h * 0.29), QPointF(w * 0.93, h * 0.275));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(35, 70, 45, 220));
    // Shares of width and height, so the crowns keep to the trunk and branches, which are placed
    // by the same shares.
    const QPointF crowns[7] = { { 0.82, 0.165 }, { 0.77, 0.19 }, { 0.86, 0.2 }, { 0.74, 0.23 }, { 0.8, 0.225 },
        { 0.92, 0.27 }, { 0.87, 0.245 } };
    for (const QPointF &c : crowns)
        p.drawEllipse(QPointF(w * c.x(), h * c.y()), w * 0.05, h * 0.014);
    // A boat out on the lake.
    p.setBrush(QColor(60, 40, 30));
    QPainterPath boat;
    boat.moveTo(w * 0.42, h * 0.405);
    boat.quadTo(w * 0.46, h * 0.418, w * 0.5, h * 0.405);
    boat.lineTo(w * 0.485, h * 0.414);
    boat.lineTo(w * 0.435, h * 0.414);
    boat.closeSubpath();
    p.drawPath(boat);
    p.setPen(QPen(QColor(60, 40, 30), qMax(1.0, w * 0.002)));
    p.drawLine(QPointF(w * 0.455, h * 0.408), QPointF(w * 0.475, h * 0.385));
    // The fisherman's hat.
    p.setPen(Qt::NoPen);
    // Filled with the brush set for the boat, which is still in force.
    p.drawPolygon(
        QPolygonF({ QPointF(w * 0.441, h * 0.4065), QPointF(w * 0.447, h * 0.4005), QPointF(w * 0.453, h * 0.4065) }));
    // Birds.
    p.setPen(QPen(QColor(50, 40, 30), qMax(1.0, w * 0.002)));
    for (int i = 0; i < 4; ++i) {
        // Each bird is a flat V of two strokes; every second one flies 0.015 of the height lower.
        const QPointF b(w * (0.3 + i * 0.035), h * (0.08 + (i % 2) * 0.015));
        p.drawLine(b, b + QPointF(w * 0.01, h * 0.006));
        p.drawLine(b + QPointF(w * 0.01, h * 0.006), b + QPointF(w * 0.02, 0));
    }
    p.restore();
}

namespace {

QPixmap drawSideScroll(int width, int height, qreal ratio)
{
    QPixmap pm = blank(QSize(width, height), ratio);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Rods are 3 per cent of the height but at least 6, which applies below a height of 200. The
    // mounting and the sheet are measured from it, so they stay tucked in at both ends.
    const double rod = qMax(6.0, height * 0.03);
    // Mounting and paper.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 40, 30));
    p.drawRect(QRectF(width * 0.08, rod * 0.5, width * 0.84, height - rod));
    QLinearGradient paper(0, 0, width, 0);
    paper.setColorAt(0, QColor(240, 228, 200));
    paper.setColorAt(0.5, QColor(250, 242, 222));
    paper.setColorAt(1, QColor(236, 222, 192));
    p.setBrush(paper);
    const QRectF sheet(width * 0.16, rod * 1.5, width * 0.68, height - rod * 3);
    p.drawRect(sheet);
    // Rods at both ends.
    QLinearGradient wood(0, 0, 0, rod);
    wood.setColorAt(0, QColor(110, 70, 30));
    wood.setColorAt(0.5, QColor(170, 120, 60));
    wood.setColorAt(1, QColor(90, 55, 25));
    p.setBrush(wood);
    p.drawRoundedRect(QRectF(0, 0, width, rod), rod / 2, rod / 2);
    p.save();
    // Moving the painter moves the wood gradient too. Drawn at the lower place without this, the
    // rod would lie past the gradient's end and come out in its last colour alone.
    p.translate(0, height - rod);
    p.drawRoundedRect(QRectF(0, 0, width, rod), rod / 2, rod / 2);
    p.restore();
    // The characters Feng and Shui, top to bottom, and a seal.
    QFont f(QStringLiteral("Noto Serif CJK SC"));
    // Sized by the sheet's width, so a narrow scroll still holds the character: a width of 60
    // gives a sheet of 40.8 and 25 pixels.
    f.setPixelSize(qMax(8, qRound(sheet.width() * 0.62)));
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(30, 25, 20));
    // Two cells of 30 per cent below a margin of 8 end at 68 per cent of the sheet, above the seal
    // that starts at 84.
    const double cell = sheet.height() * 0.3;
    p.drawText(QRectF(sheet.left(), sheet.top() + sheet.height() * 0.08, sheet.width(), cell), Qt::AlignCenter,
        QString::fromUtf8("\u98a8"));
    p.drawText(QRectF(sheet.left(), sheet.top() + sheet.height() * 0.08 + cell, sheet.width(), cell), Qt::AlignCenter,
        QString::fromUtf8("\u6c34"));
    const double seal = sheet.width() * 0.26;
    p.setPen(Qt::NoPen);
    p.setBrush(Cinnabar);
    const QRectF sealRect(sheet.center().x() - seal / 2, sheet.bottom() - sheet.height() * 0.16, seal, seal);
    p.drawRect(sealRect);
    f.setPixelSize(qMax(6, qRound(seal * 0.7)));
    // The painter keeps its own copy of the font, so the new size has no effect until it is set
    // again.
    p.setFont(f);
    p.setPen(QColor(250, 235, 210));
    p.drawText(sealRect, Qt::AlignCenter, QString::fromUtf8("\u5409"));
    return pm;
}

} // namespace

QPixmap sideScroll(int width, int height, qreal ratio)
{
    return prebuilt(QStringLiteral("scroll-%1x%2").arg(width).arg(height), ratio,
        [width, height, ratio] { return drawSideScroll(width, height, ratio); });
}

// The disc spans 3 to 47 on the grid, so the lower half of the picture stays transparent.
QPixmap ornament(int px, qreal ratio)
{
    return prebuilt(QStringLiteral("ornament-%1").arg(px), ratio, [px, ratio] {
        return canvas(px, ratio, [](QPainter &p) {
            // Only the upper half shows above the toolbar's lower edge.
            yinYang(p, QPointF(50, 25), 22);
        });
    });
}

QPixmap programIconPicture(int px)
{
    // Ratio 1 is fixed because an icon's sizes are counted in real pixels.
    return prebuilt(QStringLiteral("icon-%1").arg(px), 1.0,
        [px] { return canvas(px, 1.0, [](QPainter &p) { yinYang(p, QPointF(50, 50), 46, QColor(150, 20, 20)); }); });
}

QIcon programIcon()
{
    QIcon icon;
    // Each size is a picture of its own, so QIcon can choose the nearest one instead of scaling a
    // single drawing.
    for (int px : ProgramIconSizes)
        icon.addPixmap(programIconPicture(px));
    return icon;
}

QPixmap splash(const QSize &size, qreal ratio)
{
    return prebuilt(QStringLiteral("splash-%1x%2").arg(size.width()).arg(size.height()), ratio, [size, ratio] {
        QPixmap pm = blank(size, ratio);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient ground(0, 0, 0, size.height());
        ground.setColorAt(0.0, QColor(255, 253, 245));
        ground.setColorAt(1.0, QColor(246, 230, 196));
        p.fillRect(QRectF(QPointF(0, 0), QSizeF(size)), ground);

        // A yin and yang within the ring of the eight trigrams (Later Heaven, South at the top).
        const QPointF c(size.width() / 2.0, size.height() * 0.395);
        // Measured by the width, while the centre and the titles go by the height. The ring's
        // boxes reach 2 r, or 0.28 of the width, so they stay clear of the title while the width
        // is at most about 1.07 times the height.
        const double r = size.width() * 0.14;
        const QColor red(170, 24, 24), ink(30, 24, 20);
        QvPictures::paintYinYang(p, c, r, ink, red);

        // The Later Heaven ring, Li at the top; each trigram's bottom line lies nearest the centre.
        const double ring = r * 1.95;
        // gap is the step from one line to the next, not the space between them. Three lines thus
        // need 2 * gap + thick, 0.48 r in all, and the free space is 0.09 r, passed below as 0.9
        // of a line's thickness.
        const double len = r * 0.72, thick = r * 0.1, gap = r * 0.19;
        for (int t = 0; t < 8; ++t) {
            // Moves and turns add to those already in force, so each trigram starts again from the
            // saved state; otherwise the turns would pile up.
            p.save();
            p.translate(c);
            // South at the top and East on the left: the compass order runs clockwise on screen.
            p.rotate(45.0 * t);
            QvPictures::paintLines(p, QRectF(-len / 2, -ring - thick / 2, len, 2 * gap + thick),
                QvPictures::trigramLines(t), 3, ink, (gap - thick) / thick);
            p.restore();
        }

        QFont title(QStringLiteral("Liberation Serif"));
        // Whole-number division: a height of 450 gives 30 pixels. The subtitle divides by 28, so
        // the height must be at least that for both fonts to get a size Qt accepts.
        title.setPixelSize(size.height() / 15);
        title.setBold(true);
        p.setFont(title);
        p.setPen(red.darker(120));
        p.drawText(QRectF(0, size.height() * 0.695, size.width(), size.height() * 0.07), Qt::AlignCenter,
            QStringLiteral("The Vestamor"));
        QFont sub(QStringLiteral("Liberation Serif"));
        sub.setPixelSize(size.height() / 28);
        sub.setItalic(true);
        p.setFont(sub);
        p.setPen(ink);
        p.drawText(QRectF(0, size.height() * 0.765, size.width(), size.height() * 0.045), Qt::AlignCenter,
            QStringLiteral("Feng Shui Consultation"));
        return pm;
    });
}

// Returns the list and leaves it empty in one step, so the next call reports just what was drawn
// since; a picture drawn again after that is listed again.
QStringList takeDrawnAtRunTime()
{
    return std::exchange(g_drawn, {});
}

} // namespace QvMainPictures
