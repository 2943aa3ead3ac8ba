/*
 * Checks the chart subcommands, plus the period object that forecast shares with them, against one
 * folder of Draws draws prepared once in initTestCase. Run prefixes "chart" and asks for English.
 * The data-driven slots cover JSON key sets, period objects, the first line of text listings,
 * usage errors and picture files recognised by their leading bytes. All slots share folder_, so
 * none may change the archive; the picture tests only add files beside it.
 */
#include "support/cli_support.h"
#include "support/test_support.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace radar;

namespace {

// The expected stretches follow from this value. The frequency stretch runs from Draws - 108 = 42
// to 150, which is 109 draws. The delays listing heading shows Draws - 36 = 114.
constexpr int Draws = 150;

QJsonObject JsonOf(const test::CliResult& result) {
    return QJsonDocument::fromJson(result.out.toUtf8()).object();
}

// Reads only the first size bytes, enough to match a file signature. An unreadable file gives an
// empty array, so the comparison fails instead of crashing.
QByteArray FileStart(const QString& path, int size) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(size) : QByteArray();
}

}  // namespace

class TestChartCommands : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;

    // Always prepends "chart". Slots that test other commands call RunCli directly.
    test::CliResult Run(const QStringList& arguments) {
        return test::RunCli(folder_.path(), QStringList{QStringLiteral("chart")} + arguments,
                            QStringLiteral("en"));
    }

  private slots:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        test::PrepareProgramFolder(folder_.path(), Draws);
    }

    void jsonKeys_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("keys");
        // QJsonObject::keys returns keys sorted, so every expected list here is written in
        // alphabetical order.
        const QStringList stretch{"numbers", "status", "stretch"};
        QTest::newRow("frequency") << QStringList{"frequency"} << stretch;
        QTest::newRow("delays") << QStringList{"delays", "--cycles", "2"} << stretch;
        QTest::newRow("histogram")
            << QStringList{"histogram", "--number", "9", "--start", "10"}
            << QStringList{"band",     "counts", "currentDelay", "difference", "expected",  "fit",
                           "maxDelay", "number", "occurrences",  "period",     "validDraws"};
        QTest::newRow("drawn") << QStringList{"drawn"} << QStringList{"counts", "period"};
        QTest::newRow("sums") << QStringList{"sums", "--end", "20"}
                              << QStringList{"period", "sums"};
        QTest::newRow("sum-curve") << QStringList{"sum-curve"} << QStringList{"sums"};
    }
    void jsonKeys() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, keys);
        const test::CliResult result = Run(arguments + QStringList{"--format", "json"});
        QCOMPARE(result.code, 0);
        QCOMPARE(JsonOf(result).keys(), keys);
    }

    // Every JSON output over a period names it the same way. The fixture's
    // draws fall on Saturdays and Wednesdays from Saturday 6 January 2024, so
    // draw 10 is Wednesday 7 February and draw 20 Wednesday 13 March.
    void periodObjectOfEveryPeriodCommand_data() {
        QTest::addColumn<QStringList>("command");
        QTest::newRow("chart histogram") << QStringList{"chart", "histogram", "--number", "9"};
        QTest::newRow("chart drawn") << QStringList{"chart", "drawn"};
        QTest::newRow("chart sums") << QStringList{"chart", "sums"};
        // Forecast is included to show that a non-chart command writes the same period object. Its
        // draw 15 lies inside the period 10 to 20.
        QTest::newRow("forecast") << QStringList{"forecast", "--method", "1", "--draw", "15"};
    }
    void periodObjectOfEveryPeriodCommand() {
        QFETCH(QStringList, command);
        const test::CliResult result =
            test::RunCli(folder_.path(),
                         command + QStringList{"--start", "10", "--end", "20", "--format", "json"},
                         QStringLiteral("en"));
        QCOMPARE(result.code, 0);
        const QJsonObject period = JsonOf(result).value("period").toObject();
        QCOMPARE(period.keys(), (QStringList{"draws", "end", "endIndex", "start", "startIndex"}));
        QCOMPARE(period["startIndex"].toInt(), 10);
        QCOMPARE(period["endIndex"].toInt(), 20);
        QCOMPARE(period["start"].toString(), QStringLiteral("07/02/2024"));
        QCOMPARE(period["end"].toString(), QStringLiteral("13/03/2024"));
        // Both ends are inclusive: 20 - 10 + 1 = 11 draws.
        QCOMPARE(period["draws"].toInt(), 11);
    }

    // The listings are written by the charts' own library, in the language
    // asked for.
    void listingsInEnglish_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("firstLine");  // or its start
        QTest::newRow("histogram")
            << QStringList{"histogram", "--number", "9"} << QStringLiteral("Number: 9");
        QTest::newRow("drawn") << QStringList{"drawn"} << QStringLiteral("Number Count");
        QTest::newRow("sums") << QStringList{"sums"} << QStringLiteral("Sum Draws");
        QTest::newRow("delays") << QStringList{"delays", "--cycles", "2"}
                                << QStringLiteral("Draws %1 (").arg(Draws - 36);
    }
    void listingsInEnglish() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, firstLine);
        const test::CliResult result = Run(arguments);
        QCOMPARE(result.code, 0);
        QVERIFY2(result.out.startsWith(firstLine), qPrintable(result.out.left(80)));
    }

    // The theoretical curve is the game's, over no period at all.
    void sumCurveHasNoPeriod() {
        const test::CliResult result = Run({"sum-curve", "--format", "json"});
        QCOMPARE(result.code, 0);
        QVERIFY(!JsonOf(result).contains("period"));
    }

    void frequencyStretchEndsAtTheLastDraw() {
        const QJsonObject chart = JsonOf(Run({"frequency", "--format", "json"}));
        // With no period given, the stretch ends at the last draw.
        QCOMPARE(chart["stretch"]["first"].toInt(), Draws - 108);
        QCOMPARE(chart["stretch"]["last"].toInt(), Draws);
        const QJsonArray numbers = chart["numbers"].toArray();
        // One entry for each number from 1 to 42, each with the same four keys.
        QCOMPARE(numbers.size(), 42);
        int total = 0;
        for (const QJsonValue& number : numbers) {
            total += number["frequency"].toInt();
            QCOMPARE(number.toObject().keys(),
                     (QStringList{"frequency", "line", "maxDelay", "number"}));
        }
        // Each of the 109 draws in the stretch contributes six numbers, so the frequencies add up
        // to 109 * 6 = 654.
        QCOMPARE(total, 109 * 6);
    }

    void histogramCountsAddUpToOccurrences() {
        const QJsonObject histogram =
            JsonOf(Run({"histogram", "--number", "9", "--format", "json"}));
        int total = 0;
        for (const QJsonValue& cell : histogram["counts"].toArray()) {
            total += cell["count"].toInt();
        }
        // With no --start or --end, every one of the 150 draws counts as valid. The histogram
        // cells must then account for every occurrence of number 9.
        QCOMPARE(histogram["validDraws"].toInt(), Draws);
        QCOMPARE(total, histogram["occurrences"].toInt());
        QCOMPARE(histogram["fit"].toObject().keys(),
                 (QStringList{"a", "adjustedR2", "b", "c", "r2"}));
    }

    // Each row must be rejected before any output: exit code 2, an empty standard output and a
    // message on standard error. The rows include options that do not apply to the chosen chart,
    // such as a period for frequency or a number for sum-curve. They also include an unsupported
    // picture extension and an unsupported format.
    void usageErrors_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no chart") << QStringList{};
        QTest::newRow("unknown chart") << QStringList{"pie"};
        QTest::newRow("histogram without number") << QStringList{"histogram"};
        QTest::newRow("number above 42") << QStringList{"histogram", "--number", "43"};
        QTest::newRow("number 0") << QStringList{"histogram", "--number", "0"};
        QTest::newRow("negative cycles") << QStringList{"frequency", "--cycles", "-1"};
        QTest::newRow("negative threshold") << QStringList{"delays", "--threshold", "-3"};
        QTest::newRow("cycles not a number") << QStringList{"delays", "--cycles", "six"};
        QTest::newRow("period for the stretch") << QStringList{"frequency", "--start", "3"};
        QTest::newRow("number for the sums") << QStringList{"sum-curve", "--number", "5"};
        QTest::newRow("picture type") << QStringList{"drawn", "--output", "chart.gif"};
        QTest::newRow("format") << QStringList{"drawn", "--format", "csv"};
    }
    void usageErrors() {
        QFETCH(QStringList, arguments);
        const test::CliResult result = Run(arguments);
        QCOMPARE(result.code, 2);
        QVERIFY(result.out.isEmpty());
        QVERIFY(!result.err.isEmpty());
    }

    void pictures_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("magic");
        // The type follows the file extension. Each file is recognised by its first bytes: the PNG
        // signature, the PDF header or the XML declaration that opens an SVG.
        QTest::newRow("png") << QStringList{"frequency"} << "chart.png" << QByteArray("\x89PNG");
        QTest::newRow("pdf") << QStringList{"histogram", "--number", "4"} << "chart.pdf"
                             << QByteArray("%PDF");
        QTest::newRow("svg") << QStringList{"sum-curve"} << "chart.svg" << QByteArray("<?xml");
    }
    void pictures() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        QFETCH(QByteArray, magic);
        const QString path = QDir(folder_.path()).filePath(file);
        const test::CliResult result = Run(arguments + QStringList{"--output", path});
        QCOMPARE(result.code, 0);
        // A successful picture run still prints something on standard output, unlike the failing
        // case below.
        QVERIFY(!result.out.isEmpty());
        QCOMPARE(FileStart(path, magic.size()), magic);
    }

    void unwritablePictureNamesTheFile() {
        // The folder "missing" does not exist, so writing fails: exit code 1, the native path
        // named in the error and nothing on standard output.
        const QString path = QDir(folder_.path()).filePath("missing/chart.png");
        const test::CliResult result = Run({"drawn", "--output", path});
        QCOMPARE(result.code, 1);
        QVERIFY2(result.err.contains(QDir::toNativeSeparators(path)), qPrintable(result.err));
        QVERIFY(result.out.isEmpty());
    }
};

QTEST_MAIN(TestChartCommands)
#include "tst_chart_commands.moc"
