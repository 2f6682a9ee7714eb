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
    return number >= 1 && number <= 9 && cardValues[number - 1] > 0;
}

// The lowest free card that completes 15 with any two of the cards; -1 when none.
int completing(const std::array<int, 9> &cardValues, const std::vector<int> &cards)
{
    for (int i = 0; i < 9; ++i) {
        if (cardValues[i] == 0)
            continue;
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
        if (t > 0 && isFree(cardValues, t))
            return t - 1;
        return lowestFree(cardValues);
    }
    default: {
        int m = completing(cardValues, computer);
        if (m < 0)
            m = completing(cardValues, player);
        if (m < 0)
            m = lowestFree(cardValues);
        return m;
    }
    }
}

int shiftTarget(const std::array<int, 9> &cells, int i)
{
    if (i < 0 || i > 8)
        QvRuntime::raiseSubscript();
    if (cells[i] == Black) {
        if (i == 8)
            return -1;
        if (cells[i + 1] == Empty)
            return i + 1;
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
        m = { 7, left - 2, right - 2, false };
    }
    return m;
}

} // namespace QvGameRules
