/*
 * Builds the lotto pair statistics and writes them out as text, an HTML page, JSON and grid rows.
 * One pass over the period's draws yields, for each pair of numbers, a delay or a frequency in a
 * PairMatrix. RankPairs sorts the pairs by these values, and SetEnumerator searches the sets of 3
 * to 10 numbers whose pair delays all reach a per-size threshold. ComputePairListing gathers one
 * listing into a PairListingResult, which every output writer only reads. PairListingOutputs puts
 * a copy of that result behind lazily called writers.
 */
#include "pair_delays.h"

#include "core/draw_archive.h"
#include "core/drawn_numbers.h"
#include "core/report_dates.h"
#include "core/table_page_frame.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <memory>

namespace radar {

namespace {

// Gives the free functions a tr() whose context is "PairDelays", the same context the
// QT_TRANSLATE_NOOP entries and the QCoreApplication::translate calls use, so all strings resolve
// against one translation context.
class PairText {
    Q_DECLARE_TR_FUNCTIONS(PairDelays)
};

// Rule of 59 dashes that goes under the title line of the text report.
const QString RuleLine = QString(59, QLatin1Char('-'));

// Calls visit(a, b, i) with a < b for each pair of distinct numbers in each draw i of the period,
// going from the newest draw back to the oldest.
template <typename Visit>
void ForEachPairDrawn(const DrawArchive& archive, const AnalysisPeriod& period, Visit visit) {
    // Clamps the period to draws 1..DrawCount; when start ends up past end, the loop body never
    // runs and no pair is visited.
    const int start = std::max(period.PeriodStart, 1);
    const int end = std::min(period.PeriodEnd, archive.DrawCount());
    for (int i = end; i >= start; --i) {
        // Distinct numbers only, so a damaged record cannot count a pair twice.
        const DrawnNumberSet drawn = DistinctDrawNumbers(archive, i);
        for (const int* x = drawn.begin(); x != drawn.end(); ++x) {
            for (const int* y = x + 1; y != drawn.end(); ++y) {
                // min and max order the pair whatever order the set holds its numbers in, so
                // PairMatrix is only written at (a, b) with a < b.
                visit(std::min(*x, *y), std::max(*x, *y), i);
            }
        }
    }
}

// Visits each pair a < b of 1..HighestNumber once, in pair order 1-2, 1-3, ..., 2-3, which is the
// order of the all-pairs and late-pairs listings.
template <typename Visit>
void ForEachPair(Visit visit) {
    for (int a = 1; a < HighestNumber; ++a) {
        for (int b = a + 1; b <= HighestNumber; ++b) {
            visit(a, b);
        }
    }
}

QString PairLabel(int a, int b) {
    return QStringLiteral("%1-%2").arg(a).arg(b);
}

// One row per set size: its size, the least pair delay a set must have, and three translatable
// texts that are translated when used.
struct SetSize {
    int size;
    int threshold;
    const char* caption;      // of the page's table
    const char* heading;      // of the page's label column
    const char* gridHeading;  // of the grid's label column
};

// Sizes 3 to 6 share a threshold of 40; larger sets use lower thresholds, from 30 down to 24.
constexpr std::array<SetSize, 8> SetSizes{{
    {3, 40, QT_TRANSLATE_NOOP("PairDelays", "Tabella ritardo ambo in terzina"),
     QT_TRANSLATE_NOOP("PairDelays", "terzina"), QT_TRANSLATE_NOOP("PairDelays", "Terzina")},
    {4, 40, QT_TRANSLATE_NOOP("PairDelays", "Tabella ritardo ambo in quartina"),
     QT_TRANSLATE_NOOP("PairDelays", "quartina"), QT_TRANSLATE_NOOP("PairDelays", "Quartina")},
    {5, 40, QT_TRANSLATE_NOOP("PairDelays", "Tabella ritardo ambo in cinquina"),
     QT_TRANSLATE_NOOP("PairDelays", "cinquina"), QT_TRANSLATE_NOOP("PairDelays", "Cinquina")},
    {6, 40, QT_TRANSLATE_NOOP("PairDelays", "Tabella ritardo ambo in sestina"),
     QT_TRANSLATE_NOOP("PairDelays", "sestina"), QT_TRANSLATE_NOOP("PairDelays", "Sestina")},
    {7, 30, QT_TRANSLATE_NOOP("PairDelays", "Tabella ritardo ambo in settina"),
     QT_TRANSLATE_NOOP("PairDelays", "settina"), QT_TRANSLATE_NOOP("PairDelays", "Settina")},
    {8, 30, QT_TRANSLATE_NOOP("PairDelays", "Tabella ritardo ambo in ottina"),
     QT_TRANSLATE_NOOP("PairDelays", "ottina"), QT_TRANSLATE_NOOP("PairDelays", "Ottina")},
    {9, 27, QT_TRANSLATE_NOOP("PairDelays", "Tabella ritardo ambo in novina"),
     QT_TRANSLATE_NOOP("PairDelays", "novina"), QT_TRANSLATE_NOOP("PairDelays", "Nonina")},
    {10, 24, QT_TRANSLATE_NOOP("PairDelays", "Tabella ritardo ambo in decina"),
     QT_TRANSLATE_NOOP("PairDelays", "decina"), QT_TRANSLATE_NOOP("PairDelays", "Decina")},
}};

// Linear lookup in SetSizes; null for any size outside the table, which callers take to mean no
// set listing.
const SetSize* FindSize(int size) {
    for (const SetSize& s : SetSizes) {
        if (s.size == size) {
            return &s;
        }
    }
    return nullptr;
}

// Depth-first over a1 < a2 < ... with pruning: a number joins the partial set
// only when its delay with every member reaches the threshold.
class SetEnumerator {
  public:
    // Holds references to the delay matrix and the listing, so both must outlive the enumerator;
    // Run fills listing.entries and may set truncated.
    SetEnumerator(const PairMatrix& delays, int size, int threshold, SetListing& listing)
        : delays_(delays), size_(size), threshold_(threshold), listing_(listing) {}

