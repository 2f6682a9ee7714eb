/*
 * Shows a person's life as a row of twelve stages and as periods of elements and forces, with a
 * reading for one age. The constructor builds the labels and calls setAge with the current
 * person's age. A press on stages 1 to 10 goes through eventFilter to stageClicked, which turns
 * its place into an age and calls setAge again. setAge moves the marker, works out both rows from
 * the person's pillars and element counts, and copies the period's cells into the reading. Several
 * labels are found by object name, so those names must stay.
 */
#include "QvPictures.h"
#include "QvLife.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include "QvButtonPictures.h"
#include "QvControls.h"
#include "QvFortuneTables.h"
#include "QvGlobal.h"
#include "QvHelpers.h"
#include "QvMainAccess.h"
#include "QvPeople.h"
#include "QvPlatform.h"
#include "QvSymbolTables.h"

using namespace QvGlobal;
using QvRuntime::QvColour;
using QvRuntime::twipsToPixels;

namespace {
// Indexed by an element's count, capped at 4: 0 or 1 gives Good, 2 Excellent, 3 or more Most
// Auspicious.
const char *const RatingWords[5] = { "Good", "Good", "Excellent", "Most Auspicious", "Most Auspicious" };
const char *const ForceNames[5] = { "Fate", "Seal", "Official", "Wealth", "Opportunity" };
// Palette slots by force, and below by element. Both use the same five slots in a different order,
// so a force cell can share its colour with an element cell.
const int ForceSlot[5] = { 0, 2, 7, 1, 4 };
const int ElementSlot[5] = { 2, 0, 1, 7, 4 };
constexpr QvColour White = 0xFFFFFF;
// Colour values hold blue in the high byte and red in the low one, so 0x0000FF in the stage table
// is red and 0x00FFFF yellow.
constexpr QvColour Blue = 0xFF0000;

struct Stage {
    const char *caption;
    // A flag is needed because 0 is a real colour, black, and cannot mean "leave the default".
    bool ownBack;
    QvColour back;
    bool ownFore;
    QvColour fore;
};
const Stage Stages[12] = {
    { "Shou Ch'i", false, 0, false, 0 },
    { "T'ai", true, 0xFFFFFF, false, 0 },
    { "Yang", true, 0x00FFFF, false, 0 },
    { "Sheng ", true, 0xFFFF00, false, 0 },
    { "Mu Yu", true, 0x00FF00, false, 0 },
    { "Kuan Tai", true, 0x0000FF, true, 0x00FFFF },
    { "Lin Kuan", true, 0xFF0000, true, 0xFFFFFF },
    { "Wang", true, 0xFF00FF, false, 0 },
    { "Shuai", true, 0x004080, true, 0xFFFFFF },
    { "Ping", true, 0x808080, false, 0 },
    { "Ssu", true, 0x000000, true, 0xFFFFFF },
    { "Tsang ", false, 0, false, 0 },
};
// Mark k stands between stage k and stage k + 1, so stage i runs from mark i - 1 to mark i. The
// limits in setAge repeat these numbers from 2 on; stageClicked reads them back from the labels,
// so the two must agree.
const char *const AgeMarks[11] = { "0", "2", "5", "10", "18", "22", "45", "60", "70", "80", "100" };

// A text and the extra phrases that join it at some positions of a row.
struct Phrase {
    const char *text;
    // An initializer_list does not own its elements. They last here because the tables are
    // initialised in place at namespace scope; a Phrase assembled inside a function and kept would
    // point at dead storage.
    std::initializer_list<int> positions;
};
struct RowText {
    const char *text;
    std::initializer_list<Phrase> extras;
};
const RowText ElementTexts[5] = {
    { "Creativity, Health, Development", { { ", Family", { 4, 5, 0, 1 } }, { ", Marriage, Growing Food", { 1, 2 } } } },
    { "Nourishment, Warmth, Activity",
        { { ", Intellect, Education", { 0, 1 } }, { ", Manufacture, Farming", { 1, 2 } } } },
    { "Land, Buildings, Sympathy",
        { { ", Inheritance", { 4, 5, 0 } }, { ", Construction", { 1, 2 } }, { ", Property", { 2, 3 } } } },
    { "Business, Finance, Authority", { { ", Saving, Economy", { 4, 5, 0 } }, { ", Investment, Wealth", { 2, 3 } } } },
    { "Communication, Travel, Knowledge",
        { { ", Emigration, Exploration", { 0, 1 } }, { ", Writing, Education", { 2, 3 } } } },
};
const RowText ForceTexts[5] = {
    { "Destiny, Ambition, Success", { { ", Examinations", { 0, 1 } }, { ", Promotion", { 1, 2 } } } },
    { "Approval, Happiness, Health, Contentment, Achievement", {} },
    { "Fame, Publicity, Recognition", { { ", Nobility", { 0, 1 } }, { ", Honours", { 2, 3 } } } },
    { "Financial Success, Windfall", { { ", Inheritance", { 0, 1 } }, { ", Bequests", { 2, 3 } } } },
    { "New Direction, New Start", { { ", Family Tradition", { 0, 1 } }, { ", Career Success", { 1, 2 } } } },
};

// Appends, in table order, each extra whose positions include this one. The first element text at
// position 1 gets both ", Family" and ", Marriage, Growing Food"; at position 3 it stays as it is.
QString rowText(const RowText &t, int position)
{
    QString s = QString::fromLatin1(t.text);
    for (const Phrase &p : t.extras)
        for (int at : p.positions)
            if (at == position)
                s += QString::fromLatin1(p.text);
    return s;
}

void setColours(QWidget *w, QvColour back)
{
    qvSetBackColour(w, back);
    // White text goes only with exactly this blue; on other backgrounds the text is black.
    qvSetForeColour(w, back == Blue ? White : 0);
}

// Copies caption, background and text colour from one label to another.
void copyLook(const QLabel *from, QLabel *to)
{
    to->setText(from->text());
    QPalette p = to->palette();
    const QPalette f = from->palette();
    // Copied for all three groups, so the copy keeps its look when the window is inactive or
    // disabled.
    for (const auto role : { QPalette::Window, QPalette::WindowText })
        for (const auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
            p.setColor(group, role, f.color(group, role));
    to->setPalette(p);
    to->setAutoFillBackground(from->autoFillBackground());
}

// The age marker: a red pin pointing down at the stage row.
QPixmap markerPicture(int w, int h)
{
    QPixmap pm = QvPictures::sharpCanvas(QSize(w, h));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath pin;
    // The tip lies at 0.45 of the width, not the middle. setAge subtracts the same 0.45 to put the
    // tip on the age, so change both together.
    pin.moveTo(w * 0.45, h - 0.5);
    pin.lineTo(1, h * 0.35);
    // The negative sweep runs clockwise from the left side over the top to the right; closing the
    // path then draws the right edge down to the tip.
    pin.arcTo(QRectF(1, 0.5, w - 2, h * 0.6), 180, -180);
    pin.closeSubpath();
    p.setPen(QPen(QColor(120, 0, 0), 1.0));
    p.setBrush(QColor(220, 24, 24));
    p.drawPath(pin);
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(w * 0.5, h * 0.3), w * 0.16, w * 0.16);
    return pm;
}

QLabel *boldLabel(QWidget *parent, const QString &name, int l, int t, int w, int h, const QString &text = QString())
{
    QLabel *label = qvLabel(parent, name, l, t, w, h, text);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

// Layout in twips. Twelve stages of 810 make 9720, which leaves 240 on each side of the 10200 wide
// window; five columns of 1800 and the narrow one make 9480.
constexpr int RowLeft = 240;
constexpr int StageTwips = 810;
constexpr int ColumnTwips = 1800;
constexpr int NarrowTwips = 480;
} // namespace

QvLife::QvLife(QWidget *parent)
    : QvDialog(QStringLiteral("QvLife"), parent)
{
    setClientTwips(10200, 7680);
    qvLabel(this, QStringLiteral("Label8"), RowLeft, 120, 9720, 255,
        QStringLiteral("Your Life Line shows your Fortune at each Age. It is determined from the Elements and Animals "
                       "of your Date of Birth."));

    // The stages of life, with the age marks at their borders.
    m_marker = new QvImage(this);
    m_marker->setObjectName(QStringLiteral("Image1"));
    qvPlaceTwips(m_marker, RowLeft, 480, 300, 420);
    m_marker->setPixmap(markerPicture(twipsToPixels(300), twipsToPixels(420)));
    for (int i = 0; i < 12; ++i) {
        m_stage[i] = new QLabel(QString::fromLatin1(Stages[i].caption), this);
        m_stage[i]->setObjectName(qvArrayName(QStringLiteral("Label1"), i));
        m_stage[i]->setAlignment(Qt::AlignCenter);
        m_stage[i]->setFrameStyle(QFrame::Box | QFrame::Plain);
        qvPlaceTwips(m_stage[i], RowLeft + i * StageTwips, 900, StageTwips, 375);
        if (Stages[i].ownBack)
            qvSetBackColour(m_stage[i], Stages[i].back);
        if (Stages[i].ownFore)
            qvSetForeColour(m_stage[i], Stages[i].fore);
        // The first and last stages lack an age mark on one side, so no age can be worked out from
        // a click on them.
        if (i != 0 && i != 11) {
            m_stage[i]->installEventFilter(this);
            m_stage[i]->setCursor(Qt::PointingHandCursor);
        }
    }
    // The marker was created before the stage labels, and later siblings are stacked above earlier
    // ones.
    m_marker->raise();
    for (int k = 0; k < 11; ++k) {
        m_mark[k] = new QLabel(QString::fromLatin1(AgeMarks[k]), this);
        m_mark[k]->setObjectName(qvArrayName(QStringLiteral("Label12"), k));
        m_mark[k]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // The label is 480 wide, so starting 240 to the left centres the number on the border
        // between two stages.
        qvPlaceTwips(m_mark[k], RowLeft + (k + 1) * StageTwips - 240, 1290, 480, 240);
    }
    qvLabel(this, QStringLiteral("Label11"), RowLeft, 1590, 9720, 255,
        QStringLiteral("The Readings are based on your current Age, but you can see them for other years, by clicking "
                       "on the labels at the top."));

    // The element row and the forces row over the periods of life: the first
    // column is position 5, then 0 to 3, and the narrow cell 4 at the right.
    boldLabel(
        this, QStringLiteral("Label7"), RowLeft, 1980, 6000, 255, QStringLiteral("The Influence of the Elements"));
    const int columnOfPosition[6] = { 1, 2, 3, 4, 5, 0 };
    // Position 5 starts at 240 twips and position 4, in the last column, at 240 + 5 * 1800 = 9240.
    const auto cellLeft = [&](int pos) { return RowLeft + columnOfPosition[pos] * ColumnTwips; };
    const auto cellWidth = [](int pos) { return pos == 4 ? NarrowTwips : ColumnTwips; };
    m_mark[14] = qvLabel(this, QStringLiteral("Label12(14)"), RowLeft, 2280, 600, 240, QStringLiteral("Age:"));
    // These ages are the borders of the periods in setAge: column 0 ends at 2, column 1 at 14,
    // column 2 at 41 and column 3 at 73. Text and limits must be changed together.
    const struct {
        int index;
        const char *text;
        int column;
    } periodMarks[4] = { { 15, "2", 1 }, { 11, "14", 2 }, { 12, "41", 3 }, { 13, "73", 4 } };
    for (const auto &m : periodMarks) {
        m_mark[m.index] = new QLabel(QString::fromLatin1(m.text), this);
        m_mark[m.index]->setObjectName(qvArrayName(QStringLiteral("Label12"), m.index));
        m_mark[m.index]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        qvPlaceTwips(m_mark[m.index], RowLeft + m.column * ColumnTwips - 240, 2280, 480, 240);
    }
    for (int pos = 0; pos < 5; ++pos) {
        m_elementPicture[pos] = new QvImage(this);
        m_elementPicture[pos]->setObjectName(qvArrayName(QStringLiteral("Image7"), pos));
        m_elementPicture[pos]->setStretch(true);
        // Picture 4 stands in the first column, whose position (5) has none of its own.
        const int left = pos == 4 ? cellLeft(5) : cellLeft(pos);
        qvPlaceTwips(m_elementPicture[pos], left + (ColumnTwips - 540) / 2, 2520, 540, 540);
        connect(m_elementPicture[pos], &QvImage::doubleClicked, this, [this, pos] {
            DetailKind = 0;
            // Read at the time of the double click, since setAge fills the elements only after
            // this connection is made.
            DetailIndex = m_positionElements(pos);
            QvWindows::showModal(QStringLiteral("QvDetail"), this);
        });
    }
    for (int pos = 0; pos < 6; ++pos) {
        m_cell[pos] = new QLabel(this);
        m_cell[pos]->setObjectName(qvArrayName(QStringLiteral("Label2"), pos));
        m_cell[pos]->setAlignment(Qt::AlignCenter);
        m_cell[pos]->setFrameStyle(QFrame::Box | QFrame::Plain);
        qvPlaceTwips(m_cell[pos], cellLeft(pos), 3120, cellWidth(pos), 345);
        // The force cell of a position has the position's index plus 12; setAge relies on this
        // offset.
        m_cell[12 + pos] = new QLabel(this);
        m_cell[12 + pos]->setObjectName(qvArrayName(QStringLiteral("Label2"), 12 + pos));
        m_cell[12 + pos]->setAlignment(Qt::AlignCenter);
        m_cell[12 + pos]->setFrameStyle(QFrame::Box | QFrame::Plain);
        qvPlaceTwips(m_cell[12 + pos], cellLeft(pos), 3840, cellWidth(pos), 345);
    }
    boldLabel(this, QStringLiteral("Label6"), RowLeft, 3540, 6000, 255,
        QStringLiteral("The Aspects of Destiny (The Five Forces)"));

    // The reading of the age.
    auto *rule = new QFrame(this);
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    qvPlaceTwips(rule, RowLeft, 4320, 9720, 30);
    m_stage[12] = new QLabel(this);
    m_stage[12]->setObjectName(QStringLiteral("Label1(12)"));
    m_stage[12]->setAlignment(Qt::AlignCenter);
    m_stage[12]->setFrameStyle(QFrame::Box | QFrame::Plain);
    qvPlaceTwips(m_stage[12], RowLeft, 4440, 1200, 375);
    QLabel *heading
        = boldLabel(this, QStringLiteral("Label3"), 1560, 4470, 8400, 345, QStringLiteral(" Reading at Age : "));
    heading->setFont(qvFont(QStringLiteral("MS Sans Serif"), 12, true));

    const int top = 4950;
    boldLabel(this, QStringLiteral("Label17"), RowLeft, top, 4740, 285);
    boldLabel(this, QStringLiteral("Label15"), RowLeft, top + 360, 4740, 255);
    qvLabel(this, QStringLiteral("Label18"), RowLeft, top + 615, 4740, 480);
    boldLabel(this, QStringLiteral("Label16"), RowLeft, top + 1170, 4740, 255);
    qvLabel(this, QStringLiteral("Label19"), RowLeft, top + 1425, 4740, 480);

    // The period's element and force cells, copies of the row cells.
    for (const int k : { 7, 6 }) {
        // Cell 7 shows the period's element and cell 6, lower down, its force.
        m_cell[k] = new QLabel(this);
        m_cell[k]->setObjectName(qvArrayName(QStringLiteral("Label2"), k));
        m_cell[k]->setAlignment(Qt::AlignCenter);
        m_cell[k]->setFrameStyle(QFrame::Box | QFrame::Plain);
        qvPlaceTwips(m_cell[k], 5160, k == 7 ? top : top + 780, 1380, 345);
    }
    qvLabel(this, QStringLiteral("Label4"), 6660, top, 3300, 720);
    qvLabel(this, QStringLiteral("Label5"), 6660, top + 780, 3300, 720);
    boldLabel(this, QStringLiteral("Label9"), 5160, top + 1560, 4800, 255);
    qvLabel(this, QStringLiteral("Label10"), 5160, top + 1815, 4800, 480);

    auto *info = new QvPictureButton(this);
    info->setObjectName(QStringLiteral("SSCommand6"));
    info->setToolTip(QStringLiteral("Feng Shui Information"));
    qvPlaceTwips(info, RowLeft, 7020, 525, 525);
    info->setPicture(QvButtonPictures::information(28));
    wireOpener(info, QStringLiteral("QvCycle"));
    auto *close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("Command2"));
    qvPlaceTwips(close, 8520, 7080, 1440, 405);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    // Load.
    setWindowTitle(QStringLiteral("Chinese Life Cycle for ") + FirstName(CurrentPerson) + QStringLiteral(" ")
        + Surname(CurrentPerson));
    // Must come after all labels exist: setAge looks several up by object name and uses the result
    // without a check for null.
    setAge(Age(CurrentPerson));
    centreOverMain();
}

