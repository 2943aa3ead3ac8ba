/*
 * Works out, for each row of a stored table of numbers, its current delay, longest delay and
 * frequency over an analysis period for one sorte, then writes that result as a grid, a text
 * report, an HTML page, JSON and CSV. ComputeTable makes one pass from the newest draw back to the
 * oldest, testing each draw's number mask against every row's bit set. The writers only read the
 * finished TableComputation. TableOutputs keeps a shared copy of it, so that its lambdas can write
 * any output later, while it holds the archive only by reference.
 */
#include "table_computation.h"

#include "core/draw_archive.h"
#include "core/drawn_numbers.h"
#include "core/report_dates.h"
#include "core/table_page_frame.h"
#include "table_notices.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>

namespace radar {

namespace {

// Gives tr() the "TableComputation" context, the same context as the QT_TRANSLATE_NOOP entries and
// Translated(), so that all of this file's strings share one translation context.
class TableComputationText {
    Q_DECLARE_TR_FUNCTIONS(TableComputation)
};

// Per sorte 1..5: the label under the radio group, the grid heading's plural
// and the text report's second line.
struct SorteTexts {
    const char* calculation;
    const char* plural;
    const char* delayFor;
};

// Indexed by sorte - 1. The strings are only marked for extraction here; they are translated when
// used, through Translated().
constexpr std::array<SorteTexts, MaxSorte> SorteTable{{
    {QT_TRANSLATE_NOOP("TableComputation", "Calcolo per Estratto"),
     QT_TRANSLATE_NOOP("TableComputation", "Estratti"),
     QT_TRANSLATE_NOOP("TableComputation", " - ritardo per Estratto")},
    {QT_TRANSLATE_NOOP("TableComputation", "Calcolo per Ambo"),
     QT_TRANSLATE_NOOP("TableComputation", "Ambi"),
     QT_TRANSLATE_NOOP("TableComputation", " - ritardo per Ambo")},
    {QT_TRANSLATE_NOOP("TableComputation", "Calcolo per Terno"),
     QT_TRANSLATE_NOOP("TableComputation", "Terni"),
     QT_TRANSLATE_NOOP("TableComputation", " - ritardo per Terno")},
    {QT_TRANSLATE_NOOP("TableComputation", "Calcolo per Quaterna"),
     QT_TRANSLATE_NOOP("TableComputation", "Quaterne"),
     QT_TRANSLATE_NOOP("TableComputation", " - ritardo per Quaterna")},
    {QT_TRANSLATE_NOOP("TableComputation", "Calcolo per Cinquina"),
     QT_TRANSLATE_NOOP("TableComputation", "Cinquine"),
     QT_TRANSLATE_NOOP("TableComputation", " - ritardo per Cinquina")},
}};

const SorteTexts& TextsOf(int sorte) {
    // An out-of-range sorte is clamped first, so the index stays inside the table: 0 reads the
    // Estratto entry and 9 reads the Cinquina entry.
    return SorteTable[static_cast<std::size_t>(std::clamp(sorte, 1, MaxSorte) - 1)];
}

QString Translated(const char* text) {
    return QCoreApplication::translate("TableComputation", text);
}

// Joins the numbers with hyphens, so {3, 17, 40} becomes "3-17-40"; an empty row gives an empty
// string.
QString FormulaText(const std::vector<int>& numbers) {
    QStringList parts;
    parts.reserve(static_cast<qsizetype>(numbers.size()));
    for (const int n : numbers) {
        parts << QString::number(n);
    }
    return parts.join(QLatin1Char('-'));
}

// A row's walk state while the single pass goes back through the period.
struct RowWalk {
    // Bit n is set for each in-range number n of the row, so bit 0 stays clear and 42 numbers fit
    // in 64 bits.
    std::uint64_t set = 0;
    // seen tells whether any draw has qualified yet. last is the delay of the most recent
    // qualifying draw met so far, which is the oldest one found, because the walk runs backwards.
    bool seen = false;
    int last = 0;
};

}  // namespace

TableComputation ComputeTable(const DrawArchive& archive, const AnalysisPeriod& period,
                              const TableRecord& table, int record, int sorte) {
    TableComputation result;
    result.record = record;
    result.description = table.TrimmedDescription();
    result.requestedSorte = sorte;
    result.period = period;
    result.size = MeasureTable(table.cells);
    // A formula of fewer numbers than the sorte could never qualify: the sorte
    // comes down to what the table can reach (never below Estratto).
    int k = std::clamp(sorte, 1, MaxSorte);
    // Example: sorte 3 asked of a 2-column table runs as Ambo (k = 2); a table with 0 columns runs
    // as Estratto (k = 1).
    if (result.size.columns < k) {
        k = std::max(1, result.size.columns);
    }
    result.sorte = k;

    const std::size_t rowCount = static_cast<std::size_t>(result.size.rows);
    result.rows.resize(rowCount);
    std::vector<RowWalk> walks(rowCount);
    for (std::size_t r = 0; r < rowCount; ++r) {
        for (int c = 0; c < result.size.columns; ++c) {
            // Every cell of the used block is copied into the formula, but only cells in
            // 1..HighestNumber enter the bit set, so any other value can never match a draw.
            const int n = table.cells[r][static_cast<std::size_t>(c)];
            result.rows[r].numbers.push_back(n);
            if (n >= 1 && n <= HighestNumber) {
                walks[r].set |= std::uint64_t{1} << n;
            }
        }
    }
    // With no rows there is nothing to walk, and the result keeps its empty row list.
    if (rowCount == 0) {
        return result;
    }

    const int e = period.PeriodEnd;
    const int length = period.Length();
    const int first = std::max(period.PeriodStart, 1);
    // The walk stops at the archive's last stored draw, but delays are still counted from the
    // period's end e. If e lies past the stored draws, every delay therefore includes that gap.
    const int newest = std::min(e, archive.DrawCount());
    for (int i = newest; i >= first; --i) {
        // Each number once, so a damaged record's repeat cannot count twice.
        const std::uint64_t drawn = DistinctDrawNumbers(archive, i).mask;
        // d is the distance from the period's end: with e = 1000, draw 995 gives d = 5.
        const int d = e - i;
        for (std::size_t r = 0; r < rowCount; ++r) {
            // A draw counts for a row only when at least k of its distinct numbers are in the
            // row's set.
            if (std::popcount(drawn & walks[r].set) < k) {
                continue;
            }
            TableRowFigures& figures = result.rows[r];
            RowWalk& walk = walks[r];
            // Walking backwards, the first hit is the newest one. Its d is therefore the current
            // delay, and also the first gap candidate, the stretch from the end back to it.
            if (!walk.seen) {
                figures.delay = d;
                figures.maxDelay = d;
                walk.seen = true;
            } else if (d - walk.last > figures.maxDelay) {
                figures.maxDelay = d - walk.last;
            }
            walk.last = d;
            ++figures.frequency;
        }
    }
    // After the walk, a row that never qualified gets the whole length as both delays. For the
    // others, the stretch before the oldest hit (length - last) still competes for the longest
    // delay: with length 300 and the oldest hit at 280, 20 is checked.
    for (std::size_t r = 0; r < rowCount; ++r) {
        TableRowFigures& figures = result.rows[r];
        if (!walks[r].seen) {
            figures.delay = length;
            figures.maxDelay = length;
        } else {
            figures.maxDelay = std::max(figures.maxDelay, length - walks[r].last);
        }
    }
    return result;
}

QString TableCalculationLabel(int sorte) {
    return Translated(TextsOf(sorte).calculation);
}

QString TableGridCaption(const TableComputation& computation) {
    // Example: sorte 2 with the description "Tabella Uno" gives "Ambi di tabella uno".
    return Translated(TextsOf(computation.sorte).plural) + TableComputationText::tr(" di ") +
           computation.description.toLower();
}

GridRows TableGrid(const TableComputation& computation) {
    GridRows grid;
    // Four headings; each row below pushes its four cells in the same order: formula, delay,
    // longest delay, frequency.
    grid.headings = QStringList{TableComputationText::tr("Composizione Formula")} + DelayHeadings();
    grid.rows.reserve(computation.rows.size());
    for (const TableRowFigures& row : computation.rows) {
        grid.rows.push_back({GridCell::Text(FormulaText(row.numbers)), GridCell::Number(row.delay),
                             GridCell::Number(row.maxDelay), GridCell::Number(row.frequency)});
    }
    return grid;
}

namespace {

// The closing line of the text report: the draws the figures come from.
QString TableSourceLine(const DrawArchive& archive, const AnalysisPeriod& period) {
    const int s = period.PeriodStart;
    const int e = period.PeriodEnd;
    // When either end of the period is not a stored draw, the line says no draw was used;
    // otherwise it names both draw numbers with their dates.
    if (!IsStoredDraw(archive, s) || !IsStoredDraw(archive, e)) {
        return TableComputationText::tr(
            "  I dati di questa tabella non sono ricavati da alcuna estrazione: il periodo non "
            "ne contiene.");
    }
    return TableComputationText::tr(
               "  I dati di questa tabella sono ricavati dell'estrazione n° %1 del %2 "
               "all'estrazione n° %3 del %4")
        .arg(QString::number(s), archive.DrawDateText(s), QString::number(e),
             archive.DrawDateText(e));
}

}  // namespace

QStringList TableText(const DrawArchive& archive, const TableComputation& computation) {
    // The heading lines are indented 32 spaces, so that they sit over the figures that follow each
    // 31-character formula column and its " |".
    QStringList lines{
        TableComputationText::tr("Le Tabelle di VelmoraLotto") + QStringLiteral(" -") +
            TableContactText(),
        computation.description + Translated(TextsOf(computation.sorte).delayFor),
        TableUpdatedLine(archive, computation.period.PeriodEnd),
        QString(),
        QString(32, QLatin1Char(' ')) +
            DelayColumnsHeading(TableComputationText::tr("att- sto- frq"), 14),
        QString(32, QLatin1Char(' ')) + QLatin1Char('|') + QString(15, QLatin1Char(' ')) +
            QLatin1Char('|'),
    };
    constexpr int FormulaWidth = 31;
    for (const TableRowFigures& row : computation.rows) {
        const QString formula = FormulaText(row.numbers);
        // Centres the formula in 31 characters: "3-17-40" has 7, so it gets 12 leading spaces and
        // is then padded to 31. leftJustified does not cut a longer formula, so a longer one
        // pushes the figures to the right.
        const int before = std::max(0, (FormulaWidth - static_cast<int>(formula.size())) / 2);
        lines << (QString(before, QLatin1Char(' ')) + formula).leftJustified(FormulaWidth) +
                     QStringLiteral(" |") + QString::number(row.delay).rightJustified(4) +
                     QLatin1Char('-') + QString::number(row.maxDelay).rightJustified(4) +
                     QLatin1Char('-') + QString::number(row.frequency).rightJustified(4) +
                     QStringLiteral(" |");
    }
    // After the rows come a blank line, the notice, a blank line, the legend lines and the closing
    // line naming the source draws.
    lines << QString() << TableNoticeLine() << QString() << TableLegendLines(archive)
          << TableSourceLine(archive, computation.period);
    return lines;
}

QString TablePage(const DrawArchive& archive, const TableComputation& computation) {
    TablePageFrame frame;
    frame.heading1 = TablePagesHeading1();
    frame.heading2 = TableComputationText::tr("Le Tabelle di VelmoraLotto") +
                     QStringLiteral(" <br> ") + computation.description.toHtmlEscaped();
    // Only the two sorti the page was made for name themselves in its title.
    if (computation.sorte == 2) {
        frame.heading2 += TableComputationText::tr(" (ritardo per Ambo)");
    } else if (computation.sorte == 3) {
        frame.heading2 += TableComputationText::tr(" (ritardo per Terno)");
    }
    frame.updatedDrawDate = StoredDrawDateText(archive, computation.period.PeriodEnd);
    frame.styleLines = {TableStyleLine()};
    const QStringList headings = DelayHeadings();
    // The header row reuses DelayHeadings() in the same order as the grid, so the page's columns
    // match the grid's.
    frame.contentLines
        << QStringLiteral(
               "<table border=\"1\" cellspacing=\"0\" cellpadding=\"1\" bgcolor=\"Silver\">")
        << QStringLiteral("<tr bgcolor=\"#FFE240\"><td align=\"CENTER\" nowrap>") +
               TableComputationText::tr("Composizione Formula") + QStringLiteral("</td><td>") +
               headings[0] + QStringLiteral("</td><td>") + headings[1] +
               QStringLiteral("</td><td>") + headings[2] + QStringLiteral("</td></tr>");
    for (const TableRowFigures& row : computation.rows) {
        frame.contentLines << QStringLiteral("<tr><td bgcolor=\"#D9D9D9\" nowrap>") +
                                  FormulaText(row.numbers) + QStringLiteral("</td><td>") +
                                  QString::number(row.delay) + QStringLiteral("</td><td>") +
                                  QString::number(row.maxDelay) + QStringLiteral("</td><td>") +
                                  QString::number(row.frequency) + QStringLiteral("</td></tr>");
    }
    frame.contentLines << QStringLiteral("</table>");
    frame.footerLead = TableLegendDiv();
    return frame.Build();
}

QByteArray TableJson(const DrawArchive& archive, const TableComputation& computation) {
    QJsonArray rows;
    // Rows are numbered from 1 in the JSON, in the same order as the table.
    int rowNumber = 0;
    for (const TableRowFigures& row : computation.rows) {
        rows.append(QJsonObject{{QStringLiteral("row"), ++rowNumber},
                                {QStringLiteral("numbers"), JsonNumbers(row.numbers)},
                                {QStringLiteral("delay"), row.delay},
                                {QStringLiteral("maxDelay"), row.maxDelay},
                                {QStringLiteral("frequency"), row.frequency}});
    }
    const QJsonObject json{
        {QStringLiteral("table"), computation.record + 1},
        {QStringLiteral("description"), computation.description},
        {QStringLiteral("sorte"), computation.sorte},
        {QStringLiteral("requestedSorte"), computation.requestedSorte},
        {QStringLiteral("size"),
         QJsonObject{{QStringLiteral("rows"), computation.size.rows},
                     {QStringLiteral("columns"), computation.size.columns}}},
        {QStringLiteral("period"), PeriodJson(archive, computation.period)},
        {QStringLiteral("rows"), rows},
    };
    return JsonText(json);
}

QString TableCsv(const TableComputation& computation) {
    // The CSV is built from the grid, so its columns follow the grid's order under these four
    // field names.
    return CsvText(QStringLiteral("formula,delay,maxDelay,frequency"), TableGrid(computation));
}

ReportOutputs TableOutputs(const DrawArchive& archive, const TableComputation& computation) {
    // Each lambda holds its own shared copy of the computation, so it can run after the caller's
    // object is gone. The archive is captured by reference, so it must outlive every call.
    const auto shared = std::make_shared<const TableComputation>(computation);
    return {.text = [&archive, shared] { return LinesText(TableText(archive, *shared)); },
            .csv = [shared] { return TableCsv(*shared); },
            .json = [&archive, shared] { return TableJson(archive, *shared); },
            .html = [&archive, shared] { return TablePage(archive, *shared); },
            .gridRows = [shared] { return TableGrid(*shared); }};
}

}  // namespace radar
