#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "EnemyTestSupport.h"
#include "enemies/XEnemySnail.h"
#include "game/XBulletManager.h"
#include "game/XControlBar.h"
#include "game/XRangManager.h"

namespace {
// A player with upgrades: at level 0 the boomerang turns back at y 80 and is too slow for the
// formations sweeping across the top, so the slot starts with every weapon status at its top.
PlayOptions UpgradedScoreAttack(uint64_t seed) {
    PlayOptions options = InMode(XGlobal::GAMEMODE::SCOREATTACK_MODE, seed);
    for (int i = 0; i < XGlobal::NUM_RANGSTATUS; ++i)
        options.storeInts.emplace_back("Slot0_StatusRang[" + std::to_string(i) + "]", XGlobal::NUM_RANGSTATUSLEVEL - 1);
    return options;
}

bool Targetable(const XEnemyBase& enemy) {
    const int s = enemy.State();
    if (s == XEnemyBase::HIDDEN || s == XEnemyBase::STANDBY || s == XEnemyBase::DEATH || enemy.Life() <= 0)
        return false;
    // A snail in its shell takes no harm, and every knock makes it wait longer: a player waits
    // for it to come out.
    if (dynamic_cast<const XEnemySnail*>(&enemy) &&
        (enemy.AttackState() == XEnemySnail::MOVE_DOWN || enemy.AttackState() == XEnemySnail::WAIT))
        return false;
    return enemy.Pos().x > -300.0f && enemy.Pos().x < 300.0f && enemy.Pos().y > -300.0f && enemy.Pos().y < 560.0f;
}

// The player's hand on the touch strip, one decision a frame: steer under the lowest falling gem
// or else the lowest enemy, and tap when lined up with an enemy and a boomerang is in hand. Only
// the fixture's touch calls reach the game; the finger lifts and grips again near the strip's ends.
class ThrowPolicy {
public:
    explicit ThrowPolicy(PlayFixture& play) : m_play(play) {}

    void BeforeFrame() {
        XGameManager& game = m_play.Game();
        const XMainChara& hero = *game.MainChara();
        const float stripY = game.ControlBar()->BarPosY();
        if (m_bTapping) {
            m_play.TouchUp(m_finger);
            m_bTapping = false;
            return;
        }
        bool bEnemy = false;
        const auto target = Target(game, bEnemy);
        if (!target || hero.State() != XMainChara::NORMAL) {
            Lift();
            return;
        }
        const float dx = *target - hero.Pos().x;
        if (std::fabs(dx) > 6.0f) {
            if (!m_bDown || std::fabs(m_finger.x) > 260.0f) {
                if (m_bDown) {
                    Lift();
                    return;
                }
                m_finger = {0.0f, stripY};
                m_play.TouchDown(m_finger);
                m_bDown = true;
                return;
            }
            // The hero slides 1.6 times the finger's move.
            m_finger.x += std::clamp(dx / XMainChara::CONTROL_SENSITIVITY, -20.0f, 20.0f);
            m_play.TouchMove(m_finger);
            return;
        }
        if (m_bDown) {
            Lift();
            return;
        }
        if (bEnemy && game.RangManager()->IsBoomerangAvailable()) {
            m_finger = {hero.Pos().x, stripY};
            m_play.TouchDown(m_finger);
            m_bTapping = true;
            ++m_taps;
        }
    }
    int Taps() const { return m_taps; }

private:
    static std::optional<float> Target(XGameManager& game, bool& bEnemy) {
        const XStone* gem = nullptr;
        for (const auto& stone : game.StoneManager()->StoneList())
            if (stone->State() == XStone::DROP && (!gem || stone->Pos().y < gem->Pos().y)) gem = stone.get();
        if (gem) return gem->Pos().x;
        const XEnemyBase* lowest = nullptr;
        for (XEnemyBase* enemy : game.EnemyManager()->EnemyList())
            if (Targetable(*enemy) && (!lowest || enemy->Pos().y < lowest->Pos().y)) lowest = enemy;
        if (!lowest) return std::nullopt;
        bEnemy = true;
        return lowest->Pos().x;
    }
    void Lift() {
        if (m_bDown) m_play.TouchUp(m_finger);
        m_bDown = false;
    }

