#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bosses/BossTestSupport.h"
#include "bosses/XBossMoth.h"
#include "bosses/XEffectLaserCharge.h"
#include "bosses/XEffectLaserFlash.h"
#include "framework/JSprite.h"
#include "game/XBulletLightning.h"
#include "game/XBulletManager.h"
#include "game/XBulletSmall.h"
#include "game/XParticle.h"
#include "game/XRangManager.h"
#include "platform/HostSpriteLayer.h"

using namespace boss_test;
using PIECE = XBossMoth::PIECE;

namespace {
constexpr int L = XBossScript::LEFT;
constexpr int R = XBossScript::RIGHT;

// A moth on a started Game scene whose stage has no boss of its own, driven by hand.
class MothTest : public ::testing::Test {
protected:
    MothTest() : game(play.Game()), moth(&game) { moth.Create(); }
    ~MothTest() override { moth.Destroy(); }

    int StateOf() const { return moth.AttackState(); }
    // Runs the fight until the attack state is that one (entered in the last frame).
    int RunTo(int attackState, int maxFrames = 60 * 120) {
        return RunUntil(
            moth, [&] { return moth.AttackState() == attackState; }, maxFrames);
    }
    std::vector<JSprite*> AllPieces() const {
        std::vector<JSprite*> v;
        for (int p = 0; p < XBossMoth::NUM_PIECES; ++p)
            for (int side = L; side <= R; ++side)
                if (JSprite* s = moth.Piece(static_cast<PIECE>(p), side)) v.push_back(s);
        return v;
    }
    bool AnyEffectShown() const {
        for (int side = L; side <= R; ++side)
            if (moth.Flash(side)->Shown() || moth.Charge(side)->Shown() || moth.Lightning(side)->Shown()) return true;
        return false;
    }

    PlayFixture play;
    XGameManager& game;
    XBossMoth moth;
};
}  // namespace

// Nineteen pieces, hidden from Create through the warning, colliding with nothing; shown when the
// attack begins, already above the play area.
TEST_F(MothTest, PiecesAreHiddenUntilTheAttackPlacesThemAboveThePlayArea) {
    const std::vector<JSprite*> pieces = AllPieces();
    ASSERT_EQ(pieces.size(), static_cast<size_t>(XBossMoth::NUM_SPRITES));
    EXPECT_EQ(moth.State(), XBossBase::HIDDEN);
    EXPECT_EQ(moth.Life(), 220);
    EXPECT_EQ(moth.NumStones(), 90);
    EXPECT_EQ(moth.BulletRefList().size(), 2u);
    Rang rang(&game);
    moth.SetState(XBossBase::WARNING, true);
    moth.Update(FRAME);
    for (JSprite* s : pieces) EXPECT_FALSE(s->Shown());
    EXPECT_FALSE(rang.HitAt(moth, {0, 0})) << "nothing to hit while it warns";

    moth.SetState(XBossBase::ATTACK, true);
    for (JSprite* s : pieces) {
        EXPECT_TRUE(s->Shown());
        EXPECT_GT(s->PosFinal().y, 600.0f) << "never drawn at (0, 0)";
    }
    EXPECT_EQ(moth.Piece(PIECE::BODY)->PosFinal(), Vector2(0.0f, 778.0f));
    EXPECT_FALSE(AnyEffectShown());
}

