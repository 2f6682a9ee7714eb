/*
 * Builds a window around one person's trigram reading and keeps it in step with the list of
 * people. The constructor creates the widgets, fills the lists and checks one of two view buttons,
 * which runs setView and through it showPerson; a reading appears once a row is chosen. showPerson
 * goes from birth date and sex to a number, from that to a trigram, and from the trigram to
 * pictures, texts and locations. Values for other windows travel in shared globals such as
 * ReadingUpper, PassedIndex and SelectedDirection, which are set before showModal is called.
 * Directions count clockwise from North, 0 to 7, while trigrams have a numbering of their own.
 */
#include "QvPaKua.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtMath>

#include <cmath>

#include "QvArchive.h"
#include "QvButtonPictures.h"
#include "QvCalendar.h"
#include "QvCodes.h"
#include "QvCompassPictures.h"
#include "QvControls.h"
#include "QvDates.h"
#include "QvGlobal.h"
#include "QvHelpers.h"
#include "QvMainAccess.h"
#include "QvPeople.h"
#include "QvPictures.h"
#include "QvPlatform.h"
#include "QvSymbolTables.h"
#include "QvTrigramTables.h"

using namespace QvGlobal;
using QvRuntime::twipsToPixels;

namespace {
using QvColours::Blue;
using QvColours::Red;
using QvColours::White;
using QvColours::Yellow;
constexpr QvColour LightGrey = 0xE0E0E0;
constexpr QvColour WindowBack = 0xC0FFFF; // light yellow
// Colours hold blue in the high byte and red in the low one, as the light yellow above shows. This
// one is red FF, green E0, blue C0, a pale orange; the next is red C0 with full green and blue, a
// pale cyan.
constexpr QvColour AuspiciousBack = 0xC0E0FF;
constexpr QvColour InauspiciousBack = 0xFFFFC0;

// The diagram: left, top and side in twips; its drawing's centre lies at
// (50, 48) of a 100-unit square.
constexpr int DiagramLeft = 120;
constexpr int DiagramTop = 1830;
constexpr int DiagramSide = 4680;

// Turns a compass bearing and a radius in diagram units into twips on the dialog. North points
// down and bearings run clockwise: bearing 0 gives an angle of -90 degrees, so y becomes 48 +
// radius, below the centre, and bearing 90 gives -180, so x becomes 50 - radius and East lies on
// the left. The sine is subtracted because screen y grows downwards. One unit is 46.8 twips, which
// puts the centre at (2460, 4076).
QPoint diagramPoint(qreal bearing, qreal radiusUnits)
{
    const qreal unit = DiagramSide / 100.0;
    const qreal theta = qDegreesToRadians(-90.0 - bearing);
    const qreal x = 50 + radiusUnits * std::cos(theta);
    const qreal y = 48 - radiusUnits * std::sin(theta);
    return QPoint(qRound(DiagramLeft + x * unit), qRound(DiagramTop + y * unit));
}

// A captioned box made from a single label, its text at the top centre. Apart from the help texts,
// what appears inside a box is its sibling and not its child. The box must therefore be created
// first, since Qt stacks later siblings higher, and hiding it leaves its contents on screen unless
// they are hidden too, as setView does.
QLabel *frame(
    QWidget *parent, const QString &name, int l, int t, int w, int h, const QString &text, QvColour back, QvColour fore)
{
    QLabel *f = qvLabel(parent, name, l, t, w, h, text);
    f->setFrameStyle(QFrame::Box | QFrame::Plain);
    f->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    f->setMargin(2);
    QFont font = f->font();
    font.setBold(true);
    f->setFont(font);
    qvSetBackColour(f, back);
    qvSetForeColour(f, fore);
    return f;
}

// Bold is set to the given value even when that is false, because a label inside the bold help
// frame would otherwise inherit the frame's weight. The default colour 0 is black.
QLabel *transparentText(QWidget *parent, const QString &name, int l, int t, int w, int h, const QString &text,
    QvColour fore = 0, bool bold = false)
{
    QLabel *label = qvLabel(parent, name, l, t, w, h, text);
    qvSetForeColour(label, fore);
    QFont f = label->font();
    f.setBold(bold);
    label->setFont(f);
    return label;
}
} // namespace

