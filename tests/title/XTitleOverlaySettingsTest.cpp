#include <gtest/gtest.h>

#include "framework/JAudioManager.h"
#include "title/TitleSteps.h"

using namespace TitleSteps;

namespace {
int StoredInt(PlayFixture& play, const char* key) { return play.Store().GetInt(key, -1); }
void Flip(PlayFixture& play, Vector2 toggle) {
    play.Tap(toggle);
    // The switch takes no input for 0.1 s after a click.
    play.StepSeconds(0.2f);
}
}  // namespace

// The music switch acts at once: off fades the title music out over 0.5 s, on starts it again.
TEST(XTitleOverlaySettings, MusicOffFadesHalfASecondAndOnRestartsIt) {
    PlayFixture play(TitleOptions());
    ASSERT_GT(OpenSettings(play), 0);
    JAudioManager& audio = *play.Title().AudioManager();
    ASSERT_FALSE(audio.MusicStopped());
    play.Tap(SETTINGS_MUSIC);
    ASSERT_GT(play.StepUntil([] { return !XGlobal::m_bMusicOn; }, 10), 0);
    EXPECT_FALSE(Settings(play).ButtonMusic()->IsToggleOn());
    play.StepSeconds(0.4f);
    EXPECT_FALSE(audio.MusicStopped()) << "still fading";
    play.StepSeconds(0.15f);
    EXPECT_TRUE(audio.MusicStopped());
    EXPECT_EQ(Settings(play).State(), XTitleOverlay::INPUT) << "a switch sets no result";

    play.ClearSounds();
    play.Tap(SETTINGS_MUSIC);
    play.StepSeconds(0.2f);
    EXPECT_TRUE(XGlobal::m_bMusicOn);
    EXPECT_EQ(play.CountPlayed(XTitleManager::MUSIC_TITLE), 1);
    EXPECT_FALSE(audio.MusicStopped());
}

// With the sound off the press sound of the next buttons is silent; the one that switched it
// still sounded (it plays on the press, before the flip).
TEST(XTitleOverlaySettings, WithSoundOffLaterPressesAreSilent) {
    PlayFixture play(TitleOptions());
    ASSERT_GT(OpenSettings(play), 0);
    play.ClearSounds();
    Flip(play, SETTINGS_SOUND);
    EXPECT_FALSE(XGlobal::m_bSoundOn);
    EXPECT_EQ(play.CountPlayed(XTitleManager::SOUND_BUTTON_DOWN), 1);
    Flip(play, SETTINGS_MUSIC);
    play.Tap(SETTINGS_SAVESLOT);
    ASSERT_GT(UntilSaveSlot(play), 0);
    EXPECT_EQ(play.CountPlayed(XTitleManager::SOUND_BUTTON_DOWN), 1);
}

// A switch changed and left through a side screen is not stored yet; the way back to the main
// menu stores both switches and the slot. The switches show the settings at every opening.
TEST(XTitleOverlaySettings, ChangesAreStoredOnlyOnTheWayBackToTheMainMenu) {
    struct Case {
        Vector2 button;
        int state;
        const XTitleOverlay& (*screen)(PlayFixture&);
    };
    for (const Case c : {Case{SETTINGS_SAVESLOT, XTitleManager::SAVE_SLOT, &SaveSlotScreen},
                         Case{SETTINGS_STATUS, XTitleManager::STATUS, &StatusScreen},
                         Case{SETTINGS_RESET, XTitleManager::RESET_GAME, &ResetScreen}}) {
        SCOPED_TRACE(c.state);
        PlayFixture play(TitleOptions());
        ASSERT_GT(OpenSettings(play), 0);
        Flip(play, SETTINGS_SOUND);
        Flip(play, SETTINGS_MUSIC);
        play.Tap(c.button);
        ASSERT_GT(UntilInput(play, c.state, c.screen), 0);
        EXPECT_EQ(StoredInt(play, "_bSoundOn"), -1);
        EXPECT_EQ(StoredInt(play, "_bMusicOn"), -1);
        play.PressKey(HostInput::Key::Escape);
        ASSERT_GT(UntilSettings(play), 0);
        EXPECT_FALSE(Settings(play).ButtonSound()->IsToggleOn());
        EXPECT_FALSE(Settings(play).ButtonMusic()->IsToggleOn());
        EXPECT_EQ(StoredInt(play, "_bSoundOn"), -1);
        play.PressKey(HostInput::Key::Escape);
        ASSERT_GT(UntilMainMenu(play), 0);
        EXPECT_EQ(StoredInt(play, "_bSoundOn"), 0);
        EXPECT_EQ(StoredInt(play, "_bMusicOn"), 0);
        EXPECT_EQ(StoredInt(play, "_SaveSlot"), 0);
    }
    // Changed elsewhere: the next opening shows it.
    PlayFixture play(TitleOptions());
    ASSERT_GT(OpenSettings(play), 0);
    EXPECT_TRUE(Settings(play).ButtonSound()->IsToggleOn());
    play.PressKey(HostInput::Key::Escape);
    ASSERT_GT(UntilMainMenu(play), 0);
    XGlobal::m_bSoundOn = false;
    play.Tap(MAIN_SETTINGS);
    ASSERT_GT(UntilSettings(play), 0);
    EXPECT_FALSE(Settings(play).ButtonSound()->IsToggleOn());
    EXPECT_TRUE(Settings(play).ButtonMusic()->IsToggleOn());
}
