#pragma once
// The drawn pictures of the divination windows: the wind and water seals,
// the dragon cover, coins and hexagram lines, the decorative bands, the Mah
// Jong tiles, the oils compass. All are drawn from data at a high pixel ratio,
// so they stay sharp.

#include <QPixmap>
#include <QSize>
#include <QString>

class QPainter;
class QRectF;

namespace QvDivinationArt {

// Draws text (CJK or Latin) fitted into box, centred on its ink.
void drawFitted(QPainter &p, const QRectF &box, const QString &text, const QColor &fill, bool cjk, bool bold = true);

// A red seal with one character: 0 wind (Feng), 1 water (Shui).
QPixmap seal(int which, int px);
// The cover over the reading area before the first hexagram: a dragon on red silk.
QPixmap dragonCover(const QSize &px);
// A Chinese cash coin: heads shows its four characters, tails the plain reverse.
QPixmap coin(bool heads, int px);
// A hexagram line picture: 0 yin (broken), 1 yang (solid), 2 blank.
QPixmap linePicture(int kind, const QSize &px);
// A small yin and yang disc.
QPixmap yinYang(int px);
// A decorative band of the left panels: a cloud scroll on gold.
QPixmap band(const QSize &px);
// The splash's background: pale silk with a faint border.
QPixmap silk(const QSize &px);

// Mah Jong. kind: 0 bamboo, 1 circles, 2 characters, 3 winds, 4 dragons,
// 5 seasons, 6 flowers; index within the kind.
QPixmap tileFace(int kind, int index, int px);
// Back design d (0..5): a yin and yang symbol in one of six colourings on a tile.
QPixmap tileBack(int design, int px);
// A compass marker for the Mah Jong areas: the letter of a direction (0 N, 1 E, 2 S, 3 W).
QPixmap directionMarker(int cardinal, int px);

// The oils compass, South at the top: eight sectors in the colours of their elements.
QPixmap oilsCompass(int px);
// The supplier picture of the oils window: a dropper bottle.
QPixmap oilBottle(const QSize &px);

} // namespace QvDivinationArt