// The right piece mirrors the left one: its picture flipped, its pivot, offset and shapes mirrored
// about the body, its rotations negated; only the right middle leg is a little slimmer.
TEST_F(MothTest, RightPiecesMirrorTheLeftOnes) {
    StartAttack(moth);
    moth.SetPos(30.0f, 0.0f);
    moth.Update(FRAME);
    const float bodyX = moth.Piece(PIECE::BODY)->PosFinal().x;
    for (PIECE p : {PIECE::TUSK, PIECE::ANTENNA, PIECE::CORONA, PIECE::LEG_A, PIECE::LEG_B, PIECE::LEG_C, PIECE::WING_A,
                    PIECE::WING_B}) {
        SCOPED_TRACE(static_cast<int>(p));
        const JSprite& left = *moth.Piece(p, L);
        const JSprite& right = *moth.Piece(p, R);
        EXPECT_FALSE(left.UVFlippedH());
        EXPECT_TRUE(right.UVFlippedH());
        EXPECT_NEAR(right.PosFinal().x - bodyX, -(left.PosFinal().x - bodyX), 1e-3f);
        EXPECT_NEAR(right.PosFinal().y, left.PosFinal().y, 1e-3f);
        EXPECT_NEAR(std::remainder(right.RotFinal() + left.RotFinal(), 360.0f), 0.0f, 1e-3f);
        ASSERT_EQ(right.CollideObjList().size(), left.CollideObjList().size());
        for (size_t i = 0; i < left.CollideObjList().size(); ++i) {
            const Vector2 l = left.CollideObjList()[i]->PosFinal();
            const Vector2 r = right.CollideObjList()[i]->PosFinal();
            if (p == PIECE::LEG_B) continue;
            EXPECT_NEAR(r.x - bodyX, -(l.x - bodyX), 1e-3f);
            EXPECT_NEAR(r.y, l.y, 1e-3f);
        }
    }
    const auto* leftFoot = moth.Piece(PIECE::LEG_B, L)->CollideObjList()[0]->AsCircle();
    const auto* rightFoot = moth.Piece(PIECE::LEG_B, R)->CollideObjList()[0]->AsCircle();
    ASSERT_TRUE(leftFoot && rightFoot);
    EXPECT_FLOAT_EQ(leftFoot->Radius(), 15.0f);
    EXPECT_FLOAT_EQ(rightFoot->Radius(), 14.0f);
    EXPECT_EQ(moth.LaserPos(R).x - bodyX, -(moth.LaserPos(L).x - bodyX));
}

