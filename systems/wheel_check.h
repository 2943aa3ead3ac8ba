#pragma once

#include "ticket_lines.h"

#include "core/report_outputs.h"

#include <QByteArray>
#include <vector>

namespace radar {

// Does every `guarantee`-subset of `numbers` lie in at least one ticket?
// Numbers of a ticket that are not among `numbers` are ignored, and so are
// repeated numbers (in `numbers` or in a ticket). A guarantee below 1 or above
// the count of numbers asks for no subset: `subsets` is 0 and nothing is
// uncovered. More than MaxCheckedSubsets subsets are not checked: `tooLarge` is
// set and every subset counts as uncovered, so such a check is never complete.
inline constexpr qint64 MaxCheckedSubsets = qint64(1) << 28;
struct CoverageCheck {
    int tickets = 0;
    std::vector<int> numbers;  // ascending
    int guarantee = 0;
    qint64 subsets = 0;    // C(numbers, guarantee)
    qint64 uncovered = 0;  // subsets in no ticket
    // The first uncovered subsets in lexicographic order, at most the limit.
    std::vector<std::vector<int>> examples;
    bool tooLarge = false;
    bool Complete() const { return uncovered == 0; }
};
CoverageCheck CheckCoverage(const std::vector<Ticket>& tickets, std::vector<int> numbers,
                            int guarantee, int exampleLimit = 10);

// The numbers that appear in the tickets, ascending.
std::vector<int> NumbersInTickets(const std::vector<Ticket>& tickets);

// The check as the verification window shows it, line by line.
QStringList CoverageCheckReport(const CoverageCheck& check);
// JSON: tickets, numbers, guarantee, subsets, uncovered, examples.
QByteArray CoverageCheckJson(const CoverageCheck& check);
// The report and the JSON as one.
ReportOutputs CoverageCheckOutputs(const CoverageCheck& check);

// What the guarantee check of ticket lines shows: the problem of the first line
// that is no ticket (ReadTicketLines, lines counted from 1), or the coverage
// report of the tickets' own numbers.
QStringList GuaranteeCheckLines(const QStringList& ticketLines, int guarantee);

}  // namespace radar
