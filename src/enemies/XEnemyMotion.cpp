/*
 * Gives attack code a usable direction or hero position even when the vector has no length or
 * there is no hero.
 */
#include "enemies/XEnemyMotion.h"

#include "enemies/XEnemyBase.h"
#include "game/XGameContext.h"
#include "game/XMainChara.h"

Vector2 XEnemyMotion::DirOrUp(Vector2 diff) {
    const Vector2 d = diff.Normalized();
    return d == Vector2::zero() ? Vector2(0.0f, 1.0f) : d;
}

namespace {
// Null when the enemy has no game or the game has no hero; both position helpers then fall back to
// the origin.
const XMainChara* HeroOf(const XEnemyBase& enemy) {
    const XGameContext* game = enemy.Game();
    return game ? game->MainChara() : nullptr;
}
}  // namespace

Vector2 XEnemyMotion::HeroPos(const XEnemyBase& enemy) {
    const XMainChara* hero = HeroOf(enemy);
    return hero ? hero->Pos() : Vector2::zero();
}

Vector2 XEnemyMotion::HeroPosFinal(const XEnemyBase& enemy) {
    const XMainChara* hero = HeroOf(enemy);
    return hero ? hero->PosFinal() : Vector2::zero();
}
