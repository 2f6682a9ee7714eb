// The main window: every menu item, toolbar picture and button, the window
// each opens with the request variables it sets, the overlays, the panels,
// the stores and palettes, and the layout.

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QtTest>

#include <memory>

#include "ABTQuor.h"
#include "Quorvale.h"
#include "QvCommands.h"
#include "QvControls.h"
#include "QvGlobal.h"
#include "QvHelpers.h"
#include "QvMainAccess.h"
#include "QvMainPictures.h"
#include "QvPeople.h"
#include "QvPlatform.h"
#include "QvRegisterWindows.h"
#include "QvSystem.h"
#include "QvTables.h"
#include "QvTestSupport.h"
#include "QvWindowTest.h"

using namespace QvGlobal;

namespace {

// The request variables a command may set, with values no command sets.
void poisonRequests()
{
    // 99 is the mark for "not touched". The commands tested here store 0, 1, -1, 12 or 180, so a
    // variable still at 99 when requestSnapshot() runs was left alone. A new command that stores
    // 99 would need another mark, here and in requestSnapshot().
    BlackHatSchool = 99;
    FacingMountain = 99;
    CompassBearing = 99;
    ReadingUpper = 99;
    StopMainTimer = 99;
    AlmanacForPerson = 99;
    // The date has no spare number to use as a mark, so a null date stands for "not touched";
    // requestSnapshot() tells the two apart with isValid().
    AlmanacDate = QDate();
}

// Writes down the variables that differ from their poisoned value as name=value pairs, joined by
// one space, in the fixed order of the tests below. Expected strings must keep that order: an
// almanac command gives "AlmanacForPerson=0 AlmanacDate=..." and not the reverse. If nothing was
// set the result is an empty string. It tells something only after poisonRequests(), since the
// variables are globals that keep their values between commands.
QString requestSnapshot()
{
    QStringList s;
    if (BlackHatSchool != 99)
        s << QStringLiteral("BlackHatSchool=%1").arg(BlackHatSchool);
    if (FacingMountain != 99)
        s << QStringLiteral("FacingMountain=%1").arg(FacingMountain);
    if (CompassBearing != 99)
        s << QStringLiteral("CompassBearing=%1").arg(CompassBearing);
    if (ReadingUpper != 99)
        s << QStringLiteral("ReadingUpper=%1").arg(ReadingUpper);
    if (StopMainTimer != 99)
        s << QStringLiteral("StopMainTimer=%1").arg(StopMainTimer);
    if (AlmanacForPerson != 99)
        s << QStringLiteral("AlmanacForPerson=%1").arg(AlmanacForPerson);
    if (AlmanacDate.isValid())
        s << QStringLiteral("AlmanacDate=") + AlmanacDate.toString(Qt::ISODate);
    return s.join(QLatin1Char(' '));
}

// Runs a source as the user would: a menu item is chosen, a button clicked,
// a daily panel double-clicked, a picture clicked.
void trigger(Quorvale &w, const QString &source)
{
    // Menu names are looked up first, and only a name without an action is searched among the
    // controls. QAction::trigger() does nothing on a disabled action, so a command that is
    // switched off shows up later as a missing window, not as a failure here.
    if (QAction *a = w.action(source)) {
        a->trigger();
        return;
    }
    QWidget *c = qvControl(w, source);
    // A failing QVERIFY2 returns from trigger() only. The failure is recorded, but the test that
    // called it goes on with its next statement.
    QVERIFY2(c, qPrintable(source));
    // click() does not need the button to be visible, which lets the tests run the buttons of the
    // hints panel while that panel is closed. The panels and pictures are no buttons and get real
    // mouse events instead.
    if (auto *b = qobject_cast<QAbstractButton *>(c))
        b->click();
    else if (source.startsWith(QLatin1String("SSPanel")))
        QTest::mouseDClick(c, Qt::LeftButton);
    else
        QTest::mouseClick(c, Qt::LeftButton);
}

// Replaces the people list with n made-up persons. Person i is named First-i and Last-i and is
// born on day 1 + i of January 1980, so addPeople(3) gives First0 to First2, born on the 1st, 2nd
// and 3rd. n must stay at 31 or below, or the later birth dates are not valid days.
void addPeople(int n)
{
    ClearPeople();
    for (int i = 0; i < n; ++i) {
        FirstName(i) = QStringLiteral("First%1").arg(i);
        Surname(i) = QStringLiteral("Last%1").arg(i);
        BirthDate(i) = QDate(1980, 1, 1 + i);
    }
    // The accessors above fill the slots only; the count is set by hand at the end, and must match
    // n for the new slots to count as people.
    PersonCount = static_cast<qint16>(n);
}

} // namespace

// The order of the slots matters, since Qt Test runs them as they are declared. Window
// registrations outlast a single test: commandsOfWindowsNotBuiltAreDisabled() needs the list as
// RegisterAllWindows() left it, while the tests after registerStandIns() count on every command
// being live. Each test gets its own environment and main window from init(), so changes to the
// window do not carry over, but globals and registrations can.
class TstMainWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<QvWindowTestEnv> m_env;
    // Declared after the environment, so that it is also destroyed before it should cleanup() not
    // have run; members go in reverse order of declaration.
    std::unique_ptr<Quorvale> m_w;

