#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "EnemyTestSupport.h"
#include "game/XBulletManager.h"
#include "game/XMainChara.h"
#include "game/XStone.h"
#include "game/XRangManager.h"

namespace {
int SlotCount(const XStageInfo& stage) {
    int n = 0;
    for (const auto& wave : stage.m_waveList)
        for (const auto& formation : wave->m_formationList) n += static_cast<int>(formation->m_enemyList.size());
    return n;
}

// FNV-1a over what a replay must reproduce: every enemy's state, attack state, life, position and
// rotation (to 1/64 px and degree), the score, the experience, the gem and drop-bullet pools and
// the hero.
class PlayHash {
public:
    void Add(int64_t v) {
        for (int i = 0; i < 8; ++i) {
            m_hash ^= static_cast<uint64_t>(v >> (8 * i)) & 0xffu;
            m_hash *= 1099511628211ull;
        }
    }
    void Add(float v) { Add(static_cast<int64_t>(std::lround(v * 64.0f))); }
    uint64_t Value() const { return m_hash; }

private:
    uint64_t m_hash = 1469598103934665603ull;
};

uint64_t HashOf(EnemyScene& scene) {
    PlayHash h;
    // A play-through that ended (the hero fell and the scene left) hashes as its scene.
    if (!scene.play.InGame()) {
        for (char ch : scene.play.SceneName()) h.Add(static_cast<int64_t>(ch));
        return h.Value();
    }
    h.Add(static_cast<int64_t>(scene.play.State()));
    h.Add(static_cast<int64_t>(XGlobal::m_stage));
    for (XEnemyBase* enemy : scene.Manager().EnemyList()) {
        h.Add(static_cast<int64_t>(enemy->State()));
        h.Add(static_cast<int64_t>(enemy->AttackState()));
        h.Add(static_cast<int64_t>(enemy->Life()));
        h.Add(enemy->Pos().x);
        h.Add(enemy->Pos().y);
        h.Add(enemy->Rot());
    }
    h.Add(static_cast<int64_t>(scene.Score()));
    h.Add(static_cast<int64_t>(XGlobal::m_statusExp));
    for (const auto& stone : scene.Stones().StoneList()) {
        h.Add(static_cast<int64_t>(stone->State()));
        h.Add(stone->Pos().x);
        h.Add(stone->Pos().y);
    }
    for (const XBulletDrop* drop : scene.Game().BulletManager()->DropList()) {
        h.Add(static_cast<int64_t>(drop->Shown()));
        h.Add(drop->Pos().x);
        h.Add(drop->Pos().y);
    }
    const XMainChara& hero = *scene.Game().MainChara();
    h.Add(static_cast<int64_t>(hero.State()));
    h.Add(hero.Pos().x);
    h.Add(hero.Pos().y);
    h.Add(static_cast<int64_t>(scene.Game().BulletManager()->NumDropUsed()));
    return h.Value();
}

// Stage 1-1 in score attack with the slow script (the lowest enemy every 15 frames), hashed every
// 60 frames for 40 s.
std::vector<uint64_t> ReplayHashes(uint64_t seed) {
    EnemyScene scene(InMode(XGlobal::GAMEMODE::SCOREATTACK_MODE, seed));
    HitScript script(15, false);
    std::vector<uint64_t> hashes;
    for (int frame = 1; frame <= 60 * 40; ++frame) {
        scene.play.Step();
        script.AfterFrame(scene.Game());
        if (frame % 60 == 0) hashes.push_back(HashOf(scene));
    }
    return hashes;
}
}  // namespace

