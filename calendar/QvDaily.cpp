/*
 * Shows one month of the almanac as a grid, with the details of the selected day beside it.
 * AlmanacDate is the selected day, and the handlers change it before they redraw. A month is drawn
 * by selecting it in the month list: its click runs buildMonth, which fills the cells, selects the
 * 1st, calls showSelectedDay and then colourActivity. showSelectedDay updates the headings and,
 * through recalculate, the branches, officer, clash banner and activity lists. m_markDay tells the
 * next buildMonth which day to frame. The constructor must create the controls and fill the tables
 * before it selects the first month.
 */
#include "QvDaily.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "QvCalendar.h"
#include "QvCalendarPictures.h"
#include "QvCodes.h"
#include "QvControls.h"
#include "QvGlobal.h"
#include "QvHelpers.h"
#include "QvMainAccess.h"
#include "QvPeople.h"
#include "QvPlatform.h"
#include "QvSymbolTables.h"

using namespace QvGlobal;
using namespace QvMonthPage;
using QvRuntime::twipsToPixels;

namespace {
using QvColours::Black;
using QvColours::Blue;
using QvColours::DarkBlue;
using QvColours::LightGreen;
using QvColours::Red;
using QvColours::White;
using QvColours::Yellow;

constexpr int GridLeft = 1200;
constexpr int GridTop = 960;

// Cells run row by row, seven to a row: cell 16 is column 2, row 2, at left 1200 + 720 = 1920 and
// top 960 + 780 = 1740 twips. The weekday letters use the same columns.
int cellLeft(int k)
{
    return GridLeft + 360 * (k % 7);
}
int cellTop(int k)
{
    return GridTop + 390 * (k / 7);
}

QFont boldFont(double points = 8.25)
{
    return qvFont(QStringLiteral("MS Sans Serif"), points, true);
}

void setUnderline(QLabel *label, bool on)
{
    QFont f = label->font();
    f.setUnderline(on);
    label->setFont(f);
}

QDate firstDay()
{
    return firstMonth();
}
// Stretches the last month of the tables to the end of its year. Together with firstDay it limits
// the clamping of today, the step methods and the navigation buttons, which must agree on the
// range.
QDate lastDay()
{
    return QDate(lastMonth().year(), 12, 31);
}
} // namespace

