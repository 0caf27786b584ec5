#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <vector>

#include "bosses/BossTestSupport.h"
#include "bosses/XBossTurbanShell.h"
#include "bosses/XTurbanShellBaby.h"
#include "bosses/XTurbanShellBody.h"
#include "bosses/XTurbanShellCannon.h"
#include "bosses/XTurbanShellFireball.h"
#include "framework/JAnimSprite.h"
#include "framework/JSprite.h"
#include "game/XRangManager.h"

using namespace boss_test;
using T = XBossTurbanShell;
using Fireball = XTurbanShellFireball;
using Baby = XTurbanShellBaby;

namespace {
// A turban shell on a started Game scene whose stage has no boss of its own, driven by hand.
class TurbanShellTest : public ::testing::Test {
protected:
    TurbanShellTest() : game(play.Game()), shell(&game) { shell.Create(); }
    ~TurbanShellTest() override { shell.Destroy(); }

    int RunTo(int attackState, int maxFrames = 60 * 120) {
        return RunUntil(
            shell, [&] { return shell.AttackState() == attackState; }, maxFrames);
    }
    // From the attack's start straight to the trip home (IDLE's second row).
    void StartAtHome() {
        StartAttack(shell);
        shell.SetAttackStateCount(T::IDLE, 1);
        shell.SetAttackState(T::IDLE);
        ASSERT_GT(RunTo(T::HOME), 0);
    }
    // The fireballs started in the last update, in pool order.
    std::vector<Fireball*> Started(int state) const {
        std::vector<Fireball*> v;
        for (int i = 0; i < shell.NumFireballs(); ++i) {
            Fireball* f = shell.Fireball(i);
            if (f->State() == state && f->StateTime() == 0.0f) v.push_back(f);
        }
        return v;
    }
    int BabiesOut() const {
        int n = 0;
        for (int i = 0; i < shell.NumShellBabies(); ++i) n += shell.ShellBaby(i)->IsAvailable() ? 0 : 1;
        return n;
    }
    // The gap column of a rain row from the x of its seven fireballs, -1 for a row that is not one.
    static int GapOf(const std::vector<Fireball*>& row) {
        if (row.size() != 7) return -1;
        std::set<int> columns;
        for (const Fireball* f : row) {
            const int column = static_cast<int>(std::lround((f->Pos().x + 280.0f) / 80.0f));
            const float push = f->Pos().x - (80.0f * static_cast<float>(column) - 280.0f);
            if (std::fabs(std::fabs(push) - 8.0f) > 1e-3f) return -1;
            columns.insert(column);
        }
        int gap = -1;
        for (int i = 0; i < 8; ++i)
            if (!columns.count(i)) gap = i;
        // Each neighbour stands 8 px further off the gap.
        for (const Fireball* f : row) {
            const int column = static_cast<int>(std::lround((f->Pos().x + 280.0f) / 80.0f));
            const float push = f->Pos().x - (80.0f * static_cast<float>(column) - 280.0f);
            if ((column < gap) != (push < 0.0f)) return -1;
        }
        return gap;
    }
    Vector2 BodyCircle(int i) const {
        return shell.Body()->Tentacle(0)->CollideObjList()[static_cast<size_t>(i)]->PosFinal();
    }
    Vector2 ShellCircle(int i) const { return shell.CollideObjList()[static_cast<size_t>(i)]->PosFinal(); }

    PlayFixture play;
    XGameManager& game;
    XBossTurbanShell shell;
};
}  // namespace