TEST(XEnemyStagePlay, Stage1_1ClearsUnderScriptedThrowsAndStage1_2IsBuilt) {
    EnemyScene scene;
    ASSERT_EQ(XGlobal::m_stage, 0);
    const int slots = SlotCount(scene.Stage());
    int expectedDrops = 0;
    int totalExp = 0;
    for (XEnemyBase* enemy : scene.Manager().EnemyList()) {
        expectedDrops += static_cast<int>(enemy->DropStoneList().size());
        totalExp += enemy->TotalExp();
    }
    std::vector<XEnemyBase*> enemies = scene.Manager().EnemyList();
    const int expBefore = XGlobal::m_statusExp;
    ASSERT_EQ(static_cast<int>(enemies.size()), slots);

    HitScript script(6, true);
    int hits = 0;
    // The hero goes for the lowest gem in the air (steered directly, as the throws are).
    XMainChara& hero = *scene.Game().MainChara();
    auto chaseGems = [&] {
        const XStone* lowest = nullptr;
        for (const auto& stone : scene.Stones().StoneList())
            if (stone->State() == XStone::DROP && (!lowest || stone->Pos().y < lowest->Pos().y)) lowest = stone.get();
        if (lowest && hero.State() == XMainChara::NORMAL) hero.SetPos(lowest->Pos().x, hero.Pos().y);
    };
    const int frames = scene.play.StepUntil(
        [&] {
            hits += script.AfterFrame(scene.Game());
            chaseGems();
            return scene.Manager().AllHidden();
        },
        60 * 120);
    ASSERT_GT(frames, 0) << "the stage's enemies did not all go";
    EXPECT_GE(hits, slots);
    // Every one of them was shot down; none flew off.
    for (XEnemyBase* enemy : enemies) EXPECT_TRUE(enemy->KilledByPlayer());
    // Every gem was handed out, none lost to a full pool.
    EXPECT_GT(expectedDrops, 0);
    EXPECT_EQ(scene.play.CountLog("[ERROR] No available XStone"), 0);
    EXPECT_EQ(scene.Manager().WaveIndex(), static_cast<int>(scene.Stage().m_waveList.size()));

    XStageInfo& cleared = scene.Stage();
    ASSERT_GT(scene.play.StepUntil(
                  [&] {
                      chaseGems();
                      return XGlobal::m_stage == 1;
                  },
                  60 * 20),
              0);
    // Every gem of the stage was picked up before it could clear.
    EXPECT_EQ(XGlobal::m_statusExp - expBefore, totalExp);
    // The cleared stage's slots no longer point at its destroyed enemies.
    for (const auto& wave : cleared.m_waveList)
        for (const auto& formation : wave->m_formationList)
            for (const auto& slot : formation->m_enemyList) EXPECT_EQ(slot->m_enemyRef, nullptr);
    EXPECT_EQ(scene.play.State(), XGameManager::PLAY);
    EXPECT_EQ(scene.Game().StageClearCount(), 1);
    const auto& next = scene.Manager().EnemyList();
    EXPECT_EQ(static_cast<int>(next.size()), SlotCount(scene.Stage()));
    for (XEnemyBase* enemy : next) EXPECT_EQ(enemy->State(), XEnemyBase::STANDBY);
    EXPECT_EQ(scene.play.CountLog("Stage 1-2"), 1);
    // Nothing of stage 1-1 is left: no enemy, no bullet, no gem.
    EXPECT_EQ(scene.Game().BulletManager()->NumDropUsed(), 0);
    for (XBullet* bullet : scene.Game().BulletManager()->DropList()) EXPECT_FALSE(bullet->Shown());
    EXPECT_TRUE(scene.Stones().AllHidden());
    // The boomerangs' list holds the new stage's enemies only.
    EXPECT_EQ(scene.Game().RangManager()->CollideCheckObjList().size(), next.size());
}

TEST(XEnemyStagePlay, OneSeedAndOneScriptReplayTheSamePlayAndAnotherSeedDoesNot) {
    const std::vector<uint64_t> first = ReplayHashes(7);
    const std::vector<uint64_t> again = ReplayHashes(7);
    const std::vector<uint64_t> other = ReplayHashes(8);
    ASSERT_EQ(first.size(), 40u);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
}

TEST(XEnemyStagePlay, AThrownBoomerangSweepsIntoTheEnemyInItsPath) {
    EnemyScene scene;
    XFormationInfo* formation = AddHomeFormation(scene.EmptyStage(), ENEMYTYPE::SNAIL_RED, {{0, 8}});
    scene.Rebuild();
    XEnemyBase* enemy = EnemyOf(formation, 0);
    ASSERT_GT(scene.play.StepUntil([&] { return scene.Game().MainChara()->State() == XMainChara::NORMAL; }, 600), 0);
    // Held in place straight above the hero, well within the boomerang's reach.
    enemy->SetState(XEnemyBase::TEST, true);
    enemy->SetPos(scene.Game().MainChara()->Pos().x - 27.0f, -150.0f);
    enemy->Transform();
    scene.play.ClearSounds();
    scene.play.Tap({0.0f, -450.0f});
    ASSERT_GT(scene.play.StepUntil([&] { return enemy->Life() < 9; }, 120), 0);
    // On its way out: the weapon's 3 off the red snail's 9, once.
    EXPECT_EQ(enemy->Life(), 6);
    EXPECT_EQ(scene.play.CountPlayed("Sound/EnemyDamage"), 1);
    EXPECT_GT(enemy->LifeBar()->m_showTimer, 0.0f);
}
