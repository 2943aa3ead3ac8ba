#pragma once

#include "core/analysis_period.h"
#include "standard_boards.h"
#include "table_computation.h"

#include "ui/radar_dialog.h"

#include <QPointer>
#include <optional>

class QAction;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTableView;
class QTreeWidget;
class QTreeWidgetItem;

namespace radar {

class ClockStatusBar;
class GridRowsModel;
class HtmlView;
class RadarState;
class ReportPane;
class TFormCalendari;
class TFormTabelleView;
class TimedWork;

// The tables' computations: for a stored table, each row's current and longest
// delay and frequency over the period for the chosen sorte; beside them the
// three standard boards. A selection in the tree computes at once; the result
// goes to the grid, the text and the page the user keeps switched on, as
// radar-cli writes them for the same period.
class TFormTabelle : public RadarDialog {
    Q_OBJECT

  public:
    // `viewer` shows the table last selected; it goes with this window while
    // both live, so it can be used beside it while this one is modal.
    TFormTabelle(RadarState& state, TFormCalendari* periodWindow, TFormTabelleView* viewer,
                 QWidget* mainWindow = nullptr);
    ~TFormTabelle() override;

    QTreeWidget* Tree() const { return tv_; }
    QTableView* Grid() const { return resultGrid_; }
    ReportPane* Text() const { return reportPane_; }
    HtmlView* Page() const { return pageView_; }
    QTabWidget* Pages() const { return pages_; }
    QLabel* GridCaption() const { return gridCaption_; }
    ClockStatusBar* StatusBar() const { return statusBar_; }
    // The sorte chosen, 1 (Estratto) .. 5 (Cinquina).
    int Sorte() const;

  private:
    void BuildControls();
    QWidget* BuildLeftPanel();
    QWidget* BuildResultPanel();
    void ApplyTexts() override;
    void Shown() override;

    void FillTree();
    // Computes what `item` stands for: a board, a table, or nothing for a root.
    void Compute(QTreeWidgetItem* item, TimedWork& work);
    void ComputeTableRecord(int record, TimedWork& work);
    // Writes the last result to the outputs switched on.
    void WriteOutputs();
    void ShowOutputTabs();
    void SelectSorte(int sorte);

    void TVChange(QTreeWidgetItem* current);
    void CalcoloTabellaClick();
    void ImpostaPeriodoClick();
    void OutputChanged();
    void SorteChanged();
    void SplitterMoved();
    void VediTabellaClick();

    RadarState& state_;
    QPointer<TFormCalendari> periodWindow_;
    QPointer<TFormTabelleView> viewer_;
    QPointer<QWidget> viewerOwner_;

    // The last result: a board over the period it was computed for, or a table.
    std::optional<Board> board_;
    AnalysisPeriod boardPeriod_;
    std::optional<TableComputation> table_;

    QSplitter* splitter_ = nullptr;
    QTreeWidget* tv_ = nullptr;
    QTreeWidgetItem* standardRoot_ = nullptr;
    QTreeWidgetItem* tablesRoot_ = nullptr;
    QAction* viewAction_ = nullptr;
    QLabel* tableTitle_ = nullptr;
    QGroupBox* preferences_ = nullptr;
    QCheckBox* checkGrid_ = nullptr;
    QCheckBox* checkTxt_ = nullptr;
    QCheckBox* checkHtml_ = nullptr;
    QGroupBox* groupCombinazione_ = nullptr;
    QButtonGroup* sorteButtons_ = nullptr;
    QLabel* calculationLabel_ = nullptr;
    QPushButton* calculateButton_ = nullptr;
    QPushButton* periodButton_ = nullptr;
    QLabel* gridCaption_ = nullptr;
    QTabWidget* pages_ = nullptr;
    QTableView* resultGrid_ = nullptr;
    GridRowsModel* gridModel_ = nullptr;
    ReportPane* reportPane_ = nullptr;
    HtmlView* pageView_ = nullptr;
    ClockStatusBar* statusBar_ = nullptr;
};

}  // namespace radar
