// radar-cli hot, cycles and follow print what the hot and cold numbers window
// shows, from the same functions.
#include "cli/radar_cli.h"
#include "core/drawn_numbers.h"
#include "core/radar_state.h"
#include "stats/number_figures.h"
#include "support/cli_support.h"
#include "support/test_support.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace radar;

namespace {

using test::CliResult;

// Every run uses the "it" language; the expected texts, such as "Frequenza: ", are Italian.
CliResult Run(const QString& folder, const QStringList& arguments) {
    return test::RunCli(folder, arguments, QStringLiteral("it"));
}

// Joins the lines and adds a final newline, so the result matches CLI output where every line ends
// in '\n'.
QString Lines(const QStringList& lines) {
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Appends "--format FORMAT" as two separate arguments.
QStringList WithFormat(const QStringList& arguments, const QString& format) {
    return arguments + QStringList{QStringLiteral("--format"), format};
}

// The fields of one CSV line, quotes undone; written apart from the writer so
// that a fault in its quoting shows as a wrong count.
QStringList CsvFields(const QString& line) {
    // Starts with one empty field, so an empty line gives one field and each comma outside quotes
    // adds one.
    QStringList fields{QString()};
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        // Inside quotes, a doubled quote is one literal quote and the second is skipped. Example:
        // a,"b,c","""" gives a, b,c and ".
        if (c == QLatin1Char('"') && quoted && i + 1 < line.size() &&
            line.at(i + 1) == QLatin1Char('"')) {
            fields.last() += c;
            ++i;
        } else if (c == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (c == QLatin1Char(',') && !quoted) {
            fields << QString();
        } else {
            fields.last() += c;
        }
    }
    return fields;
}

}  // namespace

class TestNumberCommands : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // 300 generated draws; the tests use periods within 1 to 300.
    void initTestCase() {
        QVERIFY(dir_.isValid());
        test::PrepareProgramFolder(dir_.path(), 300);
        QVERIFY(state_.LoadDrawArchive().ok());
    }

    void hotPrintsTheWindowsGrid() {
        const DrawArchive& archive = state_.Archive();
        // The same analysis the CLI should run for --start 20 --end 250.
        const NumberAnalysis analysis = AnalyseNumbers(archive, {20, 250});
        const QStringList arguments{QStringLiteral("hot"), QStringLiteral("--start"),
                                    QStringLiteral("20"), QStringLiteral("--end"),
                                    QStringLiteral("250")};
        const CliResult text = Run(dir_.path(), arguments);
        QCOMPARE(text.code, 0);
        // Text, CSV and JSON are each compared with the library function that formats them, so the
        // CLI adds nothing of its own.
        QCOMPARE(text.out, Lines(NumberAnalysisText(analysis)));
        QVERIFY(text.out.startsWith(QStringLiteral("N.")));
        const CliResult csv = Run(dir_.path(), WithFormat(arguments, QStringLiteral("csv")));
        QCOMPARE(csv.code, 0);
        QCOMPARE(csv.out, NumberAnalysisCsv(analysis));
        const CliResult json = Run(dir_.path(), WithFormat(arguments, QStringLiteral("json")));
        QCOMPARE(json.code, 0);
        // JSON is compared as bytes, so key order and number formatting must match too.
        QCOMPARE(json.out.toUtf8(), NumberAnalysisJson(archive, analysis));
        const QJsonObject o = QJsonDocument::fromJson(json.out.toUtf8()).object();
        QCOMPARE(o.value(QStringLiteral("period"))
                     .toObject()
                     .value(QStringLiteral("startIndex"))
                     .toInt(),
                 20);
        const QJsonArray numbers = o.value(QStringLiteral("numbers")).toArray();
        QCOMPARE(numbers.size(), HighestNumber);
        // Rows are ordered by number: row n-1 belongs to number n.
        for (int n = 1; n <= HighestNumber; ++n) {
            const QJsonObject row = numbers.at(n - 1).toObject();
            QCOMPARE(row.value(QStringLiteral("number")).toInt(), n);
            // The newest draw of n, found here by walking back from the end.
            int newest = 250;
            while (!DistinctDrawNumbers(archive, newest).Contains(n)) {
                --newest;
            }
            // Fails if a number's newest draw lies before the period start.
            QVERIFY(newest >= 20);
            QCOMPARE(row.value(QStringLiteral("delay")).toInt(), 250 - newest);
            QCOMPARE(row.value(QStringLiteral("lastDate")).toString(),
                     archive.DrawDateText(newest));
            const double chance = row.value(QStringLiteral("chanceOfDelay")).toDouble();
            QVERIFY(chance > 0 && chance <= 1);
            // The delay must give a chance of (6/7) to the power of the delay, within 1e-12. Delay
            // 0 gives 1; delay 2 gives 36/49, about 0.735.
            QVERIFY(std::abs(chance - std::pow(6.0 / 7, 250 - newest)) < 1e-12);
        }
    }

