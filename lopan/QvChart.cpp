/*
 * Draws the chart of a house and judges each of its nine palaces. The constructor builds the
 * widgets, copies the year list of the Lo Pan window and ends with a made-up click on the compass.
 * A click, a new building year or a new compare mode leads to flyStars(), which fills the star
 * panels and pair labels and then calls showPalace(), which in turn runs roomMatch() and
 * familyMatch(). The panels and labels are the working data: stars, colours and tips are read back
 * from them. The earth panels must be filled first, as the other stars are derived from them.
 */
#include "QvChart.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include <cmath>

#include "QvButtonPictures.h"
#include "QvCalendar.h"
#include "QvCodes.h"
#include "QvControls.h"
#include "QvDates.h"
#include "QvGlobal.h"
#include "QvHelpers.h"
#include "QvLoPanFace.h"
#include "QvMainAccess.h"
#include "QvPeople.h"
#include "QvPlatform.h"
#include "QvLoPanButtons.h"
#include "QvSpinButton.h"
#include "QvTables.h"

using namespace QvGlobal;
using namespace QvLoPanRules;
using QvRuntime::rgbColour;

namespace {
constexpr float Centre = ChartCentre;
constexpr float PointerLength = 2660.0f;
constexpr int Pitch = 1140; // between palace centres, in twips
constexpr int RightColumn = 6060;
constexpr int RightWidth = 2370;
// These colours carry red in the low byte and blue in the high one, so a value written as 0xRRGGBB
// would come out with the two swapped.
constexpr QvColour Red = 0x0000FF;
constexpr QvColour Blue = 0xFF0000;
constexpr QvColour White = 0xFFFFFF;
// DirectionIndex of each palace but the centre.
const int PalaceDirection[9] = { 3, 4, 5, 2, -1, 6, 1, 0, 7 };

QLabel *textLabel(QWidget *parent, const char *name, int l, int t, int w, int h, const char *text = "")
{
    return qvLabel(parent, QString::fromLatin1(name), l, t, w, h, QString::fromLatin1(text));
}
QFont boldOf(const QFont &f)
{
    QFont b = f;
    b.setBold(true);
    return b;
}
} // namespace

// A raised square without a digit yet. Its text later is the star itself, read back with toInt(),
// so an empty panel counts as star 0, which the methods below treat as no star.
QvPanel *QvChart::makeStar(QWidget *parent, const QString &name, int l, int t, int size, int points)
{
    auto *panel = new QvPanel(parent, QvPanel::Raised);
    panel->setObjectName(name);
    panel->setFont(qvFont(QStringLiteral("Arial"), points, true));
    qvPlaceTwips(panel, l, t, size, size);
    return panel;
}

