#include "table_view_window.h"

#include "core/radar_state.h"
#include "table_measure.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace radar {

namespace {

constexpr int RowHeight = 15;
constexpr int ColumnWidth = 28;
constexpr int HeadingColumnWidth = 40;

}  // namespace

QStringList NumberedHeadings(int count) {
    QStringList headings;
    for (int k = 1; k <= count; ++k) {
        headings.append(QString::number(k));
    }
    return headings;
}

TFormTabelleView::TFormTabelleView(RadarState& state, QWidget* owner)
    : RadarDialog(state.SettingsFile(), QStringLiteral("FormTabelleView"), owner) {
    BuildControls();
    ApplyTexts();
    KeepPlacement();
}

void TFormTabelleView::BuildControls() {
    grid1_ = new QTableWidget(this);
    grid1_->setObjectName(QStringLiteral("Grid1"));
    grid1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid1_->setWordWrap(false);
    grid1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Two digits must fit a cell whatever the font, so the rows and columns
    // grow with it from their usual size.
    const QFontMetrics metrics = grid1_->fontMetrics();
    const int rowHeight = std::max(RowHeight, metrics.height() + 2);
    const int columnWidth =
        std::max(ColumnWidth, metrics.horizontalAdvance(QStringLiteral("00")) + 8);
    for (QHeaderView* header : {grid1_->horizontalHeader(), grid1_->verticalHeader()}) {
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setMinimumSectionSize(1);
        header->setHighlightSections(false);
    }
    grid1_->horizontalHeader()->setDefaultSectionSize(columnWidth);
    grid1_->horizontalHeader()->setFixedHeight(rowHeight);
    grid1_->verticalHeader()->setDefaultSectionSize(rowHeight);
    grid1_->verticalHeader()->setFixedWidth(HeadingColumnWidth);
    grid1_->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);

    closeButton_ = new QPushButton(this);
    closeButton_->setObjectName(QStringLiteral("CloseButton"));
    closeButton_->setAutoDefault(false);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(closeButton_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid1_, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addStretch(1);
    layout->addLayout(buttons);
}

void TFormTabelleView::ApplyTexts() {
    closeButton_->setText(tr("Chiudi"));
}

void TFormTabelleView::ShowTable(const TableRecord& table) {
    const TableSize size = MeasureTable(table.cells);
    setWindowTitle(table.TrimmedDescription());
    grid1_->clear();
    grid1_->setRowCount(size.rows);
    grid1_->setColumnCount(size.columns);
    grid1_->setVerticalHeaderLabels(NumberedHeadings(size.rows));
    grid1_->setHorizontalHeaderLabels(NumberedHeadings(size.columns));
    for (int row = 0; row < size.rows; ++row) {
        for (int column = 0; column < size.columns; ++column) {
            const int number = table.cells[std::size_t(row)][std::size_t(column)];
            auto* item = new QTableWidgetItem(QString::number(number));
            item->setTextAlignment(Qt::AlignCenter);
            grid1_->setItem(row, column, item);
        }
    }
    // The grid as large as its cells, no more: the window shows the table whole.
    const int frame = 2 * grid1_->frameWidth();
    grid1_->setFixedSize(HeadingColumnWidth +
                             size.columns * grid1_->horizontalHeader()->defaultSectionSize() +
                             frame,
                         grid1_->horizontalHeader()->height() +
                             size.rows * grid1_->verticalHeader()->defaultSectionSize() + frame);
}

}  // namespace radar
