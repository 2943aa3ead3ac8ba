/*
 * Runs radar-cli: builds the application, passes RunRadarCli the arguments after the program name,
 * both streams and the program's folder, and flushes the streams before returning its code.
 */
#include "core/whole_file.h"
#include "picture_output.h"
#include "radar_cli.h"

#include <QCoreApplication>
#include <memory>

int main(int argc, char* argv[]) {
    radar::IgnoreFileSizeSignal();
    const std::unique_ptr<QCoreApplication> app = radar::cli::MakeCliApplication(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int code = radar::cli::RunRadarCli(QCoreApplication::arguments().mid(1), out, err,
                                             QCoreApplication::applicationDirPath());
    out.flush();
    err.flush();
    return code;
}
