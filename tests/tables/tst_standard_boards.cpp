// The three standard boards: analytic, comparative and the year's draws.
#include "core/draw_archive.h"
#include "core/drawn_numbers.h"
#include "stats/daily_draws.h"
#include "tables/standard_boards.h"
#include "tables/table_notices.h"
#include "tools/sample_archive.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>
#include <set>

using namespace radar;

namespace {

using Numbers = std::array<int, NumbersPerDraw>;

// Three draws from 01/01/2024: 1 and 6 come back in the third at other
// positions, so the delay-2 row keeps only 2..5.
DrawArchive ThreeDraws() {
    // test::DailyDraws gives these draws the indices 1, 2 and 3, in this order.
    return test::DailyDraws({{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}, {6, 13, 14, 15, 16, 1}});
}

// Builds count generated draws starting at day `first`; the tests rely only on their count and on
// the dates they fall on.
DrawArchive Generated(int count, DayNumber first = DayNumberFromDate(2, 1, 2002)) {
    DrawArchive archive;
    archive.SetDraws(tools::GenerateDraws(first, count, 31));
    return archive;
}

QStringList PageLines(const QString& page) {
    // Pages end their lines with CR LF, so splitting on it gives one entry per written line.
    return page.split(QStringLiteral("\r\n"));
}

// The analytic page's board rows as "delay|slot-slot-..", "." for an empty slot.
QStringList PageBoardRows(const QString& page) {
    // A board row is a grey delay cell followed by exactly six cells. Cell attributes are skipped,
    // so a marked cell reads the same as a plain one. For example, the delay-2 row of ThreeDraws
    // gives 2|.-02-03-04-05-.
    static const QRegularExpression row(QStringLiteral(
        R"(^<tr><td bgcolor="#D9D9D9">(\d+)</td>((?:<td[^>]*>[^<]*</td>){6})</tr>$)"));
    static const QRegularExpression cell(QStringLiteral(R"(<td[^>]*>([^<]*)</td>)"));
    QStringList rows;
    for (const QString& line : PageLines(page)) {
        const QRegularExpressionMatch m = row.match(line);
        if (!m.hasMatch()) {
            continue;
        }
        QStringList slots_;
        // Captures the text of each of the six cells in order.
        for (auto it = cell.globalMatch(m.captured(2)); it.hasNext();) {
            slots_ << it.next().captured(1);
        }
        rows << m.captured(1) + QLatin1Char('|') + slots_.join(QLatin1Char('-'));
    }
    return rows;
}

// The same from the text report's board lines.
QStringList TextBoardRows(const QStringList& text) {
    // The slot field is 17 characters: six two-character slots and five dashes. Heading lines fail
    // the leading digits. Replacing .. with . gives the page's form, so ..-02-03-04-05-.. becomes
    // .-02-03-04-05-.
    static const QRegularExpression row(QStringLiteral(R"(^ *(\d+) \| ([0-9.-]{17}) \| $)"));
    QStringList rows;
    for (const QString& line : text) {
        const QRegularExpressionMatch m = row.match(line);
        if (m.hasMatch()) {
            rows << m.captured(1) + QLatin1Char('|') +
                        m.captured(2).replace(QStringLiteral(".."), QStringLiteral("."));
        }
    }
    return rows;
}

}  // namespace

class TestStandardBoards : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Each number appears only in the row of its latest draw within the period, at the position it
    // held there. 1 and 6 are in draw 3, so draw 1's row at delay 2 has 0 in positions 1 and 6.
    // The period ends at the newest draw, so there is no next draw.
    void analyticRowsByPosition() {
        const DrawArchive archive = ThreeDraws();
        const AnalyticBoard board = ComputeAnalyticBoard(archive, {1, 3});
        QCOMPARE(board.rows.size(), std::size_t{3});
        QCOMPARE(board.rows[0].delay, 0);
        QCOMPARE(board.rows[0].byPosition, (Numbers{6, 13, 14, 15, 16, 1}));
        QCOMPARE(board.rows[1].delay, 1);
        QCOMPARE(board.rows[1].byPosition, (Numbers{7, 8, 9, 10, 11, 12}));
        QCOMPARE(board.rows[2].delay, 2);
        QCOMPARE(board.rows[2].byPosition, (Numbers{0, 2, 3, 4, 5, 0}));
        QVERIFY(!board.nextDraw);
    }

    // Rows without a number are left out; the delays stay those of the draws.
    void analyticSkipsEmptyRows() {
        // Draws 1 to 3 are the same, so all their numbers are latest in draw 3, at delay 1. Draws
        // 2 and 1 would give rows with no number, so they are dropped.
        const DrawArchive archive = test::DailyDraws(
            {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}});
        const AnalyticBoard board = ComputeAnalyticBoard(archive, {1, 4});
        QCOMPARE(board.rows.size(), std::size_t{2});
        QCOMPARE(board.rows[1].delay, 1);
        QCOMPARE(board.rows[1].byPosition, (Numbers{1, 2, 3, 4, 5, 6}));
    }

