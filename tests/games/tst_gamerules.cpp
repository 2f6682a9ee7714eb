// The games' rules without a window: the computer's strategies move by move,
// the fifteen test and the legal slides of the Yin Yang Shift.
#include <QtTest>

#include <QSet>

#include "QvGameRules.h"

using namespace QvGameRules;

namespace {
using Cards = std::vector<int>;

// The table as a position leaves it: every card either side holds is gone.
std::array<int, 9> tableAfter(const Cards &player, const Cards &computer)
{
    // Card n lives at index n - 1 and a taken card becomes 0, so player {1} and computer {5} leave
    // {0, 2, 3, 4, 0, 6, 7, 8, 9}. The numbers must lie in 1 to 9, because n - 1 indexes the array
    // unchecked.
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

// Qt Test runs the private slots, and a slot with a matching _data function runs once per row of
// that table. The rules take the whole position as arguments, and chance as a callable, so the
// tests need no window and can fix or forbid the random draws.
class TestGameRules : public QObject {
    Q_OBJECT
private slots:
    // A hand wins when three of its cards add up to 15, whatever else it holds.
    void fifteen_data()
    {
        QTest::addColumn<Cards>("cards");
        QTest::addColumn<bool>("won");
        // 7 + 8 is already 15, but two cards are not a line, so the sum alone must not win.
        QTest::newRow("two cards") << Cards { 7, 8 } << false;
        QTest::newRow("a line of the square") << Cards { 2, 9, 4 } << true;
        QTest::newRow("the diagonal") << Cards { 8, 5, 2 } << true;
        QTest::newRow("four without a line") << Cards { 1, 2, 3, 4 } << false;
        // 9 + 1 + 5 is 15 with the 3 taken in between, so the winning three need not be neighbours
        // in the hand.
        QTest::newRow("line among four") << Cards { 9, 1, 3, 5 } << true;
        QTest::newRow("five small cards") << Cards { 1, 2, 3, 4, 6 } << false;
        // The line is 3 + 8 + 4, at positions 1, 3 and 4 of five cards; a check of the first or
        // last three would miss it.
        QTest::newRow("five with 3 4 8") << Cards { 5, 3, 1, 8, 4 } << true;
    }
    void fifteen()
    {
        QFETCH(Cards, cards);
        QFETCH(bool, won);
        QCOMPARE(hasFifteen(cards), won);
    }

    // Each row is a position in which the reply is fixed. A line is completed or blocked with 15
    // minus the sum of two held cards, if that card is still on the table; failing that, the
    // lowest free card is expected.
    void loShuReply_data()
    {
        QTest::addColumn<Cards>("player");
        QTest::addColumn<Cards>("computer");
        QTest::addColumn<int>("card"); // the number the computer takes
        QTest::newRow("first card not the 5: the 5") << Cards { 1 } << Cards {} << 5;
        QTest::newRow("first card 9: the 5") << Cards { 9 } << Cards {} << 5;
        QTest::newRow("1 and 2 make 12: lowest free") << Cards { 1, 2 } << Cards { 5 } << 3;
        // 15 - 17 is -2, which is no card and must not be used as an index; the reply falls back
        // to the lowest free card.
        QTest::newRow("8 and 9 make -2: lowest free") << Cards { 8, 9 } << Cards { 5 } << 1;
        QTest::newRow("6 and 9 make 0: lowest free") << Cards { 6, 9 } << Cards { 5 } << 1;
        QTest::newRow("2 and 4: block with 9") << Cards { 2, 4 } << Cards { 5 } << 9;
        QTest::newRow("1 and 6: block with 8") << Cards { 1, 6 } << Cards { 5 } << 8;
        // 5 + 1 calls for the 9, which the computer holds already. With 1, 5 and 9 gone the lowest
        // free card is 2.
        QTest::newRow("blocking card already the computer's") << Cards { 5, 1 } << Cards { 9 } << 2;
        // The computer's 5 + 9 needs 1, while the player's 2 + 6 threatens 7. Both are free, and
        // completing its own line comes first.
        QTest::newRow("third: own line first") << Cards { 2, 4, 6 } << Cards { 5, 9 } << 1;
        // The player threatens twice, 1 + 6 with 8 and 6 + 2 with 7, and the computer's own 5 + 9
        // needs the 1 the player holds. The lower of the two blocks is expected.
        QTest::newRow("third: block the lowest") << Cards { 1, 6, 2 } << Cards { 5, 9 } << 7;
        QTest::newRow("third: nothing to win or block") << Cards { 1, 2, 3 } << Cards { 9, 8 } << 4;
        // Only 1 and 7 are left and both complete a line for the computer, 5 + 9 + 1 and 5 + 3 +
        // 7; the lower is expected.
        QTest::newRow("fourth: own line over block") << Cards { 2, 4, 6, 8 } << Cards { 5, 3, 9 } << 1;
        // 5 and 7 are free. The 7 stops 2 + 6 + 7, and a reply of 5 would show that the block was
        // skipped for the lowest free card.
        QTest::newRow("fourth: block") << Cards { 2, 3, 1, 6 } << Cards { 9, 8, 4 } << 7;
        QTest::newRow("fourth: lowest free") << Cards { 1, 2, 3, 4 } << Cards { 9, 8, 7 } << 5;
    }
    void loShuReply()
    {
        QFETCH(Cards, player);
        QFETCH(Cards, computer);
        QFETCH(int, card);
        // This replaces the random source. A call fails the row, which proves that the reply came
        // from the rules alone; qFail does not leave the lambda, so a value must still be
        // returned.
        const auto never = []() -> int {
            QTest::qFail("no random draw expected", __FILE__, __LINE__);
            return 0;
        };
        // The choice is an index into the table, so 1 is added to compare it with a card number.
        QCOMPARE(loShuComputerChoice(tableAfter(player, computer), player, computer, never) + 1, card);
    }

    void loShuOpeningWithTheFive()
    {
        // The draws fall on the 5 twice before they give card 7: the 5 is never taken.
        QList<int> draws { 4, 4, 6 };
        // Draws are table indexes: 4 is the 5, already gone, so it is drawn again, and 6 is card
        // 7. The list holds just three values, and takeFirst needs a non-empty list, so a fourth
        // draw would break the test.
        const int m = loShuComputerChoice(tableAfter({ 5 }, {}), { 5 }, {}, [&] { return draws.takeFirst(); });
        QCOMPARE(m, 6);
        // An empty list proves that both draws of the taken card were rejected rather than skipped
        // by some other route.
        QVERIFY(draws.isEmpty());
    }

    // Black moves towards higher cells and red towards lower ones. A piece may step one cell into
    // the gap or jump two cells into it; a target of -1 means it cannot move.
    void shiftFromStart_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("target");
        QTest::newRow("black 0 blocked") << 0 << -1;
        QTest::newRow("black 1 blocked") << 1 << -1;
        // 2 + 2 is the gap at 4, over the black piece in 3.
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
        // One and two cells ahead are 9 and 10, both outside the nine cells, so the bounds have to
        // be tested before the cells are read.
        QTest::newRow("black at the right end") << QList<int> { R, R, R, E, R, B, B, B, B } << 8 << -1;
        QTest::newRow("red at the left end") << QList<int> { R, E, B, B, B, B, R, R, R } << 0 << -1;
        // The step to 8 is blocked by a red piece and the jump would land on 9, off the board.
        QTest::newRow("black in 7, 8 taken") << QList<int> { B, B, B, E, R, R, R, B, R } << 7 << -1;
        QTest::newRow("red in 1, 0 taken") << QList<int> { R, R, E, B, B, B, B, R, R } << 1 << -1;
        QTest::newRow("black jumps a black") << QList<int> { B, B, E, B, B, R, R, R, R } << 0 << 2;
        QTest::newRow("red jumps a red") << QList<int> { B, B, B, B, R, R, E, R, R } << 8 << 6;
        // Cells 2 and 3 are both taken and the gap at 4 is three cells away, too far for a jump
        // over one piece.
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

    // Whoever takes the last coin loses. The computer aims to leave a lost position: (7, 7) loses
    // five from each pile and (3, 3) one from each, both giving (2, 2), while (8, 5) becomes (5,
    // 5) and (0, 9) becomes (0, 1).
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
        // Four of the five coins go, not all of them, or the computer would take the last one. One
        // coin is left for the user, yet userLoses stays false here; it is true in the rows
        // numbered 1 to 3.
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
    void solitaireTableMatchesTheBoard()
    {
        // Row and column of every hole, worked from the board's shape.
        QList<QPoint> place;
        // The board is a cross: 7 x 7 less four corners of 2 x 2 leaves 33 holes, numbered row by
        // row. Rows therefore start at holes 0, 3, 6, 13, 20, 27 and 30.
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 7; ++col)
                if ((row >= 2 && row <= 4) || (col >= 2 && col <= 4))
                    place << QPoint(col, row);
        QCOMPARE(place.size(), 33);
        int total = 0;
        for (int h = 0; h < 33; ++h) {
            QSet<QPair<int, int>> expected;
            // A jump needs both the hole passed over and the hole two away. indexOf gives -1 for a
            // point off the cross, which drops the jump.
            for (const QPoint d : { QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1) }) {
                const int over = place.indexOf(place[h] + d);
                const int target = place.indexOf(place[h] + d * 2);
                if (over >= 0 && target >= 0)
                    expected.insert({ over, target });
            }
            QSet<QPair<int, int>> table;
            for (const Jump &j : solitaireJumps(h))
                table.insert({ j.over, j.target });
            QCOMPARE(table, expected);
            // The sets hide duplicates, so the raw length is compared as well.
            QCOMPARE(int(solitaireJumps(h).size()), int(expected.size()));
            total += int(table.size());
        }
        // The four short rows hold one run of three holes each and the three long rows five, 19 in
        // all. Two directions make 38, and the columns double that to 76.
        QCOMPARE(total, 76);
    }

