#include <gtest/gtest.h>

#include <array>
#include <string>

#include "framework/JSpriteChar.h"
#include "title/TitleSteps.h"

using namespace TitleSteps;

namespace {
std::string Shown(const JTextDisplay& display) {
    std::string s;
    for (char16_t c : display.Text())
        if (c != u' ' && c != 0) s += static_cast<char>(c);
    return s;
}

struct Progress {
    const char* what;
    int stageUnlocked;
    int bCleared;
    int bScoreAttackCleared;
    int bTimeAttackCleared;
    int openStages;
    bool bScoreAttackLocked;
    bool bTimeAttackLocked;
};
}  // namespace

// Stage i opens once the episode's unlocked stage reaches i; score attack opens with the clear in
// the role-playing mode, time attack with the score-attack clear, whatever time attack itself says;
// the medals show the clears; a locked stage shows its padlock and no number.
TEST(XTitleOverlayStage, TheLockTableFollowsTheEpisodesProgress) {
    const Progress cases[] = {
        {"fresh slot", 0, 0, 0, 0, 1, true, true},
        {"half way", 5, 0, 0, 0, 6, true, true},
        {"last stage open", 11, 0, 0, 0, 12, true, true},
        {"episode cleared", 11, 1, 0, 0, 12, false, true},
        {"time attack cleared alone", 11, 1, 0, 1, 12, false, true},
        {"score attack cleared", 11, 1, 1, 0, 12, false, false},
    };
    for (const Progress& c : cases) {
        SCOPED_TRACE(c.what);
        PlayFixture play(TitleOptions());
        XGlobal::m_bShowStageSelect = true;
        XGlobal::m_episode = 2;
        XGlobal::m_stageUnlocked[2] = c.stageUnlocked;
        XGlobal::m_bEpisodeCleared[2] = c.bCleared;
        XGlobal::m_bScoreAttackCleared[2] = c.bScoreAttackCleared;
        XGlobal::m_bTimeAttackCleared[2] = c.bTimeAttackCleared;
        XGlobal::m_stageUnlocked[0] = 11;  // another episode's progress counts for nothing here
        ASSERT_GT(UntilStageSelect(play), 0);
        XTitleOverlayStage& s = Stage(play);
        EXPECT_EQ(s.NumDispEpisode()->GetNumber(), 3);
        for (int i = 0; i < XTitleOverlayStage::NUM_STAGES; ++i) {
            SCOPED_TRACE(i);
            const bool bLocked = i >= c.openStages;
            EXPECT_EQ(s.ButtonStage(i)->IsLocked(), bLocked);
            EXPECT_EQ(s.ButtonStage(i)->IsEnabled(), !bLocked);
            EXPECT_FLOAT_EQ(s.NumDispStage(i)->GetTextColor().a, bLocked ? 0.0f : 1.0f);
            EXPECT_EQ(Shown(*s.NumDispStage(i)), std::to_string(i + 1));
        }
        EXPECT_EQ(s.ButtonScoreAttack()->IsLocked(), c.bScoreAttackLocked);
        EXPECT_EQ(s.ButtonTimeAttack()->IsLocked(), c.bTimeAttackLocked);
        EXPECT_EQ(s.ButtonScoreAttack()->IsMedalShown(), c.bScoreAttackCleared == 1);
        EXPECT_EQ(s.ButtonTimeAttack()->IsMedalShown(), c.bTimeAttackCleared == 1);
    }
}

// No record yet reads "0" and "00:00.0"; records of any width stay centred under their buttons,
// and each opening reads them afresh.
TEST(XTitleOverlayStage, RecordsShowAsTheyAreAndStayCentredUnderTheirButtons) {
    PlayFixture play(TitleOptions());
    XGlobal::m_bShowStageSelect = true;
    XGlobal::m_episode = 0;
    XGlobal::m_highScore[0] = 0;
    XGlobal::m_bestTime[0] = 0.0;
    ASSERT_GT(UntilStageSelect(play), 0);
    XTitleOverlayStage& s = Stage(play);

    auto expectCentred = [&](const JSprite& label, const JTextDisplay& value, const XRoundButton& button) {
        const float left = label.PosFinal().x;
        const float right = value.Pos().x + value.GetDisplayWidth();
        EXPECT_NEAR((left + right) * 0.5f, button.PosFinal().x, 0.01f);
        EXPECT_NEAR(value.Pos().x, left + label.GetScaledSizeX() + 2.0f, 0.01f);
        EXPECT_NEAR(label.PosFinal().y, button.PosFinal().y - 84.0f, 0.01f);
        EXPECT_NEAR(value.Pos().y, label.PosFinal().y + 3.0f, 0.01f);
    };
    EXPECT_EQ(Shown(*s.NumDispHighScore()), "0");
    EXPECT_EQ(Shown(*s.TimeDispBestTime()), "00:00.0");
    expectCentred(*s.SpriteHighScore(), *s.NumDispHighScore(), *s.ButtonScoreAttack());
    expectCentred(*s.SpriteBestTime(), *s.TimeDispBestTime(), *s.ButtonTimeAttack());
    const float narrow = s.NumDispHighScore()->GetDisplayWidth();

    // Out to the carousel and back in with records.
    play.PressKey(HostInput::Key::Escape);
    ASSERT_GT(UntilCarousel(play), 0);
    XGlobal::m_highScore[0] = 123456789;
    XGlobal::m_bestTime[0] = 754.36;
    play.Tap({0.0f, -180.0f});
    ASSERT_GT(UntilStageSelect(play), 0);
    EXPECT_EQ(Shown(*s.NumDispHighScore()), "123456789");
    EXPECT_EQ(Shown(*s.TimeDispBestTime()), "12:34.3");
    EXPECT_GT(s.NumDispHighScore()->GetDisplayWidth(), narrow);
    expectCentred(*s.SpriteHighScore(), *s.NumDispHighScore(), *s.ButtonScoreAttack());
    expectCentred(*s.SpriteBestTime(), *s.TimeDispBestTime(), *s.ButtonTimeAttack());
}

// The stage select writes nothing itself: the result and the clicked stage are all it keeps, and
// the status button opens the status screen, which comes back to it.
TEST(XTitleOverlayStage, PriorityAndTheStatusButton) {
    PlayFixture play(TitleOptions());
    XGlobal::m_bShowStageSelect = true;
    XGlobal::m_stageUnlocked[0] = 11;
    ASSERT_GT(UntilStageSelect(play), 0);
    const auto storedBefore = play.Store().Entries();
    play.Tap({200.0f, -360.0f});
    ASSERT_GT(play.StepUntil([&] { return Stage(play).State() == XTitleOverlayStage::FADE_OUT; }, 10), 0);
    EXPECT_EQ(Stage(play).Result(), XTitleOverlayStage::RESULT::STATUS);
    ASSERT_GT(UntilStatus(play), 0);
    play.PressKey(HostInput::Key::Escape);
    ASSERT_GT(UntilStageSelect(play), 0);
    EXPECT_EQ(play.Store().Entries(), storedBefore);

    play.Tap({234.0f, -24.0f});
    ASSERT_GT(play.StepUntil([&] { return Stage(play).State() == XTitleOverlayStage::FADE_OUT; }, 10), 0);
    EXPECT_EQ(Stage(play).Result(), XTitleOverlayStage::RESULT::STAGE);
    EXPECT_EQ(Stage(play).ClickedStage(), 11);
}