    // Starts with an empty set and candidates from number 1 upward.
    void Run() { Extend(0, 1); }

  private:
    // chosen_[0..depth-1] holds an ascending partial set whose pairs all reach the threshold; each
    // candidate is greater than the last member, so each set is produced once.
    void Extend(int depth, int from) {
        if (depth == size_) {
            Record();
            return;
        }
        // The upper bound leaves room for the members still missing: for a set of 3 at depth 0, n
        // stops two below HighestNumber, so at 40 if HighestNumber is 42.
        for (int n = from; n <= HighestNumber - (size_ - depth - 1); ++n) {
            bool fits = true;
            // The candidate has to reach the threshold with every member already chosen; pairs
            // among those members were checked when they joined, so each pair is tested once.
            for (int h = 0; h < depth && fits; ++h) {
                fits = delays_.At(chosen_[static_cast<std::size_t>(h)], n) >= threshold_;
            }
            if (!fits) {
                continue;
            }
            chosen_[static_cast<std::size_t>(depth)] = n;
            Extend(depth + 1, n + 1);
        }
    }

    // Appends the complete set in chosen_ with its label and score; once the table is full it only
    // flags truncation, and the search keeps going.
    void Record() {
        if (static_cast<int>(listing_.entries.size()) >= SetTableCapacity) {
            listing_.truncated = true;
            return;
        }
        // The set's pair delays, sorted ascending: the first is its score.
        std::array<int, 45> pairDelays{};
        // count ends at size*(size-1)/2 pairs, for example 3 for a terzina and 45 for a decina,
        // which is the array's length.
        int count = 0;
        QString label;
        for (int x = 0; x < size_; ++x) {
            if (x > 0) {
                label += QLatin1Char('-');
            }
            label += QString::number(chosen_[static_cast<std::size_t>(x)]);
            for (int y = x + 1; y < size_; ++y) {
                pairDelays[static_cast<std::size_t>(count++)] = delays_.At(
                    chosen_[static_cast<std::size_t>(x)], chosen_[static_cast<std::size_t>(y)]);
            }
        }
        SortIntegers(pairDelays.data(), 0, count - 1);
        // After the ascending sort, pairDelays[0] is the least pair delay. For 3-17-25 with delays
        // 50, 44 and 61 the score is 44.
        listing_.entries.push_back(SetEntry{pairDelays[0], label});
    }

