#include <gtest/gtest.h>

#include <memory>

#include "platform_sdl/ReferencePicture.h"
#include "play/XGameManager.h"
#include "support/PlayFixture.h"

// The first frame of play, drawn from the built stand-in art: the episode's background, the
// greyed touch strip, the hero about to fly in below it and the pause button, with the cover gone.
TEST(XGameManagerFrame, TheFirstPlayFrameMatchesTheReferencePicture) {
    constexpr int kWidth = 320;
    constexpr int kHeight = 568;
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<GlRenderer> renderer;
    ASSERT_NO_FATAL_FAILURE(OpenHeadlessRenderer(kWidth, kHeight, window, renderer));
    {
        PlayOptions options;
        options.screenWidth = kWidth;
        options.screenHeight = kHeight;
        options.assetRoot = VORLU_BINARY_DIR "/assets";
        options.renderer = renderer.get();
        options.episode = 1;
        PlayFixture play(options);
        ASSERT_GT(play.StepUntilState(XGameManager::PLAY, 120), 0);
        renderer->DrawFrame(play.host().scene(), play.host().screen());
        Frame f;
        ASSERT_TRUE(renderer->ReadFrame(f.rgba, f.width, f.height));
        // The episode 2 background's green, well clear of the hero and the button.
        const Rgb back = f.At(40, 300);
        EXPECT_GT(back.g, back.r);
        EXPECT_GT(back.g, back.b);
        ExpectMatchesReferencePicture(*renderer, f, "game_first_play_frame");
    }
    renderer.reset();
    window.reset();
}
