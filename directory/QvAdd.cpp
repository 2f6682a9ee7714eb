/*
 * Runs the dialog that adds a person to the directory or changes one. The constructor builds the
 * controls, picks the form from PassedIndex and PersonCount, and loads either defaults or the
 * stored person. The picker's handlers change one staged date and then call refreshDate, which
 * brings the year list, day labels, month marker and age into line with it. Nothing reaches the
 * person's slot until saveClicked has passed its checks. The outcome is left in shared globals:
 * DialogCancelled, PassedIndex, PersonCount and the Entered values.
 */
#include "QvAdd.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "QvCalendar.h"
#include "QvCalendarTables.h"
#include "QvControls.h"
#include "QvProgramEnd.h"
#include "QvDirectoryArt.h"
#include "QvPeople.h"
#include "QvPlatform.h"

using namespace QvGlobal;

namespace {
// The window heights include the caption and borders of a fixed dialog.
constexpr int kFrameTwips = 405;
// Less the frame this leaves 5880 twips for the controls, and the first-run form gets 6870. The
// extra room holds the welcome text, which ends at 5520 + 1230 = 6750.
constexpr int kNormalHeight = 6285;
constexpr int kFirstRunHeight = 7275;
constexpr int kClientWidth = 8400;

constexpr int kPickerLeft = 1320;
constexpr int kDayTop = 2820;
constexpr int kMonthTop = 4245;
constexpr int kRightLeft = 6495;
constexpr int kRightWidth = 1785;

const char *const kFieldCaptions[8]
    = { "First Name:", "Surname:", "Address:", "Street:", "Town", "Country:", "Post Code", "Telephone" };

const QString kWinter = QStringLiteral("Winter : The Black Turtle, Water, North, Greater Yin");
const QString kSpring = QStringLiteral("Spring : The Green Dragon, Wood, East, Lesser Yang");
const QString kSummer = QStringLiteral("Summer : The Crimson Phoenix, Fire, South, Greater Yang");
const QString kAutumn = QStringLiteral("Autumn : The White Tiger, Metal, West, Lesser Yin");

// The month counts from 0 here, as the label index does: 1 to 3 are February to April. The default
// takes November, December and January (10, 11 and 0).
QString seasonText(int month)
{
    switch (month) {
    case 1:
    case 2:
    case 3:
        return kSpring;
    case 4:
    case 5:
    case 6:
        return kSummer;
    case 7:
    case 8:
    case 9:
        return kAutumn;
    default:
        return kWinter;
    }
}

// The label belongs to its parent, which deletes it; the returned pointer is for callers that go
// on to set a buddy.
QLabel *heading(QWidget *parent, const QString &name, const QString &text, int l, int t, int w, int h)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    qvPlaceTwips(label, l, t, w, h);
    return label;
}
} // namespace

