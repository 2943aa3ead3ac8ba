/*
 * Holds the shared writers for report outputs. ReportFormatNamed turns a command-line format name
 * into a ReportFormat. ReportOutputs::Offers tells whether a report has set the writer for that
 * format. The JSON helpers give every report the same shapes for periods and draws. The CSV
 * helpers quote fields, build lines, and turn a grid's rows into a heading line followed by one
 * line per row.
 */
#include "report_outputs.h"

#include "analysis_period.h"
#include "draw_archive.h"
#include "report_dates.h"

#include <QJsonDocument>
#include <algorithm>

namespace radar {

namespace {

struct FormatName {
    ReportFormat format;
    QLatin1StringView name;
};

// This table is the only mapping between format names and formats, and ReportFormatNamed searches
// it in order.
constexpr FormatName FormatNames[] = {{ReportFormat::Text, QLatin1StringView("text")},
                                      {ReportFormat::Csv, QLatin1StringView("csv")},
                                      {ReportFormat::Json, QLatin1StringView("json")},
                                      {ReportFormat::Html, QLatin1StringView("html")}};

}  // namespace

std::optional<ReportFormat> ReportFormatNamed(const QString& name) {
    for (const FormatName& entry : FormatNames) {
        // The comparison is exact and case-sensitive, so "JSON" or " json" gives nullopt.
        if (name == entry.name) {
            return entry.format;
        }
    }
    return std::nullopt;
}

bool ReportOutputs::Offers(ReportFormat format) const {
    // A format is offered exactly when its std::function has been set. gridRows has no format
    // here, so it is never offered.
    switch (format) {
        case ReportFormat::Text:
            return static_cast<bool>(text);
        case ReportFormat::Csv:
            return static_cast<bool>(csv);
        case ReportFormat::Json:
            return static_cast<bool>(json);
        case ReportFormat::Html:
            return static_cast<bool>(html);
    }
    // This is reached only by a value outside the four enumerators.
    return false;
}

QString LinesText(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += QLatin1Char('\n');
    }
    return text;
}

QByteArray JsonText(const QJsonObject& json) {
    return QJsonDocument(json).toJson(QJsonDocument::Indented);
}

QByteArray JsonText(const QJsonArray& json) {
    return QJsonDocument(json).toJson(QJsonDocument::Indented);
}

QJsonObject PeriodJson(const DrawArchive& archive, const AnalysisPeriod& period) {
    return {{QStringLiteral("startIndex"), period.PeriodStart},
            {QStringLiteral("endIndex"), period.PeriodEnd},
            {QStringLiteral("start"), DrawDateJson(archive, period.PeriodStart)},
            {QStringLiteral("end"), DrawDateJson(archive, period.PeriodEnd)},
            {QStringLiteral("draws"), std::max(0, period.Length())}};
}

QJsonObject StoredDrawJson(const DrawArchive& archive, int index) {
    return {{QStringLiteral("index"), index},
            {QStringLiteral("date"), archive.DrawDateText(index)},
            {QStringLiteral("numbers"), JsonNumbers(archive.MainNumbers(index))}};
}

QString CsvField(const QString& text) {
    // Any of these four characters forces quoting. For example, say "hi", ok becomes "say ""hi"",
    // ok" with its inner quotes doubled.
    const bool needsQuotes = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) ||
                             text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
    if (!needsQuotes) {
        return text;
    }
    return QLatin1Char('"') + QString(text).replace(QStringLiteral("\""), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

QString CsvLine(const QStringList& fields) {
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString& field : fields) {
        quoted << CsvField(field);
    }
    // Every line ends in "\n", even the last one, so the lines can simply be concatenated.
    return quoted.join(QLatin1Char(',')) + QLatin1Char('\n');
}

QString CsvText(const QString& headingLine, const GridRows& grid) {
    QString csv = headingLine + QLatin1Char('\n');
    for (const GridRow& row : grid.rows) {
        QStringList cells;
        // Reserving is just an allocation hint. A row's cells keep their order and lose their
        // styling, since only the text goes into the CSV.
        cells.reserve(static_cast<qsizetype>(row.size()));
        for (const GridCell& cell : row) {
            cells << cell.text;
        }
        csv += CsvLine(cells);
    }
    return csv;
}

QString CsvText(const GridRows& grid) {
    // CsvLine ends with a newline, and the other overload adds its own. chopped(1) removes the
    // first one, so headings {"a","b"} give "a,b\n" exactly once.
    return CsvText(CsvLine(grid.headings).chopped(1), grid);
}

}  // namespace radar
