/*
 * Shows one compass location in detail and judges which room suits it. The constructor takes the
 * location from PassedIndex and the direction from SelectedDirection, fills the fields from the
 * shared tables, and works out the related elements by stepping round a cycle of five. Choosing a
 * room runs checkRoom, which looks up a verdict and recolours the advice boxes. Results for other
 * windows are left in globals: PreferredElement, ElementRelations and LocationInauspicious. Both
 * inputs must be set before the window is created, as they are read only then.
 */
#include "QvPKLoc.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QtMath>

#include <cmath>

#include "QvButtonPictures.h"
#include "QvControls.h"
#include "QvGlobal.h"
#include "QvHelpers.h"
#include "QvPlatform.h"
#include "QvSymbolTables.h"
#include "QvTrigramTables.h"

using namespace QvGlobal;
using QvRuntime::QvArray;
using QvRuntime::twipsToPixels;

namespace {
using QvColours::Blue;
using QvColours::Red;
using QvColours::White;
using QvColours::Yellow;
constexpr QvColour Black = 0;

// Room check, by RoomIndex then LocationType: 2 best location, 0 auspicious, 1 inauspicious.
const int RoomCheck[9][8] = {
    { 2, 0, 0, 0, 1, 1, 1, 1 }, // Front Door
    { 0, 2, 0, 0, 1, 1, 1, 1 }, // Dining Room
    { 0, 0, 2, 0, 1, 1, 1, 1 }, // Bedroom
    { 0, 0, 0, 0, 1, 1, 1, 1 }, // Living Room
    { 1, 1, 1, 1, 0, 0, 0, 0 }, // Store Room
    { 1, 2, 1, 1, 0, 0, 0, 0 }, // Kitchen
    { 1, 1, 1, 1, 0, 0, 0, 0 }, // Bathroom
    { 1, 1, 1, 1, 0, 0, 0, 2 }, // Toilet
    { 0, 0, 0, 0, 1, 1, 1, 1 }, // Study
};

// By DirectionIndex: the element, and the colours of the trigram field
// (a text colour of -1 leaves the design colour).
const QvArray<int> DirectionElement(0, 7, { 4, 2, 0, 0, 1, 2, 3, 3 });
// Used for the direction, trigram and element fields alike. The blue of entry 0 is why the
// constructor switches to white text for that direction alone.
const QvArray<QvColour> DirectionBack(0, 7, { Blue, Yellow, 0xFF00, 0xFF00, Red, Yellow, White, White });

// Position of each grid square (column, row), South at the top and East on the left.
const int GridColumn[9] = { 1, 0, 0, 0, 1, 2, 2, 2, 1 };
// Read together with GridColumn: entry 0 is (1, 2), bottom middle, entry 2 is (0, 1), left middle,
// and entry 8 is (1, 1), the centre, which belongs to no direction.
const int GridRow[9] = { 2, 2, 1, 0, 0, 0, 1, 2, 1 };

// The designed background of the detail fields: parchment with a faint Pa Kua.
QPixmap fieldsBackground(int px)
{
    const qreal ratio = 2.0;
    QPixmap pm(QSize(px, px) * ratio);
    // The pixmap holds twice px in each direction but still counts as px wide. The ratio must be
    // set before the painter starts, so that drawing is done in the px-wide measure.
    pm.setDevicePixelRatio(ratio);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(px / 100.0, px / 100.0);
    QLinearGradient g(0, 0, 0, 100);
    g.setColorAt(0, QColor(0xfd, 0xf8, 0xe8));
    g.setColorAt(1, QColor(0xf1, 0xe4, 0xc4));
    p.fillRect(QRectF(0, 0, 100, 100), g);
    p.setPen(QPen(QColor(0xd8, 0xc4, 0x98), 0.6));
    p.setBrush(Qt::NoBrush);
    for (qreal r : { 46.0, 34.0, 22.0 }) {
        QPainterPath oct;
        for (int k = 0; k < 8; ++k) {
            // Starting at 22.5 degrees puts flat sides, not corners, at the top, bottom, left and
            // right.
            const qreal a = qDegreesToRadians(22.5 + 45.0 * k);
            const QPointF v(50 + r * std::cos(a), 50 + r * std::sin(a));
            k == 0 ? oct.moveTo(v) : oct.lineTo(v);
        }
        oct.closeSubpath();
        p.drawPath(oct);
    }
    return pm;
}

// The font is copied, made bold and set again because a label hands out its font read-only.
QLabel *heading(QWidget *parent, const QString &name, int l, int t, int w, const QString &text)
{
    QLabel *label = qvLabel(parent, name, l, t, w, 225, text);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    qvSetForeColour(label, Red);
    return label;
}

QLabel *field(QWidget *parent, const QString &name, int l, int t, int w, int h, bool centred)
{
    QLabel *label = qvLabel(parent, name, l, t, w, h);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAlignment(centred ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
    // A margin of one keeps a line of text whole within the box's 285 twips.
    label->setMargin(1);
    qvSetBackColour(label, White);
    return label;
}
} // namespace

// Looks up RoomCheck after checking both indexes, since a plain array would not stop a bad one;
// outside 0 to 8 or 0 to 7 a subscript error is raised. Room 5 gives 2 at location 1 and 1 at
// location 0.
int QvPKLoc::roomVerdict(int room, int location)
{
    if (room < 0 || room > 8 || location < 0 || location > 7)
        QvRuntime::raiseSubscript();
    return RoomCheck[room][location];
}

// Takes a direction from 0 to 7, the bounds of the table; direction 0 gives element 4.
int QvPKLoc::directionElement(int d)
{
    return DirectionElement(d);
}

QvPKLoc::QvPKLoc(QWidget *parent)
    : QvDialog(QStringLiteral("QvPKLoc"), parent)
{
    setWindowTitle(QStringLiteral("Pa Kua Location"));
    setClientTwips(5880, 5010);
    qvSetBackColour(this, QvColours::LightGreen);

    // Created before the fields because later children of the same parent are stacked above
    // earlier ones; made afterwards, it would cover them.
    auto *background = new QLabel(this);
    background->setObjectName(QStringLiteral("Image1"));
    background->setFrameStyle(QFrame::Box | QFrame::Plain);
    background->setScaledContents(true);
    qvPlaceTwips(background, 60, 60, 3900, 3900);
    background->setPixmap(fieldsBackground(twipsToPixels(3900)));

    heading(this, QStringLiteral("Label1"), 180, 120, 1800, QStringLiteral("Influence"));
    QLabel *name = field(this, QStringLiteral("Label2"), 180, 345, 1740, 285, true);
    QLabel *luck = field(this, QStringLiteral("Label3"), 2040, 345, 1800, 285, true);
    heading(this, QStringLiteral("Label10"), 180, 690, 1800, QStringLiteral("Meaning"));
    QLabel *meaning = field(this, QStringLiteral("Label11"), 180, 915, 3660, 285, true);
    heading(this, QStringLiteral("Label7"), 180, 1260, 1800, QStringLiteral("Title"));
    QLabel *title = field(this, QStringLiteral("Label4"), 180, 1485, 3660, 285, false);
    heading(this, QStringLiteral("Label5"), 180, 1830, 1800, QStringLiteral("Detail"));
    QLabel *detail = field(this, QStringLiteral("Label6"), 180, 2055, 3660, 900, false);
    detail->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    heading(this, QStringLiteral("Label12"), 180, 3015, 1800, QStringLiteral("Compass"));
    QLabel *direction = field(this, QStringLiteral("Label13"), 180, 3240, 1440, 285, true);
    QLabel *trigram = field(this, QStringLiteral("Label14"), 1680, 3240, 2160, 285, true);
    heading(this, QStringLiteral("Label16"), 180, 3630, 780, QStringLiteral("Element"));
    QLabel *element = field(this, QStringLiteral("Label15"), 960, 3585, 2880, 285, true);

    QLabel *grid[9];
    for (int i = 0; i < 9; ++i) {
        // Squares are 375 wide and 375 apart, so they touch. Square 0 lands at (4755, 870), the
        // bottom middle.
        grid[i] = qvLabel(this, qvArrayName(QStringLiteral("Label24"), i), 4380 + GridColumn[i] * 375,
            120 + GridRow[i] * 375, 375, 375);
        grid[i]->setFrameStyle(QFrame::Box | QFrame::Plain);
        grid[i]->setAlignment(Qt::AlignCenter);
        QFont f = grid[i]->font();
        f.setBold(true);
        grid[i]->setFont(f);
    }
    qvLabel(this, QStringLiteral("Label17"), 4080, 1320, 1740, 450, QStringLiteral("Which Room is in this Location ?"));
    m_rooms = new QvComboBox(this);
    m_rooms->setObjectName(QStringLiteral("Combo1"));
    qvPlaceTwips(m_rooms, 4080, 1770, 1740, 315);
    // The slot uses m_location, the verdict label and both advice boxes, so all of them must be
    // set up before a room is selected.
    connect(m_rooms, &QvComboBox::listClicked, this, &QvPKLoc::checkRoom);
    m_verdict = field(this, QStringLiteral("Label19"), 4080, 2145, 1740, 315, true);
    QFont bold = m_verdict->font();
    bold.setBold(true);
    m_verdict->setFont(bold);

    // Makes a titled box with two text lines and stores the lines in the caller's array, which
    // must hold two. The box itself shows only the heading that checkRoom writes at its top. The
    // lines are created after it so that they lie above its background, 240 and 450 twips down.
    const auto box = [this, &bold](const QString &boxName, int top, QvColour back, const QString &first,
                         const QString &second, QLabel **lines) {
        QLabel *b = qvLabel(this, boxName, 4080, top, 1740, 690);
        b->setFrameStyle(QFrame::Box | QFrame::Plain);
        b->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        b->setFont(bold);
        qvSetBackColour(b, back);
        lines[0] = qvLabel(this, first, 4170, top + 240, 1590, 210);
        lines[1] = qvLabel(this, second, 4170, top + 450, 1590, 210);
        return b;
    };
    m_keepBox
        = box(QStringLiteral("Label20"), 2520, 0xC0E0FF, QStringLiteral("Label21"), QStringLiteral("Label22"), m_keep);
    m_cutBox
        = box(QStringLiteral("Label25"), 3270, 0xFFFFC0, QStringLiteral("Label23"), QStringLiteral("Label26"), m_cut);

    const auto button = [this](const QString &name, const QString &caption, int left, int top) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(name);
        qvPlaceTwips(b, left, top, 1380, 375);
        return b;
    };
    QPushButton *hints = button(QStringLiteral("Command3"), QStringLiteral("Feng Shui &Hints"), 60, 4110);
    QPushButton *match = button(QStringLiteral("Command4"), QStringLiteral("Colour Match"), 1500, 4110);
    QPushButton *oils = button(QStringLiteral("Command5"), QStringLiteral("Essential Oils"), 2940, 4110);
    QPushButton *enhance = button(QStringLiteral("Command1"), QStringLiteral("&Enhancements"), 4380, 4110);
    QPushButton *close = button(QStringLiteral("Command2"), QStringLiteral("&Close"), 4380, 4560);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto *questions = new QvPictureButton(this);
    questions->setObjectName(QStringLiteral("SSCommand6"));
    questions->setToolTip(QStringLiteral("Feng Shui Information"));
    qvPlaceTwips(questions, 60, 4515, 420, 420);
    questions->setPicture(QvButtonPictures::information(24));
    QLabel *ask = qvLabel(this, QStringLiteral("Label18"), 540, 4575, 3720, 315,
        QStringLiteral("Click here to see Feng Shui location Questions ."));
    qvSetForeColour(ask, Blue);

