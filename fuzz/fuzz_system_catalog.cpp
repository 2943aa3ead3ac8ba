// The systems catalogue: the first two bytes (little-endian) give how many of
// the rest are the catalogue file, the remainder is the data file. Every
// entry is named and its tickets read; the small ones are also expanded on
// the numbers 1..N, as the systems window lays them out.

#include "fuzz_support.h"
#include "systems/system_catalog.h"
#include "systems/system_expansion.h"
#include "systems/system_names.h"

#include <algorithm>
#include <numeric>

using namespace radar;

namespace {

// Past this many entries or numbers the work is the coverage check's, not
// the reading's.
constexpr std::size_t EntriesTried = 32;
constexpr int NumbersExpanded = 12;

void UseEntry(const SystemRecord& entry, int entryNumber) {
    SystemDescription(entry);
    SystemKindName(entry.kind);
    SystemGuaranteeLabel(entry.guarantee);
    TicketSizeLabel(entry.ticketSize);
    const EntryTickets read = ReadEntryTickets(fuzz::ScratchFolder(), entry, entryNumber);
    for (const std::vector<int>& ticket : read.tickets) {
        for (int position : ticket) {
            fuzz::Require(position >= 1 && position <= entry.numbers, "a position within 1..N");
        }
    }
    if (entry.numbers <= NumbersExpanded) {
        std::vector<int> numbers(entry.numbers);
        std::iota(numbers.begin(), numbers.end(), 1);
        ExpandSystemEntry(fuzz::ScratchFolder(), entry, entryNumber, numbers);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const QByteArray rest = fuzz::Bytes(data + 2, size - 2);
    const qsizetype catalogBytes = std::min<qsizetype>(data[0] | (data[1] << 8), rest.size());
    fuzz::WriteScratchFile(SystemCatalogFileName, rest.left(catalogBytes));
    fuzz::WriteScratchFile(SystemDataFileName, rest.mid(catalogBytes));
    const SystemCatalog catalog = LoadSystemCatalog(fuzz::ScratchFolder());
    fuzz::Require(catalog.entries.size() <= std::size_t(MaxCatalogEntries), "catalogue bound");
    const std::size_t tried = std::min(catalog.entries.size(), EntriesTried);
    for (std::size_t e = 0; e < tried; ++e) {
        UseEntry(catalog.entries[e], int(e + 1));
    }
    return 0;
}