// The order of the steps matters: widgets first, then the lists, then the view button, and the
// person last. Object names are more than decoration here, since setView and the load step find
// widgets by them.
QvPaKua::QvPaKua(QWidget *parent)
    : QvDialog(QStringLiteral("QvPaKua"), parent)
{
    setWindowTitle(QStringLiteral("Compass School Feng Shui Pa Kua"));
    setClientTwips(10815, 7065);
    qvSetBackColour(this, WindowBack);

    m_title = qvLabel(this, QStringLiteral("Label30"), DiagramLeft, 60, DiagramSide, 330);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_title->setFont(qvFont(QStringLiteral("Arial"), 12, true));
    qvSetBackColour(m_title, Red);
    qvSetForeColour(m_title, Yellow);

    qvLabel(this, QStringLiteral("Label1"), 120, 510, 1140, 255, QStringLiteral("Select a Name"));
    m_people = new QvComboBox(this);
    m_people->setObjectName(QStringLiteral("Combo1"));
    // Sorting separates a row's number from the person's index, so the index is stored as the
    // row's item data and read back with itemDatum.
    m_people->setSortedList(true);
    qvPlaceTwips(m_people, 1260, 450, 3540, 330);
    connect(m_people, &QvComboBox::listClicked, this, &QvPaKua::showPerson);

    // The trigram group.
    m_trigramFrame = frame(
        this, QStringLiteral("Label21"), 120, 840, 2280, 900, QStringLiteral("Pa Kua Trigram"), WindowBack, 0x800000);
    m_trigram[0] = new QvImage(this);
    m_trigram[0]->setObjectName(qvArrayName(QStringLiteral("Image1"), 0));
    m_trigram[0]->setStretch(true);
    qvPlaceTwips(m_trigram[0], 210, 1125, 540, 540);
    m_trigramName
        = transparentText(this, QStringLiteral("Label3"), 840, 1095, 1500, 240, QStringLiteral("Ch'ien"), 0, true);
    m_trigramTitle = transparentText(this, QStringLiteral("Label43"), 840, 1320, 1500, 210, QStringLiteral("Life"));
    m_lifeGroup = transparentText(this, QStringLiteral("Label7"), 840, 1530, 1500, 210, QStringLiteral("Life"));

    // The element group.
    frame(
        this, QStringLiteral("Label22"), 2520, 840, 2280, 900, QStringLiteral("Pa Kua Element"), WindowBack, 0x800000);
    m_stemPicture = new QvImage(this);
    m_stemPicture->setObjectName(QStringLiteral("Image4"));
    m_stemPicture->setStretch(true);
    qvPlaceTwips(m_stemPicture, 2610, 1125, 540, 540);
    // PillarStems(0) is read when the double click happens, not when the handler is connected, so
    // the details are those of the stem showPerson last stored there.
    connect(m_stemPicture, &QvImage::doubleClicked, this,
        [this] { openDetails(m_stemPicture, DetailStem, PillarStems(0)); });
    // Top to bottom: stem name, polarity and element, archetype.
    m_stem[1] = transparentText(
        this, qvArrayName(QStringLiteral("Label5"), 1), 3240, 1095, 1500, 240, QStringLiteral("Chinese"), 0, true);
    m_stem[2] = transparentText(
        this, qvArrayName(QStringLiteral("Label5"), 2), 3240, 1320, 1500, 210, QStringLiteral("Archetype"));
    m_stem[0] = transparentText(
        this, qvArrayName(QStringLiteral("Label5"), 0), 3240, 1530, 1500, 210, QStringLiteral("Element"));

    // buildDiagram connects a handler to both trigram pictures, so the first of them, created
    // above, has to exist before this call.
    buildDiagram();
    buildRightSide();
    buildHelp();

    // The view selectors lie below the client area: the view is fixed when the window opens.
    for (int i = 0; i < 2; ++i) {
        m_option[i] = new QRadioButton(this);
        m_option[i]->setObjectName(qvArrayName(QStringLiteral("SSOption1"), i));
        qvPlaceTwips(m_option[i], 120 + i * 2400, 7200, 300, 255);
        QLabel *l26 = qvLabel(this, qvArrayName(QStringLiteral("Label26"), i), 420 + i * 2400, 7200, 1800, 255,
            i == 0 ? QStringLiteral("Pa Kua Locations") : QStringLiteral("Feng Shui Enrichments"));
        QLabel *l28 = qvLabel(this, qvArrayName(QStringLiteral("Label28"), i), 420 + i * 2400, 7455, 1800, 255);
        Q_UNUSED(l26);
        Q_UNUSED(l28);
        // Both buttons have the dialog as parent, so Qt treats them as exclusive, and a change
        // toggles one off and the other on. Reacting to the one going on gives a single setView
        // for each change.
        connect(m_option[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                setView(i);
        });
    }

    // Load.
    findChild<QPushButton *>(QStringLiteral("Command5"))->setVisible(OilsAvailable != 0);
    PresetRoom = -1;
    const bool blackHat = BlackHatSchool != 0;
    for (int d = 0; d < 8; ++d) {
        // The trigram of direction d lies four places round in the trigram numbering: direction 1
        // takes trigram 5, and direction 6 gives 10, which wraps to 2. directionChosen repeats
        // this formula, so the two must change together. Both lists are filled in direction order
        // and left unsorted, so row d stands for direction d, and clicks on the diagram rely on
        // that.
        const int t = (d + 4) % 8;
        const QString figure = TrigramNames(t) + QStringLiteral(" - ") + TrigramImages(t) + QStringLiteral(", ")
            + ListItem(TrigramDescriptions(t), 2);
        // Black Hat tool tips leave out the compass points. In the other school the sectors get
        // their tips from showPerson, because these depend on the person.
        if (blackHat) {
            m_ring[d]->setToolTip(figure);
            m_directions->addItemData(TrigramNames(t) + QStringLiteral(" : ") + ListItem(TrigramDescriptions(t), 7), t);
            m_sector[d]->setToolTip(figure);
        } else {
            m_ring[d]->setToolTip(CompassPoints(d) + QStringLiteral(" : ") + figure);
            m_directions->addItemData(CompassPoints(d) + QStringLiteral(" : ") + TrigramNames(t), t);
        }
        m_aspirations->addItemData(Aspirations(d), d);
    }
    m_shownKua = -1;
    m_directions->setListIndex(0);
    m_aspirations->setListIndex(0);
    for (int i = 0; i < PersonCount; ++i)
        m_people->addItemData(FirstName(i) + QStringLiteral(" ") + Surname(i), i);
    // No person may be selected while the view is being set up. setView calls showPerson, which
    // would take a row left selected by the filling as the choice and overwrite CurrentPerson
    // before the search below reads it.
    m_people->setCurrentIndex(-1);
    for (int k = 0; k < 4; ++k)
        m_animal[k]->setToolTip(CelestialAnimals(k));
    // Checking the button runs setView at once, and setView writes a window title of its own. The
    // titles below replace it, so they have to follow.
    m_option[blackHat ? 1 : 0]->setChecked(true);
    if (blackHat) {
        m_title->setText(QStringLiteral("Black Hat School"));
        setWindowTitle(QStringLiteral("Black Hat School Feng Shui"));
    } else {
        m_title->setText(QStringLiteral("Compass School Pa Kua"));
        setWindowTitle(QStringLiteral("Compass School Feng Shui Pa Kua"));
    }
    if (PersonCount > 0) {
        // The current person, wherever the sorted list put them.
        int row = -1;
        for (int r = 0; r < m_people->count(); ++r)
            if (m_people->itemDatum(r) == CurrentPerson)
                row = r;
        // When no row holds CurrentPerson, LastUser is tried, and it is taken as a row of the list
        // and not as a person's index. If it is out of range too, the list stays without a
        // selection.
        if (row < 0 && LastUser >= 0 && LastUser < m_people->count())
            row = LastUser;
        if (row >= 0)
            m_people->setListIndex(row);
    }
    centreOverMain();
    applyInitialHelp();
    m_helpFrame->setVisible(helpShown());
}

