/*
 * Tests the betting progression calculator, where ComputeProgression turns a ProgressionInput into
 * one row per draw, each with a stake that meets the profit target given what earlier draws cost.
 * Case holds the inputs as text and InputOf converts them with Money::Parse. StepByStep rebuilds
 * the rows the naive way with ComputeProgressionRow and MeetsTarget, so the faster search can be
 * checked against it row by row. The other tests pin down class sizes and combinations, input
 * ranges, unreachable targets, the stop callback, the overflow problem, and the printed text and
 * CSV.
 */
#include "forecast/betting_progression.h"
#include "support/test_support.h"

#include <QCoreApplication>
#include <QTest>

using namespace radar;

namespace {

Money M(const char* text) {
    // The parsed value is used directly, so every Case text must be a valid amount.
    return *Money::Parse(QString::fromLatin1(text));
}

// The defaults are the worked example: estratto on one number, one bill, 14 draws, stake and step
// 1, fixed profit 50, no withholding, odds 5. Data rows give all ten fields in declaration order,
// so reordering the fields would shift every row.
struct Case {
    ProgressionClass betClass = ProgressionClass::Estratto;
    int numbers = 1;
    int bills = 1;
    int draws = 14;
    const char* stake = "1";
    const char* step = "1";
    ProgressionTarget target = ProgressionTarget::FixedProfit;
    const char* required = "50";
    const char* withholding = "0";
    const char* odds = "5";
};

ProgressionInput InputOf(const Case& c) {
    ProgressionInput input;
    input.betClass = c.betClass;
    input.numbers = c.numbers;
    input.bills = c.bills;
    input.draws = c.draws;
    input.startStake = M(c.stake);
    input.step = M(c.step);
    input.target = c.target;
    (c.target == ProgressionTarget::FixedProfit ? input.requiredProfit : input.requiredPercent) =
        M(c.required);
    input.withholding = M(c.withholding);
    input.odds = M(c.odds);
    return input;
}

// The stake search done the plain way: one step at a time from the previous
// row's stake, with nothing skipped.
std::vector<ProgressionRow> StepByStep(ProgressionInput input) {
    // The cap covers all draws together, not each draw. Reaching it returns an empty result, which
    // jumpEqualsStepByStep then rejects by its size.
    constexpr qint64 MaxSteps = 20000000;
    // The count is raised to the class size first, as ComputeProgression's result shows in
    // classSizeAndCombinations, so both sides use the same combinations.
    input.numbers = ProgressionNumbers(input.betClass, input.numbers);
    const qint64 combinations = ProgressionCombinations(input.betClass, input.numbers);
    std::vector<ProgressionRow> rows;
    Money stake = input.startStake;
    Money total;
    qint64 steps = 0;
    for (int draw = 1; draw <= input.draws; ++draw) {
        // Each draw starts from the previous row's stake and total, so a stake never drops from
        // one row to the next.
        ProgressionRow row = ComputeProgressionRow(input, combinations, draw, stake, total);
        // Raises the stake by one step and recomputes the row until MeetsTarget holds.
        while (!MeetsTarget(input, row) && ++steps < MaxSteps) {
            stake = stake + input.step;
            row = ComputeProgressionRow(input, combinations, draw, stake, total);
        }
        if (steps >= MaxSteps) {
            return {};
        }
        rows.push_back(row);
        total = row.total;
    }
    return rows;
}

// The eight columns as plain text; the expected values show four decimals with a dot.
QStringList Plain(const ProgressionRow& row) {
    return {QString::number(row.draw), QString::number(row.bills), row.stake.PlainText(),
            row.total.PlainText(),     row.gross.PlainText(),      row.net.PlainText(),
            row.profit.PlainText(),    row.percent.PlainText()};
}

QList<QStringList> Plain(const std::vector<ProgressionRow>& rows) {
    QList<QStringList> texts;
    for (const ProgressionRow& row : rows) {
        texts << Plain(row);
    }
    return texts;
}

// The worked example: estratto on one number, odds 5, no withholding,
// stake and step 1, profit 50, over two draws.
Progression TwoDrawExample() {
    Case c;
    c.draws = 2;
    return ComputeProgression(InputOf(c));
}

// The credit text passed to ProgressionText, which prints it in a header line of the schedule.
const QString Credit = QStringLiteral("https://maker.example/");

}  // namespace

// Registers Case as a metatype so it can be a QTest data column.
Q_DECLARE_METATYPE(Case)

