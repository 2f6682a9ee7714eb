/*
 * Shows the people held in the QvGlobal state and lets the user pick, add, edit or remove one. The
 * list is sorted, so a row number is not a person's index: each row carries the index as its
 * datum, handlers read it from the selected row, and selectPersonRow finds the row again after a
 * refill. QvAdd is told through PassedIndex what to do and answers through DialogCancelled. In
 * start-up mode the same buttons serve another purpose, and leaving the program goes through
 * endProgram.
 */
#include "QvNames.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "QvControls.h"
#include "QvProgramEnd.h"
#include "QvDirectoryArt.h"
#include "QvHelpers.h"
#include "QvPeople.h"
#include "QvPlatform.h"

using namespace QvGlobal;

namespace {
// The detail labels span 3720 to 6210 twips, which leaves 60 on either side within the frame drawn
// from 3660 to 6270.
constexpr int kDetailLeft = 3720;
constexpr int kDetailWidth = 2490;

// A bordered frame whose own text is its title, centred on the top line.
class TitledFrame : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // Replaces the label's own painting. The top line is drawn in two pieces with a gap for the
    // title: at width 174 and a text 66 wide, textWidth is 74 and gapLeft 50, so the gap runs from
    // 50 to 124.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QFontMetrics fm(font());
        // Half the font height, so the top line runs through the middle of the title.
        const int top = fm.height() / 2;
        const int textWidth = fm.horizontalAdvance(text()) + 8;
        const int gapLeft = (width() - textWidth) / 2;
        const QRect box(0, top, width() - 1, height() - top - 1);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawLine(box.topLeft(), QPoint(gapLeft, top));
        p.drawLine(QPoint(gapLeft + textWidth, top), box.topRight());
        p.drawLine(box.topRight(), box.bottomRight());
        p.drawLine(box.bottomRight(), box.bottomLeft());
        p.drawLine(box.bottomLeft(), box.topLeft());
        p.drawText(QRect(gapLeft, 0, textWidth, fm.height()), Qt::AlignCenter, text());
    }
};
} // namespace

