#pragma once
// "Chinese Coins Game": two piles of nine coins; take any number from one pile
// or the same number from both; whoever must take the last coin loses. The
// computer answers with a fixed rule and explains its turn in "My Turn".

#include "QvDialog.h"
#include "QvGameWindow.h"

#include <array>

class QLabel;
class QPushButton;
class QvImage;

class QvGame3 : public QvGameWindow {
    Q_OBJECT
public:
    explicit QvGame3(QWidget *parent = nullptr);

    // A click on coin i of the left (pile 0) or right (pile 1) pile: selects or deselects it.
    void clickCoin(int pile, int i);
    // OK: the user's turn, then the computer's.
    void confirm();
    // Coins on the table in a pile.
    int coinsLeft(int pile) const;
    bool selected(int pile, int i) const;

protected:
    void restart() override;

private:
    void setSelected(int pile, int i, bool on);
    int selectedCount(int pile) const;
    void removeSelected(int pile);
    void finishComputerMove(int pile0, int pile1, bool userLoses);

    std::array<std::array<QvImage *, 9>, 2> m_coins {};
    QPushButton *m_ok;
};

// "My Turn": the computer explains its move over the game's rules text.
class QvTurn : public QvDialog {
    Q_OBJECT
public:
    explicit QvTurn(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *e) override;
};
