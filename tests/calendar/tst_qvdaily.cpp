// The daily almanac window: the month grid with today, the chosen day's
// branches and officer, its activity lists, the clash banner, the activity
// colouring, Today and the navigation at the ends of the calendar tables.
//
// February 2021 by hand: the solar month of the Tiger starts on 3 February
// (the Ox month before it); 12 February has day number 28, branch 3 (Mao).
// So from the 3rd the officer of day t is (t - 11) mod 12, and the 1st and
// 2nd have officers 3 and 4.
#include <QtTest>
#include <QLabel>

#include "QvCalendarWindows.h"
#include "QvControls.h"
#include "QvDaily.h"
#include "QvGlobal.h"
#include "QvMainAccess.h"
#include "QvPeople.h"
#include "QvPictures.h"
#include "QvPlatform.h"
#include "QvTables.h"
#include "QvTestSupport.h"
#include "QvWindowTest.h"

using namespace QvGlobal;

namespace {
// The expected colours are plain RGB values and do not go through PaletteColour, so they do not
// follow a change in the palette tables.
const QColor RedC(255, 0, 0);
const QColor BlueC(0, 0, 255);
const QColor BlackC(0, 0, 0);
const QColor WhiteC(255, 255, 255);
const QColor YellowC(255, 255, 0);

// Overwrites slot 0 and sets the count to 1 instead of appending, so whoever was stored before no
// longer counts. It must run before the window is created, which puts the current person's name in
// its title.
void onlyPerson(const QDate &birth)
{
    FirstName(0) = QStringLiteral("Mei");
    Surname(0) = QStringLiteral("Lin");
    BirthDate(0) = birth;
    Sex(0) = QStringLiteral("F");
    PersonCount = 1;
    CurrentPerson = 0;
}

// Takes the full control name, so members of an array are given with their index, as in
// "Label3(1)".
QLabel *label(QWidget *w, const QString &name)
{
    return qvControl<QLabel>(w, name);
}
// k is the grid cell, counted from Monday in the first week, not the day of the month.
QLabel *cell(QWidget *w, int k)
{
    return label(w, qvArrayName(QStringLiteral("Label4"), k));
}
// Names the Active group, so the answer is the same for a disabled widget or an inactive window.
// back() reads the group the widget is in at the moment.
QColor fore(QWidget *w)
{
    return w->palette().color(QPalette::Active, QPalette::WindowText);
}
QColor back(QWidget *w)
{
    return w->palette().color(QPalette::Window);
}
// Keeps the order of the rows, so comparing the result checks the order of the activities as well
// as their names.
QStringList items(QWidget *w, const QString &name)
{
    auto *list = qvControl<QvListBox>(w, name);
    QStringList out;
    for (int r = 0; r < list->count(); ++r)
        out << list->item(r)->text();
    return out;
}
// Returns a plain QWidget, which is enough for position and enabled state. To click it, the tests
// cast to QAbstractButton.
QWidget *button(QWidget *w, const QString &name)
{
    return qvControl<QWidget>(w, name);
}
} // namespace

class TestQvDaily : public QObject {
    Q_OBJECT
private slots:
    // The tables must be filled once before a window is built, since branches, officers and
    // activities are all looked up there.
    void initTestCase()
    {
        FillAllTables();
        QvMain::setStoreDrawer(&QvPictures::store);
    }
    void init() { qvRecordBoxesAndWindows(); }

