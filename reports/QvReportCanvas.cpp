#include "QvReportCanvas.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {
// Text is measured and printed in units of a sixteenth of a twip, with the font's size a whole
// number of them. A printer rounds a font's size to its whole dots: a 10-point line laid out at
// 1200 dots an inch came out a fifth of a percent wider than measured, past the margin it was fitted to.
constexpr double Fine = 16;

QFont fineFont(const QString &family, double points, bool bold)
{
    QFont f(family);
    f.setPixelSize(qMax(1, qRound(points * 20 * Fine)));
    f.setBold(bold);
    return f;
}
} // namespace

QvReportCanvas::QvReportCanvas(const QRectF &scale)
    : m_scale(scale)
    , m_sheet(scale)
{
}

namespace {
constexpr double TwipsPerPoint = 20;

// Where a page of this layout is laid out, in twips, and how it prints in the printable area.
struct Fit {
    QRectF area; // what the report lays its page out on
    QRectF sheet; // the whole sheet in the same twips
    double scale = 1; // printed size over laid-out size
    QPointF origin; // where the area's top left prints, in twips from the printable area's
};

Fit fitOf(const QPageLayout &layout)
{
    const QRectF paper = layout.fullRect(QPageLayout::Point);
    const QRectF paint = layout.paintRect(QPageLayout::Point);
    const QSizeF printable = paint.size() * TwipsPerPoint;
    const QSizeF sheet = paper.size() * TwipsPerPoint;
    const double width = QvReportCanvas::DesignWidth;
    const double height = QvReportCanvas::DesignHeight;
    Fit fit;
    // What decides is the area the printer prints on, not the sheet: an A4 sheet with inch-wide
    // margins is as narrow as a small one, and laid out on it the page's words would crowd across.
    if (printable.width() >= width && printable.height() >= height) {
        fit.area = QRectF(QPointF(0, 0), printable);
        fit.sheet = QRectF(-paint.topLeft() * TwipsPerPoint, sheet);
        return fit;
    }
    if (sheet.width() >= width && sheet.height() >= height) {
        // Wide margins on a sheet that holds the design: the page of the sheet without them,
        // printed smaller by one factor across and down, in the middle of the printable area.
        fit.area = QRectF(QPointF(0, 0), sheet);
        fit.sheet = fit.area;
        fit.scale = qMin(printable.width() / sheet.width(), printable.height() / sheet.height());
    } else {
        // A sheet smaller than the design: the printable area's own shape, enlarged to the
        // design, printed smaller to fill it.
        fit.scale = qMin(printable.width() / width, printable.height() / height);
        const double twips = 1 / qMax(fit.scale, 1e-3);
        fit.area = QRectF(QPointF(0, 0), printable * twips);
        fit.sheet = QRectF(-paint.topLeft() * TwipsPerPoint * twips, sheet * twips);
    }
    const QSizeF printed = fit.area.size() * fit.scale;
    fit.origin = QPointF((printable.width() - printed.width()) / 2, (printable.height() - printed.height()) / 2);
    return fit;
}
} // namespace

double QvReportCanvas::pageScale(const QPageLayout &layout)
{
    return fitOf(layout).scale;
}

QvReportCanvas::QvReportCanvas(const QPageLayout &layout)
{
    // The painter's origin is the top left of the printable area. In a small printable area the
    // page is laid out as on a larger one and printed smaller, width and height alike, so that
    // words keep their places relative to each other and to the pictures.
    const Fit fit = fitOf(layout);
    m_scale = fit.area;
    m_sheet = fit.sheet;
    m_pageScale = fit.scale;
    m_origin = fit.origin;
}

QFont QvReportCanvas::font() const
{
    return fineFont(m_family, m_points, m_bold);
}

void QvReportCanvas::setFont(const QString &family, double points, bool bold)
{
    m_family = family;
    m_points = points;
    m_bold = bold;
}

double QvReportCanvas::textWidth(const QString &text) const
{
    return QFontMetricsF(font()).horizontalAdvance(text) / Fine;
}

