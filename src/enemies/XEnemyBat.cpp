/*
 * Runs a diving attack as a loop of timed states: a straight diagonal step down, then a pause or a
 * stop to fire, then the next step. Entering a state records the positions it works from, and its
 * update places the enemy from those and the time spent in the state. The loop ends when a
 * finished step lies below the bottom edge and XEnemyDiveEnd sends the enemy home.
 */
#include "enemies/XEnemyBat.h"

#include <cmath>

#include "database/XEpisodeInfo.h"
#include "enemies/XEnemyDiveEnd.h"
#include "enemies/XEnemyMotion.h"
#include "enemies/XEnemySideChooser.h"
#include "framework/JAudioManager.h"
#include "framework/JSceneManager.h"
#include "framework/JTools.h"
#include "game/XBulletManager.h"
#include "game/XGameContext.h"

void XEnemyBat::AttackBegin() {
    m_bShoot = true;
    XEnemyBase::AttackBegin();
}

void XEnemyBat::AttackUpdate(float deltaTime) {
    m_attackStateTime += deltaTime;
    AttackStateUpdate(deltaTime);
    // The states place the bat absolutely, so this bobs around their places. On the attack's main
    // state time, which is 0 again when the attack has just handed over to the way home.
    ShiftPosY(MOVE_UPDOWN_OFFSET * std::sin(JTools::PI_2 * m_stateTime / MOVE_UPDOWN_DURATION));
}

void XEnemyBat::DoAttackStateEnter(int attackState) {
    switch (attackState) {
        case MOVE: {
            const float side = XEnemySideChooser::TowardHero(m_pos.x, XEnemyMotion::HeroPos(*this).x, MOVE_DIST_X);
            // States change right after SetPos and before the bob is added, so the positions
            // stored on entry carry no bob and it cannot pile up from step to step.
            m_moveStartPos = m_pos;
            m_moveEndPos = m_pos + Vector2(side * MOVE_DIST_X, -MOVE_DIST_Y);
            PlayAnim(XEnemyKind::SEQ_NORMAL, true, false, 0.0f);
            break;
        }
        case WAIT:
            m_waitPos = m_pos;
            PlayAnim(XEnemyKind::SEQ_NORMAL, true, false, 0.0f);
            break;
        case SHOOT:
            // Armed anew for each stop, whereas m_bShoot is armed once per attack.
            m_bFire = true;
            m_waitPos = m_pos;
            PlayAnim(XEnemyKind::SEQ_ATTACK, true, false, 0.0f);
            break;
        default: break;
    }
}

void XEnemyBat::DoAttackStateUpdate(int attackState, float /*deltaTime*/) {
    switch (attackState) {
        case MOVE: {
            const float ratio = m_attackStateTime / MOVE_DURATION;
            SetPos(JTools::InterpolateLinearV2(m_moveStartPos, m_moveEndPos, ratio));
            if (ratio < 1.0f) return;
            // Comes before the choice of the next state, which would otherwise replace the way
            // home just begun.
            if (XEnemyDiveEnd::Check(*this, false)) return;
            // A lost toss leaves m_bShoot set, so the next step that ends high enough tosses
            // again.
            if (m_bShoot && m_pos.y > TouchHeroPosYLimit(SHOOT_MARGIN) && JTools::RandomB()) {
                m_bShoot = false;
                SetAttackState(SHOOT);
            } else {
                SetAttackState(WAIT);
            }
            break;
        }
        case WAIT:
            SetPos(m_waitPos);
            if (m_attackStateTime >= WAIT_DURATION) SetAttackState(MOVE);
            break;
        case SHOOT:
            SetPos(m_waitPos);
            if (m_bFire && m_attackStateTime >= FIRE_TIME) {
                // Without this the fan would be fired on every update from 0.75 s to the end of
                // the stop at 1.5 s. It is cleared even if the game or episode is missing, so that
                // volley is dropped, not delayed.
                m_bFire = false;
                XGameContext* game = Game();
                const XEpisodeInfo* ep = EpisodeInfo();
                if (game && ep) {
                    m_sceneManagerRef->AudioManager()->PlaySound(game->AudioShootBullet(), false, 0.0f);
                    if (XBulletManager* bullets = game->BulletManager())
                        for (float angle : FAN_ANGLES)
                            bullets->CreateTrail(XBulletSmall::OVAL_RED, PosFinal(), angle, ep->m_roundBulletSpeed);
                }
            }
            if (m_attackStateTime >= SHOOT_DURATION) SetAttackState(MOVE);
            break;
        default: break;
    }
}
