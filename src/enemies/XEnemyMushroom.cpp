/*
 * Moves the mushroom along a zigzag spline during its single attack state. Entering builds the
 * path and its duration, each update places the mushroom by elapsed time, and leaving clears the
 * path.
 */
#include "enemies/XEnemyMushroom.h"

#include "enemies/XEnemyDiveEnd.h"
#include "enemies/XEnemyZigzagPath.h"
#include "framework/JTools.h"

namespace {
Vector2 ToV2(Vector3 v) { return {v.x, v.y}; }
}  // namespace

void XEnemyMushroom::DoAttackStateEnter(int attackState) {
    if (attackState != MOVE) return;
    const bool bRight = RandomMoveRight(MOVE_DIST_X);
    m_moveDuration = XEnemyZigzagPath::Build(m_pathSpline, m_pos, {MOVE_DIST_X, MOVE_DIST_Y}, bRight, MOVE_SPEED);
    PlayAnim(XEnemyKind::SEQ_NORMAL, true, false, 0.0f);
}

void XEnemyMushroom::DoAttackStateExit(int attackState) {
    if (attackState == MOVE) m_pathSpline.Reset();
}

void XEnemyMushroom::DoAttackStateUpdate(int attackState, float deltaTime) {
    if (attackState != MOVE) return;
    // A path without duration counts as finished, which avoids a division by zero.
    const float ratio = m_moveDuration > 0.0f ? m_attackStateTime / m_moveDuration : 1.0f;
    const Vector2 p = ToV2(m_pathSpline.GetPosition(ratio));
    // Turned toward its way only when it moved: a still frame has no direction to face.
    if (p != m_pos) {
        // The direction is taken from the old position, so the turn has to come before SetPos.
        SetRotation(JTools::TranslateSmoothRot(m_rot, JTools::ConvertDirToRot(p - m_pos), 12.0f, 0.01f, deltaTime));
        SetPos(p);
    }
    // When the check reports the dive as ended, Finish must not run as well.
    if (XEnemyDiveEnd::Check(*this)) return;
    if (ratio >= 1.0f) XEnemyDiveEnd::Finish(*this);
}
