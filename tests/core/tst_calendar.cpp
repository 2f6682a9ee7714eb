/*
 * Checks the calendar arithmetic against hand-picked dates and against rules that hold over the
 * whole table range. The functions under test take a date, but several also depend on shared
 * globals: the filled tables and the settings CalYear and AstroKi. The tests that use those
 * settings therefore build a QvTestEnv, fill the tables, set the two values and only then call the
 * function. Most cases are data-driven: a function ending in _data lists the inputs and expected
 * numbers, and the slot of the same name runs once for each row. Two lookups also leave a result
 * in a global, LastLookupYear or CyclePosition, which is read straight after the call.
 */
#include <QtTest>

#include "QvCalendar.h"
#include "QvCalendarTables.h"
#include "QvFortuneTables.h"
#include "QvGlobal.h"
#include "QvSymbolTables.h"
#include "QvTestSupport.h"

using namespace QvGlobal;

namespace {
// The settings the calendar reads, set for one case.
void useSettings(int calYear, int astroKi)
{
    // In these cases a CalYear of 0 selects solar years and 1 selects lunar years. An AstroKi of 1
    // fixes the start of the solar year on 4 February, while 0 and 2 both take the start day
    // stored for that year.
    CalYear = static_cast<qint16>(calYear);
    AstroKi = static_cast<qint16>(astroKi);
}

// The tables are globals shared by all the tests, so they are filled again rather than trusted to
// be as an earlier case left them. A function that reads a new table needs its fill call here.
void fillTables()
{
    FillCalendarYears();
    FillAnimalTables();
    FillElementTables();
    FillFlyingStarCharts();
}
} // namespace

