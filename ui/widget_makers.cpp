/*
 * Each maker creates its control as a child of parent, gives it its object name before returning
 * it, and sets its starting state.
 */
#include "widget_makers.h"

#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>

namespace radar {

QPushButton* MakeButton(QWidget* parent, const QString& name) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QLabel* MakeLabel(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, bool checked) {
    auto* box = new QCheckBox(parent);
    box->setObjectName(name);
    box->setChecked(checked);
    return box;
}

QSpinBox* MakeSpinBox(QWidget* parent, const QString& name, int low, int high, int value) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(name);
    // The range is set before the value, so the value is clamped to low..high rather than to the
    // default 0..99.
    spin->setRange(low, high);
    spin->setValue(value);
    return spin;
}

}  // namespace radar
