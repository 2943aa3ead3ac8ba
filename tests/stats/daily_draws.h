#pragma once

// An archive of hand-written draws for the statistics tests.

#include "core/draw_archive.h"

#include <array>
#include <vector>

namespace radar::test {

// The draws, as given (a damaged record too), on consecutive days from
// 1 January 2024.
inline DrawArchive DailyDraws(const std::vector<std::array<int, NumbersPerDraw>>& draws) {
    std::vector<DrawRecord> records;
    DayNumber day = DayNumberFromDate(1, 1, 2024);
    for (const auto& numbers : draws) {
        records.push_back(DrawRecord::ForDraw(day++, 1, 1, numbers));
    }
    DrawArchive archive;
    archive.SetDraws(records);
    return archive;
}

}  // namespace radar::test
