// Patterns across draws, printed as the windows show them: the isochronous
// pairs and the cyclometric circle (with its picture written to a file).
#include "cli_command.h"
#include "core/draw_archive.h"
#include "core/radar_state.h"
#include "period_options.h"
#include "picture_output.h"
#include "stats/cyclometry.h"
#include "stats/isochronous.h"

#include <QDir>
#include <algorithm>

namespace radar::cli {

namespace {

// Inclusive bounds for --size, in pixels.
inline constexpr int SmallestPictureSide = 100;
inline constexpr int LargestPictureSide = 4000;

// Parses the text as an integer with no range check; each caller applies its own bounds or leaves
// that to later validation.
std::optional<int> WholeNumber(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

int RunIsochronous(Invocation& call) {
    // Reports the first missing set, checking --first before --second.
    for (const QString& required : {QStringLiteral("first"), QStringLiteral("second")}) {
        if (!call.options.Has(required)) {
            return MissingOption(call, required);
        }
    }
    // `exact` selects --distance. Equal presence of the two options means both or neither were
    // given, and either is a usage error.
    const bool exact = call.options.Has(QStringLiteral("distance"));
    if (exact == call.options.Has(QStringLiteral("up-to"))) {
        return Fail(call.err, ExitUsageError,
                    CliText::tr("serve --distance G (distanza esatta) oppure --up-to G (da 0 a G), "
                                "uno dei due"));
    }
    IsochronousQuery query;
    query.exact = exact;
    // Binding pointers into `query` lets the same loop fill both sets and report the failing
    // option by name.
    for (const auto& [name, set] : {std::pair{QStringLiteral("first"), &query.first},
                                    std::pair{QStringLiteral("second"), &query.second}}) {
        const std::optional<std::vector<int>> numbers = NumberList(call.options.Value(name));
        if (!numbers) {
            return InvalidValue(call, name);
        }
        // The window collects each set ascending, as its report writes it.
        *set = *numbers;
        // The sort keeps duplicates as given; it only orders the set.
        std::sort(set->begin(), set->end());
    }
    const QString distanceName = exact ? QStringLiteral("distance") : QStringLiteral("up-to");
    // Only the integer form is checked here. Its range is left to IsochronousQueryProblem, which
    // judges the whole query once both sets and the distance are filled.
    const std::optional<int> distance = WholeNumber(call.options.Value(distanceName));
    if (!distance) {
        return InvalidValue(call, distanceName);
    }
    query.distance = *distance;
    // A non-empty problem text is passed on verbatim as a usage error.
    if (const QString problem = IsochronousQueryProblem(query); !problem.isEmpty()) {
        return Fail(call.err, ExitUsageError, problem);
    }
    const DrawArchive& archive = call.state.Archive();
    return PrintReport(call,
                       IsochronousOutputs(archive, SearchIsochronous(archive, *call.period, query)));
}

// Every option is validated before the archive is touched, including the output path's format. A
// bad --output therefore fails before any rows are computed or any file is written.
int RunCyclometry(Invocation& call) {
    if (call.options.Has(QStringLiteral("draw")) && call.options.Has(QStringLiteral("date"))) {
        return Fail(call.err, ExitUsageError,
                    CliText::tr("--draw e --date non possono essere usati insieme"));
    }
    std::optional<int> draw;
    if (call.options.Has(QStringLiteral("draw"))) {
        draw = WholeNumber(call.options.Value(QStringLiteral("draw")));
        if (!draw) {
            return InvalidValue(call, QStringLiteral("draw"));
        }
    }
    std::optional<DayNumber> day;
    if (call.options.Has(QStringLiteral("date"))) {
        day = StrictDayNumberFromText(call.options.Value(QStringLiteral("date")));
        if (!day) {
            return Fail(
                call.err, ExitUsageError,
                CliText::tr("data non valida per --%1: %2 (atteso GG/MM/AAAA)")
                    .arg(QStringLiteral("date"), call.options.Value(QStringLiteral("date"))));
        }
    }
    // The size limits are inclusive: 99 is rejected and 4000 is accepted.
    int side = DefaultCyclometrySide;
    if (call.options.Has(QStringLiteral("size"))) {
        const std::optional<int> size = WholeNumber(call.options.Value(QStringLiteral("size")));
        if (!size || *size < SmallestPictureSide || *size > LargestPictureSide) {
            return Fail(call.err, ExitUsageError,
                        CliText::tr("valore non valido per --size: %1 (da %2 a %3 pixel)")
                            .arg(call.options.Value(QStringLiteral("size")))
                            .arg(SmallestPictureSide)
                            .arg(LargestPictureSide));
        }
        side = *size;
    }
    // The value is read whether or not --output was given. The picture is later written only when
    // this value is non-empty.
    const QString output = call.options.Value(QStringLiteral("output"));
    if (call.options.Has(QStringLiteral("output"))) {
        if (const std::optional<PictureProblem> problem =
                PictureOutputProblem(output, CyclometryPictureFormats())) {
            return Fail(call.err, problem->code, problem->message);
        }
    }

    const DrawArchive& archive = call.state.Archive();
    const int count = archive.DrawCount();
    // With no choice the last draw is used; for an empty archive that is 0.
    int chosen = count;
    if (draw) {
        // --draw is checked against the whole archive, because this command takes no period
        // options.
        if (*draw < 1 || *draw > count) {
            return Fail(
                call.err, ExitUsageError,
                CliText::tr("indice non valido per --%1: %2 (le estrazioni vanno da 1 a %3)")
                    .arg(QStringLiteral("draw"), call.options.Value(QStringLiteral("draw")))
                    .arg(count));
        }
        chosen = *draw;
    } else if (day) {
        // Before the first draw the calendar goes to the first draw.
        chosen = DrawOnOrBefore(archive, *day).value_or(std::min(count, 1));
    }
    // The report and the picture both use these same rows, so they always show the same draws.
    const std::array<int, CyclometryRowCount> rows = CyclometryRows(chosen);

    if (!output.isEmpty()) {
        // A failed write stops with a data error before the report is printed.
        if (const QString error = WriteCyclometryPicture(output, archive, rows, side);
            !error.isEmpty()) {
            return Fail(call.err, ExitDataError, error);
        }
    }
    return PrintReport(call, CyclometryOutputs(archive, rows, side));
}

}  // namespace

// "cyclometry" lists only format, draw, date, size and output as value options, and omits the
// period option names.
QList<Command> PatternCommands() {
    const QStringList formats{QStringLiteral("text"), QStringLiteral("csv"),
                              QStringLiteral("json")};
    return {
        {.name = "isochronous",
         .usage = QT_TRANSLATE_NOOP("RadarCli",
                                    "--first a,b,... --second a,b,... (--distance G | --up-to "
                                    "G) [periodo] [--format text|csv|json]"),
         .summary = QT_TRANSLATE_NOOP("RadarCli",
                                      "Le estrazioni del periodo con un ambo della prima "
                                      "lunghetta e, G estrazioni dopo (o da 0 a G dopo), un ambo "
                                      "della seconda."),
         .valueOptions =
             PeriodOptionNames + QSet<QString>{QStringLiteral("format"), QStringLiteral("first"),
                                               QStringLiteral("second"), QStringLiteral("distance"),
                                               QStringLiteral("up-to")},
         .formats = formats,
         .run = RunIsochronous,
         .optionHelp = {{"--first a,b,...",
                         QT_TRANSLATE_NOOP(
                             "RadarCli", "La prima lunghetta: un suo ambo sceglie l'estrazione.")},
                        {"--second a,b,...",
                         QT_TRANSLATE_NOOP("RadarCli",
                                           "La seconda lunghetta, il cui ambo si cerca dopo; "
                                           "l'estrazione trovata può stare oltre il periodo.")},
                        {"--distance G",
                         QT_TRANSLATE_NOOP("RadarCli", "Esattamente G estrazioni dopo (0..36).")},
                        {"--up-to G",
                         QT_TRANSLATE_NOOP("RadarCli", "Da 0 a G estrazioni dopo (0..36).")}},
         .examples = {"radar-cli isochronous --first 1,2,3 --second 4,5 --up-to 5",
                      "radar-cli isochronous --first 7,14,21 --second 7,14,21 --distance 2 "
                      "--format csv"},
         .needsPeriod = true},
        {.name = "cyclometry",
         .usage = QT_TRANSLATE_NOOP(
             "RadarCli",
             "[--draw N | --date GG/MM/AAAA] [--size PX] [--output FILE.png|FILE.svg] "
             "[--format text|csv|json]"),
         .summary = QT_TRANSLATE_NOOP("RadarCli",
                                      "Il cerchio ciclometrico: l'estrazione scelta (l'ultima se "
                                      "non si sceglie) e le nove prima, le posizioni dei 42 "
                                      "numeri e, con --output, il disegno in PNG o SVG."),
         .valueOptions = {QStringLiteral("format"), QStringLiteral("draw"), QStringLiteral("date"),
                          QStringLiteral("size"), QStringLiteral("output")},
         .formats = formats,
         .run = RunCyclometry,
         .optionHelp =
             {{"--draw N", QT_TRANSLATE_NOOP("RadarCli", "L'estrazione scelta, per indice.")},
              {QT_TRANSLATE_NOOP("RadarCli", "--date GG/MM/AAAA"),
               QT_TRANSLATE_NOOP("RadarCli",
                                 "L'estrazione scelta per data: quella del giorno o la "
                                 "precedente.")},
              {"--size PX",
               QT_TRANSLATE_NOOP("RadarCli", "Il lato del disegno in pixel (predefinito: 400).")},
              {"--output FILE.png|FILE.svg",
               QT_TRANSLATE_NOOP("RadarCli", "Scrive anche il disegno, in PNG o in SVG.")}},
         .examples = {"radar-cli cyclometry",
                      "radar-cli cyclometry --date 01/12/2025 --output cerchio.svg"},
         // It takes no period options: the archive loads as for any command
         // over the draws, and the period stays the whole archive.
         .needsPeriod = true},
    };
}

}  // namespace radar::cli
