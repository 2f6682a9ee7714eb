/*
 * Draws a set of different numbers and presents each as the hexagram of that number, with its
 * trigrams, title and reading. Two globals steer it: LotteryNum, how many to draw, and LotteryMax,
 * the highest allowed. The spin buttons change them and call draw, which fills one slot per number
 * in ascending order and remembers the slot's hexagram. Hovering over a slot then shows that
 * hexagram's keywords and reading. LotteryNum must not exceed LotteryMax, since draw repeats until
 * it has enough different numbers; the constructor and both spin handlers keep to this.
 */
#include "QvLottery.h"

#include <QEvent>
#include <QLabel>
#include <QToolButton>

#include "QvCodes.h"
#include "QvControls.h"
#include "QvDivinationArt.h"
#include "QvGlobal.h"
#include "QvHelpers.h"
#include "QvHexagramTexts.h"
#include "QvIChing.h"
#include "QvMainAccess.h"
#include "QvSystem.h"
#include "QvTrigramTables.h"

using namespace QvGlobal;
using QvRuntime::QvColour;

namespace {
using QvColours::White;
// One background per slot, with red in the lowest byte: 0xC0C0FF is a pale red and 0x00FFFF
// yellow. hoverSlot carries the slot's colour over to the reading below.
const QvColour SlotColours[11]
    = { 0xC0C0FF, 0x80C0FF, 0x80FFFF, 0xC0FFC0, 0xFFFFC0, 0xFFC0C0, 0xFFC0FF, 0xE0E0E0, 0xFF8080, 0xFF80FF, 0x00FFFF };

QLabel *whiteBox(QWidget *parent, const QString &name, int l, int t, int w, int h, double points, bool bold = false)
{
    QLabel *label = qvLabel(parent, name, l, t, w, h);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAutoFillBackground(true);
    label->setFont(qvFont(QStringLiteral("Verdana"), points, bold));
    qvSetBackColour(label, White);
    return label;
}
} // namespace

