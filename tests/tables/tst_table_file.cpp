// The tables file: the record layout to the byte, reading and writing one
// record, the file's failures, and the measure of a table's used block.
#include "support/test_support.h"
#include "tables/table_file.h"
#include "tables/table_measure.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <unistd.h>
#include <csignal>

using namespace radar;

namespace {

using Cell = std::pair<int, int>;
using CellList = std::vector<Cell>;

// Cells from rows of values, row 1 first; the rest stays empty.
TableCells Cells(const QList<QList<int>>& rows) {
    TableCells cells{};
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c) {
            // List position r, c lands at table row r + 1, column c + 1; a short list row leaves
            // the rest of that table row at 0.
            cells[std::size_t(r)][std::size_t(c)] = rows[r][c];
        }
    }
    return cells;
}

// A filled rectangle of rows x columns from (1, 1), then each {row, column,
// value} of `changes` written over it.
TableCells Block(int rows, int columns, const QList<QList<int>>& changes = {}) {
    TableCells cells{};
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // Values cycle through 1..HighestNumber and are never 0, so the whole rectangle counts
            // as filled; with 42 numbers, row 1 column 1 (r 0, c 0) gets 1 and row 42 column 42
            // gets 82 % 42 + 1 = 41.
            cells[std::size_t(r)][std::size_t(c)] = (r + c) % HighestNumber + 1;
        }
    }
    for (const QList<int>& change : changes) {
        // Changes are 1-based like the layout comments, hence the minus one; a 0 opens a hole and
        // a negative or too-large value gives the measure and validity checks something to react
        // to.
        cells[std::size_t(change[0] - 1)][std::size_t(change[1] - 1)] = change[2];
    }
    return cells;
}

// The bytes of one record written out by hand from the layout: description at
// 0, short name at 128, cells at 156 row by row, trailer at 1920.
QByteArray RecordBytes(const QByteArray& description, const QByteArray& shortName,
                       const QList<QList<int>>& cellsByRow, char trailer = '.') {
    // leftJustified with truncate set both pads with spaces and cuts, so the description field is
    // always exactly 128 bytes whatever text comes in.
    QByteArray bytes = description.leftJustified(128, ' ', true);
    // The same for the 28-byte short name, which puts the cells at 128 + 28 = 156.
    bytes += shortName.leftJustified(28, ' ', true);
    // 42 x 42 = 1764 zero bytes, every cell empty unless listed; 156 + 1764 = 1920 is where the
    // trailer starts.
    QByteArray cells(42 * 42, '\0');
    for (const QList<int>& cell : cellsByRow) {  // {row, column, value}
        // Cell offset is (row - 1) * 42 + (column - 1); for {2, 3, 17} that is 44 within the
        // cells, byte 200 of the record. char() keeps values up to 255 as the same byte.
        cells[(cell[0] - 1) * 42 + (cell[1] - 1)] = char(cell[2]);
    }
    bytes += cells;
    // 128 trailer bytes bring the record to 1920 + 128 = 2048, the stride the file tests multiply
    // record numbers by.
    bytes += QByteArray(128, trailer);
    return bytes;
}

QByteArray ReadAll(const QString& path) {
    // A missing or unopenable file yields an empty array, so comparing it with expected non-empty
    // content fails instead of aborting.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A file of `records` records, each filled with its own byte so a stray write
// shows wherever it lands.
QByteArray PatternFile(int records) {
    QByteArray bytes;
    for (int r = 0; r < records; ++r) {
        // Record r is filled with 'A' + r % 50, so 50 neighbouring records differ; record 137, for
        // instance, is all 'A' + 37.
        bytes += QByteArray(TableRecordSize, char('A' + r % 50));
    }
    return bytes;
}

}  // namespace

// Needed so QTest::addColumn and QFETCH can carry TableCells and TableFileStatus::Kind through the
// data rows.
Q_DECLARE_METATYPE(radar::TableCells)
Q_DECLARE_METATYPE(radar::TableFileStatus::Kind)

