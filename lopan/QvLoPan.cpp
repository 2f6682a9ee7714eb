/*
 * Lets the user choose a building's facing direction on a drawn compass and its year from a list,
 * and leaves the results in shared globals. A press on the compass runs compassClick, which turns
 * the cross-hairs, stores CompassBearing and FacingMountain and shows the facing and opposite
 * mountains. A year choice runs yearChanged, which stores BuildingPeriod and recolours the
 * nine-cell period chart from a hidden set of palette panels. Mouse moves change just the readouts
 * over the compass. The Flying Stars button stays disabled until a click has set a direction.
 */
#include "QvLoPan.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <cmath>

#include "QvButtonPictures.h"
#include "QvCodes.h"
#include "QvControls.h"
#include "QvGlobal.h"
#include "QvHelpers.h"
#include "QvLoPanFace.h"
#include "QvLoPanRules.h"
#include "QvMainAccess.h"
#include "QvPlatform.h"
#include "QvTables.h"

using namespace QvGlobal;
using namespace QvLoPanRules;
using QvRuntime::rgbColour;

namespace {
constexpr QvColour Black = 0;
constexpr QvColour White = 0xFFFFFF;
// The compass: its centre in the picture, the reach of the cross-hairs and of the drawn face.
constexpr float Reach = LoPanCentre - 180.0f;
// The face reaches 160 twips beyond the ends of the cross-hairs, so the lines stop short of its
// edge.
constexpr float FaceRadius = LoPanCentre - 20.0f;

// Repacks the desktop theme's button text colour as a QvColour, so that it can stand beside the
// fixed colours in the palette table.
QvColour buttonTextColour()
{
    const QColor c = QApplication::palette().color(QPalette::ButtonText);
    return rgbColour(c.red(), c.green(), c.blue());
}

// The text sits at the top centre because these frames serve as titled boxes, with other widgets
// placed over the space below the caption.
QLabel *framedLabel(QWidget *parent, const QString &name, int l, int t, int w, int h, const QString &text)
{
    QLabel *label = qvLabel(parent, name, l, t, w, h, text);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}
} // namespace

