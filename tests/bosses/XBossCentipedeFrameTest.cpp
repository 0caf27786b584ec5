#include <gtest/gtest.h>

#include "bosses/BossFrameSupport.h"
#include "bosses/BossTestSupport.h"
#include "bosses/XBossCentipede.h"
#include "bosses/XBossManager.h"
#include "bosses/XCentipedeBodyPart.h"
#include "game/XMainChara.h"
#include "play/XGameManager.h"
#include "support/PlayFixture.h"

// The centipede half a second into its first flame (on its second path), drawn from the built
// stand-in art: the head with its tusks shut, the chain of neck, large and small bodies on their
// leg rows and the tail with spikes, gun and lamp, and the fireballs ahead of the head.
TEST(XBossCentipedeFrame, MidFlameMatchesTheReferencePicture) {
    BossFrame frame;
    ASSERT_NO_FATAL_FAILURE(frame.Start(2));
    PlayFixture& play = frame.play();
    XGameManager& game = play.Game();
    auto* boss = boss_test::BossOf<XBossCentipede>(game);
    ASSERT_NE(boss, nullptr);
    game.MainChara()->ResetCollideCheckObjList();  // the hero flies on untouched
    ASSERT_GT(play.StepUntil([&] { return boss->Segment(0)->State() == XCentipedeBodyPart::FLAME_ON; }, 60 * 90),
              0);
    play.StepSeconds(0.5f);
    ASSERT_EQ(boss->PathIndex(), 1);
    ASSERT_EQ(boss->Segment(0)->State(), XCentipedeBodyPart::FLAME_ON);
    frame.ExpectMatches("centipede_mid_flame");
}
