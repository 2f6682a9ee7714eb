/*
 * Draws the divination pictures in code: seals, book cover, coins, hexagram lines, tiles, compass
 * and the rest, each as a pixmap of the size asked for. A picture function takes a canvas from
 * QvPictures::sharpCanvas, opens a painter on it, calls begin() and returns the pixmap; only the
 * blank line skips the painting. Tiles, coins, seals, the direction marker and the compass scale
 * the painter to a 100 x 100 square and use fixed coordinates, while the others work from the
 * pixel width and height. tileFace() and tileBack() lay down tileBody() first, and tileFace() then
 * passes the index to the helper for its kind. Lettering goes through drawFitted(), which picks
 * the font family.
 */
#include "QvDivinationArt.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>

#include "QvPictures.h"

namespace QvDivinationArt {
namespace {

// Render hints belong to the painter and not to the pixmap, so each new painter needs this call
// before it draws.
void begin(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
}

// silk() spells out the same red for its border, so a change to SealRed reaches seal() alone.
const QColor SealRed(178, 28, 24);
const QColor Ivory(250, 244, 226);
const QColor Gold(212, 168, 64);

// Rounded tile in a 100 x 100 square with a shadowed edge.
void tileBody(QPainter &p, const QColor &face)
{
    // The green slab reaches 98 and the face drawn over it ends at 92, so a green edge shows on
    // the right and at the bottom. The face runs from 2 to 92, which puts its centre at 47; the
    // tile helpers centre on 47 for that reason, not on 50.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 96, 64));
    p.drawRoundedRect(QRectF(6, 6, 92, 92), 12, 12);
    QLinearGradient g(0, 0, 0, 100);
    g.setColorAt(0, face.lighter(104));
    g.setColorAt(1, face.darker(106));
    p.setBrush(g);
    p.setPen(QPen(QColor(150, 140, 110), 1.5));
    p.drawRoundedRect(QRectF(2, 2, 90, 90), 11, 11);
}

// Takes index 0 to 8 for the one to the nine; the row table is read without a range check.
void paintBamboo(QPainter &p, int index)
{
    const QColor green(0, 128, 72);
    const QColor red(200, 30, 30);
    if (index == 0) {
        // The one of bamboo is a bird: the peacock.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 140, 120));
        QPainterPath tail;
        tail.moveTo(46, 56);
        tail.cubicTo(20, 40, 14, 70, 26, 84);
        tail.cubicTo(36, 78, 44, 74, 46, 56);
        p.drawPath(tail);
        // Painted from back to front: the body covers the root of the tail, and the red spots must
        // follow the tail they lie on.
        p.setBrush(QColor(40, 90, 200));
        p.drawEllipse(QPointF(54, 52), 16, 22);
        p.setBrush(green);
        p.drawEllipse(QPointF(60, 26), 9, 9);
        p.setBrush(red);
        p.drawEllipse(QPointF(27, 76), 5, 5);
        p.drawEllipse(QPointF(22, 62), 4, 4);
        p.setPen(QPen(QColor(220, 150, 0), 3));
        p.drawLine(QPointF(68, 26), QPointF(76, 29));
        p.drawLine(QPointF(52, 72), QPointF(50, 84));
        p.drawLine(QPointF(58, 72), QPointF(62, 84));
        return;
    }
    // Sticks of n, arranged in rows of up to three.
    const int n = index + 1;
    // The entries of row n - 1 add up to n, with zeros only at the end. Eight is two rows of four,
    // the only rows wider than three. The first row is never read, because the one returned above.
    static const int rows[9][3] = { { 1, 0, 0 }, { 1, 1, 0 }, { 1, 2, 0 }, { 2, 2, 0 }, { 2, 1, 2 }, { 3, 3, 0 },
        { 1, 3, 3 }, { 4, 4, 0 }, { 3, 3, 3 } };
    int rowCount = 0;
    for (int r = 0; r < 3; ++r)
        if (rows[n - 1][r])
            ++rowCount;
    const qreal top = 12;
    // The rows share a height of 72: two rows get 36 each, three get 24.
    const qreal h = 72.0 / rowCount;
    for (int r = 0; r < rowCount; ++r) {
        const int cols = rows[n - 1][r];
        // Rows of one to three sticks use the same column width, 74 / 3, so sticks line up between
        // rows; a row of four narrows to 18.5. Centring on 47 then starts a row of four at 47 - 37
        // = 10.
        const qreal w = 74.0 / std::max(cols, 3);
        const qreal left = 47 - cols * w / 2;
        for (int c = 0; c < cols; ++c) {
            const QRectF stick(left + c * w + w * 0.22, top + r * h + 2, w * 0.56, h - 4);
            // Picks the centre stick of the odd layouts. For five the second row has one stick, so
            // cols / 2 is 0; for seven and nine it has three, so cols / 2 is 1.
            const bool middle = (n == 5 || n == 7 || n == 9) && r == 1 && c == cols / 2;
            // The pen must be cleared for every stick, since the pass before left the ivory pen
            // set for its cross line.
            p.setPen(Qt::NoPen);
            p.setBrush(middle ? red : green);
            p.drawRoundedRect(stick, 2, 2);
            p.setPen(QPen(Ivory, 1.2));
            p.drawLine(QPointF(stick.left() + 1, stick.center().y()), QPointF(stick.right() - 1, stick.center().y()));
        }
    }
}

// Three discs laid over each other make a ring with a dot in it: the ivory disc covers all but the
// outer 38 percent of the radius. On return the painter has no pen and a brush of the given
// colour.
void paintCircle(QPainter &p, const QPointF &c, qreal r, const QColor &colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(c, r, r);
    p.setBrush(Ivory);
    p.drawEllipse(c, r * 0.62, r * 0.62);
    p.setBrush(colour);
    p.drawEllipse(c, r * 0.34, r * 0.34);
}

void paintCircles(QPainter &p, int index)
{
    const int n = index + 1;
    const QColor blue(30, 70, 170), red(200, 30, 30), green(0, 128, 72);
    if (n == 1) {
        paintCircle(p, QPointF(47, 47), 32, green);
        // Only the brush needs setting, as paintCircle() leaves no pen. The green dot below has a
        // radius of 32 * 0.34, about 10.9, so a green rim stays visible around the red.
        p.setBrush(red);
        p.drawEllipse(QPointF(47, 47), 6, 6);
        return;
    }
    // Dot positions on a 3 x 3 grid, or the classic pairs.
    static const std::array<std::array<int, 9>, 9> cells = { { { 4, -1 }, { 1, 7, -1 }, { 0, 4, 8, -1 },
        { 0, 2, 6, 8, -1 }, { 0, 2, 4, 6, 8, -1 }, { 0, 2, 3, 5, 6, 8, -1 }, { 0, 1, 2, 3, 5, 6, 8 },
        { 0, 1, 2, 3, 5, 6, 7, 8, -1 }, { 0, 1, 2, 3, 4, 5, 6, 7, 8 } } };
    // Cells 22, 47 and 72 centre the grid on the face. Neighbours lie 25 apart, so the crowded
    // layouts from five up take the smaller circle.
    const qreal step = 25, r = n <= 4 ? 12 : 10.5;
    int k = 0;
    for (int cell : cells[n - 1]) {
        if (cell < 0 || k >= n)
            break;
        const QPointF c(22 + (cell % 3) * step, 22 + (cell / 3) * step);
        // From seven up the middle row is red and the rest alternate, with k counting the red ones
        // too. Seven gives blue, green, blue, then two reds, then green and blue.
        const QColor colour = (n >= 7 && cell >= 3 && cell <= 5) ? red : (k % 2 ? green : blue);
        paintCircle(p, c, r, colour);
        ++k;
    }
}

// Each numeral is a single UTF-16 unit, so mid(index, 1) takes out one whole character.
const QString Numerals = QStringLiteral("一二三四五六七八九");

// Index 0 to 8 gives the numeral one to nine, above the sign for ten thousand that the whole suit
// shares.
void paintCharacter(QPainter &p, int index)
{
    drawFitted(p, QRectF(22, 8, 50, 34), Numerals.mid(index, 1), QColor(20, 30, 90), true);
    drawFitted(p, QRectF(18, 46, 58, 42), QStringLiteral("萬"), QColor(200, 30, 30), true);
}

// A corner of 0 means no number and centres the character on the face; a positive corner moves it
// left and down and makes it narrower.
void paintHonour(QPainter &p, const QString &ch, const QColor &colour, int corner = 0)
{
    // A numbered tile leaves the top right corner to its number.
    drawFitted(p, corner > 0 ? QRectF(10, 20, 58, 62) : QRectF(16, 14, 62, 66), ch, colour, true);
    if (corner > 0)
        drawFitted(p, QRectF(70, 8, 16, 20), QString::number(corner), QColor(200, 30, 30), false);
}

// This dragon has no character: two nested frames, both centred on 47, 47, stand for it.
void paintWhiteDragon(QPainter &p)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(30, 70, 170), 5));
    p.drawRect(QRectF(20, 14, 54, 66));
    p.setPen(QPen(QColor(30, 70, 170), 2));
    p.drawRect(QRectF(28, 22, 38, 50));
}
} // namespace

