// Builds the two systems catalogue files the program ships, proving every
// wheel by enumeration before anything is written.

#include "system_catalog_builder.h"
#include "core/whole_file.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include <thread>

using namespace radar;
using namespace radar::tools;

namespace {

// Empty, or why the table could not be written.
QString WriteTable(const QString& path, const QStringList& lines) {
    // The lines are joined with newlines and one more is appended so the file ends with a newline,
    // then encoded as UTF-8.
    return WriteWholeFile(path, lines.join(QLatin1Char('\n')).toUtf8() + '\n');
}

// Keeps only each entry's record and drops its ticket data, because CatalogTable formats records
// alone.
std::vector<SystemRecord> Records(const std::vector<CatalogEntryData>& entries) {
    std::vector<SystemRecord> records;
    for (const CatalogEntryData& entry : entries) {
        records.push_back(entry.record);
    }
    return records;
}

// Builds and proves the single wheels named as "N,size,guarantee" and prints
// their sizes; writes nothing. For tuning the search.
int TryTargets(const QStringList& names, qint64 moves, QTextStream& console) {
    // Each name must split into exactly three comma-separated parts, and the first malformed one
    // stops the run with exit code 1. Parts that are not numbers become 0 through toInt. The time
    // printed covers building and proving together, in seconds to one decimal. A wheel that fails
    // IsCovering is still printed, marked NOT A COVERING, and does not change the exit code.
    for (const QString& name : names) {
        const QStringList parts = name.split(QLatin1Char(','));
        if (parts.size() != 3) {
            std::fprintf(stderr, "Expected N,size,guarantee: %s\n", qPrintable(name));
            return 1;
        }
        const CatalogTarget target{parts[0].toInt(), parts[1].toInt(), parts[2].toInt()};
        QElapsedTimer clock;
        clock.start();
        const Blocks blocks = BuildCovering(target, moves);
        const bool proven = IsCovering(blocks, target.numbers, target.ticketSize, target.guarantee);
        console << QStringLiteral("C(%1): %2 tickets%3, %4 s")
                       .arg(name)
                       .arg(blocks.size())
                       .arg(proven ? QString() : QStringLiteral(" NOT A COVERING"))
                       .arg(double(clock.elapsed()) / 1000.0, 0, 'f', 1)
                << Qt::endl;
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    IgnoreFileSizeSignal();
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Builds RadarSis1.dat and RadarSis2.dat."));
    parser.addHelpOption();
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Output folder."),
                                 QStringLiteral("FOLDER"), QStringLiteral("."));
    const QCommandLineOption table(QStringLiteral("table"), QStringLiteral("Markdown table file."),
                                   QStringLiteral("FILE"));
    // The default of 0 gives every entry a deadline that never expires (see BuildSystemCatalog).
    // The result then depends only on the moves and not on machine speed.
    const QCommandLineOption seconds(
        QStringLiteral("seconds"),
        QStringLiteral("Time limit per entry (a limit that is reached makes the files depend on "
                       "timing)."),
        QStringLiteral("S"), QStringLiteral("0"));
    const QCommandLineOption moves(QStringLiteral("moves"),
                                   QStringLiteral("Search moves per block count tried."),
                                   QStringLiteral("M"), QStringLiteral("1000000"));
    // hardware_concurrency may report 0 when the count is unknown, and the max with 1 keeps at
    // least one worker.
    const QCommandLineOption jobs(
        QStringLiteral("jobs"), QStringLiteral("Worker threads."), QStringLiteral("J"),
        QString::number(std::max(1u, std::thread::hardware_concurrency())));
    const QCommandLineOption only(QStringLiteral("only"),
                                  QStringLiteral("Only build this wheel (N,size,guarantee) and "
                                                 "print its size; writes nothing."),
                                  QStringLiteral("N,K,T"));
    parser.addOptions({out, table, seconds, moves, jobs, only});
    parser.process(app);

    QTextStream console(stdout);
    // --only may be repeated. Every value is built and printed in turn, and the catalogue itself
    // is neither built nor written.
    if (parser.isSet(only)) {
        return TryTargets(parser.values(only), parser.value(moves).toLongLong(), console);
    }
    CatalogBuildOptions options;
    options.secondsPerEntry = parser.value(seconds).toInt();
    options.moves = parser.value(moves).toLongLong();
    options.jobs = parser.value(jobs).toInt();
    // The callback runs on worker threads. BuildSystemCatalog holds a mutex around each call, so
    // lines on the console do not interleave.
    options.progress = [&console](const QString& line) { console << line << Qt::endl; };
    const std::vector<CatalogEntryData> entries = BuildSystemCatalog(options);

    // Proven on the very bytes that ship, before the real files are touched.
    QTemporaryDir proof;
    // A failed write becomes the only problem, and verification runs only on a complete write.
    // QTemporaryDir deletes the proof folder when main returns.
    QString problem = WriteSystemCatalog(proof.path(), entries);
    QStringList problems =
        problem.isEmpty() ? VerifySystemCatalog(proof.path()) : QStringList{problem};
    // Any problem stops here, before the output folder is touched, so files already in it stay as
    // they were.
    if (!problems.isEmpty()) {
        for (const QString& line : problems) {
            std::fprintf(stderr, "%s\n", qPrintable(line));
        }
        std::fprintf(stderr, "Nothing written: the catalogue is not proven.\n");
        return 1;
    }
    // The output folder defaults to the current directory. The files are written from the same
    // entries that were just proven.
    problem = WriteSystemCatalog(parser.value(out), entries);
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        return 1;
    }
    // The table always goes to stdout and is saved as well with --table. A failure to save it
    // comes after the catalogue is already written, so exit 1 here does not mean the catalogue is
    // missing.
    const QStringList lines = CatalogTable(Records(entries));
    for (const QString& line : lines) {
        console << line << Qt::endl;
    }
    if (parser.isSet(table)) {
        if (const QString failure = WriteTable(parser.value(table), lines); !failure.isEmpty()) {
            std::fprintf(stderr, "Cannot write %s: %s\n", qPrintable(parser.value(table)),
                         qPrintable(failure));
            return 1;
        }
    }
    return 0;
}
