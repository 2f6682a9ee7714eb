/*
 * Builds a dialog that works out three Nine Star Ki numbers from a birth date and shows their
 * readings on five tabs, together with a comparison of two people and a forecast for today's year
 * and month. The constructor makes the widgets, fills the shared text tables, loads both person
 * lists and then selects a person in each. personChosen fills the first person's panels and passes
 * on to ShowPredictions and CompareStars, which read the numbers back from panel captions, while
 * comparisonChosen fills the second person's panels and also ends in CompareStars. Captions
 * therefore hold the working state, and a panel's text must be set before it is coloured or
 * compared. Many labels are reached by object name through findChild, so a renamed label must be
 * renamed at its lookup too.
 */
#include "Qv9Star.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "QvButtonPictures.h"
#include "QvCalendar.h"
#include "QvCodes.h"
#include "QvCompassPictures.h"
#include "QvControls.h"
#include "QvDates.h"
#include "QvFortuneTables.h"
#include "QvGlobal.h"
#include "QvHelpers.h"
#include "QvMainAccess.h"
#include "QvPeople.h"
#include "QvPersonList.h"
#include "QvPlatform.h"
#include "QvSymbolTables.h"
#include "QvTips.h"
#include "QvTrigramTables.h"

using namespace QvGlobal;
using QvRuntime::QvArray;
using QvRuntime::twipsToPixels;

namespace {
using QvColours::Blue;
using QvColours::Red;
using QvColours::White;
constexpr QvColour Black = 0;
constexpr QvColour WindowBack = 0xE0F0FF;

// The star palette, the Lo Shu square by PalaceIndex: caption, background, text.
const char *const PaletteCaptions[9] = { "4", "9", "2", "3", "5", "7", "8", "1", "6" };
// Indexed like PaletteCaptions, so cell 2, the one with caption 2, has the black background. It is
// also the one cell given white text in PaletteFore; the three arrays have to be reordered
// together.
const QvColour PaletteBack[9]
    = { 0x008000, 0xFF00FF, 0x000000, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF };
const QvColour PaletteFore[9] = { Black, Black, White, Black, Black, Black, Black, Black, Black };

// The house of each palace of the birth chart (the trigram of its home direction, 8 the centre).
const QvArray<int> PalaceHouse(0, 8, { 7, 0, 1, 6, 8, 2, 5, 4, 3 });

// Palette cells of the stars that help and hinder each principal element, -1 an empty slot.
const int HelpingCells[5][3] = { { 7, -1, -1 }, { 3, 0, -1 }, { 1, -1, -1 }, { 2, 4, 6 }, { 8, 5, -1 } };
// Each row equals the row before it in HelpingCells, wrapping round: element 0 is hindered by
// cells 8 and 5, which are the helpers of element 4. Entries are palette cells and not star
// numbers, so cells 8 and 5 stand for the captions 6 and 7.
const int HinderingCells[5][3] = { { 8, 5, -1 }, { 7, -1, -1 }, { 3, 0, -1 }, { 1, -1, -1 }, { 2, 4, 6 } };
const char *const HelpedTexts[5]
    = { "Helped by Water", "Helped by Wood", "Helped by Fire", "Helped by Earth", "Helped by Metal" };
const char *const HinderedTexts[5]
    = { "Hindered by Metal", "Hindered by Water", "Hindered by Wood", "Hindered by Fire", "Hindered by Earth" };

// By the two FiveElementIndex values, lower first.
const char *const PairTexts[5][5] = {
    { "Understanding, Restrained and Ambitious", "Stimulating, Supportive and Organised",
        "Sociable, Cautious and Impatient", "Organised, Romantic and Reckless",
        "Independent, Supportive and Ambitious" },
    { "", "Passionate, Argumentative and Emotional", "Emotional, Calming and Harmonious",
        "Spontaneous, Passionate and Organised", "Opposite, Reserved and Energetic" },
    { "", "", "Sharing, Quiet and Understanding", "Balanced, Cautious and Organised",
        "Careful, Cautious and Independent" },
    { "", "", "", "Amusing, Stylish and Insecure", "Affectionate, Generous and Stylish" },
    { "", "", "", "", "Like-minded, Independent and Respectful" },
};

// House headings and readings, by house number - 1.
const char *const HouseHeadings[9]
    = { "1  Water : Reflection", "2  Earth : Quiet", "3  Wood : Spring", "4  Wood : Growth", "5  Earth : Choice",
          "6  Metal : Wealth", "7  Metal : Relaxation", "8  Earth : Calm", "9  Fire : Fame" };
const char *const YearReadings[9] = { "Time to Review and Plan for your Future",
    "Time for Tidying Clutter and Finalising Plans", "Time of Energy and Starting Projects",
    "Time for Progress but Risk of Excess", "Time for New Experiences and Directions",
    "Time to see the Results of your Hard Work", "Time to Celebrate your Successes and be Happy",
    "Time of Stillness, but possible Sudden Change", "Time of Good Fortune, Success and Optimism" };
const char *const MonthReadings[9] = { "Introversion, Spiritual, Peace, Weakness",
    "Stillness, Family, Thoughtfulness, Harmony", "Enthusiasm, Good Fortune, Energy, Activity",
    "Happiness, Positive, Creativity, Communication", "Opportunity, Unpredictable, Emotional",
    "Strength, Clarity, Purpose, Inflexible", "Activity, Enjoyment, Adventure, Romance",
    "Insecure, Quietness, Thoughtful, Contemplation", "Energy, Adventure, Success, Clarity, Passion" };
// Indexed by the result of TimeQuality, so the order of the texts has to follow that method's
// return values.
const char *const QualityTips[4] = { "Very Auspicious Time", "Good Fortune and Health", "Relaxing Time - No Problems",
    "Possibly Inauspicious Time" };

// Brings a positive number into 1..9 by taking off nines, so a multiple of 9 ends at 9 and not at
// 0: 10 gives 1 and 18 gives 9. Zero and negative values come back unchanged, which is why callers
// add an offset first.
int reduce(int v)
{
    while (v > 9)
        v -= 9;
    return v;
}

// The number in a panel's caption; 0 when it holds none.
int captionNumber(const QLabel *panel)
{
    // toInt gives 0 for text that is not a number, and star numbers start at 1, so 0 can serve as
    // the mark of an empty panel.
    return panel->text().toInt();
}

// The window's background, behind every tab page.
void paintPage(QWidget *page)
{
    QLinearGradient g(0, 0, 0, 1);
    // In ObjectMode the coordinates 0 to 1 span the painted widget, so the gradient runs from top
    // to bottom whatever size the page has.
    g.setCoordinateMode(QGradient::ObjectMode);
    g.setColorAt(0.0, QColor(250, 252, 255));
    g.setColorAt(1.0, QColor(222, 232, 248));
    QPalette p = page->palette();
    p.setBrush(QPalette::Window, QBrush(g));
    page->setPalette(p);
    // A plain child widget does not paint its Window brush by itself; without this flag the
    // gradient would not be drawn.
    page->setAutoFillBackground(true);
}

QLabel *text(QWidget *parent, const QString &name, int l, int t, int w, int h, const QString &s = QString(),
    bool bold = false, QvColour colour = Black)
{
    QLabel *label = qvLabel(parent, name, l, t, w, h, s);
    QFont f = label->font();
    // Weight and colour are set even for the defaults, because a label could otherwise inherit
    // them from its parent. The labels inside the bold help panel depend on this to come out in
    // normal weight.
    f.setBold(bold);
    label->setFont(f);
    qvSetForeColour(label, colour);
    return label;
}

// Makes one square star panel in neutral silver. The default caption 0 marks it as not yet filled:
// openStarDetails ignores it, and colourFromPalette finds no palette cell that matches it.
QvPanel *starPanel(QWidget *parent, const QString &name, int l, int t, const QString &caption = QStringLiteral("0"))
{
    auto *panel = new QvPanel(parent, QvPanel::Raised);
    panel->setObjectName(name);
    panel->setFont(qvFont(QStringLiteral("Arial"), 12, true));
    panel->setText(caption);
    qvPlaceTwips(panel, l, t, 375, 375);
    qvSetBackColour(panel, QvColours::Silver);
    return panel;
}
} // namespace

