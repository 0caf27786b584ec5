// A whole frame of the Game scene on the null backend (the scene's logic, the sprites' updates and
// transforms and the batcher's vertex fill) while stage 1-1's home wave is out and attacking, its
// busiest time, and through the moth fight of stage 1-12 from its first sweep on (its nineteen
// pieces, charges, flashes, beams and volleys, measured over the fight as it runs), and through the
// centipede fight of stage 3-12 from its first flame on (23 segments with their tusks, leg rows,
// spikes and gun following the chain, the fireballs and the tail's shots), and through the shark
// fight of stage 2-12 from its first laser on (the passes, the spiral with its full bullet pool,
// the volleys and the lunges follow as the benchmark runs), and through the turban shell fight of
// stage 5-12 in the volleys of its second shooting phase with both its pools full (28 fireballs in
// flight with their trails, 30 babies roaming: the busiest frame of the game). Each has a raw
// baseline that moves the same number of quads through the batcher directly with a plain loop.
// The difference is what the game's objects cost on top of filling the batch.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/SceneTable.h"
#include "bosses/XBossCentipede.h"
#include "bosses/XBossManager.h"
#include "bosses/XBossMoth.h"
#include "bosses/XBossMudCrab.h"
#include "bosses/XBossShark.h"
#include "bosses/XBossTurbanShell.h"
#include "bosses/XCentipedeBodyPart.h"
#include "bosses/XTurbanShellBaby.h"
#include "bosses/XTurbanShellBody.h"
#include "bosses/XTurbanShellFireball.h"
#include "enemies/XEnemyManager.h"
#include "framework/JTools.h"
#include "game/XGameLayers.h"
#include "game/XGameSoundTable.h"
#include "game/XMainChara.h"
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

enum class Fight { HOME_WAVE, MOTH, CENTIPEDE, SHARK, MUDCRAB, TURBANSHELL };

struct GameWorld {
    Host host{std::make_unique<NullBackend>(640, 1136), std::make_unique<MemoryPrefStore>()};
    int shownQuads = 0;
    int enemiesOut = 0;
    XBossMoth* moth = nullptr;
    XBossCentipede* centipede = nullptr;
    XBossShark* shark = nullptr;
    XBossMudCrab* mudCrab = nullptr;
    XBossTurbanShell* turbanShell = nullptr;
    bool bReady = false;

    explicit GameWorld(Fight fight) {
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
        XGlobal::m_episode = fight == Fight::CENTIPEDE ? 2 : fight == Fight::SHARK ? 1 : 0;
        if (fight == Fight::TURBANSHELL) XGlobal::m_episode = 4;
        XGlobal::m_stage = fight == Fight::HOME_WAVE ? 0 : 11;
        if (fight == Fight::MUDCRAB) XGlobal::m_episode = 3;
        XGlobal::m_bShowTutorial = false;
        SceneTable::Game().RegisterAll(host);
        if (!host.Start(XGameManager::SCENE_NAME)) return;
        XGameManager* game = XGameManager::Of(dynamic_cast<JSceneManager*>(host.currentManager()));
        if (!game) return;
        if (fight == Fight::MOTH) {
            StartMothFight(*game);
        } else if (fight == Fight::CENTIPEDE) {
            StartCentipedeFight(*game);
        } else if (fight == Fight::SHARK) {
            StartSharkFight(*game);
        } else if (fight == Fight::MUDCRAB) {
            StartMudCrabFight(*game);
        } else if (fight == Fight::TURBANSHELL) {
            StartTurbanShellFight(*game);
        } else {
            StartHomeWave(*game);
        }
        shownQuads = CountShownQuads(host.scene());
        for (XEnemyBase* enemy : game->EnemyManager()->EnemyList()) enemiesOut += enemy->Shown() ? 1 : 0;
    }

