/*
 * Runs the isochronous-pair dialog. Two number grids pick the first and second sets, a spin box
 * sets the distance and a check box chooses exact or up-to. Query gathers these into an
 * IsochronousQuery with both sets sorted. CalcoloClick checks that query with
 * IsochronousQueryProblem, then runs SearchIsochronous over the shared state's archive and period
 * and shows IsochronousReport in the report pane. The period button only opens the period window,
 * so each calculation reads whatever period the state holds at the moment of the click.
 */
#include "isochronous_window.h"

#include "core/radar_state.h"
#include "ui/busy_cursor.h"
#include "ui/clock_status_bar.h"
#include "ui/number_button_grid.h"
#include "ui/period_window.h"
#include "ui/report_pane.h"
#include "ui/widget_makers.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace radar {

namespace {

const QString ReportFamily = QStringLiteral("Ritardi");
constexpr int ButtonColumns = 6;

// Takes the vector by value and sorts that copy, because IsochronousQuery wants each set ascending
// and the order of selectedNumbers is not relied on.
std::vector<int> Ascending(std::vector<int> numbers) {
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

}  // namespace

TFormIsocroni::TFormIsocroni(RadarState& state, TFormCalendari* periodWindow, QWidget* mainWindow)
    : RadarDialog(state.SettingsFile(), QStringLiteral("FormIsocroni"), mainWindow),
      state_(state),
      periodWindow_(periodWindow) {
    // The order matters. ApplyTexts sets text on the labels and buttons that BuildControls
    // creates, so calling it first would dereference null pointers.
    BuildControls();
    ApplyTexts();
    KeepPlacement();
}

void TFormIsocroni::BuildControls() {
    auto makeButton = [this](const QString& name, auto click) {
        return MakeButton(this, name, this, click);
    };
    // Any number of numbers in each set, each switched on and off by a click.
    auto makeSet = [this, &makeButton](const QString& name, NumberButtonGrid*& grid, QLabel*& label,
                                       QPushButton*& reset, const QString& resetName) {
        label = new QLabel(this);
        grid = new NumberButtonGrid(this);
        grid->setObjectName(name);
        grid->setColumnCount(ButtonColumns);
        grid->setSelectionLimit(HighestNumber);
        grid->setFaces(NumberButtonGrid::Faces::PlainUntilPicked);
        // Copies the new grid's pointer so the reset button's lambda holds the grid itself, not
        // the makeSet reference parameter.
        NumberButtonGrid* cleared = grid;
        reset = makeButton(resetName, [cleared] { cleared->clearSelection(); });
        auto* column = new QVBoxLayout;
        column->addWidget(label);
        column->addWidget(grid);
        column->addWidget(reset);
        return column;
    };
    QVBoxLayout* first = makeSet(QStringLiteral("MultiButton1"), firstPairGrid_, firstLabel_,
                                 resetFirstButton_, QStringLiteral("SpeedButton6"));
    QVBoxLayout* second = makeSet(QStringLiteral("MultiButton2"), secondPairGrid_, secondLabel_,
                                  resetSecondButton_, QStringLiteral("SpeedButton7"));

    // Range 0..MaxIsochronousDistance (0..36), the same bounds IsochronousQueryProblem accepts,
    // starting at 0.
    distanceSpin_ = MakeSpinBox(this, QStringLiteral("Spin1"), 0, MaxIsochronousDistance, 0);
    // Checked at start, so a new query is exact. Query maps this box straight to
    // IsochronousQuery::exact.
    absoluteBox_ = MakeCheckBox(this, QStringLiteral("CheckBox1"), true);
    calcoloButton_ = makeButton(QStringLiteral("SpeedButton1"), [this] { CalcoloClick(); });
    periodButton_ = makeButton(QStringLiteral("SpeedButton2"), [this] { ImpostaPeriodoClick(); });
    auto* controls = new QVBoxLayout;
    controls->addWidget(distanceSpin_);
    controls->addWidget(absoluteBox_);
    controls->addWidget(calcoloButton_);
    controls->addStretch(1);
    controls->addWidget(periodButton_);

    auto* sets = new QHBoxLayout;
    sets->addLayout(first);
    sets->addSpacing(12);
    sets->addLayout(second);
    sets->addSpacing(12);
    sets->addLayout(controls);
    sets->addStretch(1);

    reportPane_ = new ReportPane(state_, ReportFamily, this);
    reportPane_->setObjectName(QStringLiteral("Edit1"));

    statusBar_ = new ClockStatusBar(this);
    statusBar_->setSizeGripEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sets);
    // Stretch factor 1 gives the report pane all the spare height, while the controls and the
    // status bar keep their own.
    layout->addWidget(reportPane_, 1);
    layout->addWidget(statusBar_);
}

void TFormIsocroni::ApplyTexts() {
    setWindowTitle(tr("Ricerca Combinazioni Ambi Isocroni"));
    firstLabel_->setText(tr("Primo  Ambo"));
    secondLabel_->setText(tr("Secondo Ambo"));
    resetFirstButton_->setText(tr("Resetta Selezione"));
    resetSecondButton_->setText(tr("Resetta Selezione"));
    absoluteBox_->setText(tr("assoluto"));
    calcoloButton_->setText(tr("Calcolo"));
    periodButton_->setText(tr("Imposta Periodo"));
}

IsochronousQuery TFormIsocroni::Query() const {
    IsochronousQuery query;
    query.first = Ascending(firstPairGrid_->selectedNumbers());
    query.second = Ascending(secondPairGrid_->selectedNumbers());
    query.distance = distanceSpin_->value();
    query.exact = absoluteBox_->isChecked();
    return query;
}

void TFormIsocroni::CalcoloClick() {
    // Cleared first, so a rejected query leaves an empty pane instead of the previous report.
    reportPane_->setReportLines({});
    const IsochronousQuery query = Query();
    // A set without a pair cannot match: the report stays empty.
    if (!IsochronousQueryProblem(query).isEmpty()) {
        return;
    }
    // Held until the function returns, so it spans both the search and the building of the report
    // lines.
    const TimedWork work(*statusBar_);
    const DrawArchive& archive = state_.Archive();
    reportPane_->setReportLines(
        IsochronousReport(archive, SearchIsochronous(archive, state_.Period(), query)));
}

void TFormIsocroni::ImpostaPeriodoClick() {
    // QPointer becomes null once the period window is destroyed, so the click then does nothing.
    if (periodWindow_ != nullptr) {
        periodWindow_->exec();
    }
}

}  // namespace radar
