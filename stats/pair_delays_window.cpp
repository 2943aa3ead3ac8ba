/*
 * Shows pair-delay listings in a dialog. Each listing button computes one result over a stored
 * period and writes it to a text report, an HTML page and a table, which sit on three tabs. The
 * period is copied from the shared state at construction, when the window is shown, after the
 * period dialog and on the refresh button. It stays fixed between those moments, so a period
 * change made elsewhere reaches the listings only at one of them. The last listing's kind and set
 * size are kept so the table headings can be rebuilt whenever the texts are applied again.
 */
#include "pair_delays_window.h"

#include "core/radar_state.h"
#include "ui/busy_cursor.h"
#include "ui/clock_status_bar.h"
#include "ui/grid_view.h"
#include "ui/html_view.h"
#include "ui/period_window.h"
#include "ui/report_pane.h"
#include "ui/widget_makers.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace radar {

namespace {

const QString ReportFamily = QStringLiteral("Ritardi");
// Tab indexes: the tabs are inserted at these positions, so setTabText and setCurrentIndex can
// address each tab by the same number.
constexpr int TxtPage = 0;
constexpr int HtmlPage = 1;
constexpr int GridPage = 2;

// The set buttons' names, by set size from 3.
constexpr std::array<const char*, 8> SetButtonNames{
    "SpeedButton2", "SetButton4", "SetButton5", "SetButton6",
    "SetButton7",   "SetButton8", "SetButton9", "SetButton10",
};

}  // namespace

TFormRitardiAmbo2::TFormRitardiAmbo2(RadarState& state, TFormCalendari* periodWindow,
                                     QWidget* mainWindow)
    : RadarDialog(state.SettingsFile(), QStringLiteral("FormRitardiAmbo2"), mainWindow),
      state_(state),
      periodWindow_(periodWindow) {
    // The widgets must exist before ApplyTexts sets their texts, and the period is taken before
    // any listing button can be pressed.
    BuildControls();
    ApplyTexts();
    TakeCurrentPeriod();
    KeepPlacement();
}

void TFormRitardiAmbo2::BuildControls() {
    auto makeButton = [this](const QString& name, void (TFormRitardiAmbo2::*click)()) {
        return MakeButton(this, name, this, click);
    };
    // Binds the listing kind and set size into the click handler, so every listing button goes
    // through ShowListing; setSize stays 0 for every listing other than the sets.
    auto makeListingButton = [this](const QString& name, PairListing listing, int setSize = 0) {
        return MakeButton(this, name, this,
                          [this, listing, setSize] { ShowListing(listing, setSize); });
    };
    amboButton_ = makeListingButton(QStringLiteral("SpeedButton1"), PairListing::Delay);
    frequencyButton_ = makeListingButton(QStringLiteral("SpeedButton8"), PairListing::Frequency);
    // Slot k = size − FirstSetSize indexes both setButtons_ and SetButtonNames, so the first set
    // size gets slot 0 and the first name.
    for (int size = FirstSetSize; size <= LastSetSize; ++size) {
        const auto k = static_cast<std::size_t>(size - FirstSetSize);
        setButtons_[k] =
            makeListingButton(QLatin1String(SetButtonNames[k]), PairListing::Set, size);
    }
    latePairsButton_ = makeListingButton(QStringLiteral("SpeedButton108"), PairListing::LatePairs);
    allPairsButton_ = makeListingButton(QStringLiteral("SpeedButton11"), PairListing::AllPairs);
    periodButton_ =
        makeButton(QStringLiteral("SpeedButton10"), &TFormRitardiAmbo2::ImpostaPeriodoClick);
    // The refresh button only retakes the period in force; nothing is recomputed until a listing
    // button is pressed.
    refreshButton_ =
        makeButton(QStringLiteral("SpeedButton1111"), &TFormRitardiAmbo2::TakeCurrentPeriod);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(amboButton_);
    buttons->addWidget(frequencyButton_);
    for (QPushButton* button : setButtons_) {
        buttons->addWidget(button);
    }
    buttons->addWidget(latePairsButton_);
    buttons->addWidget(allPairsButton_);
    buttons->addStretch(1);
    buttons->addWidget(periodButton_);
    buttons->addWidget(refreshButton_);

    memoEdit_ = new ReportPane(state_, ReportFamily, this);
    memoEdit_->setObjectName(QStringLiteral("MemoEdit"));
    memoEdit_->setCommandVisible(ReportCommand::ToMiniEditor, false);

    pageView_ = new HtmlView(this);
    pageView_->setObjectName(QStringLiteral("WebBrowser1"));

    gridModel_ = new GridRowsModel(this);
    listingGrid_ = new QTableView(this);
    listingGrid_->setObjectName(QStringLiteral("SGrid1"));
    SetUpGrid(*listingGrid_, gridModel_, HeadingClick::AlwaysAscending);
    listingGrid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("Pages"));
    pages_->insertTab(TxtPage, memoEdit_, QString());
    pages_->insertTab(HtmlPage, pageView_, QString());
    pages_->insertTab(GridPage, listingGrid_, QString());

    auto* middle = new QHBoxLayout;
    middle->addLayout(buttons);
    middle->addWidget(pages_, 1);

    statusBar_ = new ClockStatusBar(this);
    statusBar_->setSizeGripEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(middle, 1);
    layout->addWidget(statusBar_);
}

