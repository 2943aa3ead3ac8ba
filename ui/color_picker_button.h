#pragma once

#include "core/stored_color.h"

#include <QToolButton>
#include <vector>

class QAction;
class QMenu;

namespace radar {

// One colour of the picker's grid: its value and its name (untranslated).
struct PickerColor {
    StoredColor color;
    const char* name;
};

// The colours the picker offers, row by row of `PickerColumns`.
const std::vector<PickerColor>& StandardPickerColors();
inline constexpr int PickerColumns = 8;

// A drop-down colour picker: the face shows the chosen colour; pressing it
// opens a panel with the automatic colour, a grid of standard colours and the
// full colour dialog.
class ColorPickerButton : public QToolButton {
    Q_OBJECT

  public:
    explicit ColorPickerButton(const StoredColor& automaticColor, QWidget* parent = nullptr);

    StoredColor color() const { return color_; }
    // Shows `color` without reporting it as a choice.
    void setColor(const StoredColor& color);
    StoredColor automaticColor() const { return automatic_; }

    // What every pick in the panel ends in: the colour is taken and reported.
    void chooseColor(const StoredColor& color);

    // The colour the face and the swatches paint for `color`: system colours
    // come from the button's palette.
    QColor shownColor(const StoredColor& color) const;

  Q_SIGNALS:
    // The user picked a colour (never sent by setColor).
    void colorChosen(const radar::StoredColor& color);
    // The panel is about to open; whoever listens may still set the colour.
    void aboutToShowPicker();

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void BuildPanel();
    void ApplyTexts();
    void PreparePanel();
    void ShowColor();
    void ChooseFromDialog();

    StoredColor automatic_;
    StoredColor color_;
    QMenu* panel_ = nullptr;
    QAction* automaticAction_ = nullptr;
    QAction* moreAction_ = nullptr;
    std::vector<QToolButton*> swatches_;  // in the order of StandardPickerColors
};

}  // namespace radar
