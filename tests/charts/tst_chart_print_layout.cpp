/*
 * Table-driven checks of the pure geometry behind chart printing, with no widgets: fitting an
 * aspect into a box, enlarging small charts, spotting an aspect change, and laying out the page
 * shape and its printable area. They also cover placing and previewing the picture, mapping a
 * preview rectangle onto printer pixels, and moving or resizing the picture within the page. Each
 * function is called straight from its QTEST row, and the comments beside the rows trace how the
 * expected numbers arise.
 */
#include "charts/chart_print_layout.h"

#include <QTest>

using namespace radar;

class TestChartPrintLayout : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void fit_data();
    void fit();
    void enlargement_data();
    void enlargement();
    void aspectChange_data();
    void aspectChange();
    void pageLayout_data();
    void pageLayout();
    void placement_data();
    void placement();
    void previewSize_data();
    void previewSize();
    void printerMapping_data();
    void printerMapping();
    void mover_data();
    void mover();
};

// A4 in points: 595 × 842.
constexpr double A4Portrait = 595.0 / 842.0;

void TestChartPrintLayout::fit_data() {
    QTest::addColumn<QSize>("box");
    QTest::addColumn<double>("aspect");
    QTest::addColumn<QRect>("expected");
    // Too high for the box: full height, round(aspect × b) wide, centred with
    // the leftover halved by integer division (207 / 2 = 103).
    QTest::newRow("narrow") << QSize(465, 365) << A4Portrait << QRect(103, 0, 258, 365);
    // round(465 / 1.415) = 329 fits: full width, (365 - 329) / 2 = 18 from the top.
    QTest::newRow("wide") << QSize(465, 365) << 1.0 / A4Portrait << QRect(0, 18, 465, 329);
    // Box 10 × 10 with aspect 0.5: width 5, and the leftover 5 halves to 2.
    QTest::newRow("odd leftover, width") << QSize(10, 10) << 0.5 << QRect(2, 0, 5, 10);
    // The same leftover arises in height for aspect 2.
    QTest::newRow("odd leftover, height") << QSize(10, 10) << 2.0 << QRect(0, 2, 10, 5);
    // The box already has the aspect, so it is filled exactly from the origin.
    QTest::newRow("exact fit") << QSize(200, 100) << 2.0 << QRect(0, 0, 200, 100);
}

void TestChartPrintLayout::fit() {
    QFETCH(QSize, box);
    QFETCH(double, aspect);
    QTEST(FitRect(box.width(), box.height(), aspect), "expected");
}

void TestChartPrintLayout::enlargement_data() {
    QTest::addColumn<QSize>("plot");
    QTest::addColumn<QSize>("expected");
    // Already at least 100 wide and 75 high, so the size is kept as is.
    QTest::newRow("large enough") << QSize(632, 321) << QSize(632, 321);
    QTest::newRow("smallest kept") << QSize(100, 75) << QSize(100, 75);
    // f is the larger of 100 / W and 75 / H, and each expected size is one pixel more than W × f
    // and H × f: 80 × 1.25 = 100 and 60 × 1.25 = 75 give 101 × 76.
    QTest::newRow("both small, f = 1.25") << QSize(80, 60) << QSize(101, 76);
    // f = 2 gives 100 × 400, so 101 × 401.
    QTest::newRow("narrow, f = 100 / W") << QSize(50, 200) << QSize(101, 401);
    // f = 2.5 gives 500 × 75, so 501 × 76.
    QTest::newRow("low, f = 75 / H") << QSize(200, 30) << QSize(501, 76);
}

void TestChartPrintLayout::enlargement() {
    QFETCH(QSize, plot);
    QTEST(EnlargedPictureSize(plot), "expected");
}

void TestChartPrintLayout::aspectChange_data() {
    QTest::addColumn<QSize>("previous");
    QTest::addColumn<QSize>("current");
    QTest::addColumn<bool>("changed");
    // Only the ratio matters, not the size.
    QTest::newRow("same aspect, other size") << QSize(400, 200) << QSize(800, 400) << false;
    // The rows bracket the tolerance: a change of 1.5 % passes, and one of about 2 % or more
    // counts as changed.
    QTest::newRow("wider by 1.5 %") << QSize(1000, 1000) << QSize(1015, 1000) << false;
    QTest::newRow("wider by 2.5 %") << QSize(1000, 1000) << QSize(1025, 1000) << true;
    QTest::newRow("lower by 1.5 %") << QSize(1000, 1000) << QSize(1000, 985) << false;
    // 20 out of 980 is about 2.04 %.
    QTest::newRow("lower by 2 % of the new") << QSize(1000, 1000) << QSize(1000, 980) << true;
    QTest::newRow("narrower by 2.5 %") << QSize(1000, 1000) << QSize(975, 1000) << true;
    // An empty previous size always counts as changed.
    QTest::newRow("no previous") << QSize() << QSize(632, 321) << true;
}

