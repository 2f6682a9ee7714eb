// The request variables keep their names and travel in groups: a name writes
// its group's member, and the reset returns every group to its start.
#include <QtTest>

#include "QvGlobal.h"

using namespace QvGlobal;

// Exercises global request state through two views: flat names such as DetailKind and the group
// members behind them such as DetailRequest.kind. The first slot writes through one view and reads
// through the other, then probes the array bounds. The second moves a long list of variables off
// their start values, calls ResetSharedState once and compares them again. Both slots share the
// same global variables, so the first resets before it begins and the second sets its own values
// before resetting.
class TestSharedState : public QObject {
    Q_OBJECT
private slots:
    void namesAreTheGroupsMembers()
    {
        ResetSharedState();
        DetailKind = DetailAnimal;
        DetailIndex = 3;
        QCOMPARE(DetailRequest.kind, qint16(DetailAnimal));
        QCOMPARE(DetailRequest.index, qint16(3));
        // The opposite direction: the whole group is assigned at once, and the flat names must
        // read the new values. A name holding its own copy would still give DetailAnimal and 3
        // here.
        DetailRequest = { DetailTrigram, 6 };
        QCOMPARE(DetailKind, qint16(DetailTrigram));
        QCOMPARE(DetailIndex, qint16(6));
        PassedIndex = -2;
        AdjustMode = 1;
        QCOMPARE(PersonEdit.passedIndex, qint16(-2));
        QCOMPARE(AdjustRequest.mode, qint16(1));
        ElementRelations(3) = 4;
        QCOMPARE(LocationRequest.elementRelations(3), qint16(4));
        PillarStems(2) = 9;
        QCOMPARE(HoroscopeSymbols.pillarStems(2), qint16(9));
        // Bounds travel with the group: the arrays keep theirs.
        QVERIFY_THROWS_EXCEPTION(QvRuntime::QvError, ElementRelations(6));
        // Index 5 is one past the last branch accepted if the array ends at 4, and must throw
        // rather than reach another group member.
        QVERIFY_THROWS_EXCEPTION(QvRuntime::QvError, PillarBranches(5));
    }

    void resetReturnsEveryGroup()
    {
        // The values differ from the start values checked below, so a member that the reset skips
        // shows up as a failed comparison.
        PassedIndex = 5;
        DialogCancelled = -1;
        EnteredName = QStringLiteral("Mei");
        EnteredBirthDate = QDate(1984, 6, 15);
        EnteredSex = QStringLiteral("F");
        FamousName = QStringLiteral("Ada");
        FamousBirthDate = QDate(1815, 12, 10);
        FamousSex = QStringLiteral("F");
        DetailKind = DetailNineStar;
        DetailIndex = 9;
        PrintChoice = ReportMahJong;
        PrintFont = QStringLiteral("Arial");
        ReadingUpper = -1;
        ReadingLower = 7;
        ReadingSubject = QStringLiteral("Mei and Bo");
        CastResult = 63;
        StopMainTimer = -1;
        AlmanacDate = QDate(2026, 6, 15);
        AlmanacForPerson = 1;
        AdjustMode = -1;
        SelectedDirection = 4;
        PresetRoom = -1;
        LocationInauspicious = 1;
        ElementRelations(0) = 2;
        FacingMountain = 12;
        CompassBearing = 180;
        BuildingPeriod = 8;
        // One element stands for its array here; the elements beside it are not compared after the
        // reset.
        PillarBranches(0) = 11;
        PillarStems(3) = 9;
        SymbolPolarity(7) = QStringLiteral("Yin");
        SymbolElement(7) = QStringLiteral("Water");
        ElementCounts(4) = 3;
        YearAnimalElement = 4;

        ResetSharedState();

        QCOMPARE(PassedIndex, qint16(0));
        QCOMPARE(DialogCancelled, qint16(0));
        // QString comparison treats null and empty strings as equal, so either passes.
        QCOMPARE(EnteredName, QString());
        // A default QDate is the null date, which means no date has been entered.
        QCOMPARE(EnteredBirthDate, QDate());
        QCOMPARE(EnteredSex, QString());
        QCOMPARE(FamousName, QString());
        QCOMPARE(FamousBirthDate, QDate());
        QCOMPARE(FamousSex, QString());
        // The start value of the kind is DetailElement, so the enumerator is named instead of a
        // bare zero.
        QCOMPARE(DetailKind, qint16(DetailElement));
        QCOMPARE(DetailIndex, qint16(0));
        QCOMPARE(PrintChoice, qint16(0));
        QCOMPARE(PrintFont, QString());
        QCOMPARE(ReadingUpper, qint16(0));
        QCOMPARE(ReadingLower, qint16(0));
        QCOMPARE(ReadingSubject, QString());
        QCOMPARE(CastResult, qint16(0));
        QCOMPARE(StopMainTimer, qint16(0));
        QCOMPARE(AlmanacDate, QDate());
        QCOMPARE(AlmanacForPerson, qint16(0));
        QCOMPARE(AdjustMode, qint16(0));
        QCOMPARE(SelectedDirection, qint16(0));
        QCOMPARE(PresetRoom, qint16(0));
        QCOMPARE(LocationInauspicious, qint16(0));
        QCOMPARE(ElementRelations(0), qint16(0));
        QCOMPARE(FacingMountain, qint16(0));
        QCOMPARE(CompassBearing, qint16(0));
        QCOMPARE(BuildingPeriod, qint16(0));
        QCOMPARE(PillarBranches(0), qint16(0));
        QCOMPARE(PillarStems(3), qint16(0));
        QCOMPARE(SymbolPolarity(7), QString());
        QCOMPARE(SymbolElement(7), QString());
        QCOMPARE(ElementCounts(4), qint16(0));
        QCOMPARE(YearAnimalElement, qint16(0));
        // The arrays come back with their bounds.
        QCOMPARE(ElementRelations.ubound(), 5);
        QCOMPARE(SymbolPolarity.ubound(), 8);
    }
};

// The guiless main creates a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(TestSharedState)
#include "tst_sharedstate.moc"
