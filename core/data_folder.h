#pragma once

// Where the program keeps its archive, tables, settings, log and intro page.
//
// A program unpacked into a folder of its own keeps them beside itself, as it
// always has. An installed program (the executables in PREFIX/bin, the
// shipped files under PREFIX/share/velmoraradar as read-only defaults) cannot
// write there, so its files live in the user's data folder, seeded from the
// defaults the first time. --data-dir always decides.

#include <QString>

namespace radar {

// Subfolder of the installation prefix's share folder holding the defaults.
inline constexpr const char* InstalledDataSubfolder = "share/velmoraradar";

struct DataFolder {
    QString path;
    // Not empty when the user's folder could not be made or seeded; the
    // program still starts on `path` and says why files are missing.
    QString problem;
};

// `dataDirOption`: the value of --data-dir, empty when not given.
// `userFolder`: the user's data folder for the program (UserDataFolder()).
DataFolder ChooseDataFolder(const QString& dataDirOption, const QString& executableFolder,
                            const QString& userFolder);

// The user's data folder for the program: the same for the windows and for
// radar-cli, whatever their executables are called.
QString UserDataFolder();

// Copies into `target` every file and folder of `defaults` that `target` does
// not have yet, made writable by the user; what exists is never replaced.
// False with `error` set when a copy fails.
bool SeedDataFolder(const QString& defaults, const QString& target, QString& error);

}  // namespace radar