    // 300 draws up to the period's end whatever its start, never before
    // draw 1.
    void analyticLooksBackThreeHundredDraws_data() {
        // oldest is the first draw the board may use: end - 299, or 1 when that is smaller. An end
        // of 400 gives 101, an end of 300 gives exactly 1, and a start of 100 has no effect.
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("oldest");
        QTest::newRow("end before the 300th draw") << 1 << 120 << 1;
        QTest::newRow("start ignored") << 100 << 120 << 1;
        QTest::newRow("full depth") << 390 << 400 << 101;
        QTest::newRow("end at draw 300") << 1 << 300 << 1;
    }
    void analyticLooksBackThreeHundredDraws() {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(int, oldest);
        // 450 draws is more than any end here, so each board also has a next draw, end + 1.
        const DrawArchive archive = Generated(450);
        const AnalyticBoard board = ComputeAnalyticBoard(archive, {start, end});
        // Every distinct number drawn from oldest to end must be listed.
        std::set<int> expected;
        for (int i = oldest; i <= end; ++i) {
            for (const int n : DistinctDrawNumbers(archive, i)) {
                expected.insert(n);
            }
        }
        std::set<int> listed;
        int listings = 0;
        for (const AnalyticBoard::Row& row : board.rows) {
            // No row may come from a draw older than oldest.
            QVERIFY(row.delay <= end - oldest);
            for (int k = 0; k < NumbersPerDraw; ++k) {
                const int n = row.byPosition[static_cast<std::size_t>(k)];
                if (n != 0) {
                    // n is in draw end - delay at position k + 1, and in no
                    // later draw.
                    QCOMPARE(archive.DrawNumber(end - row.delay, k + 1), n);
                    for (int i = end - row.delay + 1; i <= end; ++i) {
                        QVERIFY(!DistinctDrawNumbers(archive, i).Contains(n));
                    }
                    listed.insert(n);
                    ++listings;
                }
            }
        }
        // Together with the count of listings, this means every expected number is listed exactly
        // once.
        QCOMPARE(listed, expected);
        QCOMPARE(listings, static_cast<int>(expected.size()));
        QCOMPARE(board.nextDraw, std::optional<int>(end + 1));
    }

    // One text line per row: the delay right-aligned in seven columns, numbers in two digits, and
    // .. for an empty slot. A blank line and the notice close the board, and the update line gives
    // the period's last draw.
    void analyticText() {
        const DrawArchive archive = ThreeDraws();
        const QStringList expected{
            QStringLiteral("Il Tabellone Analitico di VelmoraLotto Zived"),
            QStringLiteral("www.velmoralotto.example - info@velmoralotto.example"),
            QStringLiteral("Aggiornato all'estrazione del 03/01/2024"),
            QStringLiteral("         ___________________"),
            QStringLiteral("Ritardo |------------------ |"),
            QStringLiteral("      0 | 06-13-14-15-16-01 | "),
            QStringLiteral("      1 | 07-08-09-10-11-12 | "),
            QStringLiteral("      2 | ..-02-03-04-05-.. | "),
            QStringLiteral("        |___________________|"),
            QString(),
            TableNoticeLine(),
        };
        // The one BoardOutput carries every form of the board: caption, text, page, grid, JSON and
        // CSV.
        const BoardOutput output = WriteBoard(archive, {1, 3}, Board::Analytic);
        QCOMPARE(output.text, expected);
        QCOMPARE(output.caption, QStringLiteral(" Tabellone Analitico "));
    }

