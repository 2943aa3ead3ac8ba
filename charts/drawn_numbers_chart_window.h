#pragma once

#include "chart_plot.h"
#include "chart_window_parts.h"

class QCheckBox;
class QPushButton;

namespace radar {

// "Grafico estrazioni": one distribution as a red line with points: how often
// each number came out in the analysis period, how often each sum of a
// draw's numbers occurred, or how many of all combinations have each sum.
class TFormGraficoEstratti : public ChartWindow {
    Q_OBJECT

  public:
    explicit TFormGraficoEstratti(RadarState& state, TPrintDlg* printer = nullptr,
                                  QWidget* mainWindow = nullptr);

  private:
    void BuildControls();
    void ApplyTexts() override;
    void Show(DrawnChartKind kind);

    QCheckBox* background_ = nullptr;
    QCheckBox* points_ = nullptr;
    QCheckBox* line_ = nullptr;
    QCheckBox* staircase_ = nullptr;
    QPushButton* numbers_ = nullptr;
    QPushButton* sums_ = nullptr;
    QPushButton* sumCurve_ = nullptr;
    DrawnChartKind shown_ = DrawnChartKind::Numbers;
};

}  // namespace radar
