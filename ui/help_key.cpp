#include "help_key.h"

#include <QKeyEvent>
#include <QWidget>

namespace radar {

HelpKey::HelpKey(std::function<void(const QString&)> open, QObject* parent)
    : QObject(parent), open_(std::move(open)) {}

QString HelpTopicOf(const QWidget& widget) {
    const QWidget* window = widget.window();
    while (window->windowType() == Qt::Popup && window->parentWidget() != nullptr) {
        window = window->parentWidget()->window();
    }
    return window->objectName();
}

bool IsHelpKey(const QKeyEvent& event) {
    return event.key() == Qt::Key_F1 && event.modifiers() == Qt::NoModifier;
}

bool HelpKey::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) {
        return false;
    }
    if (!IsHelpKey(*static_cast<QKeyEvent*>(event))) {
        return false;
    }
    if (type == QEvent::ShortcutOverride) {
        // Claimed for the key press that follows, so no shortcut fires.
        event->accept();
        return true;
    }
    // The press reaches the platform window first and then the widget with the
    // focus; only the widget knows which window it belongs to.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr) {
        return false;
    }
    if (!static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
        open_(HelpTopicOf(*widget));
    }
    return true;
}

}  // namespace radar
