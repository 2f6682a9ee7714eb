/*
 * Paints twelve ink-and-wash pictures in code and hands them out, each with an English
 * description, through drawPaintings(). A subject function starts from a sheet of paper, draws
 * groups of strokes on separate layers of the sheet's size, and blends each layer onto the sheet,
 * going roughly from the far scenery to the near. Dark marks are multiplied on with inkLayer(),
 * while light or bright ones are laid over with colourLayer(). One Random, made from a fixed
 * number in the subject, is passed by reference to its helpers. The title and seal go on last,
 * through finish().
 */
#include "paintings.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

#include "ink.h"

using namespace Ink;

namespace {

// Hanging scrolls and album leaves, in pixels for a screen of double density.
// Both windows show a painting in a tall area, the tip dialog's a little
// narrower than the fortune window's; drawn in between (about 0.52 wide for
// 1 high) a painting fills either but for narrow margins.
const QSize Scroll(496, 960);
// Has the same proportion as Scroll: 496/960 and 540/1045 both come to about 0.517. The subjects
// use absolute pixel positions that fit their own sheet, such as stems rooted at y 1045 here or
// reeds at about y 955 on Scroll, so changing a size means moving those numbers too.
const QSize Leaf(540, 1045);

// Used for the mist and the waterfall of the subjects that call paper() without a tone. A subject
// that gives paper() its own tone and also paints mist passes that same tone to mist(), so that
// the haze matches its sheet.
const QColor PaperTone(240, 231, 210);

// Turns an angle in radians and a length into an offset. Image y grows downwards, so growing
// angles turn clockwise on screen: 0 points right, M_PI / 2 points down and -M_PI / 2 points up,
// as in polar(-M_PI / 2, 10), which is about (0, -10). The signs of every bend, lean and droop
// below follow from this.
QPointF polar(double angle, double len)
{
    return QPointF(std::cos(angle), std::sin(angle)) * len;
}

// A layer blurred and laid on the painting as ink.
void inkLayer(QImage &painting, QImage &layer, int soften, qreal opacity = 1.0)
{
    // The blur works on the caller's layer itself, so the layer is used up by this call and should
    // not be drawn on and laid a second time. Line work passes 0 for soften; washes and distant
    // things pass 1 to 3.
    blur(layer, soften);
    multiply(painting, layer, opacity);
}

// Paint laid over: colour that covers the paper (white, bright pigments).
void colourLayer(QImage &painting, QImage &layer, int soften, qreal opacity = 1.0)
{
    // Light marks on dark ground need this route: snow, the waterfall, the moon or lit windows
    // would vanish if they were multiplied onto the ink below them. It changes the layer in the
    // same way as inkLayer().
    blur(layer, soften);
    over(painting, layer, opacity);
}

// Opens its own painter on the layer and closes it on return, so the caller must not have one
// active on the same image; Qt allows one painter per image at a time. Without a pen argument the
// shape has no outline, which is what all callers but the lily pads use.
void fillPath(QImage &layer, const QPainterPath &path, const QBrush &brush, const QPen &pen = Qt::NoPen)
{
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(pen);
    p.setBrush(brush);
    p.drawPath(path);
}

// A flat wash over a region, stronger at `from` and fading at `to`.
void gradientWash(QImage &painting, const QRectF &area, QPointF from, QPointF to, const QColor &a, const QColor &b)
{
    QImage l = layer(painting.size());
    // Both points are in image pixels and need not match the area's edges. Qt holds the end
    // colours beyond them, so in cranes(), where the gradient stops at y 500, everything below
    // gets the fully transparent end colour and stays as it was.
    QLinearGradient g(from, to);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    QPainter p(&l);
    p.fillRect(area, g);
    // The painter lives until the function returns, so it has to be ended by hand before the layer
    // is read for blending.
    p.end();
    multiply(painting, l);
}

// A rock or bank: a rough outline filled with a wash darker at its top edge,
// with texture strokes.
void rock(QImage &painting, const QVector<QPointF> &outline, double tone, Random &r, int soften = 1)
{
    // A rough outline: the given points with small breaks between them.
    QVector<QPointF> rough;
    // Doubles the number of points by adding a shifted midpoint after each given one; a bank given
    // by 8 points becomes 16. The modulo pairs the last point with the first, so the closing side
    // is broken up like the others.
    for (int i = 0; i < outline.size(); ++i) {
        const QPointF a = outline[i];
        const QPointF b = outline[(i + 1) % outline.size()];
        rough.append(a);
        rough.append((a + b) / 2 + QPointF(r.n(4), r.n(4)));
    }
    const QVector<QPointF> edge = spline(rough, 5);
    QImage l = layer(painting.size());
    QPainterPath path;
    path.addPolygon(QPolygonF(edge));
    path.closeSubpath();
    const QRectF box = path.boundingRect();
    // The shading follows the bounding box and not the outline, so a low shoulder of the rock
    // starts out paler than its peak. With tone 0.8 the stops use tones 0.8, 0.56 and 0.4, with
    // the second value of ink() falling from 0.7 to 0.15 on the way down.
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, ink(tone, 0.7));
    g.setColorAt(0.6, ink(tone * 0.7, 0.4));
    g.setColorAt(1, ink(tone * 0.5, 0.15));
    fillPath(l, path, g);
    // The shaded side.
    QLinearGradient side(box.topLeft(), box.topRight());
    // A second fill of the same path that darkens the left side. It fades to nothing at half the
    // box's width, and since the last stop is held from there on, the right half keeps the first
    // wash unchanged.
    side.setColorAt(0, ink(tone, 0.35));
    side.setColorAt(0.5, ink(tone, 0.0));
    fillPath(l, path, side);
    // Creases, outline and dots get a layer of their own because the wash is blurred at the end
    // and they are not. Drawn into the wash layer, they would lose their dry, broken look.
    QImage tex = layer(painting.size());
    // Creases running down from the upper edge into the rock.
    for (const QPointF &pt : edge) {
        // Creases start from edge points in the top 45 percent of the box. The height test comes
        // first, so r.u() is not called at all for the lower points, and the number of calls
        // depends on the shape of the outline.
        if (pt.y() > box.top() + box.height() * 0.45 || r.u() > 0.09)
            continue;
        const double len = box.height() * r.u(0.25, 0.6);
        // Each crease aims at the middle of the box's foot, so the creases draw together on the
        // way down. Dividing by d gives a direction of length 1, which len then scales. The height
        // test above keeps d from being zero, since a point in the top 45 percent cannot be at the
        // foot.
        const QPointF towards = QPointF(box.center().x(), box.bottom()) - pt;
        const double d = std::hypot(towards.x(), towards.y());
        const QPointF end = pt + towards / d * len;
        const QPointF mid = (pt + end) / 2 + QPointF(r.n(len * 0.15), 0);
        dryStroke(tex, curve(pt, mid, mid, end, 14), r.u(2.0, 3.2), ink(tone + 0.1, 0.75), r, 0.55);
    }
    // Outline with a dry brush, then short texture strokes inside.
    dryStroke(tex, edge, 3.2, ink(tone + 0.15, 0.75), r, 0.55, [](double) { return 1.0; });
    // Ties the number of strokes to the rock's size, one try for every 600 square pixels of its
    // box. A box of 240 by 170 gives 40800 / 600 = 68 tries; those that land in the box but
    // outside the outline are dropped, so a ragged rock gets fewer.
    const int strokes = int(box.width() * box.height() / 600);
    for (int k = 0; k < strokes; ++k) {
        const QPointF a(r.u(box.left(), box.right()), r.u(box.top(), box.bottom()));
        if (!path.contains(a))
            continue;
        const double len = r.u(6, 20);
        const QPointF b = a + QPointF(r.n(len * 0.5), len);
        dryStroke(tex, curve(a, (a + b) / 2 + QPointF(r.n(3), 0), (a + b) / 2, b, 8), r.u(1, 2.5),
            ink(tone, r.u(0.2, 0.45)), r, 0.6);
    }
    // Dots go on the upper half of the edge, as y grows downwards. The 68 tries of the example
    // above give 68 / 6 = 11 picks here, and a pick in the lower half draws nothing and is not
    // replaced.
    for (int k = 0; k < strokes / 6; ++k) {
        const QPointF at = edge[r.i(0, edge.size() - 1)];
        if (at.y() < box.top() + box.height() * 0.5)
            dot(tex, at + QPointF(r.n(3), r.u(0, 4)), r.u(1.4, 2.6), ink(std::min(1.0, tone + 0.25), 0.85));
    }
    {
        QPainter p(&tex);
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPathStroker grow;
        grow.setWidth(8);
        p.fillPath(path.united(grow.createStroke(path)), Qt::black);
    }
    // Softens the wash alone. The rocks behind the orchid and the chrysanthemums pass 2 to sit
    // back behind the plant; the others keep the default of 1.
    blur(l, soften);
    multiply(painting, l);
    multiply(painting, tex);
}

