#pragma once
#include "platform/Vector2.h"

class XEnemyBase;

// Small motion helpers of the kinds: directions that stay defined when two points coincide, and
// the hero's place as an attack reads it.
class XEnemyMotion {
public:
    // The direction of diff, straight up when diff has no length.
    static Vector2 DirOrUp(Vector2 diff);
    // The hero's position and final position, the origin before the hero exists.
    static Vector2 HeroPos(const XEnemyBase& enemy);
    static Vector2 HeroPosFinal(const XEnemyBase& enemy);
};
