/*
 * Checks the curve JSpline draws through its nodes by calling its public methods and comparing the
 * results with numbers worked out by hand. The fixture tests share a spline with eight records and
 * a log capture, while the others create their own to control capacity or compare two paths. Nodes
 * go in first, then positions, lengths and node lookups are read at a ratio of the path. Tangents
 * have no getter used here, so SegmentTangents recovers them from sampled positions. Several tests
 * also compare the captured log, which makes silence or the number of messages part of the
 * expected behaviour.
 */
#include "framework/JSpline.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "support/LogCapture.h"

namespace {

// A tolerance of 0 demands equal components, and a NaN component fails at any tolerance.
void ExpectNear(Vector3 got, Vector3 want, float tolerance, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, tolerance) << what;
    EXPECT_NEAR(got.y, want.y, tolerance) << what;
    EXPECT_NEAR(got.z, want.z, tolerance) << what;
}

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Directions at the two ends of one segment. They have length 1, except at a turn without a
// direction, where the vector is zero.
struct Tangents {
    Vector3 start;
    Vector3 end;
};

// The unit tangents the path really has at both ends of one segment, read back from the curve:
// a cubic is fixed by four equally spaced samples, which give its derivative at either end. The
// derivative is the tangent scaled by the chord, so dividing by the chord gives the unit tangent.
Tangents SegmentTangents(JSpline& spline, float segmentStart, float chord) {
    // segmentStart and chord are straight-line distances along the path, so chord must be the
    // segment's full length. If it were not, the four samples would stray into a neighbouring
    // segment and no longer lie on one cubic.
    const float total = spline.GetStraightDistance();
    // Turns a local t into a path ratio. For the second of two 100-long segments, t = 1/3 gives
    // (100 + 33.3) / 200 = 0.667. At t = 0 the ratio belongs to the end of the segment before, but
    // both share that node, so the sample is still right.
    auto at = [&](float t) { return spline.GetPosition((segmentStart + t * chord) / total); };
    const Vector3 f0 = at(0.0f);
    const Vector3 f1 = at(1.0f / 3.0f);
    const Vector3 f2 = at(2.0f / 3.0f);
    const Vector3 f3 = at(1.0f);
    // The weights sum to zero, so where the curve lies does not matter. The factor is 1 / (6h)
    // with spacing h = 1/3, which is 0.5.
    const Vector3 d0 = (f0 * -11.0f + f1 * 18.0f + f2 * -9.0f + f3 * 2.0f) * 0.5f;
    const Vector3 d1 = (f0 * -2.0f + f1 * 9.0f + f2 * -18.0f + f3 * 11.0f) * 0.5f;
    return {d0 * (1.0f / chord), d1 * (1.0f / chord)};
}

class JSplineTest : public ::testing::Test {
protected:
    // The empty-path test relies on this count: index 7 is the last record and 8 is already
    // outside.
    void SetUp() override { spline.Create(8); }
    void Path(std::initializer_list<Vector3> nodes) {
        for (const Vector3& n : nodes) spline.AddNode(n);
    }

    JSpline spline;
    LogCapture log;
};

}  // namespace

