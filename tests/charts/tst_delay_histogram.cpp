/*
 * Checks the delay histogram of one watched number over an analysis period, using daily archives
 * in which each character of a pattern string stands for one draw. Compute passes a period
 * covering the whole archive to ComputeDelayHistogram. SeenGaps reduces the result to its
 * non-empty cells, so each expectation reads as a list of (gap, count) pairs. Further tests cover
 * the expected-count statistics, the list lines, the inverse-quadratic fit and the cases where it
 * is rejected, the fitted and fair-gap series, and the comma-decimal number texts.
 */
#include "charts/delay_histogram.h"
#include "core/draw_archive.h"
#include "stats/daily_draws.h"

#include <QTest>
#include <cmath>

using namespace radar;

using GapCounts = QList<QPair<int, int>>;

namespace {

// The number whose gaps are measured. Pattern puts it in the second slot, so the first slot alone
// decides whether a draw is invalid.
constexpr int Watched = 7;

// One draw per character: 'x' holds the watched number, '.' does not, '!' is
// invalid (first number 0), '?' is invalid and holds the watched number.
DrawArchive Pattern(const QString& pattern) {
    std::vector<std::array<int, NumbersPerDraw>> draws;
    for (const QChar c : pattern) {
        const bool holds = c == QLatin1Char('x') || c == QLatin1Char('?');
        const bool invalid = c == QLatin1Char('!') || c == QLatin1Char('?');
        // The first number is 0 for '!' and '?' and 30 otherwise. The second is 7 or 31, and
        // 32..35 fill the rest. Only the watched number and the validity flag change from draw to
        // draw.
        draws.push_back({invalid ? 0 : 30, holds ? Watched : 31, 32, 33, 34, 35});
    }
    return test::DailyDraws(draws);
}

DelayHistogram Compute(const QString& pattern) {
    const DrawArchive archive = Pattern(pattern);
    // The period runs from draw 1 to the last draw, so every character of the pattern is walked.
    // An empty pattern gives the period {1, 0}.
    return ComputeDelayHistogram(archive, {1, archive.DrawCount()}, Watched);
}

GapCounts SeenGaps(const DelayHistogram& histogram) {
    GapCounts seen;
    // Cell 0 is never read. The last-cell row below shows a gap of 306 draws counted in cell 300.
    for (int k = 1; k <= HistogramCells; ++k) {
        if (histogram.counts[std::size_t(k)] > 0) {
            seen.append({k, histogram.counts[std::size_t(k)]});
        }
    }
    return seen;
}

// Gaps 1..130 of y = a + b/x + c/x², rounded to whole counts.
std::array<int, HistogramCells + 1> CurveCounts(double a, double b, double c) {
    std::array<int, HistogramCells + 1> counts{};
    // Only cells 1..FitPoints are filled; cell 0 stays zero. std::lround takes the nearest whole
    // count, so each point is off the exact curve by at most 0.5.
    for (int x = 1; x <= FitPoints; ++x) {
        counts[std::size_t(x)] = int(std::lround(a + b / x + c / (double(x) * x)));
    }
    return counts;
}

}  // namespace

class TestDelayHistogram : public QObject {
    Q_OBJECT