QvNames::QvNames(QWidget *parent)
    : QvDialog(QStringLiteral("QvNames"), parent)
{
    setWindowTitle(QStringLiteral("Directory of Names"));
    setClientTwips(6390, 4845);

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    qvPlaceTwips(picture, 0, 0, 960, 4845);
    // Drawn after the placing, because the picture is made to the label's final size.
    picture->setPixmap(qvDirectoryPanelPicture(picture->size()));

    m_title = new QLabel(QStringLiteral("People in your Directory:"), this);
    m_title->setObjectName(QStringLiteral("Label1"));
    qvPlaceTwips(m_title, 1080, 120, 2460, 240);

    m_list = new QvListBox(this);
    m_list->setObjectName(QStringLiteral("List1"));
    // Sorting is why code here must go through itemDatum and not use a row as a person's index.
    m_list->setSortedList(true);
    qvSetBackColour(m_list, 0xC0FFFF);
    qvPlaceTwips(m_list, 1080, 375, 2460, 3105);
    connect(m_list, &QvListBox::listClicked, this, &QvNames::personClicked);
    connect(m_list, &QvListBox::listDoubleClicked, this, &QvNames::personDoubleClicked);

    auto *frame = new TitledFrame(QStringLiteral("Personal Details"), this);
    frame->setObjectName(QStringLiteral("Label2"));
    frame->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    qvPlaceTwips(frame, 3660, 120, 2610, 3360);

    m_name = new QLabel(this);
    m_name->setObjectName(QStringLiteral("Label3"));
    m_name->setFont(qvFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    qvPlaceTwips(m_name, kDetailLeft, 480, kDetailWidth, 255);
    m_birthDate = new QLabel(this);
    m_birthDate->setObjectName(QStringLiteral("Label4"));
    qvPlaceTwips(m_birthDate, kDetailLeft, 810, kDetailWidth, 255);
    m_birthHour = new QLabel(this);
    m_birthHour->setObjectName(QStringLiteral("Label5"));
    qvPlaceTwips(m_birthHour, kDetailLeft, 1080, kDetailWidth, 255);
    for (int k = 0; k < 6; ++k) {
        m_lines[k] = new QLabel(this);
        m_lines[k]->setObjectName(qvArrayName(QStringLiteral("Label6"), k));
        // The telephone stands apart from the address.
        qvPlaceTwips(m_lines[k], kDetailLeft, 1425 + k * 285 + (k == 5 ? 285 : 0), kDetailWidth, 255);
    }

    m_add = new QPushButton(QStringLiteral("&Add New Name"), this);
    m_add->setObjectName(QStringLiteral("Command2"));
    qvPlaceTwips(m_add, 1080, 3675, 1635, 405);
    m_edit = new QPushButton(QStringLiteral("&Edit Details"), this);
    m_edit->setObjectName(QStringLiteral("Command3"));
    qvPlaceTwips(m_edit, 2850, 3675, 1635, 405);
    m_remove = new QPushButton(QStringLiteral("&Remove Name"), this);
    m_remove->setObjectName(QStringLiteral("Command4"));
    qvPlaceTwips(m_remove, 4620, 3675, 1650, 405);
    m_close = new QPushButton(QStringLiteral("&Close"), this);
    m_close->setObjectName(QStringLiteral("Command1"));
    m_close->setDefault(true);
    qvPlaceTwips(m_close, 4620, 4230, 1650, 405);
    // Without this a focused button would become the default one; now Enter stays with Close.
    for (QPushButton *b : { m_add, m_edit, m_remove })
        b->setAutoDefault(false);

    connect(m_close, &QPushButton::clicked, this, &QvNames::closeClicked);
    connect(m_add, &QPushButton::clicked, this, &QvNames::addClicked);
    connect(m_edit, &QPushButton::clicked, this, &QvNames::editClicked);
    connect(m_remove, &QPushButton::clicked, this, &QvNames::removeClicked);

    // Load.
    m_startup = StartupMode != 0;
    // fillNameList looks at m_startup, so the mode has to be known before this call.
    fillNameList();
    if (m_startup) {
        m_title->setText(QStringLiteral("Please select your Name"));
        m_edit->setText(QStringLiteral("E&xit Program"));
        m_remove->hide();
        m_close->setText(QStringLiteral("&OK"));
        centreOnScreen();
        // Opens QvAdd while this dialog is still being constructed and not yet shown. The widgets
        // must therefore exist already, and endProgram has to cope with a dialog that is not
        // visible.
        addClicked();
    } else {
        centreOverMain();
        selectPersonRow(CurrentPerson);
    }
}

// A refill drops the selection, so the buttons that need one are switched off until personClicked
// enables them. In start-up mode m_edit is the exit button and must stay usable.
void QvNames::fillNameList()
{
    m_list->clear();
    for (int i = 0; i < PersonCount; ++i)
        m_list->addItemData(PersonListText(i), i);
    if (!m_startup)
        m_edit->setEnabled(false);
    m_remove->setEnabled(false);
}

// Searches by datum, since the row depends on how the name sorts. If no row carries the index, the
// selection is left as it was.
void QvNames::selectPersonRow(int person)
{
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_list->itemDatum(row) == person) {
            m_list->setListIndex(row);
            return;
        }
    }
}

void QvNames::personClicked()
{
    const int row = m_list->listIndex();
    if (row < 0)
        return;
    const int p = m_list->itemDatum(row);
    m_edit->setEnabled(true);
    m_remove->setEnabled(true);
    m_name->setText(m_list->item(row)->text());
    m_birthDate->setText(QStringLiteral("Birth Date: ") + QvDates::format(BirthDate(p), QStringLiteral("dd mmm yyyy")));
    m_birthHour->setText(QStringLiteral("Birth Hour: ") + BirthHourBandText(BirthHourBand(p)));
    for (int k = 0; k < 5; ++k)
        m_lines[k]->setText(AddressLines(p, k));
    m_lines[5]->setText(Telephone(p));
}

