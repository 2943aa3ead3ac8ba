// Writes the synthetic sample archive shipped with the program, or, given a
// COUNT, that many synthetic draws from 2 January 1960 (the benchmarks' full
// archive). Usage: make-sample-archive OUTPUT_FILE [COUNT]
#include "sample_archive.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    bool countOk = true;
    const int count = args.size() == 3 ? args.at(2).toInt(&countOk) : 0;
    if (args.size() < 2 || args.size() > 3 || !countOk || count < 0 || count > radar::MaxDraws) {
        err << "usage: make-sample-archive OUTPUT_FILE [COUNT]\n";
        return 2;
    }
    const auto draws =
        args.size() == 3
            ? radar::tools::GenerateDraws(radar::DayNumberFromDate(2, 1, 1960), count, 42)
            : radar::tools::SampleArchiveDraws();
    const radar::ArchiveStatus status = radar::WriteArchiveFile(args.at(1), draws);
    if (!status.ok()) {
        err << status.message << '\n';
        return 1;
    }
    QTextStream(stdout) << draws.size() << " draws written to " << args.at(1) << '\n';
    return 0;
}
