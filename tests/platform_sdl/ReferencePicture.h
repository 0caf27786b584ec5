#pragma once
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "GlTestScene.h"
#include "platform/IRenderer.h"

// A PNG as a frame, first row at the top.
inline bool LoadPng(const std::string& path, Frame& out) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) return false;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!c) return false;
    out.width = c->w;
    out.height = c->h;
    out.rgba.resize(static_cast<size_t>(c->w) * c->h * 4);
    for (int y = 0; y < c->h; ++y)
        std::memcpy(&out.rgba[static_cast<size_t>(y) * c->w * 4], static_cast<uint8_t*>(c->pixels) + y * c->pitch,
                    static_cast<size_t>(c->w) * 4);
    SDL_FreeSurface(c);
    return true;
}

// Compares the frame just drawn with tests/platform_sdl/reference/<name>.png, allowing each
// channel to differ by `tolerance` (filtering at cell edges may differ by a step or two between GL
// implementations). On a mismatch the frame is written to <build>/<name>.actual.png. With
// VORLU_UPDATE_REFERENCE set, the frame becomes the new reference instead.
inline void ExpectMatchesReferencePicture(IRenderer& renderer, const Frame& f, const std::string& name,
                                          int tolerance = 8) {
    const std::string reference = std::string(VORLU_SOURCE_DIR) + "/tests/platform_sdl/reference/" + name + ".png";
    const std::string actual = std::string(VORLU_BINARY_DIR) + "/" + name + ".actual.png";
    if (std::getenv("VORLU_UPDATE_REFERENCE")) {
        ASSERT_TRUE(renderer.SaveScreenshot(reference));
        GTEST_SKIP() << "reference written to " << reference;
    }
    Frame expected;
    if (!LoadPng(reference, expected)) {
        renderer.SaveScreenshot(actual);
        FAIL() << "no reference picture " << reference << "; this frame is in " << actual;
    }
    ASSERT_EQ(expected.width, f.width);
    ASSERT_EQ(expected.height, f.height);
    int bad = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x)
            if (!Near(f.At(x, y), expected.At(x, y), tolerance) && bad++ == 0) {
                firstX = x;
                firstY = y;
            }
    if (bad) {
        renderer.SaveScreenshot(actual);
        FAIL() << bad << " pixels differ by more than " << tolerance << ", the first at (" << firstX << ", "
               << firstY << "); this frame is in " << actual;
    }
}
