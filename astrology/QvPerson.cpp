/*
 * Shows one person's horoscope on three pages: the four pillars, the reading, and the balance of
 * Yin, Yang and the elements. The constructor builds the pages and colours, then fills the list
 * and selects the current person. A selection leads to computeHoroscope, which takes the pillars
 * and their balance from the birth date and hour band, has showAnimal and showStem fill the eight
 * symbols, and writes the texts. The pillars also go into shared QvGlobal slots, which the double
 * clicks read to open a detail window. When the birth year is not found, the previous person is
 * put back.
 */
#include "QvPerson.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>

#include <cmath>

#include "QvButtonPictures.h"
#include "QvCalendar.h"
#include "QvCalendarTables.h"
#include "QvCompatibility.h"
#include "QvControls.h"
#include "QvGlobal.h"
#include "QvHelpers.h"
#include "QvMainAccess.h"
#include "QvPeople.h"
#include "QvPersonList.h"
#include "QvPillars.h"
#include "QvPlatform.h"
#include "QvSymbolTables.h"

using namespace QvGlobal;
using QvColours::Black;
using QvColours::Blue;
using QvColours::Red;

namespace {
// What a symbol's three captions show, by index (the report reads them so).
using Caption = QvPerson::Caption;
// Position k is the index in the label array, and the value is what that label shows. In
// AnimalPolarityBranch label 1 holds the polarity, yet captionRow still puts it in the third line,
// where the other orders have it too.
constexpr QvPerson::CaptionOrder AnimalBranchPolarity { Caption::AnimalName, Caption::BranchName, Caption::Polarity };
constexpr QvPerson::CaptionOrder AnimalPolarityBranch { Caption::AnimalName, Caption::Polarity, Caption::BranchName };
constexpr QvPerson::CaptionOrder StemPolarityNature { Caption::StemName, Caption::Polarity, Caption::StemNature };
constexpr QvPerson::CaptionOrder NatureStemPolarity { Caption::StemNature, Caption::StemName, Caption::Polarity };

// Whatever its index, a caption stands in the row of its meaning, so each row
// reads alike across the pillars: the name or nature, the Chinese name, then
// the polarity and element.
int captionRow(Caption c)
{
    switch (c) {
    case Caption::AnimalName:
    case Caption::StemNature:
        return 0;
    case Caption::BranchName:
    case Caption::StemName:
        return 1;
    case Caption::Polarity:
        break;
    }
    return 2;
}

QLabel *heading(QWidget *parent, const QString &name, int left, int top, int width, const QString &text = QString())
{
    return qvHeading(parent, name, left, top, width, 255, text);
}

// The window's background: warm paper with a faint border, behind every page.
void paintBackground(QWidget *page)
{
    // In object mode the coordinates run from 0 to 1 over the painted widget, so the gradient from
    // top to bottom fits a page of whatever size.
    QLinearGradient g(0, 0, 0, 1);
    g.setCoordinateMode(QGradient::ObjectMode);
    g.setColorAt(0.0, QColor(255, 250, 236));
    g.setColorAt(1.0, QColor(244, 228, 196));
    QPalette p = page->palette();
    p.setBrush(QPalette::Window, QBrush(g));
    page->setPalette(p);
    // A plain child widget paints its palette's window brush when this is set; otherwise the
    // parent shows through.
    page->setAutoFillBackground(true);
}
// The yin and yang pictures: a night disc with the moon and a day disc with the sun.
QPixmap polarityPicture(bool yin, int px)
{
    // Three pixels are stored for each unit drawn, and the device ratio lets the code below go on
    // in units of px: for px = 48 the pixmap is 144 wide while the disc still spans 1 to 47.
    const qreal ratio = 3.0;
    QPixmap pm(QSize(px, px) * ratio);
    pm.setDevicePixelRatio(ratio);
    // A new pixmap has undefined content, so the corners outside the disc need this.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(1, 1, px - 2, px - 2);
    const QPointF c = disc.center();
    const qreal r = disc.width() / 2;
    if (yin) {
        p.setPen(QPen(QColor(20, 24, 48), 1.2));
        p.setBrush(QColor(36, 44, 84));
        p.drawEllipse(disc);
        QPainterPath moon;
        moon.addEllipse(c, r * 0.55, r * 0.55);
        QPainterPath bite;
        // A slightly smaller circle, moved right and up (y grows downwards), is cut out of the
        // moon and leaves a crescent open to the upper right.
        bite.addEllipse(c + QPointF(r * 0.28, -r * 0.18), r * 0.48, r * 0.48);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(236, 236, 214));
        p.drawPath(moon.subtracted(bite));
    } else {
        p.setPen(QPen(QColor(196, 120, 0), 1.2));
        p.setBrush(QColor(255, 226, 120));
        p.drawEllipse(disc);
        p.setPen(QPen(QColor(230, 90, 0), r * 0.08, Qt::SolidLine, Qt::RoundCap));
        // Twelve rays 30 degrees apart run from 0.55 to 0.8 of the radius, which leaves a gap
        // around the sun's disc of 0.4.
        for (int k = 0; k < 12; ++k) {
            const qreal a = k * M_PI / 6;
            const QPointF d(std::cos(a), std::sin(a));
            p.drawLine(c + d * r * 0.55, c + d * r * 0.8);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(232, 64, 16));
        p.drawEllipse(c, r * 0.4, r * 0.4);
    }
    return pm;
}
} // namespace

