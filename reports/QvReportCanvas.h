#pragma once
// The page a report draws on, in twips from the top left of the printable
// area. Every drawing is recorded first and painted on the printer only when
// the whole report has run, so a report that fails part way sends nothing.
// Text is measured as the printer will print it, in a fixed fine unit that
// no printer's resolution rounds. A printable area smaller than the reports' design
// is laid out on a larger page and printed smaller, evenly, in its middle: inside wide
// margins the page of the whole sheet, on a small sheet its printable area enlarged.

#include <QFont>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

struct QvReportOp {
    enum Kind { Text, Picture, Line };
    Kind kind = Text;
    QPointF at; // top left of a text or picture; start of a line
    QPointF to; // end of a line
    QString text;
    QString family;
    double points = 0;
    bool bold = false;
    QImage image;
    QSizeF size; // a picture's size on the page
    double clipHeight = 0; // a picture's source height shown, in twips
    bool dashed = false;
    double lineWidth = 0; // twips; 0 a hairline
};

class QvReportCanvas {
public:
    // scale: the printable area in twips (left and top 0 on a real printer).
    explicit QvReportCanvas(const QRectF &scale);
    // A printer's page: its printable area, with the sheet around it.
    explicit QvReportCanvas(const QPageLayout &layout);
    virtual ~QvReportCanvas() = default;

    // The least printable area, in twips, every report is laid out for: what an A4 sheet
    // leaves inside a quarter inch at its sides and a Letter sheet inside half an inch at its head and foot.
    static constexpr double DesignWidth = 559 * 20;
    static constexpr double DesignHeight = 720 * 20;
    // Below this the body's 10-point text prints under 4.5 points.
    static constexpr double SmallestScale = 0.45;
    // How much smaller than laid out a page prints in this printable area: 1 where the design
    // fits, as on A4 and Letter inside a printer's usual margins.
    static double pageScale(const QPageLayout &layout);

    // The area the report lays its page out on, in twips: the printable area; where that is
    // smaller than the design, the whole sheet when it holds the design (as with wide margins),
    // else the printable area's shape enlarged to the design's size.
    QRectF scale() const { return m_scale; }
    // Where the top left of scale() prints, in printed twips from the top left of the printable area.
    QPointF origin() const { return m_origin; }
    // The whole sheet in the same twips; the printable area itself when the sheet is not known.
    QRectF sheet() const { return m_sheet; }
    double pageScale() const { return m_pageScale; }
    // Whether the page prints large enough to be read.
    bool legible() const { return m_pageScale >= SmallestScale; }

    virtual void setFont(const QString &family, double points, bool bold);
    QString fontFamily() const { return m_family; }
    double fontPoints() const { return m_points; }
    bool fontBold() const { return m_bold; }
    double textWidth(const QString &text) const;
    double textHeight(const QString &text) const;

    virtual void drawText(double x, double y, const QString &text);
    // A picture with its top left at (x, y), size twips on the page, of which only the
    // top clipHeight twips show. A null picture draws nothing.
    virtual void drawPicture(const QImage &image, double x, double y, const QSizeF &size, double clipHeight);
    virtual void drawLine(const QPointF &from, const QPointF &to, bool dashed = false, double width = 0);

    const QList<QvReportOp> &ops() const { return m_ops; }
    // The lowest point drawn by the drawings from index from on.
    double bottom(int from) const;
    // Draws the drawings from index from on smaller by factor, towards origin.
    void shrink(int from, const QPointF &origin, double factor);
    // Paints the recorded page, scaled to the paper; deviceUnitsPerTwip converts twips to the device.
    void replay(QPainter &p, double deviceUnitsPerTwip) const;

private:
    QFont font() const;

    QRectF m_scale;
    QRectF m_sheet;
    double m_pageScale = 1;
    QPointF m_origin;
    QString m_family;
    double m_points = 10;
    bool m_bold = false;
    QList<QvReportOp> m_ops;
};
