/*
 * Checks whether a set of tickets covers every subset of a chosen size from a number set, and
 * reports the result as lines, JSON and lazy outputs. The numbers are sorted and deduplicated, and
 * each ticket is mapped to ascending indices into them. Each t-subset is ranked in the
 * combinatorial number system to one bit of a C(n, t)-bit flag set. Every t-subset of every ticket
 * is enumerated and flagged, uncovered is the total minus the set bits, and a lexicographic walk
 * over all subsets then collects the first uncovered ones as examples. GuaranteeCheckLines joins
 * ticket reading and this check for the verification window.
 */
#include "wheel_check.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>

namespace radar {

namespace {

// C(i, j) for i <= n, j <= t, saturated just above MaxCheckedSubsets so that
// no sum of them overflows.
class BinomialTable {
  public:
    // The table has (n + 1) × (t + 1) entries. Entries with j > i stay 0, which is C(i, j) for
    // such pairs, and each row is filled from the previous one by Pascal's rule. For example, C(4,
    // 2) = C(3, 1) + C(3, 2) = 3 + 3 = 6.
    BinomialTable(int n, int t) : t_(t), values_(std::size_t(n + 1) * (t + 1), 0) {
        for (int i = 0; i <= n; ++i) {
            At(i, 0) = 1;
            for (int j = 1; j <= std::min(i, t); ++j) {
                // Both terms are at most Cap, so their sum is at most 2 × Cap and cannot overflow
                // before it is clamped. A clamped total is caught as tooLarge before any rank is
                // used.
                At(i, j) = std::min(Cap, At(i - 1, j - 1) + At(i - 1, j));
            }
        }
    }
    qint64 operator()(int i, int j) const { return values_[std::size_t(i) * (t_ + 1) + j]; }

  private:
    static constexpr qint64 Cap = MaxCheckedSubsets + 1;
    qint64& At(int i, int j) { return values_[std::size_t(i) * (t_ + 1) + j]; }
    int t_;
    std::vector<qint64> values_;
};

// The rank of a t-subset of indices (ascending) in the combinatorial number
// system: sum of C(index_j, j + 1).
qint64 SubsetRank(const std::vector<int>& indices, const BinomialTable& binomial) {
    // For example, the indices {0, 2, 3} give C(0, 1) + C(2, 2) + C(3, 3) = 0 + 1 + 1 = 2. The
    // ranks of the t-subsets of 0..n−1 are the distinct values 0..C(n, t)−1, in colexicographic
    // order.
    qint64 rank = 0;
    for (std::size_t j = 0; j < indices.size(); ++j) {
        rank += binomial(indices[j], int(j) + 1);
    }
    return rank;
}

// Steps `chosen` (t indices into 0..m-1, ascending) to the next subset in
// lexicographic order; false after the last.
bool NextSubset(std::vector<int>& chosen, int m) {
    // Finds the rightmost index not yet at its highest value m − t + j, increments it and lays the
    // following indices out consecutively. With m = 5 and t = 3, {0, 3, 4} becomes {1, 2, 3}, and
    // {2, 3, 4} is the last subset.
    const int t = int(chosen.size());
    int j = t - 1;
    while (j >= 0 && chosen[j] == m - t + j) {
        --j;
    }
    if (j < 0) {
        return false;
    }
    ++chosen[j];
    for (int k = j + 1; k < t; ++k) {
        chosen[k] = chosen[k - 1] + 1;
    }
    return true;
}

// The lexicographically first subset, {0, 1, ..., t−1}.
std::vector<int> FirstSubset(int t) {
    std::vector<int> chosen(t);
    for (int k = 0; k < t; ++k) {
        chosen[k] = k;
    }
    return chosen;
}

// The ticket as ascending indices into `numbers`, without repeats or outsiders.
std::vector<int> TicketIndices(const Ticket& ticket, const std::vector<int>& numbers) {
    std::vector<int> indices;
    for (const int number : ticket) {
        // The binary search needs `numbers` ascending, which CheckCoverage ensures before calling.
        const auto found = std::lower_bound(numbers.begin(), numbers.end(), number);
        if (found != numbers.end() && *found == number) {
            indices.push_back(int(found - numbers.begin()));
        }
    }
    // For example, numbers {3, 7, 9} and ticket {9, 3, 3, 12} give {2, 0, 0}, which becomes {0,
    // 2}: the repeat collapses and 12 is dropped.
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    return indices;
}

class SubsetFlags {
  public:
    // One bit per rank, rounded up to whole 64-bit words; 65 ranks take 2 words.
    explicit SubsetFlags(qint64 count) : words_(std::size_t((count + 63) / 64), 0) {}
    void Set(qint64 rank) { words_[std::size_t(rank / 64)] |= quint64(1) << (rank % 64); }
    bool Test(qint64 rank) const { return (words_[std::size_t(rank / 64)] >> (rank % 64)) & 1; }
    qint64 Count() const {
        qint64 count = 0;
        for (const quint64 word : words_) {
            // Bits past the last rank are never set, so the count is the number of distinct ranks
            // marked. A subset marked by two tickets counts once.
            count += qPopulationCount(word);
        }
        return count;
    }