// Builds the side panel, compass, buttons and help strip, then loads the starting state. The load
// part comes last because the year and layout methods use widgets created throughout the
// constructor.
QvLoPan::QvLoPan(QWidget *parent)
    : QvDialog(QStringLiteral("QvLoPan"), parent)
{
    setWindowTitle(QStringLiteral("Feng Shui Lo Pan Compass"));
    setClientTwips(11760, 7770);
    qvSetBackColour(this, White);

    // The left-hand panel.
    auto *side = new QvPanel(this, QvPanel::Raised);
    side->setObjectName(QStringLiteral("SSPanel4"));
    qvPlaceTwips(side, 0, 0, 1695, 7770);
    qvSetBackColour(side, rgbColour(0xF4, 0xEC, 0xDC));

    m_compassLabel = qvLabel(side, QStringLiteral("Label2"), 90, 120, 1515, 285, QStringLiteral("Compass: 0"));
    m_compassLabel->setAlignment(Qt::AlignCenter);
    QFont bold = m_compassLabel->font();
    bold.setBold(true);
    m_compassLabel->setFont(bold);

    const char *frames[2] = { "Label7", "Label8" };
    const char *frameTexts[2] = { "Facing Star", "Mountain Star" };
    const char *designNames[2] = { "Wu", "Tzu" };
    // Picture numbers for the starting pose, shown until the first compass click replaces them
    // through showMountain.
    const int designAnimals[2] = { 6, 0 };
    // Slot 0 is the facing side and slot 1 the mountain side, the same numbering compassClick
    // passes to showMountain.
    for (int k = 0; k < 2; ++k) {
        const int top = 480 + k * 1500;
        framedLabel(side, QString::fromLatin1(frames[k]), 90, top, 1515, 1410, QString::fromLatin1(frameTexts[k]));
        m_signPicture[k] = new QvImage(side);
        m_signPicture[k]->setObjectName(qvArrayName(QStringLiteral("Image3"), k));
        m_signPicture[k]->setStretch(true);
        qvPlaceTwips(m_signPicture[k], 442, top + 270, 810, 810);
        m_signPicture[k]->setPixmap(QvMain::storePicture(Store::Animals, designAnimals[k]));
        m_signName[k] = qvLabel(side, qvArrayName(QStringLiteral("Label6"), k), 240, top + 1095, 1215, 255,
            QString::fromLatin1(designNames[k]));
        m_signName[k]->setAlignment(Qt::AlignCenter);
        m_signName[k]->setFont(bold);
        qvSetForeColour(m_signName[k], rgbColour(255, 255, 0));
        qvSetBackColour(m_signName[k], rgbColour(255, 0, 0));
    }

    qvLabel(side, QStringLiteral("Label3"), 90, 3480, 1515, 240, QStringLiteral("Year of Building"))
        ->setAlignment(Qt::AlignCenter);
    m_years = new QvComboBox(side);
    m_years->setObjectName(QStringLiteral("Combo1"));
    qvPlaceTwips(m_years, 240, 3735, 1215, 330);
    qvSetForeColour(m_years, rgbColour(0, 0, 255));
    connect(m_years, &QvComboBox::listClicked, this, &QvLoPan::yearChanged);
    m_era = qvLabel(side, QStringLiteral("Label4"), 90, 4140, 1515, 240);
    m_era->setAlignment(Qt::AlignCenter);
    m_era->setFont(bold);
    m_cycle = qvLabel(side, QStringLiteral("Label5"), 90, 4395, 1515, 240);
    m_cycle->setAlignment(Qt::AlignCenter);

    // The period chart and its hidden palette.
    QFont starFont = qvFont(QStringLiteral("Arial"), 12, true);
    // Cells run left to right and then down: p = 5 is column 2 of row 1, at left 1125 and top
    // 5250.
    for (int p = 0; p < 9; ++p) {
        m_chart[p] = new QvPanel(side, QvPanel::Raised);
        m_chart[p]->setObjectName(qvArrayName(QStringLiteral("SSPanel3"), p));
        m_chart[p]->setFont(starFont);
        qvPlaceTwips(m_chart[p], 105 + (p % 3) * 510, 4740 + (p / 3) * 510, 480, 480);
        // The palette panels are never shown. They act as a lookup table holding the number,
        // colours and tooltip of a star, from which showPeriodChart copies.
        m_palette[p] = new QvPanel(side, QvPanel::Raised);
        m_palette[p]->setObjectName(qvArrayName(QStringLiteral("SSPanel41"), p));
        m_palette[p]->hide();
    }
    // Both colour tables are indexed by palace position, not by star number; the star at a
    // position comes from HomeStar. The black cell at index 2 is the one with white text.
    const QvColour paletteFore[9] = { Black, Black, White, Black, buttonTextColour(), Black, Black, Black, Black };
    const QvColour paletteBack[9] = { 0x008000, 0xFF00FF, 0x000000, 0x00FF00, 0x00FFFF, 0x0000FF, White, White, White };
    for (int j = 0; j < 9; ++j)
        qvSetPanel(
            m_palette[j], QString::number(HomeStar(j)), paletteFore[j], paletteBack[j], TextAfterColon(LoShuTexts(j)));

    auto *close = new QPushButton(QStringLiteral("&Close"), side);
    close->setObjectName(QStringLiteral("Command3"));
    qvPlaceTwips(close, 195, 7305, 1305, 390);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    // The compass picture.
    m_picture = new QWidget(this);
    m_picture->setObjectName(QStringLiteral("Picture1"));
    qvSetBackColour(m_picture, White);
    qvPlaceTwips(m_picture, 1725, 60, 7350, 7260);
    m_face = new QvCompassFace(m_picture, QStringLiteral("Image1"), LoPanCentre, FaceRadius);
    const char *lineNames[3] = { "Line1", "Line2", "Line3" };
    for (int k = 0; k < 3; ++k) {
        m_lines[k] = new QvLine(m_picture, QString::fromLatin1(lineNames[k]), k == 0 ? 2 : 1);
        m_face->addLine(m_lines[k]);
    }
    // At design the facing half points South, at the top.
    const float c = LoPanCentre;
    // Screen y grows downwards, so subtracting Reach from y points the line up.
    m_lines[0]->twips = QLineF(c, c, c, c - Reach);
    m_lines[1]->twips = QLineF(c, c + Reach, c, c);
    m_lines[2]->twips = QLineF(c - Reach, c, c + Reach, c);
    QFont readout = qvFont(QStringLiteral("Arial"), 12, true);
    m_live = qvLabel(m_picture, QStringLiteral("Label1"), 120, 90, 1200, 330, QStringLiteral("0"));
    m_live->setFont(readout);
    m_direction = qvLabel(m_picture, QStringLiteral("Label9"), 5000, 90, 1950, 330, QStringLiteral("South"));
    m_direction->setFont(readout);
    m_direction->setAlignment(Qt::AlignRight | Qt::AlignTop);
    for (QLabel *l : { m_live, m_direction }) {
        // The readouts lie over the compass face. Without this attribute they would take the
        // clicks and moves made on top of them, and the face would not see those.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        qvSetForeColour(l, rgbColour(0x8c, 0x1c, 0x14));
    }
    connect(m_face, &QvCompassFace::pressed, this, &QvLoPan::compassClick);
    connect(m_face, &QvCompassFace::moved, this, &QvLoPan::compassMove);
    connect(m_face, &QvCompassFace::doubleClicked, this, [this] {
        // When no reading window is registered, a double-click opens nothing.
        if (QvWindows::isRegistered(QStringLiteral("QvReading")))
            QvWindows::showModal(QStringLiteral("QvReading"), this);
    });

    // The buttons under the compass.
    m_reading = new QPushButton(QStringLiteral("&Lo Pan Reading"), this);
    m_reading->setObjectName(QStringLiteral("Command2"));
    qvPlaceTwips(m_reading, 1785, 7380, 1755, 360);
    wireOpener(m_reading, QStringLiteral("QvReading"));
    m_flyingStars = new QPushButton(QStringLiteral("&Flying Stars"), this);
    m_flyingStars->setObjectName(QStringLiteral("Command1"));
    qvPlaceTwips(m_flyingStars, 3615, 7380, 1575, 360);
    wireOpener(m_flyingStars, QStringLiteral("QvChart"));
    auto *energy = new QPushButton(QStringLiteral("&Energy Cycle"), this);
    energy->setObjectName(QStringLiteral("Command5"));
    qvPlaceTwips(energy, 5265, 7380, 1575, 360);
    wireOpener(energy, QStringLiteral("QvEnergy"));
    auto *info = new QvPictureButton(this);
    info->setObjectName(QStringLiteral("SSCommand6"));
    info->setToolTip(QStringLiteral("Feng Shui Information"));
    info->setPicture(QvButtonPictures::information(20));
    qvPlaceTwips(info, 6915, 7350, 420, 420);
    wireOpener(
        info, QStringLiteral("QvLoPanT"), [] { TopicTitle = QStringLiteral("Lo Pan : The Original Chinese Compass"); });
    auto *help = new QPushButton(QStringLiteral("&Help >>"), this);
    help->setObjectName(QStringLiteral("Command4"));
    qvPlaceTwips(help, 7410, 7380, 1575, 360);

    // The help strip.
    m_instructions = framedLabel(this, QStringLiteral("Label10"), 9105, 60, 2640, 7650, QStringLiteral("Instructions"));
    m_instructions->setFont(bold);
    const char *texts[] = {
        "Click on the compass at the direction your building faces. The red line shows the facing direction and the "
        "facing and sitting mountains appear on the left.",
        "Move the mouse over the compass to read the bearing and direction under the pointer.",
        "Select the year in which the building was built: the era, the 20-year cycle and the period chart follow it.",
        "The period chart shows the nine stars of the building's period on the Lo Shu grid, South at the top.",
        "\"Lo Pan Reading\" reads the chosen bearing ring by ring; a double-click on the compass opens it at once.",
        "\"Flying Stars\" draws the chart of the building once a facing direction is chosen; \"Energy Cycle\" shows "
        "how "
        "the building's energy rises and falls over the coming periods.",
    };
    // Stacks the paragraphs by measured height with 10 pixels between them, so a text can be
    // changed without moving the ones below it.
    int top = QvRuntime::twipsToPixels(360);
    for (const char *t : texts) {
        QLabel *l = qvLabel(m_instructions, QString(), 90, 0, 2460, 1140, QString::fromUtf8(t));
        // Undoes the bold font inherited from the strip, before the height is measured with it.
        l->setFont(font());
        l->setGeometry(l->x(), top, l->width(), l->heightForWidth(l->width()));
        top += l->height() + 10;
    }

    setupHelpToggle(help, 9195, 11880);
    // Connected after setupHelpToggle because Qt runs slots in connection order and layoutPicture
    // reads helpShown.
    connect(help, &QPushButton::clicked, this, &QvLoPan::layoutPicture);

    // Load, in its order.
    const int thisYear = QvSystem::today().year();
    // One entry a year from 1700 without gaps; yearChanged and the energy window both depend on
    // this to turn a list index into a year.
    for (int y = 1700; y <= thisYear + 20; ++y)
        m_years->addItemData(QString::number(y), y);
    // Selects the current year: 20 later years follow it in the list, which makes it the 21st
    // entry from the end.
    m_years->setListIndex(m_years->count() - 21);
    CompassCentre = LoPanCentre;
    // No facing mountain has been chosen in this window yet; compassClick enables the button.
    m_flyingStars->setEnabled(false);
    centreOverMain();
    applyInitialHelp();
    // Runs after applyInitialHelp so that the strip's visibility follows the help state settled
    // there.
    layoutPicture();
}

