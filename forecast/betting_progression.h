#pragma once

#include "money.h"

#include "core/grid_rows.h"
#include "core/report_outputs.h"

#include <QByteArray>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace radar {

struct PayoutOdds;

inline constexpr int MaxProgressionRows = 250;

enum class ProgressionClass { Estratto = 1, Ambo, Terno, Quaterna, Cinquina };
enum class ProgressionTarget { FixedProfit, ProfitPercent };

struct ProgressionInput {
    ProgressionClass betClass = ProgressionClass::Estratto;
    int numbers = 1;                       // k, 1..10 (raised to the class size for ambo and above)
    int bills = 1;                         // B, 1..2000
    int draws = 14;                        // N, 1..250
    Money startStake = Money::FromInt(1);  // 1..200
    Money step = Money::FromInt(1);        // 1..200
    ProgressionTarget target = ProgressionTarget::FixedProfit;
    Money requiredProfit = Money::FromInt(50);    // 1..999999999
    Money requiredPercent = Money::FromInt(200);  // 1..999999
    Money withholding;                            // 0..100 percent
    Money odds;                                   // the class's payout odds
};

// The class's name as radar-cli and the JSON write it: "estratto" .. "cinquina".
QString ProgressionClassName(ProgressionClass betClass);
std::optional<ProgressionClass> ProgressionClassFromName(const QString& name);

// The payout odds of the class, exactly to four decimals.
Money ClassOdds(const PayoutOdds& odds, ProgressionClass betClass);

// The inputs' ranges, or empty when every input is within them.
QString ProgressionInputProblem(const ProgressionInput& input);

// k after raising it to the class size, and C, the combinations of the class in k.
int ProgressionNumbers(ProgressionClass betClass, int numbers);
qint64 ProgressionCombinations(ProgressionClass betClass, int numbers);

// Why the target can never be met with these inputs (the net win of one bill
// per unit of stake does not exceed the stake of the draw's bills, or the
// profit percentage tends to a limit not above the required one), or empty.
QString UnreachableTargetReason(const ProgressionInput& input);

struct ProgressionRow {
    int draw = 0;
    int bills = 0;
    Money stake, total, gross, net, profit, percent;
};

struct Progression {
    ProgressionInput input;  // with k raised
    qint64 combinations = 0;
    std::vector<ProgressionRow> rows;
    bool stopped = false;  // `keepGoing` said stop
    // Why nothing could be computed (amounts beyond what is held); empty when
    // the rows were computed. Like a stop, it leaves no rows.
    QString problem;
};

// The largest amount a progression may reach, in whole currency units.
inline constexpr qint64 ProgressionAmountLimitExponent = 24;  // 10^24

// One row at `stake`, after `totalBefore` staked in the earlier draws: every
// product and quotient rounded to four decimals, in the order G = s × O / C,
// R = G − r × G / 100, T = T_before + B × s, P = R − T, % = P × 100 / T.
// `input` has k raised already.
ProgressionRow ComputeProgressionRow(const ProgressionInput& input, qint64 combinations, int draw,
                                     Money stake, Money totalBefore);
// Whether the row meets the input's target.
bool MeetsTarget(const ProgressionInput& input, const ProgressionRow& row);

// Row by row, the smallest stake (from the previous row's, raised by the step)
// that meets the target; the same stakes as raising one step at a time, found
// without walking millions of steps. `keepGoing(rowsDone)` is asked after each
// row; false stops the computation. The caller checks the inputs and
// UnreachableTargetReason first.
Progression ComputeProgression(const ProgressionInput& input,
                               const std::function<bool(int rowsDone)>& keepGoing = {});

// The table's texts per row: draw, bills (thousands separators, no decimals),
// then the six amounts with thousands separators and two decimals ("," decimal
// separator, "." grouping).
std::vector<QStringList> ProgressionTableTexts(const Progression& progression);

// The fixed-column text the window shows and saves, in the interface language.
// `creditAddress` is the web address of the credit line.
QStringList ProgressionText(const Progression& progression, const QString& creditAddress);

QByteArray ProgressionCsv(const Progression& progression);
// JSON: numbers, combinations, rows (draw, bills, stake, total, gross, net,
// profit, percent as decimal strings with four decimals).
QByteArray ProgressionJson(const Progression& progression);

// The table's headings in the interface language.
QStringList ProgressionHeadings();
// The table's rows of a progression under `headings`: the texts of
// ProgressionTableTexts, sorting by their values.
GridRows ProgressionGridRows(const Progression& progression, const QStringList& headings);

// The text, CSV, JSON and the table (under ProgressionHeadings) as one.
ReportOutputs ProgressionOutputs(const Progression& progression, const QString& creditAddress);

}  // namespace radar
