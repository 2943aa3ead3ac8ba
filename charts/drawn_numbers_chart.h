#pragma once

#include "chart_series.h"
#include "core/analysis_period.h"
#include "core/lotto_game.h"

#include <QByteArray>
#include <array>

namespace radar {

class DrawArchive;

inline constexpr int LowestDrawSum = 21;    // 1 + 2 + .. + 6
inline constexpr int HighestDrawSum = 237;  // 37 + .. + 42

// How often each number came out in the period (positions 1..6): 42 points
// (n, count), zeros included.
ChartSeries DrawnNumberSeries(const DrawArchive& archive, const AnalysisPeriod& period);

// How many draws of the period had each sum of their six numbers, for the
// sums that occurred, ascending.
ChartSeries DrawSumSeries(const DrawArchive& archive, const AnalysisPeriod& period);

// How many of the C(42, 6) combinations have each sum, 21..237: counted by
// dynamic programming over the 42 numbers, not by walking the 5,245,786
// combinations.
ChartSeries SumCurveSeries();

// JSON: counts (42 numbers) for the drawn numbers; sums (objects sum, count).
QByteArray DrawnNumbersJson(const ChartSeries& series);
QByteArray SumsJson(const ChartSeries& series);

}  // namespace radar
