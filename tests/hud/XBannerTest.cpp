/*
 * The get-ready and stage-clear banners are timed, slid and paused here in frames of 1/60 s. The
 * first tests drive a banner alone in a HUDScene, where Create must come before Start and each
 * Update advances the banner by one frame. The last two run a whole game through PlayFixture, to
 * show that the boss waits for the get-ready banner and that a pause holds a slide in place.
 */
#include <gtest/gtest.h>

#include "bosses/XBossBase.h"
#include "bosses/XBossManager.h"
#include "global/XGlobal.h"
#include "hud/HUDScene.h"
#include "hud/XGameEventManager.h"
#include "hud/XGetReady.h"
#include "hud/XStageClear.h"
#include "play/XGameManager.h"
#include "support/GlobalStateGuard.h"
#include "hud/XGameEventManager.h"
#include "hud/XGameEventPaused.h"
#include "support/OverlayDriver.h"
#include "support/PlayFixture.h"
#include "widgets/XRoundButton.h"

namespace {
using G = XGameManager;

// Frames of 1/60 s from Start to the first frame in each state.
struct Step {
    // Counted from 1, so frame n is the state after n updates.
    int frame;
    int state;
};

// Steps must be in ascending order of frame, with no frame given twice, because the next one is
// considered only after the current one has matched. A step later than lastFrame is never checked.
template <class Banner>
void ExpectTimeline(Banner& banner, HUDScene& scene, std::initializer_list<Step> steps, int lastFrame) {
    banner.Start();
    auto next = steps.begin();
    for (int frame = 1; frame <= lastFrame; ++frame) {
        scene.Frame();
        banner.Update(HUDScene::kDt);
        if (next != steps.end() && frame == next->frame) {
            EXPECT_EQ(banner.State(), next->state) << "frame " << frame;
            ++next;
        }
    }
}
}  // namespace

TEST(Banners, TheGetReadyBannerHoldsPlayForThreeAndAQuarterSeconds) {
    HUDScene scene;
    GlobalStateGuard guard;
    XGlobal::m_stage = 0;
    XGetReady banner(scene.manager());
    banner.Create();
    EXPECT_FALSE(banner.Shown());
    // The pairs of neighbouring frames pin each change: still START after 14 updates and FADE_IN
    // after 15. The parts last 15, 15, 90, 15 and 60 frames, in total 195 / 60 = 3.25 s.
    ExpectTimeline(banner, scene,
                   {{14, XGetReady::START},
                    {15, XGetReady::FADE_IN},
                    {30, XGetReady::WAIT},
                    {119, XGetReady::WAIT},
                    {120, XGetReady::FADE_OUT},
                    {135, XGetReady::END},
                    {194, XGetReady::END},
                    {195, XGetReady::HIDDEN}},
                   195);
    EXPECT_FALSE(banner.Shown());
    EXPECT_TRUE(QuadHidden(*banner.GetReadySprite()));
    banner.Destroy();
}

TEST(Banners, TheStageClearBannerEndsAfterTwoAndAHalfSecondsAndStaysThereUntilReset) {
    HUDScene scene;
    XStageClear banner(scene.manager());
    banner.Create();
    // The parts last 30, 15, 90 and 15 frames, so END begins at 150 / 60 = 2.5 s. Running on to
    // frame 600 shows that this banner does not hide itself.
    ExpectTimeline(banner, scene,
                   {{29, XStageClear::START},
                    {30, XStageClear::FADE_IN},
                    {45, XStageClear::WAIT},
                    {135, XStageClear::FADE_OUT},
                    {150, XStageClear::END},
                    {600, XStageClear::END}},
                   600);
    EXPECT_TRUE(banner.Shown()) << "shown, but off-screen";
    EXPECT_FLOAT_EQ(banner.PosFinal().x, -640.0f);
    EXPECT_FLOAT_EQ(banner.StageClearSprite()->Pos().y, 140.0f);
    banner.Reset();
    EXPECT_EQ(banner.State(), XStageClear::HIDDEN);
    EXPECT_TRUE(QuadHidden(*banner.StageClearSprite()));
    // Start restarts it from any state.
    banner.Start();
    // Forty updates end inside the slide-in, which covers frames 30 to 44, so the second Start
    // interrupts a movement.
    for (int i = 0; i < 40; ++i) banner.Update(HUDScene::kDt);
    banner.Start();
    EXPECT_EQ(banner.State(), XStageClear::START);
    EXPECT_FLOAT_EQ(banner.Pos().x, 640.0f);
    banner.Destroy();
}

TEST(Banners, TheSlideInIsFastFirstAndTheSlideOutSlowFirst) {
    HUDScene scene;
    XStageClear banner(scene.manager());
    banner.Create();
    banner.Start();
    // 30 frames of START and then 8 of the 15 slide frames. At constant speed x would have gone
    // from 640 to about 299; being below 240 shows that most of the way is covered early.
    for (int i = 0; i < 30 + 8; ++i) banner.Update(HUDScene::kDt);  // half-way through the slide-in
    ASSERT_EQ(banner.State(), XStageClear::FADE_IN);
    EXPECT_LT(banner.Pos().x, 320.0f * 0.75f);
    // The 7 remaining slide-in frames, 90 of waiting and 8 of the slide-out. At constant speed x
    // would be near -341, so staying above -240 shows the slow start.
    for (int i = 0; i < 7 + 90 + 8; ++i) banner.Update(HUDScene::kDt);  // half-way out
    ASSERT_EQ(banner.State(), XStageClear::FADE_OUT);
    EXPECT_GT(banner.Pos().x, -320.0f * 0.75f);
    EXPECT_FLOAT_EQ(banner.Pos().y, 0.0f);
    banner.Destroy();
}

