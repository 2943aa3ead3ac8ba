#include "report_printer.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace radar {

namespace {

// Below this a report is no longer readable; a longer line is cut instead.
constexpr qreal SmallestPointSize = 2.0;
// Glyph sizes do not scale exactly with the point size; a few rounds settle it.
constexpr int FittingRounds = 4;

// Points travel with the font to any resolution; pixels would come out at the
// printer's much smaller pixel size.
QFont InPoints(const QFont& font) {
    if (font.pointSizeF() > 0) {
        return font;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
    QFont points = font;
    points.setPointSizeF(std::max<qreal>(font.pixelSize(), 1) * 72.0 / dpi);
    return points;
}

qreal WidestLine(const QStringList& lines, const QFontMetricsF& metrics) {
    qreal widest = 0;
    for (const QString& line : lines) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

}  // namespace

ReportPageLayout LayoutReportPages(int lineCount, qreal lineHeight, qreal pageHeight) {
    ReportPageLayout layout;
    if (lineHeight > 0 && pageHeight > 0) {
        // The tolerance keeps a page that holds exactly N lines from losing
        // one to rounding.
        const qreal fitting = std::floor(pageHeight / lineHeight + 1e-9);
        layout.linesPerPage = static_cast<int>(std::clamp<qreal>(fitting, 1, 1e9));
    }
    if (lineCount > 0) {
        layout.pageCount = (lineCount + layout.linesPerPage - 1) / layout.linesPerPage;
    }
    return layout;
}

qreal FitToWidthScale(qreal widestLineWidth, qreal pageWidth) {
    if (widestLineWidth <= pageWidth || widestLineWidth <= 0 || pageWidth <= 0) {
        return 1.0;
    }
    return pageWidth / widestLineWidth;
}

QFont FitReportFont(const QFont& font, const QStringList& lines, const QPaintDevice& device,
                    qreal pageWidth) {
    QFont fitted = InPoints(font);
    for (int round = 0; round < FittingRounds; ++round) {
        const qreal scale =
            FitToWidthScale(WidestLine(lines, QFontMetricsF(fitted, &device)), pageWidth);
        if (scale >= 1.0 || fitted.pointSizeF() <= SmallestPointSize) {
            break;
        }
        fitted.setPointSizeF(std::max(SmallestPointSize, fitted.pointSizeF() * scale));
    }
    return fitted;
}

}  // namespace radar
