#pragma once
#include "game/XParticle.h"

// A burst that plays its frames once and hides at their end: the fireball, fire-ring and
// explosion bursts.
class XParticleBurst : public XParticle {
public:
    // Sequence 0 shows every frame over duration; a slow duration above 0 adds sequence 1, the same
    // frames over that time.
    XParticleBurst(JSceneManager* sceneManager, const AtlasRegion& region, float size, float duration,
                   float slowDuration = 0.0f);

    void Create() override;
    void Start() override;
    void Update(float deltaTime) override;

protected:
    // The sequence Start plays.
    virtual int StartAnimIndex() const { return 0; }
    const AtlasRegion& m_region;
    float m_size;
    float m_duration;
    float m_slowDuration;
};
