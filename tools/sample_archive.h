#pragma once

#include "core/draw_archive.h"

#include <cstdint>
#include <vector>

namespace radar::tools {

// Draws on every Wednesday and Saturday from `firstDay` on, `count` of them,
// six distinct numbers of 1..42 each from a fixed pseudo-random sequence, with
// year and month ordinals counted as a real archive counts them.
std::vector<DrawRecord> GenerateDraws(DayNumber firstDay, int count, std::uint64_t seed);

// The same schedule, up to and including `lastDay`.
std::vector<DrawRecord> GenerateDrawsUntil(DayNumber firstDay, DayNumber lastDay,
                                           std::uint64_t seed);

// The shipped sample archive: 1988 to the last Saturday of 2025.
std::vector<DrawRecord> SampleArchiveDraws();

}  // namespace radar::tools
