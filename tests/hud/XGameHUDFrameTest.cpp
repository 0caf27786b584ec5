/*
 * Renders the HUD headlessly once per mode and compares the pixels with a stored reference
 * picture. A case sets up the mode's readouts, steps the game to a fixed moment, draws that one
 * frame and reads it back. The pictures depend on the exact frame counts and values used here, so
 * changing either calls for new references.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/XGameContext.h"
#include "global/XGlobal.h"
#include "hud/XGameHUDManager.h"
#include "hud/XGetReady.h"
#include "platform_sdl/ReferencePicture.h"
#include "play/XGameManager.h"
#include "support/PlayFixture.h"

// The HUD of each mode drawn from the built stand-in art on a 640 x 1136 design screen (half a
// pixel each), with the get-ready banner waiting mid-screen, pop-ups in the column and, in the
// role-playing mode on the boss stage, the boss bar.
namespace {
using G = XGameManager;
using MODE = XGlobal::GAMEMODE;
constexpr int kWidth = 320;
constexpr int kHeight = 568;

struct Case {
    const char* name;
    MODE mode;
    int stage;
};

// The assertions return from this helper only, so after a failed case the loop in the test still
// goes on to the next mode.
void DrawAndCompare(const Case& c) {
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<GlRenderer> renderer;
    ASSERT_NO_FATAL_FAILURE(OpenHeadlessRenderer(kWidth, kHeight, window, renderer));
    {
        PlayOptions options;
        options.screenWidth = kWidth;
        options.screenHeight = kHeight;
        options.assetRoot = VORLU_BINARY_DIR "/assets";
        // Only a raw pointer is lent to the fixture; the inner block ends the fixture's life
        // before the renderer is released.
        options.renderer = renderer.get();
        options.mode = c.mode;
        options.stage = c.stage;
        PlayFixture play(options);
        G& game = play.Game();
        ASSERT_GT(play.StepUntilState(G::PLAY, 120), 0);
        XGameContext& context = *XGameContext::Of(&game);
        XGameHUDManager& hud = *game.GameHUDManager();
        switch (c.mode) {
            // Values differ from their starting ones so that a readout stuck at its default would
            // show in the picture.
            case MODE::RPG_MODE: XGlobal::m_statusExp = 420; break;
            case MODE::SCOREATTACK_MODE:
                context.AddScore(12345);
                XGlobal::m_life = 2;
                break;
            case MODE::TIMEATTACK_MODE: hud.HUDTime()->SetTime(83.0); break;
        }
        context.AddPopup(120, false);
        context.AddPopup(2000, true);
        ASSERT_GT(play.StepUntil([&] { return game.GetReady()->State() == XGetReady::WAIT; }, 120), 0);
        // The first two pop-ups have aged by these 40 frames when the third is added, so the
        // column is caught with both old and new entries, the last just 5 frames old.
        play.Step(40);
        context.AddPopup(35, false);
        play.Step(5);
        renderer->DrawFrame(play.host().scene(), play.host().screen());
        Frame f;
        ASSERT_TRUE(renderer->ReadFrame(f.rgba, f.width, f.height));
        ExpectMatchesReferencePicture(*renderer, f, c.name);
    }
    // The renderer goes before the window it draws to. An early return keeps the same order, since
    // locals are destroyed in reverse of their declaration.
    renderer.reset();
    window.reset();
}
}  // namespace

TEST(HUDFrame, EachModeMatchesItsReferencePicture) {
    const Case cases[] = {
        {"hud_rpg_boss_frame", MODE::RPG_MODE, 11},
        {"hud_scoreattack_frame", MODE::SCOREATTACK_MODE, 0},
        {"hud_timeattack_frame", MODE::TIMEATTACK_MODE, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawAndCompare(c);
    }
}
