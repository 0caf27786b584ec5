/*
 * Runs a flash from a row of constant values: Create applies the fixed look, Start resets what a
 * former run changed, and Update derives scale and alpha from the elapsed time until the flash
 * hides itself.
 */
#include "game/XParticleFlash.h"

#include "AtlasLayout.h"
#include "framework/JTools.h"

XParticleFlash::XParticleFlash(JSceneManager* sceneManager, const Kind& kind)
    : XParticle(sceneManager, true), m_kind(kind) {}

void XParticleFlash::Create() {
    XParticle::Create();
    UseRegion(m_kind.region);
    SetSize(m_kind.size, m_kind.size);
    SetColor(m_kind.tint);
    Show(false);
    Transform();
}

float XParticleFlash::Curve(CURVE curve, float source, float target, float ratio) {
    switch (curve) {
        case CURVE::LINEAR: return JTools::InterpolateLinear(source, target, ratio);
        case CURVE::SIN: return JTools::InterpolateSin(source, target, ratio);
        case CURVE::SIN_INV: return JTools::InterpolateSinInv(source, target, ratio);
        case CURVE::POWER_INV2: return JTools::InterpolatePowerInv(source, target, 2, ratio);
        case CURVE::NONE: break;
    }
    // NONE gives back the source, so a flash with that alpha curve would stay opaque until it
    // hides.
    return source;
}

void XParticleFlash::Start() {
    if (m_kind.bRandomRotation) SetRotation(JTools::RandomF(0.0f, 360.0f));
    if (m_kind.bScaleOne) SetScale(1.0f);
    // Begin transforms the sprite at once, so without this a reused flash would start from the
    // scale offset its last run ended with.
    if (m_kind.scaleCurve != CURVE::NONE) SetScaleOffset(m_kind.scaleStart);
    SetAlpha(1.0f);
    Begin();
}

void XParticleFlash::Update(float deltaTime) {
    XParticle::Update(deltaTime);
    if (!Shown()) return;
    // The duration must be above zero. At 0.07 of 0.35 seconds r is 0.2; a long last step can take
    // it past 1, and the flash hides in that same update.
    const float r = m_stateTime / m_kind.duration;
    if (m_kind.scaleCurve != CURVE::NONE) SetScaleOffset(Curve(m_kind.scaleCurve, m_kind.scaleStart, 1.0f, r));
    SetAlpha(Curve(m_kind.alphaCurve, 1.0f, 0.0f, r));
    if (r >= 1.0f) Show(false);
    Transform();
}
