// The games' rules without a window: the computer's strategies move by move,
// the fifteen test and the legal slides of the Yin Yang Shift.
#include <QtTest>

#include "QvGameRules.h"

using namespace QvGameRules;

namespace {
using Cards = std::vector<int>;

// The table as a position leaves it: every card either side holds is gone.
std::array<int, 9> tableAfter(const Cards &player, const Cards &computer)
{
    std::array<int, 9> values {};
    for (int i = 0; i < 9; ++i)
        values[i] = i + 1;
    for (int n : player)
        values[n - 1] = 0;
    for (int n : computer)
        values[n - 1] = 0;
    return values;
}
} // namespace

class TestGameRules : public QObject {
    Q_OBJECT
private slots:
    void fifteen_data()
    {
        QTest::addColumn<Cards>("cards");
        QTest::addColumn<bool>("won");
        QTest::newRow("two cards") << Cards { 7, 8 } << false;
        QTest::newRow("a line of the square") << Cards { 2, 9, 4 } << true;
        QTest::newRow("the diagonal") << Cards { 8, 5, 2 } << true;
        QTest::newRow("four without a line") << Cards { 1, 2, 3, 4 } << false;
        QTest::newRow("line among four") << Cards { 9, 1, 3, 5 } << true;
        QTest::newRow("five small cards") << Cards { 1, 2, 3, 4, 6 } << false;
        QTest::newRow("five with 3 4 8") << Cards { 5, 3, 1, 8, 4 } << true;
    }
    void fifteen()
    {
        QFETCH(Cards, cards);
        QFETCH(bool, won);
        QCOMPARE(hasFifteen(cards), won);
    }

    void loShuReply_data()
    {
        QTest::addColumn<Cards>("player");
        QTest::addColumn<Cards>("computer");
        QTest::addColumn<int>("card"); // the number the computer takes
        QTest::newRow("first card not the 5: the 5") << Cards { 1 } << Cards {} << 5;
        QTest::newRow("first card 9: the 5") << Cards { 9 } << Cards {} << 5;
        QTest::newRow("1 and 2 make 12: lowest free") << Cards { 1, 2 } << Cards { 5 } << 3;
        QTest::newRow("8 and 9 make -2: lowest free") << Cards { 8, 9 } << Cards { 5 } << 1;
        QTest::newRow("6 and 9 make 0: lowest free") << Cards { 6, 9 } << Cards { 5 } << 1;
        QTest::newRow("2 and 4: block with 9") << Cards { 2, 4 } << Cards { 5 } << 9;
        QTest::newRow("1 and 6: block with 8") << Cards { 1, 6 } << Cards { 5 } << 8;
        QTest::newRow("blocking card already the computer's") << Cards { 5, 1 } << Cards { 9 } << 2;
        QTest::newRow("third: own line first") << Cards { 2, 4, 6 } << Cards { 5, 9 } << 1;
        QTest::newRow("third: block the lowest") << Cards { 1, 6, 2 } << Cards { 5, 9 } << 7;
        QTest::newRow("third: nothing to win or block") << Cards { 1, 2, 3 } << Cards { 9, 8 } << 4;
        QTest::newRow("fourth: own line over block") << Cards { 2, 4, 6, 8 } << Cards { 5, 3, 9 } << 1;
        QTest::newRow("fourth: block") << Cards { 2, 3, 1, 6 } << Cards { 9, 8, 4 } << 7;
        QTest::newRow("fourth: lowest free") << Cards { 1, 2, 3, 4 } << Cards { 9, 8, 7 } << 5;
    }
    void loShuReply()
    {
        QFETCH(Cards, player);
        QFETCH(Cards, computer);
        QFETCH(int, card);
        const auto never = []() -> int {
            QTest::qFail("no random draw expected", __FILE__, __LINE__);
            return 0;
        };
        QCOMPARE(loShuComputerChoice(tableAfter(player, computer), player, computer, never) + 1, card);
    }

    void loShuOpeningWithTheFive()
    {
        // The draws fall on the 5 twice before they give card 7: the 5 is never taken.
        QList<int> draws { 4, 4, 6 };
        const int m = loShuComputerChoice(tableAfter({ 5 }, {}), { 5 }, {}, [&] { return draws.takeFirst(); });
        QCOMPARE(m, 6);
        QVERIFY(draws.isEmpty());
    }

