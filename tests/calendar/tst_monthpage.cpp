// The calendar computations a user could check by hand: the sixty-day cycle
// and the daily aspects, the month grid and its day marks, the month
// hexagrams, the double hours, the almanac's officers and activities, the
// pillars and Nine Star Ki numbers of a day and the fortune's age, stars and
// painting size. Every expected value below was worked out by hand from the
// tables and rules, not by the code under test.
#include <QtTest>

#include "QvPictures.h"
#include "QvCalendar.h"
#include "QvGlobal.h"
#include "QvMonthPage.h"
#include "QvPeople.h"
#include "QvTables.h"
#include "QvTestSupport.h"

using namespace QvGlobal;
using namespace QvMonthPage;

namespace {
// Appends one person to the global directory. The old PersonCount is the index of the new entry,
// and the count is raised last, once the four fields are set. The first name and the birth date
// are what the tests vary; surname and sex are fixed fillers.
void addPerson(const QString &first, const QDate &birth)
{
    const int i = PersonCount;
    FirstName(i) = first;
    Surname(i) = QStringLiteral("Tan");
    BirthDate(i) = birth;
    Sex(i) = QStringLiteral("F");
    // PersonCount is a qint16 while i + 1 is an int, so the narrowing is written out.
    PersonCount = static_cast<qint16>(i + 1);
}

// The cells that hold a day, as "day@cell" in day order.
QStringList occupied(const CalendarPage &page)
{
    // The list is sized to the month beforehand so that a day can be stored at index day - 1
    // whatever cell it sits in. A day without a cell leaves its string empty.
    QStringList days(page.month.daysInMonth());
    for (int c = 0; c < CalendarCells; ++c) {
        const int t = page.cells[static_cast<size_t>(c)].day;
        // A cell with day 0 is blank. Were a day placed in two cells, the later cell would
        // overwrite the earlier one here, which is why monthLayout also counts the filled cells.
        if (t > 0)
            days[t - 1] = QStringLiteral("%1@%2").arg(t).arg(c);
    }
    return days;
}
} // namespace

