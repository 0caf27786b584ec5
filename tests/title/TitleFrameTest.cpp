/*
 * Walks from the main menu through the episode carousel to the stage select and compares each
 * screen with its reference picture. Taps move between screens, and each wait must succeed before
 * the next picture is drawn.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform_sdl/ReferencePicture.h"
#include "title/TitleSteps.h"

using namespace TitleSteps;

// The three screens of the road to a stage, drawn at 640 x 1136 from the built stand-in art, each
// once it has slid in and settled.
TEST(TitleFrame, MainMenuCarouselAndStageSelectMatchTheirReferencePictures) {
    constexpr int kWidth = 640;
    constexpr int kHeight = 1136;
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<GlRenderer> renderer;
    // An ASSERT inside the helper only leaves the helper; this wrapper ends the test too.
    ASSERT_NO_FATAL_FAILURE(OpenHeadlessRenderer(kWidth, kHeight, window, renderer));
    {
        PlayOptions options = TitleOptions();
        options.screenWidth = kWidth;
        options.screenHeight = kHeight;
        options.assetRoot = VORLU_BINARY_DIR "/assets";
        options.renderer = renderer.get();
        PlayFixture play(options);
        // Set after the fixture is built, because its constructor initializes the globals and
        // loads the slot.
        XGlobal::m_bEpisodeUnlocked = {1, 1, 0, 0, 0};
        XGlobal::m_stageUnlocked[1] = 4;
        XGlobal::m_bEpisodeCleared[1] = 1;
        XGlobal::m_highScore[1] = 52340;
        XGlobal::m_bestTime[1] = 0.0;
        XGlobal::m_episode = 1;

        auto draw = [&](const char* name) {
            // 30 frames, which also deliver the release of a preceding tap.
            play.StepSeconds(0.5f);
            renderer->DrawFrame(play.host().scene(), play.host().screen());
            Frame f;
            ASSERT_TRUE(renderer->ReadFrame(f.rgba, f.width, f.height));
            ExpectMatchesReferencePicture(*renderer, f, name);
        };
        ASSERT_GT(UntilMainMenu(play), 0);
        draw("title_main_menu");
        play.Tap({0.0f, -360.0f});
        ASSERT_GT(UntilCarousel(play), 0);
        draw("title_episode_carousel");
        play.Tap({0.0f, -180.0f});
        ASSERT_GT(UntilStageSelect(play), 0);
        draw("title_stage_select");
    }
    // The fixture holding the raw renderer pointer is gone by now; the renderer then goes before
    // the window.
    renderer.reset();
    window.reset();
}