QvAdd::QvAdd(QWidget *parent)
    : QvDialog(QStringLiteral("QvAdd"), parent)
{
    setWindowTitle(QStringLiteral("Add a New Name"));
    qvSetBackColour(this, QvColours::White);
    // Has to come first, since everything below fills or moves controls that it creates.
    buildControls();

    // Load: season tooltips, the normal height, day captions, year and hour lists.
    for (int m = 0; m < 12; ++m)
        m_months[m]->setToolTip(seasonText(m));
    setClientTwips(kClientWidth, kNormalHeight - kFrameTwips);
    for (int k = 0; k < 31; ++k)
        m_days[k]->setText(QString::number(k + 1));
    // selectYearRow works out a row as the year less 1900, so this list must start at 1900 and run
    // on without gaps.
    for (int r = 0; r <= YearCount - 2; ++r)
        m_years->addItemData(QString::number(YearNumbers(r)).rightJustified(4, QLatin1Char('0')), r);
    // Row 0 holds band -1 and rows 1 to 12 hold bands 0 to 11. Loading therefore adds 1 to a band
    // and saveClicked takes 1 off the row.
    for (int row = 0; row <= 12; ++row)
        m_hours->addItemData(BirthHourBandText(row - 1), row - 1);

    // A PassedIndex of -1 asks for a new person; any other value is taken as the slot to edit.
    if (PassedIndex == -1) {
        if (PersonCount == 0) {
            m_form = FirstRun;
            setWindowTitle(QStringLiteral("Please enter your Details"));
            m_header->setText(QStringLiteral("Welcome to Feng Shui ") + TitleSuffix);
            qvSetForeColour(m_header, QvColours::Yellow);
            qvSetBackColour(m_header, QvColours::Red);
            m_cancel->setText(QStringLiteral("&Exit"));
            m_header->show();
            m_firstRunText->show();
            setClientTwips(kClientWidth, kFirstRunHeight - kFrameTwips);
            centreOnScreen();
        } else {
            m_form = NewPerson;
            if (PersonCount == 1)
                setWindowTitle(QStringLiteral("Add/Edit a Name"));
            centreOverMain();
        }
        m_staged = QvSystem::today();
        m_hours->setCurrentIndex(DefaultBirthHourBand + 1);
    } else {
        m_form = EditPerson;
        const int p = PassedIndex;
        setWindowTitle(QStringLiteral("Update Details for ") + FirstName(p));
        // The staged date must be valid, because refreshDate uses its day and month as array
        // subscripts. A stored date that is not valid is replaced by the default.
        m_staged = BirthDate(p).isValid() ? BirthDate(p) : DefaultBirthDate();
        // The text boxes hold the first name in 0, the surname in 1, the five address lines in 2
        // to 6 and the telephone in 7. saveClicked reads them back by the same numbers.
        m_text[0]->setText(FirstName(p));
        m_text[1]->setText(Surname(p));
        for (int k = 0; k < 5; ++k)
            m_text[k + 2]->setText(AddressLines(p, k));
        m_text[7]->setText(Telephone(p));
        const int band = BirthHourBand(p);
        // A stored band outside -1 to 11 has no row in the list, so it falls back to the default
        // band.
        m_hours->setCurrentIndex(band >= -1 && band <= 11 ? band + 1 : DefaultBirthHourBand + 1);
        if (Sex(p) == QLatin1String("M"))
            m_male->setChecked(true);
        else
            m_female->setChecked(true);
        centreOverMain();
    }
    // Waits until the form's height is settled. buildControls sized the label for the first-run
    // form, where the lowest trigram would be centred at 0.86 x 6870 = 5908 twips, below the edge
    // of a normal window 5880 high.
    m_picture->resize(m_picture->width(), height());
    m_picture->setPixmap(qvDirectoryPanelPicture(m_picture->size()));

    selectYearRow();
    showMonthDays();
    refreshDate();
    // Stays True until a save succeeds, so leaving by the close box also counts as cancelled.
    DialogCancelled = QvRuntime::True;
}

