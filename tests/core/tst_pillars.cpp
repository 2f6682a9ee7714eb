// The four pillars of a date and a birth, and the balance of their eight
// symbols, as the horoscope, calendar, almanac and reports read them.
#include <QtTest>

#include "QvCalendar.h"
#include "QvCalendarTables.h"
#include "QvCorrectedBirths.h"
#include "QvGlobal.h"
#include "QvPillars.h"
#include "QvSymbolTables.h"
#include "QvTestSupport.h"

using namespace QvGlobal;

namespace {
void fillTables()
{
    FillCalendarYears();
    FillAnimalTables();
    FillStemTables();
    FillElementTables();
}

void useSettings(int calYear, int astroKi)
{
    CalYear = static_cast<qint16>(calYear);
    AstroKi = static_cast<qint16>(astroKi);
}

FourPillars pillarsOf(const QList<int> &stems, const QList<int> &branches)
{
    FourPillars p;
    Pillar *four[4] = { &p.year, &p.month, &p.day, &p.hour };
    for (int k = 0; k < 4; ++k) {
        four[k]->stem = static_cast<qint16>(stems[k]);
        four[k]->branch = static_cast<qint16>(branches[k]);
    }
    return p;
}
} // namespace

class TstPillars : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { fillTables(); }

    // Stems and branches of the year, month, day and hour pillars, worked out
    // apart from the program: the year from its sixty-cycle place (1984 is Chia
    // Tzu), the month stem from the year stem (the Tiger month of a Chia or Chi
    // year is Ping), the day from the days since 31 January 1900 (Chia Ch'en)
    // and the hour stem from the day stem (a Chia or Chi day's Rat hour is Chia).
    void birthPillars_data()
    {
        QTest::addColumn<int>("calYear");
        QTest::addColumn<int>("astroKi");
        QTest::addColumn<QDate>("birth");
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("monthNumber");
        QTest::addColumn<QList<int>>("stems"); // year, month, day, hour
        QTest::addColumn<QList<int>>("branches");
        // Day 30816 after 31 Jan 1900: stem 6 Keng, branch 4 Ch'en; the Horse month
        // of a Chia year is Keng Wu; hour band 5 is the Horse's hour, Jen Wu.
        QTest::newRow("15 Jun 1984 solar")
            << 0 << 1 << QDate(1984, 6, 15) << 5 << 84 << 6 << QList<int> { 0, 6, 6, 8 } << QList<int> { 0, 6, 4, 6 };
        QTest::newRow("15 Jun 1984 solar, own Li Ch'un")
            << 0 << 0 << QDate(1984, 6, 15) << 5 << 84 << 6 << QList<int> { 0, 6, 6, 8 } << QList<int> { 0, 6, 4, 6 };
        // 135 days after the New Year of 2 Feb 1984: the fifth month, the Horse.
        QTest::newRow("15 Jun 1984 lunar")
            << 1 << 1 << QDate(1984, 6, 15) << 5 << 84 << 6 << QList<int> { 0, 6, 6, 8 } << QList<int> { 0, 6, 4, 6 };
        // The day before Li Ch'un: still Kuei Hai (1983), the Ox month I Ch'ou.
        QTest::newRow("3 Feb 1984 solar")
            << 0 << 1 << QDate(1984, 2, 3) << 5 << 83 << 1 << QList<int> { 9, 1, 3, 2 } << QList<int> { 11, 1, 3, 6 };
        // The day after the New Year: Chia Tzu, the first month Ping Yin.
        QTest::newRow("3 Feb 1984 lunar")
            << 1 << 1 << QDate(1984, 2, 3) << 5 << 84 << 2 << QList<int> { 0, 2, 3, 2 } << QList<int> { 0, 2, 3, 6 };
        QTest::newRow("14 Jun 1942 band 3")
            << 0 << 0 << QDate(1942, 6, 14) << 3 << 42 << 6 << QList<int> { 8, 2, 4, 2 } << QList<int> { 6, 6, 10, 4 };
        QTest::newRow("9 Feb 1907 band 11")
            << 0 << 1 << QDate(1907, 2, 9) << 11 << 7 << 2 << QList<int> { 3, 8, 5, 0 } << QList<int> { 7, 2, 1, 0 };
        QTest::newRow("5 Feb 2000 band 2")
            << 0 << 1 << QDate(2000, 2, 5) << 2 << 100 << 2 << QList<int> { 6, 4, 9, 1 } << QList<int> { 4, 2, 5, 3 };
        // December's Rat month is month 12 with branch 0; the day, 188 days after
        // 15 June, is Wu Tzu, and a Wu day's Horse hour is Wu Wu.
        QTest::newRow("20 Dec 1984") << 0 << 1 << QDate(1984, 12, 20) << 5 << 84 << 12 << QList<int> { 0, 2, 4, 4 }
                                     << QList<int> { 0, 0, 0, 6 };
        QTest::newRow("28 Jan 2022 lunar band 0")
            << 1 << 0 << QDate(2022, 1, 28) << 0 << 121 << 1 << QList<int> { 7, 7, 7, 5 } << QList<int> { 1, 1, 5, 1 };
        QTest::newRow("2 Feb 1974 lunar band 6")
            << 1 << 0 << QDate(1974, 2, 2) << 6 << 74 << 2 << QList<int> { 0, 2, 0, 7 } << QList<int> { 2, 2, 10, 7 };
    }

    void birthPillars()
    {
        QFETCH(int, calYear);
        QFETCH(int, astroKi);
        QFETCH(QDate, birth);
        QFETCH(int, band);
        QFETCH(int, row);
        QFETCH(int, monthNumber);
        QFETCH(QList<int>, stems);
        QFETCH(QList<int>, branches);
        QvTestEnv env;
        fillTables();
        useSettings(calYear, astroKi);
        const FourPillars p = BirthPillars(birth, band);
        QCOMPARE(int(p.row), row);
        QCOMPARE(p.year, (Pillar { qint16(stems[0]), qint16(branches[0]) }));
        QCOMPARE(p.month, (Pillar { qint16(stems[1]), qint16(branches[1]) }));
        QCOMPARE(p.day, (Pillar { qint16(stems[2]), qint16(branches[2]) }));
        QCOMPARE(p.hour, (Pillar { qint16(stems[3]), qint16(branches[3]) }));
        // A date alone gives the same three pillars.
        const DatePillars d = DatePillarsOf(birth);
        QCOMPARE(int(d.row), row);
        QCOMPARE(int(d.monthNumber), monthNumber);
        QCOMPARE(d.year, p.year);
        QCOMPARE(d.month, p.month);
        QCOMPARE(d.day, p.day);
    }

    // A date no year row holds has no year pillar; its day pillar still counts.
    void dateOutsideTheTables_data()
    {
        QTest::addColumn<int>("calYear");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("dayStem");
        QTest::addColumn<int>("dayBranch");
        // One day before 1 Jan 1900 (Chia Hsu): Kuei Yu.
        QTest::newRow("31 Dec 1899 solar") << 0 << QDate(1899, 12, 31) << 9 << 9;
        QTest::newRow("31 Dec 1899 lunar") << 1 << QDate(1899, 12, 31) << 9 << 9;
        // 10 Feb 2024 is Chia Ch'en, and 4 Feb 2050 is 9491 days later: I Mao.
        QTest::newRow("4 Feb 2050 solar") << 0 << QDate(2050, 2, 4) << 1 << 3;
        QTest::newRow("invalid date") << 0 << QDate() << 0 << 0;
    }

    void dateOutsideTheTables()
    {
        QFETCH(int, calYear);
        QFETCH(QDate, date);
        QFETCH(int, dayStem);
        QFETCH(int, dayBranch);
        QvTestEnv env;
        fillTables();
        useSettings(calYear, 1);
        const DatePillars d = DatePillarsOf(date);
        QCOMPARE(int(d.row), -1);
        QCOMPARE(d.year, Pillar {});
        QCOMPARE(d.day, (Pillar { qint16(dayStem), qint16(dayBranch) }));
    }

    void hourPillar_data()
    {
        QTest::addColumn<int>("dayStem");
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("branch");
        QTest::addColumn<int>("stem");
        // Both ends of the night are the Rat's hour.
        QTest::newRow("band -1") << 6 << -1 << 0 << 2;
        QTest::newRow("band 11") << 6 << 11 << 0 << 2;
        QTest::newRow("band 0") << 6 << 0 << 1 << 3;
        QTest::newRow("band 4") << 6 << 4 << 5 << 7;
        QTest::newRow("band 10") << 6 << 10 << 11 << 3;
        // Keng day, Horse hour: 2 x 2 + 6 = 10, Chia.
        QTest::newRow("day stem 7, band 5") << 7 << 5 << 6 << 0;
        QTest::newRow("day stem 0, band -1") << 0 << -1 << 0 << 0;
        QTest::newRow("day stem 5, band -1") << 5 << -1 << 0 << 0;
        QTest::newRow("day stem 9, band 10") << 9 << 10 << 11 << 9;
        // Bands no directory holds still give an hour of the twelve.
        QTest::newRow("band 12 wraps") << 0 << 12 << 1 << 1;
        QTest::newRow("band -2 wraps") << 0 << -2 << 11 << 1;
    }

    void hourPillar()
    {
        QFETCH(int, dayStem);
        QFETCH(int, band);
        QFETCH(int, branch);
        QFETCH(int, stem);
        QCOMPARE(int(HourBranch(band)), branch);
        QCOMPARE(int(HourStem(dayStem, HourBranch(band))), stem);
    }

    // Counts and the dominant element of the eight symbols, from pillars given
    // directly (the element of a stem is stem / 2; of a branch, its attribute).
    void balance_data()
    {
        QTest::addColumn<QList<int>>("stems");
        QTest::addColumn<QList<int>>("branches");
        QTest::addColumn<int>("yin");
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<int>("yearAnimalElement");
        QTest::addColumn<int>("dominant");
        QTest::addColumn<bool>("byCount");
        QTest::newRow("Fire 4 over Earth 3") << QList<int> { 8, 2, 4, 2 } << QList<int> { 6, 6, 10, 4 } << 0
                                             << QList<int> { 0, 4, 3, 0, 1 } << 1 << 1 << true;
        QTest::newRow("Wood 3") << QList<int> { 2, 7, 2, 1 } << QList<int> { 2, 1, 2, 7 } << 4
                                << QList<int> { 3, 2, 2, 1, 0 } << 0 << 0 << true;
        // No element reaches three: the year stem Ting stands in with Fire.
        QTest::newRow("all Yin, none dominant") << QList<int> { 3, 7, 1, 3 } << QList<int> { 3, 11, 1, 1 } << 8
                                                << QList<int> { 2, 2, 2, 1, 1 } << 0 << 1 << false;
        // Fire 4 and Water 4: the earlier in the order of the elements wins.
        QTest::newRow("Fire 4, Water 4") << QList<int> { 2, 3, 8, 9 } << QList<int> { 0, 11, 5, 6 } << 4
                                         << QList<int> { 0, 4, 0, 0, 4 } << 4 << 1 << true;
        QTest::newRow("Earth 4 over Metal 3") << QList<int> { 7, 7, 7, 5 } << QList<int> { 1, 1, 5, 1 } << 8
                                              << QList<int> { 0, 1, 4, 3, 0 } << 2 << 2 << true;
    }

    void balance()
    {
        QFETCH(QList<int>, stems);
        QFETCH(QList<int>, branches);
        QFETCH(int, yin);
        QFETCH(QList<int>, counts);
        QFETCH(int, yearAnimalElement);
        QFETCH(int, dominant);
        QFETCH(bool, byCount);
        const SymbolBalance b = BalanceOf(pillarsOf(stems, branches));
        QCOMPARE(b.yin, yin);
        QCOMPARE(b.yang, 8 - yin);
        for (int e = 0; e < 5; ++e)
            QCOMPARE(b.counts[e], counts[e]);
        QCOMPARE(b.yearAnimalElement, yearAnimalElement);
        QCOMPARE(b.dominant, dominant);
        QCOMPARE(b.dominantByCount, byCount);
    }

    // The slots hold the eight symbols in the order the other windows read them.
    void symbolSlots_data()
    {
        QTest::addColumn<QList<int>>("stems");
        QTest::addColumn<QList<int>>("branches");
        QTest::addColumn<QStringList>("polarity");
        QTest::addColumn<QStringList>("element");
        // 15 June 1984 in the Horse's hour: every symbol Yang.
        QTest::newRow("15 Jun 1984") << QList<int> { 0, 6, 6, 8 } << QList<int> { 0, 6, 4, 6 }
                                     << QStringList { "Yang", "Yang", "Yang", "Yang", "Yang", "Yang", "Yang", "Yang" }
                                     << QStringList { "Water", "Metal", "Fire", "Wood", "Fire", "Metal", "Earth",
                                            "Water" };
        // Year Ping Tzu, month Ting Hai, day Jen Szu, hour Kuei Wu.
        QTest::newRow("mixed") << QList<int> { 2, 3, 8, 9 } << QList<int> { 0, 11, 5, 6 }
                               << QStringList { "Yang", "Yang", "Yin", "Yang", "Yang", "Yin", "Yin", "Yin" }
                               << QStringList { "Water", "Water", "Water", "Fire", "Fire", "Fire", "Fire", "Water" };
    }

    void symbolSlots()
    {
        QFETCH(QList<int>, stems);
        QFETCH(QList<int>, branches);
        QFETCH(QStringList, polarity);
        QFETCH(QStringList, element);
        const SymbolBalance b = BalanceOf(pillarsOf(stems, branches));
        for (int i = 0; i < SymbolCount; ++i) {
            QCOMPARE(b.polarity[i], polarity[i]);
            QCOMPARE(b.element[i], element[i]);
        }
    }

    // Pure functions: the values other windows keep are left alone.
    void writesNoSharedState()
    {
        QvTestEnv env;
        fillTables();
        useSettings(1, 1);
        LastLookupYear = 1234;
        CyclePosition = 7;
        PillarBranches(0) = 9;
        PillarStems(1) = 9;
        SymbolPolarity(0) = QStringLiteral("x");
        ElementCounts(2) = 5;
        YearAnimalElement = 3;
        PreferredElement = 4;
        const FourPillars p = BirthPillars(QDate(1984, 6, 15), 5);
        BalanceOf(p);
        DatePillarsOf(QDate(1850, 1, 1));
        QCOMPARE(LastLookupYear, qint16(1234));
        QCOMPARE(CyclePosition, qint16(7));
        QCOMPARE(PillarBranches(0), qint16(9));
        QCOMPARE(PillarStems(1), qint16(9));
        QCOMPARE(SymbolPolarity(0), QStringLiteral("x"));
        QCOMPARE(ElementCounts(2), qint16(5));
        QCOMPARE(YearAnimalElement, qint16(3));
        QCOMPARE(PreferredElement, qint16(4));
    }

    // The one-pass reading of a date gives, for every day of the tables and a
    // year either side, what the separate procedures give.
    void onePassAgreesWithTheProcedures_data()
    {
        QTest::addColumn<int>("calYear");
        QTest::addColumn<int>("astroKi");
        QTest::newRow("solar, fixed Li Ch'un") << 0 << 1;
        QTest::newRow("solar, own Li Ch'un") << 0 << 0;
        QTest::newRow("solar, AstroKi 2") << 0 << 2;
        QTest::newRow("lunar") << 1 << 1;
        QTest::newRow("lunar, own Li Ch'un") << 1 << 0;
    }

    void onePassAgreesWithTheProcedures()
    {
        QFETCH(int, calYear);
        QFETCH(int, astroKi);
        QvTestEnv env;
        fillTables();
        useSettings(calYear, astroKi);
        QList<QDate> days { QDate(), QDate(1, 1, 1), QDate(-40, 6, 1), QDate(9999, 12, 31) };
        for (QDate d(1899, 1, 1); d <= QDate(2051, 12, 31); d = d.addDays(1))
            days << d;
        for (const QDate &d : days) {
            const QString where = d.toString(Qt::ISODate);
            const DatePillars p = DatePillarsOf(d);
            const int row = YearIndex(d);
            const int month = ChineseMonth(d, 0);
            QVERIFY2(p.row == row, qPrintable(where));
            QVERIFY2(p.monthNumber == month, qPrintable(where));
            QVERIFY2(p.month.branch == month % 12, qPrintable(where));
            QVERIFY2(p.month.stem == MonthStem(d), qPrintable(where));
            QVERIFY2(p.day.stem == DayStem(d), qPrintable(where));
            QVERIFY2(p.day.branch == DayBranch(d), qPrintable(where));
            if (row >= 0) {
                QVERIFY2(p.year.stem == YearStems(row) - 1, qPrintable(where));
                QVERIFY2(p.year.branch == YearAnimals(row) - 1, qPrintable(where));
            }
        }
    }

    // Births where the corrected rows move a month start (see QvCorrectedBirths.h).
    void correctedMonthStarts_data() { addCorrectedMonthStartBirths(); }

    void correctedMonthStarts()
    {
        QFETCH(QDate, birth);
        QFETCH(int, monthNumber);
        QFETCH(int, monthStem);
        QFETCH(int, monthBranch);
        QFETCH(int, yearStem);
        QFETCH(int, yearBranch);
        QvTestEnv env;
        fillTables();
        useSettings(0, 0);
        const FourPillars p = BirthPillars(birth, 5);
        QCOMPARE(int(DatePillarsOf(birth).monthNumber), monthNumber);
        QCOMPARE(p.month, (Pillar { qint16(monthStem), qint16(monthBranch) }));
        QCOMPARE(p.year, (Pillar { qint16(yearStem), qint16(yearBranch) }));
    }

    // The corrected leap months: the month after the repeated one. 1917 repeats
    // its second month (New Year 23 Jan, 3 Apr is 70 days on, the third counted
    // month), 1919 its seventh (1 Feb, 9 Sep is 220 days on, the eighth counted
    // month) and 1936 its third (24 Jan, 3 May is 100 days on, the fourth).
    void correctedLeapMonths_data()
    {
        QTest::addColumn<QDate>("birth");
        QTest::addColumn<int>("monthStem");
        QTest::addColumn<int>("monthBranch");
        QTest::newRow("1917 after leap 2") << QDate(1917, 4, 3) << 9 << 3; // Kuei Mao (was Chia Ch'en)
        QTest::newRow("1919 after leap 7") << QDate(1919, 9, 9) << 8 << 8; // Jen Shen (was Kuei Yu)
        QTest::newRow("1936 after leap 3") << QDate(1936, 5, 3) << 8 << 4; // Jen Ch'en (was Kuei Szu)
    }

    void correctedLeapMonths()
    {
        QFETCH(QDate, birth);
        QFETCH(int, monthStem);
        QFETCH(int, monthBranch);
        QvTestEnv env;
        fillTables();
        useSettings(1, 0);
        QCOMPARE(BirthPillars(birth, 5).month, (Pillar { qint16(monthStem), qint16(monthBranch) }));
    }
};

QTEST_GUILESS_MAIN(TstPillars)
#include "tst_pillars.moc"
