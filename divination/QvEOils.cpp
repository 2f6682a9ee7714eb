/*
 * Shows which essential oils belong to a chosen element, with two companion lists for the elements
 * that enhance and reduce it. Every way of choosing, be it the combo, a compass sector, a
 * direction picture or the opening preference, ends in the combo's list index, and elementChosen,
 * connected to the combo, refills the headings, pictures and lists from there. A click in a list
 * looks the oil up by its full name in the notes file and fills the panel below. The built-in oil
 * table must be loaded before the advice or the lists are made, as both read it.
 */
#include "QvEOils.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "QvCodes.h"
#include "QvControls.h"
#include "QvDivinationArt.h"
#include "QvGlobal.h"
#include "QvHelpers.h"
#include "QvMainAccess.h"
#include "QvOilFile.h"
#include "QvPlatform.h"
#include "QvSymbolTables.h"
#include "QvSystem.h"
#include "QvTrigramTables.h"

using namespace QvGlobal;
using QvRuntime::QvColour;
using QvRuntime::twipsToPixels;

namespace {
constexpr QvColour WindowBack = QvColours::LightOrange;
using QvColours::White;
constexpr QvColour DarkGreen = 0x004000;
// The detail panel's lines of general advice, and all below them moved down to make room.
constexpr int NoteHeight = 600;
// The advice shown when the notes file holds none of its own.
const char *const DefaultAdvice
    = "Always dilute essential oils in a carrier oil before use on the skin, and never take them by mouth or use "
      "them in the mouth. Patch test a new oil first; keep oils away from the eyes and out of the reach of "
      "children; take advice before use in pregnancy. The uses given are traditional aromatherapy uses, not "
      "medical advice or treatment: for any health problem, see a doctor or a qualified practitioner.";
// Both word arrays are indexed by element and differ only at 3: the headings say Acidic, while the
// records built by Set_Oils carry Citrus.
const char *const HeadingWords[5] = { "Green", "Spicy", "Earthy", "Acidic", "Floral" };
const char *const AromaClasses[5] = { "Green", "Spicy", "Earthy", "Citrus", "Floral" };
// Indexed by element like the words above. elementChosen gives the colour to a list's base, and
// oilClicked later copies it from there to the detail panel.
const QvColour ListColours[5] = { 0xC0FFC0, 0xC0C0FF, 0xC0FFFF, 0xFFFFFF, 0xFFC0C0 };
// The element of each compass sector (DirectionIndex) and of each direction picture (CardinalIndex).
const int SectorElements[8] = { 4, 2, 0, 0, 1, 2, 3, 3 };
// Agrees with entries 0, 2, 4 and 6 of SectorElements (4, 0, 1, 3), so a direction picture and the
// sector under it choose the same element; change the two tables together.
const int CardinalElements[4] = { 4, 0, 1, 3 };

// The element is an index from 0 to 4 and is used unchecked to index the element names and aroma
// classes.
struct Oil {
    const char *name;
    int element;
};
// The size 77 is repeated in Set_Oils as loop bound and as m_oilCount, so adding an oil means
// changing all three. A name must hold no comma, because it becomes the first field of a
// comma-separated record, and its spelling matters, because it is also the key for the search in
// the notes file.
const Oil Oils[77] = { { "Amyris", 2 }, { "Angelica Root", 2 }, { "Basil Sweet", 1 }, { "Benzoin", 4 },
    { "Bergamot", 3 }, { "Black Pepper", 1 }, { "Cajaput", 0 }, { "Camphor White", 1 }, { "Cardamon", 1 },
    { "Carrot Seed", 2 }, { "Cedarwood Atlas", 2 }, { "Chamomile Blue", 4 }, { "Chamomile Roman", 0 },
    { "Cinnamon Leaf", 1 }, { "Citronella", 3 }, { "Clary Sage", 0 }, { "Clove Bud", 1 }, { "Coriander Seed", 1 },
    { "Cypress", 2 }, { "Dill Seed", 1 }, { "Elemi", 3 }, { "Eucalyptus globulus", 0 }, { "Eucalyptus radiata", 0 },
    { "Eucalyptus smithii", 0 }, { "Fennel Sweet", 2 }, { "Fir Needle Silver", 2 }, { "Frankincense", 2 },
    { "Geranium", 4 }, { "Ginger Root", 1 }, { "Grapefruit", 3 }, { "Hyssop", 2 }, { "Immortelle", 4 },
    { "Inula Sweet", 4 }, { "Jasmine", 2 }, { "Juniper Berry", 1 }, { "Lavender Bulgarian", 4 },
    { "Lavender French", 4 }, { "Lemon", 3 }, { "Lemongrass", 3 }, { "Lime Distilled", 3 }, { "Mandarin Red", 3 },
    { "Manuka", 3 }, { "Marjoram Sweet", 0 }, { "May Chang", 3 }, { "Melissa True", 3 }, { "Myrrh", 1 },
    { "Myrtle", 4 }, { "Neroli", 4 }, { "Niaouli", 4 }, { "Nutmeg", 1 }, { "Orange Sweet", 3 }, { "Oregano Common", 1 },
    { "Palmarosa", 4 }, { "Patchouli", 4 }, { "Peppermint UK", 0 }, { "Peppermint USA", 0 }, { "Petitgrain", 0 },
    { "Pine Needle Scotch", 2 }, { "Ravensara", 3 }, { "Rose Absolute", 4 }, { "Rose Otto", 4 },
    { "Rosemary Tunis", 0 }, { "Rosewood", 4 }, { "Sage Dalmation", 1 }, { "Sage Spanish", 2 }, { "Sandalwood", 2 },
    { "Spearmint", 1 }, { "Tagetes", 0 }, { "Tangerine", 3 }, { "Tea Tree", 1 }, { "Thyme Serpolet", 1 },
    { "Thyme White", 1 }, { "Valerian Root", 2 }, { "Vetiver", 2 }, { "Violet Leaf Absolute", 4 }, { "Yarrow", 0 },
    { "Ylang Ylang", 4 } };

QLabel *framed(QWidget *parent, const QString &name, int l, int t, int w, int h, const QString &text = QString())
{
    QLabel *label = qvLabel(parent, name, l, t, w, h, text);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    return label;
}
// A QLabel does not paint its own background unless auto fill is on, so without that call the
// white set here would not show.
QLabel *whiteBox(QWidget *parent, const QString &name, int l, int t, int w, int h, const QString &text = QString())
{
    QLabel *label = framed(parent, name, l, t, w, h, text);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    qvSetBackColour(label, White);
    return label;
}
} // namespace

