// 2 000 animated sprites moved, turned, updated and transformed every frame (a busy boss stage),
// next to a raw baseline that drives the same 2 000 quads through the batcher directly: client
// transforms, corner updates and a UV write whenever the animation frame changes. The ratio of
// the two is what the sprite layer costs on top of the batcher. The "Drawn" pair adds the GL
// renderer's upload and draw of the frame; run with SDL_VIDEODRIVER=offscreen where there is no
// display. Where each sprite is in each frame comes from a table made beforehand, so that neither
// side pays for the benchmark's own motion.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "framework/JAnimSprite.h"
#include "framework/JSceneManager.h"
#include "framework/JTools.h"
#include "platform/Host.h"
#include "platform/HostCamera.h"
#include "platform/HostMaterial.h"
#include "platform/HostSpriteLayer.h"
#include "platform/HostTexture.h"
#include "platform/MemoryPrefStore.h"
#include "platform/NullBackend.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/SdlWindow.h"

namespace {
constexpr int kSprites = 2000;
constexpr int kFrames = 8;          // animation frames along the atlas's bottom row
constexpr float kDuration = 0.5f;   // one pass through them
constexpr float kDt = 1.0f / 60.0f;
constexpr int kWidth = 320;
constexpr int kHeight = 568;
constexpr int kCycle = 32;  // frames of motion in the table, played over and over

struct Motion {
    float x, y, angle;
};
Motion MotionOf(int i, int frame) {
    const float t = static_cast<float>(frame) * kDt;
    const float hx = static_cast<float>(i % 50) * 12.0f - 300.0f;
    const float hy = static_cast<float>(i / 50) * 25.0f - 500.0f;
    return {hx + 8.0f * std::sin(t * 3.0f + static_cast<float>(i)),
            hy + 8.0f * std::cos(t * 2.0f + static_cast<float>(i)),
            std::fmod(t * 90.0f + static_cast<float>(i), 360.0f)};
}
float PhaseOf(int i) { return static_cast<float>(i % 17) * (kDuration / 17.0f); }

HostMaterial AtlasMaterial(const std::string& name) {
    auto tex = std::make_shared<HostTexture>();
    tex->width = 256;
    tex->height = 32;
    tex->pixels.assign(256 * 32 * 4, 255);
    HostMaterial m;
    m.name = name;
    m.mainTex = tex;
    return m;
}

struct World {
    Host host{std::make_unique<NullBackend>(kWidth, kHeight), std::make_unique<MemoryPrefStore>()};
    std::unique_ptr<JSceneManager> manager;
    std::vector<std::unique_ptr<JAnimSprite>> sprites;
    HostSpriteLayer* spriteLayer = nullptr;
    int spriteFrame = 0;

    // The baseline's quads, in a layer of their own.
    HostSpriteLayer* rawLayer = nullptr;
    std::vector<HostSpriteLayer::QuadId> quads;
    std::vector<HostObject*> clients;
    std::vector<int> shownFrame;
    int rawFrame = 0;

    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<GlRenderer> renderer;

    std::vector<Motion> motions;  // kCycle frames of kSprites each
    const Motion* MotionsOf(int f) const { return &motions[static_cast<size_t>(f % kCycle) * kSprites]; }

    World() {
        JTools::Initialize();
        motions.reserve(static_cast<size_t>(kCycle) * kSprites);
        for (int f = 0; f < kCycle; ++f)
            for (int i = 0; i < kSprites; ++i) motions.push_back(MotionOf(i, f));
        host.screen().width = kWidth;
        host.screen().height = kHeight;
        host.CreateMainCamera();
        manager = std::make_unique<JSceneManager>();
        manager->OnSceneStart();
        spriteLayer = &host.CreateSpriteLayer("SpriteManager_GameChara", AtlasMaterial("chara"));
        rawLayer = &host.CreateSpriteLayer("SpriteManager_Raw", AtlasMaterial("raw"));

        for (int i = 0; i < kSprites; ++i) {
            auto s = std::make_unique<JAnimSprite>(manager.get());
            s->Create("SpriteManager_GameChara");
            s->SetSize(24, 24);
            s->SetUVSize(32, 32);
            for (int f = 0; f < kFrames; ++f) s->SetUVFrame(f, 32 * f, 0);
            s->PlayAnim(s->AddAnimSequence_FullFrames(kDuration, 0), true, false, PhaseOf(i));
            s->Transform();
            sprites.push_back(std::move(s));
        }

        HostScene& scene = host.scene();
        for (int i = 0; i < kSprites; ++i) {
            const ObjectHandle client = scene.Create("Sprite");
            const auto q = rawLayer->AddQuad(client);
            rawLayer->SetUVDimensions(q, {0.125f, 1.0f});
            rawLayer->SetSize(q, 24, 24);
            quads.push_back(q);
            shownFrame.push_back(-1);
        }
        // No object is created or destroyed after this point, so the pointers stay valid.
        for (int i = 0; i < kSprites; ++i) clients.push_back(scene.Get(rawLayer->GetClient(quads[i])));
    }