// A pine's needles: fans of short lines round a centre, over a green wash.
void needles(QImage &wash, QImage &lines, QPointF at, double radius, double tone, Random &r)
{
    // The green goes on the wash layer, a little below the centre and a quarter wider than the
    // needles, so that colour shows round the fan once pineAlong() has blurred it.
    dot(wash, at + QPointF(0, radius * 0.2), radius * 1.25, QColor(110, 150, 115, 120));
    QPainter p(&lines);
    p.setRenderHint(QPainter::Antialiasing);
    const double spread = r.u(2.2, 2.9);
    const double mid = -M_PI / 2 + r.n(0.25);
    // The line count follows the radius, so a radius of 14 gives int(15.4) = 15 lines. The loop
    // divides by n - 1 to put the first and last line on the two ends of the spread, so n must be
    // at least 2, which needs a radius of about 1.82 or more.
    const int n = int(radius * 1.1);
    for (int i = 0; i < n; ++i) {
        const double a = mid - spread / 2 + spread * i / (n - 1) + r.n(0.03);
        // The lines start at a point set back from the centre by 8 percent of the radius, opposite
        // to the way the fan faces. It is the same point for the whole fan, as mid does not change
        // in the loop.
        const QPointF base = at + polar(mid + M_PI, radius * 0.08);
        const QPointF tip = base + polar(a, radius * r.u(0.85, 1.05));
        p.setPen(QPen(ink(tone, r.u(0.6, 0.95)), r.u(0.8, 1.4), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(base, tip);
    }
}

// A pine along a given trunk: bark, a few branches, needle clusters on them.
void pineAlong(QImage &painting, const QVector<QPointF> &spine, double width, double tone, Random &r)
{
    // Trunk and branches, green wash and needles are kept apart because they are laid with
    // different blur. The spine runs from root to tip and must have at least two points, with no
    // run of equal neighbours, since the edge lines below divide by the distance between them.
    QImage trunk = layer(painting.size());
    QImage wash = layer(painting.size());
    QImage lines = layer(painting.size());
    const QPointF first = spine.first();
    const QPointF last = spine.last();
    // This is the straight distance from root to tip and not the length of the trunk. It sets the
    // number of bark rings and the length of the branches, so a strongly curved trunk gets fewer
    // and shorter ones than its length would suggest.
    const double height = std::hypot(last.x() - first.x(), last.y() - first.y());
    // Bark: a pale wash with scaly rings, then the trunk's edges.
    wetStroke(
        trunk, spine, [&](double t) { return width * (1.0 - 0.6 * t); }, QColor(170, 140, 110, 150));
    dryStroke(trunk, spine, width, ink(tone, 0.55), r, 0.7, [](double t) { return 1.0 - 0.6 * t; });
    // Both edges of the trunk drawn firmly.
    for (double side : { -0.5, 0.5 }) {
        QVector<QPointF> edge;
        for (int i = 0; i < spine.size(); ++i) {
            // Takes the direction from the points on either side, held inside the list at the two
            // ends. Turning it by a right angle gives the sideways direction, and the shift uses
            // the same taper as the bark, so that the lines follow its sides. For a width of 22
            // the shift is 11 at the root and 22 * 0.4 / 2 = 4.4 at the tip.
            const QPointF d = spine[std::min<int>(spine.size() - 1, i + 1)] - spine[std::max(0, i - 1)];
            const double len = std::hypot(d.x(), d.y());
            const double t = double(i) / (spine.size() - 1);
            edge.append(spine[i] + QPointF(-d.y() / len, d.x() / len) * (side * width * (1.0 - 0.6 * t)));
        }
        dryStroke(trunk, edge, 2.6, ink(tone, 0.85), r, 0.4, [](double) { return 1.0; });
    }
    for (int k = 0; k < int(height / 9); ++k) {
        const int i = r.i(0, spine.size() - 2);
        const QPointF c = spine[i] + QPointF(r.n(width * 0.2), r.n(2));
        const double rad = width * (1.0 - 0.6 * double(i) / spine.size()) * 0.22;
        QPainter p(&trunk);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(ink(tone, 0.5), 1.1));
        p.setBrush(Qt::NoBrush);
        // Qt takes arc angles in sixteenths of a degree, counter-clockwise from the right. The arc
        // runs from 200 to 340 degrees, the lower part of the ellipse, so each ring is a scale
        // open at the top.
        p.drawArc(QRectF(c.x() - rad, c.y() - rad * 0.6, rad * 2, rad * 1.2), 200 * 16, 140 * 16);
    }
    // Branches from the upper trunk, roughly level, each ending in needles.
    const int branches = r.i(4, 6);
    for (int b = 0; b < branches; ++b) {
        // Spreads the branches over the upper trunk and leaves its foot bare. With four branches
        // they sit at 0.35, 0.5, 0.65 and 0.8 of the spine.
        const int i = int(spine.size() * (0.35 + 0.6 * b / double(branches)));
        const QPointF from = spine[std::min(i, int(spine.size() - 1))];
        const double side = (b % 2 == 0) ? 1 : -1;
        const double len = height * r.u(0.25, 0.45);
        // Right-hand branches start from angle 0 and left-hand ones from M_PI. Taking away 0.15 *
        // side lifts both: -0.15 points right and slightly up, and M_PI + 0.15 points left and
        // slightly up. Without the factor side, one of the two would sink.
        const double ba = (side > 0 ? 0.0 : M_PI) + r.n(0.2) - 0.15 * side;
        const QPointF end = from + polar(ba, len);
        const QPointF mid = (from + end) / 2 + QPointF(0, r.n(len * 0.12));
        const QVector<QPointF> branch = curve(from, mid, mid, end, 16);
        dryStroke(trunk, branch, width * 0.32, ink(tone, 0.8), r, 0.5);
        // A flat pad of needles along the branch's outer half.
        for (int c = 0; c < 7; ++c) {
            // The needle clusters run from 0.4 to 1.0 of the branch. The last one, at 0.4 + 0.6,
            // would index one past the end, and the min() brings it back to the last point.
            const QPointF on = branch[std::min<int>(branch.size() - 1, int(branch.size() * (0.4 + 0.1 * c)))];
            needles(wash, lines, on + QPointF(r.n(8), -r.u(0, 12)), r.u(13, 19) * width / 14, tone, r);
        }
    }
    for (int c = 0; c < 3; ++c)
        needles(wash, lines, spine.last() + QPointF(r.n(10), -r.u(0, 10)), r.u(14, 20) * width / 14, tone, r);
    // The trunk goes down first, then the green wash with a wide blur of 3, then the sharp
    // needles. Blurring the needles together with the wash would turn each cluster into a smudge.
    inkLayer(painting, trunk, 0);
    inkLayer(painting, wash, 3);
    inkLayer(painting, lines, 0);
}

// A pine: a twisting trunk from its root.
void pine(QImage &painting, QPointF root, double angle, double height, double width, double tone, Random &r,
    double lean = 0.0)
{
    QVector<QPointF> pts { root };
    double a = angle;
    QPointF at = root;
    const int parts = 6;
    for (int i = 0; i < parts; ++i) {
        // The heading builds up from part to part, so lean bends the trunk steadily and does not
        // just tilt it. A lean of 0.04 has added 0.24 radians by the sixth part. Each part is
        // height / 6 long, which makes height the length along the trunk and not the rise above
        // the root.
        a += r.n(0.18) + lean;
        at += polar(a, height / parts);
        pts.append(at);
    }
    pineAlong(painting, spline(pts, 10), width, tone, r);
}

// A leafy tree: a bent trunk and clusters of horizontal dabs.
void leafyTree(QImage &painting, QPointF root, double height, double tone, Random &r)
{
    QImage l = layer(painting.size());
    const QPointF top = root + QPointF(r.n(height * 0.15), -height);
    const QVector<QPointF> trunk
        = curve(root, root + QPointF(r.n(6), -height * 0.4), top + QPointF(r.n(6), height * 0.3), top, 20);
    dryStroke(l, trunk, height * 0.07, ink(tone, 0.8), r, 0.4);
    for (int c = 0; c < 5; ++c) {
        // Five clusters of 24 dabs each make the crown. All the sizes are fractions of height, so
        // a small tree is a scaled copy with the same number of dabs, and its foliage looks as
        // dense as that of a large one.
        const QPointF centre = top + QPointF(r.n(height * 0.22), r.u(-height * 0.1, height * 0.3));
        for (int k = 0; k < 24; ++k) {
            const QPointF at = centre + QPointF(r.n(height * 0.1), r.n(height * 0.06));
            const double w = r.u(height * 0.03, height * 0.06);
            wetStroke(
                l, curve(at, at + QPointF(w * 0.3, -1), at + QPointF(w * 0.7, -1), at + QPointF(w, 0), 6),
                [&](double t) { return leafWidth(t, w * 0.45); }, ink(tone, r.u(0.45, 0.85)));
        }
    }
    inkLayer(painting, l, 1);
}

// Has to be the last step of a subject, so that nothing is painted over the title or the seal. The
// seal is centred on titleAt.x() and goes below the title, counting 1.08 * titleSize for each
// character. For four characters of size 34 at (420, 60) with a seal of 36, it starts at x 402 and
// y 60 + 146.88 + 13.6 = 220.48. QString::size() counts UTF-16 units, so a character that takes
// two would push the seal one place lower.
void finish(QImage &painting, Random &r, const QString &title, QPointF titleAt, double titleSize,
    const QString &sealText, double sealSide)
{
    inscription(painting, titleAt, titleSize, title);
    const QPointF sealAt(titleAt.x() - sealSide / 2, titleAt.y() + title.size() * titleSize * 1.08 + titleSize * 0.4);
    seal(painting, sealAt, sealSide, sealText, r);
}

// --- the subjects ---

QImage mountainsAndWaterfall()
{
    Random r(101);
    QImage img = paper(Scroll, r);
    mountain(img, ridge(-10, 300, 260, 90, 150, 230, 0.35, r), 470, 0.28, 3, r, false);
    mountain(img, ridge(200, 500, 200, 130, 380, 240, 0.3, r), 470, 0.22, 3, r, false);
    mist(img, 420, 110, PaperTone);
    // The great mountain, its cliff split by the fall.
    mountain(img, ridge(40, 500, 430, 200, 270, 330, 0.45, r), 780, 0.62, 1, r);
    mountain(img, ridge(-20, 200, 480, 330, 60, 520, 0.4, r), 760, 0.5, 1, r);
    {
        // The water is one closed shape: down the left bank, then back up the right bank in
        // reverse order. Adding the right bank from top to bottom would make the outline cross
        // itself. It is laid as colour because the cliff is already inked here and the fall has to
        // come out light against it.
        QImage fall = layer(Scroll);
        QPainterPath water;
        const QVector<QPointF> left = spline({ { 262, 320 }, { 258, 420 }, { 262, 520 }, { 254, 640 } }, 10);
        const QVector<QPointF> right = spline({ { 278, 320 }, { 282, 420 }, { 279, 520 }, { 286, 640 } }, 10);
        water.moveTo(left.first());
        for (const QPointF &pt : left)
            water.lineTo(pt);
        for (int i = right.size() - 1; i >= 0; --i)
            water.lineTo(right[i]);
        water.closeSubpath();
        fillPath(fall, water, PaperTone);
        colourLayer(img, fall, 2);
        QImage streaks = layer(Scroll);
        for (int k = 0; k < 7; ++k) {
            const double x = 263 + k * 2.6 + r.n(0.6);
            dryStroke(streaks, curve({ x, 330 + r.u(0, 30) }, { x - 1, 420 }, { x + 1, 520 }, { x - 2, 630 }, 30), 0.9,
                ink(0.35, 0.35), r, 0.9);
        }
        inkLayer(img, streaks, 0);
    }
    // Comes after the fall, whose outline ends at y 640, and before the banks and trees. Painted
    // earlier, the foot of the fall would end in a hard edge; painted later, the haze would lie
    // over the near bank.
    mist(img, 660, 120, PaperTone, 0.95);
    // The near bank with its trees, and the pool the fall feeds.
    rock(img,
        { { -10, 790 }, { 60, 740 }, { 130, 730 }, { 190, 770 }, { 230, 830 }, { 200, 880 }, { 80, 900 },
            { -10, 890 } },
        0.8, r);
    rock(img, { { 330, 860 }, { 390, 820 }, { 470, 810 }, { 500, 830 }, { 500, 930 }, { 360, 925 } }, 0.75, r);
    // The trees are rooted slightly inside the bank painted above. Its edge runs from (60, 740) to
    // (130, 730), about y 733 at x 110, so a root at y 745 leaves no gap under the trunk. Moving
    // the bank means moving both trees.
    pine(img, { 110, 745 }, -M_PI / 2 - 0.15, 150, 11, 0.9, r);
    leafyTree(img, { 170, 760 }, 95, 0.7, r);
    {
        QImage water = layer(Scroll);
        for (int k = 0; k < 14; ++k) {
            const double y = r.u(880, 950);
            const double x = r.u(150, 420);
            dryStroke(water, curve({ x, y }, { x + 15, y - 2 }, { x + 30, y + 2 }, { x + r.u(30, 60), y }, 10), 1.0,
                ink(0.45, 0.4), r, 0.5);
        }
        inkLayer(img, water, 0);
    }
    finish(img, r, QStringLiteral("山高水長"), { 420, 60 }, 34, QStringLiteral("山人"), 36);
    return img;
}

// Boat, rod, line and ripples share one local frame, while the hills, water and reeds use the
// sheet's own positions. The far hills are pale and the mist at their foot uses the sheet's tone,
// so that they fade into the water.
QImage fishermanOnTheLake()
{
    Random r(202);
    const QColor tone(238, 230, 212);
    QImage img = paper(Scroll, r, tone);
    // Far hills at the top, the lake opening below them to the foot of the scroll.
    mountain(img, ridge(-10, 300, 300, 190, 110, 320, 0.3, r), 400, 0.25, 3, r, false);
    mountain(img, ridge(170, 506, 330, 250, 360, 345, 0.25, r), 400, 0.16, 4, r, false);
    mist(img, 385, 60, tone, 0.9);
    // The still water: only faint lines, fewer and longer towards the distance.
    QImage water = layer(Scroll);
    // The length of a line grows down the sheet: the factor is 0.6 at y 420 and 0.6 + 530 / 530 =
    // 1.6 at y 950. The lines close to the viewer are therefore the long ones, which gives the
    // flat water its depth.
    for (int k = 0; k < 48; ++k) {
        const double y = r.u(420, 950);
        const double x = r.u(-20, 470);
        const double len = r.u(20, 50) * (0.6 + (y - 420) / 530);
        dryStroke(water, curve({ x, y }, { x + len / 3, y - 1.5 }, { x + 2 * len / 3, y + 1.5 }, { x + len, y }, 10),
            0.9, ink(0.4, 0.35), r, 0.6);
    }
    inkLayer(img, water, 0);
    // The boat and its fisherman, in the middle of the lake.
    const QPointF o(-130, 300);
    // Moves the local frame of the boat onto the sheet, so that (230, 336) lands on (100, 636).
    // All parts of the boat, its ripples and its reflection go through this, so the whole group
    // moves by changing o alone.
    const auto at = [&](double x, double y) { return QPointF(x, y) + o; };
    QImage boat = layer(Scroll);
    const QVector<QPointF> hull = curve(at(230, 336), at(270, 356), at(350, 356), at(400, 332), 30);
    wetStroke(
        boat, hull, [](double t) { return leafWidth(t, 15); }, ink(0.85, 0.95));
    dryStroke(boat, curve(at(232, 333), at(280, 340), at(350, 340), at(398, 330), 20), 2.2, ink(0.95, 0.9), r, 0.3);
    // Awning of matting at the stern.
    {
        QPainterPath p(at(250, 336));
        p.quadTo(at(268, 312), at(296, 316));
        p.lineTo(at(300, 340));
        p.closeSubpath();
        fillPath(boat, p, ink(0.55, 0.8));
    }
    // The fisherman: straw hat, cape, bent over his rod.
    {
        QPainterPath cape(at(326, 340));
        cape.cubicTo(at(322, 325), at(328, 314), at(338, 312));
        cape.cubicTo(at(346, 318), at(350, 330), at(348, 340));
        cape.closeSubpath();
        fillPath(boat, cape, ink(0.6, 0.9));
        QPainterPath hat(at(326, 311));
        hat.quadTo(at(338, 298), at(352, 311));
        hat.closeSubpath();
        fillPath(boat, hat, ink(0.9));
    }
    // The rod thins from its full width to 0.4 of it at (478, 268). The fishing line below starts
    // from that same point and ends at (482, 352), and the rings are centred at (482, 353), so
    // these three places have to be moved together.
    dryStroke(boat, curve(at(346, 322), at(390, 290), at(430, 275), at(478, 268), 24), 1.6, ink(0.9, 0.9), r, 0.2,
        [](double t) { return 1.0 - 0.6 * t; });
    {
        QPainter p(&boat);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(ink(0.6, 0.6), 0.7));
        p.drawLine(at(478, 268), at(482, 352));
    }
    inkLayer(img, boat, 0);
    // Rings round the line and a reflection below the hull.
    QImage ripples = layer(Scroll);
    {
        QPainter p(&ripples);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::NoBrush);
        // The rings grow while they fade: radii of 6, 12 and 18 pixels across, with the strength
        // going from 0.5 to 0.25 to about 0.17. Their height is a little over a quarter of their
        // width, as the water is seen at a low angle.
        for (int k = 1; k <= 3; ++k) {
            p.setPen(QPen(ink(0.5, 0.5 / k), 1.0));
            p.drawEllipse(at(482, 353), 6.0 * k, 1.6 * k);
        }
    }
    // The reflection narrows and pales with depth. The first line runs from x 250 to 380, the
    // fifth from 274 to 348, and the strength drops from 0.45 to 0.17.
    for (int k = 0; k < 5; ++k) {
        const double y = 360 + k * 6;
        dryStroke(ripples, curve(at(250.0 + k * 6, y), at(290, y + 1), at(340, y - 1), at(380.0 - k * 8, y), 12), 1.2,
            ink(0.6, 0.45 - k * 0.07), r, 0.6);
    }
    inkLayer(img, ripples, 0);
    // Reeds at the near shore, in the lower corner.
    QImage reeds = layer(Scroll);
    for (int k = 0; k < 26; ++k) {
        const QPointF root(r.u(330, 500), 955 + r.u(0, 10));
        const double h = r.u(90, 230);
        const double bend = r.u(10, 55);
        const QPointF tip = root + QPointF(-bend, -h);
        wetStroke(
            reeds, curve(root, root + QPointF(0, -h * 0.5), tip + QPointF(bend * 0.3, h * 0.2), tip, 20),
            [](double t) { return leafWidth(t, 4.5); }, ink(r.u(0.5, 0.9), 0.85));
    }
    inkLayer(img, reeds, 1);
    finish(img, r, QStringLiteral("寒江獨釣"), { 60, 440 }, 28, QStringLiteral("漁"), 26);
    return img;
}

