#pragma once

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

class QPageLayout;
class QPainter;
class QPrinter;

namespace radar {

// The units page margins are given in.
enum class MarginUnit { Millimetres, Centimetres, Inches, ThousandthsOfInch };

// How many millimetres one `unit` is.
double MillimetresPerUnit(MarginUnit unit);
// `value` given in `from`, expressed in `to`.
double ConvertMargin(double value, MarginUnit from, MarginUnit to);

// The distances that place a page's parts, all measured in `unit` from the
// paper's edges: the body lies within left/right/top/bottom (the gutter adds
// to the binding side), the header's top is `header` below the paper's top and
// the footer's bottom `footer` above its bottom edge. `hfInternalMargin` is the
// space between a header or footer frame and its text; the text indents keep
// header and footer texts away from the frame's sides. Mirrored margins swap
// left and right (gutter included) on even pages.
struct PrintMargins {
    double left = 25;
    double right = 15;
    double top = 25;
    double bottom = 25;
    double gutter = 0;
    double header = 15;
    double footer = 15;
    double hfInternalMargin = 0.5;
    double leftHFTextIndent = 2;
    double rightHFTextIndent = 2;
    MarginUnit unit = MarginUnit::Millimetres;
    bool mirrored = false;

    // The same margins expressed in `target`.
    PrintMargins InUnit(MarginUnit target) const;
    bool operator==(const PrintMargins&) const = default;
};

enum class HeaderFooterAlignment { Left, Centre, Right };

// One text of a header or footer, on its line (from 1) at its alignment.
// The text may hold the macros ExpandPrintMacros replaces.
struct HeaderFooterItem {
    QString text;
    QFont font;
    HeaderFooterAlignment alignment = HeaderFooterAlignment::Left;
    int lineNumber = 1;
    bool operator==(const HeaderFooterItem&) const = default;
};

// A header or a footer: its items, its frame (a line towards the body, a box
// around it, a shaded background) and, when mirrored, left and right items
// trade places on even pages.
struct HeaderFooter {
    std::vector<HeaderFooterItem> items;
    bool frameLine = false;
    bool frameBox = false;
    bool frameShaded = false;
    QColor lineColour = Qt::black;
    QColor shadeColour = QColor(0xC0, 0xC0, 0xC0);
    bool mirrored = false;
    QFont defaultFont;

    // The number of text lines: the highest item line number, 0 without items.
    int LineCount() const;
    bool operator==(const HeaderFooter&) const = default;
};

// Everything needed to print a text: its lines, the font, the margins, the
// options, the header and the footer, and the title $TITLE$ stands for.
struct PrintJob {
    PrintMargins margins;
    bool lineNumbers = false;
    bool lineNumbersInMargin = false;
    bool syntaxPrint = false;
    bool useColours = false;
    bool wrapLines = true;
    // Shrink the body font until the widest line fits the page (reports).
    bool fitFontToWidth = false;
    HeaderFooter header;
    HeaderFooter footer;
    QString title;
    QStringList lines;
    QFont font;
};

// The mini editor's job: its header and footer texts and margins.
PrintJob EditorPrintJob();
// A report pane's job: the report's lines in its font, unwrapped and shrunk to
// fit the page width as reports always printed, with no header or footer
// until the user writes one in the page setup.
PrintJob ReportPrintJob(const QStringList& lines, const QFont& font, const QString& title);

// `text` with $PAGENUM$, $PAGECOUNT$, $TITLE$, $DATE$ and $TIME$ replaced.
QString ExpandPrintMacros(const QString& text, int page, int pageCount, const QString& title,
                          const QDateTime& when);

// The size of the paper in device units and the device's resolution.
struct PrintPageGeometry {
    QSizeF paperSize;
    qreal dpiX = 72;
    qreal dpiY = 72;
};

// A piece of a source line printed on one body line: `length` characters from
// `start` of line `sourceLine` (from 0). Only the first piece of a line
// carries its number.
struct PrintSegment {
    int sourceLine = 0;
    int start = 0;
    int length = 0;
    bool firstOfLine = true;
};

// Where one page's parts go, in device units from the paper's top left corner.
struct PrintPageRects {
    QRectF header;   // empty without header items
    QRectF body;     // where the text lines go
    QRectF footer;   // empty without footer items
    QRectF numbers;  // where the line numbers go; empty without them
};

// How a job spreads over the pages of one paper size.
struct PrintLayout {
    PrintPageGeometry geometry;
    QFont bodyFont;  // the job's font in device pixels (shrunk when asked)
    qreal lineHeight = 1;
    qreal hfInternalMargin = 0;  // between a header or footer frame and its text
    qreal leftHFTextIndent = 0;
    qreal rightHFTextIndent = 0;
    std::vector<qreal> headerLineHeights;  // per line, from its tallest item
    std::vector<qreal> footerLineHeights;
    PrintPageRects oddPage;   // pages 1, 3, ...
    PrintPageRects evenPage;  // pages 2, 4, ... (the same unless mirrored)
    std::vector<PrintSegment> segments;
    std::vector<int> pageStarts;  // the first segment of each page

    int PageCount() const { return static_cast<int>(pageStarts.size()); }
    // The rectangles of `page` (from 1).
    const PrintPageRects& Rects(int page) const;
    // The segments printed on `page` (from 1): [first, last).
    std::pair<int, int> SegmentRange(int page) const;
};

// Lays out `job` on paper of `geometry`. Fonts are sized in the device's
// units, so the layout paints the same on a scaled preview. There is always
// at least one page.
PrintLayout LayOutPrintJob(const PrintJob& job, const PrintPageGeometry& geometry);
// The same on the printer's paper and resolution.
PrintLayout LayOutPrintJob(const PrintJob& job, const QPrinter& printer);
// The printer's paper and resolution.
PrintPageGeometry PrinterPageGeometry(const QPrinter& printer);

// Paints page `page` (from 1) with `painter`'s origin at the paper's top left
// corner; the macros are expanded with `when`.
void PaintPrintPage(QPainter& painter, const PrintJob& job, const PrintLayout& layout, int page,
                    const QDateTime& when = QDateTime::currentDateTime());

// Prints every page, or those of the printer's page range. False when the
// printer cannot be opened.
bool PrintJobTo(QPrinter& printer, const PrintJob& job);
// Prints the job into a PDF file at `path` on paper laid out as `page` (A4
// portrait when not given). False, with the system's reason in `error`, when
// the file cannot be written.
bool ExportPrintJobPdf(const QString& path, const PrintJob& job, QString& error);
bool ExportPrintJobPdf(const QString& path, const PrintJob& job, const QPageLayout& page,
                       QString& error);

}  // namespace radar
