/*
 * Turns a PrintJob (text lines, fonts, margins in a unit, header and footer items) into pages and
 * paints them. LayOutPrintJob converts the margins to device units at the device's resolution,
 * measures header and footer lines, fits the body font, computes the rectangles of odd and even
 * pages, splits the lines into segments and groups the segments into pages. PaintPrintPage then
 * paints one page's header, footer and body from that layout, so a layout has to be made for the
 * device that paints it. PrintJobTo and ExportPrintJobPdf drive this for a printer and for a PDF
 * file.
 */
#include "print_job.h"

#include "ui/report_printer.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QScreen>

#include <algorithm>
#include <array>
#include <cmath>

namespace radar {

namespace {

constexpr qreal MillimetresPerInch = 25.4;
constexpr qreal PointsPerInch = 72.0;
// Below this a printed text is no longer readable; shrinking stops there.
constexpr qreal SmallestPointSize = 2.0;
// Glyph sizes do not scale exactly with the font size; a few rounds settle it.
constexpr int FittingRounds = 8;

const QString HeaderFont = QStringLiteral("Arial");
constexpr int HeaderPixelSize = 13;
constexpr int SmallPointSize = 6;

// Falls back to 96 dots per inch when there is no primary screen.
qreal ScreenDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
}

// A font's size in points; a pixel-sized one prints at the size it shows.
qreal PointSizeOf(const QFont& font) {
    // A pixel-sized font has no point size (pointSizeF is not positive); its pixels are converted
    // at screen resolution: 13 px at 96 dpi gives 13 × 72 / 96 = 9.75 pt.
    if (font.pointSizeF() > 0) {
        return font.pointSizeF();
    }
    return std::max(font.pixelSize(), 1) * PointsPerInch / ScreenDpi();
}

// `font` sized in the pixels of a device of `dpi`, so painting it through a
// scaled painter keeps its proportion to the page.
QFont DeviceFont(const QFont& font, qreal dpi) {
    // Example: 10 pt at 600 dpi is 10 × 600 / 72 = 83.3, so 83 px; never below 1 px.
    QFont sized = font;
    sized.setPixelSize(
        std::max(1, static_cast<int>(std::lround(PointSizeOf(font) * dpi / PointsPerInch))));
    return sized;
}

// Goes through inches: 10 mm at 600 dpi is 10 / 25.4 × 600 = 236.2 device units.
qreal ToDevice(double value, MarginUnit unit, qreal dpi) {
    return ConvertMargin(value, unit, MarginUnit::Inches) * dpi;
}

HeaderFooterItem Item(const QString& text, const QFont& font, HeaderFooterAlignment alignment,
                      int line) {
    return HeaderFooterItem{text, font, alignment, line};
}

QFont SmallFont(const QFont& font) {
    QFont small = font;
    small.setPointSize(SmallPointSize);
    return small;
}

// One height per line up to the highest line number; a line with no item keeps the default font's
// height, a line with items takes its tallest item. The measured flag lets the first item replace
// the default even when smaller: default 20 with items of 15 and 12 on a line gives 15. Items with
// a line number below 1 are skipped.
std::vector<qreal> LineHeights(const HeaderFooter& part, qreal dpi) {
    std::vector<qreal> heights(static_cast<std::size_t>(part.LineCount()), 0.0);
    const qreal defaultHeight = QFontMetricsF(DeviceFont(part.defaultFont, dpi)).height();
    std::fill(heights.begin(), heights.end(), defaultHeight);
    std::vector<bool> measured(heights.size(), false);
    for (const HeaderFooterItem& item : part.items) {
        if (item.lineNumber < 1) {
            continue;
        }
        const auto index = static_cast<std::size_t>(item.lineNumber - 1);
        const qreal height = QFontMetricsF(DeviceFont(item.font, dpi)).height();
        heights[index] = measured[index] ? std::max(heights[index], height) : height;
        measured[index] = true;
    }
    return heights;
}

qreal Sum(const std::vector<qreal>& values) {
    qreal sum = 0;
    for (qreal value : values) {
        sum += value;
    }
    return sum;
}

qreal WidestLine(const QStringList& lines, const QFont& font) {
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QString& line : lines) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

// The body font shrunk until the widest line fits `width`. Glyphs do not
// scale exactly with the size, so it takes a few rounds, each at least a pixel.
QFont FittedBodyFont(const PrintJob& job, qreal dpi, qreal width) {
    QFont font = DeviceFont(job.font, dpi);
    if (!job.fitFontToWidth) {
        return font;
    }
    // The smallest size in pixels: 2 pt at 600 dpi is 16 px.
    const int smallest = std::max(1, static_cast<int>(SmallestPointSize * dpi / PointsPerInch));
    // Each round shrinks to floor(size × scale), kept at or above the smallest size; it ends when
    // the scale reaches 1, after eight rounds or at the smallest size. Example: 83 px with scale
    // 0.6 becomes floor(49.8) = 49 px.
    for (int round = 0; round < FittingRounds && font.pixelSize() > smallest; ++round) {
        const qreal scale = FitToWidthScale(WidestLine(job.lines, font), width);
        if (scale >= 1.0) {
            break;
        }
        const int scaled = static_cast<int>(std::floor(font.pixelSize() * scale));
        font.setPixelSize(std::max(smallest, std::min(scaled, font.pixelSize() - 1)));
    }
    return font;
}

// Character widths, measured once each: shaping every line of a long text
// would take many times longer, and a text line's width is the sum of its
// characters' but for kerning, which only narrows it.
class CharacterWidths {
  public:
    // One slot per UTF-16 code unit, with -1 meaning not measured yet.
    explicit CharacterWidths(const QFont& font) : metrics_(font), widths_(0x10000, -1.0) {}