    void shiftFromStart_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("target");
        QTest::newRow("black 0 blocked") << 0 << -1;
        QTest::newRow("black 1 blocked") << 1 << -1;
        QTest::newRow("black 2 jumps") << 2 << 4;
        QTest::newRow("black 3 steps") << 3 << 4;
        QTest::newRow("empty cell") << 4 << -1;
        QTest::newRow("red 5 steps") << 5 << 4;
        QTest::newRow("red 6 jumps") << 6 << 4;
        QTest::newRow("red 7 blocked") << 7 << -1;
        QTest::newRow("red 8 blocked") << 8 << -1;
    }
    void shiftFromStart()
    {
        QFETCH(int, cell);
        QFETCH(int, target);
        const std::array<int, 9> start { Black, Black, Black, Black, Empty, Red, Red, Red, Red };
        QCOMPARE(shiftTarget(start, cell), target);
    }

    void shiftAtTheEdges_data()
    {
        QTest::addColumn<QList<int>>("cells");
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("target");
        const int E = Empty, B = Black, R = Red;
        QTest::newRow("black at the right end") << QList<int> { R, R, R, E, R, B, B, B, B } << 8 << -1;
        QTest::newRow("red at the left end") << QList<int> { R, E, B, B, B, B, R, R, R } << 0 << -1;
        QTest::newRow("black in 7, 8 taken") << QList<int> { B, B, B, E, R, R, R, B, R } << 7 << -1;
        QTest::newRow("red in 1, 0 taken") << QList<int> { R, R, E, B, B, B, B, R, R } << 1 << -1;
        QTest::newRow("black jumps a black") << QList<int> { B, B, E, B, B, R, R, R, R } << 0 << 2;
        QTest::newRow("red jumps a red") << QList<int> { B, B, B, B, R, R, E, R, R } << 8 << 6;
        QTest::newRow("two ahead taken") << QList<int> { B, B, R, R, E, B, B, R, R } << 1 << -1;
    }
    void shiftAtTheEdges()
    {
        QFETCH(QList<int>, cells);
        QFETCH(int, cell);
        QFETCH(int, target);
        std::array<int, 9> c {};
        std::copy(cells.begin(), cells.end(), c.begin());
        QCOMPARE(shiftTarget(c, cell), target);
    }

    void coins_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("fromLeft");
        QTest::addColumn<int>("fromRight");
        QTest::addColumn<bool>("userLoses");
        QTest::newRow("one and one") << 1 << 1 << 1 << 1 << 0 << true;
        QTest::newRow("one left, two right") << 1 << 2 << 2 << 0 << 2 << true;
        QTest::newRow("one left, nine right") << 1 << 9 << 2 << 0 << 9 << true;
        QTest::newRow("four left, one right") << 4 << 1 << 3 << 4 << 0 << true;
        QTest::newRow("two and two") << 2 << 2 << 4 << 1 << 0 << false;
        QTest::newRow("more on the left") << 8 << 5 << 5 << 3 << 0 << false;
        QTest::newRow("right pile empty") << 5 << 0 << 5 << 4 << 0 << false;
        QTest::newRow("more on the right") << 8 << 9 << 6 << 0 << 1 << false;
        QTest::newRow("left pile empty") << 0 << 9 << 6 << 0 << 8 << false;
        QTest::newRow("none left, two right") << 0 << 2 << 6 << 0 << 1 << false;
        QTest::newRow("seven and seven") << 7 << 7 << 7 << 5 << 5 << false;
        QTest::newRow("three and three") << 3 << 3 << 7 << 1 << 1 << false;
    }
    void coins()
    {
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(int, row);
        QFETCH(int, fromLeft);
        QFETCH(int, fromRight);
        QFETCH(bool, userLoses);
        const CoinMove m = coinComputerMove(left, right);
        QCOMPARE(m.row, row);
        QCOMPARE(m.fromLeft, fromLeft);
        QCOMPARE(m.fromRight, fromRight);
        QCOMPARE(m.userLoses, userLoses);
    }
};

QTEST_APPLESS_MAIN(TestGameRules)
#include "tst_gamerules.moc"
