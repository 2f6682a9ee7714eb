/*
 * Runs peg solitaire with one numbering for the labels, m_holeState and the jump table. A state of
 * 1 is a peg, 0 an empty hole and a negative number a marked landing hole. A click goes to
 * clickHole(), which asks solitaireLegal() for the jumps and then either calls jump() or marks the
 * landing holes and waits for a second click. setHole() changes state and picture together, so
 * that the board shown matches the numbers.
 */
#include "QvGame4.h"

#include <QLabel>
#include <QPainter>

#include "QvControls.h"
#include "QvGamePictures.h"
#include "QvGameRules.h"

using namespace QvGameRules;

namespace {
// Row and column of each hole: rows 0, 1, 5 and 6 hold columns 2 to 4, rows 2 to 4 all seven.
QPoint holePlace(int i)
{
    // Holes are numbered row by row, and x is the column. Hole 16 gives (16 - 6) % 7 = 3 and 2 +
    // 10 / 7 = 3, the centre.
    if (i < 6)
        return QPoint(2 + i % 3, i / 3);
    if (i < 27)
        return QPoint((i - 6) % 7, 2 + (i - 6) / 7);
    return QPoint(2 + (i - 27) % 3, 5 + (i - 27) / 3);
}

// The board: a round wooden disc with the cross of holes sunk into it.
QPixmap boardPicture(int px)
{
    const qreal ratio = 2.0;
    QPixmap pm(QSize(px, px) * ratio);
    // Set before the painter opens, so that the drawing below counts in logical pixels up to px
    // while the pixmap holds twice as many each way.
    pm.setDevicePixelRatio(ratio);
    pm.fill(QColor(255, 255, 255));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient wood(QPointF(px * 0.4, px * 0.35), px * 0.75);
    wood.setColorAt(0, QColor(238, 200, 140));
    wood.setColorAt(1, QColor(176, 118, 60));
    p.setPen(QPen(QColor(110, 70, 30), 2));
    p.setBrush(wood);
    p.drawEllipse(QRectF(3, 3, px - 6, px - 6));
    // The cross the holes lie on.
    const qreal unit = px / 3900.0 * 480;
    // The first hole starts 300 twips into the board and the band 48 before that, at 252. Seven
    // units of 480 end at 3612, just past the last hole's edge at 3600.
    const qreal origin = px / 3900.0 * (360 - 60) - unit * 0.1;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 70, 30, 70));
    p.drawRoundedRect(QRectF(origin + 2 * unit, origin, unit * 3, unit * 7), 6, 6);
    p.drawRoundedRect(QRectF(origin, origin + 2 * unit, unit * 7, unit * 3), 6, 6);
    return pm;
}
} // namespace