// Grows the stem upwards from root and appends the top of each section to nodes, without clearing
// the list first. The section count comes from height and width: 930 and 17 give int(7.29) = 7
// sections, a thin stem gets more. bend is added once a section, so 0.02 over 7 sections turns the
// top 0.14 radians to the right, and a negative value turns it left.
void bambooStem(
    QImage &l, QPointF root, double height, double width, double bend, double tone, Random &r, QVector<QPointF> &nodes)
{
    QPointF at = root;
    const int joints = int(height / (width * 7.5));
    double a = -M_PI / 2;
    for (int j = 0; j < joints; ++j) {
        const double len = height / joints * r.u(0.85, 1.15);
        a += bend;
        const QPointF next = at + polar(a, len);
        // Each section stops 2.5 pixels short of both its ends. This leaves a gap of 5 pixels
        // between neighbours, in which the dark node mark is then drawn.
        const QPointF gapA = at + polar(a, 2.5);
        const QPointF gapB = next - polar(a, 2.5);
        const double w = width * (1.0 - 0.35 * j / joints);
        // Each section in one stroke: pressed at both ends, a little lighter in the middle.
        wetStroke(
            l, curve(gapA, gapA + (gapB - gapA) / 3, gapA + 2 * (gapB - gapA) / 3, gapB, 12),
            [&](double t) { return w * (1.0 + 0.15 * std::pow(std::abs(2 * t - 1), 4)); }, ink(tone, 0.8));
        // The node between sections.
        const QPointF n = next;
        // The node mark reaches 0.7 of the section's width to either side, 1.4 widths in all, so
        // it stands out past the stem as the ring of a real joint does.
        const QPointF side = polar(a + M_PI / 2, w * 0.7);
        wetStroke(
            l, curve(n - side, n - side * 0.3 + polar(a, -2), n + side * 0.3 + polar(a, -2), n + side, 10),
            [&](double t) { return leafWidth(t, 3.0); }, ink(std::min(1.0, tone + 0.25), 0.95));
        nodes.append(n);
        at = next;
    }
}

// Draws one leaf from its attachment to its tip, with two control points turned slightly to
// opposite sides of the line for a gentle S. Bamboo leaves and the grass below the stems both come
// from here.
void bambooLeaf(QImage &l, QPointF from, double angle, double len, double width, double tone)
{
    const QPointF tip = from + polar(angle, len);
    const QPointF c1 = from + polar(angle - 0.08, len * 0.35);
    const QPointF c2 = from + polar(angle + 0.1, len * 0.75);
    wetStroke(
        l, curve(from, c1, c2, tip, 20),
        [&](double t) {
            // The min() stops the sine at half a turn. Past that point it would be negative, and
            // std::pow of a negative number with exponent 0.6 is not a number. The limit is
            // reached at t = 0.97 / 1.15, about 0.84, so the last sixth of the leaf is a hairline
            // of width 0.3.
            return width * std::pow(std::sin(M_PI * std::min(1.0, t * 1.15 + 0.03)), 0.6) * (1 - 0.8 * t * t) + 0.3;
        },
        ink(tone, 0.92));
}

// Works from back to front: a pale stem blurred by 2, the two near stems with their twigs, the
// leaves, and then the grass. Lean and leaf angles all point to the right for the near growth,
// which is what makes the wind readable.
QImage bambooInWind()
{
    Random r(303);
    QImage img = paper(Scroll, r);
    // A far stem, pale and soft, behind the near ones.
    QImage far = layer(Scroll);
    QVector<QPointF> nodes;
    bambooStem(far, { 330, 980 }, 900, 9, -0.012, 0.3, r, nodes);
    for (const QPointF &n : nodes)
        if (n.y() < 600 && r.u() < 0.6)
            for (int k = 0; k < 4; ++k)
                bambooLeaf(far, n, 0.25 + r.n(0.3), r.u(40, 60), 7, 0.3);
    inkLayer(img, far, 2);
    // The near stems, bent by the wind blowing to the right.
    QImage near = layer(Scroll);
    // The list still holds the joints of the far stem. Without this, the near twigs and dark
    // leaves would grow from the far stem as well.
    nodes.clear();
    bambooStem(near, { 120, 980 }, 930, 17, 0.02, 0.7, r, nodes);
    QVector<QPointF> second;
    bambooStem(near, { 200, 980 }, 720, 13, 0.028, 0.62, r, second);
    nodes += second;
    QImage leaves = layer(Scroll);
    for (const QPointF &n : nodes) {
        // Joints below y 800 get no twigs, so the feet of the stems stay clear.
        if (n.y() > 800)
            continue;
        // Twigs, each with a cluster of leaves swept downwind.
        for (int twig = 0; twig < 2; ++twig) {
            const double len = r.u(25, 65);
            // The two twigs leave to the right, one rising at -0.45 and one sinking slightly at
            // 0.15. A twig is drawn into the stems' layer, but its leaves go to a layer of their
            // own that is laid afterwards, so they cover stems and twigs alike.
            const double up = twig == 0 ? -0.45 : 0.15;
            const QPointF end = n + polar(up + r.n(0.2), len);
            dryStroke(near, curve(n, n + polar(up - 0.1, len * 0.4), end - polar(up + 0.1, len * 0.3), end, 14), 2.4,
                ink(0.8, 0.9), r, 0.2);
            const int count = r.i(3, 5);
            const double tone = r.u() < 0.3 ? 0.55 : 0.95;
            // Fans the leaves out around a heading of about 0.45, right and downwards. For a count
            // of 4, the angles before the random part are -0.11, 0.17, 0.45 and 0.73.
            for (int k = 0; k < count; ++k)
                bambooLeaf(leaves, end + QPointF(r.n(3), r.n(3)), 0.45 + (k - count / 2.0) * 0.28 + r.n(0.08),
                    r.u(75, 115), r.u(12, 16), tone);
        }
    }
    inkLayer(img, near, 0);
    inkLayer(img, leaves, 0);
    // Grass at the foot of the stems.
    QImage grass = layer(Scroll);
    for (int k = 0; k < 12; ++k) {
        const QPointF root(r.u(100, 300), 960);
        bambooLeaf(grass, root, -M_PI / 2 + 0.5 + r.n(0.3), r.u(30, 60), 4, 0.75);
    }
    inkLayer(img, grass, 1);
    finish(img, r, QStringLiteral("清風"), { 420, 80 }, 36, QStringLiteral("竹君"), 36);
    return img;
}

// Draws one branch and then calls itself for its side branches with 0.55 of the width and depth -
// 1; depth 0 draws a last twig without children. Starting with width 30 and depth 3, the widths
// are 30, 16.5, about 9.1 and about 5. The ends are gathered in tips for the flowers and the
// places that carry snow in tops; both lists are only added to, so several trunks can share them.
void plumBranch(QImage &l, QPointF from, double angle, double len, double width, int depth, Random &r,
    QVector<QPointF> &tips, QVector<QPair<QPointF, double>> &tops)
{
    // Plum branches grow in short straight runs with sudden turns.
    QVector<QPointF> pts { from };
    QPointF at = from;
    double a = angle;
    const int runs = 3;
    for (int i = 0; i < runs; ++i) {
        a += r.n(0.35);
        at += polar(a, len / runs);
        pts.append(at);
    }
    // A wet core under the dry hairs, so the bark reads solid with streaks of paper.
    const QVector<QPointF> line = pts.size() > 2 ? spline(pts, 6) : pts;
    wetStroke(
        l, line, [&](double t) { return width * (1.0 - 0.5 * t) * 0.8; }, ink(0.75, 0.8));
    dryStroke(l, line, width, ink(0.92, 0.95), r, 0.45, [](double t) { return 1.0 - 0.5 * t; });
    if (width > 6)
        tops.append({ from, width });
    // Snow places are recorded for widths above 6 only, so thin twigs stay bare. A branch of width
    // 30 gives its start with 30, then the following bends with 26, 22 and 18.
    for (int i = 1; i < pts.size(); ++i)
        if (width > 6)
            tops.append({ pts[i], width * (1.0 - 0.4 * i / runs) });
    // Stands before the depth test on purpose: thick branches give a flower place at their end
    // too, not just the last twigs.
    tips.append(at);
    if (depth <= 0)
        return;
    const int kids = r.i(1, 3);
    for (int k = 0; k < kids; ++k) {
        // The index starts at 1, so no side branch grows from the very start of its parent. It
        // takes its heading from a, the direction of the parent's last run, and turns half a
        // radian one way or the other as k is even or odd.
        const QPointF on = pts[r.i(1, pts.size() - 1)];
        plumBranch(
            l, on, a + r.n(0.6) + (k % 2 ? 0.5 : -0.5), len * r.u(0.45, 0.7), width * 0.55, depth - 1, r, tips, tops);
    }
}

