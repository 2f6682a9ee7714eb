/*
 * Holds the introduction to the I Ching and two ways of casting a hexagram, by coins and by yarrow
 * stalks. Both casts fill m_castLines from the bottom line up, 1 for yang and 0 for yin, and
 * linesToHexagram turns the six lines into the index left in CastResult, where -1 stands for no
 * cast. The coin dialog counts down six throws on one button. The yarrow dialog repeats fifteen
 * steps for each line; the step buttons, "Next" and the timer of "Cycle" and "Fast" meet in
 * runStep, which accepts only the step that is due.
 */
#include "QvCasting.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "QvControls.h"
#include "QvDivinationArt.h"
#include "QvGlobal.h"
#include "QvHexagramTexts.h"
#include "QvIChing.h"
#include "QvSystem.h"
#include "QvTrigramTables.h"

using namespace QvGlobal;
using QvRuntime::QvColour;
using QvRuntime::twipsToPixels;

namespace {
using QvColours::LightOrange;
using QvColours::LightYellow;

QSize twipsSize(int w, int h)
{
    return QSize(twipsToPixels(w), twipsToPixels(h));
}

// The decorative panel on the left of the casting dialogs: a column of cloud
// bands with the wind and water seals in it. The height is shared out in equal
// slots close to a band's 480 twips; each seal takes two slots of its own, so
// no seal covers a band and no band is cut by the panel's edge.
void decorativePanel(QWidget *parent, int height)
{
    // The height decides the number of slots: 3780 twips give 7.875, rounded to 8, and 5850 give
    // 12. At least 6 are needed, as the first band and the two seals fill five and one band is to
    // follow below.
    auto *panel = new QvPanel(parent, QvPanel::Raised);
    panel->setObjectName(QStringLiteral("SSPanel1"));
    qvPlaceTwips(panel, 0, 0, 1095, height);
    qvSetBackColour(panel, 0x1418A0); // deep red
    const int count = std::max(6, qRound(height / 480.0));
    const int width = twipsToPixels(1095);
    const int bottom = twipsToPixels(height);
    // Each edge is rounded from the whole height, so neighbouring slots share it and leave no gap.
    // With bottom 252 and count 8 the first edges are 0, 32, 63 and 95, and the slots are 32, 31
    // and 32 high.
    const auto edge = [&](int k) { return qRound(double(bottom) * k / count); };
    // Slot 0 a band, slots 1 and 2 the wind seal, 3 and 4 the water seal, then bands.
    for (int k = 0; k < count; k = k == 0 ? 5 : k + 1) {
        auto *b = new QLabel(panel);
        b->setPixmap(QvDivinationArt::band(QSize(width, edge(k + 1) - edge(k))));
        b->setGeometry(0, edge(k), width, edge(k + 1) - edge(k));
    }
    static const char *const tips[2] = { "Feng - 'Wind'", "Shui - 'Water'" };
    const int sealPx = twipsToPixels(720);
    for (int k = 0; k < 2; ++k) {
        auto *seal = new QLabel(panel);
        seal->setPixmap(QvDivinationArt::seal(k, sealPx));
        seal->setToolTip(QString::fromLatin1(tips[k]));
        // Seal 0 gets the room from edge 1 to edge 3 and seal 1 from edge 3 to edge 5; each is
        // centred in its room.
        const int top = edge(1 + 2 * k), room = edge(3 + 2 * k) - top;
        seal->setGeometry((width - sealPx) / 2, top + (room - sealPx) / 2, sealPx, sealPx);
    }
}

int linesToHexagram(const QvRuntime::QvArray<qint16> &lines)
{
    const int lower = QvIChingShared::LinesToTrigram(lines(0) + 2 * lines(1) + 4 * lines(2));
    const int upper = QvIChingShared::LinesToTrigram(lines(3) + 2 * lines(4) + 4 * lines(5));
    return HexagramTable(upper, lower);
}
} // namespace

// --- the splash ---

