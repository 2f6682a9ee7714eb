// The run-time behaviours the data model relies on.
#include <QtTest>

#include <climits>
#include <limits>

#include "QvDates.h"
#include "QvRuntime.h"
#include "QvTestSupport.h"

using namespace QvRuntime;

// Checks the limits and edge cases of bounded arrays, 16-bit arithmetic, rounding, modulo, colour
// and twip conversion, and date texts. Qt Test runs the private slots in turn; one ending in _data
// fills a table, and its namesake then runs once per row, fetching the columns by name and type.
// Errors are expected as QvError, told apart by number. The slots share no data, except that the
// locale test changes the process-wide default locale and sets it again at its end.
class TestRuntime : public QObject {
    Q_OBJECT
private slots:
    void arrayBounds()
    {
        // Both bounds are inclusive: 0 to 4 makes five elements, so index 4 is valid and ubound()
        // is the last index, not the size. An element never written reads 0.
        QvArray<int> a(0, 4);
        a(4) = 7;
        QCOMPARE(a(4), 7);
        QCOMPARE(a(0), 0);
        QCOMPARE(a.ubound(), 4);
        try {
            a(5) = 1;
            // Reached only if the write raised no error.
            QFAIL("no error for index 5");
        } catch (const QvError &e) {
            QCOMPARE(e.number(), int(ErrSubscript));
            QCOMPARE(e.description(), QStringLiteral("Subscript out of range"));
        }
        QVERIFY_THROWS_EXCEPTION(QvError, a(-1));
        // Lower and upper bound of each dimension in turn: 0 to 2, then 1 to 3. So b(2, 0) fails
        // below the second dimension and b(3, 1) above the first.
        QvArray2<QString> b(0, 2, 1, 3);
        b(2, 3) = QStringLiteral("x");
        QCOMPARE(b(2, 3), QStringLiteral("x"));
        QVERIFY_THROWS_EXCEPTION(QvError, b(2, 0));
        QVERIFY_THROWS_EXCEPTION(QvError, b(3, 1));
    }

    void int16Overflow()
    {
        // A result exactly at either end of the 16-bit range still counts as fitting; one step
        // further must throw.
        QCOMPARE(add16(32766, 1), qint16(32767));
        QCOMPARE(sub16(-32767, 1), qint16(-32768));
        QVERIFY_THROWS_EXCEPTION(QvError, add16(32767, 1));
        // Both factors fit in 16 bits, but 200 x 200 = 40000 is over 32767, so the product has to
        // be checked before it is narrowed.
        QVERIFY_THROWS_EXCEPTION(QvError, mul16(200, 200));
        try {
            toInt16(40000);
        } catch (const QvError &e) {
            QCOMPARE(e.number(), int(ErrOverflow));
        }
    }

