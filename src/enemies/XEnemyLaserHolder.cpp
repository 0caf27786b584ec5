#include "enemies/XEnemyLaserHolder.h"

#include "framework/JAudioManager.h"
#include "framework/JSceneManager.h"
#include "game/XBulletLaser.h"
#include "game/XBulletManager.h"
#include "game/XGameContext.h"

void XEnemyLaserHolder::Reset() {
    m_bLaserFlag = false;
    m_laserRef = nullptr;
}

void XEnemyLaserHolder::Update(XGameContext* game, Vector2 muzzle, float hoverTime) {
    // A beam that has stopped growing is no longer the holder's to cut short; once hidden the
    // pool may hand it to another enemy.
    if (m_laserRef && m_laserRef->State() != XBulletLaser::EXTEND) m_laserRef = nullptr;
    if (m_bLaserFlag || hoverTime < FIRE_TIME) return;
    m_bLaserFlag = true;
    if (!game) return;
    game->Scene().AudioManager()->PlaySound(game->AudioShootLaser(), false, 0.0f);
    // An exhausted pool gives no beam; the hover goes on without it.
    if (XBulletManager* bullets = game->BulletManager())
        m_laserRef = bullets->CreateLaser(muzzle, m_speed, m_length, m_scaleX);
}

void XEnemyLaserHolder::Drop() {
    if (m_laserRef) m_laserRef->Drop();
    m_laserRef = nullptr;
}