// The one place for the web page address, which openSupplier opens for both the bottle picture and
// the link line.
QString QvEOils::supplierAddress()
{
    return QStringLiteral("https://www.nccih.nih.gov/health/aromatherapy");
}

// Builds all the controls first and loads the data last, because showAdvice and elementChosen
// write into widgets that must already exist. Positions and sizes are in twips, and the rows at
// the bottom are shifted by NoteHeight to make room for the advice.
QvEOils::QvEOils(QWidget *parent)
    : QvDialog(QStringLiteral("QvEOils"), parent)
{
    setWindowTitle(QStringLiteral("Feng Shui and Essential Oils"));
    setClientTwips(11730, 7755 + NoteHeight);
    qvSetBackColour(this, WindowBack);

    static const char *const frames[3] = { "Complementary Oils", "Enhancing Oils", "Reducing Oils" };
    static const char *const frameNames[3] = { "Label6", "Label7", "Label8" };
    static const char *const headingNames[3] = { "Label2", "Label4", "Label5" };
    static const char *const pictureNames[3] = { "Image2", "Image3", "Image4" };
    static const char *const infoNames[3] = { "Label11", "Label12", "Label13" };
    static const char *const hintNames[3] = { "Label3", "Label14", "Label15" };
    static const char *const hints[3] = { "Use these Oils to complement your Element, or the Element of a location.",
        "Use these Oils to Enhance the Element chosen, if you do not wish to use a Complementary one.",
        "Use these Oils to reduce the effect of the Element chosen, especially if it is giving an inauspicious "
        "reading." };
    for (int c = 0; c < 3; ++c) {
        // The columns start at 2520, 5580 and 8640. Each frame is 3015 wide, which leaves a gap of
        // 45, and the last ends at 11655, level with the right edge of the detail panel (2520 +
        // 9135).
        const int x = 2520 + 3060 * c;
        // The frame is a sibling of the controls that seem to lie inside it, not their parent. It
        // has to be created before them, since Qt stacks later siblings on top, and their
        // positions are therefore measured from the window.
        QLabel *frame
            = framed(this, QString::fromLatin1(frameNames[c]), x, 60, 3015, 6375, QString::fromLatin1(frames[c]));
        frame->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        frame->setFont(qvFont(QStringLiteral("MS Sans Serif"), 9.75, true));
        frame->setMargin(2);
        m_heading[c] = whiteBox(this, QString::fromLatin1(headingNames[c]), x + 60, 360, 2835, 315);
        m_heading[c]->setFont(qvFont(QStringLiteral("MS Sans Serif"), 8.25, true));
        m_picture[c] = new QLabel(this);
        m_picture[c]->setObjectName(QString::fromLatin1(pictureNames[c]));
        qvPlaceTwips(m_picture[c], x + 1860, 720, 1020, 1020);
        m_info[c] = qvLabel(this, QString::fromLatin1(infoNames[c]), x + 120, 720, 1695, 1035);
        m_list[c] = new QvListBox(this);
        m_list[c]->setObjectName(qvArrayName(QStringLiteral("List1"), c));
        qvPlaceTwips(m_list[c], x + 120, 1800, 2775, 3960);
        // The column number is captured by value, because the loop variable is long gone when a
        // click arrives.
        connect(m_list[c], &QvListBox::listClicked, this, [this, c] { oilClicked(c); });
        qvLabel(this, QString::fromLatin1(hintNames[c]), x + 120, 5760, 2835, 615, QString::fromLatin1(hints[c]));
    }

    QLabel *intro = framed(this, QStringLiteral("Label1"), 60, 60, 2415, 1275,
        QStringLiteral("Essential Oils have been used for centuries to enhance ones life and help with relaxation "
                       "etc. The Feng Shui elements can be related to the Oils which can be used as Enhancers and "
                       "Cures."));
    intro->setMargin(3);
    intro->setFont(qvFont(QStringLiteral("MS Sans Serif"), 7.5));
    qvLabel(this, QStringLiteral("Label10"), 60, 1380, 1335, 1035,
        QStringLiteral("Select the Element or Compass Direction to view the appropriate matching Oils"))
        ->setFont(qvFont(QStringLiteral("MS Sans Serif"), 7.5));
    m_element = new QvImage(this);
    m_element->setObjectName(QStringLiteral("Image1"));
    qvPlaceTwips(m_element, 1440, 1380, 1020, 1020);
    connect(m_element, &QvImage::doubleClicked, this, &QvEOils::openElementDetails);
    m_elements = new QvComboBox(this);
    m_elements->setObjectName(QStringLiteral("Combo1"));
    m_elements->setFont(qvFont(QStringLiteral("MS Sans Serif"), 9.75));
    qvPlaceTwips(m_elements, 60, 2460, 2385, 360);
    connect(m_elements, &QvComboBox::listClicked, this, &QvEOils::elementChosen);

    m_compass = new QLabel(this);
    m_compass->setObjectName(QStringLiteral("Picture1"));
    m_compass->setPixmap(QvDivinationArt::oilsCompass(twipsToPixels(2385)));
    m_compass->setToolTip(QStringLiteral("Click a Direction of the Compass"));
    qvPlaceTwips(m_compass, 60, 2880, 2385, 2385);
    // A QLabel has no click signal, so eventFilter picks up the mouse releases on the compass.
    m_compass->installEventFilter(this);
    // The direction pictures stand at the rim, clear of one another and of the
    // yin and yang at the hub: North at the bottom, East on the left, South at
    // the top, West on the right.
    constexpr int CompassTwips = 2385, MarkerTwips = 480, RimTwips = 45;
    // In whole twips mid is (2385 - 480) / 2 = 952 and outer is 2385 - 480 - 45 = 1860, so each
    // picture keeps 45 twips from its rim. The rows run North, East, South, West, the same order
    // as CardinalElements, because k indexes both.
    constexpr int mid = (CompassTwips - MarkerTwips) / 2, outer = CompassTwips - MarkerTwips - RimTwips;
    static const int markers[4][2] = { { mid, outer }, { RimTwips, mid }, { mid, RimTwips }, { outer, mid } };
    for (int k = 0; k < 4; ++k) {
        // The compass is the parent, so the marker positions count from its corner and childAt in
        // eventFilter can find the pictures.
        auto *d = new QvImage(m_compass);
        d->setObjectName(qvArrayName(QStringLiteral("Image8"), k));
        d->setPixmap(QvMain::storePicture(Store::Directions, k));
        d->setStretch(true);
        d->setToolTip(TextBeforeColon(CelestialAnimals(k)));
        qvPlaceTwips(d, markers[k][0], markers[k][1], MarkerTwips, MarkerTwips);
        connect(d, &QvImage::clicked, this, [this, k] { directionClicked(k); });
    }
    m_direction = whiteBox(this, QStringLiteral("Label9"), 60, 5280, 2355, 375, QStringLiteral("Compass"));

    auto *close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("Command1"));
    close->setDefault(true);
    qvPlaceTwips(close, 60, 5700, 1095, 375);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto *cycles = new QvPictureButton(this);
    cycles->setObjectName(QStringLiteral("SSCommand6"));
    cycles->setToolTip(QStringLiteral("Feng Shui Elements"));
    cycles->setPicture(QvMain::storePicture(Store::Elements, 2));
    qvPlaceTwips(cycles, 2040, 5700, 375, 375);
    wireOpener(
        cycles, QStringLiteral("QvElem"), [] { TopicTitle = QStringLiteral("Elements : Feng Shui Element Cycle"); });

    // Created before the labels that lie on it, so that they are stacked above it. With NoteHeight
    // at 600 it is 1395 high and ends at 7875, clear of the link line at 7980.
    m_panel = framed(this, QStringLiteral("Label17"), 2520, 6480, 9135, 795 + NoteHeight);
    m_panel->setAutoFillBackground(true);
    qvSetBackColour(m_panel, White);
    m_latin = whiteBox(this, QStringLiteral("Label18"), 2580, 6540, 2535, 315, QStringLiteral("Latin Name"));
    QFont italic = qvFont(QStringLiteral("MS Sans Serif"), 8.25);
    italic.setItalic(true);
    m_latin->setFont(italic);
    m_aroma = qvLabel(this, QStringLiteral("Label19"), 2640, 6870, 2475, 390, QStringLiteral("Aroma:"));
    m_aroma->setFont(qvFont(QStringLiteral("MS Sans Serif"), 8.25));
    m_details = qvLabel(this, QStringLiteral("Label20"), 5160, 6540, 6435, 675, QStringLiteral("Details"));
    m_details->setFont(qvFont(QStringLiteral("MS Sans Serif"), 7.5));
    // A little apart from the aroma above, and in italics, so it reads as no part of the oil's notes.
    m_advice = qvLabel(this, QStringLiteral("OilAdvice"), 2640, 7290, 8955, NoteHeight - 30);
    QFont adviceFont = qvFont(QStringLiteral("MS Sans Serif"), 7.5);
    adviceFont.setItalic(true);
    m_advice->setFont(adviceFont);

    auto *supplier = new QvImage(this);
    supplier->setObjectName(QStringLiteral("Image5"));
    supplier->setPixmap(QvDivinationArt::oilBottle(QSize(twipsToPixels(1830), twipsToPixels(1185))));
    supplier->setToolTip(QStringLiteral("Aromatherapy: research and safety notes from the National Center for "
                                        "Complementary and Integrative Health (NCCIH)"));
    qvPlaceTwips(supplier, 360, 6120, 1830, 1185);
    connect(supplier, &QvImage::doubleClicked, this, &QvEOils::openSupplier);
    // The pointer is not kept in a member: eventFilter knows this label by its object name, so
    // renaming it would leave the link dead.
    QLabel *link = qvLabel(this, QStringLiteral("Label16"), 2520, 7380 + NoteHeight, 9135, 315,
        QStringLiteral("Aromatherapy research and safe use of essential oils (NCCIH) - click here to visit the web "
                       "page"));
    link->setAlignment(Qt::AlignCenter);
    link->setAutoFillBackground(true);
    QFont underlined = link->font();
    underlined.setUnderline(true);
    link->setFont(underlined);
    link->setCursor(Qt::PointingHandCursor);
    qvSetForeColour(link, White);
    qvSetBackColour(link, DarkGreen);
    link->installEventFilter(this);
    // Ends at 7920 + 435 = 8355, exactly the client height set at the top, so anything taller here
    // would be cut off.
    QLabel *credit = qvLabel(this, QStringLiteral("Label21"), 60, 7320 + NoteHeight, 2415, 435,
        QStringLiteral("Oil notes written for Quorvale from standard aromatherapy references"));
    credit->setFont(qvFont(QStringLiteral("MS Sans Serif"), 7.5));
    qvSetForeColour(credit, DarkGreen);

    // Load, in its order.
    FormLoadHook();
    // Must come before showAdvice, which collects the oil names from the table, and before the
    // first element is set below, which fills the lists from it.
    Set_Oils();
    showAdvice();
    centreOverMain();
    // The items go in by element number, so a row of the combo is the element itself;
    // elementChosen relies on this and uses the list index as the element. Sorting or adding a
    // heading row would break it.
    for (int e = 0; e < 5; ++e)
        m_elements->addItemData(
            ElementNames(e) + QStringLiteral("   (") + ListItem(ElementInfo(e), 2) + QStringLiteral(")"), e);
    // A preference outside 0 to 4 falls back to element 0, so the window opens with an element
    // chosen in any case.
    const int preferred = PreferredElement >= 0 && PreferredElement <= 4 ? PreferredElement : 0;
    m_elements->setListIndex(preferred);
}

