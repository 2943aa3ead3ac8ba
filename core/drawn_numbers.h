#pragma once

#include "analysis_period.h"
#include "lotto_game.h"
#include "report_outputs.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace radar {

class DrawArchive;

// The numbers of one draw an analysis counts: each of 1..42 once, in record
// order. A damaged record (a number repeated, or outside 1..42) gives fewer
// than six, so no analysis counts a number twice or a number the game lacks.
struct DrawnNumberSet {
    std::array<int, NumbersPerDraw> numbers{};
    int count = 0;
    std::uint64_t mask = 0;  // bit n set for each number n counted

    const int* begin() const { return numbers.data(); }
    const int* end() const { return numbers.data() + count; }
    bool Contains(int number) const {
        return number >= 1 && number <= HighestNumber && ((mask >> number) & 1U) != 0;
    }
};
DrawnNumberSet DistinctDrawNumbers(const DrawArchive& archive, int index);

// The simple figures of one draw, as the draws grid shows them.
struct DrawFigures {
    int index = 0;
    std::array<int, 6> numbers{};  // record order
    int sum = 0;
    int even = 0;
    int odd = 0;
    double Average() const { return sum / 6.0; }
};

// The draws of the period with their figures, newest first.
std::vector<DrawFigures> PeriodDrawFigures(const DrawArchive& archive,
                                           const AnalysisPeriod& period);

// The headings of the draws grid in the language in force: date, "1".."6",
// sum, average, even, odd.
QStringList DrawFiguresHeadings();

// "7,000": three decimals, "," as decimal separator, whatever the locale.
QString AverageText(double average);

// Figures of the 15 pairs of a draw's positions: 1-2, 1-3, ... 5-6.
enum class PairFigure { SumsOutside42, Sums, Differences, Cyclometric };

int PairFigureValue(PairFigure figure, int a, int b);
std::array<int, PositionPairCount> PairFigures(PairFigure figure,
                                               const std::array<int, 6>& numbers);
QStringList PairHeaders();  // "1-2" .. "5-6"
// The headings of the pairs grid in the language in force: date, "1".."6",
// then PairHeaders().
QStringList PairFiguresHeadings();

// The command-line names of the figures ("sums42", "sums", "diffs", "cyclo").
QString PairFigureKey(PairFigure figure);
std::optional<PairFigure> PairFigureFromKey(const QString& key);

// The draws grid or the pairs grid of the period, as text (aligned columns),
// CSV or JSON ({"period", "draws": [one object per draw, newest first]}).
QString DrawFiguresText(const DrawArchive& archive, const AnalysisPeriod& period);
QString DrawFiguresCsv(const DrawArchive& archive, const AnalysisPeriod& period);
QByteArray DrawFiguresJson(const DrawArchive& archive, const AnalysisPeriod& period);
QString PairFiguresText(const DrawArchive& archive, const AnalysisPeriod& period,
                        PairFigure figure);
QString PairFiguresCsv(const DrawArchive& archive, const AnalysisPeriod& period, PairFigure figure);
QByteArray PairFiguresJson(const DrawArchive& archive, const AnalysisPeriod& period,
                           PairFigure figure);
// The three as one report; the archive must outlive it.
ReportOutputs DrawFiguresOutputs(const DrawArchive& archive, const AnalysisPeriod& period);
ReportOutputs PairFiguresOutputs(const DrawArchive& archive, const AnalysisPeriod& period,
                                 PairFigure figure);

}  // namespace radar
