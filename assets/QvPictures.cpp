/*
 * Draws trigrams, hexagrams, stems, animals, elements and Kua diagrams from small data tables,
 * with QPainter and font outlines. A store picture goes from store through storeImage to
 * paintStore, which looks the name up in kStores and calls a drawing function that works in a 100
 * x 100 square. The archive members are built as images that record their scale as dots per metre,
 * which loadPicture turns back into a device pixel ratio. The font families and the finished store
 * pixmaps are kept in function statics after their first use, so a running QGuiApplication is
 * needed before text or pixmaps are asked for.
 */
#include "QvPictures.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>
#include <QtMath>

#include <array>
#include <cmath>

#include "QvArchive.h"
#include "QvCodes.h"
#include "QvRuntime.h"
#include "QvSystem.h"

namespace QvPictures {
namespace {

// --- symbol data ---

// By TrigramIndex (Li, K'un, Tui, Ch'ien, K'an, Ken, Chen, Hsun); bit 0 the bottom line.
constexpr std::array<int, 8> kTrigramLines = { 0b101, 0b000, 0b011, 0b111, 0b010, 0b100, 0b001, 0b110 };
// Indexes kElementColours and kElementChars, 0 wood to 4 water: Li gives 1, fire, and K'an gives
// 4, water.
constexpr std::array<int, 8> kTrigramElement = { 1, 2, 3, 3, 4, 2, 0, 0 };
// By BranchIndex.
constexpr std::array<int, 12> kBranchElement = { 4, 2, 0, 0, 2, 1, 1, 2, 3, 3, 2, 4 };

// The order must stay that of kTrigramLines, kTrigramElement and kTrigramChars, because the values
// stored in kKingWen are used as indexes into the first of them.
enum Trigram { Li = 0, Kun, Tui, Qian, Kan, Gen, Zhen, Xun };
// Upper and lower trigram of each hexagram in King Wen order.
constexpr std::array<std::array<int, 2>, 64> kKingWen = { {
    { Qian, Qian },
    { Kun, Kun },
    { Kan, Zhen },
    { Gen, Kan },
    { Kan, Qian },
    { Qian, Kan },
    { Kun, Kan },
    { Kan, Kun },
    { Xun, Qian },
    { Qian, Tui },
    { Kun, Qian },
    { Qian, Kun },
    { Qian, Li },
    { Li, Qian },
    { Kun, Gen },
    { Zhen, Kun },
    { Tui, Zhen },
    { Gen, Xun },
    { Kun, Tui },
    { Xun, Kun },
    { Li, Zhen },
    { Gen, Li },
    { Gen, Kun },
    { Kun, Zhen },
    { Qian, Zhen },
    { Gen, Qian },
    { Gen, Zhen },
    { Tui, Xun },
    { Kan, Kan },
    { Li, Li },
    { Tui, Gen },
    { Zhen, Xun },
    { Qian, Gen },
    { Zhen, Qian },
    { Li, Kun },
    { Kun, Li },
    { Xun, Li },
    { Li, Tui },
    { Kan, Gen },
    { Zhen, Kan },
    { Gen, Tui },
    { Xun, Zhen },
    { Tui, Qian },
    { Qian, Xun },
    { Tui, Kun },
    { Kun, Xun },
    { Tui, Kan },
    { Kan, Xun },
    { Tui, Li },
    { Li, Xun },
    { Zhen, Zhen },
    { Gen, Gen },
    { Xun, Gen },
    { Zhen, Tui },
    { Zhen, Li },
    { Li, Gen },
    { Xun, Xun },
    { Tui, Tui },
    { Xun, Kan },
    { Kan, Tui },
    { Xun, Tui },
    { Zhen, Gen },
    { Kan, Li },
    { Li, Kan },
} };

const QStringList &hexagramCharacters()
{
    // Entry kingWen - 1 is the name of a hexagram. The space that ends each of the first two
    // literals separates the names across the join; without it two names would merge and each
    // later one would move down by one.
    static const QStringList names = QStringLiteral(
        "乾 坤 屯 蒙 需 訟 師 比 小畜 履 泰 否 同人 大有 謙 豫 隨 蠱 臨 觀 噬嗑 賁 剝 復 無妄 大畜 頤 大過 坎 離 咸 恆 "
        "遯 大壯 晉 明夷 家人 睽 蹇 解 損 益 夬 姤 萃 升 困 井 革 鼎 震 艮 漸 歸妹 豐 旅 巽 兌 渙 節 中孚 小過 既濟 "
        "未濟")
                                         .split(QLatin1Char(' '));
    return names;
}

// Two stems to an element, the yang one first, so s / 2 is the element and s % 2 tells yang from
// yin.
const QString kStemChars = QStringLiteral("甲乙丙丁戊己庚辛壬癸");
// Each sign here is a single UTF-16 unit, which is what lets mid(b, 1) pick the sign of branch b.
// The same holds for the other character strings.
const QString kAnimalChars = QStringLiteral("鼠牛虎兔龍蛇馬羊猴雞狗豬");
const QString kElementChars = QStringLiteral("木火土金水");
const QString kTrigramChars = QStringLiteral("離坤兌乾坎艮震巽");
// The zero sign fills position 0, so that a number is its own index.
const QString kNumberChars = QStringLiteral("〇一二三四五六七八九");

// Eight Mansions: the location type of each direction (North first, clockwise) by Kua trigram.
constexpr std::array<std::array<int, 8>, 8> kLocationTable = { {
    { 2, 4, 0, 1, 3, 6, 5, 7 },
    { 7, 0, 4, 5, 6, 3, 1, 2 },
    { 4, 2, 7, 6, 5, 1, 3, 0 },
    { 6, 1, 5, 4, 7, 2, 0, 3 },
    { 3, 5, 1, 0, 2, 7, 4, 6 },
    { 5, 3, 6, 7, 4, 0, 2, 1 },
    { 1, 6, 3, 2, 0, 4, 7, 5 },
    { 0, 7, 2, 3, 1, 5, 6, 4 },
} };
// The trigram of each Kua number (index 5 unused).
constexpr std::array<int, 10> kKuaTrigram = { -1, 4, 1, 6, 7, -1, 3, 2, 5, 0 };
// Indexed by the values in kLocationTable, as are kLocationChars, kLocationBack and kLocationFore;
// the four must keep one order. Kua 1 leads to trigram 4, K'an, whose entry for North is 3: Fu
// Wei.
const QStringList kLocationNames = { QStringLiteral("Sheng Chi"), QStringLiteral("Tien Yi"), QStringLiteral("Nien Yen"),
    QStringLiteral("Fu Wei"), QStringLiteral("Ho Hai"), QStringLiteral("Wu Kwei"), QStringLiteral("Lui Sha"),
    QStringLiteral("Chueh Ming") };
const QStringList kLocationChars
    = { QStringLiteral("生氣"), QStringLiteral("天醫"), QStringLiteral("延年"), QStringLiteral("伏位"),
          QStringLiteral("禍害"), QStringLiteral("五鬼"), QStringLiteral("六煞"), QStringLiteral("絕命") };
// The compass school's colours of the location types (back, text).
const std::array<QColor, 8> kLocationBack = { QColor(255, 255, 0), QColor(0, 255, 0), QColor(255, 0, 255),
    QColor(255, 0, 0), QColor(192, 192, 192), QColor(128, 128, 128), QColor(0, 0, 128), QColor(0, 0, 0) };
const std::array<QColor, 8> kLocationFore
    = { Qt::black, Qt::black, Qt::black, Qt::black, Qt::black, Qt::black, Qt::white, Qt::white };

// --- colours ---

struct ElementColours {
    // Also the ground of the solid pictures, the yang stems and the element shapes, which carry
    // white characters.
    QColor ink; // characters and lines on a tint
    QColor tint; // light ground
};
// In the element order of kElementChars, which kTrigramElement, kBranchElement and s / 2 for a
// stem all count by.
const std::array<ElementColours, 5> kElementColours = { {
    { QColor(0x2e, 0x7d, 0x32), QColor(0xdc, 0xef, 0xd8) }, // Wood
    { QColor(0xc6, 0x28, 0x28), QColor(0xfb, 0xe0, 0xdc) }, // Fire
    { QColor(0xa0, 0x66, 0x10), QColor(0xf6, 0xe8, 0xc6) }, // Earth
    { QColor(0x5a, 0x68, 0x78), QColor(0xe8, 0xec, 0xf0) }, // Metal
    { QColor(0x1a, 0x4a, 0x8a), QColor(0xd8, 0xe4, 0xf4) }, // Water
} };
const QColor kParchment(0xfb, 0xf3, 0xdc);
const QColor kInk(0x1c, 0x1c, 0x1c);
const QColor kFrame(0x8b, 0x5a, 0x2b);
const QColor kSeal(0x9b, 0x1b, 0x1b);

// --- drawing helpers ---

QString findFamily(const QStringList &wanted)
{
    const QStringList families = QFontDatabase::families();
    // The order of wanted decides, not that of the installed families, and a name must match
    // exactly.
    for (const QString &w : wanted)
        if (families.contains(w))
            return w;
    return {};
}

QString latinFamily()
{
    // Looked up at the first call and then kept, so a font installed while the program runs is not
    // noticed.
    static const QString family = findFamily({ QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
        QStringLiteral("Noto Sans"), QStringLiteral("Arial") });
    return family;
}

// The pixel size at which outlines are taken. drawText scales them to their box afterwards, so
// this sets the accuracy of the outline and not the size on the picture.
constexpr qreal kGlyphEm = 200.0;

// The text starts on the baseline at the origin, so its ink lies mostly above y = 0; drawText
// moves it by its bounding box.
QPainterPath textPath(const QString &text, const QString &family, bool bold)
{
    QFont font(family);
    font.setPixelSize(int(kGlyphEm));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferOutline);
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path;
}

// Fits text into box, centred on its ink; with keepEm the em never exceeds the
// box height so that small signs such as 一 keep their true proportion.
void drawText(QPainter &p, const QRectF &box, const QString &text, const QColor &fill, const QString &family, bool bold,
    const QColor &halo = QColor(), qreal haloWidth = 0, bool keepEm = true)
{
    const QPainterPath path = textPath(text, family, bold);
    const QRectF ink = path.boundingRect();
    // Blank text, such as a space, has no ink; leaving here avoids a division by zero below.
    if (ink.isEmpty())
        return;
    qreal s = std::min(box.width() / ink.width(), box.height() / ink.height());
    // In a box 68 high the em is held to 68 / 200 = 0.34. A flat sign with ink of, say, 170 by 20
    // would otherwise get 68 / 170 = 0.4 and look larger than its neighbours.
    if (keepEm)
        s = std::min(s, box.height() / kGlyphEm);
    // QTransform applies the last call first: the ink's centre goes to the origin, is scaled
    // there, and then goes to the centre of the box.
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(s, s);
    t.translate(-ink.center().x(), -ink.center().y());
    const QPainterPath placed = t.map(path);
    // The halo is stroked before the fill, which covers its inner half, so a width of 9 shows as
    // 4.5 around the letter. The path is already scaled, so the width counts in the painter's
    // units and not in those of the glyph.
    if (halo.isValid() && haloWidth > 0)
        p.strokePath(placed, QPen(halo, haloWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(placed, fill);
}

void drawCjk(QPainter &p, const QRectF &box, const QString &text, const QColor &fill, bool bold = true)
{
    drawText(p, box, text, fill, cjkFamily(), bold);
}

void drawLines(QPainter &p, const QRectF &area, int lines, int count, const QColor &colour, qreal gapRatio = 0.75)
{
    QvPictures::paintLines(p, area, lines, count, colour, gapRatio);
}

void tile(QPainter &p, const QColor &fill, const QColor &border, qreal width = 4)
{
    p.setPen(QPen(border, width));
    p.setBrush(fill);
    // Half the pen lies outside the rectangle. With a width of 4 the rectangle runs from 3 to 97
    // and the border's outer edge from 1 to 99, so nothing is cut off at the square's edge.
    const qreal m = 1 + width / 2;
    p.drawRoundedRect(QRectF(m, m, 100 - 2 * m, 100 - 2 * m), 12, 12);
}

// --- the stores, each drawn in a 100 x 100 square ---

void drawTrigram(QPainter &p, int t)
{
    tile(p, kParchment, kFrame, 3);
    drawLines(p, QRectF(18, 20, 64, 60), kTrigramLines[t], 3, kInk);
}

void drawTrigramElement(QPainter &p, int t)
{
    const ElementColours &c = kElementColours[kTrigramElement[t]];
    tile(p, c.tint, c.ink, 5);
    drawLines(p, QRectF(20, 22, 60, 56), kTrigramLines[t], 3, c.ink);
}

void drawYinYang(QPainter &p, int i)
{
    static const std::array<QColor, 6> bright = { QColor(255, 0, 0), QColor(255, 255, 0), QColor(0, 255, 0),
        QColor(0, 255, 255), QColor(0, 0, 255), QColor(255, 0, 255) };
    // Pictures 0, 7 and 8 keep black and white; 1 to 6 take a pair of bright colours.
    QColor light = Qt::white;
    QColor dark = Qt::black;
    if (i >= 1 && i <= 6) {
        // The light half takes the colour after the dark one, and the last wraps round: picture 1
        // is red with yellow, picture 6 magenta with red.
        light = bright[(i - 1 + 1) % 6];
        dark = bright[i - 1];
    }
    const QPointF c(50, 50);
    const qreal r = 45;
    QvPictures::paintYinYang(p, c, r, dark, light);
    // The outline comes after the disc and without a brush, which would otherwise cover the
    // symbol.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 3));
    p.drawEllipse(c, r, r);
}

void drawStem(QPainter &p, int s)
{
    // Stem 7, for example, belongs to element 3, metal, and being odd is drawn light.
    const ElementColours &c = kElementColours[s / 2];
    // The yang stem of an element is solid, the yin stem light.
    if (s % 2 == 0) {
        tile(p, c.ink, c.ink.darker(130), 4);
        drawCjk(p, QRectF(16, 16, 68, 68), kStemChars.mid(s, 1), Qt::white);
    } else {
        tile(p, c.tint, c.ink, 5);
        drawCjk(p, QRectF(16, 16, 68, 68), kStemChars.mid(s, 1), c.ink);
    }
}

void drawAnimal(QPainter &p, int b)
{
    const ElementColours &c = kElementColours[kBranchElement[b]];
    p.setPen(QPen(c.ink, 5));
    p.setBrush(c.tint);
    p.drawEllipse(QPointF(50, 50), 46, 46);
    drawCjk(p, QRectF(21, 21, 58, 58), kAnimalChars.mid(b, 1), c.ink);
}

void drawElement(QPainter &p, int e)
{
    const ElementColours &c = kElementColours[e];
    QPainterPath shape;
    // Earth and water keep this box; the other shapes set one that fits inside them, lower down in
    // the flame, where it is wide enough.
    QRectF box(22, 22, 56, 56); // where the character goes
    switch (e) {
    case 0: // wood: tall
        shape.addRoundedRect(QRectF(18, 4, 64, 92), 10, 10);
        box = QRectF(22, 20, 56, 60);
        break;
    case 1: // fire: a flame pointing up
        shape.moveTo(50, 3);
        shape.lineTo(97, 95);
        shape.lineTo(3, 95);
        shape.closeSubpath();
        box = QRectF(29, 46, 42, 42);
        break;
    case 2: // earth: square
        shape.addRoundedRect(QRectF(6, 6, 88, 88), 6, 6);
        break;
    case 3: // metal: round
        shape.addEllipse(QPointF(50, 50), 46, 46);
        box = QRectF(24, 24, 52, 52);
        break;
    default: { // water: waves
        // Four arcs of 23 units lead from x = 4 to 96 along the top, then back along the bottom.
        // Odd arcs bend down and even ones up on both edges, so the band keeps about the same
        // thickness.
        shape.moveTo(4, 18);
        for (int k = 0; k < 4; ++k)
            shape.quadTo(4 + 23 * k + 11.5, k % 2 ? 26 : 6, 4 + 23 * (k + 1), 16 + (k % 2 ? 2 : 0));
        shape.lineTo(96, 82);
        for (int k = 3; k >= 0; --k)
            shape.quadTo(4 + 23 * k + 11.5, k % 2 ? 94 : 74, 4 + 23 * k, 84 - (k % 2 ? 0 : 2));
        shape.closeSubpath();
        break;
    }
    }
    p.setPen(QPen(c.ink.darker(140), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(c.ink);
    p.drawPath(shape);
    drawCjk(p, box, kElementChars.mid(e, 1), Qt::white);
}

void drawDirection(QPainter &p, int d)
{
    static const std::array<QColor, 4> colours
        = { QColor(0x10, 0x30, 0xff), QColor(0x00, 0xb0, 0x00), QColor(0xe0, 0x00, 0x00), QColor(0xff, 0xff, 0xff) };
    static const QString letters = QStringLiteral("NESW");
    // No ground is painted behind the letter; the black halo keeps the white W visible on a light
    // window.
    drawText(p, QRectF(14, 10, 72, 80), letters.mid(d, 1), colours[d], latinFamily(), true, Qt::black, 9);
}

struct StoreInfo {
    // A pointer, so the string is read when a name is looked up and not while this table is set
    // up, which may come before strings of another source file are constructed.
    const QString *name;
    int count;
    int twips;
    // Draws into a 100 x 100 square and uses the index on its tables without a check; paintStore
    // checks it against count first.
    void (*draw)(QPainter &, int);
};
// A count must not exceed the table its drawing function reads: 10 stems, 12 animals, 5 elements
// and so on.
const std::array<StoreInfo, 7> kStores = { {
    { &QvGlobal::Store::Trigrams, 8, 540, drawTrigram },
    { &QvGlobal::Store::Coins, 9, 480, drawYinYang },
    { &QvGlobal::Store::Stems, 10, 480, drawStem },
    { &QvGlobal::Store::Animals, 12, 480, drawAnimal },
    { &QvGlobal::Store::Elements, 5, 1020, drawElement },
    { &QvGlobal::Store::Directions, 4, 480, drawDirection },
    { &QvGlobal::Store::TrigramsAlt, 8, 540, drawTrigramElement },
} };

const StoreInfo *findStore(const QString &name)
{
    for (const StoreInfo &s : kStores)
        if (name == *s.name)
            return &s;
    return nullptr;
}

using QvRuntime::twipsToPixelsExact;

QImage newImage(const QSize &pixels, const QColor &fill, qreal scale)
{
    QImage img(pixels, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    // Recorded so that loadPicture can give the design size back.
    const int dpm = qRound(scale * 96.0 / 0.0254);
    // At scale 2 this is 2 x 3779.53, rounded to 7559; loadPicture divides it by 3779.53 and gets
    // 2 again.
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    return img;
}

} // namespace

// --- public ---

int trigramLines(int trigram)
{
    // The 0 for an index out of range is also the pattern of K'un, three broken lines, so the
    // result does not reveal a bad index.
    return trigram >= 0 && trigram < 8 ? kTrigramLines[trigram] : 0;
}
int trigramElement(int trigram)
{
    return trigram >= 0 && trigram < 8 ? kTrigramElement[trigram] : 0;
}

bool hexagramTrigrams(int kingWen, int &upper, int &lower)
{
    // On false, upper and lower keep the values the caller gave them.
    if (kingWen < 1 || kingWen > 64)
        return false;
    upper = kKingWen[kingWen - 1][0];
    lower = kKingWen[kingWen - 1][1];
    return true;
}

int hexagramLines(int kingWen)
{
    int upper = 0, lower = 0;
    // The failure value is -1 because 0 is a real result: hexagram 2 has six broken lines.
    if (!hexagramTrigrams(kingWen, upper, lower))
        return -1;
    // The lower trigram takes bits 0 to 2 and the upper one bits 3 to 5. Hexagram 3 has K'an,
    // 0b010, over Chen, 0b001, which gives 0b010001.
    return kTrigramLines[lower] | (kTrigramLines[upper] << 3);
}

QString cjkFamily()
{
    static const QString family = [] {
        // Every character drawn is a traditional one, so the traditional forms come first.
        QString f = findFamily({ QStringLiteral("Noto Serif CJK TC"), QStringLiteral("Noto Sans CJK TC"),
            QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC") });
        if (f.isEmpty()) {
            // Without any of the preferred fonts, the first family with CJK in its name is taken;
            // private families, which the system hides from users, are passed over.
            for (const QString &any : QFontDatabase::families())
                if (any.contains(QLatin1String("CJK")) && !QFontDatabase::isPrivateFamily(any))
                    return any;
        }
        return f;
    }();
    return family;
}

int storeCount(const QString &store)
{
    const StoreInfo *s = findStore(store);
    return s ? s->count : 0;
}

QSize storeTwips(const QString &store)
{
    const StoreInfo *s = findStore(store);
    return s ? QSize(s->twips, s->twips) : QSize();
}

bool paintStore(QPainter &p, const QRectF &rect, const QString &store, int index)
{
    const StoreInfo *s = findStore(store);
    // The one place where the index is checked before a drawing function uses it, so drawing
    // should go through here.
    if (!s || index < 0 || index >= s->count || rect.isEmpty())
        return false;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(rect.topLeft());
    // Width and height are scaled apart, so a rectangle that is not square stretches the picture:
    // 200 x 100 doubles it across and leaves it as it is down.
    p.scale(rect.width() / 100.0, rect.height() / 100.0);
    s->draw(p, index);
    p.restore();
    return true;
}

QImage storeImage(const QString &store, int index, const QSize &pixels)
{
    if (!findStore(store) || index < 0 || index >= storeCount(store) || pixels.isEmpty())
        return {};
    QImage img(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and several of the pictures leave their corners
    // unpainted.
    img.fill(Qt::transparent);
    QPainter p(&img);
    paintStore(p, QRectF(QPointF(0, 0), QSizeF(pixels)), store, index);
    return img;
}

QPixmap store(const QString &store, int index)
{
    // Shared by all calls and not locked, so this belongs on the GUI thread, as QPixmap does.
    // Unknown names and indexes are not stored. A picture keeps the ratio of its first drawing,
    // even if the program's device pixel ratio changes later.
    static QHash<QString, QPixmap> cache;
    const QString key = store + QLatin1Char('/') + QString::number(index);
    if (const auto it = cache.constFind(key); it != cache.constEnd())
        return *it;
    const StoreInfo *s = findStore(store);
    if (!s || index < 0 || index >= s->count)
        return {};
    // Other windows show store pictures up to three times their design size, and a
    // 1x screen has four device pixels a logical pixel at least.
    const qreal ratio = qMax(4.0, 3.0 * (qGuiApp ? qGuiApp->devicePixelRatio() : 1.0));
    // At 15 twips a pixel, 480 twips make 32 logical pixels; with a ratio of 4 the image then
    // holds 128 x 128.
    const int logical = qRound(twipsToPixelsExact(s->twips));
    QPixmap pm = QPixmap::fromImage(storeImage(store, index, QSize(logical, logical) * ratio));
    pm.setDevicePixelRatio(ratio);
    cache.insert(key, pm);
    return pm;
}

QImage hexagramMember(int kingWen, qreal scale)
{
    const int lines = hexagramLines(kingWen);
    // A value of 0 must pass, being hexagram 2; only a negative one means an unknown number.
    if (lines < 0 || scale <= 0)
        return {};
    // 1980 x 1260 twips; the window writes the name over the top and the title over the bottom.
    const QSizeF logical(twipsToPixelsExact(1980), twipsToPixelsExact(1260));
    QImage img = newImage((logical * scale).toSize(), QColor(0xff, 0xfb, 0xf0), scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on positions are logical pixels, whatever the scale.
    p.scale(scale, scale);
    drawLines(p, QRectF(12, 25, 44, 40), lines, 6, kInk, 0.6);
    const QString name = hexagramCharacters().value(kingWen - 1);
    // Centred in the space right of the lines, with an even margin for two characters.
    const qreal w = name.size() > 1 ? 58 : 40;
    // Two characters get the space from x = 66 to 124 and one from 75 to 115, both clear of the
    // lines, which end at 56.
    drawCjk(p, QRectF(95 - w / 2, 24, w, 42), name, kSeal, false);
    return img;
}

QImage kuaMember(int kua, qreal scale)
{
    // Kua 5 has no trigram: its entry in kKuaTrigram is -1, which would index kLocationTable out
    // of range.
    if (kua < 1 || kua > 9 || kua == 5 || scale <= 0)
        return {};
    const int own = kKuaTrigram[kua];
    // The compass-school window's diagram is 4680 twips square.
    const int pixels = qRound(twipsToPixelsExact(4680) * scale);
    QImage img = newImage(QSize(pixels, pixels), Qt::white, scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(pixels / 100.0, pixels / 100.0);
    p.fillRect(QRectF(0, 0, 100, 100), kParchment);

    const QPointF c(50, 48);
    const qreal rOuter = 44, rMid = 31, rInner = 21;
    // Distance from the centre to the middle of a side, for a corner at distance 1.
    const qreal apothem = std::cos(qDegreesToRadians(22.5));
    // Bearing of a direction: North at the bottom, East on the left (South at the top).
    auto at = [&](qreal bearing, qreal r) {
        // Bearing 0 gives -90 degrees, straight down once y is flipped for the screen; bearing 90
        // gives -180, to the left. Bearings therefore still run clockwise.
        const qreal theta = qDegreesToRadians(-90.0 - bearing);
        return QPointF(c.x() + r * std::cos(theta), c.y() - r * std::sin(theta));
    };
    // The radii reach to the corners, 22.5 degrees either side of the direction. Neighbours share
    // those corners, so eight straight-edged pieces close into an octagonal ring.
    auto segment = [&](int d, qreal r0, qreal r1) {
        QPainterPath path;
        path.moveTo(at(45 * d - 22.5, r1));
        path.lineTo(at(45 * d + 22.5, r1));
        path.lineTo(at(45 * d + 22.5, r0));
        path.lineTo(at(45 * d - 22.5, r0));
        path.closeSubpath();
        return path;
    };
    // Text set along a sector, its foot towards the centre (upright in the upper half).
    auto placeInSector = [&](int d, qreal r, auto &&paint) {
        p.save();
        const QPointF pos = at(45 * d, r);
        p.translate(pos);
        qreal rot = 45.0 * d - 180.0; // turns "up" outward
        // North and its two neighbours would stand on their heads, so they get another half turn:
        // North goes from -180 to 0. Their foot then points outward, which is why paint is told to
        // swap its layout. South, d = 4, needs no turn at all.
        const bool lowerHalf = d == 0 || d == 1 || d == 7;
        if (lowerHalf)
            rot += 180;
        p.rotate(rot);
        paint(lowerHalf);
        p.restore();
    };

    const QPen edge(QColor(0x40, 0x30, 0x20), 0.5);
    for (int d = 0; d < 8; ++d) {
        const int type = kLocationTable[own][d];
        p.setPen(edge);
        p.setBrush(kLocationBack[type]);
        p.drawPath(segment(d, rMid, rOuter));
        p.setBrush(QColor(0xfd, 0xfa, 0xf0));
        p.drawPath(segment(d, rInner, rMid));
        const QColor fore = kLocationFore[type];
        // The middle of the band is 37.5 at the corners but 37.5 x 0.924, about 34.6, at the
        // middle of a side, where the text stands.
        placeInSector(d, (rMid + rOuter) / 2 * apothem, [&](bool lowerHalf) {
            // The characters outside, the name inside, whichever way up the text stands.
            // The name as large as the band allows, so it can be read at the design size.
            const qreal cjkTop = lowerHalf ? -0.6 : -5.6;
            // The two boxes mirror each other about the middle of the band. In the upper half the
            // characters span -5.6 to 0.6 and the name 1.3 to 5.0; in the lower half the signs are
            // reversed.
            const qreal nameTop = lowerHalf ? -5.0 : 1.3;
            drawCjk(p, QRectF(-8, cjkTop, 16, 6.2), kLocationChars[type], fore);
            drawText(p, QRectF(-11, nameTop, 22, 3.7), kLocationNames[type], fore, latinFamily(), true);
        });
        // Directions count from North and trigrams from South, both clockwise, so they differ by
        // half a turn: North, 0, gets trigram 4, K'an, and East, 2, gets 6, Chen.
        const int t = (d + 4) % 8;
        placeInSector(d, (rInner + rMid) / 2 * apothem, [&](bool lowerHalf) {
            // The bottom line of a trigram lies towards the centre.
            const int lines = kTrigramLines[t];
            int drawn = lines;
            // Here "up" points to the centre, so the lines are reversed to keep the bottom one
            // innermost. Ken in the North-East, 0b100, is drawn as 0b001.
            if (lowerHalf) {
                drawn = 0;
                for (int i = 0; i < 3; ++i)
                    if (lines & (1 << i))
                        drawn |= 1 << (2 - i);
            }
            drawLines(p, QRectF(-5.5, -3.6, 11, 7.2), drawn, 3, kElementColours[kTrigramElement[t]].ink, 0.6);
        });
    }
    // The centre is left plain: the window shows the person's trigram and the four animals over it.
    p.setPen(QPen(QColor(0x40, 0x30, 0x20), 0.6));
    p.setBrush(QColor(0xff, 0xfd, 0xf6));
    QPainterPath centre;
    for (int k = 0; k < 8; ++k) {
        // The same corners the inner ring uses, so the centre meets it without a gap.
        const QPointF v = at(45 * k + 22.5, rInner);
        k == 0 ? centre.moveTo(v) : centre.lineTo(v);
    }
    centre.closeSubpath();
    p.drawPath(centre);
    p.setPen(QPen(kSeal, 0.8));
    p.setBrush(Qt::NoBrush);
    QPainterPath rim;
    for (int k = 0; k < 8; ++k) {
        const QPointF v = at(45 * k + 22.5, rOuter + 1.2);
        k == 0 ? rim.moveTo(v) : rim.lineTo(v);
    }
    rim.closeSubpath();
    p.drawPath(rim);
    // The Kua number as a character at the top right.
    drawCjk(p, QRectF(88, 3, 9, 9), kNumberChars.mid(kua, 1), kSeal);
    return img;
}

QImage trigramCharacterMember(int trigram, qreal scale)
{
    if (trigram < 0 || trigram > 7 || scale <= 0)
        return {};
    const QSizeF logical(twipsToPixelsExact(3930), twipsToPixelsExact(5325));
    QImage img = newImage((logical * scale).toSize(), kParchment, scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    const qreal w = logical.width(), h = logical.height();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kSeal, 3));
    p.drawRect(QRectF(7, 7, w - 14, h - 14));
    p.setPen(QPen(kSeal, 1));
    p.drawRect(QRectF(13, 13, w - 26, h - 26));
    drawCjk(p, QRectF(30, 28, w - 60, 196), kTrigramChars.mid(trigram, 1), kInk, false);
    const ElementColours &c = kElementColours[kTrigramElement[trigram]];
    p.setPen(QPen(c.ink, 2));
    p.setBrush(c.tint);
    // The heights are fixed: the character's box ends at 224, and the disc runs from 248 to 332,
    // so a change to one has to leave room for the other.
    const QPointF centre(w / 2, 290);
    p.drawEllipse(centre, 42, 42);
    drawCjk(p, QRectF(centre.x() - 28, centre.y() - 28, 56, 56), kElementChars.mid(kTrigramElement[trigram], 1), c.ink);
    return img;
}

QPixmap loadPicture(const QString &path)
{
    // Never more than an archive member may be, and never a pipe or device.
    if (!QvSystem::isRegularFile(path, QvArchive::MaxMemberSize))
        return {};
    QImage img(path);
    if (img.isNull())
        return {};
    QPixmap pm = QPixmap::fromImage(img);
    const qreal ratio = img.dotsPerMeterX() / (96.0 / 0.0254);
    // Ordinary screen resolution stays near 1 and is left alone, and values above 8 are ignored.
    // The rest is rounded to quarters, which removes the rounding of whole dots per metre: 150 dpi
    // gives 1.56 and becomes 1.5.
    if (ratio > 1.2 && ratio <= 8.0)
        pm.setDevicePixelRatio(std::round(ratio * 4) / 4);
    return pm;
}

QSize fitPainting(const QSize &natural, int w, int h)
{
    double width = natural.width();
    double height = natural.height();
    // An empty picture gives 0 x 0, which also keeps the divisions below from dividing by zero.
    if (width <= 0 || height <= 0)
        return QSize(0, 0);
    if (height > h) {
        // The width must be worked out before height is overwritten. Fitting 800 x 600 into 300 x
        // 300 gives 400 x 300 here, and the width step then makes it 300 x 225. Rounding waits
        // until the end so the proportions do not drift.
        width = h * width / height;
        height = h;
    }
    if (width > w) {
        height = w * height / width;
        width = w;
    }
    return QSize(static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height)));
}

ArchivePainting randomPainting(const QString &archive)
{
    ArchivePainting painting;
    if (!QvSystem::isRegularFile(archive))
        return painting;
    const int n = QuorvaleFileCount(archive);
    if (n <= 0)
        return painting;
    const int member = QvSystem::randomInt(n, 1);
    // Deletes the folder and the extracted file when the function returns, so the picture has to
    // be loaded before that.
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("painting.tmp"));
    if (!dir.isValid() || !QuorvaleGetFile(archive, target, member))
        return painting;
    // Set before the picture is loaded, so a member that is no picture is told apart from one that
    // never came out: extracted is true and picture is null.
    painting.extracted = true;
    QString buffer;
    // The argument is evaluated before left runs, so left works on buffer as the call leaves it,
    // cut to the length the call returns.
    painting.description = buffer.left(QuorvaleGetFileDesc(archive, member, buffer));
    painting.picture = loadPicture(target);
    return painting;
}

void paintLines(QPainter &p, const QRectF &area, int lines, int count, const QColor &colour, qreal gapRatio)
{
    // The bars and the gaps between them fill the height exactly: six lines in 40 units with a
    // ratio of 0.6 give 40 / 9 = 4.44 for a bar and 2.67 for a gap.
    const qreal bar = area.height() / (count + (count - 1) * gapRatio);
    const qreal gap = bar * gapRatio;
    const qreal split = area.width() * 0.2;
    const qreal radius = bar * 0.12;
    // The pen and brush stay changed after the call, so a caller sets its own again before it
    // draws further shapes.
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (int i = 0; i < count; ++i) {
        // Counted up from the bottom edge, which puts bit 0 lowest.
        const qreal top = area.bottom() - (i + 1) * bar - i * gap;
        if (lines & (1 << i)) {
            p.drawRoundedRect(QRectF(area.left(), top, area.width(), bar), radius, radius);
        } else {
            // A broken line leaves a fifth of the width open: in 44 units two pieces of 17.6 with
            // 8.8 between them.
            const qreal half = (area.width() - split) / 2;
            p.drawRoundedRect(QRectF(area.left(), top, half, bar), radius, radius);
            p.drawRoundedRect(QRectF(area.right() - half, top, half, bar), radius, radius);
        }
    }
}

void paintYinYang(QPainter &p, const QPointF &c, qreal r, const QColor &dark, const QColor &light)
{
    QPainterPath disc;
    disc.addEllipse(c, r, r);
    QPainterPath half;
    half.moveTo(c.x(), c.y() - r);
    // Starts at the top and turns 180 degrees counterclockwise, which makes the left half of the
    // disc.
    half.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 90, 180);
    half.closeSubpath();
    QPainterPath lower, upper;
    lower.addEllipse(QPointF(c.x(), c.y() + r / 2), r / 2, r / 2);
    upper.addEllipse(QPointF(c.x(), c.y() - r / 2), r / 2, r / 2);
    // The lower circle adds the dark head and the upper one cuts out the light head; both have
    // half the radius, so the dividing curve runs smoothly through the centre.
    const QPainterPath yin = half.united(lower).subtracted(upper);
    p.save();
    p.setPen(Qt::NoPen);
    p.fillPath(disc, light);
    p.fillPath(yin, dark);
    // Each seed lies in the head of the other colour, the dark one above and the light one below.
    p.setBrush(dark);
    p.drawEllipse(QPointF(c.x(), c.y() - r / 2), r / 7, r / 7);
    p.setBrush(light);
    p.drawEllipse(QPointF(c.x(), c.y() + r / 2), r / 7, r / 7);
    p.restore();
}

QPixmap sharpCanvas(const QSize &logical, const QColor &fill)
{
    constexpr qreal ratio = 3.0;
    // A size of 10 x 10 holds 30 x 30 device pixels. As the ratio is set on the pixmap, a painter
    // on it still works in logical coordinates.
    QPixmap pm(logical * ratio);
    pm.setDevicePixelRatio(ratio);
    pm.fill(fill);
    return pm;
}

void paintFittedText(
    QPainter &p, const QRectF &box, const QString &text, const QColor &fill, const QString &family, bool bold)
{
    // With keepEm off the text may grow until its ink touches the box, so a flat sign such as 一
    // spans the whole width.
    drawText(p, box, text, fill, family, bold, QColor(), 0, false);
}

} // namespace QvPictures
