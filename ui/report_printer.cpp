#include "report_printer.h"

#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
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

bool RenderReport(QPrinter& printer, const QStringList& lines, const QFont& font) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    // The painter's origin is the printable area's corner, so only its size matters.
    const QSizeF page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    const QFont fitted = FitReportFont(font, lines, printer, page.width());
    painter.setFont(fitted);
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(fitted, &printer);
    const qreal lineHeight = metrics.lineSpacing();
    const ReportPageLayout layout =
        LayoutReportPages(static_cast<int>(lines.size()), lineHeight, page.height());
    for (int pageIndex = 0; pageIndex < layout.pageCount; ++pageIndex) {
        if (pageIndex > 0) {
            printer.newPage();
        }
        const qsizetype first = qsizetype(pageIndex) * layout.linesPerPage;
        const qsizetype last = std::min<qsizetype>(first + layout.linesPerPage, lines.size());
        for (qsizetype index = first; index < last; ++index) {
            const qreal baseline = qreal(index - first) * lineHeight + metrics.ascent();
            painter.drawText(QPointF(0, baseline), lines.at(index));
        }
    }
    return painter.end();
}

bool WriteReportPdf(const QString& path, const QPageLayout& layout, const QStringList& lines,
                    const QFont& font, QString& error) {
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(path);
    pdf.setPageLayout(layout);
    if (RenderReport(pdf, lines, font)) {
        return true;
    }
    // The PDF writer keeps no reason for failing to open its file; opening it
    // the same way again gives the system's.
    QFile probe(path);
    if (probe.open(QIODevice::WriteOnly | QIODevice::Append)) {
        probe.close();
    }
    error = probe.errorString();
    return false;
}

}  // namespace radar
