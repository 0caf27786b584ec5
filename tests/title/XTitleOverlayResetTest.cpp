#include <gtest/gtest.h>

#include <string>

#include "title/TitleSteps.h"

using namespace TitleSteps;

namespace {
std::string Key(int slot, const std::string& name) { return "Slot" + std::to_string(slot) + "_" + name; }

// Slots 0 and 1 well played, the sound switched off and stored.
PlayOptions PlayedSlots() {
    PlayOptions options = TitleOptions();
    options.bSoundOn = false;
    options.storeInts = {{"_bSoundOn", 0}, {"_SaveSlot", 0}};
    for (int slot : {0, 1}) {
        options.storeInts.push_back({Key(slot, "StatusLevel"), 8});
        options.storeInts.push_back({Key(slot, "bEpisodeUnlocked[2]"), 1});
        for (int i = 0; i < 6; ++i)
            options.storeInts.push_back({Key(slot, "bHasBoomerang[" + std::to_string(i) + "]"), 1});
    }
    return options;
}

int OpenReset(PlayFixture& play) {
    if (OpenSettings(play) < 0) return -1;
    play.Tap(SETTINGS_RESET);
    return UntilReset(play);
}
}  // namespace

// A hold of 4.9 s released resets nothing: the bar drains and the label goes; a hold that slides
// off the button starts the count again at the next press.
TEST(XTitleOverlayReset, AShortHoldOrOneThatSlidesOffResetsNothing) {
    PlayFixture play(PlayedSlots());
    ASSERT_GT(OpenReset(play), 0);
    const auto storedBefore = play.Store().Entries();
    play.TouchDown(RESET_BUTTON);
    play.StepSeconds(4.9f);
    EXPECT_GT(Reset(play).ProgressBar()->CurrentProgressRate(), 0.9f);
    EXPECT_EQ(Reset(play).SpriteDeleting()->GetAlpha(), 1.0f);
    play.TouchUp(RESET_BUTTON);
    play.StepSeconds(1.0f);
    EXPECT_EQ(Reset(play).State(), XTitleOverlay::INPUT);
    EXPECT_EQ(Reset(play).ProgressBar()->CurrentProgressRate(), 0.0f);
    EXPECT_EQ(Reset(play).SpriteDeleting()->GetAlpha(), 0.0f);

    play.TouchDown(RESET_BUTTON);
    play.StepSeconds(3.0f);
    play.TouchMove(RESET_BUTTON + Vector2(0.0f, -200.0f));
    play.Step(2);
    play.TouchMove(RESET_BUTTON);
    play.StepSeconds(3.0f);
    EXPECT_EQ(Reset(play).State(), XTitleOverlay::INPUT) << "the slide off ended the hold";
    play.TouchUp(RESET_BUTTON);
    play.StepSeconds(0.5f);
    EXPECT_EQ(play.Store().Entries(), storedBefore);
    EXPECT_EQ(XGlobal::m_statusLevel, 8);
}

// The label flashes yellow and dark yellow every quarter second of the hold.
TEST(XTitleOverlayReset, TheLabelFlashesWhileHeld) {
    PlayFixture play(PlayedSlots());
    ASSERT_GT(OpenReset(play), 0);
    play.TouchDown(RESET_BUTTON);
    play.StepSeconds(0.1f);
    const Color first = Reset(play).SpriteDeleting()->GetColor();
    play.StepSeconds(0.25f);
    const Color second = Reset(play).SpriteDeleting()->GetColor();
    EXPECT_EQ(first.g, XGlobal::COLOR_YELLOW.g);
    EXPECT_EQ(second.g, XGlobal::COLOR_YELLOW_DARK.g);
    play.TouchUp(RESET_BUTTON);
}

// Five seconds confirm without a release: the current slot is fresh in memory and in the store,
// the other slots and the settings are untouched, and the done screen leads back to the settings.
TEST(XTitleOverlayReset, FiveSecondsResetTheCurrentSlotOnly) {
    PlayFixture play(PlayedSlots());
    ASSERT_GT(OpenReset(play), 0);
    const int soundBefore = play.Store().GetInt("_bSoundOn", -1);
    play.TouchDown(RESET_BUTTON);
    ASSERT_GT(play.StepUntil([&] { return Reset(play).State() == XTitleOverlay::INPUT + 1; }, 320), 0);
    EXPECT_NEAR(Reset(play).ButtonReset()->GetButtonDownDuration(), 5.0f, 0.02f);
    EXPECT_EQ(Reset(play).Result(), XTitleOverlayReset::RESULT::RESET);
    ASSERT_GT(UntilResetDone(play), 0);
    play.TouchUp(RESET_BUTTON);

    EXPECT_EQ(XGlobal::m_statusLevel, 1);
    EXPECT_EQ(XGlobal::GetRangCount(), 2);
    EXPECT_EQ(XGlobal::m_bEpisodeUnlocked[0], 1);
    EXPECT_EQ(XGlobal::m_bEpisodeUnlocked[2], 0);
    int level = 0, exp = -1, rangs = 0;
    XGlobal::LoadProgressSummary(0, level, exp, rangs);
    EXPECT_EQ(level, 1);
    EXPECT_EQ(exp, 0);
    EXPECT_EQ(rangs, 2);
    EXPECT_EQ(play.Store().GetInt(Key(0, "bEpisodeUnlocked[0]"), -1), 1);
    EXPECT_EQ(play.Store().GetInt(Key(0, "bEpisodeUnlocked[2]"), -1), 0);
    XGlobal::LoadProgressSummary(1, level, exp, rangs);
    EXPECT_EQ(level, 8);
    EXPECT_EQ(rangs, 6);
    EXPECT_EQ(play.Store().GetInt(Key(1, "bEpisodeUnlocked[2]"), -1), 1);
    EXPECT_EQ(play.Store().GetInt("_bSoundOn", -1), soundBefore);
    EXPECT_FALSE(XGlobal::m_bSoundOn);
    EXPECT_EQ(XGlobal::m_saveSlot, 0);

    play.PressKey(HostInput::Key::Escape);
    ASSERT_GT(UntilSettings(play), 0);
}

// The done message plays the reset sound once; the reset screen's back key leaves without reset.
TEST(XTitleOverlayReset, TheBackKeyLeavesWithoutResetAndTheDoneScreenSounds) {
    PlayOptions options = PlayedSlots();
    options.bSoundOn = true;
    options.storeInts[0] = {"_bSoundOn", 1};
    PlayFixture play(options);
    ASSERT_GT(OpenReset(play), 0);
    play.PressKey(HostInput::Key::Escape);
    ASSERT_GT(UntilSettings(play), 0);
    EXPECT_EQ(XGlobal::m_statusLevel, 8);
    EXPECT_EQ(play.CountPlayed(XTitleManager::SOUND_RESET_COMPLETE), 0);
    play.Tap(SETTINGS_RESET);
    ASSERT_GT(UntilReset(play), 0);
    play.TouchDown(RESET_BUTTON);
    ASSERT_GT(UntilResetDone(play), 0);
    play.TouchUp(RESET_BUTTON);
    EXPECT_EQ(play.CountPlayed(XTitleManager::SOUND_RESET_COMPLETE), 1);
}
