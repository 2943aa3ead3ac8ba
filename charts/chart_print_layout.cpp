/*
 * Computes, in integer pixels, where the print preview draws the page and the picture, and how a
 * dragged picture moves or resizes inside the page shape. LayOutPrintPage fits the printer page's
 * aspect into the preview area and insets it to a printable rectangle. PlacePicture and
 * PreviewPictureSize then work inside that printable rectangle, and MapToPrinterPage scales a
 * preview rectangle back to printer coordinates. The mover functions share one rule: a candidate
 * rectangle is kept only if AllowedStep accepts it, otherwise the input comes back unchanged.
 * Every function is pure, with no shared state.
 */
#include "chart_print_layout.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace radar {

namespace {

// Plots below this size are enlarged before they are printed.
constexpr int SmallPlotWidth = 100;
constexpr int SmallPlotHeight = 75;
// Compared with |ratio − 1| in AspectChanged, so it is a relative tolerance on the quotient of the
// two aspects, not an absolute one.
constexpr double AspectTolerance = 0.02;
constexpr int PageAreaMargin = 4;
constexpr double PrintableMarginShare = 0.10;

// std::lround rounds halves away from zero, so 2.5 gives 3 and −2.5 gives −3.
int Round(double value) {
    return static_cast<int>(std::lround(value));
}

// For example, a length of 141 gives round(14.1) = 14. A length of 7 gives round(0.7) = 1, which
// keeps the printable rectangle strictly inside even a tiny page.
int Inset(int length) {
    return std::max(1, Round(PrintableMarginShare * length));
}

// One past the last column and row, the edges the mover works with.
int RightEdge(const QRect& r) {
    return r.x() + r.width();
}
int BottomEdge(const QRect& r) {
    return r.y() + r.height();
}

// QRect::contains with a rectangle and no "proper" flag counts touching edges as inside, so a
// picture flush with the page border is accepted.
bool AllowedStep(const QRect& step, const QRect& page) {
    return step.width() >= MinPictureStepWidth && step.height() >= MinPictureStepHeight &&
           page.contains(step);
}

}  // namespace

// Tries full width first, with height a/aspect. If that is taller than b, it uses full height and
// recomputes the width. Example: a=200, b=100, aspect 1 gives h=200 > 100, so w=100 and the result
// is (50,0,100,100). Integer division floors the offset, so an odd spare pixel goes to the right
// or bottom.
QRect FitRect(int a, int b, double aspect) {
    if (!(aspect > 0.0) || !std::isfinite(aspect)) {
        aspect = 1.0;
    }
    const int h = Round(a / aspect);
    if (b < h) {
        const int w = Round(aspect * b);
        return {(a - w) / 2, 0, w, b};
    }
    return {0, (b - h) / 2, a, h};
}

// Sides of zero or less count as 1, so the ratios below never divide by zero. Taking the larger
// ratio lifts both sides to the threshold while keeping the aspect. Example: 200×50 gives f =
// max(1.5, 0.5) = 1.5 and becomes 301×76.
QSize EnlargedPictureSize(QSize plot) {
    const int w = std::max(1, plot.width());
    const int h = std::max(1, plot.height());
    // Both sides must meet the threshold to be left alone; one short side enlarges both.
    if (w >= SmallPlotWidth && h >= SmallPlotHeight) {
        return {w, h};
    }
    const double f = std::max(double(SmallPlotHeight) / h, double(SmallPlotWidth) / w);
    return {static_cast<int>(std::trunc(w * f)) + 1, static_cast<int>(std::trunc(f * h)) + 1};
}

// An empty size on either side reduces this to a plain size comparison, which avoids dividing by
// zero. Example: 100×50 then 104×50 gives 50·104/50/100 = 1.04, so it is changed.
bool AspectChanged(QSize previous, QSize current) {
    if (previous.isEmpty() || current.isEmpty()) {
        return previous != current;
    }
    const double ratio =
        double(previous.height()) * current.width() / current.height() / previous.width();
    return std::abs(ratio - 1.0) > AspectTolerance;
}

// Example: an area of 308×208 and an A4-shaped printer page (aspect ≈ 0.707) give a box of
// 300×200. Then h = 424 > 200, so w = 141 and the page is (79,0,141,200), moved by 4 to
// (83,4,141,200). The insets are 14 and 20, which gives printable (97,24,113,160).
PrintPageLayout LayOutPrintPage(QSize pageArea, QSizeF printerPage) {
    const double aspect = printerPage.height() > 0.0 && printerPage.width() > 0.0
                              ? printerPage.width() / printerPage.height()
                              : 1.0;
    const int boxWidth = std::max(1, pageArea.width() - 2 * PageAreaMargin);
    const int boxHeight = std::max(1, pageArea.height() - 2 * PageAreaMargin);
    PrintPageLayout layout;
    layout.page = FitRect(boxWidth, boxHeight, aspect).translated(PageAreaMargin, PageAreaMargin);
    const int dx = Inset(layout.page.width());
    const int dy = Inset(layout.page.height());
    layout.printable = layout.page.adjusted(dx, dy, -dx, -dy);
    return layout;
}

