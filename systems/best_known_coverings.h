#pragma once

#include <optional>

namespace radar {

// The smallest published covering of v numbers by tickets of k in which every
// t numbers lie together, and the best proven lower bound, for v <= 42,
// k <= 10, t <= 5 (La Jolla Covering Repository, CC BY 4.0, shipped with the
// program). Nothing when the table has no row for (v, k, t).
std::optional<int> BestKnownCoveringSize(int v, int k, int t);
std::optional<int> CoveringLowerBound(int v, int k, int t);

}  // namespace radar