    // The width of the character at `index`, and how many code units it takes.
    std::pair<qreal, int> At(QStringView text, qsizetype index) {
        // Surrogate pairs are measured on each call and not cached; a lone surrogate is measured
        // and cached as its own unit.
        const QChar character = text[index];
        if (character.isHighSurrogate() && index + 1 < text.size() &&
            text[index + 1].isLowSurrogate()) {
            return {metrics_.horizontalAdvance(text.sliced(index, 2).toString()), 2};
        }
        qreal& width = widths_[character.unicode()];
        if (width < 0) {
            width = metrics_.horizontalAdvance(character);
        }
        return {width, 1};
    }

    qreal Width(QStringView text) {
        qreal width = 0;
        for (qsizetype index = 0; index < text.size();) {
            const auto [advance, units] = At(text, index);
            width += advance;
            index += units;
        }
        return width;
    }

  private:
    QFontMetricsF metrics_;
    std::vector<qreal> widths_;
};

// How many code units from `start` of `line` fit `width`, at least one
// character; a break after a blank is preferred to one inside a word.
int FittingLength(QStringView line, int start, qreal width, CharacterWidths& widths) {
    // The index > start test always takes the first character, so even a width narrower than one
    // character makes progress. afterBlank is the position just after the last blank taken.
    // Example with unit widths, width 7 and "ab cd ef": seven units fit, the last blank ends at 6,
    // so 6 is returned and "ef" starts the next piece.
    qreal used = 0;
    qsizetype index = start;
    qsizetype afterBlank = -1;
    while (index < line.size()) {
        const auto [advance, units] = widths.At(line, index);
        if (used + advance > width && index > start) {
            break;
        }
        used += advance;
        index += units;
        if (line[index - 1] == QLatin1Char(' ')) {
            afterBlank = index;
        }
    }
    // When the rest of the line fits there is nothing to back up; with no blank the break falls
    // inside the word.
    if (index < line.size() && afterBlank > start) {
        index = afterBlank;
    }
    return static_cast<int>(index - start);
}

void AppendSegments(std::vector<PrintSegment>& segments, const QString& line, int sourceLine,
                    bool wrap, qreal width, CharacterWidths& widths) {
    const int length = static_cast<int>(line.size());
    // A line that is not wrapped, empty or narrow enough stays one segment, so an empty line still
    // takes a row.
    if (!wrap || length == 0 || widths.Width(line) <= width) {
        segments.push_back(PrintSegment{sourceLine, 0, length, true});
        return;
    }
    int start = 0;
    while (start < length) {
        const int piece = FittingLength(line, start, width, widths);
        // Only the piece starting at 0 is marked first, so the line number prints once per source
        // line.
        segments.push_back(PrintSegment{sourceLine, start, piece, start == 0});
        start += piece;
    }
}

// The header's, footer's and body's places on a page whose binding side has
// `leftMargin` and `rightMargin` (device units).
PrintPageRects PageRects(const PrintLayout& layout, const PrintJob& job, qreal leftMargin,
                         qreal rightMargin, qreal numbersWidth) {
    const PrintMargins& margins = job.margins;
    const PrintPageGeometry& page = layout.geometry;
    const qreal left = leftMargin;
    const qreal right = page.paperSize.width() - rightMargin;
    // Width and, below, body height stay at least one device unit, even when margins overlap.
    const qreal width = std::max<qreal>(right - left, 1);
    PrintPageRects rects;
    // The internal margin is counted above and below the header's or footer's lines.
    const qreal inside = 2 * layout.hfInternalMargin;
    qreal bodyTop = ToDevice(margins.top, margins.unit, page.dpiY);
    qreal bodyBottom = page.paperSize.height() - ToDevice(margins.bottom, margins.unit, page.dpiY);
    if (!layout.headerLineHeights.empty()) {
        // The header starts at the header margin; the body starts below the header plus one
        // internal margin when that lies lower than the top margin.
        const qreal top = ToDevice(margins.header, margins.unit, page.dpiY);
        rects.header = QRectF(left, top, width, Sum(layout.headerLineHeights) + inside);
        bodyTop = std::max(bodyTop, rects.header.bottom() + layout.hfInternalMargin);
    }
    if (!layout.footerLineHeights.empty()) {
        // Built upward from the footer margin; the body's bottom rises above the footer when the
        // footer reaches past the bottom margin.
        const qreal height = Sum(layout.footerLineHeights) + inside;
        const qreal bottom =
            page.paperSize.height() - ToDevice(margins.footer, margins.unit, page.dpiY);
        rects.footer = QRectF(left, bottom - height, width, height);
        bodyBottom = std::min(bodyBottom, rects.footer.top() - layout.hfInternalMargin);
    }
    rects.body = QRectF(left, bodyTop, width, std::max<qreal>(bodyBottom - bodyTop, 1));
    if (job.lineNumbers) {
        // In the margin the number column sits left of the body; otherwise it takes the body's
        // left part, leaving the body at least one unit wide.
        if (job.lineNumbersInMargin) {
            rects.numbers = QRectF(left - numbersWidth, bodyTop, numbersWidth, rects.body.height());
        } else {
            rects.numbers = QRectF(left, bodyTop, numbersWidth, rects.body.height());
            rects.body.setLeft(std::min(left + numbersWidth, rects.body.right() - 1));
        }
    }
    return rects;
}

qreal NumbersWidth(const PrintJob& job, const QFontMetricsF& metrics) {
    if (!job.lineNumbers) {
        return 0;
    }
    // One digit more than the line count has, measured as nines: 1234 lines give "99999"; an empty
    // job counts as one line and gives "99".
    const int digits =
        static_cast<int>(QString::number(std::max<qsizetype>(job.lines.size(), 1)).size());
    return metrics.horizontalAdvance(QString(digits + 1, QLatin1Char('9')));
}

QString DateText(const QDateTime& when) {
    return QLocale().toString(when.date(), QLocale::ShortFormat);
}

QString TimeText(const QDateTime& when) {
    return QLocale().toString(when.time(), QLocale::ShortFormat);
}

HeaderFooterAlignment OnPage(HeaderFooterAlignment alignment, bool mirrored, int page) {
    // Only even pages of a mirrored part swap sides: on page 2 a left item goes right; centre
    // items never move.
    if (!mirrored || page % 2 != 0) {
        return alignment;
    }
    switch (alignment) {
        case HeaderFooterAlignment::Left:
            return HeaderFooterAlignment::Right;
        case HeaderFooterAlignment::Right:
            return HeaderFooterAlignment::Left;
        case HeaderFooterAlignment::Centre:
            break;
    }
    return alignment;
}

Qt::Alignment TextAlignment(HeaderFooterAlignment alignment) {
    switch (alignment) {
        case HeaderFooterAlignment::Left:
            return Qt::AlignLeft;
        case HeaderFooterAlignment::Centre:
            return Qt::AlignHCenter;
        case HeaderFooterAlignment::Right:
            break;
    }
    // Right and any value outside the three align right.
    return Qt::AlignRight;
}

void PaintFrame(QPainter& painter, const HeaderFooter& part, const QRectF& rect, bool isHeader,
                qreal lineWidth) {
    // The shade goes first so the box and line are drawn over it; the line is under a header and
    // above a footer.
    if (part.frameShaded) {
        painter.fillRect(rect, part.shadeColour);
    }
    painter.setPen(QPen(part.lineColour, lineWidth));
    painter.setBrush(Qt::NoBrush);
    if (part.frameBox) {
        painter.drawRect(rect);
    }
    if (part.frameLine) {
        const qreal y = isHeader ? rect.bottom() : rect.top();
        painter.drawLine(QPointF(rect.left(), y), QPointF(rect.right(), y));
    }
}

// Holds references, so it must not outlive the title and time it was made from.
struct PageFacts {
    int page = 1;
    int pageCount = 1;
    const QString& title;
    const QDateTime& when;
};

void PaintHeaderFooter(QPainter& painter, const HeaderFooter& part, const QRectF& rect,
                       const std::vector<qreal>& heights, bool isHeader, const PrintLayout& layout,
                       const PageFacts& facts) {
    // An empty rect, as for a part with no lines, paints nothing, not even the frame.
    if (rect.isEmpty()) {
        return;
    }
    // The frame line is dpi / 150 units wide, at least 1: 4 at 600 dpi.
    PaintFrame(painter, part, rect, isHeader, std::max<qreal>(1, layout.geometry.dpiY / 150));
    std::vector<qreal> tops(heights.size(), 0.0);
    // Each line's top is the sum of the heights above it, below the internal margin.
    qreal top = rect.top() + layout.hfInternalMargin;
    for (std::size_t index = 0; index < heights.size(); ++index) {
        tops[index] = top;
        top += heights[index];
    }
    const qreal left = rect.left() + layout.leftHFTextIndent;
    const qreal width =
        std::max<qreal>(rect.width() - layout.leftHFTextIndent - layout.rightHFTextIndent, 1);
    painter.setPen(Qt::black);
    for (const HeaderFooterItem& item : part.items) {
        if (item.lineNumber < 1) {
            continue;
        }
        const auto index = static_cast<std::size_t>(item.lineNumber - 1);
        painter.setFont(DeviceFont(item.font, layout.geometry.dpiY));
        const Qt::Alignment alignment =
            TextAlignment(OnPage(item.alignment, part.mirrored, facts.page));
        // Items are aligned to their line's bottom, so items of different font sizes on one line
        // share the bottom edge; macros are expanded for this page.
        painter.drawText(
            QRectF(left, tops[index], width, heights[index]),
            int(alignment | Qt::AlignBottom | Qt::TextSingleLine),
            ExpandPrintMacros(item.text, facts.page, facts.pageCount, facts.title, facts.when));
    }
}

void PaintBody(QPainter& painter, const PrintJob& job, const PrintLayout& layout, int page) {
    const PrintPageRects& rects = layout.Rects(page);
    const auto [first, last] = layout.SegmentRange(page);
    painter.setFont(layout.bodyFont);
    painter.setPen(Qt::black);
    const qreal ascent = QFontMetricsF(layout.bodyFont).ascent();
    for (int index = first; index < last; ++index) {
        const PrintSegment& segment = layout.segments[static_cast<std::size_t>(index)];
        // Rows step by lineHeight from the body's top; the text is drawn at top plus ascent
        // because a point-drawn text sits on its baseline.
        const qreal top = rects.body.top() + qreal(index - first) * layout.lineHeight;
        if (segment.firstOfLine && !rects.numbers.isEmpty()) {
            painter.drawText(
                QRectF(rects.numbers.left(), top, rects.numbers.width(), layout.lineHeight),
                int(Qt::AlignLeft | Qt::AlignTop), QString::number(segment.sourceLine + 1));
        }
        // A segment whose source line is out of range gets its number but no text.
        if (segment.sourceLine < job.lines.size()) {
            painter.drawText(QPointF(rects.body.left(), top + ascent),
                             job.lines.at(segment.sourceLine).mid(segment.start, segment.length));
        }
    }
}

// The PDF writer keeps no reason for failing to open its file; opening it the
// same way again gives the system's.
QString WriteErrorOf(const QString& path) {
    QFile probe(path);
    // Append keeps an existing file's content, where opening write-only alone would truncate it.
    if (probe.open(QIODevice::WriteOnly | QIODevice::Append)) {
        probe.close();
    }
    return probe.errorString();
}

}  // namespace

