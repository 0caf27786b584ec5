#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/HostCamera.h"
#include "platform/HostScene.h"
#include "platform/HostScreen.h"
#include "platform/HostSpriteLayer.h"
#include "platform/HostTexture.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "support/SpriteTestScene.h"

struct Rgb {
    int r, g, b;
};

// A drawn frame, first row at the top.
struct Frame {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    Rgb At(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * width + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
};

// An offscreen window of the given size with a ready renderer; fails the test otherwise.
inline void OpenHeadlessRenderer(int width, int height, std::unique_ptr<SdlWindow>& window,
                                 std::unique_ptr<GlRenderer>& renderer) {
    std::string error;
    SdlWindow::Options options;
    options.width = width;
    options.height = height;
    options.offscreen = true;
    options.vsync = false;
    window = SdlWindow::Create(options, error);
    ASSERT_TRUE(window) << error;
    renderer = std::make_unique<GlRenderer>(*window);
    ASSERT_TRUE(renderer->ready());
}

// Draws the scene and reads the frame back.
inline Frame DrawAndRead(GlRenderer& renderer, const HostScene& scene, const HostScreen& screen) {
    renderer.DrawFrame(scene, screen);
    Frame f;
    EXPECT_TRUE(renderer.ReadFrame(f.rgba, f.width, f.height));
    return f;
}

// A headless window, a renderer and a hand-built scene: cameras and layers are made directly on
// scene objects so that each test says exactly what it draws.
class GlSceneFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 300;

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenHeadlessRenderer(kWidth, kHeight, window, renderer));
        screen.width = kWidth;
        screen.height = kHeight;
    }
    void TearDown() override {
        renderer.reset();
        window.reset();
    }

    HostCamera& AddCamera(const std::string& name, float depth, HostCamera::Rect rect, float orthoSize,
                          Color background = Color::black(), uint32_t mask = 0xffffffffu, Vector3 pos = {}) {
        HostObject* obj = scene.Get(scene.Create(name));
        obj->transform.position = pos;
        scene.AddCamera(obj->handle(), &screen);
        obj->camera->depth = depth;
        obj->camera->rect = rect;
        obj->camera->orthographicSize = orthoSize;
        obj->camera->backgroundColor = background;
        obj->camera->cullingMask = mask;
        return *obj->camera;
    }
    HostObject& AddLayerObject(const std::string& name, std::shared_ptr<HostTexture> texture, int order,
                               HostMaterial::Blend blend = HostMaterial::Blend::Alpha,
                               HostMaterial::Shader shader = HostMaterial::Shader::Sprite) {
        HostObject* obj = scene.Get(scene.Create(name));
        HostMaterial m;
        m.name = name;
        m.mainTex = std::move(texture);
        m.blend = blend;
        m.shader = shader;
        scene.AddSpriteLayer(obj->handle(), m);
        obj->spriteLayer->SetLayerOrder(order);
        return *obj;
    }
    HostSpriteLayer::QuadId AddQuad(HostSpriteLayer& layer, Vector2 pos, Vector2 size, Vector2 uv, Vector2 uvDim,
                                    Color color = Color::white(), float rotZ = 0.0f) {
        const ObjectHandle client = scene.Create("Sprite");
        HostObject* c = scene.Get(client);
        c->transform.position = Vector3(pos.x, pos.y, 0.0f);
        c->transform.SetRotationZ(rotZ);
        const auto q = layer.AddQuad(client);
        layer.SetUV(q, uv);
        layer.SetUVDimensions(q, uvDim);
        layer.SetColor(q, color);
        layer.SetSize(q, size.x, size.y);
        return q;
    }
    Frame Draw() { return DrawAndRead(*renderer, scene, screen); }

    // Pixels bottom row first, from a function of texel (x, y) counted from the lower-left.
    static std::shared_ptr<HostTexture> MakeTexture(int w, int h,
                                                    const std::function<uint32_t(int x, int y)>& rgbaAt) {
        auto tex = std::make_shared<HostTexture>();
        tex->path = "test";
        tex->width = w;
        tex->height = h;
        tex->pixels.resize(static_cast<size_t>(w) * h * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint32_t c = rgbaAt(x, y);
                uint8_t* p = &tex->pixels[(static_cast<size_t>(y) * w + x) * 4];
                p[0] = c >> 24;
                p[1] = (c >> 16) & 0xff;
                p[2] = (c >> 8) & 0xff;
                p[3] = c & 0xff;
            }
        return tex;
    }
    static std::shared_ptr<HostTexture> Solid(uint32_t rgba) {
        return MakeTexture(4, 4, [rgba](int, int) { return rgba; });
    }

    HostScene scene;
    HostScreen screen;
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<GlRenderer> renderer;
};

// A started framework scene drawn by a headless renderer, for the frames of sprites and texts:
// a test builds its objects in `scene`, draws and probes the frame. The 320 x 540 pixels show
// 640 x 1080 design pixels, half a pixel each.
class SceneFrameFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 540;

    // First thing in SetUp; a derived SetUp returns when it fails.
    void OpenScene(Color background) {
        ASSERT_NO_FATAL_FAILURE(OpenHeadlessRenderer(kWidth, kHeight, window, renderer));
        scene = std::make_unique<SpriteTestScene>(kWidth, kHeight);
        scene->host().scene().MainCamera()->backgroundColor = background;
    }
    // A derived TearDown destroys its objects first, then calls this.
    void TearDown() override {
        scene.reset();
        renderer.reset();
        window.reset();
    }
    Frame Draw() { return DrawAndRead(*renderer, scene->host().scene(), scene->host().screen()); }

    // Design pixels (origin at the centre, y up) to the frame's pixel (first row at the top).
    static int Column(float x) { return static_cast<int>((x + 320.0f) * 0.5f); }
    static int Row(float y) { return static_cast<int>((540.0f - y) * 0.5f); }

    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<GlRenderer> renderer;
    std::unique_ptr<SpriteTestScene> scene;
};

inline ::testing::AssertionResult Near(Rgb actual, Rgb expected, int tolerance) {
    const bool ok = std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
                    std::abs(actual.b - expected.b) <= tolerance;
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << actual.r << ", " << actual.g << ", " << actual.b
                                         << "), expected (" << expected.r << ", " << expected.g << ", " << expected.b
                                         << ") within " << tolerance;
}
