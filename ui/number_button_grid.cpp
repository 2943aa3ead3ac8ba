#include "number_button_grid.h"

#include "skin.h"

#include <QEvent>
#include <QGridLayout>
#include <QPalette>
#include <QToolButton>

#include <algorithm>

namespace radar {

namespace {

bool IsNumber(int number) {
    return number >= 1 && number <= HighestNumber;
}

}  // namespace

NumberSelection::NumberSelection(int limit) {
    SetLimit(limit);
}

void NumberSelection::SetLimit(int limit) {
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
    if (IsFull()) {
        if (limit_ != 1) {
            return Change::Refused;
        }
        numbers_.clear();  // a single choice: the new pick replaces the old one
    }
    numbers_.push_back(number);
    return Change::Added;
}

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

GridCell NumberGridCell(int number, int columns) {
    columns = std::max(columns, 1);
    return {(number - 1) / columns, (number - 1) % columns};
}

ButtonFace NumberButtonFace(const NumberColor& color, const QPalette& palette, bool picked) {
    const QColor text = ToQColor(color.text, palette);
    const QColor background = ToQColor(color.background, palette);
    return picked ? ButtonFace{background, text} : ButtonFace{text, background};
}

NumberButtonGrid::NumberButtonGrid(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("NumberButtonGrid"));
    layout_ = new QGridLayout(this);
    layout_->setSpacing(2);
    layout_->setContentsMargins(0, 0, 0, 0);
    for (int n = 1; n <= HighestNumber; ++n) {
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("Number%1").arg(n));
        button->setText(QString::number(n));
        button->setCheckable(true);
        button->setMinimumSize(30, 26);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        connect(button, &QToolButton::clicked, this, [this, n] { NumberClicked(n); });
        buttons_[static_cast<std::size_t>(n)] = button;
    }
    PlaceButtons();
    ShowSelection();
}

QAbstractButton* NumberButtonGrid::numberButton(int number) const {
    return IsNumber(number) ? buttons_[static_cast<std::size_t>(number)] : nullptr;
}

void NumberButtonGrid::setSelectedNumbers(const std::vector<int>& numbers) {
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
    selection.SetLimit(limit);
    ReplaceSelection(selection);
}

void NumberButtonGrid::setColumnCount(int columns) {
    columns_ = std::clamp(columns, 1, HighestNumber);
    PlaceButtons();
}

void NumberButtonGrid::setNumberColors(const NumberColors& colors) {
    colors_ = colors;
    ShowSelection();
}

void NumberButtonGrid::changeEvent(QEvent* event) {
    // System colours follow the palette, so a new palette repaints the faces.
    if (event->type() == QEvent::PaletteChange) {
        ShowSelection();
    }
    QWidget::changeEvent(event);
}

void NumberButtonGrid::NumberClicked(int number) {
    const NumberSelection::Change change = selection_.Toggle(number);
    // Also puts a refused button's check mark back.
    ShowSelection();
    if (change == NumberSelection::Change::Refused) {
        Q_EMIT selectionRefused(number);
    } else {
        Q_EMIT selectionChanged();
    }
}

void NumberButtonGrid::ReplaceSelection(const NumberSelection& selection) {
    const bool changed = selection.Numbers() != selection_.Numbers();
    selection_ = selection;
    ShowSelection();
    if (changed) {
        Q_EMIT selectionChanged();
    }
}

void NumberButtonGrid::ShowSelection() {
    const QPalette& own = palette();
    for (int n = 1; n <= HighestNumber; ++n) {
        QToolButton* button = buttons_[static_cast<std::size_t>(n)];
        const bool picked = selection_.Contains(n);
        button->setChecked(picked);
        const ButtonFace face = NumberButtonFace(colors_[static_cast<std::size_t>(n)], own, picked);
        QPalette palette = button->palette();
        palette.setColor(QPalette::Button, face.background);
        palette.setColor(QPalette::ButtonText, face.text);
        button->setPalette(palette);
    }
}

void NumberButtonGrid::PlaceButtons() {
    for (int n = 1; n <= HighestNumber; ++n) {
        QToolButton* button = buttons_[static_cast<std::size_t>(n)];
        layout_->removeWidget(button);
        const GridCell cell = NumberGridCell(n, columns_);
        layout_->addWidget(button, cell.row, cell.column);
    }
}

}  // namespace radar
