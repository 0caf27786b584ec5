#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "bosses/MudCrabTestSupport.h"
#include "bosses/XEffectLaserCharge.h"
#include "framework/JSprite.h"
#include "game/XMainChara.h"
#include "game/XParticle.h"
#include "game/XParticleManager.h"

using namespace boss_test;
using CLAW = XMudCrabClaw;

namespace {
constexpr Vector2 SHOULDER{-124.0f, 400.0f};

// A claw of its own at a shoulder, at rest; the hero stands where the test puts it.
class MudCrabClawTest : public ::testing::Test {
protected:
    explicit MudCrabClawTest(bool bLeft = true) : game(play.Game()), claw(nullptr, &game, bLeft) {
        claw.Create(XBossBase::SPRITE_MANAGER, XBossBase::SPRITE_MANAGER_HIT);
        claw.SetPos(SHOULDER);
        claw.Reset();
        claw.Transform();
    }
    ~MudCrabClawTest() override { claw.Destroy(); }

    void PutHero(Vector2 pos) {
        game.MainChara()->SetPos(pos);
        game.MainChara()->Transform();
    }
    void Run(float seconds) {
        for (int i = Frames(seconds); i > 0; --i) Frame();
    }
    void Frame() {
        claw.Update(FRAME);
        claw.Transform();
    }
    int RunUntilState(int state, int maxFrames = 60 * 10) {
        for (int i = 1; i <= maxFrames; ++i) {
            Frame();
            if (claw.State() == state) return i;
        }
        return -1;
    }
    // Charged and shot out: the arm has just reached its end.
    void ShootOut() {
        claw.StartAttack();
        ASSERT_GT(RunUntilState(CLAW::POST_ATTACK), 0);
    }
    std::vector<float> Gaps() const {
        std::vector<float> gaps;
        for (int i = 1; i < CLAW::NUM_SEGMENTS; ++i)
            gaps.push_back(Vector2::Distance(claw.Segment(i)->Pos(), claw.Segment(i - 1)->Pos()));
        return gaps;
    }
    bool ArmRetreatStopped() const { return game.AudioManager()->SoundStopped(game.AudioArmRetreat()); }

    PlayFixture play;
    XGameManager& game;
    XMudCrabClaw claw;
};
}  // namespace

// The charge takes 1.5 s, the shot 0.75 s; out there the arm waits for the order, and the claw is
// idle again only once the retract has pulled it back, which takes the arm's length at 400 px/s.
TEST_F(MudCrabClawTest, ChargeShotWaitAndRetractTakeTheirTimes) {
    PutHero(SHOULDER + Vector2(0.0f, -600.0f));
    claw.StartAttack();
    EXPECT_EQ(claw.State(), CLAW::PRE_ATTACK);
    EXPECT_TRUE(claw.Charge()->Shown());
    // Within a frame of the float sums of 1/60 s.
    EXPECT_NEAR(RunUntilState(CLAW::ATTACK), Frames(1.5f), 1);
    EXPECT_FALSE(claw.Charge()->Shown());
    EXPECT_NEAR(RunUntilState(CLAW::POST_ATTACK), Frames(0.75f), 1);
    Run(3.0f);
    EXPECT_EQ(claw.State(), CLAW::POST_ATTACK) << "out until the order";
    claw.StartRetract();
    Frame();
    ASSERT_EQ(claw.SubState(), 1);
    EXPECT_FALSE(claw.IsIdle()) << "not before the arm is home";
    EXPECT_FALSE(ArmRetreatStopped()) << "the retract loop sounds";
    const int frames = RunUntilState(CLAW::IDLE);
    EXPECT_NEAR(static_cast<float>(frames) * FRAME, 520.0f / 400.0f, 1.5f * FRAME);
    EXPECT_TRUE(claw.IsIdle());
    EXPECT_TRUE(ArmRetreatStopped());
    EXPECT_EQ(claw.Wrist()->Pos(), claw.Pos()) << "back at the shoulder";
}

