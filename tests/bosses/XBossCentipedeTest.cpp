#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bosses/BossTestSupport.h"
#include "bosses/XBossCentipede.h"
#include "bosses/XCentipedeBody.h"
#include "bosses/XCentipedeEnd.h"
#include "bosses/XCentipedeHead.h"
#include "bosses/XCentipedeNeck.h"
#include "framework/JCollideObj.h"
#include "game/XBulletFireball.h"
#include "game/XBulletManager.h"
#include "game/XBulletTrail.h"

using namespace boss_test;
using PART = XCentipedeBodyPart;

namespace {
constexpr int HEAD = XBossCentipede::INDEX_HEAD;
constexpr int NECK = XBossCentipede::INDEX_NECK;
constexpr int TAIL = XBossCentipede::INDEX_TAIL;

// A centipede on a started Game scene whose stage has no boss of its own, driven by hand.
class CentipedeTest : public ::testing::Test {
protected:
    explicit CentipedeTest(PlayOptions options = {}) : play(options), game(play.Game()), boss(&game) { boss.Create(); }
    ~CentipedeTest() override { boss.Destroy(); }

    PART& Seg(int i) const { return *boss.Segment(i); }
    XCentipedeHead& Head() const { return dynamic_cast<XCentipedeHead&>(Seg(HEAD)); }
    XCentipedeBody& Body(int i) const { return dynamic_cast<XCentipedeBody&>(Seg(i)); }
    XCentipedeEnd& Tail() const { return dynamic_cast<XCentipedeEnd&>(Seg(TAIL)); }
    // Every segment behind the neck broken in one frame.
    void BreakAllButHead() {
        for (int i = 2; i <= TAIL; ++i) Seg(i).SetLife(0);
        boss.Update(FRAME);
    }
    int Fireballs() const {
        int n = 0;
        for (const XBulletFireball* b : game.BulletManager()->FireballList()) n += b->Shown() ? 1 : 0;
        return n;
    }

    PlayFixture play;
    XGameManager& game;
    XBossCentipede boss;
};

Vector2 NodePos(XBossCentipede& boss, int path, int node) {
    return boss.PathData(path)->Spline().GetNodePos(node).xy();
}
}  // namespace

// Twenty-three segments in chain order, with the kinds, lives, gaps, sizes and draw layers the rig
// gives them; all on negative layers but the head, hidden until the attack.
TEST_F(CentipedeTest, TheChainOfSegmentsAndTheirDrawLayers) {
    ASSERT_EQ(boss.NumSegments(), 23);
    EXPECT_EQ(boss.Life(), 670);
    EXPECT_EQ(boss.IniLife(), 670);
    EXPECT_EQ(boss.NumStones(), 95);
    EXPECT_EQ(boss.State(), XBossBase::HIDDEN);
    EXPECT_EQ(boss.NumPaths(), 6);
    struct Case {
        int index;
        int life;
        float gap;
        bool bLarge;
        Vector2 size;
        int drawLayer;
    };
    const Case cases[] = {{0, 40, 24, true, {128, 96}, 397}, {1, 0, 18, false, {80, 64}, -1},
                          {2, 30, 25, true, {80, 80}, -4},   {16, 30, 25, true, {80, 80}, -60},
                          {17, 30, 21, false, {80, 80}, -64}, {21, 30, 21, false, {80, 80}, -80},
                          {22, 30, 24, false, {64, 96}, -84}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const PART& s = Seg(c.index);
        EXPECT_EQ(s.SegmentIndex(), c.index);
        EXPECT_EQ(s.Life(), c.life);
        EXPECT_FLOAT_EQ(s.Gap(), c.gap);
        EXPECT_EQ(s.Large(), c.bLarge);
        EXPECT_EQ(s.Immortal(), c.index == NECK);
        EXPECT_EQ(s.GetSize(), c.size);
        EXPECT_EQ(s.GetDrawLayer(), c.drawLayer);
        EXPECT_FALSE(s.Shown());
    }
    EXPECT_NE(dynamic_cast<XCentipedeNeck*>(&Seg(NECK)), nullptr);
    EXPECT_EQ(Head().Tusk(0)->GetDrawLayer(), 396);
    EXPECT_EQ(Head().Tusk(1)->GetDrawLayer(), 395);
    EXPECT_EQ(Body(2).Legs()->GetDrawLayer(), -5);
    EXPECT_EQ(Body(21).Legs()->GetDrawLayer(), -81);
    EXPECT_EQ(Body(2).Legs()->GetSize(), Vector2(240, 112));
    EXPECT_EQ(Body(21).Legs()->GetSize(), Vector2(208, 96));
    EXPECT_EQ(Body(2).Legs()->GetNumUVFrames(), 11);
    EXPECT_EQ(Tail().Spike(0)->GetDrawLayer(), -86);
    EXPECT_EQ(Tail().Spike(1)->GetDrawLayer(), -85);
    EXPECT_EQ(Tail().GunLamp()->GetDrawLayer(), -83);
    EXPECT_EQ(Tail().Gun()->GetDrawLayer(), -82);
    EXPECT_EQ(Head().Flash(0)->GetNumUVFrames(), 16);
    EXPECT_FALSE(Head().Flash(0)->Shown());

    StartAttack(boss);
    EXPECT_EQ(boss.AttackState(), XBossCentipede::NORMAL);
    for (int i = 0; i < boss.NumSegments(); ++i) {
        EXPECT_EQ(Seg(i).State(), PART::NORMAL) << i;
        EXPECT_TRUE(Seg(i).Shown()) << i;
        EXPECT_EQ(Seg(i).Pos(), NodePos(boss, 0, 0)) << "unrolls from path 0's first node";
    }
    EXPECT_FALSE(Head().Flash(0)->Shown()) << "the flashes show only while the flame charges";
}

