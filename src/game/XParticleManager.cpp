/*
 * Builds the particles up front in one pool per effect and hands them out in rotation. A create
 * function takes the next particle of its pool, sets it up and starts it; from then on Update
 * drives it until it hides itself. Nothing searches for an idle particle, so when a pool is too
 * small for the demand, the one handed out longest ago is restarted. Create must run before
 * effects are asked for, as an empty pool yields none.
 */
#include "game/XParticleManager.h"

#include <string>

#include "framework/JSceneManager.h"
#include "framework/JTools.h"
#include "game/XParticleCriticalFlash.h"
#include "game/XParticleExpFlash.h"
#include "game/XParticleExplosion.h"
#include "game/XParticleFireRingExp.h"
#include "game/XParticleFireballExp.h"
#include "game/XParticleGemFlash.h"
#include "game/XParticleGunShotFlash.h"
#include "game/XParticleRangFlash.h"
#include "game/XParticleRangHitFlash.h"

namespace {
// T must derive from XParticle and be constructible from the scene manager alone. The list owns
// the particles.
template <class T>
void BuildPool(std::vector<std::unique_ptr<XParticle>>& list, int count, JSceneManager* sceneManager) {
    for (int i = 0; i < count; ++i) {
        auto particle = std::make_unique<T>(sceneManager);
        particle->Create();
        list.push_back(std::move(particle));
    }
}

// The gem sparkles fan out upward at 54, 18, -18 and -54 degrees.
constexpr int NUM_GEMFLASH_RAYS = 4;
constexpr float GEMFLASH_FIRST_ANGLE = 54.0f;
constexpr float GEMFLASH_ANGLE_STEP = 36.0f;
}  // namespace

XParticleManager::XParticleManager(JSceneManager* sceneManager) : m_sceneManagerRef(sceneManager) {}

// After an explicit Destroy the lists are empty, so this second call does nothing.
XParticleManager::~XParticleManager() { Destroy(); }

// Particles are appended, so calling this again without Destroy in between would enlarge the
// pools.
void XParticleManager::Create() {
    BuildPool<XParticleRangFlash>(m_pools[RANGFLASH].list, XParticleRangFlash::NUM_RANGFLASH, m_sceneManagerRef);
    BuildPool<XParticleRangHitFlash>(m_pools[RANGHITFLASH].list, XParticleRangHitFlash::NUM_RANGHITFLASH,
                                     m_sceneManagerRef);
    BuildPool<XParticleCriticalFlash>(m_pools[CRITICALFLASH].list, XParticleCriticalFlash::NUM_CRITICALFLASH,
                                      m_sceneManagerRef);
    BuildPool<XParticleGunShotFlash>(m_pools[GUNSHOTFLASH].list, XParticleGunShotFlash::NUM_GUNSHOTFLASH,
                                     m_sceneManagerRef);
    BuildPool<XParticleFireballExp>(m_pools[FIREBALLEXP].list, XParticleFireballExp::NUM_FIREBALLEXP,
                                    m_sceneManagerRef);
    BuildPool<XParticleFireRingExp>(m_pools[FIRERINGEXP].list, XParticleFireRingExp::NUM_FIRERINGEXP,
                                    m_sceneManagerRef);
    BuildPool<XParticleExplosion>(m_pools[EXPLOSION].list, XParticleExplosion::NUM_EXPLOSION, m_sceneManagerRef);
    BuildPool<XParticleExpFlash>(m_pools[EXPFLASH].list, XParticleExpFlash::NUM_EXPFLASH, m_sceneManagerRef);
    BuildPool<XParticleGemFlash>(m_pools[GEMFLASH].list, XParticleGemFlash::NUM_GEMFLASH, m_sceneManagerRef);
}

void XParticleManager::Destroy() {
    for (Pool& pool : m_pools) {
        for (auto& particle : pool.list) particle->Destroy();
        // The pool's index is kept. It stays in range after a rebuild because Create gives each
        // pool the same fixed count.
        pool.list.clear();
    }
}

void XParticleManager::Update(float deltaTime) {
    // The fire-ring bursts are updated before the fireball bursts.
    static constexpr POOL ORDER[] = {RANGFLASH,   RANGHITFLASH, CRITICALFLASH, GUNSHOTFLASH, FIRERINGEXP,
                                     FIREBALLEXP, EXPLOSION,    EXPFLASH,      GEMFLASH};
    // A pool added to the enum but not to ORDER stops the build here; otherwise its particles
    // would never advance or hide. The check compares counts, so it does not notice a pool listed
    // twice in place of another.
    static_assert(std::size(ORDER) == NUM_POOLS);
    for (POOL pool : ORDER)
        for (auto& particle : m_pools[pool].list) particle->Update(deltaTime);
}

// Stops running effects without freeing them. The indices are not rewound, so the next effect
// takes the slot after the last one used.
void XParticleManager::Reset() {
    for (Pool& pool : m_pools) {
        for (auto& particle : pool.list) {
            particle->Show(false);
            particle->Transform();
        }
    }
}

