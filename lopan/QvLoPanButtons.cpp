/*
 * Paints two small button pictures at run time, each onto a transparent pixmap with three device
 * pixels per logical pixel. Because the ratio is set before the painter opens, the geometry is
 * written in logical units from 0 to px. Both functions return a finished pixmap by value and keep
 * no state between calls.
 */
#include "QvLoPanButtons.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

QPixmap qvDirectionButtonPicture(int kind, int px)
{
    const qreal ratio = 3.0;
    QPixmap pm(QSize(px, px) * ratio);
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(px / 2.0, px / 2.0);
    const qreal r = px * 0.42;
    // A small compass dial with a needle: the needle's colour and way tell the buttons apart.
    p.setPen(QPen(QColor(0x5a, 0x3c, 0x1e), px * 0.06));
    p.setBrush(QColor(0xfb, 0xf3, 0xdc));
    p.drawEllipse(c, r, r);
    // The angle runs clockwise from the top: 0 points up, 180 down. The needle's base passes
    // through the centre, so the two needles of kind 0, at 60 and 240, meet there as one
    // double-ended pointer.
    auto needle = [&](qreal angle, const QColor &colour) {
        const qreal a = angle * M_PI / 180.0;
        const QPointF tip(c.x() + r * 0.85 * std::sin(a), c.y() - r * 0.85 * std::cos(a));
        const QPointF l(c.x() + r * 0.22 * std::cos(a), c.y() + r * 0.22 * std::sin(a));
        const QPointF rr(c.x() - r * 0.22 * std::cos(a), c.y() - r * 0.22 * std::sin(a));
        QPainterPath path;
        path.moveTo(tip);
        path.lineTo(l);
        path.lineTo(rr);
        path.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPath(path);
    };
    switch (kind) {
    case 0:
        needle(60, QColor(0x1e, 0x32, 0x82));
        needle(240, QColor(0x9a, 0x9a, 0x9a));
        break;
    case 1:
        needle(0, QColor(0xd0, 0x10, 0x10));
        break;
    default:
        needle(180, QColor(0x20, 0x20, 0x20));
        break;
    }
    // The hub comes last to cover the needle's base.
    p.setBrush(QColor(0x5a, 0x3c, 0x1e));
    p.drawEllipse(c, px * 0.06, px * 0.06);
    return pm;
}

QPixmap qvEnergyButtonPicture(int px)
{
    const qreal ratio = 3.0;
    QPixmap pm(QSize(px, px) * ratio);
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colours[5]
        = { QColor(0, 200, 0), QColor(255, 0, 0), QColor(255, 210, 0), QColor(0, 190, 220), QColor(128, 128, 128) };
    const qreal heights[5] = { 0.45, 0.85, 0.65, 0.4, 0.25 };
    const qreal w = px / 6.0;
    for (int i = 0; i < 5; ++i) {
        // Four units are held back for margins: with px 24 the tallest bar is 20 * 0.85 = 17 high
        // and stands on y = 22.
        const qreal h = (px - 4) * heights[i];
        p.setPen(QPen(QColor(60, 60, 60), 0.6));
        p.setBrush(colours[i]);
        p.drawRect(QRectF(w * 0.5 + i * w, px - 2 - h, w * 0.9, h));
    }
    return pm;
}
