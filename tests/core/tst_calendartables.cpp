/*
 * Checks the calendar tables that FillCalendarYears writes: one row a year from 1900 to 2050,
 * followed by spare slots up to 200. The tables are filled once before the first test and after
 * that are mainly read, so the tests share one set of data. Some tests hold every row to a rule,
 * such as ascending New Years or plausible year lengths, and others compare chosen rows with
 * literal values. The two kinds complement each other: a rule finds a cell that doesn't fit its
 * neighbours, while a literal finds a wrong value that still looks plausible.
 */
#include <QtTest>

#include "QvCalendarTables.h"
#include "QvDates.h"

using namespace QvGlobal;

class TstCalendarTables : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once, before all the other slots, so no test should leave a table changed
    // for those after it.
    void initTestCase() { FillCalendarYears(); }

    void boundsAndCounts()
    {
        QCOMPARE(YearCount, qint16(151));
        QCOMPARE(YearNumbers.lbound(), 0);
        QCOMPARE(YearNumbers.ubound(), 200);
        QCOMPARE(YearAnimals.ubound(), 200);
        QCOMPARE(YearStems.ubound(), 200);
        QCOMPARE(NewYearDates.ubound(), 200);
        QCOMPARE(SpringStartDay.ubound(), 200);
        QCOMPARE(LeapMonths.ubound(), 200);
        QCOMPARE(MonthStartDays.ubound(), 200);
        // An index just outside either end must throw instead of returning a neighbouring or empty
        // value, because callers step to row + 1 and may hold a row of -1.
        QVERIFY_THROWS_EXCEPTION(QvRuntime::QvError, MonthStartDays(201));
        QVERIFY_THROWS_EXCEPTION(QvRuntime::QvError, NewYearDates(-1));
    }

    // The first spare slot is 151, directly after the closing row for 2050. An entry here would
    // mean that the fill ran past its last year.
    void spareSlotsStayEmpty()
    {
        for (int row = 151; row <= 200; ++row) {
            QCOMPARE(YearNumbers(row), qint16(0));
            QCOMPARE(YearAnimals(row), qint16(0));
            QCOMPARE(YearStems(row), qint16(0));
            QCOMPARE(SpringStartDay(row), qint16(0));
            QCOMPARE(LeapMonths(row), qint16(0));
            QCOMPARE(MonthStartDays(row), QString());
            QCOMPARE(NewYearDates(row), QvDates::zeroDate());
        }
    }

    // Other tests fill the tables again and again, so a second fill must overwrite the same slots
    // and not append. The date is kept in a local before the refill, to be compared with the new
    // contents.
    void fillingTwiceGivesTheSameRows()
    {
        const QDate ny = NewYearDates(84);
        FillCalendarYears();
        QCOMPARE(NewYearDates(84), ny);
        QCOMPARE(YearCount, qint16(151));
    }

    // Animals and stems are stored counting from 1 and follow from the row alone. Row 0 has animal
    // 1 and stem (0 + 6) mod 10 + 1 = 7; row 150 has animal 150 mod 12 + 1 = 7 and stem 156 mod 10
    // + 1 = 7.
    void ruleColumns()
    {
        for (int row = 0; row <= 150; ++row) {
            QCOMPARE(YearNumbers(row), qint16(1900 + row));
            QCOMPARE(YearAnimals(row), qint16(row % 12 + 1));
            QCOMPARE(YearStems(row), qint16((row + 6) % 10 + 1));
        }
        QCOMPARE(YearNumbers(150), qint16(2050));
        QCOMPARE(YearAnimals(150), qint16(7));
        QCOMPARE(YearStems(150), qint16(7));
        QCOMPARE(YearAnimals(0), qint16(1));
        QCOMPARE(YearStems(0), qint16(7));
    }

    void newYearsAscendInJanuaryOrFebruary()
    {
        for (int row = 0; row <= 150; ++row) {
            const QDate ny = NewYearDates(row);
            QVERIFY2(ny.year() == 1900 + row, qPrintable(QString::number(row)));
            QVERIFY2(ny.month() == 1 || ny.month() == 2, qPrintable(QString::number(row)));
            if (row > 0)
                QVERIFY2(NewYearDates(row - 1) < ny, qPrintable(QString::number(row)));
        }
        // Across the change to the astronomical rows.
        QCOMPARE(NewYearDates(124), QDate(2024, 2, 10));
        QCOMPARE(NewYearDates(125), QDate(2025, 1, 29));
    }

    // Twelve lunar months of about 29.5 days make some 354 days and thirteen make some 384. The
    // two permitted ranges don't overlap, so a leap month missing from the table, or entered in
    // the wrong year, shows up in the length. The loop stops at row 149 because each length needs
    // the next New Year.
    void leapMonthExactlyInLongYears()
    {
        for (int row = 0; row < 150; ++row) {
            const qint64 days = NewYearDates(row).daysTo(NewYearDates(row + 1));
            const QString where = QStringLiteral("%1: %2 days, leap %3").arg(1900 + row).arg(days).arg(LeapMonths(row));
            if (LeapMonths(row) != 0)
                QVERIFY2(days >= 383 && days <= 385, qPrintable(where));
            else
                QVERIFY2(days >= 353 && days <= 356, qPrintable(where));
            QVERIFY2(LeapMonths(row) >= 0 && LeapMonths(row) <= 11, qPrintable(where));
        }
    }

    void leapYearsLieTwoOrThreeYearsApart()
    {
        int previous = -1;
        for (int row = 0; row <= 150; ++row) {
            if (LeapMonths(row) == 0)
                continue;
            // The first leap year has nothing before it to measure from, so it only sets the
            // starting point.
            if (previous >= 0) {
                const int gap = row - previous;
                QVERIFY2(gap == 2 || gap == 3, qPrintable(QString::number(1900 + row)));
            }
            previous = row;
        }
    }

    // Each text holds one digit a month, January first, giving the day on which that month's solar
    // period starts. In 1984, with 645455777877, January starts on the 6th and February on the
    // 4th. A single digit is enough because all the starts fall from the 3rd to the 9th.
    void monthStartTexts()
    {
        for (int row = 0; row <= 150; ++row) {
            const QString t = MonthStartDays(row);
            QCOMPARE(t.size(), 12);
            for (QChar c : t)
                QVERIFY2(c >= QLatin1Char('3') && c <= QLatin1Char('9'), qPrintable(t));
            // The February start is the row's Li Ch'un.
            QCOMPARE(t.at(1).digitValue(), int(SpringStartDay(row)));
            QVERIFY(SpringStartDay(row) >= 3 && SpringStartDay(row) <= 5);
        }
    }

    // The month starts follow the sun from 1901 on: a solar term moves by less
    // than a day from one year to the next, and with a leap day every four years
    // between 1901 and 2050 it never falls later than four years before. The
    // first row keeps the values the earliest searches are worked from.
    void monthStartsFollowTheSun()
    {
        for (int row = 2; row <= 150; ++row) {
            for (int m = 0; m < 12; ++m) {
                const int day = MonthStartDays(row).at(m).digitValue();
                const QString where = QStringLiteral("%1, month %2").arg(1900 + row).arg(m + 1);
                QVERIFY2(qAbs(day - MonthStartDays(row - 1).at(m).digitValue()) <= 1, qPrintable(where));
                // Row 1 is the earliest used for comparison, so the four-year check can begin only
                // at row 5. December shows what it allows: the 7th in 2020 and the 6th in 2024
                // pass, while the reverse order would fail.
                if (row >= 5)
                    QVERIFY2(day <= MonthStartDays(row - 4).at(m).digitValue(), qPrintable(where));
            }
        }
    }

    // The columns are the New Year, the February start, the leap month and the twelve start days.
    // A leap month of 0 means that the year has none, and the spring column must equal the second
    // digit of the starts.
    void storedRows_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<QDate>("newYear");
        QTest::addColumn<int>("spring");
        QTest::addColumn<int>("leap");
        QTest::addColumn<QString>("starts");
        QTest::newRow("first") << 1900 << QDate(1900, 1, 31) << 5 << 8 << "555667888876";
        QTest::newRow("middle") << 1984 << QDate(1984, 2, 2) << 4 << 10 << "645455777877";
        QTest::newRow("2017 spring 3") << 2017 << QDate(2017, 1, 28) << 3 << 6 << "535455777877";
        QTest::newRow("2023 leap 2") << 2023 << QDate(2023, 1, 22) << 4 << 2 << "546566788887";
        // The rows from 1901 to 2024 that once held a wrong month start, Li Ch'un or leap month.
        QTest::newRow("1903 corrected") << 1903 << QDate(1903, 1, 29) << 5 << 5 << "657677899988";
        QTest::newRow("1906 corrected") << 1906 << QDate(1906, 1, 25) << 5 << 4 << "656666888988";
        QTest::newRow("1908 corrected") << 1908 << QDate(1908, 2, 2) << 5 << 0 << "756566788987";
        QTest::newRow("1910 corrected") << 1910 << QDate(1910, 2, 10) << 5 << 0 << "656666888988";
        QTest::newRow("1913 corrected") << 1913 << QDate(1913, 2, 6) << 4 << 0 << "646566888988";
        QTest::newRow("1914 corrected") << 1914 << QDate(1914, 1, 26) << 4 << 5 << "646566888988";
        QTest::newRow("1915 corrected") << 1915 << QDate(1915, 2, 14) << 5 << 0 << "656667889988";
        QTest::newRow("1916 corrected") << 1916 << QDate(1916, 2, 3) << 5 << 0 << "656566788887";
        QTest::newRow("1917 corrected") << 1917 << QDate(1917, 1, 23) << 4 << 2 << "646566888988";
        QTest::newRow("1919 corrected") << 1919 << QDate(1919, 2, 1) << 5 << 7 << "656667889988";
        QTest::newRow("1921 corrected") << 1921 << QDate(1921, 2, 8) << 4 << 0 << "646566888987";
        QTest::newRow("1922 corrected") << 1922 << QDate(1922, 1, 28) << 4 << 5 << "646566888988";
        QTest::newRow("1933 corrected") << 1933 << QDate(1933, 1, 26) << 4 << 5 << "646566788987";
        QTest::newRow("1936 corrected") << 1936 << QDate(1936, 1, 24) << 5 << 3 << "656566788877";
        QTest::newRow("1987 corrected") << 1987 << QDate(1987, 1, 29) << 4 << 6 << "646566788987";
        QTest::newRow("1989 corrected") << 1989 << QDate(1989, 2, 6) << 4 << 0 << "545556777877";
        QTest::newRow("1997 corrected") << 1997 << QDate(1997, 2, 7) << 4 << 0 << "545555777877";
        QTest::newRow("2006 corrected") << 2006 << QDate(2006, 1, 29) << 4 << 7 << "546556778877";
        QTest::newRow("2009 corrected") << 2009 << QDate(2009, 1, 26) << 4 << 5 << "545455777877";
        QTest::newRow("2014 corrected") << 2014 << QDate(2014, 1, 31) << 4 << 9 << "546556778877";
        QTest::newRow("2015 corrected") << 2015 << QDate(2015, 2, 19) << 4 << 0 << "646566788887";
        QTest::newRow("2019 corrected") << 2019 << QDate(2019, 2, 5) << 4 << 0 << "546566788887";
        QTest::newRow("2020 leap 4, corrected") << 2020 << QDate(2020, 1, 25) << 4 << 4 << "645455677877";
        QTest::newRow("2022 corrected") << 2022 << QDate(2022, 2, 1) << 4 << 0 << "545556777877";
        QTest::newRow("last given, corrected") << 2024 << QDate(2024, 2, 10) << 4 << 0 << "645455677876";
        QTest::newRow("2025") << 2025 << QDate(2025, 1, 29) << 3 << 6 << "535455777877";
        QTest::newRow("2033 leap 11") << 2033 << QDate(2033, 1, 31) << 3 << 11 << "535455777877";
        QTest::newRow("2035 none") << 2035 << QDate(2035, 2, 8) << 4 << 0 << "546556778877";
        QTest::newRow("2039 leap 5") << 2039 << QDate(2039, 1, 24) << 4 << 5 << "546556778877";
        QTest::newRow("2049") << 2049 << QDate(2049, 2, 2) << 3 << 0 << "535455677877";
        QTest::newRow("last") << 2050 << QDate(2050, 1, 23) << 3 << 3 << "535455777877";
    }

    void storedRows()
    {
        QFETCH(int, year);
        QFETCH(QDate, newYear);
        QFETCH(int, spring);
        QFETCH(int, leap);
        QFETCH(QString, starts);
        // Each table is indexed by years since 1900, so 1984 is read from row 84.
        const int row = year - 1900;
        QCOMPARE(NewYearDates(row), newYear);
        QCOMPARE(SpringStartDay(row), qint16(spring));
        QCOMPARE(LeapMonths(row), qint16(leap));
        QCOMPARE(MonthStartDays(row), starts);
    }

    // The total includes row 150, whose length can't be measured for lack of a following New Year.
    // The year 2050 has leap month 3, so it is one of the 56, and losing that entry would be
    // noticed here.
    void leapYearCount()
    {
        int leapYears = 0;
        for (int row = 0; row <= 150; ++row)
            leapYears += LeapMonths(row) != 0 ? 1 : 0;
        QCOMPARE(leapYears, 56);
    }
};

// As the class is declared in this source file, its meta-object code is included below the main,
// where the full declaration is already known.
QTEST_GUILESS_MAIN(TstCalendarTables)
#include "tst_calendartables.moc"
