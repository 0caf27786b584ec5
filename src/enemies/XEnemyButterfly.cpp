/*
 * Flies the whole attack as one MOVE state along a zigzag spline that is built on entry and reset
 * on exit. Each update turns the elapsed time into a share of the path's duration and places the
 * enemy there plus a vertical flutter. A change of spline node marks a corner, where the attack's
 * single shot may be fired. XEnemyDiveEnd closes the attack.
 */
#include "enemies/XEnemyButterfly.h"

#include <cmath>

#include "database/XEpisodeInfo.h"
#include "enemies/XEnemyDiveEnd.h"
#include "enemies/XEnemyZigzagPath.h"
#include "framework/JAudioManager.h"
#include "framework/JSceneManager.h"
#include "framework/JTools.h"
#include "game/XBulletManager.h"
#include "game/XGameContext.h"

void XEnemyButterfly::AttackBegin() {
    m_bShootOnce = true;
    XEnemyBase::AttackBegin();
}

void XEnemyButterfly::DoAttackStateEnter(int attackState) {
    if (attackState != MOVE) return;
    // Must restart with the path, or the first update could take the old index for a corner.
    m_lastNodeIndex = 0;
    const bool bRight = RandomMoveRight(MOVE_DIST_X);
    m_moveDuration = XEnemyZigzagPath::Build(m_pathSpline, m_pos, {MOVE_DIST_X, MOVE_DIST_Y}, bRight, MOVE_SPEED);
    PlayAnim(XEnemyKind::SEQ_NORMAL, true, false, 0.0f);
}

void XEnemyButterfly::DoAttackStateExit(int attackState) {
    if (attackState == MOVE) m_pathSpline.Reset();
}

void XEnemyButterfly::DoAttackStateUpdate(int attackState, float /*deltaTime*/) {
    if (attackState != MOVE) return;
    // A path without duration counts as finished at once, which also avoids dividing by zero.
    const float ratio = m_moveDuration > 0.0f ? m_attackStateTime / m_moveDuration : 1.0f;
    const JSplineResult status = m_pathSpline.GetStatus(ratio);
    const float flutter =
        MOVE_UPDOWN_OFFSET * std::sin(JTools::PI_2 * m_attackStateTime / MOVE_UPDOWN_DURATION);
    SetPos(status.pos.x, status.pos.y + flutter);
    if (status.nodeIndex != m_lastNodeIndex) {
        // A corner passed: one shot per attack at most, high up, half of the time.
        if (m_bShootOnce && m_pos.y > TouchHeroPosYLimit(SHOOT_MARGIN) && JTools::RandomB()) {
            XGameContext* game = Game();
            const XEpisodeInfo* ep = EpisodeInfo();
            if (game && ep) {
                m_sceneManagerRef->AudioManager()->PlaySound(game->AudioShootBullet(), false, 0.0f);
                if (XBulletManager* bullets = game->BulletManager())
                    bullets->CreateTrail(XBulletTrail::TYPE::ROUND_RED, m_pos, RotToHero(m_pos, 0.0f, MAX_BULLET_ANGLE),
                                         ep->m_roundBulletSpeed);
            }
            m_bShootOnce = false;
        }
        // Stored whether or not a shot was fired, so each change of node gets one toss, not one
        // per update.
        m_lastNodeIndex = status.nodeIndex;
    }
    if (XEnemyDiveEnd::Check(*this, false)) return;
    // The path can run out while still above the bottom edge; the early return above keeps the way
    // home from starting twice.
    if (ratio >= 1.0f) XEnemyDiveEnd::Finish(*this, false);
}
