/*
 * Runs the screen fader through fade-in, fade-out, replacement and teardown, and watches what a
 * player would notice: the cover's alpha, the two layers being switched on or off, and whether
 * touches get through. StartFadeIn or StartFadeOut sets the first state at once, and repeated
 * Update calls carry the fader through its delay, the moving cover and a short wait until IsDone.
 * The fader needs its two layers in the scene before Create, which the fixture sees to.
 */
#include <gtest/gtest.h>

#include <optional>

#include "framework/JInput.h"
#include "game/XFadeManager.h"
#include "game/XGameLayers.h"
#include "support/SpriteTestScene.h"

namespace {
constexpr float FRAME = 1.0f / 60.0f;

// A scene with the fader's two layers and a fader on it. The fader is shared by every scene, so
// it is tested on a plain scene manager.
class FadeTest : public ::testing::Test {
protected:
    // The fader member is already constructed when this body runs, but it gets its sprites only in
    // Create, so the layers have to be added first. Declaring scene before fader matters too, as
    // the fader is built from the scene's manager.
    FadeTest() {
        scene.AddLayer(XGameLayers::SCREENFADE, 16, 16);
        scene.AddLayer(XGameLayers::HOURGLASS, 128, 128);
        fader.Create();
    }
    bool LayerOn(const char* name) { return scene.host().scene().Find(name)->rendererEnabled; }
    bool CoverOn() { return LayerOn(XGameLayers::SCREENFADE); }
    bool HourGlassOn() { return LayerOn(XGameLayers::HOURGLASS); }
    // Whether a held touch reaches the scene's input reader.
    bool InputOn() {
        // The mouse stays held down in the host after this call. The reader has to be updated
        // before it is asked, or it would answer from the previous frame.
        scene.host().input().SetMouse({320.0f, 100.0f}, true);
        scene.manager()->Input()->Update(FRAME);
        return scene.manager()->Input()->Touched(0);
    }
    float CoverAlpha() { return fader.Cover()->GetAlpha(); }

    SpriteTestScene scene;
    XFadeManager fader{scene.manager()};
};
}  // namespace

TEST_F(FadeTest, CreateLeavesBothLayersOffAndNoFadeStarted) {
    EXPECT_TRUE(fader.IsNone());
    EXPECT_FALSE(CoverOn());
    EXPECT_FALSE(HourGlassOn());
    ASSERT_NE(fader.Cover(), nullptr);
    EXPECT_EQ(fader.Cover()->GetSize(), scene.manager()->ViewportSize()) << "one cell covering the viewport";
    EXPECT_EQ(fader.Cover()->GetColor(), Color(0.0f, 0.0f, 0.0f, 1.0f));
}

// The Game scene's fade-in: covered with the hourglass until the delay ends, cleared 0.25 s later,
// done 0.05 s after that and never in the frame the cover cleared.
TEST_F(FadeTest, FadeInTimeline) {
    fader.StartFadeIn(0.3f);
    EXPECT_TRUE(CoverOn());
    EXPECT_TRUE(HourGlassOn());
    EXPECT_FLOAT_EQ(CoverAlpha(), 1.0f);
    EXPECT_FALSE(InputOn());

    // These keep the first moment of each event; the checks on the empty optional stop later
    // frames from overwriting it.
    std::optional<float> hourGlassOff, cleared, done;
    float t = 0.0f;
    for (int frame = 0; frame < 120 && !done; ++frame) {
        fader.Update(FRAME);
        t += FRAME;
        if (!hourGlassOff && !HourGlassOn()) hourGlassOff = t;
        if (!cleared && !CoverOn()) {
            cleared = t;
            EXPECT_FLOAT_EQ(CoverAlpha(), 0.0f);
            EXPECT_FALSE(fader.IsDone()) << "done only 0.05 s after the cover cleared";
        }
        if (fader.IsDone()) done = t;
        if (!hourGlassOff) {
            EXPECT_FLOAT_EQ(CoverAlpha(), 1.0f) << "fully covered while the hourglass shows, t=" << t;
        }
    }
    ASSERT_TRUE(hourGlassOff && cleared && done);
    EXPECT_NEAR(*hourGlassOff, 0.3f, 1.5f * FRAME);
    // 0.3 s of delay plus 0.25 s of clearing. The tolerance is a frame wider than the hourglass's
    // because the cover has a delay of its own that costs another update.
    EXPECT_NEAR(*cleared, 0.55f, 2.5f * FRAME);
    EXPECT_GE(*done - *cleared, XFadeManager::TO_BE_DONE_DURATION - 0.001f);
    EXPECT_LT(*done - *cleared, XFadeManager::TO_BE_DONE_DURATION + 1.5f * FRAME);
    EXPECT_TRUE(InputOn()) << "input is back once the fade-in has ended";
}