// The drawing is created first and the clickable panels and small pictures after it, so that they
// lie above it and receive the mouse.
void QvPaKua::buildDiagram()
{
    m_diagram = new QvImage(this);
    m_diagram->setObjectName(QStringLiteral("Image5"));
    m_diagram->setStretch(true);
    qvPlaceTwips(m_diagram, DiagramLeft, DiagramTop, DiagramSide, DiagramSide);

    // The factor turns the corner radius of an octagon into the distance to the middle of a side,
    // about 0.924 of it. The ring at 26 units thus lies about 24.0 units or 1124 twips from the
    // centre, and the sectors at 37.5 about 34.6 units or 1621 twips. The panels are then shifted
    // by half their size to centre them on these points.
    const qreal apothem = std::cos(qDegreesToRadians(22.5));
    for (int d = 0; d < 8; ++d) {
        const QPoint ring = diagramPoint(45.0 * d, 26 * apothem);
        m_ring[d] = new QvPanel(this, QvPanel::None);
        m_ring[d]->setObjectName(qvArrayName(QStringLiteral("Label6"), d));
        qvPlaceTwips(m_ring[d], ring.x() - 220, ring.y() - 180, 440, 360);
        connect(m_ring[d], &QvPanel::clicked, this, [this, d] { m_directions->setListIndex(d); });
        // SelectedDirection does not decide which reading opens: openIChing takes its trigram from
        // the row selected in m_directions, the one the click handler above sets.
        connect(m_ring[d], &QvPanel::doubleClicked, this, [this, d] {
            SelectedDirection = static_cast<qint16>(d);
            openIChing();
        });
        const QPoint sector = diagramPoint(45.0 * d, 37.5 * apothem);
        m_sector[d] = new QvPanel(this, QvPanel::None);
        m_sector[d]->setObjectName(qvArrayName(QStringLiteral("Label2"), d));
        qvPlaceTwips(m_sector[d], sector.x() - 310, sector.y() - 250, 620, 500);
        connect(m_sector[d], &QvPanel::clicked, this, [this, d] { sectorClicked(d); });
        connect(m_sector[d], &QvPanel::doubleClicked, this, [this, d] { sectorDoubleClicked(d); });
    }

    const QPoint centre = diagramPoint(0, 0);
    m_trigram[1] = new QvImage(this);
    m_trigram[1]->setObjectName(qvArrayName(QStringLiteral("Image1"), 1));
    m_trigram[1]->setStretch(true);
    qvPlaceTwips(m_trigram[1], centre.x() - 250, centre.y() - 250, 500, 500);
    for (int k = 0; k < 4; ++k) {
        // North, East, South, West: below, left of, above and right of the centre.
        const QPoint p = diagramPoint(90.0 * k, 14);
        m_animal[k] = new QvImage(this);
        m_animal[k]->setObjectName(qvArrayName(QStringLiteral("Image7"), k));
        m_animal[k]->setStretch(true);
        qvPlaceTwips(m_animal[k], p.x() - 180, p.y() - 180, 360, 360);
        m_animal[k]->setPixmap(QvCompassPictures::celestialAnimal(k, twipsToPixels(360)));
    }
    // The loop covers the small picture beside the name and the one in the diagram's centre. The
    // handler captures its own picture, so openDetails disables the one that was used, and
    // ReadingUpper is read at that moment, giving the trigram of the person then shown.
    for (QvImage *picture : m_trigram)
        connect(picture, &QvImage::doubleClicked, this,
            [this, picture] { openDetails(picture, DetailTrigram, ReadingUpper); });

    m_kua = new QLabel(QStringLiteral("1"), this);
    m_kua->setObjectName(QStringLiteral("Label8"));
    m_kua->setFont(qvFont(QStringLiteral("Times New Roman"), 18, true));
    qvSetForeColour(m_kua, QvColours::Maroon);
    qvPlaceTwips(m_kua, DiagramLeft + 90, DiagramTop + 30, 600, 480);

    m_captionBar = new QLabel(QStringLiteral("Trigram"), this);
    m_captionBar->setObjectName(QStringLiteral("Label29"));
    m_captionBar->setAlignment(Qt::AlignCenter);
    m_captionBar->setFrameStyle(QFrame::Box | QFrame::Plain);
    qvSetBackColour(m_captionBar, White);
    // DiagramLeft serves here as the gap under the diagram too: 1830 + 4680 + 120 puts the bar at
    // 6630, and its 315 twips end at 6945, inside the client height of 7065.
    qvPlaceTwips(m_captionBar, DiagramLeft, DiagramTop + DiagramSide + DiagramLeft, DiagramSide, 315);
}

