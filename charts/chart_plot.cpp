/*
 * Draws and exports the program's charts on a QCustomPlot: the frequency-delay chart, the delay
 * histogram with its fitted and fair curves, and the drawn numbers charts. StylePlot prepares a
 * plot with its colours, grids, hidden second axes and the layer for straight lines, and hooks the
 * field tile to each new layout. The Draw functions then clear the plottables, add graphs and
 * lines, set the ranges, caption the plot and replot. Graphs and straight lines are found again by
 * objectName, so later draws reuse or remove them rather than piling them up. ExportChart renders
 * PNG, PDF or SVG bytes in memory and writes the file only when they are complete.
 */
#include "chart_plot.h"

#include "core/whole_file.h"

#include <qcustomplot.h>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

namespace radar {

namespace {

// Side of the square field tile in pixels; MakeFieldTile spaces its diagonals by half of it, so
// the pattern repeats evenly across the tile's edges.
constexpr int FieldTileSide = 74;
// The frequency-delay chart's value axis runs from 0 to this, so the number lines at 1 up to
// HighestNumber (42) all lie inside the field.
constexpr double NumberAxisTop = 43;
constexpr int PointSize = 5;
const QString BehindLayer = QStringLiteral("behind");
// A dynamic property on the plot, set by SetPlotFieldTiled and read by AlignFieldTile, so the
// afterLayout hook knows whether to lay the tile.
const char* const TiledProperty = "radarFieldTiled";

// QCustomPlot's tickers with the program's "###0.##" labels.
template <typename Base>
class LabelTicker : public Base {
  protected:
    // Every label is ChartDecimalText(tick, 2), whatever locale, format character and precision
    // QCustomPlot passes.
    QString getTickLabel(double tick, const QLocale&, QChar, int) override {
        return ChartDecimalText(tick, 2);
    }
};

// `ticks` labels across the axis, at readable steps.
void SetTickCount(QCPAxis& axis, int ticks) {
    auto ticker = QSharedPointer<LabelTicker<QCPAxisTicker>>::create();
    // The ticker is asked for one fewer than `ticks`, never fewer than 1: 11 asks for 10.
    ticker->setTickCount(std::max(1, ticks - 1));
    axis.setTicker(ticker);
}

void StyleAxis(QCPAxis& axis, int ticks) {
    SetTickCount(axis, ticks);
    // Pen width 0 is Qt's cosmetic one-pixel line, which stays thin at any scale.
    axis.grid()->setPen(QPen(QColor(192, 192, 192), 0, Qt::SolidLine));
    axis.grid()->setSubGridVisible(false);
}

// The layer just below the series, above the grid: every straight line lives there.
QCPLayer* LinesLayer(QCustomPlot& plot) {
    // The layer is made on the first call only, just below "main", where graphs go by default, and
    // so above the grid; later calls return that same layer.
    if (plot.layer(BehindLayer) == nullptr) {
        plot.addLayer(BehindLayer, plot.layer(QStringLiteral("main")), QCustomPlot::limBelow);
    }
    return plot.layer(BehindLayer);
}

QCPGraph* AddGraph(QCustomPlot& plot, const char* name, const QPen& pen,
                   QCPGraph::LineStyle lineStyle, const QCPScatterStyle& points) {
    QCPGraph* graph = plot.addGraph();
    // FindChartGraph and NameGraph look graphs up by this objectName; the legend text is set
    // separately with setName.
    graph->setObjectName(QString::fromLatin1(name));
    graph->setPen(pen);
    graph->setLineStyle(lineStyle);
    graph->setScatterStyle(points);
    return graph;
}

QCPScatterStyle Ellipses(const QColor& colour) {
    return QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(colour), QBrush(colour), PointSize);
}

// The histogram's own point: a small shaded bead, drawn centred on the point.
QCPScatterStyle BeadPoints() {
    constexpr int side = 11;
    QPixmap bead(side, side);
    bead.fill(Qt::transparent);
    QPainter painter(&bead);
    painter.setRenderHint(QPainter::Antialiasing);
    // The gradient's centre sits up and to the left of the middle, so the bead shades from yellow
    // at that point to red at its rim.
    QRadialGradient shade(QPointF(side * 0.35, side * 0.35), side * 0.6);
    shade.setColorAt(0, QColor(255, 230, 120));
    shade.setColorAt(1, QColor(200, 0, 0));
    painter.setBrush(shade);
    painter.setPen(QPen(QColor(120, 0, 0), 1));
    painter.drawEllipse(QRectF(0.5, 0.5, side - 1, side - 1));
    painter.end();
    return QCPScatterStyle(bead);
}

void SetSeries(QCPGraph& graph, const ChartSeries& series) {
    QVector<double> keys;
    QVector<double> values;
    keys.reserve(static_cast<qsizetype>(series.size()));
    values.reserve(static_cast<qsizetype>(series.size()));
    for (const ChartPoint& point : series) {
        keys.append(point.x);
        values.append(point.y);
    }
    // Passing true tells QCustomPlot the keys are already sorted, so the series must come in
    // ascending x.
    graph.setData(keys, values, true);
}

double HighestValue(const ChartSeries& series) {
    // Starting from 0, an empty or all-negative series gives 0, which SetValueRange turns into a 0
    // to 1 axis.
    double highest = 0;
    for (const ChartPoint& point : series) {
        highest = std::max(highest, point.y);
    }
    return highest;
}

// From 0 to a little above the highest value, so the top points show whole.
void SetValueRange(QCPAxis& axis, double highest) {
    // A highest value of 40 gives an axis from 0 to 42; zero or less gives 0 to 1.
    axis.setRange(0, highest > 0 ? highest * 1.05 : 1);
}

void RemoveLine(QCustomPlot& plot, const QString& name) {
    if (QCPItemStraightLine* line = FindChartLine(plot, name)) {
        plot.removeItem(line);
    }
}

void PlaceLine(QCPItemStraightLine& line, Qt::Orientation orientation, double at) {
    if (orientation == Qt::Horizontal) {
        // A straight line is endless, so any two points on it fix it: x 0 and 1 at height `at` for
        // a horizontal line.
        line.point1->setCoords(0, at);
        line.point2->setCoords(1, at);
    } else {
        line.point1->setCoords(at, 0);
        line.point2->setCoords(at, 1);
    }
}

QColor NumberLinePen(NumberLineColour colour) {
    // Aqua gives cyan; every other value, None included, gives dark blue, and None lines are
    // hidden anyway.
    return colour == NumberLineColour::Aqua ? QColor(Qt::cyan) : QColor(Qt::darkBlue);
}

void ShowNumberLines(QCustomPlot& plot, const FrequencyDelayChart& chart) {
    for (int n = 1; n <= HighestNumber; ++n) {
        // Each number's line is made on the first draw and reused afterwards; clearPlottables does
        // not remove items, so the lines persist between draws.
        QCPItemStraightLine* line = FindChartLine(plot, NumberLineName(n));
        if (line == nullptr) {
            line = AddChartLine(plot, NumberLineName(n), Qt::darkBlue);
        }
        PlaceLine(*line, Qt::Horizontal, n);
        // chart.lines is indexed by the number itself, from 1 to HighestNumber.
        const NumberLineColour colour = chart.lines[static_cast<std::size_t>(n)];
        line->setPen(QPen(NumberLinePen(colour), 1));
        line->setVisible(colour != NumberLineColour::None);
    }
}

// Lays the tile from the field's top-left corner, wherever the layout put it.
void AlignFieldTile(QCustomPlot& plot) {
    QCPAxisRect* field = plot.axisRect();
    // With no axis rect, or the tiled property unset or false, the field keeps whatever background
    // it has.
    if (field == nullptr || !plot.property(TiledProperty).toBool()) {
        return;
    }
    QBrush tile(QPixmap::fromImage(PlotFieldTile()));
    // Shifting the brush origin to the field's corner makes the pattern start there; otherwise it
    // would start at the widget's origin and slide as the margins change.
    tile.setTransform(QTransform::fromTranslate(field->left(), field->top()));
    field->setBackground(tile);
}

QImage MakeFieldTile() {
    QImage tile(FieldTileSide, FieldTileSide, QImage::Format_RGB32);
    tile.fill(PlotFieldColour());
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(236, 226, 170), 1));
    // Diagonals in both directions that meet across the tile's edges.
    for (int offset = -FieldTileSide; offset < FieldTileSide; offset += FieldTileSide / 2) {
        painter.drawLine(offset, 0, offset + FieldTileSide, FieldTileSide);
        painter.drawLine(offset, FieldTileSide, offset + FieldTileSide, 0);
    }
    painter.end();
    return tile;
}

