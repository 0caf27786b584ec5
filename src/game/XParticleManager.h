#pragma once
#include <array>
#include <memory>
#include <vector>

#include "platform/Color.h"
#include "platform/Vector2.h"

class JSceneManager;
class XParticle;

// The nine fixed pools of one-shot effects of the Game scene. Each pool hands out its particles in
// strict rotation and never refuses: a particle whose turn comes while it still shows is reported
// and restarted.
class XParticleManager {
public:
    // The pools in the order they are built.
    enum POOL : int {
        RANGFLASH = 0,
        RANGHITFLASH,
        CRITICALFLASH,
        GUNSHOTFLASH,
        FIREBALLEXP,
        FIRERINGEXP,
        EXPLOSION,
        EXPFLASH,
        GEMFLASH,
        NUM_POOLS,
    };

    explicit XParticleManager(JSceneManager* sceneManager);
    ~XParticleManager();
    XParticleManager(const XParticleManager&) = delete;
    XParticleManager& operator=(const XParticleManager&) = delete;

    void Create();
    void Destroy();
    void Update(float deltaTime);
    // Hides every particle; the rotation indexes stay.
    void Reset();

    XParticle* CreateRangFlash(Vector2 pos);
    XParticle* CreateRangHitFlash(Vector2 pos);
    XParticle* CreateCriticalFlash(Vector2 pos, float scale);
    XParticle* CreateGunShotFlash(Vector2 pos, float scale);
    XParticle* CreateFireballExp(Vector2 pos, float scale);
    XParticle* CreateFireRingExp(Vector2 pos, float scale);
    XParticle* CreateExplosion(Vector2 pos, float scale, bool bSlow);
    XParticle* CreateExpFlash(Vector2 pos, float scale);
    // Four sparkles fanning out upward, tinted color.
    void CreateGemFlash(Vector2 pos, Color color);

    // For tests and tools.
    int PoolSize(POOL pool) const;
    int PoolIndex(POOL pool) const;
    const XParticle* Particle(POOL pool, int index) const;
    int NumParticles() const;

private:
    struct Pool {
        int index = 0;
        std::vector<std::unique_ptr<XParticle>> list;
    };
    // Takes the particle whose turn it is and advances the index; a particle still showing is
    // reported. Null for an empty pool (before Create or after Destroy).
    XParticle* Next(POOL pool);

    JSceneManager* m_sceneManagerRef;
    std::array<Pool, NUM_POOLS> m_pools;
};