class TestBettingProgression : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void firstRowsOfFixedProfit();
    void classSizeAndCombinations_data();
    void classSizeAndCombinations();
    void percentTargetKeepsStartingStake();
    void roundingTiesToEvenInARow();
    void jumpEqualsStepByStep_data();
    void jumpEqualsStepByStep();
    void unreachableTargets_data();
    void unreachableTargets();
    void inputRanges_data();
    void inputRanges();
    void stopAndTooLarge();
    void textItalian();
    void textEnglish();
    void csvAndJson();
};

void TestBettingProgression::firstRowsOfFixedProfit() {
    // Row 1 needs 5s − s >= 50: s = 13. Row 2 from 13 needs 5s − (13 + s) >= 50:
    // s = 16, total 29, gross 80, profit 51, 51 × 100 / 29 = 175.86206...
    const Progression progression = TwoDrawExample();
    // Row 1 works out as gross 5 × 13 = 65, profit 65 − 13 = 52, and percent 52 × 100 / 13 = 400.
    // With no withholding, net equals gross.
    const QList<QStringList> expected{
        {"1", "1", "13.0000", "13.0000", "65.0000", "65.0000", "52.0000", "400.0000"},
        {"2", "1", "16.0000", "29.0000", "80.0000", "80.0000", "51.0000", "175.8621"}};
    QCOMPARE(Plain(progression.rows), expected);
    QVERIFY(!progression.stopped);
    QVERIFY(progression.problem.isEmpty());
}

void TestBettingProgression::classSizeAndCombinations_data() {
    QTest::addColumn<int>("betClass");
    QTest::addColumn<int>("numbers");
    QTest::addColumn<int>("raised");
    QTest::addColumn<qint64>("combinations");
    // The integers 1 to 5 are cast to ProgressionClass. A count below the class size is raised to
    // it (ambo 1 → 2, quaterna 2 → 4), and the combinations are n choose class size: 4 choose 2 =
    // 6, 5 choose 3 = 10, 10 choose 5 = 252.
    QTest::newRow("estratto 3") << 1 << 3 << 3 << qint64(3);
    QTest::newRow("ambo 1 raised") << 2 << 1 << 2 << qint64(1);
    QTest::newRow("ambo 4") << 2 << 4 << 4 << qint64(6);
    QTest::newRow("terno 5") << 3 << 5 << 5 << qint64(10);
    QTest::newRow("quaterna 2 raised") << 4 << 2 << 4 << qint64(1);
    QTest::newRow("quaterna 10") << 4 << 10 << 10 << qint64(210);
    QTest::newRow("cinquina 10") << 5 << 10 << 10 << qint64(252);
}

void TestBettingProgression::classSizeAndCombinations() {
    QFETCH(int, betClass);
    QFETCH(int, numbers);
    QFETCH(int, raised);
    QFETCH(qint64, combinations);
    const auto cls = static_cast<ProgressionClass>(betClass);
    QCOMPARE(ProgressionNumbers(cls, numbers), raised);
    QCOMPARE(ProgressionCombinations(cls, numbers), combinations);
    Case c;
    c.betClass = cls;
    c.numbers = numbers;
    c.draws = 1;
    c.odds = "44370";
    // The full computation must store the raised count and the same number of combinations in its
    // result.
    const Progression progression = ComputeProgression(InputOf(c));
    QCOMPARE(progression.input.numbers, raised);
    QCOMPARE(progression.combinations, combinations);
}

void TestBettingProgression::percentTargetKeepsStartingStake() {
    // (5s − s) × 100 / s = 400 >= 200 at any stake: row 1 keeps the start.
    Case c;
    c.target = ProgressionTarget::ProfitPercent;
    c.required = "200";
    c.stake = "7";
    c.draws = 1;
    const Progression progression = ComputeProgression(InputOf(c));
    QCOMPARE(progression.rows.size(), std::size_t(1));
    // A percentage target met at the start stake leaves the stake as it was.
    QCOMPARE(progression.rows[0].stake, M("7"));
    QCOMPARE(progression.rows[0].percent, M("400"));
}

void TestBettingProgression::roundingTiesToEvenInARow() {
    // Estratto on 3 numbers at stake 8: G = 40 / 3 → 13.3333, P = 5.3333,
    // P × 100 / 8 = 66.66625 exactly: a tie, kept at the even 66.6662 (half
    // up would give 66.6663).
    Case c;
    c.numbers = 3;
    c.stake = "8";
    c.target = ProgressionTarget::ProfitPercent;
    c.required = "50";
    c.draws = 1;
    const Progression progression = ComputeProgression(InputOf(c));
    QCOMPARE(progression.rows.size(), std::size_t(1));
    QCOMPARE(Plain(progression.rows[0]), QStringList({"1", "1", "8.0000", "8.0000", "13.3333",
                                                      "13.3333", "5.3333", "66.6662"}));
}