// The person is selected after the pages, the panel colours and the list's connection exist, since
// computeHoroscope writes to labels on the three pages and may copy a panel's palette. The two
// background colours set at the very end are not changed by a reading.
QvPerson::QvPerson(QWidget *parent)
    : QvDialog(QStringLiteral("QvPerson"), parent)
{
    setWindowTitle(QStringLiteral("Your Chinese Horoscope"));
    setClientTwips(7800, 6300);

    qvLabel(this, QStringLiteral("Label1"), 120, 165, 540, 285, QStringLiteral("Pick:"));
    m_people = new QvComboBox(this);
    m_people->setObjectName(QStringLiteral("Combo1"));
    qvPlaceTwips(m_people, 660, 105, 4920, 330);
    connect(m_people, &QvComboBox::listClicked, this, &QvPerson::computeHoroscope);
    QLabel *calendar = qvLabel(this, QStringLiteral("Label42"), 5760, 165, 1920, 285);
    calendar->setAlignment(Qt::AlignRight | Qt::AlignTop);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    qvPlaceTwips(m_tabs, 120, 540, 7560, 5010);
    const char *pictureNames[3] = { "Picture2", "Picture1", "Picture3" };
    const char *captions[3] = { " The Four Pillars", "Your Horoscope", "Element Balance" };
    QWidget *pages[3];
    for (int i = 0; i < 3; ++i) {
        // Created without a parent, as addTab takes the page over into the tab widget.
        pages[i] = new QWidget;
        pages[i]->setObjectName(QString::fromLatin1(pictureNames[i]));
        m_tabs->addTab(pages[i], QString::fromLatin1(captions[i]));
    }
    buildFourPillars(pages[0]);
    buildReading(pages[1]);
    buildBalance(pages[2]);

    auto *lifeCycle = new QPushButton(QStringLiteral("Chinese &Life Cycle"), this);
    lifeCycle->setObjectName(QStringLiteral("Command3"));
    qvPlaceTwips(lifeCycle, 120, 5730, 1920, 405);
    wireOpener(lifeCycle, QStringLiteral("QvLife"));

    auto *print = new QvPictureButton(this);
    print->setObjectName(QStringLiteral("SSCommand1"));
    print->setToolTip(QStringLiteral("Print Personal Horoscope Report"));
    qvPlaceTwips(print, 2220, 5670, 525, 525);
    print->setPicture(QvButtonPictures::printer(28));
    wirePrint(print, ReportHoroscope);

    auto *cycles = new QvPictureButton(this);
    cycles->setObjectName(QStringLiteral("SSCommand8"));
    cycles->setToolTip(QStringLiteral("Element Cycles"));
    qvPlaceTwips(cycles, 2820, 5670, 525, 525);
    cycles->setPicture(QvMain::storePicture(Store::Elements, 1));
    wireOpener(cycles, QStringLiteral("QvElem"));

    m_help = new QPushButton(QStringLiteral("&Help >>"), this);
    m_help->setObjectName(QStringLiteral("Command2"));
    qvPlaceTwips(m_help, 4620, 5730, 1440, 405);
    auto *close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("Command1"));
    qvPlaceTwips(close, 6240, 5730, 1440, 405);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    buildHelpStrip();
    setupHelpToggle(m_help, 7800, 10170);
    // The heading shows only with the wide window (after the toggle has run).
    connect(m_help, &QPushButton::clicked, this, [this] { m_instructions->setVisible(helpShown()); });

    // Load, in its order.
    findChild<QPushButton *>(QStringLiteral("Command5"))->setVisible(OilsAvailable != 0);
    if (CalYear != 0) {
        calendar->setText(QStringLiteral("Lunar Calendar"));
        qvSetForeColour(calendar, Blue);
    } else {
        calendar->setText(QStringLiteral("HSIA Calendar"));
        qvSetForeColour(calendar, Red);
    }
    for (QWidget *page : pages)
        paintBackground(page);
    // These tips hold until the first reading; computeHoroscope replaces them with longer ones
    // that begin with Missing, Excessive or Balanced.
    m_yin->setToolTip(QStringLiteral("Yin : Dark, Passive, Earth, Rain, Winter, Cold, The Tiger"));
    m_yang->setToolTip(QStringLiteral("Yang : Light, Active, Heaven, Sun, Summer, Heat, The Dragon"));
    // The people as the directory holds them, unsorted.
    qvFillPersonList(m_people, PersonListOrder::Directory);
    // Has to run before a person is selected: unless WestColour is set, the reading of the
    // dominant element takes its colours from the panel coloured here.
    for (int i = 0; i < 5; ++i) {
        m_elementPanel[i]->setToolTip(ElementTitles(i) + QStringLiteral(" : ") + ElementTraits(i));
        m_elementPicture[i]->setToolTip(
            ElementNames(i) + QStringLiteral(" - ") + ElementTitles(i) + QStringLiteral(" : ") + ElementTraits(i));
        qvSetBackColour(m_elementPanel[i], PaletteColour(ElementPaletteSlot[i]));
        qvSetForeColour(m_elementPanel[i], i == 4 ? QvColours::White : Black);
    }
    qvSelectCurrentPerson(m_people);
    centreOverMain();
    applyInitialHelp();
    m_instructions->setVisible(helpShown());
    qvSetBackColour(m_reading[5], PaletteColour(PaletteCyan));
    qvSetBackColour(m_reading[7], PaletteColour(PaletteGrey));
}

