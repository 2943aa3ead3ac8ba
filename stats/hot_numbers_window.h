#pragma once

#include "number_figures.h"

#include "ui/radar_dialog.h"

#include <QPointer>
#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableView;

namespace radar {

class ClockStatusBar;
class GridRowsModel;
class NumberButtonGrid;
class RadarState;
class TFormCalendari;

// The hot, warm and cold numbers: each number's delays and frequency, its
// presences in the last eight cycles of seven draws, and which numbers come
// out with, or a chosen number of draws after, a number pressed on the grid.
// Every tab shows the period in force when the window was shown or its period
// last set; the grids hold what radar-cli writes for the same period.
class TFormCaldi : public RadarDialog {
    Q_OBJECT

  public:
    TFormCaldi(RadarState& state, TFormCalendari* periodWindow, QWidget* mainWindow = nullptr);

    QTabWidget* Pages() const { return pages_; }
    QTableView* AnalysisGridView() const { return analysisGrid_; }
    QTableView* CycleGridView() const { return cycleGrid_; }
    QTableView* FollowGridView() const { return followGrid_; }
    NumberButtonGrid* NumberGrid() const { return numberGrid_; }
    ClockStatusBar* StatusBar() const { return statusBar_; }
    // The number whose follows are shown; 0 before the first click.
    int PressedNumber() const { return pressed_; }

  private:
    void BuildControls();
    QWidget* BuildAnalysisPage();
    QWidget* BuildCyclePage();
    QWidget* BuildFollowPage();
    void ApplyTexts() override;
    void Shown() override;

    // Every tab for the period in force.
    void ShowPeriodFigures();
    // The follow matrix for the period in force with the distance and the
    // "assoluto" choice on the third tab.
    void ComputeFollowMatrix();
    // The pressed number's row of the follow matrix, or nothing.
    void ShowFollowRow();
    void ShowFollowFrequency();
    // Each column as wide as its widest figure and heading.
    void SizeGrids();

    void NumberClick(int number);
    void DistanceChange();
    void AbsoluteClick();
    void ImpostaPeriodoClick();

    RadarState& state_;
    QPointer<TFormCalendari> periodWindow_;

    std::optional<FollowAnalysis> follows_;
    int pressed_ = 0;

    QTabWidget* pages_ = nullptr;
    QTableView* analysisGrid_ = nullptr;
    GridRowsModel* analysisModel_ = nullptr;
    QLabel* fairDrawNote_ = nullptr;
    QTableView* cycleGrid_ = nullptr;
    GridRowsModel* cycleModel_ = nullptr;
    NumberButtonGrid* numberGrid_ = nullptr;
    QSpinBox* distanceSpin_ = nullptr;
    QCheckBox* absoluteBox_ = nullptr;
    QLabel* lfrequenza_ = nullptr;
    QTableView* followGrid_ = nullptr;
    GridRowsModel* followModel_ = nullptr;
    QPushButton* periodButton_ = nullptr;
    ClockStatusBar* statusBar_ = nullptr;
};

}  // namespace radar
