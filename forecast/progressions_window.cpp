/*
 * Builds the progressions window with three tabs (inputs, a table and a text report) and a status
 * bar whose second panel shows the program version. Calcola reads the controls into a
 * ProgressionInput and checks it with ProgressionInputProblem, then with UnreachableTargetReason.
 * Only then does it run ComputeProgression, which reports each finished row through KeepComputing
 * to move the progress bar and learn whether to go on. A finished result fills both the table and
 * the text and switches to the table tab. A stopped run leaves the earlier output untouched, and a
 * problem is shown as a warning. ApplyTexts writes every caption into the widgets, so it must run
 * after BuildControls.
 */
#include "progressions_window.h"

#include "core/program_info.h"
#include "core/radar_state.h"
#include "core/web_addresses.h"

#include "ui/busy_cursor.h"
#include "ui/clock_status_bar.h"
#include "ui/grid_view.h"
#include "ui/message_dialog.h"
#include "ui/report_pane.h"
#include "ui/widget_makers.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace radar {

namespace {

// The first text panel shows each computation's time, the second the version.
constexpr int VersionPanel = 1;
// Starting widths for the first eight table columns. Before any rows they are used as they are;
// after that they serve as minimums.
constexpr std::array<int, 8> StartWidths{40, 65, 85, 85, 85, 85, 70, 55};
// Matches the order in which BuildControls adds the tabs.
constexpr int TablePage = 1;

}  // namespace

TFormProgressioni::TFormProgressioni(RadarState& state, QWidget* mainWindow)
    : RadarDialog(state.SettingsFile(), QStringLiteral("FormProgressioni"), mainWindow),
      state_(state) {
    // ApplyTexts writes to the widgets built here, so the two calls cannot swap.
    BuildControls();
    ApplyTexts();
    KeepPlacement();
}

void TFormProgressioni::BuildControls() {
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    // This order fixes the tab indexes: 0 is the inputs, 1 the table and 2 the text. ApplyTexts
    // and TablePage rely on it.
    pages_->addTab(BuildInputPage(), QString());
    pages_->addTab(BuildTablePage(), QString());
    pages_->addTab(BuildTextPage(), QString());

    statusBar_ = new ClockStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("StatusBar1"));
    statusBar_->setSizeGripEnabled(false);
    // The version is written once; the other panel is left for the computation times.
    statusBar_->setPanelText(VersionPanel, ProgramVersion());

    auto* layout = new QVBoxLayout(this);
    // The stretch gives the tabs all the extra height.
    layout->addWidget(pages_, 1);
    layout->addWidget(statusBar_);
}

