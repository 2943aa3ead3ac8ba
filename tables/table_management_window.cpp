/*
 * Edits the tables file in a dialog: a tree lists one node per record, and the selected record is
 * shown in a grid with its description and short name and as report text. Shown restores the
 * splitter and calls FillTree, which lists the descriptions, offers to create a missing file and
 * selects the first table. Selecting a node runs TVChange, which loads that record through
 * ShowRecord. loadedRecord_ and modified_ are shared state between the tree, the grid and the save
 * path. Edits to the name fields or a real cell change set modified_, while loading or a
 * successful save clears it, and TVChange uses it to ask before leaving edits behind. Saving and
 * verifying first commit any open cell edit, then colour the used block found by MeasureTable and
 * the cells InvalidTableCells reports.
 */
#include "table_management_window.h"

#include "core/ini_file.h"
#include "core/radar_state.h"
#include "table_view_window.h"
#include "ui/busy_cursor.h"
#include "ui/clock_status_bar.h"
#include "ui/message_dialog.h"
#include "ui/report_pane.h"
#include "ui/widget_makers.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>
#include <optional>

namespace radar {

namespace {

// Tab indices: they must match the order in which BuildTablePanel inserts the pages.
constexpr int GridPage = 0;
constexpr int TextPage = 1;
constexpr int GridColumnWidth = 28;
constexpr int TreeIndentation = 12;
// Settings section and key where the tree pane's width is kept. The width is 130 pixels when
// nothing is saved yet.
const QString SplitSection = QStringLiteral("PosTabelle");
const QString SplitKey = QStringLiteral("TabSplit2");
constexpr int DefaultSplit = 130;

// Yellow marks the used block of a freshly loaded table, green the block after Verify or Save, and
// red the invalid cells, painted over either.
const QColor UsedBlockColour(Qt::yellow);
const QColor ValidColour(Qt::green);
const QColor InvalidColour(Qt::red);

// What a cell may hold: a whole number of 0..42, 0 standing for an empty cell
// (as does a cell left blank).
std::optional<int> CellNumber(const QString& text) {
    const QString trimmed = text.trimmed();
    // A blank cell counts as 0, so clearing a cell empties it rather than being refused.
    if (trimmed.isEmpty()) {
        return 0;
    }
    bool ok = false;
    // Base 10 only, so "0x1F" is refused. The value must be 0..HighestNumber: "43" and "-1" give
    // nullopt.
    const int value = trimmed.toInt(&ok, 10);
    if (!ok || value < 0 || value > HighestNumber) {
        return std::nullopt;
    }
    return value;
}

// Lets a value into a cell only when it is a number a table may hold; anything
// else is refused where it is typed, and the cell keeps what it had.
class NumberCellDelegate : public QStyledItemDelegate {
  public:
    // `refused` is called with a rejected text, and `changed` is called only when a cell's stored
    // value really changes.
    NumberCellDelegate(std::function<void(const QString&)> refused, std::function<void()> changed,
                       QObject* parent)
        : QStyledItemDelegate(parent), refused_(std::move(refused)), changed_(std::move(changed)) {}

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        auto* line = qobject_cast<QLineEdit*>(editor);
        // Only line-edit editors are handled. With any other editor nothing is stored.
        if (line == nullptr) {
            return;
        }
        const std::optional<int> value = CellNumber(line->text());
        // The model is left untouched, so the cell shows its previous value again.
        if (!value) {
            refused_(line->text());
            return;
        }
        // Stores the normalised number, so "07" becomes "7" and a blank becomes "0".
        const QString text = QString::number(*value);
        // Retyping the value a cell already holds, such as "05" over "5", does not mark the table
        // as modified.
        if (model->data(index, Qt::EditRole).toString() != text) {
            model->setData(index, text, Qt::EditRole);
            changed_();
        }
    }

  private:
    std::function<void(const QString&)> refused_;
    std::function<void()> changed_;
};

}  // namespace

TFormGesTabelle::TFormGesTabelle(RadarState& state, QWidget* mainWindow)
    : RadarDialog(state.SettingsFile(), QStringLiteral("FormGesTabelle"), mainWindow),
      state_(state) {
    BuildControls();
    ApplyTexts();
    KeepPlacement();
}

