/*
 * Moves a sparkle between two points fixed at its start, with position, scale and alpha all driven
 * by one time ratio, and hides it when the ratio reaches 1.
 */
#include "game/XParticleGemFlash.h"

#include "AtlasLayout.h"
#include "framework/JTools.h"

void XParticleGemFlash::Create() {
    XParticle::Create();
    UseRegion(Atlas::Particle::GemFlash);
    SetSize(SIZE, SIZE);
    Show(false);
    Transform();
}

void XParticleGemFlash::Start(Vector2 pos, Vector2 dir) {
    m_startPos = pos;
    // The direction should have length 1 for the full distance: from (100, 50) along (0, 1) the
    // end is (100, 114).
    m_endPos = pos + dir * MOVE_DISTANCE;
    SetPos(m_startPos);
    SetScale(SCALE_START);
    SetAlpha(1.0f);
    Begin();
}

void XParticleGemFlash::Update(float deltaTime) {
    XParticle::Update(deltaTime);
    if (!Shown()) return;
    const float r = m_stateTime / DURATION;
    SetPos(JTools::InterpolateSinV2(m_startPos, m_endPos, r));
    SetScale(JTools::InterpolateLinear(SCALE_START, SCALE_END, r));
    SetAlpha(JTools::InterpolateSinInv(1.0f, 0.0f, r));
    if (r >= 1.0f) Show(false);
    Transform();
}
