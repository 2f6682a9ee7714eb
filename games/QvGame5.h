#pragma once
// "Trigram Puzzle Game": slide the eight trigram tiles into the Later Heaven
// sequence, each in the cell of its compass direction.

#include "QvGameWindow.h"

#include <array>

class QvImage;

class QvGame5 : public QvGameWindow {
    Q_OBJECT
public:
    explicit QvGame5(QWidget *parent = nullptr);

    // A click on cell i.
    void clickCell(int i);
    const std::array<int, 9> &cells() const { return m_cellTile; }

protected:
    void restart() override;

private:
    void showTile(int cell, int tile);

    std::array<QvImage *, 9> m_cells {};
    std::array<QvImage *, 8> m_tiles {};
    QvImage *m_yinYang;
    std::array<int, 9> m_cellTile {};
};
