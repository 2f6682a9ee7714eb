// A directory of 200 people must load and save in well under 50 ms.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "QvPeople.h"

using namespace QvGlobal;

namespace {
// 200 people with every field filled, in a folder of their own.
struct Directory {
    QTemporaryDir dir;
    Directory()
    {
        QvSystem::setDataDir(dir.path());
        for (int i = 0; i < 200; ++i) {
            FirstName(i) = QStringLiteral("Person %1").arg(i);
            Surname(i) = QStringLiteral("  Surname-Ünïcødé 名字 %1 ").arg(i);
            for (int k = 0; k < 5; ++k)
                AddressLines(i, k) = QStringLiteral("Address line %1: %2, somewhere").arg(k).arg(i);
            Telephone(i) = QStringLiteral("+44 (0)20 7946 %1").arg(i, 4, 10, QLatin1Char('0'));
            // Years run from 1900 to 2049 and days stop at 28, so each date exists: i = 199 gives
            // 4 August 1949.
            BirthDate(i) = QDate(1900 + i % 150, 1 + i % 12, 1 + i % 28);
            Sex(i) = (i % 2) ? QStringLiteral("M") : QStringLiteral("F");
            // Bands run from -1 to 11: i = 0 gives -1, i = 12 gives 11 and i = 13 starts again at
            // -1.
            BirthHourBand(i) = static_cast<qint16>(i % 13 - 1);
        }
        PersonCount = 200;
        // Leaves a saved file in the folder, so that BM_LoadNames200 has one to read on its first
        // pass.
        SaveNames();
    }
    // The body runs before dir is destroyed, so the data folder is switched away before the
    // temporary one is removed.
    ~Directory() { QvSystem::setDataDir(QString()); }
};
} // namespace

static void BM_SaveNames200(benchmark::State &state)
{
    Directory d;
    for (auto _ : state) {
        PersonCount = 200;
        if (SaveNames().status != NamesFileReport::Saved)
            state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveNames200)->Unit(benchmark::kMillisecond);

static void BM_LoadNames200(benchmark::State &state)
{
    Directory d;
    for (auto _ : state) {
        // The count is checked as well, so a read that brings back fewer people is not timed as a
        // success.
        if (LoadNames().status != NamesFileReport::Read || PersonCount != 200)
            state.SkipWithError("load failed");
    }
}
BENCHMARK(BM_LoadNames200)->Unit(benchmark::kMillisecond);

static void BM_LoadAndSave200(benchmark::State &state)
{
    Directory d;
    for (auto _ : state) {
        LoadNames();
        SaveNames();
    }
}
BENCHMARK(BM_LoadAndSave200)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
