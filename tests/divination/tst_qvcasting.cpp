// The casting dialogs: coins to lines and the hexagram of the seventh click,
// the yarrow piles step by step, the cycle and the fast run on their timer,
// and Stop, Quit and Restart while they run.
#include <QtTest>
#include <QLabel>
#include <QPushButton>

#include "QvCasting.h"
#include "QvControls.h"
#include "QvGlobal.h"
#include "QvMainAccess.h"
#include "QvPictures.h"
#include "QvPlatform.h"
#include "QvSystem.h"
#include "QvTables.h"
#include "QvTestSupport.h"
#include "QvWindowTest.h"

using namespace QvGlobal;

namespace {
// Takes the shown text from the label itself, so the checks cover what the dialog displays and not
// only what it holds inside.
QString text(QWidget *w, const QString &name)
{
    return qvControl<QLabel>(w, name)->text();
}
QPushButton *button(QWidget *w, const QString &name)
{
    return qvControl<QPushButton>(w, name);
}
// Draws for one coin throw: 'h' heads (below one half), 't' tails.
QList<double> coins(const char *faces)
{
    QList<double> d;
    // A tail is exactly 0.5, the lowest draw that does not count as below one half, so the tests
    // also pin the side on which the boundary falls.
    for (const char *c = faces; *c; ++c)
        d << (*c == 'h' ? 0.25 : 0.5);
    return d;
}
// Lets the dialog's timer run, one round of the event loop at a time, until done says so.
template <typename Done> bool pumpUntil(Done done)
{
    // The cap of 10000 rounds turns a run that never ends into a failed check instead of a hang.
    // processEvents does not wait for a timer to fall due, so the callers set the cycle interval
    // to 0; with a real pause the rounds could be used up first.
    for (int k = 0; k < 10000 && !done(); ++k)
        QCoreApplication::processEvents();
    return done();
}
// Runs all fifteen steps of one line with "&Next".
void oneLine(QvYarrow &w)
{
    // Fifteen steps bring the step index back to 0, so calls can follow one another line by line.
    // After the sixth line a further call changes nothing.
    for (int k = 0; k < 15; ++k)
        w.next();
}
} // namespace

