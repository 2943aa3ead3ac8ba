/*
 * Checks the cyclometry circle against positions recomputed here from the circle's rule, then
 * checks each output built from it: picture, SVG, raster image, saved files, JSON, text and CSV.
 * The helpers in the anonymous namespace repeat the trigonometry and half-up rounding that the
 * code under test must match. They also build row check flags and a small three-draw archive.
 * DrawCyclometry turns an archive, ten row draw indices, ten check flags and a side into a
 * CyclometryPicture. SVG, image and saving then take that picture, while JSON, text and CSV take
 * the archive with the rows. So most tests build a picture first and compare every output against
 * the helpers.
 */
#include "core/draw_archive.h"
#include "daily_draws.h"
#include "stats/cyclometry.h"
#include "stats/cyclometry_painter.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <cmath>
#include <numbers>

using namespace radar;

namespace {

using test::DailyDraws;
using Rows = std::array<int, CyclometryRowCount>;
using Checks = std::array<bool, CyclometryRowCount>;

// The positions as the circle's rule states them: phi = n * 360 / 42 degrees
// clockwise from the top, X = round(s + r sin phi), Y = round(s - r cos phi).
double Phi(int number) {
    // Number 42 gives 360 degrees and 21 gives 180, so 42 sits at the top and 21 at the bottom.
    // Each step is 360/42, about 8.571 degrees, converted to radians for std::sin and std::cos.
    return number * 360.0 / 42.0 * std::numbers::pi / 180.0;
}
// An exact half (an odd radius at 60, 120, 240 and 300 degrees, where the
// cosine is one half) goes up; the floating-point cosine misses it by a hair.
int Nearest(double value) {
    // Any value within 1e-6 of a .5 fraction counts as an exact half, so both 72.4999999 and 72.5
    // give 73. std::lround alone would send the first one down to 72.
    const double lower = std::floor(value);
    if (std::abs(value - lower - 0.5) < 1e-6) {
        return static_cast<int>(lower) + 1;
    }
    return static_cast<int>(std::lround(value));
}
QPoint ExpectedDot(int side, int number) {
    // Integer division drops the odd pixel, so a side of 401 gives s = 200 and r = 180, the same
    // as 400. The dots stay 20 pixels inside the square.
    const int s = side / 2;
    const int r = s - 20;
    return {Nearest(s + r * std::sin(Phi(number))), Nearest(s - r * std::cos(Phi(number)))};
}
// The anchor of a label: its top-left corner on the right half and at the top
// and bottom, its top-right corner on the left half (22..41), mirrored.
QPoint ExpectedLabel(int side, int number) {
    const int s = side / 2;
    // Numbers 22 to 41 start 4 pixels right of the centre and all others 4 pixels left. The label
    // ring has radius s - 10, ten pixels beyond the dots, and its centre is 3 pixels higher.
    // Worked example for side 400 and number 11: x = 196 + 190 sin 94.29 = 385.47, which gives
    // 385; y = 197 - 190 cos 94.29 = 211.2, which gives 211.
    const int x = number > 21 && number < 42 ? s + 4 : s - 4;
    return {Nearest(x + (s - 10) * std::sin(Phi(number))),
            Nearest((s - 3) - (s - 10) * std::cos(Phi(number)))};
}

// Rows are indexed by position 0 to 9, and rows not listed stay false. An empty list unchecks
// every row, the same as the {} passed elsewhere.
Checks Only(std::initializer_list<int> rows) {
    Checks checks{};
    for (const int row : rows) {
        checks[static_cast<std::size_t>(row)] = true;
    }
    return checks;
}

Checks Every() {
    Checks checks{};
    checks.fill(true);
    return checks;
}

// Three draws a few days apart: Saturday 6, Wednesday 10, Saturday 13 January.
DrawArchive ThreeDraws() {
    // Draw k gets first number k, and its other five numbers are the same in all three draws.
    // Indices follow the SetDraws order, oldest first, so 6 January is draw 1 and 13 January is
    // draw 3.
    std::vector<DrawRecord> records;
    const std::array<int, 3> days{6, 10, 13};
    for (std::size_t k = 0; k < days.size(); ++k) {
        records.push_back(DrawRecord::ForDraw(DayNumberFromDate(days[k], 1, 2024), 1, 1,
                                              {1 + static_cast<int>(k), 10, 20, 30, 40, 42}));
    }
    DrawArchive archive;
    archive.SetDraws(records);
    return archive;
}

bool IsRed(QRgb pixel) {
    // The thresholds leave room for antialiasing: red above 200 and both other channels below 60.
    return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

}  // namespace

class TestCyclometry : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void geometry_data() {
        QTest::addColumn<int>("side");
        // 250, 410 and 2002 have odd radii, whose dots at 60-degree steps fall
        // on exact halves.
        for (const int side : {400, 300, 573, 1000, 401, 250, 410, 2002}) {
            // The odd sides 573 and 401 check that the centre comes from integer division.
            QTest::addRow("%d", side) << side;
        }
    }
    void geometry() {
        QFETCH(int, side);
        const CyclometryGeometry geometry(side);
        QCOMPARE(geometry.half, side / 2);
        QCOMPARE(geometry.radius, side / 2 - 20);
        for (int n = 1; n <= HighestNumber; ++n) {
            // Dot and label must match the helper exactly for every number, so any change to
            // rounding or to the label offsets fails for some side.
            QCOMPARE(geometry.Dot(n), ExpectedDot(side, n));
            QCOMPARE(geometry.Label(n), ExpectedLabel(side, n));
        }
        const int s = side / 2;
        const int r = s - 20;
        // Dots 42 and 21 lie on the vertical through the centre, because their sine is zero up to
        // a rounding error that Nearest absorbs.
        QCOMPARE(geometry.Dot(42), QPoint(s, s - r));  // top
        QCOMPARE(geometry.Dot(21), QPoint(s, s + r));  // bottom
        int right = 0;
        int left = side;
        // Numbers 11 and 32 lie nearest to 90 and 270 degrees (94.3 and 274.3), so they must hold
        // the largest and smallest x of all dots, within a tenth of the radius of the centre line.
        for (int n = 1; n <= HighestNumber; ++n) {
            right = std::max(right, geometry.Dot(n).x());
            left = std::min(left, geometry.Dot(n).x());
        }
        QCOMPARE(geometry.Dot(11).x(), right);  // right, beside 10
        QVERIFY(std::abs(geometry.Dot(11).y() - s) < r / 10);
        QCOMPARE(geometry.Dot(32).x(), left);  // left, beside 31
        QVERIFY(std::abs(geometry.Dot(32).y() - s) < r / 10);
    }

