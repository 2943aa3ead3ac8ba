/*
 * Builds block designs: blocks of k points from 1..v meant to hold every t-point subset. Algebraic
 * constructions over small finite fields and GF(2) give exact designs. Random searches handle
 * triple systems and general coverings, and a few transforms reshape given designs. Both coverings
 * searches keep blocks as 64-bit point masks and t-subsets as colex ranks. CoverState counts how
 * many blocks hold each rank and lists the uncovered ones, so GrowBlock and the Annealer can score
 * a change by looking only at the subsets it touches.
 */
#include "covering_design.h"

#include "systems/wheel_check.h"

#include <QRandomGenerator64>
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <set>

namespace radar::tools {

namespace {

// Points run 0..v−1 inside this file and 1..v in the blocks handed out.
constexpr int MaxPoints = 64;
// Bounds t: the binomial table has columns 0..MaxSubset, and ForEachSubsetOfList keeps at most
// MaxSubset chosen places.
constexpr int MaxSubset = 8;

using Mask = quint64;

Mask Bit(int point) {
    return Mask(1) << point;
}

// Takes the lowest set bit, then clears it with mask & (mask − 1), so points come out ascending;
// e.g. 0b1010 gives {1, 3}.
std::vector<int> PointsOf(Mask mask) {
    std::vector<int> points;
    while (mask != 0) {
        points.push_back(std::countr_zero(mask));
        mask &= mask - 1;
    }
    return points;
}

// Same points shifted to 1-based and ascending: 0b1010 gives {2, 4}.
Block ToBlock(Mask mask) {
    Block block = PointsOf(mask);
    for (int& point : block) {
        ++point;
    }
    return block;
}

// Inverse of ToBlock; a point repeated in the block collapses into one bit.
Mask ToMask(const Block& block) {
    Mask mask = 0;
    for (const int point : block) {
        mask |= Bit(point - 1);
    }
    return mask;
}

Blocks ToBlocks(const std::vector<Mask>& masks) {
    Blocks blocks;
    blocks.reserve(masks.size());
    for (const Mask mask : masks) {
        blocks.push_back(ToBlock(mask));
    }
    return blocks;
}

// Uniform integer in [0, bound); bound must be positive.
int Below(QRandomGenerator64& random, int bound) {
    return int(random.bounded(quint64(bound)));
}

// C(n, j) for n < MaxPoints, j <= MaxSubset, for the colex ranks of subsets.
struct Binomials {
    // Row n, column j holds C(n, j). Entries with j > n stay zero from value initialisation, and
    // Rank and Unrank rely on C(point, j) = 0 for point < j.
    std::array<std::array<qint64, MaxSubset + 1>, MaxPoints + 1> c{};
    Binomials() {
        for (int n = 0; n <= MaxPoints; ++n) {
            c[n][0] = 1;
            for (int j = 1; j <= MaxSubset && j <= n; ++j) {
                // Pascal's rule; row n − 1 is complete before row n is filled.
                c[n][j] = c[n - 1][j - 1] + c[n - 1][j];
            }
        }
    }
};
const Binomials binomials;

// Colex rank of the subset `mask` (points ascending): sum of C(point, j + 1).
int Rank(Mask mask) {
    // Example: {0, 2} ranks C(0,1) + C(2,2) = 1 and {1, 2} ranks C(1,1) + C(2,2) = 2, so the C(v,
    // t) t-subsets of 0..v−1 map onto 0..C(v,t)−1.
    qint64 rank = 0;
    int j = 1;
    while (mask != 0) {
        rank += binomials.c[std::countr_zero(mask)][j++];
        mask &= mask - 1;
    }
    return int(rank);
}

// Calls `visit` with every `size`-subset (as a mask) of the `m` points of
// `list`, in lexicographic order of their places in the list.
template <typename Visit>
void ForEachSubsetOfList(const int* list, int m, int size, Visit&& visit) {
    // With size 0 the loop below visits the empty mask once; with more places than points nothing
    // is visited.
    if (size > m) {
        return;
    }
    // Ascending indices into list, starting at 0..size−1.
    std::array<int, MaxSubset> chosen{};
    for (int j = 0; j < size; ++j) {
        chosen[j] = j;
    }
    while (true) {
        Mask mask = 0;
        for (int j = 0; j < size; ++j) {
            mask |= Bit(list[chosen[j]]);
        }
        visit(mask);
        // Finds the rightmost index not yet at its last possible value m − size + j; e.g. m = 4,
        // size = 2 steps through (0,1),(0,2),(0,3),(1,2),(1,3),(2,3).
        int j = size - 1;
        while (j >= 0 && chosen[j] == m - size + j) {
            --j;
        }
        if (j < 0) {
            return;
        }
        // Advances that index and resets every later index to follow it consecutively.
        ++chosen[j];
        for (int i = j + 1; i < size; ++i) {
            chosen[i] = chosen[i - 1] + 1;
        }
    }
}

// Calls `visit` with every `size`-subset (as a mask) of `points`.
template <typename Visit>
void ForEachSubset(const std::vector<int>& points, int size, Visit&& visit) {
    ForEachSubsetOfList(points.data(), int(points.size()), size, visit);
}

// GF(q) for q = p^n: elements are base-p digit strings of polynomials over
// GF(p), multiplied modulo a fixed irreducible polynomial.
struct Field {
    int q = 0;
    std::vector<int> add, mul;
    // Both tables are row-major q×q, indexed a·q + b.
    int Add(int a, int b) const { return add[a * q + b]; }
    int Mul(int a, int b) const { return mul[a * q + b]; }
};

struct FieldShape {
    int q, p, n;
    // For q = 4, {1, 1} means x² = −(1 + x), that is x² + x + 1 over GF(2).
    std::vector<int> reduction;  // x^n = −(c0 + c1 x + ...)
};

// Only q in {2, 3, 4, 5, 7, 8, 9} has a shape; any other q yields false.
bool ShapeOf(int q, FieldShape& shape) {
    static const std::vector<FieldShape> shapes{
        {2, 2, 1, {0}}, {3, 3, 1, {0}},       {4, 2, 2, {1, 1}}, {5, 5, 1, {0}},
        {7, 7, 1, {0}}, {8, 2, 3, {1, 1, 0}}, {9, 3, 2, {2, 1}}};
    for (const FieldShape& candidate : shapes) {
        if (candidate.q == q) {
            shape = candidate;
            return true;
        }
    }
    return false;
}

// Little-endian base-p digits, where digits[i] is the coefficient of x^i; e.g. 7 in GF(9) (p = 3,
// n = 2) is {1, 2}, meaning 1 + 2x.
std::vector<int> Digits(int value, const FieldShape& shape) {
    std::vector<int> digits(shape.n);
    for (int i = 0; i < shape.n; ++i) {
        digits[i] = value % shape.p;
        value /= shape.p;
    }
    return digits;
}

int FromDigits(const std::vector<int>& digits, const FieldShape& shape) {
    int value = 0;
    for (int i = shape.n - 1; i >= 0; --i) {
        value = value * shape.p + digits[i];
    }
    return value;
}

int MultiplyPolynomials(int a, int b, const FieldShape& shape) {
    const int p = shape.p;
    const int n = shape.n;
    const std::vector<int> x = Digits(a, shape);
    const std::vector<int> y = Digits(b, shape);
    std::vector<int> product(2 * n, 0);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            product[i + j] = (product[i + j] + x[i] * y[j]) % p;
        }
    }
    // Each top term x^d becomes −x^(d−n)(c0 + c1 x + …). Going downward means terms pushed back to
    // degree ≥ n are folded again later. E.g. in GF(4), x·x gives x² and folds to 1 + x, so 2·2 =
    // 3.
    for (int d = 2 * n - 1; d >= n; --d) {
        const int top = product[d];
        product[d] = 0;
        if (shape.n == 1) {
            continue;  // a prime field: the product is already reduced mod p
        }
        for (int i = 0; i < n; ++i) {
            // Adding p before the second % keeps the C++ remainder non-negative.
            product[d - n + i] = ((product[d - n + i] - top * shape.reduction[i]) % p + p) % p;
        }
    }
    product.resize(n);
    return FromDigits(product, shape);
}

