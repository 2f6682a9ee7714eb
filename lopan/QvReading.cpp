/*
 * Shows one compass bearing as the signs of its rings: picture cells in Earth, Man and Heaven
 * rows, a star, a season, a time and totals by polarity and element. The constructor builds the
 * widgets first and then draws the bearing held in CompassBearing. Spin, jump and the reset
 * buttons lead to showReading, which has ReadRings turn m_bearing into signs and fills the cells
 * from them. Filling a cell also counts it in m_totals, so the totals are cleared before and
 * written out after. Each picture carries a tag that showRingDetail decodes on a double click.
 */
#include "QvReading.h"

#include <QApplication>
#include <QDate>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>

#include <cmath>

#include "QvButtonPictures.h"
#include "QvCodes.h"
#include "QvControls.h"
#include "QvDates.h"
#include "QvGlobal.h"
#include "QvHelpers.h"
#include "QvLoPanFace.h"
#include "QvMainAccess.h"
#include "QvPlatform.h"
#include "QvLoPanButtons.h"
#include "QvSpinButton.h"
#include "QvTables.h"

using namespace QvGlobal;
using namespace QvLoPanRules;
using QvRuntime::rgbColour;

namespace {
// The layout is in twips. A column steps by 1140 and a cell fills 1110 of it, which leaves a gap
// of 30 between neighbours.
constexpr int ColumnWidth = 1140;
constexpr int CellWidth = 1110;
constexpr int Left = 120;
// The three row tops are where the pictures start. A plate begins 60 above its row, so the Man
// plate runs from 2130 to 3480 and the Heaven plate from 3540 to 4890, clear of the totals panel
// at 4980.
constexpr int EarthTop = 720;
constexpr int ManTop = 2190;
constexpr int HeavenTop = 3600;
constexpr int PlateHeight = 1350;
constexpr int TotalsTop = 5040;
using QvColours::White;

int columnLeft(int column)
{
    return Left + column * ColumnWidth;
}

QLabel *caption(QWidget *parent, const char *name, int l, int t, int w, int h, const char *text, bool bold = false)
{
    QLabel *label = qvLabel(parent, QString::fromLatin1(name), l, t, w, h, QString::fromLatin1(text));
    label->setAlignment(Qt::AlignCenter);
    if (bold) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    return label;
}

// Panels are siblings of the labels laid over them, not their parents. Qt draws later siblings on
// top, so a panel has to be made before whatever stands on it.
QLabel *framedPanel(QWidget *parent, const char *name, int l, int t, int w, int h, QvColour back)
{
    QLabel *label = qvLabel(parent, QString::fromLatin1(name), l, t, w, h);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    qvSetBackColour(label, back);
    return label;
}

// A one-line caption in its design font, made a little smaller when a long
// meaning ("Standing Water") would not fit its column.
void setFitted(QLabel *label, const QString &text)
{
    // Starts from the stored design font and not from the label's present one, so a short meaning
    // gets its full size back after a long one had shrunk it.
    QFont f = label->property("designFont").value<QFont>();
    const int room = label->width() - 2;
    // Shrinks a pixel at a time and stops at 8 pixels; a text still too wide at that size is set
    // as it is.
    while (QFontMetrics(f).horizontalAdvance(text) > room && f.pixelSize() > 8)
        f.setPixelSize(f.pixelSize() - 1);
    label->setFont(f);
    label->setText(text);
}

// The hourglass while a reading is worked out, gone again on any way out.
struct Hourglass {
    // Qt keeps override cursors on a stack, so each set needs its own restore; the destructor
    // pairs them even on an early return.
    Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QApplication::restoreOverrideCursor(); }
};
} // namespace

