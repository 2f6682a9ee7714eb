// Lucky stars and gods, year fortunes, flying-star charts and flight orders:
// exact rows, the text forms, the chart geometry and the spare slots.
#include <QtTest>

#include "QvFortuneTables.h"
#include "QvHelpers.h"
#include "QvRuntime.h"
#include "QvTestSupport.h"

using namespace QvGlobal;

namespace {

// The star and god slots below read their tables after this call alone, so the three fills
// together have to cover them as well as the fortunes, charts, flights and polarities.
void fillAll()
{
    FillYearFortunes();
    FillFlyingStarCharts();
    FillFlightTables();
}

// Flies nine stars from the centre star along an order of palaces; 9 is followed by 1.
QList<int> fly(int centre, const QvArray<qint16> &order)
{
    // The list is indexed by palace and holds star numbers, while order is indexed by step and
    // holds palaces. The order must therefore name each palace 0 to 8 once, or some palace keeps
    // its 0.
    QList<int> chart(9, 0);
    int n = centre;
    for (int k = 0; k < 9; ++k) {
        chart[order(k)] = n;
        // Keeps n within 1 to 9: 8 gives 8 + 1 = 9, and 9 gives 0 + 1 = 1. A plain (n + 1) % 9
        // would produce a star 0.
        n = n % 9 + 1;
    }
    return chart;
}

// Takes the centre star as 1 to 9 and reads table row centre - 1. Only palaces 0 to 8 are copied,
// so the spare column never enters a comparison.
QList<int> chartRow(int centre)
{
    QList<int> row;
    for (int p = 0; p < 9; ++p)
        row << FlyingStarCharts(centre - 1, p);
    return row;
}

} // namespace

// The charts and the flight orders are two forms of the same knowledge, so much of this class
// checks one against the other: fly() builds a chart from an order, and chartRow() reads the
// stored one. The remaining slots pin quoted rows, the text forms and the slots a fill leaves
// alone.
class TestFortuneTables : public QObject {
    Q_OBJECT
private slots:
    // ubound is the highest valid index, so a table with ubound 9 has ten slots, of which 0 to 8
    // are filled here. The spare slots must hold an empty text or 0, and one step further must
    // throw.
    void declaredSlots()
    {
        QvTestEnv env;
        fillAll();
        struct {
            const QvArray<QString> *texts;
            const QvArray<qint16> *ratings;
            // filled is a number of rows, while declared is a highest index. With 9 and 9 the
            // first loop covers rows 0 to 8 and the second covers row 9 alone.
            int filled;
            int declared;
        } const tables[] = {
            { &LuckyStars, &LuckyStarRatings, 9, 9 },
            { &LuckyGods, &LuckyGodRatings, 12, 12 },
            { &YearFortunes, &YearFortuneRatings, 12, 12 },
        };
        for (const auto &t : tables) {
            QCOMPARE(t.texts->ubound(), t.declared);
            QCOMPARE(t.ratings->ubound(), t.declared);
            for (int r = 0; r < t.filled; ++r) {
                QVERIFY(!(*t.texts)(r).isEmpty());
                // Every rating lies between 0 and 4, both ends included.
                QVERIFY((*t.ratings)(r) >= 0 && (*t.ratings)(r) <= 4);
            }
            for (int r = t.filled; r <= t.declared; ++r) {
                QCOMPARE((*t.texts)(r), QString());
                QCOMPARE((*t.ratings)(r), qint16(0));
            }
            QVERIFY_THROWS_EXCEPTION(QvRuntime::QvError, (*t.texts)(t.declared + 1));
        }

        QCOMPARE(FlyingStarCharts.ubound(1), 9);
        QCOMPARE(FlyingStarCharts.ubound(2), 9);
        // Running i up to 9 takes in the corner (9, 9) as well as the spare row and the spare
        // column.
        for (int i = 0; i <= 9; ++i) {
            QCOMPARE(FlyingStarCharts(9, i), qint16(0));
            QCOMPARE(FlyingStarCharts(i, 9), qint16(0));
        }
        QVERIFY_THROWS_EXCEPTION(QvRuntime::QvError, FlyingStarCharts(10, 0));

        QCOMPARE(ForwardFlight.ubound(), 9);
        QCOMPARE(ReverseFlight.ubound(), 9);
        QCOMPARE(ForwardFlight(9), qint16(0));
        QCOMPARE(ReverseFlight(9), qint16(0));

        // Polarity rows are numbered by the star itself, not by star - 1 as the charts are. Rows 1
        // to 9 are therefore used and 0 and 10 are spare, as is column 3.
        QCOMPARE(FlightPolarity.ubound(1), 10);
        QCOMPARE(FlightPolarity.ubound(2), 3);
        for (int q = 0; q <= 3; ++q) {
            QCOMPARE(FlightPolarity(0, q), qint16(0));
            QCOMPARE(FlightPolarity(10, q), qint16(0));
        }
        for (int n = 0; n <= 10; ++n)
            QCOMPARE(FlightPolarity(n, 3), qint16(0));
        QVERIFY_THROWS_EXCEPTION(QvRuntime::QvError, FlightPolarity(11, 0));
    }

