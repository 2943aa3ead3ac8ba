// An archive may hold a damaged record: a number repeated within a draw, or
// outside 1..42. No analysis may count such a number twice, or at all when
// the game has no such number.
#include "core/draw_archive.h"
#include "core/drawn_numbers.h"
#include "daily_draws.h"
#include "stats/combination_search.h"
#include "stats/pair_delays.h"

#include <QTest>

using namespace radar;

namespace {

using Numbers = std::array<int, NumbersPerDraw>;

using test::DailyDraws;

const Numbers Filler{30, 31, 32, 33, 34, 35};

}  // namespace

class TestDamagedDraws : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void distinctNumbers_data() {
        QTest::addColumn<Numbers>("stored");
        QTest::addColumn<QList<int>>("counted");
        QTest::newRow("sound") << Numbers{7, 1, 42, 9, 30, 11} << QList<int>{7, 1, 42, 9, 30, 11};
        QTest::newRow("repeated") << Numbers{5, 5, 7, 8, 5, 10} << QList<int>{5, 7, 8, 10};
        QTest::newRow("outside 1..42") << Numbers{0, 43, 7, 8, 9, 255} << QList<int>{7, 8, 9};
        QTest::newRow("nothing") << Numbers{0, 0, 0, 0, 0, 0} << QList<int>{};
    }
    void distinctNumbers() {
        QFETCH(Numbers, stored);
        QFETCH(QList<int>, counted);
        const DrawnNumberSet drawn = DistinctDrawNumbers(DailyDraws({stored}), 1);
        QCOMPARE(QList<int>(drawn.begin(), drawn.end()), counted);
        QCOMPARE(drawn.count, counted.size());
        for (int n = 1; n <= HighestNumber; ++n) {
            QCOMPARE(drawn.Contains(n), counted.contains(n));
        }
    }

    // A draw holding 5 twice and no 17 is no ambo of 5 and 17, however the
    // chosen numbers are given.
    void searchCountsEachDrawnNumberOnce_data() {
        QTest::addColumn<std::vector<int>>("chosen");
        QTest::addColumn<int>("sorte");
        QTest::addColumn<int>("frequency");
        QTest::newRow("ambo 5-17") << std::vector<int>{5, 17} << 2 << 1;
        QTest::newRow("estratto 5") << std::vector<int>{5} << 1 << 2;
        QTest::newRow("terno 5-7-17") << std::vector<int>{5, 7, 17} << 3 << 0;
        QTest::newRow("ambo 5-7") << std::vector<int>{5, 7} << 2 << 1;
    }
    void searchCountsEachDrawnNumberOnce() {
        QFETCH(std::vector<int>, chosen);
        QFETCH(int, sorte);
        const DrawArchive archive =
            DailyDraws({{5, 17, 30, 31, 32, 33}, Filler, {5, 5, 7, 40, 41, 5}, Filler});
        const CombinationSearch search =
            SearchCombination(archive, AnalysisPeriod{1, 4}, chosen, sorte);
        QTEST(search.frequency.value_or(0), "frequency");
        QCOMPARE(int(search.qualifyingDraws.size()), search.frequency.value_or(0));
    }

    // A stored number outside 1..42 matches nothing, not even the same value
    // handed to the search.
    void searchIgnoresNumbersOutsideTheGame() {
        const DrawArchive archive = DailyDraws({{43, 0, 1, 2, 3, 4}});
        QVERIFY(!SearchCombination(archive, AnalysisPeriod{1, 1}, {43, 1}, 2).frequency);
        QVERIFY(!SearchCombination(archive, AnalysisPeriod{1, 1}, {0, 1}, 2).frequency);
        QCOMPARE(SearchCombination(archive, AnalysisPeriod{1, 1}, {1, 4}, 2).frequency, 1);
    }

    // 5-7 comes out once in the damaged draw, however often 5 stands in it.
    void pairsCountEachDrawOnce() {
        const DrawArchive archive =
            DailyDraws({{5, 7, 30, 31, 32, 33}, {5, 5, 7, 7, 9, 43}, Filler});
        const AnalysisPeriod period{1, 3};
        const PairMatrix frequencies = CalcolaFrequenzaAmbi(archive, period);
        QCOMPARE(frequencies.At(5, 7), 2);
        QCOMPARE(frequencies.At(5, 9), 1);
        QCOMPARE(frequencies.At(7, 9), 1);
        QCOMPARE(CalcolaRitardoAmbi(archive, period).At(5, 7), 1);
        // The number 43 makes no pair: 9 stands with 5 and 7 only.
        int pairsOfNine = 0;
        for (int n = 1; n <= HighestNumber; ++n) {
            if (n != 9) {
                pairsOfNine += frequencies.At(std::min(n, 9), std::max(n, 9));
            }
        }
        QCOMPARE(pairsOfNine, 2);
        const PairListingResult all = ComputePairListing(archive, period, PairListing::AllPairs);
        const auto fiveSeven =
            std::find_if(all.pairs.begin(), all.pairs.end(),
                         [](const PairFiguresRow& row) { return row.a == 5 && row.b == 7; });
        QVERIFY(fiveSeven != all.pairs.end());
        QCOMPARE(fiveSeven->frequency, 2);
        QCOMPARE(fiveSeven->delay, 1);
    }

    // Sums and even/odd counts stay per position, as the record holds them.
    void drawFiguresKeepTheRecord() {
        const DrawArchive archive = DailyDraws({{5, 5, 7, 8, 10, 43}});
        const std::vector<DrawFigures> rows = PeriodDrawFigures(archive, AnalysisPeriod{1, 1});
        QCOMPARE(int(rows.size()), 1);
        QCOMPARE(rows.front().sum, 5 + 5 + 7 + 8 + 10 + 43);
        QCOMPARE(rows.front().even, 2);
        QCOMPARE(rows.front().odd, 4);
    }
};

QTEST_APPLESS_MAIN(TestDamagedDraws)
#include "tst_damaged_draws.moc"