// Creates the controls as children of the dialog, which deletes them. Order matters where they
// overlap, since Qt stacks later siblings above earlier ones. The constructor fills the texts and
// lists afterwards.
void QvAdd::buildControls()
{
    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("Image1"));
    qvPlaceTwips(m_picture, 0, 0, 1200, kFirstRunHeight - kFrameTwips);

    m_header = new QLabel(QStringLiteral("Please enter as much detail as possible about the person."), this);
    m_header->setObjectName(QStringLiteral("Label5"));
    m_header->setAlignment(Qt::AlignCenter);
    m_header->setFrameStyle(QFrame::Box | QFrame::Plain);
    qvSetForeColour(m_header, QvColours::Blue);
    qvSetBackColour(m_header, QvColours::White);
    qvPlaceTwips(m_header, kPickerLeft, 120, 6960, 315);

    for (int k = 0; k < 8; ++k) {
        // Two columns of four: field 5 goes right, in row 1, at a top of 555 + 405 = 960.
        const bool right = k >= 4;
        const int row = k % 4;
        const int top = 555 + row * 405;
        auto *label = heading(this, qvArrayName(QStringLiteral("Label1"), k), QString::fromLatin1(kFieldCaptions[k]),
            right ? 4800 : kPickerLeft, top + 30, right ? 945 : 1005, 255);
        m_text[k] = new QLineEdit(this);
        m_text[k]->setObjectName(qvArrayName(QStringLiteral("Text1"), k));
        // No more than the directory file reads back.
        m_text[k]->setMaxLength(MaxFieldLength);
        qvPlaceTwips(m_text[k], right ? 5760 : 2340, top, right ? 2520 : 2340, 315);
        label->setBuddy(m_text[k]);
    }

    m_female = new QRadioButton(QStringLiteral("Female or"), this);
    m_female->setObjectName(qvArrayName(QStringLiteral("SSOption1"), 1));
    qvPlaceTwips(m_female, 2340, 2190, 1200, 285);
    m_male = new QRadioButton(QStringLiteral("Male"), this);
    m_male->setObjectName(qvArrayName(QStringLiteral("SSOption1"), 0));
    qvPlaceTwips(m_male, 3540, 2190, 900, 285);
    // One of the two buttons must be checked from the start, since saveClicked stores F whenever
    // Male is not chosen.
    m_female->setChecked(true);

    // The date picker: days above months, the year list beside them.
    heading(this, QStringLiteral("Label4"), QStringLiteral("Day of Birth"), kPickerLeft, kDayTop - 240, 5040, 240);
    for (int k = 0; k < 31; ++k) {
        auto *day = new QvPanel(this, QvPanel::None);
        day->setObjectName(qvArrayName(QStringLiteral("Label9"), k));
        day->setFrameStyle(QFrame::Box | QFrame::Plain);
        day->setLineWidth(1);
        qvSetBackColour(day, QvColours::White);
        // Fourteen days to a row: day 31 has k = 30, so it stands in column 2 of row 2, at 1320 +
        // 720 across and 2820 + 720 down.
        qvPlaceTwips(day, kPickerLeft + (k % 14) * 360, kDayTop + (k / 14) * 360, 345, 315);
        connect(day, &QvPanel::clicked, this, [this, k] { dayClicked(k); });
        m_days[k] = day;
    }

    // Above the month marker, which stands out over the month row.
    heading(this, QStringLiteral("Label3"), QStringLiteral("Month of Birth"), kPickerLeft, kMonthTop - 300, 5055, 240);
    // Created before the month labels so that it lies beneath them. It is 120 twips taller than a
    // label, and its grey shows 60 above and 60 below the chosen month.
    m_monthMark = new QLabel(this);
    m_monthMark->setObjectName(QStringLiteral("Label12"));
    m_monthMark->setFrameStyle(QFrame::Box | QFrame::Plain);
    qvSetBackColour(m_monthMark, QvColours::Grey);
    qvPlaceTwips(m_monthMark, kPickerLeft, kMonthTop - 60, 435, 420);
    for (int m = 0; m < 12; ++m) {
        auto *month = new QvPanel(this, QvPanel::None);
        month->setObjectName(qvArrayName(QStringLiteral("Label8"), m));
        month->setText(QvDates::monthAbbrev(m + 1));
        month->setFrameStyle(QFrame::Box | QFrame::Plain);
        month->setLineWidth(1);
        qvSetForeColour(month, QvColours::White);
        qvSetBackColour(month, QvColours::Blue);
        // Labels 435 wide are set 420 apart, so neighbours overlap by 15 twips and their borders
        // fall together.
        qvPlaceTwips(month, kPickerLeft + m * 420, kMonthTop, 435, 300);
        connect(month, &QvPanel::clicked, this, [this, m] { monthClicked(m); });
        m_months[m] = month;
    }

    m_dateText = new QLabel(this);
    m_dateText->setObjectName(QStringLiteral("Label10"));
    m_dateText->setAlignment(Qt::AlignCenter);
    m_dateText->setFont(qvFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    qvPlaceTwips(m_dateText, kPickerLeft, 4740, 5055, 285);
    m_ageText = new QLabel(this);
    m_ageText->setObjectName(QStringLiteral("Label11"));
    m_ageText->setAlignment(Qt::AlignCenter);
    qvPlaceTwips(m_ageText, kPickerLeft, 5055, 5055, 255);

    heading(
        this, QStringLiteral("Label2"), QStringLiteral("Year of Birth"), kRightLeft, kDayTop - 240, kRightWidth, 240);
    m_years = new QvComboBox(this);
    m_years->setObjectName(QStringLiteral("Combo2"));
    m_years->setMaxVisibleItems(15);
    qvPlaceTwips(m_years, kRightLeft, kDayTop, kRightWidth, 315);
    // The hour list has no such handler, because its row is read when the person is saved.
    connect(m_years, &QvComboBox::listClicked, this, &QvAdd::yearClicked);

    heading(this, QStringLiteral("Label7"), QStringLiteral("Time of Birth"), kRightLeft, 3240, kRightWidth, 240);
    heading(this, QStringLiteral("Label13"), QStringLiteral("(At Place of Birth)"), kRightLeft, 3450, kRightWidth, 240);
    m_hours = new QvComboBox(this);
    m_hours->setObjectName(QStringLiteral("Combo3"));
    m_hours->setMaxVisibleItems(13);
    qvPlaceTwips(m_hours, kRightLeft, 3690, kRightWidth, 315);

    m_save = new QPushButton(QStringLiteral("&Save"), this);
    m_save->setObjectName(QStringLiteral("Command1"));
    m_save->setDefault(true);
    qvPlaceTwips(m_save, kRightLeft, 4245, kRightWidth, 405);
    connect(m_save, &QPushButton::clicked, this, &QvAdd::saveClicked);
    m_cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("Command2"));
    // A focused auto-default button would take over the Enter key; without it Enter stays with
    // Save.
    m_cancel->setAutoDefault(false);
    qvPlaceTwips(m_cancel, kRightLeft, 4785, kRightWidth, 405);
    connect(m_cancel, &QPushButton::clicked, this, &QvAdd::cancelClicked);

    m_firstRunText = new QLabel(
        QStringLiteral("As this is the first time you have used the system, we need to know a little bit about you so "
                       "that we can determine your Horoscope, and set up the program for your individual Feng Shui "
                       "Readings. Please enter your name and your Date of Birth and Time of Birth (if known). "),
        this);
    m_firstRunText->setObjectName(QStringLiteral("Label6"));
    m_firstRunText->setWordWrap(true);
    qvSetForeColour(m_firstRunText, QvColours::Red);
    qvPlaceTwips(m_firstRunText, kPickerLeft, 5520, 6960, 1230);
    m_firstRunText->hide();

    setTabOrder(m_text[0], m_text[1]);
}

