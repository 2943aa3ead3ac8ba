/*
 * Runs the tables dialog: a tree of the three standard boards and the stored tables on the left,
 * with the output, sorte and action controls, and tabs on the right for the grid, text and page. A
 * selection goes through TVChange and Compute, then either to a board or to ComputeTableRecord.
 * The result is kept in board_ or table_, never both, and WriteOutputs turns it into the outputs
 * switched on. Changes of sorte or period do not recompute; the calculate button does, for the
 * current item. The output choices and the splitter width are kept in the settings file.
 */
#include "tables_window.h"

#include "core/ini_file.h"
#include "core/radar_state.h"
#include "table_file.h"
#include "table_management_window.h"
#include "table_measure.h"
#include "table_view_window.h"
#include "ui/busy_cursor.h"
#include "ui/clock_status_bar.h"
#include "ui/grid_view.h"
#include "ui/html_view.h"
#include "ui/message_dialog.h"
#include "ui/period_window.h"
#include "ui/report_pane.h"
#include "ui/widget_makers.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace radar {

namespace {

// Tab indices; they match the insertTab order in BuildResultPanel and the checks that show or hide
// each tab.
constexpr int GridPage = 0;
constexpr int TextPage = 1;
constexpr int HtmlPage = 2;
// Id of the radio checked at start; the ids run 1..MaxSorte.
constexpr int StartSorte = 2;  // Ambo
// Settings section of the three output switches; each switch has its own key in it.
const QString OutputSection = QStringLiteral("Setting");
const QString SplitSection = QStringLiteral("PosTabelle");
const QString SplitKey = QStringLiteral("TabSplit");
// Left panel width used while the settings file holds none.
constexpr int DefaultSplit = 130;
constexpr int TreeIndentation = 12;
constexpr int TreeMinimumHeight = 150;

// The options stacked tight, so the narrow left panel leaves the tree room.
void MakeCompact(QVBoxLayout& layout) {
    layout.setSpacing(2);
    layout.setContentsMargins(6, 2, 6, 2);
}

}  // namespace

TFormTabelle::TFormTabelle(RadarState& state, TFormCalendari* periodWindow,
                           TFormTabelleView* viewer, QWidget* mainWindow)
    : RadarDialog(state.SettingsFile(), QStringLiteral("FormTabelle"), mainWindow),
      state_(state),
      periodWindow_(periodWindow),
      viewer_(viewer) {
    // Controls come first because ApplyTexts touches every widget; the tree roots are still null
    // here, so their texts wait for FillTree.
    BuildControls();
    if (viewer_ != nullptr) {
        // A window of this one while both live: a modal window lets only its
        // own windows be used beside it.
        viewerOwner_ = viewer_->parentWidget();
        // Passing the current flags keeps the viewer a window of its own; setParent with a parent
        // alone would reset the flags and embed it as a child widget.
        viewer_->setParent(this, viewer_->windowFlags());
    }
    ApplyTexts();
    KeepPlacement();
}

TFormTabelle::~TFormTabelle() {
    // The viewer outlives this window: it goes back to its owner.
    if (viewer_ != nullptr) {
        // If the owner is gone, its QPointer is null and the viewer is left without a parent.
        viewer_->setParent(viewerOwner_, viewer_->windowFlags());
    }
}

void TFormTabelle::BuildControls() {
    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->setObjectName(QStringLiteral("Splitter1"));
    splitter_->setChildrenCollapsible(false);
    splitter_->addWidget(BuildLeftPanel());
    splitter_->addWidget(BuildResultPanel());
    // Only the result side takes extra width when the window grows; the tree panel keeps its size.
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);
    const int width = ReadSettingValue(state_.SettingsFile(), SplitSection, SplitKey, DefaultSplit);
    // Before the dialog is shown, its width may be below the saved width; max keeps the second
    // size at least 1.
    splitter_->setSizes({width, std::max(1, this->width() - width)});
    // Each drag saves the left width, which is read back here next time.
    connect(splitter_, &QSplitter::splitterMoved, this, &TFormTabelle::SplitterMoved);

    statusBar_ = new ClockStatusBar(this);
    statusBar_->setSizeGripEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter_, 1);
    layout->addWidget(statusBar_);
}

