/*
 * Visits the settings, their side screens and the information screen in one run, comparing each
 * with a reference picture. Taps open a screen and Escape leads back, with a wait after each
 * change so that the next input meets a ready screen. The reset picture is taken while the button
 * is still held.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform_sdl/ReferencePicture.h"
#include "title/TitleSteps.h"

using namespace TitleSteps;

// The side screens drawn at 640 x 1136 from the built stand-in art, each once it has slid in and
// settled: settings (sound switched off), save slots (slot 2 played), reset (held for 2 s), reset
// done, status (a played slot) and information.
TEST(TitleFrame, SideScreensMatchTheirReferencePictures) {
    constexpr int kWidth = 640;
    constexpr int kHeight = 1136;
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<GlRenderer> renderer;
    ASSERT_NO_FATAL_FAILURE(OpenHeadlessRenderer(kWidth, kHeight, window, renderer));
    {
        PlayOptions options = TitleOptions();
        options.screenWidth = kWidth;
        options.screenHeight = kHeight;
        options.assetRoot = VORLU_BINARY_DIR "/assets";
        options.renderer = renderer.get();
        // Must be in the options before the fixture is built, since its constructor copies them
        // into the store.
        options.storeInts = {{"Slot2_StatusLevel", 6}, {"Slot2_StatusExp", 2500}};
        // Writes entries [0] to [3] of the slot's list.
        for (int i = 0; i < 4; ++i) options.storeInts.push_back({"Slot2_bHasBoomerang[" + std::to_string(i) + "]", 1});
        PlayFixture play(options);
        // These describe the running game, not the stored slot, and would be overwritten if set
        // before the constructor loads progress.
        XGlobal::m_statusLevel = 4;
        XGlobal::m_statusExp = 1234;
        XGlobal::m_bHasBoomerang = {1, 1, 1, 0, 0, 0, 0, 0};
        XGlobal::m_bScoreAttackCleared[0] = 1;
        XGlobal::m_bTimeAttackCleared[0] = 1;
        XGlobal::m_statusRang = {2, 1, 0, 4};

        auto draw = [&](const char* name) {
            play.StepSeconds(0.5f);
            renderer->DrawFrame(play.host().scene(), play.host().screen());
            Frame f;
            ASSERT_TRUE(renderer->ReadFrame(f.rgba, f.width, f.height));
            ExpectMatchesReferencePicture(*renderer, f, name);
        };
        ASSERT_GT(OpenSettings(play), 0);
        // No wait is needed, as the switch stays on this screen; the steps in draw let it take the
        // tap.
        play.Tap(SETTINGS_SOUND);
        draw("title_settings");
        play.Tap(SETTINGS_SAVESLOT);
        ASSERT_GT(UntilSaveSlot(play), 0);
        draw("title_save_slot");
        play.PressKey(HostInput::Key::Escape);
        ASSERT_GT(UntilSettings(play), 0);
        play.Tap(SETTINGS_STATUS);
        ASSERT_GT(UntilStatus(play), 0);
        draw("title_status");
        play.PressKey(HostInput::Key::Escape);
        ASSERT_GT(UntilSettings(play), 0);
        play.Tap(SETTINGS_RESET);
        ASSERT_GT(UntilReset(play), 0);
        play.TouchDown(RESET_BUTTON);
        // 90 frames here and 30 in draw make the 2 s hold, so the picture shows the reset under
        // way.
        play.StepSeconds(1.5f);
        draw("title_reset");
        // The button stays down through this wait; releasing it earlier would cut the hold short.
        ASSERT_GT(UntilResetDone(play), 0);
        play.TouchUp(RESET_BUTTON);
        draw("title_reset_done");
        play.PressKey(HostInput::Key::Escape);
        ASSERT_GT(UntilSettings(play), 0);
        play.PressKey(HostInput::Key::Escape);
        ASSERT_GT(UntilMainMenu(play), 0);
        play.Tap(MAIN_INFO);
        ASSERT_GT(UntilInfo(play), 0);
        draw("title_info");
    }
    // Released only after the block has destroyed the fixture, which was given the raw pointer.
    renderer.reset();
    window.reset();
}