// Creates the widgets of both views, of which setView then shows one set. BlackHatSchool is read
// here for the information topic and the printed report, so it must be settled before the window
// is created; changing it later does not alter a window already open.
void QvPaKua::buildRightSide()
{
    const int left = 4920;
    const int width = 3540;

    auto *info = new QvPictureButton(this);
    info->setObjectName(QStringLiteral("SSCommand6"));
    info->setToolTip(QStringLiteral("Feng Shui Information"));
    qvPlaceTwips(info, left, 60, 465, 465);
    info->setPicture(QvButtonPictures::information(26));
    if (BlackHatSchool != 0)
        wireOpener(info, QStringLiteral("QvTrig"),
            [] { TopicTitle = QStringLiteral("Trigrams : The Pa Kua in the Later Heaven Sequence"); });
    else
        wireOpener(info, QStringLiteral("QvEnrich"),
            [] { TopicTitle = QStringLiteral("Enrichments : Directions to Improve your Life"); });
    auto *help = new QPushButton(QStringLiteral("&Help >>"), this);
    help->setObjectName(QStringLiteral("Command2"));
    qvPlaceTwips(help, left + width - 1260, 105, 1260, 375);
    // The two numbers go with the position of the help frame, which begins at 8640, just past the
    // first, and ends at 10890, just before the second. Moving the frame means changing them as
    // well.
    setupHelpToggle(help, 8580, 10950);
    // Qt calls slots in the order they were connected, so this stays after setupHelpToggle in
    // order to read helpShown() once the toggle has been handled.
    connect(help, &QPushButton::clicked, this, [this] { m_helpFrame->setVisible(helpShown()); });

    // Locations: four rows in each frame.
    frame(this, QStringLiteral("Label23"), left, 600, width, 1830, QStringLiteral("Auspicious Locations"),
        AuspiciousBack, Red);
    frame(this, QStringLiteral("Label24"), left, 2520, width, 1830, QStringLiteral("Inauspicious Locations"),
        InauspiciousBack, Blue);
    for (int r = 0; r < 8; ++r) {
        // Rows 0 to 3 fall in the upper frame and 4 to 7 in the lower: row 5 gets 2820 + 1 * 375 =
        // 3195. The last upper row ends at 2340, within a frame that ends at 2430.
        const int top = (r < 4 ? 900 : 2820) + (r % 4) * 375;
        m_rows[r] = qvLabel(
            this, qvArrayName(QStringLiteral("Label4"), r), left + 120, top, width - 690, 315, LocationNames(r));
        m_rows[r]->setFrameStyle(QFrame::Box | QFrame::Plain);
        m_rows[r]->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
        m_rows[r]->setIndent(4);
        qvSetBackColour(m_rows[r], r < 4 ? White : LightGrey);
        m_rowButtons[r] = new QvPictureButton(this);
        m_rowButtons[r]->setObjectName(qvArrayName(QStringLiteral("SSCommand1"), r));
        qvPlaceTwips(m_rowButtons[r], left + width - 480, top, 360, 315);
        m_rowButtons[r]->setPicture(QvCompassPictures::details(18));
        m_rowButtons[r]->setEnabled(QvWindows::isRegistered(QStringLiteral("QvPKLoc")));
        connect(m_rowButtons[r], &QvPictureButton::clicked, this, [this, r] { openLocationRow(r); });
        // Until a person is shown, row r holds location r, matching the name just written on it.
        // showPerson replaces both together.
        m_slotLocation(r) = static_cast<qint16>(r);
    }

    // Enrichments: the same area.
    frame(this, QStringLiteral("Label25"), left, 600, width, 3750, QStringLiteral("Feng Shui Enrichments"),
        AuspiciousBack, Red);
    transparentText(this, QStringLiteral("Label10"), left + 120, 855, width - 240, 585,
        QStringLiteral("This diagram shows the eight Enrichments or Life Aspirations for each of the Eight Compass "
                       "Directions."));
    transparentText(this, QStringLiteral("Label12"), left + 120, 1440, width - 240, 1020,
        QStringLiteral("When you have oriented the Door of your Room or House with these Locations, you can then use "
                       "the Feng Shui principles to enhance specific aspects of your Life by activating the "
                       "appropriate area."));
    transparentText(this, QStringLiteral("Label13"), left + 120, 2490, width - 240, 600,
        QStringLiteral("For example, Wind Chimes, Crystals, Bright Lights, Mirrors or Fish Tanks can all help to "
                       "enhance your aspirations."));
    transparentText(this, QStringLiteral("Label14"), left + 120, 3090, width - 240, 450,
        QStringLiteral("Hint: Double Click on the Enrichment area to display the suggested Enhancements."), Red);
    m_aspirations = new QvComboBox(this);
    m_aspirations->setObjectName(QStringLiteral("Combo3"));
    qvPlaceTwips(m_aspirations, left + 120, 3570, width - 240, 330);
    auto *enhancers = new QPushButton(QStringLiteral("Click to view  Enhancers for selected area."), this);
    enhancers->setObjectName(QStringLiteral("Command3"));
    qvPlaceTwips(enhancers, left + 120, 3945, width - 240, 375);
    wireOpener(enhancers, QStringLiteral("QvAdjust"), [this] {
        // The aspirations take the indexes from 10 upwards in PassedIndex: row 0 passes 10 and row
        // 7 passes 17. sectorDoubleClicked uses the same offset.
        PassedIndex = static_cast<qint16>(m_aspirations->listIndex() + 10);
        AdjustMode = 0;
    });

    // The I Ching readings, in both views.
    frame(this, QStringLiteral("Label11"), left, 4440, width, 1440, QStringLiteral("I Ching Direction Readings"),
        AuspiciousBack, Blue);
    m_iChing = new QvPictureButton(this);
    m_iChing->setObjectName(QStringLiteral("SSCommand2"));
    m_iChing->setToolTip(QStringLiteral("IChing Reading for You and the Chosen Direction"));
    qvPlaceTwips(m_iChing, left + 120, 4740, 525, 525);
    m_iChing->setPicture(QvCompassPictures::iChing(30));
    m_iChing->setEnabled(QvWindows::isRegistered(QStringLiteral("QvIChing")));
    connect(m_iChing, &QvPictureButton::clicked, this, &QvPaKua::openIChing);
    m_directions = new QvComboBox(this);
    m_directions->setObjectName(QStringLiteral("Combo2"));
    qvPlaceTwips(m_directions, left + 780, 4740, width - 900, 330);
    connect(m_directions, &QvComboBox::listClicked, this, &QvPaKua::directionChosen);
    m_directionPicture = new QvImage(this);
    m_directionPicture->setObjectName(QStringLiteral("Image3"));
    m_directionPicture->setStretch(true);
    qvPlaceTwips(m_directionPicture, left + 120, 5310, 480, 480);
    // The row's item data is the trigram, whereas the row number is the direction, so the data is
    // what the detail window is given here.
    connect(m_directionPicture, &QvImage::doubleClicked, this, [this] {
        const int row = m_directions->listIndex();
        if (row >= 0)
            openDetails(m_directionPicture, DetailTrigram, m_directions->itemDatum(row));
    });
    transparentText(this, QStringLiteral("Label31"), left + 780, 5130, width - 900, 690,
        QStringLiteral("Click here to see the I Ching for your Trigram compared with a selected Direction."), Blue);

    // The bottom rows.
    auto *matching = new QPushButton(QStringLiteral("Colour Matching"), this);
    matching->setObjectName(QStringLiteral("Command4"));
    qvPlaceTwips(matching, left, 5985, 1710, 375);
    wireOpener(matching, QStringLiteral("QvMatch"));
    auto *oils = new QPushButton(QStringLiteral("Essential Oils"), this);
    oils->setObjectName(QStringLiteral("Command5"));
    qvPlaceTwips(oils, left + width - 1710, 5985, 1710, 375);
    wireOpener(oils, QStringLiteral("QvEOils"));
    auto *print = new QvPictureButton(this);
    print->setObjectName(QStringLiteral("SSCommand3"));
    print->setToolTip(QStringLiteral("Print Personal Pa Kua Diagram"));
    qvPlaceTwips(print, left, 6480, 465, 465);
    print->setPicture(QvButtonPictures::printer(26));
    wirePrint(print, BlackHatSchool != 0 ? ReportBaGua : ReportPaKua);
    auto *close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("Command1"));
    close->setDefault(true);
    qvPlaceTwips(close, left + width - 1260, 6525, 1260, 375);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

