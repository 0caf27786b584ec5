// Building a play scene of 500, 1 000 and 2 000 animated sprites with a collision circle each: the
// layers and cameras, the manager's start step, then every sprite's Create and first transform.
// Each sprite finds its layer among the scene's layers, not among all of its objects, so the
// time grows with the sprite count and no faster (twice the sprites, about twice the time).
// Tearing the scene down is not timed.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/JAnimSprite.h"
#include "framework/JSceneManager.h"
#include "framework/JTools.h"
#include "platform/Host.h"
#include "platform/HostMaterial.h"
#include "platform/HostTexture.h"
#include "platform/MemoryPrefStore.h"
#include "platform/NullBackend.h"

namespace {
// The play scene's layers, by the names the scene table gives them.
constexpr const char* kLayers[] = {
    "SpriteManager_Background",    "SpriteManager_ParticleBack",    "SpriteManager_GameChara",
    "SpriteManager_GameCharaHit",  "SpriteManager_ParticleFront",   "SpriteManager_HUDFade",
    "SpriteManager_HUDParticleBack", "SpriteManager_HUDGame",        "SpriteManager_HUDParticleFront",
    "SpriteManager_Tutorial",      "SpriteManager_DebugGrid",       "SpriteManager_DebugLetterBox",
    "SpriteManager_DebugCircle",   "SpriteManager_DebugBox",        "SpriteManager_ScreenFade",
    "SpriteManager_HourGlass",
};

HostMaterial SmallAtlas(const std::string& name) {
    auto tex = std::make_shared<HostTexture>();
    tex->width = 256;
    tex->height = 32;
    HostMaterial m;
    m.name = name;
    m.mainTex = std::move(tex);
    return m;
}

void BM_SceneBuild(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    JTools::Initialize();
    for (auto _ : state) {
        state.PauseTiming();
        auto host =
            std::make_unique<Host>(std::make_unique<NullBackend>(640, 1136), std::make_unique<MemoryPrefStore>());
        auto manager = std::make_unique<JSceneManager>();
        std::vector<std::unique_ptr<JAnimSprite>> sprites;
        sprites.reserve(static_cast<size_t>(count));
        state.ResumeTiming();

        host->CreateMainCamera();
        for (const char* layer : kLayers) host->CreateSpriteLayer(layer, SmallAtlas(layer));
        manager->OnSceneStart();
        for (int i = 0; i < count; ++i) {
            auto s = std::make_unique<JAnimSprite>(manager.get());
            s->Create("SpriteManager_GameChara", "SpriteManager_GameCharaHit");
            s->SetSize(24, 24);
            s->SetUVSize(32, 32);
            for (int f = 0; f < 8; ++f) s->SetUVFrame(f, 32 * f, 0);
            s->PlayAnim(s->AddAnimSequence_FullFrames(0.5f, 0), true, false, 0.0f);
            s->AddCollideCircle(Vector2(), 10.0f);
            s->SetPos(static_cast<float>(i % 50) * 12.0f - 300.0f, static_cast<float>(i / 50) * 25.0f - 500.0f);
            s->Transform();
            sprites.push_back(std::move(s));
        }
        benchmark::DoNotOptimize(sprites.data());

        state.PauseTiming();
        for (auto& s : sprites) s->Destroy();
        sprites.clear();
        manager->OnSceneEnd();
        manager.reset();
        host.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
    state.counters["sprites"] = count;
}
}  // namespace

BENCHMARK(BM_SceneBuild)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK_MAIN();