    // s = 125, r = 105: 7, 14, 28 and 35 sit 52.5 pixels above or below the
    // centre, and their labels 57.5 pixels; the halves go down the screen on
    // both sides of the circle.
    void halvesRoundUp() {
        const CyclometryGeometry geometry(250);
        QCOMPARE(geometry.Dot(7), QPoint(216, 73));  // 125 + 90.93, 125 - 52.5
        QCOMPARE(geometry.Dot(35), QPoint(34, 73));
        QCOMPARE(geometry.Dot(14), QPoint(216, 178));  // 125 + 52.5
        QCOMPARE(geometry.Dot(28), QPoint(34, 178));
        // The label ring has radius 115 here, and 115 cos 60 is 57.5, so 64.5 must round up to 65,
        // not down to 64.
        QCOMPARE(geometry.Label(7).y(), 65);  // 122 - 57.5
        QCOMPARE(geometry.Label(35).y(), 65);
        QCOMPARE(geometry.Label(14).y(), 180);  // 122 + 57.5
    }

    // Worked out by hand for a 400-pixel square: s = 200, r = 180.
    void geometryOnFourHundredPixels() {
        const CyclometryGeometry geometry(400);
        QCOMPARE(geometry.Dot(42), QPoint(200, 20));
        QCOMPARE(geometry.Dot(21), QPoint(200, 380));
        QCOMPARE(geometry.Dot(11), QPoint(379, 213));  // 200 + 179.497, 200 + 13.451
        QCOMPARE(geometry.Dot(32), QPoint(21, 187));   // 200 - 179.497, 200 - 13.451
        QCOMPARE(geometry.Dot(7), QPoint(356, 110));   // 60 degrees: 200 + 155.885, 200 - 90
        QCOMPARE(geometry.Label(42), QPoint(196, 7));
        QCOMPARE(geometry.Label(11), QPoint(385, 211));
        QCOMPARE(geometry.Label(32), QPoint(15, 183));  // the mirror of 11's: 400 - 385
    }

