/*
 * Each test writes XGlobal's static progress members directly and then asks the query functions
 * about them: the mode tests, the boomerang entries, the locks, the clears and the medal counts.
 * The members belong to the whole process, so a value set by one test outlives its body; the
 * shared fixture therefore holds a GlobalStateGuard for as long as each test runs. Episode
 * arguments run well beyond the arrays, down to the smallest and up to the largest int, to pin
 * which answer each function gives there and whether it logs.
 */
#include "global/XGlobal.h"

#include <gtest/gtest.h>

#include "support/GlobalStateGuard.h"
#include "support/LogCapture.h"

namespace {

class XGlobalTest : public ::testing::Test {
protected:
    // Constructed before a test's body and destroyed after it, so it brackets every write the body
    // makes to the static members.
    GlobalStateGuard m_guard;
};

TEST_F(XGlobalTest, StaticInitialValuesBeforeStartUp) {
    EXPECT_FALSE(XGlobal::m_bInitialized);
    EXPECT_EQ(XGlobal::m_statusLevel, 1);
    EXPECT_TRUE(XGlobal::m_bShowTutorial);
    EXPECT_TRUE(XGlobal::m_bSoundOn);
    EXPECT_TRUE(XGlobal::m_bMusicOn);
    EXPECT_EQ(XGlobal::m_saveSlot, 0);
    EXPECT_EQ(XGlobal::m_episode, 0);
    EXPECT_EQ(XGlobal::m_language, XGlobal::LANGUAGE::ENGLISH);
    EXPECT_TRUE(XGlobal::IsRPGMode());
    for (int v : XGlobal::m_bHasBoomerang) EXPECT_EQ(v, 0);
    for (int v : XGlobal::m_episodeClearExp) EXPECT_EQ(v, 0);
    for (double v : XGlobal::m_bestTime) EXPECT_EQ(v, 0.0);
}

TEST_F(XGlobalTest, ModeTestsFollowTheGameMode) {
    struct Case {
        XGlobal::GAMEMODE mode;
        bool rpg, score, time;
    };
    const Case cases[] = {
        {XGlobal::GAMEMODE::RPG_MODE, true, false, false},
        {XGlobal::GAMEMODE::SCOREATTACK_MODE, false, true, false},
        {XGlobal::GAMEMODE::TIMEATTACK_MODE, false, false, true},
    };
    // All three mode tests are asked for every mode, so a mode that satisfied two of them, or
    // none, would fail.
    for (const Case& c : cases) {
        XGlobal::m_gameMode = c.mode;
        EXPECT_EQ(XGlobal::IsRPGMode(), c.rpg);
        EXPECT_EQ(XGlobal::IsScoreAttackMode(), c.score);
        EXPECT_EQ(XGlobal::IsTimeAttackMode(), c.time);
    }
}

TEST_F(XGlobalTest, BoomerangRewardIndexIsEpisodePlusTwo) {
    // Entries 0 and 1 belong to no episode counted from 0: episode e looks at entry e + 2, so two
    // owned boomerangs still leave episode 0 without its own.
    XGlobal::m_bHasBoomerang = {1, 1, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(XGlobal::GetRangCount(), 2);
    EXPECT_FALSE(XGlobal::HasRangForEpisode(0));

    XGlobal::m_bHasBoomerang[2] = 1;
    EXPECT_TRUE(XGlobal::HasRangForEpisode(0));  // entry 2
    EXPECT_FALSE(XGlobal::HasRangForEpisode(1));

    // Episode 4 sets entry 4 + 2 = 6. With entries 0, 1 and 2 already set, the count becomes 4.
    XGlobal::AcquireRangForEpisode(4);
    EXPECT_EQ(XGlobal::m_bHasBoomerang[6], 1);
    EXPECT_EQ(XGlobal::GetRangCount(), 4);

    // Entry 7 exists but no episode of play awards it; episode 5 would.
    EXPECT_FALSE(XGlobal::HasRangForEpisode(5));
    XGlobal::m_bHasBoomerang = {1, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(XGlobal::GetRangCount(), 8);
}

TEST_F(XGlobalTest, NoBoomerangBeyondTheLastCountsAsOwned) {
    XGlobal::m_bHasBoomerang = {1, 1, 0, 0, 0, 0, 0, 0};
    const auto before = XGlobal::m_bHasBoomerang;
    // Episode 6 would need entry 8, one past the last of the eight. The answer is true although
    // entries 2 to 7 are empty, and acquiring it writes nothing.
    EXPECT_TRUE(XGlobal::HasRangForEpisode(6));
    XGlobal::AcquireRangForEpisode(6);
    XGlobal::AcquireRangForEpisode(1000);
    // Adding 2 to the largest int would overflow, so the range has to be decided without relying
    // on that sum.
    EXPECT_TRUE(XGlobal::HasRangForEpisode(2147483647));
    XGlobal::AcquireRangForEpisode(2147483647);
    EXPECT_EQ(XGlobal::m_bHasBoomerang, before);
}

TEST_F(XGlobalTest, NegativeEpisodeNeverIndexesTheBoomerangs) {
    LogCapture log;
    XGlobal::m_bHasBoomerang = {1, 1, 0, 0, 0, 0, 0, 0};
    const auto before = XGlobal::m_bHasBoomerang;
    // Episode -3 would be entry -1, the first index below the array.
    EXPECT_FALSE(XGlobal::HasRangForEpisode(-3));
    XGlobal::AcquireRangForEpisode(-3);
    // The smallest int is written as a subtraction because 2147483648 does not fit in an int
    // literal.
    XGlobal::AcquireRangForEpisode(-2147483647 - 1);
    EXPECT_FALSE(XGlobal::HasRangForEpisode(-2147483647 - 1));
    EXPECT_EQ(XGlobal::m_bHasBoomerang, before);
    // Two queries and two acquisitions were refused above, each with one line.
    EXPECT_EQ(log.CountContaining("out of range"), 4);
    // Episodes -2 and -1 are in the array (entries 0 and 1).
    EXPECT_TRUE(XGlobal::HasRangForEpisode(-2));
}

TEST_F(XGlobalTest, TimeAttackOpensWithTheScoreAttackClearOnly) {
    XGlobal::m_bEpisodeCleared = {1, 0, 0, 0, 0};
    XGlobal::m_bScoreAttackCleared = {0, 0, 0, 0, 0};
    XGlobal::m_bTimeAttackCleared = {1, 1, 0, 0, 0};  // never decides the lock
    // Episode 0 is cleared, which opens its score attack, but its time attack stays locked until
    // the score attack itself is cleared.
    EXPECT_FALSE(XGlobal::ScoreAttackLocked(0));
    EXPECT_TRUE(XGlobal::ScoreAttackLocked(1));
    EXPECT_TRUE(XGlobal::TimeAttackLocked(0));
    EXPECT_TRUE(XGlobal::TimeAttackLocked(1));
    EXPECT_TRUE(XGlobal::TimeAttackCompleted(1));

    XGlobal::m_bScoreAttackCleared[1] = 7;  // any non-zero value is a clear
    EXPECT_TRUE(XGlobal::ScoreAttackCompleted(1));
    EXPECT_FALSE(XGlobal::TimeAttackLocked(1));
    EXPECT_FALSE(XGlobal::ScoreAttackCompleted(0));
}

TEST_F(XGlobalTest, MedalCountsCountCompletedEpisodes) {
    XGlobal::m_bScoreAttackCleared = {0, 0, 0, 0, 0};
    XGlobal::m_bTimeAttackCleared = {0, 0, 0, 0, 0};
    EXPECT_EQ(XGlobal::GetScoreAttackMedalCount(), 0);
    EXPECT_EQ(XGlobal::GetTimeAttackMedalCount(), 0);
    // The 2 counts as one clear: three non-zero entries give 3, where a sum would give 4.
    XGlobal::m_bScoreAttackCleared = {1, 0, 2, 0, 1};
    XGlobal::m_bTimeAttackCleared = {1, 1, 1, 1, 1};
    EXPECT_EQ(XGlobal::GetScoreAttackMedalCount(), 3);
    EXPECT_EQ(XGlobal::GetTimeAttackMedalCount(), 5);
}

TEST_F(XGlobalTest, EpisodeOutsideTheArraysAnswersLockedAndIsLogged) {
    XGlobal::m_bEpisodeCleared = {1, 1, 1, 1, 1};
    XGlobal::m_bScoreAttackCleared = {1, 1, 1, 1, 1};
    XGlobal::m_bTimeAttackCleared = {1, 1, 1, 1, 1};
    // The arrays have entries 0 to 4, so -1 and 5 are the nearest misses. Everything is set to
    // cleared beforehand, so a locked answer cannot come from real data.
    for (int episode : {-1, 5, 6, -2147483647 - 1, 2147483647}) {
        SCOPED_TRACE(episode);
        // A new capture for each episode starts the count at zero, so the 4 below means one line
        // from each of the four calls.
        LogCapture log;
        EXPECT_TRUE(XGlobal::ScoreAttackLocked(episode));
        EXPECT_FALSE(XGlobal::ScoreAttackCompleted(episode));
        EXPECT_TRUE(XGlobal::TimeAttackLocked(episode));
        EXPECT_FALSE(XGlobal::TimeAttackCompleted(episode));
        EXPECT_EQ(log.CountContaining("out of range"), 4);
    }
}

TEST_F(XGlobalTest, VersionText) {
    EXPECT_EQ(XGlobal::GetVersion(), "1.3.0");
}

}  // namespace