    void analyticPage() {
        const DrawArchive archive = ThreeDraws();
        const QStringList lines = PageLines(WriteBoard(archive, {1, 3}, Board::Analytic).page);
        const QStringList content{
            QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" "
                           "bgcolor=\"Silver\" align=\"center\">"),
            QStringLiteral(
                "<tr bgcolor=\"#6AB5FF\"><td colspan=\"7\" align=\"CENTER\"> Irlandese </td></tr>"),
            QStringLiteral("<tr bgcolor=\"#FFE240\"><td align=\"CENTER\" "
                           "nowrap>Ritardo</td><td>01</td><td>02</td><td>03</td><td>04</td><td>05<"
                           "/td><td>06</td></tr>"),
            QStringLiteral("<tr><td "
                           "bgcolor=\"#D9D9D9\">0</td><td>06</td><td>13</td><td>14</td><td>15</"
                           "td><td>16</td><td>01</td></tr>"),
            QStringLiteral("<tr><td "
                           "bgcolor=\"#D9D9D9\">1</td><td>07</td><td>08</td><td>09</td><td>10</"
                           "td><td>11</td><td>12</td></tr>"),
            QStringLiteral("<tr><td "
                           "bgcolor=\"#D9D9D9\">2</td><td>.</td><td>02</td><td>03</td><td>04</"
                           "td><td>05</td><td>.</td></tr>"),
            QStringLiteral("</table>"),
        };
        // The table is located by its opening line, which must not be the first page line; the
        // lines after it must match in order.
        const qsizetype at = lines.indexOf(content.first());
        QVERIFY(at > 0);
        QCOMPARE(lines.mid(at, content.size()), content);
        QVERIFY(lines.contains(QStringLiteral(
            "<tr><td align=\"center\"><b>Le Tabelle di VelmoraLotto Zived <br> Tabellone "
            "Analitico <br> Aggiornato all'estrazione del 03/01/2024</b><br></td></tr>")));
        // No draw follows the period, so the page has no marked cell.
        QVERIFY(!lines.join(QString()).contains(QStringLiteral("#f19898")));
    }

    // With a draw after the period's end, its numbers are marked where they
    // stand on the board.
    void analyticPageMarksTheNextDraw() {
        // In period {1, 2} draw 3 comes after the end. The rows are therefore draw 2 at delay 0
        // and draw 1 at delay 1, still complete.
        const DrawArchive archive = ThreeDraws();
        const BoardOutput output = WriteBoard(archive, {1, 2}, Board::Analytic);
        const QStringList lines = PageLines(output.page);
        // With a next draw, the table opening and the caption row differ from the plain page.
        QVERIFY(lines.contains(QStringLiteral(
            "<table border=\"1\" cellspacing=\"0\" cellpadding=\"1\" bgcolor=\"Silver\">")));
        QVERIFY(lines.contains(QStringLiteral(
            "<tr bgcolor=\"#6AB5FF\"><td colspan=\"7\" align=\"CENTER\"> Vavaz Aradavezo "
            "</td></tr>")));
        // Draw 3 holds 6 and 1, both in the delay-1 row (draw 1); 13..16 are
        // on no row.
        QVERIFY(lines.contains(QStringLiteral(
            "<tr><td bgcolor=\"#D9D9D9\">1</td><td bgcolor=\"#f19898\">01</td><td>02</td><td>03</"
            "td><td>04</td><td>05</td><td bgcolor=\"#f19898\">06</td></tr>")));
        // Counting the mark colour over the whole page rules out marks anywhere else.
        QCOMPARE(output.page.count(QStringLiteral("#f19898")), 2);
        // The marking changes only the page.
        QCOMPARE(output.text.at(6), QStringLiteral("      1 | 01-02-03-04-05-06 | "));
        // PageBoardRows ignores cell attributes, so the marked rows still equal the text rows.
        QCOMPARE(PageBoardRows(output.page), TextBoardRows(output.text));
    }

    // The page lists the rows the text lists, on a board of many rows.
    void analyticPageRowsEqualTextRows_data() {
        // End 700 is the newest draw. End 650 leaves later draws, so its page has marks. End 40 is
        // shorter than the 300-draw depth.
        QTest::addColumn<int>("end");
        QTest::newRow("newest draw") << 700;
        QTest::newRow("next draw known") << 650;
        QTest::newRow("short archive part") << 40;
    }
    void analyticPageRowsEqualTextRows() {
        QFETCH(int, end);
        const DrawArchive archive = Generated(700);
        const BoardOutput output = WriteBoard(archive, {1, end}, Board::Analytic);
        const QStringList pageRows = PageBoardRows(output.page);
        QCOMPARE(pageRows.size(),
                 static_cast<qsizetype>(ComputeAnalyticBoard(archive, {1, end}).rows.size()));
        // Requires more than a few rows, so the two forms are not trivially equal.
        QVERIFY(pageRows.size() > 5);
        QCOMPARE(pageRows, TextBoardRows(output.text));
        // The grid has one row per board row as well.
        QCOMPARE(output.grid.rows.size(), static_cast<std::size_t>(pageRows.size()));
    }

    void comparativeFigures_data() {
        // att is the distance from 42's last draw in the period to the end. sto is the largest
        // distance between consecutive appearances, counting from the draw before the start and
        // running up to the end. frq is the count in the period. For draws 2 and 8 from start 1
        // the gaps are 2, 6 and 2, so sto is 6 and att is 2; from start 4 only draw 8 counts, with
        // gaps 5 and 2.
        QTest::addColumn<std::vector<int>>("drawnAt");  // draw indices holding 42, of 1..10
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("att");
        QTest::addColumn<int>("sto");
        QTest::addColumn<int>("frq");
        QTest::newRow("in e and e - 1, L = 10") << std::vector<int>{9, 10} << 1 << 0 << 9 << 2;
        QTest::newRow("absent") << std::vector<int>{} << 1 << 0 << 10 << 0;
        QTest::newRow("absent from the period") << std::vector<int>{2, 3} << 5 << 0 << 6 << 0;
        QTest::newRow("only the first draw") << std::vector<int>{1} << 1 << 9 << 9 << 1;
        QTest::newRow("gap in the middle") << std::vector<int>{2, 8} << 1 << 2 << 6 << 2;
        QTest::newRow("start cuts the gap") << std::vector<int>{2, 8} << 4 << 2 << 5 << 1;
    }
    void comparativeFigures() {
        QFETCH(std::vector<int>, drawnAt);
        QFETCH(int, start);
        QFETCH(int, att);
        QFETCH(int, sto);
        QFETCH(int, frq);
        // Ten draws of 1..6; those listed in drawnAt hold 42 in place of 6.
        std::vector<Numbers> draws(10, Numbers{1, 2, 3, 4, 5, 6});
        for (const int i : drawnAt) {
            draws[static_cast<std::size_t>(i - 1)] = Numbers{1, 2, 3, 4, 5, 42};
        }
        const ComparativeBoard board =
            ComputeComparativeBoard(test::DailyDraws(draws), {start, 10});
        // numbers is indexed by number - 1, so index 41 is 42.
        const ComparativeBoard::Figures& f = board.numbers[41];
        QCOMPARE(f.delay, att);
        QCOMPARE(f.maxDelay, sto);
        QCOMPARE(f.frequency, frq);
        // 1 is in every draw of the period.
        QCOMPARE(board.numbers[0].delay, 0);
        // Present in every draw, so each gap is 1, counting from the draw before the start.
        QCOMPARE(board.numbers[0].maxDelay, 1);
        QCOMPARE(board.numbers[0].frequency, 10 - start + 1);
    }

    void comparativeText() {
        // Draws 9 and 10 hold 42 instead of 6, so 6 was last drawn in draw 8.
        std::vector<Numbers> draws(10, Numbers{1, 2, 3, 4, 5, 6});
        draws[8] = draws[9] = Numbers{1, 2, 3, 4, 5, 42};
        const DrawArchive archive = test::DailyDraws(draws);
        const BoardOutput output = WriteBoard(archive, {1, 10}, Board::Comparative);
        QCOMPARE(output.caption, QStringLiteral(" Tabellone Comparativo "));
        const QStringList& text = output.text;
        // Five header lines, one line per number up to HighestNumber, then five closing lines.
        QCOMPARE(text.size(), 5 + HighestNumber + 5);
        const QStringList head{
            QStringLiteral("Il Tabellone Comparativo di VelmoraLotto - www.velmoralotto.example - "
                           "info@velmoralotto.example"),
            QStringLiteral("Aggiornato all'estrazione del 10/01/2024"),
            QString(),
            QStringLiteral("       | att-sto-frq |"),
            QStringLiteral("       |             |"),
        };
        QCOMPARE(text.mid(0, 5), head);
        QCOMPARE(text.at(5), QStringLiteral("     1 |   0-  1- 10 | "));
        QCOMPARE(text.at(5 + 5), QStringLiteral("     6 |   2-  2-  8 | "));
        QCOMPARE(text.at(5 + 6), QStringLiteral("     7 |   0- 10-  0 | "));
        QCOMPARE(text.at(5 + 41), QStringLiteral("    42 |   0-  9-  2 | "));
        QCOMPARE(text.mid(5 + HighestNumber),
                 (QStringList{QString(), TableNoticeLine(), QString(),
                              QStringLiteral("  Sono rappresentati il Ritardo Attuale (Att.), il "
                                             "Ritardo Storico (Sto.) e la Frequenza (Frq.)"),
                              QStringLiteral("  Tutte le tabelle sono ricavate con gli archivi "
                                             "delle estrazioni dal 2024 ad oggi.")}));
    }

    void comparativePage() {
        std::vector<Numbers> draws(10, Numbers{1, 2, 3, 4, 5, 6});
        draws[8] = draws[9] = Numbers{1, 2, 3, 4, 5, 42};
        const QStringList lines =
            PageLines(WriteBoard(test::DailyDraws(draws), {1, 10}, Board::Comparative).page);
        // The four lines after the table opening are the caption, the headings, all number rows on
        // one line, and the table end.
        const qsizetype at = lines.indexOf(QStringLiteral(
            "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" bgcolor=\"Silver\">"));
        QVERIFY(at > 0);
        QCOMPARE(lines.at(at + 1),
                 QStringLiteral("<tr bgcolor=\"#6AB5FF\"><td colspan=\"4\" align=\"CENTER\"> "
                                "Irlandese </td></tr>"));
        QCOMPARE(lines.at(at + 2),
                 QStringLiteral("<tr bgcolor=\"#FFE240\"><td align=\"CENTER\" "
                                "nowrap>Numero</td><td>Att.</td><td>Sto.</td><td>Frq.</td></tr>"));
        // The 42 rows on one line.
        const QString rows = lines.at(at + 3);
        // One row opening per number shows that none is left out.
        QCOMPARE(rows.count(QStringLiteral("<tr>")), HighestNumber);
        QVERIFY(rows.startsWith(QStringLiteral(
            "<tr><td bgcolor=\"#D9D9D9\">1</td><td>0</td><td>1</td><td>10</td></tr><tr><td "
            "bgcolor=\"#D9D9D9\">2</td>")));
        QVERIFY(rows.endsWith(QStringLiteral(
            "<tr><td bgcolor=\"#D9D9D9\">42</td><td>0</td><td>9</td><td>2</td></tr>")));
        QCOMPARE(lines.at(at + 4), QStringLiteral("</table>"));
        // The description block begins three lines after the table end.
        QVERIFY(lines.at(at + 7).startsWith(QStringLiteral(
            "<div>Sono rappresentati il Ritardo Attuale (Att.),<br> il Ritardo Storico (Sto.) e "
            "la Frequenza (Frq.)</div><div class=\"mini\">")));
    }

    // The draws of the year of the period's end, newest first, not before the
    // period's start.
    void drawsOfTheYear_data() {
        QTest::addColumn<int>("drawOfYear");  // the period's end, as the nth draw of 2024
        QTest::addColumn<int>("startBack");   // how many draws before the end the period starts
        QTest::addColumn<int>("listed");
        // From ten draws back the start lies before the year, so only the year's draws are listed:
        // 3, or 1. A start one draw back limits the list to 2.
        QTest::newRow("third draw of the year") << 3 << 10 << 3;
        QTest::newRow("first draw of the year") << 1 << 10 << 1;
        QTest::newRow("start inside the year") << 5 << 1 << 2;
    }
    void drawsOfTheYear() {
        QFETCH(int, drawOfYear);
        QFETCH(int, startBack);
        QFETCH(int, listed);
        // Wednesdays and Saturdays from 1 November 2023.
        const DrawArchive archive = Generated(40, DayNumberFromDate(1, 11, 2023));
        // Finds the index of the first draw dated in the year. More than ten earlier draws keep
        // every start, at most ten draws back, at index 1 or later.
        int firstOf2024 = 1;
        while (DateFromDayNumber(archive.DrawDay(firstOf2024)).year < 2024) {
            ++firstOf2024;
        }
        QVERIFY(firstOf2024 > 10);
        const int end = firstOf2024 + drawOfYear - 1;
        const DrawsBoard board = ComputeDrawsBoard(archive, {end - startBack, end});
        QCOMPARE(board.year, 2024);
        std::vector<int> expected;
        for (int k = 0; k < listed; ++k) {
            // Expected indices run down from end, newest first.
            expected.push_back(end - k);
        }
        QCOMPARE(board.draws, expected);
    }

    void drawsText() {
        // The first record falls in the year before the others, so it is left out although it is
        // inside the period.
        std::vector<DrawRecord> records{
            DrawRecord::ForDraw(DayNumberFromDate(27, 12, 2023), 104, 9, {1, 2, 3, 4, 5, 6}),
            DrawRecord::ForDraw(DayNumberFromDate(3, 1, 2024), 1, 1, {7, 18, 29, 40, 11, 2}),
            DrawRecord::ForDraw(DayNumberFromDate(6, 1, 2024), 2, 2, {42, 41, 40, 39, 38, 37}),
        };
        DrawArchive archive;
        archive.SetDraws(records);
        const BoardOutput output = WriteBoard(archive, {1, 3}, Board::Draws);
        QCOMPARE(output.caption, QStringLiteral(" Le ultime estrazioni"));
        const QStringList expected{
            QStringLiteral("Le Estrazioni di VelmoraLotto (2024) - www.velmoralotto.example - "
                           "info@velmoralotto.example"),
            QStringLiteral("                 ___________________"),
            QStringLiteral("Data Estrazione |                   |"),
            QStringLiteral("02 - 06/01/2024 | 42-41-40-39-38-37 | "),
            QStringLiteral("01 - 03/01/2024 | 07-18-29-40-11-02 | "),
            QStringLiteral("                |___________________|"),
            QString(),
            TableNoticeLine(),
        };
        // Rows run newest first, each led by a two-digit number and the draw date. The numbers
        // keep their drawn order and are not sorted.
        QCOMPARE(output.text, expected);
        const QStringList lines = PageLines(output.page);
        const qsizetype at = lines.indexOf(QStringLiteral(
            "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" bgcolor=\"Silver\">"));
        QVERIFY(at > 0);
        const QStringList content{
            QStringLiteral(
                "<tr bgcolor=\"#6AB5FF\"><td colspan=\"7\" align=\"CENTER\"> Irlandese </td></tr>"),
            QStringLiteral("<tr bgcolor=\"#FFE240\"><td align=\"CENTER\" "
                           "nowrap>Estrazione</td><td>01</td><td>02</td><td>03</td><td>04</"
                           "td><td>05</td><td>06</td></tr>"),
            QStringLiteral("<tr><td bgcolor=\"#D9D9D9\" "
                           "nowrap>06/01/2024</td><td>42</td><td>41</td><td>40</td><td>39</"
                           "td><td>38</td><td>37</td></tr>"),
            QStringLiteral("<tr><td bgcolor=\"#D9D9D9\" "
                           "nowrap>03/01/2024</td><td>07</td><td>18</td><td>29</td><td>40</"
                           "td><td>11</td><td>02</td></tr>"),
            QStringLiteral("</table>"),
        };
        QCOMPARE(lines.mid(at + 1, content.size()), content);
        // Two lines after the table, the description block is empty for this board.
        QVERIFY(lines.at(at + 1 + content.size() + 2)
                    .startsWith(QStringLiteral("<div></div><div class=\"mini\">")));
        // The title row names the board and the newest listed draw.
        QVERIFY(lines.contains(QStringLiteral(
            "<tr><td align=\"center\"><b>Le Tabelle di VelmoraLotto Zived <br> Ultime Estrazioni "
            "<br> Aggiornato all'estrazione del 06/01/2024</b><br></td></tr>")));
    }

    void gridsAndNames_data() {
        QTest::addColumn<int>("board");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("headings");
        QTest::addColumn<int>("rows");
        // The int columns are cast to Board, so 0, 1 and 2 must follow the order analytic,
        // comparative, draws. The comparative grid has one row per number, 42 here; the other two
        // grids follow the three draws of ThreeDraws.
        QTest::newRow("analytic") << 0 << "Analitico" << QStringList{"Ritardo", "n.1", "n.2", "n.3",
                                                                     "n.4",     "n.5", "n.6"}
                                  << 3;
        QTest::newRow("comparative")
            << 1 << "Comparativo" << QStringList{"Numero", "Att.", "Sto.", "Frq."} << 42;
        QTest::newRow("draws") << 2 << "Estrazioni"
                               << QStringList{"Estrazione", "1", "2", "3", "4", "5", "6"} << 3;
    }
    void gridsAndNames() {
        QFETCH(int, board);
        QFETCH(QString, name);
        QFETCH(QStringList, headings);
        QFETCH(int, rows);
        const Board which = static_cast<Board>(board);
        QCOMPARE(BoardName(which), name);
        const GridRows grid = WriteBoard(ThreeDraws(), {1, 3}, which).grid;
        QCOMPARE(grid.headings, headings);
        QCOMPARE(grid.rows.size(), static_cast<std::size_t>(rows));
    }

    void analyticGridCells() {
        const GridRows grid = WriteBoard(ThreeDraws(), {1, 3}, Board::Analytic).grid;
        // The oldest row is at delay 2. Grid cells give empty text for an empty slot and numbers
        // without padding, unlike the text and the page.
        const GridRow& oldest = grid.rows.at(2);
        QCOMPARE(oldest.at(0).text, QStringLiteral("2"));
        QCOMPARE(oldest.at(1).text, QString());
        QCOMPARE(oldest.at(2).text, QStringLiteral("2"));
        QCOMPARE(oldest.at(6).text, QString());
    }

    void jsonKeys() {
        const DrawArchive archive = ThreeDraws();
        const QJsonObject analytic =
            QJsonDocument::fromJson(WriteBoard(archive, {1, 2}, Board::Analytic).json).object();
        // In period {1, 2} draw 3 is next, and the delay-1 row is draw 1 in full.
        QCOMPARE(analytic.value(QStringLiteral("nextDraw")).toInt(), 3);
        const QJsonArray rows = analytic.value(QStringLiteral("rows")).toArray();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(1).toObject().value(QStringLiteral("delay")).toInt(), 1);
        QCOMPARE(rows.at(1).toObject().value(QStringLiteral("numbers")).toArray(),
                 (QJsonArray{1, 2, 3, 4, 5, 6}));
        QCOMPARE(analytic.value(QStringLiteral("period"))
                     .toObject()
                     .value(QStringLiteral("endIndex"))
                     .toInt(),
                 2);
        const QJsonObject newest =
            QJsonDocument::fromJson(WriteBoard(archive, {1, 3}, Board::Analytic).json).object();
        // At the newest draw nextDraw is null, and empty slots are written as 0.
        QVERIFY(newest.value(QStringLiteral("nextDraw")).isNull());
        QCOMPARE(newest.value(QStringLiteral("rows"))
                     .toArray()
                     .at(2)
                     .toObject()
                     .value(QStringLiteral("numbers")),
                 QJsonValue(QJsonArray{0, 2, 3, 4, 5, 0}));

        const QJsonArray numbers =
            QJsonDocument::fromJson(WriteBoard(archive, {1, 3}, Board::Comparative).json)
                .object()
                .value(QStringLiteral("numbers"))
                .toArray();
        QCOMPARE(numbers.size(), HighestNumber);
        const QJsonObject two = numbers.at(1).toObject();
        QCOMPARE(two.value(QStringLiteral("number")).toInt(), 2);
        // Number 2 is only in draw 1: delay 3 - 1 = 2, largest gap max(1, 2) = 2, and frequency 1.
        QCOMPARE(two.value(QStringLiteral("delay")).toInt(), 2);
        QCOMPARE(two.value(QStringLiteral("maxDelay")).toInt(), 2);
        QCOMPARE(two.value(QStringLiteral("frequency")).toInt(), 1);

        // In period {2, 3} both draws are listed, the newest first with its index, date and
        // yearNo.
        const QJsonObject draws =
            QJsonDocument::fromJson(WriteBoard(archive, {2, 3}, Board::Draws).json).object();
        QCOMPARE(draws.value(QStringLiteral("year")).toInt(), 2024);
        const QJsonArray listed = draws.value(QStringLiteral("draws")).toArray();
        QCOMPARE(listed.size(), 2);
        const QJsonObject newestDraw = listed.at(0).toObject();
        QCOMPARE(newestDraw.value(QStringLiteral("index")).toInt(), 3);
        QCOMPARE(newestDraw.value(QStringLiteral("date")).toString(), QStringLiteral("03/01/2024"));
        QCOMPARE(newestDraw.value(QStringLiteral("yearNo")).toInt(), 1);
        QCOMPARE(newestDraw.value(QStringLiteral("numbers")).toArray(),
                 (QJsonArray{6, 13, 14, 15, 16, 1}));
    }

    void csv() {
        const DrawArchive archive = ThreeDraws();
        // Empty slots become empty fields, and numbers are unpadded.
        QCOMPARE(WriteBoard(archive, {1, 3}, Board::Analytic).csv,
                 QStringLiteral("delay,position1,position2,position3,position4,position5,"
                                "position6\n0,6,13,14,15,16,1\n1,7,8,9,10,11,12\n2,,2,3,4,5,\n"));
        // A one-draw period gives a single data row.
        QCOMPARE(WriteBoard(archive, {3, 3}, Board::Draws).csv,
                 QStringLiteral("index,date,yearNo,number1,number2,number3,number4,number5,"
                                "number6\n3,03/01/2024,1,6,13,14,15,16,1\n"));
        // Number 1 is in draws 1 and 3: delay 0, largest gap 2 (draw 3 - draw 1), and frequency 2.
        QVERIFY(WriteBoard(archive, {1, 3}, Board::Comparative)
                    .csv.startsWith(QStringLiteral("number,delay,maxDelay,frequency\n1,0,2,2\n")));
    }
};

// A full application object is created for the tests in this class.
QTEST_MAIN(TestStandardBoards)
#include "tst_standard_boards.moc"