void TFormGesTabelle::BuildControls() {
    tv_ = new QTreeWidget(this);
    tv_->setObjectName(QStringLiteral("TV"));
    tv_->setHeaderHidden(true);
    tv_->setColumnCount(1);
    tv_->setIndentation(TreeIndentation);
    // The tree's current-item change is what loads a table and what guards unsaved edits.
    connect(tv_, &QTreeWidget::currentItemChanged, this, &TFormGesTabelle::TVChange);

    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->setObjectName(QStringLiteral("Splitter1"));
    // Neither pane can be dragged down to nothing.
    splitter_->setChildrenCollapsible(false);
    splitter_->addWidget(tv_);
    splitter_->addWidget(BuildTablePanel());
    // Extra width goes to the table panel, and the tree pane keeps its size.
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);
    connect(splitter_, &QSplitter::splitterMoved, this, &TFormGesTabelle::SplitterMoved);

    verifyButton_ = MakeButton(this, QStringLiteral("SpeedButton1"), this,
                               &TFormGesTabelle::VerificaTabellaClick);
    saveButton_ =
        MakeButton(this, QStringLiteral("SpeedButton2"), this, &TFormGesTabelle::SalvaTabellaClick);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(verifyButton_);
    buttons->addWidget(saveButton_);

    statusBar_ = new ClockStatusBar(this);
    statusBar_->setSizeGripEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter_, 1);
    layout->addLayout(buttons);
    layout->addWidget(statusBar_);
}

QWidget* TFormGesTabelle::BuildTablePanel() {
    auto* panel = new QWidget(this);
    tableTitle_ = MakeLabel(panel, QStringLiteral("StaticText1"));
    tableTitle_->setFrameShape(QFrame::StyledPanel);
    QFont captionFont = tableTitle_->font();
    captionFont.setBold(true);
    tableTitle_->setFont(captionFont);

    descr_ = new QLineEdit(panel);
    descr_->setObjectName(QStringLiteral("Descr"));
    // The limits match the stored field widths, so Make never has to cut what was typed.
    descr_->setMaxLength(TableDescriptionSize);
    nom_ = new QLineEdit(panel);
    nom_->setObjectName(QStringLiteral("Nom"));
    nom_->setMaxLength(TableShortNameSize);
    // A new name is an edit of the table as much as a new number.
    connect(descr_, &QLineEdit::textEdited, this, [this] { modified_ = true; });
    connect(nom_, &QLineEdit::textEdited, this, [this] { modified_ = true; });
    descrLabel_ = new QLabel(panel);
    descrLabel_->setBuddy(descr_);
    nomLabel_ = new QLabel(panel);
    nomLabel_->setBuddy(nom_);
    auto* names = new QFormLayout;
    names->addRow(descrLabel_, descr_);
    names->addRow(nomLabel_, nom_);

    // Only the first 30 of the 42 stored columns appear here. Columns 31 to 42 are written as 0 on
    // save.
    tableGrid_ = new QTableWidget(TableSide, TableEditColumns, panel);
    tableGrid_->setObjectName(QStringLiteral("Grid1"));
    tableGrid_->setWordWrap(false);
    tableGrid_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Typing any key over a cell starts an edit, so numbers can be entered without double-clicking
    // first.
    tableGrid_->setEditTriggers(QAbstractItemView::DoubleClicked |
                                QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed);
    tableGrid_->horizontalHeader()->setDefaultSectionSize(GridColumnWidth);
    // A minimum of 1 lets the 28-pixel width apply without the header raising it.
    tableGrid_->horizontalHeader()->setMinimumSectionSize(1);
    tableGrid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tableGrid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows one line high, so a good part of the 42 is in view at once.
    tableGrid_->verticalHeader()->setMinimumSectionSize(1);
    tableGrid_->verticalHeader()->setDefaultSectionSize(tableGrid_->fontMetrics().height() + 6);
    tableGrid_->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    tableGrid_->setHorizontalHeaderLabels(NumberedHeadings(TableEditColumns));
    tableGrid_->setVerticalHeaderLabels(NumberedHeadings(TableSide));
    // The delegate is parented to the grid and goes with it. Refusals show a message, and real
    // changes set modified_.
    tableGrid_->setItemDelegate(
        new NumberCellDelegate([this](const QString& text) { CellRefused(text); },
                               [this] { modified_ = true; }, tableGrid_));
    // Every cell gets an item here, so item(row, column) is never null in ClearGrid, GridCells,
    // ColourCells or ShowRecord.
    for (int row = 0; row < TableSide; ++row) {
        for (int column = 0; column < TableEditColumns; ++column) {
            auto* item = new QTableWidgetItem(QStringLiteral("0"));
            item->setTextAlignment(Qt::AlignCenter);
            tableGrid_->setItem(row, column, item);
        }
    }

    reportPane_ = new ReportPane(state_, QStringLiteral("GesTabelle"), panel);
    reportPane_->setObjectName(QStringLiteral("Edit1"));
    reportPane_->setCommandVisible(ReportCommand::ToMiniEditor, false);

    pages_ = new QTabWidget(panel);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    pages_->insertTab(GridPage, tableGrid_, QString());
    pages_->insertTab(TextPage, reportPane_, QString());
    connect(pages_, &QTabWidget::currentChanged, this, &TFormGesTabelle::PageChange);

    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tableTitle_);
    layout->addLayout(names);
    layout->addWidget(pages_, 1);
    return panel;
}