    wireOpener(enhance, QStringLiteral("QvEnhanc"),
        [] { TopicTitle = QStringLiteral("Objects : Feng Shui Enhancing Items"); });
    // The room is read when the lambda runs, so the hints follow the current choice; at this point
    // the list is still empty.
    wireOpener(hints, QStringLiteral("QvSubj"), [this] { HintSubject = m_rooms->currentText(); });
    wireOpener(questions, QStringLiteral("QvQuest"),
        [] { TopicTitle = QStringLiteral("Questions : for Reviewing your Auspicious Locations"); });
    wireOpener(match, QStringLiteral("QvMatch"));
    wireOpener(oils, QStringLiteral("QvEOils"));

    // Load.
    const int L = PassedIndex;
    const int d = SelectedDirection;
    m_location = L;
    // The ninth square is the centre and has no compass point, so it gets no tooltip.
    for (int i = 0; i < 8; ++i)
        grid[i]->setToolTip(CompassPoints(i));
    oils->setVisible(OilsAvailable != 0);
    name->setText(TextBeforeColon(LocationNames(L)));
    setWindowTitle(QStringLiteral("Pa Kua Location : ") + name->text());
    qvSetForeColour(name, LocationForeColours(L));
    qvSetBackColour(name, LocationBackColours(L));
    // Marks the chosen direction in the location's own colours, matching the name and meaning
    // fields.
    grid[d]->setText(QStringLiteral("X"));
    qvSetBackColour(grid[d], LocationBackColours(L));
    qvSetForeColour(grid[d], LocationForeColours(L));
    qvSetForeColour(meaning, LocationForeColours(L));
    qvSetBackColour(meaning, LocationBackColours(L));
    // Location types 0 to 3 are the auspicious ones and 4 to 7 the inauspicious ones, the same
    // split as the columns of RoomCheck.
    if (L > 3) {
        luck->setText(QStringLiteral("Inauspicious"));
        qvSetForeColour(luck, White);
        qvSetBackColour(luck, Black);
    } else {
        luck->setText(QStringLiteral("Auspicious"));
        qvSetForeColour(luck, Yellow);
        qvSetBackColour(luck, Red);
    }
    title->setText(TextAfterColon(LocationNames(L)));
    meaning->setText(TextBeforeColon(LocationDescriptions(L)));
    detail->setText(TextAfterColon(LocationDescriptions(L)));
    // Trigrams are numbered from the opposite side of the compass, so direction 0 shows trigram 4
    // and direction 5 shows trigram 1.
    const int t = (d + 4) % 8;
    direction->setText(CompassPoints(d));
    trigram->setText(TrigramNames(t) + QStringLiteral(" : ") + TrigramImages(t));
    const int e = DirectionElement(d);
    qvSetBackColour(trigram, DirectionBack(d));
    // Only North changes the text colour: white on blue.
    const QvColour text = d == 0 ? White : Black;
    qvSetForeColour(trigram, text);
    // All five slots are cleared so that nothing remains from an earlier location. Slots 0 to 3
    // are then filled with element, producer, destroyer and dissolver; slot 4 stays 0.
    for (int k = 0; k < 5; ++k)
        ElementRelations(k) = 0;
    element->setText(ElementNames(e) + QStringLiteral(" : ") + ListItem(ElementInfo(e), 2));
    PreferredElement = static_cast<qint16>(e);
    m_keep[0]->setText(QStringLiteral("Element : ") + ElementNames(e));
    ElementRelations(0) = static_cast<qint16>(e);
    // In the cycle of five each element feeds the next, so the producer is one step back. Adding 4
    // instead of subtracting 1 keeps the result from going negative. For direction 0, e is 4,
    // which gives producer 3, destroyer (4 + 3) % 5 = 2 and dissolver 0.
    const int producer = (e + 4) % 5;
    m_keep[1]->setText(QStringLiteral("Producer : ") + ElementNames(producer));
    ElementRelations(1) = static_cast<qint16>(producer);
    const int destroyer = (e + 3) % 5;
    m_cut[0]->setText(QStringLiteral("Destroyer : ") + ElementNames(destroyer));
    ElementRelations(2) = static_cast<qint16>(destroyer);
    const int dissolver = (e + 1) % 5;
    m_cut[1]->setText(QStringLiteral("Dissolver : ") + ElementNames(dissolver));
    ElementRelations(3) = static_cast<qint16>(dissolver);
    for (QLabel *w : { element, direction }) {
        qvSetBackColour(w, DirectionBack(d));
        qvSetForeColour(w, text);
    }
    centreOverMain();
    // Rooms are added in table order, so a position in the list is also a row of RoomCheck.
    // checkRoom relies on this; sorting the list or adding an entry in front would give wrong
    // verdicts.
    for (int r = 0; r < 9; ++r)
        m_rooms->addItemData(RoomNames(r), r);
    // With no preset room (-1) the room numbered like the location is chosen. Along that diagonal
    // RoomCheck holds 2 for 0, 1, 2 and 7 and 0 for 3 to 6, so the starting choice is never an
    // inauspicious one.
    m_rooms->setListIndex(PresetRoom == -1 ? L : PresetRoom);
}