    // Until the home formation has flown in: every fly-away wave is past and nobody was hit; then
    // a second into the attacks. The hero is kept out of harm, or a hit would end the play in a
    // game over and the benchmark would go on measuring the overlays and the title.
    void StartHomeWave(XGameManager& game) {
        game.MainChara()->ResetCollideCheckObjList();
        for (int i = 0; i < 60 * 120; ++i) {
            host.RunFrame();
            XEnemyManager* enemies = game.EnemyManager();
            if (enemies->FindNumEnemiesInState(XEnemyBase::HOME) + enemies->FindNumEnemiesInState(XEnemyBase::ATTACK) >=
                enemies->HomeEnemyCount()) {
                bReady = true;
                break;
            }
        }
        for (int i = 0; i < 60; ++i) host.RunFrame();
    }

    // Until the beams are on and the first sweep runs. The hero is kept out of the moth's way, so
    // the fight goes on for as long as the benchmark runs.
    void StartMothFight(XGameManager& game) {
        moth = dynamic_cast<XBossMoth*>(game.BossManager()->Boss());
        if (!moth) return;
        game.MainChara()->ResetCollideCheckObjList();
        for (int i = 0; i < 60 * 60 && !bReady; ++i) {
            host.RunFrame();
            bReady = moth->AttackState() == XBossMoth::LASER_MOVE;
        }
    }

    // Until the head breathes its first flame, on the second path; the hero is kept out of its way.
    void StartCentipedeFight(XGameManager& game) {
        centipede = dynamic_cast<XBossCentipede*>(game.BossManager()->Boss());
        if (!centipede) return;
        game.MainChara()->ResetCollideCheckObjList();
        for (int i = 0; i < 60 * 120 && !bReady; ++i) {
            host.RunFrame();
            const XCentipedeBodyPart* head = centipede->Segment(XBossCentipede::INDEX_HEAD);
            bReady = head->State() == XCentipedeBodyPart::FLAME_ON;
        }
    }

    // Until the beams of the first laser fire, the hero kept out of the shark's way.
    void StartSharkFight(XGameManager& game) {
        shark = dynamic_cast<XBossShark*>(game.BossManager()->Boss());
        if (!shark) return;
        game.MainChara()->ResetCollideCheckObjList();
        for (int i = 0; i < 60 * 90 && !bReady; ++i) {
            host.RunFrame();
            bReady = shark->AttackState() == XBossShark::LASER && shark->SubState() == 3;
        }
    }

    // Until the first bubble attack has blown most of its puffs, the crab's claws, legs and the
    // bubbles all moving; the hero kept out of the crab's way.
    void StartMudCrabFight(XGameManager& game) {
        mudCrab = dynamic_cast<XBossMudCrab*>(game.BossManager()->Boss());
        if (!mudCrab) return;
        game.MainChara()->ResetCollideCheckObjList();
        for (int i = 0; i < 60 * 120 && !bReady; ++i) {
            host.RunFrame();
            bReady = mudCrab->AttackState() == XBossMudCrab::ATTACK_BUBBLE && mudCrab->NumBubblesInUse() >= 30;
        }
    }

    // Through the first trip home, where the babies the stream leaves room for are released by hand,
    // to the volleys of the second shooting phase; the hero is kept out of its way.
    void StartTurbanShellFight(XGameManager& game) {
        turbanShell = dynamic_cast<XBossTurbanShell*>(game.BossManager()->Boss());
        if (!turbanShell) return;
        game.MainChara()->ResetCollideCheckObjList();
        XBossTurbanShell& t = *turbanShell;
        for (int i = 0; i < 60 * 60 && !(t.AttackState() == XBossTurbanShell::HOME && t.SubState() == 1); ++i)
            host.RunFrame();
        FillTurbanShellPools();
        for (int i = 0; i < 60 * 90 && !bReady; ++i) {
            host.RunFrame();
            bReady = t.AttackStateCount(XBossTurbanShell::SHOOT) == 2 && t.SubState() == 0 && t.FireballCounter() < 14;
        }
        // Long enough for the falling fireballs to trail all their puffs.
        for (int i = 0; i < 30; ++i) {
            FillTurbanShellPools();
            host.RunFrame();
        }
    }

