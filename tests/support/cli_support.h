#pragma once

// Runs radar-cli in the test's own process and keeps what it printed.

#include "cli/radar_cli.h"

#include <QStringList>
#include <QTextStream>

namespace radar::test {

struct CliResult {
    int code = -1;
    QString out;
    QString err;
};

// `arguments` after the program name; the data folder is `folder`; no
// `language` leaves the choice to the settings file.
inline CliResult RunCli(const QString& folder, const QStringList& arguments,
                        const QString& language = {}) {
    CliResult result;
    QTextStream out(&result.out);
    QTextStream err(&result.err);
    QStringList all{QStringLiteral("--data-dir"), folder};
    if (!language.isEmpty()) {
        all = QStringList{QStringLiteral("--lang"), language} + all;
    }
    all += arguments;
    result.code = cli::RunRadarCli(all, out, err, QStringLiteral("/nonexistent"));
    out.flush();
    err.flush();
    return result;
}

}  // namespace radar::test
