/*
 * The systems window: numbers are picked on a grid, by hand or as a random count, and the
 * catalogue entries built on that many numbers are listed in a table that can be sorted and
 * filtered column by column. Selecting a row expands that entry onto the picked numbers into the
 * results page; the integral group instead computes a full system from the chosen ticket size and
 * guarantee. The ticket list can be saved to or loaded from a text file. The catalogue is read
 * once when the window is built; `listedCount_` and `caption_` record what is shown so ApplyTexts
 * can rebuild it in a new language.
 */
#include "systems_window.h"

#include "core/lotto_game.h"
#include "core/program_info.h"
#include "core/radar_state.h"
#include "integral_system.h"
#include "system_expansion.h"
#include "system_names.h"
#include "ticket_lines.h"

#include "ui/busy_cursor.h"
#include "ui/clock_status_bar.h"
#include "ui/grid_view.h"
#include "ui/message_dialog.h"
#include "ui/number_button_grid.h"
#include "ui/widget_makers.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStringListModel>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace radar {

namespace {

constexpr int GridColumns = 6;
// The status bar's first text panel times the integral computation.
constexpr int VersionPanel = 1;

// A grid of the 42 numbers on `page`, any of them pickable, each button named
// `buttonPrefix` and its number.
NumberButtonGrid* MakeNumberGrid(QWidget* page, const QString& name, const QString& buttonPrefix) {
    // The limit equals the highest number, so every number can be picked at once.
    auto* grid = new NumberButtonGrid(page, NumberButtonGrid::ButtonKind::Tool, buttonPrefix);
    grid->setObjectName(name);
    grid->setColumnCount(GridColumns);
    grid->setSelectionLimit(HighestNumber);
    grid->setFaces(NumberButtonGrid::Faces::PlainUntilPicked);
    return grid;
}

}  // namespace

