// radar-cli's table commands: the list of the stored tables, the computation
// of one table and the standard boards.
#include "cli/radar_cli.h"
#include "core/radar_state.h"
#include "support/cli_support.h"
#include "support/test_support.h"
#include "tables/standard_boards.h"
#include "tables/table_computation.h"
#include "tables/table_file.h"
#include "tools/sample_tables.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace radar;

namespace {

using test::CliResult;

// As in the systems tests, the language code "it" selects the Italian texts that the expectations
// below spell out.
CliResult Run(const QString& folder, const QStringList& arguments) {
    return test::RunCli(folder, arguments, QStringLiteral("it"));
}

// rows x columns filled from (1, 1) with 1, 2, 3 ... row by row.
TableCells Filled(int rows, int columns) {
    // The value-initialised cells stay 0 outside the block. Inside it, cell (r, c) holds r ×
    // columns + c + 1, so in Filled(4, 10) the second row holds 11 to 20 and the fourth row ends
    // at 40.
    TableCells cells{};
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            cells[std::size_t(r)][std::size_t(c)] = r * columns + c + 1;
        }
    }
    return cells;
}

// A tables file with four used records among empty ones: a table, a
// description alone, cells alone, and a table with a number outside 1..42.
void PrepareTables(const QString& folder) {
    const TablesFile file(folder);
    // The empty file is created first so that each WriteTable lands at a fixed record index. Index
    // 0 is listed as table 1, 5 as table 6, 9 as table 10 and 249 as table 250.
    QVERIFY(file.CreateEmpty().ok());
    QVERIFY(file.WriteTable(0, TableRecord::Make(QStringLiteral("Le decine"), QStringLiteral("Dec"),
                                                 Filled(4, 10)))
                .ok());
    // The description carries blanks at both ends. The listing shows it trimmed as "Da fare", and
    // with no cells its block is 0 × 0.
    QVERIFY(file.WriteTable(9, TableRecord::Make(QStringLiteral("  Da fare  "), {}, {})).ok());
    QVERIFY(file.WriteTable(5, TableRecord::Make({}, {}, Filled(1, 3))).ok());
    TableCells wrong = Filled(2, 2);
    // 50 lies outside 1..42. The block still measures 2 × 2, but the listing marks the table as
    // invalid and the table command refuses it.
    wrong[1][0] = 50;
    QVERIFY(file.WriteTable(249, TableRecord::Make(QStringLiteral("Sbagliata"), {}, wrong)).ok());
}

}  // namespace