void TFormGesTabelle::ApplyTexts() {
    setWindowTitle(tr("Gestione Tabelle"));
    // The root node exists only after FillTree, so texts applied before then skip it.
    if (tablesRoot_ != nullptr) {
        tablesRoot_->setText(0, tr("Tabelle"));
    }
    descrLabel_->setText(tr("&Descrizione"));
    nomLabel_->setText(tr("&Nome breve"));
    pages_->setTabText(GridPage, tr("Tabella"));
    pages_->setTabText(TextPage, tr("Testo"));
    verifyButton_->setText(tr("Verifica Tabella"));
    saveButton_->setText(tr("Salva Tabella"));
}

void TFormGesTabelle::Shown() {
    // The second pane gets the rest of the window, at least 1 pixel: an 800-pixel window with no
    // saved width gives {130, 670}.
    const int width = ReadSettingValue(state_.SettingsFile(), SplitSection, SplitKey, DefaultSplit);
    splitter_->setSizes({width, std::max(1, this->width() - width)});
    // FillTree runs after the splitter is sized, so FitTreeToNames measures the restored width.
    FillTree();
}

bool TFormGesTabelle::OfferEmptyTablesFile(const TablesFile& file, const TableFileStatus& status,
                                           QWidget* parent) {
    // A file that is there, however short, holds someone's tables: it is only
    // reported, never replaced.
    if (status.kind != TableFileStatus::Kind::Missing) {
        ShowMessageDialog(status.message, MessageKind::Error, MessageButton::Ok, 0, parent);
        return false;
    }
    const QString question = tr("Devo creare un nuovo file %1 di %2 tabelle vuote?")
                                 .arg(TablesFile::FileName())
                                 .arg(TableCount);
    // Both the reason and the question appear in the same dialog.
    if (ShowMessageDialog(status.message + QStringLiteral("\n\n") + question,
                          MessageKind::Confirmation, MessageButton::Yes | MessageButton::No, 0,
                          parent) != ResultYes) {
        return false;
    }
    // CreateEmpty still refuses if a file appeared after the failed read, so the answer can never
    // overwrite one.
    const TableFileStatus created = file.CreateEmpty();
    if (!created.ok()) {
        ShowMessageDialog(created.message, MessageKind::Error, MessageButton::Ok, 0, parent);
        return false;
    }
    return true;
}

void TFormGesTabelle::AddTableNodes(const TablesFile& file, QTreeWidgetItem& root,
                                    QWidget* parent) {
    QStringList descriptions;
    TableFileStatus status = file.LoadDescriptions(descriptions);
    // Creation is offered only when the read failed, and the list is read again only when a file
    // was made.
    if (!status.ok() && OfferEmptyTablesFile(file, status, parent)) {
        status = file.LoadDescriptions(descriptions);
    }
    if (!status.ok()) {
        return;
    }
    // The nodes go in file order, so a node's child index is its record number. TVChange and
    // SaveGrid rely on this.
    for (const QString& description : descriptions) {
        auto* item = new QTreeWidgetItem(&root, {description});
        // The panel is narrow: the whole name when the pointer rests on it.
        item->setToolTip(0, description);
    }
}

