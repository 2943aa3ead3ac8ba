// Writes the program's icon in the desktop's sizes, as the icon theme lays
// them out: OUTPUT_DIR/hicolor/SIDExSIDE/apps/velmoraradar.png.
// Usage: make-icons OUTPUT_DIR
#include "ui/program_logo.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err << "usage: make-icons OUTPUT_DIR\n";
        return 2;
    }
    for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
        const QString folder =
            QStringLiteral("%1/hicolor/%2x%2/apps").arg(args.at(1)).arg(side);
        const QString file = folder + QStringLiteral("/velmoraradar.png");
        if (!QDir().mkpath(folder) || !radar::ProgramIconImage(side).save(file)) {
            err << "cannot write " << file << '\n';
            return 1;
        }
    }
    return 0;
}
