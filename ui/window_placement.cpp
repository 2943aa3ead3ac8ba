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

// The free area of the screen that holds the centre of `frame`; a frame on
// no screen (its monitor is gone) goes to the window's own screen.
QRect AvailableAreaAround(const QRect& frame, const QWidget& window) {
    if (const QScreen* screen = QGuiApplication::screenAt(frame.center())) {
        return screen->availableGeometry();
    }
    return AvailableScreenArea(window);
}

// What the window manager adds around a window's client area: its title bar
// and borders. A window never shown has none yet; the window it belongs to
// tells what it will get, so it is placed whole from its first showing.
QSize FrameExtra(const QWidget& window) {
    const QSize own = window.frameGeometry().size() - window.size();
    if (own.width() > 0 || own.height() > 0) {
        return own;
    }
    const QWidget* parent = window.parentWidget();
    const QWidget* reference = parent != nullptr ? parent->window() : nullptr;
    if (reference != nullptr && reference->isVisible()) {
        return reference->frameGeometry().size() - reference->size();
    }
    return {0, 0};
}

// Places `window` so its frame is `frame`, a rectangle that counts `extra`.
void PlaceFrame(QWidget& window, const QRect& frame, const QSize& extra) {
    window.move(frame.topLeft());
    if (frame.size() - extra != window.size()) {
        window.resize(frame.size() - extra);
    }
}

QSize MinimumSizeOf(const QWidget& window) {
    return window.minimumSizeHint().expandedTo(window.minimumSize());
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
    const QSize extra = FrameExtra(window);
    const QRect frame(placement->left, placement->top, placement->clientWidth + extra.width(),
                      placement->clientHeight + extra.height());
    PlaceFrame(window,
               FitOnScreen(frame, AvailableAreaAround(frame, window), fallbackSize + extra,
                           MinimumSizeOf(window) + extra),
               extra);
}

bool HasRememberedPlacement(const IniFile& file, const QString& key) {
    const std::optional<QString> stored = file.Value(PlacementSection, key);
    const std::optional<WindowPlacement> placement =
        stored ? WindowPlacement::FromSettingText(*stored) : std::nullopt;
    if (!placement) {
        return false;
    }
    // Windows used to save their placement at exit even when never shown, so
    // a window still at its default corner was not placed by the user.
    const std::optional<WindowPlacement> fallback =
        WindowPlacement::FromSettingText(DefaultPlacementText(key));
    return !fallback || placement->top != fallback->top || placement->left != fallback->left;
}

void KeepWhollyOnScreen(QWidget& window) {
    const QSize extra = FrameExtra(window);
    const QRect frame(window.frameGeometry().topLeft(), window.size() + extra);
    const QRect fitted = FitOnScreen(frame, AvailableAreaAround(frame, window), frame.size(),
                                     MinimumSizeOf(window) + extra);
    if (fitted != frame) {
        PlaceFrame(window, fitted, extra);
    }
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

void CenterOnWindow(QWidget& window, const QWidget* ownerOrPart) {
    // A control passed as the owner stands for the window that holds it.
    const QWidget* owner = ownerOrPart != nullptr ? ownerOrPart->window() : nullptr;
    const QRect frame = owner != nullptr ? owner->frameGeometry() : AvailableScreenArea(window);
    const QSize extra = FrameExtra(window);
    const QSize own = window.size() + extra;
    const QRect centred(frame.left() + frame.width() / 2 - own.width() / 2,
                        frame.top() + frame.height() / 2 - own.height() / 2, own.width(),
                        own.height());
    // A window larger than its owner must not slip off the screen's edge.
    PlaceFrame(window,
               FitOnScreen(centred, AvailableAreaAround(frame, owner != nullptr ? *owner : window),
                           own, MinimumSizeOf(window) + extra),
               extra);
}

void CenterOnWindow(QWidget& window, const QWidget& owner) {
    CenterOnWindow(window, &owner);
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
