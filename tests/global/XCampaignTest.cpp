/*
 * Checks the campaign's rules for what a clear, a fall, a retry or the end of a scene changes in
 * the global progress and what it puts in the preference store. The main tests set up the globals,
 * take a Progress snapshot, edit it into the expected result, call the rule and compare it with a
 * fresh snapshot. The rule's Outcome is checked beside it. Clears and falls put only their queued
 * submissions in the store, while a retry and a scene's end save the progress itself.
 */
#include "global/XCampaign.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string>

#include "support/GlobalStateGuard.h"
#include "support/LogCapture.h"
#include "support/TestHost.h"

namespace {

using G = XGlobal;
using MODE = G::GAMEMODE;
using O = XCampaign::Outcome;
using Entries = std::map<std::string, MemoryPrefStore::Value>;

// Everything the campaign's rules may write in the game's state.
struct Progress {
    // The member initialisers copy the globals at the moment an object is made, so Progress{}
    // always means "the state now". A new global that the rules may write needs a member here, or
    // an unwanted change to it would go unseen. A NaN best time would make two equal states
    // compare unequal.
    decltype(G::m_bHasBoomerang) rangs = G::m_bHasBoomerang;
    G::EpisodeInts stageUnlocked = G::m_stageUnlocked;
    G::EpisodeInts unlocked = G::m_bEpisodeUnlocked;
    G::EpisodeInts cleared = G::m_bEpisodeCleared;
    G::EpisodeInts saCleared = G::m_bScoreAttackCleared;
    G::EpisodeInts taCleared = G::m_bTimeAttackCleared;
    G::EpisodeInts clearExp = G::m_episodeClearExp;
    G::EpisodeInts saClearExp = G::m_scoreAttackClearExp;
    G::EpisodeInts taClearExp = G::m_timeAttackClearExp;
    G::EpisodeInts highScore = G::m_highScore;
    decltype(G::m_bestTime) bestTime = G::m_bestTime;
    int stage = G::m_stage;
    int life = G::m_life;
    bool operator==(const Progress&) const = default;
};

class XCampaignTest : public ::testing::Test {
protected:
    XCampaignTest() {
        G::ResetProgress();
        // An unusual value, so that the clear-experience fields and the queue can be seen to have
        // copied it.
        G::m_statusExp = 12345;
        G::Leaderboard().Initialize();
    }
    MemoryPrefStore& Store() { return m_host.prefs(); }

    // Declared first, so it is in place before the constructor body changes the globals and is
    // destroyed after the host and the log.
    GlobalStateGuard m_guard;
    TestHost m_host;
    LogCapture m_log;
};

// Every medal but the one of this episode and mode.
void AllMedalsBut(int episode, MODE mode) {
    // The tenth medal completes the set: five for score attack and five for time attack. The mode
    // must be one of those two, since anything but score attack takes away a time attack medal.
    G::m_bEpisodeUnlocked.fill(1);
    G::m_bEpisodeCleared.fill(1);
    G::m_bScoreAttackCleared.fill(1);
    G::m_bTimeAttackCleared.fill(1);
    auto& missing = mode == MODE::SCOREATTACK_MODE ? G::m_bScoreAttackCleared : G::m_bTimeAttackCleared;
    missing[static_cast<size_t>(episode)] = 0;
}

}  // namespace