TEST_F(JSplineTest, TangentsFollowTheNodesAsTheyArrive) {
    Path({{0, 0}, {100, 0}, {100, 100}});
    ASSERT_EQ(spline.GetNodeCount(), 3);
    EXPECT_FLOAT_EQ(spline.GetStraightDistance(), 200);
    const Tangents first = SegmentTangents(spline, 0, 100);
    const Tangents second = SegmentTangents(spline, 100, 100);
    // The value fits 1.5 times the chord direction minus half the neighbour's tangent, normalised:
    // (1.5 - 0.3536, -0.3536) = (1.1464, -0.3536), divided by its length 1.1997. Node 2 mirrors
    // it.
    ExpectNear(first.start, {0.9556f, -0.2947f}, 2e-4f, "node 0, an end");
    // The mean of directions (1, 0) and (0, 1), normalised. Reading it from both segments shows
    // that the direction does not jump at the node.
    ExpectNear(first.end, {0.7071f, 0.7071f}, 2e-4f, "node 1 seen from the first segment");
    ExpectNear(second.start, {0.7071f, 0.7071f}, 2e-4f, "node 1 seen from the second segment");
    ExpectNear(second.end, {-0.2947f, 0.9556f}, 2e-4f, "node 2, an end");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(JSplineTest, TwoNodesMakeAStraightLineAtAnEvenPace) {
    Path({{0, 0}, {100, 0}});
    EXPECT_FLOAT_EQ(spline.GetStraightDistance(), 100);
    for (float r : {0.0f, 0.1f, 0.25f, 0.5f, 0.9f, 1.0f}) {
        // With both tangents equal to the chord, the Hermite terms h10 + h01 + h11 add up to t, so
        // equal ratio steps cover equal distances.
        ExpectNear(spline.GetPosition(r), {100 * r, 0}, 1e-3f, "ratio " + std::to_string(r));
    }
}

TEST_F(JSplineTest, RatioIsAFractionOfTheSummedChords) {
    Path({{0, 0}, {100, 0}, {100, 300}});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float ratio;
        int nodeIndex;
        float nodeRatio;
    };
    // The chords are 100 and 300 long, so 0.625 means 250 of 400, which is 150 into the second
    // segment, or 0.5. Ratios of 1 and above report the last node with ratio 0, not the last
    // segment at its end. NaN is treated like the start.
    const Case cases[] = {
        {0.5f, 1, 1.0f / 3.0f},  // 200 of 400 lies 100 into the 300-long second segment
        {0.625f, 1, 0.5f},
        {0.1f, 0, 0.4f},
        {0.25f, 0, 1.0f},        // exactly on a node: the earlier segment at its end
        {1.0f, 2, 0.0f},
        {1.5f, 2, 0.0f},
        {0.0f, 0, 0.0f},
        {-0.5f, 0, 0.0f},
        {nan, 0, 0.0f},
    };
    for (const Case& c : cases) {
        const JSplineResult r = spline.GetStatus(c.ratio);
        EXPECT_EQ(r.nodeIndex, c.nodeIndex) << "ratio " << c.ratio;
        EXPECT_NEAR(r.nodeRatio, c.nodeRatio, 1e-6f) << "ratio " << c.ratio;
        ExpectNear(r.pos, spline.GetPosition(c.ratio), 0, "GetStatus and GetPosition agree");
    }
    EXPECT_EQ(spline.GetPosition(-0.5f), Vector3(0, 0));
    EXPECT_EQ(spline.GetPosition(1.5f), Vector3(100, 300));
    EXPECT_EQ(spline.GetStatus(1.0f).pos, Vector3(100, 300));
    ExpectNear(spline.GetPosition(0.25f), {100, 0}, 1e-4f, "the path passes through its nodes");
}

TEST_F(JSplineTest, OneNodeIsThePathAtEveryRatio) {
    Path({{7, -3, 2}});
    for (float r : {-1.0f, 0.0f, 0.3f, 1.0f, 2.0f}) {
        EXPECT_EQ(spline.GetPosition(r), Vector3(7, -3, 2)) << r;
        const JSplineResult s = spline.GetStatus(r);
        EXPECT_EQ(s.nodeIndex, 0);
        EXPECT_EQ(s.nodeRatio, 0.0f);
    }
    // A single node has no chord, so the total is zero and the ratio lookups above must work
    // without dividing by it.
    EXPECT_EQ(spline.GetStraightDistance(), 0.0f);
    spline.CalculateAcculateDistance(5);
    EXPECT_EQ(spline.GetAcculateDistance(), 0.0f);
}

TEST_F(JSplineTest, RepeatedPointsAreDroppedSilently) {
    // The near repeats are about 0.000009 and 0.000007 from the last kept node and are dropped,
    // while the later one, about 0.00002 away, is kept. The limit therefore lies between those
    // distances.
    Path({{10, 10}, {10, 10}, {10.000009f, 10}, {50, 10}, {50, 10.000005f, 0.000005f}});
    EXPECT_EQ(spline.GetNodeCount(), 2);
    EXPECT_FLOAT_EQ(spline.GetStraightDistance(), 40);
    spline.AddNode({50, 10.00002f});  // far enough apart to count
    EXPECT_EQ(spline.GetNodeCount(), 3);
    EXPECT_TRUE(log.Lines().empty());
}

