/*
 * Builds three boards from the draw archive over an analysis period. The analytic board lists
 * recent draws with only the numbers first seen there, at their positions. The comparative board
 * gives each number 1..HighestNumber its delay, longest delay and frequency, and the draws board
 * lists the draws of the period's newest year. Each Compute function produces a plain result,
 * which separate writers turn into text lines, an HTML page built with TablePageFrame, JSON, CSV
 * and grid rows. WritersOf computes the result once and shares it among all writer lambdas.
 * WriteBoard runs every writer at once, while BoardOutputs hands the lambdas out unrun, and those
 * lambdas hold the archive by reference.
 */
#include "standard_boards.h"

#include "core/draw_archive.h"
#include "core/drawn_numbers.h"
#include "core/report_dates.h"
#include "core/table_page_frame.h"
#include "table_notices.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <bitset>
#include <memory>

namespace radar {

namespace {

// Gives the free functions here tr() under the "StandardBoards" translation context.
class BoardText {
    Q_DECLARE_TR_FUNCTIONS(StandardBoards)
};

// Pads to at least two digits: 7 gives "07", 42 gives "42", and 123 stays "123".
QString TwoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

int YearOfDraw(const DrawArchive& archive, int index) {
    return DateFromDayNumber(archive.DrawDay(index)).year;
}

// The draws of the period the archive really holds, newest first.
int NewestDraw(const DrawArchive& archive, const AnalysisPeriod& period) {
    // The period end is clamped to the draws the archive holds; when the archive is empty the
    // result is below 1 and no loop over draws runs.
    return std::min(period.PeriodEnd, archive.DrawCount());
}
int OldestDraw(const AnalysisPeriod& period) {
    return std::max(period.PeriodStart, 1);
}

// Wraps a board's content in the shared table page: the common first heading, the board's own
// heading, the date of the period's last stored draw, one style line and the footer lead.
QString BoardPage(const QString& heading2, const QString& updatedDate, const QStringList& content,
                  const QString& footerLead) {
    TablePageFrame frame;
    frame.heading1 = TablePagesHeading1();
    frame.heading2 = heading2;
    frame.updatedDrawDate = updatedDate;
    frame.styleLines = {TableStyleLine()};
    frame.contentLines = content;
    frame.footerLead = footerLead;
    return frame.Build();
}

// Spans `columns` cells. Seven covers a first column plus the six positions, and four covers the
// number plus its three figures.
QString TitleRow(int columns, const QString& title) {
    return QStringLiteral("<tr bgcolor=\"#6AB5FF\"><td colspan=\"%1\" align=\"CENTER\">")
               .arg(columns) +
           title + QStringLiteral("</td></tr>");
}

// The heading row of the analytic and draws pages: a first heading and the
// six positions "01".."06".
QString PositionsHeadingRow(const QString& first) {
    // The heading row shared by the analytic and draws pages, with the six positions "01".."06".
    QString row = QStringLiteral("<tr bgcolor=\"#FFE240\"><td align=\"CENTER\" nowrap>") + first +
                  QStringLiteral("</td>");
    for (int k = 1; k <= NumbersPerDraw; ++k) {
        row += QStringLiteral("<td>") + TwoDigits(k) + QStringLiteral("</td>");
    }
    return row + QStringLiteral("</tr>");
}

QString LastThree(int value) {
    // Keeps every figure exactly three characters wide: 5 gives "  5", and 1234 gives "234".
    return QString::number(value).rightJustified(3).right(3);
}

// --- Analitico -------------------------------------------------------------

QString AnalyticSlotsText(const AnalyticBoard::Row& row) {
    // Empty slots show as "..": the slots [5, 0, 17, 0, 0, 42] give "05-..-17-..-..-42", always 17
    // characters.
    QStringList slotTexts;
    for (const int n : row.byPosition) {
        slotTexts << (n != 0 ? TwoDigits(n) : QStringLiteral(".."));
    }
    return slotTexts.join(QLatin1Char('-'));
}

// One row per board row: the delay, then six position cells, each empty where the slot is 0.
GridRows AnalyticGrid(const AnalyticBoard& board) {
    GridRows grid;
    grid.headings << BoardText::tr("Ritardo");
    for (int k = 1; k <= NumbersPerDraw; ++k) {
        grid.headings << BoardText::tr("n.") + QString::number(k);
    }
    for (const AnalyticBoard::Row& row : board.rows) {
        GridRow cells{GridCell::Number(row.delay)};
        for (const int n : row.byPosition) {
            cells.push_back(n != 0 ? GridCell::Number(n) : GridCell::Empty());
        }
        grid.rows.push_back(std::move(cells));
    }
    return grid;
}

QStringList AnalyticText(const DrawArchive& archive, const AnalyticBoard& board) {
    // The 19-character rules span the 17 slot characters and the blank on each side. They reach
    // from column 9 to 27, between the pipes that the rows put at columns 8 and 28.
    QStringList lines{BoardText::tr("Il Tabellone Analitico di VelmoraLotto Zived"),
                      TableContactText().trimmed(),
                      TableUpdatedLine(archive, board.period.PeriodEnd),
                      QString(9, QLatin1Char(' ')) + QString(19, QLatin1Char('_')),
                      BoardText::tr("Ritardo |------------------ |")};
    for (const AnalyticBoard::Row& row : board.rows) {
        // The delay is right-justified to 7 characters, so the following " | " puts the pipe at
        // column 8 as the rules expect.
        lines << QString::number(row.delay).rightJustified(7) + QStringLiteral(" | ") +
                     AnalyticSlotsText(row) + QStringLiteral(" | ");
    }
    // The bottom rule, then a blank line and the notice.
    lines << QString(8, QLatin1Char(' ')) + QLatin1Char('|') + QString(19, QLatin1Char('_')) +
                 QLatin1Char('|')
          << QString() << TableNoticeLine();
    return lines;
}

QString AnalyticPage(const DrawArchive& archive, const AnalyticBoard& board) {
    // When the draw after the period's end is known, the page shows how the
    // board fared: every number of that draw is marked where it stands.
    const std::uint64_t marked =
        board.nextDraw ? DistinctDrawNumbers(archive, *board.nextDraw).mask : 0;
    QStringList content;
    // The page with the next draw has its own title, a padding of 1 and no centring; the page
    // without one is centred with a padding of 2.
    if (board.nextDraw) {
        content << QStringLiteral(
                       "<table border=\"1\" cellspacing=\"0\" cellpadding=\"1\" "
                       "bgcolor=\"Silver\">")
                << TitleRow(7, BoardText::tr(" Vavaz Aradavezo "));
    } else {
        content << QStringLiteral(
                       "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" "
                       "bgcolor=\"Silver\" align=\"center\">")
                << TitleRow(7, BoardText::tr(" Irlandese "));
    }
    content << PositionsHeadingRow(BoardText::tr("Ritardo"));
    for (const AnalyticBoard::Row& row : board.rows) {
        QString line = QStringLiteral("<tr><td bgcolor=\"#D9D9D9\">") + QString::number(row.delay) +
                       QStringLiteral("</td>");
        for (const int n : row.byPosition) {
            // A zero slot shows as "." on the page.
            if (n == 0) {
                line += QStringLiteral("<td>.</td>");
            } else if (((marked >> n) & 1U) != 0) {
                line += QStringLiteral("<td bgcolor=\"#f19898\">") + TwoDigits(n) +
                        QStringLiteral("</td>");
            } else {
                line += QStringLiteral("<td>") + TwoDigits(n) + QStringLiteral("</td>");
            }
        }
        content << line + QStringLiteral("</tr>");
    }
    content << QStringLiteral("</table>");
    // The analytic page has no footer lead.
    return BoardPage(BoardText::tr("Tabellone Analitico"),
                     StoredDrawDateText(archive, board.period.PeriodEnd), content, QString());
}

QByteArray AnalyticJson(const DrawArchive& archive, const AnalyticBoard& board) {
    QJsonArray rows;
    for (const AnalyticBoard::Row& row : board.rows) {
        rows.append(QJsonObject{{QStringLiteral("delay"), row.delay},
                                {QStringLiteral("numbers"), JsonNumbers(row.byPosition)}});
    }
    // nextDraw is null when the archive holds no draw after the period end.
    return JsonText(QJsonObject{
        {QStringLiteral("period"), PeriodJson(archive, board.period)},
        {QStringLiteral("rows"), rows},
        {QStringLiteral("nextDraw"), board.nextDraw ? QJsonValue(*board.nextDraw) : QJsonValue()}});
}

// The header names the delay and six position columns to match the grid's seven cells per row; the
// rows themselves come from AnalyticGrid.
QString AnalyticCsv(const AnalyticBoard& board) {
    QString header = QStringLiteral("delay");
    for (int k = 1; k <= NumbersPerDraw; ++k) {
        header += QStringLiteral(",position%1").arg(k);
    }
    return CsvText(header, AnalyticGrid(board));
}

// --- Comparativo -----------------------------------------------------------

GridRows ComparativeGrid(const ComparativeBoard& board) {
    // One row for every number from 1 to HighestNumber; board.numbers holds number n at index n −
    // 1.
    GridRows grid;
    grid.headings = QStringList{BoardText::tr("Numero")} + DelayHeadings();
    for (int n = 1; n <= HighestNumber; ++n) {
        const ComparativeBoard::Figures& f = board.numbers[static_cast<std::size_t>(n - 1)];
        grid.rows.push_back({GridCell::Number(n), GridCell::Number(f.delay),
                             GridCell::Number(f.maxDelay), GridCell::Number(f.frequency)});
    }
    return grid;
}

QStringList ComparativeText(const DrawArchive& archive, const ComparativeBoard& board) {
    // The spacer line's pipes fall at columns 7 and 21, where the number rows put theirs.
    QStringList lines{
        BoardText::tr("Il Tabellone Comparativo di VelmoraLotto") + QStringLiteral(" -") +
            TableContactText(),
        TableUpdatedLine(archive, board.period.PeriodEnd),
        QString(),
        QString(7, QLatin1Char(' ')) + DelayColumnsHeading(BoardText::tr("att-sto-frq"), 12),
        QString(7, QLatin1Char(' ')) + QLatin1Char('|') + QString(13, QLatin1Char(' ')) +
            QLatin1Char('|'),
    };
    for (int n = 1; n <= HighestNumber; ++n) {
        const ComparativeBoard::Figures& f = board.numbers[static_cast<std::size_t>(n - 1)];
        // For example, number 7 with delay 4, longest delay 35 and frequency 120 gives "     7 |
        // 4- 35-120 | ".
        lines << QString::number(n).rightJustified(6) + QStringLiteral(" | ") + LastThree(f.delay) +
                     QLatin1Char('-') + LastThree(f.maxDelay) + QLatin1Char('-') +
                     LastThree(f.frequency) + QStringLiteral(" | ");
    }
    // A blank line, the notice, another blank line and the legend close the text.
    lines << QString() << TableNoticeLine() << QString() << TableLegendLines(archive);
    return lines;
}

QString ComparativePage(const DrawArchive& archive, const ComparativeBoard& board) {
    // The heading row uses the first three of these headings, so DelayHeadings must return at
    // least three.
    const QStringList headings = DelayHeadings();
    QString rows;
    for (int n = 1; n <= HighestNumber; ++n) {
        const ComparativeBoard::Figures& f = board.numbers[static_cast<std::size_t>(n - 1)];
        rows += QStringLiteral("<tr><td bgcolor=\"#D9D9D9\">") + QString::number(n) +
                QStringLiteral("</td><td>") + QString::number(f.delay) +
                QStringLiteral("</td><td>") + QString::number(f.maxDelay) +
                QStringLiteral("</td><td>") + QString::number(f.frequency) +
                QStringLiteral("</td></tr>");
    }
    const QStringList content{
        QStringLiteral(
            "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" bgcolor=\"Silver\">"),
        TitleRow(4, BoardText::tr(" Irlandese ")),
        QStringLiteral("<tr bgcolor=\"#FFE240\"><td align=\"CENTER\" nowrap>") +
            BoardText::tr("Numero") + QStringLiteral("</td><td>") + headings[0] +
            QStringLiteral("</td><td>") + headings[1] + QStringLiteral("</td><td>") + headings[2] +
            QStringLiteral("</td></tr>"),
        rows,
        QStringLiteral("</table>"),
    };
    // The legend goes into the page footer.
    return BoardPage(BoardText::tr("Tabellone Comparativo"),
                     StoredDrawDateText(archive, board.period.PeriodEnd), content,
                     TableLegendDiv());
}

// One object per number 1..HighestNumber, followed by the period.
QByteArray ComparativeJson(const DrawArchive& archive, const ComparativeBoard& board) {
    QJsonArray numbers;
    for (int n = 1; n <= HighestNumber; ++n) {
        const ComparativeBoard::Figures& f = board.numbers[static_cast<std::size_t>(n - 1)];
        numbers.append(QJsonObject{{QStringLiteral("number"), n},
                                   {QStringLiteral("delay"), f.delay},
                                   {QStringLiteral("maxDelay"), f.maxDelay},
                                   {QStringLiteral("frequency"), f.frequency}});
    }
    return JsonText(QJsonObject{{QStringLiteral("period"), PeriodJson(archive, board.period)},
                                {QStringLiteral("numbers"), numbers}});
}

QString ComparativeCsv(const ComparativeBoard& board) {
    // The fixed four-column header matches the four cells ComparativeGrid gives each row.
    return CsvText(QStringLiteral("number,delay,maxDelay,frequency"), ComparativeGrid(board));
}

// --- Estrazioni ------------------------------------------------------------

QString DrawNumbersTwoDigits(const DrawArchive& archive, int index) {
    // The draw's numbers in stored position order, each two digits, joined with '-'.
    QStringList numbers;
    for (int k = 1; k <= NumbersPerDraw; ++k) {
        numbers << TwoDigits(archive.DrawNumber(index, k));
    }
    return numbers.join(QLatin1Char('-'));
}

// One row per listed draw, newest first: the draw's date, then its six numbers by position.
GridRows DrawsGrid(const DrawArchive& archive, const DrawsBoard& board) {
    GridRows grid;
    grid.headings << BoardText::tr("Estrazione");
    for (int k = 1; k <= NumbersPerDraw; ++k) {
        grid.headings << QString::number(k);
    }
    for (const int i : board.draws) {
        GridRow cells{GridCell::Date(archive.DrawDay(i))};
        for (int k = 1; k <= NumbersPerDraw; ++k) {
            cells.push_back(GridCell::Number(archive.DrawNumber(i, k)));
        }
        grid.rows.push_back(std::move(cells));
    }
    return grid;
}

QStringList DrawsText(const DrawArchive& archive, const DrawsBoard& board) {
    // When the period holds no draw, the year is 0 and NoDrawsText stands where the year would go.
    QStringList lines{
        BoardText::tr("Le Estrazioni di VelmoraLotto") +
            QStringLiteral(" (%1) -").arg(board.year > 0 ? QString::number(board.year)
                                                         : NoDrawsText()) +
            TableContactText(),
        QString(17, QLatin1Char(' ')) + QString(19, QLatin1Char('_')),
        BoardText::tr("Data Estrazione") + QStringLiteral(" |") + QString(19, QLatin1Char(' ')) +
            QLatin1Char('|'),
    };
    for (const int i : board.draws) {
        // Each row starts with the draw's number within its year, in two digits, followed by the
        // date text and the numbers.
        lines << TwoDigits(archive.DrawYearNo(i)) + QStringLiteral(" - ") +
                     archive.DrawDateText(i) + QStringLiteral(" | ") +
                     DrawNumbersTwoDigits(archive, i) + QStringLiteral(" | ");
    }
    lines << QString(16, QLatin1Char(' ')) + QLatin1Char('|') + QString(19, QLatin1Char('_')) +
                 QLatin1Char('|')
          << QString() << TableNoticeLine();
    return lines;
}

QString DrawsPage(const DrawArchive& archive, const DrawsBoard& board) {
    QStringList content{
        QStringLiteral(
            "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" bgcolor=\"Silver\">"),
        TitleRow(7, BoardText::tr(" Irlandese ")),
        PositionsHeadingRow(BoardText::tr("Estrazione")),
    };
    for (const int i : board.draws) {
        QString line = QStringLiteral("<tr><td bgcolor=\"#D9D9D9\" nowrap>") +
                       archive.DrawDateText(i) + QStringLiteral("</td>");
        for (int k = 1; k <= NumbersPerDraw; ++k) {
            line += QStringLiteral("<td>") + TwoDigits(archive.DrawNumber(i, k)) +
                    QStringLiteral("</td>");
        }
        content << line + QStringLiteral("</tr>");
    }
    content << QStringLiteral("</table>");
    // The draws page ends with an empty footer block.
    return BoardPage(BoardText::tr("Ultime Estrazioni"),
                     StoredDrawDateText(archive, board.period.PeriodEnd), content,
                     QStringLiteral("<div></div>"));
}

QByteArray DrawsJson(const DrawArchive& archive, const DrawsBoard& board) {
    QJsonArray draws;
    for (const int i : board.draws) {
        // The stored draw's JSON is extended with its number within the year.
        QJsonObject draw = StoredDrawJson(archive, i);
        draw.insert(QStringLiteral("yearNo"), archive.DrawYearNo(i));
        draws.append(draw);
    }
    return JsonText(
        QJsonObject{{QStringLiteral("period"), PeriodJson(archive, board.period)},
                    {QStringLiteral("year"),
                     board.year > 0 ? QJsonValue(board.year) : QJsonValue(QJsonValue::Null)},
                    {QStringLiteral("draws"), draws}});
}

QString DrawsCsv(const DrawArchive& archive, const DrawsBoard& board) {
    QStringList header{QStringLiteral("index"), QStringLiteral("date"), QStringLiteral("yearNo")};
    for (int k = 1; k <= NumbersPerDraw; ++k) {
        header << QStringLiteral("number%1").arg(k);
    }
    QString csv = CsvLine(header);
    // One line per listed draw: index, date, number within the year, then one field per value
    // MainNumbers returns.
    for (const int i : board.draws) {
        QStringList fields{QString::number(i), archive.DrawDateText(i),
                           QString::number(archive.DrawYearNo(i))};
        for (const int number : archive.MainNumbers(i)) {
            fields << QString::number(number);
        }
        csv += CsvLine(fields);
    }
    return csv;
}

// A board's writers over one computed result, shared by the lambdas: the
// window's caption and lines, and the outputs radar-cli prints.
struct BoardWriters {
    // The window's caption for the board.
    QString caption;
    // The board's text lines, which the printed text output is also built from.
    std::function<QStringList()> lines;
    ReportOutputs outputs;
};

// The writers of a board, over one result computed here. The text comes from
// the lines, so the window's lines and the printed text are the same.
BoardWriters WritersOf(const DrawArchive& archive, const AnalysisPeriod& period, Board board) {
    BoardWriters writers;
    switch (board) {
        case Board::Analytic: {
            // The result is computed once and held by a shared pointer to const. Each lambda
            // copies the pointer, so the result lives as long as any of them. The archive is
            // captured by reference and must outlive the lambdas.
            const auto result =
                std::make_shared<const AnalyticBoard>(ComputeAnalyticBoard(archive, period));
            writers.caption = BoardText::tr(" Tabellone Analitico ");
            writers.lines = [&archive, result] { return AnalyticText(archive, *result); };
            writers.outputs = {
                .csv = [result] { return AnalyticCsv(*result); },
                .json = [&archive, result] { return AnalyticJson(archive, *result); },
                .html = [&archive, result] { return AnalyticPage(archive, *result); },
                .gridRows = [result] { return AnalyticGrid(*result); }};
            break;
        }
        case Board::Comparative: {
            const auto result =
                std::make_shared<const ComparativeBoard>(ComputeComparativeBoard(archive, period));
            writers.caption = BoardText::tr(" Tabellone Comparativo ");
            writers.lines = [&archive, result] { return ComparativeText(archive, *result); };
            writers.outputs = {
                .csv = [result] { return ComparativeCsv(*result); },
                .json = [&archive, result] { return ComparativeJson(archive, *result); },
                .html = [&archive, result] { return ComparativePage(archive, *result); },
                .gridRows = [result] { return ComparativeGrid(*result); }};
            break;
        }
        case Board::Draws: {
            const auto result =
                std::make_shared<const DrawsBoard>(ComputeDrawsBoard(archive, period));
            writers.caption = BoardText::tr(" Le ultime estrazioni");
            writers.lines = [&archive, result] { return DrawsText(archive, *result); };
            writers.outputs = {
                .csv = [&archive, result] { return DrawsCsv(archive, *result); },
                .json = [&archive, result] { return DrawsJson(archive, *result); },
                .html = [&archive, result] { return DrawsPage(archive, *result); },
                .gridRows = [&archive, result] { return DrawsGrid(archive, *result); }};
            break;
        }
    }
    // `lines` is set only when one of the three cases matched; otherwise every writer stays empty.
    if (writers.lines) {
        // The text lambda holds its own copy of the lines function, so it stays valid after
        // `writers` is gone.
        writers.outputs.text = [lines = writers.lines] { return LinesText(lines()); };
    }
    return writers;
}

}  // namespace

// Walks back from the newest held draw for up to AnalyticBoardDepth draws. Row j holds the delay j
// and places each number only at its newest appearance, in the position it had there. Draws adding
// no new number get no row, so delays can skip. For example, with the last draw at 100, draw 100
// gives the row with delay 0 and six numbers. If draw 99 repeats two of them, its row has delay 1,
// four numbers and two empty slots.
AnalyticBoard ComputeAnalyticBoard(const DrawArchive& archive, const AnalysisPeriod& period) {
    AnalyticBoard board;
    board.period = period;
    const int e = std::min(period.PeriodEnd, archive.DrawCount());
    std::bitset<HighestNumber + 1> seen;
    for (int j = 0; j < AnalyticBoardDepth && e - j >= 1; ++j) {
        const int i = e - j;
        AnalyticBoard::Row row{j, {}};
        bool any = false;
        for (int k = 1; k <= NumbersPerDraw; ++k) {
            const int n = archive.DrawNumber(i, k);
            // A damaged record's repeat or stray value takes no slot.
            if (n >= 1 && n <= HighestNumber && !seen.test(static_cast<std::size_t>(n))) {
                seen.set(static_cast<std::size_t>(n));
                row.byPosition[static_cast<std::size_t>(k - 1)] = n;
                any = true;
            }
        }
        if (any) {
            board.rows.push_back(row);
        }
    }
    // The next draw is known only when the archive holds a draw after a period end of at least 1.
    if (period.PeriodEnd >= 1 && period.PeriodEnd < archive.DrawCount()) {
        board.nextDraw = period.PeriodEnd + 1;
    }
    return board;
}

// Walks the period's held draws from newest to oldest, with d as the distance from PeriodEnd. The
// first appearance met sets the delay and starts the longest delay at d. Each older appearance
// adds the gap d − last, and the final loop adds the gap from the oldest appearance to the
// period's start. For example, take length 10 with end 10 and a number at draws 8 and 3. That
// gives d = 2, so delay 2; then gap 7 − 2 = 5; then 10 − 7 = 3. The longest delay is 5, with
// frequency 2.
ComparativeBoard ComputeComparativeBoard(const DrawArchive& archive, const AnalysisPeriod& period) {
    ComparativeBoard board;
    board.period = period;
    const int e = period.PeriodEnd;
    const int length = period.Length();
    std::array<int, HighestNumber> last{};  // the distance of the number's oldest draw so far
    for (int i = NewestDraw(archive, period); i >= OldestDraw(period); --i) {
        const int d = e - i;
        for (const int n : DistinctDrawNumbers(archive, i)) {
            const std::size_t slot = static_cast<std::size_t>(n - 1);
            ComparativeBoard::Figures& f = board.numbers[slot];
            if (f.frequency == 0) {
                f.delay = d;
                f.maxDelay = d;
            } else {
                f.maxDelay = std::max(f.maxDelay, d - last[slot]);
            }
            last[slot] = d;
            ++f.frequency;
        }
    }
    for (std::size_t slot = 0; slot < board.numbers.size(); ++slot) {
        ComparativeBoard::Figures& f = board.numbers[slot];
        // A number never drawn in the period gets the whole period length as its longest delay.
        f.maxDelay = f.frequency == 0 ? length : std::max(f.maxDelay, length - last[slot]);
    }
    return board;
}

// Lists draws from the newest held one down toward the period start, stopping at the first draw of
// an earlier year. With no held draw, the year stays unset and the list stays empty.
DrawsBoard ComputeDrawsBoard(const DrawArchive& archive, const AnalysisPeriod& period) {
    DrawsBoard board;
    board.period = period;
    const int e = NewestDraw(archive, period);
    if (e < 1) {
        return board;
    }
    board.year = YearOfDraw(archive, e);
    for (int i = e; i >= OldestDraw(period) && YearOfDraw(archive, i) == board.year; --i) {
        board.draws.push_back(i);
    }
    return board;
}

QString BoardName(Board board) {
    switch (board) {
        case Board::Analytic:
            return BoardText::tr("Analitico");
        case Board::Comparative:
            return BoardText::tr("Comparativo");
        case Board::Draws:
            return BoardText::tr("Estrazioni");
    }
    // A Board value matching no case gives an empty name.
    return {};
}

BoardOutput WriteBoard(const DrawArchive& archive, const AnalysisPeriod& period, Board board) {
    // Every writer runs at once here, each over the same computed result.
    const BoardWriters writers = WritersOf(archive, period, board);
    if (!writers.lines) {
        // A Board value matching no case gives an empty output.
        return {};
    }
    return {writers.caption,        writers.outputs.gridRows(), writers.lines(),
            writers.outputs.html(), writers.outputs.json(),     writers.outputs.csv()};
}

ReportOutputs BoardOutputs(const DrawArchive& archive, const AnalysisPeriod& period, Board board) {
    // The writers are returned unrun; they read the archive when called, so it must still exist
    // then.
    return WritersOf(archive, period, board).outputs;
}

}  // namespace radar
