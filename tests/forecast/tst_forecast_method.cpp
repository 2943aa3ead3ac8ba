/*
 * Tests the forecast methods end to end on a six-draw archive. It covers whether a method fires on
 * a draw, how a following draw is scored and described, what a back-test over a period counts, the
 * Italian and translated reports, the JSON export and the fair-draw expectations. SmallArchive()
 * is built so that method 1 fires on two draws, and the win counts worked out in its comment are
 * the figures the back-test, report and JSON tests expect. MethodOneFairDraw computes the same
 * chances in closed form, so FairDrawChance and the back-test's chance figures can be compared
 * against them. The English test installs a stub translator, so the report text must pass through
 * the application's translator.
 */
#include "core/draw_archive.h"
#include "forecast/forecast_method.h"
#include "stats/daily_draws.h"
#include "support/test_support.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <cmath>
#include <numeric>

using namespace radar;
using test::DailyDraws;

namespace {

using Six = std::array<int, 6>;

// Method 1 fires on draw 1 (5 + 10 + 17) and on draw 5 (7 + 10 + 15) and on
// no other. Draw 2 holds 16, draw 4 the whole quaterna 2 4 16 32, draw 6 holds
// 32: case 1 wins 1 at colpo 1, 14 at colpo 3, 1 at colpo 5; case 5 wins 1
// at colpo 1.
DrawArchive SmallArchive() {
    // Tracing case 1: draw 2 gives the single 16 at colpo 1, draw 3 holds none of 2, 4, 16 or 32,
    // draw 4 gives 14 wins at colpo 3, draw 5 nothing, and draw 6 the single 32 at colpo 5. Case 5
    // sees only draw 6, one win at colpo 1. byColpo is therefore {2, 0, 14, 0, 1, 0}.
    return DailyDraws({{5, 10, 17, 20, 30, 40},
                       {16, 1, 3, 6, 8, 11},
                       {1, 3, 6, 8, 11, 12},
                       {2, 4, 16, 32, 41, 42},
                       {7, 10, 15, 33, 35, 38},
                       {32, 1, 3, 5, 6, 8}});
}

// Builds the binomial coefficient as a running product. Multiplying before dividing keeps every
// step whole: Choose(4, 2) is 1*3/1 = 3, then 3*4/2 = 6. With k of 0 it returns 1.
double Choose(int n, int k) {
    double result = 1;
    for (int i = 1; i <= k; ++i) {
        result = result * (n - k + i) / i;
    }
    return result;
}

// Method 1 against one fair draw, by linearity over the numbers and pairs
// played: 2 estratto numbers, the ambo secco and the 6 pairs and 4 terni of
// the quaterna, and the quaterna itself; and the chance of a hit, from its
// complement (neither 16 nor 32, at most one of 2 and 4).
struct MethodOneFairDraw {
    // Two singles, each with chance 6/42 in a fair draw: 2 * 6 / 42 ≈ 0.2857. Six draws give
    // 1.714, as in the report.
    double estratto = 2.0 * 6 / 42;
    // Seven pairs, the ambo secco plus the quaterna's six, each with chance 30/1722 ≈ 0.01742.
    // That is ≈ 0.1220 per draw, or 0.732 over six draws.
    double ambo = 7 * (6.0 * 5) / (42.0 * 41);
    // Four triples, each with chance 120/68880 ≈ 0.00697. That is ≈ 0.0279 per draw, or 0.042 over
    // six draws.
    double terno = 4 * (6.0 * 5 * 4) / (42.0 * 41 * 40);
    double quaterna = (6.0 * 5 * 4 * 3) / (42.0 * 41 * 40 * 39);
    // A draw misses when it holds none of the four numbers, C(38,6) = 2760681 ways, or exactly one
    // of 2 and 4 and neither 16 nor 32, 2 * C(38,5) = 1003884 ways. Against C(42,6) = 5245786,
    // that gives a hit chance of 1 - 0.7176 ≈ 0.282.
    double hit = 1 - (Choose(38, 6) + 2 * Choose(38, 5)) / Choose(42, 6);
    // 0.2857 + 0.1220 + 0.0070 + 0.0001 ≈ 0.4148 per draw. Over six draws this is 2.489, and per
    // forecast, divided by 2 cases, 1.244.
    double Total() const { return estratto + ambo + terno + quaterna; }
};

// Expected report for method 1 developed at draw 5 over the whole archive, with case lines and the
// fair-draw block. Numbers print with a comma decimal mark and three decimals, and each hit line
// repeats the draw it comes from.
const QStringList ItalianReport{
    QStringLiteral("Metodo Zived Tarvel uno"),
    QString(),
    QStringLiteral("Previsione sviluppata all'estrazione del 05/01/2024"),
    QString(),
    QStringLiteral("Gioco per massimo 6 estrazioni"),
    QString(),
    QStringLiteral("Numeri da giocare per estratto: 16-32"),
    QStringLiteral("Ambo secco: 4-16"),
    QStringLiteral("Quaterna per ambo e superiori: 2-4-16-32"),
    QString(),
    QString(),
    QStringLiteral("Conc. 1 del 01/01/2024  ---> 05-10-17-20-30-40"),
    QStringLiteral("   Conc. 2 (02/01/2024) ---> 16-01-03-06-08-11  1° Colpo: Ambata 16"),
    QStringLiteral("   Conc. 4 (04/01/2024) ---> 02-04-16-32-41-42  3° Colpo: Ambate 16 32"),
    QStringLiteral("   Conc. 4 (04/01/2024) ---> 02-04-16-32-41-42  3° Colpo: Ambo Secco 4 16"),
    QStringLiteral(
        "   Conc. 4 (04/01/2024) ---> 02-04-16-32-41-42  3° Colpo: Ambo 2 4 16 32 (6 ambi)"),
    QStringLiteral(
        "   Conc. 4 (04/01/2024) ---> 02-04-16-32-41-42  3° Colpo: Terno 2 4 16 32 (4 terni)"),
    QStringLiteral(
        "   Conc. 4 (04/01/2024) ---> 02-04-16-32-41-42  3° Colpo: Quaterna (2 4 16 32)"),
    QStringLiteral("   Conc. 6 (06/01/2024) ---> 32-01-03-05-06-08  5° Colpo: Ambata 32"),
    QString(),
    QStringLiteral("Conc. 5 del 05/01/2024  ---> 07-10-15-33-35-38"),
    QStringLiteral("   Conc. 6 (06/01/2024) ---> 32-01-03-05-06-08  1° Colpo: Ambata 32"),
    QString(),
    QStringLiteral("--------------------------------------------------------"),
    QString(),
    QStringLiteral("Analisi rendimento"),
    QStringLiteral("Metodo: Zived Tarvel uno"),
    QStringLiteral(" "),
    QStringLiteral(" Concorso di partenza : 1  del 01/01/2024"),
    QStringLiteral(" Ricerca eseguita sulle ultime : 5 estrazioni"),
    QStringLiteral(" Estrazioni coinvolte nell'analisi: 6"),
    QStringLiteral(" Formazioni in gioco : Doppio estratto - 1 Ambo secco - Quaterna per ambo e "
                   "superiori: "),
    QStringLiteral(" Pronostico:"),
    QStringLiteral("Numeri da giocare per estratto: 16-32"),
    QStringLiteral("Ambo secco: 4-16"),
    QStringLiteral("Quaterna per ambo e superiori: 2-4-16-32"),
    QStringLiteral("Casi Esaminati: 2"),
    QStringLiteral(" Risultati conseguiti :"),
    QStringLiteral(" VINCITE: 17"),
    QString(),
    QStringLiteral(" Estratto: 5"),
    QStringLiteral(" Ambo    : 7"),
    QStringLiteral(" Terno   : 4"),
    QStringLiteral(" Quaterna: 1"),
    QString(),
    QStringLiteral(" ESAME VINCITE:"),
    QStringLiteral(" Vincite al 1° Colpo: 2"),
    QStringLiteral(" Vincite al 2° Colpo: 0"),
    QStringLiteral(" Vincite al 3° Colpo: 14"),
    QStringLiteral(" Vincite al 4° Colpo: 0"),
    QStringLiteral(" Vincite al 5° Colpo: 1"),
    QStringLiteral(" Vincite al 6° Colpo: 0"),
    QString(),
    // (1 * 2 + 3 * 14 + 5 * 1) / 17 and 17 / 2.
    QStringLiteral("  Tempo medio di attesa     : 2,882"),
    QStringLiteral("  Media vincite a previsione: 8,500"),
    QString(),
    QString(),
    QString(),
    // Six following draws examined: 6 times the fair draw's figures.
    QStringLiteral("Confronto con il caso (estrazioni eque, 6 numeri su 42):"),
    QStringLiteral(" Vincite attese per caso: 2,489 (il metodo: 17)"),
    QStringLiteral(" Media attesa a previsione: 1,244 (il metodo: 8,500)"),
    QStringLiteral(" Probabilità di vincere in un'estrazione: 0,282"),
    QStringLiteral(" Estratto: attese 1,714, ottenute 5"),
    QStringLiteral(" Ambo    : attese 0,732, ottenute 7"),
    QStringLiteral(" Terno   : attese 0,042, ottenute 4"),
    QStringLiteral(" Quaterna: attese 0,001, ottenute 1"),
    QString(),
};

// Italian fragment to English replacement, fed to the stub translator. A fragment missing here
// would stay Italian, and the English expectation would not match.
const QHash<QString, QString> EnglishTexts{
    {"Metodo ", "Method "},
    {"Previsione sviluppata all'estrazione del ", "Forecast made at the draw of "},
    {"Gioco per massimo ", "Play for at most "},
    {" estrazioni", " draws"},
    {"Numeri da giocare per estratto: ", "Numbers to play as singles: "},
    {"Ambo secco: ", "Straight double: "},
    {"Quaterna per ambo e superiori: ", "Four numbers for double and up: "},
    {"° Colpo: Ambata ", "° Hit: single "},
    {"° Colpo: Ambate ", "° Hit: singles "},
    {"° Colpo: Ambo Secco ", "° Hit: Straight Double "},
    {" (3 ambi)", " (3 doubles)"},
    {" (6 ambi)", " (6 doubles)"},
    {"° Colpo: Ambo ", "° Hit: Double "},
    {" (4 terni)", " (4 trebles)"},
    {"° Colpo: Terno ", "° Hit: Treble "},
    {"° Colpo: Quaterna ", "° Hit: Four-fold "},
    {"Conc. ", "Draw "},
    {" del ", " of "},
    {"Analisi rendimento", "Performance analysis"},
    {"Metodo: ", "Method: "},
    {" Concorso di partenza : ", " Starting draw : "},
    {" Ricerca eseguita sulle ultime : ", " Search run over the last : "},
    {" Estrazioni coinvolte nell'analisi: ", " Draws in the analysis: "},
    {" Formazioni in gioco : ", " Combinations in play : "},
    {"Doppio estratto - 1 Ambo secco - ", "Two singles - 1 straight double - "},
    {" Pronostico:", " Forecast:"},
    {"Casi Esaminati: ", "Cases checked: "},
    {" Risultati conseguiti :", " Results obtained :"},
    {" VINCITE: ", " WINS: "},
    {" Estratto: ", " Single   : "},
    {" Ambo    : ", " Double   : "},
    {" Terno   : ", " Treble   : "},
    {" Quaterna: ", " Four-fold: "},
    {" ESAME VINCITE:", " WINS IN DETAIL:"},
    {" Vincite al ", " Wins at "},
    {"° Colpo: ", "° Hit: "},
    {"  Tempo medio di attesa     : ", "  Average waiting time      : "},
    {"  Media vincite a previsione: ", "  Average wins per forecast: "},
    {"n.d.", "n/a"},
    {"Nessuna previsione disponibile...", "No forecast available..."},
    {"Zived Tarvel uno", "Zived Tarvel One"},
};

// Expected output with the first and third options off: the header, forecast and summary of
// ItalianReport in English, with no case lines and no fair-draw block.
const QStringList EnglishBriefReport{
    QStringLiteral("Method Zived Tarvel One"),
    QString(),
    QStringLiteral("Forecast made at the draw of 05/01/2024"),
    QString(),
    QStringLiteral("Play for at most 6 draws"),
    QString(),
    QStringLiteral("Numbers to play as singles: 16-32"),
    QStringLiteral("Straight double: 4-16"),
    QStringLiteral("Four numbers for double and up: 2-4-16-32"),
    QString(),
    QString(),
    QStringLiteral("--------------------------------------------------------"),
    QString(),
    QStringLiteral("Performance analysis"),
    QStringLiteral("Method: Zived Tarvel One"),
    QStringLiteral(" "),
    QStringLiteral(" Starting draw : 1  of 01/01/2024"),
    QStringLiteral(" Search run over the last : 5 draws"),
    QStringLiteral(" Draws in the analysis: 6"),
    QStringLiteral(" Combinations in play : Two singles - 1 straight double - Four numbers for "
                   "double and up: "),
    QStringLiteral(" Forecast:"),
    QStringLiteral("Numbers to play as singles: 16-32"),
    QStringLiteral("Straight double: 4-16"),
    QStringLiteral("Four numbers for double and up: 2-4-16-32"),
    QStringLiteral("Cases checked: 2"),
    QStringLiteral(" Results obtained :"),
    QStringLiteral(" WINS: 17"),
    QString(),
    QStringLiteral(" Single   : 5"),
    QStringLiteral(" Double   : 7"),
    QStringLiteral(" Treble   : 4"),
    QStringLiteral(" Four-fold: 1"),
    QString(),
    QStringLiteral(" WINS IN DETAIL:"),
    QStringLiteral(" Wins at 1° Hit: 2"),
    QStringLiteral(" Wins at 2° Hit: 0"),
    QStringLiteral(" Wins at 3° Hit: 14"),
    QStringLiteral(" Wins at 4° Hit: 0"),
    QStringLiteral(" Wins at 5° Hit: 1"),
    QStringLiteral(" Wins at 6° Hit: 0"),
    QString(),
    QStringLiteral("  Average waiting time      : 2,882"),
    QStringLiteral("  Average wins per forecast: 8,500"),
    QString(),
    QString(),
    QString(),
};

}  // namespace

