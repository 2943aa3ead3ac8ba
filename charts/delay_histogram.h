#pragma once

#include "chart_series.h"
#include "core/analysis_period.h"
#include "core/report_outputs.h"

#include <QByteArray>
#include <QStringList>
#include <array>

namespace radar {

class DrawArchive;

inline constexpr int HistogramCells = 300;
inline constexpr int FitPoints = 130;
// The game's own rate: 6 numbers out of 42 come out in a draw.
inline constexpr double NumberChancePerDraw = 6.0 / 42.0;

// Y = a + b/X + c/X² fitted by least squares to the counts of gaps 1..130
// (a zero count taken as 1e-8). A rejected fit (a singular system, a zero
// denominator, R² outside 0..1 or not a number, b and c both tiny) has every
// value 0.
struct CurveFit {
    double a = 0;
    double b = 0;
    double c = 0;
    double r2 = 0;
    double adjustedR2 = 0;
    bool rejected() const { return a == 0 && b == 0 && c == 0; }
};

// For one number over the period's valid draws (first number in 1..42): how
// many of its appearances came k draws after the previous one (the first
// counted from the period's start). A gap above 300 is counted in cell 300.
struct DelayHistogram {
    int number = 0;
    int validDraws = 0;
    int occurrences = 0;
    int currentDelay = 0;  // valid draws after the last appearance ("Attuale")
    int maxDelay = 0;      // the largest gap seen, at most 300 ("Ritardo Storico")
    std::array<int, HistogramCells + 1> counts{};  // by gap 1..300; element 0 unused
    int longGaps = 0;                              // gaps above 300, counted in cell 300
    double expected = 0;                           // validDraws × 1/7 ("Frequenza Teorica")
    double difference = 0;                         // occurrences − expected ("Scarto")
    double band = 0;  // 3 √(validDraws · p · (1 − p)), p = 1/7 ("Scarto Teorico Max ±")
    CurveFit fit;
};

DelayHistogram ComputeDelayHistogram(const DrawArchive& archive, const AnalysisPeriod& period,
                                     int number);

CurveFit FitInverseQuadratic(const std::array<int, HistogramCells + 1>& counts);

// The histogram's 300 points (k, count).
ChartSeries HistogramSeries(const DelayHistogram& histogram);
// The fitted curve at x = 1..130 (a coefficient of 0 drawn as 1e-8); with
// `staircase`, each value truncated towards zero.
ChartSeries FittedCurveSeries(const CurveFit& fit, bool staircase);
// What a fair draw gives: occurrences × (6/7)^(k−1) × 1/7 at k = 1..300.
ChartSeries FairGapSeries(const DelayHistogram& histogram);

// The list: "k" padded with blanks to 8 characters, then the count, for each
// gap seen; the last cell reads "300+" when it holds longer gaps.
QStringList HistogramListLines(const DelayHistogram& histogram);
// "Y= a", "b", "c" with "#0.###"; the reliability with "##0.#########".
QString FitCoefficientText(double value);
QString FitReliabilityText(double adjustedR2);
// The statistics' fields: two decimals, "," as separator ("25,71").
QString StatisticText(double value);

// JSON: period (the PeriodJson of the period counted), number, validDraws,
// occurrences, currentDelay, maxDelay, counts (objects gap, count for the gaps
// seen), expected, difference, band, fit {a, b, c, r2, adjustedR2}.
QByteArray DelayHistogramJson(const DrawArchive& archive, const AnalysisPeriod& period,
                              const DelayHistogram& histogram);

// The statistics the window shows beside the chart, one a line, then the
// list (HistogramListLines).
QStringList DelayHistogramListing(const DelayHistogram& histogram);
// The listing and the JSON as one; the archive must outlive it.
ReportOutputs DelayHistogramOutputs(const DrawArchive& archive, const AnalysisPeriod& period,
                                    const DelayHistogram& histogram);

}  // namespace radar
