/*
 * Alternates diagonal strokes with either a rest or a laser shot, both of which lead back to MOVE.
 * The choice is made at the end of a stroke, after the dive-end check, and m_bShoot limits the
 * shot to one per attack. The laser holder is reset on entering SHOOT, updated during it and
 * dropped on leaving.
 */
#include "enemies/XEnemySquid.h"

#include <cmath>

#include "enemies/XEnemyDiveEnd.h"
#include "framework/JTools.h"

XEnemySquid::XEnemySquid(JSceneManager* sceneManager)
    : XEnemyBase(sceneManager, ENEMYTYPE::SQUID),
      m_moveDist(std::sqrt(MOVE_DIST_X * MOVE_DIST_X + MOVE_DIST_Y * MOVE_DIST_Y)) {}

void XEnemySquid::AttackBegin() {
    // Renews the one shot before the base starts the attack.
    m_bShoot = true;
    XEnemyBase::AttackBegin();
}

void XEnemySquid::DoAttackStateEnter(int attackState) {
    switch (attackState) {
        case MOVE:
            m_moveStartPos = m_pos;
            m_moveEndPos = m_pos + Vector2(RandomMoveRight(MOVE_DIST_X) ? MOVE_DIST_X : -MOVE_DIST_X, -MOVE_DIST_Y);
            // The stroke is about 269 units long, so at 180 units per second it takes about 1.5
            // seconds.
            m_moveDuration = m_moveDist / MOVE_SPEED;
            // The stroke shows its frames itself.
            StopAnim();
            break;
        case SHOOT:
            m_laser.Reset();
            m_shootPosY = m_pos.y;
            PlayAnim(XEnemyKind::SEQ_ATTACK, true, false, 0.0f);
            break;
        case WAIT: PlayAnim(SEQ_WAIT, true, true, 0.0f); break;
        default: break;
    }
}

void XEnemySquid::DoAttackStateExit(int attackState) {
    // Done on exit, so the laser is let go however the state ends, not only when its time runs
    // out.
    if (attackState == SHOOT) m_laser.Drop();
}

void XEnemySquid::DoAttackStateUpdate(int attackState, float /*deltaTime*/) {
    switch (attackState) {
        case MOVE: {
            const float ratio = m_moveDuration > 0.0f ? m_attackStateTime / m_moveDuration : 1.0f;
            // Both axes use the same eased value, so they start and finish together although their
            // curves differ.
            const float s = JTools::InterpolateSin(0.0f, 1.0f, ratio);
            // The drop comes early in the stroke, the glide late.
            SetPos(JTools::InterpolateLinear(m_moveStartPos.x, m_moveEndPos.x, s),
                   JTools::InterpolatePowerInv(m_moveStartPos.y, m_moveEndPos.y, 3, s));
            // Frame 2 holds for the first 70 percent, frame 1 up to 80 percent and frame 0 to the
            // end; in a 1.5 second stroke the changes come at about 1.05 and 1.2 seconds.
            SetUVFrameIndex(ratio >= 0.8f ? 0 : (ratio >= 0.7f ? 1 : 2), false);
            if (ratio < 1.0f) return;
            if (XEnemyDiveEnd::Check(*this, false)) return;
            // The random draw comes last, and losing it leaves m_bShoot set, so a later stroke
            // that ends high enough can still shoot.
            if (m_bShoot && m_pos.y > TouchHeroPosYLimit(SHOOT_MARGIN) && JTools::RandomB()) {
                m_bShoot = false;
                SetAttackState(SHOOT);
            } else {
                SetAttackState(WAIT);
            }
            break;
        }
        case SHOOT:
            SetPosY(m_shootPosY +
                    SHOOT_UPDOWN_OFFSET * std::sin(JTools::PI_2 * m_attackStateTime / SHOOT_UPDOWN_DURATION));
            // Runs after the bob, so the laser gets this frame's position.
            m_laser.Update(Game(), m_pos, m_attackStateTime);
            if (m_attackStateTime >= SHOOT_DURATION) SetAttackState(MOVE);
            break;
        case WAIT:
            if (m_attackStateTime >= WAIT_DURATION) SetAttackState(MOVE);
            break;
        default: break;
    }
}
