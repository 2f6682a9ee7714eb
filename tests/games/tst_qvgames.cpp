// The first three games in their windows: Lo Shu Tiles against the computer,
// the Yin Yang Shift puzzle and Chinese Coins with its turn window, with the
// random draws fixed and every animation run to its end.
#include <QtTest>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "QvControls.h"
#include "QvGame1.h"
#include "QvGame2.h"
#include "QvGame3.h"
#include "QvGameWindows.h"
#include "QvGlobal.h"
#include "QvPeople.h"
#include "QvPlatform.h"
#include "QvSystem.h"
#include "QvTables.h"
#include "QvTestSupport.h"
#include "QvWindowTest.h"

using namespace QvGlobal;

namespace {
// Fills entry 0 of the global people tables and makes it the current and sole person. A test that
// wants another name must call this before it builds the window, as the label test does.
void onlyPerson(const QString &first)
{
    FirstName(0) = first;
    Surname(0) = QStringLiteral("Lin");
    BirthDate(0) = QDate(1984, 6, 15);
    Sex(0) = QStringLiteral("F");
    PersonCount = 1;
    CurrentPerson = 0;
}

// Index i is zero-based and the card shows i + 1, so card(w, 4) is the 5.
QvPanel *card(QWidget *w, int i)
{
    return qvControl<QvPanel>(w, qvArrayName(QStringLiteral("SSPanel1"), i));
}
// Slots 0 to 4 take the user's cards and 5 to 9 the computer's, each in the order played.
QString slotText(QWidget *w, int k)
{
    return qvControl<QvPanel>(w, qvArrayName(QStringLiteral("SSPanel2"), k))->text();
}
// Both ends are included, so 5 to 7 gives three texts.
QStringList slotTexts(QWidget *w, int from, int to)
{
    QStringList s;
    for (int k = from; k <= to; ++k)
        s << slotText(w, k);
    return s;
}
void click(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton);
}
// The user takes the card showing number n; the computer's answer runs to its end.
void take(QvGame2 &game, int n)
{
    // Finishing the slide matters: a click while the computer's card is still moving is refused,
    // and the next take would be lost.
    click(card(&game, n - 1));
    game.finishAnimation();
}
// Pile 0 is the left one and pile 1 the right; i runs from 0 to 8 in both.
QvImage *coin(QWidget *w, int pile, int i)
{
    return qvControl<QvImage>(w, qvArrayName(pile == 0 ? QStringLiteral("Image3") : QStringLiteral("Image4"), i));
}
} // namespace

// The windows are driven by real clicks and read back through their controls. Message boxes are
// recorded and beeps counted, so a test can check what the user would have met without anything
// waiting for an answer.
class TestQvGames : public QObject {
    Q_OBJECT
    std::unique_ptr<QvWindowTestEnv> m_env;

private slots:
    void initTestCase()
    {
        // Runs once, before every test. The registration must be in place before anything asks for
        // a window by name, and the step interval of 0 keeps the slides from slowing the run.
        FillAllTables();
        RegisterGameWindows();
        QvGameWindow::setStepInterval(0);
    }
    void init()
    {
        // init and cleanup run around each test and each data row, also after a failure. Tests
        // compare exact numbers of boxes and beeps, so they rely on this fresh start.
        m_env = std::make_unique<QvWindowTestEnv>();
        onlyPerson(QStringLiteral("Mei"));
    }
    void cleanup() { m_env.reset(); }

    void gamesAreRegisteredUnderTheirMenuItems()
    {
        // The name doubles as the failure message, so a missing registration is reported by name.
        for (const char *name : { "QvGame1", "QvGame2", "QvGame3", "QvTurn" })
            QVERIFY2(QvWindows::isRegistered(QString::fromLatin1(name)), name);
    }