// A flame window [start, end) and a gun schedule compared with path time times the speed scale; a
// shot falls in the window [prev · s, curr · s), so a frame never fires a scheduled shot twice
// and a frame that goes backwards (a new path) fires none.
TEST(XCentipedePathData, FlameWindowAndGunScheduleScaleWithTheSpeed) {
    XCentipedePathData path;
    const JIntVector2 points[] = {{0, 0}, {0, 5}};
    path.Create(points);
    EXPECT_FLOAT_EQ(path.Spline().GetAcculateDistance(), 200.0f);
    EXPECT_EQ(path.Spline().GetNodePos(1).xy(), Vector2(0, 200));
    EXPECT_FALSE(path.IsFlameOn(0.0f, 1.0f)) << "no window set";
    path.SetFlameTiming(9.5f, 15.2f);
    path.SetCannonFireTiming(39.0f, 0.75f, 8);
    ASSERT_EQ(path.CannonFireAt().size(), 8u);
    EXPECT_FLOAT_EQ(path.CannonFireAt().back(), 44.25f);
    struct FlameCase {
        float time;
        float scale;
        bool bOn;
    };
    for (const FlameCase& c : {FlameCase{9.49f, 1, false}, FlameCase{9.5f, 1, true}, FlameCase{15.19f, 1, true},
                               FlameCase{15.2f, 1, false}, FlameCase{4.75f, 2, true}, FlameCase{7.6f, 2, false}}) {
        EXPECT_EQ(path.IsFlameOn(c.time, c.scale), c.bOn) << c.time << " at " << c.scale;
    }
    struct ShotCase {
        float prev;
        float curr;
        float scale;
        bool bFire;
    };
    for (const ShotCase& c : {ShotCase{38.9f, 39.0f, 1, false}, ShotCase{39.0f, 39.1f, 1, true},
                              ShotCase{19.45f, 19.55f, 2, true}, ShotCase{39.8f, 0.0f, 1, false},
                              ShotCase{44.25f, 44.3f, 1, true}, ShotCase{44.26f, 50.0f, 1, false}}) {
        EXPECT_EQ(path.CannonFire(c.curr, c.prev, c.scale), c.bFire) << c.prev << ".." << c.curr << " at " << c.scale;
    }
    path.SetFlameTiming(-1.0f, 15.2f);
    EXPECT_FALSE(path.IsFlameOn(10.0f, 1.0f));
    path.Destroy();
    EXPECT_TRUE(path.CannonFireAt().empty());
}

