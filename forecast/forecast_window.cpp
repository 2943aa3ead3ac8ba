/*
 * A dialog that lists the draws of the current period, bolds those on which the chosen fixed
 * method fires, and on a click runs that method's back-test for the clicked draw and shows the
 * report. The constructor builds the widgets, restores the three check boxes, translates the texts
 * and fills the list. filledPeriod_ and filledDrawCount_ record the period and archive size the
 * list was built for, and Shown rebuilds the list when either changes. Changing the method only
 * re-marks the bold draws. The report is produced by clicking a draw, and the check boxes are
 * written back on destruction.
 */
#include "forecast_window.h"

#include "core/draw_archive.h"
#include "core/draw_listing.h"
#include "core/lotto_game.h"
#include "core/radar_state.h"
#include "ui/busy_cursor.h"
#include "ui/clock_status_bar.h"
#include "ui/grid_view.h"
#include "ui/report_pane.h"
#include "ui/widget_makers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolBox>
#include <QVBoxLayout>

#include <algorithm>

namespace radar {

namespace {

// The settings keys share their names with the check boxes' object names.
const QString SettingsSectionName = QStringLiteral("FormPrevisioni");
const QString FullReportKey = QStringLiteral("CheckFullReport");
const QString StopOnHitKey = QStringLiteral("CheckTutte");
const QString ChanceKey = QStringLiteral("CheckCaso");

}  // namespace

// The draw list: the date reads from the left, the figures from the right;
// the draws the chosen method fires on are bold, since only they give a forecast.
class ForecastDrawListModel : public GridRowsModel {
  public:
    using GridRowsModel::GridRowsModel;

    // The list must be ascending, because data looks draws up with binary_search. Every cell is
    // announced as changed for the font role only, so the view redraws the bold marks. An empty
    // model is skipped, since index(-1, ...) would be invalid.
    void SetFiringDraws(std::vector<int> draws) {
        firing_ = std::move(draws);
        if (rowCount() > 0) {
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                             {Qt::FontRole});
        }
    }

    // The date column reads from the left and the figures from the right. For the font, the
    // archive index is read from the row's index column through GridSortRole, so the bold mark
    // follows the draw whatever the sort order. A draw that does not fire returns an empty
    // QVariant, leaving the view's normal font.
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::TextAlignmentRole) {
            return QVariant::fromValue(Qt::Alignment(
                Qt::AlignVCenter | (index.column() == 0 ? Qt::AlignLeft : Qt::AlignRight)));
        }
        if (role == Qt::FontRole) {
            const int draw = GridRowsModel::data(index.siblingAtColumn(ForecastDrawIndexColumn),
                                                 GridSortRole)
                                 .toInt();
            if (std::binary_search(firing_.begin(), firing_.end(), draw)) {
                QFont bold;
                bold.setBold(true);
                return bold;
            }
            return {};
        }
        return GridRowsModel::data(index, role);
    }

  private:
    std::vector<int> firing_;  // ascending
};

// BuildControls must run first because every later step uses its widgets. FillDrawList must
// precede KeepPlacement so the list is sized before the placement is kept.
TFormPrevisioni::TFormPrevisioni(RadarState& state, QWidget* mainWindow)
    : RadarDialog(state.SettingsFile(), QStringLiteral("FormPrevisioni"), mainWindow),
      state_(state) {
    BuildControls();
    ReadSettings();
    ApplyTexts();
    FillDrawList();
    KeepPlacement();
}

// Saves the three options even when no report was run.
TFormPrevisioni::~TFormPrevisioni() {
    WriteSettings();
}

