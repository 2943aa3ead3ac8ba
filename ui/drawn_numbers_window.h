#pragma once

#include "drawn_numbers_models.h"

#include "radar_dialog.h"

#include <array>
#include <functional>

class QPushButton;
class QTabWidget;
class QTableView;

namespace radar {

class NumberButtonGrid;
class RadarState;

// The drawn-numbers window: the period's draws with their simple figures, where
// picked numbers show in their colours, and the figures of the pairs of each
// draw. The draws grid follows the period each time the window is shown.
class TFormEstrazioni : public RadarDialog {
    Q_OBJECT

  public:
    // `openColours` opens the configuration window on its colours page; it lives
    // in a library above this one.
    TFormEstrazioni(RadarState& state, std::function<void()> openColours,
                    QWidget* mainWindow = nullptr);

    DrawsTableModel* DrawsModel() const { return drawsModel_; }
    PairsTableModel* PairsModel() const { return pairsModel_; }
    const NumberFlags& SelectedNumbers() const { return drawsModel_->SelectedNumbers(); }

  protected:
    void changeEvent(QEvent* event) override;

  private:
    QWidget* BuildDrawsPage();
    QWidget* BuildPairsPage();
    QTableView* MakeGrid(const char* name, QAbstractItemModel* model);
    void ApplyTexts() override;
    void Shown() override;
    void SizeColumns();
    QString PairsPageTitle() const;

    void FillDraws();
    void FillPairs(PairFigure figure);
    void ShowSelection(const NumberFlags& selected);
    // The numbers pressed on the toggles.
    NumberFlags PickedNumbers() const;

    void ClearSelectionClick();
    void SetColoursClick();
    void PairsButtonClick(PairFigure figure);

    RadarState& state_;
    std::function<void()> openColours_;

    QTabWidget* pages_ = nullptr;
    DrawsTableModel* drawsModel_ = nullptr;
    PairsTableModel* pairsModel_ = nullptr;
    QTableView* drawsGrid_ = nullptr;
    QTableView* pairsGrid_ = nullptr;
    NumberButtonGrid* toggles_ = nullptr;
    QPushButton* setColoursButton_ = nullptr;
    QPushButton* clearSelectionButton_ = nullptr;
    std::array<QPushButton*, 4> pairsButtons_{};
    // The pairs page names its figure once one has been chosen with a button.
    bool pairsFigureChosen_ = false;
};

}  // namespace radar
