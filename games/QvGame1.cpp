/*
 * Builds the nine-cell board and plays the shifting puzzle on it. The position lives in m_cells
 * and changes only through setCell(), so that a cell's state and its picture stay in step. A click
 * reaches clickCell(), which asks shiftTarget() for a destination, moves the piece with two
 * setCell() calls and then tests shiftSolved(). The rules themselves come from QvGameRules; this
 * window keeps the position and draws it.
 */
#include "QvGame1.h"

#include <QLabel>

#include "QvControls.h"
#include "QvGamePictures.h"
#include "QvGameRules.h"

using namespace QvGameRules;

QvGame1::QvGame1(QWidget *parent)
    : QvGameWindow(
        QStringLiteral("QvGame1"), QStringLiteral("Ying Yang Shift Game"), 9960, 3045, QvColours::LightGreen, parent)
{
    QLabel *strip = qvLabel(this, QStringLiteral("Label5"), 60, 60, 9825, 1275);
    strip->setAutoFillBackground(true);
    strip->setFrameStyle(QFrame::Box | QFrame::Plain);
    qvSetBackColour(strip, 0x80FF80);

    const QColor inks[2] = { QColor(0, 0, 0), QColor(220, 0, 0) };
    const int storeLeft[2] = { 2160, 3240 };
    // These two images stay hidden and only lend their pixmaps to setCell(), which uses a cell's
    // state as the index here. The order of inks must therefore agree with the values of Black and
    // Red.
    for (int k = 0; k < 2; ++k) {
        m_pieces[k] = new QvImage(this);
        m_pieces[k]->setObjectName(qvArrayName(QStringLiteral("Image4"), k));
        m_pieces[k]->setPixmap(QvGamePictures::yinYangPiece(inks[k], 64));
        qvPlaceTwips(m_pieces[k], storeLeft[k], 2580, 960, 960);
        m_pieces[k]->setVisible(false);
    }
    for (int i = 0; i < 9; ++i) {
        auto *cell = new QvImage(this);
        cell->setObjectName(qvArrayName(QStringLiteral("Image2"), i));
        cell->setFrameStyle(QFrame::Box | QFrame::Plain);
        cell->setAlignment(Qt::AlignCenter);
        cell->setAutoFillBackground(true);
        qvSetBackColour(cell, QvColours::White);
        qvPlaceTwips(cell, 150 + 1080 * i, 180, 1020, 1020);
        connect(cell, &QvImage::clicked, this, [this, i] { clickCell(i); });
        m_cellPictures[i] = cell;
    }

    QLabel *rules = qvLabel(this, QStringLiteral("Label6"), 120, 1440, 9675, 495,
        QStringLiteral("The objective is to move the Red Yin Yangs to the Left Hand end, and the Black ones to the "
                       "Right Hand end. You can move a Yin Yang into an empty space, or you can jump over 1 other Yin "
                       "Yang."));
    rules->setFont(qvFont(QStringLiteral("MS Sans Serif"), 9.75));
    qvSetForeColour(rules, QvColours::Blue);
    QLabel *how = qvLabel(this, QStringLiteral("Label7"), 120, 1980, 9675, 555,
        QStringLiteral("Red Yin Yangs can only move to the Left, Black ones only towards the Right. Click on a Yin "
                       "Yang to make it move - if it can."));
    how->setFont(qvFont(QStringLiteral("MS Sans Serif"), 9.75));
    qvSetForeColour(how, QvColours::Blue);

    addRestart(QStringLiteral("Command2"), 90, 2580);
    addClose(8580, 2580);
    // Stays last: restart() draws through m_pieces and m_cellPictures, so both arrays must be
    // filled before a game begins.
    startFirstGame();
}

void QvGame1::setCell(int i, int state)
{
    m_cells[i] = state;
    if (state == Empty)
        m_cellPictures[i]->setPixmap(QPixmap());
    else
        m_cellPictures[i]->setPixmap(m_pieces[state]->pixmap());
}

void QvGame1::restart()
{
    for (int i = 0; i < 9; ++i)
        setCell(i, i < 4 ? Black : i == 4 ? Empty : Red);
}

void QvGame1::clickCell(int i)
{
    const int target = shiftTarget(m_cells, i);
    if (target < 0) {
        refuse();
        return;
    }
    // The target is filled before cell i is emptied, because m_cells[i] is the only record of the
    // colour being moved.
    setCell(target, m_cells[i]);
    setCell(i, Empty);
    if (shiftSolved(m_cells))
        announce(QStringLiteral("Winner ! Well Done"), QStringLiteral("Feng Shui Winner"));
}
