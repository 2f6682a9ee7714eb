// The horoscope on the days where the calendar rows were corrected: for a
// person born on each day where the old and the new month start differ, the
// window shows the month pillar (and for 1914's Li Ch'un the year pillar) of
// the corrected rows, in solar years from each row's own Li Ch'un.
#include <QtTest>
#include <QLabel>

#include "../core/QvCorrectedBirths.h"
#include "QvControls.h"
#include "QvGlobal.h"
#include "QvMainAccess.h"
#include "QvPeople.h"
#include "QvPerson.h"
#include "QvPictures.h"
#include "QvPlatform.h"
#include "QvSymbolTables.h"
#include "QvTables.h"
#include "QvTestSupport.h"
#include "QvWindowTest.h"

using namespace QvGlobal;

class TestHoroscopeCalendar : public QObject {
    Q_OBJECT
private slots:

    void monthPillar_data() { addCorrectedMonthStartBirths(); }
    void monthPillar()
    {
        QFETCH(QDate, birth);
        QFETCH(int, monthStem);
        QFETCH(int, monthBranch);
        QFETCH(int, yearStem);
        QFETCH(int, yearBranch);
        QvWindowTestEnv env;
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
        QCOMPARE(int(PillarStems(1)), monthStem);
        QCOMPARE(int(PillarBranches(1)), monthBranch);
        QCOMPARE(int(PillarStems(0)), yearStem);
        QCOMPARE(int(PillarBranches(0)), yearBranch);
        QCOMPARE(qvControl<QLabel>(&w, QStringLiteral("Label20(0)"))->text(), AnimalNames(monthBranch));
        QCOMPARE(qvControl<QLabel>(&w, QStringLiteral("Label8(1)"))->text(), StemNames(monthStem));
    }
};

QTEST_MAIN(TestHoroscopeCalendar)
#include "tst_horoscopecalendar.moc"