// A thousandth of an inch is 0.0254 mm; any other value falls through to that too.
double MillimetresPerUnit(MarginUnit unit) {
    switch (unit) {
        case MarginUnit::Millimetres:
            return 1.0;
        case MarginUnit::Centimetres:
            return 10.0;
        case MarginUnit::Inches:
            return MillimetresPerInch;
        case MarginUnit::ThousandthsOfInch:
            break;
    }
    return MillimetresPerInch / 1000.0;
}

// Goes through millimetres: 1 inch to centimetres is 1 × 25.4 / 10 = 2.54.
double ConvertMargin(double value, MarginUnit from, MarginUnit to) {
    if (from == to) {
        return value;
    }
    return value * MillimetresPerUnit(from) / MillimetresPerUnit(to);
}

// Converts all ten length fields and sets the unit; the other fields are copied as they are.
PrintMargins PrintMargins::InUnit(MarginUnit target) const {
    PrintMargins converted = *this;
    for (double PrintMargins::*field :
         {&PrintMargins::left, &PrintMargins::right, &PrintMargins::top, &PrintMargins::bottom,
          &PrintMargins::gutter, &PrintMargins::header, &PrintMargins::footer,
          &PrintMargins::hfInternalMargin, &PrintMargins::leftHFTextIndent,
          &PrintMargins::rightHFTextIndent}) {
        converted.*field = ConvertMargin(this->*field, unit, target);
    }
    converted.unit = target;
    return converted;
}