    void solitaireOpening()
    {
        std::array<int, 33> holes {};
        holes.fill(1);
        // Row 3 starts at hole 13, so its column 3, the centre, is hole 16.
        holes[16] = 0;
        QList<int> movable;
        for (int h = 0; h < 33; ++h) {
            const std::vector<int> legal = solitaireLegal(holes, h);
            if (!legal.empty()) {
                movable << h;
                QCOMPARE(int(legal.size()), 1);
                // solitaireLegal returns positions within solitaireJumps(h), not hole numbers, so
                // a result has to be looked up there to find its target.
                QCOMPARE(solitaireJumps(h)[legal[0]].target, 16);
            }
        }
        QCOMPARE(movable, (QList<int> { 4, 14, 18, 28 }));
    }

    void solitaireTwoChoicesInTableOrder()
    {
        // Hole 8 with 0 and 10 empty: over 3 into 0 and over 9 into 10, positions 0 and 2.
        std::array<int, 33> holes {};
        holes.fill(1);
        holes[0] = 0;
        holes[10] = 0;
        // Position 1 is missing because that jump's target is still filled; the result follows the
        // table's order, not the order of the holes.
        QCOMPARE(solitaireLegal(holes, 8), (std::vector<int> { 0, 2 }));
    }

    void puzzleMoves_data()
    {
        QTest::addColumn<QList<int>>("cells");
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("target");
        // 0 marks the gap, here in cell 4. The cells form rows of three, and a legal move's target
        // is the gap's own cell.
        const QList<int> start { 1, 2, 3, 4, 0, 5, 6, 7, 8 };
        QTest::newRow("above the gap") << start << 1 << 4;
        QTest::newRow("left of the gap") << start << 3 << 4;
        QTest::newRow("right of the gap") << start << 5 << 4;
        QTest::newRow("below the gap") << start << 7 << 4;
        QTest::newRow("corner") << start << 0 << -1;
        QTest::newRow("the gap itself") << start << 4 << -1;
        // Cells 2 and 3 have consecutive numbers but lie at the end of one row and the start of
        // the next, so a difference of 1 is not enough to make neighbours.
        QTest::newRow("2 and 3 are not neighbours") << QList<int> { 1, 2, 3, 0, 4, 5, 6, 7, 8 } << 2 << -1;
        QTest::newRow("4 and 3 are") << QList<int> { 1, 2, 3, 0, 4, 5, 6, 7, 8 } << 4 << 3;
        // The 9 fills the place of the 0, so there is nothing to slide into and the search for a
        // gap must cope with finding none.
        QTest::newRow("solved: no gap") << QList<int> { 8, 1, 2, 7, 9, 3, 6, 5, 4 } << 1 << -1;
    }
    void puzzleMoves()
    {
        QFETCH(QList<int>, cells);
        QFETCH(int, cell);
        QFETCH(int, target);
        std::array<int, 9> c {};
        std::copy(cells.begin(), cells.end(), c.begin());
        QCOMPARE(puzzleTarget(c, cell), target);
    }