// Built hidden 230 px below the play area with life 800 and 95 gems; its pools are full and free,
// each fireball and baby on its own layer. From the attack on the pieces sit where the rig puts
// them, the shade at 0.4 of the boss's alpha.
TEST_F(TurbanShellTest, BuiltHiddenBelowThePlayAreaWithItsPoolsAndRig) {
    EXPECT_EQ(shell.State(), XBossBase::HIDDEN);
    EXPECT_EQ(shell.Pos(), Vector2(0.0f, -848.0f));
    EXPECT_EQ(shell.Life(), 800);
    EXPECT_EQ(shell.NumStones(), 95);
    EXPECT_EQ(shell.CollideObjList().size(), 28u);
    ASSERT_EQ(shell.ExplosionAreas().size(), 1u);
    EXPECT_FLOAT_EQ(shell.ExplosionAreas()[0].radius, 210.0f);
    ASSERT_EQ(shell.NumFireballs(), 28);
    ASSERT_EQ(shell.NumShellBabies(), 30);
    for (int i = 0; i < 28; ++i) {
        EXPECT_TRUE(shell.Fireball(i)->IsAvailable());
        EXPECT_EQ(shell.Fireball(i)->GetDrawLayer(), 318 + i);
    }
    for (int i = 0; i < 30; ++i) {
        EXPECT_TRUE(shell.ShellBaby(i)->IsAvailable());
        EXPECT_EQ(shell.ShellBaby(i)->GetDrawLayer(), 340 + 2 * i);
        EXPECT_EQ(shell.ShellBaby(i)->SpawnSprite()->GetDrawLayer(), 301);
    }
    EXPECT_EQ(shell.Fireball(28), nullptr);
    EXPECT_EQ(shell.ShellBaby(-1), nullptr);
    EXPECT_EQ(shell.ShellBack()->GetDrawLayer(), 300);
    EXPECT_EQ(shell.Body()->GetDrawLayer(), 302);
    EXPECT_EQ(shell.Shade()->GetDrawLayer(), 315);
    EXPECT_EQ(shell.ShellFront()->GetDrawLayer(), 316);
    EXPECT_EQ(shell.Cannon()->GetDrawLayer(), 317);
    for (const JSprite* s :
         {shell.ShellFront(), shell.ShellBack(), shell.Shade(), static_cast<JSprite*>(shell.Cannon())})
        EXPECT_FALSE(s->Shown());
    EXPECT_FALSE(shell.Body()->Head()->Shown());

    StartAttack(shell);
    shell.SetPos(10.0f, -300.0f);
    shell.Update(FRAME);
    EXPECT_TRUE(shell.ShellFront()->Shown() && shell.Body()->Head()->Shown() && shell.Cannon()->Shown());
    const Vector2 front = shell.ShellFront()->PosFinal();
    EXPECT_EQ(front, Vector2(46.0f, -300.0f));
    EXPECT_EQ(shell.ShellBack()->PosFinal(), front + Vector2(81.0f, -91.0f));
    EXPECT_EQ(shell.Shade()->PosFinal(), front + Vector2(54.0f, -74.0f));
    EXPECT_EQ(shell.Cannon()->PosFinal(), front + Vector2(-36.0f, 233.0f));
    EXPECT_EQ(shell.MuzzlePos(), front + Vector2(-36.0f, 255.0f));
    EXPECT_EQ(shell.Body()->PosFinal(), Vector2(10.0f, -300.0f));
    EXPECT_FLOAT_EQ(shell.Shade()->GetAlpha(), 0.4f);

    shell.SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(shell.ShellFront()->GetAlpha(), 0.5f);
    EXPECT_FLOAT_EQ(shell.Cannon()->GetAlpha(), 0.5f);
    EXPECT_FLOAT_EQ(shell.Shade()->GetAlpha(), 0.2f);
    const float inner = JTools::InterpolateSinInv(0.0f, 1.0f, 0.5f);
    EXPECT_LT(inner, 0.5f);
    EXPECT_FLOAT_EQ(shell.ShellBack()->GetAlpha(), inner);
    EXPECT_FLOAT_EQ(shell.Body()->Head()->GetAlpha(), inner);
}