// A path that doubles back has no mean direction at the turn: that tangent is the zero vector,
// and nothing on the path becomes NaN.
TEST_F(JSplineTest, ZeroLengthDirectionsNormaliseToZero) {
    Path({{0, 0}, {100, 0}, {0, 0}});
    ASSERT_EQ(spline.GetNodeCount(), 3);
    const Tangents out = SegmentTangents(spline, 0, 100);
    const Tangents back = SegmentTangents(spline, 100, 100);
    // With a zero tangent at the turn, the end formula leaves 1.5 times the chord direction, which
    // normalises to the plain direction.
    ExpectNear(out.start, {1, 0}, 1e-4f, "node 0");
    ExpectNear(out.end, {0, 0}, 1e-4f, "the turn");
    ExpectNear(back.end, {-1, 0}, 1e-4f, "node 2");
    for (int i = 0; i <= 100; ++i) {
        const Vector3 p = spline.GetPosition(static_cast<float>(i) / 100);
        ASSERT_TRUE(Finite(p)) << i;
    }
    spline.CalculateAcculateDistance(5);
    EXPECT_TRUE(std::isfinite(spline.GetAcculateDistance()));
}

TEST(JSplineCapacity, NodesBeyondTheRecordsAreDroppedAndLogged) {
    LogCapture log;
    JSpline spline;
    spline.Create(3);
    for (Vector3 p : {Vector3(0, 0), Vector3(10, 0), Vector3(10, 10), Vector3(0, 10)}) spline.AddNode(p);
    EXPECT_EQ(spline.GetNodeCount(), 3);
    // Only the two accepted chords count: 10 + 10. The dropped fourth node must not add its own
    // 10.
    EXPECT_FLOAT_EQ(spline.GetStraightDistance(), 20);
    EXPECT_EQ(spline.GetPosition(1), Vector3(10, 10));
    EXPECT_EQ(log.Lines(),
              std::vector<std::string>{"[ERROR] JSpline.AddNode: all 3 node records in use, node dropped"});

    // Create appends records; Destroy drops them all.
    log.Clear();
    // Reset empties the path but keeps the three records, so Create(2) brings the total to five
    // and all five nodes below fit.
    spline.Reset();
    spline.Create(2);
    for (int i = 0; i < 5; ++i) spline.AddNode(Vector3(static_cast<float>(i), 0));
    EXPECT_EQ(spline.GetNodeCount(), 5);
    EXPECT_TRUE(log.Lines().empty());
    spline.Destroy();
    EXPECT_EQ(spline.GetNodeCount(), 0);
    spline.AddNode({1, 1});
    EXPECT_EQ(spline.GetNodeCount(), 0);

    JSpline never;
    never.AddNode({1, 1});
    never.Create(-1);
    never.AddNode({1, 1});
    EXPECT_EQ(never.GetNodeCount(), 0);
    // Four lines fit one for each refused call since the clear: AddNode after Destroy, then
    // AddNode, Create(-1) and AddNode on the spline that never had records.
    EXPECT_EQ(log.Lines().size(), 4u);
}

