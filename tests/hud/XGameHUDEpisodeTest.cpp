#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/XGameContext.h"
#include "game/XMainChara.h"
#include "game/XStone.h"
#include "game/XStoneManager.h"
#include "global/XGlobal.h"
#include "hud/XGameHUDManager.h"
#include "play/XGameManager.h"
#include "hud/XGameEventManager.h"
#include "hud/XGameEventPaused.h"
#include "support/OverlayDriver.h"
#include "support/PlayFixture.h"
#include "widgets/XRoundButton.h"

// The first three stages of episode 1 played through, the readouts showing what the player
// earned. The hero is steered with the strip and picks up gems dropped into the gem pool, as a
// defeated enemy drops them; the kills themselves are reported the way an enemy reports its death
// in score attack (score, then a pop-up), straight through the Game scene's context, since the
// stages' enemies are not flying yet.
namespace {
using G = XGameManager;
using MODE = XGlobal::GAMEMODE;
constexpr int kGemType = 3;
constexpr float kStripY = -450.0f;

std::u16string Shown(const JTextDisplay& text) {
    std::u16string s;
    for (char16_t c : text.Text())
        if (c != 0) s += c;
    return s;
}

// A drag along the strip of dx design pixels, a few pixels a frame.
void Drag(PlayFixture& play, float dx) {
    play.TouchDown({0.0f, kStripY});
    play.Step();
    for (int i = 1; i <= 10; ++i) {
        play.TouchMove({dx * static_cast<float>(i) / 10.0f, kStripY});
        play.Step();
    }
    play.TouchUp({dx, kStripY});
    play.Step();
}

// A gem falling onto the hero where it stands; true once it has been picked up.
bool CatchGem(PlayFixture& play) {
    XMainChara& hero = *play.Game().MainChara();
    XStone* gem = play.Game().StoneManager()->CreateStone(kGemType, hero.Pos() + Vector2(0.0f, 80.0f), {}, 0.0f);
    return gem && play.StepUntil([&] { return gem->State() == XStone::HIDDEN; }, 120) > 0;
}

struct Kill {
    int score;
    bool bBonus;
};
constexpr Kill kKills[] = {{100, false}, {100, false}, {500, true}};

// One stage's play: three kills in score attack, the hero sliding right and back with three gems
// caught on the way. The gains it reports, in the order the pop-ups show them.
std::vector<int> PlayStage(PlayFixture& play, MODE mode) {
    std::vector<int> gains;
    XGameContext& context = *XGameContext::Of(&play.Game());
    const int gemGain = mode == MODE::SCOREATTACK_MODE ? XStone::STONE_SCORE[kGemType] : XStone::STONE_EXP[kGemType];
    if (mode == MODE::SCOREATTACK_MODE) {
        for (const Kill& k : kKills) {
            context.AddScore(k.score);
            context.AddPopup(k.score, k.bBonus);
            gains.push_back(k.score);
        }
    }
    for (float dx : {0.0f, 120.0f, -120.0f}) {
        if (dx != 0.0f) Drag(play, dx);
        EXPECT_TRUE(CatchGem(play));
        gains.push_back(gemGain);
    }
    return gains;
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
        ASSERT_GT(play.StepUntil([&] { return game.MainChara()->State() == XMainChara::NORMAL; }, 600), 0);
        play.Step(2);
        const int expBefore = XGlobal::m_statusExp;
        int earned = 0;
        for (int stage = 1; stage <= 3; ++stage) {
            SCOPED_TRACE(stage);
            ASSERT_EQ(XGlobal::m_stage, stage - 1);
            // Only the readouts are under test here: the stage's enemies stay out of the way.
            play.HideEnemies();
            EXPECT_EQ(Shown(*hud.HUDStage()->StageText()),
                      u"1-" + std::u16string(1, static_cast<char16_t>(u'0' + stage)));
            const float heroX = game.MainChara()->Pos().x;
            const std::vector<int> gains = PlayStage(play, mode);
            EXPECT_NEAR(game.MainChara()->Pos().x, heroX, 1.0f) << "steered right and back";
            for (int g : gains) earned += g;
            // This stage's numbers stand at the foot of the column in the order earned.
            const XGameHUDPopupManager& column = *hud.HUDPopupManager();
            const std::vector<int>& lines = column.SlotList();
            ASSERT_GE(lines.size(), gains.size());
            for (size_t k = 0; k < gains.size(); ++k) {
                const XPopupNumber& number = *column.Popup(lines[lines.size() - gains.size() + k]);
                EXPECT_TRUE(number.Shown()) << k;
                EXPECT_EQ(number.GetNumber(), gains[k]) << k;
            }
            if (stage == 2) {
                // A pause from the HUD's button on the way, and back through the overlay's Resume.
                play.Tap(hud.ButtonPause()->Pos());
                ASSERT_GT(play.StepUntilState(G::PAUSED, 5), 0);
                const XGameEventPaused& pause = *game.GameEventManager()->GameEventPaused();
                ASSERT_TRUE(OverlayDriver::Tap(play, pause, *pause.ButtonResume()));
                ASSERT_GT(play.StepUntilState(G::PLAY), 0);
            }
            if (mode == MODE::SCOREATTACK_MODE) {
                EXPECT_EQ(hud.HUDScore()->GetScore(), earned);
                EXPECT_EQ(hud.HUDLife()->Life(), 3);
                EXPECT_TRUE(hud.HUDLife()->Shown());
            } else {
                EXPECT_EQ(XGlobal::m_statusExp - expBefore, earned);
                // The HUD takes up the experience in the next frame's update, before play runs.
                play.Step();
                EXPECT_EQ(hud.HUDExp()->ExpNumber()->GetTargetNumber(), XGlobal::m_statusExp);
                EXPECT_EQ(hud.HUDLevel()->LevelNumber()->GetNumber(), 1);
                EXPECT_FALSE(hud.HUDScore()->Shown());
            }
            // With its enemies put away a stage clears once its last gem is picked up and its
            // banner has run.
            ASSERT_GT(play.StepUntil([&] { return XGlobal::m_stage == stage; }, 60 * 20), 0);
        }
        EXPECT_EQ(Shown(*hud.HUDStage()->StageText()), u"1-4");
        play.StepSeconds(2.0f);
        if (mode == MODE::SCOREATTACK_MODE) {
            EXPECT_EQ(earned, 3 * (700 + 3 * 50));
            EXPECT_EQ(Shown(*hud.HUDScore()->ScoreNumber()), u"2550") << "rolled up, and kept from stage to stage";
        } else {
            EXPECT_EQ(earned, 3 * 3 * 10);
            EXPECT_EQ(hud.HUDExp()->ExpNumber()->GetNumber(), XGlobal::m_statusExp);
        }
    }
}