QWidget* TFormTabelle::BuildLeftPanel() {
    auto* panel = new QWidget(this);
    tv_ = new QTreeWidget(panel);
    tv_->setObjectName(QStringLiteral("TV"));
    tv_->setHeaderHidden(true);
    tv_->setColumnCount(1);
    tv_->setIndentation(TreeIndentation);
    tv_->setMinimumHeight(TreeMinimumHeight);
    // Every change of the current item computes at once; FillTree blocks this signal while it
    // rebuilds.
    connect(tv_, &QTreeWidget::currentItemChanged, this, &TFormTabelle::TVChange);
    viewAction_ = new QAction(tv_);
    viewAction_->setObjectName(QStringLiteral("VediTabella"));
    connect(viewAction_, &QAction::triggered, this, &TFormTabelle::VediTabellaClick);
    tv_->addAction(viewAction_);
    // The right-click menu lists the tree's actions, here only the one that shows the viewer.
    tv_->setContextMenuPolicy(Qt::ActionsContextMenu);

    preferences_ = new QGroupBox(panel);
    preferences_->setObjectName(QStringLiteral("GroupPreferenze"));
    // Each switch starts from its saved key, true by default. A toggle saves the new state and
    // shows or hides the tab without recomputing.
    auto makeCheck = [this](const QString& name, const QString& key) {
        QCheckBox* check = MakeCheckBox(
            preferences_, name, ReadSettingValue(state_.SettingsFile(), OutputSection, key, true));
        connect(check, &QCheckBox::toggled, this, [this, key](bool on) {
            WriteSettingValue(state_.SettingsFile(), OutputSection, key, on);
            OutputChanged();
        });
        return check;
    };
    checkGrid_ = makeCheck(QStringLiteral("CheckGRID"), QStringLiteral("TabGRID"));
    checkTxt_ = makeCheck(QStringLiteral("CheckTXT"), QStringLiteral("TabTXT"));
    checkHtml_ = makeCheck(QStringLiteral("CheckHTML"), QStringLiteral("TabHTML"));
    auto* checks = new QVBoxLayout(preferences_);
    MakeCompact(*checks);
    checks->addWidget(checkGrid_);
    checks->addWidget(checkTxt_);
    checks->addWidget(checkHtml_);

    groupCombinazione_ = new QGroupBox(panel);
    groupCombinazione_->setObjectName(QStringLiteral("GroupCombinazione"));
    sorteButtons_ = new QButtonGroup(groupCombinazione_);
    auto* sortes = new QVBoxLayout(groupCombinazione_);
    MakeCompact(*sortes);
    for (int sorte = 1; sorte <= MaxSorte; ++sorte) {
        auto* radio = new QRadioButton(groupCombinazione_);
        radio->setObjectName(QStringLiteral("Combinazione%1").arg(sorte));
        // The button's id is its sorte, which Sorte and SelectSorte rely on.
        sorteButtons_->addButton(radio, sorte);
        sortes->addWidget(radio);
    }
    sorteButtons_->button(StartSorte)->setChecked(true);
    // Connected after the start choice, so building sets no label. idToggled also fires for the
    // button turned off, and the filter keeps it to one call per change.
    connect(sorteButtons_, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on) {
            SorteChanged();
        }
    });

    calculationLabel_ = MakeLabel(panel, QStringLiteral("Label25"));

    calculateButton_ =
        MakeButton(panel, QStringLiteral("SpeedButton1"), this, &TFormTabelle::CalcoloTabellaClick);
    periodButton_ =
        MakeButton(panel, QStringLiteral("SpeedButton2"), this, &TFormTabelle::ImpostaPeriodoClick);

    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tv_, 1);
    layout->addWidget(preferences_);
    layout->addWidget(groupCombinazione_);
    layout->addWidget(calculationLabel_);
    layout->addWidget(calculateButton_);
    layout->addWidget(periodButton_);
    return panel;
}

