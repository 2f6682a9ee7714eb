// The daily elements window: the three pillars and their sixty-cycle numbers
// for days worked out by hand, the Nine Star Ki panels and their colours, the
// captions for a plain day and for a person, the lists keeping the day when
// the month or year changes, the days no year of the tables holds, and the
// help toggle.
//
// By hand (solar years from Li Ch'un):
// 15 Jun 1984: year Chia Tzu (1), Horse month with stem Keng (7), day Keng
//   Ch'en (17); Ki year 7, month 8 - (6 - 2) = 4, and 7 stands in the North
//   East palace (home 8) of the chart with 4 in the centre.
// 29 Feb 2004: year Chia Shen (21), Tiger month Ping Yin (3), day Wu Yin
//   (15: 1 Jan 2000 is 55, 1520 days before); Ki year 5, month 2 - 0 = 2, house 8.
// 28 Feb 2005: year I Yu (22), Tiger month Wu Yin (15), day Kuei Wei (20,
//   365 days after 15); Ki year 4, month 8 - 0 = 8, house 1.
#include <QtTest>
#include <QLabel>
#include <QPushButton>

#include "QvAlmnac.h"
#include "QvCalendarWindows.h"
#include "QvControls.h"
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
// Reads a label by its control name. Members of a control array carry their index in the name, as
// in Label2(0), and the name must belong to a label of the window passed in.
QString text(QWidget *w, const QString &name)
{
    return qvControl<QLabel>(w, name)->text();
}
QColor fore(QWidget *w, const QString &name)
{
    // The colour group is given explicitly, so the answer does not depend on whether the window is
    // active.
    return qvControl<QWidget>(w, name)->palette().color(QPalette::Active, QPalette::WindowText);
}
QColor back(QWidget *w, const QString &name)
{
    return qvControl<QWidget>(w, name)->palette().color(QPalette::Window);
}
// Gives access to the year, month and day lists (Combo1, Combo2 and Combo3), which the tests both
// read and drive. Their indexes count from 0.
QvComboBox *list(QWidget *w, const char *name)
{
    return qvControl<QvComboBox>(w, QString::fromLatin1(name));
}
} // namespace

