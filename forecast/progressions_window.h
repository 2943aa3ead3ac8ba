#pragma once

#include "betting_progression.h"

#include "core/grid_rows.h"
#include "ui/radar_dialog.h"

#include <array>

class QButtonGroup;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableView;

namespace radar {

class ClockStatusBar;
class GridRowsModel;
class RadarState;
class ReportPane;

// The betting progressions window: from the class, the numbers and bills per
// draw, the stakes and the target, the smallest stake per draw that would
// leave the required profit, as a table and as a fixed-column text.
class TFormProgressioni : public RadarDialog {
    Q_OBJECT

  public:
    explicit TFormProgressioni(RadarState& state, QWidget* mainWindow = nullptr);

    ReportPane* Text() const { return progressionText_; }

  private:
    void BuildControls();
    QWidget* BuildInputPage();
    QWidget* BuildTablePage();
    // Columns as wide as their figures and the table as wide as its columns.
    void SizeTable();
    QWidget* BuildTextPage();
    void ApplyTexts() override;
    QStringList Headings() const;
    ProgressionInput ReadInputs() const;

    void CalcolaClick();
    bool KeepComputing(int rowsDone);
    void ShowProgression(const Progression& progression);
    void ShowProblem(const QString& text);

    RadarState& state_;

    QTabWidget* pages_ = nullptr;
    QGroupBox* parameters_ = nullptr;
    QDoubleSpinBox* ritenuta_ = nullptr;
    QSpinBox* numbers_ = nullptr;
    QSpinBox* bills_ = nullptr;
    QSpinBox* draws_ = nullptr;
    QSpinBox* stake_ = nullptr;
    QSpinBox* step_ = nullptr;
    QSpinBox* profit_ = nullptr;
    QSpinBox* percent_ = nullptr;
    std::array<QLabel*, 6> labels_{};
    QGroupBox* classGroup_ = nullptr;
    std::array<QRadioButton*, 5> classButtons_{};
    QButtonGroup* classChoice_ = nullptr;
    QRadioButton* fixedOption_ = nullptr;
    QRadioButton* percentOption_ = nullptr;
    QLabel* profitLabel_ = nullptr;
    QLabel* percentLabel_ = nullptr;
    QPushButton* calcola_ = nullptr;
    QPushButton* chiudi_ = nullptr;
    QProgressBar* progress_ = nullptr;
    GridRowsModel* tableModel_ = nullptr;
    QTableView* progressionTable_ = nullptr;
    ReportPane* progressionText_ = nullptr;
    ClockStatusBar* statusBar_ = nullptr;
};

}  // namespace radar
