/*
 * Lays one catalogue entry onto the user's numbers. The count of numbers is checked against the
 * entry's N, the entry's stored tickets are read as positions, each position list is turned into a
 * ticket of real numbers, and the whole set is checked for the entry's guarantee on those numbers.
 * Only when every step passes are `tickets` and `lines` filled; any failure returns at once with
 * `problem` set and nothing listed.
 */
#include "system_expansion.h"

#include "system_names.h"
#include "wheel_check.h"

#include <QCoreApplication>

namespace radar {

namespace {

// An orthogonal entry yields tickets only for the ambo guarantee; any other
// stored guarantee gives an empty list, which is no fault of the user's.
bool YieldsNothing(const SystemRecord& entry) {
    // Kind 1 with guarantee 3, 4 or 5 is true here; kind 1 with guarantee 2 and any kind 2 or 3
    // entry are false.
    return entry.kind == static_cast<quint8>(SystemKind::Orthogonal) && entry.guarantee != 2;
}

}  // namespace

SystemExpansion ExpandSystemEntry(const QString& folder, const SystemRecord& entry, int entryNumber,
                                  const std::vector<int>& numbers) {
    SystemExpansion expansion;
    expansion.entryNumber = entryNumber;
    expansion.entry = entry;
    // Example: an entry for 10 numbers with 9 chosen gives "Sistema 7: è fatto per 10 numeri, ma i
    // numeri scelti sono 9." before any file is opened.
    if (numbers.size() != std::size_t{entry.numbers}) {
        expansion.problem =
            QCoreApplication::translate(
                "SystemExpansion", "Sistema %1: è fatto per %2 numeri, ma i numeri scelti sono %3.")
                .arg(entryNumber)
                .arg(int{entry.numbers})
                .arg(numbers.size());
        return expansion;
    }
    const EntryTickets stored = ReadEntryTickets(folder, entry, entryNumber);
    if (!stored.ok()) {
        expansion.problem = stored.problem;
        return expansion;
    }
    // Tested after the read, so a damaged or missing file is still reported; a true result leaves
    // the expansion with no problem and no lines.
    if (YieldsNothing(entry)) {
        return expansion;
    }
    std::vector<Ticket> tickets;
    tickets.reserve(stored.tickets.size());
    for (const std::vector<int>& positions : stored.tickets) {
        // Positions 1..N index `numbers` in the order given, so the same entry yields different
        // tickets for different number sets.
        tickets.push_back(TicketAtPositions(positions, numbers));
    }
    // The guarantee is checked on the real numbers, so a damaged entry is caught here and the
    // count of uncovered combinations is quoted in the message.
    const CoverageCheck check = CheckCoverage(tickets, numbers, entry.guarantee, 0);
    if (!check.Complete()) {
        expansion.problem =
            QCoreApplication::translate("SystemExpansion",
                                        "Sistema %1: non mantiene la garanzia di %2 su questi "
                                        "numeri (combinazioni scoperte: %3).")
                .arg(entryNumber)
                .arg(SystemClassName(entry.guarantee))
                .arg(check.uncovered);
        return expansion;
    }
    // Lines are built only after the check has passed, in the stored ticket order.
    for (const Ticket& ticket : tickets) {
        expansion.lines.append(TicketLine(ticket, false));
    }
    expansion.tickets = std::move(tickets);
    return expansion;
}

}  // namespace radar
