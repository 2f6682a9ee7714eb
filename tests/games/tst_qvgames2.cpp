// Pa Kua Solitaire, the Trigram Puzzle and P'ang Ho Chi in their windows, with
// the random draws fixed and every slide run to its end.
#include <QtTest>
#include <QLabel>

#include "QvControls.h"
#include "QvGame4.h"
#include "QvGame5.h"
#include "QvGame6.h"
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
QvImage *picture(QWidget *w, const char *base, int k)
{
    return qvControl<QvImage>(w, qvArrayName(QString::fromLatin1(base), k));
}
void click(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton);
}
// A click on point k of P'ang Ho Chi, the turn run to its end.
void play(QvGame6 &game, int k)
{
    click(picture(&game, "Image1", k));
    game.finishAnimation();
}
} // namespace

class TestQvGames2 : public QObject {
    Q_OBJECT
    std::unique_ptr<QvWindowTestEnv> m_env;

private slots:
    void initTestCase()
    {
        FillAllTables();
        RegisterGameWindows();
        QvGameWindow::setStepInterval(0);
    }
    void init()
    {
        m_env = std::make_unique<QvWindowTestEnv>();
        FirstName(0) = QStringLiteral("Mei Ling");
        PersonCount = 1;
        CurrentPerson = 0;
    }
    void cleanup() { m_env.reset(); }

    void solitaireSingleJumpAtOnce()
    {
        QvGame4 game;
        QCOMPARE(game.windowTitle(), QStringLiteral("Pa Kua Solitaire Game"));
        click(picture(&game, "Image10", 16));
        QCOMPARE(QvMessage::beepCount(), 1);
        click(picture(&game, "Image10", 4));
        QCOMPARE(game.holes()[16], 1);
        QCOMPARE(game.holes()[9], 0);
        QCOMPARE(game.holes()[4], 0);
        QVERIFY(picture(&game, "Image10", 4)->pixmap().isNull());
        QVERIFY(!picture(&game, "Image10", 16)->pixmap().isNull());
        // A yin yang that cannot jump beeps.
        click(picture(&game, "Image10", 0));
        QCOMPARE(QvMessage::beepCount(), 2);
    }

    void solitaireChoiceOfTwo()
    {
        QvGame4 game;
        for (int h : { 4, 7, 21 })
            click(picture(&game, "Image10", h));
        QCOMPARE(QvMessage::beepCount(), 0);
        // The centre's yin yang can go over 15 into 14 or over 9 into 4.
        click(picture(&game, "Image10", 16));
        QCOMPARE(game.holes()[14], -1);
        QCOMPARE(game.holes()[4], -2);
        QVERIFY(!picture(&game, "Image10", 0)->isEnabled());
        QVERIFY(picture(&game, "Image10", 14)->isEnabled());
        QVERIFY(picture(&game, "Image10", 4)->isEnabled());
        QCOMPARE(
            picture(&game, "Image10", 16)->pixmap().toImage(), qvControl<QvImage>(&game, "Image4")->pixmap().toImage());
        click(picture(&game, "Image10", 4));
        QCOMPARE(game.holes()[4], 1);
        QCOMPARE(game.holes()[9], 0);
        QCOMPARE(game.holes()[16], 0);
        QCOMPARE(game.holes()[14], 0);
        QCOMPARE(game.holes()[15], 1);
        QVERIFY(picture(&game, "Image10", 14)->pixmap().isNull());
        QVERIFY(picture(&game, "Image10", 0)->isEnabled());
        QVERIFY(QvMessage::recorded().isEmpty());
    }

    void solitaireRestartDuringAChoice()
    {
        QvGame4 game;
        for (int h : { 4, 7, 21, 16 })
            click(picture(&game, "Image10", h));
        click(qvControl(&game, "Command1"));
        int pegs = 0;
        for (int h = 0; h < 33; ++h) {
            QVERIFY(picture(&game, "Image10", h)->isEnabled());
            pegs += game.holes()[h];
        }
        QCOMPARE(pegs, 32);
        QCOMPARE(game.holes()[16], 0);
        click(picture(&game, "Image10", 14));
        QCOMPARE(game.holes()[16], 1);
    }

    void puzzleTooltipsTravelWithTheTiles()
    {
        QvGame5 game;
        QCOMPARE(game.windowTitle(), QStringLiteral("Trigram Puzzle Game"));
        QCOMPARE(picture(&game, "Image2", 0)->toolTip(), QStringLiteral("Li : South"));
        QCOMPARE(picture(&game, "Image2", 3)->toolTip(), QStringLiteral("Ch'ien : North-West"));
        QCOMPARE(picture(&game, "Image2", 4)->toolTip(), QString());
        click(picture(&game, "Image2", 3));
        QCOMPARE(picture(&game, "Image2", 4)->toolTip(), QStringLiteral("Ch'ien : North-West"));
        QCOMPARE(picture(&game, "Image2", 3)->toolTip(), QString());
        QCOMPARE(QvMessage::beepCount(), 0);
        click(picture(&game, "Image2", 2)); // the gap is in cell 3: not a neighbour of 2
        QCOMPARE(QvMessage::beepCount(), 1);
    }

