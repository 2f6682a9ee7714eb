/*
 * Builds a topic page with one reading and a picture painted at run time instead of loaded. The
 * constructor places the text, asks chiPicture for a round badge bearing a Chinese character, and
 * calls load() last.
 */
#include "QvChi.h"

#include <QLabel>
#include <QPainter>

namespace {
const char *const Reading
    = "Ch'i is the life energy that flows through the land, the air, our homes and ourselves. The old masters "
      "called it the Dragon's Breath, for it moves like a dragon along the veins of the hills.\n\n"
      "Good Ch'i, Sheng Ch'i, meanders gently and brings health and prosperity. Ch'i that rushes along straight "
      "lines or is trapped and stagnant becomes Sha Ch'i, which brings misfortune.\n\n"
      "Wind scatters Ch'i and calm water gathers it, which is why a good site is sheltered from the wind and "
      "has slow water nearby.";
const char *const PictureTip = "Ch'i - the breath of life";

QPixmap chiPicture(int px)
{
    // Twice the pixels at a device pixel ratio of 2 keep the picture sharp while the painter still
    // works in units of px: for 69 the store is 138 x 138. The ratio is set before the painter
    // opens because it fixes the painter's scale.
    QPixmap pm(px * 2, px * 2);
    pm.setDevicePixelRatio(2.0);
    // A new pixmap holds undefined pixels, so the corners outside the circle must be cleared.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 110, 60), px / 40.0));
    p.setBrush(QColor(235, 248, 235));
    // The margin of 0.04 px exceeds half the pen width, 0.0125 px, so the outline is not cut off
    // at the edge.
    p.drawEllipse(QRectF(px * 0.04, px * 0.04, px * 0.92, px * 0.92));
    QvTopicLook::drawFitted(
        p, QRectF(px * 0.22, px * 0.2, px * 0.56, px * 0.6), QStringLiteral("氣"), QColor(30, 80, 160));
    return pm;
}
} // namespace

QvChi::QvChi(QWidget *parent)
    : QvTopicPage(
        QStringLiteral("QvChi"), QStringLiteral("Label1"), QStringLiteral("Feng Shui Topics"), 0xC0E0FF, parent)
{
    reading(QStringLiteral("Label2"), 660, 450, 4080, 2940, QString::fromUtf8(Reading));
    picture(QStringLiteral("Image1"), 4860, 600, 1035, 1035, chiPicture(69), QString::fromUtf8(PictureTip));
    load();
}