private slots:
    // Runs once for the whole class, before the first init(), so even the first main window finds
    // the registrations in place.
    void initTestCase() { RegisterAllWindows(); }
    void init()
    {
        // The environment has to exist before the window, which is built and shown inside it.
        // cleanup() takes them down the other way round.
        m_env = std::make_unique<QvWindowTestEnv>();
        QvWindows::setOpenHook({});
        // These two texts end up in the window title: with "Software" and "1.01E" it reads as
        // minimisedCaptionIsTheTip() expects it. Changing either one here breaks that comparison.
        TitleSuffix = QStringLiteral("Software");
        EditionText = QStringLiteral("1.01E");
        m_w = std::make_unique<Quorvale>();
        m_w->resize(1280, 800);
        m_w->show();
        // Many tests ask isVisible() or compare geometry, and both mean something only once the
        // window is really on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    }
    void cleanup()
    {
        // The window goes while its environment still stands. Tests that already dropped the
        // window themselves are fine, as resetting an empty pointer does nothing.
        m_w.reset();
        // The hooks set by the tests often hold references to local variables of the test
        // function, which are gone by now. A hook left in place would write through a dead
        // reference at the next opening.
        QvWindows::setOpenHook({});
        m_env.reset();
    }

    // Runs first, while only the windows built so far are registered.
    void commandsOfWindowsNotBuiltAreDisabled()
    {
        // Walks the whole command table. A source is looked up as a menu action first, then as a
        // toolbar picture or button; sources of another kind, such as the panels, match neither
        // branch and are passed over.
        for (const QvCommands::Command &c : QvCommands::commands()) {
            // The rule for the enabled state: a command that opens no window is live by itself,
            // any other one only while its window is registered.
            const bool live = c.window.isEmpty() || QvWindows::isRegistered(c.window);
            if (QAction *a = m_w->action(c.source)) {
                QCOMPARE(a->isEnabled(), live);
            } else if (c.source.startsWith(QLatin1String("Image10("))
                || c.source.startsWith(QLatin1String("SSCommand"))) {
                QWidget *w = qvControl(m_w.get(), c.source);
                QVERIFY2(w, qPrintable(c.source));
                QCOMPARE(w->isEnabled(), live);
                // The pictures are let off here because pictures() compares their tooltips word by
                // word; for the buttons it is enough at this point that there is one.
                if (!c.source.startsWith(QLatin1String("Image10(")))
                    QVERIFY(!w->toolTip().isEmpty());
            }
        }
        // A disabled command opens nothing.
        if (!QvWindows::isRegistered(QStringLiteral("QvGame2"))) {
            // runCommand() is called directly because triggering the disabled menu item would stop
            // in Qt and prove nothing. This way the command itself has to refuse.
            m_w->runCommand(QStringLiteral("vgames(0)"));
            QVERIFY(QvWindows::opened().isEmpty());
        }
        // The built ones are live: the directory, the options and the About box.
        QVERIFY(m_w->action(QStringLiteral("f_add"))->isEnabled());
        QVERIFY(m_w->action(QStringLiteral("f_options"))->isEnabled());
        QVERIFY(m_w->action(QStringLiteral("h_about"))->isEnabled());
        QVERIFY(qvControl(m_w.get(), QStringLiteral("Image10(16)"))->isEnabled());
    }

    // The items are compared by position, so the order in each list is the order on the screen.
    // The last bar must stay even where there is no shortcut: "vgames(0)|&Lo Shu Tiles|" splits
    // into three fields with an empty third one, and menuItems() reads that third field for every
    // item that is no separator.
    void menuItems_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("items"); // name|caption|shortcut, separators as name|-
        QTest::newRow("File") << "m_file"
                              << QStringList { "f_add|&Directory of Names|Ctrl+U", "f_options|System &Options|Ctrl+O",
                                     "f_s1|-|", "f_exit|E&xit Feng Shui|" };
        QTest::newRow("View") << "m_view"
                              << QStringList { "v_personal|Your Chinese &Horoscope|Ctrl+H",
                                     "v_partners|Astrological &Relationships|Ctrl+R", "v_numero|Numerology|Ctrl+N",
                                     "v_s3|-|", "v_pakua|&Compass School|Ctrl+C", "v_hat|&Black Hat School|Ctrl+B",
                                     "v_nine|&Nine Star Ki|Ctrl+K", "t_measure|Feng Shui &Measurements|Ctrl+M",
                                     "v_s7|-|", "v_lopan|&Lo Pan Compass|Ctrl+P", "v_flying|&Flying Star|Ctrl+F",
                                     "v_s1|-|", "v_throw|Throw &I Ching|Ctrl+I", "v_lottery|I Ching Lottery|Ctrl+L",
                                     "v_oils|&Essential Oils|Ctrl+E", "v_mahjong|Mah &Jong Divination|Ctrl+J",
                                     "v_tip|Feng &Shui Tip of the Day|Ctrl+T" };
        QTest::newRow("Games") << "v_games"
                               << QStringList { "vgames(0)|&Lo Shu Tiles|", "vgames(1)|&Yin Yang Shift|",
                                      "vgames(2)|&Chinese Coins|", "vgames(3)|&Pa Kua Solitaire|",
                                      "vgames(4)|&Trigram Puzzle|", "vgames(5)|P'ang Ho Chi (&Elements)|" };
        QTest::newRow("Show") << "m_show"
                              << QStringList { "s_daily|Daily Almanac|F7", "s_cal|Monthly &Calendar|F8",
                                     "s_fortune|Read &Fortune|F9", "s_almanac|Daily Elements|", "s_s1|-|",
                                     "v_display|Show &Elements|", "v_trigrams|Show &Trigrams|",
                                     "v_compass|Show &Directions|" };
        QTest::newRow("Help") << "m_help"
                              << QStringList { "h_contents|&User Guide|F1", "h_about|&About the Vestamor|F2", "h_s3|-|",
                                     "h_hints|&Show Hints Panel|F3", "h_tutor|&Investigate the Vestamor|F4" };
        // These items repeat commands of the bar menus but carry no shortcuts. The daily almanac,
        // for instance, has F7 in the Show menu only. Two enabled actions with the same key in one
        // window are ambiguous to Qt, and the key would then run neither.
        QTest::newRow("pop") << "m_pop"
                             << QStringList { "p_daily|Daily &Almanac|", "p_cal|View &Calendar|",
                                    "p_fort|Read &Fortune|", "p_almanac|Daily Elements|", "p_s5|-|",
                                    "p_oils|Essential &Oils|", "p_mahjong|Mah &Jong Divination|",
                                    "p_lottery|I Ching Lottery|", "p_s1|-|", "p_elem|Show &Elements|",
                                    "p_trig|Show &Trigrams|", "p_comp|Show &Directions|", "p_s2|-|",
                                    "p_hint|Show &Hints Panel|", "p_s3|-|", "p_help|&Investigate|", "p_s4|-|",
                                    "p_games|Chinese &Games|" };
        // The games submenu is looked up under its own name, while the row above sees it only as
        // the last item of the pop-up. Its captions match the Games menu, but its items are called
        // fgames and not vgames.
        QTest::newRow("pop games") << "p_games"
                                   << QStringList { "fgames(0)|&Lo Shu Tiles|", "fgames(1)|&Yin Yang Shift|",
                                          "fgames(2)|&Chinese Coins|", "fgames(3)|&Pa Kua Solitaire|",
                                          "fgames(4)|&Trigram Puzzle|", "fgames(5)|P'ang Ho Chi (&Elements)|" };
    }
    void menuItems()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, items);
        QMenu *m = m_w->menu(menu);
        QVERIFY(m);
        const QList<QAction *> actions = m->actions();
        // The sizes are compared first because the loop takes both lists by the same index; a
        // failing comparison leaves the test before at(i) could run past the shorter one.
        QCOMPARE(actions.size(), items.size());
        for (int i = 0; i < items.size(); ++i) {
            // split() keeps empty fields by default, which is what makes the trailing bar give an
            // empty shortcut.
            const QStringList f = items.at(i).split(QLatin1Char('|'));
            QCOMPARE(actions.at(i)->objectName(), f.at(0));
            if (f.at(1) == QLatin1String("-")) {
                QVERIFY(actions.at(i)->isSeparator());
                continue;
            }
            QCOMPARE(actions.at(i)->text(), f.at(1));
            // An empty text gives an empty key sequence, so this line also proves that an item
            // without a listed shortcut really has none. Key sequences are compared, not their
            // spelling.
            QCOMPARE(actions.at(i)->shortcut(), QKeySequence(f.at(2)));
        }
    }

    void menuBarAndVisibility()
    {
        // The list of actions contains hidden ones too. That is why m_pop is expected as the sixth
        // entry here although the loop below finds it invisible.
        QStringList bar;
        for (QAction *a : m_w->menuBar()->actions())
            bar << a->objectName() + QLatin1Char(':') + a->text();
        QCOMPARE(bar,
            QStringList(
                { "m_file:&File", "m_view:&View", "v_games:&Games", "m_show:&Show", "m_help:&Help", "m_pop:pop" }));
        for (bool oils : { false, true }) {
            // Both values are tried, so the items must be able to go away and to come back. The
            // global is set first and then applied through applyMenuVisibility() before anything
            // is looked at.
            OilsAvailable = QvRuntime::fromBool(oils);
            m_w->applyMenuVisibility();
            QCOMPARE(m_w->action(QStringLiteral("v_oils"))->isVisible(), oils);
            QCOMPARE(m_w->action(QStringLiteral("p_oils"))->isVisible(), oils);
            QVERIFY(!m_w->action(QStringLiteral("m_pop"))->isVisible());
            // The oils picture and its hints button show either way.
            QVERIFY(!qvControl(m_w.get(), QStringLiteral("Image10(11)"))->isHidden());
            // isHidden() asks whether the widget itself was hidden. isVisible() would be false as
            // well whenever the hints panel around the button is closed, and would say nothing
            // about the button.
            QVERIFY(!qvControl(m_w.get(), QStringLiteral("SSCommand10(11)"))->isHidden());
        }
    }

    void pictures_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<QString>("bar");
        // The slot in the toolbar column, counted from 1 at the top; 0 means that the position is
        // not checked. The rows fill slots 1 to 8 on each of the two bars once, so moving one
        // picture means moving the one whose slot it takes.
        QTest::addColumn<int>("place");
        QTest::newRow("0") << 0 << "The Lo Pan Compass"
                           << "SSPanel14" << 4;
        QTest::newRow("1") << 1 << "Chinese Horoscope"
                           << "SSPanel2" << 1;
        QTest::newRow("2") << 2 << "Compass School Feng Shui"
                           << "SSPanel14" << 1;
        QTest::newRow("3") << 3 << "Astrological Relationships"
                           << "SSPanel2" << 2;
        QTest::newRow("4") << 4 << "Feng Shui Measurements"
                           << "SSPanel14" << 5;
        QTest::newRow("5") << 5 << "Throw I Ching"
                           << "SSPanel2" << 4;
        QTest::newRow("6") << 6 << "Flying Star Feng Shui"
                           << "SSPanel14" << 3;
        QTest::newRow("7") << 7 << "Nine Star Ki Astrology"
                           << "SSPanel2" << 3;
        QTest::newRow("8") << 8 << "Black Hat School Feng Shui"
                           << "SSPanel14" << 2;
        QTest::newRow("9") << 9 << "Mah Jong Divination"
                           << "SSPanel2" << 6;
        QTest::newRow("10") << 10 << "I Ching Lottery"
                            << "SSPanel2" << 5;
        QTest::newRow("11") << 11 << "Essential Oils for Feng Shui"
                            << "SSPanel14" << 6;
        QTest::newRow("12") << 12 << "The Almanac of Auspicious Days"
                            << "SSPanel2" << 7;
        QTest::newRow("13") << 13 << "Monthly Astrological Calendar"
                            << "SSPanel2" << 8;
        QTest::newRow("14") << 14 << "Feng Shui Elements for each Day"
                            << "SSPanel14" << 7;
        QTest::newRow("15") << 15 << "Numerology - the meaning of your name"
                            << "SSPanel14" << 8;
        // The exit picture stands apart from the column of eight, hence slot 0. It also has no
        // button in the hints panel, which is why pictures() stops the button comparison at 16.
        QTest::newRow("16 exit") << 16 << "Exit Feng Shui"
                                 << "SSPanel14" << 0;
    }
    void pictures()
    {
        QFETCH(int, k);
        QFETCH(QString, tooltip);
        QFETCH(QString, bar);
        QFETCH(int, place);
        // Called before the tooltips are read, because both the picture and its button in the
        // hints panel are compared with the same text below.
        m_w->copyPictureTooltips();
        auto *pic = qvControl<QLabel>(m_w.get(), qvArrayName(QStringLiteral("Image10"), k));
        QVERIFY(pic);
        QCOMPARE(pic->toolTip(), tooltip);
        QCOMPARE(pic->parentWidget()->objectName(), bar);
        QCOMPARE(pic->size(), QSize(32, 32));
        QVERIFY(!pic->pixmap().isNull());
        if (place > 0) {
            QCOMPARE(pic->x(), QvRuntime::twipsToPixels(240));
            // At 15 twips to the pixel the slots lie 600 twips or 40 pixels apart, which leaves 8
            // pixels between pictures 32 pixels high. Slot 4 gives 300 + 600 * 3 = 2100 twips, or
            // 140 pixels from the top of the bar, and the left edge is at 240 twips, or 16 pixels.
            QCOMPARE(pic->y(), QvRuntime::twipsToPixels(300 + 600 * (place - 1)));
        }
        if (k < 16)
            QCOMPARE(qvControl(m_w.get(), qvArrayName(QStringLiteral("SSCommand10"), k))->toolTip(), tooltip);
    }

    void smallButtons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<QString>("bar");
        QTest::newRow("14") << "SSCommand14"
                            << "Add new Names or change Details"
                            << "SSPanel9";
        QTest::newRow("15") << "SSCommand15"
                            << "The Feng Shui Topic Browser"
                            << "SSPanel9";
        QTest::newRow("1") << "SSCommand1"
                           << "Daily Elements"
                           << "SSPanel9";
        QTest::newRow("2") << "SSCommand2"
                           << "Numerology"
                           << "SSPanel9";
        QTest::newRow("3") << "SSCommand3"
                           << "Daily Almanac"
                           << "SSPanel9";
        QTest::newRow("6") << "SSCommand6"
                           << "Click to see your Fortune"
                           << "SSPanel9";
        QTest::newRow("12") << "SSCommand12"
                            << "Click to View the Chinese Calendar"
                            << "SSPanel9";
        // The one button of this table that sits on the status bar; the other seven belong to the
        // top bar.
        QTest::newRow("13") << "SSCommand13"
                            << "Click to See the Tip of the Day"
                            << "SSPanel4";
    }
    void smallButtons()
    {
        QFETCH(QString, name);
        QFETCH(QString, tooltip);
        QFETCH(QString, bar);
        auto *b = qvControl<QAbstractButton>(m_w.get(), name);
        QVERIFY(b);
        QCOMPARE(b->toolTip(), tooltip);
        // The buttons show no words of their own, so the tooltip is the only text that says what
        // they do.
        QCOMPARE(b->text(), QString());
        QCOMPARE(b->parentWidget()->objectName(), bar);
    }

    // From here on every window has a stand-in registration, so every command is live.
    void registerStandIns()
    {
        for (const QvCommands::Command &c : QvCommands::commands())
            if (!c.window.isEmpty() && !QvWindows::isRegistered(c.window))
                QvWindows::registerWindow(c.window, [](QWidget *) -> QDialog * { return nullptr; });
        m_w->updateCommandStates();
        for (const QvCommands::Command &c : QvCommands::commands())
            QVERIFY(QvCommands::available(c));
    }

    // One row for each source: the window it must open, the exact text requestSnapshot() must give
    // at that moment, and whether an error raised during the opening is swallowed (true) or
    // reported in a message (false).
    void commandOpensWindow_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("sets");
        QTest::addColumn<bool>("ignored");
        // The expected day is a constant, so the rows hold only if the almanac commands take
        // today's date from the test environment and not from the computer's clock.
        const QString today = QDate(2026, 6, 15).toString(Qt::ISODate);
        const QString almanac = QStringLiteral("AlmanacForPerson=0 AlmanacDate=") + today;
        // This is the state while the window is open. The timer request is taken back afterwards,
        // which commandOpensWindow() checks separately.
        const QString iChing = QStringLiteral("ReadingUpper=-1 StopMainTimer=-1");
        const QString flying = QStringLiteral("FacingMountain=12 CompassBearing=180");
        struct Row {
            const char *source, *window;
            QString sets;
            bool ignored;
        };
        // Two sources of the same window may differ in their last column, so do not copy it from
        // one row to another. The calendar ignores errors from s_cal but reports them from p_cal,
        // and the measurements report them from the menu but ignore them from the toolbar picture.
        const Row rows[] = {
            { "f_add", "QvNames", "", true },
            { "f_options", "QvOption", "", false },
            { "v_personal", "QvPerson", "", true },
            { "v_partners", "QvPart", "", true },
            { "v_numero", "QvNumero", "", false },
            { "v_pakua", "QvPaKua", "BlackHatSchool=0", true },
            { "v_hat", "QvPaKua", "BlackHatSchool=1", true },
            { "v_nine", "Qv9Star", "", true },
            { "t_measure", "QvSize", "", false },
            { "v_lopan", "QvLoPan", "", false },
            { "v_flying", "QvChart", flying, false },
            { "v_throw", "QvIChing", iChing, true },
            { "v_lottery", "QvLottery", "", false },
            { "v_oils", "QvEOils", "", false },
            { "v_mahjong", "QvMaJong", "", false },
            { "v_tip", "QvTips", "", true },
            { "vgames(0)", "QvGame2", "", false },
            { "vgames(1)", "QvGame1", "", false },
            { "vgames(2)", "QvGame3", "", false },
            { "vgames(3)", "QvGame4", "", false },
            { "vgames(4)", "QvGame5", "", false },
            { "vgames(5)", "QvGame6", "", false },
            { "s_daily", "QvDaily", "", false },
            { "s_cal", "QvCalend", "", true },
            { "s_fortune", "Fortune", "", true },
            { "s_almanac", "QvAlmnac", almanac, true },
            { "h_about", "ABTQuor", "", false },
            { "h_tutor", "QvTutor", "", false },
            { "p_daily", "QvDaily", "", false },
            { "p_cal", "QvCalend", "", false },
            { "p_fort", "Fortune", "", true },
            { "p_almanac", "QvAlmnac", almanac, true },
            { "p_oils", "QvEOils", "", false },
            { "p_mahjong", "QvMaJong", "", false },
            { "p_lottery", "QvLottery", "", false },
            { "p_help", "QvTutor", "", false },
            { "fgames(0)", "QvGame2", "", false },
            { "fgames(1)", "QvGame1", "", false },
            { "fgames(2)", "QvGame3", "", false },
            { "fgames(3)", "QvGame4", "", false },
            { "fgames(4)", "QvGame5", "", false },
            { "fgames(5)", "QvGame6", "", false },
            { "Image10(0)", "QvLoPan", "", false },
            { "Image10(1)", "QvPerson", "", true },
            { "Image10(2)", "QvPaKua", "BlackHatSchool=0", true },
            { "Image10(3)", "QvPart", "", true },
            { "Image10(4)", "QvSize", "", true },
            { "Image10(5)", "QvIChing", iChing, true },
            { "Image10(6)", "QvChart", flying, false },
            { "Image10(7)", "Qv9Star", "", true },
            { "Image10(8)", "QvPaKua", "BlackHatSchool=1", true },
            { "Image10(9)", "QvMaJong", "", true },
            { "Image10(10)", "QvLottery", "", true },
            { "Image10(11)", "QvEOils", "", true },
            { "Image10(12)", "QvDaily", "", true },
            { "Image10(13)", "QvCalend", "", true },
            { "Image10(14)", "QvAlmnac", almanac, true },
            { "Image10(15)", "QvNumero", "", true },
            { "SSCommand10(2)", "QvPaKua", "BlackHatSchool=0", true },
            { "SSCommand10(8)", "QvPaKua", "BlackHatSchool=1", true },
            { "SSCommand10(6)", "QvChart", flying, false },
            { "SSCommand10(11)", "QvEOils", "", true },
            { "SSCommand14", "QvNames", "", true },
            { "SSCommand15", "QvTutor", "", true },
            { "SSCommand1", "QvAlmnac", almanac, true },
            { "SSCommand2", "QvNumero", "", false },
            { "SSCommand3", "QvDaily", "", false },
            { "SSCommand6", "Fortune", "", true },
            { "SSCommand12", "QvCalend", "", true },
            { "SSCommand13", "QvTips", "", true },
            { "SSPanel8", "QvCalend", "", true },
            { "SSPanel13", "Fortune", "", true },
        };
        for (const Row &r : rows)
            QTest::newRow(r.source) << QString::fromLatin1(r.source) << QString::fromLatin1(r.window) << r.sets
                                    << r.ignored;
        // Every hints-panel button runs its picture's command.
        for (int k = 0; k < 16; ++k) {
            // Window and error rule are read from the picture's own entry, so the row fails if the
            // button goes anywhere else. The entry is used without a test for null: Image10(0) to
            // Image10(15) must all stay in the command table. The "*" skips the comparison of the
            // variables, which four of these buttons get from their rows above.
            const QvCommands::Command *c = QvCommands::find(qvArrayName(QStringLiteral("Image10"), k));
            QTest::newRow(qPrintable(qvArrayName(QStringLiteral("SSCommand10"), k)))
                << qvArrayName(QStringLiteral("SSCommand10"), k) << c->window << QStringLiteral("*") << c->ignoreErrors;
        }
    }
    // Each source is run twice. The first run checks which window opens and what was set for it,
    // the second one makes the opening fail and checks whether the user hears of it.
    void commandOpensWindow()
    {
        QFETCH(QString, source);
        QFETCH(QString, window);
        QFETCH(QString, sets);
        QFETCH(bool, ignored);
        addPeople(1);
        QString seen;
        // The variables are read at the moment of opening, since that is when the window needs
        // them. Reading them after trigger() would be too late for those the command puts back,
        // such as StopMainTimer.
        QvWindows::setOpenHook([&](const QString &) { seen = requestSnapshot(); });
        // Has to come right before the command: the globals may still hold what an earlier row
        // stored, and that would look like a request of this one.
        poisonRequests();
        trigger(*m_w, source);
        // Comparing the whole list also proves that no second window was opened.
        QCOMPARE(QvWindows::opened(), QStringList { window });
        if (sets != QLatin1String("*"))
            QCOMPARE(seen, sets);

        // A run-time error while the window opens: ignored, or told to the user.
        QvWindows::clearOpened();
        // Both records start empty for the second run. Otherwise opened() would hold the window
        // twice, and a message from the first run could pass for an error report.
        QvMessage::clearRecorded();
        // Replaces the recording hook. Nothing around trigger() catches the exception, so the
        // command code of the window has to do it.
        QvWindows::setOpenHook([](const QString &) {
            throw QvRuntime::QvError(QvRuntime::ErrSubscript, QStringLiteral("Subscript out of range"));
        });
        trigger(*m_w, source);
        // The name must be on the list although the opening failed, which shows that the command
        // got as far as the window and did not stop earlier.
        QCOMPARE(QvWindows::opened(), QStringList { window });
        // Reads as "no message exactly when errors are ignored". v_numero has false in its row and
        // must leave a message; v_pakua has true and must leave none.
        QCOMPARE(QvMessage::recorded().isEmpty(), ignored);
        // The I Ching command always hands the timer back.
        if (window == QLatin1String("QvIChing"))
            QCOMPARE(StopMainTimer, QvRuntime::False);
    }

    void shortcutsRunTheirItems()
    {
        // Qt matches shortcuts only in the active window, so the keys would go nowhere without
        // this step and the wait after it.
        m_w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_w.get()));
        addPeople(1);
        QStringList seen;
        // The space is added even when nothing was set, which is why the expected text of the last
        // key ends in one: "QvDaily ".
        QvWindows::setOpenHook([&](const QString &name) { seen << name + QLatin1Char(' ') + requestSnapshot(); });
        poisonRequests();
        QTest::keyClick(m_w.get(), Qt::Key_B, Qt::ControlModifier);
        poisonRequests();
        QTest::keyClick(m_w.get(), Qt::Key_C, Qt::ControlModifier);
        // Without this the daily almanac would seem to have set BlackHatSchool=0, left over from
        // Ctrl+C.
        poisonRequests();
        QTest::keyClick(m_w.get(), Qt::Key_F7);
        QCOMPARE(seen, QStringList({ "QvPaKua BlackHatSchool=1", "QvPaKua BlackHatSchool=0", "QvDaily " }));
    }

    // Both sources open the same dialog but rebuild the list in their own way: the menu item
    // leaves the surname out, the button on the top bar puts it in. The difference is expected and
    // must survive changes to the list code.
    void directoryCommandRebuildsTheList_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("firstItem");
        QTest::newRow("File menu: no surname") << "f_add"
                                               << "First0 : Born 1 Jan 1980";
        QTest::newRow("top bar: with surname") << "SSCommand14"
                                               << "First0 Last0 : Born 1 Jan 1980";
    }
    void directoryCommandRebuildsTheList()
    {
        QFETCH(QString, source);
        QFETCH(QString, firstItem);
        addPeople(3);
        m_w->fillPeopleList();
        // The last of the three persons is made current, so that removing that person leaves an
        // index with nobody behind it.
        CurrentPerson = 2;
        // The dialog removes the current person: the first person becomes current.
        QvWindows::setOpenHook([](const QString &) {
            // The dialog is played by the hook. With person 2 gone only 0 and 1 remain, and
            // setting CurrentPerson to 2 leaves it one past the end, the case in which the command
            // has to fall back to 0.
            RemovePerson(2);
            CurrentPerson = 2;
        });
        trigger(*m_w, source);
        auto *list = qvControl<QvComboBox>(m_w.get(), QStringLiteral("Combo1"));
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->itemText(0), firstItem);
        // Three things have to agree after the command: the current person, the last user and the
        // selected line of the list. The same three are compared again after the second run.
        QCOMPARE(CurrentPerson, qint16(0));
        QCOMPARE(LastUser, qint16(0));
        QCOMPARE(list->currentIndex(), 0);

        // The dialog picks person 1: the list follows.
        QvWindows::setOpenHook([](const QString &) { CurrentPerson = 1; });
        // Index 1 still exists, so this time the choice made in the dialog is kept and not set
        // back to 0.
        trigger(*m_w, source);
        QCOMPARE(CurrentPerson, qint16(1));
        QCOMPARE(LastUser, qint16(1));
        QCOMPARE(list->currentIndex(), 1);
    }

    // External files and pages are not really opened here; QvShell keeps a list of what was asked
    // for, and the test reads that list.
    void shellRequests()
    {
        trigger(*m_w, QStringLiteral("h_contents"));
        QCOMPARE(QvShell::requests().size(), 1);
        // Only the end of the path is compared, because the folder before it depends on where the
        // program runs.
        QVERIFY(QvShell::requests().first().endsWith(QStringLiteral("quorvaleuserguidefnl.htm")));
        trigger(*m_w, QStringLiteral("Label21(1)"));
        trigger(*m_w, QStringLiteral("Label21(0)"));
        QCOMPARE(QvShell::requests().size(), 3);
        // Both lines of the label pair lead to the same address, which is the text of Label21(1).
        // Clicking Label21(0) must therefore use the text of the other line and not its own.
        QCOMPARE(QvShell::requests().at(1), QvShell::requests().at(2));
        QCOMPARE(qvControl<QLabel>(m_w.get(), QStringLiteral("Label21(1)"))->text(), QvShell::requests().at(1));
        QVERIFY(QvMessage::recorded().isEmpty());

        // With the second argument true the requests fail, which the two messages below depend on.
        // It is set back to false at the end so that the tests after this one get working requests
        // again.
        QvShell::setTestMode(true, true);
        trigger(*m_w, QStringLiteral("h_contents"));
        trigger(*m_w, QStringLiteral("Label21(0)"));
        QCOMPARE(QvMessage::recorded().size(), 2);
        // The two spaces in this message are part of the expected text; tidying them up in one
        // place only makes the comparison fail.
        QCOMPARE(QvMessage::recorded().at(0).text, QStringLiteral("Unable  to Open Help File"));
        QCOMPARE(QvMessage::recorded().at(0).title, QStringLiteral("Feng Shui Error"));
        QCOMPARE(QvMessage::recorded().at(1).text, QStringLiteral("Unable to Open Web Site"));
        QCOMPARE(QvMessage::recorded().at(1).title, QStringLiteral("Internet Error"));
        QvShell::setTestMode(true, false);
    }

    // Follows the three rings and the hints panel through one long sequence. Each step starts from
    // the state the step before left behind, so a trigger added or moved in the middle changes
    // what the later lines must expect.
    void overlays()
    {
        auto *side = qvControl(m_w.get(), QStringLiteral("Image1"));
        auto *hints = qvControl(m_w.get(), QStringLiteral("SSPanel10"));
        // Counts how many pictures of an array show. A number such as 5 of 5 or 0 of 5 also
        // catches a ring that comes up or goes away only in part.
        auto visible = [this](const QString &store, int n) {
            int v = 0;
            for (int i = 0; i < n; ++i)
                v += qvControl(m_w.get(), qvArrayName(store, i))->isVisible() ? 1 : 0;
            return v;
        };
        QCOMPARE(visible(QStringLiteral("Image7"), 5), 0);
        QCOMPARE(visible(QStringLiteral("Image2"), 8), 0);
        QCOMPARE(visible(QStringLiteral("Image8"), 4), 0);
        QVERIFY(side->isVisible());

        // The element ring hides the side picture and an open hints panel.
        trigger(*m_w, QStringLiteral("h_hints"));
        QVERIFY(hints->isVisible());
        trigger(*m_w, QStringLiteral("v_display"));
        QCOMPARE(visible(QStringLiteral("Image7"), 5), 5);
        QVERIFY(!side->isVisible());
        QVERIFY(!hints->isVisible());
        // The tooltip is put together from the element tables, name first and then the
        // description, so the test follows the tables if their texts change.
        QCOMPARE(qvControl(m_w.get(), QStringLiteral("Image7(1)"))->toolTip(),
            ElementNames(1) + QStringLiteral(" : ") + ElementInfo(1));
        // Sends the signal Qt gives out just before a menu opens, which is when the captions are
        // brought up to date. No real menu pops up that would take the mouse from the following
        // steps.
        emit m_w->menu(QStringLiteral("m_show"))->aboutToShow();
        QCOMPARE(m_w->action(QStringLiteral("v_display"))->text(), QStringLiteral("Hide &Elements"));
        QCOMPARE(m_w->action(QStringLiteral("v_trigrams"))->text(), QStringLiteral("Show &Trigrams"));

        // The letters keep their visibility while the trigram ring comes and goes.
        trigger(*m_w, QStringLiteral("p_comp"));
        QCOMPARE(visible(QStringLiteral("Image8"), 4), 4);
        QCOMPARE(qvControl(m_w.get(), QStringLiteral("Image8(2)"))->toolTip(), CelestialAnimals(2));
        // The menu item v_trigrams switches the ring on, and the pop-up item p_trig switches the
        // same ring off below. Both work on one shared state, whichever of them was used last.
        trigger(*m_w, QStringLiteral("v_trigrams"));
        QCOMPARE(visible(QStringLiteral("Image2"), 8), 8);
        QCOMPARE(visible(QStringLiteral("Image8"), 4), 4);
        QVERIFY(qvControl(m_w.get(), QStringLiteral("Image2(0)"))
                    ->toolTip()
                    .startsWith(TrigramNames(0) + QStringLiteral(" [")));
        trigger(*m_w, QStringLiteral("p_trig"));
        QCOMPARE(visible(QStringLiteral("Image2"), 8), 0);
        QCOMPARE(visible(QStringLiteral("Image8"), 4), 4);
        // Does for the pop-up menu what the signal did for the Show menu above. At this point the
        // directions show and the trigrams do not, hence "Hide" for the one and "Show" for the
        // other.
        m_w->updateOverlayCaptions();
        QCOMPARE(m_w->action(QStringLiteral("p_comp"))->text(), QStringLiteral("Hide &Directions"));
        QCOMPARE(m_w->action(QStringLiteral("p_trig"))->text(), QStringLiteral("Show &Trigrams"));

        // A resize hides the hints panel again while a ring shows.
        trigger(*m_w, QStringLiteral("p_hint"));
        // The panel may be opened while the element ring shows; it is the next layout that closes
        // it. QTRY_VERIFY waits because the resize may arrive some time after the call.
        QVERIFY(hints->isVisible());
        m_w->resize(1200, 760);
        QTRY_VERIFY(!hints->isVisible());

        // Hiding the element ring brings the side picture back.
        trigger(*m_w, QStringLiteral("p_elem"));
        QCOMPARE(visible(QStringLiteral("Image7"), 5), 0);
        // The direction letters are still on at this point, so the side picture depends on the
        // element ring alone.
        QVERIFY(side->isVisible());
        // Nothing is compared after this click. It proves only that the control exists and that
        // using it raises no error.
        trigger(*m_w, QStringLiteral("Command1"));
    }

    void ringGeometry()
    {
        // All three rings are switched on, so that each one is placed with the others present.
        trigger(*m_w, QStringLiteral("v_display"));
        trigger(*m_w, QStringLiteral("v_trigrams"));
        trigger(*m_w, QStringLiteral("v_compass"));
        // Image7(2) is the element in the middle and the point of reference. Going outwards come
        // the trigrams, then the direction letters, then the other four elements, and each
        // comparison below checks that one ring lies fully outside the next inner one.
        auto *centre = qvControl(m_w.get(), QStringLiteral("Image7(2)"));
        auto geo = [this](const QString &n) { return qvControl(m_w.get(), n)->geometry(); };
        // The trigram of the North lies below the centre element, the South's above, the East's left.
        QVERIFY(geo(QStringLiteral("Image2(4)")).top() > centre->geometry().bottom());
        QVERIFY(geo(QStringLiteral("Image2(0)")).bottom() < centre->geometry().top());
        QVERIFY(geo(QStringLiteral("Image2(6)")).right() < centre->geometry().left());
        QVERIFY(geo(QStringLiteral("Image2(2)")).left() > centre->geometry().right());
        // The letters count round the ring from below: 0 is below, 1 left, 2 above and 3 right.
        // Their numbers do not match the trigrams beside them, which are 4, 6, 0 and 2 in the same
        // order.
        QVERIFY(geo(QStringLiteral("Image8(0)")).top() > geo(QStringLiteral("Image2(4)")).bottom());
        QVERIFY(geo(QStringLiteral("Image8(2)")).bottom() < geo(QStringLiteral("Image2(0)")).top());
        QVERIFY(geo(QStringLiteral("Image8(1)")).right() < geo(QStringLiteral("Image2(6)")).left());
        QVERIFY(geo(QStringLiteral("Image8(3)")).left() > geo(QStringLiteral("Image2(2)")).right());
        // Wood on the left, Metal on the right, Fire above, Water below.
        QVERIFY(geo(QStringLiteral("Image7(0)")).right() < geo(QStringLiteral("Image8(1)")).left());
        QVERIFY(geo(QStringLiteral("Image7(3)")).left() > geo(QStringLiteral("Image8(3)")).right());
        QVERIFY(geo(QStringLiteral("Image7(1)")).bottom() < geo(QStringLiteral("Image8(2)")).top());
        QVERIFY(geo(QStringLiteral("Image7(4)")).top() > geo(QStringLiteral("Image8(0)")).bottom());
    }

    void barsLayout()
    {
        auto geo = [this](const QString &n) { return qvControl(m_w.get(), n)->geometry(); };
        // 1280 pixels wide; the calendar button and the date panel end 60 twips (4 pixels) from the edge.
        QCOMPARE(m_w->centralWidget()->width(), 1280);
        // QRect::right() is the last column inside the rectangle, so 1 is added to get the edge:
        // 1280 - 4 = 1276.
        QCOMPARE(geo(QStringLiteral("SSCommand12")).right() + 1, 1276);
        QCOMPARE(geo(QStringLiteral("SSPanel13")).right() + 1, 1276);
        // The people list ends where its label panel ends, before the date panel.
        QCOMPARE(geo(QStringLiteral("Combo1")).right(), geo(QStringLiteral("SSPanel1")).right());
        QVERIFY(geo(QStringLiteral("SSPanel1")).right() < geo(QStringLiteral("SSPanel8")).left());
        QVERIFY(geo(QStringLiteral("SSPanel12")).right() < geo(QStringLiteral("SSPanel13")).left());
        // A tiny window lays out what it can and does not fail.
        m_w->resize(120, 90);
        // Lets the small layout really take place before the window grows again; the last
        // comparison then shows that nothing of it is left behind.
        QCoreApplication::processEvents();
        m_w->resize(1280, 800);
        QCoreApplication::processEvents();
        QCOMPARE(geo(QStringLiteral("SSPanel13")).right() + 1, 1276);
    }

    // A window too low for the toolbar ornament puts it partly out of sight (a negative
    // place is no error) and goes on with the bars.
    void lowWindowStillLaysOutTheBars()
    {
        auto geo = [this](const QString &n) { return qvControl(m_w.get(), n)->geometry(); };
        m_w->resize(1000, 80);
        // The resize may take effect only after a while, and the numbers below hold for a work
        // area exactly 1000 pixels wide.
        QTRY_COMPARE(m_w->width(), 1000);
        // The work area is lower than the ornament's 240 twips plus the bars' 435 and 375 (70 pixels).
        QCOMPARE(m_w->centralWidget()->width(), 1000);
        // The 80 pixels asked for include the menu bar, so the work area comes out lower. The
        // check makes sure the window is low enough for the case at all; on failure it prints the
        // height it found.
        QVERIFY2(m_w->centralWidget()->height() < 70, qPrintable(QString::number(m_w->centralWidget()->height())));
        QVERIFY(geo(QStringLiteral("Image12")).top() < 0);
        // The same 4 pixel margin as in barsLayout(): 1000 - 4 = 996. It shows that the layout
        // went on to the bars after the ornament got its negative place.
        QCOMPARE(geo(QStringLiteral("SSCommand12")).right() + 1, 996);
        QCOMPARE(geo(QStringLiteral("SSPanel13")).right() + 1, 996);
        // The distributor's lines end 120 twips (8 pixels) before the right toolbar, 975 twips (65 pixels) wide.
        QCOMPARE(geo(QStringLiteral("Label21(0)")).right() + 1, 927);
    }

    // The landscape runs below the bars and the toolbars: none lets it show through,
    // and the two toolbars look the same where they hold no picture.
    void barsHideTheLandscape_data()
    {
        QTest::addColumn<QString>("bar");
        QTest::newRow("top bar") << "SSPanel9";
        QTest::newRow("status bar") << "SSPanel4";
        QTest::newRow("left toolbar") << "SSPanel2";
        QTest::newRow("right toolbar") << "SSPanel14";
    }
    void barsHideTheLandscape()
    {
        QFETCH(QString, bar);
        m_w->resize(1366, 768);
        QCoreApplication::processEvents();
        QWidget *client = m_w->centralWidget();
        const QRect place = qvControl(m_w.get(), bar)->geometry();
        // The area of the bar is rendered twice, first with the landscape and then with it hidden.
        // If any pixel of the bar let the picture behind it through, the two images would differ.
        // The rectangle is in work area coordinates, so the bar has to be a direct child of the
        // work area.
        const QImage withLandscape = client->grab(place).toImage();
        qvControl(m_w.get(), QStringLiteral("Image11"))->hide();
        const QImage without = client->grab(place).toImage();
        QCOMPARE(withLandscape, without);
        // Nothing of the work area shows below the status bar either.
        QCOMPARE(qvControl(m_w.get(), QStringLiteral("SSPanel4"))->geometry().bottom(), client->height() - 1);
    }
    void toolbarsLookTheSame()
    {
        m_w->resize(1366, 768);
        QCoreApplication::processEvents();
        QWidget *client = m_w->centralWidget();
        auto *left = qvControl(m_w.get(), QStringLiteral("SSPanel2"));
        auto *right = qvControl(m_w.get(), QStringLiteral("SSPanel14"));
        // Below the eighth picture of each, above the exit picture and the ornament.
        const int below = qvControl(m_w.get(), QStringLiteral("Image10(15)"))->geometry().bottom() + 20;
        // Given in the coordinates of a toolbar, 4 pixels in from either side to keep off the
        // frame. Moving it by the position of each bar turns it into the matching piece of the
        // work area.
        const QRect strip(4, below, left->width() - 8, 40);
        QCOMPARE(client->grab(strip.translated(right->pos())).toImage(),
            client->grab(strip.translated(left->pos())).toImage());
    }

    // The exit label and the distributor's lines stay clear of the toolbar's frame,
    // their texts whole, at every common window size.
    void nothingCrossesTheToolbarFrame_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1024 x 700") << QSize(1024, 700);
        QTest::newRow("1280 x 800") << QSize(1280, 800);
        QTest::newRow("1366 x 768") << QSize(1366, 768);
        QTest::newRow("1920 x 1080") << QSize(1920, 1080);
    }
    void nothingCrossesTheToolbarFrame()
    {
        QFETCH(QSize, size);
        m_w->resize(size);
        QCoreApplication::processEvents();
        auto *bar = qvControl(m_w.get(), QStringLiteral("SSPanel14"));
        auto *exitLabel = qvControl<QLabel>(m_w.get(), QStringLiteral("Label23"));
        // Two pixels inside the contents rectangle, so the label may not even touch the frame.
        const QRect inside = bar->contentsRect().adjusted(2, 2, -2, -2);
        QVERIFY2(inside.contains(exitLabel->geometry()),
            qPrintable(QStringLiteral("%1,%2 %3x%4")
                           .arg(exitLabel->x())
                           .arg(exitLabel->y())
                           .arg(exitLabel->width())
                           .arg(exitLabel->height())));
        // A label cuts off text that is too long without any sign, so the width and height of the
        // text are measured and compared with the label.
        QVERIFY(exitLabel->fontMetrics().horizontalAdvance(exitLabel->text()) <= exitLabel->width());
        QVERIFY(exitLabel->fontMetrics().height() <= exitLabel->height());
        // Its text below the exit picture, not over it (the picture's tile leaves a pixel free at its foot).
        const QRect exitPicture = qvControl(m_w.get(), QStringLiteral("Image10(16)"))->geometry();
        // The text is taken to stand at the foot of the label. With a last row at 99 and a font 13
        // pixels high it begins at 87, and the picture may then reach down to row 87 at most.
        QVERIFY(exitLabel->geometry().bottom() + 1 - exitLabel->fontMetrics().height() >= exitPicture.bottom());
        for (int i = 0; i < 2; ++i) {
            auto *line = qvControl<QLabel>(m_w.get(), qvArrayName(QStringLiteral("Label21"), i));
            // More than 4 pixels must stay free before the toolbar. At a width of 1000 the line
            // ends at column 926 and the bar begins at 935, which leaves enough.
            QVERIFY(line->geometry().right() + 4 < bar->x());
            QVERIFY(line->fontMetrics().horizontalAdvance(line->text()) <= line->width());
        }
    }

    // The landscape keeps its proportions, also after the work area shrank to nothing.
    void landscapeKeepsItsProportions()
    {
        auto *land = qvControl(m_w.get(), QStringLiteral("Image11"));
        const int bar = qvControl(m_w.get(), QStringLiteral("SSPanel14"))->width();
        // Asks for a work area just as wide as the right toolbar. The difference between window
        // and work area is added because resize() counts the whole window.
        m_w->resize(bar + m_w->width() - m_w->centralWidget()->width(), 400);
        QCoreApplication::processEvents();
        // The platform may refuse to make the window this narrow, so the zero width is checked
        // only if it was reached.
        if (m_w->centralWidget()->width() == bar)
            QCOMPARE(land->width(), 0);
        m_w->resize(1280, 800);
        // The landscape takes the work area less the right toolbar. Coming back from width 0
        // matters because a height worked out from the previous size could not recover from it.
        QTRY_COMPARE(land->width(), m_w->centralWidget()->width() - bar);
        // The ratio is about 1.0417, so a width of 1215 asks for a height of about 1265.7; one
        // pixel is allowed for rounding.
        QVERIFY(qAbs(land->height() - land->width() * 12735.0 / 12225) <= 1.0);
    }

    // Start-up shows only pictures the build drew: none is drawn for the splash, the window or its hints.
    void startupPicturesComeFromTheBuild()
    {
        // Reading the list also empties it. This call throws away what earlier windows may have
        // added.
        QvMainPictures::takeDrawnAtRunTime();
        // A picture asked for at a size the build did not draw, to prove that run-time drawing is
        // noticed. Without it the empty list expected further down could just as well mean that
        // nothing is recorded.
        QvMainPictures::feature(3, 41);
        QCOMPARE(QvMainPictures::takeDrawnAtRunTime(), QStringList { "feature-3-41" });
        // The flag is on only while the splash is constructed, and is off again before the main
        // window is built.
        StartupMode = QvRuntime::True;
        ABTQuor splash;
        StartupMode = QvRuntime::False;
        Quorvale w;
        w.show();
        w.showHints();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(QvMainPictures::takeDrawnAtRunTime(), QStringList());
        // They come back at the size asked for, however finely the build drew them.
        QCOMPARE(QvMainPictures::feature(3, 30).deviceIndependentSize(), QSizeF(30, 30));
        // The size is measured independent of the pixel ratio, so a picture stored with more
        // pixels for a fine screen still counts as 212 by 413.
        QCOMPARE(QvMainPictures::sideScroll(212, 413).deviceIndependentSize(), QSizeF(212, 413));
        QCOMPARE(QvMainPictures::takeDrawnAtRunTime(), QStringList());
    }

    // The landscape drawn on another thread while a window maximised before it shows
    // is the one a window of that size paints itself.
    void landscapeDrawnEarlyLooksTheSame()
    {
        // The window from init() goes first, so that only the windows made below are compared.
        m_w.reset();
        // Without a frame the work area takes the whole width, as under a desktop's maximised window.
        Quorvale early;
        early.setWindowFlag(Qt::FramelessWindowHint);
        early.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        // Set before show(), so the final size is known early and the landscape can be drawn ahead
        // of the first painting.
        early.setWindowState(Qt::WindowMaximized);
        early.show();
        QVERIFY(QTest::qWaitForWindowExposed(&early));
        auto *a = early.findChild<QWidget *>(QStringLiteral("Image11"));
        // Guards against a pass without meaning: two empty pictures would be equal too.
        QVERIFY(a->width() > 100);
        // Only the part above the work area's lower edge shows.
        const QRect shown(0, 0, a->width(), a->parentWidget()->height() - a->y());
        const QImage drawnEarly = a->grab(shown).toImage();

        Quorvale late;
        late.setWindowFlag(Qt::FramelessWindowHint);
        // Takes the size the maximised window ended up with, but is not maximised itself, so the
        // landscape is made the ordinary way.
        late.resize(early.size());
        late.show();
        QVERIFY(QTest::qWaitForWindowExposed(&late));
        auto *b = late.findChild<QWidget *>(QStringLiteral("Image11"));
        // Size and visible height are compared before the pixels, so a difference in layout is
        // reported as that and not as a different picture.
        QCOMPARE(b->size(), a->size());
        QCOMPARE(b->parentWidget()->height() - b->y(), shown.height());
        QCOMPARE(b->grab(shown).toImage(), drawnEarly);
    }

    // The landscape a start-up drew is kept, and the next start-up at that size shows the
    // kept one; a kept file that is not whole, or of another size, is drawn anew.
    void keptLandscape_data()
    {
        QTest::addColumn<QString>("change");
        // Tells whether the next start-up may use the file as it was left. "paint" stays true
        // because only pixel values change there: the header and the length still fit, and the
        // content of the pixels is not judged.
        QTest::addColumn<bool>("showsKept");
        QTest::newRow("kept as drawn") << "" << true;
        QTest::newRow("kept, then painted over") << "paint" << true;
        QTest::newRow("cut short") << "truncate" << false;
        QTest::newRow("another width inside") << "width" << false;
        QTest::newRow("not a landscape") << "foreign" << false;
    }
    void keptLandscape()
    {
        QFETCH(QString, change);
        QFETCH(bool, showsKept);
        m_w.reset();
        const QDir cache(QvSystem::cacheDir());
        // Goes through the same steps as a real start-up: size of the screen's work area,
        // maximised, then shown. Both runs use it, so they ask for a landscape of the same size.
        auto startUp = [] {
            auto w = std::make_unique<Quorvale>();
            w->setWindowFlag(Qt::FramelessWindowHint);
            w->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
            w->setWindowState(Qt::WindowMaximized);
            w->show();
            return w;
        };
        auto shownLandscape = [](Quorvale &w) {
            auto *a = w.findChild<QWidget *>(QStringLiteral("Image11"));
            return a->grab(QRect(0, 0, a->width(), a->parentWidget()->height() - a->y())).toImage();
        };
        // Kept outside the block below, whose end destroys the first window. The file is looked
        // for only after that, and the second start-up does not find another window still open.
        QImage drawn;
        {
            auto w = startUp();
            QVERIFY(QTest::qWaitForWindowExposed(w.get()));
            drawn = shownLandscape(*w);
        }
        const QStringList kept = cache.entryList({ QStringLiteral("landscape-*.img") }, QDir::Files);
        // One start-up at one size must leave exactly one file; kept.first() relies on it.
        QCOMPARE(kept.size(), 1);
        QFile file(cache.filePath(kept.first()));
        // ReadWrite leaves the content in place, so each case can change a few bytes and keep the
        // rest.
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The pixels begin after 24 bytes, four bytes to each pixel. The "width" case further down
        // relies on the width being stored at byte 8 of this header. A change to the file format
        // has to be followed here.
        const qint64 header = 24;
        if (change == QLatin1String("paint")) {
            // The first row of pixels turned black: what shows is what was kept.
            file.seek(header);
            // qRgb() gives an opaque black. Written once for each column it covers exactly the
            // first row, which lies at the top of the visible part.
            const QRgb black = qRgb(0, 0, 0);
            for (int x = 0; x < drawn.width(); ++x)
                file.write(reinterpret_cast<const char *>(&black), 4);
        } else if (change == QLatin1String("truncate")) {
            // Takes away the last pixel only. The header is still right, so the file can be found
            // out by its length alone.
            file.resize(file.size() - 4);
        } else if (change == QLatin1String("width")) {
            // The stored width becomes one too large while the file keeps its length and its
            // pixels.
            file.seek(8);
            const qint32 width = drawn.width() + 1;
            file.write(reinterpret_cast<const char *>(&width), 4);
        } else if (change == QLatin1String("foreign")) {
            // The 22 characters overwrite most of the 24 byte header and leave the length of the
            // file as it was, so here the length gives no hint.
            file.seek(0);
            file.write("not a landscape at all");
        }
        // Writes out what is still buffered; the next start-up reads the file from the disk.
        file.close();
        // The picture as first shown, with the black row added for the "paint" case only. In the
        // three cases where the file is refused, the new drawing has to match the first one pixel
        // by pixel.
        QImage expected = drawn;
        if (change == QLatin1String("paint"))
            for (int x = 0; x < expected.width(); ++x)
                expected.setPixel(x, 0, qRgb(0, 0, 0));
        auto w = startUp();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QCOMPARE(shownLandscape(*w), showsKept ? expected : drawn);
    }

    // Start-up sizes the window to the screen's work area and maximises it before it shows.
    // Where the platform then gives the maximised window less (its frame), the first frame
    // must already be painted at that size, not once at the work area and again after.
    void maximisedWindowPaintsItsFirstFrameAtItsFinalSize()
    {
        m_w.reset();
        // Notes the size of the window at each of its paint events. It overrides a virtual
        // function and has no signals of its own, so it needs no Q_OBJECT. It is declared before
        // the window and therefore outlives it.
        class PaintSizes : public QObject {
        public:
            QList<QSize> sizes;
            bool eventFilter(QObject *o, QEvent *e) override
            {
                if (e->type() == QEvent::Paint && o->isWidgetType() && static_cast<QWidget *>(o)->isWindow())
                    sizes << static_cast<QWidget *>(o)->size();
                // The event is passed on; returning true would keep the window from painting at
                // all.
                return false;
            }
        } paints;
        Quorvale w;
        w.installEventFilter(&paints);
        w.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        w.setWindowState(Qt::WindowMaximized);
        {
            // The splash, a child of the window, shows first.
            QDialog splash(&w);
            // Showing the splash and waiting for it lets events run while the main window has its
            // size but is not yet visible, as in a real start-up. The splash is destroyed at the
            // end of the block, before its parent.
            splash.show();
            QVERIFY(QTest::qWaitForWindowExposed(&splash));
        }
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Gives late size changes and repaints time to arrive, so that w.size() below is the final
        // size.
        QTest::qWait(50);
        // Also protects the next line, as first() must not be called on an empty list.
        QVERIFY(!paints.sizes.isEmpty());
        QCOMPARE(paints.sizes.first(), w.size());
    }

    void minimisedCaptionIsTheTip()
    {
        m_w->showRandomTip();
        const QString tip = qvControl<QLabel>(m_w.get(), QStringLiteral("SSPanel12"))->text();
        QVERIFY(!tip.isEmpty());
        m_w->setWindowState(Qt::WindowMinimized);
        // Changes of the window state may arrive with a delay, so both titles are waited for.
        QTRY_COMPARE(m_w->windowTitle(), tip);
        m_w->setWindowState(Qt::WindowNoState);
        // The normal title must come back in full, with the two texts set in init().
        QTRY_COMPARE(m_w->windowTitle(), QStringLiteral("Pelmora - The Vestamor Software : Edition 1.01E"));
    }

    void tipPanelDoubleClickShowsANewTip()
    {
        m_w->showRandomTip();
        auto *tip = qvControl<QLabel>(m_w.get(), QStringLiteral("SSPanel12"));
        // The tips are picked at random and may repeat, so one double click proves nothing. Of the
        // first text and five more, at least two must differ.
        QStringList seen { tip->text() };
        for (int i = 0; i < 5; ++i) {
            trigger(*m_w, QStringLiteral("SSPanel12"));
            seen << tip->text();
            QVERIFY(tip->toolTip().startsWith(QStringLiteral("Feng Shui Tip for ")));
        }
        seen.removeDuplicates();
        QVERIFY(seen.size() > 1);
    }

    void palettesAndStores()
    {
        auto back = [this](const QString &n) { return qvControl(m_w.get(), n)->palette().color(QPalette::Window); };
        // A sample of fixed colours from both label arrays. The loop below compares
        // PaletteColour() with the labels, so without these lines a wrong colour on both sides
        // would go unnoticed.
        QCOMPARE(back(QStringLiteral("Label15(0)")), QColor(255, 0, 0));
        QCOMPARE(back(QStringLiteral("Label15(6)")), QColor(128, 128, 128));
        QCOMPARE(back(QStringLiteral("Label15(8)")), QColor(0, 0, 0));
        QCOMPARE(back(QStringLiteral("Label16(6)")), QColor(224, 224, 224));
        QCOMPARE(back(QStringLiteral("Label16(8)")), QColor(128, 128, 128));
        for (int k = 0; k < 9; ++k) {
            // WestColour chooses the palette: 0 reads the colours of Label15 and -1 those of
            // Label16. Both are compared for all nine indexes.
            WestColour = 0;
            QCOMPARE(qvColor(PaletteColour(k)), back(qvArrayName(QStringLiteral("Label15"), k)));
            WestColour = -1;
            QCOMPARE(qvColor(PaletteColour(k)), back(qvArrayName(QStringLiteral("Label16"), k)));
        }
        // The flag is a global and outlives this window, so it is put back to 0.
        WestColour = 0;
        // The number of pictures in each store. The valid indexes run from 0 to count - 1.
        const struct {
            const char *store;
            int count;
        } stores[] = { { "Image2", 8 }, { "Image4", 9 }, { "Image5", 10 }, { "Image6", 12 }, { "Image7", 5 },
            { "Image8", 4 }, { "Image9", 8 } };
        for (const auto &s : stores) {
            for (int i = 0; i < s.count; ++i)
                QVERIFY2(!QvMain::storePicture(QLatin1String(s.store), i).isNull(), s.store);
            // The index just past the end must raise an error and not return an empty picture:
            // Image2 has 0 to 7, and 8 throws.
            QVERIFY_THROWS_EXCEPTION(QvRuntime::QvError, QvMain::storePicture(QLatin1String(s.store), s.count));
        }
        QCOMPARE(QvMain::widget(), m_w.get());
        QVERIFY(!qvControl(m_w.get(), QStringLiteral("SSPanel5"))->isVisible());
        QVERIFY(!qvControl(m_w.get(), QStringLiteral("SSPanel11"))->isVisible());
        auto *timer = qvControl<QTimer>(m_w.get(), QStringLiteral("Timer1"));
        // The timer exists but does not run yet in a freshly shown window. Its interval of 60000
        // milliseconds is one minute.
        QVERIFY(timer && !timer->isActive());
        QCOMPARE(timer->interval(), 60000);
    }

    void peopleListSelection()
    {
        addPeople(3);
        m_w->fillPeopleList();
        // Turns a person's index into the position in the list. Here both are 2; a person without
        // a line gives -1.
        QCOMPARE(QvMain::access()->listPositionOf(2), 2);
        QCOMPARE(QvMain::access()->listPositionOf(7), -1);
        // Selecting goes through the list: the person is looked up there, and both globals follow.
        // Index 9 has no line, so the second call must leave them at 2.
        SelectPerson(2);
        QCOMPARE(CurrentPerson, qint16(2));
        QCOMPARE(LastUser, qint16(2));
        // A person no item carries changes nothing.
        SelectPerson(9);
        QCOMPARE(CurrentPerson, qint16(2));
        QCOMPARE(LastUser, qint16(2));
    }

    void rightClickOpensThePopupOnlyOnTheBackground()
    {
        QMenu *pop = m_w->menu(QStringLiteral("m_pop"));
        // A pop-up still open from an earlier case would take the clicks.
        pop->hide();
        QTRY_VERIFY(!pop->isVisible());
        // The two bars are tried first while the menu is closed, so that a menu opened by mistake
        // cannot be taken for one left over from the background.
        QTest::mouseClick(qvControl(m_w.get(), QStringLiteral("SSPanel2")), Qt::RightButton);
        QVERIFY(!pop->isVisible());
        QTest::mouseClick(qvControl(m_w.get(), QStringLiteral("SSPanel9")), Qt::RightButton);
        QVERIFY(!pop->isVisible());
        // Only the press is sent, so the menu has to open on the press and not on the release. It
        // is waited for, as it may appear a little later.
        QTest::mousePress(qvControl(m_w.get(), QStringLiteral("Image11")), Qt::RightButton);
        QTRY_VERIFY(pop->isVisible());
        // Opening the menu this way must refresh its captions too; no ring shows, so the item
        // offers to show one.
        QCOMPARE(m_w->action(QStringLiteral("p_elem"))->text(), QStringLiteral("Show &Elements"));
        pop->hide();
        QTest::mousePress(qvControl(m_w.get(), QStringLiteral("Image1")), Qt::RightButton);
        QTRY_VERIFY(pop->isVisible());
        pop->hide();
    }

    void exitRunsTheShutdownOnce()
    {
        // Counts the calls of the shutdown handler. Clicking the exit picture must run it once and
        // hide the window.
        int runs = 0;
        m_w->setShutdownHandler([&runs] { ++runs; });
        trigger(*m_w, QStringLiteral("Image10(16)"));
        QCOMPARE(runs, 1);
        QVERIFY(!m_w->isVisible());
        // Closing the window a second time must not run the shutdown again.
        m_w->close();
        QCOMPARE(runs, 1);
    }
};

QV_TEST_MAIN(TstMainWindow)
#include "tst_mainwindow.moc"