// The first rise: a 1 s wait, then straight up from -848 at 50 px/s to the firing height -510
// (6.76 s), where the volleys begin.
TEST_F(TurbanShellTest, TheFirstRiseTakesASecondsWaitAndThen338PixelsAt50) {
    StartAttack(shell);
    EXPECT_EQ(shell.AttackState(), T::IDLE);
    const int waited = RunTo(T::MOVE_TO_SHOOT);
    EXPECT_NEAR(waited, 60, 1);
    EXPECT_FALSE(shell.MoveFaster());
    shell.Update(FRAME);
    EXPECT_NEAR(shell.Pos().y, -848.0f + 50.0f * FRAME, 1e-3f);
    EXPECT_EQ(shell.Pos().x, 0.0f);
    const int rose = RunTo(T::SHOOT) + 1;
    EXPECT_NEAR(static_cast<float>(rose) * FRAME, 338.0f / 50.0f, FRAME);
    EXPECT_FLOAT_EQ(shell.Pos().y, -510.0f);
    EXPECT_EQ(shell.FireballCounter(), 14);
}

// Fourteen volleys of three (-8, 0 and +8 degrees from straight up) from just above the muzzle,
// the first 0.2 s into SHOOT and then every 0.2 s, the remainder of each frame kept; each kicks the
// shell 20 px down. After the last the shell sinks toward -678.
TEST_F(TurbanShellTest, FourteenVolleysOfThreeEveryFifthOfASecond) {
    StartAttack(shell);
    ASSERT_GT(RunTo(T::SHOOT), 0);
    play.ClearSounds();
    std::vector<int> volleyFrames;
    for (int frame = 1; frame <= 60 * 4 && volleyFrames.size() < 14; ++frame) {
        const Vector2 muzzle = shell.MuzzlePos();
        shell.Update(FRAME);
        const std::vector<Fireball*> fresh = Started(Fireball::UPWARDS);
        if (fresh.empty()) continue;
        volleyFrames.push_back(frame);
        ASSERT_EQ(fresh.size(), 3u) << "volley " << volleyFrames.size();
        const float rots[] = {172.0f, 180.0f, 188.0f};
        for (size_t k = 0; k < 3; ++k) {
            EXPECT_FLOAT_EQ(fresh[k]->Rot(), rots[k]);
            EXPECT_EQ(fresh[k]->Pos(), muzzle + Vector2(0.0f, 10.0f));
        }
        EXPECT_FLOAT_EQ(shell.PosOffset().y, -20.0f) << "recoil";
    }
    ASSERT_EQ(volleyFrames.size(), 14u);
    for (size_t i = 0; i < volleyFrames.size(); ++i) EXPECT_NEAR(volleyFrames[i], 12 * static_cast<int>(i + 1), 1) << i;
    EXPECT_EQ(play.CountPlayed("Sound/GunLarge"), 14);
    EXPECT_EQ(shell.SubState(), 1);
    EXPECT_FLOAT_EQ(shell.DesiredPosY(), -678.0f);
    RunFor(shell, 1.0f);
    EXPECT_LT(shell.Pos().y, -600.0f);
}

// IDLE's rows by its entry count: shoot slowly, go home, shoot slowly after 3.5 s, shoot fast, go
// home. The sixth entry starts the script over within the same call: the count reads 1 again.
TEST_F(TurbanShellTest, IdleReadsItsRowByItsEntryCountAndStartsOverOnTheSixth) {
    struct Case {
        int count;
        float wait;
        int next;
        bool bFast;
    };
    const Case cases[] = {{1, 1.0f, T::MOVE_TO_SHOOT, false}, {2, 1.0f, T::RISE_TO_HOME, false},
                          {3, 3.5f, T::MOVE_TO_SHOOT, false}, {4, 1.0f, T::MOVE_TO_SHOOT, true},
                          {5, 1.0f, T::RISE_TO_HOME, true},   {6, 1.0f, T::MOVE_TO_SHOOT, false}};
    StartAttack(shell);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        shell.SetAttackStateCount(T::IDLE, c.count - 1);
        shell.SetAttackState(T::IDLE);
        EXPECT_EQ(shell.AttackStateCount(T::IDLE), c.count == 6 ? 1 : c.count);
        EXPECT_FLOAT_EQ(shell.NextWait(), c.wait);
        EXPECT_EQ(shell.NextAttackState(), c.next);
        EXPECT_EQ(shell.MoveFaster(), c.bFast) << "a trip home keeps the speed";
    }
    const int frames = RunUntil(
        shell, [&] { return shell.AttackState() != T::IDLE; }, 600);
    EXPECT_NEAR(frames, 60, 1);
    EXPECT_EQ(shell.AttackState(), T::MOVE_TO_SHOOT);
}

