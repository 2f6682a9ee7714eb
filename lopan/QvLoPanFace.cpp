/*
 * Paints the compass face from fractions of its radius and shows it in a widget with movable lines
 * on top. qvPaintLoPanFace builds a Face, whose helpers turn bearings into points, upright text
 * and ring sectors, and works from the rim inwards, since later fills cover earlier ones.
 * QvCompassFace keeps the result in a pixmap; paintEvent copies that and then strokes the visible
 * lines, and mouse presses and moves go out as signals in twips. The panel helpers at the end
 * carry caption, colours and tooltip from one label to another.
 */
#include "QvLoPanFace.h"

#include <QFontDatabase>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "QvControls.h"
#include "QvLoPanRules.h"
#include "QvPictures.h"
#include "QvRuntime.h"

namespace {
// Stems are indexed 0 to 9, branches 0 to 11 and trigrams 0 to 7; the tables below hold indices
// into these strings, so the order of the characters must not change.
const QString StemChars = QStringLiteral("甲乙丙丁戊己庚辛壬癸");
const QString BranchChars = QStringLiteral("子丑寅卯辰巳午未申酉戌亥");
const QString TrigramChars = QStringLiteral("離坤兌乾坎艮震巽");
const char *const MountainLatin[24] = { "Tzu", "Kuei", "Ch'ou", "Ken", "Yin", "Chia", "Mao", "I", "Ch'en", "Sun", "Szu",
    "Ping", "Wu", "Ting", "Wei", "K'un", "Shen", "Keng", "Yu", "Hsin", "Hsu", "Ch'ien", "Hai", "Jen" };
// Sign of each mountain: kind (0 branch, 1 stem, 2 trigram) and index; the
// face is drawn before the tables may be filled (benchmarks), so it keeps its own.
const int MountainKinds[24] = { 0, 1, 0, 2, 0, 1, 0, 1, 0, 2, 0, 1, 0, 1, 0, 2, 0, 1, 0, 1, 0, 2, 0, 1 };
// Holds the sign of each odd mountain at m / 2; even mountains are branches and take m / 2 itself.
// Mountain 9 reads entry 4, which is 7, and its kind 2 makes that the last trigram.
const int OddSigns[12] = { 9, 5, 0, 1, 7, 2, 3, 1, 6, 7, 3, 8 };
const char *const Directions[8]
    = { "North", "North East", "East", "South East", "South", "South West", "West", "North West" };
// The same ten values stand in QvLoPanRules::StemOrder; the stem drawn at a bearing matches the
// stem reported for it only while both agree.
const int StemOrder[10] = { 4, 6, 8, 1, 3, 5, 7, 9, 0, 2 };

const QColor Parchment(0xfb, 0xf3, 0xdc);
const QColor Ink(0x1c, 0x1c, 0x1c);
const QColor Cinnabar(0xb0, 0x1e, 0x1e);
const QColor Indigo(0x1e, 0x32, 0x82);
const QColor Rule(0x5a, 0x3c, 0x1e);
const QColor Lacquer(0x8c, 0x1c, 0x14);
const QColor Gold(0xf0, 0xc8, 0x50);

// The search runs on the first call and its answer is kept for the life of the program. With none
// of the four families installed the name is empty and Qt picks the font.
QString latinFamily()
{
    static const QString family = [] {
        const QStringList families = QFontDatabase::families();
        for (const char *f : { "Liberation Sans", "DejaVu Sans", "Noto Sans", "Arial" })
            if (families.contains(QString::fromLatin1(f)))
                return QString::fromLatin1(f);
        return QString();
    }();
    return family;
}

QFont faceFont(const QString &family, qreal pixels, bool bold)
{
    QFont f(family);
    // Qt refuses a pixel size of 0 or less, so a tiny face is held at 1: radius 10 gives 0.36 for
    // the degree font, which rounds to 0.
    f.setPixelSize(qMax(1, qRound(pixels)));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// Holds a reference to the painter, so it must not outlive the paint call that made it. The
// helpers leave their pen and brush set on the painter, apart from placed, which restores them.
struct Face {
    QPainter &p;
    QPointF c;
    qreal R;

    // Point at a bearing: straight below is North (0), to the left East (90).
    QPointF at(qreal bearing, qreal r) const
    {
        const qreal a = qDegreesToRadians(bearing);
        return QPointF(c.x() - r * std::sin(a), c.y() + r * std::cos(a));
    }
    // Runs paint in a frame at the bearing and radius whose "up" points away
    // from the centre, turned over in the lower half so it never stands on its head.
    template <typename F> void placed(qreal bearing, qreal r, F &&paint) const
    {
        p.save();
        p.translate(at(bearing, r));
        // Bearing 180 needs no turn. At 45 the turn is -135, which would hang the text upside
        // down, so 180 is added to give 45. In such a turned frame +y points away from the centre
        // instead of -y, and callers that stack two items must swap them.
        qreal rot = bearing - 180.0;
        const qreal b = std::fmod(bearing + 360.0, 360.0);
        if (b > 270.0 + 1e-6 || b < 90.0 - 1e-6)
            rot += 180.0;
        p.rotate(rot);
        paint();
        p.restore();
    }
    void text(const QRectF &box, const QString &t, const QFont &f, const QColor &colour) const
    {
        p.setFont(f);
        p.setPen(colour);
        p.drawText(box, Qt::AlignCenter, t);
    }
    void circle(qreal r, const QPen &pen) const
    {
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, r, r);
    }
    void spoke(qreal bearing, qreal r0, qreal r1, const QPen &pen) const
    {
        p.setPen(pen);
        p.drawLine(at(bearing, r0), at(bearing, r1));
    }
    // The degree ticks inside radius r: long every 15 degrees, middling every 5, short between.
    void ticks(qreal r, qreal long15, qreal long5, qreal short1) const
    {
        // Two lists, so that each pen is set once; a multiple of 15 is also a multiple of 5, so 72
        // ticks are bold and 288 fine. Lengths are fractions of R, while r is a distance.
        QVector<QLineF> fine, bold;
        for (int d = 0; d < 360; ++d) {
            const qreal len = d % 15 == 0 ? long15 : d % 5 == 0 ? long5 : short1;
            (d % 5 == 0 ? bold : fine).append(QLineF(at(d, r - R * len), at(d, r)));
        }
        p.setPen(QPen(Ink, 0.6));
        p.drawLines(fine);
        p.setPen(QPen(Ink, 1.0));
        p.drawLines(bold);
    }
    // A ring sector from bearing b0 to b1 between two radii.
    void band(qreal b0, qreal b1, qreal r0, qreal r1, const QColor &fill) const
    {
        QPainterPath path;
        // Qt's angles run counter-clockwise from 3 o'clock; a bearing b sits at 270 - b.
        const QRectF outer(c.x() - r1, c.y() - r1, 2 * r1, 2 * r1);
        const QRectF inner(c.x() - r0, c.y() - r0, 2 * r0, 2 * r0);
        // Runs clockwise along the outer edge from b0 to b1, then back along the inner edge; the
        // opposite signs of the two sweeps keep the outline from crossing itself. The sector gets
        // no outline, so callers add spokes and circles.
        path.arcMoveTo(outer, 270.0 - b0);
        path.arcTo(outer, 270.0 - b0, -(b1 - b0));
        path.arcTo(inner, 270.0 - b1, b1 - b0);
        path.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawPath(path);
    }
};

void drawTrigramLines(QPainter &p, const QRectF &area, int lines, const QColor &colour)
{
    // Three bars from the bottom (bit 0) up; a broken bar has a gap in its middle.
    const qreal h = area.height() / 5.0;
    for (int i = 0; i < 3; ++i) {
        // Each fifth of the height is a bar or a gap: in an area 50 high the bars' tops lie 10, 30
        // and 50 above the bottom.
        const qreal y = area.bottom() - h - i * 2 * h;
        const QRectF bar(area.left(), y, area.width(), h);
        if (lines & (1 << i)) {
            p.fillRect(bar, colour);
        } else {
            const qreal w = area.width() * 0.42;
            p.fillRect(QRectF(bar.left(), y, w, h), colour);
            p.fillRect(QRectF(bar.right() - w, y, w, h), colour);
        }
    }
}
} // namespace

