#pragma once

#include "cli_options.h"
#include "core/analysis_period.h"

#include <optional>

namespace radar {
class DrawArchive;
}

namespace radar::cli {

inline const QSet<QString> PeriodOptionNames = {QStringLiteral("from"), QStringLiteral("to"),
                                                QStringLiteral("start"), QStringLiteral("end")};

// The period chosen by --from/--to (dates mapped to draws as the period window
// maps them) or --start/--end (draw indices); the whole archive by default.
// Nothing, with `error` set, when the options are wrong.
std::optional<AnalysisPeriod> PeriodFromOptions(const DrawArchive& archive,
                                                const CommandOptions& options, QString& error);

}  // namespace radar::cli