QWidget* TFormProgressioni::BuildInputPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("TabGiocata"));
    parameters_ = new QGroupBox(page);
    parameters_->setObjectName(QStringLiteral("GroupBox1"));

    // Starts from the withholding in the odds settings, with one decimal between 0 and 100.
    ritenuta_ = new QDoubleSpinBox(parameters_);
    ritenuta_->setObjectName(QStringLiteral("ritenuta"));
    ritenuta_->setRange(0, 100);
    ritenuta_->setSingleStep(0.1);
    ritenuta_->setDecimals(1);
    ritenuta_->setValue(state_.Settings().Odds.Ritenuta);
    numbers_ = MakeSpinBox(parameters_, QStringLiteral("CSLong1"), 1, 10, 1);
    bills_ = MakeSpinBox(parameters_, QStringLiteral("CSLong2"), 1, 2000, 1);
    draws_ = MakeSpinBox(parameters_, QStringLiteral("numsett"), 1, MaxProgressionRows, 14);
    stake_ = MakeSpinBox(parameters_, QStringLiteral("Currency1"), 1, 200, 1);
    step_ = MakeSpinBox(parameters_, QStringLiteral("Currency2"), 1, 200, 1);

    auto* inputs = new QFormLayout;
    // labels_[i] is paired with fields[i], so this order must match the label texts in ApplyTexts.
    const std::array<QWidget*, 6> fields{ritenuta_, numbers_, bills_, draws_, stake_, step_};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        labels_[i] = new QLabel(parameters_);
        labels_[i]->setBuddy(fields[i]);
        inputs->addRow(labels_[i], fields[i]);
    }

    classGroup_ = new QGroupBox(parameters_);
    classGroup_->setObjectName(QStringLiteral("Opt1"));
    classChoice_ = new QButtonGroup(this);
    auto* classes = new QVBoxLayout(classGroup_);
    for (std::size_t c = 0; c < classButtons_.size(); ++c) {
        auto* button = new QRadioButton(classGroup_);
        button->setObjectName(QStringLiteral("Opt1_%1").arg(c + 1));
        // Button ids 1 to 5 are what ReadInputs casts to ProgressionClass. Checking the first
        // button below means a class is selected from the start.
        classChoice_->addButton(button, int(c) + 1);
        classes->addWidget(button);
        classButtons_[c] = button;
    }
    classButtons_[0]->setChecked(true);

    // The fixed and percent options share the parent parameters_, so as sibling radio buttons they
    // exclude each other. The class buttons sit under classGroup_ and are not affected.
    fixedOption_ = new QRadioButton(parameters_);
    fixedOption_->setObjectName(QStringLiteral("Option_fissa"));
    fixedOption_->setChecked(true);
    percentOption_ = new QRadioButton(parameters_);
    percentOption_->setObjectName(QStringLiteral("Option_percento"));
    profit_ = MakeSpinBox(parameters_, QStringLiteral("Currency3"), 1, 999999999, 50);
    percent_ = MakeSpinBox(parameters_, QStringLiteral("Double1"), 1, 999999, 200);
    profitLabel_ = new QLabel(parameters_);
    profitLabel_->setBuddy(profit_);
    percentLabel_ = new QLabel(parameters_);
    percentLabel_->setBuddy(percent_);
    auto* targets = new QGridLayout;
    targets->addWidget(fixedOption_, 0, 0, 1, 2);
    targets->addWidget(profitLabel_, 1, 0);
    targets->addWidget(profit_, 1, 1);
    targets->addWidget(percentOption_, 2, 0, 1, 2);
    targets->addWidget(percentLabel_, 3, 0);
    targets->addWidget(percent_, 3, 1);

    auto* group = new QGridLayout(parameters_);
    group->addLayout(inputs, 0, 0);
    group->addWidget(classGroup_, 0, 1);
    group->addLayout(targets, 1, 0, 1, 2);

    calcola_ = MakeButton(page, QStringLiteral("LbButton1"));
    chiudi_ = MakeButton(page, QStringLiteral("LbButton2"));
    connect(calcola_, &QPushButton::clicked, this, &TFormProgressioni::CalcolaClick);
    connect(chiudi_, &QPushButton::clicked, this, &TFormProgressioni::reject);
    progress_ = new QProgressBar(page);
    progress_->setObjectName(QStringLiteral("ProgressBar1"));
    // This only sets the starting range; CalcolaClick resets range and value for each run.
    progress_->setRange(0, draws_->value());
    progress_->setValue(0);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(calcola_);
    buttons->addWidget(chiudi_);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(parameters_);
    layout->addLayout(buttons);
    layout->addWidget(progress_);
    layout->addStretch(1);
    return page;
}

QWidget* TFormProgressioni::BuildTablePage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("TabProgressione"));
    tableModel_ = new GridRowsModel(page);
    progressionTable_ = new QTableView(page);
    progressionTable_->setObjectName(QStringLiteral("Table1"));
    SetUpGrid(*progressionTable_, tableModel_, HeadingClick::ToggleOrder);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(progressionTable_);
    return page;
}

QWidget* TFormProgressioni::BuildTextPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("TabTesto"));
    progressionText_ = new ReportPane(state_, TextFilesFolderFamily, page);
    progressionText_->setObjectName(QStringLiteral("memo1"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(progressionText_);
    return page;
}

QStringList TFormProgressioni::Headings() const {
    return ProgressionHeadings();
}

void TFormProgressioni::ApplyTexts() {
    setWindowTitle(tr("Progressioni"));
    pages_->setTabText(0, tr("Giocata"));
    pages_->setTabText(1, tr("Progressione"));
    pages_->setTabText(2, tr("Testo"));
    parameters_->setTitle(tr("Parametri di Calcolo"));
    // Same order as the fields array in BuildInputPage.
    const std::array<QString, 6> labels{tr("% ritenuta:"),      tr("Numeri per giocata:"),
                                        tr("Numero giocate:"),  tr("Numero Estrazioni:"),
                                        tr("Importo giocata:"), tr("Giocata minima:")};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        labels_[i]->setText(labels[i]);
    }
    const std::array<QString, 5> classes{tr("estratto"), tr("ambo"), tr("terno"), tr("quaterna"),
                                         tr("cinquina")};
    for (std::size_t c = 0; c < classes.size(); ++c) {
        classButtons_[c]->setText(classes[c]);
    }
    fixedOption_->setText(tr("Vincita a quota fissa"));
    profitLabel_->setText(tr("Utile minimo"));
    percentOption_->setText(tr("Vincita a percentuale fissa"));
    percentLabel_->setText(tr("% minima"));
    calcola_->setText(tr("Calcola"));
    chiudi_->setText(tr("Chiudi"));
    // Headings are reset whenever the texts are applied, and SizeTable then refits the columns.
    tableModel_->SetHeadings(Headings());
    SizeTable();
}

