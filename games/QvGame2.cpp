/*
 * Plays a game of picking three cards that total 15, the user against the computer. takeCard()
 * moves the user's card into the upper row, checks for a win or a draw, and otherwise hands over
 * to computerTurn(), which chooses a card and slides it; placeComputerCard() finishes the turn
 * when the slide ends. A card is known by its index i, its number is i + 1, and m_cardValues holds
 * that number until the card is taken, then 0. The sizes of the two hands decide which slot is
 * filled next.
 */
#include "QvGame2.h"

#include <QApplication>
#include <QLabel>

#include "QvControls.h"
#include "QvGameRules.h"
#include "QvPlatform.h"
#include "QvSymbolTables.h"
#include "QvSystem.h"
#include "QvTrigramTables.h"

using namespace QvGlobal;
using QvRuntime::QvColour;

namespace {
constexpr QvColour Grey = QvColours::Silver;
using QvColours::Black;
using QvColours::White;
// -1: the system's button-text colour.
constexpr QvColour ButtonText = static_cast<QvColour>(-1);

// Colour values carry red in the lowest byte: 0x0000FF is red and 0x00FFFF yellow.
struct CardColours {
    QvColour back;
    QvColour number;
};
// Each card in its Lo Shu star's colour.
const CardColours Colours[9] = {
    { White, ButtonText }, // 1
    { Black, White }, // 2
    { 0x00FF00, Black }, // 3 bright green
    { 0x008000, ButtonText }, // 4 dark green
    { 0x00FFFF, ButtonText }, // 5 yellow
    { White, ButtonText }, // 6
    { 0x0000FF, ButtonText }, // 7 red
    { White, ButtonText }, // 8
    { 0xFF00FF, ButtonText }, // 9 magenta
};
// The palace whose home number is card number n + 1.
const int PalaceOfNumber[9] = { 7, 2, 3, 0, 4, 8, 5, 6, 1 };

constexpr int CardSize = 795;
constexpr int SlideSteps = 100;

void colourPanel(QvPanel *p, QvColour back, QvColour text)
{
    qvSetBackColour(p, back);
    // ButtonText is a marker and not a real colour, so it is looked up in the application's
    // palette here and must not reach qvSetForeColour() itself.
    if (text == ButtonText) {
        const QColor c = QApplication::palette().color(QPalette::ButtonText);
        qvSetForeColour(p, QvRuntime::rgbColour(c.red(), c.green(), c.blue()));
    } else
        qvSetForeColour(p, text);
}

QvPanel *makeCard(QWidget *parent, const QString &name, QPointF at)
{
    auto *p = new QvPanel(parent, QvPanel::Raised);
    p->setObjectName(name);
    p->setAlignment(Qt::AlignCenter);
    p->setFont(qvFont(QStringLiteral("MS Sans Serif"), 24, true));
    qvPlaceTwips(p, int(at.x()), int(at.y()), CardSize, CardSize);
    return p;
}

QLabel *makeStrip(QWidget *parent, const QString &name, int l, int t, int w, int h, QvColour back)
{
    QLabel *s = qvLabel(parent, name, l, t, w, h);
    s->setAutoFillBackground(true);
    qvSetBackColour(s, back);
    s->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return s;
}
} // namespace

QPointF QvGame2::cardPlace(int i)
{
    // A step of 840 leaves a gap of 45 between cards of 795; the last card starts at 180 + 840 * 8
    // = 6900.
    return QPointF(180 + 840 * i, 180);
}

QPointF QvGame2::slotPlace(int k)
{
    // Slots 0 to 4 are the user's row and 5 to 9 the computer's, each starting at the same left
    // edge: slot 4 lies at (3540, 1500), slot 5 at (180, 2760).
    return k < 5 ? QPointF(180 + 840 * k, 1500) : QPointF(180 + 840 * (k - 5), 2760);
}

QvGame2::QvGame2(QWidget *parent)
    : QvGameWindow(
        QStringLiteral("QvGame2"), QStringLiteral("Lo Shu Tiles Game"), 7860, 4215, QvColours::LightOrange, parent)
{
    makeStrip(this, QStringLiteral("Label4"), 60, 60, 7725, 1035, 0x80C0FF);
    QLabel *mine = makeStrip(this, QStringLiteral("Label1"), 60, 1200, 4395, 1215, 0xC0C0FF);
    QLabel *pc = makeStrip(this, QStringLiteral("Label2"), 60, 2460, 4395, 1275, 0xC0FFC0);
    pc->setText(QStringLiteral("PC's"));
    qvSetForeColour(pc, QvColours::Red);
    qvSetForeColour(mine, Black);

    QLabel *rules = qvLabel(this, QStringLiteral("Label3"), 4560, 1140, 3240, 1500,
        QStringLiteral("Take turns (You against the Computer) to select 1 card. The winner is the first to get any 3 "
                       "cards that total 15. To select a card (the line of Lucky Numbers at the top), click on it."));
    rules->setFont(qvFont(QStringLiteral("MS Sans Serif"), 9.75));
    qvSetForeColour(rules, QvColours::Blue);
    QLabel *note = qvLabel(this, QStringLiteral("Label5"), 4560, 2700, 3240, 960,
        QStringLiteral("This game is based on the Lo Shu Magic Square - originally discovered from the patterns on "
                       "the back of a tortoise."));
    qvSetForeColour(note, QvColours::Red);

    for (int k = 0; k < 10; ++k) {
        m_slots[k] = makeCard(this, qvArrayName(QStringLiteral("SSPanel2"), k), slotPlace(k));
        m_slots[k]->setBevel(QvPanel::Inset);
    }
    for (int i = 0; i < 9; ++i) {
        m_cards[i] = makeCard(this, qvArrayName(QStringLiteral("SSPanel1"), i), cardPlace(i));
        colourPanel(m_cards[i], Colours[i].back, Colours[i].number);
        connect(m_cards[i], &QvPanel::clicked, this, [this, i] { takeCard(i); });
    }

    addRestart(QStringLiteral("Command1"), 60, 3780);
    addInformation(4560, 3780, QStringLiteral("QvLoShu"));
    addClose(6480, 3780);

    mine->setText(playerLabel());
    for (int i = 0; i < 9; ++i)
        m_cards[i]->setToolTip(LoShuTexts(PalaceOfNumber[i]));
    startFirstGame();
}