// The private slots are found by name through the meta-object. A slot whose name ends in _data
// feeds the slot without that ending, so the two must be renamed together.
class TstCalendar : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and again for each data row. The slots that
    // never call fillTables() themselves, such as the palace and year name tests, depend on it.
    void init() { fillTables(); }

    // A row is the year minus 1900, less one when the date lies before that year's start. So 3
    // February 1984 with a fixed start on the 4th gives 84 - 1 = 83. The answer is -1 when no row
    // from 0 to 149 holds the date; row 150 serves only as the end of row 149.
    void yearIndex_data()
    {
        QTest::addColumn<int>("calYear");
        QTest::addColumn<int>("astroKi");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("row");
        // Solar years from 4 February.
        QTest::newRow("day before Li Ch'un 1984") << 0 << 1 << QDate(1984, 2, 3) << 83;
        QTest::newRow("Li Ch'un 1984") << 0 << 1 << QDate(1984, 2, 4) << 84;
        QTest::newRow("before the first row") << 0 << 1 << QDate(1900, 2, 3) << -1;
        QTest::newRow("first solar day, fixed") << 0 << 1 << QDate(1900, 2, 4) << 0;
        QTest::newRow("last day of row 149") << 0 << 1 << QDate(2050, 2, 3) << 149;
        QTest::newRow("row 150 only closes") << 0 << 1 << QDate(2050, 2, 4) << -1;
        QTest::newRow("year 1850") << 0 << 1 << QDate(1850, 6, 1) << -1;
        QTest::newRow("year 2051") << 0 << 1 << QDate(2051, 6, 1) << -1;
        // Lunar years from the New Year.
        QTest::newRow("lunar eve of New Year 1984") << 1 << 1 << QDate(1984, 2, 1) << 83;
        QTest::newRow("lunar New Year 1984") << 1 << 1 << QDate(1984, 2, 2) << 84;
        QTest::newRow("lunar before 1900") << 1 << 1 << QDate(1900, 1, 30) << -1;
        QTest::newRow("lunar New Year 1900") << 1 << 1 << QDate(1900, 1, 31) << 0;
        QTest::newRow("lunar last day") << 1 << 1 << QDate(2050, 1, 22) << 149;
        QTest::newRow("lunar New Year 2050") << 1 << 1 << QDate(2050, 1, 23) << -1;
        QTest::newRow("lunar ignores AstroKi") << 1 << 0 << QDate(1984, 2, 2) << 84;
        QTest::newRow("lunar 2025 corrected New Year") << 1 << 1 << QDate(2025, 1, 29) << 125;
        QTest::newRow("lunar eve of 2025") << 1 << 1 << QDate(2025, 1, 28) << 124;
        // Solar years from each row's own Li Ch'un.
        QTest::newRow("own: row 1 to the 5th") << 0 << 0 << QDate(1902, 2, 4) << 1;
        // The fixed start and the stored start can disagree in either direction. The year 1902
        // begins on 5 February, a day later than the fixed rule, and 2021 begins on the 3rd, a day
        // earlier, so both sides of each edge are listed.
        QTest::newRow("own: row 2 from the 5th") << 0 << 0 << QDate(1902, 2, 5) << 2;
        QTest::newRow("own: 1900 starts on the 5th") << 0 << 0 << QDate(1900, 2, 4) << -1;
        QTest::newRow("own: 5 Feb 1900") << 0 << 0 << QDate(1900, 2, 5) << 0;
        QTest::newRow("own: 2021 starts on the 3rd") << 0 << 0 << QDate(2021, 2, 3) << 121;
        QTest::newRow("own: 2 Feb 2021") << 0 << 0 << QDate(2021, 2, 2) << 120;
        QTest::newRow("own: 2050 starts on the 3rd") << 0 << 0 << QDate(2050, 2, 3) << -1;
        QTest::newRow("own: 2 Feb 2050") << 0 << 0 << QDate(2050, 2, 2) << 149;
        QTest::newRow("AstroKi 2 uses own days") << 0 << 2 << QDate(1902, 2, 4) << 1;
        QTest::newRow("invalid date") << 0 << 1 << QDate() << -1;
    }

    void yearIndex()
    {
        // The order matters: the environment first, then the tables, then the settings, so that
        // nothing set up earlier can replace the values this row is meant to test.
        QvTestEnv env;
        fillTables();
        QFETCH(int, calYear);
        QFETCH(int, astroKi);
        QFETCH(QDate, date);
        QFETCH(int, row);
        useSettings(calYear, astroKi);
        QCOMPARE(int(YearIndex(date)), row);
        // An invalid date has no year to compare with, so only the returned row is checked for it.
        if (date.isValid())
            QCOMPARE(int(LastLookupYear), date.year());
    }

    void yearIndexSetsLastLookupYearEvenWhenNotFound()
    {
        QvTestEnv env;
        useSettings(0, 1);
        // Starting from 0 makes sure that the year found afterwards was written by this call and
        // is not left over from an earlier lookup.
        LastLookupYear = 0;
        QCOMPARE(YearIndex(QDate(2050, 2, 4)), qint16(-1));
        QCOMPARE(LastLookupYear, qint16(2050));
        QCOMPARE(YearIndex(QDate(1899, 12, 31)), qint16(-1));
        QCOMPARE(LastLookupYear, qint16(1899));
    }

    // Months are numbered by their branch: 2 is the Tiger, 1 the Ox, and the Rat is 0 or 12. Mode
    // 0 follows CalYear, mode 1 uses fixed solar start days, and mode 2 uses the year's stored
    // solar start days even under the lunar setting. A 0 is also the answer for a date that can't
    // be placed, so it doesn't by itself mean the Rat month.
    void chineseMonth_data()
    {
        QTest::addColumn<int>("calYear");
        QTest::addColumn<int>("astroKi");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("month");
        QTest::newRow("own days: Feb 1900 starts on the 5th") << 0 << 1 << QDate(1900, 2, 4) << 0 << 1;
        QTest::newRow("own days: Tiger month") << 0 << 1 << QDate(1900, 2, 5) << 0 << 2;
        QTest::newRow("fixed days: Feb starts on the 4th") << 0 << 1 << QDate(1900, 2, 4) << 1 << 2;
        // A date before its month's start day belongs to the month before. The fixed start in July
        // is the 8th, so 7 July gives 6; in October it is the 9th, so 8 October gives 9.
        QTest::newRow("fixed days: 8 Jul") << 0 << 1 << QDate(1984, 7, 7) << 1 << 6;
        QTest::newRow("fixed days: 9 Oct") << 0 << 1 << QDate(1984, 10, 8) << 1 << 9;
        QTest::newRow("mode 2: own days") << 0 << 1 << QDate(1900, 2, 4) << 2 << 1;
        QTest::newRow("mode -1: own days") << 0 << 1 << QDate(1900, 2, 4) << -1 << 1;
        QTest::newRow("lunar setting, mode 1: fixed solar") << 1 << 1 << QDate(1900, 2, 4) << 1 << 2;
        QTest::newRow("lunar setting, mode 2: own solar") << 1 << 1 << QDate(1900, 2, 4) << 2 << 1;
        // The year 2051 has no filled row and so no stored start days, and the plain month of the
        // date comes back: 1 January gives 1. The fixed days need no row, which is why the same
        // date in mode 1 gives 0.
        QTest::newRow("2051 keeps its month") << 0 << 1 << QDate(2051, 6, 1) << 0 << 6;
        QTest::newRow("2051 keeps January") << 0 << 1 << QDate(2051, 1, 1) << 0 << 1;
        QTest::newRow("2051 mode 2") << 0 << 1 << QDate(2051, 12, 31) << 2 << 12;
        QTest::newRow("2051 fixed days") << 0 << 1 << QDate(2051, 1, 1) << 1 << 0;
        QTest::newRow("2052 gives 0") << 0 << 1 << QDate(2052, 6, 15) << 0 << 0;
        QTest::newRow("1899 gives 0") << 0 << 1 << QDate(1899, 6, 15) << 1 << 0;
        QTest::newRow("invalid gives 0") << 0 << 1 << QDate() << 0 << 0;
        // Lunar months counted from the New Year (31 Jan 1900, no leap before month 8).
        QTest::newRow("lunar New Year") << 1 << 1 << QDate(1900, 1, 31) << 0 << 2;
        // These four rows mark the edges of the count. Days 0 to 30 after the New Year are still
        // the first counted month, days 31 to 59 the second, and day 60 opens the third. The
        // result is one more than the count because the first month is the Tiger, number 2.
        QTest::newRow("lunar 30 days on") << 1 << 1 << QDate(1900, 3, 2) << 0 << 2;
        QTest::newRow("lunar 31 days on") << 1 << 1 << QDate(1900, 3, 3) << 0 << 3;
        QTest::newRow("lunar 59 days on") << 1 << 1 << QDate(1900, 3, 31) << 0 << 3;
        QTest::newRow("lunar 60 days on") << 1 << 1 << QDate(1900, 4, 1) << 0 << 4;
        // 2020 repeats month 4: counted months 4 and 5 share a branch.
        QTest::newRow("leap 4: counted month 4") << 1 << 1 << QDate(2020, 1, 25).addDays(100) << 0 << 5;
        QTest::newRow("leap 4: counted month 5") << 1 << 1 << QDate(2020, 1, 25).addDays(130) << 0 << 5;
        // Past the repeated month the extra one is no longer added. Counted month 6 is therefore 6
        // itself, and the last day, in counted month 13, wraps to 13 - 12 = 1, the Ox.
        QTest::newRow("leap 4: counted month 6") << 1 << 1 << QDate(2020, 1, 25).addDays(160) << 0 << 6;
        QTest::newRow("leap 4: last day") << 1 << 1 << QDate(2021, 2, 11) << 0 << 1;
        // 2033 repeats month 11: the last two counted months are the Rat and the Ox.
        QTest::newRow("leap 11: counted month 12") << 1 << 1 << QDate(2033, 1, 31).addDays(340) << 0 << 0;
        QTest::newRow("leap 11: counted month 13") << 1 << 1 << QDate(2033, 1, 31).addDays(370) << 0 << 1;
        QTest::newRow("lunar outside the tables") << 1 << 1 << QDate(1900, 1, 30) << 0 << 0;
        QTest::newRow("lunar after the tables") << 1 << 1 << QDate(2050, 1, 23) << 0 << 0;
    }

    void chineseMonth()
    {
        QvTestEnv env;
        fillTables();
        QFETCH(int, calYear);
        QFETCH(int, astroKi);
        QFETCH(QDate, date);
        QFETCH(int, mode);
        QFETCH(int, month);
        useSettings(calYear, astroKi);
        QCOMPARE(int(ChineseMonth(date, mode)), month);
    }

    // The Rat month straddles the change of calendar year, so it is 12 in December and 0 in
    // January. The stored January starts are never earlier than the 3rd, so 1 January comes before
    // the start in every year, whichever mode is used.
    void solarYearEndsAndStartsInTheRatMonth()
    {
        QvTestEnv env;
        fillTables();
        useSettings(0, 1);
        for (int year = 1900; year <= 2050; ++year) {
            for (int mode : { 0, 1, 2 }) {
                QCOMPARE(int(ChineseMonth(QDate(year, 12, 31), mode)), 12);
                QCOMPARE(int(ChineseMonth(QDate(year, 1, 1), mode)), 0);
            }
        }
    }

    // Stems run from 0 to 9 and branches from 0 to 11, each moving one step a day. From 31 January
    // 1900 (0 and 4) to 1 January 2000 is 36494 days: the stem is 36494 mod 10 = 4 and the branch
    // (4 + 36494) mod 12 = 6. Earlier dates count backwards and must still wrap into range, as 30
    // January 1900 does with 9 and 3.
    void dayStemAndBranch_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("stem");
        QTest::addColumn<int>("branch");
        QTest::newRow("31 Jan 1900") << QDate(1900, 1, 31) << 0 << 4;
        QTest::newRow("30 Jan 1900") << QDate(1900, 1, 30) << 9 << 3;
        QTest::newRow("1 Jan 1900") << QDate(1900, 1, 1) << 0 << 10;
        QTest::newRow("1 Jan 1800") << QDate(1800, 1, 1) << 6 << 2;
        QTest::newRow("1 Jan 2000") << QDate(2000, 1, 1) << 4 << 6;
        QTest::newRow("New Year 2024") << QDate(2024, 2, 10) << 0 << 4;
        QTest::newRow("year 1") << QDate(1, 1, 1) << 5 << 3;
    }

    // No settings are made here: the expected values are the same in both calendars, and the dates
    // reach well outside the table years.
    void dayStemAndBranch()
    {
        QFETCH(QDate, date);
        QFETCH(int, stem);
        QFETCH(int, branch);
        QCOMPARE(int(DayStem(date)), stem);
        QCOMPARE(int(DayBranch(date)), branch);
    }

    // The month stem moves one step a month and wraps after 9. From Tiger 1900 with 4, the Rat
    // month is ten steps on, (4 + 10) mod 10 = 4, the Ox gives 5 and Tiger 1901 gives 6. The
    // December and January parts of one Rat month must share a stem, although their month numbers
    // are 12 and 0.
    void monthStem_data()
    {
        QTest::addColumn<int>("calYear");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("stem");
        QTest::newRow("Tiger 1900 solar") << 0 << QDate(1900, 2, 10) << 4;
        QTest::newRow("Tiger 1900 lunar") << 1 << QDate(1900, 2, 10) << 4;
        QTest::newRow("Ox month, solar") << 0 << QDate(1900, 1, 20) << 3;
        QTest::newRow("Rat month Dec 1900, solar") << 0 << QDate(1900, 12, 20) << 4;
        QTest::newRow("Rat month Jan 1901, solar") << 0 << QDate(1901, 1, 3) << 4;
        QTest::newRow("Tiger 1901 solar") << 0 << QDate(1901, 2, 20) << 6;
        // The year 1900 has a leap month, yet its last month is only eleven steps from the Tiger:
        // (4 + 11) mod 10 = 5. The repeated month shares its stem with the month it repeats.
        QTest::newRow("last lunar month 1900") << 1 << QDate(1901, 2, 18) << 5;
        QTest::newRow("lunar New Year 1901") << 1 << QDate(1901, 2, 19) << 6;
    }

    void monthStem()
    {
        QvTestEnv env;
        fillTables();
        QFETCH(int, calYear);
        QFETCH(QDate, date);
        QFETCH(int, stem);
        useSettings(calYear, 1);
        QCOMPARE(int(MonthStem(date)), stem);
    }

    // Every day of the tables, in both calendars: months stay in range, each
    // month's stem and branch stay a pair of the sixty cycle, and stems and
    // branches move on together, one step a month.
    void sweep_data()
    {
        QTest::addColumn<int>("calYear");
        QTest::addColumn<int>("astroKi");
        QTest::newRow("solar, fixed Li Ch'un") << 0 << 1;
        QTest::newRow("solar, own Li Ch'un") << 0 << 0;
        QTest::newRow("lunar") << 1 << 1;
        QTest::newRow("lunar, own Li Ch'un") << 1 << 0;
    }

    void sweep()
    {
        QvTestEnv env;
        fillTables();
        QFETCH(int, calYear);
        QFETCH(int, astroKi);
        useSettings(calYear, astroKi);
        // Solar months use both 0 and 12 for the Rat, while lunar months write it only as 0, so 11
        // is their highest number.
        const int maxMonth = calYear != 0 ? 11 : 12;
        // The range runs from the lunar New Year of row 0 to the day before the New Year of row
        // 150, so in lunar mode every day swept belongs to a row.
        const QDate first(1900, 1, 31);
        const QDate last(2050, 1, 22);
        int previousBranch = -1;
        int previousStem = -1;
        int previousRow = -1;
        bool rowsStarted = false;
        for (QDate d = first; d <= last; d = d.addDays(1)) {
            // The loop is a single data row covering some 150 years, so the failure message has to
            // name the day.
            const QString where = QvDates::format(d, QStringLiteral("d mmm yyyy"));
            const int m = ChineseMonth(d, 0);
            QVERIFY2(m >= 0 && m <= maxMonth, qPrintable(where));
            // Taking the remainder joins 12 and 0 into one branch; otherwise 1 January would look
            // like a change of month in the solar calendar.
            const int branch = m % 12;
            const int stem = MonthStem(d);
            QVERIFY2(stem >= 0 && stem <= 9, qPrintable(where));
            // Ten stems and twelve branches stepping together always keep the same parity, so only
            // pairs with an even difference occur in the sixty cycle. An odd difference means that
            // one of the two has slipped a step.
            QVERIFY2((stem - branch) % 2 == 0, qPrintable(where));
            if (previousBranch >= 0) {
                // Within a month the stem may not change. This also covers a leap month, which
                // repeats the branch before it and must therefore repeat its stem too.
                if (branch == previousBranch) {
                    QVERIFY2(stem == previousStem, qPrintable(where));
                } else {
                    QVERIFY2(branch == (previousBranch + 1) % 12, qPrintable(where));
                    QVERIFY2(stem == (previousStem + 1) % 10, qPrintable(where));
                }
            }
            previousBranch = branch;
            previousStem = stem;

            const int ds = DayStem(d);
            const int db = DayBranch(d);
            QVERIFY2((ds - db) % 2 == 0, qPrintable(where));

            // Rows follow one another without gap or overlap.
            const int row = YearIndex(d);
            // In solar mode the sweep begins a few days before row 0 opens, so -1 is accepted at
            // first. Once a row has been seen, a later -1 would be a hole in the tables and fails.
            if (row >= 0) {
                if (rowsStarted)
                    QVERIFY2(row == previousRow || row == previousRow + 1, qPrintable(where));
                rowsStarted = true;
                previousRow = row;
            } else {
                QVERIFY2(!rowsStarted, qPrintable(where));
            }
            // A lunar year begins exactly on its New Year.
            if (calYear != 0) {
                // The upper edge needs the New Year of the next row, and for row 149 that is the
                // closing row 150.
                QVERIFY2(NewYearDates(row) <= d && d < NewYearDates(row + 1), qPrintable(where));
                // It opens with the Tiger month and closes with the Ox month: no month
                // is left out and none is counted past the twelfth (or the leap month).
                if (d == NewYearDates(row))
                    QVERIFY2(m == 2, qPrintable(where));
                if (d.addDays(1) == NewYearDates(row + 1))
                    QVERIFY2(m == 1, qPrintable(where));
            }
        }
        // The last day swept, 22 January 2050, comes before the start of 2050 in all the settings,
        // so the rows must have climbed to 149 and no further.
        QCOMPARE(previousRow, 149);
    }

    // The Ki number for M falls by one each year within 1 to 9: row 84 gives 7, and row 100 gives
    // 7 - 16 = -9, which wraps to 9. For F it rises: row 9 gives 5, and row 84 gives 5 + 75 = 80,
    // which wraps to 8. Kua is the same number, except that a 5 becomes 2 for M and 8 for F.
    void kiAndKua_data()
    {
        QTest::addColumn<int>("calYear");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("sex");
        QTest::addColumn<int>("ki");
        QTest::addColumn<int>("kua");
        QTest::newRow("row 84 M") << 0 << QDate(1984, 6, 15) << "M" << 7 << 7;
        QTest::newRow("row 84 F") << 0 << QDate(1984, 6, 15) << "F" << 8 << 8;
        QTest::newRow("row 100 M") << 0 << QDate(2000, 6, 15) << "M" << 9 << 9;
        QTest::newRow("row 100 F") << 0 << QDate(2000, 6, 15) << "F" << 6 << 6;
        QTest::newRow("row 5 M: 5 becomes 2") << 0 << QDate(1905, 6, 15) << "M" << 5 << 2;
        QTest::newRow("row 9 F: 5 becomes 8") << 0 << QDate(1909, 6, 15) << "F" << 5 << 8;
        QTest::newRow("row 5 no sex: 5 stays") << 0 << QDate(1905, 6, 15) << "" << 5 << 5;
        QTest::newRow("row 5 X: 5 stays") << 0 << QDate(1905, 6, 15) << "X" << 5 << 5;
        // The sex is compared exactly, so only a capital F takes the rising count; f and X follow
        // the count for M. Neither X nor a missing sex gets the replacement for 5.
        QTest::newRow("lower-case f counts as male") << 0 << QDate(1984, 6, 15) << "f" << 7 << 7;
        QTest::newRow("solar: 3 Feb 1984 is row 83") << 0 << QDate(1984, 2, 3) << "M" << 8 << 8;
        QTest::newRow("lunar: 3 Feb 1984 is row 84") << 1 << QDate(1984, 2, 3) << "M" << 7 << 7;
        // A date without a row still gets an answer: 4 for F and 2 for the others. A caller can't
        // tell these from real results, so it has to check the year lookup if the difference
        // matters.
        QTest::newRow("outside the tables M") << 0 << QDate(1850, 6, 15) << "M" << 2 << 2;
        QTest::newRow("outside the tables F") << 0 << QDate(2060, 6, 15) << "F" << 4 << 4;
        QTest::newRow("outside the tables X") << 0 << QDate(1900, 1, 1) << "X" << 2 << 2;
        QTest::newRow("lunar outside F") << 1 << QDate(2050, 1, 23) << "F" << 4 << 4;
        QTest::newRow("invalid date") << 0 << QDate() << "M" << 2 << 2;
    }

    void kiAndKua()
    {
        QvTestEnv env;
        fillTables();
        QFETCH(int, calYear);
        QFETCH(QDate, date);
        QFETCH(QString, sex);
        QFETCH(int, ki);
        QFETCH(int, kua);
        useSettings(calYear, 1);
        for (int kiSex : { 0, -1 }) {
            KiSex = static_cast<qint16>(kiSex); // the windows choose the sex text; the numbers ignore it
            QCOMPARE(int(KiNumber(date, sex)), ki);
            QCOMPARE(int(KuaNumber(date, sex)), kua);
        }
    }

    // The numbers repeat every nine years, so this range meets a 5 for each sex many times over. 1
    // June 2050 has no row and checks the fallback values instead.
    void kuaIsNeverFiveForMOrF()
    {
        QvTestEnv env;
        fillTables();
        useSettings(0, 1);
        for (int year = 1900; year <= 2050; ++year) {
            QVERIFY(KuaNumber(QDate(year, 6, 1), QStringLiteral("M")) != 5);
            QVERIFY(KuaNumber(QDate(year, 6, 1), QStringLiteral("F")) != 5);
        }
    }

    // The year star picks the Tiger month's star: 8 for 1, 4 and 7; 2 for 2, 5 and 8; 5 for 3, 6
    // and 9. Each later month is one lower, wrapping from 1 to 9. For year star 1 the Ox is eleven
    // months on: 8 - 11 = -3, which wraps to 6.
    void monthStar_data()
    {
        QTest::addColumn<int>("calYear");
        QTest::addColumn<int>("astroKi");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("yearStar");
        QTest::addColumn<int>("star");
        QTest::newRow("1: Tiger") << 0 << 1 << QDate(1984, 2, 15) << 1 << 8;
        QTest::newRow("1: Ox") << 0 << 1 << QDate(1984, 1, 20) << 1 << 6;
        QTest::newRow("1: Rat in December") << 0 << 1 << QDate(1984, 12, 20) << 1 << 7;
        // The star depends only on the month and the year star passed in, not on the date's own
        // year, so both ends of the Rat month give 7.
        QTest::newRow("1: Rat in January") << 0 << 1 << QDate(1984, 1, 3) << 1 << 7;
        QTest::newRow("1: Hare") << 0 << 1 << QDate(1984, 3, 20) << 1 << 7;
        QTest::newRow("4: Tiger") << 0 << 1 << QDate(1984, 2, 15) << 4 << 8;
        QTest::newRow("7: Tiger") << 0 << 1 << QDate(1984, 2, 15) << 7 << 8;
        QTest::newRow("2: Tiger") << 0 << 1 << QDate(1984, 2, 15) << 2 << 2;
        QTest::newRow("2: Hare wraps to 1") << 0 << 1 << QDate(1984, 3, 20) << 2 << 1;
        QTest::newRow("2: Dragon wraps to 9") << 0 << 1 << QDate(1984, 4, 20) << 2 << 9;
        QTest::newRow("5: Tiger") << 0 << 1 << QDate(1984, 2, 15) << 5 << 2;
        QTest::newRow("8: Tiger") << 0 << 1 << QDate(1984, 2, 15) << 8 << 2;
        QTest::newRow("3: Tiger") << 0 << 1 << QDate(1984, 2, 15) << 3 << 5;
        QTest::newRow("6: Ox") << 0 << 1 << QDate(1984, 1, 20) << 6 << 3;
        QTest::newRow("9: Rat") << 0 << 1 << QDate(1984, 12, 20) << 9 << 4;
        QTest::newRow("other star: Tiger") << 0 << 1 << QDate(1984, 2, 15) << 0 << 9;
        // 4 Feb 1900: Tiger by the fixed days, still Ox by the year's own (from the 5th).
        QTest::newRow("fixed days") << 0 << 1 << QDate(1900, 2, 4) << 1 << 8;
        QTest::newRow("own days") << 0 << 0 << QDate(1900, 2, 4) << 1 << 6;
        QTest::newRow("AstroKi 2: own days") << 0 << 2 << QDate(1900, 2, 4) << 1 << 6;
        QTest::newRow("lunar setting, fixed days") << 1 << 1 << QDate(1900, 2, 4) << 1 << 8;
        QTest::newRow("lunar setting, own days") << 1 << 0 << QDate(1900, 2, 4) << 1 << 6;
        // Lunar 1984 New Year on 2 Feb would give the Tiger; solar months say Ox.
        QTest::newRow("lunar setting still solar") << 1 << 1 << QDate(1984, 2, 2) << 1 << 6;
    }

    void monthStar()
    {
        QvTestEnv env;
        fillTables();
        QFETCH(int, calYear);
        QFETCH(int, astroKi);
        QFETCH(QDate, date);
        QFETCH(int, yearStar);
        QFETCH(int, star);
        useSettings(calYear, astroKi);
        QCOMPARE(int(MonthStar(date, yearStar)), star);
    }

    // The palace is star - centre + 5, brought back into 1 to 9, with 5 as the centre. Star 9 in
    // chart 1 gives 9 - 1 + 5 = 13, so palace 4. A star outside 1 to 9 is in no palace and gives
    // 0.
    void starPalace_data()
    {
        QTest::addColumn<int>("star");
        QTest::addColumn<int>("centre");
        QTest::addColumn<int>("palace");
        QTest::newRow("5 in 5") << 5 << 5 << 5;
        QTest::newRow("1 in 1 stands in the centre") << 1 << 1 << 5;
        QTest::newRow("9 in 1 stands South East") << 9 << 1 << 4;
        QTest::newRow("2 in 1 stands North West") << 2 << 1 << 6;
        QTest::newRow("9 in 9 stands in the centre") << 9 << 9 << 5;
        QTest::newRow("no such star") << 10 << 5 << 0;
        QTest::newRow("star 0") << 0 << 3 << 0;
    }

    void starPalace()
    {
        QFETCH(int, star);
        QFETCH(int, centre);
        QFETCH(int, palace);
        QCOMPARE(int(StarPalace(star, centre)), palace);
    }

    void starPalaceWithCentreFiveIsTheStar()
    {
        for (int star = 1; star <= 9; ++star)
            QCOMPARE(int(StarPalace(star, 5)), star);
    }

    // The set drops duplicates, so nine entries from nine stars mean that no two share a palace.
    // The check for 0 is needed as well, since one star not found would still leave nine different
    // values.
    void starPalaceFindsEveryStarInEveryChart()
    {
        for (int centre = 1; centre <= 9; ++centre) {
            QSet<int> palaces;
            for (int star = 1; star <= 9; ++star)
                palaces.insert(StarPalace(star, centre));
            QCOMPARE(palaces.size(), 9);
            QVERIFY(!palaces.contains(0));
            QCOMPARE(int(StarPalace(centre, centre)), 5);
        }
    }

    // The position in the sixty cycle is (row + 36) mod 60 + 1. Row 84 gives 120 mod 60 + 1 = 1,
    // row 23 gives 59 + 1 = 60, and row 150 gives 186 mod 60 + 1 = 7.
    void cycleYearName_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("position");
        QTest::newRow("1984 animal first") << 84 << "Rat on the Roof" << 1;
        QTest::newRow("1900") << 0 << QString() << 37;
        QTest::newRow("1923") << 23 << QString() << 60;
        QTest::newRow("2050 (closing row)") << 150 << QString() << 7;
    }

    void cycleYearName()
    {
        QFETCH(int, row);
        QFETCH(QString, name);
        QFETCH(int, position);
        // The call also sets CyclePosition, so it has to come before the position is compared.
        const QString result = CycleYearName(row);
        QCOMPARE(int(CyclePosition), position);
        if (!name.isEmpty()) {
            QCOMPARE(result, name);
            return;
        }
        // The phrase and the animal, joined in the order the phrase's blank shows.
        const QString phrase = CyclePhrases(position - 1);
        // Both the cycle position and the stored animal count from 1, while the name tables count
        // from 0, hence the two subtractions.
        const QString animal = AnimalNames(YearAnimals(row) - 1);
        QCOMPARE(result, phrase.startsWith(QLatin1Char(' ')) ? animal + phrase : phrase + animal);
    }

    void cycleYearNamePhraseFirst()
    {
        // A phrase without a leading blank comes before the animal.
        for (int row = 0; row <= 150; ++row) {
            const QString result = CycleYearName(row);
            const QString phrase = CyclePhrases(CyclePosition - 1);
            const QString animal = AnimalNames(YearAnimals(row) - 1);
            // Every text starts and ends with an empty one, so without this check an empty phrase
            // would pass the comparison below.
            QVERIFY(!phrase.isEmpty());
            if (phrase.startsWith(QLatin1Char(' ')))
                QVERIFY(result.startsWith(animal));
            else
                QVERIFY2(result.startsWith(phrase) && result.endsWith(animal), qPrintable(result));
        }
    }

    // The age is the difference in years, less one until the birthday's month and day are reached.
    // Someone born on 29 February turns a year older on 1 March in a common year. Adding years
    // with QDate would move that birthday to 28 February, a day too early for these rows. The
    // times at 0:00 and 23:59 show that the hour plays no part.
    void getAge_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDate>("birth");
        QTest::addColumn<int>("age");
        const QDate leapBirth(2000, 2, 29);
        QTest::newRow("29 Feb: 28 Feb next year") << QDateTime(QDate(2001, 2, 28), QTime(23, 59)) << leapBirth << 0;
        QTest::newRow("29 Feb: 1 Mar next year") << QDateTime(QDate(2001, 3, 1), QTime(0, 0)) << leapBirth << 1;
        QTest::newRow("29 Feb: 28 Feb of a leap year") << QDateTime(QDate(2004, 2, 28), QTime(12, 0)) << leapBirth << 3;
        QTest::newRow("29 Feb: its own day") << QDateTime(QDate(2004, 2, 29), QTime(0, 0)) << leapBirth << 4;
        QTest::newRow("on the birthday") << QDateTime(QDate(2026, 6, 15), QTime(0, 0)) << QDate(1984, 6, 15) << 42;
        QTest::newRow("day before the birthday")
            << QDateTime(QDate(2026, 6, 14), QTime(23, 59)) << QDate(1984, 6, 15) << 41;
        QTest::newRow("born today") << QDateTime(QDate(2026, 6, 15), QTime(10, 0)) << QDate(2026, 6, 15) << 0;
        QTest::newRow("born 31 Dec, 1 Jan") << QDateTime(QDate(2026, 1, 1), QTime(10, 0)) << QDate(2025, 12, 31) << 0;
        QTest::newRow("born 1900") << QDateTime(QDate(2026, 6, 15), QTime(10, 0)) << QDate(1900, 1, 31) << 126;
    }

    void getAge()
    {
        QFETCH(QDateTime, now);
        QFETCH(QDate, birth);
        QFETCH(int, age);
        // The environment is given the moment to use as the present, so the expected ages don't
        // change with the day on which the tests are run.
        QvTestEnv env(now);
        QCOMPARE(int(GetAge(birth)), age);
    }

    void elementOfNumber_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("element");
        // The position in this list is the number and the value is an element index, in the order
        // checked by elementIndex: 0 Wood, 1 Fire, 2 Earth, 3 Metal, 4 Water. Numbers outside 1 to
        // 9 give 0, the same as Wood.
        const int expected[] = { 0, 4, 2, 0, 0, 2, 3, 3, 2, 1, 0 };
        for (int n = 0; n <= 10; ++n)
            QTest::addRow("%d", n) << n << expected[n];
        QTest::newRow("-1") << -1 << 0;
    }

    void elementOfNumber()
    {
        QFETCH(int, number);
        QFETCH(int, element);
        QCOMPARE(int(ElementOfNumber(number)), element);
    }

    void elementIndex_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::newRow("Wood") << "Wood" << 0;
        QTest::newRow("Fire") << "Fire" << 1;
        QTest::newRow("Earth") << "Earth" << 2;
        QTest::newRow("Metal") << "Metal" << 3;
        QTest::newRow("Water") << "Water" << 4;
        // Names must match exactly, including capitals and blanks. One that isn't recognised gives
        // 0, so the result alone doesn't tell it from Wood.
        QTest::newRow("lower case") << "water" << 0;
        QTest::newRow("blank before") << " Water" << 0;
        QTest::newRow("empty") << "" << 0;
    }

    void elementIndex()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        QCOMPARE(int(ElementIndex(name)), index);
    }
};

// The tests need no window, so this main creates only a core application. The class is declared in
// a source file, so its meta-object code has to be included after it, or the program won't link.
QTEST_GUILESS_MAIN(TstCalendar)
#include "tst_calendar.moc"