// Each new path is 5 % faster, never past twice the first speed (reached after the fifteenth), and
// the paths run 0 to 5 and again; a path's duration is its length at the path's speed.
TEST_F(CentipedeTest, EachPathIsFasterUpToTwiceTheSpeed) {
    StartAttack(boss);
    float expected = 1.0f;
    for (int k = 0; k < 20; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(boss.PathIndex(), k % 6);
        EXPECT_NEAR(boss.SpeedScale(), expected, 1e-4f);
        EXPECT_FLOAT_EQ(boss.MoveSpeed(), 120.0f * boss.SpeedScale());
        EXPECT_FLOAT_EQ(boss.MoveDuration(),
                        boss.PathData(k % 6)->Spline().GetAcculateDistance() / boss.MoveSpeed());
        EXPECT_FLOAT_EQ(boss.BodyOffsetDuration(), 0.9f / boss.SpeedScale());
        if (k == 14) {
            EXPECT_LT(boss.SpeedScale(), 2.0f);
        }
        if (k >= 15) {
            EXPECT_FLOAT_EQ(boss.SpeedScale(), 2.0f);
        }
        boss.SetAttackState(XBossCentipede::NORMAL);
        expected = std::fmin(2.0f, expected * 1.05f);
    }
    EXPECT_EQ(boss.AttackStateCount(XBossCentipede::NORMAL), 21) << "one state, entered again per path";
}

// A path ends when the tail's lag has run out: the head waits on the last node until the tail has
// arrived there, then the next path starts with every segment on its first node.
TEST_F(CentipedeTest, APathEndsWhenTheTailHasArrived) {
    StartAttack(boss);
    // S_22 = g0 + Σ (g_(i−1) + g_i) = 2 Σ g − g22.
    float sum = 0.0f;
    for (int i = 0; i < boss.NumSegments(); ++i) sum += Seg(i).Gap();
    const float tailLag = 2.0f * sum - Seg(TAIL).Gap();
    const float expected = boss.MoveDuration() + tailLag / boss.MoveSpeed();
    const Vector2 last = NodePos(boss, 0, boss.PathData(0)->Spline().GetNodeCount() - 1);
    bool bHeadWaited = false;
    const int frames = RunUntil(boss, [&] {
        if (boss.PathIndex() == 0 && Seg(HEAD).Pos() == last && Seg(TAIL).Pos() != last) bHeadWaited = true;
        return boss.PathIndex() == 1;
    });
    ASSERT_GT(frames, 0);
    EXPECT_NEAR(static_cast<float>(frames) * FRAME, expected, 2.0f * FRAME);
    EXPECT_TRUE(bHeadWaited);
    for (int i = 0; i < boss.NumSegments(); ++i) EXPECT_EQ(Seg(i).Pos(), NodePos(boss, 1, 0)) << i;
    EXPECT_FLOAT_EQ(boss.SpeedScale(), 1.05f);
}

