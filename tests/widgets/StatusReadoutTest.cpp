/*
 * Builds the level, experience, rang and progress bar widgets in a WidgetScene and checks where
 * their parts land. Each test follows the same path: Create, set values and position, Transform,
 * then read the sprites and numbers. Update comes before Transform where a value moves over time.
 * Expected positions are worked out from the widths of the parts, so a changed width or gap shifts
 * everything to the right of it. Widgets are destroyed while the scene that holds their sprite
 * layers still exists.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "WidgetScene.h"
#include "global/XSpriteLayerNames.h"
#include "widgets/XHUDProgressBar.h"
#include "widgets/XHUDStatusExp.h"
#include "widgets/XHUDStatusLevel.h"
#include "widgets/XHUDStatusRangCount.h"

namespace {
using HALIGN = JScreenObj::HALIGN;
// The advance of n large digits (width 21, gap -3) and of n small ones (17, -3).
float LargeDigits(int n) { return 21.0f * n + -3.0f * (n - 1); }
// There is one gap fewer than there are digits, so five small digits take 17 * 5 - 3 * 4 = 73.
float SmallDigits(int n) { return 17.0f * n + -3.0f * (n - 1); }
}  // namespace

TEST(StatusLevel, CaptionThenTheDigitsTouchingIt) {
    WidgetScene w;
    XHUDStatusLevel level(w.manager());
    level.Create();
    level.SetDrawLayer(100);
    level.SetLevel(10);
    level.SetPos(-200, 50);
    // The widths and positions below are read after this call, which lays the parts out from the
    // values set so far.
    level.Transform();
    EXPECT_EQ(level.LevelNumber()->GetNumDigits(), 2);
    EXPECT_FLOAT_EQ(level.LevelNumber()->GetDisplayWidth(), LargeDigits(2));
    EXPECT_FLOAT_EQ(level.GetDisplayWidth(), 73.0f + LargeDigits(2));
    EXPECT_EQ(level.LabelSprite()->PosFinal(), Vector2(-200, 47));
    // The number starts where the 73 wide caption ends: -200 + 73 = -127.
    EXPECT_FLOAT_EQ(level.LevelNumber()->GetDisplayPosX0(), -127.0f);
    EXPECT_TRUE(SameRgb(QuadColor(*level.LabelSprite()), XGlobal::COLOR_HUD));
    EXPECT_EQ(level.LabelSprite()->GetDrawLayer(), 100);
    // The number is given the draw layer as an offset, where the label sprite has it as its own
    // layer.
    EXPECT_EQ(level.LevelNumber()->GetDrawLayerOffset(), 100);

    // One digit, no leading zero.
    level.SetLevel(3);
    level.Transform();
    EXPECT_FLOAT_EQ(level.GetDisplayWidth(), 73.0f + LargeDigits(1));

    level.Show(false);
    EXPECT_TRUE(QuadHidden(*level.LabelSprite()));
    level.Destroy();
    // Destroy has to hand back every quad the widget put on this layer.
    EXPECT_EQ(w.layer(XSpriteLayerNames::HUDGAME).QuadCount(), 0u);
}

TEST(StatusExp, TheNextLevelPartBySwitches) {
    // The first two flags are the switches set on the widget; the others say which parts must then
    // be visible.
    struct Case {
        const char* name;
        bool bShowNext, bMax;
        bool slash, next, max;
        float width;
    };
    // Label 50 + 1, experience 12345, then the next-level part.
    const float base = 51.0f + LargeDigits(5);
    // base is 51 + 93 = 144. With the next number the width is 144 - 4 + 24 - 5 + 73 = 232, and
    // with MAX it is 144 - 4 + 24 - 6 + 99 = 257. The last row shows that the MAX switch has no
    // effect while the next-level part is off.
    const std::vector<Case> cases = {
        {"next number", true, false, true, true, false, base - 4 + 24 - 5 + SmallDigits(5)},
        {"MAX", true, true, true, false, true, base - 4 + 24 - 6 + 99},
        {"exp only", false, false, false, false, false, base},
        {"exp only, MAX set", false, true, false, false, false, base},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WidgetScene w;
        XHUDStatusExp exp(w.manager());
        exp.Create();
        exp.SetExp(12345);
        exp.SetNextExp(20000);
        exp.ShowNextExp(c.bShowNext);
        exp.SetNextExpMax(c.bMax);
        exp.SetPos(-100, 0);
        exp.Show(true);
        exp.Transform();
        EXPECT_FLOAT_EQ(exp.GetDisplayWidth(), c.width);
        EXPECT_FALSE(QuadHidden(*exp.LabelSprite()));
        EXPECT_EQ(exp.ExpNumber()->Shown(), true);
        EXPECT_EQ(!QuadHidden(*exp.SlashSprite()), c.slash);
        EXPECT_EQ(exp.NextExpNumber()->Shown(), c.next);
        EXPECT_EQ(!QuadHidden(*exp.MaxSprite()), c.max);
        EXPECT_EQ(exp.LabelSprite()->PosFinal(), Vector2(-100, -3));
        EXPECT_FLOAT_EQ(exp.ExpNumber()->GetDisplayPosX0(), -49.0f);
        // With the widget at x = -100 the slash starts at 144 - 100 - 4 = 40. It is 24 wide, and
        // what follows overlaps it: MAX by 6, so at 58, and the number by 5, so at 59.
        if (c.slash) {
            EXPECT_EQ(exp.SlashSprite()->PosFinal(), Vector2(base - 104, -4));
        }
        if (c.max) {
            EXPECT_EQ(exp.MaxSprite()->PosFinal(), Vector2(base - 104 + 18, -5));
        }
        if (c.next) {
            EXPECT_FLOAT_EQ(exp.NextExpNumber()->GetDisplayPosX0(), base - 104 + 19);
        }

        // Hiding hides every part, and showing again brings back only the switched-on ones.
        exp.Show(false);
        EXPECT_TRUE(QuadHidden(*exp.LabelSprite()));
        EXPECT_TRUE(QuadHidden(*exp.SlashSprite()));
        EXPECT_FALSE(exp.NextExpNumber()->Shown());
        exp.Show(true);
        EXPECT_EQ(!QuadHidden(*exp.MaxSprite()), c.max);
        EXPECT_EQ(exp.NextExpNumber()->Shown(), c.next);
        exp.Destroy();
    }
}

TEST(StatusExp, NineRollingPlacesThatOwnersSetAtOnce) {
    WidgetScene w;
    XHUDStatusExp exp(w.manager());
    exp.Create();
    EXPECT_EQ(exp.ExpNumber()->GetNumDigits(), 9);
    EXPECT_EQ(exp.NextExpNumber()->GetNumDigits(), 9);
    exp.SetExp(XGlobal::MAX_EXP);
    // A single frame is enough for the full value to show, although the places can roll.
    exp.Update(WidgetScene::kDt);
    exp.Transform();
    EXPECT_EQ(exp.ExpNumber()->GetNumber(), XGlobal::MAX_EXP);
    // Nine places are always there, but the width counts only the digits in use: 165 here, and 93
    // for the 12345 of the test above.
    EXPECT_FLOAT_EQ(exp.ExpNumber()->GetDisplayWidth(), LargeDigits(9));
    exp.Destroy();
}

TEST(StatusRangCount, LitIconsFanFromTheWidgetByAlignment) {
    struct Case {
        HALIGN align;
        float sign;
    };
    // CENTER expects the same positions as LEFT; only RIGHT turns the fan round.
    for (const Case& c : {Case{HALIGN::LEFT, 1}, Case{HALIGN::CENTER, 1}, Case{HALIGN::RIGHT, -1}}) {
        SCOPED_TRACE(static_cast<int>(c.align));
        WidgetScene w;
        XHUDStatusRangCount rangs(w.manager());
        rangs.Create();
        rangs.SetAlignH(c.align);
        rangs.SetNumRangs(3);
        rangs.SetDrawLayer(120);
        rangs.SetPos(50, 10);
        rangs.Transform();
        for (int i = 0; i < XHUDStatusRangCount::MAX_RANGS; ++i) {
            SCOPED_TRACE(i);
            const JSprite& icon = *rangs.Icon(i);
            // The first icon sits 7 from the widget and each further one 14 beyond it: 57, 71, 85
            // to the right, or 43, 29, 15 to the left.
            EXPECT_EQ(icon.PosFinal(), Vector2(50 + c.sign * (7.0f + 14.0f * i), 10));
            // Icons beyond the count are still placed and merely fully transparent, which is why
            // the loop runs to MAX_RANGS.
            EXPECT_FLOAT_EQ(icon.GetAlpha(), i < 3 ? 1.0f : 0.0f);
            EXPECT_FLOAT_EQ(icon.Rot(), 270.0f);
            EXPECT_EQ(icon.GetDrawLayer(), 120);
            EXPECT_EQ(icon.GetSize(), Vector2(48, 32));
        }
        rangs.Destroy();
        EXPECT_EQ(w.layer(XSpriteLayerNames::HUDGAME).QuadCount(), 0u);
    }
}

TEST(ProgressBar, FillsAtOnceAndDrainsSmoothly) {
    WidgetScene w;
    XHUDProgressBar bar(w.manager());
    bar.Create();
    bar.SetDrawLayer(40);
    bar.SetPos(20, -100);
    const JSprite& fill = *bar.BarSprite();
    EXPECT_EQ(fill.GetDrawLayer(), 41);
    EXPECT_EQ(fill.SpriteLayer(), &w.layer(XSpriteLayerNames::HUDTITLE));
    // Update moves the current rate and Transform then carries it to the sprites, so the order
    // matters.
    auto frame = [&] {
        bar.Update(WidgetScene::kDt);
        bar.Transform();
    };
    frame();
    EXPECT_FLOAT_EQ(fill.GetAlpha(), 0.0f);

    bar.SetProgressRate(0.6f);
    frame();
    EXPECT_FLOAT_EQ(bar.CurrentProgressRate(), 0.6f);
    // 0.6 of the full 213.6 is 128.16. The expected x on the next line is half the full width left
    // of the widget and does not contain the rate, so the left end stays put while the bar grows.
    EXPECT_NEAR(fill.GetSize().x, 0.6f * 213.6f, 1e-3f);
    EXPECT_NEAR(fill.PosFinal().x, 20 - 106.8f, 1e-3f);
    EXPECT_FLOAT_EQ(fill.GetAlpha(), 1.0f);
    EXPECT_EQ(bar.FrameSprite()->PosFinal(), Vector2(20, -100));

    bar.SetProgressRate(0.0f);
    float last = bar.CurrentProgressRate();
    int frames = 0;
    // The limit of 60 ends the loop even if the rate only creeps towards zero. Had the rate
    // dropped at once, the loop would not run and the check for more than 5 frames would fail.
    while (bar.CurrentProgressRate() > 0.0f && frames < 60) {
        frame();
        ++frames;
        EXPECT_LT(bar.CurrentProgressRate(), last);
        last = bar.CurrentProgressRate();
    }
    // A fraction of a second, not at once.
    EXPECT_GT(frames, 5);
    EXPECT_LT(frames, 30);
    // An empty bar is hidden through its alpha.
    EXPECT_FLOAT_EQ(fill.GetAlpha(), 0.0f);
    bar.Destroy();
}

TEST(ProgressBar, RatesOutsideZeroToOneAreClamped) {
    WidgetScene w;
    XHUDProgressBar bar(w.manager());
    bar.Create();
    struct Case {
        float rate, target;
    };
    // NaN fails every comparison, so an ordinary clamp may let it through; it has to end as 0.
    // Infinity counts as any other rate above 1.
    for (const Case& c : {Case{1.5f, 1.0f}, Case{-0.5f, 0.0f}, Case{std::numeric_limits<float>::quiet_NaN(), 0.0f},
                          Case{std::numeric_limits<float>::infinity(), 1.0f}}) {
        bar.SetProgressRate(c.rate);
        EXPECT_EQ(bar.TargetProgressRate(), c.target) << c.rate;
    }
    bar.SetProgressRate(1.5f);
    // A rising rate is taken over in one frame, so the bar is full after a single Update.
    bar.Update(WidgetScene::kDt);
    bar.Transform();
    EXPECT_NEAR(bar.BarSprite()->GetSize().x, 213.6f, 1e-3f);
    bar.Destroy();
}