QvThrow::QvThrow(QWidget *parent)
    : QvDialog(QStringLiteral("QvThrow"), parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setClientTwips(4425, 2910);
    auto *background = new QLabel(this);
    background->setObjectName(QStringLiteral("Picture1"));
    background->setPixmap(QvDivinationArt::silk(twipsSize(4425, 2910)));
    qvPlaceTwips(background, 0, 0, 4425, 2910);

    const int panelHeight = 2910;
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Picture2"));
    panel->setAutoFillBackground(true);
    qvSetBackColour(panel, 0x1418A0);
    qvPlaceTwips(panel, 0, 0, 1215, panelHeight);

    // A border column of cloud bands down the panel's left edge, each below the
    // one before, from under the wind seal in the corner to the band at the
    // bottom, so that neither covers part of a scroll.
    const int sealTwips = 600, bottomTwips = 240;
    // The height left for the strips is 2910 - 600 - 240 = 2070 twips. Whole-number division by 8
    // gives 258 each, 2064 together, so the column ends just above the bottom band.
    const QSize strip = twipsSize(165, (panelHeight - sealTwips - bottomTwips) / 8);
    int y = twipsToPixels(sealTwips);
    for (int k = 0; k < 8; ++k) {
        auto *d = new QLabel(panel);
        d->setObjectName(qvArrayName(QStringLiteral("Image2"), k));
        // The band is drawn lying down, with width and height swapped, and then turned by 90
        // degrees to fit the upright strip.
        QPixmap pm = QvDivinationArt::band(QSize(strip.height(), strip.width()));
        d->setPixmap(pm.transformed(QTransform().rotate(90)));
        d->setScaledContents(true);
        d->setGeometry(0, y, strip.width(), strip.height());
        y += strip.height();
    }
    auto *top = new QLabel(panel);
    top->setObjectName(QStringLiteral("Image1"));
    top->setPixmap(QvDivinationArt::seal(0, twipsToPixels(sealTwips)));
    top->setToolTip(QStringLiteral("Feng - 'Wind'"));
    top->move(0, 0);
    // On a dense screen the pixmap has more pixels than its size on screen, so the label takes the
    // device-independent size.
    top->resize(top->pixmap().deviceIndependentSize().toSize());

    // The whole sentence between the seal and the button: the width beside
    // the band, and a smaller font.
    QLabel *oracle = qvLabel(panel, QStringLiteral("Label1"), 180, 615, 1020, 1320,
        QStringLiteral("The I Ching is an ancient Chinese Oracle using 64 Hexagrams to give you a reading to "
                       "interpret."));
    oracle->setFont(qvFont(QStringLiteral("MS Sans Serif"), 6.75));
    oracle->setAlignment(Qt::AlignCenter);
    qvSetForeColour(oracle, 0x80FFFF);

    const QSize bottomSize = twipsSize(1215, bottomTwips);
    auto *bottom = new QLabel(panel);
    bottom->setObjectName(QStringLiteral("Image3"));
    bottom->setPixmap(QvDivinationArt::band(bottomSize));
    // On the panel's bottom edge, whole.
    bottom->setGeometry(0, twipsToPixels(panelHeight) - bottomSize.height(), bottomSize.width(), bottomSize.height());

    auto *go = new QvPictureButton(panel);
    go->setObjectName(QStringLiteral("SSCommand1"));
    go->setToolTip(QStringLiteral("Click here to Exit from program"));
    go->setPicture(QvDivinationArt::coin(true, 30));
    go->setText(QStringLiteral("Throw"));
    go->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    const QSize goSize = twipsSize(720, 720);
    // Stands directly on the bottom band. In twips its top is 2910 - 720 - 240 = 1950, just below
    // the sentence, which ends at 1935.
    go->setGeometry(twipsToPixels(300), twipsToPixels(panelHeight) - goSize.height() - bottomSize.height(),
        goSize.width(), goSize.height());
    // Closes with the accepted result; CastResult is not touched in this dialog.
    connect(go, &QvPictureButton::clicked, this, &QDialog::accept);

    static const char *const texts[3] = {
        "To use the I Ching properly, you should first think about the question that you wish to ask. It should be "
        "to do with Change in your life, and be phrased in such a way that it does not need a simple \"Yes\" or "
        "\"No\". ",
        "Something like: \"What would happen if I did...\" or \"What would be the effect on my Life if I didn't "
        "do...\"",
        "Click on the \"Throw\" button to ask the I Ching to help with your question.",
    };
    // Tops and heights belong together: the texts end at 1470, 2160 and 2820, which leaves 30
    // twips before the next one and keeps the last within the window's 2910.
    const int tops[3] = { 90, 1500, 2190 };
    const int heights[3] = { 1380, 660, 630 };
    for (int k = 0; k < 3; ++k) {
        QLabel *t = qvLabel(this, qvArrayName(QStringLiteral("Label2"), k), 1380, tops[k], 2880, heights[k],
            QString::fromLatin1(texts[k]));
        t->setFont(qvFont(QStringLiteral("Verdana"), 8.25, k == 2));
        if (k == 2)
            qvSetForeColour(t, 0x0000B0);
    }
    centreOnScreen();
}

