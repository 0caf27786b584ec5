/*
 * Draws one scene that packs many sprite effects into a single frame and checks it in two ways.
 * The first test probes single pixels at chosen world points, the letterbox bars and the frame
 * statistics; the second compares the whole frame with a stored reference picture. Both build the
 * scene through the same method, so moving a quad there affects the probe table and the picture
 * alike. Expected colours follow from the small generated atlas and the main camera's clear
 * colour.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>


#include "GlTestScene.h"
#include "ReferencePicture.h"

namespace {
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kBack{26, 51, 102};  // the main camera's clear colour
// The same colour as kBack in float form. The two must change together, since the camera clears
// with this one and the probes expect the other.
constexpr Color kBackColor{26 / 255.0f, 51 / 255.0f, 102 / 255.0f, 1.0f};
constexpr Vector3 kCameraPos{5.0f, -5.0f, 0.0f};

// Ordinary alpha blending in bytes, rounded to nearest: white over kBack at 128/255 gives a red of
// about 141.
Rgb Mix(Rgb over, Rgb under, float alpha) {
    auto m = [alpha](int a, int b) { return static_cast<int>(a * alpha + b * (1.0f - alpha) + 0.5f); };
    return {m(over.r, under.r), m(over.g, under.g), m(over.b, under.b)};
}

// The atlas: bottom half four stripes red, green, blue, yellow; top half a transparent cell with
// an opaque magenta disk (left) and an opaque white cell (right).
uint32_t AtlasTexel(int x, int y) {
    if (y < 32) {
        static constexpr uint32_t stripes[4] = {0xff0000ff, 0x00ff00ff, 0x0000ffff, 0xffff00ff};
        return stripes[x / 16];
    }
    if (x >= 32) return 0xffffffff;
    // Measures from texel centres to the middle of the 32-texel cell. A radius of 14 leaves a
    // clear margin of two texels around the disk.
    const float dx = x + 0.5f - 16.0f, dy = y + 0.5f - 48.0f;
    return dx * dx + dy * dy <= 14.0f * 14.0f ? 0xff00ffff : 0x00000000;
}


class LayeredFrame : public GlSceneFixture {
protected:
    // World point to frame pixel: the main camera's viewport is rows 30..269, 1 unit = 1 pixel.
    Rgb AtWorld(const Frame& f, float wx, float wy) const {
        // The camera centre falls on column 100 and on the middle of the viewport. World (0, 80)
        // gives column 0 - 5 + 100 = 95 and row 80 + 5 + 120 + 30 = 235 from the bottom, which is
        // then flipped because Frame counts rows from the top.
        const int px = static_cast<int>(wx - kCameraPos.x + 100.0f);
        const int rowFromBottom = static_cast<int>(wy - kCameraPos.y + 120.0f) + 30;
        return f.At(px, kHeight - 1 - rowFromBottom);
    }

    void BuildScene() {
        auto atlas = MakeTexture(64, 64, AtlasTexel);
        const Vector2 white{0.5f, 0.5f}, cell{0.5f, 0.5f}, stripes{1.0f, 0.5f};

        // Created before the layers it must cover, and given a drawing slot above them.
        HostSpriteLayer& top = *AddLayerObject("Top", atlas, 10).spriteLayer;
        AddQuad(top, {0, -100}, {20, 20}, white, cell, Color(0, 0, 0, 1));
        HostObject& off = AddLayerObject("Off", atlas, 5);
        off.rendererEnabled = false;
        // Large enough to whiten much of the frame if the switched-off layer were drawn after all.
        AddQuad(*off.spriteLayer, {0, 0}, {400, 400}, white, cell);

        HostSpriteLayer& back = *AddLayerObject("Back", atlas, 0).spriteLayer;
        AddQuad(back, {-60, 80}, {40, 40}, white, cell, Color(1, 0.5f, 0, 1));       // tint
        AddQuad(back, {0, 80}, {40, 40}, white, cell, Color(1, 1, 1, 0.5f));         // alpha
        AddQuad(back, {60, 80}, {60, 20}, {0, 0}, stripes, Color::white(), 30.0f);   // rotation
        AddQuad(back, {-50, 30}, {80, 20}, {0, 0}, stripes);                         // as cut
        AddQuad(back, {-50, -10}, {80, 20}, {1, 0}, {-1, 0.5f});                     // mirrored
        // The quad spans x 10 to 90. At x = 60, u is 0.5 + 50/80 = 1.125, which must wrap to
        // 0.125, the red stripe; at x = 20 it is 0.625, the blue one.
        AddQuad(back, {50, -10}, {80, 20}, {0.5f, 0}, stripes);                      // u 0.5 .. 1.5
        const auto a = AddQuad(back, {45, 30}, {30, 30}, white, cell, Color(0, 0, 1, 1));
        const auto b = AddQuad(back, {55, 30}, {30, 30}, white, cell, Color(1, 0, 0, 1));
        back.SetDrawLayer(a, 5);
        back.SetDrawLayer(b, 1);
        // Blue was added first but has the higher draw layer, so without this call red would cover
        // the overlap at x = 50.
        back.Sort();
        AddQuad(back, {45, -55}, {30, 30}, white, cell, Color(0, 1, 0, 1));          // under the glow
        AddQuad(back, {0, -100}, {30, 30}, white, cell);                             // under "Top"
        const auto hidden = AddQuad(back, {0, 0}, {300, 300}, white, cell);
        back.SetHidden(hidden, true);

        HostSpriteLayer& hit = *AddLayerObject("Hit", atlas, 1, HostMaterial::Blend::Alpha,
                                               HostMaterial::Shader::Silhouette).spriteLayer;
        AddQuad(hit, {-70, -60}, {40, 40}, {0, 0.5f}, cell);
        // Black here, yet the probe expects white at half strength: the silhouette shader takes
        // only the alpha from the quad's colour.
        AddQuad(hit, {-25, -60}, {40, 40}, {0, 0.5f}, cell, Color(0, 0, 0, 0.5f));
        HostSpriteLayer& glow = *AddLayerObject("Glow", atlas, 2, HostMaterial::Blend::Additive).spriteLayer;
        // Overlaps the green quad only in part, so one probe sees red added to green (yellow) and
        // another sees red added to the bare background.
        AddQuad(glow, {60, -70}, {30, 30}, white, cell, Color(1, 0, 0, 1));

        // The main camera is made first: the background camera must still draw before it.
        AddCamera("Main Camera", 0.0f, {0.0f, 0.1f, 1.0f, 0.8f}, 120.0f, kBackColor, 0xffffffffu, kCameraPos);
        // Its black is what shows in the letterbox bars. Drawn after the main camera, it would
        // wipe out the picture.
        AddCamera("Background Camera", -2147483648.0f, {}, 5.0f, Color::black(), 0u);
    }
};
}  // namespace

TEST_F(LayeredFrame, ShowsEachEffectWhereItWasPut) {
    BuildScene();
    const Frame f = Draw();
    ASSERT_EQ(f.width, kWidth);
    ASSERT_EQ(f.height, kHeight);

    struct Probe {
        const char* what;
        float x, y;
        Rgb expected;
    };
    // The rotated probes lie 22 units from the quad's centre along its 30 degree axis: 22 * cos 30
    // = 19.05 and 22 * sin 30 = 11. The silhouette probe at +17, +17 is about 24 units out, beyond
    // the disk's 17.5 but still inside the quad.
    const Probe probes[] = {
        {"viewport background", -90, 110, kBack},
        {"tint", -60, 80, {255, 128, 0}},
        {"alpha", 0, 80, Mix({255, 255, 255}, kBack, 128 / 255.0f)},
        {"rotated, red end", 60 - 19.05f, 80 - 11.0f, {255, 0, 0}},
        {"rotated, yellow end", 60 + 19.05f, 80 + 11.0f, {255, 255, 0}},
        {"as cut, left", -80, 30, {255, 0, 0}},
        {"as cut, right", -20, 30, {255, 255, 0}},
        {"mirrored, left", -80, -10, {255, 255, 0}},
        {"mirrored, right", -20, -10, {255, 0, 0}},
        {"scrolled past 1, left", 20, -10, {0, 0, 255}},
        {"scrolled past 1, wrapped", 60, -10, {255, 0, 0}},
        {"sorted: higher draw layer on top", 50, 30, {0, 0, 255}},
        {"sorted: lower draw layer beside it", 65, 30, {255, 0, 0}},
        {"silhouette inside the disk", -70, -60, {255, 255, 255}},
        {"silhouette outside the disk", -70 + 17, -60 + 17, kBack},
        {"silhouette at half alpha", -25, -60, Mix({255, 255, 255}, kBack, 128 / 255.0f)},
        {"additive over green", 52, -62, {255, 255, 0}},
        {"additive over background", 70, -80, {255, kBack.g, kBack.b}},
        {"later layer over earlier", 0, -100, {0, 0, 0}},
        {"earlier layer around it", 12, -100, {255, 255, 255}},
        {"hidden quad and switched-off layer draw nothing", 0, 10, kBack},
    };
    for (const Probe& p : probes) EXPECT_TRUE(Near(AtWorld(f, p.x, p.y), p.expected, 6)) << p.what;
    // Rows 29 and 270 are the bars' inner edges, so a viewport one row too tall would show here.
    for (const int row : {0, 29, 270, 299})
        EXPECT_TRUE(Near(f.At(100, row), kBlack, 0)) << "letterbox bar, row " << row;
    EXPECT_TRUE(Near(f.At(100, 31), kBack, 0)) << "the viewport starts after the bar";

    const GlRenderer::FrameStats& stats = renderer->lastFrameStats();
    EXPECT_EQ(stats.drawCalls, 4) << "one per drawn layer; the switched-off one is skipped";
    // Top, Back, Hit and Glow in turn; the 11 for Back includes its hidden quad.
    EXPECT_EQ(stats.quadsDrawn, 1 + 11 + 2 + 1) << "hidden quads are still in the mesh";
}

TEST_F(LayeredFrame, MatchesTheReferencePicture) {
    BuildScene();
    const Frame f = Draw();
    ExpectMatchesReferencePicture(*renderer, f, "layered_frame");
}
