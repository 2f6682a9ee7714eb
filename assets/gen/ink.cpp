/*
 * Builds ink paintings out of direct pixel work and QPainter strokes. A painting starts as a sheet
 * from paper(). Point lists from curve(), spline() or ridge() become marks on a transparent layer
 * through dryStroke() or wetStroke(), and multiply() or over() merges that layer into the sheet.
 * mountain(), mist(), seal() and inscription() make a private layer and merge it themselves. The
 * pixel loops treat scan lines as QRgb, so they need 32-bit images such as paper() and layer()
 * make. The caller's Random is shared state: adding or dropping a draw changes what is drawn after
 * it.
 */
#include "ink.h"

#include <QFont>
#include <QFontDatabase>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace Ink {

namespace {

// Smooth noise: random values on a coarse grid, scaled up smoothly.
QImage noiseField(const QSize &size, int cell, Random &r)
{
    // The extra columns and rows make up for the rounding of the division. The whole grid is later
    // stretched over the size, so cells come out smaller than asked: width 100 and cell 30 give 5
    // columns of about 20 pixels.
    const int w = std::max(2, size.width() / cell + 2);
    const int h = std::max(2, size.height() / cell + 2);
    QImage grid(w, h, QImage::Format_Grayscale8);
    for (int y = 0; y < h; ++y) {
        uchar *line = grid.scanLine(y);
        for (int x = 0; x < w; ++x)
            line[x] = static_cast<uchar>(r.i(0, 255));
    }
    // The aspect ratio is given up so that the field comes out at exactly the asked size, whatever
    // the grid was rounded to.
    return grid.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Averages each row or column over a window of 2r + 1 pixels, kept as a running sum that gains one
// pixel and drops one per step, so the cost per pixel does not grow with r.
void blurPass(QImage &img, int r, bool horizontal)
{
    const int w = img.width();
    const int h = img.height();
    const int lines = horizontal ? h : w;
    const int len = horizontal ? w : h;
    // The results go straight back into the image, so the sum has to read from this copy;
    // otherwise it would subtract pixels that are already blurred.
    std::vector<quint32> src(static_cast<size_t>(len));
    for (int l = 0; l < lines; ++l) {
        auto px = [&](int i) -> QRgb & {
            return horizontal ? reinterpret_cast<QRgb *>(img.scanLine(l))[i]
                              : reinterpret_cast<QRgb *>(img.scanLine(i))[l];
        };
        for (int i = 0; i < len; ++i)
            src[static_cast<size_t>(i)] = px(i);
        int sum[4] = { 0, 0, 0, 0 };
        auto add = [&](int i, int sign) {
            // Beyond either end the edge pixel counts again, so the window always holds 2r + 1
            // samples: with r = 2, pixel 0 averages itself three times and then pixels 1 and 2.
            const QRgb c = src[static_cast<size_t>(std::clamp(i, 0, len - 1))];
            sum[0] += sign * qAlpha(c);
            sum[1] += sign * qRed(c);
            sum[2] += sign * qGreen(c);
            sum[3] += sign * qBlue(c);
        };
        // Fills the window for pixel 0; the loop below only ever shifts it.
        for (int i = -r; i <= r; ++i)
            add(i, 1);
        const int n = 2 * r + 1;
        for (int i = 0; i < len; ++i) {
            // With r = 1, a line of alphas 0, 90, 0 becomes 30, 30, 30. Then the window moves on
            // to i + 1, taking in i + r + 1 and letting go of i - r.
            px(i) = qRgba(sum[1] / n, sum[2] / n, sum[3] / n, sum[0] / n);
            add(i + r + 1, 1);
            add(i - r, -1);
        }
    }
}

// Takes the first installed family of the preferred list, then any family with CJK in its name,
// and returns an empty name if there is none.
QString cjk()
{
    // The traditional forms first: the inscriptions are written in them.
    for (const char *name : { "Noto Serif CJK TC", "Noto Serif CJK SC", "Noto Sans CJK TC", "Noto Sans CJK SC" })
        if (QFontDatabase::hasFamily(QString::fromLatin1(name)))
            return QString::fromLatin1(name);
    for (const QString &any : QFontDatabase::families())
        if (any.contains(QLatin1String("CJK")))
            return any;
    return {};
}

} // namespace

// Shades the tone pixel by pixel and then scatters fibres over it. Every pixel takes a draw of its
// own, so the state r is left in depends on the size of the sheet.
QImage paper(const QSize &size, Random &r, const QColor &tone)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    // Two scales of noise: blotches about a tenth of the width across, and a grain of a few
    // pixels.
    const QImage blotches = noiseField(size, std::max(8, size.width() / 10), r);
    const QImage fine = noiseField(size, 3, r);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        const uchar *b = blotches.constScanLine(y);
        const uchar *f = fine.constScanLine(y);
        for (int x = 0; x < size.width(); ++x) {
            // Older paper darkens a little towards its edges.
            const double ex = std::min(x, size.width() - 1 - x) / double(size.width());
            const double ey = std::min(y, size.height() - 1 - y) / double(size.height());
            // Reaches 1 at a fourteenth of the width or height from the nearest side, and the
            // darkening ends there. On a sheet 1400 wide, x = 50 gives 0.5 if no other side is
            // nearer, which takes 4.5 levels off the shade.
            const double edge = std::min(1.0, std::min(ex, ey) * 14.0);
            const double shade
                = (b[x] - 128) / 128.0 * 5.0 + (f[x] - 128) / 128.0 * 2.5 + r.n(1.2) - (1.0 - edge) * 9.0;
            // Blue follows the shade a little more strongly than red and green, so darker spots
            // turn slightly yellower. The clamps keep a light tone from running past 255.
            line[x] = qRgb(std::clamp(int(tone.red() + shade), 0, 255), std::clamp(int(tone.green() + shade), 0, 255),
                std::clamp(int(tone.blue() + shade * 1.15), 0, 255));
        }
    }
    // Fibres: short, faint, slightly curved threads, lighter and darker than the sheet.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // One fibre for every 900 pixels: 600 of them on a sheet of 600 by 900.
    const int fibres = size.width() * size.height() / 900;
    for (int k = 0; k < fibres; ++k) {
        const QPointF a(r.u(0, size.width()), r.u(0, size.height()));
        const double angle = r.u(0, 2 * M_PI);
        const double len = r.u(3, 14);
        const QPointF b = a + QPointF(std::cos(angle), std::sin(angle)) * len;
        // The control point sits a pixel or two off the middle of the thread, which gives the
        // slight bend.
        const QPointF c = (a + b) / 2 + QPointF(r.n(1.5), r.n(1.5));
        QPainterPath fibre(a);
        fibre.quadTo(c, b);
        const bool light = r.u() < 0.55;
        p.setPen(QPen(light ? QColor(255, 252, 240, r.i(18, 45)) : QColor(150, 130, 100, r.i(8, 22)), r.u(0.5, 1.1)));
        p.drawPath(fibre);
    }
    return img;
}

