#pragma once
#include <cstdint>
#include <string>

// The GLSL ES 3.00 programs of the sprite layers. Both share one vertex stage: positions in world
// units mapped by uView (scale x, scale y, offset x, offset y) into clip space, and texture v
// turned over while uFlipV is 1 (for pictures uploaded with their top row first).
class GlShaders {
public:
    static constexpr uint32_t kPositionAttribute = 0;
    static constexpr uint32_t kUVAttribute = 1;
    static constexpr uint32_t kColorAttribute = 2;

    static const char* const kVertex;
    // Texture times vertex colour.
    static const char* const kSpriteFragment;
    // The hit flash: white, with alpha = texture alpha x vertex alpha.
    static const char* const kSilhouetteFragment;

    GlShaders() = delete;
    // Points the three attributes at HostSpriteLayer::Vertex fields of the bound vertex array's
    // bound array buffer.
    static void SetVertexLayout();
    // The linked program, or 0 with the compiler's message in error.
    static uint32_t Link(const char* vertexSource, const char* fragmentSource, std::string& error);
};
