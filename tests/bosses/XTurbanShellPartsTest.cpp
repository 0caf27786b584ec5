#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "bosses/BossTestSupport.h"
#include "bosses/XTurbanShellBaby.h"
#include "bosses/XTurbanShellBody.h"
#include "bosses/XTurbanShellFireball.h"
#include "framework/JAnimSprite.h"
#include "game/XBoomerang.h"
#include "game/XGameContext.h"
#include "game/XGameLayers.h"
#include "game/XRangManager.h"
#include "global/XGlobal.h"

using namespace boss_test;
using Body = XTurbanShellBody;
using Fireball = XTurbanShellFireball;
using Baby = XTurbanShellBaby;

namespace {
constexpr float TOP = XGameContext::SCREEN_LIMIT_TOP;
constexpr float BOTTOM = XGameContext::SCREEN_LIMIT_BOTTOM;

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// The turban shell's parts built one at a time on a started Game scene, driven by hand.
class TurbanPartsTest : public ::testing::Test {
protected:
    TurbanPartsTest() : game(play.Game()) {}
    ~TurbanPartsTest() override {
        if (body) body->Destroy();
        if (fireball) fireball->Destroy();
        if (baby) baby->Destroy();
        XGlobal::m_statusRang[static_cast<size_t>(XGlobal::RANGSTATUS::POWER)] = savedPower;
    }

    Body& MakeBody() {
        body = std::make_unique<Body>(&game);
        body->Create(XGameLayers::GAMECHARA, XGameLayers::GAMECHARA_HIT);
        body->SetPos(0.0f, 0.0f);
        body->Transform();
        return *body;
    }
    void RunBody(float seconds) {
        for (int i = Frames(seconds); i > 0; --i) {
            body->Update(FRAME);
            body->Transform();
        }
    }
    Fireball& MakeFireball() {
        fireball = std::make_unique<Fireball>(&game);
        fireball->Create(XGameLayers::GAMECHARA, XGameLayers::GAMECHARA_HIT);
        return *fireball;
    }
    Baby& MakeBaby() {
        baby = std::make_unique<Baby>(nullptr, &game);
        baby->Create(XGameLayers::GAMECHARA, XGameLayers::GAMECHARA_HIT);
        return *baby;
    }
    void RunBaby(float seconds) {
        for (int i = Frames(seconds); i > 0; --i) baby->Update(FRAME);
    }
    // A boomerang standing still at a point.
    XBoomerang& RangAt(Vector2 pos) {
        rang.SetPos(pos);
        rang.Transform();
        return rang;
    }
    void SetPowerLevel(int level) { XGlobal::m_statusRang[static_cast<size_t>(XGlobal::RANGSTATUS::POWER)] = level; }

    PlayFixture play;
    XGameManager& game;
    XBoomerang rang{&game};
    std::unique_ptr<Body> body;
    std::unique_ptr<Fireball> fireball;
    std::unique_ptr<Baby> baby;
    int savedPower = XGlobal::m_statusRang[static_cast<size_t>(XGlobal::RANGSTATUS::POWER)];
};
}  // namespace

// --- Body ---

// The body waits 3 s inside before it comes out; a GoInside while inside leaves that wait running,
// one while coming out sends it back in for another full 3 s.
TEST_F(TurbanPartsTest, GoInsideRestartsTheWaitOnlyWhileComingOut) {
    Body& b = MakeBody();
    EXPECT_EQ(b.State(), Body::INSIDE);
    b.SetComeOut(true);
    RunBody(2.0f);
    b.GoInside();
    EXPECT_EQ(b.State(), Body::INSIDE);
    EXPECT_NEAR(b.StateTime(), 2.0f, 1e-3f) << "the wait goes on";
    RunBody(1.0f - FRAME);
    EXPECT_EQ(b.State(), Body::INSIDE);
    RunBody(2.0f * FRAME);
    EXPECT_EQ(b.State(), Body::COMING_OUT);

    RunBody(1.0f);
    EXPECT_NEAR(b.PosOffsetRatio(), 0.15f, 0.01f);
    b.GoInside();
    EXPECT_EQ(b.State(), Body::INSIDE);
    RunBody(3.0f - 2.0f * FRAME);
    EXPECT_EQ(b.State(), Body::INSIDE) << "a whole new wait";
    EXPECT_LT(b.PosOffsetRatio(), 0.01f) << "drawn back in meanwhile";
    RunBody(3.0f * FRAME);
    EXPECT_EQ(b.State(), Body::COMING_OUT);
    b.SetComeOut(false);
    RunBody(FRAME);
    EXPECT_EQ(b.State(), Body::INSIDE) << "forbidden again";
}

