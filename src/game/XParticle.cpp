#include "game/XParticle.h"

#include "game/XGameLayers.h"

XParticle::XParticle(JSceneManager* sceneManager, bool bFront) : JAnimSprite(sceneManager) {
    m_spriteManagerName = bFront ? XGameLayers::PARTICLE_FRONT : XGameLayers::PARTICLE_BACK;
}

void XParticle::Create() { JAnimSprite::Create(); }
