#include <gtest/gtest.h>

#include <vector>

#include "bosses/BossFightSupport.h"
#include "bosses/SharkTestSupport.h"
#include "bosses/XBossManager.h"
#include "framework/JAnimSprite.h"
#include "framework/JSprite.h"
#include "game/XMainChara.h"
#include "platform/HostSpriteLayer.h"

using namespace boss_test;
using G = XGameManager;
using S = XBossShark;

namespace {
// Nothing of the shark shows or sounds: no part, beam, flash or charge, no laser sound.
void ExpectNothingOfTheSharkLeft(G& game, const XBossShark& shark) {
    for (int p = 0; p < S::NUM_PARTS; ++p) EXPECT_FALSE(shark.Part(static_cast<S::PART>(p))->Shown()) << p;
    for (int i = 0; i < S::NUM_GUNS; ++i) {
        EXPECT_FALSE(shark.Gun(i)->Shown());
        EXPECT_FALSE(shark.GunLamp(i)->Shown());
    }
    for (int i = 0; i < S::NUM_CANNONS; ++i) {
        EXPECT_FALSE(shark.Cannon(i)->Shown());
        EXPECT_FALSE(shark.Beam(i)->Shown());
        EXPECT_FALSE(shark.Flash(i)->Shown());
        EXPECT_FALSE(shark.Charge(i)->Shown());
    }
    EXPECT_TRUE(SoundStopped(game, game.AudioLaserLoop()));
    EXPECT_TRUE(SoundStopped(game, game.AudioLaserCharge()));
}
}  // namespace

// The shark's stage: its boss warns from the stage's build, says what it carries, and its two
// beams follow it at the head of the hero's collision list.
TEST(XBossSharkStage, TheSharkStageBuildsAWarningShark) {
    PlayFixture play(BossStage(1));
    G& game = play.Game();
    XBossShark* shark = BossOf<XBossShark>(game);
    ASSERT_NE(shark, nullptr);
    EXPECT_EQ(shark->State(), XBossBase::WARNING);
    EXPECT_EQ(play.CountLog("Boss: Life=450, Exp=320, Gems=95"), 1);
    const std::vector<JScreenObj*>& heroList = game.MainChara()->CollideCheckObjList();
    ASSERT_GE(heroList.size(), 3u);
    EXPECT_EQ(heroList[0], shark);
    EXPECT_EQ(heroList[1], shark->Beam(0));
    EXPECT_EQ(heroList[2], shark->Beam(1));
}

namespace {
// Only the face takes damage and a thrown boomerang mostly meets the body of a shark passing at
// another height, so the hits that count are driven straight at the face as well; nothing of the
// boss is left.
class SharkFight : public FightOf<XBossShark> {
public:
    using FightOf::FightOf;
    void OnFightFrame(int frame) override {
        if (m_boss->State() == XBossBase::ATTACK && m_boss->Face()->Shown() && frame % 6 == 0)
            m_rang.HitAt(*m_boss, m_boss->Face()->CollideObjList()[0]->PosFinal());
    }
    void AfterShow() override { ExpectNothingOfTheSharkLeft(m_game, *m_boss); }
    void AtClear() override { ExpectNothingOfTheSharkLeft(m_game, *m_boss); }

private:
    Rang m_rang{&m_game};
};
const BossFightCase kSharkFight{1, 23, 300, 20, 60, 12.0f, 95, true, &Make<SharkFight>};
}  // namespace

INSTANTIATE_TEST_SUITE_P(Shark, XBossFight, InEveryMode(kSharkFight), FightName);

// A retry in the middle of the laser rebuilds the stage: the old shark leaves through state -1
// (beams, flashes, charges and the looping sound end with it) and a new one warns from the start
// with full life, its own beams in the hero's list.
TEST(XBossSharkStage, ARetryDuringTheLaserLeavesNothingOfTheOldShark) {
    PlayFixture play(BossStage(1));
    G& game = play.Game();
    XBossShark* old = BossOf<XBossShark>(game);
    KeepHeroOutOfTheFight(game);
    ASSERT_GT(play.StepUntil([&] { return old->AttackState() == S::LASER && old->SubState() == 3; }, 60 * 60), 0);
    play.StepSeconds(1.0f);
    ASSERT_TRUE(old->Beam(0)->Shown());
    ASSERT_FALSE(SoundStopped(game, game.AudioLaserLoop()));
    old->SetLife(100);

    game.ResetForNewStage();
    XBossShark* shark = BossOf<XBossShark>(game);
    ASSERT_NE(shark, nullptr);
    EXPECT_EQ(shark->State(), XBossBase::WARNING);
    EXPECT_EQ(shark->Life(), 450);
    EXPECT_EQ(play.CountLog("Boss: Life=450, Exp=320, Gems=95"), 2);
    ExpectNothingOfTheSharkLeft(game, *shark);
    EXPECT_EQ(game.MainChara()->CollideCheckObjList()[1], shark->Beam(0)) << "the new beams, not the old";
    ASSERT_GT(play.StepUntil([&] { return shark->State() == XBossBase::ATTACK; }, 60 * 30), 0);
    EXPECT_EQ(shark->AttackStateCount(S::WAIT_HIDDEN), 1);
}

// Leaving the scene mid-laser releases every quad the shark made, and the loop is stopped.
TEST(XBossSharkStage, LeavingDuringTheLaserReleasesTheShark) {
    PlayFixture play(BossStage(1));
    G& game = play.Game();
    XBossShark* shark = BossOf<XBossShark>(game);
    KeepHeroOutOfTheFight(game);
    ASSERT_GT(play.StepUntil([&] { return shark->AttackState() == S::LASER && shark->SubState() == 3; }, 60 * 60),
              0);
    ASSERT_FALSE(SoundStopped(game, game.AudioLaserLoop()));
    play.ClearSounds();
    game.SceneEnd();
    EXPECT_EQ(game.BossManager(), nullptr);
    // The audio manager goes with the scene; the device saw the loop stopped.
    int loopStops = 0;
    for (const NullAudioDevice::Event& e : play.Audio().Events())
        loopStops += e.kind == NullAudioDevice::Event::Kind::Stop && e.path == "Sound/LaserLoop" ? 1 : 0;
    EXPECT_GE(loopStops, 1);
    for (const char* layer :
         {XGameLayers::GAMECHARA, XGameLayers::GAMECHARA_HIT, XGameLayers::PARTICLE_BACK, XGameLayers::PARTICLE_FRONT})
        EXPECT_EQ(play.Layer(layer)->QuadCount(), 0u) << layer;
}
