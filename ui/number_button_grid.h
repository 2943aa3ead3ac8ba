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
struct GridPosition {
    int row = 0;
    int column = 0;
    friend bool operator==(const GridPosition&, const GridPosition&) = default;
};
GridPosition NumberGridCell(int number, int columns);

// Face colours of one number button.
struct ButtonFace {
    QColor text;
    QColor background;
    friend bool operator==(const ButtonFace&, const ButtonFace&) = default;
};

// A number's own colours (system colours taken from `palette`); a colour that
// cannot be shown falls back to the automatic one.
ButtonFace NumberColorFace(const NumberColor& color, const QPalette& palette);

// How a picked number shows in its own colours: as they are, unless they look
// like an unpicked one (the automatic colours, or the palette's plain button
// or window faces), where the selection highlight takes their place, so a pick
// always shows.
ButtonFace PickedNumberFace(const NumberColor& color, const QPalette& palette);

// The 42 numbers as buttons, for picking a draw, a system, a search or a
// filter, or for choosing the numbers to colour. A click picks or drops the
// number within the selection limit.
class NumberButtonGrid : public QWidget {
    Q_OBJECT

  public:
    static constexpr int DefaultColumns = 7;

    // How a picked number shows.
    enum class PickMark {
        Checked,   // pressed; a second click drops it
        Disabled,  // greyed out until the selection is cleared: each number once
        None       // plain buttons that pick nothing: a click only says which
    };
    // Which colours the buttons wear.
    enum class Faces {
        OwnColours,          // each number its colours, picked or not, swapped when picked
        PlainUntilPicked,    // the window's look; a picked number shows PickedNumberFace
        OwnColoursUnswapped  // each number its colours; the pressed look marks a pick
    };
    enum class ButtonKind { Tool, Push };

    // Buttons are named `namePrefix` and the number, zero-padded to `digits`.
    explicit NumberButtonGrid(QWidget* parent = nullptr, ButtonKind kind = ButtonKind::Tool,
                              const QString& namePrefix = QStringLiteral("Number"), int digits = 0);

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

    PickMark pickMark() const { return mark_; }
    void setPickMark(PickMark mark);
    Faces faces() const { return faces_; }
    void setFaces(Faces faces);

    const NumberColors& numberColors() const { return colors_; }
    void setNumberColors(const NumberColors& colors);

  Q_SIGNALS:
    void selectionChanged();
    // A new pick was clicked while the selection was full.
    void selectionRefused(int number);
    // After the selection has taken the click (or refused it).
    void numberClicked(int number);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void NumberClicked(int number);
    void ReplaceSelection(const NumberSelection& selection);
    void ShowSelection();
    void ShowFace(QAbstractButton& button, int number, bool picked);
    void PlaceButtons();
    void SizeButtons();

    NumberSelection selection_;
    NumberColors colors_{};
    int columns_ = DefaultColumns;
    PickMark mark_ = PickMark::Checked;
    Faces faces_ = Faces::OwnColours;
    QGridLayout* layout_ = nullptr;
    std::array<QAbstractButton*, HighestNumber + 1> buttons_{};  // element 0 unused
};

}  // namespace radar
