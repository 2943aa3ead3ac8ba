/*
 * Shows three tabs of figures for the analysis period in force: each number's analysis, its cycle
 * frequencies, and the follow row of a number pressed on the button grid. ShowPeriodFigures
 * recomputes all three tabs, both while the window is built and on each showing or period change.
 * The distance spin box and the "assoluto" box recompute only the follow matrix. ShowFollowRow
 * then shows the pressed number's row, refreshes the frequency caption and resizes every grid's
 * columns to their new content. follows_ and pressed_ hold the follow tab's state between these
 * calls.
 */
#include "hot_numbers_window.h"

#include "core/radar_state.h"
#include "ui/busy_cursor.h"
#include "ui/clock_status_bar.h"
#include "ui/grid_view.h"
#include "ui/number_button_grid.h"
#include "ui/period_window.h"
#include "ui/widget_makers.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace radar {

namespace {

// Tab positions, used both to insert the pages and to name them in ApplyTexts.
constexpr int AnalysisPage = 0;
constexpr int CyclePage = 1;
constexpr int FollowPage = 2;
constexpr int ButtonColumns = 7;

QTableView* MakeGrid(QWidget* parent, const char* name, GridRowsModel* model) {
    auto* grid = new QTableView(parent);
    grid->setObjectName(QLatin1String(name));
    // A click on a heading of any of these grids toggles the order of its rows.
    SetUpGrid(*grid, model, HeadingClick::ToggleOrder);
    return grid;
}

}  // namespace

TFormCaldi::TFormCaldi(RadarState& state, TFormCalendari* periodWindow, QWidget* mainWindow)
    : RadarDialog(state.SettingsFile(), QStringLiteral("FormCaldi"), mainWindow),
      state_(state),
      periodWindow_(periodWindow) {
    BuildControls();
    // Runs before ShowPeriodFigures, while follows_ is still empty and no number is pressed, so
    // the caption is bare at first.
    ApplyTexts();
    // Computed once here as well, so the grids' columns are sized before the
    // placement is restored and the window is wide enough for them.
    ShowPeriodFigures();
    KeepPlacement();
}

void TFormCaldi::BuildControls() {
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("Pages"));
    pages_->insertTab(AnalysisPage, BuildAnalysisPage(), QString());
    pages_->insertTab(CyclePage, BuildCyclePage(), QString());
    pages_->insertTab(FollowPage, BuildFollowPage(), QString());

    periodButton_ =
        MakeButton(this, QStringLiteral("SpeedButton1"), this, &TFormCaldi::ImpostaPeriodoClick);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(periodButton_);

    statusBar_ = new ClockStatusBar(this);
    statusBar_->setSizeGripEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_, 1);
    layout->addLayout(buttons);
    layout->addWidget(statusBar_);
}

QWidget* TFormCaldi::BuildAnalysisPage() {
    auto* page = new QWidget(this);
    analysisModel_ = new GridRowsModel(this);
    // Headings only, with no rows, until ShowPeriodFigures fills the grid.
    analysisModel_->SetRows({NumberAnalysisHeadings(), {}});
    analysisGrid_ = MakeGrid(page, "ColumnGrid1", analysisModel_);
    fairDrawNote_ = MakeLabel(page, QStringLiteral("LNota"));
    fairDrawNote_->setWordWrap(true);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(analysisGrid_, 1);
    layout->addWidget(fairDrawNote_);
    return page;
}

QWidget* TFormCaldi::BuildCyclePage() {
    auto* page = new QWidget(this);
    cycleModel_ = new GridRowsModel(this);
    cycleModel_->SetRows({CycleHeadings(), {}});
    cycleGrid_ = MakeGrid(page, "ColumnGrid2", cycleModel_);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(cycleGrid_);
    return page;
}

QWidget* TFormCaldi::BuildFollowPage() {
    auto* page = new QWidget(this);
    // One number at a time: a click on another number releases the pressed one.
    numberGrid_ = new NumberButtonGrid(page);
    numberGrid_->setObjectName(QStringLiteral("MultiButton1"));
    numberGrid_->setColumnCount(ButtonColumns);
    // The grid holds at most one selected number.
    numberGrid_->setSelectionLimit(1);
    numberGrid_->setFaces(NumberButtonGrid::Faces::PlainUntilPicked);
    connect(numberGrid_, &NumberButtonGrid::numberClicked, this, &TFormCaldi::NumberClick);

    // The distance starts at 0 and goes up to MaxFollowDistance.
    distanceSpin_ = MakeSpinBox(page, QStringLiteral("Spin1"), 0, MaxFollowDistance, 0);
    // Each change of the distance recomputes the whole follow matrix.
    connect(distanceSpin_, &QSpinBox::valueChanged, this, &TFormCaldi::DistanceChange);
    absoluteBox_ = MakeCheckBox(page, QStringLiteral("CheckBox1"));
    connect(absoluteBox_, &QCheckBox::toggled, this, &TFormCaldi::AbsoluteClick);
    auto* distance = new QHBoxLayout;
    distance->addWidget(distanceSpin_);
    distance->addWidget(absoluteBox_);
    distance->addStretch(1);

    lfrequenza_ = MakeLabel(page, QStringLiteral("Lfrequenza"));

    auto* left = new QVBoxLayout;
    left->addWidget(numberGrid_);
    left->addLayout(distance);
    left->addWidget(lfrequenza_);
    left->addStretch(1);

    followModel_ = new GridRowsModel(this);
    followModel_->SetRows({FollowHeadings(), {}});
    followGrid_ = MakeGrid(page, "SGrid1", followModel_);

    auto* layout = new QHBoxLayout(page);
    layout->addLayout(left);
    layout->addWidget(followGrid_, 1);
    return page;
}

