#pragma once

#include <QString>
#include <QStringList>

#include "core/ini_file.h"

namespace radar {

inline constexpr int DefaultRecentFileCount = 4;

// The editor's recent-files list, most recent first. It holds file paths
// exactly as given; a menu caption is made from a path by RecentFileCaption.
class RecentFiles {
  public:
    RecentFiles() = default;
    explicit RecentFiles(QStringList entries) : entries_(std::move(entries)) {}

    // Called whenever a file is opened or saved under `path`: when it exists
    // as a file it becomes the first entry; every earlier entry different from
    // it follows in order. A path that is not an existing file is only dropped
    // from the list.
    void Add(const QString& path);

    const QStringList& Entries() const { return entries_; }
    // The entries a menu shows: the first `maxFiles` (none when not positive).
    QStringList Shown(int maxFiles) const;

    // Reads section "MRU", keys "0", "1", ... in the order of their numbers;
    // empty values and other keys are skipped.
    void Load(const IniFile& file);
    // Erases section "MRU" and writes the first `maxFiles` entries under
    // "0", "1", ...
    FileStatus Save(IniFile& file, int maxFiles) const;

  private:
    QStringList entries_;
};

// A menu caption that shows `path` as it is: '&' is doubled, so Qt takes no
// character of a file name for an accelerator.
QString RecentFileCaption(const QString& path);

// The editor's settings other than the recent files.
struct EditorSettings {
    QString fontName = QStringLiteral("Courier New");
    int fontSize = 10;
    QString lastPath;  // folder of the open and save dialogs
    bool alwaysOnTop = false;
    bool showFileBar = true;
    int fileBarPosition = 11;
    bool showSearchBar = true;
    int searchBarPosition = 130;
    bool showSettingsBar = true;
    int settingsBarPosition = 286;
    int maxFiles = DefaultRecentFileCount;

    bool operator==(const EditorSettings&) const = default;
};

// Sections "EditFontSettings" ("Name", "Size") and "EditSettings"; a missing
// or unusable value gives its default ("LastPath": `programFolder`; a font
// size below 1 or a negative MaxFiles: the default).
EditorSettings ReadEditorSettings(const IniFile& file, const QString& programFolder);
FileStatus WriteEditorSettings(IniFile& file, const EditorSettings& settings);

}  // namespace radar
