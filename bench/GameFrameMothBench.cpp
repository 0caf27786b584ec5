// A whole frame of the Game scene on the null backend during the moth fight of stage 1-12 (the
// scene's logic, the boss's nineteen pieces, its effects and beams, the small bullets, the sprites'
// updates and transforms and the batcher's vertex fill), measured over the fight as it runs: from
// the first sweep on, through the beams, hops, dives, hovers and rising volleys. The same for the
// shark fight of stage 2-12, from its first laser on, through the passes, the spiral with its full
// bullet pool, the volleys and the lunges. Next to it a raw
// baseline moves the same number of quads through the batcher with a plain loop; the difference
// is what the game's objects cost on top of filling the batch.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "app/SceneTable.h"
#include "bosses/XBossManager.h"
#include "bosses/XBossMoth.h"
#include "bosses/XBossShark.h"
#include "framework/JTools.h"
#include "game/XGameLayers.h"
#include "game/XGameSoundTable.h"
#include "global/XGlobal.h"
#include "platform/Host.h"
#include "platform/HostAudioClip.h"
#include "platform/HostScene.h"
#include "platform/HostSpriteLayer.h"
#include "platform/HostTexture.h"
#include "platform/MemoryPrefStore.h"
#include "platform/NullBackend.h"
#include "play/XGameManager.h"

namespace {
constexpr float kDt = 1.0f / 60.0f;

std::shared_ptr<HostAudioClip> SilentClip(const char* path) {
    auto clip = std::make_shared<HostAudioClip>();
    clip->path = path;
    clip->sampleRate = 22050;
    clip->channels = 1;
    clip->samples.assign(2205, 0);
    return clip;
}

// Shown quads of the scene's sprite layers.
int CountShownQuads(const HostScene& scene) {
    int n = 0;
    for (const char* name : {XGameLayers::BACKGROUND, XGameLayers::GAMECHARA, XGameLayers::GAMECHARA_HIT,
                             XGameLayers::PARTICLE_BACK, XGameLayers::PARTICLE_FRONT, XGameLayers::HUDGAME,
                             XGameLayers::HUDPARTICLE_BACK, XGameLayers::HUDPARTICLE_FRONT}) {
        const HostObject* obj = scene.Find(name);
        if (!obj || !obj->spriteLayer) continue;
        for (HostSpriteLayer::QuadId q : obj->spriteLayer->DrawOrder())
            if (!obj->spriteLayer->IsHidden(q)) ++n;
    }
    return n;
}

// The Game scene started on a boss stage and run until the fight reaches the frame it is measured
// from.
struct BossWorld {
    Host host{std::make_unique<NullBackend>(640, 1136), std::make_unique<MemoryPrefStore>()};
    XBossBase* boss = nullptr;
    int shownQuads = 0;
    bool bReady = false;

