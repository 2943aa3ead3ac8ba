/*
 * Lists the archive's draws within an analysis period as aligned text, CSV, JSON or grid rows.
 * Each form clamps the period to the stored draws, so a period reaching past the archive lists
 * only what exists and one that ends before it starts lists nothing. The text, CSV and JSON forms
 * run oldest first, the grid newest first. DrawListingOutputs builds none of the three text forms
 * until one is asked for.
 */
#include "draw_listing.h"

#include "analysis_period.h"
#include "draw_archive.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace radar {

namespace {

template <typename Visit>
void ForEachDraw(const DrawArchive& archive, const AnalysisPeriod& period, Visit visit) {
    // Example: a period of 0..9999 over an archive of 120 draws visits 1..120.
    const int first = std::max(period.PeriodStart, 1);
    const int last = std::min(period.PeriodEnd, archive.DrawCount());
    for (int i = first; i <= last; ++i) {
        visit(i);
    }
}

}  // namespace

QString DrawListingText(const DrawArchive& archive, const AnalysisPeriod& period) {
    // Indexes are padded to the digits of the draw count: 1500 draws give width 4, so every line
    // aligns.
    const int indexWidth = static_cast<int>(QString::number(archive.DrawCount()).size());
    QString text;
    ForEachDraw(archive, period, [&](int i) {
        text += QStringLiteral("%1  %2  %3  %4  %5\n")
                    .arg(i, indexWidth)
                    .arg(archive.DrawDateText(i))
                    .arg(archive.DrawYearNo(i), 3)
                    .arg(archive.DrawMonthNo(i), 2)
                    .arg(archive.DrawNumbersText(i));
    });
    return text;
}

QString DrawListingCsv(const DrawArchive& archive, const AnalysisPeriod& period) {
    QString csv = QStringLiteral("index,date,year_no,month_no,n1,n2,n3,n4,n5,n6\n");
    ForEachDraw(archive, period, [&](int i) {
        csv += QStringLiteral("%1,%2,%3,%4")
                   .arg(i)
                   .arg(archive.DrawDateText(i))
                   .arg(archive.DrawYearNo(i))
                   .arg(archive.DrawMonthNo(i));
        // Only the six main numbers, matching the header; the spare seventh slot is left out.
        for (int k = 1; k <= NumbersPerDraw; ++k) {
            csv += QLatin1Char(',') + QString::number(archive.DrawNumber(i, k));
        }
        csv += QLatin1Char('\n');
    });
    return csv;
}

QByteArray DrawListingJson(const DrawArchive& archive, const AnalysisPeriod& period) {
    QJsonArray draws;
    ForEachDraw(archive, period, [&](int i) {
        QJsonObject draw = StoredDrawJson(archive, i);
        draw.insert(QStringLiteral("yearNo"), archive.DrawYearNo(i));
        draw.insert(QStringLiteral("monthNo"), archive.DrawMonthNo(i));
        draws.append(draw);
    });
    return JsonText(draws);
}

ReportOutputs DrawListingOutputs(const DrawArchive& archive, const AnalysisPeriod& period) {
    // The archive is captured by reference and the period by copy: the archive must outlive these
    // callables, and each call lists the archive as it is at that moment.
    return {.text = [&archive, period] { return DrawListingText(archive, period); },
            .csv = [&archive, period] { return DrawListingCsv(archive, period); },
            .json = [&archive, period] { return DrawListingJson(archive, period); }};
}

// Newest first: each row is the date, the six stored numbers, then the draw index.
GridRows PeriodDrawRows(const DrawArchive& archive, const AnalysisPeriod& period,
                        const QStringList& headings) {
    GridRows grid{headings, {}};
    const int oldest = std::max(period.PeriodStart, 1);
    for (int index = std::min(period.PeriodEnd, archive.DrawCount()); index >= oldest; --index) {
        GridRow row{GridCell::Date(archive.DrawDay(index))};
        for (const int number : archive.MainNumbers(index)) {
            row.push_back(GridCell::Number(number));
        }
        row.push_back(GridCell::Number(index));
        grid.rows.push_back(std::move(row));
    }
    return grid;
}

}  // namespace radar