// Petals and centre go on the colour layer, stamens on the lines layer, because the first has to
// cover dark bark and the second is ink. The caller passes the same two layers for all the flowers
// and lays them once at the end.
void plumFlower(QImage &colour, QImage &lines, QPointF at, double radius, Random &r)
{
    const double turn = r.u(0, 2 * M_PI);
    {
        QPainter p(&colour);
        p.setRenderHint(QPainter::Antialiasing);
        for (int k = 0; k < 5; ++k) {
            const QPointF c = at + polar(turn + k * 2 * M_PI / 5, radius * 0.55);
            // The five petals are circles set 72 degrees apart, their centres 0.55 of the radius
            // from the middle. For radius 10 the circles have radius 5.5 and centres about 6.5
            // apart, so they overlap into one flower. The gradient's radius of 6 is slightly
            // larger than the petal.
            QRadialGradient g(c, radius * 0.6);
            g.setColorAt(0, QColor(236, 96, 110, 235));
            g.setColorAt(1, QColor(196, 30, 52, 235));
            p.setPen(QPen(QColor(170, 30, 45, 200), 0.8));
            p.setBrush(g);
            p.drawEllipse(c, radius * 0.55, radius * 0.55);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 215, 150));
        p.drawEllipse(at, radius * 0.22, radius * 0.22);
    }
    QPainter p(&lines);
    p.setRenderHint(QPainter::Antialiasing);
    for (int k = 0; k < 8; ++k) {
        const QPointF tip = at + polar(r.u(0, 2 * M_PI), radius * r.u(0.45, 0.7));
        p.setPen(QPen(ink(0.9, 0.8), 0.7));
        p.drawLine(at, tip);
        p.setPen(Qt::NoPen);
        p.setBrush(ink(0.95));
        p.drawEllipse(tip, 1.1, 1.1);
    }
}

// The order of layers carries the scene: the sky wash darkens the paper first, branches are inked
// on it, snow covers the branches, flowers cover the snow, and flakes fall in front of everything.
QImage plumInSnow()
{
    Random r(404);
    QImage img = paper(Leaf, r);
    // A grey winter sky, so the snow can be the paper's white.
    gradientWash(img, QRectF(0, 0, Leaf.width(), Leaf.height()), { 0, 0 }, { 0, double(Leaf.height()) }, ink(0.32, 0.9),
        ink(0.18, 0.8));
    QImage branches = layer(Leaf);
    QVector<QPointF> tips;
    QVector<QPair<QPointF, double>> tops;
    // The main branch starts at x -10, outside the sheet, so its cut end is never seen. Both calls
    // add to the same tips and tops, and the loops below treat them as one tree.
    plumBranch(branches, { -10, 985 }, -0.95, 440, 30, 3, r, tips, tops);
    plumBranch(branches, { 120, 745 }, -0.25, 330, 14, 2, r, tips, tops);
    inkLayer(img, branches, 0);
    // Snow lying along the tops of the thicker branches.
    QImage snow = layer(Leaf);
    // The clumps are raised by 0.45 of the branch's width, close to its upper side: 13.5 pixels
    // for a width of 30. Placed on the recorded point itself, the snow would hide the bark instead
    // of lying on top of it.
    for (const auto &[at, w] : tops)
        for (int k = 0; k < 6; ++k)
            dot(snow, at + QPointF(r.n(w * 0.8), -w * 0.45 + r.n(1.5)), w * r.u(0.35, 0.6), QColor(252, 250, 246, 240));
    colourLayer(img, snow, 1);
    QImage colour = layer(Leaf);
    QImage lines = layer(Leaf);
    for (const QPointF &t : tips) {
        plumFlower(colour, lines, t + QPointF(r.n(4), r.n(4)), r.u(9, 13), r);
        if (r.u() < 0.7)
            plumFlower(colour, lines, t + QPointF(r.n(22), r.n(22)), r.u(8, 12), r);
        if (r.u() < 0.8)
            dot(colour, t + QPointF(r.n(18), r.n(18)), r.u(3, 4.5), QColor(190, 30, 50, 240));
    }
    colourLayer(img, colour, 0);
    inkLayer(img, lines, 0);
    // Falling snow.
    QImage flakes = layer(Leaf);
    for (int k = 0; k < 260; ++k)
        dot(flakes, QPointF(r.u(0, Leaf.width()), r.u(0, Leaf.height())), r.u(1.0, 3.0), QColor(255, 255, 252, 230));
    colourLayer(img, flakes, 0);
    finish(img, r, QStringLiteral("踏雪尋梅"), { 480, 70 }, 34, QStringLiteral("梅"), 32);
    return img;
}

// The cliff's right side is a random walk with one fixed ledge in it, and the pine is rooted at
// that ledge. The mist comes after both, so it can drift in front of the rock.
QImage pineOnCliff()
{
    Random r(505);
    QImage img = paper(Scroll, r);
    mountain(img, ridge(220, 500, 700, 560, 400, 640, 0.3, r), 900, 0.22, 3, r, false);
    // The cliff: a tall face of rock on the left, split by dark cracks.
    QVector<QPointF> face { { -10, -10 }, { 150, -10 } };
    double x = 150;
    for (int y = 70; y <= 960; y += 70) {
        // The walk is held between 110 and 210, so the face never closes the view. Rows come at
        // 70, 140 and so on to 910, and 490 is the one row between 420 and 520: there the edge is
        // set to 215 whatever the walk gives. The pine starts at (205, 482), just inside that
        // ledge. The walk still advances on that row.
        x = std::clamp(x + r.n(28), 110.0, 210.0);
        // The ledge the pine grows from.
        face.append({ y > 420 && y < 520 ? 215.0 : x, double(y) });
    }
    face.append({ -10, 970 });
    QImage cliff = layer(Scroll);
    QPainterPath path;
    path.addPolygon(QPolygonF(spline(face, 6)));
    path.closeSubpath();
    QLinearGradient g(0, 0, 220, 0);
    g.setColorAt(0, ink(0.35, 0.6));
    g.setColorAt(0.8, ink(0.6, 0.75));
    g.setColorAt(1, ink(0.7, 0.85));
    fillPath(cliff, path, g);
    // Axe-cut strokes down the face.
    for (int k = 0; k < 110; ++k) {
        const QPointF a(r.u(0, 210), r.u(0, 940));
        if (!path.contains(a))
            continue;
        // Axe-cut strokes: short, broad, slanting down to the left.
        const double len = r.u(14, 34);
        dryStroke(cliff,
            curve(a, a + QPointF(-len * 0.2, len * 0.3), a + QPointF(-len * 0.4, len * 0.7),
                a + QPointF(-len * 0.5, len), 10),
            r.u(8, 16), ink(0.85, r.u(0.3, 0.6)), r, 0.85);
    }
    QVector<QPointF> edge;
    // Leaves out the first two points, which are the top corners, and the last one, at the lower
    // left. What remains is the open right side of the cliff; an outline round the other sides
    // would run along the border of the sheet.
    for (int i = 2; i < face.size() - 1; ++i)
        edge.append(face[i]);
    dryStroke(cliff, spline(edge, 8), 5, ink(0.95, 0.9), r, 0.5, [](double) { return 1.0; });
    blur(cliff, 1);
    multiply(img, cliff);
    // The pine grows out of a crack and reaches over the void.
    pineAlong(img, curve({ 205, 482 }, { 300, 500 }, { 350, 450 }, { 390, 330 }, 60), 22, 0.92, r);
    mist(img, 780, 130, PaperTone, 0.9);
    mist(img, 300, 60, PaperTone, 0.5);
    finish(img, r, QStringLiteral("蒼松"), { 420, 100 }, 38, QStringLiteral("松風"), 36);
    return img;
}

// A red-crowned crane, standing or flying, facing right, at `at` (the body's centre).
void crane(QImage &painting, QPointF at, double s, bool flying, Random &r)
{
    // White plumage has to cover what is behind it, black parts are ink, and the red crown must
    // show on top of both. Hence three layers, laid in that order at the end. Body positions are
    // multiplied by s, so the figure scales around at.
    QImage white = layer(painting.size());
    QImage dark = layer(painting.size());
    QImage red = layer(painting.size());
    QPainter w(&white);
    w.setRenderHint(QPainter::Antialiasing);
    const QColor body(250, 248, 242);
    const QPen outline(ink(0.55, 0.8), 1.2);
    if (flying) {
        // Wings raised, their black flight feathers at the tips.
        for (int side = 0; side < 2; ++side) {
            const double lift = side ? -1.0 : -0.6;
            const QPointF root = at + QPointF(side ? -4 * s : 4 * s, -3 * s);
            // The two wings differ in reach and lift so that they do not look mirrored. With s
            // 1.5, the first has its tip 42 pixels right of and 43.2 above its root, the second 45
            // left of and 72 above its own.
            const QPointF tip = root + QPointF((side ? -30 : 28) * s, lift * 48 * s);
            QPainterPath wing(root + QPointF(-10 * s, 0));
            wing.cubicTo(root + QPointF(-10 * s, -20 * s), tip + QPointF(-12 * s, 10 * s), tip);
            wing.cubicTo(tip + QPointF(16 * s, 20 * s), root + QPointF(18 * s, -8 * s), root + QPointF(14 * s, 2 * s));
            wing.closeSubpath();
            w.setPen(outline);
            w.setBrush(body);
            w.drawPath(wing);
            for (int f = 0; f < 5; ++f) {
                const double t = 0.55 + f * 0.09;
                const QPointF on = root + (tip - root) * t + QPointF(4 * s, 6 * s);
                wetStroke(
                    dark,
                    curve(on, on + (tip - root) * 0.12, tip + QPointF(f * 2 * s, f * 2.5 * s),
                        tip + QPointF((f - 1) * 3 * s, f * 4 * s), 10),
                    [&](double t2) { return leafWidth(t2, 6 * s); }, ink(0.95, 0.95));
            }
        }
        // Painted after the wings, so the body covers the places where they join it.
        QPainterPath torso;
        torso.addEllipse(at, 22 * s, 9 * s);
        w.setPen(outline);
        w.setBrush(body);
        w.drawPath(torso);
        // Neck stretched forward, legs trailing behind.
        wetStroke(
            dark,
            curve(at + QPointF(16 * s, -3 * s), at + QPointF(30 * s, -6 * s), at + QPointF(44 * s, -8 * s),
                at + QPointF(56 * s, -10 * s), 16),
            [&](double) { return 5 * s; }, ink(0.95));
        w.setBrush(body);
        w.drawEllipse(at + QPointF(60 * s, -10 * s), 5 * s, 4 * s);
        dot(red, at + QPointF(60 * s, -13 * s), 2.6 * s, QColor(205, 30, 30, 255));
        // Opened only now because wetStroke() has been drawing into the same layer, and two
        // painters must not be active on one image. The painter w can stay open meanwhile, as it
        // belongs to the white layer.
        QPainter d(&dark);
        d.setRenderHint(QPainter::Antialiasing);
        d.setPen(QPen(ink(0.6), 1.6 * s, Qt::SolidLine, Qt::RoundCap));
        d.drawLine(at + QPointF(64 * s, -10 * s), at + QPointF(80 * s, -6 * s));
        d.setPen(QPen(ink(0.85), 1.4 * s, Qt::SolidLine, Qt::RoundCap));
        d.drawLine(at + QPointF(-18 * s, 3 * s), at + QPointF(-52 * s, 10 * s));
        d.drawLine(at + QPointF(-18 * s, 5 * s), at + QPointF(-50 * s, 14 * s));
    } else {
        // Standing: a plump body, black tail plumes, a long S-curved black neck.
        QPainterPath torso(at + QPointF(24 * s, -6 * s));
        torso.cubicTo(at + QPointF(20 * s, -20 * s), at + QPointF(-20 * s, -18 * s), at + QPointF(-30 * s, 2 * s));
        torso.cubicTo(at + QPointF(-22 * s, 16 * s), at + QPointF(14 * s, 16 * s), at + QPointF(24 * s, -6 * s));
        w.setPen(outline);
        w.setBrush(body);
        w.drawPath(torso);
        for (int f = 0; f < 6; ++f) {
            const QPointF from = at + QPointF(-10 * s + f * 2 * s, -6 * s + f * 1.5 * s);
            const QPointF to = at + QPointF(-40 * s + f * 3 * s, 14 * s + f * 3 * s);
            wetStroke(
                dark, curve(from, from + QPointF(-10 * s, 2 * s), to + QPointF(6 * s, -6 * s), to, 12),
                [&](double t) { return leafWidth(t, 7 * s); }, ink(0.95, 0.9));
        }
        const QVector<QPointF> neck = curve(at + QPointF(18 * s, -10 * s), at + QPointF(34 * s, -26 * s),
            at + QPointF(14 * s, -44 * s), at + QPointF(26 * s, -62 * s), 20);
        wetStroke(
            dark, neck, [&](double t) { return (6.5 - 2.5 * t) * s; }, ink(0.95));
        // The head is placed from the end of the neck curve, and the crown and bill from the head,
        // so a change to the neck carries them along. The flying crane instead has its head at a
        // fixed offset from the body.
        const QPointF head = neck.last() + QPointF(3 * s, -3 * s);
        w.setBrush(body);
        w.drawEllipse(head, 6 * s, 4.5 * s);
        dot(red, head + QPointF(-1 * s, -3 * s), 3 * s, QColor(205, 30, 30, 255));
        QPainter d(&dark);
        d.setRenderHint(QPainter::Antialiasing);
        d.setPen(QPen(ink(0.6), 1.8 * s, Qt::SolidLine, Qt::RoundCap));
        d.drawLine(head + QPointF(5 * s, 0), head + QPointF(22 * s, 5 * s));
        // Legs: one straight, one raised at the knee.
        d.setPen(QPen(ink(0.75), 1.6 * s, Qt::SolidLine, Qt::RoundCap));
        d.drawLine(at + QPointF(2 * s, 10 * s), at + QPointF(4 * s, 60 * s));
        d.drawLine(at + QPointF(4 * s, 60 * s), at + QPointF(12 * s, 62 * s));
        d.drawLine(at + QPointF(4 * s, 60 * s), at + QPointF(-4 * s, 62 * s));
        d.drawLine(at + QPointF(8 * s, 10 * s), at + QPointF(16 * s, 34 * s));
        d.drawLine(at + QPointF(16 * s, 34 * s), at + QPointF(10 * s, 50 * s));
    }
    // This painter is declared outside both branches and would stay active to the end of the
    // function. It must be finished before colourLayer() works on the white layer.
    w.end();
    Q_UNUSED(r);
    colourLayer(painting, white, 0);
    inkLayer(painting, dark, 0);
    colourLayer(painting, red, 0);
}