    BossWorld(int episode, bool (*ready)(const XBossBase&)) {
        host.SetFixedFrameTime(kDt);
        host.SetPacing(false);
        for (const auto& clip : XGameSoundTable::MUSIC) host.resources().RegisterClip(clip.path, SilentClip(clip.path));
        for (const auto& clip : XGameSoundTable::INDEXED)
            host.resources().RegisterClip(clip.path, SilentClip(clip.path));
        for (const auto& clip : XGameSoundTable::UNINDEXED)
            host.resources().RegisterClip(clip.path, SilentClip(clip.path));
        XGlobal::Initialize();
        JTools::SetSeed(1);
        XGlobal::m_gameMode = XGlobal::GAMEMODE::RPG_MODE;
        XGlobal::m_episode = episode;
        XGlobal::m_stage = 11;
        XGlobal::m_bShowTutorial = false;
        SceneTable::Game().RegisterAll(host);
        if (!host.Start(XGameManager::SCENE_NAME)) return;
        XGameManager* game = XGameManager::Of(dynamic_cast<JSceneManager*>(host.currentManager()));
        boss = game ? game->BossManager()->Boss() : nullptr;
        if (!boss) return;
        for (int i = 0; i < 60 * 90 && !bReady; ++i) {
            host.RunFrame();
            bReady = ready(*boss);
        }
        shownQuads = CountShownQuads(host.scene());
    }
};

// Until the beams are on and the first sweep runs.
bool MothSweeps(const XBossBase& boss) { return boss.AttackState() == XBossMoth::LASER_MOVE; }
// Until the first laser fires.
bool SharkFires(const XBossBase& boss) { return boss.AttackState() == XBossShark::LASER && boss.SubState() == 3; }

// One host at a time: asking for the other fight ends the one running.
BossWorld& World(int episode, bool (*ready)(const XBossBase&)) {
    static std::unique_ptr<BossWorld> world;
    static int worldEpisode = -1;
    if (!world || worldEpisode != episode) {
        world.reset();
        world = std::make_unique<BossWorld>(episode, ready);
        worldEpisode = episode;
    }
    return *world;
}

BossWorld& Moth() { return World(0, &MothSweeps); }
BossWorld& Shark() { return World(1, &SharkFires); }

// The same number of quads in a scene of its own, each moved, turned and given a new frame now
// and then, with a plain loop.
struct RawWorld {
    HostScene scene;
    std::unique_ptr<HostSpriteLayer> layer;
    std::vector<HostSpriteLayer::QuadId> quads;
    std::vector<HostObject*> clients;
    int frame = 0;

    explicit RawWorld(int count) {
        auto tex = std::make_shared<HostTexture>();
        tex->width = tex->height = 64;
        tex->pixels.assign(64 * 64 * 4, 255);
        HostMaterial material;
        material.name = "raw";
        material.mainTex = tex;
        layer = std::make_unique<HostSpriteLayer>(&scene, material);
        for (int i = 0; i < count; ++i) {
            const ObjectHandle client = scene.Create("Sprite");
            const auto q = layer->AddQuad(client);
            layer->SetUVDimensions(q, {0.25f, 0.25f});
            layer->SetSize(q, 80, 80);
            quads.push_back(q);
        }
        for (int i = 0; i < count; ++i) clients.push_back(scene.Get(layer->GetClient(quads[static_cast<size_t>(i)])));
    }

    void Frame() {
        ++frame;
        const float t = static_cast<float>(frame) * kDt;
        for (size_t i = 0; i < quads.size(); ++i) {
            const float fi = static_cast<float>(i);
            HostTransform& tr = clients[i]->transform;
            tr.position = Vector3(std::sin(t + fi) * 200.0f, std::cos(t * 0.7f + fi) * 400.0f, 0.0f);
            tr.SetRotationZ(std::fmod(t * 90.0f + fi, 360.0f));
            layer->TransformQuad(quads[i]);
            if ((frame + static_cast<int>(i)) % 7 == 0)
                layer->SetUV(quads[i], {0.25f * static_cast<float>(frame % 4), 0.0f});
        }
        layer->ClearChanges();
    }
};

void RunFight(benchmark::State& state, BossWorld& w, const char* notReady) {
    if (!w.bReady) return state.SkipWithError(notReady);
    for (auto _ : state) w.host.RunFrame();
    state.counters["quads"] = w.shownQuads;
    state.counters["attackState"] = w.boss->AttackState();
}

void BM_GameFrameMothFight(benchmark::State& state) { RunFight(state, Moth(), "the moth's first sweep did not come"); }

void BM_GameFrameSharkFight(benchmark::State& state) { RunFight(state, Shark(), "the shark's first laser did not come"); }

void BM_RawBatcherSameQuads(benchmark::State& state) {
    const int count = Moth().shownQuads;
    if (count <= 0) return state.SkipWithError("no quad count from the game frame");
    RawWorld w(count);
    for (auto _ : state) w.Frame();
    state.counters["quads"] = count;
}
}  // namespace

BENCHMARK(BM_GameFrameMothFight)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameFrameSharkFight)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawBatcherSameQuads)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
