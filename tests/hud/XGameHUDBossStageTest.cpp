/*
 * Runs the boss bar inside the whole game on a boss stage, where the scene rather than the test
 * starts, feeds and dismisses it. The cases follow the bar from the opening fade to the boss's
 * death, through a missing boss, and over a retry in two modes. Life is changed on the boss or the
 * stage on the game, and the bar is read after stepping.
 */
#include <gtest/gtest.h>

#include "bosses/XBossBase.h"
#include "bosses/XBossManager.h"
#include "global/XGlobal.h"
#include "hud/XGameHUDManager.h"
#include "play/XGameManager.h"
#include "support/PlayFixture.h"

namespace {
using G = XGameManager;
using MODE = XGlobal::GAMEMODE;
using BAR = XGameHUDBossLife::STATE;
// Stages count from 0, so this is the twelfth.
constexpr int kBossStage = 11;

PlayOptions BossStage(MODE mode) {
    PlayOptions o;
    o.mode = mode;
    o.stage = kBossStage;
    return o;
}
}  // namespace

TEST(HUDBossStage, TheBarWaitsForTheOpeningFadeThenFollowsTheBossEveryFrame) {
    PlayFixture play(BossStage(MODE::RPG_MODE));
    G& game = play.Game();
    XGameHUDBossLife& bar = *game.GameHUDManager()->HUDBossLife();
    EXPECT_EQ(bar.State(), BAR::FADE_IN_START);
    EXPECT_EQ(bar.UnitLife(), 20);
    play.Step(5);
    ASSERT_EQ(game.State(), G::FADEIN);
    EXPECT_EQ(bar.State(), BAR::FADE_IN_START) << "no slide while the scene fades in";
    ASSERT_GT(play.StepUntil([&] { return bar.State() == BAR::SHOWN; }, 120), 0);
    EXPECT_EQ(bar.Pos().x, 0.0f);

    XBossBase& boss = *game.BossManager()->Boss();
    ASSERT_EQ(boss.IniLife(), 220);  // the moth
    boss.SetLife(200);
    play.Step();
    // 200 / 220 x 20 + 1 is 19.2, cut to 19 units.
    EXPECT_EQ(bar.UnitLife(), 19);
    boss.SetLife(0);
    play.Step();
    EXPECT_EQ(bar.UnitLife(), 0);
}

// A boss stage whose boss has gone (or was never built) shows an empty bar and says so once,
// rather than reading a boss that is not there.
TEST(HUDBossStage, ABossStageWithoutABossShowsAnEmptyBarAndReportsItOnce) {
    PlayFixture play(BossStage(MODE::RPG_MODE));
    G& game = play.Game();
    ASSERT_GT(play.StepUntilState(G::PLAY, 120), 0);
    game.BossManager()->Destroy();
    ASSERT_EQ(game.BossManager()->Boss(), nullptr);
    // Thirty frames without a boss, so a report made per frame would be counted more than once
    // below.
    play.Step(30);
    EXPECT_EQ(game.GameHUDManager()->HUDBossLife()->UnitLife(), 0);
    EXPECT_EQ(play.CountLog("[ERROR] Boss stage without a boss"), 1);
}

TEST(HUDBossStage, ARetryFromTheBossStageSlidesTheBarOutOnlyWhereItLeavesTheStage) {
    struct Case {
        MODE mode;
        int stageAfter;
        bool bBarLeaves;
    } const cases[] = {{MODE::SCOREATTACK_MODE, 0, true}, {MODE::RPG_MODE, kBossStage, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        PlayOptions o = BossStage(c.mode);
        PlayFixture play(o);
        G& game = play.Game();
        XGameHUDBossLife& bar = *game.GameHUDManager()->HUDBossLife();
        if (c.mode != MODE::RPG_MODE) {
            // The attack modes start at the first stage; walk to the boss stage the way a
            // cleared stage does.
            XGlobal::m_stage = kBossStage;
            // In an attack mode the reset goes back to stage 0 even from the boss stage, the
            // behaviour the retry below relies on.
            game.ResetForNewStage();
            ASSERT_EQ(XGlobal::m_stage, 0);
            // One short of the boss stage: with the enemies hidden this stage clears and the game
            // itself advances to 11, within 30 seconds of frames.
            XGlobal::m_stage = kBossStage - 1;
            ASSERT_GT(play.StepUntilState(G::PLAY, 120), 0);
            play.HideEnemies();
            ASSERT_GT(play.StepUntil([&] { return XGlobal::m_stage == kBossStage; }, 60 * 30), 0);
        }
        ASSERT_GT(play.StepUntil([&] { return bar.State() == BAR::SHOWN; }, 240), 0);
        game.ResetForNewStage();  // what the game-over overlay's retry does
        EXPECT_EQ(XGlobal::m_stage, c.stageAfter);
        // Read before any frame has passed, so the slide-out must begin inside the reset itself.
        // The role-playing mode stays on stage 11 and its bar never moves.
        EXPECT_EQ(bar.State(), c.bBarLeaves ? BAR::FADE_OUT : BAR::SHOWN);
        play.StepSeconds(1.0f);
        EXPECT_EQ(bar.State(), c.bBarLeaves ? BAR::HIDDEN : BAR::SHOWN);
    }
}
