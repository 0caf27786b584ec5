/*
 * Differs from a plain XParticleFlash only in the constant KIND passed to the base constructor;
 * each instance is built from that one object.
 */
#pragma once
#include "AtlasLayout.h"
#include "game/XParticleFlash.h"

// The spark of a boomerang hit.
class XParticleRangHitFlash : public XParticleFlash {
public:
    static constexpr int NUM_RANGHITFLASH = 8;
    static constexpr float DURATION = 0.18f;
    static inline const Kind KIND{"XParticleRangHitFlash", Atlas::Particle::RangHitFlash, 96.0f, DURATION, true, true,
                                  CURVE::POWER_INV2, 0.25f, CURVE::LINEAR, Color::white()};

    explicit XParticleRangHitFlash(JSceneManager* sceneManager) : XParticleFlash(sceneManager, KIND) {}
};