    // The left half is the mirror image of the right: a left-half label reads
    // leftwards from the mirror of its partner's anchor, so it stands outside
    // the circle beside its dot as the right half's do.
    void leftLabelsMirrorTheRightOnes() {
        for (const int side : {250, 300, 400}) {
            const CyclometryGeometry geometry(side);
            // For n from 1 to 20, the partner 42 - n sits at the mirrored angle, so before
            // rounding its label x is exactly 2s minus n's label x. One pixel of slack covers
            // rounding on opposite sides of a half. The y values must match exactly, since the
            // cosine is the same for both.
            for (int n = 1; n < HighestNumber / 2; ++n) {
                const int partner = HighestNumber - n;
                QVERIFY(!CyclometryLabelEndsAtAnchor(n));
                QVERIFY(CyclometryLabelEndsAtAnchor(partner));
                const QPoint right = geometry.Label(n);
                const QPoint left = geometry.Label(partner);
                QVERIFY2(std::abs(left.x() - (2 * geometry.half - right.x())) <= 1 &&
                             left.y() == right.y(),
                         qPrintable(QStringLiteral("side %1, numbers %2 and %3")
                                        .arg(side)
                                        .arg(n)
                                        .arg(partner)));
            }
        }
    }

    void circles_data() {
        QTest::addColumn<int>("side");
        QTest::addColumn<QList<int>>("radii");
        // The second radius is half the first, and 105 / 2 = 52.5 rounds up to 53. The four radii
        // are compared in circle order, against the colours checked in circles().
        QTest::newRow("400") << 400 << QList<int>{180, 90, 122, 120};   // 180 - round(58.06)
        QTest::newRow("250") << 250 << QList<int>{105, 53, 71, 70};     // 105 - round(33.87)
        QTest::newRow("573") << 573 << QList<int>{266, 133, 180, 178};  // 266 - round(85.81)
    }
    void circles() {
        QFETCH(int, side);
        QFETCH(QList<int>, radii);
        // An empty archive with no rows and no checks still gives the four rings, all dots and all
        // labels, so this checks the geometry without any polygon.
        const CyclometryPicture picture = DrawCyclometry(DrawArchive(), {}, {}, side);
        QCOMPARE(picture.side, side);
        QCOMPARE(picture.centre, QPoint(side / 2, side / 2));
        QList<int> radiusList;
        QList<unsigned> colors;
        for (const CyclometryPicture::Circle& c : picture.circles) {
            radiusList << c.radius;
            colors << c.color;
        }
        QCOMPARE(radiusList, radii);
        QCOMPARE(colors, (QList<unsigned>{0x000000, 0xFF0000, 0xFF0000, 0x0000FF}));
        const CyclometryGeometry geometry(side);
        for (int n = 1; n <= HighestNumber; ++n) {
            // dots and labels are zero-based: entry n - 1 holds number n.
            QCOMPARE(picture.dots[static_cast<std::size_t>(n - 1)], geometry.Dot(n));
            QCOMPARE(picture.labels[static_cast<std::size_t>(n - 1)], geometry.Label(n));
        }
    }

    void rowColors() {
        // Row k's polygon takes entry k, so row 0 is blue, row 1 red and row 2 fuchsia, as
        // polygons() and the window tests expect.
        QCOMPARE(CyclometryRowColors, (std::array<unsigned, CyclometryRowCount>{
                                          0x0000FF, 0xFF0000, 0xFF00FF, 0x00FFFF, 0x008000,
                                          0x808000, 0x008080, 0x00FF00, 0x000080, 0x800000}));
    }

