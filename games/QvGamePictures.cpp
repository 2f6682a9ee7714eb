/*
 * Paints the small pictures the games put on their labels. Each function opens a canvas from
 * QvPictures, paints on it in coordinates from 0 to px and returns it by value; nothing is kept
 * between calls. Sizes are mostly fractions of px, so the pieces roughly keep their proportions at
 * other sizes.
 */
#include "QvGamePictures.h"

#include <QPainter>
#include <QtMath>

#include "QvPictures.h"
#include "QvRuntime.h"

namespace QvGamePictures {

QPixmap coin(Coin kind)
{
    const int px = QvRuntime::twipsToPixels(480) - 4;
    QPixmap pm = QvPictures::sharpCanvas(px);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(1, 1, px - 2, px - 2);
    const QPointF c = disc.center();
    const bool blue = kind == BlueCoin;
    const QColor light = blue ? QColor(150, 190, 255) : QColor(236, 196, 110);
    const QColor dark = blue ? QColor(20, 60, 170) : QColor(140, 86, 20);
    // The light centre lies up and to the left of the middle, which makes the disc look rounded.
    QRadialGradient g(c - QPointF(px * 0.18, px * 0.18), px * 0.75);
    g.setColorAt(0, light);
    g.setColorAt(1, dark);
    p.setPen(QPen(dark.darker(130), 1));
    p.setBrush(g);
    p.drawEllipse(disc);
    // The raised rims round the edge and the hole.
    p.setPen(QPen(dark, 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, disc.width() * 0.40, disc.width() * 0.40);
    const qreal h = px * 0.13;
    p.drawRect(QRectF(c.x() - h * 1.6, c.y() - h * 1.6, h * 3.2, h * 3.2));
    // Four marks for the characters, one on each side of the hole.
    p.setPen(QPen(dark.darker(120), 1.1, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 4; ++k) {
        const qreal a = k * M_PI / 2;
        const QPointF d(std::cos(a), std::sin(a));
        // d points outwards and n across it. The mark lies 0.29 of px out, between the square rim
        // at 0.13 * 1.6 = 0.208 and the ring at about 0.40.
        const QPointF n(-d.y(), d.x());
        const QPointF m = c + d * px * 0.29;
        p.drawLine(m - n * px * 0.05, m + n * px * 0.05);
    }
    p.setPen(Qt::NoPen);
    // Clear mode makes pixels transparent whatever the brush colour, so the hole shows what lies
    // behind the coin. It comes last, since further drawing in this mode would erase as well.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.setBrush(Qt::black);
    p.drawRect(QRectF(c.x() - h, c.y() - h, h * 2, h * 2));
    return pm;
}

QPixmap yinYangPiece(const QColor &ink, int px)
{
    QPixmap pm = QvPictures::sharpCanvas(px, Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal r = px / 2.0 - 2;
    const QPointF c(px / 2.0, px / 2.0);
    p.setPen(QPen(ink, 1.4));
    p.setBrush(Qt::white);
    p.drawEllipse(c, r, r);
    // The outline is 1.4 wide with 0.7 of it inside r, so 0.8 less keeps the figure clear of it.
    QvPictures::paintYinYang(p, c, r - 0.8, ink, Qt::white);
    return pm;
}

QPixmap questionMark(int px)
{
    QPixmap pm = QvPictures::sharpCanvas(px, Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(160, 120, 0), 1.2));
    p.setBrush(QColor(255, 236, 120));
    const qreal r = px / 2.0 - 2;
    p.drawEllipse(QPointF(px / 2.0, px / 2.0), r, r);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setBold(true);
    // The font size must be a whole number: a px of 24 gives 16.8, rounded to 17.
    f.setPixelSize(qRound(px * 0.7));
    p.setFont(f);
    p.setPen(QColor(120, 80, 0));
    p.drawText(QRectF(0, 0, px, px), Qt::AlignCenter, QStringLiteral("?"));
    return pm;
}

QPixmap trigramTile(int trigram, int px)
{
    QPixmap pm = QvPictures::sharpCanvas(px, QColor(255, 250, 236));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area(px * 0.18, px * 0.2, px * 0.64, px * 0.6);
    QvPictures::paintLines(p, area, QvPictures::trigramLines(trigram), 3, QColor(40, 30, 20));
    return pm;
}

} // namespace QvGamePictures
