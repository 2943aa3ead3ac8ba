/*
 * Builds the three distributions of the drawn-numbers window: how often each number came out, how
 * often each draw sum occurred, and how many of all six-number combinations give each sum. A
 * series is then rendered as JSON or as lines. The period bounds are clamped to the archive, so
 * the loops only visit draws 1..DrawCount.
 */
#include "drawn_numbers_chart.h"

#include "core/draw_archive.h"
#include "core/report_outputs.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>

namespace radar {

namespace {

// The draw-sum cells are wider than any sum of six numbers of the game, and
// numbers up to 90 are added: a damaged record still lands in a cell.
constexpr int LowestSumCell = 15;
constexpr int HighestSumCell = 440;
constexpr int HighestSummedNumber = 90;

int FirstDraw(const AnalysisPeriod& period) {
    return std::max(1, period.PeriodStart);
}
// When the period starts after it ends, or the archive is empty, the loops that use these bounds
// run no times and every count stays 0.
int LastDraw(const DrawArchive& archive, const AnalysisPeriod& period) {
    return std::min(archive.DrawCount(), period.PeriodEnd);
}

int DrawSum(const DrawArchive& archive, int d) {
    int sum = 0;
    for (int k = 1; k <= NumbersPerDraw; ++k) {
        const int number = archive.DrawNumber(d, k);
        // A number outside 1..90 adds nothing: a record holding 0 in one position sums the other
        // five.
        if (number >= 1 && number <= HighestSummedNumber) {
            sum += number;
        }
    }
    return sum;
}

// The points (first + i, counts[i]) whose count is above 0.
template <typename Counts>
ChartSeries OccurringSeries(const Counts& counts, int first) {
    ChartSeries series;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        // Zero counts are left out, so the x values may skip.
        if (counts[i] > 0) {
            series.push_back(
                {static_cast<double>(first + static_cast<int>(i)), static_cast<double>(counts[i])});
        }
    }
    return series;
}

}  // namespace

ChartSeries DrawnNumberSeries(const DrawArchive& archive, const AnalysisPeriod& period) {
    std::array<int, HighestNumber + 1> counts{};
    // Walking from newest to oldest changes nothing here, as only totals are kept.
    for (int d = LastDraw(archive, period); d >= FirstDraw(period); --d) {
        for (int k = 1; k <= NumbersPerDraw; ++k) {
            const int number = archive.DrawNumber(d, k);
            if (number >= 1 && number <= HighestNumber) {
                ++counts[static_cast<std::size_t>(number)];
            }
        }
    }
    ChartSeries series;
    // Every number gets a point, even at count 0, unlike the sum series.
    for (int n = 1; n <= HighestNumber; ++n) {
        series.push_back(
            {static_cast<double>(n), static_cast<double>(counts[static_cast<std::size_t>(n)])});
    }
    return series;
}

ChartSeries DrawSumSeries(const DrawArchive& archive, const AnalysisPeriod& period) {
    // One cell per sum from 15 to 440, 426 in all; a sum s goes to cell s − 15.
    std::array<int, HighestSumCell - LowestSumCell + 1> counts{};
    for (int d = FirstDraw(period); d <= LastDraw(archive, period); ++d) {
        const int sum = DrawSum(archive, d);
        if (sum >= LowestSumCell && sum <= HighestSumCell) {
            ++counts[static_cast<std::size_t>(sum - LowestSumCell)];
        }
    }
    return OccurringSeries(counts, LowestSumCell);
}

// At the end, ways[6][21] is 1 ({1..6}), ways[6][22] is 1 ({1,2,3,4,5,7}) and ways[6][23] is 2
// ({1,2,3,4,5,8} and {1,2,3,4,6,7}); the row adds up to C(42, 6), which qint64 holds easily.
ChartSeries SumCurveSeries() {
    // ways[c][s]: how many sets of c different numbers, among those seen so
    // far, add up to s. Each number joins the sets one smaller; walking c
    // downwards uses it at most once.
    std::array<std::array<qint64, HighestDrawSum + 1>, NumbersPerDraw + 1> ways{};
    // The empty set, with sum 0, is what every set grows from.
    ways[0][0] = 1;
    for (int number = 1; number <= HighestNumber; ++number) {
        for (int c = NumbersPerDraw; c >= 1; --c) {
            auto& row = ways[static_cast<std::size_t>(c)];
            const auto& smaller = ways[static_cast<std::size_t>(c - 1)];
            for (int s = HighestDrawSum; s >= number; --s) {
                row[static_cast<std::size_t>(s)] += smaller[static_cast<std::size_t>(s - number)];
            }
        }
    }
    const auto& six = ways[NumbersPerDraw];
    // The row is copied from sum 21 on, 217 values, and OccurringSeries adds 21 back to each
    // index, so element 0 becomes the point for sum 21.
    return OccurringSeries(std::vector<qint64>(six.begin() + LowestDrawSum, six.end()),
                           LowestDrawSum);
}

QByteArray DrawnChartJson(DrawnChartKind kind, const ChartSeries& series,
                          const QJsonObject& period) {
    QJsonObject json;
    if (!period.isEmpty()) {
        json.insert(QStringLiteral("period"), period);
    }
    // The number counts keep only y in order, since position i stands for number i + 1; the other
    // kinds need the sum beside each count.
    if (kind == DrawnChartKind::Numbers) {
        QJsonArray counts;
        for (const ChartPoint& point : series) {
            counts.append(point.y);
        }
        json.insert(QStringLiteral("counts"), counts);
    } else {
        QJsonArray sums;
        for (const ChartPoint& point : series) {
            sums.append(
                QJsonObject{{QStringLiteral("sum"), point.x}, {QStringLiteral("count"), point.y}});
        }
        json.insert(QStringLiteral("sums"), sums);
    }
    return JsonText(json);
}

QStringList DrawnChartListing(DrawnChartKind kind, const ChartSeries& series) {
    // Any kind but Numbers, the theoretical curve included, gets the draw-sum heading.
    QStringList lines{kind == DrawnChartKind::Numbers
                          ? QCoreApplication::translate("ChartTexts", "Numero Uscite")
                          : QCoreApplication::translate("ChartTexts", "Somma Estrazioni")};
    for (const ChartPoint& point : series) {
        // x takes 6 columns and y takes 9, both right-aligned and truncated to whole numbers: the
        // point (21, 1) gives four blanks, "21", nine blanks, "1".
        lines << QStringLiteral("%1 %2")
                     .arg(static_cast<qint64>(point.x), 6)
                     .arg(static_cast<qint64>(point.y), 9);
    }
    return lines;
}

ReportOutputs DrawnChartOutputs(DrawnChartKind kind, const ChartSeries& series,
                                const QJsonObject& period) {
    // Both lambdas hold copies of the kind, the series and the period, so the outputs stay valid
    // after the caller's values are gone.
    return {.text = [kind, series] { return LinesText(DrawnChartListing(kind, series)); },
            .json = [kind, series, period] { return DrawnChartJson(kind, series, period); }};
}

}  // namespace radar