// The highest line number, or 0 when there are no items or none numbered above 0.
int HeaderFooter::LineCount() const {
    int count = 0;
    for (const HeaderFooterItem& item : items) {
        count = std::max(count, item.lineNumber);
    }
    return count;
}

PrintJob EditorPrintJob() {
    PrintJob job;
    QFont hfFont(HeaderFont);
    hfFont.setPixelSize(HeaderPixelSize);
    job.font = QFont(QStringLiteral("Courier New"), 10);
    job.font.setStyleHint(QFont::TypeWriter);

    job.header.defaultFont = hfFont;
    job.header.frameBox = true;
    job.header.frameShaded = true;
    using A = HeaderFooterAlignment;
    // The header's first line on the left is the user's to write: a sample
    // text there would be printed on every page of every printout.
    job.header.items = {
        Item(QCoreApplication::translate("PrintJob", "Pagina: $PAGENUM$ di $PAGECOUNT$"), hfFont,
             A::Right, 1),
        Item(QStringLiteral("$TITLE$"), hfFont, A::Left, 2),
        Item(QCoreApplication::translate("PrintJob", "Stampato il: $DATE$. ore: $TIME$"),
             SmallFont(hfFont), A::Right, 2),
    };
    job.footer.defaultFont = hfFont;
    job.footer.items = {
        Item(QStringLiteral("$PAGENUM$/$PAGECOUNT$"), hfFont, A::Right, 1),
        Item(QCoreApplication::translate("PrintJob", "Stampato da VelmoraRadar"), SmallFont(hfFont),
             A::Left, 1),
    };
    return job;
}