// The mud crab rebuilds a four-node arm every frame: reuse must leave nothing of the last path.
TEST(JSplineReuse, ResetPathBehavesLikeAFreshOne) {
    JSpline reused;
    reused.Create(6);
    for (Vector3 p : {Vector3(0, 0), Vector3(50, 80), Vector3(-30, 200), Vector3(90, 260), Vector3(0, 400)}) {
        reused.AddNode(p);
    }
    reused.CalculateAcculateDistance(5);
    // Closing the path before Reset also tests that the closed state is lifted. Otherwise the
    // AddNode calls below would be ignored.
    reused.MergeEnds();
    reused.Reset();
    EXPECT_EQ(reused.GetNodeCount(), 0);
    EXPECT_EQ(reused.GetStraightDistance(), 0.0f);
    EXPECT_EQ(reused.GetAcculateDistance(), 0.0f);

    JSpline fresh;
    fresh.Create(6);
    const std::vector<Vector3> arm = {{10, 10}, {40, 30}, {60, 90}, {120, 100}};
    for (const Vector3& p : arm) {
        reused.AddNode(p);
        fresh.AddNode(p);
    }
    ASSERT_EQ(reused.GetNodeCount(), 4);
    EXPECT_EQ(reused.GetStraightDistance(), fresh.GetStraightDistance());
    // Ratios run from -0.04 to 1.04, so the clamped ends are compared too. Exact equality is fair
    // because both splines receive the same nodes in the same order.
    for (int i = -2; i <= 52; ++i) {
        const float r = static_cast<float>(i) / 50;
        EXPECT_EQ(reused.GetPosition(r), fresh.GetPosition(r)) << r;
        EXPECT_EQ(reused.GetStatus(r).nodeIndex, fresh.GetStatus(r).nodeIndex) << r;
    }
    // Covers the unused records 4 and 5 as well. The old path had five nodes, so a stale (0, 400)
    // in record 4 would show up here.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(reused.GetNodePos(i), fresh.GetNodePos(i)) << i;
}

TEST(JSplineLength, MeasuredLengthSamplesTheCurveInThePlane) {
    struct Case {
        const char* what;
        std::vector<Vector3> nodes;
        int numSubSegments;
        float want;
    };
    // The depth case expects 50, from 30 and 40 alone; with z included it would be about 70.7.
    // Zero or negative sample counts replace the straight distance with 0 instead of keeping it.
    const Case cases[] = {
        {"a chord", {{0, 0}, {30, 40}}, 5, 50},
        {"a chord, one sample", {{0, 0}, {30, 40}}, 1, 50},
        {"depth is not measured", {{0, 0, 0}, {30, 40, 50}}, 5, 50},
        {"no samples", {{0, 0}, {30, 40}}, 0, 0},
        {"negative samples", {{0, 0}, {30, 40}}, -3, 0},
        {"one node", {{5, 5}}, 5, 0},
        {"no node", {}, 5, 0},
    };
    for (const Case& c : cases) {
        JSpline spline;
        spline.Create(4);
        for (const Vector3& n : c.nodes) spline.AddNode(n);
        spline.CalculateAcculateDistance(c.numSubSegments);
        EXPECT_NEAR(spline.GetAcculateDistance(), c.want, 1e-3f) << c.what;
    }

    JSpline curve;
    curve.Create(4);
    for (Vector3 p : {Vector3(0, 0), Vector3(100, 0), Vector3(100, 100)}) curve.AddNode(p);
    // Until a measurement is made, the measured length reads as the straight distance.
    EXPECT_EQ(curve.GetAcculateDistance(), curve.GetStraightDistance());
    curve.CalculateAcculateDistance(5);
    // The samples include the middle node, so the bent curve is longer than its chords.
    EXPECT_GT(curve.GetAcculateDistance(), 200.5f);
    EXPECT_LT(curve.GetAcculateDistance(), 240.0f);
    // A new node makes the measured length the straight distance again.
    curve.AddNode({0, 100});
    EXPECT_EQ(curve.GetAcculateDistance(), 300.0f);
}

TEST(JSplineLength, SampleCountBeyondIntLogsAndKeepsTheStraightDistance) {
    LogCapture log;
    JSpline spline;
    spline.Create(3);
    for (Vector3 p : {Vector3(0, 0), Vector3(100, 0), Vector3(100, 100)}) spline.AddNode(p);
    // Two segments with INT_MAX samples each cannot be counted in an int. The call has to refuse
    // before sampling, leaving the straight distance of 200 in place.
    spline.CalculateAcculateDistance(INT_MAX);
    EXPECT_EQ(spline.GetAcculateDistance(), 200.0f);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("JSpline.CalculateAcculateDistance"), std::string::npos);
}

