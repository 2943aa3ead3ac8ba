// A catalogue entry laid onto the user's numbers: the lines of a sound entry,
// and the problems that list nothing, each naming the entry.
#include "systems/system_catalog.h"
#include "systems/system_expansion.h"

#include <QTemporaryDir>
#include <QTest>

using namespace radar;

namespace {

// Fills only the header fields; the data offset and length are assigned when WriteSystemCatalog
// lays the entries out.
SystemRecord Record(SystemKind kind, int numbers, int size, int guarantee, int tickets) {
    SystemRecord record;
    record.kind = static_cast<quint8>(kind);
    record.numbers = static_cast<quint8>(numbers);
    record.ticketSize = static_cast<quint8>(size);
    record.guarantee = static_cast<quint8>(guarantee);
    record.tickets = static_cast<quint16>(tickets);
    return record;
}

// The ticket count is the data size divided by the ticket size, rounding down: 9 bytes in threes
// give 3 tickets.
CatalogEntryData Reduced(int numbers, int size, int guarantee, const QByteArray& positions) {
    return {Record(SystemKind::Reduced, numbers, size, guarantee,
                   static_cast<int>(positions.size()) / size),
            positions};
}

// Orthogonal entries carry one byte of data; their tickets are generated from N.
CatalogEntryData Orthogonal(int numbers, int size, int guarantee, int tickets) {
    return {Record(SystemKind::Orthogonal, numbers, size, guarantee, tickets), QByteArray(1, '\0')};
}

// 1: every pair of four numbers in three triples, stored out of order.
// 2: the same with the pair 3-4 missing.
// 3: the seven-ticket orthogonal system; 4: an orthogonal entry for terno.
// 5: a record promising more tickets than its data holds.
// 6: a position beyond N.
std::vector<CatalogEntryData> Entries() {
    // Five bytes make Reduced count one ticket. Raising the count to 3 makes the record promise
    // more tickets than its data holds.
    CatalogEntryData shortData = Reduced(4, 3, 2, QByteArray("\x01\x02\x03\x01\x04", 5));
    shortData.record.tickets = 3;
    // Entry 1 stores {1, 2, 3}, {1, 4, 2} and {3, 4, 1}, which together cover all six pairs of
    // four positions.
    return {Reduced(4, 3, 2, QByteArray("\x01\x02\x03\x01\x04\x02\x03\x04\x01")),
            Reduced(4, 3, 2, QByteArray("\x01\x02\x03\x01\x02\x04")),
            Orthogonal(7, 3, 2, 7),
            Orthogonal(9, 3, 3, 12),
            shortData,
            Reduced(4, 2, 2, QByteArray("\x01\x02\x01\x07"))};
}

}  // namespace

class TestSystemExpansion : public QObject {
    Q_OBJECT

  private:
    // One folder, written once in initTestCase and shared by every test slot.
    QTemporaryDir dir_;
    // The records as loaded, so they hold the offsets and lengths the writer assigned.
    std::vector<SystemRecord> records_;

    SystemExpansion Expand(int entry, const std::vector<int>& numbers) const {
        // Entries are numbered from 1, so entry e is records_[e − 1]; at() throws on a number
        // outside the list.
        return ExpandSystemEntry(dir_.path(), records_.at(std::size_t(entry - 1)), entry, numbers);
    }

  private Q_SLOTS:
    void initTestCase() {
        // A failure here skips every later slot, since none can run without the catalogue.
        QCOMPARE(WriteSystemCatalog(dir_.path(), Entries()), QString());
        const SystemCatalog catalog = LoadSystemCatalog(dir_.path());
        QVERIFY(catalog.ok());
        records_ = catalog.entries;
    }

    void reducedEntryListsItsTicketsInStoredOrder() {
        // Positions map onto the given numbers in order (1 → 5, 2 → 12, 3 → 30, 4 → 41), so {1, 4,
        // 2} reads "5 41 12 ".
        const SystemExpansion expansion = Expand(1, {5, 12, 30, 41});
        QCOMPARE(expansion.problem, QString());
        // Each number is followed by one space, and there is no padding.
        QCOMPARE(expansion.lines,
                 QStringList({QStringLiteral("5 12 30 "), QStringLiteral("5 41 12 "),
                              QStringLiteral("30 41 5 ")}));
        QCOMPARE(expansion.tickets.size(), std::size_t(3));
        QCOMPARE(expansion.entryNumber, 1);
    }

    void orthogonalAmboEntryIsExpanded() {
        const SystemExpansion expansion = Expand(3, {2, 4, 6, 8, 10, 12, 14});
        QCOMPARE(expansion.problem, QString());
        QCOMPARE(expansion.lines.size(), 7);
        // The first column ticket holds positions 1, 2, 3.
        QCOMPARE(expansion.lines.first(), QStringLiteral("2 4 6 "));
    }

    void orthogonalEntryForAnotherGuaranteeGivesNothing() {
        // A terno guarantee on an orthogonal entry is not an error: the expansion is ok, with
        // nothing listed.
        const SystemExpansion expansion = Expand(4, {1, 2, 3, 4, 5, 6, 7, 8, 9});
        QVERIFY(expansion.ok());
        QVERIFY(expansion.lines.isEmpty());
    }

    void problemsListNothingAndNameTheEntry_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<std::vector<int>>("numbers");
        // The count of numbers given must match N exactly, neither fewer nor more.
        QTest::newRow("fewer numbers than N") << 1 << std::vector<int>{5, 12, 30};
        QTest::newRow("more numbers than N") << 1 << std::vector<int>{5, 12, 30, 40, 41};
        // Entry 2 leaves the pair of positions 3 and 4 uncovered, so 30 and 41 never share a
        // ticket.
        QTest::newRow("guarantee not kept") << 2 << std::vector<int>{5, 12, 30, 41};
        QTest::newRow("data shorter than the tickets") << 5 << std::vector<int>{1, 2, 3, 4};
        // Entry 6's second ticket holds position 7, while N is 4.
        QTest::newRow("position beyond N") << 6 << std::vector<int>{1, 2, 3, 4};
    }
    void problemsListNothingAndNameTheEntry() {
        QFETCH(int, entry);
        QFETCH(std::vector<int>, numbers);
        const SystemExpansion expansion = Expand(entry, numbers);
        QVERIFY(!expansion.ok());
        // The problem must name the entry as "Sistema" followed by its number; the message is
        // printed if the check fails.
        QVERIFY2(expansion.problem.contains(QStringLiteral("Sistema %1").arg(entry)),
                 qPrintable(expansion.problem));
        // A failed expansion lists neither lines nor tickets.
        QVERIFY(expansion.lines.isEmpty());
        QVERIFY(expansion.tickets.empty());
    }

    void uncoveredCountIsTold() {
        // The message counts the uncovered pairs: 1, the pair 3-4.
        QCOMPARE(Expand(2, {5, 12, 30, 41}).problem,
                 QStringLiteral("Sistema 2: non mantiene la garanzia di ambo su questi numeri "
                                "(combinazioni scoperte: 1)."));
    }
};

QTEST_GUILESS_MAIN(TestSystemExpansion)
#include "tst_system_expansion.moc"
