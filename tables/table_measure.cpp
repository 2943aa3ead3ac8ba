/*
 * Measures the filled block at the top left of a table, lists the cells of that block whose
 * numbers are out of range, and writes the plain-text tab. MeasureTable grows its block through
 * BlockFilled, which checks each cell through Filled. InvalidTableCells takes the size that
 * MeasureTable returns, while TableTextTab counts its own rows and columns from the first column
 * and first row.
 */
#include "table_measure.h"

#include <QCoreApplication>

namespace radar {

namespace {

class TableMeasureText {
    Q_DECLARE_TR_FUNCTIONS(TableMeasure)
};

// Rows and columns beyond the stored 42 count as empty, so the block stops
// there however full the table is.
bool Filled(const TableCells& cells, int row, int column) {
    // The range checks come first, and && stops before the index, so a cell is read only inside
    // the stored array.
    return row >= 1 && row <= TableSide && column >= 1 && column <= TableSide &&
           cells[std::size_t(row - 1)][std::size_t(column - 1)] > 0;
}

// Checks rows 1..rows by columns 1..columns and stops at the first empty cell; a 0 x 0 block
// passes because neither loop runs.
bool BlockFilled(const TableCells& cells, int rows, int columns) {
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= columns; ++column) {
            if (!Filled(cells, row, column)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

TableSize MeasureTable(const TableCells& cells) {
    if (!Filled(cells, 1, 1)) {
        return {};
    }
    enum class Growth { Row, Column };
    int rows = 1;
    int columns = 1;
    Growth next = Growth::Row;
    bool rowsClosed = false;
    bool columnsClosed = false;
    // Trace for a filled 3 x 2 rectangle: 1x1, 2x1, 2x2 and 3x2 pass. 3x3 fails, so columns close
    // at 2 and the next column step is skipped. 4x2 fails, so rows close at 3, and the result is 3
    // x 2.
    while (!(rowsClosed && columnsClosed)) {
        const bool full = BlockFilled(cells, rows, columns);
        if (full && next == Growth::Row) {
            if (!rowsClosed) {
                ++rows;
            }
            next = Growth::Column;
        } else if (full) {
            if (!columnsClosed) {
                ++columns;
            }
            next = Growth::Row;
        } else if (next == Growth::Row) {
            // The column just added broke the block.
            columnsClosed = true;
            // Undoes the growth that failed; the smaller block was already checked as full.
            --columns;
            next = Growth::Column;
        } else {
            // The row just added broke the block.
            rowsClosed = true;
            --rows;
            next = Growth::Row;
        }
    }
    return {rows, columns};
}

std::vector<std::pair<int, int>> InvalidTableCells(const TableCells& cells, TableSize size) {
    std::vector<std::pair<int, int>> invalid;
    // Also bounded by the stored side, so a size larger than the table never reads past the array.
    for (int row = 1; row <= size.rows && row <= TableSide; ++row) {
        for (int column = 1; column <= size.columns && column <= TableSide; ++column) {
            const int value = cells[std::size_t(row - 1)][std::size_t(column - 1)];
            if (value < 1 || value > HighestNumber) {
                invalid.emplace_back(row, column);
            }
        }
    }
    return invalid;
}

QStringList TableTextTab(const QString& description, const TableCells& cells) {
    QStringList lines{TableMeasureText::tr("Tabella: ") + description, QString()};
    // The text keeps to the leading rows and columns with a first cell, and
    // numbers up to 90, whatever the block measures.
    int rows = 0;
    // Stops at the first row whose first cell is 0, even if later rows hold numbers.
    while (rows < TableSide && cells[std::size_t(rows)][0] != 0) {
        ++rows;
    }
    int columns = 0;
    while (columns < TableEditColumns && cells[0][std::size_t(columns)] != 0) {
        ++columns;
    }
    for (int row = 1; row <= rows; ++row) {
        QStringList numbers;
        for (int column = 1; column <= columns; ++column) {
            const int value = cells[std::size_t(row - 1)][std::size_t(column - 1)];
            // Empty and out-of-range cells are skipped without leaving a gap: for row 2, the cells
            // 5, 0, 91, 7 give "2 = 5 - 7", and a row with none of them gives "2 = ".
            if (value > 0 && value <= 90) {
                numbers.append(QString::number(value));
            }
        }
        lines.append(QString::number(row) + QStringLiteral(" = ") +
                     numbers.join(QStringLiteral(" - ")));
    }
    return lines;
}

}  // namespace radar
