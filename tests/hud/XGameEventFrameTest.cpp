/*
 * Renders the pause, game-over and results overlays with a headless GL renderer and compares the
 * pictures with stored references. A case names its mode and a function that brings its overlay
 * on, and DrawAndCompare does the rest: it builds window, renderer and fixture, waits for the
 * overlay to accept input, draws one frame, reads it back and compares. The renderer has to
 * outlive the fixture that draws through it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "game/XMainChara.h"
#include "global/XGlobal.h"
#include "hud/XGameEventEpisodeClear.h"
#include "hud/XGameEventGameOver.h"
#include "hud/XGameEventManager.h"
#include "hud/XGameEventPaused.h"
#include "hud/XGameHUDManager.h"
#include "hud/XGameHUDScore.h"
#include "platform_sdl/ReferencePicture.h"
#include "play/XGameManager.h"
#include "support/OverlayDriver.h"
#include "support/PlayFixture.h"

// The pause, game-over and results screens drawn from the built stand-in art on a 640 x 1136
// design screen (half a pixel each), each a second after it came to rest.
namespace {
using G = XGameManager;
using MODE = XGlobal::GAMEMODE;
constexpr int kWidth = 320;
constexpr int kHeight = 568;

struct Case {
    const char* name;
    MODE mode;
    // The results' flares light the whole screen; the others leave its edge dark.
    bool bDarkEdge;
    // Brings the overlay on; returns it.
    std::function<const JScreenObj&(PlayFixture&)> open;
};

// Fatal assertions here leave this function alone, so a case that fails does not keep the later
// ones from running.
void DrawAndCompare(const Case& c) {
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<GlRenderer> renderer;
    ASSERT_NO_FATAL_FAILURE(OpenHeadlessRenderer(kWidth, kHeight, window, renderer));
    {
        // The inner block destroys the fixture at its end, before the renderer it holds by raw
        // pointer is released.
        PlayOptions options;
        options.screenWidth = kWidth;
        options.screenHeight = kHeight;
        options.assetRoot = VORLU_BINARY_DIR "/assets";
        options.renderer = renderer.get();
        options.mode = c.mode;
        // Both scores set below, 24680 and 13579, beat this 1000, so the score attack pictures are
        // those of a new record.
        options.storeInts = {{"Slot0_HighScore[0]", 1000}};
        PlayFixture play(options);
        ASSERT_GT(play.StepUntilState(G::PLAY, 120), 0);
        const JScreenObj& overlay = c.open(play);
        ASSERT_TRUE(OverlayDriver::WaitForInput(play, overlay));
        play.Step(60);
        renderer->DrawFrame(play.host().scene(), play.host().screen());
        Frame f;
        ASSERT_TRUE(renderer->ReadFrame(f.rgba, f.width, f.height));
        // The backdrop darkens the screen's edge, away from every piece.
        const Rgb edge = f.At(4, kHeight / 2);
        if (c.bDarkEdge) {
            // The sum of three channels under 270 means an average below 90 of 255, checked at the
            // left edge halfway down.
            EXPECT_LT(edge.r + edge.g + edge.b, 3 * 90);
        }
        ExpectMatchesReferencePicture(*renderer, f, c.name);
    }
    // The renderer goes before the window because its GL context belongs to that window.
    renderer.reset();
    window.reset();
}
}  // namespace

TEST(EventOverlayFrame, PauseGameOverAndResultsMatchTheirReferencePictures) {
    const Case cases[] = {
        {"overlay_pause_frame", MODE::RPG_MODE, true,
         [](PlayFixture& play) -> const JScreenObj& {
             play.PressKey(HostInput::Key::Escape);
             play.Step();
             return *play.Game().GameEventManager()->GameEventPaused();
         }},
        {"overlay_gameover_frame", MODE::SCOREATTACK_MODE, true,
         [](PlayFixture& play) -> const JScreenObj& {
             play.Game().GameHUDManager()->HUDScore()->SetScore(24680);
             // The death is noticed by the game on its next update, so a step is needed before the
             // overlay comes on.
             play.Game().MainChara()->SetState(XMainChara::DEAD, true);
             play.Step();
             return *play.Game().GameEventManager()->GameEventGameOver();
         }},
        {"overlay_results_frame", MODE::SCOREATTACK_MODE, false,
         [](PlayFixture& play) -> const JScreenObj& {
             play.Game().GameHUDManager()->HUDScore()->SetScore(13579);
             // No step is needed here: changing the game's state starts the results directly.
             play.Game().SetState(G::EPISODE_CLEAR);
             return *play.Game().GameEventManager()->GameEventEpisodeClear();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawAndCompare(c);
    }
}
