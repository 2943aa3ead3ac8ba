// The single-number analyses of the hot and cold numbers window: delays and
// frequencies, the cycles of seven draws, the follow matrix, and what a fair
// draw would give.
#include "core/draw_archive.h"
#include "core/drawn_numbers.h"
#include "daily_draws.h"
#include "stats/number_figures.h"
#include "stats/pair_delays.h"
#include "tools/sample_archive.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <cmath>

using namespace radar;

namespace {

using Numbers = std::array<int, NumbersPerDraw>;
using Counts = QMap<int, int>;  // number -> count
using test::DailyDraws;

// `count` draws in which `number` comes out exactly in the draws `holding`
// (1-based); the other numbers rotate through the rest of 1..42.
DrawArchive NumberAt(int count, int number, const QList<int>& holding) {
    // Every number but `number`, in ascending order: 41 values when `number` is in 1..42, so
    // `number` can only appear where it is put in below.
    std::vector<int> others;
    for (int n = 1; n <= HighestNumber; ++n) {
        if (n != number) {
            others.push_back(n);
        }
    }
    std::vector<Numbers> draws;
    // Draw indices run 1..count, the same 1-based indices that `holding` and the archive use.
    for (int i = 1; i <= count; ++i) {
        Numbers numbers{};
        for (std::size_t k = 0; k < numbers.size(); ++k) {
            // Six consecutive positions of the 41-entry list, shifted by six per draw, so the six
            // values of a draw are always distinct. For example, with `number` 7, draw 1 takes
            // positions 6..11, the numbers 8..13.
            numbers[k] = others[(static_cast<std::size_t>(i) * 6 + k) % others.size()];
        }
        // Overwriting the first slot keeps six distinct numbers, since `number` is not among the
        // others. Indices in `holding` outside 1..count are never reached.
        if (holding.contains(i)) {
            numbers[0] = number;
        }
        draws.push_back(numbers);
    }
    return DailyDraws(draws);
}

DrawArchive GeneratedArchive(int count) {
    DrawArchive archive;
    // The tests on this archive never rely on its actual numbers. They compare the analysis with
    // counts made directly on the same draws, except where every number must appear at least once.
    archive.SetDraws(tools::GenerateDraws(DayNumberFromDate(6, 1, 2024), count, 5));
    return archive;
}

// Membership goes through DistinctDrawNumbers, so a number listed twice in one record counts once.
// repeatedNumberCountsOnce requires the statistics to see a draw the same way.
bool Holds(const DrawArchive& archive, int index, int number) {
    return DistinctDrawNumbers(archive, index).Contains(number);
}

// The expected longest run of misses, by walking every one of the 2^draws
// outcomes with its probability.
double BruteForceLongestRun(int draws) {
    double expected = 0;
    // Bit k of `outcome` says whether the number comes out in draw k. The shift limits this to
    // fewer than 32 draws, and the tests keep to 14 or fewer, at most 16384 outcomes.
    for (unsigned outcome = 0; outcome < (1U << draws); ++outcome) {
        double chance = 1;
        int run = 0;
        int longest = 0;
        for (int k = 0; k < draws; ++k) {
            const bool hit = ((outcome >> k) & 1U) != 0;
            // A hit has chance 1/7, six numbers drawn out of 42, and a miss has chance 6/7. The
            // chances of all outcomes multiply to 1 in sum.
            chance *= hit ? 1.0 / 7 : 6.0 / 7;
            // A hit ends the current run of misses; a miss extends it by one.
            run = hit ? 0 : run + 1;
            longest = std::max(longest, run);
        }
        // Worked case, two draws: the longest run is 2 with chance 36/49, 1 with chance 12/49 and
        // 0 with 1/49. The sum is 84/49, about 1.714.
        expected += chance * longest;
    }
    return expected;
}

// The same by a Markov chain on the current run: P(longest < k) is the mass
// that never reaches a run of k.
double MarkovLongestRun(int draws) {
    // Uses E[longest] = the sum over k = 1..draws of P(longest ≥ k). Each term is 1 minus the mass
    // that never reaches a run of k.
    double expected = 0;
    for (int k = 1; k <= draws; ++k) {
        // The states are the current run lengths 0..k-1, and all mass starts at run 0.
        std::vector<double> run(static_cast<std::size_t>(k), 0.0);
        run[0] = 1;
        // Each step is one draw; mass that would reach a run of k is dropped. What remains after
        // all steps is therefore P(longest < k).
        for (int step = 0; step < draws; ++step) {
            std::vector<double> next(run.size(), 0.0);
            for (std::size_t r = 0; r < run.size(); ++r) {
                // A hit from any state resets the run to 0.
                next[0] += run[r] / 7;
                // A miss moves to the next run length, unless that length would be k; then the
                // mass leaves the chain.
                if (r + 1 < run.size()) {
                    next[r + 1] += run[r] * 6 / 7;
                }
            }
            run = next;
        }
        double none = 0;
        for (const double mass : run) {
            none += mass;
        }
        // Worked case, one draw: for k = 1 the chain keeps only the 1/7 of a hit, so the sum is
        // 6/7, as in the brute force.
        expected += 1 - none;
    }
    return expected;
}

// The visible texts of a grid row, in column order, for comparison with a QStringList.
QStringList CellTexts(const GridRow& row) {
    QStringList texts;
    for (const GridCell& cell : row) {
        texts << cell.text;
    }
    return texts;
}

}  // namespace