// QtTest runs each private slot as a test and, where a slot with the suffix _data exists, repeats
// the test for each row it built. The names and types given to addColumn must match the QFETCH
// lines, and the values of a row must follow the column order. A failing QCOMPARE leaves the
// current row at once, so later checks in a test can rely on the earlier ones.
class TestMonthPage : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the other slots. The tables are global, and tests such as dayCycleTables
    // read them directly without building a QvTestEnv, so they have to be filled here.
    void initTestCase()
    {
        FillAllTables();
        FillDayCycleTables();
        FillAlmanacIndicators();
    }

    // The rows pin the count at its awkward points. From 28 February to 1 March 2000 it goes 53,
    // 54, 55, so the leap day takes a number of its own. From 29 February to 1 March 2024 it goes
    // from 60 back to 1, as the numbers run from 1 to 60 and 0 is not one of them.
    void dayCycleNumber_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<int>("number");
        QTest::newRow("1 Jan 1901") << QDate(1901, 1, 1) << 16;
        QTest::newRow("28 Feb 2000") << QDate(2000, 2, 28) << 53;
        QTest::newRow("29 Feb 2000") << QDate(2000, 2, 29) << 54;
        QTest::newRow("1 Mar 2000") << QDate(2000, 3, 1) << 55;
        QTest::newRow("29 Feb 2024") << QDate(2024, 2, 29) << 60;
        QTest::newRow("1 Mar 2024") << QDate(2024, 3, 1) << 1;
        QTest::newRow("1 Jan 1965") << QDate(1965, 1, 1) << 52;
        QTest::newRow("1 Jan 2000") << QDate(2000, 1, 1) << 55;
        // 1900 shares its table row with 1980; it keeps the unbroken count instead.
        QTest::newRow("31 Jan 1900") << QDate(1900, 1, 31) << 41;
        // Thirty days before 31 January 1900, so 41 - 30 = 11. From here to 1 January 1980 there
        // are 29219 days, one less than 487 cycles of sixty because 1900 had no leap day. That is
        // why 1980 starts on 10 and the two years cannot share one result.
        QTest::newRow("1 Jan 1900") << QDate(1900, 1, 1) << 11;
        QTest::newRow("1 Jan 1980") << QDate(1980, 1, 1) << 10;
    }
    void dayCycleNumber()
    {
        QFETCH(QDate, day);
        QFETCH(int, number);
        // The slot has the same name as the function it tests, and inside the class the plain name
        // would find the slot. The namespace has to be written out to reach the function.
        QCOMPARE(QvMonthPage::dayCycleNumber(day), number);
    }

    // The tables must keep step with the day stems and branches on every day they serve;
    // one wrong year or month entry shows here.
    void dayCycleAgreesWithDayPillar()
    {
        // Eighty years with twenty leap days make 29220 days, exactly 487 cycles, so year entries
        // can repeat after eighty years. That holds throughout this range because 2000 was a leap
        // year; 1900 and 2100 are not, and both lie outside it.
        for (QDate d(1901, 1, 1); d <= QDate(2099, 12, 31); d = d.addDays(1)) {
            const int n = QvMonthPage::dayCycleNumber(d);
            // The cycle number counts from 1, stem and branch from 0, hence the n - 1. For 53 this
            // gives stem 52 % 10 = 2 and branch 52 % 12 = 4. Ten and twelve first coincide again
            // after sixty days, so the two remainders together fix the place in the cycle.
            if ((n - 1) % 10 != DayStem(d) || (n - 1) % 12 != DayBranch(d))
                QFAIL(qPrintable(d.toString(Qt::ISODate)));
        }
    }

    void dayCycleTables()
    {
        // The index is the month less one, and the expected value is the number of days before
        // that month in a common year, modulo 60. March has 31 + 28 = 59 days before it; December
        // has 334, which leaves 34.
        QCOMPARE(DayCycleMonthBase(2), qint16(59));
        QCOMPARE(DayCycleMonthBase(11), qint16(34));
        // Year base, month base and day of the month add up to the cycle number, modulo 60. Row 0
        // serves 1980, whose 1 January is 9 + 0 + 1 = 10. Row 44 serves 2024 with base 0, so its 1
        // January is number 1.
        QCOMPARE(DayCycleYearBase(0), qint16(9));
        QCOMPARE(DayCycleYearBase(21), qint16(0));
        QCOMPARE(DayCycleYearBase(44), qint16(0));
        QCOMPARE(DayCycleYearBase(79), qint16(4));
    }

    // Covers both directions of the distance between two cycle numbers and the aspects that follow
    // from it. The parity of the birth number decides the direction, and a second aspect of -1
    // means that the distance has just one.
    void aspectsOfDistance_data()
    {
        QTest::addColumn<QDate>("birth");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<int>("distance");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        // Born 1 Jan 1965, number 52 (even): the distance counts forward.
        QTest::newRow("same number") << QDate(1965, 1, 1) << QDate(1965, 3, 2) << 0 << 3 << 6;
        // The numbers are 52 and 54, so the forward distance is 54 - 52 = 2.
        QTest::newRow("even birth") << QDate(1965, 1, 1) << QDate(1965, 1, 3) << 2 << 0 << 5;
        // Born 2 Jan 1965, number 53 (odd): backward, 53 - 54 + 60.
        QTest::newRow("odd birth") << QDate(1965, 1, 2) << QDate(1965, 1, 3) << 59 << 6 << 8;
        // Nine days after number 52 the count has passed 60 and stands at 1, so the forward
        // distance needs the wrap: 1 - 52 + 60 = 9.
        QTest::newRow("single aspect") << QDate(1965, 1, 1) << QDate(1965, 1, 10) << 9 << 1 << -1;
    }
    void aspectsOfDistance()
    {
        QFETCH(QDate, birth);
        QFETCH(QDate, day);
        QFETCH(int, distance);
        QFETCH(int, first);
        QFETCH(int, second);
        QCOMPARE(dayCycleDifference(birth, day), distance);
        // The distance from the row can be used here because the comparison above has just shown
        // that dayCycleDifference returns the same value.
        const Aspects a = aspectsOf(distance);
        QCOMPARE(a.first, first);
        QCOMPARE(a.second, second);
    }

    // Every distance has an aspect and the table has the stated number of each kind.
    void aspectTableCoversTheCycle()
    {
        // Counts how often each kind of aspect occurs over the whole cycle, as first or as second
        // aspect alike. Sixty first aspects and 25 second ones make 85, which is also the sum of
        // the nine expected counts; a change to the aspect table has to keep the two figures in
        // step.
        int pairs = 0;
        int counts[AspectCount] = {};
        for (int r = 0; r < 60; ++r) {
            const Aspects a = aspectsOf(r);
            // The first aspect is used as an index straight away, so every distance must have one
            // from 0 to AspectCount - 1. The second may be -1 and is tested before it is counted.
            ++counts[a.first];
            if (a.second >= 0) {
                ++pairs;
                ++counts[a.second];
            }
        }
        QCOMPARE(pairs, 25);
        const int expected[AspectCount] = { 26, 6, 16, 6, 6, 5, 6, 3, 11 };
        for (int k = 0; k < AspectCount; ++k)
            QCOMPARE(counts[k], expected[k]);
        QCOMPARE(aspectCaption(8), QStringLiteral("Relaxing"));
        QCOMPARE(aspectText(2), QStringLiteral("Good Day for Finance and Wealth"));
        QCOMPARE(aspectText(7), QStringLiteral("Generally a Bad Day"));
    }

    // January 1965 for a person born on 1 January 1965: day t has number 51 + t.
    void aspectsOfAMonth_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        // The r in a row name is the distance. The birth number 52 is even, so the distance counts
        // forward and day t has r = t - 1. Day 10 has number 61, that is 1, and 1 - 52 + 60 = 9
        // agrees with this. Rows r 0, r 2 and r 9 repeat distances from aspectsOfDistance, this
        // time read through the month page.
        QTest::newRow("1: r 0") << 1 << 3 << 6;
        QTest::newRow("2: r 1") << 2 << 0 << -1;
        QTest::newRow("3: r 2") << 3 << 0 << 5;
        QTest::newRow("4: r 3") << 4 << 1 << 3;
        QTest::newRow("5: r 4") << 5 << 2 << -1;
        QTest::newRow("7: r 6") << 7 << 4 << 7;
        QTest::newRow("8: r 7") << 8 << 8 << -1;
        QTest::newRow("10: r 9") << 10 << 1 << -1;
        QTest::newRow("16: r 15") << 16 << 3 << 4;
        QTest::newRow("19: r 18") << 19 << 7 << -1;
        QTest::newRow("31: r 30") << 31 << 2 << 4;
    }
    void aspectsOfAMonth()
    {
        QFETCH(int, day);
        QFETCH(int, first);
        QFETCH(int, second);
        QvTestEnv env;
        const CalendarPage page = calendarPage(QDate(1965, 1, 1), QDate(1965, 1, 1), QDate(2026, 6, 15));
        // 1 January 1965 was a Friday: column 4.
        const CalendarCell &cell = page.cells[static_cast<size_t>((4 + day - 1) % 35)];
        // Checked first so that a shifted grid is reported as a wrong day and not as a wrong
        // aspect. Starting in column 4, day 31 falls in cell 4 + 30 = 34, the last of 35, so no
        // day of this month wraps.
        QCOMPARE(cell.day, day);
        QCOMPARE(cell.aspects.first, first);
        QCOMPARE(cell.aspects.second, second);
    }

    // The page has five weeks of seven cells, with Monday as column 0. A day's cell is first + day
    // - 1, modulo 35, so days that would need a sixth week go back to the top row. In August 2021,
    // which starts in column 6, day 30 comes to 35 and lands in cell 0, and day 31 lands in cell
    // 1. January 2021 just fits, as 4 + 30 = 34.
    void monthLayout_data()
    {
        QTest::addColumn<QDate>("month");
        QTest::addColumn<int>("first");
        QTest::addColumn<QStringList>("wrapped"); // days of a sixth week, day@cell
        QTest::addColumn<int>("lastDayCell");
        QTest::newRow("Monday, Feb 2021") << QDate(2021, 2, 1) << 0 << QStringList() << 27;
        QTest::newRow("Tuesday, Jun 2021") << QDate(2021, 6, 1) << 1 << QStringList() << 30;
        QTest::newRow("Wednesday, Sep 2021") << QDate(2021, 9, 1) << 2 << QStringList() << 31;
        QTest::newRow("Thursday, Jul 2021") << QDate(2021, 7, 1) << 3 << QStringList() << 33;
        QTest::newRow("Friday, Jan 2021") << QDate(2021, 1, 1) << 4 << QStringList() << 34;
        QTest::newRow("Saturday 31 days, May 2021") << QDate(2021, 5, 1) << 5 << QStringList { "31@0" } << 0;
        QTest::newRow("Sunday 30 days, Nov 2020") << QDate(2020, 11, 1) << 6 << QStringList { "30@0" } << 0;
        QTest::newRow("Sunday 31 days, Aug 2021") << QDate(2021, 8, 1) << 6 << QStringList { "30@0", "31@1" } << 1;
    }
    void monthLayout()
    {
        QFETCH(QDate, month);
        QFETCH(int, first);
        QFETCH(QStringList, wrapped);
        QFETCH(int, lastDayCell);
        QvTestEnv env;
        const CalendarPage page = calendarPage(month, QDate(1980, 5, 5), QDate(2026, 6, 15));
        QCOMPARE(firstCell(month), first);
        const QStringList days = occupied(page);
        // Ties the page to firstCell: the cell that holds day 1 must be the one the function
        // names.
        QCOMPARE(days.first(), QStringLiteral("1@%1").arg(first));
        QCOMPARE(calendarCell(month, month.daysInMonth()), lastDayCell);
        QStringList sixth;
        // Days that were not wrapped occupy cells from first upwards, so a smaller cell number
        // marks a wrapped day. The part after the @ is the cell. A day without a cell has an empty
        // string, which toInt reads as 0, so it too would turn up here in a month that does not
        // start on Monday.
        for (const QString &d : days) {
            if (d.section(QLatin1Char('@'), 1).toInt() < first)
                sixth << d;
        }
        QCOMPARE(sixth, wrapped);
        // Complements the list from occupied, which keeps one cell per day: a day shown twice
        // would pass unnoticed there but raises this count above the length of the month.
        int shown = 0;
        for (const CalendarCell &c : page.cells)
            shown += c.day > 0 ? 1 : 0;
        QCOMPARE(shown, month.daysInMonth());
    }

    // The slot says which mark a day gets: -1 none, 0 today, 1 New Year or a solar term, 2 a
    // holiday, 3 a birthday. Where several apply in these rows, the highest number wins, so a
    // birthday on Christmas Day gives 3. The tip still names them together, joined by a comma, and
    // puts Today in front. The today flag is separate from the slot, so it stays true when another
    // mark takes the slot.
    void dayMarks_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("isToday");
        QTest::addColumn<QString>("tip");
        const QDate today(2026, 6, 15);
        QTest::newRow("ordinary") << QDate(2026, 6, 16) << today << -1 << false << "";
        QTest::newRow("today") << today << today << 0 << true << "Today";
        QTest::newRow("today and birthday")
            << QDate(2026, 7, 9) << QDate(2026, 7, 9) << 3 << true << "Today : Ann's Birthday";
        QTest::newRow("new year") << QDate(2021, 2, 12) << today << 1 << false << "Chinese New Year";
        QTest::newRow("new year and birthday")
            << QDate(2024, 2, 10) << today << 3 << false << "Chinese New Year, Bo's Birthday";
        // The New Year of 2000 fell on Li Ch'un: the special day is not looked at.
        QTest::newRow("new year on a solar term") << QDate(2000, 2, 5) << today << 1 << false << "Chinese New Year";
        QTest::newRow("solar term") << QDate(2021, 2, 5) << today << 1 << false << "Li Ch'un : Beginning of Spring";
        QTest::newRow("holiday and birthday")
            << QDate(2026, 12, 25) << today << 3 << false << "Christmas Day, Ed's Birthday";
        QTest::newRow("today on a holiday")
            << QDate(2026, 7, 4) << QDate(2026, 7, 4) << 2 << true << "Today : Independence Day";
        QTest::newRow("two birthdays in directory order")
            << QDate(2026, 3, 3) << today << 3 << false << "Cy's Birthday, Di's Birthday";
        // None of the five people is born on 29 February, and the leap day carries no mark by
        // itself.
        QTest::newRow("29 February") << QDate(2024, 2, 29) << today << -1 << false << "";
    }
    void dayMarks()
    {
        QFETCH(QDate, day);
        QFETCH(QDate, today);
        QFETCH(int, slot);
        QFETCH(bool, isToday);
        QFETCH(QString, tip);
        QvTestEnv env;
        // The tips expect each name once, so the directory must be empty when the five are added
        // on each row. Their birth years differ from the years tested: a birthday is matched on
        // month and day. Cy goes in before Di, and the tip of 3 March lists them in that order.
        addPerson(QStringLiteral("Ann"), QDate(1980, 7, 9));
        addPerson(QStringLiteral("Bo"), QDate(1990, 2, 10));
        addPerson(QStringLiteral("Ed"), QDate(1975, 12, 25));
        addPerson(QStringLiteral("Cy"), QDate(1961, 3, 3));
        addPerson(QStringLiteral("Di"), QDate(1999, 3, 3));
        const DayMark m = dayMark(day, today);
        QCOMPARE(m.slot, slot);
        QCOMPARE(m.today, isToday);
        QCOMPARE(m.tip, tip);
        // The month page marks the day the same way.
        const QDate first(day.year(), day.month(), 1);
        // The birth date passed here serves the aspects, which this test does not compare, so it
        // can be the same for each row.
        const CalendarPage page = calendarPage(first, QDate(1965, 1, 1), today);
        const CalendarCell &cell = page.cells[static_cast<size_t>(calendarCell(first, day.day()))];
        QCOMPARE(cell.day, day.day());
        QCOMPARE(cell.mark.slot, slot);
        QCOMPARE(cell.mark.today, isToday);
        QCOMPARE(cell.mark.tip, tip);
    }

    // Upper and lower are trigram numbers and kingWen is the traditional number of the hexagram
    // they form. Trigram 3 is Ch'ien and 1 is K'un, so May with 3 over 3 is hexagram 1 and
    // November with 1 over 1 is hexagram 2. The term is the one solar term the caption names: in
    // February, May, August and November the start of a season, in the other months the later of
    // the month's two terms.
    void monthHexagram_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("kingWen");
        QTest::addColumn<QString>("term");
        QTest::newRow("Jan") << 1 << 1 << 2 << 19 << "Ta Han : Great Cold";
        QTest::newRow("Feb") << 2 << 1 << 3 << 11 << "Li Ch'un : Beginning of Spring";
        QTest::newRow("Mar") << 3 << 6 << 3 << 34 << "Ch'un Fen : Spring Equinox";
        QTest::newRow("Apr") << 4 << 2 << 3 << 43 << "Ku Yu : Grain Rain";
        QTest::newRow("May") << 5 << 3 << 3 << 1 << "Li Hsia : Summer Begins";
        QTest::newRow("Jun") << 6 << 3 << 7 << 44 << "Hsia Chih : Summer Solstice";
        QTest::newRow("Jul") << 7 << 3 << 5 << 33 << "Ta Shu : Great Heat";
        QTest::newRow("Aug") << 8 << 3 << 1 << 12 << "Li Ch'iu : Autumn Begins";
        QTest::newRow("Sep") << 9 << 7 << 1 << 20 << "Ch'iu Fen : Autumn Equinox";
        QTest::newRow("Oct") << 10 << 5 << 1 << 23 << "Shuang Chiang : Hoar Frost Descends";
        QTest::newRow("Nov") << 11 << 1 << 1 << 2 << "Li Tung : Winter Begins";
        QTest::newRow("Dec") << 12 << 1 << 6 << 24 << "Tung Chih : Winter Solstice";
    }
    void monthHexagram()
    {
        QFETCH(int, month);
        QFETCH(int, upper);
        QFETCH(int, lower);
        QFETCH(int, kingWen);
        QFETCH(QString, term);
        const MonthHexagram h = QvMonthPage::monthHexagram(month);
        QCOMPARE(h.upper, upper);
        QCOMPARE(h.lower, lower);
        // The hexagram field counts from 0, the King Wen numbers from 1.
        QCOMPARE(h.hexagram + 1, kingWen);
        // Checks the end of the caption alone; the hexagram name in front is compared for May in
        // monthHexagramTexts.
        QVERIFY(monthHexagramCaption(month).endsWith(QStringLiteral("  (") + term + QStringLiteral(")")));
    }

    void monthHexagramTexts()
    {
        QCOMPARE(monthHexagramCaption(5), QStringLiteral("Ch'ien : The Creative  (Li Hsia : Summer Begins)"));
        // The tip differs from the caption: it gives both solar terms of the month, separated by a
        // slash, and leaves out their Chinese names.
        QCOMPARE(monthHexagramTip(11), QStringLiteral("K'un : The Receptive  (Winter Begins / Slight Snow)"));
        // Two spaces separate the name from the bracketed terms, while single spaces occur inside
        // both parts. Splitting at the double space therefore leaves exactly the bracket.
        QCOMPARE(monthHexagramTip(1).section(QStringLiteral("  "), 1), QStringLiteral("(Slight Cold / Great Cold)"));
        QCOMPARE(trigramCaption(3).section(QStringLiteral(" : "), 0, 0), QStringLiteral("Ch'ien"));
    }

    // A double hour begins on an odd clock hour, and the fraction is the minutes gone since then
    // divided by 120. At 00:30 the hour that began at 23:00 has run 90 minutes, which gives 0.75.
    // At 22:54 it is 114 minutes from 21:00, or 0.95.
    void chineseHours_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("doubleHour");
        QTest::addColumn<double>("fraction");
        QTest::newRow("23:30") << 23 << 30 << 0 << 0.25;
        QTest::newRow("00:30") << 0 << 30 << 0 << 0.75;
        QTest::newRow("01:00") << 1 << 0 << 1 << 0.0;
        QTest::newRow("12:00, second hour of the Horse") << 12 << 0 << 6 << 0.5;
        QTest::newRow("22:54") << 22 << 54 << 11 << 0.95;
    }
    void chineseHours()
    {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(int, doubleHour);
        QFETCH(double, fraction);
        QCOMPARE(chineseHourOfClock(hour), doubleHour);
        // QCOMPARE allows doubles a small relative error. Around zero there is no such margin, so
        // the 01:00 row asks for a fraction of exactly 0.
        QCOMPARE(hourFraction(hour, minute), fraction);
    }

    // The Rat hour is the one that crosses midnight, so its end has a smaller clock hour than its
    // start.
    void hourTips()
    {
        QCOMPARE(hourTip(0), QStringLiteral("Hour of the Rat - 23:00 to 00:59"));
        QCOMPARE(hourTip(1), QStringLiteral("Hour of the Ox - 01:00 to 02:59"));
        QCOMPARE(hourTip(11), QStringLiteral("Hour of the Pig - 21:00 to 22:59"));
    }

    // Brings a date to the first of its month and holds it between January 1900 and December 2050.
    // The 1899 and 2051 rows land on the nearest end of that range.
    void boundsOfTheTables()
    {
        QCOMPARE(boundedMonth(QDate(1899, 12, 31)), QDate(1900, 1, 1));
        QCOMPARE(boundedMonth(QDate(1900, 1, 20)), QDate(1900, 1, 1));
        QCOMPARE(boundedMonth(QDate(2051, 1, 15)), QDate(2050, 12, 1));
        QCOMPARE(boundedMonth(QDate(2026, 6, 15)), QDate(2026, 6, 1));
    }

    // A December day of the Rat month (number 12) on a Chia day has star 0;
    // 31 January 1900 is the Ox month (1) on a Chia day: (1 - 0) mod 12.
    void activityStarOfADay()
    {
        QvTestEnv env;
        QCOMPARE(activityStar(QDate(1900, 12, 27)), 0);
        QCOMPARE(activityStar(QDate(1900, 1, 31)), 1);
        // 1 February 1900: stem 1 in the Ox month gives 0; 2 February, stem 2, gives 11.
        QCOMPARE(activityStar(QDate(1900, 2, 1)), 0);
        // Here 1 - 2 is -1, and the % operator of C++ would leave it negative; the star has to
        // come out as 11.
        QCOMPARE(activityStar(QDate(1900, 2, 2)), 11);
    }

    // The officer is the day's branch less the month's: 31 January 1900 is a
    // Ch'en day (4) of the Ox month (1); Li Ch'un 1900 fell on 5 February, when
    // the Tiger month (2) begins and the officer repeats.
    void dayOfficer_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<int>("officer");
        QTest::addColumn<QString>("name");
        QTest::newRow("31 Jan 1900") << QDate(1900, 1, 31) << 3 << "P'ing : Even";
        QTest::newRow("4 Feb 1900, last of the Ox month") << QDate(1900, 2, 4) << 7 << "Wei : Danger";
        QTest::newRow("5 Feb 1900, first of the Tiger month") << QDate(1900, 2, 5) << 7 << "Wei : Danger";
        QTest::newRow("6 Feb 1900") << QDate(1900, 2, 6) << 8 << "Ch'eng : Completion";
        QTest::newRow("10 Feb 1900, a Tiger day") << QDate(1900, 2, 10) << 0 << "Chien : Establish";
        QTest::newRow("21 Feb 1900") << QDate(1900, 2, 21) << 11 << "Pi : Shut";
        QTest::newRow("22 Feb 1900, Chien again") << QDate(1900, 2, 22) << 0 << "Chien : Establish";
        // In the Rat month the subtraction goes far below zero: the day's branch is 3, and 3 - 12
        // = -9 becomes 3 modulo 12.
        QTest::newRow("20 Dec 1900, Rat month 12") << QDate(1900, 12, 20) << 3 << "P'ing : Even";
    }
    void dayOfficer()
    {
        QFETCH(QDate, day);
        QFETCH(int, officer);
        QFETCH(QString, name);
        QvTestEnv env;
        QCOMPARE(QvMonthPage::dayOfficer(day), officer);
        QCOMPARE(DayOfficers(officer), name);
    }

    // A row gives the complete list of good activities but just the length and the beginning of
    // the bad ones, since that list can have 36 entries. Both lists must keep the order of the
    // activity table for these comparisons to hold.
    void activityLists_data()
    {
        QTest::addColumn<int>("officer");
        QTest::addColumn<QStringList>("good");
        QTest::addColumn<int>("badCount");
        QTest::addColumn<QStringList>("badSample"); // the first bad entries
        QTest::newRow("A") << 0
                           << QStringList { "Starting a Venture", "Business Dealings", "Going Shopping",
                                  "Selling and Trading", "Short Journeys (Car)", "Making Clothes" }
                           << 5
                           << QStringList { "Long Journeys (Plane)", "Building and Repairs", "Gardening and Digging",
                                  "Opening a Shop", "Using your Savings" };
        QTest::newRow("E") << 4
                           << QStringList { "Business Dealings", "Gardening and Digging", "Plumbing", "Cutting Plants",
                                  "Planting Seeds", "Wedding Organization" }
                           << 0 << QStringList();
        QTest::newRow("G") << 6 << QStringList { "Short Journeys (Car)", "Relaxing" } << 35
                           << QStringList { "Starting a Venture" };
        QTest::newRow("H") << 7 << QStringList { "Having a Party", "Relaxing" } << 36
                           << QStringList { "Starting a Venture" };
        QTest::newRow("L") << 11 << QStringList { "Funerals", "Writing Letters" } << 35
                           << QStringList { "Starting a Venture" };
        QTest::newRow("I bad for nothing") << 8 << QStringList() << 0 << QStringList();
    }
    void activityLists()
    {
        QFETCH(int, officer);
        QFETCH(QStringList, good);
        QFETCH(int, badCount);
        QFETCH(QStringList, badSample);
        const QStringList bad = badActivities(officer);
        // The row for officer 8 states no good activities, so that list is left out of the
        // comparison and the row checks the bad list alone.
        if (officer != 8)
            QCOMPARE(goodActivities(officer), good);
        QCOMPARE(bad.size(), badCount);
        // Compares as many leading entries as the row supplies. An empty sample matches trivially,
        // and there the count above does the checking.
        QCOMPARE(bad.mid(0, badSample.size()), badSample);
    }

    // The rows cover the four shades used and fit the lists tested above: the party on a day of
    // danger and the letters on a shut day are among the good activities of officers 7 and 11, and
    // the venture on a day of ruin heads the bad list of officer 6. Activities count from 0. The
    // shade is cast to int here and in the comparison, so the enum needs no column type of its
    // own.
    void activityShades_data()
    {
        QTest::addColumn<int>("officer");
        QTest::addColumn<int>("activity");
        QTest::addColumn<int>("shade");
        QTest::newRow("party on a day of danger is lucky") << 7 << 25 << int(Shade::Lucky);
        QTest::newRow("venture on a day of ruin") << 6 << 0 << int(Shade::VeryBad);
        QTest::newRow("letters on a shut day") << 11 << 30 << int(Shade::Lucky);
        QTest::newRow("car journey on a discard day") << 1 << 4 << int(Shade::Unlucky);
        QTest::newRow("venture on a full day") << 2 << 0 << int(Shade::Ordinary);
        QTest::newRow("relaxing on a shut day") << 11 << 36 << int(Shade::VeryBad);
    }
    void activityShades()
    {
        QFETCH(int, officer);
        QFETCH(int, activity);
        QFETCH(int, shade);
        QCOMPARE(int(activityShade(officer, activity)), shade);
    }

    // A day clashes with a person when its branch is opposite the branch of the birth year, six
    // places away in the circle of twelve. Rat is 0 and Horse 6, so the clash holds in either
    // direction, while a Snake day (5) is one short of it.
    void clash_data()
    {
        QTest::addColumn<QDate>("birth");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<bool>("clash");
        // 2 February 1900 is a Horse day (branch 6), 8 February a Rat day (0).
        QTest::newRow("Rat year on a Horse day") << QDate(1984, 6, 15) << QDate(1900, 2, 2) << true;
        QTest::newRow("Rat year on a Snake day") << QDate(1984, 6, 15) << QDate(1900, 2, 1) << false;
        QTest::newRow("Horse year on a Rat day") << QDate(1990, 6, 1) << QDate(1900, 2, 8) << true;
        QTest::newRow("birth before the first year") << QDate(1900, 1, 15) << QDate(1900, 2, 2) << false;
    }
    void clash()
    {
        QFETCH(QDate, birth);
        QFETCH(QDate, day);
        QFETCH(bool, clash);
        QvTestEnv env;
        QCOMPARE(clashes(birth, day), clash);
    }

    // Unlike the month page, this layout does not wrap, so a sixth week runs on past cell 34.
    // August 2021 starts in cell 6 and its 31 days end in cell 36; May starts in 5 and ends in 35.
    void almanacLayout_data()
    {
        QTest::addColumn<QDate>("month");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("Feb 2021 from Monday") << QDate(2021, 2, 1) << 0 << 27;
        QTest::newRow("Aug 2021 from Sunday") << QDate(2021, 8, 1) << 6 << 36;
        QTest::newRow("May 2021 from Saturday") << QDate(2021, 5, 1) << 5 << 35;
    }
    void almanacLayout()
    {
        QFETCH(QDate, month);
        QFETCH(int, first);
        QFETCH(int, last);
        QvTestEnv env;
        const AlmanacPage page = almanacPage(month, -1);
        QCOMPARE(page.first, first);
        // Walks the whole page, so blank cells before the first and after the last day are checked
        // as well: they must hold day 0.
        for (int c = 0; c < AlmanacCells; ++c) {
            const bool filled = c >= first && c <= last;
            QCOMPARE(page.cells[static_cast<size_t>(c)].day, filled ? c - first + 1 : 0);
        }
    }

    // The number n satisfies (n - 1) % 10 = stem and (n - 1) % 12 = branch; for stem 0 and branch
    // 4 that is 41, as 40 leaves 0 and 4. Ten and twelve are both even, so a stem and a branch of
    // different parity never meet in the cycle, and the answer is then 0.
    void sixtyCycle_data()
    {
        QTest::addColumn<int>("stem");
        QTest::addColumn<int>("branch");
        QTest::addColumn<int>("number");
        QTest::newRow("Chia Tzu") << 0 << 0 << 1;
        QTest::newRow("Chia Ch'en") << 0 << 4 << 41;
        QTest::newRow("Keng Tzu") << 6 << 0 << 37;
        QTest::newRow("Kuei Hai") << 9 << 11 << 60;
        QTest::newRow("parities differ") << 0 << 1 << 0;
    }
    void sixtyCycle()
    {
        QFETCH(int, stem);
        QFETCH(int, branch);
        QFETCH(int, number);
        QCOMPARE(sixtyCycleNumber(stem, branch), number);
    }

    // Solar years and months (the default settings).
    void pillarsOfADay_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QList<int>>("values"); // year stem, branch, cycle; month ...; day ...; Ki Y, M, H
        // The last three values are the Ki numbers. The house equals year - month + 5, brought
        // into 1 to 9: here 7 - 4 + 5 = 8, and for 28 February 2005 it is 4 - 8 + 5 = 1.
        QTest::newRow("15 Jun 1984") << QDate(1984, 6, 15) << QList<int> { 0, 0, 1, 6, 6, 7, 6, 4, 17, 7, 4, 8 };
        QTest::newRow("29 Feb 2004") << QDate(2004, 2, 29) << QList<int> { 0, 8, 21, 2, 2, 3, 4, 2, 15, 5, 2, 8 };
        QTest::newRow("28 Feb 2005") << QDate(2005, 2, 28) << QList<int> { 1, 9, 22, 4, 2, 15, 9, 7, 20, 4, 8, 1 };
    }
    void pillarsOfADay()
    {
        QFETCH(QDate, day);
        QFETCH(QList<int>, values);
        QvTestEnv env;
        const Pillars p = pillars(day);
        // The order must match the values in the rows. A failing list comparison names the index
        // that differs, which tells the field at fault.
        const QList<int> got { p.yearStem, p.yearBranch, p.yearCycle, p.monthStem, p.monthBranch, p.monthCycle,
            p.dayStem, p.dayBranch, p.dayCycle, p.kiYear, p.kiMonth, p.kiHouse };
        QCOMPARE(got, values);
    }

    // A year row begins at Li Ch'un, so 20 January 1900 still belongs to a year before the first
    // row, while 10 February is already in row 0. A yearRow of -1 tells the caller that no row
    // holds the day.
    void pillarsOutsideTheTables()
    {
        QvTestEnv env;
        QCOMPARE(pillars(QDate(1900, 1, 20)).yearRow, -1);
        QCOMPARE(pillars(QDate(2050, 6, 1)).yearRow, -1);
        QCOMPARE(pillars(QDate(1900, 2, 10)).yearRow, 0);
    }

    // The argument is the row of the year, 0 for 1900. The number falls by one each year and goes
    // from 1 back to 9, so it repeats after nine rows. Row 84 (1984) leaves 3 and gives 7, as in
    // pillarsOfADay.
    void kiYearNumbers()
    {
        QCOMPARE(kiYearNumber(0), 1);
        QCOMPARE(kiYearNumber(1), 9);
        QCOMPARE(kiYearNumber(8), 2);
        QCOMPARE(kiYearNumber(9), 1);
    }

    // A day the month does not have becomes its last day, 28 or 29 in February according to the
    // year; a day that exists is left alone.
    void dayInMonthKeepsTheDay()
    {
        QCOMPARE(dayInMonth(2005, 2, 29), QDate(2005, 2, 28));
        QCOMPARE(dayInMonth(2004, 2, 31), QDate(2004, 2, 29));
        QCOMPARE(dayInMonth(2026, 4, 30), QDate(2026, 4, 30));
    }

    // The star is the age modulo 9 and the god the age modulo 12: 46 gives 1 and 10, 24 gives 6
    // and 0. Someone born on 29 February becomes a year older on 1 March in a common year. A day
    // before the birth counts as age 0, not as a negative age, which would upset both remainders.
    void ageOnADay_data()
    {
        QTest::addColumn<QDate>("birth");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<int>("age");
        QTest::addColumn<int>("star");
        QTest::addColumn<int>("god");
        QTest::newRow("day before the birthday") << QDate(1980, 6, 15) << QDate(2026, 6, 14) << 45 << 0 << 9;
        QTest::newRow("on the birthday") << QDate(1980, 6, 15) << QDate(2026, 6, 15) << 46 << 1 << 10;
        QTest::newRow("29 Feb, common year, 28 Feb") << QDate(2000, 2, 29) << QDate(2001, 2, 28) << 0 << 0 << 0;
        QTest::newRow("29 Feb, common year, 1 Mar") << QDate(2000, 2, 29) << QDate(2001, 3, 1) << 1 << 1 << 1;
        QTest::newRow("before the birth") << QDate(2000, 2, 29) << QDate(1999, 1, 1) << 0 << 0 << 0;
        QTest::newRow("age 18") << QDate(2000, 1, 1) << QDate(2018, 1, 1) << 18 << 0 << 6;
        QTest::newRow("age 24") << QDate(2000, 1, 1) << QDate(2024, 12, 31) << 24 << 6 << 0;
    }
    void ageOnADay()
    {
        QFETCH(QDate, birth);
        QFETCH(QDate, day);
        QFETCH(int, age);
        QFETCH(int, star);
        QFETCH(int, god);
        QCOMPARE(ageOn(birth, day), age);
        QCOMPARE(luckyStar(age), star);
        QCOMPARE(luckyGod(age), god);
    }

    // A painting is reduced by one factor for both sides until it fits, and it is not enlarged.
    // For 8000 by 6000 the height alone would ask for 2/3, which still leaves it over 5000 wide;
    // the width asks for 3/8, the smaller factor, giving 3000 by 2250.
    void paintingFit_data()
    {
        QTest::addColumn<QSize>("natural");
        QTest::addColumn<QSize>("fitted");
        // Free space 3000 wide, 4000 high.
        QTest::newRow("too high") << QSize(3000, 6000) << QSize(2000, 4000);
        QTest::newRow("too high and too wide") << QSize(8000, 6000) << QSize(3000, 2250);
        QTest::newRow("too wide") << QSize(6000, 1500) << QSize(3000, 750);
        QTest::newRow("small keeps its size") << QSize(1000, 500) << QSize(1000, 500);
    }
    void paintingFit()
    {
        QFETCH(QSize, natural);
        QFETCH(QSize, fitted);
        QCOMPARE(QvPictures::fitPainting(natural, 3000, 4000), fitted);
    }
};

// Runs with a QCoreApplication, without a GUI. A test that creates a widget or a pixmap therefore
// cannot be added to this class.
QTEST_GUILESS_MAIN(TestMonthPage)
#include "tst_monthpage.moc"
