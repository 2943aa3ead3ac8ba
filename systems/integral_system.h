#pragma once

#include "ticket_lines.h"

#include <functional>
#include <vector>

namespace radar {

inline constexpr int MaxIntegralTickets = 22000;
inline constexpr int MinTicketSize = 2;
inline constexpr int MaxTicketSize = 10;
inline constexpr int MinGuarantee = 2;
inline constexpr int MaxGuarantee = 5;

// The ticket size actually used: raised to the guarantee when smaller.
int EffectiveTicketSize(int ticketSize, int guarantee);

// The integral system with guarantee `guarantee` (2..5) in tickets of
// EffectiveTicketSize numbers over `numbers` (in the user's order, ascending):
// for every k-tuple of positions i1 < .. < ik with ik <= n − d (d = size − k),
// lexicographically, the numbers at i1..ik then at ik+1..ik+d. Stops silently
// after MaxIntegralTickets. `keepGoing` is asked after each value of the
// outermost index; when it answers false the computation stops and `cancelled`
// is set.
struct IntegralSystem {
    std::vector<Ticket> tickets;
    bool capped = false;  // stopped at MaxIntegralTickets
    bool cancelled = false;
};
IntegralSystem ComputeIntegralSystem(const std::vector<int>& numbers, int ticketSize, int guarantee,
                                     const std::function<bool()>& keepGoing = {});

// The tickets as the list shows them, each padded to ten columns.
QStringList IntegralSystemLines(const IntegralSystem& system);

}  // namespace radar
