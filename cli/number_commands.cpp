// The single numbers, printed as the window "Numeri Caldi - Tiepidi - Freddi"
// shows them.
#include "cli_command.h"
#include "core/draw_archive.h"
#include "core/radar_state.h"
#include "period_options.h"
#include "stats/number_figures.h"

namespace radar::cli {

namespace {

int RunHot(Invocation& call) {
    // The period is dereferenced unchecked; the entry for "hot" sets needsPeriod. The analysis and
    // its output use the same archive.
    const DrawArchive& archive = call.state.Archive();
    return PrintReport(call, NumberAnalysisOutputs(archive, AnalyseNumbers(archive, *call.period)));
}

int RunCycles(Invocation& call) {
    const DrawArchive& archive = call.state.Archive();
    return PrintReport(call, CycleOutputs(archive, CountCycles(archive, *call.period)));
}

// The whole number in `text` within low..high, or nothing.
std::optional<int> WholeNumberIn(const QString& text, int low, int high) {
    // Surrounding spaces are trimmed first, so " 7 " is accepted. Text that is not an integer, or
    // falls outside low..high (both included), gives nothing; for example "43" with a high of 42
    // is rejected.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

// The checks run in order: --number present, --number in range, exactly one of --distance and
// --up-to, then that option's value. The first failure is the usage error reported.
int RunFollow(Invocation& call) {
    if (!call.options.Has(QStringLiteral("number"))) {
        // An absent --number gets its own message, separate from a bad value.
        return Fail(call.err, ExitUsageError,
                    CliText::tr("manca --number (un numero da 1 a %1)").arg(HighestNumber));
    }
    const std::optional<int> number =
        WholeNumberIn(call.options.Value(QStringLiteral("number")), 1, HighestNumber);
    if (!number) {
        return Fail(call.err, ExitUsageError,
                    CliText::tr("--number vuole un numero da 1 a %1, non %2")
                        .arg(HighestNumber)
                        .arg(call.options.Value(QStringLiteral("number"))));
    }
    const bool exact = call.options.Has(QStringLiteral("distance"));
    // `exact` is true for --distance. Comparing it with the presence of --up-to rejects both "both
    // given" and "neither given".
    if (exact == call.options.Has(QStringLiteral("up-to"))) {
        return Fail(call.err, ExitUsageError,
                    CliText::tr("serve una sola tra --distance V (la sola estrazione V dopo) e "
                                "--up-to V (le estrazioni da 0 a V dopo)"));
    }
    // The same name picks the value to parse and is quoted in the error message.
    const QString distanceOption = exact ? QStringLiteral("distance") : QStringLiteral("up-to");
    const std::optional<int> distance =
        WholeNumberIn(call.options.Value(distanceOption), 0, MaxFollowDistance);
    if (!distance) {
        return Fail(call.err, ExitUsageError,
                    CliText::tr("--%1 vuole una distanza da 0 a %2, non %3")
                        .arg(distanceOption)
                        .arg(MaxFollowDistance)
                        .arg(call.options.Value(distanceOption)));
    }
    const DrawArchive& archive = call.state.Archive();
    return PrintReport(
        call,
        FollowOutputs(archive, ComputeFollows(archive, *call.period, *distance, exact), *number));
}

}  // namespace

// All three commands take the period options, --format, and the text, csv and json formats.
// "follow" also takes number, distance and up-to as value options.
QList<Command> NumberCommands() {
    const QSet<QString> periodAndFormat =
        PeriodOptionNames + QSet<QString>{QStringLiteral("format")};
    const QStringList formats{QStringLiteral("text"), QStringLiteral("csv"),
                              QStringLiteral("json")};
    return {
        {.name = "hot",
         .usage = QT_TRANSLATE_NOOP("RadarCli", "[periodo] [--format text|csv|json]"),
         .summary = QT_TRANSLATE_NOOP("RadarCli",
                                      "Per ogni numero ritardo, frequenza, ritardo storico e i "
                                      "loro rapporti, con quanto darebbe un'estrazione regolare."),
         .valueOptions = periodAndFormat,
         .formats = formats,
         .run = RunHot,
         .examples = {"radar-cli hot", "radar-cli hot --start 3800 --format csv"},
         .needsPeriod = true},
        {.name = "cycles",
         .usage = QT_TRANSLATE_NOOP("RadarCli", "[periodo] [--format text|csv|json]"),
         .summary = QT_TRANSLATE_NOOP("RadarCli",
                                      "Quante volte ogni numero è uscito in ciascuno degli ultimi "
                                      "otto cicli di sette estrazioni, dal più recente."),
         .valueOptions = periodAndFormat,
         .formats = formats,
         .run = RunCycles,
         .examples = {"radar-cli cycles", "radar-cli cycles --to 31/12/2024 --format json"},
         .needsPeriod = true},
        {.name = "follow",
         .usage = QT_TRANSLATE_NOOP("RadarCli",
                                    "--number N (--distance V | --up-to V) [periodo] "
                                    "[--format text|csv|json]"),
         .summary = QT_TRANSLATE_NOOP("RadarCli",
                                      "Quante volte ogni altro numero è uscito V estrazioni dopo "
                                      "il numero (--distance) o da 0 a V estrazioni dopo "
                                      "(--up-to)."),
         .valueOptions =
             periodAndFormat + QSet<QString>{QStringLiteral("number"), QStringLiteral("distance"),
                                             QStringLiteral("up-to")},
         .formats = formats,
         .run = RunFollow,
         .optionHelp = {{"--number N",
                         QT_TRANSLATE_NOOP("RadarCli", "Il numero da seguire, da 1 a 42.")},
                        {"--distance V",
                         QT_TRANSLATE_NOOP("RadarCli",
                                           "Conta i numeri usciti esattamente V estrazioni dopo "
                                           "(V da 0 a 36).")},
                        {"--up-to V",
                         QT_TRANSLATE_NOOP("RadarCli",
                                           "Conta i numeri usciti da 0 a V estrazioni dopo; con "
                                           "0, quelli usciti insieme al numero.")}},
         .examples = {"radar-cli follow --number 7 --distance 1",
                      "radar-cli follow --number 7 --up-to 3 --format csv"},
         .needsPeriod = true},
    };
}

}  // namespace radar::cli
