#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform_sdl/GlTestScene.h"
#include "platform_sdl/ReferencePicture.h"
#include "support/PlayFixture.h"

// A boss stage drawn by the GL renderer from the built stand-in art at a small portrait size, for
// comparing a moment of a fight with its reference picture. The scene goes before the renderer,
// and the renderer before its window.
class BossFrame {
public:
    static constexpr int WIDTH = 320;
    static constexpr int HEIGHT = 568;

    ~BossFrame() {
        m_play.reset();
        m_renderer.reset();
        m_window.reset();
    }

    // The episode's (0-based) boss stage in the role-playing mode; call through
    // ASSERT_NO_FATAL_FAILURE, since the renderer may fail to open.
    void Start(int episode, uint64_t seed = 12) {
        ASSERT_NO_FATAL_FAILURE(OpenHeadlessRenderer(WIDTH, HEIGHT, m_window, m_renderer));
        PlayOptions options;
        options.screenWidth = WIDTH;
        options.screenHeight = HEIGHT;
        options.assetRoot = VORLU_BINARY_DIR "/assets";
        options.renderer = m_renderer.get();
        options.episode = episode;
        options.stage = 11;
        options.seed = seed;
        m_play = std::make_unique<PlayFixture>(options);
    }

    PlayFixture& play() { return *m_play; }

    // Draws the scene as it stands and compares it with reference/<name>.png.
    void ExpectMatches(const std::string& name) {
        m_renderer->DrawFrame(m_play->host().scene(), m_play->host().screen());
        Frame f;
        ASSERT_TRUE(m_renderer->ReadFrame(f.rgba, f.width, f.height));
        ExpectMatchesReferencePicture(*m_renderer, f, name);
    }

private:
    std::unique_ptr<SdlWindow> m_window;
    std::unique_ptr<GlRenderer> m_renderer;
    std::unique_ptr<PlayFixture> m_play;
};
