/*
 * Compares the episodes of BuiltCampaign with fixed tables: each episode's settings, the caps as
 * read in each game mode, and the row of stages with the boss at the end. The episodes are shared
 * within the test program and only read here, so the tests can run in any order. A table's
 * position is the 0-based episode index, while the traces count from 1.
 */
#include <gtest/gtest.h>

#include <array>

#include "BuiltCampaign.h"
#include "support/GlobalStateGuard.h"
#include "global/XGlobal.h"

namespace {

TEST(EpisodeSettingsTest, EachEpisodeCarriesItsOwnSettings) {
    const struct {
        int crabLife;
        std::array<int, 5> stones, gold;
        Vector2 attackDelay, bulletDelay;
        int storedAttacks, storedDropBullets;
    } expected[6] = {
        {80, {0, 0, 0, 5, 0}, {0, 0, 0, 2, 3}, {3, 6}, {15, 35}, 4, 2},
        {120, {0, 0, 0, 4, 1}, {0, 0, 0, 1, 4}, {3, 5.5f}, {12.5f, 32.5f}, 4, 3},
        {150, {0, 0, 0, 3, 2}, {0, 0, 0, 0, 5}, {2.5f, 5.5f}, {10, 30}, 5, 3},
        {165, {0, 0, 0, 2, 3}, {0, 0, 0, 0, 6}, {2.5f, 5}, {7.5f, 27.5f}, 5, 4},
        {180, {0, 0, 0, 2, 3}, {0, 0, 0, 0, 6}, {2.5f, 5}, {7.5f, 27.5f}, 6, 4},
        {180, {0, 0, 2, 0, 3}, {0, 0, 0, 0, 5}, {2.5f, 4}, {7.5f, 27.5f}, 6, 4},
    };
    // Stops the test here on a wrong count, since Episode() would throw for a missing index in the
    // loop.
    ASSERT_EQ(BuiltCampaign::Episodes().size(), 6u);
    for (int e = 0; e < 6; ++e) {
        SCOPED_TRACE("episode " + std::to_string(e + 1));
        const XEpisodeInfo& episode = BuiltCampaign::Episode(e);
        EXPECT_EQ(episode.m_crabLife, expected[e].crabLife);
        EXPECT_EQ(episode.m_crabStones, expected[e].stones);
        EXPECT_EQ(episode.m_crabStonesGold, expected[e].gold);
        EXPECT_EQ(episode.m_nextAttackDelay, expected[e].attackDelay);
        EXPECT_EQ(episode.m_nextBulletDelay, expected[e].bulletDelay);
        EXPECT_EQ(episode.m_maxNumAttacks, expected[e].storedAttacks);
        EXPECT_EQ(episode.m_maxNumDropBullets, expected[e].storedDropBullets);
        // No episode sets its own bullet speeds.
        EXPECT_EQ(episode.m_dropBulletSpeed, 300.0f);
        EXPECT_EQ(episode.m_roundBulletSpeed, 260.0f);
    }
}

TEST(EpisodeSettingsTest, CapsFollowTheGameMode) {
    // The loop below overwrites the global game mode, which outlives this test.
    GlobalStateGuard guard;
    const struct {
        XGlobal::GAMEMODE mode;
        std::array<int, 6> attacks, dropBullets;
    } cases[] = {
        {XGlobal::GAMEMODE::RPG_MODE, {4, 4, 5, 5, 6, 6}, {2, 3, 3, 4, 4, 4}},
        {XGlobal::GAMEMODE::SCOREATTACK_MODE, {4, 4, 5, 5, 5, 5}, {2, 3, 3, 3, 3, 3}},
        {XGlobal::GAMEMODE::TIMEATTACK_MODE, {4, 4, 5, 5, 5, 5}, {2, 3, 3, 3, 3, 3}},
    };
    // The same episode objects are read in every round and only the mode changes. Episode 5 stores
    // 6 attacks and 4 drop bullets, which read as 6 and 4 in RPG_MODE but as 5 and 3 in the other
    // two modes.
    for (const auto& c : cases) {
        XGlobal::m_gameMode = c.mode;
        for (int e = 0; e < 6; ++e) {
            SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << " episode " << e + 1);
            EXPECT_EQ(BuiltCampaign::Episode(e).MaxNumAttacks(), c.attacks[static_cast<size_t>(e)]);
            EXPECT_EQ(BuiltCampaign::Episode(e).MaxNumDropBullets(), c.dropBullets[static_cast<size_t>(e)]);
        }
    }
}

TEST(EpisodeSettingsTest, TwelveStagesWithTheBossOnTheLast) {
    // MOTH, SHARK, CENTIPEDE, MUDCRAB, TURBANSHELL, and MOTH again for the test episode.
    const int bosses[6] = {2, 0, 1, 3, 4, 2};
    for (int e = 0; e < 6; ++e) {
        SCOPED_TRACE("episode " + std::to_string(e + 1));
        const XEpisodeInfo& episode = BuiltCampaign::Episode(e);
        // Must be an ASSERT, because the loop indexes the list with operator[], which does no
        // range check.
        ASSERT_EQ(episode.m_stageList.size(), 12u);
        for (int s = 0; s < 12; ++s) {
            const XStageInfo& stage = *episode.m_stageList[static_cast<size_t>(s)];
            // Comparing with s == 11 tests both directions: the last stage must be a boss stage
            // without waves, and the eleven before it must have waves and no boss.
            EXPECT_EQ(stage.IsBossStage(), s == 11) << "stage " << s + 1;
            EXPECT_EQ(stage.m_waveList.empty(), s == 11) << "stage " << s + 1;
        }
        EXPECT_EQ(episode.m_stageList[11]->m_bossType, bosses[e]);
    }
}

}  // namespace
