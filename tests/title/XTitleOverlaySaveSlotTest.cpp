#include <gtest/gtest.h>

#include <string>

#include "title/TitleSteps.h"

using namespace TitleSteps;

namespace {
std::string Key(int slot, const std::string& name) { return "Slot" + std::to_string(slot) + "_" + name; }

PlayOptions WithSlot2Played() {
    PlayOptions options = TitleOptions();
    options.storeInts = {{Key(2, "StatusLevel"), 7}, {Key(2, "StatusExp"), 4321}, {Key(2, "Episode"), 3},
                         {Key(2, "bHasBoomerang[0]"), 1}};
    for (int i = 0; i < 5; ++i) options.storeInts.push_back({Key(2, "bHasBoomerang[" + std::to_string(i) + "]"), 1});
    return options;
}

int OpenSaveSlots(PlayFixture& play) {
    if (OpenSettings(play) < 0) return -1;
    play.Tap(SETTINGS_SAVESLOT);
    return UntilSaveSlot(play);
}
}  // namespace

// Each box shows what the store holds for its slot; a slot never played shows the defaults.
TEST(XTitleOverlaySaveSlot, BoxesShowTheStoredSummaries) {
    PlayFixture play(WithSlot2Played());
    ASSERT_GT(OpenSaveSlots(play), 0);
    const XTitleOverlaySaveSlot& s = SaveSlot(play);
    EXPECT_EQ(s.SelectedSlot(), 0);
    for (int slot = 0; slot < XGlobal::NUM_SAVESLOTS; ++slot) {
        SCOPED_TRACE(slot);
        const XSaveSlotBox& box = *s.Box(slot);
        EXPECT_EQ(box.IsSelected(), slot == 0);
        EXPECT_EQ(box.SlotNumber()->GetNumber(), slot + 1);
        const bool bPlayed = slot == 2;
        EXPECT_EQ(box.HudLevel()->LevelNumber()->GetNumber(), bPlayed ? 7 : 1);
        EXPECT_EQ(box.HudExp()->ExpNumber()->GetNumber(), bPlayed ? 4321 : 0);
        EXPECT_EQ(box.HudRangCount()->NumRangs(), bPlayed ? 5 : 2);
        EXPECT_FALSE(box.HudExp()->SlashSprite()->Shown()) << "no next-level part in a box";
    }
}

// Backing out without touching another box stores and loads nothing; touching another box picks
// it with one sound, also while the touch is held and moved within it; going back to the first
// box before leaving commits nothing.
TEST(XTitleOverlaySaveSlot, OnlyAChangedChoiceIsCommitted) {
    for (bool bBackToFirst : {false, true}) {
        SCOPED_TRACE(bBackToFirst);
        PlayFixture play(WithSlot2Played());
        ASSERT_GT(OpenSaveSlots(play), 0);
        const auto storedBefore = play.Store().Entries();
        const int loadsBefore = play.CountLog("LoadProgress at Slot0") + play.CountLog("LoadProgress at Slot2");
        play.ClearSounds();
        play.TouchDown(SlotBox(2));
        play.Step();
        play.TouchMove(SlotBox(2) + Vector2(100.0f, 10.0f));
        play.Step(3);
        play.TouchUp(SlotBox(2) + Vector2(100.0f, 10.0f));
        play.Step();
        EXPECT_EQ(SaveSlot(play).SelectedSlot(), 2);
        EXPECT_TRUE(SaveSlot(play).Box(2)->IsSelected());
        EXPECT_FALSE(SaveSlot(play).Box(0)->IsSelected());
        EXPECT_EQ(play.CountPlayed(XTitleManager::SOUND_SLOT_SELECT), 1);
        if (bBackToFirst) {
            play.Tap(SlotBox(0));
            play.Step();
        }
        play.PressKey(HostInput::Key::Escape);
        ASSERT_GT(UntilSettings(play), 0);
        if (bBackToFirst) {
            EXPECT_EQ(XGlobal::m_saveSlot, 0);
            EXPECT_EQ(play.Store().Entries(), storedBefore);
            EXPECT_EQ(play.CountLog("LoadProgress at Slot0") + play.CountLog("LoadProgress at Slot2"), loadsBefore);
        } else {
            EXPECT_EQ(XGlobal::m_saveSlot, 2);
            EXPECT_EQ(play.Store().GetInt("_SaveSlot", -1), 2);
            EXPECT_EQ(XGlobal::m_statusLevel, 7) << "the new slot's progress is loaded";
            EXPECT_EQ(XGlobal::m_episode, 3);
        }
    }
    // Untouched: nothing at all.
    PlayFixture play(WithSlot2Played());
    ASSERT_GT(OpenSaveSlots(play), 0);
    const auto storedBefore = play.Store().Entries();
    play.PressKey(HostInput::Key::Escape);
    ASSERT_GT(UntilSettings(play), 0);
    EXPECT_EQ(play.Store().Entries(), storedBefore);
    EXPECT_EQ(XGlobal::m_statusLevel, 1);
}

// A box touched while the screen slides out still counts, and the carousel then centres the new
// slot's episode; the switches are not the slot's and stay as they were.
TEST(XTitleOverlaySaveSlot, ATouchDuringTheSlideOutIsCommittedAndTheCarouselFollows) {
    PlayFixture play(WithSlot2Played());
    XGlobal::m_bMusicOn = false;
    ASSERT_GT(OpenSaveSlots(play), 0);
    play.PressKey(HostInput::Key::Escape);
    play.Step(3);
    ASSERT_EQ(SaveSlot(play).State(), XTitleOverlaySaveSlot::FADE_OUT);
    // The box has slid left with the screen by now.
    play.TouchDown(SaveSlot(play).Box(2)->PosFinal() + Vector2(-10.0f, 0.0f));
    play.Step();
    play.TouchUp(SaveSlot(play).Box(2)->PosFinal());
    ASSERT_GT(UntilSettings(play), 0);
    EXPECT_EQ(XGlobal::m_saveSlot, 2);
    EXPECT_FALSE(Settings(play).ButtonMusic()->IsToggleOn());
    play.PressKey(HostInput::Key::Escape);
    ASSERT_GT(UntilMainMenu(play), 0);
    play.Tap({0.0f, -360.0f});
    ASSERT_GT(UntilCarousel(play), 0);
    EXPECT_EQ(Episode(play).SelectedEpisode(), 3);
}
