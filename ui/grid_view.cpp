/*
 * Backs the program's read-only grids: GridRowsModel serves a GridRows table of cell texts and
 * sort keys to Qt views, and the free functions connect a QTableView to such a model through a
 * sorting proxy and size its columns. SetUpGrid comes first, since ShowModelOrder looks for the
 * proxy it installs and the sizing functions read the headings back through the grid's model.
 * Sorting always goes by GridSortRole, so each cell's sort key, not its text, decides the order.
 */
#include "grid_view.h"

#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QTableView>

namespace radar {

namespace {

// Pixels added to the text width of a column's widest value, so values do not touch the column
// edges.
constexpr int CellPadding = 8;

}  // namespace

// Rows and headings are replaced together inside a model reset, so attached views re-read both
// counts instead of patching rows.
void GridRowsModel::SetRows(GridRows rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

// A different heading count changes the column count, which needs a full reset; with the same
// count only the header texts changed, so views keep their rows.
void GridRowsModel::SetHeadings(const QStringList& headings) {
    if (headings.size() != rows_.headings.size()) {
        beginResetModel();
        rows_.headings = headings;
        endResetModel();
        return;
    }
    rows_.headings = headings;
    // With no headings there is no section range to announce: the last section would be -1.
    if (!headings.isEmpty()) {
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, static_cast<int>(headings.size()) - 1);
    }
}

int GridRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.rows.size());
}

int GridRowsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.headings.size());
}

// Checks the row's own length as well as the grid's bounds, because a row may hold fewer cells
// than there are headings; a missing cell shows empty.
QVariant GridRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return {};
    }
    const GridRow& row = rows_.rows[static_cast<std::size_t>(index.row())];
    if (static_cast<std::size_t>(index.column()) >= row.size()) {
        return {};
    }
    const GridCell& cell = row[static_cast<std::size_t>(index.column())];
    // Every cell is centred; GridSortRole gives the key the proxy compares, and any other role
    // gives nothing.
    switch (role) {
        case Qt::DisplayRole:
            return cell.text;
        case GridSortRole:
            return cell.sortKey;
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        default:
            return {};
    }
}

// Only horizontal display text comes from the headings; vertical sections and other roles fall
// back to the base class.
QVariant GridRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < rows_.headings.size()) {
        return rows_.headings.at(section);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

QSortFilterProxyModel* SetUpGrid(QTableView& grid, QAbstractItemModel* model, HeadingClick click) {
    auto* proxy = new QSortFilterProxyModel(&grid);
    // The sort role is set before the source model, so the proxy never orders by display text.
    proxy->setSortRole(GridSortRole);
    proxy->setSourceModel(model);
    grid.setModel(proxy);
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid.setSelectionBehavior(QAbstractItemView::SelectRows);
    grid.setWordWrap(false);
    grid.verticalHeader()->hide();
    grid.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Row height is the font height plus 4 pixels.
    grid.verticalHeader()->setDefaultSectionSize(grid.fontMetrics().height() + 4);
    QHeaderView* headings = grid.horizontalHeader();
    headings->setSectionsClickable(true);
    headings->setSortIndicatorShown(true);
    // Section -1 marks no column as sorted, and it must be set before sorting is enabled, because
    // enabling sorting sorts at once by the indicator's current section.
    headings->setSortIndicator(-1, Qt::AscendingOrder);
    if (click == HeadingClick::ToggleOrder) {
        grid.setSortingEnabled(true);
    } else {
        // The view's own sorting would toggle the order: it stays off.
        QObject::connect(headings, &QHeaderView::sectionClicked, proxy,
                         [proxy, headings](int column) {
                             // Each click sorts ascending and moves the mark to that column, so a
                             // second click on the same heading repeats the ascending order.
                             proxy->sort(column, Qt::AscendingOrder);
                             headings->setSortIndicator(column, Qt::AscendingOrder);
                         });
    }
    return proxy;
}

void ShowModelOrder(QTableView& grid) {
    if (auto* proxy = qobject_cast<QSortFilterProxyModel*>(grid.model())) {
        // Sorting by column -1 puts the proxy back in source order; the mark is cleared as well.
        proxy->sort(-1);
    }
    grid.horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
}

void SizeGridColumn(QTableView& grid, int column, const QString& sample, bool roomForMark) {
    const QHeaderView& header = *grid.horizontalHeader();
    const QString title = grid.model()->headerData(column, Qt::Horizontal).toString();
    const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    // Heading width is the title's text width plus the header margin on each side. For example, a
    // 40-pixel title with 3-pixel margins needs 46.
    int titled = header.fontMetrics().horizontalAdvance(title) + 2 * margin;
    if (roomForMark) {
        // What the styles take off the heading for the mark.
        titled += header.sizeHint().height() / 2 + 2 * margin;
    }
    // The wider of value and heading wins: with a 50-pixel sample the value needs 58, while the
    // 46-pixel heading plus a 20-pixel header's mark room (10 + 6) needs 62, so the column gets
    // 62.
    grid.setColumnWidth(
        column, std::max(grid.fontMetrics().horizontalAdvance(sample) + CellPadding, titled));
}

void SizeGridColumns(QTableView& grid, const GridRows& rows) {
    // The column count comes from the headings; rows shorter than a column are skipped, and the
    // widest value is the one with the most characters.
    for (int column = 0; column < rows.headings.size(); ++column) {
        QString widest;
        for (const GridRow& row : rows.rows) {
            const auto cell = static_cast<std::size_t>(column);
            if (cell < row.size() && row[cell].text.size() > widest.size()) {
                widest = row[cell].text;
            }
        }
        SizeGridColumn(grid, column, widest);
    }
}

// The header's length is the sum of its section widths; the scroll bar's extent is always added,
// whether or not the bar is showing.
int GridFullWidth(const QTableView& grid) {
    return grid.horizontalHeader()->length() + 2 * grid.frameWidth() +
           grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid);
}

}  // namespace radar
