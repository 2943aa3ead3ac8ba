/*
 * Checks the frequency-and-delay chart over a stretch of recent draws: its points, its per-number
 * figures, its line colours and its status text. It also checks the helpers that map a chart
 * position back to a draw. Most tests use OneCycle, a 19-draw archive in which numbers 1, 2, 3, 4
 * and 42 follow hand-set patterns, so each figure can be worked out by hand. A 200-draw generated
 * archive covers the default stretch, and an empty archive covers the case with no stretch.
 */
#include "charts/frequency_delay_chart.h"
#include "core/draw_archive.h"
#include "stats/daily_draws.h"
#include "tools/sample_archive.h"

#include <QTest>

using namespace radar;

// QTest columns of these enum types need them registered as metatypes.
Q_DECLARE_METATYPE(radar::NumberLineMode)
Q_DECLARE_METATYPE(radar::NumberLineColour)

namespace {

// 19 draws, one cycle: 1 in every draw; 2 at the even ages 0..18; 3 only in
// the newest draw; 4 only in the oldest; 42 never. 20..24 fill the draws up.
DrawArchive OneCycle() {
    std::vector<std::array<int, NumbersPerDraw>> draws;
    // Draws are pushed oldest first, so age 18 becomes draw 1 and age 0 becomes draw 19.
    for (int age = 18; age >= 0; --age) {
        std::vector<int> numbers{1};
        if (age % 2 == 0) {
            numbers.push_back(2);
        }
        if (age == 0) {
            numbers.push_back(3);
        }
        if (age == 18) {
            numbers.push_back(4);
        }
        // Fillers 20, 21, … complete six distinct numbers without adding any of 1..4 or 42.
        for (int filler = 20; numbers.size() < NumbersPerDraw; ++filler) {
            numbers.push_back(filler);
        }
        std::array<int, NumbersPerDraw> draw{};
        std::copy(numbers.begin(), numbers.end(), draw.begin());
        draws.push_back(draw);
    }
    return test::DailyDraws(draws);
}

}  // namespace

class TestFrequencyDelayChart : public QObject {
    Q_OBJECT

  private slots:
    void defaultsCoverTheLast109Draws() {
        DrawArchive archive;
        archive.SetDraws(tools::GenerateDraws(DayNumberFromDate(6, 1, 2024), 200, 3));
        const FrequencyDelayChart chart = ComputeFrequencyDelayChart(
            archive, DefaultChartCycles, DefaultChartThreshold, NumberLineMode::Frequency);
        // Of 200 draws, the default stretch covers the newest 109, draws 92..200, with the oldest
        // at age 108.
        QCOMPARE(chart.window, 108);
        QCOMPARE(chart.firstDraw, 92);
        QCOMPARE(chart.lastDraw, 200);
        // Six points per draw, one for each drawn number.
        QCOMPARE(chart.points.size(), std::size_t{109 * 6});
        // Points run oldest first, with x the draw's age and y a drawn number. The first point is
        // draw 92's first number at age 108; the last is draw 200's sixth number at age 0.
        QCOMPARE(chart.points.front(), (ChartPoint{108, double(archive.DrawNumber(92, 1))}));
        QCOMPARE(chart.points.back(), (ChartPoint{0, double(archive.DrawNumber(200, 6))}));
    }

