// The charts' data, printed as plain listings or JSON, and with --output the
// charts themselves drawn as the windows draw them, to a PNG, PDF or SVG file.
#include "charts/chart_plot.h"
#include "charts/delay_histogram.h"
#include "charts/drawn_numbers_chart.h"
#include "charts/frequency_delay_chart.h"
#include "cli_command.h"
#include "core/draw_archive.h"
#include "core/radar_state.h"
#include "period_options.h"

#include <qcustomplot.h>
#include <QApplication>
#include <QDir>
#include <array>
#include <limits>

namespace radar::cli {

namespace {

enum class ChartKind { Frequency, Delays, Histogram, Drawn, Sums, SumCurve };

struct ChartKey {
    ChartKind kind;
    const char* key;
};

constexpr std::array<ChartKey, 6> ChartKeys{{
    {ChartKind::Frequency, "frequency"},
    {ChartKind::Delays, "delays"},
    {ChartKind::Histogram, "histogram"},
    {ChartKind::Drawn, "drawn"},
    {ChartKind::Sums, "sums"},
    {ChartKind::SumCurve, "sum-curve"},
}};

constexpr QSize PictureSize(800, 500);

// The options only some charts read; any other chart refuses them.
QStringList OwnOptions(ChartKind kind) {
    switch (kind) {
        case ChartKind::Frequency:
        case ChartKind::Delays:
            return {QStringLiteral("cycles"), QStringLiteral("threshold")};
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

const QStringList& ChartOnlyOptions() {
    static const QStringList names =
        QStringList{QStringLiteral("cycles"), QStringLiteral("threshold"),
                    QStringLiteral("number")} +
        PeriodOptionNames.values();
    return names;
}

QString OptionMisplaced(const Invocation& call, ChartKind kind, const QString& key) {
    const QStringList own = OwnOptions(kind);
    for (const QString& name : ChartOnlyOptions()) {
        if (call.options.Has(name) && !own.contains(name)) {
            return CliText::tr("l'opzione --%1 non vale per il grafico %2").arg(name, key);
        }
    }
    return {};
}

bool IsPicture(const QString& path) {
    for (const char* suffix : {".png", ".pdf", ".svg"}) {
        if (path.endsWith(QLatin1String(suffix), Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

bool WantsJson(const Invocation& call) {
    return call.options.Value(QStringLiteral("format")) == QLatin1String("json");
}

void WriteLines(QTextStream& out, const QStringList& lines) {
    for (const QString& line : lines) {
        out << line << '\n';
    }
}

// Draws the chart on a plot of a fixed size and writes it to `path`.
int SavePicture(Invocation& call, const QString& path,
                const std::function<void(QCustomPlot&)>& draw) {
    QCustomPlot plot;
    plot.resize(PictureSize);
    StylePlot(plot);
    draw(plot);
    const QString error = ExportChart(plot, path, PictureSize);
    if (!error.isEmpty()) {
        return Fail(call.err, ExitDataError, error);
    }
    return ExitSuccess;
}

QStringList FrequencyDelayText(const DrawArchive& archive, const FrequencyDelayChart& chart) {
    QStringList lines;
    if (chart.lastDraw == 0) {
        return lines;
    }
    lines << CliText::tr("Estrazioni %1 (%2) - %3 (%4), cicli %5, soglia %6")
                 .arg(chart.firstDraw)
                 .arg(archive.DrawDateText(chart.firstDraw))
                 .arg(chart.lastDraw)
                 .arg(archive.DrawDateText(chart.lastDraw))
                 .arg(chart.cycles)
                 .arg(chart.threshold);
    lines << CliText::tr("Num. Freq. Rit.max Linea");
    for (int n = 1; n <= HighestNumber; ++n) {
        const auto at = static_cast<std::size_t>(n);
        QString line = QStringLiteral("%1 %2 %3")
                           .arg(n, 4)
                           .arg(chart.frequency[at], 5)
                           .arg(chart.maxDelay[at], 7);
        if (chart.lines[at] == NumberLineColour::Blue) {
            line += QLatin1Char(' ') + CliText::tr("blu");
        } else if (chart.lines[at] == NumberLineColour::Aqua) {
            line += QLatin1Char(' ') + CliText::tr("azzurra");
        }
        lines << line;
    }
    lines << FrequencyDelayStatusText(chart);
    return lines;
}

int RunFrequencyDelay(Invocation& call, ChartKind kind) {
    int cycles = DefaultChartCycles;
    int threshold = DefaultChartThreshold;
    // More cycles than this reach draw 1 of any archive anyway.
    constexpr int MostCycles = MaxDraws;
    struct Bounded {
        QString name;
        int* value;
        int highest;
    };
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
    int code = ExitSuccess;
    if (!LoadArchiveAndPeriod(call, code)) {
        return code;
    }
    const DrawArchive& archive = call.state.Archive();
    const FrequencyDelayChart chart = ComputeFrequencyDelayChart(
        archive, cycles, threshold,
        kind == ChartKind::Frequency ? NumberLineMode::Frequency : NumberLineMode::Delay);
    const QString output = call.options.Value(QStringLiteral("output"));
    if (!output.isEmpty()) {
        code = SavePicture(call, output,
                           [&](QCustomPlot& plot) { DrawFrequencyDelayChart(plot, chart); });
        if (code != ExitSuccess) {
            return code;
        }
    }
    if (WantsJson(call)) {
        call.out << QString::fromUtf8(FrequencyDelayJson(chart));
    } else {
        WriteLines(call.out, FrequencyDelayText(archive, chart));
    }
    return ExitSuccess;
}

QStringList HistogramText(const DelayHistogram& histogram) {
    const CurveFit& fit = histogram.fit;
    QStringList lines{
        CliText::tr("Numero: %1").arg(histogram.number),
        CliText::tr("Totale Estrazioni: %1").arg(histogram.validDraws),
        CliText::tr("Totale Uscite: %1").arg(histogram.occurrences),
        CliText::tr("Ritardo Storico: %1").arg(histogram.maxDelay),
        CliText::tr("Attuale: %1").arg(histogram.currentDelay),
        CliText::tr("Frequenza Teorica: %1").arg(StatisticText(histogram.expected)),
        CliText::tr("Scarto: %1").arg(StatisticText(histogram.difference)),
        CliText::tr("Scarto Teorico Max ±: %1").arg(StatisticText(histogram.band)),
        QStringLiteral("Y= %1 %2 %3")
            .arg(FitCoefficientText(fit.a), FitCoefficientText(fit.b), FitCoefficientText(fit.c)),
        CliText::tr("Attendibilità: %1").arg(FitReliabilityText(fit.adjustedR2)),
        CliText::tr("Ritardo Uscite"),
    };
    return lines + HistogramListLines(histogram);
}

int RunHistogram(Invocation& call) {
    const std::optional<int> number = WholeOption(call, QStringLiteral("number"), 1, HighestNumber);
    if (!number) {
        return Fail(call.err, ExitUsageError,
                    CliText::tr("--number vuole un numero da 1 a %1").arg(HighestNumber));
    }
    int code = ExitSuccess;
    const std::optional<AnalysisPeriod> period = LoadArchiveAndPeriod(call, code);
    if (!period) {
        return code;
    }
    const DelayHistogram histogram = ComputeDelayHistogram(call.state.Archive(), *period, *number);
    const QString output = call.options.Value(QStringLiteral("output"));
    if (!output.isEmpty()) {
        code = SavePicture(call, output, [&](QCustomPlot& plot) {
            DrawDelayHistogram(plot, histogram, HistogramLook{});
        });
        if (code != ExitSuccess) {
            return code;
        }
    }
    if (WantsJson(call)) {
        call.out << QString::fromUtf8(DelayHistogramJson(histogram));
    } else {
        WriteLines(call.out, HistogramText(histogram));
    }
    return ExitSuccess;
}

QStringList SeriesText(const QString& heading, const ChartSeries& series) {
    QStringList lines{heading};
    for (const ChartPoint& point : series) {
        lines << QStringLiteral("%1 %2")
                     .arg(static_cast<qint64>(point.x), 6)
                     .arg(static_cast<qint64>(point.y), 9);
    }
    return lines;
}

int RunDrawn(Invocation& call, ChartKind kind) {
    ChartSeries series;
    if (kind == ChartKind::SumCurve) {
        series = SumCurveSeries();
    } else {
        int code = ExitSuccess;
        const std::optional<AnalysisPeriod> period = LoadArchiveAndPeriod(call, code);
        if (!period) {
            return code;
        }
        series = kind == ChartKind::Drawn ? DrawnNumberSeries(call.state.Archive(), *period)
                                          : DrawSumSeries(call.state.Archive(), *period);
    }
    const DrawnChartKind drawnKind = kind == ChartKind::Drawn  ? DrawnChartKind::Numbers
                                     : kind == ChartKind::Sums ? DrawnChartKind::Sums
                                                               : DrawnChartKind::SumCurve;
    const QString output = call.options.Value(QStringLiteral("output"));
    if (!output.isEmpty()) {
        const int code = SavePicture(call, output, [&](QCustomPlot& plot) {
            DrawDrawnNumbersChart(plot, drawnKind, series);
        });
        if (code != ExitSuccess) {
            return code;
        }
    }
    if (WantsJson(call)) {
        call.out << QString::fromUtf8(kind == ChartKind::Drawn ? DrawnNumbersJson(series)
                                                               : SumsJson(series));
    } else {
        WriteLines(call.out, SeriesText(kind == ChartKind::Drawn ? CliText::tr("Numero Uscite")
                                                                 : CliText::tr("Somma Estrazioni"),
                                        series));
    }
    return ExitSuccess;
}

const ChartKey* FindChart(const QString& name) {
    for (const ChartKey& key : ChartKeys) {
        if (name == QLatin1String(key.key)) {
            return &key;
        }
    }
    return nullptr;
}

int RunChart(Invocation& call) {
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
    if (const QString problem = OptionMisplaced(call, chosen->kind, name); !problem.isEmpty()) {
        return Fail(call.err, ExitUsageError, problem);
    }
    if (call.options.Has(QStringLiteral("output"))) {
        const QString output = call.options.Value(QStringLiteral("output"));
        if (!IsPicture(output)) {
            return Fail(
                call.err, ExitUsageError,
                CliText::tr("--output vuole un file .png, .pdf o .svg, non %1").arg(output));
        }
        // The plot is a widget: it needs the application radar-cli's main
        // makes (offscreen) whenever the command line asks for a picture.
        if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
            return Fail(call.err, ExitDataError,
                        CliText::tr("impossibile disegnare %1: manca il sistema grafico di Qt")
                            .arg(QDir::toNativeSeparators(output)));
        }
    }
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