void TestBettingProgression::jumpEqualsStepByStep_data() {
    QTest::addColumn<Case>("input");
    const auto percent = ProgressionTarget::ProfitPercent;
    // The rows mix classes, bills, step sizes, withholding, fractional odds and both targets, so
    // ComputeProgression's search is compared with the plain one in many shapes.
    QTest::newRow("estratto profit 50") << Case{};
    QTest::newRow("estratto 3 step 7")
        << Case{ProgressionClass::Estratto, 3, 1, 8, "1", "7", {}, "100", "0", "5"};
    QTest::newRow("ambo withholding")
        << Case{ProgressionClass::Ambo, 4, 3, 10, "2", "1", {}, "1000", "12.5", "41"};
    QTest::newRow("odd odds") << Case{
        ProgressionClass::Estratto, 2, 1, 10, "3", "2", {}, "75", "7.5", "5.3333"};
    QTest::newRow("terno big step")
        << Case{ProgressionClass::Terno, 4, 100, 5, "1", "200", {}, "12345", "0.1", "459.1"};
    QTest::newRow("cinquina") << Case{
        ProgressionClass::Cinquina, 6, 5, 20, "1", "1", {}, "999999", "0", "44370"};
    QTest::newRow("percent 150") << Case{
        ProgressionClass::Estratto, 1, 1, 14, "1", "1", percent, "150", "6", "5"};
    QTest::newRow("percent near limit")
        << Case{ProgressionClass::Estratto, 1, 1, 3, "1", "200", percent, "399.9", "0", "5"};
    QTest::newRow("percent fractional")
        << Case{ProgressionClass::Ambo, 3, 2, 12, "1.5", "1", percent, "33.3", "3.3", "41"};
}

void TestBettingProgression::jumpEqualsStepByStep() {
    QFETCH(Case, input);
    const ProgressionInput in = InputOf(input);
    // Both preconditions are asserted first, so any mismatch below can only come from the search
    // itself.
    QVERIFY(ProgressionInputProblem(in).isEmpty());
    QVERIFY(UnreachableTargetReason(in).isEmpty());
    const std::vector<ProgressionRow> plain = StepByStep(in);
    // A plain result shorter than in.draws would mean StepByStep hit its cap.
    QCOMPARE(int(plain.size()), in.draws);
    const Progression progression = ComputeProgression(in);
    QVERIFY2(progression.problem.isEmpty(), qPrintable(progression.problem));
    // The rows are compared as text, so every value must agree to all four decimals.
    QCOMPARE(Plain(progression.rows), Plain(plain));
}

void TestBettingProgression::unreachableTargets_data() {
    QTest::addColumn<Case>("input");
    QTest::addColumn<bool>("unreachable");
    const auto percent = ProgressionTarget::ProfitPercent;
    // Net win per unit of stake: 5 / C × (1 − r / 100), against B.
    QTest::newRow("net below bills")
        << Case{ProgressionClass::Estratto, 10, 1, 14, "1", "1", {}, "50", "0", "5"} << true;
    QTest::newRow("net equal to bills")
        << Case{ProgressionClass::Estratto, 5, 1, 14, "1", "1", {}, "50", "0", "5"} << true;
    QTest::newRow("net just above bills")
        << Case{ProgressionClass::Estratto, 4, 1, 14, "1", "1", {}, "50", "0", "5"} << false;
    // A win of 5 per unit against 5 bills is equal, so the target is unreachable.
    QTest::newRow("withholding eats the margin")
        << Case{ProgressionClass::Estratto, 1, 5, 14, "1", "1", {}, "50", "0", "5"} << true;
    // Zero odds win nothing at any stake.
    QTest::newRow("no odds") << Case{ProgressionClass::Ambo, 2, 1, 1, "1", "1", {}, "1", "0", "0"}
                             << true;
    // The percentage tends to (5 × (1 − r/100) − 1) × 100: 400 without withholding.
    QTest::newRow("percent at the limit")
        << Case{ProgressionClass::Estratto, 1, 1, 2, "1", "1", percent, "400", "0", "5"} << true;
    QTest::newRow("percent at the limit, one draw")
        << Case{ProgressionClass::Estratto, 1, 1, 1, "1", "1", percent, "400", "0", "5"} << false;
    QTest::newRow("percent below the limit")
        << Case{ProgressionClass::Estratto, 1, 1, 3, "1", "1", percent, "399", "0", "5"} << false;
    // With 20% withheld the limit is (5 × 0.8 − 1) × 100 = 300, so a target of 300 over 14 draws
    // is unreachable.
    QTest::newRow("percent with withholding")
        << Case{ProgressionClass::Estratto, 1, 1, 14, "1", "1", percent, "300", "20", "5"} << true;
    QTest::newRow("percent above the limit, one draw")
        << Case{ProgressionClass::Estratto, 1, 1, 1, "1", "1", percent, "401", "0", "5"} << true;
}

