#pragma once

#include <QObject>
#include <QPushButton>

class QCheckBox;
class QLabel;
class QSpinBox;
class QString;
class QWidget;

namespace radar {

// The plain controls every window builds, each under its object name: the
// settings file and the tests find a control by that name, so it is given
// when the control is made, never later.

// A button that Enter in another field of the window never presses.
QPushButton* MakeButton(QWidget* parent, const QString& name);

// The same, calling `click` on `receiver` when pressed.
template <typename Receiver, typename Click>
QPushButton* MakeButton(QWidget* parent, const QString& name, const Receiver* receiver,
                        Click click) {
    QPushButton* button = MakeButton(parent, name);
    QObject::connect(button, &QPushButton::clicked, receiver, click);
    return button;
}

QLabel* MakeLabel(QWidget* parent, const QString& name);

QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, bool checked = false);

// A spin box over low..high showing `value`.
QSpinBox* MakeSpinBox(QWidget* parent, const QString& name, int low, int high, int value);

}  // namespace radar
