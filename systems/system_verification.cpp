/*
 * Checks saved ticket lines against one draw: each line is parsed and validated in turn, the first
 * bad line adds its message and ends the check, and every good line with at least `minimum` hits
 * is reported with its line number and text.
 */
#include "system_verification.h"

#include "core/lotto_game.h"
#include "ticket_lines.h"

#include <QCoreApplication>
#include <algorithm>

namespace radar {

namespace {

// Counts ticket values found among the six draw numbers; values of 0 or below never count.
// Example: 5 12 0 40 against 3 5 12 20 33 41 gives 2.
int Hits(const ParsedTicketLine& ticket, const std::array<int, 6>& drawNumbers) {
    return static_cast<int>(
        std::count_if(ticket.values.begin(), ticket.values.end(), [&](int value) {
            return value > 0 &&
                   std::find(drawNumbers.begin(), drawNumbers.end(), value) != drawNumbers.end();
        }));
}

}  // namespace

SystemVerification VerifySystem(const QStringList& ticketLines,
                                const std::array<int, 6>& drawNumbers, int minimum) {
    SystemVerification result;
    // Lines are numbered from 1 and every line counts, so the number quoted matches the line's
    // place in the list.
    int lineNumber = 0;
    for (const QString& line : ticketLines) {
        ++lineNumber;
        const ParsedTicketLine ticket = ParseTicketLine(line);
        if (std::optional<QString> problem = TicketLineProblem(ticket, lineNumber, line)) {
            result.lines.append(std::move(*problem));
            // Winning lines found before the bad one stay in `lines`.
            result.stopped = true;
            return result;
        }
        const int hits = Hits(ticket, drawNumbers);
        if (hits >= minimum) {
            result.lines.append(
                QCoreApplication::translate(
                    "SystemVerification", "Trovato schedina vincente! ( n° %1 - %2 Realizzato: %3)")
                    .arg(QString::number(lineNumber), line, QString::number(hits)));
        }
    }
    return result;
}

}  // namespace radar