// Turns each table entry into one text record of name, element name and aroma class; Bergamot, for
// example, gets the name of element 3 and then Citrus. The readers take field 0 as the name and
// field 1 as the element.
void QvEOils::Set_Oils()
{
    for (int i = 0; i < 77; ++i)
        m_oilTable(i) = QString::fromLatin1(Oils[i].name) + QStringLiteral(", ") + ElementNames(Oils[i].element)
            + QStringLiteral(", ") + QString::fromLatin1(AromaClasses[Oils[i].element]);
    m_oilCount = 77;
}

// Passes all the oil names along with the notes file and falls back on the built-in advice when
// the answer is empty, so the panel is never without a warning. It runs once, as the advice does
// not depend on the chosen oil.
void QvEOils::showAdvice()
{
    QStringList names;
    for (int i = 0; i < m_oilCount; ++i)
        names << ListItem(m_oilTable(i), 0);
    const QString advice = QvOilFile::generalAdvice(QvSystem::programFile(QStringLiteral("essential.oil")), names);
    m_advice->setText(advice.isEmpty() ? QString::fromLatin1(DefaultAdvice) : advice);
}

// Redraws everything that depends on the element. Nothing in this class calls it directly: the
// compass and the constructor only set the combo's index, so the combo and the lists cannot drift
// apart.
void QvEOils::elementChosen()
{
    const int e = m_elements->listIndex();
    // A negative index means no row is chosen, and it would otherwise index the tables below.
    if (e < 0)
        return;
    // The three columns are the element itself, the one before it in the cycle and the one two
    // before it. Adding 4 or 3 instead of subtracting keeps the remainder from going negative:
    // element 2 gives 2, 1, 0, and element 0 gives 0, 4, 3.
    const int elements[3] = { e, (e + 4) % 5, (e + 3) % 5 };
    m_element->setPixmap(QvMain::storePicture(Store::Elements, e));
    m_element->setToolTip(ElementNames(e) + QStringLiteral(" : ") + ElementTraits(e));
    DetailIndex = static_cast<qint16>(e);
    m_heading[0]->setText(ElementNames(e) + QStringLiteral(" (") + QString::fromLatin1(HeadingWords[e])
        + QStringLiteral(") ") + QStringLiteral(" Oils"));
    static const char *const verbs[3] = { "", " Enhances ", " Reduces " };
    // The two side headings name their own element first and then the chosen one, as in "X (word)
    // Enhances Y", so x and e must not be swapped.
    for (int c = 1; c < 3; ++c) {
        const int x = elements[c];
        m_heading[c]->setText(ElementNames(x) + QStringLiteral(" (") + QString::fromLatin1(HeadingWords[x])
            + QStringLiteral(") ") + QString::fromLatin1(verbs[c]) + ElementNames(e));
    }
    // The lists are filled anew with nothing chosen: the detail panel goes back
    // to how the window opened rather than show an oil it may no longer list.
    showNoOil();
    for (int c = 0; c < 3; ++c) {
        const int x = elements[c];
        m_picture[c]->setPixmap(QvMain::storePicture(Store::Elements, x));
        m_picture[c]->setToolTip(ElementNames(x) + QStringLiteral(" : ") + ElementTraits(x));
        m_info[c]->setText(ElementInfo(x));
        m_list[c]->clear();
        // Only the base colour is changed in a copy of the list's palette; oilClicked reads this
        // same colour back for the panel.
        QPalette p = m_list[c]->palette();
        p.setColor(QPalette::Base, qvColor(ListColours[x]));
        m_list[c]->setPalette(p);
    }
    // One pass fills all three lists. The three elements always differ, so an oil lands in one
    // list at most, and oils of the other two elements appear in none. The match is on the
    // element's name, so it must be the very text that Set_Oils stored.
    for (int i = 0; i < m_oilCount; ++i) {
        const QString word = ListItem(m_oilTable(i), 1);
        const QString name = ListItem(m_oilTable(i), 0);
        for (int c = 0; c < 3; ++c)
            if (word == ElementNames(elements[c]))
                m_list[c]->addItemData(name, i);
    }
}

