#include "radar_cli.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstring>
#include <memory>

namespace {

bool IsPngPath(const char* path) {
    const std::size_t length = std::strlen(path);
    return length >= 4 && QByteArray(path + length - 4).toLower() == ".png";
}

// Only a PNG picture needs fonts, hence a graphical application; every other
// command keeps to QtCore, so radar-cli runs where no display exists.
bool AsksForPng(int argc, char* argv[]) {
    for (int k = 1; k < argc; ++k) {
        if (std::strcmp(argv[k], "--output") == 0 && k + 1 < argc && IsPngPath(argv[k + 1])) {
            return true;
        }
        if (std::strncmp(argv[k], "--output=", 9) == 0 && IsPngPath(argv[k])) {
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    std::unique_ptr<QCoreApplication> app;
    if (AsksForPng(argc, argv)) {
        // radar-cli never shows a window: unless told otherwise, draw on the
        // offscreen platform, which needs no display.
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        app = std::make_unique<QGuiApplication>(argc, argv);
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