QImage layer(const QSize &size)
{
    // A new QImage holds undefined pixels until it is filled.
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// Runs the box blur three times in both directions, so colour can spread up to 3r pixels each way.
// A radius of zero or less leaves the image as it is.
void blur(QImage &img, int r)
{
    if (r <= 0)
        return;
    for (int pass = 0; pass < 3; ++pass) {
        blurPass(img, r, true);
        blurPass(img, r, false);
    }
}

// Each channel becomes the product of paper and ink: paper at 240 under opaque ink at 128 ends
// near 120. Transparent parts of the layer leave the paper unchanged.
void multiply(QImage &paper, const QImage &layer, qreal opacity)
{
    QPainter p(&paper);
    p.setOpacity(opacity);
    p.setCompositionMode(QPainter::CompositionMode_Multiply);
    p.drawImage(0, 0, layer);
}

// Plain source-over painting: an opaque layer pixel at full opacity replaces what lies below, so
// this can lighten the painting as well as darken it.
void over(QImage &paper, const QImage &layer, qreal opacity)
{
    QPainter p(&paper);
    p.setOpacity(opacity);
    p.drawImage(0, 0, layer);
}

QColor ink(double tone, double alpha)
{
    // Out-of-range tones are clamped, so callers may add to a tone freely. Tone 0 gives white,
    // which changes nothing when multiplied; tone 1 gives 27, 25, 33.
    tone = std::clamp(tone, 0.0, 1.0);
    // Multiplied over the paper: the colour is what the ink lets through.
    return QColor(
        int(255 - tone * 228), int(255 - tone * 230), int(255 - tone * 222), int(std::clamp(alpha, 0.0, 1.0) * 255));
}

// Weighs the four points with the cubic Bezier polynomials. Both ends are included, so the result
// has steps + 1 points; steps must be at least 1 because it divides.
QVector<QPointF> curve(QPointF a, QPointF c1, QPointF c2, QPointF b, int steps)
{
    QVector<QPointF> out;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const double s = 1 - t;
        out.append(a * (s * s * s) + c1 * (3 * s * s * t) + c2 * (3 * s * t * t) + b * (t * t * t));
    }
    return out;
}

