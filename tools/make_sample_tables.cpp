// Writes the example tables file shipped with the program.
// Usage: make-sample-tables OUTPUT_FILE
#include "core/whole_file.h"
#include "sample_tables.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    // Exactly one argument, the output path, is accepted. Wrong usage exits with 2, which keeps it
    // apart from the 1 returned when the file cannot be written.
    if (args.size() != 2) {
        err << "usage: make-sample-tables OUTPUT_FILE\n";
        return 2;
    }
    const QByteArray bytes = radar::tools::SampleTablesFileBytes();
    // WriteWholeFile signals success with an empty message, so any text here is the reason for the
    // failure.
    if (const QString failure = radar::WriteWholeFile(args.at(1), bytes); !failure.isEmpty()) {
        err << args.at(1) << ": " << failure << '\n';
        return 1;
    }
    // The record count printed is TableCount rather than the number of examples, because the bytes
    // are padded with empty records up to it.
    QTextStream(stdout) << radar::tools::SampleTables().size() << " example tables in "
                        << radar::TableCount << " records written to " << args.at(1) << '\n';
    return 0;
}
