/*
 * Checks the catalogue of stored systems: the fixed little-endian record format, loading the
 * catalogue file, and reading one entry's tickets from the data file. It also checks expanding
 * orthogonal grids and writing a catalogue that loads back. Records are built with Reduced and
 * files are written into temporary folders. ReadEntryTickets takes a folder, a record and the
 * entry's number, and that number must appear in any problem text. Orthogonal entries get their
 * tickets from OrthogonalTickets of their N rather than from their data bytes.
 */
#include "systems/system_catalog.h"
#include "systems/wheel_check.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace radar;

using Tickets = std::vector<std::vector<int>>;
// Registering both types lets QTest data columns hold ticket lists and records.
Q_DECLARE_METATYPE(Tickets)
Q_DECLARE_METATYPE(radar::SystemRecord)

namespace {

bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // True only when the file opens and every byte is written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Builds an ambo (guarantee 2) reduced record from the given numbers, ticket size, ticket count
// and data range; reserved keeps its default.
SystemRecord Reduced(int numbers, int size, int tickets, int offset, int length) {
    SystemRecord record;
    record.kind = quint8(SystemKind::Reduced);
    record.numbers = quint8(numbers);
    record.ticketSize = quint8(size);
    record.guarantee = 2;
    record.tickets = quint16(tickets);
    record.dataOffset = offset;
    record.dataLength = length;
    return record;
}

}  // namespace

class TestSystemCatalog : public QObject {
    Q_OBJECT

  private slots:
    // The expected 16 bytes hold kind, numbers, ticket size and guarantee in one byte each.
    // Tickets follow in two bytes, low byte first (0x1234 as 34 12), then the offset −2 in four
    // bytes of two's complement, the length in four and reserved in two.
    void recordIsPackedLittleEndian() {
        SystemRecord record;
        record.kind = 3;
        record.numbers = 12;
        record.ticketSize = 5;
        record.guarantee = 4;
        record.tickets = 0x1234;
        record.dataOffset = -2;
        record.dataLength = 0x01020304;
        record.reserved = 0xBEEF;
        const QByteArray expected = QByteArray::fromHex(
            "030c0504"
            "3412"
            "feffffff"
            "04030201"
            "efbe");
        QCOMPARE(EncodeSystemRecord(record).toHex(), expected.toHex());
        // Decoding the same bytes must give back every field, so the format round-trips.
        QCOMPARE(DecodeSystemRecord(expected.constData()), record);
    }

    void loadingCatalogue_data() {
        // bytes is the catalogue file size; entries and ok are what loading must report.
        QTest::addColumn<int>("bytes");  // -1: no file
        QTest::addColumn<int>("entries");
        QTest::addColumn<bool>("ok");
        QTest::newRow("missing file") << -1 << 0 << false;
        QTest::newRow("empty file") << 0 << 0 << true;
        QTest::newRow("three records") << 3 * SystemRecordSize << 3 << true;
        // A trailing partial record rejects the whole file, not just its tail.
        QTest::newRow("a record and a byte") << SystemRecordSize + 1 << 0 << false;
        // More records than MaxCatalogEntries are cut to the limit, and the load still counts as
        // ok.
        QTest::newRow("beyond the limit")
            << (MaxCatalogEntries + 5) * SystemRecordSize << MaxCatalogEntries << true;
    }
    void loadingCatalogue() {
        QFETCH(int, bytes);
        QFETCH(int, entries);
        QFETCH(bool, ok);
        QTemporaryDir dir;
        QByteArray content;
        // Record k holds 7 + k % 30 numbers, so record 1 holds 8, as checked below. Bytes past the
        // last whole record are filled with 0x01.
        for (int k = 0; k < bytes / SystemRecordSize; ++k) {
            content += EncodeSystemRecord(Reduced(7 + k % 30, 3, k, k, 1));
        }
        content.append(bytes % SystemRecordSize, '\x01');
        // For the missing-file row nothing is written, so loading finds no file.
        if (bytes >= 0) {
            QVERIFY(WriteBytes(dir.filePath(SystemCatalogFileName), content));
        }
        const SystemCatalog catalog = LoadSystemCatalog(dir.path());
        QCOMPARE(catalog.ok(), ok);
        QCOMPARE(int(catalog.entries.size()), entries);
        if (!ok) {
            // A failed load must name the catalogue file in its problem text.
            QVERIFY(catalog.problem.contains(SystemCatalogFileName));
        } else if (entries > 1) {
            QCOMPARE(catalog.entries[1], Reduced(8, 3, 1, 1, 1));
        }
    }

