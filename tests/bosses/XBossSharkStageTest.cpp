#include <gtest/gtest.h>

#include <vector>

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

// Stage 2-12 in each mode (score and time attack walk the episode from its first stage, its
// enemies put away), the hero throwing from under its own position now and then; the hits that
// count are driven straight at the face as well, since only the face takes damage and a thrown
// boomerang mostly meets the body of a shark passing at another height. The shark dies, its show
// ends, the episode is clear and nothing of the boss is left. The hero is kept out of the boss's
// way, so that the fight cannot end in a game over.
TEST(XBossSharkStage, TheSharkDiesAndTheEpisodeIsClearInEveryMode) {
    for (XGlobal::GAMEMODE mode :
         {XGlobal::GAMEMODE::RPG_MODE, XGlobal::GAMEMODE::SCOREATTACK_MODE, XGlobal::GAMEMODE::TIMEATTACK_MODE}) {
        SCOPED_TRACE(static_cast<int>(mode));
        PlayOptions options = BossStage(1, mode);
        options.seed = 23;
        PlayFixture play(options);
        G& game = play.Game();
        ASSERT_NO_FATAL_FAILURE(WalkToBossStage<XBossShark>(play, mode));
        XBossShark* shark = BossOf<XBossShark>(game);
        ASSERT_NE(shark, nullptr);
        KeepHeroOutOfTheFight(game);
        Rang rang(&game);
        int frame = 0;
        const int fought = play.StepUntil(
            [&] {
                ++frame;
                if (frame % 12 == 0) play.Tap({game.MainChara()->Pos().x, -460.0f});
                if (shark->State() == XBossBase::ATTACK && shark->Face()->Shown() && frame % 6 == 0)
                    rang.HitAt(*shark, shark->Face()->CollideObjList()[0]->PosFinal());
                return shark->State() == XBossBase::DEATH;
            },
            60 * 300);
        ASSERT_GT(fought, 0);
        EXPECT_EQ(shark->Life(), 0);
        const int shown = play.StepUntil(
            [&] {
                EXPECT_EQ(game.BossManager()->IsHidden(), shark->State() == XBossBase::HIDDEN);
                return game.BossManager()->IsHidden();
            },
            60 * 20);
        ASSERT_GT(shown, 0);
        EXPECT_GE(static_cast<float>(shown) * FRAME, 12.0f - FRAME);
        ExpectNothingOfTheSharkLeft(game, *shark);
        EXPECT_EQ(shark->NumStones(), mode == XGlobal::GAMEMODE::TIMEATTACK_MODE ? 95 : 0);
        ASSERT_GT(play.StepUntilState(G::EPISODE_CLEAR, 60 * 60), 0);
        ExpectNothingOfTheSharkLeft(game, *shark);
    }
}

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