// The texts are true children of the help frame, so showing or hiding the frame takes them along,
// and no other code has to name them.
void QvPaKua::buildHelp()
{
    m_helpFrame = frame(
        this, QStringLiteral("Label27"), 8640, 60, 2250, 6885, QStringLiteral("Instructions"), 0xE0FFFF, 0x800000);
    struct Text {
        const char *name;
        const char *text;
        QvColour colour;
        bool bold;
    };
    const Text texts[] = {
        { "Label32", "1. Compass School", Blue, true },
        { "Label20",
            "The Pa Kua shows the Auspicious (Good Luck) and Inauspicious (Bad Luck) locations for your Room, "
            "House, Office or Desk.",
            Blue, false },
        { "Label18", "Your Auspicious Locations are Sheng Chi, Tien Yi, Nien Yi and Fu Wei which represent Good Luck.",
            Blue, false },
        { "Label17", "The 4 Unlucky Locations are Ho Hai, Wu Kwei, Lui Sha and Chueh Ming.", Blue, false },
        { "Label15",
            "Hint: Use the I Ching button to compare your Pa Kua Trigram and the Trigram of any chosen direction", Red,
            false },
        { "Label33", "2. Black Hat School", 0, true },
        { "Label16", "This style of Feng Shui looks at the potential for enrichment of aspects of your Life.", 0,
            false },
        { "Label9", "Each of the 8 locations can have Feng Shui enhancements applied to improve the specific aspect.",
            0, false },
        { "Label34", "This method relies on the location of your Front Door.", 0, false },
        { "Label19", "Hint: Double Click on the Trigrams and Enrichments for more detail", Red, false },
    };
    // Stacked by the height each text wraps to, inside the frame.
    const int left = twipsToPixels(8715);
    const int width = twipsToPixels(2100);
    int top = twipsToPixels(330);
    for (const Text &t : texts) {
        QLabel *label = transparentText(
            m_helpFrame, QString::fromLatin1(t.name), 0, 0, 1920, 255, QString::fromLatin1(t.text), t.colour, t.bold);
        // The height depends on the font, which transparentText has already set; a heading
        // measured before it turned bold could come out too low.
        const int height = label->heightForWidth(width);
        // Positions are worked out on the dialog, but a child is placed relative to its parent, so
        // the frame's own corner is taken off: 8715 - 8640 leaves a margin of 75 twips on the
        // left.
        label->setGeometry(left - m_helpFrame->x(), top - m_helpFrame->y(), width, height);
        top += height + twipsToPixels(t.bold ? 30 : 60);
    }
}

