// A whole frame of the Game scene on the null backend (the scene's logic, the sprites' updates and
// transforms and the batcher's vertex fill) while stage 1-1's home wave is out and attacking, its
// busiest time, next to a raw baseline that moves the same number of quads through the batcher
// directly with a plain loop. The difference is what the game's objects cost on top of filling
// the batch.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/SceneTable.h"
#include "enemies/XEnemyManager.h"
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

struct GameWorld {
    Host host{std::make_unique<NullBackend>(640, 1136), std::make_unique<MemoryPrefStore>()};
    int shownQuads = 0;
    int enemiesOut = 0;
    bool bReady = false;

    GameWorld() {
        host.SetFixedFrameTime(kDt);
        host.SetPacing(false);
        for (const auto& clip : XGameSoundTable::MUSIC) host.resources().RegisterClip(clip.path, SilentClip(clip.path));
        for (const auto& clip : XGameSoundTable::INDEXED) host.resources().RegisterClip(clip.path, SilentClip(clip.path));
        for (const auto& clip : XGameSoundTable::UNINDEXED) host.resources().RegisterClip(clip.path, SilentClip(clip.path));
        XGlobal::Initialize();
        JTools::SetSeed(1);
        XGlobal::m_gameMode = XGlobal::GAMEMODE::RPG_MODE;
        XGlobal::m_episode = 0;
        XGlobal::m_stage = 0;
        XGlobal::m_bShowTutorial = false;
        SceneTable::Game().RegisterAll(host);
        if (!host.Start(XGameManager::SCENE_NAME)) return;
        // Until the home formation has flown in: every fly-away wave is past and nobody was hit.
        XGameManager* game = XGameManager::Of(dynamic_cast<JSceneManager*>(host.currentManager()));
        if (!game) return;
        for (int i = 0; i < 60 * 120; ++i) {
            host.RunFrame();
            XEnemyManager* enemies = game->EnemyManager();
            if (enemies->FindNumEnemiesInState(XEnemyBase::HOME) + enemies->FindNumEnemiesInState(XEnemyBase::ATTACK) >=
                enemies->HomeEnemyCount()) {
                bReady = true;
                break;
            }
        }
        // A second into the attacks.
        for (int i = 0; i < 60; ++i) host.RunFrame();
        shownQuads = CountShownQuads(host.scene());
        for (XEnemyBase* enemy : game->EnemyManager()->EnemyList()) enemiesOut += enemy->Shown() ? 1 : 0;
    }
};

GameWorld& Game() {
    static GameWorld* world = new GameWorld();
    return *world;
}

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
            if ((frame + static_cast<int>(i)) % 7 == 0) layer->SetUV(quads[i], {0.25f * static_cast<float>(frame % 4), 0.0f});
        }
        layer->ClearChanges();
    }
};

void BM_GameFrameStage1_1HomeWave(benchmark::State& state) {
    GameWorld& w = Game();
    if (!w.bReady) return state.SkipWithError("the home wave did not come out");
    for (auto _ : state) w.host.RunFrame();
    state.counters["quads"] = w.shownQuads;
    state.counters["enemies"] = w.enemiesOut;
}

void BM_RawBatcherSameQuads(benchmark::State& state) {
    const int count = Game().shownQuads;
    if (count <= 0) return state.SkipWithError("no quad count from the game frame");
    RawWorld w(count);
    for (auto _ : state) w.Frame();
    state.counters["quads"] = count;
}
}  // namespace

BENCHMARK(BM_GameFrameStage1_1HomeWave)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawBatcherSameQuads)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