// At twice the speed a path takes half as long and the wave runs twice as fast, and the flame and
// the gun's six shots still come at the same points of the path.
TEST_F(CentipedeTest, AtTwiceTheSpeedTheFlameAndShotsKeepTheirPlaces) {
    struct Run {
        float duration = 0.0f;
        std::vector<Vector2> flame;  // head where the charge, the flame and its end began
        std::vector<Vector2> shots;  // the leading point at each shot
        int fireballs = 0;
    };
    auto run = [&](float s) {
        Run r;
        StartAttack(boss);
        boss.StartPath(4, s);
        r.duration = boss.MoveDuration();
        int state = Seg(HEAD).State();
        int shots = play.CountPlayed("Sound/GunSmall");
        RunUntil(boss, [&] {
            if (boss.PathIndex() != 4) return true;
            if (Seg(HEAD).State() != state) {
                state = Seg(HEAD).State();
                r.flame.push_back(boss.Pos());
            }
            if (play.CountPlayed("Sound/GunSmall") > shots) {
                shots = play.CountPlayed("Sound/GunSmall");
                r.shots.push_back(boss.Pos());
            }
            r.fireballs = std::max(r.fireballs, Fireballs());
            return false;
        });
        return r;
    };
    const Run slow = run(1.0f);
    const Run fast = run(2.0f);
    EXPECT_FLOAT_EQ(fast.duration, slow.duration / 2.0f);
    ASSERT_EQ(slow.flame.size(), 3u) << "charge, flame, back to normal";
    ASSERT_EQ(fast.flame.size(), 3u);
    ASSERT_EQ(slow.shots.size(), 6u);
    ASSERT_EQ(fast.shots.size(), 6u);
    // A frame at twice the speed covers 4 px of path.
    for (size_t i = 0; i < 3; ++i) EXPECT_LT(Vector2::Distance(slow.flame[i], fast.flame[i]), 6.0f) << i;
    for (size_t i = 0; i < 6; ++i) EXPECT_LT(Vector2::Distance(slow.shots[i], fast.shots[i]), 6.0f) << i;
    EXPECT_GT(slow.fireballs, 0);
    EXPECT_GT(fast.fireballs, 0);
}

// The head breathes fire only in the path's window: a 2 s (path time) charge with its flashes,
// then fireballs every 0.04 s with the flame sound; a death in the middle of it fades the sound,
// hides the flashes and fires no more.
TEST_F(CentipedeTest, TheFlameAndADeathDuringIt) {
    StartAttack(boss);
    boss.StartPath(5, 1.0f);
    boss.Update(FRAME);
    EXPECT_EQ(Seg(HEAD).State(), PART::FLAME_CHARGE);
    boss.Update(FRAME);
    EXPECT_TRUE(Head().Flash(0)->Shown());
    EXPECT_TRUE(Head().Flash(1)->Shown());
    EXPECT_FALSE(SoundStopped(game, game.AudioLaserCharge()));
    const int frames = RunUntil(boss, [&] { return Seg(HEAD).State() == PART::FLAME_ON; });
    EXPECT_NEAR(static_cast<float>(frames + 2) * FRAME, 2.0f, 2.5f * FRAME);
    EXPECT_FALSE(Head().Flash(0)->Shown());
    RunFor(boss, 0.5f);
    EXPECT_GE(Fireballs(), 10);
    EXPECT_FALSE(SoundStopped(game, game.AudioFlamethrower()));
    EXPECT_FLOAT_EQ(Head().TargetTuskRot(), -15.0f);

    BreakAllButHead();
    Seg(HEAD).SetLife(0);
    boss.Update(FRAME);
    EXPECT_EQ(Seg(HEAD).State(), PART::BROKEN) << "breaks at once in the flame";
    boss.Update(FRAME);
    EXPECT_EQ(boss.State(), XBossBase::DEATH);
    EXPECT_TRUE(SoundStopped(game, game.AudioFlamethrower()));
    EXPECT_TRUE(SoundStopped(game, game.AudioLaserCharge()));
    EXPECT_FALSE(Head().Flash(0)->Shown());
    const int before = play.CountPlayed("Sound/Flamethrower");
    RunFor(boss, 1.0f);
    EXPECT_EQ(play.CountPlayed("Sound/Flamethrower"), before);
}

