/*
 * Paints its pictures in code from shapes, text and line figures, at the pixel size the caller
 * asks for. The public functions hand a lambda to drawn, which makes the canvas, scales it and
 * returns the pixmap, so the lambdas work in hundredths of the side. Only the Black Hat diagram
 * needs compass geometry, which at and sector supply. No pixmap is kept here between calls.
 */
#include "QvCompassPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cmath>

#include "QvPictures.h"
#include "QvRuntime.h"
#include "QvTrigramTables.h"

namespace QvCompassPictures {
namespace {

const QColor Ink(0x1c, 0x1c, 0x1c);
const QColor Parchment(0xfb, 0xf3, 0xdc);
const QColor Seal(0x9b, 0x1b, 0x1b);

// A transparent picture drawn in a 100 x 100 square.
template <typename Paint> QPixmap drawn(int px, Paint paint)
{
    QPixmap pm = QvPictures::sharpCanvas(px);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // One unit becomes px / 100 pixels, so at px 50 a 92-unit disc is 46 pixels wide. Painting
    // code must add to this transform and not reset it.
    p.scale(px / 100.0, px / 100.0);
    paint(p);
    return pm;
}

void cjk(QPainter &p, const QRectF &box, const QString &text, const QColor &colour)
{
    QvPictures::paintFittedText(p, box, text, colour, QvPictures::cjkFamily());
}

QColor fromColour(QvRuntime::QvColour c)
{
    return QColor(QvRuntime::colourRed(c), QvRuntime::colourGreen(c), QvRuntime::colourBlue(c));
}

// A point at a bearing (North at the bottom, East on the left) and radius from c.
QPointF at(const QPointF &c, qreal bearing, qreal r)
{
    // Y grows downwards, hence the minus on the sine below. Bearing 0 gives theta -90 and the
    // point (c.x, c.y + r), under the centre; bearing 90 gives -180 and (c.x - r, c.y), to its
    // left.
    const qreal theta = qDegreesToRadians(-90.0 - bearing);
    return QPointF(c.x() + r * std::cos(theta), c.y() - r * std::sin(theta));
}

// One side of an octagonal ring, with straight edges between radii r0 and r1. Neighbours share
// corners: sector 0 ends at bearing 22.5, where sector 1 begins.
QPainterPath sector(const QPointF &c, int d, qreal r0, qreal r1)
{
    QPainterPath path;
    path.moveTo(at(c, 45 * d - 22.5, r1));
    path.lineTo(at(c, 45 * d + 22.5, r1));
    path.lineTo(at(c, 45 * d + 22.5, r0));
    path.lineTo(at(c, 45 * d - 22.5, r0));
    path.closeSubpath();
    return path;
}

} // namespace

QPixmap blackHatDiagram(int px)
{
    return drawn(px, [](QPainter &p) {
        p.fillRect(QRectF(0, 0, 100, 100), Parchment);
        const QPointF c(50, 48);
        const qreal rOuter = 44, rMid = 31, rInner = 21;
        // The radii reach the octagon's corners, while the middle of a flat side is nearer the
        // centre by this factor, about 0.924. The words therefore sit at 37.5 * 0.924, about 34.6,
        // which is the true middle of their band.
        const qreal apothem = std::cos(qDegreesToRadians(22.5));
        static const char *const words[8]
            = { "Career", "Knowledge", "Family", "Wealth", "Fame", "Marriage", "Children", "Helpers" };
        for (int d = 0; d < 8; ++d) {
            const QColor back = fromColour(QvGlobal::AspirationColours(d));
            p.setPen(QPen(QColor(0x40, 0x30, 0x20), 0.5));
            p.setBrush(back);
            p.drawPath(sector(c, d, rMid, rOuter));
            p.setBrush(QColor(0xfd, 0xfa, 0xf0));
            p.drawPath(sector(c, d, rInner, rMid));
            // The turn of 45 * d - 180 points the top of a figure outwards, which would leave the
            // three bottom sectors upside down. They get another 180, so d = 0 ends at 0 and d = 1
            // at 45.
            const bool lowerHalf = d == 0 || d == 1 || d == 7;
            const bool darkBack = qGray(back.rgb()) < 100;
            p.save();
            p.translate(at(c, 45 * d, (rMid + rOuter) / 2 * apothem));
            p.rotate(45.0 * d - 180.0 + (lowerHalf ? 180 : 0));
            // One size for every word, centred in its band.
            QFont font(QStringLiteral("Liberation Sans"));
            // A pixel size must be a whole number, so the word is outlined at 200 and shrunk by
            // 0.021, which gives an effective size of 4.2 units.
            font.setPixelSize(200);
            font.setBold(true);
            QPainterPath word;
            word.addText(0, 0, font, QString::fromLatin1(words[d]));
            const QRectF ink = word.boundingRect();
            QTransform place;
            // QTransform applies the last call first: the outline is centred on the origin at full
            // size and then shrunk. In the other order the shift would not be scaled and the word
            // would miss its band.
            place.scale(0.021, 0.021);
            place.translate(-ink.center().x(), -ink.center().y());
            p.fillPath(place.map(word), darkBack ? Qt::white : Ink);
            p.restore();
            // Trigrams count from the top and directions from the bottom, both clockwise, so they
            // differ by four: d = 0 takes trigram 4 and d = 6 takes trigram 2.
            const int t = (d + 4) % 8;
            p.save();
            p.translate(at(c, 45 * d, (rInner + rMid) / 2 * apothem));
            p.rotate(45.0 * d - 180.0 + (lowerHalf ? 180 : 0));
            int lines = QvPictures::trigramLines(t);
            if (lowerHalf) {
                // The extra half turn also reverses the order of the lines, so the three bits are
                // mirrored to undo it: 0b011 becomes 0b110.
                int flipped = 0;
                for (int i = 0; i < 3; ++i)
                    if (lines & (1 << i))
                        flipped |= 1 << (2 - i);
                lines = flipped;
            }
            QvPictures::paintLines(p, QRectF(-5.5, -3.6, 11, 7.2), lines, 3, Ink, 0.6);
            p.restore();
        }
        // These corners are the inner corners of the sectors, so the octagon fills the hole
        // exactly, and being painted last it covers their inner outlines with its own.
        QPainterPath centre;
        for (int k = 0; k < 8; ++k) {
            const QPointF v = at(c, 45 * k + 22.5, rInner);
            k == 0 ? centre.moveTo(v) : centre.lineTo(v);
        }
        centre.closeSubpath();
        p.setPen(QPen(QColor(0x40, 0x30, 0x20), 0.6));
        p.setBrush(QColor(0xff, 0xfd, 0xf6));
        p.drawPath(centre);
    });
}

QPixmap celestialAnimal(int k, int px)
{
    static const QColor back[4]
        = { QColor(30, 30, 30), QColor(20, 130, 60), QColor(200, 30, 30), QColor(250, 250, 250) };
    static const QColor fore[4] = { Qt::white, Qt::white, QColor(255, 230, 120), Ink };
    const QString chars = QStringLiteral("龜龍鳳虎");
    // A k outside 0 to 3 shows animal 0. The same index picks both colours and the character, so
    // the three lists must keep one order.
    const int i = k < 0 || k > 3 ? 0 : k;
    return drawn(px, [&](QPainter &p) {
        p.setPen(QPen(QColor(0x40, 0x30, 0x20), 3));
        p.setBrush(back[i]);
        p.drawEllipse(QRectF(3, 3, 94, 94));
        cjk(p, QRectF(20, 20, 60, 60), chars.mid(i, 1), fore[i]);
    });
}

QPixmap fengShuiCharacter(int k, int px)
{
    return drawn(px, [k](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Seal);
        p.drawRoundedRect(QRectF(4, 4, 92, 92), 10, 10);
        cjk(p, QRectF(16, 14, 68, 72), k == 0 ? QStringLiteral("風") : QStringLiteral("水"), QColor(255, 240, 200));
    });
}