namespace {
// The chart's face: degrees and the 24 mountains round a plain field.
void paintChartFace(QPainter &p, const Face &f)
{
    const qreal R = f.R;
    const QString latin = latinFamily();
    const QString cjk = QvPictures::cjkFamily();
    p.setPen(Qt::NoPen);
    p.setBrush(Lacquer);
    p.drawEllipse(f.c, R, R);
    p.setBrush(Parchment);
    p.drawEllipse(f.c, R * 0.965, R * 0.965);
    const qreal rDeg = R * 0.965;
    f.ticks(rDeg, 0.04, 0.028, 0.015);
    const qreal rOut = R * 0.915, rIn = R * 0.775;
    f.circle(rOut, QPen(Rule, 1.0));
    const QFont mountainChar = faceFont(cjk, R * 0.07, true);
    const QFont mountainName = faceFont(latin, R * 0.045, true);
    // The sectors are filled in a pass of their own before the spokes, because the next sector's
    // fill would cover half of the spoke on their shared edge.
    for (int m = 0; m < 24; ++m) {
        const int kind = MountainKinds[m];
        const QColor fill = kind == 2 ? QColor(0xe4, 0xea, 0xf6) : kind == 1 ? QColor(0xfd, 0xe8, 0xd8) : Parchment;
        f.band(15.0 * m - 7.5, 15.0 * m + 7.5, rIn, rOut, fill);
    }
    for (int m = 0; m < 24; ++m) {
        const int kind = MountainKinds[m];
        const int sign = kind == 0 ? m / 2 : OddSigns[m / 2];
        const QString ch = kind == 0 ? BranchChars.mid(sign, 1)
            : kind == 1              ? StemChars.mid(sign, 1)
                                     : TrigramChars.mid(sign, 1);
        const QColor colour = kind == 0 ? Ink : kind == 1 ? Cinnabar : Indigo;
        f.spoke(15.0 * m - 7.5, rIn, rOut, QPen(Rule, 1.0));
        const qreal band = rOut - rIn;
        const qreal b = std::fmod(15.0 * m + 360.0, 360.0);
        // Must choose the same half as Face::placed, or the name and the character would change
        // places. Multiples of 15 are exact here, so no tolerance is needed.
        const bool flipped = b > 270.0 || b < 90.0;
        f.placed(15.0 * m, (rIn + rOut) / 2, [&] {
            // In a turned frame the outer half of the ring has positive y, so the character's box
            // moves there and the name takes the negative half; both ways the character lies
            // nearer the rim.
            const qreal charTop = flipped ? -band * 0.02 : -band * 0.5;
            const qreal nameTop = flipped ? -band * 0.5 : band * 0.04;
            f.text(QRectF(-R * 0.06, charTop, R * 0.12, band * 0.5), ch, mountainChar, colour);
            f.text(QRectF(-R * 0.09, nameTop, R * 0.18, band * 0.46), QString::fromLatin1(MountainLatin[m]),
                mountainName, colour);
        });
    }
    f.circle(rIn, QPen(Rule, 1.2));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xfd, 0xfa, 0xf0));
    // One unit short of rIn, so the fill leaves the circle just drawn there visible.
    p.drawEllipse(f.c, rIn - 1, rIn - 1);
    for (int d = 0; d < 4; ++d) {
        const QPointF tip = f.at(90.0 * d, R * 0.962);
        const QPointF l = f.at(90.0 * d - 1.6, R * 0.995), r = f.at(90.0 * d + 1.6, R * 0.995);
        p.setBrush(Gold);
        p.drawPolygon(QPolygonF({ tip, l, r }));
    }
}
} // namespace