void TestBettingProgression::unreachableTargets() {
    QFETCH(Case, input);
    QFETCH(bool, unreachable);
    const QString reason = UnreachableTargetReason(InputOf(input));
    QCOMPARE(!reason.isEmpty(), unreachable);
    if (!unreachable) {
        // Reachable targets do end, row by row.
        const Progression progression = ComputeProgression(InputOf(input));
        QCOMPARE(int(progression.rows.size()), input.draws);
    }
}

void TestBettingProgression::inputRanges_data() {
    QTest::addColumn<Case>("input");
    QTest::addColumn<bool>("valid");
    const auto percent = ProgressionTarget::ProfitPercent;
    QTest::newRow("defaults") << Case{} << true;
    // Each invalid row puts one field just outside what the code accepts: more than 10 numbers,
    // 2000 bills or 250 draws, a stake below 1, a step above 200, zero profit, a percentage of
    // 1000000, or withholding above 100. The last row shows the upper ends themselves are valid.
    QTest::newRow("eleven numbers")
        << Case{ProgressionClass::Estratto, 11, 1, 14, "1", "1", {}, "50", "0", "5"} << false;
    QTest::newRow("2001 bills")
        << Case{ProgressionClass::Estratto, 1, 2001, 14, "1", "1", {}, "50", "0", "5"} << false;
    QTest::newRow("251 draws")
        << Case{ProgressionClass::Estratto, 1, 1, 251, "1", "1", {}, "50", "0", "5"} << false;
    QTest::newRow("stake below 1")
        << Case{ProgressionClass::Estratto, 1, 1, 14, "0.5", "1", {}, "50", "0", "5"} << false;
    QTest::newRow("step 201")
        << Case{ProgressionClass::Estratto, 1, 1, 14, "1", "201", {}, "50", "0", "5"} << false;
    QTest::newRow("profit 0")
        << Case{ProgressionClass::Estratto, 1, 1, 14, "1", "1", {}, "0", "0", "5"} << false;
    QTest::newRow("percent 1000000")
        << Case{ProgressionClass::Estratto, 1, 1, 14, "1", "1", percent, "1000000", "0", "5"}
        << false;
    QTest::newRow("withholding 100.1")
        << Case{ProgressionClass::Estratto, 1, 1, 14, "1", "1", {}, "50", "100.1", "5"} << false;
    QTest::newRow("highest values") << Case{ProgressionClass::Cinquina,
                                            10,
                                            2000,
                                            250,
                                            "200",
                                            "200",
                                            {},
                                            "999999999",
                                            "100",
                                            "1000000"}
                                    << true;
}

void TestBettingProgression::inputRanges() {
    QFETCH(Case, input);
    QFETCH(bool, valid);
    QCOMPARE(ProgressionInputProblem(InputOf(input)).isEmpty(), valid);
}

void TestBettingProgression::stopAndTooLarge() {
    Case c;
    QList<int> asked;
    // The callback receives the number of rows finished and returns whether to go on. Returning
    // false after the third row ends the computation.
    const Progression stopped = ComputeProgression(InputOf(c), [&asked](int rowsDone) {
        asked << rowsDone;
        return rowsDone < 3;
    });
    QCOMPARE(asked, QList<int>({1, 2, 3}));
    QVERIFY(stopped.stopped);
    // A stopped progression keeps no partial rows.
    QVERIFY(stopped.rows.empty());

    // Net 1.25 per unit against 1: every draw multiplies the total by five,
    // beyond 10^24 long before the 250th draw.
    c.numbers = 4;
    c.draws = 250;
    c.required = "999999999";
    const Progression huge = ComputeProgression(InputOf(c));
    // Growth past the limit is reported through problem, with no rows, and is not counted as a
    // stop.
    QVERIFY(!huge.problem.isEmpty());
    QVERIFY(huge.rows.empty());
    QVERIFY(!huge.stopped);
}

