/*
 * Tests the pop-in sprites through the new-record label and the trophy. Once started, a sprite
 * grows to twice its own scale in 0.36 s while it fades in, then shrinks back to that scale and is
 * DONE at 0.6 s. The pop has its own clock, StateTime, while LocalTime runs with the updates from
 * creation on and drives the label's flashing and the trophy's rocking whether or not a pop has
 * started. The tests call Update directly, with the time step as the only input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "WidgetScene.h"
#include "global/XSpriteLayerNames.h"
#include "widgets/XPopInNewRecord.h"
#include "widgets/XPopInTrophy.h"

namespace {
// That many frames of 1/60 s.
template <class T>
void RunFrames(T& sprite, int frames) {
    // The scene is not stepped here, so its clock stands still and only the sprite's own time
    // moves on.
    for (int i = 0; i < frames; ++i) sprite.Update(WidgetScene::kDt);
}
}  // namespace

TEST(PopIn, GrowsToTwiceItsSizeAndSettles) {
    // The scale is a factor on the sprite's own scale. At 0.18 s half the growing time is over, 1
    // - 0.5 * 0.5 = 0.75, which gives scale 2 * 0.75 = 1.5. At 0.48 s half the settling time is
    // over, and 2 - 0.5 * 0.5 = 1.75.
    struct Case {
        float t;
        float scale, alpha;
        XPopInSprite::STATE state;
    };
    // a = 0.3: half the growth, fast at first; a = 0.8: half the settling, slow at first.
    const std::vector<Case> cases = {
        {0.0f, 0.0f, 0.0f, XPopInSprite::FADEIN},   {0.18f, 1.5f, 0.75f, XPopInSprite::FADEIN},
        {0.36f, 2.0f, 1.0f, XPopInSprite::FADEIN},  {0.48f, 1.75f, 1.0f, XPopInSprite::FADEIN},
        {0.6f, 1.0f, 1.0f, XPopInSprite::DONE},     {2.0f, 1.0f, 1.0f, XPopInSprite::DONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        WidgetScene w;
        XPopInNewRecord label(w.manager());
        label.Create();
        EXPECT_FALSE(label.IsStarted());
        // Uneven on purpose, to show that the pop multiplies each axis and does not overwrite it.
        label.SetScale(2.0f, 0.5f);
        // Idle, it stays invisible and keeps its scale.
        RunFrames(label, 10);
        EXPECT_FLOAT_EQ(label.GetAlpha(), 0.0f);
        EXPECT_EQ(label.Scale(), Vector2(2.0f, 0.5f));

        label.Start();
        EXPECT_TRUE(label.IsStarted());
        // One step covers the whole time, so a step of 2 s, far past the end, must still land
        // exactly on the settled state.
        label.Update(c.t);
        EXPECT_NEAR(label.Scale().x, 2.0f * c.scale, 1e-5f);
        EXPECT_NEAR(label.Scale().y, 0.5f * c.scale, 1e-5f);
        EXPECT_NEAR(label.GetAlpha(), c.alpha, 1e-5f);
        EXPECT_EQ(label.State(), c.state);
        label.Destroy();
    }
    // In frames: done within 37 frames, and settled exactly.
    WidgetScene w;
    XPopInTrophy trophy(w.manager());
    trophy.Create();
    trophy.Start();
    // 35 frames are 0.583 s and 37 are 0.617 s. Frame 36 falls right on 0.6 s, where rounding
    // decides, so it is left unchecked.
    RunFrames(trophy, 35);
    EXPECT_EQ(trophy.State(), XPopInSprite::FADEIN);
    RunFrames(trophy, 2);
    EXPECT_EQ(trophy.State(), XPopInSprite::DONE);
    EXPECT_EQ(trophy.Scale(), Vector2::one());
    trophy.Destroy();
}

TEST(PopIn, StartIsIgnoredWhilePoppingAndPopsAgainWhenDone) {
    WidgetScene w;
    XPopInTrophy trophy(w.manager());
    trophy.Create();
    trophy.Start();
    // 12 frames are 0.2 s, in the middle of the growing.
    RunFrames(trophy, 12);
    const float midway = trophy.StateTime();
    trophy.Start();
    EXPECT_FLOAT_EQ(trophy.StateTime(), midway);
    // Had the second Start taken the scale of that moment as the original, the sprite would settle
    // at the wrong size.
    EXPECT_EQ(trophy.OriginalScale(), Vector2::one());
    RunFrames(trophy, 30);
    ASSERT_EQ(trophy.State(), XPopInSprite::DONE);

    trophy.Start();
    EXPECT_EQ(trophy.State(), XPopInSprite::FADEIN);
    trophy.Update(WidgetScene::kDt);
    // One frame is 0.046 of the growing time, which gives an alpha of about 0.09 and a scale of
    // about 0.18.
    EXPECT_LT(trophy.Scale().x, 0.2f);
    EXPECT_LT(trophy.GetAlpha(), 0.2f);
    trophy.Destroy();
}

// A result overlay started again while its label is still popping re-arms the label: it must
// settle to its own size at the next pop, not to the size it was caught at.
TEST(PopIn, RearmedMidPopItSettlesToItsOwnScale) {
    WidgetScene w;
    XPopInNewRecord label(w.manager());
    label.Create();
    label.SetScale(1.5f);
    label.Start();
    RunFrames(label, 20);
    // After 20 frames, 0.333 s, the scale is about 2.98, nearly twice its own 1.5.
    ASSERT_GT(label.Scale().x, 2.0f);
    label.Rearm();
    EXPECT_FALSE(label.IsStarted());
    EXPECT_FLOAT_EQ(label.GetAlpha(), 0.0f);
    label.Start();
    RunFrames(label, 40);
    EXPECT_EQ(label.State(), XPopInSprite::DONE);
    EXPECT_EQ(label.Scale(), Vector2(1.5f, 1.5f));
    label.Destroy();
}

TEST(PopIn, HiddenItWaits) {
    WidgetScene w;
    XPopInNewRecord label(w.manager());
    label.Create();
    label.Show(false);
    // The start is accepted while hidden, but the updates count no time, so neither the pop nor
    // the local clock moves during the 20 frames.
    label.Start();
    RunFrames(label, 20);
    EXPECT_EQ(label.State(), XPopInSprite::FADEIN);
    EXPECT_FLOAT_EQ(label.GetAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(label.LocalTime(), 0.0f);
    label.Destroy();
}

TEST(PopInNewRecord, FlashesEveryQuarterSecondFromCreation) {
    WidgetScene w;
    XPopInNewRecord label(w.manager());
    label.Create();
    EXPECT_EQ(label.SpriteLayer(), &w.layer(XSpriteLayerNames::HUDGAME));
    EXPECT_EQ(label.GetDrawLayer(), XPopInSprite::POPIN_DRAW_LAYER);
    EXPECT_EQ(label.GetSize(), Vector2(169, 32));
    EXPECT_TRUE(SameRgb(QuadColor(label), XGlobal::COLOR_YELLOW));
    // Never started: the beat runs anyway, and a start does not reset it.
    struct Step {
        float dt;
        bool bDark;
    };
    // The steps add up to 0.2, 0.3, 0.45, 0.55, 0.8 and 1.05 s. Counted in quarters these fall in
    // 0, 1, 1, 2, 3 and 4, and the odd ones are dark.
    for (const Step& s : {Step{0.2f, false}, Step{0.1f, true}, Step{0.15f, true}, Step{0.1f, false},
                          Step{0.25f, true}, Step{0.25f, false}}) {
        // True before the last two steps, so those are flashed with a pop under way.
        if (label.LocalTime() > 0.5f) label.Start();
        label.Update(s.dt);
        EXPECT_TRUE(SameRgb(QuadColor(label), s.bDark ? XGlobal::COLOR_YELLOW_DARK : XGlobal::COLOR_YELLOW))
            << label.LocalTime();
    }
    // The colour leaves the pop's alpha alone.
    EXPECT_FLOAT_EQ(label.GetAlpha(), QuadColor(label).a);
    label.Destroy();
}

TEST(PopInTrophy, RocksEightDegreesEachWayEveryOneAndAHalfSeconds) {
    WidgetScene w;
    XPopInTrophy trophy(w.manager());
    trophy.Create();
    EXPECT_EQ(trophy.GetSize(), Vector2(144, 112));
    EXPECT_EQ(trophy.GetDrawLayer(), XPopInSprite::POPIN_DRAW_LAYER);
    float lowest = 0, highest = 0;
    // 180 frames are 3 s, two full swings. The trophy was never started, so the rocking does not
    // depend on the pop.
    for (int i = 1; i <= 180; ++i) {
        trophy.Update(WidgetScene::kDt);
        // Rotations are kept in [0, 360).
        const float deg = trophy.Rot() > 180.0f ? trophy.Rot() - 360.0f : trophy.Rot();
        ASSERT_NEAR(deg, 8.0f * std::sin(2.0f * std::numbers::pi_v<float> * trophy.LocalTime() / 1.5f), 1e-3f);
        lowest = std::min(lowest, deg);
        highest = std::max(highest, deg);
    }
    // The peaks, the first at 0.375 s, fall halfway between two frames, so the largest angle seen
    // is about 7.995 and needs this tolerance.
    EXPECT_NEAR(highest, 8.0f, 1e-2f);
    EXPECT_NEAR(lowest, -8.0f, 1e-2f);
    trophy.Destroy();
}
