#pragma once

// The figures of the game every part of the program counts with: six numbers
// drawn out of 1..42, played for one of five sorti.
namespace radar {

// The highest number of the game; numbers run from 1 to it.
inline constexpr int HighestNumber = 42;
inline constexpr int NumbersPerDraw = 6;

// The pairs of positions within one draw (1-2 .. 5-6): 6 * 5 / 2.
inline constexpr int PositionPairCount = NumbersPerDraw * (NumbersPerDraw - 1) / 2;
// The pairs of distinct numbers of the game (1-2 .. 41-42): 42 * 41 / 2.
inline constexpr int NumberPairCount = HighestNumber * (HighestNumber - 1) / 2;

// The sorti, by how many numbers of a play must come out: 1 Estratto, 2 Ambo,
// 3 Terno, 4 Quaterna, 5 Cinquina.
inline constexpr int MaxSorte = 5;

}  // namespace radar