// Hits by segment: the neck never takes damage; bodies and the tail do; the head and its tusks
// only once every other segment is broken; the tail's spikes never. A hit on a broken segment is
// silent, with no flash, and a broken segment still hurts the hero.
TEST_F(CentipedeTest, WhoTakesAHit) {
    StartAttack(boss);
    RunFor(boss, 12.0f);
    Rang rang(&game);
    auto hitSounds = [&](PART& part) {
        play.ClearSounds();
        EXPECT_TRUE(part.ProcessHit(rang.rang()));
        return play.SoundsPlayed();
    };
    using Sounds = std::vector<std::string>;
    const Sounds damage{"Sound/EnemyDamage"};
    const Sounds none{"Sound/EnemyNoDamage"};

    for (int k = 0; k < 30; ++k) EXPECT_EQ(hitSounds(Seg(NECK)), none);
    EXPECT_EQ(Seg(NECK).Life(), 0);
    boss.Update(FRAME);
    EXPECT_EQ(Seg(NECK).State(), PART::NORMAL) << "the neck never breaks";

    EXPECT_EQ(hitSounds(Seg(HEAD)), none);
    EXPECT_EQ(Seg(HEAD).Life(), 40);
    EXPECT_EQ(hitSounds(Body(5)), damage);
    EXPECT_EQ(Body(5).Life(), 27);
    EXPECT_GT(Body(5).HitEffectDuration(), 0.0f);
    EXPECT_GT(Body(5).Legs()->HitEffectDuration(), 0.0f);
    EXPECT_EQ(boss.Life(), 670) << "summed at the update";
    boss.Update(FRAME);
    EXPECT_EQ(boss.Life(), 667);

    // The tail: its own circle hurts it, a spike does not.
    Tail().Transform();
    Probe onSpike(&game, Tail().Spike(0)->PosFinal(), 2.0f);
    ASSERT_TRUE(Tail().CheckCollision(&onSpike.obj()));
    EXPECT_EQ(Tail().LastCollidedObj(), Tail().Spike(0));
    EXPECT_EQ(hitSounds(Tail()), none);
    Probe onTail(&game, Tail().PosFinal(), 2.0f);
    ASSERT_TRUE(Tail().CheckCollision(&onTail.obj()));
    EXPECT_EQ(hitSounds(Tail()), damage);
    EXPECT_EQ(Tail().Life(), 27);

    Body(5).SetLife(0);
    boss.Update(FRAME);
    ASSERT_EQ(Body(5).State(), PART::BROKEN);
    boss.Update(FRAME + 0.2f);
    EXPECT_EQ(hitSounds(Body(5)), Sounds{}) << "silent once broken";
    EXPECT_FLOAT_EQ(Body(5).HitEffectDuration(), 0.0f);
    Probe hero(&game, Body(5).PosFinal(), 2.0f);
    EXPECT_TRUE(Body(5).CheckCollision(&hero.obj())) << "broken, it still hurts the hero";

    BreakAllButHead();
    EXPECT_EQ(boss.Life(), 40);
    EXPECT_TRUE(boss.CanDamageHead());
    EXPECT_EQ(boss.State(), XBossBase::ATTACK) << "alive with the head to break";
    EXPECT_EQ(hitSounds(Seg(HEAD)), damage);
    EXPECT_EQ(Seg(HEAD).Life(), 37);
}

// Through the boss's own test, head first: a boomerang on a tusk finds the head and counts as a
// head hit; nothing collides while hidden or in the death show.
TEST_F(CentipedeTest, TuskHitsAreHeadHits) {
    Rang rang(&game);
    EXPECT_FALSE(rang.HitAt(boss, {0, 0})) << "hidden";
    StartAttack(boss);
    RunFor(boss, 6.0f);
    BreakAllButHead();
    boss.Transform();
    const Vector2 tip = Head().Tusk(0)->PosFinal();
    Probe probe(&game, tip, 2.0f);
    ASSERT_FALSE(Seg(HEAD).JSprite::CheckCollision(&probe.obj())) << "off the head's own circle";
    ASSERT_TRUE(rang.HitAt(boss, tip));
    EXPECT_EQ(boss.LastCollidedChildObj(), &Seg(HEAD));
    EXPECT_EQ(Seg(HEAD).Life(), 37);
    Seg(HEAD).SetLife(3);
    rang.HitAt(boss, tip);
    boss.Update(FRAME);
    EXPECT_EQ(boss.Life(), 0);
    EXPECT_EQ(boss.State(), XBossBase::ATTACK) << "the show starts at the next update";
    boss.Update(FRAME);
    EXPECT_EQ(boss.State(), XBossBase::DEATH);
    EXPECT_FALSE(rang.HitAt(boss, tip));
}

