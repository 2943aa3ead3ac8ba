/*
 * Holds the set of picked numbers and the grid of buttons that shows it. NumberSelection keeps the
 * picks in pick order and enforces the limit. NumberButtonGrid owns one selection and sends each
 * button click through Toggle. After every change it calls ShowSelection, which rebuilds each
 * button's checked state, enabled state and colours from the selection, so the buttons never hold
 * a pick of their own. The public setters edit a copy of the selection and hand it to
 * ReplaceSelection, which emits selectionChanged only when the numbers differ. Placement and
 * sizing run in the constructor and again after a change of column count, font or style.
 */
#include "number_button_grid.h"

#include "skin.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace radar {

namespace {

// Numbers start at 1 and element 0 of buttons_ is unused, so 0 is rejected like any other value
// outside the range.
bool IsNumber(int number) {
    return number >= 1 && number <= HighestNumber;
}

}  // namespace

NumberSelection::NumberSelection(int limit) {
    SetLimit(limit);
}

void NumberSelection::SetLimit(int limit) {
    // A limit of 0 or less becomes 1, and one above HighestNumber becomes HighestNumber. resize
    // keeps the earliest picks, so picks 5, 9, 3 under a new limit of 2 leave 5, 9.
    limit_ = std::clamp(limit, 1, HighestNumber);
    if (static_cast<int>(numbers_.size()) > limit_) {
        numbers_.resize(static_cast<std::size_t>(limit_));
    }
}

bool NumberSelection::Contains(int number) const {
    return std::find(numbers_.begin(), numbers_.end(), number) != numbers_.end();
}

NumberSelection::Change NumberSelection::Toggle(int number) {
    if (!IsNumber(number)) {
        return Change::Refused;
    }
    const auto found = std::find(numbers_.begin(), numbers_.end(), number);
    if (found != numbers_.end()) {
        numbers_.erase(found);
        return Change::Removed;
    }
    // With a limit of 1, a full selection holds exactly one number. Clearing it and then appending
    // makes the click a replacement that reports Added, not Refused.
    if (IsFull()) {
        if (limit_ != 1) {
            return Change::Refused;
        }
        numbers_.clear();  // a single choice: the new pick replaces the old one
    }
    numbers_.push_back(number);
    return Change::Added;
}

// Duplicates and out-of-range values are skipped without using up the limit. With a limit of 2,
// the input {3, 3, 0, 7, 8} gives {3, 7}.
void NumberSelection::Set(const std::vector<int>& numbers) {
    numbers_.clear();
    for (const int number : numbers) {
        if (IsFull()) {
            break;
        }
        if (IsNumber(number) && !Contains(number)) {
            numbers_.push_back(number);
        }
    }
}

GridPosition NumberGridCell(int number, int columns) {
    // Forcing at least one column avoids division by zero. With 7 columns, number 1 goes to row 0,
    // column 0, and number 9 goes to row 1, column 1 (8 / 7 = 1, 8 % 7 = 1).
    columns = std::max(columns, 1);
    return {(number - 1) / columns, (number - 1) % columns};
}

ButtonFace NumberColorFace(const NumberColor& color, const QPalette& palette) {
    // Any colour that ToQColor reports as invalid is replaced by the matching colour of a default
    // NumberColor, resolved against the same palette.
    ButtonFace face{ToQColor(color.text, palette), ToQColor(color.background, palette)};
    if (!face.text.isValid()) {
        face.text = ToQColor(NumberColor{}.text, palette);
    }
    if (!face.background.isValid()) {
        face.background = ToQColor(NumberColor{}.background, palette);
    }
    return face;
}

ButtonFace PickedNumberFace(const NumberColor& color, const QPalette& palette) {
    const ButtonFace own = NumberColorFace(color, palette);
    // Compares the number's face with the palette's button, window and text pairs, and checks
    // whether text and background are equal. Any match would make a pick indistinguishable, so the
    // highlight pair is returned instead.
    const bool looksPlain =
        own == ButtonFace{palette.color(QPalette::ButtonText), palette.color(QPalette::Button)} ||
        own == ButtonFace{palette.color(QPalette::WindowText), palette.color(QPalette::Window)} ||
        own == ButtonFace{palette.color(QPalette::Text), palette.color(QPalette::Base)} ||
        own.text == own.background;
    if (looksPlain) {
        return {palette.color(QPalette::HighlightedText), palette.color(QPalette::Highlight)};
    }
    return own;
}

