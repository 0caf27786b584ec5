/*
 * Drives an attack made of hops, waits and knock-backs, with the numbers taken from m_row and the
 * choices left to the virtual HopsUp, WaitsLongAfterHop and Fire. Each hop leads to a short or a
 * long wait, and each wait to the next hop, until a hop ends below the bottom edge. A hit only
 * raises a flag, which AttackUpdate turns into a knock-back followed by a short wait. The hop
 * counter links these steps, so the order in which it is read, raised and reset matters.
 */
#include "enemies/XEnemyHopper.h"

#include <cmath>

#include "enemies/XEnemyDiveEnd.h"
#include "enemies/XEnemyMotion.h"
#include "framework/JAudioManager.h"
#include "framework/JSceneManager.h"
#include "framework/JTools.h"
#include "game/XGameContext.h"

bool XEnemyHopper::ProcessHit(XBoomerang& boomerang) {
    // Only noted here; the state changes in AttackUpdate, not in the middle of handling the hit.
    m_bHitByRang = true;
    return XEnemyBase::ProcessHit(boomerang);
}

Vector2 XEnemyHopper::RandomMoveVector(bool bMoveUp, float moveDist, bool bForceMinAngle) const {
    const float angle = m_row.moveAngles[bForceMinAngle ? 0 : static_cast<size_t>(JTools::RandomI(0, 3))];
    const Vector2 v = JTools::ConvertRotToDir(angle) * moveDist;
    // Only the sizes are kept; the signs come from bRight and bMoveUp, so the angle sets just how
    // steep the hop is.
    const float w = std::fabs(v.x);
    const float h = std::fabs(v.y);
    const bool bRoomLeft = m_pos.x - w > -HOP_LIMIT_X;
    const bool bRoomRight = m_pos.x + w < HOP_LIMIT_X;
    bool bRight;
    if (bRoomLeft && bRoomRight) {
        bRight = JTools::RandomB();
    } else if (bRoomLeft || bRoomRight) {
        // Exactly one side has room here, so bRoomRight alone names it. With a limit of 350, a hop
        // 100 wide from x = 300 would land on 400, so it goes left.
        bRight = bRoomRight;
    } else {
        bRight = XEnemyMotion::HeroPosFinal(*this).x > m_pos.x;
    }
    return {bRight ? w : -w, bMoveUp ? h : -h};
}

void XEnemyHopper::AttackBegin() {
    m_bHitByRang = false;
    // Has to be 0 before SetAttackState, since entering MOVE may read it through HopsUp.
    m_moveCounter = 0;
    // After a flinch of the formation it first gathers itself.
    const bool bFromHome = m_statePrev == HOME || m_statePrev == REST;
    SetAttackState(bFromHome ? MOVE : WAIT_SHORT);
}

void XEnemyHopper::AttackUpdate(float deltaTime) {
    m_attackStateTime += deltaTime;
    AttackStateUpdate(deltaTime);
    // A hit since the last update knocks it back, also out of a knock-back; not once the attack
    // has handed over to the way home.
    if (!m_bHitByRang || m_state != ATTACK) return;
    m_bHitByRang = false;
    // Runs after the state's own update, so it overrides a state chosen in the same update, even a
    // long wait about to begin.
    SetAttackState(FLINCH);
}

void XEnemyHopper::PlayShootSound() {
    if (XGameContext* game = Game())
        m_sceneManagerRef->AudioManager()->PlaySound(game->AudioShootBullet(), false, 0.0f);
}

void XEnemyHopper::DoAttackStateEnter(int attackState) {
    switch (attackState) {
        case WAIT_SHORT:
            m_waitDuration = IsLow() ? m_row.shortWaitLow : m_row.shortWaitHigh;
            m_waitPosY = m_pos.y;
            PlayAnim(XEnemyKind::SEQ_NORMAL, true, false, 0.0f);
            break;
        case WAIT_LONG:
            m_bFire = true;
            m_waitPosY = m_pos.y;
            PlayAnim(XEnemyKind::SEQ_NORMAL, true, false, 0.0f);
            break;
        case MOVE:
            // Kept for the end of the hop, when WaitsLongAfterHop needs to know which way it went.
            m_bMoveUp = HopsUp();
            m_moveStartPos = m_pos;
            m_moveEndPos = m_pos + RandomMoveVector(m_bMoveUp, m_row.moveDistance, IsLow());
            PlayAnim(XEnemyKind::SEQ_NORMAL, true, false, 0.0f);
            break;
        case FLINCH:
            m_moveStartPos = m_pos;
            m_moveEndPos = m_pos + KnockBackDir(m_pos, m_lastHitRangPos) * FLINCH_DISTANCE;
            PlayAnim(XEnemyKind::SEQ_FLINCH, true, false, 0.0f);
            break;
        default: break;
    }
}

void XEnemyHopper::DoAttackStateExit(int attackState) {
    // Counted also when a hit cuts the hop short.
    if (attackState == MOVE) ++m_moveCounter;
}

void XEnemyHopper::DoAttackStateUpdate(int attackState, float /*deltaTime*/) {
    // Zero at the start of a state, so a wait begins exactly at the height stored on entry.
    const float bob = std::sin(JTools::PI_2 * m_attackStateTime / WAIT_UPDOWN_DURATION) * WAIT_UPDOWN_OFFSET;
    switch (attackState) {
        case WAIT_SHORT:
            SetPosY(m_waitPosY + bob);
            if (m_attackStateTime >= m_waitDuration) SetAttackState(MOVE);
            break;
        case WAIT_LONG:
            // A sign of -1 mirrors the bob: an offset of 5 up becomes 5 down.
            SetPosY(m_waitPosY + m_row.longWaitSign * bob);
            if (m_bFire && m_attackStateTime >= m_row.fireTime) {
                m_bFire = false;
                Fire();
            }
            if (m_attackStateTime >= m_row.longWaitDuration) {
                // Reset before the next MOVE reads it. A hit that cuts the long wait short skips
                // this, and the count then carries on.
                m_moveCounter = 0;
                SetAttackState(MOVE);
            }
            break;
        case MOVE: {
            const float ratio = m_attackStateTime / m_row.moveDuration;
            // Most of the way in the first moments.
            SetPos(JTools::InterpolatePowerInvV2(m_moveStartPos, m_moveEndPos, 3, ratio));
            if (ratio < 1.0f) return;
            if (XEnemyDiveEnd::Check(*this, false)) return;
            // The question is answered before SetAttackState leaves MOVE and raises the counter,
            // so the counter still lacks this hop.
            SetAttackState(WaitsLongAfterHop(m_bMoveUp) ? WAIT_LONG : WAIT_SHORT);
            break;
        }
        case FLINCH: {
            const float ratio = m_attackStateTime / FLINCH_DURATION;
            SetPos(JTools::InterpolatePowerInvV2(m_moveStartPos, m_moveEndPos, 3, ratio));
            // A wait or hop broken off by the hit is not resumed; the cycle starts again from a
            // short wait.
            if (ratio >= 1.0f) SetAttackState(WAIT_SHORT);
            break;
        }
        default: break;
    }
}
