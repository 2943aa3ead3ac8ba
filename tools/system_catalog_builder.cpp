/*
 * Builds and checks the systems catalogue. ReducedCatalogTargets lists every (numbers, ticket
 * size, guarantee) wheel to build. BuildSystemCatalog builds them on worker threads through
 * BuildCovering, which takes the smallest of a greedy covering and several design-based candidates
 * and passes it to ImproveCovering. It then appends the qualifying orthogonal entries and sorts
 * everything into catalogue order. Each target's seed comes from CoveringSeed, so without a
 * reached time limit the results do not depend on thread timing. VerifySystemCatalog reloads
 * written files and rechecks every entry's tickets, and CatalogTable reports each record against
 * its best known size.
 */
#include "system_catalog_builder.h"

#include "core/lotto_game.h"
#include "systems/best_known_coverings.h"
#include "systems/wheel_check.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

namespace radar::tools {

namespace {

// One row of targets: for `guarantee`, every N from firstN to lastN, with ticket sizes
// smallestSize..largestSize capped below N.
struct GuaranteeRange {
    int guarantee, firstN, lastN, smallestSize, largestSize;
};

// For example, the guarantee-3 row yields N 8..24, each with ticket sizes 4..8.
constexpr GuaranteeRange ReducedRanges[] = {
    {2, 7, 42, 3, 8}, {3, 8, 24, 4, 8}, {4, 8, 16, 5, 8}, {5, 8, 12, 6, 8}};

std::vector<int> Positions(int numbers) {
    // These are the positions 1..numbers that the coverage check must cover in full; Positions(0)
    // is empty.
    std::vector<int> positions(numbers);
    for (int p = 0; p < numbers; ++p) {
        positions[p] = p + 1;
    }
    return positions;
}

// Orthogonal tickets can differ in length, so their recorded size is the longest ticket. An empty
// list gives 0.
int LongestTicket(const std::vector<std::vector<int>>& tickets) {
    std::size_t longest = 0;
    for (const auto& ticket : tickets) {
        longest = std::max(longest, ticket.size());
    }
    return int(longest);
}

// The designs on at least v points with blocks of at most k that may be cut
// down to a covering of v points.
std::vector<Blocks> Constructions(const CatalogTarget& target) {
    // Designs may have more points or larger blocks than the target, because BuildCovering cuts
    // each one down with Truncate. Guarantees other than 2 and 3 get no designs and rely on the
    // greedy covering and the search alone.
    const int v = target.numbers;
    std::vector<Blocks> designs;
    if (target.guarantee == 2) {
        for (const int q : {2, 3, 4, 5, 7, 8}) {
            designs.push_back(ProjectivePlane(q));
            designs.push_back(AffinePlane(q));
        }
        for (int u = v; u <= v + 6; ++u) {
            designs.push_back(SteinerTripleSystem(u, CoveringSeed(u, 3, 2)));
        }
    }
    if (target.guarantee == 3) {
        for (const int u : {8, 16, 32}) {
            designs.push_back(SteinerQuadrupleSystem(u));
        }
        designs.push_back(Derived(Derived(GolayOctads(), 24), 23));  // S(3, 6, 22)
    }
    return designs;
}

// With points numbered from 1, the highest point equals the number of points a design spans. An
// empty design gives 0.
int HighestPoint(const Blocks& design) {
    int highest = 0;
    for (const Block& block : design) {
        for (const int point : block) {
            highest = std::max(highest, point);
        }
    }
    return highest;
}

// A design with blocks of exactly `ticketSize` on exactly `numbers` points.
Blocks ExactDesign(const CatalogTarget& target) {
    // The first construction that fits wins, and its block size is judged by its first block only.
    // If none fits, the result is empty.
    for (const Blocks& design : Constructions(target)) {
        if (!design.empty() && int(design.front().size()) == target.ticketSize &&
            HighestPoint(design) == target.numbers) {
            return design;
        }
    }
    return {};
}

// For triples: a design on one or two points fewer, each point added with a
// searched pair covering of the points before it by blocks of k − 1.
Blocks ExtendedDesign(const CatalogTarget& target, qint64 moves) {
    // Only guarantee 3 with ticket size 4 or more is handled. Anything else returns empty, which
    // BuildCovering skips as a candidate.
    if (target.guarantee != 3 || target.ticketSize - 1 < 3) {
        return {};
    }
    // One missing point is tried before two. If an exact design on N − 1 points with blocks of the
    // target size exists, only point N is added.
    for (int fewer = 1; fewer <= 2; ++fewer) {
        Blocks blocks = ExactDesign({target.numbers - fewer, target.ticketSize, 3});
        if (blocks.empty()) {
            continue;
        }
        // Each new point u gets a pair covering of the u − 1 points before it, using blocks one
        // smaller and built through BuildCovering itself. WithNewPoint then joins it to the blocks
        // so far.
        for (int u = target.numbers - fewer + 1; u <= target.numbers; ++u) {
            const Blocks pairs = BuildCovering({u - 1, target.ticketSize - 1, 2}, moves);
            blocks = WithNewPoint(blocks, pairs, u);
        }
        return blocks;
    }
    return {};
}

QString EntryName(int entryNumber, const SystemRecord& entry) {
    return QStringLiteral("entry %1 (N %2, size %3, guarantee %4)")
        .arg(entryNumber)
        .arg(entry.numbers)
        .arg(entry.ticketSize)
        .arg(entry.guarantee);
}

// Checks run in order: the ticket count, the ticket length, positions within 1..N without repeats,
// then coverage. The first failure is returned, and an empty string means every check passed.
// Orthogonal tickets may be shorter, so only their longest must equal the size and each need only
// be free of repeats. Reduced tickets must be exactly ticketSize long and distinct.
QString TicketsProblem(const SystemRecord& entry, const std::vector<std::vector<int>>& tickets) {
    if (int(tickets.size()) != entry.tickets) {
        return QStringLiteral("%1 tickets instead of %2").arg(tickets.size()).arg(entry.tickets);
    }
    const int size =
        entry.kind == quint8(SystemKind::Orthogonal) ? LongestTicket(tickets) : entry.ticketSize;
    if (size != entry.ticketSize) {
        return QStringLiteral("longest ticket %1 instead of %2").arg(size).arg(entry.ticketSize);
    }
    for (const auto& ticket : tickets) {
        const std::set<int> distinct(ticket.begin(), ticket.end());
        const bool inside = !ticket.empty() && ticket.front() >= 1 && *distinct.begin() >= 1 &&
                            *distinct.rbegin() <= entry.numbers;
        const bool sized = entry.kind == quint8(SystemKind::Orthogonal)
                               ? distinct.size() == ticket.size()
                               : int(distinct.size()) == entry.ticketSize &&
                                     int(ticket.size()) == entry.ticketSize;
        if (!inside || !sized) {
            return QStringLiteral("a ticket with positions outside 1..N or repeated");
        }
    }
    const CoverageCheck check =
        CheckCoverage(tickets, Positions(entry.numbers), entry.guarantee, 1);
    // A check over zero subsets also counts as a failure, so an entry with no subsets to cover
    // cannot pass.
    if (!check.Complete() || check.subsets == 0) {
        return QStringLiteral("%1 of %2 subsets uncovered").arg(check.uncovered).arg(check.subsets);
    }
    return {};
}

// The ticket data is each block's points, one byte per point, ticket after ticket. The casts
// require points and sizes to fit a byte and the ticket count to fit 16 bits.
CatalogEntryData ReducedEntry(const CatalogTarget& target, const Blocks& blocks) {
    CatalogEntryData entry;
    entry.record.kind = quint8(SystemKind::Reduced);
    entry.record.numbers = quint8(target.numbers);
    entry.record.ticketSize = quint8(target.ticketSize);
    entry.record.guarantee = quint8(target.guarantee);
    entry.record.tickets = quint16(blocks.size());
    for (const Block& block : blocks) {
        for (const int point : block) {
            entry.data.append(char(point));
        }
    }
    return entry;
}

CatalogEntryData OrthogonalEntry(int numbers) {
    const auto tickets = OrthogonalTickets(numbers);
    CatalogEntryData entry;
    entry.record.kind = quint8(SystemKind::Orthogonal);
    entry.record.numbers = quint8(numbers);
    entry.record.ticketSize = quint8(LongestTicket(tickets));
    entry.record.guarantee = 2;
    entry.record.tickets = quint16(tickets.size());
    // Orthogonal tickets are not stored. The data is a single zero byte, while the count and size
    // come from OrthogonalTickets.
    entry.data = QByteArray(1, '\0');
    return entry;
}

// Entries are ordered by N, then kind, guarantee and ticket size, all compared as their stored
// bytes.
bool CatalogOrder(const CatalogEntryData& a, const CatalogEntryData& b) {
    const auto key = [](const SystemRecord& r) {
        return std::tuple(r.numbers, r.kind, r.guarantee, r.ticketSize);
    };
    return key(a.record) < key(b.record);
}

// Runs `work(i)` for i in 0..count−1 on `jobs` threads; each result lands in
// its own slot, so the outcome never depends on the threads' timing.
void RunInParallel(int count, int jobs, const std::function<void(int)>& work) {
    // Each thread takes the next index from the shared atomic counter until it passes `count`, so
    // every index runs exactly once. A `jobs` value below 1 still gets one thread. `work` must
    // tolerate running concurrently for different indices, and the call returns only after every
    // thread has joined.
    std::atomic<int> next{0};
    std::vector<std::thread> threads;
    for (int j = 0; j < std::max(1, jobs); ++j) {
        threads.emplace_back([&] {
            for (int i = next++; i < count; i = next++) {
                work(i);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
}

// The most tickets the catalogue aims at: within 10 % of the best known
// size for pairs, 20 % for more.
int AcceptableSize(const CatalogTarget& target, int bestKnown) {
    // Integer division rounds down. A best known size of 7 allows 7·110/100 = 7 tickets for pairs,
    // but 7·120/100 = 8 for triples.
    const int percent = target.guarantee == 2 ? 110 : 120;
    return bestKnown * percent / 100;
}

// Larger problems get more moves: one run of `moves` per 250 t-subsets.
qint64 ScaledMoves(const CatalogTarget& target, qint64 moves) {
    // Computes C(N, t) step by step. Each partial product is itself a binomial coefficient, so
    // every division is exact. For N 42 and t 2: 42, then 42·41/2 = 861, and 861/250 gives 3 runs.
    // Below 500 subsets there is one run.
    qint64 subsets = 1;
    for (int j = 0; j < target.guarantee; ++j) {
        subsets = subsets * (target.numbers - j) / (j + 1);
    }
    return moves * std::max<qint64>(1, subsets / 250);
}

}  // namespace

std::vector<CatalogTarget> ReducedCatalogTargets() {
    std::vector<CatalogTarget> targets;
    for (const GuaranteeRange& range : ReducedRanges) {
        for (int n = range.firstN; n <= range.lastN; ++n) {
            // `size < n` drops ticket sizes that would hold all N at once. For example, guarantee
            // 2 with N 7 gets sizes 3..6.
            for (int size = range.smallestSize; size <= range.largestSize && size < n; ++size) {
                targets.push_back({n, size, range.guarantee});
            }
        }
    }
    // The sort is by N, then guarantee, then size. This is the order in which indices are handed
    // to the workers, which claim them in ascending order; the final order comes from
    // CatalogOrder.
    std::sort(targets.begin(), targets.end(), [](const CatalogTarget& a, const CatalogTarget& b) {
        return std::tie(a.numbers, a.guarantee, a.ticketSize) <
               std::tie(b.numbers, b.guarantee, b.ticketSize);
    });
    return targets;
}

bool OrthogonalExpansionQualifies(int numbers) {
    // An N qualifies only if every orthogonal ticket stays within 1..N and the tickets together
    // cover every pair.
    const auto tickets = OrthogonalTickets(numbers);
    for (const auto& ticket : tickets) {
        for (const int position : ticket) {
            if (position < 1 || position > numbers) {
                return false;
            }
        }
    }
    return CheckCoverage(tickets, Positions(numbers), 2, 0).Complete();
}

std::vector<int> OrthogonalCatalogNumbers() {
    std::vector<int> numbers;
    // Orthogonal expansion is tried for every N from 4 to HighestNumber.
    for (int n = 4; n <= HighestNumber; ++n) {
        if (OrthogonalExpansionQualifies(n)) {
            numbers.push_back(n);
        }
    }
    return numbers;
}

Blocks BuildCovering(const CatalogTarget& target, qint64 moves, const QDeadlineTimer& deadline) {
    const int v = target.numbers;
    const int k = target.ticketSize;
    const int t = target.guarantee;
    // The seed depends only on the target, so the same target yields the same covering whichever
    // thread builds it.
    const quint64 seed = CoveringSeed(v, k, t);
    // The greedy covering is the fallback. A candidate replaces it only if it is non-empty,
    // strictly smaller and proven a covering.
    Blocks best = GreedyCovering(v, k, t, seed);
    std::vector<Blocks> candidates;
    for (const Blocks& design : Constructions(target)) {
        candidates.push_back(Truncate(design, v, k, t));
    }
    candidates.push_back(ExtendedDesign(target, moves));
    for (const Blocks& candidate : candidates) {
        if (!candidate.empty() && candidate.size() < best.size() &&
            IsCovering(candidate, v, k, t)) {
            best = candidate;
        }
    }
    // Without a best known size, the goal is 1 and the acceptable size is 1·110/100 = 1 or
    // 1·120/100 = 1.
    const int goal = BestKnownCoveringSize(v, k, t).value_or(1);
    return ImproveCovering(best, v, k, t, goal, AcceptableSize(target, goal),
                           ScaledMoves(target, moves), seed, deadline);
}

std::vector<CatalogEntryData> BuildSystemCatalog(const CatalogBuildOptions& options) {
    const std::vector<CatalogTarget> targets = ReducedCatalogTargets();
    // The vector is sized up front, so each worker writes only its own slot and the results need
    // no lock. Only the progress call is guarded, by `printing`.
    std::vector<CatalogEntryData> entries(targets.size());
    QMutex printing;
    RunInParallel(int(targets.size()), options.jobs, [&](int i) {
        // The deadline is created inside each task, so the limit counts from when that entry
        // starts, not from the start of the whole build.
        const QDeadlineTimer deadline = options.secondsPerEntry > 0
                                            ? QDeadlineTimer(options.secondsPerEntry * 1000LL)
                                            : QDeadlineTimer(QDeadlineTimer::Forever);
        entries[i] = ReducedEntry(targets[i], BuildCovering(targets[i], options.moves, deadline));
        if (options.progress) {
            const QMutexLocker lock(&printing);
            const SystemRecord& r = entries[i].record;
            options.progress(
                QStringLiteral("C(%1,%2,%3): %4 tickets (best known %5)")
                    .arg(r.numbers)
                    .arg(r.ticketSize)
                    .arg(r.guarantee)
                    .arg(r.tickets)
                    .arg(BestKnownCoveringSize(r.numbers, r.ticketSize, r.guarantee).value_or(0)));
        }
    });
    // Orthogonal entries are made serially after the reduced ones. stable_sort then merges both
    // kinds by CatalogOrder and keeps the current order among equal keys.
    for (const int n : OrthogonalCatalogNumbers()) {
        entries.push_back(OrthogonalEntry(n));
    }
    std::stable_sort(entries.begin(), entries.end(), CatalogOrder);
    return entries;
}

QStringList VerifySystemCatalog(const QString& folder) {
    const SystemCatalog catalog = LoadSystemCatalog(folder);
    if (!catalog.ok()) {
        return {catalog.problem};
    }
    QStringList problems;
    // Every entry is checked and every problem is collected, instead of stopping at the first.
    // Entry numbers are 1-based in both the read and the messages.
    for (int e = 0; e < int(catalog.entries.size()); ++e) {
        const SystemRecord& entry = catalog.entries[e];
        const EntryTickets read = ReadEntryTickets(folder, entry, e + 1);
        const QString problem = read.ok() ? TicketsProblem(entry, read.tickets) : read.problem;
        if (!problem.isEmpty()) {
            problems << EntryName(e + 1, entry) + QStringLiteral(": ") + problem;
        }
    }
    return problems;
}

std::optional<double> BestKnownRatio(const SystemRecord& entry) {
    const auto best = BestKnownCoveringSize(entry.numbers, entry.ticketSize, entry.guarantee);
    // There is no ratio without a positive best known size. For example, 33 tickets against a best
    // of 30 give 1.100 in the table.
    if (!best || *best <= 0) {
        return std::nullopt;
    }
    return double(entry.tickets) / *best;
}

QStringList CatalogTable(const std::vector<SystemRecord>& entries) {
    // The kind byte indexes this array. Kind 0 and any value above 3 print an empty kind.
    static const char* const kinds[] = {"", "orthogonal", "reduced orthogonal", "reduced"};
    QStringList lines{
        QStringLiteral("| N | ticket size | guarantee | kind | tickets | best known | ratio |"),
        QStringLiteral("|---:|---:|---:|---|---:|---:|---:|")};
    for (const SystemRecord& entry : entries) {
        const auto best = BestKnownCoveringSize(entry.numbers, entry.ticketSize, entry.guarantee);
        const auto ratio = BestKnownRatio(entry);
        lines << QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 | %7 |")
                     .arg(entry.numbers)
                     .arg(entry.ticketSize)
                     .arg(entry.guarantee)
                     .arg(QLatin1String(entry.kind <= 3 ? kinds[entry.kind] : ""))
                     .arg(entry.tickets)
                     .arg(best ? QString::number(*best) : QStringLiteral("-"))
                     .arg(ratio ? QString::number(*ratio, 'f', 3) : QStringLiteral("-"));
    }
    return lines;
}

}  // namespace radar::tools
