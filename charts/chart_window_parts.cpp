/*
 * Builds the interactive parts shared by chart windows: a crosshair and pinned marker drawn as
 * straight-line items on a QCustomPlot, a context menu with cursor, marker, print and export
 * actions, and the window that wires them together. The crosshair lines are created and looked up
 * under the names in CrosshairNames, which lets CrosshairHidden hide them around a print or export
 * and restore them afterwards. One table of export formats is used both to create the export
 * actions and to relabel them after a language switch. ChartWindow connects mouse movement and the
 * cursor and marker actions only for a driven cursor; an idle window switches the crosshair off.
 */
#include "chart_window_parts.h"

#include "chart_print_dialog.h"
#include "core/radar_state.h"
#include "ui/clock_status_bar.h"
#include "ui/message_dialog.h"

#include <qcustomplot.h>
#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMouseEvent>

#include <cmath>

namespace radar {

namespace {

// The dark green of the crosshair.
const QColor CrosshairColour(0, 128, 0);
// Index 0 is the vertical line and index 1 the horizontal one; CrosshairHidden finds both again
// through these names.
const QString CrosshairNames[] = {QStringLiteral("CursorVertical"),
                                  QStringLiteral("CursorHorizontal")};

// The caption is a translation key, resolved through ChartText each time the texts are applied.
// The action is identified only by its object name.
struct ExportFormat {
    const char* suffix;
    const char* name;     // the action's object name
    const char* caption;  // its text
    const char* filter;
};
// Order matters: ExportChartAsPdf uses the first entry.
constexpr ExportFormat ExportFormats[] = {
    {"pdf", "ExportPdf", QT_TRANSLATE_NOOP("ChartTexts", "Esporta PDF"), "PDF (*.pdf)"},
    {"png", "ExportPng", QT_TRANSLATE_NOOP("ChartTexts", "Esporta PNG"), "PNG (*.png)"},
    {"svg", "ExportSvg", QT_TRANSLATE_NOOP("ChartTexts", "Esporta SVG"), "SVG (*.svg)"},
};

// Two points at the same x, with y 0 and 1, define a vertical QCPItemStraightLine. The item is
// infinite, so the line spans the whole axis range whatever the y values.
void PlaceVertical(QCPItemStraightLine& line, double x) {
    line.point1->setCoords(x, 0);
    line.point2->setCoords(x, 1);
}

void PlaceHorizontal(QCPItemStraightLine& line, double y) {
    line.point1->setCoords(0, y);
    line.point2->setCoords(1, y);
}

// A name without the format's suffix gets it, so the file is what was chosen.
QString WithSuffix(const QString& path, const QString& suffix) {
    // Case is ignored, so "chart.PDF" is kept as it is, while "chart.pdf.bak" becomes
    // "chart.pdf.bak.pdf".
    return QFileInfo(path).suffix().compare(suffix, Qt::CaseInsensitive) == 0
               ? path
               : path + QLatin1Char('.') + suffix;
}

// An empty answer means the dialog was cancelled, and nothing is written. The crosshair is
// restored only when this function returns, so it stays hidden while any error message is shown.
// The export uses the plot widget's current size.
void ExportPlot(QCustomPlot& plot, ChartFileAsker asker, const ExportFormat& format) {
    const QString chosen =
        asker(plot.window(), ChartText(format.caption), QString::fromLatin1(format.filter));
    if (chosen.isEmpty()) {
        return;
    }
    const CrosshairHidden crosshair(plot);
    const QString error =
        ExportChart(plot, WithSuffix(chosen, QString::fromLatin1(format.suffix)), plot.size());
    if (!error.isEmpty()) {
        ShowMessageDialog(error, MessageKind::Error, MessageButton::Ok, 0, plot.window());
    }
}

// A named object with static lifetime, because the export lambdas hold the asker by reference and
// outlive the call that connects them.
const ChartFileAsker StandardAsker = AskChartFileName;

}  // namespace

QString AskChartFileName(QWidget* parent, const QString& caption, const QString& filter) {
    return QFileDialog::getSaveFileName(parent, caption, QString(), filter);
}

void AddExportActions(QMenu& menu, QCustomPlot& plot) {
    AddExportActions(menu, plot, StandardAsker);
}

// Each lambda captures `asker` by reference, so what it refers to must live as long as the
// actions. `format` points into the static table. The plot is the connection's context, so the
// connection ends with the plot. Actions start without text and are labelled by ApplyExportTexts,
// the same path a language switch takes.
void AddExportActions(QMenu& menu, QCustomPlot& plot, const ChartFileAsker& asker) {
    menu.addSeparator();
    for (const ExportFormat& format : ExportFormats) {
        QAction* action = menu.addAction(QString());
        action->setObjectName(QString::fromLatin1(format.name));
        QObject::connect(action, &QAction::triggered, &plot,
                         [&plot, &asker, &format] { ExportPlot(plot, asker, format); });
    }
    ApplyExportTexts(menu);
}

void ExportChartAsPdf(QCustomPlot& plot, ChartFileAsker asker) {
    ExportPlot(plot, asker, ExportFormats[0]);
}

// Finds actions by object name among the menu's children and skips any that are missing, so it can
// run on any menu.
void ApplyExportTexts(QMenu& menu) {
    for (const ExportFormat& format : ExportFormats) {
        if (auto* action = menu.findChild<QAction*>(QString::fromLatin1(format.name))) {
            action->setText(ChartText(format.caption));
        }
    }
}

// Only lines that exist and are currently visible are hidden and recorded. The destructor re-shows
// just those, so a crosshair the user had disabled stays hidden.
CrosshairHidden::CrosshairHidden(QCustomPlot& plot) : plot_(plot) {
    for (const QString& name : CrosshairNames) {
        QCPItemStraightLine* line = FindChartLine(plot, name);
        if (line != nullptr && line->visible()) {
            line->setVisible(false);
            hidden_.push_back(line);
        }
    }
}

// Queues a replot, so the restored lines appear on the next event-loop pass.
CrosshairHidden::~CrosshairHidden() {
    for (QCPItemStraightLine* line : hidden_) {
        line->setVisible(true);
    }
    plot_.replot(QCustomPlot::rpQueuedReplot);
}

// The lines are created in member declaration order. SetEnabled(true) shows the crosshair and
// queues a replot, but leaves the marker's visibility as AddChartLine set it.
ChartCursor::ChartCursor(QCustomPlot& plot, const QColor& markerColour)
    : plot_(plot),
      vertical_(AddChartLine(plot, CrosshairNames[0], CrosshairColour)),
      horizontal_(AddChartLine(plot, CrosshairNames[1], CrosshairColour)),
      marker_(AddChartLine(plot, QStringLiteral("Marker"), markerColour)) {
    PlaceVertical(*vertical_, 0);
    PlaceHorizontal(*horizontal_, 0);
    PlaceVertical(*marker_, 0);
    SetEnabled(true);
}

// Only the two crosshair lines follow `enabled`; the marker is handled separately.
void ChartCursor::SetEnabled(bool enabled) {
    enabled_ = enabled;
    vertical_->setVisible(enabled);
    horizontal_->setVisible(enabled);
    plot_.replot(QCustomPlot::rpQueuedReplot);
}

// Uses the plot's primary axes. While disabled, x_ and y_ keep their last values, which PutMarker
// later reads through X().
void ChartCursor::Follow(QPointF pixel) {
    if (!enabled_) {
        return;
    }
    x_ = plot_.xAxis->pixelToCoord(pixel.x());
    y_ = plot_.yAxis->pixelToCoord(pixel.y());
    PlaceVertical(*vertical_, x_);
    PlaceHorizontal(*horizontal_, y_);
    plot_.replot(QCustomPlot::rpQueuedReplot);
}

// The line is moved before ShowMarker queues its replot, so the marker appears at its new place.
void ChartCursor::PutMarker(double x) {
    PlaceVertical(*marker_, x);
    ShowMarker();
}

void ChartCursor::HideMarker() {
    marker_->setVisible(false);
    plot_.replot(QCustomPlot::rpQueuedReplot);
}

void ChartCursor::ShowMarker() {
    marker_->setVisible(true);
    plot_.replot(QCustomPlot::rpQueuedReplot);
}

// Members are initialised in declaration order, and that order fixes the action order in the menu.
// The export actions follow after a separator.
ChartMenu::ChartMenu(QCustomPlot& plot, const ChartFileAsker& asker, QWidget* parent)
    : QMenu(parent),
      enableCursor_(AddAction("EnableCursor")),
      putMarker_(AddAction("PutMarker")),
      hideMarker_(AddAction("HideMarker")),
      showMarker_(AddAction("ShowMarker")),
      print_(AddAction("PrintChart")) {
    setObjectName(QStringLiteral("ChartMenu"));
    enableCursor_->setCheckable(true);
    enableCursor_->setChecked(true);
    // This connection handles only the menu's own enabling of marker actions; ChartWindow connects
    // the same signal to the cursor separately.
    connect(enableCursor_, &QAction::toggled, this, [this](bool on) { CursorToggled(on); });
    AddExportActions(*this, plot, asker);
    ApplyTexts();
}

QAction* ChartMenu::AddAction(const char* name) {
    QAction* action = addAction(QString());
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// The suffix must match exactly, including case: "pdf" finds the action, "PDF" returns nullptr.
QAction* ChartMenu::Export(const QString& suffix) const {
    for (const ExportFormat& format : ExportFormats) {
        if (suffix == QLatin1String(format.suffix)) {
            return findChild<QAction*>(QString::fromLatin1(format.name));
        }
    }
    return nullptr;
}

void ChartMenu::ApplyTexts() {
    enableCursor_->setText(ChartText(QT_TRANSLATE_NOOP("ChartTexts", "Abilita cursore")));
    putMarker_->setText(ChartText(QT_TRANSLATE_NOOP("ChartTexts", "Metti marker")));
    hideMarker_->setText(ChartText(QT_TRANSLATE_NOOP("ChartTexts", "Nascondi marker")));
    showMarker_->setText(ChartText(QT_TRANSLATE_NOOP("ChartTexts", "Vedi marker")));
    print_->setText(ChartText(QT_TRANSLATE_NOOP("ChartTexts", "Stampa grafico")));
    ApplyExportTexts(*this);
}

// "Nascondi marker" is left enabled, so a marker can still be hidden with the cursor off. Nothing
// runs at construction, so all actions start enabled.
void ChartMenu::CursorToggled(bool enabled) {
    putMarker_->setEnabled(enabled);
    showMarker_->setEnabled(enabled);
}

// `askFileName_` starts as the standard save dialog, and `printer` may be null.
ChartWindow::ChartWindow(RadarState& state, const QString& objectName, TPrintDlg* printer,
                         QWidget* mainWindow, const QColor& markerColour, CursorUse use)
    : RadarDialog(state.SettingsFile(), objectName, mainWindow),
      state_(state),
      printer_(printer),
      askFileName_(AskChartFileName),
      plot_(new QCustomPlot(this)),
      statusBar_(new ClockStatusBar(this)) {
    plot_->setObjectName(QStringLiteral("Plot"));
    plot_->setMouseTracking(true);
    plot_->setContextMenuPolicy(Qt::CustomContextMenu);
    StylePlot(*plot_);
    // The cursor must exist before the connections below that call it.
    cursor_ = std::make_unique<ChartCursor>(*plot_, markerColour);
    // The menu keeps a reference to askFileName_, so a later SetExportFileAsker also changes the
    // dialog used by the export actions that already exist.
    menu_ = new ChartMenu(*plot_, askFileName_, this);
    connect(plot_, &QWidget::customContextMenuRequested, this,
            [this](QPoint at) { menu_->popup(plot_->mapToGlobal(at)); });
    connect(menu_->Print(), &QAction::triggered, this, &ChartWindow::PrintPlot);
    // An idle window switches the crosshair off and returns before the mouse and marker
    // connections are made. Its cursor and marker actions then change only the menu, never the
    // plot.
    if (use == CursorUse::Idle) {
        cursor_->SetEnabled(false);
        return;
    }
    connect(plot_, &QCustomPlot::mouseMove, this, &ChartWindow::PlotMouseMove);
    connect(menu_->EnableCursor(), &QAction::toggled, this,
            [this](bool on) { cursor_->SetEnabled(on); });
    connect(menu_->PutMarker(), &QAction::triggered, this,
            [this] { cursor_->PutMarker(std::round(cursor_->X())); });
    connect(menu_->HideMarker(), &QAction::triggered, this, [this] { cursor_->HideMarker(); });
    connect(menu_->ShowMarker(), &QAction::triggered, this, [this] { cursor_->ShowMarker(); });
}

ChartWindow::~ChartWindow() = default;

// The stored function is called again, so the status text comes out in the current language.
void ChartWindow::ApplyChartTexts() {
    menu_->ApplyTexts();
    if (status_) {
        statusBar_->setPanelText(MessagePanel, status_());
    }
}

void ChartWindow::ShowStatus(std::function<QString()> text) {
    status_ = std::move(text);
    statusBar_->setPanelText(MessagePanel, status_());
}

void ChartWindow::PlotMouseMove(QMouseEvent* event) {
    cursor_->Follow(event->position());
    // Runs even while the crosshair is disabled, because Follow simply returns early then.
    CursorMoved();
}

// A null printer makes the action do nothing. Otherwise the crosshair is hidden for the whole
// PrintChart call and restored when `crosshair` leaves scope.
void ChartWindow::PrintPlot() {
    if (printer_ != nullptr) {
        // Hidden over the preview and the printout alike.
        const CrosshairHidden crosshair(*plot_);
        printer_->PrintChart(*plot_);
    }
}

}  // namespace radar
