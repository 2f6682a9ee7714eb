/*
 * Paints the small pictures used on topic pages. Each public function passes a drawing routine to
 * canvas, which prepares the pixmap and scales the painter, so shapes are given in a square of 100
 * units whatever the final size. Shared pieces such as the yin and yang symbol, trigram lines and
 * fitted text come from QvPictures. Nothing is cached: every call paints a new pixmap.
 */
#include "QvComputedArt.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <functional>

#include "QvPictures.h"

namespace QvComputedArt {

namespace {
// Draws on a transparent square, in a 100 x 100 design space.
QPixmap canvas(int px, const std::function<void(QPainter &)> &draw)
{
    QPixmap pm = QvPictures::sharpCanvas(px);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // One design unit becomes px / 100 of the canvas, so at px = 44 a radius of 46 units is drawn
    // as 20.24. Pen widths and font sizes set by the routines scale too.
    p.scale(px / 100.0, px / 100.0);
    draw(p);
    return pm;
}

} // namespace

QPixmap yinYang(int variant, int px)
{
    static const QColor dark[4]
        = { QColor(20, 20, 20), QColor(30, 60, 170), QColor(20, 110, 60), QColor(110, 30, 120) };
    static const QColor light[4]
        = { QColor(255, 255, 255), QColor(215, 40, 40), QColor(240, 200, 60), QColor(250, 220, 160) };
    // Values out of range take the nearest colouring, so -1 gives 0 and 7 gives 3, and the tables
    // are never read past their ends.
    const int v = qBound(0, variant, 3);
    return canvas(px, [v](QPainter &p) {
        // The shadow comes first so that the symbol covers most of it. Its centre lies 2 units
        // down and to the right, and it reaches 52 + 47 = 99, still inside the square.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 50));
        p.drawEllipse(QPointF(52, 52), 47, 47);
        QvPictures::paintYinYang(p, QPointF(50, 50), 46, dark[v], light[v]);
        p.setPen(QPen(dark[v], 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(50, 50), 46, 46);
    });
}

// The index is handed on as given, without the clamping that yinYang and celestialAnimal do, so
// callers should pass a valid trigram.
QPixmap trigram(int t, int px)
{
    return canvas(px, [t](QPainter &p) {
        p.setPen(QPen(QColor(120, 80, 30), 2));
        p.setBrush(QColor(255, 246, 220));
        p.drawRoundedRect(QRectF(4, 4, 92, 92), 12, 12);
        QvPictures::paintLines(p, QRectF(20, 20, 60, 60), QvPictures::trigramLines(t), 3, QColor(20, 20, 20), 0.55);
    });
}

QPixmap mark(bool increase, int px)
{
    return canvas(px, [increase](QPainter &p) {
        const QColor c = increase ? QColor(220, 0, 0) : QColor(0, 0, 220);
        QPainterPath arrow;
        if (increase) {
            arrow.moveTo(50, 6);
            arrow.lineTo(92, 52);
            arrow.lineTo(66, 52);
            arrow.lineTo(66, 94);
            arrow.lineTo(34, 94);
            arrow.lineTo(34, 52);
            arrow.lineTo(8, 52);
        } else {
            // The upward arrow mirrored top to bottom, each y becoming 100 - y: the tip moves from
            // 6 to 94 and the shoulders from 52 to 48. Change both outlines together.
            arrow.moveTo(50, 94);
            arrow.lineTo(92, 48);
            arrow.lineTo(66, 48);
            arrow.lineTo(66, 6);
            arrow.lineTo(34, 6);
            arrow.lineTo(34, 48);
            arrow.lineTo(8, 48);
        }
        arrow.closeSubpath();
        p.setPen(QPen(c.darker(150), 3));
        p.setBrush(c);
        p.drawPath(arrow);
    });
}

QPixmap celestialAnimal(int cardinal, int px)
{
    // Tortoise of the North, Dragon of the East, Phoenix of the South, Tiger of the West.
    static const char16_t glyphs[4] = { u'\u9f9c', u'\u9f8d', u'\u9cf3', u'\u864e' };
    static const QColor face[4]
        = { QColor(25, 25, 25), QColor(30, 140, 60), QColor(200, 30, 30), QColor(245, 245, 245) };
    // Ink is chosen to stand out from the face at the same index; the Tiger's disc is nearly
    // white, so its character is dark.
    static const QColor ink[4]
        = { QColor(255, 255, 255), QColor(255, 255, 255), QColor(255, 230, 120), QColor(20, 20, 20) };
    const int k = qBound(0, cardinal, 3);
    return canvas(px, [k](QPainter &p) {
        p.setPen(QPen(QColor(90, 90, 90), 2));
        p.setBrush(face[k]);
        p.drawEllipse(QPointF(50, 50), 46, 46);
        QvPictures::paintFittedText(
            p, QRectF(22, 22, 56, 56), QString(QChar(glyphs[k])), ink[k], QvPictures::cjkFamily());
    });
}

QPixmap lifeWheel(int px)
{
    return canvas(px, [](QPainter &p) {
        const QPointF c(50, 50);
        const qreal outer = 48;
        const qreal inner = 17;
        // Growing stages light, waning stages darker, as the life rises and falls.
        for (int k = 0; k < 12; ++k) {
            // With y growing downwards, 90 degrees points to the foot of the wheel. Stage 1 has
            // its middle there, and stage 4, at 180 degrees, lies on the left.
            const qreal mid = 90.0 + 30.0 * k; // screen degrees, clockwise from the bottom
            const qreal start = mid - 15.0;
            // Runs from 0 to 1 in a cosine wave. It peaks at k = 7, stage 8, with full brightness
            // and saturation 0.7, and is lowest at k = 1, stage 2, with brightness 0.75 and
            // saturation 0.25.
            const qreal light = 0.5 + 0.5 * std::cos(qDegreesToRadians((k - 7) * 30.0));
            const QColor fill = QColor::fromHsvF(0.09 + 0.03 * (k % 2), 0.25 + 0.45 * light, 1.0 - 0.25 * (1 - light));
            QPainterPath seg;
            // QPainterPath counts angles anticlockwise, so screen angles are negated. For k = 0
            // the outer arc runs from -75 to -105 and the inner one back from -105 to -75; arcTo
            // and closeSubpath add the straight sides.
            seg.arcMoveTo(QRectF(c.x() - outer, c.y() - outer, 2 * outer, 2 * outer), -start);
            seg.arcTo(QRectF(c.x() - outer, c.y() - outer, 2 * outer, 2 * outer), -start, -30);
            seg.arcTo(QRectF(c.x() - inner, c.y() - inner, 2 * inner, 2 * inner), -(start + 30), 30);
            seg.closeSubpath();
            p.setPen(QPen(QColor(120, 70, 20), 0.8));
            p.setBrush(fill);
            p.drawPath(seg);
            // Places the number at radius 34.5, a little outside the middle of the band, where the
            // segment is wider.
            const qreal r = (outer + inner) / 2 + 2;
            const QPointF at(
                c.x() + r * std::cos(qDegreesToRadians(mid)), c.y() + r * std::sin(qDegreesToRadians(mid)));
            QFont f(QStringLiteral("Liberation Sans"));
            f.setPixelSize(10);
            f.setBold(true);
            p.setFont(f);
            p.setPen(QColor(90, 30, 10));
            p.drawText(QRectF(at.x() - 8, at.y() - 6, 16, 12), Qt::AlignCenter, QString::number(k + 1));
        }
        QvPictures::paintYinYang(p, c, inner - 2, QColor(20, 20, 20), QColor(255, 255, 255));
    });
}

} // namespace QvComputedArt
