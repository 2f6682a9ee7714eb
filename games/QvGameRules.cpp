/*
 * Holds rules and computer choices for the games, apart from their windows. The functions leave
 * the arrays and lists passed in unchanged, and those that look for a move mostly answer with an
 * index, or -1 for none. Chance enters only through a function given by the caller. pangJoined()
 * serves both the user's move and pangComputerCoin(), so both sides play by the same lines.
 */
#include "QvGameRules.h"

#include "QvRuntime.h"

namespace QvGameRules {

bool hasFifteen(const std::vector<int> &cards)
{
    const int n = static_cast<int>(cards.size());
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            for (int c = b + 1; c < n; ++c)
                if (cards[a] + cards[b] + cards[c] == 15)
                    return true;
    return false;
}

namespace {
bool isFree(const std::array<int, 9> &cardValues, int number)
{
    // The range test must come first, as it guards the index. A taken card has the value 0.
    return number >= 1 && number <= 9 && cardValues[number - 1] > 0;
}

// The lowest free card that completes 15 with any two of the cards; -1 when none.
int completing(const std::array<int, 9> &cardValues, const std::vector<int> &cards)
{
    for (int i = 0; i < 9; ++i) {
        if (cardValues[i] == 0)
            continue;
        // The value goes into the sum, but the index is returned: cards 2 and 7 need a free 6,
        // which stands at index 5.
        const int n = static_cast<int>(cards.size());
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b)
                if (cards[a] + cards[b] + cardValues[i] == 15)
                    return i;
    }
    return -1;
}

int lowestFree(const std::array<int, 9> &cardValues)
{
    for (int i = 0; i < 9; ++i)
        if (cardValues[i] > 0)
            return i;
    return -1;
}
} // namespace

int loShuComputerChoice(const std::array<int, 9> &cardValues, const std::vector<int> &player,
    const std::vector<int> &computer, const std::function<int()> &randomIndex)
{
    switch (player.size()) {
    case 1: {
        // Results are indexes, so 4 is the card 5. When the user holds 5, the draw repeats until
        // another index comes, so randomIndex must be able to give one.
        if (player[0] != 5)
            return 4;
        int m = randomIndex();
        while (m == 4)
            m = randomIndex();
        return m;
    }
    case 2: {
        // Block the user's line only when that card exists and is still free.
        const int t = 15 - player[0] - player[1];
        // Cards 8 and 6 give t = 1, index 0. With 1 and 2, t = 12 is no card; with 9 and 3, t = 3
        // is already taken. Both end at the lowest free card.
        if (t > 0 && isFree(cardValues, t))
            return t - 1;
        return lowestFree(cardValues);
    }
    default: {
        // Winning comes before blocking, and blocking before any free card; with no card left the
        // result is -1.
        int m = completing(cardValues, computer);
        if (m < 0)
            m = completing(cardValues, player);
        if (m < 0)
            m = lowestFree(cardValues);
        return m;
    }
    }
}

// Black goes right and Red left, by one cell or by two over a piece of either colour. The answer
// is the landing cell, or -1.
int shiftTarget(const std::array<int, 9> &cells, int i)
{
    if (i < 0 || i > 8)
        QvRuntime::raiseSubscript();
    if (cells[i] == Black) {
        if (i == 8)
            return -1;
        if (cells[i + 1] == Empty)
            return i + 1;
        // Cell 7 has no cell two further on, so this is tested before cells[i + 2] is read.
        if (i == 7 || cells[i + 2] != Empty)
            return -1;
        return i + 2;
    }
    if (cells[i] == Red) {
        if (i == 0)
            return -1;
        if (cells[i - 1] == Empty)
            return i - 1;
        if (i == 1 || cells[i - 2] != Empty)
            return -1;
        return i - 2;
    }
    return -1;
}

bool shiftSolved(const std::array<int, 9> &cells)
{
    for (int i = 0; i < 4; ++i)
        if (cells[i] != Red || cells[i + 5] != Black)
            return false;
    return true;
}

// A pile of 1 must be dealt with before the piles are compared. Read as coins to take, the amounts
// for 7 and 3 are 4 and 0, which makes the piles equal; for 5 and 0 they are also 4 and 0, which
// leaves one coin.
CoinMove coinComputerMove(int left, int right)
{
    CoinMove m;
    if (left == 1 && right == 1) {
        m = { 1, 1, 0, true };
    } else if (left == 1) {
        m = { 2, 0, right, true };
    } else if (right == 1) {
        m = { 3, left, 0, true };
    } else if (left == 2 && right == 2) {
        m = { 4, 1, 0, false };
    } else if (left > right) {
        m = { 5, right == 0 ? left - 1 : left - right, 0, false };
    } else if (right > left) {
        m = { 6, 0, left == 0 ? right - 1 : right - left, false };
    } else {
        // Reached with equal piles other than 1 or 2. Two empty piles would give -2 each, so the
        // caller must not ask then.
        m = { 7, left - 2, right - 2, false };
    }
    return m;
}

