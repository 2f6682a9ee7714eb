/*
 * Plays two coins against two on five points. m_pointState holds 0 for an empty point, 1 or 2 for
 * the user's coins and 3 or 4 for the computer's; the two coin arrays hold the reverse, from coin
 * to point, and must change with it. A turn runs through callbacks: clickPoint() records the
 * user's move and slides the coin, and the end of that slide starts computerPlaces() or
 * computerMoves(), which replies. m_placedPairs decides whether a click places or moves.
 */
#include "QvGame6.h"

#include <QLabel>
#include <QPainter>

#include "QvCodes.h"
#include "QvControls.h"
#include "QvGamePictures.h"
#include "QvGameRules.h"
#include "QvHelpers.h"
#include "QvMainAccess.h"
#include "QvSymbolTables.h"
#include "QvSystem.h"

using namespace QvGlobal;

namespace {
// Top left corner of a point in window twips, with the element number used for its picture and
// tooltip. The rules count by the index in Points, not by the element.
struct Point {
    int x;
    int y;
    int element;
};
// Right Metal, bottom Water, centre Earth, left Wood, top Fire: South at the top, East on the left.
const Point Points[5] = { { 3720, 1980, 3 }, { 1980, 3720, 4 }, { 1980, 1980, 2 }, { 240, 1980, 0 }, { 1980, 300, 1 } };
constexpr int PointTwips = 1020;
constexpr int CoinTwips = 480;
const QPoint PlayerHome[2] = { { 180, 180 }, { 720, 180 } };
const QPoint ComputerHome[2] = { { 180, 4320 }, { 720, 4320 } };

// The seven lines in twips and pixel widths, drawn on the board frame.
class BoardLines : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *e) override
    {
        // The label's own painting, with its frame, comes first so that the lines lie on top.
        QLabel::paintEvent(e);
        struct Line {
            int x1, y1, x2, y2, width;
        };
        // These ends are only drawn; pangJoined() has its own list of the same seven links, and
        // the two must agree.
        static const Line lines[7] = {
            { 2460, 1140, 2460, 2100, 7 },
            { 2460, 2940, 2460, 3840, 7 },
            { 1200, 2520, 2160, 2520, 7 },
            { 2880, 2520, 3840, 2520, 7 },
            { 960, 2280, 2340, 900, 5 },
            { 2640, 4080, 4020, 2700, 5 },
            { 780, 2520, 2400, 4140, 5 },
        };
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(90, 50, 20), 1));
        // Window coordinates: the frame stands at (60, 60).
        for (const Line &l : lines) {
            p.setPen(QPen(QColor(110, 60, 20), l.width, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(QvRuntime::twipsToPixels(l.x1 - 60), QvRuntime::twipsToPixels(l.y1 - 60)),
                QPointF(QvRuntime::twipsToPixels(l.x2 - 60), QvRuntime::twipsToPixels(l.y2 - 60)));
        }
    }
};
} // namespace

