#pragma once

#include "core/analysis_period.h"
#include "core/calendar_dates.h"
#include "core/grid_rows.h"
#include "core/lotto_game.h"
#include "core/report_outputs.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace radar {

class DrawArchive;

// ------------------------------------------------------------ Single numbers

// One number's figures over a period ("Analisi Estratti"). Distances count back
// from the period's end: a number of its last draw has delay 0.
struct NumberFigures {
    int number = 0;
    std::optional<int> delay;              // Rit.: none when not drawn in the period
    int frequency = 0;                     // Freq.
    int maxDelay = 0;                      // Stor.: the longest wait, both ends counted
    std::optional<int> previousDelay;      // U.R.: none when drawn fewer than twice
    std::optional<DayNumber> lastDay;      // Ultima: the newest draw's day
    std::optional<DayNumber> maxDelayDay;  // Storico: where the longest wait began
    // Rc/Fre and Rc/Sto: delay / frequency and delay / maxDelay; none when
    // either is missing or the divisor is 0.
    std::optional<double> RatioFrequency() const;
    std::optional<double> RatioMaxDelay() const;
    // What a fair draw gives, where every number comes out with probability
    // 6/42 = 1/7 per draw: the chance of a wait at least as long as the
    // current delay, (6/7)^delay (none without a delay), and the expected
    // longest delay over a period of the same length.
    std::optional<double> chanceOfDelay;
    double expectedMaxDelay = 0;
};

struct NumberAnalysis {
    AnalysisPeriod period;
    std::array<NumberFigures, HighestNumber> numbers;  // numbers[n - 1] for number n
};

// One pass over the period.
NumberAnalysis AnalyseNumbers(const DrawArchive& archive, const AnalysisPeriod& period);

// The chance that a fair draw leaves a number out `delay` draws in a row: (6/7)^delay.
double FairChanceOfDelay(int delay);
// The expected longest run of draws without a given number among `draws` fair
// draws (exact, from the distribution of the longest run).
double FairExpectedLongestDelay(int draws);

// "0,250": three decimals, "," as the separator, whatever the locale; empty
// for none.
QString RatioText(std::optional<double> ratio);

// Headings of the grid, in the language in force: the nine of the window
// ("N.", "Rit.", ...) and the two fair-draw columns after them.
QStringList NumberAnalysisHeadings();
GridRows NumberAnalysisGrid(const NumberAnalysis& analysis);
// The grid as aligned text, a heading line then one line per number.
QStringList NumberAnalysisText(const NumberAnalysis& analysis);
QString NumberAnalysisCsv(const NumberAnalysis& analysis);
// {"period": {...}, "numbers": [{"number", "delay", "frequency", "maxDelay",
// "previousDelay", "lastDate", "maxDelayDate", "ratioFrequency",
// "ratioMaxDelay", "chanceOfDelay", "expectedMaxDelay"}]}; null where none.
QByteArray NumberAnalysisJson(const DrawArchive& archive, const NumberAnalysis& analysis);
// The text, CSV, JSON and grid as one report; the archive must outlive it.
ReportOutputs NumberAnalysisOutputs(const DrawArchive& archive, const NumberAnalysis& analysis);
// The one line under the grid: past delays do not change the next draw's odds.
QString FairDrawNote();

// ------------------------------------------------------------------- Cycles

inline constexpr int CycleCount = 8;
inline constexpr int CycleLength = 7;

// "Frequenze Ciclo": cycle c (1..8) is the seven draws end - 7c + 1 .. end - 7(c - 1),
// cycle 1 the newest; draws before draw 1 count nothing; the period's start is
// not used.
struct CycleTable {
    AnalysisPeriod period;
    // counts[n - 1][c - 1]: how many draws of cycle c hold n.
    std::array<std::array<int, CycleCount>, HighestNumber> counts{};
};
CycleTable CountCycles(const DrawArchive& archive, const AnalysisPeriod& period);

QStringList CycleHeadings();  // "N.", "1" .. "8"
GridRows CycleGrid(const CycleTable& table);
QStringList CycleText(const CycleTable& table);
QString CycleCsv(const CycleTable& table);
// {"period": {...}, "numbers": [{"number", "cycles": [8 counts, newest first]}]}
QByteArray CycleJson(const DrawArchive& archive, const CycleTable& table);
ReportOutputs CycleOutputs(const DrawArchive& archive, const CycleTable& table);

// ------------------------------------------------------------- Follow matrix

inline constexpr int MaxFollowDistance = 36;

// "Numeri Caldi": entry (a, x) counts the numbers x of the draws that follow
// the draws of a, from `distance` after each (exact) or from 0 to `distance`
// after each (not exact), never past the period's end. With distance 0 and not
// exact it is the pair frequency, and (a, a) the frequency of a.
class FollowMatrix {
  public:
    int At(int a, int x) const { return counts_[Index(a, x)]; }
    int& At(int a, int x) { return counts_[Index(a, x)]; }

  private:
    static std::size_t Index(int a, int x) {
        return static_cast<std::size_t>((a - 1) * HighestNumber + (x - 1));
    }
    std::array<int, HighestNumber * HighestNumber> counts_{};
};

struct FollowAnalysis {
    AnalysisPeriod period;
    int distance = 0;
    bool exact = false;
    FollowMatrix matrix;
};
// One pass over the period. `distance` must be 0..MaxFollowDistance.
FollowAnalysis ComputeFollows(const DrawArchive& archive, const AnalysisPeriod& period,
                              int distance, bool exact);

QStringList FollowHeadings();  // "Numero", "Abbinamento", "Frequenza"
// The 41 rows for number a: a, x, count, for every x != a ascending.
GridRows FollowGrid(const FollowAnalysis& analysis, int number);
QStringList FollowText(const FollowAnalysis& analysis, int number);
QString FollowCsv(const FollowAnalysis& analysis, int number);
// {"period", "distance", "exact", "number", "frequency" (the diagonal entry),
//  "follows": [41 x {"number", "count"}]}
QByteArray FollowJson(const DrawArchive& archive, const FollowAnalysis& analysis, int number);
ReportOutputs FollowOutputs(const DrawArchive& archive, const FollowAnalysis& analysis, int number);
// "Frequenza: 123"
QString FollowFrequencyText(const FollowAnalysis& analysis, int number);

}  // namespace radar
