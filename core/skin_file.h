#pragma once

#include "stored_color.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace radar {

// A skin is a "*.skn" file in the "skins" folder beside the program: an INI
// file with one section,
//
//   [Skin]
//   Name=Ocean                 ; shown nowhere but handy for people
//   Face=#DCE8F2               ; window and button faces
//   Text=#0B2540               ; text on them
//   Low=#93AEC6                ; shadows, frames, grid lines
//   High=#1F6FB2               ; selection and highlights
//   StyleSheet=ocean.qss       ; optional Qt style sheet beside the skin
//
// Colours are "#RRGGBB" or any colour the settings file understands.
struct SkinDefinition {
    QString name;
    StoredColor face;
    StoredColor text;
    StoredColor low;
    StoredColor high;
    QString styleSheet;  // the sheet's contents, empty when there is none
};

inline QString SkinFolderName() {
    return QStringLiteral("skins");
}
inline QString DefaultSkinName() {
    return QStringLiteral("default.skn");
}

// Reads a skin; nothing, with `error` naming the file and the fault, when it
// cannot be read or lacks a colour.
std::optional<SkinDefinition> LoadSkinFile(const QString& path, QString& error);

// The "*.skn" file names in the skins folder of `programFolder`, sorted.
QStringList ListSkinFiles(const QString& programFolder);

// The skin menu item to check: the file name of `skinFilePath` when that file
// exists, "default.skn" otherwise.
QString CheckedSkinName(const QString& skinFilePath);

// The skin's name as menus and lists show it: the Name its file gives, else
// its file name without ".skn", capitalised ("Graphite").
QString SkinDisplayName(const QString& programFolder, const QString& fileName);

// Where the skin named `fileName` lives.
QString SkinFilePath(const QString& programFolder, const QString& fileName);

}  // namespace radar
