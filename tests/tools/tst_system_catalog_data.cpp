/*
 * Loads the shipped system catalogue once and checks its data against fixed rules. The rules are:
 * every entry passes VerifySystemCatalog; data blocks are packed back to back in record order;
 * records are strictly sorted; a required set of reduced wheels is present; orthogonal entries
 * match a small table; and reduced entries stay above the proven lower bound. initTestCase must
 * fill catalog_ first, because every other slot reads it. Sizes above the aimed ratio to the best
 * known covering are only reported, never failed.
 */
#include "systems/best_known_coverings.h"
#include "tools/system_catalog_builder.h"

#include <QFileInfo>
#include <QTest>
#include <set>
#include <tuple>

using namespace radar;
using namespace radar::tools;

namespace {

const QString ShippedFolder = QStringLiteral(RADAR_SOURCE_DIR "/data");

// The ratio to the best known size the catalogue aims at.
double AimedRatio(int guarantee) {
    // A guarantee of 2 may use up to 10% more tickets than the best known covering, and any other
    // guarantee up to 20%: a best known 50 allows 55 tickets for guarantee 2 and 60 for guarantee
    // 3.
    return guarantee == 2 ? 1.10 : 1.20;
}

}  // namespace

class TestSystemCatalogData : public QObject {
    Q_OBJECT

    SystemCatalog catalog_;

  private slots:
    void initTestCase() {
        // A failure here stops the whole test case, since QTest runs no further slots after
        // initTestCase fails.
        catalog_ = LoadSystemCatalog(ShippedFolder);
        QVERIFY2(catalog_.ok(), qPrintable(catalog_.problem));
    }

    void everyEntryIsProven() {
        const QStringList problems = VerifySystemCatalog(ShippedFolder);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void dataFollowsRecordsInOrder() {
        // Each entry must start exactly where the previous one ended, so any gap or overlap
        // between data blocks fails on the first entry past it.
        qint64 offset = 0;
        for (const SystemRecord& entry : catalog_.entries) {
            QCOMPARE(entry.dataOffset, offset);
            // An orthogonal entry takes a single byte, while any other entry takes one byte per
            // ticket number: 20 tickets of 6 numbers take 120 bytes. The qint64 cast keeps the
            // product from overflowing int.
            const qint64 length = entry.kind == quint8(SystemKind::Orthogonal)
                                      ? 1
                                      : qint64(entry.tickets) * entry.ticketSize;
            QCOMPARE(entry.dataLength, length);
            offset += length;
        }
        // Summed lengths must equal the data file's size, so trailing bytes after the last block
        // fail too.
        QCOMPARE(QFileInfo(ShippedFolder + "/" + SystemDataFileName).size(), offset);
    }

    void orderedByNumbersKindGuaranteeSize() {
        const auto key = [](const SystemRecord& r) {
            // Tuples compare field by field, so the strict < also rejects two records with the
            // same key.
            return std::tuple(r.numbers, r.kind, r.guarantee, r.ticketSize);
        };
        for (std::size_t e = 1; e < catalog_.entries.size(); ++e) {
            QVERIFY(key(catalog_.entries[e - 1]) < key(catalog_.entries[e]));
        }
    }

    void requiredWheelsPresent() {
        // Keys of reduced entries only, as (numbers, ticket size, guarantee), the order used in
        // the lookups below.
        std::set<std::tuple<int, int, int>> reduced;
        for (const SystemRecord& entry : catalog_.entries) {
            if (entry.kind == quint8(SystemKind::Reduced)) {
                reduced.insert({entry.numbers, entry.ticketSize, entry.guarantee});
            }
        }
        // Ambo 7..42 in 3..8, terno 8..24 in 4..8, quaterna 8..16 in 5..8,
        // cinquina 8..12 in 6..8, each size below N.
        const int ranges[][5] = {
            {2, 7, 42, 3, 8}, {3, 8, 24, 4, 8}, {4, 8, 16, 5, 8}, {5, 8, 12, 6, 8}};
        for (const auto& range : ranges) {
            for (int n = range[1]; n <= range[2]; ++n) {
                for (int size = range[3]; size <= range[4] && size < n; ++size) {
                    QVERIFY2(
                        reduced.count({n, size, range[0]}),
                        qPrintable(QStringLiteral("C(%1,%2,%3)").arg(n).arg(size).arg(range[0])));
                }
            }
        }
    }

    void orthogonalEntries_data() {
        QTest::addColumn<int>("numbers");
        QTest::addColumn<int>("tickets");  // 0: no orthogonal entry
        QTest::addColumn<int>("size");
        QTest::newRow("7") << 7 << 7 << 3;
        QTest::newRow("9") << 9 << 12 << 3;
        QTest::newRow("12") << 12 << 19 << 4;
        // Rows with zero tickets assert that no orthogonal entry exists for that count of numbers.
        QTest::newRow("16") << 16 << 0 << 0;
        QTest::newRow("21") << 21 << 0 << 0;
        QTest::newRow("30") << 30 << 0 << 0;
        QTest::newRow("36") << 36 << 0 << 0;
    }
    void orthogonalEntries() {
        QFETCH(int, numbers);
        QFETCH(int, tickets);
        QFETCH(int, size);
        int found = 0;
        for (const SystemRecord& entry : catalog_.entries) {
            if (entry.kind == quint8(SystemKind::Orthogonal) && entry.numbers == numbers) {
                ++found;
                QCOMPARE(int(entry.tickets), tickets);
                QCOMPARE(int(entry.ticketSize), size);
                QCOMPARE(int(entry.guarantee), 2);
            }
        }
        // Exactly one matching entry when a size is listed and none otherwise, so a duplicate
        // orthogonal entry makes found 2 and fails.
        QCOMPARE(found, tickets > 0 ? 1 : 0);
    }

    void closeToBestKnown() {
        QStringList misses;
        for (const SystemRecord& entry : catalog_.entries) {
            // An empty ratio means no best known size to compare with, and the entry is then never
            // a miss.
            const auto ratio = BestKnownRatio(entry);
            if (entry.kind == quint8(SystemKind::Reduced) && ratio &&
                *ratio > AimedRatio(entry.guarantee)) {
                misses << QStringLiteral("C(%1,%2,%3) %4 tickets, ratio %5")
                              .arg(entry.numbers)
                              .arg(entry.ticketSize)
                              .arg(entry.guarantee)
                              .arg(entry.tickets)
                              .arg(*ratio, 0, 'f', 3);
            }
            // A proven covering can never beat the proven lower bound.
            const auto bound = CoveringLowerBound(entry.numbers, entry.ticketSize, entry.guarantee);
            // Only reduced entries with a known bound are checked; any other entry passes this
            // line.
            QVERIFY(entry.kind != quint8(SystemKind::Reduced) || !bound || entry.tickets >= *bound);
        }
        if (!misses.isEmpty()) {
            // Misses are printed for information and leave the test passing.
            qInfo("Above the aimed ratio:\n%s", qPrintable(misses.join(QLatin1Char('\n'))));
        }
    }
};

QTEST_GUILESS_MAIN(TestSystemCatalogData)
#include "tst_system_catalog_data.moc"
