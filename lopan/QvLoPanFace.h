#pragma once
// The Lo Pan compass face, drawn by the program (South at the top, East on
// the left), and the picture control that shows it: the face is drawn once
// into a pixmap for the control's size, so that a mouse move or a new pointer
// only repaints the lines over it. Positions are in twips of the picture.
// Also the copying of star panels (caption, colours, tooltip) between windows.

#include <QLineF>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include "QvRuntime.h"

class QLabel;
class QPainter;

// A line control: a straight line in twips of its picture, red, of a pen width.
class QvLine : public QObject {
    Q_OBJECT
public:
    QvLine(QObject *parent, const QString &name, int width);
    QLineF twips;
    bool visible = true;
    int width = 1;
};

// Draws the face in a square of side 2 * radius around centre (device-independent pixels).
// The chart's face keeps only the outer rings, leaving the middle for the nine palaces.
enum class QvFaceStyle { Full, Chart };
void qvPaintLoPanFace(QPainter &p, const QPointF &centre, qreal radius, QvFaceStyle style = QvFaceStyle::Full);

// The stretched compass picture: the face around (centre, centre) twips with
// the given radius, and the lines drawn over it.
class QvCompassFace : public QWidget {
    Q_OBJECT
public:
    QvCompassFace(QWidget *parent, const QString &name, float centreTwips, float radiusTwips,
        QvFaceStyle style = QvFaceStyle::Full);
    void addLine(QvLine *line) { m_lines.append(line); }
    // Drops the cached face, as when the size changes.
    void invalidateFace() { m_face = QPixmap(); }
    const QPixmap &face();

signals:
    void pressed(const QPointF &twips);
    void moved(const QPointF &twips);
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;

private:
    float m_centre;
    float m_radius;
    QvFaceStyle m_style;
    QPixmap m_face;
    QList<QPointer<QvLine>> m_lines;
};

// Star panels: a panel takes caption, text and back colour and tooltip from another.
QvRuntime::QvColour qvForeOf(const QWidget *w);
QvRuntime::QvColour qvBackOf(const QWidget *w);
void qvSetPanel(
    QLabel *panel, const QString &caption, QvRuntime::QvColour fore, QvRuntime::QvColour back, const QString &tooltip);
void qvCopyPanel(const QLabel *from, QLabel *to);