// Index 0 shows the locations and 1 the enrichments. m_locationsMode has to be set before
// showPerson runs at the end, because showPerson chooses by it what to fill in.
void QvPaKua::setView(int index)
{
    const bool locations = index == 0;
    m_locationsMode = locations;
    setWindowTitle(locations ? QStringLiteral("The Pa Kua Locations") : QStringLiteral("The Feng Shui Enrichments"));
    // The names must match those given in buildRightSide exactly: findChild returns null for an
    // unknown name, and the result is used without a test. A widget added to either view needs its
    // name in one of these lists.
    for (const char *name : { "Label23", "Label24" })
        findChild<QWidget *>(QString::fromLatin1(name))->setVisible(locations);
    for (const char *name : { "Label25", "Command3", "Combo3", "Label14", "Label13", "Label12", "Label10" })
        findChild<QWidget *>(QString::fromLatin1(name))->setVisible(!locations);
    for (int r = 0; r < 8; ++r) {
        m_rowButtons[r]->setVisible(locations);
        m_rows[r]->setVisible(locations);
    }
    for (QvImage *animal : m_animal)
        animal->setVisible(locations);
    // The enrichment diagram is the same for everyone and is drawn once here. The locations
    // diagram depends on the person, so showPerson loads it.
    if (!locations) {
        m_captionBar->setText(QStringLiteral("Front Door Direction"));
        m_kua->clear();
        m_diagram->setPixmap(QvCompassPictures::blackHatDiagram(twipsToPixels(DiagramSide)));
        m_diagram->setToolTip(QStringLiteral("The Eight Enrichments"));
    }
    showPerson();
}

