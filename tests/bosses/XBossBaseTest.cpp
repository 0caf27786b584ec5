#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "bosses/BossTestSupport.h"
#include "bosses/XBossBase.h"
#include "bosses/XBossScript.h"
#include "game/XRangManager.h"
#include "game/XStone.h"
#include "hud/XGameHUDManager.h"

using namespace boss_test;

namespace {
// The smallest boss: one weak circle, one armoured one, two attack states, and a record of what
// the base asked of it.
class TestBoss : public XBossBase {
public:
    enum ATTACKSTATE : int { NONE = -1, FIRST = 0, SECOND = 1, MAX = 2 };

    TestBoss(JSceneManager* manager, std::array<int, 5> gems)
        : XBossBase(manager), m_gems(gems), m_weak(manager), m_armour(manager) {}

    void Create() override {
        m_weak.AddCollideCircle(Vector2(), 20.0f);
        m_armour.AddCollideCircle(Vector2(), 20.0f);
        AddHitPart(&m_armour, PART_ROLE::ARMOUR);
        AddHitPart(&m_weak, PART_ROLE::WEAK);
        m_numAttackStates = MAX;
        m_iniLife = 30;
        m_life = m_iniLife;
        GenerateDropStoneList(m_gems);
        SetState(HIDDEN, true);
    }
    void Destroy() override {
        m_weak.Destroy();
        m_armour.Destroy();
        XBossBase::Destroy();
    }
    void Transform() override {
        JScreenObj::Transform();
        m_weak.SetPos(m_posFinal);
        m_weak.Transform();
        m_armour.SetPos(m_posFinal + Vector2(100.0f, 0.0f));
        m_armour.Transform();
    }
    void Show(bool bShow) override {
        XBossBase::Show(bShow);
        m_weak.Show(bShow);
        m_armour.Show(bShow);
    }
    bool CheckCollision(JScreenObj* obj) override {
        if (m_state == HIDDEN || m_state == DEATH) return false;
        return CheckHitParts(obj);
    }
    bool ProcessHit(XBoomerang& rang) override { return RouteHit(rang); }
    void StartHitEffect(float duration) override { hitEffects.push_back(duration); }
    void SetAlpha(float alpha) override { lastAlpha = alpha; }
    void AttackBegin() override { SetAttackState(FIRST); }
    void AttackEnd() override {
        ++attackEnds;
        SetAttackState(NONE);
    }
    void AttackStateExit() override { exits.push_back(m_attackState); }

    using XBossBase::AddExplosionArea;
    using XBossBase::ResetExplosionAreas;

    std::vector<float> hitEffects;
    float lastAlpha = 1.0f;
    int attackEnds = 0;
    std::vector<int> exits;

private:
    std::array<int, 5> m_gems;
    JScreenObj m_weak;
    JScreenObj m_armour;
};

constexpr std::array<int, 5> GEMS{30, 40, 20, 5, 0};
}  // namespace