// Shows or hides the help strip and fits the compass into the space left of it. The width comes to
// 9105 - 1725 - 30 = 7350 twips whether help is shown or not, so the compass does not change size
// when help is toggled.
void QvLoPan::layoutPicture()
{
    m_instructions->setVisible(helpShown());
    const int pictureLeft = 1725;
    const int width = 9105 - pictureLeft - 30;
    qvPlaceTwips(m_picture, pictureLeft, 60, width, 7380 - 60 - 60);
    // The face takes the picture's size in pixels, so this has to follow the placing of the
    // picture.
    m_face->setGeometry(0, 0, m_picture->width(), m_picture->height());
    const int liveLeft = 120;
    // Keeps the direction readout as far from the right edge as the bearing readout is from the
    // left, 120 twips. Widget sizes are in pixels, hence the conversion.
    m_direction->move(m_picture->width() - m_direction->width() - QvRuntime::twipsToPixels(liveLeft), m_direction->y());
}

// Without a selection, the labels, chart and BuildingPeriod keep their earlier values. The year is
// 1700 plus the list index, so index 284 means 1984.
void QvLoPan::yearChanged()
{
    if (m_years->listIndex() == -1)
        return;
    const Period p = PeriodOfYear(1700 + m_years->listIndex());
    m_era->setText(p.era);
    m_cycle->setText(p.cycle);
    BuildingPeriod = static_cast<qint16>(p.period);
    showPeriodChart(p.period);
}

