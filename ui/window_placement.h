#pragma once

#include <QString>

class QWidget;

namespace radar {

class IniFile;

// Every window calls these with its own key: restore when it is created, save
// when it is destroyed. A stored value that is not four integers keeps the
// given default; a default that is not either keeps the window as it is.
void RestoreWindowPlacement(QWidget& window, const IniFile& file, const QString& section,
                            const QString& key, const QString& defaultText);
void RestoreWindowPlacement(QWidget& window, const IniFile& file, const QString& key);
void SaveWindowPlacement(const QWidget& window, IniFile& file, const QString& section,
                         const QString& key);

}  // namespace radar
