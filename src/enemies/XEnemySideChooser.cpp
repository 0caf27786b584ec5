/*
 * Picks a sideways direction from positions alone; the fallback side is not itself checked for
 * room.
 */
#include "enemies/XEnemySideChooser.h"

#include "enemies/XEnemyBase.h"

float XEnemySideChooser::TowardHero(float x, float heroX, float dist) {
    // With x = 200, dist = 150 and the hero further right, 350 exceeds 336, so the result is -1.
    if (x < heroX) return x + dist <= XEnemyBase::MOVE_LIMIT_X ? 1.0f : -1.0f;
    return x - dist >= -XEnemyBase::MOVE_LIMIT_X ? -1.0f : 1.0f;
}