void TFormPrevisioni::BuildControls() {
    sideBar_ = new QToolBox(this);
    sideBar_->setObjectName(QStringLiteral("SideBar"));
    // The sections start untitled: ApplyTexts names them by the same index constants, so it can
    // retranslate them later.
    sideBar_->insertItem(DrawsSection, BuildDrawsSection(), QString());
    sideBar_->insertItem(MethodsSection, BuildMethodsSection(), QString());
    sideBar_->insertItem(SettingsSection, BuildSettingsSection(), QString());

    // The note is empty except while the chosen draw gives no forecast; ApplyTexts checks that
    // emptiness to decide whether to retranslate it.
    noForecastNote_ = MakeLabel(this, QStringLiteral("Panel1"));
    noForecastNote_->setAlignment(Qt::AlignCenter);
    noForecastNote_->setFrameShape(QFrame::StyledPanel);
    QFont bold = noForecastNote_->font();
    bold.setBold(true);
    noForecastNote_->setFont(bold);

    reportPane_ = new ReportPane(state_, TextFilesFolderFamily, this);
    reportPane_->setObjectName(QStringLiteral("Memo1"));
    // The report is the method's own: nothing is opened into it.
    reportPane_->setCommandVisible(ReportCommand::Open, false);
    reportPane_->setCommandVisible(ReportCommand::ToMiniEditor, false);
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    pages_->addTab(reportPane_, QString());

    statusBar_ = new ClockStatusBar(this);
    statusBar_->setSizeGripEnabled(false);

    auto* report = new QVBoxLayout;
    report->addWidget(noForecastNote_);
    report->addWidget(pages_, 1);
    auto* body = new QHBoxLayout;
    body->addWidget(sideBar_);
    body->addLayout(report, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(statusBar_);
}

QWidget* TFormPrevisioni::BuildDrawsSection() {
    auto* section = new QWidget(this);
    drawModel_ = new ForecastDrawListModel(this);
    drawList_ = new QTableView(section);
    drawList_->setObjectName(QStringLiteral("Grid1"));
    // Headings toggle the sort order, and only one row can be selected.
    SetUpGrid(*drawList_, drawModel_, HeadingClick::ToggleOrder);
    drawList_->setSelectionMode(QAbstractItemView::SingleSelection);
    // This reacts to clicked rather than to a selection change, so moving through the list with
    // the keyboard runs no back-test.
    connect(drawList_, &QTableView::clicked, this, &TFormPrevisioni::DrawListClick);
    firingNote_ = MakeLabel(section, QStringLiteral("FiringNote"));
    firingNote_->setWordWrap(true);
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(QMargins());
    layout->addWidget(drawList_, 1);
    layout->addWidget(firingNote_);
    return section;
}

QWidget* TFormPrevisioni::BuildMethodsSection() {
    auto* section = new QWidget(this);
    methods_ = new QGroupBox(section);
    methods_->setObjectName(QStringLiteral("RadioGroup1"));
    methodGroup_ = new QButtonGroup(this);
    auto* buttons = new QVBoxLayout(methods_);
    // Each button's id is its method number, so checkedId gives the method directly.
    for (int method = 1; method <= ForecastMethodCount; ++method) {
        auto* button = new QRadioButton(methods_);
        button->setObjectName(QStringLiteral("Metodo%1").arg(method));
        methodGroup_->addButton(button, method);
        buttons->addWidget(button);
    }
    // Method 1 is checked before the toggle connection exists, so this triggers no marking;
    // FillDrawList does the first marking.
    methodGroup_->button(1)->setChecked(true);
    // idToggled fires for the button losing the check and for the one gaining it. Acting only on
    // the checked one marks the draws once per switch.
    connect(methodGroup_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) {
            MarkFiringDraws();
        }
    });
    auto* layout = new QVBoxLayout(section);
    layout->addWidget(methods_);
    layout->addStretch(1);
    return section;
}