    void pangLines()
    {
        // Of the ten possible pairs seven are joined; 0-3, 0-4 and 1-4 are not. The loops try both
        // orders of each pair, and a cell with itself, which must not count as joined.
        const QList<QPair<int, int>> joined { { 4, 2 }, { 2, 1 }, { 3, 2 }, { 2, 0 }, { 3, 4 }, { 1, 0 }, { 3, 1 } };
        for (int a = 0; a < 5; ++a)
            for (int b = 0; b < 5; ++b)
                QCOMPARE(pangJoined(a, b), joined.contains({ a, b }) || joined.contains({ b, a }));
    }

    void pangPlacement()
    {
        // A 0 is a free cell. Cell 2, joined to every other, is preferred, then 1, then 0; cell 4
        // is taken here when nothing else is left.
        QCOMPARE(pangComputerPlacement({ 0, 0, 0, 0, 0 }), 2);
        QCOMPARE(pangComputerPlacement({ 0, 0, 1, 0, 0 }), 1);
        QCOMPARE(pangComputerPlacement({ 0, 3, 1, 2, 0 }), 0);
        QCOMPARE(pangComputerPlacement({ 2, 3, 1, 4, 0 }), 4);
    }

    // c0 and c1 are the cells of the computer's coins and empty is the free cell. The result is
    // the coin to move, 0 or 1, not its cell, and -1 when neither coin is joined to the free cell.
    void pangComputerMove_data()
    {
        QTest::addColumn<int>("c0");
        QTest::addColumn<int>("c1");
        QTest::addColumn<int>("empty");
        QTest::addColumn<int>("coin");
        QTest::newRow("neither joined") << 0 << 1 << 4 << -1;
        QTest::newRow("only coin 0 joined") << 3 << 0 << 4 << 0;
        QTest::newRow("only coin 1 joined") << 0 << 3 << 4 << 1;
        // Both coins could reach cell 1, but the one on cell 2 keeps its place. The next row swaps
        // the coins, so the answer must follow the cells and not the coin numbers.
        QTest::newRow("1: coin 0 on the centre stays") << 2 << 0 << 1 << 1;
        QTest::newRow("2: coin 1 on the centre stays") << 0 << 2 << 1 << 0;
        QTest::newRow("top empty: the centre coin stays") << 3 << 2 << 4 << 0;
        QTest::newRow("3: left empty, coin 0 on top") << 4 << 1 << 3 << 1;
        QTest::newRow("4: left empty, coin 1 on top") << 1 << 4 << 3 << 0;
        QTest::newRow("7: bottom empty, coin 0 right") << 0 << 3 << 1 << 1;
        QTest::newRow("8: bottom empty, coin 1 right") << 3 << 0 << 1 << 0;
        QTest::newRow("11: coin 0 left, other right") << 3 << 0 << 2 << 0;
        QTest::newRow("12: coin 1 left, other right") << 0 << 3 << 2 << 1;
        QTest::newRow("13: coin 0 bottom, other top") << 1 << 4 << 2 << 0;
        QTest::newRow("14: coin 1 bottom, other top") << 4 << 1 << 2 << 1;
        QTest::newRow("15: coin 0 top, other right") << 4 << 0 << 2 << 0;
        // Every cell is joined to cell 2, so both coins could move and the pair of cells decides:
        // the coin on 4 goes and the one on 3 stays.
        QTest::newRow("16: coin 1 top, coin 0 left") << 3 << 4 << 2 << 1;
    }
    void pangComputerMove()
    {
        QFETCH(int, c0);
        QFETCH(int, c1);
        QFETCH(int, empty);
        QFETCH(int, coin);
        const auto never = []() -> int {
            QTest::qFail("no random draw expected", __FILE__, __LINE__);
            return 0;
        };
        QCOMPARE(pangComputerCoin(c0, c1, empty, never), coin);
    }

    void pangRandomRuleOnlyForLeftAndBottom()
    {
        int draws = 0;
        // The first draw gives 1 and later ones 0, so the two calls must answer with different
        // coins.
        const auto draw = [&] { return ++draws == 1 ? 1 : 0; };
        QCOMPARE(pangComputerCoin(3, 1, 2, draw), 1);
        QCOMPARE(pangComputerCoin(1, 3, 2, draw), 0);
        // One draw for each call: the rule neither draws again nor reuses the earlier result.
        QCOMPARE(draws, 2);
    }
};

// No application object is created, which is enough as long as the rules touch no widgets. The
// class sits in a .cpp file, so its moc output has to be included below.
QTEST_APPLESS_MAIN(TestGameRules)
#include "tst_gamerules.moc"
