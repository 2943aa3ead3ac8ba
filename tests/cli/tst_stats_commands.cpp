/*
 * Checks the statistics commands of radar-cli against the library functions that build the same
 * reports for the windows. Each test prepares a program folder with a generated archive; many
 * compute the expected text, JSON or HTML straight from the loaded archive over the same period
 * and require the CLI output to match exactly. Other tests cover refused argument values, which
 * exit with code 2 and print nothing, the language of grid headings, and the arithmetic of pair
 * figures and of average text.
 */
#include "cli/radar_cli.h"
#include "core/drawn_numbers.h"
#include "core/radar_state.h"
#include "stats/combination_search.h"
#include "stats/pair_delays.h"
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

// Every run here is in Italian unless a test calls the helper itself with another language.
CliResult Run(const QString& folder, const QStringList& arguments) {
    return test::RunCli(folder, arguments, QStringLiteral("it"));
}

}  // namespace

class TestStatsCommands : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // radar-cli prints the window's report line for line.
    void searchTextIsTheReport() {
        QTemporaryDir dir;
        test::PrepareProgramFolder(dir.path(), 300);
        RadarState state(dir.path());
        QVERIFY(state.LoadDrawArchive().ok());
        // Indices 20 to 250 of the 300-draw archive; the CLI gets the same ends through --start
        // and --end.
        const AnalysisPeriod period{20, 250};
        // The report is built from the same archive and period with numbers 5 and 17 and sorte 1,
        // and comes back as a list of lines.
        const QStringList expected = CombinationSearchReport(
            state.Archive(), SearchCombination(state.Archive(), period, {5, 17}, 1));
        const CliResult r =
            Run(dir.path(),
                {QStringLiteral("search"), QStringLiteral("--numbers"), QStringLiteral("5,17"),
                 QStringLiteral("--sorte"), QStringLiteral("1"), QStringLiteral("--start"),
                 QStringLiteral("20"), QStringLiteral("--end"), QStringLiteral("250")});
        QCOMPARE(r.code, 0);
        // Lines are joined by newlines, and the output ends with one more newline.
        QCOMPARE(r.out, expected.join(QLatin1Char('\n')) + QLatin1Char('\n'));
        // More than ten lines, so the match covers a real report rather than an almost empty one.
        QVERIFY(expected.size() > 10);
    }

    void searchJsonCarriesEveryFigure() {
        QTemporaryDir dir;
        test::PrepareProgramFolder(dir.path(), 300);
        // The options use the joined form and no period is given, so the default period applies.
        const CliResult r =
            Run(dir.path(), {QStringLiteral("search"), QStringLiteral("--numbers=5,17"),
                             QStringLiteral("--sorte=1"), QStringLiteral("--format=json")});
        QCOMPARE(r.code, 0);
        const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
        for (const char* key :
             {"period", "numbers", "sorte", "delay", "maxDelay", "frequency", "draws"}) {
            QVERIFY2(o.contains(QLatin1String(key)), key);
        }
        // The test requires frequency to equal the number of entries in the draws list.
        QCOMPARE(o.value(QStringLiteral("frequency")).toInt(),
                 o.value(QStringLiteral("draws")).toArray().size());
        // The numbers keep the order given, 5 then 17.
        QCOMPARE(o.value(QStringLiteral("numbers")).toArray().at(1).toInt(), 17);
    }

    void searchUsageErrors_data() {
        QTest::addColumn<QString>("numbers");
        QTest::addColumn<QString>("sorte");
        // Each row must be refused: 43 as a number, a repeated number, eleven numbers, sorte 6
        // even with six numbers, a sorte above the count of numbers (3 with two), a non-number,
        // and sorte given as a word.
        QTest::newRow("43") << "5,43"
                            << "1";
        QTest::newRow("repeated") << "5,5"
                                  << "1";
        QTest::newRow("eleven") << "1,2,3,4,5,6,7,8,9,10,11"
                                << "1";
        QTest::newRow("sorte 6") << "1,2,3,4,5,6"
                                 << "6";
        QTest::newRow("sorte above count") << "5,17"
                                           << "3";
        QTest::newRow("not numbers") << "5,x"
                                     << "1";
        QTest::newRow("sorte word") << "5,17"
                                    << "ambo";
    }
    void searchUsageErrors() {
        QFETCH(QString, numbers);
        QFETCH(QString, sorte);
        QTemporaryDir dir;
        test::PrepareProgramFolder(dir.path(), 10);
        const CliResult r = Run(dir.path(), {QStringLiteral("search"), QStringLiteral("--numbers"),
                                             numbers, QStringLiteral("--sorte"), sorte});
        QCOMPARE(r.code, 2);
        QVERIFY(r.out.isEmpty());
    }

    void extractedGrids() {
        QTemporaryDir dir;
        // Ten draws, so --start 9 covers draws 9 and 10: the header plus two rows.
        test::PrepareProgramFolder(dir.path(), 10);
        const CliResult draws = Run(
            dir.path(), {QStringLiteral("extracted"), QStringLiteral("--format"),
                         QStringLiteral("csv"), QStringLiteral("--start"), QStringLiteral("9")});
        QCOMPARE(draws.code, 0);
        QStringList lines = draws.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.first(),
                 QStringLiteral("index,date,n1,n2,n3,n4,n5,n6,sum,average,even,odd"));
        // Rows run newest first, so draw 10, 7 February 2024, comes right after the header.
        QVERIFY(lines.at(1).startsWith(QStringLiteral("10,07/02/2024,")));  // newest first
        const CliResult pairs = Run(
            dir.path(), {QStringLiteral("extracted"), QStringLiteral("--figures"),
                         QStringLiteral("cyclo"), QStringLiteral("--format"),
                         QStringLiteral("json"), QStringLiteral("--start"), QStringLiteral("10")});
        QCOMPARE(pairs.code, 0);
        const QJsonObject json = QJsonDocument::fromJson(pairs.out.toUtf8()).object();
        QCOMPARE(json.value(QStringLiteral("draws")).toArray().size(), 1);
        const QJsonObject row = json.value(QStringLiteral("draws")).toArray().at(0).toObject();
        QCOMPARE(row.value(QStringLiteral("index")).toInt(), 10);
        QCOMPARE(row.value(QStringLiteral("pairs")).toObject().size(), PositionPairCount);
        // halves is not an accepted figure, so the command is a usage error.
        QCOMPARE(Run(dir.path(), {QStringLiteral("extracted"), QStringLiteral("--figures"),
                                  QStringLiteral("halves")})
                     .code,
                 2);
    }

    // radar-cli prints the pair window's report, page and figures from the
    // same listing.
    void pairsListings_data() {
        QTest::addColumn<QString>("listing");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("lines");
        // The third column is the expected count of text lines: 2 plus one per number pair, with 3
        // more for the all listing; -1 marks the set listing, whose count is checked against the
        // list limit instead.
        QTest::newRow("ambo") << "ambo" << int(PairListing::Delay) << 2 + NumberPairCount;
        QTest::newRow("terzina") << "3" << int(PairListing::Set) << -1;
        QTest::newRow("freq") << "freq" << int(PairListing::Frequency) << 2 + NumberPairCount;
        QTest::newRow("all") << "all" << int(PairListing::AllPairs) << 2 + 3 + NumberPairCount;
        QTest::newRow("late") << "late" << int(PairListing::LatePairs) << 2 + NumberPairCount;
    }
    void pairsListings() {
        QFETCH(QString, listing);
        QFETCH(int, kind);
        QFETCH(int, lines);
        QTemporaryDir dir;
        test::PrepareProgramFolder(dir.path(), 400);
        RadarState state(dir.path());
        QVERIFY(state.LoadDrawArchive().ok());
        const DrawArchive& archive = state.Archive();
        const AnalysisPeriod period{1, 350};
        // listing.toInt() is 3 for the set listing and 0 for the word listings, so only there does
        // the last argument carry a set size.
        const PairListingResult result =
            ComputePairListing(archive, period, PairListing(kind), listing.toInt());
        QCOMPARE(int(result.listing), kind);
        const QStringList expected = PairListingText(result);
        if (lines > 0) {
            QCOMPARE(expected.size(), lines);
        } else {
            // More sets than the text lists.
            QVERIFY(int(result.entries.size()) > TxtListLimit + 1);
            // The text stops at TxtListLimit, so the result must hold more sets than the text
            // shows.
            QCOMPARE(expected.size(), 2 + TxtListLimit + 1);
        }
        // The first line ends with the period in words, from the date of draw 1 to that of draw
        // 350.
        QVERIFY(expected.first().endsWith(
            QStringLiteral(" - periodo dal %1 al %2")
                .arg(archive.DrawDateText(1), archive.DrawDateText(350))));

        // Only --end is given; the start defaults to draw 1, matching the period computed above.
        const QStringList arguments{QStringLiteral("pairs"), QStringLiteral("--listing"), listing,
                                    QStringLiteral("--end"), QStringLiteral("350")};
        const CliResult text = Run(dir.path(), arguments);
        QCOMPARE(text.code, 0);
        QCOMPARE(text.out, expected.join(QLatin1Char('\n')) + QLatin1Char('\n'));

        const CliResult json = Run(dir.path(), arguments + QStringList{QStringLiteral("--format"),
                                                                       QStringLiteral("json")});
        QCOMPARE(json.code, 0);
        // The JSON must equal, byte for byte, what PairListingJson writes for the same result.
        QCOMPARE(json.out.toUtf8(), PairListingJson(archive, result));
        const QJsonObject o = QJsonDocument::fromJson(json.out.toUtf8()).object();
        QCOMPARE(o.value(QStringLiteral("listing")).toString(), listing);
        QCOMPARE(
            o.value(QStringLiteral("period")).toObject().value(QStringLiteral("endIndex")).toInt(),
            350);
        // Ranked listings are written as entries led by the same first label, the others as a
        // pairs array with one item per number pair.
        if (result.Ranked()) {
            const QJsonArray list = o.value(QStringLiteral("entries")).toArray();
            QCOMPARE(list.size(), int(result.entries.size()));
            QCOMPARE(list.at(0).toObject().value(QStringLiteral("label")).toString(),
                     result.entries.front().label);
        } else {
            QCOMPARE(o.value(QStringLiteral("pairs")).toArray().size(), NumberPairCount);
        }

        const CliResult html = Run(dir.path(), arguments + QStringList{QStringLiteral("--format"),
                                                                       QStringLiteral("html")});
        QCOMPARE(html.code, 0);
        // The page is the same HTML the window builds, with CR LF line ends.
        QCOMPARE(html.out, PairListingPage(result));
        QVERIFY(html.out.startsWith(QStringLiteral("<HTML><HEAD>\r\n")));
        QVERIFY(html.out.contains(archive.DrawDateText(350)));
        // Besides the period's end, the page shows the date of draw 400, the last of the archive,
        // which lies beyond the period.
        QVERIFY(html.out.contains(archive.DrawDateText(400)));
    }

    void pairsUsageErrors_data() {
        QTest::addColumn<QStringList>("options");
        // Each row is refused: no listing, a listing of 2 or 11, an unknown word, and CSV, which
        // the pairs command does not offer.
        QTest::newRow("no listing") << QStringList();
        QTest::newRow("pairs of two")
            << QStringList{QStringLiteral("--listing"), QStringLiteral("2")};
        QTest::newRow("eleven") << QStringList{QStringLiteral("--listing"), QStringLiteral("11")};
        QTest::newRow("word") << QStringList{QStringLiteral("--listing"), QStringLiteral("best")};
        QTest::newRow("csv") << QStringList{QStringLiteral("--listing"), QStringLiteral("late"),
                                            QStringLiteral("--format"), QStringLiteral("csv")};
    }
    void pairsUsageErrors() {
        QFETCH(QStringList, options);
        QTemporaryDir dir;
        test::PrepareProgramFolder(dir.path(), 10);
        const CliResult r = Run(dir.path(), QStringList{QStringLiteral("pairs")} + options);
        QCOMPARE(r.code, 2);
        QVERIFY(r.out.isEmpty());
        QVERIFY(!r.err.isEmpty());
    }

    // The headings of the drawn-numbers text follow the language, as the
    // window's grids do.
    void extractedHeadingsFollowTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("figures");
        QTest::addColumn<QString>("heading");
        // Six position headings, each right-aligned in four characters.
        const QString numbers = QStringLiteral("   1   2   3   4   5   6");
        QTest::newRow("it draws") << "it" << QString()
                                  << QStringLiteral("Data      ") + numbers +
                                         QStringLiteral("  Somma   Media  Pari  Dispari");
        QTest::newRow("en draws") << "en" << QString()
                                  << QStringLiteral("Date      ") + numbers +
                                         QStringLiteral("    Sum Average  Even      Odd");
        QTest::newRow("it pairs") << "it"
                                  << "sums" << QStringLiteral("Data      ") + numbers;
        QTest::newRow("en pairs") << "en"
                                  << "sums" << QStringLiteral("Date      ") + numbers;
    }
    void extractedHeadingsFollowTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, figures);
        QFETCH(QString, heading);
        QTemporaryDir dir;
        // Three draws give the heading line plus three rows.
        test::PrepareProgramFolder(dir.path(), 3);
        QStringList arguments{QStringLiteral("extracted")};
        if (!figures.isEmpty()) {
            arguments << QStringLiteral("--figures") << figures;
        }
        const CliResult r = test::RunCli(dir.path(), arguments, language);
        QCOMPARE(r.code, 0);
        const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1 + 3);
        if (figures.isEmpty()) {
            QCOMPARE(lines.first(), heading);
        } else {
            // Pair figures add fifteen columns after the six numbers, one per pair of positions
            // from 1-2 to 5-6.
            QCOMPARE(lines.first(),
                     heading + QStringLiteral("     1-2  1-3  1-4  1-5  1-6  2-3  2-4  "
                                              "2-5  2-6  3-4  3-5  3-6  4-5  4-6  5-6"));
        }
    }

    void pairFigureValues_data() {
        QTest::addColumn<int>("figure");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("expected");
        // SumsOutside42 leaves 40 + 2 = 42 as it is and brings 40 + 41 = 81 down by 42 to 39.
        QTest::newRow("sum under 42") << int(PairFigure::SumsOutside42) << 40 << 2 << 42;
        QTest::newRow("sum over 42") << int(PairFigure::SumsOutside42) << 40 << 41 << 39;
        QTest::newRow("plain sum") << int(PairFigure::Sums) << 40 << 41 << 81;
        // Differences gives 40 - 2 = 38.
        QTest::newRow("difference") << int(PairFigure::Differences) << 2 << 40 << 38;
        // Cyclometric distance is the shorter way round 42 numbers: 1 to 22 is 21, 1 to 23 is 22
        // one way and 20 the other, giving 20, and 42 to 1 is 41 or 1, giving 1.
        QTest::newRow("distance 21") << int(PairFigure::Cyclometric) << 1 << 22 << 21;
        QTest::newRow("distance 22") << int(PairFigure::Cyclometric) << 1 << 23 << 20;
        QTest::newRow("distance 41") << int(PairFigure::Cyclometric) << 42 << 1 << 1;
    }
    void pairFigureValues() {
        QFETCH(int, figure);
        QFETCH(int, a);
        QFETCH(int, b);
        QTEST(PairFigureValue(PairFigure(figure), a, b), "expected");
    }

    void averageHasThreeDecimalsWithAComma() {
        // Three decimals with a comma and rounding: 42 / 6 gives 7,000, and 100 / 6 = 16.666...
        // rounds to 16,667.
        QCOMPARE(AverageText(42 / 6.0), QStringLiteral("7,000"));
        QCOMPARE(AverageText(100 / 6.0), QStringLiteral("16,667"));
    }
};

QTEST_GUILESS_MAIN(TestStatsCommands)
#include "tst_stats_commands.moc"