QWidget* TFormPrevisioni::BuildSettingsSection() {
    auto* section = new QWidget(this);
    checkFullReport_ = MakeCheckBox(section, QStringLiteral("CheckFullReport"));
    checkTutte_ = MakeCheckBox(section, QStringLiteral("CheckTutte"));
    checkCaso_ = MakeCheckBox(section, QStringLiteral("CheckCaso"));
    auto* layout = new QVBoxLayout(section);
    layout->addWidget(checkFullReport_);
    layout->addWidget(checkTutte_);
    layout->addWidget(checkCaso_);
    layout->addStretch(1);
    return section;
}

// The headings are set again and the list resized because translated headings can change column
// widths.
void TFormPrevisioni::ApplyTexts() {
    setWindowTitle(tr("Previsioni"));
    sideBar_->setItemText(DrawsSection, tr("Estrazioni"));
    sideBar_->setItemText(MethodsSection, tr("Metodi"));
    sideBar_->setItemText(SettingsSection, tr("Impostazioni"));
    methods_->setTitle(tr(" Metodi "));
    for (int method = 1; method <= ForecastMethodCount; ++method) {
        methodGroup_->button(method)->setText(ForecastMethodTitle(GetForecastMethod(method)));
    }
    firingNote_->setText(tr("In grassetto le estrazioni su cui il metodo scelto dà una previsione."));
    checkFullReport_->setText(tr("Report Completo"));
    checkTutte_->setText(tr("Interrompi verifica a sfaldamento avvenuto"));
    checkCaso_->setText(tr("Confronto con il caso"));
    pages_->setTabText(0, tr("Testo"));
    if (!noForecastNote_->text().isEmpty()) {
        noForecastNote_->setText(NoForecastText());
    }
    drawModel_->SetHeadings(DrawHeadings());
    SizeDrawList();
}

// A date column, one column per main number position from 1 to NumbersPerDraw, then the "C."
// column.
QStringList TFormPrevisioni::DrawHeadings() const {
    QStringList headings{tr("Data")};
    for (int p = 1; p <= NumbersPerDraw; ++p) {
        headings << QString::number(p);
    }
    headings << tr("C.");
    return headings;
}

void TFormPrevisioni::Shown() {
    // The list was built for the period and the draws of its time; another
    // period or a new draw would offer draws the back-test cannot use.
    if (state_.Period() != filledPeriod_ || state_.Archive().DrawCount() != filledDrawCount_) {
        FillDrawList();
    }
    // A skin or a language chosen since may have changed the font: the whole
    // grid, index column included, stays in view.
    SizeDrawList();
}

// The snapshot is taken before the rows are built, because both PeriodDrawRows and MarkFiringDraws
// read filledPeriod_ and Shown compares against it.
void TFormPrevisioni::FillDrawList() {
    filledPeriod_ = state_.Period();
    filledDrawCount_ = state_.Archive().DrawCount();
    drawModel_->SetRows(PeriodDrawRows(state_.Archive(), filledPeriod_, DrawHeadings()));
    ShowModelOrder(*drawList_);
    MarkFiringDraws();
    SizeDrawList();
}

void TFormPrevisioni::MarkFiringDraws() {
    const int method = SelectedMethod();
    // With no method checked the list is cleared, so no draw is bold.
    drawModel_->SetFiringDraws(method == 0 ? std::vector<int>{}
                                           : FiringDraws(state_.Archive(), filledPeriod_, method));
}

// The grid is measured in bold and then given back its own font if it had one. Otherwise it gets
// an empty QFont, so it again follows its parent's font.
void TFormPrevisioni::SizeDrawList() {
    // The draws the method fires on are bold: the columns fit the bold figures.
    const bool ownFont = drawList_->testAttribute(Qt::WA_SetFont);
    const QFont before = drawList_->font();
    QFont bold = before;
    bold.setBold(true);
    drawList_->setFont(bold);
    SizeGridColumns(*drawList_, drawModel_->Rows());
    drawList_->setFont(ownFont ? before : QFont());
    drawList_->setMinimumWidth(GridFullWidth(*drawList_));
    // The tool box holds each section in a scroll area, which does not pass a
    // page's minimum width on: the side bar asks for the grid's room itself.
    const QWidget* page = drawList_->parentWidget();
    // The draws section's layout has zero margins, so this normally adds nothing.
    const QMargins margins = page->layout() ? page->layout()->contentsMargins() : QMargins();
    // For example, a grid needing 400 pixels with zero margins and a frame width of 1 gives a side
    // bar minimum of 402.
    sideBar_->setMinimumWidth(drawList_->minimumWidth() + margins.left() + margins.right() +
                              2 * sideBar_->frameWidth());
}

