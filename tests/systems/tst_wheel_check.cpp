/*
 * Tests the coverage check of ticket wheels. For a set of numbers and a guarantee t, the check
 * counts the t-subsets of the set, finds those that no single ticket contains, and lists a limited
 * number of them as examples in sorted order. Table cases fix exact counts and examples for small
 * sets. A seeded random run compares the uncovered counts with a brute-force enumeration. Further
 * tests cover the too-large flag, the union of ticket numbers, and the text and JSON reports.
 */
#include "systems/wheel_check.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTest>
#include <algorithm>

using namespace radar;

using Tickets = std::vector<Ticket>;
using Numbers = std::vector<int>;
// Lets QTest data columns carry lists of tickets.
Q_DECLARE_METATYPE(Tickets)

namespace {

// Returns 1..n in ascending order; an n of 0 gives an empty list.
Numbers OneTo(int n) {
    Numbers numbers(n);
    for (int k = 0; k < n; ++k) {
        numbers[k] = k + 1;
    }
    return numbers;
}

// Counts the uncovered t-subsets of 1..n the slow way, subset by subset.
qint64 UncoveredByBruteForce(const Tickets& tickets, int n, int t) {
    qint64 uncovered = 0;
    std::vector<bool> mask(n, false);
    // The mask starts with its first t entries true, which is its greatest arrangement.
    // prev_permutation then steps down through every other choice of t entries and returns false
    // after the last one, so each t-subset is visited once. For n = 4 and t = 2 that is six masks,
    // from 1100 to 0011.
    std::fill(mask.begin(), mask.begin() + t, true);
    do {
        // A subset is covered when some ticket holds every number k + 1 whose mask entry is set;
        // repeats inside a ticket change nothing.
        const bool covered = std::any_of(tickets.begin(), tickets.end(), [&](const Ticket& ticket) {
            for (int k = 0; k < n; ++k) {
                if (mask[k] && std::find(ticket.begin(), ticket.end(), k + 1) == ticket.end()) {
                    return false;
                }
            }
            return true;
        });
        uncovered += covered ? 0 : 1;
    } while (std::prev_permutation(mask.begin(), mask.end()));
    return uncovered;
}

}  // namespace

class TestWheelCheck : public QObject {
    Q_OBJECT

  private slots:
    // Two triples on 1..5 cover pairs 12, 13, 23, 34, 35 and 45, leaving 14, 15, 24 and 25
    // uncovered, and only the first three appear in order. The quartina covers 4 of the 10
    // triples. Numbers outside the set are dropped from tickets and duplicates collapse, so {2, 3,
    // 1, 2} gives three pairs. A guarantee above the count, or of 0, gives no subsets.
    void coverage_data() {
        QTest::addColumn<Tickets>("tickets");
        QTest::addColumn<Numbers>("numbers");
        QTest::addColumn<int>("guarantee");
        QTest::addColumn<int>("subsets");
        QTest::addColumn<Tickets>("examples");  // first three uncovered
        QTest::newRow("Fano plane")
            << Tickets{{1, 2, 3}, {1, 4, 5}, {1, 6, 7}, {2, 4, 6}, {2, 5, 7}, {3, 4, 7}, {3, 5, 6}}
            << OneTo(7) << 2 << 21 << Tickets{};
        QTest::newRow("two triples on five") << Tickets{{1, 2, 3}, {3, 4, 5}} << OneTo(5) << 2 << 10
                                             << Tickets{{1, 4}, {1, 5}, {2, 4}};
        QTest::newRow("terno, one quartina") << Tickets{{4, 2, 3, 1}} << OneTo(5) << 3 << 10
                                             << Tickets{{1, 2, 5}, {1, 3, 5}, {1, 4, 5}};
        QTest::newRow("numbers outside the set ignored")
            << Tickets{{1, 2, 9}, {2, 3, 10}, {9, 10, 11}} << Numbers{3, 1, 2} << 2 << 3
            << Tickets{{1, 3}};
        QTest::newRow("repeats in tickets and numbers")
            << Tickets{{1, 1, 2}, {3, 3, 3}} << Numbers{2, 3, 1, 2} << 2 << 3
            << Tickets{{1, 3}, {2, 3}};
        QTest::newRow("guarantee above the count")
            << Tickets{{1, 2}} << OneTo(2) << 3 << 0 << Tickets{};
        QTest::newRow("guarantee 0") << Tickets{} << OneTo(4) << 0 << 0 << Tickets{};
    }
    void coverage() {
        QFETCH(Tickets, tickets);
        QFETCH(Numbers, numbers);
        QFETCH(int, guarantee);
        QFETCH(int, subsets);
        QFETCH(Tickets, examples);
        // The last argument limits the examples to three, which is why the two-triples case lists
        // only three of its four gaps.
        const CoverageCheck check = CheckCoverage(tickets, numbers, guarantee, 3);
        QCOMPARE(check.subsets, qint64(subsets));
        QCOMPARE(check.examples, examples);
        // In every case here Complete agrees with an empty example list, and the check's numbers
        // come back sorted whatever order they were given in.
        QCOMPARE(check.Complete(), examples.empty());
        QVERIFY(std::is_sorted(check.numbers.begin(), check.numbers.end()));
    }

