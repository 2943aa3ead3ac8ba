/*
 * Computes three per-number statistics and their output forms: single-number delays and
 * frequencies, counts per seven-draw cycle, and the follow matrix. Each analysis makes one pass
 * over the draws from newest to oldest, reading each draw's distinct numbers, and fills a plain
 * struct. A grid function turns that struct into GridRows, from which the aligned text and the CSV
 * are built, while the JSON is built from the struct directly. Each *Outputs function copies the
 * result into shared ownership and returns lambdas that build each form on demand, holding the
 * archive by reference. FairExpectedLongestDelay caches its results in a mutex-guarded static map.
 */
#include "number_figures.h"

#include "core/draw_archive.h"
#include "core/drawn_numbers.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace radar {

namespace {

// Carries nothing but tr(), under the NumberFigures translation context, so every heading and note
// here is translated from that one context.
class NumberText {
    Q_DECLARE_TR_FUNCTIONS(NumberFigures)
};

// A number of a fair draw comes out with probability 6/42 per draw.
constexpr double FairHit = 1.0 / 7.0;
constexpr double FairMiss = 6.0 / 7.0;

// The draws an analysis reads: the period within the archive.
struct DrawRange {
    int start = 1;
    int end = 0;
    // An end before the start gives 0 rather than a negative length; the default 1..0 is an empty
    // range.
    int Length() const { return std::max(0, end - start + 1); }
};

DrawRange PeriodDraws(const DrawArchive& archive, const AnalysisPeriod& period) {
    // Clamps the period to the stored draws: a period 1..500 over an archive of 480 draws reads
    // 1..480. The start is not capped, so a start past the newest draw gives an empty range.
    return {std::max(period.PeriodStart, 1), std::min(period.PeriodEnd, archive.DrawCount())};
}

// "38,4", "12,34": "," as the separator, whatever the locale.
QString DecimalText(double value, int decimals) {
    return QString::number(value, 'f', decimals).replace(QLatin1Char('.'), QLatin1Char(','));
}

// A chance of 0.125 becomes 12.5 and prints as "12,50%".
QString PercentText(double chance) {
    return DecimalText(chance * 100, 2) + QLatin1Char('%');
}

// None becomes an empty cell rather than a 0, so a number never drawn does not show a real-looking
// delay.
GridCell OptionalNumberCell(const std::optional<int>& value) {
    return value ? GridCell::Number(*value) : GridCell::Empty();
}

GridCell OptionalDayCell(const std::optional<DayNumber>& day) {
    return day ? GridCell::Date(*day) : GridCell::Empty();
}

GridCell RatioCell(const std::optional<double>& ratio) {
    return ratio ? GridCell::Number(*ratio, RatioText(ratio)) : GridCell::Empty();
}

// The auto parameter lets one helper take both optional<int> and optional<double>; none becomes
// JSON null.
QJsonValue OptionalJson(const auto& value) {
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

QJsonValue OptionalDayJson(const std::optional<DayNumber>& day) {
    return day ? QJsonValue(DayNumberText(*day)) : QJsonValue(QJsonValue::Null);
}

// A grid as text: every column right-aligned to its widest cell or heading,
// two blanks apart, so the columns line up in any language.
QStringList AlignedLines(const GridRows& grid) {
    // Widths start at the heading lengths and grow to each column's longest cell. With heading
    // "N." and cells "7" and "42", the column is two wide and "7" prints as " 7".
    std::vector<qsizetype> widths(static_cast<std::size_t>(grid.headings.size()));
    for (std::size_t c = 0; c < widths.size(); ++c) {
        widths[c] = grid.headings.at(static_cast<qsizetype>(c)).size();
    }
    for (const GridRow& row : grid.rows) {
        // Cells beyond the number of headings are ignored, here and again in line.
        for (std::size_t c = 0; c < row.size() && c < widths.size(); ++c) {
            widths[c] = std::max(widths[c], row[c].text.size());
        }
    }
    const auto line = [&widths](const QStringList& cells) {
        QString text;
        for (std::size_t c = 0; c < widths.size(); ++c) {
            if (c > 0) {
                text += QStringLiteral("  ");
            }
            // A row shorter than the headings is padded with blank cells, so every line has every
            // column.
            const QString cell = static_cast<qsizetype>(c) < cells.size()
                                     ? cells.at(static_cast<qsizetype>(c))
                                     : QString();
            text += cell.rightJustified(widths[c]);
        }
        return text;
    };
    QStringList lines{line(grid.headings)};
    for (const GridRow& row : grid.rows) {
        QStringList cells;
        for (const GridCell& cell : row) {
            cells << cell.text;
        }
        lines << line(cells);
    }
    return lines;
}

// E[M] for the longest run of misses among `draws` fair draws, as the sum over
// k of P(M >= k). g[n], the chance of a run of k misses within the first n
// draws, grows by the chance that the first such run ends exactly at draw n:
// no run in the first n - k - 1 draws, a hit, then k misses. Summing the
// chance of a run (rather than 1 minus the chance of none) keeps the small
// tail terms exact enough to know when to stop.
double ExpectedLongestRun(int draws) {
    // One table is reused for every k. Indices 0..draws cover every prefix length.
    std::vector<double> g(static_cast<std::size_t>(draws) + 1, 0.0);
    double expected = 0;
    double missRun = 1;  // FairMiss^k
    for (int k = 1; k <= draws; ++k) {
        missRun *= FairMiss;
        const auto at = [](int n) { return static_cast<std::size_t>(n); };
        // Prefixes shorter than k cannot hold a run of k. Zeroing them also clears values left
        // from the previous k, which the recurrence reads through g[n - k - 1].
        std::fill(g.begin(), g.begin() + k, 0.0);
        // The first k draws hold a run of k only when all k miss.
        g[at(k)] = missRun;
        const double firstRunEnds = FairHit * missRun;
        for (int n = k + 1; n <= draws; ++n) {
            // For k = 1 and two draws: g[2] = 6/7 + (1/7)(6/7)(1 - g[0]) = 48/49, the chance that
            // the two draws are not both hits.
            g[at(n)] = g[at(n - 1)] + firstRunEnds * (1.0 - g[at(n - k - 1)]);
        }
        const double atLeastK = g[at(draws)];
        expected += atLeastK;
        // P(M >= k) only falls as k grows, so once a term is below 1e-12 the later, smaller terms
        // are dropped.
        if (atLeastK < 1e-12) {
            break;
        }
    }
    return expected;
}

}  // namespace

// ------------------------------------------------------------ Single numbers

std::optional<double> NumberFigures::RatioFrequency() const {
    // A delay of 12 over a frequency of 48 gives 0.25. A frequency of 0 gives none instead of a
    // division by zero.
    if (!delay || frequency == 0) {
        return std::nullopt;
    }
    return static_cast<double>(*delay) / frequency;
}

std::optional<double> NumberFigures::RatioMaxDelay() const {
    // When both values come from AnalyseNumbers, maxDelay is at least the delay, because the wait
    // after the newest draw is one of the waits compared. So this ratio stays within 0..1 there.
    if (!delay || maxDelay == 0) {
        return std::nullopt;
    }
    return static_cast<double>(*delay) / maxDelay;
}

NumberAnalysis AnalyseNumbers(const DrawArchive& archive, const AnalysisPeriod& period) {
    NumberAnalysis analysis;
    analysis.period = period;
    const DrawRange draws = PeriodDraws(archive, period);
    // The distance of each number's newer draw met so far; the period's end at
    // first, so the stretch after the newest draw counts as a wait too.
    std::array<int, HighestNumber> last{};
    for (int n = 1; n <= HighestNumber; ++n) {
        // Each slot gets its number first, so numbers never drawn in the period still get a row.
        analysis.numbers[static_cast<std::size_t>(n - 1)].number = n;
    }
    // Walks from the period's end back, so the first time a number is met is its newest draw, and
    // d there is its delay.
    for (int i = draws.end; i >= draws.start; --i) {
        const int d = draws.end - i;
        for (const int n : DistinctDrawNumbers(archive, i)) {
            const auto slot = static_cast<std::size_t>(n - 1);
            NumberFigures& figures = analysis.numbers[slot];
            if (!figures.delay) {
                figures.delay = d;
                figures.lastDay = archive.DrawDay(i);
            } else if (figures.frequency == 1) {
                figures.previousDelay = d - *figures.delay;
            }
            ++figures.frequency;
            // This is the gap from the newer draw, or from the period's end while last is 0. The
            // comparison is strict, so among equal waits the newest is kept, dated by its older
            // draw.
            if (d - last[slot] > figures.maxDelay) {
                figures.maxDelay = d - last[slot];
                figures.maxDelayDay = archive.DrawDay(i);
            }
            last[slot] = d;
        }
    }
    const int length = draws.Length();
    // Depends only on the period's length, so it is worked out once for all numbers.
    const double expectedMaxDelay = FairExpectedLongestDelay(length);
    for (NumberFigures& figures : analysis.numbers) {
        // Measures the wait before the oldest draw, counted from the draw before the period. A
        // number last met at distance 10 in 20 draws gets 10; one never met gets the whole length.
        const int stretch = length - last[static_cast<std::size_t>(figures.number - 1)];
        if (stretch > figures.maxDelay) {
            figures.maxDelay = stretch;
            // The wait before the oldest draw began with the draw before the
            // period; a number never drawn has no wait that began anywhere.
            figures.maxDelayDay = draws.start > 1 && figures.frequency > 0
                                      ? std::optional<DayNumber>(archive.DrawDay(draws.start - 1))
                                      : std::nullopt;
        }
        if (figures.delay) {
            figures.chanceOfDelay = FairChanceOfDelay(*figures.delay);
        }
        figures.expectedMaxDelay = expectedMaxDelay;
    }
    return analysis;
}

double FairChanceOfDelay(int delay) {
    // A delay of 7 gives (6/7)^7, about 0.34.
    return std::pow(FairMiss, delay);
}

double FairExpectedLongestDelay(int draws) {
    // An empty period expects no delay. Returning before the cache also keeps ExpectedLongestRun
    // from sizing its table from a negative count.
    if (draws <= 0) {
        return 0;
    }
    // The grid asks again for the same period length each time it fills.
    static std::mutex mutex;
    static std::unordered_map<int, double> known;
    // The lock also covers the computation, so concurrent callers never fill the same entry twice
    // and never read the map while it grows.
    const std::lock_guard<std::mutex> lock(mutex);
    const auto found = known.find(draws);
    if (found != known.end()) {
        return found->second;
    }
    const double expected = ExpectedLongestRun(draws);
    known.emplace(draws, expected);
    return expected;
}

QString RatioText(std::optional<double> ratio) {
    return ratio ? AverageText(*ratio) : QString();
}

QStringList NumberAnalysisHeadings() {
    return {NumberText::tr("N."),         NumberText::tr("Rit."),        NumberText::tr("Freq."),
            NumberText::tr("Stor."),      NumberText::tr("U.R."),        NumberText::tr("Rc/Fre"),
            NumberText::tr("Rc/Sto"),     NumberText::tr("Ultima"),      NumberText::tr("Storico"),
            NumberText::tr("Prob. caso"), NumberText::tr("Stor. atteso")};
}

GridRows NumberAnalysisGrid(const NumberAnalysis& analysis) {
    GridRows grid{NumberAnalysisHeadings(), {}};
    grid.rows.reserve(analysis.numbers.size());
    for (const NumberFigures& figures : analysis.numbers) {
        // The chance column gets the percentage as its number (12.5 for 0.125) with PercentText's
        // "12,50%" as its text; the expected longest delay shows one decimal.
        grid.rows.push_back(
            {GridCell::Number(figures.number), OptionalNumberCell(figures.delay),
             GridCell::Number(figures.frequency), GridCell::Number(figures.maxDelay),
             OptionalNumberCell(figures.previousDelay), RatioCell(figures.RatioFrequency()),
             RatioCell(figures.RatioMaxDelay()), OptionalDayCell(figures.lastDay),
             OptionalDayCell(figures.maxDelayDay),
             figures.chanceOfDelay ? GridCell::Number(*figures.chanceOfDelay * 100,
                                                      PercentText(*figures.chanceOfDelay))
                                   : GridCell::Empty(),
             GridCell::Number(figures.expectedMaxDelay, DecimalText(figures.expectedMaxDelay, 1))});
    }
    return grid;
}

QStringList NumberAnalysisText(const NumberAnalysis& analysis) {
    return AlignedLines(NumberAnalysisGrid(analysis));
}

QString NumberAnalysisCsv(const NumberAnalysis& analysis) {
    // The keys name the grid's columns in the grid's order: the ratios before
    // the dates.
    return CsvText(QStringLiteral("number,delay,frequency,maxDelay,previousDelay,ratioFrequency,"
                                  "ratioMaxDelay,lastDate,maxDelayDate,chanceOfDelay,"
                                  "expectedMaxDelay"),
                   NumberAnalysisGrid(analysis));
}

QByteArray NumberAnalysisJson(const DrawArchive& archive, const NumberAnalysis& analysis) {
    QJsonArray numbers;
    for (const NumberFigures& figures : analysis.numbers) {
        // The ratios come from the same member functions the grid uses, so text, CSV and JSON
        // agree on when a ratio is missing.
        numbers.append(
            QJsonObject{{QStringLiteral("number"), figures.number},
                        {QStringLiteral("delay"), OptionalJson(figures.delay)},
                        {QStringLiteral("frequency"), figures.frequency},
                        {QStringLiteral("maxDelay"), figures.maxDelay},
                        {QStringLiteral("previousDelay"), OptionalJson(figures.previousDelay)},
                        {QStringLiteral("lastDate"), OptionalDayJson(figures.lastDay)},
                        {QStringLiteral("maxDelayDate"), OptionalDayJson(figures.maxDelayDay)},
                        {QStringLiteral("ratioFrequency"), OptionalJson(figures.RatioFrequency())},
                        {QStringLiteral("ratioMaxDelay"), OptionalJson(figures.RatioMaxDelay())},
                        {QStringLiteral("chanceOfDelay"), OptionalJson(figures.chanceOfDelay)},
                        {QStringLiteral("expectedMaxDelay"), figures.expectedMaxDelay}});
    }
    return JsonText(QJsonObject{{QStringLiteral("period"), PeriodJson(archive, analysis.period)},
                                {QStringLiteral("numbers"), numbers}});
}

ReportOutputs NumberAnalysisOutputs(const DrawArchive& archive, const NumberAnalysis& analysis) {
    // The analysis is copied once into shared ownership, so every lambda and each copy of it reads
    // the same figures after the caller's object is gone. Only the archive is held by reference.
    const auto shared = std::make_shared<const NumberAnalysis>(analysis);
    return {.text = [shared] { return LinesText(NumberAnalysisText(*shared)); },
            .csv = [shared] { return NumberAnalysisCsv(*shared); },
            .json = [&archive, shared] { return NumberAnalysisJson(archive, *shared); },
            .gridRows = [shared] { return NumberAnalysisGrid(*shared); }};
}

QString FairDrawNote() {
    // The 1/7 here is FairHit, the per-draw chance every figure above assumes.
    return NumberText::tr(
        "In un'estrazione regolare ogni numero esce con probabilità 1/7 a ogni estrazione: un "
        "ritardo lungo non rende più probabile la prossima uscita.");
}

// ------------------------------------------------------------------- Cycles

CycleTable CountCycles(const DrawArchive& archive, const AnalysisPeriod& period) {
    CycleTable table;
    table.period = period;
    // The period's end is capped at the newest stored draw, and its start is ignored.
    const int end = std::min(period.PeriodEnd, archive.DrawCount());
    // Covers at most CycleCount * CycleLength = 56 draws, stopping at draw 1. With end 100 the
    // oldest draw read is 45; with end 20 it is 1, and the older cycles stay 0.
    const int oldest = std::max(1, end - CycleCount * CycleLength + 1);
    for (int i = end; i >= oldest; --i) {
        // The cycle index is the number of whole sevens back from the end. With end 100, draw 94
        // falls in cycle 1 (index 0) and draw 93 in cycle 2.
        const auto cycle = static_cast<std::size_t>((end - i) / CycleLength);
        for (const int n : DistinctDrawNumbers(archive, i)) {
            ++table.counts[static_cast<std::size_t>(n - 1)][cycle];
        }
    }
    return table;
}

QStringList CycleHeadings() {
    QStringList headings{NumberText::tr("N.")};
    for (int c = 1; c <= CycleCount; ++c) {
        headings << QString::number(c);
    }
    return headings;
}

GridRows CycleGrid(const CycleTable& table) {
    GridRows grid{CycleHeadings(), {}};
    for (int n = 1; n <= HighestNumber; ++n) {
        GridRow row{GridCell::Number(n)};
        for (const int count : table.counts[static_cast<std::size_t>(n - 1)]) {
            row.push_back(GridCell::Number(count));
        }
        grid.rows.push_back(std::move(row));
    }
    return grid;
}

QStringList CycleText(const CycleTable& table) {
    return AlignedLines(CycleGrid(table));
}

QString CycleCsv(const CycleTable& table) {
    QString header = QStringLiteral("number");
    for (int c = 1; c <= CycleCount; ++c) {
        // Builds "number,cycle1,...,cycle8".
        header += QStringLiteral(",cycle%1").arg(c);
    }
    return CsvText(header, CycleGrid(table));
}

QByteArray CycleJson(const DrawArchive& archive, const CycleTable& table) {
    QJsonArray numbers;
    for (int n = 1; n <= HighestNumber; ++n) {
        QJsonArray cycles;
        for (const int count : table.counts[static_cast<std::size_t>(n - 1)]) {
            cycles.append(count);
        }
        numbers.append(
            QJsonObject{{QStringLiteral("number"), n}, {QStringLiteral("cycles"), cycles}});
    }
    return JsonText(QJsonObject{{QStringLiteral("period"), PeriodJson(archive, table.period)},
                                {QStringLiteral("cycleLength"), CycleLength},
                                {QStringLiteral("numbers"), numbers}});
}

ReportOutputs CycleOutputs(const DrawArchive& archive, const CycleTable& table) {
    const auto shared = std::make_shared<const CycleTable>(table);
    return {.text = [shared] { return LinesText(CycleText(*shared)); },
            .csv = [shared] { return CycleCsv(*shared); },
            .json = [&archive, shared] { return CycleJson(archive, *shared); },
            .gridRows = [shared] { return CycleGrid(*shared); }};
}

// ------------------------------------------------------------- Follow matrix

FollowAnalysis ComputeFollows(const DrawArchive& archive, const AnalysisPeriod& period,
                              int distance, bool exact) {
    FollowAnalysis analysis;
    analysis.period = period;
    // An out-of-range distance is clamped to 0..MaxFollowDistance, and the clamped value is what
    // the outputs report.
    analysis.distance = std::clamp(distance, 0, MaxFollowDistance);
    analysis.exact = exact;
    const DrawRange draws = PeriodDraws(archive, period);
    const int farthest = analysis.distance;
    // Exact distance 2 gives the window 2..2. Not exact gives 0..2, which includes draw i itself.
    const int nearest = exact ? farthest : 0;
    // window[x - 1]: how many of the draws i + nearest .. i + farthest (within
    // the period) hold x. Walking i down, one draw enters and one leaves, so
    // each draw of the period adds one whole window to the rows of its numbers
    // instead of visiting the V + 1 draws after it.
    std::array<int, HighestNumber> window{};
    const auto slide = [&](int index, int step) {
        for (const int x : DistinctDrawNumbers(archive, index)) {
            window[static_cast<std::size_t>(x - 1)] += step;
        }
    };
    for (int i = draws.end; i >= draws.start; --i) {
        // Draw i + nearest enters. Nothing enters past the period's end, so windows near the end
        // are cut short.
        if (i + nearest <= draws.end) {
            slide(i + nearest, +1);
        }
        // Draw i + farthest + 1 leaves. It entered at an earlier step, when i was farthest + 1 -
        // nearest higher, so no count goes below zero.
        if (i + farthest + 1 <= draws.end) {
            slide(i + farthest + 1, -1);
        }
        // The window is updated before this step, so with nearest 0 each number of draw i counts
        // draw i itself: (a, a) gains 1 for each draw holding a.
        for (const int a : DistinctDrawNumbers(archive, i)) {
            for (int x = 1; x <= HighestNumber; ++x) {
                analysis.matrix.At(a, x) += window[static_cast<std::size_t>(x - 1)];
            }
        }
    }
    return analysis;
}

QStringList FollowHeadings() {
    return {NumberText::tr("Numero"), NumberText::tr("Abbinamento"), NumberText::tr("Frequenza")};
}

GridRows FollowGrid(const FollowAnalysis& analysis, int number) {
    GridRows grid{FollowHeadings(), {}};
    // An out-of-range number gives the headings alone.
    if (number < 1 || number > HighestNumber) {
        return grid;
    }
    for (int x = 1; x <= HighestNumber; ++x) {
        if (x != number) {
            grid.rows.push_back({GridCell::Number(number), GridCell::Number(x),
                                 GridCell::Number(analysis.matrix.At(number, x))});
        }
    }
    return grid;
}

QStringList FollowText(const FollowAnalysis& analysis, int number) {
    // The frequency line comes first, above the aligned grid.
    return QStringList{FollowFrequencyText(analysis, number)} +
           AlignedLines(FollowGrid(analysis, number));
}

QString FollowCsv(const FollowAnalysis& analysis, int number) {
    return CsvText(QStringLiteral("number,matching,count"), FollowGrid(analysis, number));
}

QByteArray FollowJson(const DrawArchive& archive, const FollowAnalysis& analysis, int number) {
    // An out-of-range number gives an empty follows list and a null frequency, and the matrix is
    // never read.
    const bool known = number >= 1 && number <= HighestNumber;
    QJsonArray follows;
    for (int x = 1; known && x <= HighestNumber; ++x) {
        if (x != number) {
            follows.append(QJsonObject{{QStringLiteral("number"), x},
                                       {QStringLiteral("count"), analysis.matrix.At(number, x)}});
        }
    }
    return JsonText(QJsonObject{
        {QStringLiteral("period"), PeriodJson(archive, analysis.period)},
        {QStringLiteral("distance"), analysis.distance},
        {QStringLiteral("exact"), analysis.exact},
        {QStringLiteral("number"), number},
        {QStringLiteral("frequency"),
         known ? QJsonValue(analysis.matrix.At(number, number)) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("follows"), follows}});
}

ReportOutputs FollowOutputs(const DrawArchive& archive, const FollowAnalysis& analysis,
                            int number) {
    const auto shared = std::make_shared<const FollowAnalysis>(analysis);
    // number is captured by value along with the shared copy, so every form is built for the same
    // number.
    return {.text = [shared, number] { return LinesText(FollowText(*shared, number)); },
            .csv = [shared, number] { return FollowCsv(*shared, number); },
            .json = [&archive, shared, number] { return FollowJson(archive, *shared, number); },
            .gridRows = [shared, number] { return FollowGrid(*shared, number); }};
}

QString FollowFrequencyText(const FollowAnalysis& analysis, int number) {
    // An out-of-range number leaves nothing after "Frequenza: ".
    const bool known = number >= 1 && number <= HighestNumber;
    return NumberText::tr("Frequenza: ") +
           (known ? QString::number(analysis.matrix.At(number, number)) : QString());
}

}  // namespace radar