QvChart::QvChart(QWidget *parent)
    : QvDialog(QStringLiteral("QvChart"), parent)
{
    setWindowTitle(QStringLiteral("Flying Star : Geomantic Chart"));
    setClientTwips(11130, 7770);
    qvSetBackColour(this, 0xC0FFFF);
    const QFont bold = boldOf(font());

    // The toolbar along the top.
    auto *reading = new QPushButton(QStringLiteral("Lo Pan Reading"), this);
    reading->setObjectName(QStringLiteral("Command3"));
    qvPlaceTwips(reading, 60, 60, 1500, 390);
    wireOpener(reading, QStringLiteral("QvReading"));
    auto *energy = new QvPictureButton(this);
    energy->setObjectName(QStringLiteral("SSCommand2"));
    energy->setToolTip(QStringLiteral("Earth Base Energy Cycle"));
    energy->setPicture(qvEnergyButtonPicture(22));
    qvPlaceTwips(energy, 1650, 45, 420, 420);
    wireOpener(energy, QStringLiteral("QvEnergy"));
    QLabel *energyCaption = textLabel(this, "Label6", 2115, 135, 1650, 255, "Energy Cycle Diagram");
    // These three stay hidden while the rest is built; the load steps further down show them.
    energyCaption->hide();
    energy->hide();
    reading->hide();
    auto *print = new QvPictureButton(this);
    print->setObjectName(QStringLiteral("SSCommand3"));
    print->setToolTip(QStringLiteral("Print Flying Star Diagram"));
    print->setPicture(QvButtonPictures::printer(22));
    qvPlaceTwips(print, 3780, 45, 420, 420);
    wirePrint(print, ReportFlyingStar);
    auto *info = new QvPictureButton(this);
    info->setObjectName(QStringLiteral("SSCommand6"));
    info->setToolTip(QStringLiteral("Feng Shui Information"));
    info->setPicture(QvButtonPictures::information(20));
    qvPlaceTwips(info, 4260, 45, 420, 420);
    wireOpener(
        info, QStringLiteral("QvFlying"), [] { TopicTitle = QStringLiteral("Flying Stars : Feng Shui for Houses"); });
    textLabel(this, "", 4800, 135, 780, 255, "Facing:")->setAlignment(Qt::AlignRight | Qt::AlignTop);
    m_bearing = textLabel(this, "Label39", 5640, 135, 390, 255, "180");
    m_bearing->setFont(bold);
    qvSetForeColour(m_bearing, Red);

    // The compass picture with the nine palaces.
    m_picture = new QWidget(this);
    m_picture->setObjectName(QStringLiteral("Picture1"));
    qvPlaceTwips(m_picture, 60, 480, 5880, 5880);
    m_face = new QvCompassFace(m_picture, QStringLiteral("Image1"), Centre, Centre - 20, QvFaceStyle::Chart);
    m_face->setGeometry(0, 0, m_picture->width(), m_picture->height());
    m_pointer = new QvLine(m_picture, QStringLiteral("Line1"), 2);
    // The pointer has no direction until pictureClick() gives it one.
    m_pointer->visible = false;
    m_face->addLine(m_pointer);
    connect(m_face, &QvCompassFace::pressed, this, &QvChart::pictureClick);
    // The black square behind the selected palace. It is made before the star panels because later
    // siblings lie on top of earlier ones; made after them, it would cover the stars. showPalace()
    // moves it so that it sticks out 60 twips above and to the left of the upper star panels.
    m_selected = qvLabel(m_picture, QStringLiteral("Label12"), 0, 0, 1110, 1110);
    qvSetBackColour(m_selected, 0);
    // Palaces are numbered row by row, p % 3 being the column and p / 3 the row, with 4 in the
    // centre. Palace 5 is column 2, row 1, so it lies one Pitch (1140 twips) to the right of the
    // centre at the same height.
    for (int p = 0; p < 9; ++p) {
        const int cx = int(Centre) + (p % 3 - 1) * Pitch;
        const int cy = int(Centre) + (p / 3 - 1) * Pitch;
        const int bx = cx - 495, by = cy - 555;
        m_second[p] = makeStar(m_picture, qvArrayName(QStringLiteral("SSPanel2"), p), bx, by, 435, 9);
        m_facing[p] = makeStar(m_picture, qvArrayName(QStringLiteral("SSPanel3"), p), bx + 555, by, 435, 9);
        m_earth[p] = makeStar(m_picture, qvArrayName(QStringLiteral("SSPanel1"), p), bx + 255, by + 450, 480, 12);
        m_pairLabel[p] = qvLabel(m_picture, qvArrayName(QStringLiteral("Label16"), p), cx - 555, by + 945, 1110, 210);
        m_pairLabel[p]->setAlignment(Qt::AlignCenter);
        m_pairLabel[p]->setWordWrap(false);
        m_pairLabel[p]->setFont(qvFont(QStringLiteral("MS Sans Serif"), 7.5, true));
        m_pairLabel[p]->setAutoFillBackground(true);
        // All three stars of a palace select it with a click, while a double click opens the
        // detail of the very star that was hit. The captures are by value, since p and panel
        // change with each turn of the loop.
        for (QvPanel *panel : { m_second[p], m_facing[p], m_earth[p] }) {
            connect(panel, &QvPanel::clicked, this, [this, p] { showPalace(p); });
            connect(panel, &QvPanel::doubleClicked, this, [this, panel] { openStarDetail(panel); });
        }
    }
    for (int p = 0; p < 9; ++p) {
        auto *pair = m_pairLabel[p];
        // Clicks on the fortune labels arrive through eventFilter(), which learns the palace
        // number from this property. A label without the property would be passed over.
        pair->installEventFilter(this);
        pair->setProperty("palace", p);
    }

    // The right-hand column.
    const int x0 = RightColumn;
    textLabel(this, "Label28", x0, 60, 1200, 240, "Compare")->setFont(bold);
    m_mode = new QvComboBox(this);
    m_mode->setObjectName(QStringLiteral("Combo1"));
    qvPlaceTwips(m_mode, x0, 300, RightWidth, 330);
    connect(m_mode, &QvComboBox::listClicked, this, &QvChart::compareModeChanged);
    m_currentYear = textLabel(this, "Label29", x0, 720, 1890, 255);
    m_spin = new QvSpinButton(this);
    m_spin->setObjectName(QStringLiteral("SpinButton1"));
    qvPlaceTwips(m_spin, x0 + 2085, 660, 285, 360);
    connect(m_spin, &QvSpinButton::spinUp, this, [this] { spinYear(1); });
    connect(m_spin, &QvSpinButton::spinDown, this, [this] { spinYear(-1); });
    textLabel(this, "Label25", x0, 1125, 1200, 240, "Building Date")->setFont(bold);
    m_years = new QvComboBox(this);
    m_years->setObjectName(QStringLiteral("Combo2"));
    qvPlaceTwips(m_years, x0 + 1230, 1065, 1140, 330);
    qvSetForeColour(m_years, rgbColour(0, 0, 255));
    connect(m_years, &QvComboBox::listClicked, this, &QvChart::buildingYearChanged);
    m_eraCycle = textLabel(this, "Label26", x0, 1440, RightWidth, 240);
    m_eraCycle->setAlignment(Qt::AlignCenter);
    textLabel(this, "Label8", x0, 1815, 1200, 240, "Base Year")->setFont(bold);
    m_periodStar = makeStar(this, QStringLiteral("SSPanel5"), x0 + 1530, 1740, 420, 11);

    QLabel *detail = textLabel(this, "", x0 - 30, 2205, RightWidth + 60, 4410);
    detail->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    qvSetBackColour(detail, White);
    m_location = textLabel(this, "Label17", x0, 2250, RightWidth, 240, "Direction");
    m_location->setFont(bold);
    m_location->setAlignment(Qt::AlignCenter);
    m_fortune = textLabel(this, "Label27", x0 + 300, 2520, RightWidth - 600, 285, "Fortune");
    m_fortune->setFont(boldOf(qvFont(QStringLiteral("Arial"), 10)));
    m_fortune->setAlignment(Qt::AlignCenter);
    m_fortune->setAutoFillBackground(true);
    m_fortuneText = textLabel(this, "Label13", x0 + 30, 2850, RightWidth - 60, 660);
    m_fortuneText->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    textLabel(this, "Label41", x0, 3525, RightWidth, 225, "Stars")->setAlignment(Qt::AlignCenter);
    const char *legendNames[3] = { "Label3", "Label2", "Label1" };
    const char *legendTexts[3] = { "Earth Base", "Facing", "Mountain" };
    QLabel *legendCaption[3];
    // The order 0 earth, 1 facing, 2 mountain or yearly is the one showPalace() uses for its
    // boxes, and the three text lines below follow it too.
    for (int i = 0; i < 3; ++i) {
        m_legend[i] = makeStar(this, qvArrayName(QStringLiteral("SSPanel6"), i), x0 + 180 + i * 780, 3765, 420, 11);
        legendCaption[i] = textLabel(this, legendNames[i], x0 + i * 780 - 30, 4200, 840, 225, legendTexts[i]);
        legendCaption[i]->setAlignment(Qt::AlignCenter);
        connect(m_legend[i], &QvPanel::doubleClicked, this, [this, i] { openStarDetail(m_legend[i]); });
    }
    // Kept as a member because compareModeChanged() switches this caption between Mountain and
    // Yearly.
    m_secondLegend = legendCaption[2];
    const char *lineNames[3][3] = { { "Label14", "Label18", "Label20" }, { "Label15", "Label19", "Label21" },
        { "Label24", "Label23", "Label22" } };
    for (int i = 0; i < 3; ++i) {
        const int top = 4470 + i * 690;
        m_starLine[i] = textLabel(this, lineNames[i][0], x0 + 60, top, RightWidth - 90, 210);
        m_starLine[i]->setFont(bold);
        m_starTitle[i] = textLabel(this, lineNames[i][1], x0 + 60, top + 210, RightWidth - 90, 210);
        m_starQuality[i] = textLabel(this, lineNames[i][2], x0 + 60, top + 420, RightWidth - 90, 210);
    }
    m_starLine[1]->setText(QStringLiteral("Facing Star : "));

    // The match strip under the compass.
    textLabel(this, "Label40", 60, 6435, 2820, 240, "Match Family Member")->setFont(bold);
    m_people = new QvComboBox(this);
    m_people->setObjectName(QStringLiteral("Combo4"));
    m_people->setSortedList(true);
    qvPlaceTwips(m_people, 60, 6705, 2190, 330);
    // Picking a person clears the memory of the last warning, so a deliberate choice can warn
    // again, while the refreshes that follow each palace click stay quiet.
    connect(m_people, &QvComboBox::listClicked, this, [this] {
        m_warnedPerson = -1;
        familyMatch();
    });
    // The fourth legend box shows the chosen person's own star; familyMatch() fills it, not
    // showPalace().
    m_legend[3] = makeStar(this, QStringLiteral("SSPanel6(3)"), 2340, 6660, 420, 11);
    connect(m_legend[3], &QvPanel::doubleClicked, this, [this] { openStarDetail(m_legend[3]); });
    m_personElement = textLabel(this, "Label33", 60, 7125, 1020, 255, "Element");
    m_personElement->setFont(bold);
    m_personScore = textLabel(this, "Label32", 1110, 7125, 360, 255);
    m_personScore->hide();
    m_personVerdict = textLabel(this, "Label31", 1140, 7095, 1620, 300, "Reading");
    m_personVerdict->setAlignment(Qt::AlignCenter);
    m_personVerdict->setFont(bold);
    m_personVerdict->setFrameStyle(QFrame::Box | QFrame::Plain);

    textLabel(this, "Label42", 3000, 6435, 2940, 240, "Match Room Location")->setFont(bold);
    m_rooms = new QvComboBox(this);
    m_rooms->setObjectName(QStringLiteral("Combo3"));
    qvPlaceTwips(m_rooms, 3000, 6705, 1665, 330);
    connect(m_rooms, &QvComboBox::listClicked, this, &QvChart::roomMatch);
    m_roomVerdict = textLabel(this, "Label9", 4725, 6705, 1215, 330);
    m_roomVerdict->setFont(bold);
    m_roomVerdict->setAlignment(Qt::AlignCenter);
    m_roomVerdict->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_roomText = textLabel(this, "Label30", 3000, 7095, 2940, 600);

    // The buttons.
    auto *help = new QPushButton(QStringLiteral("&Help >>"), this);
    help->setObjectName(QStringLiteral("Command2"));
    qvPlaceTwips(help, x0, 7275, 1125, 405);
    auto *close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("Command1"));
    qvPlaceTwips(close, x0 + 1245, 7275, 1125, 405);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    // The help strip.
    m_instructions = textLabel(this, "Label7", 8520, 60, 2655, 7650);
    m_instructions->setFrameStyle(QFrame::Box | QFrame::Plain);
    qvSetBackColour(m_instructions, White);
    const char *texts[] = {
        "The Geomantic Chart is based on the \"Flying Star\" Feng Shui theories.",
        "You first need to select the Facing direction of your House (one of the 24 directions), by clicking on the "
        "background Lo Pan design.",
        "Then, select the Building Date of your House, to set the Era and Cycle.",
        "The screen will then display the Flying Stars for your House. The three pairs of numbers for each location "
        "determine the Fortune.",
        "Point and Click on any of the Flying Star boxes, and the Fortune for that location will be displayed in the "
        "column to the left of this help dialog.",
        "The Match Family Member Pick list allows you to check the Fortune for a given person in the selected "
        "location.",
        "The Match Room Location pick list lets you check whether the location is auspicious for any given Room.",
        "The \"Compare\" pick list lets you see the effect of different Years on the Flying Star readings for your "
        "House.",
        "The \"Energy Cycle\" button in the top toolbar displays the Earth Base Energy Cycle for the House.",
    };
    // From here top is in pixels, unlike the twips used for placing the other widgets.
    int top = QvRuntime::twipsToPixels(60);
    for (const char *t : texts) {
        QLabel *l = qvLabel(m_instructions, QString(), 75, 0, 2520, 600, QString::fromLatin1(t));
        // The texts wrap, so each label takes the height its own width calls for, and the next one
        // starts 3 pixels below it.
        l->setGeometry(l->x(), top, l->width(), l->heightForWidth(l->width()));
        top += l->height() + 3;
    }
    setupHelpToggle(help, 8490, 11235);
    // Qt runs slots in the order they were connected, so this one reads helpShown() after anything
    // setupHelpToggle() has attached to the button.
    connect(help, &QPushButton::clicked, this, [this] { m_instructions->setVisible(helpShown()); });

    // Load, in its order.
    reading->show();
    energy->show();
    energyCaption->show();
    for (const char *room : ChartRooms)
        m_rooms->addItemData(QString::fromLatin1(room), 0);
    // May be null. The year list then stays empty, buildingYearChanged() returns at once, and
    // flyStars() stops early for want of earth stars.
    m_loPan = FindLoPan(this);
    if (auto *loPanYears = m_loPan ? m_loPan->findChild<QvComboBox *>(QStringLiteral("Combo1")) : nullptr) {
        // The rows are copied in the same order, so a row number means the same year in both
        // lists. buildingYearChanged() depends on this when it passes its row to the other list.
        for (int i = 0; i < loPanYears->count(); ++i)
            m_years->addItemData(loPanYears->itemText(i), loPanYears->itemDatum(i));
        m_years->setListIndex(loPanYears->listIndex());
    }
    m_chartYearDate = QvSystem::now();
    showYearCaption();
    centreOverMain();
    m_chartMountain = FacingMountain;
    applyInitialHelp();
    m_instructions->setVisible(helpShown());
    for (const char *mode : { "Earth vs Facing", "Year vs Earth", "Year vs Facing" })
        m_mode->addItemData(QString::fromLatin1(mode), 0);
    // The row numbers of this list are the modes flyStars() tests: 0 earth and facing, 1 year and
    // earth, 2 year and facing. Reordering the rows would change what is judged.
    m_mode->setListIndex(0);
    // The list is sorted, so a row does not tell which person it holds. The person's index travels
    // as the item's datum, and familyMatch() reads it from there.
    for (int i = 0; i < PersonCount; ++i)
        m_people->addItemData(FirstName(i) + QLatin1Char(' ') + Surname(i), i);
    if (LastUser < m_people->count())
        m_people->setListIndex(LastUser);
    m_rooms->setListIndex(0);
    // Turns the facing mountain into a point 100 twips from the centre and clicks there, which
    // sets the pointer, the bearing and the whole chart by the usual path. Mountain 0 falls below
    // the centre, 6 (90 degrees) to its left and 12 (180 degrees) above it. The distance is free
    // as long as it is not 0, because pictureClick() uses only the direction.
    const float a = float(FacingMountain * 15) / (180.0f / 3.14159f);
    pictureClick(QPointF(Centre - 100.0f * std::sin(a), Centre + 100.0f * std::cos(a)));
}