    // The matrix of pair delays the enumeration reads; it is never written.
    const PairMatrix& delays_;
    int size_;
    int threshold_;
    SetListing& listing_;
    // Ten slots, enough for the largest set size.
    std::array<int, 10> chosen_{};
};

}  // namespace

// Walks from the newest draw backward, so the first time a pair is seen is its newest draw in the
// period.
PairMatrix CalcolaRitardoAmbi(const DrawArchive& archive, const AnalysisPeriod& period) {
    PairMatrix delays;
    // Separate "seen" flags are needed because a delay of 0 is a real value (the pair is in the
    // last draw) and cannot mark a pair as not yet met.
    PairMatrix seen;
    // Same clamped end as ForEachPairDrawn. With end 100 and a pair last drawn in draw 97, the
    // delay is 3.
    const int end = std::min(period.PeriodEnd, archive.DrawCount());
    ForEachPairDrawn(archive, period, [&](int a, int b, int i) {
        if (seen.At(a, b) == 0) {
            seen.At(a, b) = 1;
            delays.At(a, b) = end - i;
        }
    });
    return delays;
}

// Each draw holding both numbers adds one; DistinctDrawNumbers keeps one draw from counting a pair
// twice.
PairMatrix CalcolaFrequenzaAmbi(const DrawArchive& archive, const AnalysisPeriod& period) {
    PairMatrix frequencies;
    ForEachPairDrawn(archive, period, [&](int a, int b, int) { ++frequencies.At(a, b); });
    return frequencies;
}

// Quicksort by descending score over table[low..high], which must be a valid non-empty range. It
// partitions around the middle element, recurses on the left part and loops on the right part.
void SortEntriesDescending(std::vector<SetEntry>& table, int low, int high) {
    int l = low;
    int i = 0;
    do {
        i = l;
        int j = high;
        // p is the pivot's index, not a copy of its score; the swaps below move the pivot, so p
        // follows it.
        int p = (l + high) / 2;
        do {
            // Moves i past entries that score higher than the pivot, which belong on the left in
            // descending order.
            while (table[static_cast<std::size_t>(i)].score >
                   table[static_cast<std::size_t>(p)].score) {
                ++i;
            }
            // Moves j back past entries that score lower than the pivot, which belong on the
            // right.
            while (table[static_cast<std::size_t>(j)].score <
                   table[static_cast<std::size_t>(p)].score) {
                --j;
            }
            if (i <= j) {
                std::swap(table[static_cast<std::size_t>(i)], table[static_cast<std::size_t>(j)]);
                // When the pivot itself was just swapped, p takes its new position so later
                // comparisons still use the same pivot value.
                if (p == i) {
                    p = j;
                } else if (p == j) {
                    p = i;
                }
                ++i;
                --j;
            }
        } while (i <= j);
        // Sorts the left part recursively; the outer loop then handles [i, high] in place instead
        // of recursing again.
        if (l < j) {
            SortEntriesDescending(table, l, j);
        }
        l = i;
    } while (i < high);
}

// Guards the size-0 and size-1 cases, where high would be -1 or the range would need no work.
void Sort2(std::vector<SetEntry>& table) {
    if (table.size() > 1) {
        SortEntriesDescending(table, 0, static_cast<int>(table.size()) - 1);
    }
}

// Returns 0 for a size with no SetSizes row.
int SetThreshold(int size) {
    const SetSize* s = FindSize(size);
    return s != nullptr ? s->threshold : 0;
}

// An unknown size returns an empty listing with threshold 0 and no search.
SetListing ListSets(const PairMatrix& delays, int size) {
    SetListing listing;
    listing.size = size;
    listing.threshold = SetThreshold(size);
    if (FindSize(size) == nullptr) {
        return listing;
    }
    SetEnumerator(delays, size, listing.threshold, listing).Run();
    // The ranking runs over the whole table, its empty entries included, so
    // equal scores come out in the very order the full table gives them.
    std::vector<SetEntry> table = std::move(listing.entries);
    // Pads with default entries (score 0, empty label). Real set scores reach the threshold, which
    // is at least 24, so they always rank ahead of the padding.
    table.resize(SetTableCapacity);
    Sort2(table);
    // Drops the padding again. Real entries always have a non-empty label, so none of them can
    // match.
    table.erase(std::remove_if(table.begin(), table.end(),
                               [](const SetEntry& e) { return e.score == 0 && e.label.isEmpty(); }),
                table.end());
    listing.entries = std::move(table);
    return listing;
}

// Every pair goes in, including those with value 0, so the table always holds one entry per pair.
std::vector<SetEntry> RankPairs(const PairMatrix& values) {
    std::vector<SetEntry> table;
    table.reserve(NumberPairCount);
    ForEachPair([&](int a, int b) { table.push_back(SetEntry{values.At(a, b), PairLabel(a, b)}); });
    Sort2(table);
    return table;
}

// Two-digit, zero-padded numbers: 3 and 17 give "03-17".
QString PairGridLabel(int a, int b) {
    return QStringLiteral("%1-%2").arg(a, 2, 10, QLatin1Char('0')).arg(b, 2, 10, QLatin1Char('0'));
}

// Pads each dash-separated number of a set label, so "3-17-25" becomes "03-17-25".
QString GridLabel(const QString& label) {
    QStringList numbers = label.split(QLatin1Char('-'));
    for (QString& number : numbers) {
        number = number.rightJustified(2, QLatin1Char('0'));
    }
    return numbers.join(QLatin1Char('-'));
}

namespace {

// Maps a non-set listing to its command-line key; PairListingFromKey and PairListingKey both read
// this table, in opposite directions.
struct ListingKey {
    PairListing listing;
    const char* key;
};

constexpr std::array<ListingKey, 4> ListingKeys{{
    {PairListing::Delay, "ambo"},
    {PairListing::Frequency, "freq"},
    {PairListing::AllPairs, "all"},
    {PairListing::LatePairs, "late"},
}};

// "<i>aggiornata il</i> dd/mm/yyyy", or "<i>nessuna estrazione</i>" when the
// archive holds none.
QString UpdatedOnText(const QString& latestDate) {
    // An empty date means the archive has no draw to date the page with.
    if (latestDate.isEmpty()) {
        return QStringLiteral("<i>") + NoDrawsText() + QStringLiteral("</i>");
    }
    return QStringLiteral("<i>") + PairText::tr("aggiornata il") + QStringLiteral("</i> ") +
           latestDate;
}

// Three footer rows that span all columns of the table; the last one dates the archive's newest
// draw.
QStringList ClosingRows(int columns, const QString& latestDate) {
    const QString open =
        QStringLiteral("<tr align=\"center\"><td colspan=\"%1\" class=\"rf\">").arg(columns);
    return {
        open + QStringLiteral("<b>") + PairText::tr("ritardo storico ????") +
            QStringLiteral("</b></td></tr>"),
        open + QStringLiteral("<b>") + PairText::tr("ritardo teorico ????") +
            QStringLiteral("</b></td></tr>"),
        open + UpdatedOnText(latestDate) + QStringLiteral("</td></tr>"),
    };
}

// Wraps the table rows in the shared table page frame with the pair-table style; pageDate goes in
// the frame's heading.
QString BuildPage(const QStringList& content, const QString& pageDate) {
    TablePageFrame frame;
    frame.heading1 = PairText::tr("Le Tabelle di VelmoraLotto Zived");
    frame.heading2 = PairText::tr("Lunghette");
    frame.updatedDrawDate = pageDate;
    frame.styleLines = TablePageFrame::PairTableStyle();
    frame.contentLines = content;
    return frame.Build();
}

// The capacity is the same constant that stops SetEnumerator::Record.
QString TruncationNotice() {
    return PairText::tr("Elenco interrotto: più di %1 insiemi raggiungono la soglia.")
        .arg(SetTableCapacity);
}

// A Set listing with a size outside SetSizes gets an empty caption.
QString ListingCaption(PairListing listing, int setSize) {
    switch (listing) {
        case PairListing::Delay:
            return PairText::tr("Tabella ritardo ambo");
        case PairListing::Frequency:
            return PairText::tr("Tabella frequenza ambo");
        case PairListing::Set:
            // The stored caption is a marked source text, so it is translated here with the same
            // context.
            if (const SetSize* s = FindSize(setSize)) {
                return QCoreApplication::translate("PairDelays", s->caption);
            }
            return {};
        case PairListing::AllPairs:
            return PairText::tr("Tabella ritardi/frequenze ambo");
        case PairListing::LatePairs:
            return PairText::tr("Tabella ambi ritardatari");
    }
    return {};
}

// What a ranked entry's score is, for the JSON.
QString ScoreMeaning(PairListing listing) {
    switch (listing) {
        case PairListing::Frequency:
            return QStringLiteral("frequency");
        case PairListing::Set:
            return QStringLiteral("leastPairDelay");
        default:
            return QStringLiteral("delay");
    }
}

// Said in place of the sets when no set of the size reaches its threshold.
QString NoSetFoundText(int setSize) {
    // The threshold is looked up again for the size, so the message quotes the same value the
    // search used.
    return PairText::tr("Nessun insieme di %1 numeri trovato: nessuno ha tutti gli ambi in "
                        "ritardo di almeno %2 estrazioni.")
        .arg(setSize)
        .arg(SetThreshold(setSize));
}

// Only a Set listing can come out empty: Delay and Frequency always rank every pair.
bool NoSetFound(const PairListingResult& result) {
    return result.listing == PairListing::Set && result.entries.empty();
}

// The last entry index a ranked listing writes to its text report.
int LastTextIndex(const PairListingResult& result) {
    // Set listings stop at TxtListLimit, which is an index, so 999 gives up to 1000 lines; pair
    // rankings write every entry. Empty entries give -1, and no line is written.
    const int last = static_cast<int>(result.entries.size()) - 1;
    return result.listing == PairListing::Set ? std::min(TxtListLimit, last) : last;
}

const QString TableOpening = QStringLiteral(
    "<table cellspacing=\"2\" cellpadding=\"4\" border=\"1\" align=\"center\" "
    "valign=\"middle\" class=\"ra\">");

// Makes one table cell; cssClass picks the page style (rr for figures, rc for labels in this
// file).
QString Cell(const QString& cssClass, const QString& text) {
    return QStringLiteral("<td class=\"") + cssClass + QStringLiteral("\">") + text +
           QStringLiteral("</td>");
}

QString Row(const QString& cells) {
    return QStringLiteral("<tr align=\"center\">") + cells + QStringLiteral("</tr>");
}

// A title row spanning the given number of columns.
QString CaptionRow(int columns, const QString& caption) {
    return QStringLiteral("<tr align=\"center\"><td colspan=\"%1\" class=\"rt\">").arg(columns) +
           caption + QStringLiteral("</td></tr>");
}

// A row across the ranked table saying something about the whole listing.
QString NoticeRow(const QString& text) {
    // Spans the two columns of a ranked table.
    return QStringLiteral("<tr align=\"center\"><td colspan=\"2\" class=\"rf\">") + text +
           QStringLiteral("</td></tr>");
}

// Ranked table: a score column, then a label column. Frequency renames the first heading, and a
// Set listing with a known size renames the second to the set's name.
QString RankedPage(const PairListingResult& result) {
    QString firstHeading = PairText::tr("ritardo");
    QString secondHeading = PairText::tr("ambo");
    if (result.listing == PairListing::Frequency) {
        firstHeading = PairText::tr("frequenza");
    } else if (const SetSize* s = FindSize(result.setSize);
               result.listing == PairListing::Set && s != nullptr) {
        secondHeading = QCoreApplication::translate("PairDelays", s->heading);
    }
    QStringList content{
        TableOpening,
        CaptionRow(2, ListingCaption(result.listing, result.setSize)),
        Row(Cell(QStringLiteral("rr"), firstHeading) + Cell(QStringLiteral("rc"), secondHeading)),
    };
    // HtmlListLimit is the last index written, so at most 25 rows appear; with no entries last is
    // -1 and only the notices follow.
    const int last = std::min(HtmlListLimit, static_cast<int>(result.entries.size()) - 1);
    for (int k = 0; k <= last; ++k) {
        const SetEntry& e = result.entries[static_cast<std::size_t>(k)];
        content << Row(Cell(QStringLiteral("rr"), QString::number(e.score)) +
                       Cell(QStringLiteral("rc"), e.label));
    }
    if (NoSetFound(result)) {
        content << NoticeRow(NoSetFoundText(result.setSize));
    }
    if (result.truncated) {
        content << NoticeRow(TruncationNotice());
    }
    content << ClosingRows(2, result.latestDate) << QStringLiteral("</table>");
    return BuildPage(content, result.periodEndDate);
}

// All pairs (pair, delay, frequency) or the late pairs (pair, delay), in pair
// order.
QString PairOrderPage(const PairListingResult& result) {
    // Only AllPairs gets a frequency column; LatePairs shows the delay alone.
    const bool withFrequency = result.listing == PairListing::AllPairs;
    const int columns = withFrequency ? 3 : 2;
    QString headings = Cell(QStringLiteral("rc"), PairText::tr("ambo")) +
                       Cell(QStringLiteral("rr"), PairText::tr("ritardo"));
    if (withFrequency) {
        headings += Cell(QStringLiteral("rr"), PairText::tr("frequenza"));
    }
    QStringList content{TableOpening, CaptionRow(columns, ListingCaption(result.listing, 0)),
                        Row(headings)};
    // The rows follow result.pairs, which ComputePairListing fills in pair order.
    for (const PairFiguresRow& pair : result.pairs) {
        QString cells = Cell(QStringLiteral("rc"), PairLabel(pair.a, pair.b)) +
                        Cell(QStringLiteral("rr"), QString::number(pair.delay));
        if (withFrequency) {
            cells += Cell(QStringLiteral("rr"), QString::number(pair.frequency));
        }
        content << Row(cells);
    }
    content << ClosingRows(columns, result.latestDate) << QStringLiteral("</table>");
    return BuildPage(content, result.periodEndDate);
}

// Turns a label such as "3-17-25" back into [3, 17, 25] for the JSON.
QJsonArray NumbersOf(const QString& label) {
    QJsonArray numbers;
    for (const QString& number : label.split(QLatin1Char('-'))) {
        numbers.append(number.toInt());
    }
    return numbers;
}

}  // namespace

// Named listings are checked first; anything else has to be a set size present in SetSizes.
std::optional<PairListingChoice> PairListingFromKey(const QString& key) {
    for (const ListingKey& k : ListingKeys) {
        if (key == QLatin1String(k.key)) {
            return PairListingChoice{k.listing, 0};
        }
    }
    bool isSize = false;
    const int size = key.toInt(&isSize);
    // The round-trip check accepts only the plain form, so "03" or "+3", which toInt reads as 3,
    // do not name a set.
    if (isSize && FindSize(size) != nullptr && key == QString::number(size)) {
        return PairListingChoice{PairListing::Set, size};
    }
    return std::nullopt;
}

// The reverse of PairListingFromKey. A Set listing gives its size as text, and a listing missing
// from ListingKeys gives an empty key.
QString PairListingKey(PairListing listing, int setSize) {
    if (listing == PairListing::Set) {
        return QString::number(setSize);
    }
    for (const ListingKey& k : ListingKeys) {
        if (k.listing == listing) {
            return QLatin1String(k.key);
        }
    }
    return {};
}

// Fills the dates and the newest draw for every listing, then computes only the figures the chosen
// listing shows: entries for the ranked ones, pairs for the others.
PairListingResult ComputePairListing(const DrawArchive& archive, const AnalysisPeriod& period,
                                     PairListing listing, int setSize) {
    PairListingResult result;
    result.listing = listing;
    result.period = period;
    // Start, end and newest dates come from StoredDrawDateText; the result's own comment says they
    // are empty when there is no such draw, which the title and the JSON handle.
    result.periodStartDate = StoredDrawDateText(archive, period.PeriodStart);
    result.periodEndDate = StoredDrawDateText(archive, period.PeriodEnd);
    result.latestDraw = archive.DrawCount();
    result.latestDate = StoredDrawDateText(archive, result.latestDraw);
    switch (listing) {
        case PairListing::Delay:
            result.entries = RankPairs(CalcolaRitardoAmbi(archive, period));
            break;
        case PairListing::Frequency:
            result.entries = RankPairs(CalcolaFrequenzaAmbi(archive, period));
            break;
        case PairListing::Set: {
            // Set listings score by pair delay, so they need the delay matrix and not the
            // frequencies.
            SetListing sets = ListSets(CalcolaRitardoAmbi(archive, period), setSize);
            result.setSize = setSize;
            result.threshold = sets.threshold;
            result.entries = std::move(sets.entries);
            result.truncated = sets.truncated;
            break;
        }
        case PairListing::AllPairs:
        case PairListing::LatePairs: {
            const PairMatrix delays = CalcolaRitardoAmbi(archive, period);
            const bool withFrequency = listing == PairListing::AllPairs;
            // LatePairs skips the frequency pass; its all-zero matrix leaves each row's frequency
            // at 0, and no writer shows it.
            const PairMatrix frequencies =
                withFrequency ? CalcolaFrequenzaAmbi(archive, period) : PairMatrix{};
            result.pairs.reserve(NumberPairCount);
            ForEachPair([&](int a, int b) {
                result.pairs.push_back(PairFiguresRow{a, b, delays.At(a, b), frequencies.At(a, b)});
            });
            break;
        }
    }
    return result;
}

namespace {

// The text report's first line: the listing and its period.
QString ListingTitle(const PairListingResult& result) {
    // Either date empty means the period has no draws, and the title says so instead of naming
    // dates.
    const QString caption = ListingCaption(result.listing, result.setSize);
    if (result.periodStartDate.isEmpty() || result.periodEndDate.isEmpty()) {
        return PairText::tr("%1 - nessuna estrazione nel periodo").arg(caption);
    }
    return PairText::tr("%1 - periodo dal %2 al %3")
        .arg(caption, result.periodStartDate, result.periodEndDate);
}

}  // namespace

QStringList PairListingText(const PairListingResult& result) {
    QStringList lines{ListingTitle(result), RuleLine};
    // Ranked listings write "score | label" lines, followed by a no-set or truncation notice where
    // one applies.
    if (result.Ranked()) {
        const int last = LastTextIndex(result);
        for (int k = 0; k <= last; ++k) {
            const SetEntry& e = result.entries[static_cast<std::size_t>(k)];
            lines << QString::number(e.score) + QStringLiteral(" | ") + e.label;
        }
        if (NoSetFound(result)) {
            lines << NoSetFoundText(result.setSize);
        }
        if (result.truncated) {
            lines << TruncationNotice();
        }
    } else if (result.listing == PairListing::AllPairs) {
        // AllPairs adds a column heading framed by blank lines; the late-pairs branch below writes
        // its rows without one.
        lines << QString() << PairText::tr(" Ambo  | Rit. - Freq.") << QString();
        for (const PairFiguresRow& pair : result.pairs) {
            lines << PairLabel(pair.a, pair.b) + QStringLiteral("  | ") +
                         QString::number(pair.delay) + QStringLiteral("  -  ") +
                         QString::number(pair.frequency);
        }
    } else {
        for (const PairFiguresRow& pair : result.pairs) {
            lines << PairLabel(pair.a, pair.b) + QStringLiteral(" | ") +
                         QString::number(pair.delay);
        }
    }
    return lines;
}

QString PairListingPage(const PairListingResult& result) {
    // Ranked listings get the score/label table; AllPairs and LatePairs get the pair-order table.
    return result.Ranked() ? RankedPage(result) : PairOrderPage(result);
}

// The JSON always carries the listing key, the period and the newest draw. Ranked listings add
// every entry, not just the ones the text and page show, and pair-order listings add every pair.
QByteArray PairListingJson(const DrawArchive& archive, const PairListingResult& result) {
    QJsonObject json{
        {QStringLiteral("listing"), PairListingKey(result.listing, result.setSize)},
        {QStringLiteral("period"), PeriodJson(archive, result.period)},
        {QStringLiteral("latestDraw"),
         QJsonObject{{QStringLiteral("index"), result.latestDraw},
                     {QStringLiteral("date"), DateTextJson(result.latestDate)}}},
    };
    if (result.Ranked()) {
        QJsonArray entries;
        for (const SetEntry& entry : result.entries) {
            entries.append(QJsonObject{{QStringLiteral("score"), entry.score},
                                       {QStringLiteral("label"), entry.label},
                                       {QStringLiteral("numbers"), NumbersOf(entry.label)}});
        }
        json.insert(QStringLiteral("scoreMeaning"), ScoreMeaning(result.listing));
        json.insert(QStringLiteral("entries"), entries);
        json.insert(QStringLiteral("truncated"), result.truncated);
        // Only set listings have a size, a threshold and a capacity that can cut the table, so
        // only they write these keys.
        if (result.listing == PairListing::Set) {
            json.insert(QStringLiteral("setSize"), result.setSize);
            json.insert(QStringLiteral("threshold"), result.threshold);
            json.insert(QStringLiteral("tableCapacity"), SetTableCapacity);
        }
    } else {
        const bool withFrequency = result.listing == PairListing::AllPairs;
        QJsonArray pairs;
        for (const PairFiguresRow& pair : result.pairs) {
            QJsonObject row{{QStringLiteral("pair"), PairLabel(pair.a, pair.b)},
                            {QStringLiteral("numbers"), QJsonArray{pair.a, pair.b}},
                            {QStringLiteral("delay"), pair.delay}};
            if (withFrequency) {
                row.insert(QStringLiteral("frequency"), pair.frequency);
            }
            pairs.append(row);
        }
        json.insert(QStringLiteral("pairs"), pairs);
    }
    return JsonText(json);
}

ReportOutputs PairListingOutputs(const DrawArchive& archive, const PairListingResult& result) {
    // One copy of the result is shared by every writer, so the writers still work after the
    // caller's result is gone; the archive is captured by reference only.
    const auto shared = std::make_shared<const PairListingResult>(result);
    return {.text = [shared] { return LinesText(PairListingText(*shared)); },
            .json = [&archive, shared] { return PairListingJson(archive, *shared); },
            .html = [shared] { return PairListingPage(*shared); },
            .gridRows = [shared] { return PairListingGrid(*shared); }};
}

// Grid column titles in the grid's order, with the label first; Delay and LatePairs take the
// default pair and delay headings.
QStringList PairListingGridHeadings(PairListing listing, int setSize) {
    const QString delay = PairText::tr("Ritardo");
    const QString pairs = PairText::tr("Ambi");
    switch (listing) {
        case PairListing::Frequency:
            return {pairs, PairText::tr("Frequenza")};
        case PairListing::Set:
            return {SetSizeName(setSize), delay};
        case PairListing::AllPairs:
            return {pairs, delay, PairText::tr("Frequenza")};
        default:
            return {pairs, delay};
    }
}

// Translates the grid heading stored for the size; a size outside SetSizes gives an empty string.
QString SetSizeName(int size) {
    const SetSize* s = FindSize(size);
    return s != nullptr ? QCoreApplication::translate("PairDelays", s->gridHeading) : QString();
}

// Ranked rows are label then score; pair rows are label, delay and, for AllPairs, frequency,
// matching PairListingGridHeadings. Zero-padded labels keep a text sort in number order.
GridRows PairListingGrid(const PairListingResult& result) {
    GridRows grid;
    grid.headings = PairListingGridHeadings(result.listing, result.setSize);
    if (result.Ranked()) {
        grid.rows.reserve(result.entries.size());
        for (const SetEntry& entry : result.entries) {
            grid.rows.push_back(
                {GridCell::Text(GridLabel(entry.label)), GridCell::Number(entry.score)});
        }
    } else {
        const bool withFrequency = result.listing == PairListing::AllPairs;
        grid.rows.reserve(result.pairs.size());
        for (const PairFiguresRow& pair : result.pairs) {
            GridRow row{GridCell::Text(PairGridLabel(pair.a, pair.b)),
                        GridCell::Number(pair.delay)};
            if (withFrequency) {
                row.push_back(GridCell::Number(pair.frequency));
            }
            grid.rows.push_back(std::move(row));
        }
    }
    return grid;
}

}  // namespace radar
