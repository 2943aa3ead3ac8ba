// The forecast methods applied to a draw, with their back-test over the
// period, printed as the forecasts window writes them.
#include "cli_command.h"
#include "core/draw_archive.h"
#include "core/radar_state.h"
#include "forecast/forecast_method.h"
#include "period_options.h"

namespace radar::cli {

namespace {

// These option names are shared by ChosenDraw, RunForecast and the command table, so renaming one
// here renames the flag everywhere.
const QString MethodOption = QStringLiteral("method");
const QString DrawOption = QStringLiteral("draw");
const QString DateOption = QStringLiteral("date");

// The draw of the period with exactly that day; nothing when none was drawn then.
std::optional<int> DrawOfDay(const DrawArchive& archive, const AnalysisPeriod& period,
                             DayNumber day) {
    // Scans the period's draws in order, start and end included, and returns the first whose day
    // matches. If two draws share a day, the earlier index wins. An empty period, with start after
    // end, makes no pass and gives nothing.
    for (int index = period.PeriodStart; index <= period.PeriodEnd; ++index) {
        if (archive.DrawDay(index) == day) {
            return index;
        }
    }
    return std::nullopt;
}

// The draw chosen by --draw or --date, within the period; on failure `code`
// says why and the message is written.
std::optional<int> ChosenDraw(Invocation& call, const AnalysisPeriod& period, int& code) {
    const DrawArchive& archive = call.state.Archive();
    // Handles a choice that is not a draw of the period. It sets `code` and returns nothing. An
    // empty period is a data error, since no value could succeed. Anything else is a usage error
    // that quotes the value as typed and the period's bounds, e.g. "--draw 3950 ... (da 3800 a
    // 3900)".
    const auto outside = [&](const QString& name) {
        if (period.Length() <= 0) {
            // An empty archive: no draw can be chosen, whatever was asked.
            code = Fail(call.err, ExitDataError,
                        CliText::tr("--%1 %2: l'archivio non contiene estrazioni")
                            .arg(name, call.options.Value(name)));
            return std::nullopt;
        }
        code = Fail(call.err, ExitUsageError,
                    CliText::tr("--%1 %2 non è un'estrazione del periodo (da %3 a %4)")
                        .arg(name, call.options.Value(name))
                        .arg(period.PeriodStart)
                        .arg(period.PeriodEnd));
        return std::nullopt;
    };
    // --draw takes precedence. RunForecast has already required exactly one of --draw and --date,
    // so past this block --date is the one given.
    if (call.options.Has(DrawOption)) {
        // WholeOption rejects values outside 1..MaxDraws outright. A value in that range but
        // outside the period goes to `outside` instead, so the message names the period's bounds.
        const std::optional<int> draw = WholeOption(call, DrawOption, 1, MaxDraws);
        if (!draw) {
            code = InvalidValue(call, DrawOption);
            return std::nullopt;
        }
        if (*draw < period.PeriodStart || *draw > period.PeriodEnd) {
            return outside(DrawOption);
        }
        return draw;
    }
    // A well-formed date on which the period has no draw is not an invalid-value error: it falls
    // through to `outside`.
    const std::optional<DayNumber> day = StrictDayNumberFromText(call.options.Value(DateOption));
    if (!day) {
        code = Fail(call.err, ExitUsageError,
                    CliText::tr("data non valida per --%1: %2 (atteso GG/MM/AAAA)")
                        .arg(DateOption, call.options.Value(DateOption)));
        return std::nullopt;
    }
    if (const std::optional<int> draw = DrawOfDay(archive, period, *day)) {
        return draw;
    }
    return outside(DateOption);
}

// The checks run in a fixed order: the method, then the draw/date exclusivity, then the chosen
// draw. The first one that fails decides the exit code.
int RunForecast(Invocation& call) {
    const std::optional<int> method = WholeOption(call, MethodOption, 1, ForecastMethodCount);
    if (!method) {
        // An absent --method and an unusable one get different messages and codes.
        return call.options.Has(MethodOption)
                   ? InvalidValue(call, MethodOption)
                   : MissingOption(call, MethodOption);
    }
    // Comparing the two presences rejects both cases at once: neither option given, or both given.
    if (call.options.Has(DrawOption) == call.options.Has(DateOption)) {
        return Fail(call.err, ExitUsageError,
                    CliText::tr("serve --draw N oppure --date GG/MM/AAAA, uno dei due"));
    }
    // The period is dereferenced without a check; the command's entry in the table sets
    // needsPeriod.
    const AnalysisPeriod& period = *call.period;
    // `code` is read only when ChosenDraw returns nothing, and every such path in ChosenDraw sets
    // it first.
    int code = ExitSuccess;
    const std::optional<int> chosen = ChosenDraw(call, period, code);
    if (!chosen) {
        return code;
    }
    ForecastOptions options;
    // By default the report is full and compared with chance. --brief clears the first,
    // --no-chance clears the second, and --stop-on-hit turns its option on.
    options.fullReport = !call.options.Has(QStringLiteral("brief"));
    options.stopOnHit = call.options.Has(QStringLiteral("stop-on-hit"));
    options.compareWithChance = !call.options.Has(QStringLiteral("no-chance"));
    const DrawArchive& archive = call.state.Archive();
    // The same options go to both the back-test and the output builder, so the report describes
    // the run that was actually computed.
    return PrintReport(
        call,
        ForecastOutputs(archive, RunForecastBacktest(archive, period, *method, *chosen, options),
                        options));
}

}  // namespace

// Builds a single "forecast" entry. Its value options are the period options plus format, method,
// draw and date; the three switches are listed separately as flags. The example lines are plain
// strings and are not marked for translation.
QList<Command> ForecastCommands() {
    return {
        {.name = "forecast",
         .usage = QT_TRANSLATE_NOOP("RadarCli",
                                    "--method 1|2|3 (--draw N | --date GG/MM/AAAA) [--brief] "
                                    "[--stop-on-hit] [--no-chance] [periodo] [--format text|json]"),
         .summary = QT_TRANSLATE_NOOP("RadarCli",
                                      "Il metodo di previsione applicato a un'estrazione del "
                                      "periodo, con la verifica sulle estrazioni del periodo fino "
                                      "a quella: --brief senza il dettaglio dei casi, "
                                      "--stop-on-hit ferma ogni caso alla prima vincita, "
                                      "--no-chance senza il confronto con il caso."),
         .valueOptions = PeriodOptionNames + QSet<QString>{QStringLiteral("format"), MethodOption,
                                                           DrawOption, DateOption},
         .formats = {QStringLiteral("text"), QStringLiteral("json")},
         .run = RunForecast,
         .flagOptions = {QStringLiteral("brief"), QStringLiteral("stop-on-hit"),
                         QStringLiteral("no-chance")},
         .optionHelp = {{"--method 1|2|3",
                         QT_TRANSLATE_NOOP("RadarCli", "Il metodo di previsione.")},
                        {"--draw N", QT_TRANSLATE_NOOP("RadarCli",
                                                       "L'estrazione a cui applicarlo, per "
                                                       "indice (la colonna \"C.\").")},
                        {QT_TRANSLATE_NOOP("RadarCli", "--date GG/MM/AAAA"),
                         QT_TRANSLATE_NOOP("RadarCli", "L'estrazione a cui applicarlo, per data.")},
                        {"--brief", QT_TRANSLATE_NOOP("RadarCli", "Senza il dettaglio dei casi.")},
                        {"--stop-on-hit",
                         QT_TRANSLATE_NOOP("RadarCli", "Ferma ogni caso alla prima vincita.")},
                        {"--no-chance",
                         QT_TRANSLATE_NOOP("RadarCli", "Senza il confronto con il caso.")}},
         .examples = {"radar-cli forecast --method 1 --draw 3900",
                      "radar-cli forecast --method 2 --date 01/12/2025 --brief --format json"},
         .needsPeriod = true},
    };
}

}  // namespace radar::cli
