/*
 * Builds single HUD readouts on a bare HUDScene, without a game, and checks their layout
 * arithmetic and value limits. Each test follows the same order: Create, set value and position,
 * Transform, read the parts' positions, Destroy. The expected positions are worked out from the
 * measured width of the number, so they hold for the digits in use, while caption widths and gaps
 * are fixed pixel values.
 */
#include <gtest/gtest.h>

#include <string>

#include "hud/HUDScene.h"
#include "hud/XGameHUDExp.h"
#include "hud/XGameHUDScore.h"
#include "hud/XGameHUDStage.h"
#include "hud/XGameHUDTime.h"

namespace {
std::u16string Shown(const JTextDisplay& text) {
    std::u16string s;
    for (char16_t c : text.Text())
        if (c != 0) s += c;
    return s;
}
}  // namespace

// The score and clock read from the right in both forms: the number ends at x, the caption
// stands left of it (3 px further and 2 px lower in the large form of the result lines).
TEST(HUDReadouts, ScoreAndClockLayTheirCaptionLeftOfTheNumberInBothForms) {
    HUDScene scene;
    struct Case {
        bool bLarge;
        float labelWidth, gap, labelDropY;
        // Gap, drop and layer are listed per form, but labelWidth is the score's alone: the
        // clock's caption is 65 or 100 px wide, which its own width check adds.
        int drawLayer;
    } const cases[] = {{false, 80.0f, 0.0f, 3.0f, 500}, {true, 128.0f, 3.0f, 5.0f, 700}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bLarge);
        XGameHUDScore score(scene.manager(), c.bLarge);
        score.Create();
        score.SetScore(12345);
        score.SetPos(100.0f, 50.0f);
        score.Transform();
        const float numberWidth = score.ScoreNumber()->GetDisplayWidth();
        EXPECT_EQ(Shown(*score.ScoreNumber()), u"12345");
        EXPECT_FLOAT_EQ(score.LabelSprite()->Pos().x, 100.0f - numberWidth - c.gap);
        EXPECT_FLOAT_EQ(score.LabelSprite()->Pos().y, 50.0f - c.labelDropY);
        EXPECT_FLOAT_EQ(score.GetDisplayWidth(), numberWidth + c.gap + c.labelWidth);
        EXPECT_EQ(score.LabelSprite()->GetDrawLayer(), c.drawLayer);
        score.SetAlpha(0.5f);
        EXPECT_FLOAT_EQ(score.LabelSprite()->GetAlpha(), 0.5f);
        EXPECT_FLOAT_EQ(score.ScoreNumber()->GetTextColor().a, 0.5f);
        score.Destroy();

        XGameHUDTime clock(scene.manager(), c.bLarge);
        clock.Create();
        // 754.36 s is 12 * 60 + 34.36, and the text ends in 34.3: the tenths are cut, as rounding
        // would give 34.4.
        clock.SetTime(754.36);
        clock.SetPos(100.0f, 50.0f);
        clock.Transform();
        EXPECT_EQ(Shown(*clock.TimeText()), u"12:34.3");
        const float textWidth = clock.TimeText()->GetDisplayWidth();
        EXPECT_FLOAT_EQ(clock.LabelSprite()->Pos().x, 100.0f - textWidth - c.gap);
        EXPECT_FLOAT_EQ(clock.LabelSprite()->Pos().y, 50.0f - c.labelDropY);
        EXPECT_FLOAT_EQ(clock.GetDisplayWidth(), textWidth + c.gap + (c.bLarge ? 100.0f : 65.0f));
        // The clock runs only while its timer is on.
        clock.Update(1.0f);
        EXPECT_DOUBLE_EQ(clock.GetTime(), 754.36);
        clock.StartTimer();
        clock.Update(0.5f);
        EXPECT_NEAR(clock.GetTime(), 754.86, 1e-6);
        clock.Destroy();
    }
}

TEST(HUDReadouts, AScoreOutsideTheRangeIsKeptWithinIt) {
    HUDScene scene;
    XGameHUDScore score(scene.manager(), false);
    score.Create();
    score.SetScore(-50);
    EXPECT_EQ(score.GetScore(), 0);
    score.AddScore(-10);
    EXPECT_EQ(score.GetScore(), 0);
    // The score is 0 here, so adding the largest int reaches the end of the int range without
    // passing it, and the result is then held to the cap.
    score.AddScore(2147483647);
    EXPECT_EQ(score.GetScore(), XGameHUDScore::MAX_SCORE);
    score.Destroy();
}

