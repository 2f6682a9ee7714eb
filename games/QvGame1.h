#pragma once
// "Ying Yang Shift Game": a sliding puzzle on a row of nine cells. Black yin
// yangs move right, red ones left, by a step or a jump over one piece.

#include "QvGameWindow.h"

#include <array>

class QvImage;

class QvGame1 : public QvGameWindow {
    Q_OBJECT
public:
    explicit QvGame1(QWidget *parent = nullptr);

    // A click on cell i.
    void clickCell(int i);
    const std::array<int, 9> &cells() const { return m_cells; }

protected:
    void restart() override;

private:
    void setCell(int i, int state);

    std::array<QvImage *, 9> m_cellPictures {};
    std::array<QvImage *, 2> m_pieces {};
    std::array<int, 9> m_cells {};
};