void TestChartPrintLayout::aspectChange() {
    QFETCH(QSize, previous);
    QFETCH(QSize, current);
    QTEST(AspectChanged(previous, current), "changed");
}

void TestChartPrintLayout::pageLayout_data() {
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QSizeF>("printerPage");
    QTest::addColumn<QRect>("page");
    QTest::addColumn<QRect>("printable");
    // The dialog's page area, 473 × 373, leaves a 465 × 365 box.
    // Portrait: shape 258 × 365 at 4 + 103; insets round(25.8) and round(36.5).
    QTest::newRow("A4 portrait") << QSize(473, 373) << QSizeF(595, 842) << QRect(107, 4, 258, 365)
                                 << QRect(133, 41, 206, 291);
    // Landscape: shape 465 × 329 at 4, 4 + 18; insets round(46.5) and round(32.9).
    QTest::newRow("A4 landscape") << QSize(473, 373) << QSizeF(842, 595) << QRect(4, 22, 465, 329)
                                  << QRect(51, 55, 371, 263);
    // 10 % of 4 rounds to 0: the margin stays 1 pixel.
    QTest::newRow("tiny area") << QSize(12, 12) << QSizeF(100, 100) << QRect(4, 4, 4, 4)
                               << QRect(5, 5, 2, 2);
}

void TestChartPrintLayout::pageLayout() {
    QFETCH(QSize, area);
    QFETCH(QSizeF, printerPage);
    const PrintPageLayout layout = LayOutPrintPage(area, printerPage);
    // The printable area is the shape less the insets on both sides: 258 − 2 × 26 = 206 wide and
    // 365 − 2 × 37 = 291 high in the portrait row.
    QTEST(layout.page, "page");
    QTEST(layout.printable, "printable");
}

namespace {
// A page with a printable band twice as wide as high, off the origin.
const PrintPageLayout Band{QRect(0, 0, 100, 100), QRect(10, 10, 80, 40)};
}  // namespace

void TestChartPrintLayout::placement_data() {
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<bool>("fitToPage");
    QTest::addColumn<QRect>("expected");
    // Aspect 4 is wider than the band's 2: full width 80, height 20, and (40 − 20) / 2 = 10 below
    // the band's top.
    QTest::newRow("wide picture") << QSize(200, 50) << false << QRect(10, 20, 80, 20);
    // Aspect 0.5: full height 40, width 20, at x = 10 + (80 − 20) / 2 = 40.
    QTest::newRow("tall picture") << QSize(50, 100) << false << QRect(40, 10, 20, 40);
    // Fit to page ignores the picture's shape and takes the whole band.
    QTest::newRow("fit, tall picture") << QSize(50, 100) << true << QRect(10, 10, 80, 40);
    QTest::newRow("fit, wide picture") << QSize(632, 321) << true << QRect(10, 10, 80, 40);
}

void TestChartPrintLayout::placement() {
    QFETCH(QSize, picture);
    QFETCH(bool, fitToPage);
    QTEST(PlacePicture(Band, picture, fitToPage), "expected");
}

void TestChartPrintLayout::previewSize_data() {
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<bool>("fitToPage");
    QTest::addColumn<QSize>("expected");
    // The band's aspect is 2: a wide picture keeps its width, any other its height.
    QTest::newRow("original") << QSize(300, 100) << false << QSize(300, 100);
    // The width 300 is kept, and 300 / 2 = 150 high.
    QTest::newRow("fit, wide") << QSize(300, 100) << true << QSize(300, 150);
    // The height 300 is kept, and 300 × 2 = 600 wide.
    QTest::newRow("fit, tall") << QSize(100, 300) << true << QSize(600, 300);
    QTest::newRow("fit, square") << QSize(100, 100) << true << QSize(200, 100);
}

void TestChartPrintLayout::previewSize() {
    QFETCH(QSize, picture);
    QFETCH(bool, fitToPage);
    QTEST(PreviewPictureSize(picture, Band, fitToPage), "expected");
}

void TestChartPrintLayout::printerMapping_data() {
    QTest::addColumn<QRect>("picture");
    QTest::addColumn<QSize>("printerPage");
    QTest::addColumn<QRect>("expected");
    // A picture covering the whole shape fills the printer page.
    QTest::newRow("whole shape") << QRect(10, 20, 100, 200) << QSize(1000, 1500)
                                 << QRect(0, 0, 1000, 1500);
    // The scales are 1000 / 100 = 10 across and 1500 / 200 = 7.5 down: (30 − 10) × 10 = 200, (40 −
    // 20) × 7.5 = 150, 50 × 10 = 500 and 60 × 7.5 = 450.
    QTest::newRow("scaled") << QRect(30, 40, 50, 60) << QSize(1000, 1500)
                            << QRect(200, 150, 500, 450);
    // Edges 21 and 81 below the shape's top, × 1.3: 27.3 and 105.3 round to 27 and 105.
    QTest::newRow("edges rounded")
        << QRect(30, 41, 50, 60) << QSize(1000, 260) << QRect(200, 27, 500, 78);
}