bool QvChart::eventFilter(QObject *watched, QEvent *event)
{
    // A click on a palace's fortune shows that palace, as a click on its stars does.
    if (event->type() == QEvent::MouseButtonPress && watched->property("palace").isValid()) {
        showPalace(watched->property("palace").toInt());
        // True ends the event here, so the label itself does not get it.
        return true;
    }
    return QvDialog::eventFilter(watched, event);
}

// Cuts the star's name out of a tip: from two characters before the first dash up to the first
// bracket. "Facing Star : 8 - abc (xyz)" gives "8 - abc " with the prefix gone. A tip without a
// dash, or without a bracket after that start, gives an empty string. A prefix put before a tip
// must therefore contain neither character.
QString QvChart::StarTitle(const QString &tip)
{
    const int dash = tip.indexOf(QLatin1Char('-'));
    const int open = tip.indexOf(QLatin1Char('('));
    const int from = qMax(0, dash - 2);
    if (dash < 0 || open < from)
        return QString();
    return tip.mid(from, open - from);
}

void QvChart::showYearCaption()
{
    m_currentYear->setText(QStringLiteral("Current Year : ") + QString::number(m_chartYearDate.date().year()));
}

// The period chart is not worked out here but taken over from the Lo Pan window, so choosing a
// year in this window also changes the year in that one.
void QvChart::buildingYearChanged()
{
    if (m_years->listIndex() == -1 || !m_loPan)
        return;
    auto *loPanYears = m_loPan->findChild<QvComboBox *>(QStringLiteral("Combo1"));
    // The other window is set first, because the era, the cycle and the nine earth stars below are
    // all read from its labels.
    loPanYears->setListIndex(m_years->listIndex());
    m_eraCycle->setText(m_loPan->findChild<QLabel *>(QStringLiteral("Label4"))->text() + QStringLiteral(" : ")
        + m_loPan->findChild<QLabel *>(QStringLiteral("Label5"))->text());
    for (int p = 0; p < 9; ++p)
        qvCopyPanel(m_loPan->findChild<QLabel *>(qvArrayName(QStringLiteral("SSPanel3"), p)), m_earth[p]);
    // The centre palace of the earth chart holds the period star, which flyStars() also reads from
    // there.
    qvCopyPanel(m_earth[4], m_periodStar);
    flyStars(m_mode->listIndex());
}

