#include "window_placement.h"

#include "core/settings.h"

#include <QWidget>

namespace radar {

void RestoreWindowPlacement(QWidget& window, const IniFile& file, const QString& section,
                            const QString& key, const QString& defaultText) {
    const std::optional<WindowPlacement> placement =
        ReadWindowPlacement(file, section, key, defaultText);
    if (!placement) {
        return;
    }
    // Top and left place the frame; height and width size the client area.
    window.move(placement->left, placement->top);
    window.resize(placement->clientWidth, placement->clientHeight);
}

void RestoreWindowPlacement(QWidget& window, const IniFile& file, const QString& key) {
    RestoreWindowPlacement(window, file, PlacementSection, key, DefaultPlacementText(key));
}

void SaveWindowPlacement(const QWidget& window, IniFile& file, const QString& section,
                         const QString& key) {
    const WindowPlacement placement{window.y(), window.x(), window.height(), window.width()};
    WriteWindowPlacement(file, section, key, placement);
}

}  // namespace radar
