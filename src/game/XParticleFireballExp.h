#pragma once
#include "AtlasLayout.h"
#include "game/XParticleBurst.h"

// A fireball burst: its pool is built, though nothing in the game starts one.
class XParticleFireballExp : public XParticleBurst {
public:
    static constexpr int NUM_FIREBALLEXP = 10;
    static constexpr float DURATION = 0.8f;

    explicit XParticleFireballExp(JSceneManager* sceneManager)
        : XParticleBurst(sceneManager, Atlas::Particle::FireballExp, 64.0f, DURATION) {}
    const char* ClassName() const override { return "XParticleFireballExp"; }
};
