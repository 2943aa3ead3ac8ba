/*
 * Two table models feed the draws grid and the pairs grid from per-draw figures. Each SetRows call
 * resets its model and copies one row per draw. Each row keeps the date as text for display and as
 * a day number that GridSortRole returns, so sorting by date follows the calendar. The draws model
 * also holds a per-number selection and a colour pair per number, and changing either repaints
 * only the number cells through RepaintNumbers. Header texts are cached and rebuilt by
 * RetranslateHeaders, which tells views that the whole horizontal header changed.
 */
#include "drawn_numbers_models.h"

#include "number_button_grid.h"

#include "skin.h"

namespace radar {

namespace {

// As an int, which every Qt 6 delegate reads.
constexpr int Centred = Qt::AlignCenter;
constexpr int RightAligned = Qt::AlignRight | Qt::AlignVCenter;

// NumberAt yields 0 for cells outside the number columns, so this check keeps 0, and anything
// above HighestNumber, from indexing the selection and colour arrays.
bool IsNumber(int number) {
    return number >= 1 && number <= HighestNumber;
}

// Maps a grid column onto a position in the draw: with FirstNumberColumn 1, column 3 reads
// numbers[2]. Callers must pass a column inside the number columns, because nothing is checked
// here.
int NumberCell(const std::array<int, NumbersPerDraw>& numbers, int column, int firstColumn) {
    return numbers[static_cast<std::size_t>(column - firstColumn)];
}

}  // namespace

DrawsTableModel::DrawsTableModel(QObject* parent)
    : QAbstractTableModel(parent), headings_(DrawFiguresHeadings()) {}

void DrawsTableModel::SetRows(const DrawArchive& archive, const std::vector<DrawFigures>& figures) {
    // The begin/end reset pair brackets the swap, so attached views drop their old rows and reread
    // everything, including the row count.
    beginResetModel();
    rows_.clear();
    rows_.reserve(figures.size());
    for (const DrawFigures& draw : figures) {
        // Each date is looked up in the archive once per fill, not on every paint.
        rows_.push_back(Row{archive.DrawDay(draw.index), archive.DrawDateText(draw.index), draw});
    }
    endResetModel();
}

void DrawsTableModel::SetSelectedNumbers(const NumberFlags& selected) {
    selected_ = selected;
    RepaintNumbers();
}

void DrawsTableModel::SetNumberColors(const NumberColors& colors, const QPalette& palette) {
    for (int n = 1; n <= HighestNumber; ++n) {
        // The arrays are indexed by the number itself, so slot 0 stays unused and number n lives
        // at slot n.
        const auto slot = static_cast<std::size_t>(n);
        // A selected number must show even in colours that look like any other cell's.
        const ButtonFace face = PickedNumberFace(colors[slot], palette);
        textColors_[slot] = face.text;
        backColors_[slot] = face.background;
    }
    RepaintNumbers();
}

void DrawsTableModel::RetranslateHeaders() {
    headings_ = DrawFiguresHeadings();
    // Only the header texts change, so the rows need no reset.
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

int DrawsTableModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: only the invisible root has children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int DrawsTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

int DrawsTableModel::NumberAt(const QModelIndex& index) const {
    const int column = index.column();
    // The date, sum, average, even and odd columns hold no number. The 0 marks that case, and
    // IsNumber rejects it before any array lookup.
    if (column < FirstNumberColumn || column >= SumColumn) {
        return 0;
    }
    return NumberCell(rows_[static_cast<std::size_t>(index.row())].figures.numbers, column,
                      FirstNumberColumn);
}

QVariant DrawsTableModel::data(const QModelIndex& index, int role) const {
    // Rejects invalid indexes and child indexes, so the row looked up below lies within rows_.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    const int column = index.column();
    switch (role) {
        case Qt::DisplayRole:
        // Display and sort roles fall through to the column switch below. They differ only where a
        // column sorts by something other than its text.
        case GridSortRole:
            break;
        case Qt::TextAlignmentRole:
            // The date and the columns from EvenColumn on are centred. The numbers, sum and
            // average are right-aligned.
            return column == DateColumn || column >= EvenColumn ? Centred : RightAligned;
        case Qt::BackgroundRole:
        case Qt::ForegroundRole: {
            const int number = NumberAt(index);
            // Non-number cells and unselected numbers return an empty variant, which leaves the
            // view's default colours.
            if (!IsNumber(number) || !selected_[static_cast<std::size_t>(number)]) {
                return {};
            }
            const auto& colors = role == Qt::BackgroundRole ? backColors_ : textColors_;
            return colors[static_cast<std::size_t>(number)];
        }
        default:
            return {};
    }
    const bool display = role == Qt::DisplayRole;
    switch (column) {
        case DateColumn:
            // Sorting by the day number keeps the rows in calendar order, which sorting by the
            // date text might not.
            return display ? QVariant(row.date) : QVariant(row.day);
        case SumColumn:
            return row.figures.sum;
        case AverageColumn:
            // The average is shown as formatted text but sorts by its raw value.
            return display ? QVariant(AverageText(row.figures.Average()))
                           : QVariant(row.figures.Average());
        case EvenColumn:
            return row.figures.even;
        case OddColumn:
            return row.figures.odd;
        default:
            // Every remaining column is a number column.
            return NumberAt(index);
    }
}

QVariant DrawsTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    // The same headings as radar-cli's listing of the draws.
    return headings_.value(section);
}

void DrawsTableModel::RepaintNumbers() {
    // With no rows, index(rowCount() - 1, ...) would be invalid, so nothing is signalled. The
    // range covers only the number columns and names just the two colour roles, so views need not
    // refresh the text.
    if (!rows_.empty()) {
        Q_EMIT dataChanged(index(0, FirstNumberColumn), index(rowCount() - 1, SumColumn - 1),
                           {Qt::BackgroundRole, Qt::ForegroundRole});
    }
}

PairsTableModel::PairsTableModel(QObject* parent)
    : QAbstractTableModel(parent), headings_(PairFiguresHeadings()) {}

void PairsTableModel::SetRows(const DrawArchive& archive, const std::vector<DrawFigures>& figures,
                              PairFigure figure) {
    beginResetModel();
    figure_ = figure;
    rows_.clear();
    rows_.reserve(figures.size());
    for (const DrawFigures& draw : figures) {
        // The pair figures are computed once per fill for the chosen figure. figure_ is stored so
        // that Figure() can report it and a later refill can reuse it.
        rows_.push_back(Row{archive.DrawDay(draw.index), archive.DrawDateText(draw.index),
                            draw.numbers, PairFigures(figure, draw.numbers)});
    }
    endResetModel();
}

void PairsTableModel::RetranslateHeaders() {
    headings_ = PairFiguresHeadings();
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

int PairsTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int PairsTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PairsTableModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    const int column = index.column();
    if (role == Qt::TextAlignmentRole) {
        // Only the date is centred; the numbers and pair figures are right-aligned.
        return column == DateColumn ? Centred : RightAligned;
    }
    if (role != Qt::DisplayRole && role != GridSortRole) {
        return {};
    }
    if (column == DateColumn) {
        return role == Qt::DisplayRole ? QVariant(row.date) : QVariant(row.day);
    }
    // The columns between the date and the gap are number positions.
    if (column < GapColumn) {
        return NumberCell(row.numbers, column, FirstNumberColumn);
    }
    if (column > GapColumn) {
        // FirstPairColumn is GapColumn + 1, so the first column after the gap reads pairs[0].
        return row.pairs[static_cast<std::size_t>(column - FirstPairColumn)];
    }
    // The gap column itself is always empty.
    return {};
}

QVariant PairsTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    // radar-cli's headings, with the empty column between numbers and pairs.
    if (section < GapColumn) {
        return headings_.value(section);
    }
    // headings_ has no entry for the gap, so sections after it shift back by one. Section
    // FirstPairColumn reads headings_[GapColumn], the heading right after the last number, and the
    // gap itself gets an empty title.
    return section > GapColumn ? headings_.value(section - 1) : QString();
}

}  // namespace radar
