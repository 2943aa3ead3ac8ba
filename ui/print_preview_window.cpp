/*
 * Shows a print job one page at a time in a modal dialog and lets the user print it or export it
 * as a PDF. PrepareJob copies the job, keeps a pointer to the caller's printer, lays the job out
 * once for that printer, sizes the window, picks the whole-page zoom and shows page 1; ShowJob
 * then runs the dialog. Page tools, zoom choices, clicks on the page and viewport resizes all end
 * in ShowZoom. ShowZoom hands the page widget pointers to the dialog's own job_ and layout_ along
 * with a scale built from the zoom percent, the screen's DPI and the printer's DPI. Printing and
 * exporting reuse the stored job, and when there is nowhere to print, the user is offered a PDF
 * instead.
 */
#include "print_preview_window.h"

#include "ui/busy_cursor.h"
#include "ui/clock_status_bar.h"
#include "ui/message_dialog.h"
#include "ui/window_placement.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace radar {

namespace {

// Blank space around the page inside the preview.
constexpr int PageMargin = 8;

// The screen's logical DPI turns paper inches into on-screen pixels at 100%; without a primary
// screen 96 is assumed.
qreal ScreenDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->logicalDotsPerInchX() : 96.0;
}

// The default asker, which setSaveFileNameAsker restores when given an empty function.
QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& folder,
                        const QString& filter) {
    return QFileDialog::getSaveFileName(parent, caption, folder, filter);
}

// QFileInfo takes the suffix after the last dot, so "report" becomes "report.pdf" while
// "report.txt" is kept unchanged.
QString WithPdfSuffix(const QString& path) {
    return QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".pdf") : path;
}

// The printer a print would go to: the chosen one, else the system's default
// when printing natively.
QString PrinterNameOf(const QPrinter& printer) {
    if (!printer.printerName().isEmpty()) {
        return printer.printerName();
    }
    if (printer.outputFormat() == QPrinter::NativeFormat) {
        return QPrinterInfo::defaultPrinterName();
    }
    // An empty name makes PrintButtonHintFor return an empty hint, and the print tool then falls
    // back to its own text.
    return {};
}

}  // namespace

// One page of the job, painted at the preview's scale.
class PrintPageView : public QWidget {
  public:
    // Background filling is off because paintEvent paints the whole rectangle white itself.
    explicit PrintPageView(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("PageView"));
        setAutoFillBackground(false);
    }

    // Only pointers are kept, so the job and layout must outlive later paints. The widget's fixed
    // size is the paper size times the scale, rounded up: A4 at 600 dpi (4961x7016) at scale 0.16
    // gives 794x1123, and the scroll area scrolls when this is larger than its viewport.
    void Show(const PrintJob* job, const PrintLayout* layout, int page, qreal scale) {
        job_ = job;
        layout_ = layout;
        page_ = page;
        scale_ = scale;
        const QSizeF paper = layout_->geometry.paperSize * scale_;
        setFixedSize(QSize(int(std::ceil(paper.width())), int(std::ceil(paper.height()))));
        update();
    }

    // Set by the dialog and called on every mouse press with the button pressed.
    std::function<void(Qt::MouseButton)> onClick;

  protected:
    // Painting starts with white even before a job arrives. Scaling the painter lets
    // PaintPrintPage work in the layout's device units, and each paint expands the macros with the
    // current date and time.
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (job_ == nullptr || layout_ == nullptr) {
            return;
        }
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(scale_, scale_);
        PaintPrintPage(painter, *job_, *layout_, page_);
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (onClick) {
            onClick(event->button());
        }
    }

  private:
    // Not owned; they point into the dialog.
    const PrintJob* job_ = nullptr;
    const PrintLayout* layout_ = nullptr;
    int page_ = 1;
    qreal scale_ = 1;
};

// A left click on the whole-page view jumps to 100%; otherwise a left click doubles the stored
// percent up to LargestPreviewZoom, so 100 -> 200 -> 400. Right and middle clicks halve it with
// integer division down to SmallestPreviewZoom, so 37 -> 18. A fitting mode already holds its
// fitted percent, which is what gets doubled or halved, and other buttons leave the zoom
// unchanged.
PreviewZoom ZoomAfterClick(const PreviewZoom& zoom, Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            if (zoom.mode == PreviewZoomMode::WholePage) {
                return {PreviewZoomMode::Percent, 100};
            }
            return {PreviewZoomMode::Percent, std::min(LargestPreviewZoom, zoom.percent * 2)};
        case Qt::RightButton:
        case Qt::MiddleButton:
            return {PreviewZoomMode::Percent, std::max(SmallestPreviewZoom, zoom.percent / 2)};
        default:
            break;
    }
    return zoom;
}

