#pragma once
// Births on each day where the corrected calendar rows moved a solar month's
// first day, and on the day it moved from, with the month pillar (and, for
// 1914's Li Ch'un, the year pillar) of the corrected rows, in solar years from
// each row's own Li Ch'un. Worked out from the month-start days alone: the
// month is the Gregorian month from its start day on, the one before it until
// then; its stem runs on from the Tiger month, Ping in a Chia or Chi year, Wu
// in an I or Keng year, Keng in a Ping or Hsin year, Jen in a Ting or Jen year
// and Chia in a Wu or Kuei year. The comment gives the month before the
// correction. Shared by the core test of the pillars and the horoscope's test.

#include <QtTest>

inline void addCorrectedMonthStartBirths()
{
    QTest::addColumn<QDate>("birth");
    QTest::addColumn<int>("monthNumber");
    QTest::addColumn<int>("monthStem");
    QTest::addColumn<int>("monthBranch");
    QTest::addColumn<int>("yearStem");
    QTest::addColumn<int>("yearBranch");
    QTest::newRow("6 Aug 1903") << QDate(1903, 8, 6) << 7 << 5 << 7 << 9 << 3; // Chi Goat (Keng Monkey)
    QTest::newRow("9 Aug 1903") << QDate(1903, 8, 9) << 8 << 6 << 8 << 9 << 3; // Keng Monkey (unchanged)
    QTest::newRow("6 Jun 1906") << QDate(1906, 6, 6) << 6 << 0 << 6 << 2 << 6; // Chia Horse (Kuei Snake)
    QTest::newRow("7 Jun 1906") << QDate(1906, 6, 7) << 6 << 0 << 6 << 2 << 6; // Chia Horse (unchanged)
    QTest::newRow("6 Nov 1906") << QDate(1906, 11, 6) << 10 << 4 << 10 << 2 << 6; // Wu Dog (Chi Pig)
    QTest::newRow("8 Nov 1906") << QDate(1906, 11, 8) << 11 << 5 << 11 << 2 << 6; // Chi Pig (unchanged)
    QTest::newRow("8 Oct 1908") << QDate(1908, 10, 8) << 9 << 7 << 9 << 4 << 8; // Hsin Cockerel (Jen Dog)
    QTest::newRow("9 Oct 1908") << QDate(1908, 10, 9) << 10 << 8 << 10 << 4 << 8; // Jen Dog (unchanged)
    QTest::newRow("8 Oct 1910") << QDate(1910, 10, 8) << 9 << 1 << 9 << 6 << 10; // I Cockerel (Ping Dog)
    QTest::newRow("9 Oct 1910") << QDate(1910, 10, 9) << 10 << 2 << 10 << 6 << 10; // Ping Dog (unchanged)
    QTest::newRow("6 Jun 1913") << QDate(1913, 6, 6) << 6 << 4 << 6 << 9 << 1; // Wu Horse (Ting Snake)
    QTest::newRow("8 Jun 1913") << QDate(1913, 6, 8) << 6 << 4 << 6 << 9 << 1; // Wu Horse (unchanged)
    QTest::newRow("4 Feb 1914") << QDate(1914, 2, 4) << 2 << 2 << 2 << 0 << 2; // Ping Tiger (I Ox, year Kuei Ox)
    QTest::newRow("5 Feb 1914") << QDate(1914, 2, 5) << 2 << 2 << 2 << 0 << 2; // Ping Tiger (unchanged)
    QTest::newRow("5 Apr 1914") << QDate(1914, 4, 5) << 4 << 4 << 4 << 0 << 2; // Wu Dragon (Ting Hare)
    QTest::newRow("6 Apr 1914") << QDate(1914, 4, 6) << 4 << 4 << 4 << 0 << 2; // Wu Dragon (unchanged)
    QTest::newRow("6 Mar 1915") << QDate(1915, 3, 6) << 3 << 5 << 3 << 1 << 3; // Chi Hare (Wu Tiger)
    QTest::newRow("7 Mar 1915") << QDate(1915, 3, 7) << 3 << 5 << 3 << 1 << 3; // Chi Hare (unchanged)
    QTest::newRow("6 May 1915") << QDate(1915, 5, 6) << 5 << 7 << 5 << 1 << 3; // Hsin Snake (Keng Dragon)
    QTest::newRow("7 May 1915") << QDate(1915, 5, 7) << 5 << 7 << 5 << 1 << 3; // Hsin Snake (unchanged)
    QTest::newRow("8 Aug 1915") << QDate(1915, 8, 8) << 8 << 0 << 8 << 1 << 3; // Chia Monkey (Kuei Goat)
    QTest::newRow("9 Aug 1915") << QDate(1915, 8, 9) << 8 << 0 << 8 << 1 << 3; // Chia Monkey (unchanged)
    QTest::newRow("6 Jan 1916") << QDate(1916, 1, 6) << 1 << 5 << 1 << 1 << 3; // Chi Ox (Wu Rat)
    QTest::newRow("7 Jan 1916") << QDate(1916, 1, 7) << 1 << 5 << 1 << 1 << 3; // Chi Ox (unchanged)
    QTest::newRow("8 Oct 1916") << QDate(1916, 10, 8) << 10 << 4 << 10 << 2 << 4; // Wu Dog (Ting Cockerel)
    QTest::newRow("9 Oct 1916") << QDate(1916, 10, 9) << 10 << 4 << 10 << 2 << 4; // Wu Dog (unchanged)
    QTest::newRow("8 Aug 1919") << QDate(1919, 8, 8) << 8 << 8 << 8 << 5 << 7; // Jen Monkey (Hsin Goat)
    QTest::newRow("9 Aug 1919") << QDate(1919, 8, 9) << 8 << 8 << 8 << 5 << 7; // Jen Monkey (unchanged)
    QTest::newRow("7 Dec 1921") << QDate(1921, 12, 7) << 12 << 6 << 0 << 7 << 9; // Keng Rat (Chi Pig)
    QTest::newRow("8 Dec 1921") << QDate(1921, 12, 8) << 12 << 6 << 0 << 7 << 9; // Keng Rat (unchanged)
    QTest::newRow("7 Jul 1922") << QDate(1922, 7, 7) << 6 << 2 << 6 << 8 << 10; // Ping Horse (Ting Goat)
    QTest::newRow("8 Jul 1922") << QDate(1922, 7, 8) << 7 << 3 << 7 << 8 << 10; // Ting Goat (unchanged)
    QTest::newRow("7 Dec 1922") << QDate(1922, 12, 7) << 11 << 7 << 11 << 8 << 10; // Hsin Pig (Jen Rat)
    QTest::newRow("8 Dec 1922") << QDate(1922, 12, 8) << 12 << 8 << 0 << 8 << 10; // Jen Rat (unchanged)
    QTest::newRow("7 Aug 1933") << QDate(1933, 8, 7) << 7 << 5 << 7 << 9 << 9; // Chi Goat (Keng Monkey)
    QTest::newRow("8 Aug 1933") << QDate(1933, 8, 8) << 8 << 6 << 8 << 9 << 9; // Keng Monkey (unchanged)
    QTest::newRow("7 Jul 1987") << QDate(1987, 7, 7) << 7 << 3 << 7 << 3 << 3; // Ting Goat (Ping Horse)
    QTest::newRow("8 Jul 1987") << QDate(1987, 7, 8) << 7 << 3 << 7 << 3 << 3; // Ting Goat (unchanged)
    QTest::newRow("7 Sep 1989") << QDate(1989, 9, 7) << 9 << 9 << 9 << 5 << 5; // Kuei Cockerel (Jen Monkey)
    QTest::newRow("8 Sep 1989") << QDate(1989, 9, 8) << 9 << 9 << 9 << 5 << 5; // Kuei Cockerel (unchanged)
    QTest::newRow("5 Jun 1997") << QDate(1997, 6, 5) << 6 << 2 << 6 << 3 << 1; // Ping Horse (I Snake)
    QTest::newRow("6 Jun 1997") << QDate(1997, 6, 6) << 6 << 2 << 6 << 3 << 1; // Ping Horse (unchanged)
    QTest::newRow("5 May 2006") << QDate(2006, 5, 5) << 5 << 9 << 5 << 2 << 10; // Kuei Snake (Jen Dragon)
    QTest::newRow("6 May 2006") << QDate(2006, 5, 6) << 5 << 9 << 5 << 2 << 10; // Kuei Snake (unchanged)
    QTest::newRow("7 Aug 2006") << QDate(2006, 8, 7) << 8 << 2 << 8 << 2 << 10; // Ping Monkey (I Goat)
    QTest::newRow("8 Aug 2006") << QDate(2006, 8, 8) << 8 << 2 << 8 << 2 << 10; // Ping Monkey (unchanged)
    QTest::newRow("4 Apr 2009") << QDate(2009, 4, 4) << 4 << 4 << 4 << 5 << 1; // Wu Dragon (Ting Hare)
    QTest::newRow("5 Apr 2009") << QDate(2009, 4, 5) << 4 << 4 << 4 << 5 << 1; // Wu Dragon (unchanged)
    QTest::newRow("5 Jan 2014") << QDate(2014, 1, 5) << 1 << 1 << 1 << 9 << 5; // I Ox (Chia Rat)
    QTest::newRow("6 Jan 2014") << QDate(2014, 1, 6) << 1 << 1 << 1 << 9 << 5; // I Ox (unchanged)
    QTest::newRow("8 Oct 2015") << QDate(2015, 10, 8) << 10 << 2 << 10 << 1 << 7; // Ping Dog (I Cockerel)
    QTest::newRow("9 Oct 2015") << QDate(2015, 10, 9) << 10 << 2 << 10 << 1 << 7; // Ping Dog (unchanged)
    QTest::newRow("5 Jan 2019") << QDate(2019, 1, 5) << 1 << 1 << 1 << 4 << 10; // I Ox (Chia Rat)
    QTest::newRow("6 Jan 2019") << QDate(2019, 1, 6) << 1 << 1 << 1 << 4 << 10; // I Ox (unchanged)
    QTest::newRow("6 Jan 2020") << QDate(2020, 1, 6) << 1 << 3 << 1 << 5 << 11; // Ting Ox (Ping Rat)
    QTest::newRow("7 Jan 2020") << QDate(2020, 1, 7) << 1 << 3 << 1 << 5 << 11; // Ting Ox (unchanged)
    QTest::newRow("7 Sep 2022") << QDate(2022, 9, 7) << 9 << 5 << 9 << 8 << 2; // Chi Cockerel (Wu Monkey)
    QTest::newRow("8 Sep 2022") << QDate(2022, 9, 8) << 9 << 5 << 9 << 8 << 2; // Chi Cockerel (unchanged)
    QTest::newRow("6 Dec 2024") << QDate(2024, 12, 6) << 12 << 2 << 0 << 0 << 4; // Ping Rat (I Pig)
    QTest::newRow("7 Dec 2024") << QDate(2024, 12, 7) << 12 << 2 << 0 << 0 << 4; // Ping Rat (unchanged)
}