// Turns the year index of the birth date into a number from 1 to 9, or returns -1 when the year is
// not found. Callers that index tables with the result minus one must rule out the -1 first, as
// personChosen and comparisonChosen do through reportNotFound.
int Qv9Star::PrincipalNumber(int person)
{
    const int y = YearIndex(BirthDate(person));
    if (y == -1)
        return -1;
    // This branch counts upwards with the years: index 0 gives 5, index 4 gives 9 and index 5
    // gives 1. It applies only while KiSex is on, and then to any Sex value other than exactly
    // "M".
    if (KiSex != 0 && Sex(person) != QLatin1String("M"))
        return reduce(y + 5);
    // This branch counts downwards: index 0 gives 10 - 9 = 1, index 1 gives 10 - 1 = 9 and index 2
    // gives 8. The 9 added first keeps index 0 from reducing to 0, which would produce 10.
    return 10 - reduce(y + 9);
}

// Rates a star against a principal number by the places of their elements in a cycle of five. The
// result is always 0 to 3, so ShowPredictions can use it directly as an index into m_quality. The
// arguments are not interchangeable: swapping them turns a 0 into a 1 and the reverse.
int Qv9Star::TimeQuality(int star, int principal)
{
    if (star < 1 || star > 9 || principal < 1 || principal > 9)
        return 0;
    const int s = ElementOfNumber(star);
    const int p = ElementOfNumber(principal);
    if (s == p)
        return 2;
    // The star's element directly follows the principal's in the cycle. The remainder closes the
    // circle, so principal element 4 and star element 0 match here as well.
    if ((p + 1) % 5 == s)
        return 0;
    // The opposite direction, where the star's element comes just before the principal's, as with
    // star 4 and principal 0. Elements two places apart, such as 0 and 2, fail both tests and fall
    // through to 3.
    if ((s + 1) % 5 == p)
        return 1;
    return 3;
}

// Gives the same text whichever way round the two elements are passed. Elements outside 0..4 raise
// a subscript error instead of reading past the table.
QString Qv9Star::ElementPairText(int a, int b)
{
    if (a < 0 || a > 4 || b < 0 || b > 4)
        QvRuntime::raiseSubscript();
    // Only the half of the table with row not above column is filled, so the smaller element has
    // to pick the row. The pair 3 and 1 reads row 1, column 3, where row 3, column 1 would give an
    // empty text.
    return QString::fromLatin1(PairTexts[std::min(a, b)][std::max(a, b)]);
}

Qv9Star::Qv9Star(QWidget *parent)
    : QvDialog(QStringLiteral("Qv9Star"), parent)
{
    setWindowTitle(QStringLiteral("Nine Star Ki Astrology"));
    setClientTwips(9450, 6030);
    qvSetBackColour(this, WindowBack);

    QLabel *intro = text(this, QStringLiteral("Label14"), 120, 60, 6780, 420,
        QStringLiteral("Nine Star Ki Astrology provides an alternative view of your character, complementary to the "
                       "Feng Shui principles."));
    text(this, QStringLiteral("Label1"), 120, 570, 480, 255, QStringLiteral("Pick:"), true);
    m_people = new QvComboBox(this);
    m_people->setObjectName(QStringLiteral("Combo1"));
    qvPlaceTwips(m_people, 600, 510, 4560, 330);
    connect(m_people, &QvComboBox::listClicked, this, &Qv9Star::personChosen);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    qvPlaceTwips(m_tabs, 120, 930, 6780, 3000);
    const char *pageNames[5] = { "Picture3", "Picture2", "Picture1", "Picture5", "Picture4" };
    const char *captions[5] = { "Your Nature", "Your Aspect", "Relationships", "Predictions", "Tao Te Ching" };
    QWidget *pages[5];
    for (int i = 0; i < 5; ++i) {
        pages[i] = new QWidget;
        pages[i]->setObjectName(QString::fromLatin1(pageNames[i]));
        m_tabs->addTab(pages[i], QString::fromLatin1(captions[i]));
    }
    // Every number panel exists before any page fills it.
    for (QvPanel *&panel : m_numbers)
        panel = nullptr;
    buildNature(pages[0]);
    buildAspect(pages[1]);
    buildRelationships(pages[2]);
    buildPredictions(pages[3]);
    buildTao(pages[4]);
    // These three belong to the dialog and not to a page, so they stay in view on whichever tab is
    // open. Slot 11 sits at 5400, and slots 15 and 16 follow at 5880 and 6360.
    for (int k : { 11, 15, 16 })
        m_numbers[k] = starPanel(this, qvArrayName(QStringLiteral("SSPanel2"), k), 5400 + (k == 11 ? 0 : k - 14) * 480,
            480, QStringLiteral("0"));
    m_numbers[11]->setToolTip(QStringLiteral("Principal Number"));
    m_numbers[15]->setToolTip(QStringLiteral("Character Number"));
    m_numbers[16]->setToolTip(QStringLiteral("Energetic Number"));
    // This has to come after the last slot is made: pages fill 0 to 10 and 12 to 14, and the loop
    // above adds 11, 15 and 16. Each handler holds its own panel pointer and reads the caption at
    // the time of the click.
    for (QvPanel *panel : m_numbers)
        connect(panel, &QvPanel::clicked, this, [this, panel] { openStarDetails(panel); });
    buildPalette();
    buildButtons();
    buildHelp();
    // Connected only now because QTabWidget already reports a change when its first page is added,
    // and tabChanged uses m_famous and m_famousNote, which buildButtons creates. The constructor
    // calls tabChanged itself near the end to set the first state.
    connect(m_tabs, &QTabWidget::currentChanged, this, &Qv9Star::tabChanged);

    // Load.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    findChild<QPushButton *>(QStringLiteral("Command3"))->setVisible(OilsAvailable != 0);
    intro->setText(intro->text()
        + (AstroKi != 0 ? QStringLiteral(" Using Feng Shui Calendar and ")
                        : QStringLiteral(" Using HSIA Calendar and "))
        + (KiSex != 0 ? QStringLiteral(" Different Male and Female Numbers.")
                      : QStringLiteral(" Same Male and Female Numbers.")));
    for (QWidget *page : pages)
        paintPage(page);
    // The tables and the palette tips must be ready before anyone is selected. personChosen reads
    // the star texts and the flying star charts, and colourFromPalette copies the tips from the
    // palette cells.
    FillFlyingStarCharts();
    FillStarTexts();
    for (int i = 0; i < 9; ++i)
        m_palette[i]->setToolTip(LoShuTexts(i));
    qvFillPersonList(m_people);
    m_compare->setSortedList(true);
    // Each row carries the person's index as its datum, since the row number in a sorted list says
    // nothing about the person.
    for (int i = 0; i < PersonCount; ++i)
        m_compare->addItemData(FirstName(i), i);
    // With nothing selected here, a reading of the first person leaves CompareStars at its first
    // test. The comparison is then made once the second list has a selection too.
    m_compare->setCurrentIndex(-1);
    qvSelectCurrentPerson(m_people);
    // Selects the second row to compare with, so the list needs at least two entries; with fewer
    // it stays unselected and no comparison is shown.
    if (m_compare->count() > 1)
        m_compare->setListIndex(1);
    centreOverMain();
    applyInitialHelp();
    m_help->setVisible(helpShown());
    tabChanged();
    QApplication::restoreOverrideCursor();
}

