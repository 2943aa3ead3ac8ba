/*
 * Shows a chart's plot on a scaled page preview, lets the user move and size it with the mouse,
 * and prints it as vectors on one page. TPrintDlg::PrintChart is the entry point: it takes the
 * plot, lays the page out on first use or when the picture's shape changes, and renders a QPicture
 * into the PrintPictureView. On "Stampa" it calls PrintPicture, which maps the view's geometry
 * from the preview page to the printer page. Preview and print both draw through PaintPlot at the
 * same drawing size, so what is placed is what prints. Printer setup and the printer check go
 * through replaceable functions.
 */
#include "chart_print_dialog.h"

#include "core/radar_state.h"
#include "ui/message_dialog.h"
#include "ui/print_preview_window.h"
#include "chart_plot.h"

#include <qcustomplot.h>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRubberBand>

namespace radar {

namespace {

// The dialog's fixed client size: the page area on the left and an 8-pixel gap and a button column
// on the right (473 + 8 = 481, and 481 + 103 = 584, leaving 8 pixels to the edge).
constexpr QSize ClientSize(592, 373);
constexpr QRect PageAreaRect(0, 0, 473, 373);
constexpr int SideLeft = 481;
constexpr int SideWidth = 103;
// The side controls step down in units of this height; each control sits two rows below the
// previous one.
constexpr int RowHeight = 25;
// How near the picture's right or bottom edge a press resizes it.
constexpr int WidthGrip = 7;
constexpr int HeightGrip = 5;
// Painting on a printer of high resolution would scale the plot's fonts twice;
// it paints at screen resolution and the painter scales to the target instead.
constexpr int PrintResolution = 96;

// Indexes of the fit combo's items; BuildControls adds them in this order and ApplyTexts names
// them by these values.
enum FitChoice { FitOriginal = 0, FitToPage = 1 };

// Runs the platform print dialog modally on `printer`; the dialog writes the user's choices into
// it, and only an accept counts as confirmed.
bool PlatformPrinterSetup(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool SystemHasPrinter() {
    return !QPrinterInfo::availablePrinters().isEmpty();
}

// PDF output counts as printing to a file only once a file name is set; a PDF format without a
// name falls back to the system printer check.
bool PrintsToFile(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

// The plot drawn as vectors into `painter`'s rectangle `target`, from a
// drawing of `size` pixels.
void PaintPlot(QCustomPlot& plot, QCPPainter& painter, QRect target, QSize size) {
    // Vectorized, uncached painting keeps the plot as vector output in both the QPicture and the
    // printer instead of a cached pixmap.
    painter.setMode(QCPPainter::pmVectorized);
    painter.setMode(QCPPainter::pmNoCaching);
    // Translate first, then scale, so the drawing's origin lands on the target's top-left corner
    // and a drawing of `size` exactly fills `target`.
    painter.translate(target.topLeft());
    painter.scale(double(target.width()) / size.width(), double(target.height()) / size.height());
    plot.toPainter(&painter, size.width(), size.height());
}

}  // namespace

PrintPictureView::PrintPictureView(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    // The rubber band is a child of the parent, not of this view, so during a drag it can show the
    // new rectangle in the parent's coordinates, even outside the view's current geometry.
    focus_ = new QRubberBand(QRubberBand::Rectangle, parent);
    focus_->setObjectName(QStringLiteral("PictureFocus"));
    focus_->hide();
}

void PrintPictureView::SetPicture(const QPicture& picture, QSize pictureSize) {
    picture_ = picture;
    pictureSize_ = pictureSize;
    update();
}

void PrintPictureView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // Before the first SetPicture the size is empty; returning here also keeps the scale below
    // from dividing by zero.
    if (pictureSize_.isEmpty()) {
        return;
    }
    painter.scale(double(width()) / pictureSize_.width(), double(height()) / pictureSize_.height());
    painter.drawPicture(0, 0, picture_);
}

PrintPictureView::Drag PrintPictureView::DragAt(QPoint local) const {
    // The width grip is tested first, so a press in the bottom-right corner resizes the width.
    if (local.x() >= width() - WidthGrip) {
        return Drag::Width;
    }
    if (local.y() >= height() - HeightGrip) {
        return Drag::Height;
    }
    return Drag::Move;
}

QRect PrintPictureView::DraggedRect(QPoint parentPos) const {
    const QPoint delta = parentPos - pressPos_;
    switch (drag_) {
        case Drag::Move:
            // The offset is measured from the current drag rectangle to the start position plus
            // the mouse's travel. For example, a start at (10, 10) and a travel of (5, 3) ask for
            // (15, 13), whatever clamping the last move applied.
            return MovedPicture(dragRect_, startRect_.topLeft() + delta - dragRect_.topLeft(),
                                bounds_);
        case Drag::Width:
            // The requested right edge is x + width (one past QRect::right()), moved by the
            // horizontal travel; the height follows from the aspect taken at the press.
            return ResizedPictureWidth(dragRect_, startRect_.x() + startRect_.width() + delta.x(),
                                       aspect_, bounds_);
        case Drag::Height:
            return ResizedPictureHeight(dragRect_, startRect_.y() + startRect_.height() + delta.y(),
                                        aspect_, bounds_);
        case Drag::None:
            break;
    }
    return dragRect_;
}

void PrintPictureView::mousePressEvent(QMouseEvent* event) {
    // Only a plain left press starts a drag; a zero height is refused because the aspect below
    // divides by it.
    if (event->button() != Qt::LeftButton || event->modifiers() != Qt::NoModifier ||
        height() <= 0) {
        QWidget::mousePressEvent(event);
        return;
    }
    drag_ = DragAt(event->position().toPoint());
    pressPos_ = mapToParent(event->position().toPoint());
    // Both rectangles start as the view's geometry: startRect_ stays fixed as the reference for
    // the drag, while dragRect_ follows the mouse.
    startRect_ = dragRect_ = geometry();
    aspect_ = double(width()) / height();
    focus_->setGeometry(dragRect_);
    focus_->show();
    focus_->raise();
}

void PrintPictureView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint local = event->position().toPoint();
    // Without a drag, a move only sets the cursor that shows what a press here would do.
    if (drag_ == Drag::None) {
        switch (DragAt(local)) {
            case Drag::Width:
                setCursor(Qt::SizeHorCursor);
                break;
            case Drag::Height:
                setCursor(Qt::SizeVerCursor);
                break;
            default:
                unsetCursor();
        }
        return;
    }
    dragRect_ = DraggedRect(mapToParent(local));
    focus_->setGeometry(dragRect_);
}

void PrintPictureView::mouseReleaseEvent(QMouseEvent* event) {
    if (drag_ == Drag::None || event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // The view takes the dragged rectangle only on release; during the drag only the rubber band
    // moves.
    drag_ = Drag::None;
    focus_->hide();
    setGeometry(dragRect_);
    Q_EMIT Placed(dragRect_);
}

// The printer starts in high resolution. Setup and the printer check default to the platform and
// can be replaced through SetPrinterSetup and SetPrinterCheck.
TPrintDlg::TPrintDlg(RadarState& state, QWidget* mainWindow)
    : RadarDialog(state.SettingsFile(), QStringLiteral("PrintDlg"), mainWindow),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      printerSetup_(PlatformPrinterSetup),
      printerCheck_(SystemHasPrinter) {
    BuildControls();
    ApplyTexts();
    KeepPlacement();
}

TPrintDlg::~TPrintDlg() = default;

void TPrintDlg::BuildControls() {
    setFixedSize(ClientSize);
    pageArea_ = new QFrame(this);
    pageArea_->setObjectName(QStringLiteral("PageArea"));
    pageArea_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pageArea_->setGeometry(PageAreaRect);

    pageShape_ = new QWidget(pageArea_);
    pageShape_->setObjectName(QStringLiteral("PageShape"));
    pageShape_->setAutoFillBackground(true);
    QPalette white = pageShape_->palette();
    white.setColor(QPalette::Window, Qt::white);
    pageShape_->setPalette(white);

    picture_ = new PrintPictureView(pageArea_);
    picture_->setObjectName(QStringLiteral("Picture"));
    picture_->raise();

    int y = 8;
    sizeLabel_ = new QLabel(this);
    sizeLabel_->setObjectName(QStringLiteral("SizeLabel"));
    // Two lines, so the caption fits the narrow column in either language.
    sizeLabel_->setWordWrap(true);
    sizeLabel_->setGeometry(SideLeft, y, SideWidth, 2 * RowHeight);
    fitCombo_ = new QComboBox(this);
    fitCombo_->setObjectName(QStringLiteral("FitCombo"));
    fitCombo_->setGeometry(SideLeft, y += 2 * RowHeight, SideWidth, RowHeight);
    // Two empty items are placeholders so that ApplyTexts can set their texts by index. They are
    // added before the connect, so selecting the first item does not call FitChanged.
    fitCombo_->addItems({QString(), QString()});
    connect(fitCombo_, &QComboBox::currentIndexChanged, this, &TPrintDlg::FitChanged);

    const auto addButton = [this, &y](const char* name) {
        auto* button = new QPushButton(this);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(SideLeft, y += 2 * RowHeight, SideWidth, RowHeight);
        return button;
    };
    printerButton_ = addButton("PrinterButton");
    printButton_ = addButton("PrintButton");
    closeButton_ = addButton("CloseButton");
    printButton_->setDefault(true);
    connect(printerButton_, &QPushButton::clicked, this, &TPrintDlg::SetUpPrinter);
    // Accepting ends exec() in PrintChart with Accepted, which leads to PrintPicture.
    connect(printButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);
}

void TPrintDlg::ApplyTexts() {
    setWindowTitle(Title());
    sizeLabel_->setText(tr("Imposta dimensione..."));
    fitCombo_->setItemText(FitOriginal, tr("Originale"));
    fitCombo_->setItemText(FitToPage, tr("Adatta alla pagina"));
    printerButton_->setText(tr("Stampante..."));
    printButton_->setText(tr("Stampa"));
    closeButton_->setText(tr("Chiudi"));
}

bool TPrintDlg::PrinterAvailable() const {
    return PrintsToFile(*printer_) || printerCheck_();
}

QString TPrintDlg::Title() const {
    const QString printer =
        PrintsToFile(*printer_) ? QStringLiteral("PDF") : printer_->printerName();
    return printer.isEmpty() ? tr("Stampa Grafici")
                             : QStringLiteral("%1 - %2").arg(tr("Stampa Grafici"), printer);
}

QSizeF TPrintDlg::PrinterPageSize() const {
    // The printable area in points, used both for the preview's page shape and to detect a change
    // of paper.
    return printer_->pageLayout().paintRect(QPageLayout::Point).size();
}

void TPrintDlg::LayOutPage() {
    layout_ = LayOutPrintPage(pageArea_->size(), PrinterPageSize());
    pageShape_->setGeometry(layout_.page);
    // The picture's drag bounds follow the page shape.
    picture_->SetBounds(layout_.page);
}

void TPrintDlg::PlacePictureOnPage() {
    picture_->setGeometry(PlacePicture(layout_, pictureSize_, fitToPage_));
}

void TPrintDlg::RenderPreview() {
    // plot_ is a QPointer, so it is also null once the plot has been destroyed.
    if (plot_ == nullptr) {
        return;
    }
    const QSize size = PreviewPictureSize(pictureSize_, layout_, fitToPage_);
    QPicture picture;
    QCPPainter painter(&picture);
    PaintPlot(*plot_, painter, QRect(QPoint(0, 0), size), size);
    painter.end();
    picture_->SetPicture(picture, size);
}

void TPrintDlg::PrintChart(QCustomPlot& plot) {
    // With nowhere to print, the chart can still go to a file.
    if (!PrinterAvailable()) {
        if (OfferPdfWithoutPrinter(plot.window())) {
            ExportChartAsPdf(plot);
        }
        return;
    }
    plot_ = &plot;
    setWindowTitle(Title());
    const QSize previous = pictureSize_;
    // The orientation follows the first chart's shape only. Later prints keep the user's choice
    // and the previous placement unless the aspect changed while not fitting to the page.
    pictureSize_ = EnlargedPictureSize(plot.size());
    if (firstUse_) {
        printer_->setPageOrientation(pictureSize_.width() > pictureSize_.height()
                                         ? QPageLayout::Landscape
                                         : QPageLayout::Portrait);
    }
    if (firstUse_ || (!fitToPage_ && AspectChanged(previous, pictureSize_))) {
        LayOutPage();
        PlacePictureOnPage();
        firstUse_ = false;
    }
    // The preview is rendered on every call, because the plot's content may have changed since the
    // last print.
    RenderPreview();
    if (exec() == QDialog::Accepted) {
        PrintPicture();
    }
}

void TPrintDlg::FitChanged(int index) {
    fitToPage_ = index == FitToPage;
    // Before the first PrintChart nothing has been laid out, so only the choice is stored.
    if (!firstUse_) {
        PlacePictureOnPage();
        RenderPreview();
    }
}

void TPrintDlg::SetUpPrinter() {
    const QSizeF before = PrinterPageSize();
    if (!printerSetup_(*printer_, this)) {
        return;
    }
    setWindowTitle(Title());
    LayOutPage();
    const QSizeF after = PrinterPageSize();
    // The picture is placed again only when both the width and the height of the printable area
    // changed, as on a switch of orientation.
    if (!qFuzzyCompare(before.width(), after.width()) &&
        !qFuzzyCompare(before.height(), after.height())) {
        PlacePictureOnPage();
        if (fitToPage_) {
            RenderPreview();
        }
    }
}

void TPrintDlg::PrintPicture() {
    if (plot_ == nullptr) {
        return;
    }
    // Together with PaintPlot's scaling, the plot is drawn at screen size and the painter maps it
    // onto the page. The target keeps the picture's position and size relative to the preview
    // page.
    printer_->setResolution(PrintResolution);
    const QSize page = printer_->pageLayout().paintRectPixels(PrintResolution).size();
    const QRect target = MapToPrinterPage(picture_->geometry(), layout_.page, page);
    QCPPainter painter;
    if (!painter.begin(printer_.get())) {
        // The message names the output file when printing to PDF, otherwise the printer.
        const QString why =
            PrintsToFile(*printer_)
                ? tr("Impossibile avviare la stampa: il file %1 non può essere scritto.")
                      .arg(QDir::toNativeSeparators(printer_->outputFileName()))
                : tr("Impossibile avviare la stampa: la stampante %1 non accetta il lavoro.")
                      .arg(printer_->printerName());
        ShowMessageDialog(why, MessageKind::Error, MessageButton::Ok, 0, plot_->window());
        return;
    }
    PaintPlot(*plot_, painter, target, PreviewPictureSize(pictureSize_, layout_, fitToPage_));
    painter.end();
}

}  // namespace radar
