/*
 * Shows a dialog that reads a person's fortune for a chosen day, with a proverb and a painting
 * beside it. The person list, month and year lists, spin button and Today button all lead to
 * setFortuneDay, which checks the day against the year tables, brings the lists into line and
 * calls showFortune to fill the tab pages. Two members guard that path: m_settingDay keeps the
 * lists from answering their own update, and m_shown holds the last accepted day to fall back on.
 * The five rating panels are both the legend and the source of the colours that rate copies, so
 * they must be coloured before the first reading.
 */
#include "Fortune.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "QvCalendar.h"
#include "QvCalendarPictures.h"
#include "QvCalendarTables.h"
#include "QvCodes.h"
#include "QvControls.h"
#include "QvFortuneTables.h"
#include "QvGlobal.h"
#include "QvHelpers.h"
#include "QvMonthPage.h"
#include "QvPaintingArt.h"
#include "QvPeople.h"
#include "QvPersonList.h"
#include "QvPictures.h"
#include "QvPlatform.h"
#include "QvSpecialDays.h"
#include "QvSpinButton.h"
#include "QvSymbolTables.h"
#include "QvTips.h"

using namespace QvGlobal;
using QvRuntime::pixelsToTwips;
using QvRuntime::rgbColour;
using QvRuntime::twipsToPixels;

namespace {
using QvColours::LightYellow;
constexpr QvColour LightOrange = 0xB0E0FF;
using QvColours::Red;
using QvColours::White;
constexpr QvColour DarkRed = QvColours::Maroon;
// In twips. A box at left 120 and PageWidth - 120 = 6240 wide ends exactly at 6360, within the
// 6600 of the tab control.
constexpr int PageWidth = 6360;
// Rating 0..4 (worst to best) takes the colour of these palette slots.
constexpr int RatingSlots[5] = { PaletteGrey, PaletteCyan, PaletteGreen, PaletteYellow, PaletteRed };
} // namespace