// Creates a picture with its three captions in a column 1875 twips wide. The picture is 960 wide,
// so (1875 - 960) / 2 = 457 centres it. The returned struct holds plain pointers; the page is the
// parent and owns the widgets.
QvPerson::Symbol QvPerson::makeSymbol(
    QWidget *page, const QString &picture, const QString &caption, const CaptionOrder &order, int left, int top)
{
    Symbol s;
    s.order = order;
    s.picture = new QvImage(page);
    s.picture->setObjectName(picture);
    s.picture->setStretch(true);
    qvPlaceTwips(s.picture, left + 457, top, 960, 960);
    for (int k = 0; k < 3; ++k) {
        s.caption[k] = new QLabel(page);
        s.caption[k]->setObjectName(qvArrayName(caption, k));
        s.caption[k]->setAlignment(Qt::AlignCenter);
        // The row comes from the caption's meaning, not from k: with top = 630 a polarity caption
        // stands at 630 + 990 + 2 * 240 = 2100 and ends at 2340, just above the animals that start
        // at 2460.
        qvPlaceTwips(s.caption[k], left, top + 990 + captionRow(order[k]) * 240, 1875, 240);
    }
    return s;
}

void QvPerson::buildFourPillars(QWidget *page)
{
    const char *headings[4] = { "Label9", "Label10", "Label36", "Label37" };
    const char *tips[4] = { "Heritage : Genes, Health, Aptitude, Family Background",
        "Upbringing : Parents, Brothers and Sisters, Friends, Schooling",
        "Self : Personality, Ambitions, Appearence, Interests, Dreams, Desires",
        "Life : Marriage, Family Life, Career, Successes" };
    const char *designText[4] = { "  Year", "  Month", "  Day", "  Hour" };
    for (int c = 0; c < 4; ++c) {
        // computeHoroscope rewrites these headings with the person's year, month, day and hours.
        m_heading[c] = qvHeading(
            page, QString::fromLatin1(headings[c]), c * 1875 + 30, 90, 1815, 480, QString::fromLatin1(designText[c]));
        m_heading[c]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        m_heading[c]->setToolTip(QString::fromLatin1(tips[c]));
    }
    // Heavenly stems above, earthly branches (animals) below, one pillar a column.
    m_yearStem = makeSymbol(page, QStringLiteral("Image3"), QStringLiteral("Label6"), NatureStemPolarity, 0, 630);
    m_monthStem = makeSymbol(page, QStringLiteral("Image6"), QStringLiteral("Label8"), NatureStemPolarity, 1875, 630);
    m_dayStem = makeSymbol(page, QStringLiteral("Image1"), QStringLiteral("Label3"), StemPolarityNature, 3750, 630);
    m_hourStem = makeSymbol(page, QStringLiteral("Image10"), QStringLiteral("Label15"), NatureStemPolarity, 5625, 630);
    m_yearAnimal = makeSymbol(page, QStringLiteral("Image2"), QStringLiteral("Label2"), AnimalBranchPolarity, 0, 2460);
    m_monthAnimal
        = makeSymbol(page, QStringLiteral("Image5"), QStringLiteral("Label20"), AnimalPolarityBranch, 1875, 2460);
    m_dayAnimal
        = makeSymbol(page, QStringLiteral("Image7"), QStringLiteral("Label11"), AnimalBranchPolarity, 3750, 2460);
    m_hourAnimal
        = makeSymbol(page, QStringLiteral("Image4"), QStringLiteral("Label5"), AnimalBranchPolarity, 5625, 2460);

    // slot counts pillars here: 0 year, 1 month, 2 day, 3 hour. It is a different numbering from
    // the symbol slots 0 to 7 passed to showAnimal and showStem. The shared value is read at the
    // double click, so the viewer follows the last reading.
    const auto animal = [this](QvImage *pic, int slot) {
        connect(pic, &QvImage::doubleClicked, this,
            [this, pic, slot] { openDetails(pic, DetailAnimal, PillarBranches(slot)); });
    };
    animal(m_yearAnimal.picture, 0);
    animal(m_dayAnimal.picture, 2);
    animal(m_monthAnimal.picture, 1);
    animal(m_hourAnimal.picture, 3);
    const auto stem = [this](QvImage *pic, int slot) {
        connect(
            pic, &QvImage::doubleClicked, this, [this, pic, slot] { openDetails(pic, DetailStem, PillarStems(slot)); });
    };
    stem(m_yearStem.picture, 0);
    stem(m_dayStem.picture, 2);
    stem(m_hourStem.picture, 3);
    // The month stem opens its details on a single click.
    connect(m_monthStem.picture, &QvImage::clicked, this,
        [this] { openDetails(m_monthStem.picture, DetailStem, PillarStems(1)); });
}

