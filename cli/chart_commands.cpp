// The charts' data, printed as plain listings or JSON, and with --output the
// charts themselves drawn as the windows draw them, to a PNG, PDF or SVG file.
#include "charts/delay_histogram.h"
#include "charts/drawn_numbers_chart.h"
#include "charts/frequency_delay_chart.h"
#include "cli_command.h"
#include "core/draw_archive.h"
#include "core/radar_state.h"
#include "period_options.h"
#include "picture_output.h"

#include <QJsonObject>
#include <array>
#include <functional>
#include <limits>

namespace radar::cli {

namespace {

// The six charts the chart command knows. FindChart maps a name to one of them and RunChart
// dispatches on it. Frequency and Delays share one runner, and Drawn, Sums and SumCurve share
// another.
enum class ChartKind { Frequency, Delays, Histogram, Drawn, Sums, SumCurve };

// Pairs a chart with the name the user gives as the command's leading argument.
struct ChartKey {
    ChartKind kind;
    const char* key;
};

// FindChart searches this table in order, so each name must appear once. The usage and error texts
// of RunChart repeat these same six names.
constexpr std::array<ChartKey, 6> ChartKeys{{
    {ChartKind::Frequency, "frequency"},
    {ChartKind::Delays, "delays"},
    {ChartKind::Histogram, "histogram"},
    {ChartKind::Drawn, "drawn"},
    {ChartKind::Sums, "sums"},
    {ChartKind::SumCurve, "sum-curve"},
}};

// The options only some charts read; any other chart refuses them.
QStringList OwnOptions(ChartKind kind) {
    // SumCurve breaks out to the empty list, so it refuses every chart-only option, including all
    // the period options.
    switch (kind) {
        case ChartKind::Frequency:
        case ChartKind::Delays:
            return {QStringLiteral("cycles"), QStringLiteral("threshold")};
        // A histogram reads the number to count and a period; the frequency and delay charts read
        // neither.
        case ChartKind::Histogram:
            return QStringList{QStringLiteral("number")} + PeriodOptionNames.values();
        case ChartKind::Drawn:
        case ChartKind::Sums:
            return PeriodOptionNames.values();
        case ChartKind::SumCurve:
            break;
    }
    return {};
}

// Built on the first call and kept after that. It is the union of every chart's own options, and
// it is the set OptionMisplaced checks. Options outside it, such as --format and --output, are
// never refused here.
const QStringList& ChartOnlyOptions() {
    static const QStringList names =
        QStringList{QStringLiteral("cycles"), QStringLiteral("threshold"),
                    QStringLiteral("number")} +
        PeriodOptionNames.values();
    return names;
}

// Returns the message for the first option, in ChartOnlyOptions order, that was given but is not
// among the chart's own; an empty string means none was. For example, "chart sum-curve --cycles 4"
// yields the --cycles message.
QString OptionMisplaced(const Invocation& call, ChartKind kind, const QString& key) {
    const QStringList own = OwnOptions(kind);
    for (const QString& name : ChartOnlyOptions()) {
        if (call.options.Has(name) && !own.contains(name)) {
            return CliText::tr("l'opzione --%1 non vale per il grafico %2").arg(name, key);
        }
    }
    return {};
}

// Writes the picture when --output names one; the text of a failure goes to
// the error stream and its code is returned.
int WritePictureIfAsked(Invocation& call, const std::function<QString(const QString&)>& write) {
    // Value gives an empty string both when --output is absent and when it was given an empty
    // value, and neither case writes a picture.
    const QString output = call.options.Value(QStringLiteral("output"));
    if (output.isEmpty()) {
        return ExitSuccess;
    }
    const QString error = write(output);
    // The writer returns an empty string on success; any other text becomes a data error on the
    // error stream.
    return error.isEmpty() ? ExitSuccess : Fail(call.err, ExitDataError, error);
}

int RunFrequencyDelay(Invocation& call, ChartKind kind) {
    // These defaults stand unless the matching option is given.
    int cycles = DefaultChartCycles;
    int threshold = DefaultChartThreshold;
    // More cycles than this reach draw 1 of any archive anyway.
    constexpr int MostCycles = MaxDraws;
    // Ties each option's name to the variable it sets and to its upper bound, so both options go
    // through the one validation loop below.
    struct Bounded {
        QString name;
        int* value;
        int highest;
    };
    // Both options accept 0 upward. Cycles stop at MostCycles and threshold at the largest int. A
    // value that is not whole or lies out of range ends the run with InvalidValue before anything
    // is computed.
    for (const Bounded& option :
         {Bounded{QStringLiteral("cycles"), &cycles, MostCycles},
          Bounded{QStringLiteral("threshold"), &threshold, std::numeric_limits<int>::max()}}) {
        const QString& name = option.name;
        int* value = option.value;
        if (call.options.Has(name)) {
            const std::optional<int> given = WholeOption(call, name, 0, option.highest);
            if (!given) {
                return InvalidValue(call, name);
            }
            *value = *given;
        }
    }
    const DrawArchive& archive = call.state.Archive();
    // One computation serves both charts; the line mode, chosen from the kind, is all that
    // differs.
    const FrequencyDelayChart chart = ComputeFrequencyDelayChart(
        archive, cycles, threshold,
        kind == ChartKind::Frequency ? NumberLineMode::Frequency : NumberLineMode::Delay);
    // The picture is written before the report is printed. A failed write returns its code at
    // once, and the output stream then gets no listing.
    if (const int code = WritePictureIfAsked(
            call, [&](const QString& path) { return WriteFrequencyDelayPicture(path, chart); });
        code != ExitSuccess) {
        return code;
    }
    return PrintReport(call, FrequencyDelayOutputs(archive, chart));
}

int RunHistogram(Invocation& call) {
    // Any failure of WholeOption, whatever its cause, ends here with one usage message that names
    // the range 1..HighestNumber.
    const std::optional<int> number = WholeOption(call, QStringLiteral("number"), 1, HighestNumber);
    if (!number) {
        return Fail(call.err, ExitUsageError,
                    CliText::tr("--number vuole un numero da 1 a %1").arg(HighestNumber));
    }
    const DrawArchive& archive = call.state.Archive();
    // RunChart has set call.period for every chart except SumCurve before calling this.
    const AnalysisPeriod& period = *call.period;
    const DelayHistogram histogram = ComputeDelayHistogram(archive, period, *number);
    if (const int code = WritePictureIfAsked(
            call, [&](const QString& path) { return WriteDelayHistogramPicture(path, histogram); });
        code != ExitSuccess) {
        return code;
    }
    return PrintReport(call, DelayHistogramOutputs(archive, period, histogram));
}

int RunDrawn(Invocation& call, ChartKind kind) {
    // Any kind that is neither Drawn nor Sums becomes SumCurve, the only other kind RunChart sends
    // here.
    const DrawnChartKind drawnKind = kind == ChartKind::Drawn  ? DrawnChartKind::Numbers
                                     : kind == ChartKind::Sums ? DrawnChartKind::Sums
                                                               : DrawnChartKind::SumCurve;
    // The theoretical curve is the game's, not the archive's: it has no period.
    const DrawArchive& archive = call.state.Archive();
    // The sum curve is tested first because call.period is unset for it. The other two series
    // dereference the period RunChart loaded.
    const ChartSeries series = drawnKind == DrawnChartKind::SumCurve ? SumCurveSeries()
                               : drawnKind == DrawnChartKind::Numbers
                                   ? DrawnNumberSeries(archive, *call.period)
                                   : DrawSumSeries(archive, *call.period);
    // With no period, as for the sum curve, the report gets an empty period object.
    const QJsonObject period = call.period ? PeriodJson(archive, *call.period) : QJsonObject();
    if (const int code = WritePictureIfAsked(
            call,
            [&](const QString& path) { return WriteDrawnNumbersPicture(path, drawnKind, series); });
        code != ExitSuccess) {
        return code;
    }
    return PrintReport(call, DrawnChartOutputs(drawnKind, series, period));
}

// A linear search over the six keys, matching names exactly, case included; null means the name is
// unknown.
const ChartKey* FindChart(const QString& name) {
    for (const ChartKey& key : ChartKeys) {
        if (name == QLatin1String(key.key)) {
            return &key;
        }
    }
    return nullptr;
}

int RunChart(Invocation& call) {
    // The chart name arrives as the "file" option, because the command takes a leading file
    // argument.
    const QString name = call.options.Value(QStringLiteral("file"));
    if (name.isEmpty()) {
        return Fail(call.err, ExitUsageError,
                    CliText::tr("manca il grafico: frequency, delays, histogram, drawn, sums o "
                                "sum-curve"));
    }
    const ChartKey* chosen = FindChart(name);
    if (chosen == nullptr) {
        return Fail(call.err, ExitUsageError,
                    CliText::tr("grafico sconosciuto: \"%1\" (frequency, delays, histogram, "
                                "drawn, sums o sum-curve)")
                        .arg(name));
    }
    // The checks run in this order: the name, the misplaced options, the picture format, then
    // archive loading. Every usage error is therefore reported before the archive is read.
    if (const QString problem = OptionMisplaced(call, chosen->kind, name); !problem.isEmpty()) {
        return Fail(call.err, ExitUsageError, problem);
    }
    // The path's format is checked against the chart formats before any computing, so a wrong
    // extension fails with the code PictureOutputProblem chooses.
    if (call.options.Has(QStringLiteral("output"))) {
        if (const std::optional<PictureProblem> problem = PictureOutputProblem(
                call.options.Value(QStringLiteral("output")), ChartPictureFormats())) {
            return Fail(call.err, problem->code, problem->message);
        }
    }
    // Every chart but the theoretical curve reads the archive; only histogram,
    // drawn and sums take period options, the others refuse them above.
    if (chosen->kind != ChartKind::SumCurve) {
        int code = ExitSuccess;
        call.period = LoadArchiveAndPeriod(call, code);
        if (!call.period) {
            return code;
        }
    }
    // Frequency, Delays and Histogram return from inside the switch; the three drawn kinds break
    // out to RunDrawn below.
    switch (chosen->kind) {
        case ChartKind::Frequency:
        case ChartKind::Delays:
            return RunFrequencyDelay(call, chosen->kind);
        case ChartKind::Histogram:
            return RunHistogram(call);
        case ChartKind::Drawn:
        case ChartKind::Sums:
        case ChartKind::SumCurve:
            break;
    }
    return RunDrawn(call, chosen->kind);
}

}  // namespace

// ParseCommandOptions rejects any name missing from valueOptions, so this set must hold every
// option RunChart and its helpers read. The chart name comes in through takesFileArgument.
QList<Command> ChartCommands() {
    return {
        {.name = "chart",
         .usage = QT_TRANSLATE_NOOP("RadarCli",
                                    "frequency|delays [--cycles C] [--threshold T] | histogram "
                                    "--number N [periodo] | drawn|sums [periodo] | sum-curve "
                                    "[--output FILE.png|FILE.pdf|FILE.svg] [--format text|json]"),
         .summary = QT_TRANSLATE_NOOP("RadarCli",
                                      "I dati dei grafici: frequenze e ritardi delle ultime C×18 "
                                      "estrazioni, frequenza dei ritardi di un numero con la "
                                      "curva Y=a+b/X+c/X^2, estratti, somme delle estrazioni, "
                                      "curva teorica delle somme; con --output anche il "
                                      "grafico."),
         .valueOptions =
             PeriodOptionNames + QSet<QString>{QStringLiteral("format"), QStringLiteral("cycles"),
                                               QStringLiteral("threshold"),
                                               QStringLiteral("number"), QStringLiteral("output")},
         .formats = {QStringLiteral("text"), QStringLiteral("json")},
         .run = RunChart,
         .takesFileArgument = true,
         .optionHelp =
             {{"frequency|delays|histogram|drawn|sums|sum-curve",
               QT_TRANSLATE_NOOP("RadarCli",
                                 "Il grafico; solo histogram, drawn e sums tengono conto del "
                                 "periodo.")},
              {"--cycles C",
               QT_TRANSLATE_NOOP("RadarCli",
                                 "frequency, delays: i cicli di 18 estrazioni contati "
                                 "dall'ultima (predefinito: 6).")},
              {"--threshold T",
               QT_TRANSLATE_NOOP("RadarCli",
                                 "frequency, delays: la soglia delle linee dei numeri "
                                 "(predefinito: 18).")},
              {"--number N",
               QT_TRANSLATE_NOOP("RadarCli", "histogram: il numero di cui contare i ritardi.")},
              {"--output FILE.png|FILE.pdf|FILE.svg",
               QT_TRANSLATE_NOOP("RadarCli",
                                 "Disegna anche il grafico come la finestra, in PNG, PDF o "
                                 "SVG.")}},
         .examples = {"radar-cli chart frequency --cycles 4",
                      "radar-cli chart histogram --number 17 --output ritardi.png"}},
    };
}

}  // namespace radar::cli