QWidget* TFormTabelle::BuildResultPanel() {
    auto* panel = new QWidget(this);
    tableTitle_ = MakeLabel(panel, QStringLiteral("StaticText1"));
    tableTitle_->setFrameShape(QFrame::StyledPanel);
    QFont nodeFont = tableTitle_->font();
    nodeFont.setBold(true);
    tableTitle_->setFont(nodeFont);

    // The grid's own heading, above it on its tab.
    auto* gridPage = new QWidget(panel);
    gridCaption_ = MakeLabel(gridPage, QStringLiteral("Panel1"));
    gridCaption_->setAlignment(Qt::AlignCenter);
    gridCaption_->setFrameShape(QFrame::StyledPanel);

    gridModel_ = new GridRowsModel(this);
    resultGrid_ = new QTableView(gridPage);
    resultGrid_->setObjectName(QStringLiteral("Grid1"));
    SetUpGrid(*resultGrid_, gridModel_, HeadingClick::ToggleOrder);
    auto* gridLayout = new QVBoxLayout(gridPage);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setSpacing(0);
    gridLayout->addWidget(gridCaption_);
    gridLayout->addWidget(resultGrid_, 1);

    reportPane_ = new ReportPane(state_, QStringLiteral("Tabelle"), panel);
    reportPane_->setObjectName(QStringLiteral("Edit1"));
    reportPane_->setCommandVisible(ReportCommand::ToMiniEditor, false);

    pageView_ = new HtmlView(panel);
    pageView_->setObjectName(QStringLiteral("WebBrowser1"));

    pages_ = new QTabWidget(panel);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    pages_->insertTab(GridPage, gridPage, QString());
    pages_->insertTab(TextPage, reportPane_, QString());
    pages_->insertTab(HtmlPage, pageView_, QString());
    // Reads the check boxes, so BuildLeftPanel must already have run, as BuildControls arranges.
    ShowOutputTabs();

    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tableTitle_);
    layout->addWidget(pages_, 1);
    return panel;
}

void TFormTabelle::ApplyTexts() {
    setWindowTitle(tr("Tabelle"));
    // The tree exists only after the first FillTree; before then there are no node texts to
    // translate.
    if (standardRoot_ != nullptr) {
        standardRoot_->setText(0, tr("Standard"));
        for (int board = 0; board < standardRoot_->childCount(); ++board) {
            // The child index is cast to Board, which relies on FillTree adding the three boards
            // in this order.
            standardRoot_->child(board)->setText(0, BoardName(Board(board)));
        }
        tablesRoot_->setText(0, tr("Tabelle"));
    }
    viewAction_->setText(tr("Vedi Tabella"));
    preferences_->setTitle(tr("Preferenze"));
    checkGrid_->setText(tr("Griglia"));
    checkTxt_->setText(tr("TXT"));
    checkHtml_->setText(tr("HTML"));
    groupCombinazione_->setTitle(tr("Combinazione"));
    const QStringList sortes{tr("Estratto"), tr("Ambo"), tr("Terno"), tr("Quaterna"),
                             tr("Cinquina")};
    for (int sorte = 1; sorte <= MaxSorte; ++sorte) {
        // Id k takes entry k-1, so the list needs at least MaxSorte names.
        sorteButtons_->button(sorte)->setText(sortes.at(sorte - 1));
    }
    calculationLabel_->setText(TableCalculationLabel(Sorte()));
    calculateButton_->setText(tr("Calcolo Tabella"));
    periodButton_->setText(tr("Imposta Periodo"));
    pages_->setTabText(GridPage, tr("Tabelle"));
    pages_->setTabText(TextPage, tr("Testo"));
    pages_->setTabText(HtmlPage, tr("HTML"));
    // The result stays; its words follow the language.
    WriteOutputs();
}

