#pragma once

#include "core/analysis_period.h"
#include "pair_delays.h"

#include <QDialog>
#include <QPointer>
#include <array>

class QPushButton;
class QSortFilterProxyModel;
class QTabWidget;
class QTableView;

namespace radar {

class ClockStatusBar;
class HtmlView;
class PairGridModel;
class RadarState;
class ReportPane;
class TFormCalendari;

// The pair delay window: pairs ranked by delay or by frequency, the sets of 3
// to 10 numbers whose every pair is late enough, and every pair with both
// figures. Each listing fills the text report and the page (and, for all the
// pairs, the grid) with what radar-cli writes for the same period.
class TFormRitardiAmbo2 : public QDialog {
    Q_OBJECT

  public:
    TFormRitardiAmbo2(RadarState& state, TFormCalendari* periodWindow,
                      QWidget* mainWindow = nullptr);
    ~TFormRitardiAmbo2() override;

    ReportPane* Report() const { return memoEdit_; }
    HtmlView* Page() const { return webBrowser1_; }
    QTableView* Grid() const { return sGrid1_; }
    QTabWidget* Pages() const { return pages_; }
    ClockStatusBar* StatusBar() const { return statusBar_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // The sets of 3..10 numbers, one button each.
    static constexpr int FirstSetSize = 3;
    static constexpr int LastSetSize = 10;

    void BuildControls();
    void ApplyTexts();
    void Recompute();
    void ShowListing(const QStringList& text, const QString& page);

    void AmboClick();
    void FrequencyClick();
    void SetClick(int size);
    void AllPairsClick();
    void LatePairsClick();
    void ImpostaPeriodoClick();

    RadarState& state_;
    QPointer<TFormCalendari> periodWindow_;
    QPointer<QWidget> mainWindow_;

    // The delays and the period they were computed for: every listing uses
    // both, so a page's heading always matches its figures.
    AnalysisPeriod delayPeriod_;
    PairMatrix delays_;

    QTabWidget* pages_ = nullptr;
    ReportPane* memoEdit_ = nullptr;
    HtmlView* webBrowser1_ = nullptr;
    QTableView* sGrid1_ = nullptr;
    PairGridModel* gridModel_ = nullptr;
    QSortFilterProxyModel* gridProxy_ = nullptr;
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
