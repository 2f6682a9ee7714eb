/*
 * Lets the user pick one famous person from two sorted lists and hands the choice back through
 * globals. The constructor builds the controls, fills the tables and lists everybody; the radio
 * buttons and combo boxes then call listFamousNames with a mode to refill both lists. Each list
 * item carries its table row, which pick uses to read the entry again and set FamousName,
 * FamousBirthDate and FamousSex. Those three are set by this window only when it also leaves
 * DialogCancelled at False.
 */
#include "QvFame.h"

#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "QvControls.h"
#include "QvFamousNames.h"
#include "QvGlobal.h"
#include "QvHelpers.h"
#include "QvPeople.h"
#include "QvPlatform.h"

using namespace QvGlobal;
using QvRuntime::rgbColour;

QvFame::QvFame(QWidget *parent)
    : QvDialog(QStringLiteral("QvFame"), parent)
{
    setWindowTitle(QStringLiteral("Select a Famous Name"));
    setClientTwips(7395, 4350);
    qvSetBackColour(this, rgbColour(255, 224, 192));

    QLabel *title = qvLabel(this, QStringLiteral("Label1"), 120, 90, 7155, 315,
        QStringLiteral("Compare your Astrological Reading with one of these Famous Names:"));
    title->setAlignment(Qt::AlignCenter);
    title->setFrameStyle(QFrame::Box | QFrame::Plain);
    qvSetBackColour(title, rgbColour(255, 255, 255));

    QLabel *ladies = qvLabel(this, QStringLiteral("Label2"), 120, 480, 3540, 255, QStringLiteral("Ladies"));
    QLabel *gentlemen = qvLabel(this, QStringLiteral("Label3"), 3735, 480, 3540, 255, QStringLiteral("Gentlemen"));
    QFont bold = ladies->font();
    bold.setBold(true);
    ladies->setFont(bold);
    gentlemen->setFont(bold);
    qvSetForeColour(ladies, rgbColour(255, 0, 0));
    qvSetForeColour(gentlemen, rgbColour(0, 0, 255));

    const QFont listFont = qvFont(QStringLiteral("MS Sans Serif"), 9.75);
    m_ladies = new QvListBox(this);
    m_ladies->setObjectName(QStringLiteral("List1"));
    m_gentlemen = new QvListBox(this);
    m_gentlemen->setObjectName(QStringLiteral("List2"));
    qvPlaceTwips(m_ladies, 120, 750, 3540, 2760);
    qvPlaceTwips(m_gentlemen, 3735, 750, 3540, 2760);
    qvSetBackColour(m_ladies, rgbColour(255, 192, 192));
    qvSetBackColour(m_gentlemen, rgbColour(192, 192, 255));
    for (QvListBox *list : { m_ladies, m_gentlemen }) {
        list->setFont(listFont);
        // Sorting takes the items out of table order, which is why each one carries its row as
        // item data.
        list->setSortedList(true);
        // A long name is kept whole; the list scrolls sideways to its date.
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        connect(list, &QvListBox::listDoubleClicked, this, &QvFame::pick);
    }
    // At most one person is chosen: a click in one list clears the other.
    const auto clearOther = [](QvListBox *other) {
        // Blocked so that clearing this list cannot signal back and clear the one just clicked.
        const QSignalBlocker block(other);
        other->setCurrentRow(-1);
    };
    connect(m_ladies, &QvListBox::listClicked, this, [this, clearOther] { clearOther(m_gentlemen); });
    connect(m_gentlemen, &QvListBox::listClicked, this, [this, clearOther] { clearOther(m_ladies); });

    // The bar along the bottom edge.
    auto *bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("Panel1"));
    bar->setFrameStyle(QFrame::Panel | QFrame::Raised);
    qvPlaceTwips(bar, 0, 3630, 7395, 720);
    qvSetBackColour(bar, rgbColour(240, 240, 240));
    auto *pickButton = new QPushButton(QStringLiteral("&Pick"), bar);
    pickButton->setObjectName(QStringLiteral("Command1"));
    pickButton->setDefault(true);
    connect(pickButton, &QPushButton::clicked, this, &QvFame::pick);
    const char *options[3] = { "Show All", "Pick Month", "Pick Year" };
    for (int i = 0; i < 3; ++i) {
        m_options[i] = new QRadioButton(QString::fromLatin1(options[i]), bar);
        m_options[i]->setObjectName(qvArrayName(QStringLiteral("SSOption1"), i));
        // The button's index is also the mode: 0 everybody, 1 by month, 2 by year.
        connect(m_options[i], &QRadioButton::clicked, this, [this, i] { listFamousNames(i); });
    }
    m_months = new QvComboBox(bar);
    m_months->setObjectName(QStringLiteral("Combo1"));
    m_years = new QvComboBox(bar);
    m_years->setObjectName(QStringLiteral("Combo2"));
    auto *cancel = new QPushButton(QStringLiteral("&Cancel"), bar);
    cancel->setObjectName(QStringLiteral("Command3"));
    connect(cancel, &QPushButton::clicked, this, [this] {
        DialogCancelled = QvRuntime::True;
        reject();
    });
    // Left to right, in pixels of the bar.
    const int top = QvRuntime::twipsToPixels(180);
    const struct {
        QWidget *w;
        int x, width;
    } places[] = { { pickButton, 6, 50 }, { m_options[0], 62, 64 }, { m_options[1], 128, 76 }, { m_months, 206, 84 },
        { m_options[2], 296, 68 }, { m_years, 366, 60 }, { cancel, 431, 56 } };
    for (const auto &p : places) {
        // Push buttons are 27 pixels high against 22 for the rest, so they start 3 higher to keep
        // the middles about level.
        const bool button = qobject_cast<QPushButton *>(p.w) != nullptr;
        p.w->setGeometry(p.x, top - (button ? 3 : 0), p.width, button ? 27 : 22);
    }
    connect(m_months, &QvComboBox::listClicked, this, [this] {
        // While both lasts are 0 the tables are not filled yet, so a choice made during loading
        // lists nothing.
        if (FamousLadiesLast > 0 || FamousGentlemenLast > 0)
            listFamousNames(1);
    });
    connect(m_years, &QvComboBox::listClicked, this, [this] {
        if (FamousLadiesLast > 0 || FamousGentlemenLast > 0)
            listFamousNames(2);
    });

    // Load.
    DialogCancelled = QvRuntime::True;
    // FillFamousNames does nothing when both lasts are above 0; zeroing them makes it fill the
    // tables afresh for each window.
    FamousLadiesLast = 0;
    FamousGentlemenLast = 0;
    centreOverMain();
    for (int m = 1; m <= 12; ++m)
        m_months->addItemData(QvDates::format(QDate(1999, m, 1), QStringLiteral("mmmm")), m - 1);
    // The list index is the year less 1900, so 1958 stands at 58. The preset and the year filter
    // both count on this.
    for (int y = 1900; y <= 2099; ++y)
        m_years->addItemData(QString::number(y), y - 1900);
    // Preset at the current person's birth month and year (nothing for a date
    // the lists do not hold).
    const QDate b = BirthDate(CurrentPerson);
    if (b.isValid()) {
        m_months->setListIndex(b.month() - 1);
        if (b.year() >= 1900 && b.year() <= 2099)
            m_years->setListIndex(b.year() - 1900);
    }
    // setChecked does not emit clicked, so the first listing has to be asked for below, after the
    // tables are filled.
    m_options[0]->setChecked(true);
    FillFamousNames();
    listFamousNames(0);
}

