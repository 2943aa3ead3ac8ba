/*
 * Checks the covering-design constructions and the search routines. Each named construction must
 * give the stated number of blocks and pass IsCovering for its v, k and t. Parameters the routines
 * do not build must give an empty list, and IsCovering must reject incomplete or malformed block
 * lists. Truncate and WithNewPoint must keep coverage, and GreedyCovering and ImproveCovering must
 * repeat their output for a fixed seed.
 */
#include "tools/covering_design.h"

#include <QTest>

using namespace radar::tools;

// Registers Blocks with the meta-type system so it can be a QTest data column read back by QFETCH.
Q_DECLARE_METATYPE(radar::tools::Blocks)

class TestCoveringDesign : public QObject {
    Q_OBJECT

  private slots:
    // A design meeting the counting bound exactly holds every t-subset once;
    // any fault in the field arithmetic or the doubling breaks coverage.
    void constructions_data() {
        QTest::addColumn<Blocks>("blocks");
        QTest::addColumn<int>("v");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("t");
        QTest::addColumn<int>("count");
        // A projective plane of order q has q²+q+1 points and as many lines of q+1 points: q=2
        // gives 7 lines of 3 on 7 points, and q=9 gives 91 lines of 10.
        QTest::newRow("PG(2,2)") << ProjectivePlane(2) << 7 << 3 << 2 << 7;
        QTest::newRow("PG(2,3)") << ProjectivePlane(3) << 13 << 4 << 2 << 13;
        QTest::newRow("PG(2,4)") << ProjectivePlane(4) << 21 << 5 << 2 << 21;
        QTest::newRow("PG(2,7)") << ProjectivePlane(7) << 57 << 8 << 2 << 57;
        QTest::newRow("PG(2,9)") << ProjectivePlane(9) << 91 << 10 << 2 << 91;
        // An affine plane of order q has q² points and q²+q lines of q points: q=3 gives 12 lines
        // on 9 points, and q=8 gives 72 lines on 64.
        QTest::newRow("AG(2,3)") << AffinePlane(3) << 9 << 3 << 2 << 12;
        QTest::newRow("AG(2,4)") << AffinePlane(4) << 16 << 4 << 2 << 20;
        QTest::newRow("AG(2,8)") << AffinePlane(8) << 64 << 8 << 2 << 72;
        // A triple system on v points has v(v−1)/6 triples: 15·14/6 = 35 and 43·42/6 = 301.
        QTest::newRow("STS(15)") << SteinerTripleSystem(15, 1) << 15 << 3 << 2 << 35;
        QTest::newRow("STS(43)") << SteinerTripleSystem(43, 2) << 43 << 3 << 2 << 301;
        // A quadruple system covering triples has v(v−1)(v−2)/24 blocks: 8·7·6/24 = 14 and
        // 16·15·14/24 = 140.
        QTest::newRow("SQS(8)") << SteinerQuadrupleSystem(8) << 8 << 4 << 3 << 14;
        QTest::newRow("SQS(16)") << SteinerQuadrupleSystem(16) << 16 << 4 << 3 << 140;
        QTest::newRow("S(5,8,24)") << GolayOctads() << 24 << 8 << 5 << 759;
        // Each Derived step drops one point and one from the block size, keeping the blocks
        // through that point: 759·8/24 = 253, then 253·7/23 = 77.
        QTest::newRow("S(4,7,23)") << Derived(GolayOctads(), 24) << 23 << 7 << 4 << 253;
        QTest::newRow("S(3,6,22)") << Derived(Derived(GolayOctads(), 24), 23) << 22 << 6 << 3 << 77;
    }
    void constructions() {
        QFETCH(Blocks, blocks);
        QFETCH(int, v);
        QFETCH(int, k);
        QFETCH(int, t);
        QFETCH(int, count);
        QCOMPARE(int(blocks.size()), count);
        QVERIFY(IsCovering(blocks, v, k, t));
    }

    void noDesignForOtherParameters() {
        // An empty result marks parameters these routines do not construct.
        QVERIFY(ProjectivePlane(6).empty());
        QVERIFY(SteinerTripleSystem(11, 1).empty());
        QVERIFY(SteinerQuadrupleSystem(10).empty());
    }