PrintJob ReportPrintJob(const QStringList& lines, const QFont& font, const QString& title) {
    PrintJob job;
    // Margin values in PrintMargins' default unit, which this function does not set.
    job.margins.left = 10;
    job.margins.right = 10;
    job.margins.top = 10;
    job.margins.bottom = 10;
    job.margins.header = 10;
    job.margins.footer = 10;
    job.wrapLines = false;
    job.fitFontToWidth = true;
    job.lines = lines;
    job.font = font;
    job.title = title;
    QFont hfFont(HeaderFont);
    hfFont.setPixelSize(HeaderPixelSize);
    // The header and footer get a font but no items, so LineHeights finds no lines and no header
    // or footer is placed.
    job.header.defaultFont = hfFont;
    job.footer.defaultFont = hfFont;
    return job;
}

QString ExpandPrintMacros(const QString& text, int page, int pageCount, const QString& title,
                          const QDateTime& when) {
    struct Macro {
        QLatin1StringView name;
        QString value;
    };
    const std::array<Macro, 5> macros{{
        {QLatin1StringView("$PAGENUM$"), QString::number(page)},
        {QLatin1StringView("$PAGECOUNT$"), QString::number(pageCount)},
        {QLatin1StringView("$TITLE$"), title},
        {QLatin1StringView("$DATE$"), DateText(when)},
        {QLatin1StringView("$TIME$"), TimeText(when)},
    }};
    // One pass, so a value that happens to hold a macro's name stays as it is.
    QString expanded;
    // Names match case-insensitively at each '$'; any other '$' is copied. Example:
    // "$pagenum$/$PAGECOUNT$" on page 3 of 7 gives "3/7".
    expanded.reserve(text.size());
    qsizetype position = 0;
    while (position < text.size()) {
        const Macro* found = nullptr;
        if (text.at(position) == QLatin1Char('$')) {
            for (const Macro& macro : macros) {
                if (QStringView(text).sliced(position).startsWith(macro.name,
                                                                  Qt::CaseInsensitive)) {
                    found = &macro;
                    break;
                }
            }
        }
        if (found != nullptr) {
            expanded += found->value;
            position += found->name.size();
        } else {
            expanded += text.at(position);
            ++position;
        }
    }
    return expanded;
}