// Builds all the controls first, then fills the lists, and only then selects a person, because
// that selection can run the handlers connected here and they use the labels, lists and rating
// panels.
Fortune::Fortune(QWidget *parent)
    : QvDialog(QStringLiteral("Fortune"), parent)
{
    setWindowTitle(QStringLiteral("Fortune for "));
    setClientTwips(10200, 6420);
    // The options' standard grey background, else light yellow.
    if (GreyBack == 0)
        qvSetBackColour(this, LightYellow);

    QLabel *forLabel = qvLabel(this, QStringLiteral("Label18"), 120, 165, 1080, 255, QStringLiteral("Fortune For "));
    forLabel->setFont(qvFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    m_people = new QvComboBox(this);
    m_people->setObjectName(QStringLiteral("Combo3"));
    qvPlaceTwips(m_people, 1200, 120, 3480, 330);
    // The day stays as it is, but going through setFortuneDay rather than showFortune also brings
    // a new proverb.
    connect(m_people, &QvComboBox::listClicked, this, [this] {
        setFortuneDay(m_day);
        newPainting();
    });

    QLabel *on = qvLabel(this, QStringLiteral("Label17"), 120, 600, 360, 255, QStringLiteral("On"));
    on->setFont(qvFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    m_weekday = qvLabel(this, QStringLiteral("Label16"), 480, 555, 1740, 330);
    m_weekday->setAlignment(Qt::AlignCenter);
    m_weekday->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    qvSetBackColour(m_weekday, White);
    m_spin = new QvSpinButton(this);
    m_spin->setObjectName(QStringLiteral("SpinButton1"));
    m_spin->setToolTip(QStringLiteral("Change Day"));
    qvPlaceTwips(m_spin, 2250, 540, 255, 360);
    connect(m_spin, &QvSpinButton::spinUp, this, [this] { spinDay(1); });
    connect(m_spin, &QvSpinButton::spinDown, this, [this] { spinDay(-1); });
    m_months = new QvComboBox(this);
    m_months->setObjectName(QStringLiteral("Combo1"));
    qvPlaceTwips(m_months, 2580, 555, 1560, 330);
    m_years = new QvComboBox(this);
    m_years->setObjectName(QStringLiteral("Combo2"));
    qvPlaceTwips(m_years, 4200, 555, 960, 330);
    // Both lists share one handler, since a date needs the two of them together; setFortuneDay
    // writes to them too, which is why listsChosen checks m_settingDay.
    connect(m_months, &QvComboBox::listClicked, this, &Fortune::listsChosen);
    connect(m_years, &QvComboBox::listClicked, this, &Fortune::listsChosen);
    auto *today = new QvPictureButton(this);
    today->setObjectName(QStringLiteral("SSCommand1"));
    today->setToolTip(QStringLiteral("Today"));
    today->setPicture(QvCalendarPictures::todayPicture(24));
    qvPlaceTwips(today, 5280, 480, 480, 465);
    connect(today, &QvPictureButton::clicked, this, [this] { setFortuneDay(QvSystem::today()); });

    QLabel *intro = qvLabel(this, QStringLiteral("Label20"), 120, 1020, 6600, 480,
        QStringLiteral("Your Fortune is read from many aspects - the Year, your Age, the Day and Month, the Time of "
                       "Day, and the Lucky Star of your Birth."));
    qvSetForeColour(intro, Red);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    qvPlaceTwips(m_tabs, 120, 1560, 6600, 3390);
    // The labels of the pages are not kept in members: showFortune finds them by object name, so a
    // name changed here must be changed there as well.
    QWidget *year = makePage(QStringLiteral("Picture1"), QStringLiteral("Fortune for the Year"));
    pageLabel(year, QStringLiteral("Label1"), 120, 120, 3000, 255, true);
    pageLabel(year, QStringLiteral("Label13"), 3240, 120, 3000, 255)->setAlignment(Qt::AlignRight | Qt::AlignTop);
    ratedLabel(year, QStringLiteral("Label9"), 120, 420, 1140);
    pageLabel(year, QStringLiteral("Label41"), 120, 1680, PageWidth - 120, 255, true);
    QLabel *career = pageLabel(year, QStringLiteral("Label19"), 120, 1980, PageWidth - 120, 780);
    career->setFrameStyle(QFrame::Box | QFrame::Plain);
    career->setMargin(4);
    qvSetBackColour(career, White);

    QWidget *age = makePage(QStringLiteral("Picture2"), QStringLiteral("Fortune for your Age"));
    pageLabel(age, QStringLiteral("Label2"), 120, 120, 3600, 255, true);
    pageLabel(age, QStringLiteral("Label12"), 3840, 120, 2400, 255)->setAlignment(Qt::AlignRight | Qt::AlignTop);
    ratedLabel(age, QStringLiteral("Label4"), 120, 420, 1020);
    pageLabel(age, QStringLiteral("Label3"), 120, 1560, PageWidth - 120, 255, true);
    ratedLabel(age, QStringLiteral("Label5"), 120, 1860, 1020);

    QWidget *day = makePage(QStringLiteral("Picture3"), QStringLiteral("Fortune for the Day"));
    pageLabel(day, QStringLiteral("Label10"), 120, 120, 3600, 255, true);
    pageLabel(day, QStringLiteral("Label15"), 3840, 120, 2400, 255, false)->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // The search from the dialog succeeds because makePage has already put the page into the tab
    // control. This text is fixed, so showFortune does not touch it.
    findChild<QLabel *>(QStringLiteral("Label15"))->setText(QStringLiteral("Based on the selected Day"));
    ratedLabel(day, QStringLiteral("Label11"), 120, 420, 1020);
    pageLabel(day, QStringLiteral("Label8"), 120, 1560, 3600, 255, true);
    pageLabel(day, QStringLiteral("Label7"), 3840, 1560, 2400, 255)->setAlignment(Qt::AlignRight | Qt::AlignTop);
    findChild<QLabel *>(QStringLiteral("Label7"))->setText(QStringLiteral("Based on the Time of Day"));
    ratedLabel(day, QStringLiteral("Label6"), 120, 1860, 1020);

    // The legend, worst to best from left to right. Each panel is 1260 wide on a step of 1320,
    // which leaves gaps of 60; the last starts at 5400 and ends at 6660.
    for (int r = 0; r < 5; ++r) {
        m_ratings[r] = new QvPanel(this, QvPanel::Raised);
        m_ratings[r]->setObjectName(qvArrayName(QStringLiteral("SSPanel1"), r));
        m_ratings[r]->setAutoFillBackground(true);
        m_ratings[r]->setFont(qvFont(QStringLiteral("MS Sans Serif"), 8.25, true));
        qvPlaceTwips(m_ratings[r], 120 + 1320 * r, 5040, 1260, 315);
    }
    m_ratings[0]->setText(QStringLiteral("Bad"));
    m_ratings[4]->setText(QStringLiteral("Good"));

    m_proverb = new QvPanel(this, QvPanel::None);
    m_proverb->setObjectName(QStringLiteral("Label14"));
    m_proverb->setWordWrap(true);
    m_proverb->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    qvPlaceTwips(m_proverb, 120, 5460, 5100, 840);
    connect(m_proverb, &QvPanel::clicked, this, &Fortune::newProverb);
    m_proverb->setToolTip(QStringLiteral("Ancient Chinese Proverb"));
    m_proverb->setFont(qvFont(QStringLiteral("Times New Roman"), 10, true));
    qvSetForeColour(m_proverb, DarkRed);
    auto *close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("Command1"));
    close->setDefault(true);
    qvPlaceTwips(close, 5400, 5820, 1320, 405);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    m_paintingPanel = new QvPanel(this, QvPanel::Inset);
    m_paintingPanel->setObjectName(QStringLiteral("SSPanel2"));
    qvPlaceTwips(m_paintingPanel, 6840, 120, 3240, 6180);
    m_paintingPanel->setAutoFillBackground(true);
    qvSetBackColour(m_paintingPanel, rgbColour(250, 244, 228));
    m_paintingTitle = qvLabel(m_paintingPanel, QStringLiteral("Label21"), 60, 60, 3120, 400);
    m_paintingTitle->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_paintingTitle->setFont(qvFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    // Has no place or size yet: placePainting works them out from the picture, so it stays hidden
    // until then.
    m_painting = new QvImage(m_paintingPanel);
    m_painting->setObjectName(QStringLiteral("Image1"));
    m_painting->setStretch(true);
    m_painting->hide();
    connect(m_painting, &QvImage::doubleClicked, this, &Fortune::newPainting);

    // Load, in its order.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Sorting makes a row differ from the person's number, so each row carries that number as its
    // datum and showFortune reads it back from there.
    m_people->setSortedList(true);
    for (int i = 0; i < PersonCount; ++i)
        m_people->addItemData(FirstName(i) + QStringLiteral(" ") + Surname(i), i);
    // Nobody is chosen until the selection below; as long as the index is -1, showFortune leaves
    // the pages alone.
    m_people->setCurrentIndex(-1);
    // Month m stands at row m - 1, which listsChosen and setFortuneDay both count on.
    for (int m = 1; m <= 12; ++m)
        m_months->addItemData(QvDates::monthName(m), m);
    // Rows follow the order of the year table; setFortuneDay finds a row by subtracting the first
    // year, so the years must be consecutive.
    for (int j = 0; j < YearCount; ++j)
        m_years->addItemData(QString::number(YearNumbers(j)), j);
    // Must be set before a person is selected, because the handler of that list reads m_day.
    m_day = QvSystem::today();
    // Has to come before the first reading, since rate copies these backgrounds.
    for (int r = 0; r < 5; ++r)
        qvSetBackColour(m_ratings[r], PaletteColour(RatingSlots[r]));
    QApplication::restoreOverrideCursor();
    // The person at LastUser and today: the reading, a proverb and a painting.
    if (!qvSelectCurrentPerson(m_people))
        setFortuneDay(m_day);
    // setFortuneDay does not touch the painting, so when no person was selected the panel would
    // still be empty at this point.
    if (m_painting->pixmap().isNull())
        keepAPainting();
    centreOverMain();
}

// The page is made without a parent because addTab takes it over; the order of the calls is the
// order of the tabs.
QWidget *Fortune::makePage(const QString &name, const QString &caption)
{
    auto *page = new QWidget;
    page->setObjectName(name);
    page->setAutoFillBackground(true);
    qvSetBackColour(page, LightOrange);
    m_tabs->addTab(page, caption);
    return page;
}

// Leaves the text empty for showFortune to fill, and returns the label so that the caller can go
// on to align or frame it.
QLabel *Fortune::pageLabel(QWidget *page, const QString &name, int left, int top, int width, int height, bool bold)
{
    QLabel *label = qvLabel(page, name, left, top, width, height);
    if (bold)
        label->setFont(qvFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    return label;
}

// Makes a framed box for a text that carries a rating, full width, so that only the height varies
// with the expected length of the text.
QLabel *Fortune::ratedLabel(QWidget *page, const QString &name, int left, int top, int height)
{
    // A white box until the first reading colours it.
    QLabel *label = pageLabel(page, name, left, top, PageWidth - 120, height);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setMargin(4);
    label->setFont(qvFont(QStringLiteral("Arial"), 10));
    qvSetBackColour(label, White);
    return label;
}

// Takes the colour from the legend panel itself, so a box always matches the legend. The rating is
// used as an index without a check and must be 0 to 4.
void Fortune::rate(QLabel *label, int rating)
{
    // Works on a copy of the label's own palette and changes one role, which keeps its text colour
    // and the rest.
    QPalette p = label->palette();
    p.setColor(QPalette::Window, m_ratings[rating]->palette().color(QPalette::Window));
    label->setPalette(p);
}

void Fortune::listsChosen()
{
    // Ignores changes that setFortuneDay makes itself, and waits until both a month and a year are
    // chosen.
    if (m_settingDay || m_months->listIndex() < 0 || m_years->listIndex() < 0)
        return;
    // A day past the month's end rolls over into the next month.
    const QDate first(m_years->currentText().toInt(), m_months->listIndex() + 1, 1);
    // With 31 January shown, choosing February 2021 adds 30 days to 1 February and gives 3 March;
    // setFortuneDay then moves the month list on to March.
    setFortuneDay(first.addDays(m_day.day() - 1));
}

// Crosses month and year ends freely; a step out of the table years is refused by setFortuneDay.
void Fortune::spinDay(int step)
{
    setFortuneDay(m_day.addDays(step));
}

// The one way to change the day on show. A refused day does not simply return: the user may have
// moved a list already, so the last accepted day is written back to the controls and read again.
void Fortune::setFortuneDay(const QDate &day)
{
    if (YearIndex(day) < 0) {
        // Outside the years of the tables: the day before stays.
        QvMessage::warn(QStringLiteral("Year for ") + QvDates::format(day, QStringLiteral("d mmm yyyy"))
                + QStringLiteral(" Not Found"),
            QStringLiteral("Quorvale Error"), this);
        // Nothing has been accepted yet, as when today itself is outside the tables at opening, so
        // there is no day to go back to.
        if (!m_shown.isValid())
            return;
        m_day = m_shown;
    } else {
        m_day = day;
    }
    // Without this, listsChosen could act on a half-written date: going from 31 December 2021 to 1
    // January 2022, the lists read January 2021 once the month is set but not yet the year.
    m_settingDay = true;
    m_weekday->setText(QvDates::format(m_day, QStringLiteral("dddd dd")));
    m_months->setListIndex(m_day.month() - 1);
    // If the table began at 1900, the year 2021 would be at row 121.
    m_years->setListIndex(m_day.year() - YearNumbers(0));
    showFortune();
    m_settingDay = false;
    // Only a day that passed the check, or the earlier one restored above, gets here, so m_shown
    // is always a day within the tables.
    m_shown = m_day;
    newProverb();
}

// Fills the pages from the chosen person and m_day. With nobody chosen it returns before the wait
// cursor is set, so each override is matched by its restore at the end.
void Fortune::showFortune()
{
    if (m_people->listIndex() < 0)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int p = m_people->itemDatum(m_people->listIndex());
    const QDate birth = BirthDate(p);
    // Gives a null pointer for a name that no label bears, and the callers use the result
    // unchecked.
    const auto text = [this](const char *name) { return findChild<QLabel *>(QString::fromLatin1(name)); };

    // Depends on the birth date alone, so this part stays the same whichever day is chosen.
    const int career = QvMonthPage::activityStar(birth);
    // One table entry serves twice: the part before its colon goes in the heading, the part after
    // it in the box below.
    text("Label41")->setText(
        QStringLiteral("The ") + TextBeforeColon(ActivityStars(career)) + QStringLiteral(" Guides your Career"));
    text("Label19")->setText(
        ActivityStarTitles(career) + QStringLiteral(" : ") + TextAfterColon(ActivityStars(career)));

    // A day before the birth counts as age 0.
    const int age = QvMonthPage::ageOn(birth, m_day);
    text("Label13")->setText(QStringLiteral("Based on Year ") + QString::number(m_day.year()));
    setWindowTitle(QStringLiteral("Fortune for ") + FirstName(p) + QStringLiteral(" at Age ") + QString::number(age));
    text("Label12")->setText(QStringLiteral("Based on ") + QString::number(age) + QStringLiteral(" Years Old"));

    // The star and the god both follow from the age alone, so stepping through days leaves them as
    // they are until the age changes.
    const int star = QvMonthPage::luckyStar(age);
    text("Label2")->setText(QStringLiteral("Lucky Star : ") + TextBeforeColon(LuckyStars(star)));
    text("Label4")->setText(TextAfterColon(LuckyStars(star)));
    rate(text("Label4"), LuckyStarRatings(star));
    const int god = QvMonthPage::luckyGod(age);
    text("Label3")->setText(QStringLiteral("Lucky God : ") + TextBeforeColon(LuckyGods(god)));
    text("Label5")->setText(TextAfterColon(LuckyGods(god)));
    rate(text("Label5"), LuckyGodRatings(god));

    // The hour of the clock, not of the chosen day.
    const QDateTime now = QvSystem::now();
    // The time shown and the hour looked up come from the same reading of the clock, so they
    // agree; they are renewed only when a reading is made again.
    const int j = QvMonthPage::chineseHourOfClock(now.time().hour());
    text("Label8")->setText(
        now.toString(QStringLiteral("hh:mm")) + QStringLiteral(" is Chinese Hour ") + TextBeforeColon(ChineseHours(j)));
    text("Label6")->setText(ChineseHours(j));
    rate(text("Label6"), ChineseHourRatings(j));

    const int y = YearIndex(m_day);
    // The table counts animals from 1 while names, fortunes and ratings count from 0. The year
    // index is not negative here, because setFortuneDay lets through only days within the tables.
    const int a = YearAnimals(y) - 1;
    text("Label1")->setText(QStringLiteral("Year of the ") + AnimalNames(a));
    text("Label9")->setText(YearFortunes(a));
    rate(text("Label9"), YearFortuneRatings(a));

    // The same calculation as for the career star, but for the chosen day instead of the birth
    // date.
    const int dayStar = QvMonthPage::activityStar(m_day);
    text("Label10")->setText(QStringLiteral("Lucky Star : ") + ActivityStarTitles(dayStar));
    text("Label11")->setText(ActivityStars(dayStar));
    rate(text("Label11"), ActivityStarRatings(dayStar));
    QApplication::restoreOverrideCursor();
}

void Fortune::newProverb()
{
    // The pick is not compared with the proverb on show, so the same one can come up twice
    // running.
    m_proverb->setText(Proverbs(QvSystem::randomInt(ProverbCount)));
}

// Three outcomes: a usable picture replaces the old one; an entry extracted without a usable
// picture clears the old one and ends with the designed painting; with nothing extracted, the
// painting on show stays.
void Fortune::newPainting()
{
    const QvPictures::ArchivePainting painting
        = QvPictures::randomPainting(QvSystem::programFile(QStringLiteral("painting.dat")));
    if (painting.extracted) {
        m_paintingTitle->setText(painting.description);
        // The old picture goes as soon as the title changes, so it is never left under another
        // painting's description.
        m_painting->hide();
        m_painting->clear();
    }
    if (painting.picture.isNull()) {
        keepAPainting();
        return;
    }
    m_painting->setToolTip(QStringLiteral("'") + painting.description + QStringLiteral("'"));
    placePainting(painting.picture);
}

void Fortune::keepAPainting()
{
    // The panel is never left empty: without a painting of the archive it shows
    // the designed one, which has no description.
    if (m_painting->pixmap().isNull()) {
        // The title may already hold the description of an entry whose picture could not be used.
        m_paintingTitle->clear();
        m_painting->setToolTip(QString());
        placePainting(QvPaintingArt::designed());
    }
    // Needed for a painting that was kept, since placePainting did not run for it.
    m_painting->show();
}

// Fits the picture into the panel below the title and centres it there, working in twips
// throughout.
void Fortune::placePainting(const QPixmap &pm)
{
    // Allows for the pixel ratio: 800 pixels at a ratio of 2 count as 400, so a dense picture is
    // not taken for a larger one.
    const QSizeF natural = pm.deviceIndependentSize();
    // The 600 are 480 above for the title, which ends at 460, and 120 below; the width loses 60 on
    // each side.
    const int h = pixelsToTwips(m_paintingPanel->height()) - 600;
    const int w = pixelsToTwips(m_paintingPanel->width()) - 120;
    const QSize fitted = QvPictures::fitPainting(
        QSize(pixelsToTwips(qRound(natural.width())), pixelsToTwips(qRound(natural.height()))), w, h);
    m_painting->setPixmap(pm);
    // Half of the spare room goes on each side. In a space of 3120 by 5580, a picture fitted to
    // 3120 by 4000 is placed at left 60 and top 790 + 480 = 1270.
    qvPlaceTwips(
        m_painting, (w - fitted.width()) / 2 + 60, (h - fitted.height()) / 2 + 480, fitted.width(), fitted.height());
    m_painting->show();
}