TEST(Banners, TheStageNumberStandsRightOfTheStageCaption) {
    HUDScene scene;
    GlobalStateGuard guard;
    XGetReady banner(scene.manager());
    banner.Create();
    struct Case {
        int stage;  // 0-based, as XGlobal counts
        int shown;
        float spread;  // between the centres of the first and last digit
    } const cases[] = {{0, 1, 0.0f}, {11, 12, 36.0f}};
    // Stage 0 is shown as 1 and stage 11 as 12, which covers one digit and two.
    for (const Case& c : cases) {
        XGlobal::m_stage = c.stage;
        banner.Start();
        // Puts the banner at its resting place without running the slide; Transform then moves the
        // sprites there.
        banner.SetPosX(0.0f);
        banner.Transform();
        const XBubbleNumber& number = *banner.StageNumber();
        EXPECT_EQ(number.GetNumber(), c.shown);
        // Vertex 0 is 103 px left of the caption's centre, so the caption is centred at x = -32.
        EXPECT_FLOAT_EQ(banner.StageSprite()->GetVertexPos(0).x + 103.0f, -32.0f) << "its centre 32 px left";
        EXPECT_FLOAT_EQ(banner.StageSprite()->Pos().y, 200.0f);
        EXPECT_FLOAT_EQ(banner.GetReadySprite()->Pos().y, 80.0f);
        // The glyphs of the digits shown, centred on the number's x.
        float first = 0.0f, last = 0.0f;
        int digits = 0;
        for (int i = 0; i < number.NumSpriteChars(); ++i) {
            const JSpriteChar* glyph = number.SpriteChar(i);
            // Glyph slots that the current number does not use may be null or hidden, and are
            // skipped.
            if (!glyph || QuadHidden(*glyph)) continue;
            if (digits++ == 0) first = glyph->Pos().x;
            last = glyph->Pos().x;
        }
        EXPECT_EQ(digits, c.shown >= 10 ? 2 : 1);
        EXPECT_NEAR(last - first, c.spread, 0.01f) << "stage " << c.shown;
        // Two digits 36 px apart stand at 88 and 124, with their middle at 106. With a single
        // digit first and last are the same glyph, which stands at 106 itself.
        EXPECT_NEAR((first + last) * 0.5f, 106.0f, 0.01f) << "stage " << c.shown;
    }
    banner.Destroy();
}

// On the boss stage the boss's state time shows when play is let loose.
TEST(Banners, TheBossStartsMovingThreeAndAQuarterSecondsAfterTheGetReadyBannerStarts) {
    PlayOptions options;
    options.stage = 11;
    PlayFixture play(options);
    G& game = play.Game();
    ASSERT_GT(play.StepUntilState(G::PLAY, 120), 0);
    // The banner was started by the start step and runs from the first play frame.
    EXPECT_EQ(game.GetReady()->State(), XGetReady::START);
    EXPECT_FLOAT_EQ(game.GetReady()->StateTime(), 0.0f);
    // Sounds from before play are dropped, so the counts below cover only the banner's run.
    play.ClearSounds();
    const XBossBase* boss = game.BossManager()->Boss();
    ASSERT_NE(boss, nullptr);
    // The boss's state time first moves on frame 195, the same frame on which the banner alone
    // becomes hidden in the timeline test.
    EXPECT_EQ(play.StepUntil([&] { return boss->StateTime() > 0.0f; }, 400), 195);
    EXPECT_EQ(play.CountPlayed("Sound/SwooshSmall"), 2);
    EXPECT_EQ(play.CountPlayed("Sound/VoiceGetReady"), 1);
}

TEST(Banners, APauseMidSlideFreezesTheBannerDimmedAndResumingGoesOn) {
    PlayFixture play;
    G& game = play.Game();
    ASSERT_GT(play.StepUntilState(G::PLAY, 120), 0);
    XGetReady& banner = *game.GetReady();
    // A little over 0.1 s into a slide of 0.25 s, so the banner is between its start at 640 and
    // its rest at 0, with frames left for the check after resuming.
    ASSERT_GT(play.StepUntil([&] { return banner.State() == XGetReady::FADE_IN && banner.StateTime() > 0.1f; }), 0);
    play.PressKey(HostInput::Key::Escape);
    play.Step();
    ASSERT_EQ(game.State(), G::PAUSED);
    const float x = banner.Pos().x;
    EXPECT_GT(x, 0.0f);
    EXPECT_LT(x, 640.0f);
    EXPECT_FLOAT_EQ(banner.Alpha(), 0.1f);
    EXPECT_FLOAT_EQ(banner.GetReadySprite()->GetAlpha(), 0.1f);
    // Twenty frames are more than the whole slide takes, so an unfrozen banner would have moved
    // visibly.
    play.Step(20);
    EXPECT_FLOAT_EQ(banner.Pos().x, x);
    const XGameEventPaused& pause = *game.GameEventManager()->GameEventPaused();
    ASSERT_TRUE(OverlayDriver::Tap(play, pause, *pause.ButtonResume()));
    ASSERT_GT(play.StepUntilState(G::PLAY), 0);
    EXPECT_FLOAT_EQ(banner.Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(banner.StageSprite()->GetAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(banner.Pos().x, x) << "goes on from where it stopped";
    // Three more frames move the banner on without finishing the slide, so the state is still
    // FADE_IN.
    play.Step(3);
    EXPECT_LT(banner.Pos().x, x);
    EXPECT_EQ(banner.State(), XGetReady::FADE_IN);
}
