/*
 * Measures how many valid draws pass between appearances of one number over an analysis period,
 * fits a curve to those gap counts, and renders the result as chart series, a text listing and
 * JSON. ComputeDelayHistogram walks the draws once, filling counts indexed by gap. It then derives
 * the expected frequency, its deviation band, and the curve from FitInverseQuadratic. Every output
 * function reads only the resulting DelayHistogram. DelayHistogramOutputs wraps the text and JSON
 * renderers as deferred callbacks.
 */
#include "delay_histogram.h"

#include "core/draw_archive.h"
#include "core/lotto_game.h"
#include "core/report_outputs.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <cmath>

namespace radar {

namespace {

// A count of 0 is fitted as this small value, and a coefficient of 0 is
// drawn as it, so the curve never touches the axis.
constexpr double NearZero = 1e-8;
// A quotient at or above this is taken as a singular system.
constexpr double HugeCoefficient = 9.999999e37;
// When both b and c fall below this, the fit is treated as having no shape and is rejected.
constexpr double TinyCoefficient = 1e-6;

// Only the first position is checked. A draw that fails is skipped entirely: it neither advances
// the gap nor counts as valid.
bool IsValidDraw(const DrawArchive& archive, int d) {
    const int first = archive.DrawNumber(d, 1);
    return first >= 1 && first <= HighestNumber;
}

// Counts the gap of one appearance. A second position holding the number in
// the same (damaged) draw has no gap and gets no cell.
void CountAppearance(DelayHistogram& histogram, int gap) {
    // Every appearance adds to occurrences, even one with no gap, so occurrences can exceed the
    // sum of the cells.
    ++histogram.occurrences;
    if (gap < 1) {
        return;
    }
    // All gaps beyond the range are piled into the last cell. longGaps counts them, so the listing
    // can mark that cell with "+".
    if (gap > HistogramCells) {
        ++histogram.longGaps;
    }
    ++histogram.counts[static_cast<std::size_t>(std::min(gap, HistogramCells))];
}

// Scans downward, so the first nonzero cell is the largest gap. It returns HistogramCells when
// long gaps occurred, and 0 when the number never appeared.
int LargestGap(const DelayHistogram& histogram) {
    for (int k = HistogramCells; k >= 1; --k) {
        if (histogram.counts[static_cast<std::size_t>(k)] > 0) {
            return k;
        }
    }
    return 0;
}

}  // namespace

// The period is clamped to the archive. gap starts at 1, so an appearance in the first valid draw
// has gap 1. After an appearance gap is set to 0 and then bumped for that draw, so an appearance
// in the next valid draw is again 1.
DelayHistogram ComputeDelayHistogram(const DrawArchive& archive, const AnalysisPeriod& period,
                                     int number) {
    DelayHistogram histogram;
    histogram.number = number;
    const int first = std::max(1, period.PeriodStart);
    const int last = std::min(archive.DrawCount(), period.PeriodEnd);
    int gap = 1;
    for (int d = first; d <= last; ++d) {
        if (!IsValidDraw(archive, d)) {
            continue;
        }
        for (int k = 1; k <= NumbersPerDraw; ++k) {
            if (archive.DrawNumber(d, k) == number) {
                CountAppearance(histogram, gap);
                gap = 0;
            }
        }
        ++gap;
        ++histogram.validDraws;
    }
    // gap has already been bumped past the last draw, so this is the number of valid draws since
    // the last appearance. It is 0 if the number came out in the last one, and validDraws if it
    // never came out.
    histogram.currentDelay = gap - 1;
    histogram.maxDelay = LargestGap(histogram);
    const double p = NumberChancePerDraw;
    histogram.expected = histogram.validDraws * p;
    histogram.difference = histogram.occurrences - histogram.expected;
    // Three standard deviations of a binomial count over validDraws trials with chance p.
    histogram.band = 3 * std::sqrt(histogram.validDraws * p * (1 - p));
    histogram.fit = FitInverseQuadratic(histogram.counts);
    return histogram;
}

// Least-squares fit of y = a + b/x + c/x² over cells 1..FitPoints. A to E are the centred
// normal-equation sums once a is eliminated; c comes from the 2×2 determinant, and b and a are
// back-substituted. Every failure returns a default CurveFit.
CurveFit FitInverseQuadratic(const std::array<int, HistogramCells + 1>& counts) {
    const double n = FitPoints;
    double sy = 0, syy = 0, s1 = 0, s2 = 0, s3 = 0, s4 = 0, sy1 = 0, sy2 = 0;
    for (int x = 1; x <= FitPoints; ++x) {
        const int count = counts[static_cast<std::size_t>(x)];
        const double y = count == 0 ? NearZero : count;
        const double inverse = 1.0 / x;
        sy += y;
        syy += y * y;
        s1 += inverse;
        s2 += inverse * inverse;
        s3 += inverse * inverse * inverse;
        s4 += inverse * inverse * inverse * inverse;
        sy1 += y * inverse;
        sy2 += y * inverse * inverse;
    }
    const double A = n * s2 - s1 * s1;
    const double B = n * sy2 - sy * s2;
    const double C = n * s3 - s1 * s2;
    const double D = n * sy1 - sy * s1;
    const double E = n * s4 - s2 * s2;
    const double determinant = A * E - C * C;
    // This is the total sum of squares. It is zero when every fitted value is equal, which would
    // make r2 divide by zero.
    const double spread = syy - sy * sy / n;
    CurveFit fit;
    if (determinant == 0 || A == 0 || spread == 0) {
        return fit;
    }
    const double c = (A * B - C * D) / determinant;
    if (!(c < HugeCoefficient) || !std::isfinite(c)) {
        return fit;
    }
    fit.c = c;
    fit.b = (D - C * c) / A;
    fit.a = (sy - c * s2 - fit.b * s1) / n;
    // r2 is the explained share of the total sum of squares. adjustedR2 scales the unexplained
    // part by (n−1)/(n−3) to account for the three coefficients.
    fit.r2 = (fit.a * sy + fit.b * sy1 + c * sy2 - sy * sy / n) / spread;
    fit.adjustedR2 = 1 - (1 - fit.r2) * (n - 1) / (n - 3);
    if (std::fabs(fit.b) < TinyCoefficient && std::fabs(fit.c) < TinyCoefficient) {
        fit.r2 = -1;
    }
    // NaN fails both comparisons, so a NaN r2 is rejected here as well.
    if (!(fit.r2 >= 0 && fit.r2 <= 1) || !std::isfinite(fit.a) || !std::isfinite(fit.b)) {
        return CurveFit{};
    }
    // A small r2 can push the adjusted value below 0. In that case only the adjusted value is
    // shown as 0, and the fit itself is kept.
    if (!(fit.adjustedR2 >= 0 && fit.adjustedR2 <= 1)) {
        fit.adjustedR2 = 0;
    }
    return fit;
}

// One point per cell from 1 to HistogramCells; cell 0 is never filled or shown.
ChartSeries HistogramSeries(const DelayHistogram& histogram) {
    ChartSeries series;
    series.reserve(HistogramCells);
    for (int k = 1; k <= HistogramCells; ++k) {
        series.push_back({static_cast<double>(k),
                          static_cast<double>(histogram.counts[static_cast<std::size_t>(k)])});
    }
    return series;
}

// Zero coefficients are drawn as NearZero, so even a default fit yields a curve. Staircase
// truncates toward zero, so 3.8 gives 3.
ChartSeries FittedCurveSeries(const CurveFit& fit, bool staircase) {
    const auto drawn = [](double value) { return value == 0 ? NearZero : value; };
    const double a = drawn(fit.a);
    const double b = drawn(fit.b);
    const double c = drawn(fit.c);
    ChartSeries series;
    series.reserve(FitPoints);
    for (int x = 1; x <= FitPoints; ++x) {
        const double y = a + b / x + c / (static_cast<double>(x) * x);
        series.push_back({static_cast<double>(x), staircase ? std::trunc(y) : y});
    }
    return series;
}

// Expected count for gap k when each draw holds the number independently with chance p:
// occurrences·p·(1−p)^(k−1), a geometric distribution. The power is kept up to date by one
// multiplication per cell.
ChartSeries FairGapSeries(const DelayHistogram& histogram) {
    const double p = NumberChancePerDraw;
    ChartSeries series;
    series.reserve(HistogramCells);
    double stillAbsent = 1;  // (1 − p)^(k − 1)
    for (int k = 1; k <= HistogramCells; ++k) {
        series.push_back({static_cast<double>(k), histogram.occurrences * stillAbsent * p});
        stillAbsent *= 1 - p;
    }
    return series;
}

// Empty cells are skipped. Labels are padded to 8 characters, so gap 12 with count 5 reads "12
// 5".
QStringList HistogramListLines(const DelayHistogram& histogram) {
    constexpr int LabelWidth = 8;
    QStringList lines;
    for (int k = 1; k <= HistogramCells; ++k) {
        const int count = histogram.counts[static_cast<std::size_t>(k)];
        if (count == 0) {
            continue;
        }
        const QString label = k == HistogramCells && histogram.longGaps > 0
                                  ? QStringLiteral("%1+").arg(k)
                                  : QString::number(k);
        lines << label.leftJustified(LabelWidth, QLatin1Char(' ')) + QString::number(count);
    }
    return lines;
}

QString FitCoefficientText(double value) {
    return ChartDecimalText(value, 3);
}

// Up to nine decimals with trailing zeros dropped, so 0.5 shows as "0,5".
QString FitReliabilityText(double adjustedR2) {
    return ChartDecimalText(adjustedR2, 9);
}

// Unlike ChartDecimalText, this always keeps two decimals: 3.5 gives "3,50", and a non-finite
// value gives "0,00".
QString StatisticText(double value) {
    if (!std::isfinite(value)) {
        value = 0;
    }
    return QString::number(value, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Only nonzero cells are written, as gap/count pairs. The figures are raw doubles, not the
// listing's formatted text.
QByteArray DelayHistogramJson(const DrawArchive& archive, const AnalysisPeriod& period,
                              const DelayHistogram& histogram) {
    QJsonArray counts;
    for (int k = 1; k <= HistogramCells; ++k) {
        const int count = histogram.counts[static_cast<std::size_t>(k)];
        if (count > 0) {
            counts.append(
                QJsonObject{{QStringLiteral("gap"), k}, {QStringLiteral("count"), count}});
        }
    }
    const QJsonObject fit{{QStringLiteral("a"), histogram.fit.a},
                          {QStringLiteral("b"), histogram.fit.b},
                          {QStringLiteral("c"), histogram.fit.c},
                          {QStringLiteral("r2"), histogram.fit.r2},
                          {QStringLiteral("adjustedR2"), histogram.fit.adjustedR2}};
    return JsonText(QJsonObject{{QStringLiteral("period"), PeriodJson(archive, period)},
                                {QStringLiteral("number"), histogram.number},
                                {QStringLiteral("validDraws"), histogram.validDraws},
                                {QStringLiteral("occurrences"), histogram.occurrences},
                                {QStringLiteral("currentDelay"), histogram.currentDelay},
                                {QStringLiteral("maxDelay"), histogram.maxDelay},
                                {QStringLiteral("counts"), counts},
                                {QStringLiteral("expected"), histogram.expected},
                                {QStringLiteral("difference"), histogram.difference},
                                {QStringLiteral("band"), histogram.band},
                                {QStringLiteral("fit"), fit}});
}

// Fixed header lines come first, then one line per nonzero cell from HistogramListLines.
QStringList DelayHistogramListing(const DelayHistogram& histogram) {
    const CurveFit& fit = histogram.fit;
    QStringList lines{
        QCoreApplication::translate("ChartTexts", "Numero: %1").arg(histogram.number),
        QCoreApplication::translate("ChartTexts", "Totale Estrazioni: %1")
            .arg(histogram.validDraws),
        QCoreApplication::translate("ChartTexts", "Totale Uscite: %1").arg(histogram.occurrences),
        QCoreApplication::translate("ChartTexts", "Ritardo Storico: %1").arg(histogram.maxDelay),
        QCoreApplication::translate("ChartTexts", "Attuale: %1").arg(histogram.currentDelay),
        QCoreApplication::translate("ChartTexts", "Frequenza Teorica: %1")
            .arg(StatisticText(histogram.expected)),
        QCoreApplication::translate("ChartTexts", "Scarto: %1")
            .arg(StatisticText(histogram.difference)),
        QCoreApplication::translate("ChartTexts", "Scarto Teorico Max ±: %1")
            .arg(StatisticText(histogram.band)),
        QStringLiteral("Y= %1 %2 %3")
            .arg(FitCoefficientText(fit.a), FitCoefficientText(fit.b), FitCoefficientText(fit.c)),
        QCoreApplication::translate("ChartTexts", "Attendibilità: %1")
            .arg(FitReliabilityText(fit.adjustedR2)),
        QCoreApplication::translate("ChartTexts", "Ritardo Uscite"),
    };
    return lines + HistogramListLines(histogram);
}

// Both callbacks copy the histogram, and the JSON one also copies the period. The archive is held
// by reference, so it must outlive the returned callbacks.
ReportOutputs DelayHistogramOutputs(const DrawArchive& archive, const AnalysisPeriod& period,
                                    const DelayHistogram& histogram) {
    return {.text = [histogram] { return LinesText(DelayHistogramListing(histogram)); },
            .json = [&archive, period,
                     histogram] { return DelayHistogramJson(archive, period, histogram); }};
}

}  // namespace radar