// Rebuilds both lists from the tables, which drops the selection. The dates are parsed from the
// entries each time, and the combo boxes are read here, so a mode button uses whatever month or
// year is chosen at that moment.
void QvFame::listFamousNames(int mode)
{
    m_ladies->clear();
    m_gentlemen->clear();
    const auto fill = [&](QvListBox *list, const QvRuntime::QvArray<QString> &entries, int last) {
        // last is the index of the final filled row, not a count, so it is included.
        for (int r = 0; r <= last; ++r) {
            const QString &entry = entries(r);
            const QDate d = ParseDayMonthYear(TextAfterColon(entry));
            const QString text
                = TextBeforeColon(entry) + QStringLiteral(" : ") + QvDates::format(d, QStringLiteral("dd mmm yyyy"));
            // For an entry dated 7 Jun 1958, mode 1 needs month index 5 and mode 2 needs year
            // index 58.
            if (mode == 0 || (mode == 1 && m_months->listIndex() == d.month() - 1)
                || (mode == 2 && m_years->listIndex() == d.year() - 1900))
                list->addItemData(text, r);
        }
    };
    fill(m_ladies, FamousLadies, FamousLadiesLast);
    fill(m_gentlemen, FamousGentlemen, FamousGentlemenLast);
}

// Serves the Pick button and a double click in either list. With nothing selected it beeps and
// leaves the window open.
void QvFame::pick()
{
    // Looking at the ladies first is enough to decide, since a click in one list clears the other.
    const bool lady = m_ladies->listIndex() >= 0;
    QvListBox *list = lady ? m_ladies : m_gentlemen;
    if (list->listIndex() < 0) {
        QvMessage::beep();
        return;
    }
    // The position in the sorted list is not the table row; the item data is.
    const int row = list->itemDatum(list->listIndex());
    const QString entry = lady ? FamousLadies(row) : FamousGentlemen(row);
    FamousName = TextBeforeColon(entry);
    FamousBirthDate = ParseDayMonthYear(TextAfterColon(entry));
    FamousSex = lady ? QStringLiteral("F") : QStringLiteral("M");
    // Loading set this to True, so closing the window without a pick counts as cancelled.
    DialogCancelled = QvRuntime::False;
    accept();
}
