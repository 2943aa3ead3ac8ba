#pragma once

#include "delay_histogram.h"
#include "drawn_numbers_chart.h"
#include "frequency_delay_chart.h"

#include <QColor>
#include <QSize>
#include <QString>

class QCPGraph;
class QCPItemStraightLine;
class QCustomPlot;
class QWidget;
class QImage;
class QMenu;

namespace radar {

// The charts as the windows draw them, on a QCustomPlot: the windows and
// radar-cli's picture output call the same functions.

// A text of the charts (context "ChartTexts", marked with QT_TRANSLATE_NOOP)
// in the interface language.
QString ChartText(const char* text);

// The light yellow plot field, silver grids, "###0.##" labels.
void StylePlot(QCustomPlot& plot);

// Replaces the plot's content with the chart. The windows keep their own
// cursor and marker items; these functions own the series and the number lines.
void DrawFrequencyDelayChart(QCustomPlot& plot, const FrequencyDelayChart& chart);
struct HistogramLook {
    bool staircase = false;
    bool points = false;    // "Punti"
    bool line = true;       // "Linea"
    bool fairCurve = true;  // "Curva teorica"
};
void DrawDelayHistogram(QCustomPlot& plot, const DelayHistogram& histogram,
                        const HistogramLook& look);
void DrawDrawnNumbersChart(QCustomPlot& plot, DrawnChartKind kind, const ChartSeries& series);

// The axis captions and legend names of each chart in the interface language.
// The Draw functions call them; a window calls them again on a language
// switch, so nothing keeps the old language until the next drawing.
void CaptionFrequencyDelayChart(QCustomPlot& plot);
void CaptionDelayHistogram(QCustomPlot& plot);
void CaptionDrawnNumbersChart(QCustomPlot& plot, DrawnChartKind kind);

// The bottom axis of the frequency and delay chart: 0 to cycles × 18, a tick
// at each cycle.
void SetCycleAxis(QCustomPlot& plot, int cycles);

// The plottables and items the chart functions create, found by these names.
inline constexpr const char* ChartSeriesName = "Series";
inline constexpr const char* FittedCurveName = "FittedCurve";
inline constexpr const char* FairCurveName = "FairCurve";
inline constexpr const char* CurrentDelayLineName = "CurrentDelayLine";
// "NumberLine" followed by the number, 1..42.
QString NumberLineName(int number);
// The plot's graph or straight line of that name; nullptr when there is none.
QCPGraph* FindChartGraph(const QCustomPlot& plot, const QString& name);
QCPItemStraightLine* FindChartLine(const QCustomPlot& plot, const QString& name);
// A straight line drawn before the series, named `name`, hidden at first.
QCPItemStraightLine* AddChartLine(QCustomPlot& plot, const QString& name, const QColor& colour);

// The plot field's own colour, and a 74 × 74 tile of it with a faint weave
// that "Sfondo" lays over the field.
QColor PlotFieldColour();
const QImage& PlotFieldTile();
// Shows the field plain or tiled with PlotFieldTile(), from its top-left corner.
void SetPlotFieldTiled(QCustomPlot& plot, bool tiled);

// `value` with exactly `decimals` decimals and "," as the decimal separator.
QString FixedDecimalText(double value, int decimals);

// Writes the plot to FILE.png, FILE.pdf or FILE.svg (by the suffix) at `size`
// pixels, as vectors where the format has them. Returns an empty text, or why
// the file could not be written (naming it).
QString ExportChart(QCustomPlot& plot, const QString& path, QSize size);

// "Esporta PDF", "Esporta PNG", "Esporta SVG" at the end of a chart's context
// menu; each asks for a file name (through `askFileName`, replaceable in tests)
// and reports a failure to the plot's window.
// They report through the program's message dialog, so they are built with
// the windows (radar_charts_ui), not with the plots.
using ChartFileAsker = QString (*)(QWidget* parent, const QString& caption, const QString& filter);
void AddExportActions(QMenu& menu, QCustomPlot& plot);
// The same, asking through whatever `asker` holds when an action is chosen;
// `asker` must outlive the menu.
void AddExportActions(QMenu& menu, QCustomPlot& plot, const ChartFileAsker& asker);
// The standard file dialog.
QString AskChartFileName(QWidget* parent, const QString& caption, const QString& filter);
// What "Esporta PDF" does: asks for a file name and writes the chart there.
void ExportChartAsPdf(QCustomPlot& plot, ChartFileAsker asker = AskChartFileName);
// Writes the export actions' texts again in the current language.
void ApplyExportTexts(QMenu& menu);

}  // namespace radar