// Keeps the labels in m_reading at fixed positions that computeHoroscope relies on: 0 and 1 are
// the positive and negative text, 2 and 3 the heading and text of the element, 4 and 5 those of
// the likes, 6 and 7 those of the dislikes.
void QvPerson::buildReading(QWidget *page)
{
    heading(page, QStringLiteral("Label4"), 120, 90, 7230,
        QStringLiteral("Positive : When you are Happy, Fit and Relaxed you are:"));
    m_reading[0] = qvLabel(page, QStringLiteral("Label12"), 120, 360, 7230, 690);
    heading(page, QStringLiteral("Label18"), 120, 1095, 7230,
        QStringLiteral("Negative: When you are Unhappy, Sick or Stressed you are:"));
    m_reading[1] = qvLabel(page, QStringLiteral("Label17"), 120, 1365, 7230, 690);
    m_reading[4] = heading(page, QStringLiteral("Label32"), 120, 2100, 3525);
    m_reading[5] = qvLabel(page, QStringLiteral("Label13"), 120, 2370, 3525, 720);
    m_reading[6] = heading(page, QStringLiteral("Label33"), 3825, 2100, 3525);
    m_reading[7] = qvLabel(page, QStringLiteral("Label14"), 3825, 2370, 3525, 720);
    for (int k : { 5, 7 })
        m_reading[k]->setMargin(3);
    m_reading[2] = heading(page, QStringLiteral("Label19"), 120, 3180, 7230);
    m_reading[3] = qvLabel(page, QStringLiteral("Label16"), 120, 3450, 7230, 1080);
    m_reading[3]->setMargin(4);
}

void QvPerson::buildBalance(QWidget *page)
{
    m_yin = new QvImage(page);
    m_yin->setObjectName(QStringLiteral("Image8"));
    m_yin->setStretch(true);
    qvPlaceTwips(m_yin, 240, 180, 720, 720);
    m_yin->setPixmap(polarityPicture(true, QvRuntime::twipsToPixels(720)));
    m_yang = new QvImage(page);
    m_yang->setObjectName(QStringLiteral("Image9"));
    m_yang->setStretch(true);
    qvPlaceTwips(m_yang, 1140, 180, 720, 720);
    m_yang->setPixmap(polarityPicture(false, QvRuntime::twipsToPixels(720)));
    m_yinCount = qvLabel(page, QStringLiteral("Label21"), 240, 945, 720, 255);
    m_yinCount->setAlignment(Qt::AlignCenter);
    m_yangCount = qvLabel(page, QStringLiteral("Label22"), 1140, 945, 720, 255);
    m_yangCount->setAlignment(Qt::AlignCenter);
    m_yinYangVerdict = heading(page, QStringLiteral("Label44"), 2160, 300, 5100);
    m_adjustYinYang = new QPushButton(page);
    m_adjustYinYang->setObjectName(QStringLiteral("SSCommand2"));
    qvPlaceTwips(m_adjustYinYang, 2160, 660, 1800, 375);
    // Enabled when a reading finds an imbalance, since the topic that adjustYinYang passes on is
    // chosen there.
    m_adjustYinYang->setEnabled(false);
    connect(m_adjustYinYang, &QPushButton::clicked, this, &QvPerson::adjustYinYang);

    for (int i = 0; i < 5; ++i) {
        // Five columns 1440 apart: the last panel ends at 240 + 4 * 1440 + 1260 = 7260, level with
        // the verdict below. The picture is centred over its panel by (1260 - 720) / 2 = 270.
        const int x = 240 + i * 1440;
        m_elementPicture[i] = new QvImage(page);
        m_elementPicture[i]->setObjectName(qvArrayName(QStringLiteral("Image11"), i));
        m_elementPicture[i]->setStretch(true);
        qvPlaceTwips(m_elementPicture[i], x + 270, 1440, 720, 720);
        m_elementPicture[i]->setPixmap(QvMain::storePicture(Store::Elements, i));
        connect(m_elementPicture[i], &QvImage::doubleClicked, this,
            [this, i] { openDetails(m_elementPicture[i], DetailElement, i); });
        m_elementPanel[i] = new QvPanel(page, QvPanel::Raised);
        m_elementPanel[i]->setObjectName(qvArrayName(QStringLiteral("SSPanel1"), i));
        qvPlaceTwips(m_elementPanel[i], x, 2235, 1260, 330);
        m_elementButton[i] = new QPushButton(page);
        m_elementButton[i]->setObjectName(qvArrayName(QStringLiteral("SSCommand3"), i));
        qvPlaceTwips(m_elementButton[i], x, 2625, 1260, 345);
        m_elementButton[i]->setEnabled(false);
        connect(m_elementButton[i], &QPushButton::clicked, this, [this, i] { adjustElement(i); });
    }
    m_elementVerdict = heading(page, QStringLiteral("Label45"), 240, 3090, 7020);
    qvLabel(page, QStringLiteral("Label34"), 240, 3390, 7020, 255,
        QStringLiteral("Hint: Click on the 'More' or 'Less' Buttons for Help on how to improve the Balance."));
    qvLabel(page, QStringLiteral("Label35"), 240, 3630, 7020, 255,
        QStringLiteral("Hold the Mouse over the Element to see the +/- Effect."));
    auto *matching = new QPushButton(QStringLiteral("Colour Matching"), page);
    matching->setObjectName(QStringLiteral("Command4"));
    qvPlaceTwips(matching, 240, 3990, 1800, 375);
    wireOpener(matching, QStringLiteral("QvMatch"));
    auto *oils = new QPushButton(QStringLiteral("Essential Oils"), page);
    // The constructor finds the button by this name and hides it when OilsAvailable is 0, so the
    // two names must agree.
    oils->setObjectName(QStringLiteral("Command5"));
    qvPlaceTwips(oils, 2220, 3990, 1800, 375);
    wireOpener(oils, QStringLiteral("QvEOils"));
}