QvDaily::QvDaily(QWidget *parent)
    : QvDialog(QStringLiteral("QvDaily"), parent)
{
    setWindowTitle(QStringLiteral("Daily Almanac"));
    setClientTwips(10785, 4440);
    qvSetBackColour(this, LightGreen);

    // The side panel: the two characters of feng shui and the close button.
    auto *side = new QvPanel(this, QvPanel::Raised);
    side->setObjectName(QStringLiteral("SSPanel1"));
    qvPlaceTwips(side, 0, 0, 1080, 4440);
    qvSetBackColour(side, QvColours::Orange);
    const char *characters[2] = { "\u98a8", "\u6c34" };
    const char *tips[2] = { "Feng : \"Wind\"", "Shui : \"Water\"" };
    for (int k = 0; k < 2; ++k) {
        auto *ch = new QvImage(side);
        ch->setObjectName(qvArrayName(QStringLiteral("Image2"), k));
        ch->setStretch(true);
        ch->setPixmap(QvCalendarPictures::characterPicture(QString::fromUtf8(characters[k]), 48));
        ch->setToolTip(QString::fromLatin1(tips[k]));
        qvPlaceTwips(ch, 180, 300 + 900 * k, 720, 720);
    }
    auto *close = new QvPictureButton(side);
    close->setObjectName(QStringLiteral("SSCommand1"));
    close->setToolTip(QStringLiteral("Close"));
    close->setPicture(QvCalendarPictures::closePicture(30));
    qvPlaceTwips(close, 240, 3180, 600, 600);
    connect(close, &QvPictureButton::clicked, this, &QDialog::accept);
    QLabel *closeCaption = qvLabel(side, QStringLiteral("Label8"), 0, 3810, 1080, 255, QStringLiteral("Close"));
    closeCaption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // Year and month with their buttons.
    const auto stepButton
        = [this](const QString &name, const QString &tip, bool forward, bool doubled, int left, int top) {
              auto *b = new QvPictureButton(this);
              b->setObjectName(name);
              b->setToolTip(tip);
              b->setPicture(QvCalendarPictures::arrow(forward, 16, doubled));
              qvPlaceTwips(b, left, top, 330, 315);
              return b;
          };
    m_lastYear = stepButton(QStringLiteral("SSCommand2"), QStringLiteral("Last Year"), false, true, 1200, 90);
    m_nextYear = stepButton(QStringLiteral("SSCommand3"), QStringLiteral("Next Year"), true, true, 3375, 90);
    m_year = qvLabel(this, QStringLiteral("Label1"), 1560, 90, 1785, 315);
    m_year->setAlignment(Qt::AlignCenter);
    m_year->setFont(boldFont(11));
    m_lastMonth = stepButton(QStringLiteral("SSCommand12"), QStringLiteral("Last Month"), false, false, 1200, 465);
    m_nextMonth = stepButton(QStringLiteral("SSCommand11"), QStringLiteral("Next Month"), true, false, 3375, 465);
    m_months = new QvComboBox(this);
    m_months->setObjectName(QStringLiteral("Combo2"));
    qvPlaceTwips(m_months, 1560, 465, 1785, 315);
    connect(m_lastYear, &QvPictureButton::clicked, this, [this] { stepYear(-1); });
    connect(m_nextYear, &QvPictureButton::clicked, this, [this] { stepYear(1); });
    connect(m_lastMonth, &QvPictureButton::clicked, this, [this] { stepMonth(-1); });
    connect(m_nextMonth, &QvPictureButton::clicked, this, [this] { stepMonth(1); });
    connect(m_months, &QvComboBox::listClicked, this, &QvDaily::buildMonth);

    // Monday comes first, to match QDate::dayOfWeek(), which showSelectedDay uses less 1 as the
    // index: Thursday is 4 and gets letter 3.
    const char *letters = "MTWTFSS";
    for (int c = 0; c < 7; ++c) {
        m_letters[c] = qvLabel(this, qvArrayName(QStringLiteral("Label6"), c), cellLeft(c), 750, 345, 210,
            QString(QLatin1Char(letters[c])));
        m_letters[c]->setAlignment(Qt::AlignCenter);
        m_letters[c]->setFont(boldFont());
    }
    // The selection marker lies behind the cells and shows as a blue frame.
    m_marker = qvLabel(this, QStringLiteral("Label23"), 0, 0, 375, 405);
    // Made before the cells because Qt stacks later siblings on top. It is 30 twips wider and 60
    // higher than a cell, and what sticks out is the frame.
    m_marker->setAutoFillBackground(true);
    qvSetBackColour(m_marker, Blue);
    m_marker->hide();
    for (int k = 0; k < AlmanacCells; ++k) {
        m_cells[k] = qvLabel(this, qvArrayName(QStringLiteral("Label4"), k), cellLeft(k), cellTop(k), 345, 345);
        m_cells[k]->setAlignment(Qt::AlignCenter);
        m_cells[k]->setFrameStyle(QFrame::Box | QFrame::Plain);
        m_cells[k]->setAutoFillBackground(true);
        // eventFilter reads this number to know which cell was pressed; a plain QLabel has no
        // click signal.
        m_cells[k]->setProperty("cell", k);
        m_cells[k]->installEventFilter(this);
        m_cells[k]->hide();
    }

    // The legend of the activity colours.
    QLabel *legend = qvLabel(this, QStringLiteral("Label7"), 1200, 3315, 2505, 660);
    legend->setFrameStyle(QFrame::Box | QFrame::Plain);
    struct Sample {
        QvColour fore, back;
        const char *text;
    };
    const Sample samples[4] = { { Yellow, Red, "Lucky" }, { White, DarkBlue, "Unlucky" }, { Black, White, "Ordinary" },
        { White, Black, "Very Bad" } };
    for (int s = 0; s < 4; ++s) {
        const int left = 1260 + 1230 * (s % 2);
        const int top = 3375 + 300 * (s / 2);
        QLabel *box
            = qvLabel(this, qvArrayName(QStringLiteral("Label9"), s), left, top, 345, 255, QStringLiteral("01"));
        box->setAlignment(Qt::AlignCenter);
        box->setFrameStyle(QFrame::Box | QFrame::Plain);
        qvSetForeColour(box, samples[s].fore);
        qvSetBackColour(box, samples[s].back);
        qvLabel(this, qvArrayName(QStringLiteral("Label10"), s), left + 405, top + 15, 810, 255,
            QString::fromLatin1(samples[s].text));
    }
    m_activities = new QvComboBox(this);
    m_activities->setObjectName(QStringLiteral("Combo6"));
    qvPlaceTwips(m_activities, 1200, 4035, 2505, 315);
    connect(m_activities, &QvComboBox::listClicked, this, &QvDaily::colourActivity);

    // The chosen day: date, officer, the month and day branches, the clash banner.
    QLabel *middle = qvLabel(this, QStringLiteral("Label17"), 3825, 60, 3390, 4320);
    middle->setFrameStyle(QFrame::Box | QFrame::Plain);
    middle->setAutoFillBackground(true);
    qvSetBackColour(middle, 0xE0FFF0);
    m_date = qvLabel(this, QStringLiteral("Label2"), 3900, 120, 3240, 360);
    m_date->setAlignment(Qt::AlignCenter);
    m_date->setFont(boldFont(12));
    m_officer = qvLabel(this, QStringLiteral("Label21"), 3960, 600, 1440, 360);
    m_officer->setAlignment(Qt::AlignCenter);
    m_officer->setFont(boldFont(11));
    m_officer->setFrameStyle(QFrame::Box | QFrame::Plain);
    qvSetBackColour(m_officer, White);
    m_meaning = qvLabel(this, QStringLiteral("Label22"), 5520, 600, 1620, 360);
    m_meaning->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_meaning->setFont(boldFont(11));
    buildBranchBlock(0, 3960, QStringLiteral("Monthly Branch "), QStringLiteral("Label15"), QStringLiteral("Label3"),
        QStringLiteral("Label13"));
    buildBranchBlock(1, 5580, QStringLiteral("Daily Branch "), QStringLiteral("Label16"), QStringLiteral("Label5"),
        QStringLiteral("Label14"));
    m_clash = qvLabel(this, QStringLiteral("Label18"), 3960, 3060, 3180, 375);
    m_clash->setAlignment(Qt::AlignCenter);
    m_clash->setFont(boldFont(10));
    m_clash->setFrameStyle(QFrame::Box | QFrame::Plain);
    qvSetBackColour(m_clash, Black);
    qvSetForeColour(m_clash, White);
    m_clash->hide();
    auto *today = new QPushButton(QStringLiteral("&Today"), this);
    today->setObjectName(QStringLiteral("Command1"));
    qvPlaceTwips(today, 4800, 3780, 1500, 405);
    connect(today, &QPushButton::clicked, this, &QvDaily::showToday);

    // The activities of the day.
    QLabel *goodHead = qvLabel(this, QStringLiteral("Label27"), 7320, 90, 3345, 255, QStringLiteral("Good Day for:"));
    goodHead->setFont(boldFont());
    m_good = new QvListBox(this);
    m_good->setObjectName(QStringLiteral("List1"));
    qvPlaceTwips(m_good, 7320, 345, 3345, 1800);
    qvSetBackColour(m_good, Red);
    qvSetForeColour(m_good, Yellow);
    QLabel *badHead = qvLabel(this, QStringLiteral("Label28"), 7320, 2235, 3345, 255, QStringLiteral("Bad Day for:"));
    badHead->setFont(boldFont());
    m_bad = new QvListBox(this);
    m_bad->setObjectName(QStringLiteral("List2"));
    qvPlaceTwips(m_bad, 7320, 2490, 3345, 1860);
    qvSetBackColour(m_bad, Blue);
    qvSetForeColour(m_bad, White);

    // The recalculation button lies below the window's visible area.
    auto *recalc = new QPushButton(QStringLiteral("&Recalculate"), this);
    recalc->setObjectName(QStringLiteral("Command2"));
    qvPlaceTwips(recalc, 3960, 4560, 1500, 405);
    connect(recalc, &QPushButton::clicked, this, &QvDaily::recalculate);

    // Load, in its order.
    m_personBirthDate = BirthDate(CurrentPerson);
    FillDayCycleTables();
    setIndicators();
    for (int m = 1; m <= 12; ++m)
        m_months->addItemData(QvDates::monthName(m), m);
    // With nothing selected, the setListIndex further down is a change for January too, so
    // buildMonth runs.
    m_months->setCurrentIndex(-1);
    centreOverMain();
    // Entry 0 is only a prompt, so activity i stands at entry i + 1; colourActivity takes the 1
    // off again.
    m_activities->addItemData(QStringLiteral("Select an Activity..."), 0);
    for (int i = 0; i < ActivityCount; ++i)
        m_activities->addItemData(Activities(i), i + 1);
    m_activities->setListIndex(0);
    AlmanacDate = std::clamp(QvSystem::today(), firstDay(), lastDay());
    // Must be set before the month is selected, since buildMonth reads it at that moment.
    m_markDay = AlmanacDate.day();
    m_months->setListIndex(AlmanacDate.month() - 1);
    showSelectedDay();
    m_marker->hide();
    setWindowTitle(
        QStringLiteral("Daily Almanac for ") + FirstName(CurrentPerson) + QStringLiteral(" ") + Surname(CurrentPerson));
    m_clash->setText(QStringLiteral("Bad Day for ") + FirstName(CurrentPerson));
    // Selects the month afresh and leaves today selected; the buildMonth run above had left
    // AlmanacDate on the 1st.
    showToday();
}

