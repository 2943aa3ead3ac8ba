/*
 * Sets up the Qt application and chooses the data folder from the command line and the defaults.
 * Then builds the state and language switch that the shell borrows by reference, and runs the
 * shell.
 */
#include "app_shell.h"
#include "core/data_folder.h"
#include "core/language.h"
#include "core/radar_state.h"
#include "core/whole_file.h"
#include "ui/startup_probe.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    radar::IgnoreFileSizeSignal();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VelmoraRadar"));
    QApplication::setApplicationVersion(QStringLiteral(RADAR_VERSION));
    radar::WatchStartup(app, QStringLiteral("FormMain"));

    const QStringList arguments = QApplication::arguments();
    const QString dataDir = radar::DataDirOption(arguments);
    const radar::DataFolder folder = radar::ChooseDataFolder(
        dataDir, QApplication::applicationDirPath(), radar::UserDataFolder());
    if (!folder.problem.isEmpty()) {
        // A folder problem is only warned about; startup goes on with whatever path was chosen.
        qWarning("%s", qPrintable(folder.problem));
    }
    radar::RemoveStaleTemporaries(folder.path);
    radar::RadarState state(folder.path, radar::ArchivePlaceFor(dataDir));
    radar::LanguageSwitch language;
    // state and language are declared before the shell, so they outlive it and its final save.
    radar::ApplicationShell shell(app, state, language, arguments);
    return shell.Run();
}