// Fills full q×q tables once so the geometry loops do only lookups; addition is digit-wise mod p.
// For an unknown q it returns false before touching field.
bool MakeField(int q, Field& field) {
    FieldShape shape;
    if (!ShapeOf(q, shape)) {
        return false;
    }
    field.q = q;
    field.add.assign(q * q, 0);
    field.mul.assign(q * q, 0);
    for (int a = 0; a < q; ++a) {
        for (int b = 0; b < q; ++b) {
            const std::vector<int> x = Digits(a, shape);
            const std::vector<int> y = Digits(b, shape);
            std::vector<int> sum(shape.n);
            for (int i = 0; i < shape.n; ++i) {
                sum[i] = (x[i] + y[i]) % shape.p;
            }
            field.add[a * q + b] = FromDigits(sum, shape);
            // A prime field multiplies directly mod q.
            field.mul[a * q + b] = shape.n == 1 ? (a * b) % q : MultiplyPolynomials(a, b, shape);
        }
    }
    return true;
}

// The points of PG(2, q): vectors whose first non-zero coordinate is 1.
std::vector<std::array<int, 3>> ProjectivePoints(int q) {
    std::vector<std::array<int, 3>> points;
    for (int y = 0; y < q; ++y) {
        for (int z = 0; z < q; ++z) {
            points.push_back({1, y, z});
        }
    }
    for (int z = 0; z < q; ++z) {
        points.push_back({0, 1, z});
    }
    points.push_back({0, 0, 1});
    return points;
}

}  // namespace

