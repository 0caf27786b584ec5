/*
 * Supplies the row of values that makes the shared flash code draw a randomly turned flash, fading
 * out over 0.35 seconds.
 */
#pragma once
#include "AtlasLayout.h"
#include "game/XParticleFlash.h"

// The flash when the hero is hit.
class XParticleCriticalFlash : public XParticleFlash {
public:
    static constexpr int NUM_CRITICALFLASH = 8;
    static constexpr float DURATION = 0.35f;
    // The base class keeps a reference to this row, so it must outlive the flashes. With no scale
    // curve and no forced scale, the caller's scale holds throughout.
    static inline const Kind KIND{"XParticleCriticalFlash",
                                  Atlas::Particle::CriticalFlash,
                                  96.0f,
                                  DURATION,
                                  true,
                                  false,
                                  CURVE::NONE,
                                  1.0f,
                                  CURVE::SIN,
                                  Color::white()};

    explicit XParticleCriticalFlash(JSceneManager* sceneManager) : XParticleFlash(sceneManager, KIND) {}
};