    void rejectsWhatIsNoCovering_data() {
        QTest::addColumn<Blocks>("blocks");
        // Every row is judged against v=4, k=3, t=2 and has exactly one defect: an uncovered pair,
        // a block with a point twice, a point above v, or a block shorter than k.
        QTest::newRow("pair 3-4 missing") << Blocks{{1, 2, 3}, {1, 2, 4}};
        QTest::newRow("repeated point") << Blocks{{1, 2, 2}, {1, 3, 4}, {2, 3, 4}};
        QTest::newRow("point beyond v") << Blocks{{1, 2, 3}, {1, 2, 4}, {2, 3, 4}, {3, 4, 5}};
        QTest::newRow("short block") << Blocks{{1, 2, 3}, {1, 4}, {2, 3, 4}};
    }
    void rejectsWhatIsNoCovering() {
        QFETCH(Blocks, blocks);
        QVERIFY(!IsCovering(blocks, 4, 3, 2));
        // All four triples of four points do cover, so each rejected row fails only through its
        // own defect.
        QVERIFY(IsCovering({{1, 2, 3}, {1, 2, 4}, {2, 3, 4}, {1, 3, 4}}, 4, 3, 2));
    }

    void truncation() {
        // STS(13) less one point: its six triples through it become pairs,
        // topped up to triples.
        const Blocks cut = Truncate(SteinerTripleSystem(13, 3), 12, 3, 2);
        QVERIFY(IsCovering(cut, 12, 3, 2));
        // STS(13) has 13·12/6 = 26 triples, so the cut design must not grow beyond the design it
        // came from.
        QVERIFY(cut.size() <= 26);
        // PG(2,3) cut to 10 points, lines topped up to five.
        QVERIFY(IsCovering(Truncate(ProjectivePlane(3), 10, 5, 2), 10, 5, 2));
        // Asking for blocks of 3 from lines of 4 gives an empty list rather than a covering.
        QVERIFY(Truncate(ProjectivePlane(3), 10, 3, 2).empty());
    }

    // Every triple through the new point is a pair of the old points with it.
    void newPointJoinsPairCovering() {
        const Blocks design = Derived(Derived(GolayOctads(), 24), 23);
        // A 2-covering of the 22 old points by 5-sets; joining point 23 to each of its blocks
        // gives 6-sets covering every triple through the new point.
        const Blocks pairs = GreedyCovering(22, 5, 2, 1);
        const Blocks joined = WithNewPoint(design, pairs, 23);
        // WithNewPoint adds exactly one block per pair block and keeps every old block.
        QCOMPARE(joined.size(), design.size() + pairs.size());
        QVERIFY(IsCovering(joined, 23, 6, 3));
        // Without the first pair block some triple through the new point is left uncovered, so
        // every pair block counts.
        QVERIFY(!IsCovering(WithNewPoint(design, Blocks(pairs.begin() + 1, pairs.end()), 23), 23, 6,
                            3));
    }

    void searchFindsSmallCovering() {
        // The greedy start must already be a covering before the search tries to shrink it.
        const Blocks start = GreedyCovering(10, 4, 3, CoveringSeed(10, 4, 3));
        QVERIFY(IsCovering(start, 10, 4, 3));
        const Blocks found =
            ImproveCovering(start, 10, 4, 3, 30, 30, 200000, CoveringSeed(10, 4, 3));
        QVERIFY(IsCovering(found, 10, 4, 3));
        // QVERIFY2 prints the size actually found when the bound fails.
        QVERIFY2(found.size() <= 32, qPrintable(QString::number(found.size())));
    }

    void sameSeedSameBlocks() {
        const Blocks first = GreedyCovering(14, 5, 3, 7);
        // Same parameters and seed must yield identical block lists, in the same order, from both
        // routines.
        QCOMPARE(GreedyCovering(14, 5, 3, 7), first);
        QCOMPARE(ImproveCovering(first, 14, 5, 3, 1, 80, 20000, 9),
                 ImproveCovering(first, 14, 5, 3, 1, 80, 20000, 9));
    }
};

QTEST_GUILESS_MAIN(TestCoveringDesign)
#include "tst_covering_design.moc"