TEST(HUDReadouts, TheStageTextFollowsItsCaption) {
    HUDScene scene;
    XGameHUDStage stage(scene.manager());
    stage.Create();
    stage.SetStage(1, 12);
    stage.SetPos(-310.0f, 524.0f);
    stage.Transform();
    EXPECT_EQ(Shown(*stage.StageText()), u"1-12");
    EXPECT_FLOAT_EQ(stage.LabelSprite()->Pos().y, 521.0f);
    EXPECT_FLOAT_EQ(stage.StageText()->Pos().x, -310.0f + 77.0f + 1.0f);
    // 77 px of caption, a 1 px gap, then four characters of 21 px that overlap by 3 px at three
    // joins: 78 + 84 - 9 = 153 px.
    EXPECT_FLOAT_EQ(stage.GetDisplayWidth(), 77.0f + 1.0f + 4 * 21.0f - 3 * 3.0f);
    stage.Show(false);
    stage.Transform();
    EXPECT_TRUE(QuadHidden(*stage.LabelSprite()));
    stage.Destroy();
}

// The experience reads from the right: next level's number (or MAX, 4 px further right and a
// step of 6 instead of 5), slash, experience, caption; the level readout is placed by its width.
TEST(HUDReadouts, TheExperienceLaysOutFromTheRightWithTheNextLevelOrMax) {
    HUDScene scene;
    XGameHUDExp exp(scene.manager());
    exp.Create();
    exp.SetExp(1234);
    exp.SetNextExp(5000);
    exp.SetPos(276.0f, 524.0f);
    struct Case {
        bool bMax;
    } const cases[] = {{false}, {true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bMax);
        exp.SetNextExpMax(c.bMax);
        exp.Transform();
        EXPECT_EQ(exp.MaxSprite()->Shown(), c.bMax);
        EXPECT_EQ(exp.NextExpNumber()->Shown(), !c.bMax);
        // The left edge of the rightmost item. With MAX it is 276 + 4 - 99 = 181, which puts the
        // slash at 187 and the experience at 187 - 24 + 4 = 167, the slash being 24 px wide with a
        // 4 px overlap.
        const float runX = c.bMax ? 276.0f + 4.0f - 99.0f : 276.0f - exp.NextExpNumber()->GetDisplayWidth();
        const float step = c.bMax ? 6.0f : 5.0f;
        if (c.bMax) {
            EXPECT_FLOAT_EQ(exp.MaxSprite()->Pos().x, 280.0f);
            EXPECT_FLOAT_EQ(exp.MaxSprite()->Pos().y, 519.0f);
        } else {
            EXPECT_FLOAT_EQ(exp.NextExpNumber()->Pos().x, 276.0f);
            EXPECT_FLOAT_EQ(exp.NextExpNumber()->Pos().y, 520.0f);
        }
        EXPECT_FLOAT_EQ(exp.SlashSprite()->Pos().x, runX + step);
        EXPECT_FLOAT_EQ(exp.SlashSprite()->Pos().y, 520.0f);
        const float expX = runX + step - 24.0f + 4.0f;
        EXPECT_FLOAT_EQ(exp.ExpNumber()->Pos().x, expX);
        const float labelX = expX - exp.ExpNumber()->GetDisplayWidth() - 1.0f;
        EXPECT_FLOAT_EQ(exp.LabelSprite()->Pos().x, labelX);
        EXPECT_FLOAT_EQ(exp.LabelSprite()->Pos().y, 521.0f);
        // The width runs from the anchor at 276 to the left edge of the 50 px caption; the 4 px by
        // which MAX sticks out on the right are not counted.
        EXPECT_FLOAT_EQ(exp.GetDisplayWidth(), 276.0f - (labelX - 50.0f));
    }
    // Hidden, nothing of it shows, whatever the flag.
    exp.Show(false);
    // The flag is still set from the last case, so MAX is the part that would show; hiding has to
    // win over it.
    exp.Transform();
    EXPECT_TRUE(QuadHidden(*exp.MaxSprite()));
    EXPECT_TRUE(QuadHidden(*exp.SlashSprite()));
    exp.Destroy();
}