// Creates all eleven slots at once, whatever the count in use; ShowLotterySlots hides the spare
// ones. The first draw comes last because it writes to nearly every widget made here.
QvLottery::QvLottery(QWidget *parent)
    : QvDialog(QStringLiteral("QvLottery"), parent)
{
    setWindowTitle(QStringLiteral("I Ching Lottery"));
    setClientTwips(8625, 4890);

    auto *left = new QvPanel(this, QvPanel::Raised);
    left->setObjectName(QStringLiteral("SSPanel1"));
    qvPlaceTwips(left, 0, 0, 1095, 4890);
    qvSetBackColour(left, QvColours::LightOrange);
    static const char *const sealTips[2] = { "Feng - 'Wind' : the unseen force that moves through the world",
        "Shui - 'Water' : the flow that carries life and fortune" };
    for (int k = 0; k < 2; ++k) {
        auto *seal = new QLabel(left);
        seal->setObjectName(qvArrayName(QStringLiteral("Image1"), k));
        seal->setPixmap(QvDivinationArt::seal(k, QvRuntime::twipsToPixels(720)));
        seal->setToolTip(QString::fromLatin1(sealTips[k]));
        qvPlaceTwips(seal, 187, 240 + 960 * k, 720, 720);
    }
    auto *close = new QvPictureButton(left);
    close->setObjectName(QStringLiteral("SSCommand1"));
    close->setToolTip(QStringLiteral("Close"));
    close->setPicture(QvDivinationArt::yinYang(30));
    qvPlaceTwips(close, 240, 3660, 615, 615);
    connect(close, &QvPictureButton::clicked, this, &QDialog::accept);
    QLabel *closeLabel = qvLabel(left, QStringLiteral("Label2"), 120, 4320, 855, 255, QStringLiteral("Close"));
    closeLabel->setAlignment(Qt::AlignCenter);

    auto *panel = new QvPanel(this, QvPanel::Raised);
    panel->setObjectName(QStringLiteral("SSPanel7"));
    qvPlaceTwips(panel, 1095, 0, 7530, 4890);
    qvSetBackColour(panel, 0xE0F0FF);

    auto *drawButton = new QvPictureButton(panel);
    drawButton->setObjectName(QStringLiteral("SSCommand3"));
    drawButton->setToolTip(QStringLiteral("Click here to get some more Lottery Numbers"));
    drawButton->setPicture(QvDivinationArt::coin(true, 28));
    qvPlaceTwips(drawButton, 120, 120, 555, 555);
    connect(drawButton, &QvPictureButton::clicked, this, &QvLottery::draw);
    qvLabel(panel, QStringLiteral("Label9"), 780, 0, 2640, 840,
        QStringLiteral("Click the button for some I Ching Lottery Numbers. You must decide whether they are going to "
                       "be lucky for you from the readings below."));

    static const char *const questions[2] = { "How many Numbers do you need ?", "What is the Highest Number needed ?" };
    // Index 0 is how many numbers to draw, 1 the highest number. spinUp and spinDown tell them
    // apart by the same k.
    for (int k = 0; k < 2; ++k) {
        QLabel *q = qvLabel(panel, qvArrayName(QStringLiteral("Label1"), k), 3480, 120 + 360 * k, 3180, 255,
            QString::fromLatin1(questions[k]));
        q->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_setting[k]
            = whiteBox(panel, qvArrayName(QStringLiteral("Label8"), k), 6720, 60 + 360 * k, 360, 315, 8.25, true);
        m_setting[k]->setAlignment(Qt::AlignCenter);
        auto *spin = new QvSpinButton(panel);
        spin->setObjectName(qvArrayName(QStringLiteral("SpinButton1"), k));
        qvPlaceTwips(spin, 7080, 60 + 360 * k, 255, 315);
        connect(spin, &QvSpinButton::spinUp, this, [this, k] { spinUp(k); });
        connect(spin, &QvSpinButton::spinDown, this, [this, k] { spinDown(k); });
    }

    m_titles = whiteBox(panel, QStringLiteral("Label12"), 180, 840, 7215, 555, 9.75);
    m_titles->setWordWrap(true);
    m_titles->setMargin(2);

    // Hidden labels that hold the eight trigram pictures. They are fetched once here, and draw
    // takes its pictures from them instead of fetching them again for each slot.
    for (int k = 0; k < 8; ++k) {
        m_store[k] = new QLabel(panel);
        m_store[k]->setObjectName(qvArrayName(QStringLiteral("Image7"), k));
        m_store[k]->setPixmap(QvMain::storePicture(Store::Trigrams, k));
        m_store[k]->hide();
    }
    for (int k = 0; k < 11; ++k) {
        // Slot k owns pictures 2k for the upper and 2k + 1 for the lower trigram, so slot 3 uses 6
        // and 7.
        for (int j = 0; j < 2; ++j) {
            QLabel *t = new QLabel(panel);
            t->setObjectName(qvArrayName(QStringLiteral("Image6"), 2 * k + j));
            t->setScaledContents(true);
            qvPlaceTwips(t, 240 + 660 * k, 1560 + 360 * j, 480, 480);
            m_trigram[2 * k + j] = t;
        }
        m_number[k]
            = whiteBox(panel, qvArrayName(QStringLiteral("Label11"), k), 180 + 660 * k, 2520, 615, 375, 12, true);
        m_number[k]->setAlignment(Qt::AlignCenter);
        qvSetBackColour(m_number[k], SlotColours[k]);
        m_frame[k] = qvLabel(panel, qvArrayName(QStringLiteral("Label10"), k), 180 + 660 * k, 1500, 615, 975);
        m_frame[k]->setFrameStyle(QFrame::Box | QFrame::Plain);
        // Without mouse tracking Qt reports moves only while a button is held down.
        m_frame[k]->setMouseTracking(true);
        m_frame[k]->installEventFilter(this);
        // The frame covers both trigram pictures and has to lie above them, so that the mouse
        // events and the tool tip belong to it.
        m_frame[k]->raise();
    }
    m_keywords = whiteBox(panel, QStringLiteral("Label15"), 180, 3000, 7215, 315, 9.75);
    m_keywords->setAlignment(Qt::AlignCenter);
    m_advice = whiteBox(panel, QStringLiteral("Label16"), 180, 3360, 7215, 1155, 9.75);
    m_advice->setWordWrap(true);
    m_advice->setMargin(3);
    QLabel *hint = qvLabel(panel, QStringLiteral("Label18"), 180, 4560, 7215, 255,
        QStringLiteral("Readings for each Hexagram ~ hold the Mouse over Hexagram to interpret it."));
    hint->setAlignment(Qt::AlignCenter);
    hint->setFont(qvFont(QStringLiteral("Verdana"), 8.25));

    // Load. A stored count above the highest number could never be drawn in full.
    if (LotteryNum > LotteryMax)
        LotteryNum = LotteryMax;
    // Shown after the limit above has been applied, so the box agrees with the count that is
    // really drawn.
    m_setting[0]->setText(QString::number(LotteryNum));
    m_setting[1]->setText(QString::number(LotteryMax));
    centreOverMain();
    draw();
}

