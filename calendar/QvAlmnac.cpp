/*
 * Fills a window of pillar boxes and star number panels for a day picked from three lists. The
 * lists form a chain: a year choice leads to monthChosen, which refills the days and selects one,
 * and that selection leads to dayChosen, where the boxes get their contents. The constructor
 * starts the same chain by selecting the start year, so the connections, the start day and the
 * star tooltips must be ready before it does. AlmanacDate and AlmanacForPerson are read as input
 * for the first day and the title, while CyclePosition is overwritten on the way.
 */
#include "QvAlmnac.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "QvCalendar.h"
#include "QvCalendarTables.h"
#include "QvCodes.h"
#include "QvCompatibility.h"
#include "QvControls.h"
#include "QvGlobal.h"
#include "QvHelpers.h"
#include "QvMainAccess.h"
#include "QvMonthPage.h"
#include "QvPeople.h"
#include "QvPlatform.h"
#include "QvSymbolTables.h"
#include "QvTrigramTables.h"

using namespace QvGlobal;
using QvRuntime::rgbColour;

namespace {
using QvColours::DarkBlue;
using QvColours::LightGreen;
using QvColours::White;
// Client widths in twips without and with the instructions. The help label runs from 7200 to 9795,
// so it lies wholly outside Narrow and just inside Wide.
constexpr int Narrow = 7110;
constexpr int Wide = 9855;

// Callers pass whether a branch or stem index is even: index 0 gives Yang, index 1 gives Yin, and
// so on in turn.
QString yinYang(bool yang)
{
    return yang ? QStringLiteral("Yang") : QStringLiteral("Yin");
}
} // namespace

