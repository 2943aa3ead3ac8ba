/*
 * Drives radar-cli end to end against throwaway folders and checks its exit code, stdout and
 * stderr. Each test builds a temporary folder holding a generated draw archive, runs the CLI with
 * an argument list through the shared test helper, and compares the printed text, CSV or JSON with
 * dates and numbers known from the generated draws. The exit codes follow one rule across the
 * tests: 0 for success, 1 for a missing file, and 2 for a usage error. The last test calls the CLI
 * entry point directly, so it can pass the program folder that the remembered settings are read
 * from.
 */
#include "cli/radar_cli.h"
#include "core/draw_archive.h"
#include "core/radar_state.h"
#include "support/cli_support.h"
#include "tables/table_file.h"
#include "tools/sample_archive.h"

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

// Leaves the helper's optional language argument at its default, so tests that need a fixed
// language pass --lang among their own arguments.
CliResult Run(const QString& folder, const QStringList& arguments) {
    return test::RunCli(folder, arguments);
}

// Ten draws from Saturday 6 January 2024 (6, 10, 13, 17, 20, 24, 27, 31 Jan, 3, 7 Feb).
class ArchiveFolder {
  public:
    // A count of 0 still writes an archive file, which is how the empty-archive test gets a file
    // that exists but holds no draws.
    explicit ArchiveFolder(int count = 10) {
        // The draw dates start on the day number of 6 January 2024, and the records are kept in
        // draws so tests can compare printed numbers with what was written.
        draws = tools::GenerateDraws(DayNumberFromDate(6, 1, 2024), count, 11);
        // The file goes under DrawArchive::FileName() inside the temporary directory, the name the
        // CLI looks for in the folder it is given.
        WriteArchiveFile(QDir(dir.path()).filePath(DrawArchive::FileName()), draws);
    }
    QString path() const { return dir.path(); }
    QTemporaryDir dir;
    std::vector<DrawRecord> draws;
};

}  // namespace

