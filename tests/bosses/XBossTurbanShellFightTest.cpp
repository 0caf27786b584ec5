#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bosses/BossFightSupport.h"
#include "bosses/XBossManager.h"
#include "bosses/XBossTurbanShell.h"
#include "bosses/XTurbanShellBaby.h"
#include "bosses/XTurbanShellBody.h"
#include "bosses/XTurbanShellCannon.h"
#include "bosses/XTurbanShellFireball.h"
#include "framework/JAnimSprite.h"
#include "game/XGameSoundTable.h"
#include "game/XMainChara.h"
#include "platform/HostSpriteLayer.h"
#include "platform_sdl/AllocationCounter.h"

using namespace boss_test;
using G = XGameManager;
using T = XBossTurbanShell;

namespace {
constexpr int EPISODE = 4;

// Nothing of the turban shell shows: no piece of the shell or the body, no fireball or puff of its
// trail, no baby with its inside sprite and face.
void ExpectNothingOfTheShellLeft(const XBossTurbanShell& shell) {
    for (const JSprite* s : {shell.ShellFront(), shell.ShellBack(), shell.Shade(),
                             static_cast<JSprite*>(shell.Cannon()), static_cast<JSprite*>(shell.Body())})
        EXPECT_FALSE(s->Shown());
    EXPECT_FALSE(shell.Body()->Eyes()->Shown());
    EXPECT_FALSE(shell.Body()->Head()->Shown());
    for (int i = 0; i < XTurbanShellBody::NUM_TENTACLES; ++i) EXPECT_FALSE(shell.Body()->Tentacle(i)->Shown()) << i;
    for (int i = 0; i < shell.NumFireballs(); ++i) {
        EXPECT_TRUE(shell.Fireball(i)->IsAvailable()) << i;
        EXPECT_FALSE(shell.Fireball(i)->Shown()) << i;
        EXPECT_FALSE(shell.Fireball(i)->AnyTrailShown()) << i;
    }
    for (int i = 0; i < shell.NumShellBabies(); ++i) {
        const XTurbanShellBaby& b = *shell.ShellBaby(i);
        EXPECT_TRUE(b.IsAvailable()) << i;
        EXPECT_FALSE(b.Shown() || b.SpawnSprite()->Shown() || b.Face()->Shown()) << i;
    }
}

void ExpectNoLoopingSound(G& game) {
    for (int i = 0; i < XGameSoundTable::NUM_INDEXED; ++i) {
        if (!XGameSoundTable::INDEXED[i].bLoop) continue;
        EXPECT_TRUE(SoundStopped(game, game.SoundIndex(static_cast<XGameSoundTable::SOUND>(i))))
            << XGameSoundTable::INDEXED[i].path;
    }
}

size_t QuadsOf(PlayFixture& play) {
    size_t n = 0;
    for (const char* layer : {XGameLayers::GAMECHARA, XGameLayers::GAMECHARA_HIT, XGameLayers::PARTICLE_BACK})
        n += play.Layer(layer)->QuadCount();
    return n;
}

int FireballsOut(const XBossTurbanShell& shell) {
    int n = 0;
    for (int i = 0; i < shell.NumFireballs(); ++i) n += shell.Fireball(i)->IsAvailable() ? 0 : 1;
    return n;
}

// The shell in its first rain with puffs trailing and five babies released by hand about it.
void IntoTheRainWithBabies(PlayFixture& play, XBossTurbanShell& shell) {
    ASSERT_GT(play.StepUntil([&] { return shell.AttackState() == T::SHOOT && shell.SubState() == 2; }, 60 * 40), 0);
    ASSERT_GT(play.StepUntil([&] { return shell.Fireball(0)->AnyTrailShown(); }, 60 * 3), 0);
    for (int i = 0; i < 5; ++i) shell.ShellBaby(i)->Spawn({-100.0f + 50.0f * static_cast<float>(i), 0.0f}, 200.0f);
    play.Step(10);
    ASSERT_GT(FireballsOut(shell), 0);
    ASSERT_FALSE(shell.ShellBaby(4)->IsAvailable());
}
}  // namespace

// The turban shell's stage: it warns from the stage's build with its whole life and gem list, heads
// the hero's collision list (its fireballs and babies are tested through it) and has no beams.
TEST(XBossTurbanShellFight, TheStageBuildsAWarningTurbanShell) {
    PlayFixture play(BossStage(EPISODE));
    G& game = play.Game();
    XBossTurbanShell* shell = BossOf<XBossTurbanShell>(game);
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->State(), XBossBase::WARNING);
    EXPECT_EQ(play.CountLog("Boss: Life=800, Exp=" + std::to_string(shell->TotalExp()) + ", Gems=95"), 1);
    EXPECT_EQ(game.MainChara()->CollideCheckObjList()[0], shell);
    EXPECT_TRUE(shell->BulletRefList().empty());
    ASSERT_GT(play.StepUntil([&] { return shell->State() == XBossBase::ATTACK; }, 60 * 30), 0);
    EXPECT_TRUE(shell->ShellFront()->Shown());
    EXPECT_EQ(shell->Pos(), Vector2(0.0f, -848.0f));
}

