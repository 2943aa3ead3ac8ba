/*
 * Keeps the editor's recent-files list and reads and writes the editor's settings in an IniFile.
 * RecentFiles holds the paths in memory, and Load and Save move them to and from section "MRU".
 * The settings functions use sections "EditFontSettings" and "EditSettings", and each save runs
 * its writes inside one BeginBatch/EndBatch pair.
 */
#include "recent_files.h"

#include <QFileInfo>
#include <algorithm>
#include <map>

namespace radar {

namespace {

const QString RecentSection = QStringLiteral("MRU");
const QString FontSection = QStringLiteral("EditFontSettings");
const QString EditSection = QStringLiteral("EditSettings");

// A stored value below `lowest` is treated as unusable and replaced by `def`. E.g. a font size of
// 0 with lowest 1 gives the default 10.
int ReadAtLeast(const IniFile& file, const QString& section, const QString& key, int lowest,
                int def) {
    const int value = ReadSettingValue(file, section, key, def);
    return value < lowest ? def : value;
}

// Runs `writes` as one batch: the file is written once, and its status is the
// batch's (an enclosing batch reports its own when it ends).
template <typename Writes>
FileStatus WriteInBatch(IniFile& file, Writes writes) {
    file.BeginBatch();
    writes();
    return file.EndBatch();
}

}  // namespace

void RecentFiles::Add(const QString& path) {
    // The list is rebuilt: the path first if it names an existing file, then every old entry
    // except it. E.g. ["b", "a"] with "a" gives ["a", "b"]; with a vanished "b" it gives ["a"].
    QStringList entries;
    if (QFileInfo(path).isFile()) {
        entries.append(path);
    }
    for (const QString& entry : std::as_const(entries_)) {
        if (entry != path) {
            entries.append(entry);
        }
    }
    entries_ = std::move(entries);
}

QStringList RecentFiles::Shown(int maxFiles) const {
    // std::max turns a negative count into 0, because mid takes a negative length as "to the end".
    // mid itself caps a count above the list's size.
    return entries_.mid(0, std::max(maxFiles, 0));
}

void RecentFiles::Load(const IniFile& file) {
    // std::map orders by the number, not the key text, so "10" comes after "2", and gaps close up:
    // keys "0", "2" and "5" give three entries. When two keys read as the same number, such as "1"
    // and "01", emplace keeps the one Keys returned first.
    std::map<int, QString> byPosition;
    for (const QString& key : file.Keys(RecentSection)) {
        bool isNumber = false;
        const int position = key.toInt(&isNumber);
        const QString value = file.Value(RecentSection, key).value_or(QString());
        if (isNumber && position >= 0 && !value.isEmpty()) {
            byPosition.emplace(position, value);
        }
    }
    // Clearing only after reading means a missing or empty section leaves an empty list.
    entries_.clear();
    for (const auto& entry : byPosition) {
        entries_.append(entry.second);
    }
}

FileStatus RecentFiles::Save(IniFile& file, int maxFiles) const {
    return WriteInBatch(file, [&] {
        // Erasing first drops keys left over from a longer earlier list; the kept entries are
        // renumbered from "0".
        file.EraseSection(RecentSection);
        const QStringList shown = Shown(maxFiles);
        for (qsizetype i = 0; i < shown.size(); ++i) {
            file.SetValue(RecentSection, QString::number(i), shown[i]);
        }
    });
}

QString RecentFileCaption(const QString& path) {
    // "A&B.txt" becomes "A&&B.txt", which a menu shows as "A&B.txt".
    return QString(path).replace(u'&', QLatin1String("&&"));
}

EditorSettings ReadEditorSettings(const IniFile& file, const QString& programFolder) {
    // `d` is a default-constructed EditorSettings, the source of every fallback except LastPath.
    const EditorSettings d;
    EditorSettings s;
    s.fontName = ReadSettingValue(file, FontSection, QStringLiteral("Name"), d.fontName);
    s.fontSize = ReadAtLeast(file, FontSection, QStringLiteral("Size"), 1, d.fontSize);
    s.lastPath = ReadSettingValue(file, EditSection, QStringLiteral("LastPath"), programFolder);
    s.alwaysOnTop =
        ReadSettingValue(file, EditSection, QStringLiteral("AlwaysOnTop"), d.alwaysOnTop);
    s.showFileBar =
        ReadSettingValue(file, EditSection, QStringLiteral("ShowFileBar"), d.showFileBar);
    s.fileBarPosition =
        ReadSettingValue(file, EditSection, QStringLiteral("FileBarPosition"), d.fileBarPosition);
    s.showSearchBar =
        ReadSettingValue(file, EditSection, QStringLiteral("ShowSearchBar"), d.showSearchBar);
    s.searchBarPosition = ReadSettingValue(file, EditSection, QStringLiteral("SearchBarPosition"),
                                           d.searchBarPosition);
    s.showSettingsBar =
        ReadSettingValue(file, EditSection, QStringLiteral("ShowSettingsBar"), d.showSettingsBar);
    s.settingsBarPosition = ReadSettingValue(
        file, EditSection, QStringLiteral("SettingsBarPosition"), d.settingsBarPosition);
    // A MaxFiles of 0 is kept and gives empty recent menus.
    s.maxFiles = ReadAtLeast(file, EditSection, QStringLiteral("MaxFiles"), 0, d.maxFiles);
    return s;
}

FileStatus WriteEditorSettings(IniFile& file, const EditorSettings& s) {
    return WriteInBatch(file, [&] {
        WriteSettingValue(file, FontSection, QStringLiteral("Name"), s.fontName);
        WriteSettingValue(file, FontSection, QStringLiteral("Size"), s.fontSize);
        WriteSettingValue(file, EditSection, QStringLiteral("LastPath"), s.lastPath);
        WriteSettingValue(file, EditSection, QStringLiteral("AlwaysOnTop"), s.alwaysOnTop);
        WriteSettingValue(file, EditSection, QStringLiteral("MaxFiles"), s.maxFiles);
        WriteSettingValue(file, EditSection, QStringLiteral("ShowFileBar"), s.showFileBar);
        WriteSettingValue(file, EditSection, QStringLiteral("FileBarPosition"), s.fileBarPosition);
        WriteSettingValue(file, EditSection, QStringLiteral("ShowSearchBar"), s.showSearchBar);
        WriteSettingValue(file, EditSection, QStringLiteral("SearchBarPosition"),
                          s.searchBarPosition);
        WriteSettingValue(file, EditSection, QStringLiteral("ShowSettingsBar"), s.showSettingsBar);
        WriteSettingValue(file, EditSection, QStringLiteral("SettingsBarPosition"),
                          s.settingsBarPosition);
    });
}

}  // namespace radar