// The sun and the sky wash lie behind everything, and the cranes are painted last, so that pine,
// rock and mist do not cross them.
QImage cranes()
{
    Random r(606);
    QImage img = paper(Leaf, r, QColor(236, 226, 204));
    // The rising sun, and clouds of mist.
    QImage sun = layer(Leaf);
    dot(sun, { 400, 150 }, 62, QColor(214, 74, 52, 210));
    colourLayer(img, sun, 2);
    gradientWash(img, QRectF(0, 0, Leaf.width(), Leaf.height()), { 0, 0 }, { 0, 500 }, QColor(225, 215, 205, 120),
        QColor(255, 255, 255, 0));
    // A branch more than a tree: it starts outside the left border and runs almost level. Its
    // heading begins at -0.1, slightly upwards, and six steps of 0.04 bring it to 0.14, slightly
    // downwards, before the random part.
    pine(img, { -20, 280 }, -0.1, 250, 14, 0.9, r, 0.04);
    rock(img, { { 40, 975 }, { 130, 890 }, { 260, 875 }, { 350, 915 }, { 400, 990 }, { 330, 1045 }, { 60, 1045 } }, 0.7,
        r);
    mist(img, 830, 80, QColor(236, 226, 204), 0.6);
    // The standing crane's position is matched to the rock. Its straight leg ends at y 770 + 60 *
    // 1.9 = 884, about 223 across, where the rock's given outline is at about 879, so the foot
    // stands on the stone. Changing the scale or the rock calls for a new y.
    crane(img, { 215, 770 }, 1.9, false, r);
    crane(img, { 300, 470 }, 1.5, true, r);
    finish(img, r, QStringLiteral("松鶴延年"), { 490, 330 }, 32, QStringLiteral("壽"), 30);
    return img;
}

// A lotus leaf seen from the side: an ellipse of green-grey wash with veins.
void lotusLeaf(QImage &painting, QPointF at, double rx, double ry, double tone, Random &r)
{
    // The green wash is softened and multiplied, while the pale veins go on a second layer that is
    // laid over it unblurred. As ink the veins would not show on the dark green.
    QImage l = layer(painting.size());
    {
        QPainter p(&l);
        p.setRenderHint(QPainter::Antialiasing);
        // The gradient is round although the leaf is flat. For a leaf of 125 by 48, the rim above
        // the centre is only 48 / 125, about 0.38, of the way to the last colour, so the darkest
        // green gathers at the left and right ends.
        QRadialGradient g(at, std::max(rx, ry));
        g.setColorAt(0, QColor(150, 175, 140, int(tone * 200)));
        g.setColorAt(0.75, QColor(80, 110, 85, int(tone * 255)));
        g.setColorAt(1, QColor(55, 75, 60, int(tone * 255)));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        QPainterPath edge;
        for (int k = 0; k <= 40; ++k) {
            // Walks round the leaf in 40 steps and moves each point in or out by a few percent for
            // a wavy rim. The last step comes back to the starting angle with another random
            // offset, and closeSubpath() joins the small difference.
            const double a = k * 2 * M_PI / 40;
            const double wob = 1.0 + 0.06 * std::sin(a * 7 + r.u(0, 1)) + r.n(0.015);
            const QPointF pt = at + QPointF(std::cos(a) * rx * wob, std::sin(a) * ry * wob);
            k == 0 ? edge.moveTo(pt) : edge.lineTo(pt);
        }
        edge.closeSubpath();
        p.drawPath(edge);
    }
    blur(l, 2);
    multiply(painting, l);
    QImage veins = layer(painting.size());
    QPainter p(&veins);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(240, 240, 215, 150), 1.4));
    for (int k = 0; k < 12; ++k) {
        const double a = k * 2 * M_PI / 12 + r.n(0.05);
        p.drawLine(at, at + QPointF(std::cos(a) * rx * 0.9, std::sin(a) * ry * 0.9));
    }
    p.end();
    over(painting, veins);
}

// Draws with the caller's painter so that all petals share one layer and cover one another in the
// order of the calls. It leaves its own pen and brush set, so the caller has to choose new ones
// before drawing anything else, as lotus() does for the seed pod.
void lotusPetal(QPainter &p, QPointF base, double angle, double len, double width)
{
    const QPointF tip = base + polar(angle, len);
    const QPointF side = polar(angle + M_PI / 2, width);
    QPainterPath petal(base);
    // Out along one side to the tip, then back along the other with the sign of side changed,
    // which makes the petal symmetrical about its axis.
    petal.cubicTo(base + side * 0.9 + polar(angle, len * 0.2), tip + side * 0.9 - polar(angle, len * 0.35), tip);
    petal.cubicTo(tip - side * 0.9 - polar(angle, len * 0.35), base - side * 0.9 + polar(angle, len * 0.2), base);
    QLinearGradient g(base, tip);
    g.setColorAt(0, QColor(252, 244, 236, 245));
    g.setColorAt(0.55, QColor(246, 196, 206, 245));
    g.setColorAt(1, QColor(220, 80, 118, 250));
    p.setBrush(g);
    p.setPen(QPen(QColor(196, 70, 100, 210), 1.0));
    p.drawPath(petal);
    // Fine veins from the base.
    p.setPen(QPen(QColor(214, 110, 140, 110), 0.7));
    for (int v = -2; v <= 2; ++v)
        p.drawLine(base + polar(angle, len * 0.15), tip - polar(angle, len * 0.1) + side * (v * 0.15));
}

// Stalks come before leaves and petals so that their upper ends are overlaid by what they carry.
// The flower and bud positions are named because the stalks and the petals both depend on them;
// the leaf stalks repeat positions that lie within their leaves.
QImage lotus()
{
    Random r(707);
    QImage img = paper(Leaf, r);
    // Stalks first, the leaves and flower over them.
    QImage stalks = layer(Leaf);
    const QPointF flower(250, 450);
    const QPointF bud(420, 370);
    for (const auto &[top, bend] :
        { std::pair<QPointF, double> { flower, 30 }, { bud, -20 }, { { 130, 680 }, 10 }, { { 400, 720 }, -15 } }) {
        // The root is set at the lower border of the sheet, shifted sideways by bend, so the sign
        // of bend decides which way the stalk leans.
        const QPointF root(top.x() + bend, 1045);
        const QVector<QPointF> stalk
            = curve(top, top + QPointF(bend * 0.2, 200), root - QPointF(bend * 0.4, 200), root, 30);
        wetStroke(
            stalks, stalk, [](double) { return 4.0; }, ink(0.55, 0.8));
        for (int k = 0; k < 18; ++k)
            dot(stalks, stalk[r.i(0, stalk.size() - 1)] + QPointF(r.u(-3, 3), 0), 1.3, ink(0.95, 0.9));
    }
    inkLayer(img, stalks, 0);
    lotusLeaf(img, { 130, 700 }, 125, 48, 0.85, r);
    lotusLeaf(img, { 410, 740 }, 110, 40, 0.75, r);
    lotusLeaf(img, { 300, 880 }, 150, 55, 0.95, r);
    QImage petals = layer(Leaf);
    {
        QPainter p(&petals);
        p.setRenderHint(QPainter::Antialiasing);
        // Back petals, then the seed pod, then the front petals.
        for (double a : { -2.0, -1.15, -1.57, -2.45, -0.7 })
            lotusPetal(p, flower + QPointF(0, 18), a, 92, 30);
        p.setPen(QPen(QColor(150, 140, 60), 1));
        p.setBrush(QColor(225, 205, 90));
        p.drawEllipse(flower + QPointF(0, -30), 22, 9);
        for (double a : { -2.75, -0.35, -1.9, -1.25 })
            lotusPetal(p, flower + QPointF(0, 22), a, 78, 28);
        for (double a : { -1.72, -1.42 })
            lotusPetal(p, bud + QPointF(0, 6), a, 68, 18);
    }
    colourLayer(img, petals, 0);
    // Water: faint lines between the leaves.
    QImage water = layer(Leaf);
    for (int k = 0; k < 12; ++k) {
        const double y = r.u(960, 1030);
        const double x = r.u(0, 480);
        dryStroke(water, curve({ x, y }, { x + 20, y - 1 }, { x + 40, y + 1 }, { x + 60, y }, 10), 1.0, ink(0.45, 0.4),
            r, 0.5);
    }
    inkLayer(img, water, 0);
    finish(img, r, QStringLiteral("出水芙蓉"), { 490, 80 }, 32, QStringLiteral("清"), 30);
    return img;
}

