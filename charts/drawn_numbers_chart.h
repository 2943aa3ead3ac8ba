#pragma once

#include "chart_series.h"
#include "core/analysis_period.h"
#include "core/lotto_game.h"
#include "core/report_outputs.h"

#include <QByteArray>
#include <QJsonObject>
#include <QStringList>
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

// The three charts of the drawn numbers' window.
enum class DrawnChartKind { Numbers, Sums, SumCurve };

// JSON: "counts" (42 numbers) for the drawn numbers; "sums" (objects sum,
// count) for the sums and the theoretical curve. `period` (a PeriodJson) goes
// in as "period" unless empty, as for the curve, which has none.
QByteArray DrawnChartJson(DrawnChartKind kind, const ChartSeries& series,
                          const QJsonObject& period);

// The series as lines: a heading, then "x y" per point.
QStringList DrawnChartListing(DrawnChartKind kind, const ChartSeries& series);
// The listing and the JSON as one.
ReportOutputs DrawnChartOutputs(DrawnChartKind kind, const ChartSeries& series,
                                const QJsonObject& period);

}  // namespace radar
