#include <gtest/gtest.h>

#include "framework/JTools.h"
#include "hud/XGameEventManager.h"
#include "hud/XGameEventPaused.h"
#include "play/XGameManager.h"
#include "support/OverlayDriver.h"
#include "support/PlayFixture.h"
#include "widgets/XRoundButton.h"

namespace {
using G = XGameManager;
using P = XGameEventPaused;

struct PausedTest : ::testing::Test {
    PlayFixture play;
    G& game = play.Game();
    P& pause = *game.GameEventManager()->GameEventPaused();

    void SetUp() override { ASSERT_GT(play.StepUntilState(G::PLAY, 120), 0); }
    void Pause() {
        play.PressKey(HostInput::Key::Escape);
        play.Step();
        ASSERT_EQ(game.State(), G::PAUSED);
    }
};
}  // namespace

// The slide and the backdrop by the state time, the backdrop staying centred; the overlay's
// own update is driven here with whole quarter and half slide times.
TEST_F(PausedTest, SlidesInFromTheRightAndOutToTheLeftOverTheStillBackdrop) {
    struct Case {
        int state;
        float x;
        float alpha;
    };
    // After each further eighth of a second of the overlay's own update.
    const Case cases[] = {
        {P::FADE_IN, 160.0f, 0.375f}, {P::INPUT, 0.0f, 0.75f}, {P::INPUT, 0.0f, 0.75f}};
    pause.Start();
    EXPECT_EQ(pause.Pos().x, 640.0f);
    EXPECT_EQ(pause.Backdrop()->GetAlpha(), 0.0f);
    for (const Case& c : cases) {
        pause.Update(0.125f);
        EXPECT_EQ(pause.State(), c.state);
        EXPECT_NEAR(pause.Pos().x, c.x, 1e-3f);
        EXPECT_NEAR(pause.Backdrop()->GetAlpha(), c.alpha, 1e-4f);
        EXPECT_EQ(pause.Backdrop()->PosFinal().x, 0.0f) << "the backdrop does not slide";
    }
    pause.SetState(P::FADE_OUT, true);
    pause.Update(0.125f);
    EXPECT_NEAR(pause.Pos().x, -160.0f, 1e-3f);
    EXPECT_NEAR(pause.Backdrop()->GetAlpha(), 0.375f, 1e-4f);
    EXPECT_NEAR(pause.HeroBody()->PosFinal().x, -160.0f, 1e-3f) << "the pieces go with the overlay";
    pause.Update(0.125f);
    EXPECT_EQ(pause.State(), P::HIDDEN);
    EXPECT_FALSE(pause.HeroBody()->Shown());
    EXPECT_FALSE(pause.Backdrop()->Shown());
}

TEST_F(PausedTest, ResumeBeatsTheBackKeyInTheSameFrame) {
    Pause();
    ASSERT_TRUE(OverlayDriver::WaitForInput(play, pause));
    // The overlay reads a click in the frame after the release, as its buttons update after it.
    play.Tap(pause.ButtonResume()->PosFinal());
    play.Step();
    ASSERT_EQ(pause.State(), P::INPUT);
    play.PressKey(HostInput::Key::Escape);
    play.Step();
    EXPECT_EQ(pause.State(), P::FADE_OUT);
    ASSERT_GT(play.StepUntilState(G::PLAY), 0);
    EXPECT_EQ(pause.Result(), P::RESULT::RESUME);
}

// The press that paused cannot leave: the back key counts only once the overlay waits.
TEST_F(PausedTest, TheBackKeyIsIgnoredWhileSlidingInAndExitsOnceWaiting) {
    Pause();
    for (int frame = 0; frame < 30 && pause.State() == P::FADE_IN; ++frame) {
        play.PressKey(HostInput::Key::Escape);
        play.Step();
    }
    EXPECT_EQ(pause.State(), P::INPUT);
    EXPECT_EQ(pause.Result(), P::RESULT::NONE);
    play.PressKey(HostInput::Key::Escape);
    play.Step();
    EXPECT_EQ(pause.State(), P::FADE_OUT);
    EXPECT_EQ(pause.Result(), P::RESULT::EXIT);
    ASSERT_GT(play.StepUntilState(G::FADEOUT), 0);
}

TEST(XGameEventPausedLetters, AlphaOverTheCycle) {
    struct Case {
        float c;
        float alpha;
    };
    const Case cases[] = {{0.0f, 0.0f}, {0.6f, 0.5f}, {1.2f, 1.0f}, {3.6f, 1.0f}, {4.2f, 0.5f}, {4.79f, 0.00833f}};
    for (const Case& c : cases) EXPECT_NEAR(P::LetterAlpha(c.c), c.alpha, 1e-3f) << c.c;
}

// The letters run on the scene clock: a second pause finds them where the clock has them, not
// back at the start of their cycle; a hidden overlay updates nothing.
TEST_F(PausedTest, TheLettersFollowTheSceneTimeAcrossPauses) {
    auto expectOnSceneClock = [&] {
        const float t = game.SceneTime();
        for (int i = 0; i < P::NUM_ZZZ; ++i) {
            const float c = JTools::NormalizeF(static_cast<float>(i) * P::ZZZ_PHASE + t, 0.0f, P::ZZZ_CYCLE);
            EXPECT_NEAR(pause.Letter(i)->GetAlpha(), P::LetterAlpha(c), 1e-3f) << i;
            EXPECT_NEAR(pause.Letter(i)->Scale().x, JTools::InterpolateLinear(0.6f, 1.0f, c / P::ZZZ_CYCLE), 1e-3f);
            EXPECT_NEAR(pause.Letter(i)->Pos().y, pause.PosFinal().y + 20.0f + 200.0f * c / P::ZZZ_CYCLE, 0.5f);
        }
    };
    Pause();
    play.Step(40);
    expectOnSceneClock();
    ASSERT_TRUE(OverlayDriver::Tap(play, pause, *pause.ButtonResume()));
    ASSERT_GT(play.StepUntilState(G::PLAY), 0);
    const float uvBefore = pause.Backdrop()->UVOffset().x;
    const float letterBefore = pause.Letter(0)->GetAlpha();
    play.Step(77);
    EXPECT_EQ(pause.Backdrop()->UVOffset().x, uvBefore) << "a hidden backdrop does not scroll";
    EXPECT_EQ(pause.Letter(0)->GetAlpha(), letterBefore);
    Pause();
    play.Step(30);
    expectOnSceneClock();
}