void TFormGesTabelle::FitTreeToNames(QTreeWidget& tree, QSplitter& splitter) {
    // A name is never cut short with an ellipsis: the column takes the
    // widest name, and the tree scrolls when narrower than that.
    tree.header()->setStretchLastSection(false);
    tree.header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    const QScreen* screen = tree.screen();
    // The limit is two fifths of the available screen width, or 480 pixels when the tree has no
    // screen.
    const int limit = screen != nullptr ? screen->availableGeometry().width() * 2 / 5 : 480;
    // Called through QAbstractItemView, where sizeHintForColumn is public. The needed width is the
    // widest name plus both frame edges plus room for a vertical scroll bar.
    const int names = static_cast<const QAbstractItemView&>(tree).sizeHintForColumn(0) +
                      2 * tree.frameWidth() +
                      tree.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &tree);
    const QList<int> sizes = splitter.sizes();
    const int wanted = std::min(names, limit);
    // The pane is only ever widened. With a name width of 350 on a 1920-pixel screen, the limit is
    // 768, so a 130-pixel pane grows the window by 220 and becomes 350.
    if (sizes.size() != 2 || sizes.at(0) >= wanted) {
        return;
    }
    QWidget* window = splitter.window();
    window->resize(window->width() + wanted - sizes.at(0), window->height());
    splitter.setSizes({wanted, sizes.at(1)});
}

void TFormGesTabelle::FillTree() {
    // Signals are blocked while the tree is cleared and rebuilt, so TVChange never runs on a
    // half-built tree. The state is reset first, so no stale edit can trigger a prompt.
    QSignalBlocker blocker(tv_);
    tv_->clear();
    tablesRoot_ = new QTreeWidgetItem(tv_, {tr("Tabelle")});
    loadedRecord_ = -1;
    modified_ = false;
    ClearGrid();
    tableTitle_->clear();

    AddTableNodes(TablesFile(state_.ProgramFolder()), *tablesRoot_, this);
    tv_->expandItem(tablesRoot_);
    FitTreeToNames(*tv_, *splitter_);
    // Unblocked before selecting, so TVChange does fire and loads record 0 without asking, since
    // modified_ is now false.
    blocker.unblock();
    if (tablesRoot_->childCount() > 0) {
        tv_->setCurrentItem(tablesRoot_->child(0));
    } else {
        // With no tables, the root is selected, and TVChange then only clears the title.
        tv_->setCurrentItem(tablesRoot_);
    }
}

// Does not touch modified_ or loadedRecord_: ShowRecord and FillTree set those themselves.
void TFormGesTabelle::ClearGrid() {
    for (int row = 0; row < TableSide; ++row) {
        for (int column = 0; column < TableEditColumns; ++column) {
            tableGrid_->item(row, column)->setText(QStringLiteral("0"));
        }
    }
    ClearColours();
    descr_->clear();
    nom_->clear();
    reportPane_->setReportLines({});
}

void TFormGesTabelle::ClearColours() {
    for (int row = 0; row < TableSide; ++row) {
        for (int column = 0; column < TableEditColumns; ++column) {
            tableGrid_->item(row, column)->setBackground(QBrush());
        }
    }
}

// Text that is not a number reads as 0, and columns past TableEditColumns stay 0 from `cells{}`.
TableCells TFormGesTabelle::GridCells() const {
    TableCells cells{};
    for (int row = 0; row < TableSide; ++row) {
        for (int column = 0; column < TableEditColumns; ++column) {
            cells[std::size_t(row)][std::size_t(column)] =
                tableGrid_->item(row, column)->text().trimmed().toInt();
        }
    }
    return cells;
}

