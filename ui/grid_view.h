#pragma once

#include "core/grid_rows.h"

#include <QAbstractTableModel>

class QSortFilterProxyModel;
class QTableView;

namespace radar {

// The role every grid model gives its sort keys under, and every grid sorts by.
inline constexpr int GridSortRole = Qt::UserRole;

// A grid of a computed result: the rows and headings of a GridRows, read only.
class GridRowsModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    using QAbstractTableModel::QAbstractTableModel;

    void SetRows(GridRows rows);
    // New headings for the rows shown (after a language change).
    void SetHeadings(const QStringList& headings);
    const GridRows& Rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    GridRows rows_;
};

// What a click on a column heading does.
enum class HeadingClick {
    ToggleOrder,     // ascending, then descending on the next click
    AlwaysAscending  // ascending however often it is clicked
};

// Makes `grid` a read-only view of `model` through a proxy that sorts by
// GridSortRole: whole rows selected, no row headings, fixed row heights (so
// thousands of rows are never measured one by one), the model's own order
// until a heading is clicked. The proxy belongs to the grid.
QSortFilterProxyModel* SetUpGrid(QTableView& grid, QAbstractItemModel* model, HeadingClick click);

// Back to the model's own order, as after new figures.
void ShowModelOrder(QTableView& grid);

// Makes `column` wide enough for `sample`, the widest value of the column, and
// for its heading, with room beside the heading for the sort mark unless
// `roomForMark` is false (a one-character heading fits beside it anyway).
void SizeGridColumn(QTableView& grid, int column, const QString& sample, bool roomForMark = true);

// Every column of `rows` as wide as its widest value and its heading, so no
// figure is cut.
void SizeGridColumns(QTableView& grid, const GridRows& rows);

// The whole width of the grid's columns, its frame and its scroll bar.
int GridFullWidth(const QTableView& grid);

}  // namespace radar
