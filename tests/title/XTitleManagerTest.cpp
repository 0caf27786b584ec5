#include <gtest/gtest.h>

#include <string>

#include "game/XFadeManager.h"
#include "play/XGameManager.h"
#include "title/TitleSteps.h"

using namespace TitleSteps;

namespace {
constexpr float kFrame = PlayFixture::FRAME;
constexpr Vector2 kStage1{-234.0f, 288.0f};
constexpr Vector2 kStage6{-78.0f, 132.0f};
constexpr Vector2 kScoreAttack{-156.0f, -164.0f};
constexpr Vector2 kTimeAttack{156.0f, -164.0f};
constexpr Vector2 kPlay{0.0f, -360.0f};

// A slot whose first episode is cleared in every mode, with stages up to 6 open.
void OpenEverything() {
    XGlobal::m_episode = 0;
    XGlobal::m_stageUnlocked[0] = 5;
    XGlobal::m_bEpisodeCleared[0] = 1;
    XGlobal::m_bScoreAttackCleared[0] = 1;
}
}  // namespace

// The fade-in uncovers the screen after its 0.3 s delay; only then does the title music start and
// the first screen open: the main menu after the logo, the stage select after a play-through.
TEST(XTitleManager, TheFadeInEndsWithTheMusicAndOpensTheScreenTheRunAsksFor) {
    struct Case {
        bool bShowStageSelect;
        int state;
    };
    for (const Case c : {Case{false, XTitleManager::MAIN_MENU}, Case{true, XTitleManager::STAGE_SELECT}}) {
        SCOPED_TRACE(c.bShowStageSelect);
        PlayFixture play(TitleOptions());
        XGlobal::m_bShowStageSelect = c.bShowStageSelect;
        EXPECT_EQ(play.Title().State(), XTitleManager::FADEIN);
        const int frames = play.StepUntil([&] { return play.Title().State() != XTitleManager::FADEIN; });
        // 0.3 s delay, 0.25 s fade, 0.05 s before the fader reports done.
        EXPECT_NEAR(frames * kFrame, 0.6f, 3 * kFrame);
        EXPECT_EQ(play.Title().State(), c.state);
        EXPECT_EQ(play.CountPlayed(XTitleManager::MUSIC_TITLE), 1);
        ASSERT_FALSE(play.SoundsPlayed().empty());
        EXPECT_EQ(play.SoundsPlayed().front(), XTitleManager::MUSIC_TITLE) << "nothing plays before it";
        const XTitleOverlay& opened = c.bShowStageSelect ? static_cast<const XTitleOverlay&>(Stage(play))
                                                         : static_cast<const XTitleOverlay&>(Main(play));
        EXPECT_EQ(opened.State(), XTitleOverlay::FADE_IN);
        play.StepSeconds(2.0f);
        EXPECT_EQ(play.CountPlayed(XTitleManager::MUSIC_TITLE), 1) << "the music starts once";
    }
}

// The background scrolls 12 texels a second right and down, whatever the state.
TEST(XTitleManager, TheBackgroundScrollsTwelveTexelsASecond) {
    PlayFixture play(TitleOptions());
    const Vector2 before = play.Title().SpriteBackground()->UVOffset();
    play.Step(60);
    const Vector2 after = play.Title().SpriteBackground()->UVOffset();
    EXPECT_NEAR(after.x - before.x, 12.0f, 1e-3f);
    const float dy = after.y - before.y;
    EXPECT_NEAR(dy < 0.0f ? dy : dy - 256.0f, -12.0f, 1e-3f) << "wrapped within the 256-texel tile";
}

// The back key quits on the main menu (the scene parks, nothing opens again) and backs out
// elsewhere: the carousel to the main menu, the stage select to the carousel.
TEST(XTitleManager, EscapeQuitsFromTheMainMenuAndBacksOutElsewhere) {
    {
        PlayFixture play(TitleOptions());
        ASSERT_GT(UntilMainMenu(play), 0);
        play.PressKey(HostInput::Key::Escape);
        play.Step();
        EXPECT_EQ(Main(play).Result(), XTitleOverlayMain::RESULT::QUIT);
        play.StepSeconds(1.0f);
        EXPECT_TRUE(play.host().quitRequested());
        EXPECT_EQ(play.Title().State(), XTitleManager::NONE);
        EXPECT_TRUE(Main(play).IsHidden());
        EXPECT_TRUE(Episode(play).IsHidden());
    }
    struct Case {
        bool bFromStageSelect;
        int backTo;
    };
    for (const Case c : {Case{false, XTitleManager::MAIN_MENU}, Case{true, XTitleManager::EPISODE_SELECT}}) {
        SCOPED_TRACE(c.bFromStageSelect);
        PlayFixture play(TitleOptions());
        XGlobal::m_bShowStageSelect = c.bFromStageSelect;
        if (c.bFromStageSelect) {
            ASSERT_GT(UntilStageSelect(play), 0);
        } else {
            ASSERT_GT(UntilMainMenu(play), 0);
            play.Tap(kPlay);
            ASSERT_GT(UntilCarousel(play), 0);
        }
        play.PressKey(HostInput::Key::Escape);
        ASSERT_GT(play.StepUntil([&] { return play.Title().State() == c.backTo; }, 60), 0);
        EXPECT_FALSE(play.host().quitRequested());
    }
}