    // Every free fireball falls again, every free baby is released again: both pools stay full
    // while the benchmark runs.
    void FillTurbanShellPools() {
        if (!turbanShell) return;
        XBossTurbanShell& t = *turbanShell;
        for (int i = 0; i < t.NumFireballs(); ++i)
            if (t.Fireball(i)->IsAvailable()) t.Fireball(i)->StartDownwards(-300.0f + 22.0f * static_cast<float>(i));
        for (int i = 0; i < t.NumShellBabies(); ++i)
            if (t.ShellBaby(i)->IsAvailable()) t.ShellBaby(i)->Spawn(t.Body()->GetSpawnPos(), 225.0f);
    }
};

// One host at a time: the world a benchmark asks for replaces the other one. The last one is left
// to the end of the process.
GameWorld& World(Fight fight) {
    static GameWorld* world = nullptr;
    static Fight current = Fight::HOME_WAVE;
    if (!world || current != fight) {
        delete world;
        world = new GameWorld(fight);
        current = fight;
    }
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
            if ((frame + static_cast<int>(i)) % 7 == 0)
                layer->SetUV(quads[i], {0.25f * static_cast<float>(frame % 4), 0.0f});
        }
        layer->ClearChanges();
    }
};

void BM_GameFrameStage1_1HomeWave(benchmark::State& state) {
    GameWorld& w = World(Fight::HOME_WAVE);
    if (!w.bReady) return state.SkipWithError("the home wave did not come out");
    for (auto _ : state) w.host.RunFrame();
    state.counters["quads"] = w.shownQuads;
    state.counters["enemies"] = w.enemiesOut;
}

void BM_GameFrameStage1_12MothFight(benchmark::State& state) {
    GameWorld& w = World(Fight::MOTH);
    if (!w.bReady) return state.SkipWithError("the moth's first sweep did not come");
    for (auto _ : state) w.host.RunFrame();
    state.counters["quads"] = w.shownQuads;
}

void BM_GameFrameStage3_12CentipedeFight(benchmark::State& state) {
    GameWorld& w = World(Fight::CENTIPEDE);
    if (!w.bReady) return state.SkipWithError("the centipede's first flame did not come");
    for (auto _ : state) w.host.RunFrame();
    state.counters["quads"] = w.shownQuads;
}

void BM_GameFrameStage2_12SharkFight(benchmark::State& state) {
    GameWorld& w = World(Fight::SHARK);
    if (!w.bReady) return state.SkipWithError("the shark's first laser did not come");
    for (auto _ : state) w.host.RunFrame();
    state.counters["quads"] = w.shownQuads;
}

void BM_GameFrameStage4_12MudCrabFight(benchmark::State& state) {
    GameWorld& w = World(Fight::MUDCRAB);
    if (!w.bReady) return state.SkipWithError("the mud crab's first bubbles did not come");
    for (auto _ : state) w.host.RunFrame();
    state.counters["quads"] = w.shownQuads;
}

void BM_GameFrameStage5_12TurbanShellFight(benchmark::State& state) {
    GameWorld& w = World(Fight::TURBANSHELL);
    if (!w.bReady) return state.SkipWithError("the turban shell's second volleys did not come");
    for (auto _ : state) {
        w.FillTurbanShellPools();
        w.host.RunFrame();
    }
    state.counters["quads"] = w.shownQuads;
}

// The raw baseline takes its quad count from the game frame (already built when that ran first).
void BM_RawBatcherSameQuads(benchmark::State& state, Fight fight) {
    const int count = World(fight).shownQuads;
    if (count <= 0) return state.SkipWithError("no quad count from the game frame");
    RawWorld w(count);
    for (auto _ : state) w.Frame();
    state.counters["quads"] = count;
}
}  // namespace

BENCHMARK(BM_GameFrameStage1_1HomeWave)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RawBatcherSameQuads, HomeWave, Fight::HOME_WAVE)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameFrameStage1_12MothFight)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RawBatcherSameQuads, Moth, Fight::MOTH)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameFrameStage3_12CentipedeFight)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RawBatcherSameQuads, Centipede, Fight::CENTIPEDE)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameFrameStage2_12SharkFight)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RawBatcherSameQuads, Shark, Fight::SHARK)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameFrameStage4_12MudCrabFight)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RawBatcherSameQuads, MudCrab, Fight::MUDCRAB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameFrameStage5_12TurbanShellFight)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RawBatcherSameQuads, TurbanShell, Fight::TURBANSHELL)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
