/*
 * Stores the endpoints and duration of a step and works out positions from the elapsed time,
 * keeping no progress itself.
 */
#include "enemies/XEnemyStepDown.h"

#include "framework/JTools.h"

void XEnemyStepDown::Begin(Vector2 pos, bool bFirst, float duration) {
    m_start = pos;
    m_target = pos - Vector2(0.0f, bFirst ? DIST_LONG : DIST_SHORT);
    m_duration = duration;
}

Vector2 XEnemyStepDown::At(float time) const {
    // A zero duration gives the target at once, in agreement with Done.
    const float ratio = m_duration > 0.0f ? time / m_duration : 1.0f;
    return JTools::InterpolateSinV2(m_start, m_target, ratio);
}
