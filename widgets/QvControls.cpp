/*
 * Gives the windows their common building blocks: helpers that name, place, font and colour
 * widgets in twips and QvColour values, and thin classes over Qt's list, combo box, label and tool
 * button. The list and combo boxes add listClicked, which reports a choice by the user or a call
 * of setListIndex(), but not a plain setCurrentRow() or setCurrentIndex() made outside the user's
 * input. In the list box m_byUser marks the time a key or mouse event is being handled, and
 * m_inCode holds the signal back while the class itself moves the row.
 */
#include "QvControls.h"

#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>

#include "QvHelpers.h"

using namespace QvRuntime;

// ("Label5", 0) gives "Label5(0)". Pages look widgets up by this exact text, so the form must not
// change.
QString qvArrayName(const QString &base, int index)
{
    return base + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

QLabel *qvLabel(QWidget *parent, const QString &name, int left, int top, int width, int height, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    qvPlaceTwips(label, left, top, width, height);
    return label;
}

// Changes only the weight of the label's present font, keeping its face and size.
QLabel *qvHeading(QWidget *parent, const QString &name, int left, int top, int width, int height, const QString &text)
{
    QLabel *label = qvLabel(parent, name, left, top, width, height, text);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

// Positions are relative to the parent widget. Each of the four values is converted by itself, so
// the right edge is the sum of two converted values.
void qvPlaceTwips(QWidget *w, int left, int top, int width, int height)
{
    w->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

// Maps common Windows faces to the Liberation family, whatever their letter case; a face not
// listed is passed on as it is.
QFont qvFont(const QString &family, double points, bool bold)
{
    QString face = family;
    const QString f = family.toLower();
    if (f == QLatin1String("ms sans serif") || f == QLatin1String("arial") || f == QLatin1String("tahoma")
        || f == QLatin1String("verdana"))
        face = QStringLiteral("Liberation Sans");
    else if (f == QLatin1String("times new roman") || f == QLatin1String("ms serif"))
        face = QStringLiteral("Liberation Serif");
    else if (f == QLatin1String("courier new") || f == QLatin1String("courier"))
        face = QStringLiteral("Liberation Mono");
    QFont font(face);
    // Set in pixels at 96 to the inch, so the screen's own resolution does not alter the text
    // size: 8.25 points gives 11 pixels, and 10 points gives 13.33, rounded to 13.
    font.setPixelSize(static_cast<int>(roundHalfEven(points * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}

QColor qvColor(QvColour c)
{
    return QColor(colourRed(c), colourGreen(c), colourBlue(c));
}

void qvSetForeColour(QWidget *w, QvColour c)
{
    // Only the enabled groups: a disabled control keeps its greyed text.
    QPalette p = w->palette();
    // Labels, lists and buttons draw their text with different palette roles, so all three are set
    // and one call serves any of them.
    for (const QPalette::ColorGroup g : { QPalette::Active, QPalette::Inactive }) {
        p.setColor(g, QPalette::WindowText, qvColor(c));
        p.setColor(g, QPalette::Text, qvColor(c));
        p.setColor(g, QPalette::ButtonText, qvColor(c));
    }
    w->setPalette(p);
}

void qvSetBackColour(QWidget *w, QvColour c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, qvColor(c));
    p.setColor(QPalette::Base, qvColor(c));
    p.setColor(QPalette::Button, qvColor(c));
    w->setPalette(p);
    // A child widget does not normally paint its Window colour, so the new colour would not show
    // on a label without this.
    w->setAutoFillBackground(true);
}

namespace {
// Position for a new item in a sorted list, after any item that sorts the same.
template <typename TextAt> int sortedPosition(int count, const QString &text, TextAt textAt)
{
    // Relies on the rows being in order already, as it stops at the first one that sorts after
    // text.
    int row = 0;
    while (row < count && QvGlobal::CompareListTexts(textAt(row), text) <= 0)
        ++row;
    return row;
}
} // namespace

QvListBox::QvListBox(QWidget *parent)
    : QListWidget(parent)
{
    // Qt reports every change of row here, whoever caused it, and the two flags pick out the
    // user's. Choosing the row that is already current raises nothing.
    connect(this, &QListWidget::currentRowChanged, this, [this](int) {
        if (m_inCode || !m_byUser)
            return;
        // A handler that moves this list from code is not the user again.
        m_byUser = false;
        emit listClicked();
    });
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *) { emit listDoubleClicked(); });
}

// Returns the row where the item landed, which in a sorted list need not be the last. A later
// insertion can move it, so callers should identify items by datum rather than by a remembered
// row.
int QvListBox::addItemData(const QString &text, int datum)
{
    const int row = m_sorted ? sortedPosition(count(), text, [this](int r) { return item(r)->text(); }) : count();
    auto *it = new QListWidgetItem(text);
    it->setData(Qt::UserRole, datum);
    insertItem(row, it);
    return row;
}

int QvListBox::itemDatum(int row) const
{
    // item() gives null outside the list, so the row is checked before it is used.
    if (row < 0 || row >= count())
        raiseSubscript();
    return item(row)->data(Qt::UserRole).toInt();
}

QModelIndex QvListBox::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // With no row current Qt goes to the first row whatever the key; End goes to the last.
    if (action == MoveEnd && !currentIndex().isValid() && count() > 0)
        return model()->index(count() - 1, 0);
    return QListWidget::moveCursor(action, modifiers);
}

void QvListBox::focusInEvent(QFocusEvent *e)
{
    // Qt makes the first row current when a list without one takes focus; a
    // list shows nobody chosen until the user chooses.
    const bool hadCurrent = currentIndex().isValid();
    QListWidget::focusInEvent(e);
    if (!hadCurrent && currentIndex().isValid()) {
        // Clearing the current index reports a change of row as well; the flag keeps that from
        // being taken for a choice.
        m_inCode = true;
        selectionModel()->clearCurrentIndex();
        m_inCode = false;
    }
}

void QvListBox::keyPressEvent(QKeyEvent *e)
{
    // The base class moves the row inside its handler, so the flag need only last for this call.
    // The rollback puts the former value back on every way out, even after the constructor's
    // handler has cleared it.
    const QScopedValueRollback byUser(m_byUser, true);
    QListWidget::keyPressEvent(e);
}

void QvListBox::mousePressEvent(QMouseEvent *e)
{
    const QScopedValueRollback byUser(m_byUser, true);
    QListWidget::mousePressEvent(e);
}

void QvListBox::mouseMoveEvent(QMouseEvent *e)
{
    // Dragging with the button held can also move the current row.
    const QScopedValueRollback byUser(m_byUser, true);
    QListWidget::mouseMoveEvent(e);
}

void QvListBox::mouseReleaseEvent(QMouseEvent *e)
{
    const QScopedValueRollback byUser(m_byUser, true);
    QListWidget::mouseReleaseEvent(e);
}

void QvListBox::mouseDoubleClickEvent(QMouseEvent *e)
{
    const QScopedValueRollback byUser(m_byUser, true);
    QListWidget::mouseDoubleClickEvent(e);
}

// Accepts -1 for no choice up to count() - 1, and throws for anything else. listClicked is emitted
// exactly once by this call, even when the row is -1 or already current; m_inCode stops the change
// itself from emitting a second one.
void QvListBox::setListIndex(int row)
{
    if (row < -1 || row >= count())
        throw QvError(ErrSubscript, QStringLiteral("Invalid property value"));
    m_inCode = true;
    setCurrentRow(row);
    m_inCode = false;
    emit listClicked();
}

QvComboBox::QvComboBox(QWidget *parent)
    : QComboBox(parent)
{
    // Qt raises activated for the user's choice even when the same item is picked again, so unlike
    // the list box this one reports a repeated choice.
    connect(this, &QComboBox::activated, this, [this](int) {
        if (!m_inCode)
            emit listClicked();
    });
}

int QvComboBox::addItemData(const QString &text, int datum)
{
    const int row = m_sorted ? sortedPosition(count(), text, [this](int r) { return itemText(r); }) : count();
    // Has to be read before the insertion, which may itself make an item current.
    const bool noneChosen = currentIndex() < 0;
    insertItem(row, text, datum);
    // Qt chooses the first item put into an empty box; nobody has chosen it.
    if (noneChosen && currentIndex() >= 0)
        setCurrentIndex(-1); // raises no activated: nothing to hold back
    return row;
}

int QvComboBox::itemDatum(int row) const
{
    if (row < 0 || row >= count())
        raiseSubscript();
    return itemData(row).toInt();
}

// The same contract as in the list box: -1 clears the choice, a row out of range throws, and
// listClicked follows even if nothing changed.
void QvComboBox::setListIndex(int row)
{
    if (row < -1 || row >= count())
        throw QvError(ErrSubscript, QStringLiteral("Invalid property value"));
    m_inCode = true;
    setCurrentIndex(row);
    m_inCode = false;
    emit listClicked();
}

QvPanel::QvPanel(QWidget *parent, Bevel bevel)
    : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setBevel(bevel);
}

void QvPanel::setBevel(Bevel bevel)
{
    switch (bevel) {
    case None:
        setFrameStyle(QFrame::NoFrame);
        break;
    case Raised:
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        break;
    case Inset:
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    }
    setLineWidth(bevel == None ? 0 : 1);
}

void QvPanel::mousePressEvent(QMouseEvent *e)
{
    QLabel::mousePressEvent(e);
    // Reported on the press, not the release. In a quick double click Qt sends the second press as
    // a double-click event, so it raises doubleClicked and not a second clicked.
    if (e->button() == Qt::LeftButton)
        emit clicked();
}

void QvPanel::mouseDoubleClickEvent(QMouseEvent *e)
{
    QLabel::mouseDoubleClickEvent(e);
    if (e->button() == Qt::LeftButton)
        emit doubleClicked();
}

QvImage::QvImage(QWidget *parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
}

void QvImage::mousePressEvent(QMouseEvent *e)
{
    QLabel::mousePressEvent(e);
    // As in QvPanel, so two quick clicks on the symbol of QvYang change its colouring once.
    if (e->button() == Qt::LeftButton)
        emit clicked();
}

void QvImage::mouseDoubleClickEvent(QMouseEvent *e)
{
    QLabel::mouseDoubleClickEvent(e);
    if (e->button() == Qt::LeftButton)
        emit doubleClicked();
}

QvPictureButton::QvPictureButton(QWidget *parent)
    : QToolButton(parent)
{
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setAutoRaise(false);
}

// Fits the icon into the button's size at the time of the call, less 6 pixels each way, and keeps
// its proportions. On a button of 46 by 46 a picture of 64 by 32 is given 40 by 20.
void QvPictureButton::setPicture(const QPixmap &pm)
{
    setIcon(QIcon(pm));
    // In logical pixels: a picture drawn for a finer screen holds more device pixels.
    setIconSize(pm.deviceIndependentSize().toSize().scaled(size() - QSize(6, 6), Qt::KeepAspectRatio));
}