int TFormTabelle::Sorte() const {
    // The group starts with one button checked, so this returns the checked radio's id.
    return sorteButtons_->checkedId();
}

void TFormTabelle::Shown() {
    // The tree is rebuilt from the tables file each time this runs.
    FillTree();
    // A new tree has nothing selected, so this computes the board.
    tv_->setCurrentItem(standardRoot_->child(int(Board::Analytic)));
}

void TFormTabelle::FillTree() {
    // Without the blocker, clear and the new items would fire currentItemChanged and compute for
    // items that are being removed.
    const QSignalBlocker blocker(tv_);
    tv_->clear();
    // The roots are kept as members; Compute tells boards from tables by which root is the parent.
    standardRoot_ = new QTreeWidgetItem(tv_, {tr("Standard")});
    for (const Board board : {Board::Analytic, Board::Comparative, Board::Draws}) {
        new QTreeWidgetItem(standardRoot_, {BoardName(board)});
    }
    tablesRoot_ = new QTreeWidgetItem(tv_, {tr("Tabelle")});
    // Nothing is selected after the rebuild, so the old title goes; the outputs keep the last
    // result.
    tableTitle_->clear();

    // Compute uses a node's index under tablesRoot_ as its record number, so the nodes added here
    // must stand in record order.
    TFormGesTabelle::AddTableNodes(TablesFile(state_.ProgramFolder()), *tablesRoot_, this);
    tv_->expandAll();
    TFormGesTabelle::FitTreeToNames(*tv_, *splitter_);
}

void TFormTabelle::TVChange(QTreeWidgetItem* current) {
    // The work object spans the whole computation and is passed on, so a path that shows a message
    // can release the cursor first.
    TimedWork work(*statusBar_);
    Compute(current, work);
}

void TFormTabelle::Compute(QTreeWidgetItem* item, TimedWork& work) {
    // A root or an empty selection clears only the title; the outputs keep the last result.
    if (item == nullptr || item->parent() == nullptr) {
        tableTitle_->clear();
        return;
    }
    tableTitle_->setText(item->text(0));
    if (item->parent() == standardRoot_) {
        board_ = Board(standardRoot_->indexOfChild(item));
        // The period is kept with the board, so a later WriteOutputs, for example after a language
        // change, redraws it over the period it was computed for.
        boardPeriod_ = state_.Period();
        // Dropping the table makes WriteOutputs take the board path.
        table_.reset();
        WriteOutputs();
    } else {
        ComputeTableRecord(tablesRoot_->indexOfChild(item), work);
    }
}

void TFormTabelle::ComputeTableRecord(int record, TimedWork& work) {
    TableRecord table;
    const TableFileStatus status = TablesFile(state_.ProgramFolder()).LoadTable(record, table);
    // On a load error the message is shown and the previous result stays in place.
    if (!status.ok()) {
        work.ReleaseCursor();
        ShowMessageDialog(status.message, MessageKind::Error, MessageButton::Ok, 0, this);
        return;
    }
    if (viewer_ != nullptr) {
        // The viewer is filled before the check, so a table that cannot be computed can still be
        // looked at.
        viewer_->ShowTable(table);
    }
    const std::vector<std::pair<int, int>> invalid =
        InvalidTableCells(table.cells, MeasureTable(table.cells));
    if (!invalid.empty()) {
        // Only the first bad cell in row order is named; its indices are 1-based, hence the -1
        // when its value is read.
        const auto [row, column] = invalid.front();
        work.ReleaseCursor();
        ShowMessageDialog(
            tr("La tabella \"%1\" contiene un valore non valido (%2) alla riga %3, colonna %4: "
               "non può essere calcolata.")
                .arg(table.TrimmedDescription())
                .arg(table.cells[std::size_t(row - 1)][std::size_t(column - 1)])
                .arg(row)
                .arg(column),
            MessageKind::Error, MessageButton::Ok, 0, this);
        return;
    }
    TableComputation computation =
        ComputeTable(state_.Archive(), state_.Period(), table, record, Sorte());
    // When that sorte differs and is a valid id, the radio follows it; checking it fires
    // idToggled, so SorteChanged updates the label.
    if (computation.sorte != Sorte() && computation.sorte >= 1 && computation.sorte <= MaxSorte) {
        SelectSorte(computation.sorte);
    }
    // board_ and table_ are never both set; WriteOutputs looks at board_ first.
    table_ = std::move(computation);
    board_.reset();
    WriteOutputs();
}

