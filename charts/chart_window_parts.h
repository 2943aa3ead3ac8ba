#pragma once

#include "chart_plot.h"
#include "ui/radar_dialog.h"

#include <QColor>
#include <QMenu>
#include <QPointF>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QCPItemStraightLine;
class QCustomPlot;
class QMouseEvent;

namespace radar {

class ClockStatusBar;
class RadarState;
class TPrintDlg;

// The crosshair of a chart window: two green lines following the mouse while
// enabled, and a marker line the user pins at the cursor. All are drawn
// before the series.
class ChartCursor {
  public:
    ChartCursor(QCustomPlot& plot, const QColor& markerColour);

    bool Enabled() const { return enabled_; }
    // Shows or hides the crosshair.
    void SetEnabled(bool enabled);
    // Moves the crosshair to the axis values under `pixel`, while enabled.
    void Follow(QPointF pixel);
    // Where the crosshair stands (its last position when disabled).
    double X() const { return x_; }
    double Y() const { return y_; }

    // The marker, pinned at `x` and shown; hidden; shown again where it was.
    void PutMarker(double x);
    void HideMarker();
    void ShowMarker();

    QCPItemStraightLine* VerticalLine() const { return vertical_; }
    QCPItemStraightLine* HorizontalLine() const { return horizontal_; }
    QCPItemStraightLine* Marker() const { return marker_; }

  private:
    QCustomPlot& plot_;
    QCPItemStraightLine* vertical_;
    QCPItemStraightLine* horizontal_;
    QCPItemStraightLine* marker_;
    bool enabled_ = true;
    double x_ = 0;
    double y_ = 0;
};

// While it lives, the plot's crosshair (the two lines following the mouse) is
// hidden, so a printout or an exported picture shows the chart alone; the
// pinned marker stays. Restores what it hid.
class CrosshairHidden {
  public:
    explicit CrosshairHidden(QCustomPlot& plot);
    ~CrosshairHidden();
    CrosshairHidden(const CrosshairHidden&) = delete;
    CrosshairHidden& operator=(const CrosshairHidden&) = delete;

  private:
    QCustomPlot& plot_;
    std::vector<QCPItemStraightLine*> hidden_;
};

// The context menu of a chart window: "Abilita cursore" (checkable, checked),
// "Metti marker", "Nascondi marker", "Vedi marker", "Stampa grafico", then the
// export actions, asking through `asker`. "Metti marker" and "Vedi marker"
// are enabled exactly while "Abilita cursore" is checked.
class ChartMenu : public QMenu {
  public:
    ChartMenu(QCustomPlot& plot, const ChartFileAsker& asker, QWidget* parent);

    QAction* EnableCursor() const { return enableCursor_; }
    QAction* PutMarker() const { return putMarker_; }
    QAction* HideMarker() const { return hideMarker_; }
    QAction* ShowMarker() const { return showMarker_; }
    QAction* Print() const { return print_; }
    // The export action for "pdf", "png" or "svg"; nullptr for another.
    QAction* Export(const QString& suffix) const;

    void ApplyTexts();

  private:
    QAction* AddAction(const char* name);
    void CursorToggled(bool enabled);

    QAction* enableCursor_;
    QAction* putMarker_;
    QAction* hideMarker_;
    QAction* showMarker_;
    QAction* print_;
};

// What the chart windows share: the plot with its crosshair and marker, the
// context menu, the status bar and printing through the chart-printing dialog.
class ChartWindow : public RadarDialog {
    Q_OBJECT

  public:
    // The status bar's panel for the cursor's and the computation's texts,
    // after the elapsed time.
    static constexpr int MessagePanel = 1;

    QCustomPlot* Plot() const { return plot_; }
    ChartMenu* Menu() const { return menu_; }
    ClockStatusBar* StatusBar() const { return statusBar_; }
    ChartCursor& Cursor() { return *cursor_; }

    // The dialog "Stampa grafico" prints through, when it is created later.
    void SetPrintDialog(TPrintDlg* printer) { printer_ = printer; }
    // Replaces the export file dialog, so a test can answer it.
    void SetExportFileAsker(ChartFileAsker asker) { askFileName_ = asker; }

  protected:
    enum class CursorUse { Driven, Idle };

    // `printer` may be null: "Stampa grafico" then does nothing.
    ChartWindow(RadarState& state, const QString& objectName, TPrintDlg* printer,
                QWidget* mainWindow, const QColor& markerColour, CursorUse use);
    ~ChartWindow() override;

    // The menu's texts and the status panel's text; the windows call it from
    // their ApplyTexts().
    void ApplyChartTexts();
    // Shows `text()` on the status panel now, and again in the new language
    // after a language switch.
    void ShowStatus(std::function<QString()> text);
    // After the crosshair followed the mouse.
    virtual void CursorMoved() {}

    RadarState& state_;

  private:
    void PlotMouseMove(QMouseEvent* event);
    void PrintPlot();

    TPrintDlg* printer_;
    ChartFileAsker askFileName_;
    QCustomPlot* plot_;
    ClockStatusBar* statusBar_;
    std::unique_ptr<ChartCursor> cursor_;
    ChartMenu* menu_;
    std::function<QString()> status_;
};

}  // namespace radar