// Tests the per-number figures of AnalyseNumbers and their grid, text, CSV and JSON writers. It
// also tests the fair-draw chance and expected longest delay, the cycle table and the follow
// matrix. The archives are built so that each expected value can be counted by hand or by a direct
// walk.
class TestNumberFigures : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Number 7 drawn only in `holding`; its row as the grid shows it. An index
    // of 0 means no value.
    void numberFigures_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QList<int>>("holding");
        QTest::addColumn<int>("delay");  // -1: none
        QTest::addColumn<int>("previous");
        QTest::addColumn<int>("frequency");
        QTest::addColumn<int>("maxDelay");
        QTest::addColumn<int>("lastIndex");
        QTest::addColumn<int>("maxDelayIndex");
        // The three texts are as the grid shows them. They are delay / frequency and delay /
        // maxDelay with three decimals, and (6/7)^delay as a percentage. All three are empty when
        // the number is absent from the period.
        QTest::addColumn<QString>("ratioFrequency");
        QTest::addColumn<QString>("ratioMaxDelay");
        QTest::addColumn<QString>("chance");
        // The last draw and 12 before it, L = 100: the stretch before the
        // older draw (87 draws, 88 counted as the period counts) is the longest.
        QTest::newRow("88 draws") << 100 << 1 << 100 << QList<int>{88, 100} << 0 << 12 << 2 << 88
                                  << 100 << 0 << "0,000"
                                  << "0,000"
                                  << "100,00%";
        // The same pattern shifted into 21..120: draws 10 and 125 fall outside and are ignored.
        // The stretch back to draw 20, one before the start, gives 100 - 12 = 88, and its date is
        // that of draw 20.
        QTest::newRow("88 draws, later period") << 130 << 21 << 120 << QList<int>{10, 108, 120, 125}
                                                << 0 << 12 << 2 << 88 << 120 << 20 << "0,000"
                                                << "0,000"
                                                << "100,00%";
        // Draws 95, 40 and 30 lie 5, 60 and 70 back from the end, giving gaps 5, 55, 10 and 30 to
        // the start. The longest is the 55 that began at draw 40. Then 5/3 = 1,667, 5/55 = 0,091
        // and (6/7)^5 = 46,27%.
        QTest::newRow("inner wait longest") << 100 << 1 << 100 << QList<int>{30, 40, 95} << 5 << 55
                                            << 3 << 55 << 95 << 40 << "1,667"
                                            << "0,091"
                                            << "46,27%";
        // The gaps are 40 (the current delay, dated by draw 60 itself), 25, 15 and 20 back to the
        // start. The current wait is the longest, so both ratios divide 40 by 3 and by 40, and
        // (6/7)^40 gives 0,21%.
        QTest::newRow("current delay longest") << 100 << 1 << 100 << QList<int>{20, 35, 60} << 40
                                               << 25 << 3 << 40 << 60 << 60 << "13,333"
                                               << "1,000"
                                               << "0,21%";
        // Period 2..100 with one hit at 90, so there is no previous delay. The stretch from draw
        // 1, one before the start, up to draw 90 gives 89, longer than the current 10. Then 10/1,
        // 10/89 = 0,112 and (6/7)^10 = 21,41%.
        QTest::newRow("drawn once")
            << 100 << 2 << 100 << QList<int>{90} << 10 << -1 << 1 << 89 << 90 << 1 << "10,000"
            << "0,112"
            << "21,41%";
        // Draw 5 lies before the period 11..100, so 7 is absent. The longest wait is the whole
        // period of 90 draws, yet it has no date, and the ratios and chance are empty.
        QTest::newRow("absent") << 100 << 11 << 100 << QList<int>{5} << -1 << -1 << 0 << 90 << 0
                                << 0 << ""
                                << ""
                                << "";
    }
    void numberFigures() {
        QFETCH(int, count);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QList<int>, holding);
        QFETCH(int, delay);
        QFETCH(int, previous);
        QFETCH(int, frequency);
        QFETCH(int, maxDelay);
        QFETCH(int, lastIndex);
        QFETCH(int, maxDelayIndex);
        QFETCH(QString, ratioFrequency);
        QFETCH(QString, ratioMaxDelay);
        QFETCH(QString, chance);
        // Number 7 appears only in the `holding` draws and the other numbers rotate, so only the
        // figures of 7 are pinned by the data. The remaining 41 rows are not checked here.
        const DrawArchive archive = NumberAt(count, 7, holding);
        const NumberAnalysis analysis = AnalyseNumbers(archive, {start, end});
        // Figures are indexed by number - 1.
        const NumberFigures& figures = analysis.numbers[6];
        QCOMPARE(figures.number, 7);
        QCOMPARE(figures.delay.value_or(-1), delay);
        QCOMPARE(figures.previousDelay.value_or(-1), previous);
        QCOMPARE(figures.frequency, frequency);
        QCOMPARE(figures.maxDelay, maxDelay);
        // Expected days come from the archive itself for the given indices, so the check does not
        // depend on how DailyDraws dates its draws.
        QCOMPARE(figures.lastDay.value_or(0), lastIndex > 0 ? archive.DrawDay(lastIndex) : 0);
        QCOMPARE(figures.maxDelayDay.value_or(0),
                 maxDelayIndex > 0 ? archive.DrawDay(maxDelayIndex) : 0);
        // Both ratios and the chance exist exactly when the number has a delay, that is, when it
        // was drawn in the period.
        QCOMPARE(figures.RatioFrequency().has_value(), delay >= 0);
        QCOMPARE(figures.RatioMaxDelay().has_value(), delay >= 0);
        QCOMPARE(figures.chanceOfDelay.has_value(), delay >= 0);

        // The grid has one row per number, so row 6 is number 7.
        const GridRows grid = NumberAnalysisGrid(analysis);
        QCOMPARE(grid.rows.size(), std::size_t(HighestNumber));
        const GridRow& row = grid.rows[6];
        // Missing values become empty cells: -1 for integers and index 0 for dates.
        const auto text = [](int value) { return value >= 0 ? QString::number(value) : QString(); };
        const auto date = [&archive](int index) {
            return index > 0 ? archive.DrawDateText(index) : QString();
        };
        // The last column is the expected longest delay for the period's length, not for the
        // number, printed as MarkovText formats it.
        const QString expected = MarkovText(end - start + 1);
        // Column order: number, delay, frequency, longest delay, previous delay, the two ratios,
        // the two dates, the chance and the expected longest delay.
        QCOMPARE(CellTexts(row),
                 (QStringList{QStringLiteral("7"), text(delay), text(frequency), text(maxDelay),
                              text(previous), ratioFrequency, ratioMaxDelay, date(lastIndex),
                              date(maxDelayIndex), chance, expected}));
        // Dates sort by their day, missing values before every number.
        QCOMPARE(row[7].sortKey, lastIndex > 0 ? QVariant(archive.DrawDay(lastIndex)) : QVariant());
        // The delay and ratio-to-frequency cells carry a sort key only when the number has a
        // delay.
        QCOMPARE(row[1].sortKey.isValid(), delay >= 0);
        QCOMPARE(row[5].sortKey.isValid(), delay >= 0);
    }

    // One pass for all 42 numbers gives what a walk per number gives.
    void everyNumberAsItsOwnWalk() {
        // 400 draws and a period of 37..380, so there are draws both before and after the period
        // that must not count.
        const DrawArchive archive = GeneratedArchive(400);
        const int s = 37;
        const int e = 380;
        const NumberAnalysis analysis = AnalyseNumbers(archive, {s, e});
        for (int n = 1; n <= HighestNumber; ++n) {
            std::optional<int> att;
            std::optional<int> previous;
            std::optional<DayNumber> lastDay;
            std::optional<DayNumber> maxDay;
            int frq = 0;
            int sto = 0;
            int last = 0;
            // Walks the period from its newest draw back to its oldest, skipping draws without n.
            for (int i = e; i >= s; --i) {
                if (!Holds(archive, i, n)) {
                    continue;
                }
                // d counts draws back from the end: 0 for the period's last draw.
                const int d = e - i;
                // The first hit met is the newest one: its distance is the delay and its day the
                // last day.
                if (frq == 0) {
                    att = d;
                    lastDay = archive.DrawDay(i);
                }
                // The second hit gives the previous delay, the gap between the two newest hits.
                if (frq == 1) {
                    previous = d - *att;
                }
                ++frq;
                // Each gap runs from the previous hit to this one; the first gap runs from the
                // end, since last starts at 0. The strict > keeps the newest of equal gaps, dated
                // by the older draw where the wait began.
                if (d - last > sto) {
                    sto = d - last;
                    maxDay = archive.DrawDay(i);
                }
                last = d;
            }
            // The stretch before the oldest hit is measured from draw s - 1 (here 36) and dated by
            // it. It therefore counts one more than the draws lying between them.
            if (e - s + 1 - last > sto) {
                sto = e - s + 1 - last;
                maxDay = archive.DrawDay(s - 1);
            }
            const NumberFigures& figures = analysis.numbers[static_cast<std::size_t>(n - 1)];
            QCOMPARE(figures.number, n);
            // The walk covers only numbers drawn in the period, so every number must appear in
            // these 344 draws.
            QVERIFY(frq > 0);
            QCOMPARE(figures.delay, att);
            QCOMPARE(figures.previousDelay, previous);
            QCOMPARE(figures.frequency, frq);
            QCOMPARE(figures.maxDelay, sto);
            QCOMPARE(figures.lastDay, lastDay);
            QCOMPARE(figures.maxDelayDay, maxDay);
        }
    }

    void fairChanceOfDelay_data() {
        QTest::addColumn<int>("delay");
        QTest::addColumn<double>("chance");
        QTest::newRow("0") << 0 << 1.0;
        QTest::newRow("1") << 1 << 6.0 / 7;
        QTest::newRow("2") << 2 << 36.0 / 49;
        // These are 6^10 and 7^10, so the value is (6/7)^10 exactly. The fair chance of a delay d
        // is (6/7)^d, and 1 for d = 0.
        QTest::newRow("10") << 10 << 60466176.0 / 282475249.0;
    }
    void fairChanceOfDelay() {
        QFETCH(int, delay);
        QFETCH(double, chance);
        // The tolerance allows for rounding only.
        QVERIFY(std::abs(FairChanceOfDelay(delay) - chance) < 1e-15);
    }

    void expectedLongestDelayByEveryOutcome_data() {
        QTest::addColumn<int>("draws");
        // Up to 14 draws, 16384 outcomes, the brute force stays quick.
        for (const int draws : {1, 2, 3, 7, 10, 14}) {
            QTest::addRow("%d draws", draws) << draws;
        }
    }
    void expectedLongestDelayByEveryOutcome() {
        QFETCH(int, draws);
        // On failure, the message shows the computed value with 17 significant digits.
        const double exact = BruteForceLongestRun(draws);
        QVERIFY2(std::abs(FairExpectedLongestDelay(draws) - exact) < 1e-12,
                 qPrintable(QString::number(FairExpectedLongestDelay(draws), 'g', 17)));
        // Asked again once another length is kept too, the value of its own
        // length, exact as before.
        QVERIFY(std::abs(FairExpectedLongestDelay(draws + 1) - MarkovLongestRun(draws + 1)) < 1e-9);
        QVERIFY(std::abs(FairExpectedLongestDelay(draws) - exact) < 1e-12);
    }

    void expectedLongestDelayOverLongPeriods_data() {
        QTest::addColumn<int>("draws");
        // These lengths are far past the brute force's reach, so they are checked against the
        // Markov chain only.
        for (const int draws : {40, 100, 250}) {
            QTest::addRow("%d draws", draws) << draws;
        }
    }
    void expectedLongestDelayOverLongPeriods() {
        QFETCH(int, draws);
        QVERIFY(std::abs(FairExpectedLongestDelay(draws) - MarkovLongestRun(draws)) < 1e-9);
        // A period of no draws has an expected longest delay of 0.
        QCOMPARE(FairExpectedLongestDelay(0), 0.0);
    }

    // Every row carries the same expected longest delay, that of the period's
    // length; the chance is that of each number's own delay.
    void fairFiguresOfEveryRow() {
        // Period 21..120 of 120 draws holds 100 draws, hence the chain for 100.
        const DrawArchive archive = GeneratedArchive(120);
        const NumberAnalysis analysis = AnalyseNumbers(archive, {21, 120});
        const double expected = MarkovLongestRun(100);
        for (const NumberFigures& figures : analysis.numbers) {
            QVERIFY(std::abs(figures.expectedMaxDelay - expected) < 1e-9);
            // The chance check needs a delay, so every number must be drawn somewhere in these 100
            // draws.
            QVERIFY(figures.delay.has_value());
            QVERIFY(std::abs(*figures.chanceOfDelay - std::pow(6.0 / 7, *figures.delay)) < 1e-15);
        }
        // The note gives the 1/7 chance that a fair draw gives each number.
        QVERIFY(!FairDrawNote().isEmpty());
        QVERIFY(FairDrawNote().contains(QStringLiteral("1/7")));
    }

    void ratioText_data() {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QString>("text");
        // Three decimals with a decimal comma; 2/3 rounds up to 0,667.
        QTest::newRow("quarter") << 0.25 << "0,250";
        QTest::newRow("two thirds") << 2.0 / 3 << "0,667";
        QTest::newRow("whole") << 12.0 << "12,000";
    }
    void ratioText() {
        QFETCH(double, ratio);
        QFETCH(QString, text);
        QCOMPARE(RatioText(ratio), text);
        // No ratio gives an empty text, the same empty cell the absent number shows.
        QCOMPARE(RatioText(std::nullopt), QString());
    }

    void analysisHeadingsAndText() {
        const QStringList headings = NumberAnalysisHeadings();
        // Only the first nine headings are pinned by text; the row below shows the last two head
        // the chance and the expected longest delay.
        QCOMPARE(headings.size(), 11);
        QCOMPARE(headings.mid(0, 9).join(QLatin1Char(',')),
                 QStringLiteral("N.,Rit.,Freq.,Stor.,U.R.,Rc/Fre,Rc/Sto,Ultima,Storico"));

        // The same data as the "88 draws" row: 7 in draws 88 and 100 of 1..100.
        const DrawArchive archive = NumberAt(100, 7, {88, 100});
        const NumberAnalysis analysis = AnalyseNumbers(archive, {1, 100});
        const QStringList lines = NumberAnalysisText(analysis);
        QCOMPARE(lines.size(), 1 + HighestNumber);
        // Columns are padded with spaces; simplified() squeezes each run into one space.
        QCOMPARE(lines.first().simplified(), headings.join(QLatin1Char(' ')));
        for (const QString& line : lines) {
            QCOMPARE(line.size(), lines.first().size());  // aligned columns
        }
        // Number 7: every cell filled but the date the longest wait began.
        QCOMPARE(lines.at(7).simplified(), QStringLiteral("7 0 2 88 12 0,000 0,000 %1 100,00% %2")
                                               .arg(archive.DrawDateText(100), MarkovText(100)));
    }

    void analysisCsvAndJson() {
        // Draws 20 and 40 fall before the period 50..100 and must be ignored.
        const DrawArchive archive = NumberAt(100, 7, {88, 100, 20, 40, 60});
        const NumberAnalysis analysis = AnalyseNumbers(archive, {50, 100});
        const QStringList csv = NumberAnalysisCsv(analysis).split(QLatin1Char('\n'));
        // Splitting on \n leaves an empty string after the final line break. Fields holding a
        // decimal comma are quoted so the comma is not read as a separator.
        QCOMPARE(csv.size(), 1 + HighestNumber + 1);  // ends with a line break
        // The keys name the columns in the rows' order: the ratios before the dates.
        QCOMPARE(csv.first(), QStringLiteral("number,delay,frequency,maxDelay,previousDelay,"
                                             "ratioFrequency,ratioMaxDelay,lastDate,maxDelayDate,"
                                             "chanceOfDelay,expectedMaxDelay"));
        // 7 in draws 60, 88 and 100 of 50..100: waits 12, 28 and, before draw
        // 60, 11.
        QCOMPARE(csv.at(7),
                 QStringLiteral("7,0,3,28,12,\"0,000\",\"0,000\",%1,%2,\"100,00%\","
                                "\"%3\"")
                     .arg(archive.DrawDateText(100), archive.DrawDateText(60), MarkovText(51)));

        // The JSON carries numbers rather than texts: ratios as doubles, and the chance as 1.0 for
        // a delay of 0.
        const QJsonObject json =
            QJsonDocument::fromJson(NumberAnalysisJson(archive, analysis)).object();
        // The period keeps its draw indices, not only dates.
        const QJsonObject period = json.value(QStringLiteral("period")).toObject();
        QCOMPARE(period.value(QStringLiteral("startIndex")).toInt(), 50);
        QCOMPARE(period.value(QStringLiteral("endIndex")).toInt(), 100);
        const QJsonArray numbers = json.value(QStringLiteral("numbers")).toArray();
        QCOMPARE(numbers.size(), HighestNumber);
        const QJsonObject seven = numbers.at(6).toObject();
        QCOMPARE(seven.value(QStringLiteral("number")).toInt(), 7);
        QCOMPARE(seven.value(QStringLiteral("delay")).toInt(), 0);
        QCOMPARE(seven.value(QStringLiteral("frequency")).toInt(), 3);
        QCOMPARE(seven.value(QStringLiteral("maxDelay")).toInt(), 28);
        QCOMPARE(seven.value(QStringLiteral("previousDelay")).toInt(), 12);
        QCOMPARE(seven.value(QStringLiteral("lastDate")).toString(), archive.DrawDateText(100));
        QCOMPARE(seven.value(QStringLiteral("maxDelayDate")).toString(), archive.DrawDateText(60));
        QCOMPARE(seven.value(QStringLiteral("ratioFrequency")).toDouble(), 0.0);
        QCOMPARE(seven.value(QStringLiteral("chanceOfDelay")).toDouble(), 1.0);
        QVERIFY(std::abs(seven.value(QStringLiteral("expectedMaxDelay")).toDouble() -
                         MarkovLongestRun(51)) < 1e-9);
        // Eleven keys, one per CSV column.
        QCOMPARE(seven.keys().size(), 11);
    }

    // A number missing from the period: nulls, never a division by zero.
    void absentNumberIsNullInJson() {
        // Thirty draws in which 7 never appears; the period 5..30 spans 26 of them.
        const DrawArchive archive = NumberAt(30, 7, {});
        const QJsonObject seven =
            QJsonDocument::fromJson(NumberAnalysisJson(archive, AnalyseNumbers(archive, {5, 30})))
                .object()
                .value(QStringLiteral("numbers"))
                .toArray()
                .at(6)
                .toObject();
        for (const char* key : {"delay", "previousDelay", "lastDate", "maxDelayDate",
                                "ratioFrequency", "ratioMaxDelay", "chanceOfDelay"}) {
            // The key doubles as the failure message.
            QVERIFY2(seven.value(QLatin1String(key)).isNull(), key);
        }
        QCOMPARE(seven.value(QStringLiteral("frequency")).toInt(), 0);
        // The longest wait of an absent number is the whole period, 26 draws.
        QCOMPARE(seven.value(QStringLiteral("maxDelay")).toInt(), 26);
    }

    void emptyArchive() {
        const DrawArchive archive;
        // {1, 0} is an empty period over an empty archive. Every figure is zero or missing, yet
        // the grid still has one row per number.
        const NumberAnalysis analysis = AnalyseNumbers(archive, {1, 0});
        for (const NumberFigures& figures : analysis.numbers) {
            QCOMPARE(figures.frequency, 0);
            QCOMPARE(figures.maxDelay, 0);
            QVERIFY(!figures.delay);
            QVERIFY(!figures.RatioMaxDelay());
        }
        QCOMPARE(NumberAnalysisGrid(analysis).rows.size(), std::size_t(HighestNumber));
        const CycleTable cycles = CountCycles(archive, {1, 0});
        QCOMPARE(cycles.counts[0][0], 0);
        // The follow matrix of an empty period is all zero, the diagonal included.
        QCOMPARE(ComputeFollows(archive, {1, 0}, 3, false).matrix.At(1, 1), 0);
    }

    // ------------------------------------------------------------- Cycles

    // Seven draws of six numbers: a whole cycle sums to 42; cycles that reach
    // before draw 1 count only the draws there are; the period's start is not
    // used.
    void cycleSums_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QList<int>>("sums");
        // End 60: eight cycles of seven draws cover draws 5..60, each with 7 × 6 = 42 numbers.
        QTest::newRow("eight whole cycles")
            << 1 << 60 << QList<int>{42, 42, 42, 42, 42, 42, 42, 42};
        // Cycles are counted back from the end alone, so a start of 59 changes nothing.
        QTest::newRow("start not used") << 59 << 60 << QList<int>{42, 42, 42, 42, 42, 42, 42, 42};
        // End 20: cycles 1 and 2 are draws 14..20 and 7..13. Cycle 3 reaches draws 1..6 only (6 ×
        // 6 = 36), and cycles 4 to 8 hold no draws.
        QTest::newRow("before draw 1") << 1 << 20 << QList<int>{42, 42, 36, 0, 0, 0, 0, 0};
    }
    void cycleSums() {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QList<int>, sums);
        // The cycles are recounted directly, so the actual numbers of the 70 draws do not matter.
        const DrawArchive archive = GeneratedArchive(70);
        const CycleTable table = CountCycles(archive, {start, end});
        for (int c = 0; c < CycleCount; ++c) {
            int sum = 0;
            for (int n = 1; n <= HighestNumber; ++n) {
                const int count =
                    table.counts[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(c)];
                sum += count;
                // Cycle c + 1 is the seven draws end - 7(c + 1) + 1 .. end - 7c.
                int direct = 0;
                // The i >= 1 bound stops a cycle at draw 1, giving the partial cycles of the last
                // row.
                for (int i = end - 7 * c; i > end - 7 * (c + 1) && i >= 1; --i) {
                    direct += Holds(archive, i, n) ? 1 : 0;
                }
                QCOMPARE(count, direct);
            }
            // Each cycle's sum over all numbers is the count of draws in it times six.
            QCOMPARE(sum, sums.at(c));
        }
    }

    void cycleWriters() {
        const DrawArchive archive = GeneratedArchive(70);
        const CycleTable table = CountCycles(archive, {1, 70});
        // The number column, then eight cycle columns, newest first.
        QCOMPARE(CycleHeadings().join(QLatin1Char(',')), QStringLiteral("N.,1,2,3,4,5,6,7,8"));
        const GridRows grid = CycleGrid(table);
        QCOMPARE(grid.rows.size(), std::size_t(HighestNumber));
        QStringList seventeen{QStringLiteral("17")};
        QJsonArray seventeenJson;
        // Number 17 is at index 16 of the counts.
        for (const int count : table.counts[16]) {
            seventeen << QString::number(count);
            seventeenJson.append(count);
        }
        QCOMPARE(CellTexts(grid.rows[16]), seventeen);
        const QStringList text = CycleText(table);
        QCOMPARE(text.size(), 1 + HighestNumber);
        QCOMPARE(text.at(17).simplified(), seventeen.join(QLatin1Char(' ')));
        const QStringList csv = CycleCsv(table).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(csv.first(),
                 QStringLiteral("number,cycle1,cycle2,cycle3,cycle4,cycle5,cycle6,cycle7,cycle8"));
        QCOMPARE(csv.at(17), seventeen.join(QLatin1Char(',')));
        const QJsonObject row = QJsonDocument::fromJson(CycleJson(archive, table))
                                    .object()
                                    .value(QStringLiteral("numbers"))
                                    .toArray()
                                    .at(16)
                                    .toObject();
        QCOMPARE(row.value(QStringLiteral("number")).toInt(), 17);
        QCOMPARE(row.value(QStringLiteral("cycles")).toArray(), seventeenJson);
    }

    // ------------------------------------------------------ Follow matrix

    // Distance 0 without "assoluto" is the pair frequency, and the diagonal
    // the frequency of each number.
    void followAtZeroIsPairFrequency() {
        const DrawArchive archive = GeneratedArchive(300);
        const AnalysisPeriod period{40, 260};
        // Distance 0 pairs each draw only with itself.
        const FollowAnalysis follows = ComputeFollows(archive, period, 0, false);
        const PairMatrix pairs = CalcolaFrequenzaAmbi(archive, period);
        const NumberAnalysis numbers = AnalyseNumbers(archive, period);
        for (int a = 1; a <= HighestNumber; ++a) {
            for (int x = 1; x <= HighestNumber; ++x) {
                // Off the diagonal the matrix is symmetric, read from the a < b cell of the pair
                // frequencies. On the diagonal a number paired with itself in the same draw counts
                // each draw once.
                const int expected =
                    a == x ? numbers.numbers[static_cast<std::size_t>(a - 1)].frequency
                           : pairs.At(std::min(a, x), std::max(a, x));
                QCOMPARE(follows.matrix.At(a, x), expected);
            }
        }
        // The frequency line shows the diagonal cell, here the frequency of 9.
        QCOMPARE(FollowFrequencyText(follows, 9),
                 QStringLiteral("Frequenza: %1").arg(numbers.numbers[8].frequency));
    }

    // Every distance against a plain count of the draws after each draw.
    void followMatchesDirectCount_data() {
        QTest::addColumn<int>("distance");
        QTest::addColumn<bool>("exact");
        QTest::newRow("0 assoluto") << 0 << true;
        QTest::newRow("1") << 1 << false;
        QTest::newRow("3") << 3 << false;
        QTest::newRow("3 assoluto") << 3 << true;
        QTest::newRow("36") << 36 << false;
        QTest::newRow("36 assoluto") << 36 << true;
    }
    void followMatchesDirectCount() {
        QFETCH(int, distance);
        QFETCH(bool, exact);
        const DrawArchive archive = GeneratedArchive(200);
        const int s = 30;
        const int e = 170;  // draws after the period exist and must not count
        const FollowAnalysis follows = ComputeFollows(archive, {s, e}, distance, exact);
        QCOMPARE(follows.distance, distance);
        QCOMPARE(follows.exact, exact);
        std::array<std::array<int, HighestNumber>, HighestNumber> direct{};
        for (int i = s; i <= e; ++i) {
            // k runs over 0..V, or over V alone with "assoluto", and never past the period's end.
            // At k = 0 each draw counts with itself.
            for (int k = exact ? distance : 0; k <= distance && i + k <= e; ++k) {
                // Every ordered pair (a in draw i, x in draw i + k) adds one, with a = x included.
                for (const int a : DistinctDrawNumbers(archive, i)) {
                    for (const int x : DistinctDrawNumbers(archive, i + k)) {
                        ++direct[static_cast<std::size_t>(a - 1)][static_cast<std::size_t>(x - 1)];
                    }
                }
            }
        }
        for (int a = 1; a <= HighestNumber; ++a) {
            for (int x = 1; x <= HighestNumber; ++x) {
                QCOMPARE(follows.matrix.At(a, x),
                         direct[static_cast<std::size_t>(a - 1)][static_cast<std::size_t>(x - 1)]);
            }
        }
    }

    // "assoluto" with V = 3: only the draw three after each draw of 5 counts,
    // and only within the period; draws of 5 among its three newest add
    // nothing.
    void followExactNearPeriodEnd_data() {
        QTest::addColumn<int>("end");
        QTest::addColumn<Counts>("row");
        // 5 is in draws 5, 8, 9, 10 and 11. To draw 10 only 5 → 8 fits, giving one each for 5 and
        // for 30..34.
        QTest::newRow("period to draw 10")
            << 10 << Counts{{5, 1}, {30, 1}, {31, 1}, {32, 1}, {33, 1}, {34, 1}};
        // To draw 12 there are also 8 → 11 (5, 40, 41, 42, 1, 2) and 9 → 12 (40, 41, 42, 3, 4, 6).
        // Draws 10 and 11 would need draws 13 and 14.
        QTest::newRow("period to draw 12")
            << 12 << Counts{{5, 2},  {30, 1}, {31, 1}, {32, 1}, {33, 1}, {34, 1}, {40, 2},
                            {41, 2}, {42, 2}, {1, 1},  {2, 1},  {3, 1},  {4, 1},  {6, 1}};
    }
    void followExactNearPeriodEnd() {
        QFETCH(int, end);
        QFETCH(Counts, row);
        const DrawArchive archive = DailyDraws({
            {1, 2, 3, 4, 6, 7},
            {11, 12, 13, 14, 15, 16},
            {1, 2, 3, 4, 6, 7},
            {11, 12, 13, 14, 15, 16},
            {5, 20, 21, 22, 23, 24},
            {1, 2, 3, 4, 6, 7},
            {11, 12, 13, 14, 15, 16},
            {5, 30, 31, 32, 33, 34},
            {5, 20, 21, 22, 23, 24},
            {5, 30, 31, 32, 33, 34},
            {5, 40, 41, 42, 1, 2},
            {40, 41, 42, 3, 4, 6},
        });
        const FollowAnalysis follows = ComputeFollows(archive, {1, end}, 3, true);
        for (int x = 1; x <= HighestNumber; ++x) {
            // Numbers not listed in the expected row must count 0.
            QCOMPARE(follows.matrix.At(5, x), row.value(x, 0));
        }
        // In exact mode the frequency line is the diagonal cell At(5, 5): 1 or 2 here, while 5 is
        // drawn four or five times.
        QCOMPARE(FollowFrequencyText(follows, 5), QStringLiteral("Frequenza: %1").arg(row[5]));
    }

    void followWriters() {
        const DrawArchive archive = GeneratedArchive(150);
        // Distance 2 without "assoluto", over all 150 draws.
        const FollowAnalysis follows = ComputeFollows(archive, {1, 150}, 2, false);
        QCOMPARE(FollowHeadings().join(QLatin1Char(',')),
                 QStringLiteral("Numero,Abbinamento,Frequenza"));
        // The grid for 42 lists the 41 other numbers in ascending order, so row k is number k + 1.
        const GridRows grid = FollowGrid(follows, 42);
        QCOMPARE(grid.rows.size(), std::size_t(41));
        QJsonArray expectedJson;
        QStringList expectedCsv{QStringLiteral("number,matching,count")};
        for (int k = 0; k < 41; ++k) {
            const int x = k + 1;
            const int count = follows.matrix.At(42, x);
            QCOMPARE(
                CellTexts(grid.rows[static_cast<std::size_t>(k)]),
                (QStringList{QStringLiteral("42"), QString::number(x), QString::number(count)}));
            // The count sorts as a number, not as text.
            QCOMPARE(grid.rows[static_cast<std::size_t>(k)][2].sortKey.toInt(), count);
            expectedJson.append(
                QJsonObject{{QStringLiteral("number"), x}, {QStringLiteral("count"), count}});
            expectedCsv << QStringLiteral("42,%1,%2").arg(x).arg(count);
        }
        // The CSV has a header, one line per other number and a final line break.
        QCOMPARE(FollowCsv(follows, 42), expectedCsv.join(QLatin1Char('\n')) + QLatin1Char('\n'));
        const QStringList text = FollowText(follows, 42);
        // The frequency line, the heading line, then one line per other number.
        QCOMPARE(text.size(), 1 + 1 + 41);
        // The frequency is the diagonal cell of 42.
        QCOMPARE(text.first(), QStringLiteral("Frequenza: %1").arg(follows.matrix.At(42, 42)));
        QCOMPARE(text.at(1).simplified(), QStringLiteral("Numero Abbinamento Frequenza"));
        QCOMPARE(text.at(2).simplified(), QStringLiteral("42 1 %1").arg(follows.matrix.At(42, 1)));

        // The JSON repeats the settings and carries the follows in grid order.
        const QJsonObject json = QJsonDocument::fromJson(FollowJson(archive, follows, 42)).object();
        QCOMPARE(json.value(QStringLiteral("number")).toInt(), 42);
        QCOMPARE(json.value(QStringLiteral("distance")).toInt(), 2);
        QCOMPARE(json.value(QStringLiteral("exact")).toBool(), false);
        QCOMPARE(json.value(QStringLiteral("frequency")).toInt(), follows.matrix.At(42, 42));
        QCOMPARE(json.value(QStringLiteral("follows")).toArray(), expectedJson);
    }

    // A damaged record holding 5 twice counts 5 once everywhere.
    void repeatedNumberCountsOnce() {
        // Draw 1 lists 5 twice.
        const DrawArchive archive =
            DailyDraws({{5, 5, 1, 2, 3, 4}, {10, 11, 12, 13, 14, 15}, {5, 20, 21, 22, 23, 24}});
        const NumberAnalysis analysis = AnalyseNumbers(archive, {1, 3});
        // 5 is in draws 1 and 3, counted once in draw 1.
        QCOMPARE(analysis.numbers[4].frequency, 2);
        QCOMPARE(CountCycles(archive, {1, 3}).counts[4][0], 2);
        const FollowAnalysis follows = ComputeFollows(archive, {1, 3}, 2, false);
        QCOMPARE(follows.matrix.At(5, 5), 3);  // draw 1 with itself and draw 3, draw 3 itself
        // 1 follows 5 only within draw 1, and the doubled 5 still adds one.
        QCOMPARE(follows.matrix.At(5, 1), 1);
        // 5 follows 1 in draw 1 itself and in draw 3, two draws later.
        QCOMPARE(follows.matrix.At(1, 5), 2);
    }

  private:
    // The expected longest delay as the writers print it: one decimal and a decimal comma. For
    // example, two draws give 84/49 ≈ 1.714, printed 1,7.
    static QString MarkovText(int draws) {
        return QString::number(MarkovLongestRun(draws), 'f', 1)
            .replace(QLatin1Char('.'), QLatin1Char(','));
    }
};

// QTEST_MAIN creates an application object before running the slots.
QTEST_MAIN(TestNumberFigures)
#include "tst_number_figures.moc"