QvGame4::QvGame4(QWidget *parent)
    : QvGameWindow(
        QStringLiteral("QvGame4"), QStringLiteral("Pa Kua Solitaire Game"), 7275, 4455, QvColours::White, parent)
{
    auto *board = new QvImage(this);
    board->setObjectName(QStringLiteral("Image1"));
    board->setFrameStyle(QFrame::Box | QFrame::Plain);
    qvPlaceTwips(board, 60, 60, 3900, 3900);
    board->setPixmap(boardPicture(QvRuntime::twipsToPixels(3900) - 2));
    board->setAlignment(Qt::AlignCenter);

    const int piecePx = QvRuntime::twipsToPixels(360);
    // Hidden labels that keep the three pictures; the holes take theirs from them.
    auto store = [this](const char *name, const QPixmap &pm, int left) {
        auto *img = new QvImage(this);
        img->setObjectName(QString::fromLatin1(name));
        img->setPixmap(pm);
        qvPlaceTwips(img, left, 4020, 360, 360);
        img->setVisible(false);
        return img;
    };
    m_peg = store("Image2", QvGamePictures::yinYangPiece(QColor(210, 0, 0), piecePx), 1500);
    m_question = store("Image3", QvGamePictures::questionMark(piecePx), 1980);
    m_chosen = store("Image4", QvGamePictures::yinYangPiece(Qt::black, piecePx), 2400);

    for (int i = 0; i < 33; ++i) {
        auto *hole = new QvImage(this);
        hole->setObjectName(qvArrayName(QStringLiteral("Image10"), i));
        hole->setFrameStyle(QFrame::Box | QFrame::Plain);
        hole->setAlignment(Qt::AlignCenter);
        hole->setAutoFillBackground(true);
        qvSetBackColour(hole, 0xB0D8F0);
        const QPoint at = holePlace(i);
        qvPlaceTwips(hole, 360 + 480 * at.x(), 360 + 480 * at.y(), 420, 420);
        connect(hole, &QvImage::clicked, this, [this, i] { clickHole(i); });
        m_holes[i] = hole;
    }

    QLabel *rules = qvLabel(this, QStringLiteral("Label3"), 4080, 60, 3135, 1275,
        QStringLiteral("Each move consists of jumping over one Yin Yang into an empty space. The Yin Yang that you "
                       "jump over is removed. You may only move Horizontally or Vertically."));
    rules->setFont(qvFont(QStringLiteral("MS Sans Serif"), 9.75));
    qvSetForeColour(rules, QvColours::Blue);
    QLabel *aim = qvLabel(this, QStringLiteral("Label1"), 4080, 1320, 3135, 1275,
        QStringLiteral("The aim of the Game is to end up with only One Yin Yang left on the board. The Best solution "
                       "is to have the last one in the Centre - but anywhere will do!"));
    qvSetForeColour(aim, QvColours::Blue);
    QLabel *handling = qvLabel(this, QStringLiteral("Label2"), 4080, 2580, 3135, 1035,
        QStringLiteral("Click on the one you wish to move. You will be prompted if there is more than one jump "
                       "possible."));
    qvSetForeColour(handling, QvColours::Red);

    addRestart(QStringLiteral("Command1"), 60, 4020);
    addInformation(
        3600, 4020, QStringLiteral("QvTrig"), QStringLiteral("Trigrams : The Pa Kua in the Later Heaven Sequence"));
    addClose(5940, 4020);
    startFirstGame();
}

void QvGame4::setHole(int i, int state, const QPixmap &picture)
{
    m_holeState[i] = state;
    m_holes[i]->setPixmap(picture);
}

void QvGame4::restart()
{
    for (int i = 0; i < 33; ++i) {
        setHole(i, 1, m_peg->pixmap());
        // A restart may come while a choice is open, when clickHole() has disabled all holes but
        // the marked ones.
        m_holes[i]->setEnabled(true);
    }
    setHole(16, 0, QPixmap());
    m_legalJumps.clear();
}

void QvGame4::clickHole(int i)
{
    if (m_holeState[i] == 0) {
        refuse();
        return;
    }
    if (m_holeState[i] < 0) {
        // The number must be read before the loop sets the markers back to 0. A state of -2 gives
        // k = 1, the second entry of m_legalJumps.
        const int k = -1 - m_holeState[i];
        for (int h = 0; h < 33; ++h) {
            if (m_holeState[h] < 0)
                setHole(h, 0, QPixmap());
            m_holes[h]->setEnabled(true);
        }
        jump(m_legalJumps[k]);
        return;
    }
    m_selectedHole = i;
    m_legalJumps = solitaireLegal(m_holeState, i);
    if (m_legalJumps.empty()) {
        refuse();
        return;
    }
    if (m_legalJumps.size() == 1) {
        jump(m_legalJumps[0]);
        return;
    }
    // Only the picture changes here: the state stays 1, and jump() empties the hole afterwards.
    m_holes[i]->setPixmap(m_chosen->pixmap());
    for (QvImage *hole : m_holes)
        hole->setEnabled(false);
    const std::vector<Jump> &jumps = solitaireJumps(i);
    for (int k = 0; k < static_cast<int>(m_legalJumps.size()); ++k) {
        const int target = jumps[m_legalJumps[k]].target;
        // Counting from -1 keeps the first choice apart from an empty hole's 0. If hole 8 may make
        // jumps 1 and 3 of its list, holes 6 and 22 get -1 and -2, and a click on 22 leads to
        // jump(3) over hole 15.
        setHole(target, -(k + 1), m_question->pixmap());
        m_holes[target]->setEnabled(true);
    }
}

// The position is an index into the solitaireJumps() list of m_selectedHole, not a hole number. It
// must come from solitaireLegal(), as nothing is checked here.
void QvGame4::jump(int position)
{
    const Jump j = solitaireJumps(m_selectedHole)[position];
    setHole(j.target, 1, m_peg->pixmap());
    setHole(j.over, 0, QPixmap());
    setHole(m_selectedHole, 0, QPixmap());
}