class TestRadarCli : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // The indices given to --start and --end are 1-based: index 2 is the second draw, 10 January,
    // and index 4 is 17 January, and info prints each end as its index followed by its date.
    void infoNamesCountDatesAndPeriod() {
        ArchiveFolder folder;
        const CliResult r =
            Run(folder.path(), {QStringLiteral("--lang"), QStringLiteral("en"),
                                QStringLiteral("info"), QStringLiteral("--start"),
                                QStringLiteral("2"), QStringLiteral("--end"), QStringLiteral("4")});
        QCOMPARE(r.code, 0);
        QVERIFY2(r.out.contains(QStringLiteral("Draws: 10\n")), qPrintable(r.out));
        QVERIFY(r.out.contains(QStringLiteral("First draw: 06/01/2024\n")));
        QVERIFY(r.out.contains(QStringLiteral("Last draw: 07/02/2024\n")));
        QVERIFY(r.out.contains(QStringLiteral("2 (10/01/2024)")));
        QVERIFY(r.out.contains(QStringLiteral("4 (17/01/2024)")));
        // A successful run writes nothing to stderr.
        QVERIFY(r.err.isEmpty());
    }

    void csvIsOneLinePerDrawOldestFirst() {
        ArchiveFolder folder;
        const CliResult r = Run(folder.path(), {QStringLiteral("draws"), QStringLiteral("--format"),
                                                QStringLiteral("csv")});
        QCOMPARE(r.code, 0);
        const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Ten draws plus the header give eleven lines; Qt::SkipEmptyParts drops the empty piece
        // after the final newline.
        QCOMPARE(lines.size(), 11);
        QCOMPARE(lines.first(), QStringLiteral("index,date,year_no,month_no,n1,n2,n3,n4,n5,n6"));
        // Vector position 8 is archive index 9, since the vector is 0-based and the printed index
        // is 1-based.
        const DrawRecord& d = folder.draws[8];
        // Index 9 is 3 February, the ninth draw of 2024 and the first of February, hence year_no 9
        // and month_no 1.
        QCOMPARE(lines.at(9), QStringLiteral("9,03/02/2024,9,1,%1,%2,%3,%4,%5,%6")
                                  .arg(d.Numbers[0])
                                  .arg(d.Numbers[1])
                                  .arg(d.Numbers[2])
                                  .arg(d.Numbers[3])
                                  .arg(d.Numbers[4])
                                  .arg(d.Numbers[5]));
    }

    void jsonCarriesTheSameFields() {
        ArchiveFolder folder;
        // --format=json is the joined form of the option, and a --start with no --end runs to the
        // last draw, so only index 10 is listed.
        const CliResult r =
            Run(folder.path(), {QStringLiteral("draws"), QStringLiteral("--format=json"),
                                QStringLiteral("--start"), QStringLiteral("10")});
        QCOMPARE(r.code, 0);
        const QJsonArray draws = QJsonDocument::fromJson(r.out.toUtf8()).array();
        QCOMPARE(draws.size(), 1);
        const QJsonObject d = draws.at(0).toObject();
        QCOMPARE(d.value(QStringLiteral("index")).toInt(), 10);
        QCOMPARE(d.value(QStringLiteral("date")).toString(), QStringLiteral("07/02/2024"));
        // 7 February is the tenth draw of the year and the second of February.
        QCOMPARE(d.value(QStringLiteral("yearNo")).toInt(), 10);
        QCOMPARE(d.value(QStringLiteral("monthNo")).toInt(), 2);
        QCOMPARE(d.value(QStringLiteral("numbers")).toArray().size(), 6);
        QCOMPARE(d.value(QStringLiteral("numbers")).toArray().at(0).toInt(),
                 int(folder.draws[9].Numbers[0]));
    }

    // Dates map as the period window maps them: snapping back to a draw, and a
    // start after the end becoming the end.
    void datePeriods_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("firstIndex");
        QTest::addColumn<int>("lines");
        // 14 January snaps back to the draw of 13 January (index 3) and 21 January to that of 20
        // January (index 5), so the rows are indices 3, 4 and 5.
        QTest::newRow("Sunday to Sunday") << "14/01/2024"
                                          << "21/01/2024"
                                          << "3," << 3;
        // From 21 January gives index 5 and to 14 January gives index 3; the start past the end
        // becomes the end, which leaves the single row of index 3.
        QTest::newRow("reversed") << "21/01/2024"
                                  << "14/01/2024"
                                  << "3," << 1;
        // No draw precedes 1 January 1990, yet the period still begins at index 1; the end, 6
        // January, is the first draw itself.
        QTest::newRow("before the first draw") << "01/01/1990"
                                               << "06/01/2024"
                                               << "1," << 1;
        // Both dates fall after 7 February, so both ends land on the last draw, index 10.
        QTest::newRow("after the last draw") << "01/01/2030"
                                             << "01/01/2031"
                                             << "10," << 1;
    }
    void datePeriods() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, firstIndex);
        QFETCH(int, lines);
        ArchiveFolder folder;
        const CliResult r = Run(folder.path(), {QStringLiteral("draws"), QStringLiteral("--format"),
                                                QStringLiteral("csv"), QStringLiteral("--from"),
                                                from, QStringLiteral("--to"), to});
        QCOMPARE(r.code, 0);
        // mid(1) drops the CSV header, leaving one row per draw in the period.
        const QStringList rows = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(1);
        QCOMPARE(rows.size(), lines);
        QVERIFY(rows.first().startsWith(firstIndex));
    }

    // Every command over a period gives the period in its JSON in one shape:
    // the indices, the dates of its first and last draw, and how many draws.
    void jsonPeriodHasOneShape_data() {
        QTest::addColumn<QString>("command");
        for (const char* command :
             {"search --numbers 5,7 --sorte 1", "extracted", "extracted --figures cyclo",
              "pairs --listing ambo", "pairs --listing 3", "hot", "cycles",
              "follow --number 7 --distance 1", "isochronous --first 1,2,3 --second 4,5 --up-to 3",
              "table --table 1 --sorte 2", "board analytic", "board comparative", "board draws"}) {
            QTest::newRow(command) << QString::fromLatin1(command);
        }
    }
    void jsonPeriodHasOneShape() {
        QFETCH(QString, command);
        ArchiveFolder folder(10);
        TableCells cells{};
        cells[0] = {1, 2, 3};
        cells[1] = {4, 5, 6};
        // The table command reads the folder's tables file, so the file is created and one named
        // table is written into it before any command runs.
        const TablesFile tables(folder.path());
        QVERIFY(tables.CreateEmpty().ok());
        QVERIFY(tables.WriteTable(0, TableRecord::Make(QStringLiteral("Prova"), {}, cells)).ok());
        // Each row's command is split on spaces into separate arguments, then the same period and
        // format options are appended to every command.
        const CliResult r =
            Run(folder.path(), command.split(QLatin1Char(' ')) +
                                   QStringList{QStringLiteral("--start"), QStringLiteral("3"),
                                               QStringLiteral("--end"), QStringLiteral("8"),
                                               QStringLiteral("--format"), QStringLiteral("json")});
        QCOMPARE(r.code, 0);
        const QJsonObject period = QJsonDocument::fromJson(r.out.toUtf8())
                                       .object()
                                       .value(QStringLiteral("period"))
                                       .toObject();
        // Draws 3 and 8 of the archive: 13 January and 31 January 2024.
        const QJsonObject expected{{QStringLiteral("startIndex"), 3},
                                   {QStringLiteral("endIndex"), 8},
                                   {QStringLiteral("start"), QStringLiteral("13/01/2024")},
                                   {QStringLiteral("end"), QStringLiteral("31/01/2024")},
                                   {QStringLiteral("draws"), 6}};
        // The whole object must match, so a command that adds a key to period, or reports a count
        // other than 8 - 3 + 1 = 6, fails here.
        QCOMPARE(period, expected);
    }

    // Each row is a mistake in the arguments that must be caught before any output: a missing or
    // unknown command or option, a format or language not offered, a date that does not exist or
    // lacks zero padding, a bad index range, a date mixed with an index, or an option with no
    // value.
    void usageErrors_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no command") << QStringList{};
        QTest::newRow("unknown command") << QStringList{QStringLiteral("frobnicate")};
        QTest::newRow("unknown option")
            << QStringList{QStringLiteral("draws"), QStringLiteral("--colour")};
        QTest::newRow("bad format") << QStringList{
            QStringLiteral("draws"), QStringLiteral("--format"), QStringLiteral("xml")};
        QTest::newRow("impossible date") << QStringList{
            QStringLiteral("draws"), QStringLiteral("--from"), QStringLiteral("31/02/2024")};
        QTest::newRow("date without padding") << QStringList{
            QStringLiteral("info"), QStringLiteral("--to"), QStringLiteral("1/2/2024")};
        // Ten draws make 10 the highest valid index.
        QTest::newRow("index out of range")
            << QStringList{QStringLiteral("info"), QStringLiteral("--end"), QStringLiteral("11")};
        // With indices a start past the end is an error, unlike the date options, where
        // datePeriods shows the start becoming the end.
        QTest::newRow("start after end")
            << QStringList{QStringLiteral("info"), QStringLiteral("--start"), QStringLiteral("5"),
                           QStringLiteral("--end"), QStringLiteral("4")};
        QTest::newRow("dates and indices")
            << QStringList{QStringLiteral("info"), QStringLiteral("--start"), QStringLiteral("5"),
                           QStringLiteral("--to"), QStringLiteral("01/02/2024")};
        QTest::newRow("missing value")
            << QStringList{QStringLiteral("info"), QStringLiteral("--start")};
        QTest::newRow("bad language")
            << QStringList{QStringLiteral("--lang"), QStringLiteral("fr"), QStringLiteral("info")};
    }
    void usageErrors() {
        QFETCH(QStringList, arguments);
        ArchiveFolder folder;
        const CliResult r = Run(folder.path(), arguments);
        // Exit code 2 marks usage errors, set apart from the 1 of file errors; stdout stays empty
        // and stderr starts with the program name.
        QCOMPARE(r.code, 2);
        QVERIFY(r.out.isEmpty());
        QVERIFY(r.err.startsWith(QStringLiteral("radar-cli: ")));
    }

    void missingArchiveIsAFileError() {
        QTemporaryDir empty;
        const CliResult r = Run(
            empty.path(), {QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("info")});
        // A folder without the archive file is a file error, code 1, not a usage error.
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(QStringLiteral("The archive file is missing")), qPrintable(r.err));
        // The message follows --lang, and the draws command checks for the archive just as info
        // does.
        const CliResult it = Run(empty.path(), {QStringLiteral("--lang"), QStringLiteral("it"),
                                                QStringLiteral("draws")});
        QVERIFY(it.err.contains(QStringLiteral("Manca il file archivio")));
    }

    void emptyArchiveSaysSo() {
        ArchiveFolder folder(0);
        const CliResult r = Run(folder.path(), {QStringLiteral("--lang"), QStringLiteral("en"),
                                                QStringLiteral("info")});
        // An empty archive is not a failure: info still exits 0 and prints the count, while the
        // warning goes to stderr.
        QCOMPARE(r.code, 0);
        QVERIFY(r.out.contains(QStringLiteral("Draws: 0\n")));
        QVERIFY2(r.err.contains(QStringLiteral("empty")), qPrintable(r.err));
        const CliResult csv =
            Run(folder.path(),
                {QStringLiteral("draws"), QStringLiteral("--format"), QStringLiteral("csv")});
        QCOMPARE(csv.code, 0);
        // With no draws the CSV is only the header and its newline.
        QCOMPARE(csv.out, QStringLiteral("index,date,year_no,month_no,n1,n2,n3,n4,n5,n6\n"));
    }

    void helpListsTheCommands() {
        ArchiveFolder folder;
        const CliResult r = Run(folder.path(), {QStringLiteral("help")});
        QCOMPARE(r.code, 0);
        for (const char* name : {"info", "draws", "help"}) {
            // Each command name starts its own line, indented by two spaces.
            QVERIFY(r.out.contains(QStringLiteral("\n  ") + QLatin1String(name)));
        }
    }

    // The archive the windows opened last ("Nuovo archivio" in another
    // folder) is the one radar-cli opens, unless --data-dir names the folder.
    void opensTheArchiveTheWindowsRemember() {
        ArchiveFolder data;
        ArchiveFolder chosen(3);
        {
            // With the data folder as program folder, the windows' state is pointed at the other
            // archive folder; the block closes before radar-cli runs, so only what that state left
            // in the data folder can carry the choice over.
            RadarState windows(data.path());
            QVERIFY(windows.LoadSettings().ok);
            QVERIFY(windows.UseArchiveFolder(chosen.path()).ok);
        }
        // radar-cli beside its data, as a program unpacked into a folder.
        const auto run = [&data](const QStringList& arguments) {
            CliResult result;
            QTextStream out(&result.out);
            QTextStream err(&result.err);
            // The CLI entry point is called directly with the data folder as its program folder,
            // and Italian is fixed so the labels are Archivio and Estrazioni.
            result.code = cli::RunRadarCli(
                QStringList{QStringLiteral("--lang"), QStringLiteral("it")} + arguments, out, err,
                data.path());
            // The text streams buffer their output, so they are flushed before the strings are
            // returned.
            out.flush();
            err.flush();
            return result;
        };
        // The expected line uses native separators, the form in which the CLI prints the archive
        // path.
        const auto archiveLine = [](const QString& folder) {
            return QStringLiteral("Archivio: ") +
                   QDir::toNativeSeparators(QDir(folder).filePath(DrawArchive::FileName()));
        };
        CliResult r = run({QStringLiteral("info")});
        QCOMPARE(r.code, 0);
        // Without --data-dir the remembered folder wins, so its three-draw archive is the one
        // opened.
        QVERIFY2(r.out.contains(archiveLine(chosen.path())), qPrintable(r.out));
        QVERIFY2(r.out.contains(QStringLiteral("Estrazioni: 3\n")), qPrintable(r.out));
        QCOMPARE(r.err, QString());

        // --data-dir names the folder outright, so the ten-draw archive of the data folder is read
        // despite the remembered choice.
        r = run({QStringLiteral("--data-dir"), data.path(), QStringLiteral("info")});
        QVERIFY2(r.out.contains(archiveLine(data.path())), qPrintable(r.out));
        QVERIFY2(r.out.contains(QStringLiteral("Estrazioni: 10\n")), qPrintable(r.out));

        // Gone: the usual archive, said on stderr, and the folder not made.
        QVERIFY(chosen.dir.remove());
        // With the remembered folder removed, the run still succeeds on the data folder's archive
        // and names the missing file on stderr.
        r = run({QStringLiteral("info")});
        QCOMPARE(r.code, 0);
        QVERIFY2(r.out.contains(archiveLine(data.path())), qPrintable(r.out));
        QVERIFY2(r.err.contains(QDir::toNativeSeparators(
                     QDir(chosen.path()).filePath(DrawArchive::FileName()))),
                 qPrintable(r.err));
        // Falling back must not create the removed folder again.
        QVERIFY(!QFileInfo::exists(chosen.path()));
    }
};

QTEST_GUILESS_MAIN(TestRadarCli)
#include "tst_radar_cli.moc"
