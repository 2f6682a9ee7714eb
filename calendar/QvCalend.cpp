/*
 * Shows one month as a grid of day cells for a selected person, with the month's hexagram, a
 * legend and a strip of Chinese hours around it. The widgets are built once; drawMonth then only
 * fills, moves, shows and hides them from the page that calendarPage works out. Choosing a person
 * or stepping the month leads there, with CalendarMonth as the shared state between them. A number
 * label that isn't hidden marks a cell as part of the month, and the handlers for hovering and
 * double-clicking depend on that.
 */
#include "QvCalend.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "QvButtonPictures.h"
#include "QvCalendar.h"
#include "QvCalendarPictures.h"
#include "QvCodes.h"
#include "QvControls.h"
#include "QvGlobal.h"
#include "QvHelpers.h"
#include "QvMainAccess.h"
#include "QvPeople.h"
#include "QvPersonList.h"
#include "QvPlatform.h"
#include "QvSpecialDays.h"
#include "QvSymbolTables.h"

using namespace QvGlobal;
using namespace QvMonthPage;
using QvRuntime::rgbColour;
using QvRuntime::twipsToPixels;

namespace {
// Grid measures in twips. CellAcross and CellDown are the distances from one cell to the next,
// CellWidth and CellHeight the cells themselves, which leaves a gap of 105 both ways for the grid
// lines.
constexpr int GridLeft = 2400;
constexpr int GridTop = 930;
constexpr int CellAcross = 1020;
constexpr int CellDown = 900;
constexpr int CellWidth = 915;
constexpr int CellHeight = 795;
constexpr int IconTwips = 360;

using QvColours::Blue;
using QvColours::Red;
using QvColours::White;
using QvColours::Yellow;
constexpr QvColour Paper = 0xE8F6FF; // warm cream behind everything

// Cells count along the rows from the top left, seven to a row. Cell 9 is in column 2 of row 1, so
// its left edge is 2400 + 2 * 1020 = 4440 and its top 930 + 900 = 1830.
int cellLeft(int cell)
{
    return GridLeft + CellAcross * (cell % 7);
}
int cellTop(int cell)
{
    return GridTop + CellDown * (cell / 7);
}

QLabel *heading(QWidget *parent, const QString &name, int l, int t, int w, const QString &text)
{
    QLabel *label = qvLabel(parent, name, l, t, w, 255, text);
    label->setFont(qvFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    return label;
}

// Position and length are twips, but the thickness is one device pixel and so isn't converted.
QFrame *line(QWidget *parent, const QString &name, bool horizontal, int l, int t, int length)
{
    auto *f = new QFrame(parent);
    f->setObjectName(name);
    f->setFrameShape(QFrame::NoFrame);
    f->setAutoFillBackground(true);
    qvSetBackColour(f, rgbColour(160, 160, 160));
    if (horizontal)
        f->setGeometry(twipsToPixels(l), twipsToPixels(t), twipsToPixels(length), 1);
    else
        f->setGeometry(twipsToPixels(l), twipsToPixels(t), 1, twipsToPixels(length));
    return f;
}
} // namespace

// Builds all the widgets, then loads the people, the month and the clock. Selecting the person
// comes last because that is what brings up the first page.
QvCalend::QvCalend(QWidget *parent)
    : QvDialog(QStringLiteral("QvCalend"), parent)
{
    setWindowTitle(QStringLiteral("Monthly Calendar"));
    setClientTwips(11520, 7320);
    qvSetBackColour(this, Paper);

    m_title = qvLabel(this, QStringLiteral("Label1"), 0, 0, 11520, 480);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setFont(qvFont(QStringLiteral("Arial"), 12, true));
    qvSetBackColour(m_title, Red);
    qvSetForeColour(m_title, Yellow);
    const char *stepTips[2] = { "Previous Month", "Next Month" };
    for (int i = 0; i < 2; ++i) {
        m_step[i] = new QvPictureButton(this);
        m_step[i]->setObjectName(qvArrayName(QStringLiteral("SSCommand1"), i));
        m_step[i]->setToolTip(QString::fromLatin1(stepTips[i]));
        m_step[i]->setPicture(QvCalendarPictures::arrow(i == 1, 22));
        qvPlaceTwips(m_step[i], i == 0 ? 60 : 11010, 30, 450, 420);
        connect(m_step[i], &QvPictureButton::clicked, this, [this, i] { stepMonth(i == 0 ? -1 : 1); });
    }

    // The month's hexagram at the top left.
    heading(this, QStringLiteral("Label18"), 120, 600, 2160, QStringLiteral("Hexagram"));
    m_hexagram = qvLabel(this, QStringLiteral("Label17"), 120, 855, 2160, 735);
    m_hexagram->setToolTip(QStringLiteral("Hexagram for the Month"));
    qvSetForeColour(m_hexagram, rgbColour(128, 0, 0));
    heading(this, QStringLiteral("Label19"), 120, 1650, 2160, QStringLiteral("Trigrams"));
    const char *trigramTips[2] = { "Upper Trigram of Monthly Hexagram", "Lower Trigram of Monthly Hexagram" };
    for (int i = 0; i < 2; ++i) {
        m_trigram[i] = new QvImage(this);
        m_trigram[i]->setObjectName(qvArrayName(QStringLiteral("Image5"), i));
        m_trigram[i]->setStretch(true);
        qvPlaceTwips(m_trigram[i], 120, 1935 + 660 * i, 540, 540);
        connect(m_trigram[i], &QvImage::doubleClicked, this, &QvCalend::openMonthReading);
        m_trigramCaption[i] = qvLabel(this, qvArrayName(QStringLiteral("Label16"), i), 780, 1935 + 660 * i, 1500, 600);
        m_trigramCaption[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_trigramCaption[i]->setToolTip(QString::fromLatin1(trigramTips[i]));
    }
    // The I Ching reading opens only once that window is part of the program.
    const bool iching = QvWindows::isRegistered(QStringLiteral("QvIChing"));
    // A disabled widget gets no mouse events in Qt, so without that window a double-click on a
    // trigram does nothing.
    m_trigram[0]->setEnabled(iching);
    m_trigram[1]->setEnabled(iching);

    heading(this, QStringLiteral("Label7"), 120, 3360, 2160, QStringLiteral("For:"));
    m_people = new QvComboBox(this);
    m_people->setObjectName(QStringLiteral("Combo1"));
    qvPlaceTwips(m_people, 120, 3615, 2160, 330);
    connect(m_people, &QvComboBox::listClicked, this, &QvCalend::drawMonth);

    m_today = qvLabel(this, QStringLiteral("Label5"), 120, 4140, 2160, 285);
    m_today->setAlignment(Qt::AlignCenter);
    m_today->setFont(qvFont(QStringLiteral("Arial"), 10, true));
    qvSetForeColour(m_today, White);
    qvSetBackColour(m_today, Blue);

    auto *print = new QvPictureButton(this);
    print->setObjectName(QStringLiteral("SSCommand3"));
    print->setToolTip(QStringLiteral("Print Monthly Almanac"));
    print->setPicture(QvButtonPictures::printer(28));
    qvPlaceTwips(print, 120, 4680, 525, 525);
    wirePrint(print, ReportAlmanac);
    auto *close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("Command3"));
    qvPlaceTwips(close, 840, 4740, 1440, 405);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    buildGrid();
    buildHours();

    // Load, in its order.
    m_people->setSortedList(true);
    for (int i = 0; i < PersonCount; ++i)
        m_people->addItemData(FirstName(i) + QStringLiteral(" ") + Surname(i), i);
    // With no one selected, drawMonth returns at once, so nothing is drawn while the rest of the
    // state is still being set up.
    m_people->setCurrentIndex(-1);
    // The clock is read once, so the coloured hour, the marker and the date label all describe the
    // same moment. They are set here only and don't move on while the window stays open.
    const QDateTime now = QvSystem::now();
    CalendarMonth = boundedMonth(now.date());
    const int h = now.time().hour();
    const int j = chineseHourOfClock(h);
    m_hour[j]->setAutoFillBackground(true);
    qvSetBackColour(m_hour[j], PaletteColour(PaletteRed));
    const double f = hourFraction(h, now.time().minute());
    // The fraction tells how far the current Chinese hour has run. Half the marker's width is
    // taken off so that its middle, not its left edge, points at the time: with a fraction of 0.5
    // it stands under the centre of the hour's label. Only the horizontal position changes.
    m_marker->move(m_hour[j]->x() + static_cast<int>(m_hour[j]->width() * f) - m_marker->width() / 2, m_marker->y());
    m_marker->setToolTip(QStringLiteral("Time: ") + now.toString(QStringLiteral("hh:mm")) + QStringLiteral(" - ")
        + TextAfterColon(ChineseHours(j)));
    m_today->setText(QvDates::format(now.date(), QStringLiteral("d mmm yyyy")));
    hideCells();
    // showAspects copies tooltips from the legend icons to the day icons, so the icons need theirs
    // before the first page is drawn.
    for (int k = 0; k < AspectCount; ++k)
        m_legendIcon[k]->setToolTip(m_legendCaption[k]->toolTip());
    FillDayCycleTables();
    updateNavigation();
    centreOverMain();
    // This selection draws the first page through listClicked and drawMonth. CalendarMonth, the
    // legend tooltips and the day cycle tables must therefore be ready before it.
    qvSelectCurrentPerson(m_people);
}

// Creates the parts of the grid from back to front. Qt stacks a later sibling above an earlier
// one, so the white sheet, the lines, the frame for today, the cell backgrounds and the numbers
// with their icons have to be made in this order, or the backgrounds would cover the numbers.
void QvCalend::buildGrid()
{
    const char *days[7] = { "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun" };
    for (int c = 0; c < 7; ++c) {
        QLabel *head = heading(this, qvArrayName(QStringLiteral("Label3"), c), GridLeft + CellAcross * c, 630,
            CellWidth, QString::fromLatin1(days[c]));
        head->setAlignment(Qt::AlignCenter);
    }
    // White background with grid lines, the today frame behind the cells.
    auto *back
        = qvLabel(this, QStringLiteral("Label9"), GridLeft - 60, GridTop - 60, 7 * CellAcross + 15, 5 * CellDown + 15);
    back->setAutoFillBackground(true);
    qvSetBackColour(back, White);
    auto *frame
        = qvLabel(this, QStringLiteral("Label15"), GridLeft - 75, GridTop - 75, 7 * CellAcross + 45, 5 * CellDown + 45);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(1);
    // The lines run through the middle of the gaps. The first row of cells ends at 930 + 795 =
    // 1725 and the second starts at 1830; the line between them lies at 930 + 900 - 53 = 1777.
    for (int r = 0; r < 4; ++r)
        line(this, qvArrayName(QStringLiteral("Line1"), r), true, GridLeft - 60, GridTop + CellDown * (r + 1) - 53,
            7 * CellAcross + 15);
    for (int c = 0; c < 6; ++c)
        line(this, qvArrayName(QStringLiteral("Line2"), c), false, GridLeft + CellAcross * (c + 1) - 53, GridTop - 60,
            5 * CellDown + 15);
    // Larger than a cell by 60 twips on every side. It lies behind the cells, so a coloured cell
    // background leaves only a red border of it in view.
    m_todayFrame = qvLabel(this, QStringLiteral("Label14"), 0, 0, 1035, 915);
    m_todayFrame->setAutoFillBackground(true);
    qvSetBackColour(m_todayFrame, Red);
    m_todayFrame->hide();

    for (int i = 0; i < CalendarCells; ++i) {
        const int l = cellLeft(i);
        const int t = cellTop(i);
        m_back[i] = qvLabel(this, qvArrayName(QStringLiteral("Label4"), i), l, t, CellWidth, CellHeight);
        m_number[i] = qvLabel(this, qvArrayName(QStringLiteral("Label2"), i), l + 30, t + 30, CellWidth - 60, 330);
        m_number[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        m_number[i]->setFont(qvFont(QStringLiteral("Arial"), 11, true));
        // Without mouse tracking Qt sends move events only while a button is held, and the star
        // line wouldn't follow the pointer. The property set below tells eventFilter which cell a
        // widget belongs to.
        m_number[i]->setMouseTracking(true);
        m_number[i]->installEventFilter(this);
        m_number[i]->setProperty("cell", i);
        m_second[i] = new QvImage(this);
        m_second[i]->setObjectName(qvArrayName(QStringLiteral("Image3"), i));
        m_second[i]->setStretch(true);
        // The left edge of the second icon is the middle of the cell. showAspects uses that
        // position as its reference, so this icon is never moved.
        qvPlaceTwips(m_second[i], l + CellWidth / 2, t + 390, IconTwips, IconTwips);
        m_first[i] = new QvImage(this);
        m_first[i]->setObjectName(qvArrayName(QStringLiteral("Image2"), i));
        m_first[i]->setStretch(true);
        qvPlaceTwips(m_first[i], l + CellWidth / 2 - IconTwips, t + 390, IconTwips, IconTwips);
        for (QvImage *icon : { m_first[i], m_second[i] }) {
            icon->setMouseTracking(true);
            icon->installEventFilter(this);
            icon->setProperty("cell", i);
        }
    }

    heading(this, QStringLiteral("Label8"), 9660, 630, 1740, QStringLiteral("Legend"));
    for (int p = 0; p < AspectCount; ++p) {
        // p is the row on the screen and k the number of the aspect. The arrays are indexed by k,
        // so showAspects can look up an aspect directly, whatever order the legend is displayed
        // in.
        const int k = LegendOrder[static_cast<size_t>(p)];
        m_legendIcon[k] = new QvImage(this);
        m_legendIcon[k]->setObjectName(qvArrayName(QStringLiteral("Image1"), k));
        m_legendIcon[k]->setStretch(true);
        m_legendIcon[k]->setPixmap(QvCalendarPictures::aspectIcon(k, twipsToPixels(IconTwips)));
        qvPlaceTwips(m_legendIcon[k], 9660, GridTop + 30 + p * 495, IconTwips, IconTwips);
        m_legendCaption[k]
            = qvLabel(this, qvArrayName(QStringLiteral("Label6"), k), 10110, GridTop + 75 + p * 495, 1350, 285);
        m_legendCaption[k]->setText(aspectCaption(k));
        m_legendCaption[k]->setToolTip(aspectText(k));
    }

    m_dayStar = qvLabel(
        this, QStringLiteral("Label13"), GridLeft - 75, 5520, 9045, 480, QStringLiteral("Daily Fortune Star"));
    m_dayStar->setAlignment(Qt::AlignCenter);
    m_dayStar->setFrameStyle(QFrame::Box | QFrame::Plain);
    qvSetBackColour(m_dayStar, White);
    qvSetForeColour(m_dayStar, Red);
}

void QvCalend::buildHours()
{
    QLabel *title = heading(this, QStringLiteral("Label12"), 120, 6150, 11280,
        QStringLiteral("The Time in Chinese Hours : each one represents 2 Western Hours"));
    title->setAlignment(Qt::AlignCenter);
    auto *band = qvLabel(this, QStringLiteral("Label11"), 120, 6420, 11280, 540);
    band->setAutoFillBackground(true);
    band->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    qvSetBackColour(band, rgbColour(255, 236, 180));
    // The band is made before the hours so that it lies behind them. Twelve labels at steps of 930
    // end at 180 + 11 * 930 + 900 = 11310, inside the band, which ends at 11400.
    for (int i = 0; i < 12; ++i) {
        m_hour[i] = qvLabel(this, qvArrayName(QStringLiteral("Label10"), i), 180 + 930 * i, 6480, 900, 420,
            TextBeforeColon(ChineseHours(i)));
        m_hour[i]->setAlignment(Qt::AlignCenter);
        m_hour[i]->setFont(qvFont(QStringLiteral("Arial"), 9, true));
        m_hour[i]->setToolTip(hourTip(i));
    }
    m_marker = new QvImage(this);
    m_marker->setObjectName(QStringLiteral("Image4"));
    m_marker->setStretch(true);
    m_marker->setPixmap(QvCalendarPictures::timeMarker(16));
    qvPlaceTwips(m_marker, 180, 6975, 240, 300);
}

// Hides the numbers as well, which drawMonth doesn't do. stepMonth needs this because the days of
// the new month fall in other cells, and a number left over from the old month would still react
// to the mouse.
void QvCalend::hideCells()
{
    for (int i = 0; i < CalendarCells; ++i) {
        m_number[i]->hide();
        m_back[i]->hide();
        m_first[i]->hide();
        m_second[i]->hide();
    }
}

// Call after each change of CalendarMonth. The comparisons are strict, so on the first or last
// month the button leading out of the tables is disabled.
void QvCalend::updateNavigation()
{
    m_step[0]->setEnabled(CalendarMonth > firstMonth());
    m_step[1]->setEnabled(CalendarMonth < lastMonth());
}

void QvCalend::stepMonth(int step)
{
    const QDate next = CalendarMonth.addMonths(step);
    // The tables hold 1900 to 2050; the buttons stop at their ends.
    if (next < firstMonth() || next > lastMonth())
        return;
    // CalendarMonth has to change first, because both updateNavigation and drawMonth read it.
    CalendarMonth = next;
    hideCells();
    updateNavigation();
    drawMonth();
}

// Redraws the page for the chosen person and CalendarMonth. Everything that depends on the
// previous page is hidden or reset first, since the loop below touches only cells that hold a day.
// Without a selected person it leaves the page alone.
void QvCalend::drawMonth()
{
    if (m_people->listIndex() < 0)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    CurrentPerson = static_cast<qint16>(m_people->itemDatum(m_people->listIndex()));
    m_todayFrame->hide();
    SelectPerson(CurrentPerson);
    for (int i = 0; i < CalendarCells; ++i) {
        m_first[i]->hide();
        m_second[i]->hide();
        m_back[i]->hide();
        // The box style marks today, so it is cleared in all cells before the loop sets it again
        // for the one that needs it.
        m_back[i]->setFrameStyle(QFrame::NoFrame);
    }
    m_title->setText(QStringLiteral("Your Chinese Calendar Aspects for ")
        + QvDates::format(CalendarMonth, QStringLiteral("mmmm yyyy")));

    const int month = CalendarMonth.month();
    const MonthHexagram hex = monthHexagram(month);
    // Both trigram numbers go into shared variables on each redraw, so they belong to the month on
    // screen when openMonthReading opens the reading.
    ReadingUpper = static_cast<qint16>(hex.upper);
    ReadingLower = static_cast<qint16>(hex.lower);
    m_hexagram->setText(monthHexagramCaption(month));
    const QString tip = monthHexagramTip(month);
    const int trigrams[2] = { hex.upper, hex.lower };
    for (int i = 0; i < 2; ++i) {
        m_trigramCaption[i]->setText(trigramCaption(trigrams[i]));
        m_trigram[i]->setToolTip(tip);
        m_trigram[i]->setPixmap(QvMain::storePicture(Store::Trigrams, trigrams[i]));
    }

    const CalendarPage page = calendarPage(CalendarMonth, BirthDate(CurrentPerson), QvSystem::today());
    for (int i = 0; i < CalendarCells; ++i) {
        const CalendarCell &cell = page.cells[static_cast<size_t>(i)];
        // Day 0 stands for a cell before the first or after the last of the month. Its widgets
        // simply stay hidden.
        if (cell.day == 0)
            continue;
        m_number[i]->setText(QString::number(cell.day));
        m_number[i]->show();
        const DayMark &mark = cell.mark;
        if (mark.today) {
            m_back[i]->setFrameStyle(QFrame::Box | QFrame::Plain);
            // Moves the frame up and left by the same 60 twips it is larger by, which centres it
            // round the cell.
            m_todayFrame->move(m_back[i]->x() - twipsToPixels(60), m_back[i]->y() - twipsToPixels(60));
            m_todayFrame->show();
        }
        // A negative slot means the day has no colour of its own, and the background label stays
        // hidden.
        if (mark.slot >= 0) {
            qvSetBackColour(m_back[i], PaletteColour(mark.slot));
            m_back[i]->show();
        }
        m_back[i]->setToolTip(mark.tip);
        // The number lies on top of the background and takes the mouse there, so both labels need
        // the tip.
        m_number[i]->setToolTip(mark.tip);
        showAspects(i, cell.aspects);
    }
    QApplication::restoreOverrideCursor();
}

// Copies pictures and tips from the legend, so a day and the legend always agree. A negative
// second aspect means there is just one, but the first is used as an index unchecked and must be a
// valid aspect number.
void QvCalend::showAspects(int cell, const Aspects &aspects)
{
    QvImage *first = m_first[cell];
    QvImage *second = m_second[cell];
    if (aspects.second < 0) {
        // A single icon stands centred where the pair would stand.
        first->move(second->x() - first->width() / 2, first->y());
    } else {
        // Both branches place the first icon afresh, because the previous page may have left it in
        // the other position. In cell 0 the middle is at 2857 twips: a pair puts the first icon at
        // 2497, a single one stands at 2677.
        first->move(second->x() - first->width(), first->y());
        second->setPixmap(m_legendIcon[aspects.second]->pixmap());
        second->setToolTip(m_legendIcon[aspects.second]->toolTip());
        second->show();
    }
    first->setPixmap(m_legendIcon[aspects.first]->pixmap());
    first->setToolTip(m_legendIcon[aspects.first]->toolTip());
    first->show();
}

// The day is read back from the label's text, so the result is meaningful only for a cell whose
// number is shown. Callers check that first.
QDate QvCalend::cellDate(int cell) const
{
    const int day = m_number[cell]->text().toInt();
    return dayInMonth(CalendarMonth.year(), CalendarMonth.month(), day);
}

void QvCalend::showDayStar(int cell)
{
    if (m_number[cell]->isHidden())
        return;
    m_dayStar->setText(m_number[cell]->text() + QStringLiteral(" - ") + ActivityStars(activityStar(cellDate(cell))));
}

void QvCalend::openDay(int cell)
{
    if (m_number[cell]->isHidden())
        return;
    // Both globals must be set before the window is made: its constructor takes AlmanacDate as the
    // first day, and a nonzero AlmanacForPerson makes its title name the current person.
    AlmanacForPerson = 1;
    AlmanacDate = cellDate(cell);
    QvWindows::showModal(QStringLiteral("QvAlmnac"), this);
}

void QvCalend::openMonthReading()
{
    if (!QvWindows::isRegistered(QStringLiteral("QvIChing")))
        return;
    // The trigrams are disabled while the reading is open, so another double-click can't start a
    // second one, and enabled again when the guarded call returns.
    m_trigram[0]->setEnabled(false);
    m_trigram[1]->setEnabled(false);
    QvGuard::run(
        [this] {
            ReadingSubject = QvDates::format(CalendarMonth, QStringLiteral("mmmm"));
            QvWindows::showModal(QStringLiteral("QvIChing"), this);
        },
        true);
    m_trigram[0]->setEnabled(true);
    m_trigram[1]->setEnabled(true);
}

// Watches the numbers and icons of the cells. Widgets without the cell property go straight to the
// base class. Moves and entries are also passed on after the star line is updated, so their normal
// handling continues, while a double-click ends here once the day has been opened.
bool QvCalend::eventFilter(QObject *watched, QEvent *event)
{
    const QVariant cell = watched->property("cell");
    if (cell.isValid()) {
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter)
            showDayStar(cell.toInt());
        else if (event->type() == QEvent::MouseButtonDblClick) {
            QvGuard::run([this, cell] { openDay(cell.toInt()); });
            return true;
        }
    }
    return QvDialog::eventFilter(watched, event);
}