void QvChart::compareModeChanged()
{
    const int mode = m_mode->listIndex();
    if (mode == -1)
        return;
    // Mode 0 uses no year, so the year goes back to today and the spin button disappears. The
    // other two modes keep the year already set, so a switch between them compares the same year.
    if (mode == 0) {
        m_chartYearDate = QvSystem::now();
        showYearCaption();
        m_currentYear->setEnabled(false);
        m_spin->hide();
        m_secondLegend->setText(QStringLiteral("Mountain"));
    } else {
        m_currentYear->setEnabled(true);
        m_spin->show();
        m_secondLegend->setText(QStringLiteral("Yearly"));
    }
    flyStars(mode);
}

void QvChart::spinYear(int years)
{
    const QDateTime next = m_chartYearDate.addYears(years);
    // Only years the calendar tables hold have a yearly star.
    if (YearIndex(next.date()) == -1)
        return;
    // Stored only after the check, so at either end of the tables the year, the caption and the
    // chart all stay as they were. The redraw below does not reset the year, since the spin button
    // is hidden in mode 0.
    m_chartYearDate = next;
    showYearCaption();
    compareModeChanged();
}

void QvChart::pictureClick(const QPointF &twips)
{
    const double dx = twips.x() - Centre;
    const double dy = twips.y() - Centre;
    const double d = std::sqrt(dx * dx + dy * dy);
    // The exact centre has no direction.
    if (d == 0.0)
        return;
    // Dividing by d leaves only the direction, so the pointer has the same length wherever the
    // click fell. With dx 30 and dy -40, d is 50 and the tip lies 1596 twips right of the centre
    // and 2128 above it.
    m_pointer->twips = QLineF(Centre, Centre, Centre + PointerLength * dx / d, Centre + PointerLength * dy / d);
    m_pointer->visible = true;
    m_face->update();
    const float b = CompassAngle(float(twips.x()), float(twips.y()), Centre);
    CompassBearing = WholeBearing(b);
    m_bearing->setText(QString::number(CompassBearing));
    // Each of the 24 mountains spans 15 degrees with its middle on a multiple of 15, so half a
    // span is added before dividing. Bearing 187 gives 194.5 and mountain 12, 188 gives 195.5 and
    // mountain 13, and 355 wraps round to 2.5 and mountain 0.
    float t = b + 7.5f;
    if (t > 360.0f)
        t -= 360.0f;
    // The chart keeps its own mountain: FacingMountain is read when the window loads, but a click
    // here does not write it.
    m_chartMountain = static_cast<qint16>(std::floor(t / 15.0f));
    flyStars(m_mode->listIndex());
}