// The legs' frame follows the wave phase, and each frame enables only its own pair of shapes;
// the broken frame leaves the two circles.
TEST_F(CentipedeTest, LegFramesAndTheirShapePairs) {
    struct Case {
        float ratio;
        int frame;
        int pair;
    };
    const Case cases[] = {{0.0f, 6, 4}, {0.05f, 6, 4}, {0.1f, 7, 3}, {0.25f, 8, 2}, {0.35f, 9, 1},
                          {0.4f, 0, 0}, {0.55f, 1, 1}, {0.65f, 2, 2}, {0.75f, 3, 3}, {0.85f, 4, 4}, {0.95f, 5, 5}};
    XCentipedeBody& large = Body(2);
    XCentipedeBody& small = Body(21);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        EXPECT_EQ(XCentipedeBody::LegFrameOfRatio(c.ratio), c.frame);
        EXPECT_EQ(XCentipedeBody::LegPairOfFrame(c.frame), c.pair);
        for (XCentipedeBody* body : {&large, &small}) {
            body->Legs()->SetUVFrameIndex(c.frame, true);
            const auto& shapes = body->Legs()->CollideObjList();
            ASSERT_EQ(shapes.size(), 14u);
            for (size_t k = 0; k < shapes.size(); ++k)
                EXPECT_EQ(shapes[k]->Enabled(), static_cast<int>(k / 2) == c.pair) << k;
        }
    }
    EXPECT_EQ(XCentipedeBody::LegPairOfFrame(10), 6);
    StartAttack(boss);
    large.SetLife(0);
    boss.Update(FRAME);
    EXPECT_EQ(large.State(), PART::BROKEN);
    EXPECT_EQ(large.UVFrameIndex(), 1);
    EXPECT_EQ(large.Legs()->UVFrameIndex(), 10);
    const auto& shapes = large.Legs()->CollideObjList();
    for (size_t k = 0; k < shapes.size(); ++k) EXPECT_EQ(shapes[k]->Enabled(), k >= 12) << k;
    EXPECT_NE(shapes[12]->AsCircle(), nullptr);
    RunFor(boss, 1.0f);
    EXPECT_EQ(large.Legs()->UVFrameIndex(), 10) << "a broken body's legs stop stepping";
}

