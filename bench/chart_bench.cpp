// Each chart's data over a full archive, and the theoretical sum curve, must
// come at once when the user presses a button.
#include "bench_archive.h"
#include "charts/delay_histogram.h"
#include "charts/drawn_numbers_chart.h"
#include "charts/frequency_delay_chart.h"

#include <benchmark/benchmark.h>

namespace {

using radar::bench::FullArchive;

// Draw 1 through the last draw, so each series below spans the full archive.
radar::AnalysisPeriod WholeArchive() {
    return {1, FullArchive().DrawCount()};
}

// The longest stretch a full archive can give: every draw.
void BM_FrequencyDelayChart(benchmark::State& state) {
    const radar::DrawArchive& archive = FullArchive();
    // Integer division drops a partial last cycle; the added one keeps it, so the chart reaches
    // back over every draw, with one cycle to spare when the division is exact.
    const int cycles = radar::MaxDraws / radar::ChartCycleDraws + 1;
    for (auto _ : state) {
        const radar::FrequencyDelayChart chart =
            radar::ComputeFrequencyDelayChart(archive, cycles, 18, radar::NumberLineMode::Delay);
        // Using one field of the result keeps the whole computation from being optimised away.
        benchmark::DoNotOptimize(chart.statusFigure);
    }
}
BENCHMARK(BM_FrequencyDelayChart)->Unit(benchmark::kMicrosecond);

void BM_DelayHistogram(benchmark::State& state) {
    const radar::DrawArchive& archive = FullArchive();
    for (auto _ : state) {
        const radar::DelayHistogram histogram =
            radar::ComputeDelayHistogram(archive, WholeArchive(), 17);
        benchmark::DoNotOptimize(histogram.fit.a);
        // The fitted curve is built from the fit inside the loop, so its cost is timed together
        // with the histogram's.
        const radar::ChartSeries curve = radar::FittedCurveSeries(histogram.fit, false);
        benchmark::DoNotOptimize(curve.data());
    }
}
BENCHMARK(BM_DelayHistogram)->Unit(benchmark::kMicrosecond);

void BM_DrawnNumberSeries(benchmark::State& state) {
    for (auto _ : state) {
        // FullArchive() hands back the same static archive on each call, so only the series is
        // rebuilt.
        const radar::ChartSeries series = radar::DrawnNumberSeries(FullArchive(), WholeArchive());
        benchmark::DoNotOptimize(series.data());
    }
}
BENCHMARK(BM_DrawnNumberSeries)->Unit(benchmark::kMicrosecond);

void BM_DrawSumSeries(benchmark::State& state) {
    for (auto _ : state) {
        const radar::ChartSeries series = radar::DrawSumSeries(FullArchive(), WholeArchive());
        benchmark::DoNotOptimize(series.data());
    }
}
BENCHMARK(BM_DrawSumSeries)->Unit(benchmark::kMicrosecond);

void BM_SumCurveSeries(benchmark::State& state) {
    for (auto _ : state) {
        // No archive here: the theoretical curve depends on nothing loaded, so this times the
        // formula alone.
        const radar::ChartSeries series = radar::SumCurveSeries();
        benchmark::DoNotOptimize(series.data());
    }
}
BENCHMARK(BM_SumCurveSeries)->Unit(benchmark::kMicrosecond);

}  // namespace
