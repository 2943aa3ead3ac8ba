#pragma once

#include "chart_series.h"
#include "core/lotto_game.h"
#include "core/report_outputs.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>

namespace radar {

class DrawArchive;

// The stretch is counted back from the archive's last draw in cycles of this many draws.
inline constexpr int ChartCycleDraws = 18;
inline constexpr int DefaultChartCycles = 6;
inline constexpr int DefaultChartThreshold = 18;

enum class NumberLineMode { Frequency, Delay };
enum class NumberLineColour { None, Blue, Aqua };

// The last W + 1 draws of the archive (W = cycles × 18), the archive's last
// draw L at age 0: each number's frequency and longest delay in the stretch,
// which numbers get a line (blue at the threshold; aqua above it for
// frequencies, below it for delays), and the scatter of (age, number). When
// the archive holds fewer than W + 1 draws the stretch starts at draw 1, and a
// number's last gap runs to the stretch's own length instead of W + 1.
struct FrequencyDelayChart {
    int lastDraw = 0;   // L; 0 for an empty archive (nothing else is filled)
    int firstDraw = 0;  // the stretch's oldest draw
    int cycles = 0;
    int window = 0;  // W = cycles × 18, the bottom axis's maximum
    int threshold = 0;
    NumberLineMode mode = NumberLineMode::Frequency;
    std::array<int, HighestNumber + 1> frequency{};  // by number; element 0 unused
    std::array<int, HighestNumber + 1> maxDelay{};
    std::array<NumberLineColour, HighestNumber + 1> lines{};
    // The largest of the numbers' longest delays, in either mode.
    int longestDelay = 0;
    // The status figure: the greatest frequency (frequency mode) or the
    // longest delay (delay mode).
    int statusFigure = 0;
    // (age, number) for each draw from the oldest of the stretch up to L and
    // each of its positions 1..6 in order.
    ChartSeries points;
};

// `cycles` and `threshold` are at least 0 (the caller checks).
FrequencyDelayChart ComputeFrequencyDelayChart(const DrawArchive& archive, int cycles,
                                               int threshold, NumberLineMode mode);

// "Massima frequenza rilevata nel ciclo: N" / "Massimo ritardo rilevato nel
// ciclo: N", in the interface language.
QString FrequencyDelayStatusText(const FrequencyDelayChart& chart);

// The draw at a rounded age under the cursor: L − age, kept within 1..L.
int DrawAtAge(int lastDraw, int roundedAge);
// "Estrazione del: dd/mm/yyyy Estratto: n" for the cursor at (age, number).
QString ChartCursorText(const DrawArchive& archive, int lastDraw, double age, double number);

// JSON: stretch {first, last}, numbers (each number, frequency, maxDelay,
// line "blue"/"aqua"/null), status.
QByteArray FrequencyDelayJson(const FrequencyDelayChart& chart);

// The chart's data as lines: the stretch, cycles and threshold, then per
// number its frequency, its longest delay and the colour of its line, then
// the status. No lines for an empty archive.
QStringList FrequencyDelayListing(const DrawArchive& archive, const FrequencyDelayChart& chart);
// The listing and the JSON as one; the archive must outlive it.
ReportOutputs FrequencyDelayOutputs(const DrawArchive& archive, const FrequencyDelayChart& chart);

}  // namespace radar