    void figuresPerNumber_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("frequency");
        QTest::addColumn<int>("maxDelay");
        // Number 1 is in all 19 draws, so every gap is 1 and the newest gap is 0.
        QTest::newRow("every draw, newest gap 0") << 1 << 19 << 1;
        QTest::newRow("every other draw") << 2 << 10 << 2;
        // Number 3 appears only in draw 19, so its gap from before draw 1 up to that draw is 19.
        QTest::newRow("newest only: gap to the stretch's end") << 3 << 1 << 19;
        // Number 4 appears only in draw 1, at age 18, so its gap up to the newest draw is 18.
        QTest::newRow("oldest only: gap from now") << 4 << 1 << 18;
        // Absent number 42 gets the 19 draws of the stretch as its delay.
        QTest::newRow("absent: W + 1") << 42 << 0 << 19;
    }
    void figuresPerNumber() {
        QFETCH(int, number);
        QFETCH(int, frequency);
        QFETCH(int, maxDelay);
        const FrequencyDelayChart chart =
            ComputeFrequencyDelayChart(OneCycle(), 1, 0, NumberLineMode::Frequency);
        QCOMPARE(chart.firstDraw, 1);
        QCOMPARE(chart.frequency[std::size_t(number)], frequency);
        QCOMPARE(chart.maxDelay[std::size_t(number)], maxDelay);
    }

    void lineColours_data() {
        QTest::addColumn<NumberLineMode>("mode");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<int>("number");
        QTest::addColumn<NumberLineColour>("colour");
        const auto F = NumberLineMode::Frequency;
        const auto D = NumberLineMode::Delay;
        // In frequency mode, a number equal to the threshold is blue, one above it aqua, and one
        // below it gets no line. The rows use number 2 with 10, number 1 with 19 and number 3 with
        // 1.
        QTest::newRow("frequency equal") << F << 10 << 2 << NumberLineColour::Blue;
        QTest::newRow("frequency above") << F << 10 << 1 << NumberLineColour::Aqua;
        QTest::newRow("frequency below") << F << 10 << 3 << NumberLineColour::None;
        // Delay mode reverses the sense. Number 4's longest delay of 18 equals the threshold and
        // is blue, number 1's 1 is below it and aqua, and number 3's 19 is above it with no line.
        QTest::newRow("delay equal") << D << 18 << 4 << NumberLineColour::Blue;
        QTest::newRow("delay below") << D << 18 << 1 << NumberLineColour::Aqua;
        QTest::newRow("delay above") << D << 18 << 3 << NumberLineColour::None;
    }
    void lineColours() {
        QFETCH(NumberLineMode, mode);
        QFETCH(int, threshold);
        QFETCH(int, number);
        QFETCH(NumberLineColour, colour);
        const FrequencyDelayChart chart =
            ComputeFrequencyDelayChart(OneCycle(), 1, threshold, mode);
        QCOMPARE(chart.lines[std::size_t(number)], colour);
    }

    void statusNamesTheExtremeFigure() {
        const DrawArchive archive = OneCycle();
        const FrequencyDelayChart rates =
            ComputeFrequencyDelayChart(archive, 1, 18, NumberLineMode::Frequency);
        // Frequency mode names the highest frequency, number 1's 19, whatever the threshold.
        QCOMPARE(FrequencyDelayStatusText(rates), "Massima frequenza rilevata nel ciclo: 19");
        const FrequencyDelayChart delays =
            ComputeFrequencyDelayChart(archive, 1, 18, NumberLineMode::Delay);
        // The longest delay of all: 3 and 42 wait the whole 19 draws.
        QCOMPARE(FrequencyDelayStatusText(delays), "Massimo ritardo rilevato nel ciclo: 19");
    }

    void shortArchiveStartsAtDrawOne() {
        // 19 draws against a stretch of 109: nothing before draw 1 is read,
        // and the last gap runs to the 19 draws that exist.
        const FrequencyDelayChart chart = ComputeFrequencyDelayChart(
            OneCycle(), DefaultChartCycles, DefaultChartThreshold, NumberLineMode::Delay);
        // firstDraw is held at 1 while window keeps its default 108, so points come from the 19
        // existing draws only.
        QCOMPARE(chart.firstDraw, 1);
        QCOMPARE(chart.window, 108);
        QCOMPARE(chart.points.size(), std::size_t{19 * 6});
        QCOMPARE(chart.maxDelay[42], 19);
        QCOMPARE(chart.maxDelay[4], 18);
        QCOMPARE(chart.frequency[1], 19);
    }

    void emptyArchiveHasNoStretch() {
        const FrequencyDelayChart chart =
            ComputeFrequencyDelayChart(DrawArchive(), 6, 18, NumberLineMode::Frequency);
        // With no draws, lastDraw is 0 and no points are produced.
        QCOMPARE(chart.lastDraw, 0);
        QVERIFY(chart.points.empty());
    }

    // DrawAtAge(100, age) is draw 100 − age, kept within 1..100.
    void drawAtAgeStaysInTheArchive_data() {
        QTest::addColumn<int>("age");
        QTest::addColumn<int>("draw");
        QTest::newRow("newest") << 0 << 100;
        QTest::newRow("inside") << 30 << 70;
        // A negative age maps to the newest draw, 100.
        QTest::newRow("left of the origin") << -5 << 100;
        QTest::newRow("oldest") << 99 << 1;
        // Ages past 99 map to draw 1.
        QTest::newRow("beyond the oldest") << 150 << 1;
    }
    void drawAtAgeStaysInTheArchive() {
        QFETCH(int, age);
        QFETCH(int, draw);
        QCOMPARE(DrawAtAge(100, age), draw);
    }

    void cursorNamesDrawAndNumber_data() {
        QTest::addColumn<double>("age");
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("text");
        // Age 18.2 lands on age 18, draw 1, dated 01/01/2024; number 6.6 rounds to 7.
        QTest::newRow("oldest") << 18.2 << 6.6 << "Estrazione del: 01/01/2024 Estratto: 7";
        // A negative age maps to the newest draw, 19, dated 19/01/2024.
        QTest::newRow("negative age") << -3.0 << 41.0 << "Estrazione del: 19/01/2024 Estratto: 41";
        // Extreme values are bounded: age 1e300 maps to draw 1, and number −1e300 is shown as
        // −1000000.
        QTest::newRow("far away") << 1e300 << -1e300
                                  << "Estrazione del: 01/01/2024 Estratto: -1000000";
    }
    void cursorNamesDrawAndNumber() {
        QFETCH(double, age);
        QFETCH(double, number);
        QFETCH(QString, text);
        QCOMPARE(ChartCursorText(OneCycle(), 19, age, number), text);
    }
};

QTEST_GUILESS_MAIN(TestFrequencyDelayChart)
#include "tst_frequency_delay_chart.moc"
