#include <gtest/gtest.h>

#include <vector>

#include "title/TitleSteps.h"
#include "title/XLogoManager.h"

using namespace TitleSteps;

namespace {
// One move of a player: a tap, or the back key when bBackKey; then the screen that must be taking
// input in that title state.
struct Move {
    bool bBackKey;
    Vector2 tap;
    int state;
    const XTitleOverlay& (*screen)(PlayFixture&);
};
constexpr Vector2 kNoTap{};
Move Tap(Vector2 pos, int state, const XTitleOverlay& (*screen)(PlayFixture&)) { return {false, pos, state, screen}; }
Move Back(int state, const XTitleOverlay& (*screen)(PlayFixture&)) { return {true, kNoTap, state, screen}; }
}  // namespace

// Every road a player can take from the main menu, through the real logo and title scenes with
// nothing but touches and the back key: the settings and their three side screens, the
// information, and the status screen from the settings and from the stage select. What is stored
// on the way is what the roads chose: the sound switched off, slot 2 picked.
TEST(TitleRoad, EverySideScreenRoadFromTheMainMenuAndBackWithTheBackKey) {
    using T = XTitleManager;
    PlayOptions options;
    options.startScene = XLogoManager::SCENE_NAME;
    PlayFixture play(options);
    ASSERT_GT(play.StepUntil([&] { return InTitle(play); }, 60 * 6), 0);
    ASSERT_GT(UntilMainMenu(play), 0);

    const std::vector<Move> roads = {
        Tap(MAIN_SETTINGS, T::SETTINGS, &SettingsScreen),
        Tap(SETTINGS_SOUND, T::SETTINGS, &SettingsScreen),
        Back(T::MAIN_MENU, &MainScreen),
        Tap(MAIN_SETTINGS, T::SETTINGS, &SettingsScreen),
        Tap(SETTINGS_SAVESLOT, T::SAVE_SLOT, &SaveSlotScreen),
        Tap(SlotBox(1), T::SAVE_SLOT, &SaveSlotScreen),
        Back(T::SETTINGS, &SettingsScreen),
        Tap(SETTINGS_STATUS, T::STATUS, &StatusScreen),
        Back(T::SETTINGS, &SettingsScreen),
        Tap(SETTINGS_RESET, T::RESET_GAME, &ResetScreen),
        Back(T::SETTINGS, &SettingsScreen),
        Back(T::MAIN_MENU, &MainScreen),
        Tap(MAIN_INFO, T::INFO, &InfoScreen),
        Back(T::MAIN_MENU, &MainScreen),
        Tap({0.0f, -360.0f}, T::EPISODE_SELECT, &EpisodeScreen),
        Tap({0.0f, -180.0f}, T::STAGE_SELECT, &StageScreen),
        Tap(STAGE_STATUS, T::STATUS, &StatusScreen),
        Back(T::STAGE_SELECT, &StageScreen),
        Back(T::EPISODE_SELECT, &EpisodeScreen),
        Back(T::MAIN_MENU, &MainScreen),
    };
    for (size_t i = 0; i < roads.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "move " << i);
        const Move& m = roads[i];
        if (m.bBackKey)
            play.PressKey(HostInput::Key::Escape);
        else
            play.Tap(m.tap);
        // A switch keeps the screen in INPUT; give it time to take the tap.
        play.StepSeconds(0.2f);
        ASSERT_GT(UntilInput(play, m.state, m.screen), -1);
        EXPECT_EQ(play.Title().State(), m.state);
    }
    EXPECT_EQ(play.Store().GetInt("_bSoundOn", -1), 0);
    EXPECT_EQ(play.Store().GetInt("_bMusicOn", -1), 1);
    EXPECT_EQ(play.Store().GetInt("_SaveSlot", -1), 1);
    EXPECT_EQ(XGlobal::m_saveSlot, 1);
    EXPECT_FALSE(play.host().quitRequested());
    EXPECT_EQ(play.CountPlayed(XTitleManager::MUSIC_TITLE), 1) << "the music plays on across the screens";
    play.PressKey(HostInput::Key::Escape);
    play.StepSeconds(1.0f);
    EXPECT_TRUE(play.host().quitRequested());
}
