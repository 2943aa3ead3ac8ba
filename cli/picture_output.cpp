/*
 * Decides whether radar-cli needs a graphical Qt application, checks whether a command can write
 * the picture an --output path asks for, and writes those pictures. MakeCliApplication scans the
 * raw argv for an --output naming a .png, .pdf or .svg file, and only then builds a QApplication,
 * on the offscreen platform unless QT_QPA_PLATFORM is already set. PictureOutputProblem then
 * checks the path's kind against a command's PictureFormats table and against the class of the
 * running application. The charts go through WriteChart on a fixed-size QCustomPlot, and the
 * cyclometric circle is saved by SaveCyclometryPicture.
 */
#include "picture_output.h"

#include "charts/chart_plot.h"
#include "cli_options.h"
#include "core/draw_archive.h"
#include "stats/cyclometry_painter.h"

#include <qcustomplot.h>
#include <QApplication>
#include <QDir>
#include <cstring>
#include <functional>

namespace radar::cli {

namespace {

// Every chart gets this size, both as the plot widget's size and as the size passed to
// ExportChart, so a PNG, PDF or SVG of the same chart keeps the same layout.
constexpr QSize ChartPictureSize(800, 500);

struct KindSuffix {
    PictureKind kind;
    QLatin1StringView suffix;
};

// PictureKindOf scans these in order and takes the first suffix that ends the name, so "chart.PNG"
// gives Png and "chart.txt" gives nothing.
constexpr KindSuffix KindSuffixes[] = {{PictureKind::Png, QLatin1StringView(".png")},
                                       {PictureKind::Pdf, QLatin1StringView(".pdf")},
                                       {PictureKind::Svg, QLatin1StringView(".svg")}};

// qobject_cast on the single application instance succeeds only when that instance is of the class
// asked for. QApplication derives from QGuiApplication, so a widget application also satisfies
// Gui. With no instance, Gui and Widgets both give false.
bool ApplicationCanDraw(PictureNeed need) {
    switch (need) {
        case PictureNeed::Nothing:
            return true;
        case PictureNeed::Gui:
            return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
        case PictureNeed::Widgets:
            return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    }
    // Reached only for a value outside the three enumerators.
    return false;
}

// Draws a chart on a plot of a fixed size and writes it to `path`.
QString WriteChart(const QString& path, const std::function<void(QCustomPlot&)>& draw) {
    // The plot is a widget, so it can be built only inside a QApplication, which
    // MakeCliApplication creates when --output names a picture.
    QCustomPlot plot;
    plot.resize(ChartPictureSize);
    StylePlot(plot);
    // `draw` fills the styled plot; the text ExportChart returns (empty on success, as the header
    // says) is passed back as is.
    draw(plot);
    return ExportChart(plot, path, ChartPictureSize);
}

bool IsPicturePath(const char* path) {
    return PictureKindOf(QString::fromLocal8Bit(path)).has_value();
}

// Runs before any application exists, so it reads raw argv and skips argv[0], the program name.
// Every argument is scanned, before and after the command. Example: {"radar-cli", "x", "--output",
// "a.svg"} gives true at k = 2. A trailing "--output" with no value is passed over.
bool AsksForPicture(int argc, char* argv[]) {
    for (int k = 1; k < argc; ++k) {
        if (std::strcmp(argv[k], "--output") == 0 && k + 1 < argc && IsPicturePath(argv[k + 1])) {
            return true;
        }
        // 9 is the length of "--output="; testing the whole argument is enough because only its
        // suffix matters.
        if (std::strncmp(argv[k], "--output=", 9) == 0 && IsPicturePath(argv[k])) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::unique_ptr<QCoreApplication> MakeCliApplication(int& argc, char* argv[]) {
    if (!AsksForPicture(argc, argv)) {
        return std::make_unique<QCoreApplication>(argc, argv);
    }
    // radar-cli never shows a window: draw where no display is needed.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        // Set before the QApplication is constructed, since the platform plugin is chosen then; a
        // value already in the environment is kept.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    return std::make_unique<QApplication>(argc, argv);
}

std::optional<PictureKind> PictureKindOf(QStringView path) {
    for (const KindSuffix& entry : KindSuffixes) {
        if (path.endsWith(entry.suffix, Qt::CaseInsensitive)) {
            return entry.kind;
        }
    }
    return std::nullopt;
}

// Every chart kind needs Widgets, because each one is drawn on a QCustomPlot; the static table is
// built on the first call and the reference stays valid.
const PictureFormats& ChartPictureFormats() {
    static const PictureFormats formats{
        {PictureNeed::Widgets, PictureNeed::Widgets, PictureNeed::Widgets},
        QT_TRANSLATE_NOOP("RadarCli", "--output vuole un file .png, .pdf o .svg, non %1")};
    return formats;
}

const PictureFormats& CyclometryPictureFormats() {
    // Indexed Png, Pdf, Svg: PNG needs a GUI application for its fonts, PDF is not written
    // (nullopt), and SVG needs nothing of the application.
    static const PictureFormats formats{
        {PictureNeed::Gui, std::nullopt, PictureNeed::Nothing},
        QT_TRANSLATE_NOOP("RadarCli", "--output vuole un file .png o .svg, non %1")};
    return formats;
}

std::optional<PictureProblem> PictureOutputProblem(const QString& path,
                                                   const PictureFormats& formats) {
    const std::optional<PictureKind> kind = PictureKindOf(path);
    // The cast relies on the enumerators being 0, 1 and 2 in the order of `needs`. An unknown
    // suffix and a kind the command does not write both end with no need.
    const std::optional<PictureNeed> need =
        kind ? formats.needs[static_cast<std::size_t>(*kind)] : std::nullopt;
    if (!need) {
        // The message is stored untranslated, through QT_TRANSLATE_NOOP, and is translated here
        // into the current language.
        return PictureProblem{ExitUsageError, CliText::tr(formats.otherKindMessage).arg(path)};
    }
    // radar-cli's main makes a graphical application whenever the command
    // line asks for a picture; without one nothing can be drawn.
    if (!ApplicationCanDraw(*need)) {
        return PictureProblem{
            ExitDataError, CliText::tr("impossibile disegnare %1: manca il sistema grafico di Qt")
                               .arg(QDir::toNativeSeparators(path))};
    }
    return std::nullopt;
}

QString WriteFrequencyDelayPicture(const QString& path, const FrequencyDelayChart& chart) {
    return WriteChart(path, [&](QCustomPlot& plot) { DrawFrequencyDelayChart(plot, chart); });
}

QString WriteDelayHistogramPicture(const QString& path, const DelayHistogram& histogram) {
    return WriteChart(
        path, [&](QCustomPlot& plot) { DrawDelayHistogram(plot, histogram, HistogramLook{}); });
}

QString WriteDrawnNumbersPicture(const QString& path, DrawnChartKind kind,
                                 const ChartSeries& series) {
    return WriteChart(path, [&](QCustomPlot& plot) { DrawDrawnNumbersChart(plot, kind, series); });
}

QString WriteCyclometryPicture(const QString& path, const DrawArchive& archive,
                               const std::array<int, CyclometryRowCount>& rows, int side) {
    // Every row is switched on for the picture; only `rows` and `side` come from the caller.
    std::array<bool, CyclometryRowCount> everyRow{};
    everyRow.fill(true);
    QString error;
    // SaveCyclometryPicture reports failure through `error`; the path is added here with native
    // separators, so the text names the file.
    if (SaveCyclometryPicture(path, DrawCyclometry(archive, rows, everyRow, side), error)) {
        return {};
    }
    return CliText::tr("Errore con il file %1: %2").arg(QDir::toNativeSeparators(path), error);
}

}  // namespace radar::cli