// Rejects any block that is not exactly k distinct points in 1..v. The t-subset check is then left
// to CheckCoverage over the point list 1..v.
bool IsCovering(const Blocks& blocks, int v, int k, int t) {
    for (const Block& block : blocks) {
        if (int(block.size()) != k ||
            std::set<int>(block.begin(), block.end()).size() != block.size()) {
            return false;
        }
        for (const int point : block) {
            if (point < 1 || point > v) {
                return false;
            }
        }
    }
    std::vector<int> points(v);
    for (int p = 0; p < v; ++p) {
        points[p] = p + 1;
    }
    return CheckCoverage(blocks, points, t, 0).Complete();
}

// Each point vector doubles as line coordinates: line L holds the points P with L·P = 0 over
// GF(q), so there are as many lines as points. Each line has q + 1 points, e.g. 3 of 7 for q = 2.
// Blocks are ascending because points are scanned in order, and an unsupported q gives an empty
// result.
Blocks ProjectivePlane(int q) {
    Field field;
    if (!MakeField(q, field)) {
        return {};
    }
    const auto points = ProjectivePoints(q);
    Blocks lines;
    for (const auto& line : points) {
        Block block;
        for (int p = 0; p < int(points.size()); ++p) {
            int dot = 0;
            for (int c = 0; c < 3; ++c) {
                dot = field.Add(dot, field.Mul(line[c], points[p][c]));
            }
            if (dot == 0) {
                block.push_back(p + 1);
            }
        }
        lines.push_back(block);
    }
    return lines;
}

// Point (x, y) of GF(q)² is numbered x·q + y + 1. The q² lines y = slope·x + shift come first,
// then the q vertical lines x = const, for q² + q blocks of q points each.
Blocks AffinePlane(int q) {
    Field field;
    if (!MakeField(q, field)) {
        return {};
    }
    const auto point = [q](int x, int y) { return x * q + y + 1; };
    Blocks lines;
    for (int slope = 0; slope < q; ++slope) {
        for (int shift = 0; shift < q; ++shift) {
            Block block;
            for (int x = 0; x < q; ++x) {
                block.push_back(point(x, field.Add(field.Mul(slope, x), shift)));
            }
            // Field arithmetic does not keep y increasing in x, so these blocks are sorted;
            // vertical lines are already ascending.
            std::sort(block.begin(), block.end());
            lines.push_back(block);
        }
    }
    for (int x = 0; x < q; ++x) {
        Block block;
        for (int y = 0; y < q; ++y) {
            block.push_back(point(x, y));
        }
        lines.push_back(block);
    }
    return lines;
}