// The arm reaches 60 px short of the hero, never less than 360 nor more than 520, straight at where
// the hero stood as the claw shot out; the pincer opens wide toward it.
TEST_F(MudCrabClawTest, TheReachIsClampedAndAimedAtTheHero) {
    struct Case {
        float distance;
        float angle;  // of the hero seen from the shoulder
        float reach;
    };
    const Case cases[] = {{150, 180, 360}, {420, 200, 360}, {470, 165, 410}, {580, 190, 520}, {900, 180, 520}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        claw.Reset();
        PutHero(SHOULDER + JTools::ConvertRotToDir(c.angle) * c.distance);
        ASSERT_NEAR(Vector2::Distance(game.MainChara()->PosFinal(), SHOULDER), c.distance, 1e-2f) << "in the play area";
        claw.StartAttack();
        ASSERT_GT(RunUntilState(CLAW::ATTACK), 0);
        EXPECT_NEAR(claw.DistToEnd(), c.reach, 1e-3f);
        const Vector2 expected = SHOULDER + JTools::ConvertRotToDir(c.angle) * c.reach;
        EXPECT_NEAR(claw.EndPos().x, expected.x, 1e-2f);
        EXPECT_NEAR(claw.EndPos().y, expected.y, 1e-2f);
        EXPECT_NEAR(Signed(claw.TargetWristRot() - c.angle), 0.0f, 1e-3f);
        ASSERT_GT(RunUntilState(CLAW::POST_ATTACK), 0);
        EXPECT_NEAR(claw.Wrist()->Pos().x, expected.x, 1e-2f);
        EXPECT_NEAR(claw.Wrist()->Pos().y, expected.y, 1e-2f);
        // The hero moves on; the arm stays where it was aimed.
        PutHero(SHOULDER + Vector2(300.0f, 300.0f));
        Run(0.5f);
        EXPECT_EQ(claw.EndPos(), claw.Wrist()->Pos());
        EXPECT_NEAR(claw.EndPos().x, expected.x, 1e-2f);
    }
}

// A hero right on the shoulder gives no direction to aim along: the arm shoots straight up, with
// no NaN anywhere in its path.
TEST_F(MudCrabClawTest, AHeroOnTheShoulderSendsTheArmStraightUp) {
    PutHero(SHOULDER);
    ShootOut();
    EXPECT_FLOAT_EQ(claw.TargetWristRot(), 0.0f);
    EXPECT_NEAR(claw.EndPos().x, SHOULDER.x, 1e-4f);
    EXPECT_NEAR(claw.EndPos().y, SHOULDER.y + 360.0f, 1e-3f);
    Run(0.5f);
    for (int i = 0; i < CLAW::NUM_SEGMENTS; ++i) {
        EXPECT_TRUE(std::isfinite(claw.Segment(i)->PosFinal().x)) << i;
        EXPECT_TRUE(std::isfinite(claw.Segment(i)->PosFinal().y)) << i;
    }
    EXPECT_TRUE(std::isfinite(claw.Wrist()->RotFinal()));
}

// The flash of the shot is at the shoulder, not at the pincer; the aim is logged.
TEST_F(MudCrabClawTest, TheShotFlashesAtTheShoulder) {
    PutHero(SHOULDER + Vector2(0.0f, -500.0f));
    XParticleManager& particles = *game.ParticleManager();
    claw.StartAttack();
    ASSERT_GT(RunUntilState(CLAW::ATTACK), 0);
    const int index = particles.PoolIndex(XParticleManager::GUNSHOTFLASH);
    const int size = particles.PoolSize(XParticleManager::GUNSHOTFLASH);
    const XParticle* flash = particles.Particle(XParticleManager::GUNSHOTFLASH, (index + size - 1) % size);
    ASSERT_NE(flash, nullptr);
    EXPECT_TRUE(flash->Shown());
    EXPECT_NEAR(flash->PosFinal().x, SHOULDER.x, 1e-3f);
    EXPECT_NEAR(flash->PosFinal().y, SHOULDER.y, 1e-3f);
    EXPECT_FLOAT_EQ(flash->Scale().x, CLAW::GUNFLASH_SCALE);
    int logged = 0;
    for (const std::string& line : play.Log()) logged += line.find("WristRot Desired=") != std::string::npos ? 1 : 0;
    EXPECT_EQ(logged, 1);
}

