#pragma once

#include <QFont>
#include <QStringList>

class QPaintDevice;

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

}  // namespace radar