void TFormTabelle::WriteOutputs() {
    // Nothing has been computed yet, as when ApplyTexts runs from the constructor.
    if (!board_ && !table_) {
        return;
    }
    QString caption;
    GridRows grid;
    QStringList text;
    QString page;
    if (board_) {
        // A board is written in every form whatever the switches say; a table builds only the
        // forms switched on.
        BoardOutput output = WriteBoard(state_.Archive(), boardPeriod_, *board_);
        caption = output.caption;
        grid = std::move(output.grid);
        text = std::move(output.text);
        page = std::move(output.page);
    } else {
        caption = TableGridCaption(*table_);
        if (checkGrid_->isChecked()) {
            grid = TableGrid(*table_);
        }
        if (checkTxt_->isChecked()) {
            text = TableText(state_.Archive(), *table_);
        }
        if (checkHtml_->isChecked()) {
            page = TablePage(state_.Archive(), *table_);
        }
    }
    // An output switched off keeps what it showed.
    if (checkGrid_->isChecked()) {
        gridCaption_->setText(caption);
        ShowModelOrder(*resultGrid_);
        gridModel_->SetRows(std::move(grid));
        SizeGridColumns(*resultGrid_, gridModel_->Rows());
    }
    if (checkTxt_->isChecked()) {
        reportPane_->setReportLines(text);
    }
    if (checkHtml_->isChecked()) {
        ShowHtml(*pageView_, page);
    }
}

void TFormTabelle::ShowOutputTabs() {
    pages_->setTabVisible(GridPage, checkGrid_->isChecked());
    pages_->setTabVisible(TextPage, checkTxt_->isChecked());
    pages_->setTabVisible(HtmlPage, checkHtml_->isChecked());
}

void TFormTabelle::SelectSorte(int sorte) {
    sorteButtons_->button(sorte)->setChecked(true);
}

void TFormTabelle::SorteChanged() {
    calculationLabel_->setText(TableCalculationLabel(Sorte()));
}

void TFormTabelle::OutputChanged() {
    // Only shows or hides the tabs; a tab switched back on holds its old output until the next
    // computation.
    ShowOutputTabs();
}

void TFormTabelle::CalcoloTabellaClick() {
    // Recomputes the current item, so any change of sorte or period made since then takes effect.
    TimedWork work(*statusBar_);
    QTreeWidgetItem* current = tv_->currentItem();
    // With no selection, or a root selected, the cursor is released before the warning.
    if (current == nullptr || current->parent() == nullptr) {
        work.ReleaseCursor();
        ShowMessageDialog(tr("Dovete prima selezionare una tabella"), MessageKind::Warning,
                          MessageButton::Ok, 0, this);
        return;
    }
    Compute(current, work);
}

void TFormTabelle::ImpostaPeriodoClick() {
    if (periodWindow_ != nullptr) {
        // The period window runs modally; nothing is recomputed when it closes, so the calculate
        // button is needed afterwards.
        periodWindow_->exec();
    }
}

void TFormTabelle::SplitterMoved() {
    // Stores the left pane's width in pixels, which BuildControls reads back.
    WriteSettingValue(state_.SettingsFile(), SplitSection, SplitKey, splitter_->sizes().at(0));
}

void TFormTabelle::VediTabellaClick() {
    if (viewer_ != nullptr) {
        // Shows the viewer without modality and brings it to the front; it already holds the last
        // selected table.
        viewer_->show();
        viewer_->raise();
    }
}

}  // namespace radar