// --- three coins ---

QvCoins::QvCoins(QWidget *parent)
    : QvDialog(QStringLiteral("QvCoins"), parent)
{
    setWindowTitle(QStringLiteral("Throw I Ching Coins"));
    setClientTwips(5235, 3780);
    qvSetBackColour(this, LightYellow);
    decorativePanel(this, 3780);

    m_throw = new QPushButton(QStringLiteral("Click Here 6 Times to Throw Coins"), this);
    m_throw->setObjectName(QStringLiteral("Command1"));
    m_throw->setDefault(true);
    qvPlaceTwips(m_throw, 1200, 60, 2835, 375);
    connect(m_throw, &QPushButton::clicked, this, &QvCoins::throwCoins);

    static const int columns[3] = { 1200, 1740, 2280 };
    for (int line = 0; line < 6; ++line) {
        for (int j = 0; j < 3; ++j) {
            QLabel *c = new QLabel(this);
            c->setObjectName(qvArrayName(QStringLiteral("Image2"), 3 * line + j));
            qvPlaceTwips(c, columns[j], 3180 - 540 * line, 540, 540);
            c->setAlignment(Qt::AlignCenter);
            m_coin[3 * line + j] = c;
        }
        m_line[line] = new QLabel(this);
        m_line[line]->setObjectName(qvArrayName(QStringLiteral("Image4"), line));
        qvPlaceTwips(m_line[line], 2880, 3360 - 540 * line, 960, 240);
    }
    static const char *const faces[2] = { "Heads", "Tails" };
    for (int k = 0; k < 2; ++k) {
        m_face[k] = new QLabel(this);
        m_face[k]->setObjectName(qvArrayName(QStringLiteral("Image1"), k));
        m_face[k]->setPixmap(QvDivinationArt::coin(k == 0, twipsToPixels(480)));
        qvPlaceTwips(m_face[k], 4080, 60 + 480 * k, 480, 480);
        qvLabel(this, qvArrayName(QStringLiteral("Label1"), k), 4590, 180 + 480 * k, 600, 255,
            QString::fromLatin1(faces[k]));
        // Hidden labels that only store the two pictures. The index is the line value, 0 for yin
        // and 1 for yang, so throwCoins can use the value directly.
        m_linePicture[k] = new QLabel(this);
        m_linePicture[k]->setObjectName(qvArrayName(QStringLiteral("Image3"), k));
        m_linePicture[k]->setPixmap(QvDivinationArt::linePicture(k, twipsSize(960, 240)));
        m_linePicture[k]->hide();
    }

    auto *again = new QPushButton(QStringLiteral("&Restart"), this);
    again->setObjectName(QStringLiteral("Command2"));
    qvPlaceTwips(again, 4020, 3300, 1035, 375);
    connect(again, &QPushButton::clicked, this, &QvCoins::restart);

    // Set before the first throw, so closing the dialog early leaves no result behind from an
    // earlier cast.
    CastResult = -1;
    centreOnScreen();
    restart();
}

// m_castLines is not cleared, because each of the six throws writes its own entry before the lines
// are read.
void QvCoins::restart()
{
    for (QLabel *c : m_coin)
        c->clear();
    for (QLabel *l : m_line)
        l->clear();
    m_throw->setText(QStringLiteral("Click Here 6 Times to Throw Coins"));
    m_throwsLeft = 6;
}

