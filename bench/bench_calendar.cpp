// Converting every day of 1900 to 2050 into its year row, month, month stem,
// day stem and day branch; reported per day.
#include <benchmark/benchmark.h>

#include "QvCalendar.h"
#include "QvCalendarTables.h"
#include "QvGlobal.h"

#include <vector>

namespace {

const std::vector<QDate> &allDays()
{
    static const std::vector<QDate> days = [] {
        std::vector<QDate> v;
        for (QDate d(1900, 1, 1); d <= QDate(2050, 12, 31); d = d.addDays(1))
            v.push_back(d);
        return v;
    }();
    return days;
}

void convertAllDays(benchmark::State &state, int calYear, int astroKi)
{
    QvGlobal::FillCalendarYears();
    QvGlobal::CalYear = static_cast<qint16>(calYear);
    QvGlobal::AstroKi = static_cast<qint16>(astroKi);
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
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(days.size()));
    // Seconds per day ("60n" is 60 ns).
    state.counters["per_day"] = benchmark::Counter(static_cast<double>(state.iterations() * days.size()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    QvGlobal::CalYear = 0;
    QvGlobal::AstroKi = 0;
}

void BM_CalendarDaysSolarFixed(benchmark::State &state)
{
    convertAllDays(state, 0, 1);
}
void BM_CalendarDaysSolarOwn(benchmark::State &state)
{
    convertAllDays(state, 0, 0);
}
void BM_CalendarDaysLunar(benchmark::State &state)
{
    convertAllDays(state, 1, 1);
}

} // namespace

BENCHMARK(BM_CalendarDaysSolarFixed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalendarDaysSolarOwn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalendarDaysLunar)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
