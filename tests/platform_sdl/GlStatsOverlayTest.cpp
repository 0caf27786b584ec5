/*
 * Checks the renderer's statistics line from the text up: formatted into buffers of different
 * sizes, drawn by itself over a plain colour, and switched on and off through the renderer. The
 * pixel counts read the window's own framebuffer, where the line goes, while the frame that Draw
 * returns must not contain it.
 */
#include <gtest/gtest.h>

#include <GLES3/gl3.h>

#include <string>
#include <vector>

#include "GlTestScene.h"
#include "platform/sdl/GlStatsOverlay.h"
#include "platform/sdl/SdlWindow.h"

TEST(GlStatsOverlay, FormatsTheLineWithinItsBuffer) {
    struct Case {
        GlRenderer::FrameStats stats;
        int size;
        const char* expected;
    };
    // The size includes the terminating zero: 9 leaves room for the 8 characters of "quads 12",
    // and 1 for the terminator alone.
    const Case cases[] = {
        {{1234, 5, 16.66}, 48, "quads 1234 calls 5 16.7 ms"},
        {{0, 0, 0.0}, 48, "quads 0 calls 0 0.0 ms"},
        {{1234, 5, 16.66}, 9, "quads 12"},  // cut, still terminated
        {{1, 1, 1.0}, 1, ""},
    };
    for (const Case& c : cases) {
        char out[48];
        const int n = GlStatsOverlay::Format(c.stats, out, c.size);
        EXPECT_EQ(std::string(out), c.expected);
        EXPECT_EQ(n, static_cast<int>(std::string(c.expected).size()));
    }
}

TEST(GlStatsOverlay, DrawsInTheTopLeftCornerOnly) {
    std::string error;
    SdlWindow::Options options;
    options.width = 320;
    options.height = 200;
    options.offscreen = true;
    options.vsync = false;
    auto window = SdlWindow::Create(options, error);
    ASSERT_TRUE(window) << error;
    // Made after the window, since drawing with GL needs a current context, and destroyed before
    // it by the reverse order of locals.
    GlStatsOverlay overlay;
    ASSERT_TRUE(overlay.ready());

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    overlay.Draw({10000, 16, 16.7}, 320, 200);
    std::vector<uint8_t> px(320 * 200 * 4);
    glReadPixels(0, 0, 320, 200, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    int white = 0, dimmed = 0, untouchedBelow = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            const uint8_t* p = &px[(y * 320 + x) * 4];
            const bool isWhite = p[0] > 250 && p[1] > 250 && p[2] > 250;
            // glReadPixels delivers the bottom row first, so y from 170 up is the top 30 rows.
            // Over the blue clear, glyphs are white and the backdrop is a darker blue without red.
            if (y >= 170) {
                white += isWhite;
                dimmed += p[2] > 40 && p[2] < 150 && p[0] == 0;
            } else {
                untouchedBelow += p[2] == 255 && p[0] == 0;
            }
        }
    EXPECT_GT(white, 100) << "glyphs";
    EXPECT_GT(dimmed, 100) << "the backdrop darkens what is under the line";
    EXPECT_EQ(untouchedBelow, 320 * 170) << "nothing outside the line's band";
    const uint8_t* rightEdge = &px[(195 * 320 + 319) * 4];
    EXPECT_EQ(rightEdge[2], 255) << "a narrow window gets smaller glyphs, so the whole line fits";
}

namespace {
// White pixels in the top band of the window itself, where the statistics line goes.
int WhiteInWindowTopBand(int width, int height) {
    std::vector<uint8_t> px(static_cast<size_t>(width) * height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    int white = 0;
    for (int y = height - 30; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = &px[(static_cast<size_t>(y) * width + x) * 4];
            white += p[0] > 250 && p[1] > 250 && p[2] > 250;
        }
    return white;
}
}  // namespace

// The renderer shows the line only while the app asks for it, and never in the read-back frame.
TEST_F(GlSceneFixture, StatsOverlayFollowsTheAppsOption) {
    // The scene has no layers and a black background, so white in the window can come from the
    // line alone.
    AddCamera("Main Camera", 0.0f, {}, 150.0f);
    EXPECT_FALSE(renderer->statsOverlayShown());
    Draw();
    EXPECT_EQ(WhiteInWindowTopBand(kWidth, kHeight), 0);

    renderer->SetStatsOverlay(true);
    const Frame shown = Draw();
    EXPECT_GT(WhiteInWindowTopBand(kWidth, kHeight), 50);
    int whiteInFrame = 0;
    // A Frame starts at the top row, so rows 0 to 29 are the band that the helper reads as the
    // last 30.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < kWidth; ++x) whiteInFrame += shown.At(x, y).r > 250;
    EXPECT_EQ(whiteInFrame, 0) << "screenshots stay free of the line";

    renderer->SetStatsOverlay(false);
    Draw();
    EXPECT_EQ(WhiteInWindowTopBand(kWidth, kHeight), 0);
}
