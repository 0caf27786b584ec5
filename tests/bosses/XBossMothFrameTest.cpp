#include <gtest/gtest.h>

#include "bosses/BossFrameSupport.h"
#include "bosses/BossTestSupport.h"
#include "bosses/XBossManager.h"
#include "bosses/XBossMoth.h"
#include "game/XBulletLightning.h"
#include "game/XMainChara.h"
#include "play/XGameManager.h"
#include "support/PlayFixture.h"

// The moth a second into its first sweep, drawn from the built stand-in art: its nineteen pieces
// over the background, the coronas, the charges, flashes and both beams reaching down.
TEST(XBossMothFrame, MidSweepMatchesTheReferencePicture) {
    BossFrame frame;
    ASSERT_NO_FATAL_FAILURE(frame.Start(0));
    PlayFixture& play = frame.play();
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
    frame.ExpectMatches("moth_mid_sweep");
}
