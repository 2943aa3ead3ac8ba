#include "drawn_numbers_window.h"

#include "core/radar_state.h"
#include "skin.h"
#include "window_placement.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QShowEvent>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace radar {

namespace {

const QString PlacementKey = QStringLiteral("FormEstrazioni");
constexpr int ToggleColumns = 6;
constexpr int DrawsPage = 0;
constexpr int PairsPage = 1;
constexpr int CellPadding = 8;

struct PairsButton {
    PairFigure figure;
    const char* objectName;
    const char* text;
};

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
    return PairsButtons[0];
}

// Wide enough for `sample`, the widest value of the column, and for the title,
// with room beside the title for the sort mark where the title needs it: a
// one-digit title ("1".."6") fits beside the mark in the values' width.
void SizeColumn(QTableView& grid, int column, const QString& sample, bool roomForMark = true) {
    const QHeaderView& header = *grid.horizontalHeader();
    const QString title = grid.model()->headerData(column, Qt::Horizontal).toString();
    const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    int titled = header.fontMetrics().horizontalAdvance(title) + 2 * margin;
    if (roomForMark) {
        // What the styles take off the title for the mark.
        titled += header.sizeHint().height() / 2 + 2 * margin;
    }
    grid.setColumnWidth(
        column, std::max(grid.fontMetrics().horizontalAdvance(sample) + CellPadding, titled));
}

// The whole width of the grid's columns, its frame and its scroll bar.
int FullWidth(const QTableView& grid) {
    return grid.horizontalHeader()->length() + 2 * grid.frameWidth() +
           grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid);
}

}  // namespace

TFormEstrazioni::TFormEstrazioni(RadarState& state, std::function<void()> openColours,
                                 QWidget* mainWindow)
    : QDialog(mainWindow), state_(state), openColours_(std::move(openColours)) {
    setObjectName(QStringLiteral("FormEstrazioni"));
    drawsModel_ = new DrawsTableModel(this);
    pairsModel_ = new PairsTableModel(this);

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("Pages"));
    pages_->addTab(BuildDrawsPage(), QString());
    pages_->addTab(BuildPairsPage(), QString());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);

    ApplyTexts();
    FillDraws();
    FillPairs(PairFigure::SumsOutside42);
    ShowSelection(NumberFlags{});
    RestoreWindowPlacement(*this, state_.SettingsFile(), PlacementKey);
}

TFormEstrazioni::~TFormEstrazioni() {
    SaveWindowPlacement(*this, state_.SettingsFile(), PlacementKey);
}

QTableView* TFormEstrazioni::MakeGrid(const char* name, QAbstractItemModel* model,
                                      QSortFilterProxyModel*& proxy) {
    proxy = new QSortFilterProxyModel(this);
    proxy->setSortRole(GridSortRole);
    proxy->setSourceModel(model);
    auto* grid = new QTableView(this);
    grid->setObjectName(QLatin1String(name));
    grid->setModel(proxy);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setWordWrap(false);
    grid->verticalHeader()->hide();
    // Fixed rows: thousands of rows are never measured one by one.
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 4);
    // Shown in the draws' own order until a header is clicked.
    grid->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    grid->setSortingEnabled(true);
    return grid;
}

