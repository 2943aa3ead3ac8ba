#pragma once

#include "core/analysis_period.h"
#include "core/lotto_game.h"
#include "core/report_outputs.h"

#include <QByteArray>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace radar {

class DrawArchive;

inline constexpr int MaxSearchNumbers = 10;

// In which draws of the period did at least `sorte` of `numbers` come out?
// The draws are walked from the period's end back to its start.
struct CombinationSearch {
    AnalysisPeriod period;
    std::vector<int> numbers;  // in the order they were chosen
    int sorte = 1;
    std::vector<int> qualifyingDraws;  // draw indices, newest first
    // Nothing when no draw qualifies.
    // Ritardo: draws from the period's end back to the newest qualifying one,
    // both counted (1 when the last draw qualifies).
    std::optional<int> delay;
    // Storico: the largest of the current delay and the gaps between
    // consecutive qualifying draws; the stretch before the oldest one is not
    // counted.
    std::optional<int> maxDelay;
    // Frequenza: how many draws qualify.
    std::optional<int> frequency;
};

// The chosen numbers as a DrawnNumberSet mask; numbers outside 1..42 match
// nothing.
std::uint64_t ChosenMask(const std::vector<int>& numbers);

CombinationSearch SearchCombination(const DrawArchive& archive, const AnalysisPeriod& period,
                                    const std::vector<int>& numbers, int sorte);

// A draw's date as the search reports write it: "dd-mm-yyyy".
QString ReportDate(const DrawArchive& archive, int index);

// The report, line by line: head, qualifying draws newest first, notice.
QStringList CombinationSearchReport(const DrawArchive& archive, const CombinationSearch& search);

// Every figure of the search, with self-explaining keys.
QByteArray CombinationSearchJson(const DrawArchive& archive, const CombinationSearch& search);
// The report and the JSON as one; the archive must outlive it.
ReportOutputs CombinationSearchOutputs(const DrawArchive& archive, const CombinationSearch& search);

// A number of `numbers` outside 1..42 or repeated, or empty.
QString NumberListProblem(const std::vector<int>& numbers);

// A problem with the query (numbers outside 1..42 or repeated, a count outside
// 1..10, a sorte outside 1..5 or above the count), or empty.
QString CombinationQueryProblem(const std::vector<int>& numbers, int sorte);

}  // namespace radar