class TestForecastMethod : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void firing_data() {
        QTest::addColumn<int>("method");
        QTest::addColumn<Six>("numbers");
        QTest::addColumn<bool>("fires");
        // Method 1 fires when three numbers at distinct positions sum to 32. Methods 2 and 3 use
        // 39 and 46 in these rows, for example 10 + 13 + 16 and 2 + 4 + 40.
        QTest::newRow("5+10+17 = 32") << 1 << Six{40, 5, 41, 10, 42, 17} << true;
        QTest::newRow("no three add to 32") << 1 << Six{1, 2, 3, 40, 41, 42} << false;
        // 8 + 8 + 16 would be 32: one position is never used twice.
        QTest::newRow("a number counts once") << 1 << Six{8, 16, 1, 2, 3, 41} << false;
        QTest::newRow("39 for method 2") << 2 << Six{10, 13, 16, 1, 2, 3} << true;
        QTest::newRow("32 is not method 2's") << 2 << Six{5, 10, 17, 40, 41, 42} << false;
        QTest::newRow("46 for method 3") << 3 << Six{1, 2, 3, 40, 4, 42} << true;
    }
    void firing() {
        QFETCH(int, method);
        QFETCH(Six, numbers);
        QFETCH(bool, fires);
        QCOMPARE(MethodFires(GetForecastMethod(method), numbers), fires);
    }

    // Scores one following draw against method 1's play: singles 16 and 32, ambo secco 4-16 and
    // quaterna 2-4-16-32. Each text is prefixed with the colpo passed to ForecastHitTexts, which
    // is 2 here.
    void scoring_data() {
        QTest::addColumn<Six>("numbers");
        QTest::addColumn<QList<int>>("wins");  // estratto, ambo, terno, quaterna
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("nothing") << Six{1, 3, 5, 7, 9, 11} << QList<int>{0, 0, 0, 0}
                                 << QStringList{};
        QTest::newRow("one estratto") << Six{1, 3, 16, 7, 9, 11} << QList<int>{1, 0, 0, 0}
                                      << QStringList{"2° Colpo: Ambata 16"};
        QTest::newRow("ambo on the quaterna only")
            << Six{1, 4, 5, 7, 2, 11} << QList<int>{0, 1, 0, 0}
            << QStringList{"2° Colpo: Ambo 4 2"};
        // 16 scores as a single, 4-16 as the ambo secco, and the same pair again as one ambo of
        // the quaterna, so the ambo count is 2.
        QTest::newRow("ambo secco and its ambo on the quaterna")
            << Six{16, 3, 5, 4, 9, 11} << QList<int>{1, 2, 0, 0}
            << QStringList{"2° Colpo: Ambata 16", "2° Colpo: Ambo Secco 4 16",
                           "2° Colpo: Ambo 16 4"};
        // Three of the quaterna give one single (32), three pairs and one triple. The numbers are
        // listed in the order the draw holds them.
        QTest::newRow("three of the quaterna, in the draw's order")
            << Six{32, 4, 5, 7, 2, 11} << QList<int>{1, 3, 1, 0}
            << QStringList{"2° Colpo: Ambata 32", "2° Colpo: Ambo 32 4 2 (3 ambi)",
                           "2° Colpo: Terno 32 4 2"};
        // The whole quaterna gives 2 singles, 1 + 6 = 7 ambi, 4 terni and 1 quaterna, 14 in all.
        // This is the figure draw 4 of SmallArchive adds at colpo 3.
        QTest::newRow("the whole quaterna: 14 wins")
            << Six{2, 4, 16, 32, 41, 42} << QList<int>{2, 7, 4, 1}
            << QStringList{"2° Colpo: Ambate 16 32", "2° Colpo: Ambo Secco 4 16",
                           "2° Colpo: Ambo 2 4 16 32 (6 ambi)",
                           "2° Colpo: Terno 2 4 16 32 (4 terni)", "2° Colpo: Quaterna (2 4 16 32)"};
    }
    void scoring() {
        QFETCH(Six, numbers);
        QFETCH(QList<int>, wins);
        QFETCH(QStringList, texts);
        const ForecastMethod& method = GetForecastMethod(1);
        const ForecastDrawScore score = ScoreFollowingDraw(method, numbers);
        // wins is indexed single, ambo, terno, quaterna. total must equal their sum, and hit must
        // be true exactly when some text is produced.
        QCOMPARE((QList<int>{score.wins.begin(), score.wins.end()}), wins);
        QCOMPARE(score.total, std::accumulate(wins.begin(), wins.end(), 0));
        QCOMPARE(score.hit, !texts.isEmpty());
        QCOMPARE(ForecastHitTexts(method, score, 2), texts);
    }

    void backtestCounts_data() {
        QTest::addColumn<AnalysisPeriod>("period");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<bool>("stopOnHit");
        QTest::addColumn<int>("cases");
        QTest::addColumn<int>("examined");
        QTest::addColumn<QList<int>>("byColpo");
        QTest::addColumn<QList<int>>("wins");
        // Examined draws are case 1's five following draws plus case 5's one, 6 in all.
        QTest::newRow("whole archive") << AnalysisPeriod{1, 6} << 5 << false << 2 << 6
                                       << QList<int>{2, 0, 14, 0, 1, 0} << QList<int>{5, 7, 4, 1};
        // Case 1 stops at colpo 1: the 14 wins of colpo 3 never count.
        QTest::newRow("stop on hit") << AnalysisPeriod{1, 6} << 5 << true << 2 << 2
                                     << QList<int>{2, 0, 0, 0, 0, 0} << QList<int>{2, 0, 0, 0};
        // Draw 5 at the period's end: its own case has no following draw,
        // and case 1 sees nothing past draw 5.
        QTest::newRow("chosen draw at the period's end")
            << AnalysisPeriod{1, 5} << 5 << false << 2 << 4 << QList<int>{1, 0, 14, 0, 0, 0}
            << QList<int>{3, 7, 4, 1};
        // From draw 2 on, draw 5 is the only firing draw in the period. Its one following draw,
        // draw 6, wins the 32.
        QTest::newRow("period after the first case")
            << AnalysisPeriod{2, 6} << 5 << false << 1 << 1 << QList<int>{1, 0, 0, 0, 0, 0}
            << QList<int>{1, 0, 0, 0};
    }
    void backtestCounts() {
        QFETCH(AnalysisPeriod, period);
        QFETCH(int, chosen);
        QFETCH(bool, stopOnHit);
        QFETCH(int, cases);
        QFETCH(int, examined);
        QFETCH(QList<int>, byColpo);
        QFETCH(QList<int>, wins);
        const ForecastBacktest backtest = RunForecastBacktest(
            SmallArchive(), period, 1, chosen, ForecastOptions{true, stopOnHit, true});
        QVERIFY(backtest.fires);
        QCOMPARE(backtest.cases, cases);
        QCOMPARE(backtest.examinedDraws, examined);
        QCOMPARE((QList<int>{backtest.byColpo.begin(), backtest.byColpo.end()}), byColpo);
        QCOMPARE((QList<int>{backtest.wins.begin(), backtest.wins.end()}), wins);
        QCOMPARE(backtest.total, std::accumulate(wins.begin(), wins.end(), 0));
    }

    void notFiring() {
        const DrawArchive archive = SmallArchive();
        const ForecastBacktest backtest =
            RunForecastBacktest(archive, {1, 6}, 1, 2, ForecastOptions{true, false, true});
        QVERIFY(!backtest.fires);
        QCOMPARE(backtest.cases, 0);
        // Without firing, the report is empty, NoForecastText supplies the fallback line, and the
        // JSON carries fires as false.
        QVERIFY(ForecastReport(archive, backtest, ForecastOptions{true, false, true}).isEmpty());
        QCOMPARE(NoForecastText(), QStringLiteral("Nessuna previsione disponibile..."));
        const QJsonObject json = QJsonDocument::fromJson(ForecastJson(archive, backtest)).object();
        QCOMPARE(json.value("fires"), QJsonValue(false));
    }

    void italianReport() {
        const DrawArchive archive = SmallArchive();
        const ForecastOptions options{true, false, true};
        const QStringList lines =
            ForecastReport(archive, RunForecastBacktest(archive, {1, 6}, 1, 5, options), options);
        QCOMPARE(lines, ItalianReport);
    }

    void englishBriefReport() {
        const DrawArchive archive = SmallArchive();
        const ForecastOptions options{false, false, false};
        test::StubTranslator english(EnglishTexts);
        // NoForecastText is read while the stub is installed. The stub is removed before the
        // comparisons, so a failing QCOMPARE returning early cannot skip the removal.
        QCoreApplication::installTranslator(&english);
        const QStringList lines =
            ForecastReport(archive, RunForecastBacktest(archive, {1, 6}, 1, 5, options), options);
        const QString none = NoForecastText();
        QCoreApplication::removeTranslator(&english);
        QCOMPARE(lines, EnglishBriefReport);
        QCOMPARE(none, QStringLiteral("No forecast available..."));
    }

    void briefReportIsTheFullOneWithoutCases() {
        const DrawArchive archive = SmallArchive();
        const auto report = [&archive](bool full) {
            const ForecastOptions options{full, false, false};
            return ForecastReport(archive, RunForecastBacktest(archive, {1, 6}, 1, 5, options),
                                  options);
        };
        // erase drops indices 10 to 21 of the full report: the blank after the forecast block,
        // both case blocks and the blank between them.
        QStringList withoutCases = report(true);
        // The case lines stand between the forecast block and the summary.
        withoutCases.erase(withoutCases.begin() + 10, withoutCases.begin() + 22);
        QCOMPARE(report(false), withoutCases);
    }

    void noWinShowsNoWaitingTime() {
        // Method 1 fires on draw 1; nothing after it holds 2, 4, 16 or 32.
        const DrawArchive archive = DailyDraws({{5, 10, 17, 20, 30, 40}, {1, 3, 5, 7, 9, 11}});
        const ForecastOptions options{true, false, false};
        const ForecastBacktest backtest = RunForecastBacktest(archive, {1, 2}, 1, 1, options);
        QCOMPARE(backtest.total, 0);
        // With no wins, averageWait stays empty. The report shows it as n.d. and the JSON as null,
        // while the per-forecast average reads 0,000.
        QVERIFY(!backtest.averageWait);
        const QStringList lines = ForecastReport(archive, backtest, options);
        QVERIFY(lines.contains(QStringLiteral("  Tempo medio di attesa     : n.d.")));
        QVERIFY(lines.contains(QStringLiteral("  Media vincite a previsione: 0,000")));
        const QJsonObject json = QJsonDocument::fromJson(ForecastJson(archive, backtest)).object();
        QVERIFY(json.value("averageWait").isNull());
    }

    void fairDrawAgainstClosedForms() {
        // qFuzzyCompare is relative and fails on zero, so every expected value must be nonzero;
        // all six here are positive.
        const FairChance chance = FairDrawChance(GetForecastMethod(1));
        const MethodOneFairDraw expected;
        QVERIFY(qFuzzyCompare(chance.winsPerDraw[ForecastEstratto], expected.estratto));
        QVERIFY(qFuzzyCompare(chance.winsPerDraw[ForecastAmbo], expected.ambo));
        QVERIFY(qFuzzyCompare(chance.winsPerDraw[ForecastTerno], expected.terno));
        QVERIFY(qFuzzyCompare(chance.winsPerDraw[ForecastQuaterna], expected.quaterna));
        QVERIFY(qFuzzyCompare(chance.totalPerDraw, expected.Total()));
        QVERIFY(qFuzzyCompare(chance.hitChancePerDraw, expected.hit));
    }

    void fairDrawOverTheBacktest_data() {
        QTest::addColumn<bool>("stopOnHit");
        QTest::addColumn<double>("weight");  // fair draws expected to be looked at
        // Chance that a fair draw brings no hit, about 0.7176.
        const double miss = 1 - MethodOneFairDraw().hit;
        // Case 1 has 5 following draws in the period, case 5 one.
        QTest::newRow("every draw") << false << 6.0;
        // With stop on hit, case 1's k-th following draw is looked at only if the earlier ones
        // missed: 1 + 0.718 + 0.515 + 0.370 + 0.265 ≈ 2.867. Case 5's single draw always counts,
        // so the weight is ≈ 3.867.
        QTest::newRow("stop on hit")
            << true << 1 + miss + miss * miss + std::pow(miss, 3) + std::pow(miss, 4) + 1;
    }
    void fairDrawOverTheBacktest() {
        QFETCH(bool, stopOnHit);
        QFETCH(double, weight);
        const DrawArchive archive = SmallArchive();
        const ForecastBacktest backtest =
            RunForecastBacktest(archive, {1, 6}, 1, 5, ForecastOptions{false, stopOnHit, true});
        const MethodOneFairDraw perDraw;
        QVERIFY(qFuzzyCompare(backtest.chance.expectedTotal, weight * perDraw.Total()));
        QVERIFY(qFuzzyCompare(backtest.chance.expectedWins[ForecastAmbo], weight * perDraw.ambo));
        // The per-forecast figure divides the period's expected total by the 2 cases.
        QVERIFY(qFuzzyCompare(backtest.chance.expectedPerForecast, weight * perDraw.Total() / 2));
        const QJsonObject json = QJsonDocument::fromJson(ForecastJson(archive, backtest)).object();
        QVERIFY(qFuzzyCompare(json.value("chancePerForecast").toDouble(),
                              weight * perDraw.Total() / 2));
    }

    void json() {
        const DrawArchive archive = SmallArchive();
        const ForecastBacktest backtest =
            RunForecastBacktest(archive, {1, 6}, 1, 5, ForecastOptions{true, false, true});
        const QJsonObject json = QJsonDocument::fromJson(ForecastJson(archive, backtest)).object();
        // The period back-tested, not the whole archive's.
        QCOMPARE(json.value("period").toObject(), PeriodJson(archive, {1, 6}));
        QCOMPARE(json.value("period").toObject().value("draws").toInt(), 6);
        QCOMPARE(json.value("fires"), QJsonValue(true));
        QCOMPARE(json.value("cases").toInt(), 2);
        QCOMPARE(json.value("wins").toObject(),
                 (QJsonObject{{"estratto", 5}, {"ambo", 7}, {"terno", 4}, {"quaterna", 1}}));
        QCOMPARE(json.value("byHit").toArray(), (QJsonArray{2, 0, 14, 0, 1, 0}));
        QCOMPARE(json.value("total").toInt(), 17);
        // The JSON keeps the full ratio 49/17, while the report rounds it to 2,882.
        QVERIFY(qFuzzyCompare(json.value("averageWait").toDouble(), 49.0 / 17));
        QCOMPARE(json.value("perForecast").toDouble(), 8.5);
    }
};

QTEST_GUILESS_MAIN(TestForecastMethod)
#include "tst_forecast_method.moc"