// Works out the whole reading for the selected row and publishes it in the globals. Without a
// selection it returns and leaves the screen as it was. The list is disabled and the wait cursor
// set while it works, and both exits after that point must undo the two.
void QvPaKua::showPerson()
{
    const int row = m_people->listIndex();
    if (row < 0)
        return;
    m_people->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int p = m_people->itemDatum(row);
    CurrentPerson = static_cast<qint16>(p);
    SelectPerson(p);
    // A birth year that the year lookup does not know ends the reading before any text or picture
    // has changed. The cursor and list are restored before the message box appears, so the user
    // does not face it with a wait cursor.
    if (YearIndex(BirthDate(p)) == -1) {
        QApplication::restoreOverrideCursor();
        m_people->setEnabled(true);
        QvMessage::warn(QStringLiteral("Year for ") + QvDates::format(BirthDate(p), QStringLiteral("d mmm yyyy"))
                + QStringLiteral(" Not Found"),
            QStringLiteral("Quorvale Error"), this);
        // The reading on screen stays, and so does its person as the current one.
        if (m_shownPerson >= 0) {
            for (int r = 0; r < m_people->count(); ++r) {
                if (m_people->itemDatum(r) == m_shownPerson) {
                    // Signals are blocked while the row moves back, so that restoring the earlier
                    // person does not start another reading. If nobody has been shown yet,
                    // m_shownPerson is -1 and this step is skipped.
                    const QSignalBlocker block(m_people);
                    m_people->setCurrentIndex(r);
                }
            }
            CurrentPerson = static_cast<qint16>(m_shownPerson);
            SelectPerson(m_shownPerson);
        }
        return;
    }
    // Recorded after the year check has passed, so m_shownPerson names somebody whose reading
    // could be worked out and to whom the list can return.
    m_shownPerson = p;
    const int k = KuaNumber(BirthDate(p), Sex(p));
    m_shownKua = k;
    const int t = KuaTrigram(k);
    // Kept for later: openIChing compares this trigram with the chosen direction, and the trigram
    // pictures open their details with it.
    ReadingUpper = static_cast<qint16>(t);
    m_trigramFrame->setText(QStringLiteral("Pa Kua Trigram [") + QString::number(k) + QStringLiteral("]"));
    m_kua->setText(QString::number(k));
    m_trigramTitle->setText(ListItem(TrigramDescriptions(t), 0));
    const QPixmap picture = QvMain::storePicture(Store::Trigrams, t);
    m_trigram[0]->setPixmap(picture);
    m_trigram[0]->setToolTip(TrigramNames(t) + QStringLiteral(" [") + TrigramImages(t) + QStringLiteral("] : ")
        + TrigramPlaces(t) + QStringLiteral(" - ") + TrigramDescriptions(t));
    m_trigram[1]->setPixmap(picture);
    m_trigram[1]->setToolTip(TrigramNames(t) + QStringLiteral(" - ") + m_trigramTitle->text());
    m_trigramName->setText(TrigramNames(t));
    // The ending is joined straight to the name of the point, so a point spelt East reads as
    // Eastern Life.
    m_lifeGroup->setText(CompassPoints(LifeGroup(t)) + QStringLiteral("ern Life"));

    const int e = TrigramElement(t);
    PreferredElement = static_cast<qint16>(e);
    const QString polarity = ListItem(TrigramPlaces(t), 2);
    // Stems come in pairs, two for each element, with the Yin one second: element 2 gives stem 4,
    // or 5 when the polarity is Yin. The comparison is exact, so any other spelling counts as the
    // first of the pair.
    const int s = 2 * e + (polarity == QLatin1String("Yin") ? 1 : 0);
    m_stem[0]->setText(StemTitles(s));
    m_stem[1]->setText(StemNames(s));
    m_stem[2]->setText(polarity + QStringLiteral(" ") + ElementNames(e));
    qvSetForeColour(m_stem[2], YinYangColour(polarity));
    m_stemPicture->setPixmap(QvMain::storePicture(Store::Stems, s));
    PillarStems(0) = static_cast<qint16>(s);
    m_stemPicture->setToolTip(ElementNames(e) + QStringLiteral(" : ") + ElementTraits(e));

    if (m_locationsMode) {
        m_captionBar->setText(TrigramNames(t) + QStringLiteral(" : ") + TrigramImages(t));
        QPixmap kua;
        // The person's diagram is fetched into a scratch file, loaded and deleted at once. If it
        // cannot be fetched or read, kua stays null and the diagram is cleared, so the previous
        // person's drawing does not remain under the new texts.
        if (GetFontFile(QStringLiteral("kua") + QString::number(k))) {
            kua = QvPictures::loadPicture(ScratchFile());
            QFile::remove(ScratchFile());
        }
        if (kua.isNull())
            m_diagram->clear();
        else
            m_diagram->setPixmap(kua);
        m_diagram->setToolTip(TrigramNames(t) + QStringLiteral(" - ") + ListItem(TrigramDescriptions(t), 0)
            + QStringLiteral(" : ") + TrigramImages(t));
        // Directions are visited in order and dealt into two groups, a counting rows from 0 for
        // locations below 4 and n counting from 4 for the others. Locations 5, 2, 6, 0 for the
        // first four directions fill rows 4, 0, 5, 1. The trigram's line in LocationTable must
        // hold four of each kind, or a would run into the lower frame or n past the last row.
        int a = 0;
        int n = 4;
        for (int d = 0; d < 8; ++d) {
            const int L = LocationTable(t, d);
            const int r = L < 4 ? a++ : n++;
            m_rows[r]->setText(LocationNames(L));
            qvSetBackColour(m_rows[r], LocationBackColours(L));
            qvSetForeColour(m_rows[r], LocationForeColours(L));
            m_rows[r]->setToolTip(LocationDescriptions(L));
            m_rowButtons[r]->setToolTip(QStringLiteral("Details of Location : ") + TextBeforeColon(LocationNames(L)));
            // The row buttons work from a row and the sectors from a direction, so the result is
            // stored both ways: by row in the two slot arrays for openLocationRow, and by
            // direction in DirectionLocation for sectorDoubleClicked.
            m_slotLocation(r) = static_cast<qint16>(L);
            m_slotDirection(r) = static_cast<qint16>(d);
            m_sector[d]->setToolTip(
                TextBeforeColon(LocationNames(L)) + QStringLiteral(" : ") + TextBeforeColon(LocationDescriptions(L)));
            DirectionLocation(d) = static_cast<qint16>(L);
        }
    } else {
        // The number was written above for both views, but the enrichment view does not show it,
        // so it is removed again here.
        m_kua->clear();
    }
    QApplication::restoreOverrideCursor();
    m_people->setEnabled(true);
}