void TFormProgressioni::SizeTable() {
    const GridRows& rows = tableModel_->Rows();
    // With no rows the columns take their starting widths as they are.
    if (!rows.rows.empty()) {
        SizeGridColumns(*progressionTable_, rows);
    }
    // With rows, a column fitted narrower than its starting width is widened back. Example: a
    // column fitted to 30 is set to 40.
    for (std::size_t c = 0; c < StartWidths.size(); ++c) {
        progressionTable_->setColumnWidth(
            int(c), rows.rows.empty()
                        ? StartWidths[c]
                        : std::max(progressionTable_->columnWidth(int(c)), StartWidths[c]));
    }
    // Every column, the profit ones at the right included, stays in view: the
    // window grows to the table rather than hiding its last columns.
    progressionTable_->setMinimumWidth(GridFullWidth(*progressionTable_));
}

ProgressionInput TFormProgressioni::ReadInputs() const {
    ProgressionInput input;
    // The ids 1 to 5 given in BuildInputPage are cast directly.
    input.betClass = static_cast<ProgressionClass>(classChoice_->checkedId());
    input.numbers = numbers_->value();
    input.bills = bills_->value();
    input.draws = draws_->value();
    input.startStake = Money::FromInt(stake_->value());
    input.step = Money::FromInt(step_->value());
    input.target = percentOption_->isChecked() ? ProgressionTarget::ProfitPercent
                                               : ProgressionTarget::FixedProfit;
    input.requiredProfit = Money::FromInt(profit_->value());
    input.requiredPercent = Money::FromInt(percent_->value());
    // The withholding is the only fractional input, so it goes through FromDouble and is rounded
    // to four decimals.
    input.withholding = Money::FromDouble(ritenuta_->value());
    // The odds come from the settings, for the class chosen above.
    input.odds = ClassOdds(state_.Settings().Odds, input.betClass);
    return input;
}

void TFormProgressioni::CalcolaClick() {
    // Ignored when Working() reports work under way, so a click during a run does not start a
    // second one.
    if (Working()) {
        return;
    }
    const ProgressionInput input = ReadInputs();
    QString problem = ProgressionInputProblem(input);
    if (problem.isEmpty()) {
        // Reachability is checked only once the input itself has passed.
        problem = UnreachableTargetReason(input);
    }
    if (!problem.isEmpty()) {
        ShowProblem(problem);
        return;
    }
    // Shows in the spin box the count of numbers that ProgressionNumbers derives for the class.
    numbers_->setValue(ProgressionNumbers(input.betClass, input.numbers));
    Progression progression;
    {
        // The block limits the timing and the stoppable state to the computation. The results are
        // shown after it.
        const TimedWork work(*statusBar_);
        const StoppableWork stoppable(*this);
        // The inputs and the Calcola button stay disabled for the run and are re-enabled before
        // the block ends.
        parameters_->setEnabled(false);
        calcola_->setEnabled(false);
        progress_->setRange(0, input.draws);
        progress_->setValue(0);
        progression =
            ComputeProgression(input, [this](int rowsDone) { return KeepComputing(rowsDone); });
        parameters_->setEnabled(true);
        calcola_->setEnabled(true);
    }
    if (progression.stopped) {
        return;  // nothing shown, nothing said
    }
    if (!progression.problem.isEmpty()) {
        ShowProblem(progression.problem);
        return;
    }
    ShowProgression(progression);
}

bool TFormProgressioni::KeepComputing(int rowsDone) {
    // The value is the count of finished rows, matching the 0..draws range set before the run.
    progress_->setValue(rowsDone);
    return KeepWorking();
}

void TFormProgressioni::ShowProgression(const Progression& progression) {
    // The address is read from the settings each time and passed to both the table and the text
    // outputs.
    const QString address = WebAddresses::Read(state_.SettingsFile()).MakerHomePage();
    const ReportOutputs outputs = ProgressionOutputs(progression, address);
    const GridRows rows = outputs.gridRows();
    tableModel_->SetRows(rows);
    ShowModelOrder(*progressionTable_);
    SizeTable();
    progressionText_->setReportLines(ProgressionText(progression, address));
    // Brings the user to the table once both outputs are filled.
    pages_->setCurrentIndex(TablePage);
}

void TFormProgressioni::ShowProblem(const QString& text) {
    // A warning with a single OK button, parented to this window.
    ShowMessageDialog(text, MessageKind::Warning, MessageButton::Ok, 0, this);
}

}  // namespace radar
