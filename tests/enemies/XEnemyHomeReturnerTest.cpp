/*
 * Checks the owl and the penguin, two enemies whose attack ends at their own home, so that they go
 * from ATTACK straight to REST without passing through BACKHOME. Each test places the enemy,
 * starts the attack, reads the path chosen for it and then steps until a phase is reached. The
 * path has to be read while the attack runs, because the penguin's spline is emptied at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "EnemyKindSupport.h"
#include "enemies/XEnemyOwl.h"
#include "enemies/XEnemyPenguin.h"
#include "framework/JTools.h"

namespace {
// Every main state the enemy passes through until its attack is over.
std::set<int> StatesUntilAttackEnds(KindUnderTest& enemy, int maxFrames = 60 * 30) {
    // The state is recorded before it is compared, so the set also holds the state that ended the
    // attack. That is how a detour through BACKHOME would show up.
    std::set<int> seen;
    enemy.StepUntil(
        [&] {
            seen.insert(enemy->State());
            return enemy->State() != XEnemyBase::ATTACK;
        },
        maxFrames);
    return seen;
}
}  // namespace

// The drawn height sets the length, with 200 as the least. From 300, heights of 0 to -240 give 300
// to 540; from 50 they would give 50 to 290, and everything below 200 is raised to 200.
TEST(XEnemyOwl, FallsAtLeast200PixelsToAHeightBetweenMinus240AndZero) {
    struct Case {
        float y;
        float minLength, maxLength;
    };
    // From 300 it falls 300 to 540 along its slant; from 50 always at least 200.
    const Case cases[] = {{300.0f, 300.0f, 540.0f}, {50.0f, 200.0f, 290.0f}};
    EnemyScene scene;
    scene.PlaceHero({200.0f, -420.0f});
    KindUnderTest owl(scene, ENEMYTYPE::OWL);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from y " << c.y);
        // Starting values that the first draw is sure to replace.
        float shortest = 1e9f, longest = 0.0f;
        for (int i = 0; i < 40; ++i) {
            owl.AttackFrom({-100.0f, c.y});
            const float length = owl.As<XEnemyOwl>().FallLength();
            shortest = std::min(shortest, length);
            longest = std::max(longest, length);
            const Vector2 fall = owl.As<XEnemyOwl>().FallEnd() - Vector2(-100.0f, c.y);
            EXPECT_NEAR(fall.Magnitude(), length, 0.01f);
            // Toward the hero on the right, at most 40 degrees off straight down.
            EXPECT_GT(fall.x, 0.0f);
            EXPECT_LE(std::fabs(JTools::ConvertDirToRot(fall)), 180.0f);
            EXPECT_GE(std::fabs(JTools::ConvertDirToRot(fall)), 140.0f - 0.01f);
        }
        EXPECT_GE(shortest, c.minLength - 0.01f);
        EXPECT_LE(longest, c.maxLength + 0.01f);
        // The draws spread over the range.
        EXPECT_GT(longest - shortest, (c.maxLength - c.minLength) * 0.5f);
    }
}

TEST(XEnemyOwl, SwoopsOpeningItsWingsHoversFiresAndRestsAtHome) {
    EnemyScene scene;
    KindUnderTest owl(scene, ENEMYTYPE::OWL, {3, 8});
    const Vector2 home = owl->HomePos();
    owl.AttackFrom(home);
    scene.play.ClearSounds();
    JAnimSprite& wings = owl->Parts().At(0);
    const float duration = owl.As<XEnemyOwl>().MoveDuration();
    struct Frame {
        float ratio;
        int frame;
    };
    // The ratios must rise, because StepUntil can only move forward in time. The wing frame counts
    // down from 3 to 0 over the swoop.
    for (const Frame f : {Frame{0.3f, 3}, Frame{0.65f, 2}, Frame{0.75f, 1}, Frame{0.9f, 0}}) {
        owl.StepUntil([&] { return owl->AttackStateTime() >= f.ratio * duration; });
        EXPECT_EQ(wings.UVFrameIndex(), f.frame) << "at ratio " << f.ratio;
        // Only the pair of circles of the frame shown is on, with the two body circles.
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(owl->CollideObjList()[static_cast<size_t>(i)]->Enabled(), i / 2 == f.frame);
    }
    ASSERT_GT(owl.StepUntilAttackState(XEnemyOwl::SHOOT), 0);
    EXPECT_LT(Vector2::Distance(owl->Pos(), owl.As<XEnemyOwl>().FallEnd()), 0.01f);
    EXPECT_EQ(owl->GetAnimIndex(), XEnemyKind::SEQ_ATTACK);
    EXPECT_EQ(wings.GetAnimIndex(), XEnemyKind::SEQ_ATTACK);
    // The hover lasts two seconds, 120 frames, with one frame of slack for rounding.
    EXPECT_NEAR(owl.StepUntilAttackState(XEnemyOwl::RISE), 120, 1);
    EXPECT_EQ(scene.play.CountPlayed("Sound/ShootLaser"), 1);
    const std::set<int> states = StatesUntilAttackEnds(owl);
    EXPECT_EQ(owl->State(), XEnemyBase::REST);
    EXPECT_EQ(states.count(XEnemyBase::BACKHOME), 0u);
    EXPECT_LT(Vector2::Distance(owl->Pos(), home), 0.01f);
}

// The side of the first swing varies with the random source, so several seeds are tried and the
// checks accept either sign.
TEST(XEnemyPenguin, DivesThroughItsLowestNodeAtMinus340AndRisesIntoItsHome) {
    for (uint64_t seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        EnemyScene scene(InMode(XGlobal::GAMEMODE::RPG_MODE, seed));
        KindUnderTest penguin(scene, ENEMYTYPE::PENGUIN, {2, 5});
        const Vector2 home = penguin->HomePos();
        ASSERT_EQ(home, Vector2(80.0f, 200.0f));
        penguin.AttackFrom(home);
        JSpline& path = penguin->PathSpline();
        ASSERT_EQ(path.GetNodeCount(), 5);
        EXPECT_FLOAT_EQ(path.GetNodePos(2).y, -340.0f);
        EXPECT_FLOAT_EQ(path.GetNodePos(2).x, 80.0f);
        // Out to one side on the way down, the other on the way up.
        const float b = path.GetNodePos(1).x - home.x;
        EXPECT_EQ(std::fabs(b), XEnemyPenguin::MOVE_DIST_X);
        EXPECT_FLOAT_EQ(path.GetNodePos(3).x, home.x - b);
        // Halfway in height between the home and the lowest node: (200 - 340) / 2 = -70.
        EXPECT_FLOAT_EQ(path.GetNodePos(1).y, (200.0f - 340.0f) / 2.0f);
        const float length = path.GetStraightDistance();
        auto& kind = penguin.As<XEnemyPenguin>();
        // Speeds are in path fractions per second, so 380 and 220 pixels a second are divided by
        // the path's length.
        EXPECT_FLOAT_EQ(kind.UnitSpeedFall(), 380.0f / length);
        EXPECT_FLOAT_EQ(kind.UnitSpeedRise(), 220.0f / length);
        EXPECT_EQ(penguin->GetAnimIndex(), XEnemyKind::SEQ_ATTACK);
        // The way down at the fall speed, then the attack pose ends.
        const int down = penguin.StepUntil([&] { return kind.UnitSplinePos() >= 0.5f; });
        // Half the path at the fall speed takes 0.5 / UnitSpeedFall seconds, turned into frames at
        // 60 a second and rounded up.
        EXPECT_NEAR(down, std::ceil(0.5f / kind.UnitSpeedFall() * 60.0f), 1);
        EXPECT_EQ(penguin->GetAnimIndex(), XEnemyKind::SEQ_NORMAL);
        const std::set<int> states = StatesUntilAttackEnds(penguin);
        EXPECT_EQ(penguin->State(), XEnemyBase::REST);
        EXPECT_EQ(states.count(XEnemyBase::BACKHOME), 0u);
        EXPECT_LT(Vector2::Distance(penguin->Pos(), home), 0.01f);
        // Its path is gone with the attack.
        EXPECT_EQ(path.GetNodeCount(), 0);
    }
}
