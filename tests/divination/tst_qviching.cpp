// The I Ching consultation window: the chooser, the random and dialog casts,
// a cancelled cast, inverting, the personal reading, the caption, the main
// window's timer, the trigram details and a missing hexagram picture.
#include <QtTest>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "QvControls.h"
#include "QvDivinationWindows.h"
#include "QvGlobal.h"
#include "QvIChing.h"
#include "QvMainAccess.h"
#include "QvPeople.h"
#include "QvPictures.h"
#include "QvPlatform.h"
#include "QvTables.h"
#include "QvTestSupport.h"
#include "QvWindowTest.h"

using namespace QvGlobal;

namespace {
// A main window that holds only its one-minute timer.
class FakeMain : public QvMainAccess {
public:
    // The timer is a child of the widget member and is destroyed with it, so nothing deletes it by
    // hand. At 60000 ms it will not tick within a short test; only its running state matters.
    FakeMain()
    {
        timer = new QTimer(&widget);
        timer->setObjectName(QStringLiteral("Timer1"));
        timer->setInterval(60000);
    }
    // The widget stays owned by this object, so the pointer is good only while the FakeMain lives.
    QWidget *mainWidget() override { return &widget; }
    // Uses the same picture store that initTestCase() installs as the drawer.
    QPixmap storePicture(const QString &store, int index) override { return QvPictures::store(store, index); }
    void selectListPosition(int) override { }
    int listPositionOf(int) override { return -1; }
    QWidget widget;
    QTimer *timer;
};

QString text(QWidget *w, const QString &name)
{
    return qvControl<QLabel>(w, name)->text();
}
// Reads one member of a control array: base "Label1" with k = 0 reads the label named "Label1(0)".
QString at(QWidget *w, const char *base, int k)
{
    return text(w, qvArrayName(QString::fromLatin1(base), k));
}
QColor foreColour(QWidget *w, const QString &name)
{
    // WindowText is the palette role a label draws its text with, so this gives the colour of the
    // words and not of the background.
    return qvControl<QWidget>(w, name)->palette().color(QPalette::WindowText);
}
void setPerson()
{
    // Puts one person in slot 0 and makes it current; the window caption "I Ching for Mei Lin" is
    // made from these two names.
    FirstName(0) = QStringLiteral("Mei");
    Surname(0) = QStringLiteral("Lin");
    PersonCount = 1;
    CurrentPerson = 0;
}
void standard()
{
    setPerson();
    // -1 selects the standard consultation. 0 would not do, because it is a real trigram index,
    // Li, and would ask for a personal reading. Call this before building the window.
    ReadingUpper = -1;
}
// Casting dialogs answer with this hexagram (-1 cancels); the splash only records.
void answerDialogs(int result)
{
    // With record-only on, windows opened by name are noted in opened() and the hook plays their
    // part. The earlier list is cleared so that a test sees just the names opened after this call.
    QvWindows::setRecordOnly(true);
    QvWindows::clearOpened();
    // The result is captured by value because the hook runs long after this function has returned.
    // QvThrow matches neither name, so it leaves CastResult alone.
    QvWindows::setOpenHook([result](const QString &name) {
        if (name == QLatin1String("QvCoins") || name == QLatin1String("QvYarrow"))
            CastResult = static_cast<qint16>(result);
    });
}
} // namespace

