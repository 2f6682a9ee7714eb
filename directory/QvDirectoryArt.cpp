#include "QvDirectoryArt.h"

#include <QLinearGradient>
#include <QPainter>

#include "QvPictures.h"

namespace {
// One trigram (bit 0 the bottom line), w wide, centred on c.
void drawTrigram(QPainter &p, const QPointF &c, double w, int lines)
{
    const double thick = w * 0.13, gap = w * 0.22;
    QvPictures::paintLines(p, QRectF(c.x() - w / 2, c.y() - gap - thick / 2, w, 2 * gap + thick), lines, 3,
        QColor(200, 160, 60), (gap - thick) / thick);
}
} // namespace

QPixmap qvDirectoryPanelPicture(const QSize &size)
{
    // Drawn finer than the screen, so it stays sharp on a dense one.
    QPixmap pm = QvPictures::sharpCanvas(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 0, size.height());
    ground.setColorAt(0.0, QColor(150, 20, 20));
    ground.setColorAt(1.0, QColor(90, 10, 10));
    p.fillRect(QRectF(QPointF(0, 0), QSizeF(size)), ground);
    p.setPen(QPen(QColor(200, 160, 60), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(3, 3, size.width() - 6, size.height() - 6));

    const double w = size.width();
    // Ch'ien above, K'un below, the yin and yang between them.
    const double step = size.height() / 5.0;
    drawTrigram(p, QPointF(w / 2, step * 0.7), w * 0.5, 0b111);
    drawTrigram(p, QPointF(w / 2, step * 1.6), w * 0.5, 0b101);
    const QPointF centre(w / 2, size.height() / 2.0);
    const double r = w * 0.3;
    QvPictures::paintYinYang(p, centre, r, QColor(40, 28, 20), QColor(250, 240, 215));
    p.setPen(QPen(QColor(200, 160, 60), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, r, r);
    drawTrigram(p, QPointF(w / 2, step * 3.4), w * 0.5, 0b010);
    drawTrigram(p, QPointF(w / 2, step * 4.3), w * 0.5, 0b000);
    return pm;
}
