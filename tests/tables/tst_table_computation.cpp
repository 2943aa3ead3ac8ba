// A table's rows against the draws: current delay, longest delay and
// frequency per row for a sorte, and the reports written from them.
#include "core/draw_archive.h"
#include "stats/daily_draws.h"
#include "support/test_support.h"
#include "tables/table_computation.h"
#include "tables/table_notices.h"
#include "tools/sample_archive.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <random>
#include <set>

using namespace radar;

namespace {

using Numbers = std::array<int, NumbersPerDraw>;

// Copies each inner vector into the cell at its row and column index of a value-initialised grid,
// so any cell not given stays 0. The size ComputeTable reports follows the cells filled here: one
// row {1, 2} gives two columns, and an empty list gives 0 by 0.
TableRecord TableOf(const QString& description, const std::vector<std::vector<int>>& rows) {
    TableCells cells{};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            cells[r][c] = rows[r][c];
        }
    }
    // The description goes in untrimmed; SmallTable's padded "  Prova  " comes out as "Prova" in
    // the text, the JSON and the page, so the trimming happens downstream.
    return TableRecord::Make(description, QString(), cells);
}

// `length` draws; those at the given distances from the newest hold 1 and 2
// (an ambo for the row {1, 2}), every other one holds 1 alone with numbers
// outside the row.
DrawArchive AmboAtDistances(int length, const std::vector<int>& distances) {
    // Every draw starts as one holding 1 but not 2, so a row {1, 2} scores one hit there and never
    // reaches an ambo.
    std::vector<Numbers> draws(static_cast<std::size_t>(length), Numbers{1, 11, 12, 13, 14, 15});
    for (const int d : distances) {
        // Distance d from the newest maps to index length - 1 - d, so d = 0 is the last element;
        // with length 10 and d = 3 the ambo goes to index 6. Putting 1 third shows that matching
        // ignores position.
        draws[static_cast<std::size_t>(length - 1 - d)] = Numbers{2, 21, 1, 22, 23, 24};
    }
    return test::DailyDraws(draws);
}

// The three figures as the walk of `tabelle` defines them, row by row, on the
// six recorded numbers of each draw: the reference the single pass must match.
struct Reference {
    // Checked against the computed row's delay.
    int att = 0;
    // Checked against the computed row's maxDelay.
    int sto = 0;
    // Checked against the computed row's frequency.
    int frq = 0;
};
// Counts hits as the draw's recorded positions whose number belongs to the row set, so repeats
// inside the row collapse before the walk. A draw qualifies when hits reach k.
Reference WalkRow(const DrawArchive& archive, const AnalysisPeriod& period,
                  const std::set<int>& row, int k) {
    Reference f;
    bool first = true;
    int last = 0;
    // Walking from the period's end backwards makes the first qualifying draw the nearest one,
    // which is what sets the current delay.
    for (int i = period.PeriodEnd; i >= period.PeriodStart; --i) {
        int hits = 0;
        for (int p = 1; p <= NumbersPerDraw; ++p) {
            hits += row.count(archive.DrawNumber(i, p)) != 0 ? 1 : 0;
        }
        if (hits < k) {
            continue;
        }
        // The distance is measured from the period's end, not from the archive's newest draw: 0
        // for the period's last draw.
        const int d = period.PeriodEnd - i;
        if (first) {
            f.att = d;
            f.sto = d;
            last = d;
            first = false;
        } else {
            // Each later hit closes a gap from the previous one. With distances 0, 4 and 10 the
            // gaps are 4 and 6.
            if (d - last > f.sto) {
                f.sto = d - last;
            }
            last = d;
        }
        ++f.frq;
    }
    // For the period {10, 18} this is 9, so the length counts both ends.
    const int length = period.Length();
    // With no hit, both delays equal the whole period, as in the "never" row of rowFigures: 10 and
    // 10 with frequency 0.
    if (first) {
        f.att = length;
        f.sto = length;
    } else if (length - last > f.sto) {
        f.sto = length - last;
    }
    return f;
}