// Builds the widgets in drawing order, then loads. showReading writes into nearly all of them, so
// it can run only once the cells, the star, the season labels and the totals exist.
QvReading::QvReading(QWidget *parent)
    : QvDialog(QStringLiteral("QvReading"), parent)
{
    setWindowTitle(QStringLiteral("Lo Pan Compass Reading"));
    setClientTwips(10860, 6090);
    qvSetBackColour(this, rgbColour(0xFF, 0xFC, 0xF2));
    QFont bold = font();
    bold.setBold(true);
    QFont heading = qvFont(QStringLiteral("Arial"), 10, true);

    m_direction = qvLabel(this, QStringLiteral("Label2"), Left, 90, 3840, 300);
    m_direction->setFont(heading);
    m_reading = qvLabel(this, QStringLiteral("Label1"), 4080, 90, 3960, 300);
    m_reading->setFont(heading);
    m_reading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // The plates behind the Man and Heaven rows, with their captions in the first column.
    QLabel *man = framedPanel(this, "Label10", Left - 60, ManTop - 60, 5 * ColumnWidth + 30, PlateHeight, 0xC0FFC0);
    man->setText(QStringLiteral("Man Plate"));
    man->setFont(bold);
    man->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    man->setIndent(QvRuntime::twipsToPixels(150));
    QLabel *heaven
        = framedPanel(this, "Label11", Left - 60, HeavenTop - 60, 5 * ColumnWidth + 30, PlateHeight, 0xFFFFC0);
    heaven->setText(QStringLiteral("Heaven Plate"));
    heaven->setFont(bold);
    heaven->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    heaven->setIndent(QvRuntime::twipsToPixels(90));

    // Object name and heading of each column, in column order; the position in the table is the
    // column number.
    const char *columns[7][2] = { { "Label3", "Early Heaven" }, { "Label5", "12 Branches" },
        { "Label8", "Later Heaven" }, { "Label6", "24 Directions" }, { "Label9", "60 Stems" },
        { "Label7", "72 Dragons" }, { "Label13", "9 Stars" } };
    for (int c = 0; c < 7; ++c) {
        QLabel *l = caption(this, columns[c][0], columnLeft(c), 420, CellWidth, 255, columns[c][1], true);
        qvSetForeColour(l, rgbColour(0x8c, 0x1c, 0x14));
    }

    // Only the Earth row fills columns 0 to 5. Man and Heaven use columns 1 to 4, and their free
    // space on the right takes the season and direction panels.
    m_earthEarly = makeCell("Image2", "Label16", "Label17", "Label18", columnLeft(0), EarthTop);
    m_earthBranch = makeCell("Image4", "Label22", "Label23", "Label24", columnLeft(1), EarthTop);
    m_earthLater = makeCell("Image1", "Label31", "Label32", "Label33", columnLeft(2), EarthTop);
    m_earthMountain = makeCell("Image5", "Label25", "Label26", "Label27", columnLeft(3), EarthTop);
    m_earthStem = makeCell("Image7", "Label34", "Label35", "Label36", columnLeft(4), EarthTop);
    m_dragon = makeCell("Image6", "Label28", "Label29", "Label30", columnLeft(5), EarthTop);
    m_manBranch = makeCell("Image13", "Label21", "Label19", "Label4", columnLeft(1), ManTop);
    m_manLater = makeCell("Image3", "Label40", "Label41", "Label42", columnLeft(2), ManTop);
    m_manMountain = makeCell("Image8", "Label37", "Label38", "Label39", columnLeft(3), ManTop);
    m_manStem = makeCell("Image9", "Label43", "Label44", "Label45", columnLeft(4), ManTop);
    m_heavenBranch = makeCell("Image14", "Label61", "Label60", "Label59", columnLeft(1), HeavenTop);
    m_heavenLater = makeCell("Image11", "Label49", "Label50", "Label51", columnLeft(2), HeavenTop);
    m_heavenMountain = makeCell("Image10", "Label46", "Label47", "Label48", columnLeft(3), HeavenTop);
    m_heavenStem = makeCell("Image12", "Label52", "Label53", "Label54", columnLeft(4), HeavenTop);

    // The 9 Stars cell.
    m_star = new QvPanel(this, QvPanel::Raised);
    m_star->setObjectName(QStringLiteral("SSPanel1"));
    m_star->setFont(qvFont(QStringLiteral("Arial"), 18, true));
    qvPlaceTwips(m_star, columnLeft(6) + (CellWidth - 540) / 2, EarthTop, 540, 540);
    connect(m_star, &QvPanel::doubleClicked, this, [this] {
        // The star's number is read back from the panel's text at the moment of the click, so that
        // text must stay a bare digit, as showStar sets it. Both globals are set before the window
        // opens, since showModal is given only a name and a parent.
        DetailKind = DetailNineStar;
        DetailIndex = static_cast<qint16>(m_star->text().toInt());
        QvWindows::showModal(QStringLiteral("QvDetail"), this);
    });
    m_starTrigram = caption(this, "Label15", columnLeft(6), EarthTop + 570, CellWidth, 225, "", true);
    m_starWords = caption(this, "Label20", columnLeft(6), EarthTop + 780, CellWidth, 225, "");

    // The season and the time.
    const int side = columnLeft(5);
    // Two columns less the gap, 2250 twips, so the side panels end level with the cell in column
    // 6, at 8070.
    const int sideWidth = 2 * ColumnWidth - 30;
    framedPanel(this, "Label14", side, ManTop - 60, sideWidth, PlateHeight, White);
    QLabel *seasonCaption = findChild<QLabel *>(QStringLiteral("Label14"));
    seasonCaption->setText(QStringLiteral("Season"));
    seasonCaption->setFont(bold);
    seasonCaption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_seasonName = caption(this, "Label56", side, ManTop + 180, sideWidth, 225, "", true);
    qvSetForeColour(m_seasonName, rgbColour(0, 0, 0xC0));
    m_seasonMeaning = caption(this, "Label55", side, ManTop + 405, sideWidth, 225, "");
    qvLabel(this, QStringLiteral("Label67"), side + 90, ManTop + 660, 630, 225, QStringLiteral("From:"));
    m_seasonFrom = qvLabel(this, QStringLiteral("Label62"), side + 720, ManTop + 660, 1440, 225);
    qvLabel(this, QStringLiteral("Label68"), side + 90, ManTop + 885, 630, 225, QStringLiteral("Until:"));
    m_seasonUntil = qvLabel(this, QStringLiteral("Label66"), side + 720, ManTop + 885, 1440, 225);
    qvLabel(this, QStringLiteral("Label58"), side + 90, ManTop + 1110, 630, 225, QStringLiteral("Time:"));
    m_time = qvLabel(this, QStringLiteral("Label57"), side + 720, ManTop + 1110, 1440, 225);
    m_time->setFont(bold);

    // Change Direction.
    QLabel *change = framedPanel(this, "Label12", side, HeavenTop - 60, sideWidth, PlateHeight, White);
    change->setText(QStringLiteral("Change Direction"));
    change->setFont(bold);
    change->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    qvLabel(
        this, QStringLiteral("Label64"), side + 90, HeavenTop + 180, 1890, 225, QStringLiteral("Base Compass Reading"))
        ->setWordWrap(false);
    // Filled once at the end of the constructor with CompassBearing. It keeps showing the base
    // reading while m_bearing moves away from it.
    QLabel *base = qvLabel(this, QStringLiteral("Label63"), side + 1920, HeavenTop + 180, 285, 225);
    base->setFont(bold);
    base->setAlignment(Qt::AlignRight | Qt::AlignTop);
    qvLabel(
        this, QStringLiteral("Label65"), side + 90, HeavenTop + 420, 2100, 225, QStringLiteral("New Compass Reading"));
    m_typed = new QLineEdit(this);
    m_typed->setObjectName(QStringLiteral("Text1"));
    qvPlaceTwips(m_typed, side + 90, HeavenTop + 705, 780, 330);
    m_spin = new QvSpinButton(this);
    m_spin->setObjectName(QStringLiteral("SpinButton1"));
    m_spin->setToolTip(QStringLiteral("Shift Reading by 1 degree"));
    qvPlaceTwips(m_spin, side + 885, HeavenTop + 690, 255, 360);
    connect(m_spin, &QvSpinButton::spinUp, this, [this] { spin(1); });
    connect(m_spin, &QvSpinButton::spinDown, this, [this] { spin(-1); });
    const char *buttonNames[3] = { "SSCommand2", "SSCommand1", "SSCommand3" };
    const char *buttonTips[3] = { "Jump to new Reading", "Reset to Facing Direction", "Reset to Mountain Direction" };
    QvPictureButton *buttons[3];
    for (int k = 0; k < 3; ++k) {
        buttons[k] = new QvPictureButton(this);
        buttons[k]->setObjectName(QString::fromLatin1(buttonNames[k]));
        buttons[k]->setToolTip(QString::fromLatin1(buttonTips[k]));
        // The picture kinds follow the order of the names and tips above: 0 jump, 1 facing, 2
        // mountain. The click handlers below use the same order, so the arrays and the connects
        // have to change together.
        buttons[k]->setPicture(qvDirectionButtonPicture(k, 22));
        qvPlaceTwips(buttons[k], side + 1215 + k * 345, HeavenTop + 690, 345, 360);
    }
    connect(buttons[0], &QvPictureButton::clicked, this, &QvReading::jump);
    connect(buttons[1], &QvPictureButton::clicked, this, [this] { resetTo(CompassBearing); });
    connect(buttons[2], &QvPictureButton::clicked, this, [this] {
        // The mountain direction lies opposite the facing one. A base of 200 gives 380 and folds
        // to 20; a base of 180 gives 360, which stays 360 because resetTo accepts both 0 and 360.
        int a = CompassBearing + 180;
        if (a > 360)
            a -= 360;
        resetTo(a);
    });

    // The totals.
    framedPanel(this, "", Left - 60, TotalsTop - 60, 7 * ColumnWidth + 30, 420, rgbColour(0xF4, 0xEC, 0xDC));
    // The order is that of m_totals: 0 and 1 for the polarity, 2 to 6 for the elements.
    // colourAndCount relies on the same positions.
    const char *totals[7] = { "Yin", "Yang", "Wood", "Fire", "Earth", "Metal", "Water" };
    for (int i = 0; i < 7; ++i) {
        QLabel *name = qvLabel(this, qvArrayName(QStringLiteral("Label71"), i), columnLeft(i), TotalsTop + 15, 630, 255,
            QString::fromLatin1(totals[i]));
        name->setFont(bold);
        name->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_totalLabels[i]
            = qvLabel(this, qvArrayName(QStringLiteral("Label72"), i), columnLeft(i) + 690, TotalsTop + 15, 360, 255);
        m_totalLabels[i]->setFrameStyle(QFrame::Box | QFrame::Plain);
        m_totalLabels[i]->setAlignment(Qt::AlignCenter);
        qvSetBackColour(m_totalLabels[i], White);
    }

    // The buttons.
    auto *print = new QvPictureButton(this);
    print->setObjectName(QStringLiteral("SSCommand4"));
    print->setToolTip(QStringLiteral("Print Lo Pan Compass Reading"));
    print->setPicture(QvButtonPictures::printer(22));
    qvPlaceTwips(print, Left, 5550, 420, 420);
    wirePrint(print, ReportLoPan);
    auto *info = new QvPictureButton(this);
    info->setObjectName(QStringLiteral("SSCommand6"));
    info->setToolTip(QStringLiteral("Feng Shui Information"));
    info->setPicture(QvButtonPictures::information(20));
    qvPlaceTwips(info, Left + 480, 5550, 420, 420);
    wireOpener(
        info, QStringLiteral("QvLoPanT"), [] { TopicTitle = QStringLiteral("Lo Pan : The Original Chinese Compass"); });
    auto *help = new QPushButton(QStringLiteral("&Help >>"), this);
    help->setObjectName(QStringLiteral("Command2"));
    qvPlaceTwips(help, 5070, 5580, 1395, 375);
    auto *close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("Command1"));
    qvPlaceTwips(close, 6585, 5580, 1395, 375);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    // The help panel beyond the narrow width.
    m_instructions = framedPanel(this, "Label69", 8250, 90, 2490, 5880, White);
    m_instructions->setText(QStringLiteral("Instructions"));
    m_instructions->setFont(bold);
    m_instructions->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    const char *texts[7][2] = {
        { "Label70",
            "The icons shown here represent the Elements, Animals, Trigrams, Stars and Heavenly Stems of the selected "
            "direction on the Lo Pan Compass." },
        { "Label73",
            "They are derived from the many different Rings on the Compass, which relate to the Earth, Man and "
            "Heaven." },
        { "Label74",
            "Use these icons to make your own interpretation of the selected direction. The screen also shows the "
            "totals "
            "of Yin, Yang and the five Elements in the panel at the bottom." },
        { "Label75", "Note: Hold the Mouse pointer over any of the icons and a reading of it's aspect is shown." },
        { "Label76", "Double Click on any of the icons and a window will pop-up with further details of the item." },
        { "Label77", "Try the directions either side of this one, a degree at a time, with New Compass Reading." },
        { "Label78", "The information button tells the history and theory of the Lo Pan." },
    };
    // The seven texts take the panel's whole width and follow one another
    // closely, so that the last still fits above its bottom edge.
    int top = QvRuntime::twipsToPixels(300);
    for (const auto &t : texts) {
        QLabel *l = qvLabel(m_instructions, QString::fromLatin1(t[0]), 60, 0, 2370, 600, QString::fromLatin1(t[1]));
        l->setFont(font());
        // The font is set first because heightForWidth measures with it. Each text gets just the
        // height it needs, and the next one starts 3 pixels below.
        l->setGeometry(l->x(), top, l->width(), l->heightForWidth(l->width()));
        top += l->height() + 3;
    }
    setupHelpToggle(help, 8190, 10860);
    // Qt runs slots in the order they were connected, so this connect stays after setupHelpToggle
    // in order to read the help state as the click left it.
    connect(help, &QPushButton::clicked, this, [this] { m_instructions->setVisible(helpShown()); });

    // Load.
    centreOverMain();
    // The window works on its own copy of the bearing; spinning or jumping here leaves
    // CompassBearing alone, and the reset buttons can return to it.
    m_bearing = CompassBearing;
    showReading();
    base->setText(QString::number(CompassBearing));
    applyInitialHelp();
    // Matches the panel to the starting help state, which applyInitialHelp has to settle first.
    m_instructions->setVisible(helpShown());
}

