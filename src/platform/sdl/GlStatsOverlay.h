#pragma once
#include <array>
#include <cstdint>

#include "platform/HostSpriteLayer.h"
#include "platform/sdl/GlRenderer.h"

// The debug line in the window's top-left corner: quads drawn, draw calls and frame time, in a
// tiny built-in pixel font so that it needs no asset. Only made when the frame-rate display is
// switched on in the build.
class GlStatsOverlay {
public:
    static constexpr int kMaxChars = 48;
    static constexpr int kScale = 3;

    GlStatsOverlay();
    ~GlStatsOverlay();
    GlStatsOverlay(const GlStatsOverlay&) = delete;
    GlStatsOverlay& operator=(const GlStatsOverlay&) = delete;

    // "quads N calls N N.N ms", as the line reads.
    static int Format(const GlRenderer::FrameStats& stats, char* out, int size);
    // Draws into the bound draw frame buffer of the given size.
    void Draw(const GlRenderer::FrameStats& stats, int width, int height);
    bool ready() const { return m_program != 0; }

private:
    using Vertex = HostSpriteLayer::Vertex;
    std::array<Vertex, 4 * (kMaxChars + 1)> m_vertices{};
    uint32_t m_program = 0;
    int m_view = -1;
    int m_texture = -1;
    uint32_t m_glyphs = 0;
    uint32_t m_vao = 0, m_vbo = 0, m_ibo = 0;
};
