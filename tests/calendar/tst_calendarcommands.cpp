// The main window's commands for the calendar windows are live once the
// windows are registered, and the daily-elements commands open on today as a
// plain day.
#include <QtTest>

#include "QvCalendarWindows.h"
#include "QvCommands.h"
#include "QvGlobal.h"
#include "QvPlatform.h"
#include "QvTestSupport.h"
#include "QvWindowTest.h"

using namespace QvGlobal;

// Checks a table of command sources against the window each one names and the state it prepares.
// Every row looks its command up, requires it to be available, then runs its optional first step
// on almanac globals holding known values. The windows are registered once, ahead of all rows, and
// no row calls for a window to open.
class TestCalendarCommands : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { RegisterCalendarWindows(); }

    void commandsOpenTheirWindows_data()
    {
        // Each row must stream its values in this order and with these types; QFETCH then finds
        // them by column name.
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("setsAlmanac");
        const struct {
            const char *source;
            const char *window;
            bool almanac;
        } rows[] = {
            { "s_cal", "QvCalend", false },
            { "p_cal", "QvCalend", false },
            { "Image10(13)", "QvCalend", false },
            { "SSCommand12", "QvCalend", false },
            { "SSPanel8", "QvCalend", false },
            { "s_daily", "QvDaily", false },
            { "p_daily", "QvDaily", false },
            { "Image10(12)", "QvDaily", false },
            { "SSCommand3", "QvDaily", false },
            { "s_fortune", "Fortune", false },
            { "p_fort", "Fortune", false },
            { "SSCommand6", "Fortune", false },
            { "SSPanel13", "Fortune", false },
            { "s_almanac", "QvAlmnac", true },
            { "p_almanac", "QvAlmnac", true },
            { "Image10(14)", "QvAlmnac", true },
            { "SSCommand1", "QvAlmnac", true },
        };
        for (const auto &r : rows)
            QTest::newRow(r.source) << QString::fromLatin1(r.source) << QString::fromLatin1(r.window) << r.almanac;
    }
    void commandsOpenTheirWindows()
    {
        QFETCH(QString, source);
        QFETCH(QString, window);
        QFETCH(bool, setsAlmanac);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Registered, QDateTime(QDate(2021, 2, 12), QTime(23, 30)));
        const QvCommands::Command *c = QvCommands::find(source);
        // A failed QVERIFY returns from the test, so a null command is not dereferenced below.
        QVERIFY(c);
        QCOMPARE(c->window, window);
        QVERIFY(QvCommands::available(*c));
        // Both values differ from what an almanac command leaves (0 and 12 February 2021), so a
        // step that did nothing would fail its row.
        AlmanacForPerson = 1;
        AlmanacDate = QDate(1990, 1, 1);
        if (c->setFirst)
            c->setFirst();
        QCOMPARE(AlmanacForPerson, qint16(setsAlmanac ? 0 : 1));
        // At 23:30 the day is still the 12th; a step that moved on to the 13th would fail here.
        QCOMPARE(AlmanacDate, setsAlmanac ? QDate(2021, 2, 12) : QDate(1990, 1, 1));
    }
};

QV_TEST_MAIN(TestCalendarCommands)
#include "tst_calendarcommands.moc"
