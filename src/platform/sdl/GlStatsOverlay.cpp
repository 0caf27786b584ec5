/*
 * Draws one line of frame statistics on a dark strip at the top left of the bound framebuffer. The
 * constructor builds the program, a small glyph texture and a fixed index buffer; Draw then
 * formats the numbers, rewrites the front of the vertex buffer with one backdrop quad plus one
 * quad per character, and issues a single draw call. Draw leaves its program, viewport, texture
 * and array buffer set, so code that draws afterwards has to set its own. Construction, drawing
 * and destruction all need the GL context current.
 */
#include "platform/sdl/GlStatsOverlay.h"

#include <GLES3/gl3.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/HostLog.h"
#include "platform/sdl/GlShaders.h"

namespace {
// 3 x 5 glyphs, rows from the top, bit 2 the left column. The last one is solid (the backdrop).
constexpr char kChars[] = "0123456789. quadsclm";
// Entries follow the order of kChars, with the solid glyph added after them, so a new character
// must go into both at the same position, before the solid one.
constexpr uint8_t kGlyphs[][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
    {0, 0, 0, 0, 2}, {0, 0, 0, 0, 0}, {0, 7, 5, 7, 1}, {0, 5, 5, 5, 7}, {0, 3, 5, 5, 3},
    {1, 1, 7, 5, 7}, {3, 4, 2, 1, 6}, {0, 7, 4, 4, 7}, {6, 2, 2, 2, 7}, {0, 5, 7, 7, 5},
    {7, 7, 7, 7, 7},
};
constexpr int kGlyphCount = static_cast<int>(sizeof(kGlyphs) / sizeof(kGlyphs[0]));
constexpr int kSolid = kGlyphCount - 1;
constexpr int kCell = 4;  // 3 columns and a gap
constexpr int kTexWidth = kGlyphCount * kCell;
constexpr int kTexHeight = 5;

int GlyphIndex(char c) {
    const char* at = std::strchr(kChars, c);
    // strchr also finds the closing zero, which would give the index of the solid glyph; the extra
    // test sends it to the blank at 11, the space.
    return (at && c != '\0') ? static_cast<int>(at - kChars) : 11;  // unknown: blank
}
}  // namespace

GlStatsOverlay::GlStatsOverlay() {
    std::string error;
    m_program = GlShaders::Link(GlShaders::kVertex, GlShaders::kSpriteFragment, error);
    if (!m_program) {
        HostLog::Write("[host] renderer: stats line shader: " + error);
        return;
    }
    m_view = glGetUniformLocation(m_program, "uView");
    m_texture = glGetUniformLocation(m_program, "uTexture");

    std::vector<uint8_t> pixels(kTexWidth * kTexHeight * 4, 0);
    for (int g = 0; g < kGlyphCount; ++g)
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col) {
                // 4 >> col tests bit 2 for the left column, then bits 1 and 0. Unset texels keep
                // alpha 0 and so stay invisible when blended.
                if (!(kGlyphs[g][row] & (4 >> col))) continue;
                // Texture rows start at the bottom.
                uint8_t* p = &pixels[((4 - row) * kTexWidth + g * kCell + col) * 4];
                p[0] = p[1] = p[2] = p[3] = 255;
            }
    glGenTextures(1, &m_glyphs);
    glBindTexture(GL_TEXTURE_2D, m_glyphs);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kTexWidth, kTexHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The default minifying filter expects mipmaps, and without them the texture would be
    // incomplete. Nearest also keeps neighbouring glyphs from bleeding in.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    std::vector<uint16_t> indices;
    // One quad more than the longest text, for the backdrop. Quad 1 gets the indices 4, 5, 6, 4,
    // 6, 7.
    for (int q = 0; q < kMaxChars + 1; ++q) {
        const uint16_t b = static_cast<uint16_t>(q * 4);
        for (uint16_t i : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<uint16_t>(b + i));
    }
    glGenVertexArrays(1, &m_vao);
    glGenBuffers(1, &m_vbo);
    glGenBuffers(1, &m_ibo);
    glBindVertexArray(m_vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof(m_vertices), nullptr, GL_DYNAMIC_DRAW);
    GlShaders::SetVertexLayout();
    // The vertex array records this binding, so it is made while m_vao is bound, and Draw need not
    // repeat it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
}

