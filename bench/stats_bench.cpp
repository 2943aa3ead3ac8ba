// The statistical search walks the whole period once per search; a full
// archive and the longest combination must still answer at once.
#include "bench_archive.h"
#include "core/draw_archive.h"
#include "core/drawn_numbers.h"
#include "stats/combination_search.h"
#include "stats/pair_delays.h"
#include "tools/sample_archive.h"

#include <benchmark/benchmark.h>

namespace {

using radar::bench::FullArchive;

// Searches ten numbers, four apart, over every draw of the full archive, with 2 as
// SearchCombination's last argument; only the search runs in the loop.
void BM_SearchTenNumbers(benchmark::State& state) {
    const radar::DrawArchive& archive = FullArchive();
    const radar::AnalysisPeriod period{1, archive.DrawCount()};
    const std::vector<int> numbers{3, 7, 11, 15, 19, 23, 27, 31, 35, 39};
    for (auto _ : state) {
        const radar::CombinationSearch search =
            radar::SearchCombination(archive, period, numbers, 2);
        benchmark::DoNotOptimize(search.frequency);
    }
    // Items are iterations times draws, so the reported rate reads as draws walked per second.
    state.SetItemsProcessed(state.iterations() * archive.DrawCount());
}
BENCHMARK(BM_SearchTenNumbers)->Unit(benchmark::kMicrosecond);

void BM_SearchReport(benchmark::State& state) {
    const radar::DrawArchive& archive = FullArchive();
    const radar::AnalysisPeriod period{1, archive.DrawCount()};
    // The search for the single number 5 runs once before the loop, so only
    // CombinationSearchReport writing its lines is timed.
    const radar::CombinationSearch search = radar::SearchCombination(archive, period, {5}, 1);
    for (auto _ : state) {
        const QStringList lines = radar::CombinationSearchReport(archive, search);
        benchmark::DoNotOptimize(lines.size());
    }
}
BENCHMARK(BM_SearchReport)->Unit(benchmark::kMicrosecond);

// What the draws grid computes when it fills.
void BM_DrawFigures(benchmark::State& state) {
    // PeriodDrawFigures over the whole archive gives the rows DrawsTableModel::SetRows receives;
    // rows.data() is read so the result counts as used.
    const radar::DrawArchive& archive = FullArchive();
    const radar::AnalysisPeriod period{1, archive.DrawCount()};
    for (auto _ : state) {
        const auto rows = radar::PeriodDrawFigures(archive, period);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_DrawFigures)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

void BM_PairDelays(benchmark::State& state) {
    const radar::DrawArchive& archive = FullArchive();
    const radar::AnalysisPeriod period{1, archive.DrawCount()};
    for (auto _ : state) {
        // At(1, 2) is read from the matrix so the compiler keeps the whole computation.
        const radar::PairMatrix delays = radar::CalcolaRitardoAmbi(archive, period);
        benchmark::DoNotOptimize(delays.At(1, 2));
    }
}
BENCHMARK(BM_PairDelays)->Unit(benchmark::kMicrosecond);

// Each set listing, from terzina to decina, over a full archive's delays.
void BM_SetListing(benchmark::State& state) {
    const radar::DrawArchive& archive = FullArchive();
    // The delay matrix is built once outside the loop, so only ListSets is timed for the set size
    // given as the argument.
    const radar::PairMatrix delays = radar::CalcolaRitardoAmbi(archive, {1, archive.DrawCount()});
    const int size = static_cast<int>(state.range(0));
    std::size_t found = 0;
    for (auto _ : state) {
        const radar::SetListing listing = radar::ListSets(delays, size);
        found = listing.entries.size();
        benchmark::DoNotOptimize(found);
    }
    // The counter shows how many sets the last listing found for that size.
    state.counters["sets"] = static_cast<double>(found);
}
// DenseRange runs one benchmark for each set size from 3 to 10, eight in all.
BENCHMARK(BM_SetListing)->DenseRange(3, 10)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// What a click on a pair window button computes and writes: the listing over
// a full archive, then its text, page and grid.
void BM_PairListing(benchmark::State& state) {
    const radar::DrawArchive& archive = FullArchive();
    const radar::AnalysisPeriod period{1, archive.DrawCount()};
    // The first argument is a PairListing value passed as an int; the second is the set size,
    // which only the Set case sets above zero.
    const auto listing = static_cast<radar::PairListing>(state.range(0));
    const int setSize = static_cast<int>(state.range(1));
    for (auto _ : state) {
        const radar::PairListingResult result =
            radar::ComputePairListing(archive, period, listing, setSize);
        const QStringList text = radar::PairListingText(result);
        const QString page = radar::PairListingPage(result);
        const radar::GridRows grid = radar::PairListingGrid(result);
        benchmark::DoNotOptimize(text.size() + page.size());
        benchmark::DoNotOptimize(grid.rows.data());
    }
}
// Three cases, named "listing" and "size" in the output: Delay and AllPairs with size 0, Set with
// size 4.
BENCHMARK(BM_PairListing)
    ->ArgNames({"listing", "size"})
    ->Args({static_cast<int>(radar::PairListing::Delay), 0})
    ->Args({static_cast<int>(radar::PairListing::Set), 4})
    ->Args({static_cast<int>(radar::PairListing::AllPairs), 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace
