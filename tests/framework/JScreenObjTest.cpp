/*
 * Checks the base object of the screen: its placement, its state machine, its collision shapes and
 * its moves with collision tests. Setters store values, and Transform turns them into the final
 * position, rotation, reference points and shape positions, so most tests set, transform and then
 * read. A sweep moves an object in steps derived from its bounding circle and tests for a hit at
 * each one. Small probe classes stand in for real objects where a test needs to see the calls or
 * decide the answers. The last test follows the debug sprites attached to shapes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "framework/JCollideBox.h"
#include "framework/JGlobal.h"
#include "framework/JScreenObj.h"
#include "framework/JSprite.h"
#include "framework/JTools.h"
#include "support/SpriteTestScene.h"

namespace {
// Allows for the rounding left by turning and scaling in float.
constexpr float kEps = 1e-4f;

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, kEps);
    EXPECT_NEAR(actual.y, expected.y, kEps);
}

// Records its state hooks.
class HookProbe : public JScreenObj {
public:
    HookProbe() : JScreenObj(nullptr) {}
    std::vector<std::string> calls;
    void StateEnter() override {
        calls.push_back("enter " + std::to_string(State()) + " from " + std::to_string(StatePrev()));
    }
    void StateExit() override { calls.push_back("exit " + std::to_string(State())); }
    void StateUpdate(float) override { calls.push_back("update " + std::to_string(State())); }
};

// A mover whose own collision test records where it was asked and answers by a rule.
class SweepProbe : public JScreenObj {
public:
    SweepProbe() : JScreenObj(nullptr) {
        AddCollideCircle(Vector2(), 10.0f);
        TransformCollideObj();
    }
    std::vector<Vector2> testedAt;
    std::function<bool(Vector2)> hitRule = [](Vector2) { return false; };
    bool CheckCollision(JScreenObj*) override {
        testedAt.push_back(m_pos);
        return hitRule(m_pos);
    }
    using JScreenObj::CheckCollision;
};

// A listed object that answers the mover's sweep: hit once the mover reaches hitFromX.
class ListedProbe : public JScreenObj {
public:
    explicit ListedProbe(float x) : JScreenObj(nullptr), hitFromX(x) {}
    float hitFromX;
    int tests = 0;
    bool CheckCollision(JScreenObj* mover) override {
        ++tests;
        // The small tolerance absorbs float rounding where a step is meant to land right on
        // hitFromX, such as the third step of 100 / 6, at 50.
        return mover && mover->Pos().x >= hitFromX - 0.001f;
    }
    using JScreenObj::CheckCollision;
};

// As a base of the fixture it is constructed before the test body runs, so JTools is ready before
// the first transform.
struct ToolsReady {
    ToolsReady() { JTools::Initialize(); }
};
}  // namespace

class JScreenObjTest : public ::testing::Test, ToolsReady {};

TEST_F(JScreenObjTest, RotationsWrapIntoZeroTo360) {
    struct Case {
        float set;
        float stored;
    };
    // Whole turns are added or taken off: -90 + 360 = 270 and 725 - 720 = 5. The end at 360 itself
    // wraps to 0.
    for (const Case& c : {Case{-90, 270}, Case{360, 0}, Case{725, 5}, Case{-360, 0}, Case{359.5f, 359.5f}}) {
        SCOPED_TRACE(c.set);
        JScreenObj obj(nullptr);
        obj.SetRotation(c.set);
        EXPECT_FLOAT_EQ(obj.Rot(), c.stored);
        obj.SetRotationOffset(c.set);
        EXPECT_FLOAT_EQ(obj.RotOffset(), c.stored);
    }
    JScreenObj obj(nullptr);
    obj.SetRotation(350);
    // 350 + 30 = 380 is stored as 20.
    obj.ShiftRotation(30);
    EXPECT_FLOAT_EQ(obj.Rot(), 20.0f);
    obj.SetRotation(350);
    obj.SetRotationOffset(20);
    EXPECT_FLOAT_EQ(obj.RotFinal(), 0.0f);  // stale until the transform
    obj.Transform();
    // The sum of rotation and offset is wrapped too: 350 + 20 = 370 gives 10.
    EXPECT_FLOAT_EQ(obj.RotFinal(), 10.0f);
}

TEST_F(JScreenObjTest, FinalPositionTurnsTheScaledOffsetAboutPos) {
    JScreenObj obj(nullptr);
    const int ref = obj.AddRefPoint(Vector2(0, 10));
    obj.SetPos(100, 50);
    obj.SetPosOffset(10, 0);
    obj.SetScale(2, 1);
    obj.SetRotation(90);
    // Nothing moves before the transform.
    ExpectNear(obj.PosFinal(), Vector2());
    ExpectNear(obj.GetRefPoint(ref), Vector2());
    obj.Transform();
    // The offset (10, 0) is scaled to (20, 0), turned by 90 degrees to (0, 20) and added to (100,
    // 50).
    ExpectNear(obj.PosFinal(), Vector2(100, 70));
    // The reference point hangs off the final position: (0, 10) scaled (2, 1), turned by 90.
    ExpectNear(obj.GetRefPoint(ref), Vector2(90, 70));
}

// The final position takes the quick way only while there is nothing to turn: every step below
// puts an offset, a shape or a reference point on or takes it off again.
TEST_F(JScreenObjTest, FinalPositionFollowsOffsetsAndShapesAsTheyComeAndGo) {
    JScreenObj obj(nullptr);
    obj.SetPos(10, 0);
    obj.SetRotation(90);
    struct Step {
        const char* what;
        std::function<void(JScreenObj&)> change;
        Vector2 posFinal;
    };
    // The steps run on one object and build on each other. With the rotation at 90, an offset of
    // (5, 0) lands at (0, 5), so the position (10, 0) becomes (10, 5). An offset of 2 in y turns
    // to (-2, 0) and gives (8, 0).
    const Step steps[] = {
        {"plain", [](JScreenObj&) {}, {10, 0}},
        {"offset", [](JScreenObj& o) { o.SetPosOffset(5, 0); }, {10, 5}},
        {"offset scaled", [](JScreenObj& o) { o.SetScale(2, 1); }, {10, 10}},
        {"offset scaled by the scale offset", [](JScreenObj& o) { o.SetScaleOffset(0.5f, 1); }, {10, 5}},
        {"offset gone", [](JScreenObj& o) { o.SetPosOffset(0, 0); }, {10, 0}},
        {"offset back", [](JScreenObj& o) { o.SetPosOffsetY(2); }, {8, 0}},
        {"offset gone again", [](JScreenObj& o) { o.SetPosOffset(Vector2()); }, {10, 0}},
        {"moved with a circle", [](JScreenObj& o) { o.AddCollideCircle(Vector2(), 3); o.SetPos(20, 0); }, {20, 0}},
        {"circles gone, moved", [](JScreenObj& o) { o.ResetCollideObjList(); o.SetPos(30, 0); }, {30, 0}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change(obj);
        obj.Transform();
        ExpectNear(obj.PosFinal(), step.posFinal);
    }
    EXPECT_EQ(obj.BoundingCircle(), nullptr);
    // After a reset, a new shape has to be carried along again, which its bounding circle at the
    // new position shows.
    obj.AddCollideBox(Vector2(), Vector2(2, 2), 0);
    obj.SetPos(35, 0);
    obj.Transform();
    ASSERT_NE(obj.BoundingCircle(), nullptr);
    ExpectNear(obj.BoundingCircle()->PosFinal(), Vector2(35, 0));
    obj.ResetCollideObjList();

    const int ref = obj.AddRefPoint(Vector2(1, 0));
    obj.Transform();
    // The scale of 2 and the scale offset of 0.5 cancel out, so (1, 0) is just turned to (0, 1).
    ExpectNear(obj.GetRefPoint(ref), Vector2(35, 1));
    obj.ResetRefPointList();
    obj.SetPos(40, 0);
    obj.Transform();
    ExpectNear(obj.PosFinal(), Vector2(40, 0));
    obj.SetPosOffset(1, 0);
    obj.SetScale(std::numeric_limits<float>::infinity(), 1);
    obj.Transform();
    EXPECT_FALSE(std::isfinite(obj.PosFinal().y)) << "an endless scale takes the offset along, as it always did";
}

TEST_F(JScreenObjTest, ScaleOffsetMultipliesOntoScale) {
    JScreenObj obj(nullptr);
    const int ref = obj.AddRefPoint(Vector2(1, 1));
    obj.SetScale(2, 3);
    obj.SetScaleOffset(0.5f, 2);
    obj.Transform();
    // Each axis is multiplied by itself: 2 * 0.5 = 1 and 3 * 2 = 6.
    ExpectNear(obj.GetRefPoint(ref), Vector2(1, 6));
}

TEST_F(JScreenObjTest, StateMachineIgnoresTheCurrentStateUnlessForced) {
    HookProbe obj;
    // -1 stands for no state set yet; time still adds up in it, as the two updates show.
    EXPECT_EQ(obj.State(), -1);
    EXPECT_EQ(obj.StatePrev(), -1);
    obj.Update(0.25f);
    obj.Update(0.25f);
    EXPECT_FLOAT_EQ(obj.StateTime(), 0.5f);

    obj.SetState(1, false);
    obj.Update(0.5f);
    // Asking for the current state without force runs no hooks and keeps the state time at 0.5.
    obj.SetState(1, false);
    EXPECT_FLOAT_EQ(obj.StateTime(), 0.5f);
    // Forcing runs exit and enter again, restarts the time and makes the previous state equal to
    // the current one.
    obj.SetState(1, true);
    EXPECT_FLOAT_EQ(obj.StateTime(), 0.0f);
    EXPECT_EQ(obj.StatePrev(), 1);
    // The exit hook still sees the old state, and the enter hook already sees the new one together
    // with the one before it.
    const std::vector<std::string> expected = {"update -1", "update -1", "exit -1", "enter 1 from -1",
                                               "update 1",  "exit 1",    "enter 1 from 1"};
    EXPECT_EQ(obj.calls, expected);
}

TEST_F(JScreenObjTest, BoundingCircleGrowsWithShapesAndResets) {
    JScreenObj obj(nullptr);
    obj.AddRefPoint(Vector2(50, 0));
    // A reference point alone brings no bounding circle; that takes a collision shape.
    EXPECT_EQ(obj.BoundingCircle(), nullptr);
    obj.Show(false);
    EXPECT_FALSE(obj.Shown());
    obj.Show(true);

    // Adding returns the index in the shape list, shared by circles and boxes.
    EXPECT_EQ(obj.AddCollideCircle(Vector2(3, 4), 5), 0);
    EXPECT_EQ(obj.AddCollideBox(Vector2(), Vector2(6, 8), 0), 1);
    ASSERT_NE(obj.BoundingCircle(), nullptr);
    // The circle lies 5 from the origin and has radius 5, so it reaches 10. The 6 by 8 box reaches
    // only half its diagonal, 5.
    EXPECT_FLOAT_EQ(obj.BoundingCircle()->Radius(), 10.0f);
    obj.AddCollideCircle(Vector2(), 2);  // smaller reach does not shrink it
    EXPECT_FLOAT_EQ(obj.BoundingCircle()->Radius(), 10.0f);

    obj.SetScale(2, 1);
    obj.SetPos(7, 0);
    obj.Transform();
    // Under the scale (2, 1) the radius 10 becomes 20, and the circle is centred on the object,
    // not on any of its shapes.
    EXPECT_FLOAT_EQ(obj.BoundingCircle()->RadiusFinal(), 20.0f);
    ExpectNear(obj.BoundingCircle()->PosFinal(), Vector2(7, 0));

    obj.ResetCollideObjList();
    EXPECT_EQ(obj.BoundingCircle(), nullptr);
    EXPECT_TRUE(obj.CollideObjList().empty());
    // Resetting the shapes leaves the reference points alone; Destroy further down clears both.
    EXPECT_EQ(obj.RefPointList().size(), 1u);
    obj.AddCollideCircle(Vector2(), 1);
    // The radius starts afresh after the reset, with nothing left of the earlier 10.
    EXPECT_FLOAT_EQ(obj.BoundingCircle()->Radius(), 1.0f);
    obj.Destroy();
    EXPECT_EQ(obj.BoundingCircle(), nullptr);
    EXPECT_TRUE(obj.RefPointList().empty());
}

TEST_F(JScreenObjTest, GetRefPointOutsideTheListLogsAndGivesZero) {
    LogCapture log;
    JScreenObj obj(nullptr);
    obj.AddRefPoint(Vector2(5, 5));
    obj.SetPos(10, 10);
    obj.Transform();
    // The list holds one point, so -1 and 1 lie just outside it on either side.
    for (int index : {-1, 1}) {
        log.Clear();
        ExpectNear(obj.GetRefPoint(index), Vector2());
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find("[ERROR]"), std::string::npos);
    }
    ExpectNear(obj.GetRefPoint(0), Vector2(15, 15));
}

TEST_F(JScreenObjTest, ObjectTests) {
    // A scaled by 2 with a circle of radius 15 reaches 30.
    JScreenObj a(nullptr);
    a.AddCollideCircle(Vector2(), 15);
    a.SetScale(2);
    a.Transform();
    EXPECT_FLOAT_EQ(a.BoundingCircle()->RadiusFinal(), 30.0f);

    JScreenObj box(nullptr);
    box.AddCollideBox(Vector2(), Vector2(20, 20), 0);
    // The left edge of the box is at 38 - 10 = 28, inside the reach of 30.
    box.SetPos(38, 0);
    box.Transform();
    JScreenObj circle(nullptr);
    circle.AddCollideCircle(Vector2(), 5);
    // Two circles meet while their centres are closer than 30 + 5 = 35, so 33 hits and the 36 used
    // below misses.
    circle.SetPos(33, 0);
    circle.Transform();
    JScreenObj far(nullptr);
    far.AddCollideCircle(Vector2(), 5);
    far.SetPos(36, 0);
    far.Transform();
    JScreenObj bare(nullptr);

    EXPECT_TRUE(a.CheckCollision(&box));
    EXPECT_TRUE(box.CheckCollision(&a));
    EXPECT_TRUE(a.CheckCollision(&circle));
    EXPECT_FALSE(a.CheckCollision(&far));
    EXPECT_FALSE(a.CheckCollision(&bare));
    EXPECT_FALSE(a.CheckCollision(static_cast<JScreenObj*>(nullptr)));
    EXPECT_TRUE(a.CheckCollision(Vector2(29, 0)));
    // A point right on the edge does not count as inside.
    EXPECT_FALSE(a.CheckCollision(Vector2(30, 0)));

    circle.Show(false);
    EXPECT_FALSE(a.CheckCollision(&circle));
    EXPECT_FALSE(circle.CheckCollision(Vector2(33, 0)));
    circle.Show(true);
    // Switching collision off works both ways: the object neither hits nor can be hit, even by a
    // point.
    circle.SetEnableCollision(false);
    EXPECT_FALSE(a.CheckCollision(&circle));
    EXPECT_FALSE(circle.CheckCollision(&a));
    EXPECT_FALSE(circle.CheckCollision(Vector2(33, 0)));
    circle.SetEnableCollision(true);
    EXPECT_TRUE(a.CheckCollision(&circle));
}

TEST_F(JScreenObjTest, UntransformedBoxGivesNoPointHitThroughItsOwner) {
    JScreenObj obj(nullptr);
    obj.AddCollideBox(Vector2(), Vector2(20, 20), 0);
    // The shape asked directly says yes before its first transform. Asked through the owner the
    // answer is no, as the bounding radius is still 0.
    EXPECT_TRUE(obj.CollideObjList()[0]->CheckCollisionPos(Vector2(50, 50)));
    EXPECT_FALSE(obj.CheckCollision(Vector2(50, 50)));
}

TEST_F(JScreenObjTest, SweepStepCounts) {
    struct Case {
        float distance;
        int tests;
    };
    // The step is at most the diameter, 20. The number of steps is the whole part of distance / 20
    // plus one: 100 gives 6 steps, 40 gives 3 and 19 gives 1. One test at the start comes on top,
    // so 100 needs 7.
    for (const Case& c : {Case{100, 7}, Case{40, 4}, Case{19, 2}, Case{0, 1}}) {
        SCOPED_TRACE(c.distance);
        SweepProbe mover;
        mover.SetPos(5, 0);
        // Passing the mover as its own target makes sure that the probe's override is the one
        // asked.
        EXPECT_FALSE(mover.MoveWithCollisionCheck(Vector2(5 + c.distance, 0), &mover, false));
        ASSERT_EQ(static_cast<int>(mover.testedAt.size()), c.tests);
        // The first test is where the object stands, the last exactly on the target.
        EXPECT_EQ(mover.testedAt.front(), Vector2(5, 0));
        EXPECT_EQ(mover.testedAt.back(), Vector2(5 + c.distance, 0));
        EXPECT_EQ(mover.Pos(), Vector2(5 + c.distance, 0));
        // A move of 0 does not step, so it does not transform either.
        if (c.distance > 0) ExpectNear(mover.PosFinal(), mover.Pos());
    }
}

TEST_F(JScreenObjTest, SweepStopsAtTheFirstHitUnlessForced) {
    SweepProbe mover;
    // Six steps of 16.67 reach 50 on the third, so the tests are at 0, 16.67, 33.33 and 50. The
    // limit sits just below 50 to allow for rounding.
    mover.hitRule = [](Vector2 p) { return p.x >= 49.99f; };
    EXPECT_TRUE(mover.MoveWithCollisionCheck(Vector2(100, 0), &mover, false));
    EXPECT_EQ(mover.testedAt.size(), 4u);
    ExpectNear(mover.Pos(), Vector2(50, 0));
    ExpectNear(mover.BoundingCircle()->PosFinal(), Vector2(50, 0));

    SweepProbe forced;
    forced.hitRule = [](Vector2 p) { return p.x >= 49.99f; };
    EXPECT_TRUE(forced.MoveWithCollisionCheck(Vector2(100, 0), &forced, true));
    EXPECT_EQ(forced.testedAt.size(), 4u);  // no test after the first hit
    EXPECT_EQ(forced.Pos(), Vector2(100, 0));

    SweepProbe stuck;
    // A hit at the starting point ends the move before the first step.
    stuck.hitRule = [](Vector2) { return true; };
    EXPECT_TRUE(stuck.MoveWithCollisionCheck(Vector2(100, 0), &stuck, false));
    EXPECT_EQ(stuck.Pos(), Vector2(0, 0));
}

TEST_F(JScreenObjTest, SweepAgainstARealObjectStopsOverlapping) {
    JScreenObj mover(nullptr);
    mover.AddCollideCircle(Vector2(), 10);
    mover.Transform();
    JScreenObj wall(nullptr);
    wall.AddCollideCircle(Vector2(), 10);
    wall.SetPos(55, 0);
    wall.Transform();
    EXPECT_TRUE(mover.MoveWithCollisionCheck(Vector2(100, 0), &wall, false));
    // At 33.33 the centres are 21.67 apart, more than the two radii of 10 together. At 50 they are
    // 5 apart, and the mover stays there without being backed off.
    ExpectNear(mover.Pos(), Vector2(50, 0));
}

TEST_F(JScreenObjTest, SweepWithoutShapesMovesStraightThere) {
    JScreenObj mover(nullptr);
    mover.AddRefPoint(Vector2(1, 0));
    JScreenObj other(nullptr);
    // Large enough to cover the whole path, so any test made on the way would report a hit.
    other.AddCollideCircle(Vector2(), 100);
    other.Transform();
    EXPECT_FALSE(mover.MoveWithCollisionCheck(Vector2(30, 0), &other, false));
    EXPECT_EQ(mover.Pos(), Vector2(30, 0));
    // The straight move transforms the object as well, so its reference point is already at the
    // new place.
    ExpectNear(mover.GetRefPoint(0), Vector2(31, 0));
    std::vector<JScreenObj*> list = {&other};
    std::vector<JScreenObj*> hits;
    mover.MoveWithCollisionCheck(Vector2(60, 0), list, false, hits);
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(mover.Pos(), Vector2(60, 0));

    // Shapes that were never transformed have a bounding radius of 0: same straight move.
    JScreenObj fresh(nullptr);
    fresh.AddCollideCircle(Vector2(), 10);
    EXPECT_FALSE(fresh.MoveWithCollisionCheck(Vector2(0, 10), &other, false));
    EXPECT_EQ(fresh.Pos(), Vector2(0, 10));
}

TEST_F(JScreenObjTest, ListSweepReportsEachObjectOnceByStepThenListOrder) {
    ListedProbe late(50), early1(20), early2(20), never(1000);
    // A null entry is skipped, and late is listed twice to show that it is reported once.
    std::vector<ListedProbe*> list = {&late, &early1, &early2, nullptr, &never, &late};

    SweepProbe forced;
    std::vector<ListedProbe*> result = {&never};  // cleared first
    forced.MoveWithCollisionCheck(Vector2(100, 0), list, true, result);
    // Step 2, at 33.33, is the first beyond 20 and finds early1 and early2. late comes first in
    // the list but is not hit until step 3, at 50.
    EXPECT_EQ(result, (std::vector<ListedProbe*>{&early1, &early2, &late}));
    EXPECT_EQ(forced.Pos(), Vector2(100, 0));
    EXPECT_EQ(early1.tests, 3);  // steps 0, 1 and 2; never again once hit
    // An object that is never hit is asked at every step: six steps and the start.
    EXPECT_EQ(never.tests, 7);

    SweepProbe stopping;
    stopping.MoveWithCollisionCheck(Vector2(100, 0), list, false, result);
    // The step with the first hit is finished for the rest of the list before the sweep stops, so
    // both early objects are reported.
    EXPECT_EQ(result, (std::vector<ListedProbe*>{&early1, &early2}));
    ExpectNear(stopping.Pos(), Vector2(100.0f / 3.0f, 0));
}

TEST_F(JScreenObjTest, SweepWhoseStepCountCannotBeCountedStaysAndReportsNoHit) {
    struct Case {
        const char* name;
        float radius;
        Vector2 target;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // The step length is twice the radius: 1e10 / 0.002 is 5e12, too many for an int, and 1000 /
    // 2e-37 is beyond the largest float.
    const Case cases[] = {
        {"more steps than an int holds", 0.001f, {1e10f, 0}},
        {"infinite distance", 10.0f, {inf, 0}},
        {"distance not a number", 10.0f, {std::nanf(""), 0}},
        {"radius so small the count overflows a float", 1e-37f, {1000, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        JScreenObj mover(nullptr);
        mover.AddCollideCircle(Vector2(), c.radius);
        mover.SetPos(3, 4);
        mover.Transform();
        JScreenObj other(nullptr);
        // Overlaps the mover from the start, so a single test would report a hit. No hit and no
        // movement, even with force on, show that the sweep is refused as a whole.
        other.AddCollideCircle(Vector2(), 1000);
        other.Transform();
        EXPECT_FALSE(mover.MoveWithCollisionCheck(c.target, &other, true));
        EXPECT_EQ(mover.Pos(), Vector2(3, 4));
        std::vector<JScreenObj*> list = {&other};
        std::vector<JScreenObj*> hits = {&other};
        mover.MoveWithCollisionCheck(c.target, list, true, hits);
        EXPECT_TRUE(hits.empty()) << "a refused sweep still clears the result";
        EXPECT_EQ(mover.Pos(), Vector2(3, 4));
        // One line for the single sweep and one for the list sweep.
        EXPECT_EQ(log.Lines().size(), 2u);
    }
}

// The debug drawing of shapes, with debug sprites attached as the collision display would.
TEST(JScreenObjDebugDrawing, DebugSpritesFollowShapesAndTheirOwner) {
    SpriteTestScene scene;
    HostSpriteLayer& circles = scene.AddLayer(JGlobal::SPRITEMANAGER_DEBUGCIRCLE, 64, 64);
    HostSpriteLayer& boxes = scene.AddLayer(JGlobal::SPRITEMANAGER_DEBUGBOX, 64, 64);
    JScreenObj obj(scene.manager());
    obj.AddCollideCircle(Vector2(10, 0), 5);
    obj.AddCollideBox(Vector2(), Vector2(8, 4), 30);
    // The bounding circle exists only once a shape has been added, so the sprites are attached
    // after the shapes.
    obj.BoundingCircle()->AttachDebugSprite(JGlobal::SPRITEMANAGER_DEBUGCIRCLE);
    obj.CollideObjList()[0]->AttachDebugSprite(JGlobal::SPRITEMANAGER_DEBUGCIRCLE);
    obj.CollideObjList()[1]->AttachDebugSprite(JGlobal::SPRITEMANAGER_DEBUGBOX);
    ASSERT_EQ(circles.QuadCount(), 2u);
    ASSERT_EQ(boxes.QuadCount(), 1u);

    JSprite* bounding = obj.BoundingCircle()->DebugSprite();
    JSprite* shape = obj.CollideObjList()[0]->DebugSprite();
    JSprite* box = obj.CollideObjList()[1]->DebugSprite();
    // Both sprites lie on the same layer; the colour and alpha tell a collision shape from the
    // bounding circle.
    EXPECT_EQ(shape->GetColor(), Color::red());
    EXPECT_FLOAT_EQ(shape->GetAlpha(), JScreenObj::COLLISION_ALPHA);
    EXPECT_EQ(bounding->GetColor(), Color::blue());
    EXPECT_FLOAT_EQ(bounding->GetAlpha(), JScreenObj::BOUNDING_ALPHA);

    obj.SetPos(100, 0);
    obj.SetRotation(90);
    obj.Transform();
    // The circle's offset (10, 0) turns by 90 degrees to (0, 10) and is added to (100, 0).
    ExpectNear(shape->Pos(), Vector2(100, 10));
    ExpectNear(shape->GetSize(), Vector2(10, 10));
    // The circle reaches 10 + 5 = 15 from the object, so the sprite is 30 across.
    ExpectNear(bounding->GetSize(), Vector2(30, 30));
    // The box's own angle of 30 is added to the object's 90.
    EXPECT_FLOAT_EQ(box->Rot(), 120.0f);
    ExpectNear(box->GetSize(), Vector2(8, 4));
    ExpectNear(shape->FindMinPos(), Vector2(95, 5));

    obj.SetEnableCollision(false);
    // Disabled collision shows as a transparent sprite; the quad stays, and enabling brings the
    // old alpha back.
    EXPECT_FLOAT_EQ(shape->GetAlpha(), 0.0f);
    obj.SetEnableCollision(true);
    EXPECT_FLOAT_EQ(shape->GetAlpha(), JScreenObj::COLLISION_ALPHA);

    obj.Show(false);
    EXPECT_TRUE(circles.IsHidden(shape->Quad()));
    EXPECT_TRUE(boxes.IsHidden(box->Quad()));
    obj.Show(true);
    EXPECT_FALSE(circles.IsHidden(bounding->Quad()));

    // Removes the shapes together with their sprites, the bounding circle's included, so the
    // sprite pointers taken above must not be used after this.
    obj.ResetCollideObjList();
    EXPECT_EQ(circles.QuadCount(), 0u);
    EXPECT_EQ(boxes.QuadCount(), 0u);
}
