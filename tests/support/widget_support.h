#pragma once

// Finding and clicking the controls of a window under test.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QSplitter>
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

// Drags the splitter's handle `index` by `dx` pixels, as the mouse does.
inline void DragSplitter(QSplitter& splitter, int index, int dx) {
    QSplitterHandle* handle = splitter.handle(index);
    const QPoint grip(handle->width() / 2, handle->height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, grip, handle->mapToGlobal(grip), Qt::LeftButton,
                      Qt::LeftButton, {});
    QApplication::sendEvent(handle, &press);
    const QPoint moved = grip + QPoint(dx, 0);
    QMouseEvent move(QEvent::MouseMove, moved, handle->mapToGlobal(moved), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(handle, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, moved, handle->mapToGlobal(moved),
                        Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(handle, &release);
}

}  // namespace radar::test
