/*
 * Aims once on entering FALL, then moves and spins by fixed rates; the hero's later movement does
 * not bend the fall.
 */
#include "enemies/XEnemyStarfish.h"

#include "enemies/XEnemyDiveEnd.h"
#include "framework/JTools.h"

XEnemyStarfish::XEnemyStarfish(JSceneManager* sceneManager, ENEMYTYPE kind)
    : XEnemyBase(sceneManager, kind) {}

void XEnemyStarfish::DoAttackStateEnter(int attackState) {
    if (attackState != FALL) return;
    // The two angles, 8 and 32, are passed as bounds for the aim.
    m_fallDir = JTools::ConvertRotToDir(RotToHero(m_pos, MIN_FALL_ANGLE, MAX_FALL_ANGLE));
    // Falling left turns counter-clockwise.
    m_fallRotSpeed = m_fallDir.x < 0.0f ? FALL_ROTSPEED : -FALL_ROTSPEED;
    // A kind without an attack pose keeps its normal one.
    PlayAnim(HasAnimSequence(XEnemyKind::SEQ_ATTACK) ? XEnemyKind::SEQ_ATTACK : XEnemyKind::SEQ_NORMAL, true, false,
             0.0f);
}

void XEnemyStarfish::DoAttackStateUpdate(int attackState, float deltaTime) {
    if (attackState != FALL) return;
    ShiftPos(m_fallDir * (FALL_SPEED * deltaTime));
    ShiftRotation(m_fallRotSpeed * deltaTime);
    // The fall has no duration of its own, so the end is checked after every move.
    XEnemyDiveEnd::Check(*this);
}
