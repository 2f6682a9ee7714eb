// Rendering each printed report to a PDF page, from the fixture windows the
// report tests use (the horoscope from the real horoscope window).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include "../tests/reports/QvReportFixtures.h"
#include "QvPerson.h"
#include "QvPictures.h"
#include "QvReportCanvas.h"
#include "QvReportFrame.h"
#include "QvReports.h"
#include "QvTables.h"

using namespace QvGlobal;
using namespace QvReportFixtures;

namespace {
// Points at a local of main, which sets it before the benchmarks run; it is not owned here and
// must not be used after main returns.
QTemporaryDir *folder = nullptr;

// The page as the print dialog makes it: recorded on the canvas, then painted on a PDF printer.
void renderToPdf(benchmark::State &state, QWidget *window,
    const std::function<void(QvReportFrame &, const QvReportSource &)> &report)
{
    const QString file = folder->filePath(QStringLiteral("bench.pdf"));
    for (auto _ : state) {
        // The printer, canvas and frame are made afresh on each pass, so their set-up is part of
        // the time measured.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        // The printable area is taken in inches and the canvas in 1440ths of an inch, so 8 inches
        // of paper become 11520 units.
        const QRectF area = printer.pageLayout().paintRect(QPageLayout::Inch);
        QvReportCanvas canvas(QRectF(0, 0, area.width() * 1440, area.height() * 1440));
        QvReportFrame frame(canvas, QvReportStores::standard(), QStringLiteral("Liberation Sans"));
        report(frame, QvReportSource(window));
        QPainter painter(&printer);
        // Turns canvas units into printer dots: at 1200 dots per inch the factor is 1200 / 1440,
        // about 0.83.
        canvas.replay(painter, printer.resolution() / 1440.0);
        // Ends the PDF inside the timed pass, while the printer it paints on still exists.
        painter.end();
    }
}

void BM_Horoscope(benchmark::State &state)
{
    person();
    // Set before the window is built, so that whatever it reads of person 0 already has this hour
    // band.
    BirthHourBand(0) = 3;
    QvPerson window;
    renderToPdf(state, &window, &QvReports::PrintChineseHoroscope);
}
void BM_Compatibility(benchmark::State &state)
{
    QWidget window;
    fillCompatibility(&window, QStringLiteral("Sam Wu"), QStringLiteral("Mei Helps Sam"));
    renderToPdf(state, &window, &QvReports::PrintCompatibility);
}
void BM_PaKua(benchmark::State &state)
{
    QWidget window;
    fillPaKua(&window, QStringLiteral("3"));
    const bool blackHat = state.range(0) != 0;
    // PrintPaKua takes a third argument that renderToPdf does not pass, so the lambda carries it.
    renderToPdf(state, &window,
        [blackHat](QvReportFrame &f, const QvReportSource &s) { QvReports::PrintPaKua(f, s, blackHat); });
}
void BM_NineStarKi(benchmark::State &state)
{
    QWidget window;
    fillNineStar(&window, QStringLiteral("Mei Lin"));
    renderToPdf(state, &window, &QvReports::PrintNineStarKi);
}
void BM_MonthlyAlmanac(benchmark::State &state)
{
    CalendarMonth = QDate(2025, 3, 1);
    QWidget window;
    // The fixture gets the same month as the global, so the window and CalendarMonth cannot
    // disagree.
    fillCalendar(&window, CalendarMonth, { 2, 9 });
    renderToPdf(state, &window, &QvReports::PrintMonthlyAlmanac);
}
void BM_IChing(benchmark::State &state)
{
    QWidget window;
    fillIChing(
        &window, QStringLiteral("Great success comes to those who persevere, who act with strength and purpose."));
    renderToPdf(state, &window, &QvReports::PrintIChingReading);
}
void BM_LoPan(benchmark::State &state)
{
    QWidget window;
    fillLoPan(&window, QStringLiteral("Yang Metal"));
    renderToPdf(state, &window, &QvReports::PrintLoPanReading);
}
void BM_FlyingStar(benchmark::State &state)
{
    QWidget window;
    fillChart(&window, QStringLiteral("Earth vs Facing"), { "8", "4", "6", "7", "9", "2", "3", "5", "1" },
        { "Wealth", "Scholar", "Good Luck", "Quarrels", "Fame", "Illness", "Robbery", "Loss", "Romance" });
    renderToPdf(state, &window, &QvReports::PrintFlyingStarReading);
}
void BM_MahJong(benchmark::State &state)
{
    QWidget window;
    fillMahJong(&window, 13);
    renderToPdf(state, &window, &QvReports::PrintMahJongReading);
}
} // namespace

BENCHMARK(BM_Horoscope)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Compatibility)->Unit(benchmark::kMillisecond);
// Registers two runs, which BM_PaKua reads through state.range(0): 0 prints with blackHat false, 1
// with it true.
BENCHMARK(BM_PaKua)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NineStarKi)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MonthlyAlmanac)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IChing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoPan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlyingStar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MahJong)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // The platform is chosen when QApplication is constructed, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    folder = &dir;
    // The tables are filled once, before any window or fixture is made, and so stay outside the
    // timings.
    FillAllTables();
    QvMain::setStoreDrawer(&QvPictures::store);
    PrintFont = QStringLiteral("Liberation Sans");
    // Shared by all the reports and set once; no benchmark here sets the pillars or the preferred
    // element itself.
    PillarStems(0) = 0;
    PillarStems(1) = 8;
    PillarStems(2) = 0;
    PillarStems(3) = 4;
    PreferredElement = 4;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
