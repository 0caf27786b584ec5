#include <gtest/gtest.h>

#include <memory>

#include "bosses/BossTestSupport.h"
#include "bosses/XBossManager.h"
#include "bosses/XBossMudCrab.h"
#include "bosses/XMudCrabClaw.h"
#include "game/XMainChara.h"
#include "platform_sdl/ReferencePicture.h"
#include "play/XGameManager.h"
#include "support/PlayFixture.h"

// The mud crab in the middle of its second single claw attack, drawn from the built stand-in art:
// shells, antennas and six legs at mid height, one claw stretched out along its bent arm toward
// the hero, and the bubbles of the attack before drifting below it.
TEST(XBossMudCrabFrame, MidClawAttackMatchesTheReferencePicture) {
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
        options.episode = 3;
        options.stage = 11;
        options.seed = 12;
        PlayFixture play(options);
        auto* crab = boss_test::BossOf<XBossMudCrab>(play.Game());
        ASSERT_NE(crab, nullptr);
        play.Game().MainChara()->ResetCollideCheckObjList();  // the hero flies on untouched
        ASSERT_GT(play.StepUntil(
                      [&] {
                          return crab->AttackState() == XBossMudCrab::ATTACK_CLAW_SINGLE &&
                                 crab->AttackStateCount(XBossMudCrab::ATTACK_CLAW_SINGLE) == 2 &&
                                 crab->Claw(crab->FirstClawToAttack())->State() == XMudCrabClaw::POST_ATTACK;
                      },
                      60 * 120),
                  0);
        play.StepSeconds(0.4f);
        ASSERT_GT(crab->NumBubblesInUse(), 20);
        renderer->DrawFrame(play.host().scene(), play.host().screen());
        Frame f;
        ASSERT_TRUE(renderer->ReadFrame(f.rgba, f.width, f.height));
        ExpectMatchesReferencePicture(*renderer, f, "mudcrab_mid_claw");
    }
    renderer.reset();
    window.reset();
}