// Returns empty unless v ≡ 1 or 3 (mod 6), the orders at which a triple system exists; which
// system comes out depends on seed.
Blocks SteinerTripleSystem(int v, quint64 seed) {
    if (v < 3 || (v % 6 != 1 && v % 6 != 3)) {
        return {};
    }
    // Hill climbing: join a point to two partners it lacks; when those two
    // already share a triple, that triple gives way.
    QRandomGenerator64 random(seed);
    // Symmetric table; −1 means the pair lies in no triple yet.
    std::vector<int> third(v * v, -1);  // third[x * v + y]: the triple's third point
    const auto set = [&](int x, int y, int z) {
        third[x * v + y] = z;
        third[y * v + x] = z;
    };
    // Each triple holds 3 of the v(v−1)/2 pairs and no pair is in two triples, so reaching this
    // count means every pair is in exactly one triple.
    const int wanted = v * (v - 1) / 6;
    int triples = 0;
    std::vector<int> partners;
    while (triples < wanted) {
        // Points still lacking a partner; there is one while triples < wanted.
        std::vector<int> live;
        for (int x = 0; x < v; ++x) {
            for (int y = 0; y < v; ++y) {
                if (y != x && third[x * v + y] < 0) {
                    live.push_back(x);
                    break;
                }
            }
        }
        // x's covered pairs come two per triple and v − 1 is even, so a live x misses an even
        // number of partners, at least two. That lets the loop for z find a point other than y.
        const int x = live[Below(random, int(live.size()))];
        partners.clear();
        for (int y = 0; y < v; ++y) {
            if (y != x && third[x * v + y] < 0) {
                partners.push_back(y);
            }
        }
        const int y = partners[Below(random, int(partners.size()))];
        int z = y;
        while (z == y) {
            z = partners[Below(random, int(partners.size()))];
        }
        // x–y and x–z are uncovered, so only the pair y–z can clash, and w is never x.
        const int w = third[y * v + z];
        if (w >= 0) {
            set(y, z, -1);
            set(y, w, -1);
            set(z, w, -1);
            --triples;
        }
        set(x, y, z);
        set(x, z, y);
        set(y, z, x);
        ++triples;
    }
    // Each triple is emitted once, from its two smallest points x < y with z > y.
    Blocks blocks;
    for (int x = 0; x < v; ++x) {
        for (int y = x + 1; y < v; ++y) {
            const int z = third[x * v + y];
            if (z > y) {
                blocks.push_back({x + 1, y + 1, z + 1});
            }
        }
    }
    return blocks;
}

namespace {

// The pairs of K_v (v even) in v − 1 classes, each class a perfect matching.
std::vector<std::vector<std::pair<int, int>>> OneFactorization(int v) {
    std::vector<std::vector<std::pair<int, int>>> factors(v - 1);
    const int m = v - 1;
    for (int i = 0; i < m; ++i) {
        factors[i].push_back({i, m});
        for (int j = 1; j <= (v - 2) / 2; ++j) {
            factors[i].push_back({(i + j) % m, (i - j + m) % m});
        }
    }
    return factors;
}

// S(3, 4, 2v) from S(3, 4, v): the blocks on each half, then a pair of one
// class on the first half with a pair of the same class on the second.
std::vector<Mask> DoubleQuadrupleSystem(const std::vector<Mask>& blocks, int v) {
    // A triple inside one half lies in a copy. A triple meeting both halves has a pair in one
    // half; that pair sits in exactly one class, and the third point lies in a pair of the same
    // class. E.g. 14 blocks on 8 points become 28 + 7·16 = 140.
    std::vector<Mask> doubled;
    for (const Mask block : blocks) {
        doubled.push_back(block);
        doubled.push_back(block << v);
    }
    for (const auto& factor : OneFactorization(v)) {
        for (const auto& [a, b] : factor) {
            for (const auto& [c, d] : factor) {
                doubled.push_back(Bit(a) | Bit(b) | Bit(c + v) | Bit(d + v));
            }
        }
    }
    return doubled;
}

}  // namespace

// Orders 8, 16 and 32 come from doubling the 14-block system on 8 points; others give empty.
Blocks SteinerQuadrupleSystem(int v) {
    if (v != 8 && v != 16 && v != 32) {
        return {};
    }
    // The planes of AG(3, 2): four vectors of GF(2)³ adding up to zero.
    std::vector<Mask> blocks;
    for (int a = 0; a < 8; ++a) {
        for (int b = a + 1; b < 8; ++b) {
            for (int c = b + 1; c < 8; ++c) {
                const int d = a ^ b ^ c;
                // With a < b < c, d > c keeps each plane once; d cannot equal a, b or c since they
                // are distinct.
                if (d > c) {
                    blocks.push_back(Bit(a) | Bit(b) | Bit(c) | Bit(d));
                }
            }
        }
    }
    for (int size = 8; size < v; size *= 2) {
        blocks = DoubleQuadrupleSystem(blocks, size);
    }
    return ToBlocks(blocks);
}

