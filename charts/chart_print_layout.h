#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QSizeF>

namespace radar {

// The arithmetic of the chart-printing dialog, apart from any printer.

// The centred rectangle of `aspect` (width / height) inside a box a × b.
QRect FitRect(int a, int b, double aspect);

// A plot smaller than 100 × 75 is enlarged: f = max(75 / H, 100 / W), then
// W := trunc(W f) + 1, H := trunc(f H) + 1 (80 × 60 becomes 101 × 76).
QSize EnlargedPictureSize(QSize plot);

// Whether a new picture size differs in aspect from the old by more than 2 %.
bool AspectChanged(QSize previous, QSize current);

// The page shape (the printer page's aspect fitted in the page area less 4
// pixels each side) and the printable rectangle (the shape inset by 10 % of
// its width and height, each inset rounded and at least 1 pixel).
struct PrintPageLayout {
    QRect page;
    QRect printable;
};
PrintPageLayout LayOutPrintPage(QSize pageArea, QSizeF printerPage);

// Where the picture goes: the printable rectangle with fit-to-page, else the
// picture's aspect fitted into it.
QRect PlacePicture(const PrintPageLayout& layout, QSize picture, bool fitToPage);

// With fit-to-page, the picture size brought to the printable rectangle's aspect.
QSize PreviewPictureSize(QSize picture, const PrintPageLayout& layout, bool fitToPage);

// The picture's rectangle, relative to the page shape, on the printer page.
QRect MapToPrinterPage(QRect picture, QRect pageShape, QSize printerPage);

// The mover. Edges `right` and `bottom` are one past the last column or row
// (x + width, y + height). A move follows the mouse and is pushed back inside
// the page shape. A width resize takes the right edge to `right`, not beyond
// the page and not narrower than MinPictureClampWidth, and the height follows
// the aspect (width / height); when that passes the page bottom, the bottom is
// clamped and the width recomputed from the aspect. A height resize is the
// same with MinPictureClampHeight and the width following. The clamps only
// keep a wild drag from turning the rectangle inside out: any step whose
// result leaves the page or is narrower than MinPictureStepWidth or lower than
// MinPictureStepHeight is ignored, and the rectangle is returned as it was. So
// a picture is never smaller than 19 by 15, and a drag that reaches the clamp
// leaves it at its last size that was allowed.
inline constexpr int MinPictureClampWidth = 18;
inline constexpr int MinPictureClampHeight = 14;
inline constexpr int MinPictureStepWidth = 19;
inline constexpr int MinPictureStepHeight = 15;
QRect MovedPicture(QRect picture, QPoint delta, QRect page);
QRect ResizedPictureWidth(QRect picture, int right, double aspect, QRect page);
QRect ResizedPictureHeight(QRect picture, int bottom, double aspect, QRect page);

}  // namespace radar
