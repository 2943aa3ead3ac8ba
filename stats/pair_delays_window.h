#pragma once

#include "core/analysis_period.h"
#include "pair_delays.h"

#include "ui/radar_dialog.h"

#include <QPointer>
#include <array>

class QPushButton;
class QTabWidget;
class QTableView;

namespace radar {

class ClockStatusBar;
class HtmlView;
class GridRowsModel;
class RadarState;
class ReportPane;
class TFormCalendari;

// The pair delay window: pairs ranked by delay or by frequency, the sets of 3
// to 10 numbers whose every pair is late enough, every pair with both figures
// and every pair with its delay. Each listing fills the text report, the page
// and the grid from one result, with what radar-cli writes for the same period.
class TFormRitardiAmbo2 : public RadarDialog {
    Q_OBJECT

  public:
    TFormRitardiAmbo2(RadarState& state, TFormCalendari* periodWindow,
                      QWidget* mainWindow = nullptr);

    ReportPane* Report() const { return memoEdit_; }
    HtmlView* Page() const { return pageView_; }
    QTableView* Grid() const { return listingGrid_; }
    QTabWidget* Pages() const { return pages_; }
    ClockStatusBar* StatusBar() const { return statusBar_; }

  private:
    void BuildControls();
    void ApplyTexts() override;
    void Shown() override;
    // The listings from now on cover the period in force.
    void TakeCurrentPeriod();
    // Computes the listing over the window's period and shows it everywhere.
    void ShowListing(PairListing listing, int setSize = 0);

    void ImpostaPeriodoClick();

    RadarState& state_;
    QPointer<TFormCalendari> periodWindow_;

    // The period the listings are computed for: the one in force when the
    // window was shown, its period last set or "Aggiorna" last pressed.
    AnalysisPeriod listingPeriod_;
    // What the grid shows, so its headings follow the language.
    PairListing gridListing_ = PairListing::AllPairs;
    int gridSetSize_ = 0;

    QTabWidget* pages_ = nullptr;
    ReportPane* memoEdit_ = nullptr;
    HtmlView* pageView_ = nullptr;
    QTableView* listingGrid_ = nullptr;
    GridRowsModel* gridModel_ = nullptr;
    QPushButton* amboButton_ = nullptr;
    QPushButton* frequencyButton_ = nullptr;
    std::array<QPushButton*, LastSetSize - FirstSetSize + 1> setButtons_{};
    QPushButton* allPairsButton_ = nullptr;
    QPushButton* latePairsButton_ = nullptr;
    QPushButton* periodButton_ = nullptr;
    QPushButton* refreshButton_ = nullptr;
    ClockStatusBar* statusBar_ = nullptr;
};

}  // namespace radar
