#pragma once
#include <string>

#include "framework/JTextDisplay.h"
#include "platform/HostSpriteLayer.h"
#include "support/SpriteTestScene.h"

// The font layer the display tests draw in: a 512 x 512 atlas.
inline constexpr const char* kFontLayer = "SpriteManager_Font";

inline HostSpriteLayer& AddFontLayer(SpriteTestScene& scene) { return scene.AddLayer(kFontLayer, 512, 512); }

// The characters in the slots, empty slots left out.
inline std::string VisibleText(const JTextDisplay& display) {
    std::string out;
    for (char16_t c : display.Text())
        if (c != JTextDisplay::NULLCHAR) out += static_cast<char>(c);
    return out;
}

// What the batcher holds for glyph i: drawn or not, centre and size of the drawn quad.
struct GlyphQuad {
    bool shown = false;
    float centreX = 0.0f, centreY = 0.0f, width = 0.0f, height = 0.0f;
};

inline GlyphQuad DrawnGlyph(const JTextDisplay& display, int i) {
    GlyphQuad g;
    const JSpriteChar* glyph = display.SpriteChar(i);
    if (!glyph || !glyph->SpriteLayer()) return g;
    const HostSpriteLayer& layer = *glyph->SpriteLayer();
    g.shown = !layer.IsHidden(glyph->Quad());
    // Corners 0 top-left and 2 bottom-right.
    const Vector3 a = layer.GetCorner(glyph->Quad(), 0);
    const Vector3 b = layer.GetCorner(glyph->Quad(), 2);
    g.centreX = (a.x + b.x) * 0.5f;
    g.centreY = (a.y + b.y) * 0.5f;
    g.width = b.x - a.x;
    g.height = a.y - b.y;
    return g;
}
