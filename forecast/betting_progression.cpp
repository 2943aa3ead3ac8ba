/*
 * Builds a betting progression: for each draw it finds the smallest stake on the step grid,
 * starting from the previous draw's stake, whose row reaches a fixed profit or a profit
 * percentage. It then renders the rows as a fixed-width text report, CSV, JSON and grid rows.
 * Amounts are Money values counted in ten-thousandths. Exact Int128 formulas (SlopeOf,
 * FixedProfitStart, PercentStart) jump the search to the first stake that could meet the target,
 * so it does not step up from the start one stake at a time. ComputeProgressionRow does the
 * rounded per-row arithmetic that MeetsTarget finally judges, and ProgressionInputProblem holds
 * the input ranges, including the odds bound that keeps those products within 128 bits. A stop
 * request or a problem text clears every row gathered so far.
 */
#include "betting_progression.h"

#include "core/settings.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <array>

namespace radar {

namespace {

// One whole currency unit in Money units. UnitsPerWhole × PercentScale = 10^10 is the factor in
// SlopeOf's K.
constexpr qint64 UnitsPerWhole = 10000;
// Ten-thousandths of a percent in one whole: r / 100 = r_u / 10^6.
constexpr Int128 PercentScale = 1000000;
// 10^24 currency units, as ten-thousandths.
constexpr Int128 AmountLimitUnits = [] {
    // Starts from one whole in units and multiplies by ten once per step of
    // ProgressionAmountLimitExponent, all at compile time.
    Int128 limit = UnitsPerWhole;
    for (qint64 i = 0; i < ProgressionAmountLimitExponent; ++i) {
        limit *= 10;
    }
    return limit;
}();
// |P computed − P exact| < 1.505 ten-thousandths (the roundings of G, then of
// r × G and its hundredth); a stake whose exact profit is at least this far
// below the target can never meet it.
constexpr Int128 ProfitMargin = 2;
// The same error carried into the percentage, times its total T_u.
constexpr Int128 PercentNoise = 2000000;
// Odds above this could make a product of the row leave 128 bits.
constexpr qint64 LargestOdds = 1000000;
// Within a long stake search, how often the caller is asked whether to go on.
constexpr qint64 StepsPerCheck = 1 << 16;
// Input bounds that ProgressionInputProblem checks, in whole numbers, amounts or percent; both
// ends are allowed.
constexpr int MaxNumbers = 10;
constexpr int MaxBills = 2000;
constexpr int MaxStake = 200;
constexpr qint64 MaxProfit = 999999999;
constexpr qint64 MaxPercent = 999999;

// The program writes "," before decimals and "." between thousands.
constexpr char DecimalSeparator = ',';
constexpr char GroupSeparator = '.';

// Always two decimals with the program's separators; used for every amount column and for the
// limit percentage in messages.
QString AmountText(Money amount) {
    return amount.GroupedText(2, QLatin1Char(DecimalSeparator), QLatin1Char(GroupSeparator));
}

// Used in the title and parameter lines of the text report, where ShortText's own digit count
// applies instead of a fixed two decimals.
QString ShortNumber(Money amount) {
    return amount.ShortText(QLatin1Char(DecimalSeparator));
}

// The exact profit of a stake s (in ten-thousandths) is s × D / K − T_before:
// K = 10^10 × C, D = O_u × (10^6 − r_u) − K × B.
struct ExactSlope {
    // Numerator of the profit gained per stake unit; it can be zero or negative when the odds do
    // not cover the bills.
    Int128 d = 0;
    // Denominator, always positive for a positive number of combinations.
    Int128 k = 0;
};

// Example: estratto (C = 1), odds 10 (O_u = 100000), no withholding, 2 bills. Then K = 10^10 and D
// = 100000 × 10^6 − 2 × 10^10 = 8 × 10^10, so each whole of stake earns D / K = 8: a gross of 10
// less 2 bills.
ExactSlope SlopeOf(const ProgressionInput& input, qint64 combinations) {
    ExactSlope slope;
    // Built as Int128 from the start, so the products in d and in the percentage formulas are all
    // 128-bit.
    slope.k = Int128(10000000000LL) * combinations;
    slope.d =
        input.odds.Units() * (PercentScale - input.withholding.Units()) - slope.k * input.bills;
    return slope;
}

// E = 10^6 × D − X_u × B × K: positive when the profit percentage tends to a
// limit above the percentage X (in ten-thousandths).
Int128 PercentSlope(const ExactSlope& slope, Int128 percentUnits, int bills) {
    // Continuing SlopeOf's example with X = 300% (X_u = 3,000,000): 10^6 × 8 × 10^10 − 3 × 10^6 ×
    // 2 × 10^10 = 2 × 10^16 > 0, since the percentage tends to D / (K × B) = 400%.
    return PercentScale * slope.d - percentUnits * bills * slope.k;
}

// The smallest stake s0 + j × step (j >= 0) not below `lowest`.
Int128 FirstStakeFrom(Int128 lowest, Int128 start, Int128 step) {
    // The grid is anchored at the current stake, so a search never starts below it.
    if (lowest <= start) {
        return start;
    }
    // Past the amount limit no rounding is needed: FindRow's first check then ends the search as
    // TooLarge.
    if (lowest > AmountLimitUnits) {
        return lowest;
    }
    // Ceiling division onto the grid. Example: start 10000, step 5000, lowest 26000 gives (16000 +
    // 4999) / 5000 = 4 steps, so the stake is 30000.
    const Int128 steps = (lowest - start + step - 1) / step;
    return start + steps * step;
}

// Where the stake search of a fixed profit may start: every stake below has
// an exact profit more than any rounding below the target.
std::optional<Int128> FixedProfitStart(const ProgressionInput& input, const ExactSlope& slope,
                                       Int128 start, Int128 totalBefore) {
    // The stake must make s × D / K at least required − margin + T_before. Example: required 100
    // (1,000,000 units) and T_before 0 give needed = 999998.
    const Int128 needed = input.requiredProfit.Units() - ProfitMargin + totalBefore;
    // No stake from the start up can be ruled out, so the search begins at the current stake.
    if (needed <= 0) {
        return start;
    }
    // With a profit that does not grow with the stake and a positive need, no stake can ever meet
    // the target.
    if (slope.d <= 0) {
        return std::nullopt;
    }
    // The smallest s with s × D ≥ K × needed. In the example above, 10^10 × 999998 / (8 × 10^10) =
    // 124999.75, rounded up to 125000 units, a stake of 12.5.
    const std::optional<Int128> lowest = ProductQuotientCeiling(
        static_cast<UInt128>(slope.k), static_cast<UInt128>(needed), static_cast<UInt128>(slope.d));
    // When ProductQuotientCeiling gives no value, the start is put just past AmountLimitUnits so
    // that FindRow reports TooLarge.
    return lowest ? FirstStakeFrom(*lowest, start, input.step.Units()) : AmountLimitUnits + 1;
}

// The same for a profit percentage. The percentage shown is v = 10^6 × P / T
// (in ten-thousandths) rounded, so it can reach X only when v >= X − 1/2; and
// v differs from its exact value by less than PercentNoise / T_u. A stake whose
// exact v lies below X − 1/2 − PercentNoise / T_u can never meet it. Doubled,
// so that the half stays whole, and multiplied by K and T:
//   s × E2 >= K × (T_before × (2×10^6 + 2X − 1) − 2 × PercentNoise),
//   E2 = 2×10^6 × D − (2X − 1) × B × K.
std::optional<Int128> PercentStart(const ProgressionInput& input, const ExactSlope& slope,
                                   Int128 start, Int128 totalBefore) {
    // 2X − 1 is the target less a half, doubled so that it stays a whole number.
    const Int128 twiceTarget = 2 * input.requiredPercent.Units() - 1;
    const Int128 e2 = 2 * PercentScale * slope.d - twiceTarget * input.bills * slope.k;
    // Taken as unsigned, which relies on totalBefore not being negative. On the first draw it is
    // zero, so scaled is zero.
    const auto scaled =
        static_cast<UInt128>(totalBefore) * static_cast<UInt128>(2 * PercentScale + twiceTarget);
    const auto noise = static_cast<UInt128>(2 * PercentNoise);
    // The right-hand side is not positive, so any stake passes the bound and the search starts at
    // the current stake. This covers every first draw.
    if (scaled <= noise) {
        return start;
    }
    // A percentage whose doubled slope is not positive can never rise to the bound from a positive
    // one.
    if (e2 <= 0) {
        return std::nullopt;
    }
    // The smallest s with s × E2 ≥ K × (scaled − noise), rounded up and then moved onto the stake
    // grid.
    const std::optional<Int128> lowest = ProductQuotientCeiling(
        static_cast<UInt128>(slope.k), scaled - noise, static_cast<UInt128>(e2));
    return lowest ? FirstStakeFrom(*lowest, start, input.step.Units()) : AmountLimitUnits + 1;
}

// Net is not checked: it is gross less a withholding between 0 and 100%. Percent is a ratio, not
// an amount.
bool TooLarge(const ProgressionRow& row) {
    const auto beyond = [](Money amount) {
        return amount.Units() > AmountLimitUnits || amount.Units() < -AmountLimitUnits;
    };
    return beyond(row.stake) || beyond(row.total) || beyond(row.gross) || beyond(row.profit);
}

QString TooLargeText() {
    return QCoreApplication::translate(
        "BettingProgression",
        "Importi troppo grandi: per raggiungere l'obiettivo gli importi della progressione "
        "supererebbero 10^24.");
}

// Found leaves the matching row set. Stopped means keepGoing refused, TooLarge means the amounts
// passed the limit, and Never means no stake can reach the target.
enum class SearchEnd { Found, Stopped, TooLarge, Never };

// One draw's row: the smallest stake from `start` up, by the step, that meets
// the target.
SearchEnd FindRow(const ProgressionInput& input, qint64 combinations, const ExactSlope& slope,
                  int draw, Money start, Money totalBefore,
                  const std::function<bool(int)>& keepGoing, ProgressionRow& row) {
    // The start functions only rule out stakes that cannot meet the target. Every candidate from
    // here on is still judged by MeetsTarget on the rounded row.
    const std::optional<Int128> first =
        input.target == ProgressionTarget::FixedProfit
            ? FixedProfitStart(input, slope, start.Units(), totalBefore.Units())
            : PercentStart(input, slope, start.Units(), totalBefore.Units());
    // No start value means the algebra proved the target unreachable for this draw.
    if (!first) {
        return SearchEnd::Never;
    }
    // A percentage whose limit is not above the target is met at the start or
    // never (raising the stake only brings it nearer to the limit).
    const bool startOnly = input.target == ProgressionTarget::ProfitPercent &&
                           PercentSlope(slope, input.requiredPercent.Units(), input.bills) <= 0;
    Money stake = Money::FromUnits(*first);
    // steps counts the stakes tried in this draw, starting at one, for the periodic keepGoing
    // check.
    for (qint64 steps = 1;; ++steps) {
        // Checked before the row is computed, so the AmountLimitUnits + 1 start given by an
        // unbounded search ends here.
        if (stake.Units() > AmountLimitUnits) {
            return SearchEnd::TooLarge;
        }
        // Overwritten on each try: on Found it holds the matching row, and on other ends the last
        // row tried.
        row = ComputeProgressionRow(input, combinations, draw, stake, totalBefore);
        if (TooLarge(row)) {
            return SearchEnd::TooLarge;
        }
        if (MeetsTarget(input, row)) {
            return SearchEnd::Found;
        }
        // Only the first candidate is tried when the percentage limit is not above the target.
        if (startOnly) {
            return SearchEnd::Never;
        }
        stake = stake + input.step;
        // Asks every 65536 stakes and passes draw − 1, the number of rows already completed.
        // Without a callback the search runs on.
        if (steps % StepsPerCheck == 0 && keepGoing && !keepGoing(draw - 1)) {
            return SearchEnd::Stopped;
        }
    }
}

QString RangeProblem(const QString& name, const QString& low, const QString& high) {
    return QCoreApplication::translate("BettingProgression", "%1 deve essere fra %2 e %3.")
        .arg(name, low, high);
}

// Money comparison with both ends included, so fractions count: a stake of 0.5 fails the 1 to 200
// range, and 200 passes.
bool Within(Money value, qint64 low, qint64 high) {
    return value >= Money::FromInt(low) && value <= Money::FromInt(high);
}

// Right-justifies the text to the width. A longer text is not cut and pushes the following columns
// right.
QString Field(const QString& text, int width) {
    return text.rightJustified(width, QLatin1Char(' '));
}

// Column widths in the order of ProgressionTableTexts: draw, bills, stake, total, gross, net,
// profit, percent.
constexpr std::array<int, 8> ColumnWidths{11, 10, 15, 15, 15, 15, 12, 12};
// Only the second heading line's "%" uses this narrower width. Rows keep 12 for the last column.
constexpr int PercentHeadingWidth = 8;

// The trailing ". " belongs to each word, so the sentence in ProgressionText reads on after it.
QString ClassWord(ProgressionClass betClass) {
    switch (betClass) {
        case ProgressionClass::Estratto:
            return QCoreApplication::translate("ProgressionText", "estratto. ");
        case ProgressionClass::Ambo:
            return QCoreApplication::translate("ProgressionText", "ambo. ");
        case ProgressionClass::Terno:
            return QCoreApplication::translate("ProgressionText", "terno. ");
        case ProgressionClass::Quaterna:
            return QCoreApplication::translate("ProgressionText", "quaterna. ");
        case ProgressionClass::Cinquina:
            break;
    }
    return QCoreApplication::translate("ProgressionText", "cinquina. ");
}

// The profit target is shown in Euro, the percentage target with a "%" sign.
QString TitleLine(const ProgressionInput& input) {
    if (input.target == ProgressionTarget::FixedProfit) {
        return QCoreApplication::translate(
                   "ProgressionText", "Stampa prospetto di progressione a quota fissa (Vincita ") +
               ShortNumber(input.requiredProfit) +
               QCoreApplication::translate("ProgressionText", " Euro)");
    }
    return QCoreApplication::translate(
               "ProgressionText",
               "Stampa prospetto di progressione a percentuale fissa (Vincita ") +
           ShortNumber(input.requiredPercent) + QStringLiteral("%)");
}

// The lambda translates at run time. QT_TRANSLATE_NOOP only marks each literal so that it can be
// extracted under the same context.
QStringList HeadingLines() {
    const auto word = [](const char* text) {
        return QCoreApplication::translate("ProgressionText", text);
    };
    const std::array<QString, 8> first{word(QT_TRANSLATE_NOOP("ProgressionText", "Progressivo")),
                                       word(QT_TRANSLATE_NOOP("ProgressionText", "Numero")),
                                       word(QT_TRANSLATE_NOOP("ProgressionText", "Giocata")),
                                       word(QT_TRANSLATE_NOOP("ProgressionText", "Totale")),
                                       word(QT_TRANSLATE_NOOP("ProgressionText", "Vincita")),
                                       word(QT_TRANSLATE_NOOP("ProgressionText", "Vincita")),
                                       word(QT_TRANSLATE_NOOP("ProgressionText", "Utile")),
                                       word(QT_TRANSLATE_NOOP("ProgressionText", "Utile"))};
    const std::array<QString, 8> second{word(QT_TRANSLATE_NOOP("ProgressionText", "Estrazione")),
                                        word(QT_TRANSLATE_NOOP("ProgressionText", "Bollette")),
                                        word(QT_TRANSLATE_NOOP("ProgressionText", "Singola")),
                                        word(QT_TRANSLATE_NOOP("ProgressionText", "Giocato")),
                                        word(QT_TRANSLATE_NOOP("ProgressionText", "Lorda")),
                                        word(QT_TRANSLATE_NOOP("ProgressionText", "Netta")),
                                        word(QT_TRANSLATE_NOOP("ProgressionText", "Fisso")),
                                        QStringLiteral("%")};
    QString line1, line2;
    for (std::size_t c = 0; c < ColumnWidths.size(); ++c) {
        line1 += Field(first[c], ColumnWidths[c]);
        const bool last = c + 1 == ColumnWidths.size();
        // The second line's last heading uses PercentHeadingWidth, so that line is four characters
        // shorter than the rows.
        line2 += Field(second[c], last ? PercentHeadingWidth : ColumnWidths[c]);
    }
    return {line1, line2};
}

// Stops at eight columns or at the end of texts, whichever comes first. Fewer texts give a shorter
// line.
QString RowLine(const QStringList& texts) {
    QString line;
    for (std::size_t c = 0; c < ColumnWidths.size() && qsizetype(c) < texts.size(); ++c) {
        line += Field(texts.at(qsizetype(c)), ColumnWidths[c]);
    }
    return line;
}

// Indexed by enum value minus one (Estratto = 1 through Cinquina = 5), as the two functions below
// rely on.
constexpr std::array<const char*, 5> ClassNames{"estratto", "ambo", "terno", "quaterna",
                                                "cinquina"};

}  // namespace

// Expects a class from Estratto to Cinquina, whose value minus one picks the name.
QString ProgressionClassName(ProgressionClass betClass) {
    return QLatin1String(ClassNames[static_cast<std::size_t>(static_cast<int>(betClass) - 1)]);
}

// Exact, case-sensitive match against the lowercase names. The index plus one turns back into the
// enum value, and any other text gives nullopt.
std::optional<ProgressionClass> ProgressionClassFromName(const QString& name) {
    for (std::size_t c = 0; c < ClassNames.size(); ++c) {
        if (name == QLatin1String(ClassNames[c])) {
            return static_cast<ProgressionClass>(int(c) + 1);
        }
    }
    return std::nullopt;
}

// The odds come as doubles and are turned into Money by FromDouble, in the same class order as
// ClassNames.
Money ClassOdds(const PayoutOdds& odds, ProgressionClass betClass) {
    const std::array<double, 5> byClass{odds.Estratto, odds.Ambo, odds.Terno, odds.Quaterna,
                                        odds.Cinquina};
    return Money::FromDouble(byClass[static_cast<std::size_t>(betClass) - 1]);
}

// Returns the first failing check in the order below as a translated message, or an empty string
// when every field is in range.
QString ProgressionInputProblem(const ProgressionInput& input) {
    const auto whole = [](qint64 value) { return QString::number(value); };
    // Compared as a plain int so that a value outside the enum's named classes is caught.
    const int cls = static_cast<int>(input.betClass);
    if (cls < static_cast<int>(ProgressionClass::Estratto) ||
        cls > static_cast<int>(ProgressionClass::Cinquina)) {
        return QCoreApplication::translate("BettingProgression", "Sorte di gioco sconosciuta.");
    }
    if (input.numbers < 1 || input.numbers > MaxNumbers) {
        return RangeProblem(QCoreApplication::translate("BettingProgression", "Numeri per giocata"),
                            whole(1), whole(MaxNumbers));
    }
    if (input.bills < 1 || input.bills > MaxBills) {
        return RangeProblem(QCoreApplication::translate("BettingProgression", "Numero giocate"),
                            whole(1), whole(MaxBills));
    }
    if (input.draws < 1 || input.draws > MaxProgressionRows) {
        return RangeProblem(QCoreApplication::translate("BettingProgression", "Numero Estrazioni"),
                            whole(1), whole(MaxProgressionRows));
    }
    if (!Within(input.startStake, 1, MaxStake)) {
        return RangeProblem(QCoreApplication::translate("BettingProgression", "Importo giocata"),
                            whole(1), whole(MaxStake));
    }
    if (!Within(input.step, 1, MaxStake)) {
        return RangeProblem(QCoreApplication::translate("BettingProgression", "Giocata minima"),
                            whole(1), whole(MaxStake));
    }
    // Only the field of the chosen target is checked; the other one may hold anything.
    if (input.target == ProgressionTarget::FixedProfit &&
        !Within(input.requiredProfit, 1, MaxProfit)) {
        return RangeProblem(QCoreApplication::translate("BettingProgression", "Utile minimo"),
                            whole(1), whole(MaxProfit));
    }
    if (input.target == ProgressionTarget::ProfitPercent &&
        !Within(input.requiredPercent, 1, MaxPercent)) {
        return RangeProblem(QCoreApplication::translate("BettingProgression", "% minima"), whole(1),
                            whole(MaxPercent));
    }
    if (!Within(input.withholding, 0, 100)) {
        return RangeProblem(QCoreApplication::translate("BettingProgression", "% ritenuta"),
                            whole(0), whole(100));
    }
    // Odds of zero are accepted. The slope's D is then negative and the target is reported as
    // unreachable.
    if (!Within(input.odds, 0, LargestOdds)) {
        return RangeProblem(QCoreApplication::translate("BettingProgression", "Quota di vincita"),
                            whole(0), whole(LargestOdds));
    }
    return {};
}

// A class needs at least as many numbers as its size: a terno with 1 number is played as 3.
int ProgressionNumbers(ProgressionClass betClass, int numbers) {
    return std::max(numbers, static_cast<int>(betClass));
}

qint64 ProgressionCombinations(ProgressionClass betClass, int numbers) {
    const int k = ProgressionNumbers(betClass, numbers);
    const int size = static_cast<int>(betClass);
    qint64 combinations = 1;
    for (int i = 0; i < size; ++i) {
        // Each step's product of consecutive integers divides evenly. Example: a terno on 5
        // numbers gives 1 → 5 → 5 × 4 / 2 = 10 → 10 × 3 / 3 = 10.
        combinations = combinations * (k - i) / (i + 1);  // exact at every step
    }
    return combinations;
}

// Empty when the target can be reached, else the reason. The numbers are raised as in
// ComputeProgression, so the slope matches the search.
QString UnreachableTargetReason(const ProgressionInput& input) {
    ProgressionInput raised = input;
    raised.numbers = ProgressionNumbers(input.betClass, input.numbers);
    // Passes the unraised count; ProgressionCombinations raises it itself.
    const qint64 combinations = ProgressionCombinations(input.betClass, input.numbers);
    const ExactSlope slope = SlopeOf(raised, combinations);
    if (input.target == ProgressionTarget::FixedProfit) {
        if (slope.d > 0) {
            return {};
        }
        // Net win per unit staked on one bill, for example odds 10, no withholding, C = 1 gives
        // 10. With 10 bills D is 0, so this message is shown with 10 against 10.
        const Money net = input.odds.Times(Money::FromInt(100) - input.withholding)
                              .DividedBy(100)
                              .DividedBy(combinations);
        return QCoreApplication::translate(
                   "BettingProgression",
                   "Utile irraggiungibile: la vincita netta per ogni unità di giocata (%1) non "
                   "supera il costo delle bollette di un'estrazione per ogni unità di giocata "
                   "(%2).")
            .arg(net.GroupedText(4, QLatin1Char(DecimalSeparator), QLatin1Char(GroupSeparator)))
            .arg(input.bills);
    }
    // A limit above the target makes some large enough stake meet it.
    if (PercentSlope(slope, input.requiredPercent.Units(), input.bills) > 0) {
        return {};
    }
    // With the limit not above the target, only a first row at the start stake and a zero total
    // could meet it. That counts as reachable only when it is the whole progression.
    const ProgressionRow first =
        ComputeProgressionRow(raised, combinations, 1, input.startStake, Money());
    if (input.draws == 1 && MeetsTarget(raised, first)) {
        return {};
    }
    // The limit percentage is 100 × D / (K × B) in Money units. In SlopeOf's example, 8 × 10^10 /
    // (10^4 × 1 × 2) = 4,000,000 units, that is 400%.
    const Money limit =
        Money::FromUnits(slope.d).DividedBy(UnitsPerWhole * combinations * qint64(input.bills));
    return QCoreApplication::translate(
               "BettingProgression",
               "Percentuale irraggiungibile: al crescere della giocata la percentuale di utile "
               "tende a %1%, non oltre la percentuale minima richiesta (%2%).")
        .arg(AmountText(limit), ShortNumber(input.requiredPercent));
}

// Each step rounds in Money, in the order gross, net, total, profit, percent. Example: stake 12.5,
// odds 10, C 1, no withholding, 2 bills, nothing before: gross 125, net 125, total 25, profit 100,
// percent 400.
ProgressionRow ComputeProgressionRow(const ProgressionInput& input, qint64 combinations, int draw,
                                     Money stake, Money totalBefore) {
    ProgressionRow row;
    row.draw = draw;
    row.bills = input.bills;
    row.stake = stake;
    row.gross = stake.Times(input.odds).DividedBy(combinations);
    row.net = row.gross - input.withholding.Times(row.gross).DividedBy(100);
    row.total = totalBefore + stake * input.bills;
    row.profit = row.net - row.total;
    // A zero total gives a zero percentage instead of dividing by zero.
    row.percent = row.total.Units() == 0 ? Money() : (row.profit * 100).DividedBy(row.total);
    return row;
}

// Both targets are met at equality.
bool MeetsTarget(const ProgressionInput& input, const ProgressionRow& row) {
    return input.target == ProgressionTarget::FixedProfit ? row.profit >= input.requiredProfit
                                                          : row.percent >= input.requiredPercent;
}

Progression ComputeProgression(const ProgressionInput& input,
                               const std::function<bool(int rowsDone)>& keepGoing) {
    Progression result;
    result.input = input;
    // The stored input carries the raised numbers, so every output shows the count actually used.
    result.input.numbers = ProgressionNumbers(input.betClass, input.numbers);
    result.combinations = ProgressionCombinations(input.betClass, input.numbers);
    const ExactSlope slope = SlopeOf(result.input, result.combinations);
    // Each draw's search starts from the last found stake, so stakes never fall from one draw to
    // the next. total accumulates every row's stake × bills.
    Money stake = input.startStake;
    Money total;
    for (int draw = 1; draw <= input.draws; ++draw) {
        ProgressionRow row;
        const SearchEnd end =
            FindRow(result.input, result.combinations, slope, draw, stake, total, keepGoing, row);
        if (end == SearchEnd::Found) {
            result.rows.push_back(row);
            // Carries this row forward as the next draw's starting stake and previous total.
            stake = row.stake;
            total = row.total;
        }
        if (end == SearchEnd::TooLarge) {
            result.problem = TooLargeText();
        } else if (end == SearchEnd::Never) {
            // Given the caller's input; it raises the numbers itself.
            result.problem = UnreachableTargetReason(input);
        }
        // Called after each found row with the number of rows done, so a refusal ends the run
        // after the current draw.
        if (end == SearchEnd::Found && keepGoing && !keepGoing(draw)) {
            result.stopped = true;
        }
        if (end == SearchEnd::Stopped) {
            result.stopped = true;
        }
        if (result.stopped || !result.problem.isEmpty()) {
            // A stopped or failed run keeps no partial table.
            result.rows.clear();
            break;
        }
    }
    return result;
}

// One text per column, in ColumnWidths order. Bills are grouped with no decimals, and every amount
// has two decimals.
std::vector<QStringList> ProgressionTableTexts(const Progression& progression) {
    std::vector<QStringList> texts;
    texts.reserve(progression.rows.size());
    for (const ProgressionRow& row : progression.rows) {
        texts.push_back({QString::number(row.draw),
                         Money::FromInt(row.bills).GroupedText(0, QLatin1Char(DecimalSeparator),
                                                               QLatin1Char(GroupSeparator)),
                         AmountText(row.stake), AmountText(row.total), AmountText(row.gross),
                         AmountText(row.net), AmountText(row.profit), AmountText(row.percent)});
    }
    return texts;
}

// Six header lines (title, class and numbers, stakes, withholding, credit, blank), then the two
// heading lines and a blank, then one fixed-width line per row.
QStringList ProgressionText(const Progression& progression, const QString& creditAddress) {
    const ProgressionInput& input = progression.input;
    QStringList lines;
    lines << TitleLine(input);
    lines << QCoreApplication::translate("ProgressionText", "Calcolo per gioco di ") +
                 ClassWord(input.betClass) + QString::number(input.numbers) +
                 (input.numbers == 1
                      ? QCoreApplication::translate("ProgressionText", " numero per schedina")
                      : QCoreApplication::translate("ProgressionText", " numeri per schedina"));
    lines << QCoreApplication::translate("ProgressionText", "Importo giocata: ") +
                 ShortNumber(input.startStake) + QStringLiteral("   ") +
                 QCoreApplication::translate("ProgressionText", "Giocata minima: ") +
                 ShortNumber(input.step);
    lines << QCoreApplication::translate("ProgressionText", "Percentuale ritenuta: ") +
                 ShortNumber(input.withholding) + QStringLiteral("%");
    lines << QCoreApplication::translate("ProgressionText", "Elaborato con VelmoraLotto Zived (%1)")
                 .arg(creditAddress);
    lines << QString();
    lines << HeadingLines();
    lines << QString();
    for (const QStringList& texts : ProgressionTableTexts(progression)) {
        lines << RowLine(texts);
    }
    return lines;
}

// A header line of English field names, then each row's values in PlainText form, returned as
// UTF-8.
QByteArray ProgressionCsv(const Progression& progression) {
    QString csv = CsvLine({QStringLiteral("draw"), QStringLiteral("bills"), QStringLiteral("stake"),
                           QStringLiteral("total"), QStringLiteral("gross"), QStringLiteral("net"),
                           QStringLiteral("profit"), QStringLiteral("percent")});
    for (const ProgressionRow& row : progression.rows) {
        csv += CsvLine({QString::number(row.draw), QString::number(row.bills),
                        row.stake.PlainText(), row.total.PlainText(), row.gross.PlainText(),
                        row.net.PlainText(), row.profit.PlainText(), row.percent.PlainText()});
    }
    return csv.toUtf8();
}

// Draw and bills are stored as JSON numbers, and amounts as PlainText strings. The required value
// is that of the chosen target only.
QByteArray ProgressionJson(const Progression& progression) {
    const ProgressionInput& input = progression.input;
    QJsonArray rows;
    for (const ProgressionRow& row : progression.rows) {
        rows.append(QJsonObject{{QStringLiteral("draw"), row.draw},
                                {QStringLiteral("bills"), row.bills},
                                {QStringLiteral("stake"), row.stake.PlainText()},
                                {QStringLiteral("total"), row.total.PlainText()},
                                {QStringLiteral("gross"), row.gross.PlainText()},
                                {QStringLiteral("net"), row.net.PlainText()},
                                {QStringLiteral("profit"), row.profit.PlainText()},
                                {QStringLiteral("percent"), row.percent.PlainText()}});
    }
    const bool fixed = input.target == ProgressionTarget::FixedProfit;
    const QJsonObject root{{QStringLiteral("class"), ProgressionClassName(input.betClass)},
                           {QStringLiteral("numbers"), input.numbers},
                           {QStringLiteral("combinations"), progression.combinations},
                           {QStringLiteral("odds"), input.odds.PlainText()},
                           {QStringLiteral("withholding"), input.withholding.PlainText()},
                           {QStringLiteral("target"), fixed ? QStringLiteral("fixed_profit")
                                                            : QStringLiteral("profit_percent")},
                           {QStringLiteral("required"),
                            (fixed ? input.requiredProfit : input.requiredPercent).PlainText()},
                           {QStringLiteral("rows"), rows}};
    return JsonText(root);
}

namespace {
// Exists only to give tr() the "ProgressionTable" translation context used by ProgressionHeadings.
class ProgressionTable {
    Q_DECLARE_TR_FUNCTIONS(ProgressionTable)
};
}  // namespace

QStringList ProgressionHeadings() {
    return {ProgressionTable::tr("N. Estr."),        ProgressionTable::tr("Num. Giocate"),
            ProgressionTable::tr("Giocata Singola"), ProgressionTable::tr("Totale Giocato"),
            ProgressionTable::tr("Vincita Lorda"),   ProgressionTable::tr("Vincita Netta"),
            ProgressionTable::tr("Utile"),           ProgressionTable::tr("%")};
}

// texts and progression.rows are built from the same rows in the same order, so index r pairs
// them. Each cell holds the number and, except for draw, the report's display text.
GridRows ProgressionGridRows(const Progression& progression, const QStringList& headings) {
    GridRows grid;
    grid.headings = headings;
    const std::vector<QStringList> texts = ProgressionTableTexts(progression);
    for (std::size_t r = 0; r < texts.size(); ++r) {
        const ProgressionRow& row = progression.rows[r];
        const QStringList& text = texts[r];
        grid.rows.push_back({GridCell::Number(row.draw), GridCell::Number(row.bills, text[1]),
                             GridCell::Number(row.stake.ToDouble(), text[2]),
                             GridCell::Number(row.total.ToDouble(), text[3]),
                             GridCell::Number(row.gross.ToDouble(), text[4]),
                             GridCell::Number(row.net.ToDouble(), text[5]),
                             GridCell::Number(row.profit.ToDouble(), text[6]),
                             GridCell::Number(row.percent.ToDouble(), text[7])});
    }
    return grid;
}

// Each lambda captures its own copy of progression and creditAddress, so the outputs stay usable
// after the caller's objects are gone. Each output is built only when it is called.
ReportOutputs ProgressionOutputs(const Progression& progression, const QString& creditAddress) {
    return {
        .text = [progression,
                 creditAddress] { return LinesText(ProgressionText(progression, creditAddress)); },
        .csv = [progression] { return QString::fromUtf8(ProgressionCsv(progression)); },
        .json = [progression] { return ProgressionJson(progression); },
        .gridRows =
            [progression] { return ProgressionGridRows(progression, ProgressionHeadings()); }};
}

}  // namespace radar
