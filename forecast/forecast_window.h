#pragma once

#include "forecast_method.h"

#include "core/analysis_period.h"
#include "core/grid_rows.h"
#include "ui/radar_dialog.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QModelIndex;
class QRadioButton;
class QTabWidget;
class QTableView;
class QToolBox;

namespace radar {

class ClockStatusBar;
class DrawArchive;
class ForecastDrawListModel;
class RadarState;
class ReportPane;

// The draw list's column holding the draw's archive index.
inline constexpr int ForecastDrawIndexColumn = 7;

// The forecasts window: a click on a draw of the list applies the selected
// method to it and writes the forecast with the method's back-test over the
// period up to that draw.
class TFormPrevisioni : public RadarDialog {
    Q_OBJECT

  public:
    // The sections of the side bar, in order.
    enum Section { DrawsSection, MethodsSection, SettingsSection };

    explicit TFormPrevisioni(RadarState& state, QWidget* mainWindow = nullptr);
    ~TFormPrevisioni() override;

    QToolBox* SideBar() const { return sideBar_; }
    QTableView* DrawList() const { return drawList_; }
    QRadioButton* MethodButton(int method) const;
    QCheckBox* FullReportBox() const { return checkFullReport_; }
    QCheckBox* StopOnHitBox() const { return checkTutte_; }
    QCheckBox* ChanceBox() const { return checkCaso_; }
    QLabel* Panel() const { return noForecastNote_; }
    // Says that the bold draws are the ones the chosen method gives a forecast on.
    QLabel* FiringNote() const { return firingNote_; }
    ReportPane* Report() const { return reportPane_; }
    ClockStatusBar* StatusBar() const { return statusBar_; }
    // The draw last clicked; 0 before the first click.
    int ChosenDraw() const { return chosenDraw_; }
    // The method the radio group selects, 1..3, or 0 for none.
    int SelectedMethod() const;
    ForecastOptions Options() const;

  private:
    void BuildControls();
    QWidget* BuildDrawsSection();
    QWidget* BuildMethodsSection();
    QWidget* BuildSettingsSection();
    void ApplyTexts() override;
    void Shown() override;
    QStringList DrawHeadings() const;
    void FillDrawList();
    // Marks the draws the selected method fires on.
    void MarkFiringDraws();
    void SizeDrawList();
    void ReadSettings();
    void WriteSettings();

    void DrawListClick(const QModelIndex& index);
    // Applies `method` to the chosen draw and shows the report.
    void ApplyMethod(int method);

    RadarState& state_;
    int chosenDraw_ = 0;
    // What the draw list was filled from, to notice a new period or draw.
    AnalysisPeriod filledPeriod_;
    int filledDrawCount_ = 0;

    QToolBox* sideBar_ = nullptr;
    ForecastDrawListModel* drawModel_ = nullptr;
    QTableView* drawList_ = nullptr;
    QLabel* firingNote_ = nullptr;
    QGroupBox* methods_ = nullptr;
    QButtonGroup* methodGroup_ = nullptr;
    QCheckBox* checkFullReport_ = nullptr;
    QCheckBox* checkTutte_ = nullptr;
    QCheckBox* checkCaso_ = nullptr;
    QLabel* noForecastNote_ = nullptr;
    QTabWidget* pages_ = nullptr;
    ReportPane* reportPane_ = nullptr;
    ClockStatusBar* statusBar_ = nullptr;
};

}  // namespace radar
