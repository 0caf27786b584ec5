/*
 * Puts the game into EPISODE_CLEAR with a chosen mode, score, time and prior progress, then checks
 * what is written, which screens follow and when labels and sounds come. ClearRun owns the fixture
 * and drives the overlay, while Results copies the XGlobal progress so that two moments can be
 * compared. The order in a run matters: the fixture is built first, the progress is set up next,
 * the expected copy is taken after that, and then the clear starts. Writes are checked before a
 * frame is stepped, the screens afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/JSprite.h"
#include "hud/XGameEventEpisodeClear.h"
#include "hud/XGameEventManager.h"
#include "hud/XGameHUDManager.h"
#include "hud/XGameHUDScore.h"
#include "hud/XGameHUDTime.h"
#include "play/XGameManager.h"
#include "support/OverlayDriver.h"
#include "support/PlayFixture.h"
#include "widgets/XBubbleNumber.h"
#include "widgets/XPopInNewRecord.h"
#include "widgets/XPopInTrophy.h"

namespace {
using G = XGameManager;
using R = XGameEventEpisodeClear;
using SM = R::SCREENMODE;
using MODE = XGlobal::GAMEMODE;

// Everything a clear may write, to tell what changed.
struct Results {
    // The member initializers copy the globals at the moment a Results is created, so an object
    // built before the clear holds the old progress and one built after it the new.
    decltype(XGlobal::m_bHasBoomerang) rangs = XGlobal::m_bHasBoomerang;
    decltype(XGlobal::m_bEpisodeUnlocked) unlocked = XGlobal::m_bEpisodeUnlocked;
    decltype(XGlobal::m_bEpisodeCleared) cleared = XGlobal::m_bEpisodeCleared;
    decltype(XGlobal::m_bScoreAttackCleared) saCleared = XGlobal::m_bScoreAttackCleared;
    decltype(XGlobal::m_bTimeAttackCleared) taCleared = XGlobal::m_bTimeAttackCleared;
    decltype(XGlobal::m_episodeClearExp) clearExp = XGlobal::m_episodeClearExp;
    decltype(XGlobal::m_scoreAttackClearExp) saClearExp = XGlobal::m_scoreAttackClearExp;
    decltype(XGlobal::m_timeAttackClearExp) taClearExp = XGlobal::m_timeAttackClearExp;
    decltype(XGlobal::m_highScore) highScore = XGlobal::m_highScore;
    decltype(XGlobal::m_bestTime) bestTime = XGlobal::m_bestTime;
    // Comparing whole arrays also catches a write to the wrong episode, not just a missing one.
    bool operator==(const Results&) const = default;
};

// The fixture must stay the first member: game and results are references reached through it, and
// members are initialized in the order of declaration.
struct ClearRun {
    PlayFixture play;
    G& game;
    R& results;

    explicit ClearRun(PlayOptions options)
        : play(std::move(options)), game(play.Game()), results(*game.GameEventManager()->GameEventEpisodeClear()) {
        // EXPECT is used because the fatal ASSERT macros return from the function, which a
        // constructor does not allow.
        EXPECT_GT(play.StepUntilState(G::PLAY, 120), 0);
        // A recognizable amount that the cases look for in the clear experience and in the queue;
        // it is set after the start so that loading the slot cannot replace it.
        XGlobal::m_statusExp = 12345;
    }
    // Score and time must be on the HUD before the state changes, since SetState starts the
    // results at once and they read both there.
    void Clear(int score, double time) {
        game.GameHUDManager()->HUDScore()->SetScore(score);
        game.GameHUDManager()->HUDTime()->SetTime(time);
        game.SetState(G::EPISODE_CLEAR);
    }
    // Every screen shown, moving on with the back key, until the overlay is hidden.
    std::vector<SM> Walk() {
        // Returns what was seen so far if an overlay does not reach INPUT, so a stuck screen shows
        // up as a short list in the caller's comparison. The cap of 9 is well above the longest
        // expected chain of four.
        std::vector<SM> seen;
        while (!results.IsHidden() && seen.size() < 9) {
            if (!OverlayDriver::WaitForInput(play, results)) break;
            seen.push_back(results.ScreenMode());
            OverlayDriver::Back(play, results);
            // The slide-out has to end before the loop looks again: by then the overlay is either
            // hidden or on its next screen.
            play.StepUntil([&] { return results.State() != R::FADE_OUT; }, 60);
        }
        return seen;
    }
};

PlayOptions Options(MODE mode, int episode) {
    PlayOptions options;
    options.mode = mode;
    options.episode = episode;
    // Stages count from 0, so 11 is the twelfth and last one of an episode.
    options.stage = 11;
    return options;
}
}  // namespace

// The chain of screens and what is written, by what the slot held and the mode.
TEST(XGameEventEpisodeClear, ResultsByStartingStateAndMode) {
    struct Case {
        const char* name;
        MODE mode;
        int episode;
        // Called after the fixture exists, so it sets progress on top of what the slot gave.
        std::function<void()> before;
        int score;
        double time;
        std::vector<SM> screens;
        // Edits a copy of the progress taken before the clear; whatever it leaves alone must come
        // out unchanged.
        std::function<void(Results&)> written;
        bool bRecord;
        std::vector<std::pair<std::string, int>> queued;
    };
    // A medal belongs to an episode in score attack or time attack. This builds a setup with a
    // single one left to win, so that the clear under test completes the set. The inner lambda
    // copies its two arguments because it runs long after this call has returned.
    auto allMedalsButOne = [](int missingEpisode, bool bScoreMissing) {
        return [=] {
            for (int e = 0; e < XGlobal::NUM_EPISODES; ++e) {
                XGlobal::m_bEpisodeUnlocked[static_cast<size_t>(e)] = 1;
                XGlobal::m_bEpisodeCleared[static_cast<size_t>(e)] = 1;
                XGlobal::m_bScoreAttackCleared[static_cast<size_t>(e)] = 1;
                XGlobal::m_bTimeAttackCleared[static_cast<size_t>(e)] = 1;
            }
            auto& missing = bScoreMissing ? XGlobal::m_bScoreAttackCleared : XGlobal::m_bTimeAttackCleared;
            missing[static_cast<size_t>(missingEpisode)] = 0;
        };
    };
    const Case cases[] = {
        {"first RPG clear of episode 1", MODE::RPG_MODE, 0, [] {}, 0, 0.0,
         {SM::EPISODE_COMPLETE, SM::RANG_ACQUIRED, SM::EPISODE_UNLOCKED, SM::SCOREATTACK_UNLOCKED},
         [](Results& r) {
             // The boomerang index is the episode index plus 2: episode index 0 gives index 2
             // here, and index 4 gives 6 further down. The next episode is unlocked along with it.
             r.rangs[2] = 1;
             r.unlocked[1] = 1;
             r.cleared[0] = 1;
             r.clearExp[0] = 12345;
         },
         false, {{"_SubmitClearExp[0]", 12345}}},
        {"repeated RPG clear", MODE::RPG_MODE, 0,
         [] {
             XGlobal::m_bHasBoomerang[2] = 1;
             XGlobal::m_bEpisodeUnlocked[1] = 1;
             XGlobal::m_bEpisodeCleared[0] = 1;
             // The earlier 800 must survive although the hero now has 12345: a repeated clear
             // keeps the experience of the first and queues none.
             XGlobal::m_episodeClearExp[0] = 800;
         },
         0, 0.0, {SM::EPISODE_COMPLETE}, [](Results&) {}, false, {}},
        {"RPG clear of episode 5", MODE::RPG_MODE, 4, [] { XGlobal::m_bEpisodeUnlocked[4] = 1; }, 0, 0.0,
         {SM::EPISODE_COMPLETE, SM::RANG_ACQUIRED, SM::SCOREATTACK_UNLOCKED},
         [](Results& r) {
             // No further entry of unlocked is set after the fifth episode, which is why
             // EPISODE_UNLOCKED is absent from its screens.
             r.rangs[6] = 1;
             r.cleared[4] = 1;
             r.clearExp[4] = 12345;
         },
         false, {{"_SubmitClearExp[4]", 12345}}},
        {"first score attack clear, tenth medal", MODE::SCOREATTACK_MODE, 3, allMedalsButOne(3, true), 4000, 0.0,
         {SM::SCOREATTACK_COMPLETE, SM::TIMEATTACK_UNLOCKED, SM::ALLMEDALS_COLLECTED},
         [](Results& r) {
             // The first clear in this mode sets the flag, its experience and the record together.
             // TIMEATTACK_UNLOCKED still shows although the time attack is already cleared in this
             // setup.
             r.saCleared[3] = 1;
             r.saClearExp[3] = 12345;
             r.highScore[3] = 4000;
         },
         true, {{"_SubmitScore[3]", 4000}}},
        {"repeated score attack, equal score", MODE::SCOREATTACK_MODE, 1,
         [] {
             // 4000 against 4000 is no record, as a score has to be strictly higher, yet it is
             // still queued. The clear experience stays as it was because the flag is already set.
             XGlobal::m_bScoreAttackCleared[1] = 1;
             XGlobal::m_highScore[1] = 4000;
         },
         4000, 0.0, {SM::SCOREATTACK_COMPLETE}, [](Results&) {}, false, {{"_SubmitScore[1]", 4000}}},
        {"first time attack, no best time", MODE::TIMEATTACK_MODE, 2, [] {}, 0, 300.5, {SM::TIMEATTACK_COMPLETE},
         [](Results& r) {
             // With no best time kept, 300.5 counts as a record; the absence of a time must not be
             // taken for an unbeatable one.
             r.taCleared[2] = 1;
             r.taClearExp[2] = 12345;
             r.bestTime[2] = 300.5;
         },
         true, {}},
        {"repeated time attack, slower", MODE::TIMEATTACK_MODE, 2,
         [] {
             // 300.5 is slower than 250.0, so the best time stays and no record is reported,
             // though the time is still queued.
             XGlobal::m_bTimeAttackCleared[2] = 1;
             XGlobal::m_bestTime[2] = 250.0;
         },
         0, 300.5, {SM::TIMEATTACK_COMPLETE}, [](Results&) {}, false, {}},
        {"first time attack, tenth medal", MODE::TIMEATTACK_MODE, 0, allMedalsButOne(0, false), 0, 200.0,
         {SM::TIMEATTACK_COMPLETE, SM::ALLMEDALS_COLLECTED},
         [](Results& r) {
             r.taCleared[0] = 1;
             r.taClearExp[0] = 12345;
             r.bestTime[0] = 200.0;
         },
         true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearRun run(Options(c.mode, c.episode));
        c.before();
        Results expected;
        c.written(expected);
        // Counted after the setup, so that the difference holds just the writes of the clear.
        const uint64_t writes = run.play.Store().WriteCount();
        run.Clear(c.score, c.time);
        EXPECT_TRUE(Results{} == expected) << "written at the start, before anything shows";
        EXPECT_EQ(run.results.NewRecord(), c.bRecord);
        // A time goes to the queue as text, whatever the record says.
        const bool bTime = c.mode == MODE::TIMEATTACK_MODE;
        // In the first role-playing clear that is 1 + 0 writes, in a time attack 0 + 1. Progress
        // changes the globals alone at this point and is not saved yet.
        EXPECT_EQ(run.play.Store().WriteCount() - writes, c.queued.size() + (bTime ? 1u : 0u))
            << "only the queue reaches the store";
        for (const auto& [key, value] : c.queued) EXPECT_EQ(run.play.Store().GetInt(key), value) << key;
        if (bTime) {
            // Exact equality works because the times used, such as 300.5, have exact binary values
            // and survive the trip through text.
            EXPECT_EQ(std::stod(run.play.Store().GetString("_SubmitTime[" + std::to_string(c.episode) + "]")), c.time);
        }
        EXPECT_EQ(run.Walk(), c.screens);
        EXPECT_TRUE(run.results.IsHidden());
        EXPECT_EQ(run.game.State(), G::FADEOUT);
    }
}

// The record label and trophy come in on the completion screen; the voices wait for their time,
// and the follow-up screens have none but the congratulations.
TEST(XGameEventEpisodeClear, LabelsAndVoicesOnTheirScreens) {
    ClearRun run(Options(MODE::SCOREATTACK_MODE, 0));
    // Starting at 1 leaves episode 0's score attack as the one medal missing, so this clear leads
    // on to the unlock and then to the congratulations.
    for (int e = 1; e < XGlobal::NUM_EPISODES; ++e) {
        XGlobal::m_bScoreAttackCleared[static_cast<size_t>(e)] = 1;
    }
    XGlobal::m_bTimeAttackCleared.fill(1);
    run.Clear(900, 0.0);
    EXPECT_EQ(run.results.HUDScore()->GetScore(), 900);
    EXPECT_EQ(run.play.CountPlayed("Sound/EpisodeComplete"), 1);
    ASSERT_TRUE(OverlayDriver::WaitForInput(run.play, run.results));
    // Time from here is counted from INPUT: the label is not in at 0.1 s but is by 0.9 s, and the
    // voice sounds between 2.45 s and 2.55 s.
    run.play.StepSeconds(0.1f);
    EXPECT_FALSE(run.results.NewRecordLabel()->IsStarted());
    run.play.StepSeconds(0.8f);
    EXPECT_TRUE(run.results.NewRecordLabel()->IsStarted());
    EXPECT_TRUE(run.results.Trophy()->IsStarted());
    run.play.StepSeconds(1.55f);
    EXPECT_EQ(run.play.CountPlayed("Sound/VoiceScoreComplete"), 0);
    run.play.StepSeconds(0.1f);
    EXPECT_EQ(run.play.CountPlayed("Sound/VoiceScoreComplete"), 1);

    ASSERT_TRUE(OverlayDriver::Back(run.play, run.results));
    ASSERT_TRUE(OverlayDriver::WaitForInput(run.play, run.results));
    EXPECT_EQ(run.results.ScreenMode(), SM::TIMEATTACK_UNLOCKED);
    EXPECT_EQ(run.play.CountPlayed("Sound/Unlocked"), 1);
    EXPECT_TRUE(run.results.Lock()->Shown());
    EXPECT_FALSE(run.results.HeroBody()->Shown());
    // Longer than the 2.55 s by which the first screen's voice had played, so a voice wrongly
    // started here would be counted by the final check.
    run.play.StepSeconds(3.0f);
    ASSERT_TRUE(OverlayDriver::Back(run.play, run.results));
    ASSERT_TRUE(OverlayDriver::WaitForInput(run.play, run.results));
    EXPECT_EQ(run.results.ScreenMode(), SM::ALLMEDALS_COLLECTED);
    EXPECT_EQ(run.play.CountPlayed("Sound/Congrats"), 1);
    for (int i = 0; i < R::NUM_MEDALS; ++i) EXPECT_TRUE(run.results.Medals(i)->Shown());
    // The congratulations come later than the first voice: silent at 3.1 s after INPUT, played by
    // 3.3 s.
    run.play.StepSeconds(3.1f);
    EXPECT_EQ(run.play.CountPlayed("Sound/VoiceCongrats"), 0);
    run.play.StepSeconds(0.2f);
    EXPECT_EQ(run.play.CountPlayed("Sound/VoiceCongrats"), 1);
    EXPECT_EQ(run.play.CountPlayed("Sound/VoiceEpisodeComplete") + run.play.CountPlayed("Sound/VoiceTimeComplete"), 0);
}

// Between screens the overlay comes in again from where it left: the first slide frame puts it
// back near the right edge, and the backdrop darkens again from clear.
TEST(XGameEventEpisodeClear, TheNextScreenSlidesInFromTheRightAgain) {
    ClearRun run(Options(MODE::RPG_MODE, 0));
    run.Clear(0, 0.0);
    ASSERT_TRUE(OverlayDriver::Back(run.play, run.results));
    ASSERT_GT(run.play.StepUntil([&] { return run.results.State() == R::FADE_IN; }, 60), 0);
    EXPECT_EQ(run.results.ScreenMode(), SM::RANG_ACQUIRED);
    // The overlay left to the left, one design width out, and still stands there when FADE_IN
    // begins; the first slide update is what moves it to the right side.
    EXPECT_EQ(run.results.Pos().x, -640.0f) << "the position is not reset between screens";
    run.play.Step();
    // The slide lasts fifteen frames and eases out with the square of what remains: 640 * (14/15)
    // * (14/15) is about 557.5 after one.
    EXPECT_NEAR(run.results.Pos().x, 640.0f * (14.0f / 15.0f) * (14.0f / 15.0f), 0.01f) << "one frame into the slide";
    EXPECT_LT(run.results.Backdrop()->GetAlpha(), 0.1f);
    EXPECT_TRUE(run.results.Rang()->Shown());
    EXPECT_FALSE(run.results.EpisodeNumber()->Shown());
}