// Takes the row as the direction and shows its trigram. For row 6 that is (6 + 4) % 8 = 2, the
// same value the row carries as item data.
void QvPaKua::directionChosen()
{
    const int a = m_directions->listIndex();
    if (a >= 0)
        m_directionPicture->setPixmap(QvMain::storePicture(Store::Trigrams, (a + 4) % 8));
}

// In the enrichment view one click moves both lists, which works because each has its rows in
// direction order.
void QvPaKua::sectorClicked(int d)
{
    if (!m_locationsMode)
        m_aspirations->setListIndex(d);
    m_directions->setListIndex(d);
}

// In the locations view the sector leads to the location that showPerson stored for this
// direction. In the other view the row selected in m_aspirations decides what opens and not d; a
// single click on a sector sets that row.
void QvPaKua::sectorDoubleClicked(int d)
{
    SelectedDirection = static_cast<qint16>(d);
    if (m_locationsMode) {
        PassedIndex = DirectionLocation(d);
        QvWindows::showModal(QStringLiteral("QvPKLoc"), this);
    } else {
        PassedIndex = static_cast<qint16>(m_aspirations->listIndex() + 10);
        AdjustMode = 0;
        QvWindows::showModal(QStringLiteral("QvAdjust"), this);
    }
}

// PreferredElement belongs to the person on screen and was set by showPerson. It is saved before
// the modal window opens and put back afterwards, so whatever happens to it in between does not
// outlast the visit.
void QvPaKua::openLocationRow(int row)
{
    const qint16 preferred = PreferredElement;
    PassedIndex = m_slotLocation(row);
    SelectedDirection = m_slotDirection(row);
    QvWindows::showModal(QStringLiteral("QvPKLoc"), this);
    PreferredElement = preferred;
}

// Pairs the person's trigram, left in ReadingUpper by showPerson, with that of the selected
// direction. Nothing happens without a selected direction or when the reading window is not
// registered; the second test is needed because a double click on the ring gets here without the
// button, which would be disabled.
void QvPaKua::openIChing()
{
    const int row = m_directions->listIndex();
    if (row < 0 || !QvWindows::isRegistered(QStringLiteral("QvIChing")))
        return;
    ReadingLower = static_cast<qint16>(m_directions->itemDatum(row));
    ReadingSubject = FirstName(CurrentPerson) + QStringLiteral(" and ") + m_directions->currentText();
    m_iChing->setEnabled(false);
    QvWindows::showModal(QStringLiteral("QvIChing"), this);
    m_iChing->setEnabled(true);
}

// Passes a kind and an index to the detail window through globals. The picture stays disabled
// until showModal returns, so it cannot start a second window meanwhile.
void QvPaKua::openDetails(QWidget *picture, int kind, int index)
{
    picture->setEnabled(false);
    DetailKind = static_cast<qint16>(kind);
    DetailIndex = static_cast<qint16>(index);
    QvWindows::showModal(QStringLiteral("QvDetail"), this);
    picture->setEnabled(true);
}
