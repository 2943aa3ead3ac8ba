#include "hot_numbers_window.h"

#include "core/radar_state.h"
#include "ui/busy_cursor.h"
#include "ui/clock_status_bar.h"
#include "ui/grid_view.h"
#include "ui/number_button_grid.h"
#include "ui/period_window.h"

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

constexpr int AnalysisPage = 0;
constexpr int CyclePage = 1;
constexpr int FollowPage = 2;
constexpr int ButtonColumns = 7;

QTableView* MakeGrid(QWidget* parent, const char* name, GridRowsModel* model) {
    auto* grid = new QTableView(parent);
    grid->setObjectName(QLatin1String(name));
    SetUpGrid(*grid, model, HeadingClick::ToggleOrder);
    return grid;
}

}  // namespace

TFormCaldi::TFormCaldi(RadarState& state, TFormCalendari* periodWindow, QWidget* mainWindow)
    : RadarDialog(state.SettingsFile(), QStringLiteral("FormCaldi"), mainWindow),
      state_(state),
      periodWindow_(periodWindow) {
    BuildControls();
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

    periodButton_ = new QPushButton(this);
    periodButton_->setObjectName(QStringLiteral("SpeedButton1"));
    periodButton_->setAutoDefault(false);
    connect(periodButton_, &QPushButton::clicked, this, &TFormCaldi::ImpostaPeriodoClick);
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
    analysisModel_->SetRows({NumberAnalysisHeadings(), {}});
    columnGrid1_ = MakeGrid(page, "ColumnGrid1", analysisModel_);
    fairDrawNote_ = new QLabel(page);
    fairDrawNote_->setObjectName(QStringLiteral("LNota"));
    fairDrawNote_->setWordWrap(true);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(columnGrid1_, 1);
    layout->addWidget(fairDrawNote_);
    return page;
}

QWidget* TFormCaldi::BuildCyclePage() {
    auto* page = new QWidget(this);
    cycleModel_ = new GridRowsModel(this);
    cycleModel_->SetRows({CycleHeadings(), {}});
    columnGrid2_ = MakeGrid(page, "ColumnGrid2", cycleModel_);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(columnGrid2_);
    return page;
}

QWidget* TFormCaldi::BuildFollowPage() {
    auto* page = new QWidget(this);
    // One number at a time: a click on another number releases the pressed one.
    multiButton1_ = new NumberButtonGrid(page);
    multiButton1_->setObjectName(QStringLiteral("MultiButton1"));
    multiButton1_->setColumnCount(ButtonColumns);
    multiButton1_->setSelectionLimit(1);
    multiButton1_->setFaces(NumberButtonGrid::Faces::PlainUntilPicked);
    connect(multiButton1_, &NumberButtonGrid::numberClicked, this, &TFormCaldi::MultiButton1Click);

    spin1_ = new QSpinBox(page);
    spin1_->setObjectName(QStringLiteral("Spin1"));
    spin1_->setRange(0, MaxFollowDistance);
    spin1_->setValue(0);
    connect(spin1_, &QSpinBox::valueChanged, this, &TFormCaldi::Spin1Change);
    checkBox1_ = new QCheckBox(page);
    checkBox1_->setObjectName(QStringLiteral("CheckBox1"));
    checkBox1_->setChecked(false);
    connect(checkBox1_, &QCheckBox::toggled, this, &TFormCaldi::CheckBox1Click);
    auto* distance = new QHBoxLayout;
    distance->addWidget(spin1_);
    distance->addWidget(checkBox1_);
    distance->addStretch(1);

    lfrequenza_ = new QLabel(page);
    lfrequenza_->setObjectName(QStringLiteral("Lfrequenza"));

    auto* left = new QVBoxLayout;
    left->addWidget(multiButton1_);
    left->addLayout(distance);
    left->addWidget(lfrequenza_);
    left->addStretch(1);

    followModel_ = new GridRowsModel(this);
    followModel_->SetRows({FollowHeadings(), {}});
    sGrid1_ = MakeGrid(page, "SGrid1", followModel_);

    auto* layout = new QHBoxLayout(page);
    layout->addLayout(left);
    layout->addWidget(sGrid1_, 1);
    return page;
}

void TFormCaldi::ApplyTexts() {
    setWindowTitle(tr("Numeri Caldi - Tiepidi - Freddi"));
    pages_->setTabText(AnalysisPage, tr("Analisi Estratti"));
    pages_->setTabText(CyclePage, tr("Frequenze Ciclo"));
    pages_->setTabText(FollowPage, tr("Numeri Caldi"));
    checkBox1_->setText(tr("assoluto"));
    periodButton_->setText(tr("Imposta Periodo"));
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
    SizeGridColumns(*columnGrid1_, analysisModel_->Rows());
    SizeGridColumns(*columnGrid2_, cycleModel_->Rows());
    SizeGridColumns(*sGrid1_, followModel_->Rows());
    // Every figure of a number in view at once: the grid never scrolls sideways.
    columnGrid1_->setMinimumWidth(GridFullWidth(*columnGrid1_));
}

void TFormCaldi::Shown() {
    // The period may have changed while the window was hidden.
    ShowPeriodFigures();
}

void TFormCaldi::ShowPeriodFigures() {
    const TimedWork work(*statusBar_);
    const DrawArchive& archive = state_.Archive();
    const AnalysisPeriod& period = state_.Period();
    analysisModel_->SetRows(NumberAnalysisGrid(AnalyseNumbers(archive, period)));
    cycleModel_->SetRows(CycleGrid(CountCycles(archive, period)));
    ComputeFollowMatrix();
    ShowFollowRow();
}

void TFormCaldi::ComputeFollowMatrix() {
    follows_ =
        ComputeFollows(state_.Archive(), state_.Period(), spin1_->value(), checkBox1_->isChecked());
}

void TFormCaldi::ShowFollowRow() {
    if (follows_ && pressed_ != 0) {
        followModel_->SetRows(FollowGrid(*follows_, pressed_));
    } else {
        followModel_->SetRows({FollowHeadings(), {}});
    }
    ShowFollowFrequency();
    SizeGrids();
}

void TFormCaldi::ShowFollowFrequency() {
    // With no number pressed, the bare caption.
    lfrequenza_->setText(FollowFrequencyText(follows_.value_or(FollowAnalysis{}), pressed_));
}

void TFormCaldi::MultiButton1Click(int number) {
    // A second click on the pressed number keeps it pressed.
    const std::vector<int> picked = multiButton1_->selectedNumbers();
    if (std::find(picked.begin(), picked.end(), number) == picked.end()) {
        multiButton1_->setSelectedNumbers({number});
    }
    pressed_ = number;
    ShowFollowRow();
}

void TFormCaldi::Spin1Change() {
    const TimedWork work(*statusBar_);
    ComputeFollowMatrix();
    ShowFollowRow();
}

void TFormCaldi::CheckBox1Click() {
    Spin1Change();
}

void TFormCaldi::ImpostaPeriodoClick() {
    if (periodWindow_ != nullptr) {
        periodWindow_->exec();
    }
    ShowPeriodFigures();
}

}  // namespace radar
