/*
 * Plays a game of removing coins from two piles, and shows the computer's turn in a small modal
 * window. The coin widgets are the position: a coin is on the table while it is visible, and
 * selected while it has a box frame. confirm() checks and removes the user's selection, marks the
 * computer's coins in the same way and defers finishComputerMove(), which opens QvTurn and then
 * removes the marked coins. CoinGameLost carries the result to QvTurn, which reads it while it is
 * being built.
 */
#include "QvGame3.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "QvControls.h"
#include "QvGamePictures.h"
#include "QvGameRules.h"
#include "QvGlobal.h"
#include "QvPlatform.h"

using namespace QvGlobal;

namespace {
// Each pile is a diamond with rows of 1, 2, 3, 2 and 1 coins. The right pile repeats it 2400
// further on: its leftmost coin starts at 2520, clear of the left pile, which ends at 1800 + 480 =
// 2280.
const int CoinX[9] = { 960, 540, 1380, 120, 960, 1800, 540, 1380, 960 };
const int CoinY[9] = { 300, 840, 840, 1380, 1380, 1380, 1920, 1920, 2460 };
constexpr int RightPileShift = 2400;
constexpr int CoinTwips = 480;

} // namespace

QvGame3::QvGame3(QWidget *parent)
    : QvGameWindow(
        QStringLiteral("QvGame3"), QStringLiteral("Chinese Coins Game"), 7635, 3645, QvColours::LightOrange, parent)
{
    QLabel *board = qvLabel(this, QStringLiteral("Label1"), 60, 60, 4755, 3075);
    board->setAutoFillBackground(true);
    board->setFrameStyle(QFrame::Box | QFrame::Plain);
    qvSetBackColour(board, QvColours::Orange);

    for (int pile = 0; pile < 2; ++pile) {
        const QPixmap picture = QvGamePictures::coin(pile == 1 ? QvGamePictures::BlueCoin : QvGamePictures::BronzeCoin);
        for (int i = 0; i < 9; ++i) {
            auto *coin = new QvImage(this);
            coin->setObjectName(qvArrayName(pile == 0 ? QStringLiteral("Image3") : QStringLiteral("Image4"), i));
            coin->setAlignment(Qt::AlignCenter);
            coin->setPixmap(picture);
            coin->setToolTip(QString());
            qvPlaceTwips(coin, CoinX[i] + pile * RightPileShift, CoinY[i], CoinTwips, CoinTwips);
            connect(coin, &QvImage::clicked, this, [this, pile, i] { clickCoin(pile, i); });
            m_coins[pile][i] = coin;
        }
    }

    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_ok->setObjectName(QStringLiteral("Command2"));
    m_ok->setAutoDefault(false);
    qvPlaceTwips(m_ok, 2040, 2580, 795, 435);
    connect(m_ok, &QPushButton::clicked, this, &QvGame3::confirm);

    QLabel *rules = qvLabel(this, QStringLiteral("Label3"), 4920, 0, 2595, 2295,
        QStringLiteral("Take turns (You against the Computer) to remove coins from the Piles. You may take as many "
                       "coins as you like - either all from one Pile or the same number of coins from both piles. "
                       "Click on a Coin to select it - then click on OK to end your turn"));
    rules->setFont(qvFont(QStringLiteral("MS Sans Serif"), 9.75));
    qvSetForeColour(rules, QvColours::Blue);
    QLabel *loser = qvLabel(this, QStringLiteral("Label2"), 4920, 2340, 2595, 975,
        QStringLiteral("The Loser is the Player who is forced to take the Last Coin on the table."));
    qvSetForeColour(loser, QvColours::Red);

    addRestart(QStringLiteral("Command1"), 60, 3180);
    addClose(6300, 3180);
    // The design layout is the starting position: no new game at load.
    centreOverMain();
}

void QvGame3::restart()
{
    for (int pile = 0; pile < 2; ++pile)
        for (int i = 0; i < 9; ++i) {
            // Frames are cleared as well, because removeSelected() hides coins without taking
            // their frames off; otherwise they would come back already selected.
            m_coins[pile][i]->setVisible(true);
            setSelected(pile, i, false);
        }
    m_ok->setEnabled(true);
}

