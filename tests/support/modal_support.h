#pragma once

// Helpers for tests of windows that open modal dialogs.

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace radar::test {

// A modal window left open would hang a test: close whatever is modal soon,
// after handing it to `inspect`.
template <typename Inspect>
void CloseModalSoon(Inspect inspect, int milliseconds = 200) {
    QTimer::singleShot(milliseconds, [inspect] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            inspect(*modal);
            modal->close();
        }
    });
}
inline void CloseModalSoon() {
    CloseModalSoon([](QWidget&) {});
}

}  // namespace radar::test
