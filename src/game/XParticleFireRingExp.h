/*
 * Configures a burst of size 64 that lasts 0.8 seconds; it passes no slow duration, so sequence 0
 * is its whole animation.
 */
#pragma once
#include "AtlasLayout.h"
#include "game/XParticleBurst.h"

// The fire-ring burst of the centipede's segments.
class XParticleFireRingExp : public XParticleBurst {
public:
    static constexpr int NUM_FIRERINGEXP = 10;
    static constexpr float DURATION = 0.8f;

    explicit XParticleFireRingExp(JSceneManager* sceneManager)
        : XParticleBurst(sceneManager, Atlas::Particle::FireRingExp, 64.0f, DURATION) {}
    const char* ClassName() const override { return "XParticleFireRingExp"; }
};
