/*
 * Generates the tickets of an integral system by walking k-tuples of positions in lexicographic
 * order and turning each tuple into one ticket of m numbers. A ticket takes the numbers at the k
 * positions, then the numbers at the m − k positions right after the last of them. The walk stops
 * after the last tuple, at MaxIntegralTickets, or when keepGoing answers false.
 * IntegralSystemLines then formats the tickets.
 */
#include "integral_system.h"

#include <algorithm>

namespace radar {

int EffectiveTicketSize(int ticketSize, int guarantee) {
    return std::max(ticketSize, guarantee);
}

IntegralSystem ComputeIntegralSystem(const std::vector<int>& numbers, int ticketSize, int guarantee,
                                     const std::function<bool()>& keepGoing) {
    IntegralSystem system;
    const int n = static_cast<int>(numbers.size());
    const int k = guarantee;
    const int m = EffectiveTicketSize(ticketSize, guarantee);
    // A guarantee outside its range, a ticket larger than MaxTicketSize, or more numbers per
    // ticket than are given all return no tickets with neither flag set.
    if (k < MinGuarantee || k > MaxGuarantee || m > MaxTicketSize || m > n) {
        return system;
    }
    const int extra = m - k;
    // Example: n = 6, m = 4 and k = 2 give extra = 2 and last = 4. The tuples run from (0,1) to
    // (2,3), six in all, and tuple (0,3) makes the ticket of positions 0, 3, 4 and 5.
    const int last = n - extra;  // the highest position the k-tuple may reach
    system.tickets.reserve(static_cast<std::size_t>(MaxIntegralTickets));

    // Positions (0-based) of the current k-tuple, advanced lexicographically.
    std::vector<int> at(static_cast<std::size_t>(k));
    for (int j = 0; j < k; ++j) {
        at[static_cast<std::size_t>(j)] = j;
    }
    while (true) {
        Ticket ticket(static_cast<std::size_t>(m));
        for (int j = 0; j < k; ++j) {
            ticket[static_cast<std::size_t>(j)] =
                numbers[static_cast<std::size_t>(at[std::size_t(j)])];
        }
        const int tail = at[static_cast<std::size_t>(k - 1)];
        for (int j = 1; j <= extra; ++j) {
            ticket[static_cast<std::size_t>(k - 1 + j)] =
                numbers[static_cast<std::size_t>(tail + j)];
        }
        system.tickets.push_back(std::move(ticket));
        // Checked after storing, so a capped system holds exactly MaxIntegralTickets tickets.
        if (static_cast<int>(system.tickets.size()) >= MaxIntegralTickets) {
            system.capped = true;
            return system;
        }
        // The rightmost index that can still move, as in counting.
        int j = k - 1;
        // Position j is at its ceiling when at[j] == last − k + j, which leaves room for the
        // positions after it and for the extra tail.
        while (j >= 0 && at[static_cast<std::size_t>(j)] == last - k + j) {
            --j;
        }
        if (j < 0) {
            return system;
        }
        const int first = at[0];
        ++at[static_cast<std::size_t>(j)];
        for (int r = j + 1; r < k; ++r) {
            at[static_cast<std::size_t>(r)] = at[static_cast<std::size_t>(r - 1)] + 1;
        }
        // keepGoing is asked only when the first position has moved, so once per value of the
        // outermost index, not once per ticket.
        if (at[0] != first && keepGoing && !keepGoing()) {
            system.cancelled = true;
            return system;
        }
    }
}

QStringList IntegralSystemLines(const IntegralSystem& system) {
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(system.tickets.size()));
    for (const Ticket& ticket : system.tickets) {
        lines.append(TicketLine(ticket, true));
    }
    return lines;
}

}  // namespace radar
