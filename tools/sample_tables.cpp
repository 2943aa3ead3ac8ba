/*
 * Builds the example tables shipped in the tables file, together with that file's bytes. Each
 * table is a rectangle whose cells come from a rule mapping a 1-based (row, column) to a number,
 * and TableRecord::Make turns it into a record. SampleTablesFileBytes serialises the examples in
 * order, then pads with serialised empty records until the file holds TableCount records.
 */
#include "sample_tables.h"

#include <functional>

namespace radar::tools {

namespace {

// A table of `rows` x `columns` whose cell (row, column), both 1-based, holds
// number(row, column).
TableRecord Rectangle(const QString& description, const QString& shortName, int rows, int columns,
                      const std::function<int(int, int)>& number) {
    // Cells outside rows × columns stay zero from value-initialisation. `rows` and `columns` must
    // fit TableCells, because the indexing is not checked.
    TableCells cells{};
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= columns; ++column) {
            cells[std::size_t(row - 1)][std::size_t(column - 1)] = number(row, column);
        }
    }
    return TableRecord::Make(description, shortName, cells);
}

// Numbers `step` apart on the circle of 42, from `row`: the vertices of a
// regular polygon when `step` divides 42.
std::function<int(int, int)> Spaced(int step) {
    // No wrap around 42 is applied, so callers keep row + (columns−1)·step ≤ 42. For example,
    // Spaced(7) gives row 1 the numbers 1, 8, 15, 22, 29, 36 and row 7 the numbers 7 up to 42, and
    // Spaced(21) with 21 rows reaches 21 + 21 = 42.
    return [step](int row, int column) { return row + (column - 1) * step; };
}

}  // namespace

std::vector<TableRecord> SampleTables() {
    // The texts are the file's own data, stored in Italian as a user would
    // have typed them; they are no texts of the program.
    const auto s = [](const char* text) { return QString::fromUtf8(text); };
    // These are the five digit-reversed pairs whose members both lie within 1..42; 34 is missing
    // because 43 is out of range. The lambda below indexes them 0-based from its 1-based row and
    // column.
    const int reversible[5][2] = {{12, 21}, {13, 31}, {14, 41}, {23, 32}, {24, 42}};
    // Worked cells: Decine row 4 gives 31..40. In Pari e dispari, (column−1)·2 + row puts 1, 3 ..
    // 41 in row 1 and 2, 4 .. 42 in row 2. In Cadenze, row 10 gives 10, 20, 30, 40. Figure with
    // Spaced(9) gives row 1 the numbers 1, 10, 19, 28 and row 9 the numbers 9, 18, 27, 36. In
    // Multipli, row 10 gives 10, 20, 30, 40. The order of this list is the order of the records in
    // the file.
    return {
        Rectangle(s("Decine: 1-10, 11-20, 21-30, 31-40 (41 e 42 restano fuori)"), s("Decine"), 4,
                  10, [](int row, int column) { return (row - 1) * 10 + column; }),
        Rectangle(s("Sestine consecutive: sette gruppi di sei numeri, da 1-6 a 37-42"),
                  s("Sestine consecutive"), 7, 6,
                  [](int row, int column) { return (row - 1) * 6 + column; }),
        Rectangle(s("Settine consecutive: sei gruppi di sette numeri, da 1-7 a 36-42"),
                  s("Settine consecutive"), 6, 7,
                  [](int row, int column) { return (row - 1) * 7 + column; }),
        Rectangle(s("Pari e dispari: i 21 numeri dispari nella riga 1, i 21 pari nella riga 2"),
                  s("Pari e dispari"), 2, 21,
                  [](int row, int column) { return (column - 1) * 2 + row; }),
        Rectangle(s("Cadenze: i numeri che finiscono con 1, 2, .. 9 e 0, quattro per riga (41 e "
                    "42 restano fuori)"),
                  s("Cadenze"), 10, 4, [](int row, int column) { return (column - 1) * 10 + row; }),
        Rectangle(s("Figure: i numeri di figura 1 .. 9 (somma delle cifre ridotta a una cifra), "
                    "quattro per riga (da 37 a 42 restano fuori)"),
                  s("Figure"), 9, 4, Spaced(9)),
        Rectangle(s("Diametrali: le 21 coppie di numeri opposti sul cerchio, a distanza 21"),
                  s("Diametrali"), 21, 2, Spaced(21)),
        Rectangle(s("Triangoli del cerchio: le 14 terzine a distanza 14 (triangoli equilateri)"),
                  s("Triangoli distanza 14"), 14, 3, Spaced(14)),
        Rectangle(s("Esagoni del cerchio: le 7 sestine a distanza 7 (esagoni regolari)"),
                  s("Esagoni distanza 7"), 7, 6, Spaced(7)),
        Rectangle(s("Ettagoni del cerchio: le 6 settine a distanza 6 (ettagoni regolari)"),
                  s("Ettagoni distanza 6"), 6, 7, Spaced(6)),
        Rectangle(s("Vertibili: le coppie di numeri a cifre invertite (12-21, 13-31, ..)"),
                  s("Vertibili"), 5, 2,
                  [&reversible](int row, int column) { return reversible[row - 1][column - 1]; }),
        Rectangle(s("Multipli: nella riga k i primi quattro multipli di k, per k da 1 a 10"),
                  s("Multipli"), 10, 4, [](int row, int column) { return row * column; }),
    };
}

QByteArray SampleTablesFileBytes() {
    QByteArray bytes;
    // Reserves the full file size up front, since the padding below always brings the bytes up to
    // it.
    bytes.reserve(qsizetype(TableCount) * TableRecordSize);
    for (const TableRecord& table : SampleTables()) {
        bytes.append(table.ToBytes());
    }
    // One empty record is serialised once and appended as often as needed. If the examples already
    // reach TableCount records, no padding is added, and they are never cut short.
    const QByteArray empty = TableRecord::Make({}, {}, {}).ToBytes();
    // The loop counts bytes rather than records, so it relies on every serialised record being
    // exactly TableRecordSize bytes long.
    while (bytes.size() < qsizetype(TableCount) * TableRecordSize) {
        bytes.append(empty);
    }
    return bytes;
}

}  // namespace radar::tools
