#pragma once

#include "core/analysis_period.h"
#include "core/report_outputs.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace radar {

class DrawArchive;

inline constexpr int ForecastMethodCount = 3;
// A forecast is played on the draws after the one it was made on, at most this many.
inline constexpr int ForecastPlaySpan = 6;

// One of the three fixed methods: it fires on a draw when three of its six
// numbers add up to the key sum, and then plays two numbers for estratto, an
// ambo secco, and a quaterna for ambo and above.
struct ForecastMethod {
    int number = 0;  // 1..3
    const char* title = nullptr;  // the Italian name, translated by ForecastMethodTitle
    int keySum = 0;
    std::array<int, 2> estratto{};
    std::array<int, 2> amboSecco{};
    std::array<int, 4> quaterna{};
};

// Method 1..3; numbers outside that range are a caller's error.
const ForecastMethod& GetForecastMethod(int number);

// The method's name in the interface language, as the method list and the report show it.
QString ForecastMethodTitle(const ForecastMethod& method);

// Whether three of the draw's six main numbers add up to the method's key sum.
bool MethodFires(const ForecastMethod& method, const std::array<int, 6>& drawNumbers);

// The draws of the period (archive indexes, ascending) on which the method fires.
std::vector<int> FiringDraws(const DrawArchive& archive, const AnalysisPeriod& period, int method);

struct ForecastOptions {
    bool fullReport = true;         // "Report Completo"
    bool stopOnHit = false;         // "Interrompi verifica a sfaldamento avvenuto"
    bool compareWithChance = true;  // "Confronto con il caso"
};

// Wins by class, in this order.
enum ForecastClass { ForecastEstratto, ForecastAmbo, ForecastTerno, ForecastQuaterna };
inline constexpr int ForecastClassCount = 4;

// What one following draw gives the method's play: the wins of each class and
// what the result texts name. The back-test scores the archive's draws with it
// and the fair-draw expectation scores every possible outcome with it, so the
// two always count alike.
struct ForecastDrawScore {
    int estrattoMatches = 0;  // the draw's numbers equal to either estratto number
    int estrattoNumber = 0;   // the matched estratto number when there is one
    bool amboSecco = false;
    // The quaterna's numbers the draw holds, in the draw's order: the first
    // `quaternaCount` of them.
    std::array<int, 4> quaternaMatched{};
    int quaternaCount = 0;
    std::array<int, ForecastClassCount> wins{};  // by ForecastClass
    int total = 0;
    bool hit = false;
};

// The draw's numbers are its six main numbers (0 stands for no number).
ForecastDrawScore ScoreFollowingDraw(const ForecastMethod& method,
                                     const std::array<int, 6>& drawNumbers);

// The result texts of a scored draw at colpo `colpo`, in the interface
// language: estratto, ambo secco, ambo, terno, quaterna, the ones that won.
QStringList ForecastHitTexts(const ForecastMethod& method, const ForecastDrawScore& score,
                             int colpo);

// What a fair draw gives the same play on average, from the hypergeometric
// chances of six numbers out of 42: per following draw, and in total over the
// following draws the back-test examined (taking the stop on a hit into
// account when it is on).
struct FairChance {
    std::array<double, ForecastClassCount> winsPerDraw{};
    double totalPerDraw = 0;
    double hitChancePerDraw = 0;                            // a draw with at least one win
    std::array<double, ForecastClassCount> expectedWins{};  // over the examined draws
    double expectedTotal = 0;
    double expectedPerForecast = 0;
};

// The chances of one fair draw for the method's play (the back-test figures
// left at zero).
FairChance FairDrawChance(const ForecastMethod& method);

// One following draw of a case that won something, with its result texts.
struct ForecastHit {
    int draw = 0;       // archive index
    int colpo = 0;      // 1..6
    QStringList texts;  // estratto, ambo secco, ambo, terno, quaterna: the ones that won
};

struct ForecastCase {
    int draw = 0;  // the draw the method fired on
    std::vector<ForecastHit> hits;
};

// The method applied to the chosen draw and its back-test over the period up
// to that draw: every draw it fires on, checked against the following draws
// (up to six, none past the period's end).
struct ForecastBacktest {
    int method = 0;
    int chosenDraw = 0;
    AnalysisPeriod period;
    bool fires = false;  // false: "Nessuna previsione disponibile..." and nothing else
    int cases = 0;
    int examinedDraws = 0;  // following draws looked at over all cases
    std::array<int, ForecastClassCount> wins{};
    std::array<int, ForecastPlaySpan> byColpo{};
    int total = 0;
    std::optional<double> averageWait;  // nothing when no win
    double perForecast = 0;
    std::vector<ForecastCase> casesWithHits;  // kept only for the full report
    FairChance chance;
};

// `chosenDraw` lies within the period (the caller checks).
ForecastBacktest RunForecastBacktest(const DrawArchive& archive, const AnalysisPeriod& period,
                                     int method, int chosenDraw, const ForecastOptions& options);

// The report, line by line, in the interface language: the forecast block, the
// case details when the full report is on, the summary, and the comparison with
// chance when it is on. Empty when the method does not fire.
QStringList ForecastReport(const DrawArchive& archive, const ForecastBacktest& backtest,
                           const ForecastOptions& options);

// "Nessuna previsione disponibile..." in the interface language.
QString NoForecastText();

// JSON: period (the back-test's, as PeriodJson), method, draw, fires, cases,
// wins {estratto, ambo, terno, quaterna}, byHit (six counts), total,
// averageWait (null when no win), perForecast, chancePerForecast.
QByteArray ForecastJson(const DrawArchive& archive, const ForecastBacktest& backtest);

// The report as text (the "Nessuna previsione" line when the method does not
// fire) and JSON; the archive must outlive it.
ReportOutputs ForecastOutputs(const DrawArchive& archive, const ForecastBacktest& backtest,
                              const ForecastOptions& options);

}  // namespace radar