GlStatsOverlay::~GlStatsOverlay() {
    glDeleteVertexArrays(1, &m_vao);
    glDeleteBuffers(1, &m_vbo);
    glDeleteBuffers(1, &m_ibo);
    glDeleteTextures(1, &m_glyphs);
    if (m_program) glDeleteProgram(m_program);
}

int GlStatsOverlay::Format(const GlRenderer::FrameStats& stats, char* out, int size) {
    const int n = std::snprintf(out, static_cast<size_t>(size), "quads %d calls %d %.1f ms", stats.quadsDrawn,
                                stats.drawCalls, stats.frameMilliseconds);
    if (n < 0) return 0;
    // snprintf returns the length it wanted to write. If 50 characters were wanted in a buffer of
    // 40, 39 are there.
    return n < size ? n : size - 1;
}

void GlStatsOverlay::Draw(const GlRenderer::FrameStats& stats, int width, int height) {
    if (!m_program || width <= 0 || height <= 0) return;
    char text[kMaxChars + 1];
    const int length = Format(stats, text, sizeof(text));

    // Slot picks the four vertices to fill; x and y are the lower-left corner in pixels. u1 stops
    // after 3 columns to leave out the gap: glyph 2 spans texels 8 to 11.
    auto quad = [&](int slot, float x, float y, float w, float h, int glyph, uint8_t shade, uint8_t alpha) {
        const float u0 = static_cast<float>(glyph * kCell) / kTexWidth;
        const float u1 = static_cast<float>(glyph * kCell + 3) / kTexWidth;
        Vertex* v = &m_vertices[static_cast<size_t>(slot) * 4];
        v[0] = {x, y + h, u0, 1.0f, shade, shade, shade, alpha};
        v[1] = {x, y, u0, 0.0f, shade, shade, shade, alpha};
        v[2] = {x + w, y, u1, 0.0f, shade, shade, shade, alpha};
        v[3] = {x + w, y + h, u1, 1.0f, shade, shade, shade, alpha};
    };
    // Smaller on narrow windows so that the whole line fits.
    int scale = kScale;
    while (scale > 1 && (length * kCell + 4) * scale > width) --scale;
    const float margin = scale * 2.0f;
    const float top = static_cast<float>(height) - margin;
    const float glyphH = 5.0f * scale;
    // The backdrop takes slot 0 because quads are drawn in index order and the text has to blend
    // over it.
    quad(0, 0.0f, top - glyphH - margin, static_cast<float>((length * kCell + 2) * scale) + margin, glyphH + 2 * margin,
         kSolid, 0, 160);
    for (int i = 0; i < length; ++i)
        quad(i + 1, margin + static_cast<float>(i * kCell * scale), top - glyphH, 3.0f * scale, glyphH,
             GlyphIndex(text[i]), 255, 255);

    glUseProgram(m_program);
    // Maps pixels to clip space with the origin at the lower left: in a width of 800, x = 0 gives
    // -1 and x = 800 gives 1. uFlipV is never set here and keeps its initial 0, which suits a
    // texture stored bottom row first.
    const float view[4] = {2.0f / width, 2.0f / height, -1.0f, -1.0f};
    glUniform4fv(m_view, 1, view);
    glUniform1i(m_texture, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_glyphs);
    glViewport(0, 0, width, height);
    glEnable(GL_BLEND);
    // Alpha uses a source factor of one so that an opaque target stays opaque: under the backdrop,
    // 160/255 + 1 x 95/255 is 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(m_vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(sizeof(Vertex) * 4 * (length + 1)), m_vertices.data());
    glDrawElements(GL_TRIANGLES, (length + 1) * 6, GL_UNSIGNED_SHORT, nullptr);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}
