/*
 * Builds the frequency and delay chart for the newest stretch of the archive, cycles ×
 * ChartCycleDraws draws back from the last one. For each number it finds the frequency and the
 * longest delay, and it sets a line colour by comparing the value of the chosen mode with the
 * threshold. It also records a point for every drawn position. Ages count back from the newest
 * draw, which has age 0. The same chart then feeds the status line, the JSON and the listing.
 */
#include "frequency_delay_chart.h"

#include "core/draw_archive.h"
#include "core/report_outputs.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>

namespace radar {

namespace {

// Each number's frequency and longest delay, walking back from the newest
// draw with the age of its previous appearance remembered (0 at the start).
// A number counts once per draw, at the first position holding it.
void MeasureNumbers(const DrawArchive& archive, FrequencyDelayChart& chart) {
    // Unless firstDraw was clamped to 1, the stretch holds window + 1 draws: with 1000 draws and a
    // window of 90 it runs from 910 to 1000, 91 draws.
    const int stretchLength = chart.lastDraw - chart.firstDraw + 1;
    std::array<int, HighestNumber + 1> previousAge{};
    // The draw in which each number was last counted; draws start at 1, so the initial 0 matches
    // none.
    std::array<int, HighestNumber + 1> seenInDraw{};
    for (int d = chart.lastDraw; d >= chart.firstDraw; --d) {
        const int age = chart.lastDraw - d;
        for (const int number : archive.MainNumbers(d)) {
            if (number < 1 || number > HighestNumber) {
                continue;
            }
            const auto n = static_cast<std::size_t>(number);
            if (seenInDraw[n] == d) {
                continue;
            }
            seenInDraw[n] = d;
            ++chart.frequency[n];
            // The gap since the newer appearance: a number seen at ages 3 and 10 gives 3 from the
            // newest draw, then 7.
            chart.maxDelay[n] = std::max(chart.maxDelay[n], age - previousAge[n]);
            previousAge[n] = age;
        }
    }
    // The gap from the oldest appearance to the start of the stretch counts too; a number never
    // seen gets the whole stretch length, 91 in the example above.
    for (int n = 1; n <= HighestNumber; ++n) {
        const auto at = static_cast<std::size_t>(n);
        chart.maxDelay[at] = std::max(chart.maxDelay[at], stretchLength - previousAge[at]);
    }
}

// A value equal to the threshold is blue in both modes. A value beyond it is aqua: above it for
// frequency, below it for delay. With threshold 10, frequency 12 is aqua and frequency 8 plain,
// while delay 8 is aqua.
NumberLineColour LineColour(NumberLineMode mode, int value, int threshold) {
    if (value == threshold) {
        return NumberLineColour::Blue;
    }
    const bool beyond = mode == NumberLineMode::Frequency ? value > threshold : value < threshold;
    return beyond ? NumberLineColour::Aqua : NumberLineColour::None;
}

// Each draw adds one point per position, x its age and y the number stored there, oldest draw
// first.
void AddPoints(const DrawArchive& archive, FrequencyDelayChart& chart) {
    chart.points.reserve(
        static_cast<std::size_t>((chart.lastDraw - chart.firstDraw + 1) * NumbersPerDraw));
    for (int d = chart.firstDraw; d <= chart.lastDraw; ++d) {
        for (int k = 1; k <= NumbersPerDraw; ++k) {
            chart.points.push_back({static_cast<double>(chart.lastDraw - d),
                                    static_cast<double>(archive.DrawNumber(d, k))});
        }
    }
}

}  // namespace

FrequencyDelayChart ComputeFrequencyDelayChart(const DrawArchive& archive, int cycles,
                                               int threshold, NumberLineMode mode) {
    FrequencyDelayChart chart;
    chart.cycles = cycles;
    chart.window = cycles * ChartCycleDraws;
    chart.threshold = threshold;
    chart.mode = mode;
    chart.lastDraw = archive.DrawCount();
    // An empty archive gives a chart with no counts, colours or points, and the listing then has
    // no lines.
    if (chart.lastDraw == 0) {
        return chart;
    }
    // Never read before draw 1: a short archive gives a shorter stretch.
    chart.firstDraw = std::max(1, chart.lastDraw - chart.window);
    // The values of the chosen mode, numbers 1..42 in order, for the status figure.
    std::vector<int> values;
    MeasureNumbers(archive, chart);
    for (int n = 1; n <= HighestNumber; ++n) {
        const auto at = static_cast<std::size_t>(n);
        const int value =
            mode == NumberLineMode::Frequency ? chart.frequency[at] : chart.maxDelay[at];
        chart.lines[at] = LineColour(mode, value, threshold);
        values.push_back(value);
    }
    // Element 0 holds no number and is skipped.
    chart.longestDelay = *std::max_element(chart.maxDelay.begin() + 1, chart.maxDelay.end());
    // Frequency mode reports the highest frequency, delay mode the longest delay.
    chart.statusFigure = mode == NumberLineMode::Frequency
                             ? *std::max_element(values.begin(), values.end())
                             : chart.longestDelay;
    AddPoints(archive, chart);
    return chart;
}

QString FrequencyDelayStatusText(const FrequencyDelayChart& chart) {
    const QString prefix =
        chart.mode == NumberLineMode::Frequency
            ? QCoreApplication::translate("ChartTexts", "Massima frequenza rilevata nel ciclo: ")
            : QCoreApplication::translate("ChartTexts", "Massimo ritardo rilevato nel ciclo: ");
    return prefix + QString::number(chart.statusFigure);
}

// Turns a rounded age back into a draw, clamped to 1..lastDraw, in 64 bits so the subtraction
// cannot overflow: with lastDraw 1000, age 5 gives 995, age −3 gives 1000 and age 2000 gives 1.
int DrawAtAge(int lastDraw, int roundedAge) {
    const qint64 draw = static_cast<qint64>(lastDraw) - roundedAge;
    return static_cast<int>(std::max<qint64>(1, std::min<qint64>(draw, lastDraw)));
}

QString ChartCursorText(const DrawArchive& archive, int lastDraw, double age, double number) {
    // A pointer far outside the plot still names a draw: keep the values
    // within what a whole number can hold before rounding.
    constexpr double Bound = 1e6;
    const int draw = DrawAtAge(lastDraw, qRound(std::clamp(age, -Bound, Bound)));
    return QCoreApplication::translate("ChartTexts", "Estrazione del: ") +
           archive.DrawDateText(draw) + QCoreApplication::translate("ChartTexts", " Estratto: ") +
           QString::number(qRound(std::clamp(number, -Bound, Bound)));
}

QByteArray FrequencyDelayJson(const FrequencyDelayChart& chart) {
    QJsonArray numbers;
    for (int n = 1; n <= HighestNumber; ++n) {
        const auto at = static_cast<std::size_t>(n);
        // A plain line is written as JSON null, since a default QJsonValue is null.
        QJsonValue line;
        if (chart.lines[at] == NumberLineColour::Blue) {
            line = QStringLiteral("blue");
        } else if (chart.lines[at] == NumberLineColour::Aqua) {
            line = QStringLiteral("aqua");
        }
        numbers.append(QJsonObject{{QStringLiteral("number"), n},
                                   {QStringLiteral("frequency"), chart.frequency[at]},
                                   {QStringLiteral("maxDelay"), chart.maxDelay[at]},
                                   {QStringLiteral("line"), line}});
    }
    const QJsonObject stretch{{QStringLiteral("first"), chart.firstDraw},
                              {QStringLiteral("last"), chart.lastDraw}};
    return JsonText(QJsonObject{{QStringLiteral("stretch"), stretch},
                                {QStringLiteral("numbers"), numbers},
                                {QStringLiteral("status"), chart.statusFigure}});
}

// A heading with the stretch, its dates, the cycles and the threshold; then one row per number,
// with the colour word when its line is coloured; then the status text.
QStringList FrequencyDelayListing(const DrawArchive& archive, const FrequencyDelayChart& chart) {
    QStringList lines;
    if (chart.lastDraw == 0) {
        return lines;
    }
    lines << QCoreApplication::translate("ChartTexts",
                                         "Estrazioni %1 (%2) - %3 (%4), cicli %5, soglia %6")
                 .arg(chart.firstDraw)
                 .arg(archive.DrawDateText(chart.firstDraw))
                 .arg(chart.lastDraw)
                 .arg(archive.DrawDateText(chart.lastDraw))
                 .arg(chart.cycles)
                 .arg(chart.threshold);
    lines << QCoreApplication::translate("ChartTexts", "Num. Freq. Rit.max Linea");
    for (int n = 1; n <= HighestNumber; ++n) {
        const auto at = static_cast<std::size_t>(n);
        QString line = QStringLiteral("%1 %2 %3")
                           .arg(n, 4)
                           .arg(chart.frequency[at], 5)
                           .arg(chart.maxDelay[at], 7);
        if (chart.lines[at] == NumberLineColour::Blue) {
            line += QLatin1Char(' ') + QCoreApplication::translate("ChartTexts", "blu");
        } else if (chart.lines[at] == NumberLineColour::Aqua) {
            line += QLatin1Char(' ') + QCoreApplication::translate("ChartTexts", "azzurra");
        }
        lines << line;
    }
    lines << FrequencyDelayStatusText(chart);
    return lines;
}

ReportOutputs FrequencyDelayOutputs(const DrawArchive& archive, const FrequencyDelayChart& chart) {
    // The archive is held by reference and must outlive the outputs, while the chart is copied.
    return {.text = [&archive, chart] { return LinesText(FrequencyDelayListing(archive, chart)); },
            .json = [chart] { return FrequencyDelayJson(chart); }};
}

}  // namespace radar