TEST_F(JSplineTest, MergeEndsClosesThePathAndFreezesIt) {
    // A square whose last node comes back to the first.
    Path({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}});
    ASSERT_EQ(spline.GetNodeCount(), 5);
    // Must be read before MergeEnds, which replaces this tangent.
    const Tangents openEnd = SegmentTangents(spline, 300, 100);
    ExpectNear(openEnd.end, {0.2947f, -0.9556f}, 2e-4f, "open: the end tangent bends off the seam");
    spline.MergeEnds();
    EXPECT_EQ(spline.GetPosition(1), Vector3(0, 0));
    // Both ends share the mean of the first segment's direction and the closing one's.
    const Tangents first = SegmentTangents(spline, 0, 100);
    const Tangents last = SegmentTangents(spline, 300, 100);
    ExpectNear(first.start, {0.70710677f, -0.70710677f}, 2e-4f, "first node");
    ExpectNear(last.end, {0.70710677f, -0.70710677f}, 2e-4f, "last node");

    // A closed path ignores new nodes without a message: the log check at the end of this test
    // finds only the later MergeEnds error. Reset opens the path again.
    spline.AddNode({50, 50});
    EXPECT_EQ(spline.GetNodeCount(), 5);
    spline.Reset();
    spline.AddNode({50, 50});
    EXPECT_EQ(spline.GetNodeCount(), 1);

    // Too short to close: reported, and the path stays open.
    spline.MergeEnds();
    spline.AddNode({60, 50});
    EXPECT_EQ(spline.GetNodeCount(), 2);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"[ERROR] JSpline.MergeEnds: a path needs two nodes to close"});
}

TEST_F(JSplineTest, ReadingAnEmptyPathOrAMissingRecordLogsAndGivesZero) {
    EXPECT_EQ(spline.GetPosition(0.5f), Vector3::zero());
    const JSplineResult s = spline.GetStatus(0.5f);
    EXPECT_EQ(s.pos, Vector3::zero());
    EXPECT_EQ(s.nodeIndex, 0);
    EXPECT_EQ(s.nodeRatio, 0.0f);
    // One message from GetPosition and one from GetStatus.
    EXPECT_EQ(log.Lines().size(), 2u);

    log.Clear();
    Path({{3, 4}});
    EXPECT_EQ(spline.GetNodePos(0), Vector3(3, 4));
    EXPECT_EQ(spline.GetNodePos(7), Vector3::zero());  // a record, just not in use
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(spline.GetNodePos(8), Vector3::zero());
    EXPECT_EQ(spline.GetNodePos(-1), Vector3::zero());
    EXPECT_EQ(log.Lines().size(), 2u);
}

// The Hermite basis: h00 = 2t^3 - 3t^2 + 1, h10 = t^3 - 2t^2 + t, h01 = -2t^3 + 3t^2, h11 = t^3 - t^2.
TEST(JSplineSegment, HermiteBasisAndNoClamp) {
    // No Create and no nodes are needed, since the result depends only on the arguments.
    JSpline spline;
    const Vector3 p0(1, 2, 3), m0(10, 0, -5), p1(7, -4, 1), m1(0, 6, 2);
    struct Case {
        float t;
        Vector3 want;
    };
    // The last two cases leave the 0 to 1 range to show that t is not clamped, unlike a path
    // ratio. At t = 2, h00 = 16 - 12 + 1 = 5, h10 = 8 - 8 + 2 = 2, h01 = -16 + 12 = -4 and h11 = 8
    // - 4 = 4.
    const Case cases[] = {
        {0.0f, p0},
        {1.0f, p1},
        {0.5f, (p0 + p1) * 0.5f + (m0 - m1) * 0.125f},
        {0.25f, p0 * 0.84375f + m0 * 0.140625f + p1 * 0.15625f + m1 * -0.046875f},
        {2.0f, p0 * 5.0f + m0 * 2.0f + p1 * -4.0f + m1 * 4.0f},
        {-1.0f, p0 * -4.0f + m0 * -4.0f + p1 * 5.0f + m1 * -2.0f},
    };
    for (const Case& c : cases) {
        ExpectNear(spline.GetSegmentPosition(p0, m0, p1, m1, c.t), c.want, 1e-4f, "t " + std::to_string(c.t));
    }
}