    // The star repeats every nine years of age, so the slot looks up age % 9. Age 9 must give the
    // row of age 0, and age 38 gives row 2, since 38 - 36 = 2.
    void luckyStars_data()
    {
        QTest::addColumn<int>("age");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("advice");
        QTest::addColumn<int>("rating");
        QTest::newRow("age 0") << 0 << "Lo Hou"
                               << "Plan Carefully to Avoid Accidents" << 1;
        QTest::newRow("age 9 wraps") << 9 << "Lo Hou"
                                     << "Plan Carefully to Avoid Accidents" << 1;
        QTest::newRow("age 4") << 4 << "T'ai-Yang"
                               << "Lucky Year, so Time to Acquire Property or Land" << 4;
        QTest::newRow("age 38") << 38 << "Shui Hsing"
                                << "Unexpected Setbacks, so be Prepared for Change" << 0;
        QTest::newRow("age 8 last") << 8 << "Mu Hsing"
                                    << "Good Fortune Wealth and Happiness for You and Your Family" << 4;
    }
    void luckyStars()
    {
        QvTestEnv env;
        fillAll();
        QFETCH(int, age);
        const QString s = LuckyStars(age % 9);
        QTEST(TextBeforeColon(s), "name");
        QTEST(TextAfterColon(s), "advice");
        QFETCH(QString, name);
        QFETCH(QString, advice);
        // The two helpers trim blanks, so on their own they would accept "Lo Hou: Plan". Joining
        // the parts with " : " and comparing the whole text pins the blanks round the colon too.
        QCOMPARE(s, name + QStringLiteral(" : ") + advice);
        // The cast is needed because QTEST compares with the fetched column, which was declared as
        // int, while the rating is a qint16.
        QTEST(int(LuckyStarRatings(age % 9)), "rating");
    }

    // Gods repeat every twelve years of age, so age 12 must give the row of age 0 again, and 11 is
    // the last row before the wrap.
    void luckyGods_data()
    {
        QTest::addColumn<int>("age");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("advice");
        QTest::addColumn<int>("rating");
        QTest::newRow("age 0") << 0 << "T'ai Sui"
                               << "Keep a sensible Balance between your Personal Life and Career" << 3;
        QTest::newRow("age 9") << 9 << "Fortune Virtue"
                               << "A Year of Happy Events with Success for You and Your Family" << 4;
        QTest::newRow("age 12 wraps") << 12 << "T'ai Sui"
                                      << "Keep a sensible Balance between your Personal Life and Career" << 3;
        QTest::newRow("age 5") << 5 << "Health"
                               << "Bad Year for Health, so cut back on Bad Habits (Smoking, Drinking etc.)" << 0;
        QTest::newRow("age 11 last") << 11 << "Sickness"
                                     << "Be Patient at the Beginning of the Year to avoid Disappointment Later" << 1;
    }
    void luckyGods()
    {
        QvTestEnv env;
        fillAll();
        QFETCH(int, age);
        const QString s = LuckyGods(age % 12);
        QTEST(TextBeforeColon(s), "name");
        QTEST(TextAfterColon(s), "advice");
        QFETCH(QString, name);
        QFETCH(QString, advice);
        QCOMPARE(s, name + QStringLiteral(" : ") + advice);
        QTEST(int(LuckyGodRatings(age % 12)), "rating");
    }

    // Readers split stars and gods at the one colon, written " : ".
    void headTailForms()
    {
        QvTestEnv env;
        fillAll();
        // TextBeforeColon and TextAfterColon cut at the first colon, so a second one would end up
        // in the advice. Exactly one is allowed in each text.
        for (int r = 0; r < 9; ++r) {
            QCOMPARE(LuckyStars(r).count(QLatin1Char(':')), 1);
            QVERIFY(LuckyStars(r).contains(QStringLiteral(" : ")));
        }
        for (int r = 0; r < 12; ++r) {
            QCOMPARE(LuckyGods(r).count(QLatin1Char(':')), 1);
            QVERIFY(LuckyGods(r).contains(QStringLiteral(" : ")));
        }
    }

