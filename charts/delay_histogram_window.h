#pragma once

#include "chart_window_parts.h"
#include "delay_histogram.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;

namespace radar {

class NumberButtonGrid;

// "Grafico Frequenza Ritardi": for one number over the analysis period, how
// often it came out after a gap of 1, 2, 3 ... draws, with the curve
// Y = a + b/X + c/X² fitted to it and the summary against a fair draw.
class TFormGraficoFrequenza : public ChartWindow {
    Q_OBJECT

  public:
    // The statistics fields, in the order they stand.
    enum Field {
        TotalDraws,
        TotalExits,
        HistoricalDelay,
        CurrentDelay,
        EffectiveRate,
        TheoreticalRate,
        Difference,
        Band,
        FieldCount
    };

    explicit TFormGraficoFrequenza(RadarState& state, TPrintDlg* printer = nullptr,
                                   QWidget* mainWindow = nullptr);

    NumberButtonGrid* Numbers() const { return numbers_; }
    QLineEdit* StatisticField(Field field) const { return fields_[field]; }
    QListWidget* HistogramList() const { return list_; }
    // The last computation; number 0 until the first.
    const DelayHistogram& Histogram() const { return histogram_; }

  private:
    void BuildControls();
    QWidget* BuildSelectionPage();
    QWidget* BuildStatisticsPage();
    QWidget* BuildFormulaPage();
    void ApplyTexts() override;
    void CursorMoved() override;

    void NumberClicked(int number);
    void Compute(int number);
    void ShowStatistics();
    void ShowFormula();
    HistogramLook Look() const;
    void Redraw();

    DelayHistogram histogram_;

    QTabWidget* tabs_ = nullptr;
    NumberButtonGrid* numbers_ = nullptr;
    QCheckBox* staircase_ = nullptr;
    QCheckBox* background_ = nullptr;
    QCheckBox* points_ = nullptr;
    QCheckBox* line_ = nullptr;
    QCheckBox* fairCurve_ = nullptr;
    std::array<QLabel*, FieldCount> fieldLabels_{};
    std::array<QLineEdit*, FieldCount> fields_{};
    QListWidget* list_ = nullptr;
    QLabel* formula_ = nullptr;
    QLabel* coefficientA_ = nullptr;
    QLabel* coefficientB_ = nullptr;
    QLabel* coefficientC_ = nullptr;
    QLabel* reliability_ = nullptr;
};

}  // namespace radar
