/*
 * Drops the rabbit in a straight line whose angle is fixed on entering FALL, with speed growing
 * until a cap.
 */
#include "enemies/XEnemyRabbit.h"

#include "enemies/XEnemyDiveEnd.h"
#include "framework/JTools.h"

void XEnemyRabbit::DoAttackStateEnter(int attackState) {
    if (attackState != FALL) return;
    m_fallRot = RotToHero(m_pos, MIN_FALL_ANGLE, MAX_FALL_ANGLE);
    m_fallDir = JTools::ConvertRotToDir(m_fallRot);
    m_fallSpeed = FALL_SPEED_MIN;
    PlayAnim(XEnemyKind::SEQ_ATTACK, true, false, 0.0f);
}

void XEnemyRabbit::DoAttackStateExit(int attackState) {
    if (attackState == FALL) m_pathSpline.Reset();
}

void XEnemyRabbit::DoAttackStateUpdate(int attackState, float deltaTime) {
    if (attackState != FALL) return;
    // The direction stays the one chosen at the start, even when it leaves the screen sideways.
    ShiftPos(m_fallDir * (m_fallSpeed * deltaTime));
    // Only the drawn angle eases toward the fall; the movement uses the full direction from the
    // first frame.
    SetRotation(JTools::TranslateSmoothRot(m_rot, m_fallRot, 6.0f, 0.01f, deltaTime));
    // Raised after the move, so the first step uses 100; the cap of 500 is reached after 2
    // seconds.
    m_fallSpeed = JTools::MinF(m_fallSpeed + FALL_ACCELL * deltaTime, FALL_SPEED_MAX);
    XEnemyDiveEnd::Check(*this);
}
