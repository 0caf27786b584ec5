#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/XGameContext.h"
#include "global/XGlobal.h"
#include "hud/XGameHUDManager.h"
#include "play/XGameManager.h"
#include "support/PlayFixture.h"

// The first three stages of episode 1 played through, the readouts showing what the player
// earned. Kills and gems are reported the way the enemies and the hero report them (score and a
// pop-up in score attack; experience and a pop-up in the role-playing mode), straight through
// the Game scene's context.
namespace {
using G = XGameManager;
using MODE = XGlobal::GAMEMODE;

std::u16string Shown(const JTextDisplay& text) {
    std::u16string s;
    for (char16_t c : text.Text())
        if (c != 0) s += c;
    return s;
}

// One stage's gains: three kills or gems and one bonus.
struct Gain {
    int value;
    bool bBonus;
};
constexpr Gain kGains[] = {{100, false}, {150, false}, {50, false}, {500, true}};

void Earn(PlayFixture& play, MODE mode) {
    XGameContext& context = *XGameContext::Of(&play.Game());
    for (const Gain& g : kGains) {
        if (mode == MODE::SCOREATTACK_MODE) {
            context.AddScore(g.value);
        } else {
            XGlobal::m_statusExp += g.value;
        }
        context.AddPopup(g.value, g.bBonus);
        play.Step(10);
    }
}
}  // namespace

TEST(HUDEpisode, TheFirstThreeStagesShowWhatThePlayerEarned) {
    for (MODE mode : {MODE::RPG_MODE, MODE::SCOREATTACK_MODE}) {
        SCOPED_TRACE(static_cast<int>(mode));
        PlayOptions options;
        options.mode = mode;
        PlayFixture play(options);
        G& game = play.Game();
        XGameHUDManager& hud = *game.GameHUDManager();
        ASSERT_GT(play.StepUntilState(G::PLAY, 120), 0);
        int earned = 0;
        for (int stage = 1; stage <= 3; ++stage) {
            SCOPED_TRACE(stage);
            ASSERT_EQ(XGlobal::m_stage, stage - 1);
            EXPECT_EQ(Shown(*hud.HUDStage()->StageText()), u"1-" + std::u16string(1, static_cast<char16_t>(u'0' + stage)));
            Earn(play, mode);
            for (const Gain& g : kGains) earned += g.value;
            // This stage's four numbers stand at the foot of the column, newest lowest.
            const XGameHUDPopupManager& column = *hud.HUDPopupManager();
            const std::vector<int>& lines = column.SlotList();
            ASSERT_GE(lines.size(), 4u);
            for (size_t k = 0; k < 4; ++k) {
                const XPopupNumber& number = *column.Popup(lines[lines.size() - 4 + k]);
                EXPECT_TRUE(number.Shown());
                EXPECT_EQ(number.GetNumber(), kGains[k].value);
            }
            if (stage == 2) {
                // A pause from the HUD's button on the way; the stand-in pause overlay resumes.
                play.Tap(hud.ButtonPause()->Pos());
                ASSERT_GT(play.StepUntilState(G::PAUSED, 5), 0);
                ASSERT_GT(play.StepUntilState(G::PLAY), 0);
            }
            if (mode == MODE::SCOREATTACK_MODE) {
                EXPECT_EQ(hud.HUDScore()->GetScore(), earned);
                EXPECT_EQ(hud.HUDLife()->Life(), 3);
                EXPECT_TRUE(hud.HUDLife()->Shown());
            } else {
                EXPECT_EQ(hud.HUDExp()->ExpNumber()->GetTargetNumber(), earned);
                EXPECT_EQ(hud.HUDLevel()->LevelNumber()->GetNumber(), 1);
                EXPECT_FALSE(hud.HUDScore()->Shown());
            }
            // With the stand-in enemies a stage is empty and clears by itself once its banner has run.
            ASSERT_GT(play.StepUntil([&] { return XGlobal::m_stage == stage; }, 60 * 20), 0);
        }
        EXPECT_EQ(Shown(*hud.HUDStage()->StageText()), u"1-4");
        play.StepSeconds(2.0f);
        if (mode == MODE::SCOREATTACK_MODE) {
            EXPECT_EQ(Shown(*hud.HUDScore()->ScoreNumber()), u"2400") << "rolled up, and kept from stage to stage";
        } else {
            EXPECT_EQ(Shown(*hud.HUDExp()->ExpNumber()), u"2400");
        }
    }
}
