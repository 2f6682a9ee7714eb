/*
 * Supplies the shared look of the topic pages: painted seals, symbols and book picture, the red
 * heading bar, and the page class that topics derive from. The free functions paint into
 * transparent double-resolution pixmaps or place labels on a page. A QvTopicPage starts with a
 * blank heading and a Close button; the derived constructor adds texts and pictures with reading()
 * and picture(), then calls load(), which runs the load hook, centres the window and writes the
 * title.
 */
#include "QvTopicLook.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include "QvControls.h"
#include "QvGlobal.h"
#include "QvPictures.h"

using QvRuntime::QvColour;
using QvRuntime::twipsToPixels;

namespace {
const QColor SealRed(178, 34, 34);
const QColor Ivory(255, 248, 230);
constexpr QvColour Yellow = 0x00FFFF;
constexpr QvColour Red = 0x0000FF;

// Pictures are drawn at twice the screen resolution so they stay sharp when scaled.
QPixmap canvas(int px)
{
    QPixmap pm(px * 2, px * 2);
    pm.setDevicePixelRatio(2.0);
    pm.fill(Qt::transparent);
    return pm;
}
} // namespace

namespace QvTopicLook {

void drawFitted(QPainter &p, const QRectF &box, const QString &text, const QColor &colour, bool cjk)
{
    QFont f(cjk ? QvPictures::cjkFamily() : QStringLiteral("DejaVu Serif"));
    f.setPointSizeF(100);
    f.setBold(true);
    QPainterPath path;
    // The text becomes an outline first, because its ink bounds, not the font's line box, decide
    // size and centring.
    path.addText(0, 0, f, text);
    const QRectF ink = path.boundingRect();
    // Empty or blank text has no ink, and the scale below would divide by zero.
    if (ink.isEmpty())
        return;
    // The smaller ratio keeps the proportions inside the box: ink of 120 by 100 in a box of 60 by
    // 64 gives 0.5 and 0.64, so 0.5 is used.
    const qreal s = std::min(box.width() / ink.width(), box.height() / ink.height());
    QTransform t;
    // The last call acts on points first: the ink's centre moves to the origin, is scaled there,
    // then moves to the box's centre.
    t.translate(box.center().x(), box.center().y());
    t.scale(s, s);
    t.translate(-ink.center().x(), -ink.center().y());
    p.fillPath(t.map(path), colour);
}

QPixmap seal(int which, int px)
{
    QPixmap pm = canvas(px);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on the seal is drawn in a square of 100 units, whatever px is.
    p.scale(px / 100.0, px / 100.0);
    p.setPen(Qt::NoPen);
    p.setBrush(SealRed);
    p.drawRoundedRect(QRectF(4, 4, 92, 92), 8, 8);
    p.setPen(QPen(Ivory, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(11, 11, 78, 78), 4, 4);
    drawFitted(p, QRectF(20, 18, 60, 64), which == 0 ? QStringLiteral("風") : QStringLiteral("水"), Ivory);
    return pm;
}

void addSeals(QWidget *parent, int left, int top, int size, int gap)
{
    static const char *const tips[2] = { "Feng - 'Wind'", "Shui - 'Water'" };
    for (int k = 0; k < 2; ++k) {
        auto *s = new QLabel(parent);
        s->setObjectName(qvArrayName(QStringLiteral("Image9"), k));
        s->setPixmap(seal(k, twipsToPixels(size)));
        s->setToolTip(QString::fromLatin1(tips[k]));
        // The second seal sits one size and one gap lower: size 480 and gap 90 from a top of 120
        // put it at 690.
        qvPlaceTwips(s, left, top + (size + gap) * k, size, size);
    }
}

QLabel *addPageHeading(QWidget *page, const QString &name, const QString &text)
{
    auto *heading = new QLabel(page);
    heading->setObjectName(name);
    heading->setAlignment(Qt::AlignCenter);
    heading->setAutoFillBackground(true);
    heading->setFrameStyle(QFrame::Box | QFrame::Plain);
    heading->setFont(qvFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    qvSetForeColour(heading, Yellow);
    qvSetBackColour(heading, Red);
    // The bar gets its size before setHeading(), which measures the width to fit the text.
    qvPlaceTwips(heading, 660, 60, 5295, 315);
    if (!text.isEmpty())
        setHeading(heading, text);

    // The seals stand in the heading's row, each as tall as the heading's text band.
    static const char *const tips[2] = { "Feng - 'Wind'", "Shui - 'Water'" };
    for (int k = 0; k < 2; ++k) {
        auto *s = new QLabel(page);
        s->setObjectName(qvArrayName(QStringLiteral("Image9"), k));
        s->setPixmap(seal(k, twipsToPixels(285)));
        s->setToolTip(QString::fromLatin1(tips[k]));
        qvPlaceTwips(s, 60 + 300 * k, 75, 285, 285);
    }
    return heading;
}

QPixmap yinYang(int px)
{
    QPixmap pm = canvas(px);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The radius stops 1.5 short of the edge, so the 1.2 wide outline, reaching 0.6 beyond it, is
    // not cut off.
    const qreal r = px / 2.0 - 1.5;
    QvPictures::paintYinYang(p, QPointF(px / 2.0, px / 2.0), r, QColor(20, 20, 20), QColor(250, 250, 250));
    p.setPen(QPen(QColor(20, 20, 20), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(px / 2.0, px / 2.0), r, r);
    return pm;
}

QPixmap trigram(int index, int px, const QColor &colour)
{
    QPixmap pm = canvas(px);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QvPictures::paintLines(
        p, QRectF(px * 0.1, px * 0.15, px * 0.8, px * 0.7), QvPictures::trigramLines(index), 3, colour);
    return pm;
}

QPixmap bookPicture(int px)
{
    QPixmap pm = canvas(px);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(px / 100.0, px / 100.0);
    // Two pages bound at the middle, a red cover showing beneath them.
    p.setPen(Qt::NoPen);
    p.setBrush(SealRed);
    p.drawRoundedRect(QRectF(6, 22, 88, 62), 4, 4);
    p.setPen(QPen(QColor(90, 60, 30), 1.5));
    p.setBrush(Ivory);
    // The sign mirrors the page about the spine at 50: the outer edges fall at 8 and 92.
    for (const int side : { -1, 1 }) {
        QPainterPath page;
        page.moveTo(50, 26);
        page.cubicTo(50 + side * 12, 18, 50 + side * 30, 18, 50 + side * 42, 22);
        page.lineTo(50 + side * 42, 76);
        page.cubicTo(50 + side * 30, 72, 50 + side * 12, 72, 50, 80);
        page.closeSubpath();
        p.drawPath(page);
        p.setPen(QPen(QColor(60, 60, 120), 1.2));
        for (int line = 0; line < 5; ++line) {
            const qreal y = 34 + line * 9;
            p.drawLine(QPointF(50 + side * 8, y), QPointF(50 + side * 36, y - 2));
        }
        // Restores the outline pen for the second page, since the text lines changed it.
        p.setPen(QPen(QColor(90, 60, 30), 1.5));
    }
    return pm;
}

} // namespace QvTopicLook

QvTopicPage::QvTopicPage(
    const QString &name, const QString &headingName, const QString &caption, QvColour back, QWidget *parent)
    : QvDialog(name, parent)
{
    setWindowTitle(caption);
    setClientTwips(6030, 3915);
    setAutoFillBackground(true);
    qvSetBackColour(this, back);

    m_heading = QvTopicLook::addPageHeading(this, headingName);

    m_close = new QPushButton(QStringLiteral("&Close"), this);
    m_close->setObjectName(QStringLiteral("Command3"));
    m_close->setDefault(true);
    qvPlaceTwips(m_close, 4680, 3480, 1275, 375);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
}

void QvTopicLook::setHeading(QLabel *heading, const QString &title)
{
    // The first call stores the original font on the label, so that each later title shrinks from
    // the design size and not from the last reduced one.
    QVariant design = heading->property("designFont");
    if (!design.isValid()) {
        design = heading->font();
        heading->setProperty("designFont", design);
    }
    QFont f = design.value<QFont>();
    // The frame and the label's indent beside it take their share of the width.
    const int room = heading->contentsRect().width() - QFontMetrics(f).horizontalAdvance(QLatin1Char('x'));
    // Shrinks by single pixels and stops at 9, even if a long title is still too wide. A font set
    // in points reports a pixel size of -1 and is left unchanged.
    while (QFontMetrics(f).horizontalAdvance(title) > room && f.pixelSize() > 9)
        f.setPixelSize(f.pixelSize() - 1);
    heading->setFont(f);
    heading->setText(title);
}

void QvTopicPage::load()
{
    QvGlobal::FormLoadHook();
    centreOverMain();
    QvTopicLook::setHeading(m_heading, QvGlobal::TopicTitle);
}

QLabel *QvTopicPage::reading(
    const QString &name, int left, int top, int width, int height, const QString &text, QvColour colour)
{
    QLabel *l = qvLabel(this, name, left, top, width, height, text);
    // Colour 0 keeps the label's own colour, so black cannot be asked for explicitly.
    if (colour != 0)
        qvSetForeColour(l, colour);
    return l;
}

QLabel *QvTopicPage::picture(
    const QString &name, int left, int top, int width, int height, const QPixmap &pm, const QString &tooltip)
{
    auto *l = new QvImage(this);
    l->setObjectName(name);
    l->setStretch(true);
    l->setPixmap(pm);
    l->setToolTip(tooltip);
    qvPlaceTwips(l, left, top, width, height);
    return l;
}
