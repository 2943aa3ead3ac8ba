/*
 * Tests SearchCombination, its report and JSON forms, and CombinationQueryProblem on small
 * archives whose draws all hold 1 to 6 except chosen hit draws, which hold 5, 17, 30, 31, 32 and
 * 33. A search takes an archive, a period of draw indices, the chosen numbers and a sorte, and
 * returns delay, maxDelay, frequency and the qualifying draws newest first. The report and JSON
 * functions take the archive together with that result, and the cases fix each measure with
 * hand-counted hit positions.
 */
#include "core/draw_archive.h"
#include "stats/combination_search.h"
#include "tools/sample_archive.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace radar;

namespace {

// `count` draws of 1, 2, 3, 4, 5, 6 from 2 January 2024, except the given
// indices, which hold 5, 17, 30, 31, 32, 33.
DrawArchive ArchiveWithHits(int count, std::initializer_list<int> hits) {
    std::vector<DrawRecord> draws;
    DayNumber day = DayNumberFromDate(3, 1, 2024);
    // Draw indices run from 1 to count, each draw three days after the previous one.
    for (int i = 1; i <= count; ++i, day += 3) {
        const bool hit = std::find(hits.begin(), hits.end(), i) != hits.end();
        draws.push_back(DrawRecord::ForDraw(day, i, 1,
                                            hit ? std::array<int, 6>{5, 17, 30, 31, 32, 33}
                                                : std::array<int, 6>{1, 2, 3, 4, 5, 6}));
    }
    DrawArchive archive;
    archive.SetDraws(draws);
    return archive;
}

}  // namespace

