#pragma once

#include <QDeadlineTimer>
#include <QtGlobal>
#include <vector>

// Covering designs C(v, k, t): blocks of k distinct points of 1..v such that
// every t points lie together in at least one block. Lottery wheels are
// exactly these, with the points as positions into the player's numbers.
namespace radar::tools {

using Block = std::vector<int>;  // ascending points, from 1
using Blocks = std::vector<Block>;

// Every block holds k distinct points of 1..v and every t-subset of 1..v lies
// in a block.
bool IsCovering(const Blocks& blocks, int v, int k, int t);

// The projective plane PG(2, q) over GF(q), q in {2, 3, 4, 5, 7, 8, 9}:
// q² + q + 1 points, as many lines of q + 1 points, two points on exactly one
// line. Empty for another q.
Blocks ProjectivePlane(int q);
// The affine plane AG(2, q): q² points, q² + q lines of q points.
Blocks AffinePlane(int q);
// A Steiner triple system on v points (v ≡ 1 or 3 mod 6): every pair in
// exactly one triple, v(v − 1)/6 triples; found by hill climbing from `seed`.
// Empty for another v.
Blocks SteinerTripleSystem(int v, quint64 seed);
// A Steiner quadruple system S(3, 4, v) for v = 8 (the planes of AG(3, 2)) and
// the doublings 16, 32: every triple in exactly one block. Empty otherwise.
Blocks SteinerQuadrupleSystem(int v);

// The 759 blocks of eight of the Steiner system S(5, 8, 24): the words of
// weight 8 of the extended binary Golay code, on points 1..24.
Blocks GolayOctads();
// The blocks through `point` without it, the points above it moved down by
// one: from an S(t, k, v) an S(t − 1, k − 1, v − 1).
Blocks Derived(const Blocks& design, int point);
// A covering of 1..v from a covering `design` of 1..v−1 by blocks of k and a
// covering `pointCover` of 1..v−1 by blocks of k − 1 for guarantee t − 1: the
// latter each joined by the point v.
Blocks WithNewPoint(const Blocks& design, const Blocks& pointCover, int v);

// A covering of 1..v by blocks of k from a covering of more points (or the
// same) by blocks of at most k: points above v are dropped, blocks left with
// fewer than t points go, the others are topped up to k with the lowest
// points they lack, repeats go. Empty when a block is larger than k or v < k.
Blocks Truncate(const Blocks& design, int v, int k, int t);

// A covering built one block at a time, each grown from an uncovered t-subset
// by the points that cover most new t-subsets.
Blocks GreedyCovering(int v, int k, int t, quint64 seed);

// Looks for a smaller covering by simulated annealing on a fixed number of
// blocks (cost: the t-subsets no block covers; a move takes an uncovered
// t-subset and a block holding all of it but one point, and swaps the best of
// the block's other points for that point). Starts from `start` (a covering;
// else it is returned as it is), drops straight to `aim` blocks (at least
// `target`), adds blocks back one at a time while no covering is found, and
// once one is found drops one block after each success. A block count fails
// after three runs of `moves` moves (one run once a covering was found); the
// search also ends at the first failure after a success, at `target` blocks
// or at the deadline. The result depends only on the arguments as long as the
// deadline is not reached.
Blocks ImproveCovering(Blocks start, int v, int k, int t, int target, int aim, qint64 moves,
                       quint64 seed, const QDeadlineTimer& deadline = QDeadlineTimer::Forever);

// The seed of the search for (v, k, t), the same on every build.
quint64 CoveringSeed(int v, int k, int t);

}  // namespace radar::tools
