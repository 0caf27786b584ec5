/*
 * Tests XDatabase's static functions: lookups and the experience table on the built database, and
 * the builders on stages local to each test. Tests that need the database reach EnsureDatabase()
 * through the BuiltDatabase or EpisodeLookup fixture; the map point and builder tests do without
 * it. The episode list is shared by the whole program, so EpisodeLookup has to remove what it
 * adds. LogCapture counts error lines, so that bad input is checked for its report as well as its
 * result.
 */
#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "database/XDatabase.h"

namespace {

// The build appends, so a test program runs it once however many tests ask for it.
void EnsureDatabase() {
    // A local static is initialized once, so the lambda does not run on later calls. The value
    // itself is not needed, and the cast to void keeps the compiler from warning about that.
    static const bool built = [] {
        XDatabase::Initialize();
        return true;
    }();
    (void)built;
}

class BuiltDatabase : public ::testing::Test {
protected:
    // Runs before each test of the fixture, so a test also finds the database when it is run alone
    // through a filter.
    void SetUp() override { EnsureDatabase(); }
};

}  // namespace

TEST_F(BuiltDatabase, SixEpisodesOfTwelveStages) {
    // Created after SetUp() has built the database, so the count covers the lookups below and not
    // messages from the build.
    LogCapture log;
    // A second build in the same program would show up here as 12 episodes.
    ASSERT_EQ(XDatabase::GetNumEpisodes(), 6);
    for (int episode = 0; episode < 6; ++episode) {
        EXPECT_EQ(XDatabase::GetNumStages(episode), 12) << "episode " << episode;
        EXPECT_TRUE(XDatabase::GetStageInfo(episode, 11)->IsBossStage()) << "episode " << episode;
    }
    // Index 5 is the test episode, reachable though never played.
    EXPECT_EQ(XDatabase::GetEpisodeInfo(5)->m_crabLife, 180);
    EXPECT_EQ(log.CountErrors(), 0);
}

TEST_F(BuiltDatabase, LevelForExpCountsThresholdsReached) {
    // The values sit on both sides of a threshold: 499 is still level 1 and 500 is already level
    // 2, so reaching the number exactly is enough. Negative experience stays at level 1, and a
    // huge amount stops at level 10.
    const struct {
        int exp;
        int level;
    } cases[] = {{-5, 1},   {0, 1},     {499, 1},   {500, 2},   {1499, 2},
                 {1500, 3}, {22500, 9}, {29999, 9}, {30000, 10}, {999999999, 10}};
    for (const auto& c : cases) EXPECT_EQ(XDatabase::GetLevelForExp(c.exp), c.level) << "exp " << c.exp;
}

TEST_F(BuiltDatabase, ExpForLevel) {
    // Levels above the highest are not errors: 11 and 50 both give 999999999 and leave no error
    // line, unlike the levels below 1 in the next test.
    const struct {
        int level;
        int exp;
    } cases[] = {{1, 0}, {2, 500}, {3, 1500}, {10, 30000}, {11, 999999999}, {50, 999999999}};
    LogCapture log;
    for (const auto& c : cases) EXPECT_EQ(XDatabase::GetExpForLevel(c.level), c.exp) << "level " << c.level;
    EXPECT_EQ(log.CountErrors(), 0);
}

TEST_F(BuiltDatabase, ExpForLevelBelowOneIsZeroAndLogged) {
    // The last value is the smallest int. It is written as a subtraction because 2147483648 does
    // not fit in an int, so the literal would have a wider type. It also shows that the lower
    // bound holds at the far end of the range.
    for (int level : {0, -1, -2147483647 - 1}) {
        // A new capture for each round, so the expected single error belongs to this level alone.
        LogCapture log;
        EXPECT_EQ(XDatabase::GetExpForLevel(level), 0) << "level " << level;
        EXPECT_EQ(log.CountErrors(), 1) << "level " << level;
    }
}

TEST_F(BuiltDatabase, EveryLevelIsReachedByItsOwnExp) {
    // Nine thresholds: levels 2 to 10 above the start level.
    ASSERT_EQ(XDatabase::m_levelExpList.size(), 9u);
    ASSERT_EQ(XDatabase::GetMaxLevel(), 10);
    for (int level = 1; level <= XDatabase::GetMaxLevel(); ++level) {
        const int exp = XDatabase::GetExpForLevel(level);
        // The two functions must be inverse at each threshold: level 3 needs 1500, and 1500 gives
        // level 3.
        EXPECT_EQ(XDatabase::GetLevelForExp(exp), level);
        // One point less must give the level below, as 1499 gives level 2. Level 1 is left out
        // because it needs 0, and -1 still gives level 1, not 0.
        if (level > 1) {
            EXPECT_EQ(XDatabase::GetLevelForExp(exp - 1), level - 1);
        }
    }
}