class TestCombinationSearch : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void measures_data() {
        QTest::addColumn<QList<int>>("hits");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("maxDelay");
        QTest::addColumn<int>("frequency");
        // Delay counts from the last hit to the period end inclusive: 103 - 100 + 1 = 4. maxDelay
        // is the largest gap, 96 - 90 = 6, against 100 - 96 = 4 and the current 4.
        QTest::newRow("100, 96, 90 up to 103") << QList<int>{100, 96, 90} << 103 << 4 << 6 << 3;
        QTest::newRow("in the last draw") << QList<int>{103} << 103 << 1 << 1 << 1;
        // 103 - 50 + 1 = 54, and draws 1 to 49, before the only hit, are not counted as a gap.
        QTest::newRow("one hit: storico is ritardo") << QList<int>{50} << 103 << 54 << 54 << 1;
        // The gap between hits 100 and 101 is 1, so the current delay of 3 is also the largest.
        QTest::newRow("nothing before the oldest hit counts")
            << QList<int>{101, 100} << 103 << 3 << 3 << 2;
    }
    void measures() {
        QFETCH(QList<int>, hits);
        QFETCH(int, end);
        DrawArchive archive;
        {
            const std::initializer_list<int> none{};
            archive = ArchiveWithHits(110, none);
            std::vector<DrawRecord> draws;
            for (int i = 1; i <= 110; ++i) {
                DrawRecord draw = archive.Draw(i);
                if (hits.contains(i)) {
                    draw.Numbers = {5, 17, 30, 31, 32, 33};
                }
                draws.push_back(draw);
            }
            archive.SetDraws(draws);
        }
        const CombinationSearch search =
            SearchCombination(archive, AnalysisPeriod{1, end}, {5, 17}, 2);
        QTEST(search.delay.value_or(-1), "delay");
        QTEST(search.maxDelay.value_or(-1), "maxDelay");
        QTEST(search.frequency.value_or(-1), "frequency");
        QCOMPARE(int(search.qualifyingDraws.size()), hits.size());
        // The newest hit comes first in qualifyingDraws.
        QCOMPARE(search.qualifyingDraws.front(), *std::max_element(hits.begin(), hits.end()));
    }

    void sorteCountsMatchesAmongTheChosen_data() {
        QTest::addColumn<std::vector<int>>("numbers");
        QTest::addColumn<int>("sorte");
        QTest::addColumn<int>("frequency");
        // Every plain draw holds 6 and both hits hold 17, so all 10 draws count.
        QTest::newRow("estratto: any of three") << std::vector<int>{17, 41, 6} << 1 << 10;
        // Plain draws hold 5 but not 17, so only the two hit draws qualify.
        QTest::newRow("ambo needs two") << std::vector<int>{5, 17, 40} << 2 << 2;
        QTest::newRow("terno of a hit") << std::vector<int>{5, 17, 30} << 3 << 2;
        // With no qualifying draw the frequency is empty, and the check below requires the delay
        // to be empty with it.
        QTest::newRow("nobody") << std::vector<int>{40, 41} << 1 << -1;
    }
    void sorteCountsMatchesAmongTheChosen() {
        QFETCH(std::vector<int>, numbers);
        QFETCH(int, sorte);
        const DrawArchive archive = ArchiveWithHits(10, {3, 7});
        const CombinationSearch search =
            SearchCombination(archive, AnalysisPeriod{1, 10}, numbers, sorte);
        QTEST(search.frequency.value_or(-1), "frequency");
        QCOMPARE(search.delay.has_value(), search.frequency.has_value());
    }

    void reportLines() {
        const DrawArchive archive = ArchiveWithHits(10, {3, 7});
        const CombinationSearch search =
            SearchCombination(archive, AnalysisPeriod{2, 9}, {5, 17}, 2);
        const QStringList lines = CombinationSearchReport(archive, search);
        QCOMPARE(lines.size(), 9);
        QCOMPARE(lines.at(0), QStringLiteral("Ricerca Combinazioni"));
        // Period 2 to 9 spans the draws at three-day steps; hits are listed newest first, draw 7
        // then draw 3, each number with two digits and joined by dashes.
        QCOMPARE(lines.at(1), QStringLiteral("Periodo dal: 06-01-2024 al: 27-01-2024"));
        QCOMPARE(lines.at(2), QStringLiteral("Numeri in ricerca: 5 - 17"));
        QCOMPARE(lines.at(3), QString());
        QCOMPARE(lines.at(4), QString());
        QCOMPARE(lines.at(5), QStringLiteral("21-01-2024    05-17-30-31-32-33"));
        QCOMPARE(lines.at(6), QStringLiteral("09-01-2024    05-17-30-31-32-33"));
        QCOMPARE(lines.at(7), QString());
        QVERIFY(!lines.at(8).isEmpty());
        // No qualifying draw: the head, an empty line and the notice.
        const QStringList none = CombinationSearchReport(
            archive, SearchCombination(archive, AnalysisPeriod{1, 2}, {5, 17}, 2));
        QCOMPARE(none.size(), 6);
    }

    void json() {
        const DrawArchive archive = ArchiveWithHits(10, {3, 7});
        const QJsonObject found =
            QJsonDocument::fromJson(
                CombinationSearchJson(
                    archive, SearchCombination(archive, AnalysisPeriod{1, 10}, {5, 17}, 2)))
                .object();
        // Delay 10 - 7 + 1 = 4 and the gap from hit 3 to hit 7 is also 4, so both measures are 4.
        QCOMPARE(found.value(QStringLiteral("delay")).toInt(), 4);
        QCOMPARE(found.value(QStringLiteral("maxDelay")).toInt(), 4);
        QCOMPARE(found.value(QStringLiteral("frequency")).toInt(), 2);
        QCOMPARE(found.value(QStringLiteral("period"))
                     .toObject()
                     .value(QStringLiteral("end"))
                     .toString(),
                 QStringLiteral("30/01/2024"));
        const QJsonArray draws = found.value(QStringLiteral("draws")).toArray();
        QCOMPARE(draws.size(), 2);
        // Draw 7, the newer hit, is listed first.
        QCOMPARE(draws.at(0).toObject().value(QStringLiteral("index")).toInt(), 7);
        const QJsonObject none =
            QJsonDocument::fromJson(
                CombinationSearchJson(archive,
                                      SearchCombination(archive, AnalysisPeriod{1, 2}, {5, 17}, 2)))
                .object();
        // Without any hit the three measures are JSON null, not zero.
        for (const char* key : {"delay", "maxDelay", "frequency"}) {
            QVERIFY(none.value(QLatin1String(key)).isNull());
        }
    }

    void queryProblems_data() {
        QTest::addColumn<std::vector<int>>("numbers");
        QTest::addColumn<int>("sorte");
        QTest::addColumn<bool>("fine");
        QTest::newRow("fine") << std::vector<int>{5, 17} << 2 << true;
        // The accepted queries hold 1 to 10 distinct numbers within range, and 43 is outside it;
        // sorte runs from 1 up to the count, and 6 is rejected even with seven numbers.
        QTest::newRow("ten numbers")
            << std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << 5 << true;
        QTest::newRow("eleven numbers")
            << std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11} << 1 << false;
        QTest::newRow("none") << std::vector<int>{} << 1 << false;
        QTest::newRow("43") << std::vector<int>{5, 43} << 1 << false;
        QTest::newRow("repeated") << std::vector<int>{5, 5} << 1 << false;
        QTest::newRow("sorte above count") << std::vector<int>{5, 17} << 3 << false;
        QTest::newRow("sorte 6") << std::vector<int>{1, 2, 3, 4, 5, 6, 7} << 6 << false;
        QTest::newRow("sorte 0") << std::vector<int>{5} << 0 << false;
    }
    void queryProblems() {
        QFETCH(std::vector<int>, numbers);
        QFETCH(int, sorte);
        QFETCH(bool, fine);
        QCOMPARE(CombinationQueryProblem(numbers, sorte).isEmpty(), fine);
    }
};

QTEST_APPLESS_MAIN(TestCombinationSearch)
#include "tst_combination_search.moc"