// A retract asked for during the charge cancels the shot: the claw is idle at once, the glow gone,
// the arm never leaves the shoulder and the shot's sound never plays.
TEST_F(MudCrabClawTest, ARetractDuringTheChargeCancelsTheShot) {
    PutHero(SHOULDER + Vector2(0.0f, -500.0f));
    play.ClearSounds();
    claw.StartAttack();
    Run(1.0f);
    claw.StartRetract();
    Frame();
    EXPECT_TRUE(claw.IsIdle());
    EXPECT_FALSE(claw.Charge()->Shown());
    Run(2.0f);
    EXPECT_TRUE(claw.IsIdle());
    EXPECT_EQ(claw.Wrist()->Pos(), claw.Pos());
    EXPECT_EQ(play.CountPlayed("Sound/ArmAttack"), 0);
    EXPECT_EQ(play.CountPlayed("Sound/LaserCharge"), 1);
    // A retract asked for on the way out waits for the arm to be out.
    claw.StartAttack();
    EXPECT_FALSE(claw.RetractAsked()) << "a new attack clears the old order";
    ASSERT_GT(RunUntilState(CLAW::ATTACK), 0);
    claw.StartRetract();
    ASSERT_GT(RunUntilState(CLAW::POST_ATTACK), 0);
    Frame();
    EXPECT_EQ(claw.SubState(), 1);
    ASSERT_GT(RunUntilState(CLAW::IDLE), 0);
    // StartAttack outside rest changes nothing.
    claw.StartAttack();
    ASSERT_GT(RunUntilState(CLAW::ATTACK), 0);
    claw.StartAttack();
    EXPECT_EQ(claw.State(), CLAW::ATTACK);
}

// While extended and while pulled back the segments run along the bent arm, evenly spaced as it
// shortens, and the pincer points along the arm's end after every frame.
TEST_F(MudCrabClawTest, TheRetractKeepsTheSegmentsEvenAndThePincerAlongTheArm) {
    PutHero(SHOULDER + Vector2(400.0f, -400.0f));
    ShootOut();
    Run(0.3f);
    claw.StartRetract();
    float lastMean = 1e9f;
    for (int i = 0; i < Frames(1.2f) && claw.State() == CLAW::POST_ATTACK; ++i) {
        Frame();
        if (claw.State() != CLAW::POST_ATTACK) break;
        const Vector2 end = claw.Wrist()->Pos() - claw.Segment(CLAW::NUM_SEGMENTS - 1)->Pos();
        EXPECT_NEAR(Signed(claw.Wrist()->Rot() - JTools::ConvertDirToRot(end)), 0.0f, 1e-3f) << i;
        EXPECT_NEAR(Signed(claw.TargetWristRot() - claw.Wrist()->Rot()), 0.0f, 1e-3f);
        if (i % 10 != 5) continue;
        const std::vector<float> gaps = Gaps();
        float mean = 0.0f;
        for (float g : gaps) mean += g / static_cast<float>(gaps.size());
        for (size_t k = 0; k < gaps.size(); ++k) EXPECT_NEAR(gaps[k], mean, 0.15f * mean + 0.05f) << i << " gap " << k;
        EXPECT_LT(mean, lastMean) << "the arm shortens";
        lastMean = mean;
    }
}

// Every part hurts and stops in every state, at rest too; a hidden claw touches nothing.
TEST_F(MudCrabClawTest, TheClawCollidesInEveryState) {
    PutHero(SHOULDER + Vector2(0.0f, -500.0f));
    Probe probe(&game);
    auto touches = [&](const JSprite& part) {
        probe.MoveTo(part.CollideObjList()[0]->PosFinal());
        return claw.CheckCollision(&probe.obj());
    };
    EXPECT_TRUE(touches(*claw.Wrist()));
    EXPECT_TRUE(touches(*claw.ClawMain()));
    EXPECT_TRUE(touches(*claw.ClawSub()));
    claw.StartAttack();
    Frame();
    EXPECT_TRUE(touches(*claw.ClawMain()));
    ShootOut();
    EXPECT_TRUE(touches(*claw.Segment(10)));
    EXPECT_TRUE(touches(*claw.ClawSub()));
    claw.Show(false);
    EXPECT_FALSE(touches(*claw.Wrist()));
}

// Destroyed in the middle of a retract, the claw stops its loop and leaves no quad behind.
TEST_F(MudCrabClawTest, DestroyedMidRetractTheClawStopsItsLoop) {
    PutHero(SHOULDER + Vector2(0.0f, -500.0f));
    HostSpriteLayer* chara = play.Layer(XGameLayers::GAMECHARA);
    HostSpriteLayer* front = play.Layer(XGameLayers::PARTICLE_FRONT);
    ShootOut();
    claw.StartRetract();
    Run(0.2f);
    ASSERT_FALSE(ArmRetreatStopped());
    const size_t charaBefore = chara->QuadCount();
    const size_t frontBefore = front->QuadCount();
    claw.Destroy();
    EXPECT_TRUE(ArmRetreatStopped());
    EXPECT_EQ(chara->QuadCount(), charaBefore - (3 + CLAW::NUM_SEGMENTS));
    EXPECT_EQ(front->QuadCount(), frontBefore - (1 + XEffectLaserCharge::NUM_CHILDREN));
}