// The strip starts at 7860, beyond the narrow width of 7800, so widening the window to 10170
// uncovers it. The heading is kept in a member, as its visibility is switched separately.
void QvPerson::buildHelpStrip()
{
    m_instructions = heading(this, QStringLiteral("Label7"), 7860, 165, 2190, QStringLiteral("Instructions"));
    qvSetForeColour(m_instructions, QvColours::Navy);
    struct Text {
        const char *name;
        const char *text;
    };
    const Text texts[] = {
        { "Label24",
            "Your Chinese Horoscope, or the Four Pillars, are 4 pairs of symbols - 4 Elements and 4 Animals." },
        { "Label25", "The Elements represent your Heavenly Aspect, and the Animals your Earthly Aspect." },
        { "Label26", "Each Pair is determined by the Year, Month, Day and Hour of your Birth." },
        { "Label27", "The Display includes the English and Chinese names and the Yin or Yang Aspect." },
        { "Label28", "Hint: Double Click on any Symbol and the Characteristics are displayed." },
        { "Label29", "The Horoscope Reading is based on the Animal of your Birth Year, plus your Dominant Element." },
        { "Label30",
            "Also shown are the Scores for Yin, Yang and the Elements. The best scores are a balance, rather "
            "than a bias towards any single item." },
        { "Label41", "Each 'Pillar' represents one aspect of your Life, e.g. Heritage, Self or Life." },
    };
    // Stacked by the height each text wraps to, so the strip fits whatever the font.
    const int left = QvRuntime::twipsToPixels(7845);
    const int width = QvRuntime::twipsToPixels(2250);
    int top = QvRuntime::twipsToPixels(420);
    for (const Text &t : texts) {
        QLabel *label = qvLabel(this, QString::fromLatin1(t.name), 7860, 450, 2190, 255, QString::fromLatin1(t.text));
        // Measured in pixels at the width the label will get, because the wrapped height depends
        // on it; the size passed to qvLabel is replaced on the next line.
        const int height = label->heightForWidth(width);
        label->setGeometry(left, top, width, height);
        top += height + QvRuntime::twipsToPixels(60);
    }
}

namespace {
// The month and day animals and the year and hour stems take their polarity from
// the index itself: even is Yang (the tables agree).
bool polarityByParity(int slot)
{
    // The symbol slots follow the calls in computeHoroscope: 0 year animal, 1 day stem, 2 month
    // animal, 3 year stem, 4 hour animal, 5 month stem, 6 day animal, 7 hour stem. The other four
    // slots read their polarity from the attribute lists.
    return slot == 2 || slot == 3 || slot == 6 || slot == 7;
}
QString parityPolarity(int index)
{
    return index % 2 == 0 ? QStringLiteral("Yang") : QStringLiteral("Yin");
}
} // namespace

