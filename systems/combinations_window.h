#pragma once

#include "combination_figures.h"

#include "ui/radar_dialog.h"

#include <QString>
#include <array>
#include <optional>

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace radar {

class ClockStatusBar;
class RadarState;

// The rows of figures, top to bottom; the four replication rows hold λ(c, c−1)
// .. λ(c, c−4), each for the classes that have it.
enum class FigureRow {
    CombinationsN,
    CombinationsK,
    Tickets,
    Replication1,
    Replication2,
    Replication3,
    Replication4,
    GrossWin,
    NetWin,
    Cycle,
    ExpectedHits
};
inline constexpr int FigureRowCount = 11;
inline constexpr int ReplicationRows = 4;

// How a figure's box is coloured.
enum class BoxShade {
    Normal,
    Whole,    // a whole number above 0 (yellow)
    Perfect,  // every divisibility condition of its class holds (green)
    Loss      // a theoretical win below 1 (red)
};

// The shade of the box of `row` in the column of `figures` (a replication row
// of a class that has no such λ is Normal).
BoxShade FigureShade(const ClassFigures& figures, FigureRow row);

// The text of the box, or nothing where the row leaves the box as it was (the
// cycle of a class with no tickets) or the class has no such figure.
std::optional<QString> FigureText(const ClassFigures& figures, FigureRow row);

// The combinatorial figures of N numbers played in tickets of k: for each
// class the combinations, the tickets of a perfect system and its divisibility
// conditions, the theoretical wins at the configured odds, the cycle and the
// expected hits over D draws.
class TFormCombinazioni : public RadarDialog {
    Q_OBJECT

  public:
    explicit TFormCombinazioni(RadarState& state, QWidget* mainWindow = nullptr);

    // The box of `row` for class `sorte` (1..5); nullptr where there is none.
    QLineEdit* Box(FigureRow row, int sorte) const;

  private:
    void BuildControls();
    void ApplyTexts() override;
    void NumbersChanged(int numbers);
    void TicketSizeChanged(int ticketSize);
    void Recompute();
    void ShowClass(const ClassFigures& figures);

    RadarState& state_;
    QSpinBox* numbers_ = nullptr;
    QSpinBox* ticketSize_ = nullptr;
    QDoubleSpinBox* draws_ = nullptr;
    QLabel* numbersLabel_ = nullptr;
    QLabel* ticketSizeLabel_ = nullptr;
    QLabel* drawsLabel_ = nullptr;
    std::array<QLabel*, CombinationClasses> classHeadings_{};
    std::array<QLabel*, FigureRowCount> rowLabels_{};
    std::array<std::array<QLineEdit*, CombinationClasses>, FigureRowCount> boxes_{};
    ClockStatusBar* statusBar_ = nullptr;
};

}  // namespace radar
