#pragma once

#include "core/analysis_period.h"
#include "core/grid_rows.h"
#include "core/report_outputs.h"
#include "table_file.h"
#include "table_measure.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace radar {

class DrawArchive;

// One row of a table: its numbers (a formula) and how the set behaved over the
// period for the sorte: a draw counts when at least `sorte` of its numbers are
// in the set.
struct TableRowFigures {
    std::vector<int> numbers;  // columns 1..size.columns in order
    int delay = 0;             // Att.
    int maxDelay = 0;          // Sto.
    int frequency = 0;         // Frq.
};

struct TableComputation {
    int record = 0;       // 0..249
    QString description;  // trimmed
    int requestedSorte = 2;
    // The sorte used: the requested one, lowered to the table's column count
    // when that is smaller (the window then selects it).
    int sorte = 2;
    AnalysisPeriod period;
    TableSize size;
    std::vector<TableRowFigures> rows;
};

// `tabelle`: one pass over the period serving every row (each draw's numbers
// as a bit set). A table with a cell outside 1..42 in its used block must not
// be computed: check InvalidTableCells first.
TableComputation ComputeTable(const DrawArchive& archive, const AnalysisPeriod& period,
                              const TableRecord& table, int record, int sorte);

// "Calcolo per Estratto" .. "Calcolo per Cinquina".
QString TableCalculationLabel(int sorte);
// The heading above the grid: "Ambi di " + the description in lower case.
QString TableGridCaption(const TableComputation& computation);

// "Composizione Formula", "Att.", "Sto.", "Frq." and one row per table row.
GridRows TableGrid(const TableComputation& computation);
// The text report, line by line, and the HTML page, exactly as the window
// shows them.
QStringList TableText(const DrawArchive& archive, const TableComputation& computation);
QString TablePage(const DrawArchive& archive, const TableComputation& computation);
// {"table" (1..250), "description", "sorte", "period", "rows": [{"numbers",
//  "delay", "maxDelay", "frequency"}]}
QByteArray TableJson(const DrawArchive& archive, const TableComputation& computation);
QString TableCsv(const TableComputation& computation);
// The text, page, CSV, JSON and grid as one report; the archive must outlive it.
ReportOutputs TableOutputs(const DrawArchive& archive, const TableComputation& computation);

}  // namespace radar
