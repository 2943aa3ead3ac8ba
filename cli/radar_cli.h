#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace radar::cli {

enum ExitCode { ExitSuccess = 0, ExitDataError = 1, ExitUsageError = 2 };

// Runs one radar-cli invocation: `arguments` without the program name.
// Results go to `out`, messages to `err`, in the chosen language. Without
// --data-dir the data files are looked for in `executableFolder`.
int RunRadarCli(const QStringList& arguments, QTextStream& out, QTextStream& err,
                const QString& executableFolder);

}  // namespace radar::cli