// Judges the selected room at this location and turns the advice round to match. For a good match
// the element and its producer are to be increased and the destroyer and dissolver decreased; for
// a bad one the two headings change places. With nothing selected the earlier verdict stays.
void QvPKLoc::checkRoom()
{
    const int r = m_rooms->listIndex();
    if (r < 0)
        return;
    const int v = roomVerdict(r, m_location);
    const bool bad = v == 1;
    // Both 0 and 2 count as good here; only the verdict text tells the best location from an
    // auspicious one.
    LocationInauspicious = bad ? 1 : 0;
    // Red goes with whatever is to be increased and blue with what is to be decreased. A kitchen
    // (5) at location 0 gives verdict 1, so the element lines turn blue under Decrease and the
    // destroyer lines red under Increase.
    const QvColour keep = bad ? Blue : Red;
    const QvColour cut = bad ? Red : Blue;
    m_verdict->setText(v == 2 ? QStringLiteral("Best Location")
            : bad             ? QStringLiteral("Inauspicious")
                              : QStringLiteral("Auspicious"));
    qvSetForeColour(m_verdict, keep);
    m_keepBox->setText(bad ? QStringLiteral("Decrease") : QStringLiteral("Increase"));
    qvSetForeColour(m_keepBox, keep);
    m_cutBox->setText(bad ? QStringLiteral("Increase") : QStringLiteral("Decrease"));
    qvSetForeColour(m_cutBox, cut);
    for (QLabel *l : m_keep)
        qvSetForeColour(l, keep);
    for (QLabel *l : m_cut)
        qvSetForeColour(l, cut);
}
