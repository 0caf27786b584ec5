#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "AtlasLayout.h"
#include "framework/JSprite.h"
#include "framework/JSpriteButton.h"
#include "hud/XGameEventManager.h"
#include "hud/XGameEventPaused.h"
#include "hud/XGetReady.h"
#include "hud/XTutorial.h"
#include "platform/HostSpriteLayer.h"
#include "play/XGameManager.h"
#include "support/OverlayDriver.h"
#include "support/PlayFixture.h"
#include "widgets/XRoundButton.h"

namespace {
using G = XGameManager;
using T = XTutorial;

PlayOptions WithTutorial() {
    PlayOptions options;
    options.bTutorial = true;
    return options;
}

// Taps the next button once the page waits for it; the tap is read in the frame after it.
void NextPage(PlayFixture& play) {
    XTutorial& tutorial = *play.Game().Tutorial();
    ASSERT_GT(play.StepUntil([&] { return tutorial.State() == T::INPUT; }, 120), 0);
    play.Tap(tutorial.ButtonNext()->PosFinal());
    play.Step(2);
}
}  // namespace

// 0.25 s of play before the first page pops in, 0.4 s of pop-in with the button off, then the page waits
// with the button blinking 0.3 s per look; the panel overshoots to 1.3 and settles at 1.
TEST(XTutorial, TheFirstPagePopsInAfterAQuarterSecond) {
    PlayFixture play(WithTutorial());
    XTutorial& tutorial = *play.Game().Tutorial();
    EXPECT_EQ(tutorial.State(), T::START);
    EXPECT_EQ(tutorial.CurrentPage(), 0);
    EXPECT_EQ(tutorial.Frame()->GetAlpha(), 0.0f);
    // It runs with play, after the scene's fade-in.
    ASSERT_GT(play.StepUntilState(G::PLAY, 120), 0);
    EXPECT_EQ(tutorial.StateTime(), 0.0f);
    play.Step(14);
    EXPECT_EQ(tutorial.State(), T::START);
    play.Step();
    EXPECT_EQ(tutorial.State(), T::FADE_IN);
    EXPECT_EQ(play.CountPlayed(T::AUDIO_BUBBLE), 1);
    float peak = 0.0f;
    int frames = 0;
    while (tutorial.State() == T::FADE_IN && frames < 60) {
        EXPECT_FALSE(tutorial.ButtonNext()->IsEnabled());
        play.Step();
        peak = std::max(peak, tutorial.Scale().x);
        ++frames;
    }
    EXPECT_EQ(frames, 24) << "0.4 s";
    EXPECT_NEAR(peak, T::POP_MAX_SCALE, 0.01f);
    EXPECT_EQ(tutorial.State(), T::INPUT);
    EXPECT_FLOAT_EQ(tutorial.Scale().x, 1.0f);
    EXPECT_FLOAT_EQ(tutorial.Text(0)->GetAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(tutorial.Text(1)->GetAlpha(), 0.0f);
    EXPECT_TRUE(tutorial.ButtonNext()->IsEnabled());
    play.Step();
    EXPECT_EQ(tutorial.ButtonNext()->UVFrameIndex(), 1) << "the blink starts on the second look";
    play.StepSeconds(0.35f);
    EXPECT_EQ(tutorial.ButtonNext()->UVFrameIndex(), 0);
    EXPECT_EQ(tutorial.Text(0)->PosFinal().y, T::POS_Y - 30.0f);
    EXPECT_EQ(play.Game().GetReady()->State(), XGetReady::HIDDEN);
}

// Taps while a page pops in or out change nothing; the page waits for a tap in INPUT.
TEST(XTutorial, TapsDuringThePopsAreIgnored) {
    PlayFixture play(WithTutorial());
    XTutorial& tutorial = *play.Game().Tutorial();
    ASSERT_GT(play.StepUntil([&] { return tutorial.State() == T::FADE_IN; }, 60), 0);
    play.Tap(Vector2(0.0f, T::POS_Y - 105.0f));
    play.Step(2);
    ASSERT_GT(play.StepUntil([&] { return tutorial.State() == T::INPUT; }, 60), 0);
    play.Step(30);
    EXPECT_EQ(tutorial.State(), T::INPUT) << "the early tap was not kept";
    NextPage(play);
    ASSERT_EQ(tutorial.State(), T::FADE_OUT);
    play.Tap(tutorial.ButtonNext()->PosFinal());
    play.Step(2);
    ASSERT_GT(play.StepUntil([&] { return tutorial.State() == T::INPUT; }, 60), 0);
    EXPECT_EQ(tutorial.CurrentPage(), 1);
    play.Step(30);
    EXPECT_EQ(tutorial.State(), T::INPUT);
}

// The fifth tap: the panel shrinks away, the tutorial is gone and the get-ready banner starts in
// the same frame, the flag is cleared, stored with the leaving save, and the slot's next Game
// scene has no tutorial.
TEST(XTutorial, AfterTheFifthPageTheFlagIsClearedAndTheNextSceneHasNone) {
    std::vector<std::pair<std::string, int>> stored;
    {
        PlayOptions options = WithTutorial();
        options.storeInts = {{"Slot0_bShowTutorial", 1}};
        PlayFixture play(options);
        G& game = play.Game();
        for (int page = 0; page < T::NUM_PAGES; ++page) {
            SCOPED_TRACE(page);
            NextPage(play);
            EXPECT_EQ(game.Tutorial()->CurrentPage(), page);
        }
        ASSERT_NE(game.Tutorial(), nullptr);
        ASSERT_GT(play.StepUntil([&] { return game.Tutorial() == nullptr; }, 30), 0);
        EXPECT_EQ(game.GetReady()->State(), XGetReady::START);
        EXPECT_FALSE(XGlobal::m_bShowTutorial);
        EXPECT_EQ(play.Store().GetInt("Slot0_bShowTutorial"), 1) << "stored at the next save";
        play.PressKey(HostInput::Key::Escape);
        play.Step();
        ASSERT_TRUE(OverlayDriver::Back(play, *game.GameEventManager()->GameEventPaused()));
        ASSERT_GT(play.StepUntil([&] { return play.SceneName() == "Title"; }), 0);
        EXPECT_EQ(play.Store().GetInt("Slot0_bShowTutorial", 1), 0);
        for (const auto& [key, value] : play.Store().Entries())
            if (std::holds_alternative<int32_t>(value)) stored.emplace_back(key, std::get<int32_t>(value));
    }
    PlayOptions next;
    next.bTutorialFromSlot = true;
    next.storeInts = stored;
    PlayFixture play(next);
    EXPECT_FALSE(XGlobal::m_bShowTutorial);
    EXPECT_EQ(play.Game().Tutorial(), nullptr);
    EXPECT_EQ(play.Game().GetReady()->State(), XGetReady::START);
}

// The lines of one language lie 72 texels apart, the four languages in blocks 420 wide and 360
// high: Korean is one block right and one below English.
TEST(XTutorial, TheTextLinesByLanguage) {
    PlayFixture play;
    G& game = play.Game();
    auto uvOf = [&](XGlobal::LANGUAGE language, int page) {
        XGlobal::m_language = language;
        XTutorial tutorial(&game);
        tutorial.Create();
        const JSprite& text = *tutorial.Text(page);
        const Vector2 uv = text.SpriteLayer()->GetUV(text.Quad());
        tutorial.Destroy();
        return uv;
    };
    const Vector2 english = uvOf(XGlobal::LANGUAGE::ENGLISH, 0);
    struct Case {
        XGlobal::LANGUAGE language;
        int page;
        float dx, dy;
    };
    const Case cases[] = {{XGlobal::LANGUAGE::ENGLISH, 4, 0, -288},
                          {XGlobal::LANGUAGE::JAPANESE, 1, 420, -72},
                          {XGlobal::LANGUAGE::CHINESE, 0, 0, -360},
                          {XGlobal::LANGUAGE::KOREAN, 0, 420, -360},
                          {XGlobal::LANGUAGE::KOREAN, 3, 420, -576}};
    const float w = static_cast<float>(Atlas::Tutorial::WIDTH);
    const float h = static_cast<float>(Atlas::Tutorial::HEIGHT);
    for (const Case& c : cases) {
        const Vector2 uv = uvOf(c.language, c.page);
        EXPECT_NEAR((uv.x - english.x) * w, c.dx, 0.01f) << static_cast<int>(c.language) << " " << c.page;
        EXPECT_NEAR((uv.y - english.y) * h, c.dy, 0.01f) << static_cast<int>(c.language) << " " << c.page;
    }
}