// Fills one animal symbol: polarity and element go into the shared slot first, because the caption
// reads them back from there. In the animal's attribute list item 0 is the element and item 2 the
// polarity.
void QvPerson::showAnimal(Symbol &symbol, int slot, int branch)
{
    SymbolPolarity(slot) = polarityByParity(slot) ? parityPolarity(branch) : ListItem(AnimalAttributes(branch), 2);
    SymbolElement(slot) = ListItem(AnimalAttributes(branch), 0);
    symbol.picture->setPixmap(QvMain::storePicture(Store::Animals, branch));
    for (int k = 0; k < 3; ++k) {
        QLabel *label = symbol.caption[k];
        switch (symbol.order[k]) {
        case Caption::AnimalName:
            label->setText(AnimalNames(branch));
            break;
        case Caption::BranchName:
            label->setText(BranchNames(branch));
            break;
        default:
            label->setText(SymbolPolarity(slot) + QStringLiteral(" ") + SymbolElement(slot));
            qvSetForeColour(label, YinYangColour(SymbolPolarity(slot)));
            break;
        }
    }
    symbol.picture->setToolTip(AnimalNames(branch) + QStringLiteral(" '") + AnimalTitles(branch)
        + QStringLiteral("' : ") + AnimalPositive(branch));
}

// Works like showAnimal, but takes the element from the index: the stems go in pairs, so stems 4
// and 5 both give element 2. The polarity is item 4 of the stem's attribute list.
void QvPerson::showStem(Symbol &symbol, int slot, int stem)
{
    SymbolPolarity(slot) = polarityByParity(slot) ? parityPolarity(stem) : ListItem(StemAttributes(stem), 4);
    SymbolElement(slot) = ElementNames(stem / 2);
    symbol.picture->setPixmap(QvMain::storePicture(Store::Stems, stem));
    for (int k = 0; k < 3; ++k) {
        QLabel *label = symbol.caption[k];
        switch (symbol.order[k]) {
        case Caption::StemNature:
            label->setText(StemNatures(stem));
            break;
        case Caption::StemName:
            label->setText(StemNames(stem));
            break;
        default:
            label->setText(SymbolPolarity(slot) + QStringLiteral(" ") + SymbolElement(slot));
            qvSetForeColour(label, YinYangColour(SymbolPolarity(slot)));
            break;
        }
    }
    symbol.picture->setToolTip(
        SymbolElement(slot) + QStringLiteral(" '") + StemTitles(stem) + QStringLiteral("' : ") + StemTraits(stem));
}