TEST_F(FadeTest, ZeroDelayStillTakesOneUpdateBeforeTheCoverMoves) {
    fader.StartFadeOut(0.0f);
    EXPECT_EQ(fader.State(), XFadeManager::FADEOUT_DELAY);
    EXPECT_FLOAT_EQ(CoverAlpha(), 0.0f);
    fader.Update(FRAME);
    EXPECT_EQ(fader.State(), XFadeManager::FADEOUT);
    EXPECT_FLOAT_EQ(CoverAlpha(), 0.0f) << "the cover is only told to start in this update";
    fader.Update(FRAME);
    EXPECT_FLOAT_EQ(CoverAlpha(), 0.0f) << "the cover's own zero delay costs it one update too";
    fader.Update(FRAME);
    EXPECT_GT(CoverAlpha(), 0.0f);
}

// After a fade-out the scene is about to load the next one: covered, hourglass on, input off.
TEST_F(FadeTest, FadeOutEndsCoveredWithTheHourGlassAndInputOff) {
    fader.StartFadeOut(0.0f);
    EXPECT_TRUE(CoverOn());
    EXPECT_FALSE(HourGlassOn());
    int frames = 0;
    // The cap of 60 frames keeps a fader that gets stuck from hanging the test; the alpha and
    // hourglass checks after the loop would then report it.
    while (fader.State() != XFadeManager::TO_BE_DONE && frames < 60) {
        EXPECT_FALSE(HourGlassOn()) << "no hourglass before the screen is fully covered";
        fader.Update(FRAME);
        ++frames;
    }
    EXPECT_FLOAT_EQ(CoverAlpha(), 1.0f);
    EXPECT_TRUE(HourGlassOn());
    // The extra FRAME is the one update that the zero delay still takes before the cover is told
    // to move.
    EXPECT_NEAR(frames * FRAME, FRAME + XFadeManager::GRIDFADE_DURATION, 1.5f * FRAME);
    // Ten frames are 0.167 s, well past the 0.05 s wait before done. Being done does not give the
    // input back here, unlike after a fade-in.
    for (int i = 0; i < 10; ++i) fader.Update(FRAME);
    EXPECT_TRUE(fader.IsDone());
    EXPECT_FALSE(InputOn());
}

TEST_F(FadeTest, AFadeOutReplacesAFadeInThatIsStillRunning) {
    fader.StartFadeIn(0.0f);
    // Eight frames are 0.133 s, about halfway through the clearing, so the cover is caught while
    // it moves. If the old fade went on underneath, the screen would end clear instead of covered.
    for (int i = 0; i < 8; ++i) fader.Update(FRAME);
    ASSERT_EQ(fader.State(), XFadeManager::FADEIN);
    fader.StartFadeOut(0.0f);
    for (int i = 0; i < 30; ++i) fader.Update(FRAME);
    EXPECT_TRUE(fader.IsDone());
    EXPECT_FLOAT_EQ(CoverAlpha(), 1.0f);
    EXPECT_TRUE(CoverOn());
}

TEST_F(FadeTest, DestroyReleasesTheCoverAndTheHourGlass) {
    const size_t before =
        scene.Layer(XGameLayers::SCREENFADE)->QuadCount() + scene.Layer(XGameLayers::HOURGLASS)->QuadCount();
    ASSERT_EQ(before, 2u);
    fader.Destroy();
    EXPECT_EQ(scene.Layer(XGameLayers::SCREENFADE)->QuadCount(), 0u);
    EXPECT_EQ(scene.Layer(XGameLayers::HOURGLASS)->QuadCount(), 0u);
    fader.Update(FRAME);  // harmless after Destroy
}