QDate QvAdd::safeDate(int year, int month, int day)
{
    // A day the month lacks runs on into the next month (29 February 2001 is 1 March).
    return QDate(year, month, 1).addDays(day - 1);
}

void QvAdd::selectYearRow()
{
    // The year 1975 gives row 75. The early return also stops a circle: yearClicked calls
    // refreshDate, which comes back here with the row already chosen.
    const int row = m_staged.year() - 1900;
    if (row == m_years->currentIndex())
        return;
    if (row >= 0 && row < m_years->count())
        m_years->setListIndex(row);
    else
        m_years->setCurrentIndex(-1); // a year the list does not hold: no row is chosen
}

// Hides the labels past the end of the staged month: 28 days leave k = 0 to 27 showing.
// monthClicked reads this state back, so it must call here before testing a label.
void QvAdd::showMonthDays()
{
    const int last = m_staged.daysInMonth();
    for (int k = 0; k < 31; ++k)
        m_days[k]->setVisible(k + 1 <= last);
}

void QvAdd::setDayColour(int k, QvRuntime::QvColour c)
{
    qvSetBackColour(m_days[k], c);
}

// Each handler ends here once it has changed the staged date, which must be valid by then.
void QvAdd::refreshDate()
{
    m_dateText->setText(QvDates::format(m_staged, QStringLiteral("d mmmm yyyy")));
    selectYearRow();
    // The old day is whitened before m_highlighted moves on; the other way round, two days would
    // stay yellow.
    setDayColour(m_highlighted, QvColours::White);
    m_highlighted = m_staged.day() - 1;
    setDayColour(m_highlighted, QvColours::Yellow);
    m_monthMark->move(m_months[m_staged.month() - 1]->x(), m_monthMark->y());
    m_ageText->setText(QString::number(GetAge(m_staged)) + QStringLiteral(" Years Old"));
    showMonthDays();
}