  private slots:
    // Each row gives a pattern and what the walk must yield: the non-empty cells, the number of
    // valid draws, the appearances, the draws since the last appearance, and the longest gap.
    void gaps_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<GapCounts>("gaps");
        QTest::addColumn<int>("valid");
        QTest::addColumn<int>("occurrences");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("longest");
        // Each appearance counts its gap from the previous valid draw, or from the start of the
        // period. Both x's therefore give gap 1, and the current delay is 0.
        QTest::newRow("consecutive draws") << "xx" << GapCounts{{1, 2}} << 2 << 2 << 0 << 1;
        // The first draw gives gap 1. The two trailing draws only make the current delay 2 and
        // never enter a cell.
        QTest::newRow("first draw of the period") << "x.." << GapCounts{{1, 1}} << 3 << 1 << 2 << 1;
        // Gap 3 runs from the period start to the first x, then gap 2 follows; the longest is 3.
        QTest::newRow("gaps from the start")
            << "..x.x" << GapCounts{{2, 1}, {3, 1}} << 5 << 2 << 0 << 3;
        // Only '.' and 'x' are valid, so the x is gap 2. The '?' holds 7 but is not an appearance,
        // and the trailing '!' leaves the current delay at 0.
        QTest::newRow("invalid draws skipped") << "!.?x!" << GapCounts{{2, 1}} << 2 << 1 << 0 << 2;
        // With no appearance, the current delay equals all 4 valid draws while the longest gap
        // stays 0.
        QTest::newRow("never drawn") << "...." << GapCounts{} << 4 << 0 << 4 << 0;
        QTest::newRow("no draws") << "" << GapCounts{} << 0 << 0 << 0 << 0;
        // 305 dots then 'xx': the first gap, 306, lands in cell 300 and is reported as a longest
        // gap of 300; the second x is gap 1.
        QTest::newRow("long gap in the last cell")
            << QString(305, QLatin1Char('.')) + "xx" << GapCounts{{1, 1}, {300, 1}} << 307 << 2 << 0
            << 300;
    }
    void gaps() {
        QFETCH(QString, pattern);
        QFETCH(GapCounts, gaps);
        QFETCH(int, valid);
        QFETCH(int, occurrences);
        QFETCH(int, current);
        QFETCH(int, longest);
        const DelayHistogram histogram = Compute(pattern);
        QCOMPARE(SeenGaps(histogram), gaps);
        QCOMPARE(histogram.validDraws, valid);
        QCOMPARE(histogram.occurrences, occurrences);
        QCOMPARE(histogram.currentDelay, current);
        QCOMPARE(histogram.maxDelay, longest);
    }

    // Limiting 'x..x.x' to draws 2..4 walks '..x' only. The x in draw 1 lies outside, so the gap
    // counts from the period's first draw and is 3.
    void periodBoundsTheWalk() {
        const DrawArchive archive = Pattern("x..x.x");
        const DelayHistogram histogram = ComputeDelayHistogram(archive, {2, 4}, Watched);
        QCOMPARE(SeenGaps(histogram), (GapCounts{{3, 1}}));
        QCOMPARE(histogram.validDraws, 3);
    }

    void expectedFrequencyUsesTheGamesRate() {
        // 180 valid draws, 20 appearances. At 6 numbers of 42 per draw the
        // expected count is 180/7, not the 10 of a 1-in-18 rate.
        QString pattern;
        for (int k = 0; k < 20; ++k) {
            pattern += QStringLiteral("x........");
        }
        const DelayHistogram histogram = Compute(pattern);
        QCOMPARE(histogram.validDraws, 180);
        // A draw holds 6 of the 42 numbers, so p = 1/7 and 180 × 1/7 ≈ 25.714.
        QCOMPARE(histogram.expected, 180.0 / 7);
        QCOMPARE(histogram.difference, 20 - 180.0 / 7);
        // Three binomial standard deviations: sqrt(180 × 1/7 × 6/7) = sqrt(1080/49) ≈ 4.695, and
        // three times that is ≈ 14.08.
        QCOMPARE(histogram.band, 3 * std::sqrt(180.0 * 6 / 49));
        // StatisticText shows two decimals with a comma, so 25.714… becomes "25,71".
        QCOMPARE(StatisticText(histogram.expected), "25,71");
        QCOMPARE(StatisticText(histogram.band), "14,08");
    }

    // Each row sets one cell and expects a single line: the gap left-aligned in 8 columns, then
    // the count.
    void listLines_data() {
        QTest::addColumn<int>("gap");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("longGaps");
        QTest::addColumn<QString>("line");
        QTest::newRow("padded to 8") << 7 << 12 << 0 << "7       12";
        QTest::newRow("last cell") << 300 << 2 << 0 << "300     2";
        // A positive longGaps marks the last cell with '+'. "300+" plus four blanks still fills
        // the 8 columns.
        QTest::newRow("last cell with longer gaps") << 300 << 2 << 1 << "300+    2";
    }
    void listLines() {
        QFETCH(int, gap);
        QFETCH(int, count);
        QFETCH(int, longGaps);
        QFETCH(QString, line);
        DelayHistogram histogram;
        // Only this cell is set, and the single expected line shows that empty cells are left out
        // of the list.
        histogram.counts[std::size_t(gap)] = count;
        histogram.longGaps = longGaps;
        QCOMPARE(HistogramListLines(histogram), QStringList{line});
    }

    void fitRecoversAKnownCurve() {
        // Counts of y = 5000 + 60000/x + 120000/x², each rounded. The fit must recover a within 1
        // and b and c within 50, the room left for rounding noise.
        const CurveFit fit = FitInverseQuadratic(CurveCounts(5000, 60000, 120000));
        QVERIFY(!fit.rejected());
        QVERIFY(std::fabs(fit.a - 5000) < 1);
        QVERIFY(std::fabs(fit.b - 60000) < 50);
        QVERIFY(std::fabs(fit.c - 120000) < 50);
        // Both R² values must sit just under or at 1, since the data follow the model apart from
        // rounding.
        QVERIFY(fit.r2 > 0.9999 && fit.r2 <= 1);
        QVERIFY(fit.adjustedR2 > 0.9999 && fit.adjustedR2 <= 1);
    }

    // Both rows leave every cell empty: 200 draws without the number, and no draws at all.
    void rejectedFits_data() {
        QTest::addColumn<QString>("pattern");
        QTest::newRow("never drawn") << QString(200, QLatin1Char('.'));
        QTest::newRow("no draws") << QString();
    }
    void rejectedFits() {
        QFETCH(QString, pattern);
        const CurveFit fit = Compute(pattern).fit;
        QVERIFY(fit.rejected());
        QCOMPARE(fit.r2, 0.0);
        QCOMPARE(fit.adjustedR2, 0.0);
        // The rejected fit's a must print as a plain "0".
        QCOMPARE(FitCoefficientText(fit.a), "0");
        QCOMPARE(FitReliabilityText(fit.adjustedR2), "0");
    }

    void equalCountsAreRejected() {
        // A flat histogram has no spread: no division by zero may show.
        std::array<int, HistogramCells + 1> counts{};
        // Every cell, cell 0 included, holds 4, so the counts have no variance for R² to divide
        // by.
        counts.fill(4);
        const CurveFit fit = FitInverseQuadratic(counts);
        QVERIFY(fit.rejected());
        QCOMPARE(fit.adjustedR2, 0.0);
    }

    void fittedCurve_data() {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<bool>("staircase");
        QTest::addColumn<int>("x");
        QTest::addColumn<double>("y");
        // c = 0 is drawn as 1e-8, as is any zero coefficient.
        QTest::newRow("smooth") << 2.5 << -1.0 << false << 2 << 2.0 + 1e-8 / 4;
        // Staircase drops the fraction towards zero. At x = 1 the value is 2.5 − 1 + 1e-8 ≈
        // 1.50000001, which becomes 1.
        QTest::newRow("staircase") << 2.5 << -1.0 << true << 1 << 1.0;
        // 2 + 2.5e-9 sits just above a whole number and steps down to exactly 2.
        QTest::newRow("staircase above a whole") << 2.5 << -1.0 << true << 2 << 2.0;
        // With b and c both drawn as 1e-8: −2.5 + 1e-8 + 1e-8 ≈ −2.49999998, which truncates to
        // −2, not −3.
        QTest::newRow("staircase towards zero") << -2.5 << 0.0 << true << 1 << -2.0;
        // All three coefficients become 1e-8. At x = 2 that gives 1e-8 × (1 + 1/2 + 1/4) =
        // 1.75e-8.
        QTest::newRow("rejected fit") << 0.0 << 0.0 << false << 2 << 1e-8 * 1.75;
    }
    void fittedCurve() {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(bool, staircase);
        QFETCH(int, x);
        QFETCH(double, y);
        CurveFit fit;
        fit.a = a;
        fit.b = b;
        const ChartSeries curve = FittedCurveSeries(fit, staircase);
        // One point per x = 1..FitPoints, with point i at x = i + 1.
        QCOMPARE(curve.size(), std::size_t(FitPoints));
        QCOMPARE(curve[std::size_t(x - 1)].x, double(x));
        QCOMPARE(curve[std::size_t(x - 1)].y, y);
    }

    void fairGapsFollowTheGamesRate() {
        DelayHistogram histogram;
        // Only the appearance count is set. With p = 1/7, cell 1 is 49 × 1/7 = 7 and cell 2 is 49
        // × 6/7 × 1/7 = 6.
        histogram.occurrences = 49;
        const ChartSeries fair = FairGapSeries(histogram);
        QCOMPARE(fair.size(), std::size_t(HistogramCells));
        QCOMPARE(fair[0].y, 7.0);
        QCOMPARE(fair[1].y, 6.0);
    }

    // Coefficient text keeps at most three decimals and drops trailing zeros, while reliability
    // text keeps up to nine; both use a comma.
    void numberTexts_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("coefficient");
        QTest::addColumn<QString>("reliability");
        QTest::newRow("zero") << 0.0 << "0"
                              << "0";
        QTest::newRow("fraction") << 0.123456789012 << "0,123"
                                  << "0,123456789";
        QTest::newRow("trailing zeros") << 2.5 << "2,5"
                                        << "2,5";
        QTest::newRow("rounds up") << 12.9996 << "13"
                                   << "12,9996";
        QTest::newRow("negative") << -1.0 << "-1"
                                  << "-1";
        // −0.0001 rounds to zero in the coefficient text and prints without a minus sign; the
        // reliability text keeps the sign and the digits.
        QTest::newRow("negative to zero") << -0.0001 << "0"
                                          << "-0,0001";
    }
    void numberTexts() {
        QFETCH(double, value);
        QFETCH(QString, coefficient);
        QFETCH(QString, reliability);
        QCOMPARE(FitCoefficientText(value), coefficient);
        QCOMPARE(FitReliabilityText(value), reliability);
    }
};

QTEST_GUILESS_MAIN(TestDelayHistogram)
#include "tst_delay_histogram.moc"