    void readingTickets_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<SystemRecord>("entry");
        QTest::addColumn<Tickets>("tickets");
        QTest::addColumn<bool>("ok");
        // The entry's data sits between other bytes that must not be read.
        const QByteArray file = QByteArray::fromHex(
            "09"
            "010203"
            "0467"
            "05"
            "ff");
        // Offset 1 and length 6 skip the first and last bytes, leaving two tickets of three. Per
        // the row name, each byte is taken modulo 100, so the stored 0x67 (103) becomes the 3 of
        // the second ticket.
        QTest::newRow("two tickets, byte modulo 100")
            << file << Reduced(5, 3, 2, 1, 6) << Tickets{{1, 2, 3}, {4, 3, 5}} << true;
        // With N = 4, the 5 in the second ticket is out of range, and the whole read fails rather
        // than keeping the first ticket.
        QTest::newRow("position above N") << file << Reduced(4, 3, 2, 1, 6) << Tickets{} << false;
        // Positions count from 1, so a 0 byte fails the read.
        QTest::newRow("position 0")
            << QByteArray::fromHex("0164") << Reduced(5, 2, 1, 0, 2) << Tickets{} << false;
        // Five bytes cannot fill two tickets of three.
        QTest::newRow("data shorter than the tickets")
            << file << Reduced(5, 3, 2, 1, 5) << Tickets{} << false;
        // Offset 4 plus length 6 reaches past the end of the file.
        QTest::newRow("range beyond the file")
            << file << Reduced(5, 3, 2, 4, 6) << Tickets{} << false;
        QTest::newRow("negative offset") << file << Reduced(5, 3, 2, -1, 6) << Tickets{} << false;
        QTest::newRow("negative length") << file << Reduced(5, 3, 0, 1, -1) << Tickets{} << false;
        const QByteArray eleven = QByteArray::fromHex("0102030405060708090a0b");
        // Tickets of ten numbers are accepted; tickets of eleven are rejected even though the data
        // holds them.
        QTest::newRow("tickets of ten numbers")
            << eleven << Reduced(12, 10, 1, 0, 11) << Tickets{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}
            << true;
        QTest::newRow("tickets of more numbers than a ticket holds")
            << eleven << Reduced(12, 11, 1, 0, 11) << Tickets{} << false;
        // The marker's data byte is not read as positions; its tickets are OrthogonalTickets of
        // its N.
        SystemRecord marker = Reduced(9, 3, 12, 2, 1);
        marker.kind = quint8(SystemKind::Orthogonal);
        const QByteArray markerFile = QByteArray::fromHex("070700ff");
        QTest::newRow("orthogonal marker") << markerFile << marker << OrthogonalTickets(9) << true;
        marker.numbers = 6;
        QTest::newRow("orthogonal marker, two full columns of three")
            << markerFile << marker << OrthogonalTickets(6) << true;
        // A grid of side 3 with two full columns holds six positions, one more
        // than five numbers have.
        marker.numbers = 5;
        QTest::newRow("orthogonal marker, numbers no grid fits")
            << markerFile << marker << Tickets{} << false;
        marker.numbers = 9;
        marker.guarantee = 3;
        // A terno guarantee on an orthogonal entry reads as ok, but with no tickets.
        QTest::newRow("orthogonal marker, terno") << markerFile << marker << Tickets{} << true;
    }
    void readingTickets() {
        QFETCH(QByteArray, file);
        QFETCH(SystemRecord, entry);
        QFETCH(Tickets, tickets);
        QFETCH(bool, ok);
        QTemporaryDir dir;
        QVERIFY(WriteBytes(dir.filePath(SystemDataFileName), file));
        // 17 is the entry number, which every problem text must carry along with the data file
        // name.
        const EntryTickets read = ReadEntryTickets(dir.path(), entry, 17);
        QCOMPARE(read.ok(), ok);
        QCOMPARE(read.tickets, tickets);
        if (!ok) {
            QVERIFY(read.problem.contains(QStringLiteral("17")));
            QVERIFY(read.problem.contains(SystemDataFileName));
        }
    }

    void missingDataFile() {
        QTemporaryDir dir;
        // With no data file in the folder, the read fails and names the file.
        const EntryTickets read = ReadEntryTickets(dir.path(), Reduced(5, 3, 1, 0, 3), 4);
        QVERIFY(!read.ok());
        QVERIFY(read.problem.contains(SystemDataFileName));
    }

    // For 9 numbers: 3 columns plus 3 rows × 3 steps = 12 tickets. For 12: 3 columns plus 16
    // slopes = 19. For 7: 3 columns plus 4 slopes = 7.
    void orthogonalExpansion_data() {
        QTest::addColumn<int>("numbers");
        QTest::addColumn<Tickets>("tickets");
        // Square grid 1 2 3 / 4 5 6 / 7 8 9: columns, then the slopes of each
        // step 0, 1, 2 through every row of the middle column.
        QTest::newRow("9") << 9 << Tickets{{1, 4, 7}, {2, 5, 8}, {3, 6, 9}, {1, 2, 3},
                                           {1, 5, 6}, {1, 8, 9}, {4, 2, 6}, {4, 5, 9},
                                           {4, 8, 3}, {7, 2, 9}, {7, 5, 3}, {7, 8, 6}};
        // Columns 1..4, 5..8, 9..12 and an empty fourth column.
        QTest::newRow("12") << 12
                            << Tickets{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {1, 5, 9},
                                       {1, 6, 10},   {1, 7, 11},   {1, 8, 12},      {2, 5, 10},
                                       {2, 6, 11},   {2, 7, 12},   {2, 8, 9},       {3, 5, 11},
                                       {3, 6, 12},   {3, 7, 9},    {3, 8, 10},      {4, 5, 12},
                                       {4, 6, 9},    {4, 7, 10},   {4, 8, 11}};
        // Columns 1 2 3 / 1 4 5 / 1 6 7 sharing the top cell; slopes skip row 1.
        QTest::newRow("7") << 7 << Tickets{{1, 2, 3}, {1, 4, 5}, {1, 6, 7}, {2, 4, 7},
                                           {2, 5, 6}, {3, 4, 6}, {3, 5, 7}};
    }
    void orthogonalExpansion() {
        QFETCH(int, numbers);
        QFETCH(Tickets, tickets);
        QCOMPARE(OrthogonalTickets(numbers), tickets);
        std::vector<int> all(numbers);
        for (int k = 0; k < numbers; ++k) {
            all[k] = k + 1;
        }
        // Whatever the layout, every pair from 1 to N must lie in some ticket.
        QVERIFY(CheckCoverage(tickets, all, 2).Complete());
    }

    // Zero numbers give an empty ticket list.
    void orthogonalOfNothing() { QVERIFY(OrthogonalTickets(0).empty()); }

    void writtenCatalogueReadsBack() {
        QTemporaryDir dir;
        SystemRecord orthogonal = Reduced(9, 3, 12, 99, 99);
        orthogonal.kind = quint8(SystemKind::Orthogonal);
        orthogonal.reserved = 7;
        const std::vector<CatalogEntryData> entries{
            {Reduced(4, 3, 2, 0, 0), QByteArray::fromHex("010203020304")},
            {orthogonal, QByteArray(1, '\0')},
            {Reduced(5, 2, 1, 0, 0), QByteArray::fromHex("0105")}};
        // An empty string means the write succeeded.
        QCOMPARE(WriteSystemCatalog(dir.path(), entries), QString());
        const SystemCatalog catalog = LoadSystemCatalog(dir.path());
        QVERIFY(catalog.ok());
        QCOMPARE(int(catalog.entries.size()), 3);
        // The reserved field passes through writing and loading unchanged.
        QCOMPARE(catalog.entries[1].reserved, quint16(7));
        // The writer lays the data out itself, ignoring the offsets and lengths in the given
        // records. The loaded entries carry 0, 6, 7 and 6, 1, 2, the running sums of the data
        // sizes.
        const int offsets[] = {0, 6, 7};
        const int lengths[] = {6, 1, 2};
        for (int e = 0; e < 3; ++e) {
            QCOMPARE(catalog.entries[e].dataOffset, offsets[e]);
            QCOMPARE(catalog.entries[e].dataLength, lengths[e]);
        }
        // The six data bytes of entry 0 form two tickets of three.
        QCOMPARE(ReadEntryTickets(dir.path(), catalog.entries[0], 1).tickets,
                 (Tickets{{1, 2, 3}, {2, 3, 4}}));
        // The one-byte orthogonal entry still expands to the full nine-number system.
        QCOMPARE(ReadEntryTickets(dir.path(), catalog.entries[1], 2).tickets, OrthogonalTickets(9));
        QCOMPARE(ReadEntryTickets(dir.path(), catalog.entries[2], 3).tickets, (Tickets{{1, 5}}));
    }
};

QTEST_GUILESS_MAIN(TestSystemCatalog)
#include "tst_system_catalog.moc"