const PrintPageRects& PrintLayout::Rects(int page) const {
    // Even page numbers take the even rects, odd ones the odd rects.
    return page % 2 == 0 ? evenPage : oddPage;
}

std::pair<int, int> PrintLayout::SegmentRange(int page) const {
    // The range is half-open, [first, last); a page out of range gives an empty range, and the
    // last page runs to the last segment.
    if (page < 1 || page > PageCount()) {
        return {0, 0};
    }
    const int first = pageStarts[static_cast<std::size_t>(page - 1)];
    const int last = page < PageCount() ? pageStarts[static_cast<std::size_t>(page)]
                                        : static_cast<int>(segments.size());
    return {first, last};
}

PrintLayout LayOutPrintJob(const PrintJob& job, const PrintPageGeometry& geometry) {
    PrintLayout layout;
    layout.geometry = geometry;
    const PrintMargins& margins = job.margins;
    // Vertical lengths use dpiY, horizontal ones dpiX.
    layout.hfInternalMargin = ToDevice(margins.hfInternalMargin, margins.unit, geometry.dpiY);
    layout.leftHFTextIndent = ToDevice(margins.leftHFTextIndent, margins.unit, geometry.dpiX);
    layout.rightHFTextIndent = ToDevice(margins.rightHFTextIndent, margins.unit, geometry.dpiX);
    layout.headerLineHeights = LineHeights(job.header, geometry.dpiY);
    layout.footerLineHeights = LineHeights(job.footer, geometry.dpiY);

    // The binding side carries the gutter, so on mirrored even pages it moves to the right.
    const qreal bindingSide = ToDevice(margins.left + margins.gutter, margins.unit, geometry.dpiX);
    const qreal otherSide = ToDevice(margins.right, margins.unit, geometry.dpiX);
    const qreal textWidth = geometry.paperSize.width() - bindingSide - otherSide;

    // The font is fitted to the space between the margins; the wrapping width below is the odd
    // page's body, which a number column may narrow.
    layout.bodyFont = FittedBodyFont(job, geometry.dpiY, textWidth);
    const QFontMetricsF metrics(layout.bodyFont);
    layout.lineHeight = std::max<qreal>(metrics.lineSpacing(), 1);
    const qreal numbersWidth = NumbersWidth(job, metrics);
    layout.oddPage = PageRects(layout, job, bindingSide, otherSide, numbersWidth);
    layout.evenPage = margins.mirrored
                          ? PageRects(layout, job, otherSide, bindingSide, numbersWidth)
                          : layout.oddPage;

    const qreal bodyWidth = layout.oddPage.body.width();
    layout.segments.reserve(static_cast<std::size_t>(job.lines.size()));
    CharacterWidths widths(layout.bodyFont);
    for (qsizetype index = 0; index < job.lines.size(); ++index) {
        AppendSegments(layout.segments, job.lines.at(index), static_cast<int>(index), job.wrapLines,
                       bodyWidth, widths);
    }
    // Pages are counted from the odd page's body height; even pages have the same vertical
    // margins, so the same height.
    const ReportPageLayout pages = LayoutReportPages(
        static_cast<int>(layout.segments.size()), layout.lineHeight, layout.oddPage.body.height());
    layout.pageStarts.reserve(static_cast<std::size_t>(pages.pageCount));
    for (int page = 0; page < pages.pageCount; ++page) {
        // Each page starts linesPerPage segments after the previous one.
        layout.pageStarts.push_back(page * pages.linesPerPage);
    }
    return layout;
}

