/*
 * Runs radar-cli forecast on a generated 120-draw archive and checks that its text and JSON equal
 * what RunForecastBacktest and ForecastReport give in-process for the same method, draw, period
 * and options. One Folder, built with the test object, loads the archive once. It finds the newest
 * draw on which method 1 fires and the newest on which it does not. initTestCase only checks that
 * both were found, and every test reuses them. All CLI runs are in Italian, so expected strings
 * are Italian. Bad arguments must end with exit code 2, nothing on stdout and a message on stderr.
 */
#include "cli/radar_cli.h"
#include "core/radar_state.h"
#include "forecast/forecast_method.h"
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

// Archive size given to PrepareProgramFolder; it is also the last draw index used as the period
// end.
constexpr int DrawCount = 120;

// Every run uses the "it" language, which the expected Italian texts below rely on.
CliResult Run(const QString& folder, const QStringList& arguments) {
    return test::RunCli(folder, arguments, QStringLiteral("it"));
}

// Copies the six numbers of draw `index`: positions 1 to 6 go to array slots 0 to 5.
std::array<int, 6> NumbersOf(const DrawArchive& archive, int index) {
    std::array<int, 6> numbers{};
    for (int k = 1; k <= 6; ++k) {
        numbers[static_cast<std::size_t>(k - 1)] = archive.DrawNumber(index, k);
    }
    return numbers;
}

// A program folder with a generated archive, and the draws on which method 1
// fires and does not fire.
struct Folder {
    // state is built from dir.path(), so dir must be declared before state; the members are
    // initialised in declaration order.
    Folder() : state(dir.path()) {
        test::PrepareProgramFolder(dir.path(), DrawCount);
        state.LoadDrawArchive();
        // Walking from the newest draw down, the first draw on each side is stored and later ones
        // are ignored, because newest is only set while it is 0.
        for (int index = DrawCount; index >= 1; --index) {
            // Binds to firing or silent, whichever this draw's outcome selects, so one assignment
            // updates the right field.
            int& newest =
                MethodFires(GetForecastMethod(1), NumbersOf(archive(), index)) ? firing : silent;
            if (newest == 0) {
                newest = index;
            }
        }
    }
    // The archive loaded by state; valid for as long as this Folder lives.
    const DrawArchive& archive() const { return state.Archive(); }
    QString path() const { return dir.path(); }

    QTemporaryDir dir;
    RadarState state;
    int firing = 0;  // the newest draw method 1 fires on
    int silent = 0;  // the newest draw it does not fire on
};

// Ends every report line with a newline, including the last, as the CLI prints it.
QString Text(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) {
        text += line + QLatin1Char('\n');
    }
    return text;
}

}  // namespace