// Refreshes everything that depends on the age. The element and force rows come from the person's
// data alone, so another age moves the marker and changes the reading but leaves those rows the
// same.
void QvLife::setAge(int age)
{
    // A person born after today has a negative age: shown as a newborn.
    if (age < 0)
        age = 0;
    // Called after the clamp, because a negative age would give a negative remainder and so a
    // negative table row.
    showLuckyStarAndGod(age);

    int period;
    // The period is a position in the rows, not a column: the first column is 5. Position 4, the
    // narrow cell, is never chosen. Age 30 gives position 1.
    if (age < 2)
        period = 5;
    else if (age < 14)
        period = 0;
    else if (age < 41)
        period = 1;
    else if (age < 73)
        period = 2;
    else
        period = 3;

    const int upper[10] = { 2, 5, 10, 18, 22, 45, 60, 70, 80, 100 };
    // Stage 10 is preset for ages of 100 and over, which are below none of the limits. Age 30 is
    // first below 45, at k = 5, so it gets stage 6.
    int stage = 10;
    for (int k = 0; k < 10; ++k) {
        if (age < upper[k]) {
            stage = k + 1;
            break;
        }
    }
    // Stage 1 has no limit before it and starts at 0. Stage 6 runs from upper[4] = 22 to upper[5]
    // = 45.
    const int lo = stage == 1 ? 0 : upper[stage - 2];
    const int hi = upper[stage - 1];
    // Beyond 100 the marker and the heading use 90, halfway through the last stage of 80 to 100;
    // the star and god above still use the full age.
    const int shown = age > 100 ? 90 : age;

    // The part of the stage already lived: age 30 in 22 to 45 gives 8 / 23, about 0.35, so the pin
    // points about a third of the way across the label.
    const float ratio = static_cast<float>(shown - lo) / static_cast<float>(hi - lo);
    QLabel *at = m_stage[stage];
    const double left = at->x() + at->width() * double(ratio) - m_marker->width() * 0.45;
    m_marker->move(static_cast<int>(QvRuntime::roundHalfEven(left)), m_marker->y());
    m_marker->setToolTip(FirstName(CurrentPerson) + QStringLiteral(" Aged ") + QString::number(shown));
    findChild<QLabel *>(QStringLiteral("Label3"))
        ->setText(QStringLiteral(" Reading at Age ") + QString::number(shown) + QStringLiteral("  (") + at->text()
            + QStringLiteral(" ") + QString::number(lo) + QStringLiteral(" to ") + QString::number(hi)
            + QStringLiteral(")"));
    copyLook(at, m_stage[12]);

    // The first element of the row, from the year stem and the month branch.
    const int yearStem = PillarStems(0);
    // The element steps back by one each time v runs past 6, and v starts at 4 for an even stem
    // and 1 for an odd one. Stem 4 with branch 3 starts at e = 2, v = 4; four steps take v through
    // 5, 6, 1 and 2, so e ends at 1.
    int e = yearStem / 2;
    int v = yearStem % 2 == 0 ? 4 : 1;
    for (int k = 0; k < PillarBranches(1) + 1; ++k) {
        ++v;
        if (v == 7) {
            v = 1;
            --e;
        }
    }
    // With branches up to 11 the loop steps back at most twice, so e is no lower than -2 and one
    // addition brings it into 0 to 4.
    if (e < 0)
        e += 5;

    int rating[6] = { 0, 0, 0, 0, 0, 0 };
    int pos = 1;
    int yearPos = 0;
    // Visits the positions in the order 1, 2, 3, 4, 5, 0. The element moves on at each step except
    // from 4 to 5, so those two share one. Starting at element 1, positions 1 to 4 get 1, 2, 3, 4,
    // position 5 gets 4 again and position 0 gets 0.
    for (int pass = 0; pass < 6; ++pass) {
        // Positions 0 to 4 hold each element once, so there is a single match; position 5 only
        // repeats position 4.
        if (pos != 5 && e == YearAnimalElement)
            yearPos = pos;
        const int n = ElementCounts(e);
        // Capped because the rating is an index into the five RatingWords. The cell itself shows
        // the full count.
        rating[pos] = n > 4 ? 4 : n;
        m_positionElements(pos) = static_cast<qint16>(e);
        // The narrow cell carries only its colour and tooltip.
        if (pos != 4)
            m_cell[pos]->setText(ElementNames(e) + QStringLiteral(" [") + QString::number(n) + QStringLiteral("]"));
        // There are five pictures for six positions. Picture 4 stands over position 5, which is
        // right because both have the same element.
        if (pos != 5) {
            m_elementPicture[pos]->setPixmap(QvMain::storePicture(QStringLiteral("Image7"), e));
            m_elementPicture[pos]->setToolTip(
                ElementNames(e) + QStringLiteral(" : ") + ElementTitles(e) + QStringLiteral(" - ") + ElementTraits(e));
        }
        m_cell[pos]->setToolTip(QString::fromLatin1(RatingWords[rating[pos]]) + QStringLiteral(" Time for ")
            + rowText(ElementTexts[e], pos));
        setColours(m_cell[pos], PaletteColour(ElementSlot[e]));
        ++pos;
        if (pos != 5)
            ++e;
        if (e == 5)
            e = 0;
        if (pos == 6)
            pos = 0;
    }

    // Fate stands above the year animal's element.
    int r = 12 + yearPos;
    int f = 0;
    // Runs round the force cells from 12 + yearPos, wrapping from 17 to 12. With yearPos 2, cells
    // 14 to 17 get forces 0, 1, 2, 2 and cells 12 and 13 get 3 and 4.
    for (int pass = 0; pass < 6; ++pass) {
        if (r != 16)
            m_cell[r]->setText(QString::fromLatin1(ForceNames[f]));
        // A force has no rating of its own; it takes that of the element at the same position.
        m_cell[r]->setToolTip(QString::fromLatin1(RatingWords[rating[r - 12]]) + QStringLiteral(" Time for ")
            + rowText(ForceTexts[f], r - 12));
        setColours(m_cell[r], PaletteColour(ForceSlot[f]));
        ++r;
        // Cell 17 repeats the force of cell 16, just as position 5 repeats the element of position
        // 4.
        if (r != 17)
            ++f;
        if (f == 5)
            f = 0;
        if (r == 18)
            r = 12;
    }

    const int element = m_positionElements(period);
    // The tooltips double as the source of the reading text, so this has to follow both loops. A
    // change to a tooltip's wording changes the reading as well.
    findChild<QLabel *>(QStringLiteral("Label4"))
        ->setText(ElementNames(element) + QStringLiteral(" : ") + m_cell[period]->toolTip());
    copyLook(m_cell[period], m_cell[7]);
    findChild<QLabel *>(QStringLiteral("Label5"))->setText(m_cell[12 + period]->toolTip());
    copyLook(m_cell[12 + period], m_cell[6]);
    findChild<QLabel *>(QStringLiteral("Label9"))
        ->setText(QStringLiteral("The Characteristics of your Personality : ") + ElementTitles(element));
    findChild<QLabel *>(QStringLiteral("Label10"))->setText(ElementTraits(element));
}