// Takes a point in twips from the compass's top left corner and turns it into a sector, then an
// element.
void QvEOils::compassClicked(float x, float y)
{
    // CompassSector is handed only the point, so the centre goes into the shared CompassCentre
    // first, worked out from the label's real width in the same unit as x and y.
    CompassCentre = QvRuntime::pixelsToTwips(m_compass->width()) / 2.0f;
    // The result is held within 0 to 7 before it indexes SectorElements: -1 becomes 0 and 8
    // becomes 7.
    int s = CompassSector(x, y);
    if (s < 0)
        s = 0;
    if (s > 7)
        s = 7;
    m_elements->setListIndex(SectorElements[s]);
    // elementChosen leaves this label alone, so it can be set after the element; it also means
    // that a later choice in the combo keeps the last direction on show.
    m_direction->setText(CompassPoints(s));
}

// k runs North, East, South, West from 0 to 3, as in the marker loop that connects it, and is not
// checked here. East, k = 1, chooses element 0.
void QvEOils::directionClicked(int k)
{
    m_elements->setListIndex(CardinalElements[k]);
    m_direction->setText(TextBeforeColon(CelestialAnimals(k)));
}

// Clears the panel to its placeholders before searching, so a failed search cannot leave another
// oil's Latin name or aroma beside the new choice.
void QvEOils::oilClicked(int k)
{
    const int row = m_list[k]->listIndex();
    if (row < 0)
        return;
    // The row text is the table's name unchanged, so it can serve as the key for the notes file;
    // the shared SelectedOil gets an upper-case copy, while the search uses the name as written.
    const QString name = m_list[k]->item(row)->text();
    // The whole name is the key, so oils that share a first word each find their own record.
    SelectedOil = name.toUpper();
    m_latin->setText(QStringLiteral("Latin Name"));
    m_aroma->setText(QStringLiteral("Aroma:"));
    m_details->clear();
    // The fill comes back on only for an oil that is found, so the list's colour in the panel
    // marks a successful search.
    m_panel->setAutoFillBackground(false);
    const QvOilFile::Details d = QvOilFile::find(QvSystem::programFile(QStringLiteral("essential.oil")), name);
    if (d.found) {
        m_latin->setText(d.latinName);
        m_aroma->setText(d.aroma);
        m_details->setText(d.details);
        m_panel->setAutoFillBackground(true);
        QPalette p = m_panel->palette();
        // The colour is taken from the clicked list, so the panel shows which of the three columns
        // the oil came from.
        p.setColor(QPalette::Window, m_list[k]->palette().color(QPalette::Base));
        m_panel->setPalette(p);
    } else {
        m_details->setText(QStringLiteral("No Details Found"));
    }
}

