#pragma once

#include "ui/print_job.h"

#include <QDialog>

#include <functional>

class QAction;
class QMenu;
class QPrinter;
class QScrollArea;
class QToolBar;
class QToolButton;

namespace radar {

class ClockStatusBar;
class PrintPageView;

enum class PreviewZoomMode { WholePage, PageWidth, Percent };

// The preview's zoom: a mode, and the percentage the page is shown at (in the
// fitting modes, the one the fit came to).
struct PreviewZoom {
    PreviewZoomMode mode = PreviewZoomMode::WholePage;
    int percent = 100;
    bool operator==(const PreviewZoom&) const = default;
};

inline constexpr int SmallestPreviewZoom = 25;
inline constexpr int LargestPreviewZoom = 400;

// The zoom after a click with `button` on the page: the right or middle
// button halves it down to 25 %, the left one doubles it up to 400 %, or
// shows the whole page at 100 %.
PreviewZoom ZoomAfterClick(const PreviewZoom& zoom, Qt::MouseButton button);

// The print button's tool tip and status text for the printer `printerName`;
// empty when there is no printer.
struct PrintButtonHint {
    QString toolTip;
    QString statusTip;
};
PrintButtonHint PrintButtonHintFor(const QString& printerName);

// Whether a print on `printer` has nowhere to go: it prints through the
// system, which has no printer, or to a PDF file not named.
bool NoPrinterFor(const QPrinter& printer);
// Says that there is no printer and offers a PDF file instead; true when the
// user takes the offer.
bool OfferPdfWithoutPrinter(QWidget* parent);

// The preview window's size on a screen whose free area is `available`:
// nine tenths of it each way, room for a page to be read whole.
QSize PreviewWindowSize(const QSize& available);

// The print preview: the job's pages one at a time, the page tools, zoom,
// printing and the export to PDF.
class TFormPrintPreview : public QDialog {
    Q_OBJECT

  public:
    // Asks for a file name starting in `folder`; empty when the user cancels.
    using FileNameAsker = std::function<QString(QWidget* parent, const QString& caption,
                                                const QString& folder, const QString& filter)>;

    explicit TFormPrintPreview(QWidget* owner = nullptr);
    ~TFormPrintPreview() override;

    // Shows the job's pages on `printer`'s paper modally, over most of the
    // screen of `over`, centred on it when given.
    void ShowJob(const PrintJob& job, QPrinter& printer, QWidget* over);
    // What ShowJob does before it shows the window.
    void PrepareJob(const PrintJob& job, QPrinter& printer, QWidget* over);

    int currentPage() const { return page_; }
    int pageCount() const { return layout_.PageCount(); }
    PreviewZoom zoom() const { return zoom_; }
    void setZoom(const PreviewZoom& zoom);
    const PrintLayout& layout() const { return layout_; }

    // Where the PDF export starts, and how it asks for the file name.
    void setExportFolder(const QString& folder) { exportFolder_ = folder; }
    void setSaveFileNameAsker(FileNameAsker asker);

    void FirstPage();
    void PreviousPage();
    void NextPage();
    void LastPage();
    void PrintAll();
    void ExportPdf();
    // A click with `button` on the page.
    void ClickPage(Qt::MouseButton button);

  protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildTools();
    void ApplyTexts();
    void GoToPage(int page);
    void ShowZoom();
    int FittingPercent(PreviewZoomMode mode) const;
    void UpdatePrintHint();
    void ShowHint(const QString& hint);

    PrintJob job_;
    QPrinter* printer_ = nullptr;
    PrintLayout layout_;
    int page_ = 1;
    PreviewZoom zoom_;
    QString exportFolder_;
    FileNameAsker askSaveFileName_;

    QToolBar* toolBar_ = nullptr;
    QAction* firstAction_ = nullptr;
    QAction* previousAction_ = nullptr;
    QAction* nextAction_ = nullptr;
    QAction* lastAction_ = nullptr;
    QToolButton* zoomButton_ = nullptr;
    QMenu* zoomMenu_ = nullptr;
    QAction* printAction_ = nullptr;
    QAction* exportAction_ = nullptr;
    QAction* closeAction_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    PrintPageView* view_ = nullptr;
    ClockStatusBar* statusBar_ = nullptr;
};

}  // namespace radar