// Stacks a picture, name, meaning and polarity line in one column. The 540 wide picture is centred
// in the 1110 wide cell, 285 from its left edge. The widgets stay empty until fillCell runs.
QvReading::Cell QvReading::makeCell(
    const char *picture, const char *name, const char *meaning, const char *polarity, int left, int top)
{
    Cell cell;
    cell.picture = new QvImage(this);
    cell.picture->setObjectName(QString::fromLatin1(picture));
    cell.picture->setStretch(true);
    qvPlaceTwips(cell.picture, left + (CellWidth - 540) / 2, top, 540, 540);
    // The tag is read when the click comes, not when the cell is made, so this one connection
    // serves every later reading.
    connect(cell.picture, &QvImage::doubleClicked, this,
        [this, p = cell.picture] { showRingDetail(p->property("Tag").toString()); });
    cell.name = caption(this, name, left, top + 570, CellWidth, 225, "", true);
    cell.meaning = caption(this, meaning, left, top + 780, CellWidth, 225, "");
    cell.meaning->setWordWrap(false);
    // Kept for setFitted, which replaces the label's font and could not otherwise find the
    // original size again.
    cell.meaning->setProperty("designFont", cell.meaning->font());
    cell.polarity = caption(this, polarity, left + 120, top + 1005, CellWidth - 240, 210, "");
    cell.polarity->setAutoFillBackground(true);
    return cell;
}