QString AskTicketFileToOpen(QWidget* parent, const QString& caption, const QString& folder,
                            const QString& filter) {
    // Reached through `askOpen_`, the only way the window opens this dialog.
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString AskTicketFileToSave(QWidget* parent, const QString& caption, const QString& folder,
                            const QString& filter) {
    // With the default suffix, a name typed without extension is saved as a ".txt" file; a
    // cancelled dialog gives an empty path.
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

QString TicketDialogFolder(const QString& lastFolder, const QString& programFolder) {
    // An empty last folder falls back to the program folder.
    return lastFolder.isEmpty() ? programFolder : lastFolder;
}

QString FolderAfterDialog(const QString& lastFolder, const QString& chosenPath) {
    // A cancelled dialog keeps the last folder; otherwise the chosen file's folder is kept, e.g.
    // "C:/dati/s.txt" gives "C:/dati".
    return chosenPath.isEmpty() ? lastFolder : QFileInfo(chosenPath).absolutePath();
}

std::optional<QStringList> OpenTicketFile(QWidget* parent, const TicketFileAsker& ask,
                                          const QString& caption, QString& folder,
                                          const QString& programFolder) {
    BusyCursor cursor;
    const QString path =
        ask(parent, caption, TicketDialogFolder(folder, programFolder), TextFileFilter());
    // Updated before the checks, so a later read failure still remembers where the user looked.
    folder = FolderAfterDialog(folder, path);
    if (path.isEmpty()) {
        return std::nullopt;
    }
    TicketFile file = ReadTicketFile(path);
    if (!file.ok()) {
        // The busy cursor is dropped before the error dialog so the dialog is not shown under it.
        cursor.Release();
        ShowMessageDialog(file.problem, MessageKind::Error, MessageButton::Ok, 0, parent);
        return std::nullopt;
    }
    return std::move(file.lines);
}

// Only entries built on exactly `numbers` numbers become rows; each row ends with the entry's
// catalogue number e + 1, so the entry can still be found after sorting or filtering.
std::vector<GridRow> CatalogRows(const SystemCatalog& catalog, int numbers) {
    std::vector<GridRow> rows;
    for (std::size_t e = 0; e < catalog.entries.size(); ++e) {
        const SystemRecord& entry = catalog.entries[e];
        if (entry.numbers != numbers) {
            continue;
        }
        rows.push_back({GridCell::Text(SystemKindName(entry.kind)),
                        GridCell::Text(SystemGuaranteeLabel(entry.guarantee)),
                        GridCell::Text(TicketSizeLabel(entry.ticketSize)),
                        GridCell::Number(entry.tickets), GridCell::Text(SystemDescription(entry)),
                        GridCell::Number(static_cast<qint64>(e) + 1)});
    }
    return rows;
}

std::vector<int> CatalogCounts(const SystemCatalog& catalog) {
    // The set keeps each count once and in ascending order.
    std::set<int> counts;
    for (const SystemRecord& entry : catalog.entries) {
        counts.insert(entry.numbers);
    }
    return {counts.begin(), counts.end()};
}

std::vector<int> PickRandomNumbers(int count, QRandomGenerator& generator) {
    // Clamping keeps the loop finite: a count above the highest number yields every number, a
    // negative one an empty list.
    const int wanted = std::clamp(count, 0, HighestNumber);
    std::vector<int> numbers;
    while (static_cast<int>(numbers.size()) < wanted) {
        // Gives 1..HighestNumber; a number already drawn is thrown away and drawn again, so the
        // list holds distinct numbers in draw order.
        const int number = generator.bounded(HighestNumber) + 1;
        if (std::find(numbers.begin(), numbers.end(), number) == numbers.end()) {
            numbers.push_back(number);
        }
    }
    return numbers;
}

void ColumnFilterModel::SetColumnFilter(int column, const QString& text) {
    // A column outside the catalogue's columns is ignored.
    if (column < 0 || column >= CatalogColumns) {
        return;
    }
    filters_[static_cast<std::size_t>(column)] = text;
    // Makes the proxy run filterAcceptsRow again on every row.
    invalidateFilter();
}

void ColumnFilterModel::ClearFilters() {
    filters_.fill(QString());
    invalidateFilter();
}

// A row stays only if every non-empty filter is found in its column's display text, ignoring case;
// e.g. "terno" keeps rows whose guarantee reads "3: terno".
bool ColumnFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    for (int column = 0; column < CatalogColumns; ++column) {
        const QString& filter = filters_[static_cast<std::size_t>(column)];
        if (filter.isEmpty()) {
            continue;
        }
        const QString text =
            sourceModel()->index(sourceRow, column, sourceParent).data().toString();
        if (!text.contains(filter, Qt::CaseInsensitive)) {
            return false;
        }
    }
    return true;
}

TFormSistemi::TFormSistemi(RadarState& state, QWidget* mainWindow)
    : RadarDialog(state.SettingsFile(), QStringLiteral("FormSistemi"), mainWindow),
      state_(state),
      catalog_(LoadSystemCatalog(state.ProgramFolder())),
      askOpen_(AskTicketFileToOpen),
      askSave_(AskTicketFileToSave) {
    // The widgets must exist before ApplyTexts writes their texts.
    BuildControls();
    ApplyTexts();
    KeepPlacement();
}

void TFormSistemi::BuildControls() {
    numberCountLabel_ = MakeLabel(this, QStringLiteral("Panel1"));
    numberCountLabel_->setFrameShape(QFrame::Panel);
    numberCountLabel_->setFrameShadow(QFrame::Sunken);

    leftPages_ = new QTabWidget(this);
    leftPages_->setObjectName(QStringLiteral("PageControl1"));
    leftPages_->addTab(BuildNumbersPage(), QString());
    leftPages_->addTab(BuildRandomPage(), QString());

    rightPages_ = new QTabWidget(this);
    rightPages_->setObjectName(QStringLiteral("PageControl2"));
    rightPages_->addTab(BuildSystemsPage(), QString());
    rightPages_->addTab(BuildResultsPage(), QString());

    auto* middle = new QHBoxLayout;
    middle->addWidget(leftPages_);
    // The right pages take the spare width.
    middle->addWidget(rightPages_, 1);

    statusBar_ = new ClockStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("StatusBar1"));
    statusBar_->setSizeGripEnabled(false);
    statusBar_->setPanelText(VersionPanel, ProgramVersion());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(numberCountLabel_);
    layout->addLayout(middle, 1);
    layout->addWidget(statusBar_);
}

