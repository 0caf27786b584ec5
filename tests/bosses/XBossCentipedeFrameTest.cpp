#include <gtest/gtest.h>

#include <memory>

#include "bosses/BossTestSupport.h"
#include "bosses/XBossCentipede.h"
#include "bosses/XBossManager.h"
#include "bosses/XCentipedeBodyPart.h"
#include "game/XMainChara.h"
#include "platform_sdl/ReferencePicture.h"
#include "play/XGameManager.h"
#include "support/PlayFixture.h"

// The centipede half a second into its first flame (on its second path), drawn from the built
// stand-in art: the head with its tusks shut, the chain of neck, large and small bodies on their
// leg rows and the tail with spikes, gun and lamp, and the fireballs ahead of the head.
TEST(XBossCentipedeFrame, MidFlameMatchesTheReferencePicture) {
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
        options.episode = 2;
        options.stage = 11;
        options.seed = 12;
        PlayFixture play(options);
        XGameManager& game = play.Game();
        auto* boss = boss_test::BossOf<XBossCentipede>(game);
        ASSERT_NE(boss, nullptr);
        game.MainChara()->ResetCollideCheckObjList();  // the hero flies on untouched
        ASSERT_GT(play.StepUntil([&] { return boss->Segment(0)->State() == XCentipedeBodyPart::FLAME_ON; }, 60 * 90),
                  0);
        play.StepSeconds(0.5f);
        ASSERT_EQ(boss->PathIndex(), 1);
        ASSERT_EQ(boss->Segment(0)->State(), XCentipedeBodyPart::FLAME_ON);
        renderer->DrawFrame(play.host().scene(), play.host().screen());
        Frame f;
        ASSERT_TRUE(renderer->ReadFrame(f.rgba, f.width, f.height));
        ExpectMatchesReferencePicture(*renderer, f, "centipede_mid_flame");
    }
    renderer.reset();
    window.reset();
}
