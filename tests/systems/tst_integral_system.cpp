// The integral system with guarantee: how many tickets, which ones, the cap
// and the stop, and that every guarantee-subset lies in some ticket.
#include "core/lotto_game.h"
#include "systems/integral_system.h"
#include "systems/wheel_check.h"

#include <QTest>

using namespace radar;

namespace {

// n numbers from `first`, `step` apart.
std::vector<int> Numbers(int n, int step = 1, int first = 1) {
    // The vector is sized up front and filled by index. Numbers(10, 4, 2) gives 2, 6, ..., 38, and
    // Numbers(n) gives 1 to n.
    std::vector<int> numbers(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        numbers[static_cast<std::size_t>(k)] = first + k * step;
    }
    return numbers;
}

}  // namespace

class TestIntegralSystem : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Each row gives the numbers, the requested ticket size and guarantee, the expected ticket
    // count, and whether the cap must be reported.
    void ticketCounts_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("guarantee");
        QTest::addColumn<int>("tickets");
        QTest::addColumn<bool>("capped");
        // C(n − d, k) with d = size − guarantee.
        QTest::newRow("10 terno in threes") << 10 << 3 << 3 << 120 << false;
        // d = 5 − 3 = 2, so there are C(8, 3) = 56 tickets. In threes, d = 0 gives C(10, 3) = 120.
        QTest::newRow("10 terno in fives") << 10 << 5 << 3 << 56 << false;
        // A size below the guarantee is treated as the guarantee, so 2 becomes 3 and the count
        // matches terno in threes.
        QTest::newRow("size raised to the guarantee") << 10 << 2 << 3 << 120 << false;
        // d = 3 leaves C(4, 4) = 1 ticket holding all seven numbers.
        QTest::newRow("size equal to n") << 7 << 7 << 4 << 1 << false;
        // d = 0 gives C(42, 2) tickets, one per pair.
        QTest::newRow("42 ambo in pairs") << 42 << 2 << 2 << NumberPairCount << false;
        // C(42, 5) tickets go past the cap, so the list holds exactly MaxIntegralTickets and
        // capped is set.
        QTest::newRow("42 cinquina capped") << 42 << 5 << 5 << MaxIntegralTickets << true;
        // Impossible requests give an empty list rather than a failure, and are not marked capped.
        QTest::newRow("fewer numbers than the size") << 4 << 5 << 2 << 0 << false;
        QTest::newRow("guarantee beyond cinquina") << 10 << 6 << 6 << 0 << false;
    }
    void ticketCounts() {
        QFETCH(int, n);
        QFETCH(int, size);
        QFETCH(int, guarantee);
        QFETCH(int, tickets);
        QFETCH(bool, capped);
        const IntegralSystem system = ComputeIntegralSystem(Numbers(n), size, guarantee);
        QCOMPARE(int(system.tickets.size()), tickets);
        QCOMPARE(system.capped, capped);
        // No stop callback is passed, so nothing may cancel.
        QVERIFY(!system.cancelled);
    }

    // Each ticket is the k-tuple in lexicographic order, then the numbers at
    // the positions after its last one; the numbers come from the positions.
    void ticketsAndLines_data() {
        // In these rows each number is followed by one space, and the line is padded with 10 −
        // size further spaces.
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("ticket");
        QTest::addColumn<QString>("line");
        // Numbers 2, 6, 10, .. 38 (positions 1..10).
        QTest::newRow("first of terno in threes")
            << 3 << 0 << QStringLiteral("2 6 10 ") + QString(7, u' ');
        // Index 119 is the last of C(10, 3) = 120 tickets: tuple (8, 9, 10), so numbers 30 34 38.
        QTest::newRow("last of terno in threes")
            << 3 << 119 << QStringLiteral("30 34 38 ") + QString(7, u' ');
        QTest::newRow("first of terno in fives")
            << 5 << 0 << QStringLiteral("2 6 10 14 18 ") + QString(5, u' ');
        // With d = 2 the tuples come from positions 1 to 8. The second tuple (1, 2, 4) is followed
        // by 5 and 6, giving positions 1 2 4 5 6.
        QTest::newRow("second of terno in fives")
            << 5 << 1 << QStringLiteral("2 6 14 18 22 ") + QString(5, u' ');
        // Tuple (6, 7, 8) followed by 9 and 10 covers positions 6 to 10.
        QTest::newRow("last of terno in fives")
            << 5 << 55 << QStringLiteral("22 26 30 34 38 ") + QString(5, u' ');
    }
    void ticketsAndLines() {
        QFETCH(int, size);
        QFETCH(int, ticket);
        QFETCH(QString, line);
        const QStringList lines =
            IntegralSystemLines(ComputeIntegralSystem(Numbers(10, 4, 2), size, 3));
        QCOMPARE(lines.at(ticket), line);
    }

    // The promise of the guarantee, checked independently of how the tickets
    // are made.
    void everyGuaranteeSubsetIsCovered_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("guarantee");
        QTest::newRow("12 ambo in sixes") << 12 << 6 << 2;
        QTest::newRow("11 terno in fours") << 11 << 4 << 3;
        QTest::newRow("12 quaterna in tens") << 12 << 10 << 4;
        QTest::newRow("10 cinquina in sevens") << 10 << 7 << 5;
    }
    void everyGuaranteeSubsetIsCovered() {
        QFETCH(int, n);
        QFETCH(int, size);
        QFETCH(int, guarantee);
        // Numbers 1, 4, 7, ... differ from their positions, so tickets holding positions instead
        // of numbers would fail the coverage check.
        const std::vector<int> numbers = Numbers(n, 3);
        const IntegralSystem system = ComputeIntegralSystem(numbers, size, guarantee);
        const CoverageCheck check = CheckCoverage(system.tickets, numbers, guarantee);
        // subsets > 0 proves the check examined something; with zero subsets, uncovered == 0 would
        // hold trivially.
        QVERIFY(check.subsets > 0);
        QCOMPARE(check.uncovered, 0);
        for (const Ticket& ticket : system.tickets) {
            // Every ticket has the size EffectiveTicketSize reports, so no ticket comes out short
            // or long.
            QCOMPARE(int(ticket.size()), EffectiveTicketSize(size, guarantee));
        }
    }

    void stopsWhenAskedAfterAnOuterValue() {
        int asked = 0;
        // The callback returns true on its first call and false on its second, so work stops after
        // the second outer value.
        const IntegralSystem system =
            ComputeIntegralSystem(Numbers(10), 3, 3, [&asked] { return ++asked < 2; });
        QVERIFY(system.cancelled);
        QVERIFY(!system.capped);
        // The tickets starting with position 1 and with position 2:
        // C(9, 2) + C(8, 2).
        QCOMPARE(int(system.tickets.size()), 36 + 28);
        // Being the last ticket kept, {2, 9, 10} shows the stop fell right after position 2's
        // tickets, with none from position 3.
        QCOMPARE(system.tickets.back(), (Ticket{2, 9, 10}));
    }
};

QTEST_GUILESS_MAIN(TestIntegralSystem)
#include "tst_integral_system.moc"