// Inside, the eyes sit at (65, -20) from the pivot and the tentacles 70 px toward the head; fully
// out (about 6.7 s), at (145, -120) with the tentacles at their own offsets. Everything takes the
// body's fixed 45 degrees.
TEST_F(TurbanPartsTest, TheBodySlidesOutAndStretchesItsTentacles) {
    struct Case {
        float seconds;  // coming out
        float ratio;
    };
    const Case cases[] = {{0.0f, 0.0f}, {2.0f, 0.3f}, {8.0f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        Body& b = MakeBody();
        b.SetPos(10.0f, 20.0f);
        b.SetComeOut(true);
        RunBody(3.0f + FRAME);
        ASSERT_EQ(b.State(), Body::COMING_OUT);
        RunBody(c.seconds);
        ASSERT_NEAR(b.PosOffsetRatio(), c.ratio, 0.01f);
        const float r = b.PosOffsetRatio();
        const Vector2 eyes = Vector2(10.0f, 20.0f) + Body::BODY_POS0 + (Body::BODY_POS1 - Body::BODY_POS0) * r;
        EXPECT_NEAR(b.GetSpawnPos().x, eyes.x, 1e-3f);
        EXPECT_NEAR(b.GetSpawnPos().y, eyes.y, 1e-3f);
        EXPECT_FLOAT_EQ(b.Eyes()->RotFinal(), 45.0f);
        EXPECT_EQ(b.Head()->Pos(), b.GetSpawnPos());
        const float e = (1.0f - r) * 70.0f;
        const float baseY[] = {-80, -76, -76, -72, -72, -68, -68, -64, -64};
        const float x[] = {0, -18, 18, -36, 36, -53, 53, -70, 70};
        for (int i = 0; i < Body::NUM_TENTACLES; ++i) {
            EXPECT_FLOAT_EQ(b.Tentacle(i)->PosOffset().x, x[i]) << i;
            EXPECT_NEAR(b.Tentacle(i)->PosOffset().y, baseY[i] + e, 1e-3f) << i;
            EXPECT_EQ(b.Tentacle(i)->Pos(), b.GetSpawnPos()) << i;
            EXPECT_FLOAT_EQ(b.Tentacle(i)->RotFinal(), 45.0f) << i;
        }
        b.Destroy();
    }
}

// Tentacles 303-311 with the centre one on top, eyes 312, head 313; the centre tentacle carries the
// body's collision, the eyes never flash, and a hidden body touches nothing.
TEST_F(TurbanPartsTest, BodyLayersCollisionAndFlash) {
    Body& b = MakeBody();
    b.SetDrawLayer(302);
    for (int i = 0; i < Body::NUM_TENTACLES; ++i) EXPECT_EQ(b.Tentacle(i)->GetDrawLayer(), 311 - i) << i;
    EXPECT_EQ(b.Eyes()->GetDrawLayer(), 312);
    EXPECT_EQ(b.Head()->GetDrawLayer(), 313);
    EXPECT_EQ(b.Tentacle(1)->GetAnimIndex(), 1);
    EXPECT_EQ(b.Tentacle(8)->GetAnimIndex(), 2);
    EXPECT_FLOAT_EQ(b.Tentacle(8)->Scale().x, 0.849346f);

    ASSERT_EQ(b.Tentacle(0)->CollideObjList().size(), 2u);
    for (int i = 1; i < Body::NUM_TENTACLES; ++i) EXPECT_TRUE(b.Tentacle(i)->CollideObjList().empty());
    Probe probe(&game, b.Tentacle(0)->CollideObjList()[0]->PosFinal());
    EXPECT_TRUE(b.CheckCollision(&probe.obj()));
    b.Show(false);
    EXPECT_FALSE(b.CheckCollision(&probe.obj()));
    b.Show(true);

    b.StartHitEffect(0.1f);
    EXPECT_GT(b.Head()->HitEffectDuration(), 0.0f);
    for (int i = 0; i < Body::NUM_TENTACLES; ++i) EXPECT_GT(b.Tentacle(i)->HitEffectDuration(), 0.0f);
    EXPECT_EQ(b.Eyes()->HitEffectDuration(), 0.0f);
}

// --- Fireballs ---

// Upward: turned by the flight angle + 180 at scale 0.65, 1200 px/s along its angle, no trail, and
// free again the frame its lower edge passes the top of the play area.
TEST_F(TurbanPartsTest, AnUpwardFireballFliesOutOfTheTopWithoutATrail) {
    Fireball& f = MakeFireball();
    EXPECT_TRUE(f.IsAvailable());
    EXPECT_FALSE(f.Shown());
    f.StartUpwards({0.0f, -200.0f}, 8.0f);
    EXPECT_EQ(f.State(), Fireball::UPWARDS);
    EXPECT_FLOAT_EQ(f.Rot(), 188.0f);
    EXPECT_FLOAT_EQ(f.Scale().x, 0.65f);
    f.Update(FRAME);
    const Vector2 step = f.Pos() - Vector2(0.0f, -200.0f);
    EXPECT_NEAR(step.Magnitude(), 20.0f, 1e-3f);
    EXPECT_LT(step.x, 0.0f) << "8 degrees counter-clockwise leans left";
    bool bOut = false;
    for (int i = 0; i < 120 && !f.IsAvailable(); ++i) {
        EXPECT_FALSE(f.AnyTrailShown());
        const float lowerEdge = f.Pos().y - 176.0f * 0.65f / 2.0f;
        f.Update(FRAME);
        bOut = lowerEdge + 20.0f * std::cos(8.0f * 3.14159265f / 180.0f) > TOP;
    }
    EXPECT_TRUE(f.IsAvailable());
    EXPECT_TRUE(bOut) << "freed by the frame that took it out, not before";
    EXPECT_FALSE(f.Shown());
}

// Downward: from above the top (88 to 188 px over it), straight down at 800 px/s with a puff every
// 0.28 / 6 s; out of the play area it still counts as in flight until its last puff has faded.
TEST_F(TurbanPartsTest, ADownwardFireballStaysLiveUntilItsLastPuffFades) {
    Fireball& f = MakeFireball();
    for (int n = 0; n < 20; ++n) {
        f.StartDownwards(-120.0f);
        EXPECT_EQ(f.Pos().x, -120.0f);
        EXPECT_GE(f.Pos().y, TOP + 88.0f);
        EXPECT_LT(f.Pos().y, TOP + 188.0f);
        EXPECT_FLOAT_EQ(f.Rot(), 0.0f);
    }
    int started = 0;
    int frames = 0;
    while (!f.OutOfScreen() && frames < 600) {
        const float y = f.Pos().y;
        f.Update(FRAME);
        ++frames;
        EXPECT_NEAR(y - f.Pos().y, 800.0f * FRAME, 1e-3f);
        for (int i = 0; i < Fireball::NUM_TRAILS; ++i)
            started += f.Trail(i)->Shown() && f.Trail(i)->StateTime() == 0.0f;
    }
    ASSERT_TRUE(f.OutOfScreen());
    EXPECT_NEAR(static_cast<float>(started), static_cast<float>(frames) * FRAME / (0.28f / 6.0f), 2.0f);
    EXPECT_LT(f.Pos().y + 88.0f, BOTTOM);
    EXPECT_TRUE(f.AnyTrailShown());
    Probe probe(&game, f.CollideObjList()[0]->PosFinal());
    int live = 0;
    while (!f.IsAvailable() && live < 60) {
        EXPECT_TRUE(f.AnyTrailShown());
        EXPECT_TRUE(f.CheckCollision(&probe.obj())) << "still in flight";
        f.Update(FRAME);
        ++live;
    }
    EXPECT_TRUE(f.IsAvailable());
    EXPECT_FALSE(f.AnyTrailShown());
    EXPECT_LE(static_cast<float>(live) * FRAME, 0.28f + 2.0f * FRAME);
    EXPECT_GT(live, 1);
    EXPECT_FALSE(f.CheckCollision(&probe.obj())) << "a free fireball touches nothing";
}

// A puff starts at three times the fireball's scale, ends at 0.3 of that, fades out and is hidden
// after 0.28 s.
TEST_F(TurbanPartsTest, ATrailPuffShrinksAndFades) {
    Fireball::XTrail trail(&game);
    trail.Create(XGameLayers::PARTICLE_BACK);
    EXPECT_FALSE(trail.Shown());
    EXPECT_EQ(trail.GetSize(), Vector2(44.0f, 44.0f));
    trail.Start({5.0f, 6.0f}, 3.0f);
    EXPECT_TRUE(trail.Shown());
    EXPECT_FLOAT_EQ(trail.EndScale(), 0.9f);
    EXPECT_FLOAT_EQ(trail.GetAlpha(), 1.0f);
    float alpha = 1.0f;
    float scale = 3.0f;
    for (int i = 0; i < Frames(0.28f) - 1; ++i) {
        trail.Update(FRAME);
        ASSERT_TRUE(trail.Shown()) << i;
        EXPECT_LT(trail.GetAlpha(), alpha);
        EXPECT_LT(trail.Scale().x, scale);
        alpha = trail.GetAlpha();
        scale = trail.Scale().x;
    }
    trail.Update(FRAME);
    trail.Update(FRAME);
    EXPECT_FALSE(trail.Shown());
    trail.Destroy();
}

// --- Babies ---

// Released, a baby is drawn behind the shell for 0.5 s, then without its face until 1.5 s; all
// that time it collides with the hero but a boomerang does it no harm. It shoots out at 840 px/s,
// slows by 420 px/s to its cruise of 100 and heads for (0, 0) until its first target is drawn.
TEST_F(TurbanPartsTest, ABabyIsUnhurtForItsFirstSecondAndAHalf) {
    Baby& b = MakeBaby();
    b.SetDrawLayer(301, 340);
    EXPECT_EQ(b.SpawnSprite()->GetDrawLayer(), 301);
    EXPECT_EQ(b.GetDrawLayer(), 340);
    EXPECT_EQ(b.Face()->GetDrawLayer(), 341);
    EXPECT_FALSE(b.Shown());
    b.Spawn({-40.0f, 150.0f}, 225.0f);
    EXPECT_EQ(b.State(), Baby::ATTACK);
    EXPECT_TRUE(b.Shown() && b.SpawnSprite()->Shown() && b.Face()->Shown());
    EXPECT_EQ(b.GetAlpha(), 0.0f);
    EXPECT_EQ(b.SpawnSprite()->GetAlpha(), 1.0f);
    EXPECT_EQ(b.Face()->GetAlpha(), 0.0f);
    EXPECT_EQ(b.Life(), 7);
    EXPECT_EQ(play.CountPlayed("Sound/Spawn"), 1);
    b.Spawn({0.0f, 0.0f}, 0.0f);
    EXPECT_EQ(play.CountPlayed("Sound/Spawn"), 1) << "a baby out already is not released again";

    struct Check {
        float at;
        float babyAlpha;
        float insideAlpha;
        float faceAlpha;
    };
    const Check checks[] = {{0.1f, 0, 1, 0}, {0.45f, 0, 1, 0}, {0.55f, 1, 0, 0}, {1.45f, 1, 0, 0}, {1.55f, 1, 0, 1}};
    int frames = 0;
    Probe probe(&game);
    for (const Check& c : checks) {
        SCOPED_TRACE(c.at);
        for (; static_cast<float>(frames) * FRAME < c.at; ++frames) b.Update(FRAME);
        EXPECT_NEAR(b.MoveSpeed(), 840.0f - 420.0f * static_cast<float>(frames) * FRAME, 0.01f);
        EXPECT_EQ(b.GetAlpha(), c.babyAlpha);
        EXPECT_EQ(b.SpawnSprite()->GetAlpha(), c.insideAlpha);
        EXPECT_EQ(b.Face()->GetAlpha(), c.faceAlpha);
        EXPECT_EQ(b.IsInsideShell(), c.at < 1.5f);
        probe.MoveTo(b.PosFinal());
        EXPECT_TRUE(b.CheckCollision(&probe.obj()));
        play.ClearSounds();
        EXPECT_TRUE(b.ProcessHit(RangAt(b.Pos() - Vector2(0.0f, 30.0f))));
        if (c.at < 1.5f) {
            EXPECT_EQ(play.CountPlayed("Sound/EnemyNoDamage"), 1);
            EXPECT_EQ(b.Life(), 7);
            EXPECT_EQ(b.State(), Baby::ATTACK);
            EXPECT_EQ(b.MoveTargetPos(), Vector2(0.0f, 0.0f));
        } else {
            EXPECT_EQ(play.CountPlayed("Sound/EnemyDamage"), 1);
            EXPECT_EQ(b.State(), Baby::FLINCH);
        }
    }
    RunBaby(3.0f);
    EXPECT_FLOAT_EQ(b.MoveSpeed(), 100.0f);
}

// Damage only in ATTACK: a flinch (0.4 s) shields it, and the hits' powers must add up to 7 — the
// weakest boomerang (3) kills on the third damaging hit, the strongest (7) on the first. The killing
// hit starts a flinch; the next update turns it into the death flight, which explodes once and
// ends hidden after 0.5 s. No score.
TEST_F(TurbanPartsTest, ABabyDiesOnceTheHitsAddUpToSeven) {
    struct Case {
        int powerLevel;
        int power;
        int killingHit;
    };
    const Case cases[] = {{0, 3, 3}, {4, 7, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.power);
        SetPowerLevel(c.powerLevel);
        ASSERT_EQ(game.RangManager()->Power(), c.power);
        Baby& b = MakeBaby();
        b.Spawn({0.0f, 0.0f}, 180.0f);
        RunBaby(1.5f + FRAME);
        ASSERT_FALSE(b.IsInsideShell());
        int hits = 0;
        while (b.State() != Baby::DEATH && hits < 10) {
            ++hits;
            EXPECT_TRUE(b.ProcessHit(RangAt(b.Pos() + Vector2(20.0f, 0.0f))));
            EXPECT_EQ(b.Life(), std::max(0, 7 - hits * c.power));
            ASSERT_EQ(b.State(), Baby::FLINCH) << "the killing hit too";
            play.ClearSounds();
            b.ProcessHit(RangAt(b.Pos()));
            EXPECT_EQ(play.CountPlayed("Sound/EnemyNoDamage"), 1) << "shielded while flinching";
            EXPECT_EQ(b.Life(), std::max(0, 7 - hits * c.power));
            b.Update(FRAME);
            if (b.Life() == 0) break;
            RunBaby(0.4f);
            EXPECT_EQ(b.State(), Baby::ATTACK);
        }
        EXPECT_EQ(hits, c.killingHit);
        EXPECT_EQ(b.State(), Baby::DEATH);
        EXPECT_EQ(b.Face()->UVFrameIndex(), 3) << "the dead face";
        play.ClearSounds();
        const int frames = [&] {
            for (int i = 1; i <= 60; ++i) {
                b.Update(FRAME);
                if (b.State() == Baby::HIDDEN) return i;
            }
            return -1;
        }();
        EXPECT_NEAR(static_cast<float>(frames) * FRAME, 0.5f, 2.0f * FRAME);
        EXPECT_EQ(play.CountPlayed("Sound/EnemyExplode"), 1);
        EXPECT_FALSE(b.Shown());
        EXPECT_EQ(b.RotOffset(), 0.0f);
        b.Destroy();
    }
}

// A knock-back bends halfway toward straight up, from the whole circle (no clamp to the upper half
// as the enemies have): right becomes upper right, lower right becomes right of upper right, and a
// boomerang on the very spot of the baby pushes it straight up, never along a direction of NaN.
TEST_F(TurbanPartsTest, KnockBacksBendHalfwayUpAndACoincidentHitPushesUp) {
    struct Case {
        Vector2 dir;
        float angle;  // of the result, from straight up, counter-clockwise
    };
    const Case cases[] = {{{0, 1}, 0}, {{1, 0}, -45}, {{-1, 0}, 45}, {{1, -1}, -67.5f}, {{-1, -1}, 67.5f},
                          {{0, -1}, 90}, {{-0.0f, -1}, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dir.x << ", " << c.dir.y);
        const Vector2 d = Baby::_ScaleDirAngle(c.dir.Normalized(), 0.5f);
        EXPECT_NEAR(d.x, -std::sin(c.angle * 3.14159265f / 180.0f), 1e-4f);
        EXPECT_NEAR(d.y, std::cos(c.angle * 3.14159265f / 180.0f), 1e-4f);
    }
    EXPECT_EQ(Baby::DirTo({3, 4}, {3, 4}), Vector2(0.0f, 1.0f));

    Baby& b = MakeBaby();
    b.Spawn({50.0f, -30.0f}, 90.0f);
    RunBaby(1.5f + FRAME);
    const Vector2 at = b.Pos();
    b.ProcessHit(RangAt(at));
    ASSERT_EQ(b.State(), Baby::FLINCH);
    RunBaby(0.4f - FRAME);
    EXPECT_TRUE(Finite(b.Pos()));
    EXPECT_NEAR(b.Pos().x, at.x, 0.01f);
    EXPECT_GT(b.Pos().y, at.y + 139.0f);
    EXPECT_NEAR(std::remainder(b.MoveRot() - 180.0f, 360.0f), 0.0f, 1.0f) << "turns to face down, the hit's side";
}

// The steering toward a target it sits exactly on points up; a baby released on (0, 0), its
// first target, stays on finite positions and headings.
TEST_F(TurbanPartsTest, SteeringTowardTheSpotItIsOnPointsUp) {
    Baby& b = MakeBaby();
    b.Spawn({0.0f, 0.0f}, 90.0f);
    b.Update(FRAME);
    EXPECT_TRUE(Finite(b.Pos()));
    EXPECT_TRUE(std::isfinite(b.MoveRot()));
    EXPECT_NEAR(b.MoveRot(), 90.0f - 50.0f * FRAME, 1e-3f) << "turned toward straight up";
    for (int i = 0; i < 60 * 20; ++i) {
        b.Update(FRAME);
        ASSERT_TRUE(Finite(b.Pos())) << i;
        ASSERT_TRUE(std::isfinite(b.MoveRot())) << i;
    }
    EXPECT_LT(Vector2::Distance(b.Pos(), {0.0f, -80.0f}), 400.0f) << "roaming around its area";
}

// Targets lie 50 to 200 px around (0, -80).
TEST_F(TurbanPartsTest, RandomTargetsLieAroundTheirArea) {
    JTools::SetSeed(5);
    for (int i = 0; i < 500; ++i) {
        const float d = Vector2::Distance(Baby::GetRandomPos(), {0.0f, -80.0f});
        EXPECT_GE(d, 50.0f - 1e-3f);
        EXPECT_LT(d, 200.0f + 1e-3f);
    }
}

// The boss's death takes only babies that are out: in ATTACK or FLINCH they are gone at once in an
// explosion; a hidden or dying one is left as it is.
TEST_F(TurbanPartsTest, ExplodeTakesOnlyBabiesThatAreOut) {
    struct Case {
        const char* what;
        int state;
        int after;
    };
    const Case cases[] = {{"hidden", Baby::HIDDEN, Baby::HIDDEN},
                          {"attack", Baby::ATTACK, Baby::HIDDEN},
                          {"flinch", Baby::FLINCH, Baby::HIDDEN},
                          {"death", Baby::DEATH, Baby::DEATH}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Baby& b = MakeBaby();
        if (c.state != Baby::HIDDEN) {
            b.Spawn({0.0f, 0.0f}, 180.0f);
            RunBaby(1.5f + FRAME);
            SetPowerLevel(c.state == Baby::DEATH ? 4 : 0);
            if (c.state != Baby::ATTACK) b.ProcessHit(RangAt(b.Pos() + Vector2(0.0f, 10.0f)));
            if (c.state == Baby::DEATH) b.Update(FRAME);
        }
        ASSERT_EQ(b.State(), c.state);
        b.Explode();
        EXPECT_EQ(b.State(), c.after);
        EXPECT_EQ(b.Shown(), c.after != Baby::HIDDEN);
        b.Destroy();
    }
}
