/*
 * A two-page dialog over the draws of the current period. The first page has a draws grid plus
 * number toggles that colour the chosen numbers' cells. The second page has a pairs grid whose
 * figure is picked by one of four buttons. Both grids are filled from the state's archive and
 * period when the dialog is built and again on each Shown. ShowSelection is the single path that
 * pushes a selection and the current colours into the toggles and the draws model; toggle clicks,
 * clearing, colour edits and palette changes all go through it.
 */
#include "drawn_numbers_window.h"

#include "core/radar_state.h"
#include "grid_view.h"
#include "number_button_grid.h"
#include "widget_makers.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace radar {

namespace {

// Number of columns in the toggle button grid.
constexpr int ToggleColumns = 6;
// The tab indexes match the order in which the constructor adds the pages.
constexpr int DrawsPage = 0;
constexpr int PairsPage = 1;
// Fixed width of the empty gap column in the pairs grid.
constexpr int CellPadding = 8;

// Ties each pair figure to its button's object name and untranslated label.
struct PairsButton {
    PairFigure figure;
    const char* objectName;
    const char* text;
};

// QT_TRANSLATE_NOOP only marks the labels for extraction under the dialog's context. tr()
// translates them when ApplyTexts and PairsPageTitle run, so the labels follow the current
// language.
constexpr std::array<PairsButton, 4> PairsButtons{{
    {PairFigure::SumsOutside42, "SumsOutside42Button",
     QT_TRANSLATE_NOOP("radar::TFormEstrazioni", "Somme col Fuori 42")},
    {PairFigure::Sums, "SumsButton",
     QT_TRANSLATE_NOOP("radar::TFormEstrazioni", "Somme matematiche")},
    {PairFigure::Differences, "DifferencesButton",
     QT_TRANSLATE_NOOP("radar::TFormEstrazioni", "Differenze matematiche")},
    {PairFigure::Cyclometric, "CyclometricButton",
     QT_TRANSLATE_NOOP("radar::TFormEstrazioni", "Distanze ciclometriche")},
}};

const PairsButton& ButtonOf(PairFigure figure) {
    for (const PairsButton& button : PairsButtons) {
        if (button.figure == figure) {
            return button;
        }
    }
    // An unlisted figure falls back to the first entry, so callers always get a label.
    return PairsButtons[0];
}

}  // namespace

TFormEstrazioni::TFormEstrazioni(RadarState& state, std::function<void()> openColours,
                                 QWidget* mainWindow)
    : RadarDialog(state.SettingsFile(), QStringLiteral("FormEstrazioni"), mainWindow,
                  WhenShown::StayPut),
      state_(state),
      openColours_(std::move(openColours)) {
    // The models come first because the page builders hand them to the grids, and ApplyTexts and
    // the fills use them.
    drawsModel_ = new DrawsTableModel(this);
    pairsModel_ = new PairsTableModel(this);

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("Pages"));
    // Tab titles are left empty here and set by ApplyTexts.
    pages_->addTab(BuildDrawsPage(), QString());
    pages_->addTab(BuildPairsPage(), QString());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);

    // ApplyTexts needs the grids, pages and buttons that the builders above created.
    ApplyTexts();
    FillDraws();
    // The first fill does not set pairsFigureChosen_, so the tab title carries no figure name
    // until a button is clicked.
    FillPairs(PairFigure::SumsOutside42);
    // Starts with nothing selected, which also loads the number colours into the toggles and the
    // draws model.
    ShowSelection(NumberFlags{});
    KeepPlacement();
}

QTableView* TFormEstrazioni::MakeGrid(const char* name, QAbstractItemModel* model) {
    auto* grid = new QTableView(this);
    grid->setObjectName(QLatin1String(name));
    SetUpGrid(*grid, model, HeadingClick::ToggleOrder);
    return grid;
}