// Rebuilds the chart from the earth panels, the chosen mountain and the compare mode. The facing
// stars come first, then the mountain or yearly stars, and only then the verdict on each palace,
// because the verdicts read the digits back from the panels.
void QvChart::flyStars(int mode)
{
    int sector = 0, position = 0;
    MountainSector(m_chartMountain, sector, position);
    // Lays the nine stars that FlyFrom() gives for n into a set of panels. Each one takes its
    // colours and tip from the earth panel with the same digit, so the earth chart doubles as the
    // lookup table. The prefix names the kind of star in the tip, and StarTitle() cuts it off
    // again.
    auto fly = [this](int n, bool forward, QvPanel *const *into, const QString &prefix) {
        int stars[9];
        FlyFrom(n, forward, stars);
        for (int r = 0; r < 9; ++r) {
            const QString digit = QString::number(stars[r]);
            into[r]->setText(digit);
            for (int j = 0; j < 9; ++j) {
                if (m_earth[j]->text() == digit) {
                    qvSetForeColour(into[r], qvForeOf(m_earth[j]));
                    qvSetBackColour(into[r], qvBackOf(m_earth[j]));
                    into[r]->setToolTip(prefix + m_earth[j]->toolTip());
                }
            }
        }
    };
    // The earth star in the palace the house faces is the number the facing stars start from.
    // Whether they fly forward depends on that star, the position within the sector and the
    // building period.
    const int facingStar = m_earth[FacingPalace(sector)]->text().toInt();
    if (facingStar < 1 || facingStar > 9)
        return; // no period chart yet
    fly(facingStar, FliesForward(facingStar, position, BuildingPeriod), m_facing, QStringLiteral("Facing Star : "));
    if (mode == 0) {
        m_starLine[2]->setText(QStringLiteral("Mountain Star"));
        // Same method as for the facing stars, but starting from the earth star on the sitting
        // side.
        const int n = m_earth[SittingPalace(sector)]->text().toInt();
        fly(n, FliesForward(n, position, BuildingPeriod), m_second, QStringLiteral("Mountain Star : "));
    } else {
        m_starLine[2]->setText(QStringLiteral("Yearly Star"));
        const QDate date = m_chartYearDate.date();
        if (YearIndex(date) == -1) {
            // No calendar row holds the year: no yearly star, and say so once.
            for (QvPanel *panel : m_second) {
                // An empty text reads as 0 further down, which is how the loop over the palaces
                // knows there is no yearly star.
                panel->setText(QString());
                panel->setToolTip(QString());
                qvSetBackColour(panel, White);
            }
            // The mode is -1 while nothing is chosen in the compare list, and no warning is due
            // then. The last year warned about is kept, so redrawing the same year does not open
            // the box again.
            if (mode > 0 && m_warnedYear != date.year()) {
                m_warnedYear = date.year();
                QvMessage::warn(QStringLiteral("Year for ") + QvDates::format(date, QStringLiteral("d mmm yyyy"))
                        + QStringLiteral(" Not Found"),
                    QStringLiteral("Quorvale Error"), this);
            }
        } else {
            // The yearly stars fly forward whatever the facing, unlike the two sets above.
            fly(KuaNumber(date, QStringLiteral("X")), true, m_second, QStringLiteral("Yearly Star : "));
        }
    }
    const int periodStar = m_earth[4]->text().toInt();
    for (int p = 0; p < 9; ++p) {
        const int e = m_earth[p]->text().toInt();
        const int f = m_facing[p]->text().toInt();
        const int s = m_second[p]->text().toInt();
        if (mode > 0 && s == 0) {
            // Without a yearly star there is no pair to judge.
            m_pairLabel[p]->setText(QString());
            m_pairLabel[p]->setToolTip(QString());
            qvSetBackColour(m_pairLabel[p], White);
            continue;
        }
        if (mode >= 0 && mode <= 2) {
            // Only two of the three stars are judged, and the mode picks them. With earth 8,
            // facing 6 and second star 1, mode 0 judges 8 and 6, mode 1 judges 8 and 1, and mode 2
            // judges 1 and 6. The mountain star is thus shown in mode 0 but has no part in the
            // verdict.
            m_pair = mode == 0 ? PairFortune(e, f, periodStar)
                : mode == 1    ? PairFortune(e, s, periodStar)
                               : PairFortune(s, f, periodStar);
            // The tip is also the store for the long text: showPalace() copies it from here into
            // the detail column.
            m_pairLabel[p]->setToolTip(m_pair.longText);
        }
        m_pairLabel[p]->setText(m_pair.shortText);
        qvSetBackColour(m_pairLabel[p], PaletteColour(m_pair.palette));
        qvSetForeColour(m_pairLabel[p], m_pair.textColour);
    }
    // Each full redraw selects the centre palace again, which also refreshes the detail column and
    // both matches.
    showPalace(4);
}

