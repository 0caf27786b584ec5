/*
 * Creates offscreen windows in several requested sizes and checks the drawable size each one
 * reports, before and after a fullscreen toggle.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "platform/sdl/SdlWindow.h"

TEST(SdlWindow, OffscreenSizes) {
    struct Case {
        int width, height, expectedWidth, expectedHeight;
    };
    // 0 asks for the design screen when there is no desktop to fit.
    for (const Case c : {Case{320, 480, 320, 480}, Case{0, 0, 640, 1136}, Case{0, 500, 640, 1136}}) {
        std::string error;
        SdlWindow::Options options;
        // One zero is enough to drop the whole request: {0, 500} gives 640 x 1136, not a height of
        // 500.
        options.width = c.width;
        options.height = c.height;
        options.offscreen = true;
        auto w = SdlWindow::Create(options, error);
        ASSERT_TRUE(w) << error;
        EXPECT_TRUE(w->offscreen());
        EXPECT_NE(w->window(), nullptr);
        EXPECT_NE(w->windowId(), 0u);
        int dw = 0, dh = 0;
        w->DrawableSize(dw, dh);
        EXPECT_EQ(dw, c.expectedWidth);
        EXPECT_EQ(dh, c.expectedHeight);
        w->ToggleFullscreen();  // nothing to toggle offscreen
        w->DrawableSize(dw, dh);
        EXPECT_EQ(dw, c.expectedWidth);
        w->SwapBuffers();
    }
    // Each window dies at the end of its loop pass, so none is left here to hold the subsystem.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "each window gives the video subsystem back";
}
