#include <gtest/gtest.h>

#include "database/XDatabase.h"
#include "title/TitleSteps.h"

using namespace TitleSteps;

namespace {
// From the settings, so the fixture's fresh slot is what shows.
int OpenStatus(PlayFixture& play) {
    if (OpenSettings(play) < 0) return -1;
    play.Tap(SETTINGS_STATUS);
    return UntilStatus(play);
}
}  // namespace

// A fresh slot: two icons at X - 22 and X + 22, no medal, one lit star per row, the next level's
// experience from the level table; nothing is written.
TEST(XTitleOverlayStatus, AFreshSlot) {
    PlayFixture play(TitleOptions());
    ASSERT_GT(OpenStatus(play), 0);
    const XTitleOverlayStatus& s = Status(play);
    const float X = s.PosFinal().x;
    ASSERT_EQ(s.NumRangs(), 2);
    EXPECT_FLOAT_EQ(s.Rang(0)->Pos().x, X - 22.0f);
    EXPECT_FLOAT_EQ(s.Rang(1)->Pos().x, X + 22.0f);
    EXPECT_TRUE(s.Rang(1)->Shown());
    EXPECT_FALSE(s.Rang(2)->Shown());
    EXPECT_EQ(s.NumMedals(), 0);
    for (int k = 0; k < XTitleOverlayStatus::NUM_MEDALS; ++k) EXPECT_FALSE(s.Medal(k)->Shown());
    for (int i = 0; i < XGlobal::NUM_RANGSTATUS; ++i)
        for (int j = 0; j < XGlobal::NUM_RANGSTATUSLEVEL; ++j)
            EXPECT_EQ(s.Star(i, j)->GetUVFrameIndex(), j == 0 ? 1 : 0) << i << ", " << j;
    EXPECT_EQ(s.HudExp()->NextExpNumber()->GetNumber(), XDatabase::GetExpForLevel(2));
    EXPECT_FALSE(s.HudExp()->MaxSprite()->Shown());
    EXPECT_TRUE(s.HudExp()->SlashSprite()->Shown());
}

// At the top level MAX shows in place of the next level's experience; ten medals span X - 198 to
// X + 198, the score medals first; an odd number of icons puts the middle one at X; level L of a
// weapon value lights L + 1 stars.
TEST(XTitleOverlayStatus, TopLevelTenMedalsAndOddIcons) {
    PlayFixture play(TitleOptions());
    ASSERT_GT(UntilMainMenu(play), 0);
    XGlobal::m_statusLevel = XDatabase::GetMaxLevel();
    for (int i = 0; i < 3; ++i) XGlobal::m_bHasBoomerang[i] = 1;
    for (int e = 0; e < XGlobal::NUM_EPISODES; ++e) {
        XGlobal::m_bScoreAttackCleared[e] = 1;
        XGlobal::m_bTimeAttackCleared[e] = 1;
    }
    XGlobal::m_statusRang = {4, 2, 0, 3};
    play.Tap(MAIN_SETTINGS);
    ASSERT_GT(UntilSettings(play), 0);
    play.Tap(SETTINGS_STATUS);
    ASSERT_GT(UntilStatus(play), 0);
    const XTitleOverlayStatus& s = Status(play);
    const float X = s.PosFinal().x;
    EXPECT_TRUE(s.HudExp()->MaxSprite()->Shown());
    EXPECT_FALSE(s.HudExp()->NextExpNumber()->Shown());
    ASSERT_EQ(s.NumMedals(), 10);
    EXPECT_FLOAT_EQ(s.Medal(0)->Pos().x, X - 198.0f);
    EXPECT_FLOAT_EQ(s.Medal(9)->Pos().x, X + 198.0f);
    for (int k = 0; k < 10; ++k) EXPECT_EQ(s.Medal(k)->GetUVFrameIndex(), k < 5 ? 0 : 1) << k;
    ASSERT_EQ(s.NumRangs(), 3);
    EXPECT_FLOAT_EQ(s.Rang(1)->Pos().x, X);
    const int lit[] = {5, 3, 1, 4};
    for (int i = 0; i < 4; ++i) {
        int n = 0;
        for (int j = 0; j < 5; ++j) n += s.Star(i, j)->GetUVFrameIndex();
        EXPECT_EQ(n, lit[i]) << i;
    }
    // The back key leaves only from INPUT; here back to the settings that opened it.
    play.PressKey(HostInput::Key::Escape);
    ASSERT_GT(UntilSettings(play), 0);
    EXPECT_EQ(play.Title().StateBeforeStatus(), XTitleManager::SETTINGS);
}