void TFormGesTabelle::ColourCells(const QColor& colour, TableSize block) {
    for (int row = 0; row < block.rows; ++row) {
        // Columns are clipped to the 30 shown, so a block wider than the grid still paints only
        // existing items.
        for (int column = 0; column < std::min(block.columns, TableEditColumns); ++column) {
            tableGrid_->item(row, column)->setBackground(colour);
        }
    }
}

void TFormGesTabelle::ColourCells(const QColor& colour,
                                  const std::vector<std::pair<int, int>>& cells) {
    for (const auto& [row, column] : cells) {
        // The cells are 1-based, hence the -1. Cells past column 30 have no item and are skipped.
        if (column <= TableEditColumns) {
            tableGrid_->item(row - 1, column - 1)->setBackground(colour);
        }
    }
}

void TFormGesTabelle::ShowRecord(int record) {
    const TablesFile file(state_.ProgramFolder());
    TableRecord table;
    // The grid is cleared whatever the outcome. On failure loadedRecord_ is -1, so Save refuses
    // until a table loads.
    const TableFileStatus status = file.LoadTable(record, table);
    ClearGrid();
    modified_ = false;
    if (!status.ok()) {
        loadedRecord_ = -1;
        ShowMessageDialog(status.message, MessageKind::Error, MessageButton::Ok, 0, this);
        return;
    }
    loadedRecord_ = record;
    for (int row = 0; row < TableSide; ++row) {
        for (int column = 0; column < TableEditColumns; ++column) {
            tableGrid_->item(row, column)
                ->setText(QString::number(table.cells[std::size_t(row)][std::size_t(column)]));
        }
    }
    descr_->setText(table.TrimmedDescription());
    nom_->setText(table.TrimmedShortName());
    // Measured from the grid rather than the record, so the block and invalid cells reflect
    // exactly what is shown, with columns past 30 as 0.
    const TableCells cells = GridCells();
    const TableSize block = MeasureTable(cells);
    ColourCells(UsedBlockColour, block);
    const std::vector<std::pair<int, int>> invalid = InvalidTableCells(cells, block);
    // The text page is refreshed only if it is visible. Otherwise PageChange builds it when it is
    // opened.
    if (pages_->currentIndex() == TextPage) {
        ShowTextTab();
    }
    if (!invalid.empty()) {
        ColourCells(InvalidColour, invalid);
        ShowMessageDialog(tr("La tabella contiene valori non validi: i campi in rosso vanno "
                             "corretti prima di usarla."),
                          MessageKind::Error, MessageButton::Ok, 0, this);
    }
}

void TFormGesTabelle::SelectWithoutAsking(QTreeWidgetItem* item) {
    // Restores the tree's selection without re-entering TVChange, so the title is set here
    // instead.
    const QSignalBlocker blocker(tv_);
    tv_->setCurrentItem(item);
    if (item != nullptr && item->parent() != nullptr) {
        tableTitle_->setText(item->text(0));
    } else {
        tableTitle_->clear();
    }
}

void TFormGesTabelle::TVChange(QTreeWidgetItem* current, QTreeWidgetItem* previous) {
    if (current == nullptr || current->parent() == nullptr) {
        tableTitle_->clear();
        return;
    }
    // The child index is the record number, following the file order used by AddTableNodes.
    const int record = tablesRoot_->indexOfChild(current);
    const bool editing = modified_ && loadedRecord_ >= 0;
    if (editing && record != loadedRecord_) {
        // The edits belong to the table they were made on: they are saved
        // there or dropped, never carried over to the table now chosen.
        const int answer = ShowMessageDialog(
            tr("La tabella è stata modificata... devo salvarla?"), MessageKind::Warning,
            MessageButton::Yes | MessageButton::No | MessageButton::Cancel, 0, this);
        // Yes saves, and stays only if the save failed. No drops the edits. Cancel or closing the
        // dialog stays: for Cancel, answer != ResultNo is true, so the previous node is
        // reselected.
        const bool keepEditing = answer == ResultYes ? !SaveGrid() : answer != ResultNo;
        if (keepEditing) {
            SelectWithoutAsking(previous);
            return;
        }
    }
    tableTitle_->setText(current->text(0));
    // For example, the root is selected and then the loaded table again: the root selection left
    // loadedRecord_ set, so no reload happens.
    if (editing && record == loadedRecord_) {
        return;  // back on the table being edited: its edits stay
    }
    ShowRecord(record);
}