// Each window test builds its own environment and then its dialog, so the dialog is destroyed
// first. The outcome of a cast is read from the global CastResult: -1 means no cast, 0 to 63 is a
// hexagram index.
class TestQvCasting : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Qt Test runs this once, ahead of all the test functions, so the tables and the picture
        // drawer are shared by the whole class.
        FillAllTables();
        QvMain::setStoreDrawer(&QvPictures::store);
        QvMessage::setTestMode(true);
    }

    // An even number of heads gives 1 (yang), an odd number gives 0 (yin). The rows run through
    // all four counts, from no head to three.
    void coinsToLine_data()
    {
        QTest::addColumn<QString>("faces");
        QTest::addColumn<int>("line");
        QTest::newRow("no head") << "ttt" << 1;
        QTest::newRow("one head") << "tht" << 0;
        QTest::newRow("two heads") << "hht" << 1;
        QTest::newRow("three heads") << "hhh" << 0;
    }
    void coinsToLine()
    {
        QFETCH(QString, faces);
        QFETCH(int, line);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        QvCoins w;
        // The draws have to be queued before the click, since the throw takes them during it: the
        // first draw decides the first coin, as the picture check below shows.
        QvSystem::queueDraws(coins(faces.toLatin1().constData()));
        button(&w, "Command1")->click();
        QCOMPARE(w.castLine(0), line);
        QCOMPARE(w.throwsLeft(), 5);
        QCOMPARE(button(&w, "Command1")->text(), QStringLiteral("Click Here 5 to Throw Coins"));
        // The coin places of line 0 are the bottom row and show the faces thrown.
        const QImage heads = qvControl<QLabel>(&w, "Image1(0)")->pixmap().toImage();
        // Equality itself is compared with the expected face, so a tail must show something other
        // than the heads picture; it is not enough that heads look right.
        for (int j = 0; j < 3; ++j) {
            const QImage shown = qvControl<QLabel>(&w, qvArrayName("Image2", j))->pixmap().toImage();
            QCOMPARE(shown == heads, faces.at(j) == QLatin1Char('h'));
        }
        QVERIFY(qvControl<QLabel>(&w, "Image2(3)")->pixmap().isNull());
        QVERIFY(!qvControl<QLabel>(&w, "Image4(0)")->pixmap().isNull());
    }

    void sevenClicks()
    {
        // Each row: the faces of the six throws and the hexagram index they give.
        struct Row {
            // The throws run from the bottom line to the top. "Chen below K'an" is 1, 0, 0 and
            // then 0, 1, 0, and gives index 2; the index is one less than the hexagram's number.
            const char *throws[6];
            int hexagram;
        };
        // The first two rows mix the faces on purpose: "hth", "hht" and "thh" all have two heads
        // and must all give yang, wherever the tail lies.
        const Row rows[] = {
            { { "ttt", "hth", "ttt", "hht", "thh", "ttt" }, 0 }, // six yang: Ch'ien
            { { "hhh", "tht", "htt", "hhh", "htt", "hhh" }, 1 }, // six yin: K'un
            { { "ttt", "ttt", "ttt", "hhh", "hhh", "hhh" }, 10 }, // Ch'ien below K'un: T'ai
            { { "ttt", "hhh", "hhh", "hhh", "ttt", "hhh" }, 2 }, // Chen below K'an: Chun
            { { "hhh", "ttt", "ttt", "ttt", "ttt", "hhh" }, 27 }, // Hsun below Tui: Ta Kuo
        };
        for (const Row &r : rows) {
            QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
            QvCoins w;
            // From the second row on, the round before has left a hexagram in this global, so the
            // check also proves that a new round starts without a cast.
            QCOMPARE(CastResult, qint16(-1));
            for (const char *t : r.throws) {
                QvSystem::queueDraws(coins(t));
                button(&w, "Command1")->click();
            }
            QCOMPARE(button(&w, "Command1")->text(), QStringLiteral("Click Here for I Ching Reading"));
            // The sixth throw completes the lines but does not hand the result over. A caller that
            // reads CastResult at this point must still see no cast; the seventh click sets it and
            // accepts the dialog.
            QCOMPARE(CastResult, qint16(-1));
            button(&w, "Command1")->click();
            QCOMPARE(CastResult, qint16(r.hexagram));
            QCOMPARE(w.result(), int(QDialog::Accepted));
        }
    }

    void coinsClosedOrRestartedGiveNoCast()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        QvCoins w;
        // No draws are queued, because the faces do not matter here: what counts is that all six
        // lines are filled before the restart.
        for (int k = 0; k < 6; ++k)
            button(&w, "Command1")->click();
        // In this dialog Command2 restarts, whereas in QvYarrow it quits and Command3 restarts.
        // The first coin place and the last line picture stand for the two ends of what must be
        // cleared.
        button(&w, "Command2")->click();
        QCOMPARE(w.throwsLeft(), 6);
        QCOMPARE(button(&w, "Command1")->text(), QStringLiteral("Click Here 6 Times to Throw Coins"));
        QVERIFY(qvControl<QLabel>(&w, "Image2(0)")->pixmap().isNull());
        QVERIFY(qvControl<QLabel>(&w, "Image4(5)")->pixmap().isNull());
        // One throw after the restart leaves a cast that is begun but not finished, and closing on
        // it must return -1.
        button(&w, "Command1")->click();
        w.reject();
        QCOMPARE(CastResult, qint16(-1));
    }

    // Counting off by fours leaves 1 to 4 and never 0: a pile of 8 leaves its last four. 43 is ten
    // fours and 3, 38 is nine fours and 2; both occur in the step by step test as right-hand piles
    // less one stalk.
    void remainder_data()
    {
        QTest::addColumn<int>("pile");
        QTest::addColumn<int>("left");
        QTest::newRow("4") << 4 << 4;
        QTest::newRow("8") << 8 << 4;
        QTest::newRow("5") << 5 << 1;
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("43") << 43 << 3;
        QTest::newRow("38") << 38 << 2;
    }
    void remainder()
    {
        QFETCH(int, pile);
        QFETCH(int, left);
        QCOMPARE(QvYarrow::remainder(pile), left);
    }

    // Draws 0, 0, 0: piles 5 | 44, then 5 | 39, then 5 | 35; pass totals 5, 4, 4: a yang line (3 + 3 + 3).
    void yarrowStepByStep()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        QvYarrow w;
        QCOMPARE(text(&w, "Label4"), QStringLiteral("Creating Hexagram Lines. Start with 49 sticks:"));
        // The dialog is not shown in this test, so isVisible would be false for every control.
        // isHidden tells whether the button itself was hidden.
        QVERIFY(!qvControl(&w, "Command1(0)")->isHidden());
        QVERIFY(qvControl(&w, "Command1(1)")->isHidden());
        QVERIFY(!button(&w, "Command4")->isEnabled());
        // One draw is used for each pass, at steps 0, 5 and 10 where the sticks are split. A draw
        // of 0.0 gives the smallest left pile, 5.
        QvSystem::queueDraws({ 0.0, 0.0, 0.0 });
        // Five steps make a pass: split, one stalk aside, what the left pile leaves, what the
        // right pile leaves, total. In pass 1 that is 5 | 44, then 1, 5 leaves 1, 43 leaves 3,
        // total 5. In pass 2 it is 5 | 39, then 1, 1, 38 leaves 2, total 4.
        const char *const expected[15][2] = {
            { "Label2(0)", "5" },
            { "Label2(2)", "1" },
            { "Label2(3)", "1" },
            { "Label2(4)", "3" },
            { "Label22", "5" },
            { "Label2(6)", "5" },
            { "Label2(8)", "1" },
            { "Label2(9)", "1" },
            { "Label2(10)", "2" },
            { "Label23", "4" },
            { "Label2(12)", "5" },
            { "Label2(14)", "1" },
            { "Label2(15)", "1" },
            { "Label2(16)", "2" },
            { "Label24", "4" },
        };
        for (int k = 0; k < 15; ++k) {
            // Step k runs from its own button, which is then disabled and the next one shown.
            button(&w, qvArrayName("Command1", k))->click();
            // Step 14 has no button after it. It finishes the line and sets the panel back to step
            // 0, which is checked after the loop.
            if (k < 14) {
                QCOMPARE(text(&w, QString::fromLatin1(expected[k][0])), QString::fromLatin1(expected[k][1]));
                QVERIFY(!button(&w, qvArrayName("Command1", k))->isEnabled());
                QVERIFY(!qvControl(&w, qvArrayName("Command1", k + 1))->isHidden());
            }
            if (k == 0) {
                QCOMPARE(text(&w, "Label2(1)"), QStringLiteral("44"));
                QCOMPARE(text(&w, "Label4"), QStringLiteral("Creating Hexagram Line 1"));
            }
            // The second pass splits the 49 - 5 = 44 sticks that the first one left, so 5 on the
            // left leaves 39 on the right.
            if (k == 5)
                QCOMPARE(text(&w, "Label2(7)"), QStringLiteral("39"));
            // The third pass has 44 - 4 = 40 sticks, split into 5 and 35.
            if (k == 10)
                QCOMPARE(text(&w, "Label2(13)"), QStringLiteral("35"));
        }
        // The totals 5, 4 and 4 are the lower ones of their passes and count 3 each. The sum 9 is
        // odd, which makes the line yang.
        QCOMPARE(text(&w, "Label19"), QStringLiteral("3"));
        QCOMPARE(text(&w, "Label20"), QStringLiteral("3"));
        QCOMPARE(text(&w, "Label21"), QStringLiteral("3"));
        QCOMPARE(w.lineCount(), 1);
        QCOMPARE(w.castLine(0), 1);
        QCOMPARE(text(&w, "Label6(0)"), QStringLiteral("yang"));
        // The next line starts with the step labels cleared and only step 0 shown.
        QCOMPARE(w.stepIndex(), 0);
        QCOMPARE(text(&w, "Label2(0)"), QString());
        QVERIFY(button(&w, "Command1(0)")->isEnabled());
        QVERIFY(qvControl(&w, "Command1(1)")->isHidden());
    }

    // A first split of 8 | 41 sets aside 9 stalks: value 2, and with 3 + 3 a yin line (8).
    void yarrowSixLines_data()
    {
        QTest::addColumn<double>("firstSplit");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("hexagram");
        QTest::addColumn<QString>("name");
        QTest::newRow("six yang") << 0.0 << 1 << 0 << "Ch'ien";
        // The left pile can hold 5 to 39 stalks, 35 sizes, and 0.09 of 35 is a little over 3,
        // which agrees with a split of 8 | 41. Then 1 stalk aside, 8 leaves 4 and 40 leaves 4:
        // total 9.
        QTest::newRow("six yin") << 0.09 << 0 << 1 << "K'un";
    }
    void yarrowSixLines()
    {
        QFETCH(double, firstSplit);
        QFETCH(int, line);
        QFETCH(int, hexagram);
        QFETCH(QString, name);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        QvYarrow w;
        for (int b = 0; b < 6; ++b) {
            // Three draws are queued for each line, as many as it uses, so none is left over to
            // shift the next line. The passes drawn with 0.0 total 4 and count 3 each, and the
            // first pass alone decides between yang and yin.
            QvSystem::queueDraws({ firstSplit, 0.0, 0.0 });
            oneLine(w);
            QCOMPARE(w.castLine(b), line);
        }
        // Here the sixth line itself sets CastResult, with no further click, unlike the coins
        // dialog.
        QCOMPARE(CastResult, qint16(hexagram));
        QCOMPARE(text(&w, "Label7"), name);
        QCOMPARE(text(&w, "Label8"), QString::number(hexagram + 1));
        QVERIFY(button(&w, "Command4")->isEnabled());
        QVERIFY(!button(&w, "Command5")->isEnabled());
        // Further steps do nothing once six lines are made.
        w.next();
        QCOMPARE(w.lineCount(), 6);
        // Closing after the sixth line returns the hexagram, as OK does.
        w.reject();
        QCOMPARE(CastResult, qint16(hexagram));
    }

    // Over many seeded casts: pass 1 sets aside 5 or 9 stalks, passes 2 and 3 four or eight,
    // the first split leaves 5..39 on the left, and every line sum is 6 to 9.
    void yarrowPilesStayInRange()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered, QDateTime(QDate(2026, 6, 15), QTime(10, 30)), 7);
        QvYarrow w;
        for (int cast = 0; cast < 30; ++cast) {
            for (int b = 0; b < 6; ++b) {
                // The first step is taken on its own because the two piles can only be read now:
                // the end of the line clears the step labels.
                w.next();
                const int left = text(&w, "Label2(0)").toInt();
                QVERIFY(left >= 5 && left <= 39);
                QCOMPARE(text(&w, "Label2(1)").toInt(), 49 - left);
                for (int k = 1; k < 15; ++k)
                    w.next();
                // The three pass totals outlast the end of the line, unlike the step labels, so
                // they can be read after the fifteenth step.
                const int t1 = text(&w, "Label22").toInt(), t2 = text(&w, "Label23").toInt();
                const int t3 = text(&w, "Label24").toInt();
                // With one stalk aside 48 remain, a multiple of 4, so the two remainders add up to
                // 4 or 8 and the total is 5 or 9. The later passes start from a multiple of 4,
                // which makes the remainders 3 or 7 and the total 4 or 8.
                QVERIFY2(t1 == 5 || t1 == 9, qPrintable(QString::number(t1)));
                QVERIFY(t2 == 4 || t2 == 8);
                QVERIFY(t3 == 4 || t3 == 8);
                QCOMPARE(text(&w, "Label19").toInt(), t1 == 9 ? 2 : 3);
                QCOMPARE(text(&w, "Label20").toInt(), t2 == 8 ? 2 : 3);
                const int sum = text(&w, "Label19").toInt() + text(&w, "Label20").toInt() + text(&w, "Label21").toInt();
                // The odd sums 7 and 9 are yang lines, the even sums 6 and 8 are yin.
                QCOMPARE(w.castLine(b), (sum == 7 || sum == 9) ? 1 : 0);
            }
            QVERIFY(CastResult >= 0 && CastResult <= 63);
            // Without the restart the next round would stand still, as steps do nothing once six
            // lines are made.
            w.restart();
        }
    }

    void cycleRunsToTheEndOnItsTimer()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        QvYarrow w;
        // With an interval of 0 the timer is due in every round of the event loop, so the 90 steps
        // of a cast fit well within the limit of pumpUntil.
        w.setCycleInterval(0);
        button(&w, "Command6")->click();
        QCOMPARE(button(&w, "Command6")->text(), QStringLiteral("&Stop"));
        QVERIFY(!button(&w, "Command5")->isEnabled());
        QCOMPARE(w.stepIndex(), 1); // the first step runs at once
        QVERIFY(pumpUntil([&] { return w.lineCount() == 6; }));
        QVERIFY(!w.running());
        QCOMPARE(button(&w, "Command6")->text(), QStringLiteral("&Cycle"));
        QVERIFY(!button(&w, "Command5")->isEnabled());
        QVERIFY(button(&w, "Command4")->isEnabled());
        QVERIFY(CastResult >= 0);
    }

    void stopEndsTheCycle()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        QvYarrow w;
        w.setCycleInterval(0);
        w.cycle();
        // Stops in the middle of a line, so that a halt that worked only between lines would be
        // noticed.
        QVERIFY(pumpUntil([&] { return w.stepIndex() >= 4; }));
        w.cycle(); // "&Stop"
        QVERIFY(!w.running());
        const int at = w.stepIndex();
        // qWait keeps the event loop running, so a timer that was still active would move the step
        // on during these 20 ms.
        QTest::qWait(20);
        QCOMPARE(w.stepIndex(), at);
        QCOMPARE(button(&w, "Command6")->text(), QStringLiteral("&Cycle"));
        QVERIFY(button(&w, "Command5")->isEnabled());
        // Stepping goes on by hand from where the cycle stopped.
        w.next();
        // Step indexes run from 0 to 14, and the step after 14 is step 0 of the next line.
        QCOMPARE(w.stepIndex(), (at + 1) % 15);
    }

    void fastRunsWithoutPause()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        QvYarrow w;
        button(&w, "Command7")->click();
        QVERIFY(!button(&w, "Command6")->isEnabled());
        // The click returns while the run is still going: even the fast run works through the
        // event loop, which is what leaves Quit and Restart usable.
        QVERIFY(w.running());
        QVERIFY(pumpUntil([&] { return w.lineCount() == 6; }));
        QVERIFY(!button(&w, "Command7")->isEnabled());
        QVERIFY(!button(&w, "Command6")->isEnabled());
        QVERIFY(!button(&w, "Command5")->isEnabled());
        button(&w, "Command3")->click();
        QVERIFY(button(&w, "Command7")->isEnabled());
        QVERIFY(button(&w, "Command6")->isEnabled());
    }

    void quitOrRestartWhileRunning_data()
    {
        QTest::addColumn<bool>("fast");
        QTest::addColumn<bool>("quit");
        QTest::newRow("quit a cycle") << false << true;
        QTest::newRow("quit a fast run") << true << true;
        QTest::newRow("restart a cycle") << false << false;
        QTest::newRow("restart a fast run") << true << false;
    }
    void quitOrRestartWhileRunning()
    {
        QFETCH(bool, fast);
        QFETCH(bool, quit);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        QvYarrow w;
        w.setCycleInterval(0);
        if (fast)
            w.fast();
        else
            w.cycle();
        QVERIFY(pumpUntil([&] { return w.lineCount() >= 2; }));
        // The run must be caught unfinished. A completed cast would already have set CastResult,
        // and the checks below would say nothing about breaking off.
        QVERIFY(w.lineCount() < 6);
        button(&w, quit ? "Command2" : "Command3")->click();
        QVERIFY(!w.running());
        QCOMPARE(CastResult, qint16(-1));
        // After a quit the counts simply stay where they were, after a restart they are 0. In both
        // cases they must not move during the wait.
        const int lines = w.lineCount(), step = w.stepIndex();
        QTest::qWait(20);
        QCOMPARE(w.lineCount(), lines);
        QCOMPARE(w.stepIndex(), step);
        if (quit) {
            QCOMPARE(w.result(), int(QDialog::Rejected));
        } else {
            QCOMPARE(lines, 0);
            QCOMPARE(step, 0);
            QCOMPARE(button(&w, "Command6")->text(), QStringLiteral("&Cycle"));
            QVERIFY(button(&w, "Command5")->isEnabled());
            QVERIFY(button(&w, "Command1(0)")->isEnabled());
        }
    }

    void closingStopsTheRun()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        QvYarrow w;
        w.setCycleInterval(0);
        w.fast();
        QVERIFY(pumpUntil([&] { return w.lineCount() >= 1; }));
        // Closes the dialog without its Quit button, the way Escape does, and the run has to end
        // there too.
        w.reject();
        QVERIFY(!w.running());
        const int step = w.stepIndex();
        QTest::qWait(20);
        QCOMPARE(w.stepIndex(), step);
    }

    // Restart after a finished cast abandons it: closing then returns no cast.
    void restartClearsTheLastCast()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        QvYarrow w;
        for (int b = 0; b < 6; ++b)
            oneLine(w);
        QVERIFY(CastResult >= 0);
        button(&w, "Command3")->click();
        // The restart itself clears the result; it does not wait for the dialog to close.
        QCOMPARE(CastResult, qint16(-1));
        QCOMPARE(text(&w, "Label7"), QStringLiteral("Hexagram"));
        QCOMPARE(text(&w, "Label8"), QString());
        QVERIFY(!button(&w, "Command4")->isEnabled());
        w.reject();
        QCOMPARE(CastResult, qint16(-1));
    }

    // The ornaments of the panel on the left (the wind and water seals, the
    // cloud bands, the splash's text and button) each stand whole: none covers
    // another and none is cut by the panel's edge.
    void panelOrnamentsStandClear_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("panel");
        QTest::newRow("QvCoins") << "QvCoins"
                                 << "SSPanel1";
        QTest::newRow("QvYarrow") << "QvYarrow"
                                  << "SSPanel1";
        QTest::newRow("QvThrow") << "QvThrow"
                                 << "Picture2";
    }
    void panelOrnamentsStandClear()
    {
        QFETCH(QString, window);
        QFETCH(QString, panel);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        std::unique_ptr<QDialog> w;
        if (window == QLatin1String("QvCoins"))
            w = std::make_unique<QvCoins>();
        else if (window == QLatin1String("QvYarrow"))
            w = std::make_unique<QvYarrow>();
        else
            w = std::make_unique<QvThrow>();
        // The window has to be shown first: children of an unshown window are not visible, and the
        // loop would skip them all.
        w->show();
        qvSaveScreenshot(w.get(), window.toLower());
        const QWidget *p = qvControl(w.get(), panel);
        QList<const QWidget *> seen;
        // Only direct children are taken, as their geometry is in the panel's own coordinates and
        // can be compared with its rect and with one another.
        for (const QWidget *c : p->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (!c->isVisible())
                continue;
            QVERIFY2(p->rect().contains(c->geometry()),
                qPrintable(QStringLiteral("cut by the panel's edge at %1,%2").arg(c->x()).arg(c->y())));
            // Comparing with the ornaments already seen covers each pair once.
            for (const QWidget *o : seen)
                QVERIFY2(!c->geometry().intersects(o->geometry()),
                    qPrintable(QStringLiteral("%1,%2 covers %3,%4").arg(c->x()).arg(c->y()).arg(o->x()).arg(o->y())));
            seen << c;
        }
        // Guards against a loop that passes because it found next to nothing to check.
        QVERIFY(seen.size() >= 4);
    }

    void splashClosesOnItsButton()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        QvThrow w;
        // A frameless window has no title bar to close it by, so the button checked below has to
        // do it.
        QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
        auto *go = qvControl<QAbstractButton>(&w, "SSCommand1");
        QCOMPARE(go->toolTip(), QStringLiteral("Click here to Exit from program"));
        go->click();
        QCOMPARE(w.result(), int(QDialog::Accepted));
    }
};

QV_TEST_MAIN(TestQvCasting)
#include "tst_qvcasting.moc"