// One button does both jobs: six clicks throw the coins, and the next one works out the hexagram
// and closes the dialog.
void QvCoins::throwCoins()
{
    if (m_throwsLeft > 0) {
        const int b = 6 - m_throwsLeft;
        int heads = 0;
        for (int j = 0; j < 3; ++j) {
            const float x = static_cast<float>(QvSystem::rnd());
            const bool head = x < 0.5f;
            heads += head ? 1 : 0;
            // The face labels double as the source of the coin pictures, entry 0 for heads and 1
            // for tails.
            m_coin[3 * b + j]->setPixmap(m_face[head ? 0 : 1]->pixmap());
        }
        // No head or two heads make a yang line; one or three a yin line.
        const qint16 line = (heads == 0 || heads == 2) ? 1 : 0;
        // Throwing heads, tails, heads counts 2 heads, so line is 1 and the yang picture is shown.
        m_line[b]->setPixmap(m_linePicture[line]->pixmap());
        m_castLines(b) = line;
        --m_throwsLeft;
        m_throw->setText(m_throwsLeft == 0
                ? QStringLiteral("Click Here for I Ching Reading")
                : QStringLiteral("Click Here ") + QString::number(m_throwsLeft) + QStringLiteral(" to Throw Coins"));
        return;
    }
    // Reached only with no throws left, so the six lines are complete.
    CastResult = static_cast<qint16>(linesToHexagram(m_castLines));
    accept();
}

// --- yarrow stalks ---

namespace {
// Three passes of five captions each. Their order has to match the cases of k % 5 in runStep:
// divide, take one, count off the left pile, count off the right pile, total.
const char *const StepCaptions[15] = {
    "First, Divide the Pile of 49 Stalks into 2 piles.",
    "Now, take 1 stalk from your Right Hand pile.",
    "Remove stalks from Left Pile 4 at a time, leaving:",
    "Remove stalks from Right Pile 4 at a time, leaving:",
    "Calculate Totals and Yin Yang numbers (2 or 3)",
    "Now, Repeat process with remaining Piles",
    "Take 1 stalk from your Right Hand pile.",
    "Remove stalks from Left Pile 4 at a time, leaving:",
    "Remove stalks from Right Pile 4 at a time, leaving:",
    "Calculate Totals and Yin Yang numbers",
    "And, Repeat for the Third Time",
    "Take 1 stalk from your Right Hand pile.",
    "Remove stalks from Left Pile 4 at a time, leaving:",
    "Remove stalks from Right Pile 4 at a time, leaving:",
    "Calculate Totals and Yin Yang numbers",
};
// Each step label: its step row and whether it stands in the left (4980) or right (5460) column.
struct StepLabel {
    // The step from 0 to 14 whose row the label shares, or -1 for an entry that is kept hidden.
    int step;
    bool left;
    const char *tip;
};
// Each pass starts six entries after the one before, and runStep relies on it with base = 6 * p.
// The -1 entries at 5 and 11 fill that stride. Within a pass the order is left pile, right pile,
// stalk taken, left remainder, right remainder.
const StepLabel StepLabels[17] = {
    { 0, true, "Left Hand Pile at Start" },
    { 0, false, "Right Hand Pile at Start" },
    { 1, false, "Stalk taken from the Right Hand Pile" },
    { 2, true, "Stalks left over from the Left Hand Pile" },
    { 3, false, "Stalks left over from the Right Hand Pile" },
    { -1, true, "" },
    { 5, true, "Left Hand Pile" },
    { 5, false, "Right Hand Pile" },
    { 6, false, "Stalk taken from the Right Hand Pile" },
    { 7, true, "Stalks left over from the Left Hand Pile" },
    { 8, false, "Stalks left over from the Right Hand Pile" },
    { -1, true, "" },
    { 10, true, "Left Hand Pile" },
    { 10, false, "Right Hand Pile" },
    { 11, false, "Stalk taken from the Right Hand Pile" },
    { 12, true, "Stalks left over from the Left Hand Pile" },
    { 13, false, "Stalks left over from the Right Hand Pile" },
};

QLabel *numberBox(QWidget *parent, const QString &name, int left, int top, const QString &tip)
{
    QLabel *l = qvLabel(parent, name, left, top, 420, 315);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setAutoFillBackground(true);
    qvSetBackColour(l, QvColours::White);
    l->setToolTip(tip);
    return l;
}
} // namespace