QvGame6::QvGame6(QWidget *parent)
    : QvGameWindow(QStringLiteral("QvGame6"), QStringLiteral("P'ang Ho Chi - The Elements Game"), 7680, 5445,
        QvColours::LightOrange, parent)
{
    auto *frame = new BoardLines(this);
    frame->setObjectName(QStringLiteral("Label1"));
    frame->setAutoFillBackground(true);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    qvPlaceTwips(frame, 60, 60, 4815, 4815);
    qvSetBackColour(frame, QvColours::Orange);

    for (int k = 0; k < 5; ++k) {
        auto *point = new QvImage(this);
        point->setObjectName(qvArrayName(QStringLiteral("Image1"), k));
        point->setFrameStyle(QFrame::Box | QFrame::Plain);
        point->setAutoFillBackground(true);
        qvSetBackColour(point, QvColours::White);
        point->setStretch(true);
        point->setPixmap(QvMain::storePicture(Store::Elements, Points[k].element));
        qvPlaceTwips(point, Points[k].x, Points[k].y, PointTwips, PointTwips);
        connect(point, &QvImage::clicked, this, [this, k] { clickPoint(k); });
        m_points[k] = point;
    }
    for (int n = 0; n < 2; ++n) {
        auto *mine = new QvImage(this);
        mine->setObjectName(qvArrayName(QStringLiteral("Image3"), n));
        mine->setPixmap(QvGamePictures::coin(QvGamePictures::BlueCoin));
        mine->setAlignment(Qt::AlignCenter);
        // A coin covers the middle of its point, so its clicks are passed on. Before it is placed
        // its entry is -1 and the click does nothing.
        connect(mine, &QvImage::clicked, this, [this, n] {
            if (m_playerCoinPoint[n] >= 0)
                clickPoint(m_playerCoinPoint[n]);
        });
        m_playerCoins[n] = mine;
        auto *pc = new QvImage(this);
        pc->setObjectName(qvArrayName(QStringLiteral("Image2"), n));
        pc->setPixmap(QvGamePictures::coin(QvGamePictures::BronzeCoin));
        pc->setAlignment(Qt::AlignCenter);
        m_computerCoins[n] = pc;
    }

    QLabel *you = qvLabel(this, QStringLiteral("Label5"), 120, 720, 1215, 255);
    you->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QLabel *pcLabel = qvLabel(this, QStringLiteral("Label4"), 360, 4020, 735, 255, QStringLiteral("PC's"));
    pcLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    qvSetForeColour(pcLabel, QvColours::Red);
    QLabel *rules = qvLabel(this, QStringLiteral("Label3"), 4980, 60, 2595, 2595,
        QStringLiteral("Taking turns (You against the Computer), start by placing your two (Blue) Coins on any empty "
                       "Element symbol. Once the two Coins are placed, then move along any Line to a vacant Element, "
                       "if possible. The Loser is the first player who is unable to move."));
    rules->setFont(qvFont(QStringLiteral("MS Sans Serif"), 9.75));
    qvSetForeColour(rules, QvColours::Blue);
    QLabel *handling = qvLabel(this, QStringLiteral("Label2"), 4980, 2520, 2595, 1875,
        QStringLiteral("To Place the Coins to start with, click on an empty Element symbol. To Move a Coin once both "
                       "are placed, click on the Coin to be moved and it will slide to the vacant Element."));
    qvSetForeColour(handling, QvColours::Blue);

    addRestart(QStringLiteral("Command1"), 60, 4980);
    addInformation(4500, 4980, QStringLiteral("QvElem"));
    addClose(6300, 4980);

    for (int k = 0; k < 5; ++k) {
        const int e = Points[k].element;
        const QString info = ElementInfo(e);
        m_points[k]->setToolTip(ElementChineseNames(e) + QStringLiteral(" : ") + ElementNames(e) + QStringLiteral(" - ")
            + ListItem(info, 1) + QStringLiteral(", ") + ListItem(info, 0) + QStringLiteral(", ") + ListItem(info, 2));
    }
    you->setText(playerLabel());
    // Centres a coin on a point: (1020 - 480) / 2 = 270 twips.
    m_coinOffsetX = (PointTwips - CoinTwips) / 2.0;
    m_coinOffsetY = (PointTwips - CoinTwips) / 2.0;
    startFirstGame();
}

void QvGame6::restart()
{
    m_pointState.fill(0);
    m_playerCoinPoint.fill(-1);
    m_computerCoinPoint.fill(-1);
    m_placedPairs = 0;
    for (int n = 0; n < 2; ++n) {
        // The coins get their size as well as their place here; the constructor sets neither.
        qvPlaceTwips(m_playerCoins[n], PlayerHome[n].x(), PlayerHome[n].y(), CoinTwips, CoinTwips);
        qvPlaceTwips(m_computerCoins[n], ComputerHome[n].x(), ComputerHome[n].y(), CoinTwips, CoinTwips);
        m_playerCoins[n]->raise();
        m_computerCoins[n]->raise();
    }
}