// Mode by first clear or repeat by better or worse result: what is written, unlocked, beaten and
// queued. The score counts only in score attack, the time only in time attack.
TEST_F(XCampaignTest, EpisodeClearByModeFirstOrRepeatAndResult) {
    struct Case {
        const char* name;
        MODE mode;
        int episode;
        std::function<void()> before;
        int score;
        double time;
        O outcome;
        std::function<void(Progress&)> written;
        Entries queued;
    };
    // The kept experience of 800 differs from the current 12345, so a repeat that overwrote it
    // would be noticed.
    auto repeatRpg = [] {
        G::m_bHasBoomerang[2] = 1;
        G::m_bEpisodeUnlocked[1] = 1;
        G::m_bEpisodeCleared[0] = 1;
        G::m_episodeClearExp[0] = 800;
    };
    // Kept values of 4000 here and 250.0 below; the repeat cases go just past them, meet them and
    // fall short. A tie is not a record.
    auto clearedScoreAttack = [] {
        G::m_bScoreAttackCleared[1] = 1;
        G::m_scoreAttackClearExp[1] = 700;
        G::m_highScore[1] = 4000;
    };
    auto clearedTimeAttack = [] {
        G::m_bTimeAttackCleared[2] = 1;
        G::m_timeAttackClearExp[2] = 700;
        G::m_bestTime[2] = 250.0;
    };
    const Case cases[] = {
        {"RPG first clear", MODE::RPG_MODE, 0, [] {}, 9000, 100.0,
         {.bRangAcquired = true, .bEpisodeUnlocked = true, .bScoreAttackUnlocked = true},
         [](Progress& p) {
             // Clearing episode 0 wins boomerang 2 and opens episode 1. The last episode, 4, wins
             // boomerang 6 and has no next one to open.
             p.rangs[2] = 1;
             p.unlocked[1] = 1;
             p.cleared[0] = 1;
             p.clearExp[0] = 12345;
         },
         {{"_SubmitClearExp[0]", 12345}}},
        {"RPG repeat", MODE::RPG_MODE, 0, repeatRpg, 9000, 100.0, {}, [](Progress&) {}, {}},
        {"RPG first clear of the last episode opens no episode", MODE::RPG_MODE, 4,
         [] { G::m_bEpisodeUnlocked[4] = 1; }, 0, 0.0, {.bRangAcquired = true, .bScoreAttackUnlocked = true},
         [](Progress& p) {
             p.rangs[6] = 1;
             p.cleared[4] = 1;
             p.clearExp[4] = 12345;
         },
         {{"_SubmitClearExp[4]", 12345}}},
        {"RPG first clear with the boomerang and next episode already won", MODE::RPG_MODE, 0,
         [] {
             G::m_bHasBoomerang[2] = 1;
             G::m_bEpisodeUnlocked[1] = 1;
         },
         0, 0.0, {.bScoreAttackUnlocked = true},
         [](Progress& p) {
             // What the player already has is not announced again, but the clear itself and its
             // experience are still recorded.
             p.cleared[0] = 1;
             p.clearExp[0] = 12345;
         },
         {{"_SubmitClearExp[0]", 12345}}},
        {"score attack first clear, a score", MODE::SCOREATTACK_MODE, 1, [] {}, 4000, 100.0,
         {.bNewRecord = true, .bTimeAttackUnlocked = true},
         [](Progress& p) {
             p.saCleared[1] = 1;
             p.saClearExp[1] = 12345;
             p.highScore[1] = 4000;
         },
         {{"_SubmitScore[1]", 4000}}},
        {"score attack first clear, no score", MODE::SCOREATTACK_MODE, 1, [] {}, 0, 0.0,
         {.bTimeAttackUnlocked = true},
         [](Progress& p) {
             // A clear without points still earns the medal and opens time attack, yet it is
             // neither a record nor worth queueing. In the repeats a worse score is queued all the
             // same, as the score just played and not the one kept.
             p.saCleared[1] = 1;
             p.saClearExp[1] = 12345;
         },
         {}},
        {"score attack repeat, better", MODE::SCOREATTACK_MODE, 1, clearedScoreAttack, 4001, 0.0,
         {.bNewRecord = true}, [](Progress& p) { p.highScore[1] = 4001; }, {{"_SubmitScore[1]", 4001}}},
        {"score attack repeat, equal", MODE::SCOREATTACK_MODE, 1, clearedScoreAttack, 4000, 0.0, {},
         [](Progress&) {}, {{"_SubmitScore[1]", 4000}}},
        {"score attack repeat, worse", MODE::SCOREATTACK_MODE, 1, clearedScoreAttack, 3999, 0.0, {},
         [](Progress&) {}, {{"_SubmitScore[1]", 3999}}},
        {"score attack first clear, tenth medal", MODE::SCOREATTACK_MODE, 3,
         [] { AllMedalsBut(3, MODE::SCOREATTACK_MODE); }, 10, 0.0,
         {.bNewRecord = true, .bTimeAttackUnlocked = true, .bAllMedalsCollected = true},
         [](Progress& p) {
             p.saCleared[3] = 1;
             p.saClearExp[3] = 12345;
             p.highScore[3] = 10;
         },
         {{"_SubmitScore[3]", 10}}},
        {"time attack first clear, no best time", MODE::TIMEATTACK_MODE, 2, [] {}, 9000, 300.5,
         {.bNewRecord = true},
         [](Progress& p) {
             // The score of 9000 passed in must leave no trace here. Times are queued as text, so
             // 300.5 becomes "300.5" and a round 250.0 becomes "250".
             p.taCleared[2] = 1;
             p.taClearExp[2] = 12345;
             p.bestTime[2] = 300.5;
         },
         {{"_SubmitTime[2]", "300.5"}}},
        {"time attack repeat, faster", MODE::TIMEATTACK_MODE, 2, clearedTimeAttack, 0, 249.9, {.bNewRecord = true},
         [](Progress& p) { p.bestTime[2] = 249.9; }, {{"_SubmitTime[2]", "249.9"}}},
        {"time attack repeat, equal", MODE::TIMEATTACK_MODE, 2, clearedTimeAttack, 0, 250.0, {}, [](Progress&) {},
         {{"_SubmitTime[2]", "250"}}},
        {"time attack repeat, slower", MODE::TIMEATTACK_MODE, 2, clearedTimeAttack, 0, 300.5, {}, [](Progress&) {},
         {{"_SubmitTime[2]", "300.5"}}},
        {"time attack first clear, tenth medal", MODE::TIMEATTACK_MODE, 0,
         [] { AllMedalsBut(0, MODE::TIMEATTACK_MODE); }, 0, 200.0, {.bNewRecord = true, .bAllMedalsCollected = true},
         [](Progress& p) {
             p.taCleared[0] = 1;
             p.taClearExp[0] = 12345;
             p.bestTime[0] = 200.0;
         },
         {{"_SubmitTime[0]", "200"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one set of globals and one store, so both are cleared first. Without
        // that, a medal or queue entry from the previous case would turn a first clear into a
        // repeat.
        G::ResetProgress();
        G::m_statusExp = 12345;
        Store().Replace({});
        c.before();
        // Taken after the case's setup and before the rule runs, so it holds the starting state;
        // written then adds just the changes the case allows.
        Progress expected;
        c.written(expected);
        EXPECT_EQ(XCampaign::RecordEpisodeClear(c.mode, c.episode, c.score, c.time), c.outcome);
        EXPECT_TRUE(Progress{} == expected);
        EXPECT_EQ(Store().Entries(), c.queued) << "only the queue reaches the store";
    }
    EXPECT_EQ(m_log.CountErrors(), 0);
}

// An episode the game does not have is told apart and touches nothing, in every mode.
TEST_F(XCampaignTest, EpisodeClearOfNoEpisodeRecordsNothing) {
    for (MODE mode : {MODE::RPG_MODE, MODE::SCOREATTACK_MODE, MODE::TIMEATTACK_MODE}) {
        // The nearest values outside the valid range, one below the first episode and one past the
        // last.
        for (int episode : {-1, G::NUM_EPISODES}) {
            SCOPED_TRACE(static_cast<int>(mode) * 10 + episode);
            const Progress before;
            EXPECT_EQ(XCampaign::RecordEpisodeClear(mode, episode, 9000, 100.0), O{.bNoEpisode = true});
            EXPECT_TRUE(Progress{} == before);
            EXPECT_EQ(Store().WriteCount(), 0u);
        }
    }
}

// A fall records only in score attack, with the same high-score rule as a clear.
TEST_F(XCampaignTest, GameOverRecordsOnlyInScoreAttack) {
    struct Case {
        MODE mode;
        int episode;
        int score;
        O outcome;
        int highScore;
        Entries queued;
    };
    const Case cases[] = {
        {MODE::RPG_MODE, 2, 9000, {}, 5000, {}},
        {MODE::TIMEATTACK_MODE, 2, 9000, {}, 5000, {}},
        {MODE::RPG_MODE, -1, 9000, {}, 5000, {}},
        {MODE::SCOREATTACK_MODE, 2, 4999, {}, 5000, {{"_SubmitScore[2]", 4999}}},
        {MODE::SCOREATTACK_MODE, 2, 5000, {}, 5000, {{"_SubmitScore[2]", 5000}}},
        {MODE::SCOREATTACK_MODE, 2, 5001, {.bNewRecord = true}, 5001, {{"_SubmitScore[2]", 5001}}},
        {MODE::SCOREATTACK_MODE, G::NUM_EPISODES, 5001, {.bNoEpisode = true}, 5000, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode) * 100000 + c.score);
        G::ResetProgress();
        G::m_highScore[2] = 5000;
        Store().Replace({});
        Progress expected;
        // The single field a fall may change. The cases put the score at 4999, 5000 and 5001
        // against a kept 5000, and only the last one raises it.
        expected.highScore[2] = c.highScore;
        EXPECT_EQ(XCampaign::RecordGameOver(c.mode, c.episode, c.score), c.outcome);
        EXPECT_TRUE(Progress{} == expected);
        EXPECT_EQ(Store().Entries(), c.queued);
    }
}

// The record rules alone, at their edges.
TEST_F(XCampaignTest, RecordRulesKeepOnlyWhatBeatsTheKeptValue) {
    G::m_highScore[0] = 0;
    EXPECT_FALSE(XCampaign::KeepHighScore(0, 0)) << "no score is no record";
    EXPECT_TRUE(XCampaign::KeepHighScore(0, 1));
    EXPECT_FALSE(XCampaign::KeepHighScore(G::NUM_EPISODES, 1));

    // Zero stands for "no time yet", so even a slow 5999.9 s is kept. From then on a time must be
    // strictly smaller to replace it.
    G::m_bestTime[0] = 0.0;
    EXPECT_TRUE(XCampaign::KeepBestTime(0, 5999.9)) << "zero is no best time";
    EXPECT_FALSE(XCampaign::KeepBestTime(0, std::nan(""))) << "a NaN never beats a time";
    EXPECT_EQ(G::m_bestTime[0], 5999.9);
    // Comparisons with NaN come out false, so 10.0 is not smaller than it, and NaN is not zero
    // either. The kept value therefore stays.
    G::m_bestTime[0] = std::nan("");
    EXPECT_FALSE(XCampaign::KeepBestTime(0, 10.0)) << "a NaN kept is not \"none\"";
    EXPECT_FALSE(XCampaign::KeepBestTime(-1, 10.0));
}

// The play-through's start by mode, and the unlocked stage that only ever rises.
TEST_F(XCampaignTest, PlayThroughStartAndReachedStages) {
    struct Case {
        MODE mode;
        int stage, life;
    };
    // Role-playing mode carries on from the stage it was at, 7, and sets life to 1. The two attack
    // modes start over at stage 0 with full life. Both globals begin at values that show whether
    // they were written.
    for (const Case& c : {Case{MODE::RPG_MODE, 7, 1}, Case{MODE::SCOREATTACK_MODE, 0, G::MAX_LIFE},
                          Case{MODE::TIMEATTACK_MODE, 0, G::MAX_LIFE}}) {
        G::m_stage = 7;
        G::m_life = 2;
        XCampaign::StartPlayThrough(c.mode);
        EXPECT_EQ(G::m_stage, c.stage);
        EXPECT_EQ(G::m_life, c.life);
    }

    G::m_stageUnlocked = {0, 5, 0, 0, 0};
    // Returns true although stage 3 is below the 5 already unlocked: the result tells whether the
    // episode exists, not whether anything rose. The array afterwards shows that the 5 was kept
    // and that episode 0 went up to 2.
    EXPECT_TRUE(XCampaign::ReachStage(1, 3));
    EXPECT_TRUE(XCampaign::ReachStage(0, 2));
    EXPECT_EQ(G::m_stageUnlocked, (G::EpisodeInts{2, 5, 0, 0, 0}));
    EXPECT_FALSE(XCampaign::ReachStage(G::NUM_EPISODES, 3));
    EXPECT_FALSE(XCampaign::ReachStage(-1, 3));
    EXPECT_EQ(G::m_stageUnlocked, (G::EpisodeInts{2, 5, 0, 0, 0}));
    EXPECT_EQ(Store().WriteCount(), 0u) << "the unlock waits for the scene's save";
}

// A retry and the scene's end save the progress; only the role-playing mode's end queues the
// experience.
TEST_F(XCampaignTest, RetryAndSceneEndSaveAndQueueTheExperience) {
    G::m_highScore[1] = 777;
    XCampaign::RecordRetry();
    // The saved high score proves that the retry wrote the progress, and the missing key that it
    // queued no experience.
    EXPECT_EQ(Store().GetInt("Slot0_HighScore[1]"), 777);
    EXPECT_FALSE(Store().HasKey("_SubmitExp"));

    // Role-playing mode has to come last, because the check after the loop reads the entry it
    // queued.
    for (MODE mode : {MODE::SCOREATTACK_MODE, MODE::TIMEATTACK_MODE, MODE::RPG_MODE}) {
        SCOPED_TRACE(static_cast<int>(mode));
        // Emptied for each mode, so a key found below was written by this scene end and not by an
        // earlier one.
        Store().Replace({});
        XCampaign::RecordSceneEnd(mode);
        EXPECT_EQ(Store().GetInt("Slot0_StatusExp"), 12345);
        EXPECT_EQ(Store().HasKey("_SubmitExp"), mode == MODE::RPG_MODE);
    }
    EXPECT_EQ(Store().GetInt("_SubmitExp"), 12345);
}