QWidget* TFormEstrazioni::BuildDrawsPage() {
    auto* page = new QWidget(this);
    drawsGrid_ = MakeGrid("DrawsGrid", drawsModel_);

    // Any number of numbers to follow through the draws, each in its colours.
    toggles_ =
        new NumberButtonGrid(page, NumberButtonGrid::ButtonKind::Tool, QStringLiteral("Toggle"));
    toggles_->setColumnCount(ToggleColumns);
    // The limit equals HighestNumber, so every number may be picked at once.
    toggles_->setSelectionLimit(HighestNumber);
    toggles_->setFaces(NumberButtonGrid::Faces::PlainUntilPicked);
    QFont bold = toggles_->font();
    bold.setBold(true);
    toggles_->setFont(bold);
    // A toggle click rebuilds the flags from the buttons and pushes them back through
    // ShowSelection, whose signal blocker stops this from looping.
    connect(toggles_, &NumberButtonGrid::selectionChanged, this,
            [this] { ShowSelection(PickedNumbers()); });

    setColoursButton_ = MakeButton(page, QStringLiteral("SetColoursButton"), this,
                                   &TFormEstrazioni::SetColoursClick);
    clearSelectionButton_ = MakeButton(page, QStringLiteral("ClearSelectionButton"), this,
                                       &TFormEstrazioni::ClearSelectionClick);

    auto* side = new QVBoxLayout;
    side->addWidget(toggles_);
    side->addWidget(setColoursButton_);
    side->addWidget(clearSelectionButton_);
    side->addStretch(1);

    auto* layout = new QHBoxLayout(page);
    layout->addWidget(drawsGrid_, 1);
    layout->addLayout(side);
    return page;
}

QWidget* TFormEstrazioni::BuildPairsPage() {
    auto* page = new QWidget(this);
    pairsGrid_ = MakeGrid("PairsGrid", pairsModel_);
    auto* buttons = new QHBoxLayout;
    for (std::size_t k = 0; k < PairsButtons.size(); ++k) {
        const PairFigure figure = PairsButtons[k].figure;
        QPushButton* button = MakeButton(page, QLatin1String(PairsButtons[k].objectName), this,
                                         [this, figure] { PairsButtonClick(figure); });
        // pairsButtons_ keeps the order of PairsButtons, which ApplyTexts relies on to match each
        // label to its button.
        pairsButtons_[k] = button;
        buttons->addWidget(button);
    }
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(pairsGrid_, 1);
    layout->addLayout(buttons);
    return page;
}

void TFormEstrazioni::ApplyTexts() {
    setWindowTitle(tr("Estrazioni"));
    pages_->setTabText(DrawsPage, tr("Estrazioni"));
    pages_->setTabText(PairsPage, PairsPageTitle());
    setColoursButton_->setText(tr("Imposta Colori"));
    clearSelectionButton_->setText(tr("Azzera Selezione"));
    for (std::size_t k = 0; k < PairsButtons.size(); ++k) {
        pairsButtons_[k]->setText(tr(PairsButtons[k].text));
    }
    drawsModel_->RetranslateHeaders();
    pairsModel_->RetranslateHeaders();
    SizeColumns();
}

void TFormEstrazioni::SizeColumns() {
    // Columns are sized to fit sample texts of the widest expected content, not the current data.
    const QString date = QStringLiteral("00/00/0000");
    const QString number = QStringLiteral("00");
    SizeGridColumn(*drawsGrid_, DrawsTableModel::DateColumn, date);
    SizeGridColumn(*pairsGrid_, PairsTableModel::DateColumn, date);
    for (int k = 0; k < NumbersPerDraw; ++k) {
        SizeGridColumn(*drawsGrid_, DrawsTableModel::FirstNumberColumn + k, number, false);
        SizeGridColumn(*pairsGrid_, PairsTableModel::FirstNumberColumn + k, number, false);
    }
    SizeGridColumn(*drawsGrid_, DrawsTableModel::SumColumn, QStringLiteral("000"));
    SizeGridColumn(*drawsGrid_, DrawsTableModel::AverageColumn, AverageText(88));
    SizeGridColumn(*drawsGrid_, DrawsTableModel::EvenColumn, number);
    SizeGridColumn(*drawsGrid_, DrawsTableModel::OddColumn, number);
    pairsGrid_->setColumnWidth(PairsTableModel::GapColumn, CellPadding);
    for (int k = 0; k < PositionPairCount; ++k) {
        SizeGridColumn(*pairsGrid_, PairsTableModel::FirstPairColumn + k, number);
    }
    // The draws grid never needs to scroll sideways; the pairs grid may.
    drawsGrid_->setMinimumWidth(GridFullWidth(*drawsGrid_));
}