// Nine tenths of the available area, so 1920x1040 becomes 1728x936.
QSize PreviewWindowSize(const QSize& available) {
    return available * 9 / 10;
}

// With no printer name there is no hint, and UpdatePrintHint uses the action's text as the tooltip
// instead.
PrintButtonHint PrintButtonHintFor(const QString& printerName) {
    if (printerName.isEmpty()) {
        return {};
    }
    return {TFormPrintPreview::tr("Stampa (") + printerName + QLatin1Char(')'),
            TFormPrintPreview::tr("Stampa il documento su ") + printerName};
}

// BuildTools must run before ApplyTexts, which sets the texts of the actions it creates. The
// 640x480 size holds only until PrepareJob sizes the window to the screen.
TFormPrintPreview::TFormPrintPreview(QWidget* owner)
    : QDialog(owner), askSaveFileName_(AskSaveFileName) {
    setObjectName(QStringLiteral("FormPrintPreview"));
    setModal(true);
    BuildTools();
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("PreviewArea"));
    scroll_->setAlignment(Qt::AlignCenter);
    scroll_->setBackgroundRole(QPalette::Dark);
    view_ = new PrintPageView(scroll_);
    view_->onClick = [this](Qt::MouseButton button) { ClickPage(button); };
    scroll_->setWidget(view_);
    // The fitting zooms follow the room the page has, which is known only once
    // the scroll area itself has been laid out.
    scroll_->viewport()->installEventFilter(this);
    statusBar_ = new ClockStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("StatusBar"));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(toolBar_);
    column->addWidget(scroll_, 1);
    column->addWidget(statusBar_);
    ApplyTexts();
    resize(640, 480);
}

TFormPrintPreview::~TFormPrintPreview() = default;

void TFormPrintPreview::BuildTools() {
    toolBar_ = new QToolBar(this);
    toolBar_->setObjectName(QStringLiteral("PreviewToolBar"));
    // Each page tool shows its status tip in the first status panel while hovered.
    const auto addAction = [this](const char* name, void (TFormPrintPreview::*handler)()) {
        auto* action = toolBar_->addAction(QString());
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
        connect(action, &QAction::hovered, this, [this, action] { ShowHint(action->statusTip()); });
        return action;
    };
    firstAction_ = addAction("FirstAction", &TFormPrintPreview::FirstPage);
    previousAction_ = addAction("PreviousAction", &TFormPrintPreview::PreviousPage);
    nextAction_ = addAction("NextAction", &TFormPrintPreview::NextPage);
    lastAction_ = addAction("LastAction", &TFormPrintPreview::LastPage);
    toolBar_->addSeparator();

    zoomMenu_ = new QMenu(this);
    zoomMenu_->setObjectName(QStringLiteral("ZoomMenu"));
    // ApplyTexts names the zoom actions by position, so the order added here must match its text
    // list.
    const auto addZoom = [this](const PreviewZoom& zoom) {
        auto* action = zoomMenu_->addAction(QString());
        connect(action, &QAction::triggered, this, [this, zoom] { setZoom(zoom); });
    };
    addZoom({PreviewZoomMode::WholePage, 100});
    addZoom({PreviewZoomMode::PageWidth, 100});
    for (int percent : {25, 50, 100, 200, 400}) {
        addZoom({PreviewZoomMode::Percent, percent});
    }
    // The main part of the button goes straight to the whole-page view, and its arrow opens the
    // zoom menu.
    zoomButton_ = new QToolButton(this);
    zoomButton_->setObjectName(QStringLiteral("ZoomButton"));
    zoomButton_->setPopupMode(QToolButton::MenuButtonPopup);
    zoomButton_->setMenu(zoomMenu_);
    connect(zoomButton_, &QToolButton::clicked, this, [this] {
        setZoom({PreviewZoomMode::WholePage, 100});
    });
    toolBar_->addWidget(zoomButton_);
    toolBar_->addSeparator();

    printAction_ = addAction("PrintAction", &TFormPrintPreview::PrintAll);
    printAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    exportAction_ = addAction("ExportPdfAction", &TFormPrintPreview::ExportPdf);
    toolBar_->addSeparator();
    closeAction_ = toolBar_->addAction(QString());
    closeAction_->setObjectName(QStringLiteral("CloseAction"));
    connect(closeAction_, &QAction::triggered, this, &QDialog::reject);
    // Each page tool and closing have an Alt key of their own, the same in
    // every language (a tool bar button has no underlined letter to press).
    const std::pair<QAction*, Qt::Key> altKeys[] = {{firstAction_, Qt::Key_F},
                                                    {previousAction_, Qt::Key_P},
                                                    {nextAction_, Qt::Key_N},
                                                    {lastAction_, Qt::Key_L},
                                                    {closeAction_, Qt::Key_C}};
    // Alt shortcuts are set apart from the translated texts so they stay the same when the
    // language changes.
    for (const auto& [action, key] : altKeys) {
        action->setShortcut(QKeySequence(Qt::ALT | key));
    }
}