double QvReportCanvas::textHeight(const QString &) const
{
    return QFontMetricsF(font()).height() / Fine;
}

void QvReportCanvas::drawText(double x, double y, const QString &text)
{
    QvReportOp op;
    op.kind = QvReportOp::Text;
    op.at = QPointF(x, y);
    op.text = text;
    op.family = m_family;
    op.points = m_points;
    op.bold = m_bold;
    m_ops.append(op);
}

void QvReportCanvas::drawPicture(const QImage &image, double x, double y, const QSizeF &size, double clipHeight)
{
    if (image.isNull())
        return;
    QvReportOp op;
    op.kind = QvReportOp::Picture;
    op.at = QPointF(x, y);
    op.image = image;
    op.size = size;
    op.clipHeight = qMin(clipHeight, size.height());
    m_ops.append(op);
}

void QvReportCanvas::drawLine(const QPointF &from, const QPointF &to, bool dashed, double width)
{
    QvReportOp op;
    op.kind = QvReportOp::Line;
    op.at = from;
    op.to = to;
    op.dashed = dashed;
    op.lineWidth = width;
    m_ops.append(op);
}

double QvReportCanvas::bottom(int from) const
{
    double lowest = m_scale.top();
    for (int i = from; i < m_ops.size(); ++i) {
        const QvReportOp &op = m_ops.at(i);
        switch (op.kind) {
        case QvReportOp::Text:
            lowest = qMax(lowest, op.at.y() + QFontMetricsF(fineFont(op.family, op.points, op.bold)).height() / Fine);
            break;
        case QvReportOp::Picture:
            lowest = qMax(lowest, op.at.y() + op.clipHeight);
            break;
        case QvReportOp::Line:
            lowest = qMax(lowest, qMax(op.at.y(), op.to.y()));
            break;
        }
    }
    return lowest;
}

void QvReportCanvas::shrink(int from, const QPointF &origin, double factor)
{
    const auto moved = [&](const QPointF &p) { return origin + (p - origin) * factor; };
    for (int i = from; i < m_ops.size(); ++i) {
        QvReportOp &op = m_ops[i];
        op.at = moved(op.at);
        op.to = moved(op.to);
        op.points *= factor;
        op.size *= factor;
        op.clipHeight *= factor;
        op.lineWidth *= factor;
    }
}

void QvReportCanvas::replay(QPainter &p, double k) const
{
    p.save();
    p.translate(m_origin * k);
    p.scale(m_pageScale, m_pageScale);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const QvReportOp &op : m_ops) {
        switch (op.kind) {
        case QvReportOp::Text: {
            const QFont f = fineFont(op.family, op.points, op.bold);
            p.save();
            p.scale(k / Fine, k / Fine);
            p.setFont(f);
            p.setPen(Qt::black);
            p.drawText(QPointF(op.at.x() * Fine, op.at.y() * Fine + QFontMetricsF(f).ascent()), op.text);
            p.restore();
            break;
        }
        case QvReportOp::Picture: {
            const double shown = op.size.height() > 0 ? op.clipHeight / op.size.height() : 1.0;
            const QRectF source(0, 0, op.image.width(), op.image.height() * shown);
            const QRectF target(op.at.x() * k, op.at.y() * k, op.size.width() * k, op.clipHeight * k);
            p.drawImage(target, op.image, source);
            break;
        }
        case QvReportOp::Line: {
            QPen pen(Qt::black, op.lineWidth > 0 ? op.lineWidth * k : 0);
            if (op.dashed) {
                // A hairline's dashes would be device pixels long and print as a solid line:
                // a half-point line dashed 6 points on, 4 off.
                pen.setWidthF((op.lineWidth > 0 ? op.lineWidth : 10) * k);
                pen.setDashPattern({ 12, 8 });
            }
            p.setPen(pen);
            p.drawLine(op.at * k, op.to * k);
            break;
        }
        }
    }
    p.restore();
}