XParticle* XParticleManager::Next(POOL pool) {
    Pool& p = m_pools[pool];
    if (p.list.empty()) return nullptr;
    XParticle* particle = p.list[static_cast<size_t>(p.index)].get();
    // Wraps at the end of the list: in the pool of 8 critical flashes, index 7 is followed by (7 +
    // 1) % 8 = 0.
    p.index = (p.index + 1) % static_cast<int>(p.list.size());
    // Still shown means the rotation came round before the effect ended, as with a ninth critical
    // flash within 0.35 seconds. It is reported, yet the particle is returned and restarted.
    if (particle->Shown()) {
        const std::string report = std::string("[ERROR] Overwriting ") + particle->ClassName();
        if (m_sceneManagerRef) {
            m_sceneManagerRef->DebugOutput(report);
        } else {
            JTools::Log(report);
        }
    }
    return particle;
}

XParticle* XParticleManager::CreateRangFlash(Vector2 pos) {
    XParticle* p = Next(RANGFLASH);
    if (!p) return nullptr;
    // The position comes first because Start ends by transforming the sprite.
    p->SetPos(pos);
    p->Start();
    return p;
}

XParticle* XParticleManager::CreateRangHitFlash(Vector2 pos) {
    XParticle* p = Next(RANGHITFLASH);
    if (!p) return nullptr;
    p->SetPos(pos);
    p->Start();
    return p;
}

namespace {
// Accepts the null that Next gives for an empty pool, so callers can pass its result straight in.
// It suits kinds that leave bScaleOne off, since Start would otherwise put the scale back to 1.
XParticle* StartScaled(XParticle* p, Vector2 pos, float scale) {
    if (!p) return nullptr;
    p->SetPos(pos);
    p->SetScale(scale);
    p->Start();
    return p;
}
}  // namespace

XParticle* XParticleManager::CreateCriticalFlash(Vector2 pos, float scale) {
    return StartScaled(Next(CRITICALFLASH), pos, scale);
}

XParticle* XParticleManager::CreateGunShotFlash(Vector2 pos, float scale) {
    return StartScaled(Next(GUNSHOTFLASH), pos, scale);
}

XParticle* XParticleManager::CreateFireballExp(Vector2 pos, float scale) {
    return StartScaled(Next(FIREBALLEXP), pos, scale);
}

XParticle* XParticleManager::CreateFireRingExp(Vector2 pos, float scale) {
    return StartScaled(Next(FIRERINGEXP), pos, scale);
}

XParticle* XParticleManager::CreateExplosion(Vector2 pos, float scale, bool bSlow) {
    XParticle* p = Next(EXPLOSION);
    if (!p) return nullptr;
    // The pool holds only explosions.
    static_cast<XParticleExplosion*>(p)->SetSlow(bSlow);
    // The slow flag must be set by now, because Start reads it to pick the 2.2 second sequence or
    // the 1.1 second one. It is written on each call since a reused explosion keeps its former
    // value.
    return StartScaled(p, pos, scale);
}

// Start does not turn this flash, so a reused one keeps its old angle unless the caller rotates
// the returned particle.
XParticle* XParticleManager::CreateExpFlash(Vector2 pos, float scale) {
    return StartScaled(Next(EXPFLASH), pos, scale);
}

// Each call uses four of the pool's 20 sparkles, so a sixth call within 0.45 seconds overwrites
// ones still flying.
void XParticleManager::CreateGemFlash(Vector2 pos, Color color) {
    for (int k = 0; k < NUM_GEMFLASH_RAYS; ++k) {
        XParticle* p = Next(GEMFLASH);
        if (!p) return;
        p->SetColor(color);
        // For k = 1 the angle is 54 - 36 = 18 degrees. This form of Start takes the position
        // itself, so no SetPos is needed.
        p->Start(pos, JTools::ConvertRotToDir(GEMFLASH_FIRST_ANGLE - GEMFLASH_ANGLE_STEP * static_cast<float>(k)));
    }
}

int XParticleManager::PoolSize(POOL pool) const {
    return pool >= 0 && pool < NUM_POOLS ? static_cast<int>(m_pools[pool].list.size()) : 0;
}

int XParticleManager::PoolIndex(POOL pool) const { return pool >= 0 && pool < NUM_POOLS ? m_pools[pool].index : 0; }

// A pool or index out of range gives null. The pointer belongs to the pool and is valid until
// Destroy.
const XParticle* XParticleManager::Particle(POOL pool, int index) const {
    if (pool < 0 || pool >= NUM_POOLS) return nullptr;
    const auto& list = m_pools[pool].list;
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)].get() : nullptr;
}

int XParticleManager::NumParticles() const {
    int n = 0;
    for (const Pool& pool : m_pools) n += static_cast<int>(pool.list.size());
    return n;
}
