#pragma once

// radar-cli's pictures: the charts (drawn on QCustomPlot, a widget) and the
// cyclometric circle (QtGui). This library is the one reason radar-cli links
// Qt Widgets; the commands include only this header, which names no widget.

#include "charts/drawn_numbers_chart.h"
#include "radar_cli.h"
#include "stats/cyclometry.h"

#include <QCoreApplication>
#include <QString>
#include <QStringView>
#include <array>
#include <memory>
#include <optional>

namespace radar {
struct DelayHistogram;
struct FrequencyDelayChart;
class DrawArchive;
}  // namespace radar

namespace radar::cli {

enum class PictureKind { Png, Pdf, Svg };

// The kind a file name asks for by its suffix (any case); nothing for any
// other name.
std::optional<PictureKind> PictureKindOf(QStringView path);

// radar-cli's application: a graphical one (on the offscreen platform unless
// QT_QPA_PLATFORM says otherwise) when an --output option names a picture,
// which needs fonts and, for a chart, a widget; otherwise a QtCore one, so
// every other command runs where no display exists.
std::unique_ptr<QCoreApplication> MakeCliApplication(int& argc, char* argv[]);

// What a picture of a kind needs of the running application.
enum class PictureNeed { Nothing, Gui, Widgets };

// The picture files a command writes: the kinds it accepts, what each needs,
// and the message for a name of another kind ("%1" is the name).
struct PictureFormats {
    // By PictureKind; nothing for a kind the command does not write.
    std::array<std::optional<PictureNeed>, 3> needs;
    const char* otherKindMessage;  // marked for translation in the context RadarCli
};

// The charts: PNG, PDF or SVG, each drawn on a plot, a widget.
const PictureFormats& ChartPictureFormats();
// The cyclometric circle: PNG (text needs the fonts of a graphical
// application) or SVG.
const PictureFormats& CyclometryPictureFormats();

// Why --output cannot name `path`: a kind the command does not write (a usage
// error) or no application that can draw it (a data error). Made before any
// computation; nothing when the picture can be made.
struct PictureProblem {
    ExitCode code;
    QString message;
};
std::optional<PictureProblem> PictureOutputProblem(const QString& path,
                                                   const PictureFormats& formats);

// Each writer draws the picture as the window does and writes it whole to
// `path`. They return an empty text, or why the file could not be written
// (naming it).
QString WriteFrequencyDelayPicture(const QString& path, const FrequencyDelayChart& chart);
QString WriteDelayHistogramPicture(const QString& path, const DelayHistogram& histogram);
QString WriteDrawnNumbersPicture(const QString& path, DrawnChartKind kind,
                                 const ChartSeries& series);
QString WriteCyclometryPicture(const QString& path, const DrawArchive& archive,
                               const std::array<int, CyclometryRowCount>& rows, int side);

}  // namespace radar::cli