Blocks GolayOctads() {
    // The cyclic Golay code of length 23 from its generator polynomial
    // 1 + x² + x⁴ + x⁵ + x⁶ + x¹⁰ + x¹¹, extended by a parity point.
    constexpr quint32 Generator = 0xC75;
    Blocks octads;
    // All 2^12 messages; word is message × generator over GF(2), built by XORing shifted copies
    // into bits 0..22.
    for (quint32 message = 0; message < (1u << 12); ++message) {
        quint32 word = 0;
        for (int bit = 0; bit < 12; ++bit) {
            if (message & (1u << bit)) {
                word ^= Generator << bit;
            }
        }
        // An odd-weight word gets bit 23, so every word has even weight and points run 1..24.
        if (std::popcount(word) % 2 != 0) {
            word |= 1u << 23;
        }
        if (std::popcount(word) == 8) {
            octads.push_back(ToBlock(word));
        }
    }
    // Lexicographic order makes the result independent of message order.
    std::sort(octads.begin(), octads.end());
    return octads;
}

// Keeps the blocks through point, drops it and renumbers higher points down by one, leaving v − 1
// points; from an S(t, k, v) this gives an S(t − 1, k − 1, v − 1).
Blocks Derived(const Blocks& design, int point) {
    Blocks derived;
    for (const Block& block : design) {
        if (std::find(block.begin(), block.end(), point) != block.end()) {
            Block rest;
            for (const int other : block) {
                if (other != point) {
                    rest.push_back(other < point ? other : other - 1);
                }
            }
            std::sort(rest.begin(), rest.end());
            derived.push_back(rest);
        }
    }
    return derived;
}

// The extended blocks cover each t-subset through v whose other points pointCover holds as a (t −
// 1)-subset; design's blocks are kept as they are.
Blocks WithNewPoint(const Blocks& design, const Blocks& pointCover, int v) {
    Blocks blocks = design;
    for (Block block : pointCover) {
        block.push_back(v);
        blocks.push_back(block);
    }
    return blocks;
}

// Restricts a design to points 1..v; returns empty if v < k, v > MaxPoints or any block has more
// than k points.
Blocks Truncate(const Blocks& design, int v, int k, int t) {
    if (v < k || v > MaxPoints) {
        return {};
    }
    std::set<Mask> kept;
    for (const Block& block : design) {
        if (int(block.size()) > k) {
            return {};
        }
        Mask mask = 0;
        for (const int point : block) {
            if (point >= 1 && point <= v) {
                mask |= Bit(point - 1);
            }
        }
        // A block with fewer than t points left cannot cover any t-subset.
        if (std::popcount(mask) < t) {
            continue;
        }
        // Pads with the lowest absent points; v ≥ k guarantees room. E.g. with v = 6, k = 4 and t
        // ≤ 2, block {2, 5, 8} becomes {2, 5}, then {1, 2, 3, 5}.
        for (int point = 0; point < v && std::popcount(mask) < k; ++point) {
            mask |= Bit(point);
        }
        // The set drops blocks padded into the same mask and orders the result by mask value.
        kept.insert(mask);
    }
    return ToBlocks({kept.begin(), kept.end()});
}

namespace {

// The cover counts of every t-subset of 0..v−1 by rank, with the uncovered
// ones listed for picking at random.
class CoverState {
  public:
    // Every one of the C(v, t) ranks starts uncovered; counts_ and where_ are indexed by rank.
    CoverState(int v, int t) : t_(t), counts_(binomials.c[v][t], 0), where_(counts_.size(), -1) {
        for (int rank = 0; rank < int(counts_.size()); ++rank) {
            AddUncovered(rank);
        }
    }
    int Uncovered() const { return int(uncovered_.size()); }
    int UncoveredAt(int index) const { return uncovered_[index]; }
    int Count(int rank) const { return counts_[rank]; }
    // A count going from 0 to 1 moves the rank out of the uncovered list.
    void Raise(int rank) {
        if (counts_[rank]++ == 0) {
            RemoveUncovered(rank);
        }
    }
    // A count going from 1 to 0 puts it back; only a rank raised before may be lowered.
    void Lower(int rank) {
        if (--counts_[rank] == 0) {
            AddUncovered(rank);
        }
    }
    void AddBlock(Mask block) {
        ForEachSubset(PointsOf(block), t_, [&](Mask subset) { Raise(Rank(subset)); });
    }
    void RemoveBlock(Mask block) {
        ForEachSubset(PointsOf(block), t_, [&](Mask subset) { Lower(Rank(subset)); });
    }
    // The t-subsets only this block covers.
    int OnlyCoveredBy(Mask block) const {
        int only = 0;
        ForEachSubset(PointsOf(block), t_,
                      [&](Mask subset) { only += counts_[Rank(subset)] == 1; });
        return only;
    }