// Finds the star that falls in each cell for this period, then searches the palette for the panel
// with that number. The colours and tooltip therefore travel with the star and do not belong to
// the cell. A cell whose star is not in the palette would keep its earlier content.
void QvLoPan::showPeriodChart(int period)
{
    for (int p = 0; p < 9; ++p) {
        const int star = PeriodStar(p, period);
        for (int j = 0; j < 9; ++j) {
            if (m_palette[j]->text().toInt() == star) {
                // The text index is j, the star's home position in the palette, and not the cell p
                // being painted.
                qvSetPanel(m_chart[p], m_palette[j]->text(), qvForeOf(m_palette[j]), qvBackOf(m_palette[j]),
                    TextAfterColon(LoShuTexts(j)));
            }
        }
    }
}

void QvLoPan::showMountain(int slot, int mountain)
{
    int index = 0;
    // The call also sets index, the picture's place within the returned store, so it must come
    // before the picture is fetched.
    const QString store = MountainStore(mountain, index);
    m_signName[slot]->setText(MountainNames(mountain));
    m_signPicture[slot]->setPixmap(QvMain::storePicture(store, index));
}

// Takes a point in twips measured from the picture's corner. Just the direction from the centre
// matters; the distance is scaled away.
void QvLoPan::compassClick(const QPointF &twips)
{
    const float c = LoPanCentre;
    const double dx = twips.x() - c;
    const double dy = twips.y() - c;
    const double r = std::sqrt(dx * dx + dy * dy);
    // The exact centre has no direction.
    if (r == 0.0)
        return;
    // Stretches or shrinks the click vector to length Reach, so the lines have a fixed length
    // wherever the click falls. A click 300 right and 400 up has r = 500, giving hx = 0.6 Reach
    // and hy = -0.8 Reach.
    const double hx = Reach * dx / r;
    const double hy = Reach * dy / r;
    m_lines[0]->twips = QLineF(c, c, c + hx, c + hy);
    m_lines[1]->twips = QLineF(c - hx, c - hy, c, c);
    // Swapping the two parts and negating one turns the vector by a right angle. In the same
    // example the bar runs from 0.8 Reach left and 0.6 Reach up to the point opposite.
    m_lines[2]->twips = QLineF(c + hy, c - hx, c - hy, c + hx);
    for (QvLine *l : m_lines)
        l->visible = true;
    m_face->update();

    const float b = CompassAngle(static_cast<float>(twips.x()), static_cast<float>(twips.y()), c);
    CompassBearing = WholeBearing(b);
    m_compassLabel->setText(QStringLiteral("Compass: ") + QString::number(CompassBearing));
    // The mountain is taken from the unrounded angle, not from CompassBearing, so making the
    // bearing whole cannot push a click near a border into the neighbouring mountain.
    const qint16 m = MountainOfBearing(b);
    FacingMountain = m;
    m_direction->setText(CompassPoints(DirectionOfMountain(m)));
    showMountain(0, m);
    // The 24 mountains form a ring, so the opposite one is 12 steps on, wrapped at 24: facing 18
    // gives (18 + 12) % 24 = 6.
    showMountain(1, (m + 12) % 24);
    // A direction now exists, but the button is still enabled only when the chart window is
    // registered.
    m_flyingStars->setEnabled(QvWindows::isRegistered(QStringLiteral("QvChart")));
}

// Previews the bearing under the pointer without touching the shared globals, the cross-hairs or
// the panel on the left. The direction label is shared with compassClick, so moving the mouse
// after a click replaces the chosen direction shown there.
void QvLoPan::compassMove(const QPointF &twips)
{
    const float c = LoPanCentre;
    // At the exact centre there is no angle to compute, so both readouts keep their last values.
    if (twips.x() == c && twips.y() == c)
        return;
    const float b = CompassAngle(static_cast<float>(twips.x()), static_cast<float>(twips.y()), c);
    m_live->setText(QString::number(WholeBearing(b)));
    m_direction->setText(CompassPoints(DirectionOfMountain(MountainOfBearing(b))));
}