PrintPageGeometry PrinterPageGeometry(const QPrinter& printer) {
    const int dpi = printer.resolution();
    // The full paper in device pixels at the printer's resolution, the same on both axes.
    return PrintPageGeometry{printer.pageLayout().fullRectPixels(dpi).size().toSizeF(), qreal(dpi),
                             qreal(dpi)};
}

PrintLayout LayOutPrintJob(const PrintJob& job, const QPrinter& printer) {
    return LayOutPrintJob(job, PrinterPageGeometry(printer));
}

void PaintPrintPage(QPainter& painter, const PrintJob& job, const PrintLayout& layout, int page,
                    const QDateTime& when) {
    if (page < 1 || page > layout.PageCount()) {
        return;
    }
    // Save and restore keep the caller's painter state across the page.
    painter.save();
    const PageFacts facts{page, layout.PageCount(), job.title, when};
    const PrintPageRects& rects = layout.Rects(page);
    PaintHeaderFooter(painter, job.header, rects.header, layout.headerLineHeights, true, layout,
                      facts);
    PaintHeaderFooter(painter, job.footer, rects.footer, layout.footerLineHeights, false, layout,
                      facts);
    PaintBody(painter, job, layout, page);
    painter.restore();
}

bool PrintJobTo(QPrinter& printer, const PrintJob& job) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    const PrintLayout layout = LayOutPrintJob(job, printer);
    // Unless the printer prints the full page, the painter's origin is the
    // printable area's corner; the layout counts from the paper's.
    if (!printer.fullPage()) {
        painter.translate(-printer.pageLayout().paintRectPixels(printer.resolution()).topLeft());
    }
    int first = 1;
    int last = layout.PageCount();
    // A range is used only when set with a from-page; its end is clamped to the page count and to
    // at least the start. Example: 10 pages, range 3 to 2 prints page 3 only; a start past the
    // page count prints nothing.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::max(1, printer.fromPage());
        last = std::min(last, std::max(first, printer.toPage()));
    }
    // Taken once, so every page shows the same date and time.
    const QDateTime when = QDateTime::currentDateTime();
    for (int page = first; page <= last; ++page) {
        // A new page only between pages, never before the first.
        if (page > first) {
            printer.newPage();
        }
        PaintPrintPage(painter, job, layout, page, when);
    }
    return painter.end();
}

bool ExportPrintJobPdf(const QString& path, const PrintJob& job, QString& error) {
    // A4 portrait with zero margins.
    return ExportPrintJobPdf(
        path, job, QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()),
        error);
}

bool ExportPrintJobPdf(const QString& path, const PrintJob& job, const QPageLayout& page,
                       QString& error) {
    // High resolution so the PDF's layout is measured at the printer's fine resolution.
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(path);
    pdf.setPageLayout(page);
    if (PrintJobTo(pdf, job)) {
        return true;
    }
    error = WriteErrorOf(path);
    return false;
}

}  // namespace radar
