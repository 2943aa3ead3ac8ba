// The statistical analyses, printed as the windows show them.
#include "cli_command.h"
#include "core/drawn_numbers.h"
#include "core/radar_state.h"
#include "period_options.h"
#include "stats/combination_search.h"
#include "stats/pair_delays.h"

namespace radar::cli {

namespace {

int RunSearch(Invocation& call) {
    // Both options are checked for presence first, so a missing one gets its own message before
    // anything is parsed.
    if (!call.options.Has(QStringLiteral("numbers")) ||
        !call.options.Has(QStringLiteral("sorte"))) {
        return Fail(call.err, ExitUsageError, CliText::tr("servono --numbers e --sorte"));
    }
    const std::optional<std::vector<int>> numbers =
        NumberList(call.options.Value(QStringLiteral("numbers")));
    bool sorteOk = false;
    // toInt only proves that --sorte is an integer, so 7 passes this step even though the message
    // names 1 to 5. Any further rule on the sorte or the numbers comes from
    // CombinationQueryProblem.
    const int sorte = call.options.Value(QStringLiteral("sorte")).toInt(&sorteOk);
    if (!numbers || !sorteOk) {
        return Fail(
            call.err, ExitUsageError,
            CliText::tr("--numbers vuole numeri separati da virgole e --sorte un numero da 1 a 5"));
    }
    // A non-empty problem text is printed as a usage error. An empty string means the query may
    // run.
    if (const QString problem = CombinationQueryProblem(*numbers, sorte); !problem.isEmpty()) {
        return Fail(call.err, ExitUsageError, problem);
    }
    // The archive reference is taken once and given both to SearchCombination and to the output
    // builder, so both work on the same draws.
    const DrawArchive& archive = call.state.Archive();
    return PrintReport(
        call, CombinationSearchOutputs(archive,
                                       SearchCombination(archive, *call.period, *numbers, sorte)));
}

int RunExtracted(Invocation& call) {
    // `figure` stays empty when --figures is absent. That empty or filled value alone selects
    // between the pair-figure outputs and the per-draw figures below.
    std::optional<PairFigure> figure;
    if (call.options.Has(QStringLiteral("figures"))) {
        // Only a present --figures is looked up. An unknown key such as "sum" is echoed in the
        // error next to the four accepted keys.
        figure = PairFigureFromKey(call.options.Value(QStringLiteral("figures")));
        if (!figure) {
            return Fail(call.err, ExitUsageError,
                        CliText::tr("valore non valido per --figures: %1 (sums42|sums|diffs|cyclo)")
                            .arg(call.options.Value(QStringLiteral("figures"))));
        }
    }
    const DrawArchive& archive = call.state.Archive();
    return PrintReport(call, figure ? PairFiguresOutputs(archive, *call.period, *figure)
                                    : DrawFiguresOutputs(archive, *call.period));
}

int RunPairs(Invocation& call) {
    // An absent --listing is handed on as its empty value like any other text. PairListingFromKey
    // alone decides what is accepted, and every refusal gets the same usage message.
    const std::optional<PairListingChoice> choice =
        PairListingFromKey(call.options.Value(QStringLiteral("listing")));
    if (!choice) {
        return Fail(call.err, ExitUsageError,
                    CliText::tr("--listing vuole ambo, freq, all, late o una lunghezza da 3 a 10"));
    }
    const DrawArchive& archive = call.state.Archive();
    // `choice` carries both the listing kind and the set size, and ComputePairListing receives
    // them together. For "4" the lunghette of four numbers are listed over the chosen period.
    return PrintReport(
        call, PairListingOutputs(archive, ComputePairListing(archive, *call.period, choice->listing,
                                                             choice->setSize)));
}

}  // namespace

QList<Command> StatsCommands() {
    // The period options and --format are shared by all three commands, and each adds its own
    // value options. The formats differ: text and json for search, csv as well for extracted, html
    // in place of csv for pairs.
    const QSet<QString> periodAndFormat =
        PeriodOptionNames + QSet<QString>{QStringLiteral("format")};
    // All three commands set needsPeriod, and each Run function above dereferences call.period.
    return {
        {.name = "search",
         .usage = QT_TRANSLATE_NOOP("RadarCli",
                                    "--numbers a,b,... --sorte K [periodo] [--format text|json]"),
         .summary = QT_TRANSLATE_NOOP("RadarCli",
                                      "Le estrazioni del periodo con almeno K dei numeri, con "
                                      "ritardo, ritardo storico e frequenza."),
         .valueOptions =
             periodAndFormat + QSet<QString>{QStringLiteral("numbers"), QStringLiteral("sorte")},
         .formats = {QStringLiteral("text"), QStringLiteral("json")},
         .run = RunSearch,
         .optionHelp =
             {{"--numbers a,b,...",
               QT_TRANSLATE_NOOP("RadarCli", "I numeri cercati, da 1 a 42, separati da virgole.")},
              {"--sorte K", QT_TRANSLATE_NOOP("RadarCli",
                                              "Quanti dei numeri devono uscire insieme: da 1 "
                                              "estratto a 5 cinquina.")}},
         .examples = {"radar-cli search --numbers 5,17 --sorte 2",
                      "radar-cli search --numbers 1,2,3,4 --sorte 3 --format json"},
         .needsPeriod = true},
        {.name = "extracted",
         .usage = QT_TRANSLATE_NOOP(
             "RadarCli", "[--figures sums42|sums|diffs|cyclo] [periodo] [--format text|csv|json]"),
         .summary = QT_TRANSLATE_NOOP("RadarCli",
                                      "Le estrazioni del periodo con somma, media, pari e "
                                      "dispari, o le figure delle loro coppie."),
         .valueOptions = periodAndFormat + QSet<QString>{QStringLiteral("figures")},
         .formats = {QStringLiteral("text"), QStringLiteral("csv"), QStringLiteral("json")},
         .run = RunExtracted,
         .optionHelp = {{"--figures sums42|sums|diffs|cyclo",
                         QT_TRANSLATE_NOOP("RadarCli",
                                           "Le figure delle 15 coppie di numeri di ogni "
                                           "estrazione: somme fuori 42, somme, differenze o "
                                           "distanze ciclometriche; senza, somma, media, pari e "
                                           "dispari.")}},
         .examples = {"radar-cli extracted --start 3800",
                      "radar-cli extracted --figures cyclo --format csv"},
         .needsPeriod = true},
        {.name = "pairs",
         .usage = QT_TRANSLATE_NOOP(
             "RadarCli", "--listing ambo|freq|all|late|3..10 [periodo] [--format text|html|json]"),
         .summary = QT_TRANSLATE_NOOP("RadarCli",
                                      "Ritardi e frequenze delle coppie, e le lunghette da 3 a "
                                      "10 numeri con tutte le coppie in ritardo."),
         .valueOptions = periodAndFormat + QSet<QString>{QStringLiteral("listing")},
         .formats = {QStringLiteral("text"), QStringLiteral("html"), QStringLiteral("json")},
         .run = RunPairs,
         .optionHelp = {{"--listing ambo|freq|all|late|3..10",
                         QT_TRANSLATE_NOOP("RadarCli",
                                           "L'elenco: le coppie per ritardo (ambo) o per "
                                           "frequenza (freq), tutte le coppie (all), le coppie "
                                           "in ritardo (late), o le lunghette di 3..10 numeri.")}},
         .examples = {"radar-cli pairs --listing ambo",
                      "radar-cli pairs --listing 4 --format html > lunghette.html"},
         .needsPeriod = true},
    };
}

}  // namespace radar::cli
