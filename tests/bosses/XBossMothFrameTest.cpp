#include <gtest/gtest.h>

#include <memory>

#include "bosses/BossTestSupport.h"
#include "bosses/XBossManager.h"
#include "bosses/XBossMoth.h"
#include "game/XBulletLightning.h"
#include "game/XMainChara.h"
#include "platform_sdl/ReferencePicture.h"
#include "play/XGameManager.h"
#include "support/PlayFixture.h"

// The moth a second into its first sweep, drawn from the built stand-in art: its nineteen pieces
// over the background, the coronas, the charges, flashes and both beams reaching down.
TEST(XBossMothFrame, MidSweepMatchesTheReferencePicture) {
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
        options.stage = 11;
        options.seed = 12;
        PlayFixture play(options);
        XGameManager& game = play.Game();
        auto* moth = boss_test::BossOf<XBossMoth>(game);
        ASSERT_NE(moth, nullptr);
        game.MainChara()->ResetCollideCheckObjList();  // the hero flies on untouched
        ASSERT_GT(
            play.StepUntil([&] { return moth->AttackState() == XBossMoth::LASER_MOVE && moth->MoveActionIndex() == 1; },
                           60 * 60),
            0);
        play.StepSeconds(1.0f);
        ASSERT_EQ(moth->MoveActionIndex(), 1) << "moving";
        ASSERT_GT(moth->Pos().x, 0.0f);
        ASSERT_TRUE(moth->Lightning(0)->Shown());
        renderer->DrawFrame(play.host().scene(), play.host().screen());
        Frame f;
        ASSERT_TRUE(renderer->ReadFrame(f.rgba, f.width, f.height));
        ExpectMatchesReferencePicture(*renderer, f, "moth_mid_sweep");
    }
    renderer.reset();
    window.reset();
}
