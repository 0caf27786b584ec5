#pragma once
#include "framework/JAnimSprite.h"
#include "game/XGameContext.h"
#include "platform/Vector2.h"

struct AtlasRegion;

// Base of everything enemies and bosses shoot at the hero. A pooled bullet is free exactly while
// it is hidden. Bullets never test collisions themselves: the hero tests them, and one that hits
// flies on.
class XBullet : public JAnimSprite {
public:
    using JAnimSprite::JAnimSprite;

    // Outside the Game scene's play area on any side. A position that is not a number counts as
    // outside, so that a bullet sent off with a bad angle or speed frees itself instead of holding
    // its pool place for ever.
    static bool OutsidePlayArea(Vector2 pos) {
        return !(pos.x >= XGameContext::SCREEN_LIMIT_LEFT && pos.x <= XGameContext::SCREEN_LIMIT_RIGHT &&
                 pos.y >= XGameContext::SCREEN_LIMIT_BOTTOM && pos.y <= XGameContext::SCREEN_LIMIT_TOP);
    }

    // Cuts the sprite's frames from firstFrame on out of an atlas region, one per cell of the
    // region, and sets the sprite's atlas size to one cell.
    static void SetupFrames(JSprite& sprite, const AtlasRegion& region, int firstFrame = 0);
};