void TestBettingProgression::textItalian() {
    // The text is Italian, with comma decimals, two places and right-aligned fixed-width columns,
    // over the same two rows as TwoDrawExample.
    const QStringList expected{
        "Stampa prospetto di progressione a quota fissa (Vincita 50 Euro)",
        "Calcolo per gioco di estratto. 1 numero per schedina",
        "Importo giocata: 1   Giocata minima: 1",
        "Percentuale ritenuta: 0%",
        "Elaborato con VelmoraLotto Zived (https://maker.example/)",
        "",
        "Progressivo    Numero        Giocata         Totale        Vincita        Vincita"
        "       Utile       Utile",
        " Estrazione  Bollette        Singola        Giocato          Lorda          Netta"
        "       Fisso       %",
        "",
        "          1         1          13,00          13,00          65,00          65,00"
        "       52,00      400,00",
        "          2         1          16,00          29,00          80,00          80,00"
        "       51,00      175,86"};
    QCOMPARE(ProgressionText(TwoDrawExample(), Credit), expected);
}

void TestBettingProgression::textEnglish() {
    // Maps each Italian source string the text uses to English. It is installed on the application
    // so the translations in ProgressionText go through it.
    test::StubTranslator english({{"Stampa prospetto di progressione a percentuale fissa (Vincita ",
                                   "Progression schedule for a fixed percentage (win "},
                                  {"Calcolo per gioco di ", "Calculation for bets of "},
                                  {"cinquina. ", "five-fold. "},
                                  {" numeri per schedina", " numbers per ticket"},
                                  {"Importo giocata: ", "Stake: "},
                                  {"Giocata minima: ", "Minimum stake: "},
                                  {"Percentuale ritenuta: ", "Withholding percentage: "},
                                  {"Progressivo", "Progressive"},
                                  {"Numero", "Number"},
                                  {"Giocata", "Play"},
                                  {"Totale", "Total"},
                                  {"Vincita", "Winning"},
                                  {"Utile", "Profit"},
                                  {"Estrazione", "Draw"},
                                  {"Bollette", "Slips"},
                                  {"Singola", "Single"},
                                  {"Giocato", "Played"},
                                  {"Lorda", "Gross"},
                                  {"Netta", "Net"},
                                  {"Fisso", "Fixed"},
                                  {"Elaborato con VelmoraLotto Zived (%1)",
                                   "Made with VelmoraLotto Zived (%1)"}});
    QCoreApplication::installTranslator(&english);
    // Cinquina on 5 numbers (C = 1) at odds 44370, withholding 7.5, 2,000
    // bills at 1.5: G = 66555, r × G / 100 = 4991.625, R = 61563.375, T = 3000,
    // P = 58563.375, % = 1952.1125; the two-decimal ties of R and P go to the
    // even ...,38.
    const Case c{ProgressionClass::Cinquina,       5,   2000,  1,      "1.5", "0.5",
                 ProgressionTarget::ProfitPercent, "1", "7.5", "44370"};
    const QStringList lines = ProgressionText(ComputeProgression(InputOf(c)), Credit);
    // Removed right after, so later tests see the untranslated text.
    QCoreApplication::removeTranslator(&english);
    // Only the words change. Amounts keep comma decimals and dot thousands separators, such as
    // 2.000 and 3.000,00.
    const QStringList expected{
        "Progression schedule for a fixed percentage (win 1%)",
        "Calculation for bets of five-fold. 5 numbers per ticket",
        "Stake: 1,5   Minimum stake: 0,5",
        "Withholding percentage: 7,5%",
        "Made with VelmoraLotto Zived (https://maker.example/)",
        "",
        "Progressive    Number           Play          Total        Winning        Winning"
        "      Profit      Profit",
        "       Draw     Slips         Single         Played          Gross            Net"
        "       Fixed       %",
        "",
        "          1     2.000           1,50       3.000,00      66.555,00      61.563,38"
        "   58.563,38    1.952,11"};
    QCOMPARE(lines, expected);
}

void TestBettingProgression::csvAndJson() {
    const Progression progression = TwoDrawExample();
    // The CSV has a header line, dot decimals with four places and a newline after each row,
    // carrying the same values as Plain.
    QCOMPARE(ProgressionCsv(progression),
             QByteArray("draw,bills,stake,total,gross,net,profit,percent\n"
                        "1,1,13.0000,13.0000,65.0000,65.0000,52.0000,400.0000\n"
                        "2,1,16.0000,29.0000,80.0000,80.0000,51.0000,175.8621\n"));
}

QTEST_GUILESS_MAIN(TestBettingProgression)
#include "tst_betting_progression.moc"
