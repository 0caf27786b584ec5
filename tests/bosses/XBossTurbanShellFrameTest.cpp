#include <gtest/gtest.h>

#include "bosses/BossFrameSupport.h"
#include "bosses/BossTestSupport.h"
#include "bosses/XBossManager.h"
#include "bosses/XBossTurbanShell.h"
#include "bosses/XTurbanShellBaby.h"
#include "bosses/XTurbanShellFireball.h"
#include "game/XMainChara.h"
#include "play/XGameManager.h"
#include "support/PlayFixture.h"

// The turban shell a second into the volleys of its second shooting phase, drawn from the built
// stand-in art: the shell at its firing height with its cannon and shade, fireballs flying up in
// fans of three, and the babies of its first trip home roaming in the middle of the screen.
TEST(XBossTurbanShellFrame, MidVolleysWithBabiesMatchesTheReferencePicture) {
    BossFrame frame;
    ASSERT_NO_FATAL_FAILURE(frame.Start(4));
    PlayFixture& play = frame.play();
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
    frame.ExpectMatches("turban_shell_mid_volleys");
}
