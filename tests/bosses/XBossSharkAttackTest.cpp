#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bosses/SharkTestSupport.h"
#include "bosses/XEffectLaserCharge.h"
#include "bosses/XEffectLaserFlash.h"
#include "framework/JAnimSprite.h"
#include "framework/JTools.h"
#include "game/XBullet.h"
#include "game/XMainChara.h"

using namespace boss_test;
using S = XBossShark;

namespace {
float Angle360(Vector2 dir) { return JTools::NormalizeF(JTools::ConvertDirToRot(dir), 0.0f, 360.0f); }
float AngleGap(float a, float b) { return std::fabs(std::remainder(a - b, 360.0f)); }
}  // namespace

// The first move of every fight: from the left along y 320 at 100 px/s, -560 to 720 in 12.8 s.
TEST_F(SharkTest, TheFirstMoveIsTheSlowPassFromTheLeft) {
    StartAttack(shark);
    EXPECT_EQ(shark.AttackState(), S::WAIT_HIDDEN);
    EXPECT_EQ(shark.StateCounter(), 1);
    EXPECT_FALSE(shark.Face()->Shown()) << "waiting hidden";
    shark.Update(FRAME);
    ASSERT_EQ(shark.AttackState(), S::MOVE_ACROSS) << "row 1 waits no time";
    EXPECT_FALSE(shark.Flipped());
    EXPECT_TRUE(shark.Face()->Shown());
    EXPECT_EQ(shark.MoveStartPos(), Vector2(-560.0f, 320.0f));
    EXPECT_EQ(shark.MoveTargetPos(), Vector2(720.0f, 320.0f));
    const int frames = RunTo(S::WAIT_HIDDEN);
    ASSERT_GT(frames, 0);
    EXPECT_NEAR(static_cast<float>(frames) * FRAME, 12.8f, 1.5f * FRAME);
    EXPECT_EQ(shark.StateCounter(), 2);
}