    void yearFortunes_data()
    {
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("rating");
        QTest::newRow("Rat") << 0 << "Year of Beginnings - Start New Projects, Barriers Come Down, Secrets Revealed"
                             << 3;
        QTest::newRow("Snake") << 5 << "Year of Deception - Beware of Trickery, Be Cautious. Time to Explore New Ideas"
                               << 0;
        QTest::newRow("Dog") << 10 << "Honest Year - Straightforward, Everthing is as it Seems. Good Year for Marriage"
                             << 4;
        QTest::newRow("Pig") << 11 << "Changing Year - Projects cannot be Completed, Goals Shift. Year of Wealth" << 1;
    }
    void yearFortunes()
    {
        QvTestEnv env;
        fillAll();
        QFETCH(int, b);
        QTEST(YearFortunes(b), "text");
        QTEST(int(YearFortuneRatings(b)), "rating");
    }

    // A title, " - " and the text; shown whole, so no colon anywhere.
    void yearFortuneForm()
    {
        QvTestEnv env;
        fillAll();
        for (int b = 0; b < 12; ++b) {
            QVERIFY2(!YearFortunes(b).contains(QLatin1Char(':')), qPrintable(YearFortunes(b)));
            QVERIFY2(YearFortunes(b).contains(QStringLiteral(" - ")), qPrintable(YearFortunes(b)));
        }
    }

    // Each list gives the stars by palace in the order SE, S, SW, E, centre, W, NE, N, NW, so its
    // fifth number equals the centre star.
    void charts_data()
    {
        QTest::addColumn<int>("centre");
        QTest::addColumn<QList<int>>("stars");
        QTest::newRow("centre 1") << 1 << QList<int> { 9, 5, 7, 8, 1, 3, 4, 6, 2 };
        QTest::newRow("centre 5 Lo Shu") << 5 << QList<int> { 4, 9, 2, 3, 5, 7, 8, 1, 6 };
        QTest::newRow("centre 7") << 7 << QList<int> { 6, 2, 4, 5, 7, 9, 1, 3, 8 };
        QTest::newRow("centre 9") << 9 << QList<int> { 8, 4, 6, 7, 9, 2, 3, 5, 1 };
    }
    void charts()
    {
        QvTestEnv env;
        fillAll();
        QFETCH(int, centre);
        QTEST(chartRow(centre), "stars");
    }

