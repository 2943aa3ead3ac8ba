#pragma once

#include "core/draw_archive.h"
#include "core/drawn_numbers.h"
#include "core/settings.h"
#include "grid_view.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QPalette>

#include <array>
#include <vector>

namespace radar {

using NumberFlags = std::array<bool, HighestNumber + 1>;

// The draws grid: date, the six numbers, sum, average, even and odd count.
// The cells of selected numbers wear those numbers' colours.
class DrawsTableModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    enum Column {
        DateColumn = 0,
        FirstNumberColumn = 1,
        SumColumn = FirstNumberColumn + NumbersPerDraw,
        AverageColumn,
        EvenColumn,
        OddColumn,
        ColumnCount
    };

    explicit DrawsTableModel(QObject* parent = nullptr);

    void SetRows(const DrawArchive& archive, const std::vector<DrawFigures>& figures);
    void SetSelectedNumbers(const NumberFlags& selected);
    // System colours are taken from `palette` (the grid's own).
    void SetNumberColors(const NumberColors& colors, const QPalette& palette);
    const NumberFlags& SelectedNumbers() const { return selected_; }
    // The header texts follow the language in force.
    void RetranslateHeaders();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    // The date both as shown and as a day number, to sort by.
    struct Row {
        DayNumber day = 0;
        QString date;
        DrawFigures figures;
    };

    int NumberAt(const QModelIndex& index) const;
    void RepaintNumbers();

    std::vector<Row> rows_;
    QStringList headings_;
    NumberFlags selected_{};
    std::array<QColor, HighestNumber + 1> textColors_{};
    std::array<QColor, HighestNumber + 1> backColors_{};
};

// The pairs grid: date, the six numbers, an empty column, then one figure for
// each of the 15 pairs of positions.
class PairsTableModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    enum Column {
        DateColumn = 0,
        FirstNumberColumn = 1,
        GapColumn = FirstNumberColumn + NumbersPerDraw,
        FirstPairColumn,
        ColumnCount = FirstPairColumn + PositionPairCount
    };

    explicit PairsTableModel(QObject* parent = nullptr);

    void SetRows(const DrawArchive& archive, const std::vector<DrawFigures>& figures,
                 PairFigure figure);
    PairFigure Figure() const { return figure_; }
    void RetranslateHeaders();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    struct Row {
        DayNumber day = 0;
        QString date;
        std::array<int, NumbersPerDraw> numbers{};
        std::array<int, PositionPairCount> pairs{};
    };

    std::vector<Row> rows_;
    PairFigure figure_ = PairFigure::SumsOutside42;
    QStringList headings_;
};

}  // namespace radar