void TFormPrevisioni::ReadSettings() {
    const IniFile& file = state_.SettingsFile();
    // The defaults match those of ForecastOptions: full report on, stop on hit off, chance
    // comparison on.
    checkFullReport_->setChecked(ReadSettingValue(file, SettingsSectionName, FullReportKey, true));
    checkTutte_->setChecked(ReadSettingValue(file, SettingsSectionName, StopOnHitKey, false));
    checkCaso_->setChecked(ReadSettingValue(file, SettingsSectionName, ChanceKey, true));
}

void TFormPrevisioni::WriteSettings() {
    IniFile& file = state_.SettingsFile();
    // The three writes are grouped into one batch.
    file.BeginBatch();
    WriteSettingValue(file, SettingsSectionName, FullReportKey, checkFullReport_->isChecked());
    WriteSettingValue(file, SettingsSectionName, StopOnHitKey, checkTutte_->isChecked());
    WriteSettingValue(file, SettingsSectionName, ChanceKey, checkCaso_->isChecked());
    file.EndBatch();
}

QRadioButton* TFormPrevisioni::MethodButton(int method) const {
    // qobject_cast gives null when the button is not a QRadioButton or no button has that id.
    return qobject_cast<QRadioButton*>(methodGroup_->button(method));
}

int TFormPrevisioni::SelectedMethod() const {
    // checkedId is -1 when no button is checked; that is turned into 0, which callers treat as "no
    // method".
    return std::max(methodGroup_->checkedId(), 0);
}

ForecastOptions TFormPrevisioni::Options() const {
    // The values follow ForecastOptions' field order: fullReport, stopOnHit, compareWithChance.
    return {checkFullReport_->isChecked(), checkTutte_->isChecked(), checkCaso_->isChecked()};
}

void TFormPrevisioni::DrawListClick(const QModelIndex& index) {
    const int draw = index.siblingAtColumn(ForecastDrawIndexColumn).data(GridSortRole).toInt();
    // A draw outside the period the list was built for, or past the archive's current count, is
    // ignored. chosenDraw_ then keeps its last accepted value, so RunForecastBacktest gets only a
    // draw within its period.
    if (draw < filledPeriod_.PeriodStart || draw > filledPeriod_.PeriodEnd ||
        draw > state_.Archive().DrawCount()) {
        return;
    }
    chosenDraw_ = draw;
    // With no method checked the draw is only remembered.
    if (const int method = SelectedMethod(); method != 0) {
        ApplyMethod(method);
    }
}

void TFormPrevisioni::ApplyMethod(int method) {
    const TimedWork work(*statusBar_);
    // Clearing the note first keeps an earlier "no forecast" message from staying above a new
    // report.
    noForecastNote_->clear();
    const ForecastOptions options = Options();
    const ForecastBacktest backtest =
        RunForecastBacktest(state_.Archive(), filledPeriod_, method, chosenDraw_, options);
    // When the method does not fire, the report is emptied and the note takes its place.
    if (!backtest.fires) {
        reportPane_->setReportLines({});
        noForecastNote_->setText(NoForecastText());
        return;
    }
    // The same options go to the back-test and to the report, so the stop on a hit, the case
    // details and the chance comparison agree.
    reportPane_->setReportLines(ForecastReport(state_.Archive(), backtest, options));
}

}  // namespace radar
