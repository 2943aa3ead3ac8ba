/*
 * Holds the program's state for a whole run. The constructor turns the program folder into a clean
 * absolute path and roots both the archive and the settings file there. LoadSettings should run
 * first: the period takes the stored Inizio and Fine, and the archive may move to the remembered
 * folder. LoadDrawArchive then widens the period to the whole archive when the archive loads.
 * SaveSettings copies the period back into the settings before writing them.
 */
#include "radar_state.h"
#include "whole_file.h"

#include "data_folder.h"

#include <QDir>
#include <QFileInfo>

namespace radar {

RadarState::RadarState(const QString& programFolder, ArchivePlace archivePlace)
    : programFolder_(QDir::cleanPath(QFileInfo(programFolder).absoluteFilePath())),
      archivePlace_(archivePlace),
      archive_(programFolder_),
      settingsFile_(QDir(programFolder_).filePath(SettingsFileName())) {}

FileStatus RadarState::LoadSettings() {
    // The settings are read even when this status reports a problem. The status is kept so that
    // SettingsProblem can show it later.
    settingsProblem_ = settingsFile_.Load();
    settings_ = radar::LoadSettings(settingsFile_);
    period_.PeriodStart = settings_.Inizio;
    period_.PeriodEnd = settings_.Fine;
    // With ProgramFolder, the archive stays in the folder the constructor gave it, whatever the
    // settings remember.
    if (archivePlace_ == ArchivePlace::Remembered) {
        const ArchiveFolderChoice folder = ChooseArchiveFolder(
            RememberedArchiveFolder(settingsFile_, programFolder_), programFolder_);
        archive_.UseFolder(folder.path);
        missingArchiveFolder_ = folder.missing;
        // The data folder's are removed by the program at start.
        if (folder.path != programFolder_) {
            RemoveStaleTemporaries(folder.path);
        }
    }
    return settingsProblem_;
}

QString RadarState::ArchiveFolderProblem() const {
    return missingArchiveFolder_.isEmpty()
               ? QString()
               : MissingArchiveText(missingArchiveFolder_, programFolder_);
}

FileStatus RadarState::UseArchiveFolder(const QString& folder) {
    archive_.UseFolder(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
    return RememberArchiveFolder(settingsFile_, folder, programFolder_);
}

ArchiveStatus RadarState::LoadDrawArchive() {
    ArchiveStatus status = archive_.LoadDrawArchive();
    // If the load fails, the period keeps the Inizio and Fine read from the settings.
    if (status.ok()) {
        period_.SetWholeArchive(archive_);
    }
    return status;
}

FileStatus RadarState::SaveSettings() {
    // Copies the period in force into the settings, so the next start opens on the same period.
    settings_.Inizio = period_.PeriodStart;
    settings_.Fine = period_.PeriodEnd;
    return radar::SaveSettings(settingsFile_, settings_);
}

QString DataDirOption(const QStringList& arguments) {
    const QString option = QStringLiteral("--data-dir");
    for (qsizetype k = 0; k < arguments.size(); ++k) {
        const QString& argument = arguments.at(k);
        // The first matching option wins. "--data-dir" as the last argument has no value, so the
        // search goes on. "--data-dir=" yields an empty string, which reads as "not given".
        if (argument == option && k + 1 < arguments.size()) {
            return arguments.at(k + 1);
        }
        if (argument.startsWith(option + QLatin1Char('='))) {
            return argument.mid(option.size() + 1);
        }
    }
    return {};
}

}  // namespace radar
