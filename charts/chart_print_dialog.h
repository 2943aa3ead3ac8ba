#pragma once

#include "chart_print_layout.h"
#include "ui/radar_dialog.h"

#include <QPicture>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QComboBox;
class QCustomPlot;
class QFrame;
class QLabel;
class QPrinter;
class QPushButton;
class QRubberBand;

namespace radar {

class RadarState;

// The chart picture on the page preview: shows the plot's vector picture
// stretched to its own size and lets the left mouse button move it, or resize
// its width (within 7 pixels of the right edge) or height (within 5 pixels of
// the bottom edge) keeping its aspect, inside the page shape.
class PrintPictureView : public QWidget {
    Q_OBJECT

  public:
    explicit PrintPictureView(QWidget* parent = nullptr);

    void SetPicture(const QPicture& picture, QSize pictureSize);
    // The page shape, in the parent's coordinates, the picture stays inside.
    void SetBounds(QRect page) { bounds_ = page; }

  Q_SIGNALS:
    // The user gave the picture new bounds (on releasing the mouse).
    void Placed(QRect geometry);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    enum class Drag { None, Move, Width, Height };
    Drag DragAt(QPoint local) const;
    QRect DraggedRect(QPoint parentPos) const;

    QPicture picture_;
    QSize pictureSize_;
    QRect bounds_;
    Drag drag_ = Drag::None;
    QPoint pressPos_;  // parent coordinates
    QRect startRect_;
    QRect dragRect_;
    double aspect_ = 1.0;
    QRubberBand* focus_ = nullptr;
};

// "Stampa Grafici": a page preview on which the chart's picture is placed,
// moved and resized before it is printed on one page. Created once; keeps
// its layout, fit choice and picture position between prints.
class TPrintDlg : public RadarDialog {
    Q_OBJECT

  public:
    explicit TPrintDlg(RadarState& state, QWidget* mainWindow = nullptr);
    ~TPrintDlg() override;

    // Prints `plot` after the user confirms with "Stampa"; with no printer,
    // says so and shows nothing. A print that cannot start says why, in a
    // message centred on the plot's window.
    void PrintChart(QCustomPlot& plot);

    // The printer the dialog prints on. Setting it to PDF output (with a file
    // name) makes it count as available even where the system has no printer.
    QPrinter& Printer() { return *printer_; }

    // The printer-setup step of "Stampante..."; returns whether it was
    // confirmed. By default the platform's print dialog.
    using PrinterSetup = std::function<bool(QPrinter& printer, QWidget* parent)>;
    void SetPrinterSetup(PrinterSetup setup) { printerSetup_ = std::move(setup); }

    // Whether the system has a printer; by default asks the platform.
    using PrinterCheck = std::function<bool()>;
    void SetPrinterCheck(PrinterCheck check) { printerCheck_ = std::move(check); }

    // The current preview state, for the windows' own checks.
    const PrintPageLayout& PageLayout() const { return layout_; }
    QSize PictureSize() const { return pictureSize_; }

  protected:
    void ApplyTexts() override;

  private:
    void BuildControls();
    bool PrinterAvailable() const;
    // "Stampa Grafici", followed by the printer's name (or "PDF") when it has one.
    QString Title() const;
    QSizeF PrinterPageSize() const;
    void LayOutPage();
    void PlacePictureOnPage();
    void RenderPreview();
    void FitChanged(int index);
    void SetUpPrinter();
    void PrintPicture();

    std::unique_ptr<QPrinter> printer_;
    PrinterSetup printerSetup_;
    PrinterCheck printerCheck_;

    QPointer<QCustomPlot> plot_;
    QSize pictureSize_;
    PrintPageLayout layout_;
    bool fitToPage_ = false;
    bool firstUse_ = true;

    QFrame* pageArea_ = nullptr;
    QWidget* pageShape_ = nullptr;
    PrintPictureView* picture_ = nullptr;
    QLabel* sizeLabel_ = nullptr;
    QComboBox* fitCombo_ = nullptr;
    QPushButton* printerButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

}  // namespace radar
