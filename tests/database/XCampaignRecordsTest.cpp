/*
 * Tests the campaign records by themselves: their default values, the caps on attacks and drop
 * bullets, how boss stages and fly-away formations are recognised, and the clearing of enemy
 * links. The records are local to the tests, and XDatabase's builders supply the stage trees. The
 * caps depend on the global XGlobal::m_gameMode, so the tests that change it run on ModeFixture,
 * which restores it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "database/XDatabase.h"
#include "database/XEpisodeInfo.h"
#include "global/XGlobal.h"

namespace {

// The caps read the global game mode, so every test leaves it as it found it.
class ModeFixture : public ::testing::Test {
protected:
    void TearDown() override { XGlobal::m_gameMode = m_savedMode; }
    // GoogleTest constructs a new fixture object for each test, so this initializer reads the mode
    // before the test body can change it.
    XGlobal::GAMEMODE m_savedMode = XGlobal::m_gameMode;
};

using MODE = XGlobal::GAMEMODE;

}  // namespace

// Reads the raw cap fields, not MaxNumAttacks() or MaxNumDropBullets(), whose results vary with
// the game mode. That is why this test needs no ModeFixture.
TEST(XEpisodeInfo, NewRecordHoldsTheDefaults) {
    const XEpisodeInfo episode;
    EXPECT_EQ(episode.m_crabLife, 80);
    EXPECT_EQ(episode.m_crabStones, (std::array<int, 5>{0, 0, 0, 5, 0}));
    EXPECT_EQ(episode.m_crabStonesGold, (std::array<int, 5>{0, 0, 0, 4, 1}));
    EXPECT_EQ(episode.m_maxNumAttacks, 5);
    EXPECT_EQ(episode.m_maxNumDropBullets, 3);
    EXPECT_EQ(episode.m_nextAttackDelay, Vector2(3.0f, 5.0f));
    EXPECT_EQ(episode.m_nextBulletDelay, Vector2(15.0f, 30.0f));
    EXPECT_FLOAT_EQ(episode.m_dropBulletSpeed, 300.0f);
    EXPECT_FLOAT_EQ(episode.m_roundBulletSpeed, 260.0f);
    EXPECT_TRUE(episode.m_stageList.empty());
}

TEST_F(ModeFixture, CapsFollowTheModeAtEveryRead) {
    struct Case {
        int stored;
        MODE mode;
        int attacks;
        int dropBullets;
    };
    // The same stored value for both caps keeps the table short: 6 and 4 are above one cap
    // each, 2 is below both.
    const Case cases[] = {
        {6, MODE::RPG_MODE, 6, 6},         {6, MODE::SCOREATTACK_MODE, 5, 3}, {6, MODE::TIMEATTACK_MODE, 5, 3},
        {4, MODE::RPG_MODE, 4, 4},         {4, MODE::SCOREATTACK_MODE, 4, 3}, {4, MODE::TIMEATTACK_MODE, 4, 3},
        {2, MODE::SCOREATTACK_MODE, 2, 2}, {2, MODE::TIMEATTACK_MODE, 2, 2},
    };
    for (const Case& c : cases) {
        XEpisodeInfo episode;
        // Stores in one mode and reads in another. If the cap were applied in the setter, a 6
        // stored in RPG_MODE would still read as 6 in SCOREATTACK_MODE, where 5 attacks and 3 drop
        // bullets are expected.
        XGlobal::m_gameMode = MODE::RPG_MODE;
        episode.SetMaxNumAttacks(c.stored);
        episode.SetMaxNumDropBullets(c.stored);
        XGlobal::m_gameMode = c.mode;
        SCOPED_TRACE(testing::Message() << "stored " << c.stored << " mode " << static_cast<int>(c.mode));
        EXPECT_EQ(episode.MaxNumAttacks(), c.attacks);
        EXPECT_EQ(episode.MaxNumDropBullets(), c.dropBullets);
    }
}

TEST_F(ModeFixture, CapSettersStoreTheRawValueInAnyMode) {
    XEpisodeInfo episode;
    // The opposite direction: the values are set while a cap applies. A setter that cut 9 down to
    // 5 would lose the number that RPG_MODE has to give back below.
    XGlobal::m_gameMode = MODE::SCOREATTACK_MODE;
    episode.SetMaxNumAttacks(9);
    episode.SetMaxNumDropBullets(8);
    EXPECT_EQ(episode.m_maxNumAttacks, 9);
    EXPECT_EQ(episode.m_maxNumDropBullets, 8);
    EXPECT_EQ(episode.MaxNumAttacks(), 5);
    // Back in the role-playing mode the same record lets all of them through.
    XGlobal::m_gameMode = MODE::RPG_MODE;
    EXPECT_EQ(episode.MaxNumAttacks(), 9);
    EXPECT_EQ(episode.MaxNumDropBullets(), 8);
}

TEST(XStageInfo, BossStageOnlyWithABossType) {
    XStageInfo stage;
    EXPECT_EQ(stage.m_bossType, -1);
    EXPECT_FALSE(stage.IsBossStage());
    EXPECT_TRUE(stage.m_waveList.empty());
    // SHARK has the value 0, so a check that takes any non-zero type for a boss would miss it.
    // Only -1 means no boss.
    for (int type : {XBossManagerTypes::SHARK, XBossManagerTypes::TURBANSHELL}) {
        stage.m_bossType = type;
        EXPECT_TRUE(stage.IsBossStage()) << type;
    }
}

TEST(XFormationInfo, OnlyFlyAwayFormationsFlyAway) {
    XFormationInfo formation;
    EXPECT_FALSE(formation.IsFlyAway());  // NONE
    EXPECT_EQ(formation.m_entryPathType, ENTRYTYPE::NONE);
    // The value -1 keeps "no path chosen" apart from group 0 and sub index 0, which are ordinary
    // choices.
    EXPECT_EQ(formation.m_entryPathGroupId, -1);
    EXPECT_EQ(formation.m_entryPathSubIndex, -1);
    EXPECT_EQ(formation.m_entryPathFlags, FLAG::NONE);
    formation.m_formationType = FORMATION_TYPE::HOME;
    EXPECT_FALSE(formation.IsFlyAway());
    formation.m_formationType = FORMATION_TYPE::FLYAWAY;
    EXPECT_TRUE(formation.IsFlyAway());
}

TEST(XEnemyInfo, NewSlotIsEmpty) {
    const XEnemyInfo slot;
    EXPECT_EQ(slot.m_enemyType, ENEMYTYPE::NONE);
    EXPECT_EQ(slot.m_orderIndex, -1);
    EXPECT_FALSE(slot.m_homePoint.has_value());
    EXPECT_FALSE(slot.m_flyEndPoint.has_value());
    EXPECT_EQ(slot.m_enemyRef, nullptr);
    EXPECT_EQ(slot.m_myFormationInfo, nullptr);
}

// The links name enemies that the enemy manager destroys with the stage; clearing one stage
// reaches every slot of every wave and formation, and no other stage's.
TEST(XStageInfo, ClearEnemyRefsEmptiesEverySlotOfThatStageOnly) {
    XStageInfo stage, other, boss;
    boss.m_bossType = XBossManagerTypes::SHARK;
    // Both stages get the same contents: two waves, each with a home formation of two enemies and
    // a fly formation of one.
    for (XStageInfo* s : {&stage, &other}) {
        for (int w = 0; w < 2; ++w) {
            XWaveInfo* wave = XDatabase::AddWave(s, 1.0f);
            XFormationInfo* home = XDatabase::AddFormationHome(wave, 0.0f);
            XDatabase::AddEnemy(home, ENEMYTYPE::STARFISH, JIntVector2(1, 2));
            XDatabase::AddEnemy(home, ENEMYTYPE::SNAIL, JIntVector2(2, 2));
            XFormationInfo* fly =
                XDatabase::AddFormationFly(wave, 0.5f, ENTRYTYPE::TOP, 0, 0, FLAG::NONE, 300.0f, 0.2f);
            XDatabase::AddEnemy(fly, ENEMYTYPE::BUTTERFLY);
        }
    }
    // Stand-ins for live enemies: the records never follow the links.
    int enemies[1];
    auto* live = reinterpret_cast<XEnemyBase*>(enemies);
    std::vector<XEnemyInfo*> stageSlots, otherSlots;
    // Sets the links by hand in both stages and remembers each slot's address, so that the checks
    // after the clearing look at the very same records.
    for (auto [s, slots] : {std::pair{&stage, &stageSlots}, std::pair{&other, &otherSlots}})
        for (const auto& wave : s->m_waveList)
            for (const auto& formation : wave->m_formationList)
                for (const auto& slot : formation->m_enemyList) {
                    slot->m_enemyRef = live;
                    slots->push_back(slot.get());
                }
    // Two waves of three slots each. Without this count, the loops below would pass on empty lists
    // without checking anything.
    ASSERT_EQ(stageSlots.size(), 6u);

    stage.ClearEnemyRefs();
    for (const XEnemyInfo* slot : stageSlots) EXPECT_EQ(slot->m_enemyRef, nullptr);
    // Both stages hold the same pointer value, so this would also catch a clearing that searched
    // for the enemy instead of staying within its own stage.
    for (const XEnemyInfo* slot : otherSlots) EXPECT_EQ(slot->m_enemyRef, live);
    boss.ClearEnemyRefs();  // no waves: nothing to do, nothing to trip over
    EXPECT_TRUE(boss.m_waveList.empty());
}

TEST(FLAG, BitsCombine) {
    // These sums match the bits that StageSummary::FlagText takes apart: 1 + 4 = 5 for X and R,
    // and 1 + 2 + 4 = 7 with Y added.
    EXPECT_EQ(static_cast<int>(FLAG::FLIPX | FLAG::REV), 5);
    EXPECT_EQ(static_cast<int>(FLAG::FLIPX | FLAG::FLIPY | FLAG::REV), 7);
    EXPECT_TRUE(HasFlag(FLAG::FLIPX | FLAG::REV, FLAG::REV));
    EXPECT_FALSE(HasFlag(FLAG::FLIPX | FLAG::REV, FLAG::FLIPY));
}
