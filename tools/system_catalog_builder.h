#pragma once

#include "covering_design.h"
#include "systems/system_catalog.h"

#include <QDeadlineTimer>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// Builds the shipped systems catalogue: proven wheels only.
namespace radar::tools {

// One wheel the catalogue holds: N numbers, tickets of `ticketSize`, every
// `guarantee` numbers together in a ticket.
struct CatalogTarget {
    int numbers = 0;
    int ticketSize = 0;
    int guarantee = 0;
    friend bool operator==(const CatalogTarget&, const CatalogTarget&) = default;
};

// The reduced wheels the catalogue must hold, ordered by N, guarantee, size:
// ambo for N 7..42 in tickets of 3..8, terno for N 8..24 in 4..8, quaterna for
// N 8..16 in 5..8, cinquina for N 8..12 in 6..8, sizes below N only.
std::vector<CatalogTarget> ReducedCatalogTargets();

// Does the orthogonal expansion of N use only positions 1..N and hold every
// pair of them? Only such N get an orthogonal entry.
bool OrthogonalExpansionQualifies(int numbers);
// The N of 4..42 that qualify, ascending.
std::vector<int> OrthogonalCatalogNumbers();

// The smallest covering found for the target: the best of the constructions
// that fit and a greedy start, then improved by the search (`moves` moves per
// block count tried) down to the best known size at most.
Blocks BuildCovering(const CatalogTarget& target, qint64 moves,
                     const QDeadlineTimer& deadline = QDeadlineTimer::Forever);

struct CatalogBuildOptions {
    qint64 moves = 1000000;
    int secondsPerEntry = 0;  // 0: no limit (the result then depends only on `moves`)
    int jobs = 1;
    std::function<void(const QString&)> progress;  // one line per finished entry
};

// Every entry of the catalogue in catalogue order (N, kind, guarantee, size).
std::vector<CatalogEntryData> BuildSystemCatalog(const CatalogBuildOptions& options);

// Checks the catalogue files in `folder` by enumeration: every entry's tickets
// hold `ticketSize` distinct positions of 1..N (an orthogonal entry: its
// longest ticket), as many as the record says, and cover every
// guarantee-subset. The problems, one per entry; empty when all is proven.
QStringList VerifySystemCatalog(const QString& folder);

// The ticket count over the best known covering size, when one is known.
std::optional<double> BestKnownRatio(const SystemRecord& entry);
// The entries as a Markdown table: N, ticket size, guarantee, kind, tickets,
// best known, ratio.
QStringList CatalogTable(const std::vector<SystemRecord>& entries);

}  // namespace radar::tools