  private:
    void AddUncovered(int rank) {
        where_[rank] = int(uncovered_.size());
        uncovered_.push_back(rank);
    }
    // O(1) removal: the last rank fills the hole and its where_ entry is updated before rank's is
    // cleared, which also holds when rank is itself the last.
    void RemoveUncovered(int rank) {
        const int index = where_[rank];
        uncovered_[index] = uncovered_.back();
        where_[uncovered_[index]] = index;
        uncovered_.pop_back();
        where_[rank] = -1;
    }
    int t_;
    // How many of the added blocks contain each t-subset.
    std::vector<int> counts_;
    // Index of the rank in uncovered_, or −1 while it is covered.
    std::vector<int> where_;
    std::vector<int> uncovered_;
};

// The subset of colex rank `rank` among t points.
Mask Unrank(int rank, int t) {
    // Greedy inverse of Rank: from the highest place down, take the largest point with C(point, j)
    // ≤ rank and subtract. E.g. rank 2, t = 2 picks 2, then 1, giving {1, 2}.
    Mask mask = 0;
    for (int j = t; j >= 1; --j) {
        int point = j - 1;
        while (binomials.c[point + 1][j] <= rank) {
            ++point;
        }
        rank -= int(binomials.c[point][j]);
        mask |= Bit(point);
    }
    return mask;
}

// Calls `visit` with every `size`-subset of the points of `points`, without
// allocating: the hot loop of the search runs through here.
template <typename Visit>
void ForEachSubsetOf(Mask points, int size, Visit&& visit) {
    // Fixed array instead of PointsOf's vector.
    std::array<int, MaxPoints> list{};
    int m = 0;
    for (Mask rest = points; rest != 0; rest &= rest - 1) {
        list[m++] = std::countr_zero(rest);
    }
    ForEachSubsetOfList(list.data(), m, size, visit);
}

// Grows `block` to k points, each time by the point that covers the most
// t-subsets nothing covers yet (ties: the first from a random offset).
Mask GrowBlock(Mask block, int v, int k, int t, const CoverState& state,
               QRandomGenerator64& random) {
    // While the block holds fewer than t − 1 points, no (t − 1)-subset exists and every gain is 0.
    // The first absent point from the offset then wins, so a small seed fills up at random.
    while (std::popcount(block) < k) {
        int best = -1;
        int bestGain = -1;
        const int offset = Below(random, v);
        for (int step = 0; step < v; ++step) {
            const int point = (offset + step) % v;
            if (block & Bit(point)) {
                continue;
            }
            int gain = 0;
            ForEachSubsetOf(block, t - 1, [&](Mask subset) {
                gain += state.Count(Rank(subset | Bit(point))) == 0;
            });
            if (gain > bestGain) {
                bestGain = gain;
                best = point;
            }
        }
        // best is set because fewer than k ≤ v points are in the block, so some point is absent.
        block |= Bit(best);
    }
    return block;
}

// Holds a fixed set of blocks with their CoverState; cost is the number of uncovered t-subsets.
// Anneal swaps single points within blocks, while DropWeakestBlock and AddBlock change the block
// count between runs.
class Annealer {
  public:
    Annealer(int v, int k, int t, std::vector<Mask> blocks, quint64 seed)
        : v_(v), k_(k), t_(t), blocks_(std::move(blocks)), state_(v, t), random_(seed) {
        for (const Mask block : blocks_) {
            state_.AddBlock(block);
        }
    }
    const std::vector<Mask>& Blocks() const { return blocks_; }
    int Size() const { return int(blocks_.size()); }
    int Cost() const { return state_.Uncovered(); }