    bool InitRenderer() {
        if (renderer) return true;
        std::string error;
        SdlWindow::Options options;
        options.width = kWidth;
        options.height = kHeight;
        options.offscreen = true;
        options.vsync = false;
        window = SdlWindow::Create(options, error);
        if (!window) {
            std::fprintf(stderr, "SpriteBench: %s\n", error.c_str());
            return false;
        }
        renderer = std::make_unique<GlRenderer>(*window);
        return renderer->ready();
    }

    void SpriteFrame() {
        const Motion* m = MotionsOf(++spriteFrame);
        for (int i = 0; i < kSprites; ++i) {
            JAnimSprite& s = *sprites[static_cast<size_t>(i)];
            s.SetPos(m[i].x, m[i].y);
            s.SetRotation(m[i].angle);
            s.Update(kDt);
            s.Transform();
        }
    }

    void RawFrame() {
        const Motion* m = MotionsOf(++rawFrame);
        const float t = static_cast<float>(rawFrame) * kDt;
        for (int i = 0; i < kSprites; ++i) {
            HostTransform& tr = clients[static_cast<size_t>(i)]->transform;
            tr.position = Vector3(m[i].x, m[i].y, 0.0f);
            tr.SetRotationZ(m[i].angle);
            rawLayer->TransformQuad(quads[static_cast<size_t>(i)]);
            const int f = static_cast<int>((t + PhaseOf(i)) / kDuration * kFrames) % kFrames;
            if (f != shownFrame[static_cast<size_t>(i)]) {
                shownFrame[static_cast<size_t>(i)] = f;
                rawLayer->SetUV(quads[static_cast<size_t>(i)], {0.125f * static_cast<float>(f), 0.0f});
            }
        }
    }

    // What the end of a frame does without a renderer.
    void EndFrame() {
        spriteLayer->ClearChanges();
        rawLayer->ClearChanges();
    }
};

World& Shared() {
    static World* world = new World();
    return *world;
}

void BM_SpritesUpdateTransform(benchmark::State& state) {
    World& w = Shared();
    for (auto _ : state) {
        w.SpriteFrame();
        w.EndFrame();
    }
    state.counters["sprites"] = kSprites;
}

void BM_RawBatcherBaseline(benchmark::State& state) {
    World& w = Shared();
    for (auto _ : state) {
        w.RawFrame();
        w.EndFrame();
    }
    state.counters["quads"] = kSprites;
}

// The drawn pair hides the other layer so that each frame uploads and draws 2 000 quads.
void BM_SpritesFrameDrawn(benchmark::State& state) {
    World& w = Shared();
    if (!w.InitRenderer()) return state.SkipWithError("no GL context");
    w.host.scene().FindSpriteLayer("SpriteManager_Raw")->rendererEnabled = false;
    w.host.scene().FindSpriteLayer("SpriteManager_GameChara")->rendererEnabled = true;
    for (auto _ : state) {
        w.SpriteFrame();
        w.renderer->DrawFrame(w.host.scene(), w.host.screen());
    }
}

void BM_RawBatcherFrameDrawn(benchmark::State& state) {
    World& w = Shared();
    if (!w.InitRenderer()) return state.SkipWithError("no GL context");
    w.host.scene().FindSpriteLayer("SpriteManager_Raw")->rendererEnabled = true;
    w.host.scene().FindSpriteLayer("SpriteManager_GameChara")->rendererEnabled = false;
    for (auto _ : state) {
        w.RawFrame();
        w.renderer->DrawFrame(w.host.scene(), w.host.screen());
    }
}
}  // namespace

BENCHMARK(BM_RawBatcherBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpritesUpdateTransform)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawBatcherFrameDrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpritesFrameDrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