void QvGame2::restart()
{
    // Undoes all that a game does to a card: it may have been hidden, moved by a slide, disabled
    // by endGame() or marked as taken with 0.
    for (int i = 0; i < 9; ++i) {
        QvPanel *card = m_cards[i];
        card->setText(QString::number(i + 1));
        qvPlaceTwips(card, int(cardPlace(i).x()), int(cardPlace(i).y()), CardSize, CardSize);
        card->setVisible(true);
        card->setEnabled(true);
        m_cardValues[i] = i + 1;
    }
    for (QvPanel *slot : m_slots) {
        slot->setText(QString());
        colourPanel(slot, Grey, ButtonText);
    }
    m_playerCards.clear();
    m_computerCards.clear();
}

void QvGame2::takeCard(int i)
{
    // The computer's card is still on its way: this click never starts a second turn.
    if (busy())
        return;
    if (m_cardValues[i] == 0) {
        refuse();
        return;
    }
    // Taken before the card joins the hand, so the first card goes to slot 0 and the fifth to slot
    // 4.
    const int k = static_cast<int>(m_playerCards.size());
    m_slots[k]->setText(m_cards[i]->text());
    colourPanel(m_slots[k], Colours[i].back, Colours[i].number);
    m_cards[i]->setVisible(false);
    m_playerCards.push_back(m_cardValues[i]);
    m_cardValues[i] = 0;

    if (QvGameRules::hasFifteen(m_playerCards)) {
        announce(QStringLiteral("Well Done ! You Win with 15 points."), QStringLiteral("Feng Shui Winner"));
        endGame();
        return;
    }
    // The user moves first, so a fifth card means 5 + 4 = 9 cards are gone and the computer has
    // none to take. The test for fifteen comes earlier because that last card may still win.
    if (m_playerCards.size() == 5) {
        announce(QStringLiteral("It's a Draw ! Nobody has Won."), QStringLiteral("Feng Shui Draw"));
        return;
    }
    later([this] { computerTurn(); });
}

void QvGame2::computerTurn()
{
    // The choice is an index into m_cardValues, not a card number. At least two cards are left
    // here: after the user's fourth card, 4 + 3 = 7 are taken.
    const int m = QvGameRules::loShuComputerChoice(
        m_cardValues, m_playerCards, m_computerCards, [] { return QvSystem::randomInt(9); });
    m_computerCards.push_back(m_cardValues[m]);
    // The user is one card ahead at this point, so a hand of 1 gives slot 5, the first of the
    // computer's row, and a hand of 4 gives slot 8. placeComputerCard() works out the same slot
    // again, which relies on the user's hand not growing during the slide.
    const int slot = static_cast<int>(m_playerCards.size()) + 4;
    slide(m_cards[m], cardPlace(m), slotPlace(slot), SlideSteps, [this, m] { placeComputerCard(m); });
}

void QvGame2::placeComputerCard(int m)
{
    const int slot = static_cast<int>(m_playerCards.size()) + 4;
    m_slots[slot]->setText(m_cards[m]->text());
    colourPanel(m_slots[slot], Colours[m].back, Colours[m].number);
    // The slot now shows the number and colours, so the card that slid there is hidden and put
    // back in its place in the top row.
    m_cards[m]->setVisible(false);
    qvPlaceTwips(m_cards[m], int(cardPlace(m).x()), int(cardPlace(m).y()), CardSize, CardSize);
    m_cardValues[m] = 0;
    if (QvGameRules::hasFifteen(m_computerCards)) {
        announce(QStringLiteral("Bad Luck ! I Win with 15 points."), QStringLiteral("Feng Shui Wins"));
        endGame();
    }
}

void QvGame2::endGame()
{
    // takeCard() does not itself check whether the game is over; disabling the cards is what stops
    // further clicks, until restart() enables them. A draw needs no such step, as all nine cards
    // are hidden by then.
    for (QvPanel *card : m_cards)
        card->setEnabled(false);
}
