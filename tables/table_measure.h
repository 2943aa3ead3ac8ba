#pragma once

#include "table_file.h"

#include <QStringList>
#include <utility>
#include <vector>

namespace radar {

// The used block of a table: rows 1..rows x columns 1..columns.
struct TableSize {
    int rows = 0;
    int columns = 0;
    friend bool operator==(const TableSize&, const TableSize&) = default;
};

// `MeasureTable`: grows the block from cell (1, 1) alternately by a row and a
// column while every cell of it is filled (a number > 0), until both
// directions are closed; never beyond 42 rows or columns (cells beyond count
// as empty). A filled rectangle from (1, 1) measures exactly its height and
// width; an empty first cell measures 0 x 0.
TableSize MeasureTable(const TableCells& cells);

// The cells of the used block that are not a number of 1..42, as (row, column)
// pairs, 1-based, row by row. Empty when the table can be saved and used.
std::vector<std::pair<int, int>> InvalidTableCells(const TableCells& cells, TableSize size);

// The "Testo" tab of the management window: "Tabella: " + description, an
// empty line, then one line per leading row whose first cell is not 0 (at most
// 42): "k = a - b - c", the numbers of the leading columns (first row's cells
// not 0, at most 30) that are > 0 and <= 90.
QStringList TableTextTab(const QString& description, const TableCells& cells);

}  // namespace radar