// The cjk flag chooses the font: Chinese characters need a family that has them, while letters and
// digits use DejaVu Serif.
void drawFitted(QPainter &p, const QRectF &box, const QString &text, const QColor &fill, bool cjk, bool bold)
{
    QvPictures::paintFittedText(
        p, box, text, fill, cjk ? QvPictures::cjkFamily() : QStringLiteral("DejaVu Serif"), bold);
}

// Which 0 gives the character for wind and any other value the one for water; together they spell
// feng shui.
QPixmap seal(int which, int px)
{
    QPixmap pm = QvPictures::sharpCanvas(QSize(px, px));
    QPainter p(&pm);
    begin(p);
    p.scale(px / 100.0, px / 100.0);
    p.setPen(Qt::NoPen);
    p.setBrush(SealRed);
    p.drawRoundedRect(QRectF(4, 4, 92, 92), 8, 8);
    p.setPen(QPen(Ivory, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(11, 11, 78, 78), 4, 4);
    drawFitted(p, QRectF(20, 18, 60, 64), which == 0 ? QStringLiteral("風") : QStringLiteral("水"), Ivory, true);
    return pm;
}

// The layers go from back to front, and the order matters: the body hides the feet of the spines
// and the tops of the legs. Places across the cover follow the width, but thickness, legs and head
// follow the height, so the head keeps its shape on a wider cover.
QPixmap dragonCover(const QSize &px)
{
    QPixmap pm = QvPictures::sharpCanvas(px);
    QPainter p(&pm);
    begin(p);
    const QRectF r(0, 0, px.width(), px.height());
    QRadialGradient g(r.center(), std::max(r.width(), r.height()) * 0.7);
    g.setColorAt(0, QColor(196, 40, 32));
    g.setColorAt(1, QColor(110, 12, 12));
    p.fillRect(r, g);
    // Clouds along the top and bottom.
    p.setPen(QPen(QColor(232, 188, 90, 150), 2));
    p.setBrush(Qt::NoBrush);
    // One cloud is 34 wide and the step is 46, which leaves a gap of 12. Arc angles are in
    // sixteenths of a degree, so 180 * 16 is the upper half circle, resting on the line at y.
    for (qreal x = 10; x < r.width(); x += 46) {
        for (const qreal y : { 14.0, r.height() - 14 }) {
            p.drawArc(QRectF(x, y - 8, 16, 16), 0, 180 * 16);
            p.drawArc(QRectF(x + 14, y - 10, 20, 20), 0, 180 * 16);
            p.drawLine(QPointF(x, y), QPointF(x + 34, y));
        }
    }
    // The dragon: a sinuous body with a spined back and four clawed legs, chasing the pearl.
    const qreal h = r.height(), w = r.width();
    const QColor gold(240, 196, 70), ink(120, 70, 6);
    QPainterPath body;
    body.moveTo(w * 0.06, h * 0.70);
    body.cubicTo(w * 0.20, h * 0.30, w * 0.34, h * 0.92, w * 0.50, h * 0.58);
    body.cubicTo(w * 0.62, h * 0.32, w * 0.72, h * 0.74, w * 0.80, h * 0.46);
    const qreal thick = h * 0.075;
    // Spines along the back, on the upper side of the body.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 60, 30));
    // Stopping at k = 39 and starting at 2 keeps t between about 0.05 and 0.93, clear of the tail
    // tip and the head. Percent along a curved path is not linear in its length, so the spacing is
    // only roughly even.
    for (int k = 2; k < 40; ++k) {
        const qreal t = k / 42.0;
        const QPointF at = body.pointAtPercent(t);
        const qreal a = qDegreesToRadians(body.angleAtPercent(t));
        // Path angles count anticlockwise while y grows downwards on the canvas, hence the negated
        // sine. Where the body runs level to the right, along is (1, 0) and the normal (0, 1)
        // points down, so it is flipped to stay on the back.
        const QPointF along(std::cos(a), -std::sin(a));
        const QPointF normal(-along.y(), along.x());
        const QPointF up = normal.y() < 0 ? normal : -normal;
        const qreal size = thick * (0.55 + 0.25 * std::sin(t * M_PI));
        QPainterPath spine;
        // The base sits 0.4 of the thickness from the centre line, inside the body's half width of
        // 0.5, so no gap opens between spine and body.
        spine.moveTo(at + up * thick * 0.4 - along * size * 0.35);
        spine.lineTo(at + up * (thick * 0.4 + size));
        spine.lineTo(at + up * thick * 0.4 + along * size * 0.35);
        spine.closeSubpath();
        p.drawPath(spine);
    }
    // Legs with three claws each.
    p.setPen(QPen(gold, thick * 0.35, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const qreal t : { 0.22, 0.36, 0.62, 0.78 }) {
        const QPointF at = body.pointAtPercent(t);
        // The two legs nearer the tail lean left and the two nearer the head lean right.
        const QPointF foot = at + QPointF(t < 0.5 ? -h * 0.06 : h * 0.06, h * 0.14);
        p.drawLine(at, foot);
        for (int c = -1; c <= 1; ++c)
            p.drawLine(foot, foot + QPointF(c * h * 0.03, h * 0.035));
    }
    // The body: gold scales over a darker edge, with a line of scales down its length.
    p.setPen(QPen(ink, thick * 1.25, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    p.setPen(QPen(gold, thick, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(body);
    p.setPen(QPen(ink, h * 0.01));
    for (int k = 1; k < 60; ++k) {
        const QPointF at = body.pointAtPercent(k / 61.0);
        // Starting at 200 degrees and sweeping 140 anticlockwise draws the lower part of a circle,
        // a small cup for each scale.
        p.drawArc(QRectF(at.x() - thick * 0.22, at.y() - thick * 0.22, thick * 0.44, thick * 0.44), 200 * 16, 140 * 16);
    }
    // The head with its horns, eye and whiskers, at the end of the body.
    const QPointF head = body.pointAtPercent(1.0);
    p.setPen(QPen(ink, h * 0.012));
    p.setBrush(gold);
    QPainterPath skull;
    skull.moveTo(head + QPointF(-h * 0.05, h * 0.05));
    skull.quadTo(head + QPointF(-h * 0.04, -h * 0.08), head + QPointF(h * 0.06, -h * 0.06));
    skull.lineTo(head + QPointF(h * 0.15, -h * 0.03));
    skull.quadTo(head + QPointF(h * 0.16, h * 0.02), head + QPointF(h * 0.10, h * 0.03));
    skull.lineTo(head + QPointF(h * 0.14, h * 0.06));
    skull.quadTo(head + QPointF(h * 0.05, h * 0.09), head + QPointF(-h * 0.05, h * 0.05));
    p.drawPath(skull);
    p.setPen(QPen(gold.darker(115), h * 0.018, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(head + QPointF(-h * 0.01, -h * 0.06), head + QPointF(-h * 0.09, -h * 0.15));
    p.drawLine(head + QPointF(h * 0.03, -h * 0.065), head + QPointF(-h * 0.02, -h * 0.16));
    p.setPen(QPen(gold, h * 0.008, Qt::SolidLine, Qt::RoundCap));
    // drawPath() also fills an open curve, so the gold brush of the skull has to go before the
    // whisker is drawn.
    p.setBrush(Qt::NoBrush);
    QPainterPath whisker;
    whisker.moveTo(head + QPointF(h * 0.13, h * 0.0));
    whisker.cubicTo(
        head + QPointF(h * 0.22, h * 0.02), head + QPointF(h * 0.20, h * 0.12), head + QPointF(h * 0.28, h * 0.12));
    p.drawPath(whisker);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 12, 12));
    p.drawEllipse(head + QPointF(h * 0.05, -h * 0.025), h * 0.014, h * 0.014);
    // The gradient reaches further than the disc, 0.05 against 0.04 of the height, so the rim
    // stops at 80 percent of the blend.
    QRadialGradient pearl(QPointF(w * 0.93, h * 0.22), h * 0.05);
    pearl.setColorAt(0, Qt::white);
    pearl.setColorAt(1, QColor(250, 210, 120));
    p.setBrush(pearl);
    p.drawEllipse(QPointF(w * 0.93, h * 0.22), h * 0.04, h * 0.04);
    // The title: I Ching, the Book of Changes.
    drawFitted(p, QRectF(w * 0.30, h * 0.08, w * 0.40, h * 0.28), QStringLiteral("易經"), QColor(250, 226, 150), true);
    drawFitted(p, QRectF(w * 0.30, h * 0.83, w * 0.40, h * 0.075), QStringLiteral("The Book of Changes"),
        QColor(250, 226, 150), false, false);
    return pm;
}

// Heads is the brighter face with four characters; tails is darker and has a few strokes at the
// left and right of the hole.
QPixmap coin(bool heads, int px)
{
    QPixmap pm = QvPictures::sharpCanvas(QSize(px, px));
    QPainter p(&pm);
    begin(p);
    p.scale(px / 100.0, px / 100.0);
    QRadialGradient g(QPointF(40, 36), 60);
    g.setColorAt(0, heads ? QColor(246, 214, 120) : QColor(196, 150, 86));
    g.setColorAt(1, heads ? QColor(180, 128, 34) : QColor(120, 80, 40));
    p.setPen(QPen(QColor(96, 60, 16), 2.5));
    p.setBrush(g);
    p.drawEllipse(QPointF(50, 50), 46, 46);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(110, 70, 20), 2));
    p.drawEllipse(QPointF(50, 50), 40, 40);
    // The square hole.
    p.setPen(QPen(QColor(110, 70, 20), 2));
    // The hole is painted in a pale colour and not cut out, so the background does not show
    // through it.
    p.setBrush(QColor(250, 246, 230));
    p.drawRect(QRectF(40, 40, 20, 20));
    const QColor ink(90, 50, 10);
    if (heads) {
        // Read top, bottom, right, left.
        drawFitted(p, QRectF(40, 13, 20, 22), QStringLiteral("乾"), ink, true);
        drawFitted(p, QRectF(40, 65, 20, 22), QStringLiteral("隆"), ink, true);
        drawFitted(p, QRectF(65, 40, 20, 20), QStringLiteral("通"), ink, true);
        drawFitted(p, QRectF(15, 40, 20, 20), QStringLiteral("寶"), ink, true);
    } else {
        p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(22, 42), QPointF(28, 58));
        p.drawLine(QPointF(28, 42), QPointF(22, 58));
        p.drawLine(QPointF(72, 42), QPointF(78, 50));
        p.drawLine(QPointF(78, 50), QPointF(72, 58));
    }
    return pm;
}

// Kind 1 is the solid yang line, 2 a blank of the same size, and any other value the broken yin
// line.
QPixmap linePicture(int kind, const QSize &px)
{
    QPixmap pm = QvPictures::sharpCanvas(px);
    if (kind == 2)
        return pm;
    QPainter p(&pm);
    begin(p);
    const qreal w = px.width(), h = px.height();
    const QRectF bar(2, h * 0.2, w - 4, h * 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 30));
    if (kind == 1) {
        p.drawRoundedRect(bar, 2, 2);
    } else {
        // For a width of 100 the bar runs from 2 to 98 and the gap is 16, so the halves are 40
        // each: 2 to 42 and 58 to 98.
        const qreal gap = w * 0.16;
        p.drawRoundedRect(QRectF(bar.left(), bar.top(), (bar.width() - gap) / 2, bar.height()), 2, 2);
        p.drawRoundedRect(QRectF(bar.center().x() + gap / 2, bar.top(), (bar.width() - gap) / 2, bar.height()), 2, 2);
    }
    return pm;
}

QPixmap yinYang(int px)
{
    QPixmap pm = QvPictures::sharpCanvas(QSize(px, px));
    QPainter p(&pm);
    begin(p);
    // Half a pixel is held back so that the outline, 0.3 wide on its outer side, stays inside the
    // pixmap.
    const qreal r = px / 2.0 - 0.5;
    QvPictures::paintYinYang(p, QPointF(px / 2.0, px / 2.0), r, QColor(20, 20, 20), QColor(250, 250, 250));
    p.setPen(QPen(QColor(20, 20, 20), 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(px / 2.0, px / 2.0), r, r);
    return pm;
}

QPixmap band(const QSize &px)
{
    QPixmap pm = QvPictures::sharpCanvas(px);
    QPainter p(&pm);
    begin(p);
    const qreal w = px.width(), h = px.height();
    QLinearGradient g(0, 0, w, 0);
    // Both ends have the same colour, so bands set side by side meet without a visible step.
    g.setColorAt(0, QColor(150, 24, 20));
    g.setColorAt(0.5, QColor(190, 40, 30));
    g.setColorAt(1, QColor(150, 24, 20));
    p.fillRect(QRectF(0, 0, w, h), g);
    // A cloud scroll: two interlocking spirals.
    p.setPen(QPen(Gold, std::max(1.0, h * 0.06), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const qreal r = h * 0.28;
    const QPointF a(w * 0.36, h * 0.5), b(w * 0.64, h * 0.5);
    // The second scroll is the first turned by half a circle, every start angle being 180 degrees
    // further on. The joining line runs between the points where the two outer arcs begin. The
    // scrolls stay apart while the band is more than twice as wide as it is high.
    p.drawArc(QRectF(a.x() - r, a.y() - r, 2 * r, 2 * r), 0, 270 * 16);
    p.drawArc(QRectF(a.x() - r / 2, a.y() - r / 2, r, r), 90 * 16, 270 * 16);
    p.drawArc(QRectF(b.x() - r, b.y() - r, 2 * r, 2 * r), 180 * 16, 270 * 16);
    p.drawArc(QRectF(b.x() - r / 2, b.y() - r / 2, r, r), 270 * 16, 270 * 16);
    p.drawLine(QPointF(a.x() + r, a.y()), QPointF(b.x() - r, b.y()));
    p.setPen(QPen(Gold.darker(130), 1));
    // The half pixel offset centres a pen of width 1 on the outermost row of pixels.
    p.drawLine(QPointF(0, 0.5), QPointF(w, 0.5));
    p.drawLine(QPointF(0, h - 0.5), QPointF(w, h - 0.5));
    return pm;
}

QPixmap silk(const QSize &px)
{
    QPixmap pm = QvPictures::sharpCanvas(px);
    QPainter p(&pm);
    begin(p);
    const QRectF r(0, 0, px.width(), px.height());
    QLinearGradient g(0, 0, 0, r.height());
    g.setColorAt(0, QColor(255, 250, 232));
    g.setColorAt(1, QColor(244, 226, 186));
    p.fillRect(r, g);
    p.setPen(QPen(QColor(178, 28, 24), 3));
    p.setBrush(Qt::NoBrush);
    // A pen of 3 drawn 1.5 inside the edge fills exactly the outer three pixels; the gold line
    // further in leaves a strip of silk between them.
    p.drawRect(r.adjusted(1.5, 1.5, -1.5, -1.5));
    p.setPen(QPen(Gold, 1));
    p.drawRect(r.adjusted(5, 5, -5, -5));
    return pm;
}

// Kinds 0 to 2 are the bamboo, circle and character suits with index 0 to 8, 3 the winds, 4 the
// dragons, 5 the seasons, and any other kind the flowers. Winds, seasons and flowers take index 0
// to 3, with the winds in the order north, east, south, west. For the dragons, an index other than
// 0 or 1 gives the white one.
QPixmap tileFace(int kind, int index, int px)
{
    QPixmap pm = QvPictures::sharpCanvas(QSize(px, px));
    QPainter p(&pm);
    begin(p);
    p.scale(px / 100.0, px / 100.0);
    tileBody(p, Ivory);
    static const QString winds = QStringLiteral("北東南西");
    static const QString seasons = QStringLiteral("春夏秋冬");
    static const QString flowers = QStringLiteral("梅蘭菊竹");
    switch (kind) {
    case 0:
        paintBamboo(p, index);
        break;
    case 1:
        paintCircles(p, index);
        break;
    case 2:
        paintCharacter(p, index);
        break;
    case 3:
        paintHonour(p, winds.mid(index, 1), QColor(20, 30, 90));
        break;
    case 4:
        if (index == 0)
            paintHonour(p, QStringLiteral("發"), QColor(0, 128, 72));
        else if (index == 1)
            paintHonour(p, QStringLiteral("中"), QColor(200, 30, 30));
        else
            paintWhiteDragon(p);
        break;
    case 5:
        // Seasons and flowers show their number from 1 to 4 in the corner, one more than the
        // index.
        paintHonour(p, seasons.mid(index, 1), QColor(0, 110, 60), index + 1);
        break;
    default:
        paintHonour(p, flowers.mid(index, 1), QColor(150, 40, 140), index + 1);
        break;
    }
    return pm;
}

// Each colour row holds the tile, the dark half of the symbol, and the light colour shared by its
// other half and the trim.
QPixmap tileBack(int design, int px)
{
    static const std::array<std::array<QColor, 3>, 6> colours = { {
        { QColor(0, 110, 70), QColor(200, 30, 30), QColor(250, 240, 210) },
        { QColor(30, 70, 170), QColor(240, 190, 40), QColor(250, 240, 210) },
        { QColor(140, 30, 30), QColor(20, 20, 20), QColor(250, 230, 160) },
        { QColor(200, 120, 20), QColor(30, 70, 170), QColor(255, 250, 235) },
        { QColor(90, 40, 130), QColor(0, 140, 120), QColor(245, 240, 255) },
        { QColor(30, 30, 30), QColor(200, 30, 30), QColor(240, 240, 240) },
    } };
    // Wraps any design number into the table, negative ones too: 7 gives 1, and -1 gives (-1 + 6)
    // % 6 = 5.
    const auto &c = colours[((design % 6) + 6) % 6];
    QPixmap pm = QvPictures::sharpCanvas(QSize(px, px));
    QPainter p(&pm);
    begin(p);
    p.scale(px / 100.0, px / 100.0);
    tileBody(p, c[0]);
    // The table length is even, so the unwrapped number has the same parity as the row it chose,
    // and each row keeps one kind of border. A negative odd number gives -1 here, which still
    // counts as true.
    if (design % 2) {
        // A ring of dots around the symbol.
        p.setPen(Qt::NoPen);
        p.setBrush(c[2]);
        for (int k = 0; k < 12; ++k) {
            const qreal a = k * M_PI / 6;
            p.drawEllipse(QPointF(47 + 38 * std::cos(a), 47 + 38 * std::sin(a)), 2.6, 2.6);
        }
    } else {
        p.setPen(QPen(c[2], 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(9, 9, 76, 76), 8, 8);
    }
    QvPictures::paintYinYang(p, QPointF(47, 47), 28, c[1], c[2]);
    p.setPen(QPen(c[2], 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(47, 47), 28, 28);
    return pm;
}

// Counts north, east, south, west from 0. The mask keeps the two lowest bits, so 4 is north again
// and -1 is west.
QPixmap directionMarker(int cardinal, int px)
{
    static const std::array<QColor, 4> colours
        = { QColor(30, 70, 200), QColor(0, 140, 60), QColor(210, 30, 30), QColor(90, 90, 90) };
    static const QString letters = QStringLiteral("NESW");
    QPixmap pm = QvPictures::sharpCanvas(QSize(px, px));
    QPainter p(&pm);
    begin(p);
    p.scale(px / 100.0, px / 100.0);
    p.setPen(QPen(colours[cardinal & 3].darker(130), 4));
    p.setBrush(QColor(255, 252, 240));
    p.drawEllipse(QPointF(50, 50), 44, 44);
    drawFitted(p, QRectF(28, 24, 44, 52), letters.mid(cardinal & 3, 1), colours[cardinal & 3], false);
    return pm;
}

QPixmap oilsCompass(int px)
{
    // Sector colours by DirectionIndex (0 North .. 7 North West), by element:
    // Water, Earth, Wood, Wood, Fire, Earth, Metal, Metal.
    static const std::array<QColor, 8> fills
        = { QColor(150, 180, 250), QColor(250, 230, 150), QColor(160, 225, 160), QColor(190, 240, 180),
              QColor(250, 160, 150), QColor(240, 215, 130), QColor(245, 245, 245), QColor(225, 225, 225) };
    QPixmap pm = QvPictures::sharpCanvas(QSize(px, px));
    QPainter p(&pm);
    begin(p);
    p.scale(px / 100.0, px / 100.0);
    const QPointF c(50, 50);
    p.setPen(QPen(QColor(90, 60, 30), 0.8));
    for (int d = 0; d < 8; ++d) {
        // South at the top and East on the left: direction d's bearing 45d is drawn
        // at the screen angle 270 - 45d (Qt counts angles anticlockwise from 3 o'clock).
        const qreal centreAngle = -90.0 - 45.0 * d;
        p.setBrush(fills[d]);
        // A sector begins 22.5 degrees before its centre. In sixteenths that is 360, a whole
        // number, so rounding leaves no gaps between sectors.
        p.drawPie(QRectF(2, 2, 96, 96), qRound((centreAngle - 22.5) * 16), 45 * 16);
    }
    // A small yin and yang at the heart, inside the ring of direction pictures.
    p.setBrush(QColor(255, 250, 235));
    // The sector pen is still set and gives this disc its rim.
    p.drawEllipse(c, 7, 7);
    QvPictures::paintYinYang(p, c, 5.5, QColor(20, 20, 20), QColor(250, 250, 250));
    return pm;
}

QPixmap oilBottle(const QSize &px)
{
    QPixmap pm = QvPictures::sharpCanvas(px);
    QPainter p(&pm);
    begin(p);
    const qreal w = px.width(), h = px.height();
    QLinearGradient bg(0, 0, 0, h);
    bg.setColorAt(0, QColor(236, 246, 230));
    bg.setColorAt(1, QColor(200, 226, 190));
    p.setPen(QPen(QColor(0, 64, 0), 1));
    p.setBrush(bg);
    // The half pixel inset keeps the border, one pixel wide, wholly on the canvas.
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 6, 6);
    // A dropper bottle of amber glass with a sprig of leaves.
    const QRectF body(w * 0.38, h * 0.38, w * 0.24, h * 0.52);
    QLinearGradient glass(body.left(), 0, body.right(), 0);
    glass.setColorAt(0, QColor(120, 60, 10));
    // The lightest amber lies left of the middle, which makes the flat rectangle look round.
    glass.setColorAt(0.4, QColor(200, 120, 40));
    glass.setColorAt(1, QColor(100, 50, 10));
    p.setBrush(glass);
    p.setPen(QPen(QColor(70, 35, 5), 1));
    p.drawRoundedRect(body, 4, 4);
    p.setBrush(QColor(30, 30, 30));
    p.drawRect(QRectF(w * 0.44, h * 0.26, w * 0.12, h * 0.12));
    p.setBrush(QColor(60, 60, 60));
    // The bulb ends at 0.27 of the height and the collar starts at 0.26, so the two overlap and no
    // gap shows.
    p.drawRoundedRect(QRectF(w * 0.46, h * 0.10, w * 0.08, h * 0.17), 3, 3);
    p.setBrush(QColor(255, 250, 235));
    p.drawRect(QRectF(body.left() + 2, body.top() + body.height() * 0.35, body.width() - 4, body.height() * 0.3));
    p.setPen(QPen(QColor(0, 100, 40), 1.5));
    p.drawLine(QPointF(w * 0.18, h * 0.9), QPointF(w * 0.30, h * 0.45));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 140, 60));
    for (int k = 0; k < 4; ++k) {
        // The leaves climb along the stem, even ones to its left and odd ones to its right. Their
        // places scale with the picture, but their size and the shift of 5 are in fixed units.
        const QPointF leaf(w * (0.21 + 0.025 * k), h * (0.80 - 0.1 * k));
        p.drawEllipse(leaf + QPointF(k % 2 ? 5 : -5, 0), 5, 2.5);
    }
    return pm;
}

} // namespace QvDivinationArt