namespace {
// Only the body takes damage and it mostly hides in the shell low down, so hits are also driven
// straight at the body. The fight gets to its volleys; at the clear nothing of the boss is left and
// no looping sound plays.
class TurbanShellFight : public FightOf<XBossTurbanShell> {
public:
    using FightOf::FightOf;
    void OnFightFrame(int frame) override {
        m_bShot = m_bShot || FireballsOut(*m_boss) > 0;
        if (m_boss->State() == XBossBase::ATTACK && frame % 3 == 0)
            m_rang.HitAt(*m_boss, m_boss->Body()->Tentacle(0)->CollideObjList()[0]->PosFinal());
    }
    void AfterDeath() override { EXPECT_TRUE(m_bShot) << "the fight got to its volleys"; }
    void AtClear() override {
        ExpectNothingOfTheShellLeft(*m_boss);
        ExpectNoLoopingSound(m_game);
    }

private:
    Rang m_rang{&m_game};
    bool m_bShot = false;
};
const BossFightCase kTurbanShellFight{EPISODE, 23, 300, 40, 60, 12.0f, 95, true, &Make<TurbanShellFight>};
}  // namespace

INSTANTIATE_TEST_SUITE_P(TurbanShell, XBossFight, InEveryMode(kTurbanShellFight), FightName);

// A retry in the middle of the rain, with babies about, rebuilds the stage: the old shell goes with
// every fireball, puff and baby (the layers hold as many quads as after the first build), no
// looping sound plays, and a new one warns from the start with its whole life.
TEST(XBossTurbanShellFight, ARetryMidFightLeavesNothingOfTheOld) {
    PlayFixture play(BossStage(EPISODE));
    G& game = play.Game();
    const size_t built = QuadsOf(play);
    XBossTurbanShell* old = BossOf<XBossTurbanShell>(game);
    KeepHeroOutOfTheFight(game);
    ASSERT_NO_FATAL_FAILURE(IntoTheRainWithBabies(play, *old));
    old->SetLife(300);

    game.ResetForNewStage();
    XBossTurbanShell* shell = BossOf<XBossTurbanShell>(game);
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->State(), XBossBase::WARNING);
    EXPECT_EQ(shell->Life(), 800);
    EXPECT_EQ(QuadsOf(play), built);
    ExpectNothingOfTheShellLeft(*shell);
    ExpectNoLoopingSound(game);
    ASSERT_GT(play.StepUntil([&] { return shell->State() == XBossBase::ATTACK; }, 60 * 30), 0);
    EXPECT_EQ(shell->AttackStateCount(T::IDLE), 1);
    EXPECT_EQ(shell->FireballRainGapPosIndex(), 0);
}

// Leaving the scene mid-fight releases every quad the shell, its fireballs with their puffs and its
// babies made.
TEST(XBossTurbanShellFight, LeavingMidFightReleasesTheShell) {
    PlayFixture play(BossStage(EPISODE));
    G& game = play.Game();
    XBossTurbanShell* shell = BossOf<XBossTurbanShell>(game);
    KeepHeroOutOfTheFight(game);
    ASSERT_NO_FATAL_FAILURE(IntoTheRainWithBabies(play, *shell));
    game.SceneEnd();
    EXPECT_EQ(game.BossManager(), nullptr);
    for (const char* layer : {XGameLayers::GAMECHARA, XGameLayers::GAMECHARA_HIT, XGameLayers::PARTICLE_BACK})
        EXPECT_EQ(play.Layer(layer)->QuadCount(), 0u) << layer;
}

// Once built, a whole round of the script in Game frames of its stage (shoot, fast shoot, the trip
// home with its fifteen babies roaming from the first trip on, the fall and the restart) allocates
// nothing: fireballs, trails and babies come from the pools. The first shooting phase and trip home
// set up whatever a first use sets up. The sound is off: the test's audio device keeps a record of
// every clip played.
TEST(XBossTurbanShellFight, ARoundOfTheScriptAllocatesNothing) {
    if (!AllocationCounting()) GTEST_SKIP() << "the sanitizer build counts no allocations";
    PlayOptions options = BossStage(EPISODE);
    options.bSoundOn = false;
    PlayFixture play(options);
    G& game = play.Game();
    XBossTurbanShell* shell = BossOf<XBossTurbanShell>(game);
    ASSERT_NE(shell, nullptr);
    KeepHeroOutOfTheFight(game);
    ASSERT_GT(play.StepUntil([&] { return shell->AttackStateCount(T::IDLE) == 3; }, 60 * 120), 0);
    const long before = AllocationCount();
    ASSERT_GT(play.StepUntil(
                  [&] { return shell->AttackStateCount(T::IDLE) == 1 && shell->AttackStateCount(T::SHOOT) == 3; },
                  60 * 150),
              0);
    EXPECT_EQ(AllocationCount() - before, 0);
    EXPECT_EQ(shell->AttackStateCount(T::HOME), 2) << "the round had its trip home";
}