// Rock, leaves and flowers are laid in that order. The leaves and flower stems all rise from one
// point, clump, so moving the plant takes that value and the flowers' absolute positions.
QImage orchid()
{
    Random r(808);
    QImage img = paper(Leaf, r);
    rock(img, { { 60, 1045 }, { 90, 905 }, { 180, 845 }, { 270, 865 }, { 330, 945 }, { 340, 1045 } }, 0.45, r, 2);
    // Long leaves from one clump, crossing as they rise and arch over.
    QImage leaves = layer(Leaf);
    const QPointF clump(290, 965);
    const double targets[][2] = { { -240, -380 }, { -150, -520 }, { -40, -600 }, { 60, -560 }, { 170, -430 },
        { 230, -250 }, { -260, -160 }, { 120, -640 }, { -90, -300 } };
    // The entries are offsets of the leaf tips from the clump: (-240, -380) ends at (50, 585). The
    // width used for the stroke swells twice, near 0.28 and 0.83 of the length, and is thin at
    // about 0.56, where the leaf seems to turn on edge. Squaring the sine keeps it positive, and
    // the factor (1 - s * s) brings the tip down to 0.4.
    for (const auto &t : targets) {
        const QPointF tip = clump + QPointF(t[0], t[1]);
        const QPointF c1 = clump + QPointF(t[0] * 0.15, t[1] * 0.6);
        // The fixed 60 pixels matter most to the low leaves. For the offset (-260, -160), the
        // point lies 56 - 60 = -4, just above the tip, so the leaf arches over and comes down to
        // it. For (-40, -600) it lies 150 below, and the leaf goes on rising to its end.
        const QPointF c2 = tip + QPointF(-t[0] * 0.05, -t[1] * 0.35 - 60);
        // Thin, then swelling, thin at a turn, swelling again, a fine tail.
        wetStroke(
            leaves, curve(clump + QPointF(r.n(6), 0), c1, c2, tip, 40),
            [](double s) { return (3.0 + 5.0 * std::pow(std::sin(M_PI * s * 1.8), 2)) * (1 - s * s) + 0.4; },
            ink(0.9, 0.92));
    }
    inkLayer(img, leaves, 0);
    // Flowers: pale petals on slender stems, dark dots at the heart.
    QImage petals = layer(Leaf);
    QImage hearts = layer(Leaf);
    const QPointF flowers[] = { { 230, 615 }, { 330, 565 }, { 390, 665 }, { 200, 725 } };
    for (const QPointF &f : flowers) {
        dryStroke(
            petals, curve(clump, clump + QPointF(0, -80), f + QPointF(0, 60), f, 20), 2.0, ink(0.45, 0.7), r, 0.1);
        for (int k = 0; k < 5; ++k) {
            // Opens the five petals like a fan around straight up: the middle one at -M_PI / 2 and
            // the outer ones 1.5 radians to either side, almost level.
            const double a = -M_PI / 2 + (k - 2) * 0.75 + r.n(0.1);
            const double len = r.u(30, 42);
            wetStroke(
                petals, curve(f, f + polar(a - 0.2, len * 0.4), f + polar(a + 0.1, len * 0.8), f + polar(a, len), 14),
                [](double s) { return leafWidth(s, 9); }, QColor(196, 186, 214, 230));
        }
        for (int k = 0; k < 3; ++k)
            dot(hearts, f + QPointF(r.n(3), r.n(3) - 4), 2.2, ink(0.95));
    }
    // The flower stems share this layer with the petals, so they too cover the leaves behind them.
    // The dark hearts have to follow, or the petals would hide them.
    colourLayer(img, petals, 1);
    inkLayer(img, hearts, 0);
    finish(img, r, QStringLiteral("幽蘭"), { 480, 90 }, 40, QStringLiteral("蘭"), 32);
    return img;
}

// Builds the flower from four rings, each drawn over the one before. They have 26, 22, 18 and 14
// petals and lengths of 1.0, 0.8, 0.6 and 0.4 of the radius, so the short inner petals end up on
// top. Heights are multiplied by 0.78, which tilts the flower away from the viewer.
void chrysanthemum(QImage &petalsLayer, QPointF at, double radius, Random &r)
{
    QPainter p(&petalsLayer);
    p.setRenderHint(QPainter::Antialiasing);
    // Rings of narrow, curling petals from the outside in.
    for (int ring = 0; ring < 4; ++ring) {
        const int n = 26 - ring * 4;
        const double len = radius * (1.0 - ring * 0.2);
        for (int k = 0; k < n; ++k) {
            // Each ring is turned by another 0.2 radians, so its petals do not line up with those
            // of the ring outside it.
            const double a = k * 2 * M_PI / n + ring * 0.2 + r.n(0.05);
            const QPointF base = at + polar(a, radius * 0.12);
            const QPointF tip = at + QPointF(std::cos(a) * len, std::sin(a) * len * 0.78);
            const QPointF side = polar(a + M_PI / 2, len * 0.07);
            QPainterPath petal(base);
            petal.cubicTo(base + side, tip + side * 1.2 - polar(a, len * 0.2), tip);
            petal.cubicTo(tip - side * 1.2 - polar(a, len * 0.2), base - side, base);
            QLinearGradient g(base, tip);
            g.setColorAt(0, QColor(214, 132, 20, 245));
            g.setColorAt(0.5, QColor(244, 190, 40, 245));
            g.setColorAt(1, QColor(252, 226, 120, 245));
            p.setBrush(g);
            p.setPen(QPen(QColor(170, 100, 20, 200), 0.8));
            p.drawPath(petal);
        }
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 110, 20));
    p.drawEllipse(at, radius * 0.1, radius * 0.08);
}

// A chrysanthemum leaf on its stalk: the stalk leaves the stem at `on`, the
// lobed blade grows from the stalk's end, so the leaf hangs from the stem.
void chrysanthemumLeaf(QImage &blades, QImage &veins, QPointF on, double angle, double len, double tone, Random &r)
{
    // The stalk takes 15 percent of the length and the blade begins at its end. Blade and veins
    // use separate layers, so the caller can lay the veins of all the leaves above all the blades.
    const double stalk = len * 0.15;
    const QPointF joint = on + polar(angle, stalk);
    // The stalk starts inside the stem, so no paper shows between them.
    wetStroke(
        veins, curve(on - polar(angle, 2), on + polar(angle, stalk * 0.4), joint - polar(angle, stalk * 0.3), joint, 8),
        [](double t) { return 2.8 - 1.0 * t; }, ink(0.9, 0.9));
    // The blade's own weight turns its tip down.
    const double droop = (std::cos(angle) >= 0 ? 1 : -1) * r.u(0.2, 0.4);
    // The sign of droop depends on the side the leaf faces. To the right, a positive turn points
    // the tip down; to the left, from about M_PI, it takes a negative one. With a single sign, the
    // leaves on one side would curl upwards.
    const QVector<QPointF> rib = curve(joint - polar(angle, 3), joint + polar(angle, len * 0.3),
        joint + polar(angle + droop * 0.5, len * 0.6), joint + polar(angle + droop, len * 0.8), 30);
    // Broad from the base, three lobes a side, a blunt tip.
    wetStroke(
        blades, rib,
        [&](double t) {
            // The sine runs from 0.12 to 0.92 of half a turn and so never reaches zero, which
            // gives about 0.55 at the base and 0.43 at the tip: broad start, blunt end. The lobes
            // multiply this by 1 at t 0, 1/3, 2/3 and 1, and by 0.74 halfway between.
            const double outline = std::pow(std::sin(M_PI * (0.12 + 0.8 * t)), 0.6);
            const double lobes = 0.74 + 0.26 * std::abs(std::cos(3 * M_PI * t));
            return len * 0.5 * outline * lobes;
        },
        ink(tone, 0.9));
    // A second, darker wash on half the blade: the leaf's turn towards the light.
    wetStroke(
        blades, rib, [&](double t) { return len * 0.16 * std::pow(std::sin(M_PI * t), 0.8); }, ink(tone + 0.08, 0.5));
    wetStroke(
        veins, rib, [](double t) { return 1.6 * (1 - t) + 0.3; }, ink(1.0, 0.75));
    // The side veins leave the rib at points 7, 14 and 21, so the rib needs at least 22 points.
    // Keep this in mind when lowering the 30 passed to curve() above.
    for (int v = 1; v <= 3; ++v) {
        const QPointF at = rib[v * 7];
        for (double side : { -1.0, 1.0 })
            wetStroke(
                veins,
                curve(at, at + polar(angle + side * 0.8, len * 0.07), at + polar(angle + side * 0.9, len * 0.13),
                    at + polar(angle + side * 0.7, len * 0.17), 6),
                [](double t) { return 1.0 * (1 - t) + 0.2; }, ink(1.0, 0.6));
    }
}

QImage chrysanthemums()
{
    Random r(909);
    QImage img = paper(Leaf, r);
    rock(img, { { 290, 1045 }, { 300, 780 }, { 380, 700 }, { 470, 720 }, { 540, 790 }, { 550, 1045 } }, 0.35, r, 2);
    QImage stems = layer(Leaf);
    QImage blades = layer(Leaf);
    QImage veins = layer(Leaf);
    // Heads and sizes are matched by index, and both loops below run to 3, so adding a flower
    // means changing both lists and both limits.
    const QPointF heads[] = { { 190, 360 }, { 340, 500 }, { 145, 640 } };
    const double sizes[] = { 62, 52, 46 };
    for (int i = 0; i < 3; ++i) {
        const QPointF h = heads[i];
        const QPointF root(250 + r.n(8), 1045);
        const QVector<QPointF> stem
            = curve(root, root + QPointF(0, -240), h + QPointF(20 * (i == 1 ? -1 : 1), 190), h, 40);
        // A firm stem, thicker at its foot, with a dry edge for its ribs.
        wetStroke(
            stems, stem, [](double t) { return 5.0 - 2.2 * t; }, ink(0.7, 0.9));
        dryStroke(stems, stem, 4.4, ink(0.9, 0.7), r, 0.3, [](double t) { return 1.0 - 0.45 * t; });
        // Leaves on alternate sides up the stem, smaller towards the flower.
        const int count = 4;
        for (int k = 0; k < count; ++k) {
            // Places the four leaves at about 0.22, 0.375, 0.53 and 0.685 of the stem, leaving the
            // foot and the part below the flower bare. The random share moves a leaf by a few
            // hundredths at most, too little to swap two neighbours.
            const double t = 0.22 + 0.62 * (k + r.u(-0.15, 0.15)) / count;
            const int at = std::clamp(int(t * (stem.size() - 1)), 1, int(stem.size()) - 2);
            // Adding i makes neighbouring stems begin on opposite sides, so their leaves do not
            // all fall on the same side at the same height.
            const double side = ((k + i) % 2 == 0) ? 1 : -1;
            // Out from the stem and a little down, as the leaves' weight bends them.
            const double angle = (side > 0 ? 0.0 : M_PI) + side * r.u(-0.45, 0.35);
            const double len = r.u(72, 92) * (1.0 - 0.35 * t);
            chrysanthemumLeaf(blades, veins, stem[at], angle, len, r.u(0.62, 0.85), r);
        }
    }
    // All stems, then all blades, then all veins, for the three plants at once. The flowers come
    // last and as colour, so that they cover the stem ends they sit on.
    inkLayer(img, stems, 0);
    inkLayer(img, blades, 0);
    inkLayer(img, veins, 0);
    QImage petals = layer(Leaf);
    for (int i = 0; i < 3; ++i)
        chrysanthemum(petals, heads[i], sizes[i], r);
    colourLayer(img, petals, 0);
    finish(img, r, QStringLiteral("秋菊"), { 480, 90 }, 40, QStringLiteral("東籬"), 36);
    return img;
}