  private:
    std::vector<quint64> words_;
};

// Marks every t-subset of one ticket's indices. A ticket of m usable numbers marks C(m, t)
// subsets, for example 15 for six numbers at t = 2. A ticket with fewer than t usable numbers
// marks none.
void MarkTicket(const std::vector<int>& indices, int t, const BinomialTable& binomial,
                SubsetFlags& covered) {
    const int m = int(indices.size());
    if (m < t) {
        return;
    }
    std::vector<int> chosen = FirstSubset(t);
    std::vector<int> subset(t);
    do {
        for (int k = 0; k < t; ++k) {
            // The mapped subset stays ascending because both `indices` and `chosen` are ascending,
            // as SubsetRank requires.
            subset[k] = indices[chosen[k]];
        }
        covered.Set(SubsetRank(subset, binomial));
    } while (NextSubset(chosen, m));
}

// Walks the t-subsets of all numbers in lexicographic order and stops as soon as `wanted`
// uncovered ones are found. Because `wanted` never exceeds the uncovered count, the walk ends at
// the last uncovered subset when the limit is not reached first.
std::vector<std::vector<int>> FirstUncovered(const CoverageCheck& check,
                                             const BinomialTable& binomial,
                                             const SubsetFlags& covered, int limit) {
    std::vector<std::vector<int>> examples;
    const int n = int(check.numbers.size());
    const qint64 wanted = std::min<qint64>(limit, check.uncovered);
    // A complete check or a limit of 0 or less gives no examples and skips the walk.
    if (wanted <= 0) {
        return examples;
    }
    std::vector<int> chosen = FirstSubset(check.guarantee);
    do {
        if (!covered.Test(SubsetRank(chosen, binomial))) {
            std::vector<int> example;
            for (const int index : chosen) {
                example.push_back(check.numbers[index]);
            }
            examples.push_back(std::move(example));
        }
    } while (qint64(examples.size()) < wanted && NextSubset(chosen, n));
    return examples;
}

QString CheckText(const char* text) {
    // Translated in the "WheelCheck" context, the same context the QT_TRANSLATE_NOOP markers below
    // register the texts under.
    return QCoreApplication::translate("WheelCheck", text);
}

QJsonArray NumbersArray(const std::vector<int>& numbers) {
    QJsonArray array;
    for (const int number : numbers) {
        array.append(number);
    }
    return array;
}

}  // namespace

CoverageCheck CheckCoverage(const std::vector<Ticket>& tickets, std::vector<int> numbers,
                            int guarantee, int exampleLimit) {
    // Sorting and dropping repeats is what makes TicketIndices' binary search valid and makes a
    // repeated number count once.
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    CoverageCheck check;
    check.tickets = int(tickets.size());
    check.numbers = std::move(numbers);
    check.guarantee = guarantee;
    const int n = int(check.numbers.size());
    // Here nothing is asked: subsets and uncovered stay 0, so Complete() is true. For example,
    // this happens with numbers {1, 2, 3} and guarantee 4.
    if (guarantee < 1 || guarantee > n) {
        return check;
    }
    const BinomialTable binomial(n, guarantee);
    check.subsets = binomial(n, guarantee);
    // No flags are allocated here. Uncovered is set to the clamped total, so the check is never
    // complete and has no examples.
    if (check.subsets > MaxCheckedSubsets) {
        check.tooLarge = true;
        check.uncovered = check.subsets;
        return check;
    }
    // At most MaxCheckedSubsets bits, which is 2^28 bits or 32 MiB.
    SubsetFlags covered(check.subsets);
    for (const Ticket& ticket : tickets) {
        MarkTicket(TicketIndices(ticket, check.numbers), guarantee, binomial, covered);
    }
    check.uncovered = check.subsets - covered.Count();
    check.examples = FirstUncovered(check, binomial, covered, exampleLimit);
    return check;
}

std::vector<int> NumbersInTickets(const std::vector<Ticket>& tickets) {
    std::vector<int> numbers;
    for (const Ticket& ticket : tickets) {
        numbers.insert(numbers.end(), ticket.begin(), ticket.end());
    }
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

// Five count lines, a notice when the check is too large, one line per example with its numbers
// separated by blanks, and finally the verdict.
QStringList CoverageCheckReport(const CoverageCheck& check) {
    QStringList lines;
    lines << CheckText(QT_TRANSLATE_NOOP("WheelCheck", "Schedine: %1")).arg(check.tickets)
          << CheckText(QT_TRANSLATE_NOOP("WheelCheck", "Numeri: %1")).arg(check.numbers.size())
          << CheckText(QT_TRANSLATE_NOOP("WheelCheck", "Garanzia: %1")).arg(check.guarantee)
          << CheckText(QT_TRANSLATE_NOOP("WheelCheck", "Sottoinsiemi: %1")).arg(check.subsets)
          << CheckText(QT_TRANSLATE_NOOP("WheelCheck", "Non coperti: %1")).arg(check.uncovered);
    if (check.tooLarge) {
        lines << CheckText(QT_TRANSLATE_NOOP("WheelCheck", "Troppi sottoinsiemi da controllare."));
    }
    for (const std::vector<int>& example : check.examples) {
        QStringList parts;
        for (const int number : example) {
            parts << QString::number(number);
        }
        lines << parts.join(QLatin1Char(' '));
    }
    lines << (check.Complete()
                  ? CheckText(QT_TRANSLATE_NOOP("WheelCheck", "Garanzia rispettata."))
                  : CheckText(QT_TRANSLATE_NOOP("WheelCheck", "Garanzia NON rispettata.")));
    return lines;
}

// The tooLarge flag is not part of the JSON.
QByteArray CoverageCheckJson(const CoverageCheck& check) {
    QJsonArray examples;
    for (const std::vector<int>& example : check.examples) {
        examples.append(NumbersArray(example));
    }
    const QJsonObject result{{QStringLiteral("tickets"), check.tickets},
                             {QStringLiteral("numbers"), NumbersArray(check.numbers)},
                             {QStringLiteral("guarantee"), check.guarantee},
                             {QStringLiteral("subsets"), check.subsets},
                             {QStringLiteral("uncovered"), check.uncovered},
                             {QStringLiteral("examples"), examples}};
    return JsonText(result);
}

ReportOutputs CoverageCheckOutputs(const CoverageCheck& check) {
    // Each lambda holds its own copy of the check, so the outputs stay usable after the caller's
    // check is gone.
    return {.text = [check] { return LinesText(CoverageCheckReport(check)); },
            .json = [check] { return CoverageCheckJson(check); }};
}

QStringList GuaranteeCheckLines(const QStringList& ticketLines, int guarantee) {
    // Line numbers count from 1 here; a bad line's problem is the only line shown.
    const TicketList list = ReadTicketLines(ticketLines);
    if (!list.ok()) {
        return {list.problem};
    }
    // The guarantee is checked over exactly the numbers the tickets use, with the default limit of
    // 10 examples.
    return CoverageCheckReport(
        CheckCoverage(list.tickets, NumbersInTickets(list.tickets), guarantee));
}

}  // namespace radar
