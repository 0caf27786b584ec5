#pragma once
#include "AtlasLayout.h"
#include "game/XParticleFlash.h"

// The flash that goes with an explosion; it keeps whatever rotation it was given.
class XParticleExpFlash : public XParticleFlash {
public:
    static constexpr int NUM_EXPFLASH = 30;
    static constexpr float DURATION = 0.6f;
    static inline const Kind KIND{"XParticleExpFlash", Atlas::Particle::ExpFlash, 128.0f, DURATION, false, false,
                                  CURVE::POWER_INV2, 0.0f, CURVE::SIN_INV, Color(0.8f, 0.6f, 0.4f, 1.0f)};

    explicit XParticleExpFlash(JSceneManager* sceneManager) : XParticleFlash(sceneManager, KIND) {}
};
