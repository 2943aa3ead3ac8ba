#pragma once

#include "system_catalog.h"
#include "ticket_lines.h"

#include <QStringList>
#include <vector>

namespace radar {

// A catalogue entry laid onto the user's numbers: the tickets and their lines
// (each number followed by one blank, in stored order). Before anything is
// shown the guarantee is checked on the user's numbers; `problem` (naming the
// entry) is set and nothing is listed when the count of numbers is not the
// entry's N, when the entry's data cannot be read or is damaged, or when the
// tickets do not keep the guarantee.
struct SystemExpansion {
    int entryNumber = 0;
    SystemRecord entry;
    std::vector<Ticket> tickets;
    QStringList lines;
    QString problem;
    bool ok() const { return problem.isEmpty(); }
};
SystemExpansion ExpandSystemEntry(const QString& folder, const SystemRecord& entry, int entryNumber,
                                  const std::vector<int>& numbers);

}  // namespace radar
