#pragma once
// The few control kinds every window is built from, with the behaviours the
// windows rely on: lists whose click handler runs on the user's click or key
// and on setListIndex (also when the item is already selected), never on
// focus, showing or filling; items that carry an integer datum,
// 3-D panels with click and double-click, picture buttons known by tooltip,
// and geometry in twips.

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

#include "QvColours.h"
#include "QvRuntime.h"

// objectName of a control-array element: "Label2(0)".
QString qvArrayName(const QString &base, int index);

// A word-wrapped label placed by twips, its text from the top left.
QLabel *qvLabel(
    QWidget *parent, const QString &name, int left, int top, int width, int height, const QString &text = QString());

// A bold heading placed like qvLabel.
QLabel *qvHeading(
    QWidget *parent, const QString &name, int left, int top, int width, int height, const QString &text = QString());

// Places a widget by twips (left, top, width, height).
void qvPlaceTwips(QWidget *w, int left, int top, int width, int height);
// The font a design names ("MS Sans Serif" 8.25, "Arial" 12 bold ...), mapped to
// an installed face of the same metrics, sized in pixels as on a 96 dpi screen.
QFont qvFont(const QString &family, double points, bool bold = false);
// A colour of the data model (red in the low byte) as a QColor.
QColor qvColor(QvRuntime::QvColour c);
// Sets a widget's text colour / background colour.
void qvSetForeColour(QWidget *w, QvRuntime::QvColour c);
void qvSetBackColour(QWidget *w, QvRuntime::QvColour c);

// List box: items carry an integer datum. listClicked stands for the user's
// choice: a mouse click or drag, a navigation or type-ahead key in the list,
// or setListIndex. Rows made current from code in any other way, by a focus-in
// or by removing items raise nothing.
class QvListBox : public QListWidget {
    Q_OBJECT
public:
    explicit QvListBox(QWidget *parent = nullptr);
    int addItemData(const QString &text, int datum);
    int itemDatum(int row) const;
    int listIndex() const { return currentRow(); }
    // Selects a row as a user's click would, always raising listClicked.
    void setListIndex(int row);
    // Sorted like the classic sorted list box: case- and accent-insensitive (CompareListTexts).
    void setSortedList(bool sorted) { m_sorted = sorted; }
signals:
    void listClicked();
    void listDoubleClicked();

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void focusInEvent(QFocusEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;

private:
    bool m_sorted = false;
    bool m_inCode = false;
    // Set while the user's mouse or key event is handled (restored however the handler ends).
    bool m_byUser = false;
};

// Combo box: items carry an integer datum. listClicked stands for the user's
// choice (Qt's activated: a pick from the list, a key or the wheel) or
// setListIndex. Filling an empty box leaves it with nothing chosen, where Qt
// would choose the first item.
class QvComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit QvComboBox(QWidget *parent = nullptr);
    int addItemData(const QString &text, int datum);
    int itemDatum(int row) const;
    int listIndex() const { return currentIndex(); }
    void setListIndex(int row);
    void setSortedList(bool sorted) { m_sorted = sorted; }
signals:
    void listClicked();

private:
    bool m_sorted = false;
    bool m_inCode = false;
};

// 3-D panel: a label with a bevel, a click and a double-click.
class QvPanel : public QLabel {
    Q_OBJECT
public:
    enum Bevel { None, Raised, Inset };
    explicit QvPanel(QWidget *parent = nullptr, Bevel bevel = Inset);
    void setBevel(Bevel bevel);
signals:
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
};

// A picture that can be clicked and double-clicked (image controls).
class QvImage : public QLabel {
    Q_OBJECT
public:
    explicit QvImage(QWidget *parent = nullptr);
    // Stretch the picture to the control's size.
    void setStretch(bool on) { setScaledContents(on); }
signals:
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
};

// Picture button: no caption, known to the user by its tooltip.
class QvPictureButton : public QToolButton {
    Q_OBJECT
public:
    explicit QvPictureButton(QWidget *parent = nullptr);
    void setPicture(const QPixmap &pm);
};
