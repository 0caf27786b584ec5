/*
 * Tests the row of page dots and the wobble shared by bubble sprites and bubble numbers. The dots
 * are placed by Transform from the row's position and the selected index, so each check follows a
 * Transform. The bubbles take their wobble from the scene clock, so w.Step has to advance that
 * clock before their updates, and the expected sine is computed here from the same clock.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "WidgetScene.h"
#include "global/XSpriteLayerNames.h"
#include "support/LogCapture.h"
#include "widgets/XBubbleNumber.h"
#include "widgets/XBubbleSprite.h"
#include "widgets/XPageDots.h"

TEST(PageDots, ACentredRowWithTheBrighterDotOverTheSelection) {
    WidgetScene w;
    XPageDots d(w.manager());
    d.CreatePageDots(5);
    d.SetDrawLayer(700);
    d.SetPos(100, -300);
    // The row takes no scale from the object.
    d.SetScale(3.0f);
    // Dots stand 40 apart, dot i of n at (i - (n - 1) / 2) * 40. Index 3 of 5 gives 40, so with
    // the row at x = 100 the white dot lands at 140.
    d.SetSelIndex(3);
    d.Transform();
    const std::vector<float> offsets = {-80, -40, 0, 40, 80};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(d.BaseDotOffset(i), offsets[static_cast<size_t>(i)]);
        EXPECT_EQ(d.BaseDot(i)->PosFinal(), Vector2(100 + offsets[static_cast<size_t>(i)], -300));
        EXPECT_EQ(d.BaseDot(i)->Scale(), Vector2::one());
        EXPECT_FLOAT_EQ(d.BaseDot(i)->GetAlpha(), XPageDots::BASEDOT_ALPHA);
        EXPECT_EQ(d.BaseDot(i)->GetDrawLayer(), 700);
    }
    EXPECT_EQ(d.WhiteDot()->PosFinal(), Vector2(140, -300));
    EXPECT_FLOAT_EQ(d.WhiteDot()->GetAlpha(), XPageDots::WHITEDOT_ALPHA);
    EXPECT_EQ(d.WhiteDot()->GetDrawLayer(), 701);
    EXPECT_EQ(d.WhiteDot()->SpriteLayer(), &w.layer(XSpriteLayerNames::HUDGAME));

    // An even count straddles the centre.
    XPageDots four(w.manager());
    four.CreatePageDots(4);
    // (0 - 1.5) * 40 = -60: no dot stands at the centre itself.
    EXPECT_FLOAT_EQ(four.BaseDotOffset(0), -60.0f);
    EXPECT_FLOAT_EQ(four.BaseDotOffset(3), 60.0f);
    four.Destroy();
    d.Destroy();
    EXPECT_EQ(w.layer(XSpriteLayerNames::HUDGAME).QuadCount(), 0u);
}

TEST(PageDots, ASelectionOutsideTheRowIsShownAtTheNearestDotAndReportedOnce) {
    WidgetScene w;
    LogCapture log;
    XPageDots d(w.manager());
    d.CreatePageDots(3);
    // Of three dots, 7 falls back to index 2 at 40 and -2 to index 0 at -40.
    for (int sel : {7, -2}) {
        d.SetSelIndex(sel);
        d.Transform();
        EXPECT_EQ(d.WhiteDot()->PosFinal().x, sel > 0 ? 40.0f : -40.0f);
    }
    // The second bad index adds no line, so the report is made once per row and not once per
    // value. It comes from Transform, not from the setter.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0], "[ERROR] XPageDots.Transform: page 7 of 3 dots, shown at the nearest dot");
    d.Destroy();
}

TEST(Bubble, SpriteAndNumberWobbleInStepWithTheSceneClock) {
    WidgetScene w;
    XBubbleSprite sprite(w.manager());
    sprite.Create(XSpriteLayerNames::HUDGAME);
    sprite.SetScale(2.0f);
    XBubbleNumber number(w.manager());
    number.Create(XSpriteLayerNames::HUDGAME, std::string_view("0123456789"), {0, 0}, {32, 400}, {1, 10});
    for (int frame = 1; frame <= 50; ++frame) {
        w.Step(std::nullopt);
        sprite.Update(WidgetScene::kDt);
        number.Update(WidgetScene::kDt);
        const double s = std::sin(2.0 * std::numbers::pi * w.manager()->SceneTime() / 0.75);
        // The period is 0.75 s. Height swings by 6 % against the 3 % of the width and the opposite
        // way, so the bubble flattens as it widens. ASSERT stops at the first frame that drifts.
        ASSERT_NEAR(sprite.ScaleOffset().x, 1.0 + 0.03 * s, 1e-5) << frame;
        ASSERT_NEAR(sprite.ScaleOffset().y, 1.0 - 0.06 * s, 1e-5) << frame;
        ASSERT_EQ(number.ScaleOffset(), sprite.ScaleOffset()) << frame;
    }
    // A quarter period in: widest and flattest.
    EXPECT_NEAR(XBubbleSprite::WobbleScaleOffset(0.1875f).x, 1.03f, 1e-6f);
    // 0.1875 is 0.75 / 4, where the sine is 1, so the height is 1 - 0.06.
    EXPECT_NEAR(XBubbleSprite::WobbleScaleOffset(0.1875f).y, 0.94f, 1e-6f);
    EXPECT_EQ(sprite.Scale(), Vector2(2, 2));

    // Hidden, each keeps its last offset until shown and updated again.
    const Vector2 kept = sprite.ScaleOffset();
    sprite.Show(false);
    number.Show(false);
    // The scene clock runs on while both are hidden, so the first update after Show picks up the
    // current phase and not the one that was kept.
    for (int i = 0; i < 10; ++i) {
        w.Step(std::nullopt);
        sprite.Update(WidgetScene::kDt);
        number.Update(WidgetScene::kDt);
    }
    EXPECT_EQ(sprite.ScaleOffset(), kept);
    EXPECT_EQ(number.ScaleOffset(), kept);
    sprite.Show(true);
    sprite.Update(WidgetScene::kDt);
    EXPECT_NE(sprite.ScaleOffset(), kept);
    number.Destroy();
    sprite.Destroy();
}