    void puzzleSolvedWithoutABeep()
    {
        QvGame5 game;
        // A shortest route from the start to the Later Heaven layout.
        const int moves[] = { 3, 6, 7, 8, 5, 4, 7, 6, 3, 4, 7, 8, 5, 2, 1, 0, 3, 4 };
        for (int i : moves)
            click(picture(&game, "Image2", i));
        QCOMPARE(QvMessage::beepCount(), 0);
        const auto boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("Well Done ! You have got the Later Heaven Sequence"));
        QCOMPARE(boxes[0].title, QStringLiteral("Feng Shui Game"));
        QCOMPARE(game.cells()[4], 9);
        QCOMPARE(picture(&game, "Image2", 4)->toolTip(), QStringLiteral("The Later Heaven Sequence"));
        for (int i = 0; i < 9; ++i)
            click(picture(&game, "Image2", i));
        QCOMPARE(QvMessage::beepCount(), 9);
        QCOMPARE(QvMessage::recorded().size(), 1);
        click(qvControl(&game, "Command1"));
        QCOMPARE(game.cells()[4], 0);
    }

    void pangLabelsAndTooltips()
    {
        QvGame6 game;
        QCOMPARE(qvControl<QLabel>(&game, "Label5")->text(), QStringLiteral("Mei's"));
        QCOMPARE(picture(&game, "Image1", 3)->toolTip(), QStringLiteral("Mu : Wood - East, Spring, Green"));
        QCOMPARE(picture(&game, "Image1", 2)->toolTip().section(QLatin1Char(' '), 2, 2), QStringLiteral("Earth"));
    }

    void pangPlacements()
    {
        QvGame6 game;
        play(game, 2);
        QCOMPARE(game.points()[1], 3); // the centre taken: the computer goes bottom
        click(picture(&game, "Image1", 2));
        QCOMPARE(QvMessage::beepCount(), 1);
        // A click while a coin slides is dropped without a sound.
        click(picture(&game, "Image1", 4));
        QVERIFY(game.busy());
        click(picture(&game, "Image1", 0));
        QCOMPARE(QvMessage::beepCount(), 1);
        game.finishAnimation();
        QCOMPARE(game.points(), (std::array<int, 5> { 0, 3, 1, 4, 2 }));
        QCOMPARE(game.placedPairs(), 2);
        // The user's coin sits centred on its point.
        const QRect point = picture(&game, "Image1", 4)->geometry();
        QCOMPARE(picture(&game, "Image3", 1)->geometry().center(), point.center());
    }

    void pangUserWins()
    {
        QvGame6 game;
        play(game, 0); // the computer takes the centre
        play(game, 4); // and the bottom
        QCOMPARE(game.points(), (std::array<int, 5> { 1, 4, 3, 0, 2 }));
        play(game, 4); // top to left; the centre coin goes up
        play(game, 3); // left to centre; the bottom coin goes left
        QVERIFY(QvMessage::recorded().isEmpty());
        play(game, 0); // right to bottom: no computer coin touches the right
        const auto boxes = QvMessage::recorded();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("Well Done ! You Win as I can't Move."));
        QCOMPARE(boxes[0].title, QStringLiteral("Feng Shui Game"));
    }

    void pangBlockedUserOnlyBeeps()
    {
        QvGame6 game;
        play(game, 3); // the computer takes the centre
        play(game, 4); // and the bottom; right is empty
        click(picture(&game, "Image1", 4));
        click(picture(&game, "Image1", 3));
        click(picture(&game, "Image1", 2)); // the computer's point
        QCOMPARE(QvMessage::beepCount(), 3);
        QVERIFY(QvMessage::recorded().isEmpty());
        // The computer's coin itself takes no clicks.
        click(picture(&game, "Image2", 0));
        QCOMPARE(QvMessage::beepCount(), 3);
    }

    void pangRandomRuleWithAFixedDraw()
    {
        QvSystem::queueDraws({ 0.7 });
        QvGame6 game;
        play(game, 2); // the computer goes bottom
        play(game, 4); // and left
        play(game, 2); // centre to right: both computer coins can take the centre
        QCOMPARE(game.points()[2], 4); // Int(2 x 0.7) = 1: the left coin moved
        QCOMPARE(game.points()[3], 0);
    }

    void pangRestartStopsTheSlide()
    {
        QvGame6 game;
        click(picture(&game, "Image1", 0));
        QVERIFY(game.busy());
        click(qvControl(&game, "Command1"));
        QVERIFY(!game.busy());
        QCOMPARE(game.points(), (std::array<int, 5> { 0, 0, 0, 0, 0 }));
        QCOMPARE(game.placedPairs(), 0);
        QTest::qWait(20);
        QCOMPARE(game.points(), (std::array<int, 5> { 0, 0, 0, 0, 0 }));
    }
};

QV_TEST_MAIN(TestQvGames2)
#include "tst_qvgames2.moc"
