/*
 * Supplies the hopper's settings, picks the hop that goes up and fires a fixed fan, while the base
 * class runs the states.
 */
#include "enemies/XEnemyDragonfly.h"

#include "database/XEpisodeInfo.h"
#include "game/XBulletManager.h"
#include "game/XGameContext.h"

const XEnemyHopper::Row XEnemyDragonfly::ROW = {
    ENEMYTYPE::DRAGONFLY, MOVE_DISTANCE, MOVE_DURATION, {35.0f, 45.0f, 55.0f}, WAIT_SHORT_DURATION,
    WAIT_SHORT_DURATION, -1.0f, FIRE_TIME, WAIT_LONG_DURATION};

bool XEnemyDragonfly::HopsUp() const {
    // The equality gives one chance per count: if the fourth hop starts too low it goes down, the
    // counter moves on to 4, and no later hop of that attack goes up.
    return m_moveCounter == HOP_UP_COUNT && m_pos.y > TouchHeroPosYLimit(HOP_UP_MARGIN);
}

void XEnemyDragonfly::Fire() {
    PlayShootSound();
    XGameContext* game = Game();
    const XEpisodeInfo* ep = EpisodeInfo();
    XBulletManager* bullets = game ? game->BulletManager() : nullptr;
    if (!bullets || !ep) return;
    for (float angle : FAN_ANGLES) bullets->CreateTrail(XBulletSmall::OVAL_RED, m_pos, angle, ep->m_roundBulletSpeed);
}
