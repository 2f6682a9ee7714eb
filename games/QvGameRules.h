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

// --- Pa Kua Solitaire: 33 holes, row by row ---
struct Jump {
    int over;
    int target;
};
// The jumps from a hole, in the order they are offered.
const std::vector<Jump> &solitaireJumps(int hole);
// Positions in solitaireJumps(hole) of the jumps possible now (holeState 1 a
// yin yang, 0 empty), in table order.
std::vector<int> solitaireLegal(const std::array<int, 33> &holeState, int hole);

// --- Trigram Puzzle: cells in reading order, 0 the empty cell ---
inline constexpr std::array<int, 9> PuzzleStart { 1, 2, 3, 4, 0, 5, 6, 7, 8 };
inline constexpr std::array<int, 9> PuzzleGoal { 8, 1, 2, 7, 0, 3, 6, 5, 4 };
// The cell the tile in cell i slides into, or -1 (no gap, the gap itself, not a neighbour).
int puzzleTarget(const std::array<int, 9> &cells, int i);

// --- P'ang Ho Chi: points 0 right (Metal), 1 bottom (Water), 2 centre (Earth), 3 left (Wood), 4 top (Fire) ---
bool pangJoined(int a, int b);
// The point the computer places on: the first empty one of centre, bottom, left, right, top.
int pangComputerPlacement(const std::array<int, 5> &pointState);
// Which of its coins (0 or 1, standing on c0 and c1) the computer moves into the
// empty point p; -1 when neither can. randomCoin gives Int(2 x random).
int pangComputerCoin(int c0, int c1, int p, const std::function<int()> &randomCoin);

} // namespace QvGameRules