// Takes picture, tip, tag and texts from the tables of the sign's kind. It ends by adding the cell
// to the totals, so it must run just once per cell and reading.
void QvReading::fillCell(Cell &cell, const Sign &sign)
{
    const int i = sign.index;
    switch (sign.kind) {
    case SignBranch:
        cell.picture->setPixmap(QvMain::storePicture(Store::Animals, i));
        cell.picture->setToolTip(AnimalTitles(i) + QStringLiteral(" : ") + AnimalPositive(i));
        // The tag is the detail kind, a colon and the index, so branch 5 becomes "3:5". Branches
        // use kind 3, stems 2 and trigrams 4, which are not the SignKind values.
        cell.picture->setProperty("Tag", QStringLiteral("3:%1").arg(i));
        cell.name->setText(BranchNames(i));
        setFitted(cell.meaning, AnimalNames(i));
        // The polarity word must come first, since colourAndCount looks at the start of the text
        // to choose the colours. The attribute lists are ordered differently, hence the other item
        // numbers for stems and trigrams.
        cell.polarity->setText(ListItem(AnimalAttributes(i), 2) + QLatin1Char(' ') + ListItem(AnimalAttributes(i), 0));
        break;
    case SignStem:
        cell.picture->setPixmap(QvMain::storePicture(Store::Stems, i));
        cell.picture->setToolTip(StemTitles(i) + QStringLiteral(" : ") + StemTraits(i));
        cell.picture->setProperty("Tag", QStringLiteral("2:%1").arg(i));
        cell.name->setText(StemNames(i));
        setFitted(cell.meaning, StemNatures(i));
        cell.polarity->setText(ListItem(StemAttributes(i), 4) + QLatin1Char(' ') + ListItem(StemAttributes(i), 5));
        break;
    case SignTrigram:
        cell.picture->setPixmap(QvMain::storePicture(Store::TrigramsAlt, i));
        cell.picture->setToolTip(TrigramNames(i) + QStringLiteral(" : ") + TrigramDescriptions(i));
        cell.picture->setProperty("Tag", QStringLiteral("4:%1").arg(i));
        cell.name->setText(TrigramNames(i));
        setFitted(cell.meaning, ListItem(TrigramImages(i), 0));
        cell.polarity->setText(ListItem(TrigramPlaces(i), 2) + QLatin1Char(' ') + ListItem(TrigramPlaces(i), 1));
        break;
    }
    colourAndCount(cell.polarity);
}

