#pragma once

#include "core/analysis_period.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace radar {

class DrawArchive;

// A value for every pair a < b of 1..42; other entries stay 0.
class PairMatrix {
  public:
    int At(int a, int b) const { return values_[Index(a, b)]; }
    int& At(int a, int b) { return values_[Index(a, b)]; }

  private:
    static std::size_t Index(int a, int b) { return static_cast<std::size_t>(a * 43 + b); }
    std::array<int, 43 * 43> values_{};
};

// PairDelay: for each pair, PeriodEnd minus the newest draw of the period that
// holds both numbers; 0 when that is the period's last draw, and 0 when no
// draw of the period holds both. One pass over the period.
PairMatrix CalcolaRitardoAmbi(const DrawArchive& archive, const AnalysisPeriod& period);
// PairFrequency: how many draws of the period hold both numbers.
PairMatrix CalcolaFrequenzaAmbi(const DrawArchive& archive, const AnalysisPeriod& period);

// One ranked entry: a pair's or a set's score and its numbers, "3-17-25".
struct SetEntry {
    int score = 0;
    QString label;
};

// The ranking sort of the listings: highest score first. Entries with equal
// scores keep the order this quicksort leaves them in, which the reports
// reproduce exactly.
void Sort2(std::vector<SetEntry>& table);
void SortEntriesDescending(std::vector<SetEntry>& table, int low, int high);

inline constexpr int SetTableCapacity = 32001;
inline constexpr int PairCountAll = 861;
inline constexpr int TxtListLimit = 999;  // last entry written to the text report
inline constexpr int HtmlListLimit = 24;  // last entry written to the page

// The listings of the window: pairs by delay or frequency, sets of 3..10.
enum class PairListing { Delay, Frequency, Set };

// The sets of `size` numbers (3..10) whose every pair delay reaches the
// size's threshold, scored by their least pair delay, ranked. The table holds
// at most SetTableCapacity entries; `truncated` tells when more qualified.
struct SetListing {
    int size = 0;
    int threshold = 0;
    std::vector<SetEntry> entries;  // ranked; only real entries
    bool truncated = false;
};
int SetThreshold(int size);
SetListing ListSets(const PairMatrix& delays, int size);

// The 861 pairs in pair order (1-2 .. 41-42) with `values`, ranked.
std::vector<SetEntry> RankPairs(const PairMatrix& values);

// Text reports.
QStringList RankedListingReport(const std::vector<SetEntry>& entries, int lastIndex,
                                bool truncated = false);
QStringList AllPairsReport(const PairMatrix& delays, const PairMatrix& frequencies);
QStringList LatePairsReport(const PairMatrix& delays);

// The page of a ranked listing, or of all pairs. `pageDate` is the period end's
// date for the heading, `latestDate` the newest draw's for the closing line.
QString RankedListingPage(PairListing listing, int setSize, const std::vector<SetEntry>& entries,
                          const QString& pageDate, const QString& latestDate,
                          bool truncated = false);
QString AllPairsPage(const PairMatrix& delays, const PairMatrix& frequencies,
                     const QString& pageDate, const QString& latestDate);

// "01-02": the pair as the grid shows it.
QString PairGridLabel(int a, int b);

}  // namespace radar
