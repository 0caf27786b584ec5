#pragma once
#include "AtlasLayout.h"
#include "game/XParticleBurst.h"

// An explosion of an enemy death, a boss's death show or a boss part; a slow one plays its frames
// over twice the time.
class XParticleExplosion : public XParticleBurst {
public:
    static constexpr int NUM_EXPLOSION = 32;
    static constexpr float DURATION = 1.1f;
    static constexpr float DURATION_SLOW = 2.2f;

    explicit XParticleExplosion(JSceneManager* sceneManager)
        : XParticleBurst(sceneManager, Atlas::Particle::Explosion, 80.0f, DURATION, DURATION_SLOW) {}
    const char* ClassName() const override { return "XParticleExplosion"; }
    void SetSlow(bool bSlow) { m_bSlow = bSlow; }
    bool Slow() const { return m_bSlow; }

protected:
    int StartAnimIndex() const override { return m_bSlow ? 1 : 0; }

private:
    bool m_bSlow = false;
};