// Uses the same placeholder words as the constructor, so a change of wording has to be made in
// both. The general advice stays, as it belongs to no single oil.
void QvEOils::showNoOil()
{
    m_latin->setText(QStringLiteral("Latin Name"));
    m_aroma->setText(QStringLiteral("Aroma:"));
    m_details->setText(QStringLiteral("Details"));
    qvSetBackColour(m_panel, White);
}

// Hands the element over through the shared DetailKind and DetailIndex, which must be set before
// the viewer is opened. The picture is disabled until showModal returns, so another double click
// cannot open a second viewer; with no row chosen, the index -1 becomes 0.
void QvEOils::openElementDetails()
{
    m_element->setEnabled(false);
    DetailKind = DetailElement;
    // The viewer may have stepped on last time: it opens on the element shown here.
    DetailIndex = static_cast<qint16>(std::max(0, m_elements->listIndex()));
    QvWindows::showModal(QStringLiteral("QvDetail"), this);
    m_element->setEnabled(true);
}

void QvEOils::openSupplier()
{
    if (!QvShell::open(supplierAddress()))
        QvMessage::show(QStringLiteral("Unable to Open Web Site"), QvMessage::Icon::Exclamation,
            QStringLiteral("Feng Shui Error"), QvMessage::Buttons::Ok, this);
}

// Gives two plain labels, the compass and the link line, their click behaviour. Apart from clicks
// on a direction picture, events still go on to QvDialog, so its own filtering keeps working.
bool QvEOils::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_compass && event->type() == QEvent::MouseButtonRelease) {
        // The cast relies on the type test just above, since a button release is delivered as a
        // QMouseEvent.
        const auto *e = static_cast<QMouseEvent *>(event);
        // A click on a direction picture is that picture's own.
        if (m_compass->childAt(e->position().toPoint()))
            return true;
        // Mouse positions come in pixels, while compassClicked and the centre it sets work in
        // twips, so both coordinates are converted here.
        compassClicked(
            QvRuntime::pixelsToTwips(qRound(e->position().x())), QvRuntime::pixelsToTwips(qRound(e->position().y())));
    } else if (watched->objectName() == QLatin1String("Label16") && event->type() == QEvent::MouseButtonRelease) {
        openSupplier();
    }
    return QvDialog::eventFilter(watched, event);
}