    PlayFixture& m_play;
    Vector2 m_finger;
    bool m_bDown = false;
    bool m_bTapping = false;
    int m_taps = 0;
};

// Each gem's end as seen frame by frame: picked by the hero, gone by a side (the hero stops 18 px
// inside the screen, the gem leaves 50 px outside it) or fallen past the bottom, which a player
// who steers for one gem at a time, or is knocked out, can let happen. What no gem may do is end
// a frame inside the magnet of a hero able to take it and not be caught.
class GemTally {
public:
    void AfterFrame(XGameManager& game) {
        const XMainChara& hero = *game.MainChara();
        const auto& stones = game.StoneManager()->StoneList();
        m_prev.resize(stones.size(), XStone::HIDDEN);
        for (size_t i = 0; i < stones.size(); ++i) {
            const XStone& stone = *stones[i];
            const int was = m_prev[i];
            m_prev[i] = stone.State();
            if (!stone.IsStone()) continue;
            if (stone.State() == XStone::DROP && hero.State() == XMainChara::NORMAL &&
                (stone.Pos() - hero.Pos()).Magnitude() < XMainChara::MAGNET_RADIUS)
                ++m_uncaught;
            if (stone.State() != XStone::HIDDEN || was == XStone::HIDDEN) continue;
            if (was == XStone::MAGNET && hero.State() == XMainChara::NORMAL) {
                ++m_picked;
            } else if (stone.Pos().x <= XGameContext::SCREEN_LIMIT_LEFT ||
                       stone.Pos().x >= XGameContext::SCREEN_LIMIT_RIGHT) {
                ++m_outBySide;
            } else {
                ++m_fallen;
            }
        }
    }
    int Picked() const { return m_picked; }
    int Ended() const { return m_picked + m_outBySide + m_fallen; }
    int Uncaught() const { return m_uncaught; }

private:
    std::vector<int> m_prev;
    int m_picked = 0;
    int m_outBySide = 0;
    int m_fallen = 0;
    int m_uncaught = 0;
};
}  // namespace

// Score attack with its 3 hearts and no faked invincibility: the policy does not dodge (with this
// seed the hero is hit once), so a hit hero must fly back in and still clear the stage. Every
// enemy, those of the fly-away formations too, must be shot down: none may escape.
TEST(XEnemyStageThrows, Stage1_1ClearsUnderThePlayersTouchesAndStage1_2IsBuilt) {
    EnemyScene scene(UpgradedScoreAttack(3));
    ASSERT_EQ(XGlobal::m_stage, 0);
    ASSERT_EQ(scene.Game().RangManager()->Distance(), XRangManager::DEFAULT_DISTANCE + 4 * XRangManager::DISTANCE_STEP);
    std::vector<XEnemyBase*> enemies = scene.Manager().EnemyList();
    // Hearts aside: score attack pays gems in score, and the tally follows them one by one.
    int gems = 0;
    for (XEnemyBase* enemy : enemies)
        for (int type : enemy->DropStoneList()) gems += type >= 0 && type < XStone::NUM_STONETYPES ? 1 : 0;
    ASSERT_GT(gems, 0);
    ThrowPolicy policy(scene.play);
    GemTally tally;
    auto step = [&] {
        policy.BeforeFrame();
        scene.play.Step();
        tally.AfterFrame(scene.Game());
    };

    int frames = 0;
    while (!scene.Manager().AllHidden() && frames < 60 * 180) {
        step();
        ++frames;
    }
    ASSERT_TRUE(scene.Manager().AllHidden()) << "the stage's enemies did not all go";
    EXPECT_GT(policy.Taps(), 0);
    int escaped = 0;
    for (XEnemyBase* enemy : enemies) escaped += enemy->KilledByPlayer() ? 0 : 1;
    EXPECT_EQ(escaped, 0);
    EXPECT_GT(XGlobal::m_life, 0);
    EXPECT_EQ(scene.play.CountLog("[ERROR] No available XStone"), 0);

    XStageInfo& cleared = scene.Stage();
    while (XGlobal::m_stage != 1 && frames < 60 * 200) {
        step();
        ++frames;
    }
    ASSERT_EQ(XGlobal::m_stage, 1);
    // Every gem of the stage was handed out and came to an end before it cleared.
    EXPECT_EQ(tally.Ended(), gems);
    EXPECT_GT(tally.Picked(), 0);
    EXPECT_EQ(tally.Uncaught(), 0);
    // The cleared stage's slots no longer point at its destroyed enemies.
    for (const auto& wave : cleared.m_waveList)
        for (const auto& formation : wave->m_formationList)
            for (const auto& slot : formation->m_enemyList) EXPECT_EQ(slot->m_enemyRef, nullptr);
    EXPECT_EQ(scene.play.State(), XGameManager::PLAY);
    EXPECT_EQ(scene.Game().StageClearCount(), 1);
    EXPECT_EQ(scene.play.CountLog("Stage 1-2"), 1);
    const auto& next = scene.Manager().EnemyList();
    ASSERT_FALSE(next.empty());
    for (XEnemyBase* enemy : next) EXPECT_EQ(enemy->State(), XEnemyBase::STANDBY);
    EXPECT_EQ(scene.Game().BulletManager()->NumDropUsed(), 0);
    const XBulletManager& bullets = *scene.Game().BulletManager();
    auto noneShown = [](const auto& list) {
        return std::none_of(list.begin(), list.end(), [](const XBullet* bullet) { return bullet->Shown(); });
    };
    EXPECT_TRUE(noneShown(bullets.DropList()));
    EXPECT_TRUE(noneShown(bullets.LaserList()));
    EXPECT_TRUE(noneShown(bullets.SmallFrontList()));
    EXPECT_TRUE(noneShown(bullets.TrailList()));
    EXPECT_TRUE(noneShown(bullets.FireballList()));
    EXPECT_TRUE(scene.Stones().AllHidden());
    EXPECT_EQ(scene.Game().RangManager()->CollideCheckObjList().size(), next.size());
}
