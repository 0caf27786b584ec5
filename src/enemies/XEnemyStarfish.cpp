#include "enemies/XEnemyStarfish.h"

#include "framework/JTools.h"
#include "game/XGameContext.h"

XEnemyStarfish::XEnemyStarfish(JSceneManager* sceneManager, ENEMYTYPE kind)
    : XEnemyBase(sceneManager), m_kindType(kind) {}

void XEnemyStarfish::CreateEnemy(XEnemyInfo* enemyInfo) {
    XEnemyBase::CreateEnemy(enemyInfo);
    ApplyKind(XEnemyKind::Of(m_kindType));
    Transform();
    SetState(HIDDEN, true);
}

void XEnemyStarfish::DoAttackStateEnter(int attackState) {
    if (attackState != FALL) return;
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
    if (m_pos.y >= XGameContext::SCREEN_LIMIT_BOTTOM) return;
    SetPosY(XGameContext::SCREEN_LIMIT_TOP);
    SetRotation(0.0f);
    SetState(BACKHOME, true);
}
