#include <gtest/gtest.h>

#include <array>
#include <string>

#include "bosses/BossFightSupport.h"
#include "bosses/MudCrabTestSupport.h"
#include "bosses/XBossManager.h"
#include "bosses/XEffectLaserCharge.h"
#include "framework/JSprite.h"
#include "game/XMainChara.h"
#include "platform/HostSpriteLayer.h"

using namespace boss_test;
using G = XGameManager;
using C = XBossMudCrab;

namespace {
// Nothing of the crab shows or sounds: no piece, claw, charge glow or bubble, no arm loop.
void ExpectNothingOfTheCrabLeft(G& game, const XBossMudCrab& crab) {
    EXPECT_FALSE(crab.Body()->Shown());
    EXPECT_FALSE(crab.UpperShell()->Shown());
    EXPECT_FALSE(crab.LowerShell()->Shown());
    for (int side = 0; side < 2; ++side) {
        EXPECT_FALSE(crab.Antenna(side)->Shown()) << side;
        const XMudCrabClaw& claw = *crab.Claw(side);
        EXPECT_FALSE(claw.Wrist()->Shown()) << side;
        EXPECT_FALSE(claw.ClawMain()->Shown()) << side;
        EXPECT_FALSE(claw.Charge()->Shown()) << side;
        for (int i = 0; i < XMudCrabClaw::NUM_SEGMENTS; ++i) EXPECT_FALSE(claw.Segment(i)->Shown()) << i;
        for (int size = 0; size < 3; ++size) EXPECT_FALSE(crab.Leg(side, size)->Foot()->Shown()) << size;
    }
    for (int i = 0; i < C::NUM_BUBBLES; ++i) EXPECT_FALSE(crab.Bubble(i)->Shown()) << i;
    EXPECT_TRUE(SoundStopped(game, game.AudioArmRetreat()));
}

constexpr std::array<const char*, 3> LAYERS{XGameLayers::GAMECHARA, XGameLayers::GAMECHARA_HIT,
                                            XGameLayers::PARTICLE_FRONT};
std::array<size_t, 3> QuadCounts(PlayFixture& play) {
    std::array<size_t, 3> counts{};
    for (size_t i = 0; i < LAYERS.size(); ++i) counts[i] = play.Layer(LAYERS[i])->QuadCount();
    return counts;
}

// The crab's attack has come to its bubbles, some are out, and a claw is being pulled back with
// its loop sounding.
void RunToBubblesAndARetract(PlayFixture& play, XBossMudCrab& crab) {
    ASSERT_GT(play.StepUntil([&] { return crab.AttackState() == C::ATTACK_BUBBLE; }, 60 * 90), 0);
    play.StepSeconds(3.0f);
    ASSERT_GT(crab.NumBubblesInUse(), 6);
    crab.Claw(0)->StartAttack();
    ASSERT_GT(play.StepUntil([&] { return crab.Claw(0)->State() == XMudCrabClaw::POST_ATTACK; }, 60 * 5), 0);
    crab.Claw(0)->StartRetract();
    play.StepSeconds(0.2f);
    ASSERT_EQ(crab.Claw(0)->SubState(), 1);
    ASSERT_FALSE(SoundStopped(play.Game(), play.Game().AudioArmRetreat()));
}
}  // namespace

// The crab's stage: it warns from the stage's build with the sum of its antennas as its life and
// heads the hero's collision list with no beams after it.
TEST(XBossMudCrabFight, TheStageBuildsAWarningCrab) {
    PlayFixture play(BossStage(3));
    G& game = play.Game();
    XBossMudCrab* crab = BossOf<XBossMudCrab>(game);
    ASSERT_NE(crab, nullptr);
    EXPECT_EQ(crab->State(), XBossBase::WARNING);
    EXPECT_EQ(play.CountLog("Boss: Life=180, Exp=" + std::to_string(crab->TotalExp()) + ", Gems=95"), 1);
    EXPECT_EQ(game.MainChara()->CollideCheckObjList()[0], crab);
    EXPECT_TRUE(crab->BulletRefList().empty());
    ASSERT_GT(play.StepUntil([&] { return crab->State() == XBossBase::ATTACK; }, 60 * 30), 0);
    EXPECT_TRUE(crab->Body()->Shown());
    EXPECT_EQ(crab->AttackState(), C::IDLE);
    EXPECT_EQ(crab->Pos(), Vector2(C::POSX_SIDE, C::POSY_ATTACK_MID)) << "just off the right edge";
}