class TestForecastCommands : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(folder_.firing > 0);
        QVERIFY(folder_.silent > 0);
    }

    // Each row sets one flag; the bools are the ForecastOptions fields (full, stop, chance) that
    // the flag should produce.
    void textIsTheWindowsReport_data() {
        QTest::addColumn<QStringList>("flags");
        QTest::addColumn<bool>("full");
        QTest::addColumn<bool>("stop");
        QTest::addColumn<bool>("chance");
        QTest::newRow("defaults") << QStringList{} << true << false << true;
        QTest::newRow("brief") << QStringList{"--brief"} << false << false << true;
        QTest::newRow("stop on hit") << QStringList{"--stop-on-hit"} << true << true << true;
        QTest::newRow("no chance") << QStringList{"--no-chance"} << true << false << false;
    }
    void textIsTheWindowsReport() {
        QFETCH(QStringList, flags);
        QFETCH(bool, full);
        QFETCH(bool, stop);
        QFETCH(bool, chance);
        // Builds the options in-process that the CLI should derive from the row's flags.
        const ForecastOptions options{full, stop, chance};
        // The same period as the --start 10 and --end DrawCount passed to the CLI.
        const AnalysisPeriod period{10, DrawCount};
        const CliResult r =
            Run(folder_.path(),
                QStringList{"forecast", "--method", "1", "--draw", QString::number(folder_.firing),
                            "--start", "10", "--end", QString::number(DrawCount)} +
                    flags);
        QCOMPARE(r.code, 0);
        const ForecastBacktest backtest =
            RunForecastBacktest(folder_.archive(), period, 1, folder_.firing, options);
        // The CLI output must match the in-process report byte for byte.
        QCOMPARE(r.out, Text(ForecastReport(folder_.archive(), backtest, options)));
    }

    void dateChoosesTheSameDraw() {
        const QString draw = QString::number(folder_.firing);
        // The date text of the firing draw, in the archive's own format, so --date should pick the
        // same index.
        const QString date = folder_.archive().DrawDateText(folder_.firing);
        const CliResult byIndex =
            Run(folder_.path(), {"forecast", "--method", "1", "--draw", draw});
        const CliResult byDate = Run(folder_.path(), {"forecast", "--method", "1", "--date", date});
        QCOMPARE(byDate.code, 0);
        QCOMPARE(byDate.out, byIndex.out);
        // The report names the date of the chosen draw.
        QVERIFY(byDate.out.contains(date));
    }

    void json() {
        const ForecastOptions options;
        // Without --start or --end the CLI must back-test the whole archive, 1 to DrawCount.
        const ForecastBacktest backtest =
            RunForecastBacktest(folder_.archive(), {1, DrawCount}, 1, folder_.firing, options);
        const CliResult r =
            Run(folder_.path(), {"forecast", "--method", "1", "--draw",
                                 QString::number(folder_.firing), "--format", "json"});
        QCOMPARE(r.code, 0);
        const QJsonObject json = QJsonDocument::fromJson(r.out.toUtf8()).object();
        QCOMPARE(json.value("fires").toBool(), true);
        QCOMPARE(json.value("cases").toInt(), backtest.cases);
        QCOMPARE(json.value("total").toInt(), backtest.total);
        const QJsonObject wins = json.value("wins").toObject();
        QCOMPARE(wins.value("estratto").toInt(), backtest.wins[ForecastEstratto]);
        QCOMPARE(wins.value("quaterna").toInt(), backtest.wins[ForecastQuaterna]);
        // byHit holds one count per play round: ForecastPlaySpan entries, compared here only at
        // the first.
        QCOMPARE(json.value("byHit").toArray().size(), ForecastPlaySpan);
        QCOMPARE(json.value("byHit").toArray().at(0).toInt(), backtest.byColpo[0]);
        QCOMPARE(json.value("averageWait").toDouble(), backtest.averageWait.value_or(-1));
        QCOMPARE(json.value("perForecast").toDouble(), backtest.perForecast);
        QCOMPARE(json.value("chancePerForecast").toDouble(), backtest.chance.expectedPerForecast);
    }

    void methodThatDoesNotFire() {
        const QString draw = QString::number(folder_.silent);
        const CliResult text = Run(folder_.path(), {"forecast", "--method", "1", "--draw", draw});
        QCOMPARE(text.code, 0);
        // On a draw where the method gives no forecast, the text is this one line and the exit
        // code is still 0.
        QCOMPARE(text.out, QStringLiteral("Nessuna previsione disponibile...\n"));
        const CliResult json =
            Run(folder_.path(), {"forecast", "--method", "1", "--draw", draw, "--format", "json"});
        QCOMPARE(json.code, 0);
        // JSON still prints an object, with fires set to false.
        QCOMPARE(QJsonDocument::fromJson(json.out.toUtf8()).object().value("fires"),
                 QJsonValue(false));
    }

    void usageErrors_data() {
        QTest::addColumn<QStringList>("arguments");
        const QString draw = QString::number(folder_.firing);
        QTest::newRow("no method") << QStringList{"--draw", draw};
        // Method numbers 1 to 3 are valid here; 0 and 4 fall outside.
        QTest::newRow("method 0") << QStringList{"--method", "0", "--draw", draw};
        QTest::newRow("method 4") << QStringList{"--method", "4", "--draw", draw};
        QTest::newRow("method not a number") << QStringList{"--method", "uno", "--draw", draw};
        QTest::newRow("no draw") << QStringList{"--method", "1"};
        QTest::newRow("draw and date")
            << QStringList{"--method", "1", "--draw", draw, "--date", "06/01/2024"};
        // Draw 5 lies before --start 10, so it is refused although the archive holds it.
        QTest::newRow("draw before the period")
            << QStringList{"--method", "1", "--draw", "5", "--start", "10", "--end", "20"};
        QTest::newRow("draw after the archive")
            << QStringList{"--method", "1", "--draw", QString::number(DrawCount + 1)};
        // Draws fall on Wednesdays and Saturdays: 7 January 2024 is a Sunday.
        QTest::newRow("date without a draw")
            << QStringList{"--method", "1", "--date", "07/01/2024"};
        // 31 February is not a real date, so the text is refused before any draw lookup.
        QTest::newRow("date not a date") << QStringList{"--method", "1", "--date", "31/02/2024"};
        // forecast offers text and json only.
        QTest::newRow("unknown format")
            << QStringList{"--method", "1", "--draw", draw, "--format", "csv"};
    }
    void usageErrors() {
        QFETCH(QStringList, arguments);
        const CliResult r = Run(folder_.path(), QStringList{"forecast"} + arguments);
        // Exit code 2 marks a usage error, as opposed to 1 for a failed run.
        QCOMPARE(r.code, 2);
        QVERIFY(r.out.isEmpty());
        QVERIFY(!r.err.isEmpty());
    }

  private:
    // Built once with the test object and shared by every test function, so each of them reads the
    // same archive and draws.
    Folder folder_;
};

QTEST_GUILESS_MAIN(TestForecastCommands)
#include "tst_forecast_commands.moc"
