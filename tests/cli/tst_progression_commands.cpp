/*
 * Runs the radar-cli progression command in one temporary folder and checks its output against the
 * forecast library. JSON rows carry money as four-decimal strings, CSV and text must equal
 * ProgressionCsv and ProgressionText for the same input, withholding falls back to the settings
 * file, and bad options exit with 2. The folder is a member shared by every test. QtTest runs the
 * slots in declaration order, so the settings file written by withholdingDefaultsToTheSettings is
 * present for usageErrors but absent for the earlier tests.
 */
#include "core/radar_state.h"
#include "core/web_addresses.h"
#include "forecast/betting_progression.h"
#include "support/cli_support.h"
#include "support/test_support.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace radar;

namespace {

// Estratto on one number, one bill, two draws, stake and step 1, profit 50.
const QStringList Example{"progression", "--class", "estratto", "--numbers", "1",
                          "--bills",     "1",       "--draws",  "2",         "--stake",
                          "1",           "--step",  "1",        "--profit",  "50"};

// Only draws and odds are set, so the equality in csvAndTextAreTheWriters holds only while
// ProgressionInput's other defaults match the rest of Example.
ProgressionInput ExampleInput() {
    ProgressionInput input;
    input.draws = 2;
    input.odds = Money::FromInt(5);  // the default estratto odds
    return input;
}

// Returns a copy with the option's value replaced, appended when the option is absent, or removed
// together with its name when value is null. With(Example, "--draws", "1") turns "2" into "1", and
// a null QString() drops --draws and its value; an empty but non-null string would be set as the
// value.
QStringList With(QStringList arguments, const QString& name, const QString& value) {
    const qsizetype at = arguments.indexOf(name);
    if (value.isNull()) {
        arguments.remove(at, 2);
    } else if (at < 0) {
        arguments << name << value;
    } else {
        arguments[at + 1] = value;
    }
    return arguments;
}

}  // namespace

class TestProgressionCommands : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Runs before each test, while the folder itself is created once with the test object.
    void init() { QVERIFY(folder_.isValid()); }

    void jsonCarriesFourDecimalStrings() {
        const test::CliResult result =
            test::RunCli(folder_.path(), Example + QStringList{"--format", "json"});
        QCOMPARE(result.code, 0);
        const QJsonObject root = QJsonDocument::fromJson(result.out.toUtf8()).object();
        QCOMPARE(root.value("numbers").toInt(), 1);
        QCOMPARE(root.value("combinations").toInt(), 1);
        const QJsonArray rows = root.value("rows").toArray();
        QCOMPARE(rows.size(), 2);
        const QJsonObject second = rows.at(1).toObject();
        QCOMPARE(second.value("draw").toInt(), 2);
        QCOMPARE(second.value("bills").toInt(), 1);
        // With odds 5, draw 1 stakes 13 (the total of 29 minus 16). Draw 2 then stakes 16, so
        // gross is 16 × 5 = 80, profit is 80 − 29 = 51 and percent is 51 / 29 = 175.8621.
        QCOMPARE(second.value("stake").toString(), QStringLiteral("16.0000"));
        QCOMPARE(second.value("total").toString(), QStringLiteral("29.0000"));
        QCOMPARE(second.value("gross").toString(), QStringLiteral("80.0000"));
        QCOMPARE(second.value("net").toString(), QStringLiteral("80.0000"));
        QCOMPARE(second.value("profit").toString(), QStringLiteral("51.0000"));
        QCOMPARE(second.value("percent").toString(), QStringLiteral("175.8621"));
    }

    void csvAndTextAreTheWriters() {
        const Progression progression = ComputeProgression(ExampleInput());
        const test::CliResult csv =
            test::RunCli(folder_.path(), Example + QStringList{"--format", "csv"});
        QCOMPARE(csv.code, 0);
        // Byte comparison, so the command's CSV must be exactly the library writer's output.
        QCOMPARE(csv.out.toUtf8(), ProgressionCsv(progression));

        const test::CliResult text = test::RunCli(folder_.path(), Example, "it");
        QCOMPARE(text.code, 0);
        RadarState state(folder_.path());
        // The text writer takes the maker's home page from the settings file, so the expected text
        // is built from the same file.
        const QString address = WebAddresses::Read(state.SettingsFile()).MakerHomePage();
        QCOMPARE(text.out, ProgressionText(progression, address).join('\n') + '\n');
    }

    void withholdingDefaultsToTheSettings() {
        // Written with CRLF line endings; Ritenuta=20 under [Quote] becomes the default
        // withholding percentage.
        test::WriteTextFile(QDir(folder_.path()).filePath(RadarState::SettingsFileName()),
                            "[Quote]\r\nRitenuta=20\r\n");
        const test::CliResult result = test::RunCli(
            folder_.path(), With(Example, "--draws", "1") + QStringList{"--format", "csv"});
        QCOMPARE(result.code, 0);
        // 5 per unit less 20 % nets 4: 4s − s >= 50 needs s = 17.
        QVERIFY2(result.out.endsWith("\n1,1,17.0000,17.0000,85.0000,68.0000,51.0000,300.0000\n"),
                 qPrintable(result.out));
        const test::CliResult given = test::RunCli(
            folder_.path(), With(Example, "--draws", "1") + QStringList{"--withholding", "0"});
        QCOMPARE(given.code, 0);
        QVERIFY(given.out.contains("Percentuale ritenuta: 0%") ||
                given.out.contains("Withholding percentage: 0%"));
    }

    void usageErrors_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no class") << With(Example, "--class", QString());
        QTest::newRow("unknown class") << With(Example, "--class", "sestina");
        QTest::newRow("eleven numbers") << With(Example, "--numbers", "11");
        QTest::newRow("no draws") << With(Example, "--draws", QString());
        QTest::newRow("251 draws") << With(Example, "--draws", "251");
        QTest::newRow("stake not a number") << With(Example, "--stake", "uno");
        QTest::newRow("step above 200") << With(Example, "--step", "200.5");
        // Example already names --profit, so adding --percent gives two targets.
        QTest::newRow("profit and percent") << With(Example, "--percent", "100");
        QTest::newRow("neither target") << With(Example, "--profit", QString());
        QTest::newRow("withholding above 100") << With(Example, "--withholding", "101");
        QTest::newRow("bad format") << With(Example, "--format", "html");
        // Estratto on ten numbers wins 0.5 per unit of stake: never a profit.
        QTest::newRow("unreachable") << With(Example, "--numbers", "10");
    }

    void usageErrors() {
        QFETCH(QStringList, arguments);
        const test::CliResult result = test::RunCli(folder_.path(), arguments);
        // 2 is the usage-error code, and stdout must stay empty.
        QCOMPARE(result.code, 2);
        QVERIFY(result.out.isEmpty());
        QVERIFY(result.err.startsWith(QLatin1String("radar-cli: ")));
    }

  private:
    // Shared by all tests, so files written in it persist from one test to the next.
    QTemporaryDir folder_;
};

QTEST_GUILESS_MAIN(TestProgressionCommands)
#include "tst_progression_commands.moc"