// Rebuilds the three pages for the selected row. Pillars and balance are worked out first, then
// the shared slots and symbols are filled, and the verdicts, buttons and reading texts follow from
// the counts. Without a selection nothing changes. A birth date outside the year table ends the
// call before a label is touched.
void QvPerson::computeHoroscope()
{
    const int row0 = m_people->listIndex();
    if (row0 < 0)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Taken before CurrentPerson changes, and m_shownPerson itself moves on once the year is
    // found, so this is the person whose reading is on screen.
    const int previous = m_shownPerson;
    CurrentPerson = m_people->itemDatum(row0);
    SelectPerson(CurrentPerson);
    const QDate d = BirthDate(CurrentPerson);
    const int row = YearIndex(d);
    if (row == -1) {
        // The wait cursor goes before the message, which stays open until it is answered.
        QApplication::restoreOverrideCursor();
        QvMessage::warn(QStringLiteral("Year for ") + QvDates::format(d, QStringLiteral("d mmm yyyy"))
                + QStringLiteral(" Not Found"),
            QStringLiteral("Quorvale Error"), this);
        // Keep the reading and the person shown as current together: back to the
        // person whose reading is on screen (none yet: the window stays empty).
        if (previous >= 0) {
            for (int r = 0; r < m_people->count(); ++r) {
                if (m_people->itemDatum(r) == previous) {
                    // Blocks the list for this one change, so restoring the row does not start
                    // computeHoroscope again.
                    const QSignalBlocker block(m_people);
                    m_people->setCurrentIndex(r);
                }
            }
            // Both were moved to the new person above, before the year was looked up, and have to
            // go back as well.
            CurrentPerson = previous;
            SelectPerson(previous);
        }
        return;
    }
    m_shownPerson = CurrentPerson;
    const int h = BirthHourBand(CurrentPerson);
    const FourPillars pillars = BirthPillars(d, h);
    const SymbolBalance balance = BalanceOf(pillars);

    m_heading[0]->setText(QStringLiteral("  Year : ") + QString::number(d.year()) + QStringLiteral(" [Heritage]"));
    m_heading[1]->setText(
        QStringLiteral("  Month : ") + QvDates::format(d, QStringLiteral("mmmm")) + QStringLiteral(" [Upbringing]"));
    m_heading[2]->setText(QStringLiteral("  Day : ") + QString::number(d.day()) + QStringLiteral(" [Self]"));

    // Slots 0 to 3 are year, month, day and hour. They are shared with other windows, QvPart among
    // them, which puts its two people there, so they hold whatever was computed last.
    PillarBranches(0) = pillars.year.branch;
    PillarStems(0) = pillars.year.stem;
    const int b = PillarBranches(0);
    showAnimal(m_yearAnimal, 0, b);
    // Must follow showAnimal, which has just set a plainer tip; this one names the year of the
    // cycle.
    m_yearAnimal.picture->setToolTip(
        CycleYearName(row) + QStringLiteral(" '") + AnimalTitles(b) + QStringLiteral("' : ") + AnimalPositive(b));
    m_reading[4]->setText(QStringLiteral("The ") + AnimalNames(b) + QStringLiteral(" Likes:"));
    m_reading[6]->setText(QStringLiteral("The ") + AnimalNames(b) + QStringLiteral(" Dislikes:"));

    PillarStems(2) = pillars.day.stem;
    showStem(m_dayStem, 1, PillarStems(2));
    PillarBranches(2) = pillars.day.branch;
    showAnimal(m_dayAnimal, 6, PillarBranches(2));
    PillarBranches(1) = pillars.month.branch;
    showAnimal(m_monthAnimal, 2, PillarBranches(1));
    PillarStems(1) = pillars.month.stem;
    showStem(m_monthStem, 5, PillarStems(1));

    m_reading[0]->setText(QStringLiteral("'") + AnimalTitles(b) + QStringLiteral("' : ") + AnimalPositive(b));
    m_reading[1]->setText(AnimalNegative(b));
    m_reading[5]->setText(AnimalLikes(b));
    m_reading[7]->setText(AnimalDislikes(b));

    showStem(m_yearStem, 3, PillarStems(0));

    // The hour pillar from the birth-hour band.
    int start = 0, end = 0;
    // A band covers two hours starting at 2 * h + 1, so band 3 reads 07:00 to 08:59. The two hours
    // around midnight are split: band 11 is 23:00 to 23:59, and -1 leaves both values at 0 for
    // 00:00 to 00:59.
    if (h == 11) {
        start = end = 23;
    } else if (h != -1) {
        start = 2 * h + 1;
        end = start + 1;
    }
    m_heading[3]->setText(QStringLiteral("  Between ") + QvDates::twoDigits(start) + QStringLiteral(":00 and ")
        + QvDates::twoDigits(end) + QStringLiteral(":59 [Life]"));
    PillarBranches(3) = pillars.hour.branch;
    showAnimal(m_hourAnimal, 4, PillarBranches(3));
    PillarStems(3) = pillars.hour.stem;
    showStem(m_hourStem, 7, PillarStems(3));

    const int yin = balance.yin;
    const int yang = balance.yang;
    // A negative value means that there is no element to store, and the shared one then keeps what
    // it had.
    if (balance.yearAnimalElement >= 0)
        YearAnimalElement = static_cast<qint16>(balance.yearAnimalElement);
    m_yinCount->setText(QStringLiteral("Yin ") + QString::number(yin));
    m_yangCount->setText(QStringLiteral("Yang ") + QString::number(yang));

    // A difference of one either way counts as balanced. Yin 3 and Yang 5 give -2, which is too
    // much Yang; Yin 5 and Yang 3 give 2, too much Yin; 4 and 4 give 0.
    const int diff = yin - yang;
    QvColour verdictColour = Black;
    QString yinPrefix, yangPrefix;
    const bool adjustable = QvWindows::isRegistered(QStringLiteral("QvAdjust"));
    if (diff < -1) {
        m_yinYangVerdict->setText(QStringLiteral("Too much Yang - Add some Yin"));
        verdictColour = Red;
        m_adjustYinYang->setText(QStringLiteral("Adjust &Yin"));
        m_adjustYinYang->setEnabled(adjustable);
        // adjustYinYang hands this number on in PassedIndex: -1 asks for Yin and -2 for Yang.
        // Being negative, it cannot be mistaken for an element index, which adjustElement puts in
        // the same value.
        m_yinYangAdjustTopic = -1;
        yinPrefix = QStringLiteral("Missing ");
        yangPrefix = QStringLiteral("Excessive ");
    } else if (diff > 1) {
        m_yinYangVerdict->setText(QStringLiteral("Too much Yin - Add some Yang"));
        verdictColour = Blue;
        m_adjustYinYang->setText(QStringLiteral("Adjust &Yang"));
        m_adjustYinYang->setEnabled(adjustable);
        m_yinYangAdjustTopic = -2;
        yinPrefix = QStringLiteral("Excessive ");
        yangPrefix = QStringLiteral("Missing ");
    } else {
        m_yinYangVerdict->setText(QStringLiteral("Good Balance of Yin and Yang"));
        m_adjustYinYang->setText(QStringLiteral("Yin Yang OK"));
        // The topic is left as it was, since a disabled button does not pass it on.
        m_adjustYinYang->setEnabled(false);
        yinPrefix = yangPrefix = QStringLiteral("Balanced ");
    }
    qvSetForeColour(m_yinYangVerdict, verdictColour);
    qvSetForeColour(m_adjustYinYang, verdictColour);
    m_yin->setToolTip(yinPrefix
        + QStringLiteral("Yin : The Tiger - Dark, Passive, Quiet, Soft, Introvert, Negative, "
                         "Material, Female"));
    m_yang->setToolTip(yangPrefix
        + QStringLiteral("Yang : The Dragon - Light, Active, Noisy, Hard, Extrovert, "
                         "Positive, Spiritual, Male"));

    // Element balance.
    QString list;
    const bool elementAdjustable = QvWindows::isRegistered(QStringLiteral("QvAdjustE"));
    for (int i = 0; i < 5; ++i) {
        // None is missing, one or two is balanced, three or more is too much. Counts of 0, 2, 1, 4
        // and 1 put a No entry for the first element and a Too Much entry for the fourth in the
        // list, with a comma between.
        const int n = balance.counts[i];
        ElementCounts(i) = static_cast<qint16>(n);
        m_elementPanel[i]->setText(ElementNames(i) + QStringLiteral(" ") + QString::number(n));
        QString prefix;
        if (n == 0) {
            list += (list.isEmpty() ? QString() : QStringLiteral(", ")) + QStringLiteral("No ") + ElementNames(i);
            m_elementButton[i]->setText(QStringLiteral("More"));
            m_elementButton[i]->setEnabled(elementAdjustable);
            qvSetForeColour(m_elementButton[i], Red);
            // 1 asks for more of the element, -1 for less, 0 for no change; adjustElement passes
            // it on as AdjustMode.
            m_elementAdjustModes(i) = 1;
            prefix = QStringLiteral("Missing Aspects : ");
        } else if (n <= 2) {
            m_elementButton[i]->setText(QStringLiteral("OK"));
            m_elementButton[i]->setEnabled(false);
            qvSetForeColour(m_elementButton[i], Black);
            m_elementAdjustModes(i) = 0;
            prefix = QStringLiteral("Balanced Aspects : ");
        } else {
            list += (list.isEmpty() ? QString() : QStringLiteral(", ")) + QStringLiteral("Too Much ") + ElementNames(i)
                + QStringLiteral(" ");
            m_elementButton[i]->setText(QStringLiteral("Less"));
            m_elementButton[i]->setEnabled(elementAdjustable);
            qvSetForeColour(m_elementButton[i], Blue);
            m_elementAdjustModes(i) = -1;
            prefix = QStringLiteral("Excessive Aspects : ");
        }
        m_elementPanel[i]->setToolTip(prefix + ElementTraits(i));
    }
    if (list.isEmpty()) {
        list = QStringLiteral("Good Balance of Elements");
        qvSetForeColour(m_elementVerdict, Red);
    } else {
        qvSetForeColour(m_elementVerdict, Blue);
    }
    m_elementVerdict->setText(list);

    const int dominant = balance.dominant;
    const QString headingWord
        = balance.dominantByCount ? QStringLiteral("Dominant Element ") : QStringLiteral("Heavenly Element ");
    m_reading[2]->setText(headingWord + QLatin1Char('"') + ElementNames(dominant) + QLatin1Char('"')
        + QStringLiteral(" characteristics:"));
    PreferredElement = dominant;
    // The text depends on the year animal and the dominant element together, so two people of one
    // animal can get different readings.
    m_reading[3]->setText(ElementNames(dominant) + QStringLiteral(" - ") + AnimalElementReadings(b, dominant));
    if (WestColour) {
        qvSetBackColour(m_reading[3], PaletteColour(ElementPaletteSlot[dominant]));
    } else {
        QPalette p = m_reading[3]->palette();
        // Both colours are taken from the panel, because the text colour depends on the element
        // too: white on the fifth panel, black on the others.
        const QPalette panel = m_elementPanel[dominant]->palette();
        p.setColor(QPalette::Window, panel.color(QPalette::Window));
        p.setColor(QPalette::WindowText, panel.color(QPalette::WindowText));
        m_reading[3]->setPalette(p);
        // Without this a label leaves its background to the parent, and the copied window colour
        // would not show.
        m_reading[3]->setAutoFillBackground(true);
    }
    QApplication::restoreOverrideCursor();
}

// Opens the viewer for a clicked symbol. DetailKind and DetailIndex carry the request and must be
// set before showModal. The picture is disabled until the call returns, so it takes no further
// clicks; it must not be null.
void QvPerson::openDetails(QWidget *picture, DetailKindCode kind, int index)
{
    picture->setEnabled(false);
    DetailKind = kind;
    DetailIndex = index;
    QvWindows::showModal(QStringLiteral("QvDetail"), this);
    picture->setEnabled(true);
}

void QvPerson::openWindow(const QString &name)
{
    QvWindows::showModal(name, this);
}

void QvPerson::adjustYinYang()
{
    PassedIndex = m_yinYangAdjustTopic;
    openWindow(QStringLiteral("QvAdjust"));
}

// PassedIndex is the element from 0 to 4 and AdjustMode the direction, both set before the window
// opens. A balanced element has mode 0 and opens nothing, even if the call does not come from its
// disabled button.
void QvPerson::adjustElement(int element)
{
    if (m_elementAdjustModes(element) == 0)
        return;
    PassedIndex = element;
    AdjustMode = m_elementAdjustModes(element);
    openWindow(QStringLiteral("QvAdjustE"));
}
