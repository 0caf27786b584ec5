/*
 * Lets the hero fall in a chosen mode with a chosen score and checks the overlay's captions,
 * record, queue, sounds and its two ways out, then the swing of the hero's tail. GameOverRun takes
 * the game from play into GAMEOVER with Fall and back with Retry, so one run can hold several
 * falls. The record is compared with a stored 5000 for the same episode. XHeroTailSwing is first
 * tested alone as a table of angles, then on the overlay against the scene clock.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "framework/JSprite.h"
#include "game/XMainChara.h"
#include "hud/XGameEventGameOver.h"
#include "hud/XGameEventManager.h"
#include "hud/XGameHUDManager.h"
#include "hud/XGameHUDScore.h"
#include "hud/XHeroTailSwing.h"
#include "play/XGameManager.h"
#include "support/OverlayDriver.h"
#include "support/PlayFixture.h"
#include "widgets/XBubbleSprite.h"
#include "widgets/XPopInNewRecord.h"
#include "widgets/XPopInTrophy.h"
#include "widgets/XRoundButton.h"

namespace {
using G = XGameManager;
using O = XGameEventGameOver;
using MODE = XGlobal::GAMEMODE;
constexpr float kPi = std::numbers::pi_v<float>;

// The references are reached through play, which therefore has to be declared and built before
// them.
struct GameOverRun {
    PlayFixture play;
    G& game;
    O& over;

    explicit GameOverRun(PlayOptions options)
        : play(std::move(options)), game(play.Game()), over(*game.GameEventManager()->GameEventGameOver()) {}

    // The hero falls with that score on the HUD; the overlay is then sliding in.
    void Fall(int score) {
        // Waits for play first, which also makes a second fall after a retry valid. The score has
        // to be set before the death, since the overlay takes it over when it starts.
        EXPECT_GT(play.StepUntilState(G::PLAY, 120), 0);
        game.GameHUDManager()->HUDScore()->SetScore(score);
        game.MainChara()->SetState(XMainChara::DEAD, true);
        play.Step();
        EXPECT_EQ(game.State(), G::GAMEOVER);
    }
    void Retry() {
        ASSERT_TRUE(OverlayDriver::Tap(play, over, *over.ButtonRetry()));
        // The play state comes back once the overlay has slid away, so a Fall may follow directly.
        ASSERT_GT(play.StepUntilState(G::PLAY), 0);
    }
};

PlayOptions InMode(MODE mode) {
    PlayOptions options;
    options.mode = mode;
    options.episode = 2;
    options.storeInts = {{"Slot0_HighScore[2]", 5000}};
    return options;
}
}  // namespace

// What shows and what is kept, by mode: only score attack records and queues, and only a score
// strictly above the record is one.
TEST(XGameEventGameOver, CaptionsRecordsAndQueueByMode) {
    struct Case {
        MODE mode;
        int score;
        // The expected alphas of the three captions: 1 when shown, 0 when not. A time attack shows
        // two of them together.
        float gameOver, stageFailed, timeFailed;
        bool bQueued;
        int highScore;
        bool bRecord;
        const char* voice;
    };
    // The 9000 of the first two cases is above the stored 5000 and must still leave it alone,
    // since their modes keep no score. The last two stand on either side of the limit: 5000 ties
    // and is no record, 5001 is one.
    const Case cases[] = {
        {MODE::RPG_MODE, 9000, 0, 1, 0, false, 5000, false, O::AUDIO_VOICE_STAGEFAILED},
        {MODE::TIMEATTACK_MODE, 9000, 1, 0, 1, false, 5000, false, O::AUDIO_VOICE_GAMEOVER},
        {MODE::SCOREATTACK_MODE, 5000, 1, 0, 0, true, 5000, false, O::AUDIO_VOICE_GAMEOVER},
        {MODE::SCOREATTACK_MODE, 5001, 1, 0, 0, true, 5001, true, O::AUDIO_VOICE_GAMEOVER},
    };
    for (const Case& c : cases) {
        // The last five digits of the trace are the score and those before them the mode, so the
        // two score attack cases can be told apart.
        SCOPED_TRACE(static_cast<int>(c.mode) * 100000 + c.score);
        GameOverRun run(InMode(c.mode));
        // Confirms that the slot's record was loaded; without it the comparisons below would start
        // from another value.
        ASSERT_EQ(XGlobal::m_highScore[2], 5000);
        run.Fall(c.score);
        EXPECT_EQ(run.over.CaptionGameOver()->GetAlpha(), c.gameOver);
        EXPECT_EQ(run.over.CaptionStageFailed()->GetAlpha(), c.stageFailed);
        EXPECT_EQ(run.over.TimeAttackFailed()->GetAlpha(), c.timeFailed);
        EXPECT_EQ(run.play.Store().HasKey("_SubmitScore[2]"), c.bQueued);
        if (c.bQueued) {
            EXPECT_EQ(run.play.Store().GetInt("_SubmitScore[2]"), c.score);
        }
        EXPECT_EQ(XGlobal::m_highScore[2], c.highScore);
        EXPECT_EQ(run.play.Store().GetInt("Slot0_HighScore[2]"), 5000) << "the record waits for the scene's save";
        EXPECT_EQ(run.over.NewRecord(), c.bRecord);
        if (c.mode == MODE::SCOREATTACK_MODE) {
            EXPECT_EQ(run.over.HUDScore()->GetScore(), c.score);
        }

        EXPECT_EQ(run.play.CountPlayed(O::AUDIO_GAMEOVER), 1);
        ASSERT_TRUE(OverlayDriver::WaitForInput(run.play, run.over));
        // The steps add up from INPUT: nothing at 0.1 s, the label by 0.3 s, the trophy by 0.9 s,
        // and the voice between 0.9 s and 1.55 s. Without a record the label and trophy stay out,
        // but the voice still comes.
        run.play.StepSeconds(0.1f);
        EXPECT_FALSE(run.over.NewRecordLabel()->IsStarted());
        run.play.StepSeconds(0.2f);
        EXPECT_EQ(run.over.NewRecordLabel()->IsStarted(), c.bRecord);
        EXPECT_FALSE(run.over.Trophy()->IsStarted());
        run.play.StepSeconds(0.6f);
        EXPECT_EQ(run.over.Trophy()->IsStarted(), c.bRecord);
        EXPECT_EQ(run.play.CountPlayed(c.voice), 0);
        run.play.StepSeconds(0.65f);
        EXPECT_EQ(run.play.CountPlayed(c.voice), 1);
        // The sum over both voices shows that the other mode's voice stayed silent.
        EXPECT_EQ(run.play.CountPlayed(O::AUDIO_VOICE_STAGEFAILED) + run.play.CountPlayed(O::AUDIO_VOICE_GAMEOVER), 1);
    }
}

// A record, a retry, and a higher score at the next fall pop the labels in again.
TEST(XGameEventGameOver, AHigherScoreAfterARetryPopsTheLabelsAgain) {
    GameOverRun run(InMode(MODE::SCOREATTACK_MODE));
    run.Fall(6000);
    ASSERT_TRUE(OverlayDriver::WaitForInput(run.play, run.over));
    // One second is past the trophy's entry, so both labels have run and really need to be
    // re-armed for the next fall.
    run.play.StepSeconds(1.0f);
    ASSERT_TRUE(run.over.Trophy()->IsStarted());
    run.Retry();
    EXPECT_EQ(run.over.Result(), O::RESULT::RETRY);
    EXPECT_EQ(run.game.GameHUDManager()->HUDScore()->GetScore(), 0) << "the retry restarted the play-through";
    run.Fall(7000);
    EXPECT_FALSE(run.over.NewRecordLabel()->IsStarted()) << "re-armed at the start";
    EXPECT_EQ(run.over.NewRecordLabel()->GetAlpha(), 0.0f);
    EXPECT_EQ(XGlobal::m_highScore[2], 7000);
    ASSERT_TRUE(OverlayDriver::WaitForInput(run.play, run.over));
    run.play.StepSeconds(1.0f);
    EXPECT_TRUE(run.over.NewRecordLabel()->IsStarted());
    EXPECT_TRUE(run.over.Trophy()->IsStarted());
    // The queue has one entry per episode, and the later score has replaced the 6000 there.
    EXPECT_EQ(run.play.Store().GetInt("_SubmitScore[2]"), 7000);
}

// Retry and the back key read in one frame: the retry wins, and play restarts behind the overlay
// while it slides away.
TEST(XGameEventGameOver, RetryBeatsTheBackKeyAndRestartsAtOnce) {
    GameOverRun run(InMode(MODE::RPG_MODE));
    run.Fall(0);
    ASSERT_TRUE(OverlayDriver::WaitForInput(run.play, run.over));
    run.play.Tap(run.over.ButtonRetry()->PosFinal());
    run.play.Step();
    // The key comes a frame after the tap and before the overlay has acted on the button, so both
    // are pending in the next update; the result would be EXIT if the key were handled first.
    run.play.PressKey(HostInput::Key::Escape);
    run.play.Step();
    EXPECT_EQ(run.over.State(), O::FADE_OUT);
    EXPECT_EQ(run.over.Result(), O::RESULT::RETRY);
    EXPECT_EQ(run.game.MainChara()->State(), XMainChara::START) << "restarted before the slide-out";
    // The hero is already back in START while the game's state is still GAMEOVER: the restart
    // happens at the choice, the change to PLAY after the slide.
    EXPECT_EQ(run.game.State(), G::GAMEOVER);
    ASSERT_GT(run.play.StepUntilState(G::PLAY), 0);
}

// Leaving before the voice's time: no voice in that showing, and the overlay's sounds fade.
TEST(XGameEventGameOver, ExitBeforeTheVoiceLeavesItUnplayed) {
    GameOverRun run(InMode(MODE::RPG_MODE));
    run.Fall(0);
    ASSERT_TRUE(OverlayDriver::WaitForInput(run.play, run.over));
    // At 1.0 s the voice is not yet due, as it comes by 1.55 s at the latest.
    run.play.StepSeconds(1.0f);
    ASSERT_TRUE(OverlayDriver::Back(run.play, run.over));
    EXPECT_EQ(run.over.Result(), O::RESULT::EXIT);
    ASSERT_GT(run.play.StepUntilState(G::FADEOUT), 0);
    // Steps well past the voice's time, so a timer left running after the exit would be heard.
    run.play.StepSeconds(2.0f);
    EXPECT_EQ(run.play.CountPlayed(O::AUDIO_VOICE_STAGEFAILED), 0);
    EXPECT_EQ(run.play.CountPlayed(O::AUDIO_VOICE_GAMEOVER), 0);
}

TEST(XHeroTailSwing, FrameTable) {
    struct Case {
        float angle;
        int frame;
    };
    // Falling past 0.9, 0.6, 0.1 from the top of the swing, rising past -0.9, -0.6, -0.1.
    const Case cases[] = {
        {0.0f, 0},        {std::asin(0.05f), 0}, {kPi * 0.5f, 1},          {kPi - std::asin(0.8f), 2},
        {kPi - std::asin(0.3f), 3}, {kPi, 4},     {kPi + std::asin(0.5f), 4}, {kPi * 1.5f, 3},
        {2 * kPi - std::asin(0.7f), 2}, {2 * kPi - std::asin(0.3f), 1}, {2 * kPi - 0.01f, 0},
    };
    // The sine of the angle and its direction pick the frame: at pi - asin(0.8) it is 0.8 and
    // falling, below 0.9 but not 0.6, which gives 2. On the way up, -0.7 has passed -0.9 but not
    // -0.6 and gives 2 again.
    for (const Case& c : cases) {
        EXPECT_EQ(XHeroTailSwing::FrameAtAngle(c.angle, false), c.frame) << c.angle;
        // The flag mirrors the five frames: 1 at the top of the swing becomes 3, and the middle
        // frame 2 stays 2.
        EXPECT_EQ(XHeroTailSwing::FrameAtAngle(c.angle, true), 4 - c.frame) << c.angle;
    }
    // A quarter of the period, 0.1875 s, is a quarter turn. At 3.5 periods, 2.625 s, the three
    // whole turns drop out and half a turn remains.
    EXPECT_NEAR(XHeroTailSwing::AngleAt(0.75f * 0.25f), kPi * 0.5f, 1e-4f);
    EXPECT_NEAR(XHeroTailSwing::AngleAt(0.75f * 3.5f), kPi, 1e-3f) << "one swing every 0.75 s";
}

// The game-over tail follows the rule on the scene clock: frame and a 30 degree turn.
TEST(XGameEventGameOver, TheTailSwingsOnTheSceneClock) {
    GameOverRun run(InMode(MODE::RPG_MODE));
    run.Fall(0);
    run.play.Step(13);
    // Read after the steps, so that the angle belongs to the same scene time as the last update of
    // the tail.
    const float a = XHeroTailSwing::AngleAt(run.game.SceneTime());
    EXPECT_EQ(run.over.HeroTail()->UVFrameIndex(), XHeroTailSwing::FrameAtAngle(a, false));
    const float rot = 30.0f * std::sin(a);
    // The sprite reports its rotation from 0 up to 360, so a swing of -10 degrees is expected as
    // 350.
    EXPECT_NEAR(run.over.HeroTail()->Rot(), rot < 0 ? rot + 360.0f : rot, 1e-2f);
}
