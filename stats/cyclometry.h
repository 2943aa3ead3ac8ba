#pragma once

#include "core/calendar_dates.h"
#include "core/lotto_game.h"
#include "core/report_outputs.h"

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace radar {

class DrawArchive;

inline constexpr int CyclometryRowCount = 10;
inline constexpr int DefaultCyclometrySide = 400;
// The red dots on the circle, one per number.
inline constexpr int CyclometryDotRadius = 4;
// The number labels' font size: small enough to sit outside the dots.
inline constexpr int CyclometryLabelPointSize = 8;

// The circle of the 42 numbers on a square of `side` pixels: half-side
// s = side / 2, centre (s, s), dot radius r = s - 20. Number n sits at the
// angle n * 360 / 42 degrees clockwise from the top: 42 at the top, 21 at the
// bottom.
struct CyclometryGeometry {
    int half = 0;    // s
    int radius = 0;  // r
    explicit CyclometryGeometry(int side);
    QPoint Dot(int number) const;    // (round(s + r sin phi), round(s - r cos phi))
    // The anchor of the number's label, radius s - 10: its top-left corner,
    // or its top-right one where CyclometryLabelEndsAtAnchor.
    QPoint Label(int number) const;
};

// The left half's labels (22..41) end at their anchor and read away from the
// circle, as the right half's start at theirs, so no label sits on its dot.
bool CyclometryLabelEndsAtAnchor(int number);

// The draw on or before `day`: the newest draw whose day is not after it;
// nothing when `day` is before the first draw (or the archive is empty).
std::optional<int> DrawOnOrBefore(const DrawArchive& archive, DayNumber day);

// The ten rows of the list: the chosen draw and the nine before it, newest
// first; 0 where there is no such draw (fewer than nine before it).
std::array<int, CyclometryRowCount> CyclometryRows(int chosenDraw);

// The colours of the ten rows' polygons, as 0xRRGGBB: blue, red, fuchsia,
// aqua, green, olive, teal, lime, navy, maroon.
extern const std::array<unsigned, CyclometryRowCount> CyclometryRowColors;

// Everything the picture holds, in drawing order, in pixels of a square of
// `side`: the four circles, the 42 red dots with their labels, and one closed
// polygon per checked row that holds a draw (its six numbers in stored order).
struct CyclometryPicture {
    struct Circle {
        int radius = 0;
        unsigned color = 0;  // 0xRRGGBB
    };
    struct Polygon {
        unsigned color = 0;
        std::array<QPoint, NumbersPerDraw> points;
    };
    int side = 0;
    QPoint centre;
    std::vector<Circle> circles;  // black r, red r - r/2, red r - round(r/3.1), blue r - r/3
    std::array<QPoint, HighestNumber> dots;    // dots[n - 1]
    std::array<QPoint, HighestNumber> labels;  // each label's anchor (Label)
    std::vector<Polygon> polygons;
};
CyclometryPicture DrawCyclometry(const DrawArchive& archive,
                                 const std::array<int, CyclometryRowCount>& rows,
                                 const std::array<bool, CyclometryRowCount>& checked, int side);

// The picture as an SVG document.
QByteArray CyclometrySvg(const CyclometryPicture& picture);
// {"draws": [{"index", "date", "numbers"} x up to 10], "side", "dots": [42 x {"number", "x", "y"}]}
QByteArray CyclometryJson(const DrawArchive& archive,
                          const std::array<int, CyclometryRowCount>& rows, int side);
// The ten rows as text: date and six numbers, newest first.
QStringList CyclometryText(const DrawArchive& archive,
                           const std::array<int, CyclometryRowCount>& rows);
// The same rows as CSV: "index,date,n1,...,n6" and one line per draw.
QString CyclometryCsv(const DrawArchive& archive, const std::array<int, CyclometryRowCount>& rows);
// The text, CSV and JSON as one report; the archive must outlive it.
ReportOutputs CyclometryOutputs(const DrawArchive& archive,
                                const std::array<int, CyclometryRowCount>& rows, int side);

}  // namespace radar
