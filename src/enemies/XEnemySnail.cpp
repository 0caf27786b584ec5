/*
 * Cycles an attack through MOVE_DOWN, WAIT and MOVE_SIDE until the dive-end check after a drop
 * takes over. Entering a state fixes its distances and times from the current height, and the
 * update works from those stored values. ProcessHit ties into the cycle by refilling the timer
 * that WAIT counts down.
 */
#include "enemies/XEnemySnail.h"

#include <cmath>

#include "enemies/XEnemyDiveEnd.h"
#include "framework/JAudioManager.h"
#include "framework/JSceneManager.h"
#include "framework/JTools.h"
#include "game/XGameContext.h"

XEnemySnail::XEnemySnail(JSceneManager* sceneManager, bool bRed)
    : XEnemyBase(sceneManager, bRed ? ENEMYTYPE::SNAIL_RED : ENEMYTYPE::SNAIL), m_bRed(bRed) {}

bool XEnemySnail::ProcessHit(XBoomerang& boomerang) {
    // During MOVE_DOWN the refill below has no lasting effect, because entering WAIT sets the
    // timer again.
    if (m_attackState != MOVE_DOWN && m_attackState != WAIT) return XEnemyBase::ProcessHit(boomerang);
    if (XGameContext* game = Game())
        m_sceneManagerRef->AudioManager()->PlaySound(game->AudioEnemyNoDamage(), true, 0.0f);
    // A knock on the shell makes the pause start over.
    m_waitTimer = m_waitDuration;
    return true;
}

void XEnemySnail::AttackBegin() {
    // Set before the base call, so the flag is ready should that call enter the first drop.
    m_bFirstMoveDown = true;
    XEnemyBase::AttackBegin();
}

void XEnemySnail::DoAttackStateEnter(int attackState) {
    switch (attackState) {
        case MOVE_DOWN:
            m_stepDown.Begin(m_pos, m_bFirstMoveDown, MOVEDOWN_DURATION);
            PlayAnim(XEnemyKind::SEQ_ATTACK, true, false, 0.0f);
            break;
        case WAIT:
            // A low snail gets a pause of 0, so WAIT ends on its first update; otherwise it lasts
            // 1 second, or 1.5 for the red one.
            m_waitDuration = IsLow() ? WAIT_DURATION_SHORT : (m_bRed ? WAIT_DURATION_LONG_RED : WAIT_DURATION_LONG);
            m_waitTimer = m_waitDuration;
            m_waitPosY = m_pos.y;
            PlayAnim(XEnemyKind::SEQ_ATTACK, true, false, 0.0f);
            break;
        case MOVE_SIDE:
            // At 50 units per second the long crawl takes 4 seconds and the short one 1.
            m_moveSideDist = IsLow() ? MOVESIDE_DIST_SHORT : MOVESIDE_DIST_LONG;
            m_moveStartPos = m_pos;
            m_moveEndPos = m_pos + Vector2(RandomMoveRight(m_moveSideDist) ? m_moveSideDist : -m_moveSideDist, 0.0f);
            PlayAnim(XEnemyKind::SEQ_NORMAL, true, false, 0.0f);
            break;
        default: break;
    }
}

void XEnemySnail::DoAttackStateExit(int attackState) {
    // Later drops of the same attack then use the short step, 120 units instead of 200.
    if (attackState == MOVE_DOWN) m_bFirstMoveDown = false;
}

void XEnemySnail::DoAttackStateUpdate(int attackState, float deltaTime) {
    switch (attackState) {
        case MOVE_DOWN:
            SetPos(m_stepDown.At(m_attackStateTime));
            if (!m_stepDown.Done(m_attackStateTime)) return;
            // Returns without touching the state, since entering WAIT here would override the end
            // of the dive.
            if (XEnemyDiveEnd::Check(*this, false)) return;
            SetAttackState(WAIT);
            break;
        case WAIT:
            // The bob is added to the height stored on entry, so it cannot accumulate from frame
            // to frame.
            SetPosY(m_waitPosY +
                    WAIT_UPDOWN_OFFSET * std::sin(JTools::PI_2 * m_attackStateTime / WAIT_UPDOWN_DURATION));
            // Kept apart from m_attackStateTime, so a hit can restart the pause without making the
            // bob jump.
            m_waitTimer -= deltaTime;
            if (m_waitTimer <= 0.0f) SetAttackState(MOVE_SIDE);
            break;
        case MOVE_SIDE: {
            const float ratio = m_attackStateTime / (m_moveSideDist / MOVESIDE_SPEED);
            SetPos(JTools::InterpolateLinearV2(m_moveStartPos, m_moveEndPos, ratio));
            if (ratio >= 1.0f) SetAttackState(MOVE_DOWN);
            break;
        }
        default: break;
    }
}
