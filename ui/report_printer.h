#pragma once

#include <QFont>
#include <QStringList>

class QPageLayout;
class QPaintDevice;
class QPrinter;

namespace radar {

// How a report of plain lines spreads over the pages.
struct ReportPageLayout {
    int linesPerPage = 1;
    int pageCount = 1;
};

// The pages `lineCount` lines of `lineHeight` take on pages `pageHeight` high
// (both in the same units). A page holds at least one line, however small, and
// an empty report still prints one (blank) page.
ReportPageLayout LayoutReportPages(int lineCount, qreal lineHeight, qreal pageHeight);

// The factor a font's size is multiplied by so the widest line fits the page
// width: 1 when it already fits, never more.
qreal FitToWidthScale(qreal widestLineWidth, qreal pageWidth);

// `font` in points on `device` (a pixel-sized font is turned into points at the
// screen's resolution, so it prints at the size it shows), shrunk only as much
// as the widest of `lines` needs to fit `pageWidth` device units.
QFont FitReportFont(const QFont& font, const QStringList& lines, const QPaintDevice& device,
                    qreal pageWidth);

// Paints `lines` in `font`, one text line per line, on as many pages of
// `printer` as they need. False when the printer could not be opened (an
// output file that cannot be written).
bool RenderReport(QPrinter& printer, const QStringList& lines, const QFont& font);

// The same rendering written to the PDF file `path` on pages laid out as
// `layout`. False, with the system's reason in `error`, when the file cannot be
// written.
bool WriteReportPdf(const QString& path, const QPageLayout& layout, const QStringList& lines,
                    const QFont& font, QString& error);

}  // namespace radar