// Leaves the painter as it found it: each style has its own save and restore, so an early return
// added between them must restore too. Ring sizes are fractions of radius, so the picture scales
// with it.
void qvPaintLoPanFace(QPainter &p, const QPointF &centre, qreal radius, QvFaceStyle style)
{
    if (style == QvFaceStyle::Chart) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        paintChartFace(p, Face { p, centre, radius });
        p.restore();
        return;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const Face f { p, centre, radius };
    const qreal R = radius;
    const QString latin = latinFamily();
    const QString cjk = QvPictures::cjkFamily();

    // The plate: lacquer rim, parchment rings.
    p.setPen(Qt::NoPen);
    p.setBrush(Lacquer);
    p.drawEllipse(centre, R, R);
    p.setBrush(Parchment);
    p.drawEllipse(centre, R * 0.965, R * 0.965);

    // Degree ring: a tick every degree, longer every 5, the bearing every 15.
    const qreal rDeg = R * 0.965;
    f.ticks(rDeg, 0.045, 0.03, 0.016);
    const QFont degreeFont = faceFont(latin, R * 0.036, true);
    // The numbers' boxes span 0.878 to 0.918 of R, between the inner end of the long ticks at 0.92
    // and the stems ring at 0.875.
    for (int d = 0; d < 360; d += 15)
        f.placed(d, R * 0.898,
            [&] { f.text(QRectF(-R * 0.06, -R * 0.02, R * 0.12, R * 0.04), QString::number(d), degreeFont, Ink); });
    const qreal rStemsOut = R * 0.875, rStemsIn = R * 0.79;
    f.circle(rStemsOut, QPen(Rule, 1.0));

    // The 60 Stems ring: a stem every 6 degrees, the first centred on North.
    const QFont stemFont = faceFont(cjk, R * 0.052, false);
    for (int k = 0; k < 60; ++k) {
        // The ten-stem pattern repeats six times round the ring: k = 13, at bearing 78, reads
        // entry 3 and gets stem 1.
        const int stem = StemOrder[k % 10];
        f.spoke(6.0 * k - 3.0, rStemsIn, rStemsOut, QPen(Rule, 0.5));
        f.placed(6.0 * k, (rStemsIn + rStemsOut) / 2, [&] {
            f.text(QRectF(-R * 0.04, -R * 0.035, R * 0.08, R * 0.07), StemChars.mid(stem, 1), stemFont,
                stem % 2 == 0 ? Cinnabar : Ink);
        });
    }
    f.circle(rStemsIn, QPen(Rule, 1.2));

    // The 24 mountains: the sign's character and its name.
    const qreal rMountIn = R * 0.585;
    const QFont mountainChar = faceFont(cjk, R * 0.085, true);
    const QFont mountainName = faceFont(latin, R * 0.043, true);
    for (int m = 0; m < 24; ++m) {
        const int kind = MountainKinds[m];
        const QColor fill = kind == 2 ? QColor(0xe4, 0xea, 0xf6) : kind == 1 ? QColor(0xfd, 0xe8, 0xd8) : Parchment;
        f.band(15.0 * m - 7.5, 15.0 * m + 7.5, rMountIn, rStemsIn, fill);
    }
    for (int m = 0; m < 24; ++m) {
        const int kind = MountainKinds[m];
        const int sign = kind == 0 ? m / 2 : OddSigns[m / 2];
        const QString ch = kind == 0 ? BranchChars.mid(sign, 1)
            : kind == 1              ? StemChars.mid(sign, 1)
                                     : TrigramChars.mid(sign, 1);
        const QColor colour = kind == 0 ? Ink : kind == 1 ? Cinnabar : Indigo;
        f.spoke(15.0 * m - 7.5, rMountIn, rStemsIn, QPen(Rule, 1.0));
        const qreal mid = (rMountIn + rStemsIn) / 2;
        f.placed(15.0 * m, mid, [&] {
            const qreal band = rStemsIn - rMountIn;
            const bool flipped = [&] {
                const qreal b = std::fmod(15.0 * m + 360.0, 360.0);
                return b > 270.0 || b < 90.0;
            }();
            // The character outside, the name inside, whichever way up the text stands.
            const qreal charTop = flipped ? -band * 0.02 : -band * 0.5;
            const qreal nameTop = flipped ? -band * 0.5 : band * 0.16;
            f.text(QRectF(-R * 0.07, charTop, R * 0.14, band * 0.52), ch, mountainChar, colour);
            f.text(QRectF(-R * 0.09, nameTop, R * 0.18, band * 0.34), QString::fromLatin1(MountainLatin[m]),
                mountainName, colour);
        });
    }
    f.circle(rMountIn, QPen(Rule, 1.2));

    // The eight directions.
    const qreal rDirIn = R * 0.47;
    const QFont directionFont = faceFont(latin, R * 0.047, true);
    for (int d = 0; d < 8; ++d) {
        f.band(45.0 * d - 22.5, 45.0 * d + 22.5, rDirIn, rMountIn, d % 2 == 0 ? QColor(0xf6, 0xe2, 0xb8) : Parchment);
        f.spoke(45.0 * d - 22.5, rDirIn, rMountIn, QPen(Rule, 1.0));
        f.placed(45.0 * d, (rDirIn + rMountIn) / 2, [&] {
            f.text(QRectF(-R * 0.2, -R * 0.04, R * 0.4, R * 0.08), QString::fromLatin1(Directions[d]), directionFont,
                d % 2 == 0 ? Cinnabar : Ink);
        });
    }
    f.circle(rDirIn, QPen(Rule, 1.2));

    // The eight trigrams of the Later Heaven ring, bottom line towards the centre.
    const qreal rTriIn = R * 0.30;
    const QFont trigramFont = faceFont(cjk, R * 0.062, true);
    for (int d = 0; d < 8; ++d) {
        // The trigram string starts with the one for South, direction 4, so half a turn links the
        // two counts: North, 0, takes trigram 4 and East, 2, takes 6.
        const int t = (d + 4) % 8;
        f.spoke(45.0 * d - 22.5, rTriIn, rDirIn, QPen(Rule, 0.8));
        const qreal b = 45.0 * d;
        const bool flipped = d == 0 || d == 1 || d == 7;
        f.placed(b, (rTriIn + rDirIn) / 2, [&] {
            const qreal band = rDirIn - rTriIn;
            int lines = QvPictures::trigramLines(t);
            // drawTrigramLines puts bit 0 at the bottom of its box, and in a turned frame that
            // bottom faces the rim. Swapping bits 0 and 2 brings the first line back towards the
            // centre: a value of 1 becomes 4.
            if (flipped) {
                int turned = 0;
                for (int i = 0; i < 3; ++i)
                    if (lines & (1 << i))
                        turned |= 1 << (2 - i);
                lines = turned;
            }
            const qreal linesTop = flipped ? -band * 0.02 : -band * 0.44;
            const qreal charTop = flipped ? -band * 0.46 : band * 0.02;
            drawTrigramLines(p, QRectF(-R * 0.07, linesTop, R * 0.14, band * 0.42), lines, Ink);
            f.text(QRectF(-R * 0.06, charTop, R * 0.12, band * 0.44), TrigramChars.mid(t, 1), trigramFont, Cinnabar);
        });
    }
    f.circle(rTriIn, QPen(Rule, 1.2));

    // The heaven pool: the twelve branches round a yin and yang disc.
    const qreal rPool = R * 0.19;
    const QFont branchFont = faceFont(cjk, R * 0.055, false);
    for (int b = 0; b < 12; ++b) {
        f.spoke(30.0 * b - 15.0, rPool, rTriIn, QPen(Rule, 0.5));
        f.placed(30.0 * b, (rPool + rTriIn) / 2,
            [&] { f.text(QRectF(-R * 0.04, -R * 0.04, R * 0.08, R * 0.08), BranchChars.mid(b, 1), branchFont, Ink); });
    }
    f.circle(rPool, QPen(Rule, 1.0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xfd, 0xfa, 0xf0));
    p.drawEllipse(centre, rPool, rPool);
    QvPictures::paintYinYang(p, centre, R * 0.12, Ink, QColor(0xfd, 0xfa, 0xf0));
    f.circle(R * 0.12, QPen(Ink, 0.8));
    // The four cardinal marks on the rim.
    for (int d = 0; d < 4; ++d) {
        const QPointF tip = f.at(90.0 * d, R * 0.962);
        const QPointF l = f.at(90.0 * d - 1.6, R * 0.995), r = f.at(90.0 * d + 1.6, R * 0.995);
        p.setBrush(Gold);
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF({ tip, l, r }));
    }
    p.restore();
}

