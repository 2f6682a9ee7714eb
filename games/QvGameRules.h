#pragma once
// The rules of the games as pure functions of the position, so that the
// computer's strategies can be checked move by move without a window.

#include <array>
#include <functional>
#include <vector>

namespace QvGameRules {

// --- Lo Shu Tiles (pick fifteen) ---
// Whether any three of the cards add up to 15.
bool hasFifteen(const std::vector<int> &cards);
// The card index (0..8) the computer takes. cardValues(i) is i + 1 while card i
// lies on the table, else 0; player and computer hold the numbers taken so far.
// randomIndex gives Int(random x 9); it is called only when the user opened with the 5.
int loShuComputerChoice(const std::array<int, 9> &cardValues, const std::vector<int> &player,
    const std::vector<int> &computer, const std::function<int()> &randomIndex);

// --- Yin Yang Shift ---
enum ShiftCell { Empty = -1, Black = 0, Red = 1 };
// The cell a click on cell i moves its piece to, or -1 when the click is illegal.
int shiftTarget(const std::array<int, 9> &cells, int i);
// Red pieces fill cells 0 to 3 and black ones cells 5 to 8.
bool shiftSolved(const std::array<int, 9> &cells);

// --- Chinese Coins ---
struct CoinMove {
    int row = 0; // the strategy row that fits, 1..7
    int fromLeft = 0; // coins the computer takes from the left pile
    int fromRight = 0; // and from the right pile
    bool userLoses = false; // one coin is left for the user
};
// The computer's reply to the position (left, right) after the user's turn;
// left + right is 2 or more.
CoinMove coinComputerMove(int left, int right);

} // namespace QvGameRules