// Works from the finished text alone: "Yin Wood" is shown white on black and raises m_totals[0]
// and m_totals[2]; "Yang Metal" is black on white and raises m_totals[1] and m_totals[5]. Text
// without "Yin" counts as Yang.
void QvReading::colourAndCount(QLabel *polarity)
{
    const QString text = polarity->text();
    const bool yin = text.left(3) == QLatin1String("Yin");
    qvSetForeColour(polarity, yin ? QvColours::White : 0);
    qvSetBackColour(polarity, yin ? 0 : QvColours::White);
    ++m_totals[text.contains(QLatin1String("Yin")) ? 0 : 1];
    // The position in this list plus 2 is the slot in m_totals. The search stops at the first
    // element found, so a cell adds at most one element.
    const char *elements[5] = { "Wood", "Fire", "Earth", "Metal", "Water" };
    for (int e = 0; e < 5; ++e) {
        if (text.contains(QLatin1String(elements[e]))) {
            ++m_totals[2 + e];
            break;
        }
    }
}

// Redraws everything from m_bearing, which callers set beforehand. Fourteen cells are counted, six
// Earth, four Man and four Heaven, so the Yin and Yang totals add up to 14; the star is not
// counted.
void QvReading::showReading()
{
    Hourglass hourglass;
    const int b = m_bearing;
    m_typed->setText(QString::number(b));
    m_reading->setText(QStringLiteral("Reading : %1 degrees").arg(b));
    // The cells below only add to the totals, so without this the counts of the previous reading
    // would carry over.
    for (int i = 0; i < 8; ++i)
        m_totals[i] = 0;
    const ReadingRings r = ReadRings(b);

    // Filled ahead of the dragon cell, which may copy its picture, tag and texts further down.
    fillCell(m_earthMountain, r.earthMountain);
    showSeason(r.seasonRow, r.nextSeasonRow);
    m_direction->setText(QStringLiteral("Direction : ") + CompassPoints(r.direction));
    fillCell(m_earthLater, r.earthLater);
    showStar(r.star);
    fillCell(m_earthEarly, r.earthEarly);
    fillCell(m_earthBranch, r.earthBranch);
    m_time->setText(r.time);
    fillCell(m_earthStem, r.earthStem);
    if (r.dragonCopiesMountain) {
        m_dragon.picture->setPixmap(m_earthMountain.picture->pixmap());
        m_dragon.picture->setToolTip(m_earthMountain.picture->toolTip());
        m_dragon.picture->setProperty("Tag", m_earthMountain.picture->property("Tag"));
        m_dragon.name->setText(m_earthMountain.name->text());
        setFitted(m_dragon.meaning, m_earthMountain.meaning->text());
        m_dragon.polarity->setText(m_earthMountain.polarity->text());
        // The copy goes round fillCell, so the dragon is coloured and counted here. It adds to the
        // totals as a cell of its own, beside the mountain it repeats.
        colourAndCount(m_dragon.polarity);
    } else {
        fillCell(m_dragon, r.dragon);
    }
    fillCell(m_manBranch, r.manBranch);
    fillCell(m_manMountain, r.manMountain);
    fillCell(m_manLater, r.manLater);
    fillCell(m_manStem, r.manStem);
    fillCell(m_heavenBranch, r.heavenBranch);
    fillCell(m_heavenMountain, r.heavenMountain);
    fillCell(m_heavenLater, r.heavenLater);
    fillCell(m_heavenStem, r.heavenStem);
    for (int i = 0; i < 7; ++i)
        m_totalLabels[i]->setText(QString::number(m_totals[i]));
}

