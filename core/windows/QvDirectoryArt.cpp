/*
 * Paints the directory dialog's side panel: a red ground in a gold frame, with two trigrams above
 * and two below a yin and yang disc. The helpers draw around a centre point and set their own pens
 * and brushes.
 */
#include "QvDirectoryArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {
void drawYinYang(QPainter &p, const QPointF &c, double r)
{
    const QColor light(250, 240, 215), ink(40, 28, 20);
    QPainterPath yang;
    // Qt counts arc angles anticlockwise from three o'clock. The path runs down the right of the
    // disc, up the right of the lower half-size circle to the centre, then round the left of the
    // upper one, so the light part has its head at the top.
    yang.moveTo(c.x(), c.y() - r);
    yang.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 90, -180);
    yang.arcTo(QRectF(c.x() - r / 2, c.y(), r, r), 270, 180);
    yang.arcTo(QRectF(c.x() - r / 2, c.y() - r, r, r), 270, -180);
    p.setPen(QPen(QColor(200, 160, 60), 1.5));
    p.setBrush(ink);
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawPath(yang);
    p.drawEllipse(QPointF(c.x(), c.y() + r / 2), r / 7, r / 7);
    p.setBrush(ink);
    p.drawEllipse(QPointF(c.x(), c.y() - r / 2), r / 7, r / 7);
}

// One trigram, lines from the bottom up (1 solid, 0 broken).
void drawTrigram(QPainter &p, const QPointF &c, double w, const int lines[3])
{
    const double thick = w * 0.13, gap = w * 0.22;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 160, 60));
    for (int k = 0; k < 3; ++k) {
        // y grows downwards, so k = 0 is the lowest line. A width of 100 gives lines centred at
        // +22, 0 and -22.
        const double y = c.y() + gap - k * gap - thick / 2;
        if (lines[k]) {
            p.drawRect(QRectF(c.x() - w / 2, y, w, thick));
        } else {
            p.drawRect(QRectF(c.x() - w / 2, y, w * 0.42, thick));
            p.drawRect(QRectF(c.x() + w * 0.08, y, w * 0.42, thick));
        }
    }
}
} // namespace

QPixmap qvDirectoryPanelPicture(const QSize &size)
{
    QPixmap pm(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 0, size.height());
    ground.setColorAt(0.0, QColor(150, 20, 20));
    ground.setColorAt(1.0, QColor(90, 10, 10));
    p.fillRect(pm.rect(), ground);
    p.setPen(QPen(QColor(200, 160, 60), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(3, 3, size.width() - 6, size.height() - 6));

    const double w = size.width();
    // Ch'ien above, K'un below, the yin and yang between them.
    static const int heaven[3] = { 1, 1, 1 };
    static const int earth[3] = { 0, 0, 0 };
    static const int fire[3] = { 1, 0, 1 };
    static const int water[3] = { 0, 1, 0 };
    // Centres lie 0.9 step apart around the middle: a height of 500 gives 70, 160, 250, 340 and
    // 430. Sizes follow the width alone, so a much lower picture would make the symbols overlap.
    const double step = size.height() / 5.0;
    drawTrigram(p, QPointF(w / 2, step * 0.7), w * 0.5, heaven);
    drawTrigram(p, QPointF(w / 2, step * 1.6), w * 0.5, fire);
    drawYinYang(p, QPointF(w / 2, size.height() / 2.0), w * 0.3);
    drawTrigram(p, QPointF(w / 2, step * 3.4), w * 0.5, water);
    drawTrigram(p, QPointF(w / 2, step * 4.3), w * 0.5, earth);
    return pm;
}