NumberButtonGrid::NumberButtonGrid(QWidget* parent, ButtonKind kind, const QString& namePrefix,
                                   int digits)
    : QWidget(parent) {
    setObjectName(QStringLiteral("NumberButtonGrid"));
    layout_ = new QGridLayout(this);
    layout_->setSpacing(2);
    layout_->setContentsMargins(0, 0, 0, 0);
    // Every button is created before anything else touches buttons_. setCheckable reads mark_ at
    // its initial value, Checked.
    for (int n = 1; n <= HighestNumber; ++n) {
        QAbstractButton* button = nullptr;
        if (kind == ButtonKind::Push) {
            auto* push = new QPushButton(this);
            // A push button with autoDefault off does not become the dialog's default button when
            // it has focus, so it does not take Enter.
            push->setAutoDefault(false);
            button = push;
        } else {
            button = new QToolButton(this);
        }
        // With prefix "Number" and digits 2, number 5 is named "Number05". With digits 0 there is
        // no padding, giving "Number5".
        button->setObjectName(namePrefix +
                              QStringLiteral("%1").arg(n, digits, 10, QLatin1Char('0')));
        button->setText(QString::number(n));
        button->setCheckable(mark_ == PickMark::Checked);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // Capturing n by value makes each button report its own number.
        connect(button, &QAbstractButton::clicked, this, [this, n] { NumberClicked(n); });
        buttons_[static_cast<std::size_t>(n)] = button;
    }
    // These calls go through every entry of buttons_, so they must come after the loop has filled
    // all of them.
    PlaceButtons();
    SizeButtons();
    ShowSelection();
}

QAbstractButton* NumberButtonGrid::numberButton(int number) const {
    return IsNumber(number) ? buttons_[static_cast<std::size_t>(number)] : nullptr;
}

void NumberButtonGrid::setSelectedNumbers(const std::vector<int>& numbers) {
    // Working on a copy lets ReplaceSelection compare the old numbers with the new ones before
    // storing them.
    NumberSelection selection = selection_;
    selection.Set(numbers);
    ReplaceSelection(selection);
}

void NumberButtonGrid::clearSelection() {
    NumberSelection selection = selection_;
    selection.Clear();
    ReplaceSelection(selection);
}

void NumberButtonGrid::setSelectionLimit(int limit) {
    NumberSelection selection = selection_;
    // Lowering the limit can drop picks, and ReplaceSelection then emits selectionChanged.
    selection.SetLimit(limit);
    ReplaceSelection(selection);
}

void NumberButtonGrid::setColumnCount(int columns) {
    columns_ = std::clamp(columns, 1, HighestNumber);
    PlaceButtons();
}

void NumberButtonGrid::setPickMark(PickMark mark) {
    mark_ = mark;
    for (QAbstractButton* button : buttons_) {
        if (button != nullptr) {
            button->setCheckable(mark_ == PickMark::Checked);
        }
    }
    // Switching to None clears the selection directly, so no selectionChanged is emitted.
    if (mark_ == PickMark::None) {
        selection_.Clear();
    }
    ShowSelection();
}

void NumberButtonGrid::setFaces(Faces faces) {
    faces_ = faces;
    ShowSelection();
}

void NumberButtonGrid::setNumberColors(const NumberColors& colors) {
    colors_ = colors;
    ShowSelection();
}

void NumberButtonGrid::changeEvent(QEvent* event) {
    // System colours follow the palette, so a new palette repaints the faces;
    // a new font or style (a skin) may need larger buttons for two digits.
    if (event->type() == QEvent::PaletteChange) {
        ShowSelection();
    } else if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // Once the buttons themselves have taken the change.
        QTimer::singleShot(0, this, &NumberButtonGrid::SizeButtons);
    }
    QWidget::changeEvent(event);
}