// An entry's place in its list is what solitaireLegal() returns and QvGame4::jump() takes, so the
// order is part of the contract. The table is static, so the reference stays valid.
const std::vector<Jump> &solitaireJumps(int hole)
{
    // For the yin yang in each hole: over -> target, in the order they are offered.
    static const std::vector<Jump> table[33] = {
        { { 1, 2 }, { 3, 8 } }, // 0
        { { 4, 9 } }, // 1
        { { 1, 0 }, { 5, 10 } }, // 2
        { { 4, 5 }, { 8, 15 } }, // 3
        { { 9, 16 } }, // 4
        { { 4, 3 }, { 10, 17 } }, // 5
        { { 7, 8 }, { 13, 20 } }, // 6
        { { 8, 9 }, { 14, 21 } }, // 7
        { { 3, 0 }, { 7, 6 }, { 9, 10 }, { 15, 22 } }, // 8
        { { 4, 1 }, { 10, 11 }, { 8, 7 }, { 16, 23 } }, // 9
        { { 5, 2 }, { 11, 12 }, { 9, 8 }, { 17, 24 } }, // 10
        { { 10, 9 }, { 18, 25 } }, // 11
        { { 11, 10 }, { 19, 26 } }, // 12
        { { 14, 15 } }, // 13
        { { 15, 16 } }, // 14
        { { 8, 3 }, { 16, 17 }, { 22, 27 }, { 14, 13 } }, // 15
        { { 17, 18 }, { 23, 28 }, { 15, 14 }, { 9, 4 } }, // 16
        { { 18, 19 }, { 24, 29 }, { 16, 15 }, { 10, 5 } }, // 17
        { { 17, 16 } }, // 18
        { { 18, 17 } }, // 19
        { { 13, 6 }, { 21, 22 } }, // 20
        { { 14, 7 }, { 22, 23 } }, // 21
        { { 23, 24 }, { 27, 30 }, { 21, 20 }, { 15, 8 } }, // 22
        { { 24, 25 }, { 28, 31 }, { 22, 21 }, { 16, 9 } }, // 23
        { { 25, 26 }, { 29, 32 }, { 23, 22 }, { 17, 10 } }, // 24
        { { 18, 11 }, { 24, 23 } }, // 25
        { { 19, 12 }, { 25, 24 } }, // 26
        { { 28, 29 }, { 22, 15 } }, // 27
        { { 23, 16 } }, // 28
        { { 24, 17 }, { 28, 27 } }, // 29
        { { 31, 32 }, { 27, 22 } }, // 30
        { { 28, 23 } }, // 31
        { { 29, 24 }, { 31, 30 } }, // 32
    };
    if (hole < 0 || hole > 32)
        QvRuntime::raiseSubscript();
    return table[hole];
}

std::vector<int> solitaireLegal(const std::array<int, 33> &holeState, int hole)
{
    std::vector<int> legal;
    const std::vector<Jump> &jumps = solitaireJumps(hole);
    // Collects positions in the jump list, not holes. That the hole itself has a peg is left to
    // the caller. At the start hole 14 can jump over 15 into 16, which gives { 0 }.
    for (int k = 0; k < static_cast<int>(jumps.size()); ++k)
        if (holeState[jumps[k].target] == 0 && holeState[jumps[k].over] == 1)
            legal.push_back(k);
    return legal;
}

int puzzleTarget(const std::array<int, 9> &cells, int i)
{
    if (i < 0 || i > 8)
        QvRuntime::raiseSubscript();
    if (cells[i] == 0)
        return -1;
    int g = -1;
    for (int k = 0; k < 9 && g < 0; ++k)
        if (cells[k] == 0)
            g = k;
    if (g < 0)
        return -1;
    // The row test stops a move round the edge: cells 2 and 3 differ by 1 but lie in rows 0 and 1.
    const bool sameRow = g / 3 == i / 3;
    const bool sameColumn = g % 3 == i % 3;
    if ((sameRow && (g == i - 1 || g == i + 1)) || (sameColumn && (g == i - 3 || g == i + 3)))
        return g;
    return -1;
}

bool pangJoined(int a, int b)
{
    // The seven lines: the centre to every outer point, and left-top, bottom-right, left-bottom.
    static const int lines[7][2] = { { 4, 2 }, { 2, 1 }, { 3, 2 }, { 2, 0 }, { 3, 4 }, { 1, 0 }, { 3, 1 } };
    for (const auto &line : lines)
        if ((line[0] == a && line[1] == b) || (line[0] == b && line[1] == a))
            return true;
    return false;
}

int pangComputerPlacement(const std::array<int, 5> &pointState)
{
    // The order runs from most lines to fewest: the centre has four, points 1 and 3 have three,
    // points 0 and 4 have two.
    for (int point : { 2, 1, 3, 0, 4 })
        if (pointState[point] == 0)
            return point;
    return -1;
}

int pangComputerCoin(int c0, int c1, int p, const std::function<int()> &randomCoin)
{
    const bool can0 = pangJoined(c0, p);
    const bool can1 = pangJoined(c1, p);
    if (!can0 && !can1)
        return -1;
    if (can0 != can1)
        return can0 ? 0 : 1;
    // Both coins can reach p from here on. A coin in the centre stays there and the other one
    // moves.
    if (c0 == 2)
        return 1;
    if (c1 == 2)
        return 0;
    if (p == 3 && c0 == 4)
        return 1;
    if (p == 3 && c1 == 4)
        return 0;
    if (p == 4 && c0 == 3)
        return 1;
    if (p == 4 && c1 == 3)
        return 0;
    if (p == 1 && c0 == 0)
        return 1;
    if (p == 1 && c1 == 0)
        return 0;
    if (p == 0 && c0 == 1)
        return 1;
    if (p == 0 && c1 == 1)
        return 0;
    // With the coins on different points, only an empty centre gets this far. Coins on 3 and 0
    // move the one on 3, coins on 1 and 4 the one on 1.
    if (c0 == 3 && c1 != 4 && c1 != 1)
        return 0;
    if (c1 == 3 && c0 != 4 && c0 != 1)
        return 1;
    if (c0 == 1 && c1 != 3 && c1 != 0)
        return 0;
    if (c1 == 1 && c0 != 3 && c0 != 0)
        return 1;
    if (c0 == 4 || c0 == 0)
        return 0;
    if (c1 == 4 || c1 == 0)
        return 1;
    // Left for coins on points 1 and 3, where either may take the centre.
    return randomCoin();
}

} // namespace QvGameRules
