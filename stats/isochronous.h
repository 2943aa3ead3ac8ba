#pragma once

#include "core/analysis_period.h"
#include "core/lotto_game.h"
#include "core/report_outputs.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace radar {

class DrawArchive;

inline constexpr int MaxIsochronousDistance = 36;

// Draws where two numbers of a first set came out and, `distance` draws later
// (exact) or 0..`distance` draws later (not exact), two numbers of a second
// set. The later draw may lie past the period's end, never past the newest
// stored draw.
struct IsochronousQuery {
    std::vector<int> first;   // ascending, distinct
    std::vector<int> second;  // ascending, distinct
    int distance = 0;
    bool exact = true;
};

struct IsochronousMatch {
    int first = 0;   // draw index with two of the first set
    int second = 0;  // draw index with two of the second set
    int distance = 0;
};

struct IsochronousSearch {
    AnalysisPeriod period;
    IsochronousQuery query;
    // In report order: the first draws from the period's end back, each with
    // its distances ascending.
    std::vector<IsochronousMatch> matches;
};

// Empty when the query can run: each set two or more distinct numbers of
// 1..42, a distance of 0..36. The window stops silently on a set with fewer
// than two numbers; radar-cli reports this text as a usage error.
QString IsochronousQueryProblem(const IsochronousQuery& query);

IsochronousSearch SearchIsochronous(const DrawArchive& archive, const AnalysisPeriod& period,
                                    const IsochronousQuery& query);

// The report, line by line, as the window shows it: the header lines, then one
// line per match ("dd/mm/yyyy  nn nn nn nn nn nn   | dd/mm/yyyy  nn ...").
QStringList IsochronousReport(const DrawArchive& archive, const IsochronousSearch& search);
// {"period", "first", "second", "distance", "exact", "matches": [{"first":
// {"index", "date", "numbers"}, "second": {...}, "distance"}]}
QByteArray IsochronousJson(const DrawArchive& archive, const IsochronousSearch& search);
// One line per match: first index, date, six numbers, second index, date, six
// numbers, distance, with a heading line.
QString IsochronousCsv(const DrawArchive& archive, const IsochronousSearch& search);
// The report, the CSV and the JSON as one; the archive must outlive it.
ReportOutputs IsochronousOutputs(const DrawArchive& archive, const IsochronousSearch& search);

}  // namespace radar
