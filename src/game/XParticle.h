#pragma once
#include "framework/JAnimSprite.h"

struct AtlasRegion;

// Base of the one-shot effects of the particle pools: an animated sprite in the front or back
// particle layer with two ways to start. A particle is idle while hidden and plays while shown.
class XParticle : public JAnimSprite {
public:
    XParticle(JSceneManager* sceneManager, bool bFront);

    using JAnimSprite::Create;
    void Create() override;
    virtual void Start() {}
    virtual void Start(Vector2 /*pos*/, Vector2 /*dir*/) {}
    // The class name the pools report an overwrite with ("XParticleExplosion").
    virtual const char* ClassName() const = 0;

protected:
    // Shows the particle, transforms it and restarts its clock; every start ends with it.
    void Begin();
    // Frames of the region, the sprite sized to one frame.
    void UseRegion(const AtlasRegion& region);
};
