/*
 * Plays the Game scene through PlayFixture and checks where the HUD readouts stand, which of them
 * a mode shows and how they follow the game. Values arrive by two routes: score and heart rings go
 * through XGameContext, while lives, level and experience are written to the XGlobal statics, the
 * level then needing UpdateForLevelUp. Apart from the layout test, each test steps to PLAY before
 * it changes a value. Score and experience figures roll toward their stored values, so a check
 * made right after a change sees the old or a partial number.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "bosses/XBossBase.h"
#include "bosses/XBossManager.h"
#include "database/XDatabase.h"
#include "game/XGameContext.h"
#include "global/XGlobal.h"
#include "hud/XGameHUDManager.h"
#include "play/XGameManager.h"
#include "support/PlayFixture.h"

namespace {
using G = XGameManager;
using MODE = XGlobal::GAMEMODE;

PlayOptions Options(MODE mode, int stage = 0, int height = 1136) {
    PlayOptions o;
    o.mode = mode;
    o.stage = stage;
    o.screenHeight = height;
    return o;
}

XGameHUDManager& HUD(PlayFixture& play) { return *play.Game().GameHUDManager(); }

std::u16string Shown(const JTextDisplay& text) {
    std::u16string s;
    for (char16_t c : text.Text())
        if (c != 0) s += c;
    return s;
}
}  // namespace

TEST(HUDManager, TheHUDLineLiesLowerOnTallScreens) {
    struct Case {
        int height;
        // Positions count from the screen's centre with y upward, so half the height is the top
        // edge. The HUD line lies 24 px under it at 960 (480 - 456) and 44 px at 1136 (568 - 524);
        // 1048 is midway between the two and gets the midway margin, 34 px. In each case the
        // pop-up column is 34 px and the boss bar 40 px below the line.
        float hudY, columnY, barY;
    } const cases[] = {{960, 456.0f, 422.0f, 416.0f}, {1136, 524.0f, 490.0f, 484.0f}, {1048, 490.0f, 456.0f, 450.0f}};
    for (const Case& c : cases) {
        PlayFixture play(Options(MODE::SCOREATTACK_MODE, 0, c.height));
        XGameHUDManager& hud = HUD(play);
        SCOPED_TRACE(c.height);
        EXPECT_FLOAT_EQ(hud.HUDPosY(), c.hudY);
        EXPECT_FLOAT_EQ(hud.HUDStage()->Pos().x, -310.0f);
        EXPECT_FLOAT_EQ(hud.HUDStage()->Pos().y, c.hudY);
        // The icon is 48 px wide, so its right edge is at 298 + 24 = 322, against 320 for the
        // screen's.
        EXPECT_FLOAT_EQ(hud.ButtonPause()->Pos().x, 298.0f) << "its right edge 2 px beyond the screen's";
        EXPECT_FLOAT_EQ(hud.ButtonPause()->Pos().y, c.hudY);
        // The casts give the three pointer types one common base for the list. The readouts can
        // share a position because no mode shows two of them.
        for (const JScreenObj* readout :
             {static_cast<const JScreenObj*>(hud.HUDScore()), static_cast<const JScreenObj*>(hud.HUDTime()),
              static_cast<const JScreenObj*>(hud.HUDExp())}) {
            EXPECT_FLOAT_EQ(readout->Pos().x, 276.0f);
            EXPECT_FLOAT_EQ(readout->Pos().y, c.hudY);
        }
        EXPECT_FLOAT_EQ(hud.HUDPopupManager()->Pos().x, 276.0f);
        EXPECT_FLOAT_EQ(hud.HUDPopupManager()->Pos().y, c.columnY);
        EXPECT_FLOAT_EQ(hud.HUDBossLife()->Pos().y, c.barY);
        // The hearts follow the stage text, 9 px after it.
        EXPECT_FLOAT_EQ(hud.HUDLife()->PosFinal().x, -310.0f + hud.HUDStage()->GetDisplayWidth() + 9.0f);
    }
}

TEST(HUDManager, ThePauseButtonIsAFaintIconWithAWideTouchAreaEnabledOnlyInPlay) {
    PlayFixture play;
    JSpriteButton& pause = *HUD(play).ButtonPause();
    EXPECT_FLOAT_EQ(pause.GetScaledSizeX(), 48.0f);
    EXPECT_FLOAT_EQ(pause.GetAlpha(), 0.6f);
    ASSERT_EQ(pause.CollideObjList().size(), 1u);
    EXPECT_FALSE(pause.IsEnabled());
    ASSERT_GT(play.StepUntilState(G::PLAY, 120), 0);
    EXPECT_TRUE(pause.IsEnabled());
    // A touch 80 px from the icon's centre, well outside it, still counts.
    play.Tap({pause.Pos().x - 56.0f, pause.Pos().y - 56.0f});
    // The tap was 56 px off on both axes while the icon reaches only 24 px from its centre, so it
    // counts only because the button's collision object is larger than the picture.
    EXPECT_GT(play.StepUntilState(G::PAUSED, 5), 0);
}

TEST(HUDManager, EachModeShowsItsOwnReadouts) {
    struct Case {
        MODE mode;
        bool level, exp, score, clock, hearts;
    } const cases[] = {
        {MODE::RPG_MODE, true, true, false, false, false},
        {MODE::SCOREATTACK_MODE, false, false, true, false, true},
        {MODE::TIMEATTACK_MODE, false, false, false, true, true},
    };
    for (const Case& c : cases) {
        PlayFixture play(Options(c.mode));
        XGameHUDManager& hud = HUD(play);
        SCOPED_TRACE(static_cast<int>(c.mode));
        EXPECT_TRUE(hud.HUDStage()->Shown());
        EXPECT_TRUE(hud.ButtonPause()->Shown());
        EXPECT_EQ(hud.HUDLevel()->Shown(), c.level);
        EXPECT_EQ(hud.HUDExp()->Shown(), c.exp);
        EXPECT_EQ(hud.HUDScore()->Shown(), c.score);
        EXPECT_EQ(hud.HUDTime()->Shown(), c.clock);
        EXPECT_EQ(hud.HUDLife()->Shown(), c.hearts);
        EXPECT_EQ(Shown(*hud.HUDStage()->StageText()), u"1-1");

        // The other modes' readouts stand still: the clock runs only in time attack, the score
        // rolls only in score attack.
        ASSERT_GT(play.StepUntilState(G::PLAY, 120), 0);
        XGameContext::Of(&play.Game())->AddScore(5000);
        play.StepSeconds(1.0f);
        EXPECT_EQ(hud.HUDTime()->GetTime() > 0.9, c.clock);
        // ScoreNumber is the figure on screen and GetScore the stored target: in the other two
        // modes the target reaches 5000 while the figure does not leave 0.
        EXPECT_EQ(hud.HUDScore()->ScoreNumber()->GetNumber() > 0, c.score);
        EXPECT_EQ(hud.HUDScore()->GetScore(), 5000) << "the score counts in every mode";
    }
}

TEST(HUDManager, TheScoreStopsAtTheCapAndGetScoreIsTheTargetWhileItRolls) {
    PlayFixture play(Options(MODE::SCOREATTACK_MODE));
    ASSERT_GT(play.StepUntilState(G::PLAY, 120), 0);
    XGameHUDScore& score = *HUD(play).HUDScore();
    XGameContext& context = *XGameContext::Of(&play.Game());
    context.AddScore(1000);
    EXPECT_EQ(score.GetScore(), 1000);
    EXPECT_EQ(score.ScoreNumber()->GetNumber(), 0) << "the number shown has not moved yet";
    play.Step();
    // 2.5 times the distance a second: 1000 / 24 of the way in the first frame.
    EXPECT_EQ(score.ScoreNumber()->GetNumber(), 42);
    play.StepSeconds(3.0f);
    EXPECT_EQ(score.ScoreNumber()->GetNumber(), 1000);

    // From 10000 under the cap, adding 20000 would pass it by 10000, so the target has to be
    // clamped; the extra 1 checks that it also holds when already at the cap.
    score.SetScore(XGlobal::MAX_SCORE - 10000);
    context.AddScore(20000);
    EXPECT_EQ(score.GetScore(), XGlobal::MAX_SCORE);
    context.AddScore(1);
    EXPECT_EQ(score.GetScore(), XGlobal::MAX_SCORE);
    play.StepSeconds(5.0f);
    EXPECT_EQ(score.ScoreNumber()->GetNumber(), XGlobal::MAX_SCORE);
    EXPECT_EQ(Shown(*score.ScoreNumber()), u"999999999");
}

TEST(HUDManager, ALeftRunningClockStopsAtNinetyNineMinutesFiftyNinePointNine) {
    PlayFixture play(Options(MODE::TIMEATTACK_MODE));
    ASSERT_GT(play.StepUntilState(G::PLAY, 120), 0);
    XGameHUDTime& clock = *HUD(play).HUDTime();
    ASSERT_TRUE(clock.IsTimerOn());
    // The cap is 99 * 60 + 59.9 = 5999.9 s, so from 5999.5 it is reached after 0.4 s and the rest
    // of the two seconds must add nothing.
    clock.SetTime(5999.5);
    play.StepSeconds(2.0f);
    EXPECT_DOUBLE_EQ(clock.GetTime(), 5999.9);
    EXPECT_EQ(Shown(*clock.TimeText()), u"99:59.9");
    // The caption stands left of the text, whose full stop and colon are narrower.
    const float textWidth = clock.TimeText()->GetDisplayWidth();
    // Seven characters: five digits of 21 px, two marks at 0.6 and 0.7 of that, and six joins that
    // each overlap by 3 px, 114.3 px in all.
    EXPECT_FLOAT_EQ(textWidth, 5 * 21.0f + 21.0f * 0.6f + 21.0f * 0.7f - 6 * 3.0f);
    EXPECT_FLOAT_EQ(clock.GetDisplayWidth(), textWidth + 65.0f);
}

TEST(HUDManager, ARefilledHeartFillsAtTheNextFrameAndGetsARing) {
    PlayFixture play(Options(MODE::SCOREATTACK_MODE));
    ASSERT_GT(play.StepUntilState(G::PLAY, 120), 0);
    XGameHUDLife& hearts = *HUD(play).HUDLife();
    XGlobal::m_life = 2;
    play.Step();
    EXPECT_EQ(hearts.Heart(2)->GetUVFrameIndex(), 1) << "empty";
    EXPECT_EQ(hearts.Heart(1)->GetUVFrameIndex(), 0);

    XGlobal::m_life = 3;
    XGameContext::Of(&play.Game())->StartHeartRingEffect(2);
    play.Step();
    EXPECT_EQ(hearts.Heart(2)->GetUVFrameIndex(), 0);
    EXPECT_FLOAT_EQ(hearts.Ring()->PosFinal().x, hearts.Heart(2)->PosFinal().x);
    float lastScale = hearts.Ring()->Scale().x, lastAlpha = hearts.Ring()->GetAlpha();
    EXPECT_GT(lastScale, 1.0f);
    EXPECT_LT(lastAlpha, 1.0f);
    // With the step above this makes 23 of the 24 frames in 0.4 s, so the ring is still growing
    // and fading at each check; the two steps that follow carry it past its end.
    for (int i = 0; i < 22; ++i) {
        play.Step();
        EXPECT_GT(hearts.Ring()->Scale().x, lastScale);
        EXPECT_LT(hearts.Ring()->GetAlpha(), lastAlpha);
        lastScale = hearts.Ring()->Scale().x;
        lastAlpha = hearts.Ring()->GetAlpha();
    }
    EXPECT_NEAR(lastScale, 2.6f, 0.05f);
    play.Step(2);
    EXPECT_FLOAT_EQ(hearts.Ring()->GetAlpha(), 0.0f) << "gone after 0.4 s";

    // Valid heart indices are 0 to 2. A request outside them must neither start the timer nor move
    // the ring's stored heart, which stays 2 from the earlier call.
    for (int index : {3, -1}) {
        XGameContext::Of(&play.Game())->StartHeartRingEffect(index);
        EXPECT_LE(hearts.RingEffectTimer(), 0.0f) << index;
        EXPECT_EQ(hearts.RingEffectPos(), 2) << index;
    }
    // The three hearts pump in step, two beats a second, and stand 36 px apart.
    float low = 2.0f, high = 0.0f;
    // Thirty frames are half a second, one whole beat, so both extremes of the scale turn up
    // wherever in the beat the loop starts.
    for (int i = 0; i < 30; ++i) {
        play.Step();
        low = std::min(low, hearts.Heart(1)->Scale().x);
        high = std::max(high, hearts.Heart(1)->Scale().x);
    }
    EXPECT_NEAR(low, 0.93f, 0.005f);
    EXPECT_NEAR(high, 1.07f, 0.005f);
    EXPECT_FLOAT_EQ(hearts.Heart(0)->Scale().x, hearts.Heart(2)->Scale().x);
    EXPECT_FLOAT_EQ(hearts.Heart(1)->Pos().x - hearts.Heart(0)->Pos().x, 36.0f);
}

TEST(HUDManager, TheExperienceRollsAndTheTopLevelShowsMax) {
    struct Case {
        int level;
        bool bMax;
    } const cases[] = {{3, false}, {10, true}};
    for (const Case& c : cases) {
        PlayOptions o = Options(MODE::RPG_MODE);
        // The values are in the slot before the game starts, so the checks below also prove that
        // they are loaded from the store and that the experience is not rolled up from 0.
        o.storeInts = {{"Slot0_StatusLevel", c.level}, {"Slot0_StatusExp", 1000}};
        PlayFixture play(o);
        XGameHUDManager& hud = HUD(play);
        SCOPED_TRACE(c.level);
        ASSERT_EQ(XGlobal::m_statusLevel, c.level) << "the slot's level is loaded";
        const XGameHUDExp& exp = *hud.HUDExp();
        EXPECT_EQ(exp.ExpNumber()->GetNumber(), 1000) << "shown at once at the start";
        EXPECT_EQ(exp.MaxSprite()->Shown(), c.bMax);
        EXPECT_EQ(exp.NextExpNumber()->Shown(), !c.bMax);
        EXPECT_TRUE(exp.SlashSprite()->Shown());
        if (!c.bMax) {
            EXPECT_EQ(exp.NextExpNumber()->GetNumber(), XDatabase::GetExpForLevel(c.level + 1));
        }
        EXPECT_EQ(hud.HUDLevel()->LevelNumber()->GetNumber(), c.level);
        // The level readout stands 8 px left of the experience readout's left edge.
        EXPECT_FLOAT_EQ(hud.HUDLevel()->PosFinal().x, 276.0f - exp.GetDisplayWidth() - 8.0f);
        EXPECT_FLOAT_EQ(exp.LabelSprite()->Pos().x - exp.LabelSprite()->GetSize().x, 276.0f - exp.GetDisplayWidth());

        ASSERT_GT(play.StepUntilState(G::PLAY, 120), 0);
        XGlobal::m_statusExp = 1500;
        play.Step();
        EXPECT_GT(exp.ExpNumber()->GetNumber(), 1000);
        EXPECT_LT(exp.ExpNumber()->GetNumber(), 1500);
        play.StepSeconds(4.0f);
        EXPECT_EQ(exp.ExpNumber()->GetNumber(), 1500);
    }
}

TEST(HUDManager, AfterALevelUpTheLevelAndTheNextLevelsExperienceFollow) {
    PlayFixture play(Options(MODE::RPG_MODE));
    ASSERT_GT(play.StepUntilState(G::PLAY, 120), 0);
    XGameHUDManager& hud = HUD(play);
    XGlobal::m_statusLevel = 9;
    // UpdateForLevelUp takes the new level from the global to both readouts with no frame stepped
    // between. Level 9 is the last with a figure to reach, that of level 10; one level on, MAX
    // replaces the number.
    hud.UpdateForLevelUp();
    EXPECT_EQ(hud.HUDLevel()->LevelNumber()->GetNumber(), 9);
    EXPECT_EQ(hud.HUDExp()->NextExpNumber()->GetNumber(), XDatabase::GetExpForLevel(10));
    XGlobal::m_statusLevel = 10;
    hud.UpdateForLevelUp();
    EXPECT_TRUE(hud.HUDExp()->MaxSprite()->Shown());
    EXPECT_FALSE(hud.HUDExp()->NextExpNumber()->Shown());
}