// The curve passes through each given point. Four points at 12 steps give 3 * 12 + 1 = 37 points;
// fewer than three points come back unchanged.
QVector<QPointF> spline(const QVector<QPointF> &pts, int steps)
{
    if (pts.size() < 3)
        return pts;
    QVector<QPointF> out;
    for (int k = 0; k + 1 < pts.size(); ++k) {
        // The first and last segments lack an outer neighbour, so the end point stands in for it.
        const QPointF p0 = pts[std::max(0, k - 1)];
        const QPointF p1 = pts[k];
        const QPointF p2 = pts[k + 1];
        const QPointF p3 = pts[std::min<int>(pts.size() - 1, k + 2)];
        // Stops short of t = 1, because the next segment starts on that very point; the last point
        // of all is appended after the loops.
        for (int i = 0; i < steps; ++i) {
            const double t = double(i) / steps;
            const double t2 = t * t, t3 = t2 * t;
            out.append(0.5
                * (2 * p1 + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 + (3 * p1 - p0 - 3 * p2 + p3) * t3));
        }
    }
    out.append(pts.last());
    return out;
}

// Offsets each spine point to both sides by half the width, then walks out along one side and back
// along the other. A spine of fewer than two points gives an empty path.
QPainterPath taper(const QVector<QPointF> &spine, const std::function<double(double)> &width)
{
    QPainterPath path;
    const int n = spine.size();
    if (n < 2)
        return path;
    QVector<QPointF> left, right;
    for (int i = 0; i < n; ++i) {
        // The direction is taken across both neighbours, or one at the ends, which smooths the
        // corners. Where those points coincide the normal is zero, so the outline closes onto the
        // spine instead of dividing by zero.
        const QPointF d = spine[std::min(n - 1, i + 1)] - spine[std::max(0, i - 1)];
        const double len = std::hypot(d.x(), d.y());
        const QPointF normal = len > 0 ? QPointF(-d.y() / len, d.x() / len) : QPointF(0, 0);
        const double w = width(double(i) / (n - 1)) / 2;
        left.append(spine[i] + normal * w);
        right.append(spine[i] - normal * w);
    }
    path.moveTo(left[0]);
    for (int i = 1; i < n; ++i)
        path.lineTo(left[i]);
    for (int i = n - 1; i >= 0; --i)
        path.lineTo(right[i]);
    path.closeSubpath();
    return path;
}

double leafWidth(double t, double w)
{
    // The sine is zero at both ends, the power below 1 fills out the sides, and the last factor
    // narrows the far half: at t = 0.5 the width is 0.875 w. The clamp keeps the sine from going
    // negative, which pow could not take.
    return w * std::pow(std::sin(M_PI * std::clamp(t, 0.0, 1.0)), 0.8) * (1.0 - 0.25 * t);
}

double pressWidth(double t, double w)
{
    // A quick press at the start, then a long even line thinning at the end.
    const double head = std::min(1.0, t * 12.0);
    // Starts at half of w, is nearly full at t = 1/12 and ends at 0.45 w.
    return w * (0.5 + 0.5 * head) * (1.0 - 0.55 * std::pow(t, 1.6));
}

