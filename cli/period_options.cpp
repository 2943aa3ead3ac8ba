/*
 * Turns the period options into an AnalysisPeriod over the archive. With no options it is the
 * whole archive. --from/--to select the draws between two dates through PeriodEditor.
 * --start/--end set draw indices checked against the archive. Mixing the two kinds, choosing a
 * period in an empty archive, or giving a bad value sets `error` and returns nothing.
 */
#include "period_options.h"

#include "core/draw_archive.h"

#include <QCoreApplication>

namespace radar::cli {

namespace {

// No range check here; the caller requires 1..DrawCount.
std::optional<int> ParseIndex(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

}  // namespace

std::optional<AnalysisPeriod> PeriodFromOptions(const DrawArchive& archive,
                                                const CommandOptions& options, QString& error) {
    AnalysisPeriod period;
    // Starting from the whole archive means that an end left unset keeps the archive's own edge.
    period.SetWholeArchive(archive);
    const bool byDate = options.Has(QStringLiteral("from")) || options.Has(QStringLiteral("to"));
    const bool byIndex = options.Has(QStringLiteral("start")) || options.Has(QStringLiteral("end"));
    if (byDate && byIndex) {
        error = CliText::tr("--from/--to e --start/--end non possono essere usati insieme");
        return std::nullopt;
    }
    if (!byDate && !byIndex) {
        return period;
    }
    // This must come before DrawDay(1) below, which assumes at least one draw.
    if (archive.DrawCount() == 0) {
        error = CliText::tr("l'archivio è vuoto: non c'è un periodo da scegliere");
        return std::nullopt;
    }
    if (byDate) {
        // The defaults are the first and last draw days, so giving only --from narrows only the
        // start.
        DayNumber from = archive.DrawDay(1);
        DayNumber to = archive.DrawDay(archive.DrawCount());
        for (const auto& [name, target] :
             {std::pair{QStringLiteral("from"), &from}, std::pair{QStringLiteral("to"), &to}}) {
            if (!options.Has(name)) {
                continue;
            }
            const std::optional<DayNumber> day = StrictDayNumberFromText(options.Value(name));
            if (!day) {
                error = CliText::tr("data non valida per --%1: %2 (atteso GG/MM/AAAA)")
                            .arg(name, options.Value(name));
                return std::nullopt;
            }
            *target = *day;
        }
        PeriodEditor editor(archive, period);
        editor.SelectDates(from, to);
        return period;
    }
    for (const auto& [name, target] : {std::pair{QStringLiteral("start"), &period.PeriodStart},
                                       std::pair{QStringLiteral("end"), &period.PeriodEnd}}) {
        if (!options.Has(name)) {
            continue;
        }
        const std::optional<int> index = ParseIndex(options.Value(name));
        if (!index || *index < 1 || *index > archive.DrawCount()) {
            error = CliText::tr("indice non valido per --%1: %2 (le estrazioni vanno da 1 a %3)")
                        .arg(name, options.Value(name))
                        .arg(archive.DrawCount());
            return std::nullopt;
        }
        *target = *index;
    }
    // Each index is valid on its own, but they may be reversed; for example, --start 50 --end 40
    // is rejected here.
    if (period.PeriodStart > period.PeriodEnd) {
        error =
            CliText::tr("--start %1 è dopo --end %2").arg(period.PeriodStart).arg(period.PeriodEnd);
        return std::nullopt;
    }
    return period;
}

}  // namespace radar::cli
