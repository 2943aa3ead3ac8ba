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

class IniFile;
struct FileStatus;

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

// -------------------------------------------------------- The archive's folder
//
// "Nuovo archivio" may open an archive in another folder; the settings
// remember it there for the next start, and radar-cli opens the same one. Only
// the archive moves: settings, tables, systems, skins and the log stay in the
// data folder, whose settings file is the one that remembers.

inline const QString ArchiveFolderSettingSection = QStringLiteral("Archivio");
inline const QString ArchiveFolderSettingKey = QStringLiteral("Cartella");

// The folder the settings remember for the archive, absolute; a relative one
// is read from `dataFolder`. Empty when none is remembered.
QString RememberedArchiveFolder(const IniFile& settings, const QString& dataFolder);

// Remembers `folder` as the archive's. The data folder itself is remembered as
// no folder, and one inside it as a relative path, so a program unpacked into
// a folder of its own can be moved with its archive.
FileStatus RememberArchiveFolder(IniFile& settings, const QString& folder,
                                 const QString& dataFolder);

struct ArchiveFolderChoice {
    QString path;
    // The remembered folder when it no longer holds an archive: the program
    // opens the data folder's instead and says so (MissingArchiveText). The
    // folder is never made.
    QString missing;
};

// `remembered` when it holds an archive file, else `dataFolder`.
ArchiveFolderChoice ChooseArchiveFolder(const QString& remembered, const QString& dataFolder);

// Says that the archive of `missingFolder` is gone and `dataFolder`'s opens.
QString MissingArchiveText(const QString& missingFolder, const QString& dataFolder);

// Copies into `target` every file and folder of `defaults` that `target` does
// not have yet, made writable by the user; what exists is never replaced.
// False with `error` set when a copy fails.
bool SeedDataFolder(const QString& defaults, const QString& target, QString& error);

}  // namespace radar
