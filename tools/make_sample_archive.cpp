// Writes the synthetic sample archive shipped with the program.
// Usage: make-sample-archive OUTPUT_FILE
#include "sample_archive.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err << "usage: make-sample-archive OUTPUT_FILE\n";
        return 2;
    }
    const auto draws = radar::tools::SampleArchiveDraws();
    const radar::ArchiveStatus status = radar::WriteArchiveFile(args.at(1), draws);
    if (!status.ok()) {
        err << status.message << '\n';
        return 1;
    }
    QTextStream(stdout) << draws.size() << " draws written to " << args.at(1) << '\n';
    return 0;
}
