// The forecasts window runs the back-test on the window thread at each click
// on a draw: the whole period up to the draw, six following draws per case.
#include "bench_archive.h"
#include "forecast/forecast_method.h"

#include <benchmark/benchmark.h>

namespace {

using radar::bench::FullArchive;

// The newest draw of the full archive on which the method fires, so the
// back-test walks the whole archive.
int NewestFiringDraw(const radar::DrawArchive& archive, int method) {
    const radar::ForecastMethod& played = radar::GetForecastMethod(method);
    for (int index = archive.DrawCount(); index >= 1; --index) {
        std::array<int, 6> numbers{};
        for (int k = 1; k <= 6; ++k) {
            numbers[static_cast<std::size_t>(k - 1)] = archive.DrawNumber(index, k);
        }
        if (radar::MethodFires(played, numbers)) {
            return index;
        }
    }
    return archive.DrawCount();
}

// Arguments: the method, and whether the full report (with the case texts) is on.
void BM_ForecastBacktest(benchmark::State& state) {
    const radar::DrawArchive& archive = FullArchive();
    const radar::AnalysisPeriod period{1, archive.DrawCount()};
    const int method = static_cast<int>(state.range(0));
    const int chosen = NewestFiringDraw(archive, method);
    radar::ForecastOptions options;
    options.fullReport = state.range(1) != 0;
    for (auto _ : state) {
        const radar::ForecastBacktest backtest =
            radar::RunForecastBacktest(archive, period, method, chosen, options);
        benchmark::DoNotOptimize(backtest.total);
    }
    state.SetItemsProcessed(state.iterations() * chosen);
}
BENCHMARK(BM_ForecastBacktest)
    ->Args({1, 1})
    ->Args({2, 1})
    ->Args({3, 1})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond);

// The whole click: back-test and report lines.
void BM_ForecastReport(benchmark::State& state) {
    const radar::DrawArchive& archive = FullArchive();
    const radar::AnalysisPeriod period{1, archive.DrawCount()};
    const int chosen = NewestFiringDraw(archive, 1);
    const radar::ForecastOptions options;
    for (auto _ : state) {
        const radar::ForecastBacktest backtest =
            radar::RunForecastBacktest(archive, period, 1, chosen, options);
        const QStringList lines = radar::ForecastReport(archive, backtest, options);
        benchmark::DoNotOptimize(lines.size());
    }
}
BENCHMARK(BM_ForecastReport)->Unit(benchmark::kMillisecond);

}  // namespace
