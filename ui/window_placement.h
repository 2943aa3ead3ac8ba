#pragma once

#include <QRect>
#include <QString>

class QWidget;

namespace radar {

class IniFile;

// Every window calls these with its own key: restore when it is created, save
// when it is destroyed. A stored value that is not four integers keeps the
// given default; a default that is not either keeps the window as it is.
// Whatever is stored, the window ends up whole on the screen and no smaller
// than its contents need.
void RestoreWindowPlacement(QWidget& window, const IniFile& file, const QString& section,
                            const QString& key, const QString& defaultText);
void RestoreWindowPlacement(QWidget& window, const IniFile& file, const QString& key);
void SaveWindowPlacement(const QWidget& window, IniFile& file, const QString& section,
                         const QString& key);
void SaveWindowPlacement(const QWidget& window, IniFile& file, const QString& key);

// Moves and shrinks `frame` so it lies wholly inside `available`; a size that
// is not positive takes `fallbackSize`, and no size falls below `minimumSize`
// (unless the screen itself is smaller).
QRect FitOnScreen(QRect frame, const QRect& available, const QSize& fallbackSize,
                  const QSize& minimumSize);

// Centres `window` on `owner`: left = owner left + owner width / 2 - own width
// / 2, and the same for the top, in integer halves; moved back onto the screen
// where that would put part of it off the screen. Without an owner it is
// centred on the screen.
void CenterOnWindow(QWidget& window, const QWidget* owner);
void CenterOnWindow(QWidget& window, const QWidget& owner);

// Whether the settings file remembers where the user left the window `key`:
// a usable placement away from the default's corner (top left of the screen).
bool HasRememberedPlacement(const IniFile& file, const QString& key);

// Moves `window`, title bar and frame included, wholly onto the screen that
// holds its centre (the primary screen when none does, as after a monitor
// was unplugged), shrinking it only when it is larger than that screen.
void KeepWhollyOnScreen(QWidget& window);

// Makes `window`'s layouts measure their widgets afresh, after texts or fonts
// changed, so a fixed-size window can be fitted to its new contents.
void ForgetLayoutSizes(QWidget& window);

}  // namespace radar
