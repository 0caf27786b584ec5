#pragma once
#include "platform/Vector2.h"

class XEnemyBase;

// Motion pieces several kinds share: the side toward the hero, the end of a descent below the
// bottom edge and directions that stay defined when two points coincide.
class XEnemyMotion {
public:
    // The side of a sideways move of moveDist toward the hero at heroX, where that side has room
    // (|x| <= MOVE_LIMIT_X after the move); otherwise the other side. A hero at the enemy's own x
    // counts as being on its left.
    static bool SideTowardHeroIsRight(const XEnemyBase& enemy, float heroX, float moveDist);
    // Below the bottom edge: back at the top (x kept), optionally upright, and on its way home.
    // Returns whether it happened; the caller's attack is over then.
    static bool EndDescentBelowBottom(XEnemyBase& enemy, bool bResetRotation);
    // The direction of diff, straight up when diff has no length.
    static Vector2 DirOrUp(Vector2 diff);
    // The hero's position and final position, the origin before the hero exists.
    static Vector2 HeroPos(const XEnemyBase& enemy);
    static Vector2 HeroPosFinal(const XEnemyBase& enemy);
};
