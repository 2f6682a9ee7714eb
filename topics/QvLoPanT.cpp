/*
 * Builds a topic page from two texts and a compass picture painted in code. The constructor gives
 * its names, window caption and background colour to QvTopicPage, places the parts in twips
 * through reading() and picture(), then calls load(), which centres the window and fills the
 * heading.
 */
#include "QvLoPanT.h"

#include <QLabel>
#include <QPainter>
#include <QtMath>

namespace {
const char *const Reading
    = "The Lo Pan is the compass of the Chinese geomancers. Around a magnetic needle at its centre lie from 8 to "
      "40 rings, each a different way of reading direction: the twelve earthly branches; the 24 directional points or "
      "mountains, where eight of the ten heavenly stems and four trigrams stand among the branches; the 72 "
      "dragons and the eight trigrams.\n\n"
      "The master lines the Lo Pan up with the facing of a building or a site, and reads each ring along that "
      "direction to judge its energy.";
const char *const Note
    = "The Readings used within this program are based on the most common rings found on a range of different "
      "Lo Pans.";
const char *const PictureTip = "The Lo Pan compass";

QPixmap loPanPicture(int px)
{
    // The bitmap has twice the pixels but a ratio of 2, so painting still runs from 0 to px: 69
    // gives 138 by 138 pixels, drawn in coordinates up to 69.
    QPixmap pm(px * 2, px * 2);
    pm.setDevicePixelRatio(2.0);
    // A new pixmap starts with undefined contents, so it is cleared before painting.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(px / 2.0, px / 2.0);
    // The square base plate, the rings and the needle.
    p.setPen(QPen(QColor(90, 50, 20), 1));
    p.setBrush(QColor(170, 40, 30));
    p.drawRect(QRectF(1, 1, px - 2, px - 2));
    p.setBrush(QColor(235, 200, 110));
    p.drawEllipse(c, px * 0.46, px * 0.46);
    p.setBrush(Qt::NoBrush);
    for (const qreal r : { 0.38, 0.30, 0.22, 0.14 })
        p.drawEllipse(c, px * r, px * r);
    for (int k = 0; k < 24; ++k) {
        // Spokes stand 15 degrees apart; sin and minus cos put k = 0 at the top and count
        // clockwise, so k = 6, at 90 degrees, points right.
        const qreal a = qDegreesToRadians(k * 15.0);
        p.drawLine(
            c + QPointF(std::sin(a), -std::cos(a)) * px * 0.30, c + QPointF(std::sin(a), -std::cos(a)) * px * 0.46);
    }
    p.setBrush(QColor(250, 245, 230));
    p.drawEllipse(c, px * 0.1, px * 0.1);
    p.setPen(QPen(QColor(200, 20, 20), 2));
    p.drawLine(c + QPointF(0, -px * 0.09), c + QPointF(0, px * 0.09));
    return pm;
}
} // namespace

QvLoPanT::QvLoPanT(QWidget *parent)
    : QvTopicPage(
        QStringLiteral("QvLoPanT"), QStringLiteral("Label1"), QStringLiteral("Feng Shui Topics"), 0xC0FFFF, parent)
{
    reading(QStringLiteral("Label2"), 660, 450, 4080, 2400, QString::fromUtf8(Reading));
    picture(QStringLiteral("Image1"), 4860, 600, 1035, 1035, loPanPicture(69), QString::fromUtf8(PictureTip));
    reading(QStringLiteral("Label3"), 660, 2880, 3900, 600, QString::fromUtf8(Note), 0x800000);
    load();
}
