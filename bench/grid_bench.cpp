// The draws grid must fill and scroll at once for a full archive: the model is
// refilled every time the window is shown.
#include "core/drawn_numbers.h"
#include "tools/sample_archive.h"
#include "ui/drawn_numbers_models.h"

#include <benchmark/benchmark.h>
#include <QModelIndex>

namespace {

void BM_FillDrawsGridModel(benchmark::State& state) {
    radar::DrawArchive archive;
    archive.SetDraws(
        radar::tools::GenerateDraws(radar::DayNumberFromDate(2, 1, 1960), radar::MaxDraws, 42));
    const radar::AnalysisPeriod period{1, archive.DrawCount()};
    radar::DrawsTableModel model;
    for (auto _ : state) {
        model.SetRows(archive, radar::PeriodDrawFigures(archive, period));
        // What a view asks for first: the visible rows' cells.
        for (int row = 0; row < 30; ++row) {
            for (int column = 0; column < model.columnCount(); ++column) {
                benchmark::DoNotOptimize(model.data(model.index(row, column)));
            }
        }
    }
    state.counters["rows"] = model.rowCount();
}
BENCHMARK(BM_FillDrawsGridModel)->Unit(benchmark::kMicrosecond);

}  // namespace
