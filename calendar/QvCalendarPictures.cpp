/*
 * Paints the small pictures of the calendar windows as vector shapes. Each public function makes a
 * Canvas, draws into its fixed 100 x 100 space with coordinates that hold for any output size, and
 * returns the pixmap from done(). The private shape functions get only the painter, and aspectIcon
 * chooses among them by number. Pens and brushes are not restored after use, so shapes within a
 * picture depend on the order of the calls.
 */
#include "QvCalendarPictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "QvPictures.h"

namespace QvCalendarPictures {

namespace {
// Physical pixels per logical pixel: a 16 px picture is stored as 48 x 48, so it stays sharp on
// dense screens.
constexpr qreal Ratio = 3.0;

// A transparent square canvas in a 100 x 100 drawing space.
struct Canvas {
    explicit Canvas(int px)
        : pm(QSize(px, px) * Ratio)
    {
        // The ratio must be set before begin(), since the painter then works in logical pixels.
        // With px = 48 the pixmap holds 144 x 144 pixels and the scale is 0.48, so the point (50,
        // 50) lands at logical (24, 24).
        pm.setDevicePixelRatio(Ratio);
        pm.fill(Qt::transparent);
        p.begin(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(px / 100.0, px / 100.0);
    }
    QPixmap done()
    {
        // Painting has to end before the pixmap is handed out; a Canvas is therefore finished
        // after this call and cannot be drawn on again.
        p.end();
        return pm;
    }
    // Declared before the painter, so that it is destroyed after it: a paint device must outlive
    // its active painter.
    QPixmap pm;
    QPainter p;
};

// Eight rays at 45 degree steps run from radius 30 to 46. With the round caps of the 7 wide pen
// they reach 49.5, just inside the canvas, and start at 26.5, just clear of the disc with its
// outline (24 + 1.5).
void sun(QPainter &p)
{
    p.setPen(QPen(QColor(235, 120, 0), 7, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 8; ++k) {
        const qreal a = k * M_PI / 4;
        p.drawLine(QPointF(50 + 30 * std::cos(a), 50 + 30 * std::sin(a)),
            QPointF(50 + 46 * std::cos(a), 50 + 46 * std::sin(a)));
    }
    p.setPen(QPen(QColor(220, 110, 0), 3));
    p.setBrush(QColor(255, 208, 40));
    p.drawEllipse(QPointF(50, 50), 24, 24);
}

void warning(QPainter &p)
{
    QPainterPath tri;
    tri.moveTo(50, 6);
    tri.lineTo(95, 90);
    tri.lineTo(5, 90);
    tri.closeSubpath();
    p.setPen(QPen(QColor(150, 40, 0), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 150, 30));
    p.drawPath(tri);
    p.setPen(QPen(Qt::black, 10, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(50, 34), QPointF(50, 60));
    p.drawPoint(QPointF(50, 76));
}

void coin(QPainter &p)
{
    p.setPen(QPen(QColor(140, 95, 0), 5));
    p.setBrush(QColor(245, 200, 60));
    p.drawEllipse(QPointF(50, 50), 44, 44);
    p.setBrush(QColor(255, 230, 130));
    p.drawEllipse(QPointF(50, 50), 32, 32);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(38, 38, 24, 24));
}

// One closed outline from the bottom tip (50, 90) up the left side to the notch (50, 28) and back.
// The right half mirrors the left at x = 50, so control point (2, 38) matches (98, 38); change
// both together.
void heart(QPainter &p)
{
    QPainterPath h;
    h.moveTo(50, 90);
    h.cubicTo(10, 62, 2, 38, 14, 22);
    h.cubicTo(26, 6, 46, 10, 50, 28);
    h.cubicTo(54, 10, 74, 6, 86, 22);
    h.cubicTo(98, 38, 90, 62, 50, 90);
    p.setPen(QPen(QColor(140, 0, 20), 4));
    p.setBrush(QColor(230, 30, 60));
    p.drawPath(h);
}

void upArrow(QPainter &p)
{
    QPainterPath a;
    a.moveTo(50, 4);
    a.lineTo(92, 48);
    a.lineTo(66, 48);
    a.lineTo(66, 94);
    a.lineTo(34, 94);
    a.lineTo(34, 48);
    a.lineTo(8, 48);
    a.closeSubpath();
    p.setPen(QPen(QColor(0, 90, 20), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(40, 180, 70));
    p.drawPath(a);
}

// Painted from back to front: the sea, then the hull over its wave, the mast with the hull's pen,
// and the sail last.
void boat(QPainter &p)
{
    p.setPen(QPen(QColor(20, 60, 140), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(90, 160, 230));
    QPainterPath sea;
    sea.moveTo(2, 86);
    sea.quadTo(26, 76, 50, 86);
    sea.quadTo(74, 96, 98, 86);
    sea.lineTo(98, 98);
    sea.lineTo(2, 98);
    sea.closeSubpath();
    p.drawPath(sea);
    QPainterPath hull;
    hull.moveTo(10, 66);
    hull.lineTo(90, 66);
    hull.lineTo(74, 84);
    hull.lineTo(26, 84);
    hull.closeSubpath();
    p.setPen(QPen(QColor(90, 40, 10), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(170, 90, 40));
    p.drawPath(hull);
    p.drawLine(QPointF(50, 8), QPointF(50, 66));
    QPainterPath sail;
    sail.moveTo(54, 10);
    sail.lineTo(86, 58);
    sail.lineTo(54, 58);
    sail.closeSubpath();
    p.setPen(QPen(QColor(120, 20, 10), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(220, 50, 30));
    p.drawPath(sail);
}

void leaf(QPainter &p)
{
    QPainterPath l;
    l.moveTo(14, 88);
    l.cubicTo(4, 40, 40, 8, 92, 8);
    l.cubicTo(94, 60, 60, 96, 14, 88);
    p.setPen(QPen(QColor(0, 90, 30), 4));
    p.setBrush(QColor(60, 170, 60));
    p.drawPath(l);
    p.setPen(QPen(QColor(200, 240, 170), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 86), QPointF(80, 20));
}

void storm(QPainter &p)
{
    p.setPen(QPen(QColor(30, 30, 40), 4));
    p.setBrush(QColor(90, 90, 105));
    QPainterPath c;
    c.addEllipse(QPointF(30, 44), 22, 18);
    c.addEllipse(QPointF(56, 34), 26, 24);
    c.addEllipse(QPointF(76, 48), 18, 16);
    c.addRect(QRectF(20, 44, 64, 20));
    p.drawPath(c.simplified());
    QPainterPath bolt;
    bolt.moveTo(52, 56);
    bolt.lineTo(38, 80);
    bolt.lineTo(50, 80);
    bolt.lineTo(42, 98);
    bolt.lineTo(66, 72);
    bolt.lineTo(54, 72);
    bolt.lineTo(62, 56);
    bolt.closeSubpath();
    p.setPen(QPen(QColor(160, 110, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 220, 40));
    p.drawPath(bolt);
}

void teacup(QPainter &p)
{
    p.setPen(QPen(QColor(150, 150, 150), 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 2; ++k) {
        QPainterPath s;
        const qreal x = 38 + 22 * k;
        s.moveTo(x, 40);
        s.cubicTo(x - 10, 30, x + 10, 22, x, 8);
        p.drawPath(s);
    }
    p.setPen(QPen(QColor(20, 70, 110), 4));
    p.setBrush(Qt::NoBrush);
    // The handle goes down before the cup, whose filled body then hides the left part of the ring.
    p.drawEllipse(QRectF(72, 52, 22, 22));
    p.setBrush(QColor(60, 140, 190));
    QPainterPath cup;
    cup.moveTo(12, 46);
    cup.lineTo(82, 46);
    cup.cubicTo(82, 80, 64, 90, 47, 90);
    cup.cubicTo(30, 90, 12, 80, 12, 46);
    p.drawPath(cup);
    p.setBrush(QColor(200, 225, 240));
    p.drawEllipse(QRectF(4, 88, 86, 10));
}
} // namespace

QPixmap aspectIcon(int k, int px)
{
    Canvas c(px);
    switch (k) {
    case 0:
        sun(c.p);
        break;
    case 1:
        warning(c.p);
        break;
    case 2:
        coin(c.p);
        break;
    case 3:
        heart(c.p);
        break;
    case 4:
        upArrow(c.p);
        break;
    case 5:
        boat(c.p);
        break;
    case 6:
        leaf(c.p);
        break;
    case 7:
        storm(c.p);
        break;
    // Takes 8 and also any number outside 0 to 8, so an unexpected index still gives a picture.
    default:
        teacup(c.p);
        break;
    }
    return c.done();
}

QPixmap arrow(bool forward, int px, bool doubled)
{
    Canvas c(px);
    // The right arrow is drawn and flipped for the left one: x becomes 100 - x, so a tip at 80
    // lands at 20.
    if (!forward) {
        c.p.translate(100, 0);
        c.p.scale(-1, 1);
    }
    c.p.setPen(QPen(QColor(120, 60, 0), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    c.p.setBrush(QColor(255, 210, 40));
    const int heads = doubled ? 2 : 1;
    for (int h = 0; h < heads; ++h) {
        // A single head runs from x = 26 to 80. Two heads start at 12 and 52 and end at 56 and 96,
        // so the second overlaps the tip of the first by 4.
        const qreal x = doubled ? 12 + 40 * h : 26;
        QPainterPath a;
        a.moveTo(x, 14);
        a.lineTo(x + (doubled ? 44 : 54), 50);
        a.lineTo(x, 86);
        a.closeSubpath();
        c.p.drawPath(a);
    }
    return c.done();
}

QPixmap timeMarker(int px)
{
    Canvas c(px);
    QPainterPath a;
    a.moveTo(50, 4);
    a.lineTo(88, 60);
    a.lineTo(64, 60);
    a.lineTo(64, 96);
    a.lineTo(36, 96);
    a.lineTo(36, 60);
    a.lineTo(12, 60);
    a.closeSubpath();
    c.p.setPen(QPen(QColor(120, 0, 0), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    c.p.setBrush(QColor(230, 20, 20));
    c.p.drawPath(a);
    return c.done();
}

QPixmap todayPicture(int px)
{
    Canvas c(px);
    c.p.setPen(QPen(QColor(60, 60, 60), 4));
    c.p.setBrush(Qt::white);
    c.p.drawRoundedRect(QRectF(10, 10, 80, 84), 8, 8);
    c.p.setBrush(QColor(210, 20, 20));
    c.p.drawRoundedRect(QRectF(10, 10, 80, 28), 8, 8);
    c.p.setPen(QPen(QColor(60, 60, 60), 6, Qt::SolidLine, Qt::RoundCap));
    c.p.drawLine(QPointF(30, 4), QPointF(30, 18));
    c.p.drawLine(QPointF(70, 4), QPointF(70, 18));
    c.p.setPen(QPen(QColor(210, 20, 20), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    c.p.setBrush(Qt::NoBrush);
    c.p.drawEllipse(QRectF(28, 46, 44, 40));
    c.p.setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::RoundCap));
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col)
            c.p.drawPoint(QPointF(38 + 12 * col, 60 + 12 * row));
    return c.done();
}

QPixmap characterPicture(const QString &character, int px)
{
    Canvas c(px);
    c.p.setPen(QPen(QColor(120, 0, 0), 4));
    c.p.setBrush(QColor(200, 20, 20));
    c.p.drawRoundedRect(QRectF(4, 4, 92, 92), 12, 12);
    QFont f(QvPictures::cjkFamily());
    // The size is in drawing units and is scaled with the painter: at px = 48 the font is about 31
    // logical pixels high.
    f.setPixelSize(64);
    f.setBold(true);
    c.p.setFont(f);
    c.p.setPen(QColor(255, 230, 150));
    c.p.drawText(QRectF(0, 0, 100, 100), Qt::AlignCenter, character);
    return c.done();
}

QPixmap closePicture(int px)
{
    Canvas c(px);
    c.p.setPen(QPen(QColor(70, 40, 10), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    c.p.setBrush(QColor(150, 90, 40));
    c.p.drawRect(QRectF(22, 8, 56, 88));
    c.p.setBrush(QColor(230, 40, 30));
    // The hinge edge at x = 22 keeps the frame's full height, 8 to 96, while the free edge at 62
    // runs only from 18 to 90, which makes the door look ajar.
    QPainterPath door;
    door.moveTo(22, 8);
    door.lineTo(62, 18);
    door.lineTo(62, 90);
    door.lineTo(22, 96);
    door.closeSubpath();
    c.p.drawPath(door);
    c.p.setBrush(QColor(255, 210, 40));
    c.p.drawEllipse(QPointF(54, 54), 5, 5);
    return c.done();
}

} // namespace QvCalendarPictures