// The spine runs from head to tail, and the headings taken from it therefore point towards the
// tail. It needs enough points for the indexes used here: n - 4 for the tail, and n / 6 with a
// neighbour on each side for the chest, which takes at least 6. All sizes are multiples of width,
// except the scales, eyes and pen widths, which are fixed in pixels.
void carp(QImage &colour, QImage &lines, const QVector<QPointF> &spine, double width, bool gold, Random &r)
{
    // Seen from above: a round head, the body widest behind it, a narrow root
    // for the tail, then a wide flowing tail fin.
    const auto shape = [&](double t) {
        if (t < 0.12)
            return width * (0.55 + 0.45 * std::sqrt(t / 0.12));
        // Both parts of the shape give the full width at t 0.12, so the outline has no step there.
        // The head starts at 0.55 of the width and the root of the tail ends at 0.22.
        return width * (1.0 - 0.78 * std::pow((t - 0.12) / 0.88, 1.3));
    };
    const QPainterPath body = taper(spine, shape);
    const int n = spine.size();
    const QPointF tail = spine.last();
    const QPointF dir = spine.last() - spine[n - 4];
    const double a = std::atan2(dir.y(), dir.x());
    const double len = width * 4.2;
    QPainter p(&colour);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor fin = gold ? QColor(246, 186, 90, 170) : QColor(238, 128, 80, 165);
    p.setPen(QPen(QColor(170, 80, 30, 150), 0.8));
    p.setBrush(fin);
    // Starts 0.2 of the width inside the body. The fins are painted first and the body after them,
    // so that it covers the places where they overlap.
    QPainterPath tailFin(tail - polar(a, width * 0.2));
    tailFin.cubicTo(
        tail + polar(a - 0.5, len * 0.2), tail + polar(a - 0.55, len * 0.35), tail + polar(a - 0.45, len * 0.42));
    tailFin.quadTo(tail + polar(a, len * 0.18), tail + polar(a + 0.45, len * 0.42));
    tailFin.cubicTo(tail + polar(a + 0.55, len * 0.35), tail + polar(a + 0.5, len * 0.2), tail - polar(a, width * 0.2));
    p.drawPath(tailFin);
    // Side fins behind the head.
    const int ci = n / 6;
    const QPointF chest = spine[ci];
    const QPointF dchest = spine[ci + 1] - spine[ci - 1];
    const double ac = std::atan2(dchest.y(), dchest.x());
    for (double side : { -1.0, 1.0 }) {
        const QPointF root = chest + polar(ac + side * M_PI / 2, width * 0.42);
        QPainterPath f(root);
        f.cubicTo(root + polar(ac + side * 1.0, width * 0.6), root + polar(ac + side * 1.9, width * 0.95),
            root + polar(ac + side * 2.4, width * 0.8));
        f.quadTo(root + polar(ac + side * 2.6, width * 0.3), root);
        p.drawPath(f);
    }
    QLinearGradient g(spine.first(), spine.last());
    if (gold) {
        g.setColorAt(0, QColor(246, 196, 80, 250));
        g.setColorAt(1, QColor(236, 150, 40, 250));
    } else {
        g.setColorAt(0, QColor(232, 80, 40, 250));
        g.setColorAt(0.5, QColor(240, 110, 55, 250));
        g.setColorAt(1, QColor(226, 92, 48, 250));
    }
    p.setPen(QPen(QColor(150, 50, 20, 200), 1.0));
    p.setBrush(g);
    p.drawPath(body);
    if (!gold) {
        // White patches on the red carp.
        p.setClipPath(body);
        p.setPen(Qt::NoPen);
        for (int k = 0; k < 3; ++k) {
            // Patches are centred on the middle half of the spine, away from head and tail. They
            // may be wider than the fish at that point; the clip to the body cuts them off at its
            // outline and must be removed again afterwards.
            const QPointF at = spine[r.i(n / 4, n * 3 / 4)];
            p.setBrush(QColor(250, 246, 236, 235));
            p.drawEllipse(
                at + QPointF(r.n(width * 0.3), r.n(width * 0.3)), width * r.u(0.35, 0.6), width * r.u(0.3, 0.45));
        }
        p.setClipping(false);
    }
    p.end();
    QPainter q(&lines);
    q.setRenderHint(QPainter::Antialiasing);
    // Rays in the tail fin.
    q.setPen(QPen(QColor(160, 70, 30, 90), 0.8));
    for (int k = -4; k <= 4; ++k)
        q.drawLine(tail, tail + polar(a + k * 0.1, len * 0.36));
    // Scales: rows of arcs opening towards the head.
    q.setClipPath(body);
    q.setPen(QPen(QColor(130, 50, 20, 80), 0.8));
    q.setBrush(Qt::NoBrush);
    // The limits keep both neighbours, i - 1 and i + 1, inside the spine. Each second point gets a
    // row of seven scales reaching 0.48 of the width to either side, and the clip to the body
    // trims those that stick out where the fish is narrow.
    for (int i = n / 5; i < n * 5 / 6; i += 2) {
        const QPointF d = spine[i + 1] - spine[i - 1];
        const double ang = std::atan2(d.y(), d.x());
        for (int k = -3; k <= 3; ++k) {
            const QPointF c = spine[i] + polar(ang + M_PI / 2, k * width * 0.16);
            // The sign is turned because atan2() works here with y pointing down, while Qt's arc
            // angles go counter-clockwise as seen on screen. The arc is the half circle around
            // that direction, so it bulges towards the tail.
            const double deg = -ang * 180 / M_PI;
            q.drawArc(QRectF(c.x() - 3.5, c.y() - 3.5, 7, 7), int((deg - 90) * 16), 180 * 16);
        }
    }
    q.setClipping(false);
    // The back's ridge, the eyes, the barbels reaching forward.
    const QPointF head = spine.first();
    const QPointF dh = spine[3] - spine[0];
    const double ah = std::atan2(dh.y(), dh.x());
    q.setPen(QPen(QColor(120, 40, 20, 110), 1.4));
    for (int i = n / 5; i < n * 3 / 4; ++i)
        q.drawLine(spine[i], spine[i + 1]);
    q.setPen(Qt::NoPen);
    q.setBrush(ink(0.95));
    for (double side : { -1.0, 1.0 })
        q.drawEllipse(head + polar(ah, width * 0.3) + polar(ah + side * M_PI / 2, width * 0.38), 2.0, 2.0);
    q.setPen(QPen(ink(0.7, 0.8), 0.8));
    q.setBrush(Qt::NoBrush);
    for (double side : { -1.0, 1.0 }) {
        // The barbels start beside the nose. Since the headings point to the tail, subtracting the
        // offsets below carries them forwards, out in front of the head.
        const QPointF from = head + polar(ah + side * 0.5, width * 0.1);
        QPainterPath wh(from);
        wh.quadTo(from - polar(ah - side * 0.5, width * 0.4), from - polar(ah - side * 1.0, width * 0.6));
        q.drawPath(wh);
    }
}

// Water tint, pads and ripples are laid before the fish. The three carp share one colour and one
// line layer, and the fallen petals come last because they float above them.
QImage carpInPond()
{
    Random r(1010);
    QImage img = paper(Scroll, r, QColor(236, 232, 214));
    gradientWash(img, QRectF(0, 0, Scroll.width(), Scroll.height()), { 0, 0 },
        { double(Scroll.width()), double(Scroll.height()) }, QColor(196, 214, 210, 180), QColor(220, 228, 214, 120));
    // Lily pads, each with its notch, scattered down the pond.
    QImage pads = layer(Scroll);
    for (const auto &[c, rad] : { std::pair<QPointF, double> { { 80, 120 }, 58 }, { { 420, 830 }, 66 },
             { { 390, 150 }, 40 }, { { 70, 690 }, 44 }, { { 440, 470 }, 34 }, { { 150, 920 }, 38 } }) {
        QPainterPath pad;
        const double notch = r.u(0, 2 * M_PI);
        pad.moveTo(c);
        // arcTo() takes degrees, so the random angle is converted from radians. The arc begins 7
        // degrees past the notch and sweeps 346, which leaves a wedge of 14 degrees; starting the
        // path at the centre makes its two sides straight cuts.
        pad.arcTo(QRectF(c.x() - rad, c.y() - rad * 0.8, rad * 2, rad * 1.6), notch * 180 / M_PI + 7, 360 - 14);
        pad.closeSubpath();
        QRadialGradient g(c, rad);
        g.setColorAt(0, QColor(140, 170, 120, 210));
        g.setColorAt(1, QColor(70, 110, 80, 230));
        fillPath(pads, pad, g, QPen(QColor(50, 80, 60, 200), 1.2));
    }
    inkLayer(img, pads, 1);
    // Ripples.
    QImage water = layer(Scroll);
    {
        QPainter p(&water);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::NoBrush);
        for (int k = 0; k < 13; ++k) {
            const QPointF c(r.u(60, 440), r.u(80, 900));
            for (int ring = 1; ring <= 3; ++ring) {
                p.setPen(QPen(ink(0.4, 0.3 / ring), 1.0));
                p.drawEllipse(c, ring * r.u(9, 13), ring * r.u(4, 6));
            }
        }
    }
    inkLayer(img, water, 0);
    // Three carp circling one another from the top of the pond to its foot.
    QImage colour = layer(Scroll);
    QImage lines = layer(Scroll);
    // The points go from head to tail, so reversing a list turns that fish round. The widths
    // shrink from 44 to 40 to 34 down the pond.
    carp(colour, lines, spline({ { 150, 250 }, { 200, 280 }, { 260, 290 }, { 320, 265 } }, 10), 44, false, r);
    carp(colour, lines, spline({ { 380, 560 }, { 340, 525 }, { 285, 510 }, { 235, 530 } }, 10), 40, true, r);
    carp(colour, lines, spline({ { 250, 760 }, { 205, 750 }, { 160, 760 }, { 120, 790 } }, 10), 34, false, r);
    // Seen through the water: a touch of blur.
    colourLayer(img, colour, 0);
    inkLayer(img, lines, 0);
    // A few fallen petals afloat.
    QImage petals = layer(Scroll);
    for (int k = 0; k < 12; ++k)
        dot(petals, QPointF(r.u(60, 440), r.u(60, 900)), r.u(3, 5), QColor(240, 170, 180, 220));
    colourLayer(img, petals, 0);
    finish(img, r, QStringLiteral("魚樂"), { 450, 300 }, 32, QStringLiteral("樂"), 28);
    return img;
}

// Here at is the middle of the eaves and the ridge lies h above it. The tips reach 0.62 of w to
// each side and are raised by 0.15 of h, so the roof is wider than the w passed in: 100 gives 124.
void roof(QImage &l, QPointF at, double w, double h, double tone)
{
    // A tiled roof with its eaves turned up at both ends.
    QPainterPath p(at + QPointF(-w / 2 - w * 0.12, -h * 0.15));
    p.quadTo(at + QPointF(-w / 2, 0), at + QPointF(-w * 0.4, 0));
    p.lineTo(at + QPointF(w * 0.4, 0));
    p.quadTo(at + QPointF(w / 2, 0), at + QPointF(w / 2 + w * 0.12, -h * 0.15));
    p.quadTo(at + QPointF(w * 0.35, -h * 0.35), at + QPointF(w * 0.2, -h));
    p.lineTo(at + QPointF(-w * 0.2, -h));
    p.quadTo(at + QPointF(-w * 0.35, -h * 0.35), at + QPointF(-w / 2 - w * 0.12, -h * 0.15));
    fillPath(l, p, ink(tone, 0.9));
}

// Here foot is the middle of the wall's lower edge. The roof gets 1.2 times the wall's width, and
// with its turned-up tips a wall of 54 carries a roof about 80 wide.
void house(QImage &l, QPointF foot, double w, double h, Random &r, bool lit = false)
{
    // Pale walls with dark posts, the roof over them.
    QPainter p(&l);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ink(0.75, 0.8), 1.2));
    p.setBrush(ink(0.12, 0.6));
    p.drawRect(QRectF(foot.x() - w / 2, foot.y() - h, w, h));
    p.drawLine(foot + QPointF(-w * 0.15, -h), foot + QPointF(-w * 0.15, 0));
    p.drawLine(foot + QPointF(w * 0.15, -h), foot + QPointF(w * 0.15, 0));
    // roof() fills its shape with a painter of its own on the same image, so this one has to be
    // finished first.
    p.end();
    roof(l, foot + QPointF(0, -h), w * 1.2, h * 0.9, 0.85);
    Q_UNUSED(r);
    Q_UNUSED(lit);
}

// One bent trunk with 26 hanging strands. All measures but the thickness of the strands scale with
// height, and each strand first swings a little to the right before it falls.
void willow(QImage &l, QPointF root, double height, Random &r)
{
    const QPointF top = root + QPointF(r.n(8), -height);
    dryStroke(l, curve(root, root + QPointF(-6, -height * 0.4), top + QPointF(8, height * 0.3), top, 16), height * 0.08,
        ink(0.85, 0.85), r, 0.4);
    for (int k = 0; k < 26; ++k) {
        const QPointF from = top + QPointF(r.n(height * 0.2), r.u(0, height * 0.3));
        const double len = r.u(height * 0.3, height * 0.7);
        const double sway = r.n(height * 0.08);
        wetStroke(
            l,
            curve(from, from + QPointF(sway * 0.5 + height * 0.08, len * 0.1), from + QPointF(sway, len * 0.5),
                from + QPointF(sway, len), 16),
            [](double t) { return 1.4 * (1 - t) + 0.4; }, ink(0.6, 0.7));
    }
}

