#include <gtest/gtest.h>

#include "hud/XGameEventManager.h"
#include "hud/XGameEventPaused.h"
#include "play/XGameManager.h"
#include "support/OverlayDriver.h"
#include "title/TitleSteps.h"
#include "title/XLogoManager.h"
#include "widgets/XRoundButton.h"

using namespace TitleSteps;

// The whole road with the game's real scenes and nothing but touches and keys: logo, main menu,
// carousel, stage 1, a few seconds of play, pause, exit, the stage select of the same episode,
// back to the carousel and back to the main menu.
TEST(TitleRoad, FromTheLogoThroughAStageAndBackToTheMainMenu) {
    PlayOptions options;
    options.startScene = XLogoManager::SCENE_NAME;
    PlayFixture play(options);
    XGlobal::m_bShowStageSelect = true;  // the logo must clear it

    ASSERT_GT(play.StepUntil([&] { return InTitle(play); }, 60 * 6), 0);
    EXPECT_FALSE(XGlobal::m_bShowStageSelect);
    ASSERT_GT(UntilMainMenu(play), 0);
    EXPECT_EQ(play.CountPlayed("Music/Title"), 1);

    play.Tap({0.0f, -360.0f});  // play
    ASSERT_GT(UntilCarousel(play), 0);
    EXPECT_EQ(Episode(play).SelectedEpisode(), 0);
    play.Tap({0.0f, -180.0f});  // the first card's play button
    ASSERT_GT(UntilStageSelect(play), 0);
    EXPECT_EQ(play.Store().GetInt("Slot0_Episode", -1), 0);
    EXPECT_TRUE(Stage(play).ButtonStage(1)->IsLocked()) << "a fresh slot";
    XGlobal::m_gameMode = XGlobal::GAMEMODE::SCOREATTACK_MODE;
    play.Tap({-234.0f, 288.0f});  // stage 1

    ASSERT_GT(play.StepUntil([&] { return play.InGame(); }, 120), 0);
    EXPECT_TRUE(XGlobal::IsRPGMode());
    EXPECT_EQ(XGlobal::m_stage, 0);
    EXPECT_EQ(XGlobal::m_episode, 0);
    ASSERT_GT(play.StepUntilState(XGameManager::PLAY, 120), 0);
    play.StepSeconds(3.0f);
    EXPECT_EQ(play.State(), XGameManager::PLAY);

    play.PressKey(HostInput::Key::Escape);
    ASSERT_GT(play.StepUntilState(XGameManager::PAUSED, 10), 0);
    const XGameEventPaused& pause = *play.Game().GameEventManager()->GameEventPaused();
    ASSERT_TRUE(OverlayDriver::Tap(play, pause, *pause.ButtonExit()));
    ASSERT_GT(play.StepUntil([&] { return InTitle(play); }, 180), 0);
    EXPECT_TRUE(XGlobal::m_bShowStageSelect);
    EXPECT_EQ(play.Store().GetInt("Slot0_Episode", -1), 0);
    EXPECT_EQ(play.Store().GetInt("Slot0_StageUnlocked[0]", -1), 0);

    ASSERT_GT(UntilStageSelect(play), 0);
    EXPECT_EQ(Stage(play).NumDispEpisode()->GetNumber(), 1);
    play.Tap({-200.0f, -360.0f});  // back
    ASSERT_GT(UntilCarousel(play), 0);
    EXPECT_EQ(Episode(play).SelectedEpisode(), 0);
    play.Tap({-200.0f, -360.0f});  // back
    ASSERT_GT(UntilMainMenu(play), 0);
    EXPECT_EQ(play.Store().GetInt("Slot0_Episode", -1), 0);
    EXPECT_EQ(play.CountPlayed("Music/Title"), 2) << "once per title scene";
    EXPECT_FALSE(play.host().quitRequested());
}
