/*
 * Runs a sliding puzzle on nine cells, numbered row by row. m_cellTile holds 0 for the gap, 1 to 8
 * for a tile, one more than its index in m_tiles, and 9 for the yin yang that closes a solved
 * board. A click asks puzzleTarget() for a gap beside the cell; tile and gap then change places
 * through showTile(), and the result is compared with the goal.
 */
#include "QvGame5.h"

#include <QLabel>

#include "QvControls.h"
#include "QvGamePictures.h"
#include "QvGameRules.h"
#include "QvHelpers.h"
#include "QvTrigramTables.h"

using namespace QvGlobal;

QvGame5::QvGame5(QWidget *parent)
    : QvGameWindow(
        QStringLiteral("QvGame5"), QStringLiteral("Trigram Puzzle Game"), 5175, 2670, QvColours::LightGreen, parent)
{
    QLabel *frame = qvLabel(this, QStringLiteral("Label1"), 60, 60, 2085, 2085);
    frame->setAutoFillBackground(true);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    qvSetBackColour(frame, 0x80FF80);

    const int tilePx = QvRuntime::twipsToPixels(540) - 2;
    for (int k = 0; k < 8; ++k) {
        auto *tile = new QvImage(this);
        tile->setObjectName(qvArrayName(QStringLiteral("Image1"), k));
        tile->setPixmap(QvGamePictures::trigramTile(k, tilePx));
        // 5400 twips lies beyond the window's width of 5175, and the tiles are hidden as well:
        // they only store picture and tooltip for showTile().
        qvPlaceTwips(tile, 5400 + 600 * k, 0, 540, 540);
        tile->setVisible(false);
        m_tiles[k] = tile;
    }
    m_yinYang = new QvImage(this);
    m_yinYang->setObjectName(QStringLiteral("Image3"));
    m_yinYang->setPixmap(QvGamePictures::yinYangPiece(QColor(150, 20, 20), tilePx));
    m_yinYang->setVisible(false);

    for (int i = 0; i < 9; ++i) {
        auto *cell = new QvImage(this);
        cell->setObjectName(qvArrayName(QStringLiteral("Image2"), i));
        cell->setFrameStyle(QFrame::Box | QFrame::Plain);
        cell->setAlignment(Qt::AlignCenter);
        // Cells of 540 twips stand 660 apart. Cell 5 is column 2, row 1, at 1500, 840.
        qvPlaceTwips(cell, 180 + 660 * (i % 3), 180 + 660 * (i / 3), 540, 540);
        connect(cell, &QvImage::clicked, this, [this, i] { clickCell(i); });
        m_cells[i] = cell;
    }

    QLabel *rules = qvLabel(this, QStringLiteral("Label3"), 2220, 60, 2895, 1515,
        QStringLiteral("Rearrange the Trigrams into the Later Heaven sequence. You can move a trigram Horizontally or "
                       "Vertically into the empty space. Click on the Trigram to make it move into the space."));
    rules->setFont(qvFont(QStringLiteral("MS Sans Serif"), 9.75));
    qvSetForeColour(rules, QvColours::Blue);
    QLabel *hint = qvLabel(this, QStringLiteral("Label2"), 2220, 1560, 2895, 555,
        QStringLiteral("Hint: Click on the ? to see the required layout"));
    qvSetForeColour(hint, QvColours::Red);

    addRestart(QStringLiteral("Command1"), 60, 2220);
    addInformation(
        1740, 2220, QStringLiteral("QvTrig"), QStringLiteral("Trigrams : The Pa Kua in the Later Heaven Sequence"));
    addClose(3840, 2220);

    // Needed before the first game starts, because showTile() copies the tooltip along with the
    // picture.
    for (int k = 0; k < 8; ++k)
        m_tiles[k]->setToolTip(TrigramNames(k) + QStringLiteral(" : ") + ListItem(TrigramPlaces(k), 0).mid(4));
    startFirstGame();
}

void QvGame5::showTile(int cell, int tile)
{
    m_cellTile[cell] = tile;
    if (tile == 0) {
        m_cells[cell]->setPixmap(QPixmap());
        m_cells[cell]->setToolTip(QString());
    } else {
        m_cells[cell]->setPixmap(m_tiles[tile - 1]->pixmap());
        m_cells[cell]->setToolTip(m_tiles[tile - 1]->toolTip());
    }
}

void QvGame5::restart()
{
    for (int i = 0; i < 9; ++i)
        showTile(i, QvGameRules::PuzzleStart[i]);
}

void QvGame5::clickCell(int i)
{
    const int g = QvGameRules::puzzleTarget(m_cellTile, i);
    if (g < 0) {
        refuse();
        return;
    }
    // The tile is copied into the gap first; clearing cell i before that would lose its number.
    showTile(g, m_cellTile[i]);
    showTile(i, 0);
    if (m_cellTile == QvGameRules::PuzzleGoal) {
        // Written directly, because showTile() would look for m_tiles[8], which does not exist.
        // With the goal's gap at the centre filled, no cell holds 0, so puzzleTarget() gives -1
        // and further clicks are refused until a restart.
        m_cellTile[4] = 9;
        m_cells[4]->setPixmap(m_yinYang->pixmap());
        m_cells[4]->setToolTip(QStringLiteral("The Later Heaven Sequence"));
        announce(QStringLiteral("Well Done ! You have got the Later Heaven Sequence"), QStringLiteral("Feng Shui Game"),
            false);
    }
}