QWidget* TFormEstrazioni::BuildDrawsPage() {
    auto* page = new QWidget(this);
    drawsGrid_ = MakeGrid("DrawsGrid", drawsModel_, drawsProxy_);

    auto* toggles = new QGridLayout;
    toggles->setSpacing(2);
    QFont bold = font();
    bold.setBold(true);
    // Just wide enough for two digits, so the grid beside them gets the room.
    const int toggleWidth = QFontMetrics(bold).horizontalAdvance(QStringLiteral("00")) + 10;
    for (int n = 1; n <= HighestNumber; ++n) {
        auto* toggle = new QToolButton(page);
        toggle->setObjectName(QStringLiteral("Toggle%1").arg(n));
        toggle->setText(QString::number(n));
        toggle->setCheckable(true);
        toggle->setFont(bold);
        toggle->setFixedWidth(toggleWidth);
        connect(toggle, &QToolButton::clicked, this, &TFormEstrazioni::ToggleClick);
        toggles_[static_cast<std::size_t>(n)] = toggle;
        toggles->addWidget(toggle, (n - 1) / ToggleColumns, (n - 1) % ToggleColumns);
    }

    setColoursButton_ = new QPushButton(page);
    setColoursButton_->setObjectName(QStringLiteral("SetColoursButton"));
    setColoursButton_->setAutoDefault(false);
    connect(setColoursButton_, &QPushButton::clicked, this, &TFormEstrazioni::SetColoursClick);
    clearSelectionButton_ = new QPushButton(page);
    clearSelectionButton_->setObjectName(QStringLiteral("ClearSelectionButton"));
    clearSelectionButton_->setAutoDefault(false);
    connect(clearSelectionButton_, &QPushButton::clicked, this,
            &TFormEstrazioni::ClearSelectionClick);

    auto* side = new QVBoxLayout;
    side->addLayout(toggles);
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
    pairsGrid_ = MakeGrid("PairsGrid", pairsModel_, pairsProxy_);
    auto* buttons = new QHBoxLayout;
    for (std::size_t k = 0; k < PairsButtons.size(); ++k) {
        auto* button = new QPushButton(page);
        button->setObjectName(QLatin1String(PairsButtons[k].objectName));
        button->setAutoDefault(false);
        const PairFigure figure = PairsButtons[k].figure;
        connect(button, &QPushButton::clicked, this, [this, figure] { PairsButtonClick(figure); });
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
    const QString date = QStringLiteral("00/00/0000");
    const QString number = QStringLiteral("00");
    SizeColumn(*drawsGrid_, DrawsTableModel::DateColumn, date);
    SizeColumn(*pairsGrid_, PairsTableModel::DateColumn, date);
    for (int k = 0; k < NumbersPerDraw; ++k) {
        SizeColumn(*drawsGrid_, DrawsTableModel::FirstNumberColumn + k, number, false);
        SizeColumn(*pairsGrid_, PairsTableModel::FirstNumberColumn + k, number, false);
    }
    SizeColumn(*drawsGrid_, DrawsTableModel::SumColumn, QStringLiteral("000"));
    SizeColumn(*drawsGrid_, DrawsTableModel::AverageColumn, AverageText(88));
    SizeColumn(*drawsGrid_, DrawsTableModel::EvenColumn, number);
    SizeColumn(*drawsGrid_, DrawsTableModel::OddColumn, number);
    pairsGrid_->setColumnWidth(PairsTableModel::GapColumn, CellPadding);
    for (int k = 0; k < PairCount; ++k) {
        SizeColumn(*pairsGrid_, PairsTableModel::FirstPairColumn + k, number);
    }
    // The draws grid never needs to scroll sideways; the pairs grid may.
    drawsGrid_->setMinimumWidth(FullWidth(*drawsGrid_));
}

QString TFormEstrazioni::PairsPageTitle() const {
    const QString title = tr("Somme e Distanze");
    if (!pairsFigureChosen_) {
        return title;
    }
    return title + QStringLiteral(" - ") + tr(ButtonOf(pairsModel_->Figure()).text);
}

void TFormEstrazioni::FillDraws() {
    drawsModel_->SetRows(state_.Archive(), PeriodDrawFigures(state_.Archive(), state_.Period()));
}

void TFormEstrazioni::FillPairs(PairFigure figure) {
    pairsModel_->SetRows(state_.Archive(), PeriodDrawFigures(state_.Archive(), state_.Period()),
                         figure);
}

void TFormEstrazioni::ShowSelection(const NumberFlags& selected) {
    // The colours are read afresh: they may have changed since the last time.
    const NumberColors& colors = state_.Colors();
    for (int n = 1; n <= HighestNumber; ++n) {
        const auto slot = static_cast<std::size_t>(n);
        QToolButton* toggle = toggles_[slot];
        toggle->setChecked(selected[slot]);
        if (!selected[slot]) {
            toggle->setPalette(QPalette());  // back to the window's look
            continue;
        }
        QPalette face = palette();
        face.setColor(QPalette::Button, ToQColor(colors[slot].background, face));
        face.setColor(QPalette::ButtonText, ToQColor(colors[slot].text, face));
        toggle->setPalette(face);
    }
    drawsModel_->SetNumberColors(colors, palette());
    drawsModel_->SetSelectedNumbers(selected);
}

void TFormEstrazioni::ToggleClick() {
    NumberFlags selected{};
    for (int n = 1; n <= HighestNumber; ++n) {
        selected[static_cast<std::size_t>(n)] = toggles_[static_cast<std::size_t>(n)]->isChecked();
    }
    ShowSelection(selected);
}

void TFormEstrazioni::ClearSelectionClick() {
    ShowSelection(NumberFlags{});
}

void TFormEstrazioni::SetColoursClick() {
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

void TFormEstrazioni::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        // The period may have moved, or draws been added, while the window was hidden.
        // Both grids follow it.
        FillDraws();
        FillPairs(pairsModel_->Figure());
        ShowSelection(SelectedNumbers());
    }
    QDialog::showEvent(event);
}

void TFormEstrazioni::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ApplyTexts();
    } else if (event->type() == QEvent::PaletteChange) {
        // System colours follow the palette.
        ShowSelection(SelectedNumbers());
    }
    QDialog::changeEvent(event);
}

}  // namespace radar
