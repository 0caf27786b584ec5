/*
 * Eases a number towards its target position and normal scale, then fades and hides it. Start
 * resets age, scale and alpha but not the positions, which the caller sets.
 */
#include "hud/XPopupNumber.h"

#include "framework/JTools.h"

XPopupNumber::XPopupNumber(JSceneManager* sceneManager) : JNumberDisplay(sceneManager) {}

void XPopupNumber::Start(bool bShowBonus) {
    m_stateTime = 0.0f;
    SetScale(bShowBonus ? BONUS_SCALE : 1.0f);
    SetAlpha(1.0f);
    Show(true);
    Transform();
}

void XPopupNumber::Update(float deltaTime) {
    JNumberDisplay::Update(deltaTime);
    if (!m_bShown) return;
    const float age = m_stateTime;
    float lift = 0.0f;
    if (age < DISPLAY_DURATION) {
        SetAlpha(1.0f);
    } else {
        SetAlpha(JTools::InterpolateSinInv(1.0f, 0.0f, (age - DISPLAY_DURATION) / FADEOUT_DURATION));
        // Raising the target, not the position, lets the same easing carry the number on upwards
        // during the fade.
        lift = FADEOUT_LIFT;
    }
    const float x = JTools::TranslateSmooth(m_pos.x, m_targetPos.x, MOVE_SPEED, MIN_DELTA, deltaTime);
    const float y = JTools::TranslateSmooth(m_pos.y, m_targetPos.y + lift, MOVE_SPEED, MIN_DELTA, deltaTime);
    SetPos(x, y);
    SetScale(JTools::TranslateSmooth(m_scale.x, 1.0f, SCALE_SPEED, MIN_DELTA, deltaTime));
    // Tested last, so the final fade step is applied before hiding.
    if (age >= TOTAL_DURATION) Show(false);
}
