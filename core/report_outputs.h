#pragma once

// The one way a result leaves the program: as text, CSV, JSON, an HTML page or
// the rows of a window's grid. A report offers the outputs it has; each is made
// only when asked for, so a command printing JSON never builds the page, and a
// window showing the grid never writes the CSV. radar-cli prints the format
// asked for; the windows show what the same writers make.

#include "grid_rows.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace radar {

class DrawArchive;
struct AnalysisPeriod;

enum class ReportFormat { Text, Csv, Json, Html };

// "text", "csv", "json", "html"; nothing for any other name.
std::optional<ReportFormat> ReportFormatNamed(const QString& name);

struct ReportOutputs {
    std::function<QString()> text = {};       // lines, each ending in a newline
    std::function<QString()> csv = {};        // a heading line, then the rows
    std::function<QByteArray()> json = {};    // UTF-8, indented
    std::function<QString()> html = {};       // a whole page of the report frame
    std::function<GridRows()> gridRows = {};  // what a window's grid shows

    bool Offers(ReportFormat format) const;
};

// The lines as one text, each ending in a newline.
QString LinesText(const QStringList& lines);

// ---- JSON ----------------------------------------------------------------

QByteArray JsonText(const QJsonObject& json);
QByteArray JsonText(const QJsonArray& json);

// The one shape of a period in every JSON output:
// {"startIndex", "endIndex", "start", "end", "draws"}; a date the archive does
// not hold (an empty archive) is null, and "draws" is never negative.
QJsonObject PeriodJson(const DrawArchive& archive, const AnalysisPeriod& period);

// A stored draw: {"index", "date", "numbers"}, the six numbers as stored.
QJsonObject StoredDrawJson(const DrawArchive& archive, int index);

template <typename Numbers>
QJsonArray JsonNumbers(const Numbers& numbers) {
    QJsonArray array;
    for (const int number : numbers) {
        array.append(number);
    }
    return array;
}

// ---- CSV -----------------------------------------------------------------

// A field as CSV writes it: quoted, with its quotes doubled, when it holds a
// comma, a quote or a line break; as it is otherwise.
QString CsvField(const QString& text);
// The fields joined by commas, ending in a newline.
QString CsvLine(const QStringList& fields);
// The heading line, given whole (English keys), then the grid's rows.
QString CsvText(const QString& headingLine, const GridRows& grid);
// The grid with its own headings as the heading line.
QString CsvText(const GridRows& grid);

}  // namespace radar
