#pragma once
#include "framework/JAnimSprite.h"

// Base of the one-shot effects of the particle pools: an animated sprite in the front or back
// particle layer with two ways to start.
class XParticle : public JAnimSprite {
public:
    XParticle(JSceneManager* sceneManager, bool bFront);

    using JAnimSprite::Create;
    void Create() override;
    virtual void Start() {}
    virtual void Start(Vector2 /*pos*/, Vector2 /*dir*/) {}
    // The class name the pools report with ("XParticleExplosion").
    virtual const char* ClassName() const { return "XParticle"; }
};