QvYarrow::QvYarrow(QWidget *parent)
    : QvDialog(QStringLiteral("QvYarrow"), parent)
{
    setWindowTitle(QStringLiteral("Throw I Ching using Yarrow Stalks"));
    setClientTwips(8640, 5850);
    qvSetBackColour(this, LightOrange);
    decorativePanel(this, 5850);

    m_progress = qvLabel(this, QStringLiteral("Label4"), 1200, 60, 3705, 315);
    m_progress->setFont(qvFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    m_progress->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QLabel *start = numberBox(this, QStringLiteral("Label1"), 4980, 60, QStringLiteral("Stalks at the Start"));
    start->setText(QStringLiteral("49"));
    start->setFont(qvFont(QStringLiteral("MS Sans Serif"), 8.25, true));

    // The step buttons have a parent of their own, so a timed run can lock them together without
    // changing their own enabled states, which show the steps already done.
    m_steps = new QWidget(this);
    m_steps->setObjectName(QStringLiteral("Steps"));
    qvPlaceTwips(m_steps, 1200, 420, 3705, 5355);
    for (int k = 0; k < 15; ++k) {
        m_step[k] = new QPushButton(QString::fromLatin1(StepCaptions[k]), m_steps);
        m_step[k]->setObjectName(qvArrayName(QStringLiteral("Command1"), k));
        qvPlaceTwips(m_step[k], 0, 360 * k, 3705, 315);
        m_step[k]->setFont(qvFont(QStringLiteral("MS Sans Serif"), 7.5));
        connect(m_step[k], &QPushButton::clicked, this, [this, k] { runStep(k); });
    }
    for (int k = 0; k < 17; ++k) {
        const StepLabel &s = StepLabels[k];
        // Uses the same 360 twips per row as the buttons, whose container starts at 420. The lower
        // bound of 0 gives the hidden -1 entries a valid place.
        m_stepLabel[k] = numberBox(this, qvArrayName(QStringLiteral("Label2"), k), s.left ? 4980 : 5460,
            420 + 360 * std::max(s.step, 0), QString::fromLatin1(s.tip));
        if (s.step < 0)
            m_stepLabel[k]->hide();
    }
    static const char *const totals[3] = { "Label22", "Label23", "Label24" };
    static const char *const values[3] = { "Label19", "Label20", "Label21" };
    // The rows of steps 4, 9 and 14, where the totals are worked out: 420 + 360 * 4 = 1860, and so
    // on.
    static const int rows[3] = { 1860, 3660, 5460 };
    for (int p = 0; p < 3; ++p) {
        m_total[p] = numberBox(this, QString::fromLatin1(totals[p]), 5460, rows[p], QStringLiteral("Yarrow Totals"));
        m_value[p] = numberBox(this, QString::fromLatin1(values[p]), 5940, rows[p], QStringLiteral("Yin Yang Numbers"));
        qvSetBackColour(m_value[p], 0x80FFFF);
    }

    auto button = [this](const char *name, const char *text, int left, int top, const char *tip) {
        auto *b = new QPushButton(QString::fromLatin1(text), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(QString::fromLatin1(tip));
        qvPlaceTwips(b, left, top, 1215, 315);
        return b;
    };
    m_next = button("Command5", "&Next", 6000, 60, "Click here to Step through the Yarrow Method");
    m_next->setDefault(true);
    m_cycle
        = button("Command6", "&Cycle", 6000, 420, "Click here to Automatically run through the Yarrow Method Slowly.");
    m_fast = button("Command7", "&Fast", 6000, 780, "Click here to run the Yarrow Method Quickly.");
    QPushButton *quitButton = button("Command2", "&Quit", 7380, 60, "");
    QPushButton *again = button("Command3", "&Restart", 7380, 420, "");
    m_ok = button("Command4", "&OK", 7380, 780, "");
    connect(m_next, &QPushButton::clicked, this, &QvYarrow::next);
    connect(m_cycle, &QPushButton::clicked, this, &QvYarrow::cycle);
    connect(m_fast, &QPushButton::clicked, this, &QvYarrow::fast);
    connect(quitButton, &QPushButton::clicked, this, &QvYarrow::quit);
    connect(again, &QPushButton::clicked, this, &QvYarrow::restart);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    // Picture 0 is yin, 1 is yang, and 2 is what restart shows for a line not yet cast.
    for (int k = 0; k < 3; ++k) {
        m_linePicture[k] = new QLabel(this);
        m_linePicture[k]->setObjectName(qvArrayName(QStringLiteral("Image1"), k));
        m_linePicture[k]->setPixmap(QvDivinationArt::linePicture(k, twipsSize(960, 240)));
        m_linePicture[k]->hide();
    }
    for (int b = 0; b < 6; ++b) {
        const int top = 2760 - 240 * b;
        m_lineNumber[b]
            = qvLabel(this, qvArrayName(QStringLiteral("Label5"), b), 6480, top, 360, 240, QString::number(b + 1));
        m_lineNumber[b]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_line[b] = new QLabel(this);
        m_line[b]->setObjectName(qvArrayName(QStringLiteral("Image2"), b));
        qvPlaceTwips(m_line[b], 6900, top, 960, 240);
        m_lineWord[b] = qvLabel(this, qvArrayName(QStringLiteral("Label6"), b), 7980, top, 600, 240);
    }
    m_name = qvLabel(this, QStringLiteral("Label7"), 6780, 3180, 1800, 315);
    m_name->setFont(qvFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    m_number = qvLabel(this, QStringLiteral("Label8"), 6780, 3540, 1800, 315);
    m_number->setFont(qvFont(QStringLiteral("MS Sans Serif"), 9.75, true));

    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &QvYarrow::tick);

    centreOnScreen();
    CastResult = -1;
    // Comes after the widgets and the timer have been created, since restart uses both, the timer
    // through stopRun.
    restart();
    m_stepIndex = 0;
    m_cycleStop = true;
}

// Read when cycle() starts the timer, so a run already going keeps its pace.
void QvYarrow::setCycleInterval(int ms)
{
    m_cycleInterval = ms;
}

// Counts off by fours but leaves the last group standing, so a pile above 0 gives 1 to 4 and never
// 0: 22 gives 2, and 24 gives 4, not 0.
int QvYarrow::remainder(int pile)
{
    while (pile > 4)
        pile -= 4;
    return pile;
}

void QvYarrow::syncLabels()
{
    // A step's numbers show beside its button only.
    for (int k = 0; k < 17; ++k) {
        const int step = StepLabels[k].step;
        // isVisibleTo(this) tells whether the button would show once the dialog does. isVisible()
        // would be false throughout the constructor's restart and hide the first step's labels.
        m_stepLabel[k]->setVisible(step >= 0 && m_step[step]->isVisibleTo(this));
    }
    for (int p = 0; p < 3; ++p) {
        // Step 5 * p + 4 is the totalling step of pass p, so its two boxes appear together with
        // that button.
        const bool shown = m_step[5 * p + 4]->isVisibleTo(this);
        m_total[p]->setVisible(shown);
        m_value[p]->setVisible(shown);
    }
}

void QvYarrow::setStepLabel(int k, int value)
{
    m_stepLabel[k]->setText(QString::number(value));
}

void QvYarrow::restart()
{
    // A run in progress ends first, so no later step lands on the fresh lines.
    stopRun();
    QvSystem::randomize();
    for (int k = 0; k < 15; ++k) {
        // Only the first step shows; runStep uncovers the next one each time a step is done.
        m_step[k]->setVisible(k == 0);
        m_step[k]->setEnabled(true);
    }
    for (QLabel *l : m_stepLabel)
        l->clear();
    for (int p = 0; p < 3; ++p) {
        m_total[p]->clear();
        m_value[p]->clear();
    }
    m_ok->setEnabled(false);
    // Set after stopRun, which may have left these buttons in the state that fits an ended run.
    m_next->setEnabled(true);
    m_cycle->setEnabled(true);
    m_fast->setEnabled(true);
    for (int b = 0; b < 6; ++b) {
        m_line[b]->setPixmap(m_linePicture[2]->pixmap());
        m_lineWord[b]->clear();
    }
    m_lineCount = 0;
    m_stepIndex = 0;
    m_progress->setText(QStringLiteral("Creating Hexagram Lines. Start with 49 sticks:"));
    m_name->setText(QStringLiteral("Hexagram"));
    m_number->clear();
    syncLabels();
    // The abandoned cast is no cast: closing now returns nothing.
    CastResult = -1;
}

void QvYarrow::next()
{
    runStep(m_stepIndex);
}

// Performs step k of the current line and makes step k + 1 the one due. A call for another step,
// or after the sixth line, does nothing, so clicking a finished or later button cannot disturb the
// count.
void QvYarrow::runStep(int k)
{
    if (m_lineCount >= 6 || k != m_stepIndex)
        return;
    // Gives the counter of the pass by reference, so the same five cases serve all three passes.
    // It first collects stalks and finally holds the pass's value of 2 or 3.
    auto pass = [this](int p) -> int & { return p == 0 ? m_pass1 : p == 1 ? m_pass2 : m_pass3; };
    // Step 7, for example, is case 2 of pass 1 with base 6, so its remainder goes to label 9, the
    // left remainder of the second pass.
    const int p = k / 5; // the pass this step belongs to
    const int base = 6 * p; // first step label of the pass
    switch (k % 5) {
    case 0: {
        if (k == 0) {
            m_progress->setText(QStringLiteral("Creating Hexagram Line ") + QString::number(m_lineCount + 1));
            for (int q = 0; q < 3; ++q) {
                m_total[q]->clear();
                m_value[q]->clear();
            }
            m_pass1 = m_pass2 = m_pass3 = 0;
            // The added 5 keeps the left pile from being too small. A draw of 0.5 gives 17 + 5 =
            // 22 stalks on the left and 27 on the right.
            const int s = static_cast<int>(static_cast<float>(QvSystem::rnd()) * 35) + 5;
            m_leftPile = s;
            m_rightPile = 49 - s;
        } else {
            const int t = m_leftPile + m_rightPile;
            // The stalks still in the piles are divided anew. The 9 and the 5 leave at least five
            // on each side for a draw below 1; with t = 44 and a draw of 0.5, s is 17 + 5 = 22.
            const int s = static_cast<int>((t - 9) * static_cast<float>(QvSystem::rnd())) + 5;
            m_leftPile = s;
            m_rightPile = t - s;
        }
        setStepLabel(base, m_leftPile);
        setStepLabel(base + 1, m_rightPile);
        break;
    }
    case 1:
        m_rightPile -= 1;
        // Assigned, not added: the single stalk starts the count of this pass.
        pass(p) = 1;
        setStepLabel(base + 2, 1);
        break;
    case 2: {
        // The remainder leaves the pile and joins the count of the pass. From 22 and 27 stalks,
        // one is taken from the right; 22 leaves 2 and 26 leaves 2, so the count is 1 + 2 + 2 = 5
        // and 44 stalks go on to the next pass.
        const int r = remainder(m_leftPile);
        m_leftPile -= r;
        pass(p) += r;
        setStepLabel(base + 3, r);
        break;
    }
    case 3: {
        const int r = remainder(m_rightPile);
        m_rightPile -= r;
        pass(p) += r;
        setStepLabel(base + 4, r);
        break;
    }
    default: {
        const int total = pass(p);
        m_total[p]->setText(QString::number(total));
        // The first pass can total 5 or 9 and the later ones 4 or 8, because the remainders
        // complete the piles to multiples of four. The larger total counts as 2, the smaller as 3.
        pass(p) = (total == 8 || total == 9) ? 2 : 3;
        m_value[p]->setText(QString::number(pass(p)));
        break;
    }
    }
    m_step[k]->setEnabled(false);
    if (k < 14)
        m_step[k + 1]->setVisible(true);
    m_stepIndex = k == 14 ? 0 : k + 1;
    // Comes after the last button has been disabled, because makeLine enables the buttons again
    // for the next line. syncLabels follows, as makeLine also changes which buttons show.
    if (k == 14)
        makeLine();
    syncLabels();
}

// Needs the three counters already turned into 2 or 3, so the sum lies between 6 and 9. Values 3,
// 2, 2 give 7, a yang line; 3, 3, 2 give 8, a yin line.
void QvYarrow::makeLine()
{
    const int sum = m_pass1 + m_pass2 + m_pass3;
    const qint16 line = (sum == 7 || sum == 9) ? 1 : 0;
    m_line[m_lineCount]->setPixmap(m_linePicture[line]->pixmap());
    m_lineWord[m_lineCount]->setText(line ? QStringLiteral("yang") : QStringLiteral("yin"));
    m_castLines(m_lineCount) = line;
    ++m_lineCount;
    // After the sixth line the steps stay on show as they ended, and "OK" becomes available.
    // CastResult counts from 0, while the number shown counts from 1.
    if (m_lineCount == 6) {
        m_ok->setEnabled(true);
        m_next->setEnabled(false);
        CastResult = static_cast<qint16>(linesToHexagram(m_castLines));
        m_name->setText(HexagramNames(CastResult));
        m_number->setText(QString::number(CastResult + 1));
        return;
    }
    // Prepares the buttons for the next line: step 0 has stayed visible and only needs enabling,
    // while the others are hidden until their turn comes.
    m_step[0]->setEnabled(true);
    for (int k = 1; k < 15; ++k) {
        m_step[k]->setEnabled(true);
        m_step[k]->setVisible(false);
    }
    for (QLabel *l : m_stepLabel)
        l->clear();
}

void QvYarrow::cycle()
{
    if (m_mode == Cycling) {
        // "&Stop": the step in progress is done; no further step runs.
        stopRun();
        return;
    }
    if (m_mode != Idle || m_lineCount >= 6)
        return;
    m_cycleStop = false;
    m_mode = Cycling;
    // While the timer runs, the other ways to take a step are locked. "Cycle" itself stays
    // enabled, because it now serves as the stop button.
    m_next->setEnabled(false);
    m_fast->setEnabled(false);
    m_steps->setEnabled(false);
    m_cycle->setText(QStringLiteral("&Stop"));
    // The first step runs at once instead of after a full interval. If it completes the sixth
    // line, tick has already ended the run, and the test below keeps the timer from starting.
    tick();
    if (m_mode == Cycling)
        m_timer->start(m_cycleInterval);
}

void QvYarrow::fast()
{
    if (m_mode != Idle)
        return;
    // With the hexagram complete there is nothing to run, so both run buttons are switched off.
    if (m_lineCount >= 6) {
        m_cycle->setEnabled(false);
        m_fast->setEnabled(false);
        return;
    }
    m_mode = Fasting;
    m_cycle->setEnabled(false);
    m_next->setEnabled(false);
    m_steps->setEnabled(false);
    // An interval of 0 fires whenever the event loop has nothing else waiting, so the window still
    // repaints and "Restart" and "Quit" respond during the run.
    m_timer->start(0);
}

// Takes one step per timeout, and ends the run as soon as the sixth line is there.
void QvYarrow::tick()
{
    if (m_mode == Idle)
        return;
    if (m_lineCount < 6)
        next();
    if (m_lineCount >= 6) {
        // Noted before stopRun, which sets the mode back to Idle.
        const bool wasFast = m_mode == Fasting;
        stopRun();
        if (wasFast)
            m_fast->setEnabled(false);
    }
}

// Called by "Stop", restart, quit, done and the end of a run. It may come when nothing is running;
// then the Next button keeps its state.
void QvYarrow::stopRun()
{
    m_timer->stop();
    const Mode was = m_mode;
    m_mode = Idle;
    m_cycleStop = true;
    m_steps->setEnabled(true);
    // After a fast run "&Cycle" stays disabled until "&Restart".
    if (was == Cycling) {
        m_cycle->setText(QStringLiteral("&Cycle"));
        m_fast->setEnabled(true);
    }
    // "Next" returns only while lines are still to be cast.
    if (was != Idle)
        m_next->setEnabled(m_lineCount < 6);
}

void QvYarrow::quit()
{
    stopRun();
    // Quitting discards even a finished hexagram; closing with "OK" keeps it.
    CastResult = -1;
    reject();
}

// accept() and reject() both pass through here, so the timer cannot go on taking steps in a closed
// dialog.
void QvYarrow::done(int result)
{
    stopRun();
    QvDialog::done(result);
}