// Follows the purpose of the mode: at start-up a double-click picks the user, otherwise it opens
// the person for editing.
void QvNames::personDoubleClicked()
{
    if (m_startup)
        closeClicked();
    else
        editClicked();
}

void QvNames::closeClicked()
{
    const int row = m_list->listIndex();
    if (row < 0) {
        LastUser = 0;
        CurrentPerson = 0;
    } else {
        // LastUser keeps the row and CurrentPerson the index. If person 4 sorts into row 1,
        // LastUser becomes 1 and CurrentPerson 4. Without a selection both become 0 and
        // SelectPerson is not called.
        LastUser = static_cast<qint16>(row);
        CurrentPerson = static_cast<qint16>(m_list->itemDatum(row));
        SelectPerson(CurrentPerson);
    }
    accept();
}

void QvNames::addClicked()
{
    PassedIndex = -1;
    if (PersonCount >= PersonAddLimit) {
        QvMessage::warn(
            QStringLiteral("You have entered the maximum number of Names"), QStringLiteral("Feng Shui Message"), this);
        m_add->setEnabled(false);
        return;
    }
    QvWindows::showModal(QStringLiteral("QvAdd"), this);
    // Tested before DialogCancelled, because ending the program has to close this dialog too,
    // whatever else the add dialog reported.
    if (QvProgramEnd::requested()) {
        endProgram();
        return;
    }
    if (DialogCancelled == QvRuntime::True)
        return;
    fillNameList();
    // The person just saved is the one selected, wherever the name sorts.
    selectPersonRow(PassedIndex);
}

// At start-up this button reads "Exit Program", so that case comes first and needs no selection.
void QvNames::editClicked()
{
    if (m_startup) {
        QvProgramEnd::request();
        endProgram();
        return;
    }
    const int row = m_list->listIndex();
    if (row < 0)
        return;
    // The index is kept in a local variable, so the same person can be selected again after the
    // refill whatever PassedIndex holds by then.
    const int p = m_list->itemDatum(row);
    PassedIndex = static_cast<qint16>(p);
    QvWindows::showModal(QStringLiteral("QvAdd"), this);
    if (DialogCancelled == QvRuntime::True)
        return;
    fillNameList();
    selectPersonRow(p);
}

void QvNames::removeClicked()
{
    const int row = m_list->listIndex();
    if (row < 0)
        return;
    // The last person cannot be removed, so this dialog never empties a directory that has people.
    if (m_list->count() == 1) {
        QvMessage::warn(
            QStringLiteral("You Cannot Remove All the Names from the List"), QStringLiteral("Feng Shui Warning"), this);
        return;
    }
    QvMessage::beep();
    const QString text = QStringLiteral("This will remove ") + m_list->item(row)->text()
        + QStringLiteral(" from the system.") + QLatin1Char('\n') + QStringLiteral("Are You Sure ?");
    if (!QvMessage::askYesNo(text, QStringLiteral("Feng Shui Query"), this))
        return;
    // The datum is read before fillNameList clears the rows that hold it.
    RemovePerson(m_list->itemDatum(row));
    fillNameList();
    // Close keeps the current person: show it selected.
    selectPersonRow(CurrentPerson);
}

void QvNames::endProgram()
{
    // From the constructor (the start-up Add) the dialog's own loop has not
    // started yet: it then ends as soon as it shows.
    if (!isVisible())
        m_endingAtShow = true;
    done(QvProgramEnd::EndProgramResult);
}

void QvNames::showEvent(QShowEvent *e)
{
    QvDialog::showEvent(e);
    // The call is queued so that done() runs once the dialog's event loop is going; made directly
    // from here it would come too early to end that loop.
    if (m_endingAtShow)
        QMetaObject::invokeMethod(
            this, [this] { done(QvProgramEnd::EndProgramResult); }, Qt::QueuedConnection);
}

void QvNames::keyPressEvent(QKeyEvent *e)
{
    // Esc is the Close button; the close box alone changes nothing.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        // Clicking the button stores the selection in closeClicked, while the base class would
        // answer Esc with reject() and skip that.
        m_close->click();
        return;
    }
    QvDialog::keyPressEvent(e);
}
