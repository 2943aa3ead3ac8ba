// The tables window recomputes at every selection in its tree: a full table
// (42 rows of 30 numbers) or a board over a full archive must still answer at
// once, outputs included.
#include "bench_archive.h"
#include "tables/standard_boards.h"
#include "tables/table_computation.h"

#include <benchmark/benchmark.h>

namespace {

using radar::bench::FullArchive;

// 42 rows of 30 numbers: row r holds r, r + 1, .. wrapping round 42, so every
// row is a different set.
radar::TableRecord FullTable() {
    radar::TableCells cells{};
    for (int r = 0; r < radar::HighestNumber; ++r) {
        for (int c = 0; c < radar::TableEditColumns; ++c) {
            cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
                (r + c) % radar::HighestNumber + 1;
        }
    }
    return radar::TableRecord::Make(QStringLiteral("Bench"), QStringLiteral("Bench"), cells);
}

// Argument: the sorte.
void BM_ComputeTable(benchmark::State& state) {
    const radar::DrawArchive& archive = FullArchive();
    const radar::AnalysisPeriod period{1, archive.DrawCount()};
    const radar::TableRecord table = FullTable();
    const int sorte = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const radar::TableComputation result =
            radar::ComputeTable(archive, period, table, 0, sorte);
        benchmark::DoNotOptimize(result.rows.data());
    }
    state.SetItemsProcessed(state.iterations() * archive.DrawCount());
}
BENCHMARK(BM_ComputeTable)->DenseRange(1, radar::MaxSorte)->Unit(benchmark::kMicrosecond);

// What the window writes after the computation: grid, text and page.
void BM_TableOutputs(benchmark::State& state) {
    const radar::DrawArchive& archive = FullArchive();
    const radar::AnalysisPeriod period{1, archive.DrawCount()};
    const radar::TableRecord table = FullTable();
    for (auto _ : state) {
        const radar::TableComputation result = radar::ComputeTable(archive, period, table, 0, 2);
        const radar::GridRows grid = radar::TableGrid(result);
        const QStringList text = radar::TableText(archive, result);
        const QString page = radar::TablePage(archive, result);
        benchmark::DoNotOptimize(grid.rows.data());
        benchmark::DoNotOptimize(page.size() + text.size());
    }
}
BENCHMARK(BM_TableOutputs)->Unit(benchmark::kMicrosecond);

// Argument: the board, as its index under "Standard"; every output written.
// The analytic board ends one draw early so its page marks the next draw.
void BM_WriteBoard(benchmark::State& state) {
    const radar::DrawArchive& archive = FullArchive();
    const auto board = static_cast<radar::Board>(state.range(0));
    const int end = board == radar::Board::Analytic ? archive.DrawCount() - 1 : archive.DrawCount();
    const radar::AnalysisPeriod period{1, end};
    for (auto _ : state) {
        const radar::BoardOutput output = radar::WriteBoard(archive, period, board);
        benchmark::DoNotOptimize(output.page.size());
    }
}
BENCHMARK(BM_WriteBoard)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
