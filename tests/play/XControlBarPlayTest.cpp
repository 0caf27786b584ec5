/*
 * Drives the touch strip inside a running game: touches go into the fixture, frames are stepped,
 * and the strip's position, tint, drag, tap and pattern offset are read back. An input shows in
 * these values only after the next Step. The strip ignores touches until the hero flies normally,
 * so the drag, tap and scroll tests wait for that first. Tint, drag and tap share one limit, a
 * touch height of 40.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "HeroPlaySupport.h"

namespace {

// Samples the first and last segments and the three frame sprites. Alpha is compared with
// CONTROLBAR_ALPHA, so an alpha carried by the tint plays no part.
void ExpectTint(const XControlBar& bar, Color tint, const char* what) {
    const JSprite* sprites[] = {bar.SpriteBars().front().get(), bar.SpriteBars().back().get(), &bar.SpriteFrameC(),
                                &bar.SpriteFrameL(), &bar.SpriteFrameR()};
    for (const JSprite* s : sprites) {
        const Color c = s->GetColor();
        EXPECT_NEAR(c.r, tint.r, 1e-6f) << what;
        EXPECT_NEAR(c.g, tint.g, 1e-6f) << what;
        EXPECT_NEAR(c.b, tint.b, 1e-6f) << what;
        EXPECT_FLOAT_EQ(s->GetAlpha(), XControlBar::CONTROLBAR_ALPHA) << what;
    }
}

}  // namespace

TEST(XControlBarPlay, StripSitsAtItsHeightForEveryScreenHeight) {
    struct Case {
        int screenHeight;
        float y;
    };
    // With the bottom edge at minus half the screen height, the strip sits 32, 41 and 52 above it,
    // so the margin grows with the height and is not a fixed distance.
    for (const Case c : {Case{960, -448.0f}, Case{1040, -479.0f}, Case{1136, -516.0f}}) {
        PlayOptions options;
        options.screenHeight = c.screenHeight;
        PlayFixture f(options);
        const XControlBar& bar = Bar(f);
        EXPECT_FLOAT_EQ(bar.BarPosY(), c.y) << c.screenHeight;
        ASSERT_EQ(bar.SpriteBars().size(), 8u);
        // Eight segments edge to edge from -288.5 to 288.5, framed across the whole width.
        EXPECT_FLOAT_EQ(bar.SpriteBars().front()->PosFinal().x, -252.4375f);
        // Eight segments over 577 pixels are 72.125 wide each, so the outer centres lie half a
        // segment, 36.0625, inside 288.5.
        EXPECT_FLOAT_EQ(bar.SpriteBars().back()->PosFinal().x, 252.4375f);
        for (const auto& s : bar.SpriteBars()) EXPECT_FLOAT_EQ(s->PosFinal().y, c.y);
        EXPECT_FLOAT_EQ(bar.SpriteFrameL().PosFinal().x, -256.0f);
        EXPECT_EQ(bar.SpriteFrameL().AlignH(), JScreenObj::HALIGN::RIGHT);
        EXPECT_FLOAT_EQ(bar.SpriteFrameR().PosFinal().x, 256.0f);
        EXPECT_EQ(bar.SpriteFrameR().AlignH(), JScreenObj::HALIGN::LEFT);
        // This is 512 / 577: eight pattern periods of 64 spread over the strip's 577 pixels.
        EXPECT_FLOAT_EQ(bar.BarPosScaling(), 0.88734835f);
    }
    // The int part is truncated toward zero before the bottom edge is added (flooring would give -445).
    EXPECT_FLOAT_EQ(XControlBar::BarPosYFor(950.0f, -475.0f), -444.0f);
}

TEST(XControlBarPlay, TintFollowsTouchAndBoomerangInHandAndStaysGreyWhileDisabled) {
    PlayFixture f;
    // Before the hero flies normally the strip is disabled: grey even when touched.
    f.StepUntilState(XGameManager::PLAY);
    f.TouchDown(Vector2(0.0f, -450.0f));
    f.Step(2);
    ASSERT_EQ(Hero(f).State(), XMainChara::START);
    ExpectTint(Bar(f), XControlBar::TINT_DISABLED, "disabled, touched");
    EXPECT_EQ(Bar(f).DragDistance(), 0.0f);
    // The touch is already held from the earlier frames, so on an enabled strip this move would
    // count as a drag of 40.
    f.TouchMove(Vector2(40.0f, -450.0f));
    f.Step();
    EXPECT_EQ(Bar(f).DragDistance(), 0.0f) << "no drag while disabled";
    f.TouchUp(Vector2(40.0f, -450.0f));
    f.Step();
    EXPECT_FALSE(Bar(f).TapDetected());

    ASSERT_TRUE(StepUntilHeroNormal(f));
    ExpectTint(Bar(f), XControlBar::TINT_IDLE_ARMED, "untouched, armed");
    f.TouchDown(Vector2(0.0f, -450.0f));
    f.Step();
    ExpectTint(Bar(f), XControlBar::TINT_TOUCHED_ARMED, "touched, armed");
    // A touch above 40 does not count as touching the strip (the screen-pixel round trip of the
    // fixture leaves 40 itself a hair below).
    f.TouchMove(Vector2(0.0f, 39.5f));
    f.Step();
    ExpectTint(Bar(f), XControlBar::TINT_TOUCHED_ARMED, "touch at 39.5");
    f.TouchMove(Vector2(0.0f, 40.5f));
    f.Step();
    ExpectTint(Bar(f), XControlBar::TINT_IDLE_ARMED, "touch at 40.5");
    // Releasing above 40 keeps this touch from ending as a tap, which would throw a boomerang
    // before the two counted throws below.
    f.TouchUp(Vector2(0.0f, 40.5f));
    f.Step();

    // Both owned boomerangs in the air: nothing in hand.
    TapStrip(f);
    TapStrip(f);
    ASSERT_FALSE(Rangs(f).IsBoomerangAvailable());
    f.Step();  // the strip tints itself before the hero throws in a frame
    ExpectTint(Bar(f), XControlBar::TINT_IDLE_EMPTY, "untouched, empty");
    f.TouchDown(Vector2(0.0f, -450.0f));
    f.Step();
    ExpectTint(Bar(f), XControlBar::TINT_TOUCHED_EMPTY, "touched, empty");
}

TEST(XControlBarPlay, DragStartsOnTheSecondFrameOfATouchAndCountsOnlyBelow40) {
    PlayFixture f;
    ASSERT_TRUE(StepUntilHeroNormal(f));
    f.TouchDown(Vector2(10.0f, -450.0f));
    f.Step();
    EXPECT_EQ(Bar(f).DragDistance(), 0.0f) << "the first frame of a touch never drags";
    const float x0 = Hero(f).Pos().x;
    f.TouchMove(Vector2(30.0f, -450.0f));
    f.Step();
    EXPECT_NEAR(Bar(f).DragDistance(), 20.0f, 1e-3f);
    EXPECT_NEAR(Hero(f).Pos().x - x0, 20.0f * XMainChara::CONTROL_SENSITIVITY, 1e-3f);
    // Leaves the strip vertically in a frame of its own, so that the sideways move of 30 that
    // follows lies wholly above the limit.
    f.TouchMove(Vector2(30.0f, 100.0f));
    f.Step();
    f.TouchMove(Vector2(60.0f, 100.0f));
    f.Step();
    EXPECT_EQ(Bar(f).DragDistance(), 0.0f) << "above the strip";
}

TEST(XControlBarPlay, TapCountsOnlyWhenItEndsBelow40) {
    struct Case {
        float startY, endY;
        bool bTap;
    };
    // Only the end decides: the last case starts above the strip at 60 and still counts, while the
    // third starts inside and is lost.
    for (const Case c : {Case{-450.0f, -440.0f, true}, Case{20.0f, 39.0f, true}, Case{20.0f, 60.0f, false},
                         Case{60.0f, 20.0f, true}}) {
        PlayFixture f;
        ASSERT_TRUE(StepUntilHeroNormal(f));
        // The tap ends where the touch was last held.
        f.TouchDown(Vector2(0.0f, c.startY));
        f.Step();
        f.TouchMove(Vector2(0.0f, c.endY));
        f.Step();
        f.TouchUp(Vector2(0.0f, c.endY));
        f.Step();
        EXPECT_EQ(Bar(f).TapDetected(), c.bTap) << c.startY << " to " << c.endY;
        // The throw happens in the same frame in which the tap is detected.
        EXPECT_EQ(Rang(f, 0).State(), c.bTap ? XBoomerang::THROW : XBoomerang::HOLD) << c.startY << " to " << c.endY;
        f.Step();
        EXPECT_FALSE(Bar(f).TapDetected()) << "a tap is seen in one frame only";
    }
}

TEST(XControlBarPlay, PatternScrollsOnePeriodFor72Point125PixelsOfDrag) {
    PlayFixture f;
    ASSERT_TRUE(StepUntilHeroNormal(f));
    f.TouchDown(Vector2(-200.0f, -450.0f));
    f.Step();
    // Taken after the touch's first frame, which never drags, so the whole travel below is
    // measured from here.
    const float start = Bar(f).BarUVOffset();
    // 72.125 px in steps that do not divide the period.
    const float steps[] = {10.0f, 17.5f, 30.0f, 14.625f};
    float x = -200.0f;
    float dragged = 0.0f;
    for (float d : steps) {
        x += d;
        f.TouchMove(Vector2(x, -450.0f));
        f.Step();
        dragged += Bar(f).DragDistance();
        const float offset = Bar(f).BarUVOffset();
        EXPECT_GE(offset, 0.0f);
        EXPECT_LT(offset, XControlBar::BAR_UV_PERIOD);
        EXPECT_FLOAT_EQ(Bar(f).SpriteBars()[3]->UVOffset().x, offset);
    }
    // Confirms that the strip counted the full travel before the offset is judged; a lost step
    // would otherwise look like a scaling error.
    ASSERT_NEAR(dragged, 72.125f, 1e-3f);
    // The offset wraps, so the distance is taken the shorter way round: with a period of 64, a
    // start of 0 and an end of 63.999 differ by 63.999 directly but by only 0.001 across the wrap.
    const float diff = std::fabs(Bar(f).BarUVOffset() - start);
    EXPECT_LT(std::fmin(diff, XControlBar::BAR_UV_PERIOD - diff), 2e-3f) << "one full period";
    // Half the distance is half a period (the pattern follows the finger pixel for pixel).
    x -= 72.125f / 2.0f;
    f.TouchMove(Vector2(x, -450.0f));
    f.Step();
    // The finger went back 36.0625 pixels, which is 32 units of pattern. Wrapped into one period,
    // -32 and +32 both read as 32, so this checks the distance and not the direction.
    const float half = JTools::NormalizeF(Bar(f).BarUVOffset() - start, 0.0f, 64.0f);
    EXPECT_NEAR(half, 32.0f, 2e-3f);
}