void QvGame3::setSelected(int pile, int i, bool on)
{
    // The frame is the only record of a selection, so changing how it is drawn means changing
    // selected() too, which looks for the Box shape.
    m_coins[pile][i]->setFrameStyle(on ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
}

bool QvGame3::selected(int pile, int i) const
{
    return m_coins[pile][i]->frameShape() == QFrame::Box;
}

int QvGame3::coinsLeft(int pile) const
{
    int n = 0;
    // isVisibleTo(this) tells whether the coin itself has been hidden, even while the game window
    // is not on screen; isVisible() would then report no coins at all.
    for (const QvImage *coin : m_coins[pile])
        n += coin->isVisibleTo(this) ? 1 : 0;
    return n;
}

int QvGame3::selectedCount(int pile) const
{
    int n = 0;
    // Removed coins may still carry a frame, so only those on the table count.
    for (int i = 0; i < 9; ++i)
        n += m_coins[pile][i]->isVisibleTo(this) && selected(pile, i) ? 1 : 0;
    return n;
}

void QvGame3::removeSelected(int pile)
{
    for (int i = 0; i < 9; ++i)
        if (m_coins[pile][i]->isVisibleTo(this) && selected(pile, i))
            m_coins[pile][i]->setVisible(false);
}

void QvGame3::clickCoin(int pile, int i)
{
    // The computer's coins are marked and about to go: the user's marks wait.
    if (busy())
        return;
    setSelected(pile, i, !selected(pile, i));
}

void QvGame3::confirm()
{
    if (busy())
        return;
    const int sl = selectedCount(0);
    const int sr = selectedCount(1);
    const QString title = QStringLiteral("Feng Shui Game");
    if (sl == 0 && sr == 0) {
        announce(QStringLiteral("Please select at least 1 Coin from a Pile"), title);
        return;
    }
    // Taking 4 and 0 or 2 and 2 is allowed, 2 and 3 is not. A refused selection stays marked, so
    // the user can correct it.
    if (sl > 0 && sr > 0 && sl != sr) {
        announce(QStringLiteral("Please pick the Same Number of Coins from each Pile"), title);
        return;
    }
    removeSelected(0);
    removeSelected(1);
    const int l = coinsLeft(0);
    const int r = coinsLeft(1);
    if (l + r == 0) {
        announce(QStringLiteral("Whoops ! You have taken the last Coin - I Win !"), title);
        m_ok->setEnabled(false);
        return;
    }
    // The computer would have to take this last coin, so the user wins. With 0 and 1 dealt with,
    // coinComputerMove() is given at least two coins.
    if (l + r == 1) {
        announce(QStringLiteral("Well Done ! You have Won."), title);
        m_ok->setEnabled(false);
        return;
    }
    const QvGameRules::CoinMove move = QvGameRules::coinComputerMove(l, r);
    const int take[2] = { move.fromLeft, move.fromRight };
    for (int pile = 0; pile < 2; ++pile) {
        int marked = 0;
        // Picks the first coins still on the table, in index order. The user's coins were removed
        // above, so the frames now belong to the computer's move alone.
        for (int i = 0; i < 9 && marked < take[pile]; ++i)
            if (m_coins[pile][i]->isVisibleTo(this)) {
                setSelected(pile, i, true);
                ++marked;
            }
    }
    // Let the marked coins show before the turn window covers the rules.
    later([this, move] { finishComputerMove(move.fromLeft, move.fromRight, move.userLoses); });
}

void QvGame3::finishComputerMove(int fromLeft, int fromRight, bool userLoses)
{
    // Set before the window is opened, since the QvTurn constructor chooses its text from it.
    CoinGameLost = userLoses ? 1 : 0;
    QvWindows::showModal(QStringLiteral("QvTurn"), this);
    if (userLoses)
        m_ok->setEnabled(false);
    // The coins go only after the modal window closes, so they remain highlighted while its text
    // refers to them.
    if (fromLeft > 0)
        removeSelected(0);
    if (fromRight > 0)
        removeSelected(1);
}

QvTurn::QvTurn(QWidget *parent)
    : QvDialog(QStringLiteral("QvTurn"), parent)
{
    setWindowTitle(QStringLiteral("My Turn"));
    setClientTwips(2595, 3150);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    QLabel *chosen = qvLabel(this, QStringLiteral("Label1"), 60, 240, 2475, 855,
        QStringLiteral("For My Turn I have chosen to remove the highlighted coin(s)."));
    qvSetForeColour(chosen, QvColours::Blue);
    QLabel *go = qvLabel(this, QStringLiteral("Label2"), 60, 1080, 2475, 1215,
        QStringLiteral("Click on 'Continue' to complete my turn, and then select the coins you wish to remove for "
                       "your turn."));
    qvSetForeColour(go, QvColours::Red);
    QLabel *lost = qvLabel(this, QStringLiteral("Label3"), 60, 1080, 2475, 1215,
        QStringLiteral("Bad Luck ! As there is now only 1 coin left for you to pick, you Lose. Press 'Restart' to "
                       "try again."));
    qvSetForeColour(lost, QvColours::Red);
    auto *cont = new QPushButton(QStringLiteral("Continue"), this);
    cont->setObjectName(QStringLiteral("Command1"));
    cont->setDefault(true);
    qvPlaceTwips(cont, 60, 2700, 2475, 375);
    connect(cont, &QPushButton::clicked, this, &QDialog::accept);

    // Placed when it shows, once its frame is known.
    setPlacement(Placement::AsPlaced);
    // The labels go and lost occupy the same rectangle, so one of them must be hidden in either
    // case.
    if (CoinGameLost != 0) {
        QvMessage::beep();
        go->setVisible(false);
    } else {
        lost->setVisible(false);
    }
}

void QvTurn::showEvent(QShowEvent *e)
{
    // Over the game's rules text, half way down the game window, clear of the
    // coins it speaks of. The game is the parent it was opened over (the opener
    // names the caller only once the window is made).
    if (!e->spontaneous()) {
        if (const QWidget *game = parentWidget()) {
            // The rules label is found by its object name, so renaming it in QvGame3 would leave
            // this window at the game's left edge. Searching direct children only keeps out the
            // Label3 that belongs to QvTurn itself.
            const QWidget *rules = game->findChild<QWidget *>(QStringLiteral("Label3"), Qt::FindDirectChildrenOnly);
            const QRect g = game->frameGeometry();
            const int x = g.left() + (rules ? rules->x() : 0);
            // Centres by frame heights: a game at top 100 and 300 high with a window 240 high
            // gives 100 + 60 / 2 = 130. Negative positions become 0.
            const int y = g.top() + (g.height() - frameGeometry().height()) / 2;
            move(x < 0 ? 0 : x, y < 0 ? 0 : y);
        }
    }
    QvDialog::showEvent(e);
}