TEST(XDatabaseMapPoint, ConvertsCellsToPixelsWithoutOffset) {
    const struct {
        JIntVector2 cell;
        Vector2 pixels;
    } cases[] = {{{-10, 16}, {-400.0f, 640.0f}}, {{0, 0}, {0.0f, 0.0f}}, {{12, -16}, {480.0f, -640.0f}}};
    // A cell is 40 pixels wide and high and the signs are kept: (-10, 16) becomes (-400, 640).
    // Cell (0, 0) lands on pixel (0, 0), which shows that nothing is added.
    for (const auto& c : cases) EXPECT_EQ(XDatabase::ConvertMapPoint(c.cell), c.pixels) << c.cell.ToString();
}

TEST(XDatabaseMapPoint, ReversedPathNegatesXInOrder) {
    const std::vector<JIntVector2> path{{-2, 16}, {-5, 4}, {10, -5}};
    // Only x changes sign, so the path is mirrored left to right. The points keep their order:
    // (-2, 16) stays first, as (2, 16).
    EXPECT_EQ(XDatabase::CreateReversedPath(path), (std::vector<JIntVector2>{{2, 16}, {5, 4}, {-10, -5}}));
    EXPECT_TRUE(XDatabase::CreateReversedPath({}).empty());
}

TEST(XDatabaseBuilders, BuildALinkedTree) {
    XStageInfo stage;
    XWaveInfo* wave = XDatabase::AddWave(&stage, 1.5f);
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->m_myStageInfo, &stage);
    EXPECT_FLOAT_EQ(wave->m_startDelay, 1.5f);
    ASSERT_EQ(stage.m_waveList.size(), 1u);
    // The returned pointer must be the record that the stage itself owns, not a copy, because
    // callers go on building through it.
    EXPECT_EQ(stage.m_waveList[0].get(), wave);

    XFormationInfo* home = XDatabase::AddFormationHome(wave, 0.25f);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->m_myWaveInfo, wave);
    EXPECT_EQ(home->m_formationType, FORMATION_TYPE::HOME);
    EXPECT_FLOAT_EQ(home->m_startDelayExtra, 0.25f);
    // A home formation has no entry path, so its path fields keep the values of a new record and
    // its speed and gap stay 0.
    EXPECT_EQ(home->m_entryPathType, ENTRYTYPE::NONE);
    EXPECT_EQ(home->m_entryPathGroupId, -1);
    EXPECT_EQ(home->m_entryPathSubIndex, -1);
    EXPECT_EQ(home->m_entryPathFlags, FLAG::NONE);
    EXPECT_FLOAT_EQ(home->m_entryMoveSpeed, 0.0f);
    EXPECT_FLOAT_EQ(home->m_entryMoveGap, 0.0f);

    // The path choice is stored as given, even one the path table does not hold.
    XFormationInfo* fly = XDatabase::AddFormationFly(wave, 0.5f, ENTRYTYPE::UPPER_TOUCH, 99, 7,
                                                     FLAG::FLIPX | FLAG::REV, 320.0f, 88.0f);
    ASSERT_NE(fly, nullptr);
    EXPECT_EQ(fly->m_myWaveInfo, wave);
    EXPECT_EQ(fly->m_formationType, FORMATION_TYPE::FLYAWAY);
    EXPECT_FLOAT_EQ(fly->m_startDelayExtra, 0.5f);
    EXPECT_EQ(fly->m_entryPathType, ENTRYTYPE::UPPER_TOUCH);
    EXPECT_EQ(fly->m_entryPathGroupId, 99);
    EXPECT_EQ(fly->m_entryPathSubIndex, 7);
    EXPECT_EQ(fly->m_entryPathFlags, FLAG::FLIPX | FLAG::REV);
    EXPECT_FLOAT_EQ(fly->m_entryMoveSpeed, 320.0f);
    EXPECT_FLOAT_EQ(fly->m_entryMoveGap, 88.0f);
    // Formations are listed in the order they were added. StageSummary::HomeFormation depends on
    // this, as it takes the first one of the last wave.
    ASSERT_EQ(wave->m_formationList.size(), 2u);
    EXPECT_EQ(wave->m_formationList[0].get(), home);
    EXPECT_EQ(wave->m_formationList[1].get(), fly);
}