QWidget* TFormSistemi::BuildNumbersPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("TabNumeri"));
    numberGrid_ = MakeNumberGrid(page, QStringLiteral("MultiButton1"), QStringLiteral("Numero"));
    // Every click on a number relists the catalogue for the new count.
    connect(numberGrid_, &NumberButtonGrid::numberClicked, this, &TFormSistemi::NumberClick);
    azzeraButton_ = MakeButton(page, QStringLiteral("LbSpeedButton4"));
    connect(azzeraButton_, &QPushButton::clicked, this, &TFormSistemi::AzzeraClick);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(numberGrid_);
    layout->addWidget(azzeraButton_);
    layout->addStretch(1);
    return page;
}

QWidget* TFormSistemi::BuildRandomPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("TabRandom"));
    randomCountGrid_ =
        MakeNumberGrid(page, QStringLiteral("MultiButton3"), QStringLiteral("Random"));
    connect(randomCountGrid_, &NumberButtonGrid::numberClicked, this, &TFormSistemi::RandomClick);
    coloursHint_ = MakeLabel(page, QStringLiteral("RandomText1"));
    randomCountHint_ = MakeLabel(page, QStringLiteral("RandomText2"));
    for (QLabel* label : {coloursHint_, randomCountHint_}) {
        label->setWordWrap(true);
    }

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(randomCountGrid_);
    layout->addWidget(coloursHint_);
    layout->addWidget(randomCountHint_);
    layout->addStretch(1);
    return page;
}

QWidget* TFormSistemi::BuildSystemsPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("TabSistemi"));

    filterBar_ = new QWidget(page);
    filterBar_->setObjectName(QStringLiteral("FilterBar"));
    auto* filters = new QHBoxLayout(filterBar_);
    filters->setContentsMargins(0, 0, 0, 0);
    for (int column = 0; column < CatalogColumns; ++column) {
        auto* edit = new QLineEdit(filterBar_);
        edit->setObjectName(QStringLiteral("Filtro%1").arg(column + 1));
        edit->setClearButtonEnabled(true);
        // `filterModel_` is created further down; the callback reads it only when a text changes,
        // which happens after construction.
        connect(edit, &QLineEdit::textChanged, this, [this, column](const QString& text) {
            filterModel_->SetColumnFilter(column, text);
        });
        filterEdits_[static_cast<std::size_t>(column)] = edit;
        // The last filter gets three times the width of the others.
        filters->addWidget(edit, column == CatalogColumns - 1 ? 3 : 1);
    }

    catalogModel_ = new GridRowsModel(page);
    filterModel_ = new ColumnFilterModel(page);
    // The view shows the proxy, so sorting and filtering rearrange rows without touching the rows
    // built by CatalogRows.
    filterModel_->setSourceModel(catalogModel_);
    listView_ = new QTableView(page);
    listView_->setObjectName(QStringLiteral("ListView"));
    SetUpGrid(*listView_, filterModel_, HeadingClick::ToggleOrder);
    listView_->setSelectionMode(QAbstractItemView::SingleSelection);
    listView_->horizontalHeader()->setStretchLastSection(true);
    // A view has a selection model only once it has a model, so this connection must follow
    // SetUpGrid.
    connect(listView_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TFormSistemi::CatalogSelectionChanged);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(filterBar_);
    layout->addWidget(listView_, 1);
    return page;
}

