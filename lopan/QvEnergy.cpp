/*
 * Turns a building year into its 20-year period and shows how the energy level moves over nine
 * consecutive periods. The constructor builds the controls, fills the year list and picks a
 * starting year, taken from an open Lo Pan window if there is one. A choice in the list runs
 * yearChanged, which looks up the period, fills the era and cycle labels and passes the period
 * number to showEnergyCycle. That method redraws the nine columns from the fixed tables below and
 * moves the white box to the column holding today's year.
 */
#include "QvEnergy.h"

#include <QLabel>
#include <QPushButton>

#include "QvControls.h"
#include "QvGlobal.h"
#include "QvLoPanRules.h"
#include "QvPlatform.h"

using namespace QvGlobal;
using QvRuntime::rgbColour;

namespace {
// A level is an index into both this table and LevelColours, so the two must keep the same order.
// showEnergyCycle prints just the first letter of a name, which works because the seven initials
// differ.
const char *const LevelNames[7] = { "Highest", "Good", "Rising", "Falling", "Neutral", "Dead", "Bad" };
const QvColour LevelColours[7] = { 0x0000FF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xC0C0C0, 0x808080, 0x000000 };
// By building period 1..9: digit s is the level of the period ruled by star s.
const char *const LevelRows[9] = { "032111111", "203555425", "420365325", "112032411", "555203555", "111120311",
    "542552035", "111111203", "355455420" };

// Callers that need a heading instead of a centred value override the alignment afterwards.
QLabel *framed(QWidget *parent, const QString &name, int l, int t, int w, int h, const QString &text = QString())
{
    QLabel *label = qvLabel(parent, name, l, t, w, h, text);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAlignment(Qt::AlignCenter);
    return label;
}
} // namespace

// The level must lie in 0 to 6, the range of digits found in LevelRows.
QString QvEnergy::levelName(int level)
{
    return QString::fromLatin1(LevelNames[level]);
}

QvColour QvEnergy::levelColour(int level)
{
    return LevelColours[level];
}

// Both arguments count from 1 to 9 and are shifted to zero-based positions. For period 7 and star
// 8 the row is "542552035" and its eighth digit is 3, which is Falling. A building's own star
// gives 0, Highest, in each of the nine rows.
int QvEnergy::level(int period, int star)
{
    return LevelRows[period - 1][star - 1] - '0';
}

