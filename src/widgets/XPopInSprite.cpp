/*
 * Plays a single grow, fade and settle on a sprite. Start keeps the current scale as the size to
 * settle to, Update derives scale and alpha from m_stateTime, and Rearm makes the sprite wait
 * again. The owner must therefore set the scale before Start.
 */
#include "widgets/XPopInSprite.h"

#include "framework/JTools.h"

XPopInSprite::XPopInSprite(JSceneManager* sceneManager) : JSprite(sceneManager) {}

void XPopInSprite::Create() {
    JSprite::Create();
    SetAlpha(0.0f);
    m_state = NONE;
}

void XPopInSprite::Start() {
    if (m_state == FADEIN) return;
    m_originalScale = m_scale;
    m_state = FADEIN;
    m_stateTime = 0.0f;
}

void XPopInSprite::Rearm() {
    if (m_state == FADEIN) SetScale(m_originalScale);
    m_state = NONE;
    m_stateTime = 0.0f;
    SetAlpha(0.0f);
}

void XPopInSprite::Update(float deltaTime) {
    JSprite::Update(deltaTime);
    if (!m_bShown || m_state != FADEIN) return;
    const float a = m_stateTime / FADEIN_DURATION;
    const Vector2 s = m_originalScale;
    float alpha = 1.0f;
    // Growing takes the first 0.36 s of the 0.6 s and settling the other 0.24 s. At 0.48 s, a is
    // 0.8 and r is 0.5, halfway through settling, with alpha already at 1.
    if (a < MID_POINT) {
        const float r = a / MID_POINT;
        SetScale(JTools::InterpolatePowerInv(0.0f, MAX_SCALE * s.x, 2, r),
                 JTools::InterpolatePowerInv(0.0f, MAX_SCALE * s.y, 2, r));
        alpha = JTools::InterpolatePowerInv(0.0f, 1.0f, 2, r);
    } else {
        const float r = (a - MID_POINT) / (1.0f - MID_POINT);
        SetScale(JTools::InterpolatePower(MAX_SCALE * s.x, s.x, 2, r),
                 JTools::InterpolatePower(MAX_SCALE * s.y, s.y, 2, r));
    }
    SetAlpha(alpha);
    if (a >= 1.0f) {
        m_state = DONE;
        m_stateTime = 0.0f;
    }
}
