/*
 * Decides where the program's files live and where its archive is opened from, and copies shipped
 * defaults into a user folder when needed. ChooseDataFolder picks the data folder once at start,
 * seeding it through SeedDataFolder and CopyMissing. The archive folder is then read from that
 * folder's settings by RememberedArchiveFolder and checked by ChooseArchiveFolder.
 * RememberArchiveFolder writes it back in a form RememberedArchiveFolder turns into the same
 * absolute path. An archive counts as present only when the archive file name exists there as a
 * regular file.
 */
#include "core/data_folder.h"

#include "core/draw_archive.h"
#include "core/ini_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace radar {

namespace {

bool HoldsArchive(const QString& folder) {
    return QFileInfo(QDir(folder).filePath(DrawArchive::FileName())).isFile();
}

// The read-only defaults an installed program ships, when this is one.
QString InstalledDefaults(const QString& executableFolder) {
    // The defaults sit in the share subfolder beside the executable's parent folder. cleanPath
    // removes the "..", and the folder counts only if it holds an archive file.
    const QString defaults = QDir::cleanPath(executableFolder + QStringLiteral("/../") +
                                             QLatin1String(InstalledDataSubfolder));
    return HoldsArchive(defaults) ? defaults : QString();
}

bool CopyMissing(const QDir& from, const QDir& to, QString& error) {
    // A missing target folder is made together with all its parents; an existing one is reused and
    // only filled in.
    if (!to.exists() && !QDir().mkpath(to.path())) {
        error = QCoreApplication::translate("DataFolder", "Impossibile creare la cartella %1")
                    .arg(QDir::toNativeSeparators(to.path()));
        return false;
    }
    const QFileInfoList entries =
        from.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    // Folders are always entered, even when they already exist in the target, so files missing
    // deeper down are still copied; symbolic links are skipped. The first failure stops the copy
    // and leaves what was already copied in place.
    for (const QFileInfo& entry : entries) {
        const QString target = to.filePath(entry.fileName());
        if (entry.isDir()) {
            if (!CopyMissing(QDir(entry.filePath()), QDir(target), error)) {
                return false;
            }
            continue;
        }
        if (QFileInfo::exists(target)) {
            continue;
        }
        if (!QFile::copy(entry.filePath(), target)) {
            error = QCoreApplication::translate("DataFolder", "Impossibile copiare %1 in %2")
                        .arg(QDir::toNativeSeparators(entry.filePath()),
                             QDir::toNativeSeparators(target));
            return false;
        }
        // Installed defaults are read-only; the user's copy must not be.
        QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
    }
    return true;
}

}  // namespace

DataFolder ChooseDataFolder(const QString& dataDirOption, const QString& executableFolder,
                            const QString& userFolder) {
    // Precedence: --data-dir, then a writable executable folder holding an archive, then the user
    // folder seeded from read-only defaults.
    if (!dataDirOption.isEmpty()) {
        return {dataDirOption, {}};
    }
    QString defaults;
    if (HoldsArchive(executableFolder)) {
        if (QFileInfo(executableFolder).isWritable()) {
            return {executableFolder, {}};
        }
        defaults = executableFolder;  // a program unpacked where it cannot write
    } else {
        defaults = InstalledDefaults(executableFolder);
    }
    if (defaults.isEmpty()) {
        // No data anywhere: the program says the archive is missing, as ever.
        return {executableFolder, {}};
    }
    // A failed seed still returns the user folder, with the reason in `problem`.
    DataFolder chosen{userFolder, {}};
    SeedDataFolder(defaults, userFolder, chosen.problem);
    return chosen;
}

QString UserDataFolder() {
    // A fixed subfolder name, so every executable of the program finds the same folder.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/VelmoraRadar");
}

QString RememberedArchiveFolder(const IniFile& settings, const QString& dataFolder) {
    const QString stored = settings.Value(ArchiveFolderSettingSection, ArchiveFolderSettingKey)
                               .value_or(QString())
                               .trimmed();
    // An absolute stored path stays as it is; a relative one is resolved against the data folder.
    // An empty value, which RememberArchiveFolder writes for the data folder itself, gives empty,
    // so ChooseArchiveFolder falls back to the data folder.
    return stored.isEmpty() ? QString()
                            : QDir::cleanPath(QDir(dataFolder).absoluteFilePath(stored));
}

FileStatus RememberArchiveFolder(IniFile& settings, const QString& folder,
                                 const QString& dataFolder) {
    const QDir data(QDir::cleanPath(QFileInfo(dataFolder).absoluteFilePath()));
    const QString absolute = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // With data folder /home/u/data: /home/u/data/old is stored as "old"; the data folder itself
    // gives "." and is stored empty; /home/u/other gives "../other" and is stored as the absolute
    // path. A result that is still absolute is also stored as the absolute path.
    QString stored = QDir::cleanPath(data.relativeFilePath(absolute));
    if (stored == QLatin1String(".")) {
        stored.clear();
    } else if (stored == QLatin1String("..") || stored.startsWith(QLatin1String("../")) ||
               QDir::isAbsolutePath(stored)) {
        stored = absolute;
    }
    return settings.SetValue(ArchiveFolderSettingSection, ArchiveFolderSettingKey, stored);
}

ArchiveFolderChoice ChooseArchiveFolder(const QString& remembered, const QString& dataFolder) {
    if (remembered.isEmpty()) {
        return {dataFolder, {}};
    }
    // `missing` is set only when a remembered folder lacks the archive file; the caller then opens
    // the data folder's archive.
    return HoldsArchive(remembered) ? ArchiveFolderChoice{remembered, {}}
                                    : ArchiveFolderChoice{dataFolder, remembered};
}

QString MissingArchiveText(const QString& missingFolder, const QString& dataFolder) {
    return QCoreApplication::translate("DataFolder",
                                       "L'archivio %1 aperto l'ultima volta non c'è più: si apre "
                                       "quello della cartella %2.")
        .arg(QDir::toNativeSeparators(QDir(missingFolder).filePath(DrawArchive::FileName())),
             QDir::toNativeSeparators(dataFolder));
}

bool SeedDataFolder(const QString& defaults, const QString& target, QString& error) {
    return CopyMissing(QDir(defaults), QDir(target), error);
}

}  // namespace radar