// The test order: tail, wings B, wings A, legs C, B, A, body. A boomerang over a part is never
// taken for one tested after it; over tail and body at once it is the tail. Only body and tail
// take damage (and flash everything but the face and the coronas); wings and legs only sound.
TEST_F(MothTest, HitsFollowThePartOrderAndOnlyBodyAndTailTakeDamage) {
    StartAttack(moth);
    moth.SetPos(0.0f, 0.0f);
    moth.Update(FRAME);
    Rang rang(&game);
    const std::vector<std::pair<PIECE, int>> order = {{PIECE::TAIL, L},   {PIECE::WING_B, L}, {PIECE::WING_B, R},
                                                      {PIECE::WING_A, L}, {PIECE::WING_A, R}, {PIECE::LEG_C, L},
                                                      {PIECE::LEG_C, R},  {PIECE::LEG_B, L},  {PIECE::LEG_B, R},
                                                      {PIECE::LEG_A, L},  {PIECE::LEG_A, R},  {PIECE::BODY, L}};
    auto rank = [&](const JScreenObj* part) {
        for (size_t i = 0; i < order.size(); ++i)
            if (moth.Piece(order[i].first, order[i].second) == part) return static_cast<int>(i);
        return -1;
    };
    for (size_t i = 0; i < order.size(); ++i) {
        const JSprite* part = moth.Piece(order[i].first, order[i].second);
        for (const auto& shape : part->CollideObjList()) {
            ASSERT_TRUE(rang.HitAt(moth, shape->PosFinal()));
            const int found = rank(moth.LastCollidedChildObj());
            EXPECT_GE(found, 0);
            EXPECT_LE(found, static_cast<int>(i)) << "part " << i;
        }
    }

    const int power = game.RangManager()->Power();
    struct Case {
        const char* what;
        PIECE piece;
        int side;
        int shape;  // -1: the piece's position
        Vector2 shift;
        bool bRemembered;
        bool bDamage;
    };
    const Case cases[] = {
        {"tail and body overlap", PIECE::BODY, L, -1, {0, -60}, false, true},
        {"body", PIECE::BODY, L, 0, {}, true, true},
        {"tail", PIECE::TAIL, L, 1, {}, true, true},
        {"wing", PIECE::WING_A, R, 3, {}, true, false},
        {"leg", PIECE::LEG_A, L, 0, {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        moth.Update(0.5f);  // any hit flash is over (the moth moves on)
        const int life = moth.Life();
        play.ClearSounds();
        const JSprite* part = moth.Piece(c.piece, c.side);
        const Vector2 at =
            (c.shape < 0 ? part->PosFinal() : part->CollideObjList()[static_cast<size_t>(c.shape)]->PosFinal()) +
            c.shift;
        ASSERT_TRUE(rang.HitAt(moth, at));
        if (c.bRemembered) {
            EXPECT_EQ(moth.LastCollidedChildObj(), part);
        } else if (c.bDamage) {
            EXPECT_EQ(moth.LastCollidedChildObj(), moth.Piece(PIECE::TAIL)) << "the tail is tested first";
        }
        EXPECT_EQ(moth.Life(), c.bDamage ? life - power : life);
        EXPECT_EQ(play.CountPlayed("Sound/EnemyDamage"), c.bDamage ? 1 : 0);
        EXPECT_EQ(play.CountPlayed("Sound/EnemyNoDamage"), c.bDamage ? 0 : 1);
        for (int p = 0; p < XBossMoth::NUM_PIECES; ++p) {
            const PIECE piece = static_cast<PIECE>(p);
            const bool bFlashes = c.bDamage && piece != PIECE::FACE && piece != PIECE::CORONA;
            for (int side = L; side <= R; ++side)
                if (const JSprite* s = moth.Piece(piece, side)) {
                    EXPECT_EQ(s->HitEffectDuration() > 0.0f, bFlashes) << p;
                }
        }
    }

    moth.SetLife(0);
    moth.Update(FRAME);
    ASSERT_EQ(moth.State(), XBossBase::DEATH);
    EXPECT_FALSE(rang.HitAt(moth, {0, 0})) << "no collision in the death show";
}

// The wing acceleration: five beats of 1.6, 1.04, 0.676, 0.4394 and 0.28561 s (about 4.04 s), the
// wing sound six times from pitch 0.5 to 1.25, and the clip's pitch back at 1 when it ends.
TEST_F(MothTest, TheWingAccelerationLastsFiveBeats) {
    StartAttack(moth);
    ASSERT_GT(RunTo(XBossMoth::DASH), 0);
    EXPECT_EQ(moth.AttackStatePrev(), XBossMoth::WAIT_HIDDEN) << "the first dive comes without a hop";
    ASSERT_GT(RunTo(XBossMoth::WAIT_ACCEL), 0);
    EXPECT_NEAR(moth.Piece(PIECE::BODY)->PosFinal().y, -280.0f, 1e-3f);
    const std::vector<float> before = PitchesPlayed(play, "Sound/Wing");
    ASSERT_EQ(before.size(), 1u);
    EXPECT_FLOAT_EQ(before[0], 0.5f);
    const int frames = RunTo(XBossMoth::RISE);
    ASSERT_GT(frames, 0);
    EXPECT_NEAR(static_cast<float>(frames) * FRAME, 4.04f, 2.0f * FRAME);
    const std::vector<float> pitches = PitchesPlayed(play, "Sound/Wing");
    ASSERT_EQ(pitches.size(), 6u);
    for (size_t i = 0; i < pitches.size(); ++i) EXPECT_NEAR(pitches[i], 0.5f + 0.15f * static_cast<float>(i), 1e-4f);
    EXPECT_FLOAT_EQ(moth.WingMoveDuration(), 0.2f);
    EXPECT_FLOAT_EQ(SoundPitch(game, game.AudioWing()), 1.0f) << "a retry must not start at the last pitch";
}

// The rise fires four fans of four small bullets from the mouth, at 0.8, 1.6, 2.4 and 3.2 s.
TEST_F(MothTest, TheRiseFiresFourFans) {
    StartAttack(moth);
    ASSERT_GT(RunTo(XBossMoth::RISE), 0);
    play.ClearSounds();
    auto shownBullets = [&] {
        int n = 0;
        for (const XBulletSmall* b : game.BulletManager()->SmallFrontList()) n += b->Shown() ? 1 : 0;
        return n;
    };
    std::vector<float> volleys;
    int lastShown = shownBullets();
    while (moth.AttackState() == XBossMoth::RISE) {
        const Vector2 mouth = moth.MouthPos();
        moth.Update(FRAME);
        const int shown = shownBullets();
        if (shown > lastShown) {
            volleys.push_back(moth.AttackStateTime());
            EXPECT_EQ(shown - lastShown, 4);
            ASSERT_NE(moth.FireFlash(), nullptr);
            EXPECT_EQ(moth.FireFlash()->Pos(), mouth);
            const Vector2 mouthNow = moth.MouthPos();
            moth.Update(FRAME);
            EXPECT_EQ(moth.FireFlash()->Pos(), mouthNow) << "the flash follows the mouth";
        }
        lastShown = shown;
    }
    ASSERT_EQ(volleys.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(volleys[i], 0.8f * static_cast<float>(i + 1), 1.5f * FRAME);
    EXPECT_EQ(play.CountPlayed("Sound/GunSmall"), 4);
}

// Over a fight: charges beam, beam, fake, beam, beam, fake, beam; each dive keeps the x the last
// sweep ended at; the beams hurt from when they show until the fade-out begins.
TEST_F(MothTest, TheChargeOrderAndTheBeamsHarmfulWindow) {
    StartAttack(moth);
    std::vector<std::string> charges;
    std::vector<float> diveX;
    Probe probe(&game);
    int prev = moth.AttackState();
    bool bHitBeforeShown = false, bHitInFade = false, bHitInSweep = false, bMissedInSweep = false;
    for (int frame = 0; frame < 60 * 400 && diveX.size() < 5; ++frame) {
        moth.Update(FRAME);
        const int now = moth.AttackState();
        if (now != prev) {
            if (now == XBossMoth::LASER_START) charges.push_back("beam");
            if (now == XBossMoth::LASER_FAKE) charges.push_back("fake");
            if (now == XBossMoth::JUMP && prev == XBossMoth::LASER_END) diveX.push_back(moth.Pos().x);
            prev = now;
        }
        probe.MoveTo(moth.LaserPos(L) + Vector2(0.0f, -300.0f));
        const bool bHit = moth.Lightning(L)->CheckCollision(&probe.obj());
        if (now == XBossMoth::LASER_START && moth.SubState() == 0) bHitBeforeShown |= bHit;
        if (now == XBossMoth::LASER_FAKE) bHitBeforeShown |= bHit;
        if (now == XBossMoth::LASER_END) bHitInFade |= bHit;
        if (now == XBossMoth::LASER_MOVE) (bHit ? bHitInSweep : bMissedInSweep) = true;
    }
    EXPECT_EQ(charges, (std::vector<std::string>{"beam", "beam", "fake", "beam", "beam", "fake", "beam"}));
    EXPECT_EQ(diveX, (std::vector<float>{0, 0, -180, 180, 0}));
    EXPECT_FALSE(bHitBeforeShown);
    EXPECT_TRUE(bHitInSweep);
    EXPECT_FALSE(bMissedInSweep);
    EXPECT_FALSE(bHitInFade) << "fading beams are harmless";
    EXPECT_EQ(moth.MoveSpeed(), 110.0f) << "after the fifth sweep";
    EXPECT_EQ(play.CountLog("Increase speed!"), 1);
}

// Every fifth sweep raises the speed by 20 up to 200 and starts the scripts again.
TEST_F(MothTest, TheSweepSpeedRisesEveryFifthSweep) {
    StartAttack(moth);
    std::vector<float> speeds{moth.MoveSpeed()};
    for (int sweep = 1; sweep <= 35; ++sweep) {
        moth.SetAttackState(XBossMoth::LASER_MOVE);
        EXPECT_EQ(moth.StateCounter(), (sweep - 1) % 5 + 1);
        EXPECT_EQ(moth.NextLaserFake(), sweep % 5 == 2 || sweep % 5 == 4);
        moth.SetAttackState(XBossMoth::LASER_END);
        EXPECT_TRUE(moth.MoveActionList().empty());
        if (sweep % 5 == 0) speeds.push_back(moth.MoveSpeed());
    }
    EXPECT_EQ(speeds, (std::vector<float>{90, 110, 130, 150, 170, 190, 200, 200}));
}

// A death during a beam: beams, flashes and charges go at once, both laser sounds stop, the wing
// clip's pitch is 1; the wings fold to 0 in the show.
TEST_F(MothTest, DeathDuringABeamEndsItAtOnce) {
    StartAttack(moth);
    ASSERT_GT(RunTo(XBossMoth::LASER_MOVE), 0);
    RunFor(moth, 1.0f);
    ASSERT_TRUE(moth.Lightning(L)->Shown());
    ASSERT_TRUE(moth.Flash(R)->Shown());
    ASSERT_FALSE(SoundStopped(game, game.AudioLaserLoop()));
    moth.SetLife(0);
    moth.Update(FRAME);
    ASSERT_EQ(moth.State(), XBossBase::DEATH);
    EXPECT_EQ(moth.AttackState(), XBossMoth::NONE);
    EXPECT_FALSE(AnyEffectShown());
    EXPECT_TRUE(SoundStopped(game, game.AudioLaserLoop()));
    EXPECT_TRUE(SoundStopped(game, game.AudioLaserCharge()));
    EXPECT_FLOAT_EQ(SoundPitch(game, game.AudioWing()), 1.0f);
    RunFor(moth, 3.0f);
    EXPECT_NEAR(std::remainder(moth.Piece(PIECE::WING_A, R)->Rot(), 360.0f), 0.0f, 0.5f);
}

// Destroy releases every quad the moth made, in every layer, and a second Destroy finds nothing.
TEST(XBossMoth, DestroyReleasesEveryQuad) {
    PlayFixture play;
    XGameManager& game = play.Game();
    const char* layers[] = {XGameLayers::GAMECHARA, XGameLayers::GAMECHARA_HIT, XGameLayers::PARTICLE_FRONT};
    std::vector<size_t> before;
    for (const char* l : layers) before.push_back(play.Layer(l)->QuadCount());
    {
        XBossMoth moth(&game);
        moth.Create();
        EXPECT_GT(play.Layer(XGameLayers::PARTICLE_FRONT)->QuadCount(), before[2]);
        StartAttack(moth);
        moth.Destroy();
        moth.Destroy();
        EXPECT_EQ(moth.Piece(PIECE::BODY), nullptr);
        EXPECT_TRUE(moth.BulletRefList().empty());
    }
    for (size_t i = 0; i < std::size(layers); ++i)
        EXPECT_EQ(play.Layer(layers[i])->QuadCount(), before[i]) << layers[i];
}

// The wing clip keeps the pitch it was given: a moth that dies or goes while its wings speed up
// puts it back to 1, so the next fight's hover does not start high.
TEST(XBossMoth, LeavingTheWingAccelerationPutsThePitchBack) {
    for (const bool bDie : {true, false}) {
        SCOPED_TRACE(bDie ? "dies" : "destroyed");
        PlayFixture play;
        XGameManager& game = play.Game();
        XBossMoth moth(&game);
        moth.Create();
        StartAttack(moth);
        ASSERT_GT(RunUntil(moth, [&] { return moth.AttackState() == XBossMoth::WAIT_ACCEL; }), 0);
        RunFor(moth, 3.0f);
        ASSERT_NEAR(SoundPitch(game, game.AudioWing()), 0.8f, 1e-4f) << "two beats in";
        if (bDie) {
            moth.SetLife(0);
            moth.Update(FRAME);
            EXPECT_EQ(moth.State(), XBossBase::DEATH);
        } else {
            moth.SetState(-1, true);
        }
        EXPECT_FLOAT_EQ(SoundPitch(game, game.AudioWing()), 1.0f);
        moth.Destroy();
    }
}
