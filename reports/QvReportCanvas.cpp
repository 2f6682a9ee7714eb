#include "QvReportCanvas.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {
// A device of 1440 dots an inch: its pixels are twips.
const QPaintDevice &twipsDevice()
{
    static QImage device = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        const int dotsPerMetre = qRound(1440 / 0.0254);
        img.setDotsPerMeterX(dotsPerMetre);
        img.setDotsPerMeterY(dotsPerMetre);
        return img;
    }();
    return device;
}
} // namespace

QvReportCanvas::QvReportCanvas(const QRectF &scale)
    : m_scale(scale)
    , m_sheet(scale)
{
}

QvReportCanvas::QvReportCanvas(const QPageLayout &layout)
{
    // The painter's origin is the top left of the printable area.
    const QRectF paper = layout.fullRect(QPageLayout::Point);
    const QRectF paint = layout.paintRect(QPageLayout::Point);
    constexpr double twipsPerPoint = 20;
    m_scale = QRectF(0, 0, paint.width() * twipsPerPoint, paint.height() * twipsPerPoint);
    m_sheet = QRectF(-paint.left() * twipsPerPoint, -paint.top() * twipsPerPoint, paper.width() * twipsPerPoint,
        paper.height() * twipsPerPoint);
}

QFont QvReportCanvas::font() const
{
    QFont f(m_family);
    f.setPointSizeF(m_points);
    f.setBold(m_bold);
    return f;
}

void QvReportCanvas::setFont(const QString &family, double points, bool bold)
{
    m_family = family;
    m_points = points;
    m_bold = bold;
}

double QvReportCanvas::textWidth(const QString &text) const
{
    return QFontMetricsF(font(), &twipsDevice()).horizontalAdvance(text);
}

double QvReportCanvas::textHeight(const QString &) const
{
    return QFontMetricsF(font(), &twipsDevice()).height();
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
        case QvReportOp::Text: {
            QFont f(op.family);
            f.setPointSizeF(op.points);
            f.setBold(op.bold);
            lowest = qMax(lowest, op.at.y() + QFontMetricsF(f, &twipsDevice()).height());
            break;
        }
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
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const QvReportOp &op : m_ops) {
        switch (op.kind) {
        case QvReportOp::Text: {
            QFont f(op.family);
            f.setPointSizeF(op.points);
            f.setBold(op.bold);
            p.setFont(f);
            p.setPen(Qt::black);
            const QFontMetricsF m(f, p.device());
            p.drawText(QPointF(op.at.x() * k, op.at.y() * k + m.ascent()), op.text);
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
