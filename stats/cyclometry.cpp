/*
 * Places the 42 numbers on a circle inside a square and draws over it the polygons of up to ten
 * draws. The result is written as SVG, and the same rows are also offered as text, CSV and JSON.
 * CyclometryRows picks the ten draw indices. DrawCyclometry then uses CyclometryGeometry to fill a
 * CyclometryPicture, which CyclometrySvg only reads. CyclometryJson builds a picture with no row
 * checked, so it reports the geometry alone.
 */
#include "cyclometry.h"

#include "core/analysis_period.h"
#include "core/draw_archive.h"
#include "core/report_dates.h"
#include "stored_draw.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QXmlStreamWriter>
#include <cmath>
#include <numbers>

namespace radar {

namespace {

// The angle of a number, turned a quarter so that X = s - r cos and
// Y = s - r sin put 42 at the top and run clockwise on a screen whose y grows
// downward.
double TurnedAngle(int number) {
    // For 42 the angle is 360 + 90 = 450 degrees, where cos is 0 and sin is 1, so Dot gives (s, s
    // - r), the top. For 21 it is 270 degrees, giving (s, s + r), the bottom.
    const double degrees = number * (360.0 / HighestNumber) + 90.0;
    return degrees * std::numbers::pi / 180.0;
}

// To the nearest pixel. An odd radius puts the numbers at 60-degree steps on
// exact halves, which the sines and cosines miss by a hair either way: every
// half goes up, so the circle stays symmetric.
int Round(double value) {
    // floor(v + 0.5) rounds halves up and negative halves toward zero (-2.5 gives -2). The added
    // 1e-9 lifts a half computed as 12.4999999999 to 13 as well.
    constexpr double Hair = 1e-9;
    return static_cast<int>(std::floor(value + 0.5 + Hair));
}

// Keeps the low 24 bits as six zero-padded lowercase hex digits: 0xFF0000 gives "#ff0000".
QString ColorText(unsigned color) {
    return QStringLiteral("#%1").arg(color & 0xFFFFFFU, 6, 16, QLatin1Char('0'));
}

constexpr unsigned Black = 0x000000;
constexpr unsigned Red = 0xFF0000;
constexpr unsigned Blue = 0x0000FF;

}  // namespace

// Entry k colours row k, row 0 being the chosen draw. DrawCyclometry picks a colour by row
// position, so a skipped row does not shift the colours of later rows.
const std::array<unsigned, CyclometryRowCount> CyclometryRowColors{
    0x0000FF, 0xFF0000, 0xFF00FF, 0x00FFFF, 0x008000,
    0x808000, 0x008080, 0x00FF00, 0x000080, 0x800000,
};

// Uses integer halving: side 400 gives s 200 and r 180, and side 401 gives the same.
CyclometryGeometry::CyclometryGeometry(int side) : half(side / 2), radius(side / 2 - 20) {}

QPoint CyclometryGeometry::Dot(int number) const {
    const double theta = TurnedAngle(number);
    // At side 400, number 7 is at 60 + 90 = 150 degrees, where cos is -0.866 and sin is 0.5. So X
    // = 200 + 155.9 rounds to 356, and Y = 200 - 90 = 110.
    return {Round(half - radius * std::cos(theta)), Round(half - radius * std::sin(theta))};
}

QPoint CyclometryGeometry::Label(int number) const {
    const double theta = TurnedAngle(number);
    // Labels sit on a circle 10 pixels inside the square's edge, outside the dots at s - 20, and
    // are raised 3 pixels. At side 400, number 42 gets (196, 7).
    const int labelRadius = half - 10;
    // A left-half label is the mirror image of its right-half partner's:
    // its right edge where the partner's left edge is, mirrored.
    const int x = CyclometryLabelEndsAtAnchor(number) ? half + 4 : half - 4;
    return {Round(x - labelRadius * std::cos(theta)),
            Round((half - 3) - labelRadius * std::sin(theta))};
}

bool CyclometryLabelEndsAtAnchor(int number) {
    // HighestNumber / 2 is 21, so the test holds for 22 to 41. Numbers 21 at the bottom and 42 at
    // the top start at their anchor, like the right half.
    return number > HighestNumber / 2 && number < HighestNumber;
}

std::optional<int> DrawOnOrBefore(const DrawArchive& archive, DayNumber day) {
    const int index = MapDateToDraw(archive, day);
    // Any index below 1 from MapDateToDraw becomes nothing, so callers never receive a 0 or
    // negative index.
    return index >= 1 ? std::optional<int>(index) : std::nullopt;
}

std::array<int, CyclometryRowCount> CyclometryRows(int chosenDraw) {
    std::array<int, CyclometryRowCount> rows{};
    for (int k = 0; k < CyclometryRowCount; ++k) {
        // Chosen draw 5 gives {5, 4, 3, 2, 1, 0, 0, 0, 0, 0}. A chosen draw of 0 or less gives all
        // zeros, which every function here skips through IsStoredDraw.
        const int index = chosenDraw - k;
        rows[static_cast<std::size_t>(k)] = index >= 1 ? index : 0;
    }
    return rows;
}

CyclometryPicture DrawCyclometry(const DrawArchive& archive,
                                 const std::array<int, CyclometryRowCount>& rows,
                                 const std::array<bool, CyclometryRowCount>& checked, int side) {
    const CyclometryGeometry geometry(side);
    const int r = geometry.radius;
    CyclometryPicture picture;
    picture.side = side;
    picture.centre = QPoint(geometry.half, geometry.half);
    // At side 400 (r 180) the circles are: black 180, red 90, red 180 - round(58.06) = 122, blue
    // 180 - 60 = 120.
    picture.circles = {{r, Black}, {r - r / 2, Red}, {r - Round(r / 3.1), Red}, {r - r / 3, Blue}};
    for (int n = 1; n <= HighestNumber; ++n) {
        picture.dots[static_cast<std::size_t>(n - 1)] = geometry.Dot(n);
        picture.labels[static_cast<std::size_t>(n - 1)] = geometry.Label(n);
    }
    for (std::size_t k = 0; k < rows.size(); ++k) {
        // Unchecked rows, and rows without a stored draw such as the zeros from CyclometryRows,
        // add no polygon.
        if (!checked[k] || !IsStoredDraw(archive, rows[k])) {
            continue;
        }
        CyclometryPicture::Polygon polygon;
        polygon.color = CyclometryRowColors[k];
        const std::array<int, NumbersPerDraw> numbers = StoredNumbers(archive, rows[k]);
        // Vertices follow the draw's stored number order, not the order around the circle.
        for (std::size_t p = 0; p < numbers.size(); ++p) {
            polygon.points[p] = geometry.Dot(numbers[p]);
        }
        picture.polygons.push_back(polygon);
    }
    return picture;
}

QByteArray CyclometrySvg(const CyclometryPicture& picture) {
    QByteArray svg;
    QXmlStreamWriter xml(&svg);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    const QString side = QString::number(picture.side);
    xml.writeStartElement(QStringLiteral("svg"));
    xml.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
    xml.writeAttribute(QStringLiteral("width"), side);
    xml.writeAttribute(QStringLiteral("height"), side);
    // A viewBox equal to the width and height makes one SVG unit one picture pixel, so the
    // geometry's integers need no scaling.
    xml.writeAttribute(QStringLiteral("viewBox"), QStringLiteral("0 0 %1 %1").arg(picture.side));

    // Later elements paint over earlier ones, so the order is: white background, unfilled circles,
    // red dots, labels, and finally the polygons on top.
    xml.writeEmptyElement(QStringLiteral("rect"));
    xml.writeAttribute(QStringLiteral("x"), QStringLiteral("0"));
    xml.writeAttribute(QStringLiteral("y"), QStringLiteral("0"));
    xml.writeAttribute(QStringLiteral("width"), side);
    xml.writeAttribute(QStringLiteral("height"), side);
    xml.writeAttribute(QStringLiteral("fill"), ColorText(0xFFFFFF));

    const auto circle = [&](QPoint centre, int radius, const QString& fill, unsigned stroke) {
        xml.writeEmptyElement(QStringLiteral("circle"));
        xml.writeAttribute(QStringLiteral("cx"), QString::number(centre.x()));
        xml.writeAttribute(QStringLiteral("cy"), QString::number(centre.y()));
        xml.writeAttribute(QStringLiteral("r"), QString::number(radius));
        xml.writeAttribute(QStringLiteral("fill"), fill);
        xml.writeAttribute(QStringLiteral("stroke"), ColorText(stroke));
        xml.writeAttribute(QStringLiteral("stroke-width"), QStringLiteral("1"));
    };
    for (const CyclometryPicture::Circle& c : picture.circles) {
        circle(picture.centre, c.radius, QStringLiteral("none"), c.color);
    }
    for (const QPoint& dot : picture.dots) {
        circle(dot, CyclometryDotRadius, ColorText(Red), Black);
    }
    for (int n = 1; n <= HighestNumber; ++n) {
        const QPoint& label = picture.labels[static_cast<std::size_t>(n - 1)];
        xml.writeStartElement(QStringLiteral("text"));
        xml.writeAttribute(QStringLiteral("x"), QString::number(label.x()));
        xml.writeAttribute(QStringLiteral("y"), QString::number(label.y()));
        xml.writeAttribute(QStringLiteral("font-family"), QStringLiteral("sans-serif"));
        xml.writeAttribute(QStringLiteral("font-size"),
                           QStringLiteral("%1pt").arg(CyclometryLabelPointSize));
        // The label's position is the top-left of its text, not its baseline.
        xml.writeAttribute(QStringLiteral("dominant-baseline"), QStringLiteral("text-before-edge"));
        // Anchoring at the end makes left-half text run leftward from its point, away from the
        // circle, matching the mirrored x in Label.
        if (CyclometryLabelEndsAtAnchor(n)) {
            xml.writeAttribute(QStringLiteral("text-anchor"), QStringLiteral("end"));
        }
        xml.writeCharacters(QString::number(n));
        xml.writeEndElement();
    }
    for (const CyclometryPicture::Polygon& polygon : picture.polygons) {
        QStringList points;
        for (const QPoint& p : polygon.points) {
            points << QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
        }
        xml.writeEmptyElement(QStringLiteral("polygon"));
        xml.writeAttribute(QStringLiteral("points"), points.join(QLatin1Char(' ')));
        xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));
        xml.writeAttribute(QStringLiteral("stroke"), ColorText(polygon.color));
        xml.writeAttribute(QStringLiteral("stroke-width"), QStringLiteral("1"));
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return svg;
}