    void loShuLabelsAndTooltips_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("label");
        QTest::newRow("one word") << "Mei"
                                  << "Mei's";
        // The label takes the first word of the first name alone, so "Anna Maria" gives "Anna's".
        QTest::newRow("two words") << "Anna Maria"
                                   << "Anna's";
    }
    void loShuLabelsAndTooltips()
    {
        QFETCH(QString, first);
        QFETCH(QString, label);
        onlyPerson(first);
        QvGame2 game;
        QCOMPARE(game.windowTitle(), QStringLiteral("Lo Shu Tiles Game"));
        QCOMPARE(qvControl<QLabel>(&game, "Label1")->text(), label);
        QCOMPARE(qvControl<QLabel>(&game, "Label2")->text(), QStringLiteral("PC's"));
        // Index 3 is card 4; the tooltip joins its direction, number and star.
        QCOMPARE(card(&game, 3)->toolTip(), QStringLiteral("South East : 4 - Green Wood Star (Hsun)"));
        QCOMPARE(card(&game, 0)->toolTip(), QStringLiteral("North : 1 - White Water Star (K'an)"));
        QCOMPARE(card(&game, 4)->toolTip(), QStringLiteral("Centre : 5 - Yellow Earth Star (-)"));
        QCOMPARE(qvControl<QvPanel>(&game, "SSPanel2(0)")->toolTip(), QString());
    }

    void loShuComputerAnswersWithTheFive()
    {
        QvGame2 game;
        click(card(&game, 0));
        QCOMPARE(slotText(&game, 0), QStringLiteral("1"));
        // The game window has not been shown, so isVisible would be false for every card.
        // isVisibleTo asks whether the card itself has been hidden.
        QVERIFY(!card(&game, 0)->isVisibleTo(&game));
        // The user's card lands in its slot at once, while the computer's reply is still on its
        // way.
        QVERIFY(game.busy());
        // While the computer's card slides, another card is refused and changes nothing.
        click(card(&game, 1));
        QCOMPARE(slotText(&game, 1), QString());
        QVERIFY(card(&game, 1)->isVisibleTo(&game));
        game.finishAnimation();
        QCOMPARE(slotText(&game, 5), QStringLiteral("5"));
        QVERIFY(!card(&game, 4)->isVisibleTo(&game));
        // The slot takes the card's colours with it.
        QCOMPARE(qvControl<QvPanel>(&game, "SSPanel2(5)")->palette().color(QPalette::Window), QColor(255, 255, 0));
        // A taken card only beeps.
        const int beeps = QvMessage::beepCount();
        // Card 1 is hidden by now, so the method is called directly instead of through a click.
        // The refused call must not use up slot 1.
        game.takeCard(0);
        QCOMPARE(QvMessage::beepCount(), beeps + 1);
        QCOMPARE(slotText(&game, 1), QString());
    }

    void loShuUserWins()
    {
        // The 5 first; the computer's random draw gives card 1.
        QvSystem::queueDraws({ 0.05 });
        QvGame2 game;
        take(game, 5);
        take(game, 3); // the computer blocks with 7
        // The user now threatens 5 + 8 + 2 and 3 + 8 + 4. The computer has no line of its own to
        // finish, blocks the lower card, 2, and leaves the 4 open.
        take(game, 8); // and then with 2
        QCOMPARE(slotTexts(&game, 5, 7), (QStringList { "1", "7", "2" }));
        take(game, 4); // 3 + 4 + 8
        const auto boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("Well Done ! You Win with 15 points."));
        QCOMPARE(boxes[0].title, QStringLiteral("Feng Shui Winner"));
        QCOMPARE(boxes[0].icon, QvMessage::Icon::Exclamation);
        // The user's win ends the game before the computer replies, so its fourth slot stays
        // empty.
        QCOMPARE(slotText(&game, 8), QString());
        // These are cards 6 and 9, the two nobody took. They stay on the table but can no longer
        // be played.
        for (int i : { 5, 8 }) {
            QVERIFY(card(&game, i)->isVisibleTo(&game));
            QVERIFY(!card(&game, i)->isEnabled());
        }
    }

    void loShuComputerWins()
    {
        // The 5 first; the draw gives card 2.
        QvSystem::queueDraws({ 0.12 });
        QvGame2 game;
        take(game, 5);
        take(game, 4); // blocked with 6
        // The 8 also threatens 4 + 8 + 3, but the computer's 2 + 6 can be finished with 7, and
        // winning comes before blocking.
        take(game, 8); // the computer completes 2 + 6 + 7
        QCOMPARE(slotTexts(&game, 5, 7), (QStringList { "2", "6", "7" }));
        const auto boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("Bad Luck ! I Win with 15 points."));
        QCOMPARE(boxes[0].title, QStringLiteral("Feng Shui Wins"));
        QVERIFY(!card(&game, 0)->isEnabled());
    }

    void loShuDrawAndRestart()
    {
        QvGame2 game;
        // The replies are 5, then 8 against 1 + 6, then 7 against 6 + 2, then 4 as the lowest free
        // card. The 9 is the user's fifth card and empties the table without a line on either
        // side, so slot 9 stays empty.
        for (int n : { 1, 6, 2, 3, 9 })
            take(game, n);
        QCOMPARE(slotTexts(&game, 0, 4), (QStringList { "1", "6", "2", "3", "9" }));
        QCOMPARE(slotTexts(&game, 5, 9), (QStringList { "5", "8", "7", "4", "" }));
        const auto boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("It's a Draw ! Nobody has Won."));
        QCOMPARE(boxes[0].title, QStringLiteral("Feng Shui Draw"));

        // Command1 restarts the game: hidden and disabled cards must both come back, and all ten
        // slots must be cleared.
        click(qvControl<QPushButton>(&game, "Command1"));
        for (int i = 0; i < 9; ++i) {
            QVERIFY(card(&game, i)->isVisibleTo(&game));
            QVERIFY(card(&game, i)->isEnabled());
            QCOMPARE(card(&game, i)->text(), QString::number(i + 1));
        }
        QCOMPARE(slotTexts(&game, 0, 9), QStringList(10, QString()));
    }

    void loShuRestartDuringTheSlide()
    {
        QvGame2 game;
        // Card 5 is the one the computer will slide in reply, so its resting place is noted before
        // the first click.
        const QPoint home = card(&game, 4)->pos();
        click(card(&game, 0));
        QVERIFY(game.busy());
        // Unlike a click on a card, a restart is accepted in mid-slide. It has to stop the
        // animation and put the travelling card back where it was.
        click(qvControl<QPushButton>(&game, "Command1"));
        QVERIFY(!game.busy());
        QCOMPARE(card(&game, 4)->pos(), home);
        QCOMPARE(slotTexts(&game, 0, 9), QStringList(10, QString()));
        // The abandoned move never lands on the new board.
        QTest::qWait(20);
        QCOMPARE(slotText(&game, 5), QString());
    }

    void shiftSolvedOnceThenEveryClickBeeps()
    {
        QvGame1 game;
        QCOMPARE(game.windowTitle(), QStringLiteral("Ying Yang Shift Game"));
        // Each number is the cell clicked, and its piece goes to the gap the previous move left: 3
        // steps to 4, 5 jumps to 3, 6 steps to 5, and so on. The 24 moves, 8 steps and 16 jumps,
        // exchange the colours, so none can be dropped or reordered freely.
        const int solution[] = { 3, 5, 6, 4, 2, 1, 3, 5, 7, 8, 6, 4, 2, 0, 1, 3, 5, 7, 6, 4, 2, 3, 5, 4 };
        for (int i : solution)
            click(qvControl(&game, qvArrayName(QStringLiteral("Image2"), i)));
        // An illegal click beeps too, so a count of 1 shows that the moves were accepted and that
        // the one beep belongs to the win.
        QCOMPARE(QvMessage::beepCount(), 1);
        const auto boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("Winner ! Well Done"));
        QCOMPARE(boxes[0].title, QStringLiteral("Feng Shui Winner"));
        for (int i = 0; i < 9; ++i)
            click(qvControl(&game, qvArrayName(QStringLiteral("Image2"), i)));
        // Nine clicks on the solved board add nine beeps to the first, and the winner's box does
        // not appear again.
        QCOMPARE(QvMessage::beepCount(), 10);
        QCOMPARE(QvMessage::recorded().size(), 1);
    }

    void shiftIllegalClickChangesNothing()
    {
        QvGame1 game;
        const auto before = game.cells();
        // Cell 4 is the gap and the piece in 0 has two pieces ahead of it, so both clicks are
        // refused with a beep.
        click(qvControl(&game, "Image2(4)"));
        click(qvControl(&game, "Image2(0)"));
        QCOMPARE(QvMessage::beepCount(), 2);
        QVERIFY(game.cells() == before);
        // A cell without a picture is the gap; after the jump from 6 to 4 the two cells must have
        // swapped roles.
        QVERIFY(qvControl<QvImage>(&game, "Image2(4)")->pixmap().isNull());
        click(qvControl(&game, "Image2(6)"));
        QVERIFY(!qvControl<QvImage>(&game, "Image2(4)")->pixmap().isNull());
        QVERIFY(qvControl<QvImage>(&game, "Image2(6)")->pixmap().isNull());
    }

    void coinsComplaints()
    {
        QvGame3 game;
        // Nothing is marked yet, which gives the first complaint.
        click(qvControl(&game, "Command2"));
        click(coin(&game, 0, 0));
        click(coin(&game, 0, 1));
        click(coin(&game, 1, 0));
        click(coin(&game, 1, 1));
        click(coin(&game, 1, 2));
        // Two coins are marked on the left and three on the right. A turn may take any number from
        // one pile, but from both piles the numbers must match.
        click(qvControl(&game, "Command2"));
        auto boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(boxes[0].text, QStringLiteral("Please select at least 1 Coin from a Pile"));
        QCOMPARE(boxes[1].text, QStringLiteral("Please pick the Same Number of Coins from each Pile"));
        QCOMPARE(boxes[1].title, QStringLiteral("Feng Shui Game"));
        // A refused turn removes nothing and keeps the marks, so the user can correct the choice
        // instead of starting again.
        QCOMPARE(game.coinsLeft(0), 9);
        QVERIFY(game.selected(1, 2));
        // One right coin less and the turn is taken: (7, 7), the computer leaves (2, 2).
        click(coin(&game, 1, 2));
        click(qvControl(&game, "Command2"));
        game.finishAnimation();
        QCOMPARE(game.coinsLeft(0), 2);
        QCOMPARE(game.coinsLeft(1), 2);
        QCOMPARE(QvWindows::opened(), QStringList { "QvTurn" });
        QCOMPARE(CoinGameLost, qint16(0));
        // The button is ready again once the computer's turn is over and the game goes on.
        QVERIFY(qvControl(&game, "Command2")->isEnabled());
    }

    void coinsComputerTakesFirstCoinsInOrder()
    {
        QvGame3 game;
        click(coin(&game, 0, 4));
        click(qvControl(&game, "Command2"));
        // (8, 9): the computer marks the right pile's coin 0 and then takes it.
        QVERIFY(game.selected(1, 0));
        QVERIFY(game.busy());
        // A second press while the computer is moving must be ignored: with no user coins marked
        // it would otherwise bring up the complaint.
        click(qvControl(&game, "Command2"));
        QVERIFY(QvMessage::recorded().isEmpty());
        game.finishAnimation();
        QVERIFY(!coin(&game, 1, 0)->isVisibleTo(&game));
        // The computer evens the piles, (8, 9) becoming (8, 8).
        QCOMPARE(game.coinsLeft(1), 8);
    }

    void coinsEndings()
    {
        QvGame3 game;
        // All nine on the left: the computer leaves one coin on the right.
        for (int i = 0; i < 9; ++i)
            click(coin(&game, 0, i));
        click(qvControl(&game, "Command2"));
        game.finishAnimation();
        // (0, 9) loses eight coins. They go in index order, 0 to 7, so the one left is coin 8,
        // which the user must take next.
        QCOMPARE(game.coinsLeft(1), 1);
        // The user is bound to lose now, yet the flag stays 0; it is set in the (1, 2) ending
        // further down.
        QCOMPARE(CoinGameLost, qint16(0));
        click(coin(&game, 1, 8));
        click(qvControl(&game, "Command2"));
        auto boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("Whoops ! You have taken the last Coin - I Win !"));
        QVERIFY(!qvControl(&game, "Command2")->isEnabled());

        // Restart; (2, 2) reached through (7, 7); then one left coin: the computer takes the right pile.
        click(qvControl(&game, "Command1"));
        QCOMPARE(game.coinsLeft(0) + game.coinsLeft(1), 18);
        QVERIFY(qvControl(&game, "Command2")->isEnabled());
        // Two from each pile leaves (7, 7). The computer then takes the first five left in each,
        // coins 2 to 6, so 7 and 8 remain on both sides.
        for (int i : { 0, 1 }) {
            click(coin(&game, 0, i));
            click(coin(&game, 1, i));
        }
        click(qvControl(&game, "Command2"));
        game.finishAnimation();
        click(coin(&game, 0, 7));
        click(qvControl(&game, "Command2"));
        game.finishAnimation();
        // From (1, 2) the computer clears the right pile and leaves the user the last coin. That
        // sets CoinGameLost and ends the game without waiting for the user to take it.
        QCOMPARE(game.coinsLeft(0), 1);
        QCOMPARE(game.coinsLeft(1), 0);
        QCOMPARE(CoinGameLost, qint16(1));
        QVERIFY(!qvControl(&game, "Command2")->isEnabled());
    }

    void coinsUserWins()
    {
        QvGame3 game;
        // Seven from each pile leaves (2, 2) after the user's turn: the computer takes one left coin.
        for (int i = 0; i < 7; ++i) {
            click(coin(&game, 0, i));
            click(coin(&game, 1, i));
        }
        click(qvControl(&game, "Command2"));
        game.finishAnimation();
        // (2, 2) is a lost position for the side to move. The computer takes one coin, the first
        // in order, coin 7 on the left.
        QCOMPARE(game.coinsLeft(0), 1);
        QCOMPARE(game.coinsLeft(1), 2);
        QVERIFY(!coin(&game, 0, 7)->isVisibleTo(&game));
        // Taking both right coins leaves a single left coin for the computer, so the user wins at
        // once, without that coin being played.
        click(coin(&game, 1, 7));
        click(coin(&game, 1, 8));
        click(qvControl(&game, "Command2"));
        const auto boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("Well Done ! You have Won."));
        QCOMPARE(boxes[0].title, QStringLiteral("Feng Shui Game"));
        QVERIFY(!qvControl(&game, "Command2")->isEnabled());
        // The game is over; coins still toggle.
        click(coin(&game, 0, 8));
        QVERIFY(game.selected(0, 8));
    }

    void turnWindowTexts_data()
    {
        QTest::addColumn<int>("lost");
        QTest::addColumn<bool>("ordinaryShown");
        QTest::addColumn<int>("beeps");
        QTest::newRow("game goes on") << 0 << true << 0;
        QTest::newRow("user has lost") << 1 << false << 1;
    }
    void turnWindowTexts()
    {
        QFETCH(int, lost);
        QFETCH(bool, ordinaryShown);
        QFETCH(int, beeps);
        // The turn window reads the outcome from this global, so it has to be set before the
        // window is built.
        CoinGameLost = static_cast<qint16>(lost);
        QvTurn turn;
        QCOMPARE(turn.windowTitle(), QStringLiteral("My Turn"));
        // Label2 and Label3 share the job: one of them is shown, depending on whether the user has
        // lost. The beep goes with the lost game.
        QCOMPARE(qvControl(&turn, "Label2")->isVisibleTo(&turn), ordinaryShown);
        QCOMPARE(qvControl(&turn, "Label3")->isVisibleTo(&turn), !ordinaryShown);
        QCOMPARE(QvMessage::beepCount(), beeps);
        QCOMPARE(qvControl<QLabel>(&turn, "Label1")->text(),
            QStringLiteral("For My Turn I have chosen to remove the highlighted coin(s)."));
    }

    // "My Turn" lies over the rules text, half way down the game window, so the
    // coins it has highlighted stay in sight. The game opens it modally; the
    // open hook shows it here without a loop of its own.
    void turnWindowLiesOverTheRules_data()
    {
        QTest::addColumn<QPoint>("gameAt");
        QTest::newRow("open screen") << QPoint(140, 90);
        QTest::newRow("near the top left") << QPoint(0, 0);
        // Partly above the screen: the turn window's top stops at 0.
        QTest::newRow("above the screen") << QPoint(20, -100);
    }
    void turnWindowLiesOverTheRules()
    {
        QFETCH(QPoint, gameAt);
        QvGame3 game;
        game.move(gameAt);
        // The window is really shown here, because the test compares screen positions and asks
        // isVisible, which needs a visible parent.
        game.show();
        QRect turnAt;
        QList<QRect> coinsInSight;
        // The hook runs in place of the modal opening, while the computer's coins are marked but
        // not yet removed. It captures locals by reference, so it must not be called after this
        // function ends. A failed check inside it leaves the hook, not the test.
        QvWindows::setOpenHook([&](const QString &name) {
            QCOMPARE(name, QStringLiteral("QvTurn"));
            QDialog *turn = QvWindows::load(name, &game);
            QVERIFY(turn);
            turn->show();
            // The frame geometry is in screen coordinates, like the coin rectangles from
            // mapToGlobal below, so the two can be compared directly.
            turnAt = turn->frameGeometry();
            for (int pile = 0; pile < 2; ++pile)
                for (int i = 0; i < 9; ++i)
                    if (QvImage *c = coin(&game, pile, i); c->isVisible())
                        coinsInSight << QRect(c->mapToGlobal(QPoint(0, 0)), c->size());
            // Pictures are saved when QV_SCREENSHOTS names a directory; the row's name goes into
            // the file name with spaces turned into hyphens.
            if (const QString dir = qEnvironmentVariable("QV_SCREENSHOTS");
                !dir.isEmpty() && QTest::qWaitForWindowExposed(turn))
                QGuiApplication::primaryScreen()->grabWindow(0).save(dir + QStringLiteral("/qvturn-over-game-")
                    + QString::fromUtf8(QTest::currentDataTag()).replace(u' ', u'-') + QStringLiteral(".png"));
            QvWindows::unload(name);
        });
        click(coin(&game, 0, 4));
        click(qvControl(&game, "Command2"));
        game.finishAnimation();
        QCOMPARE(QvWindows::opened(), QStringList { "QvTurn" });

        // 4920 twips is 328 pixels; the turn window is 3150 twips high (210) in a game of 3645 (243).
        const QRect g = game.frameGeometry();
        // Fifteen twips make a pixel, so 4920 / 15 is 328. The rules text starts there, and the
        // turn window must share its left edge.
        QCOMPARE(qvControl(&game, "Label3")->x(), 328);
        QCOMPARE(turnAt.left(), g.left() + 328);
        // Leaving frames aside, a game at y = 90 gives 90 + (243 - 210) / 2 = 106, while one at
        // -100 gives -84, which is raised to 0.
        QCOMPARE(turnAt.top(), qMax(0, g.top() + (g.height() - turnAt.height()) / 2));
        // The user's coin has gone and the computer's marked one is still there: 18 - 1.
        QCOMPARE(coinsInSight.size(), 17);
        for (const QRect &c : coinsInSight)
            QVERIFY2(!c.intersects(turnAt), "the turn window covers a coin");
        // The marked coin went when the turn window closed.
        QCOMPARE(game.coinsLeft(1), 8);
    }

    void informationButtonWaitsForItsPage()
    {
        QvGame2 game;
        auto *info = qvControl<QvPictureButton>(&game, "SSCommand6");
        QCOMPARE(info->toolTip(), QStringLiteral("Feng Shui Information"));
        // The expected state follows the registration itself, so the test holds whether or not
        // this program registers the page.
        QCOMPARE(info->isEnabled(), QvWindows::isRegistered(QStringLiteral("QvLoShu")));
    }
};

QV_TEST_MAIN(TestQvGames)
#include "tst_qvgames.moc"