class TestTableFile : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // ---- the record layout ----

    void recordBytesSitAtTheirOffsets() {
        TableCells cells{};
        cells[0][0] = 7;     // row 1, column 1
        cells[1][2] = 17;    // row 2, column 3
        cells[41][29] = 42;  // row 42, column 30
        cells[0][34] = 5;    // column 35: never stored by Make
        const TableRecord record =
            TableRecord::Make(QStringLiteral("Prova città"), QStringLiteral("Breve"), cells);
        // The expected record holds à as the single Latin-1 byte 0xE0 and lists no cell for column
        // 35, so that cell must come out 0.
        const QByteArray expected =
            RecordBytes("Prova citt\xe0", "Breve", {{1, 1, 7}, {2, 3, 17}, {42, 30, 42}});
        QCOMPARE(record.ToBytes(), expected);
        // The same offsets, counted directly.
        const QByteArray bytes = record.ToBytes();
        QCOMPARE(int(bytes[156]), 7);
        // Row 2, column 3: one row of 42 past 156 plus two columns, byte 200.
        QCOMPARE(int(bytes[156 + 42 + 2]), 17);
        // Row 42, column 30: 156 + 41 * 42 + 29 = 1907, still inside the cells block that ends at
        // 1919.
        QCOMPARE(int(bytes[156 + 41 * 42 + 29]), 42);
        // Column 35 of row 1, byte 190, stays 0 though the table held 5 there.
        QCOMPARE(int(bytes[156 + 34]), 0);
        // Make supplies a trailer of dots when none is read from a file.
        QCOMPARE(bytes.mid(1920), QByteArray(128, '.'));
    }

    void fromBytesReadsEveryCellAndText() {
        // A trailer of 'x' differs from Make's dots, so the read must carry the trailer through
        // unchanged.
        QByteArray bytes = RecordBytes("  Una tabella  ", "Nome", {}, 'x');
        for (int row = 1; row <= 42; ++row) {
            for (int column = 1; column <= 42; ++column) {
                // Every byte of the cells block gets a value, columns 31..42 too; row 42, column
                // 42 gets (294 + 42) % 256 = 80, and many values exceed 127.
                bytes[156 + (row - 1) * 42 + (column - 1)] = char((row * 7 + column) % 256);
            }
        }
        bytes[156] = char(200);  // a byte above 127 reads as a number, not a sign
        const TableRecord record = TableRecord::FromBytes(bytes.constData());
        // FromBytes keeps the padding: the stored description stays 128 characters, and only the
        // trimmed accessor drops the blanks on both sides.
        QCOMPARE(record.description.size(), 128);
        QCOMPARE(record.TrimmedDescription(), QStringLiteral("Una tabella"));
        QCOMPARE(record.shortName.size(), 28);
        QCOMPARE(record.TrimmedShortName(), QStringLiteral("Nome"));
        QCOMPARE(record.trailer, QString(128, QLatin1Char('x')));
        QCOMPARE(record.cells[0][0], 200);
        for (int row = 1; row <= 42; ++row) {
            for (int column = 1; column <= 42; ++column) {
                // Skipped because cell (1, 1) was overwritten with 200 after the loop.
                if (row == 1 && column == 1) {
                    continue;
                }
                QCOMPARE(record.cells[std::size_t(row - 1)][std::size_t(column - 1)],
                         (row * 7 + column) % 256);
            }
        }
        // Back to the same bytes, trailer and columns 31..42 included.
        QCOMPARE(record.ToBytes(), bytes);
    }

    // The stored columns hold the exact field contents, padding included.
    void makeCutsAndPadsTheTexts_data() {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("shortName");
        QTest::addColumn<QString>("storedDescription");
        QTest::addColumn<QString>("storedShortName");
        // 150 'a' then 50 'b': a cut to 128 keeps only 'a's, so the text is cut from its end.
        const QString long200 = QString(150, QLatin1Char('a')) + QString(50, QLatin1Char('b'));
        QTest::newRow("long texts cut")
            << long200 << QString(40, QLatin1Char('n')) << QString(128, QLatin1Char('a'))
            << QString(28, QLatin1Char('n'));
        // 6 characters plus 122 blanks make 128; 1 plus 27 make 28.
        QTest::newRow("short texts padded")
            << "Decine"
            << "D" << QStringLiteral("Decine") + QString(122, QLatin1Char(' '))
            << QStringLiteral("D") + QString(27, QLatin1Char(' '));
        // Empty text becomes a field of blanks only, not zero bytes.
        QTest::newRow("empty texts")
            << ""
            << "" << QString(128, QLatin1Char(' ')) << QString(28, QLatin1Char(' '));
    }

    void makeCutsAndPadsTheTexts() {
        QFETCH(QString, description);
        QFETCH(QString, shortName);
        QFETCH(QString, storedDescription);
        QFETCH(QString, storedShortName);
        const TableRecord record = TableRecord::Make(description, shortName, {});
        QCOMPARE(record.description, storedDescription);
        QCOMPARE(record.shortName, storedShortName);
        // Make always starts the trailer as 128 dots.
        QCOMPARE(record.trailer, QString(128, QLatin1Char('.')));
        const QByteArray bytes = record.ToBytes();
        QCOMPARE(bytes.size(), TableRecordSize);
        // Bytes and QString agree through Latin-1, one byte per character.
        QCOMPARE(QString::fromLatin1(bytes.left(128)), storedDescription);
        QCOMPARE(QString::fromLatin1(bytes.mid(128, 28)), storedShortName);
    }

    // ---- reading ----

    void loadTableReadsItsOwnRecord_data() {
        QTest::addColumn<int>("record");
        QTest::newRow("first") << 0;
        QTest::newRow("second") << 1;
        QTest::newRow("middle") << 137;
        // Record 249 is the last of the 250 tables.
        QTest::newRow("last") << 249;
    }

    void loadTableReadsItsOwnRecord() {
        QFETCH(int, record);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Every other record holds its own pattern byte, so reading at a wrong offset would show
        // letters instead of the wanted texts.
        QByteArray bytes = PatternFile(TableCount);
        const QByteArray mine = RecordBytes("Tabella cercata", "Mia", {{3, 4, 21}, {1, 1, 9}});
        // Record n starts at n * 2048; the replacement keeps the file at full size.
        bytes.replace(qsizetype(record) * 2048, 2048, mine);
        const TablesFile file(dir.path());
        QVERIFY(test::WriteTextFile(file.FilePath(), bytes));
        TableRecord table;
        const TableFileStatus status = file.LoadTable(record, table);
        QVERIFY2(status.ok(), qPrintable(status.message));
        QCOMPARE(table.TrimmedDescription(), QStringLiteral("Tabella cercata"));
        QCOMPARE(table.TrimmedShortName(), QStringLiteral("Mia"));
        QCOMPARE(table.cells[2][3], 21);
        QCOMPARE(table.cells[0][0], 9);
        // Read and written again, the record matches the bytes put in.
        QCOMPARE(table.ToBytes(), mine);

        QStringList descriptions;
        QVERIFY(file.LoadDescriptions(descriptions).ok());
        QCOMPARE(descriptions.size(), TableCount);
        // Descriptions come back trimmed.
        QCOMPARE(descriptions.at(record), QStringLiteral("Tabella cercata"));
        // A neighbour still filled with its pattern byte, whose 128-byte description has nothing
        // to trim.
        const int other = record == 0 ? 1 : 0;
        QCOMPARE(descriptions.at(other), QString(128, QLatin1Char(char('A' + other % 50))));
    }

    // ---- writing ----

    void writeTableChangesOnlyItsRecord_data() {
        QTest::addColumn<int>("record");
        QTest::addColumn<int>("records");
        QTest::newRow("first") << 0 << 250;
        QTest::newRow("middle") << 42 << 250;
        QTest::newRow("last") << 249 << 250;
        // 252 records: the two past the table count must survive a write to the last table.
        QTest::newRow("longer file keeps its tail") << 249 << 252;
    }

    void writeTableChangesOnlyItsRecord() {
        QFETCH(int, record);
        QFETCH(int, records);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const TablesFile file(dir.path());
        const QByteArray before = PatternFile(records);
        QVERIFY(test::WriteTextFile(file.FilePath(), before));
        const TableRecord table =
            TableRecord::Make(QStringLiteral("Nuova"), QStringLiteral("N"), Block(3, 2));
        const TableFileStatus status = file.WriteTable(record, table);
        QVERIFY2(status.ok(), qPrintable(status.message));
        const QByteArray after = ReadAll(file.FilePath());
        // The write keeps the file size, so no record shifts and the tail of a longer file stays.
        QCOMPARE(after.size(), before.size());
        const qsizetype at = qsizetype(record) * 2048;
        QCOMPARE(after.left(at), before.left(at));
        QCOMPARE(after.mid(at + 2048), before.mid(at + 2048));
        QCOMPARE(after.mid(at, 2048), table.ToBytes());
        QCOMPARE(after.mid(at + 1920, 128), QByteArray(128, '.'));
        // Only the tables file remains in the folder after the write.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{TablesFile::FileName()});
    }

    void writeTableRefusesRecordsOutsideTheFile_data() {
        QTest::addColumn<int>("record");
        QTest::newRow("before the first") << -1;
        // 250 is refused even though this file holds 251 records, so the bound is the table count,
        // not the file length.
        QTest::newRow("after the last") << 250;
    }

    void writeTableRefusesRecordsOutsideTheFile() {
        QFETCH(int, record);
        QTemporaryDir dir;
        const TablesFile file(dir.path());
        const QByteArray before = PatternFile(TableCount + 1);
        QVERIFY(test::WriteTextFile(file.FilePath(), before));
        const TableRecord table = TableRecord::Make(QStringLiteral("X"), {}, Block(1, 1));
        QCOMPARE(file.WriteTable(record, table).kind, TableFileStatus::Kind::OutOfRange);
        // A refused write leaves every byte as it was.
        QCOMPARE(ReadAll(file.FilePath()), before);
        TableRecord read;
        // Reading keeps the same bounds.
        QCOMPARE(file.LoadTable(record, read).kind, TableFileStatus::Kind::OutOfRange);
    }

    // The disk fills up half way through the new file (a file size limit
    // stands in for it, and holds for root too): the old file stays whole and
    // no temporary file is left behind.
    void failedWriteLeavesTheOldFileWhole() {
        QTemporaryDir dir;
        const TablesFile file(dir.path());
        const QByteArray before = PatternFile(TableCount);
        QVERIFY(test::WriteTextFile(file.FilePath(), before));
        // The current limits are saved to be put back after the write.
        rlimit saved{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit small = saved;
        // 100000 bytes is far below the 250 * 2048 = 512000 of a full file, so writing a whole
        // file stops partway.
        small.rlim_cur = 100000;
        // With SIGXFSZ ignored, passing the limit makes the write call fail with an error instead
        // of ending the process.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        const TableFileStatus status =
            file.WriteTable(7, TableRecord::Make(QStringLiteral("Persa"), {}, Block(2, 2)));
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
        QCOMPARE(status.kind, TableFileStatus::Kind::IoError);
        // The message names the file in native separators.
        QVERIFY(status.message.contains(QDir::toNativeSeparators(file.FilePath())));
        QCOMPARE(ReadAll(file.FilePath()), before);
        // Hidden files are listed too, so a leftover dot file would also fail the check.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{TablesFile::FileName()});
    }

    void writeInAReadOnlyFolderLeavesTheOldFileWhole() {
        if (::geteuid() == 0) {
            QSKIP("permissions do not stop root from writing");
        }
        QTemporaryDir dir;
        const TablesFile file(dir.path());
        const QByteArray before = PatternFile(TableCount);
        QVERIFY(test::WriteTextFile(file.FilePath(), before));
        // Read and enter only, no write: nothing can be created or renamed in the folder, while
        // the file's own permissions stay as they were.
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        const TableFileStatus status =
            file.WriteTable(3, TableRecord::Make(QStringLiteral("Persa"), {}, Block(2, 2)));
        // Write permission is restored before the checks, so a failed check cannot leave
        // QTemporaryDir unable to remove the folder.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(status.kind, TableFileStatus::Kind::IoError);
        QCOMPARE(ReadAll(file.FilePath()), before);
    }

    void createEmptyMakesBlankRecords() {
        QTemporaryDir dir;
        const TablesFile file(dir.path());
        const TableFileStatus status = file.CreateEmpty();
        QVERIFY2(status.ok(), qPrintable(status.message));
        QByteArray expected;
        for (int r = 0; r < 250; ++r) {
            // Each blank record: 156 blanks for both texts, 1764 zero cells, 128 dots; 250 of them
            // make 512000 bytes.
            expected += QByteArray(156, ' ') + QByteArray(1764, '\0') + QByteArray(128, '.');
        }
        QCOMPARE(ReadAll(file.FilePath()), expected);
        // EmptyTablesFileBytes builds the same bytes in memory, without the file.
        QCOMPARE(EmptyTablesFileBytes(), expected);
        // A freshly created file passes Check.
        QVERIFY(file.Check().ok());
    }

    void createEmptyNeverOverwrites() {
        QTemporaryDir dir;
        const TablesFile file(dir.path());
        const QByteArray before = PatternFile(3);  // even a short file is kept
        QVERIFY(test::WriteTextFile(file.FilePath(), before));
        const TableFileStatus status = file.CreateEmpty();
        // Exists, with the path in the message and the file untouched.
        QCOMPARE(status.kind, TableFileStatus::Kind::Exists);
        QVERIFY(status.message.contains(QDir::toNativeSeparators(file.FilePath())));
        QCOMPARE(ReadAll(file.FilePath()), before);
    }

    // ---- a missing, short or unreadable file ----

    void badFilesAreRefusedByName_data() {
        QTest::addColumn<int>("bytes");  // -1: no file; -2: a folder in its place
        QTest::addColumn<TableFileStatus::Kind>("kind");
        QTest::addColumn<QString>("alsoSays");
        QTest::newRow("missing") << -1 << TableFileStatus::Kind::Missing << "Manca il file";
        // An empty file is Short, not Missing.
        QTest::newRow("empty") << 0 << TableFileStatus::Kind::Short << "contiene 0 tabelle";
        QTest::newRow("249 records")
            << 249 * 2048 << TableFileStatus::Kind::Short << "contiene 249 tabelle invece di 250";
        // One byte short of 512000 counts as 249 whole records: 511999 / 2048 rounds down to 249.
        QTest::newRow("one byte short")
            << 250 * 2048 - 1 << TableFileStatus::Kind::Short << "contiene 249 tabelle";
        // A folder in the file's place is reported as an I/O error.
        QTest::newRow("a folder") << -2 << TableFileStatus::Kind::IoError << "cartella";
    }

    void badFilesAreRefusedByName() {
        QFETCH(int, bytes);
        QFETCH(TableFileStatus::Kind, kind);
        QFETCH(QString, alsoSays);
        QTemporaryDir dir;
        const TablesFile file(dir.path());
        QByteArray before;
        if (bytes == -2) {
            QVERIFY(QDir(dir.path()).mkdir(TablesFile::FileName()));
        } else if (bytes >= 0) {
            // The first bytes of a full pattern file, cut to the row's size.
            before = PatternFile(250).left(bytes);
            QVERIFY(test::WriteTextFile(file.FilePath(), before));
        }
        const QString name = QDir::toNativeSeparators(file.FilePath());
        TableRecord table;
        // Pre-filled so a failed load can be seen to leave the list alone.
        QStringList descriptions{QStringLiteral("kept")};
        // All four operations must refuse the same file with the same kind and a message naming
        // it.
        const QList<TableFileStatus> statuses{
            file.Check(), file.LoadTable(0, table), file.LoadDescriptions(descriptions),
            file.WriteTable(0, TableRecord::Make(QStringLiteral("X"), {}, Block(1, 1)))};
        for (const TableFileStatus& status : statuses) {
            QCOMPARE(status.kind, kind);
            QVERIFY2(status.message.contains(name), qPrintable(status.message));
            QVERIFY2(status.message.contains(alsoSays), qPrintable(status.message));
        }
        QCOMPARE(descriptions, QStringList{QStringLiteral("kept")});
        // Whatever existed stays byte for byte, and a missing file is not created by the refused
        // write.
        if (bytes >= 0) {
            QCOMPARE(ReadAll(file.FilePath()), before);
        } else if (bytes == -1) {
            QVERIFY(!QFile::exists(file.FilePath()));
        }
    }

    // ---- the used block ----

    void measureTable_data() {
        QTest::addColumn<TableCells>("cells");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::newRow("10 x 6 filled") << Block(10, 6) << 10 << 6;
        // An all-zero table measures 0 x 0.
        QTest::newRow("empty table") << TableCells{} << 0 << 0;
        // A 0 or negative first cell empties the measure whatever else is filled.
        QTest::newRow("empty first cell") << Block(10, 6, {{1, 1, 0}}) << 0 << 0;
        QTest::newRow("negative first cell") << Block(10, 6, {{1, 1, -4}}) << 0 << 0;
        QTest::newRow("one cell") << Block(1, 1) << 1 << 1;
        QTest::newRow("one row of 30") << Block(1, 30) << 1 << 30;
        QTest::newRow("42 rows full") << Block(42, 5) << 42 << 5;
        QTest::newRow("42 columns full") << Block(3, 42) << 3 << 42;
        QTest::newRow("every cell") << Block(42, 42) << 42 << 42;
        // Grows 1x1, 2x1, 2x2 .. 4x4; row 5 meets the hole, so rows close at
        // 4 and the columns grow on to 6.
        QTest::newRow("hole inside") << Block(10, 6, {{5, 3, 0}}) << 4 << 6;
        // Column 4 fails at row 2 and row 4 is empty, so 3 x 3 stays; the same holds with rows and
        // columns swapped.
        QTest::newRow("longer first row")
            << Block(3, 3, {{1, 4, 5}, {1, 5, 6}, {1, 6, 7}, {1, 7, 8}}) << 3 << 3;
        QTest::newRow("longer first column")
            << Block(3, 3, {{4, 1, 5}, {5, 1, 6}, {6, 1, 7}, {7, 1, 8}}) << 3 << 3;
        // At 4x4 the column breaks on row 2, then row 5 breaks.
        QTest::newRow("short second row") << Block(4, 5, {{2, 4, 0}, {2, 5, 0}}) << 4 << 3;
        // Grows 1x1, 2x1, 2x2, 3x2; column 3 then breaks on the -1 in row 3 and row 4 is empty,
        // giving 3 x 2.
        QTest::newRow("negative corner") << Block(3, 3, {{3, 3, -1}}) << 3 << 2;
        // Any positive value counts as filled for the measure, even one no table may hold.
        QTest::newRow("numbers above 42 still fill") << Block(2, 2, {{2, 2, 99}}) << 2 << 2;
        // The whole matrix full but for column 42 of row 42: the rows close at
        // 42 and the last column breaks on it.
        QTest::newRow("last cell empty") << Block(42, 42, {{42, 42, 0}}) << 42 << 41;
    }

    void measureTable() {
        QFETCH(TableCells, cells);
        QFETCH(int, rows);
        QFETCH(int, columns);
        // The extra parentheses keep the brace initializer's comma from splitting the macro's
        // arguments.
        QCOMPARE(MeasureTable(cells), (TableSize{rows, columns}));
    }

    void invalidCellsAreListedRowByRow() {
        // 43, -3 and 255 lie inside the 3 x 4 block; 50 sits in row 4, outside it.
        const TableCells cells = Block(3, 4, {{1, 3, 43}, {2, 1, -3}, {3, 4, 255}, {4, 1, 50}});
        // Listed as {row, column}, 1-based, row by row.
        const CellList expected{{1, 3}, {2, 1}, {3, 4}};
        QCOMPARE(InvalidTableCells(cells, {3, 4}), expected);
        // A zero inside the given block is invalid too; outside it nothing counts.
        QCOMPARE(InvalidTableCells(Block(2, 2), {2, 3}), (CellList{{1, 3}, {2, 3}}));
        // Every value of Block(42, 42) is within 1..42.
        QVERIFY(InvalidTableCells(Block(42, 42), {42, 42}).empty());
        // An empty block checks no cell.
        QVERIFY(InvalidTableCells(cells, {}).empty());
    }

    // ---- the "Testo" tab ----

    void textTab_data() {
        QTest::addColumn<TableCells>("cells");
        QTest::addColumn<QStringList>("lines");
        // The expected lines leave out 0 and 91, end row 3 after three numbers so 66 is dropped,
        // and stop at row 4, whose first cell is 0, so row 5's 8 never appears.
        QTest::newRow("skips 0 and numbers above 90")
            << Cells({{5, 91, 7}, {12, 0, 90}, {33, 44, 55, 66}, {0, 1, 2}, {8}})
            << QStringList{"Tabella: Prova", "", "1 = 5 - 7", "2 = 12 - 90", "3 = 33 - 44 - 55"};
        // Row 2 holds 95 and 0 and row 3 holds -2 and 200: each still gets its line, with nothing
        // after the equals sign.
        QTest::newRow("a row without numbers")
            << Cells({{1, 2}, {95, 0}, {-2, 200}})
            << QStringList{"Tabella: Prova", "", "1 = 1 - 2", "2 = ", "3 = "};
        // A 0 in row 1, column 1 leaves only the caption and the blank line.
        QTest::newRow("empty first cell")
            << Cells({{0, 3, 4}, {5, 6, 7}}) << QStringList{"Tabella: Prova", ""};
        QStringList thirty{"Tabella: Prova", ""};
        QStringList numbers;
        for (int n = 1; n <= 30; ++n) {
            numbers.append(QString::number(n));
        }
        thirty.append("1 = " + numbers.join(" - "));
        QList<int> row35;
        for (int n = 1; n <= 35; ++n) {
            row35.append(n);
        }
        // A row of 35 numbers lists only its first 30.
        QTest::newRow("at most 30 columns") << Cells({row35}) << thirty;
    }

    void textTab() {
        QFETCH(TableCells, cells);
        QFETCH(QStringList, lines);
        QCOMPARE(TableTextTab(QStringLiteral("Prova"), cells), lines);
    }

    void textTabOfAFullTableHas42Rows() {
        const QStringList lines = TableTextTab(QStringLiteral("Tutte"), Block(42, 2));
        // Caption, blank line and one line for each of the 42 rows.
        QCOMPARE(lines.size(), 44);
        QCOMPARE(lines.first(), QStringLiteral("Tabella: Tutte"));
        // Block(42, 2) holds (r + c) % 42 + 1 in row r + 1, column c + 1.
        QCOMPARE(lines.at(2), QStringLiteral("1 = 1 - 2"));
        // Row 41: (40 + 0) % 42 + 1 = 41, then 42.
        QCOMPARE(lines.at(42), QStringLiteral("41 = 41 - 42"));
        // Row 42 wraps: 42, then (41 + 1) % 42 + 1 = 1.
        QCOMPARE(lines.at(43), QStringLiteral("42 = 42 - 1"));
    }
};

// QTEST_MAIN supplies main(), creating the application and running every private slot, each fed by
// its _data slot when one exists.
QTEST_MAIN(TestTableFile)
#include "tst_table_file.moc"