// Every entry counts, re-entries too; ATTACK starts the counts again; each entry starts the
// sub-state level at 0 with its time at 0.
TEST(XBossBase, AttackStatesCountEveryEntry) {
    PlayFixture play;
    TestBoss boss(&play.Game(), GEMS);
    boss.Create();
    StartAttack(boss);
    EXPECT_EQ(boss.AttackState(), TestBoss::FIRST);
    EXPECT_EQ(boss.StateCounter(), 1) << "the first entry after ATTACK began";
    boss.SetSubState(3);
    RunFor(boss, 0.5f);
    EXPECT_NEAR(boss.AttackStateTime(), 0.5f, 1e-4f);
    EXPECT_NEAR(boss.SubStateTime(), 0.5f, 1e-4f);

    boss.SetAttackState(TestBoss::FIRST);
    EXPECT_EQ(boss.StateCounter(), 2) << "a re-entry counts again";
    EXPECT_EQ(boss.AttackStatePrev(), TestBoss::FIRST);
    EXPECT_EQ(boss.SubState(), 0);
    EXPECT_FLOAT_EQ(boss.SubStateTime(), 0.0f);
    EXPECT_FLOAT_EQ(boss.AttackStateTime(), 0.0f);
    boss.SetAttackState(TestBoss::SECOND);
    EXPECT_EQ(boss.AttackStateCount(TestBoss::FIRST), 2);
    EXPECT_EQ(boss.StateCounter(), 1);
    EXPECT_EQ(boss.exits, (std::vector<int>{-1, TestBoss::FIRST, TestBoss::FIRST}));

    // A state the boss does not have is reported, counts nothing and breaks nothing.
    boss.SetAttackState(7);
    EXPECT_EQ(boss.StateCounter(), 0);
    EXPECT_EQ(play.CountLog("[ERROR] Boss: attack state 7 is not among the boss's 2"), 1);

    boss.SetState(XBossBase::WARNING, true);
    EXPECT_EQ(boss.attackEnds, 1) << "leaving ATTACK runs AttackEnd";
    EXPECT_EQ(boss.AttackState(), TestBoss::NONE);
    boss.SetState(XBossBase::ATTACK, true);
    EXPECT_EQ(boss.AttackStateCount(TestBoss::FIRST), 1);
    EXPECT_EQ(boss.AttackStateCount(TestBoss::SECOND), 0);
    boss.Destroy();
}

// The script helper: the row of an entry count, and past the table either the last row or none.
TEST(XBossBase, ScriptRowsByEntryCount) {
    constexpr int rows[] = {10, 20, 30};
    const std::span<const int> table(rows);
    struct Case {
        int count;
        bool bHoldLast;
        int expected;  // -1: no row
    };
    const Case cases[] = {{1, false, 10}, {3, false, 30}, {4, false, -1}, {4, true, 30},
                          {99, true, 30}, {0, false, 10}, {-5, true, 10}};
    for (const Case& c : cases) {
        const int* row = XBossScript::NextByCount(table, c.count, c.bHoldLast);
        EXPECT_EQ(row ? *row : -1, c.expected) << "count " << c.count;
    }
    EXPECT_EQ(XBossScript::NextByCount(std::span<const int>(), 1, true), nullptr);
    EXPECT_EQ(XBossScript::Mirror({-40, 28}, XBossScript::RIGHT), Vector2(40, 28));
    EXPECT_EQ(XBossScript::MirrorRot(-37.5f, XBossScript::LEFT), -37.5f);
}

// The gem table {30, 40, 20, 5, 0}: 95 gems of those types, shuffled, worth 320 experience; a
// table longer than the gem types is reported and its extra types drop nothing.
TEST(XBossBase, TheDropListHoldsTheGemTableShuffled) {
    PlayFixture play;
    TestBoss boss(&play.Game(), GEMS);
    boss.Create();
    EXPECT_EQ(boss.NumStones(), 95);
    EXPECT_EQ(boss.TotalExp(), 320);
    std::array<int, 5> byType{};
    for (int type : boss.DropStoneList()) ++byType[static_cast<size_t>(type)];
    EXPECT_EQ(byType, GEMS);
    std::vector<int> sorted = boss.DropStoneList();
    std::sort(sorted.begin(), sorted.end());
    EXPECT_NE(sorted, boss.DropStoneList()) << "shuffled";

    const int tooLong[] = {1, 0, 0, 0, 0, 7};
    boss.GenerateDropStoneList(tooLong);
    EXPECT_EQ(boss.NumStones(), 1);
    EXPECT_EQ(boss.TotalExp(), XStone::STONE_EXP[0]);
    EXPECT_EQ(play.CountLog("[ERROR] Boss: a gem table of 6 types; the ones past 5 drop nothing"), 1);
    boss.Destroy();
}