namespace {
// Only the antennas can be hurt and a thrown boomerang mostly meets a shell, a claw or a bubble, so
// hits are also driven at the antennas now and then, slowly enough for the fight to run through
// walks, claw attacks and bubbles. The life is the antennas' sum every frame; nothing of the crab
// is left.
class MudCrabFight : public FightOf<XBossMudCrab> {
public:
    using FightOf::FightOf;
    void OnFightFrame(int frame) override {
        if (m_boss->State() != XBossBase::ATTACK) return;
        if (m_boss->AttackState() >= 0) m_seen[static_cast<size_t>(m_boss->AttackState())] = true;
        // Summed at the crab's update; the frame's thrown boomerangs hit after it.
        EXPECT_GE(m_boss->Life(), m_boss->TotalLife());
        const int side = m_boss->Antenna(0)->Broken() ? 1 : 0;
        if (frame % 40 == 0 && m_rang.HitAt(*m_boss, m_boss->Antenna(side)->GetCollidePos())) ++m_hits;
    }
    void AfterDeath() override {
        EXPECT_TRUE(m_boss->Antenna(0)->Broken());
        EXPECT_TRUE(m_boss->Antenna(1)->Broken());
        for (int state : {C::IDLE, C::MOVE_LEFT, C::MOVE_RIGHT, C::ATTACK_CLAW_SINGLE, C::ATTACK_BUBBLE})
            EXPECT_TRUE(m_seen[static_cast<size_t>(state)]) << "attack state " << state;
        // Some meet a bubble or a claw in front of the antenna.
        EXPECT_GE(m_hits, 180 / 3 / 2);
    }
    void AfterShow() override { ExpectNothingOfTheCrabLeft(m_game, *m_boss); }
    void AtClear() override { ExpectNothingOfTheCrabLeft(m_game, *m_boss); }

private:
    Rang m_rang{&m_game};
    int m_hits = 0;
    std::array<bool, C::MAX> m_seen{};
};
const BossFightCase kMudCrabFight{3, 23, 150, 20, 60, 12.0f, 95, false, &Make<MudCrabFight>};
}  // namespace

INSTANTIATE_TEST_SUITE_P(MudCrab, XBossFight, InEveryMode(kMudCrabFight), FightName);

// A retry in the middle of the bubbles, with a claw being pulled back, rebuilds the stage: the old
// crab leaves through state -1 and takes every bubble, claw segment and glow with it (the layers
// hold as many quads as at the stage's first build), the arm loop stops, and the new crab warns
// from the start with its whole life.
TEST(XBossMudCrabFight, ARetryMidFightLeavesNothingOfTheOldCrab) {
    PlayFixture play(BossStage(3));
    G& game = play.Game();
    const std::array<size_t, 3> built = QuadCounts(play);
    XBossMudCrab* old = BossOf<XBossMudCrab>(game);
    KeepHeroOutOfTheFight(game);
    ASSERT_NO_FATAL_FAILURE(RunToBubblesAndARetract(play, *old));
    old->Antenna(0)->ProcessHit(*game.RangManager()->Boomerang(0));

    game.ResetForNewStage();
    EXPECT_TRUE(SoundStopped(game, game.AudioArmRetreat()));
    XBossMudCrab* crab = BossOf<XBossMudCrab>(game);
    ASSERT_NE(crab, nullptr);
    EXPECT_EQ(crab->State(), XBossBase::WARNING);
    EXPECT_EQ(crab->Life(), 180);
    EXPECT_EQ(crab->NumBubblesInUse(), 0);
    EXPECT_EQ(QuadCounts(play), built);
    EXPECT_EQ(game.MainChara()->CollideCheckObjList()[0], crab);
    ASSERT_GT(play.StepUntil([&] { return crab->State() == XBossBase::ATTACK; }, 60 * 30), 0);
    EXPECT_EQ(crab->AttackStateCount(C::IDLE), 1);
}

// Leaving the scene in the middle of the fight releases every quad the crab made and stops the
// arm loop.
TEST(XBossMudCrabFight, LeavingMidFightReleasesTheCrab) {
    PlayFixture play(BossStage(3));
    G& game = play.Game();
    XBossMudCrab* crab = BossOf<XBossMudCrab>(game);
    KeepHeroOutOfTheFight(game);
    ASSERT_NO_FATAL_FAILURE(RunToBubblesAndARetract(play, *crab));
    play.ClearSounds();
    game.SceneEnd();
    EXPECT_EQ(game.BossManager(), nullptr);
    int loopStops = 0;
    for (const NullAudioDevice::Event& e : play.Audio().Events())
        loopStops += e.kind == NullAudioDevice::Event::Kind::Stop && e.path == "Sound/ArmRetreat" ? 1 : 0;
    EXPECT_GE(loopStops, 1);
    for (const char* layer : LAYERS) EXPECT_EQ(play.Layer(layer)->QuadCount(), 0u) << layer;
}
