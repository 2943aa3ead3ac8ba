#pragma once

#include "combination_search.h"
#include "core/draw_archive.h"

#include "ui/radar_dialog.h"

#include <QPointer>
#include <array>
#include <optional>
#include <vector>

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;

namespace radar {

class ClockStatusBar;
class DotMatrixDisplay;
class NumberButtonGrid;
class RadarState;
class ReportPane;
class TFormCalendari;

// The numbers of the search in click order; 0 marks an empty slot.
using SearchSlots = std::array<int, MaxSearchNumbers>;

// The numbers a search looks for: the chosen ones among the first `count`
// slots, in click order. An empty slot is no number, so it is left out.
std::vector<int> NumbersInPlay(const SearchSlots& numbers, int count);

// Where a choice of the count or of the sorte leaves the window: the count and
// the sorte in force, and whether the search runs (otherwise the report is
// cleared, since it no longer matches the choice).
struct SearchChoice {
    int count = 2;
    int sorte = 2;
    bool search = false;
    friend bool operator==(const SearchChoice&, const SearchChoice&) = default;
};

// The user picked `count` numbers in play while `sorte` was in force. A sorte
// above the count comes down to it; the search runs when the count's last slot
// holds a number, or at once for one number or a lowered sorte.
SearchChoice ChooseCount(int count, int sorte, const SearchSlots& numbers);

// The user picked `sorte` while `count` numbers were in play. A sorte above the
// count raises the count to it (with that choice's own outcome).
SearchChoice ChooseSorte(int sorte, int count, const SearchSlots& numbers);

// The statistical search window: the numbers clicked on the grid are looked for
// in the draws of the period; a draw counts when at least the chosen sorte of
// them came out. The report is the one radar-cli writes for the same search.
class TFormRitardi : public RadarDialog {
    Q_OBJECT

  public:
    TFormRitardi(RadarState& state, TFormCalendari* periodWindow, QWidget* mainWindow = nullptr);

    ReportPane* Report() const { return reportPane_; }
    ClockStatusBar* StatusBar() const { return statusBar_; }
    const SearchSlots& SearchNumbers() const { return searchNumbers_; }
    int SelectionCount() const { return selectionCount_; }
    int NumbersInPlayCount() const { return numbersInPlay_; }
    int RequiredMatches() const { return requiredMatches_; }

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void BuildControls();
    void ApplyTexts() override;
    void Shown() override;
    void ShowResultTexts();
    void RefreshPeriodDisplays();

    void NumberButtonClick(int number);
    void CountClick(int count);
    void SorteClick(int sorte);
    void ApplyChoice(const SearchChoice& choice);
    void Calcola();
    void ShowResult(const CombinationSearch& search);
    void ColourDrawnCells();
    void RicalcolaClick();
    void ImpostaPeriodoClick();

    RadarState& state_;
    QPointer<TFormCalendari> periodWindow_;

    SearchSlots searchNumbers_{};
    int selectionCount_ = 0;
    int numbersInPlay_ = 2;
    int requiredMatches_ = 2;
    // The newest qualifying draw and its figures, kept so a language change
    // can write the labels again; nothing before a search or when none qualified.
    std::optional<CombinationSearch> shown_;

    QLabel* countLabel_ = nullptr;
    QLabel* sorteLabel_ = nullptr;
    QButtonGroup* countGroup_ = nullptr;
    QButtonGroup* sorteGroup_ = nullptr;
    std::array<QRadioButton*, MaxSorte> sorteButtons_{};
    NumberButtonGrid* numberGrid_ = nullptr;
    std::array<DotMatrixDisplay*, MaxSearchNumbers> numberDisplays_{};
    DotMatrixDisplay* lcdInizio_ = nullptr;
    DotMatrixDisplay* lcdFine_ = nullptr;
    DotMatrixDisplay* lcdTotale_ = nullptr;
    QLabel* ldata_ = nullptr;
    QLabel* lritardo_ = nullptr;
    QLabel* lstorico_ = nullptr;
    QLabel* lfrequenza_ = nullptr;
    QLabel* estrattiLabel_ = nullptr;
    std::array<QLabel*, NumbersPerDraw> drawnCells_{};
    ReportPane* reportPane_ = nullptr;
    QPushButton* ricalcolaButton_ = nullptr;
    QPushButton* periodoButton_ = nullptr;
    ClockStatusBar* statusBar_ = nullptr;
};

}  // namespace radar