// Keeps the day and month where the new year has them. From 29 February 2000 a click on 2001
// stages 1 March, and refreshDate then moves the month marker too.
void QvAdd::yearClicked()
{
    const int row = m_years->currentIndex();
    if (row < 0)
        return;
    const int year = m_years->itemText(row).toInt();
    m_staged = safeDate(year, m_staged.month(), m_staged.day());
    refreshDate();
}

// Keeps the day if the new month has it and otherwise falls back to the 1st, unlike a change of
// year, which runs on. From 31 January a click on April (month 3) first stages 1 April; label 30
// is then hidden, so the 1st stands.
void QvAdd::monthClicked(int month)
{
    const int d = m_staged.day();
    m_staged = QDate(m_staged.year(), month + 1, 1);
    showMonthDays();
    // isHidden tells whether the label itself was hidden. isVisible would also be false while the
    // dialog is not on screen, and the day would be lost.
    if (!m_days[d - 1]->isHidden())
        m_staged = QDate(m_staged.year(), month + 1, d);
    refreshDate();
}

void QvAdd::dayClicked(int day)
{
    // The label index is one less than the day, so index 30 in April asks for the 31st and gives
    // an invalid date.
    const QDate d(m_staged.year(), m_staged.month(), day + 1);
    if (!d.isValid())
        return; // a hidden label: the month has no such day
    m_staged = d;
    refreshDate();
}

// Checks the name, then the slot, and writes the person only when both pass, so a refused save
// leaves the directory as it was and the dialog open. A name made up of blanks counts as empty.
void QvAdd::saveClicked()
{
    EnteredName = m_text[0]->text().trimmed();
    if (EnteredName.isEmpty()) {
        QvMessage::warn(QStringLiteral("Please enter the Person's Name"), QStringLiteral("Feng Shui Warning"), this);
        m_text[0]->setFocus();
        return;
    }
    // Slots count from 0, so PersonCount is also the next free one: three people fill slots 0 to 2
    // and a fourth goes into slot 3.
    const int s = (m_form == EditPerson) ? PassedIndex : PersonCount;
    if (s > PersonSlotMax) {
        // Every slot is taken (a directory of 201 read from the file).
        QvMessage::warn(
            QStringLiteral("You have entered the maximum number of Names"), QStringLiteral("Feng Shui Message"), this);
        return;
    }
    EnteredBirthDate = m_staged;
    EnteredSex = m_male->isChecked() ? QStringLiteral("M") : QStringLiteral("F");

    FirstName(s) = EnteredName;
    Surname(s) = m_text[1]->text();
    for (int k = 0; k < 5; ++k)
        AddressLines(s, k) = m_text[k + 2]->text();
    Telephone(s) = m_text[7]->text();
    BirthDate(s) = EnteredBirthDate;
    Sex(s) = EnteredSex;
    BirthHourBand(s) = static_cast<qint16>(m_hours->currentIndex() - 1);
    // The age is worked out from the birth date at the time of saving.
    Age(s) = GetAge(EnteredBirthDate);
    // A new person makes the directory one longer, and PassedIndex then points at the new slot. An
    // edit changes neither.
    if (m_form != EditPerson) {
        PassedIndex = static_cast<qint16>(s);
        PersonCount = QvRuntime::add16(s, 1);
    }
    DialogCancelled = QvRuntime::False;
    accept();
}

void QvAdd::cancelClicked()
{
    DialogCancelled = QvRuntime::True;
    if (m_form == FirstRun) {
        // The request is made before the dialog closes, so that it is already set when the waiting
        // caller regains control.
        QvProgramEnd::request();
        done(QvProgramEnd::EndProgramResult);
        return;
    }
    reject();
}

void QvAdd::keyPressEvent(QKeyEvent *e)
{
    // Esc is the cancel button (in the first-run form it ends the program);
    // the close box alone just closes.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        // Goes through the button so that cancelClicked runs. QDialog's own handling of Esc would
        // call reject and skip the request to end the program.
        m_cancel->click();
        return;
    }
    QvDialog::keyPressEvent(e);
}
