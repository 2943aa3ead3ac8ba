#pragma once

// Helpers for tests of windows that open modal dialogs.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTest>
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

// Answers every modal window that opens while it lives: presses its button
// named `button` ("ButtonYes", ...) when it has one, otherwise closes it, and
// keeps each message's text. A message that should not have come is counted,
// never left open to hang the test.
class ModalAnswerer {
  public:
    explicit ModalAnswerer(QString button = QStringLiteral("ButtonOk"))
        : button_(std::move(button)) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr) {
                return;
            }
            if (auto* text = modal->findChild<QLabel*>(QStringLiteral("TextLabel"))) {
                texts.append(text->text());
            }
            if (auto* press = modal->findChild<QPushButton*>(button_)) {
                QTest::mouseClick(press, Qt::LeftButton);
            }
            if (modal->isVisible()) {
                modal->close();
            }
        });
        timer_.start();
    }

    QStringList texts;

  private:
    QString button_;
    QTimer timer_;
};

}  // namespace radar::test
