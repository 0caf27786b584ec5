/*
 * Builds one scene of sprites over a generated texture, draws it and checks the frame in two ways.
 * The fixture opens the scene, adds a normal layer and a silhouette layer above it, and places the
 * sprites; each test then draws that same scene. One test probes single points whose colour
 * follows from the sprite's settings, the other compares the whole frame with a stored picture.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "GlTestScene.h"
#include "ReferencePicture.h"
#include "framework/JAnimSprite.h"
#include "framework/JSprite.h"
#include "platform/HostCamera.h"
#include "support/SpriteTestScene.h"

// Sprites of the framework drawn headless by the GL renderer: animated, turned, mirrored, scaled,
// hit-flashing and aligned to either side, each probed where it must show and checked against a
// reference picture.
namespace {
const std::string kChara = "SpriteManager_GameChara";
const std::string kHit = "SpriteManager_GameCharaHit";
// The background in two forms, for the renderer and for the probes. Both must be changed together.
constexpr Color kBackColor{26 / 255.0f, 51 / 255.0f, 102 / 255.0f, 1.0f};
constexpr Rgb kBack{26, 51, 102};

// The atlas, 64 x 64 texels from the lower-left: frames red, green, blue, yellow along the bottom
// row (16 x 16 each); above them a 32 x 16 cell cyan on its left half, magenta on its right, and
// a white 16 x 16 cell; the top half-left a transparent 32 x 32 cell with an opaque grey disk.
// Sprites cut their cells one texel inside, so that filtering never reaches a neighbouring cell.
uint32_t AtlasTexel(int x, int y) {
    // Colours are 0xRRGGBBAA, so 0x00ffffff is opaque cyan, not transparent white. x must stay
    // below 64 to index the four frames.
    if (y < 16) {
        static constexpr uint32_t frames[4] = {0xff0000ff, 0x00ff00ff, 0x0000ffff, 0xffff00ff};
        return frames[x / 16];
    }
    if (y < 32) {
        if (x < 16) return 0x00ffffff;
        if (x < 32) return 0xff00ffff;
        if (x < 48) return 0xffffffff;
        return 0x000000ff;
    }
    if (x >= 32) return 0x000000ff;
    // The half moves the test to the texel's centre. The disk has radius 13 around (16, 48), which
    // leaves 3 transparent texels between it and the edges of its cell.
    const float dx = x + 0.5f - 16.0f, dy = y + 0.5f - 48.0f;
    return dx * dx + dy * dy <= 13.0f * 13.0f ? 0x808080ff : 0x00000000;
}

std::shared_ptr<HostTexture> Atlas() {
    auto tex = std::make_shared<HostTexture>();
    tex->path = "atlas";
    tex->width = tex->height = 64;
    tex->pixels.resize(64 * 64 * 4);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const uint32_t c = AtlasTexel(x, y);
            // Row 0 comes first and is the bottom of the atlas. The bytes are stored as R, G, B, A
            // whatever the byte order of the machine.
            uint8_t* p = &tex->pixels[(static_cast<size_t>(y) * 64 + x) * 4];
            p[0] = c >> 24;
            p[1] = (c >> 16) & 0xff;
            p[2] = (c >> 8) & 0xff;
            p[3] = c & 0xff;
        }
    return tex;
}


class SpriteFrame : public SceneFrameFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenScene(kBackColor));
        const auto atlas = Atlas();
        HostMaterial chara;
        chara.name = kChara;
        chara.mainTex = atlas;
        scene->AddLayer(kChara, chara);
        // The copy shares the atlas, so the flash is cut from the same texels as the sprite. Order
        // 1 puts it over the character layer.
        HostMaterial hit = chara;
        hit.name = kHit;
        hit.shader = HostMaterial::Shader::Silhouette;
        scene->AddLayer(kHit, hit).SetLayerOrder(1);
        Build();
    }

    void TearDown() override {
        for (auto& s : sprites) s->Destroy();
        sprites.clear();
        // SetUp can stop before Build when the scene does not open, which leaves anim null.
        // Sprites go before the base class tears down the scene they were created in.
        if (anim) anim->Destroy();
        anim.reset();
        SceneFrameFixture::TearDown();
    }

    // The reference stays valid when the vector grows, because the vector holds pointers to the
    // sprites. The sprite is not transformed yet, so callers can go on setting it; Build
    // transforms them all at the end.
    JSprite& Add(Vector2 pos, Vector2 size, JIntVector2 uvPos, JIntVector2 uvSize, bool bHitLayer = false) {
        sprites.push_back(std::make_unique<JSprite>(scene->manager()));
        JSprite& s = *sprites.back();
        if (bHitLayer)
            s.Create(kChara, kHit);
        else
            s.Create(kChara);
        s.SetSize(size);
        s.SetUVPos(uvPos.x, uvPos.y);
        s.SetUVSize(uvSize.x, uvSize.y);
        s.SetPos(pos);
        return s;
    }

    void Build() {
        anim = std::make_unique<JAnimSprite>(scene->manager());
        anim->Create(kChara);
        anim->SetSize(80, 80);
        anim->SetUVSize(14, 14);
        for (int i = 0; i < 4; ++i) anim->SetUVFrame(i, 16 * i + 1, 1);
        anim->SetPos(-200, 400);
        anim->PlayAnim(anim->AddAnimSequence_FullFrames(0.4f, 0), true, false, 0.0f);
        for (int i = 0; i < 15; ++i) anim->Update(1.0f / 60.0f);  // 0.25 s: the third frame, blue
        anim->Transform();

        // Turned by 45 degrees, the long side reaches 100 along the rising diagonal and the short
        // side only 20 across it. The probes lie 60 right and 60 up or down, about 85 from the
        // centre: inside one way, outside the other.
        Add({0, 400}, {200, 40}, {33, 17}, {14, 14}).SetRotation(45);
        Add({200, 400}, {128, 64}, {1, 17}, {30, 14}).SetUVFlipH(true);
        Add({200, 250}, {128, 64}, {1, 17}, {30, 14});
        // 40 x 2.5 gives 100, so the sprite spans x from -250 to -150: the probe at -155 is red,
        // the one at -145 is background.
        Add({-200, 150}, {40, 40}, {1, 1}, {14, 14}).SetScale(2.5f);
        JSprite& flash = Add({0, 150}, {160, 160}, {1, 33}, {30, 30}, true);
        // Black on the character layer, so the white that the probe expects can only come from the
        // flash. The disk's radius on screen is 13 / 30 of 160, about 69; the probe 70 right and
        // 70 up is inside the square but outside the disk.
        flash.SetColor(0, 0, 0);
        flash.StartHitEffect(0.1f);
        flash.Update(1.0f / 60.0f);
        JSprite& left = Add({0, -100}, {100, 40}, {33, 17}, {14, 14});
        // Aligned left, the sprite covers x from 0 to 100; the one aligned right covers -100 to 0.
        // The tint colours the white cell.
        left.SetAlignH(JScreenObj::HALIGN::LEFT);
        left.SetColor(0, 1, 0);
        JSprite& right = Add({0, -200}, {100, 40}, {33, 17}, {14, 14});
        right.SetAlignH(JScreenObj::HALIGN::RIGHT);
        right.SetColor(1, 0, 0);
        // Large enough to cover each probed point; the one at (0, -400) has no other sprite there
        // and would turn white if this one were drawn.
        Add({0, 0}, {600, 1000}, {33, 17}, {14, 14}).Show(false);
        for (auto& s : sprites) s->Transform();
    }

    static Rgb At(const Frame& f, float x, float y) { return f.At(Column(x), Row(y)); }

    std::unique_ptr<JAnimSprite> anim;
    std::vector<std::unique_ptr<JSprite>> sprites;
};
}  // namespace

TEST_F(SpriteFrame, ShowsEachSpriteWhereAndHowItWasSet) {
    const Frame f = Draw();
    ASSERT_EQ(f.width, kWidth);
    ASSERT_EQ(f.height, kHeight);
    struct Probe {
        const char* what;
        float x, y;
        Rgb expected;
    };
    const Probe probes[] = {
        {"background", -250, -400, kBack},
        {"animated: third frame after 0.25 s", -200, 400, {0, 0, 255}},
        {"turned: along the rising diagonal", 60, 460, {255, 255, 255}},
        {"turned: off the falling diagonal", 60, 340, kBack},
        {"mirrored: magenta on the left", 168, 400, {255, 0, 255}},
        {"mirrored: cyan on the right", 232, 400, {0, 255, 255}},
        {"as cut: cyan on the left", 168, 250, {0, 255, 255}},
        {"scaled 2.5: inside 100 x 100", -155, 105, {255, 0, 0}},
        {"scaled 2.5: outside", -145, 150, kBack},
        {"hit flash: white inside the disk", 0, 150, {255, 255, 255}},
        {"hit flash: nothing outside the disk", 70, 220, kBack},
        {"left-aligned: right of its position", 50, -100, {0, 255, 0}},
        {"left-aligned: nothing left of it", -20, -100, kBack},
        {"right-aligned: left of its position", -50, -200, {255, 0, 0}},
        {"right-aligned: nothing right of it", 20, -200, kBack},
        {"hidden sprite draws nothing", 0, -400, kBack},
    };
    for (const Probe& p : probes) EXPECT_TRUE(Near(At(f, p.x, p.y), p.expected, 8)) << p.what;
}

TEST_F(SpriteFrame, MatchesTheReferencePicture) {
    const Frame f = Draw();
    // Catches changes between the probed points, such as edges and filtering.
    ExpectMatchesReferencePicture(*renderer, f, "sprite_frame");
}