    // A short period leaves numbers out: their figures are null, not zero.
    void hotNullsForNumbersOutOfThePeriod() {
        const DrawArchive& archive = state_.Archive();
        // Only --start 298 is given, so the period runs to the last draw, 300: three draws.
        const CliResult json = Run(
            dir_.path(), {QStringLiteral("hot"), QStringLiteral("--start"), QStringLiteral("298"),
                          QStringLiteral("--format"), QStringLiteral("json")});
        QCOMPARE(json.code, 0);
        const QJsonArray numbers = QJsonDocument::fromJson(json.out.toUtf8())
                                       .object()
                                       .value(QStringLiteral("numbers"))
                                       .toArray();
        int absent = 0;
        int once = 0;
        for (int n = 1; n <= HighestNumber; ++n) {
            int drawn = 0;
            // Counts how many of draws 298 to 300 hold n, the frequency the JSON must report.
            for (int i = 298; i <= 300; ++i) {
                drawn += DistinctDrawNumbers(archive, i).Contains(n) ? 1 : 0;
            }
            const QJsonObject row = numbers.at(n - 1).toObject();
            QCOMPARE(row.value(QStringLiteral("frequency")).toInt(), drawn);
            // A previous delay needs two draws of n in the period, so it is null for numbers drawn
            // 0 or 1 times.
            QCOMPARE(row.value(QStringLiteral("previousDelay")).isNull(), drawn < 2);
            for (const char* key : {"delay", "lastDate", "maxDelayDate", "ratioFrequency",
                                    "ratioMaxDelay", "chanceOfDelay"}) {
                // Every figure tied to the number's last draw is null when the number is never
                // drawn in the period.
                QCOMPARE(row.value(QLatin1String(key)).isNull(), drawn == 0);
            }
            // maxDelay must still be positive and expectedMaxDelay a number, even for numbers with
            // no draw in the period.
            QCOMPARE(row.value(QStringLiteral("maxDelay")).toInt() > 0, true);
            QVERIFY(row.value(QStringLiteral("expectedMaxDelay")).isDouble());
            absent += drawn == 0 ? 1 : 0;
            once += drawn == 1 ? 1 : 0;
        }
        // Three draws hold at most 3 × NumbersPerDraw distinct numbers, so at least the rest must
        // be absent.
        QVERIFY(absent >= HighestNumber - 3 * NumbersPerDraw);
        // At least one number is drawn exactly once, so the previousDelay-null case is also
        // covered for drawn numbers.
        QVERIFY(once > 0);
    }