void Qv9Star::buildNature(QWidget *page)
{
    const char *labels[3] = { "Label32", "Label33", "Label34" };
    const char *designs[3] = { "Principal Number", "Character Number", "Energetic Number" };
    const int tops[3] = { 90, 1050, 1830 };
    // Slots 6 to 8 hold the principal, character and energetic numbers in that order.
    // ShowPredictions later takes the principal number from slot 6, so the order matters beyond
    // this page.
    for (int j = 0; j < 3; ++j) {
        text(page, QString::fromLatin1(labels[j]), 120, tops[j] + 60, 2040, 255, QString::fromLatin1(designs[j]), true);
        m_numbers[6 + j] = starPanel(page, qvArrayName(QStringLiteral("SSPanel2"), 6 + j), 2220, tops[j]);
    }
    text(page, QStringLiteral("Label2"), 2700, 60, 3960, 450, QStringLiteral("Aspect:"));
    text(page, QStringLiteral("Label6"), 2700, 510, 3960, 450, QStringLiteral("Career:"), false, 0x800000);
    text(page, QStringLiteral("Label12"), 2700, 1020, 3960, 660, QStringLiteral("Aspect:"));
    text(page, QStringLiteral("Label11"), 2700, 1800, 3960, 660, QStringLiteral("Aspect:"));
}

