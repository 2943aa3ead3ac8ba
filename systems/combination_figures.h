#pragma once

#include "core/report_outputs.h"
#include "core/settings.h"

#include <QByteArray>
#include <QStringList>
#include <array>
#include <map>
#include <optional>

namespace radar {

inline constexpr int MaxCombinationNumbers = 42;
inline constexpr int MaxCombinationTicketSize = 10;
inline constexpr int CombinationClasses = 5;

// C(n, k) in 64 bits; 0 when k < 0 or k > n.
qint64 Binomial(int n, int k);

// The figures of one class c (1 estratto .. 5 cinquina) for N numbers played
// in tickets of k.
struct ClassFigures {
    int sorte = 0;
    qint64 combinationsN = 0;   // C(N, c)
    qint64 combinationsK = 0;   // C(k, c)
    double tickets = 0;         // C(N, c) / C(k, c), 0 when C(k, c) = 0
    bool ticketsWhole = false;  // a whole number above 0 (yellow), decided exactly
    // λ(c, j) for j = c − 1 down to 1: tickets holding each j numbers.
    std::map<int, double> replication;
    std::map<int, bool> replicationWhole;
    bool perfect = false;         // the tickets and every λ whole (green); never for estratto
    double grossWin = 0;          // odds / C(N, c), rounded to four decimals
    double netWin = 0;            // gross − gross × withholding / 100, four decimals
    bool grossRed = false;        // below 1
    bool netRed = false;          // estratto only: the net below 1; else as gross
    std::optional<double> cycle;  // C(42, c) / C(6, c), only when tickets > 0
    double expectedHits = 0;      // D / cycle × C(k, c), 0 when tickets are not above 0
};

struct CombinationFigures {
    int numbers = 0;
    int ticketSize = 0;
    double draws = 0;
    std::array<ClassFigures, CombinationClasses> classes;
};

CombinationFigures ComputeCombinationFigures(int numbers, int ticketSize, double draws,
                                             const PayoutOdds& odds);

// The figures as radar-cli prints them.
QStringList CombinationFiguresText(const CombinationFigures& figures);
// JSON: classes, five objects with combinationsN, combinationsK, tickets,
// replication (object from j to λ), grossWin, netWin, cycle, expectedHits.
QByteArray CombinationFiguresJson(const CombinationFigures& figures);
// The text and the JSON as one.
ReportOutputs CombinationFiguresOutputs(const CombinationFigures& figures);

}  // namespace radar