// Draws the stroke as many thin lines beside the spine, each with its own offset, length, strength
// and thickness. The shape function returns a fraction of width, not pixels as in taper(); without
// one the stroke narrows evenly to 0.55 of its width.
void dryStroke(QImage &layer, const QVector<QPointF> &spine, double width, const QColor &colour, Random &r,
    double dryness, const std::function<double(double)> &shape)
{
    const int n = spine.size();
    if (n < 2)
        return;
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    // At least six hairs, which also keeps hairs - 1 from being zero below. A width of 12 gives 20
    // hairs about 1.3 pixels thick, so neighbours overlap and the stroke closes up.
    const int hairs = std::max(6, int(width / 0.6));
    const double hairWidth = std::max(0.7, width / hairs * 2.2);
    for (int h = 0; h < hairs; ++h) {
        // Hairs lie unevenly across the brush, and some are thicker than others.
        const double offset = std::clamp(double(h) / (hairs - 1) - 0.5 + r.n(0.6 / hairs), -0.5, 0.5);
        // Hairs at the edge of the brush run dry first.
        const double edge = std::abs(offset) * 2;
        // At dryness 0.4 a hair in the middle loses at most 8 percent of its length, while one at
        // the edge can lose 36 percent.
        const double end = 1.0 - dryness * r.u(0, 0.7) * (0.3 + edge);
        QColor c = colour;
        c.setAlphaF(std::clamp(colour.alphaF() * r.u(0.55, 1.0) * (1.0 - 0.35 * edge), 0.0, 1.0));
        p.setPen(QPen(c, hairWidth * r.u(0.6, 1.5), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath hair;
        bool down = false;
        for (int i = 0; i < n; ++i) {
            const double t = double(i) / (n - 1);
            if (t > end)
                break;
            const QPointF d = spine[std::min(n - 1, i + 1)] - spine[std::max(0, i - 1)];
            const double len = std::hypot(d.x(), d.y());
            const QPointF normal = len > 0 ? QPointF(-d.y() / len, d.x() / len) : QPointF(0, 0);
            const double w = width * (shape ? shape(t) : (1.0 - 0.45 * t));
            const QPointF at = spine[i] + normal * (offset * w);
            // A dry brush skips over the paper's grain here and there.
            const bool skip = r.u() < dryness * 0.22 * (0.4 + edge) * t;
            // Lifting the brush makes the next point start a new piece of path, so the gap stays
            // open instead of being bridged by a line. The chance grows with t, so the start of a
            // stroke is never broken.
            if (skip) {
                down = false;
                continue;
            }
            if (!down) {
                hair.moveTo(at);
                down = true;
            } else {
                hair.lineTo(at);
            }
        }
        p.drawPath(hair);
    }
}

// Fills the whole outline once in a single colour, so the tone stays even, where the overlapping
// hairs of dryStroke() build up.
void wetStroke(
    QImage &layer, const QVector<QPointF> &spine, const std::function<double(double)> &width, const QColor &colour)
{
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(taper(spine, width));
}

void dot(QImage &layer, QPointF at, double radius, const QColor &colour)
{
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    QRadialGradient g(at, radius);
    QColor edge = colour;
    edge.setAlpha(0);
    // Full colour out to 0.6 of the radius, then a fade to the same colour at zero alpha, so the
    // rim has no hard edge.
    g.setColorAt(0, colour);
    g.setColorAt(0.6, colour);
    g.setColorAt(1, edge);
    p.setBrush(g);
    p.drawEllipse(at, radius, radius);
}

// Each round puts a displaced midpoint between every two neighbours, so the three starting points
// grow to 257 after the default seven rounds. The peak should lie between x0 and x1.
QVector<QPointF> ridge(
    double x0, double x1, double yLeft, double yPeak, double peakX, double yRight, double rough, Random &r, int depth)
{
    QVector<QPointF> pts { QPointF(x0, yLeft), QPointF(peakX, yPeak), QPointF(x1, yRight) };
    double scale = rough;
    for (int d = 0; d < depth; ++d) {
        QVector<QPointF> next;
        for (int i = 0; i + 1 < pts.size(); ++i) {
            next.append(pts[i]);
            const QPointF mid = (pts[i] + pts[i + 1]) / 2;
            const double span = pts[i + 1].x() - pts[i].x();
            // The vertical shift is proportional to the span, which roughly halves each round, and
            // to scale, which shrinks too. Early rounds therefore shape the mountain and late ones
            // only roughen its edge.
            next.append(QPointF(mid.x() + r.n(span * 0.08), mid.y() + r.n(scale * span)));
        }
        next.append(pts.last());
        pts = next;
        scale *= 0.62;
    }
    // The sideways shifts have no fixed limit, so points can trade places; mountain() needs them
    // in order of rising x to fill its columns.
    std::sort(pts.begin(), pts.end(), [](const QPointF &a, const QPointF &b) { return a.x() < b.x(); });
    return pts;
}

// Paints wash, texture and moss on a private layer, so the blur at the end softens this mountain
// and nothing already on the painting. With texture on, the ridge line must not be empty.
void mountain(QImage &painting, const QVector<QPointF> &ridgeLine, double base, double tone, int softness, Random &r,
    bool texture)
{
    const QSize size = painting.size();
    QImage wash = layer(size);
    const QImage noise = noiseField(size, std::max(6, size.width() / 24), r);
    double top = base;
    for (const QPointF &pt : ridgeLine)
        top = std::min(top, pt.y());
    // The distance over which the ink fades: 84 pixels for a mountain 200 high, and at least 20 so
    // that a low hill still has a gradient.
    const double fall = std::max(20.0, (base - top) * 0.42);
    // The ridge's height at each column.
    std::vector<double> ridgeAt(static_cast<size_t>(size.width()), -1);
    // Interpolates the ridge between its points. Columns it does not reach keep -1, which the
    // loops below take as no mountain there.
    for (int i = 0; i + 1 < ridgeLine.size(); ++i) {
        const QPointF a = ridgeLine[i], b = ridgeLine[i + 1];
        for (int x = std::max(0, int(std::ceil(a.x()))); x <= std::min(size.width() - 1, int(b.x())); ++x) {
            const double t = b.x() > a.x() ? (x - a.x()) / (b.x() - a.x()) : 0;
            ridgeAt[static_cast<size_t>(x)] = a.y() + (b.y() - a.y()) * t;
        }
    }
    const QColor c = ink(tone);
    for (int y = std::max(0, int(top)); y < std::min(size.height(), int(base)); ++y) {
        auto *line = reinterpret_cast<QRgb *>(wash.scanLine(y));
        const uchar *nz = noise.constScanLine(y);
        for (int x = 0; x < size.width(); ++x) {
            const double ry = ridgeAt[static_cast<size_t>(x)];
            if (ry < 0 || y < ry)
                continue;
            const double below = y - ry;
            // Darkest just under the ridge, melting into mist towards the foot.
            double a = 0.35 + 0.65 * std::exp(-below / fall);
            // The ink fades to nothing at the base over the last 0.9 of fall, so the foot shows no
            // edge. The noise then varies it by a factor of 0.7 to 1.3, which is why a clamp has
            // to follow.
            a *= std::clamp((base - y) / (fall * 0.9), 0.0, 1.0);
            a *= 0.7 + 0.6 * nz[x] / 255.0;
            a = std::clamp(a, 0.0, 1.0);
            // The layer stores premultiplied pixels, and writing to the scan line skips the
            // conversion QPainter would do.
            line[x] = qPremultiply(qRgba(c.red(), c.green(), c.blue(), int(a * 255)));
        }
    }
    if (texture) {
        // Texture: short, wavering hemp-fibre strokes in small bundles down the
        // fall of the slope, most near the ridge. Long strokes of many leans
        // crossed one another into a mesh no brush would leave.
        const int bundles = int(ridgeLine.last().x() - ridgeLine.first().x()) / 5;
        for (int k = 0; k < bundles; ++k) {
            const double x = r.u(ridgeLine.first().x(), ridgeLine.last().x());
            const int xi = std::clamp(int(x), 0, size.width() - 1);
            const double ry = ridgeAt[static_cast<size_t>(xi)];
            if (ry < 0)
                continue;
            // Measured over twelve columns, so that a single jag of the ridge does not turn the
            // strokes.
            const double slope = (ridgeAt[static_cast<size_t>(std::clamp(xi + 6, 0, size.width() - 1))]
                                     - ridgeAt[static_cast<size_t>(std::clamp(xi - 6, 0, size.width() - 1))])
                / 12.0;
            // Down the fall line: away from the peak, steeper where the ridge is steep.
            const double lean = std::clamp(slope * 0.8, -0.9, 0.9);
            // The absolute value of a normal draw crowds the starts just under the ridge and thins
            // them out downhill.
            const double y0 = ry + 3 + std::abs(r.n(fall * 0.45));
            // With fall at 84 the draw lies between about 6 and 14 pixels, and the lower limit
            // lifts the shortest to 9.
            const double len = std::clamp(r.u(0.07, 0.17) * fall, 9.0, 42.0);
            const int lines = r.i(2, 4);
            const double tone2 = std::min(1.0, tone + r.u(0.0, 0.15));
            for (int l = 0; l < lines; ++l) {
                const QPointF a(x + l * r.u(2.5, 4.0), y0 + l * r.u(-1.0, 2.0));
                const QPointF b = a + QPointF(lean * len, len) * r.u(0.75, 1.1);
                const QPointF d = (b - a) / 3;
                // Added to one control point and taken from the other, so the stroke bends first
                // one way and then back.
                const QPointF wobble(-d.y() * r.n(0.12), d.x() * r.n(0.12));
                dryStroke(wash, curve(a, a + d + wobble, a + 2 * d - wobble, b, 10), r.u(1.3, 2.4),
                    ink(tone2, r.u(0.35, 0.65)), r, 0.55);
            }
        }
        // The ridge line itself, and moss dots along it.
        dryStroke(wash, ridgeLine, 2.2, ink(tone, 0.6), r, 0.5, [](double) { return 1.0; });
        for (int k = 0; k < bundles / 3; ++k) {
            const int xi = std::clamp(int(r.u(ridgeLine.first().x(), ridgeLine.last().x())), 0, size.width() - 1);
            const double ry = ridgeAt[static_cast<size_t>(xi)];
            if (ry >= 0)
                dot(wash, QPointF(xi, ry + r.u(0, 5)), r.u(1.2, 2.6), ink(std::min(1.0, tone + 0.2), r.u(0.6, 0.9)));
        }
    }
    // Comes after the texture, so that strokes and wash soften together.
    blur(wash, softness);
    multiply(painting, wash);
}

// The strength follows a bell curve around y: 37 percent is left at half of height away and about
// 2 percent at height, so the loop can stop there without a visible edge.
void mist(QImage &painting, double y, double height, const QColor &paperTone, double strength)
{
    QImage band = layer(painting.size());
    for (int row = std::max(0, int(y - height)); row < std::min(painting.height(), int(y + height)); ++row) {
        const double d = (row - y) / (height / 2);
        const double a = strength * std::exp(-d * d);
        auto *line = reinterpret_cast<QRgb *>(band.scanLine(row));
        for (int x = 0; x < painting.width(); ++x) {
            // Wisps: the band thins and thickens along its length.
            const double wave = 0.75 + 0.25 * std::sin(x * 0.021 + row * 0.004) * std::sin(x * 0.0067 + 1.3);
            // The wave factor stays between 0.5 and 1, so the band thins but never breaks.
            line[x] = qPremultiply(
                qRgba(paperTone.red(), paperTone.green(), paperTone.blue(), int(std::clamp(a * wave, 0.0, 1.0) * 255)));
        }
    }
    // Painted over rather than multiplied, because mist has to hide the ink beneath it.
    over(painting, band);
}

void seal(QImage &painting, QPointF at, double side, const QString &characters, Random &r)
{
    // Two spare pixels on each side leave room for the uneven edge; the final drawImage() shifts
    // the stamp back by the same two.
    const int s = int(std::ceil(side)) + 4;
    QImage stamp = layer(QSize(s, s));
    {
        // The inner block ends this painter before the stamp is drawn. Carving on a separate image
        // cuts holes in the stamp only, not in the painting.
        QPainter p(&stamp);
        p.setRenderHint(QPainter::Antialiasing);
        // A stone's edge is never quite straight.
        QPainterPath edge;
        const int n = 10;
        auto jitter = [&] { return r.n(side * 0.012); };
        edge.moveTo(2 + jitter(), 2 + jitter());
        // Goes round clockwise in ten uneven steps a side. The last side stops one step early,
        // since closing the path leads back to the starting corner.
        for (int i = 1; i <= n; ++i)
            edge.lineTo(2 + side * i / n + jitter(), 2 + jitter());
        for (int i = 1; i <= n; ++i)
            edge.lineTo(2 + side + jitter(), 2 + side * i / n + jitter());
        for (int i = n - 1; i >= 0; --i)
            edge.lineTo(2 + side * i / n + jitter(), 2 + side + jitter());
        for (int i = n - 1; i > 0; --i)
            edge.lineTo(2 + jitter(), 2 + side * i / n + jitter());
        edge.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(178, 34, 30));
        p.drawPath(edge);

        // The characters are carved out: paper shows through them.
        const int count = std::max(1, int(characters.size()));
        // Three or four characters make two columns of two rows, and a single one fills the seal.
        // An empty string counts as one blank cell.
        const int cols = count == 1 ? 1 : 2;
        const int rows = (count + cols - 1) / cols;
        const double cellW = (side - side * 0.16) / cols;
        const double cellH = (side - side * 0.16) / rows;
        QFont f(cjk());
        f.setBold(true);
        f.setPixelSize(std::max(6, int(std::min(cellW, cellH) * 0.98)));
        p.setFont(f);
        // Only the pen's alpha matters in this mode: 235 takes away about 92 percent of the red
        // and leaves a faint tint.
        p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        p.setPen(QColor(0, 0, 0, 235));
        for (int i = 0; i < count; ++i) {
            // With four characters, the first two fill the right column from top to bottom and the
            // last two the left.
            const int col = cols - 1 - i / rows; // read from the right-hand column
            const int row = i % rows;
            const QRectF cell(2 + side * 0.08 + col * cellW, 2 + side * 0.08 + row * cellH, cellW, cellH);
            p.drawText(cell, Qt::AlignCenter, characters.mid(i, 1));
        }
        // Worn stone: specks where the paste did not take.
        const int specks = int(side * side / 40);
        // The cutting mode is still set, so the specks are holes of varying depth, not dots. A
        // seal of side 60 gets 90.
        for (int k = 0; k < specks; ++k) {
            p.setBrush(QColor(0, 0, 0, r.i(80, 255)));
            p.setPen(Qt::NoPen);
            const double rad = r.u(0.3, side * 0.018);
            p.drawEllipse(QPointF(r.u(2, 2 + side), r.u(2, 2 + side)), rad, rad);
        }
    }
    QPainter p(&painting);
    p.setOpacity(0.9);
    p.drawImage(at - QPointF(2, 2), stamp);
}

// Writes the characters one below another, each centred on top.x(), so top is the middle of the
// column's upper edge and not its left corner.
void inscription(QImage &painting, QPointF top, double size, const QString &characters, double tone)
{
    QImage text = layer(painting.size());
    {
        QPainter p(&text);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        QFont f(cjk());
        f.setPixelSize(int(size));
        p.setFont(f);
        p.setPen(ink(tone));
        // Each step down is 1.08 times the size: 43.2 pixels for characters of 40.
        for (int i = 0; i < characters.size(); ++i)
            p.drawText(QRectF(top.x() - size, top.y() + i * size * 1.08, size * 2, size * 1.1), Qt::AlignCenter,
                characters.mid(i, 1));
    }
    // Ink soaks into the paper a little.
    QImage soft = text;
    // Only the copy is blurred. The sharp text is multiplied over it afterwards, so the halo
    // spreads but the strokes stay crisp.
    blur(soft, 1);
    multiply(painting, soft, 0.5);
    multiply(painting, text, 0.75);
}

} // namespace Ink
