#pragma once
#include "AtlasLayout.h"
#include "game/XParticleFlash.h"

// A muzzle flash of the bosses and the centipede's tail gun.
class XParticleGunShotFlash : public XParticleFlash {
public:
    static constexpr int NUM_GUNSHOTFLASH = 10;
    static constexpr float DURATION = 0.25f;
    static inline const Kind KIND{"XParticleGunShotFlash", Atlas::Particle::GunShotFlash, 96.0f, DURATION, true, false,
                                  CURVE::NONE, 1.0f, CURVE::SIN, Color::white()};

    explicit XParticleGunShotFlash(JSceneManager* sceneManager) : XParticleFlash(sceneManager, KIND) {}
};
