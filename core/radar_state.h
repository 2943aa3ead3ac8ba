#pragma once

#include "analysis_period.h"
#include "draw_archive.h"
#include "ini_file.h"
#include "settings.h"

#include <QHash>
#include <QStringList>

namespace radar {

// The folder family shared by the windows that save and load plain text files.
inline const QString TextFilesFolderFamily = QStringLiteral("LastTextFolder");

// Everything the program keeps for its whole run: the archive, the period, the
// settings file with the values read from it, the number colours. Created once
// by each executable's main and handed to whoever needs it; tests create as many
// as they like, each on its own folder.
class RadarState {
  public:
    static QString SettingsFileName() { return QStringLiteral("VelmoraRadar.ini"); }

    // Where the archive opens: in the folder the settings remember (see
    // ChooseArchiveFolder), or always in the program's folder, as when the
    // user named it with --data-dir.
    enum class ArchivePlace { Remembered, ProgramFolder };

    explicit RadarState(const QString& programFolder,
                        ArchivePlace archivePlace = ArchivePlace::Remembered);

    // The data folder: settings, tables, systems, skins, the log and, unless
    // the settings remember another folder, the archive.
    QString ProgramFolder() const { return programFolder_; }

    DrawArchive& Archive() { return archive_; }
    const DrawArchive& Archive() const { return archive_; }
    AnalysisPeriod& Period() { return period_; }
    const AnalysisPeriod& Period() const { return period_; }
    IniFile& SettingsFile() { return settingsFile_; }
    ProgramSettings& Settings() { return settings_; }
    const ProgramSettings& Settings() const { return settings_; }
    NumberColors& Colors() { return colors_; }

    // True from the program's start until its main window has been shown for
    // the first time; choices made by widgets being set up are ignored then.
    bool StartingUp = true;

    // The folder each family of report windows last opened or saved a report
    // in, by family name; empty until the first time.
    QHash<QString, QString> ReportFolders;

    // The folder the ticket lists, forecasts and progressions were last saved
    // to or loaded from; empty until the first file dialog of the run closes.
    // It is one family of ReportFolders, so a report pane of that family
    // shares it.
    QString& LastTextFolder() { return ReportFolders[TextFilesFolderFamily]; }

    // Reads the settings file into the preferences; the period takes the stored
    // "Inizio" and "Fine" until an archive loads, and the archive moves to the
    // remembered folder. When the file exists but cannot be read, the
    // preferences keep their defaults, the file is never written during the
    // run, and the failure is returned and kept.
    FileStatus LoadSettings();
    // The failure of the last LoadSettings, for a window built later to show;
    // ok when the file was read or is not there yet.
    const FileStatus& SettingsProblem() const { return settingsProblem_; }

    // Why the remembered archive folder was not taken (LoadSettings); empty
    // when it was, or when none is remembered.
    QString ArchiveFolderProblem() const;

    // Works on the archive in `folder` from now on and remembers it in the
    // settings for the next start (the returned status is that write's).
    FileStatus UseArchiveFolder(const QString& folder);

    // Loads the archive; when it loads, the period becomes the whole archive.
    ArchiveStatus LoadDrawArchive();

    // Writes the preferences, with the period in force, to the settings file;
    // refused, leaving the file as it is, when LoadSettings could not read it.
    FileStatus SaveSettings();

  private:
    QString programFolder_;
    ArchivePlace archivePlace_;
    QString missingArchiveFolder_;  // see ArchiveFolderChoice
    DrawArchive archive_;
    AnalysisPeriod period_;
    IniFile settingsFile_;
    FileStatus settingsProblem_;
    ProgramSettings settings_;
    NumberColors colors_{};
};

// DIR of "--data-dir DIR" (or "--data-dir=DIR") among the program's
// arguments; empty when not given. ChooseDataFolder (core/data_folder.h)
// decides the folder.
QString DataDirOption(const QStringList& arguments);

// --data-dir names the folder of every data file, the archive included, so
// a remembered archive folder is followed only without it.
inline RadarState::ArchivePlace ArchivePlaceFor(const QString& dataDirOption) {
    return dataDirOption.isEmpty() ? RadarState::ArchivePlace::Remembered
                                   : RadarState::ArchivePlace::ProgramFolder;
}

}  // namespace radar
