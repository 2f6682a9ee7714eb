// Start-up fills every reference table; that must stay well under 5 ms.
#include <benchmark/benchmark.h>

#include "QvTables.h"

static void BM_FillAllTables(benchmark::State &state)
{
    for (auto _ : state)
        QvGlobal::FillAllTables();
}
BENCHMARK(BM_FillAllTables)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