QByteArray CyclometryJson(const DrawArchive& archive,
                          const std::array<int, CyclometryRowCount>& rows, int side) {
    QJsonArray draws;
    // Lists only rows holding a stored draw, newest first, so the array has zero to ten entries.
    for (const int index : rows) {
        if (IsStoredDraw(archive, index)) {
            draws.append(StoredDrawJson(archive, index));
        }
    }
    // The empty checked array is all false, so this picture has no polygons; only its circles,
    // dots and labels are read.
    const CyclometryPicture picture = DrawCyclometry(archive, rows, {}, side);
    QJsonArray circles;
    for (const CyclometryPicture::Circle& c : picture.circles) {
        circles.append(QJsonObject{{QStringLiteral("radius"), c.radius},
                                   {QStringLiteral("color"), ColorText(c.color)}});
    }
    QJsonArray dots;
    QJsonArray labels;
    for (int n = 1; n <= HighestNumber; ++n) {
        const QPoint& dot = picture.dots[static_cast<std::size_t>(n - 1)];
        const QPoint& label = picture.labels[static_cast<std::size_t>(n - 1)];
        dots.append(QJsonObject{{QStringLiteral("number"), n},
                                {QStringLiteral("x"), dot.x()},
                                {QStringLiteral("y"), dot.y()}});
        labels.append(QJsonObject{{QStringLiteral("number"), n},
                                  {QStringLiteral("left"), label.x()},
                                  {QStringLiteral("top"), label.y()}});
    }
    QJsonArray colors;
    // All ten row colours are written whether or not their rows hold a draw, so colour k still
    // matches row k.
    for (const unsigned color : CyclometryRowColors) {
        colors.append(ColorText(color));
    }
    const QJsonObject result{
        {QStringLiteral("draws"), draws},
        {QStringLiteral("rowColors"), colors},
        {QStringLiteral("side"), side},
        {QStringLiteral("centre"), QJsonObject{{QStringLiteral("x"), picture.centre.x()},
                                               {QStringLiteral("y"), picture.centre.y()}}},
        {QStringLiteral("circles"), circles},
        {QStringLiteral("dots"), dots},
        {QStringLiteral("labels"), labels},
    };
    return JsonText(result);
}