TEST(XDatabaseBuilders, EnemyOrderIndexesFollowListOrder) {
    XStageInfo stage;
    XFormationInfo* formation = XDatabase::AddFormationHome(XDatabase::AddWave(&stage, 0.0f), 0.0f);
    const ENEMYTYPE types[] = {ENEMYTYPE::STARFISH, ENEMYTYPE::BAT, ENEMYTYPE::JELLYFISH_KING};
    // All three enemies get the same cell, so the indexes below can come only from the order of
    // the calls.
    for (ENEMYTYPE type : types) XDatabase::AddEnemy(formation, type, JIntVector2(1, 2));
    ASSERT_EQ(formation->m_enemyList.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const XEnemyInfo& slot = *formation->m_enemyList[static_cast<size_t>(i)];
        EXPECT_EQ(slot.m_orderIndex, i);
        EXPECT_EQ(slot.m_enemyType, types[i]);
        EXPECT_EQ(slot.m_myFormationInfo, formation);
        EXPECT_EQ(slot.m_enemyRef, nullptr);
    }
}

TEST(XDatabaseBuilders, EnemyPointGoesToHomeOrFlyEnd) {
    const struct {
        bool flyAway;
        std::optional<JIntVector2> point;
        std::optional<JIntVector2> home;
        std::optional<JIntVector2> flyEnd;
    } cases[] = {
        {false, JIntVector2(-3, 7), JIntVector2(-3, 7), std::nullopt},
        {true, JIntVector2(4, -2), std::nullopt, JIntVector2(4, -2)},
        // The cell (0, 0) is a point like any other, not an absent one.
        {false, JIntVector2(0, 0), JIntVector2(0, 0), std::nullopt},
        {true, JIntVector2(0, 0), std::nullopt, JIntVector2(0, 0)},
        {false, std::nullopt, std::nullopt, std::nullopt},
        {true, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        // A new stage for each case, so no slot from an earlier round can affect the result.
        XStageInfo stage;
        XWaveInfo* wave = XDatabase::AddWave(&stage, 0.0f);
        XFormationInfo* formation = c.flyAway ? XDatabase::AddFormationFly(wave, 0.0f, ENTRYTYPE::TOP, 0, 0,
                                                                           FLAG::NONE, 300.0f, 88.0f)
                                              : XDatabase::AddFormationHome(wave, 0.0f);
        const XEnemyInfo* slot = XDatabase::AddEnemy(formation, ENEMYTYPE::SNAIL, c.point);
        ASSERT_NE(slot, nullptr);
        SCOPED_TRACE(testing::Message() << "fly-away " << c.flyAway << " point "
                                        << (c.point ? c.point->ToString() : "none"));
        // Comparing optionals checks presence and value together: two empty ones are equal, and an
        // empty one never equals (0, 0). Each case checks both fields, so a point stored in the
        // wrong one, or in both, fails.
        EXPECT_EQ(slot->m_homePoint, c.home);
        EXPECT_EQ(slot->m_flyEndPoint, c.flyEnd);
    }
}

TEST(XDatabaseBuilders, RecordsKeepTheirAddressesAsListsGrow) {
    // Parent links and the builders' return values point into the lists, so the records must
    // stay put while a list grows; a sanitizer build turns a moved record into a failure here.
    XStageInfo stage;
    XWaveInfo* firstWave = XDatabase::AddWave(&stage, 0.0f);
    XFormationInfo* firstFormation = XDatabase::AddFormationHome(firstWave, 0.0f);
    XEnemyInfo* firstSlot = XDatabase::AddEnemy(firstFormation, ENEMYTYPE::OWL, JIntVector2(5, 5));
    // Each round adds to the same three lists that hold the first records, often enough that a
    // vector would have to move its elements to larger storage.
    for (int i = 0; i < 200; ++i) {
        XWaveInfo* wave = XDatabase::AddWave(&stage, static_cast<float>(i));
        XDatabase::AddFormationHome(firstWave, 0.0f);
        XDatabase::AddEnemy(firstFormation, ENEMYTYPE::OWL, JIntVector2(i, 0));
        EXPECT_EQ(wave->m_myStageInfo, &stage);
    }
    EXPECT_EQ(stage.m_waveList[0].get(), firstWave);
    EXPECT_EQ(firstWave->m_formationList[0].get(), firstFormation);
    EXPECT_EQ(firstFormation->m_enemyList[0].get(), firstSlot);
    EXPECT_EQ(firstSlot->m_myFormationInfo, firstFormation);
    EXPECT_EQ(firstFormation->m_myWaveInfo, firstWave);
    EXPECT_EQ(firstSlot->m_homePoint, JIntVector2(5, 5));
    // The first slot has index 0 and the loop adds 200 more, so the last one has index 200.
    EXPECT_EQ(firstFormation->m_enemyList.back()->m_orderIndex, 200);
}

TEST(XDatabaseBuilders, MissingParentIsLoggedAndGivesNothing) {
    LogCapture log;
    EXPECT_EQ(XDatabase::AddWave(nullptr, 0.0f), nullptr);
    EXPECT_EQ(XDatabase::AddFormationHome(nullptr, 0.0f), nullptr);
    EXPECT_EQ(XDatabase::AddFormationFly(nullptr, 0.0f, ENTRYTYPE::TOP, 0, 0, FLAG::NONE, 300.0f, 88.0f), nullptr);
    EXPECT_EQ(XDatabase::AddEnemy(nullptr, ENEMYTYPE::STARFISH, JIntVector2(0, 0)), nullptr);
    // Four calls with a null parent, one error line each. Since a builder returns nullptr here, a
    // failed AddWave() passed on to AddFormationHome() is reported again at that level.
    EXPECT_EQ(log.CountErrors(), 4);
}

namespace {

// Appends a small episode of two stages behind whatever the build made and takes it away
// again, so the lookups can be tried at both ends of real lists.
class EpisodeLookup : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before the push below. The build appends, so if it ran later its episodes
        // would end up behind this one, and TearDown() would remove a built episode instead.
        EnsureDatabase();
        auto episode = std::make_unique<XEpisodeInfo>();
        for (int i = 0; i < 2; ++i) episode->m_stageList.push_back(std::make_unique<XStageInfo>());
        episode->m_stageList[1]->m_bossType = XBossManagerTypes::MOTH;
        // Taken before the move empties the local pointer. Moving a unique_ptr leaves the episode
        // where it is, so this address stays valid until TearDown().
        m_episode = episode.get();
        XDatabase::m_episodeList.push_back(std::move(episode));
        // Worked out after the push, so it is the last valid index: with six built episodes the
        // list holds seven and this is 6.
        m_index = XDatabase::GetNumEpisodes() - 1;
    }
    // Removes and destroys the last episode, which is the right one only as long as no test of
    // this fixture adds or removes episodes itself.
    void TearDown() override { XDatabase::m_episodeList.pop_back(); }

    // Borrowed: the episode list owns the object.
    XEpisodeInfo* m_episode = nullptr;
    int m_index = -1;
};

}  // namespace

