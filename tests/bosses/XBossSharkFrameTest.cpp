#include <gtest/gtest.h>

#include <memory>

#include "bosses/BossTestSupport.h"
#include "bosses/XBossManager.h"
#include "bosses/XBossShark.h"
#include "game/XBullet.h"
#include "game/XMainChara.h"
#include "platform_sdl/ReferencePicture.h"
#include "play/XGameManager.h"
#include "support/PlayFixture.h"

// The shark two seconds into its first laser, drawn from the built stand-in art: its parts facing
// right in the middle of the screen, the flashes at the cannons and both beams reaching down.
TEST(XBossSharkFrame, MidLaserMatchesTheReferencePicture) {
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
        options.stage = 11;
        options.seed = 12;
        PlayFixture play(options);
        auto* shark = boss_test::BossOf<XBossShark>(play.Game());
        ASSERT_NE(shark, nullptr);
        play.Game().MainChara()->ResetCollideCheckObjList();  // the hero flies on untouched
        ASSERT_GT(play.StepUntil(
                      [&] { return shark->AttackState() == XBossShark::LASER && shark->SubState() == 3; }, 60 * 60),
                  0);
        play.StepSeconds(2.0f);
        ASSERT_FALSE(shark->Flipped());
        ASSERT_TRUE(shark->Beam(0)->Shown());
        renderer->DrawFrame(play.host().scene(), play.host().screen());
        Frame f;
        ASSERT_TRUE(renderer->ReadFrame(f.rgba, f.width, f.height));
        ExpectMatchesReferencePicture(*renderer, f, "shark_mid_laser");
    }
    renderer.reset();
    window.reset();
}