    void rounding_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        // The pair 2.5 and 3.5 pins the rule down: rounding halves up would give 3 for the first,
        // and cutting off the fraction would give 3 for the second.
        QTest::newRow("2.5 to even") << 2.5 << 2;
        QTest::newRow("3.5 to even") << 3.5 << 4;
        QTest::newRow("-2.5 to even") << -2.5 << -2;
        QTest::newRow("-3.5 to even") << -3.5 << -4;
        QTest::newRow("2.4 down") << 2.4 << 2;
        QTest::newRow("2.6 up") << 2.6 << 3;
        // Rounding down would give -1 here.
        QTest::newRow("-0.4 to zero") << -0.4 << 0;
    }
    void rounding()
    {
        QFETCH(double, value);
        QFETCH(int, expected);
        QCOMPARE(roundHalfEven(value), static_cast<long long>(expected));
    }

    // Values no integer holds are an overflow error, never a cast of nan or 1e19.
    void roundingOutOfRange_data()
    {
        QTest::addColumn<double>("value");
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("inf") << std::numeric_limits<double>::infinity();
        QTest::newRow("-inf") << -std::numeric_limits<double>::infinity();
        QTest::newRow("1e19") << 1e19;
        QTest::newRow("-1e19") << -1e19;
        // The first double above the long long range. LLONG_MAX converted to double rounds up to
        // this same value, so a plain "greater than LLONG_MAX" test would let it through.
        QTest::newRow("2^63") << 9223372036854775808.0;
    }
    void roundingOutOfRange()
    {
        QFETCH(double, value);
        try {
            roundHalfEven(value);
            QFAIL("no error");
        } catch (const QvError &e) {
            QCOMPARE(e.number(), int(ErrOverflow));
        }
        // 77 is a marker: a refused value must leave the output as it was, even with the widest
        // limits.
        long long out = 77;
        QVERIFY(!roundHalfEvenWithin(value, LLONG_MIN, LLONG_MAX, out));
        QCOMPARE(out, 77LL);
    }

    void roundingWithin_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<int>("expected");
        QTest::newRow("inside") << 4.0 << true << 4;
        // The limits, -1 to 11 in the test below, apply to the rounded value: 11.5 becomes 12 and
        // is refused, while 10.5 becomes 10 and fits. For refused rows the expected 0 is just what
        // the output held before the call.
        QTest::newRow("11.5 rounds to 12, outside") << 11.5 << false << 0;
        QTest::newRow("10.5 rounds to 10, inside") << 10.5 << true << 10;
        QTest::newRow("-1.5 rounds to -2, outside") << -1.5 << false << 0;
        QTest::newRow("-0.5 rounds to 0") << -0.5 << true << 0;
        QTest::newRow("twenty digits") << 99999999999999999999.0 << false << 0;
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << false << 0;
        QTest::newRow("-inf") << -std::numeric_limits<double>::infinity() << false << 0;
    }
    void roundingWithin()
    {
        QFETCH(double, value);
        QFETCH(bool, fits);
        QFETCH(int, expected);
        long long out = 0;
        QCOMPARE(roundHalfEvenWithin(value, -1, 11, out), fits);
        QCOMPARE(out, static_cast<long long>(expected));
    }

    void modulo_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("expected");
        QTest::newRow("positive") << 13 << 12 << 1;
        // The built-in % would give -1; mod() brings the result into 0 to n - 1, here 11.
        QTest::newRow("negative") << -1 << 12 << 11;
        QTest::newRow("negative multiple") << -24 << 12 << 0;
        QTest::newRow("zero") << 0 << 5 << 0;
    }
    void modulo()
    {
        QFETCH(int, a);
        QFETCH(int, n);
        QFETCH(int, expected);
        QCOMPARE(mod(a, n), expected);
    }

    void twipsAndColours()
    {
        // Fifteen twips to the pixel: 1500 / 15 = 100.
        QCOMPARE(twipsToPixels(1500), 100);
        QCOMPARE(twipsToPixels(15), 1);
        // Red sits in the lowest byte and blue in the third, the reverse of the usual RRGGBB
        // order. So rgbColour(1, 2, 3) is 0x030201, with green in the middle byte.
        QCOMPARE(rgbColour(255, 0, 0), QvColour(0x0000FF));
        QCOMPARE(rgbColour(0, 0, 255), QvColour(0xFF0000));
        QCOMPARE(colourGreen(rgbColour(1, 2, 3)), 2);
    }

    void dateTexts_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        // In these patterns a small m means the month, where Qt's own formats use a capital M.
        QTest::newRow("d mmm yyyy") << QDate(1984, 6, 5) << "d mmm yyyy"
                                    << "5 Jun 1984";
        QTest::newRow("d mmmm yyyy") << QDate(2026, 12, 17) << "d mmmm yyyy"
                                     << "17 December 2026";
        QTest::newRow("dd-mmm-yyyy") << QDate(1984, 6, 5) << "dd-mmm-yyyy"
                                     << "05-Jun-1984";
        QTest::newRow("mmmm yyyy") << QDate(2000, 2, 1) << "mmmm yyyy"
                                   << "February 2000";
        QTest::newRow("dddd") << QDate(2026, 12, 17) << "dddd"
                              << "Thursday";
    }
    void dateTexts()
    {
        QFETCH(QDate, date);
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        QCOMPARE(QvDates::format(date, pattern), expected);
    }

    void dateTextsIgnoreLocale()
    {
        // March is spelt differently in German, so a format or parse that followed the default
        // locale would fail here.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(QvDates::format(QDate(1984, 3, 5), QStringLiteral("dd-mmm-yyyy")), QStringLiteral("05-Mar-1984"));
        QCOMPARE(QvDates::parse(QStringLiteral("05-Mar-1984")), QDate(1984, 3, 5));
        // The default locale holds for the whole process, so the slots that follow would otherwise
        // run under German.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void dateParse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("file form") << "15-Jun-1984" << QDate(1984, 6, 15);
        QTest::newRow("long month") << "15 June 1984" << QDate(1984, 6, 15);
        QTest::newRow("lower case") << "01-jan-1900" << QDate(1900, 1, 1);
        QTest::newRow("month first") << "June 15, 1984" << QDate(1984, 6, 15);
        // A run of mixed blanks, dashes and commas counts as one separator, and blanks at the ends
        // are ignored.
        QTest::newRow("mixed separators") << " 15 -- June ,1984 " << QDate(1984, 6, 15);
        QTest::newRow("dots") << "15.jun.1984" << QDate(1984, 6, 15);
        QTest::newRow("ISO") << "1984-06-15" << QDate(1984, 6, 15);
        QTest::newRow("no separators") << "15June1984" << QDate();
        // Too many digits reject the whole text; it must not be read as the 15th by taking part of
        // the number.
        QTest::newRow("three-digit day") << "115-Jun-1984" << QDate();
        QTest::newRow("five-digit year") << "15-Jun-19844" << QDate();
        QTest::newRow("not a month") << "15-Foo-1984" << QDate();
        // A day past the month's end gives an invalid date and does not roll over to 1 July.
        QTest::newRow("no such day, month first") << "Jun 31 1984" << QDate();
        QTest::newRow("no such day") << "31-Feb-1984" << QDate();
        QTest::newRow("garbage") << "hello" << QDate();
        QTest::newRow("empty") << "" << QDate();
    }
    void dateParse()
    {
        QFETCH(QString, text);
        QFETCH(QDate, expected);
        // Two invalid dates compare equal, so the rows expecting QDate() check that unreadable
        // text gives an invalid date.
        QCOMPARE(QvDates::parse(text), expected);
    }

    void wholeDays()
    {
        // Two days before 1 January 1900 puts the zero date at 30 December 1899.
        QCOMPARE(QvDates::daysBetween(QvDates::zeroDate(), QDate(1900, 1, 1)), 2LL);
        // The count is the second date minus the first, so it turns negative when the second is
        // earlier.
        QCOMPARE(QvDates::daysBetween(QDate(1900, 1, 31), QDate(1900, 1, 30)), -1LL);
    }
};

// Supplies a main() with a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestRuntime)
#include "tst_runtime.moc"
