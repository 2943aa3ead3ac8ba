/*
 * Generates synthetic draw archives. Generate walks forward one day at a time from a first day and
 * keeps only the days IsDrawDay accepts. For each one it draws six distinct numbers from a single
 * SplitMix64 stream, so the same first day and seed always give the same archive. The two public
 * generators differ only in when to stop, after a count of draws or after a last day.
 * SampleArchiveDraws fixes the dates and seed of the shipped sample.
 */
#include "sample_archive.h"

#include <algorithm>

namespace radar::tools {

namespace {

// The seed is fixed so the shipped sample can be reproduced. Changing it changes every number in
// that sample.
constexpr std::uint64_t SampleSeed = 0x5EEDC0FFEE1988ULL;

// splitmix64: tiny, well mixed, and the same on every compiler, unlike the
// standard library's distributions.
class SplitMix64 {
  public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // Reduces a 64-bit value modulo `bound`, giving 0..bound−1. `bound` must be positive.
    int Below(int bound) { return static_cast<int>(Next() % static_cast<std::uint64_t>(bound)); }

  private:
    std::uint64_t state_;
};

bool IsDrawDay(DayNumber day) {
    const int weekday = Weekday(day);
    return weekday == 3 || weekday == 6;
}

std::array<int, NumbersPerDraw> DrawSixNumbers(SplitMix64& random) {
    // The pool is refilled with 1..HighestNumber on every call, so each draw starts from the full
    // set.
    std::array<int, HighestNumber> pool{};
    for (int n = 0; n < HighestNumber; ++n) {
        pool[static_cast<std::size_t>(n)] = n + 1;
    }
    // A partial Fisher-Yates shuffle: the first six are the draw, in drawing order.
    std::array<int, NumbersPerDraw> numbers{};
    for (int k = 0; k < NumbersPerDraw; ++k) {
        // `pick` lies in k..HighestNumber−1, so numbers already moved into slots 0..k−1 can never
        // be picked again. For example, k = 0 picks among all 42 slots and k = 5 among the last
        // 37.
        const int pick = k + random.Below(HighestNumber - k);
        std::swap(pool[static_cast<std::size_t>(k)], pool[static_cast<std::size_t>(pick)]);
        numbers[static_cast<std::size_t>(k)] = pool[static_cast<std::size_t>(k)];
    }
    return numbers;
}

template <typename KeepGoing>
std::vector<DrawRecord> Generate(DayNumber firstDay, std::uint64_t seed, KeepGoing keepGoing) {
    SplitMix64 random(seed);
    std::vector<DrawRecord> draws;
    int yearNo = 0;
    int monthNo = 0;
    CalendarDate previous;
    // keepGoing is asked before every day, draw day or not, together with the number of draws made
    // so far.
    for (DayNumber day = firstDay; keepGoing(day, draws.size()); ++day) {
        if (!IsDrawDay(day)) {
            continue;
        }
        const CalendarDate date = DateFromDayNumber(day);
        // Example: draws on two January days get yearNo 1 and 2. A draw on the first February draw
        // day then gets yearNo 3 and monthNo 1.
        yearNo = date.year == previous.year ? yearNo + 1 : 1;
        monthNo = (date.year == previous.year && date.month == previous.month) ? monthNo + 1 : 1;
        previous = date;
        draws.push_back(DrawRecord::ForDraw(day, yearNo, monthNo, DrawSixNumbers(random)));
    }
    return draws;
}

}  // namespace

std::vector<DrawRecord> GenerateDraws(DayNumber firstDay, int count, std::uint64_t seed) {
    // A count of 0 gives an empty archive.
    return Generate(firstDay, seed, [count](DayNumber, std::size_t made) {
        return made < static_cast<std::size_t>(count);
    });
}

std::vector<DrawRecord> GenerateDrawsUntil(DayNumber firstDay, DayNumber lastDay,
                                           std::uint64_t seed) {
    // `lastDay` itself is included. A `lastDay` before `firstDay` gives no draws.
    return Generate(firstDay, seed,
                    [lastDay](DayNumber day, std::size_t) { return day <= lastDay; });
}

std::vector<DrawRecord> SampleArchiveDraws() {
    return GenerateDrawsUntil(DayNumberFromDate(1, 1, 1988), DayNumberFromDate(27, 12, 2025),
                              SampleSeed);
}

}  // namespace radar::tools