// Fills the right-hand column for palace p (0 to 8) purely from what the panels and labels show,
// so it has to run after flyStars() has updated them. It computes no stars of its own.
void QvChart::showPalace(int p)
{
    const QvPanel *boxes[3] = { m_earth[p], m_facing[p], m_second[p] };
    const char *tips[3] = { "Earth Base", "Facing Star", "Mountain Star" };
    for (int i = 0; i < 3; ++i) {
        m_legend[i]->setText(boxes[i]->text());
        m_legend[i]->setToolTip(QString::fromLatin1(tips[i]));
        // Finds the earth panel with the same digit to borrow its colours and to lengthen the
        // plain tip set above.
        for (int j = 0; j < 9; ++j) {
            if (m_earth[j]->text() == m_legend[i]->text()) {
                qvSetForeColour(m_legend[i], qvForeOf(m_earth[j]));
                qvSetBackColour(m_legend[i], qvBackOf(m_earth[j]));
                m_legend[i]->setToolTip(QString::fromLatin1(tips[i]) + QStringLiteral(" : ") + m_earth[j]->toolTip());
            }
        }
    }
    // The centre is handled apart because its entry in PalaceDirection is -1, which is no compass
    // point.
    m_location->setText(p == 4 ? QStringLiteral("Location : Centre")
                               : QStringLiteral("Location : ") + CompassPoints(PalaceDirection[p]));
    const bool mountain = m_mode->listIndex() == 0;
    m_starLine[0]->setText(QStringLiteral("Earth Base : ") + m_earth[p]->text());
    m_starLine[1]->setText(QStringLiteral("Facing Star : ") + m_facing[p]->text());
    m_starLine[2]->setText(
        (mountain ? QStringLiteral("Mountain Star : ") : QStringLiteral("Yearly Star : ")) + m_second[p]->text());
    m_fortuneText->setText(m_pairLabel[p]->toolTip());
    m_fortune->setText(m_pairLabel[p]->text());
    qvSetBackColour(m_fortune, qvBackOf(m_pairLabel[p]));
    qvSetForeColour(m_fortune, qvForeOf(m_pairLabel[p]));
    m_starTitle[0]->setText(StarTitle(m_earth[p]->toolTip()));
    m_starTitle[2]->setText(StarTitle(m_second[p]->toolTip()));
    m_starTitle[1]->setText(StarTitle(m_facing[p]->toolTip()));
    for (int i = 0; i < 3; ++i) {
        const int star = m_legend[i]->text().toInt();
        if (star < 1 || star > 9)
            continue;
        // The same score is worded more strongly for the facing star: 2 reads "Very Auspicious"
        // there and "Auspicious" for the other two.
        const bool facing = i == 1;
        switch (StarScore(star)) {
        case -2:
            m_starQuality[i]->setText(facing ? QStringLiteral("Very Inauspicious") : QStringLiteral("Inauspicious"));
            qvSetForeColour(m_starQuality[i], 0);
            break;
        case -1:
            m_starQuality[i]->setText(QStringLiteral("Negative"));
            qvSetForeColour(m_starQuality[i], Blue);
            break;
        case 2:
            m_starQuality[i]->setText(facing ? QStringLiteral("Very Auspicious") : QStringLiteral("Auspicious"));
            qvSetForeColour(m_starQuality[i], Red);
            break;
        default:
            break;
        }
    }
    m_selected->move(m_second[p]->x() - QvRuntime::twipsToPixels(60), m_second[p]->y() - QvRuntime::twipsToPixels(60));
    // Both matches read their stars from the legend boxes, so they must follow the loop that fills
    // those.
    roomMatch();
    familyMatch();
}

