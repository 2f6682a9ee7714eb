#pragma once
// What the reference topic pages, the topic browser and the tip dialog share:
// the Feng and Shui seals, the red heading with the topic title, the Close
// button, and the small drawn pictures of the pages.

#include <QPixmap>
#include <QString>

#include "QvDialog.h"
#include "QvRuntime.h"

class QLabel;
class QPushButton;
class QPainter;
class QRectF;
class QColor;

namespace QvTopicLook {

// The seal of the character Feng (0) or Shui (1), px pixels square.
QPixmap seal(int which, int px);
// Adds the two seals Image9(0) and Image9(1) with their tooltips, one above the other.
void addSeals(QWidget *parent, int left, int top, int size = 480, int gap = 60);

// A yin and yang disc on a clear ground, px pixels square.
QPixmap yinYang(int px);
// A trigram (TrigramIndex) as three lines on a clear ground, px pixels square.
QPixmap trigram(int index, int px, const QColor &colour);
// An open book, px pixels square: the picture of a "Read Topic" button.
QPixmap bookPicture(int px);
// The heading of a topic page: the red one-line label across the top (left
// 660, top 60, 5295 x 315 twips) with yellow text, and the Feng and Shui seals
// Image9(0) and Image9(1) side by side in the corner before it. Every page
// takes this one heading, so they all look alike.
QLabel *addPageHeading(QWidget *page, const QString &name, const QString &text = QString());
// Shows a topic title in a one-line heading, in a smaller font when a long
// title would not fit the heading's width in its own.
void setHeading(QLabel *heading, const QString &title);
// The character or characters fitted into box.
void drawFitted(QPainter &p, const QRectF &box, const QString &text, const QColor &colour, bool cjk = true);

} // namespace QvTopicLook

// A reference page: a fixed dialog of 6030 x 3915 twips with the red heading
// that shows TopicTitle, the two seals in the top left corner and "&Close" at
// the bottom right. The page adds its reading texts and pictures, then calls
// load().
class QvTopicPage : public QvDialog {
    Q_OBJECT
public:
    QvTopicPage(const QString &name, const QString &headingName, const QString &caption, QvRuntime::QvColour back,
        QWidget *parent = nullptr);

protected:
    // Centres the page over the main window and shows TopicTitle as its heading.
    void load();
    // A reading label placed in twips, word-wrapped, in the page's reading font.
    QLabel *reading(const QString &name, int left, int top, int width, int height, const QString &text,
        QvRuntime::QvColour colour = QvRuntime::QvColour(0));
    // A picture label placed in twips.
    QLabel *picture(const QString &name, int left, int top, int width, int height, const QPixmap &pm,
        const QString &tooltip = QString());
    QPushButton *closeButton() const { return m_close; }

private:
    QLabel *m_heading = nullptr;
    QPushButton *m_close = nullptr;
};