// An empty picture has no aspect, so it simply fills the printable rectangle. FitRect's result is
// relative to the box, hence the translation to the printable top-left.
QRect PlacePicture(const PrintPageLayout& layout, QSize picture, bool fitToPage) {
    if (fitToPage || picture.isEmpty()) {
        return layout.printable;
    }
    const double aspect = double(picture.width()) / picture.height();
    return FitRect(layout.printable.width(), layout.printable.height(), aspect)
        .translated(layout.printable.topLeft());
}

// Keeps the picture's wider side and derives the other from the printable ratio r. A square
// picture keeps its height. Example: 400×300 with printable 113×160 gives r ≈ 0.706 and a height
// of round(400/0.706) = 566. The early return also avoids dividing by an empty printable height.
QSize PreviewPictureSize(QSize picture, const PrintPageLayout& layout, bool fitToPage) {
    if (!fitToPage || layout.printable.isEmpty()) {
        return picture;
    }
    const double r = double(layout.printable.width()) / layout.printable.height();
    if (picture.height() < picture.width()) {
        return {picture.width(), Round(picture.width() / r)};
    }
    return {Round(r * picture.height()), picture.height()};
}

// Each edge is scaled on its own, and the size is the difference of the rounded edges, not a
// separately rounded width. An empty page shape returns an empty rectangle instead of dividing by
// zero.
QRect MapToPrinterPage(QRect picture, QRect pageShape, QSize printerPage) {
    if (pageShape.isEmpty()) {
        return {};
    }
    const double sx = double(printerPage.width()) / pageShape.width();
    const double sy = double(printerPage.height()) / pageShape.height();
    const int left = Round((picture.x() - pageShape.x()) * sx);
    const int top = Round((picture.y() - pageShape.y()) * sy);
    const int right = Round((RightEdge(picture) - pageShape.x()) * sx);
    const int bottom = Round((BottomEdge(picture) - pageShape.y()) * sy);
    return {left, top, right - left, bottom - top};
}

// The origin is clamped between the page's left edge and its right edge minus the width. If the
// picture is wider than the page, max puts it at the left edge, AllowedStep fails and the original
// rectangle is returned.
QRect MovedPicture(QRect picture, QPoint delta, QRect page) {
    QRect moved = picture.translated(delta);
    const int x = std::max(page.x(), std::min(moved.x(), RightEdge(page) - moved.width()));
    const int y = std::max(page.y(), std::min(moved.y(), BottomEdge(page) - moved.height()));
    moved.moveTo(x, y);
    return AllowedStep(moved, page) ? moved : picture;
}

// Example: picture at y=80, page bottom 100, aspect 2 and a new width of 60 give height 30. 80+30
// > 100, so the height becomes 20 and the width round(2·20) = 40.
QRect ResizedPictureWidth(QRect picture, int right, double aspect, QRect page) {
    if (!(aspect > 0.0) || !std::isfinite(aspect)) {
        return picture;
    }
    right = std::min(right, RightEdge(page));
    int width = std::max(right - picture.x(), MinPictureClampWidth);
    int height = Round(width / aspect);
    if (picture.y() + height > BottomEdge(page)) {
        height = BottomEdge(page) - picture.y();
        width = Round(aspect * height);
    }
    const QRect step(picture.x(), picture.y(), width, height);
    return AllowedStep(step, page) ? step : picture;
}

QRect ResizedPictureHeight(QRect picture, int bottom, double aspect, QRect page) {
    if (!(aspect > 0.0) || !std::isfinite(aspect)) {
        return picture;
    }
    // Same as the width case with the axes swapped: the bottom is limited to the page, and an
    // overflow on the right recomputes the height from the clamped width.
    bottom = std::min(bottom, BottomEdge(page));
    int height = std::max(bottom - picture.y(), MinPictureClampHeight);
    int width = Round(aspect * height);
    if (picture.x() + width > RightEdge(page)) {
        width = RightEdge(page) - picture.x();
        height = Round(width / aspect);
    }
    const QRect step(picture.x(), picture.y(), width, height);
    return AllowedStep(step, page) ? step : picture;
}

}  // namespace radar
