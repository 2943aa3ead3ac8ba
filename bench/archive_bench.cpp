// Loading the archive happens at every start; it must stay instant for a full
// 7,000-draw file.
#include "core/draw_archive.h"
#include "tools/sample_archive.h"

#include <benchmark/benchmark.h>
#include <QTemporaryDir>

namespace {

// The archive file is written once before timing; each iteration then times only LoadDrawArchive
// reading it back from the temporary folder.
void BM_LoadFullArchive(benchmark::State& state) {
    QTemporaryDir folder;
    const auto draws =
        radar::tools::GenerateDraws(radar::DayNumberFromDate(2, 1, 1960), radar::MaxDraws, 42);
    radar::DrawArchive archive(folder.path());
    // A failed write skips the benchmark instead of timing loads of a missing file.
    if (!radar::WriteArchiveFile(archive.FilePath(), draws).ok()) {
        state.SkipWithError("cannot write the archive");
        return;
    }
    for (auto _ : state) {
        const radar::ArchiveStatus status = archive.LoadDrawArchive();
        benchmark::DoNotOptimize(status.kind);
        benchmark::DoNotOptimize(archive.DrawCount());
    }
    // Items are draws, so the report gives draws loaded per second.
    state.SetItemsProcessed(state.iterations() * radar::MaxDraws);
}
BENCHMARK(BM_LoadFullArchive)->Unit(benchmark::kMicrosecond);

}  // namespace
