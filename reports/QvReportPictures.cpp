/*
 * Paints the report banner and the framed single characters in one red and gold scheme. Everything
 * in the banner is a fraction of its height, so the drawing keeps its look at any resolution,
 * while extra width goes to the scroll and the space for the name. The order of painting matters,
 * as later shapes cover earlier ones.
 */
#include "QvReportPictures.h"

#include <QPainter>
#include <QFontMetricsF>

#include "QvPictures.h"

namespace QvReportPictures {

namespace {
const QColor Lacquer(150, 18, 20);
const QColor Gold(222, 178, 72);

QFont cjkFont(qreal px)
{
    QFont f(QvPictures::cjkFamily());
    // Sized in pixels, to follow the image and not a screen's resolution; Qt refuses a size of 0,
    // hence the least of 1.
    f.setPixelSize(qMax(1, qRound(px)));
    return f;
}
} // namespace

QImage banner(const QSize &pixels)
{
    QImage img(pixels, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal w = pixels.width();
    const qreal h = pixels.height();
    // A red scroll with rolled ends and a gold border.
    const QRectF body(h * 0.18, h * 0.06, w - h * 0.36, h * 0.88);
    QLinearGradient g(body.topLeft(), body.bottomLeft());
    g.setColorAt(0, Lacquer.lighter(125));
    g.setColorAt(1, Lacquer.darker(115));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(body);
    // Each roll straddles an end of the scroll. At 1375 by 400 the scroll runs from 72 to 1303 and
    // the rolls from 36 to 108 and from 1267 to 1339.
    for (const qreal x : { h * 0.09, w - h * 0.27 }) {
        QLinearGradient roll(QPointF(x, 0), QPointF(x + h * 0.18, 0));
        roll.setColorAt(0, QColor(90, 56, 20));
        roll.setColorAt(0.5, Gold);
        roll.setColorAt(1, QColor(90, 56, 20));
        p.setBrush(roll);
        p.drawRoundedRect(QRectF(x, 0, h * 0.18, h), h * 0.06, h * 0.06);
    }
    p.setPen(QPen(Gold, h * 0.025));
    // Without this the border's rectangle would be filled with the last roll's gradient and hide
    // the scroll.
    p.setBrush(Qt::NoBrush);
    p.drawRect(body.adjusted(h * 0.06, h * 0.06, -h * 0.06, -h * 0.06));
    // Wind and water on the left, a yin and yang on the right, the name between them.
    p.setPen(Gold);
    p.setFont(cjkFont(h * 0.42));
    const QRectF characters(body.left() + h * 0.12, body.top(), h * 0.95, body.height());
    p.drawText(characters, Qt::AlignCenter, QStringLiteral("風水"));
    const QPointF sign(body.right() - h * 0.55, body.center().y());
    // At 1375 by 400 the characters end at 500 and the sign's centre is at 1083, so the name gets
    // 540 to 963, clear of the sign's left edge at 975.
    const QRectF middle(
        characters.right() + h * 0.1, body.top(), sign.x() - h * 0.4 - characters.right(), body.height());
    QFont title(QStringLiteral("Liberation Serif"));
    title.setBold(true);
    title.setPixelSize(qRound(h * 0.3));
    // Shrinks the name to nine tenths of its space but never enlarges it: at 1375 by 400 that is
    // about 381 pixels, so a name 476 wide at 120 pixels is set at 96.
    const qreal fit = middle.width() * 0.9 / QFontMetricsF(title).horizontalAdvance(QStringLiteral("Feng Shui"));
    if (fit < 1)
        title.setPixelSize(qRound(h * 0.3 * fit));
    p.setFont(title);
    p.drawText(QRectF(middle.left(), body.top() + h * 0.1, middle.width(), h * 0.45), Qt::AlignCenter,
        QStringLiteral("Feng Shui"));
    QFont sub(QStringLiteral("Liberation Serif"));
    sub.setItalic(true);
    sub.setPixelSize(qRound(h * 0.14));
    p.setFont(sub);
    p.drawText(QRectF(middle.left(), body.top() + h * 0.55, middle.width(), h * 0.22), Qt::AlignCenter,
        QStringLiteral("The Vestamor"));
    QvPictures::paintYinYang(p, sign, h * 0.27, Lacquer.darker(160), Gold);
    p.setPen(QPen(Gold, h * 0.02));
    p.drawEllipse(sign, h * 0.27, h * 0.27);
    return img;
}

QPixmap character(const QString &glyph, int px)
{
    QPixmap pm = QvPictures::sharpCanvas(px);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Gold, 1.5));
    p.setBrush(Lacquer);
    // Set in by 1 so that the outline, reaching 0.75 beyond the rectangle, is not cut at the edge.
    p.drawRoundedRect(QRectF(1, 1, px - 2, px - 2), px * 0.12, px * 0.12);
    p.setPen(Gold);
    p.setFont(cjkFont(px * 0.7));
    p.drawText(QRectF(0, 0, px, px), Qt::AlignCenter, glyph);
    return pm;
}

} // namespace QvReportPictures