QString TFormEstrazioni::PairsPageTitle() const {
    const QString title = tr("Somme e Distanze");
    // Until a figure button has been clicked, the title stays plain.
    if (!pairsFigureChosen_) {
        return title;
    }
    return title + QStringLiteral(" - ") + tr(ButtonOf(pairsModel_->Figure()).text);
}

void TFormEstrazioni::FillDraws() {
    // The figures are recomputed on each fill from the archive and the current period.
    drawsModel_->SetRows(state_.Archive(), PeriodDrawFigures(state_.Archive(), state_.Period()));
}

void TFormEstrazioni::FillPairs(PairFigure figure) {
    pairsModel_->SetRows(state_.Archive(), PeriodDrawFigures(state_.Archive(), state_.Period()),
                         figure);
}

void TFormEstrazioni::ShowSelection(const NumberFlags& selected) {
    std::vector<int> picked;
    for (int n = 1; n <= HighestNumber; ++n) {
        if (selected[static_cast<std::size_t>(n)]) {
            picked.push_back(n);
        }
    }
    // The colours are read afresh: they may have changed since the last time.
    const NumberColors& colors = state_.Colors();
    // Blocks selectionChanged while the toggles are updated, so setSelectedNumbers does not
    // re-enter ShowSelection through the lambda connected in BuildDrawsPage.
    const QSignalBlocker quiet(toggles_);
    toggles_->setNumberColors(colors);
    toggles_->setSelectedNumbers(picked);
    // The colours are set before the selection, and each of the two calls repaints only the number
    // cells.
    drawsModel_->SetNumberColors(colors, palette());
    drawsModel_->SetSelectedNumbers(selected);
}

NumberFlags TFormEstrazioni::PickedNumbers() const {
    NumberFlags picked{};
    for (const int n : toggles_->selectedNumbers()) {
        // Each selected number is used directly as an index, so it must lie between 1 and
        // HighestNumber.
        picked[static_cast<std::size_t>(n)] = true;
    }
    return picked;
}

void TFormEstrazioni::ClearSelectionClick() {
    ShowSelection(NumberFlags{});
}

void TFormEstrazioni::SetColoursClick() {
    // openColours_ may be empty. The selection is reapplied either way, so any colours changed
    // meanwhile are read afresh.
    if (openColours_) {
        openColours_();
    }
    ShowSelection(SelectedNumbers());
}

void TFormEstrazioni::PairsButtonClick(PairFigure figure) {
    FillPairs(figure);
    pairsFigureChosen_ = true;
    pages_->setTabText(PairsPage, PairsPageTitle());
}

void TFormEstrazioni::Shown() {
    // The period may have moved, or draws been added, while the window was
    // hidden: both grids follow it.
    FillDraws();
    // Refilling with the model's own figure keeps the figure the user chose.
    FillPairs(pairsModel_->Figure());
    ShowSelection(SelectedNumbers());
}

void TFormEstrazioni::changeEvent(QEvent* event) {
    // PickedNumberFace builds the cell faces from the palette, so a palette change must rebuild
    // the number colours.
    if (event->type() == QEvent::PaletteChange) {
        // System colours follow the palette.
        ShowSelection(SelectedNumbers());
    }
    // The base handler still runs for every event.
    RadarDialog::changeEvent(event);
}

}  // namespace radar