// The sky is computed pixel by pixel so that the moon can be left out of the ink, and the rest is
// painted in layers over it. The river's darkness is multiplied on after the village, so the bank
// and its lit windows sink into the night as well.
QImage moonOverVillage()
{
    Random r(1111);
    const QColor tone(236, 229, 210);
    QImage img = paper(Scroll, r, tone);
    const QPointF moon(330, 190);
    const int skyFoot = 600;
    // Night sky: an ink wash, darker above, with the moon left as paper and a halo round it.
    QImage sky = layer(Scroll);
    // Writes straight into the layer's memory, which relies on layer() giving 32-bit premultiplied
    // pixels; that is why the colour goes through qPremultiply(). The rows below skyFoot stay
    // empty.
    for (int y = 0; y < skyFoot; ++y) {
        auto *line = reinterpret_cast<QRgb *>(sky.scanLine(y));
        for (int x = 0; x < Scroll.width(); ++x) {
            const double d = std::hypot(x - moon.x(), y - moon.y());
            // The ink thins towards the horizon, from 0.95 at the top to about 0.24 in the last
            // row.
            double a = 0.8 * (1.0 - y / (skyFoot * 1.13)) + 0.15;
            // Keeps the ink off the moon and builds its halo. Up to 46 pixels from the centre the
            // factor is 0; it jumps to about 0.3 within 3 pixels, which draws the rim, then climbs
            // slowly to 1 at 136. Halfway, at 91, it is 0.5 * 0.7 + 0.3 = 0.65. The glow added
            // below has radius 47 and so just overlaps the rim.
            a *= std::clamp((d - 46) / 90.0, 0.0, 1.0) * 0.7 + 0.3 * std::clamp((d - 46) / 3.0, 0.0, 1.0);
            const QColor c = ink(0.55);
            line[x] = qPremultiply(qRgba(c.red(), c.green(), c.blue() + 8 > 255 ? 255 : c.blue() + 8, int(a * 255)));
        }
    }
    inkLayer(img, sky, 2);
    QImage glow = layer(Scroll);
    dot(glow, moon, 47, QColor(253, 248, 226, 255));
    colourLayer(img, glow, 1);
    mountain(img, ridge(150, 506, 560, 440, 400, 520, 0.3, r), 620, 0.5, 3, r, false);
    mountain(img, ridge(-10, 260, 540, 490, 50, 560, 0.25, r), 620, 0.4, 3, r, false);
    mist(img, 600, 40, tone, 0.7);
    // The village on the near bank.
    const double v = 300;
    // v moves the whole village down the sheet: bank, houses, windows and willows add it to y, so
    // they stay together. The river and the boat do not use it.
    rock(img,
        { { -10, 330 + v }, { 80, 318 + v }, { 200, 326 + v }, { 280, 350 + v }, { 250, 380 + v }, { 120, 392 + v },
            { -10, 390 + v } },
        0.6, r);
    QImage village = layer(Scroll);
    house(village, { 70, 340 + v }, 54, 22, r);
    house(village, { 140, 336 + v }, 44, 18, r);
    house(village, { 205, 346 + v }, 40, 16, r);
    inkLayer(img, village, 0);
    QImage windows = layer(Scroll);
    // Lights for the first two houses, placed by hand inside their walls: the first wall spans y
    // 618 to 640 and its light is at 633. They are laid as colour since the walls are already
    // inked.
    dot(windows, { 70, 333 + v }, 4, QColor(250, 200, 90, 240));
    dot(windows, { 140, 330 + v }, 3.5, QColor(250, 200, 90, 220));
    colourLayer(img, windows, 1);
    QImage trees = layer(Scroll);
    willow(trees, { 20, 350 + v }, 90, r);
    willow(trees, { 250, 360 + v }, 70, r);
    inkLayer(img, trees, 0);
    // The river flowing down past the village, dark under the night sky, with
    // the moon's broken reflection.
    {
        QImage night = layer(Scroll);
        QLinearGradient g(0, 600, 0, Scroll.height());
        // Starts from nothing at y 600, where the sky wash ends, and reaches its full strength 15
        // percent further down, at y 654, so no line shows between sky and water.
        g.setColorAt(0, ink(0.4, 0.0));
        g.setColorAt(0.15, ink(0.4, 0.7));
        g.setColorAt(1, ink(0.2, 0.5));
        QPainter p(&night);
        p.fillRect(QRectF(0, 600, Scroll.width(), Scroll.height() - 600), g);
        p.end();
        multiply(img, night);
    }
    QImage river = layer(Scroll);
    for (int k = 0; k < 70; ++k) {
        const double y = r.u(650, 950);
        // Above y 700 the lines start no further left than x 240, because the bank with the
        // village lies there; below it they may cross the full width.
        const double x = r.u(y < 700 ? 240 : -20, 496);
        dryStroke(river, curve({ x, y }, { x + 12, y - 1 }, { x + 24, y + 1 }, { x + r.u(25, 55), y }, 8), 1.0,
            ink(0.45, 0.35), r, 0.5);
    }
    inkLayer(img, river, 0);
    QImage reflection = layer(Scroll);
    for (int k = 0; k < 22; ++k) {
        // The strokes go down from y 650 in steps of 11 to 881, around the moon's x, and shrink
        // from 36 to about 11 wide. The gaps between them make the reflection look broken by
        // ripples.
        const double y = 650 + k * 11 + r.n(1.5);
        const double w = 36 - k * 1.2 + r.n(3);
        const double x = moon.x() + r.n(4);
        wetStroke(
            reflection, curve({ x - w / 2, y }, { x - w / 6, y - 1 }, { x + w / 6, y + 1 }, { x + w / 2, y }, 8),
            [](double t) { return leafWidth(t, 3.2); }, QColor(252, 242, 200, 230));
    }
    colourLayer(img, reflection, 1);
    // A boat moored by the bank, and the near shore at the scroll's foot.
    QImage boat = layer(Scroll);
    wetStroke(
        boat, curve({ 150, 790 }, { 170, 800 }, { 210, 800 }, { 230, 788 }, 16),
        [](double t) { return leafWidth(t, 7); }, ink(0.85));
    inkLayer(img, boat, 0);
    rock(img, { { -10, 905 }, { 90, 880 }, { 190, 895 }, { 240, 940 }, { 220, 975 }, { -10, 975 } }, 0.55, r);
    finish(img, r, QStringLiteral("江村月夜"), { 40, 40 }, 26, QStringLiteral("月"), 24);
    return img;
}

// Measures are in units of s from foot, the middle of the platform's lower edge. The painters are
// kept in separate blocks so that none is active while roof() opens its own on the same layer.
void pavilion(QImage &painting, QPointF foot, double s, Random &r)
{
    QImage l = layer(painting.size());
    {
        QPainter p(&l);
        p.setRenderHint(QPainter::Antialiasing);
        // Platform, columns, a low railing.
        p.setPen(QPen(ink(0.85), 1.4 * s));
        p.setBrush(ink(0.25, 0.7));
        p.drawRect(QRectF(foot.x() - 36 * s, foot.y() - 6 * s, 72 * s, 6 * s));
        p.setPen(QPen(ink(0.9), 2.2 * s));
        for (double x : { -28.0, -10.0, 10.0, 28.0 })
            p.drawLine(foot + QPointF(x * s, -6 * s), foot + QPointF(x * s, -46 * s));
        p.setPen(QPen(ink(0.75), 1.0 * s));
        p.drawLine(foot + QPointF(-30 * s, -18 * s), foot + QPointF(30 * s, -18 * s));
        for (int k = -6; k <= 6; ++k)
            p.drawLine(foot + QPointF(k * 4.5 * s, -18 * s), foot + QPointF(k * 4.5 * s, -8 * s));
    }
    // The scholar inside, in a pale robe.
    {
        QPainter p(&l);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(ink(0.8), 1.0 * s));
        p.setBrush(QColor(250, 246, 236, 240));
        QPainterPath robe(foot + QPointF(-4 * s, -8 * s));
        robe.quadTo(foot + QPointF(-6 * s, -26 * s), foot + QPointF(2 * s, -30 * s));
        robe.quadTo(foot + QPointF(10 * s, -24 * s), foot + QPointF(12 * s, -8 * s));
        robe.closeSubpath();
        p.drawPath(robe);
        p.setBrush(ink(0.9));
        p.drawEllipse(foot + QPointF(2 * s, -33 * s), 3.2 * s, 3.6 * s);
    }
    // The roof: a swept pyramid with turned-up eaves and a finial.
    roof(l, foot + QPointF(0, -46 * s), 96 * s, 34 * s, 0.92);
    {
        QPainter p(&l);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(ink(0.95), 2.0 * s));
        // The finial starts at the ridge: the roof sits at -46 and is 34 high, which makes -80. A
        // change to either number has to be followed here.
        p.drawLine(foot + QPointF(0, -80 * s), foot + QPointF(0, -90 * s));
        p.setBrush(ink(0.95));
        p.drawEllipse(foot + QPointF(0, -92 * s), 2.5 * s, 2.5 * s);
    }
    Q_UNUSED(r);
    multiply(painting, l);
}

// Ridges and mist alternate, so each nearer mountain rises out of haze. The rock must come before
// the pavilion and the trees, which are rooted on it.
QImage scholarsPavilion()
{
    Random r(1212);
    QImage img = paper(Scroll, r);
    mountain(img, ridge(-10, 500, 300, 70, 320, 200, 0.4, r), 450, 0.3, 3, r, false);
    mist(img, 420, 90, PaperTone);
    mountain(img, ridge(200, 500, 520, 330, 420, 460, 0.35, r), 700, 0.55, 1, r);
    mist(img, 660, 90, PaperTone, 0.9);
    rock(img,
        { { -10, 620 }, { 60, 600 }, { 170, 610 }, { 260, 650 }, { 300, 720 }, { 240, 770 }, { 100, 790 },
            { -10, 800 } },
        0.75, r);
    // The foot at y 628 lies a little below the rock's upper edge, which the given points put at
    // about 608 in the middle of the platform and 625 at its right end, so the platform rests on
    // stone along its whole width.
    pavilion(img, { 150, 628 }, 1.5, r);
    // Starts tilted 0.2 radians to the right, and the lean of -0.03 takes back 0.18 over the six
    // parts, so the trunk straightens towards its top.
    pine(img, { 270, 690 }, -M_PI / 2 + 0.2, 200, 11, 0.9, r, -0.03);
    leafyTree(img, { 40, 640 }, 110, 0.75, r);
    // A stream below the rocks.
    rock(img, { { 200, 850 }, { 300, 820 }, { 420, 830 }, { 500, 870 }, { 500, 970 }, { 220, 970 } }, 0.6, r);
    QImage stream = layer(Scroll);
    for (int k = 0; k < 16; ++k) {
        const double y = r.u(800, 940);
        const double x = r.u(-10, 200);
        dryStroke(stream, curve({ x, y }, { x + 20, y - 2 }, { x + 40, y + 2 }, { x + r.u(40, 70), y + 4 }, 10), 1.0,
            ink(0.45, 0.4), r, 0.5);
    }
    inkLayer(img, stream, 0);
    finish(img, r, QStringLiteral("山亭讀書"), { 70, 60 }, 32, QStringLiteral("書"), 30);
    return img;
}

} // namespace

// Paints everything anew on each call, so a caller that needs the pictures more than once should
// keep the result. Each subject creates its own Random from its own number, so entries can be
// reordered, added or removed without changing how the others look.
std::vector<Painting> drawPaintings()
{
    // Each description is "Title : a line about it"; short enough for two lines of the fortune window's panel.
    return {
        { QStringLiteral("High Mountains, Flowing Water : a friendship that lasts"), mountainsAndWaterfall() },
        { QStringLiteral("Fishing on the Still Lake : a lone boat at peace on calm water"), fishermanOnTheLake() },
        { QStringLiteral("Bamboo in the Wind : it bends but does not break"), bambooInWind() },
        { QStringLiteral("Plum Blossom in Snow : the first flower of the year, a sign of hope"), plumInSnow() },
        { QStringLiteral("Pine on the Cliff : evergreen, steadfast through every season"), pineOnCliff() },
        { QStringLiteral("Cranes and Pine : long life and good fortune"), cranes() },
        { QStringLiteral("Lotus : rising pure and clean from the mud of the pond"), lotus() },
        { QStringLiteral("Orchid : a quiet fragrance, the virtue of the scholar"), orchid() },
        { QStringLiteral("Chrysanthemums : autumn's flower, of long life and ease"), chrysanthemums() },
        { QStringLiteral("Carp in the Pond : abundance year after year"), carpInPond() },
        { QStringLiteral("Moon over the River Village : peace at home under the full moon"), moonOverVillage() },
        { QStringLiteral("The Scholar's Pavilion : study and stillness among the mountains"), scholarsPavilion() },
    };
}