// Called at construction and on every language change. Once a job is prepared, GoToPage rewrites
// the page panel in the new language.
void TFormPrintPreview::ApplyTexts() {
    setWindowTitle(tr("Anteprima di Stampa"));
    firstAction_->setText(tr("Prima"));
    previousAction_->setText(tr("Precedente"));
    nextAction_->setText(tr("Successiva"));
    lastAction_->setText(tr("Ultima"));
    zoomButton_->setText(tr("&Zoom"));
    const QList<QAction*> zooms = zoomMenu_->actions();
    const QString zoomTexts[] = {tr("Pagina intera"),    tr("Larghezza pagina"),
                                 QStringLiteral("25%"),  QStringLiteral("50%"),
                                 QStringLiteral("100%"), QStringLiteral("200%"),
                                 QStringLiteral("400%")};
    // Zoom texts are matched to the menu actions by index.
    for (qsizetype index = 0; index < zooms.size(); ++index) {
        zooms.at(index)->setText(zoomTexts[index]);
    }
    printAction_->setText(tr("Stampa"));
    exportAction_->setText(tr("Esporta PDF"));
    closeAction_->setText(tr("Chiudi"));
    UpdatePrintHint();
    if (printer_ != nullptr) {
        GoToPage(page_);
    }
}

void TFormPrintPreview::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ApplyTexts();
    }
    QDialog::changeEvent(event);
}

// Only the fitting zooms are refitted when the viewport resizes, and only after a job is prepared;
// a percent zoom keeps its size.
bool TFormPrintPreview::eventFilter(QObject* watched, QEvent* event) {
    if (watched == scroll_->viewport() && event->type() == QEvent::Resize && printer_ != nullptr &&
        zoom_.mode != PreviewZoomMode::Percent) {
        setZoom(zoom_);
    }
    return QDialog::eventFilter(watched, event);
}

void TFormPrintPreview::setSaveFileNameAsker(FileNameAsker asker) {
    // An empty function restores the file dialog.
    askSaveFileName_ = asker ? std::move(asker) : AskSaveFileName;
}

// Blocks until the dialog is closed.
void TFormPrintPreview::ShowJob(const PrintJob& job, QPrinter& printer, QWidget* over) {
    PrepareJob(job, printer, over);
    exec();
}

// The layout is built before setZoom because FittingPercent reads its paper geometry. The window
// is resized first so the fit uses the new room, and the event filter refits once the scroll area
// is laid out.
void TFormPrintPreview::PrepareJob(const PrintJob& job, QPrinter& printer, QWidget* over) {
    job_ = job;
    printer_ = &printer;
    {
        const BusyCursor busy;
        layout_ = LayOutPrintJob(job_, printer);
    }
    // Most of the screen, so the whole page is large enough to read.
    const QScreen* screen = over != nullptr ? over->screen() : this->screen();
    if (screen != nullptr) {
        resize(PreviewWindowSize(screen->availableGeometry().size()));
    }
    CenterOnWindow(*this, over);
    UpdatePrintHint();
    setZoom({PreviewZoomMode::WholePage, 100});
    FirstPage();
}

// Ampersands are stripped so a mnemonic marker does not show in the tooltip.
void TFormPrintPreview::UpdatePrintHint() {
    const PrintButtonHint hint =
        PrintButtonHintFor(printer_ != nullptr ? PrinterNameOf(*printer_) : QString());
    printAction_->setToolTip(hint.toolTip.isEmpty() ? printAction_->text().remove(QLatin1Char('&'))
                                                    : hint.toolTip);
    printAction_->setStatusTip(hint.statusTip);
}

// The hint is shown in panel 0, after two leading spaces.
void TFormPrintPreview::ShowHint(const QString& hint) {
    statusBar_->setPanelText(0, QStringLiteral("  ") + hint);
}

// The room is the viewport less PageMargin on each side, compared with the paper's size in screen
// pixels at 100%. For A4 at 600 dpi on a 96 dpi screen the page is 793.8x1122.6; a 1000x700
// viewport gives 984x684 of room, so page width fits at 123% and the whole page at 60%.
int TFormPrintPreview::FittingPercent(PreviewZoomMode mode) const {
    const QSize room = scroll_->viewport()->size() - QSize(2 * PageMargin, 2 * PageMargin);
    const PrintPageGeometry& page = layout_.geometry;
    const qreal width = page.paperSize.width() / page.dpiX * ScreenDpi();
    const qreal height = page.paperSize.height() / page.dpiY * ScreenDpi();
    if (width <= 0 || height <= 0) {
        return 100;
    }
    qreal fit = room.width() / width;
    if (mode == PreviewZoomMode::WholePage) {
        fit = std::min(fit, room.height() / height);
    }
    // Rounding down keeps the page inside the room, and the result is never below 1%.
    return std::max(1, static_cast<int>(std::floor(fit * 100)));
}