// Shows the first LotteryNum slots and hides the others: with 6, slots 0 to 5 are visible. Hidden
// frames get no mouse events, so the hexagram stored for a slot not in use is not read.
void QvLottery::ShowLotterySlots()
{
    for (int k = 0; k < 11; ++k) {
        const bool shown = k < LotteryNum;
        m_frame[k]->setVisible(shown);
        m_number[k]->setVisible(shown);
        m_trigram[2 * k]->setVisible(shown);
        m_trigram[2 * k + 1]->setVisible(shown);
    }
}

// Starts a fresh set: adjusts the visible slots, puts the hint texts and white backgrounds back in
// place of the last hovered reading, then draws and sorts the numbers.
void QvLottery::draw()
{
    ShowLotterySlots();
    m_keywords->setText(QStringLiteral("Hold Mouse over Hexagram for Judgement."));
    m_advice->setText(QStringLiteral("It is up to you to determine whether the set of Lottery")
        + QStringLiteral(" Numbers shown is suitable, by looking at the Readings")
        + QStringLiteral(" given and the individual Hexagram Judgements."));
    qvSetBackColour(m_keywords, White);
    qvSetBackColour(m_advice, White);

    const int count = LotteryNum;
    QList<int> drawn;
    // A number already drawn is thrown away and the loop goes round again. With a count equal to
    // the highest number it runs until every number has come up.
    while (drawn.size() < count) {
        const int n = QvSystem::randomInt(LotteryMax, 1);
        if (!drawn.contains(n))
            drawn.append(n);
    }
    m_titles->clear();
    QString titles;
    for (int k = 0; k < count; ++k) {
        // The smallest number not yet placed, found in drawing order.
        int low = 99, at = -1;
        for (int i = 0; i < drawn.size(); ++i) {
            if (drawn[i] < low) {
                low = drawn[i];
                at = i;
            }
        }
        // A used number becomes 999, above the starting value of 99, so it cannot be found again.
        // Drawn 40, 7, 23 are thus placed as 7, 23, 40. One entry is used up per pass and there
        // are as many passes as entries, so a smallest one is found each time.
        drawn[at] = 999;
        // Numbers count from 1 and hexagrams from 0: the number 7 stands for hexagram 6.
        const int h = low - 1;
        m_number[k]->setText(QString::number(low));
        if (k > 0)
            titles += QStringLiteral(", ");
        titles += HexagramTitles(h);
        m_slotHexagram[k] = h;
        m_frame[k]->setToolTip(HexagramNames(h) + QStringLiteral(" : ") + HexagramTitles(h));
        int upper = 0, lower = 0;
        QvIChingShared::trigramsOf(h, upper, lower);
        m_trigram[2 * k]->setPixmap(m_store[upper]->pixmap());
        m_trigram[2 * k + 1]->setPixmap(m_store[lower]->pixmap());
    }
    m_titles->setText(titles);
}

// The count stops at 11, the number of slots, or at the highest number if that is lower. The
// highest number stops at 64, one per hexagram. A new set is drawn even when the limit keeps the
// value as it was.
void QvLottery::spinUp(int k)
{
    if (k == 0) {
        if (LotteryNum <= 10 && LotteryNum < LotteryMax)
            ++LotteryNum;
    } else if (LotteryMax <= 63) {
        ++LotteryMax;
    }
    m_setting[k]->setText(QString::number(k == 0 ? LotteryNum : LotteryMax));
    draw();
}

// The count stops at 1, and the highest number stops at the count: with 6 numbers to draw it
// cannot go below 6.
void QvLottery::spinDown(int k)
{
    if (k == 0) {
        if (LotteryNum >= 2)
            --LotteryNum;
    } else if (LotteryMax > LotteryNum) {
        --LotteryMax;
    }
    m_setting[k]->setText(QString::number(k == 0 ? LotteryNum : LotteryMax));
    draw();
}

// Shows the reading of slot k as the last draw left it, so draw must have filled that slot.
void QvLottery::hoverSlot(int k)
{
    const int h = m_slotHexagram[k];
    m_keywords->setText(HexagramKeywords(h));
    m_advice->setText(TextBeforeColon(HexagramReadings(h)));
    // The colour is taken from the slot's number box, which ties the reading to its slot by eye.
    // It stays after the mouse has left, until another slot is hovered or a new set is drawn.
    const QColor back = m_number[k]->palette().color(QPalette::Window);
    for (QLabel *l : { m_keywords, m_advice }) {
        QPalette p = l->palette();
        p.setColor(QPalette::Window, back);
        l->setPalette(p);
    }
}

// Enter catches the mouse arriving on a frame, MouseMove its movement across it. The events are
// passed on and not consumed, so the frames keep their normal behaviour.
bool QvLottery::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        for (int k = 0; k < 11; ++k)
            if (watched == m_frame[k])
                hoverSlot(k);
    }
    return QvDialog::eventFilter(watched, event);
}
