#pragma once
// "P'ang Ho Chi - The Elements Game": two coins a side on the five element
// points joined by seven lines; place them in turn, then move along a line
// into the one empty point. Whoever cannot move has lost.

#include "QvGameWindow.h"

#include <array>

class QvImage;

class QvGame6 : public QvGameWindow {
    Q_OBJECT
public:
    explicit QvGame6(QWidget *parent = nullptr);

    // A click on point k (also a click on a placed user coin standing there).
    void clickPoint(int k);
    const std::array<int, 5> &points() const { return m_pointState; }
    int placedPairs() const { return m_placedPairs; }

protected:
    void restart() override;

private:
    void slideCoin(QvImage *coin, int point, std::function<void()> done);
    void computerPlaces();
    void computerMoves(int empty);

    std::array<QvImage *, 5> m_points {};
    std::array<QvImage *, 2> m_playerCoins {};
    std::array<QvImage *, 2> m_computerCoins {};
    std::array<int, 5> m_pointState {};
    std::array<int, 2> m_playerCoinPoint {};
    std::array<int, 2> m_computerCoinPoint {};
    int m_placedPairs = 0;
    double m_coinOffsetX = 0;
    double m_coinOffsetY = 0;
};
