/*
 * Plays a whole episode by taps on one PlayFixture and checks the chain from end to end: tutorial
 * pages, stage loop, upgrade choices, results screens and the return to the title. The sections
 * depend on their order, because the fixture and the XGlobal statics carry stage, level and
 * experience from one to the next. The stage loop leads into EPISODE_CLEAR, the results overlay is
 * then tapped through, and the store is read last, once the title scene is up.
 */
#include <gtest/gtest.h>

#include <vector>

#include "bosses/XBossBase.h"
#include "bosses/XBossManager.h"
#include "database/XDatabase.h"
#include "framework/JSpriteButton.h"
#include "game/XMainChara.h"
#include "hud/XGameEventEpisodeClear.h"
#include "hud/XGameEventManager.h"
#include "hud/XGameEventWeaponUpgrade.h"
#include "hud/XTutorial.h"
#include "hud/XWeaponUpgradeBox.h"
#include "play/XGameManager.h"
#include "support/OverlayDriver.h"
#include "support/PlayFixture.h"
#include "widgets/XRoundButton.h"

namespace {
using G = XGameManager;
using SM = XGameEventEpisodeClear::SCREENMODE;
}  // namespace

// Episode 1 in the role-playing mode from a fresh slot, played through the buttons: the tutorial,
// twelve stages (their enemies and the boss put away, as only the overlays are under test), two
// level-ups with their points spent, the results chain, and the title's stage select, with the
// store holding what the player earned.
TEST(EpisodeRun, AFreshSlotClearsEpisodeOneAndTheStoreKeepsWhatWasEarned) {
    PlayOptions options;
    options.bTutorial = true;
    PlayFixture play(options);
    G& game = play.Game();
    XGlobal::m_statusExp = 0;

    // The tutorial has to reach INPUT before its next button is tapped. After the last page the
    // object itself goes away, which the wait below the loop looks for.
    for (int page = 0; page < XTutorial::NUM_PAGES; ++page) {
        SCOPED_TRACE(page);
        ASSERT_GT(play.StepUntil([&] { return game.Tutorial() && game.Tutorial()->State() == XTutorial::INPUT; }, 200),
                  0);
        play.Tap(game.Tutorial()->ButtonNext()->PosFinal());
        // Without these frames the next round could still find the INPUT state of the page just
        // tapped.
        play.Step(2);
    }
    ASSERT_GT(play.StepUntil([&] { return game.Tutorial() == nullptr; }, 60), 0);

    // Zero-based stages after which a level-up is forced; the two bring the hero to the level 3
    // expected in the store.
    const int levelUpAfter[] = {2, 6};
    int spent = 0;
    for (int stage = 0; stage < 12; ++stage) {
        SCOPED_TRACE(stage);
        ASSERT_EQ(XGlobal::m_stage, stage);
        ASSERT_GT(play.StepUntil(
                      [&] {
                          // The predicate acts as well as tests: it is evaluated repeatedly, so
                          // enemies that appear during the wait are put away too, while a boss
                          // already HIDDEN is left alone.
                          play.HideEnemies();
                          if (game.BossManager()->Boss() && game.BossManager()->Boss()->State() != XBossBase::HIDDEN)
                              game.BossManager()->Boss()->SetState(XBossBase::HIDDEN, true);
                          // Stage 11 is the last, so the wait there may end on the EPISODE_CLEAR
                          // state instead of a new stage number.
                          return XGlobal::m_stage != stage || game.State() == G::EPISODE_CLEAR;
                      },
                      60 * 30),
                  0);
        for (int after : levelUpAfter) {
            if (after != stage) continue;
            // Experience is set to the next level's amount, so ProcessLevelUp has a level to give
            // without a fight.
            XGlobal::m_statusExp = XDatabase::GetExpForLevel(XGlobal::m_statusLevel + 1);
            game.MainChara()->ProcessLevelUp();
            ASSERT_GT(play.StepUntilState(G::UPGRADE, 400), 0);
            const XGameEventWeaponUpgrade& upgrade = *game.GameEventManager()->GameEventWeaponUpgrade();
            // spent is 0 and then 1, so the points go to buttons 0 and 1; hence the value 1 in
            // both StatusRang[0] and StatusRang[1] below.
            ASSERT_TRUE(OverlayDriver::Tap(play, upgrade, *upgrade.UpgradeBox()->Button(spent % 4)));
            ++spent;
            ASSERT_GT(play.StepUntilState(G::PLAY, 400), 0);
        }
    }
    ASSERT_GT(play.StepUntilState(G::EPISODE_CLEAR, 600), 0);
    // Taken once the clear has begun. The saved, clear and queued amounts must all equal it, so
    // nothing may be added while the results show.
    const int exp = XGlobal::m_statusExp;
    const XGameEventEpisodeClear& results = *game.GameEventManager()->GameEventEpisodeClear();
    std::vector<SM> screens;
    // The cap of 8 ends the loop if the overlay keeps coming back; the comparison with four
    // screens then fails instead of the test hanging.
    while (!results.IsHidden() && screens.size() < 8) {
        ASSERT_TRUE(OverlayDriver::WaitForInput(play, results));
        screens.push_back(results.ScreenMode());
        ASSERT_TRUE(OverlayDriver::Tap(play, results, *results.ButtonNext()));
        // Were the state still INPUT after the tap, the wait for the end of FADE_OUT would return
        // at once and the same screen would be counted twice.
        play.StepUntil([&] { return results.State() != XGameEventEpisodeClear::INPUT; }, 5);
        play.StepUntil([&] { return results.State() != XGameEventEpisodeClear::FADE_OUT; }, 60);
    }
    EXPECT_EQ(screens, (std::vector<SM>{SM::EPISODE_COMPLETE, SM::RANG_ACQUIRED, SM::EPISODE_UNLOCKED,
                                        SM::SCOREATTACK_UNLOCKED}));
    ASSERT_GT(play.StepUntil([&] { return play.SceneName() == "Title"; }, 600), 0);
    EXPECT_TRUE(XGlobal::m_bShowStageSelect);

    MemoryPrefStore& store = play.Store();
    // The defaults given here and for the stat points, 1 and -1, differ from the expected 0, so a
    // missing key fails the check.
    EXPECT_EQ(store.GetInt("Slot0_bShowTutorial", 1), 0);
    EXPECT_EQ(store.GetInt("Slot0_StatusLevel"), 3);
    EXPECT_EQ(store.GetInt("Slot0_StatusExp"), exp);
    EXPECT_EQ(store.GetInt("Slot0_StatPoints", -1), 0);
    EXPECT_EQ(store.GetInt("Slot0_StatusRang[0]"), 1);
    EXPECT_EQ(store.GetInt("Slot0_StatusRang[1]"), 1);
    EXPECT_EQ(store.GetInt("Slot0_StageUnlocked[0]"), 11);
    EXPECT_EQ(store.GetInt("Slot0_bHasBoomerang[2]"), 1);
    EXPECT_EQ(store.GetInt("Slot0_bEpisodeUnlocked[1]"), 1);
    EXPECT_EQ(store.GetInt("Slot0_bEpisodeCleared[0]"), 1);
    EXPECT_EQ(store.GetInt("Slot0_EpisodeClearExp[0]"), exp);
    EXPECT_EQ(store.GetInt("_SubmitClearExp[0]"), exp);
    EXPECT_EQ(store.GetInt("_SubmitExp"), exp);
}
