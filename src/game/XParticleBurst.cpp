/*
 * Plays a frame animation once at a random angle and takes the end of that animation, not a timer,
 * as the signal to hide.
 */
#include "game/XParticleBurst.h"

#include "AtlasLayout.h"
#include "framework/JTools.h"

XParticleBurst::XParticleBurst(JSceneManager* sceneManager, const AtlasRegion& region, float size, float duration,
                               float slowDuration)
    : XParticle(sceneManager, true),
      m_region(region),
      m_size(size),
      m_duration(duration),
      m_slowDuration(slowDuration) {}

void XParticleBurst::Create() {
    XParticle::Create();
    UseRegion(m_region);
    SetSize(m_size, m_size);
    AddAnimSequence_FullFrames(m_duration, 0);
    // Without a slow duration there is no sequence 1, so a subclass that passes none must leave
    // StartAnimIndex at 0.
    if (m_slowDuration > 0.0f) AddAnimSequence_FullFrames(m_slowDuration, 0);
    Show(false);
    Transform();
}

void XParticleBurst::Start() {
    SetRotation(JTools::RandomF(0.0f, 360.0f));
    SetAlpha(1.0f);
    PlayAnim(StartAnimIndex(), false, true, 0.0f);
    Begin();
}

void XParticleBurst::Update(float deltaTime) {
    XParticle::Update(deltaTime);
    if (!Shown()) return;
    if (!IsAnimPlaying()) Show(false);
    Transform();
}
