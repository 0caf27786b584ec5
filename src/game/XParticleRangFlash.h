/*
 * Binds the shared behaviour of XParticleFlash to one fixed set of values, so the class adds data
 * and a constructor but no logic of its own.
 */
#pragma once
#include "AtlasLayout.h"
#include "game/XParticleFlash.h"

// The flash of a thrown boomerang.
class XParticleRangFlash : public XParticleFlash {
public:
    static constexpr int NUM_RANGFLASH = 8;
    static constexpr float DURATION = 0.18f;
    static inline const Kind KIND{"XParticleRangFlash", Atlas::Particle::RangFlash, 80.0f, DURATION, true, true,
                                  CURVE::POWER_INV2, 0.2f, CURVE::SIN_INV, Color::white()};

    explicit XParticleRangFlash(JSceneManager* sceneManager) : XParticleFlash(sceneManager, KIND) {}
};