void QvLife::showLuckyStarAndGod(int age)
{
    const auto set = [this](const char *name, const QString &text) {
        findChild<QLabel *>(QString::fromLatin1(name))->setText(text);
    };
    set("Label17", QStringLiteral("Aged ") + QString::number(age) + QStringLiteral(" Years Old"));
    // Stars repeat every 9 years and gods every 12: age 30 takes star row 3 and god row 6. Each
    // row holds a name, a colon and its text, which are split over two labels.
    const int s = age % 9;
    set("Label15", QStringLiteral("Lucky Star : ") + TextBeforeColon(LuckyStars(s)));
    set("Label18", TextAfterColon(LuckyStars(s)));
    const int g = age % 12;
    set("Label16", QStringLiteral("Lucky God : ") + TextBeforeColon(LuckyGods(g)));
    set("Label19", TextAfterColon(LuckyGods(g)));
}

bool QvLife::eventFilter(QObject *watched, QEvent *event)
{
    // QLabel has no clicked signal, so presses on the stages are caught here. Returning true ends
    // the handling of the press; other events go on to the base class.
    if (event->type() == QEvent::MouseButtonPress) {
        for (int i = 1; i <= 10; ++i) {
            if (watched == m_stage[i]) {
                stageClicked(i, static_cast<QMouseEvent *>(event)->position().x());
                return true;
            }
        }
    }
    return QvDialog::eventFilter(watched, event);
}

// Turns a press, measured from the left edge of the label, into an age by its share of the stage's
// width, then shows that age.
void QvLife::stageClicked(int stage, double xPixels)
{
    const int lo = m_mark[stage - 1]->text().toInt();
    const int hi = m_mark[stage]->text().toInt();
    // Measured in twips, as the stage widths are designed.
    const double twipsPerPixel = static_cast<double>(QvRuntime::pixelsToTwips(1000)) / 1000.0;
    // Width and offset are scaled by the same factor, so their ratio holds at any screen density.
    const long long xi = QvRuntime::roundHalfEven(xPixels * twipsPerPixel);
    const double width = m_stage[stage]->width() * twipsPerPixel;
    // In stage 6, 22 to 45, a press 405 twips into a width of 810 gives 23 * 405 / 810 = 11.5,
    // rounded to the even 12, so age 34. Near the right edge the result can be 45, which setAge
    // counts to the next stage.
    const long long age = lo + QvRuntime::roundHalfEven(static_cast<double>((hi - lo) * xi) / width);
    setAge(static_cast<int>(age));
}