class TestTableCommands : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // ---- tables ----

    void tablesListsTheUsedRecords() {
        // Unlike the systems tests, each test here makes its own temporary folder and removes it
        // on return.
        QTemporaryDir dir;
        PrepareTables(dir.path());
        const CliResult r = Run(dir.path(), {QStringLiteral("tables")});
        QCOMPARE(r.code, 0);
        QCOMPARE(r.err, QString());
        // The rows follow the table number, not the order of the writes, and only used records
        // appear. A record with cells and no description prints nothing after its size, and the
        // short name is shown in brackets.
        QCOMPARE(r.out, QStringLiteral("Tab. Righe Col. Descrizione\n"
                                       "   1     4   10 Le decine [Dec]\n"
                                       "   6     1    3\n"
                                       "  10     0    0 Da fare\n"
                                       " 250     2    2 Sbagliata (valori non validi)\n"
                                       "Tabelle usate: 4 su 250.\n"));
    }

    void tablesJson() {
        QTemporaryDir dir;
        PrepareTables(dir.path());
        const CliResult r = Run(dir.path(), {QStringLiteral("tables"), QStringLiteral("--format"),
                                             QStringLiteral("json")});
        QCOMPARE(r.code, 0);
        QJsonParseError error{};
        const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8(), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        // The file path is reported with native separators, so the expectation converts it the
        // same way on each platform.
        QCOMPARE(
            o.value(QStringLiteral("file")).toString(),
            QDir::toNativeSeparators(QDir(dir.path()).filePath(QStringLiteral("RadarTab.dat"))));
        QCOMPARE(o.value(QStringLiteral("records")).toInt(), 250);
        const QJsonArray tables = o.value(QStringLiteral("tables")).toArray();
        QCOMPARE(tables.size(), 4);
        // `at` is the position in the JSON array and `number` is the table's 1-based number. The
        // two differ because only the four used records are listed.
        const auto expect = [&](int at, int number, const char* description, const char* shortName,
                                int rows, int columns, bool valid) {
            const QJsonObject t = tables.at(at).toObject();
            QCOMPARE(t.value(QStringLiteral("table")).toInt(), number);
            QCOMPARE(t.value(QStringLiteral("description")).toString(),
                     QString::fromUtf8(description));
            QCOMPARE(t.value(QStringLiteral("shortName")).toString(), QString::fromUtf8(shortName));
            QCOMPARE(t.value(QStringLiteral("rows")).toInt(), rows);
            QCOMPARE(t.value(QStringLiteral("columns")).toInt(), columns);
            QCOMPARE(t.value(QStringLiteral("valid")).toBool(), valid);
        };
        expect(0, 1, "Le decine", "Dec", 4, 10, true);
        expect(1, 6, "", "", 1, 3, true);
        expect(2, 10, "Da fare", "", 0, 0, true);
        // 50 fills its cell, so the block is 2 x 2, but the table cannot be used.
        expect(3, 250, "Sbagliata", "", 2, 2, false);
    }

    void tablesOfTheShippedFile() {
        QTemporaryDir dir;
        // The shipped sample's bytes are written as the tables file, so this checks the listing of
        // real data rather than of PrepareTables.
        QVERIFY(test::WriteTextFile(QDir(dir.path()).filePath(TablesFile::FileName()),
                                    tools::SampleTablesFileBytes()));
        const CliResult r = Run(dir.path(), {QStringLiteral("tables")});
        QCOMPARE(r.code, 0);
        const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // One header line, twelve used tables and the closing count. lines.at(7) is therefore the
        // seventh table row, because index 0 is the header.
        QCOMPARE(lines.size(), 1 + 12 + 1);
        QVERIFY(lines.at(1).startsWith(QStringLiteral("   1     4   10 Decine")));
        QVERIFY(lines.at(1).endsWith(QStringLiteral(" [Decine]")));
        QVERIFY(lines.at(7).startsWith(QStringLiteral("   7    21    2 Diametrali")));
        QCOMPARE(lines.last(), QStringLiteral("Tabelle usate: 12 su 250."));
    }

    // A missing or short tables file is a data error naming the file.
    void tablesWithoutAWholeFile_data() {
        // A non-negative count writes only that many empty records, cut from a full empty file
        // with left().
        QTest::addColumn<int>("records");  // -1: no file
        QTest::addColumn<QString>("says");
        QTest::newRow("missing") << -1 << "Manca il file delle tabelle";
        QTest::newRow("short") << 10 << "contiene 10 tabelle invece di 250";
    }

    void tablesWithoutAWholeFile() {
        QFETCH(int, records);
        QFETCH(QString, says);
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(TablesFile::FileName());
        if (records >= 0) {
            QVERIFY(
                test::WriteTextFile(path, EmptyTablesFileBytes().left(records * TableRecordSize)));
        }
        // The format must not change the error path: both text and JSON leave stdout empty and
        // report on stderr.
        for (const char* format : {"text", "json"}) {
            const CliResult r =
                Run(dir.path(), {QStringLiteral("tables"), QStringLiteral("--format"),
                                 QString::fromLatin1(format)});
            QCOMPARE(r.code, 1);
            QCOMPARE(r.out, QString());
            QVERIFY2(r.err.startsWith(QStringLiteral("radar-cli: ")), qPrintable(r.err));
            QVERIFY2(r.err.contains(QDir::toNativeSeparators(path)), qPrintable(r.err));
            QVERIFY2(r.err.contains(says), qPrintable(r.err));
        }
    }

    void tablesRefusesOtherFormats() {
        QTemporaryDir dir;
        PrepareTables(dir.path());
        const CliResult r = Run(dir.path(), {QStringLiteral("tables"), QStringLiteral("--format"),
                                             QStringLiteral("csv")});
        // Only text and JSON are accepted for the list, so csv is a usage error here even though
        // the table command accepts it.
        QCOMPARE(r.code, 2);
        QCOMPARE(r.out, QString());
    }

    // ---- table ----

    void tablePrintsTheWritersOutputs() {
        QTemporaryDir dir;
        // 300 draws are written before the tables so that the range 20..250 falls within the
        // archive.
        test::PrepareProgramFolder(dir.path(), 300);
        PrepareTables(dir.path());
        RadarState state(dir.path());
        QVERIFY(state.LoadDrawArchive().ok());
        const DrawArchive& archive = state.Archive();
        TableRecord table;
        QVERIFY(TablesFile(dir.path()).LoadTable(0, table).ok());
        // The expected outputs come from the library's own computation and writers, applied to the
        // same archive, the same range and record 0, which the command line names as --table 1.
        const TableComputation computation = ComputeTable(archive, {20, 250}, table, 0, 2);
        const QStringList arguments{
            QStringLiteral("table"),   QStringLiteral("--table"), QStringLiteral("1"),
            QStringLiteral("--sorte"), QStringLiteral("2"),       QStringLiteral("--start"),
            QStringLiteral("20"),      QStringLiteral("--end"),   QStringLiteral("250")};
        const CliResult text = Run(dir.path(), arguments);
        QCOMPARE(text.code, 0);
        QCOMPARE(text.err, QString());
        // The text writer returns lines, and the command prints them joined by newlines with one
        // more at the end.
        QCOMPARE(text.out,
                 TableText(archive, computation).join(QLatin1Char('\n')) + QLatin1Char('\n'));
        QVERIFY(text.out.startsWith(QStringLiteral("Le Tabelle di VelmoraLotto - ")));
        QVERIFY(text.out.contains(QStringLiteral("\nLe decine - ritardo per Ambo\n")));
        const auto withFormat = [&](const char* format) {
            return Run(dir.path(), arguments + QStringList{QStringLiteral("--format"),
                                                           QString::fromLatin1(format)});
        };
        const CliResult html = withFormat("html");
        QCOMPARE(html.code, 0);
        QCOMPARE(html.out, TablePage(archive, computation));
        const CliResult csv = withFormat("csv");
        QCOMPARE(csv.code, 0);
        QCOMPARE(csv.out, TableCsv(computation));
        const CliResult json = withFormat("json");
        QCOMPARE(json.code, 0);
        // The JSON output is compared as UTF-8 bytes with the writer's QByteArray.
        QCOMPARE(json.out.toUtf8(), TableJson(archive, computation));
        const QJsonObject o = QJsonDocument::fromJson(json.out.toUtf8()).object();
        QCOMPARE(o.value(QStringLiteral("table")).toInt(), 1);
        QCOMPARE(o.value(QStringLiteral("description")).toString(), QStringLiteral("Le decine"));
        QCOMPARE(o.value(QStringLiteral("sorte")).toInt(), 2);
        const QJsonArray rows = o.value(QStringLiteral("rows")).toArray();
        QCOMPARE(rows.size(), 4);
        const QJsonObject second = rows.at(1).toObject();
        // The second row of Filled(4, 10) holds 11 to 20.
        QCOMPARE(second.value(QStringLiteral("numbers")).toArray(),
                 (QJsonArray{11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
        for (const char* key : {"delay", "maxDelay", "frequency"}) {
            QVERIFY(second.value(QLatin1String(key)).isDouble());
        }
        // Frequency of row 2 counted here: draws 20..250 with two of 11..20.
        int ambi = 0;
        // The range is inclusive, 20 to 250. A draw counts once whenever at least two of its
        // NumbersPerDraw main numbers fall in 11..20, so a draw with three such numbers still adds
        // 1.
        for (int i = 20; i <= 250; ++i) {
            int hits = 0;
            for (int k = 1; k <= NumbersPerDraw; ++k) {
                const int n = archive.DrawNumber(i, k);
                hits += n >= 11 && n <= 20 ? 1 : 0;
            }
            ambi += hits >= 2 ? 1 : 0;
        }
        // Without this check, an archive with no such draw would let a frequency wrongly reported
        // as 0 pass.
        QVERIFY(ambi > 0);
        QCOMPARE(second.value(QStringLiteral("frequency")).toInt(), ambi);
    }

    // The page declares ISO-8859-1: a description's accents go out as single
    // bytes, on a real byte stream.
    void tablePageIsWrittenInLatin1() {
        QTemporaryDir dir;
        test::PrepareProgramFolder(dir.path(), 50);
        PrepareTables(dir.path());
        // Record 2 is table 3. Its accented description is what the page must encode.
        QVERIFY(TablesFile(dir.path())
                    .WriteTable(2, TableRecord::Make(QStringLiteral("Città più"), {}, Filled(2, 2)))
                    .ok());
        // The CLI is run on QBuffer-backed text streams so the test sees the encoded bytes and not
        // decoded strings.
        QBuffer outBytes;
        QBuffer errBytes;
        QVERIFY(outBytes.open(QIODevice::WriteOnly));
        QVERIFY(errBytes.open(QIODevice::WriteOnly));
        QTextStream out(&outBytes);
        QTextStream err(&errBytes);
        const int code = cli::RunRadarCli(
            {QStringLiteral("--lang"), QStringLiteral("it"), QStringLiteral("--data-dir"),
             dir.path(), QStringLiteral("table"), QStringLiteral("--table"), QStringLiteral("3"),
             QStringLiteral("--sorte"), QStringLiteral("1"), QStringLiteral("--format"),
             QStringLiteral("html")},
            out, err, QStringLiteral("/nonexistent"));
        // QTextStream buffers its writes, so without this flush the buffer could still be empty
        // when its bytes are read.
        out.flush();
        QCOMPARE(code, 0);
        const QByteArray page = outBytes.data();
        // In ISO-8859-1, à and ù are the single bytes 0xE0 and 0xF9. UTF-8 would write each as two
        // bytes beginning with 0xC3, which the next check rules out.
        QVERIFY(page.contains(QByteArray("Citt\xe0 pi\xf9")));
        QVERIFY(!page.contains(QByteArray("\xc3")));
        QVERIFY(page.contains(QByteArray("charset=iso-8859-1")));
    }

    // Table 6 has three columns: a cinquina comes down to a terno, and says so.
    void tableLowersTheSorte() {
        QTemporaryDir dir;
        test::PrepareProgramFolder(dir.path(), 50);
        PrepareTables(dir.path());
        // Table 6 is record 5, a 1 × 3 block, so a row can hold at most three numbers. Sorte 5 is
        // lowered to 3 with a notice on stderr, and the command still exits with 0.
        const CliResult r =
            Run(dir.path(), {QStringLiteral("table"), QStringLiteral("--table"),
                             QStringLiteral("6"), QStringLiteral("--sorte"), QStringLiteral("5"),
                             QStringLiteral("--format"), QStringLiteral("json")});
        QCOMPARE(r.code, 0);
        QVERIFY2(r.err.contains(QStringLiteral("sorte 3")), qPrintable(r.err));
        const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
        QCOMPARE(o.value(QStringLiteral("sorte")).toInt(), 3);
        QCOMPARE(o.value(QStringLiteral("requestedSorte")).toInt(), 5);
    }

    void tableUsageErrors_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("says");
        // Each row expects code 2, including the empty table 10 and the invalid table 250. The
        // table command treats those as usage errors, while the data errors stay for a missing or
        // short file.
        QTest::newRow("no table") << QStringList{"--sorte", "2"} << "--table";
        QTest::newRow("table 0") << QStringList{"--table", "0", "--sorte", "2"} << "--table";
        QTest::newRow("table 251") << QStringList{"--table", "251", "--sorte", "2"} << "--table";
        QTest::newRow("table not a number")
            << QStringList{"--table", "uno", "--sorte", "2"} << "--table";
        QTest::newRow("no sorte") << QStringList{"--table", "1"} << "--sorte";
        QTest::newRow("sorte 0") << QStringList{"--table", "1", "--sorte", "0"} << "--sorte";
        QTest::newRow("sorte 6") << QStringList{"--table", "1", "--sorte", "6"} << "--sorte";
        QTest::newRow("empty table")
            << QStringList{"--table", "10", "--sorte", "2"} << "la tabella 10 è vuota";
        QTest::newRow("value outside 1..42")
            << QStringList{"--table", "250", "--sorte", "2"} << "la tabella 250";
        QTest::newRow("unknown format")
            << QStringList{"--table", "1", "--sorte", "2", "--format", "xml"} << "xml";
    }
    void tableUsageErrors() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, says);
        QTemporaryDir dir;
        test::PrepareProgramFolder(dir.path(), 50);
        PrepareTables(dir.path());
        const CliResult r = Run(dir.path(), QStringList{QStringLiteral("table")} + arguments);
        QCOMPARE(r.code, 2);
        QCOMPARE(r.out, QString());
        QVERIFY2(r.err.startsWith(QStringLiteral("radar-cli: ")), qPrintable(r.err));
        QVERIFY2(r.err.contains(says), qPrintable(r.err));
    }

    // Unlike the tables tests, the record count here is 3, so even a file that holds table 1 is
    // refused as a whole because it is short of records.
    void tableWithoutAWholeFile_data() {
        QTest::addColumn<int>("records");  // -1: no file
        QTest::newRow("missing") << -1;
        QTest::newRow("short") << 3;
    }
    void tableWithoutAWholeFile() {
        QFETCH(int, records);
        QTemporaryDir dir;
        test::PrepareProgramFolder(dir.path(), 50);
        const QString path = QDir(dir.path()).filePath(TablesFile::FileName());
        if (records >= 0) {
            QVERIFY(
                test::WriteTextFile(path, EmptyTablesFileBytes().left(records * TableRecordSize)));
        }
        const CliResult r =
            Run(dir.path(), {QStringLiteral("table"), QStringLiteral("--table"),
                             QStringLiteral("1"), QStringLiteral("--sorte"), QStringLiteral("1")});
        // No tables are prepared, so the only possible fault is the file. The code is 1 and the
        // message names its native path.
        QCOMPARE(r.code, 1);
        QCOMPARE(r.out, QString());
        QVERIFY2(r.err.contains(QDir::toNativeSeparators(path)), qPrintable(r.err));
    }

    // ---- board ----

    void boardPrintsTheWritersOutputs_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("board");
        QTest::addColumn<bool>("byOption");
        // The int is cast to Board in the test, so 0, 1 and 2 must match the enum's order for
        // analytic, comparative and draws.
        QTest::newRow("analytic") << "analytic" << 0 << false;
        QTest::newRow("comparative") << "comparative" << 1 << false;
        QTest::newRow("draws") << "draws" << 2 << false;
        // These rows name the board with --board instead of as a positional word, and must give
        // the same output.
        QTest::newRow("--board analytic") << "analytic" << 0 << true;
        QTest::newRow("--board draws") << "draws" << 2 << true;
    }
    void boardPrintsTheWritersOutputs() {
        QFETCH(QString, name);
        QFETCH(int, board);
        QFETCH(bool, byOption);
        QTemporaryDir dir;
        test::PrepareProgramFolder(dir.path(), 300);
        RadarState state(dir.path());
        QVERIFY(state.LoadDrawArchive().ok());
        // The expected text, page, CSV and JSON all come from a single WriteBoard call over
        // 100..280, the range the command is given.
        const BoardOutput output =
            WriteBoard(state.Archive(), {100, 280}, static_cast<Board>(board));
        const QStringList naming =
            byOption ? QStringList{QStringLiteral("--board"), name} : QStringList{name};
        const QStringList arguments = QStringList{QStringLiteral("board")} + naming +
                                      QStringList{QStringLiteral("--start"), QStringLiteral("100"),
                                                  QStringLiteral("--end"), QStringLiteral("280")};
        const CliResult text = Run(dir.path(), arguments);
        QCOMPARE(text.code, 0);
        QCOMPARE(text.err, QString());
        QCOMPARE(text.out, output.text.join(QLatin1Char('\n')) + QLatin1Char('\n'));
        const auto withFormat = [&](const char* format) {
            return Run(dir.path(), arguments + QStringList{QStringLiteral("--format"),
                                                           QString::fromLatin1(format)});
        };
        QCOMPARE(withFormat("html").out, output.page);
        QCOMPARE(withFormat("csv").out, output.csv);
        QCOMPARE(withFormat("json").out.toUtf8(), output.json);
    }

    void boardJsonKeys() {
        QTemporaryDir dir;
        test::PrepareProgramFolder(dir.path(), 300);
        const auto json = [&](const char* name, const char* end) {
            const CliResult r =
                Run(dir.path(),
                    {QStringLiteral("board"), QString::fromLatin1(name), QStringLiteral("--end"),
                     QString::fromLatin1(end), QStringLiteral("--format"), QStringLiteral("json")});
            return QJsonDocument::fromJson(r.out.toUtf8()).object();
        };
        // --end 299 leaves the last of the 300 draws out of the range, so the board reports draw
        // 300 as the next one.
        const QJsonObject analytic = json("analytic", "299");
        QCOMPARE(analytic.value(QStringLiteral("nextDraw")).toInt(), 300);
        const QJsonObject firstRow =
            analytic.value(QStringLiteral("rows")).toArray().at(0).toObject();
        // The first row of the analytic board is expected to have delay 0.
        QCOMPARE(firstRow.value(QStringLiteral("delay")).toInt(), 0);
        QCOMPARE(firstRow.value(QStringLiteral("numbers")).toArray().size(), NumbersPerDraw);
        // Ending at the last draw leaves no next draw. As in the catalogue test, isNull() needs an
        // explicit JSON null, since an absent key reads as Undefined.
        QVERIFY(json("analytic", "300").value(QStringLiteral("nextDraw")).isNull());
        const QJsonArray numbers =
            json("comparative", "300").value(QStringLiteral("numbers")).toArray();
        // The comparative board has one object per number of the game, HighestNumber in all.
        QCOMPARE(numbers.size(), HighestNumber);
        for (const char* key : {"number", "delay", "maxDelay", "frequency"}) {
            QVERIFY(numbers.at(0).toObject().value(QLatin1String(key)).isDouble());
        }
        const QJsonObject draws = json("draws", "300");
        QVERIFY(draws.value(QStringLiteral("year")).toInt() >= 2024);
        // The newest draw comes first: position 0 holds index 300.
        const QJsonObject newest = draws.value(QStringLiteral("draws")).toArray().at(0).toObject();
        QCOMPARE(newest.value(QStringLiteral("index")).toInt(), 300);
        for (const char* key : {"date", "yearNo", "numbers"}) {
            QVERIFY(newest.contains(QLatin1String(key)));
        }
        QVERIFY(
            draws.value(QStringLiteral("period")).toObject().contains(QStringLiteral("endIndex")));
    }

    void boardUsageErrors_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("says");
        // Each row exits with 2 and names the offending word. A board given both by position and
        // by --board, or a second positional word, is refused.
        QTest::newRow("no board") << QStringList{} << "manca il tabellone";
        QTest::newRow("unknown board") << QStringList{"weekly"} << "weekly";
        QTest::newRow("two boards") << QStringList{"draws", "--board", "analytic"} << "analytic";
        QTest::newRow("unknown format") << QStringList{"draws", "--format", "xml"} << "xml";
        QTest::newRow("stray argument") << QStringList{"draws", "comparative"} << "comparative";
    }
    void boardUsageErrors() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, says);
        QTemporaryDir dir;
        test::PrepareProgramFolder(dir.path(), 50);
        const CliResult r = Run(dir.path(), QStringList{QStringLiteral("board")} + arguments);
        QCOMPARE(r.code, 2);
        QCOMPARE(r.out, QString());
        QVERIFY2(r.err.contains(says), qPrintable(r.err));
    }
};

QTEST_MAIN(TestTableCommands)
#include "tst_table_commands.moc"
