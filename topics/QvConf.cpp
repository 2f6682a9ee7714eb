/*
 * Builds a topic page from a block of text and a portrait painted in code, so no image file is
 * needed. The constructor places the text, the visible picture and three hidden copies in the same
 * spot, then calls load() last, when the child widgets exist. Positions are in twips, while
 * portrait() takes pixels.
 */
#include "QvConf.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include "QvControls.h"

namespace {
const char *const Reading
    = "Confucius (551 - 479 BC), K'ung Fu-tzu or Master K'ung, was born in the small state of Lu, in today's "
      "Shantung. He lived in the Spring and Autumn period, when the old Chou order had broken down and rival "
      "states were at war.\n\n"
      "He taught that order begins with the person: rulers and families alike should act with sincerity, "
      "loyalty and generosity, and treat others as they would be treated. His sayings were gathered by his "
      "followers in the Analects, and tradition credits him with editing the Five Classics, among them the "
      "I Ching.";
const char *const PictureTip = "Click on Confucius";

// Shapes are placed as fractions of w and h, so the drawing scales with its size. The page asks
// for 81 by 113, which is its 1215 by 1695 twip frame at 15 twips to the pixel.
QPixmap portrait(int w, int h)
{
    // The pixmap has twice the pixels each way, 162 by 226 for the page, and the ratio of 2 lets
    // the painter go on working in w by h units.
    QPixmap pm(w * 2, h * 2);
    pm.setDevicePixelRatio(2.0);
    pm.fill(QColor(245, 236, 210));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // A scholar's robe and cap in outline, his name in seal red below.
    p.setPen(QPen(QColor(60, 40, 20), 1.5));
    p.setBrush(QColor(120, 90, 50));
    QPainterPath robe;
    robe.moveTo(w * 0.15, h * 0.72);
    robe.cubicTo(w * 0.2, h * 0.45, w * 0.8, h * 0.45, w * 0.85, h * 0.72);
    robe.closeSubpath();
    p.drawPath(robe);
    p.setBrush(QColor(235, 200, 160));
    p.drawEllipse(QRectF(w * 0.33, h * 0.16, w * 0.34, h * 0.3));
    p.setBrush(QColor(30, 30, 30));
    p.drawRect(QRectF(w * 0.36, h * 0.08, w * 0.28, h * 0.1));
    // A long thin beard.
    p.setPen(QPen(QColor(90, 90, 90), 1.2));
    // The three strands draw together towards the tip: one starting at 0.46 of the width ends at
    // 0.484.
    for (const qreal x : { 0.46, 0.5, 0.54 })
        p.drawLine(QPointF(w * x, h * 0.42), QPointF(w * (0.5 + (x - 0.5) * 0.4), h * 0.56));
    QvTopicLook::drawFitted(
        p, QRectF(w * 0.25, h * 0.76, w * 0.5, h * 0.2), QStringLiteral("孔子"), QColor(178, 34, 34));
    return pm;
}
} // namespace

QvConf::QvConf(QWidget *parent)
    : QvTopicPage(QStringLiteral("QvConf"), QStringLiteral("Label3"), QStringLiteral("Confucius"), 0xC0FFC0, parent)
{
    reading(QStringLiteral("Label1"), 660, 450, 3960, 2940, QString::fromUtf8(Reading));
    // The picture invites a click, which changes nothing.
    picture(QStringLiteral("Image1"), 4740, 480, 1215, 1695, portrait(81, 113), QString::fromUtf8(PictureTip));
    // The spares share the frame of Image1 and would cover it if they were not hidden.
    for (int k = 0; k < 3; ++k) {
        QLabel *spare = picture(qvArrayName(QStringLiteral("Image2"), k), 4740, 480, 1215, 1695, portrait(81, 113));
        spare->hide();
    }
    load();
}