QPixmap yinYang(int px)
{
    return drawn(px, [](QPainter &p) {
        p.setPen(QPen(Ink, 2));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(50, 50), 46, 46);
        QvPictures::paintYinYang(p, QPointF(50, 50), 45, Ink, Qt::white);
    });
}

QPixmap details(int px)
{
    return drawn(px, [](QPainter &p) {
        p.setPen(QPen(QColor(30, 60, 140), 9, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(QColor(220, 235, 255));
        p.drawEllipse(QPointF(42, 42), 26, 26);
        p.drawLine(QPointF(62, 62), QPointF(88, 88));
    });
}

QPixmap iChing(int px)
{
    return drawn(px, [](QPainter &p) {
        p.setPen(QPen(Seal, 3));
        p.setBrush(Parchment);
        p.drawRoundedRect(QRectF(4, 4, 92, 92), 10, 10);
        QvPictures::paintLines(p, QRectF(20, 16, 60, 68), 0b101101, 6, Ink, 0.6);
    });
}

QPixmap ruler(int px)
{
    return drawn(px, [](QPainter &p) {
        p.translate(50, 50);
        // The origin is already at the centre, so the rule turns about its own middle.
        p.rotate(-35);
        p.setPen(QPen(QColor(120, 80, 20), 2));
        p.setBrush(QColor(255, 215, 90));
        p.drawRect(QRectF(-46, -14, 92, 28));
        p.setPen(QPen(Ink, 2));
        for (int i = 1; i < 12; ++i) {
            // Eleven marks cut the 92 units into twelve parts of about 7.67, the first at x =
            // -38.33. Odd marks are 8 units long and even ones 14.
            const qreal x = -46 + i * 92.0 / 12;
            p.drawLine(QPointF(x, -14), QPointF(x, i % 2 ? -6 : 0));
        }
    });
}

QPixmap tao(int px)
{
    return drawn(px, [](QPainter &p) {
        p.setPen(QPen(QColor(60, 40, 20), 3));
        p.setBrush(Parchment);
        p.drawRoundedRect(QRectF(4, 4, 92, 92), 10, 10);
        cjk(p, QRectF(16, 14, 68, 72), QStringLiteral("道"), Ink);
    });
}

QPixmap famous(int px)
{
    return drawn(px, [](QPainter &p) {
        QPainterPath star;
        for (int k = 0; k < 10; ++k) {
            // Ten corners, 36 degrees apart, alternate between radius 46 and 20 to make five
            // points. The first is the top tip at (50, 6).
            const qreal r = k % 2 ? 20 : 46;
            const qreal a = qDegreesToRadians(-90.0 + k * 36);
            const QPointF v(50 + r * std::cos(a), 52 + r * std::sin(a));
            k == 0 ? star.moveTo(v) : star.lineTo(v);
        }
        star.closeSubpath();
        p.setPen(QPen(QColor(160, 100, 0), 3));
        p.setBrush(QColor(255, 200, 40));
        p.drawPath(star);
    });
}

QPixmap swap(int px)
{
    return drawn(px, [](QPainter &p) {
        p.setPen(QPen(QColor(30, 90, 160), 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(14, 34), QPointF(84, 34));
        p.drawPolyline(QPolygonF({ QPointF(70, 20), QPointF(84, 34), QPointF(70, 48) }));
        p.drawLine(QPointF(16, 68), QPointF(86, 68));
        p.drawPolyline(QPolygonF({ QPointF(30, 54), QPointF(16, 68), QPointF(30, 82) }));
    });
}

QPixmap addSymbol(int px)
{
    return drawn(px, [](QPainter &p) {
        p.setPen(QPen(QColor(0, 110, 40), 4));
        p.setBrush(QColor(60, 190, 90));
        p.drawEllipse(QRectF(4, 4, 92, 92));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(22, 42, 56, 16));
        p.drawRect(QRectF(42, 22, 16, 56));
    });
}

QPixmap avoidSymbol(int px)
{
    return drawn(px, [](QPainter &p) {
        p.setPen(QPen(QColor(140, 0, 0), 4));
        p.setBrush(QColor(220, 40, 40));
        p.drawEllipse(QRectF(4, 4, 92, 92));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(20, 42, 60, 16));
    });
}

QPixmap timeQuality(int code, int px)
{
    static const QColor face[4]
        = { QColor(255, 200, 0), QColor(120, 210, 90), QColor(140, 200, 255), QColor(170, 170, 170) };
    // An unknown code is shown as 3, the grey face with the frown.
    const int c = code < 0 || code > 3 ? 3 : code;
    return drawn(px, [c](QPainter &p) {
        p.setPen(QPen(Ink, 3));
        p.setBrush(face[c]);
        p.drawEllipse(QRectF(4, 4, 92, 92));
        p.setBrush(Ink);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(35, 38), 6, 7);
        p.drawEllipse(QPointF(65, 38), 6, 7);
        p.setPen(QPen(Ink, 5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // From a broad smile down to a frown.
        const qreal bend[4] = { 22, 12, 0, -14 };
        QPainterPath mouth;
        mouth.moveTo(28, 66);
        // The middle of the curve moves by half the control point's offset: code 0 bends by 22 and
        // reaches y = 77, while code 3 bends by -14 and rises to 59.
        mouth.quadTo(50, 66 + bend[c], 72, 66);
        p.drawPath(mouth);
    });
}

} // namespace QvCompassPictures
