#pragma once

// Finding and clicking the controls of a window under test.

#include <QAbstractButton>
#include <QCheckBox>
#include <QTest>

namespace radar::test {

// The child of `window` named `name`; a missing control ends the test program,
// since every check after it would be meaningless.
template <typename T = QAbstractButton>
T* FindChild(const QObject& window, const QString& name) {
    T* child = window.findChild<T*>(name);
    if (child == nullptr) {
        qFatal("no child %s", qPrintable(name));
    }
    return child;
}

// A click on the box itself, wherever the caption ends.
inline void ClickCheckBox(QCheckBox* box) {
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
}

}  // namespace radar::test