// Borrows the star's colours and tip from the Lo Pan window, whose nine SSPanel3 labels are
// searched for the one showing the same digit. Without that window only the digit is set.
void QvReading::showStar(int star)
{
    const QString digit = QString::number(star);
    m_star->setText(digit);
    QDialog *loPan = FindLoPan(this);
    if (!loPan)
        return;
    for (int i = 0; i < 9; ++i) {
        const QLabel *cell = loPan->findChild<QLabel *>(qvArrayName(QStringLiteral("SSPanel3"), i));
        if (cell && cell->text() == digit)
            qvSetPanel(m_star, digit, qvForeOf(cell), qvBackOf(cell), cell->toolTip());
    }
    const QString tip = m_star->toolTip();
    const int dash = tip.indexOf(QLatin1Char('-'));
    // Skips the dash and the blank after it. A tip such as "x - Abc Star (Def)" has its dash at 2
    // and "Star" at 8, so the words are the four characters from 4, "Abc ", and the trigram line
    // gets "Def". A missing mark gives an empty label.
    const int from = dash + 2;
    const int starWord = tip.indexOf(QLatin1String("Star"), from);
    m_starWords->setText(dash < 0 || starWord < 0 ? QString() : tip.mid(from, starWord - from));
    const int open = tip.indexOf(QLatin1Char('('));
    const int close = tip.indexOf(QLatin1Char(')'), open + 1);
    m_starTrigram->setText(open < 0 || close < 0 ? QString() : tip.mid(open + 1, close - open - 1));
}

