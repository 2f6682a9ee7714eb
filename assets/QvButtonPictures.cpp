#include "QvButtonPictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include "QvPictures.h"

namespace QvButtonPictures {

namespace {
// Drawn finer than the screen, so the picture stays sharp on a dense screen also
// where a button shows it a little larger than it was drawn; draw paints on a
// 32 x 32 grid whatever the size.
template <typename Draw> QPixmap drawn(int px, Draw draw)
{
    QPixmap pm = QvPictures::sharpCanvas(px);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(px / 32.0, px / 32.0);
    draw(p);
    return pm;
}
} // namespace

QPixmap printer(int px)
{
    return drawn(px, [](QPainter &p) {
        const QColor ink(50, 50, 60);
        p.setPen(QPen(ink, 1.2));
        // The sheet waiting at the back.
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 3, 14, 9));
        // The body.
        QLinearGradient body(0, 11, 0, 24);
        body.setColorAt(0, QColor(190, 195, 205));
        body.setColorAt(1, QColor(120, 125, 140));
        p.setBrush(body);
        p.drawRoundedRect(QRectF(3, 11, 26, 13), 2.5, 2.5);
        p.setBrush(QColor(80, 200, 90));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(25, 15), 1.3, 1.3);
        // The printed page with its lines.
        p.setPen(QPen(ink, 1.2));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(8, 19, 16, 11));
        p.setPen(QPen(QColor(170, 30, 30), 1.0));
        for (int k = 0; k < 3; ++k)
            p.drawLine(QPointF(10.5, 22.5 + 2.5 * k), QPointF(21.5 - (k == 2 ? 4 : 0), 22.5 + 2.5 * k));
    });
}

QPixmap information(int px)
{
    return drawn(px, [](QPainter &p) {
        QRadialGradient disc(QPointF(12, 10), 20);
        disc.setColorAt(0, QColor(90, 150, 230));
        disc.setColorAt(1, QColor(20, 60, 150));
        p.setPen(QPen(QColor(15, 40, 110), 1.2));
        p.setBrush(disc);
        p.drawEllipse(QPointF(16, 16), 13.5, 13.5);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(16, 9.5), 2.4, 2.4);
        QPainterPath stem;
        stem.addRoundedRect(QRectF(13.8, 13.5, 4.4, 11.5), 1.2, 1.2);
        p.drawPath(stem);
        p.drawRect(QRectF(12, 23.5, 8, 1.8));
    });
}

QPixmap warning(int px)
{
    return drawn(px, [](QPainter &p) {
        QPainterPath sign;
        sign.moveTo(16, 2.5);
        sign.lineTo(30, 28.5);
        sign.lineTo(2, 28.5);
        sign.closeSubpath();
        p.setPen(QPen(QColor(40, 40, 40), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(250, 220, 40));
        p.drawPath(sign);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 20, 20));
        QPainterPath bar;
        bar.moveTo(14.2, 10);
        bar.lineTo(17.8, 10);
        bar.lineTo(16.9, 20.5);
        bar.lineTo(15.1, 20.5);
        bar.closeSubpath();
        p.drawPath(bar);
        p.drawEllipse(QPointF(16, 24.2), 1.9, 1.9);
    });
}

} // namespace QvButtonPictures