void NumberButtonGrid::NumberClicked(int number) {
    // In None mode the selection is left alone and only numberClicked is sent. Otherwise the order
    // is: toggle, repaint, then selectionChanged or selectionRefused, and numberClicked last.
    if (mark_ == PickMark::None) {
        Q_EMIT numberClicked(number);
        return;
    }
    const NumberSelection::Change change = selection_.Toggle(number);
    // Also puts a refused button's check mark back.
    ShowSelection();
    if (change == NumberSelection::Change::Refused) {
        Q_EMIT selectionRefused(number);
    } else {
        Q_EMIT selectionChanged();
    }
    Q_EMIT numberClicked(number);
}

void NumberButtonGrid::ReplaceSelection(const NumberSelection& selection) {
    // The vectors are compared in order, so the same numbers in a different order count as a
    // change.
    const bool changed = selection.Numbers() != selection_.Numbers();
    selection_ = selection;
    ShowSelection();
    if (changed) {
        Q_EMIT selectionChanged();
    }
}

void NumberButtonGrid::ShowSelection() {
    for (int n = 1; n <= HighestNumber; ++n) {
        QAbstractButton* button = buttons_[static_cast<std::size_t>(n)];
        const bool picked = selection_.Contains(n);
        // In Disabled mode a pick only greys its button, and the checked state is left as it was.
        // The other modes set the check mark and re-enable every button, which undoes greying left
        // from Disabled mode.
        if (mark_ == PickMark::Disabled) {
            button->setEnabled(!picked);
        } else {
            button->setChecked(picked);
            button->setEnabled(true);
        }
        ShowFace(*button, n, picked);
    }
}

void NumberButtonGrid::ShowFace(QAbstractButton& button, int number, bool picked) {
    const NumberColor& color = colors_[static_cast<std::size_t>(number)];
    const QPalette& own = palette();
    ButtonFace face;
    switch (faces_) {
        case Faces::OwnColours: {
            const ButtonFace colours = NumberColorFace(color, own);
            // A picked number swaps its text and background colours.
            face = picked ? ButtonFace{colours.background, colours.text} : colours;
            break;
        }
        case Faces::OwnColoursUnswapped:
            face = NumberColorFace(color, own);
            break;
        case Faces::PlainUntilPicked:
            // Returning here skips the colour edit below, so an unpicked button carries no number
            // colours.
            if (!picked) {
                button.setPalette(QPalette());  // the window's look
                return;
            }
            face = PickedNumberFace(color, own);
            break;
    }
    // Starting from the button's current palette means only the Button and ButtonText roles
    // change.
    QPalette palette = button.palette();
    palette.setColor(QPalette::Button, face.background);
    palette.setColor(QPalette::ButtonText, face.text);
    button.setPalette(palette);
}

void NumberButtonGrid::PlaceButtons() {
    for (int n = 1; n <= HighestNumber; ++n) {
        QAbstractButton* button = buttons_[static_cast<std::size_t>(n)];
        // Each button is removed before it is added again, so re-placing after setColumnCount does
        // not register a button twice.
        layout_->removeWidget(button);
        const GridPosition cell = NumberGridCell(n, columns_);
        layout_->addWidget(button, cell.row, cell.column);
    }
}

void NumberButtonGrid::SizeButtons() {
    // Every button is as large as the widest number needs under the style in
    // force (a skin may add padding), so no digit is ever cut off; and no
    // larger than that would need, so the grid leaves room for its window.
    QAbstractButton* widest = buttons_[static_cast<std::size_t>(HighestNumber)];
    QSize needed = widest->sizeHint();
    const bool styledBySheet = !qApp->styleSheet().isEmpty() || !styleSheet().isEmpty();
    if (qobject_cast<QPushButton*>(widest) != nullptr && !styledBySheet) {
        // A plain style gives a push button a wide minimum meant for words; a
        // style sheet measures its padding and borders exactly.
        needed.setWidth(widest->fontMetrics().horizontalAdvance(QStringLiteral("888")) +
                        2 * widest->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, widest));
    }
    // Giving all buttons the same minimum keeps the grid cells the same size.
    for (int n = 1; n <= HighestNumber; ++n) {
        buttons_[static_cast<std::size_t>(n)]->setMinimumSize(needed);
    }
}

}  // namespace radar