void TFormRitardiAmbo2::ApplyTexts() {
    setWindowTitle(tr("Ritardi per Ambo in Lunghetta"));
    pages_->setTabText(TxtPage, tr("Txt"));
    pages_->setTabText(HtmlPage, tr("Html"));
    pages_->setTabText(GridPage, tr("Tabella"));
    // Headings come from the last listing shown, or from all pairs with set size 0 before any, so
    // a language change keeps them matching the rows.
    gridModel_->SetHeadings(PairListingGridHeadings(gridListing_, gridSetSize_));
    amboButton_->setText(tr("Ambo"));
    frequencyButton_->setText(tr("Freq. ambi"));
    for (std::size_t k = 0; k < setButtons_.size(); ++k) {
        setButtons_[k]->setText(SetSizeName(FirstSetSize + static_cast<int>(k)));
    }
    latePairsButton_->setText(tr("Ambi ritardatari"));
    allPairsButton_->setText(tr("Tutti gli ambi"));
    periodButton_->setText(tr("Imposta Periodo"));
    refreshButton_->setText(tr("Aggiorna"));
}

void TFormRitardiAmbo2::TakeCurrentPeriod() {
    listingPeriod_ = state_.Period();
}

void TFormRitardiAmbo2::ShowListing(PairListing listing, int setSize) {
    // Scoped to the whole method, so the status bar's TimedWork spans the computation and the
    // filling of all three views.
    const TimedWork work(*statusBar_);
    // One result feeds all three views, so the text, the page and the table always show the same
    // figures for listingPeriod_.
    const PairListingResult result =
        ComputePairListing(state_.Archive(), listingPeriod_, listing, setSize);
    memoEdit_->setReportLines(PairListingText(result));
    ShowHtml(*pageView_, PairListingPage(result));
    // New figures start in the listing's own order until a heading is clicked again.
    ShowModelOrder(*listingGrid_);
    // Remembered for ApplyTexts, which rebuilds the grid headings from these two values.
    gridListing_ = listing;
    gridSetSize_ = setSize;
    gridModel_->SetRows(PairListingGrid(result));
    // Only the all-pairs listing brings the table tab to the front; the other listings leave the
    // current tab showing.
    if (listing == PairListing::AllPairs) {
        pages_->setCurrentIndex(GridPage);
    }
}

void TFormRitardiAmbo2::ImpostaPeriodoClick() {
    // periodWindow_ is a QPointer, so it reads null once that window is destroyed; the period is
    // retaken in that case too, and also after the dialog is cancelled.
    if (periodWindow_ != nullptr) {
        periodWindow_->exec();
    }
    TakeCurrentPeriod();
}

// Showing the window picks up any period set elsewhere while it was hidden.
void TFormRitardiAmbo2::Shown() {
    TakeCurrentPeriod();
}

}  // namespace radar