// Block k holds the labels and the animal picture that showBranch fills: 0 for the month, 1 for
// the day. The object names that differ between the blocks are passed in.
void QvDaily::buildBranchBlock(int k, int left, const QString &heading, const QString &headingName,
    const QString &captionBase, const QString &blankName)
{
    QLabel *head = qvLabel(this, headingName, left, 1080, 1560, 255, heading);
    head->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    head->setFont(boldFont());
    m_roman[k] = qvLabel(this, qvArrayName(QStringLiteral("Label26"), k), left, 1380, 720, 660);
    m_roman[k]->setAlignment(Qt::AlignCenter);
    m_roman[k]->setFont(qvFont(QStringLiteral("Times New Roman"), 18, true));
    qvSetForeColour(m_roman[k], QvColours::Maroon);
    m_animal[k] = new QvImage(this);
    m_animal[k]->setObjectName(qvArrayName(QStringLiteral("Image1"), k));
    m_animal[k]->setStretch(true);
    qvPlaceTwips(m_animal[k], left + 840, 1380, 660, 660);
    for (int c = 0; c < 3; ++c) {
        m_branchCaption[k][c] = qvLabel(this, qvArrayName(captionBase, c), left, 2130 + 255 * c, 1560, 255);
        m_branchCaption[k][c]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    QFont f = m_branchCaption[k][0]->font();
    f.setBold(true);
    m_branchCaption[k][0]->setFont(f);
    m_blank[k] = qvLabel(this, blankName, left, 2895, 1560, 150);
}

void QvDaily::setIndicators()
{
    FillAlmanacIndicators();
}

// Enables a button only where a step can stay within the tables. With a last year of 2050, Next
// Month goes off from 1 December 2050, as a month more would fall in 2051. The step methods test
// the whole date again.
void QvDaily::updateNavigation()
{
    const int y = AlmanacDate.year();
    m_lastYear->setEnabled(y > firstDay().year());
    m_nextYear->setEnabled(y < lastDay().year());
    m_lastMonth->setEnabled(AlmanacDate >= firstDay().addMonths(1));
    m_nextMonth->setEnabled(AlmanacDate < QDate(lastDay().year(), 12, 1));
}

// Redraws the month of AlmanacDate through the list's click. Clearing the selection first makes
// the second call a change even when the month number is the same, as after a year step;
// buildMonth ignores the -1. Afterwards AlmanacDate is the 1st of the month.
void QvDaily::showMonthOfDate()
{
    m_months->setListIndex(-1);
    m_months->setListIndex(AlmanacDate.month() - 1);
}

// Draws the month chosen in the list, in the year of AlmanacDate, and selects its 1st. Day 1
// exists in every month, so coming from the 31st cannot give an invalid date. A caller that wants
// another day must set it again afterwards, as showToday does.
void QvDaily::buildMonth()
{
    const int entry = m_months->listIndex();
    if (entry < 0)
        return;
    // Taken before the reset, so a requested day counts for one drawing only.
    const int markDay = m_markDay;
    // After the list or a navigation button the 1st is the selected day, and framed.
    m_markDay = 1;
    AlmanacDate = QDate(AlmanacDate.year(), entry + 1, 1);
    const QDate today = QvSystem::today();
    const AlmanacPage page = almanacPage(AlmanacDate, -1);
    m_marker->hide();
    for (int k = 0; k < AlmanacCells; ++k) {
        QLabel *cell = m_cells[k];
        const AlmanacCell &c = page.cells[static_cast<size_t>(k)];
        if (c.day == 0) {
            cell->hide();
            continue;
        }
        // clickDay reads the day back from this text, so it must stay a plain number.
        cell->setText(QvDates::twoDigits(c.day));
        const QDate d(AlmanacDate.year(), AlmanacDate.month(), c.day);
        qvSetForeColour(cell, d == today ? Red : Black);
        qvSetBackColour(cell, White);
        cell->setToolTip(DayOfficers(c.officer));
        cell->show();
        if (c.day == markDay)
            placeMarker(k);
    }
    m_marker->show();
    showSelectedDay();
    // Comes last, because the loop above has just reset the cells to white; a chosen activity thus
    // survives a change of month.
    colourActivity();
}

// Moving 15 twips left and 30 up centres the 375 x 405 marker on the 345 x 345 cell, leaving an
// edge of 15 at the sides and 30 above and below.
void QvDaily::placeMarker(int cell)
{
    m_marker->move(m_cells[cell]->x() - twipsToPixels(15), m_cells[cell]->y() - twipsToPixels(30));
}

// Brings everything but the grid up to date with AlmanacDate. All the letters are reset first, as
// the previous weekday is not remembered.
void QvDaily::showSelectedDay()
{
    for (QLabel *letter : m_letters) {
        qvSetForeColour(letter, Black);
        setUnderline(letter, false);
    }
    QLabel *letter = m_letters[AlmanacDate.dayOfWeek() - 1];
    qvSetForeColour(letter, Red);
    setUnderline(letter, true);
    m_date->setText(QvDates::format(AlmanacDate, QStringLiteral("dd mmm yyyy")));
    m_year->setText(QvDates::format(AlmanacDate, QStringLiteral("yyyy")));
    updateNavigation();
    recalculate();
}

// Fills block k from the branch number. Even numbers are Yang, odd ones Yin: branch 3 gives 3 % 2
// = 1, so Yin. The middle caption joins the polarity with the first item of the animal's
// attributes and takes the colour of the polarity.
void QvDaily::showBranch(int k, int branch)
{
    const bool yang = branch % 2 == 0;
    const QString polarity = yang ? QStringLiteral("Yang") : QStringLiteral("Yin");
    m_branchCaption[k][0]->setText(BranchNames(branch));
    m_branchCaption[k][2]->setText(AnimalNames(branch));
    m_branchCaption[k][1]->setText(polarity + QStringLiteral(" ") + ListItem(AnimalAttributes(branch), 0));
    qvSetForeColour(m_branchCaption[k][1], YinYangColour(polarity));
    m_animal[k]->setPixmap(QvMain::storePicture(Store::Animals, branch));
    m_animal[k]->setToolTip(AnimalNames(branch) + QStringLiteral(" : ") + AnimalTitles(branch) + QStringLiteral(" [")
        + RomanNumeral(branch) + QStringLiteral("]"));
    m_blank[k]->setText(QString());
    m_roman[k]->setText(RomanNumeral(branch));
}

// Works out the day's details anew from AlmanacDate and the person's birth date; the grid is left
// alone. The officer decides the name, its meaning and both activity lists.
void QvDaily::recalculate()
{
    // Override cursors are stacked, so each path out of the method must reach the restore call at
    // the end.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_clash->setVisible(clashes(m_personBirthDate, AlmanacDate));
    for (int k = 0; k < 2; ++k)
        for (QLabel *caption : m_branchCaption[k])
            qvSetForeColour(caption, Black);
    const int m = monthBranch(AlmanacDate);
    showBranch(0, m);
    showBranch(1, DayBranch(AlmanacDate));
    const int officer = dayOfficer(AlmanacDate);
    m_officer->setText(TextBeforeColon(DayOfficers(officer)));
    m_meaning->setText(TextAfterColon(DayOfficers(officer)));
    m_good->clear();
    m_bad->clear();
    for (const QString &a : goodActivities(officer))
        m_good->addItemData(a, 0);
    for (const QString &a : badActivities(officer))
        m_bad->addItemData(a, 0);
    QApplication::restoreOverrideCursor();
}

// Colours the days of the shown month by the shade of the chosen activity. With the prompt or no
// entry selected it changes nothing, so after buildMonth the days stay on white.
void QvDaily::colourActivity()
{
    const int entry = m_activities->listIndex();
    if (entry < 1)
        return;
    // AlmanacDate may be any clicked day, so the page is asked for by the 1st, as in buildMonth.
    // Entry 3 is activity 2.
    const AlmanacPage page = almanacPage(QDate(AlmanacDate.year(), AlmanacDate.month(), 1), entry - 1);
    for (int k = 0; k < AlmanacCells; ++k) {
        const AlmanacCell &c = page.cells[static_cast<size_t>(k)];
        if (c.day == 0)
            continue;
        QLabel *cell = m_cells[k];
        cell->setToolTip(DayOfficers(c.officer));
        switch (c.shade) {
        case Shade::Lucky:
            qvSetForeColour(cell, Yellow);
            qvSetBackColour(cell, Red);
            break;
        case Shade::VeryBad:
            qvSetForeColour(cell, White);
            qvSetBackColour(cell, Black);
            break;
        case Shade::Unlucky:
            qvSetForeColour(cell, White);
            qvSetBackColour(cell, Blue);
            break;
        case Shade::Ordinary:
            qvSetForeColour(cell, Black);
            qvSetBackColour(cell, White);
            break;
        }
    }
}

// Selects the day of a cell without redrawing the grid, so activity colours stay. m_markDay is not
// touched, and a month step afterwards frames the 1st.
void QvDaily::clickDay(int cell)
{
    if (m_cells[cell]->isHidden())
        return;
    m_marker->hide();
    AlmanacDate = QDate(AlmanacDate.year(), AlmanacDate.month(), m_cells[cell]->text().toInt());
    showSelectedDay();
    placeMarker(cell);
    m_marker->show();
}

// buildMonth frames the day in m_markDay but leaves AlmanacDate on the 1st, with the details of
// the 1st shown. So the date is set a second time and the details are drawn again.
void QvDaily::showToday()
{
    const QDate today = std::clamp(QvSystem::today(), firstDay(), lastDay());
    AlmanacDate = today;
    m_markDay = today.day();
    showMonthOfDate();
    AlmanacDate = today;
    showSelectedDay();
}

// addMonths keeps the day where it can: 31 January 2024 plus 1 gives 29 February 2024. The day
// only counts for the range test, since showMonthOfDate then selects the 1st.
void QvDaily::stepMonth(int step)
{
    const QDate next = AlmanacDate.addMonths(step);
    // The calendar tables hold 1900 to 2050; the buttons stop at their ends.
    if (next < firstDay() || next > lastDay())
        return;
    AlmanacDate = next;
    showMonthOfDate();
}

void QvDaily::stepYear(int step)
{
    const QDate next = AlmanacDate.addYears(step);
    if (next < firstDay() || next > lastDay())
        return;
    AlmanacDate = next;
    showMonthOfDate();
}

// Serves the cell labels, known by their cell property, which is invalid on objects without it. A
// press of any mouse button selects the day and is consumed; other events go on to the base class.
bool QvDaily::eventFilter(QObject *watched, QEvent *event)
{
    const QVariant cell = watched->property("cell");
    if (cell.isValid() && event->type() == QEvent::MouseButtonPress) {
        QvGuard::run([this, cell] { clickDay(cell.toInt()); });
        return true;
    }
    return QvDialog::eventFilter(watched, event);
}
