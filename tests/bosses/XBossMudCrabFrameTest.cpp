#include <gtest/gtest.h>

#include "bosses/BossFrameSupport.h"
#include "bosses/BossTestSupport.h"
#include "bosses/XBossManager.h"
#include "bosses/XBossMudCrab.h"
#include "bosses/XMudCrabClaw.h"
#include "game/XMainChara.h"
#include "play/XGameManager.h"
#include "support/PlayFixture.h"

// The mud crab in the middle of its second single claw attack, drawn from the built stand-in art:
// shells, antennas and six legs at mid height, one claw stretched out along its bent arm toward
// the hero, and the bubbles of the attack before drifting below it.
TEST(XBossMudCrabFrame, MidClawAttackMatchesTheReferencePicture) {
    BossFrame frame;
    ASSERT_NO_FATAL_FAILURE(frame.Start(3));
    PlayFixture& play = frame.play();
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
    frame.ExpectMatches("mudcrab_mid_claw");
}