// Does no painting: a QvCompassFace given the line through addLine strokes it. Changing twips or
// visible asks for no repaint, so whoever does that must update the face.
QvLine::QvLine(QObject *parent, const QString &name, int w)
    : QObject(parent)
    , width(w)
{
    setObjectName(name);
}

// Mouse tracking makes moves arrive with no button held, so moved follows a hovering pointer.
// Centre and radius stay in twips and are converted when the face is drawn.
QvCompassFace::QvCompassFace(
    QWidget *parent, const QString &name, float centreTwips, float radiusTwips, QvFaceStyle style)
    : QWidget(parent)
    , m_centre(centreTwips)
    , m_radius(radiusTwips)
    , m_style(style)
{
    setObjectName(name);
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
}

// Compares sizes in device pixels, so a move to a screen with another scale also redraws: 300 by
// 300 at ratio 1.5 wants 450 by 450. The reference points at the cached member, whose content
// changes at the next rebuild or invalidateFace.
const QPixmap &QvCompassFace::face()
{
    const qreal ratio = devicePixelRatioF();
    const QSize want = size() * ratio;
    if (m_face.isNull() || m_face.size() != want) {
        m_face = QPixmap(want);
        m_face.setDevicePixelRatio(ratio);
        m_face.fill(Qt::transparent);
        QPainter p(&m_face);
        const qreal c = m_centre / QvRuntime::TwipsPerPixel;
        qvPaintLoPanFace(p, QPointF(c, c), m_radius / QvRuntime::TwipsPerPixel, m_style);
    }
    return m_face;
}