    // Each chart holds 1..9 once with its own star in the centre, and is the
    // Lo Shu square moved on by centre - 5.
    void chartGeometry()
    {
        QvTestEnv env;
        fillAll();
        // The base chart is read from the table under test, so this slot proves only how the
        // charts relate to each other. The quoted row for centre 5 in charts_data fixes the actual
        // numbers.
        const QList<int> loShu = chartRow(5);
        for (int c = 1; c <= 9; ++c) {
            QList<int> row = chartRow(c);
            QCOMPARE(row.at(4), c);
            // For centre 1 and palace 0 the base star is 4: 4 - 1 + 1 - 5 = -1, mod 9 gives 8, and
            // adding 1 gives 9, as in the quoted row. The sum can be negative, where the built-in
            // % would return -1, so mod has to bring it into 0 to 8.
            for (int p = 0; p < 9; ++p)
                QCOMPARE(row.at(p), QvRuntime::mod(loShu.at(p) - 1 + c - 5, 9) + 1);
            // Sorting loses the palace order, so it comes after the checks by position.
            std::sort(row.begin(), row.end());
            QCOMPARE(row, (QList<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9 }));
        }
        QCOMPARE(FlyingStarCharts(0, 4), qint16(1));
        QCOMPARE(FlyingStarCharts(8, 4), qint16(9));
        QCOMPARE(FlyingStarCharts(8, 8), qint16(1));
    }

    // One data row for each centre star, so a failure names the chart that disagrees and the
    // others are still tried.
    void forwardFlightAgreesWithCharts_data()
    {
        QTest::addColumn<int>("centre");
        for (int c = 1; c <= 9; ++c)
            QTest::addRow("centre %d", c) << c;
    }
    void forwardFlightAgreesWithCharts()
    {
        QvTestEnv env;
        fillAll();
        QFETCH(int, centre);
        // With centre 5, star 5 goes to palace 4, 6 to palace 8, 7 to 5, 8 to 6, 9 to 1, then 1 to
        // 7, 2 to 2, 3 to 3 and 4 to 0. That gives 4, 9, 2, 3, 5, 7, 8, 1, 6, the Lo Shu row.
        QCOMPARE(fly(centre, ForwardFlight), chartRow(centre));
    }

    // Forward visits the palaces by home numbers 5, 6, .. 9, 1, .. 4, reverse by
    // 5, 4, .. 1, 9, .. 6; both start in the centre and visit each palace once.
    void flightOrders_data()
    {
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QList<int>>("palaces");
        QTest::addColumn<QList<int>>("homeNumbers");
        QTest::newRow("forward") << true << QList<int> { 4, 8, 5, 6, 1, 7, 2, 3, 0 }
                                 << QList<int> { 5, 6, 7, 8, 9, 1, 2, 3, 4 };
        // After the shared start in the centre this is the forward order read backwards: step k
        // here is forward step 9 - k.
        QTest::newRow("reverse") << false << QList<int> { 4, 0, 3, 2, 7, 1, 6, 5, 8 }
                                 << QList<int> { 5, 4, 3, 2, 1, 9, 8, 7, 6 };
    }
    void flightOrders()
    {
        QvTestEnv env;
        fillAll();
        QFETCH(bool, forward);
        const QvArray<qint16> &order = forward ? ForwardFlight : ReverseFlight;
        QList<int> palaces, homes;
        for (int k = 0; k < 9; ++k) {
            palaces << order(k);
            // Row 4 is the chart with 5 in the centre, and the star it shows in a palace is that
            // palace's home number.
            homes << FlyingStarCharts(4, order(k));
        }
        QTEST(palaces, "palaces");
        QTEST(homes, "homeNumbers");
    }

    // No stored chart covers the reverse flight, so one result is written out. Star 7 starts in
    // palace 4, 8 goes to palace 0, 9 to 3, 1 to 2, 2 to 7, 3 to 1, 4 to 6, 5 to 5 and 6 to 8.
    void reverseFlightFromSeven()
    {
        QvTestEnv env;
        fillAll();
        // SE, S, SW, E, centre, W, NE, N, NW
        QCOMPARE(fly(7, ReverseFlight), (QList<int> { 8, 3, 1, 9, 7, 5, 4, 2, 6 }));
    }

    void flightPolarity_data()
    {
        QTest::addColumn<int>("star");
        QTest::addColumn<QList<int>>("byPosition");
        const QList<int> odd { 1, 0, 0 }, even { 0, 1, 1 }, centre { 0, 0, 0 };
        // 5 has to be tested before the odd and even split, because it is odd but takes the
        // all-zero row of its own.
        for (int n = 1; n <= 9; ++n)
            QTest::addRow("star %d", n) << n << (n == 5 ? centre : n % 2 ? odd : even);
    }
    void flightPolarity()
    {
        QvTestEnv env;
        fillAll();
        QFETCH(int, star);
        QList<int> row;
        for (int q = 0; q < 3; ++q)
            row << FlightPolarity(star, q);
        QTEST(row, "byPosition");
        QCOMPARE(FlightPolarity(star, 3), qint16(0));
    }

    // A fill writes its filled rows again and leaves every other slot alone.
    void fillRewritesOnlyFilledRows()
    {
        QvTestEnv env;
        fillAll();
        // The damage falls on two kinds of slot: filled ones, which the next fill must restore,
        // and spare ones (index 9 of the stars, chart row 9, polarity row 0), which must keep what
        // is written here.
        LuckyStars(0) = QString();
        LuckyStars(9) = QStringLiteral("spare");
        YearFortuneRatings(5) = 4;
        FlyingStarCharts(8, 8) = 0;
        FlyingStarCharts(9, 0) = 3;
        ForwardFlight(0) = 0;
        FlightPolarity(5, 0) = 1;
        FlightPolarity(0, 0) = 1;
        fillAll();
        QVERIFY(LuckyStars(0).startsWith(QStringLiteral("Lo Hou : ")));
        // Row 5 is the Snake year, whose rating of 0 is also quoted in yearFortunes_data. It was
        // set to 4 above, so a 0 here can only come from the refill.
        QCOMPARE(YearFortuneRatings(5), qint16(0));
        QCOMPARE(FlyingStarCharts(8, 8), qint16(1));
        QCOMPARE(ForwardFlight(0), qint16(4));
        QCOMPARE(FlightPolarity(5, 0), qint16(0));
        QCOMPARE(LuckyStars(9), QStringLiteral("spare"));
        QCOMPARE(FlyingStarCharts(9, 0), qint16(3));
        QCOMPARE(FlightPolarity(0, 0), qint16(1));
        // As just shown, a fill does not clear spare slots. The tables are globals and
        // declaredSlots expects these to be empty, so they are put back by hand.
        LuckyStars(9) = QString();
        FlyingStarCharts(9, 0) = 0;
        FlightPolarity(0, 0) = 0;
    }
};

// A core application is enough, as nothing here opens a window. The moc include must follow the
// class, because its generated code needs the full declaration.
QTEST_GUILESS_MAIN(TestFortuneTables)
#include "tst_fortunetables.moc"