    // Each CSV column holds what its key names: the same values as the JSON
    // under the same key, so a heading out of the rows' order shows.
    void hotCsvKeysNameTheirColumns() {
        const QStringList arguments{QStringLiteral("hot"), QStringLiteral("--start"),
                                    QStringLiteral("20"), QStringLiteral("--end"),
                                    QStringLiteral("250")};
        const CliResult csv = Run(dir_.path(), WithFormat(arguments, QStringLiteral("csv")));
        const CliResult json = Run(dir_.path(), WithFormat(arguments, QStringLiteral("json")));
        QCOMPARE(csv.code, 0);
        QCOMPARE(json.code, 0);
        // One heading line plus one row per number, with no trailing empty line counted.
        const QStringList lines = csv.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1 + HighestNumber);
        // Keys come from the heading, so each column is found by name and not by position.
        const QStringList keys = CsvFields(lines.first());
        const QJsonArray numbers = QJsonDocument::fromJson(json.out.toUtf8())
                                       .object()
                                       .value(QStringLiteral("numbers"))
                                       .toArray();
        QCOMPARE(numbers.size(), HighestNumber);
        int dated = 0;
        for (int n = 1; n <= HighestNumber; ++n) {
            const QStringList fields = CsvFields(lines.at(n));
            QCOMPARE(fields.size(), keys.size());
            const QJsonObject figures = numbers.at(n - 1).toObject();
            for (const char* key : {"number", "delay", "frequency", "maxDelay", "previousDelay"}) {
                // indexOf gives -1 for a key missing from the heading, which makes at() fail.
                const QString field = fields.at(keys.indexOf(QLatin1String(key)));
                const QJsonValue value = figures.value(QLatin1String(key));
                // Integers are written in decimal, and a null figure leaves the field empty.
                QCOMPARE(field, value.isNull() ? QString() : QString::number(value.toInt()));
            }
            for (const char* key : {"lastDate", "maxDelayDate"}) {
                const QString field = fields.at(keys.indexOf(QLatin1String(key)));
                // A null date gives an empty string from toString, matching an empty CSV field.
                QCOMPARE(field, figures.value(QLatin1String(key)).toString());
                dated += field.isEmpty() ? 0 : 1;
            }
            for (const char* key : {"ratioFrequency", "ratioMaxDelay"}) {
                const QString field = fields.at(keys.indexOf(QLatin1String(key)));
                const QJsonValue value = figures.value(QLatin1String(key));
                // Ratios must be formatted with AverageText, the same text as the other outputs.
                QCOMPARE(field, value.isNull() ? QString() : AverageText(value.toDouble()));
            }
        }
        QVERIFY(dated > HighestNumber);  // the dates are there to compare
    }

    void cyclesPrintTheWindowsGrid() {
        // With only --end 200 the period starts at draw 1.
        const CycleTable table = CountCycles(state_.Archive(), {1, 200});
        const QStringList arguments{QStringLiteral("cycles"), QStringLiteral("--end"),
                                    QStringLiteral("200")};
        const CliResult text = Run(dir_.path(), arguments);
        QCOMPARE(text.code, 0);
        QCOMPARE(text.out, Lines(CycleText(table)));
        const CliResult csv = Run(dir_.path(), WithFormat(arguments, QStringLiteral("csv")));
        QCOMPARE(csv.out, CycleCsv(table));
        const CliResult json = Run(dir_.path(), WithFormat(arguments, QStringLiteral("json")));
        QCOMPARE(json.out.toUtf8(), CycleJson(state_.Archive(), table));
        const QJsonArray numbers = QJsonDocument::fromJson(json.out.toUtf8())
                                       .object()
                                       .value(QStringLiteral("numbers"))
                                       .toArray();
        QCOMPARE(numbers.size(), HighestNumber);
        int newestCycle = 0;
        for (const QJsonValue& row : numbers) {
            const QJsonArray cycles = row.toObject().value(QStringLiteral("cycles")).toArray();
            QCOMPARE(cycles.size(), CycleCount);
            newestCycle += cycles.at(0).toInt();
        }
        // The newest cycle's counts over all numbers must add up to CycleLength draws times
        // NumbersPerDraw numbers each.
        QCOMPARE(newestCycle, CycleLength * NumbersPerDraw);
    }

    // --distance counts the draw exactly V after ("assoluto"), --up-to the
    // draws 0..V after.
    void followPrintsTheWindowsRow_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("exact");
        QTest::newRow("distance") << "--distance" << true;
        QTest::newRow("up-to") << "--up-to" << false;
    }
    void followPrintsTheWindowsRow() {
        QFETCH(QString, option);
        QFETCH(bool, exact);
        // Period 50 to 280, distance 4; exact selects the draw exactly 4 later, not the draws up
        // to 4 later.
        const FollowAnalysis analysis = ComputeFollows(state_.Archive(), {50, 280}, 4, exact);
        const QStringList arguments{QStringLiteral("follow"), QStringLiteral("--number"),
                                    QStringLiteral("11"),     option,
                                    QStringLiteral("4"),      QStringLiteral("--start"),
                                    QStringLiteral("50"),     QStringLiteral("--end"),
                                    QStringLiteral("280")};
        const CliResult text = Run(dir_.path(), arguments);
        QCOMPARE(text.code, 0);
        QCOMPARE(text.out, Lines(FollowText(analysis, 11)));
        // The Italian text report opens with the frequency line.
        QVERIFY(text.out.startsWith(QStringLiteral("Frequenza: ")));
        const CliResult csv = Run(dir_.path(), WithFormat(arguments, QStringLiteral("csv")));
        QCOMPARE(csv.out, FollowCsv(analysis, 11));
        const CliResult json = Run(dir_.path(), WithFormat(arguments, QStringLiteral("json")));
        QCOMPARE(json.code, 0);
        QCOMPARE(json.out.toUtf8(), FollowJson(state_.Archive(), analysis, 11));
        const QJsonObject o = QJsonDocument::fromJson(json.out.toUtf8()).object();
        QCOMPARE(o.value(QStringLiteral("number")).toInt(), 11);
        QCOMPARE(o.value(QStringLiteral("distance")).toInt(), 4);
        QCOMPARE(o.value(QStringLiteral("exact")).toBool(), exact);
        // The row's own cell, At(11, 11), holds number 11's frequency in the period.
        QCOMPARE(o.value(QStringLiteral("frequency")).toInt(), analysis.matrix.At(11, 11));
        const QJsonArray follows = o.value(QStringLiteral("follows")).toArray();
        // Every other number is listed once, 11 itself left out.
        QCOMPARE(follows.size(), HighestNumber - 1);
        int previous = 0;
        for (const QJsonValue& entry : follows) {
            const int x = entry.toObject().value(QStringLiteral("number")).toInt();
            // Numbers must rise strictly; previous starts at 0, so any number from 1 up can come
            // first.
            QVERIFY(x > previous && x != 11);
            QCOMPARE(entry.toObject().value(QStringLiteral("count")).toInt(),
                     analysis.matrix.At(11, x));
            previous = x;
        }
    }

    // With --up-to 0 the row is the pair frequency: the draws of the period
    // holding both numbers.
    void followUpToZeroCountsDrawsTogether() {
        const DrawArchive& archive = state_.Archive();
        // Options use the "--name=value" form. No period is given, so the whole archive is read.
        const CliResult json =
            Run(dir_.path(), {QStringLiteral("follow"), QStringLiteral("--number=3"),
                              QStringLiteral("--up-to=0"), QStringLiteral("--format=json")});
        QCOMPARE(json.code, 0);
        const QJsonObject o = QJsonDocument::fromJson(json.out.toUtf8()).object();
        int frequency = 0;
        // Indexed by number, slot 0 unused. It also counts 3 itself, which follows never lists, so
        // that slot is not compared.
        std::array<int, HighestNumber + 1> together{};
        for (int i = 1; i <= archive.DrawCount(); ++i) {
            const DrawnNumberSet drawn = DistinctDrawNumbers(archive, i);
            if (drawn.Contains(3)) {
                ++frequency;
                // Counts each number once per draw that holds 3: the draws the two numbers share.
                for (const int x : drawn) {
                    ++together[static_cast<std::size_t>(x)];
                }
            }
        }
        QCOMPARE(o.value(QStringLiteral("frequency")).toInt(), frequency);
        // Only the listed numbers are checked; each count must equal the shared draws.
        for (const QJsonValue& entry : o.value(QStringLiteral("follows")).toArray()) {
            const int x = entry.toObject().value(QStringLiteral("number")).toInt();
            QCOMPARE(entry.toObject().value(QStringLiteral("count")).toInt(),
                     together[static_cast<std::size_t>(x)]);
        }
    }

    void usageErrors_data() {
        QTest::addColumn<QStringList>("arguments");
        // The text stderr must contain: the bad value for an out-of-range or non-numeric value,
        // otherwise the option name.
        QTest::addColumn<QString>("named");  // what the message names
        const QString follow = QStringLiteral("follow");
        QTest::newRow("no number")
            << QStringList{follow, QStringLiteral("--distance=2")} << "--number";
        QTest::newRow("number 0") << QStringList{follow, QStringLiteral("--number=0"),
                                                 QStringLiteral("--distance=2")}
                                  << "--number";
        QTest::newRow("number 43")
            << QStringList{follow, QStringLiteral("--number=43"), QStringLiteral("--up-to=2")}
            << "43";
        QTest::newRow("number word")
            << QStringList{follow, QStringLiteral("--number=five"), QStringLiteral("--up-to=2")}
            << "five";
        // Giving neither distance option must name --up-to.
        QTest::newRow("no distance")
            << QStringList{follow, QStringLiteral("--number=5")} << "--up-to";
        QTest::newRow("both distances")
            << QStringList{follow, QStringLiteral("--number=5"), QStringLiteral("--distance=2"),
                           QStringLiteral("--up-to=2")}
            << "--distance";
        QTest::newRow("distance 37")
            << QStringList{follow, QStringLiteral("--number=5"), QStringLiteral("--distance=37")}
            << "37";
        // A negative value must name the option, not only the value.
        QTest::newRow("distance -1")
            << QStringList{follow, QStringLiteral("--number=5"), QStringLiteral("--distance=-1")}
            << "--distance";
        QTest::newRow("up-to 40") << QStringList{follow, QStringLiteral("--number=5"),
                                                 QStringLiteral("--up-to=40")}
                                  << "--up-to";
        // html is refused by follow and by hot alike.
        QTest::newRow("follow html")
            << QStringList{follow, QStringLiteral("--number=5"), QStringLiteral("--up-to=1"),
                           QStringLiteral("--format=html")}
            << "html";
        QTest::newRow("hot html") << QStringList{QStringLiteral("hot"),
                                                 QStringLiteral("--format=html")}
                                  << "html";
        // cycles takes no --number, so the option is refused.
        QTest::newRow("cycles with a number")
            << QStringList{QStringLiteral("cycles"), QStringLiteral("--number=5")} << "--number";
        QTest::newRow("hot bad period")
            << QStringList{QStringLiteral("hot"), QStringLiteral("--start=abc")} << "abc";
    }
    // Exit code 2, nothing on stdout, and the expected word on stderr.
    void usageErrors() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, named);
        const CliResult r = Run(dir_.path(), arguments);
        QCOMPARE(r.code, 2);
        QVERIFY(r.out.isEmpty());
        QVERIFY2(r.err.contains(named), qPrintable(r.err));
    }

    void helpListsTheCommands() {
        const CliResult r = Run(dir_.path(), {QStringLiteral("help")});
        QCOMPARE(r.code, 0);
        // follow's line shows its required --number right after the name.
        for (const char* command : {"\n  hot ", "\n  cycles ", "\n  follow --number"}) {
            QVERIFY2(r.out.contains(QLatin1String(command)), command);
        }
    }

  private:
    QTemporaryDir dir_;
    // Built from dir_.path(), so dir_ must be declared first. Loaded once in initTestCase and
    // shared by every test.
    RadarState state_{dir_.path()};
};

// Uses QTEST_MAIN rather than the GUI-less form the other test files here use.
QTEST_MAIN(TestNumberCommands)
#include "tst_number_commands.moc"