TEST_F(EpisodeLookup, FindsEpisodesAndStagesByIndex) {
    LogCapture log;
    // The lookup must return the stored episode itself, so addresses are compared and not
    // contents.
    EXPECT_EQ(XDatabase::GetEpisodeInfo(m_index), m_episode);
    EXPECT_EQ(XDatabase::GetNumStages(m_index), 2);
    EXPECT_EQ(XDatabase::GetStageInfo(m_index, 0), m_episode->m_stageList[0].get());
    EXPECT_TRUE(XDatabase::GetStageInfo(m_index, 1)->IsBossStage());
    EXPECT_EQ(log.CountErrors(), 0);
}

TEST_F(EpisodeLookup, IndexesThatDoNotExistAreLoggedAndGiveNothing) {
    // The first four cases lie one step outside a valid range, at either end of the episodes and
    // of the stages. In the last one both indexes are wrong, yet one error is expected, so the
    // lookup has to stop at the missing episode.
    const struct {
        int episode;
        int stage;
    } cases[] = {{-1, 0}, {m_index + 1, 0}, {m_index, -1}, {m_index, 2}, {m_index + 50, 99}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "episode " << c.episode << " stage " << c.stage);
        LogCapture log;
        EXPECT_EQ(XDatabase::GetStageInfo(c.episode, c.stage), nullptr);
        EXPECT_EQ(log.CountErrors(), 1);
    }
    // Counts afresh for the three calls below, each of which must log one error. A missing episode
    // gives nullptr as a record but 0 as a number of stages.
    LogCapture log;
    EXPECT_EQ(XDatabase::GetEpisodeInfo(-1), nullptr);
    EXPECT_EQ(XDatabase::GetEpisodeInfo(m_index + 1), nullptr);
    EXPECT_EQ(XDatabase::GetNumStages(m_index + 1), 0);
    EXPECT_EQ(log.CountErrors(), 3);
}