// Each choice of the stage select writes its mode and first stage, and the title loads "Game"
// only once the cover is closed, the music has faded and every sound has stopped; with the music
// off nothing holds it after the cover.
TEST(XTitleManager, EachChoiceSetsModeAndStageAndTheGameLoadsAfterCoverAndMusicFade) {
    struct Case {
        Vector2 button;
        XGlobal::GAMEMODE mode;
        int stage;
        bool bMusicOn;
    };
    const Case cases[] = {
        {kStage1, XGlobal::GAMEMODE::RPG_MODE, 0, true},
        {kStage6, XGlobal::GAMEMODE::RPG_MODE, 5, true},
        {kScoreAttack, XGlobal::GAMEMODE::SCOREATTACK_MODE, 0, true},
        {kTimeAttack, XGlobal::GAMEMODE::TIMEATTACK_MODE, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "button (" << c.button.x << ", " << c.button.y << ")");
        PlayOptions options = TitleOptions();
        options.bMusicOn = c.bMusicOn;
        PlayFixture play(options);
        XGlobal::m_bShowStageSelect = true;
        OpenEverything();
        XGlobal::m_gameMode = XGlobal::GAMEMODE::TIMEATTACK_MODE;
        XGlobal::m_stage = 11;
        ASSERT_GT(UntilStageSelect(play), 0);
        play.Tap(c.button);
        ASSERT_GT(play.StepUntil([&] { return play.Title().State() == XTitleManager::FADEOUT; }, 60), 0);
        EXPECT_EQ(XGlobal::m_gameMode, c.mode);
        EXPECT_EQ(XGlobal::m_stage, c.stage);

        // The frame the cover closed (the load may come in that very frame) and the frame of the load.
        int framesToCover = -1;
        int frames = 0;
        while (InTitle(play) && frames < 120) {
            play.Step();
            ++frames;
            const bool bCovered = !InTitle(play) || play.Title().FadeManager()->IsDone();
            if (framesToCover < 0 && bCovered) framesToCover = frames;
        }
        ASSERT_TRUE(play.InGame());
        ASSERT_GT(framesToCover, 0);
        // 0.25 s of closing and 0.05 s before the fader reports done.
        EXPECT_NEAR(framesToCover * kFrame, 0.3f, 2 * kFrame);
        EXPECT_EQ(play.CountPlayed(XTitleManager::MUSIC_TITLE), c.bMusicOn ? 1 : 0);
        if (c.bMusicOn) {
            EXPECT_GE(frames * kFrame, 0.5f) << "the music's fade holds the load";
            EXPECT_GT(frames, framesToCover + 5);
        } else {
            EXPECT_EQ(frames, framesToCover) << "nothing plays, so the cover alone holds it";
        }
        EXPECT_EQ(play.Game().State(), XGameManager::FADEIN);
    }
}

// A locked stage or mode cannot be chosen: the stage select stays open.
TEST(XTitleManager, LockedChoicesLeadNowhere) {
    PlayFixture play(TitleOptions());
    XGlobal::m_bShowStageSelect = true;
    ASSERT_GT(UntilStageSelect(play), 0);
    for (Vector2 button : {kStage6, kScoreAttack, kTimeAttack}) {
        play.Tap(button);
        play.Step(5);
        EXPECT_EQ(play.Title().State(), XTitleManager::STAGE_SELECT);
        EXPECT_EQ(Stage(play).State(), XTitleOverlay::INPUT);
    }
}

// A screen that slides out hands over in the frame it becomes hidden: the next screen starts
// sliding in at once, and the one before keeps its result while hidden. The buttons, made after
// the sounds were registered, sound their press.
TEST(XTitleManager, TheNextScreenOpensInTheFrameThePreviousOneHides) {
    PlayFixture play(TitleOptions());
    ASSERT_GT(UntilMainMenu(play), 0);
    play.Tap(kPlay);
    EXPECT_EQ(play.CountPlayed(XTitleManager::SOUND_BUTTON_DOWN), 1);
    ASSERT_GT(play.StepUntil([&] { return Main(play).IsHidden(); }, 60), 0);
    EXPECT_EQ(play.Title().State(), XTitleManager::EPISODE_SELECT);
    EXPECT_EQ(Episode(play).State(), XTitleOverlay::FADE_IN);
    EXPECT_EQ(Main(play).Result(), XTitleOverlayMain::RESULT::PLAY);
}

// The main menu's settings and information buttons open their screens, whose back key returns to
// the main menu.
TEST(XTitleManager, SettingsAndInformationOpenTheirScreensAndBackReturnsToTheMainMenu) {
    struct Case {
        Vector2 button;
        int state;
        const XTitleOverlay& (*screen)(PlayFixture&);
    };
    for (const Case c : {Case{MAIN_SETTINGS, XTitleManager::SETTINGS, &SettingsScreen},
                         Case{MAIN_INFO, XTitleManager::INFO, &InfoScreen}}) {
        SCOPED_TRACE(c.state);
        PlayFixture play(TitleOptions());
        ASSERT_GT(UntilMainMenu(play), 0);
        play.Tap(c.button);
        ASSERT_GT(UntilInput(play, c.state, c.screen), 0);
        EXPECT_TRUE(Main(play).IsHidden());
        play.PressKey(HostInput::Key::Escape);
        ASSERT_GT(UntilMainMenu(play), 0);
        EXPECT_TRUE(c.screen(play).IsHidden());
        EXPECT_FALSE(play.host().quitRequested());
    }
}