    void opensOnToday()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Record, QDateTime(QDate(2021, 2, 12), QTime(10, 0)));
        onlyPerson(QDate(1984, 6, 15));
        QvDaily w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Daily Almanac for Mei Lin"));
        QCOMPARE(AlmanacDate, QDate(2021, 2, 12));
        QCOMPARE(label(&w, "Label2")->text(), QStringLiteral("12 Feb 2021"));
        QCOMPARE(label(&w, "Label1")->text(), QStringLiteral("2021"));
        QCOMPARE(qvControl<QvComboBox>(&w, "Combo2")->currentText(), QStringLiteral("February"));
        QCOMPARE(qvControl<QvComboBox>(&w, "Combo6")->currentText(), QStringLiteral("Select an Activity..."));
        // One prompt and 37 activities. The prompt takes entry 0, so table row r is entry r + 1 in
        // this list.
        QCOMPARE(qvControl<QvComboBox>(&w, "Combo6")->count(), 38);
        // The grid has 37 cells because a month of 31 days that starts on a Sunday begins in cell
        // 6 and ends in cell 36.
        for (int k = 0; k < 37; ++k) {
            QCOMPARE(cell(&w, k)->isHidden(), k >= 28);
            if (k < 28)
                QCOMPARE(cell(&w, k)->text(), QvDates::twoDigits(k + 1));
        }
        // With no activity chosen, today is told apart by red digits on the usual white; the day
        // before it stays black.
        QCOMPARE(fore(cell(&w, 11)), RedC);
        QCOMPARE(fore(cell(&w, 10)), BlackC);
        QCOMPARE(back(cell(&w, 10)), WhiteC);
        QLabel *marker = label(&w, "Label23");
        QVERIFY(!marker->isHidden());
        // The marker is a separate label placed 1 pixel left of and 2 above the selected cell.
        // Here that is also today's cell, as the window opens on today.
        QCOMPARE(marker->pos(), cell(&w, 11)->pos() - QPoint(1, 2));
        // Friday's letter is red and underlined.
        for (int c = 0; c < 7; ++c) {
            // The 12th is in cell 11, and 11 % 7 = 4 is the Friday column. The other six letters
            // must be black and not underlined.
            QLabel *letter = label(&w, qvArrayName(QStringLiteral("Label6"), c));
            QCOMPARE(fore(letter), c == 4 ? RedC : BlackC);
            QCOMPARE(letter->font().underline(), c == 4);
        }
        // The recalculation button lies below the visible area.
        QVERIFY(button(&w, "Command2")->y() >= w.height());
    }

    // 12 February 2021: Tiger month (2), Hare day (3), officer 1.
    void dayOfTheAlmanac()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Record, QDateTime(QDate(2021, 2, 12), QTime(10, 0)));
        onlyPerson(QDate(1984, 6, 15));
        QvDaily w;
        // The officer is the day's branch minus the month's branch: 3 - 2 = 1, which is Ch'u.
        QCOMPARE(label(&w, "Label21")->text(), QStringLiteral("Ch'u"));
        QCOMPARE(label(&w, "Label22")->text(), QStringLiteral("Discard"));
        QCOMPARE(label(&w, "Label3(0)")->text(), QStringLiteral("Yin"));
        QCOMPARE(label(&w, "Label3(1)")->text(), QStringLiteral("Yang Wood"));
        QCOMPARE(fore(label(&w, "Label3(1)")), RedC);
        QCOMPARE(label(&w, "Label3(2)")->text(), QStringLiteral("Tiger"));
        // The Roman numeral is the branch plus one, because branches count from 0: Tiger 2 gives
        // III and Hare 3 gives IV.
        QCOMPARE(label(&w, "Label26(0)")->text(), QStringLiteral("III"));
        QCOMPARE(label(&w, "Label5(0)")->text(), QStringLiteral("Mao"));
        QCOMPARE(label(&w, "Label5(1)")->text(), QStringLiteral("Yin Wood"));
        // The colour follows the polarity and not the element: both branches are Wood, but Yang is
        // red and Yin is blue.
        QCOMPARE(fore(label(&w, "Label5(1)")), BlueC);
        QCOMPARE(label(&w, "Label5(2)")->text(), QStringLiteral("Hare"));
        QCOMPARE(label(&w, "Label26(1)")->text(), QStringLiteral("IV"));
        QVERIFY(label(&w, "Image1(1)")->toolTip().startsWith(QStringLiteral("Hare : ")));
        QVERIFY(label(&w, "Image1(1)")->toolTip().endsWith(QStringLiteral(" [IV]")));
        QCOMPARE(items(&w, "List1"),
            (QStringList { "Spring Cleaning", "Visting a Health Club", "Going Swimming", "Visiting the Doctor",
                "Visiting the Optician", "Visiting the Dentist" }));
        QCOMPARE(items(&w, "List2"), (QStringList { "Short Journeys (Car)", "Long Journeys (Plane)" }));
        QVERIFY(label(&w, "Label18")->isHidden());
        // A Rat month: 20 December 2021 is after Ta Hsueh, so the branch is 0, "I" and Yang.
        qvControl<QvComboBox>(&w, "Combo2")->setListIndex(11);
        // clickDay takes a cell, not a day. With the 1st in cell 2, the 20th is in cell 2 + 19 =
        // 21.
        w.clickDay(21); // 1 December 2021 was a Wednesday
        QCOMPARE(AlmanacDate, QDate(2021, 12, 20));
        // Branch 0 is a real value here and must not be taken for "no branch"; it still gives the
        // numeral I.
        QCOMPARE(label(&w, "Label26(0)")->text(), QStringLiteral("I"));
        QCOMPARE(label(&w, "Label3(1)")->text(), QStringLiteral("Yang Water"));
    }

    // A day clashes with the birth year when their branches lie six apart, as Rat 0 and Horse 6
    // do. The Goat day, branch 7, is one too far.
    void clashBanner_data()
    {
        QTest::addColumn<QDate>("birth");
        QTest::addColumn<int>("cell");
        QTest::addColumn<bool>("shown");
        // 15 February 2021 is a Horse day (branch 6), 16 February a Goat day.
        QTest::newRow("Rat year on a Horse day") << QDate(1984, 6, 15) << 14 << true;
        QTest::newRow("Rat year on a Goat day") << QDate(1984, 6, 15) << 15 << false;
        // The first New Year in the tables is 31 January 1900, so this birth has no animal year.
        // The Rat year begins only after it, and the Horse day must not bring up the banner.
        QTest::newRow("birth before the first year") << QDate(1900, 1, 15) << 14 << false;
    }
    void clashBanner()
    {
        QFETCH(QDate, birth);
        QFETCH(int, cell);
        QFETCH(bool, shown);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Record, QDateTime(QDate(2021, 2, 12), QTime(10, 0)));
        onlyPerson(birth);
        QvDaily w;
        // Selects the day through its cell. February 2021 starts in cell 0, so cell 14 is the
        // 15th.
        w.clickDay(cell);
        QCOMPARE(AlmanacDate, QDate(2021, 2, cell + 1));
        QCOMPARE(label(&w, "Label18")->isHidden(), !shown);
        // The text is set in all three rows, also where the banner is hidden, so a test on the
        // text alone would not tell whether it is shown.
        QCOMPARE(label(&w, "Label18")->text(), QStringLiteral("Bad Day for Mei"));
        // The fetched int named cell hides the helper function here, so the helper has to be
        // called with a leading "::".
        QCOMPARE(label(&w, "Label23")->pos(), ::cell(&w, cell)->pos() - QPoint(1, 2));
    }

    // Party (row 25): H days (6th, 18th) lucky, G and L days (5th, 17th, 10th, 22nd) very bad.
    // Car journeys (row 4): B days (12th, 24th) unlucky, on blue.
    void activityColours_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("day");
        QTest::addColumn<QColor>("digits");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QString>("tip");
        // The letters count officers from A = 0. Day 6 gives (6 - 11) mod 12 = 7, the letter H,
        // and day 22 gives 11, the letter L.
        QTest::newRow("party on a day of danger") << 26 << 6 << YellowC << RedC << "Wei : Danger";
        QTest::newRow("party on a day of ruin") << 26 << 5 << WhiteC << BlackC << "P'o : Ruin";
        QTest::newRow("party on a shut day") << 26 << 22 << WhiteC << BlackC << "Pi : Shut";
        // The 12th is today. Once an activity is chosen, an ordinary today gets black digits and
        // loses the red it had when the window opened.
        QTest::newRow("party today, ordinary") << 26 << 12 << BlackC << WhiteC << "Ch'u : Discard";
        QTest::newRow("car journey on a discard day") << 5 << 24 << WhiteC << BlueC << "Ch'u : Discard";
        // The 1st still lies in the Ox month and has officer 3. Counting it in the Tiger month
        // would give (1 - 11) mod 12 = 2, so this row guards the change of solar month.
        QTest::newRow("car journey on the 1st") << 5 << 1 << BlackC << WhiteC << "P'ing : Even";
    }
    void activityColours()
    {
        QFETCH(int, entry);
        QFETCH(int, day);
        QFETCH(QColor, digits);
        QFETCH(QColor, background);
        QFETCH(QString, tip);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Record, QDateTime(QDate(2021, 2, 12), QTime(10, 0)));
        onlyPerson(QDate(1984, 6, 15));
        QvDaily w;
        // Choosing an entry colours the month at once; no button has to be pressed. Entry 26 is
        // row 25 because of the prompt at the top.
        qvControl<QvComboBox>(&w, "Combo6")->setListIndex(entry);
        QLabel *c = cell(&w, day - 1);
        QCOMPARE(fore(c), digits);
        QCOMPARE(back(c), background);
        QCOMPARE(c->toolTip(), tip);
        // The prompt chosen again leaves the colours until the next month build.
        qvControl<QvComboBox>(&w, "Combo6")->setListIndex(0);
        QCOMPARE(back(c), background);
    }

    // Next Month from 31 January shows February (the 1st selected), Today goes back.
    void navigationAndToday()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Record, QDateTime(QDate(2021, 1, 31), QTime(10, 0)));
        onlyPerson(QDate(1984, 6, 15));
        QvDaily w;
        // January 2021 starts on a Friday, cell 4, so the 31st is in cell 4 + 30 = 34.
        QCOMPARE(label(&w, "Label23")->pos(), cell(&w, 34)->pos() - QPoint(1, 2));
        qobject_cast<QAbstractButton *>(button(&w, "SSCommand11"))->click();
        // February has no 31st, so the day cannot be carried over.
        QCOMPARE(AlmanacDate, QDate(2021, 2, 1));
        QCOMPARE(qvControl<QvComboBox>(&w, "Combo2")->currentText(), QStringLiteral("February"));
        QCOMPARE(label(&w, "Label2")->text(), QStringLiteral("01 Feb 2021"));
        QCOMPARE(label(&w, "Label23")->pos(), cell(&w, 0)->pos() - QPoint(1, 2));
        // Cell 30 held 27 January and must be hidden after the step, since February ends in cell
        // 27.
        QVERIFY(cell(&w, 30)->isHidden());

        qobject_cast<QAbstractButton *>(button(&w, "SSCommand3"))->click();
        // The year button keeps month and day and changes the year alone.
        QCOMPARE(AlmanacDate, QDate(2022, 2, 1));
        QCOMPARE(label(&w, "Label1")->text(), QStringLiteral("2022"));

        qobject_cast<QAbstractButton *>(button(&w, "Command1"))->click();
        // Today brings back year, month and day together, after both the month and the year were
        // moved away.
        QCOMPARE(AlmanacDate, QDate(2021, 1, 31));
        QCOMPARE(qvControl<QvComboBox>(&w, "Combo2")->currentText(), QStringLiteral("January"));
        QCOMPARE(label(&w, "Label23")->pos(), cell(&w, 34)->pos() - QPoint(1, 2));
        QCOMPARE(fore(cell(&w, 34)), RedC);

        // August 2021 starts on a Sunday and fills cells 6..36.
        qvControl<QvComboBox>(&w, "Combo2")->setListIndex(7);
        // The longest layout: the six cells before the 1st are hidden, and the 31st takes the last
        // cell of the grid.
        QVERIFY(cell(&w, 5)->isHidden());
        QCOMPARE(cell(&w, 6)->text(), QStringLiteral("01"));
        QCOMPARE(cell(&w, 36)->text(), QStringLiteral("31"));
    }

    void navigationEdges_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("blockedMonth");
        QTest::addColumn<QString>("blockedYear");
        QTest::addColumn<int>("step");
        // At the lower end the two buttons that go back are blocked, for the month and for the
        // year. The next row has the forward pair, with the step turned round.
        QTest::newRow("January 1900") << QDate(1900, 1, 20) << "SSCommand12"
                                      << "SSCommand2" << -1;
        QTest::newRow("December 2050") << QDate(2050, 12, 10) << "SSCommand11"
                                       << "SSCommand3" << 1;
    }
    void navigationEdges()
    {
        QFETCH(QDate, today);
        QFETCH(QString, blockedMonth);
        QFETCH(QString, blockedYear);
        QFETCH(int, step);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Record, QDateTime(today, QTime(10, 0)));
        onlyPerson(QDate(1984, 6, 15));
        QvDaily w;
        QVERIFY(!button(&w, blockedMonth)->isEnabled());
        QVERIFY(!button(&w, blockedYear)->isEnabled());
        // Direct calls get past the disabled buttons, so the methods have to refuse the step
        // themselves and leave the date untouched, day included.
        w.stepMonth(step);
        w.stepYear(step);
        QCOMPARE(AlmanacDate, today);
        // One step back inside the tables frees the buttons again.
        w.stepMonth(-step);
        QVERIFY(button(&w, blockedMonth)->isEnabled());
        // The year stays blocked one month inside the tables: from February 1900 a year back would
        // be 1899, and from November 2050 a year on would be 2051.
        QVERIFY(!button(&w, blockedYear)->isEnabled());
    }

    void renders()
    {
        // 15 February is a Horse day and the person was born in a Rat year, so the picture
        // includes the clash banner as well as the party colours.
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Record, QDateTime(QDate(2021, 2, 15), QTime(10, 0)));
        onlyPerson(QDate(1984, 6, 15));
        QvDaily w;
        w.show();
        qvControl<QvComboBox>(&w, "Combo6")->setListIndex(26);
        const QPixmap shot = w.grab();
        // Holds at a device pixel ratio of 1, because the pixmap's size is counted in device
        // pixels.
        QCOMPARE(shot.size(), w.size());
        // Without the variable the string is empty and no file is written; the window is still
        // drawn and measured.
        const QString dir = qEnvironmentVariable("QV_SCREENSHOTS");
        if (!dir.isEmpty())
            shot.save(dir + QStringLiteral("/qvdaily.png"));
    }

    void registered()
    {
        // The same call registers the monthly calendar, so one registration makes both windows
        // available by name.
        RegisterCalendarWindows();
        QVERIFY(QvWindows::isRegistered(QStringLiteral("QvDaily")));
    }
};

QV_TEST_MAIN(TestQvDaily)
#include "tst_qvdaily.moc"
