#pragma once

// Helpers for tests of windows that open modal dialogs.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace radar::test {

// Closes the first modal window that opens while it lives, whenever that is,
// after handing it to `inspect`. Scoped, so it never touches a later test's
// windows.
class ModalCloser {
  public:
    explicit ModalCloser(std::function<void(QWidget&)> inspect = {})
        : inspect_(std::move(inspect)) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                timer_.stop();
                if (inspect_) {
                    inspect_(*modal);
                }
                modal->close();
            }
        });
        timer_.start();
    }

  private:
    std::function<void(QWidget&)> inspect_;
    QTimer timer_;
};

}  // namespace radar::test
