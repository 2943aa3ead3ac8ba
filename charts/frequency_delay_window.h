#pragma once

#include "chart_window_parts.h"
#include "frequency_delay_chart.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace radar {

// "Grafici": the latest draws of the archive as a scatter of numbers against
// their age, with a line across the plot for each number whose frequency, or
// longest delay, in that stretch meets the threshold.
class TFormGrafici : public ChartWindow {
    Q_OBJECT

  public:
    explicit TFormGrafici(RadarState& state, TPrintDlg* printer = nullptr,
                          QWidget* mainWindow = nullptr);

    // The last computation; empty (lastDraw 0) until the first.
    const FrequencyDelayChart& Chart() const { return chart_; }

  private:
    void BuildControls();
    void ApplyTexts() override;
    void CursorMoved() override;
    // The legend lines beside the threshold, for the chosen mode and the last
    // computation.
    void ShowExplanations();

    NumberLineMode Mode() const;
    void Compute();
    void SpinChanged();
    // The draw the cursor's ages count back from.
    int LastDraw() const;

    FrequencyDelayChart chart_;

    QPushButton* calcola_ = nullptr;
    QLabel* cyclesLabel_ = nullptr;
    QSpinBox* cycles_ = nullptr;
    QRadioButton* frequencies_ = nullptr;
    QRadioButton* delays_ = nullptr;
    QCheckBox* background_ = nullptr;
    QSpinBox* threshold_ = nullptr;
    QLabel* offset_ = nullptr;
    QLabel* equalLabel_ = nullptr;
    QLabel* aboveLabel_ = nullptr;
    QLabel* maximumLabel_ = nullptr;
};

}  // namespace radar
