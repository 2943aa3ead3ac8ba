#pragma once

// Reading what a result grid shows, to compare with what its writer returns.

#include "core/grid_rows.h"

#include <QAbstractItemModel>
#include <QList>
#include <QStringList>
#include <QVariantList>

namespace radar::test {

// Each row of a grid as `read` gives its cells.
template <typename Row, typename Read>
QList<Row> ModelRows(const QAbstractItemModel& model, Read read) {
    QList<Row> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        Row cells;
        for (int column = 0; column < model.columnCount(); ++column) {
            cells << read(model.index(row, column));
        }
        rows << cells;
    }
    return rows;
}

template <typename Row, typename Read>
QList<Row> ResultRows(const GridRows& grid, Read read) {
    QList<Row> rows;
    for (const GridRow& row : grid.rows) {
        Row cells;
        for (const GridCell& cell : row) {
            cells << read(cell);
        }
        rows << cells;
    }
    return rows;
}

// What a grid shows, cell by cell: the texts, and the keys it sorts by; and
// the same of a writer's result.
inline QList<QStringList> Texts(const QAbstractItemModel& model) {
    return ModelRows<QStringList>(model,
                                  [](const QModelIndex& index) { return index.data().toString(); });
}

inline QList<QVariantList> SortKeys(const QAbstractItemModel& model) {
    return ModelRows<QVariantList>(
        model, [](const QModelIndex& index) { return index.data(Qt::UserRole); });
}

inline QList<QStringList> Texts(const GridRows& grid) {
    return ResultRows<QStringList>(grid, [](const GridCell& cell) { return cell.text; });
}

inline QList<QVariantList> SortKeys(const GridRows& grid) {
    return ResultRows<QVariantList>(grid, [](const GridCell& cell) { return cell.sortKey; });
}

inline QStringList Headings(const QAbstractItemModel& model) {
    QStringList headings;
    for (int column = 0; column < model.columnCount(); ++column) {
        headings << model.headerData(column, Qt::Horizontal).toString();
    }
    return headings;
}

}  // namespace radar::test
