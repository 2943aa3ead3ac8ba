// The hot and cold numbers window recomputes its tabs each time it is shown
// and its follow row at every change of the distance: over a full archive each
// must still answer at once.
#include "bench_archive.h"
#include "stats/number_figures.h"

#include <benchmark/benchmark.h>

namespace {

using radar::bench::FullArchive;

void BM_AnalyseNumbers(benchmark::State& state) {
    const radar::DrawArchive& archive = FullArchive();
    const radar::AnalysisPeriod period{1, archive.DrawCount()};
    for (auto _ : state) {
        const radar::NumberAnalysis analysis = radar::AnalyseNumbers(archive, period);
        benchmark::DoNotOptimize(analysis.numbers[0].maxDelay);
    }
    state.SetItemsProcessed(state.iterations() * archive.DrawCount());
}
BENCHMARK(BM_AnalyseNumbers)->Unit(benchmark::kMicrosecond);

// The expected longest delay for a period length not asked before: what the
// first analysis of a new period pays once.
void BM_FairExpectedLongestDelayFirstCall(benchmark::State& state) {
    static int draws = radar::MaxDraws;
    for (auto _ : state) {
        benchmark::DoNotOptimize(radar::FairExpectedLongestDelay(++draws));
    }
}
BENCHMARK(BM_FairExpectedLongestDelayFirstCall)->Unit(benchmark::kMicrosecond);

// What fills the first tab: the analysis and its grid.
void BM_NumberAnalysisGrid(benchmark::State& state) {
    const radar::DrawArchive& archive = FullArchive();
    const radar::AnalysisPeriod period{1, archive.DrawCount()};
    for (auto _ : state) {
        const radar::GridRows grid =
            radar::NumberAnalysisGrid(radar::AnalyseNumbers(archive, period));
        benchmark::DoNotOptimize(grid.rows.data());
    }
}
BENCHMARK(BM_NumberAnalysisGrid)->Unit(benchmark::kMicrosecond);

void BM_CountCycles(benchmark::State& state) {
    const radar::DrawArchive& archive = FullArchive();
    const radar::AnalysisPeriod period{1, archive.DrawCount()};
    for (auto _ : state) {
        const radar::CycleTable table = radar::CountCycles(archive, period);
        benchmark::DoNotOptimize(table.counts[0][0]);
    }
}
BENCHMARK(BM_CountCycles)->Unit(benchmark::kMicrosecond);

// Arguments: the distance, and 1 for "assoluto".
void BM_ComputeFollows(benchmark::State& state) {
    const radar::DrawArchive& archive = FullArchive();
    const radar::AnalysisPeriod period{1, archive.DrawCount()};
    const int distance = static_cast<int>(state.range(0));
    const bool exact = state.range(1) != 0;
    for (auto _ : state) {
        const radar::FollowAnalysis follows =
            radar::ComputeFollows(archive, period, distance, exact);
        benchmark::DoNotOptimize(follows.matrix.At(1, 1));
    }
    state.SetItemsProcessed(state.iterations() * archive.DrawCount());
}
BENCHMARK(BM_ComputeFollows)
    ->Args({0, 0})
    ->Args({36, 0})
    ->Args({36, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
