/*
 * Supplies the hopper's settings, decides when a hop earns the long wait and fires one aimed
 * bullet during it.
 */
#include "enemies/XEnemyHoneybee.h"

#include "database/XEpisodeInfo.h"
#include "game/XBulletManager.h"
#include "game/XGameContext.h"

const XEnemyHopper::Row XEnemyHoneybee::ROW = {
    ENEMYTYPE::HONEYBEE, MOVE_DISTANCE, MOVE_DURATION, {45.0f, 55.0f, 65.0f}, WAIT_DURATION_SHORT,
    WAIT_DURATION, 1.0f, FIRE_TIME, WAIT_DURATION_LONG};

bool XEnemyHoneybee::WaitsLongAfterHop(bool /*bMovedUp*/) const {
    // The counter does not hold the hop just ended yet.
    return m_moveCounter > LONG_WAIT_AFTER && m_pos.y > TouchHeroPosYLimit(LONG_WAIT_MARGIN);
}

void XEnemyHoneybee::Fire() {
    PlayShootSound();
    XGameContext* game = Game();
    const XEpisodeInfo* ep = EpisodeInfo();
    XBulletManager* bullets = game ? game->BulletManager() : nullptr;
    if (!bullets || !ep) return;
    bullets->CreateTrail(XBulletSmall::ROUND_RED, m_pos, RotToHero(m_pos, 0.0f, MAX_BULLET_ANGLE),
                         ep->m_roundBulletSpeed);
}
