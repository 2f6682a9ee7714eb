// The horoscope on days where the calendar rows were corrected: the month
// pillar (and for 1914's Li Ch'un the year pillar) follows the corrected
// month starts, in solar years from each row's own Li Ch'un.
#include <QtTest>
#include <QLabel>

#include "QvControls.h"
#include "QvGlobal.h"
#include "QvMainAccess.h"
#include "QvPeople.h"
#include "QvPerson.h"
#include "QvPictures.h"
#include "QvPlatform.h"
#include "QvTables.h"
#include "QvTestSupport.h"
#include "QvWindowTest.h"

using namespace QvGlobal;

class TestHoroscopeCalendar : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        FillAllTables();
        QvMain::setStoreDrawer(&QvPictures::store);
        QvMessage::setTestMode(true);
    }

    void monthPillar_data()
    {
        QTest::addColumn<QDate>("birth");
        QTest::addColumn<QList<int>>("yearAndMonthStems");
        QTest::addColumn<QList<int>>("yearAndMonthBranches");
        QTest::addColumn<QString>("monthAnimal");
        // Li Ch'un 1914 is the 4th: the year Chia Yin and its first month Ping Yin.
        QTest::newRow("4 Feb 1914") << QDate(1914, 2, 4) << QList<int> { 0, 2 } << QList<int> { 2, 2 } << "Tiger";
        // Li Tung 1906 is the 8th: the 6th is still the Dog month, Wu Hsu.
        QTest::newRow("6 Nov 1906") << QDate(1906, 11, 6) << QList<int> { 2, 4 } << QList<int> { 6, 10 } << "Dog";
        // Hsiao Han 2020 is the 6th: the Ox month Ting Ch'ou of the year Chi Hai.
        QTest::newRow("6 Jan 2020") << QDate(2020, 1, 6) << QList<int> { 5, 3 } << QList<int> { 11, 1 } << "Ox";
        // Ta Hsueh 2024 is the 6th: the Rat month Ping Tzu.
        QTest::newRow("6 Dec 2024") << QDate(2024, 12, 6) << QList<int> { 0, 2 } << QList<int> { 4, 0 } << "Rat";
    }
    void monthPillar()
    {
        QFETCH(QDate, birth);
        QFETCH(QList<int>, yearAndMonthStems);
        QFETCH(QList<int>, yearAndMonthBranches);
        QFETCH(QString, monthAnimal);
        QvTestEnv env;
        CalYear = 0;
        AstroKi = 0;
        CurrentPerson = 0;
        LastUser = 0;
        FirstName(0) = QStringLiteral("Mei");
        Surname(0) = QStringLiteral("Lin");
        BirthDate(0) = birth;
        Sex(0) = QStringLiteral("F");
        BirthHourBand(0) = 5;
        PersonCount = 1;
        QvPerson w;
        QVERIFY(QvMessage::recorded().isEmpty());
        QCOMPARE(int(PillarStems(0)), yearAndMonthStems[0]);
        QCOMPARE(int(PillarBranches(0)), yearAndMonthBranches[0]);
        QCOMPARE(int(PillarStems(1)), yearAndMonthStems[1]);
        QCOMPARE(int(PillarBranches(1)), yearAndMonthBranches[1]);
        QCOMPARE(qvControl<QLabel>(&w, QStringLiteral("Label20(0)"))->text(), monthAnimal);
    }
};

QTEST_MAIN(TestHoroscopeCalendar)
#include "tst_horoscopecalendar.moc"
