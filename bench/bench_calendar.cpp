// Converting every day of 1900 to 2050 into its year row, month, month stem,
// day stem and day branch; reported per day. The one-pass conversion is
// measured beside the separate procedures and beside a lookup in a dense
// table of every day made beforehand, in the same run, for the ratio.
#include <benchmark/benchmark.h>

#include "QvCalendar.h"
#include "QvCalendarTables.h"
#include "QvGlobal.h"
#include "QvPillars.h"

#include <vector>

namespace {

const QDate FirstDay(1900, 1, 1);
const QDate LastDay(2050, 12, 31);

const std::vector<QDate> &allDays()
{
    static const std::vector<QDate> days = [] {
        std::vector<QDate> v;
        for (QDate d = FirstDay; d <= LastDay; d = d.addDays(1))
            v.push_back(d);
        return v;
    }();
    return days;
}

void useSettings(int calYear, int astroKi)
{
    QvGlobal::FillCalendarYears();
    QvGlobal::CalYear = static_cast<qint16>(calYear);
    QvGlobal::AstroKi = static_cast<qint16>(astroKi);
}

void report(benchmark::State &state)
{
    const auto days = static_cast<long long>(allDays().size());
    state.SetItemsProcessed(state.iterations() * days);
    // Seconds per day ("60n" is 60 ns).
    state.counters["per_day"] = benchmark::Counter(
        static_cast<double>(state.iterations() * days), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    QvGlobal::CalYear = 0;
    QvGlobal::AstroKi = 0;
}

// The five procedures one after the other, each taking the date apart itself.
void separateCalls(benchmark::State &state, int calYear, int astroKi)
{
    useSettings(calYear, astroKi);
    const std::vector<QDate> &days = allDays();
    for (auto _ : state) {
        long long sum = 0;
        for (const QDate &d : days) {
            sum += QvGlobal::YearIndex(d);
            sum += QvGlobal::ChineseMonth(d, 0);
            sum += QvGlobal::MonthStem(d);
            sum += QvGlobal::DayStem(d);
            sum += QvGlobal::DayBranch(d);
        }
        benchmark::DoNotOptimize(sum);
    }
    report(state);
}

// One pass a day: the year, month and day pillars with the year row and month.
void onePass(benchmark::State &state, int calYear, int astroKi)
{
    useSettings(calYear, astroKi);
    const std::vector<QDate> &days = allDays();
    for (auto _ : state) {
        long long sum = 0;
        for (const QDate &d : days) {
            const QvGlobal::DatePillars p = QvGlobal::DatePillarsOf(d);
            sum += p.row + p.monthNumber + p.month.stem + p.day.stem + p.day.branch;
        }
        benchmark::DoNotOptimize(sum);
    }
    report(state);
}

// The floor: the same values read from a table with one entry per day.
void denseTable(benchmark::State &state, int calYear, int astroKi)
{
    useSettings(calYear, astroKi);
    const std::vector<QDate> &days = allDays();
    std::vector<QvGlobal::DatePillars> table;
    table.reserve(days.size());
    for (const QDate &d : days)
        table.push_back(QvGlobal::DatePillarsOf(d));
    const qint64 first = FirstDay.toJulianDay();
    for (auto _ : state) {
        long long sum = 0;
        for (const QDate &d : days) {
            const QvGlobal::DatePillars &p = table[static_cast<size_t>(d.toJulianDay() - first)];
            sum += p.row + p.monthNumber + p.month.stem + p.day.stem + p.day.branch;
        }
        benchmark::DoNotOptimize(sum);
    }
    report(state);
}

} // namespace

BENCHMARK_CAPTURE(separateCalls, SolarFixed, 0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(onePass, SolarFixed, 0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(denseTable, SolarFixed, 0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(separateCalls, SolarOwn, 0, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(onePass, SolarOwn, 0, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(denseTable, SolarOwn, 0, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(separateCalls, Lunar, 1, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(onePass, Lunar, 1, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(denseTable, Lunar, 1, 1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