// Most tests follow one path: build the environment, set the person and reading globals, construct
// the window, arrange the answer with answerDialogs(), then call cast() and read the labels. The
// arranging has to come before cast(), since the window takes the result from CastResult when the
// dialog has been opened.
class TestQvIChing : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        FillAllTables();
        QvMain::setStoreDrawer(&QvPictures::store);
        QvMessage::setTestMode(true);
        // Lets personalReadingFromRelationships() load the window by its name.
        RegisterDivinationWindows();
    }
    // Qt Test runs this after each test, failed ones included. The main window pointer and the
    // open hook may refer to locals of the test that has just ended, so both must be dropped
    // before the next one starts.
    void cleanup()
    {
        QvMain::set(nullptr);
        QvWindows::setRecordOnly(false);
        QvWindows::setOpenHook(nullptr);
        QvWindows::clearOpened();
    }

    void opensCoveredWithChooserItems()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        standard();
        QvIChing w;
        QCOMPARE(w.windowTitle(), QStringLiteral("I Ching for Mei Lin"));
        // isHidden() reports whether the control itself was hidden, so it is useful even though
        // the window is never shown here; isVisible() would be false for every control. Picture2
        // is the cover that stays until there is a hexagram.
        QVERIFY(!qvControl(&w, "Picture2")->isHidden());
        QVERIFY(qvControl(&w, "SSCommand7")->isHidden());
        QVERIFY(qvControl(&w, "Combo1")->isHidden());
        auto *chooser = qvControl<QvComboBox>(&w, "Combo1");
        QCOMPARE(chooser->count(), 64);
        // -1 means no choice yet: the list is filled, but no hexagram is preselected.
        QCOMPARE(chooser->currentIndex(), -1);
        // Items 1 to 9 carry two leading spaces so the names line up.
        QCOMPARE(chooser->itemText(0), QStringLiteral("  1 : Ch'ien  -  'The Creative'"));
        QCOMPARE(chooser->itemText(10), QStringLiteral("11 : T'ai  -  'Peace'"));
        QCOMPARE(text(&w, "Label9"), QStringLiteral("Standard"));
        QCOMPARE(text(&w, "Label21"), QStringLiteral("Hexagram"));
    }

    // Rnd 0.17 gives Int(0.17 x 64) = 10: T'ai, K'un above Ch'ien.
    void randomCastShowsHexagramWithItsTrigrams()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        standard();
        QvIChing w;
        // A random cast should ask no dialog. If one were opened after all, -1 would cancel the
        // cast and the checks below would fail.
        answerDialogs(-1);
        // The draw must be queued before cast(0) uses it. 0.17 x 64 is 10.88, cut down to 10,
        // which is hexagram 11.
        QvSystem::queueDraws({ 0.17 });
        w.cast(0);
        // Only the splash is opened for method 0; the other methods add their dialog after it.
        QCOMPARE(QvWindows::opened(), QStringList { QStringLiteral("QvThrow") });
        QCOMPARE(CastResult, qint16(10));
        QCOMPARE(w.shownHexagram(), 10);
        QVERIFY(qvControl(&w, "Picture2")->isHidden());
        QVERIFY(!qvControl(&w, "SSCommand7")->isHidden());
        QCOMPARE(text(&w, "Label21"), QStringLiteral("T'ai : Peace"));
        QCOMPARE(text(&w, "Label4"), QStringLiteral("T'ai"));
        QCOMPARE(text(&w, "Label5"), QStringLiteral("Peace"));
        QCOMPARE(text(&w, "Label6"), QStringLiteral("11"));
        QCOMPARE(at(&w, "Label1", 0), QStringLiteral("K'un"));
        QCOMPARE(at(&w, "Label1", 1), QStringLiteral("Ch'ien"));
        QCOMPARE(at(&w, "Label23", 0), TrigramImages(1));
        QCOMPARE(text(&w, "Label2"), QStringLiteral("Harmony, Prosperity, Balance, Growth, Good Fortune, Cooperation"));
        // The table text is split at its " : " between Label13 and Label16, so joining the two
        // again must give the whole entry. The next check makes sure that no colon is left in the
        // second part.
        QCOMPARE(text(&w, "Label13") + QStringLiteral(" : ") + text(&w, "Label16"), HexagramReadings(10));
        QVERIFY(!text(&w, "Label16").contains(QLatin1Char(':')));
        QCOMPARE(qvControl(&w, "Image1(0)")->toolTip(),
            QStringLiteral("K'un [") + TrigramImages(1) + QStringLiteral("] : ") + TrigramDescriptions(1));
        QCOMPARE(qvControl(&w, "Image2")->toolTip(), QStringLiteral("T'ai : Peace"));
        QVERIFY(!qvControl<QLabel>(&w, "Image2")->pixmap().isNull());
        // K'un is Earth (brown), Ch'ien Metal (black).
        QCOMPARE(foreColour(&w, "Label1(0)"), QColor(0x80, 0x40, 0x00));
        QCOMPARE(foreColour(&w, "Label1(1)"), QColor(0, 0, 0));
        // The chooser follows the cast, so its selection always agrees with the hexagram shown.
        QCOMPARE(qvControl<QvComboBox>(&w, "Combo1")->currentIndex(), 10);
    }

    // Hexagrams are given as list positions, one less than their number: 29 is hexagram 30.
    void trigramColours_data()
    {
        QTest::addColumn<int>("hexagram");
        QTest::addColumn<QColor>("upper");
        QTest::addColumn<QColor>("lower");
        // 30 Li over Li: red; 29 K'an over K'an: blue; 42 Hsun over Chen: green both.
        QTest::newRow("Li") << 29 << QColor(255, 0, 0) << QColor(255, 0, 0);
        QTest::newRow("K'an") << 28 << QColor(0, 0, 255) << QColor(0, 0, 255);
        QTest::newRow("wood") << 41 << QColor(0, 0x80, 0) << QColor(0, 0x80, 0);
        // Hexagram 31 has two differently coloured trigrams, black above brown, so swapped labels
        // would be noticed here but not in the rows where both colours are equal.
        QTest::newRow("Tui over Ken") << 30 << QColor(0, 0, 0) << QColor(0x80, 0x40, 0);
    }
    void trigramColours()
    {
        QFETCH(int, hexagram);
        QFETCH(QColor, upper);
        QFETCH(QColor, lower);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        standard();
        QvIChing w;
        // The chooser is hidden on opening, so it is shown first, as a user would have to do
        // before choosing.
        w.showChooser();
        qvControl<QvComboBox>(&w, "Combo1")->setListIndex(hexagram);
        QCOMPARE(foreColour(&w, "Label1(0)"), upper);
        QCOMPARE(foreColour(&w, "Label1(1)"), lower);
    }

    // The method number picks the dialog: 1 is the yarrow stalks, 2 the coins.
    void dialogCasts_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("yarrow") << 1 << QStringLiteral("QvYarrow");
        QTest::newRow("coins") << 2 << QStringLiteral("QvCoins");
    }
    void dialogCasts()
    {
        QFETCH(int, method);
        QFETCH(QString, dialog);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        standard();
        QvIChing w;
        // Position 62 is hexagram 63, K'an above Li, which gives the number and the two names
        // checked below.
        answerDialogs(62);
        w.cast(method);
        // The order counts: the splash comes first, then the dialog that delivers the result.
        QCOMPARE(QvWindows::opened(), (QStringList { QStringLiteral("QvThrow"), dialog }));
        QCOMPARE(w.shownHexagram(), 62);
        QCOMPARE(text(&w, "Label6"), QStringLiteral("63"));
        QCOMPARE(at(&w, "Label1", 0), QStringLiteral("K'an"));
        QCOMPARE(at(&w, "Label1", 1), QStringLiteral("Li"));
    }

    // A cancelled cast leaves the window as it was, the orientation included.
    void cancelledCastChangesNothing()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        standard();
        QvIChing w;
        // The first case cancels before any hexagram exists, so the cover must stay and the
        // chooser must remain without a choice.
        answerDialogs(-1);
        w.cast(2);
        QVERIFY(!qvControl(&w, "Picture2")->isHidden());
        QVERIFY(qvControl(&w, "SSCommand7")->isHidden());
        QCOMPARE(qvControl<QvComboBox>(&w, "Combo1")->currentIndex(), -1);

        answerDialogs(10);
        w.cast(1);
        // Position 10 becomes 11 here, so the second cancelled cast starts from an inverted view
        // and can show whether the orientation survives it.
        w.invert();
        QCOMPARE(text(&w, "Label9"), QStringLiteral("Inverse"));
        answerDialogs(-1);
        w.cast(1);
        QCOMPARE(text(&w, "Label9"), QStringLiteral("Inverse"));
        QVERIFY(w.inverted());
        // Still the inverse, hexagram 12 with Ch'ien on top, and not the 10 that was cast.
        QCOMPARE(w.shownHexagram(), 11);
        QCOMPARE(at(&w, "Label1", 0), QStringLiteral("Ch'ien"));
        // Casting again after inverting returns to the standard view of the new hexagram.
        answerDialogs(10);
        // The cast gives the same position 10 as before, so K'un back on top shows that the new
        // result is not turned over by the old inversion.
        w.cast(2);
        QCOMPARE(text(&w, "Label9"), QStringLiteral("Standard"));
        QVERIFY(!w.inverted());
        QCOMPARE(at(&w, "Label1", 0), QStringLiteral("K'un"));
    }

    // Inverting exchanges the upper and lower trigrams without turning either upside down.
    // Hexagram 3 is K'an above Chen; exchanged, it is Chen above K'an, hexagram 40, so position 2
    // leads to 39.
    void invert_data()
    {
        QTest::addColumn<int>("hexagram");
        QTest::addColumn<int>("inverse");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        QTest::newRow("11 Peace / 12 Standstill") << 10 << 11 << "Ch'ien"
                                                  << "K'un";
        QTest::newRow("3 Difficulty / 40 Deliverance") << 2 << 39 << "Chen"
                                                       << "K'an";
        QTest::newRow("63 / 64") << 62 << 63 << "Li"
                                 << "K'an";
        QTest::newRow("31 / 41") << 30 << 40 << "Ken"
                                 << "Tui";
        // With the same trigram in both places the exchange gives the same hexagram, yet the label
        // must still change to "Inverse".
        QTest::newRow("1 is its own inverse") << 0 << 0 << "Ch'ien"
                                              << "Ch'ien";
    }
    void invert()
    {
        QFETCH(int, hexagram);
        QFETCH(int, inverse);
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        standard();
        QvIChing w;
        answerDialogs(hexagram);
        w.cast(1);
        // Kept from before the first inversion, to check that the second one brings the same
        // heading back.
        const QString heading = text(&w, "Label21");
        w.invert();
        QCOMPARE(w.shownHexagram(), inverse);
        QCOMPARE(text(&w, "Label9"), QStringLiteral("Inverse"));
        QCOMPARE(at(&w, "Label1", 0), upper);
        QCOMPARE(at(&w, "Label1", 1), lower);
        QCOMPARE(text(&w, "Label6"), QString::number(inverse + 1));
        QCOMPARE(qvControl<QvComboBox>(&w, "Combo1")->currentIndex(), inverse);
        // The control must stay enabled in the inverted view, or there would be no way back to the
        // standard one.
        QVERIFY(qvControl(&w, "SSCommand2")->isEnabled());
        // Two exchanges cancel out, so the hexagram that was cast must return in full.
        w.invert();
        QCOMPARE(w.shownHexagram(), hexagram);
        QCOMPARE(text(&w, "Label9"), QStringLiteral("Standard"));
        QCOMPARE(text(&w, "Label21"), heading);
    }

    void chooserOpensOnModifiedRightClick()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        standard();
        QvIChing w;
        QLabel *banner = qvControl<QLabel>(&w, "Label10");
        // The chooser needs both the right button and a modifier key. The first two presses each
        // lack one of them and must leave it hidden; the third has both.
        QTest::mousePress(banner, Qt::RightButton, Qt::NoModifier);
        QVERIFY(qvControl(&w, "Combo1")->isHidden());
        QTest::mousePress(banner, Qt::LeftButton, Qt::ShiftModifier);
        QVERIFY(qvControl(&w, "Combo1")->isHidden());
        QTest::mousePress(banner, Qt::RightButton, Qt::ControlModifier);
        QVERIFY(!qvControl(&w, "Combo1")->isHidden());

        auto *chooser = qvControl<QvComboBox>(&w, "Combo1");
        // Position 29 is Li above Li, its own inverse, so the heading stays the same when the view
        // is inverted further down.
        chooser->setListIndex(29);
        QCOMPARE(text(&w, "Label21"), QStringLiteral("Li : Shining Brightly"));
        QVERIFY(qvControl(&w, "Picture2")->isHidden());
        // While inverted a choice moves only the selection.
        w.invert();
        // Moves the selection to Ch'ien while Li remains on show, so in the inverted view the
        // selection and the hexagram shown may differ.
        chooser->setListIndex(0);
        QCOMPARE(text(&w, "Label21"), QStringLiteral("Li : Shining Brightly"));
        QCOMPARE(text(&w, "Label9"), QStringLiteral("Inverse"));
    }

    // Upper and lower are trigram indexes, not hexagram positions; the window has to find the
    // hexagram made of the pair, as 1 above 3 gives hexagram 11.
    void personalReading_data()
    {
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("lower");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<bool>("canInvert");
        QTest::newRow("K'un over Ch'ien") << 1 << 3 << "T'ai : Peace" << true;
        // Exchanging two equal trigrams would change nothing, so the invert control and the
        // orientation label are expected to be hidden.
        QTest::newRow("same trigram twice") << 0 << 0 << "Li : Shining Brightly" << false;
    }
    void personalReading()
    {
        QFETCH(int, upper);
        QFETCH(int, lower);
        QFETCH(QString, heading);
        QFETCH(bool, canInvert);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        // standard() is not used here because it would set ReadingUpper to -1 and so ask for an
        // ordinary consultation.
        setPerson();
        ReadingUpper = static_cast<qint16>(upper);
        ReadingLower = static_cast<qint16>(lower);
        ReadingSubject = QStringLiteral("Mei and Chen");
        // Help is switched on deliberately: a personal reading must still hide the help button and
        // keep the narrow width.
        Instruct = QvRuntime::True;
        QvIChing w;
        QCOMPARE(w.windowTitle(), QStringLiteral("I Ching for Mei and Chen"));
        QCOMPARE(text(&w, "Label21"), heading);
        QVERIFY(qvControl(&w, "Picture2")->isHidden());
        QVERIFY(qvControl(&w, "Command2")->isHidden());
        QVERIFY(qvControl(&w, "Label24")->isHidden());
        QCOMPARE(qvControl(&w, "SSCommand2")->isHidden(), !canInvert);
        QCOMPARE(qvControl(&w, "Label9")->isHidden(), !canInvert);
        // Narrow and short: the casting frame lies below the window.
        QCOMPARE(w.size(), QSize(439, 322));
        // Opening the window only reads the globals of the request; they must come through
        // unchanged.
        QCOMPARE(ReadingUpper, qint16(upper));
        QCOMPARE(ReadingSubject, QStringLiteral("Mei and Chen"));
    }

    // The relationships window hands over the two people's Kua trigrams.
    void personalReadingFromRelationships()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        setPerson();
        QWidget relationships;
        // The pair is set before loading, since the window picks its mode and its caption while it
        // is being built.
        ReadingUpper = 6; // Chen
        ReadingLower = 4; // K'an
        ReadingSubject = QStringLiteral("Mei and Jun");
        // A real window is needed here, and with record-only on the load would not be a true test
        // of the hand-over.
        QvWindows::setRecordOnly(false);
        QDialog *w = QvWindows::load(QStringLiteral("QvIChing"), &relationships);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("I Ching for Mei and Jun"));
        // Chen over K'an is 40, Deliverance.
        QCOMPARE(text(w, "Label6"), QStringLiteral("40"));
        QCOMPARE(text(w, "Label21"), QStringLiteral("Hsieh : Deliverance"));
        // The window came from load() and is not a local, so it is unloaded by name, and this
        // happens before its owner, the relationships widget, goes out of scope.
        QvWindows::unload(QStringLiteral("QvIChing"));
    }

    void helpFollowsInstruct()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        standard();
        Instruct = QvRuntime::True;
        {
            // The inner block destroys the first window before Instruct is changed and the second
            // one is built.
            QvIChing w;
            // At 15 twips to the pixel, 9330 / 15 = 622. Without the help panel the width is 439.
            QCOMPARE(w.width(), 622); // 9330 twips
            QVERIFY(!qvControl(&w, "Label22")->isHidden());
            QCOMPARE(qvControl<QPushButton>(&w, "Command2")->text(), QStringLiteral("<< Help"));
            // The button folds the help away in the open window: the width drops to the narrow
            // size and the help text is hidden.
            qvControl<QPushButton>(&w, "Command2")->click();
            QCOMPARE(w.width(), 439);
            QVERIFY(qvControl(&w, "Label22")->isHidden());
        }
        Instruct = QvRuntime::False;
        QvIChing w;
        QCOMPARE(w.width(), 439);
        QVERIFY(qvControl(&w, "Label22")->isHidden());
    }

    // The three flags are the timer's state before opening, whether the window is asked to stop
    // it, and the state expected while the window is open. After closing, the state must equal the
    // first flag.
    void mainTimerRestoredOnClose_data()
    {
        QTest::addColumn<bool>("runningBefore");
        QTest::addColumn<bool>("stop");
        QTest::addColumn<bool>("runningWhileOpen");
        QTest::newRow("standard consultation stops it") << true << true << false;
        // Guards against a window that simply starts the timer on closing: one that was not
        // running before must not be running afterwards.
        QTest::newRow("already stopped stays stopped") << false << true << false;
        QTest::newRow("personal reading leaves it") << true << false << true;
    }
    void mainTimerRestoredOnClose()
    {
        QFETCH(bool, runningBefore);
        QFETCH(bool, stop);
        QFETCH(bool, runningWhileOpen);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        FakeMain main;
        // Must be set before the window is built, because the timer is checked directly after
        // construction. The object is a local of this test, and cleanup() removes the pointer
        // again.
        QvMain::set(&main);
        if (runningBefore)
            main.timer->start();
        standard();
        StopMainTimer = stop ? QvRuntime::True : QvRuntime::False;
        // The first pass closes with the Command1 button, the second with reject(), the path a
        // dialog takes when it is dismissed. The second pass also starts from the timer state that
        // the first one left behind.
        for (const bool closeBox : { false, true }) {
            QvIChing w;
            QCOMPARE(main.timer->isActive(), runningWhileOpen);
            if (closeBox)
                w.reject();
            else
                qvControl<QPushButton>(&w, "Command1")->click();
            QCOMPARE(main.timer->isActive(), runningBefore);
        }
    }

    void trigramDetails()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        standard();
        QvIChing w;
        answerDialogs(10);
        w.cast(2);
        // Start at -1, which is neither expected value, so the checks fail if the hook is never
        // called.
        int kind = -1, index = -1;
        // The cast has already recorded the splash and the coins dialog; clearing leaves room for
        // QvDetail alone.
        QvWindows::clearOpened();
        // Replaces the hook from answerDialogs(). It runs while the detail window counts as open,
        // the moment at which DetailKind and DetailIndex are set and the trigram pictures should
        // be disabled. It captures locals by reference, so it must not outlive this test.
        QvWindows::setOpenHook([&](const QString &) {
            kind = DetailKind;
            index = DetailIndex;
            QVERIFY(!qvControl(&w, "Image1(0)")->isEnabled());
        });
        // Image1(1) is the lower trigram. In hexagram 11 that is Ch'ien, index 3, while the upper
        // one, K'un, would give 1.
        QTest::mouseDClick(qvControl(&w, "Image1(1)"), Qt::LeftButton);
        QCOMPARE(QvWindows::opened(), QStringList { QStringLiteral("QvDetail") });
        QCOMPARE(kind, 4);
        QCOMPARE(index, 3); // the lower trigram, Ch'ien
        // Once the detail window is done, the pictures must accept clicks again.
        QVERIFY(qvControl(&w, "Image1(0)")->isEnabled());
    }

    void missingPictureLeavesItEmpty()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered);
        standard();
        // env.file() gives a path within the test environment where no archive has been placed. It
        // is set before the window is built and the cast asks for the picture.
        HexArchivePath = env.file(QStringLiteral("nowhere.dat"));
        QvIChing w;
        answerDialogs(0);
        w.cast(2);
        // Only the picture is lost: the heading is still filled in and no message appears.
        QVERIFY(qvControl<QLabel>(&w, "Image2")->pixmap().isNull());
        QCOMPARE(text(&w, "Label21"), QStringLiteral("Ch'ien : The Creative"));
        QVERIFY(QvMessage::recorded().isEmpty());
        // The path is a global, so it is emptied for whatever uses it next.
        HexArchivePath.clear();
    }
};

QV_TEST_MAIN(TestQvIChing)
#include "tst_qviching.moc"