    void drawOnOrBefore_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("draw");  // 0: none
        // ThreeDraws dates draws 1 to 3 on 6, 10 and 13 January 2024. The expected result is the
        // newest draw dated on or before the given day, and 0 means none.
        QTest::newRow("a draw's own date") << "10/01/2024" << 2;
        QTest::newRow("between two draws snaps to the earlier") << "12/01/2024" << 2;
        QTest::newRow("the day after the first draw") << "07/01/2024" << 1;
        QTest::newRow("after the newest draw") << "31/12/2030" << 3;
        QTest::newRow("the first draw's date") << "06/01/2024" << 1;
        QTest::newRow("before the first draw") << "05/01/2024" << 0;
    }
    void drawOnOrBefore() {
        QFETCH(QString, date);
        QFETCH(int, draw);
        const std::optional<int> found =
            DrawOnOrBefore(ThreeDraws(), *StrictDayNumberFromText(date));
        QCOMPARE(found.value_or(0), draw);
        // When no draw is found, the result is an empty optional, not index 0.
        QVERIFY(found != std::optional<int>(0));
    }

    void drawOnOrBeforeInAnEmptyArchive() {
        // With no draws at all, no day finds a draw.
        QVERIFY(!DrawOnOrBefore(DrawArchive(), DayNumberFromDate(1, 1, 2024)));
    }

    void rows_data() {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<Rows>("rows");
        // Row k holds chosen - k while that is at least 1, and 0 marks a row with no draw. With
        // chosen 0, all ten rows are 0.
        QTest::newRow("plenty before") << 20 << Rows{20, 19, 18, 17, 16, 15, 14, 13, 12, 11};
        QTest::newRow("exactly nine before") << 10 << Rows{10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
        QTest::newRow("four before") << 5 << Rows{5, 4, 3, 2, 1, 0, 0, 0, 0, 0};
        QTest::newRow("the first draw") << 1 << Rows{1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("none") << 0 << Rows{};
    }
    void rows() {
        QFETCH(int, chosen);
        QFETCH(Rows, rows);
        QCOMPARE(CyclometryRows(chosen), rows);
    }

    // A polygon per checked row that holds a draw, in the row's colour, through
    // the dots of its numbers in stored order.
    void polygons() {
        const DrawArchive archive =
            DailyDraws({{7, 1, 42, 2, 30, 11}, {21, 3, 4, 5, 6, 8}, {9, 10, 12, 13, 14, 15}});
        // Rows are {3, 2, 1, 0, ...}, so row 0 is draw 3 and row 2 is draw 1.
        const Rows rows = CyclometryRows(3);
        const CyclometryGeometry geometry(400);

        // Checking rows 0 and 2 gives polygons in row order: draw 3 in row 0's colour, then draw 1
        // in row 2's. Each polygon runs through its six numbers as stored, not sorted.
        const CyclometryPicture two = DrawCyclometry(archive, rows, Only({0, 2}), 400);
        QCOMPARE(two.polygons.size(), std::size_t{2});
        QCOMPARE(two.polygons[0].color, 0x0000FFU);
        QCOMPARE(two.polygons[0].points[0], geometry.Dot(9));
        QCOMPARE(two.polygons[0].points[5], geometry.Dot(15));
        QCOMPARE(two.polygons[1].color, 0xFF00FFU);  // the third row's colour
        const std::array<int, 6> stored{7, 1, 42, 2, 30, 11};
        for (std::size_t p = 0; p < stored.size(); ++p) {
            QCOMPARE(two.polygons[1].points[p], geometry.Dot(stored[p]));
        }

        // Rows without a draw draw nothing, checked or not.
        QCOMPARE(DrawCyclometry(archive, rows, Every(), 400).polygons.size(), std::size_t{3});
        // Unchecking every row leaves the circle and its dots.
        const CyclometryPicture none = DrawCyclometry(archive, rows, {}, 400);
        QVERIFY(none.polygons.empty());
        QCOMPARE(none.circles.size(), std::size_t{4});
        // A row past the newest draw draws nothing either.
        QVERIFY(DrawCyclometry(archive, CyclometryRows(0), Every(), 400).polygons.empty());
        // Rows{4, 3} names draw 4, which is past the newest of three draws, and draw 3. So only
        // one polygon is drawn.
        QCOMPARE(DrawCyclometry(archive, Rows{4, 3}, Every(), 400).polygons.size(), std::size_t{1});
    }

    void svg() {
        const DrawArchive archive = DailyDraws({{7, 1, 42, 2, 30, 11}, {21, 3, 4, 5, 6, 8}});
        // Rows are {2, 1, 0, ...} with only row 1 checked, so the one polygon is draw 1 in row 1's
        // colour, #ff0000.
        const CyclometryPicture picture =
            DrawCyclometry(archive, CyclometryRows(2), Only({1}), 300);
        QXmlStreamReader xml(CyclometrySvg(picture));
        int circles = 0;
        int texts = 0;
        QStringList polygons;
        bool background = false;
        // Only start elements are checked. The circle counter also fixes their order: the first
        // four circles must be the rings centred at 150, and later circles must be the dots of
        // numbers 1, 2, 3 and so on in turn.
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) {
                continue;
            }
            const QXmlStreamAttributes a = xml.attributes();
            // A missing or non-numeric attribute reads as 0, which then fails the comparison.
            const auto number = [&](const char* name) {
                return a.value(QLatin1String(name)).toInt();
            };
            if (xml.name() == QLatin1String("svg")) {
                QCOMPARE(xml.namespaceUri().toString(),
                         QStringLiteral("http://www.w3.org/2000/svg"));
                QCOMPARE(number("width"), 300);
                QCOMPARE(number("height"), 300);
            } else if (xml.name() == QLatin1String("rect")) {
                background = a.value(QLatin1String("fill")) == QLatin1String("#ffffff") &&
                             number("width") == 300 && number("height") == 300;
            } else if (xml.name() == QLatin1String("circle")) {
                if (circles < 4) {
                    QCOMPARE(QPoint(number("cx"), number("cy")), QPoint(150, 150));
                    QCOMPARE(number("r"),
                             picture.circles[static_cast<std::size_t>(circles)].radius);
                    QCOMPARE(a.value(QLatin1String("fill")).toString(), QStringLiteral("none"));
                } else {
                    // The counter is 4 at number 1's dot, so subtracting 3 gives the number.
                    const int n = circles - 3;
                    QCOMPARE(QPoint(number("cx"), number("cy")), ExpectedDot(300, n));
                    QCOMPARE(number("r"), 4);
                    QCOMPARE(a.value(QLatin1String("fill")).toString(), QStringLiteral("#ff0000"));
                    QCOMPARE(a.value(QLatin1String("stroke")).toString(),
                             QStringLiteral("#000000"));
                }
                ++circles;
            } else if (xml.name() == QLatin1String("text")) {
                ++texts;
                const QPoint at(number("x"), number("y"));
                // readElementText moves the reader past the element, so x and y were taken from
                // the copied attributes before this call. Labels must come in number order from 1.
                QCOMPARE(xml.readElementText().toInt(), texts);
                QCOMPARE(at, ExpectedLabel(300, texts));
            } else if (xml.name() == QLatin1String("polygon")) {
                QCOMPARE(a.value(QLatin1String("stroke")).toString(), QStringLiteral("#ff0000"));
                polygons << a.value(QLatin1String("points")).toString();
            }
        }
        // On a parse error atEnd turns true and the loop stops early, so the counts below would
        // mislead without this check.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(background);
        QCOMPARE(circles, 4 + HighestNumber);
        QCOMPARE(texts, HighestNumber);
        QStringList points;
        // The points attribute is expected as x,y pairs joined by single spaces, in stored order
        // 7, 1, 42, 2, 30, 11.
        for (const int n : {7, 1, 42, 2, 30, 11}) {
            const QPoint p = ExpectedDot(300, n);
            points << QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
        }
        QCOMPARE(polygons, QStringList{points.join(QLatin1Char(' '))});
    }

    void image() {
        const DrawArchive archive = DailyDraws({{42, 21, 1, 2, 3, 4}});
        // The one checked row draws a blue polygon through 42, 21, 1, 2, 3 and 4, so the dots of
        // 11, 32, 15 and 38 lie off its path.
        const CyclometryPicture picture =
            DrawCyclometry(archive, CyclometryRows(1), Only({0}), 400);
        const QImage image = CyclometryImage(picture);
        QCOMPARE(image.size(), QSize(400, 400));
        // The dots the polygon does not run through stay red in the middle.
        for (const int n : {11, 32, 15, 38}) {
            QVERIFY2(IsRed(image.pixel(ExpectedDot(400, n))), qPrintable(QString::number(n)));
        }
        // The corner lies outside every ring, so it shows the white background.
        QCOMPARE(image.pixel(0, 0), qRgb(255, 255, 255));
        // The black circle crosses the horizontal through the centre at
        // x = 20 and 380.
        QVERIFY(qGray(image.pixel(20, 200)) < 200);
        QVERIFY(qGray(image.pixel(380, 200)) < 200);
        // The blue polygon's first side runs from 42 (top) to 21 (bottom):
        // the line x = 200 between the red circle (radius 90) and the
        // blue one (radius 120) is blue.
        const QRgb onSide = image.pixel(200, 95);
        // Blue must exceed both other channels by 60, which accepts antialiased blue but rejects
        // the red ring and the black one.
        QVERIFY(qBlue(onSide) > qRed(onSide) + 60 && qBlue(onSide) > qGreen(onSide) + 60);
        // The label of 42 is written where it belongs: dark pixels in its
        // box, above the dot.
        const QPoint label = ExpectedLabel(400, 42);
        // This counts dark pixels in a 12 by 10 box from the anchor of 42, which is its top-left
        // corner. More than three means some glyph ink landed there.
        int dark = 0;
        for (int y = label.y(); y < label.y() + 10; ++y) {
            for (int x = label.x(); x < label.x() + 12; ++x) {
                dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
            }
        }
        QVERIFY(dark > 3);

        // Without a checked row only the circle and its dots remain: the
        // picture is the one of no draws at all.
        const QImage bare = CyclometryImage(DrawCyclometry(archive, CyclometryRows(1), {}, 400));
        // Unchecking every row must give the same pixels as an empty archive, so an unchecked draw
        // leaves no trace.
        QCOMPARE(bare, CyclometryImage(DrawCyclometry(DrawArchive(), {}, {}, 400)));
        QVERIFY(bare != image);
        // Where the polygon's side crossed x = 200, the bare picture is white.
        QCOMPARE(bare.pixel(200, 95), qRgb(255, 255, 255));
        for (const int n : {42, 21, 11, 32}) {
            QVERIFY2(IsRed(bare.pixel(ExpectedDot(400, n))), qPrintable(QString::number(n)));
        }
    }

    // The painter paints on white wherever it is set, as the image does.
    void paintOnAnyDevice() {
        const CyclometryPicture picture = DrawCyclometry(DrawArchive(), {}, {}, 200);
        QImage image(200, 200, QImage::Format_RGB32);
        // The image starts dark green, so any pixel the painter leaves untouched would differ from
        // CyclometryImage, which must match exactly.
        image.fill(Qt::darkGreen);
        QPainter painter(&image);
        PaintCyclometry(painter, picture);
        painter.end();
        QCOMPARE(image, CyclometryImage(picture));
    }

    // SVG for an ".svg" name in any case, PNG for any other name.
    void savePicture_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("svg");
        QTest::newRow("svg") << "cerchio.svg" << true;
        QTest::newRow("SVG") << "cerchio.Svg" << true;
        QTest::newRow("png") << "cerchio.png" << false;
        QTest::newRow("no suffix") << "cerchio" << false;
    }
    void savePicture() {
        QFETCH(QString, name);
        QFETCH(bool, svg);
        // QTemporaryDir removes the folder and the written file when the test ends.
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(name);
        const DrawArchive archive = DailyDraws({{7, 1, 42, 2, 30, 11}});
        // A single draw with every row checked gives one polygon.
        const CyclometryPicture picture = DrawCyclometry(archive, CyclometryRows(1), Every(), 200);
        QString error;
        QVERIFY(SaveCyclometryPicture(path, picture, error));
        // On success the error text stays empty.
        QVERIFY(error.isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        if (svg) {
            // The SVG file holds exactly the bytes that CyclometrySvg returns.
            QCOMPARE(bytes, CyclometrySvg(picture));
        } else {
            QImage image;
            // The PNG is decoded and converted to RGB32 so that formats match before the pixels
            // are compared.
            QVERIFY(image.loadFromData(bytes, "PNG"));
            QCOMPARE(image.convertToFormat(QImage::Format_RGB32), CyclometryImage(picture));
        }
    }

    void savePictureIntoAMissingFolder() {
        QTemporaryDir dir;
        // The subfolder is never created, so the write must fail, set an error and leave no file
        // behind.
        const QString path = QDir(dir.path()).filePath(QStringLiteral("manca/cerchio.png"));
        QString error;
        QVERIFY(!SaveCyclometryPicture(path, DrawCyclometry(DrawArchive(), {}, {}, 200), error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(path));
    }

    void json() {
        const DrawArchive archive = DailyDraws({{7, 1, 42, 2, 30, 11}, {21, 3, 4, 5, 6, 8}});
        // CyclometryJson takes the archive and rows directly, not a picture.
        const QJsonObject json =
            QJsonDocument::fromJson(CyclometryJson(archive, CyclometryRows(2), 300)).object();
        QCOMPARE(json.value(QStringLiteral("side")).toInt(), 300);
        const QJsonArray draws = json.value(QStringLiteral("draws")).toArray();
        QCOMPARE(draws.size(), 2);  // rows without a draw are left out
        const QJsonObject newest = draws.at(0).toObject();
        // Draws are listed newest first, so entry 0 is draw 2, dated 2 January 2024, and entry 1
        // holds draw 1's numbers in stored order.
        QCOMPARE(newest.value(QStringLiteral("index")).toInt(), 2);
        QCOMPARE(newest.value(QStringLiteral("date")).toString(), QStringLiteral("02/01/2024"));
        QCOMPARE(draws.at(1).toObject().value(QStringLiteral("numbers")).toArray(),
                 (QJsonArray{7, 1, 42, 2, 30, 11}));
        const QJsonArray dots = json.value(QStringLiteral("dots")).toArray();
        QCOMPARE(dots.size(), HighestNumber);
        for (int n = 1; n <= HighestNumber; ++n) {
            // Dots are ordered by number, so index n - 1 holds number n.
            const QJsonObject dot = dots.at(n - 1).toObject();
            QCOMPARE(dot.value(QStringLiteral("number")).toInt(), n);
            QCOMPARE(QPoint(dot.value(QStringLiteral("x")).toInt(),
                            dot.value(QStringLiteral("y")).toInt()),
                     ExpectedDot(300, n));
        }
    }

    void textAndCsv() {
        const DrawArchive archive = DailyDraws({{7, 1, 42, 2, 30, 11}, {21, 3, 4, 5, 6, 8}});
        // Text lines are newest first: the date, two spaces, then the numbers zero-padded to two
        // digits and joined by hyphens. The CSV has a header line and one line per draw, each
        // ending in a newline.
        QCOMPARE(CyclometryText(archive, CyclometryRows(2)),
                 (QStringList{QStringLiteral("02/01/2024  21-03-04-05-06-08"),
                              QStringLiteral("01/01/2024  07-01-42-02-30-11")}));
        QCOMPARE(CyclometryCsv(archive, CyclometryRows(1)),
                 QStringLiteral("index,date,n1,n2,n3,n4,n5,n6\n1,01/01/2024,7,1,42,2,30,11\n"));
    }
};

QTEST_MAIN(TestCyclometry)
#include "tst_cyclometry.moc"
