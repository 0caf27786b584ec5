/*
 * Drives the dragonfly and the honeybee frame by frame through their hopping attack and checks the
 * path of states: a hop, a wait, the next hop, and a long wait with a shot once enough hops are
 * done. A KindUnderTest wraps one enemy in an EnemyScene; AttackFrom starts the attack, Step and
 * the StepUntil calls advance it, and the returned frame counts are compared with durations at 60
 * frames a second. Hits are placed by hand, and their effect on the attack shows only after a
 * further step. Times may be off by one frame, since they are sums of frame lengths.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EnemyKindSupport.h"
#include "enemies/XEnemyDragonfly.h"
#include "enemies/XEnemyHoneybee.h"
#include "framework/JTools.h"
#include "game/XBulletManager.h"

namespace {
// Collects bare pointers to the bullets now on show and owns none of them. Trails in the list that
// are not shown are left out, so the size is the number of bullets visible.
std::vector<const XBulletTrail*> ShownTrails(EnemyScene& scene) {
    std::vector<const XBulletTrail*> trails;
    for (const XBulletTrail* trail : scene.Game().BulletManager()->TrailList())
        if (trail->Shown()) trails.push_back(trail);
    return trails;
}
}  // namespace

TEST(XEnemyHopper, AHitMidHopKnocksItBackInsideTheAttack) {
    for (ENEMYTYPE type : {ENEMYTYPE::DRAGONFLY, ENEMYTYPE::HONEYBEE}) {
        SCOPED_TRACE(XEnemyKind::Of(type).name);
        EnemyScene scene;
        KindUnderTest hopper(scene, type);
        hopper.AttackFrom({0.0f, 300.0f});
        // Sent from home it hops at once.
        ASSERT_EQ(hopper->AttackState(), XEnemyHopper::MOVE);
        // Six frames put it in the middle of the hop, so the hit has a movement to cut short.
        hopper.Step(6);
        const int life = hopper->Life();
        // The hit comes from 40 px straight below, so the direction away from it is up. That is
        // why the knock-back is later expected to have a positive y.
        const Vector2 hitPos = hopper->Pos() - Vector2(0.0f, 40.0f);
        EXPECT_TRUE(hopper.HitFrom(hitPos));
        EXPECT_EQ(hopper->Life(), life - 3);
        // No flinch of the formation: the knock-back comes with the attack's next update.
        EXPECT_EQ(hopper->State(), XEnemyBase::ATTACK);
        EXPECT_EQ(hopper->AttackState(), XEnemyHopper::MOVE);
        hopper.Step();
        ASSERT_EQ(hopper->AttackState(), XEnemyHopper::FLINCH);
        // The cut-short hop counts.
        EXPECT_EQ(hopper.As<XEnemyHopper>().MoveCounter(), 1);
        // Away from the boomerang, the way the formation flinches.
        const Vector2 from = hopper.As<XEnemyHopper>().MoveStartPos();
        const Vector2 knock = hopper.As<XEnemyHopper>().MoveEndPos() - from;
        // The distance between the two vectors covers direction and length in one check: the
        // knock-back has to be FLINCH_DISTANCE long and point away from the hit.
        EXPECT_LT(Vector2::Distance(knock, XEnemyBase::KnockBackDir(from, hitPos) * XEnemyBase::FLINCH_DISTANCE),
                  0.01f);
        EXPECT_GT(knock.y, 0.0f);
        // A second hit during the knock-back starts it over from where it is.
        hopper.Step(5);
        hopper.HitFrom(hopper->Pos() - Vector2(0.0f, 40.0f));
        hopper.Step();
        EXPECT_EQ(hopper->AttackState(), XEnemyHopper::FLINCH);
        EXPECT_NEAR(hopper->AttackStateTime(), 0.0f, 1e-6f);
        // Five frames of knock-back have already moved it, so a restarted one has to begin
        // somewhere other than the first.
        EXPECT_NE(hopper.As<XEnemyHopper>().MoveStartPos(), from);
        const Vector2 end = hopper.As<XEnemyHopper>().MoveEndPos();
        // Counted from the second hit: 21 frames are 0.35 s, the full knock-back and not what was
        // left of the first.
        EXPECT_NEAR(hopper.StepUntilAttackState(XEnemyHopper::WAIT_SHORT), 21, 1);
        EXPECT_NEAR(Vector2::Distance(hopper->Pos(), end), 0.0f, 0.01f);
        EXPECT_GT(hopper.StepUntilAttackState(XEnemyHopper::MOVE), 0);
        EXPECT_EQ(hopper->State(), XEnemyBase::ATTACK);
    }
}

TEST(XEnemyHopper, AKillDuringTheKnockBackStillPaysTheAttackBonus) {
    EnemyScene scene(InMode(XGlobal::GAMEMODE::SCOREATTACK_MODE));
    KindUnderTest bee(scene, ENEMYTYPE::HONEYBEE);
    bee.AttackFrom({0.0f, 300.0f});
    bee.Step(3);
    bee.HitFrom(bee->Pos() - Vector2(0.0f, 40.0f));
    bee.Step();
    ASSERT_EQ(bee->AttackState(), XEnemyHopper::FLINCH);
    // The honeybee starts with 7 life and the first hit takes 3, which leaves 4. Another 3 would
    // leave 1, so the kill needs the stronger hit that the second argument asks for.
    bee.HitFrom(bee->Pos() - Vector2(0.0f, 40.0f), true);
    ASSERT_EQ(bee->Life(), 0);
    ASSERT_GT(bee.StepUntil([&] { return bee->State() == XEnemyBase::HIDDEN; }), 0);
    EXPECT_TRUE(bee->KilledDuringAttack());
    // 120 is the honeybee's own score. The bonus on top shows that a knock-back inside the attack
    // still counts as attacking.
    EXPECT_EQ(scene.Score(), 120 + XEnemyBase::ATTACK_KILL_BONUS);
}

TEST(XEnemyHopper, HopsToASideWithRoomWithinTheNarrowerLimit) {
    struct Case {
        float x;
        bool bRight;
    };
    // A forced 35-degree hop of 160 px goes 92 across: at 300 (392 > 325) there is no room on
    // the right, where the other kinds' limit of 336 would not matter either way.
    const Case cases[] = {{300.0f, false}, {-300.0f, true}, {234.0f, false}, {-234.0f, true}};
    // Several seeds show that the side follows from the room at x and not from one lucky draw.
    for (uint64_t seed = 1; seed <= 4; ++seed) {
        EnemyScene scene(InMode(XGlobal::GAMEMODE::RPG_MODE, seed));
        KindUnderTest dragonfly(scene, ENEMYTYPE::DRAGONFLY);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "x " << c.x << " seed " << seed);
            dragonfly->SetPos(c.x, 0.0f);
            const Vector2 v = dragonfly.As<XEnemyHopper>().RandomMoveVector(false, 160.0f, true);
            // 160 * sin(35 degrees) is about 91.8. The sine gives the sideways part, so the angle
            // is measured from straight down. At x = 234 the hop would end at 325.8, just past
            // 325, which makes 234 a case right at the limit.
            EXPECT_NEAR(std::fabs(v.x), 160.0f * std::sin(35.0f * JTools::PI / 180.0f), 0.01f);
            EXPECT_LT(v.y, 0.0f);
            EXPECT_EQ(v.x > 0.0f, c.bRight);
        }
    }
}

TEST(XEnemyHopper, AfterAFlinchOfTheFormationItWaitsBeforeItHops) {
    struct Case {
        const char* what;
        XEnemyBase::STATE from;
        bool bLow;
        int firstState;
        float wait;
    };
    const Case cases[] = {
        {"sent from home", XEnemyBase::HOME, false, XEnemyHopper::MOVE, 0.0f},
        {"after a flinch, high", XEnemyBase::FLINCH, false, XEnemyHopper::WAIT_NORMAL, XEnemyHoneybee::WAIT_DURATION},
        // Near the hero's height only a short wait, then the steepest hop.
        {"after a flinch, low", XEnemyBase::FLINCH, true, XEnemyHopper::WAIT_NORMAL,
         XEnemyHoneybee::WAIT_DURATION_SHORT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnemyScene scene;
        KindUnderTest bee(scene, ENEMYTYPE::HONEYBEE);
        // The low case starts 20 px under the height limit taken with LOW_MARGIN; the high case
        // stays far above it at 300.
        const float y = c.bLow ? bee->TouchHeroPosYLimit(XEnemyHopper::LOW_MARGIN) - 20.0f : 300.0f;
        bee.AttackFrom({0.0f, y}, c.from);
        ASSERT_EQ(bee->AttackState(), c.firstState);
        // Sent from home it is hopping already, so there is no first wait to measure.
        if (c.firstState != XEnemyHopper::WAIT_NORMAL) continue;
        EXPECT_FLOAT_EQ(bee.As<XEnemyHopper>().WaitDuration(), c.wait);
        EXPECT_NEAR(bee.StepUntilAttackState(XEnemyHopper::MOVE), std::lround(c.wait * 60.0f), 1);
        if (!c.bLow) continue;
        const Vector2 hop = bee.As<XEnemyHopper>().MoveEndPos() - bee.As<XEnemyHopper>().MoveStartPos();
        // At 45 degrees the 200 px split evenly: about 141.4 across and the same down. The side is
        // left open, hence the absolute value for x.
        const float side = 200.0f * std::sin(45.0f * JTools::PI / 180.0f);
        EXPECT_NEAR(std::fabs(hop.x), side, 0.01f);
        EXPECT_NEAR(hop.y, -side, 0.01f);
    }
}

TEST(XEnemyDragonfly, OnItsFourthHopWhileHighItHopsUpAndFiresThree) {
    EnemyScene scene;
    KindUnderTest dragonfly(scene, ENEMYTYPE::DRAGONFLY);
    dragonfly.AttackFrom({0.0f, 500.0f});
    auto& hopper = dragonfly.As<XEnemyHopper>();
    for (int hop = 0; hop < 3; ++hop) {
        SCOPED_TRACE(testing::Message() << "hop " << hop);
        // Each round starts in a hop and ends with the start of the next, so after three rounds
        // the fourth hop is under way and its start and end can be read.
        ASSERT_EQ(dragonfly->AttackState(), XEnemyHopper::MOVE);
        EXPECT_LT(hopper.MoveEndPos().y, hopper.MoveStartPos().y);
        // Half a second a hop, then a short wait.
        EXPECT_NEAR(dragonfly.StepUntilAttackState(XEnemyHopper::WAIT_SHORT), 30, 1);
        ASSERT_GT(dragonfly.StepUntilAttackState(XEnemyHopper::MOVE), 0);
    }
    // The counter holds finished hops: three are done while the fourth is still running.
    EXPECT_EQ(hopper.MoveCounter(), 3);
    EXPECT_GT(hopper.MoveEndPos().y, hopper.MoveStartPos().y);
    ASSERT_GT(dragonfly.StepUntilAttackState(XEnemyHopper::WAIT_LONG), 0);
    EXPECT_TRUE(ShownTrails(scene).empty());
    dragonfly.StepUntil([&] { return dragonfly->AttackStateTime() >= XEnemyDragonfly::FIRE_TIME; });
    const auto trails = ShownTrails(scene);
    ASSERT_EQ(trails.size(), 3u);
    // 180 is straight down and the other two are 20 degrees to either side of it. 180 and -180 are
    // the same direction, so the loop compares sizes only; the sign of the last bullet is checked
    // separately.
    const float expected[] = {180.0f, 160.0f, -160.0f};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(std::fabs(JTools::ConvertDirToRot(trails[i]->Dir())), std::fabs(expected[i]), 0.01f);
    EXPECT_NEAR(JTools::ConvertDirToRot(trails[2]->Dir()), -160.0f, 0.01f);
    EXPECT_EQ(scene.play.CountPlayed("Sound/ShootBullet"), 1);
    ASSERT_GT(dragonfly.StepUntilAttackState(XEnemyHopper::MOVE), 0);
    EXPECT_EQ(hopper.MoveCounter(), 0);
    // Still three: the rest of the long wait brought no second volley.
    EXPECT_EQ(ShownTrails(scene).size(), 3u);
}

TEST(XEnemyHoneybee, AfterItsThirdHopWhileHighItFiresOneAimedBullet) {
    EnemyScene scene;
    // Far enough to the left that the direct line to the hero is more than 30 degrees off straight
    // down, so the limit decides the angle.
    scene.PlaceHero({-300.0f, -420.0f});
    KindUnderTest bee(scene, ENEMYTYPE::HONEYBEE);
    bee.AttackFrom({0.0f, 520.0f});
    auto& hopper = bee.As<XEnemyHopper>();
    for (int hop = 0; hop < 3; ++hop) {
        SCOPED_TRACE(testing::Message() << "hop " << hop);
        ASSERT_EQ(bee->AttackState(), XEnemyHopper::MOVE);
        EXPECT_LT(hopper.MoveEndPos().y, hopper.MoveStartPos().y);
        const int next = hop < 2 ? XEnemyHopper::WAIT_NORMAL : XEnemyHopper::WAIT_LONG;
        // The state that follows differs by hop, so it waits for the end of MOVE and not for a
        // certain state. 48 frames are 0.8 s.
        EXPECT_NEAR(bee.StepUntil([&] { return bee->AttackState() != XEnemyHopper::MOVE; }), 48, 1);
        ASSERT_EQ(bee->AttackState(), next);
        if (hop < 2) {
            ASSERT_GT(bee.StepUntilAttackState(XEnemyHopper::MOVE), 0);
        }
    }
    bee.StepUntil([&] { return bee->AttackStateTime() >= XEnemyHoneybee::FIRE_TIME; });
    const auto trails = ShownTrails(scene);
    ASSERT_EQ(trails.size(), 1u);
    // Toward the hero on the left, at most 30 degrees off straight down.
    EXPECT_NEAR(JTools::ConvertDirToRot(trails[0]->Dir()), 180.0f - 30.0f, 0.01f);
    // What is left of the long wait after the shot: 0.9 s, or 54 frames.
    EXPECT_NEAR(bee.StepUntilAttackState(XEnemyHopper::MOVE), std::lround((1.8f - 0.9f) * 60.0f), 1);
    EXPECT_EQ(hopper.MoveCounter(), 0);
}

TEST(XEnemyDragonfly, ItsWingBoxesFollowTheWingFrame) {
    EnemyScene scene;
    KindUnderTest dragonfly(scene, ENEMYTYPE::DRAGONFLY);
    dragonfly.Place({0.0f, 0.0f}, XEnemyBase::TEST);
    JAnimSprite& wings = dragonfly->Parts().At(0);
    // The frames are set by hand below, so the running animation must not change them.
    wings.StopAnim();
    // The lower right wing of frame 0 reaches out to about (30 + 28, -10 + 16) on the body; in
    // frame 2 that wing is folded up and in.
    const Vector2 tip{56.0f, 1.0f};
    wings.SetUVFrameIndex(0, true);
    dragonfly->Transform();
    // The centre lies one radius to the right of the tip, so the circle's left edge is at x = 56,
    // about 2 px inside a box that reaches to 58. The same probe serves both frames, which leaves
    // the wing frame as the only difference.
    auto probe = scene.MakeRang(tip + Vector2(XBoomerang::COLLIDE_RADIUS, 0.0f), false);
    EXPECT_TRUE(dragonfly->CheckCollision(probe.get()));
    wings.SetUVFrameIndex(2, false);
    dragonfly->Transform();
    EXPECT_FALSE(dragonfly->CheckCollision(probe.get()));
}
