#pragma once

#include "core/analysis_period.h"
#include "core/grid_rows.h"
#include "core/lotto_game.h"
#include "core/report_outputs.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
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

    friend bool operator==(const SetEntry&, const SetEntry&) = default;
};

// The ranking sort of the listings: highest score first. Entries with equal
// scores keep the order this quicksort leaves them in, which the reports
// reproduce exactly.
void Sort2(std::vector<SetEntry>& table);
void SortEntriesDescending(std::vector<SetEntry>& table, int low, int high);

inline constexpr int SetTableCapacity = 32001;
inline constexpr int TxtListLimit = 999;  // last entry written to the text report
inline constexpr int HtmlListLimit = 24;  // last entry written to the page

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

// "01-02", "03-17-25": a pair's or a set's numbers as the grid shows them, two
// digits each, so the labels sort as text in number order.
QString PairGridLabel(int a, int b);
QString GridLabel(const QString& label);

// The listings of the pair window and of radar-cli pairs.
enum class PairListing {
    Delay,      // the pairs ranked by delay ("Ambo")
    Frequency,  // the pairs ranked by frequency ("Freq. ambi")
    Set,        // the sets of 3..10 numbers ranked by their least pair delay
    AllPairs,   // every pair in pair order with delay and frequency
    LatePairs   // every pair in pair order with its delay ("Ambi ritardatari")
};
inline constexpr int FirstSetSize = 3;
inline constexpr int LastSetSize = 10;

// A listing as the command line names it: "ambo", "freq", "all", "late" or a
// set size "3".."10".
struct PairListingChoice {
    PairListing listing = PairListing::Delay;
    int setSize = 0;  // for PairListing::Set
};
// Nothing when `key` names no listing.
std::optional<PairListingChoice> PairListingFromKey(const QString& key);
QString PairListingKey(PairListing listing, int setSize);

// One pair's figures in an all-pairs or late-pairs listing.
struct PairFiguresRow {
    int a = 0;
    int b = 0;
    int delay = 0;
    int frequency = 0;  // only for PairListing::AllPairs
};

// Everything a listing shows: the window's text, page and grid and radar-cli's
// outputs are all written from it.
struct PairListingResult {
    PairListing listing = PairListing::Delay;
    int setSize = 0;    // for PairListing::Set: 3..10
    int threshold = 0;  // for PairListing::Set: the least pair delay a set needs
    AnalysisPeriod period;
    // The dates are "dd/mm/yyyy", empty when there is no such draw (an empty
    // archive): the reports then say there are no draws, the JSON gives null.
    QString periodStartDate;
    QString periodEndDate;  // the page heading's date
    int latestDraw = 0;     // the newest draw of the archive
    QString latestDate;     // the page's closing line
    // Delay, Frequency and Set: ranked, highest score first.
    std::vector<SetEntry> entries;
    bool truncated = false;  // more sets qualified than SetTableCapacity
    // AllPairs and LatePairs: every pair in pair order.
    std::vector<PairFiguresRow> pairs;

    bool Ranked() const {
        return listing != PairListing::AllPairs && listing != PairListing::LatePairs;
    }
};

// The listing over `period`: the pair delays (and frequencies where shown) are
// computed from the archive. `setSize` matters only for PairListing::Set; a
// size outside 3..10 lists no set.
PairListingResult ComputePairListing(const DrawArchive& archive, const AnalysisPeriod& period,
                                     PairListing listing, int setSize = 0);

// The text report: a heading naming the listing and its period, the rule, then
// the entries (the set listings up to TxtListLimit) or the pairs.
QStringList PairListingText(const PairListingResult& result);
// The page: the lunghette frame with the listing's table (the ranked listings
// up to HtmlListLimit).
QString PairListingPage(const PairListingResult& result);
// Every figure of the listing, with self-explaining keys.
QByteArray PairListingJson(const DrawArchive& archive, const PairListingResult& result);
// The grid: for the ranked listings the label and the score, for all pairs
// the label, delay and frequency, for the late pairs the label and delay.
GridRows PairListingGrid(const PairListingResult& result);
// The grid's headings in the language in force.
QStringList PairListingGridHeadings(PairListing listing, int setSize);
// The text, page, JSON and grid as one report; the archive must outlive it.
ReportOutputs PairListingOutputs(const DrawArchive& archive, const PairListingResult& result);
// "Terzina" .. "Decina": a set of 3..10 numbers, in the language in force;
// empty for another size.
QString SetSizeName(int size);

}  // namespace radar