QStringList CyclometryText(const DrawArchive& archive,
                           const std::array<int, CyclometryRowCount>& rows) {
    QStringList lines;
    for (const int index : rows) {
        if (IsStoredDraw(archive, index)) {
            // Uses the archive's own date text rather than ReportDate's dashed form, then two
            // spaces and the numbers.
            lines << archive.DrawDateText(index) + QStringLiteral("  ") +
                         archive.DrawNumbersText(index);
        }
    }
    return lines;
}

QString CyclometryCsv(const DrawArchive& archive, const std::array<int, CyclometryRowCount>& rows) {
    // With no stored row, the result is just this header line.
    QString csv = QStringLiteral("index,date,n1,n2,n3,n4,n5,n6\n");
    for (const int index : rows) {
        if (IsStoredDraw(archive, index)) {
            csv += CsvLine(StoredDrawFields(archive, index));
        }
    }
    return csv;
}

ReportOutputs CyclometryOutputs(const DrawArchive& archive,
                                const std::array<int, CyclometryRowCount>& rows, int side) {
    // Each lambda copies rows and produces its output only when called; only the archive is
    // captured by reference.
    return {.text = [&archive, rows] { return LinesText(CyclometryText(archive, rows)); },
            .csv = [&archive, rows] { return CyclometryCsv(archive, rows); },
            .json = [&archive, rows, side] { return CyclometryJson(archive, rows, side); }};
}

}  // namespace radar