// The base hit takes the power from the life (never below 0) and flashes for 0.1 s, whatever the
// boomerang is doing; the last point starts the death show at the next update; a hit on a boss
// without life is still a hit and does nothing. Armour only sounds.
TEST(XBossBase, HitsTakeThePowerAndTheDeathWaitsForTheNextUpdate) {
    PlayFixture play;
    XGameManager& game = play.Game();
    TestBoss boss(&game, GEMS);
    boss.Create();
    StartAttack(boss);
    boss.Update(FRAME);
    Rang rang(&game);
    const int power = game.RangManager()->Power();

    play.ClearSounds();
    ASSERT_TRUE(rang.HitAt(boss, {100, 0}));
    EXPECT_EQ(boss.Life(), 30) << "armour";
    EXPECT_TRUE(boss.hitEffects.empty());
    EXPECT_EQ(play.CountPlayed("Sound/EnemyNoDamage"), 1);
    EXPECT_EQ(boss.LastCollidedChildObj() != nullptr, true);

    rang.rang().SetState(XBoomerang::RETURN, true);
    ASSERT_TRUE(rang.HitAt(boss, {0, 0}));
    EXPECT_EQ(boss.Life(), 30 - power) << "a returning boomerang hits a boss no harder";
    EXPECT_EQ(boss.hitEffects, std::vector<float>{0.1f});
    EXPECT_EQ(play.CountPlayed("Sound/EnemyDamage"), 1);

    EXPECT_FALSE(rang.HitAt(boss, {0, 300})) << "nothing there";
    EXPECT_EQ(boss.LastCollidedChildObj(), nullptr);

    boss.SetLife(1);
    ASSERT_TRUE(rang.HitAt(boss, {0, 0}));
    EXPECT_EQ(boss.Life(), 0);
    EXPECT_EQ(boss.State(), XBossBase::ATTACK) << "not at once";
    boss.Update(FRAME);
    EXPECT_EQ(boss.State(), XBossBase::DEATH);
    EXPECT_EQ(boss.attackEnds, 1);

    play.ClearSounds();
    boss.SetState(XBossBase::ATTACK, true);  // a boss without life that still takes hits
    EXPECT_TRUE(boss.ProcessHit(rang.rang()));
    EXPECT_EQ(boss.Life(), 0);
    EXPECT_EQ(boss.hitEffects.size(), 2u);
    EXPECT_EQ(play.CountPlayed("Sound/EnemyDamage"), 0);
    boss.Destroy();
}

