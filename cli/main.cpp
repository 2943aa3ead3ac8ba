#include "radar_cli.h"
#include "core/whole_file.h"

#include <QApplication>
#include <QCoreApplication>
#include <cstring>
#include <memory>

namespace {

bool IsPicturePath(const char* path) {
    const std::size_t length = std::strlen(path);
    if (length < 4) {
        return false;
    }
    const QByteArray suffix = QByteArray(path + length - 4).toLower();
    return suffix == ".png" || suffix == ".pdf" || suffix == ".svg";
}

// Only a picture needs fonts (and a chart's plot, a widget), hence a graphical
// application; every other command keeps to QtCore, so radar-cli runs where
// no display exists.
bool AsksForPicture(int argc, char* argv[]) {
    for (int k = 1; k < argc; ++k) {
        if (std::strcmp(argv[k], "--output") == 0 && k + 1 < argc && IsPicturePath(argv[k + 1])) {
            return true;
        }
        if (std::strncmp(argv[k], "--output=", 9) == 0 && IsPicturePath(argv[k])) {
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    radar::IgnoreFileSizeSignal();
    std::unique_ptr<QCoreApplication> app;
    if (AsksForPicture(argc, argv)) {
        // radar-cli never shows a window: unless told otherwise, draw on the
        // offscreen platform, which needs no display.
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        app = std::make_unique<QApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int code = radar::cli::RunRadarCli(QCoreApplication::arguments().mid(1), out, err,
                                             QCoreApplication::applicationDirPath());
    out.flush();
    err.flush();
    return code;
}