void QvCompassFace::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawPixmap(0, 0, face());
    p.setRenderHint(QPainter::Antialiasing);
    const qreal k = 1.0 / QvRuntime::TwipsPerPixel;
    for (const QPointer<QvLine> &line : m_lines) {
        // The list does not own its lines; the QPointer of a deleted line turns null and is
        // skipped.
        if (!line || !line->visible)
            continue;
        p.setPen(QPen(QColor(255, 0, 0), line->width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QLineF(line->twips.p1() * k, line->twips.p2() * k));
    }
}

void QvCompassFace::resizeEvent(QResizeEvent *)
{
    invalidateFace();
}

void QvCompassFace::mousePressEvent(QMouseEvent *e)
{
    emit pressed(e->position() * QvRuntime::TwipsPerPixel);
}

void QvCompassFace::mouseMoveEvent(QMouseEvent *e)
{
    emit moved(e->position() * QvRuntime::TwipsPerPixel);
}

// Qt delivers the first click of the pair as an ordinary press, so pressed has already been
// emitted before this.
void QvCompassFace::mouseDoubleClickEvent(QMouseEvent *)
{
    emit doubleClicked();
}

QvRuntime::QvColour qvForeOf(const QWidget *w)
{
    const QColor c = w->palette().color(QPalette::Active, QPalette::WindowText);
    return QvRuntime::rgbColour(c.red(), c.green(), c.blue());
}

QvRuntime::QvColour qvBackOf(const QWidget *w)
{
    const QColor c = w->palette().color(QPalette::Active, QPalette::Window);
    return QvRuntime::rgbColour(c.red(), c.green(), c.blue());
}

void qvSetPanel(
    QLabel *panel, const QString &caption, QvRuntime::QvColour fore, QvRuntime::QvColour back, const QString &tooltip)
{
    panel->setText(caption);
    qvSetForeColour(panel, fore);
    qvSetBackColour(panel, back);
    panel->setToolTip(tooltip);
}

// Takes the colours from the source's palette and passes them on through qvSetPanel, which also
// replaces an old tooltip when the new one is empty.
void qvCopyPanel(const QLabel *from, QLabel *to)
{
    qvSetPanel(to, from->text(), qvForeOf(from), qvBackOf(from), from->toolTip());
}
