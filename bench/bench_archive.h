#pragma once

// The archive the analysis benchmarks read: a full archive of MaxDraws draws,
// made once per run.

#include "core/draw_archive.h"
#include "tools/sample_archive.h"

namespace radar::bench {

inline const DrawArchive& FullArchive() {
    static const DrawArchive archive = [] {
        DrawArchive a;
        a.SetDraws(tools::GenerateDraws(DayNumberFromDate(2, 1, 1960), MaxDraws, 42));
        return a;
    }();
    return archive;
}

}  // namespace radar::bench