// Paints the plot at `size` onto `device` (an SVG or PDF generator), the
// picture filling it whole.
bool PaintVectorPicture(QCustomPlot& plot, QPaintDevice& device, QSize size) {
    QCPPainter painter;
    // A device that cannot be opened gives false, and ChartPictureBytes then returns no bytes.
    if (!painter.begin(&device)) {
        return false;
    }
    painter.setMode(QCPPainter::pmVectorized);
    // Vectorised mode draws without pixmap caching, and non-cosmetic pens scale with the picture
    // rather than staying one device pixel wide.
    painter.setMode(QCPPainter::pmNonCosmetic);
    // The window maps the plot's `size` onto the whole device, so the picture fills the page or
    // view box.
    painter.setWindow(QRect(QPoint(0, 0), size));
    plot.toPainter(&painter, size.width(), size.height());
    return painter.end();
}

// The chart as the bytes of a picture file of `suffix` (png, pdf or svg);
// empty when it could not be drawn.
QByteArray ChartPictureBytes(QCustomPlot& plot, const QString& suffix, QSize size) {
    QByteArray bytes;
    // Everything is written into `bytes` in memory; nothing reaches the disk here.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    bool drawn = false;
    if (suffix == QLatin1String("png")) {
        QImage image = plot.toPixmap(size.width(), size.height()).toImage();
        // 96 dots per inch, as the screen the plot is drawn for.
        constexpr int DotsPerMeter = 3780;
        image.setDotsPerMeterX(DotsPerMeter);
        image.setDotsPerMeterY(DotsPerMeter);
        drawn = !image.isNull() && image.save(&buffer, "PNG");
    } else if (suffix == QLatin1String("pdf")) {
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(
            QPageSize(QSizeF(size), QPageSize::Point, QString(), QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setCreator(QStringLiteral("VelmoraRadar"));
        drawn = PaintVectorPicture(plot, pdf, size);
    } else {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        drawn = PaintVectorPicture(plot, svg, size);
    }
    buffer.close();
    // An empty result tells ExportChart that drawing failed.
    return drawn ? bytes : QByteArray();
}

// Names the graph `objectName` in the legend, when the plot has it.
void NameGraph(QCustomPlot& plot, const char* objectName, const char* caption) {
    // A missing graph is skipped, as the fair curve is when it was not drawn.
    if (QCPGraph* graph = FindChartGraph(plot, QString::fromLatin1(objectName))) {
        graph->setName(ChartText(caption));
    }
}

// The legend in a row of its own above the plot field, at its right end, so
// it never lies over a line wherever the data runs. Once per plot.
void PlaceLegendAbove(QCustomPlot& plot) {
    // Once the legend has left the inset layout it has already been moved, so later calls do
    // nothing.
    if (plot.legend->layout() != plot.axisRect()->insetLayout()) {
        return;
    }
    plot.axisRect()->insetLayout()->take(plot.legend);
    // simplify drops the empty cell left after taking the legend out.
    plot.axisRect()->insetLayout()->simplify();
    auto* row = new QCPLayoutGrid;
    plot.plotLayout()->insertRow(0);
    plot.plotLayout()->addElement(0, 0, row);
    // A tiny stretch factor gives the legend row almost none of the spare height, which goes to
    // the plot field.
    plot.plotLayout()->setRowStretchFactor(0, 0.001);
    row->setMargins(QMargins(0, 4, 0, 0));
    // An empty first cell takes the width the legend does not need.
    row->expandTo(1, 2);
    // Column 1 of two puts the legend at the right end.
    row->addElement(0, 1, plot.legend);
    plot.legend->setSizeConstraintRect(QCPLayoutElement::scrOuterRect);
    plot.legend->setFillOrder(QCPLegend::foColumnsFirst);
}

// A legend in its own row is as wide as its items, no wider.
void FitLegendToItems(QCustomPlot& plot) {
    // Only a legend already moved to its own row is capped; capping it at its minimum hint keeps
    // the row cell from stretching it.
    if (plot.legend->layout() != plot.axisRect()->insetLayout()) {
        plot.legend->setMaximumSize(plot.legend->minimumOuterSizeHint());
    }
}

}  // namespace

// Number 7 gives "NumberLine7", the name ShowNumberLines finds the line by.
QString NumberLineName(int number) {
    return QStringLiteral("NumberLine%1").arg(number);
}

QCPGraph* FindChartGraph(const QCustomPlot& plot, const QString& name) {
    // The first graph with that objectName wins; nullptr when none has it.
    for (int i = 0; i < plot.graphCount(); ++i) {
        if (plot.graph(i)->objectName() == name) {
            return plot.graph(i);
        }
    }
    return nullptr;
}

QCPItemStraightLine* FindChartLine(const QCustomPlot& plot, const QString& name) {
    for (int i = 0; i < plot.itemCount(); ++i) {
        // qobject_cast skips items that are not straight lines.
        auto* line = qobject_cast<QCPItemStraightLine*>(plot.item(i));
        if (line != nullptr && line->objectName() == name) {
            return line;
        }
    }
    return nullptr;
}

QCPItemStraightLine* AddChartLine(QCustomPlot& plot, const QString& name, const QColor& colour) {
    // The item is built with the plot as its parent plot, which owns it.
    auto* line = new QCPItemStraightLine(&plot);
    line->setObjectName(name);
    line->setLayer(LinesLayer(plot));
    line->setPen(QPen(colour, 1));
    line->setSelectable(false);
    // New lines start hidden and unselectable; callers place them and decide whether they show.
    line->setVisible(false);
    return line;
}

QColor PlotFieldColour() {
    return {255, 255, 217};
}

const QImage& PlotFieldTile() {
    // Built once on first use and shared by every plot.
    static const QImage tile = MakeFieldTile();
    return tile;
}

void SetPlotFieldTiled(QCustomPlot& plot, bool tiled) {
    // The property is set before aligning, since AlignFieldTile returns early without it; untiling
    // restores the flat field colour.
    plot.setProperty(TiledProperty, tiled);
    if (tiled) {
        AlignFieldTile(plot);
    } else {
        plot.axisRect()->setBackground(QBrush(PlotFieldColour()));
    }
    plot.replot();
}

QString FixedDecimalText(double value, int decimals) {
    // Always a comma for the decimal point: 3.14159 with 2 decimals gives "3,14".
    return QString::number(value, 'f', decimals).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString ChartText(const char* text) {
    // The "ChartTexts" context matches the QT_TRANSLATE_NOOP marks; with no translation loaded, Qt
    // returns the Italian text as given.
    return QCoreApplication::translate("ChartTexts", text);
}

void StylePlot(QCustomPlot& plot) {
    plot.setBackground(QBrush(Qt::white));
    plot.axisRect()->setBackground(QBrush(PlotFieldColour()));
    plot.setNotAntialiasedElements(QCP::aeGrid);
    StyleAxis(*plot.xAxis, 7);
    StyleAxis(*plot.yAxis, 11);
    plot.xAxis2->setVisible(false);
    plot.yAxis2->setVisible(false);
    // An empty flag set turns off dragging, zooming and selection.
    plot.setInteractions({});
    plot.legend->setVisible(false);
    LinesLayer(plot);
    // The tile must be realigned after every layout because the field moves as labels and legend
    // change size; the connection uses the plot as its context object, so it ends with the plot.
    QObject::connect(&plot, &QCustomPlot::afterLayout, &plot, [&plot] { AlignFieldTile(plot); });
}

void SetCycleAxis(QCustomPlot& plot, int cycles) {
    auto ticker = QSharedPointer<LabelTicker<QCPAxisTickerFixed>>::create();
    ticker->setTickStep(ChartCycleDraws);
    // ssNone keeps the step at exactly ChartCycleDraws whatever the range.
    ticker->setScaleStrategy(QCPAxisTickerFixed::ssNone);
    plot.xAxis->setTicker(ticker);
    // An axis needs some length; a stretch of one draw still shows its age 0.
    plot.xAxis->setRange(0, std::max(cycles * ChartCycleDraws, 1));
}

void CaptionFrequencyDelayChart(QCustomPlot& plot) {
    plot.yAxis->setLabel(ChartText(QT_TRANSLATE_NOOP("ChartTexts", "Numeri")));
    plot.xAxis->setLabel(ChartText(QT_TRANSLATE_NOOP("ChartTexts", "Estrazioni Vavaz Aradavezo")));
}

void CaptionDelayHistogram(QCustomPlot& plot) {
    // The counts are appearances after each delay, not numbers.
    plot.yAxis->setLabel(ChartText(QT_TRANSLATE_NOOP("ChartTexts", "Uscite")));
    plot.xAxis->setLabel(ChartText(QT_TRANSLATE_NOOP("ChartTexts", "Ritardo")));
    NameGraph(plot, ChartSeriesName, QT_TRANSLATE_NOOP("ChartTexts", "Uscite per ritardo"));
    NameGraph(plot, FittedCurveName,
              QT_TRANSLATE_NOOP("ChartTexts", "Curva adattata Y = a + b/X + c/X²"));
    NameGraph(plot, FairCurveName, QT_TRANSLATE_NOOP("ChartTexts", "Curva teorica"));
}

void CaptionDrawnNumbersChart(QCustomPlot& plot, DrawnChartKind kind) {
    struct Captions {
        const char* x;
        const char* y;
        const char* series;
    };
    static constexpr Captions ByKind[] = {
        {QT_TRANSLATE_NOOP("ChartTexts", "Numero"), QT_TRANSLATE_NOOP("ChartTexts", "Frequenza"),
         QT_TRANSLATE_NOOP("ChartTexts", "Uscite di ogni numero")},
        {QT_TRANSLATE_NOOP("ChartTexts", "Somma dei sei numeri"),
         QT_TRANSLATE_NOOP("ChartTexts", "Frequenza"),
         QT_TRANSLATE_NOOP("ChartTexts", "Estrazioni con ogni somma")},
        {QT_TRANSLATE_NOOP("ChartTexts", "Somma dei sei numeri"),
         QT_TRANSLATE_NOOP("ChartTexts", "Combinazioni"),
         QT_TRANSLATE_NOOP("ChartTexts", "Combinazioni con ogni somma")},
    };
    // The table follows DrawnChartKind's order: a kind's value is its index.
    const Captions& captions = ByKind[static_cast<std::size_t>(kind)];
    plot.xAxis->setLabel(ChartText(captions.x));
    plot.yAxis->setLabel(ChartText(captions.y));
    NameGraph(plot, ChartSeriesName, captions.series);
    // Called after the series is named, since the legend's width depends on that caption.
    FitLegendToItems(plot);
}

void DrawFrequencyDelayChart(QCustomPlot& plot, const FrequencyDelayChart& chart) {
    // Only graphs are cleared; the number lines survive as items and are set again below.
    plot.clearPlottables();
    plot.legend->setVisible(false);
    CaptionFrequencyDelayChart(plot);
    plot.yAxis->setRange(0, NumberAxisTop);
    SetTickCount(*plot.yAxis, 11);
    SetCycleAxis(plot, chart.cycles);
    ShowNumberLines(plot, chart);
    QCPGraph* points =
        AddGraph(plot, ChartSeriesName, QPen(Qt::red), QCPGraph::lsNone, Ellipses(Qt::red));
    SetSeries(*points, chart.points);
    plot.replot();
}

void DrawDelayHistogram(QCustomPlot& plot, const DelayHistogram& histogram,
                        const HistogramLook& look) {
    plot.clearPlottables();
    // The current delay line is an item that clearPlottables leaves, so it is removed before a new
    // one is added; without this, every draw would add another.
    RemoveLine(plot, QString::fromLatin1(CurrentDelayLineName));
    SetTickCount(*plot.yAxis, 11);
    SetTickCount(*plot.xAxis, 8);

    const ChartSeries counts = HistogramSeries(histogram);
    QCPGraph* series = AddGraph(plot, ChartSeriesName, QPen(Qt::black),
                                look.line ? QCPGraph::lsLine : QCPGraph::lsNone,
                                look.points ? BeadPoints() : Ellipses(Qt::red));
    SetSeries(*series, counts);

    const ChartSeries fitted = FittedCurveSeries(histogram.fit, look.staircase);
    QCPGraph* curve =
        AddGraph(plot, FittedCurveName, QPen(Qt::blue), QCPGraph::lsLine,
                 QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(Qt::blue), QBrush(Qt::blue), 3));
    SetSeries(*curve, fitted);
    // The value axis covers the highest of all the drawn series, so no curve is cut off at the
    // top.
    double highest = std::max(HighestValue(counts), HighestValue(fitted));
    if (look.fairCurve) {
        const ChartSeries fair = FairGapSeries(histogram);
        QCPGraph* fairCurve = AddGraph(plot, FairCurveName, QPen(Qt::darkGreen, 1, Qt::DashLine),
                                       QCPGraph::lsLine, QCPScatterStyle());
        SetSeries(*fairCurve, fair);
        highest = std::max(highest, HighestValue(fair));
    }
    QCPItemStraightLine* current =
        AddChartLine(plot, QString::fromLatin1(CurrentDelayLineName), Qt::red);
    PlaceLine(*current, Qt::Vertical, histogram.currentDelay);
    current->setVisible(true);

    // The fitted stretch and every gap seen; the rest is a horizontal pan away.
    plot.xAxis->setRange(0, std::min(HistogramCells, std::max(FitPoints, histogram.maxDelay + 10)));
    SetValueRange(*plot.yAxis, highest);
    CaptionDelayHistogram(plot);
    plot.legend->setVisible(true);
    plot.replot();
}

void DrawDrawnNumbersChart(QCustomPlot& plot, DrawnChartKind kind, const ChartSeries& series) {
    plot.clearPlottables();
    SetTickCount(*plot.yAxis, 11);
    SetTickCount(*plot.xAxis, 10);
    QCPGraph* graph = AddGraph(plot, ChartSeriesName, QPen(Qt::red, 1, Qt::SolidLine),
                               QCPGraph::lsLine, Ellipses(Qt::red));
    SetSeries(*graph, series);
    if (kind == DrawnChartKind::Numbers) {
        plot.xAxis->setRange(0, HighestNumber);
    } else if (!series.empty()) {
        graph->rescaleKeyAxis();
    }
    SetValueRange(*plot.yAxis, HighestValue(series));
    // The legend is moved before the captions, so that FitLegendToItems in
    // CaptionDrawnNumbersChart finds it in its own row.
    PlaceLegendAbove(plot);
    plot.legend->setVisible(true);
    CaptionDrawnNumbersChart(plot, kind);
    plot.replot();
}

QString ExportChart(QCustomPlot& plot, const QString& path, QSize size) {
    // The suffix is lowercased, so "Chart.PNG" is accepted too.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QLatin1String("png") && suffix != QLatin1String("pdf") &&
        suffix != QLatin1String("svg")) {
        return ChartText(QT_TRANSLATE_NOOP("ChartTexts", "Il file %1 non è PNG, PDF o SVG"))
            .arg(QDir::toNativeSeparators(path));
    }
    const QByteArray bytes = ChartPictureBytes(plot, suffix, size);
    if (bytes.isEmpty()) {
        return ChartText(QT_TRANSLATE_NOOP("ChartTexts", "Impossibile scrivere il file %1"))
            .arg(QDir::toNativeSeparators(path));
    }
    // The old picture stays whole until the new one is complete.
    if (const QString failure = WriteWholeFile(path, bytes); !failure.isEmpty()) {
        return ChartText(QT_TRANSLATE_NOOP("ChartTexts", "Errore con il file %1: %2"))
            .arg(QDir::toNativeSeparators(path), failure);
    }
    // An empty string means success; every failure returns a translated message with the path in
    // native form.
    return {};
}

}  // namespace radar
