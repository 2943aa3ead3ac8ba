#include "window_placement.h"

#include "core/settings.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace radar {

namespace {

QRect AvailableScreenArea(const QWidget& window) {
    const QScreen* screen =
        window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

}  // namespace

QRect FitOnScreen(QRect frame, const QRect& available, const QSize& fallbackSize,
                  const QSize& minimumSize) {
    if (frame.width() <= 0 || frame.height() <= 0) {
        frame.setSize(fallbackSize);
    }
    frame.setSize(frame.size().expandedTo(minimumSize));
    if (!available.isValid()) {
        return frame;
    }
    frame.setSize(frame.size().boundedTo(available.size()));
    if (frame.right() > available.right()) {
        frame.moveRight(available.right());
    }
    if (frame.bottom() > available.bottom()) {
        frame.moveBottom(available.bottom());
    }
    if (frame.left() < available.left()) {
        frame.moveLeft(available.left());
    }
    if (frame.top() < available.top()) {
        frame.moveTop(available.top());
    }
    return frame;
}

void RestoreWindowPlacement(QWidget& window, const IniFile& file, const QString& section,
                            const QString& key, const QString& defaultText) {
    const std::optional<WindowPlacement> placement =
        ReadWindowPlacement(file, section, key, defaultText);
    if (!placement) {
        return;
    }
    const std::optional<WindowPlacement> fallback = WindowPlacement::FromSettingText(defaultText);
    const QSize fallbackSize = fallback && fallback->clientWidth > 0 && fallback->clientHeight > 0
                                   ? QSize(fallback->clientWidth, fallback->clientHeight)
                                   : window.size();
    // Top and left place the frame; height and width size the client area.
    const QRect fitted = FitOnScreen(
        QRect(placement->left, placement->top, placement->clientWidth, placement->clientHeight),
        AvailableScreenArea(window), fallbackSize,
        window.minimumSizeHint().expandedTo(window.minimumSize()));
    window.move(fitted.topLeft());
    window.resize(fitted.size());
}

void RestoreWindowPlacement(QWidget& window, const IniFile& file, const QString& key) {
    RestoreWindowPlacement(window, file, PlacementSection, key, DefaultPlacementText(key));
}

void SaveWindowPlacement(const QWidget& window, IniFile& file, const QString& section,
                         const QString& key) {
    const WindowPlacement placement{window.y(), window.x(), window.height(), window.width()};
    WriteWindowPlacement(file, section, key, placement);
}

void SaveWindowPlacement(const QWidget& window, IniFile& file, const QString& key) {
    SaveWindowPlacement(window, file, PlacementSection, key);
}

void CenterOnWindow(QWidget& window, const QWidget& owner) {
    const QRect frame = owner.frameGeometry();
    const QSize own = window.frameGeometry().size();
    const QRect centred(frame.left() + frame.width() / 2 - own.width() / 2,
                        frame.top() + frame.height() / 2 - own.height() / 2, own.width(),
                        own.height());
    // A window larger than its owner must not slip off the screen's edge.
    window.move(FitOnScreen(centred, AvailableScreenArea(owner), own, QSize()).topLeft());
}

void ForgetLayoutSizes(QWidget& window) {
    for (QWidget* child : window.findChildren<QWidget*>()) {
        child->updateGeometry();
    }
    for (QLayout* layout : window.findChildren<QLayout*>()) {
        layout->invalidate();
    }
}

}  // namespace radar