QWidget* TFormSistemi::BuildResultsPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("TabRisultati"));
    expansionCaption_ = MakeLabel(page, QStringLiteral("Label2"));
    ticketCountLabel_ = MakeLabel(page, QStringLiteral("Label3"));

    tickets_ = new QStringListModel(page);
    ticketList_ = new QListView(page);
    ticketList_->setObjectName(QStringLiteral("ListBox1"));
    ticketList_->setModel(tickets_);
    ticketList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every line is as tall as the first, so 22,000 of them show at once.
    ticketList_->setUniformItemSizes(true);
    ticketList_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Room for a dozen tickets before the list needs its scroll bar.
    ticketList_->setMinimumHeight(QFontMetrics(ticketList_->font()).lineSpacing() * 12);
    // Right-clicking the list offers the save and load actions added below.
    ticketList_->setContextMenuPolicy(Qt::ActionsContextMenu);
    saveAction_ = new QAction(ticketList_);
    saveAction_->setObjectName(QStringLiteral("SalvaSuFile"));
    loadAction_ = new QAction(ticketList_);
    loadAction_->setObjectName(QStringLiteral("CaricaDaFile"));
    ticketList_->addAction(saveAction_);
    ticketList_->addAction(loadAction_);
    connect(saveAction_, &QAction::triggered, this, &TFormSistemi::SaveClick);
    connect(loadAction_, &QAction::triggered, this, &TFormSistemi::LoadClick);

    salvaButton_ = MakeButton(page, QStringLiteral("LbSpeedButton6"));
    connect(salvaButton_, &QPushButton::clicked, this, &TFormSistemi::SaveClick);

    integralGroup_ = new QGroupBox(page);
    integralGroup_->setObjectName(QStringLiteral("GroupIntegrali"));
    comboNumeri_ = new QComboBox(integralGroup_);
    comboNumeri_->setObjectName(QStringLiteral("ComboNumeri"));
    comboGaranzia_ = new QComboBox(integralGroup_);
    comboGaranzia_->setObjectName(QStringLiteral("ComboGaranzia"));
    integraleButton_ = MakeButton(integralGroup_, QStringLiteral("LbSpeedButton9"));
    connect(integraleButton_, &QPushButton::clicked, this, &TFormSistemi::CalcolaIntegraleClick);
    auto* group = new QGridLayout(integralGroup_);
    group->addWidget(comboNumeri_, 0, 0);
    group->addWidget(comboGaranzia_, 0, 1);
    group->addWidget(integraleButton_, 1, 0, 1, 2);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(salvaButton_, 0, Qt::AlignTop);
    bottom->addWidget(integralGroup_, 1);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(expansionCaption_);
    layout->addWidget(ticketCountLabel_);
    layout->addWidget(ticketList_, 1);
    layout->addLayout(bottom);
    return page;
}

void TFormSistemi::ApplyTexts() {
    setWindowTitle(tr("Sistemistica"));
    leftPages_->setTabText(0, tr("Numeri"));
    leftPages_->setTabText(1, tr("Random"));
    rightPages_->setTabText(0, tr("Sistemi"));
    rightPages_->setTabText(1, tr("Risultati"));
    azzeraButton_->setText(tr("Azzera"));
    coloursHint_->setText(tr("I numeri colorati indicano i sistemi disponibili"));
    randomCountHint_->setText(tr("Seleziona la quantità di numeri che vuoi nel sistema"));
    saveAction_->setText(tr("Salva su file"));
    loadAction_->setText(tr("Carica da file"));
    salvaButton_->setText(tr("Salva"));
    integralGroup_->setTitle(tr("Sistemi integrali"));
    integraleButton_->setText(tr("Calcolo Sistema Integrale"));

    // On the first call the combos are empty and the index is -1, so after refilling nothing is
    // selected; later calls keep the user's choice across the refill.
    const int size = comboNumeri_->currentIndex();
    comboNumeri_->clear();
    for (int m = MinTicketSize; m <= MaxTicketSize; ++m) {
        // Width 2 pads the count, e.g. " 2 num. per Schedina".
        comboNumeri_->addItem(tr("%1 num. per Schedina").arg(m, 2));
    }
    comboNumeri_->setCurrentIndex(size);
    const int guarantee = comboGaranzia_->currentIndex();
    comboGaranzia_->clear();
    // The order must run upward from the lowest guarantee, because CalcolaIntegraleClick adds
    // MinGuarantee to the index.
    for (const QString& name : {tr("Garanzia di ambo"), tr("Garanzia di terno"),
                                tr("Garanzia di quaterna"), tr("Garanzia di cinquina")}) {
        comboGaranzia_->addItem(name);
    }
    comboGaranzia_->setCurrentIndex(guarantee);

    // Caption, counts and table are rebuilt so they follow the new language; the table is filled
    // only when a count was listed.
    ShowCaption(caption_);
    ShowCountTexts();
    if (listedCount_) {
        FillCatalogList();
    } else {
        EmptyCatalogList();
    }
}

