#pragma once

#include "system_catalog.h"

#include "core/report_outputs.h"

#include <QByteArray>
#include <QStringList>
#include <optional>
#include <vector>

namespace radar {

// A catalogue entry with its number in the catalogue, from 1.
struct ListedSystem {
    int entry = 0;
    SystemRecord record;
};

// The catalogue's entries, or only those for `numbers` numbers.
std::vector<ListedSystem> ListedSystems(const SystemCatalog& catalog, std::optional<int> numbers);

// The entries in columns (number, kind, guarantee, ticket size, tickets,
// description), each as wide as its widest value under a heading line.
QStringList SystemListing(const std::vector<ListedSystem>& systems);
// JSON: an array of {entry, kind, numbers, size, guarantee, tickets,
// description, bestKnown (null when no published covering is known)}.
QByteArray SystemListJson(const std::vector<ListedSystem>& systems);
// The listing and the JSON of the catalogue's entries (all, or only those for
// `numbers` numbers) as one.
ReportOutputs SystemListOutputs(const SystemCatalog& catalog, std::optional<int> numbers);

}  // namespace radar