// The fitted percent is stored in zoom_ so later clicks double or halve from it.
void TFormPrintPreview::setZoom(const PreviewZoom& zoom) {
    zoom_ = zoom;
    if (zoom_.mode != PreviewZoomMode::Percent) {
        zoom_.percent = FittingPercent(zoom_.mode);
    }
    ShowZoom();
}

void TFormPrintPreview::ShowZoom() {
    if (printer_ == nullptr) {
        return;
    }
    // A single factor from dpiX is used for both axes, so at 100% one printer inch spans one
    // screen inch across.
    const qreal scale = zoom_.percent / 100.0 * ScreenDpi() / layout_.geometry.dpiX;
    view_->Show(&job_, &layout_, page_, scale);
}

// The page is clamped to 1..pageCount, and to 1 when there are no pages. The tools are enabled
// only where they can move, and panel 1 shows the page number.
void TFormPrintPreview::GoToPage(int page) {
    page_ = std::clamp(page, 1, std::max(1, pageCount()));
    firstAction_->setEnabled(page_ > 1);
    previousAction_->setEnabled(page_ > 1);
    nextAction_->setEnabled(page_ < pageCount());
    lastAction_->setEnabled(page_ < pageCount());
    statusBar_->setPanelText(1, tr(" Pagina: ") + QString::number(page_));
    ShowZoom();
}

void TFormPrintPreview::FirstPage() {
    GoToPage(1);
}

void TFormPrintPreview::PreviousPage() {
    GoToPage(page_ - 1);
}

void TFormPrintPreview::NextPage() {
    GoToPage(page_ + 1);
}

void TFormPrintPreview::LastPage() {
    GoToPage(pageCount());
}

void TFormPrintPreview::ClickPage(Qt::MouseButton button) {
    setZoom(ZoomAfterClick(zoom_, button));
}

// For native output the test is whether the system has any printer at all; for other output it is
// whether a file name has been set.
bool NoPrinterFor(const QPrinter& printer) {
    // Without a printer on the system a printer falls back to PDF, with no
    // file to write to.
    return printer.outputFormat() == QPrinter::NativeFormat
               ? QPrinterInfo::availablePrinterNames().isEmpty()
               : printer.outputFileName().isEmpty();
}

// True only when the user answers Yes.
bool OfferPdfWithoutPrinter(QWidget* parent) {
    return ShowMessageDialog(TFormPrintPreview::tr("Nessuna Stampante disponibile.\n"
                                                   "Salvare la stampa in un file PDF?"),
                             MessageKind::Confirmation, MessageButton::Yes | MessageButton::No, 0,
                             parent) == ResultYes;
}

// Does nothing before a job is prepared. The busy cursor covers only the printing, so an error
// dialog appears with the normal cursor.
void TFormPrintPreview::PrintAll() {
    if (printer_ == nullptr) {
        return;
    }
    // With nowhere to print, the pages can still go to a file.
    if (NoPrinterFor(*printer_)) {
        if (OfferPdfWithoutPrinter(this)) {
            ExportPdf();
        }
        return;
    }
    bool printed = false;
    {
        const BusyCursor busy;
        printed = PrintJobTo(*printer_, job_);
    }
    if (!printed) {
        ShowMessageDialog(tr("Impossibile stampare su %1.").arg(PrinterNameOf(*printer_)),
                          MessageKind::Error, MessageButton::Ok, 0, this);
    }
}

// The PDF uses the printer's page layout, so it is paged like the preview. Cancelling the dialog
// returns an empty name, and then nothing is written.
void TFormPrintPreview::ExportPdf() {
    if (printer_ == nullptr) {
        return;
    }
    const QString chosen =
        askSaveFileName_(this, tr("Esporta PDF"), exportFolder_, tr("File PDF (*.pdf)"));
    if (chosen.isEmpty()) {
        return;
    }
    const QString path = WithPdfSuffix(chosen);
    QString error;
    bool written = false;
    {
        const BusyCursor busy;
        written = ExportPrintJobPdf(path, job_, printer_->pageLayout(), error);
    }
    if (!written) {
        ShowMessageDialog(
            tr("Impossibile scrivere il file %1:\n%2").arg(QDir::toNativeSeparators(path), error),
            MessageKind::Error, MessageButton::Ok, 0, this);
    }
}

}  // namespace radar