    // Removes the block that alone covers the fewest t-subsets, the first one on ties; blocks_
    // must not be empty.
    void DropWeakestBlock() {
        int weakest = 0;
        int least = -1;
        for (int i = 0; i < int(blocks_.size()); ++i) {
            const int only = state_.OnlyCoveredBy(blocks_[i]);
            if (least < 0 || only < least) {
                least = only;
                weakest = i;
            }
        }
        state_.RemoveBlock(blocks_[weakest]);
        blocks_.erase(blocks_.begin() + weakest);
    }

    // One block more, grown from an uncovered t-subset.
    void AddBlock() {
        // With nothing uncovered the block starts empty and GrowBlock fills it.
        const Mask seedSubset =
            Cost() > 0 ? Unrank(state_.UncoveredAt(Below(random_, Cost())), t_) : Mask(0);
        const Mask block = GrowBlock(seedSubset, v_, k_, t_, state_, random_);
        state_.AddBlock(block);
        blocks_.push_back(block);
    }

    // Anneals until nothing is uncovered or `moves` moves are spent. The
    // temperature starts where a move that uncovers one more subset passes
    // about one time in seven (hotter starts wander off on triples and
    // more) and cools geometrically.
    bool Anneal(qint64 moves) {
        constexpr double StartTemperature = 0.5;
        constexpr double EndTemperature = 0.05;
        constexpr int Stage = 1000;
        // The per-stage factor (End/Start)^(Stage/moves) brings the temperature to EndTemperature
        // after all moves. E.g. moves = 100000 gives 100 stages of ×0.1^0.01 ≈ 0.977. With fewer
        // than Stage moves no stage ends and the temperature stays at the start.
        const double cooling = std::pow(EndTemperature / StartTemperature,
                                        double(Stage) / double(std::max<qint64>(moves, Stage)));
        double temperature = StartTemperature;
        for (qint64 move = 0; move < moves && Cost() > 0; ++move) {
            if (move % Stage == Stage - 1) {
                temperature *= cooling;
            }
            TryMove(temperature);
        }
        return Cost() == 0;
    }

  private:
    // The change in uncovered t-subsets when `out` leaves `block` for `in`.
    int Delta(Mask block, int out, int in) const {
        // A t-subset holding out loses a cover and becomes uncovered if its count is 1. One
        // holding in gains a cover and becomes covered if its count is 0. Subsets with neither are
        // unchanged.
        int delta = 0;
        ForEachSubsetOf(block & ~Bit(out), t_ - 1, [&](Mask subset) {
            delta += state_.Count(Rank(subset | Bit(out))) == 1;
            delta -= state_.Count(Rank(subset | Bit(in))) == 0;
        });
        return delta;
    }

    // A random uncovered t-subset, a random block holding all of it but one
    // point, and the best of that block's swaps bringing the point in.
    void TryMove(double temperature) {
        // Anneal's loop guarantees Cost() > 0.
        const Mask target = Unrank(state_.UncoveredAt(Below(random_, Cost())), t_);
        candidates_.clear();
        for (int i = 0; i < int(blocks_.size()); ++i) {
            // Such a block needs only one point swapped in to cover the target.
            if (std::popcount(blocks_[i] & target) == t_ - 1) {
                candidates_.push_back(i);
            }
        }
        // Without such a block any block is tried, and missing may hold several points; it is
        // never empty because no block covers the target.
        const int index = candidates_.empty()
                              ? Below(random_, int(blocks_.size()))
                              : candidates_[Below(random_, int(candidates_.size()))];
        const Mask block = blocks_[index];
        Mask missing = target & ~block;
        // Clears a random number of the lowest bits, so in is a uniform pick among the missing
        // points.
        for (int skip = Below(random_, std::popcount(missing)); skip > 0; --skip) {
            missing &= missing - 1;
        }
        const int in = std::countr_zero(missing);
        int out = -1;
        int delta = 0;
        int ties = 0;
        // Only points outside the target leave. There is at least one, since the block has k ≥ t
        // points and at most t − 1 from the target.
        for (Mask spare = block & ~target; spare != 0; spare &= spare - 1) {
            const int point = std::countr_zero(spare);
            const int change = Delta(block, point, in);
            if (out < 0 || change < delta) {
                out = point;
                delta = change;
                ties = 1;
            } else if (change == delta && Below(random_, ++ties) == 0) {
                out = point;
            }
        }
        // Metropolis rule: a move that does not raise cost always passes; delta = 1 at temperature
        // 0.5 passes with chance e^−2 ≈ 0.135.
        if (delta > 0 && random_.generateDouble() >= std::exp(-delta / temperature)) {
            return;
        }
        // Applies to the counts the same subsets Delta scored.
        ForEachSubsetOf(block & ~Bit(out), t_ - 1, [&](Mask subset) {
            state_.Lower(Rank(subset | Bit(out)));
            state_.Raise(Rank(subset | Bit(in)));
        });
        blocks_[index] = (block & ~Bit(out)) | Bit(in);
    }