// The death show by mode: explosions every 0.05 s, a gem on every second one (even counts only)
// where the mode drops gems, none in time attack; 20000 points, a camera shake and both explosion
// sounds in every mode; HIDDEN once 12 s have passed and the list is empty.
TEST(XBossBase, TheDeathShowByMode) {
    struct Case {
        XGlobal::GAMEMODE mode;
        int gems;
    };
    const Case cases[] = {{XGlobal::GAMEMODE::RPG_MODE, 95},
                          {XGlobal::GAMEMODE::SCOREATTACK_MODE, 95},
                          {XGlobal::GAMEMODE::TIMEATTACK_MODE, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        PlayOptions options;
        options.mode = c.mode;
        PlayFixture play(options);
        XGameManager& game = play.Game();
        TestBoss boss(&game, GEMS);
        boss.Create();
        StartAttack(boss);
        boss.SetPos(40.0f, 100.0f);
        const int scoreBefore = game.GameHUDManager()->HUDScore()->GetScore();
        boss.SetLife(0);
        play.ClearSounds();
        boss.Update(FRAME);
        ASSERT_EQ(boss.State(), XBossBase::DEATH);
        EXPECT_EQ(game.GameHUDManager()->HUDScore()->GetScore() - scoreBefore, XBossBase::BOSS_SCORE);
        EXPECT_TRUE(game.CameraShaking());
        EXPECT_EQ(play.CountPlayed("Sound/BossExplodeA"), 1);
        EXPECT_EQ(play.CountPlayed("Sound/BossExplodeB"), 1);

        int dropped = 0;
        float lastDrop = 0.0f;
        bool bOddDrop = false;
        bool bTwoInAFrame = false;
        while (boss.State() == XBossBase::DEATH && boss.StateTime() < 20.0f) {
            const int stones = boss.NumStones();
            const int explosions = boss.ExplosionCounter();
            boss.Update(FRAME);
            if (boss.ExplosionCounter() - explosions > 1) bTwoInAFrame = true;
            if (boss.NumStones() < stones) {
                ++dropped;
                lastDrop = boss.StateTime();
                if (explosions % 2 != 0) bOddDrop = true;
            }
        }
        EXPECT_EQ(boss.State(), XBossBase::HIDDEN);
        EXPECT_EQ(dropped, c.gems);
        EXPECT_FALSE(bOddDrop) << "an odd explosion drops no gem";
        EXPECT_FALSE(bTwoInAFrame);
        EXPECT_EQ(boss.StatePrev(), XBossBase::DEATH);
        EXPECT_LT(lastDrop, 12.0f);
        EXPECT_NEAR(boss.lastAlpha, 0.0f, 1e-3f) << "faded out";
        EXPECT_EQ(boss.NumStones(), 95 - c.gems);
        boss.Destroy();
    }
}

// The show ends at 12 s, not sooner and not later, when the gems are gone by then; a large frame
// time still makes one explosion only.
TEST(XBossBase, TheShowEndsAtTwelveSeconds) {
    PlayFixture play;
    TestBoss boss(&play.Game(), {0, 0, 0, 0, 0});
    boss.Create();
    StartAttack(boss);
    boss.SetLife(0);
    boss.Update(FRAME);
    ASSERT_EQ(boss.State(), XBossBase::DEATH);
    EXPECT_EQ(boss.ExplosionCounter(), 0) << "the show's first update comes next";
    boss.Update(0.5f);
    EXPECT_EQ(boss.ExplosionCounter(), 1) << "a long frame makes one explosion only";
    const int frames = RunUntil(boss, [&] { return boss.State() == XBossBase::HIDDEN; });
    ASSERT_GT(frames, 0);
    const float end = 0.5f + static_cast<float>(frames) * FRAME;
    EXPECT_GE(end, 12.0f - 1e-3f);
    EXPECT_LT(end, 12.0f + FRAME + 1e-3f);
    boss.Destroy();
}

// Explosions lie in the areas (in proportion to their size), or at the boss without areas.
TEST(XBossBase, ExplosionPointsLieInTheAreas) {
    PlayFixture play;
    TestBoss boss(&play.Game(), GEMS);
    boss.Create();
    EXPECT_EQ(boss.GenerateRandomExplosionPos(), Vector2());
    boss.AddExplosionArea({-200, 0}, 10);
    boss.AddExplosionArea({200, 0}, 100);
    EXPECT_NEAR(boss.TotalExplosionArea(), std::numbers::pi_v<float> * 10100.0f, 1.0f);
    int nearSmall = 0;
    for (int i = 0; i < 1000; ++i) {
        const Vector2 p = boss.GenerateRandomExplosionPos();
        const bool bSmall = p.x < 0.0f;
        const float d = Vector2::Distance(p, bSmall ? Vector2(-200, 0) : Vector2(200, 0));
        const float r = bSmall ? 10.0f : 100.0f;
        EXPECT_LE(d, r + 1e-3f);
        EXPECT_GE(d, 0.1f * r - 1e-3f);
        if (bSmall) ++nearSmall;
    }
    EXPECT_LT(nearSmall, 40) << "about 1 in 101";
    boss.ResetExplosionAreas();
    EXPECT_FLOAT_EQ(boss.TotalExplosionArea(), 0.0f);
    boss.Destroy();
}