// Builds the widgets, then connects the lists, then loads them. The order matters because the
// selection of the start year near the end already runs the handlers, which write to the labels,
// pictures and panels made here.
QvAlmnac::QvAlmnac(QWidget *parent)
    : QvDialog(QStringLiteral("QvAlmnac"), parent)
{
    setClientTwips(Wide, 4545);
    qvSetBackColour(this, LightGreen);

    // The year, month and day boxes: a branch column on the left, a stem column on the right.
    box(QStringLiteral("Label1"), 60, 60, QStringLiteral("Year"), QStringLiteral("Label7"));
    m_years = new QvComboBox(this);
    m_years->setObjectName(QStringLiteral("Combo1"));
    qvPlaceTwips(m_years, 780, 105, 1260, 315);
    m_yearCycle = cycleNumber(QStringLiteral("Label12"), 2880, 105, QStringLiteral("Number in 60 Year cycle"));
    // Index numbers used in the object names of a symbol's three text rows, from top to bottom.
    // The order changes the names and not the positions: with 0, 2, 1 for the month branch, the
    // middle row is the one named with index 2.
    const int plain[3] = { 0, 1, 2 };
    m_yearBranch = makeSymbol(QStringLiteral("Image2"), QStringLiteral("Label2"), plain, 60, 60);
    m_yearStem = makeSymbol(QStringLiteral("Image3"), QStringLiteral("Label6"), plain, 1800, 60);

    box(QStringLiteral("Label4"), 3600, 60, QStringLiteral("Month"), QStringLiteral("Label9"));
    m_months = new QvComboBox(this);
    m_months->setObjectName(QStringLiteral("Combo2"));
    qvPlaceTwips(m_months, 4320, 105, 1500, 315);
    m_monthCycle = cycleNumber(QStringLiteral("Label13"), 6420, 105, QStringLiteral("Number in 60 Month cycle"));
    const int monthBranch[3] = { 0, 2, 1 };
    m_monthBranch = makeSymbol(QStringLiteral("Image5"), QStringLiteral("Label20"), monthBranch, 3600, 60);
    m_monthStem = makeSymbol(QStringLiteral("Image6"), QStringLiteral("Label8"), plain, 5340, 60);

    box(QStringLiteral("Label5"), 60, 2280, QStringLiteral("Day"), QStringLiteral("Label10"));
    m_days = new QvComboBox(this);
    m_days->setObjectName(QStringLiteral("Combo3"));
    qvPlaceTwips(m_days, 780, 2325, 1260, 315);
    m_dayCycle = cycleNumber(QStringLiteral("Label14"), 2880, 2325, QStringLiteral("Number in 60 Day cycle"));
    m_dayBranch = makeSymbol(QStringLiteral("Image7"), QStringLiteral("Label11"), plain, 60, 2280);
    const int dayStem[3] = { 2, 0, 1 };
    m_dayStem = makeSymbol(QStringLiteral("Image1"), QStringLiteral("Label3"), dayStem, 1800, 2280);

    // Nine Star Ki: the year, month and house numbers.
    QLabel *kiBox = qvLabel(this, QStringLiteral("Label23"), 3600, 2280, 3480, 2160);
    kiBox->setFrameStyle(QFrame::Box | QFrame::Plain);
    QLabel *kiHead = qvLabel(
        this, QStringLiteral("Label24"), 3660, 2340, 3360, 255, QStringLiteral("Nine Star Ki Numbers for Month"));
    kiHead->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    kiHead->setFont(qvFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    const char *kiNames[3] = { "Year", "Month", "House" };
    for (int j = 0; j < 3; ++j) {
        m_ki[j] = new QvPanel(this, QvPanel::Raised);
        m_ki[j]->setObjectName(qvArrayName(QStringLiteral("SSPanel2"), j));
        m_ki[j]->setFont(qvFont(QStringLiteral("Arial"), 24, true));
        // Lets Qt fill the panel with its Window colour, which dayChosen replaces with that of the
        // matching star.
        m_ki[j]->setAutoFillBackground(true);
        qvPlaceTwips(m_ki[j], 3750 + 1140 * j, 2640, 1020, 1020);
        QLabel *name = qvLabel(this, qvArrayName(QStringLiteral("Label25"), j), 3750 + 1140 * j, 3690, 1020, 255,
            QString::fromLatin1(kiNames[j]));
        name->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    // The colour table the three panels copy from, below the visible area.
    struct Star {
        const char *caption;
        bool whiteText;
        QvColour back;
    };
    // The captions follow the rows of the Lo Shu square: 4 9 2, 3 5 7, 8 1 6. The position in this
    // array also picks the tooltip from LoShuTexts further down, so entries can't be reordered on
    // their own. Only the star with the black background asks for white text.
    const Star stars[9] = { { "4", false, 0x8000 }, { "9", false, 0xFF00FF }, { "2", true, 0 }, { "3", false, 0xFF00 },
        { "5", false, 0xFFFF }, { "7", false, 0xFF }, { "8", false, White }, { "1", false, White },
        { "6", false, White } };
    const QColor buttonText = QApplication::palette().color(QPalette::ButtonText);
    for (int i = 0; i < 9; ++i) {
        m_kiTable[i] = new QvPanel(this, QvPanel::Raised);
        m_kiTable[i]->setObjectName(qvArrayName(QStringLiteral("SSPanel1"), i));
        m_kiTable[i]->setText(QString::fromLatin1(stars[i].caption));
        qvSetBackColour(m_kiTable[i], stars[i].back);
        QPalette p = m_kiTable[i]->palette();
        p.setColor(QPalette::WindowText, stars[i].whiteText ? QColor(Qt::white) : buttonText);
        m_kiTable[i]->setPalette(p);
        qvPlaceTwips(m_kiTable[i], 60 + 540 * i, 4800, 480, 480);
    }

    auto *help = new QPushButton(QStringLiteral("&Help >>"), this);
    help->setObjectName(QStringLiteral("Command2"));
    qvPlaceTwips(help, 3750, 3975, 1500, 390);
    auto *close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("Command1"));
    qvPlaceTwips(close, 5430, 3975, 1500, 390);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    buildHelp();
    setupHelpToggle(help, Narrow, Wide);
    // Qt runs the slots of a signal in the order they were connected, so this stays after
    // setupHelpToggle: the label has to follow the state that helpShown() reports once the click
    // has been handled.
    connect(help, &QPushButton::clicked, this, [this] { m_help->setVisible(helpShown()); });

    connect(m_years, &QvComboBox::listClicked, this, &QvAlmnac::yearChosen);
    connect(m_months, &QvComboBox::listClicked, this, &QvAlmnac::monthChosen);
    connect(m_days, &QvComboBox::listClicked, this, &QvAlmnac::dayChosen);

    // Load, in its order.
    centreOverMain();
    // Must come before the year is selected below, because dayChosen copies these tooltips to the
    // three visible panels.
    for (int i = 0; i < 9; ++i)
        m_kiTable[i]->setToolTip(LoShuTexts(i));
    for (int j = 0; j < YearCount; ++j)
        m_years->addItemData(QString::number(1900 + j), j);
    for (int m = 1; m <= 12; ++m)
        m_months->addItemData(QvDates::monthName(m), m);
    // Clearing the month selection makes yearChosen take its first-time branch, which goes to the
    // month of m_start instead of redrawing a month already chosen.
    m_years->setCurrentIndex(-1);
    m_months->setCurrentIndex(-1);
    // A day the year list does not hold (none stored yet, or left outside the
    // tables) opens on today, kept within the tables.
    m_start = AlmanacDate;
    const QDate first(1900, 1, 1);
    const QDate last(1900 + YearCount - 1, 12, 31);
    if (!m_start.isValid() || m_start < first || m_start > last)
        m_start = std::clamp(QvSystem::today(), first, last);
    // Starts the chain from year to month to day and so shows the first reading. Both yearChosen
    // and monthChosen read m_start on this first pass, so it has to be settled by now.
    m_years->setListIndex(m_start.year() - 1900);
    applyInitialHelp();
    m_help->setVisible(helpShown());
}

// The heading ends 720 twips from the left edge of the box, exactly where the caller puts the
// list: the year box starts at 60 and its list at 780, the month box at 3600 and its list at 4320.
QLabel *QvAlmnac::box(const QString &name, int left, int top, const QString &heading, const QString &headingName)
{
    QLabel *frame = qvLabel(this, name, left, top, 3480, 2160);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    QLabel *head = qvLabel(this, headingName, left + 60, top + 90, 660, 255, heading);
    head->setFont(qvFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    return frame;
}

QLabel *QvAlmnac::cycleNumber(const QString &name, int left, int top, const QString &tip)
{
    QLabel *n = qvLabel(this, name, left, top, 600, 315);
    n->setAlignment(Qt::AlignCenter);
    n->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    n->setFont(qvFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    n->setToolTip(tip);
    qvSetBackColour(n, White);
    return n;
}

// Makes one column of a box: a picture above three centred rows. Picture and rows share the centre
// line left + 840, since 450 + 780 / 2 and 30 + 1620 / 2 both give 840. The last row ends at top +
// 2070, inside the box height of 2160. The widgets belong to the window; Symbol only holds
// pointers to them.
QvAlmnac::Symbol QvAlmnac::makeSymbol(
    const QString &picture, const QString &base, const int order[3], int left, int top)
{
    Symbol s;
    s.picture = new QvImage(this);
    s.picture->setObjectName(picture);
    s.picture->setStretch(true);
    qvPlaceTwips(s.picture, left + 450, top + 510, 780, 780);
    for (int r = 0; r < 3; ++r) {
        s.row[r] = qvLabel(this, qvArrayName(base, order[r]), left + 30, top + 1350 + 240 * r, 1620, 240);
        s.row[r]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    s.row[1]->setFont(qvFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    return s;
}

void QvAlmnac::buildHelp()
{
    m_help = qvLabel(this, QStringLiteral("Label26"), 7200, 60, 2595, 4380, QStringLiteral("Instructions"));
    m_help->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_help->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_help->setFont(qvFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    const char *texts[4] = {
        "This screen displays the Heavenly Stems and Earthly Branches (Animals) for the selected day.",
        "To select a different day, choose the Year, Month and Day from the pick lists in each of the boxes.",
        "The information is the same as that shown on the Chinese Astrological screen, but based on the selected "
        "day rather than the person's birthday.",
        "You can use this information to check up on someone's birthdate whose name is not held in the program, or "
        "to compare your personal Four Pillars with those of any given date. Then use the Cycle of Elements to "
        "determine whether it is an Auspicious or Inauspicious date for you.",
    };
    // The four texts stack under the heading, each as tall as its wrapped lines.
    auto *layout = new QVBoxLayout(m_help);
    // The word Instructions is the text of m_help itself, drawn at the top of the same label that
    // carries this layout. The top margin of 22 pixels keeps the first paragraph clear of it.
    layout->setContentsMargins(6, 22, 6, 4);
    layout->setSpacing(6);
    for (int k = 0; k < 4; ++k) {
        auto *t = new QLabel(QString::fromLatin1(texts[k]), m_help);
        t->setObjectName(qvArrayName(QStringLiteral("Label27"), k));
        t->setWordWrap(true);
        t->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        t->setFont(qvFont(QStringLiteral("MS Sans Serif"), 7));
        if (k == 2)
            qvSetForeColour(t, DarkBlue);
        layout->addWidget(t);
    }
    layout->addStretch(1);
}

// A new year changes the weekdays and perhaps the length of February, so the day list is rebuilt
// even when the month stays. With no month chosen yet, selecting the start month leads to the same
// rebuild.
void QvAlmnac::yearChosen()
{
    if (m_months->listIndex() >= 0)
        monthChosen();
    else
        m_months->setListIndex(m_start.month() - 1);
}

void QvAlmnac::monthChosen()
{
    if (m_years->listIndex() < 0 || m_months->listIndex() < 0)
        return;
    // Read before clear(), which drops the selection. The same day of the month is then kept
    // across a change of month or year.
    const int remembered = m_days->listIndex();
    const int year = 1900 + m_years->listIndex();
    const int month = m_months->listIndex() + 1;
    m_days->clear();
    const int days = QDate(year, month, 1).daysInMonth();
    for (int t = 1; t <= days; ++t)
        m_days->addItemData(
            QString::number(t) + QStringLiteral("  ") + QvDates::format(QDate(year, month, t), QStringLiteral("ddd")),
            t);
    // Falls back to the day of m_start when no day was selected, and never goes past the end of
    // the month. Going from 31 January to February 1999, remembered is 30 and days - 1 is 27, so
    // the 28th is chosen.
    const int entry = std::min(remembered >= 0 ? remembered : m_start.day() - 1, days - 1);
    m_days->setListIndex(entry);
}

// The three rows are the animal, the branch and the polarity with the first of the animal's
// attributes. The caller supplies the polarity, which also decides the colour of the last row, and
// the tooltip, because the year's tip is worded differently from those of month and day.
void QvAlmnac::showAnimal(Symbol &s, int branch, const QString &polarity, const QString &tip)
{
    s.row[0]->setText(AnimalNames(branch));
    s.row[1]->setText(BranchNames(branch));
    s.row[2]->setText(polarity + QStringLiteral(" ") + ListItem(AnimalAttributes(branch), 0));
    qvSetForeColour(s.row[2], YinYangColour(polarity));
    s.picture->setPixmap(QvMain::storePicture(Store::Animals, branch));
    s.picture->setToolTip(tip);
}

void QvAlmnac::showStem(Symbol &s, int stem, const QString &polarity)
{
    // Two neighbouring stems share an element: stems 0 and 1 use element 0, stems 6 and 7 use
    // element 3.
    const QString element = ElementNames(stem / 2);
    s.row[0]->setText(StemNatures(stem));
    s.row[1]->setText(StemNames(stem));
    s.row[2]->setText(polarity + QStringLiteral(" ") + element);
    qvSetForeColour(s.row[2], YinYangColour(polarity));
    s.picture->setPixmap(QvMain::storePicture(Store::Stems, stem));
    s.picture->setToolTip(
        element + QStringLiteral(" '") + StemTitles(stem) + QStringLiteral("' : ") + StemTraits(stem));
}

void QvAlmnac::dayChosen()
{
    if (m_years->listIndex() < 0 || m_months->listIndex() < 0 || m_days->listIndex() < 0)
        return;
    // The lists are filled in calendar order, so each index is an offset: 100, 1 and 28 stand for
    // 29 February 2000.
    const QDate d(1900 + m_years->listIndex(), m_months->listIndex() + 1, m_days->listIndex() + 1);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QvMonthPage::Pillars p = QvMonthPage::pillars(d);
    const QString when = QvDates::format(d, QStringLiteral("dddd d mmmm yyyy"));
    if (AlmanacForPerson == 0)
        setWindowTitle(QStringLiteral("Daily Elements for ") + when);
    else
        setWindowTitle(
            QStringLiteral("Personal Elements for ") + FirstName(CurrentPerson) + QStringLiteral(" On ") + when);
    if (p.yearRow < 0) {
        // Override cursors stack in Qt, so this early exit needs its own restore. Doing it before
        // the warning also gives the box a normal pointer. The pillars and star numbers keep what
        // they showed before.
        QApplication::restoreOverrideCursor();
        QvMessage::warn(QStringLiteral("Year for ") + QvDates::format(d, QStringLiteral("d mmm yyyy"))
                + QStringLiteral(" Not Found"),
            QStringLiteral("Quorvale Error"), this);
        return;
    }

    const int e = p.yearBranch;
    const QString yearName = CycleYearName(p.yearRow);
    showAnimal(m_yearBranch, e, ListItem(AnimalAttributes(e), 2),
        yearName + QStringLiteral(" '") + AnimalTitles(e) + QStringLiteral("' : ") + AnimalPositive(e));
    // Takes the number that the shared CyclePosition holds after the calls above. It must be read
    // here, before the month's number overwrites it further down.
    m_yearCycle->setText(QString::number(CyclePosition));
    showStem(m_yearStem, p.yearStem, yinYang(p.yearStem % 2 == 0));

    const auto animalTip = [](int b) {
        return AnimalNames(b) + QStringLiteral(" '") + AnimalTitles(b) + QStringLiteral("' : ") + AnimalPositive(b);
    };
    showAnimal(m_monthBranch, p.monthBranch, yinYang(p.monthBranch % 2 == 0), animalTip(p.monthBranch));
    showStem(m_monthStem, p.monthStem, ListItem(StemAttributes(p.monthStem), 4));
    CyclePosition = static_cast<qint16>(p.monthCycle);
    m_monthCycle->setText(QString::number(CyclePosition));

    showStem(m_dayStem, p.dayStem, ListItem(StemAttributes(p.dayStem), 4));
    showAnimal(m_dayBranch, p.dayBranch, yinYang(p.dayBranch % 2 == 0), animalTip(p.dayBranch));
    // The day is written last, so CyclePosition is left holding the day's number when the method
    // ends.
    CyclePosition = static_cast<qint16>(p.dayCycle);
    m_dayCycle->setText(QString::number(CyclePosition));

    const int numbers[3] = { p.kiYear, p.kiMonth, p.kiHouse };
    for (int j = 0; j < 3; ++j) {
        m_ki[j]->setText(QString::number(numbers[j]));
        // The star is found by its caption, not by its index, since the table isn't in numeric
        // order: the number 4 matches entry 0. The captions are all different, so at most one
        // panel matches. Text and background colours are copied together to keep the figure
        // readable on the black star.
        for (QvPanel *star : m_kiTable) {
            if (star->text() == m_ki[j]->text()) {
                QPalette pal = m_ki[j]->palette();
                pal.setColor(QPalette::WindowText, star->palette().color(QPalette::WindowText));
                pal.setColor(QPalette::Window, star->palette().color(QPalette::Window));
                m_ki[j]->setPalette(pal);
                m_ki[j]->setToolTip(star->toolTip());
            }
        }
    }
    QApplication::restoreOverrideCursor();
}
