#pragma once
// The frame every computed topic page shares: a fixed dialog of 6030 twips
// wide, the red heading with yellow text across the top, the Feng and Shui
// seals in the top left corner and "&Close" at the bottom right, centred over
// the main window. Also the pieces several pages are made of: reading labels,
// the Lo Shu grid of nine panels and the column of rated labels.

#include <QString>

#include "QvDialog.h"
#include "QvRuntime.h"

class QLabel;
class QPushButton;
class QvPanel;
class QvImage;

class QvComputedPage : public QvDialog {
    Q_OBJECT
public:
    struct Frame {
        QString name; // the window's name
        QString caption; // title bar
        QvRuntime::QvColour back = 0xC0E0FF;
        QString headingName = QStringLiteral("Label1");
        QString heading; // the designed heading text
        QString closeName = QStringLiteral("Command3");
        int heightTwips = 3915;
    };
    QvComputedPage(const Frame &frame, QWidget *parent);

    QLabel *headingLabel() const { return m_heading; }

protected:
    // The heading shows the title the opener set (pages without a fixed heading).
    void showTopicTitle();
    // A reading label placed in twips, word-wrapped, with an optional colour and weight.
    QLabel *reading(const QString &name, int left, int top, int width, int height, const QString &text,
        QvRuntime::QvColour colour = 0, bool bold = false, bool coloured = false);
    // The nine Lo Shu panels SSPanel1(0..8) in PalaceIndex order, South at the top,
    // each 375 twips square, its top left corner at (left, top).
    void addLoShuGrid(int left, int top, bool withTooltips);
    // Rated labels Label4(k): the name before the colon, the reading after it as
    // tooltip, the back colour by the rating through the active palette.
    QLabel *ratedLabel(int k, const QString &text, int rating, int left, int top, int width, int height);

private:
    QLabel *m_heading = nullptr;
};