// Moves the coin on the screen only; callers have already updated the state. The callback runs
// once the coin has arrived, and may be empty.
void QvGame6::slideCoin(QvImage *coin, int point, std::function<void()> done)
{
    const QPointF target(Points[point].x + m_coinOffsetX, Points[point].y + m_coinOffsetY);
    // Taken from the widget, so that a slide can begin at a home place or at a point. Pixels
    // become twips to match Points.
    const QPointF from(coin->x() * QvRuntime::TwipsPerPixel, coin->y() * QvRuntime::TwipsPerPixel);
    const QPointF step = (target - from) / 50;
    coin->raise();
    // Forty-nine steps, then the coin is set exactly on its point.
    animate(
        49,
        [coin, from, step](int k) {
            // Counted from the start each time, so that rounding to pixels does not add up over
            // the steps. A distance of 3810 twips gives steps of 76.2.
            const QPointF at = from + step * k;
            coin->move(QvRuntime::twipsToPixels(at.x()), QvRuntime::twipsToPixels(at.y()));
        },
        [coin, target, done = std::move(done)] {
            coin->move(QvRuntime::twipsToPixels(target.x()), QvRuntime::twipsToPixels(target.y()));
            if (done)
                done();
        });
}

void QvGame6::clickPoint(int k)
{
    // A turn is running: the click is dropped without a sound.
    if (busy())
        return;
    if (m_placedPairs < 2) {
        if (m_pointState[k] != 0) {
            refuse();
            return;
        }
        // m_placedPairs is raised only when the computer's coin has landed, so both sides use the
        // same coin number in a round.
        const int n = m_placedPairs;
        m_playerCoinPoint[n] = k;
        m_pointState[k] = n + 1;
        slideCoin(m_playerCoins[n], k, [this] { computerPlaces(); });
        return;
    }
    if (m_pointState[k] != 1 && m_pointState[k] != 2) {
        refuse();
        return;
    }
    // Four coins on five points leave exactly one empty, the only place a coin can go.
    int empty = -1;
    for (int p = 0; p < 5; ++p)
        if (m_pointState[p] == 0)
            empty = p;
    if (empty < 0 || !QvGameRules::pangJoined(k, empty)) {
        refuse();
        return;
    }
    // States 1 and 2 are coins 0 and 1. If coin 1 goes from point 3 to point 4, m_pointState[4]
    // becomes 2, m_pointState[3] becomes 0, and computerMoves() is given 3.
    const int n = m_pointState[k] - 1;
    m_playerCoinPoint[n] = empty;
    m_pointState[empty] = m_pointState[k];
    m_pointState[k] = 0;
    slideCoin(m_playerCoins[n], empty, [this, k] { computerMoves(k); });
}

void QvGame6::computerPlaces()
{
    const int n = m_placedPairs;
    // One or three points are taken at this time, so a free one is found and -1 cannot come back.
    const int point = QvGameRules::pangComputerPlacement(m_pointState);
    m_computerCoinPoint[n] = point;
    m_pointState[point] = n + 3;
    slideCoin(m_computerCoins[n], point, [this] { ++m_placedPairs; });
}

void QvGame6::computerMoves(int empty)
{
    // The point the user just left is the only empty one. If neither coin is joined to it the
    // result is -1 and the user wins.
    const int coin = QvGameRules::pangComputerCoin(
        m_computerCoinPoint[0], m_computerCoinPoint[1], empty, [] { return QvSystem::randomInt(2); });
    if (coin < 0) {
        announce(QStringLiteral("Well Done ! You Win as I can't Move."), QStringLiteral("Feng Shui Game"));
        return;
    }
    // Read before the next line overwrites it, since this point has to be set to 0.
    const int from = m_computerCoinPoint[coin];
    m_computerCoinPoint[coin] = empty;
    m_pointState[empty] = coin + 3;
    m_pointState[from] = 0;
    // There is nothing left to do after this slide; slideCoin() tests for the empty callback.
    slideCoin(m_computerCoins[coin], empty, nullptr);
}
