// The systems window computes at a click: the integral system at its cap of
// 22000 tickets of ten numbers, the expansion of a large catalogue entry with
// the check of its guarantee, and the coverage check of a ticket list.
#include "core/lotto_game.h"
#include "systems/integral_system.h"
#include "systems/system_catalog.h"
#include "systems/system_expansion.h"
#include "systems/wheel_check.h"

#include <benchmark/benchmark.h>
#include <QTemporaryDir>
#include <algorithm>
#include <numeric>

namespace {

std::vector<int> FirstNumbers(int count) {
    std::vector<int> numbers(static_cast<std::size_t>(count));
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

// Cinquina on 30 numbers in tickets of ten: C(25, 5) = 53130 tickets, so the
// computation runs to the cap.
void BM_SystemIntegralAtCap(benchmark::State& state) {
    const std::vector<int> numbers = FirstNumbers(30);
    for (auto _ : state) {
        const radar::IntegralSystem system = radar::ComputeIntegralSystem(numbers, 10, 5);
        const QStringList lines = radar::IntegralSystemLines(system);
        benchmark::DoNotOptimize(lines.size());
    }
    state.SetItemsProcessed(state.iterations() * radar::MaxIntegralTickets);
}
BENCHMARK(BM_SystemIntegralAtCap)->Unit(benchmark::kMillisecond);

// A one-entry catalogue as large as the largest entries a catalogue holds:
// ambo on 26 numbers in triples, 300 tickets, stored as the integral system's
// positions (a covering by construction).
struct LargeEntry {
    static constexpr int Numbers = 26;
    QTemporaryDir dir;
    radar::SystemRecord record;

    LargeEntry() {
        const radar::IntegralSystem positions =
            radar::ComputeIntegralSystem(FirstNumbers(Numbers), 3, 2);
        QByteArray data;
        for (const radar::Ticket& ticket : positions.tickets) {
            for (const int position : ticket) {
                data.append(static_cast<char>(position));
            }
        }
        record.kind = static_cast<quint8>(radar::SystemKind::Reduced);
        record.numbers = Numbers;
        record.ticketSize = 3;
        record.guarantee = 2;
        record.tickets = static_cast<quint16>(positions.tickets.size());
        radar::WriteSystemCatalog(dir.path(), {{record, data}});
        record = radar::LoadSystemCatalog(dir.path()).entries.at(0);
    }
};

void BM_SystemExpandLargeEntry(benchmark::State& state) {
    static const LargeEntry entry;
    // Numbers spread over the game (5 is prime to 42), ascending as picked.
    std::vector<int> numbers;
    for (int k = 0; k < LargeEntry::Numbers; ++k) {
        numbers.push_back(1 + k * 5 % radar::HighestNumber);
    }
    std::sort(numbers.begin(), numbers.end());
    for (auto _ : state) {
        const radar::SystemExpansion expansion =
            radar::ExpandSystemEntry(entry.dir.path(), entry.record, 1, numbers);
        if (!expansion.ok()) {
            state.SkipWithError(expansion.problem.toStdString().c_str());
            break;
        }
        benchmark::DoNotOptimize(expansion.lines.size());
    }
    state.counters["tickets"] = entry.record.tickets;
}
BENCHMARK(BM_SystemExpandLargeEntry)->Unit(benchmark::kMicrosecond);

// 500 tickets of six on 30 numbers checked for terno: C(30, 3) = 4060 subsets.
void BM_SystemCoverageCheck(benchmark::State& state) {
    const std::vector<int> numbers = FirstNumbers(30);
    std::vector<radar::Ticket> tickets = radar::ComputeIntegralSystem(numbers, 6, 3).tickets;
    tickets.resize(500);
    for (auto _ : state) {
        const radar::CoverageCheck check = radar::CheckCoverage(tickets, numbers, 3);
        benchmark::DoNotOptimize(check.uncovered);
    }
}
BENCHMARK(BM_SystemCoverageCheck)->Unit(benchmark::kMicrosecond);

}  // namespace