// Every row of the script: after its wait, its move from its side at its height. The moves that
// bring the shark in face the way they go; each row writes only what its move uses.
TEST_F(SharkTest, EachRowStartsItsMove) {
    struct Case {
        int n;
        float wait;
        int state;
        bool bFlipped;
        Vector2 start;
        Vector2 target;
    };
    const Case cases[] = {
        {2, 1.5f, S::MOVE_IN, true, {560, 160}, {-80, 160}},
        {3, 1.5f, S::MOVE_IN, false, {-560, 0}, {80, 0}},
        {4, 1.5f, S::MOVE_ACROSS, true, {560, -160}, {-720, -160}},
        {5, 6.0f, S::CHARGE, false, {-560, -360}, {8, -360}},
        {6, 1.5f, S::MOVE_IN, false, {-560, 0}, {80, 0}},
        {7, 1.0f, S::CHARGE, true, {560, -360}, {-8, -360}},
        {8, 0.0f, S::MOVE_ACROSS, true, {560, -580}, {-720, -580}},
        {9, 0.0f, S::CHARGE, false, {-560, -360}, {8, -360}},
        {10, 1.5f, S::MOVE_SHOOT, false, {-560, 0}, {720, 0}},
        {11, 1.0f, S::CHARGE, true, {560, -360}, {-8, -360}},
        {12, 6.0f, S::CHARGE, false, {-560, -360}, {8, -360}},
        {13, 1.5f, S::MOVE_SHOOT, false, {-560, 0}, {720, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        const int frames = EnterRow(c.n);
        ASSERT_GT(frames, 0);
        EXPECT_NEAR(static_cast<float>(frames) * FRAME, JTools::MaxF(c.wait, FRAME), 1.5f * FRAME);
        EXPECT_EQ(shark.AttackState(), c.state);
        EXPECT_EQ(shark.Flipped(), c.bFlipped);
        EXPECT_EQ(shark.MoveStartPos(), c.start);
        EXPECT_EQ(shark.MoveTargetPos(), c.target);
        shark.SetState(XBossBase::HIDDEN, true);
    }
    EXPECT_EQ(S::ScriptRowFor(14), nullptr);
    // Row 4's speed and row 3's laser survive the rows after them that do not use them.
    StartAttack(shark);
    for (int n = 2; n <= 5; ++n) {
        shark.SetAttackStateCount(S::WAIT_HIDDEN, n - 1);
        shark.SetAttackState(S::WAIT_HIDDEN);
    }
    EXPECT_EQ(shark.NextAttackState(), S::CHARGE);
    EXPECT_EQ(shark.NextSpeed(), 300.0f);
    EXPECT_TRUE(shark.NextLaser());
}

// Entry 14 waits no time and sets the count back to 1, so the next entry plays row 2 again: from
// the right at y 160, then the spiral, and MOVE_OUT carries on the way it faces.
TEST_F(SharkTest, Entry14GoesBackToRow2) {
    StartAttack(shark);
    shark.SetAttackStateCount(S::WAIT_HIDDEN, 13);
    shark.SetAttackState(S::WAIT_HIDDEN);
    EXPECT_EQ(shark.StateCounter(), 1) << "set back at the fourteenth entry";
    EXPECT_EQ(shark.NextAttackState(), S::WAIT_HIDDEN);
    EXPECT_EQ(shark.NextWait(), 0.0f);
    shark.Update(FRAME);
    EXPECT_EQ(shark.AttackState(), S::WAIT_HIDDEN);
    EXPECT_EQ(shark.StateCounter(), 2);
    EXPECT_EQ(shark.NextAttackState(), S::MOVE_IN);
    EXPECT_FALSE(shark.NextFromLeft());
    EXPECT_EQ(shark.NextPosY(), 160.0f);
    EXPECT_FALSE(shark.NextLaser());
    ASSERT_GT(RunTo(S::MOVE_IN, 60 * 2), 0);
    EXPECT_TRUE(shark.Flipped());
    const int in = RunTo(S::SHOOT);
    EXPECT_NEAR(static_cast<float>(in) * FRAME, 3.5f, 1.5f * FRAME);
    EXPECT_NEAR(shark.Pos().x, -80.0f, 1e-3f);
    const int spiral = RunTo(S::MOVE_OUT);
    EXPECT_NEAR(static_cast<float>(spiral) * FRAME, 15.0f, 1.5f * FRAME);
    EXPECT_EQ(shark.MoveTargetPos(), Vector2(-720.0f, 160.0f));
    EXPECT_TRUE(shark.Flipped()) << "MOVE_OUT does not turn";
    ASSERT_GT(RunTo(S::WAIT_HIDDEN), 0);
    EXPECT_EQ(shark.StateCounter(), 3);
}

// The spiral: 120, 130, 140, ... degrees from the guns in turn (the sound with every third shot),
// and after a full turn (shoot angle 360) 484, 494, ...: every turn starts 4 degrees further.
TEST_F(SharkTest, SpiralAngles) {
    ASSERT_GT(EnterRow(2), 0);
    ASSERT_GT(RunTo(S::SHOOT), 0);
    std::vector<bool> shown;
    NewBullets(shown);
    play.ClearSounds();
    std::vector<float> angles;
    std::vector<Vector2> gunPos;
    while (angles.size() < 40 && shark.AttackState() == S::SHOOT) {
        std::array<Vector2, 3> guns;
        for (int i = 0; i < 3; ++i) guns[static_cast<size_t>(i)] = shark.Gun(i)->PosFinal();
        shark.Update(FRAME);
        for (const XBulletSmall* b : NewBullets(shown)) {
            EXPECT_EQ(b->Speed(), 160.0f);
            gunPos.push_back(guns[angles.size() % 3]);
            EXPECT_NEAR((b->Pos() - gunPos.back()).Magnitude(), 0.0f, 160.0f * FRAME + 1e-3f);
            angles.push_back(Angle360(b->Dir()));
        }
    }
    ASSERT_EQ(angles.size(), 40u);
    for (size_t j = 0; j < angles.size(); ++j) {
        const float a = 10.0f * static_cast<float>(j);
        const float expected = a + 120.0f + 4.0f * std::floor(a / 360.0f);
        EXPECT_LT(AngleGap(angles[j], expected), 0.01f) << j;
    }
    EXPECT_LT(AngleGap(angles[36], 484.0f), 0.01f);
    EXPECT_EQ(play.CountPlayed("Sound/GunSmall"), 14) << "shots 0, 3, ... 39";
}

// MOVE_SHOOT: 7 volleys at 1.9, 2.9, ... 7.9 s of three bullets at 210, 180 and 150 degrees from
// guns 0, 1 and 2, each with the sound once, during a pass of 1280 px at 150 px/s.
TEST_F(SharkTest, MoveShootFiresSevenVolleys) {
    ASSERT_GT(EnterRow(10), 0);
    ASSERT_EQ(shark.AttackState(), S::MOVE_SHOOT);
    std::vector<bool> shown;
    NewBullets(shown);
    play.ClearSounds();
    std::vector<float> times;
    int frames = 0;
    while (shark.AttackState() == S::MOVE_SHOOT && frames < 60 * 20) {
        std::array<Vector2, 3> guns;
        for (int i = 0; i < 3; ++i) guns[static_cast<size_t>(i)] = shark.Gun(i)->PosFinal();
        shark.Update(FRAME);
        ++frames;
        const std::vector<const XBulletSmall*> fresh = NewBullets(shown);
        if (fresh.empty()) continue;
        times.push_back(static_cast<float>(frames) * FRAME);
        ASSERT_EQ(fresh.size(), 3u);
        const float expected[] = {210.0f, 180.0f, 150.0f};
        for (size_t i = 0; i < 3; ++i) {
            // The pool hands out bullets in any order; each angle leaves its own gun.
            bool bFound = false;
            for (const XBulletSmall* b : fresh)
                bFound |= AngleGap(Angle360(b->Dir()), expected[i]) < 0.01f &&
                          (b->Pos() - guns[i]).Magnitude() <= 160.0f * FRAME + 1e-3f;
            EXPECT_TRUE(bFound) << i;
        }
    }
    EXPECT_EQ(shark.AttackState(), S::WAIT_HIDDEN);
    EXPECT_NEAR(static_cast<float>(frames) * FRAME, 1280.0f / 150.0f, 1.5f * FRAME);
    ASSERT_EQ(times.size(), 7u);
    for (size_t i = 0; i < 7; ++i) EXPECT_NEAR(times[i], 1.9f + static_cast<float>(i), 1.5f * FRAME) << i;
    EXPECT_EQ(play.CountPlayed("Sound/GunSmall"), 7);
}

// The laser: 2.5 s charge, 1 s flash-up, the beams growing in 0.5 s and firing 5.5 s, 9.5 s in all.
// The cannons aim at the hero but never leave 135..225 degrees: with the hero far up to one side
// they stop at the limit on that side. The beams hurt only while shown, from the beams-on phase.
TEST_F(SharkTest, TheBeamsStayInTheDownwardQuarter) {
    struct Case {
        const char* what;
        Vector2 hero;
        float limit;
    };
    const Case cases[] = {{"hero up left", {-370, 400}, 135.0f}, {"hero up right", {370, 400}, 225.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_GT(EnterRow(3), 0);
        ASSERT_GT(RunTo(S::LASER), 0);
        play.ClearSounds();
        XMainChara& hero = *game.MainChara();
        hero.SetPos(c.hero);
        hero.Transform();
        Probe probe(&game);
        float minRot = 360.0f, maxRot = 0.0f;
        bool bHitBeforeBeams = false, bHitWhileFiring = false;
        int frames = 0;
        while (shark.AttackState() == S::LASER && frames < 60 * 15) {
            shark.Update(FRAME);
            ++frames;
            if (shark.AttackState() != S::LASER) break;
            for (int i = 0; i < 2; ++i) {
                const float rot = shark.Beam(i)->RotFinal();
                minRot = std::min(minRot, rot);
                maxRot = std::max(maxRot, rot);
                EXPECT_NEAR(rot, shark.Cannon(i)->RotFinal(), 1e-3f);
            }
            probe.MoveTo(shark.Beam(0)->PosFinal());
            const bool bHit = shark.Beam(0)->CheckCollision(&probe.obj());
            if (shark.SubState() < 2) bHitBeforeBeams |= bHit;
            if (shark.SubState() == 3 && shark.SubStateTime() < 5.0f) bHitWhileFiring |= bHit;
            EXPECT_TRUE(shark.Flash(0)->Shown());
            EXPECT_TRUE(shark.Charge(1)->Shown());
        }
        EXPECT_NEAR(static_cast<float>(frames) * FRAME, 9.5f, 4.5f * FRAME);
        EXPECT_EQ(shark.AttackState(), S::MOVE_OUT);
        EXPECT_GE(minRot, 135.0f - 1e-3f);
        EXPECT_LE(maxRot, 225.0f + 1e-3f);
        EXPECT_NEAR(c.limit == 135.0f ? minRot : maxRot, c.limit, 1e-3f) << "held at the limit";
        EXPECT_FALSE(bHitBeforeBeams);
        EXPECT_TRUE(bHitWhileFiring);
        EXPECT_FALSE(AnyLaserPartShown()) << "MOVE_OUT hides beams, flashes and charges";
        EXPECT_EQ(play.CountPlayed("Sound/LaserLoop"), 1);
        shark.SetState(XBossBase::HIDDEN, true);
    }
}

// A death in any phase of the laser hides beams, flashes and charges at once and stops both laser
// sounds; the face plays its death sequence.
TEST(XBossSharkAttack, DeathDuringTheLaserEndsItAtOnce) {
    struct Case {
        int subState;
        float into;
    };
    for (const Case c : {Case{0, 1.0f}, Case{1, 0.5f}, Case{3, 2.0f}}) {
        SCOPED_TRACE(c.subState);
        PlayFixture play;
        XGameManager& game = play.Game();
        XBossShark shark(&game);
        shark.Create();
        StartAttack(shark);
        shark.SetAttackStateCount(S::WAIT_HIDDEN, 2);
        shark.SetAttackState(S::WAIT_HIDDEN);
        ASSERT_GT(RunUntil(shark, [&] { return shark.AttackState() == S::LASER && shark.SubState() == c.subState; }),
                  0);
        RunFor(shark, c.into);
        ASSERT_EQ(shark.SubState(), c.subState);
        ASSERT_TRUE(shark.Flash(0)->Shown());
        if (c.subState == 3) {
            ASSERT_TRUE(shark.Beam(1)->Shown());
        }
        ASSERT_FALSE(SoundStopped(game, c.subState == 3 ? game.AudioLaserLoop() : game.AudioLaserCharge()));
        shark.SetLife(0);
        shark.Update(FRAME);
        ASSERT_EQ(shark.State(), XBossBase::DEATH);
        EXPECT_EQ(shark.AttackState(), S::NONE);
        for (int i = 0; i < 2; ++i) {
            EXPECT_FALSE(shark.Beam(i)->Shown());
            EXPECT_FALSE(shark.Flash(i)->Shown());
            EXPECT_FALSE(shark.Charge(i)->Shown());
        }
        EXPECT_TRUE(SoundStopped(game, game.AudioLaserLoop()));
        EXPECT_TRUE(SoundStopped(game, game.AudioLaserCharge()));
        EXPECT_EQ(shark.Face()->GetAnimIndex(), S::FACE_SEQ_DEATH);
        shark.Destroy();
    }
}

// The lunge: the roar, 1 s fast in to x 8 at the hero's height with the jaws snapping, 2 s still,
// then 6 s back out the way it came, 9 s in all.
TEST_F(SharkTest, TheChargeLungesAndGoesBack) {
    ASSERT_GT(EnterRow(5), 0);
    ASSERT_EQ(shark.AttackState(), S::CHARGE);
    EXPECT_EQ(play.CountPlayed("Sound/Roar"), 1);
    EXPECT_EQ(shark.Face()->GetAnimIndex(), S::FACE_SEQ_CHARGE);
    RunFor(shark, 1.0f + FRAME);
    EXPECT_NEAR(shark.Pos().x, 8.0f, 1e-3f);
    EXPECT_NEAR(shark.Pos().y, -360.0f, 1e-3f);
    RunFor(shark, 1.5f);
    EXPECT_NEAR(shark.Pos().x, 8.0f, 1e-3f) << "holding still";
    const int back = RunTo(S::WAIT_HIDDEN);
    ASSERT_GT(back, 0);
    EXPECT_NEAR(static_cast<float>(back) * FRAME + 2.5f + FRAME, 9.0f, 3.5f * FRAME);
    EXPECT_NEAR(shark.Pos().x, -560.0f, 1e-3f);
    EXPECT_EQ(shark.Face()->GetAnimIndex(), S::FACE_SEQ_IDLE);
}
