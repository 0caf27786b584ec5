#include <gtest/gtest.h>

#include <memory>

#include "bosses/BossTestSupport.h"
#include "bosses/XBossManager.h"
#include "bosses/XBossTurbanShell.h"
#include "bosses/XTurbanShellBaby.h"
#include "bosses/XTurbanShellFireball.h"
#include "game/XMainChara.h"
#include "platform_sdl/ReferencePicture.h"
#include "play/XGameManager.h"
#include "support/PlayFixture.h"

// The turban shell a second into the volleys of its second shooting phase, drawn from the built
// stand-in art: the shell at its firing height with its cannon and shade, fireballs flying up in
// fans of three, and the babies of its first trip home roaming in the middle of the screen.
TEST(XBossTurbanShellFrame, MidVolleysWithBabiesMatchesTheReferencePicture) {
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
        options.episode = 4;
        options.stage = 11;
        options.seed = 12;
        PlayFixture play(options);
        XGameManager& game = play.Game();
        auto* shell = boss_test::BossOf<XBossTurbanShell>(game);
        ASSERT_NE(shell, nullptr);
        game.MainChara()->ResetCollideCheckObjList();  // the hero flies on untouched
        ASSERT_GT(play.StepUntil(
                      [&] { return shell->AttackStateCount(XBossTurbanShell::SHOOT) == 2 && shell->SubState() == 0; },
                      60 * 120),
                  0);
        play.StepSeconds(1.0f);
        ASSERT_EQ(shell->SubState(), 0) << "still firing";
        int babies = 0;
        for (int i = 0; i < shell->NumShellBabies(); ++i) babies += shell->ShellBaby(i)->IsAvailable() ? 0 : 1;
        ASSERT_EQ(babies, XBossTurbanShell::NUM_SPAWNBABIES);
        int rising = 0;
        for (int i = 0; i < shell->NumFireballs(); ++i)
            rising += shell->Fireball(i)->State() == XTurbanShellFireball::UPWARDS ? 1 : 0;
        ASSERT_GE(rising, 9);
        renderer->DrawFrame(play.host().scene(), play.host().screen());
        Frame f;
        ASSERT_TRUE(renderer->ReadFrame(f.rgba, f.width, f.height));
        ExpectMatchesReferencePicture(*renderer, f, "turban_shell_mid_volleys");
    }
    renderer.reset();
    window.reset();
}