void TFormGesTabelle::CommitOpenEdit() {
    // Leaving the cell ends its edit, as if the user had moved on.
    tableGrid_->setCurrentIndex(QModelIndex());
    tableGrid_->setCurrentCell(0, 0);
}

bool TFormGesTabelle::SaveGrid() {
    // Before the wait cursor: a value refused here says so in a message.
    CommitOpenEdit();
    BusyCursor cursor;
    // Block colours are painted first and invalid cells over them, so a bad cell inside the block
    // shows red.
    ClearColours();
    const TableCells cells = GridCells();
    const TableSize block = MeasureTable(cells);
    const std::vector<std::pair<int, int>> invalid = InvalidTableCells(cells, block);
    ColourCells(ValidColour, block);
    ColourCells(InvalidColour, invalid);
    if (!invalid.empty()) {
        // The wait cursor is dropped before each message dialog, so the user can answer it.
        cursor.Release();
        ShowMessageDialog(
            tr("Errore nella tabella... i campi in rosso contengono valori non validi!"),
            MessageKind::Error, MessageButton::Ok, 0, this);
        return false;
    }
    // Make cuts and pads the texts and keeps only the shown columns. The record written is
    // loadedRecord_, which callers ensure is at least 0.
    const TableRecord table = TableRecord::Make(descr_->text(), nom_->text(), cells);
    const TableFileStatus status =
        TablesFile(state_.ProgramFolder()).WriteTable(loadedRecord_, table);
    if (!status.ok()) {
        cursor.Release();
        ShowMessageDialog(status.message, MessageKind::Error, MessageButton::Ok, 0, this);
        return false;
    }
    modified_ = false;
    // The fields, node, tip and title now show the description as stored, trimmed and cut to 128
    // characters.
    descr_->setText(table.TrimmedDescription());
    nom_->setText(table.TrimmedShortName());
    tablesRoot_->child(loadedRecord_)->setText(0, table.TrimmedDescription());
    tablesRoot_->child(loadedRecord_)->setToolTip(0, table.TrimmedDescription());
    if (tv_->currentItem() == tablesRoot_->child(loadedRecord_)) {
        tableTitle_->setText(table.TrimmedDescription());
    }
    return true;
}

void TFormGesTabelle::SalvaTabellaClick() {
    const QTreeWidgetItem* current = tv_->currentItem();
    // Saving needs a table node selected and a record actually loaded: after a failed load,
    // loadedRecord_ is -1.
    if (current == nullptr || current->parent() == nullptr || loadedRecord_ < 0) {
        ShowMessageDialog(tr("Selezionare prima una tabella da salvare."), MessageKind::Warning,
                          MessageButton::Ok, 0, this);
        return;
    }
    SaveGrid();
}

void TFormGesTabelle::VerificaTabellaClick() {
    const TimedWork work(*statusBar_);
    CommitOpenEdit();
    ClearColours();
    // Only marks the used block green: unlike Save, it neither flags invalid cells nor writes
    // anything.
    ColourCells(ValidColour, MeasureTable(GridCells()));
}

void TFormGesTabelle::PageChange(int page) {
    if (page == TextPage) {
        ShowTextTab();
    }
}

void TFormGesTabelle::ShowTextTab() {
    const TimedWork work(*statusBar_);
    // Built from the grid and description field as they are now, unsaved edits included.
    reportPane_->setReportLines(TableTextTab(descr_->text(), GridCells()));
}

void TFormGesTabelle::CellRefused(const QString& text) {
    ShowMessageDialog(tr("\"%1\" non è un valore valido: una casella contiene un numero intero da "
                         "0 a %2 (0 per una casella vuota).")
                          .arg(text)
                          .arg(HighestNumber),
                      MessageKind::Warning, MessageButton::Ok, 0, this);
}

void TFormGesTabelle::SplitterMoved() {
    // Saved on every move, so the next Shown restores the tree pane's last width.
    WriteSettingValue(state_.SettingsFile(), SplitSection, SplitKey, splitter_->sizes().at(0));
}

}  // namespace radar