void QvChart::roomMatch()
{
    // The row serves directly as the room number, since the list was filled straight from
    // ChartRooms. Sorting this list would break the match.
    const int room = m_rooms->listIndex();
    if (room == -1)
        return;
    m_roomText->setText(QStringLiteral("No Reading"));
    const RoomVerdict v = RoomMatch(room, m_legend[0]->text().toInt(), m_legend[1]->text().toInt());
    m_roomVerdict->setText(v.verdict);
    m_roomText->setText(v.text);
    qvSetForeColour(m_roomVerdict, v.fore);
    qvSetBackColour(m_roomVerdict, v.back);
    if (m_people->listIndex() != -1)
        familyMatch();
}

// Compares the chosen person's star, worked out from birth date and sex, with the earth star of
// the palace on display. It runs again whenever the palace or the room changes, as well as when a
// person is picked.
void QvChart::familyMatch()
{
    const int row = m_people->listIndex();
    if (row == -1)
        return;
    const int person = m_people->itemDatum(row);
    if (YearIndex(BirthDate(person)) == -1) {
        // No calendar row holds the birth year: say so once for this person.
        if (m_warnedPerson != person) {
            // Remembered because each palace click comes through here again; without it the box
            // would open every time.
            m_warnedPerson = person;
            QvMessage::warn(QStringLiteral("Year for ")
                    + QvDates::format(BirthDate(person), QStringLiteral("d mmm yyyy")) + QStringLiteral(" Not Found"),
                QStringLiteral("Quorvale Error"), this);
        }
        return;
    }
    const int n = KiNumber(BirthDate(person), Sex(person));
    const QString digit = QString::number(n);
    // Written before the search, so the digit appears even when no earth panel holds it yet; the
    // colours come with the copy.
    m_legend[3]->setText(digit);
    for (int j = 0; j < 9; ++j) {
        if (m_earth[j]->text() == digit)
            qvCopyPanel(m_earth[j], m_legend[3]);
    }
    m_personElement->setText(ElementNames(StarElement(n)));
    const int e = m_legend[0]->text().toInt();
    // Without an earth star in the legend there is nothing to compare the person with, so no score
    // is worked out.
    if (e < 1 || e > 9)
        return;
    const int score = FamilyScore(n, e);
    m_personScore->setText(QString::number(score));
    const FamilyVerdict v = FamilyVerdictOf(score);
    m_personVerdict->setText(v.verdict);
    qvSetBackColour(m_personVerdict, PaletteColour(v.palette));
    qvSetForeColour(m_personVerdict, v.textColour);
}

void QvChart::openStarDetail(const QLabel *box)
{
    const int star = box->text().toInt();
    // An empty box (no person chosen yet) has no star to show.
    if (star < 1 || star > 9)
        return;
    // The detail window is opened by name only, so what it should show has to be set in these two
    // variables beforehand. The index is the star itself, 1 to 9, and does not count from 0.
    DetailKind = DetailNineStar;
    DetailIndex = static_cast<qint16>(star);
    QvWindows::showModal(QStringLiteral("QvDetail"), this);
}
