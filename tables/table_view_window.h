#pragma once

#include "table_file.h"

#include "ui/radar_dialog.h"

class QPushButton;
class QTableWidget;

namespace radar {

class RadarState;

// "1" .. "count": the headings of a table's rows and columns.
QStringList NumberedHeadings(int count);

// A stored table at a glance: its used block, row by row, under the table's
// name. Filled by the tables window each time a table is selected there and
// shown, not modally, beside it.
class TFormTabelleView : public RadarDialog {
    Q_OBJECT

  public:
    explicit TFormTabelleView(RadarState& state, QWidget* owner = nullptr);

    void ShowTable(const TableRecord& table);

    QTableWidget* Grid() const { return tableGrid_; }

  private:
    void BuildControls();
    void ApplyTexts() override;

    QTableWidget* tableGrid_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

}  // namespace radar
