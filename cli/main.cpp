#include "radar_cli.h"

#include <QCoreApplication>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int code = radar::cli::RunRadarCli(app.arguments().mid(1), out, err,
                                             QCoreApplication::applicationDirPath());
    out.flush();
    err.flush();
    return code;
}