    int v_, k_, t_;
    std::vector<Mask> blocks_;
    CoverState state_;
    QRandomGenerator64 random_;
    // Scratch list reused across moves to avoid an allocation each time.
    std::vector<int> candidates_;
};

}  // namespace

// Needs 1 ≤ t ≤ k ≤ v ≤ MaxPoints, else empty. Each block is seeded with an uncovered t-subset, so
// it covers at least one new subset and the loop ends.
Blocks GreedyCovering(int v, int k, int t, quint64 seed) {
    if (t < 1 || k < t || v < k || v > MaxPoints) {
        return {};
    }
    QRandomGenerator64 random(seed);
    CoverState state(v, t);
    std::vector<Mask> blocks;
    while (state.Uncovered() > 0) {
        const Mask start = Unrank(state.UncoveredAt(Below(random, state.Uncovered())), t);
        const Mask block = GrowBlock(start, v, k, t, state, random);
        state.AddBlock(block);
        blocks.push_back(block);
    }
    return ToBlocks(blocks);
}

// Returns start unchanged unless 2 ≤ t ≤ MaxSubset, t ≤ k < v ≤ MaxPoints and start already covers
// everything. Otherwise it returns the smallest complete covering found before the deadline,
// stopping early once target blocks are reached.
Blocks ImproveCovering(Blocks start, int v, int k, int t, int target, int aim, qint64 moves,
                       quint64 seed, const QDeadlineTimer& deadline) {
    if (t < 2 || k < t || v <= k || v > MaxPoints || t > MaxSubset) {
        return start;
    }
    std::vector<Mask> masks;
    for (const Block& block : start) {
        masks.push_back(ToMask(block));
    }
    Annealer annealer(v, k, t, masks, seed);
    if (annealer.Cost() > 0) {
        return start;
    }
    std::vector<Mask> best = masks;
    // First straight down to `aim`; from there one block fewer after each
    // success, one more after a failure while that is still below the best.
    const int first = std::clamp(aim, target, int(best.size()));
    while (annealer.Size() > first) {
        annealer.DropWeakestBlock();
    }
    bool descending = false;
    while (!deadline.hasExpired()) {
        // A run that ends stuck starts hot again from where it stopped.
        const int attempts = descending ? 1 : 3;
        bool found = annealer.Cost() == 0;
        for (int attempt = 0; attempt < attempts && !found && !deadline.hasExpired(); ++attempt) {
            found = annealer.Anneal(moves);
        }
        if (found) {
            best = annealer.Blocks();
            descending = true;
            if (int(best.size()) <= target) {
                break;
            }
            annealer.DropWeakestBlock();
        } else if (!descending && annealer.Size() + 1 < int(best.size())) {
            annealer.AddBlock();
        } else {
            break;
        }
    }
    // Sorting the blocks and the list gives equal coverings the same output.
    Blocks result = ToBlocks(best);
    for (Block& block : result) {
        std::sort(block.begin(), block.end());
    }
    std::sort(result.begin(), result.end());
    return result;
}

// Same parameters always give the same seed. With k, t ≤ 64, k·101 + t stays below 10007 and t
// below 101, so distinct (v, k, t) give distinct seeds; e.g. v = 10, k = 5, t = 3 adds 100578 to
// the base.
quint64 CoveringSeed(int v, int k, int t) {
    return 0x5eed0000ULL + quint64(v) * 10007 + quint64(k) * 101 + quint64(t);
}

}  // namespace radar::tools
