/*
 * Compares the shipped table file record by record with SampleTablesFileBytes and checks each of
 * the twelve example tables against its stated name, shape, distinct count and first and last
 * rows. The records after the examples must be empty records of spaces, zero cells and a dot
 * trailer.
 */
#include "tables/table_file.h"
#include "tables/table_measure.h"
#include "tools/sample_tables.h"

#include <QFile>
#include <QSet>
#include <QTest>

using namespace radar;

class TestSampleTables : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // The shipped file is exactly what the generator makes, so anyone can
    // rebuild it and the two never drift apart.
    void shippedFileMatchesGenerator() {
        QFile shipped(QStringLiteral(RADAR_SOURCE_DIR "/data/RadarTab.dat"));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        const QByteArray bytes = shipped.readAll();
        // The file must hold exactly TableCount records, no more and no fewer.
        QCOMPARE(bytes.size(), qsizetype(TableCount) * TableRecordSize);
        const QByteArray generated = tools::SampleTablesFileBytes();
        QCOMPARE(generated.size(), bytes.size());
        for (int r = 0; r < TableCount; ++r) {
            // The failure message names the first differing record.
            QVERIFY2(bytes.mid(qsizetype(r) * TableRecordSize, TableRecordSize) ==
                         generated.mid(qsizetype(r) * TableRecordSize, TableRecordSize),
                     qPrintable(QStringLiteral("record %1 differs").arg(r)));
        }
    }

    // Each example: its size, how many different numbers it holds, and its
    // first and last rows as a reader of the description would write them.
    void exampleTablesAreWhatTheySay_data() {
        QTest::addColumn<int>("record");
        QTest::addColumn<QString>("shortName");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("distinct");
        QTest::addColumn<QList<int>>("firstRow");
        QTest::addColumn<QList<int>>("lastRow");
        using L = QList<int>;
        // Per row: record index, short name, rows, columns, distinct numbers, first row and last
        // row; the decades table is 4 rows of 10 covering 1 to 40.
        QTest::newRow("decades") << 0 << "Decine" << 4 << 10 << 40
                                 << L{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}
                                 << L{31, 32, 33, 34, 35, 36, 37, 38, 39, 40};
        QTest::newRow("sixes") << 1 << "Sestine consecutive" << 7 << 6 << 42 << L{1, 2, 3, 4, 5, 6}
                               << L{37, 38, 39, 40, 41, 42};
        QTest::newRow("sevens") << 2 << "Settine consecutive" << 6 << 7 << 42
                                << L{1, 2, 3, 4, 5, 6, 7} << L{36, 37, 38, 39, 40, 41, 42};
        QTest::newRow("odd and even")
            << 3 << "Pari e dispari" << 2 << 21 << 42
            << L{1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39, 41}
            << L{2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, 42};
        QTest::newRow("final digits")
            << 4 << "Cadenze" << 10 << 4 << 40 << L{1, 11, 21, 31} << L{10, 20, 30, 40};
        QTest::newRow("figures") << 5 << "Figure" << 9 << 4 << 36 << L{1, 10, 19, 28}
                                 << L{9, 18, 27, 36};
        QTest::newRow("opposites") << 6 << "Diametrali" << 21 << 2 << 42 << L{1, 22} << L{21, 42};
        QTest::newRow("triangles")
            << 7 << "Triangoli distanza 14" << 14 << 3 << 42 << L{1, 15, 29} << L{14, 28, 42};
        QTest::newRow("hexagons") << 8 << "Esagoni distanza 7" << 7 << 6 << 42
                                  << L{1, 8, 15, 22, 29, 36} << L{7, 14, 21, 28, 35, 42};
        QTest::newRow("heptagons") << 9 << "Ettagoni distanza 6" << 6 << 7 << 42
                                   << L{1, 7, 13, 19, 25, 31, 37} << L{6, 12, 18, 24, 30, 36, 42};
        // Five rows of two, each a number and its digits swapped: ten distinct numbers, from 12/21
        // to 24/42.
        QTest::newRow("reversed digits")
            << 10 << "Vertibili" << 5 << 2 << 10 << L{12, 21} << L{24, 42};
        // Ten rows of four multiples overlap, so the 40 cells hold only 24 distinct numbers.
        QTest::newRow("multiples")
            << 11 << "Multipli" << 10 << 4 << 24 << L{1, 2, 3, 4} << L{10, 20, 30, 40};
    }

    void exampleTablesAreWhatTheySay() {
        QFETCH(int, record);
        QFETCH(QString, shortName);
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(int, distinct);
        QFETCH(QList<int>, firstRow);
        QFETCH(QList<int>, lastRow);
        const QByteArray bytes = tools::SampleTablesFileBytes();
        const TableRecord table =
            TableRecord::FromBytes(bytes.constData() + qsizetype(record) * TableRecordSize);
        QCOMPARE(table.TrimmedShortName(), shortName);
        QVERIFY(!table.TrimmedDescription().isEmpty());
        // MeasureTable must find the same rows and columns as the description.
        QCOMPARE(MeasureTable(table.cells), (TableSize{rows, columns}));
        QVERIFY(InvalidTableCells(table.cells, {rows, columns}).empty());
        QSet<int> numbers;
        // Rows and columns run from 1 over the whole TableSide grid; every cell outside the
        // measured rectangle must be 0.
        for (int row = 1; row <= TableSide; ++row) {
            QSet<int> inRow;
            for (int column = 1; column <= TableSide; ++column) {
                const int value = table.cells[std::size_t(row - 1)][std::size_t(column - 1)];
                if (row <= rows && column <= columns) {
                    QVERIFY(value >= 1 && value <= HighestNumber);
                    inRow.insert(value);
                    numbers.insert(value);
                } else {
                    QCOMPARE(value, 0);
                }
            }
            if (row <= rows) {
                QCOMPARE(inRow.size(), columns);  // a row is a set: no number twice
            }
        }
        QCOMPARE(numbers.size(), distinct);
        // Returns the first columns cells of a row counted from 1.
        const auto rowOf = [&](int row) {
            QList<int> values;
            for (int column = 1; column <= columns; ++column) {
                values.append(table.cells[std::size_t(row - 1)][std::size_t(column - 1)]);
            }
            return values;
        };
        QCOMPARE(rowOf(1), firstRow);
        QCOMPARE(rowOf(rows), lastRow);
    }

    void restOfTheFileIsEmptyRecords() {
        const QByteArray bytes = tools::SampleTablesFileBytes();
        const int examples = int(tools::SampleTables().size());
        QCOMPARE(examples, 12);
        // An empty record: description and short name padded with spaces, TableSide² zero cells,
        // then a trailer of dots.
        QByteArray empty(TableDescriptionSize + TableShortNameSize, ' ');
        empty += QByteArray(TableSide * TableSide, '\0') + QByteArray(TableTrailerSize, '.');
        for (int r = examples; r < TableCount; ++r) {
            QCOMPARE(bytes.mid(qsizetype(r) * TableRecordSize, TableRecordSize), empty);
        }
        for (int r = 0; r < examples; ++r) {
            // The example records end with the same dot trailer.
            QCOMPARE(bytes.mid(qsizetype(r) * TableRecordSize + 1920, TableTrailerSize),
                     QByteArray(TableTrailerSize, '.'));
        }
    }
};

QTEST_APPLESS_MAIN(TestSampleTables)
#include "tst_sample_tables.moc"