// The window takes its day and mode from globals, so each test sets AlmanacDate and whatever else
// it needs before it constructs the QvAlmnac. Afterwards the tests look at the controls by name,
// change the lists as a user would, or read the globals the window leaves behind.
class TestQvAlmnac : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        FillAllTables();
        QvMain::setStoreDrawer(&QvPictures::store);
    }
    // QtTest calls this before each test and again before each data row. The message and beep
    // counts in yearNotFound are meant for one row, so nothing recorded by an earlier one may
    // remain.
    void init() { qvRecordBoxesAndWindows(); }

    // The three pillars place the same kinds of text differently, so the order in the rows
    // matters. The year has animal, branch and branch element, then the stem's image, name and
    // element. The month swaps branch and branch element. The day starts with the stem, as name,
    // element and image, and its animal, branch and branch element follow. Each list ends with the
    // sixty-cycle number.
    void pillars_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("year"); // Label2(0..2), Label6(0..2), Label12
        QTest::addColumn<QStringList>("month"); // Label20(0..2), Label8(0..2), Label13
        QTest::addColumn<QStringList>("dayPillar"); // Label3(0..2), Label11(0..2), Label14
        QTest::addColumn<QStringList>("ki");
        QTest::newRow("15 Jun 1984")
            << QDate(1984, 6, 15) << "Daily Elements for Friday 15 June 1984"
            << QStringList { "Rat", "Tzu", "Yang Water", "Growing Wood", "Chia", "Yang Wood", "1" }
            << QStringList { "Horse", "Yang Fire", "Wu", "Metal Ore", "Keng", "Yang Metal", "7" }
            << QStringList { "Keng", "Yang Metal", "Metal Ore", "Dragon", "Ch'en", "Yang Earth", "17" }
            << QStringList { "7", "4", "8" };
        QTest::newRow("29 Feb 2004") << QDate(2004, 2, 29) << "Daily Elements for Sunday 29 February 2004"
                                     << QStringList { "Monkey", "Shen", "Yang Metal", "Growing Wood", "Chia",
                                            "Yang Wood", "21" }
                                     << QStringList { "Tiger", "Yang Wood", "Yin", "Natural Fire", "Ping", "Yang Fire",
                                            "3" }
                                     << QStringList { "Wu", "Yang Earth", "Soil", "Tiger", "Yin", "Yang Wood", "15" }
                                     << QStringList { "5", "2", "8" };
        QTest::newRow("28 Feb 2005") << QDate(2005, 2, 28) << "Daily Elements for Monday 28 February 2005"
                                     << QStringList { "Cockerel", "Yu", "Yin Metal", "Sawn Wood", "I", "Yin Wood",
                                            "22" }
                                     << QStringList { "Tiger", "Yang Wood", "Yin", "Soil", "Wu", "Yang Earth", "15" }
                                     << QStringList { "Kuei", "Yin Water", "Standing Water", "Goat", "Wei", "Yin Earth",
                                            "20" }
                                     << QStringList { "4", "8", "1" };
    }
    void pillars()
    {
        QFETCH(QDate, day);
        QFETCH(QString, caption);
        QFETCH(QStringList, year);
        QFETCH(QStringList, month);
        QFETCH(QStringList, dayPillar);
        QFETCH(QStringList, ki);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Record);
        // Both globals must be set before the window is constructed, because it fills its labels
        // while opening.
        AlmanacForPerson = 0;
        AlmanacDate = day;
        QvAlmnac w;
        QCOMPARE(w.windowTitle(), caption);
        // Collects seven texts in the order the rows use: three from each of two label arrays,
        // then the cycle number.
        const auto row = [&w](const char *a, const char *b, const char *n) {
            QStringList out;
            for (int k = 0; k < 3; ++k)
                out << text(&w, qvArrayName(QString::fromLatin1(a), k));
            for (int k = 0; k < 3; ++k)
                out << text(&w, qvArrayName(QString::fromLatin1(b), k));
            out << text(&w, QString::fromLatin1(n));
            return out;
        };
        QCOMPARE(row("Label2", "Label6", "Label12"), year);
        QCOMPARE(row("Label20", "Label8", "Label13"), month);
        QCOMPARE(row("Label3", "Label11", "Label14"), dayPillar);
        QStringList numbers;
        for (int j = 0; j < 3; ++j)
            numbers << text(&w, qvArrayName(QStringLiteral("SSPanel2"), j));
        QCOMPARE(numbers, ki);
        // Opening the window also leaves the day's cycle number in the global CyclePosition, which
        // must agree with the number shown in Label14. AlmanacDate has to stay as it was.
        QCOMPARE(CyclePosition, qint16(dayPillar.last().toInt()));
        QCOMPARE(AlmanacDate, day);
    }

    void captionsColoursAndTips()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Record);
        AlmanacForPerson = 0;
        AlmanacDate = QDate(2004, 2, 29);
        QvAlmnac w;
        // These two labels hold the branch elements of the year and the day, Yang Metal and Yang
        // Wood on this date.
        QCOMPARE(fore(&w, "Label2(2)"), QColor(255, 0, 0));
        QCOMPARE(fore(&w, "Label11(2)"), QColor(255, 0, 0));
        QVERIFY(qvControl<QLabel>(&w, "Image3")->toolTip().startsWith(QStringLiteral("Wood 'The Philosopher' : ")));
        QVERIFY(qvControl<QLabel>(&w, "Image2")->toolTip().contains(QStringLiteral("Monkey")));
        // Month and day both have the branch Tiger on 29 February 2004, so this date cannot tell
        // the two animals apart.
        QVERIFY(qvControl<QLabel>(&w, "Image5")->toolTip().startsWith(QStringLiteral("Tiger 'The Strategist' : ")));
        // Year 5 on yellow, month 2 white on black, house 8 on white.
        QCOMPARE(back(&w, "SSPanel2(0)"), QColor(255, 255, 0));
        QCOMPARE(qvControl<QLabel>(&w, "SSPanel2(0)")->toolTip(), QStringLiteral("Centre : 5 - Yellow Earth Star (-)"));
        QCOMPARE(back(&w, "SSPanel2(1)"), QColor(0, 0, 0));
        QCOMPARE(fore(&w, "SSPanel2(1)"), QColor(255, 255, 255));
        QCOMPARE(qvControl<QLabel>(&w, "SSPanel2(1)")->toolTip(),
            QStringLiteral("South West : 2 - Black Earth Star (K'un)"));
        QCOMPARE(back(&w, "SSPanel2(2)"), QColor(255, 255, 255));
        QCOMPARE(
            qvControl<QLabel>(&w, "SSPanel2(2)")->toolTip(), QStringLiteral("North East : 8 - White Earth Star (Ken)"));
        // The entries of the day list carry the weekday, so the list depends on month and year: 1
        // February 2004 was a Sunday, and the leap year gives 29 entries. The year list runs from
        // 1900 to 2050, which makes 151.
        QCOMPARE(list(&w, "Combo3")->itemText(0), QStringLiteral("1  Sun"));
        QCOMPARE(list(&w, "Combo3")->count(), 29);
        QCOMPARE(list(&w, "Combo1")->count(), 151);
        QCOMPARE(list(&w, "Combo2")->itemText(11), QStringLiteral("December"));
    }

    // A change of year or month keeps the day, or takes the month's last.
    void listsKeepTheDay()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Record);
        AlmanacForPerson = 0;
        AlmanacDate = QDate(2004, 2, 29);
        QvAlmnac w;
        // Index 105 is the year 1900 + 105 = 2005. It has no 29 February, so the day becomes the
        // 28th, index 27 in the day list.
        list(&w, "Combo1")->setListIndex(105);
        QCOMPARE(list(&w, "Combo3")->listIndex(), 27);
        QCOMPARE(w.windowTitle(), QStringLiteral("Daily Elements for Monday 28 February 2005"));
        QCOMPARE(text(&w, "Label14"), QStringLiteral("20"));
        // Index 2 is March. The day stays 28 although March has a 29th: the shortened day is the
        // one kept, and the day chosen originally is not restored.
        list(&w, "Combo2")->setListIndex(2);
        QCOMPARE(w.windowTitle(), QStringLiteral("Daily Elements for Monday 28 March 2005"));
    }

    // With AlmanacForPerson set, the caption names the current person, so the directory entry, the
    // count and CurrentPerson have to be in place before the window opens. The cycle number is 17,
    // the same as for the plain day, as the pillars belong to the date.
    void personCaption()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Record);
        FirstName(0) = QStringLiteral("Mei");
        PersonCount = 1;
        CurrentPerson = 0;
        AlmanacForPerson = 1;
        AlmanacDate = QDate(1984, 6, 15);
        QvAlmnac w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Personal Elements for Mei On Friday 15 June 1984"));
        QCOMPARE(text(&w, "Label14"), QStringLiteral("17"));
    }

    // Days before the first Li Ch'un of the tables or after the last row's are not shown.
    void yearNotFound_data()
    {
        // The two dates lie on either side of the years held: January 1900 comes before Li Ch'un
        // on 5 February, and June 2050 is past the last row. Both can still be chosen in the
        // lists, so the window has to cope with them.
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("message");
        QTest::newRow("January 1900") << QDate(1900, 1, 20) << "Year for 20 Jan 1900 Not Found";
        QTest::newRow("June 2050") << QDate(2050, 6, 1) << "Year for 1 Jun 2050 Not Found";
    }
    void yearNotFound()
    {
        QFETCH(QDate, day);
        QFETCH(QString, message);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Record);
        AlmanacForPerson = 0;
        AlmanacDate = day;
        QvAlmnac w;
        // Exactly one message and one beep are expected for a single opening, so the failed lookup
        // must not be reported twice while the lists are being filled.
        QCOMPARE(QvMessage::recorded().size(), 1);
        QCOMPARE(QvMessage::recorded().first().text, message);
        QCOMPARE(QvMessage::recorded().first().title, QStringLiteral("Quorvale Error"));
        QCOMPARE(QvMessage::beepCount(), 1);
        QVERIFY(w.windowTitle().startsWith(QStringLiteral("Daily Elements for ")));
        // No day was shown before in this new window, so the label for the year's animal has
        // nothing to keep.
        QCOMPARE(text(&w, "Label2(0)"), QString());
    }

    // A day no year holds keeps the values of the day shown before.
    void notFoundKeepsTheDayBefore()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Record);
        AlmanacForPerson = 0;
        AlmanacDate = QDate(1900, 2, 10);
        QvAlmnac w;
        QCOMPARE(text(&w, "Label2(0)"), QStringLiteral("Rat"));
        // Index 0 is January, which moves the day to 10 January 1900, before the first Li Ch'un.
        list(&w, "Combo2")->setListIndex(0);
        QCOMPARE(QvMessage::recorded().size(), 1);
        QCOMPARE(QvMessage::recorded().first().text, QStringLiteral("Year for 10 Jan 1900 Not Found"));
        QCOMPARE(text(&w, "Label2(0)"), QStringLiteral("Rat"));
        // The 51 belongs to 10 February, ten days after number 41. The count for 10 January would
        // be 20, so an unchanged label shows that the day pillar is held back together with the
        // year.
        QCOMPARE(text(&w, "Label14"), QStringLiteral("51"));
    }

    // No day stored yet, or one outside the tables: the window opens on today.
    void dayOutsideTheList_data()
    {
        QTest::addColumn<QDate>("stored");
        QTest::newRow("none") << QDate();
        QTest::newRow("the zero date") << QDate(1899, 12, 30);
        QTest::newRow("after 2050") << QDate(2051, 1, 31);
    }
    void dayOutsideTheList()
    {
        QFETCH(QDate, stored);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Record);
        AlmanacDate = stored;
        QvAlmnac w;
        // The test environment supplies 15 June 2026 as today, a Monday, and the three lists must
        // show it whichever stored date was rejected.
        QCOMPARE(list(&w, "Combo1")->currentText(), QStringLiteral("2026"));
        QCOMPARE(list(&w, "Combo2")->currentText(), QStringLiteral("June"));
        QCOMPARE(list(&w, "Combo3")->currentText(), QStringLiteral("15  Mon"));
        // Falling back to today changes what is shown but not the global: the stored date, even an
        // invalid one, is still there after opening.
        QCOMPARE(AlmanacDate, stored);
    }

    void helpToggle_data()
    {
        QTest::addColumn<int>("instruct");
        QTest::addColumn<bool>("wide");
        QTest::newRow("help on") << -1 << true;
        QTest::newRow("help off") << 0 << false;
    }
    // Instruct decides whether the window opens wide with the help text or narrow without it, and
    // HelpNextShows holds the opposite state, the one the next click brings. With help on, the
    // width is 9855 twips and HelpNextShows is False.
    void helpToggle()
    {
        QFETCH(int, instruct);
        QFETCH(bool, wide);
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Record);
        Instruct = static_cast<qint16>(instruct);
        AlmanacDate = QDate(2004, 2, 29);
        QvAlmnac w;
        QCOMPARE(w.width(), QvRuntime::twipsToPixels(wide ? 9855 : 7110));
        // The window is not shown in this test, so isVisible would be false for the label in
        // either state. isHidden reports whether the label itself was hidden.
        QCOMPARE(qvControl<QLabel>(&w, "Label26")->isHidden(), !wide);
        QCOMPARE(HelpNextShows, wide ? QvRuntime::False : QvRuntime::True);
        qvControl<QPushButton>(&w, "Command2")->click();
        QCOMPARE(qvControl<QLabel>(&w, "Label26")->isHidden(), wide);
    }

    // Paints the whole window with the help open, which runs the drawing code that the other tests
    // do not reach by reading controls.
    void renders()
    {
        QvWindowTestEnv env(QvWindowTestEnv::Opening::Record);
        Instruct = -1;
        AlmanacForPerson = 0;
        AlmanacDate = QDate(2004, 2, 29);
        QvAlmnac w;
        w.show();
        const QPixmap shot = w.grab();
        QCOMPARE(shot.size(), w.size());
        // The picture is saved when QV_SCREENSHOTS names a directory; an ordinary run writes no
        // file.
        const QString dir = qEnvironmentVariable("QV_SCREENSHOTS");
        if (!dir.isEmpty())
            shot.save(dir + QStringLiteral("/qvalmnac.png"));
    }

    // The window is looked up by its name as a string, and the registration call has to come
    // first.
    void registered()
    {
        RegisterCalendarWindows();
        QVERIFY(QvWindows::isRegistered(QStringLiteral("QvAlmnac")));
    }
};

QV_TEST_MAIN(TestQvAlmnac)
#include "tst_qvalmnac.moc"
