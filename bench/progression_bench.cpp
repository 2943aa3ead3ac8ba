// The progressions window computes on the window thread when "Calcola" is
// clicked: the longest progression, 250 draws, with its table and text.
#include "forecast/betting_progression.h"

#include <benchmark/benchmark.h>

namespace {

// Ambo on two numbers at odds 41: the stake grows slowly enough to stay within
// bounds for all 250 draws. Argument 0: a fixed profit of 50; 1: a profit of
// 200 % of the total staked.
radar::ProgressionInput LongestProgression(bool percent) {
    radar::ProgressionInput input;
    input.betClass = radar::ProgressionClass::Ambo;
    input.numbers = 2;
    input.draws = radar::MaxProgressionRows;
    input.odds = radar::Money::FromInt(41);
    input.withholding = radar::Money::FromInt(6);
    input.target =
        percent ? radar::ProgressionTarget::ProfitPercent : radar::ProgressionTarget::FixedProfit;
    return input;
}

void BM_Progression250(benchmark::State& state) {
    const radar::ProgressionInput input = LongestProgression(state.range(0) != 0);
    for (auto _ : state) {
        const radar::Progression progression = radar::ComputeProgression(input);
        benchmark::DoNotOptimize(progression.rows.size());
    }
}
BENCHMARK(BM_Progression250)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The computation with the table's texts and the report, as the window shows them.
void BM_Progression250WithText(benchmark::State& state) {
    const radar::ProgressionInput input = LongestProgression(false);
    for (auto _ : state) {
        const radar::Progression progression = radar::ComputeProgression(input);
        const QStringList lines = radar::ProgressionText(progression, QStringLiteral("x"));
        benchmark::DoNotOptimize(lines.size());
    }
}
BENCHMARK(BM_Progression250WithText)->Unit(benchmark::kMillisecond);

}  // namespace
