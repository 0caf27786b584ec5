/*
 * Routes a particle to the sprite manager of its front or back layer and holds the set-up and
 * start steps that the particle classes share.
 */
#include "game/XParticle.h"

#include "AtlasLayout.h"
#include "game/XGameLayers.h"

XParticle::XParticle(JSceneManager* sceneManager, bool bFront) : JAnimSprite(sceneManager) {
    m_spriteManagerName = bFront ? XGameLayers::PARTICLE_FRONT : XGameLayers::PARTICLE_BACK;
}

void XParticle::Create() { JAnimSprite::Create(); }

void XParticle::Begin() {
    Show(true);
    Transform();
    // The flashes divide this time by their duration, so a reused particle has to start again from
    // zero.
    m_stateTime = 0.0f;
}

void XParticle::UseRegion(const AtlasRegion& region) {
    for (int i = 0; i < region.frames; ++i) SetUVFrame(i, region.FrameX(i), region.FrameY(i));
    SetUVSize(region.width, region.height);
    SetUVFrameIndex(0, true);
}
