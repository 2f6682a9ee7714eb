// Special days and activity stars: exact rows, the layout of the solar terms
// that calendar and compass readers rely on, and the two lookup rules.
#include <QtTest>

#include "QvSpecialDays.h"
#include "QvHelpers.h"
#include "QvTestSupport.h"

#include <set>

using namespace QvGlobal;

namespace {

// The solar term of a compass mountain, as the compass reading finds it.
int termOfMountain(int k)
{
    // Mountains 0 to 2 take the last three term rows, 39 to 41, and mountains 3 to 23 take rows 18
    // to 38. Mountain 12 gives 12 + 15 = 27, and mountain 2 gives 2 + 39 = 41. The argument is not
    // range checked, so callers must pass 0 to 23.
    return k <= 2 ? k + 39 : k + 15;
}
// The term that follows a term row.
int nextTerm(int row)
{
    // The term rows form a ring from 18 to 41, so the row after 41 is 18 again and not the spare
    // row 42.
    return row == 41 ? 18 : row + 1;
}

} // namespace

// The slots read global tables that initTestCase fills once, so they depend on that fill but not
// on one another. A slot whose name ends in _data supplies the rows for the slot of the same name
// without the ending, and the column names and types must match its QFETCH lines. The last slot
// fills the tables again and checks that nothing moved.
class TestSpecialDays : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Qt Test runs initTestCase before the other slots, so both tables are ready for their
        // lookups.
        FillSpecialDays();
        FillActivityStars();
    }

    void boundsAndCount()
    {
        // The 42 rows are 18 festivals in rows 0 to 17 and 24 solar terms in rows 18 to 41.
        QCOMPARE(SpecialDayCount, qint16(42));
        // Pointers let one loop check the three qint16 arrays. The names array holds QString, a
        // different type, so its bound is checked on its own below.
        for (const QvArray<qint16> *t : { &SpecialDayDays, &SpecialDayMonths, &SpecialDayKinds }) {
            QCOMPARE(t->lbound(), 0);
            QCOMPARE(t->ubound(), 50);
        }
        QCOMPARE(SpecialDayNames.ubound(), 50);
        // The arrays run to 50 while the filled rows stop at 41, so these nine rows must stay
        // blank. Code that walks the table should stop at SpecialDayCount, not at the upper bound.
        for (int row = 42; row <= 50; ++row) {
            QCOMPARE(SpecialDayNames(row), QString());
            QCOMPARE(SpecialDayDays(row), qint16(0));
            QCOMPARE(SpecialDayMonths(row), qint16(0));
            QCOMPARE(SpecialDayKinds(row), qint16(0));
        }
        QVERIFY_THROWS_EXCEPTION(QvRuntime::QvError, SpecialDayNames(51));
        QCOMPARE(ActivityStarTitles.ubound(), 12);
        QCOMPARE(ActivityStars.ubound(), 12);
        QCOMPARE(ActivityStarRatings.ubound(), 12);
        // The twelve stars fill rows 0 to 11. Row 12 exists and is blank, while row 13 is outside
        // the array and throws.
        QCOMPARE(ActivityStarTitles(12), QString());
        QCOMPARE(ActivityStars(12), QString());
        QCOMPARE(ActivityStarRatings(12), qint16(0));
        QVERIFY_THROWS_EXCEPTION(QvRuntime::QvError, ActivityStars(13));
    }

    void specialDayRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("kind");
        QTest::newRow("first") << 0 << "St Agnes' Eve" << 20 << 1 << 5;
        QTest::newRow("valentine") << 1 << "St Valentine's Day" << 14 << 2 << 5;
        QTest::newRow("ides") << 2 << "Ides of March" << 15 << 3 << 5;
        // Festival rows are not in date order: 1 March stands at row 3, after 15 March at row 2.
        // Only the term rows may be relied on for calendar order.
        QTest::newRow("david") << 3 << "St David's Day" << 1 << 3 << 2;
        QTest::newRow("patrick") << 4 << "St Patrick's Day" << 17 << 3 << 2;
        QTest::newRow("george") << 5 << "St George's Day" << 23 << 4 << 2;
        QTest::newRow("andrew") << 6 << "St Andrew's Day" << 30 << 11 << 2;
        QTest::newRow("bonfire") << 9 << "Guy Fawkes Night" << 5 << 11 << 5;
        QTest::newRow("new year") << 11 << "New Year's Day" << 1 << 1 << 2;
        QTest::newRow("fools") << 13 << "All Fool's Day" << 1 << 4 << 5;
        QTest::newRow("walpurgis") << 14 << "Walpurgis Night" << 30 << 4 << 5;
        QTest::newRow("may day") << 15 << "May Day : Beltane" << 1 << 5 << 5;
        QTest::newRow("saints") << 16 << "All Saint's Day" << 1 << 11 << 5;
        QTest::newRow("last festival") << 17 << "Saturnalia" << 19 << 12 << 5;
        QTest::newRow("li ch'un") << 18 << "Li Ch'un : Beginning of Spring" << 5 << 2 << 1;
        QTest::newRow("middle term") << 29 << "Ta Shu : Great Heat" << 24 << 7 << 1;
        QTest::newRow("hoar frost") << 35 << "Shuang Chiang : Hoar Frost Descends" << 24 << 10 << 1;
        QTest::newRow("solstice") << 39 << "Tung Chih : Winter Solstice" << 22 << 12 << 1;
        QTest::newRow("last") << 41 << "Ta Han : Great Cold" << 21 << 1 << 1;
    }
    void specialDayRows()
    {
        QFETCH(int, row);
        QFETCH(QString, name);
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(int, kind);
        QCOMPARE(SpecialDayNames(row), name);
        // The tables hold qint16 and the test columns hold int, so the value is converted to give
        // QCOMPARE matching types.
        QCOMPARE(int(SpecialDayDays(row)), day);
        QCOMPARE(int(SpecialDayMonths(row)), month);
        QCOMPARE(int(SpecialDayKinds(row)), kind);
    }

    void everyRowIsARealUniqueDate()
    {
        // A set drops duplicates, so its size equals the row count only when no two rows share a
        // day and month. A lookup by date can then match one row at most.
        std::set<QPair<int, int>> dates;
        for (int row = 0; row < SpecialDayCount; ++row) {
            // 2024 is a leap year, so an entry for 29 February would still count as a real date.
            // The message carries the row number, since a loop failure would not show it
            // otherwise.
            QVERIFY2(
                QDate(2024, SpecialDayMonths(row), SpecialDayDays(row)).isValid(), qPrintable(QString::number(row)));
            dates.insert({ SpecialDayMonths(row), SpecialDayDays(row) });
            QVERIFY(!SpecialDayNames(row).isEmpty());
            const int kind = SpecialDayKinds(row);
            // Row 18 is where the solar terms start; from there the kind is 1, and before it the
            // kind is 2 or 5.
            if (row >= 18) {
                QCOMPARE(kind, 1);
                QCOMPARE(SpecialDayNames(row).count(QStringLiteral(" : ")), 1);
                // Together with the check above, this means the single colon is the spaced one, so
                // splitting a term name at the colon is unambiguous.
                QCOMPARE(SpecialDayNames(row).count(QLatin1Char(':')), 1);
            } else {
                QVERIFY(kind == 2 || kind == 5);
            }
        }
        // Adding a row, or giving two rows the same date, changes this number.
        QCOMPARE(int(dates.size()), 42);
    }

    // Two terms a month in yearly order: month m at rows 2m + 14 and 2m + 15, January at 40 and 41.
    void solarTermLayout_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("first");
        // January breaks the pattern: 2 * 1 + 14 would be 16, which is a festival row, so its pair
        // sits at the end of the table. February gives 2 * 2 + 14 = 18, the first term row.
        QTest::newRow("January") << 1 << 40;
        QTest::newRow("February") << 2 << 18;
        QTest::newRow("June") << 6 << 26;
        QTest::newRow("December") << 12 << 38;
    }
    void solarTermLayout()
    {
        QFETCH(int, month);
        QFETCH(int, first);
        QCOMPARE(int(SpecialDayMonths(first)), month);
        QCOMPARE(int(SpecialDayMonths(first + 1)), month);
        // Within a month the earlier term comes first, as the calendar order of the rows requires.
        QVERIFY(SpecialDayDays(first) < SpecialDayDays(first + 1));
    }

    void solarTermsFollowTheYear()
    {
        // The loop starts at February because the formula does not hold for January. Months 2 to
        // 12 cover rows 18 to 39.
        for (int month = 2; month <= 12; ++month) {
            QCOMPARE(int(SpecialDayMonths(2 * month + 14)), month);
            QCOMPARE(int(SpecialDayMonths(2 * month + 15)), month);
        }
        // Row order is calendar order from Li Ch'un round to Ta Han.
        for (int row = 18; row < 41; ++row) {
            // Rows 40 and 41 fall in January, so they are dated in the following year. At row 39
            // this compares 22 December 2001 with a January date in 2002; with a single year the
            // order would appear to run backwards.
            const QDate a(row < 40 ? 2001 : 2002, SpecialDayMonths(row), SpecialDayDays(row));
            const QDate b(row + 1 < 40 ? 2001 : 2002, SpecialDayMonths(row + 1), SpecialDayDays(row + 1));
            QVERIFY2(a < b, qPrintable(QString::number(row)));
        }
    }

    void mountainTerms_data()
    {
        QTest::addColumn<int>("mountain");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::newRow("Tzu, North") << 0 << 39 << "Tung Chih : Winter Solstice";
        // Mountains 2 and 3 lie on either side of the jump in the mapping, from row 41 back to row
        // 18.
        QTest::newRow("Ch'ou") << 2 << 41 << "Ta Han : Great Cold";
        QTest::newRow("Ken") << 3 << 18 << "Li Ch'un : Beginning of Spring";
        QTest::newRow("Wu, South") << 12 << 27 << "Hsia Chih : Summer Solstice";
        QTest::newRow("Jen") << 23 << 38 << "Ta Hsueh : Great Snow";
    }
    void mountainTerms()
    {
        QFETCH(int, mountain);
        QFETCH(int, row);
        QFETCH(QString, name);
        QCOMPARE(termOfMountain(mountain), row);
        QCOMPARE(SpecialDayNames(row), name);
    }

    // Walking round the compass walks round the year: each mountain has the next term.
    void mountainTermsFormACycle()
    {
        // Rows 18 to 41 are exactly 24, so 24 distinct rows within that range mean that no term is
        // left without a mountain.
        std::set<int> rows;
        for (int k = 0; k < 24; ++k) {
            const int row = termOfMountain(k);
            QVERIFY(row >= 18 && row <= 41);
            rows.insert(row);
            // The remainder closes the circle: after mountain 23 at row 38 comes mountain 0 at row
            // 39. The table's own wrap falls elsewhere, between mountains 2 and 3, where nextTerm
            // turns 41 into 18.
            QCOMPARE(termOfMountain((k + 1) % 24), nextTerm(row));
        }
        QCOMPARE(int(rows.size()), 24);
        QCOMPARE(nextTerm(termOfMountain(2)), 18);
        // Mountain 6 maps to row 21 and mountain 18 to row 33, half a circle apart. The
        // comparisons also show that the text helpers return the parts without the spaces around
        // the colon.
        QCOMPARE(TextAfterColon(SpecialDayNames(termOfMountain(6))), QStringLiteral("Spring Equinox"));
        QCOMPARE(TextBeforeColon(SpecialDayNames(termOfMountain(18))), QStringLiteral("Ch'iu Fen"));
    }

    void findSpecialDay_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("row");
        QTest::newRow("Li Ch'un") << 5 << 2 << 18;
        QTest::newRow("New Year's Day") << 1 << 1 << 11;
        // 20 January and 21 January are neighbouring dates at opposite ends of the table, so the
        // lookup has to match the day exactly and search as far as row 41.
        QTest::newRow("first row") << 20 << 1 << 0;
        QTest::newRow("last row") << 21 << 1 << 41;
        // A date without an entry gives -1, so callers must test for a negative row before
        // indexing the tables.
        QTest::newRow("29 February") << 29 << 2 << -1;
        QTest::newRow("ordinary day") << 10 << 6 << -1;
        // The spare rows hold day 0 of month 0; they are never found.
        QTest::newRow("spare rows") << 0 << 0 << -1;
    }
    void findSpecialDay()
    {
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(int, row);
        QCOMPARE(int(SpecialDayRow(day, month)), row);
    }

    void noDateFindsASpareRow()
    {
        // Walks the 366 days of 2024, so 29 February is included.
        for (QDate d(2024, 1, 1); d.year() == 2024; d = d.addDays(1)) {
            const int row = SpecialDayRow(d.day(), d.month());
            QVERIFY(row < 42);
            // A row that is found must hold the date that was asked for; a negative result means
            // there is nothing to compare.
            if (row >= 0) {
                QCOMPARE(int(SpecialDayDays(row)), d.day());
                QCOMPARE(int(SpecialDayMonths(row)), d.month());
            }
        }
    }

    void activityStarRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("rating");
        QTest::newRow("first") << 0 << "The Editor"
                               << "Prosperous and Wealthy Star : Good for Creative Skills in Art, Design and "
                                  "Literature or Publishing"
                               << 4;
        // This text ends in a full stop, unlike the other three sampled here, and the exact
        // comparison keeps it that way.
        QTest::newRow("lecturer, full stop") << 4 << "The Lecturer"
                                             << "Guidance Star : Good for Teaching, Training, Administration, "
                                                "Planning, Broadcasting and the Media."
                                             << 3;
        QTest::newRow("middle") << 6 << "The Musician"
                                << "Wise Star : Good for Perception, Enthusiasm and Adaptability in Learning, the "
                                   "Arts or Business"
                                << 3;
        QTest::newRow("last") << 11 << "The Craftsman"
                              << "Building Star : Good for Practical Projects, Construction, Manufacture, "
                                 "Invention or Arts and Crafts and Design"
                              << 3;
    }
    void activityStarRows()
    {
        QFETCH(int, row);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(int, rating);
        QCOMPARE(ActivityStarTitles(row), title);
        QCOMPARE(ActivityStars(row), text);
        QCOMPARE(int(ActivityStarRatings(row)), rating);
    }

    void activityStarForms()
    {
        // Listed in row order, so moving a star without its rating fails here.
        const QList<int> ratings = { 4, 3, 3, 2, 3, 2, 3, 2, 2, 4, 2, 3 };
        for (int row = 0; row < 12; ++row) {
            const QString s = ActivityStars(row);
            QCOMPARE(s.count(QLatin1Char(':')), 1);
            // The ending has no trailing space, so the part before the colon must come back
            // trimmed; the next check needs the same of the part after it.
            QVERIFY(TextBeforeColon(s).endsWith(QLatin1String(" Star")));
            QVERIFY(TextAfterColon(s).startsWith(QLatin1String("Good for ")));
            QVERIFY(ActivityStarTitles(row).startsWith(QLatin1String("The ")));
            QCOMPARE(int(ActivityStarRatings(row)), ratings.at(row));
        }
    }

    void activityStarRow_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("stem");
        QTest::addColumn<int>("row");
        // The expected rows equal month minus stem, wrapped into 0 to 11. Here 3 - 5 = -2 wraps to
        // 10; a plain C++ remainder would leave it at -2.
        QTest::newRow("month 3, stem 5") << 3 << 5 << 10;
        QTest::newRow("month 12, stem 0") << 12 << 0 << 0;
        QTest::newRow("month 0, stem 0") << 0 << 0 << 0;
        // The largest step below zero in this list: 0 - 9 = -9 wraps to 3, the same row as month
        // 12 with stem 9.
        QTest::newRow("month 0, stem 9") << 0 << 9 << 3;
        QTest::newRow("month 12, stem 9") << 12 << 9 << 3;
        QTest::newRow("month 11, stem 0") << 11 << 0 << 11;
        QTest::newRow("month 9, stem 9") << 9 << 9 << 0;
    }
    void activityStarRow()
    {
        QFETCH(int, month);
        QFETCH(int, stem);
        QFETCH(int, row);
        QCOMPARE(int(ActivityStarRow(month, stem)), row);
    }

    void activityStarRowAlwaysFilled()
    {
        // Tries the 130 pairs of months 0 to 12 and stems 0 to 9. The result must stay at or below
        // 11, because row 12 of the star tables is blank.
        for (int month = 0; month <= 12; ++month)
            for (int stem = 0; stem <= 9; ++stem) {
                const int row = ActivityStarRow(month, stem);
                QVERIFY(row >= 0 && row <= 11);
                QVERIFY(!ActivityStars(row).isEmpty());
                // Months 0 and 12 are twelve apart, so they must lead to the same star for a given
                // stem.
                if (month == 0)
                    QCOMPARE(int(ActivityStarRow(12, stem)), row);
            }
    }

    void refillLeavesTheSameContents()
    {
        // These are copies taken before the refill, so they keep the old text for comparison when
        // the tables are written again.
        const QString name = SpecialDayNames(35);
        const QString star = ActivityStars(8);
        FillSpecialDays();
        FillActivityStars();
        // A fill that appended rows instead of starting over would raise the count above 42 and
        // put text in row 42, which is checked below.
        QCOMPARE(SpecialDayCount, qint16(42));
        QCOMPARE(SpecialDayNames(35), name);
        QCOMPARE(ActivityStars(8), star);
        QCOMPARE(SpecialDayNames(42), QString());
    }
};

QTEST_GUILESS_MAIN(TestSpecialDays)
#include "tst_specialdays.moc"
