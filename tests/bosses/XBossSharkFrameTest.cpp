#include <gtest/gtest.h>

#include "bosses/BossFrameSupport.h"
#include "bosses/BossTestSupport.h"
#include "bosses/XBossManager.h"
#include "bosses/XBossShark.h"
#include "game/XBullet.h"
#include "game/XMainChara.h"
#include "play/XGameManager.h"
#include "support/PlayFixture.h"

// The shark two seconds into its first laser, drawn from the built stand-in art: its parts facing
// right in the middle of the screen, the flashes at the cannons and both beams reaching down.
TEST(XBossSharkFrame, MidLaserMatchesTheReferencePicture) {
    BossFrame frame;
    ASSERT_NO_FATAL_FAILURE(frame.Start(1));
    PlayFixture& play = frame.play();
    auto* shark = boss_test::BossOf<XBossShark>(play.Game());
    ASSERT_NE(shark, nullptr);
    play.Game().MainChara()->ResetCollideCheckObjList();  // the hero flies on untouched
    ASSERT_GT(play.StepUntil(
                  [&] { return shark->AttackState() == XBossShark::LASER && shark->SubState() == 3; }, 60 * 60),
              0);
    play.StepSeconds(2.0f);
    ASSERT_FALSE(shark->Flipped());
    ASSERT_TRUE(shark->Beam(0)->Shown());
    frame.ExpectMatches("shark_mid_laser");
}