void TFormSistemi::ShowCaption(std::optional<TicketsCaption> caption) {
    caption_ = caption;
    // No caption gives an empty text; an integral system and an expanded entry have different
    // captions.
    expansionCaption_->setText(!caption_           ? QString()
                               : caption_->integral ? IntegralCaption(caption_->guarantee)
                                                    : ExpansionCaption(caption_->guarantee));
}

void TFormSistemi::ShowCountTexts() {
    numberCountLabel_->setText(tr("Totale numeri: ") + QString::number(SelectedNumbers().size()));
    // The ticket count is the number of lines in the list model.
    ticketCountLabel_->setText(tr("Schedine elaborate: ") + QString::number(tickets_->rowCount()));
}

void TFormSistemi::Shown() {
    // Runs FirstShown on the first showing only.
    if (!firstShown_) {
        firstShown_ = true;
        FirstShown();
    }
}

void TFormSistemi::FirstShown() {
    randomMarks_ = CatalogCounts(catalog_);
    // The counts that have systems are shown as picked on the random grid.
    randomCountGrid_->setSelectedNumbers(randomMarks_);
    if (!catalog_.ok()) {
        // Once the window is up, so the message is centred on it.
        QTimer::singleShot(0, this, [this] { ShowError(catalog_.problem); });
    }
}

QStringList TFormSistemi::TicketLines() const {
    return tickets_->stringList();
}