    void countsAgreeWithBruteForce() {
        // The fixed seed gives the same rounds on every run. n stays within 6..12 and t within
        // 2..4. A limit of 1000 exceeds the largest possible count, 495 for four of twelve, so the
        // examples hold every uncovered subset.
        QRandomGenerator random(42);
        for (int round = 0; round < 20; ++round) {
            const int n = 6 + int(random.bounded(7));
            const int t = 2 + int(random.bounded(3));
            // Between 0 and 11 tickets of five numbers each; a number may repeat within a ticket.
            Tickets tickets(random.bounded(12));
            for (Ticket& ticket : tickets) {
                for (int k = 0; k < 5; ++k) {
                    ticket.push_back(1 + int(random.bounded(n)));
                }
            }
            const CoverageCheck check = CheckCoverage(tickets, OneTo(n), t, 1000);
            QCOMPARE(check.uncovered, UncoveredByBruteForce(tickets, n, t));
            QCOMPARE(qint64(check.examples.size()), check.uncovered);
            QVERIFY(std::is_sorted(check.examples.begin(), check.examples.end()));
        }
    }

    void tooManySubsetsAreNeverComplete() {
        // The single ticket holds all 42 numbers and so covers every subset. The count of
        // 21-subsets is still too large to check with the default limit, and such a result is
        // never complete.
        const CoverageCheck check = CheckCoverage({OneTo(42)}, OneTo(42), 21);
        QVERIFY(check.tooLarge);
        QVERIFY(!check.Complete());
    }

    void numbersInTickets() {
        // The union of all tickets, sorted and without repeats; an empty ticket adds nothing.
        QCOMPARE(NumbersInTickets({{7, 3}, {3, 12, 1}, {}}), (Numbers{1, 3, 7, 12}));
    }

    void reportLines() {
        // With a limit of 2 the report gives the counts, then 2 of the 4 uncovered pairs, then the
        // verdict.
        const CoverageCheck missing = CheckCoverage({{1, 2, 3}, {3, 4, 5}}, OneTo(5), 2, 2);
        QCOMPARE(CoverageCheckReport(missing),
                 (QStringList{"Schedine: 2", "Numeri: 5", "Garanzia: 2", "Sottoinsiemi: 10",
                              "Non coperti: 4", "1 4", "1 5", "Garanzia NON rispettata."}));
        const CoverageCheck full = CheckCoverage({OneTo(3)}, OneTo(3), 2);
        QCOMPARE(CoverageCheckReport(full).last(), QStringLiteral("Garanzia rispettata."));
    }

    void json() {
        const CoverageCheck check = CheckCoverage({{1, 2, 3}, {3, 4, 5}}, OneTo(5), 2, 2);
        // The same check as JSON: counts as integers, the sorted numbers as an array, and each
        // example as an inner array.
        const QJsonObject object = QJsonDocument::fromJson(CoverageCheckJson(check)).object();
        QCOMPARE(object.value("tickets").toInt(), 2);
        QCOMPARE(object.value("numbers").toArray(), (QJsonArray{1, 2, 3, 4, 5}));
        QCOMPARE(object.value("guarantee").toInt(), 2);
        QCOMPARE(object.value("subsets").toInt(), 10);
        QCOMPARE(object.value("uncovered").toInt(), 4);
        QCOMPARE(object.value("examples").toArray(),
                 (QJsonArray{QJsonArray{1, 4}, QJsonArray{1, 5}}));
    }
};

// No widgets are used, so no GUI application is created.
QTEST_GUILESS_MAIN(TestWheelCheck)
#include "tst_wheel_check.moc"