void QvReading::showSeason(int row, int nextRow)
{
    m_seasonName->setText(TextBeforeColon(SpecialDayNames(row)));
    m_seasonMeaning->setText(TextAfterColon(SpecialDayNames(row)));
    // 1999 only serves to make a full date, as the format prints just day and month. It is not a
    // leap year, so a next season starting on 1 March gives 28 February as the last day.
    const QDate from(1999, SpecialDayMonths(row), SpecialDayDays(row));
    const QDate next(1999, SpecialDayMonths(nextRow), SpecialDayDays(nextRow));
    m_seasonFrom->setText(QvDates::format(from, QStringLiteral("d mmmm")));
    // A season ends the day before the next one starts. For a next start on 1 January this falls
    // in 1998, which does not show.
    m_seasonUntil->setText(QvDates::format(next.addDays(-1), QStringLiteral("d mmmm")));
}

// Reads a whole number from typed text in the default locale and returns false, with value
// untouched, if the text does not qualify. It does not check for 0 to 360; that is left to the
// callers.
bool QvReading::typedBearing(const QString &text, qint16 &value)
{
    const QLocale locale;
    const QString t = text.trimmed();
    // Digits with at most one decimal point of the locale, and a sign: no
    // exponent, no group separators, no hexadecimal or currency forms.
    const QString point = QRegularExpression::escape(locale.decimalPoint());
    // With a point as decimal sign, "12", "-3.5", "12." and ".5" pass, while "1e2", "0x1F" and an
    // empty field do not. The locale's own minus sign is accepted beside the plain hyphen.
    const QRegularExpression plain(QStringLiteral("^[+\\-%1]?(\\d+(%2\\d*)?|%2\\d+)$")
                                       .arg(QRegularExpression::escape(locale.negativeSign()), point));
    if (!plain.match(t).hasMatch())
        return false;
    QLocale strict(locale);
    strict.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = strict.toDouble(t, &ok);
    // Below 32767.5 in size the rounded value still fits 16 bits. Written as a negation, the test
    // also refuses a value that is not a number.
    if (!ok || !(std::fabs(v) < 32767.5))
        return false;
    value = QvRuntime::roundToInt16(v);
    return true;
}

