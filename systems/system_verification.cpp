#include "system_verification.h"

#include "core/lotto_game.h"
#include "ticket_lines.h"

#include <QCoreApplication>
#include <algorithm>

namespace radar {

namespace {

constexpr const char* VerificationContext = "SystemVerification";

bool OutOfRange(const ParsedTicketLine& ticket) {
    return std::any_of(ticket.values.begin(), ticket.values.end(),
                       [](int value) { return value < 0 || value > HighestNumber; });
}

bool HasDuplicates(const ParsedTicketLine& ticket) {
    std::array<bool, HighestNumber + 1> seen{};
    for (const int value : ticket.values) {
        if (value > 0) {
            if (seen[static_cast<std::size_t>(value)]) {
                return true;
            }
            seen[static_cast<std::size_t>(value)] = true;
        }
    }
    return false;
}

int Hits(const ParsedTicketLine& ticket, const std::array<int, 6>& drawNumbers) {
    return static_cast<int>(
        std::count_if(ticket.values.begin(), ticket.values.end(), [&](int value) {
            return value > 0 &&
                   std::find(drawNumbers.begin(), drawNumbers.end(), value) != drawNumbers.end();
        }));
}

// The line is quoted in one pass, so a "%" in it is never taken for a
// placeholder.
QString Message(const char* text, int lineNumber, const QString& line) {
    return QCoreApplication::translate(VerificationContext, text)
        .arg(QString::number(lineNumber), line);
}

}  // namespace

SystemVerification VerifySystem(const QStringList& ticketLines,
                                const std::array<int, 6>& drawNumbers, int minimum) {
    SystemVerification result;
    int lineNumber = 0;
    for (const QString& line : ticketLines) {
        ++lineNumber;
        const ParsedTicketLine ticket = ParseTicketLine(line);
        if (!ticket.ok()) {
            result.lines.append(
                QCoreApplication::translate("SystemVerification",
                                            "Valore non numerico nel campo \"%1\" ( n° %2 - %3)")
                    .arg(ticket.badField, QString::number(lineNumber), line));
            result.stopped = true;
            return result;
        }
        if (OutOfRange(ticket)) {
            result.lines.append(Message(
                QT_TRANSLATE_NOOP("SystemVerification",
                                  "Possibile errore nel valore di uno dei numeri ( n° %1 - %2)"),
                lineNumber, line));
            result.stopped = true;
            return result;
        }
        if (HasDuplicates(ticket)) {
            result.lines.append(
                Message(QT_TRANSLATE_NOOP("SystemVerification", "Numeri duplicati! ( n° %1 - %2)"),
                        lineNumber, line));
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