void TestChartPrintLayout::printerMapping() {
    QFETCH(QRect, picture);
    QFETCH(QSize, printerPage);
    // Every row maps from this shape.
    QTEST(MapToPrinterPage(picture, QRect(10, 20, 100, 200), printerPage), "expected");
}

void TestChartPrintLayout::mover_data() {
    QTest::addColumn<QString>("step");  // "move", "width" or "height"
    QTest::addColumn<QRect>("picture");
    QTest::addColumn<QPoint>("to");  // the move's delta, or the new right/bottom edge in x
    QTest::addColumn<double>("aspect");
    QTest::addColumn<QRect>("expected");
    // The page is 200 × 100 at the origin.
    const QRect pic(10, 10, 40, 20);
    QTest::newRow("move") << "move" << pic << QPoint(5, 5) << 2.0 << QRect(15, 15, 40, 20);
    // Moves stop at the page's edges.
    QTest::newRow("move past top left")
        << "move" << pic << QPoint(-50, -50) << 2.0 << QRect(0, 0, 40, 20);
    // The picture stops at 200 − 40 = 160 and 100 − 20 = 80.
    QTest::newRow("move past bottom right")
        << "move" << pic << QPoint(500, 500) << 2.0 << QRect(160, 80, 40, 20);
    // A new right edge at 70 gives width 60 and height 60 / 2 = 30.
    QTest::newRow("width grows, aspect kept")
        << "width" << pic << QPoint(70, 0) << 2.0 << QRect(10, 10, 60, 30);
    // A right edge at 500 would give 190 × 95, whose bottom at 105 passes the page; the height is
    // held to 90 and the width follows at 180.
    QTest::newRow("width past the page, bottom clamped")
        << "width" << pic << QPoint(500, 0) << 2.0 << QRect(10, 10, 180, 90);
    // A right edge at 29 leaves width 19, the smallest accepted.
    QTest::newRow("width at its minimum")
        << "width" << QRect(10, 10, 30, 30) << QPoint(29, 0) << 1.0 << QRect(10, 10, 19, 19);
    QTest::newRow("width below 19 ignored")
        << "width" << QRect(10, 10, 30, 30) << QPoint(28, 0) << 1.0 << QRect(10, 10, 30, 30);
    // An edge left of the picture gives a negative width, so nothing changes.
    QTest::newRow("width inside out ignored") << "width" << pic << QPoint(-40, 0) << 2.0 << pic;
    // Width 27 would give height 13.5.
    QTest::newRow("width whose height falls below 15 ignored")
        << "width" << pic << QPoint(37, 0) << 2.0 << pic;
    // A new bottom at 70 gives height 60 and width 60 × 0.5 = 30.
    QTest::newRow("height grows, aspect kept")
        << "height" << QRect(10, 10, 20, 40) << QPoint(0, 70) << 0.5 << QRect(10, 10, 30, 60);
    // The bottom is held at 100: height 90, width 45.
    QTest::newRow("height past the page")
        << "height" << QRect(10, 10, 20, 40) << QPoint(0, 500) << 0.5 << QRect(10, 10, 45, 90);
    // Height 50 would need width 200, ending at 220; the width is held to 180 and the height
    // follows at 45.
    QTest::newRow("height whose width passes the page, width clamped")
        << "height" << QRect(20, 10, 80, 20) << QPoint(0, 60) << 4.0 << QRect(20, 10, 180, 45);
    // A bottom at 20 leaves height 10.
    QTest::newRow("height below 15 ignored")
        << "height" << QRect(10, 10, 80, 20) << QPoint(0, 20) << 4.0 << QRect(10, 10, 80, 20);
    // Height 15 is accepted, but its width of 15 is not.
    QTest::newRow("height whose width falls below 19 ignored")
        << "height" << QRect(10, 10, 30, 30) << QPoint(0, 25) << 1.0 << QRect(10, 10, 30, 30);
}

void TestChartPrintLayout::mover() {
    QFETCH(QString, step);
    QFETCH(QRect, picture);
    QFETCH(QPoint, to);
    QFETCH(double, aspect);
    const QRect page(0, 0, 200, 100);
    QRect result;
    if (step == QLatin1String("move")) {
        result = MovedPicture(picture, to, page);
    } else if (step == QLatin1String("width")) {
        result = ResizedPictureWidth(picture, to.x(), aspect, page);
    } else {
        result = ResizedPictureHeight(picture, to.y(), aspect, page);
    }
    QTEST(result, "expected");
    // Whatever the step, the result must stay inside the page.
    QVERIFY(page.contains(result));
}

QTEST_GUILESS_MAIN(TestChartPrintLayout)
#include "tst_chart_print_layout.moc"
