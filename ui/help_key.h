#pragma once

#include <QObject>
#include <functional>

class QKeyEvent;
class QWidget;

namespace radar {

// F1 anywhere in the program: an application-wide filter that hands the object
// name of the window holding the focus to `open`, whichever child has the
// focus and whether or not the window is modal. It takes the key before any
// shortcut sees it, so nothing else bound to F1 opens a second page.
class HelpKey : public QObject {
    Q_OBJECT

  public:
    explicit HelpKey(std::function<void(const QString& windowName)> open,
                     QObject* parent = nullptr);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void(const QString&)> open_;
};

// The object name of the window `widget` belongs to; a menu or list that
// pops up belongs to the window it opened from.
QString HelpTopicOf(const QWidget& widget);

// Whether `event` is a press of F1 alone.
bool IsHelpKey(const QKeyEvent& event);

}  // namespace radar