void TFormCaldi::ApplyTexts() {
    setWindowTitle(tr("Numeri Caldi - Tiepidi - Freddi"));
    pages_->setTabText(AnalysisPage, tr("Analisi Estratti"));
    pages_->setTabText(CyclePage, tr("Frequenze Ciclo"));
    pages_->setTabText(FollowPage, tr("Numeri Caldi"));
    absoluteBox_->setText(tr("assoluto"));
    periodButton_->setText(tr("Imposta Periodo"));
    // These texts depend on the language, so they are set again whenever the texts are applied.
    fairDrawNote_->setText(FairDrawNote());
    analysisModel_->SetHeadings(NumberAnalysisHeadings());
    cycleModel_->SetHeadings(CycleHeadings());
    followModel_->SetHeadings(FollowHeadings());
    ShowFollowFrequency();
    // Headings of another language may be wider.
    SizeGrids();
}

void TFormCaldi::SizeGrids() {
    // The eleven columns of the first tab fit the window.
    SizeGridColumns(*analysisGrid_, analysisModel_->Rows());
    SizeGridColumns(*cycleGrid_, cycleModel_->Rows());
    SizeGridColumns(*followGrid_, followModel_->Rows());
    // Every figure of a number in view at once: the grid never scrolls sideways.
    analysisGrid_->setMinimumWidth(GridFullWidth(*analysisGrid_));
}

void TFormCaldi::Shown() {
    // The period may have changed while the window was hidden.
    ShowPeriodFigures();
}

void TFormCaldi::ShowPeriodFigures() {
    // Times the work on the status bar while this object is alive, so the timing covers the whole
    // recomputation.
    const TimedWork work(*statusBar_);
    const DrawArchive& archive = state_.Archive();
    const AnalysisPeriod& period = state_.Period();
    // The analysis and cycle tabs are rebuilt from scratch; the pressed number is kept and its row
    // is shown again for the new matrix.
    analysisModel_->SetRows(NumberAnalysisGrid(AnalyseNumbers(archive, period)));
    cycleModel_->SetRows(CycleGrid(CountCycles(archive, period)));
    ComputeFollowMatrix();
    ShowFollowRow();
}

void TFormCaldi::ComputeFollowMatrix() {
    // The matrix depends on the period, the spin box's distance and the "assoluto" box. Each of
    // these, when it changes, leads back here.
    follows_ = ComputeFollows(state_.Archive(), state_.Period(), distanceSpin_->value(),
                              absoluteBox_->isChecked());
}

void TFormCaldi::ShowFollowRow() {
    // Before any number is pressed, or while no matrix exists, the grid keeps only its headings.
    if (follows_ && pressed_ != 0) {
        followModel_->SetRows(FollowGrid(*follows_, pressed_));
    } else {
        followModel_->SetRows({FollowHeadings(), {}});
    }
    ShowFollowFrequency();
    // Column widths follow the rows just shown, so every change of row resizes the grids.
    SizeGrids();
}

void TFormCaldi::ShowFollowFrequency() {
    // With no number pressed, the bare caption.
    lfrequenza_->setText(FollowFrequencyText(follows_.value_or(FollowAnalysis{}), pressed_));
}

void TFormCaldi::NumberClick(int number) {
    // A second click on the pressed number keeps it pressed.
    const std::vector<int> picked = numberGrid_->selectedNumbers();
    // The clicked number missing from the selection means the click released it, so it is selected
    // again.
    if (std::find(picked.begin(), picked.end(), number) == picked.end()) {
        numberGrid_->setSelectedNumbers({number});
    }
    pressed_ = number;
    ShowFollowRow();
}

void TFormCaldi::DistanceChange() {
    const TimedWork work(*statusBar_);
    ComputeFollowMatrix();
    ShowFollowRow();
}

void TFormCaldi::AbsoluteClick() {
    // The "assoluto" box changes the matrix in the same way the distance does.
    DistanceChange();
}

void TFormCaldi::ImpostaPeriodoClick() {
    // periodWindow_ is a QPointer, so a period window that was deleted is skipped. The figures are
    // still recomputed for the period in force.
    if (periodWindow_ != nullptr) {
        periodWindow_->exec();
    }
    ShowPeriodFigures();
}

}  // namespace radar
