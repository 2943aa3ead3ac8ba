/*
 * Checks the drawn-number chart series against counts made directly. The sum curve is compared
 * with a brute-force tally of every six-number combination of 1..42. The per-number series is
 * checked against hand-picked draws inside a period, and the draw-sum series against archives
 * whose sums are known.
 */
#include "charts/drawn_numbers_chart.h"
#include "core/draw_archive.h"
#include "stats/daily_draws.h"

#include <QTest>
#include <map>

using namespace radar;

namespace {

// Every combination of six of 1..42, walked one by one.
std::map<int, qint64> BruteForceSums() {
    std::map<int, qint64> sums;
    // Strictly increasing indices visit each combination once, C(42,6) = 5245786 in all. The upper
    // limits 37..42 leave room for the indices that follow.
    for (int i = 1; i <= 37; ++i)
        for (int j = i + 1; j <= 38; ++j)
            for (int k = j + 1; k <= 39; ++k)
                for (int l = k + 1; l <= 40; ++l)
                    for (int m = l + 1; m <= 41; ++m)
                        for (int n = m + 1; n <= 42; ++n) {
                            ++sums[i + j + k + l + m + n];
                        }
    return sums;
}

qint64 CountAt(const ChartSeries& series, int sum) {
    for (const ChartPoint& point : series) {
        if (point.x == sum) {
            return qint64(point.y);
        }
    }
    // −1 marks a sum missing from the series, which no real count can equal.
    return -1;
}

}  // namespace

class TestDrawnNumbersChart : public QObject {
    Q_OBJECT

  private slots:
    void sumCurveMatchesEveryCombination() {
        const ChartSeries curve = SumCurveSeries();
        std::map<int, qint64> counted;
        qint64 total = 0;
        for (const ChartPoint& point : curve) {
            counted[int(point.x)] = qint64(point.y);
            total += qint64(point.y);
        }
        QVERIFY(counted == BruteForceSums());
        // Sums run from 1+…+6 = 21 to 37+…+42 = 237, which makes 217 points.
        QCOMPARE(curve.size(), std::size_t(237 - 21 + 1));
        QCOMPARE(total, 5245786);
        QCOMPARE(CountAt(curve, 21), 1);
        // Sum 23 has exactly two combinations: {1,2,3,4,5,8} and {1,2,3,4,6,7}.
        QCOMPARE(CountAt(curve, 23), 2);
        QCOMPARE(CountAt(curve, 129), 73294);
        QCOMPARE(CountAt(curve, 237), 1);
    }

    void emptyPeriodGives42Zeros() {
        // An empty archive with a default period still yields one zero point for each number
        // 1..HighestNumber.
        const ChartSeries series = DrawnNumberSeries(DrawArchive(), AnalysisPeriod{});
        QCOMPARE(series.size(), std::size_t(HighestNumber));
        for (int n = 1; n <= HighestNumber; ++n) {
            QCOMPARE(series[std::size_t(n - 1)], (ChartPoint{double(n), 0}));
        }
    }

    void drawnNumbersCountThePeriodOnly() {
        const DrawArchive archive = test::DailyDraws(
            {{1, 2, 3, 4, 5, 6}, {1, 7, 8, 9, 10, 11}, {1, 2, 12, 13, 14, 15}, {1, 2, 3, 4, 5, 6}});
        // Period {2,3} reads only the second and third draws.
        const ChartSeries series = DrawnNumberSeries(archive, {2, 3});
        QCOMPARE(series[0].y, 2.0);   // 1
        QCOMPARE(series[1].y, 1.0);   // 2
        QCOMPARE(series[2].y, 0.0);   // 3: only outside the period
        QCOMPARE(series[14].y, 1.0);  // 15
        QCOMPARE(series[41].y, 0.0);
    }

    void sumsOnlyThoseThatOccur() {
        const DrawArchive archive = test::DailyDraws({{1, 2, 3, 4, 5, 6},
                                                      {37, 38, 39, 40, 41, 42},
                                                      {6, 5, 4, 3, 2, 1},
                                                      {10, 20, 30, 40, 41, 42}});
        // Draws 1 and 3 hold the same numbers in another order and both sum to 21; draw 2 sums to
        // 237. Sums that no draw reaches get no point.
        QCOMPARE(DrawSumSeries(archive, {1, 3}), (ChartSeries{{21, 2}, {237, 1}}));
        // Draw 4 sums to 10+20+30+40+41+42 = 183.
        QCOMPARE(DrawSumSeries(archive, {3, 4}), (ChartSeries{{21, 1}, {183, 1}}));
        QVERIFY(DrawSumSeries(DrawArchive(), AnalysisPeriod{}).empty());
    }
};

QTEST_GUILESS_MAIN(TestDrawnNumbersChart)
#include "tst_drawn_numbers_chart.moc"
