/*
 * Starts the program: builds the shared state from the program folder found through the command
 * line, loads its settings, applies the saved language, then runs the main window's event loop and
 * saves the settings when that loop ends.
 */
#include "core/language.h"
#include "core/radar_state.h"
#include "main_window.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VelmoraRadar"));
    QApplication::setApplicationVersion(QStringLiteral(RADAR_VERSION));

    const QStringList arguments = QApplication::arguments();
    radar::RadarState state(
        radar::ResolveProgramFolder(arguments, QApplication::applicationDirPath()));
    state.LoadSettings();
    radar::LanguageSwitch language;
    language.Apply(state.Settings().LanguageIndex);

    // The main window lives in this block, so it is destroyed after the settings are saved and
    // before the application object goes.
    int result = 0;
    {
        radar::TFormMain mainWindow(state);
        const bool startMinimised =
            arguments.size() > 1 && arguments.at(1).toLower() == QLatin1String("-min");
        if (!startMinimised) {
            mainWindow.show();
        }
        result = QApplication::exec();
        state.SaveSettings();
    }
    return result;
}
