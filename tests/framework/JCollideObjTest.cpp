/*
 * Checks when circles, boxes, points and segments count as touching, and where shapes end up under
 * their owner's transform. Build turns a ShapeSpec into a shape without an owner and places it
 * through ApplyTransform, which sets the final values that the collision checks use. The table
 * tests run one question over many cases, many of them exactly on a border, because circles and
 * boxes treat their borders differently. The later tests call ApplyTransform with scale and turn
 * and compare the final corners, sizes and radii.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "framework/JBox2.h"
#include "framework/JCollideBox.h"
#include "framework/JCollideCircle.h"
#include "framework/JCollideObj.h"
#include "framework/JTools.h"

namespace {
// Leaves room for the rounding of sines and cosines in turned corners.
constexpr float kEps = 1e-4f;

struct ShapeSpec {
    enum Kind { CIRCLE, BOX } kind;
    Vector2 pos;        // owner's final position (the shape sits at the owner's origin)
    Vector2 size;       // box size; x is the radius of a circle
    float rot = 0.0f;   // box rotation
};

ShapeSpec Circle(float x, float y, float r) { return {ShapeSpec::CIRCLE, {x, y}, {r, r}}; }
ShapeSpec Box(float x, float y, float w, float h, float rot = 0.0f) { return {ShapeSpec::BOX, {x, y}, {w, h}, rot}; }

std::unique_ptr<JCollideObj> Build(const ShapeSpec& s) {
    // Comes before a shape is made, here and in the tests that make shapes directly. It runs again
    // for each shape built, so it has to bear repeated calls.
    JTools::Initialize();
    std::unique_ptr<JCollideObj> shape;
    if (s.kind == ShapeSpec::CIRCLE)
        shape = std::make_unique<JCollideCircle>(nullptr, Vector2(), s.size.x);
    else
        shape = std::make_unique<JCollideBox>(nullptr, Vector2(), s.size, s.rot);
    shape->ApplyTransform(s.pos, Vector3(1.0f, 1.0f, 1.0f), Vector3());
    return shape;
}

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, kEps);
    EXPECT_NEAR(actual.y, expected.y, kEps);
}
}  // namespace

// Box against box is about outlines meeting: a box wholly inside another is no hit, while two
// boxes crossing without a corner in each other are one.
TEST(JCollideObj, PairwiseShapeTests) {
    struct Case {
        const char* name;
        ShapeSpec a, b;
        bool hit;
    };
    // Circles need a distance below the sum of the radii, so 10 against 5 + 5 misses. The corner
    // (10, 10) is 5.66 from (14, 14), out of reach for radius 5, but 4.24 from (13, 13). Turned by
    // 45 degrees, the 20-wide box reaches 14.14 along x and holds (13, 0); unturned it ends at 10.
    // The turned 10 x 10 box at x = 17 reaches down to 9.93, just across the edge at 10.
    const Case cases[] = {
        {"circles exactly r0 + r1 apart", Circle(0, 0, 5), Circle(10, 0, 5), false},
        {"circles overlapping", Circle(0, 0, 5), Circle(9.9f, 0, 5), true},
        {"circle centre on a box edge", Box(0, 0, 20, 20), Circle(10, 0, 0.001f), true},
        {"circle touching a box edge", Box(0, 0, 20, 20), Circle(15, 0, 5), false},
        {"circle off a box corner, in reach on both axes", Box(0, 0, 20, 20), Circle(14, 14, 5), false},
        {"circle reaching a box corner", Box(0, 0, 20, 20), Circle(13, 13, 5), true},
        {"circle inside a turned box's corner", Box(0, 0, 20, 20, 45), Circle(13, 0, 1), true},
        {"circle beside the unturned box", Box(0, 0, 20, 20), Circle(13, 0, 1), false},
        {"box wholly inside a box", Box(0, 0, 40, 40), Box(0, 0, 10, 10), false},
        {"boxes overlapping at a corner", Box(0, 0, 20, 20), Box(15, 15, 20, 20), true},
        {"boxes apart", Box(0, 0, 20, 20), Box(25, 0, 20, 20), false},
        {"boxes crossing, no corner inside the other", Box(0, 0, 40, 4), Box(0, 0, 4, 40), true},
        {"turned box crossing an edge", Box(0, 0, 20, 20), Box(17, 0, 10, 10, 45), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto a = Build(c.a);
        const auto b = Build(c.b);
        // Asked both ways round, so that circle against box and box against circle have to agree.
        EXPECT_EQ(a->CheckCollisionObj(*b), c.hit);
        EXPECT_EQ(b->CheckCollisionObj(*a), c.hit);
    }
}

TEST(JCollideObj, PointTests) {
    struct Case {
        const char* name;
        ShapeSpec shape;
        Vector2 point;
        bool inside;
    };
    // A point on a circle's rim is outside, but one on a box's edge or corner is inside. The
    // turned box reaches 14.14 along y, so it holds (0, 13).
    const Case cases[] = {
        {"point exactly on a circle", Circle(0, 0, 5), {5, 0}, false},
        {"point just inside a circle", Circle(0, 0, 5), {4.9f, 0}, true},
        {"point on a box edge", Box(0, 0, 20, 20), {10, 0}, true},
        {"point on a box corner", Box(0, 0, 20, 20), {10, 10}, true},
        {"point just outside a box", Box(0, 0, 20, 20), {10.01f, 0}, false},
        {"point below a box", Box(0, 0, 20, 20), {0, -10.5f}, false},
        {"point in a turned box's corner", Box(0, 0, 20, 20, 45), {0, 13}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Build(c.shape)->CheckCollisionPos(c.point), c.inside);
    }
}

TEST(JCollideObj, MirroredBoxCountsItsEdgeAsOutside) {
    JTools::Initialize();
    JCollideBox box(nullptr, Vector2(), Vector2(20, 20), 0.0f);
    // A negative x scale reverses the direction in which the corners run. Points well inside are
    // still found, but the edge point (10, 0), inside for an unmirrored box, now counts as
    // outside.
    box.ApplyTransform(Vector2(), Vector3(-1.0f, 1.0f, 1.0f), Vector3());
    EXPECT_TRUE(box.CheckCollisionPos(Vector2(3, 4)));
    EXPECT_FALSE(box.CheckCollisionPos(Vector2(10, 0)));
    EXPECT_FALSE(box.CheckCollisionPos(Vector2(11, 0)));
}

TEST(JCollideObj, UntransformedBoxContainsEveryPoint) {
    // With all corners in one spot the edges have no length, so a side-of-edge product is 0 even
    // for a far point, the same value as for a point on an edge.
    EXPECT_TRUE(JCollideObj::CheckCollision(JBox2::zero(), Vector2(50, -70)));
}

TEST(JCollideObj, SegmentTests) {
    struct Case {
        const char* name;
        JSegment2 a, b;
        bool hit;
    };
    // End points belong to a segment, but parallel segments do not hit, even when they lie on top
    // of each other. In the last case the lines meet at (5, 0), beyond the first segment's end at
    // (1, 0).
    const Case cases[] = {
        {"crossing", {{-5, 0}, {5, 0}}, {{0, -5}, {0, 5}}, true},
        {"collinear and overlapping", {{0, 0}, {10, 0}}, {{5, 0}, {15, 0}}, false},
        {"parallel", {{0, 0}, {10, 0}}, {{0, 1}, {10, 1}}, false},
        {"sharing an end point", {{0, 0}, {10, 0}}, {{10, 0}, {10, 10}}, true},
        {"end point on the other's middle", {{0, 0}, {10, 0}}, {{5, 0}, {5, 10}}, true},
        {"end point just short of the other", {{0, 0}, {10, 0}}, {{5, 0.001f}, {5, 10}}, false},
        {"lines cross beyond the segments", {{0, 0}, {1, 0}}, {{5, -1}, {5, 1}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JCollideObj::CheckCollision(c.a, c.b), c.hit);
        EXPECT_EQ(JCollideObj::CheckCollision(c.b, c.a), c.hit);
    }
}

TEST(JCollideObj, SegmentInsideBoxHitsOnlyWhenNotBorderOnly) {
    const JBox2 box({-10, -10}, {-10, 10}, {10, 10}, {10, -10});
    const JSegment2 inner({-2, 0}, {2, 0});
    EXPECT_TRUE(JCollideObj::CheckCollision(box, inner, false));
    // The inner segment meets no edge, so the flag alone decides. The crossing one passes the
    // right edge at x = 10 and hits even when only the border counts.
    EXPECT_FALSE(JCollideObj::CheckCollision(box, inner, true));
    const JSegment2 crossing({0, 0}, {20, 0});
    EXPECT_TRUE(JCollideObj::CheckCollision(box, crossing, true));
}

TEST(JCollideObj, DisabledShapesNeverHit) {
    for (const ShapeSpec& other : {Circle(1, 0, 5), Box(1, 0, 10, 10)}) {
        const auto circle = Build(Circle(0, 0, 5));
        const auto box = Build(Box(0, 0, 10, 10));
        const auto b = Build(other);
        // These must hit first, so that the misses below can only come from switching b off.
        ASSERT_TRUE(circle->CheckCollisionObj(*b));
        ASSERT_TRUE(box->CheckCollisionObj(*b));
        b->SetEnabled(false);
        EXPECT_FALSE(circle->CheckCollisionObj(*b));
        EXPECT_FALSE(box->CheckCollisionObj(*b));
        EXPECT_FALSE(b->CheckCollisionObj(*circle));
        EXPECT_FALSE(b->CheckCollisionPos(Vector2(1, 0)));
    }
}

TEST(JCollideObj, CircleFollowsOwnerTransform) {
    JTools::Initialize();
    JCollideCircle circle(nullptr, Vector2(10, 0), 5.0f);
    // The offset (10, 0) is scaled to (20, 0), turned to (0, 20) and moved to (100, 70). The
    // radius follows the larger of the x and y scales: 2 here, 3 in the next call.
    circle.ApplyTransform(Vector2(100, 50), Vector3(2.0f, 1.0f, 1.0f), Vector3(0, 0, 90));
    ExpectNear(circle.PosFinal(), Vector2(100, 70));
    EXPECT_FLOAT_EQ(circle.RadiusFinal(), 10.0f);
    circle.ApplyTransform(Vector2(), Vector3(1.0f, 3.0f, 1.0f), Vector3());
    EXPECT_FLOAT_EQ(circle.RadiusFinal(), 15.0f);
}

TEST(JCollideObj, BoxTurnsByItsOwnRotationBeforeTheOwnerScales) {
    JTools::Initialize();
    JCollideBox box(nullptr, Vector2(), Vector2(10, 2), 90.0f);
    EXPECT_FLOAT_EQ(box.Diagonal(), std::sqrt(104.0f));
    // The lower left corner (-5, -1) turns to (1, -5) and then stretches to (3, -5).
    box.ApplyTransform(Vector2(), Vector3(3.0f, 1.0f, 1.0f), Vector3());
    // The thin box stands upright, then is stretched across its thickness.
    ExpectNear(box.VertexFinal().pos0, Vector2(3, -5));
    ExpectNear(box.VertexFinal().pos1, Vector2(-3, -5));
    ExpectNear(box.VertexFinal().pos2, Vector2(-3, 5));
    ExpectNear(box.VertexFinal().pos3, Vector2(3, 5));
    // The final size scales the unturned width and height, 10 * 3 and 2 * 1, and so differs from
    // the 6 x 10 outline that the corners form. The final diagonal comes from this size: 900 + 4 =
    // 904.
    ExpectNear(box.SizeFinal(), Vector2(30, 2));
    EXPECT_FLOAT_EQ(box.DiagonalFinal(), std::sqrt(904.0f));
}

TEST(JCollideObj, BoxCornersAndRotationUnderOwnerTurn) {
    JTools::Initialize();
    JCollideBox box(nullptr, Vector2(10, 0), Vector2(20, 10), 30.0f);
    box.ApplyTransform(Vector2(5, 5), Vector3(1.0f, 1.0f, 1.0f), Vector3(0, 0, 350));
    // 30 + 350 = 380, brought back into one turn as 20.
    EXPECT_NEAR(box.RotFinal(), 20.0f, kEps);

    JCollideBox plain(nullptr, Vector2(), Vector2(20, 10), 0.0f);
    // The lower left corner (-10, -5) turns to (5, -10) and moves to (105, -10).
    plain.ApplyTransform(Vector2(100, 0), Vector3(1.0f, 1.0f, 1.0f), Vector3(0, 0, 90));
    // Corners start at the lower left and run clockwise (y up) before the turn.
    ExpectNear(plain.VertexFinal().pos0, Vector2(105, -10));
    ExpectNear(plain.VertexFinal().pos1, Vector2(95, -10));
    ExpectNear(plain.VertexFinal().pos2, Vector2(95, 10));
    ExpectNear(plain.VertexFinal().pos3, Vector2(105, 10));
    ExpectNear(plain.PosFinal(), Vector2(100, 0));
}
