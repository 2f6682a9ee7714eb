// Recomputing a whole month page of the monthly calendar (aspects, day marks
// with a full directory of 200 people) and of the daily almanac (officers,
// activity colouring and the chosen day's activity lists), without painting.
#include <benchmark/benchmark.h>

#include "QvGlobal.h"
#include "QvMonthPage.h"
#include "QvPeople.h"
#include "QvTables.h"

namespace {

void fillDirectory()
{
    QvGlobal::FillAllTables();
    QvGlobal::FillDayCycleTables();
    QvGlobal::FillAlmanacIndicators();
    for (int i = 0; i < 200; ++i) {
        QvGlobal::FirstName(i) = QStringLiteral("Person%1").arg(i);
        QvGlobal::Surname(i) = QStringLiteral("Tan");
        QvGlobal::BirthDate(i) = QDate(1940, 1, 1).addDays(i * 97);
    }
    QvGlobal::PersonCount = 200;
}

void calendarMonthPage(benchmark::State &state)
{
    fillDirectory();
    const QDate month(2021, 2, 1);
    const QDate birth(1965, 1, 1);
    const QDate today(2021, 2, 12);
    for (auto _ : state) {
        QvMonthPage::CalendarPage page = QvMonthPage::calendarPage(month, birth, today);
        benchmark::DoNotOptimize(page);
    }
}
BENCHMARK(calendarMonthPage)->Unit(benchmark::kMicrosecond);

void almanacMonthPage(benchmark::State &state)
{
    fillDirectory();
    const QDate month(2021, 8, 1);
    for (auto _ : state) {
        QvMonthPage::AlmanacPage page = QvMonthPage::almanacPage(month, 25);
        const int officer = QvMonthPage::dayOfficer(QDate(2021, 8, 15));
        QStringList good = QvMonthPage::goodActivities(officer);
        QStringList bad = QvMonthPage::badActivities(officer);
        const bool clash = QvMonthPage::clashes(QDate(1984, 6, 15), QDate(2021, 8, 15));
        benchmark::DoNotOptimize(page);
        benchmark::DoNotOptimize(good);
        benchmark::DoNotOptimize(bad);
        benchmark::DoNotOptimize(clash);
    }
}
BENCHMARK(almanacMonthPage)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
