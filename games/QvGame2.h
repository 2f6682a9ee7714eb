#pragma once
// "Lo Shu Tiles Game": pick fifteen against the computer with the nine Lo Shu
// cards. The computer answers each card at once and slides its own card into
// its row.

#include "QvGameWindow.h"

#include <array>
#include <vector>

class QLabel;
class QvPanel;

class QvGame2 : public QvGameWindow {
    Q_OBJECT
public:
    explicit QvGame2(QWidget *parent = nullptr);

    // A click on card i (the user's turn, then the computer's).
    void takeCard(int i);

protected:
    void restart() override;

private:
    void computerTurn();
    void placeComputerCard(int m);
    void endGame();
    static QPointF cardPlace(int i);
    static QPointF slotPlace(int k);

    std::array<QvPanel *, 9> m_cards {};
    std::array<QvPanel *, 10> m_slots {};
    std::array<int, 9> m_cardValues {};
    std::vector<int> m_playerCards;
    std::vector<int> m_computerCards;
};
