#include "game/XParticleManager.h"

#include "game/XParticle.h"

XParticleManager::XParticleManager(JSceneManager* sceneManager) : m_sceneManagerRef(sceneManager) {}
XParticleManager::~XParticleManager() { Destroy(); }
void XParticleManager::Create() {}
void XParticleManager::Destroy() {
    for (Pool& pool : m_pools) {
        for (auto& p : pool.list) p->Destroy();
        pool.list.clear();
    }
}
void XParticleManager::Update(float deltaTime) {
    for (Pool& pool : m_pools)
        for (auto& p : pool.list) p->Update(deltaTime);
}
void XParticleManager::Reset() {
    for (Pool& pool : m_pools)
        for (auto& p : pool.list) {
            p->Show(false);
            p->Transform();
        }
}
XParticle* XParticleManager::Next(POOL pool) {
    Pool& p = m_pools[pool];
    if (p.list.empty()) return nullptr;
    XParticle* particle = p.list[static_cast<size_t>(p.index)].get();
    p.index = (p.index + 1) % static_cast<int>(p.list.size());
    return particle;
}
XParticle* XParticleManager::CreateRangFlash(Vector2) { return Next(RANGFLASH); }
XParticle* XParticleManager::CreateRangHitFlash(Vector2) { return Next(RANGHITFLASH); }
XParticle* XParticleManager::CreateCriticalFlash(Vector2, float) { return Next(CRITICALFLASH); }
XParticle* XParticleManager::CreateGunShotFlash(Vector2, float) { return Next(GUNSHOTFLASH); }
XParticle* XParticleManager::CreateFireballExp(Vector2, float) { return Next(FIREBALLEXP); }
XParticle* XParticleManager::CreateFireRingExp(Vector2, float) { return Next(FIRERINGEXP); }
XParticle* XParticleManager::CreateExplosion(Vector2, float, bool) { return Next(EXPLOSION); }
XParticle* XParticleManager::CreateExpFlash(Vector2, float) { return Next(EXPFLASH); }
void XParticleManager::CreateGemFlash(Vector2, Color) {}
int XParticleManager::PoolSize(POOL pool) const { return static_cast<int>(m_pools[pool].list.size()); }
int XParticleManager::PoolIndex(POOL pool) const { return m_pools[pool].index; }
const XParticle* XParticleManager::Particle(POOL pool, int index) const {
    const auto& list = m_pools[pool].list;
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)].get() : nullptr;
}
int XParticleManager::NumParticles() const {
    int n = 0;
    for (const Pool& pool : m_pools) n += static_cast<int>(pool.list.size());
    return n;
}