void Qv9Star::buildAspect(QWidget *page)
{
    text(page, QStringLiteral("Label7"), 120, 60, 1500, 255, QStringLiteral("Principal Number"), true);
    m_numbers[9] = starPanel(page, qvArrayName(QStringLiteral("SSPanel2"), 9), 480, 360);
    text(page, QStringLiteral("Label35"), 1680, 60, 2400, 255, QStringLiteral("9 Star Ki Trigram"), true);
    m_trigramPicture = new QvImage(page);
    m_trigramPicture->setObjectName(QStringLiteral("Image2"));
    m_trigramPicture->setStretch(true);
    qvPlaceTwips(m_trigramPicture, 1680, 360, 540, 540);
    connect(m_trigramPicture, &QvImage::doubleClicked, this, [this] {
        // A negative m_trigram means the centre, which has no trigram, so a double click on its
        // picture opens nothing.
        if (m_trigram >= 0)
            openDetails(m_trigramPicture, DetailTrigram, m_trigram);
    });
    text(page, QStringLiteral("Label3"), 2340, 330, 1860, 240, QStringLiteral("Trigram"), true);
    text(page, QStringLiteral("Label38"), 2340, 570, 1860, 240, QStringLiteral("Image"));
    text(page, QStringLiteral("Label43"), 2340, 810, 1860, 240, QStringLiteral("Title"));
    text(page, QStringLiteral("Label37"), 2340, 1050, 1860, 240, QStringLiteral("Polarity"));
    text(page, QStringLiteral("Label36"), 1680, 1380, 2400, 255, QStringLiteral("9 Star Ki Element"), true);
    m_elementPicture = new QvImage(page);
    m_elementPicture->setObjectName(QStringLiteral("Image4"));
    m_elementPicture->setStretch(true);
    qvPlaceTwips(m_elementPicture, 1680, 1680, 540, 540);
    connect(m_elementPicture, &QvImage::doubleClicked, this, [this] {
        if (m_element >= 0)
            openDetails(m_elementPicture, DetailElement, m_element);
    });
    const char *designs[3] = { "Element", "Chinese", "Archetype" };
    for (int k = 0; k < 3; ++k)
        text(page, qvArrayName(QStringLiteral("Label5"), k), 2340, 1650 + k * 240, 1860, 240,
            QString::fromLatin1(designs[k]), k == 0);

    text(page, QStringLiteral("Label48"), 4770, 60, 1800, 255, QStringLiteral("Your Birth Chart"), true);
    // Created before the chart panels so that Qt stacks it beneath them. At 465 twips against
    // their 375 it reaches out from behind one panel, 30 at the top and left and 60 at the bottom
    // and right, and so looks like a frame.
    m_marker = new QLabel(page);
    m_marker->setObjectName(QStringLiteral("Label53"));
    qvSetBackColour(m_marker, 0x404040);
    qvPlaceTwips(m_marker, 4770, 510, 465, 465);
    const int lefts[3] = { 4800, 5220, 5640 };
    const int tops[3] = { 540, 960, 1380 };
    // Palaces run row by row: k = 5 is column 2 of row 1, placed at 5640, 960. The captions are
    // placeholders until personChosen writes the flying stars.
    for (int k = 0; k < 9; ++k) {
        m_chart[k] = starPanel(page, qvArrayName(QStringLiteral("SSPanel4"), k), lefts[k % 3], tops[k / 3],
            QString::fromLatin1(PaletteCaptions[k]));
        connect(m_chart[k], &QvPanel::doubleClicked, this, [this, k] { openStarDetails(m_chart[k]); });
    }
    text(page, QStringLiteral("Label56"), 4320, 1860, 2340, 600, QString(), false, 0x800000)
        ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

void Qv9Star::buildRelationships(QWidget *page)
{
    text(page, QStringLiteral("Label4"), 120, 90, 1140, 255, QStringLiteral("9 Star Ki for "), true);
    text(page, QStringLiteral("Label15"), 1260, 90, 2340, 255, QString(), true, 0x800000);
    text(page, QStringLiteral("Label10"), 3720, 120, 780, 255, QStringLiteral("Compare"), true);
    m_compare = new QvComboBox(page);
    m_compare->setObjectName(QStringLiteral("Combo2"));
    qvPlaceTwips(m_compare, 4500, 60, 2160, 330);
    connect(m_compare, &QvComboBox::listClicked, this, &Qv9Star::comparisonChosen);

    const char *headings[3] = { "Label20", "Label21", "Label22" };
    const char *headingTexts[3] = { "Principal", "Character", "Energetic" };
    // Each column pairs the same kind of number for both people: slot k on top for the chosen
    // person and slot k + 3 below for the compared one. The swatch is made before them, so it lies
    // behind both panels and its colour shows around them.
    for (int k = 0; k < 3; ++k) {
        const int x = 120 + k * 840;
        QLabel *h = text(
            page, QString::fromLatin1(headings[k]), x - 60, 420, 855, 255, QString::fromLatin1(headingTexts[k]), true);
        h->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        m_swatch[k] = qvLabel(page, qvArrayName(QStringLiteral("Label30"), k), x, 660, 735, 915);
        m_swatch[k]->setFrameStyle(QFrame::Box | QFrame::Plain);
        qvSetBackColour(m_swatch[k], 0xE0E0E0);
        m_numbers[k] = starPanel(page, qvArrayName(QStringLiteral("SSPanel2"), k), x + 180, 720);
        m_numbers[k + 3] = starPanel(page, qvArrayName(QStringLiteral("SSPanel2"), k + 3), x + 180, 1140);
    }
    text(page, QStringLiteral("Label55"), 120, 1680, 3240, 480, QString(), true, 0x800000);
    auto *swap = new QvPictureButton(page);
    swap->setObjectName(QStringLiteral("SSCommand2"));
    swap->setToolTip(QStringLiteral("Switch People"));
    qvPlaceTwips(swap, 2700, 840, 465, 465);
    swap->setPicture(QvCompassPictures::swap(26));
    connect(swap, &QvPictureButton::clicked, this, &Qv9Star::switchPeople);

    text(page, QStringLiteral("Label13"), 3480, 540, 3180, 420,
        QStringLiteral("Your Element is Helped or Hindered by other Elements:"), true);
    text(page, QStringLiteral("Label9"), 3480, 1020, 3180, 255, QString(), false, 0x006000);
    text(page, QStringLiteral("Label18"), 3480, 1350, 420, 255, QStringLiteral("+ve"), true, 0x006000);
    text(page, QStringLiteral("Label8"), 3480, 1800, 3180, 255, QString(), false, Red);
    text(page, QStringLiteral("Label19"), 3480, 2130, 420, 255, QStringLiteral("-ve"), true, Red);
    // Panels 0 to 2 form the upper row of helping stars and 3 to 5 the lower row of hindering
    // ones. They stay hidden until personChosen has stars to put in them.
    for (int k = 0; k < 6; ++k) {
        m_stars[k]
            = starPanel(page, qvArrayName(QStringLiteral("SSPanel3"), k), 3960 + (k % 3) * 450, k < 3 ? 1290 : 2070);
        m_stars[k]->hide();
        connect(m_stars[k], &QvPanel::clicked, this, [this, k] { openStarDetails(m_stars[k]); });
    }
}

void Qv9Star::buildPredictions(QWidget *page)
{
    // Lays out one forecast column at offset x; the two calls differ only in names, slots and
    // position. The slots are not in step: the year column has its star in 10 and its house in 12,
    // while the month column has them in 14 and 13.
    const auto column = [&](int x, const char *heading, const char *starLabel, const char *starText, int starPanel_,
                            const char *houseLabel, int housePanel, const char *readingBase, int image) {
        text(page, QString::fromLatin1(heading), x, 90, 3120, 255, QStringLiteral("Prediction"), true, 0x800000);
        text(page, QString::fromLatin1(starLabel), x, 480, 2040, 255, QString::fromLatin1(starText));
        m_numbers[starPanel_] = starPanel(page, qvArrayName(QStringLiteral("SSPanel2"), starPanel_), x + 2100, 420);
        text(page, QString::fromLatin1(houseLabel), x, 900, 2040, 255, QStringLiteral("Your Nine Star Ki House"));
        m_numbers[housePanel] = starPanel(page, qvArrayName(QStringLiteral("SSPanel2"), housePanel), x + 2100, 840);
        text(page, qvArrayName(QString::fromLatin1(readingBase), 0), x, 1380, 3120, 255, QString(), true, Blue);
        text(page, qvArrayName(QString::fromLatin1(readingBase), 1), x, 1650, 3000, 600);
        m_prediction[image] = new QvImage(page);
        m_prediction[image]->setObjectName(qvArrayName(QStringLiteral("Image3"), image));
        m_prediction[image]->setStretch(true);
        qvPlaceTwips(m_prediction[image], x + 2580, 450, 660, 660);
    };
    column(120, "Label46", "Label47", "Principal Number for Year", 10, "Label49", 12, "Label50", 0);
    column(3480, "Label45", "Label52", "Principal Number for Month", 14, "Label51", 13, "Label54", 1);
    // These four images are never shown. They act as a store of pictures and tips from which
    // ShowPredictions copies the one that TimeQuality picks.
    for (int q = 0; q < 4; ++q) {
        m_quality[q] = new QvImage(this);
        m_quality[q]->setObjectName(qvArrayName(QStringLiteral("Image1"), q));
        m_quality[q]->setPixmap(QvCompassPictures::timeQuality(q, twipsToPixels(660)));
        m_quality[q]->setToolTip(QString::fromLatin1(QualityTips[q]));
        m_quality[q]->hide();
    }
}

void Qv9Star::buildTao(QWidget *page)
{
    text(page, QStringLiteral("Label39"), 120, 120, 4800, 255, QStringLiteral("Tao Te Ching"), true, 0x800000);
    text(page, QStringLiteral("Label41"), 5040, 120, 780, 255, QString(), true)->setAlignment(Qt::AlignRight);
    auto *tao = new QvPictureButton(page);
    tao->setObjectName(QStringLiteral("SSCommand3"));
    tao->setToolTip(QStringLiteral("The Tao Te Ching"));
    qvPlaceTwips(tao, 6000, 60, 525, 525);
    tao->setPicture(QvCompassPictures::tao(30));
    wireOpener(tao, QStringLiteral("QvTaoTe"));
    QLabel *reading = text(page, QStringLiteral("Label40"), 120, 660, 6540, 1260);
    reading->setFont(qvFont(QStringLiteral("Times New Roman"), 10));
    // Filled by personChosen from the person's element, unlike the labels above it, which follow
    // the pair of principal and character numbers.
    text(page, QStringLiteral("Label42"), 120, 2010, 6540, 450, QString(), false, Blue);
}

void Qv9Star::buildPalette()
{
    // The palette is a lookup table as well as a legend: colourFromPalette finds a cell by its
    // caption. The captions must therefore stay different from each other and be written exactly
    // as QString::number writes 1 to 9.
    for (int i = 0; i < 9; ++i) {
        m_palette[i] = starPanel(this, qvArrayName(QStringLiteral("SSPanel1"), i), 60 + (i % 3) * 390,
            4020 + (i / 3) * 390, QString::fromLatin1(PaletteCaptions[i]));
        qvSetBackColour(m_palette[i], PaletteBack[i]);
        qvSetForeColour(m_palette[i], PaletteFore[i]);
        connect(m_palette[i], &QvPanel::doubleClicked, this, [this, i] { openStarDetails(m_palette[i]); });
    }
}

void Qv9Star::buildButtons()
{
    m_famous = new QvPictureButton(this);
    m_famous->setObjectName(QStringLiteral("SSCommand1"));
    m_famous->setToolTip(QStringLiteral("Compare the Horoscope of a Famous Name"));
    qvPlaceTwips(m_famous, 1380, 4050, 465, 465);
    m_famous->setPicture(QvCompassPictures::famous(26));
    // The button stays disabled when no QvFame window is registered, so famousPick cannot be
    // started from it without its dialog.
    m_famous->setEnabled(QvWindows::isRegistered(QStringLiteral("QvFame")));
    connect(m_famous, &QvPictureButton::clicked, this, &Qv9Star::famousPick);
    m_famousNote = text(this, QStringLiteral("Label23"), 1920, 4080, 3540, 450,
        QStringLiteral("Click to select a Famous Name to compare yourself with..."), false, Blue);

    auto *info = new QvPictureButton(this);
    info->setObjectName(QStringLiteral("SSCommand6"));
    info->setToolTip(QStringLiteral("Feng Shui Information"));
    qvPlaceTwips(info, 1380, 4650, 465, 465);
    info->setPicture(QvButtonPictures::information(26));
    wireOpener(info, QStringLiteral("QvKi"), [] { TopicTitle = QStringLiteral("Nine Star Ki : Feng Shui Astrology"); });
    auto *print = new QvPictureButton(this);
    print->setObjectName(QStringLiteral("SSCommand4"));
    print->setToolTip(QStringLiteral("Print Nine Star Ki Report"));
    qvPlaceTwips(print, 1920, 4650, 465, 465);
    print->setPicture(QvButtonPictures::printer(26));
    wirePrint(print, ReportNineStarKi);

    const auto button = [this](const char *name, const char *caption, int l, int t, int w) {
        auto *b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        qvPlaceTwips(b, l, t, w, 375);
        return b;
    };
    wireOpener(button("Command3", "Essential Oils", 2520, 4695, 1380), QStringLiteral("QvEOils"));
    wireOpener(button("Command4", "Colour Matching", 3960, 4695, 1500), QStringLiteral("QvMatch"));
    QPushButton *help = button("Command2", "&Help >>", 5580, 4110, 1320);
    setupHelpToggle(help, 7080, 9450);
    // Qt runs the handlers of a signal in the order they were connected, so this one comes after
    // any that setupHelpToggle attached to the button, and helpShown is read after those have run.
    connect(help, &QPushButton::clicked, this, [this] { m_help->setVisible(helpShown()); });
    QPushButton *close = button("Command1", "&Close", 5580, 4695, 1320);
    // As the default button it is also pressed by the Enter key.
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

void Qv9Star::buildHelp()
{
    m_help = qvLabel(this, QStringLiteral("Label25"), 6960, 90, 2415, 5880, QStringLiteral("Instructions"));
    m_help->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_help->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_help->setMargin(3);
    QFont bold = m_help->font();
    bold.setBold(true);
    m_help->setFont(bold);
    qvSetBackColour(m_help, 0xF0FFFF);
    qvSetForeColour(m_help, QvColours::Navy);
    struct Text {
        const char *name;
        const char *text;
        QvColour colour;
    };
    const Text texts[] = {
        { "Label24", "This screen displays your Astrological Aspect from the Nine Star Ki theory.", Black },
        { "Label26", "The Principal Number comes from your Year of Birth and defines your Overall Nature.", Blue },
        { "Label27", "The Character Number comes from your Month of Birth and shows your Personality.", Blue },
        { "Label16", "The Energetic Number is based on the Lo Shu Square and shows how others see you.", Blue },
        { "Label29", "The Aspect shows a Trigram and Element which are used to match you with other people.", Black },
        { "Label17",
            "Your Best Match is with people who have one or more of the same Numbers, or 'Helped by' Numbers. Use the "
            "'Compare' pick list to match yourself with the Famous Names.",
            Black },
        { "Label28", "Hint: Hold the Mouse over each Symbol and the Characteristics are displayed.", Red },
        { "Label31",
            "This Astrological Reading is based on the 9 stars : Vega, Polaris (the Pole Star) and the 7 stars of Ursa "
            "Major (the Great Bear). Click on the '?' symbol below for more detail.",
            Black },
        { "Label44", "The Tao Te Ching tab gives a reading from the classic Chinese book of the Way for your numbers.",
            0x006000 },
    };
    // The labels are stacked by measured height, so a longer text pushes the later ones down with
    // no positions to adjust.
    const int width = twipsToPixels(2235);
    int top = twipsToPixels(300);
    for (const Text &t : texts) {
        QLabel *label
            = text(m_help, QString::fromLatin1(t.name), 0, 0, 2055, 255, QString::fromLatin1(t.text), false, t.colour);
        // The font has to be set before heightForWidth is asked, because the height of the wrapped
        // text depends on it. Measuring with the earlier font would leave gaps or overlaps.
        label->setFont(qvFont(QStringLiteral("MS Sans Serif"), 6.75));
        const int height = label->heightForWidth(width);
        label->setGeometry(twipsToPixels(90), top, width, height);
        top += height + twipsToPixels(45);
    }
}

// Copies the texts into the shared tables, with the text for number n at index n - 1. personChosen
// reads them with that same offset, so the order of the lines in the arrays is their meaning.
void Qv9Star::FillStarTexts()
{
    static const char *const principalTraits[9] = {
        "Lively, Philosophical, Intuitive, Diplomatic, Inquisitive, Secretive",
        "Reliable, Patient, Sociable, Natural, Diplomatic, Strong, Caring",
        "Energetic, Optimistic, Honest, Frank, Opinionated, Witty, Ambitious",
        "Gentle, Stubborn, Impulsive, Practical, Thoughtful, Sensitive, Creative",
        "Leader, Ambitious, Determined, Explorer, Resilient, Inventive, Moral",
        "Well-bred, Honourable, Careful, Straight, Active, Sociable, Honest",
        "Extravagant, Charismatic, Witty, Independent, Articulate, Playful",
        "Determined, Stable, Calm, Reserved, Moral, Thoughtful, Motivated",
        "Inspiring, Energetic, Passionate, Sophisticated, Direct, Proud",
    };
    static const char *const principalCareers[9] = {
        "Author, Poet, Composer, Musician, Lawyer, Explorer, Doctor",
        "Nursing, Banking, Farming, Horticulture, Government, Social Worker",
        "Sport, Entertainer, Planning, Managing, Scientist, Inventor, Designer",
        "Travel, Transport, Films, Broadcasting, Communications, Marketing",
        "Entrepreneur, Politician, Military, Dealer, Trader, Manager, Chef",
        "Armed Forces, Business, Lawyer, Politician, Manager, Self Employed",
        "Finance, Accountancy, Teacher, Counsellor, Restaurants, Entertainer",
        "Accountancy, Editor, Researcher, Lawyer, Police, Trader, Property",
        "Politician, Musician, Actor, Marketing, Broadcasting, Singer, Salesman",
    };
    static const char *const characterTraits[9] = {
        "Reserved, Thoughtful, Sensitive, Charming, Unambitious, Objective",
        "Helpful, Polite, Insecure, Trusting, Conservative, Obsessive, Kind",
        "Active, Enthusiastic, Inventive, Distracted, Sociable, Frank",
        "Affectionate, Helpful, Disorganised, Honest, Determined, Romantic",
        "Assertive, Determined, Influential, Creative, Intelligent, Seductive",
        "Straightforward, Opinionated, Proud, Logical, Confident, Intuitive",
        "Relaxed, Romantic, Witty, Persuasive, Sensitive, Wise, Stylish",
        "Introvert, Quiet, Impulsive, Spend-Thrift, Determined, Clever",
        "Intelligent, Alert, Open, Charismatic, Thoughtless, Generous, Sharp",
    };
    static const char *const energeticTraits[9] = {
        "Emotional, Friendly, Excitable, Cautious, Indecisive, Artistic",
        "Steady, Helpful, Precise, Honourable, Polite, Consistent, Thorough",
        "Enthusiastic, Energetic, Optimistic, Boisterous, Impulsive, Direct",
        "Gentle, Reliable, Helpful, Peaceful, Naive, Honest, Trusting, Creative",
        "Resourceful, Organising, Dignified, Influential, Extrovert, Tough",
        "Honest, Careful, Cautious, Discreet, Open, Reliable, Serious",
        "Witty, Independent, Charismatic, Extrovert, Sensitive, Stylish",
        "Persistent, Relaxed, Resourceful, Introvert, Assertive, Direct",
        "Fashionable, Sociable, Impulsive, Thoughtful, Enthusiastic, Emotional",
    };
    for (int k = 0; k < 9; ++k) {
        PrincipalTraits(k) = QString::fromLatin1(principalTraits[k]);
        PrincipalCareers(k) = QString::fromLatin1(principalCareers[k]);
        CharacterTraits(k) = QString::fromLatin1(characterTraits[k]);
        EnergeticTraits(k) = QString::fromLatin1(energeticTraits[k]);
    }
}

// Gives a panel the colours and the tip of the palette cell with the same caption; a panel
// captioned 9 takes them from cell 1. The caption must be set beforehand, and one that no cell
// carries leaves the panel as it was. With wholeTip false, just the part of the tip after the
// colon is used.
void Qv9Star::colourFromPalette(QvPanel *panel, bool wholeTip)
{
    for (QvPanel *cell : m_palette) {
        if (cell->text() != panel->text())
            continue;
        QPalette p = panel->palette();
        const QPalette c = cell->palette();
        for (const QPalette::ColorRole role : { QPalette::Window, QPalette::Button, QPalette::Base })
            p.setColor(role, c.color(role));
        // The Disabled group is left out on purpose of the copy, so a panel that openDetails has
        // switched off keeps its own disabled text colour.
        for (const QPalette::ColorGroup g : { QPalette::Active, QPalette::Inactive })
            p.setColor(g, QPalette::WindowText, c.color(g, QPalette::WindowText));
        panel->setPalette(p);
        panel->setAutoFillBackground(true);
        panel->setToolTip(wholeTip ? cell->toolTip() : TextAfterColon(cell->toolTip()));
    }
}

// Returns true, after a warning, when the birth year cannot be found. Both list handlers call it
// before any calculation, so the -1 from PrincipalNumber never reaches a table index there.
bool Qv9Star::reportNotFound(int person)
{
    if (YearIndex(BirthDate(person)) != -1)
        return false;
    // The constructor holds a wait cursor while it makes the first selections, so an arrow is
    // stacked on top for the message. The restore below removes just that arrow and leaves the
    // wait cursor in place.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    QvMessage::warn(QStringLiteral("Year for ") + QvDates::format(BirthDate(person), QStringLiteral("d mmm yyyy"))
            + QStringLiteral(" Not Found"),
        QStringLiteral("Quorvale Error"), this);
    QApplication::restoreOverrideCursor();
    return true;
}

namespace {
// Puts a list back on the item of a person without running its handler.
void reselect(QvComboBox *list, int person)
{
    const QSignalBlocker block(list);
    // Clearing first means that a person who is not in the list, such as the negative value from
    // before the first reading, leaves nothing selected.
    list->setCurrentIndex(-1);
    for (int r = 0; r < list->count(); ++r)
        if (list->itemDatum(r) == person)
            list->setCurrentIndex(r);
}
} // namespace

// Computes and shows the whole reading of the person picked in the first list. The numbers build
// on each other: the principal number comes from the year, the character number from the birth
// date and the principal, and the energetic number from both of these.
void Qv9Star::personChosen()
{
    const int row = m_people->listIndex();
    if (row < 0)
        return;
    const int person = m_people->itemDatum(row);
    SelectPerson(person);
    if (reportNotFound(person)) {
        // The reading on screen stays, with its person chosen in both lists.
        reselect(m_people, m_shownPerson);
        // The rejected person was already made current by SelectPerson above, so the one still on
        // screen is put back. Before the first reading there is nobody to restore.
        if (m_shownPerson >= 0)
            SelectPerson(m_shownPerson);
        return;
    }
    // Recorded only after the year check has passed, because a non-negative value tells
    // CompareStars that this side has a reading.
    m_shownPerson = person;
    findChild<QLabel *>(QStringLiteral("Label15"))->setText(TextBeforeColon(m_people->currentText()));
    const auto label = [this](const char *name) { return findChild<QLabel *>(QString::fromLatin1(name)); };
    const auto item
        = [this](const char *base, int k) { return findChild<QLabel *>(qvArrayName(QString::fromLatin1(base), k)); };

    const int n = PrincipalNumber(person);
    label("Label32")->setText(QStringLiteral("Principal Number = ") + QString::number(n));
    const int t = StarTrigram(n);
    // The centre has no trigram to take an element from, so it keeps element 2, the Earth named in
    // its label. Every other number replaces this from TrigramElement.
    int el = 2;
    if (t == -1) {
        label("Label3")->setText(QStringLiteral("None"));
        label("Label43")->setText(QStringLiteral("'The Centre'"));
        label("Label37")->setText(QStringLiteral("Yin Earth"));
        m_trigramPicture->setPixmap(QvMain::storePicture(Store::Coins, 0));
        m_trigramPicture->setToolTip(QStringLiteral("The Centre"));
        label("Label38")->setText(QStringLiteral("Soil"));
    } else {
        m_trigramPicture->setPixmap(QvMain::storePicture(Store::Trigrams, t));
        m_trigramPicture->setToolTip(TrigramNames(t) + QStringLiteral(" [") + TrigramImages(t) + QStringLiteral("] : ")
            + TrigramPlaces(t) + QStringLiteral(" - ") + TrigramDescriptions(t));
        label("Label37")->setText(ListItem(TrigramPlaces(t), 2) + QStringLiteral(" ") + ListItem(TrigramPlaces(t), 1));
        label("Label3")->setText(TrigramNames(t));
        label("Label43")->setText(ListItem(TrigramDescriptions(t), 0));
        label("Label38")->setText(TrigramImages(t));
        el = TrigramElement(t);
    }
    item("Label5", 0)->setText(ElementNames(el));
    item("Label5", 1)->setText(ElementChineseNames(el));
    item("Label5", 2)->setText(ElementTitles(el));
    m_elementPicture->setPixmap(QvMain::storePicture(Store::Elements, el));
    m_elementPicture->setToolTip(ElementNames(el) + QStringLiteral(" : ") + ElementTraits(el));
    PreferredElement = static_cast<qint16>(el);
    label("Label42")->setText(ElementTitles(el) + QStringLiteral(" : ") + ElementTraits(el));
    m_trigram = t;
    m_element = el;

    label("Label2")->setText(QStringLiteral("Aspect: ") + PrincipalTraits(n - 1));
    label("Label6")->setText(QStringLiteral("Career: ") + PrincipalCareers(n - 1));

    // Stored in shared tables as well as shown, because CompareStars reads them afterwards; they
    // have to be written before it runs.
    for (int k = 0; k < 3; ++k) {
        HelpedByStars(k) = static_cast<qint16>(HelpingCells[el][k]);
        HinderedByStars(k) = static_cast<qint16>(HinderingCells[el][k]);
    }
    label("Label9")->setText(QString::fromLatin1(HelpedTexts[el]));
    label("Label8")->setText(QString::fromLatin1(HinderedTexts[el]));
    for (int k = 0; k < 3; ++k) {
        // Handles a helping slot and the hindering slot beneath it in one pass. For element 0 the
        // helping cells are 7, -1, -1, so the upper row shows star 1 alone, and the hindering
        // cells 8, 5, -1 put stars 6 and 7 in the lower row.
        for (const auto &[panel, cell] : { std::pair { m_stars[k], int(HelpedByStars(k)) },
                 std::pair { m_stars[k + 3], int(HinderedByStars(k)) } }) {
            if (cell < 0) {
                panel->hide();
                continue;
            }
            QvPanel *source = m_palette[cell];
            panel->setText(source->text());
            panel->setToolTip(source->toolTip());
            panel->setPalette(source->palette());
            panel->setAutoFillBackground(true);
            panel->show();
        }
    }

    const int c = MonthStar(BirthDate(person), n);
    label("Label33")->setText(QStringLiteral("Character Number = ") + QString::number(c));
    label("Label12")->setText(QStringLiteral("Aspect: ") + CharacterTraits(c - 1));
    const QString &tao = TaoReadings(n - 1, c - 1);
    // Numbers the readings 1 to 81, nine for each principal number: principal 3 with character 5
    // gives 9 * 2 + 5 = 23.
    label("Label41")->setText(QString::number(9 * (n - 1) + c));
    label("Label39")->setText(TextBeforeColon(tao));
    label("Label40")->setText(TextAfterColon(tao));
    const int e = StarPalace(n, c);
    label("Label34")->setText(QStringLiteral("Energetic Number = ") + QString::number(e));
    label("Label11")->setText(QStringLiteral("Aspect: ") + EnergeticTraits(e - 1));

    // The same three numbers go to the Relationships tab in slots 0 to 2 and to the first tab in
    // slots 6 to 8. Both sets must be written before the two calls below, since ShowPredictions
    // reads slot 6 and CompareStars reads slots 0 to 2.
    const int numbers[3] = { n, c, e };
    for (int j = 0; j < 3; ++j) {
        m_numbers[j]->setText(QString::number(numbers[j]));
        colourFromPalette(m_numbers[j], true);
        m_numbers[j + 6]->setText(QString::number(numbers[j]));
        colourFromPalette(m_numbers[j + 6], true);
    }
    m_numbers[9]->setText(m_numbers[6]->text());
    m_numbers[9]->setPalette(m_numbers[6]->palette());
    m_numbers[9]->setAutoFillBackground(true);
    m_numbers[9]->setToolTip(m_numbers[6]->toolTip());

    ShowPredictions();
    CompareStars();

    m_numbers[15]->setText(m_numbers[7]->text());
    colourFromPalette(m_numbers[15], false);
    m_numbers[16]->setText(m_numbers[8]->text());
    colourFromPalette(m_numbers[16], false);

    QLabel *aspects = label("Label56");
    for (int k = 0; k < 9; ++k) {
        // The character number chooses the chart, and the palace where the principal number stands
        // is the one marked.
        const int star = FlyingStarCharts(c - 1, k);
        m_chart[k]->setText(QString::number(star));
        colourFromPalette(m_chart[k], false);
        if (star == n) {
            // The marker and the panels share a parent page, so their positions can be used
            // together directly. The 30 twips repeat the offset given in buildAspect.
            m_marker->move(m_chart[k]->x() - twipsToPixels(30), m_chart[k]->y() - twipsToPixels(30));
            // The palace position is translated to a house index before the lookup: the centre, k
            // = 4, reads entry 8 and the top left palace, k = 0, reads entry 7.
            const QString &house = NineHouses(PalaceHouse(k));
            aspects->setText(TextAfterColon(house));
            aspects->setToolTip(QStringLiteral("Aspects of your Life : ") + TextBeforeColon(house));
        }
    }
}

// Fills both forecast columns by setting the stars of today's year and month against the principal
// number. That number is read back from slot 6, so personChosen must have written it first.
void Qv9Star::ShowPredictions()
{
    const QDate today = QvSystem::today();
    const auto label = [this](const QString &name) { return findChild<QLabel *>(name); };
    label(QStringLiteral("Label46"))->setText(QStringLiteral("Prediction for ") + QvDates::format(today, "yyyy"));
    label(QStringLiteral("Label45"))->setText(QStringLiteral("Prediction for ") + QvDates::format(today, "mmmm"));
    const int n = captionNumber(m_numbers[6]);
    // The same falling formula that PrincipalNumber uses for "M", whatever KiSex says, since a
    // calendar year has no sex. A year index of 4 gives 10 - 4 = 6.
    const int ys = 10 - reduce(YearIndex(today) + 9);
    m_numbers[10]->setText(QString::number(ys));
    const int yh = StarPalace(n, ys);
    m_numbers[12]->setText(QString::number(yh));
    // A palace outside 1..9 would index past the headings, so the previous texts are then left
    // standing.
    if (yh >= 1 && yh <= 9) {
        label(QStringLiteral("Label50(0)"))->setText(QString::fromLatin1(HouseHeadings[yh - 1]));
        label(QStringLiteral("Label50(1)"))->setText(QString::fromLatin1(YearReadings[yh - 1]));
    }
    int q = TimeQuality(ys, n);
    m_prediction[0]->setPixmap(m_quality[q]->pixmap());
    m_prediction[0]->setToolTip(QStringLiteral("Year ") + QString::number(ys) + QStringLiteral(" / Your ")
        + QString::number(n) + QStringLiteral(" : ") + m_quality[q]->toolTip());
    // The month's star depends on the year's star, so ys has to be worked out first.
    const int ms = MonthStar(today, ys);
    m_numbers[14]->setText(QString::number(ms));
    q = TimeQuality(ms, n);
    m_prediction[1]->setPixmap(m_quality[q]->pixmap());
    m_prediction[1]->setToolTip(QStringLiteral("Month ") + QString::number(ms) + QStringLiteral(" / Your ")
        + QString::number(n) + QStringLiteral(" : ") + m_quality[q]->toolTip());
    const int mh = StarPalace(n, ms);
    m_numbers[13]->setText(QString::number(mh));
    m_numbers[11]->setText(QString::number(n));
    if (mh >= 1 && mh <= 9) {
        label(QStringLiteral("Label54(0)"))->setText(QString::fromLatin1(HouseHeadings[mh - 1]));
        label(QStringLiteral("Label54(1)"))->setText(QString::fromLatin1(MonthReadings[mh - 1]));
    }
    // Colours come last because they are looked up by caption, and slots 10 to 14 have all
    // received their captions by now.
    for (int k = 10; k <= 14; ++k)
        colourFromPalette(m_numbers[k], true);
}

// Shows the three numbers of the person to compare with, in slots 3 to 5. Unlike personChosen it
// leaves the current person and the helping and hindering tables alone, because matches are judged
// from the first person's side.
void Qv9Star::comparisonChosen()
{
    const int row = m_compare->listIndex();
    if (row < 0)
        return;
    const int person = m_compare->itemDatum(row);
    if (reportNotFound(person)) {
        reselect(m_compare, m_shownCompare);
        return;
    }
    m_shownCompare = person;
    const int n = PrincipalNumber(person);
    const int c = MonthStar(BirthDate(person), n);
    const int e = StarPalace(n, c);
    const int numbers[3] = { n, c, e };
    for (int k = 0; k < 3; ++k) {
        m_numbers[k + 3]->setText(QString::number(numbers[k]));
        colourFromPalette(m_numbers[k + 3], true);
    }
    CompareStars();
}

// Describes how the two principal elements go together and colours one swatch for each kind of
// number. Both list handlers call it, so it has to cope with being run before the other side is
// ready.
void Qv9Star::CompareStars()
{
    if (m_people->listIndex() < 0 || m_compare->listIndex() < 0)
        return;
    // The comparison waits for both readings.
    if (m_shownPerson < 0 || m_shownCompare < 0)
        return;
    const int a = captionNumber(m_numbers[0]);
    const int b = captionNumber(m_numbers[3]);
    findChild<QLabel *>(QStringLiteral("Label55"))->setText(ElementPairText(ElementOfNumber(a), ElementOfNumber(b)));
    for (int k = 0; k < 3; ++k) {
        int slot = 2;
        QString verdict = QStringLiteral("No Problems - Good Friends");
        const QString theirs = m_numbers[k + 3]->text();
        bool helped = false, hindered = false;
        for (int j = 0; j < 3; ++j) {
            // A hidden star panel keeps the text of an earlier person, so the table is checked for
            // -1 before the caption is trusted. Without that test a leftover star could count as a
            // match.
            helped = helped || (HelpedByStars(j) != -1 && m_stars[j]->text() == theirs);
            hindered = hindered || (HinderedByStars(j) != -1 && m_stars[j + 3]->text() == theirs);
        }
        // The order of the tests decides the verdict: an equal number wins over a helping star,
        // and that over a hindering one. When the first person has element 0, an opposite 6 is a
        // conflict, unless their own number in that column is 6 too.
        if (theirs == m_numbers[k]->text()) {
            slot = 0;
            verdict = QStringLiteral("Excellent Match - Auspicious");
        } else if (helped) {
            slot = 1;
            verdict = QStringLiteral("Good Match - Helpful");
        } else if (hindered) {
            slot = 4;
            verdict = QStringLiteral("Conflict - Inauspicious");
        }
        qvSetBackColour(m_swatch[k], PaletteColour(slot));
        m_swatch[k]->setToolTip(verdict);
    }
}

// Lets the user pick a famous name and selects it for comparison, adding it to both lists if it is
// new. The dialog hands back its result through the shared Famous variables and DialogCancelled,
// so these are read right after it closes.
void Qv9Star::famousPick()
{
    QvWindows::showModal(QStringLiteral("QvFame"), this);
    if (DialogCancelled != 0)
        return;
    for (int r = 0; r < m_compare->count(); ++r) {
        // A name already listed is selected again and not added twice. Only the name is compared,
        // not the birth date.
        if (m_compare->itemText(r) == FamousName) {
            m_compare->setListIndex(r);
            return;
        }
    }
    // The row count doubles as the next free slot, because the constructor adds persons 0 to
    // PersonCount - 1 and this method adds one row for each new slot. That holds only as long as
    // rows are not added or removed elsewhere.
    const int s = m_compare->count();
    // The directory has slots 0..200; a famous name never writes past the last one.
    if (s > PersonSlotMax) {
        QvMessage::warn(QStringLiteral("You have entered the maximum number of Names"), QStringLiteral("Feng Shui Message"), this);
        return;
    }
    // The directory is filled before the row is selected, since comparisonChosen looks up the
    // birth date and sex by this slot.
    FirstName(s) = FamousName;
    BirthDate(s) = FamousBirthDate;
    Sex(s) = FamousSex;
    // A sorted list may insert the entry anywhere, so the returned row is kept for the selection
    // and s is stored as the datum.
    const int row2 = m_compare->addItemData(FamousName, s);
    // The name stands before the colon because personChosen takes the heading from the text with
    // TextBeforeColon. Using the same datum in both lists lets switchPeople find the person in
    // either.
    m_people->addItemData(
        FamousName + QStringLiteral(" : ") + QvDates::format(FamousBirthDate, QStringLiteral("d mmm yyyy")), s);
    m_compare->setListIndex(row2);
}

// Exchanges the two chosen people. It updates no panels itself and relies on the lists' handlers
// for that.
void Qv9Star::switchPeople()
{
    const int i1 = m_people->listIndex();
    const int i2 = m_compare->listIndex();
    if (i1 < 0 || i2 < 0)
        return;
    // Both persons are read before either selection changes. With persons 3 and 7, row1 becomes
    // the row of 7 in the first list and row2 the row of 3 in the second.
    const int p1 = m_people->itemDatum(i1);
    const int p2 = m_compare->itemDatum(i2);
    // The two lists are sorted by different texts: each person is found by datum.
    int row1 = -1, row2 = -1;
    for (int r = 0; r < m_people->count(); ++r)
        if (m_people->itemDatum(r) == p2)
            row1 = r;
    for (int r = 0; r < m_compare->count(); ++r)
        if (m_compare->itemDatum(r) == p1)
            row2 = r;
    // Both rows must exist before anything is changed, so a person missing from one list cannot
    // leave the exchange half done.
    if (row1 < 0 || row2 < 0)
        return;
    m_people->setListIndex(row1);
    m_compare->setListIndex(row2);
}

void Qv9Star::tabChanged()
{
    // Page 2 is Relationships. The famous button and its note belong to the dialog, so they do not
    // vanish with the page and have to be shown and hidden here; moving the tabs means changing
    // this index.
    const bool relationships = m_tabs->currentIndex() == 2;
    m_famous->setVisible(relationships);
    m_famousNote->setVisible(relationships);
}

// Opens the detail window for one item. The shared DetailKind and DetailIndex tell it what to
// show, so they must be set before showModal.
void Qv9Star::openDetails(QWidget *source, int kind, int index)
{
    // Disabled while the window is open so that further clicks on the same picture or panel have
    // no effect, and enabled again once showModal returns.
    source->setEnabled(false);
    DetailKind = static_cast<qint16>(kind);
    DetailIndex = static_cast<qint16>(index);
    QvWindows::showModal(QStringLiteral("QvDetail"), this);
    source->setEnabled(true);
}

// The caption alone decides which star is opened, so one handler serves panels whose numbers
// change. Panels still at 0 are ignored, and the number is passed on as 1 to 9, not counted from
// zero.
void Qv9Star::openStarDetails(QvPanel *panel)
{
    const int n = captionNumber(panel);
    if (n >= 1 && n <= 9)
        openDetails(panel, DetailNineStar, n);
}
