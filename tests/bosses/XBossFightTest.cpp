#include <gtest/gtest.h>

#include "bosses/BossFightSupport.h"
#include "game/XMainChara.h"

using namespace boss_test;
using G = XGameManager;

// The boss's stage in the mode (score and time attack walk the episode from its first stage, its
// enemies put away), the hero throwing by taps on the touch strip now and then while the boss's
// own hits are driven at what can be hurt. The hero is kept out of the boss's way, so that the
// fight cannot end in a game over. The boss dies with no life left, its show lasts its time and
// leaves the gems of the mode, and the episode is clear.
TEST_P(XBossFight, TheBossDiesAndTheEpisodeIsClear) {
    const BossFightCase& c = *GetParam().fight;
    const XGlobal::GAMEMODE mode = GetParam().mode;
    PlayOptions options = BossStage(c.episode, mode);
    options.seed = c.seed;
    PlayFixture play(options);
    G& game = play.Game();
    const std::unique_ptr<BossFight> fight = c.make(play);
    ASSERT_NO_FATAL_FAILURE(fight->WalkTo(mode));
    XBossBase* boss = fight->Boss();
    ASSERT_NE(boss, nullptr);
    KeepHeroOutOfTheFight(game);
    int frame = 0;
    const int fought = play.StepUntil(
        [&] {
            ++frame;
            if (frame % 12 == 0) play.Tap({game.MainChara()->Pos().x, -460.0f});
            fight->OnFightFrame(frame);
            return boss->State() == XBossBase::DEATH;
        },
        60 * c.fightSeconds);
    ASSERT_GT(fought, 0) << "life left " << boss->Life();
    EXPECT_EQ(boss->Life(), 0);
    fight->AfterDeath();
    const int shown = play.StepUntil(
        [&] {
            if (c.bManagerHiddenWithBoss) {
                EXPECT_EQ(game.BossManager()->IsHidden(), boss->State() == XBossBase::HIDDEN);
            }
            return game.BossManager()->IsHidden();
        },
        60 * c.showSeconds);
    ASSERT_GT(shown, 0);
    EXPECT_GE(static_cast<float>(shown) * FRAME, c.minShowSeconds - FRAME);
    EXPECT_EQ(boss->NumStones(), mode == XGlobal::GAMEMODE::TIMEATTACK_MODE ? c.gemsLeftInTimeAttack : 0);
    fight->AfterShow();
    ASSERT_GT(play.StepUntilState(G::EPISODE_CLEAR, 60 * c.clearSeconds), 0);
    fight->AtClear();
}