// Four draws from 01/01/2024 and a table of two rows of three numbers:
// row 1 (1-2-3) has an ambo in draws 1 and 3, row 2 (10-20-30) in draws 2, 3
// and 4.
DrawArchive SmallArchive() {
    // Traced for Ambo over draws 1 to 4, row 1 hits at distances 1 and 3. That gives a delay of 1,
    // gaps 2 and 4 - 3 = 1, so the longest is 2, with frequency 2. Row 2 hits at 0, 1 and 2,
    // giving 0, 2 and 3.
    return test::DailyDraws(
        {{1, 2, 7, 8, 9, 11}, {10, 20, 5, 6, 7, 8}, {1, 3, 10, 30, 40, 41}, {10, 20, 30, 1, 5, 6}});
}
TableRecord SmallTable() {
    return TableOf(QStringLiteral("  Prova  "), {{1, 2, 3}, {10, 20, 30}});
}

// TablePage's lines are split on CRLF alone; a page written with bare LF would come back as one
// element and every line lookup below would fail.
QStringList PageLines(const QString& page) {
    return page.split(QStringLiteral("\r\n"));
}

}  // namespace

class TestTableComputation : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // The sorte used is the smaller of the one requested and the row's column count; a row of 30
    // columns keeps an estratto.
    void sorteComesDownToTheColumns_data() {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("used");
        QTest::newRow("terno on two columns is ambo") << 2 << 3 << 2;
        QTest::newRow("cinquina on one column is estratto") << 1 << 5 << 1;
        QTest::newRow("cinquina on five columns stays") << 5 << 5 << 5;
        QTest::newRow("estratto on thirty columns stays") << 30 << 1 << 1;
        QTest::newRow("quaterna on three columns is terno") << 3 << 4 << 3;
    }
    void sorteComesDownToTheColumns() {
        QFETCH(int, columns);
        QFETCH(int, requested);
        QFETCH(int, used);
        std::vector<int> row;
        for (int c = 1; c <= columns; ++c) {
            row.push_back(c);
        }
        // A single draw holding 1 to 6 in the period {1, 1}. A row of at most six columns is
        // wholly inside it, and for 30 columns one number suffices for the estratto.
        const DrawArchive archive = test::DailyDraws({{1, 2, 3, 4, 5, 6}});
        const TableComputation result =
            ComputeTable(archive, {1, 1}, TableOf(QStringLiteral("t"), {row}), 0, requested);
        // The requested sorte is kept beside the one used, so both can be reported.
        QCOMPARE(result.requestedSorte, requested);
        QCOMPARE(result.sorte, used);
        QCOMPARE(result.size.columns, columns);
        // The draw holds the first min(columns, 6) numbers: it qualifies for
        // the sorte used, which the requested one could not always reach.
        QCOMPARE(result.rows.at(0).frequency, 1);
        QCOMPARE(result.rows.at(0).delay, 0);
    }

    // A terno on a two-column table is counted as an ambo: the row {1, 2}
    // comes out in a draw holding 1 and 2.
    void ternoOnTwoColumnsCountsAmbi() {
        // Ten draws with the only ambo 3 draws before the newest: delay 3, frequency 1.
        const DrawArchive archive = AmboAtDistances(10, {3});
        const TableComputation result =
            ComputeTable(archive, {1, 10}, TableOf(QStringLiteral("t"), {{1, 2}}), 0, 3);
        QCOMPARE(result.sorte, 2);
        QCOMPARE(result.rows.at(0).frequency, 1);
        QCOMPARE(result.rows.at(0).delay, 3);
        QCOMPARE(TableCalculationLabel(result.sorte), QStringLiteral("Calcolo per Ambo"));
    }

    // Each row follows WalkRow's rules. For "longest gap in the middle" the distances 1, 2, 15 and
    // 17 give gaps 1, 13 and 2, then 20 - 17 = 3, so the longest is 13. For "current delay is the
    // longest" the delay 6 beats 8 - 6 = 2.
    void rowFigures_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<std::vector<int>>("distances");
        QTest::addColumn<int>("att");
        QTest::addColumn<int>("sto");
        QTest::addColumn<int>("frq");
        QTest::newRow("only in the last draw") << 12 << std::vector<int>{0} << 0 << 12 << 1;
        QTest::newRow("never") << 10 << std::vector<int>{} << 10 << 10 << 0;
        QTest::newRow("distances 0, 4, 10 of 30")
            << 30 << std::vector<int>{0, 4, 10} << 0 << 20 << 3;
        QTest::newRow("current delay is the longest") << 8 << std::vector<int>{6} << 6 << 6 << 1;
        QTest::newRow("only in the oldest draw") << 12 << std::vector<int>{11} << 11 << 11 << 1;
        QTest::newRow("longest gap in the middle")
            << 20 << std::vector<int>{1, 2, 15, 17} << 1 << 13 << 4;
        QTest::newRow("every draw") << 5 << std::vector<int>{0, 1, 2, 3, 4} << 0 << 1 << 5;
    }
    void rowFigures() {
        QFETCH(int, length);
        QFETCH(std::vector<int>, distances);
        QFETCH(int, att);
        QFETCH(int, sto);
        QFETCH(int, frq);
        const DrawArchive archive = AmboAtDistances(length, distances);
        const TableComputation result =
            ComputeTable(archive, {1, length}, TableOf(QStringLiteral("t"), {{1, 2}}), 0, 2);
        const TableRowFigures& row = result.rows.at(0);
        QCOMPARE(row.delay, att);
        QCOMPARE(row.maxDelay, sto);
        QCOMPARE(row.frequency, frq);
        // The row's numbers come back in the order the table gave them.
        QCOMPARE(row.numbers, (std::vector<int>{1, 2}));
    }

    // Draws outside the period count for nothing, and the distances are taken
    // from the period's end.
    void onlyThePeriodCounts() {
        // Ambi 14 and 6 draws before the archive's newest; the period ends 2
        // draws before it and starts 10 draws before it.
        const DrawArchive archive = AmboAtDistances(20, {0, 6, 14});
        // AmboAtDistances puts the ambi at draws 20, 14 and 6 counting from 1. Only draw 14 falls
        // between 10 and 18.
        const TableComputation result =
            ComputeTable(archive, {10, 18}, TableOf(QStringLiteral("t"), {{1, 2}}), 0, 2);
        const TableRowFigures& row = result.rows.at(0);
        // Draw 14 (distance 4 from draw 18) only; L = 9.
        QCOMPARE(row.delay, 4);
        QCOMPARE(row.frequency, 1);
        // The stretch from draw 14 back past the period's start, 9 - 4 = 5, beats the current
        // delay of 4.
        QCOMPARE(row.maxDelay, 5);
    }

    // A damaged record repeating 1 holds one number of the row {1, 2}: no
    // ambo.
    void repeatedNumberCountsOnce() {
        // The draw holds 1 twice and no 2. ComputeTable must count distinct numbers of the row, so
        // the row never qualifies and its delay is the whole period of 2.
        const DrawArchive archive = test::DailyDraws({{1, 1, 30, 31, 32, 33}, {3, 4, 5, 6, 7, 8}});
        const TableComputation result =
            ComputeTable(archive, {1, 2}, TableOf(QStringLiteral("t"), {{1, 2}}), 0, 2);
        QCOMPARE(result.rows.at(0).frequency, 0);
        QCOMPARE(result.rows.at(0).delay, 2);
    }

    void onePassMatchesTheRowWalk_data() {
        QTest::addColumn<int>("sorte");
        // One case per sorte, from estratto up to MaxSorte, so the comparison covers every level
        // the single pass handles.
        for (int k = 1; k <= MaxSorte; ++k) {
            QTest::addRow("sorte %d", k) << k;
        }
    }
    void onePassMatchesTheRowWalk() {
        QFETCH(int, sorte);
        DrawArchive archive;
        // The archive is generated from fixed arguments, and the rows below come from a seeded
        // engine, so every run compares the same data.
        archive.SetDraws(tools::GenerateDraws(DayNumberFromDate(2, 1, 2002), 600, 77));
        // 42 rows of 12 numbers, repeats within a row allowed.
        std::mt19937 random(2024);
        std::uniform_int_distribution<int> number(1, HighestNumber);
        // Numbers drawn independently from 1 to HighestNumber can repeat inside a row. WalkRow
        // gets them as a set, while ComputeTable must still report the row exactly as given.
        std::vector<std::vector<int>> rows(HighestNumber, std::vector<int>(12));
        for (auto& row : rows) {
            for (int& n : row) {
                n = number(random);
            }
        }
        // The period leaves draws outside it on both sides, so out-of-period draws would change
        // the figures if they were counted.
        const AnalysisPeriod period{37, 580};
        const TableComputation result =
            ComputeTable(archive, period, TableOf(QStringLiteral("t"), rows), 0, sorte);
        QCOMPARE(result.sorte, sorte);
        QCOMPARE(result.rows.size(), rows.size());
        int qualifyingRows = 0;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const Reference expected =
                WalkRow(archive, period, std::set<int>(rows[r].begin(), rows[r].end()), sorte);
            const TableRowFigures& got = result.rows[r];
            QCOMPARE(got.numbers, rows[r]);
            QCOMPARE(got.delay, expected.att);
            QCOMPARE(got.maxDelay, expected.sto);
            QCOMPARE(got.frequency, expected.frq);
            qualifyingRows += expected.frq > 0 ? 1 : 0;
        }
        // The case is worth something only when rows do come out.
        QVERIFY(qualifyingRows > 0);
    }

    void emptyTableGivesHeadingsOnly() {
        const DrawArchive archive = SmallArchive();
        const TableComputation result =
            ComputeTable(archive, {1, 4}, TableOf(QStringLiteral("vuota"), {}), 4, 3);
        QCOMPARE(result.size, (TableSize{0, 0}));
        QVERIFY(result.rows.empty());
        QCOMPARE(result.sorte, 1);
        QVERIFY(TableGrid(result).rows.empty());
        const QStringList text = TableText(archive, result);
        // Index 4 is the column heading and 5 its bar line. Index 6 is already the blank line that
        // follows the rows, so the text is two lines shorter than textLines's fourteen.
        QCOMPARE(text.at(4), QStringLiteral("                                | att- sto- frq |"));
        QCOMPARE(text.at(6), QString());
        QCOMPARE(text.size(), 12);
    }

    void textLines() {
        const DrawArchive archive = SmallArchive();
        // The fourth argument is 6, which jsonAndCsv shows being written as table 7.
        const TableComputation result = ComputeTable(archive, {1, 4}, SmallTable(), 6, 2);
        // Figures are right-aligned in fields of four separated by "- ". The formula is centred in
        // the column before the bar. The update date and the period's end are those of draw 4, and
        // the legend's year is that of draw 1.
        const QStringList expected{
            QStringLiteral("Le Tabelle di VelmoraLotto - www.velmoralotto.example - "
                           "info@velmoralotto.example"),
            QStringLiteral("Prova - ritardo per Ambo"),
            QStringLiteral("Aggiornato all'estrazione del 04/01/2024"),
            QString(),
            QStringLiteral("                                | att- sto- frq |"),
            QStringLiteral("                                |               |"),
            QStringLiteral("             1-2-3              |   1-   2-   2 |"),
            QStringLiteral("           10-20-30             |   0-   2-   3 |"),
            QString(),
            TableNoticeLine(),
            QString(),
            QStringLiteral("  Sono rappresentati il Ritardo Attuale (Att.), il Ritardo Storico "
                           "(Sto.) e la Frequenza (Frq.)"),
            QStringLiteral("  Tutte le tabelle sono ricavate con gli archivi delle estrazioni dal "
                           "2024 ad oggi."),
            QStringLiteral("  I dati di questa tabella sono ricavati dell'estrazione n° 1 del "
                           "01/01/2024 all'estrazione n° 4 del 04/01/2024"),
        };
        QCOMPARE(TableText(archive, result), expected);
        QVERIFY(TableNoticeLine().contains(QStringLiteral("Velmora Software")));
    }

    // The legend names the year of the archive's first draw, whatever the
    // period and the language; and the column heading keeps its bars over the
    // figures' bars however long its translation is.
    void legendYearAndHeadingWidth_data() {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("shown");
        QTest::newRow("as long as the figures")
            << QStringLiteral("crn- hst- rate") << QStringLiteral("|crn- hst- rate |");
        QTest::newRow("shorter") << QStringLiteral("c-m-f") << QStringLiteral("|         c-m-f |");
        QTest::newRow("longer") << QStringLiteral("current-longest-frequency")
                                << QStringLiteral("|current-longes |");
    }
    // The stub translator swaps the heading and the legend's format; its %1 still receives the
    // year.
    void legendYearAndHeadingWidth() {
        QFETCH(QString, heading);
        QFETCH(QString, shown);
        test::StubTranslator english(
            {{QStringLiteral("att- sto- frq"), heading},
             {QStringLiteral("  Tutte le tabelle sono ricavate con gli archivi delle estrazioni "
                             "dal %1 ad oggi."),
              QStringLiteral("  All tables are computed from the draw archives from %1 to "
                             "today.")}});
        // The translator is removed right after the text is built, before any check can fail and
        // return. This keeps later tests on the Italian strings.
        QCoreApplication::installTranslator(&english);
        std::vector<DrawRecord> records;
        DayNumber day = DayNumberFromDate(2, 1, 1988);
        for (const Numbers& numbers :
             {Numbers{1, 2, 7, 8, 9, 11}, Numbers{10, 20, 5, 6, 7, 8}, Numbers{1, 3, 10, 30, 40, 41}}) {
            records.push_back(DrawRecord::ForDraw(day, 1, 1, numbers));
            // The three draws lie a year apart from 1988, so the archive's first year differs from
            // the year of draw 2, where the period starts.
            day += 365;
        }
        DrawArchive archive;
        archive.SetDraws(records);
        const QStringList text =
            TableText(archive, ComputeTable(archive, {2, 3}, SmallTable(), 6, 2));
        QCoreApplication::removeTranslator(&english);
        // The heading is right-aligned in 14 characters and cut to 14 when longer, then followed
        // by a blank before the closing bar.
        QCOMPARE(text.at(4), QString(32, QLatin1Char(' ')) + shown);
        for (const int row : {5, 6, 7}) {
            // Indices 5 to 7 are the bar line and the two formula rows; their width and first bar
            // must line up with the heading whatever its text.
            QCOMPARE(text.at(row).size(), text.at(4).size());
            QCOMPARE(text.at(row).indexOf(QLatin1Char('|')), text.at(4).indexOf(QLatin1Char('|')));
        }
        QVERIFY(text.contains(
            QStringLiteral("  All tables are computed from the draw archives from 1988 to today.")));
    }

    // A formula longer than the 31 characters of its column is written whole,
    // with no blank before it.
    void longFormulaKeepsItsLength() {
        std::vector<int> row;
        // The twelve numbers 20 to 31 joined by dashes take 35 characters. This is wider than the
        // column, so no padding fits.
        for (int n = 20; n <= 31; ++n) {
            row.push_back(n);
        }
        const DrawArchive archive = SmallArchive();
        const TableComputation result =
            ComputeTable(archive, {1, 4}, TableOf(QStringLiteral("t"), {row}), 0, 1);
        QCOMPARE(TableText(archive, result).at(6),
                 QStringLiteral("20-21-22-23-24-25-26-27-28-29-30-31 |   0-   2-   3 |"));
    }

    void pageLines() {
        const DrawArchive archive = SmallArchive();
        const TableComputation result = ComputeTable(archive, {1, 4}, SmallTable(), 6, 2);
        const QStringList lines = PageLines(TablePage(archive, result));
        QVERIFY(lines.contains(QStringLiteral(
            "<style>TABLE {font-family: arial; font-size: x-small;}TR {text-align: right;} "
            ".mini{font-size:10px;}</style>")));
        // The style block is written inline as one line, and a separate opening style tag must not
        // appear.
        QVERIFY(!lines.contains(QStringLiteral("<style type=\"text/css\">")));
        QVERIFY(lines.contains(QStringLiteral(
            "<tr><td align=\"center\"><b>Le Tabelle di VelmoraLotto Zived <br> Le Tabelle di "
            "VelmoraLotto <br> Prova (ritardo per Ambo) <br> Aggiornato all'estrazione del "
            "04/01/2024</b><br></td></tr>")));
        const QStringList content{
            QStringLiteral(
                "<table border=\"1\" cellspacing=\"0\" cellpadding=\"1\" bgcolor=\"Silver\">"),
            QStringLiteral("<tr bgcolor=\"#FFE240\"><td align=\"CENTER\" nowrap>Composizione "
                           "Formula</td><td>Att.</td><td>Sto.</td><td>Frq.</td></tr>"),
            QStringLiteral("<tr><td bgcolor=\"#D9D9D9\" "
                           "nowrap>1-2-3</td><td>1</td><td>2</td><td>2</td></tr>"),
            QStringLiteral("<tr><td bgcolor=\"#D9D9D9\" "
                           "nowrap>10-20-30</td><td>0</td><td>2</td><td>3</td></tr>"),
            QStringLiteral("</table>"),
        };
        // The table is found by its opening tag. It must sit inside a centred cell, so it cannot
        // be the first line.
        const qsizetype at = lines.indexOf(content.first());
        QVERIFY(at > 0);
        QCOMPARE(lines.at(at - 1), QStringLiteral("<tr><td align=\"center\">"));
        QCOMPARE(lines.mid(at, content.size()), content);
        QCOMPARE(lines.at(at + content.size()), QStringLiteral("</td></tr>"));
        // The footer is taken two lines past the closing cell, skipping the line between them. The
        // legend is split by a line break inside it.
        const QString footer = lines.at(at + content.size() + 2);
        QVERIFY2(footer.startsWith(QStringLiteral(
                     "<div>Sono rappresentati il Ritardo Attuale (Att.),<br> il Ritardo Storico "
                     "(Sto.) e la Frequenza (Frq.)</div><div class=\"mini\">")),
                 qPrintable(footer));
    }

    // Only Ambo and Terno name the sorte in the page's title.
    void pageTitleNamesAmboAndTerno_data() {
        QTest::addColumn<int>("sorte");
        QTest::addColumn<QString>("ending");
        QTest::newRow("estratto") << 1 << QStringLiteral("Prova <br> Aggiornato");
        QTest::newRow("ambo") << 2 << QStringLiteral("Prova (ritardo per Ambo) <br> Aggiornato");
        QTest::newRow("terno") << 3 << QStringLiteral("Prova (ritardo per Terno) <br> Aggiornato");
    }
    void pageTitleNamesAmboAndTerno() {
        QFETCH(int, sorte);
        QFETCH(QString, ending);
        const DrawArchive archive = SmallArchive();
        const QString page =
            TablePage(archive, ComputeTable(archive, {1, 4}, SmallTable(), 0, sorte));
        // The prefix anchors the match right after the heading's last break, so a sorte name must
        // follow the description only for Ambo and Terno.
        QVERIFY(page.contains(QStringLiteral("VelmoraLotto <br> ") + ending));
    }

    void sorteTexts_data() {
        QTest::addColumn<int>("sorte");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("secondLine");
        QTest::newRow("1") << 1 << "Calcolo per Estratto"
                           << "Estratti di prova"
                           << "Prova - ritardo per Estratto";
        QTest::newRow("2") << 2 << "Calcolo per Ambo"
                           << "Ambi di prova"
                           << "Prova - ritardo per Ambo";
        QTest::newRow("3") << 3 << "Calcolo per Terno"
                           << "Terni di prova"
                           << "Prova - ritardo per Terno";
        QTest::newRow("4") << 4 << "Calcolo per Quaterna"
                           << "Quaterne di prova"
                           << "Prova - ritardo per Quaterna";
        QTest::newRow("5") << 5 << "Calcolo per Cinquina"
                           << "Cinquine di prova"
                           << "Prova - ritardo per Cinquina";
    }
    void sorteTexts() {
        QFETCH(int, sorte);
        QFETCH(QString, label);
        QFETCH(QString, caption);
        QFETCH(QString, secondLine);
        const DrawArchive archive = SmallArchive();
        const TableComputation result = ComputeTable(
            archive, {1, 4}, TableOf(QStringLiteral("Prova"), {{1, 2, 3, 4, 5}}), 0, sorte);
        QCOMPARE(TableCalculationLabel(sorte), label);
        // The caption puts the sorte's plural before the description, lowercased after "di".
        QCOMPARE(TableGridCaption(result), caption);
        QCOMPARE(TableText(archive, result).at(1), secondLine);
    }

    void gridRows() {
        const DrawArchive archive = SmallArchive();
        // The cells carry display text and a separate sort key, which is numeric for the three
        // figure columns.
        const GridRows grid = TableGrid(ComputeTable(archive, {1, 4}, SmallTable(), 0, 2));
        QCOMPARE(grid.headings,
                 (QStringList{QStringLiteral("Composizione Formula"), QStringLiteral("Att."),
                              QStringLiteral("Sto."), QStringLiteral("Frq.")}));
        QCOMPARE(grid.rows.size(), std::size_t{2});
        const GridRow& second = grid.rows.at(1);
        QCOMPARE(second.at(0).text, QStringLiteral("10-20-30"));
        QCOMPARE(second.at(1).sortKey.toInt(), 0);
        QCOMPARE(second.at(2).sortKey.toInt(), 2);
        QCOMPARE(second.at(3).sortKey.toInt(), 3);
    }

    void jsonAndCsv() {
        const DrawArchive archive = SmallArchive();
        // Over draws 2 to 4 the period has 3 draws. Row 2 hits at distances 0, 1 and 2, so its
        // longest gap is 1, the last one being 3 - 2 = 1.
        const TableComputation result = ComputeTable(archive, {2, 4}, SmallTable(), 6, 2);
        const QJsonObject json = QJsonDocument::fromJson(TableJson(archive, result)).object();
        // The fourth argument passed to ComputeTable was 6, so the JSON writes the table index one
        // higher.
        QCOMPARE(json.value(QStringLiteral("table")).toInt(), 7);
        QCOMPARE(json.value(QStringLiteral("description")).toString(), QStringLiteral("Prova"));
        QCOMPARE(json.value(QStringLiteral("sorte")).toInt(), 2);
        const QJsonObject period = json.value(QStringLiteral("period")).toObject();
        QCOMPARE(period.value(QStringLiteral("startIndex")).toInt(), 2);
        QCOMPARE(period.value(QStringLiteral("end")).toString(), QStringLiteral("04/01/2024"));
        const QJsonArray rows = json.value(QStringLiteral("rows")).toArray();
        QCOMPARE(rows.size(), 2);
        // Row 1 over draws 2..4: an ambo in draw 3 only; L = 3.
        const QJsonObject first = rows.at(0).toObject();
        QCOMPARE(first.value(QStringLiteral("numbers")).toArray(), (QJsonArray{1, 2, 3}));
        QCOMPARE(first.value(QStringLiteral("delay")).toInt(), 1);
        QCOMPARE(first.value(QStringLiteral("maxDelay")).toInt(), 2);
        QCOMPARE(first.value(QStringLiteral("frequency")).toInt(), 1);
        // The CSV uses bare LF line endings and no padding, unlike the CRLF page and the aligned
        // text.
        QCOMPARE(TableCsv(result), QStringLiteral("formula,delay,maxDelay,frequency\n"
                                                  "1-2-3,1,2,1\n"
                                                  "10-20-30,0,1,3\n"));
    }
};

// Generates main. It creates the application object that legendYearAndHeadingWidth installs its
// translator into, then runs each private slot, feeding each test from its same-named _data slot.
QTEST_MAIN(TestTableComputation)
#include "tst_table_computation.moc"
