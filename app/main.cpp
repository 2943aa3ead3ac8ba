#include "app_shell.h"
#include "core/language.h"
#include "core/radar_state.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VelmoraRadar"));
    QApplication::setApplicationVersion(QStringLiteral(RADAR_VERSION));

    const QStringList arguments = QApplication::arguments();
    radar::RadarState state(
        radar::ResolveProgramFolder(arguments, QApplication::applicationDirPath()));
    radar::LanguageSwitch language;
    radar::ApplicationShell shell(app, state, language, arguments);
    return shell.Run();
}
