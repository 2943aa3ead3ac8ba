#pragma once

#include "core/draw_archive.h"
#include "core/settings.h"

#include <QColor>
#include <QWidget>

#include <array>
#include <vector>

class QAbstractButton;
class QGridLayout;
class QPalette;
class QToolButton;

namespace radar {

// The numbers picked on a grid, in the order they were picked (a draw keeps
// its numbers in drawing order), never more than the limit.
class NumberSelection {
  public:
    enum class Change { Added, Removed, Refused };

    explicit NumberSelection(int limit = NumbersPerDraw);

    int Limit() const { return limit_; }
    // Clamped to 1..HighestNumber; picks beyond a lower limit are dropped,
    // latest first.
    void SetLimit(int limit);

    const std::vector<int>& Numbers() const { return numbers_; }
    bool Contains(int number) const;
    bool IsFull() const { return static_cast<int>(numbers_.size()) >= limit_; }

    // Picks `number` or, when already picked, drops it. Refused for a number
    // outside 1..HighestNumber and for a new pick once the selection is full,
    // except with a limit of 1, where a new pick replaces the old one.
    Change Toggle(int number);

    // Keeps, in order, the distinct numbers of 1..HighestNumber, up to the limit.
    void Set(const std::vector<int>& numbers);
    void Clear() { numbers_.clear(); }

  private:
    int limit_;
    std::vector<int> numbers_;
};

// Row and column of `number` on a grid filled row by row from 1 at the top
// left, `columns` wide.
struct GridCell {
    int row = 0;
    int column = 0;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};
GridCell NumberGridCell(int number, int columns);

// Face colours of one number button: its own colours (system colours taken
// from `palette`), swapped while picked so a pick shows the same way under
// every style and skin.
struct ButtonFace {
    QColor text;
    QColor background;
    friend bool operator==(const ButtonFace&, const ButtonFace&) = default;
};
ButtonFace NumberButtonFace(const NumberColor& color, const QPalette& palette, bool picked);

// The 42 numbers as toggle buttons, for picking a draw, a system or a filter.
// Each button wears its number's colours; a click picks or drops the number
// within the selection limit.
class NumberButtonGrid : public QWidget {
    Q_OBJECT

  public:
    static constexpr int DefaultColumns = 7;

    explicit NumberButtonGrid(QWidget* parent = nullptr);

    // The button of `number`, nullptr outside 1..HighestNumber.
    QAbstractButton* numberButton(int number) const;

    // In the order they were picked.
    std::vector<int> selectedNumbers() const { return selection_.Numbers(); }
    void setSelectedNumbers(const std::vector<int>& numbers);
    void clearSelection();

    int selectionLimit() const { return selection_.Limit(); }
    void setSelectionLimit(int limit);

    int columnCount() const { return columns_; }
    // Clamped to 1..HighestNumber.
    void setColumnCount(int columns);

    const NumberColors& numberColors() const { return colors_; }
    void setNumberColors(const NumberColors& colors);

  Q_SIGNALS:
    void selectionChanged();
    // A new pick was clicked while the selection was full.
    void selectionRefused(int number);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void NumberClicked(int number);
    void ReplaceSelection(const NumberSelection& selection);
    void ShowSelection();
    void PlaceButtons();

    NumberSelection selection_;
    NumberColors colors_{};
    int columns_ = DefaultColumns;
    QGridLayout* layout_ = nullptr;
    std::array<QToolButton*, HighestNumber + 1> buttons_{};  // element 0 unused
};

}  // namespace radar
