/*
 * Drives the owl's attack through three states: a curved fall, a hover with the laser on, and a
 * curved rise home. Both curves come from BuildCurve and share m_pathSpline and m_moveDuration, so
 * each is built on entering its state and cleared on leaving it. The fall and the hover hand over
 * to the next state themselves, and the rise ends the attack in REST.
 */
#include "enemies/XEnemyOwl.h"

#include <cmath>

#include "enemies/XEnemyMotion.h"
#include "framework/JAudioManager.h"
#include "framework/JSceneManager.h"
#include "framework/JTools.h"
#include "game/XGameContext.h"

namespace {
Vector3 ToV3(Vector2 v) { return Vector3(v); }
Vector2 ToV2(Vector3 v) { return {v.x, v.y}; }
}  // namespace

// The bend grows with the distance: 320 is half of CURVE_FULL_DIST and gives 10 + 0.5 * 80 = 50.
// The rise passes a signed height difference, hence the absolute value. speed must not be zero.
void XEnemyOwl::BuildCurve(Vector2 pos0, Vector2 pos1, Vector2 side, float dist, float speed) {
    const float bend = JTools::InterpolateLinear(CURVE_OFFSET_MIN, CURVE_OFFSET_MAX, std::fabs(dist) / CURVE_FULL_DIST);
    m_pathSpline.Reset();
    m_pathSpline.AddNode(ToV3(pos0));
    m_pathSpline.AddNode(ToV3((pos0 + pos1) * 0.5f + side * bend));
    m_pathSpline.AddNode(ToV3(pos1));
    m_moveDuration = m_pathSpline.GetStraightDistance() / speed;
}

void XEnemyOwl::EnterFall() {
    if (XGameContext* game = Game()) m_sceneManagerRef->AudioManager()->PlaySound(game->AudioFall(), false, 0.0f);
    const Vector2 d = JTools::ConvertRotToDir(RotToHero(m_pos, 0.0f, MAX_FALL_ANGLE));
    // The fall ends at a height between -240 and 0, at least MIN_FALL_DIST below the owl, and is
    // taken that far along the slanted direction.
    const float bottom = JTools::MinF(JTools::RandomF(120.0f, 360.0f) - 360.0f, m_pos.y - MIN_FALL_DIST);
    // From height 100, a draw of 200 gives a bottom of -160 and a length of 260; a draw of 300
    // would give -60, so the minimum applies with -100 and 200.
    m_fallLength = m_pos.y - bottom;
    m_fallEnd = m_pos + d * m_fallLength;
    BuildCurve(m_pos, m_fallEnd, JTools::Perpendicular(d, d.x > 0.0f), m_fallLength, FALL_SPEED);
    // The swoop shows its wing frames itself.
    StopAnim();
    Wings().StopAnim();
}

void XEnemyOwl::EnterRise() {
    // An owl already at its home point still gets a direction, so the curve has a side to bend to.
    const Vector2 d = XEnemyMotion::DirOrUp(m_homePos - m_pos);
    BuildCurve(m_pos, m_homePos, JTools::Perpendicular(d, d.x < 0.0f), m_homePos.y - m_pos.y, RISE_SPEED);
    PlayAnim(XEnemyKind::SEQ_NORMAL, true, false, 0.0f);
}

void XEnemyOwl::DoAttackStateEnter(int attackState) {
    switch (attackState) {
        case FALL: EnterFall(); break;
        case SHOOT:
            m_laser.Reset();
            // The hover swings around this fixed height; adding the swing to the current position
            // would let the owl drift.
            m_shootPosY = m_pos.y;
            PlayAnim(XEnemyKind::SEQ_ATTACK, true, false, 0.0f);
            break;
        case RISE: EnterRise(); break;
        default: break;
    }
}

void XEnemyOwl::DoAttackStateExit(int attackState) {
    switch (attackState) {
        case FALL:
        case RISE: m_pathSpline.Reset(); break;
        // Tied to leaving the state, so the laser is let go however the shooting ends.
        case SHOOT: m_laser.Drop(); break;
        default: break;
    }
}

void XEnemyOwl::DoAttackStateUpdate(int attackState, float /*deltaTime*/) {
    const float ratio = m_moveDuration > 0.0f ? m_attackStateTime / m_moveDuration : 1.0f;
    switch (attackState) {
        case FALL: {
            // Fast start, slow arrival.
            SetPos(ToV2(m_pathSpline.GetPosition(JTools::InterpolateSin(0.0f, 1.0f, ratio))));
            // The wings open as it brakes.
            Wings().SetUVFrameIndex(ratio >= 0.8f ? 0 : ratio >= 0.7f ? 1 : ratio >= 0.6f ? 2 : 3, false);
            // Comes after SetPos, so SHOOT takes its hover height from the point of arrival.
            if (ratio >= 1.0f) SetAttackState(SHOOT);
            break;
        }
        case SHOOT:
            SetPosY(m_shootPosY +
                    SHOOT_UPDOWN_OFFSET * std::sin(JTools::PI_2 * m_attackStateTime / SHOOT_UPDOWN_DURATION));
            // Runs after the hover step so that the laser gets this frame's position.
            m_laser.Update(Game(), m_pos, m_attackStateTime);
            if (m_attackStateTime >= SHOOT_DURATION) SetAttackState(RISE);
            break;
        case RISE:
            SetPos(ToV2(m_pathSpline.GetPosition(ratio)));
            if (ratio >= 1.0f) SetState(REST, true);
            break;
        default: break;
    }
}