// A broken tail fires no more and its gun and lamp stay invisible, through the death fade too.
TEST_F(CentipedeTest, ABrokenTailsGunStaysInvisible) {
    StartAttack(boss);
    EXPECT_FLOAT_EQ(Tail().Gun()->GetAlpha(), 1.0f);
    Tail().SetLife(0);
    boss.Update(FRAME);
    ASSERT_TRUE(Tail().Broken());
    EXPECT_EQ(Tail().UVFrameIndex(), 1);
    boss.SetAlpha(1.0f);
    EXPECT_FLOAT_EQ(Tail().Gun()->GetAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(Tail().GunLamp()->GetAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(Tail().Spike(0)->GetAlpha(), 1.0f);
    boss.StartPath(2, 2.0f);
    const int shots = play.CountPlayed("Sound/GunSmall");
    RunUntil(boss, [&] { return boss.PathIndex() != 2; });
    EXPECT_EQ(play.CountPlayed("Sound/GunSmall"), shots) << "no shot from a broken tail";

    BreakAllButHead();
    Seg(HEAD).SetLife(0);
    RunFor(boss, 8.0f);
    ASSERT_EQ(boss.State(), XBossBase::DEATH);
    EXPECT_LT(Tail().Spike(0)->GetAlpha(), 1.0f);
    EXPECT_GT(Tail().Spike(0)->GetAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(Tail().Gun()->GetAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(Tail().GunLamp()->GetAlpha(), 0.0f);
}

// The tail's gun fires eight aimed trail shots on path 2 while whole.
TEST_F(CentipedeTest, TheTailGunFiresItsScheduleAtTheHero) {
    StartAttack(boss);
    boss.StartPath(2, 2.0f);
    const int shots = play.CountPlayed("Sound/GunSmall");
    int trails = 0;
    RunUntil(boss, [&] {
        int n = 0;
        for (const XBulletTrail* b : game.BulletManager()->TrailList()) n += b->Shown() ? 1 : 0;
        trails = std::max(trails, n);
        return boss.PathIndex() != 2;
    });
    EXPECT_EQ(play.CountPlayed("Sound/GunSmall") - shots, 8);
    EXPECT_GE(trails, 1);
}

// The staged death in every mode, time attack included: segment i rings at 0.1 i s and starts to
// fade 0.2 i + 1.2 s after the death began, the even segments drop all 95 gems, and the boss
// hides once every segment is done, with nothing of it left on screen.
TEST(XBossCentipedeDeath, SegmentsFadeInTurnAndDropEveryGemInEveryMode) {
    for (XGlobal::GAMEMODE mode :
         {XGlobal::GAMEMODE::RPG_MODE, XGlobal::GAMEMODE::SCOREATTACK_MODE, XGlobal::GAMEMODE::TIMEATTACK_MODE}) {
        SCOPED_TRACE(static_cast<int>(mode));
        PlayOptions options;
        options.mode = mode;
        PlayFixture play(options);
        XGameManager& game = play.Game();
        XBossCentipede boss(&game);
        boss.Create();
        StartAttack(boss);
        RunFor(boss, 5.0f);
        for (int i = 1; i <= TAIL; ++i) boss.Segment(i)->SetLife(0);
        boss.Segment(HEAD)->SetLife(0);
        boss.Update(FRAME);
        boss.Update(FRAME);
        ASSERT_EQ(boss.State(), XBossBase::DEATH);
        EXPECT_EQ(play.CountPlayed("Sound/BossExplodeA"), 0) << "the head's, later";
        std::vector<float> fadeStart(XBossCentipede::NUM_SEGMENTS, -1.0f);
        float t = 0.0f;
        const int frames = RunUntil(boss, [&] {
            t += FRAME;
            for (int i = 0; i < boss.NumSegments(); ++i)
                if (fadeStart[static_cast<size_t>(i)] < 0.0f && boss.Segment(i)->DeathStep() == 2)
                    fadeStart[static_cast<size_t>(i)] = t;
            return boss.State() == XBossBase::HIDDEN;
        });
        ASSERT_GT(frames, 0);
        // Each step change takes its frame.
        for (int i = 0; i < boss.NumSegments(); ++i)
            EXPECT_NEAR(fadeStart[static_cast<size_t>(i)], 0.2f * static_cast<float>(i) + 1.2f, 2.5f * FRAME) << i;
        EXPECT_GE(t, 0.2f * TAIL + 1.2f + 12.0f);
        EXPECT_EQ(boss.NumStones(), 0) << "every gem dropped";
        EXPECT_EQ(play.CountPlayed("Sound/BossExplodeA"), 1);
        for (int i = 0; i < boss.NumSegments(); ++i) {
            EXPECT_EQ(boss.Segment(i)->State(), PART::NONE) << i;
            EXPECT_FALSE(boss.Segment(i)->Shown()) << i;
        }
        boss.Destroy();
    }
}

// The death show waits for the gem list: with gems still to drop when the fades are over, the
// boss hides only with the last one.
TEST_F(CentipedeTest, TheDeathWaitsForTheLastGem) {
    StartAttack(boss);
    BreakAllButHead();
    Seg(HEAD).SetLife(0);
    boss.Update(FRAME);
    boss.Update(FRAME);
    ASSERT_EQ(boss.State(), XBossBase::DEATH);
    // The last segment's fade ends at 0.2 · 22 + 1.2 + 12 = 17.6 s; the gems ran out long before.
    RunFor(boss, 16.0f);
    ASSERT_EQ(boss.State(), XBossBase::DEATH);
    EXPECT_EQ(boss.NumStones(), 0);
    boss.DropStoneList().assign(40, 0);
    int emptied = -1;
    int frame = 0;
    const int frames = RunUntil(boss, [&] {
        ++frame;
        if (emptied < 0 && boss.NumStones() == 0) emptied = frame;
        return boss.State() == XBossBase::HIDDEN;
    });
    ASSERT_GT(frames, 0);
    EXPECT_GT(static_cast<float>(frames) * FRAME, 17.6f - 16.0f) << "past the last fade";
    EXPECT_GE(emptied, 1);
    EXPECT_LE(frames - emptied, 2) << "hidden right after the last gem";
}
