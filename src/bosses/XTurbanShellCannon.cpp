/*
 * Sets up the cannon sprite, taking both its size and its frames from one atlas region, and shifts
 * the picture by a fixed offset.
 */
#include "bosses/XTurbanShellCannon.h"

#include "AtlasLayout.h"
#include "game/XBullet.h"

void XTurbanShellCannon::Create(const std::string& spriteManagerName, const std::string& spriteManagerHitName) {
    JSprite::Create(spriteManagerName, spriteManagerHitName);
    const AtlasRegion& region = Atlas::GameChara::TurbanCannon;
    SetSize(static_cast<float>(region.width), static_cast<float>(region.height));
    XBullet::SetupFrames(*this, region);
    SetUVFrameIndex(0, true);
    SetPosOffset(POS_OFFSET);
}
