/*
 * Shows one stored table, read-only, in a grid sized to its measured block. The constructor builds
 * the grid and the close button. ShowTable then measures the table with MeasureTable, fills one
 * centred item per cell, numbers the headings with NumberedHeadings and shrinks the dialog to fit.
 */
#include "table_view_window.h"

#include "core/radar_state.h"
#include "table_measure.h"
#include "ui/widget_makers.h"

#include <QHBoxLayout>
#include <QLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace radar {

namespace {

// Smallest sizes in pixels; BuildControls raises the row height and cell width when the font needs
// more.
constexpr int RowHeight = 15;
constexpr int ColumnWidth = 28;
constexpr int HeadingColumnWidth = 40;

}  // namespace

// A count of 0 or less gives an empty list, which leaves an empty block without headings.
QStringList NumberedHeadings(int count) {
    QStringList headings;
    for (int k = 1; k <= count; ++k) {
        headings.append(QString::number(k));
    }
    return headings;
}

TFormTabelleView::TFormTabelleView(RadarState& state, QWidget* owner)
    : RadarDialog(state.SettingsFile(), QStringLiteral("FormTabelleView"), owner) {
    // Widgets come first, because ApplyTexts sets the close button's text.
    BuildControls();
    ApplyTexts();
    KeepPlacement();
}

void TFormTabelleView::BuildControls() {
    tableGrid_ = new QTableWidget(this);
    tableGrid_->setObjectName(QStringLiteral("Grid1"));
    tableGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableGrid_->setWordWrap(false);
    // No scroll bars, since ShowTable sizes the window to hold the whole table.
    tableGrid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableGrid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Two digits must fit a cell whatever the font, so the rows and columns
    // grow with it from their usual size.
    const QFontMetrics metrics = tableGrid_->fontMetrics();
    // Example: a font 16 pixels high gives max(15, 18) = 18, while a small font keeps 15.
    const int rowHeight = std::max(RowHeight, metrics.height() + 2);
    const int columnWidth =
        std::max(ColumnWidth, metrics.horizontalAdvance(QStringLiteral("00")) + 8);
    // The cells share out the window's room, so the table fills a window the
    // user makes larger.
    for (QHeaderView* header : {tableGrid_->horizontalHeader(), tableGrid_->verticalHeader()}) {
        header->setSectionResizeMode(QHeaderView::Stretch);
        header->setMinimumSectionSize(1);
        header->setHighlightSections(false);
    }
    // ShowTable reads these default sizes back to work out the grid's minimum size.
    tableGrid_->horizontalHeader()->setDefaultSectionSize(columnWidth);
    tableGrid_->horizontalHeader()->setFixedHeight(rowHeight);
    tableGrid_->verticalHeader()->setDefaultSectionSize(rowHeight);
    tableGrid_->verticalHeader()->setFixedWidth(HeadingColumnWidth);
    tableGrid_->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);

    closeButton_ = MakeButton(this, QStringLiteral("CloseButton"), this, &QDialog::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(closeButton_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tableGrid_, 1);
    layout->addLayout(buttons);
}

void TFormTabelleView::ApplyTexts() {
    closeButton_->setText(tr("Chiudi"));
}

void TFormTabelleView::ShowTable(const TableRecord& table) {
    // An empty first cell measures 0 x 0 and leaves an empty grid under the table's name.
    const TableSize size = MeasureTable(table.cells);
    setWindowTitle(table.TrimmedDescription());
    // clear drops the previous table's items and header labels before the new counts are set.
    tableGrid_->clear();
    tableGrid_->setRowCount(size.rows);
    tableGrid_->setColumnCount(size.columns);
    tableGrid_->setVerticalHeaderLabels(NumberedHeadings(size.rows));
    tableGrid_->setHorizontalHeaderLabels(NumberedHeadings(size.columns));
    for (int row = 0; row < size.rows; ++row) {
        for (int column = 0; column < size.columns; ++column) {
            // Every cell inside the measured block is above 0, but numbers are shown as stored,
            // with no upper limit.
            const int number = table.cells[std::size_t(row)][std::size_t(column)];
            auto* item = new QTableWidgetItem(QString::number(number));
            item->setTextAlignment(Qt::AlignCenter);
            tableGrid_->setItem(row, column, item);
        }
    }
    // The grid never smaller than its cells at their usual size, and the
    // window sized to the table it shows: whole, without room to spare.
    const int frame = 2 * tableGrid_->frameWidth();
    // Example: 3 columns of 28 pixels and a 1-pixel frame give 40 + 84 + 2 = 126 pixels wide.
    const QSize cells(
        HeadingColumnWidth + size.columns * tableGrid_->horizontalHeader()->defaultSectionSize() +
            frame,
        tableGrid_->horizontalHeader()->height() +
            size.rows * tableGrid_->verticalHeader()->defaultSectionSize() + frame);
    tableGrid_->setMinimumSize(cells);
    // The layout must take in the new minimum first, or minimumSizeHint would still reflect the
    // previous table.
    layout()->activate();
    resize(minimumSizeHint());
}

}  // namespace radar