std::vector<int> TFormSistemi::SelectedNumbers() const {
    // Sorted so the positions 1..N of an entry map onto the numbers in ascending order.
    std::vector<int> numbers = numberGrid_->selectedNumbers();
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

void TFormSistemi::NumberClick() {
    ListSystems();
}

void TFormSistemi::RandomClick(int count) {
    // The marks say which counts have systems; a click only picks the count.
    randomCountGrid_->setSelectedNumbers(randomMarks_);
    // Clears the old numbers, table and filters before the new numbers are picked.
    AzzeraClick();
    numberGrid_->setSelectedNumbers(PickRandomNumbers(count, *QRandomGenerator::global()));
    ListSystems();
    leftPages_->setCurrentIndex(0);
}

void TFormSistemi::AzzeraClick() {
    numberGrid_->clearSelection();
    EmptyCatalogList();
    // Clearing each edit emits its change signal, which resets that column's filter.
    for (QLineEdit* edit : filterEdits_) {
        edit->clear();
    }
    filterBar_->show();
}

void TFormSistemi::ListSystems() {
    // Records the count the table is built for, so ApplyTexts can rebuild the same rows.
    listedCount_ = static_cast<int>(SelectedNumbers().size());
    ShowCountTexts();
    FillCatalogList();
    rightPages_->setCurrentIndex(0);
}

void TFormSistemi::FillCatalogList() {
    GridRows rows;
    // One heading per cell of CatalogRows; the last is empty.
    rows.headings = QStringList{tr("Sistema"), tr("Garanzia"),    tr("Combinazione"),
                                tr("Giocate"), tr("Descrizione"), QString()};
    if (listedCount_) {
        rows.rows = CatalogRows(catalog_, *listedCount_);
    }
    catalogModel_->SetRows(std::move(rows));
    // Hidden again after every refill of the rows.
    listView_->setColumnHidden(CatalogEntryColumn, true);
    ShowModelOrder(*listView_);
}

void TFormSistemi::EmptyCatalogList() {
    listedCount_.reset();
    FillCatalogList();
}

void TFormSistemi::CatalogSelectionChanged() {
    // Refilling the table clears the selection; that empty selection is ignored.
    const QModelIndexList rows = listView_->selectionModel()->selectedRows(CatalogEntryColumn);
    if (rows.isEmpty()) {
        return;
    }
    // The entry number is read as an int from the hidden entry column, so it is right whatever the
    // sort order.
    ExpandEntry(rows.constFirst().data(GridSortRole).toInt());
}

void TFormSistemi::ExpandEntry(int entryNumber) {
    // An entry number outside the catalogue does nothing.
    if (entryNumber < 1 || entryNumber > static_cast<int>(catalog_.entries.size())) {
        return;
    }
    const SystemRecord& entry = catalog_.entries[static_cast<std::size_t>(entryNumber - 1)];
    const SystemExpansion expansion =
        ExpandSystemEntry(state_.ProgramFolder(), entry, entryNumber, SelectedNumbers());
    if (!expansion.ok()) {
        // List and caption are cleared before the message, so no tickets stay on screen beside a
        // failed entry.
        ShowTickets({});
        ShowCaption(std::nullopt);
        ShowError(expansion.problem);
        return;
    }
    ShowTickets(expansion.lines);
    ShowCaption(TicketsCaption{entry.guarantee, false});
    // The results page is brought forward only on success.
    rightPages_->setCurrentIndex(1);
}

void TFormSistemi::CalcolaIntegraleClick() {
    // Cleared first, so a refused or stopped computation leaves an empty list.
    ShowTickets({});
    ShowCaption(std::nullopt);
    const std::vector<int> numbers = SelectedNumbers();
    const int guarantee = comboGaranzia_->currentIndex() + MinGuarantee;
    const int ticketSize =
        EffectiveTicketSize(comboNumeri_->currentIndex() + MinTicketSize, guarantee);
    // The ticket size combo is set to the size that will be used, before any check can return.
    if (ticketSize != comboNumeri_->currentIndex() + MinTicketSize) {
        comboNumeri_->setCurrentIndex(ticketSize - MinTicketSize);
    }
    if (numbers.empty()) {
        ShowError(tr("Nessun numero selezionato"));
        return;
    }
    if (static_cast<int>(numbers.size()) < ticketSize) {
        ShowError(tr("Numeri selezionati insufficienti"));
        return;
    }
    if (guarantee < MinGuarantee || guarantee > MaxGuarantee) {
        return;  // no guarantee chosen: nothing to develop
    }
    const TimedWork work(*statusBar_);
    const StoppableWork stoppable(*this);
    // Both page sets are disabled while the computation runs, so numbers and choices cannot change
    // under it; the callback passed below lets it stop early.
    leftPages_->setEnabled(false);
    rightPages_->setEnabled(false);
    const IntegralSystem system =
        ComputeIntegralSystem(numbers, ticketSize, guarantee, [this] { return KeepWorking(); });
    leftPages_->setEnabled(true);
    rightPages_->setEnabled(true);
    // A part of a system keeps no guarantee: a stopped computation lists nothing.
    if (!system.cancelled) {
        ShowTickets(IntegralSystemLines(system));
        ShowCaption(TicketsCaption{guarantee, true});
    }
}

void TFormSistemi::ShowTickets(const QStringList& lines) {
    // All changes to the list go through here, so the ticket count label stays in step.
    tickets_->setStringList(lines);
    ShowCountTexts();
}

void TFormSistemi::SaveClick() {
    BusyCursor cursor;
    const QString path = askSave_(
        this, tr("Salva su file"),
        TicketDialogFolder(state_.LastTextFolder(), state_.ProgramFolder()), TextFileFilter());
    // The folder is remembered even when the dialog is cancelled or the write fails.
    state_.LastTextFolder() = FolderAfterDialog(state_.LastTextFolder(), path);
    if (path.isEmpty()) {
        return;
    }
    // Writes the lines exactly as the list shows them.
    const QString failure = WriteTicketFile(path, TicketLines());
    if (!failure.isEmpty()) {
        cursor.Release();
        // The path is shown with the platform's separators.
        ShowError(tr("Impossibile scrivere il file %1:\n%2")
                      .arg(QDir::toNativeSeparators(path), failure));
    }
}

void TFormSistemi::LoadClick() {
    // Shares the remembered folder with SaveClick; a cancelled dialog or a failed read leaves the
    // list unchanged.
    if (const std::optional<QStringList> lines =
            OpenTicketFile(this, askOpen_, tr("Carica da file"), state_.LastTextFolder(),
                           state_.ProgramFolder())) {
        ShowTickets(*lines);
        ShowCaption(std::nullopt);  // a file's tickets: no guarantee known
    }
}

void TFormSistemi::ShowError(const QString& text) {
    ShowMessageDialog(text, MessageKind::Error, MessageButton::Ok, 0, this);
}

}  // namespace radar