// Steps from the number in the text field, not from m_bearing, so a typed 100 goes to 101 whatever
// is shown.
void QvReading::spin(int step)
{
    qint16 typed = 0;
    // A result beyond 16 bits is refused like text that is no number.
    if (!typedBearing(m_typed->text(), typed) || (step > 0 && typed == 32767) || (step < 0 && typed == -32768)) {
        QvMessage::beep();
        return;
    }
    int n = typed + step;
    if (n == m_bearing)
        return;
    // Wraps into 1 to 360 by shifting down before the division and up after it: 361 gives 360 mod
    // 360 = 0 and so 1, and 401 gives 41. A plain mod would turn 360 into 0.
    n = QvRuntime::mod(n - 1, 360) + 1;
    m_bearing = static_cast<qint16>(n);
    showReading();
}

// Beeps only for text that is no usable number. A number outside 0 to 360 gets through to resetTo,
// which ignores it.
void QvReading::jump()
{
    qint16 a = 0;
    if (!typedBearing(m_typed->text(), a)) {
        QvMessage::beep();
        return;
    }
    resetTo(a);
}

void QvReading::resetTo(int bearing)
{
    // Nothing is wrapped here, unlike in spin: a bearing outside 0 to 360 leaves the reading as it
    // is. The limits are those ReadRings takes, and an unchanged bearing saves the redraw.
    if (bearing != m_bearing && bearing >= 0 && bearing <= 360) {
        m_bearing = static_cast<qint16>(bearing);
        showReading();
    }
}

void QvReading::showRingDetail(const QString &tag)
{
    // An empty tag has no colon, so a picture that was never filled opens nothing.
    const int colon = tag.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return;
    // Splits the tag that fillCell wrote: "3:5" gives kind 3 and index 5. Both are set before the
    // modal window opens.
    DetailKind = QvRuntime::roundToInt16(tag.left(colon).toDouble());
    DetailIndex = QvRuntime::roundToInt16(tag.mid(colon + 1).toDouble());
    QvWindows::showModal(QStringLiteral("QvDetail"), this);
}
