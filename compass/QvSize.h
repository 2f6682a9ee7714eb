#pragma once
// The feng shui measurement ruler: the category of an object's height,
// length and width on the indoor or outdoor ruler, and the ruler itself drawn
// as ten strips of coloured segments with a pointer read-out.

#include "QvDialog.h"

#include <QPixmap>

#include "QvRuntime.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;

// One strip of the drawn ruler: its drawing is kept, so it survives being
// covered, and the pointer over it is reported.
class QvRulerStrip : public QWidget {
    Q_OBJECT
public:
    explicit QvRulerStrip(QWidget *parent = nullptr);
    // The drawing surface, the strip's own size.
    QPixmap &canvas() { return m_canvas; }
    void clear();
signals:
    void pointerMoved(int x);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;

private:
    QPixmap m_canvas;
};

class QvSize : public QvDialog {
    Q_OBJECT
public:
    explicit QvSize(QWidget *parent = nullptr);

    // Segment (0..9 indoors, 0..7 outdoors) of a length in the given unit; -1 for a negative length.
    static int RulerSegment(float length, bool centimetres, bool outdoors);
    // A typed measurement: true with the value when the text is a plain decimal
    // number of the user's locale (digits with at most one decimal separator).
    static bool ParseMeasurement(const QString &text, float &value);

    // Works out the categories of the typed measurements (the ruler button).
    void showCategories();
    // The read-out for the pointer at x pixels over strip index.
    void pointerAt(int index, int x);

private:
    void optionChosen();
    void drawRuler();
    QString segmentText(int j) const;
    QvRuntime::QvColour segmentColour(int j) const;
    bool centimetres() const;
    bool outdoors() const;

    QTabWidget *m_tabs;
    QLineEdit *m_boxes[3]; // Text1
    QLabel *m_categories[3]; // Label4
    QvRulerStrip *m_strips[10]; // Picture1
    QLabel *m_key[10]; // Label7
    QLabel *m_segment; // Label8
    QLabel *m_length; // Label6
    QLabel *m_meaning; // Label5
    QRadioButton *m_options[4]; // SSOption1
    QLabel *m_help; // Label15
    QString m_indoorTexts[10];
    QvRuntime::QvColour m_indoorColours[10];
    QString m_outdoorTexts[8];
    QvRuntime::QvColour m_outdoorColours[8];
    bool m_loading = true;
};