// A whole round of the script: shoot, home, shoot, fast shoot, home, and IDLE's sixth entry starts
// it over toward a slow rise. The fast rise takes 168 px at 200 px/s.
TEST_F(TurbanShellTest, TheScriptGoesShootHomeShootFastShootHomeAndStartsOver) {
    StartAttack(shell);
    std::vector<int> entered{shell.AttackState()};
    std::vector<bool> fast;
    std::vector<int> moveFrames;
    int idleCount = shell.AttackStateCount(T::IDLE);
    int moveStart = 0;
    int frame = 0;
    const int frames = RunUntil(
        shell,
        [&] {
            ++frame;
            const int count = shell.AttackStateCount(T::IDLE);
            if (shell.AttackState() != entered.back() || (shell.AttackState() == T::IDLE && count != idleCount)) {
                if (entered.back() == T::MOVE_TO_SHOOT) moveFrames.push_back(frame - moveStart);
                entered.push_back(shell.AttackState());
                if (shell.AttackState() == T::MOVE_TO_SHOOT) {
                    fast.push_back(shell.MoveFaster());
                    moveStart = frame;
                }
            }
            idleCount = count;
            return entered.size() == 19;
        },
        60 * 200);
    ASSERT_GT(frames, 0);
    const std::vector<int> expected = {T::IDLE, T::MOVE_TO_SHOOT, T::SHOOT, T::IDLE, T::RISE_TO_HOME, T::HOME,
                                       T::FALL, T::IDLE, T::MOVE_TO_SHOOT, T::SHOOT, T::IDLE, T::MOVE_TO_SHOOT,
                                       T::SHOOT, T::IDLE, T::RISE_TO_HOME, T::HOME, T::FALL, T::IDLE,
                                       T::MOVE_TO_SHOOT};
    EXPECT_EQ(entered, expected);
    EXPECT_EQ(fast, (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(shell.AttackStateCount(T::IDLE), 1);
    ASSERT_EQ(moveFrames.size(), 3u);
    EXPECT_NEAR(static_cast<float>(moveFrames[1]) * FRAME, 168.0f / 50.0f, 2.0f * FRAME);
    EXPECT_NEAR(static_cast<float>(moveFrames[2]) * FRAME, 168.0f / 200.0f, 2.0f * FRAME);
}

// Six rows of seven falling fireballs every 0.9 s per shooting phase, each with its gap column from
// the table; the table's index runs on from one phase to the next (18 rows over three phases, then
// round) and only a new fight starts it at the first entry again.
TEST_F(TurbanShellTest, TheRainGapSequenceCarriesOverBetweenPhases) {
    const int table[] = {2, 4, 6, 1, 5, 3, 5, 1, 3, 6, 4, 2, 1, 4, 6, 0, 7, 2};
    for (int i = 0; i < 18; ++i) EXPECT_EQ(shell.GapPosTable()[static_cast<size_t>(i)], table[i]);
    StartAttack(shell);
    std::vector<int> gaps;
    std::vector<int> phaseOfRow;
    int phase = 0;
    int lastShootCount = 0;
    ASSERT_GT(RunUntil(
                  shell,
                  [&] {
                      if (shell.AttackStateCount(T::SHOOT) != lastShootCount) {
                          lastShootCount = shell.AttackStateCount(T::SHOOT);
                          ++phase;
                          EXPECT_EQ(shell.FireballRainGapPosIndex(), (6 * (phase - 1)) % 18) << phase;
                      }
                      const std::vector<Fireball*> row = Started(Fireball::DOWNWARDS);
                      if (!row.empty()) {
                          gaps.push_back(GapOf(row));
                          phaseOfRow.push_back(phase);
                      }
                      return gaps.size() == 19;
                  },
                  60 * 200),
              0);
    for (size_t i = 0; i < gaps.size(); ++i) {
        EXPECT_EQ(gaps[i], table[i % 18]) << "row " << i;
        EXPECT_EQ(phaseOfRow[i], static_cast<int>(i / 6) + 1) << "row " << i;
    }
    EXPECT_EQ(shell.FireballRainGapPosIndex(), 1);
    StartAttack(shell);
    EXPECT_EQ(shell.FireballRainGapPosIndex(), 0) << "a new fight";
}

// At home: fifteen babies, one every 0.25 s, from the eyes toward the lower right, fanning +5, 0,
// -5, 0, ...; a second later the body may come out, 30 s after that the shell hops 160 px, swooshes
// and drops to (0, -678) in 1.1 s.
TEST_F(TurbanShellTest, HomeReleasesFifteenBabiesThenLetsTheBodyOutForThirtySeconds) {
    ASSERT_NO_FATAL_FAILURE(StartAtHome());
    EXPECT_NEAR(shell.Pos().x, -40.0f, 1e-3f);
    EXPECT_NEAR(shell.Pos().y, 212.0f, 1e-3f);
    std::vector<float> headings;
    std::vector<int> frames;
    for (int frame = 1; frame <= 60 * 5 && shell.SubState() == 0; ++frame) {
        const Vector2 eyes = shell.Body()->GetSpawnPos();
        const int before = BabiesOut();
        shell.Update(FRAME);
        if (BabiesOut() == before) continue;
        ASSERT_EQ(BabiesOut(), before + 1);
        const Baby& b = *shell.ShellBaby(before);
        EXPECT_EQ(b.StateTime(), 0.0f);
        EXPECT_EQ(b.Pos(), eyes);
        headings.push_back(b.MoveRot());
        frames.push_back(frame);
    }
    ASSERT_EQ(headings.size(), 15u);
    for (size_t i = 0; i < 15; ++i) {
        const int c = 15 - static_cast<int>(i);
        const float d = c % 4 == 3 ? 5.0f : (c % 4 == 1 ? -5.0f : 0.0f);
        EXPECT_FLOAT_EQ(headings[i], 225.0f + d) << i;
        EXPECT_NEAR(frames[i], 15 * static_cast<int>(i + 1), 1) << i;
    }
    EXPECT_EQ(shell.SubState(), 1);
    EXPECT_FALSE(shell.Body()->ComeOut());
    RunFor(shell, 1.0f + FRAME);
    EXPECT_EQ(shell.SubState(), 2);
    EXPECT_TRUE(shell.Body()->ComeOut());
    RunFor(shell, 3.0f + 2.0f * FRAME);
    EXPECT_EQ(shell.Body()->State(), XTurbanShellBody::COMING_OUT);
    const int fall = RunTo(T::FALL);
    EXPECT_NEAR(static_cast<float>(fall) * FRAME, 27.0f, 3.0f * FRAME) << "30 s after the body was let out";
    EXPECT_FALSE(shell.Body()->ComeOut()) << "HOME's exit";
    const float hopFrom = shell.Pos().y;
    play.ClearSounds();
    ASSERT_GT(RunUntil(
                  shell, [&] { return shell.SubState() == 1; }, 60),
              0);
    EXPECT_NEAR(shell.Pos().y, hopFrom + 160.0f, 1.0f);
    EXPECT_EQ(play.CountPlayed("Sound/SwooshBig"), 1);
    const int dropped = RunTo(T::IDLE);
    EXPECT_NEAR(static_cast<float>(dropped) * FRAME, 1.1f, 2.0f * FRAME);
    EXPECT_EQ(shell.Pos(), Vector2(0.0f, -678.0f));
}

// A hit on the shell shakes it, chases the body back inside and, at home once the fifteen are out,
// releases one more baby each time; during the stream it releases none. Its life never changes.
TEST_F(TurbanShellTest, AShellHitAddsABabyOnlyAfterTheFifteen) {
    ASSERT_NO_FATAL_FAILURE(StartAtHome());
    Rang rang(&game);
    const Vector2 spot = ShellCircle(12) - shell.PosFinal();
    auto hitShell = [&] {
        shell.Update(FRAME);
        ASSERT_TRUE(rang.HitAt(shell, shell.PosFinal() + spot));
        ASSERT_EQ(shell.LastCollidedChildObj(), &shell);
    };
    RunFor(shell, 0.6f);
    ASSERT_EQ(BabiesOut(), 2);
    hitShell();
    EXPECT_EQ(BabiesOut(), 2) << "none during the stream";
    EXPECT_FLOAT_EQ(shell.ShakeTimer(), 1.5f);
    ASSERT_GT(RunUntil(
                  shell, [&] { return shell.SubState() == 1; }, 60 * 5),
              0);
    ASSERT_EQ(BabiesOut(), 15);
    hitShell();
    EXPECT_EQ(BabiesOut(), 16) << "during the second's pause";
    const Baby& extra = *shell.ShellBaby(15);
    EXPECT_EQ(extra.Pos(), shell.Body()->GetSpawnPos());
    EXPECT_GE(extra.MoveRot(), 220.0f);
    EXPECT_LT(extra.MoveRot(), 230.0f);
    ASSERT_GT(RunUntil(
                  shell, [&] { return shell.Body()->State() == XTurbanShellBody::COMING_OUT; }, 60 * 6),
              0);
    RunFor(shell, 1.0f);
    hitShell();
    EXPECT_EQ(BabiesOut(), 17) << "while the body is out";
    EXPECT_EQ(shell.Body()->State(), XTurbanShellBody::INSIDE) << "chased back in";
    EXPECT_NEAR(RunUntil(
                    shell, [&] { return shell.Body()->State() == XTurbanShellBody::COMING_OUT; }, 60 * 6),
                180, 2)
        << "another 3 s inside";
    EXPECT_EQ(shell.Life(), 800);
}

// The hit shake: six cycles a second, its amplitude falling from 10 px to 0 over 1.5 s.
TEST_F(TurbanShellTest, AShellHitShakesForOneAndAHalfSeconds) {
    StartAttack(shell);
    Rang rang(&game);
    shell.Update(FRAME);
    ASSERT_TRUE(rang.HitAt(shell, ShellCircle(12)));
    ASSERT_EQ(shell.LastCollidedChildObj(), &shell);
    for (int frame = 1; frame <= 100; ++frame) {
        shell.Update(FRAME);
        const float e = static_cast<float>(frame) * FRAME;
        const float expected = e >= 1.5f - 1e-4f ? 0.0f
                                                 : JTools::InterpolateSin(10.0f, 0.0f, e / 1.5f) *
                                                       std::sin(2.0f * std::numbers::pi_v<float> * e * 6.0f);
        EXPECT_NEAR(shell.PosOffset().y, expected, 0.05f) << frame;
    }
    EXPECT_EQ(shell.ShakeTimer(), 0.0f);
}

// The test order: fireballs, babies, then (not while hidden or dying) the body, then the shell's
// circles. A fireball or the shell take a hit with the no-damage sound; a baby handles its own; the
// body takes the boomerang's power, also where it lies behind the shell's circles.
TEST_F(TurbanShellTest, HitsGoToFireballsBabiesBodyAndShellInThatOrder) {
    ASSERT_NO_FATAL_FAILURE(StartAtHome());
    ASSERT_GT(RunUntil(
                  shell, [&] { return shell.SubState() == 1; }, 60 * 5),
              0);
    for (int i = 0; i < shell.NumShellBabies(); ++i) shell.ShellBaby(i)->Explode();
    shell.Update(FRAME);
    Rang rang(&game);
    const int power = game.RangManager()->Power();
    const Vector2 body = BodyCircle(0);
    struct Case {
        const char* what;
        bool bFireball;
        bool bBaby;
        Vector2 at;
        int lifeLost;
        const char* sound;
    };
    const Case cases[] = {
        {"fireball over the body", true, false, body, 0, "Sound/EnemyNoDamage"},
        {"baby over the body", false, true, body, 0, "Sound/EnemyNoDamage"},
        {"body inside the shell's circles", false, false, body, power, "Sound/EnemyDamage"},
        {"shell", false, false, ShellCircle(12), 0, "Sound/EnemyNoDamage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.bFireball) shell.Fireball(0)->StartUpwards(c.at, 0.0f);
        if (c.bBaby) shell.ShellBaby(0)->Spawn(c.at, 0.0f);
        const int life = shell.Life();
        play.ClearSounds();
        ASSERT_TRUE(rang.HitAt(shell, c.at));
        const JScreenObj* expected = c.bFireball ? static_cast<JScreenObj*>(shell.Fireball(0))
                                     : c.bBaby  ? static_cast<JScreenObj*>(shell.ShellBaby(0))
                                     : c.lifeLost > 0 ? static_cast<JScreenObj*>(shell.Body())
                                                      : static_cast<JScreenObj*>(&shell);
        EXPECT_EQ(shell.LastCollidedChildObj(), expected);
        EXPECT_EQ(life - shell.Life(), c.lifeLost);
        EXPECT_EQ(play.CountPlayed(c.sound), 1);
        EXPECT_EQ(shell.Fireball(0)->State(), c.bFireball ? Fireball::UPWARDS : Fireball::HIDDEN) << "flies on";
        shell.Fireball(0)->SetState(Fireball::HIDDEN, true);
        shell.ShellBaby(0)->Explode();
    }
    EXPECT_GT(shell.Body()->Head()->HitEffectDuration(), 0.0f);
    EXPECT_FALSE(rang.HitAt(shell, {-360.0f, 600.0f}));
    EXPECT_EQ(shell.LastCollidedChildObj(), nullptr);
}

// The boss's death explodes every baby that is out; body and shell collide no more, while the
// fireballs in flight go on colliding until they have left the screen.
TEST_F(TurbanShellTest, DeathExplodesTheBabiesWhileFireballsInFlightKeepColliding) {
    ASSERT_NO_FATAL_FAILURE(StartAtHome());
    RunFor(shell, 1.0f);
    ASSERT_EQ(BabiesOut(), 4);
    shell.Fireball(3)->StartUpwards({100.0f, -300.0f}, 0.0f);
    const Vector2 body = BodyCircle(0);
    const Vector2 shellSpot = ShellCircle(12);
    shell.SetLife(0);
    shell.Update(FRAME);
    ASSERT_EQ(shell.State(), XBossBase::DEATH);
    EXPECT_EQ(BabiesOut(), 0);
    Rang rang(&game);
    EXPECT_FALSE(rang.HitAt(shell, body));
    EXPECT_FALSE(rang.HitAt(shell, shellSpot));
    EXPECT_TRUE(rang.HitAt(shell, shell.Fireball(3)->CollideObjList()[1]->PosFinal()));
    EXPECT_EQ(shell.LastCollidedChildObj(), shell.Fireball(3));
    EXPECT_EQ(shell.Life(), 0);
    ASSERT_GT(RunUntil(
                  shell, [&] { return shell.Fireball(3)->IsAvailable(); }, 120),
              0);
    EXPECT_EQ(shell.State(), XBossBase::DEATH);
}