// The year list is filled and positioned last, after the labels that yearChanged writes to have
// been created.
QvEnergy::QvEnergy(QWidget *parent)
    : QvDialog(QStringLiteral("QvEnergy"), parent)
{
    setWindowTitle(QStringLiteral("Earth Base Energy Cycle"));
    setClientTwips(8595, 3615);
    qvSetBackColour(this, 0xC0FFC0);
    QFont bold = font();
    bold.setBold(true);

    qvLabel(this, QStringLiteral("Label1"), 120, 135, 1860, 255, QStringLiteral("Select Year of Building"));
    m_years = new QvComboBox(this);
    m_years->setObjectName(QStringLiteral("Combo1"));
    qvPlaceTwips(m_years, 1995, 75, 1110, 330);
    qvSetForeColour(m_years, rgbColour(0, 0, 255));
    connect(m_years, &QvComboBox::listClicked, this, &QvEnergy::yearChanged);
    m_era = framed(this, QStringLiteral("Label41"), 3225, 75, 1230, 330, QStringLiteral("Middle Era"));
    m_era->setFont(bold);
    m_cycle = framed(this, QStringLiteral("Label51"), 4530, 75, 1335, 330, QStringLiteral("Seventh Cycle"));
    for (QLabel *l : { m_era, m_cycle })
        qvSetBackColour(l, 0xFFFFFF);

    QLabel *frame
        = framed(this, QStringLiteral("Label6"), 120, 495, 5745, 1545, QStringLiteral("Earth Base Energy Cycle"));
    frame->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    frame->setFont(bold);
    qvSetBackColour(frame, 0xC0E0FF);
    qvSetForeColour(frame, rgbColour(0, 0, 255));
    // The box is created before the column labels because Qt stacks later siblings on top; created
    // after them, its white background would cover them. Its width of 615 is a column's 555 plus
    // 30 twips on either side, which is why showEnergyCycle moves it to 30 left of a column.
    m_marker = framed(this, QStringLiteral("Label12"), 2010, 795, 615, 1050);
    qvSetBackColour(m_marker, 0xFFFFFF);
    for (int i = 0; i < 9; ++i) {
        const int left = 240 + 600 * i;
        m_star[i] = framed(this, qvArrayName(QStringLiteral("Label7"), i), left, 840, 555, 300);
        m_star[i]->setFont(bold);
        qvSetBackColour(m_star[i], 0xFFFFFF);
        m_level[i] = framed(this, qvArrayName(QStringLiteral("Label10"), i), left, 1170, 555, 345);
        m_level[i]->setFont(bold);
        m_firstYear[i] = qvLabel(this, qvArrayName(QStringLiteral("Label11"), i), left, 1545, 555, 240);
        m_firstYear[i]->setAlignment(Qt::AlignCenter);
        qvSetForeColour(m_firstYear[i], rgbColour(0, 0, 255));
    }

    QLabel *legend
        = framed(this, QStringLiteral("Label8"), 120, 2130, 5745, 945, QStringLiteral("Energy Cycle Legend"));
    legend->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    legend->setFont(bold);
    qvSetBackColour(legend, 0xC0FFFF);
    for (int k = 0; k < 7; ++k) {
        QLabel *swatch = framed(this, qvArrayName(QStringLiteral("Label2"), k), 300 + 780 * k, 2415, 600, 285);
        qvSetBackColour(swatch, LevelColours[k]);
        // These captions stay empty here and are filled at the end of the constructor, which finds
        // them again by object name, so the name must match in both places.
        QLabel *name = qvLabel(this, qvArrayName(QStringLiteral("Label3"), k), 240 + 780 * k, 2745, 720, 255);
        name->setAlignment(Qt::AlignCenter);
    }

    auto *help = new QPushButton(QStringLiteral("&Help >>"), this);
    help->setObjectName(QStringLiteral("Command2"));
    qvPlaceTwips(help, 2880, 3180, 1395, 375);
    auto *close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("Command1"));
    qvPlaceTwips(close, 4470, 3180, 1395, 375);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    m_instructions = framed(this, QStringLiteral("Label71"), 6030, 75, 2565, 3480, QStringLiteral("Instructions"));
    m_instructions->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_instructions->setFont(bold);
    qvSetBackColour(m_instructions, 0xFFFFFF);
    const char *texts[3] = {
        "The diagram shows how the energy of a building flows from the period in which it was begun through the "
        "eight 20-year periods that follow.",
        "The cycle rests on the ruling star of each period: the building is strongest in its own period and rises "
        "or falls as other stars rule.",
        "Use it to judge the best time to live in a house, or when to move or renew it.",
    };
    // The running top is in pixels, unlike the twips used for placing, because the text heights
    // are measured in pixels.
    int top = QvRuntime::twipsToPixels(360);
    for (const char *t : texts) {
        QLabel *l = qvLabel(m_instructions, QString(), 90, 0, 2385, 1020, QString::fromLatin1(t));
        // The panel's bold font would otherwise be inherited. The plain font has to be set before
        // heightForWidth measures the text.
        l->setFont(font());
        l->setGeometry(l->x(), top, l->width(), l->heightForWidth(l->width()));
        top += l->height() + 10;
    }
    setupHelpToggle(help, 5985, 8715);
    // Qt runs slots in the order they were connected, so anything setupHelpToggle hooks to this
    // button runs before helpShown is read here.
    connect(help, &QPushButton::clicked, this, [this] { m_instructions->setVisible(helpShown()); });

    // Load, in its order.
    centreOverMain();
    const int thisYear = QvSystem::today().year();
    for (int y = 1700; y <= thisYear + 20; ++y)
        m_years->addItemData(QString::number(y), y);
    // The list ends 20 years after this one, so the current year is the 21st entry from the end.
    // With 2024 as this year there are 345 entries, and index 324 is 1700 + 324 = 2024.
    int start = m_years->count() - 21;
    // An index can be copied straight from the Lo Pan window's list because both lists begin at
    // 1700 and hold one entry a year.
    if (QDialog *loPan = QvLoPanRules::FindLoPan(this))
        if (auto *list = loPan->findChild<QvComboBox *>(QStringLiteral("Combo1")))
            start = list->listIndex();
    m_years->setListIndex(start);
    for (int k = 0; k < 7; ++k)
        findChild<QLabel *>(qvArrayName(QStringLiteral("Label3"), k))->setText(levelName(k));
    applyInitialHelp();
    m_instructions->setVisible(helpShown());
}

// With nothing selected the labels and columns stay as they were. The year comes from the list
// position, so the list must start at 1700 and have no gaps.
void QvEnergy::yearChanged()
{
    if (m_years->listIndex() == -1)
        return;
    const QvLoPanRules::Period p = QvLoPanRules::PeriodOfYear(1700 + m_years->listIndex());
    m_era->setText(p.era);
    m_cycle->setText(p.cycle);
    showEnergyCycle(p.period);
}

// Expects a period of 1 to 9. Column 0 is the building's own period, and each further column is 20
// years and one star later.
void QvEnergy::showEnergyCycle(int period)
{
    int star = period;
    // Period 1 starts in 1864 and period 7 in 1984, so a period 7 building gets columns starting
    // in 1984, 2004, 2024 and so on up to 2144.
    int first = 1844 + 20 * period;
    const int thisYear = QvSystem::today().year();
    bool marked = false;
    for (int i = 0; i < 9; ++i) {
        m_star[i]->setText(QString::number(star));
        m_star[i]->setToolTip(QStringLiteral("%1 : %2").arg(first).arg(first + 19));
        // Both end years count as inside. The spans do not overlap, so at most one column matches:
        // with period 7 and the year 2030 it is the third, 2024 to 2043.
        if (first <= thisYear && thisYear <= first + 19) {
            m_marker->move(m_star[i]->x() - QvRuntime::twipsToPixels(30), m_marker->y());
            marked = true;
        }
        m_firstYear[i]->setText(QString::number(first));
        first += 20;
        const int lv = level(period, star);
        qvSetBackColour(m_level[i], LevelColours[lv]);
        // Dark levels carry their initial in white so it can be read.
        qvSetForeColour(m_level[i], lv >= 5 ? 0xFFFFFF : 0);
        m_level[i]->setToolTip(levelName(lv));
        m_level[i]->setText(levelName(lv).left(1));
        // Stars run 1 to 9 with no zero, so 9 is followed by 1; a period 7 building passes through
        // 7, 8, 9, 1, 2 and ends at 6.
        star = star == 9 ? 1 : star + 1;
    }
    // No column holds this year: no box rather than one on a wrong column.
    m_marker->setVisible(marked);
}
